#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/console.hpp"
#include "platform/process.hpp"
#include "support/capture_unit.hpp"
#include "support/console_session.hpp"
#include "support/stops.hpp"
#include "util/localcs.hpp"
#include "util/waves.hpp"

namespace {
namespace HARLOX_UNIT_ID {

using namespace harlox;
using harlox::testing::CapturedUnit;
using harlox::testing::ConsoleSession;
using harlox::testing::stop_status;

constexpr std::int32_t kScreen = 6;
constexpr std::int32_t kSilent = 41;

const std::string kPause = " \n Press <RETURN> to continue: ";

TEST(Dispersion, WaveNumberSolvesTheFiniteDepthRelation) {
  // kh with kh*tanh(kh) = Omega**2, solved independently (mpmath, 30 digits).
  struct Case {
    float omega;
    double kh;
  };
  const Case cases[] = {
      {0.1f, 0.100166972559},  // shallow water: about Omega*(1 + Omega**2/6)
      {0.2f, 0.20134315404},   {0.5f, 0.521813447796}, {0.8f, 0.895954232978},
      {1.0f, 1.19967864026},   {1.5f, 2.29605792725},  {2.0f, 4.00267029768},
      {2.5f, 6.250046579},     {3.0f, 9.00000027414},  // deep water: Omega**2
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.omega);
    float kh = -1.0f;
    WAVVEC(c.omega, kh);
    EXPECT_NEAR(kh, c.kh, 2e-6 * std::fmax(1.0, c.kh));
    // The search left its parameter in the shared record.
    EXPECT_EQ(localcs.OMEGA2, c.omega * c.omega);
  }
  // Zero frequency is a root at the lower end of the bracket; in very deep
  // water tanh is 1 in 32 bits and the root is Omega**2 itself.
  float kh = -1.0f;
  WAVVEC(0.0f, kh);
  EXPECT_EQ(kh, 0.0f);
  WAVVEC(10.0f, kh);
  EXPECT_EQ(kh, 100.0f);
}

// The root of x*tanh(x) = omega**2 by bisection in long double.
long double dispersion_root(long double omega) {
  long double lo = 0.0L;
  long double hi = omega * omega + 1.0L;
  for (int i = 0; i < 200; ++i) {
    const long double mid = 0.5L * (lo + hi);
    (mid * std::tanh(mid) < omega * omega ? lo : hi) = mid;
  }
  return 0.5L * (lo + hi);
}

TEST(Dispersion, WaveNumberFromShallowToDeepWater) {
  // Down to omega = 0.00145 the search used to accept its first short step
  // as the root, 0.173/omega times too small (124 times at 0.0014). The
  // search's tolerance of 1e-5 on kh leaves up to 6e-5 relative near
  // kh = 0.003; the shallow-water value below 0.002 is exact to rounding.
  const float omegas[] = {1e-6f,   1e-5f,    1e-4f,  5e-4f, 1e-3f, 0.0014f, 0.00144f, 0.001447f, 0.00145f,
                          0.0015f, 0.00199f, 0.002f, 0.0021f, 0.0033f, 0.01f, 0.05f,   0.2f,     0.6f,
                          1.3f,    2.2f,     3.0f,   5.0f};
  for (const float omega : omegas) {
    SCOPED_TRACE(omega);
    float kh = -1.0f;
    WAVVEC(omega, kh);
    const long double root = dispersion_root(omega);
    EXPECT_LE(std::fabs(static_cast<double>((kh - root) / root)), 1e-4)
        << "kh " << kh << ", root " << static_cast<double>(root);
  }
}

// Frequencies asked for again, many more than are kept and in another
// order, each get their own root, the search's to the bit, and leave their
// square in the shared record as the search does.
TEST(Dispersion, AFrequencyAskedAgainGetsItsOwnRoot) {
  constexpr int kCount = 2000;
  std::vector<float> omegas(kCount), first(kCount);
  for (int i = 0; i < kCount; ++i) {
    omegas[i] = 0.01f + 0.0025f * static_cast<float>(i);
    WAVVEC(omegas[i], first[i]);
    const long double root = dispersion_root(omegas[i]);
    ASSERT_LE(std::fabs(static_cast<double>((first[i] - root) / root)), 1e-4) << omegas[i];
  }
  for (int i = kCount - 1; i >= 0; --i) {
    float kh = -1.0f;
    localcs.OMEGA2 = -1.0f;
    WAVVEC(omegas[i], kh);
    ASSERT_EQ(kh, first[i]) << omegas[i];
    ASSERT_EQ(localcs.OMEGA2, omegas[i] * omegas[i]) << omegas[i];
  }
}

TEST(Dispersion, FunctionReadsWordOneUnderEveryName) {
  reset_localcs();
  localcs.OMEGA2 = 4.0f;
  localcs.DUMMY = 123.0f;  // word 2 plays no part
  const float x = 2.0f;
  EXPECT_EQ(DISPRS(x), 4.0f - 2.0f * std::tanh(2.0f));
  // The other users' names are the same two words.
  localcs.OMEGATMP() = 1.0f;
  EXPECT_EQ(DISPRS(x), 1.0f - 2.0f * std::tanh(2.0f));
  localcs.COSEXP() = 3.0f;
  EXPECT_EQ(localcs.EXPTMP(), 3.0f);
  EXPECT_EQ(localcs.OMEGA2, 3.0f);
  localcs.CURTMP() = 0.5f;
  EXPECT_EQ(localcs.DUMMY, 0.5f);
  reset_localcs();
  EXPECT_EQ(localcs.OMEGA2, 0.0f);
  EXPECT_EQ(localcs.DUMMY, 0.0f);
}

TEST(Dispersion, RootFinderFailureStopsAfterAskingOnTheConsole) {
  // A frequency that is not a number gives no sign change on the bracket.
  // The message goes to the console even when the run is silent; an empty
  // line is no answer yet, the letter is.
  ConsoleSession s({"", "x", "left over"});
  CapturedUnit diag(kSilent);
  float kh = 0.0f;
  EXPECT_EQ(stop_status([&] { WAVVEC(std::numeric_limits<float>::quiet_NaN(), kh); }), 1);
  EXPECT_EQ(s.screen(),
            "  >>> IER = 2 in WAVVEC; Please contact Kelvane.\n"
            "      press any letter key + <RETURN> to continue...\n"
            "\n"
            "x\n");
  EXPECT_EQ(s.keys_left(), 1u);
  EXPECT_EQ(diag.text(), "");
}

// A silent run of the driver has nobody to press the key: the message goes
// to its diagnostics, nothing is read, and the stop gives the message.
TEST(Dispersion, RootFinderFailureOfASilentRunStopsWithoutReading) {
  ConsoleSession s({"x"});
  CapturedUnit diag(kSilent);
  platform::set_silent_run(true);
  float kh = 0.0f;
  const std::optional<platform::ProgramStop> stop =
      harlox::testing::stop_of([&] { WAVVEC(std::numeric_limits<float>::quiet_NaN(), kh); });
  platform::set_silent_run(false);
  ASSERT_TRUE(stop.has_value());
  EXPECT_EQ(stop->status, 1);
  EXPECT_EQ(stop->cause, "IER = 2 in WAVVEC; Please contact Kelvane.");
  EXPECT_EQ(s.screen(), "");
  EXPECT_EQ(s.keys_left(), 1u);
  EXPECT_EQ(diag.text(), "  >>> IER = 2 in WAVVEC; Please contact Kelvane.\n");
}

TEST(WaveSlope, MaximumSlopeInDegrees) {
  // slope = H * k * 28.65, k from the dispersion relation at omega = 6.283/T
  // (mpmath). The deep-water case is 28.65*H*omega**2/g.
  struct Case {
    float height, period, depth, g;
    double slope;
  };
  const Case cases[] = {
      {1.0f, 10.0f, 1000.0f, 9.81f, 1.15289495398},
      {2.0f, 12.0f, 20.0f, 9.81f, 2.36293112574},
      {3.0f, 8.0f, 30.5f, 32.174f, 2.38865238394},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.slope);
    float h = c.height;
    CNHTSP(h, c.period, c.depth, c.g);
    EXPECT_NEAR(h, c.slope, 1e-6 * c.slope);
  }
}

