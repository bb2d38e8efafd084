// The static equilibrium stage on a spread of four lines with linear line
// tables (H = H0 + k (d - d0)), where the quiescent equilibrium has a closed
// form: the summaries of "MEANOUT.ktxt" against reviewed goldens (a start
// pose out of equilibrium reported, re-based with two IIa summaries through
// the planar solvers, the transfer-function-only mode), the line geometry
// re-based by every solver against an independent solution, and the stops
// of the stage's set-up (a current profile layer of no thickness, a swell
// off the grid).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/codes.hpp"
#include "records/equilb.hpp"
#include "records/lincom.hpp"
#include "records/local2.hpp"
#include "records/outcom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "support/linked_state.hpp"
#include "statics/qstat.hpp"
#include "support/console_session.hpp"
#include "support/linear_line_tables.hpp"
#include "support/stops.hpp"
#include "support/text_checks.hpp"
#include "util/creator_codes.hpp"
#include "util/report.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::ConsoleSession;
using testing::file_text;
using testing::golden;

// The pretension of line 1 (anchor along +x) raised by this distance: at the
// start pose the lines pull 2 k of it along +x.
constexpr float kExtraReach = 50.0f;

// A spread-moored vessel (English units) on the four-line spread, line 1's
// anchor KEXTRAREACH further out; reports to "MEANOUT.ktxt", the console on
// the screen.
void spread_case(float extra_reach = kExtraReach) {
  TPCM& t = tpcm;
  t.CREATR = kCreatorSpreadMooring;
  t.NUNTS = kUnitsEnglish;
  wavcom.G = gravity(kUnitsEnglish);
  t.DEPTH = 300.0f;
  t.DWATR = 64.0f;
  t.IUNIT = kReportFileUnit;
  t.EDUNIT = platform::kScreenUnit;
  t.LEQCND = 1;
  t.LRESET = 1;
  t.MS3DOF = 1;
  t.NLAYER = 1;
  t.SHORTY = 1000.0f;  // the shortest line, as the line checks leave it: the solvers' difference steps
  VesselBlock& v = t.v1;
  v.LWL = 300.0f;
  v.BWL = 90.0f;
  v.DRAFT = 15.0f;
  v.DISPL = 23000.0f;
  testing::linear_four_line_spread();
  lincom.RANC(1) += extra_reach;
  lincom.RANCP(1) = lincom.RANC(1);
}

// The quiescent offset along x of the spread with line 1 reaching EXTRA
// further: (H0 + k (EXTRA - x)) - (H0 + k x) - 2 H(r) x / r = 0 with
// r = sqrt(d0^2 + x^2) for the two lines across, by bisection in double.
double quiescent_offset(double extra) {
  const testing::LinearTable lt;
  const double H0 = lt.H0, k = lt.k, d0 = lt.d0;
  auto net = [&](double x) {
    const double r = std::sqrt(d0 * d0 + x * x);
    return (H0 + k * (extra - x)) - (H0 + k * x) - 2.0 * (H0 + k * (r - d0)) * x / r;
  };
  double lo = 0.0, hi = extra;
  for (int i = 0; i < 200; ++i) {
    const double mid = 0.5 * (lo + hi);
    (net(mid) > 0.0 ? lo : hi) = mid;
  }
  return 0.5 * (lo + hi);
}

// ---- The start pose out of equilibrium, re-based through either solver.

// The six-component solver's case: three layers over 40 ft (the heave and
// rotation trials stay inside the tables), a hull whose hydrostatics hold it
// upright, and the fairleads 50 ft out along their lines, which gives the
// yaw a stiffness and leaves the plan equilibrium as it was.
void six_component_spread() {
  TPCM& t = tpcm;
  t.CREATR = kCreatorSpar;
  t.NLAYER = 3;
  t.ZSPAN = 40.0f;
  lincom.DLAYER = 20.0f;
  lincom.MIDLYR = 2;
  for (std::int32_t k = 1; k <= 3; ++k) lincom.ZDIST_ARR(k) = static_cast<float>(k);
  testing::write_linear_table(1, testing::LinearTable{});
  t.v1.AWP = 24000.0f;
  t.v1.VKG = 20.0f;
  t.v1.VKMT = 70.0f;
  t.v1.VKML = 500.0f;
  t.RFLD(1, 1) = 50.0f;
  t.RFLD(2, 2) = 50.0f;
  t.RFLD(1, 3) = -50.0f;
  t.RFLD(2, 4) = -50.0f;
}

