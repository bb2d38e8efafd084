// Storm peak factors: the Gaussian factor over N cycles and its floor, the
// user-force share, and the wave-group correction of drift and drag, against
// values worked out by hand from the textbook Rayleigh/Gumbel forms and the
// group-pulse formulas.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "environment/drift.hpp"
#include "lowfreq/peak_factors.hpp"
#include "records/codes.hpp"
#include "records/equilb.hpp"
#include "records/forcemodel.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "spectra/wave_grid.hpp"
#include "util/bits.hpp"
#include "util/creator_codes.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

constexpr float kPi = std::numbers::pi_v<float>;
// 3 h storm at a 100 s period: N = 108 cycles.
constexpr float kStormHours = 3.0f;
constexpr float kPeriod = 100.0f;
constexpr float kTol = 2e-5f;

void expect_statistics(const PeakStatistics& s, float fac, float med, float men, float sig, float tol = kTol) {
  EXPECT_NEAR(s.FAC, fac, tol * fac);
  EXPECT_NEAR(s.MED, med, tol * med);
  EXPECT_NEAR(s.MEN, men, tol * men);
  EXPECT_NEAR(s.SIG, sig, tol * sig);
}

// sqrt(2 ln 108) and the Gumbel shifts +0.733, +1.1544, +3.9032.
void expect_gaussian_108(const PeakStatistics& s) { expect_statistics(s, 3.06011f, 3.17762f, 3.24325f, 3.64245f); }
// The floor 4.4.
void expect_floor(const PeakStatistics& s) { expect_statistics(s, 2.09762f, 2.26561f, 2.35678f, 2.88153f); }

// A sea whose drift and drag are large enough to be corrected: hand-worked
// factors for a mode of 100 s at 0.2 of critical, 10 s at the drift peak and
// a 12 s spectral peak are PKFWVP 4.332217 and PKFWVM 15.6212.
WaveSystemForces corrected_sea() {
  return {.SPTWAV = 0.5f, .GLREL = 1.2f, .FWVRF = 20.0f, .VRWAVR = 3.0f, .WVSPCR = 40.0f,
          .FWVDG = 5.0f, .VRWAVD = 1.0f, .WVSPCD = 10.0f, .ATTACK = 0.0f};
}

class PeakFactors : public ::testing::Test {
 protected:
  void SetUp() override {
    tpcm.DURATN = kStormHours;
    // The drift-peak search reports on the screen unit of a barge of a tow.
    tpcm.EDUNIT = 6;
    tpcm.CREATR = kCreatorHarlox;
    tpcm.ISPM = kRoleBarge;
    // A surge drift model for the peak search; with no spectrum its values
    // do not matter.
    VesselBlock& v = tpcm.v1;
    v.VESTYP = kHullShip;
    v.LWL = 100.0f;
    v.BWL = 20.0f;
    v.DRAFT = 5.0f;
    NIBSET(v.LWVCOF, 1, kDriftRoundHull, 6);
    // Two grid periods; with no spectrum the drift peak is the first, 10 s.
    testing::set_periods(10.0f, 1.0f, 2);
    testing::lay_out_grid(5000.0f, kUnitsMetric);
    wavcom.TPK = 12.0f;
  }
  PeakStatistics P{};
  PeakStatistics Q{};
  float side = -7.0f;
  void run(std::int32_t imotn, std::int32_t iforc, float gam, float var, const WaveSystemForces& sea = {},
           const WaveSystemForces& swell = {}, float period = kPeriod) {
    PKCALC2(imotn, iforc, period, gam, var, sea, swell, P, Q, side);
  }
};

TEST_F(PeakFactors, GaussianFactorOverTheStorm) {
  tpcm.FORCE_GAUSS = 1;
  tpcm.LRANDM = 1;
  run(1, 1, 0.4f, 10.0f, corrected_sea());
  expect_gaussian_108(P);
  expect_gaussian_108(Q);
  EXPECT_EQ(side, 0.0f);  // equal factors: no side
  // No sea, no swell, no user force: the same without forcing.
  tpcm.FORCE_GAUSS = 0;
  tpcm.LRANDM = 0;
  run(3, 3, 0.4f, 10.0f);
  expect_gaussian_108(P);
  expect_gaussian_108(Q);
  // No variance: the Gaussian factor too.
  run(2, 2, 0.4f, 0.0f);
  expect_gaussian_108(P);
}

