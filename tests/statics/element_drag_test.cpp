// Element current-drag integrals: the profile lookup seen through the
// straight-element integral, the catenary integral against an independent
// quadrature along the arc, the whole-line integral, and the fix sums against
// their closed forms.
#include <gtest/gtest.h>

#include <cmath>

#include "statics/element_drag.hpp"
#include "statics/line_drag_case.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::midpoint;

constexpr double kRad = 57.2957764;

// A line direction array with line 1 at phi degrees.
struct Directions {
  float a[150] = {};
  explicit Directions(float phi) { a[0] = phi; }
};

TEST(StraightElementDrag, IntegratesTheSquareLawOverDepth) {
  struct Case {
    const char* name;
    float surface;
    testing::ProfilePoint p1, p2;
    int points;  // stored profile points
    float top, bottom;
    int nqp;
    double expected;
  } cases[] = {
      // v^2 L, exact for a constant.
      {"uniform", 2.0f, {50, 2, 0}, {100, 2, 0}, 2, 0.0f, -50.0f, 51, 200.0},
      // v = 2 (1 - d/100) from the surface to one point: 4 * 100/3 * (1 - 0.5^3).
      {"linear to one point", 2.0f, {100, 0, 0}, {}, 1, 0.0f, -50.0f, 51, 400.0 / 3.0 * 0.875},
      // Below the deepest point the speed is extrapolated, 1 - (d - 20)/10,
      // and held at 0 where it would turn negative (below 30).
      {"extrapolated, never negative", 2.0f, {10, 2, 0}, {20, 1, 0}, 2, -20.0f, -40.0f, 41, 10.0 / 3.0},
  };
  for (const Case& c : cases) {
    if (c.points == 1) {
      testing::set_profile(c.surface, 0.0f, {c.p1});
    } else {
      testing::set_profile(c.surface, 0.0f, {c.p1, c.p2});
    }
    EXPECT_NEAR(VRTDRG(c.bottom, c.top, c.nqp, 1), c.expected, 2e-6 * std::fabs(c.expected) + 1e-5) << c.name;
  }
}

// The heading between 350 and 10 degrees goes through 0, not 180: over the
// span the current keeps a positive x component, and y cancels.
TEST(StraightElementDrag, HeadingsFollowTheShorterArc) {
  const double expected_x = 2.0 * std::sin(10.0 / kRad) / (2.0 / kRad);  // of h = 350 + 2 (d - d0)
  struct Case {
    const char* name;
    float surface_heading;
    testing::ProfilePoint p1, p2;
    float top, bottom;
  } cases[] = {
      {"between points", 0.0f, {10, 1, 350}, {20, 1, 10}, -10.0f, -20.0f},
      {"surface to the first point", 350.0f, {10, 1, 10}, {20, 1, 10}, 0.0f, -10.0f},
  };
  for (const Case& c : cases) {
    testing::set_profile(1.0f, c.surface_heading, {c.p1, c.p2});
    float fx = 0, fy = 0;
    VRTDRG2(fx, fy, c.bottom, c.top, 0.0f, 51, 1);
    EXPECT_NEAR(fx, expected_x, 1e-4) << c.name;
    EXPECT_NEAR(fy, 0.0, 1e-4) << c.name;
  }
}

// One catenary element of length 100, weight 0.1 under H = 10 (scaled
// weight 0.01), slopes 1.5 to 0.5, in a current falling linearly from 2 kn at
// the surface to 0 at 200 toward 30 degrees.
class CatenaryElementDrag : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::metric_line({{100.0f, 0.1f, 100.0f, 1.2f}});
    testing::inextensible_catenary(10.0, 1.5);
    testing::set_profile(2.0f, 30.0f, {{200.0f, 0.0f, 30.0f}});
  }
  static double speed(double d) { return 2.0 * (1.0 - d / 200.0); }
  // Along the arc: v|v| times the normal fraction sqrt(1 - cos^2(theta) cos^2(phi))
  // of the wetted part (elevation below zvar), element top at ztop.
  static double along_arc(double sinfc2, double ztop, double zvar) {
    const double H = 10.0, w = 0.1, qf = 1.5;
    return midpoint(0.0, 100.0, 200000, [&](double s) {
      const double q = qf - s * w / H;
      const double R = std::sqrt(1 + q * q);
      const double z = ztop - (H / w) * (std::sqrt(1 + qf * qf) - R);
      if (z >= zvar) return 0.0;
      const double v = speed(-z);
      return v * v * std::sqrt(1.0 - (1.0 - sinfc2) / (R * R));
    });
  }
};

