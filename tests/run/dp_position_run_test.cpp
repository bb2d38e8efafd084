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
// the stiffest spring holds it within 0.1 ft. In a strong beam wind the
// soft springs hold the barge far off its set point: the position check
// accepts the pose the search converged on, in both unit systems.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "pages/unitconvert.hpp"
#include "records/forcemodel.hpp"
#include "records/tpcm.hpp"
#include "run/run_outcome.hpp"
#include "support/console_session.hpp"
#include "support/full_run_case.hpp"
#include "support/linked_state.hpp"
#include "support/run_file_scan.hpp"
#include "support/stops.hpp"
#include "support/text_checks.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::ConsoleSession;

// ---- The runs.

// The row a run's change reads (a change is a plain function).
struct Positioning {
  bool anchor;               // the tug moored alone, else the whole-run tow
  float spring;              // DPXSPR = DPYSPR, kips/ft; 0: no positioning
  float set_x, set_y;        // DPXPNT, DPYPNT, ft
  bool beam_wind = false;    // a wind of 40 kn toward 90 degrees on both vessels
  bool metric = false;       // the case converted to metric units before the run
  bool legacy = false;       // run with --legacy-lf
};
Positioning row_of_run;

// The whole-run tests' wind of 40 knots (2,000 and 6,000 ft^2 on each
// vessel) turned across the tow, toward 90 degrees, the barge model on both.
void beam_wind(TPCM& t) {
  testing::wind_toward_15(t);
  t.WNDHDG = 90.0f;
  t.v1.LWBARG = t.v2.LWBARG = all_three(kWindBarge);
}

void positioned(TPCM& t) {
  const Positioning& p = row_of_run;
  if (p.anchor) testing::tug_moored_in_wind_and_current(t);
  if (p.beam_wind) beam_wind(t);
  if (p.spring != 0.0f) {
    // The vessel that rides first: the barge, or the tug moored alone.
    VesselBlock& v = p.anchor ? t.v2 : t.v1;
    v.DPRFLG = 1;
    v.DPXPNT = p.set_x;
    v.DPYPNT = p.set_y;
    v.DPXSPR = p.spring;
    v.DPYSPR = p.spring;
  }
  if (p.metric) {
    ASSERT_TRUE(convert_case_units());
  }
}

struct PositionedRun {
  testing::RunOutcome out;
  std::string console, meanout, lowout;
  std::vector<std::string> faults;  // non-numbers and fields of asterisks in its files
};

PositionedRun run_positioned(const Positioning& p) {
  row_of_run = p;
  testing::reset_linked_state();
  ConsoleSession session(testing::whole_run_keys());
  PositionedRun r;
  testing::save_whole_run_tow(session, positioned);
  session.keyboard({});
  std::vector<std::string_view> args = {"-s"};
  if (p.legacy) args.push_back("--legacy-lf");
  r.out = testing::run_harlox(session, args);
  r.console = ConsoleSession::read_file(session.dir() / "Diagnostics.ktxt");
  r.meanout = ConsoleSession::read_file(session.dir() / "MEANOUT.ktxt");
  r.lowout = ConsoleSession::read_file(session.dir() / "LOWOUT.ktxt");
  r.faults = testing::faults_in_run_files(session.dir());
  return r;
}

// ---- The full-environment summary.

// The global column of a row of IIb: "X Mooring Force (k.lbs)  7.01 ...",
// found by its caption up to its unit ("X Mooring Force (").
double global_value(const std::string& meanout, const std::string& caption) {
  const std::size_t IIb = meanout.find("IIb.  Full-Environment Equilibrium Summary");
  const std::size_t row = IIb == std::string::npos ? IIb : meanout.find(caption, IIb);
  if (row == std::string::npos) return std::nan("");
  const std::size_t unit_end = meanout.find(')', row);
  if (unit_end == std::string::npos) return std::nan("");
  return std::stod(meanout.substr(unit_end + 1));
}

struct Pose {
  double x, y;    // the mooring centroid's displacement, ft or m
  double fx, fy;  // the towline's force on the vessel, kips or t
};
Pose pose_of(const std::string& meanout) {
  return {global_value(meanout, "X Displacement ("), global_value(meanout, "Y Displacement ("),
          global_value(meanout, "X Mooring Force ("), global_value(meanout, "Y Mooring Force (")};
}

