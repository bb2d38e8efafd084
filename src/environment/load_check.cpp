/*
 * Ends the run at the first load that is a NaN or an infinity, so that no later stage computes
 * with it. The sentence is put together once, shown on the screen unit and then passed on as the
 * cause of the stop.
 */
#include "environment/load_check.hpp"

#include <cmath>
#include <cstdint>
#include <string>

#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/tow_vessels.hpp"
#include "records/tpcm.hpp"
#include "util/dialogue.hpp"
#include "util/output.hpp"
#include "util/stop_cause.hpp"

namespace harlox {

namespace {

// What the load is instead of a finite number: "is not a number", "is
// infinite (+Inf)".
std::string_view not_finite_text(float x) {
  if (std::isnan(x)) return "is not a number";
  // Only values that failed std::isfinite get here, so what is not a NaN is an infinity and its
  // sign picks the text.
  return x > 0.0f ? "is infinite (+Inf)" : "is infinite (-Inf)";
}

std::string not_finite_line(std::string_view vessel, const MeanLoad& load) {
  return " ++> The " + std::string(vessel) + "'s " + std::string(load.load) + " (" + std::string(load.component) +
         ") " + std::string(not_finite_text(load.value)) + ".";
}

}  // namespace

void require_numbers(std::span<const MeanLoad> loads) {
  for (const MeanLoad& l : loads) {
    if (std::isfinite(l.value)) continue;
    const std::int32_t unit = tpcm.EDUNIT;
    const std::string line = not_finite_line(first_block_vessel_name(tpcm), l);
    write_fmt(unit, "(/,A)", line);
    std::int32_t LBACK = 0;
    PRSRET(unit, platform::kKeyboardUnit, LBACK);
    platform::stop_program(platform::kExitError, stop_cause(line));
  }
}

}  // namespace harlox