TEST_F(CatenaryElementDrag, MatchesTheArcIntegral) {
  struct Case {
    const char* name;
    float sinfc2;
    float ztop;
    double tolerance;  // relative
  } cases[] = {
      {"current along the line", 0.0f, -5.0f, 1e-4},
      {"current across the line", 1.0f, -5.0f, 1e-4},
      {"current at 30 degrees", 0.25f, -5.0f, 1e-4},
      // The water line cuts the element: the points above it drop out.
      {"fairlead 20 above the water", 0.25f, 20.0f, 1e-2},
  };
  for (const Case& c : cases) {
    const double expected = along_arc(c.sinfc2, c.ztop, 0.0);
    const float got = V2INTEG(lincom.TMPTAN(1), lincom.TMPTAN(2), c.ztop, 0.0f, c.sinfc2, 81, 1);
    EXPECT_NEAR(got, expected, c.tolerance * expected) << c.name;
  }
}

TEST_F(CatenaryElementDrag, DirectionVaryingTwinSplitsTheSameIntegral) {
  const float phi = 75.0f;
  const float sinfc2 = static_cast<float>(std::pow(std::sin((30.0 - phi) / kRad), 2));
  const float scalar = V2INTEG(lincom.TMPTAN(1), lincom.TMPTAN(2), -5.0f, 0.0f, sinfc2, 81, 1);
  float fx = 0, fy = 0;
  V2INTEG2(fx, fy, lincom.TMPTAN(1), lincom.TMPTAN(2), -5.0f, 0.0f, phi, 81, 1);
  EXPECT_NEAR(fx, scalar * std::cos(30.0 / kRad), 1e-4 * scalar);
  EXPECT_NEAR(fy, scalar * std::sin(30.0 / kRad), 1e-4 * scalar);
}

TEST_F(CatenaryElementDrag, GroundedAndDegenerateElementsAddNothing) {
  const double qf = lincom.TMPTAN(1), qb = lincom.TMPTAN(2);
  EXPECT_GT(V2INTEG(qf, qb, -5.0f, 0.0f, 1.0f, 81, 1), 0.0f);
  // Equal end tangents: no extent.
  EXPECT_EQ(V2INTEG(qf, qf, -5.0f, 0.0f, 1.0f, 81, 1), 0.0f);
  // At or beyond the touchdown element with a top no steeper than the seabed.
  lincom.BOTELM = 1;
  lincom.DSLOPE = 2.0;
  EXPECT_EQ(V2INTEG(qf, qb, -5.0f, 0.0f, 1.0f, 81, 1), 0.0f);
  float fx = 1, fy = 1;
  V2INTEG2(fx, fy, qf, qb, -5.0f, 0.0f, 0.0f, 81, 1);
  EXPECT_EQ(fx, 0.0f);
  EXPECT_EQ(fy, 0.0f);
  // A steeper top is not grounded.
  lincom.DSLOPE = 1.0;
  EXPECT_GT(V2INTEG(qf, qb, -5.0f, 0.0f, 1.0f, 81, 1), 0.0f);
  // A weightless element is never divided by.
  lincom.BOTELM = 0;
  lincom.SCLWT(1) = 0.0;
  EXPECT_EQ(V2INTEG(qf, qb, -5.0f, 0.0f, 1.0f, 81, 1), 0.0f);
}

