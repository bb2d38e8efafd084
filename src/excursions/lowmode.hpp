// The normal-mode block of the low-frequency report for one planar mode:
// period, damping by source, net damping, wind and current speed spectral
// densities at the mode, and the mode's contributions to the RMS motion of
// the mooring centroid (radial, perpendicular, yaw).
//
// Prints only; nothing is stored. The mode-shape matrix is read as it stands:
// no stage fills it, so the contributions print zero until one does.
#pragma once

#include <complex>
#include <cstdint>

#include "records/equilb.hpp"

namespace harlox {

// Writes the block of mode IMOTN (1-3) on the report unit. STUFF is that
// mode's record, STUFF1..STUFF3 the records of modes 1, 2 and 3 (their total
// deviation slots holding standard deviations); LDAMP non-zero: user-given
// damping, no breakdown. COMPs_VEC(k, m) is component k (1 radial,
// 2 perpendicular, 3 yaw) of mode m.
void LOWMODE(const FArray<float, kModeSlots>& STUFF, const FArray<float, kModeSlots>& STUFF1,
             const FArray<float, kModeSlots>& STUFF2, const FArray<float, kModeSlots>& STUFF3,
             const std::int32_t& LDAMP, const std::int32_t& IMOTN,
             const FArray<std::complex<float>, 3, 3>& COMPs_VEC);

}  // namespace harlox
