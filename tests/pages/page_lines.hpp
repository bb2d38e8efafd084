// Test helpers of the editor pages: the 57 columns of a vessel page's item
// line that hold its number, label and dotted leader, a text padded to its
// field, and pieces of a screen that must appear in order.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace harlox::testing {

inline std::string label_area(int n, const std::string& label) {
  char number[8];
  std::snprintf(number, sizeof number, " %2d) ", n);
  std::string s = number + label + " ";
  return s.size() < 57 ? s + std::string(57 - s.size(), '.') : s.substr(0, 57);
}

// A text blank-padded (or cut) to n characters, as a fixed-length text field
// shows it.
inline std::string padded(std::string text, std::size_t n) {
  text.resize(n, ' ');
  return text;
}

// The first of `pieces` that does not appear after the ones before it; empty
// when all do.
inline std::string missing_in_order(std::string_view text, const std::vector<std::string>& pieces) {
  std::size_t at = 0;
  for (const std::string& p : pieces) {
    const std::size_t f = text.find(p, at);
    if (f == std::string_view::npos) return p;
    at = f + p.size();
  }
  return {};
}

}  // namespace harlox::testing
