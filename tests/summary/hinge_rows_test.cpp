// The hinge section of a summary block in the hinge-angle file.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "records/lincom.hpp"
#include "records/outcom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "summary/xcl_work.hpp"
#include "support/capture_unit.hpp"
#include "support/linked_state.hpp"
#include "support/stat_rows.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

constexpr int kHingeUnit = 124;
constexpr int kLine = 5, kType = 2;
constexpr int kPlus = 1, kMinus = 2;
constexpr double kPi = 3.14159265358979323846;
constexpr double kDeg = 180.0 / kPi;
constexpr double kTwoPi = 2.0 * kPi;

// Line 5: top angle 30 degrees (|cos| 0.866, |sin| 0.5), plan angle 60
// degrees, 50 from fairlead to anchor; peak factor 3.5. Every statistic has
// its own value so that a swapped input shows.
struct Fixture {
  double GAUSFK = 3.5;
  double theta = 30.0 / kDeg;  // mean top angle, radians
  double plan = 60.0;          // degrees
  double R = 50.0;
  // Vessel low-frequency yaw (radians) and excursion.
  double yaw_sig = 0.02, yaw_max = 0.05, yaw_min = -0.04;
  double x_sig = 3, x_max = 8, x_min = -6, y_sig = 2, y_max = 5, y_min = -4;
  // Wave-frequency series: RMS, rate RMS, bandwidth, peak period.
  double hx[4] = {0.01, 0.005, 0.3, 11}, hy[4] = {0.02, 0.01, 0.25, 10}, hz[4] = {0.015, 0.0, 0.2, 9};
  double cx[4] = {0.03, 0.01, 0.4, 12}, cz[4] = {0.025, 0.0125, 0.45, 14};
  double cy1 = 0.04, cy2[4] = {0.05, 0.02, 0.35, 13};
  double ny2[4] = {0.045, 0.015, 0.3, 10.5};
  // Top-angle change at the offsets: case, side.
  double lo[3][2] = {{0.01, -0.012}, {0.03, -0.02}, {0.05, -0.045}};
  // Catenary y amplitudes at the extreme offset and level.
  double amp_plus = 0.06, amp_minus = 0.05;
};

void set_records(const Fixture& f, int line = kLine) {
  TPCM& t = tpcm;
  t.NDYNEV = 1;
  t.IDYNEV(1) = line;
  t.LBOUND = 1;
  wavcom.GAUSFK = static_cast<float>(f.GAUSFK);
  lincom.LINEID(line) = kType;
  lincom.ANGDPP(line) = static_cast<float>(f.plan);
  lincom.RANCP(line) = static_cast<float>(f.R);
  OUTCOM& o = outcom;
  o.TMEAN(line) = 1234.5f;
  o.TOP_HINGAY_MEAN(line) = static_cast<float>(f.theta);
  const auto series = [](const double (&s)[4], float& rms, float& rate, float& bw, float& tp) {
    rms = static_cast<float>(s[0]), rate = static_cast<float>(s[1]);
    bw = static_cast<float>(s[2]), tp = static_cast<float>(s[3]);
  };
  series(f.hx, o.HNGX_RMS(line), o.HNGX_RMSDOT(line), o.HNGX_BW(line), o.HNGX_TP(line));
  series(f.hy, o.HNGY_RMS(line), o.HNGY_RMSDOT(line), o.HNGY_BW(line), o.HNGY_TP(line));
  series(f.hz, o.HNGZ_RMS(line), o.HNGZ_RMSDOT(line), o.HNGZ_BW(line), o.HNGZ_TP(line));
  series(f.cx, o.CATX_RMS(line), o.CATX_RMSDOT(line), o.CATX_BW(line), o.CATX_TP(line));
  series(f.cz, o.CATZ_RMS(line), o.CATZ_RMSDOT(line), o.CATZ_BW(line), o.CATZ_TP(line));
  series(f.cy2, o.CATY_RMS(line, 2), o.CATY_RMSDOT(line, 2), o.CATY_BW(line, 2), o.CATY_TP(line, 2));
  series(f.ny2, o.NET_HNGY_RMS(line, 2), o.NET_HNGY_RMSDOT(line, 2), o.NET_HNGY_BW(line, 2),
         o.NET_HNGY_TP(line, 2));
  o.CATY_RMS(line, 1) = static_cast<float>(f.cy1);
  o.CATY_RMS(line, 3) = 0.07f;  // never shown: the extremes come from the amplitudes
  for (int c = 0; c < 3; ++c) {
    o.TOP_HINGAY_LO(line, c + 1, kPlus) = static_cast<float>(f.lo[c][0]);
    o.TOP_HINGAY_LO(line, c + 1, kMinus) = static_cast<float>(f.lo[c][1]);
  }
  o.HF_CAT_VAY(line, 3, 3, kPlus) = static_cast<float>(f.amp_plus);
  o.HF_CAT_VAY(line, 3, 3, kMinus) = static_cast<float>(f.amp_minus);
  o.XCAT_Y_RMS(line, 2) = 0.6f;
  o.ADA_RMS(line) = 0.8f;
  o.CROS_COFX(line) = 0.25f;
  o.CROS_COFY(line, 2) = -0.5f;
  o.CROS_COFZ(line) = 0.125f;
}

