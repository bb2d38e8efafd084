// The extreme line loads of whole runs, in both variants of the excursion
// stage (the current one and the legacy one of --legacy-lf): in sections XI
// and XII of "RANOUT.ktxt", the line table and the node table, each minimum
// lies at or below its mean and each maximum at or above it; the node table
// gives the line table's minima at the fairlead and the anchor. The line
// rows of the summary "XCLDAT.ktxt" are the reports' own numbers: in every
// block the mean of the line table, the low-frequency extremes the tensions
// of the storm-extreme states of the low-frequency report (section VIa),
// and of the line table, and in the first block, the case's own peak-load
// algorithm, the wave-frequency and net extremes the line table's storm
// extremes. The tows:
//  - the whole-run tow itself: the end floors are the minima of section XII
//    (0.54 kips at the tug and 1.00 at the barge), and the two tables print
//    the same values;
//  - the tug moored alone on a long slack line hanging nearly vertical
//    (mean tension 7.92 kips, horizontal load 0.13 at the mean and 0.25 at
//    the storm offset). A floor formed with the mean state's slope (61.6)
//    and the offset's horizontal load put the minima at 12 to 15 kips,
//    above the mean and the maximum;
//  - the whole-run tow with a towline of 1,500 ft of 2-in wire at the tug
//    and 300 ft of 3-in chain at the barge, made on the editor's pages. The
//    chain falls away from the barge with a slope of -2.7; taken signed, the
//    acceleration raised the barge end's floor instead of lowering it, to
//    36.5 kips against a mean of 27.6;
//  - the tug moored alone in a short sea, with a swell: the current stage
//    once took its offset tensions from the line tables while the node table
//    and the summary solved the line's elements at the offset's horizontal
//    load (at the storm "+" offset, 3.47 kips, 6.769 against 6.757 kips), so
//    the low-frequency part and the minima differed between the tables;
//  - the tug moored alone in a light steady current from ahead (0.1 knots
//    toward 180 degrees, no wind), its line steep at the storm offsets.
// In each the two tables print one answer in every column; section VIa of
// "LOWOUT.ktxt" prints at the storm offsets the low-frequency extremes of the
// summary, and the summary's net extremes are those of the node table.
// Section VIa's rows each print one line state: the top tension is the
// horizontal load over the cosine of the profile angle, and a line-load
// snapshot row at its storm row's separation and load prints the storm row's
// tensions and angle. The snapshot rows once took the line table's state
// while the storm rows solved the line's elements: on the whole-run tow
// 10.78/10.81 kips at 31.67 degrees under 10.77/10.80 at 31.60, and on the
// tug in the light current 6.20/6.27 at 67.15 degrees under 6.15/6.18 at
// 66.81, where 2.42 kips over cos 67.15 degrees is 6.23.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/tpcm.hpp"
#include "run/run_outcome.hpp"
#include "support/console_session.hpp"
#include "support/full_run_case.hpp"
#include "support/line_tables.hpp"
#include "support/run_file_scan.hpp"
#include "support/text_checks.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::ConsoleSession;
using testing::EndLoads;
using testing::kPrinted;
using testing::LineSection;
using testing::split_lines;

// ---------------------------------------------------------------------------
// The tows.

