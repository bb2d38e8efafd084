#include "util/roots.hpp"

#include <cmath>
#include <utility>

namespace harlox {

namespace {

// The one search behind the four names. The current abscissa and value are
// kept in locals: the caller's X may be a member of a shared record that the
// function itself (or an inner search) writes, and that must not steer the
// search. X and F are still written around every evaluation, and set to the
// result on every return.
template <class Fn>
void mueller_search(float& X, float& F, Fn FCT, const float& XLI, const float& XRI,
                    const float& EPSX, const float& EPSF, const int32_t& IEND, int32_t& IER) {
  float x = 0.0f;
  float f = 0.0f;
  auto eval = [&] {
    X = x;
    float arg = x;
    f = static_cast<float>(FCT(arg));
    F = f;
  };
  auto finish = [&] {
    X = x;
    F = f;
  };
  auto same_sign = [](float a, float b) { return std::signbit(a) == std::signbit(b); };

  IER = 0;
  float XL = XLI;
  float XR = XRI;

  x = XL;
  eval();
  if (f == 0.0f) return finish();
  float FL = f;
  x = XR;
  eval();
  if (f == 0.0f) return finish();
  float FR = f;
  if (same_sign(FL, FR)) {
    IER = 2;
    return finish();
  }

  int32_t I = 0;
  const float TOLF = EPSF;
  for (;;) {
    I = I + 1;
    bool mueller = false;
    bool converged = false;
    float TOL = 0.0f;
    for (int32_t K = 1; K <= IEND; ++K) {
      x = (XL + XR) * 0.5f;
      eval();
      if (f == 0.0f) return finish();
      if (!same_sign(f, FR)) {
        std::swap(XL, XR);
        std::swap(FL, FR);
      }
      TOL = f - FL;
      const float A = 2.0f * f * TOL;
      if (A < FR * (FR - FL) && I <= IEND) {
        mueller = true;
        break;
      }
      XR = x;
      FR = f;
      TOL = EPSX;
      if (std::fabs(XR) > 1.0f) TOL = TOL * std::fabs(XR);
      if (std::fabs(XR - XL) <= TOL && (TOLF <= 0.0f || std::fabs(FR - FL) <= TOLF)) {
        converged = true;
        break;
      }
    }

    if (!mueller) {
      if (!converged) IER = 1;
      // X and F take the bracket end of smaller absolute value, XR on a tie.
      x = XR;
      f = FR;
      if (std::fabs(FR) > std::fabs(FL)) {
        x = XL;
        f = FL;
      }
      return finish();
    }

    // Mueller step through (XL, FL), (x, f), (XR, FR); TOL is f - FL.
    const float A = FR - f;
    const float DX = (x - XL) * FL * (1.0f + f * (A - TOL) / (A * (FR - FL))) / TOL;
    const float XM = x;
    const float FM = f;
    x = XL - DX;
    eval();
    if (f == 0.0f) return finish();
    TOL = EPSX;
    if (std::fabs(x) > 1.0f) TOL = TOL * std::fabs(x);
    if (std::fabs(DX) <= TOL && (TOLF <= 0.0f || std::fabs(f) <= TOLF)) return finish();
    if (same_sign(f, FL)) {
      XL = x;
      FL = f;
      XR = XM;
      FR = FM;
    } else {
      XR = x;
      FR = f;
    }
  }
}

}  // namespace

void RTMI1(float& X, float& F, RealFunc FCT, const float& XLI, const float& XRI, const float& EPSX,
           const float& EPSF, const int32_t& IEND, int32_t& IER) {
  mueller_search(X, F, FCT, XLI, XRI, EPSX, EPSF, IEND, IER);
}

void RTMI1D(float& X, float& F, RealFuncD FCT, const float& XLI, const float& XRI, const float& EPSX,
            const float& EPSF, const int32_t& IEND, int32_t& IER) {
  mueller_search(X, F, FCT, XLI, XRI, EPSX, EPSF, IEND, IER);
}

void RTMI2(float& X, float& F, RealFunc FCT, const float& XLI, const float& XRI, const float& EPSX,
           const float& EPSF, const int32_t& IEND, int32_t& IER) {
  mueller_search(X, F, FCT, XLI, XRI, EPSX, EPSF, IEND, IER);
}

void RTMI2D(float& X, float& F, RealFuncD FCT, const float& XLI, const float& XRI, const float& EPSX,
            const float& EPSF, const int32_t& IEND, int32_t& IER) {
  mueller_search(X, F, FCT, XLI, XRI, EPSX, EPSF, IEND, IER);
}

void BRACKT(const float* W, const float& WP, int32_t& IER, int32_t& MIN, const int32_t& NLOWER,
            const int32_t& NUPPER) {
  // W[i - 1] is W(I).
  float WMAX = W[NUPPER - 1];
  float WMIN = WMAX;
  int32_t IMAX = NUPPER;
  int32_t IMIN = NUPPER;
  for (int32_t I = NLOWER; I <= NUPPER - 1; ++I) {
    const float wi = W[I - 1];
    const float wn = W[I];
    if (wi < WMIN) {
      WMIN = wi;
      IMIN = I;
    } else if (wi > WMAX) {
      WMAX = wi;
      IMAX = I;
    }
    if ((wi <= WP && WP < wn) || (wi >= WP && WP > wn)) {
      IER = 0;
      MIN = I;
      return;
    }
  }
  if (WP > WMAX) {
    IER = 2;
  } else if (WP < WMIN) {
    IER = 1;
  } else {
    IER = 0;
    if (WP == WMIN) {
      MIN = IMIN;
    } else if (WP == WMAX) {
      MIN = IMAX;
    }
  }
}

}  // namespace harlox
