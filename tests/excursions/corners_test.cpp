// The bounding region of a level against its geometry, on the swing about
// the mooring point at the origin: the rectangle's corners, the inscribed
// ellipse's extremes against a dense sample of the swung ellipse, the
// degenerate ellipse's limit points, and the snapshot poses against a
// brute-force search over the points and both headings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "excursions/corners.hpp"
#include "support/swing_region.hpp"
#include "util/vectors.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

constexpr double kPi = 3.14159265358979323846;

// Inputs of one GLOB_XY call.
struct Region {
  float yawarm = 0, vesang = 0, xc = 0, yc = 0;
  std::int32_t lfindex = 1, ipeak = 3, elipsm = 0;
  float surgp = 0, surgm = 0, loswyw = 0, hiswyw = 0, hsysig = 0, yaw_cor_fac = 0;
  logical legacy = 0;
};

struct RegionOut {
  float xmax, ymax, xmin, ymin;
  float xmaxq[4] = {-9, -9, -9, -9}, ymaxq[4] = {-9, -9, -9, -9}, xminq[4] = {-9, -9, -9, -9},
        yminq[4] = {-9, -9, -9, -9};
  float yawmaxq, yawminq;
};

RegionOut glob_xy(const Region& g) {
  RegionOut o{};
  const float unused = 777.0f;
  GLOB_XY(g.yawarm, g.vesang, g.xc, g.yc, g.lfindex, g.ipeak, g.elipsm, g.surgp, g.surgm, unused, g.loswyw,
          unused, g.hiswyw, g.hsysig, g.yaw_cor_fac, o.xmax, o.ymax, o.xmin, o.ymin, o.xmaxq, o.ymaxq, o.xminq,
          o.yminq, o.yawmaxq, o.yawminq, g.legacy);
  return o;
}

using testing::PlanBounds;

// The region as a set of (u, v) points in its frame (u along the mean
// offset, v across it), put on the swing: the ellipse sampled densely, the
// rectangle as the swung region of its extents.
PlanBounds sampled(const Region& g, double u_lo, double u_hi, double half_v, bool ellipse) {
  if (!ellipse) return testing::swung_region(g.xc, g.yc, {u_lo, u_hi}, {-half_v, half_v});
  PlanBounds e;
  const double uc = 0.5 * (u_lo + u_hi), a = 0.5 * std::fabs(u_hi - u_lo);
  for (int k = 0; k < 200000; ++k) {
    const double t = 2 * kPi * k / 200000;
    const auto [x, y] = testing::on_swing(g.xc, g.yc, uc + a * std::cos(t), half_v * std::sin(t));
    e.add(x, y);
  }
  return e;
}

void expect_extremes(const RegionOut& o, const PlanBounds& e, double tol) {
  EXPECT_NEAR(o.xmax, e.xmax, tol);
  EXPECT_NEAR(o.ymax, e.ymax, tol);
  EXPECT_NEAR(o.xmin, e.xmin, tol);
  EXPECT_NEAR(o.ymin, e.ymin, tol);
}

// Rectangle and ellipse (non-legacy: transverse half-extent LOSWYW, radial
// extents -SURGP and -SURGM) in every quadrant, against the sampled region.
TEST(BoundingRegion, RectangleAndEllipseMatchTheirGeometry) {
  struct Case {
    float xc, yc, surgp, surgm, netout;
  };
  for (const Case& c : {Case{100, 50, -12, 5, 4}, Case{-80, 120, 3, -9, 7}, Case{-60, -30, -2, 8, 1.5f},
                        Case{40, -200, -20, -4, 10}, Case{0, 90, -5, 5, 3}}) {
    for (std::int32_t elipsm : {0, 1}) {
      SCOPED_TRACE(::testing::Message() << c.xc << ' ' << c.yc << " ellipse " << elipsm);
      Region g;
      g.vesang = 0.4f;
      g.xc = c.xc;
      g.yc = c.yc;
      g.elipsm = elipsm;
      g.surgp = c.surgp;
      g.surgm = c.surgm;
      g.loswyw = c.netout;
      g.hiswyw = 0.05f;
      const RegionOut o = glob_xy(g);
      const PlanBounds e = sampled(g, -c.surgm, -c.surgp, c.netout, elipsm != 0);
      expect_extremes(o, e, elipsm != 0 ? 2e-3 : 2e-4);
      EXPECT_FLOAT_EQ(o.yawmaxq, 0.45f);
      EXPECT_FLOAT_EQ(o.yawminq, 0.35f);
    }
  }
}

