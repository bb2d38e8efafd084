// The characteristic and storm-extreme line-load pages: whole reports for the
// peak-load algorithms 0, 2 and 4 at one and two sigma against hand-written
// goldens, the other algorithm labels, the creator-14 minima, a report that
// is not written, and the pauses that start the pages over.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "linedyn/pagout.hpp"
#include "platform/units.hpp"
#include "records/lincom.hpp"
#include "records/outcom.hpp"
#include "records/tpcm.hpp"
#include "support/capture_unit.hpp"
#include "support/check_messages.hpp"
#include "support/console_session.hpp"
#include "support/text_checks.hpp"
#include "util/creator_codes.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::golden;

constexpr std::int32_t kReportUnit = 22;
constexpr const char* kReportFile = "RANOUT.ktxt";
constexpr std::string_view kLowOff = "each line's mean low-frequency offset";

// Values per statistic level 1 to 6 (level 4 unused).
using Levels = std::array<float, 6>;

// The quasi-static loads that PAGOUT takes as arguments.
struct QuasiStatic {
  OffsetValues TQSVAR{};
  OffsetValues BQSVAR{};
};

void set_levels(FArray<float, kMaxLines, 6>& a, std::int32_t ILIN, const Levels& v) {
  for (int k = 1; k <= 6; ++k) a(ILIN, k) = v[k - 1];
}
void set_levels(OffsetValues& a, std::int32_t ILIN, std::int32_t side, const Levels& v) {
  for (int k = 1; k <= 6; ++k) a(ILIN, k, side) = v[k - 1];
}

// Four lines on tables with tension rows 100 to 500 and friction 20, 10, 5,
// 2, 0 at the middle layer:
//  1 (table 1): mean 150 top, 140 bottom, variations by level;
//  2 (table 2): excluded, with values that must not show;
//  3 (table 1): not in the dynamic-line list;
//  4 (table 3): no variations, a top mean below the first table row.
// The dynamic-line list is 4, 2, 1.
std::unique_ptr<QuasiStatic> four_lines() {
  TPCM& t = tpcm;
  t.CREATR = kCreatorSpreadMooring;
  t.NUNTS = 1;
  t.EDUNIT = platform::kDiagnosticsUnit;
  t.NLIN = 4;
  t.NDYNEV = 3;
  t.IDYNEV(1) = 4;
  t.IDYNEV(2) = 2;
  t.IDYNEV(3) = 1;
  t.v1.NUMTAB() = 5;
  LINCOM& l = lincom;
  l.MIDLYR = 15;
  const float top[] = {100.0f, 200.0f, 300.0f, 400.0f, 500.0f};
  const float fric[] = {20.0f, 10.0f, 5.0f, 2.0f, 0.0f};
  for (int table = 1; table <= 3; ++table) {
    for (int r = 1; r <= 5; ++r) {
      l.TOPTEN(r, l.MIDLYR, table) = top[r - 1];
      l.FFRICT(r, l.MIDLYR, table) = fric[r - 1];
    }
  }
  l.LINEID(1) = 1;
  l.LINEID(2) = 2 + kLineExcluded;
  l.LINEID(3) = 1;
  l.LINEID(4) = 3;

  auto q = std::make_unique<QuasiStatic>();
  OUTCOM& o = outcom;
  o.TMEAN(1) = 150.0f;
  o.BMEAN(1) = 140.0f;
  set_levels(q->TQSVAR, 1, 1, {180, 210, 240, 0, 230, 250});
  set_levels(q->TQSVAR, 1, 2, {130, 110, 80, 0, 90, 60});
  set_levels(q->BQSVAR, 1, 1, {165, 190, 220, 0, 200, 230});
  set_levels(q->BQSVAR, 1, 2, {125, 110, 80, 0, 90, 70});
  set_levels(o.THDELP, 1, {40, 80, 120, 0, 110, 140});
  set_levels(o.THDELM, 1, {15, 30, 50, 0, 45, 60});
  set_levels(o.BHDELP, 1, {60, 120, 150, 0, 140, 170});
  set_levels(o.BHDELM, 1, {20, 40, 70, 0, 60, 80});
  set_levels(o.TMIN0, 1, {0, 110, 0, 0, 0, 0});
  set_levels(o.BMIN0, 1, {100, 50, -50, 0, 0, 0});

  for (std::int32_t ILIN : {2, 3}) {
    o.TMEAN(ILIN) = 500.0f;
    o.BMEAN(ILIN) = 400.0f;
    set_levels(q->TQSVAR, ILIN, 1, {600, 600, 600, 600, 600, 600});
    set_levels(q->BQSVAR, ILIN, 1, {450, 450, 450, 450, 450, 450});
    set_levels(o.THDELP, ILIN, {77, 77, 77, 77, 77, 77});
  }

  o.TMEAN(4) = 90.0f;
  o.BMEAN(4) = 20.5f;
  for (std::int32_t side : {1, 2}) {
    set_levels(q->TQSVAR, 4, side, {90, 90, 90, 90, 90, 90});
    set_levels(q->BQSVAR, 4, side, {20.5f, 20.5f, 20.5f, 20.5f, 20.5f, 20.5f});
  }
  set_levels(o.BMIN0, 4, {-1000, -1000, -1000, -1000, -1000, -1000});
  return q;
}

