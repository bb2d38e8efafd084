// The second variant's bounding region, on the swing about the mooring
// point, against its worked example, a dense sample of the swung ellipse and
// its degenerate limits; the rotated per-source
// deviations against their closed form and invariants.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "excursions/lowlod2_geometry.hpp"
#include "records/equilb.hpp"
#include "records/tpcm.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

constexpr double kPi = 3.14159265358979323846;

// Inputs of one GLOB_XY2 call (legacy rule).
struct Region {
  float yawarm = 0, vesang = 0, xc = 0, yc = 0;
  std::int32_t lfindex = 1, elipsm = 0;
  float surgp = 0, surgm = 0, loswyw = 0, hiswyw = 0, hsysig = 0;
};

struct RegionOut {
  float xmax, ymax, xmin, ymin;
  float xmaxq[4] = {-9, -9, -9, -9}, ymaxq[4] = {-9, -9, -9, -9}, xminq[4] = {-9, -9, -9, -9},
        yminq[4] = {-9, -9, -9, -9};
  float yawmax = -9, yawmin = -9;
};

RegionOut glob_xy2(const Region& g) {
  RegionOut o{};
  const float unused = 777.0f;
  const std::int32_t ipeak = 3;
  const float yaw_cor_fac = 2.0f;
  GLOB_XY2(g.yawarm, g.vesang, g.xc, g.yc, g.lfindex, ipeak, g.elipsm, g.surgp, g.surgm, unused, g.loswyw,
           unused, g.hiswyw, g.hsysig, yaw_cor_fac, o.xmax, o.ymax, o.xmin, o.ymin, o.xmaxq, o.ymaxq, o.xminq,
           o.yminq, o.yawmax, o.yawmin, logical{1});
  return o;
}

// Mean position at bearing 30 degrees, radius 100; radial limits +10, -4;
// half-width 3 (level 1: LOSWYW 0.03 rad times the radius 100). The region
// lies on the swing about the origin: each point at 100 plus its radial
// coordinate from it, turned by its sideways coordinate over 100.
Region worked_example(std::int32_t elipsm) {
  Region g;
  g.xc = static_cast<float>(100 * std::cos(kPi / 6));
  g.yc = static_cast<float>(100 * std::sin(kPi / 6));
  g.vesang = 0.2f;
  g.elipsm = elipsm;
  g.surgp = 10;
  g.surgm = -4;
  g.loswyw = 0.03f;
  return g;
}

// The box's corners: (110 cos(30 deg + 0.03), 110 sin(30 deg + 0.03)) and
// the like (a straight step would give x 96.763, 81.638 and y 57.598,
// 45.402); the ellipse's extremes from a dense sample of the swung ellipse
// (flat: x 95.446, 82.956, y 55.859, 47.141).
TEST(GlobXy2, WorkedExampleBoxAndEllipse) {
  const RegionOut box = glob_xy2(worked_example(0));
  EXPECT_NEAR(box.xmax, 96.870, 1e-3);
  EXPECT_NEAR(box.xmin, 81.661, 1e-3);
  EXPECT_NEAR(box.ymax, 57.833, 1e-3);
  EXPECT_NEAR(box.ymin, 45.485, 1e-3);

  const RegionOut ell = glob_xy2(worked_example(1));
  EXPECT_NEAR(ell.xmax, 95.479, 1e-3);
  EXPECT_NEAR(ell.xmin, 82.967, 1e-3);
  EXPECT_NEAR(ell.ymax, 55.985, 1e-3);
  EXPECT_NEAR(ell.ymin, 47.174, 1e-3);

  // Element 4 of the poses is the caller's.
  for (const float* q : {ell.xmaxq, ell.ymaxq, ell.xminq, ell.yminq}) EXPECT_EQ(q[3], -9.0f);

  // The extreme headings: the mean heading turned by the level-1 yaw, the
  // two modes' yaws (0.03 and 0) added in quadrature; the poses take them.
  for (const RegionOut* o : {&box, &ell}) {
    EXPECT_NEAR(o->yawmax, 0.23f, 1e-6f);
    EXPECT_NEAR(o->yawmin, 0.17f, 1e-6f);
    for (const float* q : {o->xmaxq, o->ymaxq, o->xminq, o->yminq}) {
      EXPECT_TRUE(q[2] == o->yawmax || q[2] == o->yawmin) << q[2];
    }
  }
}

