#include "session/warnings.hpp"

#include "platform/units.hpp"
#include "util/edlines.hpp"

namespace harlox {

void WarningPass::count(Severity severity) {
  std::int32_t& counter = severity == Severity::Fatal ? FWARN_ : WARNEM_;
  WRNINC(counter, WARNEM_, FWARN_, EDUNIT_, platform::kKeyboardUnit, kWarningScreen);
}

std::string page_item(std::int32_t page, std::int32_t item) {
  return "page " + std::to_string(page) + ", item " + std::to_string(item);
}

void WarningPass::keep_first(const std::vector<std::string>& lines, std::string where) {
  for (const std::string& line : lines) {
    if (!line.empty()) first_->lines.push_back(line);
  }
  first_->where = std::move(where);
}

void WarningPass::count_fatal(std::string summary, std::string where) {
  if (wants_first()) keep_first({std::move(summary)}, std::move(where));
  count(Severity::Fatal);
}

void WarningPass::text(Severity severity, std::initializer_list<std::string_view> lines, std::string where) {
  if (severity == Severity::Fatal && wants_first()) keep_first(std::vector<std::string>(lines.begin(), lines.end()), std::move(where));
  write_text(EDUNIT_, "");
  for (std::string_view line : lines) write_text(EDUNIT_, line);
  count(severity);
}

}  // namespace harlox