// The springs' force at the pose P balances the towline's and the
// environment's (minus the towline's force FREE without positioning, at the
// same heading), to TOLERANCE, force units.
void expect_balanced(const Pose& free, const Pose& p, double k, double set_x, double set_y, double tolerance,
                     const std::string& meanout) {
  const double spring_x = k * (set_x - p.x), spring_y = k * (set_y - p.y);
  EXPECT_NEAR(p.fx - free.fx + spring_x, 0.0, tolerance) << meanout;
  EXPECT_NEAR(p.fy - free.fy + spring_y, 0.0, tolerance) << meanout;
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
  for (float k : kSprings) {
    SCOPED_TRACE("spring " + std::to_string(k));
    const PositionedRun r = run_positioned({tow.anchor, k, tow.set_x, tow.set_y});
    ASSERT_EQ(r.out.status, 0) << r.out.error << r.console;
    EXPECT_EQ(r.out.error, "");
    EXPECT_TRUE(r.console.ends_with("\n >>> Harlox run complete.\n")) << r.console;
    EXPECT_EQ(r.faults, std::vector<std::string>{});
    const Pose p = pose_of(r.meanout);
    ASSERT_FALSE(std::isnan(p.x) || std::isnan(p.y) || std::isnan(p.fx) || std::isnan(p.fy)) << r.meanout;
    // Printed to a hundredth of a kip and of a foot.
    expect_balanced(f, p, k, tow.set_x, tow.set_y, 0.02 + 0.005 * k, r.meanout);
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

// ---- A strong beam wind.

// The whole-run tow in a wind of 40 kn across it, set point where the wind
// swings the barge without positioning, springs soft enough to leave the
// barge far off it; in the case's units and converted to metric. The
// position check took a balance within 0.1 times the spring (a ten-
// thousandth of a kip for 0.001 kips/ft), far tighter than the search's,
// and stopped "DPRPNT not equal to RVES" after the search had converged.
struct BeamWindRow {
  const char* name;
  float spring;  // kips/ft
  bool metric;
};
const BeamWindRow kBeamWindRows[] = {
    {"SoftestEnglish", 0.001f, false},
    {"SoftEnglish", 0.01f, false},
    {"SoftestMetric", 0.001f, true},
    {"SoftMetric", 0.01f, true},
};
constexpr float kBeamSetX = -1090.0f, kBeamSetY = 1420.0f;  // ft
// Factors of the unit conversion: ft to m, kips to t.
constexpr double kMetre = 0.3048, kTonne = 0.45359248;

class BeamWindPositioning : public ::testing::TestWithParam<BeamWindRow> {};

TEST_P(BeamWindPositioning, CompletesWhereTheSearchConverged) {
  const BeamWindRow& row = GetParam();
  const PositionedRun free_run = run_positioned({false, 0.0f, 0.0f, 0.0f, true, row.metric});
  ASSERT_EQ(free_run.out.status, 0) << free_run.console;
  const PositionedRun r = run_positioned({false, row.spring, kBeamSetX, kBeamSetY, true, row.metric});
  EXPECT_EQ(r.console.find("DPRPNT"), std::string::npos) << r.console;
  ASSERT_EQ(r.out.status, 0) << r.out.error << r.console;
  EXPECT_TRUE(r.console.ends_with("\n >>> Harlox run complete.\n")) << r.console;
  EXPECT_EQ(r.faults, std::vector<std::string>{});
  const Pose f = pose_of(free_run.meanout), p = pose_of(r.meanout);
  ASSERT_FALSE(std::isnan(p.x) || std::isnan(p.y) || std::isnan(p.fx) || std::isnan(p.fy)) << r.meanout;
  const double length = row.metric ? kMetre : 1.0, force = row.metric ? kTonne : 1.0;
  const double k = row.spring * force / length;
  // The search balances each axis to a thousandth of the towline's force
  // there; the report prints to a hundredth.
  const double tolerance = 0.02 * force + 1e-3 * std::hypot(p.fx, p.fy);
  expect_balanced(f, p, k, kBeamSetX * length, kBeamSetY * length, tolerance, r.meanout);
  // The soft springs leave the barge far off its set point, nearer it than
  // the wind alone does.
  const double miss = std::hypot(p.x - kBeamSetX * length, p.y - kBeamSetY * length);
  EXPECT_GT(miss, 0.1 * length) << r.meanout;
  EXPECT_LT(miss, std::hypot(f.x - kBeamSetX * length, f.y - kBeamSetY * length)) << r.meanout;
}

INSTANTIATE_TEST_SUITE_P(Rows, BeamWindPositioning, ::testing::ValuesIn(kBeamWindRows),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Stiff springs.

// The storm extremes of LOWOUT, in order: surge, sway and yaw, each side
// ("Most probable extreme (MPE) ... 56.77 feet").
std::vector<double> storm_extremes(const std::string& lowout) {
  std::vector<double> v;
  for (const std::string& line : testing::split_lines(lowout)) {
    if (line.find("Most probable extreme (MPE)") == std::string::npos) continue;
    const std::vector<double> n = testing::number_words(line);
    if (!n.empty()) v.push_back(n.back());
  }
  return v;
}

// Springs of 1,000 to 100,000 kips/ft hold the vessel at its set point to
// the 32-bit rounding of its pose (a ten-thousandth of a foot at 1,400 ft,
// kips of spring force), within the single-point solver's own force bound;
// the low-frequency stage sees the springs only as their mean force at the
// pose. Every such spring gives the excursions of a soft spring (1 kip/ft)
// whose set point puts the vessel at the same pose (the set point off by
// the stiff springs' force over the soft one): one set of storm extremes,
// to the print's hundredth. The stiff springs stopped "Energy range error in
// ERGTST" at some set points and elsewhere gave excursions that swung with
// the rounding (half the soft spring's at 100,000 kips/ft). The base tow,
// the tug moored alone, and the base tow converted to metric.
struct StiffRow {
  const char* name;
  bool anchor;                // the tug moored alone
  float set_x, set_y;         // DPXPNT, DPYPNT, ft
  bool metric;                // the case converted to metric
  std::vector<float> springs;  // DPXSPR = DPYSPR, kips/ft
};
const StiffRow kStiffRows[] = {
    {"BaseTow", false, -1400.0f, 0.0f, false, {1000.0f, 10000.0f, 20000.0f, 50000.0f, 100000.0f}},
    {"TugAlone", true, 950.0f, -40.0f, false, {20000.0f, 100000.0f}},
    {"Metric", false, -1400.0f, 0.0f, true, {20000.0f, 100000.0f}},
};
constexpr float kSoftSpring = 1.0f;  // kips/ft

class StiffPositioning : public ::testing::TestWithParam<StiffRow> {};

TEST_P(StiffPositioning, ExcursionsThoseOfASoftSpringAtThePose) {
  const StiffRow& row = GetParam();
  const double length = row.metric ? kMetre : 1.0, force = row.metric ? kTonne : 1.0;
  const PositionedRun free_run = run_positioned({row.anchor, 0.0f, 0.0f, 0.0f, false, row.metric});
  ASSERT_EQ(free_run.out.status, 0) << free_run.console;
  const Pose f = pose_of(free_run.meanout);
  std::optional<std::vector<double>> soft;
  for (float k : row.springs) {
    SCOPED_TRACE("spring " + std::to_string(k));
    const PositionedRun r = run_positioned({row.anchor, k, row.set_x, row.set_y, false, row.metric});
    ASSERT_EQ(r.out.status, 0) << r.out.error << r.console;
    // No message of the low-frequency stage or after it (range error,
    // synchronization error).
    const std::size_t low = r.console.find(" >>> Beginning low-frequency dynamics analysis...");
    ASSERT_NE(low, std::string::npos) << r.console;
    EXPECT_EQ(r.console.find("++>", low), std::string::npos) << r.console;
    EXPECT_EQ(r.faults, std::vector<std::string>{});
    const Pose p = pose_of(r.meanout);
    ASSERT_FALSE(std::isnan(p.x) || std::isnan(p.y) || std::isnan(p.fx) || std::isnan(p.fy)) << r.meanout;
    // Held at the set point, to the print's hundredth.
    EXPECT_NEAR(p.x, row.set_x * length, 0.011) << r.meanout;
    EXPECT_NEAR(p.y, row.set_y * length, 0.011) << r.meanout;
    const std::vector<double> stiff = storm_extremes(r.lowout);
    ASSERT_EQ(stiff.size(), 6u) << r.lowout;
    if (!soft) {
      // The soft spring's set point: the pose plus the springs' force there
      // (the towline's force without positioning less the towline's force
      // at the pose, the environment acting at the same heading) over it.
      const double k_soft = kSoftSpring * force / length;
      const double soft_x = p.x + (f.fx - p.fx) / k_soft, soft_y = p.y + (f.fy - p.fy) / k_soft;
      const PositionedRun s = run_positioned({row.anchor, kSoftSpring, static_cast<float>(soft_x / length),
                                              static_cast<float>(soft_y / length), false, row.metric});
      ASSERT_EQ(s.out.status, 0) << s.out.error << s.console;
      const Pose q = pose_of(s.meanout);
      EXPECT_NEAR(q.x, p.x, 0.03 * length) << s.meanout;
      EXPECT_NEAR(q.y, p.y, 0.03 * length) << s.meanout;
      soft = storm_extremes(s.lowout);
      ASSERT_EQ(soft->size(), 6u) << s.lowout;
    }
    for (std::size_t i = 0; i < stiff.size(); ++i) EXPECT_NEAR(stiff[i], (*soft)[i], 0.015) << i << "\n" << r.lowout;
  }
}

INSTANTIATE_TEST_SUITE_P(Tows, StiffPositioning, ::testing::ValuesIn(kStiffRows),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The low-frequency report's force list.

// The pair "( 1234.5, -12.3)" of a line, if it holds one.
std::optional<std::pair<double, double>> pair_of(const std::string& line) {
  const std::size_t open = line.rfind('('), comma = line.find(',', open == std::string::npos ? 0 : open);
  const std::size_t close = line.find(')', comma == std::string::npos ? 0 : comma);
  if (open == std::string::npos || comma == std::string::npos || close == std::string::npos) return std::nullopt;
  try {
    return std::make_pair(std::stod(line.substr(open + 1, comma - open - 1)),
                          std::stod(line.substr(comma + 1, close - comma - 1)));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// The mean environmental forces of section IV, most stable equilibrium:
// each source's row, and the net.
struct ForceList {
  std::vector<std::pair<double, double>> rows;
  std::optional<std::pair<double, double>> positioning;  // the "D-P mean" row
  std::optional<std::pair<double, double>> net;
};
ForceList force_list(const std::string& lowout) {
  ForceList l;
  bool in_list = false;
  for (const std::string& line : testing::split_lines(lowout)) {
    if (line.find("Environmental forces: Most stable equilibrium") != std::string::npos) in_list = true;
    if (!in_list) continue;
    if (line.find("Net mean (x,y) environmental forces") != std::string::npos) {
      l.net = pair_of(line);
      break;
    }
    const auto pair = pair_of(line);
    if (line.find("(x,y) force") == std::string::npos || !pair) continue;
    l.rows.push_back(*pair);
    if (line.find("D-P mean") != std::string::npos) l.positioning = pair;
  }
  return l;
}

// The force list of LOWOUT with position control on: the positioning row is
// the springs' force at the mean pose (it printed the case's mean force
// DPXFRC, 0, while the net counted the springs), and the rows add to the net
// within the print's round-off (0.05 a row), in both variants and both unit
// systems, in the beam wind and on the tug moored alone.
struct ForceListRow {
  const char* name;
  Positioning p;
};
// The beam wind's set point some 50 ft inside the barge's free swing.
constexpr float kInsideX = -1050.0f, kInsideY = 1380.0f;  // ft
const ForceListRow kForceListRows[] = {
    {"BeamWind", {false, 0.1f, kInsideX, kInsideY, true, false, false}},
    {"BeamWindLegacy", {false, 0.1f, kInsideX, kInsideY, true, false, true}},
    {"BeamWindMetric", {false, 0.1f, kInsideX, kInsideY, true, true, false}},
    {"BargeAsAnchorLegacy", {true, 1.0f, 1760.0f, -60.0f, false, false, true}},
};

class PositioningForceList : public ::testing::TestWithParam<ForceListRow> {};

TEST_P(PositioningForceList, RowsAddToTheNet) {
  const PositionedRun r = run_positioned(GetParam().p);
  ASSERT_EQ(r.out.status, 0) << r.out.error << r.console;
  const ForceList l = force_list(r.lowout);
  ASSERT_TRUE(l.net.has_value()) << r.lowout;
  ASSERT_TRUE(l.positioning.has_value()) << r.lowout;
  // The springs pull: the row is no longer the case's mean force of 0.
  EXPECT_GT(std::hypot(l.positioning->first, l.positioning->second), 0.5) << r.lowout;
  double x = 0.0, y = 0.0;
  for (const auto& [fx, fy] : l.rows) {
    x += fx;
    y += fy;
  }
  const double round_off = 0.05 * static_cast<double>(l.rows.size() + 1);
  EXPECT_NEAR(x, l.net->first, round_off) << r.lowout;
  EXPECT_NEAR(y, l.net->second, round_off) << r.lowout;
}

INSTANTIATE_TEST_SUITE_P(Rows, PositioningForceList, ::testing::ValuesIn(kForceListRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
