// Stage S6 of whole runs: the wave-frequency line dynamics of the tow in a
// sea, case by case in the plan's order with the report case last, its
// sections VII and VIII in "DYNOUT.ktxt", each case followed by its
// line-load statistics, of which only the report case prints
// ("RANOUT.ktxt"). The transfer-function-only run of the mean case, and the
// mean state given to every level when the excursion stage stored none. A
// spread sea shared among the headings.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "pages/unitconvert.hpp"
#include "records/codes.hpp"
#include "records/outcom.hpp"
#include "records/tpcm.hpp"
#include "run/line_dynamics_stage.hpp"
#include "run/options.hpp"
#include "run/run_outcome.hpp"
#include "support/console_session.hpp"
#include "support/export_rows.hpp"
#include "support/full_run_case.hpp"
#include "support/text_checks.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::count_of;
using testing::file_text;

const std::string kBanner = " >>> DYNLIN: Computing regular wave line load RAOs...\n";
const std::string kEnergyError = "+=> Cumulative wave energy error in DYNLIN.";
const std::string kRanlinProgress = "\n >>> RANLIN: Computing irregular wave line load statistics...\n\n";
const std::string kRunComplete = "\n >>> Harlox run complete.\n";

// An 8 ft Pierson-Moskowitz sea of 9 s from ahead of the barge (the tanker
// drift model needs no file), with the wave-frequency line loads estimated
// from the spectra and the tug end's sections VII and VIII asked for.
void sea_with_line_loads(TPCM& t) {
  testing::sea_from_ahead(t);
  t.RMSFLG = 1;
  t.LSTDYN() = 1;
  t.LFLDLN() = 1;
}

// A silent run of the tow in that sea with CHANGE on top: its outcome, console
// and "DYNOUT.ktxt".
struct SeaRun {
  testing::RunOutcome out;
  std::string console;
  std::string dynout;
  std::string ranout;
};
SeaRun run_sea_tow(testing::ConsoleSession& session, void (*change)(TPCM&)) {
  testing::new_case();
  testing::valid_tow();
  sea_with_line_loads(tpcm);
  change(tpcm);
  testing::write_case_files();
  SeaRun r{testing::run_harlox(session, {"-s"}), "", "", ""};
  r.console = file_text(session, "Diagnostics.ktxt");
  r.dynout = file_text(session, "DYNOUT.ktxt");
  if (std::filesystem::exists(session.dir() / "RANOUT.ktxt")) r.ranout = file_text(session, "RANOUT.ktxt");
  return r;
}

// The labels of the offset cases as the reports print them.
const std::string kOneSigma = "specified line's one-sigma low-frequency offset";
const std::string kTwoSigma = "specified line's two-sigma low-frequency offset";
const std::string kExtreme = "specified line's extreme low-frequency offset";
const std::string kMean = "each line's mean low-frequency offset";

