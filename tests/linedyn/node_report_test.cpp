// The node tension tables: a one-element inextensible line whose states all
// stand at the closed-form catenary (top 115.268, anchor 100.268, slopes
// 0.57330 and 0.07330), with friction read from a three-row table, printed
// as sections XI and XII; the minimum floor from the end acceleration; the
// selection and exclusion of lines; a long line; no report; going back.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "linedyn/node_report.hpp"
#include "lines/line_case.hpp"
#include "lines/peak.hpp"
#include "platform/units.hpp"
#include "records/lincom.hpp"
#include "records/outcom.hpp"
#include "records/tpcm.hpp"
#include "support/capture_unit.hpp"
#include "support/console_session.hpp"
#include "util/creator_codes.hpp"
#include "support/text_checks.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::CapturedUnit;

constexpr int kReportUnit = 23;
constexpr float kTop = 115.26832f;   // H sec(top) of the closed-form catenary
constexpr float kTopSlope = 0.5733050f;

struct NodeCase {
  OffsetValues tqsvar{};
  OffsetValues bqsvar{};
  EndAccelerations tugacc{};
  EndAccelerations brgacc{};
  float rancpt[kMaxLines] = {};
  float snap[kMaxLines] = {};
  float vesloc[3] = {};

  // Lines 1 (type 1), 2 (type 1, not selected) and 3 (type 1, excluded);
  // every state of line 1 is the catenary of span 300 at H 100.
  explicit NodeCase(int elements = 1) {
    tpcm.CREATR = kCreatorHarlox;
    tpcm.EDUNIT = platform::kDiagnosticsUnit;
    tpcm.LBOUND = 2;
    tpcm.ONETWO = 0;
    tpcm.RMSFLG = 1;
    tpcm.GETNODE = 1;
    tpcm.NLIN = 3;
    tpcm.NDYNEV = 2;
    tpcm.IDYNEV(1) = 1;
    tpcm.IDYNEV(2) = 3;
    tpcm.BTFRC0 = 0.5f;
    if (elements == 1) {
      testing::set_line_type(1, {{1000.0f, 0.05f}});
    } else {
      for (int e = 1; e <= elements; ++e) {
        tpcm.SLEN(e, 1) = 1000.0f / static_cast<float>(elements);
        tpcm.WETWT(e, 1) = 0.05f;
      }
      tpcm.NELEM(1) = elements;
      tpcm.ANCTYP(1) = 1;
    }
    LINCOM& c = lincom;
    c.LINEID(1) = 1, c.LINEID(2) = 1, c.LINEID(3) = kLineExcluded + 1;
    c.MIDLYR = 1, c.ILAYER = 1;
    tpcm.v1.NTAB = 3;
    // Friction (T - 50) / 10 between top tensions 50 and 250.
    const float top[3] = {50.0f, 150.0f, 250.0f}, fr[3] = {0.0f, 10.0f, 20.0f};
    for (int r = 1; r <= 3; ++r) c.TOPTEN(r, 1, 1) = top[r - 1], c.FFRICT(r, 1, 1) = fr[r - 1];
    OUTCOM& o = outcom;
    for (int L = 1; L <= 3; ++L) {
      o.TMEAN(L) = kTop;
      for (int lv = 1; lv <= 6; ++lv) {
        for (int s = 1; s <= 2; ++s) {
          o.DZTOTL(L, lv, s) = 300.0f;
          o.H_MEAN(L, lv, s) = 100.0f;
          o.TOPANG_MEAN(L, lv, s) = std::atan(kTopSlope);
        }
        tqsvar(L, lv, 1) = kTop + 3.0f;
        tqsvar(L, lv, 2) = kTop - 3.0f;
        o.THDELP(L, lv) = 5.0f, o.THDELM(L, lv) = 4.0f;
        for (int j = 1; j <= elements + 1; ++j) {
          o.THDELPI(j, L, lv) = j == 1 ? 5.0f : 3.0f;
          o.THDELMI(j, L, lv) = j == 1 ? 4.0f : 2.0f;
        }
      }
    }
  }

