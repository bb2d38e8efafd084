// Whole runs of the tow under wind, current and sea from every side, and
// with three barge hulls: each run completes, or stops after statics when the
// barge's loads carry it past the tug, naming those that are on (the
// environment's, or an applied force toward the tug). Every stage that follows
// statics must evaluate the barge with the towline fastened to the barge's
// own towpoint; the checks hold them to the towline itself, computed here
// from the span between the two towpoints and the towline's table:
//  - at the static pose the towline's pull balances the mean environmental
//    force of section IV of "LOWOUT.ktxt", and equals the mooring force the
//    stages compute there (to 0.1 %);
//  - the low-frequency surge spring is the slope of that pull along the mean
//    offset (to 1 %), and the single-point energy table has its minimum
//    within one step of the static offset;
//  - every turnaround snapshot of the excursion report lies at the span of
//    its pose and carries the towline's pull at that span;
//  - the export's mooring map and fairlead loads carry the same pull at
//    every heading of the barge.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "lines/fmoor.hpp"
#include "pages/estim8.hpp"
#include "records/codes.hpp"
#include "records/equilb.hpp"
#include "records/ergcom.hpp"
#include "records/forcemodel.hpp"
#include "records/lincom.hpp"
#include "records/tpcm.hpp"
#include "run/run_outcome.hpp"
#include "statics/towline_end.hpp"
#include "support/capture_unit.hpp"
#include "support/full_run_case.hpp"
#include "support/stops.hpp"
#include "support/towline_reading.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::after;
using testing::file_text;
using testing::numbers;
using testing::pull_slope;
using testing::towline_pull;

constexpr double kDegreesPerRadian = 57.29577951308232;

// ---------------------------------------------------------------------------
// The rows.

enum class Hull { Ship, Tanker, Disc };

struct Row {
  std::string name;
  float current_kn = 0.0f, current_to = 0.0f;  // no current at 0 kn
  float wind_kn = 0.0f, wind_to = 0.0f;        // no wind at 0 kn
  float sea_to = 180.0f;                       // the sea's direction of travel
  Hull hull = Hull::Ship;
  bool legacy = false;       // harlox --legacy-lf
  bool export_maps = false;  // the squall support files, in calm water
  float force_x = 0.0f;       // an applied force on the barge along global x, toward the tug, kips
  bool refused = false;      // the barge's loads carry it past the tug
  std::string carried_by;    // the refusal's start: " ++> The current and waves carry"
};

std::string degrees(float a) { return std::to_string(static_cast<int>(a)); }

std::vector<Row> rows() {
  std::vector<Row> r;
  // Currents from every side; a following current carries the barge past
  // the tug: 2 kn toward 0 degrees, and 5 kn toward 0 to 60 degrees.
  for (const float kn : {0.5f, 2.0f, 5.0f}) {
    for (float to = 0.0f; to <= 180.0f; to += 30.0f) {
      Row c;
      c.name = "current_" + std::to_string(static_cast<int>(10 * kn)) + "dkn_to_" + degrees(to);
      c.current_kn = kn;
      c.current_to = to;
      c.refused = (kn == 2.0f && to == 0.0f) || (kn == 5.0f && to <= 60.0f);
      c.carried_by = " ++> The current and waves carry";
      r.push_back(c);
    }
  }
  // Winds from every side on a tow making 5 kn through the water.
  for (const float kn : {10.0f, 30.0f, 60.0f}) {
    for (float to = 0.0f; to <= 180.0f; to += 45.0f) {
      Row w;
      w.name = "wind_" + degrees(kn) + "kn_to_" + degrees(to);
      w.current_kn = 5.0f;
      w.current_to = 180.0f;
      w.wind_kn = kn;
      w.wind_to = to;
      r.push_back(w);
    }
  }
  // Seas from ahead and from the bow quarter, on three hulls.
  for (const Hull h : {Hull::Ship, Hull::Tanker, Hull::Disc}) {
    for (const float to : {180.0f, 135.0f}) {
      Row s;
      s.name = std::string(h == Hull::Ship ? "ship" : h == Hull::Tanker ? "tanker" : "disc") + "_sea_to_" +
               degrees(to);
      s.hull = h;
      s.sea_to = to;
      r.push_back(s);
    }
  }
  // The legacy excursion stage on two oblique currents.
  for (const float kn : {2.0f, 5.0f}) {
    Row l;
    l.name = "legacy_current_" + degrees(kn) + "kn_to_120";
    l.current_kn = kn;
    l.current_to = 120.0f;
    l.legacy = true;
    r.push_back(l);
  }
  // An applied force toward the tug in the sea from ahead: the stop names
  // it beside the waves, not the wind and current the tow lacks.
  Row f;
  f.name = "applied_force_toward_the_tug";
  f.force_x = 150.0f;
  f.refused = true;
  f.carried_by = " ++> The waves and applied forces carry";
  r.push_back(f);
  // The export's maps of an oblique tow (calm water keeps them quick).
  Row e;
  e.name = "export_current_2kn_to_150";
  e.current_kn = 2.0f;
  e.current_to = 150.0f;
  e.export_maps = true;
  r.push_back(e);
  return r;
}

