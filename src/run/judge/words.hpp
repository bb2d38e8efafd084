// The real words of a case that the planned stages read, each with the range
// of values a run can work with and the page and item that edit it: a word
// is judged only where a planned stage reads it (the export included, both
// vessels that ride, the barge of a tug moored to it), and a value outside
// its range is refused before any stage.
//
// The ranges end where the stages' 32-bit arithmetic or a report field that
// prints the value (or a result that grows with it) overflows first; the
// bounds and the reasons for them are in run/judge/bounds.hpp.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "records/tpcm.hpp"
#include "records/vessel_block.hpp"
#include "run/judge/types.hpp"
#include "run/plan.hpp"

namespace harlox {

// The limits of RANGE in the unit system NUNTS.
Limits limits_of(Range range, std::int32_t NUNTS);
// Whether X lies within the limits of RANGE in the unit system NUNTS,
// however small its magnitude.
bool within_limits(Range range, std::int32_t NUNTS, float x);
// A nonzero magnitude below the smallest of RANGE: for most ranges below
// the smallest normal 32-bit real (FLT_MIN, 1.17549435E-38), which holds
// fewer significant bits the smaller it is, and whose reciprocal overflows:
// a compliance of 1E-40 made the line stiffness infinite and filled the
// export's line damping map with non-numbers.
bool below_smallest(Range range, float x);
// The smallest nonzero magnitude RANGE takes, the same in either unit
// system: the smallest normal 32-bit real (FLT_MIN), which holds full
// precision and whose reciprocal is finite; kSmallestSquarable for the
// values the stages square, or turn into radians and divide by or by their
// differences: wave heights, angles and the wind and current drag areas;
// kLightestLineWeight for a subline's weights; kLeastApiParameter for the
// A.P.I. parameter.
float smallest_magnitude(Range range);
// Whether RANGE takes X: within its limits, and 0 or of a magnitude no
// smaller than smallest_magnitude(RANGE).
bool accepts(Range range, std::int32_t NUNTS, float x);
// The unit of RANGE's values in the unit system NUNTS, as a refusal writes
// it after a figure (" degrees", " ft"); "" for a number of no unit.
std::string range_unit(Range range, std::int32_t NUNTS);
// The unit of lengths in the unit system NUNTS, as a refusal writes it
// after a figure: " ft" or " m".
std::string length_unit(std::int32_t NUNTS);

// Whether X keeps END.
bool keeps(const RuleEnd& end, float x);
// Whether RANGE takes X and X keeps every end of RULES.
bool accepts(Range range, std::int32_t NUNTS, float x, std::span<const RuleEnd> rules);
// Whether RANGE takes X and X keeps every end of RULES that is judged with
// the word (not stated_only).
bool judged_accepts(Range range, std::int32_t NUNTS, float x, std::span<const RuleEnd> rules);

// The judged words of the case outside the vessel blocks' vessel proper.
std::span<const CaseWord> judged_case_words();
// The wave periods T, the judged case word every stage reads.
const CaseWord& wave_period_word();
// Whether every wave period in use is within its range
// (wave_period_outside_range states the first that is not).
bool wave_periods_within_range(const TPCM& t);

// The judged words of a vessel's block, read for a vessel that rides.
std::span<const VesselWord> judged_vessel_words();
// The words of the barge that a tug moored to it leaves read: the barge's
// particulars the line tables' report prints beside the tug's.
std::span<const VesselWord> judged_anchor_words();

// The judged vessel word WORD: its label, page and item.
const VesselWord& vessel_word(float VesselBlock::*word);

// The number of the page that shows a vessel's words of PAGE, by the
// vessel's role; 0 where no page does.
std::int32_t page_number(VesselPage page, std::int32_t role);

// Whether the line dynamics of PLAN take the regular wave's word of case T
// (SLPHT) as the line extension's amplitude, a length, as they do with the
// extension on whatever its height or slope switch.
bool line_extension_read(const TPCM& t, const StepPlan& plan);

// Whether a planned stage reads the yaw table's words of vessel block V.
// The yaw table's words are the first block's, whichever vessel's moment
// is evaluated.
bool yaw_table(const Reading& r, const VesselBlock& v);
// MEMBER, a yaw-table word's member, as its refusal names it, with the
// switch that turns the table on: "YAWINC; YAWTBL turns the table on".
std::string yaw_table_word(std::string_view member);

// The vessels that ride (RidingVessel), the first block's first.
std::vector<RidingVessel> riding_vessels();

// Whether a stage of PLAN evaluates the loads of riding vessel V: the
// low-frequency solver those of every riding vessel, statics those of the
// vessel in the first block when it solves the environment.
bool loads_evaluated(const RidingVessel& v, const StepPlan& plan);

// Whether the wave drag of vessel block V takes the hull's current model (its
// coefficients at the waves' angle), with the current on or off: a ship hull
// in a sea or a swell; the legacy drag leaves the drag out, and other hulls
// take a cylinder's coefficients.
bool wave_drag_reads_current_model(const VesselBlock& v, const TPCM& t);

}  // namespace harlox
