// The line-load statistics stage as a whole: its own report file (created,
// replaced, or not opened at all), the console lines, the set-up values
// (sigma level, sea counts without a random sea, the starting frequency),
// the motion files opened, read and closed even without lines, a short
// motion file, and a case slot outside the per-case arrays; then cases with
// lines on a stand-in line solver: the level amplitudes against their closed
// form, the stores of the case, and the order and form of the report pages.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "linedyn/motion_statistics.hpp"
#include "linedyn/ranlin.hpp"
#include "linedyn/tension_rao.hpp"
#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/catcom.hpp"
#include "records/codes.hpp"
#include "records/endcom.hpp"
#include "records/lincom.hpp"
#include "records/outcom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "support/linked_state.hpp"
#include "support/capture_unit.hpp"
#include "support/console_session.hpp"
#include "support/linear_line_tables.hpp"
#include "support/motion_files.hpp"
#include "support/stops.hpp"
#include "support/text_checks.hpp"
#include "util/creator_codes.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::MotionFile;
using testing::count_of;

constexpr std::string_view kLowOff = "each line's mean low-frequency offset";
const std::string kProgress = "\n >>> RANLIN: Computing irregular wave line load statistics...\n\n";
const std::string kCharacteristicTitle = "XI. Estimated Characteristic Line Loads";
const std::string kStormTitle = "XII. Estimated Storm Extreme Line Loads";

// A tow with the barge as an anchor and no lines: the stage reads the tug's
// file alone (headings, sea state) and prints the line-load pages without
// rows. The console is the screen; reports go to the stage's own file.
void tow_without_lines() {
  TPCM& t = tpcm;
  t.CREATR = kCreatorHarlox;
  t.v1.IANC = 1;
  t.EDUNIT = platform::kScreenUnit;
  t.NLIN = 0;
  t.NWP = 2;
  t.LBOUND = 2;
  t.ONETWO = 1;
  t.DURATN = 3.0f;
}

MotionFile tug_file_without_lines() {
  MotionFile f;
  f.headings = 2;
  f.lines = 0;
  f.frequencies = 2;
  f.sea[0] = 4.5f;
  f.sea[3] = 9.5f;
  return f;
}

struct CallArgs {
  float rancpt[kMaxLines] = {};
  float zancpt[kMaxLines] = {};
  float vesloc[3] = {};
};

// The stage on the lines' mean end distances of the line tables.
void call(std::int32_t IOUNIT, logical LRANPT, std::int32_t LFINDEX = kOffsetCaseMean) {
  static CallArgs a;
  for (std::int32_t line = 1; line <= kMaxLines; ++line) a.rancpt[line - 1] = lincom.RANCP(line);
  RANLIN(a.rancpt, a.zancpt, IOUNIT, kLowOff, a.vesloc, LRANPT, LFINDEX);
}

bool file_exists(const testing::ConsoleSession& s, std::string_view name) {
  return std::filesystem::exists(s.dir() / name);
}

// No lines: the motion file is still opened, read up to its sea state and
// closed; the line-load pages are printed (heads without rows) into
// "RANOUT.ktxt", which is closed at the end; the console holds only the
// progress lines.
TEST(Ranlin, WithoutLinesTheFilesAreStillReadAndThePagesPrinted) {
  testing::ConsoleSession session;
  tow_without_lines();
  testing::write_motion_file("TUGSTERN", tug_file_without_lines());
  endcom.CWVHT = endcom.TPEAK = -1.0f;
  ASSERT_EQ(testing::stop_status([] { call(kReportFileUnit, 1); }), testing::kNoStop) << session.screen();
  EXPECT_EQ(session.screen(), kProgress);
  ASSERT_TRUE(file_exists(session, "RANOUT.ktxt"));
  const std::string report = testing::file_text(session, "RANOUT.ktxt");
  EXPECT_NE(report.find(kCharacteristicTitle), std::string::npos) << report;
  EXPECT_NE(report.find(kStormTitle), std::string::npos) << report;
  EXPECT_EQ(report.find("Node #"), std::string::npos) << report;  // GETNODE 0: no node tables
  for (std::int32_t unit : {kReportFileUnit, kFirstVesselStatisticsUnit}) {
    EXPECT_FALSE(platform::units().connected(unit)) << unit;
  }
  EXPECT_EQ(endcom.CWVHT, 4.5f);
  EXPECT_EQ(endcom.TPEAK, 9.5f);
  EXPECT_EQ(wavcom.NRAO, 2);
  EXPECT_EQ(tpcm.LBACK, 0);
}

