// Response spectra of line transfer functions. Reference values are
// integrals in frequency worked out by hand: for a response density
// omega^-2 the zeroth moment over the grid is (T_N - T_1)/2 pi, since
// d omega = omega^2/(2 pi) dT; for omega^-4 the second moment is the same.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <complex>
#include <cstdint>
#include <vector>

#include "linedyn/spectral_sums.hpp"
#include "linedyn/wave_grid.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using cf = std::complex<float>;
using testing::kTwoPi;
using testing::set_grid;

// Density W(i)^p at each grid point.
std::vector<float> power_density(int p, std::int32_t n) {
  std::vector<float> s(100, 0.0f);
  for (std::int32_t i = 1; i <= n; ++i) s[i - 1] = static_cast<float>(std::pow(double(wavcom.W(i)), p));
  return s;
}

TEST(ResponseVariance, MomentsOfInversePowerDensitiesAreThePeriodSpan) {
  struct Case {
    float t0, dt;
    std::int32_t n;
  };
  for (const Case c : {Case{4.0f, 0.5f, 33}, Case{3.0f, 1.0f, 21}, Case{6.0f, 0.25f, 3}}) {
    SCOPED_TRACE(c.n);
    set_grid(c.t0, c.dt, c.n);
    const double span = double(c.dt) * (c.n - 1) / kTwoPi;
    // |H|^2 = 25 with a density omega^-2 / 25: m0 = span.
    std::vector<cf> H(100, cf(3.0f, 4.0f));
    std::vector<float> S = power_density(-2, c.n);
    for (float& x : S) x /= 25.0f;
    std::vector<float> cum(100, 0.0f);
    float var = -1.0f, vardot = -1.0f;
    VAR_FRM_RAO(H.data(), S.data(), cum.data(), var, vardot, c.n);
    EXPECT_NEAR(var, span, 2e-5 * span);
    // m2 of omega^-2 is the frequency range omega_1 - omega_N, to Simpson's accuracy.
    const double range = kTwoPi / c.t0 - kTwoPi / (c.t0 + c.dt * (c.n - 1));
    EXPECT_NEAR(vardot, range, 2e-3 * range);
    // omega^-4 (transfer function 1): m2 = span.
    const std::vector<cf> one(100, cf(1.0f, 0.0f));
    S = power_density(-4, c.n);
    VAR_FRM_RAO(one.data(), S.data(), cum.data(), var, vardot, c.n);
    EXPECT_NEAR(vardot, span, 2e-5 * span);
  }
}

// Three points, Simpson by hand: (DT/3)(f1 + 4 f2 + f3)/(2 pi), f = S omega^2
// for m0 and S omega^4 for m2.
TEST(ResponseVariance, ThreePointsAreSimpsonsSum) {
  set_grid(8.0f, 2.0f, 3);
  const std::array<cf, 3> H{cf(1.0f, 1.0f), cf(0.0f, -2.0f), cf(0.5f, 0.0f)};  // |H|^2 = 2, 4, 0.25
  const std::array<float, 3> S{3.0f, 1.5f, 8.0f};
  double f0[3], f2[3];
  const double hs[3] = {2.0 * 3.0, 4.0 * 1.5, 0.25 * 8.0};
  for (int i = 0; i < 3; ++i) {
    const double w = kTwoPi / (8.0 + 2.0 * i);
    f0[i] = hs[i] * w * w;
    f2[i] = hs[i] * w * w * w * w;
  }
  const double m0 = (2.0 / 3.0) * (f0[0] + 4 * f0[1] + f0[2]) / kTwoPi;
  const double m2 = (2.0 / 3.0) * (f2[0] + 4 * f2[1] + f2[2]) / kTwoPi;
  std::vector<float> cum(100, 0.0f);
  float var = 0.0f, vardot = 0.0f;
  VAR_FRM_RAO(H.data(), S.data(), cum.data(), var, vardot, 3);
  EXPECT_NEAR(var, m0, 1e-5 * m0);
  EXPECT_NEAR(vardot, m2, 1e-5 * m2);
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(cum[i], static_cast<float>(hs[i]));
}