// The ellipse is inscribed in the rectangle of the same inputs, both on the
// swing.
TEST(BoundingRegion, EllipseLiesInsideItsRectangle) {
  for (logical legacy : {0, 1}) {
    Region g;
    g.xc = 70;
    g.yc = -40;
    g.surgp = 9;
    g.surgm = -3;
    g.loswyw = legacy ? 0.02f : 6.0f;
    g.hiswyw = 0.01f;
    g.yawarm = 50;
    g.legacy = legacy;
    const RegionOut box = glob_xy(g);
    g.elipsm = 1;
    const RegionOut ell = glob_xy(g);
    EXPECT_LE(ell.xmax, box.xmax);
    EXPECT_LE(ell.ymax, box.ymax);
    EXPECT_GE(ell.xmin, box.xmin);
    EXPECT_GE(ell.ymin, box.ymin);
    // Both hold the mean position, which lies inside the ellipse.
    for (const RegionOut* o : {&ell, &box}) {
      EXPECT_LT(o->xmin, g.xc);
      EXPECT_GT(o->xmax, g.xc);
      EXPECT_LT(o->ymin, g.yc);
      EXPECT_GT(o->ymax, g.yc);
    }
  }
}

// A mean position on the global x axis (a tow's usual geometry) or a zero
// transverse extent leaves the ellipse formulas without a value: the limit
// points hold, carried onto the swing. Mean (100, 0), SURGP -10, SURGM 4,
// NETOUT 3: x 96..110 (on the axis, where the swing does not bend the
// ellipse's ends), y the swung ellipse's, near +-3 (against +-3 when flat).
// With the mean position at the origin there is no swing.
TEST(BoundingRegion, DegenerateEllipseTakesItsLimitPoints) {
  Region g;
  g.xc = 100;
  g.elipsm = 1;
  g.surgp = -10;
  g.surgm = 4;
  g.loswyw = 3;
  RegionOut o = glob_xy(g);
  EXPECT_FLOAT_EQ(o.xmax, 110.0f);
  EXPECT_FLOAT_EQ(o.xmin, 96.0f);
  const PlanBounds swung = sampled(g, -4, 10, 3, true);
  EXPECT_NEAR(o.ymax, swung.ymax, 1e-4);
  EXPECT_NEAR(o.ymin, swung.ymin, 1e-4);
  EXPECT_GT(o.ymax, 3.05f);  // the swing bends the ellipse's ends outward, to 103 sin(0.03) and more

  g.loswyw = 0;  // no transverse extent: all on the radial axis
  o = glob_xy(g);
  EXPECT_FLOAT_EQ(o.xmax, 110.0f);
  EXPECT_FLOAT_EQ(o.xmin, 96.0f);
  EXPECT_EQ(o.ymax, 0.0f);
  EXPECT_EQ(o.ymin, 0.0f);

  g.xc = 0;  // mean at the origin: radial axis along x
  g.loswyw = 2;
  o = glob_xy(g);
  EXPECT_FLOAT_EQ(o.xmax, 10.0f);
  EXPECT_FLOAT_EQ(o.xmin, -4.0f);
  EXPECT_FLOAT_EQ(o.ymax, 2.0f);
  EXPECT_FLOAT_EQ(o.ymin, -2.0f);
  for (const float* q : {o.xmaxq, o.ymaxq, o.xminq, o.yminq}) {
    EXPECT_TRUE(std::isfinite(q[0]) && std::isfinite(q[1]) && std::isfinite(q[2]));
  }
}

