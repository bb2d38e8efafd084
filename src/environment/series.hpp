// Harmonics of the attack angle and the Fourier series of the built-in wind
// and current coefficient models.
//
// A coefficient table holds, per component (1 Cx, 2 Cy, 3 Cmz), eleven terms:
// a0, a1..a10 of a cosine series for Cx, b1..b10 of a sine series for Cy and
// Cmz (their eleventh term unused). The series read the harmonics that the last
// TRIGLD call left in SINES, so a caller fills them for its own angle first.
#pragma once

#include "util/farray.hpp"

namespace harlox {

// One model's coefficient table: (term 1..11, component 1..3).
using CoefTable = FArray<float, 11, 3>;

// Fills S1..S10, C1..C10 of SINES for the attack angle THETA (rad).
void TRIGLD(float THETA);

// a(1) + a(2) C1 + ... + a(11) C10, from the eleven terms at A.
float CCOF(const float* A);

// a(1) S1 + ... + a(10) S10, from the terms at A.
float SCOF(const float* A);

// The series of component IXYZ of a table: cosine for 1, sine otherwise.
float table_series(const CoefTable& t, int IXYZ);

// Component IXYZ of table LOARR, blended linearly toward HIARR as MIDVAL goes
// from LOSIDE to HISIDE (extrapolated outside; the low table when the sides
// are equal).
float INTRPA(float MIDVAL, float LOSIDE, float HISIDE, const CoefTable& LOARR, const CoefTable& HIARR,
             int IXYZ);

// LOARR blended linearly toward HIARR in the same way.
float INTRPB(float MIDVAL, float LOSIDE, float HISIDE, float LOARR, float HIARR);

}  // namespace harlox
