#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "util/special.hpp"

namespace {
namespace HARLOX_UNIT_ID {

using namespace harlox;

// Reference values below are J_n, Y_n, I_n, K_n, Gamma and the upper
// incomplete gamma at the float value of the argument, to ten digits
// (mpmath, 30 digits working precision).
struct BesselCase {
  int32_t n;
  float x;
  double ref;
};

::testing::AssertionResult close_to(double got, double ref, double rel, double abs = 0.0) {
  const double err = std::fabs(got - ref);
  if (err <= rel * std::fabs(ref) + abs) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got " << got << ", expected " << ref << " (error " << err / std::fabs(ref)
                                       << " relative)";
}

TEST(Besj, MatchesReferenceValuesAcrossOrdersAndArguments) {
  const BesselCase cases[] = {
      {0, 1.0f, 0.7651976866},     {1, 1.0f, 0.4400505857},     {2, 1.0f, 0.1149034849},
      {0, 2.5f, -0.04838377647},   {1, 5.0f, -0.3275791376},    {2, 10.0f, 0.2546303137},
      {5, 3.0f, 0.04302843488},    {0, 20.0f, 0.1670246643},    {3, 0.1f, 2.082031669e-5},
      {10, 7.5f, 0.03899825789},   {1, 15.0f, 0.2051040386},    {0, 50.0f, 0.05581232767},
      {2, 80.0f, 0.0683407331},    {20, 30.0f, 0.004831019993}, {5, 70.0f, 0.02605812982},
      {1, 90.0f, 0.07992564671},
  };
  for (const auto& c : cases) {
    float bj = -99.0f;
    int32_t ier = -1;
    BESJ(c.x, c.n, bj, 1e-6f, ier);
    SCOPED_TRACE(::testing::Message() << "J" << c.n << "(" << c.x << ")");
    EXPECT_EQ(ier, 0);
    // The recurrence runs in double: only the final rounding to float and the
    // convergence test remain.
    EXPECT_TRUE(close_to(bj, c.ref, 2e-7));
  }
}

TEST(Besj, StatusCodesAndTheResultArgument) {
  // bj: the result afterwards; -99 is the caller's value left untouched.
  struct Case {
    float x;
    int32_t n;
    int32_t ier;
    float bj;
  };
  const Case cases[] = {
      {1.0f, -1, 1, -99.0f},   // negative order
      {0.0f, 0, 2, -99.0f},    // argument not positive
      {-2.0f, 1, 2, -99.0f},
      {1.0f, 29, 4, -99.0f},   // INT(20 + 10 - 1/3) = 29 orders allowed
      {15.0f, 95, 4, -99.0f},  // 20 + 150 - 75
      {15.5f, 97, 4, -99.0f},  // INT(90 + 7.75)
      {1.0f, 28, 3, 0.0f},     // starting order beyond the limit: no trial, 0
      {15.0f, 94, 3, 0.0f},
      {15.5f, 96, 3, 0.0f},
      {101.0f, 0, 3, 0.0f},    // 1.4 X + 60/X beyond 90 + X/2: no trial
      // Not a number is refused like X <= 0. An infinite or huge X used to
      // run one trial of 2**31 recurrence steps (15 s) to a meaningless value
      // (1 at infinity); from X = 100.5 on the answer without a trial comes
      // at once.
      {std::numeric_limits<float>::quiet_NaN(), 0, 2, -99.0f},
      {-std::numeric_limits<float>::infinity(), 3, 2, -99.0f},
      {std::numeric_limits<float>::infinity(), 0, 3, 0.0f},
      {std::numeric_limits<float>::infinity(), 1000, 3, 0.0f},
      {std::numeric_limits<float>::max(), 2, 3, 0.0f},
      {5e9f, 0, 3, 0.0f},       // the 32-bit order limit saturates from 4.3e9
      {1e6f, 7, 3, 0.0f},
      {100.5f, 0, 3, 0.0f},
      {200.0f, 190, 4, -99.0f},  // INT(90 + 100) orders allowed
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "X " << c.x << " N " << c.n);
    float bj = -99.0f;
    int32_t ier = -1;
    BESJ(c.x, c.n, bj, 1e-6f, ier);
    EXPECT_EQ(ier, c.ier);
    EXPECT_EQ(bj, c.bj);
  }
  // Two trials that agree neither to 1e-12 relative nor absolute: the last
  // estimate comes back with status 3.
  float bj = 0.0f;
  int32_t ier = -1;
  BESJ(95.0f, 0, bj, 1e-12f, ier);
  EXPECT_EQ(ier, 3);
  EXPECT_TRUE(close_to(bj, 0.08181196778, 1e-6));
}

TEST(Besj, AccuracyTestsOnTheChangeBetweenStartingOrders) {
  float bj = 0.0f;
  int32_t ier = -1;
  // |D| >= 1 accepts the first trial, started at order INT(X + 6) = 7; that
  // normalised recurrence gives 0.76522988 (mpmath), not J0(1) = 0.76519769.
  BESJ(1.0f, 0, bj, 1.0f, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_TRUE(close_to(bj, 0.7652298791, 1e-7));

  // Looser accuracy still gives about six digits.
  BESJ(1.0f, 0, bj, 1e-5f, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_NEAR(bj, 0.7651976866, 1e-6);

  // One trial only (order 27 with the limit 29): the relative test cannot
  // pass, but the change from 0 is below D, so the absolute test accepts.
  BESJ(1.0f, 25, bj, 1e-6f, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_TRUE(close_to(bj, 1.902951752e-33, 1e-6));

  // A single trial near the end of the argument range: accurate, but not
  // accepted by either test.
  BESJ(99.5f, 0, bj, 1e-6f, ier);
  EXPECT_EQ(ier, 3);
  EXPECT_TRUE(close_to(bj, -0.01954306641, 1e-6));
}

TEST(Besj, LargeArgumentLimitsOfTheStartingOrders) {
  // Checked against the standard library's J in long double. Up to
  // X = 96.6996536 two starting orders fit and confirm each other; just above
  // only one fits: the value is as good, but comes with IER 3. From
  // X = 99.5695801 the first starting order can already lie beyond the limit,
  // and then no trial runs at all.
  struct Case {
    float x;
    int32_t ier;
    bool computed;  // false: no trial, BJ = 0
  };
  const Case cases[] = {
      {96.6996536f, 0, true},
      {std::nextafter(96.6996536f, 100.0f), 3, true},
      {99.5f, 3, true},
      {99.5695801f, 3, false},
      {100.29f, 3, false},
  };
  for (const auto& c : cases) {
    for (int32_t n : {0, 1, 40, 90}) {
      SCOPED_TRACE(::testing::Message() << "J" << n << "(" << c.x << ")");
      float bj = -99.0f;
      int32_t ier = -1;
      BESJ(c.x, n, bj, 1e-6f, ier);
      EXPECT_EQ(ier, c.ier);
      const double ref = static_cast<double>(std::cyl_bessel_j(static_cast<long double>(n), c.x));
      if (c.computed) {
        EXPECT_NEAR(bj, ref, 2e-8);
      } else {
        EXPECT_EQ(bj, 0.0f);
      }
    }
  }
}

TEST(Besy, MatchesReferenceValuesOnBothFormsAndTheRecurrence) {
  const BesselCase cases[] = {
      {0, 1.0f, 0.08825696422},         {1, 1.0f, -0.7812128213},       {2, 1.0f, -1.650682607},
      {0, 2.5f, 0.4980703596},          {0, 4.0f, -0.01694073933},      {1, 4.0f, 0.3979257106},
      {0, 4.0000005f, -0.01694092907},  {1, 4.0000005f, 0.397925655},   {0, 4.5f, -0.1947050086},
      {1, 5.0f, 0.1478631434},          {2, 10.0f, -0.005868082442},    {5, 3.0f, -1.905945954},
      {0, 20.0f, 0.06264059681},        {1, 0.1f, -6.458951001},        {3, 7.0f, 0.268080603},
      {25, 1.0f, -6.696233897e+30},
  };
  for (const auto& c : cases) {
    float by = -99.0f;
    int32_t ier = -1;
    BESY(c.x, c.n, by, ier);
    SCOPED_TRACE(::testing::Message() << "Y" << c.n << "(" << c.x << ")");
    EXPECT_EQ(ier, 0);
    // Series and polynomial forms in float: about 1e-6 relative, and an
    // absolute floor near the zeros of Y.
    EXPECT_TRUE(close_to(by, c.ref, 2e-6, 1e-7));
  }
}

TEST(Besy, StatusCodesLeaveTheResultUntouched) {
  struct Case {
    float x;
    int32_t n;
    int32_t ier;
  };
  const Case cases[] = {
      {1.0f, -1, 1},     {0.0f, 0, 2},     {-1.0f, 2, 2},
      {1.0f, 30, 3},     // |Y30(1)| = 3.0e39
      {1e-30f, 2, 3},    // the first step of the recurrence overflows
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "X " << c.x << " N " << c.n);
    float by = -99.0f;
    int32_t ier = -1;
    BESY(c.x, c.n, by, ier);
    EXPECT_EQ(ier, c.ier);
    EXPECT_EQ(by, -99.0f);
  }
  // Orders 0 and 1 are not checked for size: Y1(2e-38) = -3.2e37 comes back.
  float by = 0.0f;
  int32_t ier = -1;
  BESY(2e-38f, 1, by, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_TRUE(close_to(by, -3.183098846e37, 1e-6));
}

TEST(Besi, MatchesReferenceValuesOnSeriesAndAsymptoticForms) {
  const BesselCase cases[] = {
      {0, 0.5f, 1.063483371},  {1, 0.5f, 0.2578943054},  {0, 1.0f, 1.266065878},   {1, 1.0f, 0.565159104},
      {0, 2.0f, 2.279585302},  {1, 2.0f, 1.590636855},   {0, 10.0f, 2815.716628},  {1, 10.0f, 2670.988304},
      {2, 3.0f, 2.245212441},  {1, 50.0f, 2.90307859e+20}, {0, 12.0f, 18948.92535}, {0, 13.0f, 49444.48958},
      {3, 13.0f, 34537.96038}, {20, 13.0f, 0.05128416382}, {5, 40.0f, 1.085831834e+16},
      {0, 59.0f, 2.186686616e+24},
  };
  for (const auto& c : cases) {
    float bi = -99.0f;
    int32_t ier = -1;
    BESI(c.x, c.n, bi, ier);
    SCOPED_TRACE(::testing::Message() << "I" << c.n << "(" << c.x << ")");
    EXPECT_EQ(ier, 0);
    EXPECT_TRUE(close_to(bi, c.ref, 1e-6));
  }
}

TEST(Besi, AsymptoticFormHoldsUpToAboutTwoAndAHalfRootX) {
  // Checked against the standard library's I in long double over the whole
  // range of the asymptotic form (12 < X < 60, N < X).
  for (float x = 12.25f; x < 60.0f; x += 0.25f) {
    const int32_t last = static_cast<int32_t>(2.5f * std::sqrt(x));
    for (int32_t n = 0; n <= last; ++n) {
      SCOPED_TRACE(::testing::Message() << "I" << n << "(" << x << ")");
      float bi = -99.0f;
      int32_t ier = -1;
      BESI(x, n, bi, ier);
      EXPECT_EQ(ier, 0);
      const double ref = static_cast<double>(std::cyl_bessel_i(static_cast<long double>(n), x));
      EXPECT_TRUE(close_to(bi, ref, 1e-5));
    }
  }
  // Beyond that the float sum cancels: near N = X the result is wrong even in
  // sign, with IER 0 (a known limit of the method).
  float bi = 0.0f;
  int32_t ier = -1;
  BESI(25.0f, 24, bi, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_LT(bi, 0.0f);  // -2.4e6
  EXPECT_GT(std::cyl_bessel_i(24.0L, 25.0L), 9.8e4L);
}

TEST(Besi, StatusCodesAndValuesAtZero) {
  struct Case {
    float x;
    int32_t n;
    int32_t ier;
    float bi;
  };
  const Case cases[] = {
      {1.0f, -1, 1, 1.0f},   {-1.0f, 0, 2, 1.0f},  {-1.0f, 3, 2, 1.0f},
      {0.0f, 0, 0, 1.0f},    {0.0f, 1, 0, 0.0f},   {0.0f, 2, 3, 0.0f},
      {60.0f, 0, 4, 1.0f},   {75.0f, 3, 4, 1.0f},
      {1e-10f, 5, 3, 0.0f},  // (X/2)**4/4! already below 1e-36
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "X " << c.x << " N " << c.n);
    float bi = -99.0f;
    int32_t ier = -1;
    BESI(c.x, c.n, bi, ier);
    EXPECT_EQ(ier, c.ier);
    EXPECT_EQ(bi, c.bi);
  }
}

TEST(Besk, MatchesReferenceValuesOnSeriesPolynomialAndRecurrence) {
  const BesselCase cases[] = {
      {0, 0.5f, 0.9244190712}, {1, 0.5f, 1.65644112},      {0, 1.0f, 0.4210244382},    {1, 1.0f, 0.6019072302},
      {0, 1.01f, 0.4150561497}, {1, 1.01f, 0.5917881875},  {0, 2.0f, 0.1138938727},    {1, 2.0f, 0.1398658818},
      {0, 10.0f, 1.778006232e-5}, {1, 10.0f, 1.864877345e-5}, {2, 3.0f, 0.06151045847}, {1, 50.0f, 3.444102227e-23},
      {0, 60.0f, 1.413897841e-27}, {3, 0.2f, 995.0245137},   {2, 0.5f, 7.550183551},     {4, 1.5f, 7.918870773},
  };
  for (const auto& c : cases) {
    float bk = -99.0f;
    int32_t ier = -1;
    BESK(c.x, c.n, bk, ier);
    SCOPED_TRACE(::testing::Message() << "K" << c.n << "(" << c.x << ")");
    EXPECT_EQ(ier, 0);
    EXPECT_TRUE(close_to(bk, c.ref, 1e-6));
  }
}

TEST(Besk, StatusCodes) {
  struct Case {
    float x;
    int32_t n;
    int32_t ier;
  };
  const Case cases[] = {{1.0f, -1, 1}, {0.0f, 0, 2}, {-3.0f, 1, 2}, {60.00001f, 0, 3}, {100.0f, 2, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "X " << c.x << " N " << c.n);
    float bk = -99.0f;
    int32_t ier = -1;
    BESK(c.x, c.n, bk, ier);
    EXPECT_EQ(ier, c.ier);
    EXPECT_EQ(bk, 0.0f);
  }
  // The recurrence stops at the first value above 1e36: K28(1) = 1.448e36,
  // whatever larger order was asked for.
  float bk = 0.0f;
  int32_t ier = -1;
  BESK(1.0f, 40, bk, ier);
  EXPECT_EQ(ier, 4);
  EXPECT_TRUE(close_to(bk, 1.448011945e36, 1e-5));
}

TEST(Gamma, MatchesReferenceValues) {
  struct Case {
    float x;
    double ref;
  };
  const Case cases[] = {
      {0.5f, 1.772453851},  {-0.5f, -3.544907702}, {3.7f, 4.170652016},   {10.0f, 362880.0},
      {34.5f, 5.044620868e+37}, {0.001f, 999.423725}, {1.5f, 0.8862269255}, {-2.5f, -0.9453087205},
      {0.25f, 3.625609908}, {7.25f, 1155.381014},   {-1.5f, 2.363271801},  {1.0000001f, 0.9999999312},
      {2.9999998f, 1.99999956},
  };
  for (const auto& c : cases) {
    float gx = -99.0f;
    int32_t ier = -1;
    GAMMA(c.x, gx, ier);
    SCOPED_TRACE(::testing::Message() << "Gamma(" << c.x << ")");
    EXPECT_EQ(ier, 0);
    // The eight-term polynomial is good to about 1.4e-6 relative.
    EXPECT_TRUE(close_to(gx, c.ref, 2e-6));
  }
  float gx = 0.0f;
  int32_t ier = -1;
  GAMMA(1.0f, gx, ier);
  EXPECT_EQ(gx, 1.0f);
  GAMMA(2.0f, gx, ier);
  EXPECT_NEAR(gx, 1.0f, 2e-7f);  // the coefficients sum to zero
  GAMMA(3.0f, gx, ier);
  EXPECT_NEAR(gx, 2.0f, 4e-7f);
}

TEST(Gamma, PolesAndOverflow) {
  struct Case {
    float x;
    int32_t ier;
    float gx;
  };
  const Case cases[] = {
      {0.0f, 1, 1.0f},          {-3.0f, 1, 1.0f},      {5e-7f, 1, 1.0f},      {-2.0000005f, 1, 1.0f},
      {-0.9999995f, 1, 1.0f},   {-1e10f, 1, 1.0f},     {34.6f, 2, 1e38f},
      {std::numeric_limits<float>::infinity(), 2, 1e38f},
      // Minus infinity is treated as a pole instead of counting up forever.
      {-std::numeric_limits<float>::infinity(), 1, 1.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "Gamma(" << c.x << ")");
    float gx = -99.0f;
    int32_t ier = -1;
    GAMMA(c.x, gx, ier);
    EXPECT_EQ(ier, c.ier);
    EXPECT_EQ(gx, c.gx);
  }
  // Just outside the pole tolerance the value is computed.
  float gx = 0.0f;
  int32_t ier = -1;
  GAMMA(2e-6f, gx, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_TRUE(close_to(gx, 499999.4240, 2e-6));
}

TEST(Gmaprx, FollowsTheTruncatedAsymptoticSeries) {
  // series: the asymptotic series cut after the first term below 0.001 in size
  // (at most ten); exact: the upper incomplete gamma function.
  struct Case {
    float a;
    float x;
    double series;
    double exact;
    double rel_exact;
  };
  const Case cases[] = {
      {1.0f, 5.0f, 0.006737946999, 0.006737946999, 1e-6},
      {0.5f, 10.0f, 1.372906059e-5, 1.372626624e-5, 3e-4},
      {2.5f, 20.0f, 1.985188476e-7, 1.985194264e-7, 1e-5},
      {-0.5f, 15.0f, 4.810191407e-9, 4.810851358e-9, 2e-4},
      {3.0f, 30.0f, 9.002033296e-11, 9.002033296e-11, 1e-6},
      {1.5f, 8.0f, 0.001005122142, 0.001004967411, 2e-4},
      // Far outside its range the series diverges: all ten terms are taken
      // and the result is nowhere near Gamma(0.5, 2) = 0.0806 (rel_exact < 0
      // marks such a row).
      {0.5f, 2.0f, 49.60487815, 0.08064711796, -1.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "Gamma(" << c.a << ", " << c.x << ")");
    const float g = GMAPRX(c.a, c.x);
    EXPECT_TRUE(close_to(g, c.series, 1e-6));
    if (c.rel_exact > 0.0) {
      EXPECT_TRUE(close_to(g, c.exact, c.rel_exact));
    } else {
      EXPECT_GT(std::fabs(g - c.exact), 100.0 * c.exact);
    }
  }
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
