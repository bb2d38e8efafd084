// The 64-bit root finder of the line computations: bisection with inverse
// quadratic (Mueller) steps on a bracket, one tolerance for the abscissa
// (the function tolerance is 100 times it), and the count of outer steps.
#pragma once

#include <cstdint>

#include "util/func_ref.hpp"

namespace harlox {

// The search function: one 64-bit real by reference (a private copy of the
// trial value), a 64-bit real back.
using RealFuncDP = FuncRef<double(double&)>;

// Root of FCT between XLI and XRI (either order).
//   X, F   out: the root and FCT there. On every return they hold the better
//          end of the bracket (the smaller |F|), or the evaluated point whose
//          value is exactly 0.
//   EPS    abscissa tolerance, relative when the abscissa exceeds 1 in size;
//          the function tolerance is 100 * EPS.
//   IEND   largest number of bisection steps between two Mueller steps, and
//          of Mueller steps.
//   IER    0 success, 1 no convergence within IEND, 2 no sign change between
//          the ends (X, F are then the second end XRI and its value).
//   I      number of outer steps taken (0 when an end is already the root or
//          the bracket holds no sign change).
// Nothing is kept between calls and nothing is allocated.
void RTMIDP(double& X, double& F, RealFuncDP FCT, const double& XLI, const double& XRI, const double& EPS,
            const std::int32_t& IEND, std::int32_t& IER, std::int32_t& I);

}  // namespace harlox
