#include "environment/loads.hpp"

#include <algorithm>
#include <cmath>

#include "records/codes.hpp"
#include "records/curprof.hpp"
#include "records/sines.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "util/unit_factors.hpp"

namespace harlox {

namespace {

// Current-profile codes of the case record.
constexpr std::int32_t kProfileSeventhPower = 0;
constexpr std::int32_t kProfileUniform = 1;

// Force per unit area of a unit coefficient from density x speed^2 (knots),
// English units: a half, the square of the knot in ft/s (here 1.6866), and
// 1/1000 for kips from pounds.
constexpr float kLoadConstantEnglish = 0.0014224f;

// The same constant for a metric case, one for each density it multiplies,
// so that one wind or current on one hull is one load in either unit
// system. The air's density is a mass density of its own in each system
// (0.128 is the English 0.0024356 to 3e-6): the constant takes the squared
// length factor. The water's is its weight density, converted by the
// editor as force per volume, over the case's gravity, and 9.8 is not
// 32.152 ft/s^2 to 6.6e-6: the constant takes the length factor times the
// ratio of the gravities. Where a tow's current and wave-drift yaw moments
// nearly balance, even the 6.6e-6 between the two constants turns its mean
// heading and moves its mean offset by hundredths of a foot.
constexpr float kAirLoadConstantMetric = kLoadConstantEnglish * kMetresPerFoot * kMetresPerFoot;
constexpr float kWaterLoadConstantMetric =
    kLoadConstantEnglish * kMetresPerFoot * (kGravityMetric / kGravityEnglish);

float air_load_constant(std::int32_t NUNTS) {
  return NUNTS == kUnitsMetric ? kAirLoadConstantMetric : kLoadConstantEnglish;
}
float water_load_constant(std::int32_t NUNTS) {
  return NUNTS == kUnitsMetric ? kWaterLoadConstantMetric : kLoadConstantEnglish;
}

// The mean square of the 1/7 power law over the fraction t of the depth.
float seventh_power_rms(float DEPTH, float DRAFT, float V0) {
  // A draft at or below the sea bed averages over the whole water column.
  const float t = std::min(DRAFT / DEPTH, 1.0f);
  const float e = 1.2857143f;
  return V0 * std::sqrt((1.0f - std::pow(1.0f - t, e)) / (t * e));
}

// Integral of the square of the linear profile over the table, down to T.
float tabulated_rms(float T, const float* VELI, const float* DPTHI, float V0, std::int32_t NCURNT) {
  float S = 0.0f;
  float z_top = 0.0f;
  float v_top = V0;
  float v_end = V0;
  bool cut = false;
  for (std::int32_t i = 0; i < NCURNT && !cut; ++i) {
    const float dz = DPTHI[i] - z_top;
    if (dz > 0.0f) {
      const float alpha = (VELI[i] - v_top) / dz;
      float L = dz;
      v_end = VELI[i];
      if (DPTHI[i] >= T) {
        L = T - z_top;
        v_end = v_top + L * (VELI[i] - v_top) / dz;
        cut = true;
      }
      if (alpha != 0.0f) {
        S += (v_end * v_end * v_end - v_top * v_top * v_top) / (3.0f * alpha);
      } else {
        S += (v_end * v_end + v_end * v_top + v_top * v_top) * L / 3.0f;
      }
    }
    z_top = DPTHI[i];
    v_top = VELI[i];
  }
  // A profile that ends above the draft holds its last speed down to it.
  if (!cut) S += (T - (NCURNT > 0 ? DPTHI[NCURNT - 1] : 0.0f)) * v_end * v_end;
  return std::sqrt(std::max(S, 0.0f) / T);
}

}  // namespace

float AVGCUR(float DEPTH, float DRAFT, std::int32_t LCSTCR, const float* VELI, const float* DPTHI, float CURSPD,
             std::int32_t NCURNT) {
  // Over a vanishing depth the average is the surface speed; no division by 0.
  if (DRAFT <= 0.0f || DEPTH <= 0.0f) return CURSPD;
  if (LCSTCR == kProfileSeventhPower) return seventh_power_rms(DEPTH, DRAFT, CURSPD);
  if (LCSTCR == kProfileUniform) return CURSPD;
  return tabulated_rms(DRAFT, VELI, DPTHI, CURSPD, std::max(NCURNT, 0));
}

void COFLD() {
  const TPCM& t = tpcm;
  SINES& s = sines;
  s.WNDCOF = 0.0f;
  s.CURCOF = 0.0f;
  if (t.LWIND == 1) s.WNDCOF = t.v1.WNDFAC * wavcom.RHOAIR * air_load_constant(t.NUNTS) * (t.WNDSPD * t.WNDSPD);
  if (t.LCURNT == 1) {
    const CURPROF& p = curprof;
    const std::int32_t n = std::clamp(p.NCURNTPF, 0, kProfilePoints);
    const float K = AVGCUR(t.DEPTH, t.v1.DRAFT, t.LCSTCR, p.VELIPF.data(), p.DPTHIPF.data(), t.CURSPD, n);
    s.CURCOF = (t.DWATR / wavcom.G) * t.v1.CURFAC * water_load_constant(t.NUNTS) * (K * K);
  }
}

float APERP(float XAREA, float YAREA, float ANGLE) {
  const float pi = 3.1415927f;
  const float A = std::sqrt(XAREA * XAREA + YAREA * YAREA);
  float theta = std::fabs(ANGLE - pi * std::trunc(ANGLE / pi));
  if (theta > pi / 2.0f) theta = pi - theta;
  // With no beam-on area the head-on area alone is seen, by the cosine.
  if (YAREA == 0.0f) return std::fabs(XAREA) * std::cos(theta);
  theta += std::atan(XAREA / YAREA);
  return A * std::sin(theta);
}

float ELIPS_PROJ(float XAREA, float YAREA, float ANGLE) {
  const float s = std::sin(ANGLE);
  return XAREA + (YAREA - XAREA) * (s * s);
}

}  // namespace harlox
