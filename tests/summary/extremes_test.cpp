// Extremes of the summary by algorithm: vessel motions under the net-loads
// best estimate, line and hinge quantities per block.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "summary/extremes.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

// These tests feed small hand-filled tables to four summary routines and compare the extremes,
// sigmas and totals they return with values worked out by hand. Each test follows the same path: a
// helper struct holds the input tables, a case or a few assignments fill the entries that matter,
// one call writes its results through reference arguments, and the expectations read them. Entries
// that must not be picked up often hold huge values such as 1e5 or 1e6, so a wrong index shows as
// an absurd maximum. Indices into the tables start at 1.
struct Poses {
  PoseTable gxmax{}, gxmin{}, gymax{}, gymin{};
  void set(int row, float extreme[4], float two_sigma[4]) {
    // This order fixes the meaning of the four-element arrays in the cases: x maximum, x minimum,
    // y maximum, y minimum. It must match the order in which the tables are passed to GETWFCOR.
    PoseTable* t[4] = {&gxmax, &gxmin, &gymax, &gymin};
    for (int i = 0; i < 4; ++i) {
      (*t[i])(row, 3) = extreme[i];
      (*t[i])(row, 2) = two_sigma[i];
      (*t[i])(row, 1) = 1.0e6f;  // the one-sigma level never enters
    }
  }
};

// With E the extreme and S the two-sigma pose, the maximum is the larger of max E + 2 sigma and
// max S + peak sigma, and the minimum mirrors it. For equal tables, 10 + 2 = 12 beats 8 + 3.7 =
// 11.7, while 8 - 3.7 = 4.3 is below 10 - 2 = 8, so the two ends can come from different
// combinations.
TEST(BestEstimateMotionExtremes, TwoWaysOfCombiningOverTheFourPoses) {
  struct Case {
    const char* name;
    float extreme[4], two_sigma[4];
    float sigma, peak;
    float gmax, gmin;
  };
  // Columns are name, E, S, sigma, peak factor, expected maximum and minimum. The poses count as
  // an envelope whatever table they stand in: with sigma 0 the maximum 12 comes from the third S
  // entry and the minimum -5 from the fourth.
  const Case cases[] = {
      {"equal tables", {10, 10, 10, 10}, {8, 8, 8, 8}, 1.0f, 3.7f, 12.0f, 4.3f},
      {"no wave motion: envelope of E and S", {10, -3, 4, 2}, {8, 1, 12, -5}, 0.0f, 3.7f, 12.0f, -5.0f},
      {"peak factor 2: same term both ways", {10, -3, 4, 2}, {8, 1, 12, -5}, 1.5f, 2.0f, 15.0f, -8.0f},
      {"an empty row", {0, 0, 0, 0}, {0, 0, 0, 0}, 2.0f, 3.5f, 7.0f, -7.0f},
      {"two sigma beats the peak", {0, 0, 0, 0}, {0, 0, 0, 0}, 2.0f, 1.5f, 4.0f, -4.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int row : {3, 4}) {
      Poses p;
      // The cases are const and set() takes pointers to non-const float, so the values are copied
      // into local arrays first.
      float e[4], s[4];
      for (int i = 0; i < 4; ++i) e[i] = c.extreme[i], s[i] = c.two_sigma[i];
      p.set(row, e, s);
      float other[4] = {1e5f, 1e5f, 1e5f, 1e5f};
      // The neighbouring row gets 1e5 in both levels, so reading row 4 for row 3, or the reverse,
      // would swamp the expected maximum.
      p.set(row == 3 ? 4 : 3, other, other);
      float gmax = 0, gmin = 0;
      GETWFCOR(6, p.gxmax, p.gxmin, p.gymax, p.gymin, row, c.sigma, c.peak, gmax, gmin);
      EXPECT_FLOAT_EQ(gmax, c.gmax);
      EXPECT_FLOAT_EQ(gmin, c.gmin);
    }
  }
}