XclWork block_work(const Fixture& f, int IALG = 3) {
  XclWork w;
  w.WRITE_HINGE_MOTN = true;
  w.IOUNT4 = kHingeUnit;
  w.IALG = IALG;
  w.SIGSEL = 2;
  w.GSIG_YAW_LF = static_cast<float>(f.yaw_sig);
  w.GMAX_YAW_LF = static_cast<float>(f.yaw_max);
  w.GMIN_YAW_LF = static_cast<float>(f.yaw_min);
  w.HACX_LO_SIG = static_cast<float>(f.x_sig);
  w.HACX_LO_MAX = static_cast<float>(f.x_max);
  w.HACX_LO_MIN = static_cast<float>(f.x_min);
  w.HACY_LO_SIG = static_cast<float>(f.y_sig);
  w.HACY_LO_MAX = static_cast<float>(f.y_max);
  w.HACY_LO_MIN = static_cast<float>(f.y_min);
  return w;
}

std::vector<std::string> section(XclWork w) {
  testing::CapturedUnit unit(kHingeUnit);
  write_hinge_section(w);
  return unit.lines();
}

// Expected twelve columns of a row.
using Columns = testing::RowValues;
using testing::expect_row;

double zero_up(double sigma, double rate) { return rate == 0 ? 0 : kTwoPi * sigma / rate; }

// The common rules: Mean 0, WF_Max = g WF_RMS, net columns from the
// low-frequency extremes and WF_Max.
Columns common(double lf, double lf_max, double lf_min, double wf, double bw, double tp, double tz, double g) {
  return {0, lf, wf, bw, tp, tz, std::hypot(lf, wf), lf_max, lf_min, g * wf, lf_max + g * wf, lf_min - g * wf};
}

// The nine rows of the fixture, from the hinge file's formulas worked in
// double precision. Block 3 (upper bound): the catenary y extremes are the
// top-angle changes at the extreme offset with the extreme amplitudes.
struct Expected {
  Columns rows[9];
};

