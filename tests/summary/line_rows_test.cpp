// The line load rows of a summary block: one "Fairlead" row per reported
// line, or the node rows when node results are asked for.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "records/lincom.hpp"
#include "records/outcom.hpp"
#include "records/pascom.hpp"
#include "records/tpcm.hpp"
#include "summary/xcl_work.hpp"
#include "support/capture_unit.hpp"
#include "support/stat_rows.hpp"
#include "util/creator_codes.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::expect_row;
using testing::RowEnd;
using testing::RowValues;

constexpr int kSummaryUnit = 21, kNodeUnit = 123;
constexpr int kLine = 3, kType = 2;
constexpr int kPlus = 1, kMinus = 2;
constexpr double kTwoPi = 6.283185;

// Line 3 of type 2, reported. Top load: mean 100; one-sigma offset 110/92,
// two-sigma 120/84, extreme 130/70, so LF sigma (10 + 20/2)/2 = 10.
// Wave-frequency increases at the two-sigma offset 6 (one sigma) and 12
// (two sigma): a linear response, WF sigma 6, net sigma sqrt(136).
// Amplitudes for every algorithm (offset case, level, side):
//   case 4: 3 and 4 (plus, levels 2 and 3), 2 and 5 (minus);
//   case 3: 15/14 (level 3), 9/8 (level 2), 7/6.5 (level 1);
//   case 2: 20/19 (level 3); case 1: 11/12 (level 3).
// Floors of the admissible top load: 50 at level 3, 64 at level 1.
// Crossing period 2 pi x 1 / 0.5.
void line_fixture() {
  TPCM& t = tpcm;
  t.NDYNEV = 1;
  t.IDYNEV(1) = kLine;
  t.LBOUND = 1;
  t.LRANDM = 1;
  t.CREATR = kCreatorHarlox;
  t.EDUNIT = 41;
  lincom.LINEID(kLine) = kType;
  lincom.ITYP = 99;
  OUTCOM& o = outcom;
  o.TMEAN(kLine) = 100;
  const auto T = [&](int c, int side) -> float& { return o.TQSRAN(kLine, c, side); };
  T(1, kPlus) = 110, T(1, kMinus) = 92, T(2, kPlus) = 120, T(2, kMinus) = 84, T(3, kPlus) = 130, T(3, kMinus) = 70;
  const auto W = [&](int c, int k, int side) -> float& { return o.HFLNLD(kLine, c, k, side); };
  W(4, 2, kPlus) = 3, W(4, 3, kPlus) = 4, W(4, 2, kMinus) = 2, W(4, 3, kMinus) = 5;
  W(3, 3, kPlus) = 15, W(3, 3, kMinus) = 14, W(3, 2, kPlus) = 9, W(3, 2, kMinus) = 8;
  W(3, 1, kPlus) = 7, W(3, 1, kMinus) = 6.5f;
  W(2, 3, kPlus) = 20, W(2, 3, kMinus) = 19, W(2, 1, kPlus) = 6, W(2, 2, kPlus) = 12;
  W(1, 3, kPlus) = 11, W(1, 3, kMinus) = 12;
  o.TMIN0_XCLDAT(kLine, 3) = 50;
  o.TMIN0_XCLDAT(kLine, 1) = 64;
  PASCOM& p = pascom;
  p.FLD_RMS(kLine) = 1.0f;
  p.FLD_RAT(kLine) = 0.5f;
  p.VZBANDW = 0.25f;
  p.VZTPEAK = 11.5f;
}

XclWork block(int IALG, int WFPKID = 3, int SIGSEL = 2, float CFAC = 1) {
  XclWork w;
  w.IALG = IALG;
  w.WFPKID = WFPKID;
  w.SIGSEL = SIGSEL;
  w.CFAC = CFAC;
  w.IOUNT2 = kSummaryUnit;
  w.IOUNT3 = kNodeUnit;
  return w;
}

std::vector<std::string> rows_of(XclWork w) {
  testing::CapturedUnit unit(kSummaryUnit);
  write_line_load_rows(w);
  return unit.lines();
}

const double kNetSigma = std::sqrt(136.0), kZeroUp = kTwoPi * 1 / 0.5;

// The fixture's row with the block's WF_Max, Net_Max and Net_Min, scaled.
RowValues fairlead(double wf_max, double net_max, double net_min, double g = 1) {
  return {100 * g, 10 * g, 6 * g, 0.25, 11.5, kZeroUp, kNetSigma * g, 130 * g, 70 * g, wf_max * g, net_max * g,
          net_min * g};
}