TEST_F(PeakFactors, ShortStormsStopAtTheFloor) {
  // 2 ln N below 4.4 until N = e^2.2 = 9.025; fewer than 7.4 cycles count as 7.4.
  const float periods[] = {3600.0f * kStormHours / 9.0f, 3600.0f * kStormHours / 7.4f, 3600.0f * kStormHours};
  for (float t : periods) {
    SCOPED_TRACE(t);
    run(1, 1, 0.4f, 10.0f, {}, {}, t);
    expect_floor(P);
    expect_floor(Q);
    EXPECT_EQ(side, 0.0f);
  }
  // Just above e^2.2 cycles the factor leaves the floor.
  run(1, 1, 0.4f, 10.0f, {}, {}, 3600.0f * kStormHours / 9.2f);
  EXPECT_NEAR(P.FAC, std::sqrt(2.0f * std::log(9.2f)), kTol);
}

TEST_F(PeakFactors, UserForcesBringTheirOwnFactors) {
  VesselBlock& v = tpcm.v1;
  v.AUXFRC = 1;
  v.PKFCM1 = 4.0f;
  // All the variance from user force 1 with factor 4: exactly 4, on both
  // sides (a user force has no side).
  equilb.VR1UF1() = 10.0f;
  run(1, 1, 0.4f, 10.0f);
  EXPECT_NEAR(P.FAC, 4.0f, kTol);
  EXPECT_NEAR(Q.FAC, 4.0f, kTol);
  EXPECT_EQ(side, 0.0f);
  EXPECT_NEAR(P.SIG, std::sqrt(16.0f + 3.9032f), kTol);
  // Half of it: 0.5 x 2 ln 108 + 0.5 x 16.
  equilb.VR1UF1() = 5.0f;
  run(1, 1, 0.4f, 10.0f);
  EXPECT_NEAR(P.FAC, 3.561198f, kTol * 4);
  // Force 1 without a factor of its own stays Gaussian.
  v.PKFCM1 = 0.0f;
  run(1, 1, 0.4f, 10.0f);
  expect_gaussian_108(P);
  // Force 2 of the sway mode, only when it is on.
  v.PKFCM2 = 4.0f;
  equilb.VR2UF2() = 10.0f;
  run(2, 2, 0.4f, 10.0f);
  expect_gaussian_108(P);
  v.AXFC2 = 1;
  run(2, 2, 0.4f, 10.0f);
  EXPECT_NEAR(P.FAC, 4.0f, kTol);
}

TEST_F(PeakFactors, UserShareNeedsTheSwitchExactlyOn) {
  tpcm.v1.AUXFRC = 2;
  tpcm.v1.PKFCM1 = 4.0f;
  equilb.VR1UF1() = 10.0f;
  float upksqr = -1.0f, vrgaus = 10.0f;
  GETUSR(1, upksqr, 9.0f, vrgaus);
  EXPECT_EQ(upksqr, 0.0f);
  EXPECT_EQ(vrgaus, 10.0f);
  tpcm.v1.AUXFRC = 1;
  GETUSR(1, upksqr, 8.0f, vrgaus);
  EXPECT_FLOAT_EQ(upksqr, 16.0f * 10.0f / 8.0f);
  EXPECT_FLOAT_EQ(vrgaus, 0.0f);
  // Mode 6 reads its own record; an unknown mode has no user variance.
  equilb.VR6UF1() = 2.0f;
  vrgaus = 10.0f;
  GETUSR(6, upksqr, 8.0f, vrgaus);
  EXPECT_FLOAT_EQ(vrgaus, 8.0f);
  GETUSR(7, upksqr, 8.0f, vrgaus);
  EXPECT_EQ(upksqr, 0.0f);
  EXPECT_FLOAT_EQ(vrgaus, 8.0f);
}

class WaveGroups : public PeakFactors {
 protected:
  // PKFAC_PREP for the corrected sea with the mode at 100 s, 0.2 of critical.
  void prepare(const WaveSystemForces& sea, float zeta, std::int32_t on = 1, logical drift = 1, logical drag = 1) {
    const logical sub = zeta < 1.0f;
    const float zsq = sub != 0 ? std::sqrt(1.0f - zeta * zeta) : 0.0f;
    const float oscyls = 108.0f;
    PKFAC_PREP(on, 1, wavcom.WPSD.data(), 1, 2.0f * kPi / kPeriod, wavcom.TPK, sea, oscyls, sub, zeta, zsq, vrgaus,
               pkp, pkm, drift, drag, impulse_side);
  }
  float vrgaus = 10.0f;
  float pkp = -7.0f;
  float pkm = -7.0f;
  float impulse_side = -7.0f;
};

