#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "excursions/lowlod2.hpp"
#include "excursions/lowlod2_tables.hpp"
#include "excursions/lowlod2_work.hpp"
#include "records/codes.hpp"
#include "records/equilb.hpp"
#include "records/lincom.hpp"
#include "records/outcom.hpp"
#include "records/tpcm.hpp"
#include "support/capture_unit.hpp"
#include "support/console_session.hpp"
#include "support/linear_line_tables.hpp"
#include "util/creator_codes.hpp"

#include "lowlod2_case.hpp"
#include "util/degrees.hpp"
#include "util/format.hpp"
#include "util/report.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::CapturedUnit;
using testing::ConsoleSession;

constexpr int kScreenUnit = 6;

// A unit caption at its full 16 columns.
std::string cap(std::string text) {
  text.resize(16, ' ');
  return text;
}

// The tow fixture: creator 10, English units, a spread of three lines of one
// table with H = 100 + 2 (d - 1000), top tension 1.25 H + 20, top angle 0.5,
// bottom angle 0.2, grounded length 400 - H / 4 and friction 30 at every row.
// Line 1 runs along +x, line 2 along -x, line 3 is excluded.
struct TowFixture {
  Lowlod2Work W{};

  explicit TowFixture(float top_angle = 0.5f) {
    testing::lowlod2_tow_words();
    testing::LinearTable table;
    testing::write_linear_table(1, table);
    LINCOM& L = lincom;
    for (std::int32_t row = 1; row <= 90; ++row) {
      const float H = L.HLOD(row);
      L.TOPTEN(row, 1, 1) = 1.25f * H + 20.0f;
      L.TOPANG(row, 1, 1) = top_angle;
      L.BOTANG(row, 1, 1) = 0.2f;
      L.BOTLEN(row, 1, 1) = 400.0f - 0.25f * H;
      L.FFRICT(row, 1, 1) = 30.0f;
    }
    L.VRTFLG(1, 1) = 1;
    const float directions[3] = {0.0f, 180.0f, 90.0f};
    for (std::int32_t line = 1; line <= 3; ++line) {
      testing::LinearLine l;
      l.angdep = directions[line - 1];
      testing::set_linear_line(line, l, table);
      outcom.DZTOTL(line, kOffsetCaseMean, 1) = 250.0f;
      outcom.TMEAN(line) = 145.0f + line;
      outcom.BMEAN(line) = 102.0f + line;
      lincom.ZANCP(line) = -3.0f * line;
    }
    L.LINEID(3) = 1 + kLineExcluded;
    lowlod2_labels_and_attitude(W);
    const float ancdum[3] = {1010.0f, 990.0f, 1000.0f};
    const float ensdmm[3] = {1030.0f, 970.0f, 1000.0f};
    const float ensdms[3] = {1040.0f, 960.0f, 1000.0f};
    const float rmx[3] = {1020.0f, 980.0f, 1000.0f}, amx[3] = {5.0f, 185.0f, 95.0f};
    const float rmn[3] = {995.0f, 1005.0f, 1000.0f}, amn[3] = {-5.0f, 175.0f, 85.0f};
    for (std::int32_t i = 1; i <= 3; ++i) {
      W.ANCDUM(i) = ancdum[i - 1];
      W.ENSDMM(i) = ensdmm[i - 1];
      W.ENSDMS(i) = ensdms[i - 1];
      L.RSNPMX(i) = rmx[i - 1];
      L.ASNPMX(i) = amx[i - 1];
      L.RSNPMN(i) = rmn[i - 1];
      L.ASNPMN(i) = amn[i - 1];
    }
    W.IMAXID = 3;
    W.IMINID = 4;
    const float plus[4] = {-95.0f, -1.0f, -0.1f, 0.0f}, minus[4] = {-2.0f, -97.0f, -0.2f, 0.0f};
    for (int k = 1; k <= 4; ++k) {
      W.GXTRMP(k) = plus[k - 1];
      W.GXTRMM(k) = minus[k - 1];
    }
  }

  // One side pass of level L with the report on unit 1.
  std::vector<std::string> side(std::int32_t L, std::int32_t S) {
    CapturedUnit report(kReportFileUnit);
    W.LFINDEX = L;
    W.PLSMIN = S;
    W.LPRINT = (tpcm.LOWMOT != 0 && (L == 3 || L == W.SIGSEL)) ? 1 : 0;
    EXPECT_FALSE(lowlod2_side_tables(W));
    return report.lines();
  }
};

