// Whole runs through the static equilibrium stage: a statics-only tow
// completes (calm, and with wind and current, which the stage does not
// solve without the low-frequency analysis) without reaching the vessel
// responses; with the low-frequency analysis the stage solves the tow in a
// current through either planar road, holds a DP target heading, counts an
// applied force and the towline's current drag in its summary, and a calm
// run goes on to the low-frequency stage.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "environment/relative_heading.hpp"
#include "environment/torque.hpp"
#include "lines/mrstat.hpp"
#include "platform/process.hpp"
#include "records/equilb.hpp"
#include "records/forcemodel.hpp"
#include "records/lincom.hpp"
#include "records/outcom.hpp"
#include "records/tpcm.hpp"
#include "run/options.hpp"
#include "run/prepare.hpp"
#include "run/run_outcome.hpp"
#include "statics/qstat.hpp"
#include "support/case_files.hpp"
#include "support/console_session.hpp"
#include "support/stops.hpp"
#include "util/degrees.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::file_text;
using testing::files_in;

using testing::golden;
using testing::kBargePass;
using testing::kComputing;
using testing::write_valid_tow;

// Calls of the vessels' relative-heading update, which every evaluation of
// the vessel responses goes through.
int response_updates = 0;
void count_update(float&, const float&, const std::int32_t&, const logical&, const logical&) { ++response_updates; }

const std::string kComplete = "\n >>> Harlox run complete.\n";

// ---- Statics only.

// Without the low-frequency analysis a tow runs the line tables and the
// static equilibrium, and the run is complete: wind and current are not
// solved for, so both cases give the same summary, and no vessel response is
// evaluated.
TEST(StaticsOnlyTow, RunsToCompletion) {
  struct Row {
    const char* name;
    void (*change)(TPCM&);
  };
  const Row rows[] = {
      {"calm", [](TPCM& t) { t.v1.LQUAS = 0; }},
      {"wind and current",
       [](TPCM& t) {
         t.v1.LQUAS = 0;
         t.LWIND = 1;
         t.WNDSPD = 40.0f;
         t.WNDHDG = 180.0f;
         t.LCURNT = 1;
         t.CURSPD = 2.0f;
         t.CURHDG = 180.0f;
       }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    testing::reset_linked_state();
    testing::ConsoleSession session;
    write_valid_tow(r.change);
    relative_heading_seam.update = count_update;
    response_updates = 0;
    const std::string hardat = file_text(session, "HARDAT");

    const testing::RunOutcome out = testing::run_harlox(session, {"-s"});

    EXPECT_EQ(out.status, platform::kExitOk) << out.error;
    EXPECT_EQ(out.error, "");
    EXPECT_EQ(response_updates, 0);
    const std::string console = file_text(session, "Diagnostics.ktxt");
    EXPECT_TRUE(console.ends_with(kComputing + kComplete)) << console;
    EXPECT_EQ(file_text(session, "HAROUT.ktxt"), golden("harout_valid_tow.ktxt"));
    EXPECT_EQ(file_text(session, "MEANOUT.ktxt"), golden("meanout_valid_tow.ktxt"));
    EXPECT_EQ(files_in(session),
              (std::vector<std::string>{"Diagnostics.ktxt", "HARDAT", "HAROUT.ktxt", "LOWDAT", "MEANOUT.ktxt"}));
    EXPECT_EQ(file_text(session, "HARDAT"), hardat);
  }
}

// ---- With the low-frequency analysis.

// A 2 kn uniform current travelling toward 180 degrees: from dead ahead of
// the barge, pushing it away from the tug. The barge takes its own model
// (the new case's table in "LOWDAT" has two rows at one angle, which
// interpolate to no number).
void current_from_ahead(TPCM& t) {
  t.v1.LCBARG = all_three(kCurrentBarge);
  t.LCURNT = 1;
  t.LCSTCR = 1;  // uniform
  t.CURSPD = 2.0f;
  t.CURHDG = 180.0f;
}

// Its drag on the barge, kips: the barge model's surge coefficient is 1
// head-on, so 1/2 rho V^2 times the head-on area, with rho = 64 / 32.152
// slug/ft^3, V = 2 x 1.687 ft/s and 1350 ft^2.
double barge_drag() {
  const double V = 2.0 * 1.687, rho = 64.0 / 32.152;
  return 0.5 * rho * V * V * 1350.0 / 1000.0;
}

// The calm tow goes through the static stage and the vessel passes, and the
// low-frequency stage stops it at the infinite sway period.
TEST(LowFrequencyTow, CalmStopsAtTheInfiniteSwayPeriod) {
  testing::ConsoleSession session;
  write_valid_tow([](TPCM&) {});
  const std::string hardat = file_text(session, "HARDAT");
  const testing::RunOutcome out = testing::run_harlox(session, {"-s"});
  EXPECT_EQ(out.status, platform::kExitError);
  EXPECT_EQ(out.error, testing::error_line(testing::kInfiniteSwayCause));
  EXPECT_TRUE(file_text(session, "Diagnostics.ktxt")
                  .ends_with(kComputing + kBargePass + testing::kCalmVesselPasses + testing::kInfiniteSway +
                             testing::stop_line(platform::kExitError, testing::kInfiniteSwayCause)))
      << file_text(session, "Diagnostics.ktxt");
  EXPECT_EQ(files_in(session), testing::files_after_vessel_passes(true));
  EXPECT_EQ(file_text(session, "HARDAT"), hardat);
}

// A current from ahead pushes the barge away from the tug: both planar roads
// (the single-point solver of a tow, and the three-unknown solver when the
// case forces it) find the barge on its heading with the towline's mean
// horizontal load balancing the current's surge force, and write IIa and
// IIb.
TEST(LowFrequencyTow, CurrentIsBalancedByTheTowline) {
  struct Road {
    const char* name;
    std::int32_t MS3DOF;
    bool heading_search;  // the single-point solver's weathervane search ran (it fills the heading table)
  };
  const Road roads[] = {{"single-point solver", 0, true}, {"planar solver", 1, false}};
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    testing::reset_linked_state();
    testing::ConsoleSession session;
    static std::int32_t MS3DOF = 0;
    MS3DOF = road.MS3DOF;
    write_valid_tow([](TPCM& t) {
      t.MS3DOF = MS3DOF;
      t.v1.LSPM = 0;  // the run forces it on
      current_from_ahead(t);
    });
    ASSERT_EQ(testing::run_through_statics(), testing::kNoStop) << file_text(session, "Diagnostics.ktxt");
    const double drag = barge_drag();
    const EQUILB& E = equilb;
    EXPECT_NEAR(E.FXENV, -drag, 1e-3 * drag);
    EXPECT_NEAR(E.FYENV, 0.0f, 1e-3f);
    EXPECT_NEAR(E.VESANG, 0.0f, 1e-4f);
    // The towline holds it: its mean horizontal load at the final pose, the
    // barge moved back along x by the towline's stretch from its start
    // (the ends one above the other, no horizontal load).
    EXPECT_NEAR(outcom.H_MEAN(1, 4, 1), drag, 0.1);
    EXPECT_NEAR(lincom.RANCP(1), lincom.RANC(1) - E.XCGVAR, 0.01f);
    EXPECT_NEAR(E.YCGVAR, 0.0f, 0.01f);
    // The tow is a single-point mooring whatever the case says (creator 10).
    EXPECT_EQ(tpcm.v1.LSPM, 1);
    EXPECT_EQ(E.ISTAB >= 1, road.heading_search);
    const std::string report = file_text(session, "MEANOUT.ktxt");
    EXPECT_NE(report.find("IIa.  Quiescent Equilibrium Summary"), std::string::npos) << report;
    EXPECT_NE(report.find("IIb."), std::string::npos) << report;
  }
}