// Both tables live on the heap and are value-initialised. The loop below makes a new pair for each
// case, so entries set by one fill function cannot leak into the next.
struct LineArrays {
  std::unique_ptr<LineLevelValues> hf = std::make_unique<LineLevelValues>();
  std::unique_ptr<LineOffsetValues> lf = std::make_unique<LineOffsetValues>();
};

// The offset table is indexed by line, level and side, the amplitude table by line, offset level,
// wave level and side. Side 1 is added and side 2 subtracted: offsets 100 and 60 with amplitudes
// 30 and 25 give 100 + 30 = 130 and 60 - 25 = 35.
TEST(LineExtremesByAlgorithm, BlocksAndCodesSelectTheirCaseAndLevel) {
  constexpr int L = 7;
  // Serves both as the values passed in and as those expected back, because MAX_MIN_FILTER takes
  // these four by reference and can leave them standing, as the last case shows.
  struct Result {
    float hfmax, hfmin, netmax, netmin;
  };
  // The sign of entry (L, 1, 1) decides how an amplitude is applied. With a negative one, offsets
  // -20 and 10 and amplitude 4 give -20 - 4 = -24 and 10 + 4 = 14, and the pair is then put in
  // order as 14 and -24.
  struct Case {
    const char* name;
    int block, code, sigsel;
    // A plain function pointer, so the lambdas in the table must not capture; L is usable inside
    // them because it is constexpr.
    void (*fill)(LineArrays&);
    Result in, out;
  };
  // Blocks 2 and 1 with code 0 combine extreme offset with two-sigma amplitude and the reverse:
  // max(100 + 10, 90 + 25) = 115 and min(50 - 8, 60 - 20) = 40. They differ in the smaller
  // amplitude reported, 8 for block 2 but 20 for block 1, so the two paths cannot be merged. In
  // block 1, codes 2 to 4 take one of their levels from sigsel.
  const Case cases[] = {
      {"upper bound block", 3, 0, 2,
       [](LineArrays& a) {
         (*a.lf)(L, 1, 1) = 80, (*a.lf)(L, 3, 1) = 100, (*a.lf)(L, 3, 2) = 60;
         (*a.hf)(L, 3, 3, 1) = 30, (*a.hf)(L, 3, 3, 2) = 25;
       },
       {}, {30, 25, 130, 35}},
      {"minus amplitude larger: exchanged", 3, 0, 2,
       [](LineArrays& a) {
         (*a.lf)(L, 1, 1) = 80, (*a.lf)(L, 3, 1) = 100, (*a.lf)(L, 3, 2) = 60;
         (*a.hf)(L, 3, 3, 1) = 30, (*a.hf)(L, 3, 3, 2) = 40;
       },
       {}, {40, 30, 130, 20}},
      {"negative minus amplitude floored, net not", 3, 0, 2,
       [](LineArrays& a) {
         (*a.lf)(L, 1, 1) = 80, (*a.lf)(L, 3, 1) = 100, (*a.lf)(L, 3, 2) = 60;
         (*a.hf)(L, 3, 3, 1) = 30, (*a.hf)(L, 3, 3, 2) = -2;
       },
       {}, {30, 0, 130, 62}},
      {"negative quantity turns the amplitude", 3, 0, 2,
       [](LineArrays& a) {
         (*a.lf)(L, 1, 1) = -5, (*a.lf)(L, 3, 1) = -20, (*a.lf)(L, 3, 2) = 10;
         (*a.hf)(L, 3, 3, 1) = 4, (*a.hf)(L, 3, 3, 2) = 4;
       },
       {}, {4, 4, 14, -24}},
      {"negative zero counts as negative", 3, 0, 2,
       [](LineArrays& a) {
         (*a.lf)(L, 1, 1) = -0.0f, (*a.lf)(L, 3, 1) = 50, (*a.lf)(L, 3, 2) = 50;
         (*a.hf)(L, 3, 3, 1) = 4, (*a.hf)(L, 3, 3, 2) = 4;
       },
       {}, {4, 4, 54, 46}},
      {"best estimate block", 2, 0, 2,
       [](LineArrays& a) {
         (*a.lf)(L, 1, 1) = 1, (*a.lf)(L, 3, 1) = 100, (*a.lf)(L, 2, 1) = 90, (*a.lf)(L, 3, 2) = 50,
                      (*a.lf)(L, 2, 2) = 60;
         (*a.hf)(L, 3, 2, 1) = 10, (*a.hf)(L, 2, 3, 1) = 25, (*a.hf)(L, 3, 2, 2) = 8, (*a.hf)(L, 2, 3, 2) = 20;
       },
       {}, {25, 8, 115, 40}},
      {"lower bound reads the mean case only", 1, 0, 2,
       [](LineArrays& a) {
         (*a.lf)(L, 1, 1) = 1, (*a.lf)(L, 3, 1) = 100, (*a.lf)(L, 2, 1) = 90, (*a.lf)(L, 3, 2) = 50,
                      (*a.lf)(L, 2, 2) = 60;
         (*a.hf)(L, 4, 2, 1) = 10, (*a.hf)(L, 4, 3, 1) = 25, (*a.hf)(L, 4, 2, 2) = 8, (*a.hf)(L, 4, 3, 2) = 20;
         (*a.hf)(L, 3, 3, 1) = (*a.hf)(L, 2, 3, 1) = 1e5f;
       },
       {}, {25, 20, 115, 40}},
      {"upper bound code", 1, 1, 1,
       [](LineArrays& a) {
         (*a.lf)(L, 1, 1) = 1, (*a.lf)(L, 3, 1) = 100, (*a.lf)(L, 3, 2) = 50;
         (*a.hf)(L, 3, 3, 1) = 12, (*a.hf)(L, 3, 3, 2) = 9, (*a.hf)(L, 3, 1, 1) = 1e5f;
       },
       {}, {12, 9, 112, 41}},
      {"peak LF with n-sigma WF (n 1)", 1, 4, 1,
       [](LineArrays& a) {
         (*a.lf)(L, 1, 1) = 1, (*a.lf)(L, 3, 1) = 100, (*a.lf)(L, 3, 2) = 50;
         (*a.hf)(L, 3, 1, 1) = 6, (*a.hf)(L, 3, 1, 2) = 5, (*a.hf)(L, 3, 3, 1) = 1e5f;
       },
       {}, {6, 5, 106, 45}},
      {"n-sigma LF with peak WF (n 1)", 1, 2, 1,
       [](LineArrays& a) {
         (*a.lf)(L, 1, 1) = 70, (*a.lf)(L, 1, 2) = 65, (*a.lf)(L, 3, 1) = 1e5f;
         (*a.hf)(L, 1, 3, 1) = 7, (*a.hf)(L, 1, 3, 2) = 6;
       },
       {}, {7, 6, 77, 59}},
      {"code 3 with n 2", 1, 3, 2,
       [](LineArrays& a) {
         (*a.lf)(L, 1, 1) = 1, (*a.lf)(L, 2, 1) = 80, (*a.lf)(L, 2, 2) = 60;
         (*a.hf)(L, 2, 3, 1) = 7, (*a.hf)(L, 2, 3, 2) = 6;
       },
       {}, {7, 6, 87, 54}},
      {"code outside 0..4 keeps what was passed, ordered", 1, 5, 2, [](LineArrays&) {}, {1, 2, 3, 4},
       {2, 1, 4, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LineArrays a;
    c.fill(a);
    // Starts from the case's input values, since a code outside the known range must return them
    // unchanged apart from the ordering: 1, 2, 3, 4 comes back as 2, 1, 4, 3.
    Result r = c.in;
    MAX_MIN_FILTER(c.block, c.code, c.sigsel, L, r.hfmax, r.hfmin, r.netmax, r.netmin, *a.hf, *a.lf);
    EXPECT_FLOAT_EQ(r.hfmax, c.out.hfmax);
    EXPECT_FLOAT_EQ(r.hfmin, c.out.hfmin);
    EXPECT_FLOAT_EQ(r.netmax, c.out.netmax);
    EXPECT_FLOAT_EQ(r.netmin, c.out.netmin);
  }
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

// The pose tables are indexed by motion row and level. The yaw and bx/by tables have a level index
// only.
struct VesselTables {
  PoseTable gxmax{}, gxmin{}, gymax{}, gymin{}, unused{};
  LevelValues yawmax{}, yawmin{}, bxmax{}, bymax{}, bxmin{}, bymin{};
};

struct MotionRow {
  float siglf, sighf, maxlf, minlf, maxt, mint;
};

// Wraps the long argument list of GETMOTNDAT so that the tests name only what they vary. The
// gausfk default matters for code 6 alone among these cases, where it replaces the passed factor.
MotionRow motion_row(const VesselTables& v, int II, int level, int code, float factor, float sigma, bool spm,
                     float gausfk = 3.7f) {
  // A result the call fails to write stays -1, which none of the expectations equals.
  MotionRow r{-1, -1, -1, -1, -1, -1};
  GETMOTNDAT(II, level, code, gausfk, factor, v.gxmax, v.gxmin, v.gymax, v.gymin, v.unused, v.unused, v.unused,
             v.unused, sigma, v.yawmax, v.yawmin, v.bxmax, v.bymax, v.bxmin, v.bymin, r.siglf, r.sighf, r.maxlf,
             r.minlf, r.maxt, r.mint, spm ? 1 : 0);
  return r;
}

// Surge poses: the x pair spreads 2.0 (one sigma) and 3.6 (two sigma), the
// y pair 1.0 and 1.5; extreme level x in [95, 108].
VesselTables surge_tables() {
  VesselTables v;
  const float xmax[3] = {101.0f, 101.8f, 108.0f}, xmin[3] = {99.0f, 98.2f, 95.0f};
  const float ymax[3] = {100.5f, 100.75f, 104.0f}, ymin[3] = {99.5f, 99.25f, 97.0f};
  for (int k = 1; k <= 3; ++k) {
    v.gxmax(1, k) = xmax[k - 1], v.gxmin(1, k) = xmin[k - 1];
    v.gymax(1, k) = ymax[k - 1], v.gymin(1, k) = ymin[k - 1];
  }
  // The surge row with the single-point flag takes its extremes from these tables instead of the
  // pose tables.
  v.bxmax(1) = 1.0f, v.bxmax(2) = 2.0f, v.bxmax(3) = 3.0f;
  v.bxmin(1) = 5.0f, v.bxmin(2) = 6.0f, v.bxmin(3) = 7.0f;  // above the maxima: still ordered
  return v;
}

// The low-frequency sigma averages half the one-sigma spread and a quarter of the two-sigma
// spread, using the wider pair: (2.0 / 2 + 3.6 / 4) / 2 = 0.95. The level picks the offset used in
// the totals, but the reported maxlf and minlf stay at the extreme level.
TEST(VesselMotionStatistics, SigmaFromThePoseSpreadsAndTotalsByLevel) {
  const VesselTables v = surge_tables();
  struct Case {
    const char* name;
    int level, code;
    float factor, sigma;
    bool spm;
    MotionRow expected;
  };
  // At level 2 the total is 101.8 + 3.7 * 2 = 109.2 while 108 is reported. Single point orders 2
  // and 6 first, giving 6 + 2 = 8 and 2 - 2 = 0. Code 6 takes max(108 + 2, 101.8 + 3.7) = 110 and
  // min(95 - 2, 98.2 - 3.7) = 93.
  const Case cases[] = {
      {"extreme level, upper bound", 3, 1, 3.7f, 2.0f, false, {0.95f, 2.0f, 108.0f, 95.0f, 115.4f, 87.6f}},
      {"two-sigma totals, extreme reported", 2, 2, 3.7f, 2.0f, false, {0.95f, 2.0f, 108.0f, 95.0f, 109.2f, 90.8f}},
      {"no wave motion", 1, 4, 2.0f, 0.0f, false, {0.95f, 0.0f, 108.0f, 95.0f, 101.0f, 99.0f}},
      {"single point: envelope extremes, ordered", 2, 1, 2.0f, 1.0f, true, {0.95f, 1.0f, 7.0f, 3.0f, 8.0f, 0.0f}},
      {"level outside the tables takes the extreme", 5, 5, 1.0f, 1.0f, false,
       {0.95f, 1.0f, 108.0f, 95.0f, 109.0f, 94.0f}},
      {"best estimate ignores level and factor", 9, 6, 99.0f, 1.0f, false,
       {0.95f, 1.0f, 108.0f, 95.0f, 110.0f, 93.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const MotionRow r = motion_row(v, 1, c.level, c.code, c.factor, c.sigma, c.spm);
    EXPECT_NEAR(r.siglf, c.expected.siglf, 1e-5);
    EXPECT_FLOAT_EQ(r.sighf, c.expected.sighf);
    EXPECT_FLOAT_EQ(r.maxlf, c.expected.maxlf);
    EXPECT_FLOAT_EQ(r.minlf, c.expected.minlf);
    EXPECT_NEAR(r.maxt, c.expected.maxt, 1e-4);
    EXPECT_NEAR(r.mint, c.expected.mint, 1e-4);
  }
}

// Yaw is row 3 and heave row 4. The yaw tables are filled the wrong way round on purpose, so the
// expected spread is an absolute one and the extremes must come back ordered.
TEST(VesselMotionStatistics, YawFromItsOwnTablesAndHeaveWithoutSinglePointExtremes) {
  VesselTables v;
  v.yawmax(1) = -0.1f, v.yawmin(1) = 0.1f;  // the maximum table below the minimum
  v.yawmax(2) = -0.2f, v.yawmin(2) = 0.2f;
  v.yawmax(3) = -0.3f, v.yawmin(3) = 0.35f;
  v.gxmax(3, 3) = 5.0f;  // pose-table yaw serves the best estimate only
  MotionRow r = motion_row(v, 3, 3, 1, 2.0f, 0.01f, false);
  EXPECT_NEAR(r.siglf, 0.1f, 1e-6);  // twice the spread at two sigma: half the one-sigma spread
  EXPECT_FLOAT_EQ(r.maxlf, 0.35f);
  EXPECT_FLOAT_EQ(r.minlf, -0.3f);
  EXPECT_NEAR(r.maxt, 0.37f, 1e-6);
  r = motion_row(v, 3, 3, 6, 2.0f, 0.01f, false);
  EXPECT_NEAR(r.maxt, 5.0f + 2 * 0.01f, 1e-5);  // E + 2 sigma beats S + GAUSFK sigma

  VesselTables h;
  // Levels grow evenly at 0.4 per sigma, so both spread terms give the same sigma: 0.8 / 2 = 1.6 /
  // 4 = 0.4.
  for (int k = 1; k <= 3; ++k) h.gxmax(4, k) = 0.4f * k, h.gxmin(4, k) = -0.4f * k;
  // With the single-point flag the heave offsets drop out and the total is the wave part alone, 3
  // * 0.5 = 1.5. The same call without the flag adds the level 2 offset, 0.8.
  r = motion_row(h, 4, 2, 1, 3.0f, 0.5f, true);
  EXPECT_FLOAT_EQ(r.maxlf, 0.0f);
  EXPECT_FLOAT_EQ(r.minlf, 0.0f);
  EXPECT_FLOAT_EQ(r.maxt, 1.5f);
  EXPECT_FLOAT_EQ(r.mint, -1.5f);
  EXPECT_NEAR(r.siglf, 0.4f, 1e-6);  // still from row 4 of the pose tables
  r = motion_row(h, 4, 2, 1, 3.0f, 0.5f, false);
  EXPECT_FLOAT_EQ(r.maxlf, 1.2f);
  EXPECT_FLOAT_EQ(r.minlf, -1.2f);
  EXPECT_FLOAT_EQ(r.maxt, 0.8f + 1.5f);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

// The worked example: extreme snapshots 620, 540, 380, 450; one-sigma
// 520, 470, 530, 480; two-sigma 545, 440, 555, 450; mean snapshot 500.
struct LoadExample {
  // Columns 1 to 4 are the extreme snapshots, 5, 6, 9 and 10 one-sigma, 7, 8, 11 and 12 two-sigma,
  // and 13 the mean. The one-sigma and two-sigma pairs alternate, so the values below are not in
  // the order of the comment above.
  LoadSnapshots lf{};
  LoadSnapshotAmplitudes wf{};
  static constexpr int kComponent = 3;
  LoadExample() {
    const float values[13] = {620, 540, 380, 450, 520, 470, 545, 440, 530, 480, 555, 450, 500};
    for (int j = 1; j <= 13; ++j) {
      lf(kComponent, j) = values[j - 1];
      lf(kComponent - 1, j) = lf(kComponent + 1, j) = 1.0e5f;  // other components never enter
    }
  }
};

struct LoadRow {
  float siglf, maxlf, minlf, sighf, wfextreme, max, min;
};

// The array reference makes the compiler insist on exactly four snapshot numbers. Unlike
// motion_row, the results start at 0, so an expected 0 does not prove that the call wrote it.
LoadRow load_row(const LoadExample& e, int code, int level, float mean, float reference, const int (&picked)[4]) {
  LoadRow r{};
  GETLOADS(code, e.lf, e.wf, mean, reference, e.kComponent, level, picked[0], picked[1], picked[2], picked[3], r.siglf,
           r.maxlf, r.minlf, r.sighf, r.wfextreme, r.max, r.min);
  return r;
}

// Snapshots are shifted by the passed mean less snapshot 13: 505 - 500 = 5 turns 620 into 625 and
// 380 into 385. Sigma uses the largest distance from snapshot 13, with the two-sigma one halved:
// (30 + 60 / 2) / 2 = 30, untouched by the shift.
TEST(VesselLoadStatistics, WorkedExampleByCode) {
  const int picked[4] = {1, 3, 2, 4};
  LoadExample e;
  LoadRow r = load_row(e, 1, 3, 505.0f, 0.0f, picked);
  EXPECT_FLOAT_EQ(r.siglf, 30.0f);
  EXPECT_FLOAT_EQ(r.maxlf, 625.0f);
  EXPECT_FLOAT_EQ(r.minlf, 385.0f);
  // No wave-frequency amplitudes: every code but 6 totals the extremes.
  EXPECT_FLOAT_EQ(r.max, 625.0f);
  EXPECT_FLOAT_EQ(r.min, 385.0f);
  EXPECT_FLOAT_EQ(r.sighf, 0.0f);
  EXPECT_FLOAT_EQ(r.wfextreme, 0.0f);

  const float extreme_amplitudes[4] = {40, 35, 45, 38};
  // Amplitudes are indexed by component, level and snapshot. Each one goes with its own snapshot:
  // 625 + 40 = 665, not 625 + 45, and 385 - 45 = 340.
  for (int j = 1; j <= 4; ++j) e.wf(e.kComponent, 3, j) = extreme_amplitudes[j - 1];
  for (int code : {1, 0, 2, 3, 4, 5}) {
    SCOPED_TRACE(code);
    r = load_row(e, code, 3, 505.0f, 0.0f, picked);
    EXPECT_FLOAT_EQ(r.max, 665.0f);
    EXPECT_FLOAT_EQ(r.min, 340.0f);
    EXPECT_FLOAT_EQ(r.wfextreme, 45.0f);
  }
  // Code 1 takes the extreme level whatever level is passed.
  r = load_row(e, 1, 1, 505.0f, 0.0f, picked);
  EXPECT_FLOAT_EQ(r.max, 665.0f);

  const float two_sigma_amplitudes[4] = {25, 22, 28, 24};
  for (int j = 1; j <= 4; ++j) e.wf(e.kComponent, 2, j) = two_sigma_amplitudes[j - 1];
  const int two_sigma_snapshots[4] = {7, 8, 11, 12};
  const float peak_at_two_sigma[4] = {42, 44, 41, 43};
  // Code 6 pairs extreme snapshots with two-sigma amplitudes and two-sigma snapshots with extreme
  // ones. The first pairing wins both ends here, 625 + 25 = 650 and 385 - 28 = 357, against 560 +
  // 41 = 601 and 445 - 44 = 401. The 45 stored earlier at snapshot 3 is still there, so a
  // wfextreme of 44 shows that it stays out.
  for (int i = 0; i < 4; ++i) e.wf(e.kComponent, 3, two_sigma_snapshots[i]) = peak_at_two_sigma[i];
  for (int level : {1, 3}) {
    r = load_row(e, 6, level, 505.0f, 0.0f, picked);
    EXPECT_FLOAT_EQ(r.max, 650.0f);
    EXPECT_FLOAT_EQ(r.min, 357.0f);
    EXPECT_FLOAT_EQ(r.wfextreme, 44.0f);
  }
  // A reference value lowers the levels only.
  const LoadRow shifted = load_row(e, 6, 3, 505.0f, 100.0f, picked);
  // 650 - 100 and 357 - 100; sigma and the wave extreme are differences, so a reference leaves
  // them alone.
  EXPECT_FLOAT_EQ(shifted.max, 550.0f);
  EXPECT_FLOAT_EQ(shifted.min, 257.0f);
  EXPECT_FLOAT_EQ(shifted.maxlf, 525.0f);
  EXPECT_FLOAT_EQ(shifted.minlf, 285.0f);
  EXPECT_FLOAT_EQ(shifted.siglf, 30.0f);
  EXPECT_FLOAT_EQ(shifted.wfextreme, 44.0f);
}

TEST(VesselLoadStatistics, WaveFrequencySigmaAndTheBestEstimateWithoutAmplitudes) {
  const int picked[4] = {1, 2, 3, 4};
  LoadExample e;
  // The wave sigma averages three terms: the largest one-sigma amplitude, 12, and the halves of
  // the two-sigma amplitudes at a one-sigma and a two-sigma snapshot, 26 / 2 = 13 and 30 / 2 = 15.
  e.wf(e.kComponent, 1, 9) = 12.0f, e.wf(e.kComponent, 1, 5) = -20.0f;  // with sign: -20 is not the largest
  e.wf(e.kComponent, 2, 10) = 26.0f;
  e.wf(e.kComponent, 2, 12) = 30.0f;
  const LoadRow r = load_row(e, 2, 3, 500.0f, 0.0f, picked);
  EXPECT_NEAR(r.sighf, (12.0f + 13.0f + 15.0f) / 3.0f, 1e-5);

  // A fresh example without amplitudes, so code 6 reduces to the envelope of extreme and two-sigma
  // snapshots. The 700 enters the total maximum but not maxlf, which keeps to the extreme
  // snapshots.
  LoadExample bare;
  bare.lf(bare.kComponent, 11) = 700.0f;  // a two-sigma load beyond the extreme snapshots
  const LoadRow best = load_row(bare, 6, 3, 500.0f, 0.0f, picked);
  EXPECT_FLOAT_EQ(best.max, 700.0f);
  EXPECT_FLOAT_EQ(best.maxlf, 620.0f);
  EXPECT_FLOAT_EQ(best.min, 380.0f);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