// ---------------------------------------------------------------------------
// The case of a row: the valid tow with the whole-run sea, swell and
// outputs, then the row's environment and hull. Tables to 200 kips keep the
// strongest winds inside them.

const Row* the_row = nullptr;

void current_and_wind(TPCM& t, const Row& r) {
  for (VesselBlock* v : {&t.v1, &t.v2}) {
    v->XCURAR = 400.0f;
    v->YCURAR = 2000.0f;
    v->LCBARG = all_three(kCurrentBarge);
    v->LWBARG = all_three(kWindBarge);
  }
  t.v1.XWNDAR = 900.0f;   // 90 ft of beam, 10 ft of freeboard
  t.v1.YWNDAR = 3000.0f;  // 300 ft of length
  t.v2.XWNDAR = 600.0f;   // the tug's house and hull
  t.v2.YWNDAR = 1400.0f;
  if (r.current_kn > 0.0f) {
    t.LCURNT = 1;
    t.CURSPD = r.current_kn;
    t.CURHDG = r.current_to;
  }
  if (r.wind_kn > 0.0f) {
    t.LWIND = 1;
    t.WNDSPD = r.wind_kn;
    t.WNDHDG = r.wind_to;
  }
}

// A 40,000 long-ton tanker at 30 ft from the estimator, towed from the
// barge's towpoint.
void tanker_hull(VesselBlock& v) {
  float deadweight = 40000.0f;  // long tons
  float draft = 30.0f;
  std::int32_t LBACK = 0;
  ESTIM8(v.DISPL, v.VKB, v.VKG, draft, v.AWP, v.VKMT, v.VKML, v.LWL, v.BWL, v.PGYR, v.RGYR, v.YGYR, v.BILGR,
         v.XWNDAR, v.YWNDAR, v.XCURAR, v.YCURAR, deadweight, v.LOADED, v.DFTPCT, v.DSPPCT, 0, 6, 5, LBACK, 0, 0);
  ASSERT_EQ(LBACK, 0);
  v.DRAFT = draft;
  v.DWTONS = 2.24f * deadweight;  // kips
}

// The barge's displacement on a disc of its waterplane (175 ft across),
// towed from its rim, with the round-hull drift model.
void disc_hull(VesselBlock& v) {
  v.VESTYP = kHullDiscBuoy;
  v.LWL = v.BWL = 175.0f;
  v.VKML = v.VKMT;
  v.PGYR = v.RGYR = 45.0f;
  v.YGYR = 62.0f;
  v.RACC(1, 1) = 87.5f;
  v.LWVCOF = all_three(kDriftRoundHull);
}

void row_case(TPCM& t) {
  const Row& r = *the_row;
  testing::add_sea_swell_and_outputs(t);
  t.v1.TLOAD = 200.0f;
  t.SEAHDG(1) = r.sea_to;
  current_and_wind(t, r);
  if (r.force_x != 0.0f) {
    t.v1.AUXFRC = 1;
    t.v1.CRDSYS = 0;  // global axes
    t.v1.LVMR1 = 0;   // on the barge
    t.v1.XVFRC = r.force_x;
  }
  if (r.hull == Hull::Tanker) tanker_hull(t.v1);
  if (r.hull == Hull::Disc) disc_hull(t.v1);
  if (r.export_maps) {
    t.LRANDM = 0;
    t.LSWELL = 0;
    t.v1.WriteAuxDatFiles = 1;
  }
}

