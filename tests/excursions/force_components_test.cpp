// The low-frequency force-component table and the directional statistics:
// directions of known vectors, the projection of a source's plane variance
// on a line (cos^2 law), and the tilt projection of roll and pitch.
#include <gtest/gtest.h>

#include <cmath>

#include "excursions/force_components.hpp"
#include "records/equilb.hpp"
#include "records/lincom.hpp"
#include "records/tpcm.hpp"
#include "util/vectors.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

constexpr float kPi = 3.14159265f;

TEST(ForceDirection, IsTheArcTangentWithZeroForNoVector) {
  struct Case {
    float x, y, want;
  };
  for (const Case& c : {Case{1, 0, 0}, Case{-1, 0, kPi}, Case{-1, -0.0f, kPi}, Case{0, -1, -kPi / 2},
                        Case{0, 0, 0}, Case{-0.0f, -0.0f, 0}, Case{3, 4, 0.9272952f}, Case{-2, -2, -3 * kPi / 4}}) {
    EXPECT_FLOAT_EQ(GETANG(c.x, c.y), c.want) << c.x << ' ' << c.y;
  }
}

class ForceComponents : public ::testing::Test {
 protected:
  float f_mag[13], phif_v[13], phif_nm[13], sigmtn[13], sigylo[13], sigyhi[13];

  void SetUp() override {
    for (int i = 0; i < 13; ++i) {
      f_mag[i] = phif_v[i] = phif_nm[i] = -7.0f;
      sigmtn[i] = sigylo[i] = sigyhi[i] = 100.0f + static_cast<float>(i);
    }
  }
  void fill() { GET_ENV_F_ARRAYS(f_mag, phif_v, phif_nm, sigmtn, sigylo, sigyhi); }
  static void user_force(int k, std::int32_t on, std::int32_t frame, float x, float y) {
    VesselBlock& v = tpcm.v1;
    switch (k) {
      case 1: v.AUXFRC = on, v.CRDSYS = frame, v.XVFRC = x, v.YVFRC = y; break;
      case 2: v.AXFC2 = on, v.CRDS2 = frame, v.XVFRC2 = x, v.YVFRC2 = y; break;
      default: v.AXFC3 = on, v.CRDS3 = frame, v.XVFRC3 = x, v.YVFRC3 = y; break;
    }
  }
};

// The mean forces of the record give magnitudes and directions; the lines'
// current load its global direction turned into vessel axes; normal-mode
// directions turned by the mode angle into [0, 2 pi).
TEST_F(ForceComponents, TableFromTheMeanForces) {
  EQUILB& e = equilb;
  e.FXENV = 6, e.FYENV = 8;
  e.SXWND = 3, e.SYWND = 4;
  e.SXCUR = -1, e.SYCUR = 0;
  e.SXWAV = 0, e.SYWAV = -2;
  e.SXSWDG2 = -5, e.SYSWDG2 = -12;
  e.VESANG = 0.5f;
  e.MODE_ROT_ANG = 0.25f;
  lincom.FCURNT_LNS = 7;
  lincom.CURF_ANG_LINS = 0.2f;
  fill();
  struct Want {
    int i;
    float mag, dir;
  };
  for (const Want& w : {Want{1, 10, 0.9272952f}, Want{2, 5, 0.9272952f}, Want{3, 1, kPi}, Want{4, 2, -kPi / 2},
                        Want{5, 0, 0}, Want{13, 13, std::atan2(-12.0f, -5.0f)}, Want{11, 7, 2 * kPi - 0.3f}}) {
    EXPECT_FLOAT_EQ(f_mag[w.i - 1], w.mag) << w.i;
    EXPECT_NEAR(phif_v[w.i - 1], w.dir, 1e-6f) << w.i;
  }
  for (int i = 1; i <= 13; ++i) {
    const float want = REDRAD(phif_v[i - 1] - 0.25f);
    EXPECT_FLOAT_EQ(phif_nm[i - 1], want) << i;
    EXPECT_GE(phif_nm[i - 1], 0.0f);
    EXPECT_LT(phif_nm[i - 1], 2 * kPi);
  }
  // No user forces: components 8 to 10 are zero, the caller's deviations
  // elsewhere untouched.
  for (int i = 8; i <= 10; ++i) {
    EXPECT_EQ(f_mag[i - 1], 0.0f);
    EXPECT_EQ(phif_v[i - 1], 0.0f);
    EXPECT_FLOAT_EQ(phif_nm[i - 1], REDRAD(-0.25f));
    EXPECT_EQ(sigmtn[i - 1], 0.0f);
    EXPECT_EQ(sigylo[i - 1], 0.0f);
    EXPECT_EQ(sigyhi[i - 1], 0.0f);
  }
  EXPECT_EQ(sigmtn[0], 100.0f);
  EXPECT_EQ(sigyhi[12], 112.0f);
}

