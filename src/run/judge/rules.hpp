// The ends the rules of the case set on a word: the hull's and its points'
// reach (run/judge/hull.hpp), the sea's (run/judge/sea.hpp) and the lines'
// and tables' (run/judge/lines.hpp), each found where the words that set it
// are judged; and the search of the ends of the rules judged on the case as
// a whole, from the words they take.
#pragma once

#include <vector>

#include "records/tpcm.hpp"
#include "run/judge/types.hpp"

namespace harlox {

// The ends the rules of case T set on the word at WORD (an element of T's
// record: a vessel's particular or point, the regular wave's slope), each
// where the words that set it are judged within their ranges: none for a
// word no rule bounds. A value of the word is run only within them; its
// refusal states the values they leave of its range; WHICH: all of them,
// or only those the word is judged by.
std::vector<RuleEnd> word_rules(const TPCM& t, const float* word, RuleEnds which = RuleEnds::Stated);

}  // namespace harlox
