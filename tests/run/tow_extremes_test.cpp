// The low-frequency extremes of the whole-run tow, in both variants of the
// excursion stage (the current one, and the legacy one of --legacy-lf). The
// environment pushes the barge away from the tug, and a towing engineer
// sizes the towline from the extremes on that side; the checks:
//  - section IV's mean environmental load points along the mean offset, and
//    both variants give the surge mode's larger storm extreme to the motions
//    that increase the offset, with the same values;
//  - every block of the single-amplitude dynamics keeps one sign per pass;
//  - the surge mode's two-sigma and storm extremes are the equal-energy
//    excursions of the towline, integrated here from its table against the
//    mean environmental load;
//  - side 1 of the extreme line loads lengthens the towline, by the surge
//    extreme that increases the offset, and the plan angles of the extreme
//    and the snapshot tables describe the towline from the barge alike;
//  - the storm-extreme towline tension against the maximum-load snapshot's:
//    the snapshot swings the barge sideways about the tug at the same surge
//    extreme, so its towline is as long and as taut, in both variants;
//  - the current variant gives the barge's sideways swing in feet at its
//    towpoint: the solver's pendulum angle times the mean offset, on four
//    tows, with the excursion box and the fairlead's lateral extremes;
//  - where the sea's drift opposes the wind's mean offset, both variants
//    give the larger surge extreme to the side the sea pushes toward;
//  - on tows in a current or a wind across the tow (mean offset off the
//    global x axis), and with the tug moored alone in a current, the
//    snapshots of both variants stay on the barge's swing about the tug:
//    the farthest pose and the largest towline load are the towline's at
//    the surge extreme of section VIa, and the Gx and Gy boundaries, in
//    section VIb and the summary alike, bound the swing and hold the mean.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "excursions/lowpk2.hpp"
#include "excursions/quasot.hpp"
#include "platform/console.hpp"
#include "platform/units.hpp"
#include "records/equilb.hpp"
#include "records/ergcom.hpp"
#include "records/forcemodel.hpp"
#include "records/tpcm.hpp"
#include "run/harlox.hpp"
#include "run/plan.hpp"
#include "run/prepare.hpp"
#include "run/run_outcome.hpp"
#include "session/towed.hpp"
#include "support/capture_unit.hpp"
#include "support/case_files.hpp"
#include "support/full_run_case.hpp"
#include "support/stat_rows.hpp"
#include "support/stops.hpp"
#include "support/swing_region.hpp"
#include "support/towline_reading.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::after;
using testing::numbers;
using testing::TowlineTable;

constexpr double kDegreesPerRadian = 57.29577951308232;

// ---------------------------------------------------------------------------
// Reading "LOWOUT.ktxt".

// One pass of a mode's block: the values of its variation lines and of its
// storm extreme lines, in their order.
struct Pass {
  std::vector<double> variations;  // each source, then the total
  double extreme = 0.0;            // most probable extreme, the block's unit
};

struct ModeBlock {
  double offset = 0.0;  // "Offset associated with mean environment"
  std::vector<Pass> passes;
};

// The value of a line of the block: its last word that is a number.
double last_number(const std::string& line) {
  std::istringstream words(line);
  double value = NAN;
  for (std::string w; words >> w;) {
    char* end = nullptr;
    const double v = std::strtod(w.c_str(), &end);
    if (end != w.c_str() && *end == '\0') value = v;
  }
  return value;
}

// The blocks of section V (or Vb), in the order of the modes.
std::vector<ModeBlock> mode_blocks(const std::vector<std::string>& lines) {
  std::vector<ModeBlock> blocks;
  for (const std::string& l : lines) {
    if (l.find("VI.") != std::string::npos && l.find("****") != std::string::npos) break;
    if (l.find("Offset associated with mean environment") != std::string::npos) {
      blocks.push_back({last_number(l), {}});
    } else if (blocks.empty()) {
      continue;
    } else if (l.starts_with(" ++> Variations")) {
      blocks.back().passes.emplace_back();
    } else if (!blocks.back().passes.empty() && l.find("sigma variation") != std::string::npos &&
               l.find("angular") == std::string::npos) {
      blocks.back().passes.back().variations.push_back(last_number(l));
    } else if (!blocks.back().passes.empty() && l.find("Most probable extreme (MPE)") != std::string::npos &&
               l.find("degrees") == std::string::npos) {
      blocks.back().passes.back().extreme = last_number(l);
    }
  }
  return blocks;
}

// The towline's row of a table of section VIa: top tension, horizontal
// tension, endpoint separation, plan angle.
struct LineRow {
  double top, horizontal, separation, plan;
};

LineRow towline_row(const std::vector<std::string>& lines, std::size_t from) {
  const testing::TowlineState s = testing::towline_state(lines, from);
  EXPECT_FALSE(std::isnan(s.top)) << "line " << from + 1;
  if (std::isnan(s.top)) return {};
  return {s.top, s.horizontal, s.separation, s.plan};
}

// The table after the first line from FROM that holds HEADING.
std::size_t line_of(const std::vector<std::string>& lines, std::string_view heading, std::size_t from = 0) {
  for (std::size_t i = from; i < lines.size(); ++i) {
    if (lines[i].find(heading) != std::string::npos) return i;
  }
  ADD_FAILURE() << "no \"" << heading << "\"";
  return lines.size();
}

