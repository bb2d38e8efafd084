#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "util/roots.hpp"

namespace {
namespace HARLOX_UNIT_ID {

using namespace harlox;

float cubic(float x) { return x * x * x - 2.0f * x - 5.0f; }
float cos_minus_x(float x) { return std::cos(x) - x; }
float dispersion(float x) { return x * std::tanh(x) - 4.0f; }
float exp_minus_100(float x) { return std::exp(x) - 100.0f; }
float step_at_03(float x) { return x < 0.3f ? -1.0f : 1.0f; }
float step_at_503(float x) { return x < 50.3f ? -1.0f : 1.0f; }
float no_root(float x) { return x * x + 1.0f; }
float negative(float x) { return -x * x - 1.0f; }
float root_at_1(float x) { return x - 1.0f; }

// The four names share one search; the D forms get the same function with a
// 64-bit result.
enum class Name { RTMI1, RTMI1D, RTMI2, RTMI2D };
constexpr Name kNames[] = {Name::RTMI1, Name::RTMI1D, Name::RTMI2, Name::RTMI2D};

struct Search {
  float x = -99.0f;
  float f = -99.0f;
  int32_t ier = -1;
  std::vector<float> at;  // abscissas evaluated, in order
};

Search search(Name name, float (*fn)(float), float xli, float xri, float epsx, float epsf, int32_t iend) {
  Search s;
  auto single = [&](float& x) {
    s.at.push_back(x);
    return fn(x);
  };
  auto wide = [&](float& x) -> double {
    s.at.push_back(x);
    return fn(x);
  };
  switch (name) {
    case Name::RTMI1: RTMI1(s.x, s.f, single, xli, xri, epsx, epsf, iend, s.ier); break;
    case Name::RTMI1D: RTMI1D(s.x, s.f, wide, xli, xri, epsx, epsf, iend, s.ier); break;
    case Name::RTMI2: RTMI2(s.x, s.f, single, xli, xri, epsx, epsf, iend, s.ier); break;
    case Name::RTMI2D: RTMI2D(s.x, s.f, wide, xli, xri, epsx, epsf, iend, s.ier); break;
  }
  return s;
}

TEST(Rtmi, FindsKnownRootsUnderEveryName) {
  // Roots from mpmath.findroot.
  struct Case {
    const char* name;
    float (*f)(float);
    float xli, xri;
    double root;
  };
  const Case cases[] = {
      {"x^3 - 2x - 5", cubic, 2.0f, 3.0f, 2.0945514815423266},
      {"x^3 - 2x - 5, reversed bracket", cubic, 3.0f, 2.0f, 2.0945514815423266},
      {"cos x - x", cos_minus_x, 0.0f, 1.0f, 0.7390851332151606},
      {"x tanh x - 4", dispersion, 0.5f, 10.0f, 4.0026702976799553},
      {"exp x - 100", exp_minus_100, 10.0f, 0.0f, 4.605170185988091},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Search first = search(Name::RTMI1, c.f, c.xli, c.xri, 1e-6f, 0.0f, 100);
    EXPECT_EQ(first.ier, 0);
    // The abscissa tolerance is relative beyond 1, plus the float spacing.
    EXPECT_NEAR(first.x, c.root, 1e-6 * std::max(1.0, c.root) + 5e-7 * c.root);
    EXPECT_EQ(first.f, c.f(first.x));
    EXPECT_LT(first.at.size(), 20u);
    for (Name n : kNames) {
      const Search s = search(n, c.f, c.xli, c.xri, 1e-6f, 0.0f, 100);
      EXPECT_EQ(s.x, first.x);
      EXPECT_EQ(s.f, first.f);
      EXPECT_EQ(s.ier, first.ier);
      EXPECT_EQ(s.at, first.at);
    }
  }
}

float quartic(float x) {
  const float s = x * x;
  return s * s - 1000.0f;
}

TEST(Rtmi, EvaluatesTheExpectedSequenceOfPoints) {
  // Sequences from an independent model of the search that rounds every
  // operation to 32 bits. Bisection points and Mueller points alternate; the
  // second case moves both bracket ends across the root.
  const Search cubic_run = search(Name::RTMI1, cubic, 2.0f, 3.0f, 1e-6f, 0.0f, 100);
  EXPECT_EQ(cubic_run.at, (std::vector<float>{2.0f, 3.0f, 2.5f, 2.08449793f, 2.29224896f, 2.09423733f, 2.19324303f,
                                              2.0945487f, 2.14389586f, 2.09455156f, 2.09455013f, 2.09455156f}));
  EXPECT_EQ(cubic_run.x, 2.09455156f);
  EXPECT_EQ(cubic_run.f, 9.5367431640625e-07f);

  const Search wide = search(Name::RTMI2, quartic, -1.0f, 100.0f, 1e-6f, 0.0f, 100);
  EXPECT_EQ(wide.ier, 0);
  EXPECT_EQ(wide.at, (std::vector<float>{-1.0f, 100.0f, 49.5f, -0.991124749f, 24.2544384f, -0.914313197f,
                                         11.670063f, -0.203845441f, 5.733109f, 5.31393099f, 5.52351999f,
                                         5.62381458f, 5.57366753f, 5.62341356f, 5.59854031f, 5.62341309f}));
  EXPECT_EQ(wide.x, 5.62341309f);
}

TEST(Rtmi, EndPointsAndBracketsWithoutSignChange) {
  struct Case {
    const char* name;
    float (*f)(float);
    float xli, xri;
    int32_t iend;
    int32_t ier;
    float x;
    std::size_t calls;
  };
  const Case cases[] = {
      {"root at the left end", root_at_1, 1.0f, 3.0f, 100, 0, 1.0f, 1},
      {"root at the right end", root_at_1, -2.0f, 1.0f, 100, 0, 1.0f, 2},
      {"both ends positive", no_root, 0.0f, 1.0f, 100, 2, 1.0f, 2},
      {"both ends negative", negative, 2.0f, -3.0f, 100, 2, -3.0f, 2},
      // No steps allowed: the end of smaller absolute value, XRI on a tie.
      {"no steps, left end smaller", cubic, 2.0f, 3.0f, 0, 1, 2.0f, 2},
      {"no steps, tie", step_at_03, 0.0f, 1.0f, 0, 1, 1.0f, 2},
      {"negative limit", cubic, 3.0f, 2.0f, -5, 1, 2.0f, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (Name n : kNames) {
      const Search s = search(n, c.f, c.xli, c.xri, 1e-6f, 0.0f, c.iend);
      EXPECT_EQ(s.ier, c.ier);
      EXPECT_EQ(s.x, c.x);
      EXPECT_EQ(s.f, c.f(c.x));
      EXPECT_EQ(s.at.size(), c.calls);
    }
  }
}

TEST(Rtmi, ToleranceTestsInTheBisectionSteps) {
  // A step from -1 to 1 never invites a Mueller step, so the search bisects.
  // With EPSF 0 it stops when the bracket is within 1e-5: 17 halvings of
  // 0..1, X the last midpoint (the values tie in size).
  Search s = search(Name::RTMI1, step_at_03, 0.0f, 1.0f, 1e-5f, 0.0f, 100);
  EXPECT_EQ(s.ier, 0);
  EXPECT_EQ(s.at.size(), 19u);
  EXPECT_EQ(s.x, 0.29999542236328125f);
  EXPECT_EQ(s.f, -1.0f);

  // With EPSF > 0 the ends must also agree in value, which a step never
  // does: all 100 bisections are spent.
  s = search(Name::RTMI1, step_at_03, 0.0f, 1.0f, 1e-5f, 0.5f, 100);
  EXPECT_EQ(s.ier, 1);
  EXPECT_EQ(s.at.size(), 102u);

  // Beyond 1 the tolerance is relative: 1e-5 * 50.3 is met after 11
  // halvings of 50..51.
  s = search(Name::RTMI1, step_at_503, 50.0f, 51.0f, 1e-5f, 0.0f, 100);
  EXPECT_EQ(s.ier, 0);
  EXPECT_EQ(s.at.size(), 13u);
  EXPECT_EQ(s.x, 50.30029296875f);

  // The same after a Mueller step: near 50.3 an EPSX of 1e-3 allows a step
  // of 0.05, so the second Mueller point (step 0.15) already converges, after
  // 6 evaluations where an absolute 1e-3 needs 8 (independent model).
  auto square_minus = [](float& x) { return x * x - 2530.09f; };
  float x = 0.0f;
  float f = 0.0f;
  int32_t ier = -1;
  int calls = 0;
  auto counted = [&](float& v) {
    ++calls;
    return square_minus(v);
  };
  RTMI1(x, f, counted, 40.0f, 60.0f, 1e-3f, 0.0f, 100, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(calls, 6);
  EXPECT_EQ(x, 50.2999992f);
}

TEST(Rtmi, FunctionToleranceAfterAMuellerStep) {
  // A loose abscissa tolerance is met at once, but |F| <= EPSF is required
  // as well: tightening EPSF costs further steps and lands closer.
  const Search loose = search(Name::RTMI1, exp_minus_100, 0.0f, 10.0f, 1.0f, 0.0f, 100);
  const Search tight = search(Name::RTMI1, exp_minus_100, 0.0f, 10.0f, 1.0f, 1e-3f, 100);
  EXPECT_EQ(loose.ier, 0);
  EXPECT_EQ(tight.ier, 0);
  EXPECT_GT(tight.at.size(), loose.at.size());
  EXPECT_LE(std::fabs(tight.f), 1e-3f);
  EXPECT_NEAR(tight.x, 4.605170186, 1e-5);
}

TEST(Rtmi, IterationLimitEndsWithStatusOne) {
  // IEND 1 on the cubic: ends, one bisection (which invites a Mueller step),
  // the Mueller point, then one last bisection that may not hand over again.
  for (Name n : kNames) {
    const Search s = search(n, cubic, 2.0f, 3.0f, 1e-7f, 0.0f, 1);
    EXPECT_EQ(s.ier, 1);
    EXPECT_EQ(s.at.size(), 5u);
    EXPECT_EQ(s.at[2], 2.5f);
    // X is one of the last bracket's ends, the one of smaller value.
    EXPECT_EQ(s.f, cubic(s.x));
    EXPECT_LT(std::fabs(s.x - 2.0945515f), 0.05f);
  }
}

TEST(Rtmi, WideResultRoundingToZeroIsARoot) {
  // At the midpoint 0.5 the 64-bit value 1e-60 is not zero, but its 32-bit
  // rounding is.
  int calls = 0;
  auto f = [&](float& x) -> double {
    ++calls;
    return static_cast<double>(x) - 0.5 + 1e-60;
  };
  float x = 0.0f;
  float fx = -1.0f;
  int32_t ier = -1;
  RTMI1D(x, fx, f, 0.0f, 1.0f, 1e-6f, 0.0f, 100, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(x, 0.5f);
  EXPECT_EQ(fx, 0.0f);
  EXPECT_EQ(calls, 3);
}

// A shared record whose member the caller passes as X, as some callers do.
struct Shared {
  float x;
  float f;
};
Shared g_shared;

TEST(Rtmi, XAndFAreWrittenAroundEveryEvaluation) {
  int mismatches = 0;
  float last_f = 0.0f;
  int calls = 0;
  auto f = [&](float& arg) {
    // The caller's X holds the abscissa being evaluated; F holds the value
    // of the previous evaluation.
    if (g_shared.x != arg) ++mismatches;
    if (calls > 0 && g_shared.f != last_f) ++mismatches;
    ++calls;
    last_f = cos_minus_x(g_shared.x);
    arg = 1e9f;  // a private copy: must not disturb the search
    return last_f;
  };
  g_shared = {-5.0f, -5.0f};
  int32_t ier = -1;
  RTMI1(g_shared.x, g_shared.f, f, 0.0f, 1.0f, 1e-6f, 0.0f, 100, ier);
  EXPECT_EQ(mismatches, 0);
  EXPECT_EQ(ier, 0);
  const Search plain = search(Name::RTMI1, cos_minus_x, 0.0f, 1.0f, 1e-6f, 0.0f, 100);
  EXPECT_EQ(g_shared.x, plain.x);
  EXPECT_EQ(g_shared.f, plain.f);
  EXPECT_EQ(static_cast<std::size_t>(calls), plain.at.size());
}

TEST(Rtmi, NestedSearchesMatchSeparateOnes) {
  // Outer: the a for which the inner root of x**3 - a on 0..10 is 2, so a = 8.
  struct Inner {
    float a;
    float x;
    float f;
    int32_t ier;
  };
  std::vector<Inner> inner_runs;
  auto outer_fn = [&](float& a) {
    Inner r{a, 0.0f, 0.0f, -1};
    auto inner_fn = [&r](float& x) { return x * x * x - r.a; };
    RTMI1(r.x, r.f, inner_fn, 0.0f, 10.0f, 1e-6f, 0.0f, 100, r.ier);
    inner_runs.push_back(r);
    return r.x - 2.0f;
  };
  float a = 0.0f;
  float fa = 0.0f;
  int32_t ier = -1;
  RTMI2(a, fa, outer_fn, 1.0f, 20.0f, 1e-6f, 0.0f, 100, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_NEAR(a, 8.0f, 2e-5f);

  // Each inner search gives what the same search gives on its own.
  ASSERT_FALSE(inner_runs.empty());
  for (const Inner& r : inner_runs) {
    Inner again{r.a, 0.0f, 0.0f, -1};
    auto fn = [&again](float& x) { return x * x * x - again.a; };
    RTMI1(again.x, again.f, fn, 0.0f, 10.0f, 1e-6f, 0.0f, 100, again.ier);
    EXPECT_EQ(again.x, r.x);
    EXPECT_EQ(again.f, r.f);
    EXPECT_EQ(again.ier, r.ier);
    EXPECT_NEAR(r.x, std::cbrt(r.a), 2e-6f * std::max(1.0f, r.x));
  }
}

TEST(Brackt, FindsTheFirstBracketingPair) {
  const float rising[] = {1, 2, 3, 4};
  const float falling[] = {4, 3, 2, 1};
  const float bumpy[] = {0, 5, 0, 5};
  const float tail[] = {1, 3, 3};
  struct Case {
    const char* name;
    const float* w;
    float wp;
    int32_t nlower, nupper;
    int32_t ier;
    int32_t min;  // 77: the caller's value kept
  };
  const Case cases[] = {
      {"rising, inside", rising, 2.5f, 1, 4, 0, 2},
      {"rising, on an entry", rising, 2.0f, 1, 4, 0, 2},
      {"rising, last entry", rising, 4.0f, 1, 4, 0, 4},
      {"rising, first entry", rising, 1.0f, 1, 4, 0, 1},
      {"rising, below", rising, 0.5f, 1, 4, 1, 77},
      {"rising, above", rising, 5.0f, 1, 4, 2, 77},
      {"falling, inside", falling, 2.5f, 1, 4, 0, 2},
      {"falling, last entry", falling, 1.0f, 1, 4, 0, 4},
      {"falling, below", falling, 0.0f, 1, 4, 1, 77},
      {"part of the table", rising, 3.5f, 2, 4, 0, 3},
      {"part, below its range", rising, 1.5f, 2, 4, 1, 77},
      {"not monotonic: first crossing", bumpy, 2.0f, 1, 4, 0, 1},
      {"ends in a run equal to WP", tail, 3.0f, 1, 3, 0, 3},
      {"one entry, equal", rising, 3.0f, 3, 3, 0, 3},
      {"one entry, above", rising, 3.5f, 3, 3, 2, 77},
      {"one entry, below", rising, 2.5f, 3, 3, 1, 77},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int32_t ier = -1;
    int32_t min = 77;
    BRACKT(c.w, c.wp, ier, min, c.nlower, c.nupper);
    EXPECT_EQ(ier, c.ier);
    EXPECT_EQ(min, c.min);
  }
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
