#include "support/run_file_scan.hpp"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <string>
#include <string_view>

#include "support/console_session.hpp"

namespace harlox::testing {

namespace {

namespace fs = std::filesystem;

bool letter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

// The longest run of asterisks in a unit ("k.lbs**-1"); a longer one next
// to a caption ("Waves***" of a code too wide for its I3 field) is a field.
constexpr std::size_t kLongestUnitRun = 2;

bool digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Whether the number whose digit stands at AT is a report heading's version
// stamp, which has three parts ("Harlox Version: 6.80.00").
bool version_stamp(std::string_view line, std::size_t at) {
  while (at > 0 && (digit(line[at - 1]) || line[at - 1] == '.')) --at;
  while (at > 0 && line[at - 1] == ' ') --at;
  return line.substr(0, at).ends_with("Version:");
}

bool word_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

// True when the text at AT, of SIZE characters, stands as a word of its own.
bool alone(std::string_view line, std::size_t at, std::size_t size) {
  const bool before = at > 0 && word_char(line[at - 1]);
  const bool after = at + size < line.size() && word_char(line[at + size]);
  return !before && !after;
}

// Whether WORD, or WORD followed by TAIL, stands alone somewhere in LINE.
bool has_word(std::string_view line, std::string_view word, std::string_view tail) {
  for (std::size_t at = line.find(word); at != std::string_view::npos; at = line.find(word, at + 1)) {
    std::size_t size = word.size();
    if (!tail.empty() && line.substr(at + size, tail.size()) == tail) size += tail.size();
    if (alone(line, at, size)) return true;
  }
  return false;
}

// Files a run writes that are no report: the case, and the vessel passes'
// binary scratch files.
constexpr std::string_view kNotReports[] = {"HARDAT", "LOWDAT", "LINEANG", "TUGSTERN", "BARGEBOW", "RELMOT"};

bool report(const std::string& name) {
  return std::find(std::begin(kNotReports), std::end(kNotReports), name) == std::end(kNotReports);
}

// The console of a silent run.
constexpr std::string_view kConsole = "Diagnostics.ktxt";

// The export's support files, read field by field.
constexpr std::string_view kSupportFileExtension = ".tdax";

// The first line of TEXT with a non-number or (with FIELDS, in a report) a
// field of asterisks or numbers run together (with NEGATIVES, a number run
// into a negative one too); empty when none.
std::string first_fault(std::string_view text, bool fields, Negatives negatives) {
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    const std::string_view line = text.substr(0, end);
    if (has_non_number(line) || (fields && (has_asterisk_field(line) || has_fused_numbers(line, negatives)))) {
      return std::string(line);
    }
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return {};
}

}  // namespace

bool has_fused_numbers(std::string_view line, Negatives negatives) {
  const std::size_t n = line.size();
  const auto digit_at = [&](std::size_t i) { return i < n && digit(line[i]); };
  // A point and a digit at I: the fraction of a second number.
  const auto fraction_at = [&](std::size_t i) { return i < n && line[i] == '.' && digit_at(i + 1); };
  // Digits from I and then a fraction: a decimal number with a whole part.
  const auto decimal_at = [&](std::size_t i) {
    if (!digit_at(i)) return false;
    while (digit_at(i)) ++i;
    return fraction_at(i);
  };
  for (std::size_t i = 0; i < n; ++i) {
    const bool after_digit = i > 0 && digit(line[i - 1]);
    const bool exponent_letter = line[i] == 'E' || line[i] == 'e' || line[i] == 'D' || line[i] == 'd';
    if (letter(line[i]) && decimal_at(i + 1) && !(exponent_letter && (after_digit || (i > 0 && line[i - 1] == '.')))) {
      // A word, then a decimal number: a name run into a number that
      // filled its field to the first column.
      return true;
    }
    if (line[i] == '.' && digit_at(i + 1) && !(i > 0 && line[i - 1] == '.')) {
      // A decimal number's fraction (not the last of a row of leader dots),
      // then a second point.
      std::size_t end = i + 1;
      while (digit_at(end)) ++end;
      // A second number's point, or its sign.
      const bool minus = negatives == Negatives::Sought && end + 1 < n && line[end] == '-' &&
                         (digit_at(end + 1) || fraction_at(end + 1));
      if ((fraction_at(end) || minus) && !version_stamp(line, i)) return true;
      i = end - 1;
    } else if ((line[i] == 'E' || line[i] == 'e') && after_digit && i + 1 < n &&
               (line[i + 1] == '+' || line[i + 1] == '-') && digit_at(i + 2)) {
      // An exponent, then the next number's sign or point.
      std::size_t end = i + 2;
      while (digit_at(end)) ++end;
      const bool minus = end + 1 < n && line[end] == '-' && (digit_at(end + 1) || fraction_at(end + 1));
      if (minus || fraction_at(end)) return true;
      i = end - 1;
    }
  }
  return false;
}

bool has_non_number(std::string_view line) { return has_word(line, "NaN", "") || has_word(line, "Inf", "inity"); }

bool has_asterisk_field(std::string_view line) {
  while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
  const std::size_t first = line.find_first_not_of(' ');
  if (first == std::string_view::npos) return false;
  line.remove_prefix(first);
  if (line.front() == '*' && line.back() == '*') {
    line.remove_prefix(std::min(line.find_first_not_of('*'), line.size()));
    while (!line.empty() && line.back() == '*') line.remove_suffix(1);
  }
  for (std::size_t i = line.find('*'); i != std::string_view::npos; i = line.find('*', i)) {
    std::size_t end = i;
    while (end < line.size() && line[end] == '*') ++end;
    const bool next_to_letter = (i > 0 && letter(line[i - 1])) || (end < line.size() && letter(line[end]));
    const bool unit = end - i <= kLongestUnitRun && next_to_letter;
    if (!unit) return true;
    i = end;
  }
  return false;
}

namespace {

// The scan of both: with FIELDS, a report's fields too.
std::vector<std::string> scan_run_files(const fs::path& folder, const std::vector<std::string>& skipped,
                                        bool fields) {
  std::vector<std::string> faults;
  for (auto it = fs::recursive_directory_iterator(folder); it != fs::recursive_directory_iterator(); ++it) {
    const std::string name = fs::relative(it->path(), folder).generic_string();
    if (it->is_directory() && std::find(skipped.begin(), skipped.end(), name) != skipped.end()) {
      it.disable_recursion_pending();
      continue;
    }
    const std::string file = it->path().filename().string();
    if (!it->is_regular_file() || !report(file)) continue;
    const Negatives negatives =
        it->path().extension() == kSupportFileExtension ? Negatives::NotSought : Negatives::Sought;
    const std::string line =
        first_fault(ConsoleSession::read_file(it->path()), fields && file != kConsole, negatives);
    if (!line.empty()) faults.push_back(name + ": " + line);
  }
  std::sort(faults.begin(), faults.end());
  return faults;
}

}  // namespace

std::vector<std::string> faults_in_run_files(const fs::path& folder, const std::vector<std::string>& skipped) {
  return scan_run_files(folder, skipped, true);
}

std::vector<std::string> non_numbers_in_run_files(const fs::path& folder) { return scan_run_files(folder, {}, false); }

}  // namespace harlox::testing