TEST(FairleadRows, ExtremesFollowTheBlockAlgorithm) {
  struct Case {
    const char* name;
    int IALG, LBOUND, SIGSEL, WFPKID;
    double wf_max, net_max, net_min;
  };
  const Case cases[] = {
      // Lower bound: the larger of 130 + 3 and 120 + 4, the smaller of
      // 70 - 2 and 84 - 5; the mean offset's minus amplitude 5 exceeds the
      // plus one 4 and becomes WF_Max.
      {"block 1, lower bound", 1, 0, 2, 3, 5, 133, 68},
      {"block 1, upper bound", 1, 1, 2, 3, 15, 145, 56},
      // One-sigma offset: 110 + 11, 92 - 12; the larger amplitude is 12.
      {"block 1, n-sigma LF one sigma", 1, 2, 1, 3, 12, 121, 80},
      {"block 1, n-sigma LF two sigma", 1, 3, 2, 3, 20, 140, 65},
      // One-sigma amplitudes at the extreme offset; 70 - 6.5 lies below the
      // level-1 floor 64.
      {"block 1, peak LF one sigma", 1, 4, 1, 1, 7, 137, 64},
      // Best estimate: the larger of 130 + 9 and 120 + 20, the smaller of
      // 70 - 8 and 84 - 19.
      {"block 2, best estimate", 2, 4, 1, 3, 20, 140, 62},
      {"block 3, upper bound", 3, 0, 2, 3, 15, 145, 56},
      // A code the editor never stores takes the upper bound's extremes.
      {"block 1, code 5", 1, 5, 2, 3, 15, 145, 56},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    line_fixture();
    tpcm.LBOUND = c.LBOUND;
    const std::vector<std::string> lines = rows_of(block(c.IALG, c.WFPKID, c.SIGSEL));
    ASSERT_EQ(lines.size(), 1u);
    expect_row(lines[0], "Fairlead   3", fairlead(c.wf_max, c.net_max, c.net_min), RowEnd::Tab);
  }
}

TEST(FairleadRows, BasinUnitsScaleLoadsButNotBandwidthOrPeriods) {
  line_fixture();
  const std::vector<std::string> lines = rows_of(block(3, 3, 2, 9.8f));
  ASSERT_EQ(lines.size(), 1u);
  expect_row(lines[0], "Fairlead   3", fairlead(15, 145, 56, 9.8), RowEnd::Tab);
}

// Rows follow the list; an excluded line keeps its place with zeros; the
// line table word is left holding the last line's type.
TEST(FairleadRows, ExcludedLineInListOrderWithZeros) {
  line_fixture();
  constexpr int kExcluded = 12, kExcludedType = 4;
  lincom.LINEID(kExcluded) = kExcludedType + kLineExcluded;
  outcom.TMEAN(kExcluded) = 500;
  outcom.HFLNLD(kExcluded, 2, 1, kPlus) = 6;
  tpcm.NDYNEV = 3;
  tpcm.IDYNEV(1) = kExcluded;
  tpcm.IDYNEV(2) = kLine;
  tpcm.IDYNEV(3) = kExcluded;
  const std::vector<std::string> lines = rows_of(block(3));
  const std::string zeros =
      " Fairlead  12\t         .00\t         .00\t         .00\t       .0000\t         .00\t         .00\t"
      "         .00\t         .00\t         .00\t         .00\t         .00\t         .00\t";
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], zeros);
  expect_row(lines[1], "Fairlead   3", fairlead(15, 145, 56), RowEnd::Tab);
  EXPECT_EQ(lines[2], zeros);
  EXPECT_EQ(lincom.ITYP, kExcludedType);
}

TEST(FairleadRows, EmptyListWritesNothing) {
  line_fixture();
  tpcm.NDYNEV = 0;
  EXPECT_TRUE(rows_of(block(1)).empty());
}

