// The wave stage of the low-frequency solver: sea and swell drift and drag
// damping and excitation. The drift spectra and group speeds come from the
// environment routines (checked on their own); here: the force frames, the
// sharing of the spectra between surge and sway, the damping ratios against
// the deep-water group speed g / (2 w) at the spectral peak, the switches,
// the first pass of a tow, and the swell taking the sea's steps.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "environment/drift.hpp"
#include "environment/wave_drag.hpp"
#include "lowfreq/qdynam_work.hpp"
#include "lowfreq/wave_damping.hpp"
#include "records/codes.hpp"
#include "records/equilb.hpp"
#include "records/forcemodel.hpp"
#include "records/pascom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "spectra/wave_grid.hpp"
#include "support/console_session.hpp"
#include "util/bits.hpp"
#include "util/creator_codes.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

constexpr float kPi = 3.1415927f;
constexpr int kN = 11;  // periods 5 .. 15 s
constexpr float kPeak = 0.6f;
constexpr float kAttack = 0.5f;
constexpr float kWlf = 0.05f;
constexpr float kWyawhi = 0.1f;
constexpr float kGamfac = 0.02f;
constexpr float kGmfac2 = 0.03f;
constexpr float kGmfac4 = 0.04f;
constexpr float kConst = 100.0f;  // every variance constant
constexpr float kWaterline = 100.0f;

// Mode-record slots: sea and swell drift and drag damping, sea and swell
// drift and drag variance.
constexpr int kSeaSlots[] = {6, 8, 17, 19};
constexpr int kSwellSlots[] = {7, 9, 18, 20};
constexpr int kAllSlots[] = {6, 7, 8, 9, 17, 18, 19, 20};

float relative(float a, float b) { return std::fabs(a - b) / std::fmax(std::fabs(b), 1e-30f); }

