// The numerical services of the wave drift and member drag: error functions,
// member drag kernels and integrals, wave numbers in a current, group speeds,
// the near-hull refraction root and the vertical-cylinder drift series.
// Reference values from independent computations (arbitrary precision).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "environment/cylinder_drift.hpp"
#include "environment/drift.hpp"
#include "environment/drag_integrals.hpp"
#include "environment/wavecurrent.hpp"
#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/localq.hpp"
#include "records/tpcm.hpp"
#include "support/console_session.hpp"
#include "support/stops.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::ConsoleSession;
using testing::stop_status;

TEST(ErrorFunctions, SimpsonWithTheLastNodeOnTheArgument) {
  struct Case {
    float y;
    double erf;
  };
  // erf to 12 digits; 27 nodes hold 1e-5 here.
  const Case cases[] = {{0.1f, 0.112462916018}, {0.5f, 0.520499877813}, {1.0f, 0.842700792950},
                        {2.0f, 0.995322265019}, {3.0f, 0.999977909503}, {-1.0f, -0.842700792950}};
  for (const Case& c : cases) {
    EXPECT_NEAR(QZ_ERF(c.y, 27), c.erf, 2e-5) << c.y;
    EXPECT_NEAR(QZ_ERFC(c.y, 27), 1.0 - c.erf, 2e-5) << c.y;
  }
  EXPECT_FLOAT_EQ(QZ_ERFC(0.0f, 27), 1.0f);
  for (int n : {3, 27, 101}) {
    EXPECT_EQ(QZ_ERFC(5.5f, n), 0.0f);
    EXPECT_EQ(QZ_ERF(5.5f, n), 1.0f);
    EXPECT_EQ(QZ_ERF(7.0f, n), 1.0f);
  }
}

// Mean over a wave cycle, by the trapezoid rule on a fine grid in double.
template <class F>
double cycle_mean(F f) {
  const int n = 200000;
  double s = 0.0;
  for (int i = 0; i < n; ++i) s += f(2.0 * M_PI * (i + 0.5) / n);
  return s / n;
}

TEST(SurfaceDragKernels, CycleMeansOfTheQuadraticDrag) {
  // Along the waves: mean of (1 + a cos t)|1 + a cos t| cos t; across them:
  // mean of |1 + a cos t| cos t; a the relative amplitude |B|*F_SURF.
  for (float a : {0.3f, 1.0f, 1.5f, 2.0f, 5.0f, 20.0f}) {
    const double along = cycle_mean([a](double t) {
      const double u = 1.0 + a * std::cos(t);
      return u * std::fabs(u) * std::cos(t);
    });
    const double across = cycle_mean([a](double t) { return std::fabs(1.0 + a * std::cos(t)) * std::cos(t); });
    EXPECT_NEAR(SURF_DRAG(a, 0.0f, 0.0f), along, 2e-5 * along) << a;
    EXPECT_NEAR(SURF_DRAG_PRP(a, 0.0f, 0.0f), across, 2e-5 * across + 1e-6) << a;
    EXPECT_NEAR(SURF_DRAG_PRP(-a, 0.0f, 0.0f), -across, 2e-5 * across + 1e-6) << a;
  }
  // Continuous where the flow starts to reverse.
  EXPECT_NEAR(SURF_DRAG(1.0001f, 0.0f, 0.0f), 1.0f, 1e-3f);
  EXPECT_NEAR(SURF_DRAG_PRP(1.0001f, 0.0f, 0.0f), 0.5f, 1e-3f);
}

TEST(SurfaceDragKernels, RelativeMotionOfTheMember) {
  EXPECT_FLOAT_EQ(F_SURF(0.0f, 1.234f), 1.0f);
  EXPECT_NEAR(F_SURF(1.0f, 0.0f), 0.0f, 1e-6f);
  EXPECT_NEAR(F_SURF(1.0f, 3.1415927f), 2.0f, 1e-6f);
  EXPECT_NEAR(F_SURF(0.5f, 1.5707964f), std::sqrt(1.25f), 1e-6f);
  // The member moving with the water feels no drag.
  EXPECT_NEAR(SURF_DRAG(3.0f, 1.0f, 0.0f), 0.0f, 1e-6f);
}

