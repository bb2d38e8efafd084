// The refusal's sentence: how a refusal writes a value, a bound, the values
// a range takes and the ends the case's rules set on a word, each reason
// stated once, and how it names the word refused and where it is edited.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "records/tpcm.hpp"
#include "run/judge/types.hpp"
#include "util/func_ref.hpp"

namespace harlox {

// A check's refusal, as its line: TEXT after the mark every refusal opens on.
std::string finding(std::string_view text);
// The unit of case T's forces, as a refusal writes it after a figure.
std::string force_unit(const TPCM& t);

// A bound as the refusals print it: "999.99", "99,999.9", "1E+15".
std::string number_text(float x);

// Bound X of a check that takes what TAKES takes, as a refusal states it: a
// value stated as taken is taken when typed as stated (its thousands commas
// left out), and a value typed beyond an excluded one, inward, is taken.
// Where the text of X read back breaks that, X is rounded inward at the same
// precision (168.7 ft/s is 51.4197578 m/s: "51.41", not "51.42"), and failing
// that written with every digit of the nearest value inward that keeps it.
std::string bound_text(float x, Bound bound, FuncRef<bool(float)> takes, BoundDigits digits = BoundDigits::Number);

// The ends of RANGE as its refusals state them, each taken when typed: LOW
// is the least value (or, for an open range, the value every taken one lies
// above), HIGH the greatest.
LimitTexts limit_texts(Range range, std::int32_t NUNTS);
// The knots a vessel's page shows at the ends of its speed's range, each
// taken when typed on the page.
LimitTexts speed_limit_knots(std::int32_t NUNTS);

// What a value in the range is, as a refusal ends: "a number from -720 to
// 720 degrees", "a positive number up to 9,999.9 ft", in the case's units.
std::string within_text(Range range, std::int32_t NUNTS);
// A refusal's words for the value X outside the range: "is 1000000; it
// must be a number from -720 to 720 degrees", "is NaN; it must be ...";
// within the limits but too small for full precision, "is 1E-40; it must be
// a number from -1E+15 to 1E+15 that is not too small to divide by", and
// below the smallest of a range that squares, "is 1E-37; it must be a number
// from -720 to 720 degrees that is 0 or at least 1.0843E-19 in magnitude".
// The value has the fewest digits that read back as it, so that one just
// beyond a bound does not read as the bound.
std::string outside_text(Range range, std::int32_t NUNTS, float x);
// The same for a word whose values RULES also bound: each end of the values
// stated is the tighter of the range's and the rules', with the reason of
// each rule that sets one: "is 1E-08; it must be a number from 9 to 300 ft
// (9 ft is a tenth of ...; 300 ft is the largest of ...)", and where a
// rule takes 0 outside its ends, "it must be 0, or a number from ...".
// Where the ends leave no value, it names the two rules that exclude each
// other instead, and where a rule holds for no value of the range (its end
// an infinity beyond it), that rule: "is 125; no value is taken: none up to
// 9,999.9 ft is where ...".
std::string outside_text(Range range, std::int32_t NUNTS, float x, std::span<const RuleEnd> rules);

// Whether the values RULES leave of RANGE hold one.
bool leaves_a_value(Range range, std::int32_t NUNTS, std::span<const RuleEnd> rules);

// The reasons one refusal has stated, so that it states each once, however
// many words it names: a reason stated again is named by reference, and one
// whose explanation (what follows its first ": ") was stated is named
// without it.
class StatedReasons {
 public:
  // An end's figure (with its unit) and its REASON: "9 ft is REASON".
  std::string is(const std::string& figure, const std::string& reason) {
    return told(reason, figure + " is the end of the same rule, as above", figure + " is ");
  }
  // Both ends' FIGURES, of one REASON: "9 and 300 ft are REASON".
  std::string are(const std::string& figures, const std::string& reason) {
    return told(reason, figures + " are the ends of the same rule, as above", figures + " are ");
  }
  // REASON as an end that leaves no value with the other: "at least REASON".
  std::string named(const std::string& reason) { return told(reason, "the end of the same rule, as above", ""); }
  // The values NONE of a rule of REASON that holds for none of them.
  std::string none(const std::string& none, const std::string& reason) {
    return told(reason, none + " keeps the same rule, as above", none + " is ");
  }

 private:
  // REASON after LEAD, or SAME where it was stated before; its own words
  // without its explanation where only that was.
  std::string told(const std::string& reason, const std::string& same, const std::string& lead) {
    if (std::ranges::find(reasons_, reason) != reasons_.end()) return same;
    reasons_.push_back(reason);
    const std::size_t colon = reason.find(": ");
    if (colon == std::string::npos) return lead + reason;
    const std::string explanation = reason.substr(colon + 2);
    if (std::ranges::find(explanations_, explanation) != explanations_.end()) {
      return lead + reason.substr(0, colon) + ", for the same reason as above";
    }
    explanations_.push_back(explanation);
    return lead + reason;
  }

  std::vector<std::string> reasons_;       // each reason stated
  std::vector<std::string> explanations_;  // each explanation stated
};

// Where a word is edited, as a refusal names it: page PAGE's item ITEM, or
// MEMBER where no page shows it (PAGE 0).
std::string where(std::int32_t page, std::int32_t item, std::string_view member);
// A word's name in a refusal, "barge's yaw table step", its element INDEX
// of COUNT numbered.
std::string word_name(std::string_view owner, std::string_view label, std::int32_t index, std::int32_t count);

// A word, where it is, its value X and what it must be: "barge's yaw table
// step (YAWINC; ...) is 0; it must be a positive number up to 720 degrees",
// each reason stated once in the refusal SAID keeps.
std::string statement(const std::string& name, const std::string& place, Range range, std::int32_t NUNTS, float x,
                      std::span<const RuleEnd> rules, StatedReasons& said);
// The same, the word stated alone.
std::string statement(const std::string& name, const std::string& place, Range range, std::int32_t NUNTS, float x,
                      std::span<const RuleEnd> rules);
// "The barge's yaw table step (YAWINC; ...) is 0; it must be a positive
// number up to 720 degrees.": the word's statement as a refusal.
std::string refusal(const std::string& name, const std::string& place, Range range, std::int32_t NUNTS, float x,
                    std::span<const RuleEnd> rules = {});
// A vessel's name as the owner of a word: "tug's " or "barge's ".
std::string_view owner_of(std::int32_t role);

// The judged case word at WORD of case T as its refusal names it, with its
// place: "wave period 2 (page 25, item 2)"; "" for a word the judge does not
// know.
std::string case_word_text(const TPCM& t, const float* word);

}  // namespace harlox