TEST(Jonswap, ShapeAreaMatchesDirectIntegration) {
  // Integral over x > 0 of x^-5 exp(-1.25 x^-4) gamma^r(x) by mpmath. The
  // routine accepts each side once its tolerance is within 1 % of the value,
  // which in practice leaves about 5e-5.
  struct Case {
    float pl, pg, gamma;
    double area;
  };
  const Case cases[] = {
      {0.07f, 0.09f, 3.3f, 0.304989721934}, {0.07f, 0.09f, 7.0f, 0.44503384714},
      {0.05f, 0.07f, 4.2f, 0.307694854496}, {0.68f, 0.123f, 7.0f, 0.711541951217},
      {0.1f, 0.1f, 2.0f, 0.259360937227},   {0.07f, 0.09f, 10.0f, 0.548888625132},
  };
  ConsoleSession s;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gamma);
    float area = -1.0f;
    JONSVAL(c.pl, c.pg, c.gamma, area, kScreen);
    EXPECT_NEAR(area, c.area, 1e-4);
  }
  // Without enhancement the shape integrates to 1/5 exactly, whatever the
  // widths, and so it does when both widths vanish.
  const float widths[][2] = {{0.07f, 0.09f}, {0.5f, 0.3f}, {0.0f, 0.0f}};
  for (const auto& w : widths) {
    float area = -1.0f;
    JONSVAL(w[0], w[1], 1.0f, area, kScreen);
    EXPECT_EQ(area, 0.2f);
  }
  EXPECT_EQ(s.screen(), "");
}

