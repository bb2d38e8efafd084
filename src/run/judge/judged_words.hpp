// The judged words' refusals: the first word a planned stage reads outside
// its range, or breaking a rule of the case, as the refusal states it, with
// the values its range and every rule on it leave and each word a broken
// rule ties to it; the particulars the hull models divide by, the points of
// a vessel and the sublines' values, judged the same way before the other
// words.
#pragma once

#include <optional>
#include <string>

#include "records/tpcm.hpp"
#include "run/judge/types.hpp"
#include "run/plan.hpp"

namespace harlox {

// The first value of riding vessel V that no stage can run, as the line of
// the refusal: its hull type, the particulars the hull models divide by,
// its waterline's proportions and its points.
Finding vessel_value(const RidingVessel& v);

// The barge a tug is moored to is the towline's anchor point, within the
// reach of its waterline length, judged first.
Finding anchor_point(const TPCM& t);

// The subline values of the line types in use.
Finding subline_values(const TPCM& t);

// The value at WORD of case T, a value of a subline of a line type in use,
// as a refusal states it: "The length of subline 1 of line type 1 (page 20,
// item 4) is -1; it must be a number from 12 to 99,999.9 ft (...)."; none
// for any other word.
std::optional<std::string> subline_word_statement(const TPCM& t, const float* word);

// The first judged word of the case outside its range or breaking a rule of
// the case (run/judge/rules.hpp, word_rules), as the line of the refusal: the
// values stated are those the rules leave of the range. A rule that ties
// words (a VKG below the KMT, a KMT within what the displacement, length,
// beam and draft give its water plane, the line tables' smallest load below
// a fifth of their largest) names them all and what each must be, each
// reason stated once; of a vessel's words the refusal opens on the one that
// breaks the most rules, every rule it breaks counted, of those some value
// mends the first on the pages.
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
