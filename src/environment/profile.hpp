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

// (1 - ZTOSURF/WDEPTH)^(1/7), 0 at and below the sea bed.
float VONE7TH(float WDEPTH, float ZTOSURF);

}  // namespace harlox