TEST(SurfaceDragIntegrals, NoCurrentAndNoRelativeMotion) {
  for (float b0 : {kNoCurrentRatio, -kNoCurrentRatio}) {
    EXPECT_EQ(FCF_SURF_PRP(b0, 0.3f, 0.5f, 0.8f, 27), 0.0f);
    EXPECT_EQ(GISURF_PRP(b0, 0.3f, 0.5f, 0.8f, 27), 0.0f);
    // 1.5*sqrt(8/pi) * COS_C * |1 - R e^(i PHI)|^2
    EXPECT_NEAR(GISURF(b0, 0.5f, 0.0f, 0.8f, 27), 1.5 * std::sqrt(8.0 / M_PI) * 0.8 * 0.25, 1e-6);
  }
  EXPECT_EQ(FCF_SURF_PRP(2.0f, 1.0f, 0.0f, 1.0f, 27), 0.0f);
  const float up = FCF_SURF_PRP(2.0f, 0.2f, 0.7f, 0.9f, 27);
  EXPECT_NE(up, 0.0f);
  EXPECT_FLOAT_EQ(FCF_SURF_PRP(-2.0f, 0.2f, 0.7f, 0.9f, 27), -up);
}

TEST(SurfaceDragIntegrals, PerpendicularMeanIsTheRayleighAverageOfTheKernel) {
  // The closed form is the Rayleigh-amplitude mean (density x e^(-x^2/2)) of
  // x * SURF_DRAG_PRP(B0 x), over B0^2 for a unit cosine factor, to within
  // 0.3 % (it tends to sqrt(2/pi) for large B0 and to B0 for small).
  for (float b0 : {0.5f, 1.0f, 3.0f}) {
    double s = 0.0;
    const int n = 40000;
    const double top = 12.0;
    for (int i = 0; i < n; ++i) {
      const double x = top * (i + 0.5) / n;
      s += x * x * std::exp(-x * x / 2.0) * SURF_DRAG_PRP(static_cast<float>(b0 * x), 0.0f, 0.0f);
    }
    const double expected = s * top / n / (b0 * b0);
    EXPECT_NEAR(FCF_SURF_PRP(b0, 0.0f, 0.0f, 1.0f, 27), expected, 4e-3 * std::fabs(expected)) << b0;
  }
}

TEST(WaveNumberInCurrent, DopplerShiftedDispersion) {
  // Roots of (w - kU)^2 = g k tanh(kh), w 0.8, h 100, g 9.8.
  const float w = 0.8f;
  const float h = 100.0f;
  const float g = 9.8f;
  struct Case {
    float U;
    double k;
  };
  for (const Case& c : {Case{1.0f, 0.0564208077526}, Case{-1.0f, 0.0788061748653}}) {
    float kh = 0.0f;
    WAVCURVEC(w * std::sqrt(h / g), c.U / std::sqrt(g * h), kh);
    EXPECT_NEAR(kh / h, c.k, 2e-6) << c.U;
  }
  // An opposing current beyond g/(4 w) blocks the wave: no root in any bracket.
  float kh = 1.0f;
  WAVCURVEC(0.8f * std::sqrt(h / g), -4.0f / std::sqrt(g * h), kh);
  EXPECT_EQ(kh, 0.0f);
}

TEST(GroupSpeed, DeepWaterSpeedTimesTheFiniteDepthFactor) {
  const float g = 9.8f;
  for (float kh : {0.5f, 2.0f, 10.0f}) {
    const float k = 0.05f;
    const float h = kh / k;
    const float c = GRPVEL(k, 1.0f, h, g);
    EXPECT_NEAR(c, 0.5 * std::sqrt(g / k) * (1.0 + 2.0 * kh / std::sinh(2.0 * kh)), 1e-4 * c) << kh;
    EXPECT_FLOAT_EQ(GRPVEL(k, -1.0f, h, g), -c);
  }
  EXPECT_FLOAT_EQ(GRPVEL(0.05f, 1.0f, 700.0f, g), 0.5f * std::sqrt(g / 0.05f));
}

TEST(GroupSpeed, DerivativeOfTheFiniteDepthDispersion) {
  const float g = 9.8f;
  const float k = 0.05f;
  const float h = 50.0f;
  const float w = std::sqrt(g * k * std::tanh(k * h));
  EXPECT_NEAR(GROUPSPD(w, k, h, g), 7.42150240546, 2e-5);
  // Deep water: half the phase speed, and no step at kh = 30.
  EXPECT_FLOAT_EQ(GROUPSPD(2.0f, 0.5f, 100.0f, g), 2.0f);
  const float below = GROUPSPD(std::sqrt(g * 0.5f), 0.5f, 59.999f, g);
  const float above = GROUPSPD(std::sqrt(g * 0.5f), 0.5f, 60.001f, g);
  EXPECT_NEAR(below, above, 1e-5f * above);
}