  void run(std::int32_t unit, logical print = 1, std::int32_t case_index = 2) {
    NODEOUT(rancpt, unit, "case", tpcm.LBOUND, snap, snap, vesloc, tqsvar, bqsvar, print, case_index, tugacc,
            brgacc);
  }
};

// One table of the fixture as printed, by hand from the layouts: the page,
// the heading, the label of the API two-sigma algorithm, the sub-heading,
// both notes, the column heads, line 1 (its anchor row given) and the
// excluded line 3 with zeros.
std::vector<std::string> printed_table(const std::string& heading, const std::string& subheading,
                                       const std::string& anchor_row) {
  return {
      "\f",
      "",
      heading,
      "                       (API Two-Sigma LF, Peak HF Algorithm)",
      "",
      "",
      subheading,
      "",
      "",
      " ++> Note: Nodal tensions are reported without friction corrections.",
      "",
      " ++> Note: User options \"Spectral estimates for line load WF standard deviations\"",
      "           and \"Line loads and motions at element end points\" are presently",
      "           incompatible. Please disable one or the other.",
      "",
      "",
      "                  Mean       Maximum     Minimum    Low-Freq.   Wave-Freq.",
      " Node #          Tension     Tension     Tension    Contr. (+)  Contr. (+)",
      "",
      " ++> Line Number/Type:   1/a",
      " ==========================",
      "",
      "  1(F'lead)      115.27      120.27      111.27         .00        5.00",
      anchor_row,
      "",
      " ++> Line Number/Type:   3/a",
      " ==========================",
      "",
      "  1(F'lead)         .00         .00         .00         .00         .00",
      "  2(Anchor)         .00         .00         .00         .00         .00",
  };
}