// ---------------------------------------------------------------------------
// The towline, computed here.

struct Pull {
  double x, y;  // global axes, force
};

// The towline's pull on the barge with its towpoint at (x, y) from the tug's:
// toward the tug.
Pull towline_on_barge(double x, double y) {
  const double span = std::hypot(x, y);
  const double H = towline_pull(span);
  return {-H * x / span, -H * y / span};
}

// The mooring force the stages compute at the barge's static pose, global.
Pull stages_mooring_force() {
  const BargeTowlineEnd barge_end;
  EXPECT_TRUE(barge_end.active());
  const TPCM& t = tpcm;
  const EQUILB& e = equilb;
  LINCOM& l = lincom;
  float F[6] = {};
  float angles[kMaxLines] = {}, spans[kMaxLines] = {};
  const float centre = t.v1.XSALM;
  FMOOR(F[0], F[1], F[2], F[3], F[4], F[5], e.RVES(), e.VESANG, t.v1.VESAN0, e.TRTNGL, e.TRTNG0, l.HLOD.data(),
        t.ANGDEP.data(), angles, l.ANCDST, l.TOPTEN, l.BOTLEN, l.TOPANG, l.BOTANG, l.MIDLYR, l.RANC.data(), spans,
        t.RFLD.data(), l.LINEID.data(), 1, t.NLIN, t.v1.NUMTAB(), centre, 0.0f, 0.0f, 0, t.EDUNIT,
        platform::kKeyboardUnit, kNoLineGeometry, centre, t.v1.LSPM);
  return {F[0], F[1]};
}

// ---------------------------------------------------------------------------
// Reading "LOWOUT.ktxt".

struct Snapshot {
  double Gx, Gy;                // turnaround pose, ft
  double horizontal, span;      // the towline row: horizontal tension, kips; endpoint separation, ft
};

// The turnaround snapshots of the storm level: the pose, then the towline's
// row.
std::vector<Snapshot> snapshots(const std::vector<std::string>& lines) {
  std::vector<Snapshot> s;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].find(">>> Line load snapshot taken") == std::string::npos) continue;
    const auto pose = after(lines, "(Gx,Gy,Yaw) = ", i);
    const auto row = after(lines, "   1/a ", i);
    if (!pose || !row || pose->size() != 3 || row->size() != 7) {
      ADD_FAILURE() << "snapshot at line " << i + 1;
      continue;
    }
    s.push_back({(*pose)[0], (*pose)[1], (*row)[2], (*row)[3]});
  }
  return s;
}

// ---------------------------------------------------------------------------
// The checks.

// Statics accepts a pose when the net force before its last step was below
// 0.1 % of the mooring force or 0.1 kip, and the step itself below 1e-4 of
// the offset or 0.001 ft (a component each); the step moves the pull by the
// towline's stiffness times the step.
double statics_tolerance(double pull, double stiffness, double offset) {
  return std::max(1e-3 * pull, 0.1) + stiffness * std::max(1e-4 * offset, 1e-3);
}

// At the static pose of section IV the towline's pull balances the net mean
// environmental force, both in the barge's axes, to what statics accepts
// and the print rounds (0.01 ft, 0.01 degree, 0.1 kip).
void check_section_iv_balance(const std::vector<std::string>& lines) {
  const auto X = after(lines, "Fairlead centroid Global X displacement");
  const auto Y = after(lines, "Fairlead centroid Global Y displacement");
  const auto heading = after(lines, "Vessel heading");
  const auto env = after(lines, "Net mean (x,y) environmental forces:");
  ASSERT_TRUE(X && Y && heading && env && env->size() == 2);
  const Pull p = towline_on_barge(X->at(0), Y->at(0));
  const double a = heading->at(0) / kDegreesPerRadian;
  const double along = p.x * std::cos(a) + p.y * std::sin(a);
  const double across = p.y * std::cos(a) - p.x * std::sin(a);
  const double span = std::hypot(X->at(0), Y->at(0));
  const double tolerance = 0.05 + statics_tolerance(std::hypot(along, across), pull_slope(span), span) +
                           0.005 * pull_slope(span);
  EXPECT_NEAR(along, -env->at(0), tolerance);
  EXPECT_NEAR(across, -env->at(1), tolerance);
}

