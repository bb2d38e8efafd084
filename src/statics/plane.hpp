// Pull-down and plane-rotation helpers of the equilibrium solvers.
//
// ZPULLDOWN and ANGLEPULL evaluate, at a horizontal offset of the vessel, the
// heave and rotation laws whose coefficients the six-degree-of-freedom spring
// pass measures (EQUILB DZDRPUL2/DZDRPUL4 and the DXnDxPUL pairs), so that
// later stages need not solve the equilibrium again; ROT2D turns a plane pair
// between global and vessel axes.
#pragma once

namespace harlox {

// Heave offset A R2 + B R2^2 with R2 = x^2 + y^2 at the horizontal position
// RVEC = (x, y) (a pointer to two floats), length.
float ZPULLDOWN(const float* RVEC, const float& A, const float& B);

// Linear rotation law (x - x0) AX + (y - y0) AY at RVEC = (x, y) against the
// reference position RVEC0 = (x0, y0) (pointers to two floats each).
float ANGLEPULL(const float* RVEC, const float* RVEC0, const float& AX, const float& AY);

// Turns the pair (FX, FY) in place counter-clockwise through ANGLE (radians).
void ROT2D(float& FX, float& FY, const float& ANGLE);

}  // namespace harlox