TEST(LineDragIntegral, StraightLineIsTheWettedLengthTimesTheFactors) {
  // Two elements, 30 m of 100 mm with Cd 1.2 and 25 m of 50 mm with Cd 1.0,
  // fairlead 5 above the water, uniform 2 kn.
  testing::metric_line({{30.0f, 0.1f, 100.0f, 1.2f}, {25.0f, 0.1f, 50.0f, 1.0f}});
  testing::uniform_current(2.0f, 0.0f);
  struct Case {
    const char* name;
    float vrtang;
    double wet1, wet2;  // wetted vertical extent of each element
  } cases[] = {
      {"vertical", 0.0f, 25.0, 25.0},
      {"at 60 degrees", static_cast<float>(60.0 / kRad), 10.0, 12.5},
  };
  for (const Case& c : cases) {
    const double expected = testing::kV2Metric * 4.0 * (0.1 * 1.2 * c.wet1 + 0.05 * 1.0 * c.wet2);
    const float got = FXINTEG(0.0f, 5.0f, 1.0f, 1, 51, 1, c.vrtang, 0.001f, 0.2644f);
    EXPECT_NEAR(got, expected, 1e-5 * expected) << c.name;
    float fx = 0, fy = 0;
    testing::set_profile(2.0f, 90.0f, {{50, 2, 90}, {100, 2, 90}});
    const Directions dirs(0.0f);
    FXYINTEG2(fx, fy, 0.0f, 5.0f, dirs.a, 0.0f, 1, 51, 1, c.vrtang, 0.001f, 0.2644f);
    EXPECT_NEAR(fx, 0.0, 1e-5 * expected) << c.name;
    EXPECT_NEAR(fy, expected, 1e-5 * expected) << c.name;
    testing::uniform_current(2.0f, 0.0f);
  }
}

// Two catenary elements (60 m at 0.1 and 60 m at 0.05, H = 10: slopes 1.5,
// 0.9, 0.6), 100 mm Cd 1.2 and 80 mm Cd 1.0, against the arc integral.
TEST(LineDragIntegral, CatenaryMatchesTheArcIntegral) {
  testing::metric_line({{60.0f, 0.1f, 100.0f, 1.2f}, {60.0f, 0.05f, 80.0f, 1.0f}});
  testing::inextensible_catenary(10.0, 1.5);
  testing::set_profile(2.0f, 30.0f, {{200.0f, 0.0f, 30.0f}});
  const double sinfc2 = 0.25;
  auto arc = [&](double ztop, double zvar) {
    const double H = 10.0;
    double total = 0.0, top = ztop, qtop = 1.5;
    const double w[2] = {0.1, 0.05}, factor[2] = {0.1 * 1.2, 0.08 * 1.0};
    for (int e = 0; e < 2; ++e) {
      const double qt = qtop, zt = top;
      total += testing::kV2Metric * factor[e] * midpoint(0.0, 60.0, 100000, [&](double s) {
                 const double q = qt - s * w[e] / H;
                 const double R = std::sqrt(1 + q * q);
                 const double z = zt - (H / w[e]) * (std::sqrt(1 + qt * qt) - R);
                 if (z >= zvar) return 0.0;
                 const double v = 2.0 * (1.0 + z / 200.0);
                 return v * v * std::sqrt(1.0 - (1.0 - sinfc2) / (R * R));
               });
      const double qb = qt - 60.0 * w[e] / H;
      top = zt - (H / w[e]) * (std::sqrt(1 + qt * qt) - std::sqrt(1 + qb * qb));
      qtop = qb;
    }
    return total;
  };
  struct Case {
    const char* name;
    float ztop, zvar;
    double tolerance;
  } cases[] = {
      {"wholly wet", -1.0f, 0.0f, 1e-4},
      {"below a point of the second element", -1.0f, -100.0f, 1e-2},
      {"fairlead 10 above the water", 10.0f, 0.0f, 1e-2},
  };
  for (const Case& c : cases) {
    const double expected = arc(c.ztop, c.zvar);
    const float got = FXINTEG(c.zvar, c.ztop, static_cast<float>(sinfc2), 1, 81, 0, 0.0f, 0.001f, 0.2644f);
    EXPECT_NEAR(got, expected, c.tolerance * expected) << c.name;
  }
}