// The API one-sigma algorithm runs the offset cases 2, 3, 4, then its report
// case 1, each with its line dynamics and its line-load statistics, in one
// unspread sea whose headings add up to the whole wave energy. Only the last
// call prints: "RANOUT.ktxt" holds case 1 alone (its section X caption, one
// set of sections XI and XII at one sigma), while "DYNOUT.ktxt" holds every
// case in run order. Without the summary file the run is complete.
TEST(LineDynamicsRun, EveryCaseOfThePlanWithItsStatisticsTheReportCaseLast) {
  testing::ConsoleSession session;
  const SeaRun r = run_sea_tow(session, [](TPCM& t) {
    t.LBOUND = 2;
    t.ONETWO = 1;
    t.EXLOUT = 0;
    t.RANPAG = 1;
  });
  EXPECT_EQ(r.out.status, 0) << r.console;
  EXPECT_EQ(r.out.error, "");
  EXPECT_TRUE(r.console.ends_with(kRanlinProgress + kRunComplete)) << r.console;
  EXPECT_EQ(count_of(r.console, kBanner), 4u) << r.console;
  EXPECT_EQ(count_of(r.console, kRanlinProgress), 4u) << r.console;
  // Each DYNLIN is followed by its RANLIN.
  EXPECT_EQ(count_of(r.console, kBanner + kRanlinProgress), 4u) << r.console;
  EXPECT_EQ(r.console.find(kEnergyError), std::string::npos) << r.console;

  const std::string& dynout = r.dynout;
  std::size_t at = 0;
  for (const std::string& label : {kTwoSigma, kExtreme, kMean, kOneSigma}) {
    const std::size_t next = dynout.find("4) RAOs at " + label, at);
    ASSERT_NE(next, std::string::npos) << label << "\n" << dynout;
    at = next + 1;
  }

  const std::string& ranout = r.ranout;
  ASSERT_FALSE(ranout.empty());
  EXPECT_EQ(count_of(ranout, "XI. Estimated Characteristic Line Loads"), 1u) << ranout;
  EXPECT_EQ(count_of(ranout, "XII. Estimated Storm Extreme Line Loads"), 1u) << ranout;
  EXPECT_NE(ranout.find("Estimated One-Sigma <<Maximum/Minimum>> Line Loads"), std::string::npos) << ranout;
  EXPECT_EQ(count_of(ranout, "X. Wave-Frequency Motion/Load Statistical Summaries"), 1u) << ranout;
  EXPECT_NE(ranout.find(kOneSigma), std::string::npos) << ranout;
  for (const std::string& other : {kTwoSigma, kExtreme, kMean}) EXPECT_EQ(ranout.find(other), std::string::npos) << other;
  // The towline's wave-frequency amplitudes of the report case: finite and
  // growing with the statistic level.
  const OUTCOM& o = outcom;
  for (std::int32_t L : {1, 2, 3, 5, 6}) EXPECT_TRUE(std::isfinite(o.THDELP(1, L))) << L;
  EXPECT_GT(o.THDELP(1, 2), o.THDELP(1, 1));
  EXPECT_GT(o.THDELP(1, 6), o.THDELP(1, 3));
}

// With the summary file asked for, the run goes through all the line-load
// statistics and then writes the summary; "RANOUT.ktxt" is complete before
// it and the run ends normally.
TEST(LineDynamicsRun, WithTheSummaryFileTheRunEndsWithTheSummary) {
  testing::ConsoleSession session;
  const SeaRun r = run_sea_tow(session, [](TPCM& t) { t.EXLOUT = 1; });
  EXPECT_EQ(r.out.status, 0) << r.console;
  EXPECT_EQ(r.out.error, "");
  EXPECT_TRUE(r.console.ends_with(kRanlinProgress + "\n >>> Prepping XCLDAT summaries...\n\n" + kRunComplete))
      << r.console;
  EXPECT_NE(r.ranout.find("XII. Estimated Storm Extreme Line Loads"), std::string::npos) << r.ranout;
  EXPECT_NE(file_text(session, "XCLDAT.ktxt").find(" :: Line peak load calculation treatment ::   ==> "),
            std::string::npos);
}

// Without low-frequency output the excursion stage stores no levels: only
// the mean case runs, and every level of the quasi-static tensions and the
// line states holds the mean state.
TEST(LineDynamicsRun, WithoutStoredLevelsTheMeanCaseAloneRuns) {
  testing::ConsoleSession session;
  const SeaRun r = run_sea_tow(session, [](TPCM& t) {
    t.LOWMOT = 0;
    t.EXLOUT = 0;
  });
  EXPECT_EQ(r.out.status, 0) << r.console;
  EXPECT_TRUE(r.console.ends_with(kRanlinProgress + kRunComplete)) << r.console;
  EXPECT_EQ(count_of(r.console, kRanlinProgress), 1u) << r.console;
  EXPECT_NE(r.dynout.find("4) RAOs at each line's mean low-frequency offset"), std::string::npos) << r.dynout;
  EXPECT_EQ(count_of(r.dynout, "4) RAOs at "), count_of(r.dynout, "4) RAOs at " + kMean)) << r.dynout;
  // No low-frequency part: the towline's low-frequency contributions are
  // exactly 0 in both variation tables (tug and barge end).
  const std::string& ranout = r.ranout;
  std::size_t tables = 0;
  for (std::size_t at = ranout.find("Line Load <<Variations>>"); at != std::string::npos;
       at = ranout.find("Line Load <<Variations>>", at + 1)) {
    const std::size_t row = ranout.find("\n   1/a ", at);
    ASSERT_NE(row, std::string::npos) << ranout;
    const std::string line = ranout.substr(row + 1, ranout.find('\n', row + 1) - row - 1);
    // Mean (2 x 10 columns), then the low-frequency pair.
    ASSERT_GE(line.size(), 52u) << line;
    EXPECT_EQ(line.substr(29, 23), "          .00       .00") << line;
    ++tables;
  }
  EXPECT_EQ(tables, 2u) << ranout;
  const OUTCOM& o = outcom;
  EXPECT_GT(o.TMEAN(1), 0.0f);
  for (std::int32_t level : {1, 2, 3, 5, 6}) {
    for (std::int32_t side = 1; side <= 2; ++side) {
      EXPECT_EQ(o.TQSRAN(1, level, side), o.TMEAN(1)) << level;
      EXPECT_EQ(o.BQSRAN(1, level, side), o.BMEAN(1)) << level;
      EXPECT_EQ(o.H_MEAN(1, level, side), o.H_MEAN(1, kOffsetCaseMean, side)) << level;
      EXPECT_EQ(o.NODE_Z(2, 1, level, side), o.NODE_Z(2, 1, kOffsetCaseMean, 1)) << level;
    }
  }
}

