#include "util/special.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace harlox {

namespace {

// Truncation toward zero into the 32-bit range (NaN gives 0), so that a huge
// argument cannot make the conversion undefined.
int64_t trunc_i32(double v) {
  if (std::isnan(v)) return 0;
  constexpr double lo = std::numeric_limits<int32_t>::min();
  constexpr double hi = std::numeric_limits<int32_t>::max();
  return static_cast<int64_t>(std::trunc(std::clamp(v, lo, hi)));
}

// Arguments from which BESJ runs no trial of its recurrence. The backward
// recurrence has to start well above the turning order N = X, where J_N
// starts to fall off; the first starting order INT(1.4 X + 60/X) does, but
// the order limit INT(90 + X/2) leaves no room for it from X = 100.45 on
// (0.9 X + 60/X - 90 >= 1 there), so the result is 0 with status 3, here
// given at once. That also keeps an infinite or huge X out of the
// recurrence: there the 32-bit order limit saturates, equals the starting
// order, and one trial of 2**31 steps ran to a meaningless value.
constexpr double kBesjNoTrialArgument = 100.5;

}  // namespace

void BESJ(const float& X, const int32_t& N, float& BJ, const float& D, int32_t& IER) {
  if (N < 0) {
    IER = 1;
    return;
  }
  // Not a number is refused with the arguments that are not positive.
  if (!(X > 0.0f)) {
    IER = 2;
    return;
  }
  const double x = X;
  const double d = D;
  // The highest order the recurrence may start from, and so the limit of N.
  const int64_t NTEST = x <= 15.0 ? trunc_i32(20.0 + 10.0 * x - x * x / 3.0) : trunc_i32(90.0 + x / 2.0);
  if (N >= NTEST) {
    IER = 4;
    return;
  }
  if (x >= kBesjNoTrialArgument) {
    // No starting order fits below the order limit: the answer of a run
    // without a trial, given at once.
    IER = 3;
    BJ = 0.0f;
    return;
  }
  IER = 0;
  double bj = 0.0;
  double bprev = 0.0;

  // Starting orders: MZERO first, then every third order up to MMAX.
  const int64_t MA = x < 5.0 ? trunc_i32(x + 6.0) : trunc_i32(1.4 * x + 60.0 / x);
  const int64_t MB = N + trunc_i32(x) / 4 + 2;
  const int64_t MZERO = std::max(MA, MB);
  const int64_t MMAX = NTEST;

  bool tried = false;
  double last_change = 0.0;
  for (int64_t M = MZERO; M <= MMAX; M += 3) {
    // Backward recurrence F(k-1) = 2k F(k)/X - F(k+1) from F(M) = 0,
    // F(M-1) = 1e-28; the even orders 2..M-2 feed the normalising sum
    // J0 + 2 (J2 + J4 + ...) = 1.
    double fk1 = 0.0;    // F(k+1)
    double fk = 1e-28;   // F(k); any small start will do, the sum rescales it
    double fn = N == M - 1 ? fk : 0.0;
    double even_sum = 0.0;
    for (int64_t k = M - 1; k >= 1; --k) {
      const double bmk = 2.0 * static_cast<double>(k) * fk / x - fk1;
      fk1 = fk;
      fk = bmk;
      const int64_t order = k - 1;
      if (order == N) fn = bmk;
      if (order >= 2 && order % 2 == 0) even_sum = even_sum + bmk;
    }
    const double alpha = fk + 2.0 * even_sum;
    bj = fn / alpha;
    if (std::fabs(bj - bprev) <= std::fabs(d * bj)) {
      BJ = static_cast<float>(bj);
      return;
    }
    tried = true;
    last_change = std::fabs(bj - bprev);
    bprev = bj;
  }
  // No trial met the relative test; a change below D is accepted as an
  // absolute test. With no trial at all (the starting order is already beyond
  // the limit) there is no estimate, and the result 0 is reported as failed.
  IER = tried && last_change < d ? 0 : 3;
  BJ = static_cast<float>(bj);
}

