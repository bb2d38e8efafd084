/*
 * Prints a warning the first time a given flag is met clear, then lets the user end the run;
 * resetting the shared record makes every warning due again.
 */
#include "environment/model_warning.hpp"

#include "platform/process.hpp"
#include "platform/units.hpp"
#include "util/dialogue.hpp"
#include "util/output.hpp"

namespace harlox {

ModelCodeWarnings model_code_warnings;

void reset_model_code_warnings() { model_code_warnings = ModelCodeWarnings{}; }

void warn_undefined_model(std::string_view routine, std::int32_t code, std::int32_t IOSCRN, std::int32_t& flag) {
  if (flag != 0) return;
  flag = 1;
  write_fmt(IOSCRN, "(/,A,A,A,I2,A)", std::string_view(" ++> Warning: "), routine, std::string_view(" model code "),
            code, std::string_view(" is not implemented; the value is 0."));
  // LBACK brings back the answer: below zero ends the program with the normal exit code, anything
  // else returns to the caller.
  std::int32_t LBACK = 0;
  ABORT0(IOSCRN, platform::kKeyboardUnit, LBACK);
  if (LBACK < 0) platform::stop_program(platform::kExitOk);
}

}  // namespace harlox
