// The second-variant line-load stage as a whole, on a hand-set tow record:
// a four-line spread of linear line tables, quadratic energy tables and mode
// records already holding standard deviations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "excursions/lowlod2.hpp"
#include "records/codes.hpp"
#include "records/equilb.hpp"
#include "records/ergcom.hpp"
#include "records/lincom.hpp"
#include "records/outcom.hpp"
#include "records/tpcm.hpp"
#include "support/capture_unit.hpp"
#include "support/console_session.hpp"
#include "support/linear_line_tables.hpp"
#include "support/text_checks.hpp"
#include "util/creator_codes.hpp"

#include "lowlod2_case.hpp"
#include "util/report.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::CapturedUnit;
using testing::ConsoleSession;
using testing::count_of;

constexpr int kScreenUnit = 6;
// Spring of the spread along each axis: 2 k + 2 H0 / d0 of the linear table.
constexpr float kSpring = 4.2f;

struct StageFixture {
  StageFixture() {
    testing::lowlod2_tow_words();
    tpcm.LBOUND = 1;
    testing::linear_four_line_spread();
    lincom.VRTFLG(1, 1) = 1;
    for (std::int32_t line = 1; line <= 4; ++line) {
      outcom.TMEAN(line) = 100.0f;
      outcom.BMEAN(line) = 100.0f;
      lincom.ZANCP(line) = -1.0f;
    }
    testing::lowlod2_mode_records(2.0f, 1.0f, 0.01f);
    testing::lowlod2_coarse_energy_tables(kSpring);
  }
};

// Every stored result of the stage that later stages read.
struct Stored {
  std::vector<float> v;
  Stored() {
    const OUTCOM& o = outcom;
    const LINCOM& L = lincom;
    for (std::int32_t I = 1; I <= 4; ++I) {
      for (std::int32_t c = 1; c <= 6; ++c) {
        for (std::int32_t s = 1; s <= 2; ++s) {
          for (float x : {o.TQSRAN(I, c, s), o.BQSRAN(I, c, s), o.RLOVAR(I, c, s), o.H_MEAN(I, c, s),
                          L.REXTRM(I, c, s), L.ZEXTRM(I, c, s)}) {
            v.push_back(x);
          }
        }
      }
      v.push_back(L.RANCK(I));
    }
    for (std::int32_t c = 1; c <= 3; ++c) {
      for (std::int32_t k = 1; k <= 3; ++k) {
        v.push_back(o.GXMAXQ(k, c));
        v.push_back(o.GYMINQ(k, c));
      }
    }
    for (std::int32_t k = 1; k <= 6; ++k) {
      for (std::int32_t c = 1; c <= 13; ++c) v.push_back(o.LFVARR(k, c));
    }
    for (float x : {o.FXMEAN, o.FYMEAN, o.FZMEAN, o.TXMEAN, o.TYMEAN, o.TZMEAN}) v.push_back(x);
  }
};

// The results the later stages rely on: every case ordered, case 4 the mean
// state, levels 1-3 of the distances written, the storm levels 5 and 6 equal
// on both sides, the mean load stored.
TEST(Lowlod2Stage, StoresOrderedResults) {
  StageFixture f;
  CapturedUnit report(kReportFileUnit);
  LOWLOD2();
  const std::string text = report.text();
  const OUTCOM& o = outcom;
  const LINCOM& L = lincom;
  for (std::int32_t I = 1; I <= 4; ++I) {
    for (std::int32_t c = 1; c <= 6; ++c) {
      EXPECT_GE(o.TQSRAN(I, c, 1), o.TQSRAN(I, c, 2)) << I << ' ' << c;
      EXPECT_GE(o.BQSRAN(I, c, 1), o.BQSRAN(I, c, 2)) << I << ' ' << c;
    }
    EXPECT_EQ(o.TQSRAN(I, 4, 1), 100.0f);
    EXPECT_EQ(o.TQSRAN(I, 4, 2), 100.0f);
    EXPECT_EQ(L.REXTRM(I, 4, 2), 1000.0f);
    EXPECT_EQ(L.ZEXTRM(I, 4, 1), -1.0f);
    for (std::int32_t c = 1; c <= 3; ++c) {
      EXPECT_GT(L.REXTRM(I, c, 1), 900.0f) << I << ' ' << c;
      EXPECT_GT(L.REXTRM(I, c, 2), 900.0f) << I << ' ' << c;
    }
    EXPECT_EQ(o.TQSRAN(I, 5, 1), o.TQSRAN(I, 5, 2));
    EXPECT_EQ(o.TQSRAN(I, 6, 1), o.TQSRAN(I, 6, 2));
    // The storm excursion is larger than the two-sigma one.
    EXPECT_GE(o.TQSRAN(I, 3, 1), o.TQSRAN(I, 2, 1));
  }
  // Printed: levels 2 and 3 and the closing page, each under the title.
  EXPECT_EQ(count_of(text, "VI.  Low-Frequency Maximum/Minumum Line Loads Summary   *********"), 4u);
  EXPECT_EQ(count_of(text, "\"Two sigma\"  <<"), 2u);
  EXPECT_EQ(count_of(text, "\"One sigma\""), 0u);
  EXPECT_EQ(count_of(text, "Storm extreme <<"), 2u);
  EXPECT_EQ(count_of(text, "Resolved in VESSEL Coordinates"), 1u);
  EXPECT_EQ(count_of(text, "Tug     Barge"), 6u);
}