// The sea of corrected_sea pushing the other way along the mode's axis.
WaveSystemForces reversed(WaveSystemForces f) {
  f.FWVRF = -f.FWVRF;
  f.FWVDG = -f.FWVDG;
  return f;
}

TEST_F(WaveGroups, TheGridPeakIsTheFirstPeriod) {
  std::int32_t ipeak = 0;
  GRPSPD(wavcom.WPSD.data(), 1, 0.0f, ipeak, 1);
  EXPECT_EQ(ipeak, 1);
}

// The first peak after a group pulse (M, 15.62) lies the way of the
// pulse's impulse, the trough or hole (P, 4.33) the other way; a sea that
// pushes the other way has the same factors on the other side.
TEST_F(WaveGroups, DriftAndDragPulse) {
  prepare(corrected_sea(), 0.2f);
  EXPECT_NEAR(pkp, 4.332217f, 4.332217f * 1e-4f);
  EXPECT_NEAR(pkm, 15.6212f, 15.6212f * 1e-4f);
  EXPECT_EQ(impulse_side, 1.0f);
  EXPECT_FLOAT_EQ(vrgaus, 6.0f);  // the sea's drift and drag leave the Gaussian part
  vrgaus = 10.0f;
  prepare(reversed(corrected_sea()), 0.2f);
  EXPECT_NEAR(pkp, 4.332217f, 4.332217f * 1e-4f);
  EXPECT_NEAR(pkm, 15.6212f, 15.6212f * 1e-4f);
  EXPECT_EQ(impulse_side, -1.0f);
  // The drift alone, against a drag the other way: the impulse's sign is
  // the drift's, whose impulse (11.36 ln 1080 - 4 pi) x 20 / 20 = 66.7
  // outweighs the drag's (3.58 (ln 900)^1.5 - 4 pi) x 5 / 11.25 = 17.6.
  WaveSystemForces mixed = corrected_sea();
  mixed.FWVDG = -mixed.FWVDG;
  prepare(mixed, 0.2f);
  EXPECT_EQ(impulse_side, 1.0f);
}

TEST_F(WaveGroups, SinglePointMooringWeighsByTheForceAngle) {
  tpcm.v1.LSPM = 1;
  prepare(corrected_sea(), 0.2f);  // |GLREL| - pi/2 = -0.3708: weight sin^4(2x) = 0.2081645
  EXPECT_NEAR(pkp, 1.693649f, 1e-4f);
  EXPECT_NEAR(pkm, 4.043616f, 4e-4f);
  // Square to the offset: back to 1; along it: unweighted.
  WaveSystemForces sea = corrected_sea();
  sea.GLREL = kPi / 2;
  prepare(sea, 0.2f);
  EXPECT_NEAR(pkp, 1.0f, 1e-5f);
  EXPECT_NEAR(pkm, 1.0f, 1e-5f);
  sea.GLREL = 0.0f;
  prepare(sea, 0.2f);
  EXPECT_NEAR(pkp, 4.332217f, 4.332217f * 1e-4f);
}

TEST_F(WaveGroups, OverCriticalModeHasNoGroupFactors) {
  prepare(corrected_sea(), 1.25f);
  EXPECT_EQ(pkp, 0.0f);
  EXPECT_EQ(pkm, 0.0f);
  // On a single-point mooring: 1 - WAVFIX, 0 for a force along the offset.
  tpcm.v1.LSPM = 1;
  WaveSystemForces sea = corrected_sea();
  sea.GLREL = 0.0f;
  prepare(sea, 1.25f);
  EXPECT_EQ(pkp, 0.0f);
  sea.GLREL = kPi / 2;
  prepare(sea, 1.25f);
  EXPECT_EQ(pkp, 1.0f);
}