const std::string kForce = cap("k.lbs");
const std::string kFeet = cap("ft");
const std::vector<std::string> kColumnHeader = {
    "",
    std::string(62, ' ') + "   Line  ",
    "   Line   - Total Tension -  Horizontal  Endpoint   Bottom     Line Angle  ",
    "  #/Type       (" + kForce + ")        Tension   Separation  Length    Plan   Profile",
    "            Tug     Barge     (" + kForce + ")      (" + kFeet + ")      (" + kFeet + ")        (deg)",
    "",
    "",
};

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Storm level, plus side: the level's extreme, then the chosen turnaround
// with its note. Tensions from the table law: d 1010 -> H 120, top 170,
// bottom 120 / cos 0.2 = 122.44 less friction 30; the excluded line prints
// zeros.
TEST(SectionSixTables, StormLevelPlusSide) {
  TowFixture f;
  const std::vector<std::string> expected =
      std::vector<std::string>{"", "  +++ Storm extreme <<+ side>> LOW-FREQUENCY line loads +++"} + kColumnHeader +
      std::vector<std::string>{
          "   1/a      170.00     92.44     120.00   1010.00    370.00      .00   28.65",
          "   2/a      120.00     51.63      80.00    990.00    380.00   180.00   28.65",
          "   3/a         .00       .00        .00       .00       .00      .00     .00",
          "",
          "",
          " >>> Line load snapshot taken at the low-frequency turnaround point with",
          "     maximum net vessel loads (the \"minimum VFx-\" turnaround point)",
          "",
          "                   (Gx,Gy,Yaw) = (   -95.00,    -1.00,    -5.73)",
      } +
      kColumnHeader +
      std::vector<std::string>{
          "   1/a      195.00    112.85     140.00   1020.00    365.00     5.00   28.65",
          "   2/a       95.00     31.22      60.00    980.00    385.00   185.00   28.65",
          "   3/a         .00       .00        .00       .00       .00      .00     .00",
      };
  EXPECT_EQ(f.side(3, 1), expected);
}

// The storm level's minus side opens its own page with the section title;
// its second snapshot is the smallest-load turnaround.
TEST(SectionSixTables, StormLevelMinusSideTitleAndNote) {
  TowFixture f;
  const std::vector<std::string> lines = f.side(3, 2);
  const std::string frame = "  **" + std::string(72, ' ') + "**";
  ASSERT_GE(lines.size(), 5u);
  const std::size_t t = lines[0].empty() || lines[0] == "\f" ? 1 : 0;
  EXPECT_EQ(lines[t], frame);
  EXPECT_EQ(lines[t + 1],
            "  *********  VI.  Low-Frequency Maximum/Minumum Line Loads Summary   *********");
  EXPECT_EQ(lines[t + 2], frame);
  EXPECT_EQ(lines[t + 4], "  +++ Storm extreme <<- side>> LOW-FREQUENCY line loads +++");
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      "     minimum net vessel loads (the \"minimum VFy-\" turnaround point)"),
            lines.end());
  // Second snapshot at RSNPMN: 995 -> H 90, plan -5 printed as 355.
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      "   1/a      132.50     61.83      90.00    995.00    377.50   355.00   28.65"),
            lines.end());
}

// The n-sigma level prints its first snapshot only; the other level prints
// nothing; both store alike.
TEST(SectionSixTables, PrintedAndSilentLevels) {
  TowFixture f;
  const std::vector<std::string> two = f.side(2, 1);
  EXPECT_EQ(two.size(), 2u + kColumnHeader.size() + 3u);
  EXPECT_EQ(two[1], "  +++  \"Two sigma\"  <<+ side>> LOW-FREQUENCY line loads +++");
  const std::vector<std::string> one = f.side(1, 1);
  EXPECT_TRUE(one.empty() || (one.size() == 1 && one[0].empty()));
  EXPECT_EQ(outcom.TQSRAN(1, 1, 1), outcom.TQSRAN(1, 2, 1));
  EXPECT_FLOAT_EQ(outcom.TQSRAN(1, 1, 1), 170.0f);
}

