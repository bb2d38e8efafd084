// The line load rows of a summary block written node by node.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/lincom.hpp"
#include "records/outcom.hpp"
#include "records/pascom.hpp"
#include "records/tpcm.hpp"
#include "summary/node_file.hpp"
#include "summary/node_rows.hpp"
#include "support/capture_unit.hpp"
#include "support/linked_state.hpp"
#include "support/stat_rows.hpp"
#include "util/creator_codes.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

constexpr int kSummaryUnit = 21, kNodeUnit = 123;
constexpr int kLine = 7, kType = 3;
constexpr int kPlus = 1, kMinus = 2;

// Line 7 of type 3 with one element (fairlead and anchor), block code 1.
// Fairlead tensions: mean 100; one-sigma 110/92, two-sigma 120/84, extreme
// 130/70 (LF sigma (10 + 10)/2 = 10). Wave amplitudes at the two-sigma
// offset 6 (level 1) and 12 (level 2): a linear response, sigma 6. Anchor:
// mean 80, one-sigma 84/78, two-sigma 88/74 (sigma (4 + 4)/2 = 4), extreme
// 90/60, no one-sigma amplitude. Fairlead rate gives a crossing period of
// 2 pi * 1 / 0.5 = 12.57 s.
void line_fixture(int type = kType) {
  TPCM& t = tpcm;
  t.NDYNEV = 1;
  t.IDYNEV(1) = kLine;
  t.NELEM(type) = 1;
  t.LBOUND = 1;
  t.LRANDM = 1;
  t.CREATR = kCreatorHarlox;
  lincom.LINEID(kLine) = type;
  lincom.ITYP = 99;
  OUTCOM& o = outcom;
  const auto tensions = [&](int node, float mean, float s1p, float s1m, float s2p, float s2m, float ep, float em) {
    o.TMEANI(node, kLine, 4, kPlus) = mean;
    o.TMEANI(node, kLine, 1, kPlus) = s1p;
    o.TMEANI(node, kLine, 1, kMinus) = s1m;
    o.TMEANI(node, kLine, 2, kPlus) = s2p;
    o.TMEANI(node, kLine, 2, kMinus) = s2m;
    o.TMEANI(node, kLine, 3, kPlus) = ep;
    o.TMEANI(node, kLine, 3, kMinus) = em;
  };
  tensions(1, 100, 110, 92, 120, 84, 130, 70);
  tensions(2, 80, 84, 78, 88, 74, 90, 60);
  const auto W = [&](int node, int offset_case, int level, int side) -> float& {
    return o.HFLNLDI(node, kLine, offset_case, level, side);
  };
  // Fairlead amplitudes for every block code.
  W(1, 4, 2, kPlus) = 3, W(1, 4, 3, kPlus) = 4, W(1, 4, 2, kMinus) = 2, W(1, 4, 3, kMinus) = 5;
  W(1, 3, 3, kPlus) = 15, W(1, 3, 3, kMinus) = 14, W(1, 3, 2, kPlus) = 9, W(1, 3, 2, kMinus) = 8;
  W(1, 3, 1, kPlus) = 7, W(1, 3, 1, kMinus) = 6.5f;
  W(1, 2, 3, kPlus) = 20, W(1, 2, 3, kMinus) = 19, W(1, 2, 1, kPlus) = 6, W(1, 2, 2, kPlus) = 12;
  W(1, 1, 3, kPlus) = 11, W(1, 1, 3, kMinus) = 12;
  // Anchor: the upper bound's net minimum falls below zero.
  W(2, 3, 3, kPlus) = 5, W(2, 3, 3, kMinus) = 65;
  o.TMIN0_XCLDAT(kLine, 3) = 50;
  o.TMIN0_XCLDAT(kLine, 1) = 64;
  pascom.FLD_RMS(kLine) = 1.0f;
  pascom.FLD_RAT(kLine) = 0.5f;
  pascom.VZBANDW = 0.25f;
  pascom.VZTPEAK = 11.5f;
}

