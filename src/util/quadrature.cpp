#include "util/quadrature.hpp"

#include <cmath>

namespace harlox {

void QATR(const float& XL, const float& XU, const float& EPS, const int32_t& NDIM, RealFunc FCT,
          float& Y, int32_t& IER, float* AUX) {
  // The integrand gets copies: it must not change its argument, and a copy
  // keeps the limits intact if it does.
  float arg = XL;
  const float fl = FCT(arg);
  arg = XU;
  const float fu = FCT(arg);
  const float mean = 0.5f * (fl + fu);
  const float H = XU - XL;
  if (NDIM <= 1) {
    // A work array of no elements is not written.
    if (NDIM == 1) AUX[0] = mean;
    IER = 2;
    Y = H * mean;
    return;
  }
  AUX[0] = mean;
  if (H == 0.0f) {
    IER = 0;
    Y = H * AUX[0];
    return;
  }

  // AUX[i - 1] is AUX(I).
  float HH = H;
  const float E = EPS / std::fabs(H);
  float DELT2 = 0.0f;
  float P = 1.0f;
  int64_t JJ = 1;  // wide: 80 levels are allowed
  for (int32_t I = 2; I <= NDIM; ++I) {
    Y = AUX[0];
    const float DELT1 = DELT2;
    const float HD = HH;
    HH = 0.5f * HH;
    P = 0.5f * P;
    float X = XL + HH;
    float SM = 0.0f;
    for (int64_t J = 1; J <= JJ; ++J) {
      arg = X;
      SM = SM + FCT(arg);
      X = X + HD;
    }
    AUX[I - 1] = 0.5f * AUX[I - 2] + P * SM;

    // Romberg extrapolation down to AUX(1).
    float Q = 1.0f;
    for (int32_t J = 1; J <= I - 1; ++J) {
      const int32_t II = I - J;
      Q = 4.0f * Q;
      AUX[II - 1] = AUX[II] + (AUX[II] - AUX[II - 1]) / (Q - 1.0f);
    }
    DELT2 = std::fabs(Y - AUX[0]);
    if (I >= 5) {
      if (DELT2 <= E) {
        IER = 0;
        Y = H * AUX[0];
        return;
      }
      // A change that is no number (an integrand of no number or infinite)
      // can neither reach the tolerance nor shrink: without this the levels
      // would double on to NDIM, which is more evaluations than can end.
      if (DELT2 >= DELT1 || std::isnan(DELT2)) {
        IER = 1;
        Y = H * Y;
        return;
      }
    }
    JJ = 2 * JJ;
  }
  IER = 2;
  Y = H * AUX[0];
}

void SEIVE(const int32_t& IANG, const int32_t& IMIN, const int32_t& IMAX, float& FAC) {
  if (IANG == IMIN || IANG == IMAX) {
    FAC = 1.0f;
  } else if ((static_cast<int64_t>(IANG) - IMIN) % 2 != 0) {
    FAC = 4.0f;
  } else {
    FAC = 2.0f;
  }
}

void SMPFAC(const int32_t& IVAR, const int32_t& NQP, float& FAC) {
  if (IVAR % 2 == 0) {
    FAC = 4.0f;
  } else if (IVAR == 1 || IVAR == NQP) {
    FAC = 1.0f;
  } else {
    FAC = 2.0f;
  }
}

}  // namespace harlox
