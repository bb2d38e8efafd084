// Fixed quantities of the stages in the case's unit system. A threshold,
// step or floor that a stage compares with a force, a length, a moment or
// their squares is one quantity in both unit systems: it is given here in
// English units (kips, ft) and taken into a metric case (t, m) with the
// factors of the editor's conversion, so that a case and its metric
// conversion meet the same threshold. A bare 0.1 would be 0.1 kips in one
// and 0.1 t (0.22 kips) in the other. In an English case the value is
// returned untouched, bit for bit.
#pragma once

#include <cstdint>
#include <string_view>

#include "records/codes.hpp"
#include "records/tpcm.hpp"
#include "util/unit_factors.hpp"

namespace harlox {

// ENGLISH, of dimension force^FORCE_POWER x length^LENGTH_POWER in kips and
// ft (powers may be negative: a stiffness is force 1, length -1), in the
// units of the system NUNTS.
inline float case_quantity(float english, int force_power, int length_power, std::int32_t NUNTS = tpcm.NUNTS) {
  if (NUNTS != kUnitsMetric) return english;
  float value = english;
  for (int k = 0; k < force_power; ++k) value *= kTonnesPerKip;
  for (int k = 0; k > force_power; --k) value /= kTonnesPerKip;
  for (int k = 0; k < length_power; ++k) value *= kMetresPerFoot;
  for (int k = 0; k > length_power; --k) value /= kMetresPerFoot;
  return value;
}

// A force given in kips, in the case's force unit (kips or t).
inline float case_force(float kips, std::int32_t NUNTS = tpcm.NUNTS) { return case_quantity(kips, 1, 0, NUNTS); }

// A length given in ft, in the case's length unit (ft or m).
inline float case_length(float feet, std::int32_t NUNTS = tpcm.NUNTS) { return case_quantity(feet, 0, 1, NUNTS); }

// A moment given in ft-kips, in the case's moment unit (ft-kips or t-m).
inline float case_moment(float foot_kips, std::int32_t NUNTS = tpcm.NUNTS) {
  return case_quantity(foot_kips, 1, 1, NUNTS);
}

// The names of the case's length and force units as messages print them
// after a figure: "ft" or "m", "kips" or "t".
inline std::string_view case_length_unit(std::int32_t NUNTS = tpcm.NUNTS) { return NUNTS == kUnitsMetric ? "m" : "ft"; }
inline std::string_view case_force_unit(std::int32_t NUNTS = tpcm.NUNTS) { return NUNTS == kUnitsMetric ? "t" : "kips"; }

// A finite-difference step of a length and the factors that turn a change
// over it into a slope or a spring. The step is one length in both unit
// systems, so that a case and its metric conversion difference the same
// curve over the same offset (0.1 m would be a step 3.3 times as long).
struct CaseLengthStep {
  float step;              // ft or m
  float per_step;          // 1 / step: a change over the step times this is a slope
  float per_step_squared;  // 1 / step^2: a change along a direction of length step, dotted with it, times this
};

// The step FEET (ft) in the case's length unit. In an English case the
// factors are PER_FOOT_STEP and its square as given, the round numbers (the
// float quotients of a step such as 0.1f differ from them in the last bits).
inline CaseLengthStep case_length_step(float feet, float per_foot_step, std::int32_t NUNTS = tpcm.NUNTS) {
  if (NUNTS != kUnitsMetric) return {feet, per_foot_step, per_foot_step * per_foot_step};
  const float step = case_length(feet, NUNTS);
  return {step, 1.0f / step, 1.0f / (step * step)};
}

}  // namespace harlox
