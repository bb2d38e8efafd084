// Dynamic positioning of position, whole runs: the whole-run tow (the barge
// held near its free equilibrium) and the tug moored alone on the towline
// (the barge an anchor), each with springs of 0.01, 1 and 100 kips/ft toward
// a set point near the vessel's free equilibrium, run as "harlox -s". Every
// run completes, whatever the spring's stiffness against the towline's
// sideways stiffness (some 0.004 kips/ft, where the single-point search
// diverged); its full-environment summary balances: the towline's force
// with the environment's (that of the run without positioning, which acts
// at the same heading) and the springs' at the pose, so that the vessel
// stands off its set point by the net of the other loads over the spring;
// the stiffest spring holds it within 0.1 ft.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "records/tpcm.hpp"
#include "run/run_outcome.hpp"
#include "support/console_session.hpp"
#include "support/full_run_case.hpp"
#include "support/linked_state.hpp"
#include "support/run_file_scan.hpp"
#include "support/stops.hpp"

namespace harlox {
namespace {

using testing::ConsoleSession;

// ---- The runs.

// The row a run's change reads (a change is a plain function).
struct Positioning {
  bool anchor;               // the tug moored alone, else the whole-run tow
  float spring;              // DPXSPR = DPYSPR, kips/ft; 0: no positioning
  float set_x, set_y;        // DPXPNT, DPYPNT, ft
};
Positioning row_of_run;

void positioned(TPCM& t) {
  const Positioning& p = row_of_run;
  if (p.anchor) testing::tug_moored_in_wind_and_current(t);
  if (p.spring == 0.0f) return;
  // The vessel that rides first: the barge, or the tug moored alone.
  VesselBlock& v = p.anchor ? t.v2 : t.v1;
  v.DPRFLG = 1;
  v.DPXPNT = p.set_x;
  v.DPYPNT = p.set_y;
  v.DPXSPR = p.spring;
  v.DPYSPR = p.spring;
}

struct PositionedRun {
  testing::RunOutcome out;
  std::string console, meanout;
  std::vector<std::string> faults;  // non-numbers and fields of asterisks in its files
};

PositionedRun run_positioned(const Positioning& p) {
  row_of_run = p;
  testing::reset_linked_state();
  ConsoleSession session(testing::whole_run_keys());
  PositionedRun r;
  r.out = testing::run_whole_run_tow(session, positioned);
  r.console = ConsoleSession::read_file(session.dir() / "Diagnostics.ktxt");
  r.meanout = ConsoleSession::read_file(session.dir() / "MEANOUT.ktxt");
  r.faults = testing::faults_in_run_files(session.dir());
  return r;
}

// ---- The full-environment summary.

// The global column of a row of IIb: "X Mooring Force (k.lbs)  7.01 ...".
double global_value(const std::string& meanout, const std::string& caption) {
  const std::size_t IIb = meanout.find("IIb.  Full-Environment Equilibrium Summary");
  const std::size_t row = IIb == std::string::npos ? IIb : meanout.find(caption, IIb);
  if (row == std::string::npos) return std::nan("");
  return std::stod(meanout.substr(row + caption.size()));
}

struct Pose {
  double x, y;    // the mooring centroid's displacement, ft
  double fx, fy;  // the towline's force on the vessel, kips
};
Pose pose_of(const std::string& meanout) {
  return {global_value(meanout, "X Displacement (ft)"), global_value(meanout, "Y Displacement (ft)"),
          global_value(meanout, "X Mooring Force (k.lbs)"), global_value(meanout, "Y Mooring Force (k.lbs)")};
}

// ---- The rows.

struct Tow {
  const char* name;
  bool anchor;
  float set_x, set_y;  // near the free equilibrium (-1644.18, -6.31) or (1764.08, -61.18)
};
const Tow kTows[] = {{"WholeRunTow", false, -1600.0f, 0.0f}, {"BargeAsAnchor", true, 1760.0f, -60.0f}};
constexpr float kSprings[] = {0.01f, 1.0f, 100.0f};
// The stiffest spring holds the vessel within the check's 0.1 ft.
constexpr float kHolding = 100.0f;

class PositionControl : public ::testing::TestWithParam<Tow> {};

TEST_P(PositionControl, CompletesBalancedWithinWhatTheSpringAllows) {
  const Tow& tow = GetParam();
  const PositionedRun free_run = run_positioned({tow.anchor, 0.0f, 0.0f, 0.0f});
  ASSERT_EQ(free_run.out.status, 0) << free_run.console;
  const Pose f = pose_of(free_run.meanout);
  // Without positioning the towline holds the environment alone: its
  // force there is minus the environment's.
  const double env_x = -f.fx, env_y = -f.fy;
  for (float k : kSprings) {
    SCOPED_TRACE("spring " + std::to_string(k));
    const PositionedRun r = run_positioned({tow.anchor, k, tow.set_x, tow.set_y});
    ASSERT_EQ(r.out.status, 0) << r.out.error << r.console;
    EXPECT_EQ(r.out.error, "");
    EXPECT_TRUE(r.console.ends_with("\n >>> Harlox run complete.\n")) << r.console;
    EXPECT_EQ(r.faults, std::vector<std::string>{});
    const Pose p = pose_of(r.meanout);
    ASSERT_FALSE(std::isnan(p.x) || std::isnan(p.y) || std::isnan(p.fx) || std::isnan(p.fy)) << r.meanout;
    // The springs' force at the pose balances the towline's and the
    // environment's: printed to a hundredth of a kip and of a foot.
    const double spring_x = k * (tow.set_x - p.x), spring_y = k * (tow.set_y - p.y);
    const double tolerance = 0.02 + 0.005 * k;
    EXPECT_NEAR(p.fx + env_x + spring_x, 0.0, tolerance) << r.meanout;
    EXPECT_NEAR(p.fy + env_y + spring_y, 0.0, tolerance) << r.meanout;
    // So the vessel stands between its free equilibrium and the set point,
    // nearer the set point the stiffer the spring.
    const double free_miss = std::hypot(f.x - tow.set_x, f.y - tow.set_y);
    const double miss = std::hypot(p.x - tow.set_x, p.y - tow.set_y);
    EXPECT_LT(miss, free_miss);
    if (k == kHolding) {
      EXPECT_LE(miss, 0.1) << r.meanout;
    } else {
      EXPECT_GT(miss, 0.1) << r.meanout;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Tows, PositionControl, ::testing::ValuesIn(kTows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace harlox
