/*
 * Runs the checks on a case one after another and returns the first refusal, so several bad values
 * surface one at a time. Later checks build on words that earlier ones have accepted.
 */
#include "run/judge/judge.hpp"

#include "run/judge/hull.hpp"
#include "run/judge/judged_words.hpp"
#include "run/judge/lines.hpp"
#include "run/judge/sea.hpp"
#include "run/judge/words.hpp"
#include "run/plan.hpp"

namespace harlox {

std::optional<std::string> unrunnable_value(const TPCM& t, const RunOptions& options) {
  const StepPlan plan = plan_steps(t, options);
  for (const RidingVessel& v : riding_vessels()) {
    if (Finding f = vessel_value(v)) return f;
  }
  if (Finding f = anchor_point(t)) return f;
  if (Finding f = judged_word_outside_range(t, plan)) return f;
  // Follows the range check because choosing the word a vessel's refusal opens on takes each word
  // read as within its range.
  if (Finding f = judged_word_breaking_rules(t, plan)) return f;
  if (Finding f = current_area_ratios(plan)) return f;
  // The sublines' weights bound the line tables' smallest load.
  if (Finding f = line_types_without_sublines(t)) return f;
  if (Finding f = subline_values(t)) return f;
  // Sums the sublines' lengths, each already accepted on its own by subline_values.
  if (Finding f = line_lengths(t)) return f;
  if (Finding f = table_points(t, plan)) return f;
  if (Finding f = wave_systems(t)) return f;
  if (Finding f = spread_wedges(t)) return f;
  if (Finding f = regular_waves(t)) return f;
  if (Finding f = storm_duration(t, plan)) return f;
  if (Finding f = static_wave_force_analysis(t, plan)) return f;
  if (Finding f = spectral_estimates_of_an_extension(t, plan)) return f;
  // An empty result here means no check refused the case.
  return dynamic_lines(t, plan);
}

}  // namespace harlox
