// The composite Simpson weights over n points (n odd): 1, 4, 2, 4, ..., 4, 1.
#pragma once

#include <cstdint>

namespace harlox {

// Weight of point i (1-based) of n.
inline float simpson_weight(std::int32_t i, std::int32_t n) {
  if (i % 2 == 0) return 4.0f;
  return (i == 1 || i == n) ? 1.0f : 2.0f;
}

}  // namespace harlox
