// Reading the texts the tests check: a reviewed file kept beside the test
// (golden), pieces of a screen or a report (has, count_of), and the last
// showing of a page on a screen.
#pragma once

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "support/console_session.hpp"
#include "support/source_tree.hpp"

namespace harlox::testing {

// The reviewed file `name` of the folder "golden" beside the calling test's
// source file.
inline std::string golden(std::string_view name, std::source_location caller = std::source_location::current()) {
  return ConsoleSession::read_file(::testing::tests_source_folder_of(caller.file_name()) / "golden" / name);
}

// True when `piece` stands in `text`.
inline bool has(std::string_view text, std::string_view piece) { return text.find(piece) != std::string_view::npos; }

// True when one of `lines` is `line`, whole.
inline bool has(const std::vector<std::string>& lines, std::string_view line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// True when one of `lines` holds `piece` anywhere.
inline bool has_in_line(const std::vector<std::string>& lines, std::string_view piece) {
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return has(l, piece); });
}

// True when one of `lines` starts with `start`.
inline bool has_prefix(const std::vector<std::string>& lines, std::string_view start) {
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(start); });
}

// How often `piece` stands in `text`, counting occurrences that do not
// overlap.
inline std::size_t count_of(std::string_view text, std::string_view piece) {
  std::size_t n = 0;
  for (std::size_t at = text.find(piece); at != std::string_view::npos; at = text.find(piece, at + piece.size())) {
    ++n;
  }
  return n;
}

// The screen from the last showing of the page whose title line holds
// `title` on: from the title's last occurrence to the end.
inline std::string last_page(const std::string& screen, std::string_view title) {
  return screen.substr(screen.rfind(title));
}

}  // namespace harlox::testing