// The storm level's tables: the extreme of each side and the snapshot of
// the maximum load (side 1), with its pose.
struct StormTables {
  LineRow plus, minus, two_sigma_plus, two_sigma_minus, snapshot;
  double snap_gx = 0.0, snap_gy = 0.0;
};

StormTables storm_tables(const std::vector<std::string>& lines) {
  StormTables s;
  s.two_sigma_plus = towline_row(lines, line_of(lines, "\"Two sigma\"  <<+ side>>"));
  s.two_sigma_minus = towline_row(lines, line_of(lines, "\"Two sigma\"  <<- side>>"));
  const std::size_t plus = line_of(lines, "Storm extreme <<+ side>>");
  s.plus = towline_row(lines, plus);
  const std::size_t snapshot = line_of(lines, "maximum net vessel loads", plus);
  const auto pose = after(lines, "(Gx,Gy,Yaw) = ", snapshot);
  EXPECT_TRUE(pose && pose->size() == 3u);
  if (pose && pose->size() == 3u) s.snap_gx = (*pose)[0], s.snap_gy = (*pose)[1];
  s.snapshot = towline_row(lines, snapshot);
  s.minus = towline_row(lines, line_of(lines, "Storm extreme <<- side>>"));
  return s;
}

// ---------------------------------------------------------------------------
// The towline, computed here.

// The excursion from the point where the towline's pull balances the mean
// environmental load OUTWARD (both along the mean offset), in DIRECTION (+1
// away from the tug, -1 toward it), at which the energy stored by the pull
// and the load equals ENERGY; the pull from the towline's table at the span
// REQLIB plus the offset, the energy by trapezoids of 1 mm.
double equal_energy_excursion(const TowlineTable& table, double reqlib, double outward, double energy,
                              double direction) {
  auto net = [&](double s) { return table.pull_at(reqlib + s) - outward; };
  // The balance, by bisection within 50 ft of the static offset.
  double lo = -50.0, hi = 50.0;
  for (int i = 0; i < 100; ++i) {
    const double mid = 0.5 * (lo + hi);
    (net(mid) > 0.0 ? hi : lo) = mid;
  }
  const double balance = 0.5 * (lo + hi);
  const double h = 0.001 * direction;
  double stored = 0.0;
  for (double s = balance; std::fabs(s - balance) < 500.0; s += h) {
    const double step = 0.5 * (net(s) + net(s + h)) * h;
    if (stored + step >= energy) return s - balance + h * (energy - stored) / step;
    stored += step;
  }
  ADD_FAILURE() << "no excursion within 500 ft stores " << energy;
  return NAN;
}

// ---------------------------------------------------------------------------
// The runs: the whole-run case in both variants, read while the records
// still hold the run.

using testing::save_whole_run_tow;

// The example tow as the editor saves it, CHANGE applied.
void save_example(testing::ConsoleSession& session, void (*change)(TPCM&)) {
  EXPECT_EQ(testing::stop_status(TOWED), 0) << session.screen();
  testing::reset_linked_state();
  ASSERT_TRUE(testing::load_saved_case());
  change(tpcm);
  testing::write_case_files();
  testing::reset_linked_state();
}

void no_change(TPCM&) {}

struct TowRun {
  std::vector<std::string> lowout;
  std::string xcldat;        // the summary
  std::string diagnostics;   // the console
  TowlineTable towline;
  double reqlib = 0.0;       // mean offset from the tug's towpoint, ft
  double offset_dir = 0.0;   // its global direction, radians
  double outward = 0.0;      // mean environmental load along it, kips
  double sigma = 0.0;        // surge deviation, ft
  double larger = 0.0;       // the surge's larger and smaller peak factors
  double smaller = 0.0;
  double side = 0.0;         // the surge's side marker: above 0, the larger factors increase the offset
  double spring = 0.0;       // surge spring, kips/ft
  double step = 0.0;         // the energy table's step, ft
  double two_sigma_factor = 0.0;
};

// The run of a tow saved as SAVE saves it from KEYS, with CHANGE, in the
// current or the legacy variant.
TowRun run(bool legacy, std::vector<std::string> (*keys)() = testing::whole_run_keys,
           void (*save)(testing::ConsoleSession&, void (*)(TPCM&)) = save_whole_run_tow,
           void (*change)(TPCM&) = no_change) {
  TowRun r;
  // Each run starts as from a test of its own.
  testing::reset_linked_state();
  testing::ConsoleSession session(keys());
  save(session, change);
  session.keyboard({});
  std::vector<std::string_view> args = {"-s"};
  if (legacy) args.push_back("--legacy-lf");
  const testing::RunOutcome out = testing::run_harlox(session, args);
  EXPECT_EQ(out.status, 0) << testing::file_text(session, "Diagnostics.ktxt");
  r.lowout = testing::split_lines(testing::file_text(session, "LOWOUT.ktxt"));
  r.xcldat = testing::file_text(session, "XCLDAT.ktxt");
  r.diagnostics = testing::file_text(session, "Diagnostics.ktxt");
  const EQUILB& e = equilb;
  const ERGCOM& g = ergcom;
  r.towline = TowlineTable::of_run();
  r.reqlib = g.REQLIB;
  r.offset_dir = std::atan2(e.YCGVAR, e.XCGVAR);
  const double c = std::cos(e.VESANG), s = std::sin(e.VESANG);
  const double gx = e.FXENV * c - e.FYENV * s, gy = e.FYENV * c + e.FXENV * s;
  r.outward = gx * std::cos(r.offset_dir) + gy * std::sin(r.offset_dir);
  r.sigma = e.SGSTUF(14);
  r.larger = e.FSGPK();
  r.smaller = e.FSGPQ();
  r.side = e.PK_SURG_SIDE();
  r.spring = g.SPRNGX;
  r.step = std::fabs(g.DXSRG);
  r.two_sigma_factor = tpcm.ONETWO != 0 ? 1.0 : 2.0;
  return r;
}