// User forces: global components turned into vessel axes by the heading
// (frame 1 keeps them), their deviations copied, and a missing force ends
// the sequence.
TEST_F(ForceComponents, UserForcesAreNestedAndTurned) {
  EQUILB& e = equilb;
  e.VESANG = kPi / 2;
  e.VR1UF1() = 1.5f, e.VR2UF1() = 2.5f, e.VR3UF1() = 0.01f;
  e.VR1UF2() = 3.5f, e.VR2UF2() = 4.5f, e.VR3UF2() = 0.02f;
  e.VR1UF3() = 5.5f;
  user_force(1, 1, 0, 1, 0);  // global x at heading pi/2: the vessel's -y
  user_force(2, 1, 1, 1, 0);  // vessel axes
  user_force(3, 1, 7, 0, 2);  // an unknown frame code means global axes
  fill();
  EXPECT_FLOAT_EQ(f_mag[7], 1.0f);
  EXPECT_NEAR(phif_v[7], -kPi / 2, 1e-6f);
  EXPECT_EQ(phif_v[8], 0.0f);
  EXPECT_NEAR(phif_v[9], 0.0f, 1e-6f);
  EXPECT_FLOAT_EQ(f_mag[9], 2.0f);
  EXPECT_EQ(sigmtn[7], 1.5f);
  EXPECT_EQ(sigylo[7], 2.5f);
  EXPECT_EQ(sigyhi[7], 0.01f);
  EXPECT_EQ(sigmtn[8], 3.5f);
  EXPECT_EQ(sigyhi[8], 0.02f);
  EXPECT_EQ(sigmtn[9], 5.5f);

  // Force 1 off: forces 2 and 3 count nowhere.
  user_force(1, 0, 0, 1, 0);
  fill();
  for (int i = 8; i <= 10; ++i) {
    EXPECT_EQ(f_mag[i - 1], 0.0f);
    EXPECT_EQ(sigmtn[i - 1], 0.0f);
  }
  float var = -1;
  VAR_ALIGNED(var, 0.0f, 1.0f, 1.0f);
  EXPECT_EQ(var, 0.0f);
}

