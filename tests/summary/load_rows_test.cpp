// The vessel load rows of a summary block, checked against values worked
// out by hand from the snapshot loads of the fixture.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "records/outcom.hpp"
#include "records/pascom.hpp"
#include "records/wavcom.hpp"
#include "summary/xcl_work.hpp"
#include "support/capture_unit.hpp"
#include "support/stat_rows.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::expect_row;
using testing::RowValues;

constexpr int kUnit = 21;
constexpr double kTwoPi = 6.283185;
constexpr int kFx = 1, kFy = 2, kFz = 3, kMx = 4, kMy = 5;
constexpr float kGausfk = 3.72f;

// Snapshot loads of one component: the extreme snapshots 1-4, the one-sigma
// snapshots 5, 6, 9, 10, the two-sigma snapshots 7, 8, 11, 12, the mean 13.
void snapshots(int II, std::vector<float> values) {
  for (int c = 1; c <= 13; ++c) outcom.LFVARR(II, c) = values[c - 1];
}

// The vessel loads of the fixture, no wave-frequency amplitudes (as every
// run has them).
// Fx: the gatherer's worked example with its mean 505 (shift +5): LF sigma
//   (30 + 60/2)/2 = 30, extremes 625 and 385.
// Fy: mean 10 on snapshot 13, LF sigma (70 + 100/2)/2 = 60, extremes 150
//   and -120.
// Fz: snapshot mean -300, mean -295, still-water -280: shift 285, LF sigma
//   (2 + 4/2)/2 = 2, extremes -5 and -25 from the still-water state.
// Mx: LF sigma (350 + 650/2)/2 = 337.5, extremes 1200 and -900.
// My: LF sigma (200 + 400/2)/2 = 200, extremes 2000 and 1000.
// Motions: surge 2 (rate 1), sway 1.5 (rate 0.5), heave 1 (rate 0.8).
void loads_fixture() {
  OUTCOM& o = outcom;
  snapshots(kFx, {620, 540, 380, 450, 520, 470, 545, 440, 530, 480, 555, 450, 500});
  snapshots(kFy, {60, 150, -40, -120, 80, -50, 110, -90, 20, -10, 30, -20, 10});
  snapshots(kFz, {-300, -310, -290, -305, -302, -298, -304, -296, -301, -299, -303, -297, -300});
  snapshots(kMx, {1000, 1200, -800, -900, 400, -300, 700, -600, 200, -100, 300, -200, 50});
  snapshots(kMy, {2000, 1500, 1000, 1800, 1700, 1300, 1900, 1100, 1600, 1400, 1850, 1200, 1500});
  o.FXMEAN = 505;
  o.FYMEAN = 10;
  o.FZMEAN = -295;
  o.FZMEN0 = -280;
  o.TXMEAN = 50;
  o.TYMEAN = 1500;
  PASCOM& p = pascom;
  p.WSGRMS = 2, p.WSGRMSDOT = 1;
  p.WSWRMS = 1.5f, p.WSWRMSDOT = 0.5f;
  p.WHVRMS = 1, p.WHVRMSDOT = 0.8f;
  p.VXBANDW = 0.3f, p.VYBANDW = 0.5f, p.VZBANDW = 0.7f;
  p.VXTPEAK = 10, p.VYTPEAK = 12, p.VZTPEAK = 8;
  wavcom.GAUSFK = kGausfk;
  // Vessel poses at every level: global x from 5 to 20 (never zero),
  // global y from -4 to 6.
  for (int level = 1; level <= 3; ++level) {
    o.GXMAXQ(1, level) = 20, o.GXMINQ(1, level) = 5, o.GYMAXQ(1, level) = 15, o.GYMINQ(1, level) = 8;
    o.GXMAXQ(2, level) = 1, o.GXMINQ(2, level) = -1, o.GYMAXQ(2, level) = 6, o.GYMINQ(2, level) = -4;
  }
}

// The upper bound's block values (code 1).
XclWork upper_bound_block(float CFAC = 1) {
  XclWork w;
  w.CFAC = CFAC;
  w.IOUNT2 = kUnit;
  w.LBNDQ = 1;
  w.LFPKID = 3;
  w.WFPKID = 3;
  w.WFPKFC = kGausfk;
  w.MSNPXP_WF = 1, w.MSNPXM_WF = 3, w.MSNPYP_WF = 2, w.MSNPYM_WF = 4;
  return w;
}

std::vector<std::string> rows_of(XclWork w) {
  testing::CapturedUnit unit(kUnit);
  write_vessel_load_rows(w);
  return unit.lines();
}

const double kZx = kTwoPi * 2 / 1, kZy = kTwoPi * 1.5 / 0.5, kZz = kTwoPi * 1 / 0.8;

