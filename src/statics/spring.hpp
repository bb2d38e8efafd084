// Mooring spring constants by finite differences: the planar mooring load at
// the current pose (EQUILB XCGVAR, YCGVAR, VESANG) and at a trial pose moved
// by a small offset; the caller divides the decreases by the offset.
#pragma once

#include <cstdint>

#include "util/logical.hpp"

namespace harlox {

// DELX, DELY: trial offset in vessel axes (length); DELANG: trial yaw step
// (radians); MINLN..MAXLN: line range; ENVRON: add the environmental yaw
// moment (TORQUE); SPMFLG: single-point mooring, the fairleads turn with the
// turret angle (handed to FMOOR as LSPM).
// Out: DFXTMP, DFYTMP decrease of the mooring force (base minus trial) in
// vessel axes at the base heading; DTZTMP decrease of the yaw moment.
// The pose in EQUILB is the same on return as on entry.
void SPRING(const float& DELX, const float& DELY, const float& DELANG, float& DFXTMP, float& DFYTMP,
            float& DTZTMP, const std::int32_t& MINLN, const std::int32_t& MAXLN, const logical& ENVRON,
            const logical& SPMFLG);

}  // namespace harlox