// With GETNODE set the node tables follow the line-load pages, both heads
// printed even without lines.
TEST(Ranlin, NodeTablesFollowThePagesWhenAskedFor) {
  testing::ConsoleSession session;
  tow_without_lines();
  tpcm.GETNODE = 1;
  testing::write_motion_file("TUGSTERN", tug_file_without_lines());
  ASSERT_EQ(testing::stop_status([] { call(kReportFileUnit, 1); }), testing::kNoStop) << session.screen();
  const std::string report = testing::file_text(session, "RANOUT.ktxt");
  const std::size_t pages = report.find("XII. Estimated Storm Extreme Line Loads");
  const std::size_t nodes = report.find(" Node #          Tension     Tension     Tension", pages);
  ASSERT_NE(pages, std::string::npos) << report;
  ASSERT_NE(nodes, std::string::npos) << report;
  EXPECT_LT(pages, nodes);
  EXPECT_NE(report.find("(API One-Sigma LF, Peak HF Algorithm)", nodes), std::string::npos) << report;
}

// Each call that prints starts "RANOUT.ktxt" anew; a call with LRANPT false
// neither opens nor prints (an earlier file stays as it was), and a report
// unit other than 1 is the caller's: nothing is opened or closed on it.
TEST(Ranlin, ReportFileIsReplacedByEachCallThatPrints) {
  testing::ConsoleSession session;
  tow_without_lines();
  testing::write_motion_file("TUGSTERN", tug_file_without_lines());
  testing::ConsoleSession::write_file(session.dir() / "RANOUT.ktxt", "an earlier case's report\n");
  ASSERT_EQ(testing::stop_status([] { call(kReportFileUnit, 1); }), testing::kNoStop) << session.screen();
  const std::string first = testing::file_text(session, "RANOUT.ktxt");
  EXPECT_EQ(first.find("an earlier case"), std::string::npos);
  ASSERT_EQ(testing::stop_status([] { call(kReportFileUnit, 1); }), testing::kNoStop) << session.screen();
  EXPECT_EQ(testing::file_text(session, "RANOUT.ktxt"), first);  // replaced, not appended to

  std::filesystem::remove(session.dir() / "RANOUT.ktxt");
  ASSERT_EQ(testing::stop_status([] { call(kReportFileUnit, 0); }), testing::kNoStop) << session.screen();
  EXPECT_FALSE(file_exists(session, "RANOUT.ktxt"));
  EXPECT_FALSE(platform::units().connected(kReportFileUnit));

  // The caller's own unit: written to, left open.
  constexpr std::int32_t kCallerUnit = 22;
  platform::units().open(kCallerUnit, "caller.ktxt", platform::Form::Formatted, platform::Disp::Replace);
  ASSERT_EQ(testing::stop_status([] { call(kCallerUnit, 1); }), testing::kNoStop) << session.screen();
  EXPECT_TRUE(platform::units().connected(kCallerUnit));
  platform::units().close(kCallerUnit);
  EXPECT_NE(testing::file_text(session, "caller.ktxt").find(kStormTitle), std::string::npos);
  EXPECT_FALSE(file_exists(session, "RANOUT.ktxt"));
}

