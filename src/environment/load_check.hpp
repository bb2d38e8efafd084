// The check that every evaluation of the mean environment makes of what it
// hands the stages: a wind, current, wave drift or wave drag load that is not
// a finite number stops the run with one line that names the vessel and the
// load.
// Without it the stage that receives the load goes on, and its solver or
// root search fails later with a message that points elsewhere ("oversized
// external force", a line table search).
#pragma once

#include <span>
#include <string_view>

namespace harlox {

// One component of one mean environmental load on the vessel in the first
// block.
struct MeanLoad {
  std::string_view load;       // "wind force", "wave drift moment of the swell", ...
  std::string_view component;  // "surge", "sway" (vessel axes) or "yaw"
  float value;                 // the load: force (kips or metric tons) or moment (force times length)
};

// The first of LOADS that is not a finite number stops the run: its line on
// the screen unit, " ++> The barge's wave drift force of the sea (sway) is not
// a number." (an infinity: "... (sway) is infinite (-Inf).") (the vessel
// "barge" or "tug" of a tow by ISPM, "vessel" in other cases), the pause
// (none in a silent run), then status 1 with that line as the cause. Returns
// when every load is a finite number.
void require_numbers(std::span<const MeanLoad> loads);

}  // namespace harlox