// Fix sums of a vertical straight line of one element, 50 m from the water
// line down, 100 mm Cd 1.2, tension 15 at its bottom rising by 0.1 per m,
// uniform 2 kn: the drag below a point at z is K (z + 50), the weight 1/T^2.
class StraightFixSums : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::metric_line({{50.0f, 0.1f, 100.0f, 1.2f}});
    testing::uniform_current(2.0f, 0.0f);
  }
  static constexpr double K = 0.2644 * 0.1 * 1.2 * 4.0;
  static double T(double z) { return 15.0 + 0.1 * (z + 50.0); }
  template <class F>
  static double over_line(F f) {
    return midpoint(-50.0, 0.0, 100000, f);
  }
  struct Out {
    float xn, yn, xd, yd, dtz[3], dz[5];
  };
  Out fix(logical flex, float vrtang = 0.0f, bool varying = false) {
    Out o{};
    const Directions dirs(0.0f);
    if (varying) {
      TOPBOTFIXV2(o.xn, o.yn, o.xd, o.yd, 51, 1, 0.001f, 0.2644f, 1.0f, 1, 1, vrtang, dirs.a, 0.0f, -50.0f, 0.0f,
                  15.0f, 0.1f, flex, o.dtz[0], o.dtz[1], o.dtz[2], o.dz[0], o.dz[1], o.dz[2], o.dz[3], o.dz[4]);
    } else {
      TOPBOTFIXV(o.xn, o.yn, o.xd, o.yd, 51, 1, 0.001f, 0.2644f, 1.0f, 1, 1, vrtang, 0.0f, -50.0f, 0.0f, 15.0f, 0.1f,
                 flex, o.dtz[0], o.dtz[1], o.dtz[2], o.dz[0], o.dz[1], o.dz[2], o.dz[3], o.dz[4]);
    }
    return o;
  }
};

TEST_F(StraightFixSums, MatchTheClosedForms) {
  const Out o = fix(1);
  // Integral of 1/T^2 = (1/w)(1/Tb - 1/Tt); of (z + 50)/T^2 = (1/w^2)(ln(Tt/Tb) + Tb/Tt - 1).
  const double den = 10.0 * (1.0 / 15.0 - 1.0 / 20.0);
  const double num = K * 100.0 * (std::log(20.0 / 15.0) + 15.0 / 20.0 - 1.0);
  EXPECT_NEAR(o.xd, den, 1e-6 * den);
  EXPECT_NEAR(o.xn, num, 1e-5 * num);
  EXPECT_EQ(o.yn, o.xn);
  EXPECT_EQ(o.yd, o.xd);
  EXPECT_NEAR(o.dz[0], den, 1e-6 * den);
  EXPECT_NEAR(o.dz[1], num, 1e-5 * num);
  const double f2 = over_line([](double z) { return K * K * (z + 50) * (z + 50) / (T(z) * T(z)); });
  EXPECT_NEAR(o.dz[2], f2, 1e-5 * f2);
  // Vertical: no set-down terms of the angle, none of the curvature.
  for (float v : o.dtz) EXPECT_EQ(v, 0.0f);
  EXPECT_EQ(o.dz[3], 0.0f);
  EXPECT_EQ(o.dz[4], 0.0f);
}

TEST_F(StraightFixSums, InclinedLineScalesTheAngleTerms) {
  const float a = 0.2f;
  const Out o = fix(1, a);
  EXPECT_FLOAT_EQ(o.dtz[0], o.dz[0] * a);
  EXPECT_FLOAT_EQ(o.dtz[1], o.dz[1] * a);
  const double inv_t = over_line([](double z) { return 1.0 / T(z); });
  EXPECT_NEAR(o.dtz[2], inv_t * a * a, 1e-5 * inv_t * a * a);
}

