// Wave drag of wave-piercing members: Gaussian drag integrals, the current
// along the waves from the profile, relative-velocity products, the
// broad-band preparation and the narrow-band submerged drag.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>

#include "environment/member_drag.hpp"
#include "records/codes.hpp"
#include "records/curprof.hpp"
#include "records/pascom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "spectra/moments.hpp"
#include "spectra/wave_grid.hpp"
#include "support/console_session.hpp"
#include "util/degrees.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::ConsoleSession;
using cfloat = std::complex<float>;

// E[f(u)] for u ~ N(M, 1), midpoint rule in double.
template <class F>
double gauss_mean(double M, F f) {
  const int n = 40000;
  const double a = M - 12.0;
  const double h = 24.0 / n;
  double s = 0.0;
  for (int i = 0; i < n; ++i) {
    const double u = a + (i + 0.5) * h;
    s += f(u) * std::exp(-(u - M) * (u - M) / 2.0);
  }
  return s * h / std::sqrt(2.0 * M_PI);
}

TEST(GaussianDragIntegrals, MomentsOfTheSquareLaw) {
  const double s = std::sqrt(2.0 * M_PI);
  for (float M : {-3.0f, -0.5f, 0.0f, 0.7f, 2.0f, 6.0f}) {
    float I0 = 0, I1 = 0, I2 = 0, IP0 = 0;
    ISUB_N_GET(I0, I1, I2, IP0, M, 27);
    const double uu = gauss_mean(M, [](double u) { return u * std::fabs(u); });
    const double au = gauss_mean(M, [](double u) { return std::fabs(u); });
    EXPECT_NEAR(I0, s * (uu - M * std::fabs(M)), 1e-4) << M;
    EXPECT_NEAR(I1, 2.0 * s * au, 1e-4 * (1.0 + std::fabs(M))) << M;
    EXPECT_NEAR(I2 - I0, 2.0 * s * std::erf(M / std::sqrt(2.0)), 1e-4) << M;
  }
  // Beyond |M| = 8: the limits.
  float I0 = 0, I1 = 0, I2 = 0, IP0 = 1;
  ISUB_N_GET(I0, I1, I2, IP0, -9.0f, 27);
  EXPECT_EQ(IP0, 0.0f);
  EXPECT_FLOAT_EQ(I0, -2.50662827f);
  EXPECT_FLOAT_EQ(I2, -3.0f * 2.50662827f);
  EXPECT_FLOAT_EQ(I1, 18.0f * 2.50662827f);
}

TEST(CurrentAlongTheWaves, FromTheSurfaceThroughTheProfile) {
  const float depth[3] = {10.0f, 20.0f, 40.0f};
  const float speed[3] = {1.5f, 1.0f, 0.5f};
  const float heading[3] = {350.0f, 10.0f, 30.0f};
  struct Case {
    float z;
    float wave;
    double expected;  // knots along the waves
  };
  const Case cases[] = {
      {0.0f, 340.0f, 2.0 * std::cos(0.0)},                                    // surface: 2 kn toward 340
      {5.0f, 345.0f, 1.75},                                                   // half-way to the first point
      {15.0f, 0.0f, 1.25},                                                    // 350 to 10 passes 0
      {15.0f, 90.0f, 1.25 * std::cos(M_PI / 2)},                              // across the waves: nothing
      {30.0f, 20.0f, 0.75},                                                   // 10 to 30
      {80.0f, 50.0f, 0.0},                                                    // below: -0.5 kn becomes 0
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(GET_VCX_LOC(c.z, 2.0f, 340.0f, c.wave, depth, speed, heading, 3), c.expected, 1e-5) << c.z;
  }
  // A profile starting at the surface, and none at all.
  const float d0[2] = {0.0f, 10.0f};
  const float v0[2] = {1.0f, 3.0f};
  const float h0[2] = {0.0f, 0.0f};
  EXPECT_NEAR(GET_VCX_LOC(5.0f, 9.0f, 0.0f, 0.0f, d0, v0, h0, 2), 2.0f, 1e-6f);
  EXPECT_NEAR(GET_VCX_LOC(5.0f, 2.0f, 60.0f, 0.0f, d0, v0, h0, 0), 1.0f, 1e-6f);
}

