// The two-word record through which a caller hands a parameter to the
// one-argument function it gives a root finder or the integrator.
//
// Each user names the words after its own purpose:
//   word 1: OMEGA2   (wave number search: the square of the non-dimensional
//                     frequency, read by DISPRS)
//           OMEGATMP (wave-current dispersion search: the frequency)
//           EXPTMP, also called COSEXP (cos-power spreading integral: the
//                     spreading exponent)
//   word 2: DUMMY    (unused by the wave number search)
//           CURTMP   (wave-current dispersion search: the current term)
// A writer stores the words immediately before it starts its search or
// integration; only the function it passes reads them, and only during that
// call. No such function starts another search that would write the record,
// so one instance serves everybody.
#pragma once

#include <cstddef>
#include <type_traits>

namespace harlox {

struct LOCALCS {
  float OMEGA2;  // word 1
  float DUMMY;   // word 2

  float& OMEGATMP() { return OMEGA2; }
  const float& OMEGATMP() const { return OMEGA2; }
  float& EXPTMP() { return OMEGA2; }
  const float& EXPTMP() const { return OMEGA2; }
  float& COSEXP() { return OMEGA2; }
  const float& COSEXP() const { return OMEGA2; }
  float& CURTMP() { return DUMMY; }
  const float& CURTMP() const { return DUMMY; }
};

static_assert(std::is_standard_layout_v<LOCALCS>);
static_assert(sizeof(LOCALCS) == 8);
static_assert(offsetof(LOCALCS, OMEGA2) == 0 && offsetof(LOCALCS, DUMMY) == 4);

// The one instance of the run.
extern LOCALCS localcs;

// Both words to 0.
void reset_localcs();

}  // namespace harlox