// The tug moored alone on a long line hanging nearly vertical: a sea of
// 6.44 ft, 6.53 s toward 94.3 degrees for 5.58 hours, a swell of 4.36 ft,
// 14.38 s toward 299.8 degrees, a wind of 14.4 knots toward 290.3 and a
// current of 0.36 knots toward 111.8; a smaller tug, and 2,512.8 ft of line.
void slack_vertical_line(TPCM& t) {
  testing::tug_moored_in_wind_and_current(t);
  t.SWHT(1) = 6.44f;
  t.SIGPD(1) = 6.53f;
  t.SLPHT = 4.554f;
  t.DURATN = 5.58f;
  t.SWELHT = 4.36f;
  t.SWELPD = 14.38f;
  t.SWLHDG = 299.8f;
  t.WNDHDG = 290.3f;
  t.WNDSPD = 14.4f;
  t.CURHDG = 111.8f;
  t.CURSPD = 0.36f;
  t.SEAHDG(1) = 94.3f;
  t.v2.XCURAR = 358.8f;
  t.v2.YCURAR = 1196.2f;
  t.v2.DISPL = 1495.2f;
  t.v2.VKB = 4.984f;
  t.v2.DRAFT = 9.968f;
  t.v2.VKMT = 21.838f;
  t.v2.VKML = 170.714f;
  t.SLEN(1, 1) = 2512.8f;
}

// The tug moored alone in a short sea of 4.56 ft.
void tug_in_a_short_sea(TPCM& t) { testing::anchored_tug_in_sea(t, 4.56f); }

// The tug moored alone in a steady current of 0.1 knots toward 180 degrees,
// without wind.
void tug_in_a_light_current(TPCM& t) {
  testing::tug_moored_in_wind_and_current(t);
  t.LWIND = 0;
  t.LCURNT = 1;
  t.CURTYP = 0;
  t.CURSPD = 0.1f;
  t.CURHDG = 180.0f;
}

// The editor's keys that make the whole-run tow's towline 1,500 ft of 2-in
// wire at the tug and 300 ft of 3-in chain at the barge: page 4 item 300
// (the towline), page 17 item 1 (two sublines), page 20 for each subline its
// composition, length, diameter, weight in air and in water, breaking
// strength, stretch per unit load and the two spares; then the session ends
// and saves.
const std::vector<std::string> kWireAndChainKeys = {
    "M",     "4",       "300",  "J17", "1",   "2",    "J20", "3",   "WIRE", "4",    "1500",     "5",  "2.0",
    "6",     "6.3",     "7",    "7.3", "8",   "300.0", "12", "5.6E-06", "13", "0",  "14",       "0",  "",
    "3",     "CHAIN",   "4",    "300", "5",   "3.0",  "6",   "78.0", "7",   "90.0", "8",        "700.0", "12",
    "1.0E-06", "13",    "0",    "14",  "0",   "",     "L",   "1"};

struct Tow {
  const char* name;
  void (*change)(TPCM&);                  // on top of the whole-run case
  const std::vector<std::string>* edits;  // editor keys after that, or none
  bool legacy_lf;                         // harlox --legacy-lf
  double storm_top = NAN;                 // section XII's minimum at the tug end, when checked
  double storm_bottom = NAN;              // and at the barge end (the anchor of the tug moored alone)
  bool snapshot_at_storm_pose = false;    // each side's VIa snapshot lies at its storm row's separation and load
};
void PrintTo(const Tow& t, std::ostream* os) { *os << t.name; }

struct RunReports {
  int status = -1;
  std::string error, ranout, xcldat, lowout;
  std::vector<std::string> faults;  // non-numbers and asterisk fields in any file
};

RunReports run_tow(const Tow& tow) {
  ConsoleSession session(testing::whole_run_keys());
  testing::save_whole_run_tow(session, tow.change);
  std::vector<std::string_view> args = {"-s"};
  if (tow.legacy_lf) args.push_back("--legacy-lf");
  testing::RunOutcome out{};
  if (tow.edits != nullptr) {
    session.keyboard(*tow.edits);
    out = testing::edit_then_run(session, args);
  } else {
    session.keyboard({});
    out = testing::run_harlox(session, args);
  }
  RunReports r;
  r.status = out.status;
  r.error = out.error;
  r.ranout = ConsoleSession::read_file(session.dir() / "RANOUT.ktxt");
  r.xcldat = ConsoleSession::read_file(session.dir() / "XCLDAT.ktxt");
  r.lowout = ConsoleSession::read_file(session.dir() / "LOWOUT.ktxt");
  r.faults = testing::faults_in_run_files(session.dir());
  return r;
}