// Mean, LF_RMS, WF_RMS, bandwidth, peak, zero-up, Net_RMS, LF_Max, LF_Min,
// WF_Max, Net_Max, Net_Min of the fixture's eight rows without
// wave-frequency amplitudes, scaled by g where loads are.
std::vector<RowValues> expected_rows(double g, bool origin_bounded) {
  const double fxy_mean = std::hypot(505.0, 10.0), fxy_lf = std::hypot(30.0, 60.0);
  const double fxy_max = std::hypot(620.0, 60.0);                              // snapshot 1
  const double fxy_min = origin_bounded ? 0 : std::hypot(380.0, 40.0);        // snapshot 3
  const double mxy_mean = std::hypot(50.0, 1500.0), mxy_lf = std::hypot(337.5, 200.0);
  const double mxy_max = std::hypot(1000.0, 2000.0);                          // snapshot 1
  const double mxy_min = origin_bounded ? 0 : std::hypot(200.0, 1200.0);      // snapshot 12
  const double xy_band = 0.3, xy_peak = 11, xy_zero = (kZx + kZy) / 2;
  return {
      {505 * g, 30 * g, 0, 0.3, 10, kZx, 30 * g, 625 * g, 385 * g, 0, 625 * g, 385 * g},
      {10 * g, 60 * g, 0, 0.5, 12, kZy, 60 * g, 150 * g, -120 * g, 0, 150 * g, -120 * g},
      // Net_Max: the largest of the component extremes (625), 2 LF sigma and
      // the largest resultant (622.9); Net_Min the smallest resultant.
      {fxy_mean * g, fxy_lf * g, 0, xy_band, xy_peak, xy_zero, fxy_lf * g, fxy_max * g, fxy_min * g, 0, 625 * g,
       fxy_min * g},
      {-15 * g, 2 * g, 0, 0.7, 8, kZz, 2 * g, -5 * g, -25 * g, 0, -5 * g, -25 * g},
      {-295 * g, 2 * g, 0, 0.7, 8, kZz, 2 * g, -285 * g, -305 * g, 0, -285 * g, -305 * g},
      {50 * g, 337.5 * g, 0, 0.5, 12, kZy, 337.5 * g, 1200 * g, -900 * g, 0, 1200 * g, -900 * g},
      {1500 * g, 200 * g, 0, 0.3, 10, kZx, 200 * g, 2000 * g, 1000 * g, 0, 2000 * g, 1000 * g},
      {mxy_mean * g, mxy_lf * g, 0, xy_band, xy_peak, xy_zero, mxy_lf * g, mxy_max * g, mxy_min * g, 0,
       mxy_max * g, mxy_min * g},
  };
}

const char* const kLabels[] = {"VFx", "VFy", "VFxy", "VFz", "VFz+", "VMx", "VMy", "VMxy"};

void expect_block(const std::vector<std::string>& lines, double g, bool origin_bounded) {
  ASSERT_EQ(lines.size(), 10u);
  const std::vector<RowValues> expected = expected_rows(g, origin_bounded);
  for (int r = 0; r < 8; ++r) expect_row(lines[r], kLabels[r], expected[r]);
  EXPECT_EQ(lines[8], "");
  EXPECT_EQ(lines[9], "");
}

TEST(VesselLoadRows, EightRowsAndTwoEmptyRecordsFromTheSnapshots) {
  loads_fixture();
  expect_block(rows_of(upper_bound_block()), 1.0, false);
}

TEST(VesselLoadRows, BasinUnitsScaleLoadsButNotBandwidthOrPeriods) {
  loads_fixture();
  expect_block(rows_of(upper_bound_block(9.8f)), 9.8, false);
}