TEST(LineDynamicsStage, MeanStateAtEveryLevel) {
  OUTCOM& o = outcom;
  o.TMEAN(3) = 40.0f;
  o.BMEAN(3) = 35.0f;
  o.DZTOTL(3, kOffsetCaseMean, 1) = 12.0f;
  o.DZTOTL(3, kOffsetCaseMean, 2) = 12.5f;
  o.RLOVAR(3, kOffsetCaseMean, 2) = 900.0f;
  o.TOPANG_MEAN(3, kOffsetCaseMean, 1) = 0.3f;
  o.TMEANI(4, 3, kOffsetCaseMean, 1) = 38.0f;
  o.NODE_T(4, 3, kOffsetCaseMean, 1) = 0.2f;
  o.TQSRAN(3, kOffsetCaseMean, 1) = 41.0f;  // level 4 itself is left alone
  mean_state_at_every_level();
  for (std::int32_t level : {1, 2, 3, 5, 6}) {
    EXPECT_EQ(o.TQSRAN(3, level, 2), 40.0f);
    EXPECT_EQ(o.BQSRAN(3, level, 1), 35.0f);
    EXPECT_EQ(o.DZTOTL(3, level, 1), 12.0f);
    EXPECT_EQ(o.DZTOTL(3, level, 2), 12.5f);
    EXPECT_EQ(o.RLOVAR(3, level, 2), 900.0f);
    EXPECT_EQ(o.TOPANG_MEAN(3, level, 1), 0.3f);
    EXPECT_EQ(o.TMEANI(4, 3, level, 2), 38.0f);  // node tables: side 1 of the mean on both sides
    EXPECT_EQ(o.NODE_T(4, 3, level, 1), 0.2f);
  }
  EXPECT_EQ(o.TQSRAN(3, kOffsetCaseMean, 1), 41.0f);
}

// Transfer-function-only: the static stage ends at the start pose and the
// line dynamics run for the mean case alone, with no line-load statistics.
// A tow's towline starts there with no horizontal load (the end distance of
// the zero-load row), so its wave-frequency loads cannot be computed: the
// run stops with the message instead of dividing by the load.
TEST(LineDynamicsRun, TransferFunctionOnlyTowHasNoLoadOnItsTowline) {
  testing::ConsoleSession session;
  testing::write_valid_tow([](TPCM& t) {
    t.v1.ISURGE() = 1;
    t.ONLYLD = 1;
    t.SLPHT = 1.0f;
  });
  const testing::RunOutcome out = testing::run_harlox(session, {"-s"});
  const std::string console = file_text(session, "Diagnostics.ktxt");
  EXPECT_EQ(out.status, 1) << console;
  EXPECT_TRUE(console.ends_with(
      kBanner + " ++> Line  1 has no horizontal load at this offset; its wave-frequency loads cannot be computed.\n" +
      testing::stop_line(1,
                         "Line 1 has no horizontal load at this offset; its wave-frequency loads cannot be computed.")))
      << console;
  EXPECT_TRUE(std::filesystem::exists(session.dir() / "DYNOUT.ktxt"));
  EXPECT_FALSE(std::filesystem::exists(session.dir() / "RANOUT.ktxt"));
}

