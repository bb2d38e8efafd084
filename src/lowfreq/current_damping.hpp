// The second step of the slow-drift damping and excitation of one pass: the
// current damping of every mode (relative-velocity damping of the hull
// current force, the damping of the current drag on the lines, and for a
// spar the damping of the current profile over the draft in roll and
// pitch), the current excitation of each mode's variance, and the totals of
// still water, wind and current.
#pragma once

#include "lowfreq/qdynam_work.hpp"

namespace harlox {

// Runs after wind_damping_stage in the same pass: writes the current ratios
// and variance terms of the modes of the pass, CURDEN (the density at the
// surge frequency), CURDNY, CURDNZ, and adds the wind and current ratios to
// GAMTOT (and, when DOANGL, to GMTOT2 to GMTOT5).
void current_damping_stage(QdynamWork& w);

// The dimensionless profile integral of roll or pitch about the rotation
// centre at height VRTCTR: the integral over z from 0 to 1 of
// (VRTCTR / TDRAFT - z)^2 x V(z x TDRAFT) / CURSPD, z the depth as a
// fraction of the draft. Stops the run when the quadrature table cannot
// reach its bound; asks abort-or-continue on unfixable round-off.
float GAMROT(const float& VRTCTR);

// The integrand of GAMROT at the fraction Z, from the parameters that GAMROT
// leaves in LOCALC (ZORIGN, DSCALE, VZED).
float GINTEG(float Z);

// Current speed (knots) at the depth Z below the surface: from the surface
// speed CURSPD down to the first profile point, then linear in depth on the
// profile, the last segment extended below it and never negative. A profile
// of one point has its speed at and below its depth.
float VCRNT(const float& Z);

}  // namespace harlox
