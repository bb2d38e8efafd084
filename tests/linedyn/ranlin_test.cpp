// The line-load statistics stage as a whole: its own report file (created,
// replaced, or not opened at all), the console lines, the set-up values
// (sigma level, sea counts without a random sea, the starting frequency),
// the motion files opened, read and closed even without lines, a short
// motion file, and a case slot outside the per-case arrays.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "linedyn/motion_statistics.hpp"
#include "linedyn/ranlin.hpp"
#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/catcom.hpp"
#include "records/codes.hpp"
#include "records/endcom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "support/console_session.hpp"
#include "support/motion_files.hpp"
#include "support/stops.hpp"
#include "util/creator_codes.hpp"

namespace harlox {
namespace {

using testing::MotionFile;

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

void call(std::int32_t IOUNIT, logical LRANPT, std::int32_t LFINDEX = kOffsetCaseMean) {
  static CallArgs a;
  RANLIN(a.rancpt, a.zancpt, IOUNIT, kLowOff, a.vesloc, LRANPT, LFINDEX);
}

bool file_exists(const testing::ConsoleSession& s, std::string_view name) {
  return std::filesystem::exists(s.dir() / name);
}
std::string file_of(const testing::ConsoleSession& s, std::string_view name) {
  return testing::ConsoleSession::read_file(s.dir() / name);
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
  ASSERT_EQ(testing::stop_status([] { call(kRanoutUnit, 1); }), testing::kNoStop) << session.screen();
  EXPECT_EQ(session.screen(), kProgress);
  ASSERT_TRUE(file_exists(session, "RANOUT.ktxt"));
  const std::string report = file_of(session, "RANOUT.ktxt");
  EXPECT_NE(report.find(kCharacteristicTitle), std::string::npos) << report;
  EXPECT_NE(report.find(kStormTitle), std::string::npos) << report;
  EXPECT_EQ(report.find("Node #"), std::string::npos) << report;  // GETNODE 0: no node tables
  for (std::int32_t unit : {kRanoutUnit, kFirstVesselStatisticsUnit}) {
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
  ASSERT_EQ(testing::stop_status([] { call(kRanoutUnit, 1); }), testing::kNoStop) << session.screen();
  const std::string report = file_of(session, "RANOUT.ktxt");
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
  ASSERT_EQ(testing::stop_status([] { call(kRanoutUnit, 1); }), testing::kNoStop) << session.screen();
  const std::string first = file_of(session, "RANOUT.ktxt");
  EXPECT_EQ(first.find("an earlier case"), std::string::npos);
  ASSERT_EQ(testing::stop_status([] { call(kRanoutUnit, 1); }), testing::kNoStop) << session.screen();
  EXPECT_EQ(file_of(session, "RANOUT.ktxt"), first);  // replaced, not appended to

  std::filesystem::remove(session.dir() / "RANOUT.ktxt");
  ASSERT_EQ(testing::stop_status([] { call(kRanoutUnit, 0); }), testing::kNoStop) << session.screen();
  EXPECT_FALSE(file_exists(session, "RANOUT.ktxt"));
  EXPECT_FALSE(platform::units().connected(kRanoutUnit));

  // The caller's own unit: written to, left open.
  constexpr std::int32_t kCallerUnit = 22;
  platform::units().open(kCallerUnit, "caller.ktxt", platform::Form::Formatted, platform::Disp::Replace);
  ASSERT_EQ(testing::stop_status([] { call(kCallerUnit, 1); }), testing::kNoStop) << session.screen();
  EXPECT_TRUE(platform::units().connected(kCallerUnit));
  platform::units().close(kCallerUnit);
  EXPECT_NE(file_of(session, "caller.ktxt").find(kStormTitle), std::string::npos);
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
    ASSERT_EQ(testing::stop_status([] { call(kRanoutUnit, 1); }), testing::kNoStop) << session.screen();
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
    ASSERT_EQ(testing::stop_status([] { call(kRanoutUnit, 0); }), testing::kNoStop) << session.screen();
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
  EXPECT_EQ(testing::stop_status([] { call(kRanoutUnit, 1); }), platform::kExitError);
  EXPECT_NE(session.screen().find(" ++> End of file or related file error in routine RANLINE\n"
                                  "     file name TUGSTERN\n"),
            std::string::npos)
      << session.screen();
  ASSERT_TRUE(file_exists(session, "RANOUT.ktxt"));
  EXPECT_EQ(file_of(session, "RANOUT.ktxt"), "");
}

// A missing motion file ends the run through the file-access report.
TEST(Ranlin, MissingMotionFileEndsTheRun) {
  testing::ConsoleSession session({""});
  tow_without_lines();
  EXPECT_EQ(testing::stop_status([] { call(kRanoutUnit, 1); }), platform::kExitError);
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
    EXPECT_EQ(testing::stop_status([LFINDEX] { call(kRanoutUnit, 1, LFINDEX); }), platform::kExitError);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "internal error: RANLIN: offset case slot " + std::to_string(LFINDEX) + " is outside 1 to 6\n");
    EXPECT_FALSE(file_exists(session, "RANOUT.ktxt"));
    EXPECT_EQ(session.screen(), "");
  }
  for (std::int32_t LFINDEX : {1, 6}) {
    testing::ConsoleSession session;
    tow_without_lines();
    testing::write_motion_file("TUGSTERN", tug_file_without_lines());
    EXPECT_EQ(testing::stop_status([LFINDEX] { call(kRanoutUnit, 0, LFINDEX); }), testing::kNoStop) << LFINDEX;
  }
}

}  // namespace
}  // namespace harlox