Expected expected_rows(const Fixture& f) {
  const double g = f.GAUSFK;
  const double fx = std::fabs(std::cos(f.theta)), fz = std::fabs(std::sin(f.theta));
  Expected e;
  const auto series = [&](const double (&s)[4], double lf, double lf_max, double lf_min) {
    return common(lf, lf_max, lf_min, kDeg * s[0], s[2], s[3], zero_up(s[0], s[1]), g);
  };
  e.rows[0] = series(f.hx, kDeg * fx * f.yaw_sig, kDeg * fx * f.yaw_max, kDeg * fx * f.yaw_min);
  e.rows[1] = series(f.hy, 0, 0, 0);
  e.rows[2] = series(f.hz, kDeg * fz * f.yaw_sig, kDeg * fz * f.yaw_max, kDeg * fz * f.yaw_min);
  // The excursion normal to the line's plan direction (sin, cos of 60).
  const double vnx = std::sin(f.plan / kDeg), vny = std::cos(f.plan / kDeg);
  const double qs = std::fabs(vnx * f.y_sig - vny * f.x_sig);
  const double q[4] = {vnx * f.y_max - vny * f.x_min, vnx * f.y_min - vny * f.x_max, vnx * f.y_max - vny * f.x_max,
                       vnx * f.y_min - vny * f.x_min};
  const double qmax = *std::max_element(q, q + 4), qmin = *std::min_element(q, q + 4);
  const auto over_r = [&](double v) { return f.R == 0 ? 0.0 : v / f.R; };
  e.rows[3] = series(f.cx, kDeg * fx * over_r(qs), kDeg * fx * over_r(qmax), kDeg * fx * over_r(qmin));
  // Low-frequency sigma of the top angle about 0: the larger one-sigma
  // change and half the larger two-sigma change, averaged.
  const double lf_y = kDeg * 0.5 * (std::max(std::fabs(f.lo[0][0]), std::fabs(f.lo[0][1])) +
                                    0.5 * std::max(std::fabs(f.lo[1][0]), std::fabs(f.lo[1][1])));
  const double lf_y_max = kDeg * f.lo[2][0], lf_y_min = kDeg * f.lo[2][1];
  e.rows[4] = common(lf_y, lf_y_max, lf_y_min, kDeg * f.cy1, f.cy2[2], f.cy2[3], zero_up(f.cy2[0], f.cy2[1]), g);
  e.rows[4][9] = kDeg * std::max(f.amp_plus, f.amp_minus);
  e.rows[4][10] = kDeg * (f.lo[2][0] + f.amp_plus);
  e.rows[4][11] = kDeg * (f.lo[2][1] - f.amp_minus);
  e.rows[5] = series(f.cz, kDeg * fz * over_r(qs), kDeg * fz * over_r(qmax), kDeg * fz * over_r(qmin));
  const auto total = [&](const Columns& v, const Columns& c, const double (&s)[4]) {
    return common(std::hypot(v[1], c[1]), std::hypot(v[7], c[7]), std::hypot(v[8], c[8]), std::hypot(v[2], c[2]),
                  s[2], s[3], zero_up(s[0], s[1]), g);
  };
  e.rows[6] = total(e.rows[0], e.rows[3], f.hx);
  e.rows[7] = common(lf_y, lf_y_max, lf_y_min, std::hypot(e.rows[1][2], e.rows[4][2]), f.ny2[2], f.ny2[3],
                     zero_up(f.ny2[0], f.ny2[1]), g);
  e.rows[8] = total(e.rows[2], e.rows[5], f.hz);
  return e;
}

const char* const kLabels[9] = {"HAx_ves ", "HAy_ves ", "HAz_ves ", "HAx_cat ", "HAy_cat ",
                                "HAz_cat ", "HAx_tot ", "HAy_tot ", "HAz_tot "};
// Where the rows stand in a section of one line: 9 legend lines, 19 head
// lines, then three groups of three rows, each followed by an empty line.
constexpr int kRowLine[9] = {28, 29, 30, 32, 33, 34, 36, 37, 38};

TEST(HingeSection, RowsFollowTheHingeFormulas) {
  const Fixture f;
  set_records(f);
  const std::vector<std::string> lines = section(block_work(f));
  ASSERT_EQ(lines.size(), 40u);
  const Expected e = expected_rows(f);
  for (int r = 0; r < 9; ++r) expect_row(lines[kRowLine[r]], kLabels[r], e.rows[r]);
  for (int r : {31, 35, 39}) EXPECT_EQ(lines[r], "");
}

