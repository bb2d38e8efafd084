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
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "records/tpcm.hpp"
#include "records/vessel_block.hpp"
#include "run/judge/bounds.hpp"
#include "run/judge/types.hpp"
#include "run/plan.hpp"
#include "util/func_ref.hpp"

namespace harlox {

// The limits of RANGE in the unit system NUNTS.
Limits limits_of(Range range, std::int32_t NUNTS);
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

// Whether X keeps END.
bool keeps(const RuleEnd& end, float x);
// Whether RANGE takes X and X keeps every end of RULES.
bool accepts(Range range, std::int32_t NUNTS, float x, std::span<const RuleEnd> rules);
// Whether RANGE takes X and X keeps every end of RULES that is judged with
// the word (not stated_only).
bool judged_accepts(Range range, std::int32_t NUNTS, float x, std::span<const RuleEnd> rules);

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

// The judged words of the case outside the vessel blocks' vessel proper.
std::span<const CaseWord> judged_case_words();
// The judged case word at WORD of case T as its refusal names it, with its
// place: "wave period 2 (page 25, item 2)"; "" for a word the judge does not
// know.
std::string case_word_text(const TPCM& t, const float* word);

// The number of the page that shows a vessel's words of PAGE, by the
// vessel's role; 0 where no page does.
std::int32_t page_number(VesselPage page, std::int32_t role);

// The judged words of a vessel's block, read for a vessel that rides.
std::span<const VesselWord> judged_vessel_words();

// The words of the barge that a tug moored to it leaves read: the barge's
// particulars the line tables' report prints beside the tug's.
std::span<const VesselWord> judged_anchor_words();

// The first judged word of the case outside its range or breaking a rule of
// the case (run/unrunnable.hpp, word_rules), as the line of the refusal: the
// values stated are those the rules leave of the range. A rule that ties
// two words (a VKG below the KMT) names both and what each must be, each
// reason stated once; of a vessel's words the refusal opens on the one that
// breaks the most rules, of those some value mends the first on the pages.
// The words are those of the case, of the vessels that ride and of the barge
// a tug is moored to (its draft below the depth).
std::optional<std::string> judged_word_breaking_rules(const TPCM& t, const StepPlan& plan);

// The word at WORD of case T (an element of its record), where a planned
// stage of PLAN reads it and the judge knows it (a word of a vessel that
// rides, of the barge a tug is moored to, or of the case), as a refusal
// states it: "The barge's yaw gyradius (page 3, item 3) is -0.01; it must be
// a number from 9 to 300 ft (...)."; none for a word the judge does not
// know or no stage reads. The vessels are placed as the run places them.
std::optional<std::string> judged_word_statement(const TPCM& t, const StepPlan& plan, const float* word);

// The first judged word of the case outside its range, as the line of the
// refusal; none when every judged word is within its range. The vessels are
// those that ride, as the run places them (the first block in the run's
// role), and the barge a tug is moored to.
std::optional<std::string> judged_word_outside_range(const TPCM& t, const StepPlan& plan);

// The first wave period in use outside its range, as the line of the
// refusal; none when every one is within it. Every stage reads the periods,
// and the editor's checks of their steps, which compare each step with the
// first, would take a period beyond the range for an uneven step elsewhere:
// the run judges them before those checks.
std::optional<std::string> wave_period_outside_range(const TPCM& t);

}  // namespace harlox