// Both tables by hand from the layouts. Characteristic level 2 (API
// two-sigma): top range 115.268 + sqrt(5^2 + 3^2) down to 115.268 -
// sqrt(4^2 + 3^2), friction 7.11, 6.03 and (mean) 6.53 at the anchor; storm:
// 115.268 + 5 + 3 and - 3 - 4, friction 7.33 and 5.83. Nodes: the mean
// tension, plus the wave-frequency rise (the low-frequency states equal the
// mean one), minus the wave-frequency fall, each less the anchor friction.
TEST(Nodeout, TablesOfTheClosedFormLine) {
  NodeCase k;
  CapturedUnit report(kReportUnit, "RANOUT.ktxt");
  k.run(kReportUnit);
  std::vector<std::string> expected = printed_table(
      "  ************      XI. Estimated Characteristic Line Loads      *************",
      "            -----  Estimated Two-Sigma Line Loads  -----",
      "  2(Anchor)       93.74       96.16       92.24         .00        3.00");
  const std::vector<std::string> xii = printed_table(
      "  **************    XII. Estimated Storm Extreme Line Loads      *************",
      "            ---  Estimated Storm-Extreme Line Loads  -----",
      "  2(Anchor)       93.74       95.94       92.44         .00        3.00");
  expected.insert(expected.end(), xii.begin(), xii.end());
  const std::vector<std::string> lines = report.lines();
  ASSERT_EQ(lines.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << i;
}

// The labels by algorithm, centred after 5 + (74 - n) / 2 blanks, with the
// "One" forms and the one-sigma sub-heading when ONETWO is set; without the
// incompatible options no note.
TEST(Nodeout, LabelsAndOneSigmaHeading) {
  struct Case {
    std::int32_t algorithm;
    const char* label;
  };
  for (const Case& c : {Case{0, "(Lower Bound Algorithm)"}, Case{1, "(Upper Bound Algorithm)"},
                        Case{2, "(API One-Sigma LF, Peak HF Algorithm)"},
                        Case{3, "(Kelvane One-Sigma LF, Peak HF Algorithm)"},
                        Case{4, "(API Peak LF, One-Sigma HF Algorithm)"}, Case{6, " "}}) {
    NodeCase k;
    tpcm.ONETWO = 1;
    tpcm.RMSFLG = 0;
    tpcm.LBOUND = c.algorithm;
    CapturedUnit report(kReportUnit, "RANOUT.ktxt");
    k.run(kReportUnit);
    const std::vector<std::string> lines = report.lines();
    const std::string label(c.label);
    ASSERT_GT(lines.size(), 13u);
    EXPECT_EQ(lines[3], std::string(5 + (74 - label.size()) / 2, ' ') + label) << c.algorithm;
    EXPECT_EQ(lines[6], "            -----  Estimated One-Sigma Line Loads  -----");
    EXPECT_EQ(lines[12], "                  Mean       Maximum     Minimum    Low-Freq.   Wave-Freq.");
  }
}

// The minimum tension of a node never falls below what the end acceleration
// allows: at the fairlead and the anchor the floors of the line table (the
// report case's TMIN0 and BMIN0, here the fairlead's H (sqrt(1 + q^2) - 1) at
// rest, 15.27, and 7 at the anchor), so that both tables give one minimum; a
// floor above the node's mean lifts the minimum only to the mean. On the
// tension-leg platform no floor: the minimum may reach 0. The line lies
// free of friction, so the printed minimum is the floor itself.
TEST(Nodeout, MinimumFloorsOfTheEnds) {
  struct Case {
    std::int32_t creator;
    float TMIN0, BMIN0;           // the line table's floors at level 3
    float fairlead, anchor;       // the printed minima
  };
  const float anchor_mean = 100.0f * std::sqrt(1.0f + 0.0733050f * 0.0733050f);
  for (const Case& c : {Case{kCreatorHarlox, 15.2683f, 7.0f, 15.2683f, 7.0f},
                        Case{kCreatorHarlox, 500.0f, 500.0f, kTop, anchor_mean},
                        Case{kCreatorTlp, 15.2683f, 7.0f, 0.0f, 0.0f}}) {
    SCOPED_TRACE(::testing::Message() << "creator " << c.creator << " floors " << c.TMIN0 << ", " << c.BMIN0);
    NodeCase k;
    tpcm.CREATR = c.creator;
    for (int r = 1; r <= 3; ++r) lincom.FFRICT(r, 1, 1) = 0.0f;
    for (int lv = 1; lv <= 6; ++lv) outcom.THDELMI(1, 1, lv) = outcom.THDELMI(2, 1, lv) = 200.0f;
    outcom.TMIN0(1, 3) = c.TMIN0;
    outcom.BMIN0(1, 3) = c.BMIN0;
    // Accelerations that would give other floors than the stored ones.
    k.tugacc(1, 2, 3) = 0.3f;
    k.brgacc(1, 2, 3) = 0.02f;
    nodeout_steps::NodeRows rows;
    nodeout_steps::evaluate_line(1, 3, 2, 2, 2, k.tqsvar, k.tugacc, k.brgacc, rows);
    EXPECT_EQ(rows.nodes, 2);
    EXPECT_NEAR(rows.minimum[0], c.fairlead, 2e-3f);
    EXPECT_NEAR(rows.minimum[1], c.anchor, 2e-3f);
    EXPECT_NEAR(rows.mean[0], kTop, 2e-3f);
    EXPECT_NEAR(rows.mean[1], anchor_mean, 2e-3f);
  }
  EXPECT_FLOAT_EQ(nodeout_steps::slope_estimate(0.0f), 0.01f);
  EXPECT_FLOAT_EQ(nodeout_steps::slope_estimate(std::atan(0.5f)), 0.5f);
}

// A node between the ends keeps H FMIN_QZ(a, q): the fairlead's acceleration
// a along the node's own slope q in the offset case's state, with that
// state's horizontal load (node 13 of 25: slope 0.5733 - 0.24); never above
// its mean.
TEST(Nodeout, MinimumFloorOfANodeBetween) {
  for (const float H_offset : {100.0f, 10000.0f}) {
    NodeCase k(25);
    for (int r = 1; r <= 3; ++r) lincom.FFRICT(r, 1, 1) = 0.0f;
    for (int lv = 1; lv <= 6; ++lv)
      for (int j = 1; j <= 26; ++j) outcom.THDELMI(j, 1, lv) = 200.0f;
    // Offset case 1: the floor takes its state's horizontal load (side 1);
    // the node tensions stand at the mean state and the low-frequency states
    // of level 2, which keep the fixture's catenary.
    k.tugacc(1, 1, 3) = 0.1f;
    outcom.H_MEAN(1, 1, 1) = H_offset;
    nodeout_steps::NodeRows rows;
    nodeout_steps::evaluate_line(1, 3, 2, 2, 1, k.tqsvar, k.tugacc, k.brgacc, rows);
    ASSERT_EQ(rows.nodes, 26);
    SCOPED_TRACE(H_offset);
    // At H 100 the state is the fixture's catenary; at H 10000 a nearly
    // straight line (slope about 0.31) whose floor, about 220, lies above
    // the node's mean.
    if (H_offset == 100.0f) {
      const float q = kTopSlope - 0.24f;
      EXPECT_NEAR(rows.minimum[12], 100.0f * FMIN_QZ(0.1f, q), 2e-3f);
      EXPECT_GT(rows.minimum[12], 1.0f);
    } else {
      EXPECT_NEAR(rows.minimum[12], rows.mean[12], 2e-3f);  // the floor lies above the mean
    }
    EXPECT_LE(rows.minimum[12], rows.mean[12]);
  }
}

// A line of 25 elements prints 26 rows, the fairlead and anchor named; the
// node tensions follow H sqrt(1 + q^2) down the line.
TEST(Nodeout, TwentyFiveElementsPrintTwentySixRows) {
  NodeCase k(25);
  tpcm.NDYNEV = 1;
  CapturedUnit report(kReportUnit, "RANOUT.ktxt");
  k.run(kReportUnit);
  const std::vector<std::string> lines = report.lines();
  std::vector<std::string> rows;
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i] == " ++> Line Number/Type:   1/a") {
      for (std::size_t r = i + 3; r < lines.size() && !lines[r].empty() && lines[r][0] != '\f'; ++r)
        rows.push_back(lines[r]);
      break;
    }
  ASSERT_EQ(rows.size(), 26u);
  EXPECT_EQ(rows[0].substr(0, 11), "  1(F'lead)");
  EXPECT_EQ(rows[12].substr(0, 11), " 13        ");
  EXPECT_EQ(rows[25].substr(0, 11), " 26(Anchor)");
  // Node 13 lies 480 below the top along the line: slope 0.5733 - 0.05 x 480 / 100.
  const double q = kTopSlope - 0.24;
  EXPECT_NEAR(std::stod(rows[12].substr(11, 12)), 100.0 * std::sqrt(1.0 + q * q), 0.006);
}

