#include "excursions/corners.hpp"

#include <cmath>
#include <utility>

#include "util/vectors.hpp"

namespace harlox {

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kStartHigh = 1.0e30f;
constexpr float kStartLow = -1.0e30f;
constexpr int kRegionPoints = 4;

// The region frame: the mean position and the radial direction.
struct RegionFrame {
  float XC;      // mean global x
  float YC;      // mean global y
  float COSOFF;  // cosine of the radial direction
  float SINOFF;  // sine of the radial direction
};

// Transverse half-extent and yaw excursion of one level.
struct Transverse {
  float NETOUT;  // transverse half-extent, length
  float NETYAW;  // yaw excursion, radians
};

Transverse transverse_extent(const float& YAWARM, const float& REQLBM, const float& COSDEL,
                             const std::int32_t& LFINDEX, const std::int32_t& IPEAK, const float& LOSWYW,
                             const float& HISWYW, const float& HSYSIG, const float& YAW_COR_FAC,
                             bool legacy) {
  if (!legacy) return {LOSWYW, HISWYW};
  const float HSYOUT = YAWARM * HISWYW * COSDEL;
  if (LFINDEX == IPEAK) {
    // The two yaw modes combined linearly, the high mode weighted.
    float t = HISWYW != 0.0f ? (HSYSIG / HISWYW) * HSYOUT : HSYOUT;
    t = std::copysign(std::fabs(t), LOSWYW);
    return {LOSWYW * REQLBM + YAW_COR_FAC * t, YAW_COR_FAC * std::fabs(HSYSIG) + std::fabs(LOSWYW)};
  }
  const float low = LOSWYW * REQLBM;
  return {std::sqrt(low * low + HSYOUT * HSYOUT), std::sqrt(LOSWYW * LOSWYW + HISWYW * HISWYW)};
}

// A boundary point in the region frame: radial u, transverse v.
struct RegionPoint {
  float u;
  float v;
};

void rectangle_points(float NETINP, float NETINM, float NETOUT, RegionPoint (&p)[kRegionPoints]) {
  p[0] = {NETINP, NETOUT};
  p[1] = {NETINP, -NETOUT};
  p[2] = {NETINM, NETOUT};
  p[3] = {NETINM, -NETOUT};
}

bool all_finite(const RegionPoint (&p)[kRegionPoints]) {
  for (const RegionPoint& q : p) {
    if (!std::isfinite(q.u) || !std::isfinite(q.v)) return false;
  }
  return true;
}

// The ellipse's tangency points with lines parallel to the global x axis
// (points 1, 2: its global y extremes) and to the global y axis (3, 4: its
// global x extremes). The formulas divide by TANOFF and by the transverse
// width; where either is 0 (a mean position on the global x axis, which a tow
// often has, or no transverse extent) the points are their limits.
void ellipse_points(float NETINP, float NETINM, float NETOUT, float TANOFF, RegionPoint (&p)[kRegionPoints]) {
  const float XCP = 0.5f * (NETINP + NETINM);
  const float NETIPS = NETINP - NETINM;
  const float NETOPS = 2.0f * NETOUT;
  const float half_width = 0.5f * std::fabs(NETIPS);
  if (NETOUT == 0.0f) {
    // All four fall on the radial axis.
    p[0] = {XCP - half_width, 0.0f};
    p[1] = {XCP + half_width, 0.0f};
    p[2] = {XCP + half_width, 0.0f};
    p[3] = {XCP - half_width, 0.0f};
    return;
  }
  const float t = TANOFF;
  if (t != 0.0f) {
    const float r1 = t * NETIPS / NETOPS;
    const float r2 = NETIPS / (NETOPS * t);
    const float ROOTF1 = std::sqrt(1.0f + r1 * r1);
    const float ROOTF2 = std::sqrt(1.0f + r2 * r2);
    const float XPMAX1 = -0.5f * t * NETIPS * NETIPS / (NETOPS * ROOTF1);
    const float YPMAX1 = -0.5f * NETOPS / ROOTF1;
    const float XPMAX2 = 0.5f * NETIPS * NETIPS / (t * NETOPS * ROOTF2);
    const float YPMAX2 = -0.5f * NETOPS / ROOTF2;
    p[0] = {XCP + XPMAX1, YPMAX1};
    p[1] = {XCP - XPMAX1, -YPMAX1};
    p[2] = {XCP + XPMAX2, YPMAX2};
    p[3] = {XCP - XPMAX2, -YPMAX2};
    if (all_finite(p)) return;
  }
  p[0] = {XCP, -NETOUT};
  p[1] = {XCP, NETOUT};
  p[2] = {XCP + half_width, 0.0f};
  p[3] = {XCP - half_width, 0.0f};
}

void to_global(const RegionFrame& f, const RegionPoint (&p)[kRegionPoints], float (&x)[kRegionPoints],
               float (&y)[kRegionPoints]) {
  for (int i = 0; i < kRegionPoints; ++i) {
    x[i] = f.XC + p[i].u * f.COSOFF - p[i].v * f.SINOFF;
    y[i] = f.YC + p[i].u * f.SINOFF + p[i].v * f.COSOFF;
  }
}

// A candidate that beats the running extreme becomes it, with its pose.
void take_if(bool beats, float& extreme, float value, float* Q, float x, float y, float heading) {
  if (!beats) return;
  extreme = value;
  Q[0] = x;
  Q[1] = y;
  Q[2] = heading;
}

}  // namespace

