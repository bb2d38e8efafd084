#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "util/quadrature.hpp"

namespace {
namespace HARLOX_UNIT_ID {

using namespace harlox;

// Integrand wrapper that records where it was evaluated.
struct Recorder {
  float (*f)(float);
  std::vector<float> at;
  float operator()(float& x) {
    at.push_back(x);
    return f(x);
  }
};

float square(float x) { return x * x; }
float expf_(float x) { return std::exp(x); }
float sinf_(float x) { return std::sin(x); }
float cos10(float x) { return std::cos(10.0f * x); }
float cos40(float x) { return std::cos(40.0f * x); }
float cos50(float x) { return std::cos(50.0f * x); }

struct Outcome {
  float y = -99.0f;
  int32_t ier = -1;
  std::size_t calls = 0;
  std::vector<float> at;
};

Outcome integrate(float (*f)(float), float xl, float xu, float eps, int32_t ndim) {
  Recorder rec{f, {}};
  std::vector<float> aux(ndim > 0 ? ndim : 1, -7.0f);
  Outcome r;
  QATR(xl, xu, eps, ndim, rec, r.y, r.ier, aux.data());
  r.calls = rec.at.size();
  r.at = rec.at;
  return r;
}

TEST(Qatr, ConvergesOnIntegralsWithClosedForms) {
  struct Case {
    const char* name;
    float (*f)(float);
    float xl, xu, eps;
    double exact;
  };
  const Case cases[] = {
      {"x^2 on 0..1", square, 0.0f, 1.0f, 1e-4f, 1.0 / 3.0},
      {"exp on 0..1", expf_, 0.0f, 1.0f, 1e-5f, 1.718281828459045},
      {"sin on 0..pi", sinf_, 0.0f, 3.14159265f, 1e-5f, 2.0},
      {"cos 10x on 0..1", cos10, 0.0f, 1.0f, 1e-5f, -0.05440211108893698},  // sin(10)/10
      {"exp on -1..2", expf_, -1.0f, 2.0f, 1e-4f, 7.021176657759208},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome r = integrate(c.f, c.xl, c.xu, c.eps, 10);
    EXPECT_EQ(r.ier, 0);
    EXPECT_NEAR(r.y, c.exact, c.eps);
    // Reversed limits visit the points from the other end: the negative, up
    // to rounding.
    const Outcome back = integrate(c.f, c.xu, c.xl, c.eps, 10);
    EXPECT_EQ(back.ier, 0);
    EXPECT_NEAR(back.y, -r.y, 4e-7 * std::fabs(r.y) + 1e-7);
  }
}

TEST(Qatr, CubicIsExactAtTheFirstTestAfterSeventeenValues) {
  const Outcome r = integrate(square, 0.0f, 1.0f, 1e-4f, 10);
  EXPECT_EQ(r.ier, 0);
  EXPECT_EQ(r.calls, 17u);  // 2**4 + 1 at level 5
  EXPECT_NEAR(r.y, 1.0f / 3.0f, 1e-7f);
}

TEST(Qatr, EvaluatesEndsThenMidpointsFromTheLowerLimit) {
  const Outcome up = integrate(square, 0.0f, 1.0f, 0.0f, 3);
  EXPECT_EQ(up.at, (std::vector<float>{0.0f, 1.0f, 0.5f, 0.25f, 0.75f}));
  const Outcome down = integrate(square, 1.0f, 0.0f, 0.0f, 3);
  EXPECT_EQ(down.at, (std::vector<float>{1.0f, 0.0f, 0.5f, 0.75f, 0.25f}));
}

TEST(Qatr, LevelLimitAndDegenerateCalls) {
  // One level: the plain trapezoid over the whole interval.
  Outcome r = integrate(expf_, 0.0f, 2.0f, 1e-4f, 1);
  EXPECT_EQ(r.ier, 2);
  EXPECT_EQ(r.calls, 2u);
  EXPECT_FLOAT_EQ(r.y, 2.0f * (1.0f + std::exp(2.0f)) / 2.0f);

  // Four levels never reach the first test: the level-4 Romberg value
  // (8 subintervals) of cos 10x, -0.05201079159 (mpmath), not sin(10)/10.
  r = integrate(cos10, 0.0f, 1.0f, 1e-4f, 4);
  EXPECT_EQ(r.ier, 2);
  EXPECT_EQ(r.calls, 9u);
  EXPECT_NEAR(r.y, -0.05201079159, 1e-6);

  // Equal limits: 0 after the two end values, converged unless NDIM <= 1.
  r = integrate(expf_, 0.5f, 0.5f, 1e-4f, 10);
  EXPECT_EQ(r.ier, 0);
  EXPECT_EQ(r.y, 0.0f);
  EXPECT_EQ(r.calls, 2u);
  r = integrate(expf_, 0.5f, 0.5f, 1e-4f, 1);
  EXPECT_EQ(r.ier, 2);
  EXPECT_EQ(r.y, 0.0f);
}

TEST(Qatr, NoWorkArrayIsWrittenWithoutElements) {
  float aux[2] = {-7.0f, -7.0f};
  float y = 0.0f;
  int32_t ier = -1;
  QATR(0.0f, 2.0f, 1e-4f, 0, expf_, y, ier, aux);
  EXPECT_EQ(ier, 2);
  EXPECT_FLOAT_EQ(y, 1.0f + std::exp(2.0f));
  EXPECT_EQ(aux[0], -7.0f);
}

TEST(Qatr, StopsWhenTheChangeGrows) {
  // cos 50x on 0..1: the level-5 change (1.434) exceeds the level-4 one
  // (1.8e-10), so the level-4 estimate 0.9882945044 (mpmath) comes back.
  const Outcome r = integrate(cos50, 0.0f, 1.0f, 1e-5f, 10);
  EXPECT_EQ(r.ier, 1);
  EXPECT_EQ(r.calls, 17u);
  EXPECT_NEAR(r.y, 0.9882945044, 1e-6);

  // A closer call: for cos 40x the level-5 change 0.1088 just exceeds the
  // level-4 change 0.0946; the level-4 estimate is -0.06855342713.
  const Outcome close = integrate(cos40, 0.0f, 1.0f, 1e-5f, 10);
  EXPECT_EQ(close.ier, 1);
  EXPECT_EQ(close.calls, 17u);
  EXPECT_NEAR(close.y, -0.06855342713, 1e-6);
}

float nan_beyond_half(float x) { return x > 0.5f ? std::nanf("") : 1.0f; }
float infinite_at_zero(float x) { return x == 0.0f ? INFINITY : x; }

TEST(Qatr, GivesUpOnAnIntegrandOfNoNumber) {
  // Changes that are no number neither converge nor shrink: the integration
  // ends at the first test (level 5, 17 values) instead of doubling the
  // evaluations up to the level limit, which at 60 levels would never end.
  for (auto f : {nan_beyond_half, infinite_at_zero}) {
    const Outcome r = integrate(f, 0.0f, 1.0f, 1e-5f, 60);
    EXPECT_EQ(r.ier, 1);
    EXPECT_EQ(r.calls, 17u);
    EXPECT_TRUE(std::isnan(r.y));
  }
}

TEST(Qatr, KeepsTheRombergTableauInTheWorkArray) {
  std::vector<float> aux(4, 0.0f);
  float y = 0.0f;
  int32_t ier = -1;
  QATR(0.0f, 1.0f, 1e-4f, 4, cos10, y, ier, aux.data());
  // AUX(4) is the plain trapezoid mean with 8 subintervals, AUX(1) the most
  // extrapolated value (mpmath).
  EXPECT_NEAR(aux[3], -0.04712689214, 1e-6);
  EXPECT_NEAR(aux[0], -0.05201079159, 1e-6);
}

TEST(SimpsonWeights, SeiveAndSmpfac) {
  auto seive = [](int32_t imin, int32_t imax) {
    std::vector<float> w;
    for (int32_t i = imin; i <= imax; ++i) {
      float fac = 0.0f;
      SEIVE(i, imin, imax, fac);
      w.push_back(fac);
    }
    return w;
  };
  EXPECT_EQ(seive(1, 5), (std::vector<float>{1, 4, 2, 4, 1}));
  EXPECT_EQ(seive(1, 4), (std::vector<float>{1, 4, 2, 1}));
  EXPECT_EQ(seive(3, 9), (std::vector<float>{1, 4, 2, 4, 2, 4, 1}));

  auto smpfac = [](int32_t nqp) {
    std::vector<float> w;
    for (int32_t i = 1; i <= nqp; ++i) {
      float fac = 0.0f;
      SMPFAC(i, nqp, fac);
      w.push_back(fac);
    }
    return w;
  };
  EXPECT_EQ(smpfac(5), (std::vector<float>{1, 4, 2, 4, 1}));
  EXPECT_EQ(smpfac(4), (std::vector<float>{1, 4, 2, 4}));
  EXPECT_EQ(smpfac(7), (std::vector<float>{1, 4, 2, 4, 2, 4, 1}));

  // The weights make Simpson's rule: x**4 on 0..1 with step 1/4 gives
  // 1/5 + h**4 * 2/15 = 0.2005208333.
  double sum = 0.0;
  for (int32_t i = 1; i <= 5; ++i) {
    float fac = 0.0f;
    SMPFAC(i, 5, fac);
    const double x = 0.25 * (i - 1);
    sum += fac * x * x * x * x;
  }
  EXPECT_NEAR(sum * 0.25 / 3.0, 0.2005208333, 1e-10);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