// Spot values of the fixture worked by hand, so that the formulas above are
// themselves checked: yaw on x 57.2958 * 0.866 * 0.02 = 0.99; catenary x
// swing sigma |0.866 * 2 - 0.5 * 3| = 0.232, * 0.866 / 50 in degrees =
// 0.23; the total's low-frequency minimum is the root-sum-square of -1.98
// and -7.41, never negative.
TEST(HingeSection, HandWorkedValuesAndNonNegativeTotals) {
  const Fixture f;
  set_records(f);
  const std::vector<std::string> lines = section(block_work(f));
  ASSERT_EQ(lines.size(), 40u);
  const auto field = [&](int row, int column) { return testing::tab_fields(lines[kRowLine[row]])[column]; };
  EXPECT_EQ(field(0, 2), "         .99");   // HAx_ves LF_RMS
  EXPECT_EQ(field(0, 9), "       -1.98");   // HAx_ves Max_dLF_Minus
  EXPECT_EQ(field(0, 6), "       12.57");   // 2 pi * 0.01 / 0.005
  EXPECT_EQ(field(2, 6), "         .00");   // HAz_ves: no rate, no period
  EXPECT_EQ(field(3, 2), "         .23");   // HAx_cat LF_RMS
  EXPECT_EQ(field(3, 9), "       -7.41");   // 57.2958 * 0.866 * -7.464 / 50
  EXPECT_EQ(field(6, 9), "        7.67");   // sqrt(1.98^2 + 7.41^2)
  EXPECT_EQ(field(4, 2), "         .77");   // HAy_cat: (0.012 + 0.015) / 2 rad
  EXPECT_EQ(field(4, 10), "        3.44");  // WF_Max 0.06 rad
  EXPECT_EQ(field(4, 11), "        6.30");  // 0.05 + 0.06 rad
  EXPECT_EQ(field(4, 12), "       -5.44");  // -0.045 - 0.05 rad
  EXPECT_EQ(field(7, 10), "        8.97");  // HAy_tot: 3.5 * sqrt(1.146^2 + 2.292^2), not the filter's
  // The vessel y row carries no low-frequency part.
  EXPECT_EQ(field(1, 2), "         .00");
  EXPECT_EQ(field(1, 7), field(1, 3));                           // Net_RMS = WF_RMS
  EXPECT_NEAR(std::strtod(field(1, 12).c_str(), nullptr), -std::strtod(field(1, 10).c_str(), nullptr), 1e-9);
}

TEST(HingeSection, LegendHeadLinesAndTagRow) {
  const Fixture f;
  set_records(f);
  const std::vector<std::string> lines = section(block_work(f));
  ASSERT_EQ(lines.size(), 40u);
  const std::vector<std::string> head(lines.begin(), lines.begin() + 28);
  const std::vector<std::string> want = {
      "",
      " Fairlead-local hinge axes [x,y,z]: ",
      "    z tangent to line at fairlead (positive away from anchor); ",
      "    x in plane of line perpendicular to z;",
      "    y horizontal (perpendicular to [x,z]);",
      "    right-hand rule.",
      "",
      " Hinge Angle variations HAi (i = [x,y,z], in *degrees* from mean) comprise right-hand rotations about "
      "fairlead-local [x,y,z] hinge axes.",
      "",
      "",
      " " + std::string(53, '-'),
      " ++> Fairlead   5",
      "",
      " \tLine Fairlead Tension:       \t1234.50",
      " \tLine Global Plan Angle:      \t  60.00",
      " \tLine Global Vertical Angle: \t  30.00",
      "",
      " \tW.F. Tangential Motion Percentages [Catenary, Elastic]: \t[ 75.0,  25.0]",
      "",
      " \tW.F. Cross-Correlation Coefficients CCC [-1 < CCC < +1]",
      "",
      "\t\t[HAx_ves,HAx_cat]: \t   .250",
      "\t\t[HAy_ves,HAy_cat]: \t  -.500",
      "\t\t[HAz_ves,HAz_cat]: \t   .125",
      "",
      "",
      " \t<Mean>\t<LF_RMS>\t<WF_RMS>\t<WF_Bandwdth>\t<WF_SpecPeak>\t<WF_Zero_Up>\t<Net_RMS>\t<Max_dLF_Plus>"
      "\t<Max_dLF_Minus>\t<WF_Max>\t<Max_dNet_Plus>\t<Max_dNet_Minus>",
      "",
  };
  EXPECT_EQ(head, want);
}

// An excluded line keeps its head lines from the stored values; its nine
// rows are zero rows under their own labels. With no tangential motion the
// catenary share is 0.
TEST(HingeSection, ExcludedLineWritesZeroRows) {
  const Fixture f;
  set_records(f);
  constexpr int kExcluded = 8;
  set_records(f, kExcluded);
  tpcm.NDYNEV = 2;
  tpcm.IDYNEV(1) = kLine;
  tpcm.IDYNEV(2) = kExcluded;
  lincom.LINEID(kExcluded) = kType + kLineExcluded;
  outcom.ADA_RMS(kExcluded) = 0.0f;
  const std::vector<std::string> lines = section(block_work(f));
  ASSERT_EQ(lines.size(), 9u + 2u * 31u);
  const int base = 9 + 31;
  EXPECT_EQ(lines[base + 2], " ++> Fairlead   8");
  EXPECT_EQ(lines[base + 4], " \tLine Fairlead Tension:       \t1234.50");
  EXPECT_EQ(lines[base + 8], " \tW.F. Tangential Motion Percentages [Catenary, Elastic]: \t[   .0, 100.0]");
  EXPECT_EQ(lines[base + 12], "\t\t[HAx_ves,HAx_cat]: \t   .250");
  const std::string zeros =
      "\t         .00\t         .00\t         .00\t       .0000\t         .00\t         .00"
      "\t         .00\t         .00\t         .00\t         .00\t         .00\t         .00";
  for (int r = 0; r < 9; ++r) EXPECT_EQ(lines[base - 9 + kRowLine[r]], std::string(" ") + kLabels[r] + zeros);
  // The first line is not touched by the second.
  const Expected e = expected_rows(f);
  for (int r = 0; r < 9; ++r) expect_row(lines[kRowLine[r]], kLabels[r], e.rows[r]);
}