// ---------------------------------------------------------------------------
// A spread sea. The whole-run tow (its 8-ft sea and 4-ft swell) held head to
// a 2-knot current on the barge, with the line loads from the spectra: each
// heading of the line dynamics carries its share of the sea, so the run's
// check of the spectrum summed over the headings against the sea never
// fires, wherever the sea comes from and however wide it spreads.

struct SpreadSea {
  const char* name;
  float sector;       // degrees
  float sea_heading;  // degrees
  float index;        // power of the cosine
  bool second_swell;
  bool tug_alone;     // "Treat barge as an anchor"
  bool metric;        // converted by the editor before the run
  bool exported = false;  // with the squall program's support files
};

// The row in hand: a change of the saved case takes no argument but the record.
SpreadSea g_spread{};

void spread_sea_in_current(TPCM& t) {
  const SpreadSea& r = g_spread;
  if (r.tug_alone) testing::tug_moored_in_wind_and_current(t);
  VesselBlock& barge = t.v1;
  barge.LCBARG = 819;  // areas for Cx, Cy and Cz
  barge.XCURAR = 1350.0f;
  barge.XCARM = 7.5f;
  barge.YCURAR = 4500.0f;
  barge.YCARM = 7.5f;
  t.LCURNT = 1;
  t.CURSPD = 2.0f;
  t.CURHDG = r.tug_alone ? t.CURHDG : 180.0f;
  t.CURTYP = 0;
  t.RMSFLG = 1;
  t.LSPRED = r.sector > 0.0f ? 1 : 0;
  t.ANGSEC = r.sector > 0.0f ? r.sector : 90.0f;
  t.COSEXP = r.index;
  t.SEAHDG(1) = r.sea_heading;
  if (r.second_swell) testing::second_swell_on(t);
  if (r.exported) t.v1.WriteAuxDatFiles = 1;
}

struct SpreadRun {
  testing::RunOutcome out;
  std::string console, dynout, hinges, nodes, tugran;
};

SpreadRun run_spread_sea(const SpreadSea& row) {
  g_spread = row;
  testing::reset_linked_state();
  testing::ConsoleSession session(testing::whole_run_keys());
  testing::save_whole_run_tow(session, spread_sea_in_current);
  if (row.metric) {
    session.keyboard({"M", "3", "2", "", "L", "1"});
    EXPECT_EQ(testing::stop_status(TOWED), 0) << session.screen();
    testing::reset_linked_state();
  }
  session.keyboard({});
  SpreadRun r{testing::run_harlox(session, {"-s"}), "", "", "", "", ""};
  r.console = file_text(session, "Diagnostics.ktxt");
  r.dynout = file_text(session, "DYNOUT.ktxt");
  r.hinges = file_text(session, "Hinge_Motn.ktxt");
  r.nodes = file_text(session, "Node_Motn.ktxt");
  r.tugran = file_text(session, "TUGRAN.ktxt");
  return r;
}

// The wave heights DYNOUT prints, heading by heading, in print order.
std::vector<double> wave_heights(const std::string& dynout) {
  std::vector<double> h;
  const std::string label = "Wave height ....";
  for (std::size_t at = dynout.find(label); at != std::string::npos; at = dynout.find(label, at + 1)) {
    const std::vector<double> n = testing::number_words(dynout.substr(at, dynout.find('\n', at) - at));
    if (!n.empty()) h.push_back(n.front());
  }
  return h;
}