// The two runs, made by the first test that asks (each test starts from
// reset records, so the runs keep what they read).
const std::map<std::string, TowRun>& runs() {
  static const auto* const made = new std::map<std::string, TowRun>{{"current", run(false)}, {"legacy", run(true)}};
  return *made;
}

// Section IV's mean environmental load pushes the barge away from the tug,
// the way of the mean offset; the peak factors of the wave groups' drift are
// larger in the way the drift pushes. Both variants give the surge mode's
// larger extreme to the motions that increase the offset, and agree on its
// values: they measure the surge along the same mean offset.
TEST(TowExtremes, BothVariantsPutTheLargerExtremeWhereTheEnvironmentPushes) {
  std::map<std::string, ModeBlock> surge;
  for (const auto& [name, r] : runs()) {
    SCOPED_TRACE(name);
    const auto x = after(r.lowout, "Fairlead centroid Global X displacement");
    const auto y = after(r.lowout, "Fairlead centroid Global Y displacement");
    const auto heading = after(r.lowout, "Vessel heading");
    const auto env = after(r.lowout, "Net mean (x,y) environmental forces:");
    ASSERT_TRUE(x && y && heading && env && env->size() == 2u);
    const double a = heading->at(0) / kDegreesPerRadian;
    const double gx = env->at(0) * std::cos(a) - env->at(1) * std::sin(a);
    const double gy = env->at(1) * std::cos(a) + env->at(0) * std::sin(a);
    const double along = (gx * x->at(0) + gy * y->at(0)) / std::hypot(x->at(0), y->at(0));
    EXPECT_GT(along, 0.99 * std::hypot(gx, gy)) << "the load points along the mean offset";
    EXPECT_GT(r.larger, r.smaller) << "the case must tell the two sides apart";

    const std::vector<ModeBlock> blocks = mode_blocks(r.lowout);
    ASSERT_EQ(blocks.size(), 3u);
    const ModeBlock& b = blocks[0];
    ASSERT_EQ(b.passes.size(), 2u);
    // Measured along the mean offset, away from the tug.
    EXPECT_NEAR(b.offset, std::hypot(x->at(0), y->at(0)), 0.02);
    const Pass& increase = b.passes[0];
    const Pass& reduce = b.passes[1];
    EXPECT_GT(increase.extreme, 0.0);
    EXPECT_LT(reduce.extreme, 0.0);
    EXPECT_GT(increase.extreme, -reduce.extreme);
    surge[name] = b;
  }
  const ModeBlock& current = surge.at("current");
  const ModeBlock& legacy = surge.at("legacy");
  EXPECT_EQ(current.offset, legacy.offset);
  for (std::size_t p = 0; p < 2; ++p) {
    SCOPED_TRACE(p == 0 ? "increase" : "reduce");
    EXPECT_EQ(current.passes[p].variations, legacy.passes[p].variations);
    EXPECT_EQ(current.passes[p].extreme, legacy.passes[p].extreme);
  }
}

// In every block the variations and the extreme of a pass share one sign,
// the other pass's the opposite one (a value printed as zero has none).
TEST(TowExtremes, EveryBlockKeepsOneSignPerPass) {
  for (const auto& [name, r] : runs()) {
    const std::vector<ModeBlock> blocks = mode_blocks(r.lowout);
    ASSERT_EQ(blocks.size(), 3u) << name;
    for (std::size_t m = 0; m < blocks.size(); ++m) {
      SCOPED_TRACE(name + " mode " + std::to_string(m + 1));
      ASSERT_EQ(blocks[m].passes.size(), 2u);
      double sign[2] = {0.0, 0.0};
      for (std::size_t p = 0; p < 2; ++p) {
        std::vector<double> values = blocks[m].passes[p].variations;
        values.push_back(blocks[m].passes[p].extreme);
        for (const double v : values) {
          if (v == 0.0) continue;
          if (sign[p] == 0.0) sign[p] = v > 0.0 ? 1.0 : -1.0;
          EXPECT_EQ(v > 0.0 ? 1.0 : -1.0, sign[p]) << "pass " << p + 1 << ": " << v;
        }
      }
      EXPECT_EQ(sign[0], -sign[1]);
    }
  }
}