// The stop of the line dynamics at a towline without a horizontal load.
const std::string kNoTowlineLoad =
    "Line 1 has no horizontal load at this offset; its wave-frequency loads cannot be computed.";

// Transfer-function-only mode: the static stage writes one IIa and ends
// without setting the case back (the towline still leaves the barge), and
// the run stops at the line dynamics of the mean case, whose towline has no
// horizontal load at the start pose.
TEST(TransferFunctionOnlyTow, StopsAtTheLineDynamics) {
  testing::ConsoleSession session;
  write_valid_tow([](TPCM& t) {
    t.v1.ISURGE() = 1;
    t.ONLYLD = 1;
  });
  const testing::RunOutcome out = testing::run_harlox(session, {"-s"});
  EXPECT_EQ(out.status, 1);
  EXPECT_EQ(out.error, testing::error_line(kNoTowlineLoad));
  EXPECT_EQ(file_text(session, "MEANOUT.ktxt"), golden("meanout_valid_tow.ktxt"));
  // The pass's towline: from the barge toward the tug, at the barge's towpoint.
  EXPECT_EQ(tpcm.ANGDEP(1), tpcm.BVSAN0() * kDegPerRad);
  EXPECT_EQ(tpcm.RFLD(1, 1), tpcm.v1.RACC(1, 1));
}

// The global x component of the net mooring force that IIb reports (NaN
// without one).
double full_environment_force_x(const std::string& report) {
  const std::size_t IIb = report.find("IIb.  Full-Environment Equilibrium Summary");
  const std::string caption = "X Mooring Force (k.lbs)";
  const std::size_t row = IIb == std::string::npos ? IIb : report.find(caption, IIb);
  if (row == std::string::npos) return std::nan("");
  return std::stod(report.substr(row + caption.size()));
}