// The environmental force on the barge at its static pose, global.
Pull environment_on_barge() {
  const EQUILB& e = equilb;
  const double c = std::cos(e.VESANG), s = std::sin(e.VESANG);
  return {e.FXENV * c - e.FYENV * s, e.FYENV * c + e.FXENV * s};
}

// The same balance unrounded, in process; the stages' mooring force against
// the towline's pull.
void check_static_pose() {
  const EQUILB& e = equilb;
  ASSERT_EQ(lincom.RANC(1), 0.0f) << "the offsets are measured from the tug's towpoint";
  const Pull p = towline_on_barge(e.XCGVAR, e.YCGVAR);
  const Pull env = environment_on_barge();
  const double span = std::hypot(e.XCGVAR, e.YCGVAR);
  const double H = std::hypot(p.x, p.y);
  const double tolerance = statics_tolerance(H, pull_slope(span), span);
  EXPECT_NEAR(p.x, -env.x, tolerance) << "statics' balance";
  EXPECT_NEAR(p.y, -env.y, tolerance) << "statics' balance";
  const Pull stages = stages_mooring_force();
  EXPECT_NEAR(stages.x, p.x, 1e-3 * H);
  EXPECT_NEAR(stages.y, p.y, 1e-3 * H);
}

// The surge spring is the slope of the pull along the mean offset, over the
// same step of 0.1 ft. The energy table's minimum lies within one step of
// the offset where the pull balances the environment (the static offset, up
// to what statics left of the balance).
void check_spring_and_energy_table() {
  const EQUILB& e = equilb;
  const ERGCOM& g = ergcom;
  const double span = std::hypot(e.XCGVAR, e.YCGVAR);
  const double slope = pull_slope(span);
  EXPECT_NEAR(g.SPRNGX, slope, 0.01 * slope);
  EXPECT_NEAR(g.REQLIB, span, 1e-5 * span);
  const Pull env = environment_on_barge();
  const double outward = (env.x * e.XCGVAR + env.y * e.YCGVAR) / span;
  const double balance = (outward - towline_pull(span)) / slope;
  EXPECT_GT(std::fabs(g.DXSRG), 0.0f);
  EXPECT_NEAR(g.VOFERR(), balance, std::fabs(g.DXSRG)) << "step " << g.DXSRG;
}

// Each turnaround snapshot's separation is its pose's distance from the tug's
// towpoint, and its horizontal tension the towline's pull there.
void check_snapshots(const std::vector<std::string>& lines) {
  const std::vector<Snapshot> s = snapshots(lines);
  EXPECT_EQ(s.size(), 2u);
  for (const Snapshot& n : s) {
    SCOPED_TRACE("snapshot at (" + std::to_string(n.Gx) + ", " + std::to_string(n.Gy) + ")");
    EXPECT_NEAR(n.span, std::hypot(n.Gx, n.Gy), 0.02);
    const double slope = (towline_pull(n.span + 0.01) - towline_pull(n.span)) / 0.01;
    EXPECT_NEAR(n.horizontal, towline_pull(n.span), 0.006 + 0.01 * std::fabs(slope));
  }
}