// The surge extremes are the excursions at which the towline's pull,
// against the mean environmental load, stores the energy of the linear
// spring at the linear extreme, each pass with the factor its side marker
// gives it. The stage's energy table has its minimum at a point of its grid
// and interpolates between the points of its grid: the tolerance allows 2 %
// of a step for that (0.05 ft here, against a nonlinear correction of 0.6 to
// 4.4 ft), and half a unit of the print.
void check_equal_energy_surge(const TowRun& r) {
  const ModeBlock b = mode_blocks(r.lowout).at(0);
  ASSERT_EQ(b.passes.size(), 2u);
  struct Extreme {
    const char* what;
    double linear, printed;
  };
  const double two = r.two_sigma_factor * r.sigma;
  const double increase = r.side > 0.0 ? r.larger : r.smaller;
  const double reduce = r.side > 0.0 ? r.smaller : r.larger;
  const Extreme extremes[] = {
      {"two sigma, increase", two, b.passes[0].variations.back()},
      {"storm, increase", increase * r.sigma, b.passes[0].extreme},
      {"two sigma, reduce", -two, b.passes[1].variations.back()},
      {"storm, reduce", -reduce * r.sigma, b.passes[1].extreme},
  };
  for (const Extreme& x : extremes) {
    SCOPED_TRACE(x.what);
    const double energy = 0.5 * r.spring * x.linear * x.linear;
    const double expected =
        equal_energy_excursion(r.towline, r.reqlib, r.outward, energy, x.linear > 0.0 ? 1.0 : -1.0);
    EXPECT_NEAR(x.printed, expected, 0.005 + 0.02 * r.step) << "linear " << x.linear << ", step " << r.step;
  }
}

TEST(TowExtremes, TheSurgeExtremesAreTheTowlinesEqualEnergyExcursions) {
  for (const auto& [name, r] : runs()) {
    SCOPED_TRACE(name);
    check_equal_energy_surge(r);
  }
}

// Side 1 of the extreme line loads lengthens the towline by the surge
// extreme that increases the offset, side 2 shortens it by the other; the
// extreme tables give the towline's plan angle from the barge to the tug,
// as the snapshot tables give it at their poses.
TEST(TowExtremes, SideOneLengthensTheTowline) {
  for (const auto& [name, r] : runs()) {
    SCOPED_TRACE(name);
    const ModeBlock b = mode_blocks(r.lowout).at(0);
    const StormTables s = storm_tables(r.lowout);
    const double mean = r.reqlib;
    // The legacy variant adds the surge of the yawing barge's towpoint.
    EXPECT_GT(s.two_sigma_plus.separation, mean + b.passes[0].variations.back() - 0.03);
    EXPECT_LT(s.two_sigma_minus.separation, mean + b.passes[1].variations.back() + 0.03);
    EXPECT_GT(s.plus.separation, mean + b.passes[0].extreme - 0.03);
    EXPECT_LT(s.minus.separation, mean + b.passes[1].extreme + 0.03);
    EXPECT_GT(s.plus.top, s.minus.top);
    EXPECT_GT(s.plus.separation - mean, mean - s.minus.separation);
    const auto x = after(r.lowout, "Fairlead centroid Global X displacement");
    const auto y = after(r.lowout, "Fairlead centroid Global Y displacement");
    ASSERT_TRUE(x && y);
    const double to_tug = std::atan2(-y->at(0), -x->at(0)) * kDegreesPerRadian;
    for (const LineRow* row : {&s.plus, &s.minus, &s.two_sigma_plus, &s.two_sigma_minus}) {
      EXPECT_NEAR(row->plan, to_tug, 0.006);
    }
    // The same direction, whichever turn the print takes it in.
    const double to_tug_there = std::atan2(-s.snap_gy, -s.snap_gx) * kDegreesPerRadian;
    EXPECT_NEAR(std::remainder(s.snapshot.plan - to_tug_there, 360.0), 0.0, 0.006);
  }
}

// The storm-extreme towline tension and the maximum-load snapshot's. Both
// variants swing the barge at its towpoint across the offset with the surge
// extreme (the current variant by the pendulum's swing, the legacy one by
// the sway of the yawing barge), about the tug: the snapshot stands beside
// the offset line, as far from the tug as the extreme, so its towline is as
// long and as taut as the extreme's.
TEST(TowExtremes, TheStormExtremeTensionAgainstTheMaximumLoadSnapshot) {
  for (const auto& [name, r] : runs()) {
    SCOPED_TRACE(name);
    const StormTables s = storm_tables(r.lowout);
    const double across = -s.snap_gx * std::sin(r.offset_dir) + s.snap_gy * std::cos(r.offset_dir);
    EXPECT_GT(std::fabs(across), 20.0) << "the swing at the towpoint";
    // Two prints of 0.005 each, and the table's separations.
    EXPECT_NEAR(std::hypot(s.snap_gx, s.snap_gy), s.plus.separation, 0.015);
    EXPECT_NEAR(s.snapshot.separation, s.plus.separation, 0.006);
    EXPECT_NEAR(s.snapshot.top, r.towline.top_at(s.snapshot.separation), 0.01);
    EXPECT_NEAR(s.plus.top, r.towline.top_at(s.plus.separation), 0.01);
    // One unit of the print: the two separations may round apart.
    EXPECT_NEAR(s.snapshot.top, s.plus.top, 0.0101);
  }
}

