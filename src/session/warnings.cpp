#include "session/warnings.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/units.hpp"
#include "util/edlines.hpp"

namespace harlox {

namespace {

// The margin of a detail's lines, under the message's text.
constexpr std::string_view kDetailMargin = "     ";

// The largest and smallest decimal exponents of a number written without
// an exponent.
constexpr int kLargestPlainExponent = 6;
constexpr int kSmallestPlainExponent = -5;

}  // namespace

std::string page_item(std::int32_t page, std::int32_t item) {
  return "page " + std::to_string(page) + ", item " + std::to_string(item);
}

std::string no_page(std::string_view member) { return std::string(member) + ", which no page shows"; }

std::string value_text(float x) {
  if (std::isnan(x)) return "no number";
  if (std::isinf(x)) return x < 0.0f ? "-infinity" : "+infinity";
  if (x == 0.0f) return "0";
  // Six significant digits, "-1.23450E-02": the sign, the digits and the
  // decimal exponent.
  std::string es = fmt::format_v("(ES13.5)", x).lines.front();
  es.erase(0, es.find_first_not_of(' '));
  const bool negative = es.front() == '-';
  const std::size_t e = es.find('E');
  std::string digits;
  for (std::size_t i = 0; i < e; ++i) {
    if (std::isdigit(static_cast<unsigned char>(es[i]))) digits += es[i];
  }
  const int exponent = std::stoi(es.substr(e + 1));
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  std::string s;
  if (exponent > kLargestPlainExponent || exponent < kSmallestPlainExponent) {
    s = digits.substr(0, 1);
    if (digits.size() > 1) s += "." + digits.substr(1);
    s += es.substr(e);
  } else if (exponent < 0) {
    s = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  } else {
    const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() < whole) digits.append(whole - digits.size(), '0');
    s = digits.substr(0, whole);
    if (digits.size() > whole) s += "." + digits.substr(whole);
  }
  return negative ? "-" + s : s;
}

std::string value_text(std::int32_t n) { return std::to_string(n); }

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
    const std::size_t end = std::min(detail.find(' ', start), detail.size());
    const std::string_view word = detail.substr(start, end - start);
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

void WarningPass::fatal(std::initializer_list<std::string_view> lines, std::string_view detail) {
  std::vector<std::string> all{""};
  all.insert(all.end(), lines.begin(), lines.end());
  for (std::string& line : detail_lines(detail)) all.push_back(std::move(line));
  write_lines(all);
  keep_first(all);
  count(Severity::Fatal);
}

}  // namespace harlox