// The smallest resultants are 0 exactly when the net ranges of the vessel's
// global x and y both contain zero, wave-frequency motion included, under
// the block's own rule for the motion extremes.
TEST(VesselLoadRows, OriginWithinBothNetOffsetRangesZeroesTheResultantMinima) {
  struct Case {
    const char* name;
    int code;
    int level;         // pose level changed
    float x_min_pose;  // smallest global x at that level
    float x_sigma;     // wave-frequency sigma of global x
    bool bounded;
  };
  const Case cases[] = {
      {"x range 5..20", 1, 3, 5, 0, false},
      {"x range -5..20", 1, 3, -5, 0, true},
      {"x range 5..20 widened by 3.72 x 2", 1, 3, 5, 2, true},
      {"x range 5..20 widened by 3.72 x 1", 1, 3, 5, 1, false},
      // The upper bound looks at the extreme poses only.
      {"two-sigma x from -2, upper bound", 1, 2, -2, 0, false},
      // The best estimate also at the two-sigma poses.
      {"two-sigma x from -2, best estimate", 6, 2, -2, 0, true},
      {"x range 5..20, best estimate", 6, 2, 5, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    loads_fixture();
    outcom.GXMINQ(1, c.level) = c.x_min_pose;
    pascom.WXGRMS = c.x_sigma;
    XclWork w = upper_bound_block();
    w.LBNDQ = c.code;
    expect_block(rows_of(w), 1.0, c.bounded);
  }
}

// The vertical force from zero caps its combined maximum at 0; the other
// columns move by the still-water force only. A mean above 0 (the lines
// lifting the vessel) is held between the extremes all the same.
TEST(VesselLoadRows, VerticalForceFromZeroCapsItsNetMaximum) {
  struct Case {
    float still_water;
    double vfz_plus_net_max;
  };
  // Net maximum from the still-water state: -5. From zero: -5 + FZMEN0.
  const Case cases[] = {{-280, -285}, {4, -1}, {5, 0}, {14, 0}, {30, 15}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.still_water);
    loads_fixture();
    outcom.FZMEN0 = c.still_water;
    // Keep the shift (mean - snapshot mean - still water) at 285.
    outcom.FZMEAN = -15 + c.still_water;
    const std::vector<std::string> lines = rows_of(upper_bound_block());
    ASSERT_EQ(lines.size(), 10u);
    const double s = c.still_water;
    expect_row(lines[3], "VFz", {-15, 2, 0, 0.7, 8, kZz, 2, -5, -25, 0, -5, -25});
    expect_row(lines[4], "VFz+", {-15 + s, 2, 0, 0.7, 8, kZz, 2, -5 + s, -25 + s, 0, c.vfz_plus_net_max, -25 + s});
  }
}

// The snapshots of a component all on one side of its mean (a swing that
// turns the load the same way at both turnarounds): the mean, which the
// motion passes through, is the extreme on the other side, low-frequency
// and net; the resultant likewise.
TEST(VesselLoadRows, ExtremesHoldTheMean) {
  loads_fixture();
  OUTCOM& o = outcom;
  o.LFVARR(kFx, 13) = o.FXMEAN = 700;   // snapshots 380 .. 620
  o.LFVARR(kFy, 13) = o.FYMEAN = -200;  // snapshots -120 .. 150
  const std::vector<std::string> lines = rows_of(upper_bound_block());
  ASSERT_EQ(lines.size(), 10u);
  const testing::ReadRow fx = testing::read_row(lines[0]), fy = testing::read_row(lines[1]),
                         fxy = testing::read_row(lines[2]);
  const double held[3][4] = {{700, 380, 700, 380}, {150, -200, 150, -200}, {std::hypot(700.0, 200.0),
                             std::hypot(380.0, 40.0), std::hypot(700.0, 200.0), std::hypot(380.0, 40.0)}};
  const testing::ReadRow* rows[3] = {&fx, &fy, &fxy};
  for (int r = 0; r < 3; ++r) {
    SCOPED_TRACE(kLabels[r]);
    EXPECT_NEAR(rows[r]->v[testing::kLfMax], held[r][0], 0.006);
    EXPECT_NEAR(rows[r]->v[testing::kLfMin], held[r][1], 0.006);
    EXPECT_NEAR(rows[r]->v[testing::kNetMax], held[r][2], 0.006);
    EXPECT_NEAR(rows[r]->v[testing::kNetMin], held[r][3], 0.006);
  }
}

// With wave-frequency amplitudes at the snapshots (no stage stores them,
// but the rows must carry them as the gatherer gives them): the gatherer's
// worked example on Fx. One-sigma amplitudes peak at 12, two-sigma ones at
// 26 (one-sigma snapshots) and 30 (two-sigma snapshots): WF sigma
// (12 + 13 + 15)/3 = 13.333.
void fx_amplitudes() {
  OUTCOM& o = outcom;
  const auto W = [&](int k, int c) -> float& { return o.WFVARR(kFx, k, c); };
  W(1, 9) = 12, W(1, 5) = 7;
  W(2, 5) = 26, W(2, 10) = 20, W(2, 7) = 30, W(2, 12) = 18;
  W(3, 1) = 40, W(3, 2) = 35, W(3, 3) = 45, W(3, 4) = 38;
  W(2, 1) = 25, W(2, 2) = 22, W(2, 3) = 28, W(2, 4) = 24;
  W(3, 7) = 42, W(3, 8) = 44, W(3, 11) = 41, W(3, 12) = 43;
}

