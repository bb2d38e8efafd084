// Test helper of the help-note routines: the item texts of the note
// headings (" ++> Item Number  " or " ++> Item Numbers ") on a screen, in
// order.
#pragma once

#include <string>
#include <vector>

namespace harlox::testing {

inline std::vector<std::string> note_headings(const std::string& screen) {
  std::vector<std::string> out;
  for (std::size_t p = screen.find(" ++> Item Number"); p != std::string::npos;
       p = screen.find(" ++> Item Number", p + 1)) {
    out.push_back(screen.substr(p + 18, screen.find('\n', p) - p - 18));
  }
  return out;
}

}  // namespace harlox::testing