// One source with mean force (3, 4) and deviations (2, 1): plane variance 5
// along the force, 5 (3/5)^2 = 1.8 along x, 0 across; the scale factors act
// on the deviations.
TEST_F(ForceComponents, AlignedVarianceFollowsTheCosineSquareLaw) {
  EQUILB& e = equilb;
  e.SXWND = 3, e.SYWND = 4;
  e.VARWND() = 2, e.VRWND2() = 1;
  const float along = std::atan2(4.0f, 3.0f);
  struct Case {
    float theta, srg, swy, want;
  };
  for (const Case& c : {Case{along, 1, 1, 5}, Case{0, 1, 1, 1.8f}, Case{along + kPi / 2, 1, 1, 0},
                        Case{along + kPi, 1, 1, 5}, Case{along, 2, 1, 17}, Case{0, 0, 3, 3.24f}}) {
    float var = -1;
    VAR_ALIGNED(var, c.theta, c.srg, c.swy);
    EXPECT_NEAR(var, c.want, 2e-6f * 17) << c.theta << ' ' << c.srg << ' ' << c.swy;
  }

  // Every source adds its own projection; the net load and the lines'
  // current take no part; a user force counts along its turned direction.
  e.FXENV = 100, e.VARTOT() = 50;
  e.SXSWDG2 = 0, e.SYSWDG2 = -1;
  e.VSWDG_2() = 0.5f, e.VSWDG2_2() = 0.5f;
  e.VESANG = kPi / 2;
  user_force(1, 1, 0, 1, 0);  // vessel -y
  e.VR1UF1() = 1, e.VR2UF1() = 1;
  lincom.FCURNT_LNS = 40;
  for (float theta : {0.0f, 0.7f, -1.9f}) {
    float var = -1;
    VAR_ALIGNED(var, theta, 1.0f, 1.0f);
    const double want = 5 * std::pow(std::cos(theta - along), 2) + 0.5 * std::pow(std::cos(theta + kPi / 2), 2) +
                        2 * std::pow(std::cos(theta + kPi / 2), 2);
    EXPECT_NEAR(var, want, 1e-5) << theta;
  }
}

// Roll and pitch of one source form a tilt vector (a, b): along its own
// direction the whole deviation, across it none; totals are root sums of
// squares of the sources.
TEST_F(ForceComponents, TiltProjection) {
  EQUILB& e = equilb;
  e.VRWND4() = 0.03f, e.VRWND5() = 0.04f;
  float r[10], p[10];
  const float unused = 0;
  const float tilt = std::atan2(0.04f, 0.03f);
  PR_SIG_ROT(r, p, tilt, 1.0f, 1.0f, unused, unused);
  EXPECT_FLOAT_EQ(r[0], 0.05f);
  EXPECT_FLOAT_EQ(r[1], 0.05f);
  EXPECT_NEAR(p[0], 0.0f, 1e-8f);
  EXPECT_NEAR(p[1], 0.0f, 1e-8f);
  for (int j = 2; j < 10; ++j) EXPECT_EQ(r[j], 0.0f);

  e.VSWDG4() = 0.0f, e.VSWDG5() = -0.02f;  // swell drag: pure pitch
  e.VR4UF2() = 0.5f;                        // user force 2 without force 1: ignored
  tpcm.v1.AXFC2 = 1;
  const float theta = 0.4f;
  PR_SIG_ROT(r, p, theta, 2.0f, 1.0f, unused, unused);
  const double a = 0.06, b = 0.04;  // wind scaled
  const double wind_r = std::hypot(a, b) * std::fabs(std::cos(theta - std::atan2(b, a)));
  const double wind_p = std::hypot(a, b) * std::fabs(std::sin(theta - std::atan2(b, a)));
  const double drag_r = 0.02 * std::fabs(std::cos(theta + kPi / 2));
  const double drag_p = 0.02 * std::fabs(std::sin(theta + kPi / 2));
  EXPECT_NEAR(r[1], wind_r, 1e-7);
  EXPECT_NEAR(p[1], wind_p, 1e-7);
  EXPECT_NEAR(r[6], drag_r, 1e-7);
  EXPECT_NEAR(p[6], drag_p, 1e-7);
  EXPECT_EQ(r[8], 0.0f);
  EXPECT_NEAR(r[0], std::hypot(wind_r, drag_r), 1e-7);
  EXPECT_NEAR(p[0], std::hypot(wind_p, drag_p), 1e-7);
  // The squares of both outputs add up to the sources' plane variances.
  EXPECT_NEAR(r[0] * r[0] + p[0] * p[0], a * a + b * b + 0.02 * 0.02, 1e-8);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
