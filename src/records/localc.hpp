// The three-word record through which a routine hands the parameters of the
// integrand it gives the quadrature QATR, which passes only the abscissa.
//
// Each user names the words after its own purpose:
//   word 1: ZORIGN (current-profile integral)  RNOVR2 (drag-linearisation integral: the exponent)
//   word 2: DSCALE (current-profile integral)  DELTA  (drag-linearisation integral: the abscissa scale)
//   word 3: VZED   (current-profile integral)  not used by the drag-linearisation integral
// A user sets the words immediately before its quadrature; nothing carries
// over from one use to the next, so one instance serves both.
#pragma once

#include <cstddef>
#include <type_traits>

namespace harlox {

struct LOCALC {
  float ZORIGN;  // word 1
  float DSCALE;  // word 2
  float VZED;    // word 3

  float& RNOVR2() { return ZORIGN; }
  const float& RNOVR2() const { return ZORIGN; }
  float& DELTA() { return DSCALE; }
  const float& DELTA() const { return DSCALE; }
};
static_assert(std::is_standard_layout_v<LOCALC>);
static_assert(sizeof(LOCALC) == 12);
static_assert(offsetof(LOCALC, DSCALE) == 4 && offsetof(LOCALC, VZED) == 8);

// The one instance of the run.
extern LOCALC localc;

// All three words to 0.
void reset_localc();

}  // namespace harlox
