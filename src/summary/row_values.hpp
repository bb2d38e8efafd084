// Small pieces of arithmetic that several row groups of the summary share.
#pragma once

#include <cmath>

#include "summary/xcl_work.hpp"

namespace harlox {

// Mean zero up-crossing period 2 pi sigma / sigma of the rate; a response
// without a rate (no wave-frequency motion at the point) has none: 0.
inline float zero_up_period(float sigma, float rate_sigma) {
  return rate_sigma == 0.0f ? 0.0f : kXclTwoPi * sigma / rate_sigma;
}

// The combined deviation of two independent parts.
inline float root_sum_square(float a, float b) { return std::sqrt(a * a + b * b); }

// A ratio whose zero divisor gives 0 (a statistic of nothing).
inline float ratio_or_none(float numerator, float divisor) { return divisor == 0.0f ? 0.0f : numerator / divisor; }

}  // namespace harlox