// NBUG0 1: the trace line and the debug prompt come first, before the
// progress lines; the answer is the debug level. Otherwise the level is 0.
TEST(Ranlin, DebugPromptOnlyWithTheDebugOption) {
  struct Case {
    std::int32_t NBUG0;
    std::string screen_start;
    std::int32_t NBUG;
  };
  const Case cases[] = {
      {1, " ### In RANLIN:\n Input NBUG: 3\n" + kProgress, 3},
      {0, kProgress, 0},
      {2, kProgress, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.NBUG0);
    testing::ConsoleSession session({"3"});
    tow_without_lines();
    tpcm.NBUG0 = c.NBUG0;
    tpcm.NBUG = 7;
    testing::write_motion_file("TUGSTERN", tug_file_without_lines());
    ASSERT_EQ(testing::stop_status([] { call(kReportFileUnit, 1); }), testing::kNoStop) << session.screen();
    EXPECT_TRUE(session.screen().starts_with(c.screen_start)) << session.screen();
    EXPECT_EQ(tpcm.NBUG, c.NBUG);
  }
}

// Without a random sea the stage counts one sea heading and one sea height,
// two with a second swell; with a random sea the counts stay as they are.
TEST(Ranlin, SeaCountsOfACaseWithoutRandomSea) {
  struct Case {
    std::int32_t LRANDM, LSWEL2;
    std::int32_t expected;
  };
  const Case cases[] = {{0, 0, 1}, {0, 1, 2}, {1, 0, 5}, {1, 1, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.LRANDM * 10 + c.LSWEL2);
    testing::ConsoleSession session;
    tow_without_lines();
    TPCM& t = tpcm;
    t.LRANDM = c.LRANDM;
    t.LSWELL = 1;
    t.LSWEL2 = c.LSWEL2;
    t.NSEAHG = 5;
    t.NSEAHT() = 5;
    testing::write_motion_file("TUGSTERN", tug_file_without_lines());
    ASSERT_EQ(testing::stop_status([] { call(kReportFileUnit, 0); }), testing::kNoStop) << session.screen();
    EXPECT_EQ(t.NSEAHG, c.expected);
    EXPECT_EQ(t.NSEAHT(), c.expected);
    EXPECT_EQ(t.NPARM, c.expected);
  }
}

// The starting frequency is the sea's peak unless a random sea and a swell
// are both present and the swell is strictly higher.
TEST(Ranlin, StartingFrequencyTakesTheHigherSystem) {
  struct Case {
    const char* name;
    std::int32_t LRANDM, LSWELL;
    float SWELHT, SWHT;
    float expected;
  };
  constexpr float kSeaPeak = 0.6f, kSwellPeak = 0.35f;
  const Case cases[] = {
      {"sea higher", 1, 1, 2.0f, 4.0f, kSeaPeak},
      {"swell higher", 1, 1, 6.0f, 4.0f, kSwellPeak},
      {"equal heights: the sea", 1, 1, 4.0f, 4.0f, kSeaPeak},
      {"no swell", 1, 0, 6.0f, 4.0f, kSeaPeak},
      {"no random sea: the sea's peak even so", 0, 1, 6.0f, 4.0f, kSeaPeak},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TPCM& t = tpcm;
    t.LRANDM = c.LRANDM;
    t.LSWELL = c.LSWELL;
    t.SWELHT = c.SWELHT;
    t.SWHT(1) = c.SWHT;
    wavcom.WPK = kSeaPeak;
    wavcom.WSWLPK = kSwellPeak;
    RanlinWork w;
    ranlin_initial_frequency(w);
    EXPECT_EQ(w.WFREQ, c.expected);
  }
}