void BESY(const float& X, const int32_t& N, float& BY, int32_t& IER) {
  if (N < 0) {
    IER = 1;
    return;
  }
  IER = 0;
  if (X <= 0.0f) {
    IER = 2;
    return;
  }

  float Y0 = 0.0f;
  float Y1 = 0.0f;
  if (X > 4.0f) {
    // Asymptotic form: polynomials in (4/X)**2; 0.3989423 = 1/sqrt(2 pi)
    // leads P0 and P1.
    const float T1 = 4.0f / X;
    const float T2 = T1 * T1;
    const float P0 = 0.3989423f +
                     T2 * (-0.001753062f +
                           T2 * (0.00017343f + T2 * (-0.0000487613f + T2 * (0.0000173565f + T2 * -0.0000037043f))));
    const float Q0 = -0.01246694f +
                     T2 * (0.0004564324f +
                           T2 * (-0.0000869791f + T2 * (0.0000342468f + T2 * (-0.0000142078f + T2 * 0.0000032312f))));
    const float P1 = 0.3989423f +
                     T2 * (0.002921826f +
                           T2 * (-0.000223203f + T2 * (0.0000580759f + T2 * (-0.000020092f + T2 * 0.0000042414f))));
    const float Q1 = 0.03740084f +
                     T2 * (-0.00063904f +
                           T2 * (0.0001064741f + T2 * (-0.0000398708f + T2 * (0.00001622f + T2 * -0.0000036594f))));
    const float A = 2.0f / std::sqrt(X);
    const float B = A * T1;
    const float C = X - 0.7853982f;  // X - pi/4, the phase of Y0 far out
    Y0 = A * P0 * std::sin(C) + B * Q0 * std::cos(C);
    Y1 = -A * P1 * std::cos(C) + B * Q1 * std::sin(C);
  } else {
    // Series about zero; 0.5772157 is Euler's constant.
    const float XX = X / 2.0f;
    const float X2 = XX * XX;
    const float T = std::log(XX) + 0.5772157f;
    float SUM = 0.0f;
    float TERM = T;
    Y0 = T;
    for (int32_t L = 1; L <= 15; ++L) {
      const float FL = static_cast<float>(L);
      if (L > 1) SUM = SUM + 1.0f / static_cast<float>(L - 1);
      const float TS = T - SUM;
      TERM = (TERM * (-X2) / static_cast<float>(L * L)) * (1.0f - 1.0f / (FL * TS));
      Y0 = Y0 + TERM;
    }
    TERM = XX * (T - 0.5f);
    SUM = 0.0f;
    Y1 = TERM;
    for (int32_t L = 2; L <= 16; ++L) {
      const float FL = static_cast<float>(L);
      const float FL1 = static_cast<float>(L - 1);
      SUM = SUM + 1.0f / FL1;
      const float TS = T - SUM;
      TERM = (TERM * (-X2) / static_cast<float>((L - 1) * L)) * ((TS - 0.5f / FL) / (TS + 0.5f / FL1));
      Y1 = Y1 + TERM;
    }
    const float PI2 = 0.6366198f;  // 2/pi
    Y0 = PI2 * Y0;
    Y1 = -PI2 / X + PI2 * Y1;
  }

  if (N == 0) {
    BY = Y0;
    return;
  }
  if (N == 1) {
    BY = Y1;
    return;
  }
  // Forward recurrence, stable for Y.
  float ym1 = Y0;
  float y = Y1;
  for (int32_t k = 1; k <= N - 1; ++k) {
    const float next = (2.0f * static_cast<float>(k) / X) * y - ym1;
    if (std::fabs(next) > 1e36f) {
      IER = 3;
      return;
    }
    ym1 = y;
    y = next;
  }
  BY = y;
}