// The ellipse u = 3 + 7 cos t, v = 3 sin t about the mean position, on the
// swing (radius 100 + u, turned by v / 100 from the mean offset bearing),
// sampled densely, in several quadrants.
TEST(GlobXy2, EllipseExtremesMatchADenseSample) {
  for (double bearing : {kPi / 6, 2.0, -2.5, -0.7}) {
    SCOPED_TRACE(bearing);
    Region g = worked_example(1);
    g.xc = static_cast<float>(100 * std::cos(bearing));
    g.yc = static_cast<float>(100 * std::sin(bearing));
    const RegionOut o = glob_xy2(g);
    const double off = std::atan2(static_cast<double>(g.yc), static_cast<double>(g.xc));
    double xmax = -1e300, xmin = 1e300, ymax = -1e300, ymin = 1e300;
    for (int k = 0; k < 200000; ++k) {
      const double t = 2 * kPi * k / 200000;
      const double u = 3 + 7 * std::cos(t), v = 3 * std::sin(t);
      const double x = (100 + u) * std::cos(off + v / 100);
      const double y = (100 + u) * std::sin(off + v / 100);
      xmax = std::max(xmax, x);
      xmin = std::min(xmin, x);
      ymax = std::max(ymax, y);
      ymin = std::min(ymin, y);
    }
    EXPECT_NEAR(o.xmax, xmax, 1e-3);
    EXPECT_NEAR(o.xmin, xmin, 1e-3);
    EXPECT_NEAR(o.ymax, ymax, 1e-3);
    EXPECT_NEAR(o.ymin, ymin, 1e-3);
  }
}

// On the positive global x axis (TANOFF 0, a tow's usual geometry) and with a
// zero half-width the ellipse formulas have no value: the limit points hold,
// carried onto the swing and moved to the swung ellipse's extremes (y beyond
// the flat +-3 by the swing's bend).
TEST(GlobXy2, DegenerateEllipseTakesTheLimitPoints) {
  Region g;
  g.xc = 100;
  g.elipsm = 1;
  g.surgp = 10;
  g.surgm = -4;
  g.loswyw = 0.03f;
  RegionOut o = glob_xy2(g);
  EXPECT_FLOAT_EQ(o.xmax, 110.0f);
  EXPECT_FLOAT_EQ(o.xmin, 96.0f);
  double ymax = 0;
  for (int k = 0; k < 200000; ++k) {
    const double t = 2 * kPi * k / 200000;
    ymax = std::max(ymax, (103 + 7 * std::cos(t)) * std::sin(0.03 * std::sin(t)));
  }
  EXPECT_NEAR(o.ymax, ymax, 1e-4);
  EXPECT_NEAR(o.ymin, -ymax, 1e-4);

  g.loswyw = 0;
  o = glob_xy2(g);
  EXPECT_FLOAT_EQ(o.xmax, 110.0f);
  EXPECT_FLOAT_EQ(o.xmin, 96.0f);
  EXPECT_EQ(o.ymax, 0.0f);
  EXPECT_EQ(o.ymin, 0.0f);
  for (const float* q : {o.xmaxq, o.ymaxq, o.xminq, o.yminq}) {
    EXPECT_TRUE(std::isfinite(q[0]) && std::isfinite(q[1]) && std::isfinite(q[2]));
  }
}