// Every solver road re-bases the lines on the same quiescent equilibrium:
// two IIa summaries (the start pose's residual, then the equilibrium), and
// each line's reference angle and anchor distance redefined at the offset.
TEST(Qstat, RebasesOnTheQuiescentEquilibrium) {
  struct Road {
    const char* name;
    std::int32_t MS3DOF;
    std::int32_t LSPM;
    void (*change)();      // the road's own case, on top of the spread
    const char* centroid;  // the point whose displacement the summary reports; null: no golden
  };
  const Road roads[] = {{"planar solver", 1, 0, [] {}, "vessel  centroid"},
                        {"single-point solver", 0, 1, [] {}, "mooring centroid"},
                        {"six-component solver", 0, 0, six_component_spread, nullptr}};
  const double x = quiescent_offset(kExtraReach);
  const double d0 = testing::LinearTable{}.d0;
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    testing::reset_linked_state();
    ConsoleSession session({""});
    spread_case();
    tpcm.MS3DOF = road.MS3DOF;
    tpcm.v1.LSPM = road.LSPM;
    road.change();
    ASSERT_EQ(testing::stop_status([] { QSTAT(); }), testing::kNoStop) << session.screen();
    const LINCOM& L = lincom;
    EXPECT_NEAR(L.RANC(1), d0 + kExtraReach - x, 0.01);
    EXPECT_NEAR(L.RANC(3), d0 + x, 0.01);
    EXPECT_NEAR(L.RANC(2), std::hypot(d0, x), 0.01);
    // Plan angles compared as directions (any turn of 360 degrees).
    const double turn = std::atan(x / d0) * 57.29577951;
    EXPECT_NEAR(std::remainder(tpcm.ANGDEP(1) - 0.0, 360.0), 0.0, 1e-3);
    EXPECT_NEAR(std::remainder(tpcm.ANGDEP(2) - (90.0 + turn), 360.0), 0.0, 1e-3);
    EXPECT_NEAR(std::remainder(tpcm.ANGDEP(3) - 180.0, 360.0), 0.0, 1e-3);
    EXPECT_NEAR(std::remainder(tpcm.ANGDEP(4) - (270.0 - turn), 360.0), 0.0, 1e-3);
    // The quiescent equilibrium is the origin of what follows.
    EXPECT_EQ(equilb.XCGVAR, 0.0f);
    EXPECT_EQ(equilb.YCGVAR, 0.0f);
    EXPECT_EQ(session.keys_left(), 0u);
    EXPECT_NE(session.screen().find(" ++> WARNING: specified initial conditions did not produce a\n"),
              std::string::npos);
    EXPECT_NE(session.screen().find("     Initial line tensions/departure angles have been modified\n"),
              std::string::npos);
    if (road.centroid == nullptr) continue;
    // The golden is the single-point road's.
    std::string expected = golden("meanout_rebased.ktxt");
    const std::string mooring = "global mooring centroid";
    expected.replace(expected.find(mooring), mooring.size(), std::string("global ") + road.centroid);
    EXPECT_EQ(file_text(session, "MEANOUT.ktxt"), expected);
  }
}

// Without re-basing the start pose is only reported: one IIa with its
// residual (2 k times the extra reach along x).
TEST(Qstat, ReportsAStartPoseOutOfEquilibrium) {
  ConsoleSession session({""});
  spread_case();
  tpcm.LRESET = 0;
  ASSERT_EQ(testing::stop_status([] { QSTAT(); }), testing::kNoStop);
  const std::string screen = session.screen();
  // The sway residual is the rounding of the lines across (cos 90 degrees in
  // single precision), not checked to the digit.
  EXPECT_NE(screen.find("<<CLS>>\n"
                        " ++> WARNING: specified initial conditions did not produce a\n"
                        "     stable equilibrium configuration in quiescent conditions, producing\n"
                        "     the following net forces and moment in the global coordinate system:\n"
                        "\n"
                        "        X Force component  ->   0.1000E+03\n"
                        "        Y Force component  -> "),
            std::string::npos)
      << screen;
  EXPECT_NE(screen.find("\n        Z Moment component ->   0.0000E+00\n \n Press <RETURN> to continue: "),
            std::string::npos)
      << screen;
  EXPECT_EQ(screen.find("have been modified"), std::string::npos);
  // The case's lines are untouched.
  EXPECT_EQ(lincom.RANC(1), testing::LinearTable{}.d0 + kExtraReach);
  EXPECT_EQ(file_text(session, "MEANOUT.ktxt"), golden("meanout_start_pose.ktxt"));
}

// "-1" typed at the warning's pause ends the run as the user's choice.
TEST(Qstat, StartPoseWarningAnsweredWithAnAbort) {
  ConsoleSession session({"-1"});
  spread_case();
  EXPECT_EQ(testing::stop_status([] { QSTAT(); }), platform::kExitOk);
}

