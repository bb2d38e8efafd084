// Extremes of the summary by algorithm: vessel motions under the net-loads
// best estimate, line and hinge quantities per block.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "summary/extremes.hpp"

namespace harlox {
namespace {

struct Poses {
  PoseTable gxmax{}, gxmin{}, gymax{}, gymin{};
  void set(int row, float extreme[4], float two_sigma[4]) {
    PoseTable* t[4] = {&gxmax, &gxmin, &gymax, &gymin};
    for (int i = 0; i < 4; ++i) {
      (*t[i])(row, 3) = extreme[i];
      (*t[i])(row, 2) = two_sigma[i];
      (*t[i])(row, 1) = 1.0e6f;  // the one-sigma level never enters
    }
  }
};

TEST(BestEstimateMotionExtremes, TwoWaysOfCombiningOverTheFourPoses) {
  struct Case {
    const char* name;
    float extreme[4], two_sigma[4];
    float sigma, peak;
    float gmax, gmin;
  };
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
      float e[4], s[4];
      for (int i = 0; i < 4; ++i) e[i] = c.extreme[i], s[i] = c.two_sigma[i];
      p.set(row, e, s);
      float other[4] = {1e5f, 1e5f, 1e5f, 1e5f};
      p.set(row == 3 ? 4 : 3, other, other);
      float gmax = 0, gmin = 0;
      GETWFCOR(6, p.gxmax, p.gxmin, p.gymax, p.gymin, row, c.sigma, c.peak, gmax, gmin);
      EXPECT_FLOAT_EQ(gmax, c.gmax);
      EXPECT_FLOAT_EQ(gmin, c.gmin);
    }
  }
}

struct LineArrays {
  std::unique_ptr<LineLevelValues> hf = std::make_unique<LineLevelValues>();
  std::unique_ptr<LineOffsetValues> lf = std::make_unique<LineOffsetValues>();
};

TEST(LineExtremesByAlgorithm, BlocksAndCodesSelectTheirCaseAndLevel) {
  constexpr int L = 7;
  struct Result {
    float hfmax, hfmin, netmax, netmin;
  };
  struct Case {
    const char* name;
    int block, code, sigsel;
    void (*fill)(LineArrays&);
    Result in, out;
  };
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
    Result r = c.in;
    MAX_MIN_FILTER(c.block, c.code, c.sigsel, L, r.hfmax, r.hfmin, r.netmax, r.netmin, *a.hf, *a.lf);
    EXPECT_FLOAT_EQ(r.hfmax, c.out.hfmax);
    EXPECT_FLOAT_EQ(r.hfmin, c.out.hfmin);
    EXPECT_FLOAT_EQ(r.netmax, c.out.netmax);
    EXPECT_FLOAT_EQ(r.netmin, c.out.netmin);
  }
}

}  // namespace
}  // namespace harlox