// The JONSWAP shape area straight from its definition, by Simpson's rule in
// long double: x from 0.2 to 1 below the peak (below 0.2 the integrand is
// under e**-780), and t = 1/x from 0 to 1 above it, where the integrand
// becomes t**3 * exp(-1.25 t**4) * gamma**r(1/t).
long double jonswap_area_by_simpson(long double sigma_a, long double sigma_b, long double gamma) {
  auto enhancement = [&](long double x, long double sigma) {
    return std::exp(std::log(gamma) * std::exp(-(x - 1.0L) * (x - 1.0L) / (2.0L * sigma * sigma)));
  };
  auto below = [&](long double x) {
    return std::pow(x, -5.0L) * std::exp(-1.25L / std::pow(x, 4.0L)) * enhancement(x, sigma_a);
  };
  auto above = [&](long double t) {
    if (t == 0.0L) return 0.0L;
    return t * t * t * std::exp(-1.25L * std::pow(t, 4.0L)) * enhancement(1.0L / t, sigma_b);
  };
  auto simpson = [](auto f, long double a, long double b) {
    constexpr int n = 20000;
    const long double h = (b - a) / n;
    long double sum = f(a) + f(b);
    for (int i = 1; i < n; ++i) sum += (i % 2 != 0 ? 4.0L : 2.0L) * f(a + i * h);
    return sum * h / 3.0L;
  };
  return simpson(below, 0.2L, 1.0L) + simpson(above, 0.0L, 1.0L);
}

TEST(Jonswap, ShapeAreaMatchesAnIndependentIntegration) {
  // Without enhancement the area is 1/5, the integral of d/dx exp(-1.25/x^4)/5:
  // the reference integration itself is right.
  EXPECT_NEAR(static_cast<double>(jonswap_area_by_simpson(0.07L, 0.09L, 1.0L)), 0.2, 1e-12);
  struct Case {
    float pl, pg, gamma;
  };
  const Case cases[] = {
      {0.07f, 0.09f, 3.3f}, {0.07f, 0.09f, 7.0f}, {0.05f, 0.07f, 4.2f},  {0.68f, 0.123f, 7.0f},
      {0.1f, 0.1f, 0.5f},   {0.08f, 0.08f, 1.5f}, {0.3f, 0.5f, 20.0f},   {0.02f, 0.04f, 2.0f},
  };
  ConsoleSession s;
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.pl << " " << c.pg << " " << c.gamma);
    const double reference = static_cast<double>(jonswap_area_by_simpson(c.pl, c.pg, c.gamma));
    float area = -1.0f;
    EXPECT_EQ(jonsval_no_stop(c.pl, c.pg, c.gamma, area, kScreen), kJonsvalOk);
    EXPECT_NEAR(area, reference, 1e-4);
  }
  EXPECT_EQ(s.screen(), "");
}