std::vector<std::string> summary_lines(int IALG, float CFAC = 1.0f, int SIGSEL = 2, float DZ = 0.0f) {
  testing::CapturedUnit unit(kSummaryUnit);
  NODEI(SIGSEL, CFAC, kSummaryUnit, kNodeUnit, IALG, DZ, false);
  return unit.lines();
}

const std::string kFairleadRow =
    "      F'lead \t      100.00\t       10.00\t        6.00\t       .2500\t       11.50\t       12.57\t"
    "       11.66\t      130.00\t       70.00\t       15.00\t      145.00\t       56.00\t";
const std::string kAnchorRow =
    "      Anchor \t       80.00\t        4.00\t         .00\t       .2500\t       11.50\t       12.57\t"
    "        4.00\t       90.00\t       60.00\t        5.00\t       95.00\t         .00\t";
const std::string kZeros =
    "\t         .00\t         .00\t         .00\t       .0000\t         .00\t         .00\t"
    "         .00\t         .00\t         .00\t         .00\t         .00\t         .00\t";

TEST(NodeLoadRows, HeaderTwelveTabbedValuesPerNodeAndAnEmptyRecord) {
  line_fixture();
  const std::vector<std::string> expected = {" ++> Line   7 Loads", kFairleadRow, kAnchorRow, ""};
  EXPECT_EQ(summary_lines(1), expected);
  EXPECT_EQ(testing::tab_fields(kFairleadRow).size(), 14u);  // label, twelve values, empty after the closing tab
  EXPECT_EQ(lincom.ITYP, kType);
}

TEST(NodeLoadRows, BasinUnitsScaleLoadsButNotSpectralShape) {
  line_fixture();
  const std::vector<std::string> lines = summary_lines(1, 9.8f);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[1],
            "      F'lead \t      980.00\t       98.00\t       58.80\t       .2500\t       11.50\t       12.57\t"
            "      114.29\t     1274.00\t      686.00\t      147.00\t     1421.00\t      548.80\t");
}

TEST(NodeLoadRows, ExcludedLineOf25ElementsGetsLabelsAndZeros) {
  line_fixture();
  constexpr int kLongLine = 9, kLongType = 5;
  tpcm.NDYNEV = 2;
  tpcm.IDYNEV(2) = kLongLine;
  tpcm.NELEM(kLongType) = 25;
  lincom.LINEID(kLongLine) = kLongType + kLineExcluded;
  outcom.TMEANI(1, kLongLine, 4, kPlus) = 500.0f;      // never shown
  outcom.HFLNLDI(1, kLongLine, 2, 1, kPlus) = 5.0f;    // never evaluated
  const std::vector<std::string> lines = summary_lines(1);
  ASSERT_EQ(lines.size(), 4u + 1u + 26u + 1u);
  EXPECT_EQ(lines[4], " ++> Line   9 Loads");
  EXPECT_EQ(lines[5], "      F'lead " + kZeros);
  EXPECT_EQ(lines[6], "      Node  2" + kZeros);
  EXPECT_EQ(lines[15], "      Node 11" + kZeros);
  EXPECT_EQ(lines[29], "      Node 25" + kZeros);
  EXPECT_EQ(lines[30], "      Anchor " + kZeros);
  EXPECT_EQ(lines[31], "");
  EXPECT_EQ(lincom.ITYP, kLongType);  // the last line's type stays
}

TEST(NodeLoadRows, NoReportedLineWritesNothing) {
  line_fixture();
  tpcm.NDYNEV = 0;
  EXPECT_TRUE(summary_lines(1).empty());
  EXPECT_EQ(lincom.ITYP, 99);
}

// Net_Max, Net_Min and WF_Max of the fairlead row by block and code.
struct BlockCase {
  const char* name;
  int IALG;
  int LBOUND;
  int SIGSEL;
  const char* net_max;
  const char* net_min;
  const char* wf_max;
};

