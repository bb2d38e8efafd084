// Row 1 of a line table, the line at zero horizontal load. Like every other
// row it holds each end's tension as a magnitude and the end's direction in
// its angle: where the part of a free-hanging line next to an end is
// buoyant, the line pulls that end up, and the end's angle, not the sign of
// its tension, says so.
#pragma once

#include <cstdint>

#include "records/lincom.hpp"
#include "records/tpcm.hpp"

namespace harlox {

// The vertical pull of a line of table t on its upper end at zero horizontal
// load, layer k, positive downward (force). For a free-hanging line (no
// solid seabed) the row-1 tension signed by the row-1 upper-end angle: the
// weight of the part above the lowest point, negative where it is buoyant.
// A line on a solid seabed keeps the vertical-line solution's tension as it
// stands in the row.
inline float zero_load_top_pull(const LineTable& TOPTEN, const LineTable& TOPANG, std::int32_t k, std::int32_t t) {
  const float T = TOPTEN(1, k, t);
  if (tpcm.ANCTYP(t) == 1) return T;
  return TOPANG(1, k, t) < 0.0f ? -T : T;
}

}  // namespace harlox