// Applied force 2 alone (force 1 off; the case checks allow it only with
// force 1, so it is set after them): the full-environment summary's net
// load includes it, as it includes force 1. The towline holds the drag and
// the force; the reported net load is the towline's pull plus the force,
// the drag alone.
TEST(AppliedForces, SecondForceAloneCountsInTheSummary) {
  testing::ConsoleSession session;
  write_valid_tow(current_from_ahead);
  ASSERT_EQ(testing::stop_status([] {
              prepare_case(RunOptions{true, false});
              MRSTAT();
            }),
            testing::kNoStop);
  VesselBlock& v = tpcm.v1;
  v.AUXFRC = 0;
  v.AXFC2 = 1;
  v.LVMR2 = 1;
  v.CRDS2 = 0;  // global axes
  v.XVFRC2 = -5.0f;
  v.YVFRC2 = 0.0f;
  ASSERT_EQ(testing::stop_status(QSTAT), testing::kNoStop) << file_text(session, "Diagnostics.ktxt");
  const double drag = barge_drag();
  EXPECT_NEAR(outcom.H_MEAN(1, 4, 1), drag + 5.0, 0.1);
  EXPECT_NEAR(full_environment_force_x(file_text(session, "MEANOUT.ktxt")), drag, 0.011);
  EXPECT_NEAR(equilb.VFCANG, 0.0f, 1e-3f);
}

// DP heading control with the spring estimated: the tow in the current held
// at 10 degrees. The DP moment is minus the environment's yaw moment at the
// target, the spring the slope of that moment over the next 0.1 rad, both
// checked against the environment alone once the run is over; the net yaw
// moment at the pose is nil.
TEST(DpTow, HoldsTheTargetHeading) {
  testing::ConsoleSession session;
  write_valid_tow([](TPCM& t) {
    current_from_ahead(t);
    t.v1.DPAFLG = 3;  // hold DPANG, the yaw spring estimated
    t.v1.DPANG = 10.0f;
  });
  ASSERT_EQ(testing::run_through_statics(), testing::kNoStop) << file_text(session, "Diagnostics.ktxt");
  const float target = 10.0f / kDegPerRad;
  EXPECT_NEAR(equilb.VESANG, target, 0.01f);
  const float DPMOM = tpcm.v1.DPMOM, DPASPR = tpcm.v1.DPASPR;
  EXPECT_NEAR(equilb.TZENV, 0.0f, 1e-3f * std::fabs(DPMOM));
  tpcm.v1.DPAFLG = 0;
  const float M = TORQUE(target);
  EXPECT_GT(std::fabs(M), 1.0f);
  EXPECT_NEAR(DPMOM, -M, 1e-4f * std::fabs(M));
  EXPECT_NEAR(DPASPR, std::fabs(10.0f * (TORQUE(target + 0.1f) - M)), 1e-4f * DPASPR);
}

// The tow in the current with DP position control toward (X, Y) on
// springs of SPRING both ways (the change is a plain function: the values
// wait here).
struct DpPosition {
  float x, y, spring;
};
DpPosition dp_position;
void write_dp_position_tow(const DpPosition& p) {
  dp_position = p;
  write_valid_tow([](TPCM& t) {
    current_from_ahead(t);
    t.v1.DPRFLG = 1;
    t.v1.DPXPNT = dp_position.x;
    t.v1.DPYPNT = dp_position.y;
    t.v1.DPXSPR = dp_position.spring;
    t.v1.DPYSPR = dp_position.spring;
  });
}