// No report: nothing printed, no line evaluated, no back request left.
TEST(Nodeout, NoReportEvaluatesNothing) {
  NodeCase k;
  lincom.ITYP = 77;
  tpcm.LBACK = -1;
  CapturedUnit report(kReportUnit, "RANOUT.ktxt");
  k.run(kReportUnit, 0);
  EXPECT_TRUE(report.lines().empty());
  EXPECT_EQ(lincom.ITYP, 77);
  EXPECT_EQ(tpcm.LBACK, 0);
}

// On the screen: a pause after each table; going back at the storm-extreme
// pause prints both tables again, at the characteristic pause it does not.
TEST(Nodeout, GoingBackReprintsBothTables) {
  struct Case {
    std::vector<std::string> keys;
    std::size_t tables;
  };
  for (const Case& c : {Case{{"", "-1", "", ""}, 4}, Case{{"-1", "", "", ""}, 2}}) {
    testing::ConsoleSession session(c.keys);
    NodeCase k;
    tpcm.EDUNIT = platform::kScreenUnit;
    k.run(platform::kScreenUnit);
    const std::string& screen = session.screen();
    const std::size_t n = testing::count_of(screen, "XI. Estimated Characteristic") +
                          testing::count_of(screen, "XII. Estimated Storm Extreme");
    EXPECT_EQ(n, c.tables);
  }
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