TEST_F(StraightFixSums, WithoutFlexEveryFlexSumIsZero) {
  for (bool varying : {false, true}) {
    const Out o = fix(0, 0.2f, varying);
    EXPECT_GT(o.xd, 0.0f);
    for (float v : o.dtz) EXPECT_EQ(v, 0.0f) << varying;
    for (float v : o.dz) EXPECT_EQ(v, 0.0f) << varying;
  }
}

// Current toward 90 degrees: the direction-varying sums carry the drag in
// global y, with the same weights.
TEST_F(StraightFixSums, DirectionVaryingTwinCarriesGlobalComponents) {
  const Out scalar = fix(1);
  testing::set_profile(2.0f, 90.0f, {{50, 2, 90}, {100, 2, 90}});
  const Out o = fix(1, 0.0f, true);
  EXPECT_NEAR(o.xn, 0.0f, 1e-6f);
  EXPECT_NEAR(o.yn, scalar.xn, 1e-5f * scalar.xn);
  EXPECT_FLOAT_EQ(o.xd, scalar.xd);
  EXPECT_FLOAT_EQ(o.yd, scalar.xd);
  EXPECT_NEAR(o.dz[2], scalar.dz[2], 1e-5f * scalar.dz[2]);
}

// Fix sums of the catenary element (slopes 1.5 to 0.5, scaled weight 0.01,
// H = 10) wholly under water, in a uniform current across the line: the drag
// below the point of slope q is K (q - 0.5) / 0.01, K = V2FAC x factor x v^2.
class CatenaryFixSums : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::metric_line({{100.0f, 0.1f, 100.0f, 1.2f}});
    testing::inextensible_catenary(10.0, 1.5);
    testing::uniform_current(2.0f, 90.0f);
  }
  static constexpr double K = 0.2644 * 0.1 * 1.2 * 4.0;
  static constexpr double w = 0.01, H = 10.0, qf = 1.5, qb = 0.5;
  static double R(double q) { return std::sqrt(1 + q * q); }
  static double F(double q) { return K * (q - qb) / w; }
  static double D(double q) { return q / R(q) / w; }  // vertical length per unit tangent
  template <class G>
  static double over_q(G g) {
    return midpoint(qb, qf, 100000, g);
  }
  struct Out {
    float xn, yn, xd, yd, dtz[3], dz[5];
  };
  Out fix(logical flex, bool varying = false, float phi = 0.0f, std::int32_t nqp = 81) {
    Out o{};
    const Directions dirs(phi);
    if (varying) {
      TOPBOTFIX2(o.xn, o.yn, o.xd, o.yd, nqp, 1, 0.001f, 0.2644f, 1.0f, 1, 0, 0.0f, dirs.a, qf, qb, -5.0f, -5.0f,
                 flex, o.dtz[0], o.dtz[1], o.dtz[2], o.dz[0], o.dz[1], o.dz[2], o.dz[3], o.dz[4]);
    } else {
      TOPBOTFIX(o.xn, o.yn, o.xd, o.yd, nqp, 1, 0.001f, 0.2644f, 1.0f, 1, 0, 0.0f, qf, qb, -5.0f, -5.0f, flex,
                o.dtz[0], o.dtz[1], o.dtz[2], o.dz[0], o.dz[1], o.dz[2], o.dz[3], o.dz[4]);
    }
    return o;
  }
};

