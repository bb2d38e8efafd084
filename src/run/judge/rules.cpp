#include "run/judge/rules.hpp"

#include <algorithm>
#include <memory>
#include <optional>
#include <span>

#include "records/tow_vessels.hpp"
#include "run/judge/edges.hpp"
#include "run/judge/hull.hpp"
#include "run/judge/lines.hpp"
#include "run/judge/pages.hpp"
#include "run/judge/sea.hpp"
#include "run/judge/words.hpp"

namespace harlox {

namespace {

// The range of the judged case word at WORD; none for a word the judge
// does not know.
std::optional<Range> case_word_range(const TPCM& t, const float* word) {
  for (const CaseWord& w : judged_case_words()) {
    const float* first = w.first(t);
    const std::int32_t n = w.count ? std::max(w.count(t), 1) : 1;
    if (word >= first && word < first + n) return w.range;
  }
  return std::nullopt;
}

// The ends the whole rules set on the positive case word at WORD: each
// rule holds on one side of an edge of the word's values, with the other
// words as they are; a rule that holds at both ends of its range, or at
// neither (another word breaks it), bounds nothing.
void whole_rules(const TPCM& t, const float* word, std::vector<RuleEnd>& ends) {
  std::unique_ptr<TPCM> copy;
  for (const std::span<const WholeRule> family : {sea_whole_rules(), line_whole_rules()}) {
    for (const WholeRule& r : family) {
      if (!r.takes(t, word)) continue;
      const std::optional<Range> range = case_word_range(t, word);
      if (!range) continue;
      if (!copy) copy = std::make_unique<TPCM>(t);
      float* x = reinterpret_cast<float*>(copy.get()) + (word - reinterpret_cast<const float*>(&t));
      const Limits l = limits_of(*range, t.NUNTS);
      const float low = std::max(l.low, smallest_magnitude(*range)), high = l.high;
      if (!(low > 0.0f)) continue;
      const auto takes = [&](float value) {
        *x = value;
        return r.holds(*copy);
      };
      const bool at_low = takes(low), at_high = takes(high);
      *x = *word;
      if (at_low == at_high) continue;
      // From the word's own value where the rule holds there, so that a rule
      // not monotone in the word (the densities on the wave periods) never
      // states an end the value it holds at lies beyond.
      const bool here = *word > low && *word < high && r.holds(t);
      const float edge = !here    ? positive_edge(low, high, at_low, takes)
                         : at_low ? positive_edge(*word, high, true, takes)
                                  : positive_edge(low, *word, false, takes);
      *x = *word;
      ends.push_back({at_low ? Bound::Greatest : Bound::Least, edge, BoundDigits::Six, r.what(t), {}, false, true});
    }
  }
}

// The rules the case's words set on other words of the case (the vessels'
// own are kHullRules and their reach): each adds the ends it sets on the
// word at its second argument to its third. A new rule is one entry.
using CaseRules = void (*)(const TPCM&, const float*, std::vector<RuleEnd>&);
constexpr CaseRules kCaseRules[] = {slope_rule,         period_grid_rules, period_step_rules, table_load_rule,
                                    compliance_rules,   whole_rules,       current_area_rules, line_length_rules,
                                    draft_depth_rule,   spreading_index_rule};

}  // namespace

std::vector<RuleEnd> word_rules(const TPCM& t, const float* word, RuleEnds which) {
  std::vector<RuleEnd> ends;
  for (const RidingVessel& v : riding_vessels()) {
    hull_rules(v, word, which, ends);
    reach_rules(*v.block, pages_of(v), std::clamp(v.block->NACC, 1, kPointCapacity), word, which, ends);
  }
  if (tug_rides_alone(t)) {
    const VesselBlock& b = barge_block(t);
    reach_rules(b, pages_of({&b, kRoleBarge}), 1, word, which, ends);
  }
  for (const CaseRules rules : kCaseRules) {
    if (which == RuleEnds::Judged && rules == whole_rules) continue;
    rules(t, word, ends);
  }
  return ends;
}

}  // namespace harlox
