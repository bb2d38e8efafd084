// Test helper of the wave-frequency line stage: the case's wave grid of
// evenly spaced periods with its frequencies.
#pragma once

#include <cstdint>

#include "records/tpcm.hpp"
#include "records/wavcom.hpp"

namespace harlox::testing {

inline constexpr double kTwoPi = 6.283185307179586;

// The wave grid: n periods t0, t0 + dt, ... and their frequencies.
inline void set_grid(float t0, float dt, std::int32_t n) {
  tpcm.NWP = n;
  wavcom.DT = dt;
  for (std::int32_t i = 1; i <= n; ++i) {
    tpcm.T(i) = t0 + dt * static_cast<float>(i - 1);
    const float w = 6.2831855f / tpcm.T(i);
    wavcom.W(i) = w;
    wavcom.W2(i) = w * w;
  }
}

}  // namespace harlox::testing