void GLOB_XY(const float& YAWARM, const float& VESANG, const float& XC, const float& YC,
             const std::int32_t& LFINDEX, const std::int32_t& IPEAK, const std::int32_t& ELIPSM,
             const float& SURGP, const float& SURGM, const float& /*SRGSIG*/, const float& LOSWYW,
             const float& /*LSYSIG*/, const float& HISWYW, const float& HSYSIG, const float& YAW_COR_FAC,
             float& XMAX, float& YMAX, float& XMIN, float& YMIN, float* XMAXQ, float* YMAXQ,
             float* XMINQ, float* YMINQ, float& YAWMAXQ, float& YAWMINQ, const logical& LEGACY) {
  const bool legacy = LEGACY != 0;
  const float OFFRAD = (XC == 0.0f && YC == 0.0f) ? 0.0f : std::atan2(YC, XC);
  const float COSDEL = std::cos(OFFRAD - VESANG);
  const RegionFrame frame{XC, YC, std::cos(OFFRAD), std::sin(OFFRAD)};
  const float TANOFF = std::tan(OFFRAD);
  const float REQLBM = std::sqrt(XC * XC + YC * YC);

  const float NETINP = legacy ? SURGP : -SURGP;
  const float NETINM = legacy ? SURGM : -SURGM;
  const Transverse tr =
      transverse_extent(YAWARM, REQLBM, COSDEL, LFINDEX, IPEAK, LOSWYW, HISWYW, HSYSIG, YAW_COR_FAC, legacy);
  YAWMAXQ = VESANG + tr.NETYAW;
  YAWMINQ = VESANG - tr.NETYAW;

  RegionPoint p[kRegionPoints];
  if (ELIPSM == 0) {
    rectangle_points(NETINP, NETINM, tr.NETOUT, p);
  } else {
    ellipse_points(NETINP, NETINM, tr.NETOUT, TANOFF, p);
  }
  float XPOINT[kRegionPoints];
  float YPOINT[kRegionPoints];
  to_global(frame, p, XPOINT, YPOINT);
  GET_CORNERS(VESANG, tr.NETYAW, XPOINT, YPOINT, kRegionPoints, XMAX, YMAX, XMIN, YMIN, XMAXQ, YMAXQ,
              XMINQ, YMINQ);
}

void GET_CORNERS(const float& VESANG, const float& NETYAW, const float* XPOINT, const float* YPOINT,
                 const std::int32_t& NPOINT, float& XRMAX, float& YRMAX, float& XRMIN, float& YRMIN,
                 float* XMAXQ, float* YMAXQ, float* XMINQ, float* YMINQ) {
  XRMAX = kStartLow;
  YRMAX = kStartLow;
  XRMIN = kStartHigh;
  YRMIN = kStartHigh;
  const int n = NPOINT < kRegionPoints ? NPOINT : kRegionPoints;
  for (int i = 0; i < n; ++i) {
    if (XPOINT[i] > XRMAX) XRMAX = XPOINT[i];
    if (YPOINT[i] > YRMAX) YRMAX = YPOINT[i];
    if (XPOINT[i] < XRMIN) XRMIN = XPOINT[i];
    if (YPOINT[i] < YRMIN) YRMIN = YPOINT[i];
  }

  float FXMAX = kStartLow;
  float FYMAX = kStartLow;
  float FXMIN = kStartHigh;
  float FYMIN = kStartHigh;
  for (int i = 0; i < n; ++i) {
    const float x = XPOINT[i];
    const float y = YPOINT[i];
    const float r = std::sqrt(x * x + y * y);
    // Direction from the point to the global origin, relative to the mean
    // heading; the two candidate headings turn the vessel by -/+ delta.
    const float alpha = std::atan2(y, x) - VESANG + kPi;
    const float delta = std::copysign(std::fabs(NETYAW), alpha);
    float FXPLS = r * std::cos(alpha + delta);
    float FYPLS = r * std::sin(alpha + delta);
    const float heading_a = VESANG - delta;
    const float heading_b = VESANG + delta;
    float AFXMAX = ANGSYM(heading_a);
    float AFYMAX = AFXMAX;
    float FXMNS = r * std::cos(alpha - delta);
    float FYMNS = r * std::sin(alpha - delta);
    float AFXMIN = ANGSYM(heading_b);
    float AFYMIN = AFXMIN;
    if (FXPLS < FXMNS) {
      std::swap(FXPLS, FXMNS);
      std::swap(AFXMAX, AFXMIN);
    }
    if (FYPLS < FYMNS) {
      std::swap(FYPLS, FYMNS);
      std::swap(AFYMAX, AFYMIN);
    }
    take_if(FXPLS > FXMAX, FXMAX, FXPLS, XMAXQ, x, y, AFXMAX);
    take_if(FXMNS < FXMIN, FXMIN, FXMNS, XMINQ, x, y, AFXMIN);
    take_if(FYPLS > FYMAX, FYMAX, FYPLS, YMAXQ, x, y, AFYMAX);
    take_if(FYMNS < FYMIN, FYMIN, FYMNS, YMINQ, x, y, AFYMIN);
  }
}

}  // namespace harlox
