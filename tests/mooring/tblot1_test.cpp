// The restoring-characteristics report: the nine tables of the buoy
// analysis for a synthetic 38-row sequence against reviewed goldens (with
// and without the buoy-and-tanker arrangement, an overflow at row 5 printed
// and cut, failures at rows 4, 5 and 9, 17 lines over pages of 8, 8 and 1),
// the stiffness tables from STIFFY's archives, and the warnings and failure
// notes on their own.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "lines/line_case.hpp"
#include "lines/mrstat.hpp"
#include "mooring/stiffy.hpp"
#include "mooring/tblot1.hpp"
#include "mooring/tblwarn.hpp"
#include "records/lincom.hpp"
#include "records/tpcm.hpp"
#include "support/capture_unit.hpp"
#include "support/check_messages.hpp"
#include "support/console_session.hpp"
#include "support/stops.hpp"
#include "support/text_checks.hpp"
#include "util/report.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::golden;

constexpr int kRows = 38;
constexpr int kColumns = 150;

// The sequence data: offsets 1..38 and a table of values that tell row,
// column and sign apart.
struct Sequence {
  std::vector<float> OFF = std::vector<float>(kRows + 1);
  std::vector<float> ARRAY = std::vector<float>(static_cast<std::size_t>(kColumns) * kRows);
  float PHIL[10] = {}, PHIY[2] = {}, OBLVEC[30] = {}, OBLPTY[10] = {}, FAPPNT[3] = {0, 0, 20};
  float FRCVEC[30] = {}, TRQVEC[30] = {}, RCTDIR[30] = {}, ROTCTR[3] = {};

  Sequence() {
    PHIL[0] = 30.0f;     // a lateral sequence's direction
    FRCVEC[0] = 1.0f;    // a specified force along x,
    TRQVEC[2] = 1.0f;    // its moment axis along z
    for (int r = 1; r <= kRows; ++r) {
      OFF[static_cast<std::size_t>(r - 1)] = static_cast<float>(r);
      for (int c = 1; c <= kColumns; ++c) {
        const float v = 10.0f * static_cast<float>(c) + 0.37f * static_cast<float>(r) * (c % 2 == 0 ? -1.0f : 1.0f);
        ARRAY[static_cast<std::size_t>((r - 1) * kColumns + c - 1)] = v;
      }
    }
  }
  OffsetSequences sequences() const {
    return OffsetSequences{PHIL, PHIY, 0, 0, 0, 0, OBLVEC, OBLPTY, FAPPNT, FRCVEC, TRQVEC, RCTDIR, ROTCTR};
  }
};

class RestoringReport : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_tpcm();
    reset_lincom();
    tpcm.NUNTS = 0;
    tpcm.IUNIT = kReportFileUnit;
    tpcm.EDUNIT = platform::kDiagnosticsUnit;
    tpcm.NLIN = 17;
    tpcm.HAWSLN = 1;
    tpcm.HAWSTP = 1;
    lincom.TOTLN(1) = 812.5f;
    tpcm.RMCTR(1) = 1.5f;
    tpcm.RMCTR(3) = 22.0f;
  }
  // The buoy analysis's nine tables: TABTYP 6, all rows printed.
  std::string buoy_report(std::int32_t nocut) {
    testing::CapturedUnit report(1, "BUOY.ktxt");
    const RestoringOverflows over{1, 3, 5, 0, 0, 0};
    const RestoringOptions options{0, 1, 0, 0, nocut};
    const ConvergenceFailures failures{4, 3, 1 + 2 + 32};
    const std::int32_t npag = (tpcm.NLIN + 7) / 8;
    for (std::int32_t ident : {99, 95, 97, 96, 94, 98, 1, 3, 12}) {
      if ((ident == 97 || ident == 94) && tpcm.v1.IARCO != 1) continue;
      std::int32_t nrow = kRows;
      const RestoringTable table{s.OFF.data(), s.ARRAY.data(), ident, 6, 1, npag};
      TBLOT1(table, over, options, s.sequences(), failures, nrow);
      EXPECT_EQ(nrow, nocut == 0 ? 4 : kRows);
    }
    return report.text();
  }
  // One table of the synthetic sequence without overflows or failures.
  void plain_table(std::int32_t ident, std::int32_t tabtyp, std::int32_t nrow, std::int32_t npag = 1,
                   std::int32_t mtchft = 1) {
    const RestoringOverflows over{0, 0, 0, 0, 0, 0};
    const RestoringOptions options{0, mtchft, 0, 0, 1};
    const ConvergenceFailures failures{0, 0, 0};
    TBLOT1(RestoringTable{s.OFF.data(), s.ARRAY.data(), ident, tabtyp, 1, npag}, over, options, s.sequences(), failures,
           nrow);
  }
  Sequence s;
  testing::ConsoleSession session;
};