class WaveDamping : public ::testing::Test {
 protected:
  void SetUp() override {
    TPCM& t = tpcm;
    t.EDUNIT = 6;
    t.CREATR = kCreatorHarlox;
    t.ISPM = kRoleBarge;
    testing::set_periods(5.0f, 1.0f, kN);
    testing::lay_out_grid(5000.0f, kUnitsMetric);  // deep water: kh > 30 everywhere
    VesselBlock& v = t.v1;
    v.LWL = kWaterline;
    v.BWL = 20.0f;
    v.DRAFT = 5.0f;
    v.WVFCX = 1.2f;
    v.WVFCY = 1.1f;
    v.WVFCM = 1.3f;
    v.VESTYP = kHullShip;
    v.VWDFAC = 1.5f;
    // Drag in waves: unit hull transfer quantities, the current factor on.
    v.CURFAC = 1.0f;
    v.VWDRGFC = 1.0f;
    t.DWATR = 1025.0f;
    for (int iw = 1; iw <= kN; ++iw) {
      for (int sys = 1; sys <= 2; ++sys) {
        pascom.RLRAO2(iw, sys) = 1.0f;
        pascom.FDRGLAT(iw, sys) = 1.0f;
        pascom.MDRGLAT(iw, sys) = 1.0f;
      }
    }
    for (std::int32_t comp = 1; comp <= 3; ++comp) {
      NIBSET(v.LWVCOF, comp, kDriftRoundHull, 6);
      NIBSET(v.LCBARG, comp, 7, 6);  // cylinder current coefficients for the drag in waves
    }
    WAVCOM& wc = wavcom;
    for (int iw = 1; iw <= kN; ++iw) {
      const float s = 0.1f * static_cast<float>(iw) * static_cast<float>(kN + 1 - iw);
      wc.WPSD(iw) = s;
      wc.SWLPSD(iw) = s;
    }
    wc.SWH = 2.0f;
    wc.BOWCF = 3.0f;
    wc.BEAMCF = 2.0f;
    wc.WPK = kPeak;
    wc.WKPK = kPeak * kPeak / wc.G;
    wc.WSWLPK = kPeak;
    wc.WKSWLPK = kPeak * kPeak / wc.G;
    t.SWELHT = 1.0f;
    EQUILB& e = equilb;
    e.WLF_EFF = kWlf;
    e.WYAWHI() = kWyawhi;
    e.GAMFAC() = kGamfac;
    e.GMODE4() = 0.05f;
    e.GMODE5() = 0.06f;
    e.GOFANG = 0.3f;
    e.VESANG = 0.0f;
    e.SWAVE_ATTACK = kAttack;
    e.SSWEL_ATTACK = kAttack;
    w.DOANGL = true;
    w.GMFAC2 = kGmfac2;
    w.GMFAC4 = kGmfac4;
    w.SRGCST = w.SWYCST = w.YAWCST = w.ROLCST = w.PITCST = kConst;
    w.SPMARM = w.SPMARM2 = 1.0f;
    w.V_COS_OFSET = std::cos(0.3f);
    w.V_SIN_OFSET = std::sin(0.3f);
    for (int mode = 1; mode <= 5; ++mode) e.mode_record(mode)(10) = 1.0f;  // totals
  }
  // The sea's mean drift and drag forces (vessel axes).
  static void sea_forces(float sx, float sy, float dx, float dy) {
    equilb.SXWAV = sx, equilb.SYWAV = sy, equilb.SXWVDG = dx, equilb.SYWVDG = dy;
  }
  static void swell_forces(float sx, float sy, float dx, float dy) {
    equilb.SXSWL = sx, equilb.SYSWL = sy, equilb.SXSWDG = dx, equilb.SYSWDG = dy;
  }
  // The slowly varying drift density of one component of the sea at w.
  static float drift_density(std::int32_t comp, float freq) {
    return DRIFTF(1, comp, kAttack, wavcom.WPSD.data(), freq, 0, 1);
  }
  // The records and work values as a new stage finds them.
  void fresh() {
    reset_equilb();
    w = QdynamWork{};
    SetUp();
  }
  static float peak_group_speed() { return wavcom.G / (2.0f * kPeak); }
  QdynamWork w;
  testing::ConsoleSession s_;
};

TEST_F(WaveDamping, NoSeaNoSwellZeroesTheirMembersAndKeepsTheSpectra) {
  for (int mode = 1; mode <= 5; ++mode) {
    for (int s : kAllSlots) equilb.mode_record(mode)(s) = 7.0f;
  }
  w.SPTWVX = w.SSWRFY = w.SWVDGZ = 5.0f;
  w.FT1WVR = w.FT2SWD = 5.0f;
  sea_forces(-30.0f, -10.0f, -8.0f, -2.0f);
  wave_damping_stage(w);
  for (int mode = 1; mode <= 5; ++mode) {
    for (int s : kAllSlots) EXPECT_EQ(equilb.mode_record(mode)(s), 0.0f) << mode << " " << s;
    EXPECT_EQ(equilb.mode_record(mode)(10), 1.0f);
  }
  EXPECT_EQ(w.SPTWVX, 5.0f);
  EXPECT_EQ(w.SSWRFY, 5.0f);
  EXPECT_EQ(w.SWVDGZ, 5.0f);
  EXPECT_EQ(w.FT1WVR, 0.0f);
  EXPECT_EQ(w.FT2SWD, 0.0f);
}

