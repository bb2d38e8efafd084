// Still-water and wind damping of a pass. A drag force F = C U^2 seen by a
// body moving slowly along it has the relative-velocity damping c = 2F/U
// and the force spectrum (2F/U)^2 S_u: with the wind along the offset and a
// point spectrum, GAMWND = 2F/(U M w) and the variance term (variance times
// the damping ratio) pi (2F/U)^2 S_u / (2 M^2 w^3), in the current and in
// the legacy single-point formulation alike. Still water against GAMSTL's
// closed form; the wind gate; the buoy pass.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "environment/loads.hpp"
#include "environment/relative_heading.hpp"
#include "lowfreq/damping_modes.hpp"
#include "lowfreq/qdynam_work.hpp"
#include "lowfreq/wind_damping.hpp"
#include "platform/units.hpp"
#include "records/codes.hpp"
#include "records/equilb.hpp"
#include "records/pascom.hpp"
#include "records/simcom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "support/console_session.hpp"
#include "util/creator_codes.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kKnot = 1.687f;  // ft/s
constexpr float kMass = testing::kSurgeMass;
constexpr float kOmega = testing::kSurgeOmega;
constexpr float kDensity = 3.0f; // point wind spectrum, (ft/s)^2 s/rad

// The responses are not needed: the update does nothing.
void no_update(float&, const float&, const std::int32_t&, const logical&, const logical&) {}

// The closed form of the still-water ratio.
float still_water(float W, float WSCL, float CM) {
  const float X = W / WSCL;
  return 0.0198f * (X * X + 0.2026f) / (CM * X);
}

// A tow whose barge is an anchor (one pass, the tug in the first block, all
// modes), English units, a barge-shaped wind model, heading along global x
// with its mean offset astern (-x).
class WindDamping : public ::testing::Test {
 protected:
  void SetUp() override {
    relative_heading_seam.update = no_update;
    TPCM& t = tpcm;
    t.EDUNIT = platform::kScreenUnit;
    t.NUNTS = kUnitsEnglish;
    t.CREATR = kCreatorHarlox;
    t.ISPM = kRoleTug;
    t.v1.IANC = 1;
    t.DWATR = 64.0f;
    wavcom.G = 32.152f;
    wavcom.RHOAIR = 0.00238f;
    VesselBlock& v = t.v1;
    v.VESTYP = kHullShip;
    v.LWL = 300.0f;
    v.BWL = 90.0f;
    v.DRAFT = 10.0f;
    v.XWNDAR = 3000.0f;
    v.YWNDAR = 9000.0f;
    v.WNDFAC = 1.0f;
    v.LWBARG = 0x333;
    pascom.CMSRG = 1.1f;
    pascom.CMSWY = 1.5f;
    EQUILB& e = equilb;
    e.XCGVAR = -100.0f;
    e.VESANG = 0.0f;
    e.GOFANG = kPi;
    e.WSCALE = std::sqrt(32.152f / 300.0f);
    testing::set_pass_modes(w, 0.3f);
    w.CREL = -1.0f;
    w.SREL = 0.0f;
  }
  void wind_from_ahead(float knots) {
    TPCM& t = tpcm;
    t.LWIND = 1;
    t.WNDSPD = knots;
    t.WNDHDG = 180.0f;  // travelling toward -x: from ahead, pushing astern
    t.WNDTYP = 2;
    t.WNDDEN = kDensity;
    COFLD();
  }
  QdynamWork w;
  testing::ConsoleSession s_;
};