// What a side pass stores: the first snapshot's state per level and side
// (bottom tension before friction), the second snapshot's tensions on the
// plus side, levels 5 and 6 at the expected distances on both sides; an
// excluded line is evaluated and stored all the same.
TEST(SectionSixTables, StoresOfAStormPass) {
  TowFixture f;
  f.side(3, 1);
  const OUTCOM& o = outcom;
  const float c = std::cos(0.2f);
  EXPECT_FLOAT_EQ(o.TQSRAN(1, 3, 1), 170.0f);
  EXPECT_FLOAT_EQ(o.BQSRAN(1, 3, 1), 120.0f / c);
  EXPECT_FLOAT_EQ(o.RLOVAR(1, 3, 1), 1010.0f);
  EXPECT_FLOAT_EQ(o.H_MEAN(1, 3, 1), 120.0f);
  EXPECT_FLOAT_EQ(o.TOPANG_MEAN(1, 3, 1), 0.5f);
  EXPECT_FLOAT_EQ(o.DZTOTL(1, 3, 1), 250.0f);
  EXPECT_FLOAT_EQ(o.TQSRAN(3, 3, 1), 145.0f);  // excluded line, d 1000
  EXPECT_FLOAT_EQ(o.TQSSNP(1, 3), 195.0f);
  EXPECT_FLOAT_EQ(o.BQSSNP(2, 3), 60.0f / c);
  // Level 5 at 1030 / 970, level 6 at 1040 / 960, top tension straight from
  // the distance column: 1.25 H + 20.
  const float level5[2] = {220.0f, 70.0f}, level6[2] = {245.0f, 45.0f};
  for (std::int32_t line = 1; line <= 2; ++line) {
    for (std::int32_t side = 1; side <= 2; ++side) {
      EXPECT_FLOAT_EQ(o.TQSRAN(line, 5, side), level5[line - 1]);
      EXPECT_FLOAT_EQ(o.TQSRAN(line, 6, side), level6[line - 1]);
      EXPECT_FLOAT_EQ(o.RLOVAR(line, 5, side), f.W.ENSDMM(line));
      EXPECT_FLOAT_EQ(o.H_MEAN(line, 6, side), line == 1 ? 180.0f : 20.0f);
      EXPECT_EQ(o.BQSRAN(line, 5, side), 0.0f);
    }
  }
  // The minus side stores the first snapshot only.
  f.W.ANCDUM(1) = 1005.0f;
  f.side(3, 2);
  EXPECT_FLOAT_EQ(o.TQSRAN(1, 3, 2), 157.5f);
  EXPECT_FLOAT_EQ(o.TQSRAN(1, 3, 1), 170.0f);
  EXPECT_FLOAT_EQ(o.TQSSNP(1, 3), 195.0f);
}

// Tension warnings on the screen, each kind once while its bit stays set: a
// load beyond the tables' largest (kind 2), a state in the first interval of
// a table that is slack at zero load (kind 1).
TEST(SectionSixTables, TensionWarningsOncePerKind) {
  ConsoleSession session({"", ""});
  TowFixture f;
  tpcm.v1.TLOAD = 110.0f;
  lincom.VRTFLG(1, 1) = 0;
  f.W.ANCDUM(2) = 952.0f;  // H 4: row 1
  f.side(3, 1);
  const std::string& screen = session.screen();
  const std::string beyond = " ++> Warning: An estimated tension for line number  1, and possibly";
  const std::string first_rows = " ++> Warning: An estimated tension for line number  2, and possibly";
  EXPECT_EQ(screen.find(beyond), screen.rfind(beyond));
  ASSERT_NE(screen.find(beyond), std::string::npos);
  EXPECT_NE(screen.find("lies outside the reliable interpolation range for"), std::string::npos);
  ASSERT_NE(screen.find(first_rows), std::string::npos);
  EXPECT_NE(screen.find("lies between interpolation rows 1 and 2"), std::string::npos);
  EXPECT_EQ(tpcm.MRWRNS, 3);
  EXPECT_EQ(session.keys_left(), 0u);
}

