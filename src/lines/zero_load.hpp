// Row 1 of a line table, the line at zero horizontal load. Like every other
// row it holds each end's tension as a magnitude and the end's direction in
// its angle: where the part of a line next to an end is buoyant, the line
// pulls that end up, and the end's angle, not the sign of its tension, says
// so.
#pragma once

#include <cstdint>

#include "records/lincom.hpp"

namespace harlox {

// The vertical pull of a line of table t on its upper end at zero horizontal
// load, layer k, positive downward (force): the row-1 tension, signed by the
// row-1 upper-end angle.
inline float zero_load_top_pull(const LineTable& TOPTEN, const LineTable& TOPANG, std::int32_t k, std::int32_t t) {
  const float T = TOPTEN(1, k, t);
  return TOPANG(1, k, t) < 0.0f ? -T : T;
}

}  // namespace harlox
