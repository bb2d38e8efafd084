// Root finders on a bracket, and the search for the table interval that
// brackets a value.
#pragma once

#include <cstdint>

#include "util/func_ref.hpp"

namespace harlox {

// Mueller's iteration (inverse parabolic interpolation) safeguarded by
// bisection, on the bracket XLI..XRI (either order).
//   X      out: the root; also written before every evaluation of FCT, so it
//               holds the abscissa being evaluated during the search.
//   F      out: the function value at X; written after every evaluation.
//   EPSX   abscissa tolerance, relative when the abscissa exceeds 1 in size.
//   EPSF   tolerance on the function value; <= 0 switches that test off.
//   IEND   largest number of Mueller steps, and of bisection steps between two.
//   IER    0 success, 1 no convergence within the limits, 2 no sign change.
// FCT is called with a private copy of the abscissa. The search runs in
// 32-bit reals; the D forms take a function with a 64-bit result, rounded at
// once. Nothing is kept between calls, so a search may run inside the
// function of another: by convention the outer search of a nested pair is
// RTMI2/RTMI2D and the inner one RTMI1/RTMI1D.
void RTMI1(float& X, float& F, RealFunc FCT, const float& XLI, const float& XRI, const float& EPSX,
           const float& EPSF, const int32_t& IEND, int32_t& IER);
void RTMI1D(float& X, float& F, RealFuncD FCT, const float& XLI, const float& XRI, const float& EPSX,
            const float& EPSF, const int32_t& IEND, int32_t& IER);
void RTMI2(float& X, float& F, RealFunc FCT, const float& XLI, const float& XRI, const float& EPSX,
           const float& EPSF, const int32_t& IEND, int32_t& IER);
void RTMI2D(float& X, float& F, RealFuncD FCT, const float& XLI, const float& XRI, const float& EPSX,
            const float& EPSF, const int32_t& IEND, int32_t& IER);

// Finds the first pair W(I), W(I+1), I from NLOWER up, that brackets WP
// (rising: W(I) <= WP < W(I+1); falling: W(I) >= WP > W(I+1)) and sets
// MIN = I. W is indexed from 1. When no pair brackets WP: IER 2 if WP is above
// every entry of NLOWER..NUPPER, IER 1 if below every entry (MIN unchanged in
// both), else the range ends in entries equal to WP and MIN = NUPPER.
void BRACKT(const float* W, const float& WP, int32_t& IER, int32_t& MIN, const int32_t& NLOWER,
            const int32_t& NUPPER);

}  // namespace harlox
