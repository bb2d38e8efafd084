// Integration of smooth functions of one variable.
#pragma once

#include <cstdint>

#include "util/func_ref.hpp"

namespace harlox {

// Integral of FCT from XL to XU by the trapezoidal rule with successive
// halving of the step and Romberg extrapolation. EPS is an absolute tolerance
// on the integral; NDIM the largest number of trapezoid levels and the length
// of the work array AUX (level I uses 2**(I-1) subintervals; convergence is
// tested from level 5 on). FCT is evaluated at XL, at XU, then at the
// midpoints of each level from XL towards XU.
// IER: 0 converged (or XL = XU); 1 the change of the estimate stopped
// shrinking before reaching the tolerance, or is no number, Y is the previous
// level's estimate; 2 NDIM levels were not enough (or NDIM <= 1), Y is the last
// estimate. On return AUX(1..) holds the Romberg tableau of the last level.
void QATR(const float& XL, const float& XU, const float& EPS, const int32_t& NDIM, RealFunc FCT,
          float& Y, int32_t& IER, float* AUX);

// Simpson weight (1, 4 or 2) of point IANG in a sum over IMIN..IMAX; the two
// end points weigh 1, the others 4 or 2 by their distance from IMIN.
void SEIVE(const int32_t& IANG, const int32_t& IMIN, const int32_t& IMAX, float& FAC);

// Simpson weight of point IVAR of NQP points numbered from 1: even points 4,
// the first and last odd points 1, other odd points 2.
void SMPFAC(const int32_t& IVAR, const int32_t& NQP, float& FAC);

}  // namespace harlox
