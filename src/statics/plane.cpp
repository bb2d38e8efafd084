/*
 * Stateless closed-form helpers: two polynomial laws of the horizontal position and an in-place
 * plane rotation.
 */
#include "statics/plane.hpp"

#include <cmath>

namespace harlox {

float ZPULLDOWN(const float* RVEC, const float& A, const float& B) {
  const float R2 = RVEC[0] * RVEC[0] + RVEC[1] * RVEC[1];
  return A * R2 + B * R2 * R2;
}

float ANGLEPULL(const float* RVEC, const float* RVEC0, const float& AX, const float& AY) {
  return (RVEC[0] - RVEC0[0]) * AX + (RVEC[1] - RVEC0[1]) * AY;
}

void ROT2D(float& FX, float& FY, const float& ANGLE) {
  const float c = std::cos(ANGLE);
  const float s = std::sin(ANGLE);
  // FX is overwritten first, yet the formula for FY still needs its old value.
  const float fx = FX;
  const float fy = FY;
  FX = fx * c - fy * s;
  FY = fy * c + fx * s;
}

}  // namespace harlox