TEST(NearHullRefraction, RootOfTheDeepWaterCondition) {
  ConsoleSession s;
  // Without transverse current the root is the unit circle's.
  localq.ALPHAX = 0.6f;
  localq.BETAX = 0.0f;
  float y = 0.0f;
  GETVKY(y, -1.6f, 6, 5);
  EXPECT_NEAR(y, -0.8f, 1e-5f);
  // With one, the root satisfies sqrt(|k|/K) = 1 - BETAX*y.
  localq.BETAX = -0.2f;
  GETVKY(y, -1.6f, 6, 5);
  EXPECT_GT(y, -0.8f);
  EXPECT_LT(y, 0.0f);
  EXPECT_NEAR(std::pow(y * y + 0.36f, 0.25f), 1.0f + 0.2f * y, 1e-5f);
  // No sign change in the bracket: 0, without a message.
  GETVKY(y, 0.1f, 6, 5);
  EXPECT_EQ(y, 0.0f);
  EXPECT_FLOAT_EQ(VKYFUN(0.0f), 1.0f - std::sqrt(0.6f));
  EXPECT_EQ(s.screen(), "");
}

// CYLDFT at wave number 0.1 in deep water (depth 1000: kh 100, WSCAL 10).
float cylinder(float kr, float draft) {
  float k = 0.0f;
  return CYLDFT(10.0f, kr / 0.1f, draft, 1000.0f, k, 1, 1, 6, 5);
}

TEST(CylinderDrift, HankelSeriesAndShortWaveLimit) {
  ConsoleSession s;
  struct Case {
    float kr;
    double c;
  };
  // Havelock series with Bessel functions of arbitrary precision.
  for (const Case& c : {Case{1.0f, 0.664925637776}, Case{10.0f, 0.655083530359}, Case{20.0f, 0.661300649982}}) {
    EXPECT_NEAR(cylinder(c.kr, 1.0e4f), c.c, 2e-4) << c.kr;
  }
  // Beyond 100 terms: the short-wave limit, times the draft factor.
  EXPECT_FLOAT_EQ(cylinder(70.0f, 1.0e4f), 2.0f / 3.0f);
  EXPECT_NEAR(cylinder(70.0f, 5.0f), 2.0 / 3.0 * (1.0 - std::exp(-1.0)), 1e-6);
  EXPECT_NEAR(cylinder(10.0f, 5.0f), 0.655083530359 * (1.0 - std::exp(-1.0)), 2e-4);
  float k = 0.0f;
  CYLDFT(10.0f, 1.0f, 1.0f, 1000.0f, k, 1, 1, 6, 5);
  EXPECT_NEAR(k, 0.1f, 1e-6f);
  EXPECT_EQ(s.screen(), "");
}

TEST(CylinderDrift, ZeroRadiusReportsAndGivesNoNumberFromTheSeries) {
  ConsoleSession s({""});
  float k = 0.0f;
  const float c = CYLDFT(10.0f, 0.0f, 1.0f, 1000.0f, k, 1, 1, 6, 5);
  EXPECT_EQ(c, 0.0f);  // not the 0/0 of the series
  EXPECT_NE(s.screen().find(" ++> IER = 99 in CYLDFT...\n"), std::string::npos) << s.screen();
  s.keyboard({"A"});
  EXPECT_EQ(stop_status([&] { CYLDFT(10.0f, 0.0f, 1.0f, 1000.0f, k, 1, 1, 6, 5); }), platform::kExitOk);
}

TEST(CylinderDrift, ZeroRadiusStopsASilentRun) {
  ConsoleSession s;
  ASSERT_EQ(platform::units().open(41, "Diagnostics.ktxt", platform::Form::Formatted, platform::Disp::Replace), 0);
  float k = 0.0f;
  EXPECT_EQ(stop_status([&] { CYLDFT(10.0f, 0.0f, 1.0f, 1000.0f, k, 1, 1, 41, 5); }), platform::kExitError);
  platform::units().close(41);
  EXPECT_NE(ConsoleSession::read_file(s.dir() / "Diagnostics.ktxt").find(" ++> IER = 99 in CYLDFT..."),
            std::string::npos);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