// ---------------------------------------------------------------------------
// The sideways swing of a towed barge, and the extremes of an opposed drift.
//
// On a single-point mooring the solver's low sway-yaw mode is a pendulum
// about the mooring point, its deviation an angle. The current variant
// reports and uses it at the mooring centroid (the barge's towpoint), the
// mean offset REQLIB from the mooring point: in feet.

// The runs of a tow's saved case stage by stage, as "harlox -s" runs it, in
// process: the solver's own low sway-yaw deviation before the report stage
// turns it into a length, and what the run leaves.
struct SteppedRun {
  double swing = 0.0;   // the solver's low sway-yaw deviation, radians
  double reqlib = 0.0;  // the mooring centroid's distance from the mooring point, ft
  double increase_factor = 0.0, reduce_factor = 0.0;  // the mode's storm factors of the two passes
  double two_sigma_factor = 0.0;
  std::vector<std::string> lowout, node_motn;
};

SteppedRun stepped_run(testing::ConsoleSession& session, bool legacy = false) {
  SteppedRun r;
  testing::reset_linked_state();
  const RunOptions options{true, legacy};
  platform::set_silent_run(true);
  const int status = testing::stop_status([&] {
    prepare_case(options);
    const StepPlan plan = plan_steps(tpcm, options);
    for (const Stage stage : plan.stages) {
      run_stage(stage, plan, options);
      if (stage != Stage::QDYNAM2) continue;
      r.swing = std::sqrt(equilb.EVRLO());
      r.reqlib = ergcom.REQLIB;
    }
  });
  platform::set_silent_run(false);
  platform::units().close_all();
  EXPECT_EQ(status, testing::kNoStop) << testing::file_text(session, "Diagnostics.ktxt");
  const EQUILB& e = equilb;
  r.increase_factor = PK_FAC_LOC(kIncreasePass, e.PK_SWAY_SIDE(), e.FLOPK(), e.FLOPQ());
  r.reduce_factor = PK_FAC_LOC(kReducePass, e.PK_SWAY_SIDE(), e.FLOPK(), e.FLOPQ());
  r.two_sigma_factor = tpcm.ONETWO != 0 ? 1.0 : 2.0;
  r.lowout = testing::split_lines(testing::file_text(session, "LOWOUT.ktxt"));
  r.node_motn = testing::split_lines(testing::file_text(session, "Node_Motn.ktxt"));
  return r;
}

using testing::current_toward_120;

// The Gx and Gy boundaries of section VIb against the region of the current
// variant's swing: the surge's and the sway's most probable extremes of
// section Vb on the swing about the tug, within the prints. The sway's two
// extremes are equal in size on these tows (checked), so which of them lies
// counter-clockwise does not matter.
void check_swung_boundaries(const std::vector<std::string>& lowout) {
  const std::vector<ModeBlock> blocks = mode_blocks(lowout);
  ASSERT_EQ(blocks.size(), 3u);
  ASSERT_EQ(blocks[0].passes.size(), 2u);
  ASSERT_EQ(blocks[1].passes.size(), 2u);
  const double sway = std::fabs(blocks[1].passes[0].extreme);
  ASSERT_NEAR(std::fabs(blocks[1].passes[1].extreme), sway, 0.005);
  const auto x = after(lowout, "Fairlead centroid Global X displacement");
  const auto y = after(lowout, "Fairlead centroid Global Y displacement");
  const auto gx = after(lowout, "Most Probable Gx Boundaries:");
  const auto gy = after(lowout, "Most Probable Gy Boundaries:");
  ASSERT_TRUE(x && y && gx && gy && gx->size() == 2u && gy->size() == 2u);
  // The barge's swing about the tug (the global origin).
  const testing::PlanBounds b = testing::swung_region(
      x->at(0), y->at(0), {blocks[0].passes[1].extreme, blocks[0].passes[0].extreme}, {-sway, sway});
  EXPECT_NEAR(gx->at(0), b.xmax, 0.02);
  EXPECT_NEAR(gx->at(1), b.xmin, 0.02);
  EXPECT_NEAR(gy->at(0), b.ymax, 0.02);
  EXPECT_NEAR(gy->at(1), b.ymin, 0.02);
}

struct SwingCase {
  const char* name;
  std::vector<std::string> (*keys)();
  void (*save)(testing::ConsoleSession&, void (*)(TPCM&));
  void (*change)(TPCM&);
};

const SwingCase kSwingCases[] = {
    {"whole_run_tow", testing::whole_run_keys, save_whole_run_tow, no_change},
    {"example_tow", testing::example_keys, save_example, no_change},
    {"current_2kn_toward_120", testing::whole_run_keys, save_whole_run_tow, current_toward_120},
    {"barge_as_anchor", testing::whole_run_keys, save_whole_run_tow, testing::tug_moored_in_wind_and_current},
};