// A start pose in equilibrium: no warning, no solve, one IIa of the start.
TEST(Qstat, StartPoseInEquilibriumStands) {
  ConsoleSession session;
  spread_case(0.0f);
  ASSERT_EQ(testing::stop_status([] { QSTAT(); }), testing::kNoStop);
  EXPECT_EQ(session.screen().find("WARNING"), std::string::npos);
  EXPECT_EQ(lincom.RANC(1), testing::LinearTable{}.d0);
}

// Transfer-function-only mode: one IIa of the start pose and the end of the
// stage, whatever the residual: no warning, no re-basing (the same summary
// as a start pose reported without re-basing).
TEST(Qstat, TransferFunctionOnlyWritesOneSummary) {
  ConsoleSession session;
  spread_case();
  tpcm.v1.ISURGE() = 1;
  tpcm.ONLYLD = 1;
  ASSERT_EQ(testing::stop_status([] { QSTAT(); }), testing::kNoStop);
  EXPECT_EQ(session.screen().find("WARNING"), std::string::npos);
  EXPECT_EQ(lincom.RANC(1), testing::LinearTable{}.d0 + kExtraReach);
  EXPECT_EQ(file_text(session, "MEANOUT.ktxt"), golden("meanout_start_pose.ktxt"));
}

// The still-water vertical load the summary measures the vertical load rows
// from is along the deck's vertical, as the mean load beside it: a vessel
// trimmed 3 degrees by the bow and heeled 2 degrees to starboard, heading
// 30 degrees, whose start pose leaves a pull of 100 along global x (the
// fairleads at the centre, no vertical load). The deck's z axis is
// (sin 3, -cos 3 sin 2, cos 3 cos 2) in earth-vertical axes at the heading,
// where the pull is (100 cos 30, -100 sin 30, 0): 100 (sin 3 cos 30 +
// cos 3 sin 2 sin 30). Level, it is the earth-vertical load, 0.
TEST(Qstat, StillWaterVerticalLoadAlongTheDeck) {
  constexpr double kDeg = 3.14159265358979323846 / 180.0;
  struct Case {
    const char* name;
    float trim, heel;
    double vertical;
  };
  const Case cases[] = {
      {"level", 0.0f, 0.0f, 0.0},
      {"trimmed and heeled", 3.0f, 2.0f,
       100.0 * (std::sin(3 * kDeg) * std::cos(30 * kDeg) + std::cos(3 * kDeg) * std::sin(2 * kDeg) * 0.5)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::reset_linked_state();
    ConsoleSession session;
    spread_case();
    tpcm.v1.ISURGE() = 1;
    tpcm.ONLYLD = 1;
    tpcm.v1.VESAN0 = 30.0f;  // degrees in the case
    tpcm.v1.TRIMDG = c.trim;
    tpcm.v1.HEELDG = c.heel;
    ASSERT_EQ(testing::stop_status([] { QSTAT(); }), testing::kNoStop) << session.screen();
    EXPECT_NEAR(outcom.FZMEN0, c.vertical, 1e-4);
  }
}

// ---- Stops of the set-up.

// A current profile with a layer of no thickness stops the run (after the
// pause); the report file exists and is empty.
TEST(Qstat, ProfileLayerOfNoThicknessStops) {
  ConsoleSession session({""});
  spread_case();
  TPCM& t = tpcm;
  t.LCURNT = 1;
  t.CURSPD = 1.0f;
  t.LCSTCR = 2;  // the editor's table
  t.NCURNT = 2;
  t.DPTHI(1) = 50.0f;
  t.VELI(1) = 1.0f;
  t.DPTHI(2) = 50.0f;
  t.VELI(2) = 0.5f;
  EXPECT_EQ(testing::stop_status([] { QSTAT(); }), platform::kExitError);
  EXPECT_NE(session.screen().find("\n ++>  Non-monotonic current profile or zero current layer thickness\n"
                                  "      detected; correct profile and re-try...\n\n"),
            std::string::npos)
      << session.screen();
  EXPECT_EQ(file_text(session, "MEANOUT.ktxt"), "");
}

// A swell whose period is nearer no point of the period grid stops before
// any spectrum or vessel pass.
TEST(Qstat, SwellOutsideThePeriodGridStops) {
  ConsoleSession session({""});
  spread_case();
  TPCM& t = tpcm;
  t.v1.LQUAS = 1;
  t.NWP = 3;
  t.T(1) = 6.0f;
  t.T(2) = 8.0f;
  t.T(3) = 10.0f;
  t.LSWELL = 1;
  t.SWELPD = 11.5f;  // grid point 3.75 + 0.5: beyond the last
  t.SWELHT = 5.0f;
  EXPECT_EQ(testing::stop_status([] { QSTAT(); }), platform::kExitError);
  EXPECT_NE(session.screen().find("\n SIMNAM Swell outside wave period range\n\n"), std::string::npos)
      << session.screen();
  EXPECT_EQ(file_text(session, "MEANOUT.ktxt"), "");
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