// The two tables print one answer in every column, to the printed place.
void expect_one_answer(const EndLoads& table, const EndLoads& node, const std::string& where) {
  SCOPED_TRACE(where);
  EXPECT_NEAR(node.mean, table.mean, kPrinted);
  EXPECT_NEAR(node.maximum, table.maximum, kPrinted);
  EXPECT_NEAR(node.minimum, table.minimum, kPrinted);
  EXPECT_NEAR(node.low, table.low, kPrinted);
  EXPECT_NEAR(node.wave, table.wave, kPrinted);
}

void expect_ordered(const EndLoads& e, const std::string& where) {
  EXPECT_LE(e.minimum, e.mean) << where;
  EXPECT_LE(e.mean, e.maximum) << where;
}

// ---------------------------------------------------------------------------
// The checks.

// A printed top tension is the printed horizontal load over the cosine of the
// printed profile angle: within the range that the three values' rounding
// (half a unit of each last place, 0.005 degrees on the angle) allows.
void expect_top_from_its_angle(const testing::TowlineState& row, const std::string& where) {
  constexpr double kHalfPlace = 0.005;
  const double radians = 3.14159265358979 / 180.0;
  const double small = std::fmax(std::fabs(row.profile) - kHalfPlace, 0.0) * radians;
  const double large = (std::fabs(row.profile) + kHalfPlace) * radians;
  const double low = (row.horizontal - kHalfPlace) / std::cos(small) - kPrinted;
  const double high = (row.horizontal + kHalfPlace) / std::cos(large) + kPrinted;
  EXPECT_GE(row.top, low) << where << ": " << row.horizontal << " at " << row.profile << " degrees";
  EXPECT_LE(row.top, high) << where << ": " << row.horizontal << " at " << row.profile << " degrees";
}

// Section VIa of the storm level, each side: the storm row and the snapshot
// row of the towline each agree with themselves, and a snapshot row that
// prints its storm row's separation and horizontal load prints its
// tensions and profile angle too. PAIRED: both sides' snapshots lie there.
void expect_one_line_state_per_pose(const std::vector<std::string>& lowout, bool paired) {
  int same_pose = 0;
  for (const char* side : {"+", "-"}) {
    const std::string heading = std::string("Storm extreme <<") + side + " side>> LOW-FREQUENCY line loads";
    SCOPED_TRACE(heading);
    std::size_t storm_at = lowout.size();
    for (std::size_t i = 0; i < lowout.size() && storm_at == lowout.size(); ++i)
      if (lowout[i].find(heading) != std::string::npos) storm_at = i;
    std::size_t snapshot_at = lowout.size();
    for (std::size_t i = storm_at; i < lowout.size() && snapshot_at == lowout.size(); ++i)
      if (lowout[i].starts_with(" >>> Line load snapshot taken at")) snapshot_at = i;
    ASSERT_LT(snapshot_at, lowout.size()) << testing::join_lines(lowout);
    const testing::TowlineState storm = testing::towline_state(lowout, storm_at);
    const testing::TowlineState snapshot = testing::towline_state(lowout, snapshot_at);
    ASSERT_FALSE(std::isnan(storm.top) || std::isnan(snapshot.top)) << testing::join_lines(lowout);
    expect_top_from_its_angle(storm, "storm row");
    expect_top_from_its_angle(snapshot, "snapshot row");
    if (std::fabs(snapshot.separation - storm.separation) > kPrinted ||
        std::fabs(snapshot.horizontal - storm.horizontal) > kPrinted)
      continue;
    ++same_pose;
    EXPECT_NEAR(snapshot.top, storm.top, kPrinted);
    EXPECT_NEAR(snapshot.anchor, storm.anchor, kPrinted);
    EXPECT_NEAR(snapshot.bottom, storm.bottom, kPrinted);
    EXPECT_NEAR(snapshot.profile, storm.profile, kPrinted);
  }
  if (paired) {
    EXPECT_EQ(same_pose, 2) << testing::join_lines(lowout);
  }
}

