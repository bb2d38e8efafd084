// Spectral moments in the period variable, the wave-group spectrum, and the
// response spectra of one degree of freedom. Reference values are integrals
// in frequency (mpmath, tests/spectra/oracles.py), not the program's rule.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdint>
#include <vector>

#include "records/himem.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "spectra/moments.hpp"
#include "spectra/wvspec.hpp"
#include "wave_grid.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::lay_out_grid;
using testing::set_periods;

struct RuleCase {
  const char* name;
  float t0;
  std::int32_t points;
  double m0;        // the rule's value for S = 1, periods t0, t0 + 1, ...
  double exact;     // omega(1) - omega(n)
  double accuracy;  // relative distance of the rule from the exact value
};

class UnitSpectrum : public ::testing::TestWithParam<RuleCase> {};

TEST_P(UnitSpectrum, OneRuleForBothIntegrators) {
  const RuleCase& c = GetParam();
  set_periods(c.t0, 1.0f, c.points);
  lay_out_grid(100.0f);
  const std::vector<float> one(100, 1.0f);
  float m0 = 0.0f;
  float m2 = 0.0f;
  SMPINT(one.data(), m0, m2);
  EXPECT_NEAR(m0, c.m0, 1e-6 * std::fabs(c.m0) + 1e-12);
  EXPECT_NEAR(m0, c.exact, c.accuracy * c.exact + 1e-12);
  SMPIN2(one.data(), kLcnsig);
  EXPECT_EQ(himem.RLDUM(kLcnsig), m0);
  EXPECT_EQ(himem.RLDUM(kLcnsig + 1), m2);
}

