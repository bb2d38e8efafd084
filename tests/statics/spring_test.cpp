// Spring constants and turret torque on spreads of lines with linear tables
// (H = H0 + k (d - d0)), against the closed forms of the spread.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "lines/fmoor.hpp"
#include "records/equilb.hpp"
#include "records/lincom.hpp"
#include "records/local2.hpp"
#include "records/tpcm.hpp"
#include "statics/spring.hpp"
#include "statics/trttrq.hpp"
#include "support/linear_line_tables.hpp"
#include "util/degrees.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

constexpr float kH0 = 100.0f;
constexpr float kSlope = 2.0f;
constexpr float kSpan = 1000.0f;
// Plan stiffness of the four-line spread at its centre: the two lines along
// the offset by their slope, the two across it by H / d.
constexpr float kPlanStiffness = 2 * kSlope + 2 * kH0 / kSpan;  // 4.2
// The mooring load finds each line's new end distance from the law of
// cosines in single precision: 1000^2 carries about 0.03 of rounding, so
// distances are good to about 2e-5 and a 0.1 finite difference to about 1e-3.
constexpr float kFloatSlope = 1.5e-3f;

class LinearSpread : public ::testing::Test {
 protected:
  void SetUp() override {
    tpcm.NLAYER = 1;
    lincom.MIDLYR = 1;
    testing::linear_four_line_spread({kH0, kSlope, kSpan});
    local2.MINLN = 1;
    local2.MAXLN = 4;
  }
  struct Decrease {
    float fx, fy, tz;
  };
  Decrease spring(float dx, float dy, float dang, logical spm = 0) {
    Decrease d{};
    SPRING(dx, dy, dang, d.fx, d.fy, d.tz, local2.MINLN, local2.MAXLN, 0, spm);
    return d;
  }
};

// The slope of the force-offset curve at the origin: 10 dFx for an offset of
// 0.1, along either vessel axis and at any heading.
TEST_F(LinearSpread, SpringAtTheCentreIsThePlanStiffness) {
  for (float heading : {0.0f, std::numbers::pi_v<float> / 2, 0.6f}) {
    equilb.VESANG = heading;
    tpcm.v1.VESAN0 = heading;
    const Decrease along_x = spring(0.1f, 0, 0);
    EXPECT_NEAR(10 * along_x.fx, kPlanStiffness, kFloatSlope) << heading;
    EXPECT_NEAR(along_x.fy, 0.0f, 5e-5f) << heading;
    const Decrease along_y = spring(0, 0.1f, 0);
    EXPECT_NEAR(10 * along_y.fy, kPlanStiffness, kFloatSlope) << heading;
    EXPECT_NEAR(along_y.fx, 0.0f, 5e-5f) << heading;
    // Fairleads on the moment centre: no yaw moment.
    EXPECT_EQ(along_x.tz, 0.0f);
  }
  EXPECT_NEAR(10 * spring(0.1f, 0, 0).fx, 4.2000f, kFloatSlope);
}

// The pose is put back exactly; zero offsets decrease nothing.
TEST_F(LinearSpread, PoseRestoredAndZeroOffsetsGiveZero) {
  equilb.XCGVAR = 71.2655f;
  equilb.YCGVAR = -3.5f;
  equilb.VESANG = 0.3f;
  spring(0.1f, -0.1f, 0.05f);
  EXPECT_EQ(equilb.XCGVAR, 71.2655f);
  EXPECT_EQ(equilb.YCGVAR, -3.5f);
  EXPECT_EQ(equilb.VESANG, 0.3f);
  const Decrease none = spring(0, 0, 0);
  EXPECT_EQ(none.fx, 0.0f);
  EXPECT_EQ(none.fy, 0.0f);
  EXPECT_EQ(none.tz, 0.0f);
}

