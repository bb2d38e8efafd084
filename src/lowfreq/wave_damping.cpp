#include "lowfreq/wave_damping.hpp"

#include <cmath>

#include "environment/drift.hpp"
#include "environment/wave_drag.hpp"
#include "lowfreq/qdynam_work.hpp"
#include "lowfreq/wind_damping.hpp"
#include "records/codes.hpp"
#include "records/equilb.hpp"
#include "records/pascom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "util/creator_codes.hpp"

namespace harlox {

namespace {

constexpr float kPi = 3.1415927f;
// The slowly varying force densities come from the spectral routines with
// this first argument.
constexpr std::int32_t kSlowlyVarying = 1;
constexpr std::int32_t kSurgeForce = 1;
constexpr std::int32_t kSwayForce = 2;
constexpr std::int32_t kYawMoment = 3;
constexpr std::int32_t kSeaSystem = 1;
constexpr std::int32_t kSwellSystem = 2;
// Below this |sine| of the force direction the ship formula of the yaw
// damping is not used.
constexpr float kLeastShipSine = 0.05f;
// Modes 1 to 5 (surge, low and high sway-yaw, roll, pitch) treated here.
constexpr int kWaveModes = 5;
constexpr int kRollMode = 4;
constexpr int kPitchMode = 5;
// Slots of the per-mode records: the total damping ratio, and the sea and
// swell drift and drag damping ratios and variance terms.
constexpr int kTotalDampingSlot = 10;
constexpr int kSeaDriftDampingSlot = 6;
constexpr int kSwellDriftDampingSlot = 7;
constexpr int kSeaDragDampingSlot = 8;
constexpr int kSwellDragDampingSlot = 9;
constexpr int kSeaDriftVarianceSlot = 17;
constexpr int kSwellDriftVarianceSlot = 18;
constexpr int kSeaDragVarianceSlot = 19;
constexpr int kSwellDragVarianceSlot = 20;

// Magnitude of a with the sign bit of b.
float sign_of(float a, float b) { return std::copysign(std::fabs(a), b); }

// A group speed that damps nothing: zero, or not a number (a zero peak
// frequency and wave number give 0 / 0).
bool no_speed(float speed) { return !(std::fabs(speed) > 0.0f); }

// 2 x factor x |force / speed|, or 0 without a group speed.
float drift_ratio(float factor, float force, float speed) {
  if (no_speed(speed)) return 0.0f;
  return 2.0f * factor * std::fabs(force / speed);
}

// What distinguishes the sea from the first swell in this stage.
struct WaveSystem {
  bool on;             // the system is present with a positive height
  std::int32_t IWAVID; // wave system number of the spectral routines
  const float* PSD;    // spectrum on the wave grid
  float ATTACK;        // attack angle, radians
  float SX, SY;        // mean drift force in vessel axes
  float SXDG, SYDG;    // mean drag force in vessel axes
  float WPEAK, KPEAK;  // peak frequency and wave number
  // The swell takes the signs of its principal drift direction from the
  // drift force rebuilt from magnitude and direction, the sea from the
  // mean force itself.
  bool signs_from_rebuilt;
  // Mode-record slots of its drift and drag damping and variance terms.
  int drift_damping_slot, drag_damping_slot, drift_variance_slot, drag_variance_slot;
  // Work values it fills.
  float *FT1R, *FT2R, *FT1D, *FT2D;
  float* RF[kWaveModes];   // drift force densities per mode
  float* DG[kWaveModes];   // drag force densities per mode
  float* MX[kWaveModes];   // drift-drag cross densities per mode
  float* SPT[kWaveModes];  // total densities per mode
};

// The values that the drift step hands to the drag step of one system.
struct DriftDirection {
  float C_MOM_FLX = 0.0f;  // cosine of the drift force's momentum-flux direction
  float S_MOM_FLX = 0.0f;  // its sine
  float SX2 = 0.0f;        // the mean drift force rebuilt from its magnitude and direction, x
  float SY2 = 0.0f;        // the same, y
};

float& slot(int mode, int s) { return equilb.mode_record(mode)(s); }

bool spar() { return tpcm.SIMTYP() == kCreatorSpar; }

// The slowly varying spectra are shared between modes 1 and 2 by the
// direction of the force on a single-point mooring and in the present
// formulation (no buoy-pass case here).
bool shared_by_direction() { return tpcm.v1.LSPM != 0 || tpcm.LEGACY_ID == 0; }

float roll_arm() { return tpcm.v1.TDRAFT() - pascom.VTCRRS; }
float pitch_arm() { return tpcm.v1.TDRAFT() - pascom.VTCRPS; }

// Mean force components (FACX, FACY) of the force frame.
struct FrameForces {
  float FACX;
  float FACY;
};
FrameForces along_offset(const QdynamWork& w, float FX, float FY) {
  return {-(FX * w.V_COS_OFSET + FY * w.V_SIN_OFSET), FX * w.V_SIN_OFSET - FY * w.V_COS_OFSET};
}

// Pitch and roll moments of the mean force for a spar.
struct SparMoments {
  float FACPTD = 0.0f;
  float FACRLD = 0.0f;
};
SparMoments spar_moments(const FrameForces& f, const DriftDirection& d) {
  const float FACXQ = pitch_arm() * f.FACX;
  const float FACYQ = roll_arm() * f.FACY;
  if (tpcm.LEGACY_ID == 0) return {FACXQ, FACYQ};
  return {FACXQ * d.C_MOM_FLX, FACYQ * d.S_MOM_FLX};
}

// The yaw term of the sway-yaw damping: the ship formula for a ship whose
// force direction is far enough off the axis, the sway and surge ratios
// combined for a semisubmersible-like hull (not a spar), else 0. A zero
// group speed gives 0, as in the other drift ratios.
float yaw_term(const QdynamWork& w, float TMPSIN, float FACY_V, float speed, float sway_ratio, float surge_ratio) {
  const VesselBlock& v = tpcm.v1;
  if (std::fabs(TMPSIN) >= kLeastShipSine && v.VESTYP == kHullShip) {
    if (no_speed(speed)) return 0.0f;
    return 2.0f * FACY_V * (TMPSIN * TMPSIN + 1.0f) / TMPSIN / speed;
  }
  if (v.SEMI_LIKE != 0 && !spar()) {
    const float a = share_or_zero(sway_ratio, w.GMFAC2);
    const float b = share_or_zero(surge_ratio, equilb.GAMFAC());
    return 2.0f * std::sqrt(a * a + b * b);
  }
  return 0.0f;
}

void add_to_total(int mode, float ratio) { slot(mode, kTotalDampingSlot) += ratio; }

// The drift members of all five modes of a system that is off, or the drag
// members of one whose drag is left out.
void zero_members(int damping_slot, int variance_slot) {
  for (int mode = 1; mode <= kWaveModes; ++mode) {
    slot(mode, damping_slot) = 0.0f;
    slot(mode, variance_slot) = 0.0f;
  }
}

// Variance term pi S / (2 C).
// A mode that does not swing (spectral constant 0) takes no variance.
float variance_term(float density, float constant) { return share_or_zero(kPi * density, 2.0f * constant); }

// Drift ("reflection") damping of one system, from the mean drift force and
// the group speed at the drift peak.
DriftDirection drift_damping(QdynamWork& w, const WaveSystem& s) {
  DriftDirection d;
  const float FW_TOT = std::sqrt(s.SX * s.SX + s.SY * s.SY);
  const float MOM_ATTACK = std::atan2(s.SY, s.SX) + kPi;
  d.C_MOM_FLX = std::cos(MOM_ATTACK);
  d.S_MOM_FLX = std::sin(MOM_ATTACK);

  std::int32_t peak = 0;
  const float TV1 = GRPSPD(s.PSD, kSurgeForce, s.ATTACK, peak, s.IWAVID);
  const float TV2 = GRPSPD(s.PSD, kSwayForce, s.ATTACK, peak, s.IWAVID);
  const float TVX = -TV1 * d.C_MOM_FLX;
  const float TVY = -TV2 * d.S_MOM_FLX;
  d.SX2 = -FW_TOT * d.C_MOM_FLX;
  d.SY2 = -FW_TOT * d.S_MOM_FLX;

  FrameForces f{};
  float TMPSPD = 0.0f, TMPSPY = 0.0f;
  if (wave_forces_along_offset()) {
    f = along_offset(w, s.SX, s.SY);
    *s.FT1R = f.FACX;
    *s.FT2R = 0.0f;
    TMPSPD = TV1;
    TMPSPY = TV2;
  } else {
    f = {d.SX2, d.SY2};
    *s.FT1R = s.SX;
    *s.FT2R = s.SY;
    TMPSPD = TVX;
    TMPSPY = TVY;
  }
  const float FACY_V = d.SY2;
  const SparMoments m = spar() ? spar_moments(f, d) : SparMoments{};

  const int dd = s.drift_damping_slot;
  slot(1, dd) = drift_ratio(equilb.GAMFAC(), f.FACX, TMPSPD);
  add_to_total(1, slot(1, dd));
  if (w.DOANGL) {
    slot(2, dd) = drift_ratio(w.GMFAC2, f.FACY, TMPSPY);
    const float FTMP = yaw_term(w, std::sin(MOM_ATTACK), FACY_V, TV2, slot(2, dd), slot(1, dd));
    slot(3, dd) = w.GMFAC4 * std::fabs(FTMP);
    add_to_total(2, slot(2, dd));
    add_to_total(3, slot(3, dd));
  }
  if (spar()) {
    slot(kRollMode, dd) = drift_ratio(equilb.GMODE4(), roll_arm() * m.FACRLD, TMPSPY);
    slot(kPitchMode, dd) = drift_ratio(equilb.GMODE5(), pitch_arm() * m.FACPTD, TMPSPD);
    add_to_total(kRollMode, slot(kRollMode, dd));
    add_to_total(kPitchMode, slot(kPitchMode, dd));
  }
  return d;
}

// Drift excitation of one system: the slowly varying drift force's density
// at the mode frequencies, shared between surge and sway by its principal
// direction on a single-point mooring and in the present formulation.
void drift_excitation(QdynamWork& w, const WaveSystem& s, const DriftDirection& d) {
  const VesselBlock& v = tpcm.v1;
  float WC = equilb.WLF_EFF;
  const float DENRFX = 2.0f * v.VWDFAC * wavcom.BOWCF * wavcom.BOWCF *
                       DRIFTF(kSlowlyVarying, kSurgeForce, s.ATTACK, s.PSD, WC, 0, s.IWAVID);
  WC = equilb.WLF_EFF;
  const float DENRFY = 2.0f * v.VWDFAC * wavcom.BEAMCF * wavcom.BEAMCF *
                       DRIFTF(kSlowlyVarying, kSwayForce, s.ATTACK, s.PSD, WC, 0, s.IWAVID);
  const float DENRFT = DENRFX + DENRFY;
  const float sign_x = s.signs_from_rebuilt ? d.SX2 : s.SX;
  const float sign_y = s.signs_from_rebuilt ? d.SY2 : s.SY;
  const float VAR_WDFT_ANG = std::atan2(sign_of(std::sqrt(DENRFY), sign_y), sign_of(std::sqrt(DENRFX), sign_x));
  const float TMPANG = equilb.GOFANG - equilb.VESANG - VAR_WDFT_ANG;

  const int dv = s.drift_variance_slot;
  float& RFX = *s.RF[0];
  float& RFY = *s.RF[1];
  if (shared_by_direction()) {
    const float c = std::cos(TMPANG);
    RFX = DENRFT * c * c;
    slot(1, dv) = variance_term(RFX, w.SRGCST);
    *s.SPT[0] = RFX;
    if (w.DOANGL) {
      const float sn = std::sin(TMPANG);
      RFY = DENRFT * sn * sn;
      slot(2, dv) = w.SPMARM2 * variance_term(RFY, w.SWYCST);
      *s.SPT[1] = RFY;
    }
  } else {
    RFX = DENRFX;
    slot(1, dv) = variance_term(RFX, w.SRGCST);
    *s.SPT[0] = RFX;
    if (w.DOANGL) {
      RFY = DENRFY;
      slot(2, dv) = variance_term(RFY, w.SWYCST);
      *s.SPT[1] = RFY;
    }
  }
  if (w.DOANGL) {
    // The yaw moment at the high sway-yaw frequency.
    WC = equilb.WYAWHI();
    const float lever = v.TLWL() * wavcom.BEAMCF;
    const float DENRFZ =
        2.0f * v.VWDFAC * DRIFTF(kSlowlyVarying, kYawMoment, s.ATTACK, s.PSD, WC, 0, s.IWAVID) * lever * lever;
    *s.RF[2] = DENRFZ;
    slot(3, dv) = variance_term(DENRFZ, w.YAWCST);
    *s.SPT[2] = DENRFZ;
  }
  if (spar()) {
    *s.RF[3] = RFY * roll_arm() * roll_arm();
    *s.RF[4] = RFX * pitch_arm() * pitch_arm();
    slot(kRollMode, dv) = variance_term(*s.RF[3], w.ROLCST);
    slot(kPitchMode, dv) = variance_term(*s.RF[4], w.PITCST);
    *s.SPT[3] = *s.RF[3];
    *s.SPT[4] = *s.RF[4];
  }
}

// Drag damping ratio 2 x factor x |force| / speed; no group speed at the
// peak, no drag damping.
float drag_ratio(float factor, float force, float speed) {
  if (no_speed(speed)) return 0.0f;
  return 2.0f * factor * std::fabs(force) / speed;
}

// Drag ("wave drag") damping of one system, from the mean drag force and the
// group speed at the spectral peak.
void drag_damping(QdynamWork& w, const WaveSystem& s, const DriftDirection& d) {
  FrameForces f{};
  if (wave_forces_along_offset()) {
    f = along_offset(w, s.SXDG, s.SYDG);
    *s.FT1D = f.FACX;
    *s.FT2D = 0.0f;
  } else {
    f = {s.SXDG, s.SYDG};
    *s.FT1D = f.FACX;
    *s.FT2D = f.FACY;
  }
  const float FACY_V = s.SYDG;
  const SparMoments m = spar() ? spar_moments(f, d) : SparMoments{};

  const float speed = GROUPSPD(s.WPEAK, s.KPEAK, tpcm.DEPTH, wavcom.G);
  const int dd = s.drag_damping_slot;
  slot(1, dd) = drag_ratio(equilb.GAMFAC(), f.FACX, speed);
  add_to_total(1, slot(1, dd));
  if (w.DOANGL) {
    slot(2, dd) = drag_ratio(w.GMFAC2, f.FACY, speed);
    const float FTMP = yaw_term(w, std::sin(s.ATTACK), FACY_V, speed, slot(2, dd), slot(1, dd));
    slot(3, dd) = w.GMFAC4 * std::fabs(FTMP);
    add_to_total(2, slot(2, dd));
    add_to_total(3, slot(3, dd));
  }
  if (spar()) {
    slot(kRollMode, dd) = drift_ratio(equilb.GMODE4(), roll_arm() * m.FACRLD, speed);
    slot(kPitchMode, dd) = drift_ratio(equilb.GMODE5(), pitch_arm() * m.FACPTD, speed);
    add_to_total(kRollMode, slot(kRollMode, dd));
    add_to_total(kPitchMode, slot(kPitchMode, dd));
  }
}

// Drag excitation of one system: the drag and drift-drag cross densities of
// the three components at the effective low frequency, shared like the
// drift's, and the totals of drift, drag and cross term.
void drag_excitation(QdynamWork& w, const WaveSystem& s) {
  float DEND[3], DENM[3];
  for (std::int32_t c = kSurgeForce; c <= kYawMoment; ++c) {
    float WC = equilb.WLF_EFF;
    DRAGF(kSlowlyVarying, c, s.ATTACK, s.PSD, WC, DEND[c - 1], DENM[c - 1], s.IWAVID);
  }
  const float DENABS = DEND[0] + DEND[1];
  const float DENMIX = DENM[0] + DENM[1];
  const float VAR_WDRG_ANG =
      std::atan2(sign_of(std::sqrt(DEND[1]), s.SYDG), sign_of(std::sqrt(DEND[0]), s.SXDG));
  const float VAR_WMIX_ANG =
      std::atan2(sign_of(std::sqrt(DENM[1]), s.SY + s.SYDG), sign_of(std::sqrt(DENM[0]), s.SX + s.SXDG));
  const float TMPDRG = equilb.GOFANG - equilb.VESANG - VAR_WDRG_ANG;
  const float TMPMIX = equilb.GOFANG - equilb.VESANG - VAR_WMIX_ANG;

  float* const* DG = s.DG;
  float* const* MX = s.MX;
  if (shared_by_direction()) {
    const float cd = std::cos(TMPDRG), cm = std::cos(TMPMIX);
    *DG[0] = DENABS * cd * cd;
    *MX[0] = DENMIX * cm * cm;
    if (w.DOANGL) {
      const float sd = std::sin(TMPDRG), sm = std::sin(TMPMIX);
      *DG[1] = DENABS * sd * sd;
      *MX[1] = DENMIX * sm * sm;
    }
  } else {
    *DG[0] = DEND[0];
    *MX[0] = DENM[0];
    if (w.DOANGL) {
      *DG[1] = DEND[1];
      *MX[1] = DENM[1];
    }
  }
  if (w.DOANGL) {
    *DG[2] = DEND[2];
    *MX[2] = DENM[2];
  }
  const int dv = s.drag_variance_slot;
  slot(1, dv) = variance_term(std::fabs(*DG[0] + *MX[0]), w.SRGCST);
  // On a single-point mooring mode 2 swings about the mooring point: the
  // force acts on the arm, as the drift's does (SPMARM2 is 1 otherwise).
  slot(2, dv) = w.SPMARM2 * variance_term(std::fabs(*DG[1] + *MX[1]), w.SWYCST);
  slot(3, dv) = variance_term(std::fabs(*DG[2] + *MX[2]), w.YAWCST);
  if (spar()) {
    const float r2 = roll_arm() * roll_arm();
    const float p2 = pitch_arm() * pitch_arm();
    *DG[3] = *DG[1] * r2;
    *MX[3] = *MX[1] * r2;
    *DG[4] = *DG[0] * p2;
    *MX[4] = *MX[0] * p2;
    slot(kRollMode, dv) = variance_term(std::fabs(*DG[3] + *MX[3]), w.ROLCST);
    slot(kPitchMode, dv) = variance_term(std::fabs(*DG[4] + *MX[4]), w.PITCST);
  }
  // The total is drift plus drag plus the cross term.
  for (int k = 0; k < kWaveModes; ++k) *s.SPT[k] += *DG[k] + *MX[k];
}

void wave_system_step(QdynamWork& w, const WaveSystem& s) {
  *s.FT1R = *s.FT2R = *s.FT1D = *s.FT2D = 0.0f;
  DriftDirection d;
  if (s.on) {
    d = drift_damping(w, s);
    drift_excitation(w, s, d);
  } else {
    zero_members(s.drift_damping_slot, s.drift_variance_slot);
  }
  if (s.on && tpcm.LEGDRG == 0) {
    drag_damping(w, s, d);
    drag_excitation(w, s);
  } else {
    zero_members(s.drag_damping_slot, s.drag_variance_slot);
  }
}

WaveSystem sea(QdynamWork& w) {
  return WaveSystem{tpcm.LRANDM != 0 && wavcom.SWH > 0.0f,
                    kSeaSystem,
                    wavcom.WPSD.data(),
                    equilb.SWAVE_ATTACK,
                    equilb.SXWAV,
                    equilb.SYWAV,
                    equilb.SXWVDG,
                    equilb.SYWVDG,
                    wavcom.WPK,
                    wavcom.WKPK,
                    false,
                    kSeaDriftDampingSlot,
                    kSeaDragDampingSlot,
                    kSeaDriftVarianceSlot,
                    kSeaDragVarianceSlot,
                    &w.FT1WVR,
                    &w.FT2WVR,
                    &w.FT1WVD,
                    &w.FT2WVD,
                    {&w.SWVRFX, &w.SWVRFY, &w.SWVRFZ, &w.SWVRF4, &w.SWVRF5},
                    {&w.SWVDGX, &w.SWVDGY, &w.SWVDGZ, &w.SWVDG4, &w.SWVDG5},
                    {&w.SWVMXX, &w.SWVMXY, &w.SWVMXZ, &w.SWVMX4, &w.SWVMX5},
                    {&w.SPTWVX, &w.SPTWVY, &w.SPTWVZ, &w.SPTWV4, &w.SPTWV5}};
}

WaveSystem swell(QdynamWork& w) {
  return WaveSystem{tpcm.LSWELL != 0 && tpcm.SWELHT > 0.0f,
                    kSwellSystem,
                    wavcom.SWLPSD.data(),
                    equilb.SSWEL_ATTACK,
                    equilb.SXSWL,
                    equilb.SYSWL,
                    equilb.SXSWDG,
                    equilb.SYSWDG,
                    wavcom.WSWLPK,
                    wavcom.WKSWLPK,
                    true,
                    kSwellDriftDampingSlot,
                    kSwellDragDampingSlot,
                    kSwellDriftVarianceSlot,
                    kSwellDragVarianceSlot,
                    &w.FT1SWR,
                    &w.FT2SWR,
                    &w.FT1SWD,
                    &w.FT2SWD,
                    {&w.SSWRFX, &w.SSWRFY, &w.SSWRFZ, &w.SSWRF4, &w.SSWRF5},
                    {&w.SSWDGX, &w.SSWDGY, &w.SSWDGZ, &w.SSWDG4, &w.SSWDG5},
                    {&w.SSWMXX, &w.SSWMXY, &w.SSWMXZ, &w.SSWMX4, &w.SSWMX5},
                    {&w.SPTSWX, &w.SPTSWY, &w.SPTSWZ, &w.SPTSW4, &w.SPTSW5}};
}

}  // namespace

bool wave_forces_along_offset() {
  return tpcm.v1.LSPM != 0 || tpcm.LEGACY_ID == 0 ||
         (tpcm.SIMTYP() == kCreatorCalmBuoy && tpcm.ISPM == kRoleTug);
}

void wave_damping_stage(QdynamWork& w) {
  wave_system_step(w, sea(w));
  wave_system_step(w, swell(w));
}

}  // namespace harlox
