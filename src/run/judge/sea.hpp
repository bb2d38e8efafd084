// The sea-state rules: the wave periods' grid and steps, each sea state's
// steepness and the height its densities describe, the regular wave and
// its slope, the spreading of a sea and the storm's duration; with the rules
// among them judged on the case as a whole.
#pragma once

#include <span>
#include <vector>

#include "records/tpcm.hpp"
#include "run/judge/types.hpp"
#include "run/plan.hpp"

namespace harlox {

// The ends the wave period grid sets on the periods that choose a point of
// it (a swell's, and the peaks of a sea of the bandwidth form): from half a
// step below the first wave period to below half a step beyond the last
// (half-way goes to the longer period), as the grid point of the static
// stage and the spectra rounds it. The checks of the wave periods have made
// them rise evenly.
void period_grid_rules(const TPCM& t, const float* word, std::vector<RuleEnd>& ends);

// The ends the editor's check of the wave periods' steps sets on a wave
// period in use where a sea or a swell is on: every step the first's within
// its leeway, the first rising, with the other periods as they are, as that
// check takes them. The check refuses a grid of other steps before the run
// judges a word; the judge holds the rule too, so that a period's refusal
// states the values the check takes. Where the other periods leave no such
// value (their own steps differ), the rule bounds nothing: the check names
// them.
void period_step_rules(const TPCM& t, const float* word, std::vector<RuleEnd>& ends);

// What wave_systems judges: all, only whether each sea state of a height
// and peak period stands, or only the heights the densities of a user's
// spectrum or of the bandwidth form describe (a finding of either of the
// last two has no words).
enum class SeaChecks { All, Steepness, Described };

// Each sea state of the sea and the swells that are on, whose spectrum the
// stages build from the case's words (not from the user's file "WAVSPEC.txt"):
// the significant height its densities describe, and its steepness.
Finding wave_systems(const TPCM& t, SeaChecks checks = SeaChecks::All);

// The regular wave's words the stages tell apart: the number of its
// periods and the switch of its height or slope.
Finding regular_waves(const TPCM& t);

// The end the case's periods and depth set on the regular wave's slope: a
// slope gives a wave at each period, highest at the longest, which must be
// no higher than the highest wave.
void slope_rule(const TPCM& t, const float* word, std::vector<RuleEnd>& ends);

// The number of angular wedges of a spread sea (NA): the vessel passes take
// 0 for the count a new case holds and raise an odd one to the next even,
// and a count below 0 leaves the sea no directions, or none apart.
Finding spread_wedges(const TPCM& t);

// The storm duration the low-frequency stage reads, in hours: the reports
// print it in F4.1, which holds at most 99.9 and shows a storm shorter than
// kShortestStormHours as "0.0".
Finding storm_duration(const TPCM& t, const StepPlan& plan);

// The least index of a spread sea: below 0 the spreading takes its largest
// weights at the sector's edges, where the spread directions sample it.
void spreading_index_rule(const TPCM& t, const float* word, std::vector<RuleEnd>& ends);

// The rules of the sea judged on the case as a whole (whole_rules searches
// their ends): the periods on the wave period grid, the regular wave's
// slope, each sea state's steepness and the heights the densities describe.
std::span<const WholeRule> sea_whole_rules();

// The steepest slope of the regular wave, degrees, of case T (its wave
// periods and depth judged): the slope of a wave of kHighestWave (converted
// in a metric case) at the longest wave period, where a slope gives the
// highest wave. NaN where the words give none.
float steepest_regular_slope(const TPCM& t);

}  // namespace harlox
