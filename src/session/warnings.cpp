/*
 * Turns findings into screen messages, counts them and keeps the first fatal one for a caller that
 * asks. A fatal message with a detail goes through fatal_lines, which wraps the detail, writes the
 * lines, stores them and then counts. Warnings are written and counted but not stored. The
 * caller's record doubles as the flag that a first was found: once it holds a line, later fatal
 * warnings leave it alone.
 */
#include "session/warnings.hpp"

#include <algorithm>
#include <cctype>

#include "platform/units.hpp"
#include "util/edlines.hpp"

namespace harlox {

namespace {

// The margin of a detail's lines, under the message's text.
constexpr std::string_view kDetailMargin = "     ";

}  // namespace

std::string capitalised(std::string_view text) {
  std::string s(text);
  if (!s.empty()) s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
  return s;
}

std::string judged(std::string_view what, std::string_view where, std::string_view value, std::string_view must) {
  return capitalised(what) + " (" + std::string(where) + ") is " + std::string(value) + "; it must be " +
         std::string(must) + ".";
}

std::vector<std::string> detail_lines(std::string_view detail) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t at = 0;
  while (at < detail.size()) {
    const std::size_t start = detail.find_first_not_of(' ', at);
    if (start == std::string_view::npos) break;
    // After the last word find returns npos, which min turns into the end of the text.
    const std::size_t end = std::min(detail.find(' ', start), detail.size());
    const std::string_view word = detail.substr(start, end - start);
    // The 1 is the joining space: a line of 70 columns takes a word of 8 (79) but not one of 9
    // (80). Testing for an empty line keeps an overlong word from pushing a blank line ahead of
    // itself.
    if (!line.empty() && line.size() + 1 + word.size() > kDetailWidth) {
      lines.push_back(std::move(line));
      line.clear();
    }
    line += line.empty() ? std::string(kDetailMargin) : std::string(" ");
    line += word;
    at = end;
  }
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

void WarningPass::count(Severity severity) {
  std::int32_t& counter = severity == Severity::Fatal ? FWARN_ : WARNEM_;
  WRNINC(counter, WARNEM_, FWARN_, EDUNIT_, platform::kKeyboardUnit, kWarningScreen);
}

void WarningPass::count_warning() { count(Severity::Warning); }

void WarningPass::write_lines(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) write_text(EDUNIT_, line);
}

void WarningPass::keep_first(const std::vector<std::string>& lines) {
  if (first_ == nullptr || !first_->lines.empty()) return;
  for (const std::string& line : lines) {
    if (!line.empty()) first_->lines.push_back(line);
  }
}

void WarningPass::count_fatal(std::string summary) {
  keep_first({std::move(summary)});
  count(Severity::Fatal);
}

void WarningPass::warning(std::initializer_list<std::string_view> lines) {
  write_text(EDUNIT_, "");
  for (std::string_view line : lines) write_text(EDUNIT_, line);
  count(Severity::Warning);
}

void WarningPass::fatal(std::initializer_list<std::string_view> lines, std::string_view detail, const float* word,
                        std::string_view counted) {
  std::vector<std::string> all{""};
  all.insert(all.end(), lines.begin(), lines.end());
  fatal_lines(std::move(all), detail, word, counted);
}

void WarningPass::fatal(std::initializer_list<std::string_view> lines, std::string_view detail) {
  fatal(lines, detail, nullptr);
}

void WarningPass::fatal_lines(std::vector<std::string> lines, std::string_view detail, const float* word,
                              std::string_view counted) {
  // Must be taken before keep_first fills the record, or it would be false even for the first
  // message and its word would be lost.
  const bool first = first_ != nullptr && first_->lines.empty();
  // The title is what the first keeps of the message: its lines but the
  // empty ones.
  const auto title = static_cast<std::size_t>(
      std::count_if(lines.begin(), lines.end(), [](const std::string& line) { return !line.empty(); }));
  // Appended only after the title is counted: for the lines "", A, B the title is 2, and the
  // detail starts at index 2 of the kept lines.
  for (std::string& line : detail_lines(detail)) lines.push_back(std::move(line));
  write_lines(lines);
  keep_first(lines);
  count(Severity::Fatal);
  if (!first || word == nullptr) return;
  first_->title = title;
  // Only the address is kept, so the judged word must outlive its use through the record.
  first_->word = word;
  first_->count = counted;
}

}  // namespace harlox