// After the levels: case 4 the mean state on both sides.
TEST(SectionSixTables, MeanCase) {
  TowFixture f;
  OUTCOM& o = outcom;
  lowlod2_mean_case();
  for (std::int32_t side = 1; side <= 2; ++side) {
    EXPECT_EQ(o.TQSRAN(1, 4, side), 146.0f);
    EXPECT_EQ(o.BQSRAN(1, 4, side), 103.0f);
    EXPECT_EQ(lincom.REXTRM(1, 4, side), 1000.0f);
    EXPECT_EQ(lincom.ZEXTRM(2, 4, side), -6.0f);
  }
}

// A table pause on the screen: a back request ends the side pass at once.
TEST(SectionSixTables, BackAtATablePause) {
  ConsoleSession session({"-1"});
  TowFixture f;
  tpcm.IUNIT = kScreenUnit;
  f.W.LFINDEX = 2;
  f.W.PLSMIN = 1;
  f.W.LPRINT = 1;
  EXPECT_TRUE(lowlod2_side_tables(f.W));
  EXPECT_EQ(session.keys_left(), 0u);
  session.keyboard({""});
  EXPECT_FALSE(lowlod2_side_tables(f.W));
}

// The closing page's fixture: the tow displaced 10 ft along x at heading
// 0.5 rad; lines with zero top angle, so the mean load is the horizontal
// pull of the two lines, 80 along +x less 120 along -x: (-40, 0, 0).
struct ClosingFixture : TowFixture {
  ClosingFixture() : TowFixture(0.0f) {
    EQUILB& e = equilb;
    e.XCGVAR = 10.0f;
    e.YCGVAR = 0.0f;
    e.VESANG = 0.5f;
    tpcm.RMCTR(1) = 10.0f;
    tpcm.RMCTR(2) = -2.0f;
    tpcm.RMCTR(3) = 3.0f;
    OUTCOM& o = outcom;
    set(o.GXMAXQ, 3, 101.0f, 2.0f, 0.1f);
    set(o.GYMAXQ, 3, 3.0f, 104.0f, 0.2f);
    set(o.GXMINQ, 3, -95.0f, -1.0f, -0.1f);
    set(o.GYMINQ, 3, -2.0f, -97.0f, -0.2f);
    set(o.GYMAXQ, 2, 1.0f, 50.0f, 0.05f);
    set(o.GYMINQ, 2, -1.0f, -48.0f, -0.05f);
    load(W.FVMAXX, W.TVMAXX, {100, 50, -10}, {1000, 2000, 3000});
    load(W.FVMAXY, W.TVMAXY, {20, 80, 0}, {-500, 0, 100});
    load(W.FVSIGP, W.TVSIGP, {10, 40, 0}, {0, 0, 50});
    load(W.FVSIGM, W.TVSIGM, {-10, -40, 0}, {0, 0, -50});
    load(W.FVMINX, W.TVMINX, {-90, -45, 5}, {-900, -1800, -2700});
    load(W.FVMINY, W.TVMINY, {-20, -70, 0}, {400, 0, -80});
  }
  static void set(FArray<float, 4, 3>& pose, std::int32_t L, float x, float y, float a) {
    pose(1, L) = x;
    pose(2, L) = y;
    pose(3, L) = a;
  }
  static void load(FArray<float, 3>& F, FArray<float, 3>& T, std::vector<float> f, std::vector<float> t) {
    for (int k = 1; k <= 3; ++k) {
      F(k) = f[k - 1];
      T(k) = t[k - 1];
    }
  }
  std::vector<std::string> closing() {
    CapturedUnit report(kReportFileUnit);
    lowlod2_closing(W);
    return report.lines();
  }
};

