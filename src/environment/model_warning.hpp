// The once-per-run warning of a model code that no model answers to.
#pragma once

#include <cstdint>
#include <string_view>

namespace harlox {

// 1 once the routine has warned in this run.
struct ModelCodeWarnings {
  std::int32_t windcf = 0;  // WINDCF
  std::int32_t crntcf = 0;  // CRNTCF
  std::int32_t wndspc = 0;  // WNDSPC
};
extern ModelCodeWarnings model_code_warnings;
void reset_model_code_warnings();

// The first time `flag` is clear: " ++> Warning: ROUTINE model code  n is not
// implemented; the value is 0." on IOSCRN and the abort question ("A" ends
// the run). The caller then uses 0.
void warn_undefined_model(std::string_view routine, std::int32_t code, std::int32_t IOSCRN, std::int32_t& flag);

}  // namespace harlox