// 5, 6, 7 s: Simpson (w1^2 + 4 w2^2 + w3^2)/(6 pi). 5 to 8 s: the 3/8 rule
// (the weights 1, 4, 2, 5 of old gave 0.5656). 5, 6 s: the trapezoid.
INSTANTIATE_TEST_SUITE_P(Rules, UnitSpectrum,
                         ::testing::Values(RuleCase{"Simpson", 5.0f, 3, 0.3592291282, 0.3590394020, 6e-4},
                                           RuleCase{"ThreeEighths", 5.0f, 4, 0.4716696649, 0.4712388980, 1e-3},
                                           RuleCase{"Trapezoid", 5.0f, 2, 0.2129301687, 0.2094395102, 2e-2},
                                           RuleCase{"OnePoint", 5.0f, 1, 0.0, 0.0, 0.0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Pierson-Moskowitz sea of 10 ft (English units) on the grid 3 to 25 s.
struct PmCase {
  float last_period;
  double m0;  // integral over the grid's frequency range
  double m2;
};

class PiersonMoskowitzMoments : public ::testing::TestWithParam<PmCase> {};

TEST_P(PiersonMoskowitzMoments, AgainstTheIntegralOverTheGrid) {
  const PmCase& c = GetParam();
  const std::int32_t n = static_cast<std::int32_t>(std::lround((c.last_period - 3.0f) / 0.5f)) + 1;
  set_periods(3.0f, 0.5f, n);
  lay_out_grid(1000.0f);
  std::vector<float> S(100, 0.0f);
  float Hs = 10.0f;
  float Tp = 0.0f;
  float wp = 0.0f;
  float kp = 0.0f;
  WVSPEC(kSpectrumPiersonMoskowitz, S.data(), Hs, Tp, wp, kp, kWaveSystemSea);
  float m0 = 0.0f;
  float m2 = 0.0f;
  SMPINT(S.data(), m0, m2);
  EXPECT_NEAR(m0, c.m0, 2e-5 * c.m0);
  EXPECT_NEAR(m2, c.m2, 2e-5 * c.m2);
  // Significant height and zero-upcrossing period of the grid's share.
  EXPECT_NEAR(4.0 * std::sqrt(m0), 9.914, 1e-3);
  EXPECT_NEAR(6.2831853 * std::sqrt(m0 / m2), 6.663, 1e-3);
}

// 45 points (odd, Simpson) and 44 (even, Simpson and 3/8): the longest
// period adds nothing measurable, the integral is the same.
INSTANTIATE_TEST_SUITE_P(Grids, PiersonMoskowitzMoments,
                         ::testing::Values(PmCase{25.0f, 6.1433350149, 5.4628091139},
                                           PmCase{24.5f, 6.1433350149, 5.4628091139}));

// A Gaussian S = A exp(-(w - w0)^2/(2 s^2)) about 0.6 rad/s, A = 2, s = 0.05.
class GroupSpectrum : public ::testing::Test {
 protected:
  void SetUp() override {
    set_periods(7.0f, 0.11f, 99);
    lay_out_grid(1000.0f);
    for (int i = 1; i <= 99; ++i) {
      const double x = (wavcom.W(i) - 0.6) / 0.05;
      S_[static_cast<std::size_t>(i - 1)] = static_cast<float>(2.0 * std::exp(-0.5 * x * x));
    }
  }
  float group(float mu) {
    float g = 0.0f;
    GRPSPC(S_.data(), g, mu);
    return g;
  }
  std::vector<float> S_ = std::vector<float>(100, 0.0f);
};

TEST_F(GroupSpectrum, AtZeroIsEightTimesTheIntegralOfTheSquare) {
  // 8 A^2 s sqrt(pi).
  EXPECT_NEAR(group(0.0f), 2.8359262, 2e-4 * 2.8359262);
}

TEST_F(GroupSpectrum, AtADifferenceFrequency) {
  // 8 A^2 s sqrt(pi) exp(-mu^2/(4 s^2)) at mu = 0.05; the densities between
  // grid points are straight lines, so within 0.3 %.
  EXPECT_NEAR(group(0.05f), 2.2086215, 3e-3 * 2.2086215);
  EXPECT_EQ(group(-0.05f), group(0.05f));
  // Pairs reaching beyond the grid's frequencies count for nothing.
  EXPECT_EQ(group(2.0f), 0.0f);
}

// Transfer functions of one heading, set by hand, through STATCM.
class ResponseSpectrum : public ::testing::Test {
 protected:
  void SetUp() override {
    set_periods(4.0f, 1.0f, 9);
    lay_out_grid(5000.0f);
    wavcom.IRAO = 1;
    himem.RAOANG(1) = 0.0f;
    himem.VTCRR = 12.0f;
    himem.VTCRP = 15.0f;
    himem.GMT = 4.0f;
    himem.GML = 200.0f;
    tpcm.v1.VKG = 10.0f;
    for (int i = 1; i <= 9; ++i) {
      himem.RLDUM(kLcnpsd + i - 1) = 1.0f;  // a white sea
      for (int d = 0; d < 6; ++d) {
        himem.CXDUM(d * kNarray + i) = std::complex<float>(static_cast<float>(d + 1), 0.5f * static_cast<float>(i));
      }
    }
  }
  // m0 of the response spectrum of block d.
  float m0_of(int d) {
    STATCM((d - 1) * kNarray + 1, kLcnpsd, kLcnsig);
    return himem.RLDUM(kLcnsig);
  }
  // m0 of |H|^2 with H given per grid point.
  template <class F>
  float expected(F H) {
    std::vector<float> s(100, 0.0f);
    for (int i = 1; i <= 9; ++i) s[static_cast<std::size_t>(i - 1)] = std::norm(H(i));
    float m0 = 0.0f;
    float m2 = 0.0f;
    SMPINT(s.data(), m0, m2);
    return m0;
  }
  std::complex<float> block(int d, int i) { return himem.CXDUM((d - 1) * kNarray + i); }
  float k(int i) { return himem.RLDUM(kLcnwk + i - 1); }
};

TEST_F(ResponseSpectrum, ForcesAreScaledByTheWaveNumberButHeave) {
  himem.LFRFLG = 1;
  tpcm.LCGFLG = 0;
  EXPECT_FLOAT_EQ(m0_of(3), expected([&](int i) { return block(3, i); }));
  EXPECT_FLOAT_EQ(m0_of(1), expected([&](int i) { return block(1, i) * k(i); }));
  EXPECT_FLOAT_EQ(m0_of(6), expected([&](int i) { return block(6, i) * k(i); }));
}

TEST_F(ResponseSpectrum, CentreOfGravityTransfers) {
  tpcm.LCGFLG = 1;
  himem.LFRFLG = 0;  // responses: surge and sway move, the rest stays
  EXPECT_FLOAT_EQ(m0_of(1), expected([&](int i) { return block(1, i) - 5.0f * block(5, i); }));
  EXPECT_FLOAT_EQ(m0_of(2), expected([&](int i) { return block(2, i) + 2.0f * block(4, i); }));
  EXPECT_FLOAT_EQ(m0_of(4), expected([&](int i) { return block(4, i); }));
  himem.LFRFLG = 1;  // torques: roll less the sway force term, pitch plus the surge one
  EXPECT_FLOAT_EQ(m0_of(4), expected([&](int i) { return (block(4, i) - 0.5f * block(2, i)) * k(i); }));
  EXPECT_FLOAT_EQ(m0_of(5), expected([&](int i) { return (block(5, i) + 0.025f * block(1, i)) * k(i); }));
}

TEST_F(ResponseSpectrum, ZeroMetacentricHeightDropsTheTorqueCorrection) {
  tpcm.LCGFLG = 1;
  himem.LFRFLG = 1;
  himem.GMT = 0.0f;
  const float m0 = m0_of(4);
  EXPECT_TRUE(std::isfinite(m0));
  EXPECT_FLOAT_EQ(m0, expected([&](int i) { return block(4, i) * k(i); }));
}

TEST_F(ResponseSpectrum, PointResponsesFromSquaredModuli) {
  std::vector<float> sq(100, 0.0f);
  for (int i = 1; i <= 9; ++i) sq[static_cast<std::size_t>(i - 1)] = static_cast<float>(i);
  STATCP(sq.data(), kLcnpsd, kLcnsig2);
  float m0 = 0.0f;
  float m2 = 0.0f;
  SMPINT(sq.data(), m0, m2);
  EXPECT_EQ(himem.RLDUM(kLcnsig2), m0);
  EXPECT_EQ(himem.RLDUM(kLcnsig2 + 1), m2);
  EXPECT_EQ(himem.IW, 10);
}

TEST_F(ResponseSpectrum, FollowingSeasTurningBackStayFinite) {
  // Waves overtaking the vessel at a speed that turns the encounter
  // frequencies back: the table is not monotone, equal neighbours occur.
  himem.LFRFLG = 0;
  tpcm.v1.VFWD = 20.0f;
  tpcm.v1.VGLDIR = 0.0f;
  const float m0 = m0_of(3);
  EXPECT_TRUE(std::isfinite(m0));
  EXPECT_GT(m0, 0.0f);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
