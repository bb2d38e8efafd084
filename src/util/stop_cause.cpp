/*
 * Reduces a console message to one line by cutting its leading mark and then copying the words
 * with single blanks between them. Records and failed opens are built on the same plain-text form.
 */
#include "util/stop_cause.hpp"

#include "platform/process.hpp"

namespace harlox {

namespace {

constexpr std::string_view kMarkCharacters = "+->=#*";

bool blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Without the leading blanks and a mark made of arrow characters alone.
std::string_view without_mark(std::string_view text) {
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  std::size_t n = 0;
  while (n < text.size() && kMarkCharacters.find(text[n]) != std::string_view::npos) ++n;
  // The mark goes only if a blank or the end follows it: " ++> Wind" becomes " Wind", while "-5 m"
  // keeps its minus.
  if (n > 0 && (n == text.size() || blank(text[n]))) text.remove_prefix(n);
  return text;
}

// Adds TEXT to CAUSE, every run of blanks one blank.
void append_words(std::string& cause, std::string_view text) {
  for (char c : text) {
    if (blank(c)) {
      // Leading blanks are dropped here; a trailing one may stay for the caller to pop.
      if (!cause.empty() && cause.back() != ' ') cause.push_back(' ');
    } else {
      cause.push_back(c);
    }
  }
}

}  // namespace

std::string stop_cause(std::string_view message) {
  std::string cause;
  append_words(cause, without_mark(message));
  while (!cause.empty() && cause.back() == ' ') cause.pop_back();
  return cause;
}

std::string stop_cause(const fmt::Record& message) {
  std::string joined;
  for (const std::string& line : message.lines) {
    // A blank leading line leaves joined empty, so the next line gets its mark cut instead.
    if (joined.empty()) {
      joined = std::string(without_mark(line));
    } else {
      joined += ' ';
      joined += line;
    }
  }
  return stop_cause(joined);
}

std::string open_stop_cause(std::string_view lead, std::string_view file, int error_code) {
  while (!file.empty() && file.back() == ' ') file.remove_suffix(1);
  return stop_cause(lead) + " \"" + std::string(file) + "\" " + platform::open_fault(error_code);
}

}  // namespace harlox