TEST(RelativeVelocity, ProductsOfTheTransferFunctions) {
  // H(z) = (e^(kz) + R sin P) - i R cos P, P = phase + k XCOL.
  auto H = [](float k, float x, float z, float R, float p) {
    const double P = p + k * x;
    return std::complex<double>(std::exp(k * z) + R * std::sin(P), -R * std::cos(P));
  };
  const float k = 0.05f, x = 7.0f;
  for (float z2 : {0.0f, -3.0f, -10.0f}) {
    const std::complex<double> p = H(k, x, -2.0f, 0.4f, 0.3f) * std::conj(H(k, x, z2, 0.7f, -1.1f));
    EXPECT_NEAR(RAOFUN_Z(k, x, -2.0f, z2, 0.4f, 0.3f, 0.7f, -1.1f), std::norm(p), 1e-5) << z2;
    EXPECT_NEAR(REL_RAO(k, z2, x, 0.7f, -1.1f), H(k, x, z2, 0.7f, -1.1f).real(), 1e-6) << z2;
  }
  EXPECT_FLOAT_EQ(RAOFUN(k, x, -2.0f, -4.0f, 0.5f, 0.2f), RAOFUN_Z(k, x, -2.0f, -4.0f, 0.5f, 0.2f, 0.5f, 0.2f));
}

TEST(NarrowBandDrag, CycleMeanDragIncrease) {
  struct Case {
    float a;
    double f;
  };
  for (const Case& c : {Case{0.5f, 0.125}, Case{1.0f, 0.5}, Case{2.0f, 1.65399}, Case{3.0f, 2.89086},
                        Case{-2.0f, 1.65399}}) {
    EXPECT_NEAR(FCF_SUB_EXACT(c.a), c.f, 2e-5) << c.a;
  }
  // mean((1 + a cos t)|1 + a cos t|) - 1 by brute force.
  for (float a : {1.3f, 4.0f, 12.0f}) {
    const int n = 200000;
    double s = 0.0;
    for (int i = 0; i < n; ++i) {
      const double u = 1.0 + a * std::cos(2.0 * M_PI * (i + 0.5) / n);
      s += u * std::fabs(u);
    }
    EXPECT_NEAR(FCF_SUB_EXACT(a), s / n - 1.0, 2e-5 * (1.0 + a * a)) << a;
  }
  EXPECT_FLOAT_EQ(F_SUB_Z(0.0f, 1.0f, 0.0f), 1.0f);
  EXPECT_NEAR(F_SUB_Z(1.0f, -1.5707964f, 0.0f), 0.0f, 1e-3f);
}

class MemberDrag : public ::testing::Test {
 protected:
  void SetUp() override {
    tpcm.EDUNIT = 6;
    testing::set_periods(5.0f, 1.0f, 11);
    testing::lay_out_grid(200.0f, kUnitsMetric);
    tpcm.v1.DRAFT = 20.0f;
    pascom.MENWLX = 10.0f;
    pascom.MENWLY = 10.0f;
    for (int i = 1; i <= 11; ++i) {
      psd_[i - 1] = 0.5f + 0.1f * static_cast<float>(i);
      pascom.RLRAOH2(i, 1) = 1.0f;
    }
    float m0 = 0, m2 = 0;
    SMPINT(psd_, m0, m2);
    sig0_ = std::sqrt(m0);
  }
  // A fixed member (no motion) at the vessel origin, head seas.
  struct Out {
    float FSURF, FSUB, PAR, PRP, ANG, RR, BB, WD, BR, WB, WR, COR;
  };
  Out prep(std::int32_t lvarst, std::int32_t& nd, float fill = -7.0f) {
    Out o{0, 0, 0, 0, 0, fill, fill, fill, fill, fill, fill, 0};
    float wc = 0.05f;
    G_FRC_PREP(wc, o.FSURF, o.FSUB, o.PAR, o.PRP, o.ANG, o.RR, o.BB, o.WD, o.BR, o.WB, o.WR, o.COR, lvarst, psd_,
               sig0_, 0.0f, 0.0f, 10.0f, h_, a_, 27, 0, 7, "", 0.0f, 1, "DRAGF ", 1.0f, 0.0f, 180.0f, 1, nd);
    return o;
  }
  float psd_[100] = {};
  float sig0_ = 0.0f;
  cfloat h_[100] = {};
  cfloat a_[100] = {};
  ConsoleSession s_;
};

