// Helpers of a vertical elastic line: element top tension, stretched-length
// integral and stretch factor, against the closed forms written out
// independently here.
#include "util/vertline.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

TEST(Dtkltn, AddsTheWeightsOfTheElementsFromKDownToN) {
  const double slen[] = {10.0, 20.0, 30.0, 40.0};
  const double wetwt[] = {0.1, -0.05, 0.2, 0.5};
  struct Case {
    std::int32_t k, n;
    double tk;
  };
  // Element weights w*L: 1, -1, 6, 20; TN = 5.
  const Case cases[] = {{1, 4, 31.0}, {1, 3, 11.0}, {2, 3, 10.0}, {3, 3, 11.0},
                        {4, 4, 25.0}, {2, 2, 4.0},  {4, 3, 5.0},  {5, 1, 5.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.k) + ".." + std::to_string(c.n));
    double tk = -1.0;
    DTKLTN(slen, wetwt, c.k, 99, c.n, tk, 5.0);
    EXPECT_DOUBLE_EQ(tk, c.tk);
  }
}

TEST(Dtkltn, SumsUpwardsAndAddsTheBottomTensionLast) {
  // In this order 1 + 1 + 1e16 is exact; adding TN first would round each 1
  // away.
  const double slen[] = {1.0, 1.0};
  const double wetwt[] = {1.0, 1.0};
  double tk = 0.0;
  DTKLTN(slen, wetwt, 1, 2, 2, tk, 1e16);
  EXPECT_EQ(tk, 1e16 + 2.0);
  // K above N: the bottom tension itself.
  DTKLTN(slen, wetwt, 3, 2, 2, tk, 0.1);
  EXPECT_EQ(tk, 0.1);
}

// The stretched length of an element between end tensions lo and hi, from
// the integral of (1 + a1 T + a2 T^2 + a3 T^3) / w.
double stretched(const double* a, double w, double lo, double hi) {
  auto p = [](double t, int k) { return std::pow(t, k); };
  return ((hi - lo) + a[0] * (p(hi, 2) - p(lo, 2)) / 2.0 + a[1] * (p(hi, 3) - p(lo, 3)) / 3.0 +
          a[2] * (p(hi, 4) - p(lo, 4)) / 4.0) /
         w;
}

TEST(Sfncdp, DifferencesAreStretchedLengths) {
  struct Case {
    const char* name;
    double a[3];
    double w;
    double top, bottom;
  };
  const Case cases[] = {
      {"linear, sinking", {1e-4, 0.0, 0.0}, 0.05, 500.0, 450.0},
      {"cubic, sinking", {1e-4, 1e-7, 1e-10}, 0.05, 500.0, 450.0},
      {"nylon-like", {8.36e-3, -6.2e-6, 1.7e-9}, 0.002, 300.0, 299.0},
      {"buoyant: tension rises downwards", {1e-4, 1e-7, 1e-10}, -0.02, 200.0, 210.0},
      {"inextensible", {0.0, 0.0, 0.0}, 0.09, 970.2, 943.2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    double top = 0.0, bottom = 0.0;
    SFNCDP(c.a, c.top, c.w, top);
    SFNCDP(c.a, c.bottom, c.w, bottom);
    const double expected = stretched(c.a, c.w, c.bottom, c.top);
    EXPECT_GT(top - bottom, 0.0);
    EXPECT_NEAR(top - bottom, expected, 1e-9 * std::fabs(expected) + 1e-9);
  }
  // One element of 1000 ft at 0.05 kips/ft, 1e-4 per kip, 500 kips on top:
  // 1000 (1 + 0.05) - 1e-4 * 0.05 * 1000^2 / 2 = 1047.5.
  const double a[3] = {1e-4, 0.0, 0.0};
  double top = 0.0, bottom = 0.0;
  SFNCDP(a, 500.0, 0.05, top);
  SFNCDP(a, 450.0, 0.05, bottom);
  EXPECT_NEAR(top - bottom, 1047.5, 1e-9);
}

TEST(Sfncdp, TakesTheSizeOfTheTension) {
  const double a[3] = {1e-4, 1e-7, 1e-10};
  double plus = 0.0, minus = 0.0;
  SFNCDP(a, 123.0, 0.3, plus);
  SFNCDP(a, -123.0, 0.3, minus);
  EXPECT_EQ(plus, minus);
  EXPECT_NEAR(
      plus,
      (123.0 + 1e-4 * 123.0 * 123.0 / 2 + 1e-7 * std::pow(123.0, 3) / 3 + 1e-10 * std::pow(123.0, 4) / 4) / 0.3,
      1e-9);
}

TEST(Sfcdp2, IsOnePlusTheStrain) {
  const double a[3] = {1e-4, 1e-6, 1e-8};
  struct Case {
    double t, factor;
  };
  const Case cases[] = {{0.0, 1.0}, {100.0, 1.0 + 0.01 + 0.01 + 0.01}, {-100.0, 1.03}, {10.0, 1.00111}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t);
    EXPECT_NEAR(SFCDP2(a, c.t), c.factor, 1e-15);
  }
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