TEST_F(WindDamping, WindAlongTheOffsetIsQuadraticDragDamping) {
  struct Form {
    const char* name;
    std::int32_t LEGACY_ID;
    std::int32_t LSPM;
  };
  const Form forms[] = {{"current formulation (slopes)", 0, 1}, {"legacy single point (simple)", 1, 1}};
  for (const Form& f : forms) {
    SCOPED_TRACE(f.name);
    tpcm.LEGACY_ID = f.LEGACY_ID;
    tpcm.v1.LSPM = f.LSPM;
    wind_from_ahead(40.0f);
    wind_damping_stage(w);
    const EQUILB& e = equilb;
    // The environment was evaluated again at the pass's pose: a head wind.
    const float F = -e.SXWND;
    ASSERT_GT(F, 1.0f);
    EXPECT_NEAR(e.SYWND, 0.0f, 1e-4f * F);
    const float U = kKnot * 40.0f;
    const float gam = 2.0f * F / (U * kMass * kOmega);
    EXPECT_NEAR(e.GAMWND(), gam, 1e-5f * gam);
    EXPECT_NEAR(w.GAMTMP, e.GAMWND(), 0.0f);
    const float c = 2.0f * F / U;  // force per unit speed
    const float var = kPi * c * c * kDensity / (2.0f * kMass * kMass * kOmega * kOmega * kOmega);
    EXPECT_NEAR(e.VARWND(), var, 1e-5f * var);
    // With only a user damping of p percent, the square-law stage divides by
    // p / 50: VARTOT = pi (2F/U)^2 S_u / (2 M^2 w^3 p / 50).
    const float p = 5.0f;
    EXPECT_NEAR(e.VARWND() / (p / 50.0f), var / (p / 50.0f), 1e-5f * var / (p / 50.0f));
    // The point spectrum gives its own level at every frequency.
    EXPECT_EQ(tpcm.WNDDEN, kDensity);
    EXPECT_EQ(tpcm.WNDDNY, kDensity);
    EXPECT_EQ(tpcm.WNDDNZ, kDensity);
    EXPECT_NEAR(w.V_COS_OFSET, -1.0f, 1e-6f);
    EXPECT_NEAR(w.V_SIN_OFSET, 0.0f, 1e-6f);
    // Nothing across the offset drives mode 2.
    EXPECT_NEAR(e.VRWND2(), 0.0f, 1e-6f * var);
  }
  const std::string message = "\n >>> Computing low-frequency damping and excitation...\n\n";
  EXPECT_NE(s_.screen().find(message), std::string::npos) << s_.screen();
}

