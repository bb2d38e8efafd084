// Current damping of a pass and the profile integral. The current along the
// offset damps surge as quadratic drag does, 2F/(U M w), with the line drag
// adding its force in both formulations; every density comes from the
// user's level, so a band-limited spectrum keeps the modes below its limit
// in both passes; the gate and the totals; GAMROT against
// a^2 - a + 1/3 (uniform) and 1/16 (speed falling linearly to half at the
// draft), and the profile lookup with its one-point and extrapolation rules.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "lowfreq/current_damping.hpp"
#include "lowfreq/damping_modes.hpp"
#include "lowfreq/qdynam_work.hpp"
#include "lowfreq/wind_damping.hpp"
#include "records/codes.hpp"
#include "records/curprof.hpp"
#include "records/equilb.hpp"
#include "records/lincom.hpp"
#include "records/localc.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "util/creator_codes.hpp"
#include "util/degrees.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kKnot = 1.687f;
constexpr float kMass = testing::kSurgeMass;
constexpr float kOmega = testing::kSurgeOmega;
constexpr float kSpeed = 2.0f;  // knots
constexpr float kLevel = 0.5f;  // point density of the current speed

void set_profile(std::initializer_list<std::pair<float, float>> points) {
  CURPROF& p = curprof;
  p.NCURNTPF = static_cast<std::int32_t>(points.size());
  int j = 1;
  for (const auto& [depth, speed] : points) {
    p.DPTHIPF(j) = depth;
    p.VELIPF(j) = speed;
    ++j;
  }
}

TEST(Gamrot, UniformAndLinearProfiles) {
  tpcm.CURSPD = kSpeed;
  tpcm.v1.DRAFT = 20.0f;
  struct Case {
    float a;
    float want;
  };
  // Uniform: the integral of (a - z)^2 over [0, 1].
  for (const Case& c : {Case{0.5f, 0.083333f}, Case{0.0f, 1.0f / 3.0f}, Case{2.0f, 7.0f / 3.0f}}) {
    EXPECT_NEAR(GAMROT(c.a * 20.0f), c.want, 1e-5f) << c.a;
  }
  EXPECT_EQ(localc.ZORIGN, 2.0f);
  EXPECT_EQ(localc.DSCALE, 20.0f);
  EXPECT_EQ(localc.VZED, kSpeed);
  // Speed 0 at twice the draft: V / CURSPD = 1 - z / 2, and
  // the integral of (1/2 - z)^2 (1 - z/2) is 1/12 - 1/48 = 1/16.
  set_profile({{40.0f, 0.0f}});
  EXPECT_NEAR(GAMROT(10.0f), 0.0625f, 1e-5f);
}

TEST(Vcrnt, ProfileLookup) {
  tpcm.CURSPD = kSpeed;
  struct Case {
    float depth;
    float speed;
  };
  set_profile({{10.0f, 1.0f}, {30.0f, 0.5f}});
  for (const Case& c : {Case{0, 2}, Case{5, 1.5f}, Case{10, 1}, Case{20, 0.75f}, Case{50, 0}, Case{70, 0}}) {
    EXPECT_NEAR(VCRNT(c.depth), c.speed, 1e-6f) << "two points, depth " << c.depth;
  }
  // One point: its speed at and below its depth.
  set_profile({{10.0f, 1.0f}});
  for (const Case& c : {Case{5, 1.5f}, Case{10, 1}, Case{40, 1}}) {
    EXPECT_NEAR(VCRNT(c.depth), c.speed, 1e-6f) << "one point, depth " << c.depth;
  }
  // No points: the surface speed throughout.
  curprof.NCURNTPF = 0;
  EXPECT_EQ(VCRNT(25.0f), kSpeed);
}

// A spread-moored ship heading along global x, its mean offset astern (-x),
// a current from ahead pushing it there with the hull force F; English units.
class CurrentDamping : public ::testing::Test {
 protected:
  void SetUp() override {
    TPCM& t = tpcm;
    t.EDUNIT = 6;
    t.CREATR = kCreatorSpreadMooring;
    t.ISPM = kRoleSpreadMoored;
    t.LCURNT = 1;
    t.CURSPD = kSpeed;
    t.CURHDG = 180.0f;
    t.CURTYP = 1;
    t.CURDEN = kLevel;
    VesselBlock& v = t.v1;
    v.VESTYP = kHullShip;
    v.LWL = 300.0f;
    v.BWL = 90.0f;
    v.DRAFT = 10.0f;
    v.XCURAR = 900.0f;
    v.YCURAR = 3000.0f;
    v.LCBARG = 0x333;
    EQUILB& e = equilb;
    e.VESANG = 0.0f;
    e.GOFANG = kPi;
    e.SCRNT_ATTACK = 180.0f / kDegPerRad + 3.1415927f;
    e.SXCUR = -kHull;
    e.SYCUR = 0.0f;
    testing::set_pass_modes(w, 0.1f);
    w.V_COS_OFSET = -1.0f;
    w.V_SIN_OFSET = 0.0f;
  }
  static constexpr float kHull = 30.0f;
  QdynamWork w;
};