TEST(VesselLoadRows, WaveFrequencyAmplitudesByAlgorithm) {
  const double wf = 40.0 / 3.0;
  struct Case {
    int code;
    // WF_Max, Net_Max, Net_Min of "VFx"; WF_Max of "VFxy" (|W| with the
    // zero y amplitudes); Net_Max of "VFxy".
    double wf_max, net_max, net_min, xy_wf_max;
  };
  const Case cases[] = {
      // Upper bound: extreme amplitudes at the extreme snapshots.
      {1, 45, 665, 340, 45},
      // Best estimate: two-sigma amplitudes at the extreme snapshots and
      // extreme amplitudes at the two-sigma snapshots (L 545 + 42 = 587).
      {6, 44, 650, 357, 44},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    loads_fixture();
    fx_amplitudes();
    XclWork w = upper_bound_block();
    w.LBNDQ = c.code;
    const std::vector<std::string> lines = rows_of(w);
    ASSERT_EQ(lines.size(), 10u);
    expect_row(lines[0], "VFx",
               {505, 30, wf, 0.3, 10, kZx, std::hypot(30.0, wf), 625, 385, c.wf_max, c.net_max, c.net_min});
    const double lf = std::hypot(30.0, 60.0);
    const double lf_max = std::hypot(620.0, 60.0), lf_min = std::hypot(380.0, 40.0);
    // Net_Max: the largest of |665| or |650|, 2 LF + WF_Max, 2 WF + LF_Max;
    // Net_Min: LF_Min less 2 WF sigma.
    const double net_max = std::fmax(c.net_max, std::fmax(2 * lf + c.xy_wf_max, 2 * wf + lf_max));
    expect_row(lines[2], "VFxy",
               {std::hypot(505.0, 10.0), lf, wf, 0.3, 11, (kZx + kZy) / 2, std::hypot(lf, wf), lf_max, lf_min,
                c.xy_wf_max, net_max, lf_min - 2 * wf});
  }
}

// Rates of 0 (no waves) give crossing periods of 0, never a division by 0;
// the moments take the other axis's motion shape; the resultants take the
// narrower band and the average peak period.
TEST(VesselLoadRows, MotionShapeColumnsOfEachRow) {
  loads_fixture();
  PASCOM& p = pascom;
  p.WSGRMSDOT = 0, p.WSWRMSDOT = 0, p.WHVRMSDOT = 0;
  p.VYTPEAK = 14;
  const std::vector<std::string> lines = rows_of(upper_bound_block());
  ASSERT_EQ(lines.size(), 10u);
  const std::string shape[8][3] = {
      {"       .3000", "       10.00", "         .00"}, {"       .5000", "       14.00", "         .00"},
      {"       .3000", "       12.00", "         .00"}, {"       .7000", "        8.00", "         .00"},
      {"       .7000", "        8.00", "         .00"}, {"       .5000", "       14.00", "         .00"},
      {"       .3000", "       10.00", "         .00"}, {"       .3000", "       12.00", "         .00"},
  };
  for (int r = 0; r < 8; ++r) {
    const std::vector<std::string> f = testing::tab_fields(lines[r]);
    ASSERT_EQ(f.size(), 13u);
    EXPECT_EQ(f[0], std::string(" ") + kLabels[r]);
    EXPECT_EQ(f[4], shape[r][0]) << kLabels[r];
    EXPECT_EQ(f[5], shape[r][1]) << kLabels[r];
    EXPECT_EQ(f[6], shape[r][2]) << kLabels[r];
  }
  p.VYBANDW = 0.2f;  // now the y motion's band is the narrower
  const std::vector<std::string> narrower = rows_of(upper_bound_block());
  EXPECT_EQ(testing::tab_fields(narrower[2])[4], "       .2000");
  EXPECT_EQ(testing::tab_fields(narrower[7])[4], "       .2000");
}

// Net_RMS is the root sum of squares of the two sigmas on every row.
TEST(VesselLoadRows, NetSigmaIsTheRootSumOfSquaresOnEveryRow) {
  loads_fixture();
  fx_amplitudes();
  outcom.WFVARR(kMy, 1, 5) = 9;  // a second row with a wave-frequency sigma: 3
  const std::vector<std::string> lines = rows_of(upper_bound_block());
  ASSERT_EQ(lines.size(), 10u);
  for (int r = 0; r < 8; ++r) {
    const std::vector<std::string> f = testing::tab_fields(lines[r]);
    ASSERT_EQ(f.size(), 13u);
    const double lf = std::stod(f[2]), wf = std::stod(f[3]), net = std::stod(f[7]);
    EXPECT_NEAR(net, std::hypot(lf, wf), 0.011) << kLabels[r];
  }
  EXPECT_EQ(testing::tab_fields(lines[6])[3], "        3.00");
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