TEST_F(WindDamping, StillWaterRatiosStartTheTotals) {
  tpcm.CREATR = kCreatorSpreadMooring;  // no new evaluation of the environment
  const float R = std::sqrt(90.0f / 300.0f);
  const float WS = equilb.WSCALE;
  struct Case {
    const char* name;
    std::int32_t LEGACY_ID;
    float CREL, SREL;
    float surge, low, high;
  };
  const Case cases[] = {
      // Legacy spread mooring: vessel axes.
      {"vessel axes", 1, 0.0f, 1.0f, still_water(kOmega, WS, 1.1f), still_water(0.3f, R * WS, 1.5f),
       still_water(0.6f, R * WS, 1.5f)},
      // Modes turned a quarter turn from the vessel: surge takes sway's scale and mass.
      {"turned a quarter", 0, 0.0f, 1.0f, still_water(kOmega, R * WS, 1.5f), still_water(0.3f, WS, 1.1f),
       still_water(0.6f, WS, 1.1f)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tpcm.LEGACY_ID = c.LEGACY_ID;
    w.CREL = c.CREL;
    w.SREL = c.SREL;
    w.GAMTMP = 1.0f;
    wind_damping_stage(w);
    const EQUILB& e = equilb;
    EXPECT_NEAR(e.GAMSTW(), c.surge, 1e-6f * c.surge);
    EXPECT_EQ(e.GAMTOT(), e.GAMSTW());
    EXPECT_NEAR(e.GMSTW2(), c.low, 1e-6f * c.low);
    EXPECT_NEAR(e.GMSTW3(), c.high, 1e-6f * c.high);
    EXPECT_EQ(e.GMTOT2(), e.GMSTW2());
    EXPECT_EQ(e.GMTOT3(), e.GMSTW3());
    EXPECT_EQ(w.GAMTMP, 0.0f);
  }
}

TEST_F(WindDamping, NoWindSpeedLeavesNoWindTermsAndTheDensitiesAlone) {
  wind_from_ahead(40.0f);
  tpcm.WNDSPD = 0.0f;
  tpcm.WNDDNY = 11.0f;
  EQUILB& e = equilb;
  e.GAMWND() = e.GMWND2() = e.VARWND() = e.VRWND3() = 9.0f;
  wind_damping_stage(w);
  EXPECT_EQ(e.GAMWND(), 0.0f);
  EXPECT_EQ(e.GMWND2(), 0.0f);
  EXPECT_EQ(e.VARWND(), 0.0f);
  EXPECT_EQ(e.VRWND3(), 0.0f);
  EXPECT_EQ(tpcm.WNDDEN, kDensity);
  EXPECT_EQ(tpcm.WNDDNY, 11.0f);
}

TEST_F(WindDamping, BuoyPassHasNoHullDampingAndOnlySurge) {
  tpcm.CREATR = kCreatorCalmBuoy;
  tpcm.ISPM = kRoleTug;
  tpcm.LEGACY_ID = 1;  // still along the offset in the buoy pass
  tpcm.v1.LSPM = 0;
  w.DOANGL = false;
  wind_from_ahead(40.0f);
  EQUILB& e = equilb;
  e.GMWND2() = e.GMSTW2() = e.VRWND2() = 7.0f;
  wind_damping_stage(w);
  EXPECT_EQ(e.GAMSTW(), 0.0f);
  EXPECT_EQ(e.GAMTOT(), 0.0f);
  EXPECT_EQ(damping_formulation(), DampingFormulation::kOffsetSimple);
  const float F = -e.SXWND;
  const float gam = 2.0f * F / (kKnot * 40.0f * kMass * kOmega);
  EXPECT_NEAR(e.GAMWND(), gam, 1e-5f * gam);
  EXPECT_EQ(e.GMWND2(), 7.0f);
  EXPECT_EQ(e.GMSTW2(), 7.0f);
  EXPECT_EQ(e.VRWND2(), 7.0f);
}

TEST_F(WindDamping, LaterEvaluationsUseTheUsersLevel) {
  // A case whose WNDDEN an earlier run of the stage replaced: the level kept
  // at the first evaluation stands.
  wind_from_ahead(40.0f);
  wind_damping_stage(w);
  tpcm.WNDDEN = 99.0f;
  wind_damping_stage(w);
  EXPECT_EQ(tpcm.WNDDNY, kDensity);
  EXPECT_EQ(user_wind_density(), kDensity);
}

TEST_F(WindDamping, SparRollTakesTheArmTwice) {
  // Wind across the offset only (FACX = 0): GMWND4 = GMODE4 (ZYWARM -
  // VTCRRS)^2 |FACY| / U, and roll's still water is the hull's own ratio.
  tpcm.CREATR = kCreatorSpar;
  tpcm.LEGACY_ID = 0;
  wind_from_ahead(40.0f);
  tpcm.v1.ZYWARM = 25.0f;
  tpcm.v1.ZXWARM = 30.0f;
  pascom.VTCRRS = 5.0f;
  pascom.VTCRPS = 8.0f;
  simcom.GAMRL = 0.07f;
  simcom.GAMPT = 0.06f;
  EQUILB& e = equilb;
  e.GMODE4() = 0.01f;
  e.SXWND = 0.0f;
  e.SYWND = 50.0f;
  w.ROLCST = 1.0e6f;
  wind_damping_stage(w);
  const float U = kKnot * 40.0f;
  const float gam4 = 0.01f * 20.0f * 20.0f * 50.0f / U;
  EXPECT_NEAR(e.GMWND4(), gam4, 1e-5f * gam4);
  EXPECT_EQ(w.GMTMP4, e.GMWND4());
  EXPECT_EQ(e.GMWND5(), 0.0f);
  EXPECT_EQ(e.GMSTW4(), 0.07f);
  EXPECT_EQ(e.GMTOT5(), 0.06f);
  const float moment = 20.0f * 50.0f;
  const float var4 = 2.0f * kPi * moment * moment / (1.0e6f * U * U) * kDensity;
  EXPECT_NEAR(e.VRWND4(), var4, 1e-5f * var4);
}

TEST_F(WindDamping, TowForcesAtThePassPoseHoldThePositioningForceOnce) {
  // Position control toward the origin from 100 astern, spring 0.1, mean 5:
  // 15 along x on a vessel heading along global x, in the net force once.
  wind_from_ahead(40.0f);
  VesselBlock& v = tpcm.v1;
  v.DPRFLG = 1;
  v.DPXFRC = 5.0f;
  v.DPXSPR = 0.1f;
  wind_damping_stage(w);
  const EQUILB& e = equilb;
  EXPECT_NEAR(e.FXENV, e.SXWND + 15.0f, 1e-4f);
  EXPECT_NEAR(e.FYENV, e.SYWND, 1e-4f);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