TEST(SectionSixClosingPage, TowGolden) {
  ClosingFixture f;
  const std::string frame = "  **" + std::string(72, ' ') + "**";
  const std::string header_units =
      "              ---------- (" + kForce + ")  --------   ----------- (" + kForce + "*" + kFeet + ") -----------";
  const std::vector<std::string> expected = {
      "\f",
      frame,
      "  *********  VI.  Low-Frequency Maximum/Minumum Line Loads Summary   *********",
      frame,
      "",
      "",
      " >>>  Snapshot load notes:",
      "",
      "     1. This summary comprises \"quasi-static\" NET load snapshots taken at",
      "        a selection of mooring centroid global offset points (Gx,Gy,Yaw):",
      "",
      "       (a) The \"Maximum VFx+\" turnaround: (   101.00,     2.00,     5.73)",
      "       (b) The \"Maximum VFy+\" turnaround: (     3.00,   104.00,    11.46)",
      "       (c) A \"typical Two Sigma+\" offset: (     1.00,    50.00,     2.86)",
      "       (d) The mean vessel offset:        (    10.00,      .00,    28.65)",
      "       (e) A \"typical Two Sigma-\" offset: (    -1.00,   -48.00,    -2.86)",
      "       (f) The \"Minimum VFx-\" turnaround: (   -95.00,    -1.00,    -5.73)",
      "       (g) The \"Minimum VFy-\" turnaround: (    -2.00,   -97.00,   -11.46)",
      "",
      "",
      "     2. Mooring moments are reported about the Vessel coordinate point",
      "",
      "               (Vx,Vy,Vz) = ( 1.000E+01,-2.000E+00, 3.000E+00)",
      "",
      "",
      "                      +++++ Resolved in GLOBAL Coordinates +++++",
      "",
      "",
      "              ------ Net Vessel Loads ----   ------- Net Vessel Moments -------",
      "                X          Y          Z          X           Y           Z",
      header_units,
      "",
      " Max. VFx+:     100.00     50.00     -10.00   7.953E+02   2.090E+03   3.000E+03",
      " Max. VFy+:      20.00     80.00        .00  -4.900E+02  -9.933E+01   1.000E+02",
      " Two Sigma+:     10.00     40.00        .00   0.000E+00   0.000E+00   5.000E+01",
      " Mean load:     -40.00     -0.00        .00   0.000E+00   0.000E+00   0.000E+00",
      " Two Sigma-:    -10.00    -40.00        .00   0.000E+00   0.000E+00  -5.000E+01",
      " Min. VFx-:     -90.00    -45.00       5.00  -1.075E+03  -1.701E+03  -2.700E+03",
      " Min. VFy-:     -20.00    -70.00        .00   3.920E+02  -7.947E+01  -8.000E+01",
      "",
      "",
      "                      +++++ Resolved in VESSEL Coordinates +++++",
      "",
      "",
      "              ------ Net Vessel Loads ----   ------- Net Vessel Moments -------",
      "                X          Y          Z          X           Y           Z",
      header_units,
      "",
      " Max. VFx+:     104.49     39.77     -10.00   1.000E+03   2.000E+03   3.000E+03",
      " Max. VFy+:      35.49     74.43        .00  -5.000E+02   0.000E+00   1.000E+02",
      " Two Sigma+:     11.99     39.45        .00   0.000E+00   0.000E+00   5.000E+01",
      " Mean load:     -35.10     19.18        .00   0.000E+00   0.000E+00   0.000E+00",
      " Two Sigma-:     -7.99    -40.45        .00   0.000E+00   0.000E+00  -5.000E+01",
      " Min. VFx-:     -85.06    -53.76       5.00  -9.000E+02  -1.800E+03  -2.700E+03",
      " Min. VFy-:      -5.69    -72.58        .00   4.000E+02   0.000E+00  -8.000E+01",
  };
  EXPECT_EQ(f.closing(), expected);
  // The mean load is kept in vessel axes, as the vessel table prints it, in
  // FXMEAN .. TZMEAN and beside the snapshot loads in LFVARR column 13.
  EXPECT_NEAR(outcom.FXMEAN, -40.0f * std::cos(0.5f), 1e-4f);
  EXPECT_NEAR(outcom.FYMEAN, 40.0f * std::sin(0.5f), 1e-4f);
  const float mean[6] = {outcom.FXMEAN, outcom.FYMEAN, outcom.FZMEAN, outcom.TXMEAN, outcom.TYMEAN, outcom.TZMEAN};
  for (std::int32_t k = 1; k <= 6; ++k) EXPECT_EQ(outcom.LFVARR(k, 13), mean[k - 1]) << k;
}