void check_reports(const RunReports& r, const Tow& tow) {
  ASSERT_EQ(r.status, 0) << r.error;
  EXPECT_EQ(r.faults, std::vector<std::string>{});
  const std::map<std::string, LineSection> s = testing::line_sections(r.ranout);
  for (const char* name : {"XI", "XII"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(s.contains(name)) << r.ranout;
    const LineSection& sec = s.at(name);
    ASSERT_FALSE(std::isnan(sec.top.mean)) << r.ranout;
    ASSERT_GE(sec.nodes.size(), 2u) << r.ranout;
    expect_ordered(sec.top, "line table, tug end");
    expect_ordered(sec.bottom, "line table, barge end");
    for (std::size_t j = 0; j < sec.nodes.size(); ++j) expect_ordered(sec.nodes[j], "node " + std::to_string(j + 1));
    expect_one_answer(sec.top, sec.nodes.front(), "fairlead");
    expect_one_answer(sec.bottom, sec.nodes.back(), "anchor end");
  }
  const LineSection& xii = s.at("XII");
  testing::expect_line_rows_are_the_reports(r.xcldat, split_lines(r.lowout), xii);
  expect_one_line_state_per_pose(split_lines(r.lowout), tow.snapshot_at_storm_pose);
  if (std::isnan(tow.storm_top)) return;
  EXPECT_NEAR(xii.top.minimum, tow.storm_top, kPrinted);
  EXPECT_NEAR(xii.bottom.minimum, tow.storm_bottom, kPrinted);
}

// Section XII's minima of the current variant. The whole-run tow: both ends
// at the floors of their accelerations (0.232 g and 0.121 g along slopes of
// 0.617 and -0.622 at 9.18 kips horizontal), printed alike in both tables.
// The slack line: at the tug the mean 7.92 less the wave-frequency fall,
// 2.49; at the anchor, which does not accelerate, the floor
// H (sqrt(1 + q^2) - 1) = T - H, the tension less the storm offset's
// horizontal load of 0.25 kips. The wire and chain: at the barge the mean
// 27.60 less its wave-frequency fall of about 13 kips, above the floor of its
// acceleration (0.215 g along the slope 2.74 at 9.65 kips horizontal: 13.05
// kips), with the low-frequency fall of the line's element solution at the
// offsets; the signed slope had made that floor 36.50.
const Tow kTows[] = {
    {"WholeRunTow", [](TPCM&) {}, nullptr, false, 0.54, 1.00, true},
    {"WholeRunTowLegacy", [](TPCM&) {}, nullptr, true, NAN, NAN, true},
    {"SlackVerticalLine", slack_vertical_line, nullptr, false, 5.42, 7.67},
    {"SlackVerticalLineLegacy", slack_vertical_line, nullptr, true},
    {"WireAndChain", [](TPCM&) {}, &kWireAndChainKeys, false, 0.93, 14.61},
    {"WireAndChainLegacy", [](TPCM&) {}, &kWireAndChainKeys, true},
    {"TugInAShortSea", tug_in_a_short_sea, nullptr, false},
    {"TugInAShortSeaLegacy", tug_in_a_short_sea, nullptr, true},
    {"TugInALightCurrent", tug_in_a_light_current, nullptr, false, NAN, NAN, true},
    {"TugInALightCurrentLegacy", tug_in_a_light_current, nullptr, true, NAN, NAN, true},
};

class LineMinima : public ::testing::TestWithParam<Tow> {};

TEST_P(LineMinima, EveryMinimumAtOrBelowItsMeanAndOneAnswerInEveryTable) {
  check_reports(run_tow(GetParam()), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Tows, LineMinima, ::testing::ValuesIn(kTows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