TEST_F(RestoringReport, BuoyTables) {
  EXPECT_EQ(buoy_report(1), golden("buoy_tables.ktxt"));
}

TEST_F(RestoringReport, BuoyAndTankerTables) {
  tpcm.v1.IARCO = 1;
  EXPECT_EQ(buoy_report(1), golden("buoy_tanker_tables.ktxt"));
}

// Cut before the overflow row: four rows, no marker, the lateral warning
// still printed.
TEST_F(RestoringReport, CutBeforeTheOverflow) {
  const std::string text = buoy_report(0);
  EXPECT_EQ(text.find("\n>"), std::string::npos);
  EXPECT_EQ(text.find("\n    5.0"), std::string::npos);
  EXPECT_EQ(testing::count_of(text, "\n    4.0"), 12u);  // three summary tables and nine pages
  // After every table and page (4 + 3 x 3).
  EXPECT_EQ(testing::count_of(text, " ++> Offset range exceeded lateral interpolation table bounds."), 13u);
  EXPECT_EQ(testing::count_of(text, "     First occurrence was in mooring line   3, offset value    5.00"), 13u);
}

// The stiffness tables take STIFFY's archive columns, one block per offset,
// labelled by value for a lateral sequence and by number for a specified
// force.
TEST_F(RestoringReport, StiffnessTablesFromArchives) {
  testing::spread_case();
  ASSERT_EQ(testing::stop_status(MRSTAT), testing::kNoStop);
  tpcm.IUNIT = kReportFileUnit;
  std::vector<float> G(150 * 2), V(150 * 2), RG(150 * 2), RV(150 * 2);
  for (std::int32_t inc = 1; inc <= 2; ++inc) {
    const float ROTDIR[3] = {1, 0, 0}, RVESP[3] = {10.0f * static_cast<float>(inc - 1), 0, 0}, ZROTV[4] = {1, 0, 0, 1};
    const float TRIMHL[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    const float zero = 0, one = 1, step = 0.01f, rad = 0.001f;
    float GM[36], VM[36];
    STIFFY(RG.data(), RV.data(), GM, VM, ROTDIR, zero, one, RVESP, zero, zero, 0, TRIMHL, ZROTV, inc, 1, 1, 0, 0, rad,
           step, 1, 4, zero, zero, zero);
    STIFFY(G.data(), V.data(), GM, VM, ROTDIR, zero, one, RVESP, zero, zero, 0, TRIMHL, ZROTV, inc, 1, 1, 1, 1, rad,
           step, 1, 4, zero, zero, zero);
  }
  const float offsets[2] = {0.0f, 10.0f};
  testing::CapturedUnit report(1, "STIFF.ktxt");
  const RestoringOverflows over{0, 0, 0, 0, 0, 0};
  const RestoringOptions options{0, 1, 0, 0, 1};
  const ConvergenceFailures failures{0, 0, 0};
  const std::vector<float>* archives[4] = {&RG, &RV, &V, &G};
  for (std::int32_t ident = 23; ident <= 26; ++ident) {
    std::int32_t nrow = 2;
    const RestoringTable table{offsets, archives[ident - 23]->data(), ident, ident == 26 ? 7 : 1, 1, 1};
    TBLOT1(table, over, options, s.sequences(), failures, nrow);
  }
  const std::string text = report.text();
  EXPECT_EQ(text, golden("stiffness_tables.ktxt"));
}

// An unknown table costs one page eject; an unknown kind of sequence has no
// title, box or centre lines.
TEST_F(RestoringReport, OutsideTheCatalogue) {
  testing::CapturedUnit report(1, "ODD.ktxt");
  plain_table(50, 1, 2, 3, 0);
  plain_table(21, 9, 2, 1, 0);
  EXPECT_EQ(report.text(), golden("outside_catalogue.ktxt"));
}

// Titles: k = (74 - length) / 2 asterisks a side.
TEST_F(RestoringReport, TitleAsterisks) {
  testing::CapturedUnit report(1, "T.ktxt");
  plain_table(22, 7, 0);
  plain_table(1, 7, 0);
  const std::string text = report.text();
  const std::string eleven(11, '*'), twentythree(23, '*');
  EXPECT_NE(text.find(" " + eleven + "  VIII. Continuous Equilibrium Under Specified Forcing  " + eleven + "\n"),
            std::string::npos);
  EXPECT_NE(text.find(" " + twentythree + "  Total Fairlead Line Tensions  " + twentythree + "\n"), std::string::npos);
}

// On the screen each table ends with the continue pause.
TEST_F(RestoringReport, PauseOnTheScreen) {
  tpcm.EDUNIT = platform::kScreenUnit;
  tpcm.IUNIT = platform::kScreenUnit;
  session.keyboard({""});
  plain_table(21, 1, 2);
  EXPECT_EQ(session.keys_left(), 0u);
  EXPECT_NE(session.screen().find("Press <RETURN> to continue: "), std::string::npos);
}

TEST(TableWarnings, InterpolationOverflows) {
  testing::ConsoleSession session;
  const float off[10] = {1, 2, 3, 4, 5, 6, 7.5f, 8, 9, 10};
  auto warnings = [&](std::int32_t ovrflo, std::int32_t novflo, std::int32_t spnerr, std::int32_t nvtofl,
                      std::int32_t nrow, std::int32_t tabtyp) {
    testing::CapturedUnit u(1, "W.ktxt");
    OVFWRN(ovrflo, novflo, 12, spnerr, nvtofl, 7, nrow, 1, off, 1, tabtyp);
    return u.text();
  };
  EXPECT_EQ(warnings(0, 0, 0, 0, 10, 1), "");
  EXPECT_EQ(warnings(1, 7, 0, 0, 5, 1), "");
  EXPECT_EQ(warnings(1, 7, 0, 0, 6, 1),
            "\n ++> Offset range exceeded lateral interpolation table bounds.\n"
            "     First occurrence was in mooring line  12, offset value    7.50\n");
  EXPECT_EQ(warnings(0, 0, 1, 7, 10, 2), "");
  EXPECT_EQ(warnings(0, 0, 1, 7, 10, 6), "");
  EXPECT_EQ(warnings(0, 0, 1, 7, 10, 3),
            "\n ++> Rotation of more than    7.5 degrees moves fairlead number   7, and\n"
            "     possibly others, outside the specified vertical interpolation span.\n");
  EXPECT_EQ(warnings(0, 0, 1, 7, 10, 5),
            "\n ++> Vertical offset range exceeded vertical interpolation span.\n"
            "     First occurrence was in mooring line   7, offset value    7.50\n");
}

TEST(TableWarnings, FailedRowList) {
  FText<100> list;
  LODROW(1 + 2 + 32, 4, list);
  EXPECT_EQ(list.trimmed(), "  4,  5,  9,");
  LODROW(0, 4, list);
  EXPECT_EQ(list.trimmed(), "");
  LODROW(0x7fffffff, 1, list);  // 31 bits: the first 25 rows
  std::string expect;
  for (int r = 1; r <= 25; ++r) expect += (r < 10 ? "  " : " ") + std::to_string(r) + ",";
  EXPECT_EQ(list.view(), expect);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