TEST_F(MemberDrag, NoCurrentLeavesOnlySplashZoneAndDrift) {
  std::int32_t nd = 40;
  const Out o = prep(1, nd);
  EXPECT_EQ(nd, 31);
  EXPECT_EQ(o.FSUB, 0.0f);
  EXPECT_EQ(o.BB, 0.0f);
  EXPECT_EQ(o.BR, 0.0f);
  EXPECT_EQ(o.WB, 0.0f);
  // A fixed member at the origin: the surface velocity is omega*eta, so its
  // correlation with the elevation is m1/sqrt(m0 m2).
  float m1psd[100] = {};
  float m2psd[100] = {};
  for (int i = 1; i <= 11; ++i) {
    m1psd[i - 1] = wavcom.W(i) * psd_[i - 1];
    m2psd[i - 1] = wavcom.W2(i) * psd_[i - 1];
  }
  float m1 = 0, m2 = 0, d = 0;
  SMPINT(m1psd, m1, d);
  SMPINT(m2psd, m2, d);
  EXPECT_NEAR(o.COR, m1 / (std::sqrt(m2) * sig0_), 1e-5f);
  EXPECT_NEAR(o.FSURF, 4.0f * m2 * sig0_ * o.COR / std::sqrt(2.0f * 3.1415927f), 1e-5f * o.FSURF);
  // Drift along the waves only, from the equivalent cylinder.
  EXPECT_GT(o.PAR, 0.0f);
  EXPECT_NEAR(o.PRP, 0.0f, 1e-7f);
  EXPECT_NEAR(o.ANG, 0.0f, 1e-6f);
  EXPECT_GT(o.RR, 0.0f);
  EXPECT_GT(o.WD, 0.0f);
  std::int32_t nd2 = 11;
  const Out mean = prep(0, nd2);
  EXPECT_EQ(mean.RR, -7.0f);
  EXPECT_EQ(mean.WR, -7.0f);
  EXPECT_EQ(mean.FSURF, prep(1, nd2).FSURF);
}

TEST_F(MemberDrag, SubmergedMeanDragOfAUniformCurrent) {
  // 1 m/s with the waves over the whole draft (no profile points). A fixed
  // member sees v = V + orbital velocity, Gaussian with sigma(z)^2 = integral
  // of omega^2 S e^(2kz): FSUB = (1/3) integral over the draft of
  // E[v|v|] - V|V|.
  tpcm.LCURNT = 1;
  tpcm.CURSPD = 1.0f / 0.5142f;
  tpcm.CURHDG = 180.0f;
  std::int32_t nd = 11;
  const Out o = prep(0, nd);
  const double V = 1.0;
  double sum = 0.0;
  for (int j = 1; j <= 11; ++j) {
    const double z = -(j - 1) * 2.0;
    float s2psd[100] = {};
    for (int i = 1; i <= 11; ++i) {
      s2psd[i - 1] = wavcom.W2(i) * psd_[i - 1] * std::exp(2.0f * wavcom.WVK(i) * static_cast<float>(z));
    }
    float var = 0, dd = 0;
    SMPINT(s2psd, var, dd);
    const double sg = std::sqrt(var);
    const double e = gauss_mean(V / sg, [](double u) { return u * std::fabs(u); }) * sg * sg - V * V;
    const double w = (j == 1 || j == 11) ? 1.0 : (j % 2 == 0 ? 4.0 : 2.0);
    sum += w * e;
  }
  const double expected = 2.0 / 3.0 * sum / 3.0;
  EXPECT_NEAR(o.FSUB, expected, 2e-4 * std::fabs(expected));
  EXPECT_GT(o.FSUB, 0.0f);
}