TEST(Jonswap, IntegrandInThePeakVariable) {
  // exp(Z ln gamma - 1.25/x^4), x = 1 -+ sqrt(-2 sigma^2 ln Z) (mpmath).
  struct Case {
    float z, sigma, gamma;
    std::int32_t branch;
    double value;
  };
  const Case cases[] = {
      {0.5f, 0.07f, 3.3f, 1, 0.311498278005}, {0.5f, 0.09f, 3.3f, 2, 0.787785668647},
      {0.25f, 0.3f, 7.0f, 2, 1.27030378667},  {0.9f, 0.5f, 2.0f, 1, 0.0537598673091},
      {1.0f, 0.07f, 3.3f, 1, 0.945465829639},  // the peak: gamma*exp(-1.25)
      // At Z = 0 the shift is taken as 0 on both sides: exp(-1.25), not the
      // limit of the integrand.
      {0.0f, 0.07f, 3.3f, 1, 0.28650479686},  {0.0f, 0.09f, 3.3f, 2, 0.28650479686},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.z << " branch " << c.branch);
    localj.PVAL = c.sigma;
    localj.GAM = c.gamma;
    localj.BRANCH = c.branch;
    EXPECT_NEAR(JONINT(c.z), c.value, 1e-6 * c.value);
  }
  // The lower end below the peak is x = 0, where the value is exp(-inf) = 0.
  localj = LOCALJ{0.07f, 3.3f, 1};
  EXPECT_EQ(JONINT(std::exp(-0.5f / (0.07f * 0.07f))), 0.0f);
  // An abscissa rounded a hair above Z = 1 is the peak, not a logarithm's
  // NaN, on either side and for any width.
  const float above_peak = std::nextafter(1.0f, 2.0f);
  for (const LOCALJ& shape : {LOCALJ{0.07f, 3.3f, 1}, LOCALJ{0.09f, 3.3f, 2}, LOCALJ{1000.0f, 7.0f, 1}}) {
    localj = shape;
    EXPECT_NEAR(JONINT(above_peak), shape.GAM * std::exp(-1.25), 1e-6);
  }
  reset_localj();
  EXPECT_EQ(localj.BRANCH, 0);
}

TEST(Jonswap, UnfixableRoundOffEndsTheRunAfterAPause) {
  // An enhancement factor of 1e-30 makes the integral above the peak tiny
  // compared with its tolerance: the integrator reports round-off that a
  // looser tolerance cannot cure.
  ConsoleSession s({"", "spare"});
  float area = -1.0f;
  EXPECT_EQ(stop_status([&] { JONSVAL(0.07f, 0.09f, 1e-30f, area, kScreen); }), 1);
  EXPECT_EQ(s.screen(), "  ++> FATAL error: unfixable roundoff error in JONSVAL\n" + kPause + "\n");
  EXPECT_EQ(s.keys_left(), 1u);
}

TEST(Jonswap, SilentFatalFailureStopsWithoutWaiting) {
  ConsoleSession s({"spare"});
  CapturedUnit diag(kSilent);
  float area = -1.0f;
  EXPECT_EQ(stop_status([&] { JONSVAL(0.07f, 0.09f, 1e-30f, area, kSilent); }), 1);
  EXPECT_EQ(diag.text(), "  ++> FATAL error: unfixable roundoff error in JONSVAL\n");
  EXPECT_EQ(s.screen(), "");
  EXPECT_EQ(s.keys_left(), 1u);
}