// Set-up values: the characteristic level by ONETWO (1 one sigma, any other
// value two), the diameter factor by unit system, the end statistics, the
// wave amplitude, the heading count and the end amplitudes.
TEST(Ranlin, SetUpValues) {
  struct Sigma {
    std::int32_t ONETWO, SIGSEL;
    float SIGFAC;
  };
  for (const Sigma& c : {Sigma{1, 1, 1.0f}, Sigma{0, 2, 2.0f}, Sigma{2, 2, 2.0f}, Sigma{-1, 2, 2.0f}}) {
    tpcm.ONETWO = c.ONETWO;
    RanlinWork w;
    ranlin_sigma_choice(w);
    EXPECT_EQ(w.SIGSEL, c.SIGSEL) << c.ONETWO;
    EXPECT_EQ(w.SIGFAC, c.SIGFAC) << c.ONETWO;
  }
  for (std::int32_t NUNTS : {kUnitsEnglish, kUnitsMetric}) {
    ENDCOM& e = endcom;
    e.TGNRM1 = e.TGNRM2 = e.TGTAN1 = e.TGTAN2 = e.BGNRM1 = e.BGNRM2 = e.BGTAN1 = e.BGTAN2 = 9.0f;
    tpcm.NUNTS = NUNTS;
    tpcm.SLPHT = 12.5f;
    wavcom.NRAO = 9;
    RanlinWork w;
    ranlin_initial_values(w);
    EXPECT_EQ(w.DIAMFC, NUNTS == kUnitsMetric ? 0.001f : 0.0833f);
    for (float v : {e.TGNRM1, e.TGNRM2, e.TGTAN1, e.TGTAN2, e.BGNRM1, e.BGNRM2, e.BGTAN1, e.BGTAN2}) EXPECT_EQ(v, 0.0f);
    EXPECT_EQ(e.WVAMP, 12.5f);
    EXPECT_EQ(wavcom.NRAO, 1);
  }
  catcom.CAFLD = {1.0f, 2.0f};
  catcom.CABOT = {3.0f, 4.0f};
  ranlin_zero_end_amplitudes();
  EXPECT_EQ(catcom.CAFLD, std::complex<float>(0.0f, 0.0f));
  EXPECT_EQ(catcom.CABOT, std::complex<float>(0.0f, 0.0f));
}

// A motion file one record short ends the run through FILERR naming it,
// after "RANOUT.ktxt" has been created (it holds nothing of the case).
TEST(Ranlin, ShortMotionFileEndsTheRunNamingIt) {
  testing::ConsoleSession session({""});
  tow_without_lines();
  MotionFile f = tug_file_without_lines();
  constexpr std::size_t kHeadingDetailBytes = 5 * 4;
  // Without its last heading's detail record the sea state is misread as
  // headers and the file ends early.
  testing::write_motion_file("TUGSTERN", f, 7 * 4 + kHeadingDetailBytes);
  EXPECT_EQ(testing::stop_status([] { call(kReportFileUnit, 1); }), platform::kExitError);
  EXPECT_NE(session.screen().find(" ++> End of file or related file error in routine RANLINE\n"
                                  "     file name TUGSTERN\n"),
            std::string::npos)
      << session.screen();
  ASSERT_TRUE(file_exists(session, "RANOUT.ktxt"));
  EXPECT_EQ(testing::file_text(session, "RANOUT.ktxt"), "");
}

// A missing motion file ends the run through the file-access report.
TEST(Ranlin, MissingMotionFileEndsTheRun) {
  testing::ConsoleSession session({""});
  tow_without_lines();
  EXPECT_EQ(testing::stop_status([] { call(kReportFileUnit, 1); }), platform::kExitError);
  EXPECT_NE(session.screen().find(" ++> File not found or file access error in RANLINE"), std::string::npos)
      << session.screen();
}

// A case slot outside 1 to 6 is a fault of the caller: internal error,
// status 1, before any file is touched.
TEST(Ranlin, CaseSlotOutsideTheArraysIsAnInternalError) {
  for (std::int32_t LFINDEX : {0, 7, -1}) {
    SCOPED_TRACE(LFINDEX);
    testing::ConsoleSession session;
    tow_without_lines();
    testing::write_motion_file("TUGSTERN", tug_file_without_lines());
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(testing::stop_status([LFINDEX] { call(kReportFileUnit, 1, LFINDEX); }), platform::kExitError);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "internal error: RANLIN: offset case slot " + std::to_string(LFINDEX) + " is outside 1 to 6\n");
    EXPECT_FALSE(file_exists(session, "RANOUT.ktxt"));
    EXPECT_EQ(session.screen(), "");
  }
  for (std::int32_t LFINDEX : {1, 6}) {
    testing::ConsoleSession session;
    tow_without_lines();
    testing::write_motion_file("TUGSTERN", tug_file_without_lines());
    EXPECT_EQ(testing::stop_status([LFINDEX] { call(kReportFileUnit, 0, LFINDEX); }), testing::kNoStop) << LFINDEX;
  }
}

