// The 64-bit root finder. Reference roots from mpmath.findroot at 30 digits.
#include "util/rootdp.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

double cubic(double x) { return x * x * x - 2.0 * x - 5.0; }
double cos_minus_x(double x) { return std::cos(x) - x; }
double dispersion(double x) { return x * std::tanh(x) - 4.0; }
double exp_minus_100(double x) { return std::exp(x) - 100.0; }
double step_at_03(double x) { return x < 0.3 ? -1.0 : 1.0; }
double root_at_1(double x) { return x - 1.0; }
double small_left_step(double x) { return x < 0.3 ? -1e-6 : 1.0; }

struct Search {
  double x = -99.0;
  double f = -99.0;
  std::int32_t ier = -1;
  std::int32_t steps = -1;
  std::vector<double> at;  // abscissas evaluated, in order
};

Search search(double (*fn)(double), double xli, double xri, double eps, std::int32_t iend) {
  Search s;
  auto fct = [&](double& x) {
    s.at.push_back(x);
    return fn(x);
  };
  RTMIDP(s.x, s.f, fct, xli, xri, eps, iend, s.ier, s.steps);
  return s;
}

TEST(Rtmidp, FindsKnownRootsFromEitherEnd) {
  struct Case {
    const char* name;
    double (*f)(double);
    double a, b;
    double root;
  };
  const Case cases[] = {
      {"x^3-2x-5", cubic, 2.0, 3.0, 2.09455148154232659},
      {"cos x - x", cos_minus_x, 0.0, 1.0, 0.739085133215160642},
      {"x tanh x - 4", dispersion, 1.0, 10.0, 4.00267029767995529},
      {"e^x - 100", exp_minus_100, 0.0, 10.0, 4.60517018598809137},
  };
  const double eps = 1e-12;
  for (const Case& c : cases) {
    for (bool reversed : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (reversed ? " reversed" : ""));
      const Search s = reversed ? search(c.f, c.b, c.a, eps, 100) : search(c.f, c.a, c.b, eps, 100);
      EXPECT_EQ(s.ier, 0);
      EXPECT_NEAR(s.x, c.root, eps * std::fmax(1.0, std::fabs(c.root)));
      EXPECT_DOUBLE_EQ(s.f, c.f(s.x));
      EXPECT_GE(s.steps, 1);
      // Inverse quadratic steps: far fewer evaluations than bisection to 1e-12.
      EXPECT_LT(s.at.size(), 30u);
    }
  }
}

TEST(Rtmidp, NoSignChangeReturnsTheSecondEnd) {
  const Search s = search(cubic, 3.0, 4.0, 1e-12, 100);
  EXPECT_EQ(s.ier, 2);
  EXPECT_EQ(s.x, 4.0);
  EXPECT_EQ(s.f, 51.0);
  EXPECT_EQ(s.steps, 0);
  EXPECT_EQ(s.at, (std::vector<double>{3.0, 4.0}));
}

TEST(Rtmidp, AnEndThatIsExactlyARootIsReturnedAtOnce) {
  struct Case {
    double a, b;
    std::vector<double> evaluated;
  };
  const Case cases[] = {{1.0, 5.0, {1.0}}, {5.0, 1.0, {5.0, 1.0}}, {-3.0, 1.0, {-3.0, 1.0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.a);
    const Search s = search(root_at_1, c.a, c.b, 1e-12, 100);
    EXPECT_EQ(s.ier, 0);
    EXPECT_EQ(s.x, 1.0);
    EXPECT_EQ(s.f, 0.0);
    EXPECT_EQ(s.steps, 0);
    EXPECT_EQ(s.at, c.evaluated);
  }
}

TEST(Rtmidp, NoConvergenceWithinTheLimitGivesTheBetterEnd) {
  // A jump never meets the function tolerance: bisection runs out its limit.
  const Search s = search(step_at_03, 0.0, 1.0, 1e-12, 10);
  EXPECT_EQ(s.ier, 1);
  EXPECT_NEAR(s.x, 0.3, 1.0 / 1024.0);
  EXPECT_EQ(std::fabs(s.f), 1.0);
  EXPECT_EQ(s.x, s.at.back());
}

TEST(Rtmidp, EndsOnTheBracketEndWithTheSmallerValue) {
  // A jump from -1e-6 to 1 never meets the function tolerance. Whichever side
  // the last bisection point falls on, the end returned is the one left of
  // the jump, whose value is the smaller.
  for (std::int32_t iend : {7, 8, 9, 10}) {
    SCOPED_TRACE(iend);
    const Search s = search(small_left_step, 0.0, 1.0, 1e-12, iend);
    EXPECT_EQ(s.ier, 1);
    EXPECT_EQ(s.f, -1e-6);
    EXPECT_LT(s.x, 0.3);
    EXPECT_GT(s.x, 0.3 - 2.0 / 128.0);
  }
  // At least one of those limits ends with its last point right of the jump.
  bool right_last = false;
  for (std::int32_t iend : {7, 8, 9, 10})
    right_last |= small_left_step(search(small_left_step, 0.0, 1.0, 1e-12, iend).at.back()) > 0.0;
  EXPECT_TRUE(right_last);
}

TEST(Rtmidp, TheFunctionGetsACopyAndTheResultMayAliasItsData) {
  // FCT writes its argument and the caller's X: neither steers the search.
  double X = 0.0, F = 0.0;
  std::int32_t ier = -1, steps = -1;
  auto fct = [&](double& x) {
    const double v = cubic(x);
    x = 1e300;
    X = -7.0;
    return v;
  };
  RTMIDP(X, F, fct, 2.0, 3.0, 1e-12, 100, ier, steps);
  EXPECT_EQ(ier, 0);
  EXPECT_NEAR(X, 2.09455148154232659, 1e-12);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
