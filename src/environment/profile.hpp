// The current profile of the run.
#pragma once

#include <cstdint>

namespace harlox {

// 1 until the profile of the run has been built.
struct ProfileState {
  std::int32_t FIRST = 1;  // 1 until CURPROF_INIT has built CURPROF
};
extern ProfileState profile_state;
void reset_profile_state();

// Builds CURPROF once per run from the case (still water, the 1/7 law, a
// uniform current, the editor's table or "CRNTPROF.txt") and gives the
// smallest depth step of the profile (the first point's step is its depth;
// 1.0e20 without points). A later call leaves the record as it is and gives
// the step of the stored profile.
void CURPROF_INIT(float DRFT_MAX, float& DZMIN, std::int32_t IOOUT, std::int32_t IOIN);

// Speed (knots) and heading (degrees) of the current at depth Z below still
// water, from the surface values CURSPD, CURHDG and the profile points
// (DPTHIPF rising, NCURNTPF of them): linear from the surface to the first
// point (the surface values when that point lies at depth 0), linear between
// points and extrapolated from the last interval below the deepest one, where
// a negative speed becomes 0. Headings follow the shorter arc (350 to 10
// degrees passes 0) and are not reduced. Below a single point, that point's
// values; without points, the surface values.
void profile_current(const float& Z, const float& CURSPD, const float& CURHDG, const float* DPTHIPF,
                     const float* VELIPF, const float* CURHDGPF, const std::int32_t& NCURNTPF, float& SPEED,
                     float& HEADING);

// (1 - ZTOSURF/WDEPTH)^(1/7), 0 at and below the sea bed.
float VONE7TH(float WDEPTH, float ZTOSURF);

}  // namespace harlox
