// Values of a case that no stage of a run can work with: the checks the run
// makes after the editor's own, for words a damaged file or an unguarded
// edit can hold (no number, infinite, beyond the range the stages' 32-bit
// arithmetic and the reports' fields hold, too small for a 32-bit real's
// full precision, or a hull this program's case cannot describe). A value
// is judged only where the run reads it: a switch that is off, or a stage
// the plan leaves out, reads nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "records/tpcm.hpp"
#include "run/judge/bounds.hpp"
#include "run/judge/types.hpp"
#include "run/judged_words.hpp"
#include "run/options.hpp"
#include "run/plan.hpp"

namespace harlox {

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

// The least water plane area the run accepts of a hull of displacement
// DISPL and mean draft DRAFT in water of weight density DWATR, in the case's
// units: its displaced volume over kLargestVerticalPrismatic times its
// draft, as the refusal states it, rounded up to six significant digits so
// that the figure stated is accepted when typed; not a number where the
// words give none.
float least_waterplane_area(float DISPL, float DRAFT, float DWATR);

// The steepest slope of the regular wave, degrees, of case T (its wave
// periods and depth judged): the slope of a wave of kHighestWave (converted
// in a metric case) at the longest wave period, where a slope gives the
// highest wave. NaN where the words give none.
float steepest_regular_slope(const TPCM& t);

// The ends the rules of case T set on the word at WORD (an element of T's
// record: a vessel's particular or point, the regular wave's slope), each
// where the words that set it are judged within their ranges: none for a
// word no rule bounds. A value of the word is run only within them; its
// refusal states the values they leave of its range; WHICH: all of them,
// or only those the word is judged by.
std::vector<RuleEnd> word_rules(const TPCM& t, const float* word, RuleEnds which = RuleEnds::Stated);

// The value at WORD of case T, a value of a subline of a line type in use,
// as a refusal states it: "The length of subline 1 of line type 1 (page 20,
// item 4) is -1; it must be a number from 12 to 99,999.9 ft (...)."; none
// for any other word.
std::optional<std::string> subline_word_statement(const TPCM& t, const float* word);

// The first value of the case (as the run will read it: the vessels in
// their places for the run, ISPM set) that no
// stage can run, as one line naming the value and the page and item that
// edit it; none when every value read can be run.
std::optional<std::string> unrunnable_value(const TPCM& t, const RunOptions& options);

}  // namespace harlox