// Legacy processing: the corners at radial coordinates SURGP and SURGM
// (non-legacy: their negatives); the transverse extent and yaw from the two
// yaw modes, combined linearly at the peak level and as a root sum of
// squares at the others. On the x axis each corner (u, +-NETOUT) lies on the
// swing at ((200 + u) cos a, +-(200 + u) sin a), a = NETOUT / 200; the
// outer arc crosses the x axis at 200 + SURGP, the rectangle's largest x.
TEST(BoundingRegion, LegacyExtents) {
  Region g;
  g.xc = 200;  // on the x axis: radial along x, transverse along y
  g.surgp = 10;
  g.surgm = -6;
  g.yawarm = 40;
  g.vesang = 0.3f;
  g.loswyw = 0.02f;
  g.hiswyw = 0.01f;
  g.hsysig = 0.004f;
  g.yaw_cor_fac = 0.5f;
  g.legacy = 1;
  const auto expect_box = [](const RegionOut& o, double outer, double inner, double netout) {
    const double a = netout / 200;
    EXPECT_NEAR(o.xmax, outer, 1e-4);
    EXPECT_NEAR(o.xmin, inner * std::cos(a), 1e-4);
    EXPECT_NEAR(o.ymax, outer * std::sin(std::fabs(a)), 1e-5);
    EXPECT_NEAR(o.ymin, -outer * std::sin(std::fabs(a)), 1e-5);
  };

  g.lfindex = 1;
  RegionOut o = glob_xy(g);
  const double hsyout = 40 * 0.01 * std::cos(0.0 - 0.3);
  expect_box(o, 210, 194, std::hypot(0.02 * 200, hsyout));
  EXPECT_NEAR(o.yawmaxq - 0.3f, std::hypot(0.02, 0.01), 1e-7);

  g.legacy = 0;
  o = glob_xy(g);
  expect_box(o, 206, 190, 0.02);

  g.legacy = 1;
  g.lfindex = 3;  // the peak level
  o = glob_xy(g);
  expect_box(o, 210, 194, 0.02 * 200 + 0.5 * (0.004 / 0.01) * hsyout);
  EXPECT_NEAR(o.yawmaxq - 0.3f, 0.5 * 0.004 + 0.02, 1e-7);
  EXPECT_NEAR(o.yawminq - 0.3f, -(0.5 * 0.004 + 0.02), 1e-7);

  g.loswyw = -0.02f;  // the high-mode term takes the low mode's sign
  o = glob_xy(g);
  expect_box(o, 210, 194, -0.02 * 200 - 0.5 * (0.004 / 0.01) * hsyout);

  g.loswyw = 0.02f;
  g.hiswyw = 0;  // no high-mode yaw: the transverse extent is the low mode's alone
  o = glob_xy(g);
  expect_box(o, 210, 194, 0.02 * 200);
  EXPECT_NEAR(o.yawmaxq - 0.3f, 0.5 * 0.004 + 0.02, 1e-7);
}

// Every point of the region lies on the swing about the origin, the mooring
// point: a corner (u, v) at the mean separation plus u from it, whatever the
// bearing, with v an arc. A swing of 356 ft on 1781 ft keeps each corner at
// 1781 + u, where the straight step put it 35.6 ft farther out. The
// extremes are the swung rectangle's: at 0, 90 and 180 degrees its outer arc
// crosses an axis, 35.5 ft beyond its corners along the offset (while the
// corners fall 27 ft short of the mean position there).
TEST(BoundingRegion, CornersLieOnTheSwing) {
  constexpr double kDegree = kPi / 180;
  for (const double bearing : {0.0, 90.0, 115.0, 180.0}) {
    for (const double across : {40.0, 356.0}) {
      SCOPED_TRACE(::testing::Message() << bearing << ' ' << across);
      Region g;
      g.xc = static_cast<float>(1781 * std::cos(bearing * kDegree));
      g.yc = static_cast<float>(1781 * std::sin(bearing * kDegree));
      g.vesang = static_cast<float>(bearing * kDegree + kPi);
      g.surgp = 8;
      g.surgm = -9;
      g.loswyw = static_cast<float>(across / 1781);
      g.legacy = 1;
      const RegionOut o = glob_xy(g);
      for (const float* q : {o.xmaxq, o.ymaxq, o.xminq, o.yminq}) {
        const double r = std::hypot(q[0], q[1]);
        EXPECT_TRUE(std::fabs(r - 1789) < 2e-3 || std::fabs(r - 1772) < 2e-3) << r;
        const double turn = std::remainder(std::atan2(q[1], q[0]) - bearing * kDegree, 2 * kPi);
        EXPECT_NEAR(std::fabs(turn), across / 1781, 2e-6);
      }
      const PlanBounds e = sampled(g, -9, 8, across, false);
      expect_extremes(o, e, 2e-3);
    }
  }
}