// Trimmed 3 degrees by the bow and heeled 2 to starboard: the vessel table
// gives the snapshots' and the mean's forces and moments in the deck axes,
// and the mean load is kept as its row prints it, moments included.
TEST(SectionSixClosingPage, TrimmedMeanLoadKeptInDeckAxes) {
  ClosingFixture f;
  tpcm.v1.TRIMDG = 3.0f;
  tpcm.v1.HEELDG = 2.0f;
  lowlod2_labels_and_attitude(f.W);
  // A mean moment to turn: the lines' fairleads 5 above the moment centre.
  for (std::int32_t line = 1; line <= 3; ++line) tpcm.RFLD(3, line) = tpcm.RMCTR(3) + 5.0f;
  const std::vector<std::string> lines = f.closing();
  std::vector<std::string> mean_rows;
  for (const std::string& l : lines)
    if (l.starts_with(" Mean load:")) mean_rows.push_back(l);
  ASSERT_EQ(mean_rows.size(), 2u);
  const OUTCOM& o = outcom;
  const std::string kept = fmt::format_v("(1X,A,A,F9.2,F10.2,F11.2,3ES12.3)", "Mean", " load:  ", o.FXMEAN,
                                         o.FYMEAN, o.FZMEAN, o.TXMEAN, o.TYMEAN, o.TZMEAN)
                               .lines.front();
  EXPECT_EQ(mean_rows[1], kept);
  EXPECT_NE(mean_rows[0], kept);
  // The deck axes by hand: the global mean (-40, 0, 0) at heading 0.5 has
  // (-40 cos 0.5, 40 sin 0.5, 0) at the heading; trimmed by the bow its x
  // part leans down the deck, heeled its y part down the side.
  const double t = 3.0 * 3.14159265358979 / 180, h = 2.0 * 3.14159265358979 / 180;
  const double x = -40 * std::cos(0.5), y = 40 * std::sin(0.5);
  EXPECT_NEAR(o.FXMEAN, std::cos(t) * x + std::sin(t) * std::sin(h) * y, 1e-4);
  EXPECT_NEAR(o.FYMEAN, std::cos(h) * y, 1e-4);
  EXPECT_NEAR(o.FZMEAN, std::sin(t) * x - std::cos(t) * std::sin(h) * y, 1e-4);
  const float mean[6] = {o.FXMEAN, o.FYMEAN, o.FZMEAN, o.TXMEAN, o.TYMEAN, o.TZMEAN};
  for (std::int32_t k = 1; k <= 6; ++k) EXPECT_EQ(o.LFVARR(k, 13), mean[k - 1]) << k;
}

// A single-point mooring's page opens with the bounding region.
TEST(SectionSixClosingPage, BoundingRegionOfASinglePointMooring) {
  ClosingFixture f;
  tpcm.v1.LSPM = 1;
  OUTCOM& o = outcom;
  o.BXMAX(3) = 110.5f;
  o.BXMIN(3) = 90.25f;
  o.BYMAX(3) = 12.0f;
  o.BYMIN(3) = -12.0f;
  o.BXMAX(2) = 105.0f;
  o.BXMIN(2) = 95.0f;
  o.BYMAX(2) = 6.0f;
  o.BYMIN(2) = -6.5f;
  const std::vector<std::string> lines = f.closing();
  const std::vector<std::string> block = {
      "",
      "",
      " >>>  Bounding Box estimates:",
      "",
      "        Bounding region estimates for quasi-static",
      "        mooring centroid offsets (Gx,Gy):",
      "",
      "       (a) Most Probable Gx Boundaries:       (   110.50,    90.25)",
      "       (b) Most Probable Gy Boundaries:       (    12.00,   -12.00)",
      "       (c) \"Typical Two Sigma\" Gx Boundaries: (   105.00,    95.00)",
      "       (d) \"Typical Two Sigma\" Gy Boundaries: (     6.00,    -6.50)",
  };
  ASSERT_GE(lines.size(), 4u + block.size());
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 4, lines.begin() + 4 + static_cast<long>(block.size())), block);
}

