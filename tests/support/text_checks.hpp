// Reading the texts the tests check: a reviewed file kept beside the test
// (golden), a file of a session's folder (file_text), the lines of a text
// and back (split_lines, join_lines), the numbers among a line's words
// (number_words), pieces of a screen or a report (has, count_of,
// missing_in_order), and the last showing of a page on a screen.
// A golden that cannot be read and a page that was never shown fail the
// calling test, so that no comparison with their empty text passes.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <source_location>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "support/console_session.hpp"
#include "support/source_tree.hpp"

namespace harlox::testing {

// The path of the reviewed file `name` (a file name, or a path inside the
// folder) of the folder "golden" beside the calling test's source file.
inline std::filesystem::path golden_path(std::string_view name,
                                         std::source_location caller = std::source_location::current()) {
  return tests_source_folder_of(caller.file_name()) / "golden" / name;
}

// The reviewed file `name` of the folder "golden" beside the calling test's
// source file, byte for byte. A golden that is missing or cannot be read
// fails the calling test with its path (and gives an empty text).
inline std::string golden(std::string_view name, std::source_location caller = std::source_location::current()) {
  const std::filesystem::path path = golden_path(name, caller);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec) || !std::ifstream(path, std::ios::binary).is_open()) {
    ADD_FAILURE_AT(caller.file_name(), static_cast<int>(caller.line()))
        << "the golden file " << path.string() << " is missing or cannot be read";
    return {};
  }
  return ConsoleSession::read_file(path);
}

// The file `name` of the session's folder (empty when there is none).
inline std::string file_text(const ConsoleSession& session, const std::string& name) {
  return ConsoleSession::read_file(session.dir() / name);
}

// The lines of a text without their line ends.
inline std::vector<std::string> split_lines(const std::string& all) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start < all.size()) {
    std::size_t end = all.find('\n', start);
    if (end == std::string::npos) end = all.size();
    out.push_back(all.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

// The text of lines, each ended by "\n".
inline std::string join_lines(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\n";
  return s;
}

// The words of a text (between blanks) that are numbers whole, as ".50",
// "-1.5" or "0.560E-05", in order; every other word is passed over.
inline std::vector<double> number_words(const std::string& text) {
  std::istringstream in(text);
  std::vector<double> v;
  for (std::string word; in >> word;) {
    char* end = nullptr;
    const double d = std::strtod(word.c_str(), &end);
    if (end != word.c_str() && *end == '\0') v.push_back(d);
  }
  return v;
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

// How many of `lines` are `line`, whole.
inline std::size_t count_of(const std::vector<std::string>& lines, std::string_view line) {
  return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), line));
}

// How many of `lines` hold `piece` anywhere.
inline std::size_t count_lines_with(const std::vector<std::string>& lines, std::string_view piece) {
  return static_cast<std::size_t>(
      std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return has(l, piece); }));
}

// How many of `lines` start with `start`.
inline std::size_t count_prefix(const std::vector<std::string>& lines, std::string_view start) {
  return static_cast<std::size_t>(
      std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(start); }));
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

// The screen from the last showing of the page whose title line holds
// `title` on: from the title's last occurrence to the end. A title the
// screen never shows fails the calling test, naming the title (and gives an
// empty text).
inline std::string last_page(const std::string& screen, std::string_view title,
                             std::source_location caller = std::source_location::current()) {
  const std::size_t at = screen.rfind(title);
  if (at == std::string::npos) {
    ADD_FAILURE_AT(caller.file_name(), static_cast<int>(caller.line()))
        << "the screen never shows the page titled \"" << title << "\"";
    return {};
  }
  return screen.substr(at);
}

}  // namespace harlox::testing
