// The search of a rule's end: the edge of the values a rule takes, found a
// 32-bit step at a time or by halving the bits, and the leeway a rule
// between words keeps.
#pragma once

#include <limits>

#include "util/func_ref.hpp"

namespace harlox {

// Two 32-bit steps, relative: the leeway of a rule between words, so that a
// value typed at the figure a refusal states is taken however the words
// round (in the conversion between unit systems too).
inline constexpr double kTwoSteps = 0x1p-22;

// A rule's figure where a word it takes is not judged within its range:
// the rule then bounds nothing, and that word's own refusal comes first.
inline constexpr float kNoFigure = std::numeric_limits<float>::quiet_NaN();

// The first value from X, a 32-bit step at a time, where TAKES turns:
// TAKES refuses every value below its edge and takes every value from it
// (or, where BELOW, the other way round), and X lies near that edge. The
// edge is the least value taken (below: the least refused), so that a rule
// end at it holds exactly where TAKES does.
float edge_from(float x, bool below, FuncRef<bool(float)> takes);

// The last of the positive 32-bit values from LOW to HIGH that TAKES takes,
// where it takes every value up to an edge and none beyond (where UPWARD is
// false: the first taken, where it takes every value from an edge on); NaN
// where it takes every value, so that the rule bounds nothing in the range.
// Positive reals order as their bits do, so that halving the bits finds
// the edge to the last 32-bit step.
float positive_edge(float low, float high, bool upward, FuncRef<bool(float)> takes);

}  // namespace harlox