TEST(NodeLoadRows, BlockExtremesFollowTheBlocksAlgorithm) {
  const BlockCase cases[] = {
      // max(130 + 3, 120 + 4), min(70 - 2, 84 - 5), W(4,3,+)
      {"lower bound", 1, 0, 2, "      133.00", "       68.00", "        4.00"},
      {"upper bound", 1, 1, 2, "      145.00", "       56.00", "       15.00"},
      // one-sigma offset with its extreme amplitude: 110 + 11, 92 - 12
      {"API one-sigma", 1, 2, 1, "      121.00", "       80.00", "       11.00"},
      {"two-sigma", 1, 3, 2, "      140.00", "       65.00", "       20.00"},
      // one-sigma amplitude at the extreme offset: 130 + 7, 70 - 6.5,
      // raised to the fairlead floor of level 1 (64)
      {"peak LF one-sigma WF", 1, 4, 1, "      137.00", "       64.00", "        7.00"},
      // max(130 + 9, 120 + 20), min(70 - 8, 84 - 19), max(20, 9)
      {"best estimate", 2, 0, 2, "      140.00", "       62.00", "       20.00"},
      {"third block", 3, 0, 2, "      145.00", "       56.00", "       15.00"},
      {"code never stored", 1, 5, 2, "      145.00", "       56.00", "       15.00"},
  };
  for (const BlockCase& c : cases) {
    SCOPED_TRACE(c.name);
    testing::reset_linked_state();
    line_fixture();
    tpcm.LBOUND = c.LBOUND;
    const std::vector<std::string> lines = summary_lines(c.IALG, 1.0f, c.SIGSEL);
    ASSERT_EQ(lines.size(), 4u);
    const std::vector<std::string> f = testing::tab_fields(lines[1]);
    EXPECT_EQ(f[10], c.wf_max);
    EXPECT_EQ(f[11], c.net_max);
    EXPECT_EQ(f[12], c.net_min);
  }
}

// A tension-leg case with current on the lines: four tendons of type 1
// sharing a waterplane of 1000 in water of density 64, RMS current
// variation 0.1, riser flex factor 5 for type 3.
void tlp_with_current() {
  TPCM& t = tpcm;
  t.CREATR = kCreatorTlp;
  t.LCURML = t.LCURNT = t.CURTYP = 1;
  t.DWATR = 64.0f;
  t.v1.AWPEST = 1000.0f;
  t.NLINE(1) = 4;
  t.RMS_CRNT = 0.1f;
  lincom.DTZ_CRNT_FLEX(kType) = 5.0f;
}