// Rows across north from the sea (a full circle from ahead, the sea 15
// degrees off, 10 degrees the other way), a sector below the table's 0.05
// degrees, the wide sector, index 8, the second swell, the tug alone and
// metric units. A heading weighted by its angle alone, one direction for
// all the directions it stands for, misses the sea's RMS on these rows by
// -23 %, +13.7 %, +13.7 %, -32 %, -6.1 % and +7.1 %. Also sectors over a
// full turn on the tug alone and with the support files, and a uniform
// spread (index 0), also of a full turn and more, whose first and last
// directions are one heading.
TEST(LineDynamicsRun, EveryHeadingOfASpreadSeaCarriesItsShareOfTheSea) {
  const SpreadSea rows[] = {
      {"full circle from ahead", 360.0f, 0.0f, 2.0f, false, false, false},
      {"90 degrees, 15 off north", 90.0f, 15.0f, 2.0f, false, false, false},
      {"90 degrees, 10 the other way, metric", 90.0f, 350.0f, 2.0f, false, false, true},
      {"below the table's step", 0.1f, 180.0f, 2.0f, false, false, false},
      {"wide, index 8, two swells", 720.0f, 345.0f, 8.0f, true, false, false},
      {"tug alone, index 8", 30.0f, 359.99f, 8.0f, false, true, false},
      {"wide, tug alone, metric", 400.0f, 90.0f, 2.0f, false, true, true},
      {"uniform, 180 degrees, metric", 180.0f, 180.0f, 0.0f, false, false, true},
      {"wide with the support files", 400.0f, 180.0f, 2.0f, false, false, false, true},
      {"wide with the support files, metric", 720.0f, 0.0f, 2.0f, false, false, true, true},
      {"uniform, full circle", 360.0f, 180.0f, 0.0f, false, false, false},
      {"uniform, 540 degrees, tug alone, metric", 540.0f, 90.0f, 0.0f, false, true, true},
      {"wide, index 8, with the support files", 540.0f, 180.0f, 8.0f, false, false, false, true},
  };
  bool exported = false;  // an export row has run
  for (const SpreadSea& row : rows) {
    // Under the sanitizers one row of the export runs (export_rows.hpp).
    if (row.exported && exported && !testing::kEveryExportRow) continue;
    exported = exported || row.exported;
    const SpreadRun r = run_spread_sea(row);
    EXPECT_EQ(r.out.status, 0) << row.name << "\n" << r.console;
    EXPECT_EQ(r.console.find(kEnergyError), std::string::npos) << row.name << "\n" << r.console;
    EXPECT_NE(r.console.find(kRunComplete), std::string::npos) << row.name;
  }
}

// The tug's significant surge force in a uniform spread sea (index 0), from
// "TUGRAN.ktxt". A sector of a full turn ends on the heading it starts
// from, which weighs both ends of the sector's Simpson sum: the sea of 360
// degrees is that of 359.99 and of two turns, every direction alike, in
// both unit systems (89.00 kips, 40.37 t). With the last direction dropped
// the heading half a turn from the sea's lost half its weight at 360
// degrees and over: 85.76 kips.
double tug_surge_force(const std::string& tugran) {
  const std::size_t at = tugran.find("   SURGE (");
  if (at == std::string::npos) return -1.0;
  const std::size_t values = tugran.find(')', at) + 1;
  const std::vector<double> n = testing::number_words(tugran.substr(values, tugran.find('\n', at) - values));
  return n.empty() ? -1.0 : n.front();
}

TEST(LineDynamicsRun, AUniformSpreadOfAFullTurnIsTheSameSeaAsOneJustShortOfIt) {
  for (const bool metric : {false, true}) {
    std::vector<double> force;
    for (const float sector : {359.99f, 360.0f, 720.0f}) {
      const SpreadRun r = run_spread_sea({"uniform", sector, 180.0f, 0.0f, false, false, metric});
      EXPECT_EQ(r.out.status, 0) << sector << " " << metric << "\n" << r.console;
      force.push_back(tug_surge_force(r.tugran));
      ASSERT_GT(force.back(), 0.0) << sector << " " << metric << "\n" << r.tugran;
    }
    EXPECT_NEAR(force[1], force[0], 1e-4 * force[0]) << metric;
    EXPECT_NEAR(force[2], force[0], 1e-4 * force[0]) << metric;
  }
}