TEST(Jonswap, PassLimitAsksWhetherToAbort) {
  // With an enhancement factor of 1e30 the side above the peak keeps asking
  // for a tighter tolerance that it cannot meet, and passes its limit of 20.
  const std::string question = "  ++> Possible iteration failure in JONSVAL\n\a\n Enter \"A\" to abort or Press <RETURN> to continue: ";
  {
    // "A" ends the run as the user chose.
    ConsoleSession s({"A"});
    float area = -1.0f;
    EXPECT_EQ(stop_status([&] { JONSVAL(0.07f, 0.09f, 1e30f, area, kScreen); }), 0);
    EXPECT_EQ(s.screen(), question + "A\n");
  }
  {
    // <RETURN> starts the count again; the integration then ends.
    ConsoleSession s({""});
    float area = -1.0f;
    JONSVAL(0.07f, 0.09f, 1e30f, area, kScreen);
    EXPECT_EQ(s.screen(), question + "\n");
    EXPECT_GT(area, 0.0f);
  }
  {
    // A silent run cannot ask: the message goes to the diagnostics file and
    // the run stops as failed.
    ConsoleSession s({"spare"});
    CapturedUnit diag(kSilent);
    float area = -1.0f;
    EXPECT_EQ(stop_status([&] { JONSVAL(0.07f, 0.09f, 1e30f, area, kSilent); }), 1);
    EXPECT_EQ(diag.text(), "  ++> Possible iteration failure in JONSVAL\n");
    EXPECT_EQ(s.screen(), "");
    EXPECT_EQ(s.keys_left(), 1u);
  }
}

TEST(Jonswap, RefusesAShapeThatIsNotFiniteAndPositive) {
  // A gamma of 0 or below (its logarithm is not finite) or not a number used
  // to run each side for about 2**39 evaluations.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const std::string message = "  ++> Invalid JONSWAP shape in JONSVAL: gamma must be positive, sigmas finite\n";
  struct Case {
    float pl, pg, gamma;
  };
  const Case cases[] = {
      {0.07f, 0.09f, 0.0f}, {0.07f, 0.09f, -3.3f}, {0.07f, 0.09f, -0.0f}, {0.07f, 0.09f, nan},
      {0.07f, 0.09f, inf},  {0.07f, 0.09f, -inf},  {nan, 0.09f, 3.3f},    {0.07f, inf, 3.3f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.pl << " " << c.pg << " " << c.gamma);
    {
      // The editor's form: reported, paused for, returned; the area untouched.
      ConsoleSession s({"", "spare"});
      float area = -1.0f;
      EXPECT_EQ(jonsval_no_stop(c.pl, c.pg, c.gamma, area, kScreen), kJonsvalBadShape);
      EXPECT_EQ(area, -1.0f);
      EXPECT_EQ(s.screen(), message + kPause + "\n");
      EXPECT_EQ(s.keys_left(), 1u);
    }
    {
      // The analysis form stops after the same report.
      ConsoleSession s({"", "spare"});
      float area = -1.0f;
      EXPECT_EQ(stop_status([&] { JONSVAL(c.pl, c.pg, c.gamma, area, kScreen); }), 1);
      EXPECT_EQ(s.screen(), message + kPause + "\n");
    }
  }
  // A silent run writes the report to the diagnostics file and goes on.
  ConsoleSession s({"spare"});
  CapturedUnit diag(kSilent);
  float area = -1.0f;
  EXPECT_EQ(jonsval_no_stop(0.07f, 0.09f, 0.0f, area, kSilent), kJonsvalBadShape);
  EXPECT_EQ(diag.text(), message);
  EXPECT_EQ(s.keys_left(), 1u);
}