// DP position control, the tow in the current: the single-point search
// converges for any spring, from far softer than the towline's stiffness to
// the stiffest the run accepts, and the static stage completes. The towline
// holds the drag less the springs' pull toward the set point, 50 ft ahead of
// (and 5 ft beside) the free equilibrium; the pull balances within the
// search's tolerance (0.1 kips and the spring's force over 0.001 ft).
// Nothing pulls the barge sideways: the springs set it beside on the set
// point's line.
TEST(DpTow, PositionControlConvergesForAnySpring) {
  testing::ConsoleSession session;
  write_valid_tow(current_from_ahead);
  ASSERT_EQ(testing::run_through_statics(), testing::kNoStop) << file_text(session, "Diagnostics.ktxt");
  const float free_x = equilb.XCGVAR;
  const double drag = barge_drag();
  const float set_x = free_x + 50.0f;
  for (float k : {0.001f, 0.01f, 1.0f, 1000.0f, 999999.0f}) {
    SCOPED_TRACE("spring " + std::to_string(k));
    testing::reset_linked_state();
    testing::ConsoleSession run;
    write_dp_position_tow({set_x, 5.0f, k});
    ASSERT_EQ(testing::run_through_statics(), testing::kNoStop) << file_text(run, "Diagnostics.ktxt");
    const EQUILB& E = equilb;
    const double pull_x = k * (set_x - E.XCGVAR), pull_y = k * (5.0 - E.YCGVAR);
    const double tolerance = 0.1 + 0.001 * k;
    EXPECT_NEAR(outcom.H_MEAN(1, 4, 1), drag - pull_x, tolerance);
    EXPECT_NEAR(pull_y, 0.0, tolerance);
    EXPECT_GT(E.XCGVAR, free_x);
    EXPECT_LE(E.XCGVAR, set_x + 1e-3f);
    // The environment at the pose counts the springs' pull, in vessel axes
    // (the barge heads along x).
    EXPECT_NEAR(E.FXENV, -drag + pull_x, 1e-3 * drag + tolerance);
  }
}

// Springs of 0 hold nothing: they are refused before any stage. The
// position check itself (springs cleared after the checks, as nothing but a
// search that did not converge would leave the pose) stops the silent run,
// naming the vessel, the set point, the equilibrium and the miss; a set
// point beyond the towline's reach is refused before the solve.
struct MissRow {
  const char* name;
  float set_x;
  float spring;          // DPXSPR = DPYSPR as the case has them
  bool cleared;          // the springs set to 0 after the case's checks
  std::int32_t status;
  const char* cause;
};
const MissRow* miss_row = nullptr;

TEST(DpTow, PositionCheckNamesTheMiss) {
  const MissRow rows[] = {
      {"no springs", -100.0f, 0.0f, false, kExitCaseNotRun,
       "The barge's positioning x spring (DPXSPR; DPRFLG turns the position control on) is 0; it must be a positive "
       "number up to 999,999."},
      {"springs cleared", -100.0f, 1.0f, true, platform::kExitError,
       "DPRPNT not equal to RVES in DP routine: the barge's equilibrium (-1761.19, 0) ft misses its set point (-100, "
       "0) ft by (-1661.19, 0) ft, beyond 0.1 and beyond where its positioning springs (DPXSPR, DPYSPR) balance the "
       "other loads; contact Kelvane"},
      {"beyond the reach", -5000.0f, 1.0f, false, platform::kExitError,
       "The barge's dynamic positioning set point (DPXPNT, DPYPNT) (-5000, 0) ft lies 5000 ft from the origin of its "
       "mooring, beyond the mooring's reach of 1799.86 ft; its lines cannot hold it there."},
  };
  for (const MissRow& r : rows) {
    SCOPED_TRACE(r.name);
    miss_row = &r;
    testing::reset_linked_state();
    testing::ConsoleSession session;
    write_dp_position_tow({r.set_x, 0.0f, r.spring});
    const auto stop = testing::stop_of([] {
      prepare_case(RunOptions{true, false});
      if (miss_row->cleared) tpcm.v1.DPXSPR = tpcm.v1.DPYSPR = 0.0f;
      MRSTAT();
      QSTAT();
    });
    ASSERT_TRUE(stop.has_value());
    EXPECT_EQ(stop->status, r.status);
    EXPECT_EQ(stop->cause, r.cause);
    EXPECT_NE(file_text(session, "Diagnostics.ktxt").find(r.cause), std::string::npos)
        << file_text(session, "Diagnostics.ktxt");
  }
}

// Current drag on the towline counted: the environmental force at the pose
// includes the line's drag, the towline holds both, and IIb reports the
// towline's pull plus the line's drag, the barge's drag alone.
TEST(LowFrequencyTow, LineDragCountsInTheEnvironmentAndTheSummary) {
  testing::ConsoleSession session;
  write_valid_tow([](TPCM& t) {
    current_from_ahead(t);
    t.LCURML = 1;
  });
  ASSERT_EQ(testing::run_through_statics(), testing::kNoStop) << file_text(session, "Diagnostics.ktxt");
  const double drag = barge_drag();
  const LINCOM& L = lincom;
  EXPECT_GT(L.FCURNT_LNS, 0.1f);
  EXPECT_NEAR(L.CURF_ANG_LINS, 3.14159265f, 1e-4f);
  EXPECT_NEAR(equilb.FXENV, -(drag + L.FCURNT_LNS), 1e-3 * drag);
  EXPECT_NEAR(outcom.H_MEAN(1, 4, 1), drag + L.FCURNT_LNS, 0.1);
  EXPECT_NEAR(full_environment_force_x(file_text(session, "MEANOUT.ktxt")), drag, 0.011);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
