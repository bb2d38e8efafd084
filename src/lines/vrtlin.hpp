// The line at zero horizontal load: it hangs straight down from the fairlead,
// and whatever does not hang lies slack on the seabed toward the anchor; a
// buoyant element on the seabed stands up in a loop of no horizontal extent;
// a line too short to reach the seabed slack hangs taut to an anchor below.
#pragma once

#include <cstdint>

#include "records/lincom.hpp"
#include "util/farray.hpp"

namespace harlox {

// The context of one zero-load solution, shared with its residual (the root
// finder hands the residual only the unknown).
struct DUMMY1 {
  std::int32_t LSTFRE;                         // last element hanging wholly; the touchdown element is LSTFRE+1; NELEM when all hang
  std::int32_t ITYPP;                          // line type
  double DELZP;                                // hanging height, |DELTAZ|
  double NULBOT;                               // weightless touchdown element: its length lying on the seabed
  FArray<double, 3, kMaxElements> ALPHDP;      // the type's compliance coefficients in double
  FArray<double, kMaxElements> SLENDP;         // the type's element lengths in double
  FArray<double, kMaxElements> WETWDP;         // the type's wet weights per length in double
};
extern DUMMY1 dummy1;
void reset_dummy1();

// The zero-load state of line type ITYP for the height DELTAZ of the fairlead
// above the anchor end (its sign the direction of the line) and the type's
// total wet weight TOTWT: end distance (equal to the grounded length),
// fairlead angle (+-pi/2), fairlead tension, grounded length and lower-end
// angle. VRTFLG becomes +-1 (the sign of DELTAZ) when the whole line hangs,
// 0 after a buoyant-loop failure, and keeps the caller's value otherwise.
void VRTLIN(const float& DELTAZ, const std::int32_t& ITYP, std::int32_t& VRTFLG, const float& TOTWT,
            float& ANCDST, float& TOPANG, float& TOPTEN, float& BOTLEN, float& BOTANG);

// Residual of the search over TN, the tension at the lower end of element
// LSTFRE: the hanging height less the stretched hanging length.
double DPDSTER(double& TN);

}  // namespace harlox
