/*
 * Averages quadratic drag over the wave cycle and then over a random wave amplitude. SURF_DRAG and
 * SURF_DRAG_PRP give the cycle average in closed form for one amplitude; GISURF and GISURF_PRP
 * pass them to amplitude_quadrature, while FCF_SURF_PRP uses a closed form that needs QZ_ERFC.
 * These last three divide by B0 squared, so the no-current value is caught before that division.
 */
#include "environment/drag_integrals.hpp"

#include <cmath>

#include "environment/simpson.hpp"

namespace harlox {

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kThreePi = 9.424778f;
constexpr float kSmallMotion = 0.0001f;   // relative motion below which the mean drag is 0
constexpr float kErfcCut = 5.5f;          // erfc taken as 0 from here; also the amplitude range
constexpr float kTwoOverRootPi = 1.1283792f;

// The signed magnitude: |y| with the sign of s.
float with_sign_of(float y, float s) { return s < 0.0f ? -std::fabs(y) : std::fabs(y); }

bool no_current(float B0) { return std::fabs(B0) == kNoCurrentRatio; }

// The slowly varying weight over the normalised amplitude, with the kernel K.
template <class Kernel>
float amplitude_quadrature(float B0, float R, float PHI, float COS_C, std::int32_t NXP, Kernel K) {
  const float h = kErfcCut / static_cast<float>(NXP);
  float sum = 0.0f;
  for (std::int32_t i = 1; i <= NXP; ++i) {
    const float x = static_cast<float>(i - 1) * h;
    const float x2 = x * x;
    const float bx = B0 * x;
    // The weight is negative below x = sqrt(2) and positive above, so the two ranges partly
    // cancel. B0 keeps its sign in bx, which gives the cross-wave kernel its sign.
    sum += simpson_weight(i, NXP) * ((x2 / 2.0f - 1.0f) * x2 * std::exp(-x2 / 2.0f) * K(bx, R, PHI));
  }
  return sum * h * COS_C / (3.0f * B0 * B0);
}

}  // namespace

float F_SURF(const float& R, const float& PHI) { return std::sqrt(std::fabs(R * R - 2.0f * R * std::cos(PHI) + 1.0f)); }

float SURF_DRAG(const float& B, const float& R, const float& PHI) {
  const float a = std::fabs(B) * F_SURF(R, PHI);
  // Up to a = 1 the waves never reverse the current and the average is a itself. The other branch
  // also gives 1 at a = 1, so the two join without a step.
  if (a <= 1.0f) return a;
  const float a2 = a * a;
  return 2.0f * ((2.0f * a2 + 1.0f) * std::sqrt(a2 - 1.0f) + 3.0f * a2 * std::asin(1.0f / a)) / (kThreePi * a);
}

float SURF_DRAG_PRP(const float& B, const float& R, const float& PHI) {
  const float a = std::fabs(B) * F_SURF(R, PHI);
  float y = 0.0f;
  if (a <= 1.0f) {
    y = a / 2.0f;
  } else {
    const float a2 = a * a;
    y = (a2 * std::asin(1.0f / a) + std::sqrt(a2 - 1.0f)) / (kPi * a);
  }
  return with_sign_of(y, B);
}

float FCF_SURF_PRP(const float& B0, const float& R, const float& PHI, const float& COS_C, const std::int32_t& NXP) {
  if (no_current(B0)) return 0.0f;
  const float X = std::fabs(B0) * F_SURF(R, PHI);
  float Y = 0.0f;
  // Near zero motion Y stays 0, which keeps a vanishing X out of the divisions below.
  if (X > kSmallMotion) {
    const float E = QZ_ERFC(0.70710677f / X, NXP);
    const float X2 = X * X;
    const float X4 = X2 * X2;
    const float G = std::exp(-0.5f / X2);
    Y = ((120.0f * X4 + 3.0f - 20.0f * X2) * 2.5066283f * E -
         6.0f * X * G * (10.0f * X2 * (6.2831855f * X2 - 0.85840726f) + 1.0f)) /
            (376.99112f * X4) +
        X;
  }
  return COS_C * with_sign_of(Y, B0) / (B0 * B0);
}

float GISURF(const float& B0, const float& R, const float& PHI, const float& COS_C, const std::int32_t& NXP) {
  // This is the limit for large B0: the kernel tends to 4 a*a / (3 pi), B0 squared cancels, and
  // 4.5 sqrt(pi/2) times 4 / (3 pi) is 2.39365.
  if (no_current(B0)) return COS_C * 2.3936536f * std::fabs(R * R - 2.0f * R * std::cos(PHI) + 1.0f);
  return amplitude_quadrature(B0, R, PHI, COS_C, NXP, SURF_DRAG);
}

float GISURF_PRP(const float& B0, const float& R, const float& PHI, const float& COS_C, const std::int32_t& NXP) {
  // The cross-wave kernel levels off at 2/pi for large B0, so the division by B0 squared leaves 0
  // in the limit.
  if (no_current(B0)) return 0.0f;
  return amplitude_quadrature(B0, R, PHI, COS_C, NXP, SURF_DRAG_PRP);
}

float QZ_ERFC(const float& YY, const std::int32_t& NXP) {
  // From here on erfc is far below the 32-bit rounding of 1 - erf. A negative YY works too: h
  // takes its sign and the result exceeds 1.
  if (YY >= kErfcCut) return 0.0f;
  // The last node lands on YY: NXP - 1 intervals.
  const float h = YY / static_cast<float>(NXP - 1);
  float sum = 0.0f;
  for (std::int32_t i = 1; i <= NXP; ++i) {
    const float x = static_cast<float>(i - 1) * h;
    sum += simpson_weight(i, NXP) * std::exp(-x * x);
  }
  return 1.0f - kTwoOverRootPi * h * sum / 3.0f;
}

float QZ_ERF(const float& YY, const std::int32_t& NXP) { return 1.0f - QZ_ERFC(YY, NXP); }

}  // namespace harlox