// Half-width of the box at each level: root sum square off the peak level;
// at the peak level the low mode's extreme plus twice the high mode's
// one-sigma share with the low mode's sign, and with HISWYW 0 the low mode
// alone. The box's y extent shows it on the positive x axis: the outer
// corners on the swing at 110 sin(half-width / 100).
TEST(GlobXy2, HalfWidthByLevel) {
  struct Case {
    std::int32_t level;
    float loswyw, hiswyw, hsysig, half_width;
  };
  // Yaw arm 50 along the mean offset (heading 0): HSYOUT = 50 HISWYW.
  for (const Case& c : {Case{1, 0.03f, 0.04f, 0.01f, 3.6055513f}, Case{3, 0.03f, 0.04f, 0.01f, 4.0f},
                        Case{3, -0.03f, 0.04f, 0.01f, -4.0f}, Case{3, 0.03f, 0.0f, 0.01f, 3.0f},
                        Case{2, 0.0f, 0.0f, 0.0f, 0.0f}}) {
    SCOPED_TRACE(::testing::Message() << c.level << ' ' << c.loswyw << ' ' << c.hiswyw);
    Region g;
    g.xc = 100;
    g.yawarm = 50;
    g.lfindex = c.level;
    g.surgp = 10;
    g.surgm = -4;
    g.loswyw = c.loswyw;
    g.hiswyw = c.hiswyw;
    g.hsysig = c.hsysig;
    const RegionOut o = glob_xy2(g);
    const double y = 110 * std::sin(std::fabs(c.half_width) / 100.0);
    EXPECT_NEAR(o.ymax, y, 2e-5);
    EXPECT_NEAR(o.ymin, -y, 2e-5);
  }
}

// The candidate headings are VESANG -/+ the yaw amplitude: at the peak level
// with HISWYW 0 that is |LOSWYW| + 2 |HSYSIG|.
TEST(GlobXy2, PeakLevelHeadingsWithoutHighModeExtreme) {
  Region g = worked_example(0);
  g.lfindex = 3;
  g.hiswyw = 0;
  g.hsysig = 0.01f;
  const RegionOut o = glob_xy2(g);
  EXPECT_NEAR(o.xmax, 96.870, 1e-3);  // same box: NETOUT = 0.03 * 100
  for (const float* q : {o.xmaxq, o.ymaxq, o.xminq, o.yminq}) {
    EXPECT_NEAR(std::fabs(q[2] - g.vesang), 0.05f, 1e-6f);
  }
}

// --- XY_SIG_ROT -------------------------------------------------------------

class XySigRot : public ::testing::Test {
 protected:
  float sx[10], sy[10];

  // Surge and sway deviations of the nine sources, distinct and non-zero.
  static void fill_sources() {
    EQUILB& e = equilb;
    float* surge[9] = {&e.VARWND(), &e.VARCUR(), &e.VARWAV(), &e.VARSWL(), &e.VWVDG(),
                       &e.VSWDG(),  &e.VR1UF1(), &e.VR1UF2(), &e.VR1UF3()};
    float* sway[9] = {&e.VRWND2(), &e.VRCUR2(), &e.VRWAV2(), &e.VRSWL2(), &e.VWVDG2(),
                      &e.VSWDG2(), &e.VR2UF1(), &e.VR2UF2(), &e.VR2UF3()};
    for (int i = 0; i < 9; ++i) {
      *surge[i] = 1.0f + 0.5f * static_cast<float>(i);
      *sway[i] = 4.0f - 0.3f * static_cast<float>(i);
    }
    // Totals are not read.
    e.VARTOT() = 1000.0f;
    e.EVRLO() = 1000.0f;
  }
  static float surge(int i) { return 1.0f + 0.5f * static_cast<float>(i - 1); }
  static float sway(int i) { return 4.0f - 0.3f * static_cast<float>(i - 1); }
  static void switches(std::int32_t a, std::int32_t b, std::int32_t c) {
    tpcm.v1.AUXFRC = a;
    tpcm.v1.AXFC2 = b;
    tpcm.v1.AXFC3 = c;
  }
  void run(float theta, float fs, float fl) { XY_SIG_ROT(sx, sy, theta, fs, fl); }
};

