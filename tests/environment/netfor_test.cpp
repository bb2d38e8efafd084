// The net environmental force: each source alone against its own load
// formula, the user and dynamic-positioning forces in vessel axes, the
// exclusion of wave drag, the set-down draft of the current constant, and
// the stop when the relative-heading update is not there.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "environment/loads.hpp"
#include "environment/netfor.hpp"
#include "environment/relative_heading.hpp"
#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/codes.hpp"
#include "records/equilb.hpp"
#include "records/pascom.hpp"
#include "records/sines.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "spectra/moments.hpp"
#include "spectra/wave_grid.hpp"
#include "support/console_session.hpp"
#include "support/stops.hpp"
#include "util/bits.hpp"
#include "util/creator_codes.hpp"

namespace harlox {
namespace {

using testing::ConsoleSession;
using testing::stop_status;

constexpr float kPi = 3.14159265f;
constexpr int kN = 11;

int updates = 0;
float updated_heading = 0.0f;

// The responses are the fixture's: the update only records its call.
void fixture_update(float&, const float& TNKANG, const std::int32_t&, const logical&, const logical&) {
  ++updates;
  updated_heading = TNKANG;
}

struct Net {
  float w[16];  // wind, sea, swell, swell 2, sea drag, swell drag, swell 2 drag, current: (x, y) each
  float fx, fy, angle;
};

Net net(float heading) {
  Net n{};
  float* w = n.w;
  NETFOR(w[0], w[1], w[2], w[3], w[4], w[5], w[6], w[7], w[8], w[9], w[10], w[11], w[12], w[13], w[14], w[15], n.fx,
         n.fy, n.angle, heading, false);
  return n;
}

class NetForce : public ::testing::Test {
 protected:
  void SetUp() override {
    relative_heading_seam.update = fixture_update;
    updates = 0;
    TPCM& t = tpcm;
    t.EDUNIT = 6;
    t.NUNTS = kUnitsMetric;
    t.CREATR = kCreatorHarlox;
    t.ISPM = kRoleBarge;
    t.DEPTH = 100.0f;
    t.DWATR = 1025.0f;
    wavcom.G = 9.8f;
    wavcom.RHOAIR = 0.128f;
    VesselBlock& v = t.v1;
    v.LWL = 100.0f;
    v.BWL = 20.0f;
    v.DRAFT = 5.0f;
    v.XWNDAR = 500.0f;
    v.YWNDAR = 2000.0f;
    v.XCURAR = 100.0f;
    v.YCURAR = 500.0f;
    v.WNDFAC = 1.0f;
    v.CURFAC = 1.0f;
    v.LWBARG = 0x333;  // barge wind
    v.LCBARG = 0x777;  // cylinder current
  }
  ConsoleSession s_;
};

TEST_F(NetForce, NothingSwitchedOn) {
  const Net n = net(0.3f);
  for (float f : n.w) EXPECT_EQ(f, 0.0f);
  EXPECT_EQ(n.fx, 0.0f);
  EXPECT_EQ(n.fy, 0.0f);
  EXPECT_EQ(n.angle, 0.0f);
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(updated_heading, 0.3f);
}

TEST_F(NetForce, WindAndCurrentAlone) {
  TPCM& t = tpcm;
  t.LWIND = 1;
  t.WNDSPD = 50.0f;
  t.WNDHDG = 180.0f;  // travelling toward -x: from ahead
  COFLD();
  Net n = net(0.0f);
  EXPECT_NEAR(n.w[0], -0.042282 * 500, 0.01);  // 1/2 rho V^2 A, head-on
  EXPECT_NEAR(n.w[1], 0.0, 1e-3);
  EXPECT_FLOAT_EQ(n.fx, n.w[0]);
  EXPECT_NEAR(std::fabs(n.angle), kPi, 1e-4);
  // Wind travelling toward +x on a vessel heading +y: from port, pushing to starboard.
  t.WNDHDG = 0.0f;
  n = net(kPi / 2);
  EXPECT_NEAR(n.w[0], 0.0, 1e-3);
  EXPECT_NEAR(n.w[1], -sines.WNDCOF * 2000, 0.01);
  EXPECT_NEAR(n.angle, -kPi / 2, 1e-4);

  t.LWIND = 0;
  t.LCURNT = 1;
  t.LCSTCR = 1;
  t.CURSPD = 2.0f;
  t.CURHDG = 90.0f;  // toward +y: from starboard on a vessel heading +x, pushing to port
  COFLD();
  n = net(0.0f);
  EXPECT_NEAR(n.w[14], 0.0, 1e-5);
  EXPECT_NEAR(n.w[15], sines.CURCOF * 500, 1e-4);
  EXPECT_FLOAT_EQ(n.fy, n.w[15]);
}

TEST_F(NetForce, UserForcesInVesselAxes) {
  VesselBlock& v = tpcm.v1;
  v.AUXFRC = 1;
  v.XVFRC = 10.0f;  // global
  v.AXFC2 = 3;      // any nonzero switch
  v.CRDS2 = 1;      // vessel axes
  v.YVFRC2 = 2.0f;
  v.AXFC3 = 0;
  v.XVFRC3 = 100.0f;
  const Net n = net(kPi / 2);
  EXPECT_NEAR(n.fx, 0.0, 1e-5);
  EXPECT_NEAR(n.fy, -10.0 + 2.0, 1e-5);
}

TEST_F(NetForce, PositioningSpringActsTowardTheSetPoint) {
  VesselBlock& v = tpcm.v1;
  v.DPRFLG = 1;
  v.DPXPNT = 10.0f;
  v.DPXSPR = 1.0f;
  v.DPYSPR = 1.0f;
  // The set point lies along global +x, which is the vessel's starboard side at heading pi/2.
  Net n = net(kPi / 2);
  EXPECT_NEAR(n.fx, 0.0, 1e-5);
  EXPECT_NEAR(n.fy, -10.0, 1e-5);
  // At the set point only the mean force is left, as given.
  equilb.XCGVAR = 10.0f;
  v.DPXFRC = 3.0f;
  v.DPYFRC = -4.0f;
  n = net(0.7f);
  EXPECT_FLOAT_EQ(n.fx, 3.0f);
  EXPECT_FLOAT_EQ(n.fy, -4.0f);
  v.DPRFLG = 2;  // position control is bit 1
  n = net(0.7f);
  EXPECT_EQ(n.fx, 0.0f);
}

TEST_F(NetForce, SetDownDraftOfTheCurrentConstant) {
  TPCM& t = tpcm;
  t.LCURNT = 1;
  t.LCSTCR = 0;  // the 1/7 law: the mean speed depends on the draft
  t.CURSPD = 2.0f;
  t.CURHDG = 180.0f;
  COFLD();
  const float level = sines.CURCOF;
  equilb.ZCGVAR = 20.0f;
  net(0.0f);
  EXPECT_EQ(sines.CURCOF, level);  // other creators keep the constants on entry
  t.CREATR = kCreatorTlp;
  const Net n = net(0.0f);
  EXPECT_EQ(t.v1.DRAFT, 5.0f);
  const double t25 = 0.25, e = 9.0 / 7;
  const double k = 2 * std::sqrt((1 - std::pow(1 - t25, e)) / (t25 * e));
  EXPECT_NEAR(sines.CURCOF, (1025 / 9.8) * 0.00013213 * k * k, 2e-6);
  EXPECT_NEAR(n.w[14], -sines.CURCOF * 100, 1e-5);
}

TEST_F(NetForce, SeaDriftAndTheExcludedDrag) {
  TPCM& t = tpcm;
  testing::set_periods(5.0f, 1.0f, kN);
  testing::lay_out_grid(5000.0f, kUnitsMetric);
  t.v1.VESTYP = kHullShip;
  t.v1.WVFCX = 1.0f;
  NIBSET(t.v1.LWVCOF, 1, 4, 6);  // the buoy drift model in surge
  NIBSET(t.v1.LWVCOF, 2, 4, 6);
  wavcom.BOWCF = 20.5f;
  wavcom.BEAMCF = 102.5f;
  for (int i = 1; i <= kN; ++i) wavcom.WPSD(i) = 0.1f * static_cast<float>(i);
  t.LRANDM = 1;
  t.SEAHDG(1) = 180.0f;  // from ahead
  t.LEGDRG = 1;
  const Net n = net(0.0f);
  float weighted[100] = {};
  for (int i = 1; i <= kN; ++i)
    weighted[i - 1] = wavcom.WPSD(i) * (-0.33333f * (1.0f + std::tanh(0.5f * wavcom.WVK(i) * 100.0f - 3.5f)));
  float m0 = 0.0f, m2 = 0.0f;
  SMPINT(weighted, m0, m2);
  EXPECT_NEAR(n.w[2], 20.5f * m0, 1e-4 * std::fabs(20.5 * m0));
  EXPECT_LT(n.w[2], 0.0f);
  for (int k = 8; k < 14; ++k) EXPECT_EQ(n.w[k], 0.0f) << k;
  EXPECT_FLOAT_EQ(n.fx, n.w[2]);
  // A swell stores its attack angle.
  t.LSWELL = 1;
  t.SWLHDG = 90.0f;
  net(0.5f);
  EXPECT_NEAR(equilb.SWLANG, kPi / 2 - 0.5f + kPi, 1e-5);
}

TEST(NetForceUnbuilt, StopsWhereTheUpdateIsMissing) {
  ConsoleSession s;
  EXPECT_EQ(stop_status([] { net(0.0f); }), 5);
  EXPECT_NE(s.screen().find(" >>> RELRAOUP is not built yet; the run stops here.\n"), std::string::npos) << s.screen();
}

}  // namespace
}  // namespace harlox