// The two passes of section Vb's block across the mean offset: the total
// two-sigma variation and the most probable extreme, in feet, are the
// pendulum's angle at the mooring centroid; the report stage keeps them so.
void check_across_offset_in_feet(const SteppedRun& r) {
  ASSERT_GT(r.swing, 0.0);
  EXPECT_NEAR(equilb.NETARM, r.reqlib, 1e-6 * r.reqlib);
  EXPECT_NEAR(equilb.SWSTUF(14), r.swing * r.reqlib, 1e-5 * r.swing * r.reqlib);
  const std::vector<ModeBlock> blocks = mode_blocks(r.lowout);
  ASSERT_EQ(blocks.size(), 3u);
  const ModeBlock& across = blocks[1];
  ASSERT_EQ(across.passes.size(), 2u);
  const double factors[2] = {r.increase_factor, r.reduce_factor};
  for (std::size_t p = 0; p < 2; ++p) {
    SCOPED_TRACE(p == 0 ? "first pass" : "second pass");
    const double two_sigma = r.two_sigma_factor * r.swing * r.reqlib;
    const double mpe = factors[p] * r.swing * r.reqlib;
    // 0.1 %, and half a unit of the print.
    EXPECT_NEAR(std::fabs(across.passes[p].variations.back()), two_sigma, 1e-3 * two_sigma + 0.005);
    EXPECT_NEAR(std::fabs(across.passes[p].extreme), mpe, 1e-3 * mpe + 0.005);
  }
  EXPECT_LT(across.passes[0].extreme * across.passes[1].extreme, 0.0);  // one to each side
}

// The legacy variant keeps the swing at midship: its low sway-yaw block
// gives the total two-sigma variation at the law-of-cosines arm from the
// mooring point to the vessel's centre, and the angle itself in degrees.
void check_legacy_at_midship(const SteppedRun& r) {
  const double arm = equilb.NETARM;
  EXPECT_NEAR(arm, low_frequency_net_arm(1), 1e-6 * arm);
  const std::vector<ModeBlock> blocks = mode_blocks(r.lowout);
  ASSERT_EQ(blocks.size(), 3u);
  ASSERT_EQ(blocks[1].passes.size(), 2u);
  const double two_sigma = r.two_sigma_factor * r.swing;
  EXPECT_NEAR(std::fabs(blocks[1].passes[0].variations.back()), two_sigma * arm, 1e-3 * two_sigma * arm + 0.005);
  const auto angle = std::find_if(r.lowout.begin(), r.lowout.end(), [](const std::string& l) {
    return l.find("sigma angular variation") != std::string::npos;
  });
  ASSERT_NE(angle, r.lowout.end());
  const double degrees = two_sigma * kDegreesPerRadian;
  EXPECT_NEAR(std::fabs(last_number(*angle)), degrees, 1e-3 * degrees + 0.005);
}

class TowSwing : public ::testing::TestWithParam<SwingCase> {};

TEST_P(TowSwing, AcrossTheOffsetInFeetAtTheMooringCentroid) {
  const SwingCase& c = GetParam();
  testing::reset_linked_state();
  testing::ConsoleSession session(c.keys());
  c.save(session, c.change);
  {
    SCOPED_TRACE("legacy");
    check_legacy_at_midship(stepped_run(session, true));
  }
  const SteppedRun r = stepped_run(session);
  check_across_offset_in_feet(r);
  if (std::string_view(c.name) != "whole_run_tow") return;

  // The base tow's offset lies along the global x axis (to 0.22 degrees):
  // the most probable Gx and Gy boundaries of section VIb bound the barge's
  // swing about the tug between the extremes along the offset and across
  // it. The swing turns through the global x axis, so the Gx boundary away
  // from the tug is the mean separation plus the surge extreme.
  const std::vector<ModeBlock> blocks = mode_blocks(r.lowout);
  check_swung_boundaries(r.lowout);
  const auto gx = after(r.lowout, "Most Probable Gx Boundaries:");
  ASSERT_TRUE(gx && gx->size() == 2u);
  EXPECT_NEAR(gx->at(1), -(r.reqlib + blocks[0].passes[0].extreme), 0.01);

  // The towline's fairlead swings to one side and to the other: the
  // low-frequency maximum of its lateral motion is positive, the minimum
  // negative, and both are the swing across the offset, along which the
  // towline lies.
  const auto fairlead_y = after(r.node_motn, "F'lead_Y");
  ASSERT_TRUE(fairlead_y && fairlead_y->size() == 12u);
  EXPECT_NEAR(fairlead_y->at(7), std::fabs(blocks[1].passes[0].extreme), 0.02);   // LF_Max
  EXPECT_NEAR(fairlead_y->at(8), -std::fabs(blocks[1].passes[1].extreme), 0.02);  // LF_Min
}