// LOWMOT 0: no page, yet the mean load is stored exactly as the page leaves
// it, for the summary.
TEST(SectionSixClosingPage, MeanLoadStoredWithoutThePage) {
  ClosingFixture printed;
  printed.closing();
  const float fx = outcom.FXMEAN, fy = outcom.FYMEAN, fz = outcom.FZMEAN;
  const float tz = outcom.TZMEAN;
  const FArray<float, 6, 13> lfvarr = outcom.LFVARR;
  outcom.FXMEAN = outcom.FYMEAN = 0.0f;
  outcom.LFVARR.fill(0.0f);
  tpcm.LOWMOT = 0;
  ClosingFixture silent;
  tpcm.LOWMOT = 0;
  EXPECT_TRUE(silent.closing().empty());
  EXPECT_EQ(outcom.FXMEAN, fx);
  EXPECT_EQ(outcom.FYMEAN, fy);
  EXPECT_EQ(outcom.FZMEAN, fz);
  EXPECT_EQ(outcom.TZMEAN, tz);
  for (std::int32_t k = 1; k <= 6; ++k) EXPECT_EQ(outcom.LFVARR(k, 13), lfvarr(k, 13)) << k;
  EXPECT_EQ(outcom.TQSRAN(1, 4, 2), 146.0f);
}

// On the screen: a back request at the closing pause reprints the page with
// the same numbers; the levels are not evaluated again.
TEST(SectionSixClosingPage, BackAtTheClosingPauseReprints) {
  ConsoleSession session({"-1", ""});
  ClosingFixture f;
  tpcm.IUNIT = kScreenUnit;
  outcom.TQSRAN(1, 1, 1) = 1.0f;
  outcom.TQSRAN(1, 1, 2) = 2.0f;
  lowlod2_closing(f.W);
  EXPECT_EQ(session.keys_left(), 0u);
  const std::string& screen = session.screen();
  const std::string row = " Mean load:     -35.10     19.18        .00";
  std::size_t first = screen.find(row);
  ASSERT_NE(first, std::string::npos);
  EXPECT_NE(screen.find(row, first + 1), std::string::npos);
  EXPECT_NEAR(outcom.FXMEAN, -40.0f * std::cos(0.5f), 1e-4f);
  EXPECT_EQ(outcom.TQSRAN(1, 1, 1), 2.0f);
}

// A silent run makes no pause.
TEST(SectionSixClosingPage, SilentRunNeverPauses) {
  ConsoleSession session;
  ClosingFixture f;
  CapturedUnit diagnostics(41);
  tpcm.IUNIT = 41;
  tpcm.EDUNIT = 41;
  lowlod2_closing(f.W);
  const std::string report = diagnostics.text();
  EXPECT_NE(report.find("Resolved in VESSEL"), std::string::npos);
  EXPECT_EQ(report.find("Press <RETURN>"), std::string::npos);
  EXPECT_EQ(session.screen().find("Press <RETURN>"), std::string::npos);
}

// Set-up: labels as printed, the n-sigma choice, and the trim and heel
// rotation: identity without either, orthonormal with both.
TEST(SectionSixSetUp, LabelsAndAttitude) {
  tpcm.ONETWO = 1;
  tpcm.v1.TRIMDG = 3.0f;
  tpcm.v1.HEELDG = -2.0f;
  Lowlod2Work W{};
  lowlod2_labels_and_attitude(W);
  EXPECT_EQ(W.SIGSEL, 1);
  EXPECT_EQ(std::string(W.NUMSIG.view()), "One");
  EXPECT_EQ(std::string(W.CPEAK[0].view()), " \"One sigma\" ");
  EXPECT_EQ(std::string(W.CMAXMN[3].view()), "\"minimum VFy-\"");
  EXPECT_EQ(W.ITYP1, 'a');
  for (int i = 1; i <= 3; ++i) {
    for (int j = 1; j <= 3; ++j) {
      float dot = 0.0f;
      for (int k = 1; k <= 3; ++k) dot += W.ROTVES(k, i) * W.ROTVES(k, j);
      EXPECT_NEAR(dot, i == j ? 1.0f : 0.0f, 1e-6f);
    }
  }
  const float t = 3.0f / kDegPerRad;
  EXPECT_FLOAT_EQ(W.ROTVES(1, 1), std::cos(t));
  EXPECT_FLOAT_EQ(W.ROTVES(1, 3), std::sin(t));
  tpcm.v1.TRIMDG = tpcm.v1.HEELDG = 0.0f;
  tpcm.ONETWO = 0;
  lowlod2_labels_and_attitude(W);
  EXPECT_EQ(W.SIGSEL, 2);
  for (int i = 1; i <= 3; ++i) {
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(W.ROTVES(i, j), i == j ? 1.0f : 0.0f);
  }
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