TEST_F(MemberDrag, UserDriftTableIsReadInVesselAxesWithOrWithoutCurrent) {
  // Cx = heading in degrees / 100 (0 .. 360), the same at every frequency.
  std::string text = "2 3\n";
  for (float deg : {0.0f, 180.0f, 360.0f}) {
    text += std::to_string(deg) + "\n0.1 " + std::to_string(deg / 100.0f) + " 0 0\n3.0 " +
            std::to_string(deg / 100.0f) + " 0 0\n";
  }
  ConsoleSession::write_file(s_.dir() / "DRFTCOFS.txt", text);
  float still = 0, psi = 0;
  DFC_ALIGN(still, psi, 3, 1, "DRFTCOFS.txt", 1.0f, 0.0f, 0.5f, "DRAGF ", 1);
  // Attack angle 0.5 rad: the table at 0.5 + pi.
  EXPECT_NEAR(still, (0.5f + 3.1415927f) * kDegPerRad / 100.0f, 1e-4f);
  EXPECT_EQ(psi, 0.0f);
  // A vanishing current changes nothing: the table stays in vessel axes.
  tpcm.LCURNT = 1;
  tpcm.CURSPD = 1.0e-6f;
  float faint = 0;
  DFC_ALIGN(faint, psi, 3, 1, "DRFTCOFS.txt", 1.0f, 0.0f, 0.5f, "DRAGF ", 1);
  EXPECT_NEAR(faint, still, 1e-4f);
  EXPECT_NEAR(std::cos(psi), 1.0f, 1e-6f);
}

TEST_F(MemberDrag, NarrowBandSubmergedDragFollowsTheCurrent) {
  const cfloat h(0.2f, 0.1f);
  const cfloat a(0.01f, 0.0f);
  std::int32_t nd = 11;
  EXPECT_EQ(FCF_SUB_Z(h, a, 0.3f, 10.0f, 27, 180.0f, 1.0f, 0.8f, 0.065f, nd), 0.0f);
  EXPECT_EQ(GISUB_Z(h, a, 0.3f, 10.0f, 27, 180.0f, 1.0f, 0.8f, 0.065f, nd), 0.0f);
  tpcm.LCURNT = 1;
  tpcm.CURSPD = 1.0f / 0.5142f;
  tpcm.CURHDG = 180.0f;
  const float with = FCF_SUB_Z(h, a, 0.3f, 10.0f, 27, 180.0f, 1.0f, 0.8f, 0.065f, nd);
  const float against = FCF_SUB_Z(h, a, 0.3f, 10.0f, 27, 0.0f, 1.0f, 0.8f, 0.065f, nd);
  EXPECT_GT(with, 0.0f);
  EXPECT_FLOAT_EQ(against, -with);
  std::int32_t big = 45;
  EXPECT_FLOAT_EQ(FCF_SUB_Z(h, a, 0.3f, 10.0f, 27, 180.0f, 1.0f, 0.8f, 0.065f, big),
                  [&] {
                    std::int32_t n31 = 31;
                    return FCF_SUB_Z(h, a, 0.3f, 10.0f, 27, 180.0f, 1.0f, 0.8f, 0.065f, n31);
                  }());
  EXPECT_EQ(big, 31);
  // Small waves on a strong current: the increase is (alpha^2/2) V^2, so the
  // Rayleigh mean (E[x^3] = 2 sqrt(pi/2) ... ) scales with the square of the
  // wave amplitude.
  const float one = FCF_SUB_Z(h, a, 0.3f, 10.0f, 27, 180.0f, 0.1f, 0.8f, 0.065f, nd);
  const float two = FCF_SUB_Z(h, a, 0.3f, 10.0f, 27, 180.0f, 0.2f, 0.8f, 0.065f, nd);
  EXPECT_NEAR(two / one, 4.0f, 1e-3f);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
