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

// The search of a swung ellipse's extreme: golden-section steps on the
// ellipse's parameter, enough to narrow a half turn below 1e-12 rad.
constexpr int kGoldenSteps = 64;
constexpr double kGolden = 0.6180339887498949;
constexpr double kQuarterTurn = 1.5707963267948966;

// The largest value of F on [a, b], where F has one maximum, by golden
// sections: the parameter of that maximum.
template <class F>
double golden_maximum(F&& f, double a, double b) {
  double c = b - kGolden * (b - a), d = a + kGolden * (b - a);
  double fc = f(c), fd = f(d);
  for (int i = 0; i < kGoldenSteps; ++i) {
    if (fc >= fd) {
      b = d;
      d = c;
      fd = fc;
      c = b - kGolden * (b - a);
      fc = f(c);
    } else {
      a = c;
      c = d;
      fc = fd;
      d = a + kGolden * (b - a);
      fd = f(d);
    }
  }
  return 0.5 * (a + b);
}

// The ellipse points on the swing. The swing bends the ellipse about the
// origin: the flat ellipse's tangency points, carried onto the swing, lie on
// the swung ellipse but no longer at its global extremes (by up to a few
// hundredths of a foot on a tow swinging 12 degrees). Each point moves along
// the ellipse, u = XCP + A cos t, v = B sin t, to the swung ellipse's extreme
// in its own direction (points 1, 2 the global y extremes, 3, 4 the x
// extremes, the larger coordinate of each pair its maximum), searched from
// the flat point's parameter within a quarter turn each way.
void swing_ellipse_points(float XC, float YC, float REQLBM, float NETINP, float NETINM, float NETOUT,
                          RegionPoint (&p)[kRegionPoints]) {
  const double R = REQLBM;
  const double OFFRAD = std::atan2(static_cast<double>(YC), static_cast<double>(XC));
  const double XCP = 0.5 * (static_cast<double>(NETINP) + NETINM);
  const double A = 0.5 * (static_cast<double>(NETINP) - NETINM);
  const double B = NETOUT;
  // Global x (axis 0) or y (axis 1) of the ellipse's point at parameter t.
  const auto coordinate = [&](double t, int axis) {
    const double radius = R + XCP + A * std::cos(t);
    const double angle = OFFRAD + B * std::sin(t) / R;
    return radius * (axis == 0 ? std::cos(angle) : std::sin(angle));
  };
  const auto parameter = [&](const RegionPoint& q) {
    const double c = A != 0.0 ? (q.u - XCP) / A : 0.0;
    const double s = B != 0.0 ? q.v / B : 0.0;
    return std::atan2(s, c);
  };
  // The point moved to the extreme of SIGN times the coordinate AXIS.
  const auto move_to_extreme = [&](RegionPoint& q, double t0, int axis, double sign) {
    const auto value = [&](double t) { return sign * coordinate(t, axis); };
    const double t = golden_maximum(value, t0 - kQuarterTurn, t0 + kQuarterTurn);
    q = {static_cast<float>(XCP + A * std::cos(t)), static_cast<float>(B * std::sin(t))};
  };
  constexpr int kY = 1, kX = 0;
  for (int pair = 0; pair < 2; ++pair) {
    const int axis = pair == 0 ? kY : kX;
    RegionPoint& first = p[2 * pair];
    RegionPoint& second = p[2 * pair + 1];
    const double t1 = parameter(first), t2 = parameter(second);
    const double sign = coordinate(t1, axis) > coordinate(t2, axis) ? 1.0 : -1.0;
    move_to_extreme(first, t1, axis, sign);
    move_to_extreme(second, t2, axis, -sign);
  }
}