// A swing through a whole turn or more reaches every global axis: each of
// the region's extremes is its outer radius R + ALONG_MAX on that axis,
// whatever the corners. Also far out, where the sideways extremes over a
// tiny arm lie some 1e17 radians from the mean offset and a count of the
// axes in doubles no longer advances.
TEST(BoundingRegion, SwingThroughAWholeTurnReachesEveryAxis) {
  struct Case {
    const char* name;
    float xc, yc, across_min, across_max, arm;
  };
  const Case cases[] = {
      {"eight radians at 30 degrees", 866.0254f, 500.0f, -4000.0f, 4000.0f, 1000.0f},
      {"far out to both sides", 1000.0f, 0.0f, -1.0e8f, 1.0e8f, 1.0e-9f},
      {"far out to one side", 0.0f, 1000.0f, 3.0e8f, 5.0e8f, 1.0e-9f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PlanExtremes e = swing_region_extremes(c.xc, c.yc, -20.0f, 50.0f, c.across_min, c.across_max, c.arm);
    const double outer = std::hypot(c.xc, c.yc) + 50.0;
    EXPECT_NEAR(e.xmax, outer, 1e-3);
    EXPECT_NEAR(e.ymax, outer, 1e-3);
    EXPECT_NEAR(e.xmin, -outer, 1e-3);
    EXPECT_NEAR(e.ymin, -outer, 1e-3);
  }
}

// The four snapshot poses against a brute-force search: at every point both
// headings VESANG -/+ NETYAW, the components of the vector toward the origin
// in vessel axes.
TEST(SnapshotPoses, MatchABruteForceSearch) {
  struct Case {
    float vesang, netyaw;
    std::vector<float> x, y;
  };
  const std::vector<Case> cases = {
      {0.3f, 0.1f, {110, 95, 104, 90}, {20, -5, 14, 2}},
      {-2.8f, 0.25f, {-50, -70, -55, -66}, {-30, -10, -40, -25}},
      {3.0f, 0.2f, {-120, -100, -115, -106}, {3, -4, -1, 2}},  // headings wrap past pi
      {1.2f, -0.15f, {10, -30, 25, 0}, {80, 60, 75, 66}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.vesang);
    float xmax, ymax, xmin, ymin;
    float q[4][4];
    for (auto& row : q) std::fill(row, row + 4, -9.0f);
    const std::int32_t n = 4;
    GET_CORNERS(c.vesang, c.netyaw, c.x.data(), c.y.data(), n, xmax, ymax, xmin, ymin, q[0], q[1], q[2], q[3]);
    EXPECT_EQ(xmax, *std::max_element(c.x.begin(), c.x.end()));
    EXPECT_EQ(ymin, *std::min_element(c.y.begin(), c.y.end()));

    struct Best {
      double value;
      int point;
      double heading;
    };
    Best fxmax{-1e300, 0, 0}, fxmin{1e300, 0, 0}, fymax{-1e300, 0, 0}, fymin{1e300, 0, 0};
    for (int i = 0; i < 4; ++i) {
      for (double h : {c.vesang - std::fabs(c.netyaw), c.vesang + std::fabs(c.netyaw)}) {
        const double fx = -c.x[i] * std::cos(h) - c.y[i] * std::sin(h);
        const double fy = c.x[i] * std::sin(h) - c.y[i] * std::cos(h);
        if (fx > fxmax.value) fxmax = {fx, i, h};
        if (fx < fxmin.value) fxmin = {fx, i, h};
        if (fy > fymax.value) fymax = {fy, i, h};
        if (fy < fymin.value) fymin = {fy, i, h};
      }
    }
    const Best* want[4] = {&fxmax, &fymax, &fxmin, &fymin};
    for (int k = 0; k < 4; ++k) {
      SCOPED_TRACE(k);
      EXPECT_EQ(q[k][0], c.x[want[k]->point]);
      EXPECT_EQ(q[k][1], c.y[want[k]->point]);
      EXPECT_NEAR(q[k][2], ANGSYM(static_cast<float>(want[k]->heading)), 1e-6f);
      EXPECT_GT(q[k][2], -3.1415927f);
      EXPECT_LE(q[k][2], 3.1415927f);
      EXPECT_EQ(q[k][3], -9.0f);  // element 4 is the caller's
    }
  }
}

// No yaw: every pose carries the mean heading; no points: the extremes keep
// their starts and no pose is written; a point at the origin contributes
// zero components.
TEST(SnapshotPoses, EdgeCases) {
  float xmax, ymax, xmin, ymin;
  float q[4][4];
  for (auto& row : q) std::fill(row, row + 4, -9.0f);
  const float xs[4] = {5, -3, 2, 7};
  const float ys[4] = {1, 4, -6, 0};
  GET_CORNERS(3.5f, 0.0f, xs, ys, 4, xmax, ymax, xmin, ymin, q[0], q[1], q[2], q[3]);
  for (auto& row : q) EXPECT_FLOAT_EQ(row[2], ANGSYM(3.5f));

  for (auto& row : q) std::fill(row, row + 4, -9.0f);
  GET_CORNERS(0.0f, 0.1f, xs, ys, 0, xmax, ymax, xmin, ymin, q[0], q[1], q[2], q[3]);
  EXPECT_EQ(xmax, -1.0e30f);
  EXPECT_EQ(ymax, -1.0e30f);
  EXPECT_EQ(xmin, 1.0e30f);
  EXPECT_EQ(ymin, 1.0e30f);
  for (auto& row : q) EXPECT_EQ(row[0], -9.0f);

  // The origin against a point whose x component toward the origin is
  // negative at both headings: the origin's zero is the largest x.
  const float ox[2] = {0, 10};
  const float oy[2] = {0, 0};
  GET_CORNERS(0.0f, 0.1f, ox, oy, 2, xmax, ymax, xmin, ymin, q[0], q[1], q[2], q[3]);
  EXPECT_EQ(q[0][0], 0.0f);
  EXPECT_EQ(q[0][1], 0.0f);
  EXPECT_EQ(q[2][0], 10.0f);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
