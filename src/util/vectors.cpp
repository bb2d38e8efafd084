#include "util/vectors.hpp"

#include <cmath>
#include <limits>

#include "platform/process.hpp"
#include "util/degrees.hpp"
#include "util/matrix.hpp"

namespace harlox {

namespace {

using cfloat = std::complex<float>;

// The full and half turn in radians as the angle reductions use them; the
// full turn is exactly twice the half turn.
constexpr float kTwoPi = 6.2831855f;
constexpr float kPi = 3.1415927f;

// Room of the work vector of ROTGLB.
constexpr std::int32_t kMaxRotDim = 6;

inline cfloat cscale(float a, cfloat b) { return cfloat(a * b.real(), a * b.imag()); }
inline cfloat csub(cfloat a, cfloat b) { return cfloat(a.real() - b.real(), a.imag() - b.imag()); }
inline cfloat cadd(cfloat a, cfloat b) { return cfloat(a.real() + b.real(), a.imag() + b.imag()); }

}  // namespace

void XPROD(const float* R1, const float* R2, float* R3) {
  R3[0] = R1[1] * R2[2] - R1[2] * R2[1];
  R3[1] = R1[2] * R2[0] - R1[0] * R2[2];
  R3[2] = R1[0] * R2[1] - R1[1] * R2[0];
}

float DOTP(const float* R1, const float* R2) { return R1[0] * R2[0] + R1[1] * R2[1] + R1[2] * R2[2]; }

double DDOTP(const double* R1, const double* R2) {
  return R1[0] * R2[0] + R1[1] * R2[1] + R1[2] * R2[2];
}

float VMOD(const float* RIN) { return std::sqrt(RIN[0] * RIN[0] + RIN[1] * RIN[1] + RIN[2] * RIN[2]); }

void VECLEN(const float* VEC1, const float* VEC2, float& ALNGTH, std::int32_t& IDIR) {
  const float d[3] = {VEC1[0] - VEC2[0], VEC1[1] - VEC2[1], VEC1[2] - VEC2[2]};
  const float len = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
  ALNGTH = len;
  // Within about 11.5 degrees of an axis, either sense.
  IDIR = 4;
  for (std::int32_t i = 1; i <= 3; ++i) {
    const float cosine = len == 0.0f ? 0.0f : std::fabs(d[i - 1]) / len;
    if (cosine > 0.98f) IDIR = i;
  }
}

void UNITIZ(const float* RIN, float* RUNIT) {
  const float len = VMOD(RIN);
  if (len > 0.0f) {
    for (int i = 0; i < 3; ++i) {
      const float u = RIN[i] / len;
      // Rounding may push a component just past 1.
      RUNIT[i] = std::fabs(u) > 1.0f ? std::copysign(1.0f, u) : u;
    }
  } else {
    RUNIT[0] = 1.0f;
    RUNIT[1] = 0.0f;
    RUNIT[2] = 0.0f;
  }
}

void RCTNGL(const float& THETA, const float& PHI, float* RUNIT) {
  const float st = std::sin(THETA);
  const float ct = std::cos(THETA);
  const float sp = std::sin(PHI);
  const float cp = std::cos(PHI);
  RUNIT[0] = st * cp;
  RUNIT[1] = st * sp;
  RUNIT[2] = ct;
}

void POLAR(const float* RVECT, float& RMOD, float& THETA, float& PHI) {
  const float x = RVECT[0];
  const float y = RVECT[1];
  const float z = RVECT[2];
  THETA = 0.0f;
  PHI = 0.0f;
  if (x != 0.0f || y != 0.0f) PHI = std::atan2(y, x);
  RMOD = VMOD(RVECT);
  if (RMOD != 0.0f) THETA = std::acos(z / RMOD);
}

void ROTGLB(const float* ROTMAT, float* VEC, const std::int32_t& N, const logical& INVFLG) {
  // The callers rotate planar or spatial vectors; a larger order would run
  // past the work vector.
  if (N > kMaxRotDim) platform::internal_error("ROTGLB: more than six dimensions");
  float work[kMaxRotDim];
  for (std::int32_t i = 0; i < N; ++i) work[i] = VEC[i];
  const std::int32_t one = 1;
  if (INVFLG != 0) {
    GTPRD(ROTMAT, work, VEC, N, N, one);
  } else {
    GMPRD(ROTMAT, work, VEC, N, N, one);
  }
}

void CXPROD(const float* RX, const cfloat* CX, cfloat* COUT) {
  COUT[0] = csub(cscale(RX[1], CX[2]), cscale(RX[2], CX[1]));
  COUT[1] = csub(cscale(RX[2], CX[0]), cscale(RX[0], CX[2]));
  COUT[2] = csub(cscale(RX[0], CX[1]), cscale(RX[1], CX[0]));
}

cfloat CXDOTP(const cfloat* CX, const float* RX) {
  return cadd(cadd(cscale(RX[0], CX[0]), cscale(RX[1], CX[1])), cscale(RX[2], CX[2]));
}

float CVMOD(const cfloat* RIN) {
  const float m1 = std::abs(RIN[0]);
  const float m2 = std::abs(RIN[1]);
  const float m3 = std::abs(RIN[2]);
  return std::sqrt(m1 * m1 + m2 * m2 + m3 * m3);
}

void CUNITIZ(const cfloat* RIN, cfloat* RUNIT) {
  const float len = CVMOD(RIN);
  for (int i = 0; i < 3; ++i) {
    RUNIT[i] = len > 0.0f ? cfloat(RIN[i].real() / len, RIN[i].imag() / len) : cfloat(0.0f, 0.0f);
  }
}

float ABS2(const cfloat& C) { return C.real() * C.real() + C.imag() * C.imag(); }

void CEXLIM(cfloat& C, const float& OVFLO) {
  if (std::fabs(C.real()) > OVFLO) C.real(std::copysign(OVFLO, C.real()));
}

float PHASE(const cfloat& C) {
  const float re = C.real();
  const float im = C.imag();
  // On the imaginary axis the sign bit of im decides.
  float deg = std::copysign(90.0f, im);
  if (re != 0.0f) deg = std::atan2(im, re) * kPhaseDegPerRad;
  return deg;
}

float SINPHT(const float& QP) { return QP / std::sqrt(1.0f + QP * QP); }

float COSPHT(const float& QP) { return 1.0f / std::sqrt(1.0f + QP * QP); }

std::int32_t IROUND(const float& X) {
  const float shifted = X + std::copysign(0.5f, X);
  // Values beyond the 32-bit range saturate; NaN has no nearest integer and
  // gives 0.
  if (std::isnan(shifted)) return 0;
  if (shifted >= 2147483648.0f) return std::numeric_limits<std::int32_t>::max();
  if (shifted <= -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(shifted);
}

// Each reduction starts from the remainder of a truncating division, which
// has the sign of the angle and is smaller than the period in size.

float REDDEG(const float& ANG) {
  float r = std::fmod(ANG, 360.0f);
  if (r < 0.0f) r = r + 360.0f;
  return r;
}

float REDDEG2(const float& ANG) {
  if (ANG == 0.0f) return ANG;
  return REDDEG(ANG + 359.9999f);
}

float DEGSYM(const float& ANG) {
  float r = std::fmod(ANG, 360.0f);
  if (r > 180.0f) r = r - 360.0f;
  if (!(r > -180.0f)) r = r + 360.0f;
  return r;
}

float REDRAD(const float& ANG) {
  float r = std::fmod(ANG, kTwoPi);
  if (r < 0.0f) r = r + kTwoPi;
  return r;
}

float ANGSYM(const float& ANGLE) {
  float r = std::fmod(ANGLE, kTwoPi);
  if (!(r > -kPi)) r = r + kTwoPi;
  if (r > kPi) r = r - kTwoPi;
  return r;
}

float near_angle(float ANGLE, float REFERENCE) {
  const float d = ANGLE - REFERENCE;
  if (!std::isfinite(d) || std::fabs(d) <= kPi) return ANGLE;
  return ANGLE - kTwoPi * std::round(d / kTwoPi);
}

float REDRAD_SYM(const float& ANG) {
  float r = std::fmod(ANG, kTwoPi);
  if (std::fabs(r) > kPi) r = r - std::copysign(kTwoPi, r);
  return r;
}

}  // namespace harlox