// Away from the centre each line stiffens by k along itself and by H / s
// across itself, seen from the offset pose.
TEST_F(LinearSpread, SpringAtAnOffsetPose) {
  testing::linear_four_line_spread({kH0, kSlope, kSpan, 90, 10.0f, -200.0f});
  const float x = 71.2655f;  // the line toward +x pushes: H = -42.5
  equilb.XCGVAR = x;
  const double s = std::hypot(double{kSpan}, double{x});
  const double H = kH0 + kSlope * (s - kSpan);
  const Decrease sway = spring(0, 0.1f, 0);
  // Sway: the x lines give H(d)/d each (d = 1000 -+ x), the y lines their slope
  // along y, weighted by (1000 / s)^2, plus H / s times (x / s)^2.
  const double d1 = kSpan - x, d2 = kSpan + x;
  const double H1 = kH0 + kSlope * (d1 - kSpan), H2 = kH0 + kSlope * (d2 - kSpan);
  const double c = kSpan / s;
  const double ky = H1 / d1 + H2 / d2 + 2 * (kSlope * c * c + H / s * (1 - c * c));
  EXPECT_NEAR(10 * sway.fy, ky, kFloatSlope);
  const Decrease surge = spring(0.1f, 0, 0);
  const double kx = 2 * kSlope + 2 * (kSlope * (1 - c * c) + H / s * c * c);
  EXPECT_NEAR(10 * surge.fx, kx, kFloatSlope);
}

// A yaw step with the fairleads at radius a on the vessel x axis: the fairleads
// move a dpsi across, so the yaw stiffness is the plan stiffness times a^2.
TEST_F(LinearSpread, YawStiffnessOfOffsetFairleads) {
  const float a = 10.0f;
  for (std::int32_t line = 1; line <= 4; ++line) tpcm.RFLD(1, line) = a;
  const float dang = 0.005f;
  const Decrease yaw = spring(0, 0, dang);
  EXPECT_NEAR(yaw.tz / dang, kPlanStiffness * a * a, 0.01f * kPlanStiffness * a * a);
}

// With ENVRON the change of the environmental yaw moment joins the mooring's:
// here a user force of 10 along global x at 20 ahead of and 3 to port of the
// moment centroid, whose moment at heading h is -200 sin h - 30 cos h.
TEST_F(LinearSpread, EnvironmentalYawMomentJoinsTheYawStep) {
  for (std::int32_t line = 1; line <= 4; ++line) tpcm.RFLD(1, line) = 10.0f;
  VesselBlock& v = tpcm.v1;
  v.AUXFRC = 1;
  v.XVLOC = 26.0f;
  v.YVLOC = 3.0f;
  v.CG_to_Midship = 4.0f;
  equilb.YAWARM = 10.0f;
  equilb.FEXTRN = 10.0f;
  equilb.PHIFEX = 0.0f;
  const float psi = 0.4f, dang = 0.05f;
  equilb.VESANG = psi;
  Decrease mooring{}, both{};
  SPRING(0.0f, 0.0f, dang, mooring.fx, mooring.fy, mooring.tz, 1, 4, 0, 0);
  SPRING(0.0f, 0.0f, dang, both.fx, both.fy, both.tz, 1, 4, 1, 0);
  const auto moment = [](double h) { return -200 * std::sin(h) - 30 * std::cos(h); };
  EXPECT_NEAR(both.tz - mooring.tz, moment(psi) - moment(psi + dang), 1e-3);
  EXPECT_EQ(both.fx, mooring.fx);
  EXPECT_EQ(equilb.VESANG, psi);
}

// The turret torque: zero at the initial turret angle; turning the turret by
// alpha swings each fairlead (radius b) across its line: the moment is
// -4 b H0 alpha (1 + b / d0) to first order.
TEST_F(LinearSpread, TurretTorqueOfATurnedTurret) {
  const float b = 10.0f;
  const float xsalm = 25.0f;
  tpcm.v1.XSALM = xsalm;
  const float fairleads[4][2] = {{xsalm + b, 0}, {xsalm, b}, {xsalm - b, 0}, {xsalm, -b}};
  for (std::int32_t line = 1; line <= 4; ++line) {
    tpcm.RFLD(1, line) = fairleads[line - 1][0];
    tpcm.RFLD(2, line) = fairleads[line - 1][1];
  }
  for (float t0 : {0.0f, 1.0f}) {
    equilb.TRTNG0 = t0;
    for (std::int32_t line = 1; line <= 4; ++line) tpcm.ANGDEP(line) = 90.0f * (line - 1) + t0 * kDegPerRad;
    EXPECT_NEAR(TRTTRQ(t0), 0.0f, 1e-3f) << t0;
    const float alpha = 1e-3f;
    const float expected = -4 * b * kH0 * alpha * (1 + b / kSpan);
    EXPECT_NEAR(TRTTRQ(t0 + alpha), expected, 5e-3f * std::fabs(expected)) << t0;
    EXPECT_NEAR(TRTTRQ(t0 - alpha), -expected, 5e-3f * std::fabs(expected)) << t0;
  }
  // An excluded line adds nothing: three of the four equal shares remain.
  equilb.TRTNG0 = 0;
  for (std::int32_t line = 1; line <= 4; ++line) tpcm.ANGDEP(line) = 90.0f * (line - 1);
  const float all = TRTTRQ(0.002f);
  lincom.LINEID(2) += kLineExcluded;
  EXPECT_NEAR(TRTTRQ(0.002f), 0.75f * all, 1e-3f * std::fabs(all));
  // No line in the range: 0.
  local2.MAXLN = 0;
  EXPECT_EQ(TRTTRQ(0.3f), 0.0f);
}