// The columns' own floors and guards, one change to the fixture at a time.
TEST(FairleadRows, FloorsAndGuards) {
  struct Case {
    const char* name;
    void (*change)();
    RowValues expected;
  };
  const Case cases[] = {
      // No one-sigma increase: no wave-frequency sigma.
      {"no wave increase",
       [] { outcom.HFLNLD(kLine, 2, 1, kPlus) = 0; },
       {100, 10, 0, 0.25, 11.5, kZeroUp, 10, 130, 70, 15, 145, 56}},
      // A motion without rate: crossing period 0.
      {"no fairlead rate", [] { pascom.FLD_RAT(kLine) = 0; }, {100, 10, 6, 0.25, 11.5, 0, kNetSigma, 130, 70, 15, 145, 56}},
      // The low-frequency minimum never goes below 0; the net minimum is
      // raised to the admissible floor 50.
      {"slack extreme",
       [] { outcom.TQSRAN(kLine, 3, kMinus) = -20; },
       {100, 10, 6, 0.25, 11.5, kZeroUp, kNetSigma, 130, 0, 15, 145, 50}},
      // A tension-leg case has no floor: the net minimum may be negative.
      {"tension-leg slack",
       [] {
         outcom.TQSRAN(kLine, 3, kMinus) = -20;
         tpcm.CREATR = kCreatorTlp;
       },
       {100, 10, 6, 0.25, 11.5, kZeroUp, kNetSigma, 130, 0, 15, 145, -34}},
      // A single-point mooring with a sea raises the net minimum to the
      // line dynamics' minimum at the mean offset.
      {"single-point minimum",
       [] {
         tpcm.CREATR = kCreatorSpm;
         outcom.TOPMIN(kLine, 4, 3) = 60;
       },
       {100, 10, 6, 0.25, 11.5, kZeroUp, kNetSigma, 130, 70, 15, 145, 60}},
      {"single-point without sea",
       [] {
         tpcm.CREATR = kCreatorSpm;
         tpcm.LRANDM = 0;
         outcom.TOPMIN(kLine, 4, 3) = 60;
       },
       {100, 10, 6, 0.25, 11.5, kZeroUp, kNetSigma, 130, 70, 15, 145, 56}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    line_fixture();
    c.change();
    const std::vector<std::string> lines = rows_of(block(3));
    ASSERT_EQ(lines.size(), 1u);
    expect_row(lines[0], "Fairlead   3", c.expected, RowEnd::Tab);
  }
}

// A tension-leg case with current on the lines: tendons (type 1) carry the
// set-down term, other types their own term under current, in LF_RMS and
// twice in each low-frequency and net extreme.
// Waterplane spring per tendon 0.001 x 64 x 10000 / 4 = 160; current
// variation 0.1: the factor 4 x 0.1 x (1.5 x 0.1 + 1) = 0.46.
TEST(FairleadRows, CurrentFluctuationOfTendonsAndRisers) {
  struct Case {
    const char* name;
    int type;
    float set_down;
    double flex;
  };
  const Case cases[] = {
      {"tendon", 1, 0.05f, 160 * 0.05 * 0.46},
      {"tendon, later block without set-down", 1, 0.0f, 0},
      {"riser", 2, 0.05f, 10 * 0.46},
      {"riser, later block", 2, 0.0f, 10 * 0.46},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    line_fixture();
    TPCM& t = tpcm;
    t.CREATR = kCreatorTlp;
    t.LCURML = 1, t.LCURNT = 1, t.CURTYP = 3;
    t.RMS_CRNT = 0.1f;
    t.DWATR = 64;
    t.v1.AWPEST = 10000;
    t.NLINE(1) = 4;
    lincom.LINEID(kLine) = c.type;
    lincom.DTZ_CRNT_FLEX(2) = -10;
    XclWork w = block(3);
    w.DZ_TENDN_FLEXQ = c.set_down;
    const std::vector<std::string> lines = rows_of(w);
    ASSERT_EQ(lines.size(), 1u);
    const double f = c.flex, lf = 10 + f;
    expect_row(lines[0], "Fairlead   3",
               {100, lf, 6, 0.25, 11.5, kZeroUp, std::hypot(lf, 6.0), 130 + 2 * f, 70 - 2 * f, 15, 145 + 2 * f,
                56 - 2 * f},
               RowEnd::Tab);
  }
}

// With node results asked for, the node rows take the place of the
// fairlead rows, and the node-motion file gets the line's tables only when
// it is written.
void node_fixture() {
  line_fixture();
  tpcm.GETNODE = 1;
  tpcm.NELEM(kType) = 1;
  tpcm.v1.NTAB = 3;
  LINCOM& l = lincom;
  l.MIDLYR = 1;
  for (int r = 1; r <= 3; ++r) {
    l.ANCDST(r, 1, kType) = 100.0f * r;
    l.TOPANG(r, 1, kType) = 0.1f * r;
    l.BOTANG(r, 1, kType) = 0.02f * r;
  }
  OUTCOM& o = outcom;
  o.TMEANI(1, kLine, 4, kPlus) = 100;
  o.TMEANI(2, kLine, 4, kPlus) = 80;
  o.NODE_X(1, kLine, 4, kPlus) = 250;
}

TEST(FairleadRows, NodeResultsReplaceFairleadRows) {
  for (bool write_node_file : {false, true}) {
    SCOPED_TRACE(write_node_file);
    node_fixture();
    XclWork w = block(1);
    w.WRITE_NODE_MOTN = write_node_file;
    testing::CapturedUnit node_unit(kNodeUnit);
    const std::vector<std::string> lines = rows_of(w);
    const std::vector<std::string> node_lines = node_unit.lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], " ++> Line   3 Loads");
    EXPECT_EQ(testing::tab_fields(lines[1])[0], "      F'lead ");
    EXPECT_EQ(testing::tab_fields(lines[2])[0], "      Anchor ");
    EXPECT_EQ(lines[3], "");
    if (write_node_file) {
      ASSERT_FALSE(node_lines.empty());
      EXPECT_EQ(node_lines.front(), " ++> Line   3");
    } else {
      EXPECT_TRUE(node_lines.empty());
    }
  }
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