// A sea of a full circle or more, cos^2 on the case's 6 steps of 60
// degrees, spans one turn about the sea heading: the sea heading's own
// direction, the middle, weighs 4 (Simpson) of what its seven directions
// weigh together, each its Simpson factor times the squared cosine of its
// offset times 180 over the sector, the last (the first again) too: of a
// full circle 9 (0, 1, 1.5, 4, 1.5, 1, 0). From ahead as from astern its
// heading's wave height is the sea's 8 ft times the root of that share
// (5.33 ft in a full circle, 5.06 in 400 degrees, 4.17 in 720). The swell's
// heading carries the 4-ft swell alone.
TEST(LineDynamicsRun, ASeaOfAFullCircleOrMoreGivesItsMiddleHeadingItsShareFromEitherSide) {
  constexpr double kDegree = 3.14159265358979323846 / 180.0;
  for (const float sector : {360.0f, 400.0f, 720.0f}) {
    double all = 0.0;
    for (int j = 1; j <= 7; ++j) {
      const double simpson = j == 1 || j == 7 ? 1.0 : (j % 2 == 0 ? 4.0 : 2.0);
      all += simpson * std::pow(std::cos((j - 4) * 60.0 * 180.0 / sector * kDegree), 2);
    }
    const double middle = 8.0 * std::sqrt(4.0 / all);
    for (const bool metric : {false, true}) {
      const SpreadRun ahead = run_spread_sea({"from ahead", sector, 0.0f, 2.0f, false, false, metric});
      const SpreadRun astern = run_spread_sea({"from astern", sector, 180.0f, 2.0f, false, false, metric});
      EXPECT_EQ(ahead.out.status, 0) << sector << " " << metric << "\n" << ahead.console;
      EXPECT_EQ(astern.out.status, 0) << sector << " " << metric << "\n" << astern.console;
      const std::vector<double> h = wave_heights(ahead.dynout);
      EXPECT_EQ(h, wave_heights(astern.dynout)) << sector << " " << metric;
      ASSERT_GE(h.size(), 2u);
      const double unit = metric ? 0.3048 : 1.0;
      EXPECT_NEAR(h[0], middle * unit, 0.05 + 1e-9) << sector << " " << metric;
      EXPECT_NEAR(h[1], middle * unit, 0.05 + 1e-9) << sector << " " << metric;
    }
  }
}

// A sector whose directions all lie within the table's 0.05 degrees of the
// sea heading is one heading, which carries the whole sea: the line
// dynamics, hinge and node files are those of the long-crested sea.
TEST(LineDynamicsRun, ASectorWithinOneHeadingIsTheLongCrestedSea) {
  for (const bool metric : {false, true}) {
    const SpreadRun spread = run_spread_sea({"0.01 degrees", 0.01f, 180.0f, 2.0f, false, false, metric});
    const SpreadRun long_crested = run_spread_sea({"long-crested", 0.0f, 180.0f, 2.0f, false, false, metric});
    EXPECT_EQ(spread.dynout, long_crested.dynout) << metric;
    EXPECT_EQ(spread.hinges, long_crested.hinges) << metric;
    EXPECT_EQ(spread.nodes, long_crested.nodes) << metric;
    EXPECT_FALSE(spread.hinges.empty());
  }
}

// ---- The line extension: a prescribed end extension of the regular wave's
// amplitude drives the lines in place of the waves.

struct ExtensionRow {
  const char* name;
  bool tug_alone;  // the barge treated as an anchor
  bool metric;     // converted by the editor before the run
  bool legacy;     // harlox --legacy-lf
};
ExtensionRow g_extension{};

void line_extension(TPCM& t) {
  if (g_extension.tug_alone) testing::tug_moored_in_wind_and_current(t);
  t.v1.LEXTND = 1;
  if (g_extension.metric) {
    ASSERT_TRUE(convert_case_units());
  }
}