void BESI(const float& X, const int32_t& N, float& BI, int32_t& IER) {
  IER = 0;
  BI = 1.0f;
  if (N < 0) {
    IER = 1;
    return;
  }
  if (X < 0.0f) {
    IER = 2;
    return;
  }
  if (N == 0 && X == 0.0f) return;
  const float TOL = 1.0e-6f;

  if (X > 12.0f && X > static_cast<float>(N)) {
    // Asymptotic form e**X / sqrt(2 pi X) (1 - (4N**2 - 1)/(8X) + ...).
    const float FN = 4.0f * static_cast<float>(N) * static_cast<float>(N);
    if (X >= 60.0f) {
      IER = 4;
      return;
    }
    const float XX = 1.0f / (8.0f * X);
    float TERM = 1.0f;
    BI = 1.0f;
    for (int32_t K = 1; K <= 30; ++K) {
      if (std::fabs(TERM) <= std::fabs(TOL * BI)) {
        BI = BI * std::exp(X) / std::sqrt(6.2831855f * X);  // 2 pi
        return;
      }
      const float odd = static_cast<float>(2 * K - 1);
      TERM = TERM * XX * (odd * odd - FN) / static_cast<float>(K);
      BI = BI + TERM;
    }
    // The asymptotic terms did not settle: fall back on the series.
  }

  // Series: leading term (X/2)**N / N!, then the ratio of successive terms.
  float XX = X / 2.0f;
  float TERM = 1.0f;
  for (int32_t I = 1; I <= N; ++I) {
    if (std::fabs(TERM) < 1.0e-36f) {
      IER = 3;
      BI = 0.0f;
      return;
    }
    TERM = TERM * XX / static_cast<float>(I);
  }
  BI = TERM;
  XX = XX * XX;
  for (int32_t K = 1; K <= 1000; ++K) {
    if (std::fabs(TERM) <= std::fabs(BI * TOL)) return;
    const float kk = static_cast<float>(static_cast<int64_t>(K) * (static_cast<int64_t>(N) + K));
    TERM = TERM * (XX / kk);
    BI = BI + TERM;
  }
}

