// The net environmental force and the yaw moment: each source alone against
// its own load formula or lever, the user and dynamic-positioning forces in
// vessel axes, the exclusion of wave drag, the set-down draft of the current
// constant, the yaw table and pendular arm, the moments by source adding up
// to the total, the stop when the relative-heading update is not there, and
// the stop that names the vessel and the load that is not a finite number.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "environment/drift.hpp"
#include "environment/loads.hpp"
#include "environment/netfor.hpp"
#include "environment/relative_heading.hpp"
#include "environment/torque.hpp"
#include "motions/relraoup.hpp"
#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/codes.hpp"
#include "records/equilb.hpp"
#include "records/forcemodel.hpp"
#include "records/lowcof.hpp"
#include "records/pascom.hpp"
#include "records/sines.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "spectra/moments.hpp"
#include "spectra/wave_grid.hpp"
#include "support/check_messages.hpp"
#include "support/console_session.hpp"
#include "support/linked_state.hpp"
#include "support/stops.hpp"
#include "util/bits.hpp"
#include "util/creator_codes.hpp"
#include "util/degrees.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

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
  // The metric load constant: the English 0.0014224 through the length
  // factor and the ratio of the gravities.
  EXPECT_NEAR(sines.CURCOF, (1025 / 9.8) * (0.0014224 * 0.3048 * 9.8 / 32.152) * k * k, 2e-6);
  EXPECT_NEAR(n.w[14], -sines.CURCOF * 100, 1e-5);
}