TEST_F(WaveDamping, OffsetFrameSharesTheDriftSpectrumBetweenSurgeAndSway) {
  tpcm.LRANDM = 1;
  tpcm.v1.LSPM = 1;
  sea_forces(-30.0f, -10.0f, -8.0f, -2.0f);
  wave_damping_stage(w);
  const EQUILB& e = equilb;
  const float c = std::cos(0.3f), s = std::sin(0.3f);
  // Mean forces along the offset and square to it; the second is not handed on.
  EXPECT_FLOAT_EQ(w.FT1WVR, 30.0f * c + 10.0f * s);
  EXPECT_EQ(w.FT2WVR, 0.0f);
  EXPECT_FLOAT_EQ(w.FT1WVD, 8.0f * c + 2.0f * s);
  EXPECT_EQ(w.FT2WVD, 0.0f);
  // Drift damping: 2 GAMFAC |F / c_g| with the group speed at the drift peak.
  std::int32_t peak = 0;
  const float cg1 = GRPSPD(wavcom.WPSD.data(), 1, kAttack, peak, 1);
  const float cg2 = GRPSPD(wavcom.WPSD.data(), 2, kAttack, peak, 1);
  EXPECT_NEAR(e.GAMWV(), 2.0f * kGamfac * w.FT1WVR / cg1, 1e-5f * e.GAMWV());
  EXPECT_NEAR(e.GMWV2(), 2.0f * kGmfac2 * std::fabs(-30.0f * s + 10.0f * c) / cg2, 1e-5f * e.GMWV2());
  // Drag damping against the deep-water group speed at the spectral peak.
  EXPECT_NEAR(e.GMWDG(), 2.0f * kGamfac * w.FT1WVD / peak_group_speed(), 1e-5f * e.GMWDG());
  EXPECT_NEAR(e.GMWDG2(), 2.0f * kGmfac2 * std::fabs(-8.0f * s + 2.0f * c) / peak_group_speed(),
              1e-5f * e.GMWDG2());
  // The slowly varying drift density is shared by cos^2 and sin^2.
  const float DENRFT = 2.0f * 1.5f * (9.0f * drift_density(1, kWlf) + 4.0f * drift_density(2, kWlf));
  ASSERT_GT(DENRFT, 0.0f);
  EXPECT_GT(w.SWVRFX, 0.0f);
  EXPECT_GT(w.SWVRFY, 0.0f);
  EXPECT_LT(relative(w.SWVRFX + w.SWVRFY, DENRFT), 1e-5f);
  EXPECT_LT(relative(e.VARWAV(), kPi * w.SWVRFX / (2.0f * kConst)), 1e-6f);
  EXPECT_LT(relative(e.VRWAV2(), kPi * w.SWVRFY / (2.0f * kConst)), 1e-6f);
  // The yaw moment at the high sway-yaw frequency, over the waterline.
  const float DENRFZ = 2.0f * 1.5f * drift_density(3, kWyawhi) * (kWaterline * 2.0f) * (kWaterline * 2.0f);
  EXPECT_LT(relative(w.SWVRFZ, DENRFZ), 1e-5f);
  // The slowly varying drag and cross densities are shared the same way.
  float dg[2], mx[2];
  for (std::int32_t comp = 1; comp <= 2; ++comp) {
    float wc = kWlf;
    DRAGF(1, comp, kAttack, wavcom.WPSD.data(), wc, dg[comp - 1], mx[comp - 1], 1);
  }
  ASSERT_GT(dg[0] + dg[1], 0.0f);
  ASSERT_GT(mx[0] + mx[1], 0.0f);
  EXPECT_LT(relative(w.SWVDGX + w.SWVDGY, dg[0] + dg[1]), 1e-5f);
  EXPECT_LT(relative(w.SWVMXX + w.SWVMXY, mx[0] + mx[1]), 1e-5f);
  EXPECT_LT(relative(e.VWVDG(), kPi * (w.SWVDGX + w.SWVMXX) / (2.0f * kConst)), 1e-6f);
  EXPECT_LT(relative(e.VWVDG2(), kPi * (w.SWVDGY + w.SWVMXY) / (2.0f * kConst)), 1e-6f);
  // Totals: drift plus drag plus the cross term.
  EXPECT_FLOAT_EQ(w.SPTWVX, w.SWVRFX + w.SWVDGX + w.SWVMXX);
  EXPECT_FLOAT_EQ(w.SPTWVY, w.SWVRFY + w.SWVDGY + w.SWVMXY);
  EXPECT_FLOAT_EQ(e.GAMTOT(), 1.0f + e.GAMWV() + e.GMWDG());
  EXPECT_FLOAT_EQ(e.GMTOT2(), 1.0f + e.GMWV2() + e.GMWDG2());
  EXPECT_FLOAT_EQ(e.GMTOT3(), 1.0f + e.GMWV3() + e.GMWDG3());
  // Roll and pitch only for a spar.
  EXPECT_EQ(e.GMWV4(), 0.0f);
  EXPECT_EQ(w.SWVRF4, 0.0f);
}