// LOWMOT 0: no page, no pause, the same stored results.
TEST(Lowlod2Stage, SameResultsWithoutTheReport) {
  StageFixture f;
  {
    CapturedUnit report(kReportFileUnit);
    LOWLOD2();
  }
  const Stored printed;
  tpcm.LOWMOT = 0;
  outcom.TQSRAN.fill(0.0f);
  outcom.LFVARR.fill(0.0f);
  outcom.FXMEAN = 0.0f;
  lincom.REXTRM.fill(0.0f);
  CapturedUnit report(kReportFileUnit);
  LOWLOD2();
  EXPECT_EQ(report.text(), "");
  const Stored silent;
  EXPECT_EQ(silent.v, printed.v);
}

// On the screen: going back at the first table pause computes and prints
// all levels again; going back at the closing pause reprints that page only.
TEST(Lowlod2Stage, PageBackRules) {
  // Pauses: level 2 +, level 2 -, level 3 + (two snapshots), level 3 -
  // (two), closing page.
  ConsoleSession session({"-1", "", "", "", "", "", "", "-1", ""});
  StageFixture f;
  tpcm.IUNIT = kScreenUnit;
  LOWLOD2();
  EXPECT_EQ(session.keys_left(), 0u);
  const std::string& screen = session.screen();
  EXPECT_EQ(count_of(screen, "\"Two sigma\"  <<+ side>>"), 2u);
  EXPECT_EQ(count_of(screen, "\"Two sigma\"  <<- side>>"), 1u);
  EXPECT_EQ(count_of(screen, "Storm extreme <<- side>>"), 1u);
  EXPECT_EQ(count_of(screen, "Resolved in GLOBAL Coordinates"), 2u);
  EXPECT_EQ(count_of(screen, "Press <RETURN> to continue: "), 9u);
}

// A single-point mooring: the bounding region of every level is stored and
// the closing page opens with it.
TEST(Lowlod2Stage, SinglePointBoundingRegion) {
  StageFixture f;
  tpcm.v1.LSPM = 1;
  tpcm.ELIPSM = 0;
  EQUILB& e = equilb;
  e.XCGVAR = 100.0f;
  e.GOFANG = 0.0f;
  e.YAWARM = 50.0f;
  e.NETARM = 50.0f;
  ergcom.REQLIB = 100.0f;
  for (int i = 1; i <= 90; ++i) {
    e.OFFSET(i) = 100.0f * static_cast<float>(i - 1);
    e.BUYOFF(i) = 0.0f;
  }
  e.ISTAB = 1;
  CapturedUnit report(kReportFileUnit);
  LOWLOD2();
  const std::string text = report.text();
  const OUTCOM& o = outcom;
  for (std::int32_t c = 1; c <= 3; ++c) {
    EXPECT_GT(o.BXMAX(c), 100.0f) << c;
    EXPECT_LT(o.BXMIN(c), 100.0f) << c;
    EXPECT_GE(o.BYMAX(c), o.BYMIN(c)) << c;
  }
  // Storm extremes outside the two-sigma ones.
  EXPECT_GT(o.BXMAX(3), o.BXMAX(2));
  EXPECT_LT(o.BXMIN(3), o.BXMIN(2));
  EXPECT_EQ(count_of(text, " >>>  Bounding Box estimates:"), 1u);
  EXPECT_EQ(count_of(text, "       (c) \"Typical Two Sigma\" Gx Boundaries: ("), 1u);
  for (std::int32_t I = 1; I <= 4; ++I) {
    for (std::int32_t c = 1; c <= 6; ++c) EXPECT_GE(o.TQSRAN(I, c, 1), o.TQSRAN(I, c, 2)) << I << ' ' << c;
  }
}

// A silent run pauses nowhere.
TEST(Lowlod2Stage, SilentRunNeverPauses) {
  ConsoleSession session;
  StageFixture f;
  CapturedUnit diagnostics(41);
  tpcm.IUNIT = 41;
  tpcm.EDUNIT = 41;
  LOWLOD2();
  const std::string text = diagnostics.text();
  EXPECT_EQ(count_of(text, "Resolved in GLOBAL Coordinates"), 1u);
  EXPECT_EQ(text.find("Press <RETURN>"), std::string::npos);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
