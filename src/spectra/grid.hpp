// Constants and counts every routine on the wave-frequency grid shares.
#pragma once

#include <algorithm>
#include <cstdint>

#include "records/himem.hpp"
#include "records/tpcm.hpp"

namespace harlox {

inline constexpr float kTwoPi = 6.2831855f;       // 2 pi in single precision

// Points of the wave grid in use: the case's period count within the room of
// the frequency arrays.
inline std::int32_t grid_points() { return std::clamp(tpcm.NWP, 0, kNarray); }

}  // namespace harlox