TEST_F(CurrentDamping, CurrentAlongTheOffsetIsQuadraticDragDampingOfHullAndLines) {
  struct Case {
    const char* name;
    std::int32_t LEGACY_ID, LSPM, LCURML;
    float F;  // hull plus line force along the offset
  };
  const Case cases[] = {
      {"slopes, hull", 0, 0, 0, kHull},
      {"slopes, hull and lines", 0, 0, 1, kHull + 10.0f},
      {"legacy single point, hull and lines", 1, 1, 1, kHull + 10.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tpcm.LEGACY_ID = c.LEGACY_ID;
    tpcm.v1.LSPM = c.LSPM;
    tpcm.LCURML = c.LCURML;
    lincom.FCURNT_LNS = 10.0f;
    lincom.CURF_ANG_LINS = kPi;  // the lines' drag also toward -x
    w.GAMTMP = 0.0f;
    equilb.GAMTOT() = 0.0f;
    current_damping_stage(w);
    const EQUILB& e = equilb;
    const float U = kKnot * kSpeed;
    const float gam = 2.0f * c.F / (U * kMass * kOmega);
    EXPECT_NEAR(e.GAMCUR(), gam, 1e-5f * gam);
    EXPECT_NEAR(e.GAMTOT(), gam, 1e-5f * gam);
    const float k = 2.0f * c.F / U;
    const float var = kPi * k * k * kLevel / (2.0f * kMass * kMass * kOmega * kOmega * kOmega);
    EXPECT_NEAR(e.VARCUR(), var, 1e-5f * var);
    EXPECT_EQ(tpcm.CURDEN, kLevel);
    EXPECT_NEAR(e.VRCUR2(), 0.0f, 1e-6f * var);
  }
}

TEST_F(CurrentDamping, EveryPassTakesTheUsersLevelOfABandLimitedSpectrum) {
  // Surge (0.5 rad/s) lies above the band limit 0.1257 rad/s, the low
  // sway-yaw mode (0.1) below it.
  tpcm.CURTYP = 3;
  for (int pass = 1; pass <= 2; ++pass) {
    SCOPED_TRACE(pass);
    current_damping_stage(w);
    EXPECT_EQ(tpcm.CURDEN, 0.0f);
    EXPECT_EQ(tpcm.CURDNY, kLevel);
    EXPECT_EQ(tpcm.CURDNZ, 0.0f);
  }
  EXPECT_EQ(user_current_density(), kLevel);
  EXPECT_EQ(equilb.VARCUR(), 0.0f);
}

TEST_F(CurrentDamping, NoCurrentSpeedStillClosesTheTotals) {
  tpcm.CURSPD = 0.0f;
  tpcm.CURDNY = 11.0f;
  EQUILB& e = equilb;
  e.GAMCUR() = e.VARCUR() = e.GMCUR3() = 9.0f;
  e.GAMTOT() = 0.1f;
  e.GMTOT2() = 0.2f;
  w.GAMTMP = 0.3f;
  w.GMTMP2 = 0.05f;
  current_damping_stage(w);
  EXPECT_EQ(e.GAMCUR(), 0.0f);
  EXPECT_EQ(e.VARCUR(), 0.0f);
  EXPECT_EQ(e.GMCUR3(), 0.0f);
  EXPECT_EQ(tpcm.CURDEN, kLevel);
  EXPECT_EQ(tpcm.CURDNY, 11.0f);
  EXPECT_NEAR(e.GAMTOT(), 0.4f, 1e-6f);
  EXPECT_NEAR(e.GMTOT2(), 0.25f, 1e-6f);
  // In a tow's first pass only surge takes its sum.
  w.DOANGL = false;
  current_damping_stage(w);
  EXPECT_NEAR(e.GAMTOT(), 0.7f, 1e-6f);
  EXPECT_NEAR(e.GMTOT2(), 0.25f, 1e-6f);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