// At the start pose of the four-line spread (fairleads at the centre of
// gravity) the turret torque is 0 at TRTNG0.
TEST_F(LinearSpread, TurretTorqueZeroAtTheStartAngle) {
  equilb.TRTNG0 = 0;
  EXPECT_EQ(TRTTRQ(equilb.TRTNG0), 0.0f);
}

// At an offset the turret torque is the yaw moment the planar mooring load
// gives about the turret centre with the turret at that angle.
TEST_F(LinearSpread, TurretTorqueAgreesWithThePlanarMooringLoad) {
  tpcm.v1.XSALM = 25.0f;
  const float fl[4][2] = {{37, 4}, {20, 11}, {14, -3}, {28, -9}};
  for (std::int32_t line = 1; line <= 4; ++line) {
    tpcm.RFLD(1, line) = fl[line - 1][0];
    tpcm.RFLD(2, line) = fl[line - 1][1];
  }
  equilb.XCGVAR = 30.0f;
  equilb.YCGVAR = -12.0f;
  equilb.TRTNG0 = 0.2f;
  const float t = 0.35f;
  LINCOM& L = lincom;
  float FX, FY, FZ, TX, TY, TZ;
  const float xs = tpcm.v1.XSALM, zero = 0.0f;
  FMOOR(FX, FY, FZ, TX, TY, TZ, equilb.RVES(), equilb.VESANG, tpcm.v1.VESAN0, t, equilb.TRTNG0, L.HLOD.data(),
        tpcm.ANGDEP.data(), L.ANGDPP.data(), L.ANCDST, L.TOPTEN, L.BOTLEN, L.TOPANG, L.BOTANG, L.MIDLYR,
        L.RANC.data(), L.RANCP.data(), tpcm.RFLD.data(), L.LINEID.data(), 1, 4, tpcm.v1.NUMTAB(), xs, zero, zero,
        0, 6, 5, kNoLineGeometry, xs, 1);
  EXPECT_NEAR(TRTTRQ(t), TZ, 1e-3f * std::fabs(TZ) + 1e-3f);
  EXPECT_GT(std::fabs(TZ), 1.0f);
}

// The fixture's spread holds the closed-form equilibrium of a user force of
// 300 along x: -4 x - 2 H(s) x / s + 300 = 0 at x = 71.2655, s = hypot(1000, x),
// with the line toward +x pushing (the linear law carried below zero load).
TEST_F(LinearSpread, MooringLoadBalancesTheClosedFormOffset) {
  testing::linear_four_line_spread({kH0, kSlope, kSpan, 90, 10.0f, -200.0f});
  equilb.XCGVAR = 71.2655f;
  LINCOM& L = lincom;
  float FX, FY, FZ, TX, TY, TZ;
  const float zero = 0.0f;
  FMOOR(FX, FY, FZ, TX, TY, TZ, equilb.RVES(), equilb.VESANG, tpcm.v1.VESAN0, equilb.TRTNGL, equilb.TRTNG0,
        L.HLOD.data(), tpcm.ANGDEP.data(), L.ANGDPP.data(), L.ANCDST, L.TOPTEN, L.BOTLEN, L.TOPANG, L.BOTANG,
        L.MIDLYR, L.RANC.data(), L.RANCP.data(), tpcm.RFLD.data(), L.LINEID.data(), 1, 4, tpcm.v1.NUMTAB(), zero,
        zero, zero, 0, 6, 5, kNoLineGeometry, zero, 0);
  EXPECT_NEAR(FX, -300.0f, 0.01f);
  EXPECT_NEAR(FY, 0.0f, 1e-3f);
  EXPECT_NEAR(FZ, 0.0f, 1e-6f);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