// ---------------------------------------------------------------------------
// Whole cases with lines: linear line tables (horizontal load 100 at the
// case's end distance 1000, top tension equal to it) and a stand-in line
// solver whose tension amplitude is a constant times the end extension, so
// that every level's amplitude has a closed form: K RLTAN1 PKFACT.
// ---------------------------------------------------------------------------

constexpr float kSolverStiffness = 4.0f;  // tension per unit extension of the stand-in solver
constexpr std::int32_t kElements = 25;
constexpr float kAlong = 1.0f;       // along-line motion sigma of every line end
constexpr float kAlongRate = 0.6f;   // its rate sigma: WFREQ 0.6 rad/s
constexpr float kSpectralSigma = 7.5f;  // TPRMSP of every line (RMSFLG 1)

void stand_in_solver(const std::int32_t&, double&, logical& CATSKP, const float&, const float&, const float&,
                     std::complex<float>&, std::complex<float>&, std::complex<float>&, std::complex<float>&,
                     std::complex<float>& CTOPFP, std::complex<float>& CBOTFP, std::complex<float>& CTOPFM,
                     std::complex<float>& CBOTFM, float& STOPFP, float& STOPFM, const float*,
                     std::complex<float>* CTOPFIP, std::complex<float>* CTOPFIM, std::complex<float>* CXTEND_N,
                     std::complex<float>* C_ADA_END_N, const std::int32_t& GETNODEQ, float& XCATP, const logical&) {
  CATSKP = 1;
  const std::complex<float> T = kSolverStiffness * (catcom.CAFLD - catcom.CABOT);
  CTOPFP = CBOTFP = CTOPFM = CBOTFM = T;
  STOPFP = 0.5f * std::abs(T);
  STOPFM = -0.5f * std::abs(T);
  XCATP = 0.0f;
  if (GETNODEQ == 0) return;
  for (int j = 0; j <= kElements; ++j) {
    CTOPFIP[j] = CTOPFIM[j] = T;
    CXTEND_N[j] = C_ADA_END_N[j] = {0.0f, 0.0f};
  }
}

// Three lines of table 1 (25 elements of 40 ft, 0.05 wet weight): line 1
// selected, line 2 excluded and selected, line 3 not selected. Each mean and
// low-frequency state of the node tables is the same catenary (span 300,
// horizontal load 100).
void three_line_case() {
  TPCM& t = tpcm;
  t.CREATR = kCreatorHarlox;
  t.v1.IANC = 1;
  t.EDUNIT = platform::kScreenUnit;
  t.NUNTS = kUnitsEnglish;
  t.DURATN = 3.0f;
  t.RANPAG = 1;
  t.GETNODE = 1;
  t.RMSFLG = 1;
  t.NWP = 1;
  t.NDYNEV = 2;
  t.IDYNEV(1) = 1;
  t.IDYNEV(2) = 2;
  t.NELEM(1) = kElements;
  t.ANCTYP(1) = 1;
  for (std::int32_t e = 1; e <= kElements; ++e) {
    t.SLEN(e, 1) = 40.0f;
    t.WETWT(e, 1) = 0.05f;
  }
  wavcom.G = 32.152f;
  testing::write_linear_table(1, testing::LinearTable{});
  for (std::int32_t line = 1; line <= 3; ++line) testing::set_linear_line(line, testing::LinearLine{}, {});
  lincom.LINEID(2) = 1 + kLineExcluded;
  OUTCOM& o = outcom;
  for (std::int32_t line = 1; line <= 3; ++line) {
    o.TMEAN(line) = 100.0f;
    o.BMEAN(line) = 100.0f;
    o.TPRMSP(line) = o.TPRMSM(line) = o.BTRMSP(line) = o.BTRMSM(line) = kSpectralSigma;
    for (std::int32_t level = 1; level <= 6; ++level) {
      for (std::int32_t side = 1; side <= 2; ++side) {
        o.TQSRAN(line, level, side) = side == 1 ? 110.0f : 95.0f;
        o.BQSRAN(line, level, side) = side == 1 ? 108.0f : 96.0f;
        o.DZTOTL(line, level, side) = 300.0f;
        o.H_MEAN(line, level, side) = 100.0f;
        o.TOPANG_MEAN(line, level, side) = std::atan(0.5f);
      }
      for (std::int32_t node = 1; node <= kElements + 1; ++node) o.TMEANI(node, line, level, 1) = 100.0f;
    }
  }
  line_solver_seam.solve = stand_in_solver;
}

