// What the hull models share: the constants their operations name, the guard
// of a zero denominator, and the end of the run an abort answer asks for.
#pragma once

#include <complex>
#include <cstdint>

#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/codes.hpp"
#include "records/tpcm.hpp"

namespace harlox {

using cfloat = std::complex<float>;

inline constexpr float kHullTwoPi = 6.2831855f;            // 2 pi in single precision
inline constexpr float kHalfPi = 1.5707964f;               // pi/2 in single precision
inline constexpr float kZeroGuard = 1e-10f;                // stands for a heading, cosine, denominator or encounter frequency of 0

// A value of exactly 0 that is about to divide (or be a heading) becomes 1e-10.
inline float nonzero(float x) { return x == 0.0f ? kZeroGuard : x; }

// After a prompt: an abort answer (LBACK negative) ends the run as the user chose.
inline void stop_if_aborted() {
  if (tpcm.LBACK < 0) platform::stop_program(platform::kExitOk);
}

// The period 2 pi/omega of a report line; a mode without a positive
// frequency gets a value no field holds, so it prints as asterisks.
inline float report_period(float omega) { return omega > 0.0f ? kHullTwoPi / omega : 3.0e38f; }

}  // namespace harlox
