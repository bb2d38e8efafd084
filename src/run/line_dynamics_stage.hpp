// Stage S6 of the run: the wave-frequency line dynamics (DYNLIN) of every
// offset case of the plan, each followed by the line-load statistics
// (RANLIN) when the plan says so, the report case last. Sections VII and
// VIII of every case go to "DYNOUT.ktxt" (unit 22) when the reports go to
// files, else to the console; the file stays open over all cases. Sections
// X to XII(b) and the node tables of the report case alone go to
// "RANOUT.ktxt" (unit 1, opened by RANLIN) or to the console.
#pragma once

#include <cstdint>
#include <string_view>

#include "run/plan.hpp"

namespace harlox {

// The report file of the line dynamics and its unit (no stage uses unit 22
// otherwise; unit 1 is the line-load statistics' "RANOUT.ktxt").
inline constexpr std::string_view kDynoutFile = "DYNOUT.ktxt";
inline constexpr std::int32_t kDynoutUnit = 22;

// A run of QUASOT without low-frequency output stored no levels: levels 1
// to 3, 5 and 6 of the quasi-static end tensions become the mean tensions
// and those of the line spans, horizontal loads, top angles, end distances,
// node tensions and node tables the mean state's (level 4), so that the
// later reports show no low-frequency part.
void mean_state_at_every_level();

// S6 as the plan says.
void run_line_dynamics_stage(const StepPlan& plan);

}  // namespace harlox
