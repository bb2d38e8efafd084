#include "environment/model_drift.hpp"

#include <cmath>

#include "util/special.hpp"
#include "util/tables.hpp"
#include "util/vectors.hpp"

namespace harlox {

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kTwoPi = 6.2831855f;
constexpr float kCurveCap = 1.67f;          // largest surge and yaw coefficient of the tanker curves
constexpr float kSwayBesselEnd = 16.0f;     // sway curve is 1 from here on
constexpr float kOpacityRange = 0.67139286f;  // model 6 sway scaled by the opacity ratio below this

// The long-wave end of the surge and yaw curves above X1 = 1.
float high_frequency_curve(float X1) { return 1.0f + 1.03f / std::pow(X1, 11.4f); }

// Codes of the Bessel routines that the sway curve meets (order 1, argument
// 0 or more).
constexpr std::int32_t kBeskNotPositive = 2;   // BESK: argument 0 or less, K1 given as 0
constexpr std::int32_t kBeskBeyondRange = 3;   // BESK: argument above 60, K1 given as 0
constexpr std::int32_t kBesiBeyondRange = 4;   // BESI: argument 60 or more, I1 given as 1

// The sway curve pi**2 I1**2 / (pi**2 I1**2 + K1**2) of X1. At X1 = 0 I1 is
// 0 and K1 unbounded, and BESK answers 0 there, which would make 0/0: the
// curve takes its limit, 0 (for small X1 it is pi**2 X1**4 / 4). K1 / (pi I1)
// falls like e**(-2 X1), so the curve is 1 in floats from about X1 = 5 on;
// it stays 1 where either routine leaves its range (X1 of 60 or more) and
// where pi**2 I1**2 passes the largest float (X1 above about 46).
float bessel_ratio(float X1) {
  float BK = 0.0f;
  std::int32_t IER = 0;
  BESK(X1, 1, BK, IER);
  if (IER == kBeskNotPositive) return 0.0f;
  if (IER == kBeskBeyondRange) return 1.0f;
  float BI = 0.0f;
  BESI(X1, 1, BI, IER);
  if (IER == kBesiBeyondRange) return 1.0f;
  const float pi2i2 = 9.869605f * BI * BI;
  if (std::isinf(pi2i2)) return 1.0f;
  return pi2i2 / (pi2i2 + BK * BK);
}

float legacy_tanker(std::int32_t LCOMP, float X) {
  if (LCOMP == 2) {
    const float X1 = X * X;
    return X1 < kSwayBesselEnd ? bessel_ratio(X1) : 1.0f;
  }
  const float X1 = std::fabs(X);
  const float c = X1 < 1.0f ? 2.275f * std::pow(X1, 4.105f) : high_frequency_curve(X1);
  return std::fmin(c, kCurveCap);
}

float tanker_2001(std::int32_t LCOMP, float X, float FRQFAC, float RELMRAT) {
  if (LCOMP == 2) {
    const float FRQADJ = 0.75f * FRQFAC;
    float X1 = X * X;
    float c = 1.0f;
    if (X1 < kSwayBesselEnd) {
      X1 = X1 * FRQADJ;
      c = bessel_ratio(X1);
    }
    if (X1 < kOpacityRange) c = c * RELMRAT;
    return c;
  }
  const float FRQADJ = LCOMP == 1 ? FRQFAC : 0.842f * FRQFAC;
  const float X1 = std::fabs(X * FRQADJ);
  const float c = X1 < 1.0f ? WAMIT_DFCX(X1) : high_frequency_curve(X1);
  return std::fmin(c, kCurveCap);
}

constexpr float kWamitX[30] = {0.0f,     0.39102f, 0.40673f, 0.42244f, 0.43815f, 0.45735f, 0.47655f, 0.49924f,
                               0.52194f, 0.54812f, 0.5778f,  0.60922f, 0.64588f, 0.68603f, 0.73141f, 0.75585f,
                               0.78378f, 0.80124f, 0.81171f, 0.82393f, 0.84313f, 0.87804f, 0.9147f,  0.99674f,
                               1.09624f, 1.21844f, 1.3703f,  1.56756f, 1.83289f, 1745.6115f};
constexpr float kWamitC[30] = {0.0f,     0.00022f, 0.00025f, 0.00029f, 0.00033f, 0.00038f, 0.00044f, 0.00052f,
                               0.00063f, 0.00095f, 0.00233f, 0.00794f, 0.02806f, 0.08972f, 0.24278f, 0.36944f,
                               0.525f,   0.625f,   0.69444f, 0.76111f, 0.86111f, 1.01944f, 1.20556f, 1.46944f,
                               1.56667f, 0.93333f, 0.98056f, 0.83611f, 0.78056f, 0.78056f};

}  // namespace

float DRFTCA(const std::int32_t& LCOMP, const float& X, const float& FRQFAC, const std::int32_t& DRFTYP,
             const float& RELMRAT) {
  if (DRFTYP == kDriftTanker2001) return tanker_2001(LCOMP, X, FRQFAC, RELMRAT);
  return legacy_tanker(LCOMP, X);
}