TEST(Jonswap, EditorFormReportsEveryFailureAndReturns) {
  // Each failure of the analysis form, met by the editor's form: the same
  // report, then back to the caller with the area untouched.
  const std::string question =
      "  ++> Possible iteration failure in JONSVAL\n\a\n Enter \"A\" to abort or Press <RETURN> to continue: ";
  {
    ConsoleSession s({"", "spare"});
    float area = -1.0f;
    EXPECT_EQ(jonsval_no_stop(0.07f, 0.09f, 1e-30f, area, kScreen), kJonsvalRoundoff);
    EXPECT_EQ(area, -1.0f);
    EXPECT_EQ(s.screen(), "  ++> FATAL error: unfixable roundoff error in JONSVAL\n" + kPause + "\n");
    EXPECT_EQ(s.keys_left(), 1u);
  }
  {
    // "A" at the pass limit gives the integration up instead of the run.
    ConsoleSession s({"A", "spare"});
    float area = -1.0f;
    EXPECT_EQ(jonsval_no_stop(0.07f, 0.09f, 1e30f, area, kScreen), kJonsvalAbandoned);
    EXPECT_EQ(area, -1.0f);
    EXPECT_EQ(s.screen(), question + "A\n");
    EXPECT_EQ(s.keys_left(), 1u);
  }
  {
    // A silent run cannot ask: given up without waiting.
    ConsoleSession s({"spare"});
    CapturedUnit diag(kSilent);
    float area = -1.0f;
    EXPECT_EQ(jonsval_no_stop(0.07f, 0.09f, 1e30f, area, kSilent), kJonsvalAbandoned);
    EXPECT_EQ(diag.text(), "  ++> Possible iteration failure in JONSVAL\n");
    EXPECT_EQ(s.keys_left(), 1u);
  }
}

TEST(Jonswap, PointCountStopsGrowingAtTwentyLevels) {
  // A width of 1000 squeezes the side below the peak into Z from 0.9999995 to
  // 1, a few float steps, where the integrator runs out of levels. It used to
  // double them to 40 (2**39 evaluations) and then 80; it now ends after 20.
  const std::string message = "++> FATAL error: NDIM > NDMSUP in JONSVAL\n";
  {
    ConsoleSession s({"", "spare"});
    float area = -1.0f;
    EXPECT_EQ(jonsval_no_stop(1000.0f, 0.09f, 3.3f, area, kScreen), kJonsvalTooManyLevels);
    EXPECT_EQ(area, -1.0f);
    EXPECT_EQ(s.screen(), " " + message + kPause + "\n");
  }
  {
    ConsoleSession s({""});
    float area = -1.0f;
    EXPECT_EQ(stop_status([&] { JONSVAL(1000.0f, 0.09f, 3.3f, area, kScreen); }), 1);
    EXPECT_EQ(s.screen(), " " + message + kPause + "\n");
  }
}

TEST(Spreading, FactorIsTheIntegralOfCosPower) {
  // sqrt(pi) Gamma((n+1)/2) / Gamma(n/2+1) = integral of cos^n over
  // -pi/2..pi/2 (both by mpmath). The gamma routine is good to about 1e-6.
  struct Case {
    float n;
    double value;
  };
  const Case cases[] = {
      {0.0f, 3.14159265359}, {1.0f, 2.0},           {2.0f, 1.57079632679},  {3.0f, 1.33333333333},
      {4.0f, 1.1780972451},  {0.5f, 2.39628046947}, {2.5f, 1.43776828168},  {10.0f, 0.773126317094},
      {67.0f, 0.305092893079},  // the largest exponent whose gamma values fit
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    EXPECT_NEAR(FACTRI(c.n, kScreen, 5), c.value, 3e-6 * c.value);
  }
}

TEST(Spreading, InvalidExponentStopsAfterAPause) {
  const std::string message = "\n ++> Invalid spreading index in FACTRI; reduce spreading index & retry\n\n";
  for (float n : {67.5f, -1.0f, -3.0f}) {
    SCOPED_TRACE(n);
    ConsoleSession s({"", "spare"});
    EXPECT_EQ(stop_status([&] { FACTRI(n, kScreen, 5); }), 1);
    EXPECT_EQ(s.screen(), message + kPause + "\n");
    EXPECT_EQ(s.keys_left(), 1u);
  }
  // Silent run: the message in the diagnostics file, no pause.
  ConsoleSession s({"spare"});
  CapturedUnit diag(kSilent);
  EXPECT_EQ(stop_status([&] { FACTRI(-1.0f, kSilent, 5); }), 1);
  EXPECT_EQ(diag.text(), message);
  EXPECT_EQ(s.screen(), "");
  EXPECT_EQ(s.keys_left(), 1u);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
