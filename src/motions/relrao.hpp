// Wave-frequency point statistics handed to the analysis stages: for one wave
// system, the per-frequency drag and drift transfer quantities of PASCOM from
// the responses in the store, and on request the motion statistics at the
// reference point, the bow, the moonpool and the two acceleration points.
#pragma once

#include <cstdint>

#include "util/logical.hpp"

namespace harlox {

// VESANG: vessel heading, radians; DOSPEC: the statistics are wanted as well
// (they combine with what PASCOM holds as root-sum-squares and sums);
// IWAVID: 1 sea, 2 swell, 3 second swell. Any other IWAVID reports, pauses
// and stops the run (status 1) before anything is stored.
void RELRAO(const float& VESANG, const logical& DOSPEC, const std::int32_t& IWAVID);

// The statistics members RELRAO accumulates, back to 0.
void clear_relrao_statistics();

}  // namespace harlox