void BESK(const float& X, const int32_t& N, float& BK, int32_t& IER) {
  BK = 0.0f;
  if (N < 0) {
    IER = 1;
    return;
  }
  if (X <= 0.0f) {
    IER = 2;
    return;
  }
  if (X > 60.0f) {
    IER = 3;
    return;
  }
  IER = 0;

  float G0 = 0.0f;
  float G1 = 0.0f;
  if (X > 1.0f) {
    // Polynomial in 1/X times e**(-X) / sqrt(X); both lead with
    // 1.2533141 = sqrt(pi/2).
    static constexpr float K0C[13] = {1.2533141f,  -0.1566642f, 0.08811128f, -0.09139095f, 0.1344596f,
                                      -0.2299850f, 0.3792410f,  -0.5247277f, 0.5575368f,   -0.4262633f,
                                      0.2184518f,  -0.06680977f, 0.009189383f};
    static constexpr float K1C[13] = {1.2533141f,  0.4699927f,  -0.1468583f, 0.1280427f,  -0.1736432f,
                                      0.2847618f,  -0.4594342f, 0.6283381f,  -0.6632295f, 0.5050239f,
                                      -0.2581304f, 0.07880001f, -0.01082418f};
    const float A = std::exp(-X);
    const float B = 1.0f / X;
    const float C = std::sqrt(B);
    float T[13];
    T[0] = 1.0f;
    T[1] = B;
    for (int j = 2; j <= 12; ++j) T[j] = T[j - 1] * B;
    if (N != 1) {
      float s = K0C[0];
      for (int j = 1; j <= 12; ++j) s = s + K0C[j] * T[j];
      G0 = A * C * s;
      if (N == 0) {
        BK = G0;
        return;
      }
    }
    float s = K1C[0];
    for (int j = 1; j <= 12; ++j) s = s + K1C[j] * T[j];
    G1 = A * C * s;
    if (N == 1) {
      BK = G1;
      return;
    }
  } else {
    // Series about zero; 0.5772157 is Euler's constant.
    const float B = X / 2.0f;
    const float A = 0.5772157f + std::log(B);
    const float C = B * B;
    if (N != 1) {
      G0 = -A;
      float X2J = 1.0f;
      float FACT = 1.0f;
      float HJ = 0.0f;
      for (int32_t J = 1; J <= 6; ++J) {
        const float RJ = 1.0f / static_cast<float>(J);
        X2J = X2J * C;
        FACT = FACT * RJ * RJ;
        HJ = HJ + RJ;
        G0 = G0 + X2J * FACT * (HJ - A);
      }
      if (N == 0) {
        BK = G0;
        return;
      }
    }
    float X2J = B;
    float FACT = 1.0f;
    float HJ = 1.0f;
    G1 = 1.0f / X + X2J * (0.5f + A - HJ);
    for (int32_t J = 2; J <= 8; ++J) {
      X2J = X2J * C;
      const float RJ = 1.0f / static_cast<float>(J);
      FACT = FACT * RJ * RJ;
      HJ = HJ + RJ;
      G1 = G1 + X2J * FACT * (0.5f + (A - HJ) * static_cast<float>(J));
    }
    if (N == 1) {
      BK = G1;
      return;
    }
  }

  // Forward recurrence K(j) = 2(j-1)/X K(j-1) + K(j-2), stable for K.
  float GJ = G1;
  for (int32_t J = 2; J <= N; ++J) {
    GJ = 2.0f * static_cast<float>(J - 1) * G1 / X + G0;
    if (GJ > 1.0e36f) {
      IER = 4;
      break;
    }
    G0 = G1;
    G1 = GJ;
  }
  BK = GJ;
}

void GAMMA(const float& XX, float& GX, int32_t& IER) {
  // Gamma passes the largest float (3.4e38) just above 35.04; 34.5 keeps a
  // margin below that.
  if (XX > 34.5f) {
    IER = 2;
    GX = 1.0e38f;
    return;
  }
  float X = XX;
  const float ERR = 1.0e-6f;
  IER = 0;
  GX = 1.0f;
  if (X > 2.0f) {
    do {
      X = X - 1.0f;
      GX = GX * X;
    } while (X > 2.0f);
  } else if (X == 1.0f) {
    return;
  } else if (X < 1.0f) {
    if (X <= ERR) {
      // Near zero or a negative integer. The fraction is taken without an
      // integer conversion (floats this large are integers anyway); a
      // fraction that is not a number (X infinite) counts as a pole rather
      // than starting an endless upward recurrence.
      const float Y = std::trunc(X) - X;
      if (!(std::fabs(Y) > ERR && 1.0f - Y > ERR)) {
        IER = 1;
        return;
      }
    }
    do {
      GX = GX / X;
      X = X + 1.0f;
    } while (!(X > 1.0f));
  }
  // Polynomial for Gamma(1 + Y), 0 < Y <= 1.
  const float Y = X - 1.0f;
  const float GY =
      1.0f +
      Y * (-0.5771017f +
           Y * (0.9858540f + Y * (-0.8764218f + Y * (0.8328212f + Y * (-0.5684729f + Y * (0.2548205f + Y * -0.05149930f))))));
  GX = GX * GY;
}

float GMAPRX(const float& ALPHA, const float& XU) {
  float SUM = 1.0f;
  float VAL = 1.0f;
  for (int32_t I = 1; I <= 10; ++I) {
    VAL = (ALPHA - static_cast<float>(I)) * VAL / XU;
    SUM = SUM + VAL;
    if (std::fabs(VAL) < 0.001f) break;
  }
  return SUM * std::exp(-XU) * std::pow(XU, ALPHA - 1.0f);
}

}  // namespace harlox
