#include "run/judge/judged_words.hpp"

#include <algorithm>
#include <span>
#include <vector>

#include "records/codes.hpp"
#include "records/lincom.hpp"
#include "records/tow_vessels.hpp"
#include "run/judge/hull.hpp"
#include "run/judge/lines.hpp"
#include "run/judge/pages.hpp"
#include "run/judge/rules.hpp"
#include "run/judge/sentence.hpp"
#include "run/judge/words.hpp"
#include "session/warnings.hpp"

namespace harlox {

namespace {

// The particulars the hull models and the load preparation divide by,
// judged before the other words (the waterline's proportions divide by
// them): each positive within its judged range, at full 32-bit precision
// as every judged word. The refusal names the particular, its value and its
// range as every judged word's does.
Finding hull_divisors(const VesselBlock& v, const VesselPages& p) {
  constexpr float VesselBlock::*kDivisors[] = {&VesselBlock::DISPL, &VesselBlock::AWP, &VesselBlock::LWL,
                                                &VesselBlock::BWL, &VesselBlock::DRAFT};
  for (const VesselWord& w : judged_vessel_words()) {
    if (std::ranges::find(kDivisors, w.word) == std::end(kDivisors)) continue;
    const float x = v.*w.word;
    if (accepts(w.range, tpcm.NUNTS, x)) continue;
    return finding("The " + std::string(p.name) + "'s " + std::string(w.label) + " (" +
                   page_item(p.hydrostatics, w.item) + ") " +
                   outside_text(w.range, tpcm.NUNTS, x, word_rules(tpcm, &(v.*w.word))) + ".");
  }
  return std::nullopt;
}

// The motion-report points, the towline's attachment first; N of them:
// each coordinate within the reports' field and the vessel's reach.
Finding points(const VesselBlock& v, const VesselPages& p, std::int32_t n) {
  for (std::int32_t k = 1; k <= n; ++k) {
    for (std::int32_t i = 1; i <= 3; ++i) {
      const float x = v.RACC(i, k);
      if (accepts(Range::HullDimension, tpcm.NUNTS, x, word_rules(tpcm, &v.RACC(i, k), RuleEnds::Judged))) continue;
      const std::vector<RuleEnd> rules = word_rules(tpcm, &v.RACC(i, k));
      return finding("The " + std::string(p.name) + "'s " + point_coordinate(p, k, i) + " " +
                     outside_text(Range::HullDimension, tpcm.NUNTS, x, rules) + ".");
    }
  }
  return std::nullopt;
}

Finding report_points(const VesselBlock& v, const VesselPages& p) {
  return points(v, p, std::clamp(v.NACC, 1, kPointCapacity));
}

// "The length of subline 1 of line type 1 (page 20, item 4) is -1; it must
// be ...": value V of subline K of line type J as a refusal states it.
std::string subline_statement(const TPCM& t, const SublineValue& v, std::int32_t k, std::int32_t j) {
  const float& x = (*v.values)(k, j);
  return "The " + std::string(v.label) + " of " + subline_name(k, j) + " (" + page_item(kSublinePage, v.item) + ") " +
         outside_text(v.range, t.NUNTS, x, word_rules(t, &x)) + ".";
}

// The first element of case word W in use outside its range.
std::optional<std::string> case_word_finding(const CaseWord& w, const TPCM& t) {
  const float* x = w.first(t);
  const std::int32_t n = w.count ? w.count(t) : 1;
  for (std::int32_t i = 0; i < n; ++i) {
    if (accepts(w.range, t.NUNTS, x[i])) continue;
    return refusal(word_name("", w.label, i + 1, n), where(w.page, w.item, w.member), w.range, t.NUNTS, x[i],
                   word_rules(t, &x[i]));
  }
  return std::nullopt;
}

// The judged word at WORD, where a planned stage reads it and the judge
// knows it (a word of a vessel that rides, of the barge a tug is moored to,
// or of the case), as a refusal states it: "barge's VKG (page 2, item 5) is
// 19; it must be ...", each reason stated once in the refusal SAID keeps;
// none for a word the judge does not know or no stage reads.
std::optional<std::string> word_statement(const Reading& r, const float* word, StatedReasons& said) {
  const TPCM& t = r.t;
  const auto of_vessel = [&](std::span<const VesselWord> words, const VesselBlock& v,
                             std::int32_t role) -> std::optional<std::string> {
    for (const VesselWord& w : words) {
      if (&(v.*w.word) != word || !w.read(r, v)) continue;
      return statement(word_name(owner_of(role), w.label, 1, 1), where(page_number(w.page, role), w.item, w.member),
                       w.range, t.NUNTS, *word, word_rules(t, word), said);
    }
    return std::nullopt;
  };
  for (const RidingVessel& v : riding_vessels()) {
    if (auto s = of_vessel(judged_vessel_words(), *v.block, v.role)) return s;
  }
  if (tug_rides_alone(t)) {
    if (auto s = of_vessel(judged_anchor_words(), barge_block(t), kRoleBarge)) return s;
  }
  // A case word's first entry that a stage reads, as the judge takes it.
  for (const CaseWord& w : judged_case_words()) {
    const float* first = w.first(t);
    const std::int32_t n = w.count ? w.count(t) : 1;
    if (word < first || word >= first + n || !w.read(r)) continue;
    const auto i = static_cast<std::int32_t>(word - first);
    return statement(word_name("", w.label, i + 1, n), where(w.page, w.item, w.member), w.range, t.NUNTS, *word,
                     word_rules(t, word), said);
  }
  return std::nullopt;
}

// The statements of the words a broken end of RULES ties to X, the word
// judged, each once: "; or the barge's VKG (page 2, item 5) is 19; it must
// be ...", each reason stated once in the refusal SAID keeps.
std::string tied_words(const Reading& r, std::span<const RuleEnd> rules, float x, StatedReasons& said) {
  std::vector<const float*> named;
  std::string text;
  for (const RuleEnd& end : rules) {
    if (keeps(end, x)) continue;
    for (const float* tied : end.tied) {
      if (std::ranges::find(named, tied) != named.end()) continue;
      named.push_back(tied);
      if (auto s = word_statement(r, tied, said)) text += "; or the " + *s;
    }
  }
  return text;
}

// The refusal of the word at WORD (named NAME, edited at PLACE, of RANGE)
// that breaks a rule of the case: the word, then each word a rule it breaks
// ties to it, each reason stated once.
std::string breaking_rules(const Reading& r, const std::string& name, const std::string& place, Range range,
                           const float* word) {
  const std::vector<RuleEnd> rules = word_rules(r.t, word);
  StatedReasons said;
  const std::string s = statement(name, place, range, r.t.NUNTS, *word, rules, said);
  return " ++> The " + s + tied_words(r, rules, *word, said) + ".";
}

// The first element of case word W in use that breaks a rule of the case
// it is judged by, as the refusal states it.
std::optional<std::string> case_word_breaking_rules(const CaseWord& w, const Reading& r) {
  const float* x = w.first(r.t);
  const std::int32_t n = w.count ? w.count(r.t) : 1;
  for (std::int32_t i = 0; i < n; ++i) {
    if (judged_accepts(w.range, r.t.NUNTS, x[i], word_rules(r.t, &x[i], RuleEnds::Judged))) continue;
    return breaking_rules(r, word_name("", w.label, i + 1, n), where(w.page, w.item, w.member), w.range, &x[i]);
  }
  return std::nullopt;
}

// The first word of WORDS of vessel block V (in ROLE) read and outside its
// range.
std::optional<std::string> vessel_finding(std::span<const VesselWord> words, const Reading& r, const VesselBlock& v,
                                          std::int32_t role) {
  for (const VesselWord& w : words) {
    if (!w.read(r, v) || accepts(w.range, r.t.NUNTS, v.*w.word)) continue;
    return refusal(word_name(owner_of(role), w.label, 1, 1), where(page_number(w.page, role), w.item, w.member),
                   w.range, r.t.NUNTS, v.*w.word, word_rules(r.t, &(v.*w.word)));
  }
  return std::nullopt;
}

// The word of WORDS of vessel block V (in ROLE), each read and within its
// range, that a refusal of those breaking a rule of the case opens on, and
// the refusal: that word, then each word a rule it breaks ties to it; none
// where no word breaks a rule judged here. Where one value typed broke a
// case that held, that word breaks every rule broken, each word tied to it
// only the rules that tie them, and some value of it (the one it held)
// keeps them all, which a word tied to it may lack: the refusal opens on
// the word that breaks the most, of those some value mends the first on the
// pages. Every rule a word breaks counts, those whose breach another word's
// row refuses too (a displacement beyond what its KMT's water plane allows
// is refused by the KMT's row, which ties the displacement to it). Where the
// rules broken tie the same words and each is mended by a value, the case
// cannot tell which was typed: the first on the pages is named first, and
// the others after it.
std::optional<std::string> vessel_breaking_rules(std::span<const VesselWord> words, const Reading& r,
                                                 const VesselBlock& v, std::int32_t role) {
  const VesselWord* first = nullptr;
  std::size_t most = 0;
  bool mended = false;
  bool judged_broken = false;
  for (const VesselWord& w : words) {
    if (!w.read(r, v)) continue;
    const float x = v.*w.word;
    const std::vector<RuleEnd> rules = word_rules(r.t, &(v.*w.word));
    const auto broken_by = [x](const RuleEnd& end) { return !keeps(end, x); };
    judged_broken = judged_broken ||
                    std::ranges::any_of(rules, [&](const RuleEnd& end) { return !end.stated_only && broken_by(end); });
    const auto broken = static_cast<std::size_t>(std::ranges::count_if(rules, broken_by));
    if (broken == 0 || broken < most) continue;
    const bool mends = leaves_a_value(w.range, r.t.NUNTS, rules);
    if (broken == most && (mended || !mends)) continue;
    first = &w;
    most = broken;
    mended = mends;
  }
  if (first == nullptr || !judged_broken) return std::nullopt;
  return breaking_rules(r, word_name(owner_of(role), first->label, 1, 1),
                        where(page_number(first->page, role), first->item, first->member), first->range,
                        &(v.*first->word));
}

// The yaw table's moments in use (its rows, the line tables' count NTAB),
// which no page shows: each named by its member.
std::optional<std::string> yaw_table_moments(const Reading& r) {
  const VesselBlock& v = r.t.v1;
  if (!yaw_table(r, v)) return std::nullopt;
  const std::int32_t n = std::clamp(v.NTAB, 0, kYawTableRows);
  for (std::int32_t i = 1; i <= n; ++i) {
    if (accepts(Range::Moment, r.t.NUNTS, v.AUXTRQ(i))) continue;
    return refusal(word_name(owner_of(r.t.ISPM), "yaw table moment", i, n),
                   "AUXTRQ(" + std::to_string(i) + yaw_table_word(")"), Range::Moment, r.t.NUNTS,
                   v.AUXTRQ(i));
  }
  return std::nullopt;
}

}  // namespace

Finding vessel_value(const RidingVessel& v) {
  const VesselPages p = pages_of(v);
  for (auto check : {hull_type, hull_divisors, waterline_proportions, report_points}) {
    if (Finding f = check(*v.block, p)) return f;
  }
  return std::nullopt;
}

Finding anchor_point(const TPCM& t) {
  if (!tug_rides_alone(t)) return std::nullopt;
  const VesselBlock& b = barge_block(t);
  const VesselPages p = pages_of({&b, kRoleBarge});
  if (!accepts(Range::PositiveHullDimension, t.NUNTS, b.LWL)) {
    return finding("The barge's waterline length (" + page_item(p.hydrostatics, kWaterlineLengthItem) + ") " +
                   outside_text(Range::PositiveHullDimension, t.NUNTS, b.LWL, word_rules(t, &b.LWL)) + ".");
  }
  return points(b, p, 1);
}

Finding subline_values(const TPCM& t) {
  const std::array<SublineValue, 7> values = subline_value_words(t);
  const std::int32_t types = std::clamp(t.NTYP, 0, kTypeCapacity);
  for (std::int32_t j = 1; j <= types; ++j) {
    const std::int32_t sublines = std::clamp(t.NELEM(j), 0, kSublineCapacity);
    for (std::int32_t k = 1; k <= sublines; ++k) {
      const std::string subline = subline_name(k, j);
      for (const SublineValue& v : values) {
        if (accepts(v.range, t.NUNTS, (*v.values)(k, j))) continue;
        return finding(subline_statement(t, v, k, j));
      }
      for (std::int32_t i = 1; i <= 3; ++i) {
        const float x = t.ALPHA(i, k, j);
        if (accepts(Range::Compliance, t.NUNTS, x)) continue;
        return finding("The compliance coefficient alpha " + std::to_string(i) + " of " + subline + " (" +
                       page_item(kSublinePage, 11 + i) + ") " +
                       outside_text(Range::Compliance, t.NUNTS, x, word_rules(t, &t.ALPHA(i, k, j))) + ".");
      }
      if (Finding f = subline_strain(t, k, j, subline)) return f;
      if (Finding f = subline_strain_rising(t, k, j, subline)) return f;
    }
  }
  return std::nullopt;
}

std::optional<std::string> subline_word_statement(const TPCM& t, const float* word) {
  const std::int32_t types = std::clamp(t.NTYP, 0, kTypeCapacity);
  for (const SublineValue& v : subline_value_words(t)) {
    for (std::int32_t j = 1; j <= types; ++j) {
      for (std::int32_t k = 1; k <= std::clamp(t.NELEM(j), 0, kSublineCapacity); ++k) {
        if (&(*v.values)(k, j) == word) return subline_statement(t, v, k, j);
      }
    }
  }
  return std::nullopt;
}

std::optional<std::string> judged_word_outside_range(const TPCM& t, const StepPlan& plan) {
  const Reading r{t, plan};
  for (const CaseWord& w : judged_case_words()) {
    if (!w.read(r)) continue;
    if (auto f = case_word_finding(w, t)) return f;
  }
  for (const RidingVessel& v : riding_vessels()) {
    if (auto f = vessel_finding(judged_vessel_words(), r, *v.block, v.role)) return f;
  }
  if (auto f = yaw_table_moments(r)) return f;
  if (tug_rides_alone(t)) return vessel_finding(judged_anchor_words(), r, barge_block(t), kRoleBarge);
  return std::nullopt;
}

std::optional<std::string> judged_word_statement(const TPCM& t, const StepPlan& plan, const float* word) {
  StatedReasons said;
  const std::optional<std::string> s = word_statement({t, plan}, word, said);
  if (!s) return std::nullopt;
  return "The " + *s + ".";
}

std::optional<std::string> judged_word_breaking_rules(const TPCM& t, const StepPlan& plan) {
  const Reading r{t, plan};
  for (const CaseWord& w : judged_case_words()) {
    if (!w.read(r)) continue;
    if (auto f = case_word_breaking_rules(w, r)) return f;
  }
  for (const RidingVessel& v : riding_vessels()) {
    if (auto f = vessel_breaking_rules(judged_vessel_words(), r, *v.block, v.role)) return f;
  }
  if (tug_rides_alone(t)) return vessel_breaking_rules(judged_anchor_words(), r, barge_block(t), kRoleBarge);
  return std::nullopt;
}

std::optional<std::string> wave_period_outside_range(const TPCM& t) {
  return case_word_finding(wave_period_word(), t);
}

}  // namespace harlox
