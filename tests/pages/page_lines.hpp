// Test helpers of the editor pages: the 57 columns of a vessel page's item
// line that hold its number, label and dotted leader, and a text padded to
// its field (pieces of a screen in order: missing_in_order,
// support/text_checks.hpp).
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "support/text_checks.hpp"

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

}  // namespace harlox::testing