MotionFile three_line_file() {
  MotionFile f;
  f.headings = 1;
  f.lines = 3;
  f.frequencies = 1;
  testing::EndStatistics e;
  e.along = kAlong;
  e.along_rate = kAlongRate;
  f.ends.assign(3, e);
  return f;
}

// The storm cycle count 573 DURATN WFREQ = 1031.4 gives the level factors
// sqrt(2 ln N) = 3.7252, sqrt(2 ln N + 1.1544) = 3.8771 and
// sqrt(2 ln N + 3.9032) = 4.2167; with the API algorithm (code 2) nothing
// reduces them. Levels 1 and 2 are the spectral sigma times 1 and 2
// (RMSFLG 1). The excluded line gets nothing; the results of the case go to
// its slot, the summary copies only when the case prints.
TEST(RanlinCase, LevelAmplitudesAndStoresOfTheCase) {
  struct Case {
    logical LRANPT;
    std::int32_t LFINDEX;
  };
  for (const Case& c : {Case{1, 3}, Case{0, 2}}) {
    SCOPED_TRACE(c.LRANPT);
    testing::ConsoleSession session;
    three_line_case();
    tpcm.LBOUND = 2;
    tpcm.ONETWO = 0;
    testing::write_motion_file("TUGSTERN", three_line_file());
    OUTCOM& o = outcom;
    for (std::int32_t line = 1; line <= 3; ++line) o.TMIN0_XCLDAT(line, 3) = -5.0f;
    o.THDELP(2, 3) = -1.0f;
    ASSERT_EQ(testing::stop_status([&c] { call(kReportFileUnit, c.LRANPT, c.LFINDEX); }), testing::kNoStop)
        << session.screen();
    EXPECT_EQ(file_exists(session, "RANOUT.ktxt"), c.LRANPT != 0);
    const float factors[] = {1.0f, 2.0f, 3.7252f, 0.0f, 3.8771f, 4.2167f};
    for (std::int32_t line : {1, 3}) {
      for (std::int32_t L : {1, 2}) EXPECT_FLOAT_EQ(o.THDELP(line, L), kSpectralSigma * factors[L - 1]) << L;
      for (std::int32_t L : {3, 5, 6}) {
        EXPECT_NEAR(o.THDELP(line, L), kSolverStiffness * kAlong * factors[L - 1], 2e-3f) << L;
        EXPECT_EQ(o.HFLNLD(line, c.LFINDEX, L, 1), o.THDELP(line, L)) << L;
      }
      EXPECT_EQ(o.TMIN0_XCLDAT(line, 3), c.LRANPT != 0 ? o.TMIN0(line, 3) : -5.0f);
    }
    EXPECT_EQ(o.THDELP(2, 3), -1.0f);  // the excluded line keeps what it had
    EXPECT_NEAR(endcom.PKFAC, 3.7252f, 1e-4f);
  }
}