// A Bretschneider-shaped density A omega^-5 exp(-B omega^-4) has the closed
// form integral A/(4B) [exp(-B omega^-4)] between the grid's ends.
TEST(ResponseVariance, FineGridMatchesTheClosedFormOfAPeakedSpectrum) {
  set_grid(3.0f, 0.25f, 97);
  const double A = 0.5, B = 0.2;  // peak near 10 s
  std::vector<float> S(100, 0.0f);
  for (std::int32_t i = 1; i <= 97; ++i) {
    const double w = wavcom.W(i);
    S[i - 1] = static_cast<float>(A * std::pow(w, -5) * std::exp(-B * std::pow(w, -4)));
  }
  const double w_hi = kTwoPi / 3.0, w_lo = kTwoPi / 27.0;
  const double exact = A / (4 * B) * (std::exp(-B * std::pow(w_hi, -4)) - std::exp(-B * std::pow(w_lo, -4)));
  const std::vector<cf> one(100, cf(0.0f, 1.0f));
  std::vector<float> cum(100, 0.0f);
  float var = 0.0f, vardot = 0.0f;
  VAR_FRM_RAO(one.data(), S.data(), cum.data(), var, vardot, 97);
  EXPECT_NEAR(var, exact, 1e-3 * exact);
}

TEST(ResponseVariance, OnlyThisCallsSpectrumIsIntegrated) {
  set_grid(4.0f, 0.5f, 21);
  const std::vector<float> S = power_density(-2, 21);
  const std::vector<cf> H(100, cf(0.6f, -0.8f));
  std::vector<float> cum(100, 0.0f);
  float var1 = 0.0f, vardot1 = 0.0f, var2 = 0.0f, vardot2 = 0.0f;
  VAR_FRM_RAO(H.data(), S.data(), cum.data(), var1, vardot1, 21);
  VAR_FRM_RAO(H.data(), S.data(), cum.data(), var2, vardot2, 21);
  EXPECT_EQ(var1, var2);
  EXPECT_EQ(vardot1, vardot2);
  for (int i = 0; i < 21; ++i) EXPECT_FLOAT_EQ(cum[i], 2.0f * S[i]);  // added twice

  // Zeros add nothing and integrate to 0.
  const std::vector<cf> zero(100, cf(0.0f, 0.0f));
  const std::vector<float> before = cum;
  VAR_FRM_RAO(zero.data(), S.data(), cum.data(), var1, vardot1, 21);
  EXPECT_EQ(var1, 0.0f);
  EXPECT_EQ(vardot1, 0.0f);
  EXPECT_EQ(cum, before);
}

TEST(LinearResponseSpectrum, AddsDensityTimesSquaredModulus) {
  const std::array<cf, 4> H{cf(3.0f, 4.0f), cf(0.0f, 0.0f), cf(-1.0f, 0.0f), cf(0.0f, 2.0f)};
  const std::array<float, 4> S{2.0f, 5.0f, 0.0f, 0.5f};
  std::array<float, 4> cum{1.0f, 1.0f, 1.0f, 1.0f};
  CUM_LIN_PSDQ(H.data(), S.data(), cum.data(), 4);
  EXPECT_EQ(cum, (std::array<float, 4>{51.0f, 1.0f, 1.0f, 3.0f}));
  CUM_LIN_PSDQ(H.data(), S.data(), cum.data(), 4);
  EXPECT_EQ(cum, (std::array<float, 4>{101.0f, 1.0f, 1.0f, 5.0f}));
}