TEST(HingeSection, NothingWithoutTheFileAndLegendAloneWithoutLines) {
  const Fixture f;
  set_records(f);
  XclWork off = block_work(f);
  off.WRITE_HINGE_MOTN = false;
  EXPECT_TRUE(section(off).empty());
  tpcm.NDYNEV = 0;
  EXPECT_EQ(section(block_work(f)).size(), 9u);
}

// Cases that move the rows: the top angle sharing yaw and swing between x
// and z, a plan direction with a negative x part (the other corners of the
// excursion become the extremes), a zero fairlead-to-anchor distance, zero
// rates, and the catenary y extremes by block (a code never stored takes
// the upper bound's).
TEST(HingeSection, CasesByTopAngleDistanceAndBlock) {
  struct Case {
    const char* name;
    double theta_deg;
    double plan;
    double R;
    int IALG;
    int LBOUND;
  };
  const Case cases[] = {
      {"horizontal top", 0, 60, 50, 3, 1},
      {"vertical top", 90, 60, 50, 3, 1},
      {"top rising from the fairlead", -20, 60, 50, 3, 1},
      {"anchor toward negative x", 30, 120, 50, 3, 1},
      {"anchor toward negative y", 30, -30, 80, 3, 1},
      {"ends above each other", 30, 60, 0, 3, 1},
      {"own code upper bound", 30, 60, 50, 1, 1},
      {"code never stored", 30, 60, 50, 1, 5},
      {"code outside below", 30, 60, 50, 1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::reset_linked_state();
    Fixture f;
    f.theta = c.theta_deg / kDeg;
    f.plan = c.plan;
    f.R = c.R;
    f.hy[1] = 0;  // an empty rate spectrum: no zero-up period
    set_records(f);
    tpcm.LBOUND = c.LBOUND;
    const std::vector<std::string> lines = section(block_work(f, c.IALG));
    ASSERT_EQ(lines.size(), 40u);
    const Expected e = expected_rows(f);
    for (int r = 0; r < 9; ++r) expect_row(lines[kRowLine[r]], kLabels[r], e.rows[r]);
  }
}

// The best-estimate block: the catenary y extremes from the two-sigma offset
// with the extreme amplitude against the extreme offset with the two-sigma
// amplitude, in degrees.
TEST(HingeSection, BestEstimateBlockFiltersTheCatenaryYExtremes) {
  const Fixture f;
  set_records(f);
  OUTCOM& o = outcom;
  o.HF_CAT_VAY(kLine, 2, 3, kPlus) = 0.04f, o.HF_CAT_VAY(kLine, 2, 3, kMinus) = 0.03f;
  o.HF_CAT_VAY(kLine, 3, 2, kPlus) = 0.02f, o.HF_CAT_VAY(kLine, 3, 2, kMinus) = 0.025f;
  const std::vector<std::string> lines = section(block_work(f, 2));
  ASSERT_EQ(lines.size(), 40u);
  const std::vector<std::string> row = testing::tab_fields(lines[kRowLine[4]]);
  // max(0.04, 0.02); max(0.05 + 0.02, 0.03 + 0.04); min(-0.045 - 0.025, -0.02 - 0.03)
  EXPECT_NEAR(std::strtod(row[10].c_str(), nullptr), kDeg * 0.04, 0.006);
  EXPECT_NEAR(std::strtod(row[11].c_str(), nullptr), kDeg * 0.07, 0.006);
  EXPECT_NEAR(std::strtod(row[12].c_str(), nullptr), kDeg * -0.07, 0.006);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