// The export's mooring force map, at every 97th of its poses whose span lies
// in the towline's table: the pull toward the tug whatever the barge's
// heading. The fairlead load map of a calm sea: the static top tension at
// the same span.
void check_export_maps(const testing::ConsoleSession& session) {
  const LINCOM& l = lincom;
  const int type = line_table(l.LINEID(1));
  const float* x = l.ANCDST.at(1, l.MIDLYR, type);
  const double lowest = x[1], highest = x[tpcm.v1.NUMTAB() - 1];
  std::istringstream map(file_text(session, "td_aux/Moor_Force_Map.tdax"));
  std::string line;
  std::getline(map, line);  // the header
  int checked = 0, turned = 0;
  for (int n = 0; std::getline(map, line); ++n) {
    if (n % 97 != 0) continue;
    const std::vector<double> v = numbers(line);
    ASSERT_EQ(v.size(), 7u) << line;
    const double span = std::hypot(v[0], v[1]);
    if (span < lowest || span > highest) continue;
    SCOPED_TRACE(line);
    const Pull p = towline_on_barge(v[0], v[1]);
    const double H = std::hypot(p.x, p.y);
    EXPECT_NEAR(v[3], p.x, 2e-4 * H + 1e-3);
    EXPECT_NEAR(v[4], p.y, 2e-4 * H + 1e-3);
    ++checked;
    if (std::fabs(v[2]) > 1.0) ++turned;
  }
  EXPECT_GT(checked, 20);
  EXPECT_GT(turned, 10);
  // The fairlead loads: a pose line, then the towline's record.
  std::istringstream loads(file_text(session, "td_aux/Fairlead_Load_Map.tdax"));
  std::getline(loads, line);
  std::getline(loads, line);
  const float* top = l.TOPTEN.at(1, l.MIDLYR, type);
  checked = 0;
  for (std::string pose; std::getline(loads, pose) && std::getline(loads, line);) {
    const std::vector<double> p = numbers(pose), r = numbers(line);
    ASSERT_EQ(p.size(), 3u) << pose;
    ASSERT_EQ(r.size(), 5u) << line;
    const double span = std::hypot(p[0], p[1]);
    if (span < lowest || span > highest) continue;
    SCOPED_TRACE(pose);
    const double H = towline_pull(span);
    int i = 1;
    while (i + 1 < tpcm.v1.NUMTAB() && l.HLOD(i + 1) < H) ++i;
    const double T = top[i - 1] + (top[i] - top[i - 1]) * (H - l.HLOD(i)) / (l.HLOD(i + 1) - l.HLOD(i));
    EXPECT_NEAR(r[1], T, 2e-4 * T + 1e-3);
    ++checked;
  }
  EXPECT_GT(checked, 20);
}

// ---------------------------------------------------------------------------
// The runs.

void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }

class TowHeadings : public ::testing::TestWithParam<Row> {};

TEST_P(TowHeadings, RunOrStopAfterStatics) {
  const Row& r = GetParam();
  the_row = &r;
  testing::ConsoleSession session;
  testing::write_valid_tow(row_case);
  std::vector<std::string_view> args = {"-s"};
  if (r.legacy) args.push_back("--legacy-lf");
  const testing::RunOutcome out = testing::run_harlox(session, args);
  const std::string console = file_text(session, "Diagnostics.ktxt");
  EXPECT_EQ(console.find("synchronization"), std::string::npos) << console;
  EXPECT_EQ(console.find("Energy range"), std::string::npos) << console;
  if (r.refused) {
    EXPECT_EQ(out.status, 1) << console;
    EXPECT_NE(console.find(r.carried_by + " the barge past the tug"), std::string::npos) << console;
    EXPECT_TRUE(std::filesystem::exists(session.dir() / "MEANOUT.ktxt"));
    EXPECT_FALSE(std::filesystem::exists(session.dir() / "TUGSUM.ktxt"));
    return;
  }
  ASSERT_EQ(out.status, 0) << console;
  EXPECT_TRUE(console.ends_with("\n >>> Harlox run complete.\n")) << console;
  const std::vector<std::string> report = testing::split_lines(file_text(session, "LOWOUT.ktxt"));
  check_section_iv_balance(report);
  check_static_pose();
  check_spring_and_energy_table();
  check_snapshots(report);
  if (r.export_maps) check_export_maps(session);
}

INSTANTIATE_TEST_SUITE_P(Rows, TowHeadings, ::testing::ValuesIn(rows()),
                         [](const auto& info) { return info.param.name; });

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