// One source: sigma (3, 4) at 0.3 rad gives 3 cos + 4 sin and |-3 sin + 4 cos|.
TEST_F(XySigRot, SingleSourceClosedForm) {
  equilb.VARWND() = 3;
  equilb.VRWND2() = 4;
  run(0.3f, 1, 1);
  EXPECT_NEAR(sx[1], 4.048090f, 2e-6f);
  EXPECT_NEAR(sy[1], 2.934785f, 2e-6f);
  EXPECT_NEAR(sx[0], 4.048090f, 2e-6f);
  EXPECT_NEAR(sy[0], 2.934785f, 2e-6f);
  for (int i = 2; i < 10; ++i) {
    EXPECT_EQ(sx[i], 0.0f);
    EXPECT_EQ(sy[i], 0.0f);
  }
}

// Angle 0 gives the scaled mode deviations, pi/2 exchanges them; negative
// factors act as their magnitudes.
TEST_F(XySigRot, ZeroAndQuarterTurnAndFactorSigns) {
  fill_sources();
  switches(1, 1, 1);
  run(0.0f, -1.5f, 2.0f);
  for (int i = 1; i <= 9; ++i) {
    EXPECT_NEAR(sx[i], 1.5f * surge(i), 1e-5f) << i;
    EXPECT_NEAR(sy[i], 2.0f * sway(i), 1e-5f) << i;
  }
  float x0[10], y0[10];
  std::copy(sx, sx + 10, x0);
  std::copy(sy, sy + 10, y0);
  run(static_cast<float>(kPi / 2), 1.5f, -2.0f);
  for (int i = 0; i < 10; ++i) {
    EXPECT_NEAR(sx[i], y0[i], 2e-5f) << i;
    EXPECT_NEAR(sy[i], x0[i], 2e-5f) << i;
  }
}

// At any angle each source's two components keep its squared length, and
// the totals keep the sum.
TEST_F(XySigRot, SquaresSumToTheSourceLength) {
  fill_sources();
  switches(1, 1, 1);
  for (float theta : {0.3f, -1.1f, 2.7f, 4.0f}) {
    run(theta, 0.8f, 1.3f);
    double total = 0;
    for (int i = 1; i <= 9; ++i) {
      const double x = 0.8 * surge(i), y = 1.3 * sway(i);
      const double temp = x * x + y * y;
      total += temp;
      EXPECT_NEAR(sx[i] * sx[i] + sy[i] * sy[i], temp, 1e-4 * temp) << theta << ' ' << i;
      EXPECT_NEAR(sx[i], std::fabs(x * std::cos(theta) + y * std::sin(theta)), 1e-4) << i;
    }
    EXPECT_NEAR(sx[0] * sx[0] + sy[0] * sy[0], total, 1e-4 * total);
  }
}

// The user-force switches nest: one off silences it and those after it,
// whatever their own switch and deviations.
TEST_F(XySigRot, NestedUserForceSwitches) {
  fill_sources();
  struct Case {
    std::int32_t a, b, c;
    int present;  // user forces that count
  };
  for (const Case& c : {Case{0, 1, 1, 0}, Case{1, 0, 1, 1}, Case{1, 1, 0, 2}, Case{1, 1, 1, 3}}) {
    switches(c.a, c.b, c.c);
    run(1.0f, 1, 1);
    for (int k = 1; k <= 3; ++k) {
      const bool on = k <= c.present;
      EXPECT_EQ(sx[6 + k] > 0.0f, on) << c.a << c.b << c.c << " force " << k;
      EXPECT_EQ(sy[6 + k] > 0.0f, on) << c.a << c.b << c.c << " force " << k;
    }
  }
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
