// The record TEMPCM: the hull member whose free-surface correction of the
// added mass is in work, handed from the coefficient computation to the
// correction SRFCOR and, through it, to the root function BAFUN, whose
// signature takes only the conformal map's parameter.
#pragma once

#include <cstddef>
#include <type_traits>

namespace harlox {

struct TEMPCM {
  float DCNTR;  // depth of the member's centre below the waterline, times 4, over its Mx section dimension (-)
  float BOVRA;  // the member's section dimension along Mx over the one along My (-)
};
static_assert(std::is_standard_layout_v<TEMPCM> && sizeof(TEMPCM) == 8);
static_assert(offsetof(TEMPCM, DCNTR) == 0 && offsetof(TEMPCM, BOVRA) == 4);

extern TEMPCM tempcm;

// Both members back to 0.
void reset_tempcm();

}  // namespace harlox