// The report of the case: section X for the selected line only (not for the
// excluded one nor for the unselected one), then sections XI and XII, then
// the node tables with 26 rows per line from the fairlead to the anchor, the
// excluded line's rows all zero, and the note on the spectral option.
TEST(RanlinCase, ReportPagesInOrder) {
  testing::ConsoleSession session;
  three_line_case();
  tpcm.LBOUND = 2;
  tpcm.ONETWO = 0;
  testing::write_motion_file("TUGSTERN", three_line_file());
  ASSERT_EQ(testing::stop_status([] { call(kReportFileUnit, 1); }), testing::kNoStop) << session.screen();
  const std::vector<std::string> report = testing::split_lines(testing::file_text(session, "RANOUT.ktxt"));
  std::vector<std::size_t> x_pages, xi, xii, node_heads, line_heads;
  for (std::size_t i = 0; i < report.size(); ++i) {
    const std::string& l = report[i];
    if (l.find("X. Wave-Frequency Motion/Load Statistical Summaries") != std::string::npos) x_pages.push_back(i);
    if (l == "  ************      XI. Estimated Characteristic Line Loads      *************") xi.push_back(i);
    if (l == "  **************    XII. Estimated Storm Extreme Line Loads      *************") xii.push_back(i);
    if (l == " Node #          Tension     Tension     Tension    Contr. (+)  Contr. (+)") node_heads.push_back(i);
    if (l.starts_with(" ++> Line Number/Type: ")) line_heads.push_back(i);
  }
  ASSERT_EQ(x_pages.size(), 1u);
  ASSERT_EQ(xi.size(), 2u);  // the line-load page and the node table
  ASSERT_EQ(xii.size(), 2u);
  ASSERT_EQ(node_heads.size(), 2u);
  EXPECT_LT(x_pages[0], xi[0]);
  EXPECT_LT(xi[0], xii[0]);
  EXPECT_LT(xii[0], xi[1]);
  EXPECT_LT(xi[1], xii[1]);
  EXPECT_NE(report[x_pages[0] + 4].find(kLowOff), std::string::npos) << report[x_pages[0] + 4];
  // Both node tables: the centred label under the heading, lines 1 and 2.
  for (std::size_t head : {xi[1], xii[1]}) {
    EXPECT_EQ(report[head + 1], std::string(23, ' ') + "(API Two-Sigma LF, Peak HF Algorithm)");
  }
  ASSERT_EQ(line_heads.size(), 4u);
  for (std::size_t k = 0; k < line_heads.size(); ++k) {
    const std::size_t h = line_heads[k];
    const bool excluded = k % 2 == 1;
    EXPECT_EQ(report[h], excluded ? " ++> Line Number/Type:   2/a" : " ++> Line Number/Type:   1/a");
    EXPECT_EQ(report[h + 1], " ==========================");
    ASSERT_GT(report.size(), h + 3 + kElements);
    for (std::int32_t node = 1; node <= kElements + 1; ++node) {
      const std::string& row = report[h + 2 + static_cast<std::size_t>(node)];
      const std::string number = (node < 10 ? "  " : " ") + std::to_string(node);
      const std::string label = node == 1 ? "(F'lead)" : node == kElements + 1 ? "(Anchor)" : "        ";
      EXPECT_EQ(row.substr(0, 11), number + label) << node;
      EXPECT_EQ(row.size(), 71u) << row;
      if (excluded) {
        EXPECT_EQ(row.substr(11), "         .00         .00         .00         .00         .00") << row;
      }
    }
  }
  for (std::size_t head : node_heads) {
    EXPECT_EQ(report[head - 6], " ++> Note: User options \"Spectral estimates for line load WF standard deviations\"");
  }
}