// Whole rows of the cases that change the low-frequency and net columns.
TEST(NodeLoadRows, CreatorRulesFlexTermsAndFloors) {
  struct Case {
    const char* name;
    void (*set)();
    int type;
    float DZ;
    std::string fairlead;
    std::string anchor;
  };
  const Case cases[] = {
      // Tendon: waterplane spring 0.001 * 64 * 1000 / 4 = 16; flex
      // |2 * 16 * 4 * 0.1 * 1.15| = 14.72 on LF_RMS, twice on the extremes;
      // no floors, so the anchor's net minimum stays negative.
      {"tendon", tlp_with_current, 1, 2.0f,
       "      F'lead \t      100.00\t       24.72\t        6.00\t       .2500\t       11.50\t       12.57\t"
       "       25.44\t      159.44\t       40.56\t       15.00\t      174.44\t       26.56\t",
       "      Anchor \t       80.00\t       18.72\t         .00\t       .2500\t       11.50\t       12.57\t"
       "       18.72\t      119.44\t       30.56\t        5.00\t      124.44\t      -34.44\t"},
      // Riser of type 3: |5 * 4 * 0.1 * 1.15| = 2.3.
      {"riser", tlp_with_current, kType, 2.0f,
       "      F'lead \t      100.00\t       12.30\t        6.00\t       .2500\t       11.50\t       12.57\t"
       "       13.69\t      134.60\t       65.40\t       15.00\t      149.60\t       51.40\t",
       "      Anchor \t       80.00\t        6.30\t         .00\t       .2500\t       11.50\t       12.57\t"
       "        6.30\t       94.60\t       55.40\t        5.00\t       99.60\t       -9.60\t"},
      // No tendon line: no waterplane share, no tendon term.
      {"tension leg without tendons", +[] {
         tlp_with_current();
         tpcm.NLINE(1) = 0;
       },
       1, 2.0f, kFairleadRow,
       "      Anchor \t       80.00\t        4.00\t         .00\t       .2500\t       11.50\t       12.57\t"
       "        4.00\t       90.00\t       60.00\t        5.00\t       95.00\t       -5.00\t"},
      // Without current the flex terms vanish; creator 14 keeps negative minima.
      {"tension leg without current", +[] { tpcm.CREATR = kCreatorTlp; }, kType, 2.0f, kFairleadRow,
       "      Anchor \t       80.00\t        4.00\t         .00\t       .2500\t       11.50\t       12.57\t"
       "        4.00\t       90.00\t       60.00\t        5.00\t       95.00\t       -5.00\t"},
      // Creator 15 raises the fairlead net minimum to the minimum top tension.
      {"single point mooring", +[] {
         tpcm.CREATR = kCreatorSpm;
         outcom.TOPMIN(kLine, 4, 3) = 60.0f;
       },
       kType, 0.0f,
       "      F'lead \t      100.00\t       10.00\t        6.00\t       .2500\t       11.50\t       12.57\t"
       "       11.66\t      130.00\t       70.00\t       15.00\t      145.00\t       60.00\t",
       kAnchorRow},
      // A stored minimum top tension above the net minimum is shown, even a
      // negative one when the net minimum is lower still; the anchor floors at 0.
      {"fairlead floor", +[] {
         outcom.HFLNLDI(1, kLine, 3, 3, kMinus) = 80.0f;
         outcom.TMIN0_XCLDAT(kLine, 3) = -3.0f;
       },
       kType, 0.0f,
       "      F'lead \t      100.00\t       10.00\t        6.00\t       .2500\t       11.50\t       12.57\t"
       "       11.66\t      130.00\t       70.00\t       15.00\t      145.00\t       -3.00\t",
       kAnchorRow},
      // No sea and no swell: no wave-frequency sigma, Net_RMS = LF_RMS, the
      // stored amplitudes still make the extremes; no rate, no period.
      {"no sea", +[] {
         tpcm.LRANDM = 0;
         pascom.FLD_RAT(kLine) = 0.0f;
       },
       kType, 0.0f,
       "      F'lead \t      100.00\t       10.00\t         .00\t       .2500\t       11.50\t         .00\t"
       "       10.00\t      130.00\t       70.00\t       15.00\t      145.00\t       56.00\t",
       "      Anchor \t       80.00\t        4.00\t         .00\t       .2500\t       11.50\t         .00\t"
       "        4.00\t       90.00\t       60.00\t        5.00\t       95.00\t         .00\t"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::reset_linked_state();
    line_fixture(c.type);
    c.set();
    const std::vector<std::string> expected = {" ++> Line   7 Loads", c.fairlead, c.anchor, ""};
    EXPECT_EQ(summary_lines(1, 1.0f, 2, c.DZ), expected);
  }
}

// The node-motion sections follow each line's load rows, on the node unit;
// with one unit for both (reports on the case's unit) they interleave.
TEST(NodeLoadRows, NodeMotionSectionsFollowEachLine) {
  line_fixture();
  testing::CapturedUnit direct(kNodeUnit + 1);
  ASSERT_TRUE(write_line_mean_geometry(kLine, kType, kNodeUnit + 1, true));
  write_node_tables(kLine, kType, 1, 2, kNodeUnit + 1);
  const std::vector<std::string> sections = direct.lines();
  {
    testing::CapturedUnit summary(kSummaryUnit);
    testing::CapturedUnit node(kNodeUnit);
    NODEI(2, 1.0f, kSummaryUnit, kNodeUnit, 1, 0.0f, true);
    EXPECT_EQ(node.lines(), sections);
    EXPECT_EQ(summary.lines(), (std::vector<std::string>{" ++> Line   7 Loads", kFairleadRow, kAnchorRow, ""}));
  }
  testing::CapturedUnit shared(kSummaryUnit);
  NODEI(2, 1.0f, kSummaryUnit, kSummaryUnit, 1, 0.0f, true);
  std::vector<std::string> expected = {" ++> Line   7 Loads", kFairleadRow, kAnchorRow, ""};
  expected.insert(expected.end(), sections.begin(), sections.end());
  EXPECT_EQ(shared.lines(), expected);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