// On a single-point mooring mode 2 is a swing about the mooring point: a
// force density S across the offset drives the angle with S SPMARM2, so every
// wave source's mode-2 term is SPMARM2 pi S / (2 SWYCST), an angle's
// (rad^2) whatever the unit of length. S is the drift's density, or the
// drag's with its drift-drag cross term.
TEST_F(WaveDamping, SinglePointSwayTermsOfEveryWaveSourceTakeTheSquaredArm) {
  constexpr float kArm = 50.0f;
  struct Source {
    const char* what;
    bool swell;
    int slot;
    float QdynamWork::*density;
    float QdynamWork::*cross;  // nullptr for a drift source
  };
  const Source sources[] = {
      {"sea drift", false, 17, &QdynamWork::SWVRFY, nullptr},
      {"sea drag", false, 19, &QdynamWork::SWVDGY, &QdynamWork::SWVMXY},
      {"swell drift", true, 18, &QdynamWork::SSWRFY, nullptr},
      {"swell drag", true, 20, &QdynamWork::SSWDGY, &QdynamWork::SSWMXY},
  };
  for (const Source& src : sources) {
    SCOPED_TRACE(src.what);
    fresh();
    tpcm.v1.LSPM = 1;
    w.SPMARM = kArm;
    w.SPMARM2 = kArm * kArm;
    if (src.swell) {
      tpcm.LSWELL = 1;
      swell_forces(-30.0f, -10.0f, -8.0f, -2.0f);
    } else {
      tpcm.LRANDM = 1;
      sea_forces(-30.0f, -10.0f, -8.0f, -2.0f);
    }
    wave_damping_stage(w);
    const float S = std::fabs(w.*src.density + (src.cross != nullptr ? w.*src.cross : 0.0f));
    ASSERT_GT(S, 0.0f);
    const float want = kArm * kArm * kPi * S / (2.0f * kConst);
    EXPECT_LT(relative(equilb.mode_record(2)(src.slot), want), 1e-6f);
  }
}

TEST_F(WaveDamping, LegacySpreadMooringWorksInVesselAxes) {
  tpcm.LRANDM = 1;
  tpcm.LEGACY_ID = 1;
  sea_forces(-30.0f, -10.0f, -8.0f, -2.0f);
  wave_damping_stage(w);
  EXPECT_EQ(w.FT1WVR, -30.0f);
  EXPECT_EQ(w.FT2WVR, -10.0f);
  EXPECT_EQ(w.FT1WVD, -8.0f);
  EXPECT_EQ(w.FT2WVD, -2.0f);
  EXPECT_LT(relative(w.SWVRFX, 2.0f * 1.5f * 9.0f * drift_density(1, kWlf)), 1e-5f);
  EXPECT_LT(relative(w.SWVRFY, 2.0f * 1.5f * 4.0f * drift_density(2, kWlf)), 1e-5f);
  EXPECT_NEAR(equilb.GMWDG(), 2.0f * kGamfac * 8.0f / peak_group_speed(), 1e-5f);
  EXPECT_NEAR(equilb.GMWDG2(), 2.0f * kGmfac2 * 2.0f / peak_group_speed(), 1e-6f);
}