TEST_F(NetForce, SeaDriftAndTheExcludedDrag) {
  TPCM& t = tpcm;
  testing::set_periods(5.0f, 1.0f, kN);
  testing::lay_out_grid(5000.0f, kUnitsMetric);
  t.v1.VESTYP = kHullShip;
  t.v1.WVFCX = 1.0f;
  NIBSET(t.v1.LWVCOF, 1, kDriftRoundHull, 6);  // the buoy drift model in surge
  NIBSET(t.v1.LWVCOF, 2, kDriftRoundHull, 6);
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

// ---- Yaw moment ----

struct Moments {
  float total, wind, current, wav_rfl, wav_drg, swl_rfl, swl_drg, swl2_rfl, swl2_drg, aux1, aux2, aux3, dp;
  float sum_of_sources() const {
    return wind + current + wav_rfl + wav_drg + swl_rfl + swl_drg + swl2_rfl + swl2_drg + aux1 + aux2 + aux3 + dp;
  }
};

Moments moments(float heading) {
  Moments m{};
  TORQUE2(heading, m.total, m.wind, m.current, m.wav_rfl, m.wav_drg, m.swl_rfl, m.swl_drg, m.swl2_rfl, m.swl2_drg,
          m.aux1, m.aux2, m.aux3, m.dp);
  return m;
}

class YawMoment : public NetForce {
 protected:
  void SetUp() override {
    NetForce::SetUp();
    equilb.YAWARM = 10.0f;
    tpcm.v1.CG_to_Midship = 4.0f;  // lever arm of sway forces: 6
  }
};

TEST_F(YawMoment, NothingOnAndTheUserMomentAlone) {
  EXPECT_EQ(TORQUE(0.4f), 0.0f);
  const Moments m = moments(0.4f);
  EXPECT_EQ(m.total, 0.0f);
  EXPECT_EQ(m.sum_of_sources(), 0.0f);
  tpcm.v1.AUXFRC = 1;
  tpcm.v1.VESMOM = 250.0f;
  for (float h : {0.0f, 1.0f, -2.5f}) EXPECT_FLOAT_EQ(TORQUE(h), 250.0f) << h;
}

TEST_F(YawMoment, UserForceLeverInVesselAxes) {
  VesselBlock& v = tpcm.v1;
  EQUILB& e = equilb;
  v.AUXFRC = 1;
  e.FEXTRN = 10.0f;  // along global x
  e.PHIFEX = 0.0f;
  v.XVLOC = 26.0f;  // 20 ahead of the centroid
  v.YVLOC = 3.0f;
  for (float h : {0.0f, kPi / 2, 2.0f}) {
    // r x F with r = (20, 3) and F turned into vessel axes.
    const double fx = 10 * std::cos(-h), fy = 10 * std::sin(-h);
    EXPECT_NEAR(TORQUE(h), 20 * fy - 3 * fx, 1e-4) << h;
  }
  v.CRDSYS = 1;  // the same force in vessel axes: one moment at every heading
  EXPECT_NEAR(TORQUE(0.3f), -30.0, 1e-4);
  EXPECT_NEAR(TORQUE(2.3f), -30.0, 1e-4);
}

TEST_F(YawMoment, PositioningAloneTurnsTowardTheSetHeading) {
  VesselBlock& v = tpcm.v1;
  v.DPAFLG = 1;
  v.DPMOM = 5.0f;
  v.DPASPR = 100.0f;
  v.DPANG = 30.0f;
  const float heading = 350.0f / kDegPerRad;  // 40 degrees short of the set heading, across 0
  EXPECT_NEAR(TORQUE(heading), 5 + 100 * 40 / 57.29578, 1e-3);
  EXPECT_NEAR(moments(heading).dp, 5 + 100 * 40 / 57.29578, 1e-3);
  v.DPAFLG = 2;  // heading control is bit 1
  EXPECT_EQ(TORQUE(heading), 0.0f);
}

TEST_F(YawMoment, WindMomentIsTheSwayForceAtItsCentroid) {
  TPCM& t = tpcm;
  t.LWIND = 1;
  t.WNDSPD = 50.0f;
  t.v1.LWBARG = 0x555;  // cylinder: sway force -W A sin, acting at x = YWARM
  t.v1.YWARM = 30.0f;
  t.WNDHDG = 270.0f;  // toward -y: from port on a vessel heading +x
  COFLD();
  const double Fy = -sines.WNDCOF * 2000;
  EXPECT_NEAR(TORQUE(0.0f), (30 - 6) * Fy, 1e-2);
  // Head wind: no sway coefficient, no lever.
  t.WNDHDG = 180.0f;
  EXPECT_NEAR(TORQUE(0.0f), 0.0, 1e-3);
}

// The table of the tests: 50 to 400 at steps of 10 degrees about an
// equilibrium yaw of 0.
void yaw_table(VesselBlock& v) {
  v.YAWTBL = 1;
  v.IARCO = 4;  // deviation from the equilibrium yaw EQLYAW
  v.EQLYAW = 0.0f;
  v.YAWINC = 10.0f;
  v.NTAB = 5;
  const float table[5] = {50, 100, 200, 300, 400};
  for (int i = 1; i <= 5; ++i) v.AUXTRQ(i) = table[i - 1];
}

TEST_F(YawMoment, YawTableIsOddInTheDeviation) {
  VesselBlock& v = tpcm.v1;
  yaw_table(v);
  const float deg = 1.0f / kDegPerRad;
  EXPECT_NEAR(TORQUE(0.0f), -50.0, 1e-3);
  EXPECT_NEAR(TORQUE(20 * deg), -200.0, 1e-2);
  EXPECT_NEAR(TORQUE(-20 * deg), 200.0, 1e-2);
  EXPECT_NEAR(TORQUE(25 * deg), -250.0, 1e-2);
  EXPECT_NEAR(TORQUE(-25 * deg), 250.0, 1e-2);
  // Beyond the table: the last interval, read at the deviation's fraction.
  EXPECT_NEAR(TORQUE(175 * deg), -350.0, 1e-1);
  v.NTAB = 1;  // no interval: nothing
  EXPECT_EQ(TORQUE(20 * deg), 0.0f);
}

// A deviation that is no number (a heading or an equilibrium yaw that is
// none) reads no row of the table: the moment stops naming the table, as
// any other source's. An infinite ratio (a step too small to divide by)
// lies beyond the table: its last interval's start, with no fraction.
TEST_F(YawMoment, YawTableOfANonFiniteDeviationReadsNoRow) {
  struct Row {
    const char* name;
    float heading;  // radians
    float step;     // YAWINC, degrees
  };
  constexpr float inf = std::numeric_limits<float>::infinity();
  const Row rows[] = {{"heading no number", std::numeric_limits<float>::quiet_NaN(), 10.0f},
                      {"heading infinite", inf, 10.0f},
                      {"heading minus infinite", -inf, 10.0f}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    s_.keyboard({""});
    yaw_table(tpcm.v1);
    tpcm.v1.YAWINC = r.step;
    const auto stop = testing::stop_of([&] { (void)TORQUE(r.heading); });
    ASSERT_TRUE(stop.has_value());
    EXPECT_EQ(stop->cause, "The barge's yaw table moment (yaw) is not a number.");
  }
  yaw_table(tpcm.v1);
  tpcm.v1.YAWINC = 1e-45f;
  EXPECT_EQ(TORQUE(20.0f / kDegPerRad), -300.0f);
  EXPECT_EQ(TORQUE(-20.0f / kDegPerRad), 300.0f);
}

TEST_F(YawMoment, PendularArmWithoutACurveGivesNoMoment) {
  VesselBlock& v = tpcm.v1;
  v.IARCO = 3;
  v.PNDARM = 50.0f;
  v.NTAB = 5;  // HLOAD and OFFSET all 0: no slope
  v.AUXFRC = 1;
  v.XVFRC = 10.0f;
  EXPECT_EQ(TORQUE(0.5f), 0.0f);
  // A curve with slope 2 between offsets 0 and 10 under a net force of 10 along +x.
  for (int i = 1; i <= 5; ++i) {
    equilb.OFFSET(i) = 10.0f * static_cast<float>(i - 1);
    equilb.HLOAD(i) = 20.0f * static_cast<float>(i - 1);
  }
  // The net force (10 along global +x) comes from -x; a heading of pi/2
  // lies -pi/2 from that direction, and the arm turns the bow back.
  EXPECT_NEAR(TORQUE(kPi / 2), -0.5 * 50 * (-kPi / 2) * 2, 1e-3);
}

TEST_F(YawMoment, SourcesAddUpToTheTotal) {
  TPCM& t = tpcm;
  VesselBlock& v = t.v1;
  v.AUXFRC = 1;
  v.VESMOM = 7.0f;
  equilb.FEXTRN = 3.0f;
  equilb.PHIFEX = 0.4f;
  v.XVLOC = 12.0f;
  v.AXFC2 = 1;
  v.VESMO2 = -4.0f;
  v.DPAFLG = 1;
  v.DPASPR = 10.0f;
  t.LWIND = 1;
  t.WNDSPD = 30.0f;
  t.WNDHDG = 200.0f;
  v.YWARM = 5.0f;
  t.LCURNT = 1;
  t.LCSTCR = 1;
  t.CURSPD = 1.5f;
  t.CURHDG = 120.0f;
  v.XCARM = 2.0f;
  v.YAWTBL = 1;
  v.IARCO = 4;
  v.YAWINC = 10.0f;
  v.NTAB = 3;
  v.AUXTRQ(1) = 1.0f;
  v.AUXTRQ(2) = 2.0f;
  v.AUXTRQ(3) = 3.0f;
  COFLD();
  const float h = 0.3f;
  const Moments m = moments(h);
  EXPECT_EQ(m.total, TORQUE(h));
  EXPECT_NE(m.wind, 0.0f);
  EXPECT_NE(m.current, 0.0f);
  EXPECT_NE(m.aux1, 0.0f);
  EXPECT_EQ(m.aux2, -4.0f);
  EXPECT_EQ(m.aux3, 0.0f);
  const float table = -(2.0f + (0.3f * kDegPerRad / 10 - 1) * 1.0f);  // deviation 17.2 degrees
  EXPECT_NEAR(m.sum_of_sources() + table, m.total, 1e-4);
}

TEST_F(YawMoment, ExcludedDragLeavesTheReflection) {
  TPCM& t = tpcm;
  testing::set_periods(5.0f, 1.0f, kN);
  testing::lay_out_grid(5000.0f, kUnitsMetric);
  t.v1.VESTYP = kHullShip;
  t.v1.WVFCY = 1.0f;
  NIBSET(t.v1.LWVCOF, 2, kDriftRoundHull, 6);  // buoy drift in sway and yaw
  NIBSET(t.v1.LWVCOF, 3, kDriftRoundHull, 6);
  wavcom.BEAMCF = 102.5f;
  for (int i = 1; i <= kN; ++i) wavcom.WPSD(i) = 0.1f * static_cast<float>(i);
  t.LRANDM = 1;
  t.SEAHDG(1) = 270.0f;  // from port
  t.LEGDRG = 1;
  const Moments m = moments(0.0f);
  EXPECT_NE(m.wav_rfl, 0.0f);
  EXPECT_EQ(m.wav_drg, 0.0f);
  float wc = 0.0f;
  const float a = 270.0f / kDegPerRad + 3.1415927f;
  const float D2 = DRIFTF(0, 2, a, wavcom.WPSD.data(), wc, false, 1);
  const float D3 = DRIFTF(0, 3, a, wavcom.WPSD.data(), wc, false, 1);
  EXPECT_NE(D2, 0.0f);
  const double R = 102.5 * (t.v1.LWL * D3 - 6 * D2);
  EXPECT_NEAR(m.wav_rfl, R, 1e-4 * std::fabs(R));
}

TEST_F(YawMoment, DebugLinesOfTheYawTable) {
  VesselBlock& v = tpcm.v1;
  tpcm.NBUG = 1;
  v.LWL = 100.0f;
  v.BWL = 20.0f;
  v.YAWTBL = 1;
  v.IARCO = 4;
  v.YAWINC = 10.0f;
  v.NTAB = 4;
  for (int i = 1; i <= 4; ++i) v.AUXTRQ(i) = 100.0f * static_cast<float>(i - 1);
  EXPECT_NEAR(TORQUE(25.0f / kDegPerRad), -250.0, 1e-2);
  EXPECT_EQ(s_.screen(),
            " DELANG =  0.250E+02\n"
            " DELANG =  0.250E+02\n"
            " NRATIO,RATIO     3   0.250E+01\n"
            "  NRATIO,AUXTRQ(NRATIO),TORQUE\n"
            "    3 0.200E+03-0.250E+03\n"
            " LWL=  100.00  YAWARM_TO_CG=    6.00  BWL=   20.00\n"
            " This is the torque:-0.250E+03\n");
}

TEST_F(YawMoment, DebugLinesOfTheTotal) {
  tpcm.NBUG = 1;
  tpcm.v1.LWL = 100.0f;
  tpcm.v1.BWL = 20.0f;
  tpcm.v1.AUXFRC = 1;
  tpcm.v1.VESMOM = 50.0f;
  TORQUE(0.0f);
  EXPECT_EQ(s_.screen(), " LWL=  100.00  YAWARM_TO_CG=    6.00  BWL=   20.00\n This is the torque: 0.500E+02\n");
  s_.keyboard({});
  moments(0.0f);
  EXPECT_EQ(s_.screen(), "");
}

// ---- Loads that are not numbers ----

// A source's load that is not a finite number stops the run (status 1) after
// its line and the pause, naming the vessel in the first block and the load;
// the line is the stop's cause, without its mark. Each row spoils one input
// of one source, so that one load is the first that is not a finite number.
TEST_F(YawMoment, ALoadThatIsNotFiniteStopsNamingTheVesselAndTheLoad) {
  struct Case {
    const char* name;
    void (*spoil)(TPCM&);
    bool moment;        // TORQUE, else NETFOR
    const char* cause;  // the stop's cause
  };
  constexpr float nan = std::numeric_limits<float>::quiet_NaN();
  constexpr float inf = std::numeric_limits<float>::infinity();
  const Case cases[] = {
      {"head-on wind area", [](TPCM& t) { t.LWIND = 1; t.v1.XWNDAR = nan; }, false,
       "The barge's wind force (surge) is not a number."},
      {"beam-on wind area", [](TPCM& t) { t.LWIND = 1; t.v1.YWNDAR = nan; }, false,
       "The barge's wind force (sway) is not a number."},
      {"beam-on wind area, yaw", [](TPCM& t) { t.LWIND = 1; t.v1.YWNDAR = nan; }, true,
       "The barge's wind moment (yaw) is not a number."},
      {"beam-on current area", [](TPCM& t) { t.LCURNT = 1; t.v1.YCURAR = nan; }, false,
       "The barge's current force (sway) is not a number."},
      {"beam-on current area, yaw", [](TPCM& t) { t.LCURNT = 1; t.v1.YCURAR = nan; }, true,
       "The barge's current moment (yaw) is not a number."},
      {"the sea's head-on drift constant", [](TPCM& t) { t.LRANDM = 1; wavcom.BOWCF = nan; }, false,
       "The barge's wave drift force of the sea (surge) is not a number."},
      {"the sea's beam-on drift constant", [](TPCM& t) { t.LRANDM = 1; wavcom.BEAMCF = nan; }, false,
       "The barge's wave drift force of the sea (sway) is not a number."},
      {"the swell's beam-on drift constant, yaw", [](TPCM& t) { t.LSWELL = 1; wavcom.BEAMCF = nan; }, true,
       "The barge's wave drift moment of the swell (yaw) is not a number."},
      {"the tug first", [](TPCM& t) { t.ISPM = kRoleTug; t.LSWEL2 = 1; wavcom.BOWCF = nan; }, false,
       "The tug's wave drift force of the second swell (surge) is not a number."},
      {"another product's case", [](TPCM& t) { t.CREATR = kCreatorSpm; t.LWIND = 1; t.v1.YWNDAR = nan; }, true,
       "The vessel's wind moment (yaw) is not a number."},
      // The optional terms: the yaw table, the applied forces, positioning.
      {"the yaw table's equilibrium yaw",
       [](TPCM& t) {
         yaw_table(t.v1);
         t.v1.EQLYAW = std::numeric_limits<float>::infinity();
       },
       true, "The barge's yaw table moment (yaw) is not a number."},
      {"a yaw table moment", [](TPCM& t) { yaw_table(t.v1); t.v1.AUXTRQ(2) = nan; }, true,
       "The barge's yaw table moment (yaw) is not a number."},
      {"the third applied force's moment", [](TPCM& t) { t.v1.AXFC3 = 1; t.v1.VESMO3 = nan; }, true,
       "The barge's moment of applied force 3 (yaw) is not a number."},
      {"the positioning yaw spring", [](TPCM& t) { t.v1.DPAFLG = 1; t.v1.DPASPR = nan; }, true,
       "The barge's dynamic positioning moment (yaw) is not a number."},
      {"an applied force", [](TPCM& t) { t.v1.AUXFRC = 1; t.v1.CRDSYS = 1; t.v1.YVFRC = nan; }, false,
       "The barge's applied force (sway) is not a number."},
      {"the positioning spring", [](TPCM& t) { t.v1.DPRFLG = 1; t.v1.DPXSPR = nan; }, false,
       "The barge's dynamic positioning force (surge) is not a number."},
      // Infinities, given or from finite inputs whose product overflows.
      // The wind comes from 2.8 degrees off the bow (cylinder Cx -0.9988),
      // the current from 77.2 degrees to starboard (Cy 0.9755, a sway arm
      // of 6 turns it into a negative moment).
      {"head-on wind area +inf", [](TPCM& t) { t.LWIND = 1; t.v1.XWNDAR = inf; }, false,
       "The barge's wind force (surge) is infinite (-Inf)."},
      {"beam-on current area +inf", [](TPCM& t) { t.LCURNT = 1; t.v1.YCURAR = inf; }, false,
       "The barge's current force (sway) is infinite (+Inf)."},
      {"beam-on current area +inf, yaw", [](TPCM& t) { t.LCURNT = 1; t.v1.YCURAR = inf; }, true,
       "The barge's current moment (yaw) is infinite (-Inf)."},
      {"the barge's current table, Cx 3e38",
       [](TPCM& t) {
         t.LCURNT = 1;
         t.v1.LCBARG = 0x111;
         lowcof.v1.NUCRPT = 1;
         lowcof.v1.UCRCX(1) = 3e38f;
       },
       false, "The barge's current force (surge) is infinite (+Inf)."},
      {"the tug's own current table, Cx -3e38",
       [](TPCM& t) {
         t.ISPM = kRoleTug;
         t.LCURNT = 1;
         t.v1.LCBARG = 0x111;
         lowcof.v1.NUCRPT = lowcof.v2.NUCRPT = 1;
         lowcof.v1.UCRCX(1) = 0.5f;
         lowcof.v2.UCRCX(1) = -3e38f;
       },
       false, "The tug's current force (surge) is infinite (-Inf)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::reset_linked_state();
    SetUp();
    testing::set_periods(5.0f, 1.0f, kN);
    testing::lay_out_grid(5000.0f, kUnitsMetric);
    TPCM& t = tpcm;
    t.v1.LWBARG = 0x555;  // cylinder wind: the surge force from the head-on area alone
    t.WNDSPD = 30.0f;
    t.WNDHDG = 200.0f;
    t.LCSTCR = 1;
    t.CURSPD = 1.5f;
    t.CURHDG = 120.0f;
    t.SEAHDG(1) = t.SWLHDG = t.SWLHDG2 = 250.0f;  // from abeam and ahead
    t.LEGDRG = 1;
    t.v1.VESTYP = kHullShip;
    t.v1.WVFCX = t.v1.WVFCY = t.v1.WVFCM = 1.0f;
    t.v1.LWVCOF = 0x666;  // the buoy drift model on every component
    wavcom.BOWCF = 20.5f;
    wavcom.BEAMCF = 102.5f;
    for (int i = 1; i <= kN; ++i) {
      wavcom.WPSD(i) = wavcom.SWLPSD(i) = wavcom.SWLPSD2(i) = 0.1f * static_cast<float>(i);
    }
    c.spoil(t);
    COFLD();
    s_.keyboard({""});
    const auto stop = testing::stop_of([&] { c.moment ? (void)TORQUE(0.3f) : (void)net(0.3f); });
    ASSERT_TRUE(stop.has_value());
    EXPECT_EQ(stop->status, platform::kExitError);
    EXPECT_EQ(stop->cause, c.cause);
    EXPECT_EQ(s_.screen(), "\n ++> " + std::string(c.cause) + "\n \n Press <RETURN> to continue: \n");
  }
}

TEST(NetForceUpdate, TheVesselPassesUpdateIsTheDefault) {
  // A run (no test stand-in) updates the responses through the vessel passes.
  EXPECT_EQ(relative_heading_seam.update, &RELRAOUP);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