TEST_F(CatenaryFixSums, WeightsMatchTheClosedForms) {
  const Out o = fix(1);
  // Integrals of (q/R)/R^2/w and 1/R over the slope.
  const double xden = (1.0 / R(qb) - 1.0 / R(qf)) / w;
  const double yden = std::asinh(qf) - std::asinh(qb);
  EXPECT_NEAR(o.xd, xden, 1e-5 * xden);
  EXPECT_NEAR(o.yd, yden, 1e-5 * yden);
  EXPECT_NEAR(o.dz[3], xden / H, 1e-5 * xden / H);
  const double p2d = over_q([](double q) { return std::pow(q / (R(q) * R(q)), 2) * D(q); }) / (H * H);
  EXPECT_NEAR(o.dz[0], p2d, 1e-5 * p2d);
  const double dpr = over_q([](double q) { return D(q) * q / std::pow(R(q), 4); }) / (H * H);
  EXPECT_NEAR(o.dtz[0], dpr, 1e-5 * dpr);
  // D/(R^2 q) = 1/(w R^3), whose integral is q/R.
  const double dtz3 = (qf / R(qf) - qb / R(qb)) / (w * H);
  EXPECT_NEAR(o.dtz[2], dtz3, 1e-5 * dtz3);
}

// The drag below each point comes from the nested line integral over the
// points below it, the point at the cut excluded: a bias of the order of one
// step, which shrinks as the points multiply.
TEST_F(CatenaryFixSums, DragAveragesConvergeToAnIndependentQuadrature) {
  const double xnum = over_q([](double q) { return F(q) * D(q) / (R(q) * R(q)); });
  const double ynum = over_q([](double q) { return F(q) / R(q); });
  const double xavg = xnum / ((1.0 / R(qb) - 1.0 / R(qf)) / w);
  const double yavg = ynum / (std::asinh(qf) - std::asinh(qb));
  const double f2 = over_q([](double q) { return F(q) * F(q) * std::pow(q / (R(q) * R(q)), 2) * D(q); }) / (H * H);
  struct Case {
    std::int32_t nqp;
    double tolerance;  // relative
  } cases[] = {{81, 0.02}, {801, 0.002}};
  for (const Case& c : cases) {
    const Out o = fix(1, false, 0.0f, c.nqp);
    EXPECT_NEAR(o.xn / o.xd, xavg, c.tolerance * xavg) << c.nqp;
    EXPECT_NEAR(o.yn / o.yd, yavg, c.tolerance * yavg) << c.nqp;
    EXPECT_NEAR(o.dz[2], f2, 2.0 * c.tolerance * f2) << c.nqp;
  }
}

TEST_F(CatenaryFixSums, WithoutFlexEveryFlexSumIsZero) {
  for (bool varying : {false, true}) {
    const Out o = fix(0, varying);
    EXPECT_GT(o.xd, 0.0f);
    for (float v : o.dtz) EXPECT_EQ(v, 0.0f) << varying;
    for (float v : o.dz) EXPECT_EQ(v, 0.0f) << varying;
  }
}

// Current toward 90: global x carries nothing, global y the drag; the
// weights are those of the uniform-direction sums.
TEST_F(CatenaryFixSums, DirectionVaryingTwinCarriesGlobalComponents) {
  const Out scalar = fix(1);
  const Out o = fix(1, true, 0.0f);
  EXPECT_NEAR(o.xn, 0.0f, 1e-6f * scalar.xn);
  EXPECT_NEAR(o.yn, scalar.yn, 1e-5f * scalar.yn);
  EXPECT_FLOAT_EQ(o.xd, scalar.xd);
  EXPECT_FLOAT_EQ(o.yd, scalar.yd);
  EXPECT_NEAR(o.dz[2], scalar.dz[2], 1e-5f * scalar.dz[2]);
}

TEST_F(CatenaryFixSums, ElementAboveTheWaterHasNoSums) {
  Out o{};
  TOPBOTFIX(o.xn, o.yn, o.xd, o.yd, 81, 1, 0.001f, 0.2644f, 1.0f, 1, 0, 0.0f, qf, qb, 100.0f, 100.0f, 1, o.dtz[0],
            o.dtz[1], o.dtz[2], o.dz[0], o.dz[1], o.dz[2], o.dz[3], o.dz[4]);
  EXPECT_EQ(o.xn, 0.0f);
  EXPECT_EQ(o.xd, 0.0f);
  EXPECT_EQ(o.yd, 0.0f);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