// Counts outside 1..100 touch nothing beyond the grid.
TEST(LinearResponseSpectrum, CountsAreClampedToTheGrid) {
  const std::vector<cf> H(110, cf(1.0f, 0.0f));
  const std::vector<float> S(110, 1.0f);
  std::vector<float> cum(110, 0.0f);
  std::vector<float> xcum(110, 0.0f);
  CUM_LIN_PSDQ(H.data(), S.data(), cum.data(), 0);
  CUM_LIN_PSDQ(H.data(), S.data(), cum.data(), -3);
  EXPECT_EQ(cum, std::vector<float>(110, 0.0f));
  CUM_LIN_PSDQ(H.data(), S.data(), cum.data(), 150);
  CROSS_COEF_CUM(H.data(), H.data(), S.data(), 150, cum.data(), xcum.data());
  for (int i = 0; i < 110; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(cum[i], i < 100 ? 5.0f : 0.0f);
    EXPECT_EQ(xcum[i], i < 100 ? 1.0f : 0.0f);
  }
}

// Two responses: the co-spectrum integral over RMS1 RMS2 is their correlation
// coefficient, and the sum's spectrum integrates to RMS1^2 + RMS2^2 + 2 co.
TEST(CrossSpectrum, CorrelationOfShiftedResponses) {
  constexpr std::int32_t n = 25;
  set_grid(4.0f, 0.5f, n);
  const std::vector<float> S = power_density(-2, n);
  std::vector<cf> H1(100);
  for (std::int32_t i = 0; i < n; ++i) H1[i] = cf(std::cos(0.3f * i), std::sin(0.3f * i)) * (1.0f + 0.1f * i);
  struct Case {
    const char* name;
    cf factor;         // CRAO2 = factor CRAO1
    double coef;       // correlation coefficient
    double sum_ratio;  // CUM_PSD increase over |H1|^2 S
    double co_ratio;   // CUM_XPSD increase over |H1|^2 S
  };
  const double half = 0.5;
  const cf sixty = std::polar(0.5f, 1.0471976f);  // half the response, 60 degrees ahead
  for (const Case& c : {Case{"in phase", cf(1.0f, 0.0f), 1.0, 4.0, 1.0}, Case{"opposed", cf(-1.0f, 0.0f), -1.0, 0.0, -1.0},
                        Case{"quarter period", cf(0.0f, 1.0f), 0.0, 2.0, 0.0}, Case{"none", cf(0.0f, 0.0f), 0.0, 1.0, 0.0},
                        Case{"half, 60 degrees", sixty, 0.5, 1.0 + 0.25 + 2 * half * half, half * half}}) {
    SCOPED_TRACE(c.name);
    std::vector<cf> H2(100);
    for (std::int32_t i = 0; i < n; ++i) H2[i] = c.factor * H1[i];
    std::vector<float> cum(100, 0.0f), xcum(100, 0.0f), scratch(100, 0.0f);
    CROSS_COEF_CUM(H1.data(), H2.data(), S.data(), n, cum.data(), xcum.data());
    for (std::int32_t i = 0; i < n; ++i) {
      const float hs = std::norm(H1[i]) * S[i];
      EXPECT_NEAR(cum[i], c.sum_ratio * hs, 1e-5 * hs);
      EXPECT_NEAR(xcum[i], c.co_ratio * hs, 1e-5 * hs);
    }
    float v1 = 0.0f, v2 = 0.0f, vsum = 0.0f, co = 0.0f, d = 0.0f;
    VAR_FRM_RAO(H1.data(), S.data(), scratch.data(), v1, d, n);
    VAR_FRM_RAO(H2.data(), S.data(), scratch.data(), v2, d, n);
    std::vector<float> zero_psd(100, 0.0f);
    const std::vector<cf> one(100, cf(1.0f, 0.0f));
    VAR_FRM_RAO(one.data(), xcum.data(), zero_psd.data(), co, d, n);
    VAR_FRM_RAO(one.data(), cum.data(), zero_psd.data(), vsum, d, n);
    if (v2 > 0.0f) {
      EXPECT_NEAR(co / std::sqrt(v1 * v2), c.coef, 1e-5);
    }
    EXPECT_NEAR(vsum, v1 + v2 + 2.0f * co, 1e-5 * v1);
  }
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