TEST_F(WaveDamping, TheSwellTakesTheSeasStepsOnItsOwnMembers) {
  // The same forces and spectrum as sea, then as swell: the same values in
  // the other members and work values.
  tpcm.v1.LSPM = 1;
  tpcm.LRANDM = 1;
  sea_forces(-30.0f, -10.0f, -8.0f, -2.0f);
  wave_damping_stage(w);
  const QdynamWork sea = w;
  const EQUILB sea_record = equilb;

  fresh();
  tpcm.LRANDM = 0;
  tpcm.LSWELL = 1;
  swell_forces(-30.0f, -10.0f, -8.0f, -2.0f);
  wave_damping_stage(w);
  for (int mode = 1; mode <= 5; ++mode) {
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(equilb.mode_record(mode)(kSwellSlots[k]), sea_record.mode_record(mode)(kSeaSlots[k]))
          << mode << " " << kSwellSlots[k];
    }
    EXPECT_EQ(equilb.mode_record(mode)(10), sea_record.mode_record(mode)(10));
  }
  EXPECT_EQ(w.FT1SWR, sea.FT1WVR);
  EXPECT_EQ(w.FT1SWD, sea.FT1WVD);
  EXPECT_EQ(w.SSWRFX, sea.SWVRFX);
  EXPECT_EQ(w.SSWRFY, sea.SWVRFY);
  EXPECT_EQ(w.SSWRFZ, sea.SWVRFZ);
  EXPECT_EQ(w.SPTSWX, sea.SPTWVX);
  EXPECT_EQ(w.SPTSWY, sea.SPTWVY);
  // The sea's own members are 0 now.
  EXPECT_EQ(equilb.GAMWV(), 0.0f);
  EXPECT_EQ(equilb.VARWAV(), 0.0f);
}

TEST_F(WaveDamping, FirstPassOfATowTreatsSurgeOnly) {
  tpcm.LRANDM = 1;
  w.DOANGL = false;
  sea_forces(-30.0f, -10.0f, -8.0f, -2.0f);
  for (int mode = 2; mode <= 3; ++mode) {
    for (int s : kSeaSlots) equilb.mode_record(mode)(s) = 7.0f;
  }
  wave_damping_stage(w);
  const EQUILB& e = equilb;
  EXPECT_GT(e.GAMWV(), 0.0f);
  EXPECT_GT(e.VARWAV(), 0.0f);
  // Sway and yaw drift members are not written; their drag variances are 0
  // from spectra still at zero.
  EXPECT_EQ(e.GMWV2(), 7.0f);
  EXPECT_EQ(e.GMWV3(), 7.0f);
  EXPECT_EQ(e.VRWAV2(), 7.0f);
  EXPECT_EQ(e.VRWAV3(), 7.0f);
  EXPECT_EQ(e.GMWDG2(), 7.0f);
  EXPECT_EQ(e.VWVDG2(), 0.0f);
  EXPECT_EQ(e.VWVDG3(), 0.0f);
  EXPECT_EQ(e.GMTOT2(), 1.0f);
  EXPECT_EQ(e.GMTOT3(), 1.0f);
  EXPECT_EQ(w.SWVRFY, 0.0f);
}