// The region's points on the swing about the origin: the radial coordinate
// a distance from it, the sideways one an arc of the mean separation REQLBM
// (the length that made the low sway-yaw mode's swing angle a distance).
void to_global(float XC, float YC, float REQLBM, const RegionPoint (&p)[kRegionPoints], float (&x)[kRegionPoints],
               float (&y)[kRegionPoints]) {
  for (int i = 0; i < kRegionPoints; ++i) {
    const PlanPoint q = swing_arc_point(XC, YC, p[i].u, p[i].v, REQLBM);
    x[i] = q.x;
    y[i] = q.y;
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

PlanPoint swing_arc_point(float XC, float YC, float ALONG, float ACROSS, float ARM) {
  const float R = std::sqrt(XC * XC + YC * YC);
  const float OFFRAD = R == 0.0f ? 0.0f : std::atan2(YC, XC);
  if (R == 0.0f || ARM == 0.0f) {
    const float c = std::cos(OFFRAD), s = std::sin(OFFRAD);
    return {XC + ALONG * c - ACROSS * s, YC + ALONG * s + ACROSS * c};
  }
  const float radius = R + ALONG;
  const float angle = OFFRAD + ACROSS / ARM;
  return {radius * std::cos(angle), radius * std::sin(angle)};
}

PlanExtremes swing_region_extremes(float XC, float YC, float ALONG_MIN, float ALONG_MAX, float ACROSS_MIN,
                                   float ACROSS_MAX, float ARM) {
  PlanExtremes e{kStartLow, kStartHigh, kStartLow, kStartHigh};
  const auto add = [&e](float x, float y) {
    e.xmax = std::fmax(e.xmax, x);
    e.xmin = std::fmin(e.xmin, x);
    e.ymax = std::fmax(e.ymax, y);
    e.ymin = std::fmin(e.ymin, y);
  };
  const float along[2] = {ALONG_MIN, ALONG_MAX};
  for (const float a : along) {
    for (const float s : {ACROSS_MIN, ACROSS_MAX}) {
      const PlanPoint p = swing_arc_point(XC, YC, a, s, ARM);
      add(p.x, p.y);
    }
  }
  const float R = std::sqrt(XC * XC + YC * YC);
  if (R == 0.0f || ARM == 0.0f) return e;
  // The global axes the swing turns through, a quarter turn each: +x, +y,
  // -x, -y; at most one whole turn of them.
  constexpr double kQuarter = 1.5707963267948966;
  constexpr float kAxis[4][2] = {{1.0f, 0.0f}, {0.0f, 1.0f}, {-1.0f, 0.0f}, {0.0f, -1.0f}};
  const double OFFRAD = std::atan2(static_cast<double>(YC), static_cast<double>(XC));
  const double first = OFFRAD + std::fmin(ACROSS_MIN, ACROSS_MAX) / static_cast<double>(ARM);
  const double last = OFFRAD + std::fmax(ACROSS_MIN, ACROSS_MAX) / static_cast<double>(ARM);
  // The first axis at or after the first sideways extreme, in quarter turns
  // from +x; the count of axes reached is an integer, since far out (a tiny
  // arm) a double count stops advancing near 2^53.
  const double k0 = std::ceil(first / kQuarter);
  if (!std::isfinite(k0)) return e;
  const int axis0 = static_cast<int>(k0 - 4.0 * std::floor(k0 / 4.0));
  const bool whole_turn = last - first >= 4.0 * kQuarter;
  for (int i = 0; i < 4; ++i) {
    if (!whole_turn && !((k0 + i) * kQuarter <= last)) break;
    const int axis = (axis0 + i) % 4;
    for (const float a : along) add((R + a) * kAxis[axis][0], (R + a) * kAxis[axis][1]);
  }
  return e;
}

void GLOB_XY(const float& YAWARM, const float& VESANG, const float& XC, const float& YC,
             const std::int32_t& LFINDEX, const std::int32_t& IPEAK, const std::int32_t& ELIPSM,
             const float& SURGP, const float& SURGM, const float& /*SRGSIG*/, const float& LOSWYW,
             const float& /*LSYSIG*/, const float& HISWYW, const float& HSYSIG, const float& YAW_COR_FAC,
             float& XMAX, float& YMAX, float& XMIN, float& YMIN, float* XMAXQ, float* YMAXQ,
             float* XMINQ, float* YMINQ, float& YAWMAXQ, float& YAWMINQ, const logical& LEGACY) {
  const bool legacy = LEGACY != 0;
  const float OFFRAD = (XC == 0.0f && YC == 0.0f) ? 0.0f : std::atan2(YC, XC);
  const float COSDEL = std::cos(OFFRAD - VESANG);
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
    if (REQLBM != 0.0f) swing_ellipse_points(XC, YC, REQLBM, NETINP, NETINM, tr.NETOUT, p);
  }
  float XPOINT[kRegionPoints];
  float YPOINT[kRegionPoints];
  to_global(XC, YC, REQLBM, p, XPOINT, YPOINT);
  GET_CORNERS(VESANG, tr.NETYAW, XPOINT, YPOINT, kRegionPoints, XMAX, YMAX, XMIN, YMIN, XMAXQ, YMAXQ,
              XMINQ, YMINQ);
  if (ELIPSM == 0) {
    // The rectangle on the swing bulges beyond its corners where it turns
    // through a global axis.
    const float out = std::fabs(tr.NETOUT);
    const PlanExtremes e = swing_region_extremes(XC, YC, std::fmin(NETINP, NETINM), std::fmax(NETINP, NETINM), -out,
                                                 out, REQLBM);
    XMAX = e.xmax;
    XMIN = e.xmin;
    YMAX = e.ymax;
    YMIN = e.ymin;
  }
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