// On the screen every page pauses. A back answer at the section X pause
// evaluates level 3 of the line again and prints the same page; a back
// answer at the last pause (the storm-extreme node table) prints both node
// tables again; pauses are counted with and without those answers.
TEST(RanlinCase, GoingBackOnTheScreen) {
  const std::string pause = "Press <RETURN> to continue: ";
  const std::string node_head = " Node #          Tension     Tension     Tension    Contr. (+)  Contr. (+)";
  auto screen_run = [](std::vector<std::string> keys) {
    auto session = std::make_unique<testing::ConsoleSession>(std::move(keys));
    three_line_case();
    tpcm.LBOUND = 2;
    tpcm.ONETWO = 0;
    testing::write_motion_file("TUGSTERN", three_line_file());
    EXPECT_EQ(testing::stop_status([] { call(platform::kScreenUnit, 1); }), testing::kNoStop) << session->screen();
    return session;
  };
  // Every pause answered with RETURN.
  std::size_t pauses = 0;
  float level3 = 0.0f;
  {
    auto s = screen_run(std::vector<std::string>(40, ""));
    pauses = count_of(s->screen(), pause);
    EXPECT_EQ(count_of(s->screen(), node_head), 2u);
    EXPECT_EQ(count_of(s->screen(), "X. Wave-Frequency Motion/Load Statistical Summaries"), 1u);
    level3 = outcom.THDELP(1, 3);
  }
  ASSERT_GE(pauses, 3u);
  testing::reset_linked_state();
  {
    std::vector<std::string> keys(40, "");
    keys[0] = "-1";  // the first pause is section X's
    auto s = screen_run(keys);
    const std::string& screen = s->screen();
    EXPECT_EQ(count_of(screen, pause), pauses + 1);
    const std::string title = "X. Wave-Frequency Motion/Load Statistical Summaries";
    const std::size_t first = screen.find(title);
    const std::size_t second = screen.find(title, first + 1);
    ASSERT_NE(second, std::string::npos) << screen;
    const std::size_t first_end = screen.find(pause, first);
    const std::size_t second_end = screen.find(pause, second);
    EXPECT_EQ(screen.substr(first, first_end - first), screen.substr(second, second_end - second));
    EXPECT_EQ(outcom.THDELP(1, 3), level3);
  }
  testing::reset_linked_state();
  {
    std::vector<std::string> keys(40, "");
    keys[pauses - 1] = "-1";  // the last pause is the storm-extreme node table's
    auto s = screen_run(keys);
    EXPECT_EQ(count_of(s->screen(), pause), pauses + 2);
    EXPECT_EQ(count_of(s->screen(), node_head), 4u);
  }
}

// The node tables at the end of "RANOUT.ktxt" for the peak-load algorithms
// 0, 2 and 4 at one and two sigma, against goldens that
// golden/make_ranout_nodes.py writes from the printed layout and the closed
// forms of the case (the catenary of the node states, the stand-in solver's
// amplitudes, the storm factor and its joint reduction for algorithm 0, the
// minimum floor of the end acceleration).
TEST(RanlinCase, NodeTablesMatchTheGoldens) {
  struct Case {
    std::int32_t LBOUND, ONETWO;
    const char* golden;
  };
  const Case cases[] = {
      {0, 1, "ranout_nodes_lbound0_one.ktxt"}, {0, 0, "ranout_nodes_lbound0_two.ktxt"},
      {2, 1, "ranout_nodes_lbound2_one.ktxt"}, {2, 0, "ranout_nodes_lbound2_two.ktxt"},
      {4, 1, "ranout_nodes_lbound4_one.ktxt"}, {4, 0, "ranout_nodes_lbound4_two.ktxt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.golden);
    testing::reset_linked_state();
    testing::ConsoleSession session;
    three_line_case();
    tpcm.LBOUND = c.LBOUND;
    tpcm.ONETWO = c.ONETWO;
    testing::write_motion_file("TUGSTERN", three_line_file());
    ASSERT_EQ(testing::stop_status([] { call(kReportFileUnit, 1); }), testing::kNoStop) << session.screen();
    const std::vector<std::string> report = testing::split_lines(testing::file_text(session, "RANOUT.ktxt"));
    const std::vector<std::string> expected = testing::split_lines(testing::golden(c.golden));
    // The node tables start at the page eject before the last characteristic heading.
    std::size_t start = report.size();
    for (std::size_t i = 2; i < report.size(); ++i) {
      if (report[i] == "  ************      XI. Estimated Characteristic Line Loads      *************") start = i - 2;
    }
    ASSERT_LT(start, report.size());
    ASSERT_EQ(report.size() - start, expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(report[start + i], expected[i]) << i;
  }
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