TEST_F(WaveGroups, LeftAloneWhenNotApplying) {
  struct Case {
    const char* what;
    std::int32_t on;
    logical drift, drag;
    std::int32_t legpkf, legdrg;
  };
  const Case cases[] = {
      {"no such wave system", 0, 1, 1, 0, 0},
      {"nothing large enough", 1, 0, 0, 0, 0},
      {"legacy peak factors", 1, 1, 1, 1, 0},
      {"only drag, and drag left out", 1, 0, 1, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tpcm.LEGPKF = c.legpkf;
    tpcm.LEGDRG = c.legdrg;
    vrgaus = 10.0f, pkp = -7.0f, pkm = -7.0f;
    prepare(corrected_sea(), 0.2f, c.on, c.drift, c.drag);
    EXPECT_EQ(vrgaus, 10.0f);
    EXPECT_EQ(pkp, -7.0f);
    EXPECT_EQ(pkm, -7.0f);
  }
}

TEST_F(WaveGroups, LightDampingRaisesSmallHillsToOne) {
  // At 0.05 of critical and a strong sea spectrum the hills fall under 1.
  WaveSystemForces sea = corrected_sea();
  sea.SPTWAV = 50.0f;
  prepare(sea, 0.05f);
  EXPECT_EQ(pkp, 1.0f);
  EXPECT_EQ(pkm, 1.0f);
}

TEST_F(PeakFactors, GroupCorrectionSortsTheSides) {
  tpcm.LRANDM = 1;
  run(1, 1, 0.4f, 10.0f, corrected_sea());
  // P from the larger: 2 ln 108 x (6 + 15.6212 x 4) / 10; Q from 4.332217.
  EXPECT_NEAR(P.FAC, 8.008181f, 8e-4f);
  EXPECT_NEAR(P.SIG, 8.248282f, 8e-4f);
  EXPECT_NEAR(Q.FAC, 4.673945f, 5e-4f);
  EXPECT_GE(P.MEN, Q.MEN);
  EXPECT_EQ(side, 1.0f);  // where the sea's impulse points
  // A legacy single-point run corrects only the surge force component.
  tpcm.v1.LSPM = 1;
  tpcm.LEGACY_ID = 1;
  run(2, 2, 0.4f, 10.0f, corrected_sea());
  expect_gaussian_108(P);
  expect_gaussian_108(Q);
  run(1, 1, 0.4f, 10.0f, corrected_sea());
  EXPECT_GT(P.FAC, 3.1f);
}

// Sea and swell each put their larger group factor on the side their
// impulse points to, and each side's squared factor takes every system's
// factor for that side. Both systems here have the sea's forces of
// corrected_sea (factors 15.6212 on the impulse's side, 4.332217 on the
// other; a 12 s peak period, so the swell's are the same), the sea driving
// 4 of the mode's variance of 10, the swell V of it; 2 ln 108 = 9.364262.
TEST_F(PeakFactors, EachWaveSystemOnItsOwnSide) {
  tpcm.LRANDM = 1;
  tpcm.LSWELL = 1;
  tpcm.SWELPD = 12.0f;
  const float G = 2.0f * std::log(108.0f), hill = 15.6212f, other = 4.332217f;
  struct Case {
    const char* what;
    float sea_way, swell_way;  // +1 or -1: the way each pushes along the axis
    float swell_variance;
    float plus2, minus2;       // the squared factors of the two ends of the axis
  };
  const Case cases[] = {
      {"both push +", 1.0f, 1.0f, 4.0f, G * (2 + 8 * hill) / 10, G * (2 + 8 * other) / 10},
      {"both push -", -1.0f, -1.0f, 4.0f, G * (2 + 8 * other) / 10, G * (2 + 8 * hill) / 10},
      {"opposed, equal shares: no side", 1.0f, -1.0f, 4.0f, G * (2 + 4 * hill + 4 * other) / 10,
       G * (2 + 4 * hill + 4 * other) / 10},
      {"opposed, the sea's share larger", 1.0f, -1.0f, 1.0f, G * (5 + 4 * hill + other) / 10,
       G * (5 + 4 * other + hill) / 10},
      {"opposed, the swell's share larger", -1.0f, 1.0f, 1.0f, G * (5 + 4 * other + hill) / 10,
       G * (5 + 4 * hill + other) / 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WaveSystemForces sea = corrected_sea(), swell = corrected_sea();
    if (c.sea_way < 0.0f) sea = reversed(sea);
    if (c.swell_way < 0.0f) swell = reversed(swell);
    swell.VRWAVR = 0.75f * c.swell_variance;
    swell.VRWAVD = 0.25f * c.swell_variance;
    run(1, 1, 0.4f, 10.0f, sea, swell);
    const float larger = std::max(c.plus2, c.minus2), smaller = std::min(c.plus2, c.minus2);
    EXPECT_NEAR(P.FAC, std::sqrt(larger), 2e-4f * std::sqrt(larger));
    EXPECT_NEAR(Q.FAC, std::sqrt(smaller), 2e-4f * std::sqrt(smaller));
    EXPECT_NEAR(P.SIG, std::sqrt(larger + 3.9032f), 2e-4f * std::sqrt(larger));
    const float expected_side = c.plus2 > c.minus2 ? 1.0f : (c.plus2 < c.minus2 ? -1.0f : 0.0f);
    if (expected_side == 0.0f) {
      EXPECT_NEAR(P.FAC, Q.FAC, 1e-6f * P.FAC);
    } else {
      EXPECT_EQ(side, expected_side);
    }
  }
}

// The group correction starts at a mean force of 0.1 kips and a spectral
// density of 0.1 kips^2 s (0.1 ft-kips and 0.1 (ft-kips)^2 s for a mode that
// turns) in both unit systems: 0.045359 t, 0.020574 t^2 s, 0.013826 t-m and
// 0.0019116 (t-m)^2 s. A
// sea past the threshold takes group factors, which move the larger factor
// off the Gaussian 3.060 by far more than rounding; one short of it keeps the
// Gaussian factor.
TEST_F(PeakFactors, GroupCorrectionStartsAtOneForceInBothUnitSystems) {
  struct Case {
    const char* what;
    std::int32_t units;
    std::int32_t mode;
    float mean_force;  // drift, the drag none
    float density;     // of the drift
    bool corrected;
  };
  constexpr std::int32_t kEnglish = 0;
  const Case cases[] = {
      {"English, 0.15 kips", kEnglish, 1, 0.15f, 40.0f, true},
      {"English, 0.09 kips", kEnglish, 1, 0.09f, 40.0f, false},
      {"English, 0.09 kips^2 s", kEnglish, 1, 20.0f, 0.09f, false},
      {"metric, 0.06 t = 0.132 kips", kUnitsMetric, 1, 0.06f, 40.0f, true},
      {"metric, 0.04 t = 0.088 kips", kUnitsMetric, 1, 0.04f, 40.0f, false},
      {"metric, 0.03 t^2 s = 0.146 kips^2 s", kUnitsMetric, 1, 20.0f, 0.03f, true},
      {"metric, 0.015 t^2 s = 0.073 kips^2 s", kUnitsMetric, 1, 20.0f, 0.015f, false},
      {"metric pitch, 0.02 t-m = 0.145 ft-kips", kUnitsMetric, 5, 0.02f, 40.0f, true},
      {"metric pitch, 0.01 t-m = 0.072 ft-kips", kUnitsMetric, 5, 0.01f, 40.0f, false},
      {"metric pitch, 0.003 (t-m)^2 s = 0.157 (ft-kips)^2 s", kUnitsMetric, 5, 20.0f, 0.003f, true},
      {"metric pitch, 0.001 (t-m)^2 s = 0.052 (ft-kips)^2 s", kUnitsMetric, 5, 20.0f, 0.001f, false},
  };
  tpcm.LRANDM = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tpcm.NUNTS = c.units;
    WaveSystemForces sea = corrected_sea();
    sea.FWVRF = c.mean_force;
    sea.WVSPCR = c.density;
    sea.FWVDG = 0.0f;
    sea.WVSPCD = 0.0f;
    run(c.mode, 1, 0.4f, 10.0f, sea);
    if (c.corrected) {
      EXPECT_GT(std::fabs(P.FAC - 3.06011f), 0.05f) << P.FAC;
    } else {
      expect_gaussian_108(P);
    }
  }
}

// Over-critical damping takes the group factors away from both sides alike:
// the Gaussian part alone remains, 2 ln 108 x 6 / 10, and there is no side.
TEST_F(PeakFactors, OverCriticalModeHasNoSide) {
  tpcm.LRANDM = 1;
  run(1, 1, 2.5f, 10.0f, corrected_sea());
  EXPECT_EQ(side, 0.0f);
  EXPECT_EQ(P.FAC, Q.FAC);
  EXPECT_NEAR(P.FAC, std::sqrt(0.6f * 2.0f * std::log(108.0f)), kTol);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