// The whole-run tow in its sea and swell, its line dynamics driven by the
// extension, for the tow, the tug moored alone, both in metric units, and
// the legacy excursion stage. No heading carries a wave system, so the
// headings' spectra are rightly empty: the run completes without the wave
// energy check's message (which once asked, every offset case, that it
// be reported). Each period's end motion is the extension itself, one
// unit tangent to the line per unit of its amplitude, at no phase and with
// no normal part, and the reports give the amplitude the case holds, 8 ft
// over the root of 2 (5.7 ft, 1.7 m).
TEST(LineDynamicsRun, LineExtensionRunsWithoutTheWaveEnergyCheck) {
  const ExtensionRow rows[] = {
      {"tow", false, false, false},
      {"tug moored alone", true, false, false},
      {"metric tow", false, true, false},
      {"metric tug moored alone, legacy", true, true, true},
  };
  for (const ExtensionRow& row : rows) {
    SCOPED_TRACE(row.name);
    g_extension = row;
    testing::reset_linked_state();
    testing::ConsoleSession session(testing::whole_run_keys());
    const testing::RunOutcome out = testing::run_whole_run_tow(session, line_extension, row.legacy);
    const std::string console = file_text(session, "Diagnostics.ktxt");
    EXPECT_EQ(out.status, 0) << out.error;
    EXPECT_EQ(out.error, "");
    EXPECT_EQ(console.find("+=>"), std::string::npos) << console;
    EXPECT_EQ(console.find("Please report"), std::string::npos) << console;
    EXPECT_TRUE(console.ends_with(kRunComplete)) << console;
    const std::string dynout = file_text(session, "DYNOUT.ktxt");
    EXPECT_NE(dynout.find("2) Motions/loads arise from tangential towline extension at tug"), std::string::npos);
    const double amplitude = (8.0 / std::sqrt(2.0)) * (row.metric ? 0.3048 : 1.0);
    const std::string label = "Endpoint extension  ................";
    std::size_t stated = 0;
    for (std::size_t at = dynout.find(label); at != std::string::npos; at = dynout.find(label, at + 1)) {
      const std::vector<double> n = testing::number_words(dynout.substr(at, dynout.find('\n', at) - at));
      ASSERT_FALSE(n.empty());
      EXPECT_NEAR(n.front(), amplitude, 0.05 + 1e-9);
      ++stated;
    }
    EXPECT_GT(stated, 0u);
    // Section VII's rows: period, wave length, slope, then the normal and
    // tangent end motions as amplitude/phase (a normal part of none prints
    // its phase as 90).
    std::size_t periods = 0;
    bool in_motions = false;
    for (const std::string& line : testing::split_lines(dynout)) {
      if (line.find("VII.  Line Endpoint Motion/Load Data") != std::string::npos) in_motions = true;
      if (line.find("VIII. Dynamic/Static Line Load Comparison") != std::string::npos) in_motions = false;
      const bool row = line.size() > 52 && line.find('/') != std::string::npos &&
                       testing::number_words(line.substr(0, 16)).size() == 2;
      if (!in_motions || !row) continue;
      std::string words = line;
      for (char& c : words) c = c == '/' ? ' ' : c;
      const std::vector<double> n = testing::number_words(words);
      ASSERT_GE(n.size(), 7u) << line;
      EXPECT_EQ(n[3], 0.0) << line;  // the normal amplitude
      EXPECT_EQ(n[5], 1.0) << line;  // the tangent amplitude and phase
      EXPECT_EQ(n[6], 0.0) << line;
      ++periods;
    }
    EXPECT_GT(periods, 0u) << dynout;
  }
}

// Line loads estimated from the spectra weigh each period's tension per unit
// of wave amplitude by the sea's spectrum; with the extension driving the
// lines there is none, and the estimates gave the whole-run tow no
// wave-frequency line load in its sea (0.00 kips against 7.69 without the
// extension). The run refuses the two together, naming both switches.
TEST(LineDynamicsRun, LineExtensionWithSpectralEstimatesIsRefused) {
  testing::ConsoleSession session(testing::whole_run_keys());
  const testing::RunOutcome out = testing::run_whole_run_tow(session, [](TPCM& t) {
    t.v1.LEXTND = 1;
    t.RMSFLG = 1;
  });
  EXPECT_EQ(out.status, kExitCaseNotRun);
  EXPECT_EQ(out.error,
            "harlox: The spectral estimates switch (page 29, item 2) is 1 while the line extension switch (page 24, "
            "item 1) is 1; it must be 0 with the line extension: the estimates weigh the lines' tension per unit of "
            "wave amplitude by the spectra of the sea and the swells, and the line extension drives the lines by a "
            "prescribed end extension instead of the waves.\n");
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