INSTANTIATE_TEST_SUITE_P(Tows, TowSwing, ::testing::ValuesIn(kSwingCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Oblique tows: a current or a wind across the tow sets the barge off the
// global x axis. On a single-point mooring the barge swings about the tug, so
// its sideways swing moves it in x and y together, across the mean offset,
// and keeps it at the mean separation plus its surge from the tug; the
// snapshots' poses must stay on that swing, in both variants.

using testing::wind_30kn_toward_40;

// The whole-run tow in the current of current_toward_120 or the wind of
// wind_30kn_toward_40 at another speed (knots) and heading (degrees).
void current_at(TPCM& t, float knots, float heading) {
  current_toward_120(t);
  t.CURSPD = knots;
  t.CURHDG = heading;
}
void wind_at(TPCM& t, float knots, float heading) {
  wind_30kn_toward_40(t);
  t.WNDSPD = knots;
  t.WNDHDG = heading;
}
void current_toward_45(TPCM& t) { current_at(t, 1.0f, 45.0f); }
void current_3kn_toward_135(TPCM& t) { current_at(t, 3.0f, 135.0f); }
void wind_40kn_toward_70(TPCM& t) { wind_at(t, 40.0f, 70.0f); }

// The same wind with the legacy surge/sway processing of older cases
// (LEGACY_ID 1), under which the current variant bounds the swing as the
// legacy variant does.
void wind_30kn_toward_40_legacy_processing(TPCM& t) {
  wind_30kn_toward_40(t);
  t.LEGACY_ID = 1;
}

using testing::tug_moored_in_current_toward_120;

// The first statistics row of the summary labelled LABEL (both peak-load
// treatments print the same motion and vessel-load rows).
testing::ReadRow summary_row(const std::string& xcldat, std::string_view label) {
  for (const testing::ReadRow& row : testing::statistics_rows(xcldat)) {
    if (row.label == label) return row;
  }
  ADD_FAILURE() << "no row " << label;
  return {};
}

// The console's warnings of a snapshot outside the line tables: a line
// table read beyond its last row, a tension outside the reliable range.
const char* const kTableWarnings[] = {
    "were read beyond their last row in\n     the low-frequency extreme snapshots",
    "An estimated tension for line number",
};

struct ObliqueTow {
  const char* name;
  void (*change)(TPCM&);
  bool off_both_axes;  // the mean offset lies well off both global axes
  // The case's own surge/sway processing (LEGACY_ID 0): the current
  // variant's swing is that of section Vb's mode extremes.
  bool mode_processing;
  // The legacy variant's storm maxima of Gxy and VFxy in the summary, with
  // its snapshots on the swing (NAN: not pinned).
  double legacy_gxy_max, legacy_vfxy_max;
};

const ObliqueTow kObliqueTows[] = {
    {"current_2kn_toward_120", current_toward_120, true, true, 1786.10, 25.84},
    {"current_1kn_toward_45", current_toward_45, true, true, 1755.27, 14.18},
    {"current_3kn_toward_135", current_3kn_toward_135, true, true, NAN, NAN},
    {"wind_30kn_toward_40", wind_30kn_toward_40, true, true, NAN, NAN},
    {"wind_40kn_toward_70", wind_40kn_toward_70, true, true, NAN, NAN},
    {"wind_30kn_toward_40_legacy_processing", wind_30kn_toward_40_legacy_processing, true, false, NAN, NAN},
    {"barge_as_anchor_current_2kn_toward_120", tug_moored_in_current_toward_120, false, true, NAN, NAN},
};

class ObliqueTows : public ::testing::TestWithParam<ObliqueTow> {};

// The boundaries of section VIb and the summary's LF_Max and LF_Min of the
// row: the same numbers, and they hold the mean position.
void check_boundaries(const TowRun& r, std::string_view label, std::string_view boundaries) {
  SCOPED_TRACE(label);
  const testing::ReadRow row = summary_row(r.xcldat, label);
  const auto printed = after(r.lowout, boundaries);
  ASSERT_TRUE(printed && printed->size() == 2u);
  EXPECT_NEAR(row.v[testing::kLfMax], printed->at(0), 0.006);
  EXPECT_NEAR(row.v[testing::kLfMin], printed->at(1), 0.006);
  EXPECT_GE(row.v[testing::kLfMax], row.v[testing::kMean]);
  EXPECT_LE(row.v[testing::kLfMin], row.v[testing::kMean]);
}

// Each snapshot pose lies on the swing about the tug: at the mean separation
// plus its surge extreme from it. So in both variants the farthest pose of
// the summary (Gxy LF_Max) is the towline's separation at the storm extreme
// that increases it (section VIa's "+" side), and the largest net towline
// load (VFxy LF_Max) the towline's pull there, where a straight sideways
// step of the swing stretched the towline by the square of the swing over
// twice the separation. The summary's maxima are those of section VIa's
// maximum-load snapshot. In the current variant the farthest pose is the
// mean separation plus the surge's most probable extreme of section Vb, and
// the Gx and Gy boundaries of section VIb bound the region its surge and
// sway extremes sweep on the swing (with the case's own processing; the
// legacy processing adds the yawing barge's sway to both). In both variants the summary's Gx and Gy
// rows repeat those boundaries, and they hold the mean position. No snapshot
// leaves the line tables unless the legacy's do.
TEST_P(ObliqueTows, TheSnapshotsStayOnTheBargesSwing) {
  const ObliqueTow& c = GetParam();
  const TowRun current = run(false, testing::whole_run_keys, save_whole_run_tow, c.change);
  const TowRun legacy = run(true, testing::whole_run_keys, save_whole_run_tow, c.change);
  // The mean offset lies well off the global x axis, and but for the tug
  // moored alone well off the y axis too.
  EXPECT_GT(std::fabs(std::sin(current.offset_dir)), 0.3) << current.offset_dir * kDegreesPerRadian;
  if (c.off_both_axes) {
    EXPECT_GT(std::fabs(std::cos(current.offset_dir)), 0.3) << current.offset_dir * kDegreesPerRadian;
  }

  for (const TowRun* r : {&current, &legacy}) {
    SCOPED_TRACE(r == &legacy ? "legacy" : "current");
    const StormTables s = storm_tables(r->lowout);
    const double gxy = summary_row(r->xcldat, "Gxy").v[testing::kLfMax];
    const double vfxy = summary_row(r->xcldat, "VFxy").v[testing::kLfMax];
    EXPECT_NEAR(gxy, s.plus.separation, 0.05);
    EXPECT_NEAR(vfxy, s.plus.horizontal, 0.05 * s.plus.horizontal);
    EXPECT_NEAR(gxy, s.snapshot.separation, 0.006);
    EXPECT_NEAR(vfxy, s.snapshot.horizontal, 0.006);
    check_boundaries(*r, "Gx", "Most Probable Gx Boundaries:");
    check_boundaries(*r, "Gy", "Most Probable Gy Boundaries:");
  }

  const std::vector<ModeBlock> blocks = mode_blocks(current.lowout);
  ASSERT_EQ(blocks.size(), 3u);
  ASSERT_EQ(blocks[0].passes.size(), 2u);
  ASSERT_EQ(blocks[1].passes.size(), 2u);
  const double along = blocks[0].passes[0].extreme;
  const double across = std::max(std::fabs(blocks[1].passes[0].extreme), std::fabs(blocks[1].passes[1].extreme));
  EXPECT_GT(along, 0.0);
  EXPECT_GT(across, 20.0) << "the swing at the towpoint";
  const testing::ReadRow gxy = summary_row(current.xcldat, "Gxy");
  EXPECT_NEAR(gxy.v[testing::kMean], current.reqlib, 0.01);
  if (c.mode_processing) {
    EXPECT_NEAR(gxy.v[testing::kLfMax], gxy.v[testing::kMean] + along, 0.015) << "across " << across;
    check_swung_boundaries(current.lowout);
  }

  for (const char* warning : kTableWarnings) {
    if (current.diagnostics.find(warning) != std::string::npos) {
      EXPECT_NE(legacy.diagnostics.find(warning), std::string::npos) << current.diagnostics;
    }
  }
  if (!std::isnan(c.legacy_gxy_max)) {
    EXPECT_NEAR(summary_row(legacy.xcldat, "Gxy").v[testing::kLfMax], c.legacy_gxy_max, 0.005);
    EXPECT_NEAR(summary_row(legacy.xcldat, "VFxy").v[testing::kLfMax], c.legacy_vfxy_max, 0.005);
  }
}

INSTANTIATE_TEST_SUITE_P(Tows, ObliqueTows, ::testing::ValuesIn(kObliqueTows),
                         [](const auto& info) { return std::string(info.param.name); });

// The example tow in a 40-knot steady wind from ahead and a sea from astern
// (Pierson-Moskowitz of 4 ft, whose part on the period grid is 2.63 ft with
// its peak at 5.52 s; regular waves of 2.83 ft), with no swell: the wind
// pushes the barge away from the tug, along the mean offset, the sea's
// drift pushes it toward the tug.
constexpr std::int32_t kSteadyWindSpectrum = 3;
void opposed_drift(TPCM& t) {
  t.LWIND = 1;
  t.WNDSPD = 40.0f;
  t.WNDHDG = 180.0f;
  t.WNDTYP = kSteadyWindSpectrum;
  t.SWHT(1) = 4.0f;
  t.SEAHDG(1) = 0.0f;
  t.LSWELL = 0;
  t.SLPHT = 2.83f;
}

// The mean force of a source in section IV, vessel axes: the numbers after
// SOURCE on its "Mean (x,y) forces" line (each variant words it its own way).
std::optional<std::vector<double>> mean_force(const std::vector<std::string>& lines, std::string_view source) {
  for (const std::string& line : lines) {
    if (line.find("Mean (x,y) forces") != std::string::npos && line.find(source) != std::string::npos) {
      return after({line}, source);
    }
  }
  return std::nullopt;
}

// In both variants the surge's larger storm extreme goes where the sea's
// wave groups push the barge: toward the tug, against the mean offset that
// the wind makes; the equal-energy excursions follow the sides.
TEST(OpposedDrift, TheLargerExtremeGoesWhereTheWaveDriftPushes) {
  for (const bool legacy : {false, true}) {
    SCOPED_TRACE(legacy ? "legacy" : "current");
    const TowRun r = run(legacy, testing::example_keys, save_example, opposed_drift);
    const auto wind = mean_force(r.lowout, "wind:");
    const auto drift = mean_force(r.lowout, "wave reflection:");
    ASSERT_TRUE(wind && drift && wind->size() == 2u && drift->size() == 2u);
    // Vessel axes, the tug ahead.
    EXPECT_LT(wind->at(0), -1.0);
    EXPECT_GT(drift->at(0), 1.0);
    EXPECT_LT(r.side, 0.0);
    EXPECT_GT(r.larger, r.smaller);
    const ModeBlock surge = mode_blocks(r.lowout).at(0);
    ASSERT_EQ(surge.passes.size(), 2u);
    EXPECT_GT(surge.passes[0].extreme, 0.0);
    EXPECT_LT(surge.passes[1].extreme, 0.0);
    EXPECT_GT(-surge.passes[1].extreme, surge.passes[0].extreme) << "the larger toward the tug";
    check_equal_energy_surge(r);
  }
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
