#include "session/warnings.hpp"

#include "platform/units.hpp"
#include "util/edlines.hpp"

namespace harlox {

void WarningPass::count(Severity severity) {
  std::int32_t& counter = severity == Severity::Fatal ? FWARN_ : WARNEM_;
  WRNINC(counter, WARNEM_, FWARN_, EDUNIT_, platform::kKeyboardUnit, kWarningScreen);
}

void WarningPass::text(Severity severity, std::initializer_list<std::string_view> lines) {
  write_text(EDUNIT_, "");
  for (std::string_view line : lines) write_text(EDUNIT_, line);
  count(severity);
}

}  // namespace harlox
