#include "util/rootdp.hpp"

#include <cmath>
#include <utility>

namespace harlox {

namespace {

// +1 for v >= 0 (negative zero included), -1 below.
bool same_sign(double a, double b) { return (a >= 0.0) == (b >= 0.0); }

// The abscissa tolerance at x: EPS, relative beyond 1 in size.
double abscissa_tolerance(double EPS, double x) { return std::fabs(x) > 1.0 ? EPS * std::fabs(x) : EPS; }

}  // namespace

void RTMIDP(double& X, double& F, RealFuncDP FCT, const double& XLI, const double& XRI, const double& EPS,
            const std::int32_t& IEND, std::int32_t& IER, std::int32_t& I) {
  // The search runs on locals: the caller's X or bracket may live in a record
  // that FCT itself writes.
  const double eps = EPS;
  const std::int32_t iend = IEND;
  double x = 0.0;
  double f = 0.0;
  auto eval = [&] {
    double arg = x;
    f = FCT(arg);
  };
  auto finish = [&] {
    X = x;
    F = f;
  };

  IER = 0;
  I = 0;
  double XL = XLI;
  double XR = XRI;
  x = XL;
  eval();
  if (f == 0.0) return finish();
  double FL = f;
  x = XR;
  eval();
  if (f == 0.0) return finish();
  double FR = f;
  if (same_sign(FL, FR)) {
    IER = 2;
    return finish();
  }

  const double TOLF = 100.0 * eps;
  for (;;) {
    I = I + 1;
    bool interpolate = false;
    bool converged = false;
    double TOL = 0.0;
    for (std::int32_t k = 1; k <= iend; ++k) {
      x = (XL + XR) / 2.0;
      eval();
      if (f == 0.0) return finish();
      if (!same_sign(f, FR)) {
        std::swap(XL, XR);
        std::swap(FL, FR);
      }
      TOL = f - FL;
      const double A = 2.0 * f * TOL;
      if (A < FR * (FR - FL) && I <= iend) {
        interpolate = true;
        break;
      }
      XR = x;
      FR = f;
      TOL = abscissa_tolerance(eps, XR);
      if (std::fabs(XR - XL) <= TOL && std::fabs(FR - FL) <= TOLF) {
        converged = true;
        break;
      }
    }

    if (!interpolate) {
      if (!converged) IER = 1;
      // The better end of the bracket: XL when its value is smaller in size,
      // else the last point evaluated, which is XR.
      if (std::fabs(FR) > std::fabs(FL)) {
        x = XL;
        f = FL;
      }
      return finish();
    }

    // Inverse quadratic step through (XL, FL), (x, f), (XR, FR); TOL is f - FL.
    const double A = FR - f;
    const double DX = (x - XL) * FL * (1.0 + f * (A - TOL) / (A * (FR - FL))) / TOL;
    const double XM = x;
    const double FM = f;
    x = XL - DX;
    eval();
    if (f == 0.0) return finish();
    TOL = abscissa_tolerance(eps, x);
    if (std::fabs(DX) <= TOL && std::fabs(f) <= TOLF) return finish();
    if (!same_sign(f, FL)) {
      XR = x;
      FR = f;
    } else {
      XL = x;
      XR = XM;
      FL = f;
      FR = FM;
    }
  }
}

}  // namespace harlox