float WAMIT_DFCX(const float& X) {
  std::int32_t IER = 0;
  std::int32_t MIN = 0;
  BSRCH(kWamitX, X, IER, MIN, 30);
  float value = 0.0f;
  INTERP(kWamitX, kWamitC, X, value, MIN);
  return value;
}

float SEMDFT(const std::int32_t& LCOMP, const float& X, const float& XSHDOW, const float& YSHDOW,
             const float& /*LWL*/, const float& /*BWL*/, const float& /*RELANG*/, const std::int32_t& /*EDUNIT*/,
             const std::int32_t& /*KBD*/) {
  const float X1 = std::fabs(X);
  const float S = 0.5001f * (0.99627f + std::tanh(3.14159f * (3.0f * X1 - 1.0f)));
  float c = 0.0f;
  if (LCOMP == 1) c = S * XSHDOW;
  if (LCOMP == 2) c = S * YSHDOW;
  return c < 0.0f ? 0.0f : c;
}

float ANGFC(const std::int32_t& LCOMP, const float& WAVANG, const float& BOWANG, const float& BLRAT0,
            const float& COTBOW) {
  const float s1 = std::sin(BOWANG + WAVANG);
  const float s2 = std::sin(BOWANG - WAVANG);
  const float a1 = s1 * std::fabs(s1);
  const float a2 = s2 * std::fabs(s2);
  switch (LCOMP) {
    case 1:
      return -0.5f * (a1 + a2);
    case 2:
      return -0.5f * BLRAT0 * COTBOW * (a1 - a2);
    case 3:
      return -0.5f * (s1 * s1 - s2 * s2);
    default:
      return 0.0f;
  }
}

float S2LTPI(const float& THETA) {
  const float t = REDRAD(THETA);
  if (t > 0.0f && t < kPi) {
    const float s = std::sin(THETA);
    return s * s;
  }
  return 0.0f;
}

float S2GTPI(const float& THETA) {
  const float t = REDRAD(THETA);
  if (t > kPi && t < kTwoPi) {
    const float s = std::sin(THETA);
    return s * s;
  }
  return 0.0f;
}

float FILTA(const float& WAVANG, const float& ANGFBX, const float& ANGFSX, const float& ANG1, const float& ANG2,
            const float& ANG3, const float& ANG4, const float& ANG5, const float& ANG6, const float& ANG7,
            const float& ANG8, const logical& SWPEND) {
  const float T = REDRAD(WAVANG);
  const bool swap = SWPEND != 0;
  float bow = ANGFBX;
  float stern = 0.0f;
  if (T <= ANG1) {
  } else if (T <= ANG2) {
    stern = swap ? ANGFSX : 0.0f;
  } else if (T <= ANG3) {
    stern = ANGFSX;
  } else if (T <= ANG4) {
    bow = swap ? 0.0f : ANGFBX;
    stern = ANGFSX;
  } else if (T <= ANG5) {
    bow = 0.0f;
    stern = ANGFSX;
  } else if (T <= ANG6) {
    bow = swap ? 0.0f : ANGFBX;
    stern = ANGFSX;
  } else if (T <= ANG7) {
    stern = ANGFSX;
  } else if (T <= ANG8) {
    stern = swap ? ANGFSX : 0.0f;
  }
  return 0.5f * (bow + stern);
}

float ANGFC2(const std::int32_t& LCOMP, const float& WAVANG, const float& BOWANG, const float& STRNAN,
             const float& BOWARM, const float& STRNRM, const float& BLRAT0, const float& COTBOW, const float& COTSTN) {
  const logical SWPEND = BOWANG > STRNAN ? 1 : 0;
  const float big = SWPEND != 0 ? BOWANG : STRNAN;
  const float small = SWPEND != 0 ? STRNAN : BOWANG;
  const float PB = S2LTPI(WAVANG + BOWANG);
  const float MB = S2GTPI(WAVANG - BOWANG);
  const float PS = S2LTPI(WAVANG - STRNAN);
  const float MS = S2GTPI(WAVANG + STRNAN);
  float bow = 0.0f;
  float stern = 0.0f;
  switch (LCOMP) {
    case 1:
      bow = -(MB + PB);
      stern = MS + PS;
      break;
    case 2:
      bow = BLRAT0 * COTBOW * (MB - PB);
      stern = BLRAT0 * COTSTN * (MS - PS);
      break;
    case 3:
      bow = (BOWARM * COTBOW - 0.25f * BLRAT0) * (MB - PB);
      stern = -(STRNRM * COTSTN - 0.25f * BLRAT0) * (MS - PS);
      break;
    default:
      return 0.0f;
  }
  const float f = FILTA(WAVANG, bow, stern, small, big, kPi - big, kPi - small, kPi + small, kPi + big, kTwoPi - big,
                        kTwoPi - small, SWPEND);
  return LCOMP == 3 ? BLRAT0 * f : f;
}

}  // namespace harlox