TEST_F(WaveDamping, GuardsOfTheDampingRatios) {
  struct Case {
    const char* what;
    float sx, sy;   // mean drift force
    float peak;     // spectral peak frequency (0: zero group speed)
    std::int32_t legdrg;
  };
  const Case cases[] = {
      {"zero mean drift force", 0.0f, 0.0f, kPeak, 0},
      {"zero group speed at the peak", -30.0f, -10.0f, 0.0f, 0},
      {"drag left out", -30.0f, -10.0f, kPeak, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fresh();
    tpcm.LRANDM = 1;
    tpcm.v1.LSPM = 1;
    tpcm.LEGDRG = c.legdrg;
    wavcom.WPK = c.peak;
    wavcom.WKPK = c.peak * c.peak / wavcom.G;
    sea_forces(c.sx, c.sy, -8.0f, -2.0f);
    wave_damping_stage(w);
    const EQUILB& e = equilb;
    for (int mode = 1; mode <= 3; ++mode) EXPECT_TRUE(std::isfinite(e.mode_record(mode)(10))) << mode;
    EXPECT_GT(e.VARWAV(), 0.0f);  // the slowly varying drift is there all the same
    if (c.sx == 0.0f) {
      EXPECT_EQ(e.GAMWV(), 0.0f);
      EXPECT_EQ(e.GMWV2(), 0.0f);
      EXPECT_EQ(e.GMWV3(), 0.0f);
    }
    if (c.peak == 0.0f || c.legdrg != 0) {
      EXPECT_EQ(e.GMWDG(), 0.0f);
      EXPECT_EQ(e.GMWDG2(), 0.0f);
      EXPECT_EQ(e.GMWDG3(), 0.0f);
    }
    if (c.legdrg != 0) {
      EXPECT_EQ(e.VWVDG(), 0.0f);
      EXPECT_EQ(w.FT1WVD, 0.0f);
      EXPECT_EQ(w.SPTWVX, w.SWVRFX);
    }
  }
}

TEST_F(WaveDamping, ShipYawTermNeedsTheForceOffTheAxis) {
  // sin of the drift direction = -SY / |F|: 0.0489 below the 0.05 limit,
  // 0.0509 above it, where 2 F_y (sin^2 + 1) / sin / c_g applies.
  tpcm.LRANDM = 1;
  tpcm.v1.LSPM = 1;
  std::int32_t peak = 0;
  const float cg2 = GRPSPD(wavcom.WPSD.data(), 2, kAttack, peak, 1);
  sea_forces(-100.0f, -4.9f, 0.0f, 0.0f);
  wave_damping_stage(w);
  EXPECT_EQ(equilb.GMWV3(), 0.0f);
  equilb.GMWV3() = 0.0f;
  sea_forces(-100.0f, -5.1f, 0.0f, 0.0f);
  wave_damping_stage(w);
  const float F = std::sqrt(100.0f * 100.0f + 5.1f * 5.1f);
  const float sn = 5.1f / F;
  const float expected = kGmfac4 * std::fabs(2.0f * 5.1f * (sn * sn + 1.0f) / sn / cg2);
  EXPECT_NEAR(equilb.GMWV3(), expected, 1e-4f * expected);
}

TEST_F(WaveDamping, SparRollAndPitchTakeTheirArms) {
  // Roll arm 2, pitch arm 3 below the draft of 5.
  tpcm.CREATR = kCreatorSpar;
  tpcm.LRANDM = 1;
  tpcm.v1.LSPM = 1;
  pascom.VTCRRS = 3.0f;
  pascom.VTCRPS = 2.0f;
  sea_forces(-30.0f, -10.0f, 0.0f, 0.0f);
  wave_damping_stage(w);
  const EQUILB& e = equilb;
  EXPECT_LT(relative(w.SWVRF4, 4.0f * w.SWVRFY), 1e-6f);
  EXPECT_LT(relative(w.SWVRF5, 9.0f * w.SWVRFX), 1e-6f);
  EXPECT_LT(relative(e.VRWAV4(), kPi * w.SWVRF4 / (2.0f * kConst)), 1e-6f);
  // Roll: 2 GMODE4 arm^2 |F_y / c_g|, as the sway term with GMODE4 and arm^2.
  EXPECT_LT(relative(e.GMWV4(), e.GMWV2() / kGmfac2 * 0.05f * 4.0f), 1e-5f);
  EXPECT_LT(relative(e.GMWV5(), e.GAMWV() / kGamfac * 0.06f * 9.0f), 1e-5f);
  EXPECT_FLOAT_EQ(e.GMTOT4(), 1.0f + e.GMWV4() + e.GMWDG4());
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