// PAGOUT on the report file; returns the file.
std::string report(std::int32_t ALGFLG, const QuasiStatic& q, logical IOFLAG = 1) {
  platform::units().open(kReportUnit, kReportFile, platform::Form::Formatted, platform::Disp::Replace);
  const float snapshot[kMaxLines] = {};
  const float pose[3] = {};
  PAGOUT(kReportUnit, kLowOff, 0, ALGFLG, snapshot, snapshot, pose, q.TQSVAR, q.BQSVAR, IOFLAG);
  platform::units().close(kReportUnit);
  return testing::ConsoleSession::read_file(kReportFile);
}

struct GoldenCase {
  const char* name;
  std::int32_t LBOUND;
  std::int32_t ONETWO;
  std::function<void()> change;
  const char* golden;
};
void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.name; }

class LineLoadPages : public ::testing::TestWithParam<GoldenCase> {};

// Characteristic max = mean + sqrt(H^2 + L^2) and min = mean - sqrt(H^2 + L^2)
// (raised to TMIN0, BMIN0); storm max = mean + H + L from the storm page's
// variation table; bottom values less the friction at the top value.
TEST_P(LineLoadPages, MatchTheGoldens) {
  testing::ConsoleSession session;
  const auto q = four_lines();
  tpcm.ONETWO = GetParam().ONETWO;
  GetParam().change();
  EXPECT_EQ(report(GetParam().LBOUND, *q), golden(GetParam().golden));
  EXPECT_EQ(tpcm.LBACK, 0);
  EXPECT_EQ(session.screen(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Algorithms, LineLoadPages,
    ::testing::Values(
        GoldenCase{"LowerBoundOneSigmaWithScatter", 0, 1, [] { tpcm.XTRMFL = 1; }, "pagout_lbound0_one.ktxt"},
        GoldenCase{"LowerBoundTwoSigmaEnglish", 0, 0, [] { tpcm.NUNTS = 0; }, "pagout_lbound0_two.ktxt"},
        GoldenCase{"ApiSigmaLfOneSigmaTowWithScatter", 2, 1,
                   [] {
                     tpcm.CREATR = kCreatorHarlox;
                     tpcm.XTRMFL = 1;
                   },
                   "pagout_lbound2_one.ktxt"},
        GoldenCase{"ApiSigmaLfTwoSigma", 2, 0, [] {}, "pagout_lbound2_two.ktxt"},
        GoldenCase{"ApiSigmaHfOneSigmaQuasiStaticWithScatter", 4, 1,
                   [] {
                     tpcm.QSFLAG2 = 1;
                     tpcm.XTRMFL = 1;
                   },
                   "pagout_lbound4_one.ktxt"},
        GoldenCase{"ApiSigmaHfTwoSigmaQuasiStatic", 4, 0, [] { tpcm.QSFLAG2 = 1; }, "pagout_lbound4_two.ktxt"}),
    [](const auto& info) { return std::string(info.param.name); });

// n blanks, then the text.
std::string indented(std::size_t n, std::string_view text) {
  std::string s(n, ' ');
  s += text;
  return s;
}

// The label line sits under each title; codes 1 and 3 print the storm page
// as code 0 does, and any other code prints a single blank centred.
TEST(LineLoadPages, AlgorithmLabelsAndWhatTheyChange) {
  struct Case {
    std::int32_t LBOUND;
    std::int32_t ONETWO;
    std::string label_line;
  };
  const Case cases[] = {
      {1, 1, indented(30, "(Upper Bound Algorithm)")},
      {3, 1, indented(21, "(Kelvane One-Sigma LF, Peak HF Algorithm)")},
      {3, 0, indented(21, "(Kelvane Two-Sigma LF, Peak HF Algorithm)")},
      {5, 0, indented(41, " ")},
      {-1, 1, indented(41, " ")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.LBOUND);
    testing::ConsoleSession session;
    const auto q = four_lines();
    tpcm.ONETWO = c.ONETWO;
    const std::vector<std::string> got = testing::split_lines(report(c.LBOUND, *q));
    std::vector<std::string> want =
        testing::split_lines(golden(c.ONETWO == 1 ? "pagout_lbound0_one.ktxt" : "pagout_lbound0_two.ktxt"));
    // The lower-bound goldens differ in their label lines (3 on each page),
    // in the units of the two-sigma one and in the scatter of the one-sigma one.
    ASSERT_GE(want.size(), got.size());
    want.resize(got.size());
    for (std::string& l : want) {
      if (l.find("(Lower Bound Algorithm)") != std::string::npos) l = c.label_line;
      if (l.find("(k.lbs)") != std::string::npos) l = indented(40, "(m.ton)");
    }
    EXPECT_EQ(got, want);
  }
}

// Creator code 14 raises no minimum to TMIN0 or BMIN0.
TEST(LineLoadPages, TensionLegPlatformMinimaAreNotRaised) {
  testing::ConsoleSession session;
  const auto q = four_lines();
  tpcm.CREATR = kCreatorTlp;
  tpcm.ONETWO = 1;
  std::string one = report(0, *q);
  // One sigma: bottom 140 - 25 - F(125) = 97.5, not BMIN0 100.
  EXPECT_EQ(testing::count_of(one, "   1/a       150.00    125.00       200.00    195.00       125.00     97.50"), 1u);
  tpcm.ONETWO = 0;
  std::string two = report(0, *q);
  // Two sigma: top 150 - 50 = 100, not TMIN0 110; bottom 140 - 50 - F(100) = 70.
  EXPECT_EQ(testing::count_of(two, "   1/a       150.00    125.00       250.00    262.50       100.00     70.00"), 1u);
}

// A floor above the mean (taken at an offset whose tension lies above the
// mean) lifts a minimum only to the mean of its end: the top to TMEAN 150,
// the bottom to the printed bottom mean 140 - F(150) = 125.
TEST(LineLoadPages, FloorsLiftMinimaNoHigherThanTheMean) {
  testing::ConsoleSession session;
  const auto q = four_lines();
  tpcm.ONETWO = 1;
  outcom.TMIN0(1, 1) = 1000.0f;
  outcom.BMIN0(1, 1) = 1000.0f;
  const std::string one = report(0, *q);
  EXPECT_EQ(testing::count_of(one, "   1/a       150.00    125.00       200.00    195.00       150.00    125.00"), 1u)
      << one;
}

// A table whose top tensions do not rise (a flat segment) gives the
// segment's first friction rather than dividing by zero: line 4 on a table
// of one tension throughout.
TEST(LineLoadPages, FlatTableSegmentTakesItsFirstFriction) {
  testing::ConsoleSession session;
  const auto q = four_lines();
  tpcm.ONETWO = 1;
  for (int r = 1; r <= 5; ++r) lincom.TOPTEN(r, lincom.MIDLYR, 3) = 100.0f;
  const std::string text = report(0, *q);
  EXPECT_EQ(testing::count_of(text, "   4/c        90.00       .50        90.00       .50        90.00       .50"), 2u);
}

// Without the report flag nothing is written and there is no pause, but the
// line-table scratch words keep the last line's table and friction.
TEST(LineLoadPages, NoReportWritesNothing) {
  testing::ConsoleSession session({"-1"});
  const auto q = four_lines();
  tpcm.ONETWO = 1;
  tpcm.XTRMFL = 1;
  tpcm.EDUNIT = platform::kScreenUnit;
  tpcm.LBACK = 7;
  const float snapshot[kMaxLines] = {};
  const float pose[3] = {};
  PAGOUT(tpcm.EDUNIT, kLowOff, 0, 0, snapshot, snapshot, pose, q->TQSVAR, q->BQSVAR, 0);
  EXPECT_EQ(session.screen(), "");
  EXPECT_EQ(session.keys_left(), 1u);
  EXPECT_EQ(tpcm.LBACK, 0);
  EXPECT_EQ(lincom.ITYP, 3);
  EXPECT_FLOAT_EQ(lincom.FRICTN, 20.0f);  // line 4's mean below the first row
}

// On the screen each page pauses. -1 after the storm page, or after the
// ensemble scatter, writes every page again; -1 after the characteristic
// page alone does not.
TEST(LineLoadPages, PausesStartThePagesOver) {
  struct Case {
    const char* name;
    std::vector<std::string> keys;
    std::size_t xi, xii, xiib;
  };
  const Case cases[] = {
      {"all RETURN", {"", "", ""}, 1, 1, 1},
      {"back at XI only", {"-1", "", ""}, 1, 1, 1},
      {"back at XII", {"", "-1", "", "", ""}, 2, 2, 1},
      {"back at XII(b)", {"", "", "-2", "", "", ""}, 2, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::ConsoleSession session(c.keys);
    const auto q = four_lines();
    tpcm.ONETWO = 1;
    tpcm.XTRMFL = 1;
    tpcm.EDUNIT = platform::kScreenUnit;
    const float snapshot[kMaxLines] = {};
    const float pose[3] = {};
    PAGOUT(tpcm.EDUNIT, kLowOff, 0, 0, snapshot, snapshot, pose, q->TQSVAR, q->BQSVAR, 1);
    EXPECT_EQ(session.keys_left(), 0u);
    EXPECT_EQ(tpcm.LBACK, 0);
    const std::string& s = session.screen();
    EXPECT_EQ(testing::count_of(s, "XI. Estimated Characteristic Line Loads"), c.xi);
    EXPECT_EQ(testing::count_of(s, "XII. Estimated Storm Extreme Line Loads"), c.xii);
    EXPECT_EQ(testing::count_of(s, "XII(b) Extreme Load Ensemble Scatter Estimates"), c.xiib);
    EXPECT_EQ(testing::count_of(s, "Press <RETURN> to continue: "), c.keys.size());
  }
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
