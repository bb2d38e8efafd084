#include "util/hullshape.hpp"

#include <algorithm>
#include <climits>
#include <cmath>

#include "util/dialogue.hpp"
#include "util/output.hpp"
#include "util/readers.hpp"

namespace harlox {

namespace {

// Above this many intervals the body is so eccentric that the coefficients
// become doubtful, and the user is told so once.
constexpr std::int32_t kWarnIntervals = 7500;
// The end of the interval of integration, pi/2 rounded to 32 bits (above
// pi/2: its tangent is negative).
constexpr float kQuarterTurn = 1.5707964f;

void write_many_intervals(std::int32_t NLOC, std::int32_t IOSCRN, std::int32_t ICYL) {
  if (ICYL != 0) {
    write_fmt(IOSCRN,
              "(/,' ++> Warning: Member ',I2,' requires',I7,' integration points',/,"
              "'              in ELPCOF; this may result in',' pathological mass coefficients.',/,"
              "'              Consider using a less eccentric member model;',' this will not',/,"
              "'              appreciably affect your added mass estimates.')",
              ICYL, NLOC);
  } else {
    write_fmt(IOSCRN,
              "(/,' ++> Warning: A highly eccentric body requires',I7,' integration points',/,"
              "'              in ELPCOF; this may result in',' pathological mass coefficients.',/,"
              "'              Contact Kelvane to report this message.')",
              NLOC);
  }
}

// Simpson's rule over NLOC intervals of DQLOC for a body so eccentric that
// the warning is given: each abscissa a multiple of the step and the sum in
// double precision. The 32-bit abscissa stepped by adding the step drifts
// by a rounding a step: from 9,022 intervals it passes the quarter turn,
// where the tangent turns negative and the integral is no number (a hull of
// a 9,999.9 ft waterline over a 15 ft draft lost its sway-yaw periods), and
// a 32-bit sum of millions of terms loses the digits by which the integral
// of a flat body falls short of 2.
template <typename Integrand>
float eccentric_simpson(const Integrand& integrand, std::int32_t NLOC, float DQLOC) {
  double sum = 1.0;
  for (std::int32_t i = 1; i < NLOC; ++i) {
    const double factor = i % 2 == 1 ? 4.0 : 2.0;
    sum += factor * integrand(static_cast<float>(i * static_cast<double>(DQLOC)));
  }
  return static_cast<float>(sum * DQLOC / 3.0);
}

}  // namespace

float ARGMAS(const float& X, const float& ABRAT2, const float& ACRAT2) {
  const float T = std::tan(X);
  const float D = (1.0f + T) * (1.0f + ABRAT2 * T) * (1.0f + ACRAT2 * T);
  const float C = std::cos(X);
  return 1.0f / (C * C * (1.0f + T) * std::sqrt(D));
}

float ARGMOM(const float& X, const float& ABRAT2, const float& ACRAT2) {
  const float T = std::tan(X);
  const float D = (1.0f + T) * (1.0f + ABRAT2 * T) * (1.0f + ACRAT2 * T);
  const float C = std::cos(X);
  return 1.0f / (C * C * (1.0f + ABRAT2 * T) * (1.0f + ACRAT2 * T) * std::sqrt(D));
}

std::int32_t ellipsoid_intervals(float ABRAT2, float ACRAT2, std::int32_t NPOINT, std::int32_t MASMOM) {
  std::int32_t NTEMP = NPOINT;
  if (NPOINT == 0) {
    // The more eccentric the body, the more intervals.
    const float XTMP = std::max({2.0f / ABRAT2, 2.0f / ACRAT2, 2.0f * ABRAT2, 2.0f * ACRAT2});
    NTEMP = fmt::trunc_to_i32(XTMP);
  }
  std::int32_t NLOC = NTEMP;
  if (NTEMP % 2 != 0 && NTEMP < INT32_MAX) NLOC = NTEMP + 1;
  NLOC = std::max(NLOC, MASMOM == 2 ? 4000 : 400);
  // Ratios of no use (a body of no size, no number or infinite) ask for
  // counts up to the largest integer, where the loop below would never end.
  return std::min(NLOC, kMaxEllipsoidIntervals);
}

void warn_ellipsoid_intervals(std::int32_t NLOC, std::int32_t IOSCRN, std::int32_t KBD, std::int32_t ICYL) {
  write_many_intervals(NLOC, IOSCRN, ICYL);
  std::int32_t LBACK = 0;
  PRSRET(IOSCRN, KBD, LBACK);
}

void ELPCOF(const float& ABRAT2, const float& ACRAT2, const std::int32_t& NPOINT, const std::int32_t& MASMOM,
            float& ELPSCF, const std::int32_t& IOSCRN, const std::int32_t& KBD, logical& ONEWRN,
            const std::int32_t& ICYL) {
  const std::int32_t NLOC = ellipsoid_intervals(ABRAT2, ACRAT2, NPOINT, MASMOM);
  if (NLOC > kWarnIntervals && ONEWRN == 0) {
    warn_ellipsoid_intervals(NLOC, IOSCRN, KBD, ICYL);
    ONEWRN = 1;
  }

  // Simpson's rule; the integrand is 1 at q = 0 and vanishes at pi/2, which
  // therefore adds nothing.
  const float DQLOC = kQuarterTurn / static_cast<float>(NLOC);
  const auto integrand = [&](float q) { return MASMOM == 1 ? ARGMAS(q, ABRAT2, ACRAT2) : ARGMOM(q, ABRAT2, ACRAT2); };
  if (NLOC > kWarnIntervals) {
    ELPSCF = eccentric_simpson(integrand, NLOC, DQLOC);
    return;
  }
  float SUM = 1.0f;
  float QLOC = DQLOC;
  for (std::int32_t ILOC = 2; ILOC <= NLOC; ++ILOC) {
    const float FAC = ILOC % 2 == 0 ? 4.0f : 2.0f;
    SUM = SUM + FAC * integrand(QLOC);
    QLOC = QLOC + DQLOC;
  }
  ELPSCF = SUM * DQLOC / 3.0f;
}

bool ellipsoid_integrable(float ABRAT2, float ACRAT2) {
  if (!(ABRAT2 > 0.0f) || !(ACRAT2 > 0.0f)) return false;
  const float XTMP = std::max({2.0f / ABRAT2, 2.0f / ACRAT2, 2.0f * ABRAT2, 2.0f * ACRAT2});
  return std::isfinite(XTMP) && XTMP <= static_cast<float>(kMaxEllipsoidIntervals);
}

float COFCLC(const std::int32_t& MASMOM, const float& ELPSCF, const float& ABRAT2, const float& ACRAT2) {
  if (MASMOM == 1) return ELPSCF / (2.0f - ELPSCF);
  const float ABRI2 = 1.0f / ABRAT2;  // (b/a)**2
  const float ACRI2 = 1.0f / ACRAT2;  // (c/a)**2
  const float DIFF = ABRI2 - ACRI2;
  const float SUM = ABRI2 + ACRI2;
  return DIFF * DIFF * ELPSCF / (SUM * (2.0f * ABRI2 * ACRI2 - ELPSCF * SUM));
}

float RECTCM(const float& ABRAT) {
  const float ALPHA = 1.215488f;
  const float BETA = -0.14883f;
  return ALPHA * std::pow(ABRAT, BETA);
}

void WPCHEK(const float* RBASE, const float* RTOP, const float& DRAFT, float* MEMVEC, float* DIRVEC,
            float& MEMLEN, float& WETLEN, float& TILTFC, std::int32_t& PIERCE) {
  for (int i = 0; i < 3; ++i) MEMVEC[i] = RTOP[i] - RBASE[i];
  MEMLEN = std::sqrt(MEMVEC[0] * MEMVEC[0] + MEMVEC[1] * MEMVEC[1] + MEMVEC[2] * MEMVEC[2]);
  // Rounding may leave a component a hair above 1.
  for (int i = 0; i < 3; ++i) DIRVEC[i] = std::min(MEMVEC[i] / MEMLEN, 1.0f);

  // Heights of base and top above the waterline.
  const float BASE = RBASE[2] - DRAFT;
  const float TOP = MEMLEN * DIRVEC[2] + BASE;

  if (TOP > 0.0f && BASE > 0.0f) {
    PIERCE = kDry;
  } else if (TOP <= 0.0f && BASE <= 0.0f) {
    PIERCE = kSubmerged;
  } else if (TOP > 0.0f && BASE < 0.0f) {
    PIERCE = kCrossing;
  } else if (TOP < 0.0f && BASE > 0.0f) {
    PIERCE = kInverted;
  } else if ((BASE == 0.0f && TOP > 0.0f) || (TOP == 0.0f && BASE > 0.0f)) {
    // Touching the waterline at one end only: nothing of it is under water.
    PIERCE = kDry;
  }

  if (PIERCE == kSubmerged) {
    WETLEN = MEMLEN;
    TILTFC = 1.0f;
  } else if (PIERCE == kDry) {
    WETLEN = 0.0f;
    TILTFC = 1.0f;
  } else {
    TILTFC = 1.0f / DIRVEC[2];
    WETLEN = -TILTFC * BASE;
  }
}

float GAMSTL(const float& WSURG, const float& WSCL, const float& CMSRG) {
  const float X = WSURG / WSCL;
  return (X * X + 0.2026f) * 0.0198f / (X * CMSRG);
}

}  // namespace harlox
