#include "lowfreq/wind_damping.hpp"

#include <cmath>
#include <cstdint>
#include <string_view>

#include "environment/netfor.hpp"
#include "environment/series.hpp"
#include "environment/speed_spectra.hpp"
#include "environment/torque.hpp"
#include "records/codes.hpp"
#include "records/equilb.hpp"
#include "records/lincom.hpp"
#include "records/pascom.hpp"
#include "records/simcom.hpp"
#include "records/sines.hpp"
#include "records/tpcm.hpp"
#include "util/creator_codes.hpp"
#include "util/hullshape.hpp"
#include "util/output.hpp"
#include "util/vectors.hpp"

namespace harlox {

UserSpectrumLevels user_spectrum_levels;

namespace {

constexpr float kTwoPi = 6.2831855f;
// Attack-angle step either side of the attack angle, and 1 / (2 x step).
constexpr float kSlopeStep = 0.025f;
constexpr float kSlopeFactor = 20.0f;
// Weight of the cross component in the simple damping formula.
constexpr float kCrossWeight = 0.5f;
// A ship whose wind (or current) comes within this sine of head or stern on
// gets no yaw damping from it.
constexpr float kHeadOnSine = 0.05f;
constexpr std::string_view kDampingMessage = " >>> Computing low-frequency damping and excitation...";

// The still-water ratio, 0 for a mode without a positive frequency, scale
// or added-mass coefficient (GAMSTL would divide by it).
float still_water(float W, float WSCL, float CM) {
  if (!(W > 0.0f) || !(WSCL > 0.0f) || !(CM > 0.0f)) return 0.0f;
  return GAMSTL(W, WSCL, CM);
}

bool buoy_pass() { return tpcm.SIMTYP() == kCreatorCalmBuoy && tpcm.ISPM == kRoleTug; }

// The attack angles at the pass's equilibrium heading.
void attack_angles() {
  const TPCM& t = tpcm;
  EQUILB& e = equilb;
  e.SWIND_ATTACK = attack_angle(t.WNDHDG, e.VESANG);
  e.SWAVE_ATTACK = attack_angle(t.SEAHDG(1), e.VESANG);
  e.SSWEL_ATTACK = attack_angle(t.SWLHDG, e.VESANG);
  e.SCRNT_ATTACK = attack_angle(t.CURHDG, e.VESANG);
}

// A tow or a buoy case: the environment again, for the vessel of the pass at
// its pose. The net force already holds the positioning force when position
// control is on, so it is not added a second time.
void environment_at_equilibrium() {
  const TPCM& t = tpcm;
  if (t.SIMTYP() != kCreatorHarlox && t.SIMTYP() != kCreatorCalmBuoy) return;
  EQUILB& e = equilb;
  float FRCANG = 0.0f;
  const logical refresh = true;
  NETFOR(e.SXWND, e.SYWND, e.SXWAV, e.SYWAV, e.SXSWL, e.SYSWL, e.SXSWL2, e.SYSWL2, e.SXWVDG, e.SYWVDG, e.SXSWDG,
         e.SYSWDG, e.SXSWDG2, e.SYSWDG2, e.SXCUR, e.SYCUR, e.FXENV, e.FYENV, FRCANG, e.VESANG, refresh);
  e.TZENV = TORQUE(e.VESANG);
  if (t.LCURML != 0 && t.LCURNT != 0) {
    e.FXENV += lincom.FCURNT_LNS * std::cos(lincom.CURF_ANG_LINS - e.VESANG);
    e.FYENV += lincom.FCURNT_LNS * std::sin(lincom.CURF_ANG_LINS - e.VESANG);
  }
}

// Still-water ratios; the totals start from them and the wind-and-current
// sums from 0.
void still_water_damping(QdynamWork& w) {
  const TPCM& t = tpcm;
  const VesselBlock& v = t.v1;
  EQUILB& e = equilb;
  const PASCOM& p = pascom;
  const bool turned = v.LSPM != 0 || t.LEGACY_ID == 0;
  const float R = std::sqrt(share_or_zero(v.TBWL(), v.TLWL()));
  const float C2 = w.CREL * w.CREL;
  const float S2 = w.SREL * w.SREL;
  if (buoy_pass()) {
    e.GAMTOT() = 0.0f;
  } else if (turned) {
    e.GAMTOT() = still_water(e.WSURG(), (C2 + R * S2) * e.WSCALE, p.CMSRG * C2 + p.CMSWY * S2);
  } else {
    e.GAMTOT() = still_water(e.WSURG(), e.WSCALE, p.CMSRG);
  }
  e.GAMSTW() = e.GAMTOT();
  w.GAMTMP = w.GMTMP2 = w.GMTMP3 = w.GMTMP4 = w.GMTMP5 = 0.0f;
  if (w.DOANGL) {
    const float WSCAL_LOC = turned ? (R * C2 + S2) * e.WSCALE : R * e.WSCALE;
    const float CM_LOC = turned ? p.CMSWY * C2 + p.CMSRG * S2 : p.CMSWY;
    e.GMTOT2() = e.GMSTW2() = still_water(e.WYAWLO(), WSCAL_LOC, CM_LOC);
    e.GMTOT3() = e.GMSTW3() = still_water(e.WYAWHI(), WSCAL_LOC, CM_LOC);
  }
  if (t.SIMTYP() == kCreatorSpar) {
    e.GMTOT4() = e.GMSTW4() = simcom.GAMRL;
    e.GMTOT5() = e.GMSTW5() = simcom.GAMPT;
  }
}

void clear_wind_terms() {
  EQUILB& e = equilb;
  e.GAMWND() = e.GMWND2() = e.GMWND3() = e.GMWND4() = e.GMWND5() = 0.0f;
  e.VARWND() = e.VRWND2() = e.VRWND3() = e.VRWND4() = e.VRWND5() = 0.0f;
}

// The mean wind force resolved for the damping of the pass.
struct WindFrame {
  float FACX, FACY;            // force along the mode-1 and mode-2 directions
  float SIN_ALPHA_ANG, COS_ALPHA_ANG;  // of the wind's attack angle in that frame
  float FACSGD, FACSWD;        // magnitudes of the simple formula's surge and sway forces
  float FACT;                  // magnitude of (FACX, FACY)
};

WindFrame wind_frame(const QdynamWork& w, DampingFormulation form) {
  const EQUILB& e = equilb;
  WindFrame f{};
  float FXTMP = 0.0f, FYTMP = 0.0f;
  if (form == DampingFormulation::kVesselSimple) {
    f.FACX = e.SXWND;
    f.FACY = e.SYWND;
    f.SIN_ALPHA_ANG = std::sin(e.SWIND_ATTACK);
    f.COS_ALPHA_ANG = std::cos(e.SWIND_ATTACK);
    FXTMP = f.FACX * f.COS_ALPHA_ANG;
    FYTMP = f.FACY * f.SIN_ALPHA_ANG;
  } else {
    f.FACX = -(e.SXWND * w.V_COS_OFSET + e.SYWND * w.V_SIN_OFSET);
    f.FACY = e.SXWND * w.V_SIN_OFSET - e.SYWND * w.V_COS_OFSET;
    const float alpha = e.SWIND_ATTACK - e.GOFANG + e.VESANG;
    f.SIN_ALPHA_ANG = std::sin(alpha);
    f.COS_ALPHA_ANG = std::cos(alpha);
    FXTMP = f.FACX;
    FYTMP = f.FACY;
  }
  f.FACT = std::sqrt(f.FACX * f.FACX + f.FACY * f.FACY);
  f.FACSGD = std::fabs(FXTMP) + kCrossWeight * std::fabs(FYTMP);
  f.FACSWD = std::fabs(FYTMP) + kCrossWeight * std::fabs(FXTMP);
  return f;
}

void wind_damping(QdynamWork& w) {
  TPCM& t = tpcm;
  const VesselBlock& v = t.v1;
  EQUILB& e = equilb;
  const PASCOM& p = pascom;
  const bool spar = t.SIMTYP() == kCreatorSpar;
  const DampingFormulation form = damping_formulation();
  const AttackSlopes s = attack_slopes(e.SWIND_ATTACK, vessel_wind_coefficient, v.XWNDAR, v.YWNDAR);
  const WindFrame f = wind_frame(w, form);
  const RollPitchMoments q = roll_pitch_moments(v.ZXWARM, v.ZYWARM, f.FACX, f.FACY, e.SWIND_ATTACK);

  TRIGLD(e.SWIND_ATTACK);
  const float FACZ = sines.WNDCOF * v.YWNDAR * v.TLWL() * vessel_wind_coefficient(3, e.SWIND_ATTACK);
  const float TMPSPD = t.WNDSPD * w.KTSCNV;
  const float TMPSP2 = TMPSPD * TMPSPD;

  if (form == DampingFormulation::kOffsetSlopes) {
    const float TMP1 = f.FACY * s.XSI_TMP * f.SIN_ALPHA_ANG;
    const float TMP2 = f.FACX * (2.0f * f.COS_ALPHA_ANG - s.BETA_TMP * f.SIN_ALPHA_ANG);
    e.GAMWND() = 0.5f * e.GAMFAC() * (std::fabs(TMP1) + std::fabs(TMP2)) / TMPSPD;
  } else {
    e.GAMWND() = e.GAMFAC() * f.FACSGD / TMPSPD;
  }
  w.GAMTMP = e.GAMWND();

  if (w.DOANGL) {
    if (form == DampingFormulation::kOffsetSlopes) {
      const float TMP1 = f.FACX * s.XSI_TMP * f.COS_ALPHA_ANG;
      const float TMP2 = f.FACY * (s.BETA_TMP * f.COS_ALPHA_ANG + 2.0f * f.SIN_ALPHA_ANG);
      e.GMWND2() = 0.5f * w.GMFAC2 * (std::fabs(TMP1) + std::fabs(TMP2)) / TMPSPD;
    } else {
      e.GMWND2() = w.GMFAC2 * f.FACSWD / TMPSPD;
    }
    w.GMTMP2 = e.GMWND2();
    e.GMWND3() = std::fabs(w.GMFAC4 * yaw_damping_force(e.SWIND_ATTACK, e.SYWND, f.FACT) / TMPSPD);
    w.GMTMP3 = e.GMWND3();
  }

  // Excitation: the force spectrum is (2 F / U)^2 times the speed spectrum.
  const float FACXV = share_or_zero(kTwoPi * f.FACX * f.FACX, w.SRGCST * TMPSP2);
  const float FACYV = share_or_zero(kTwoPi * f.FACY * f.FACY * w.SPMARM2, w.SWYCST * TMPSP2);
  const float FACZV = share_or_zero(kTwoPi * FACZ * FACZ, w.YAWCST * TMPSP2);
  const float level = user_wind_density();
  float V_ADJ_RAT = 1.0f;
  t.WNDDEN = WNDSPC(e.WSURG(), t.WNDSPD, level, t.NUNTS, t.WNDTYP, t.APIPRM, t.WSPEC_HGT, V_ADJ_RAT, t.EDUNIT);
  t.WNDDNY = WNDSPC(e.WYAWLO(), t.WNDSPD, level, t.NUNTS, t.WNDTYP, t.APIPRM, t.WSPEC_HGT, V_ADJ_RAT, t.EDUNIT);
  t.WNDDNZ = WNDSPC(e.WYAWHI(), t.WNDSPD, level, t.NUNTS, t.WNDTYP, t.APIPRM, t.WSPEC_HGT, V_ADJ_RAT, t.EDUNIT);
  e.VARWND() = FACXV * t.WNDDEN * V_ADJ_RAT;
  if (w.DOANGL) {
    e.VRWND2() = FACYV * t.WNDDNY * V_ADJ_RAT;
    e.VRWND3() = FACZV * t.WNDDNZ * V_ADJ_RAT;
  }

  if (spar) {
    // The arm enters twice: in the moment and in the damping of that moment.
    e.GMWND4() = e.GMODE4() * std::fabs(v.ZYWARM - p.VTCRRS) * q.FACRLD / TMPSPD;
    w.GMTMP4 = e.GMWND4();
    e.GMWND5() = e.GMODE5() * std::fabs(v.ZXWARM - p.VTCRPS) * q.FACPTD / TMPSPD;
    w.GMTMP5 = e.GMWND5();
    // Roll takes the density at the low sway-yaw frequency, pitch the one at surge.
    e.VRWND4() = share_or_zero(kTwoPi * q.FACYQ * q.FACYQ, w.ROLCST * TMPSP2) * t.WNDDNY * V_ADJ_RAT;
    e.VRWND5() = share_or_zero(kTwoPi * q.FACXQ * q.FACXQ, w.PITCST * TMPSP2) * t.WNDDEN * V_ADJ_RAT;
  }
}

}  // namespace

DampingFormulation damping_formulation() {
  if (tpcm.LEGACY_ID == 0) return DampingFormulation::kOffsetSlopes;
  if (tpcm.v1.LSPM != 0 || buoy_pass()) return DampingFormulation::kOffsetSimple;
  return DampingFormulation::kVesselSimple;
}

AttackSlopes attack_slopes(float ATTACK, float (*COEFFICIENT)(int, float), float XAREA, float YAREA) {
  float FTMPX[2], FTMPY[2], FTOT[2];
  for (int side = 0; side < 2; ++side) {
    const float ANGTMP = ATTACK + (side == 0 ? -kSlopeStep : kSlopeStep);
    TRIGLD(ANGTMP);
    FTMPX[side] = XAREA * COEFFICIENT(1, ANGTMP);
    FTMPY[side] = YAREA * COEFFICIENT(2, ANGTMP);
    FTOT[side] = std::sqrt(FTMPX[side] * FTMPX[side] + FTMPY[side] * FTMPY[side]);
  }
  AttackSlopes s{};
  // No force on either side: no relative change either.
  const float sum = FTOT[0] + FTOT[1];
  s.BETA_TMP = sum != 0.0f ? 2.0f * (FTOT[1] - FTOT[0]) / sum : 0.0f;
  s.XSI_TMP = kSlopeFactor * REDRAD_SYM(std::atan2(FTMPY[1], FTMPX[1]) - std::atan2(FTMPY[0], FTMPX[0]));
  return s;
}

RollPitchMoments roll_pitch_moments(float ZX, float ZY, float FACX, float FACY, float attack) {
  const PASCOM& p = pascom;
  RollPitchMoments m{};
  m.FACXQ = (ZX - p.VTCRPS) * FACX;
  m.FACYQ = (ZY - p.VTCRRS) * FACY;
  const bool legacy = tpcm.LEGACY_ID != 0;
  const float XQ = legacy ? m.FACXQ * std::cos(attack) : m.FACXQ;
  const float YQ = legacy ? m.FACYQ * std::sin(attack) : m.FACYQ;
  m.FACPTD = std::fabs(XQ) + kCrossWeight * std::fabs(YQ);
  m.FACRLD = std::fabs(YQ) + kCrossWeight * std::fabs(XQ);
  return m;
}

float yaw_damping_force(float attack, float FACY_V, float FACT) {
  const VesselBlock& v = tpcm.v1;
  const float TMPSIN = std::sin(attack);
  if (std::fabs(TMPSIN) >= kHeadOnSine && v.VESTYP == kHullShip)
    return FACY_V * std::fabs((TMPSIN * TMPSIN + 1.0f) / TMPSIN);
  if (v.SEMI_LIKE != 0 && tpcm.SIMTYP() != kCreatorSpar) return 2.0f * FACT;
  return 0.0f;
}

void keep_user_spectrum_levels() {
  UserSpectrumLevels& k = user_spectrum_levels;
  if (k.kept) return;
  k.WNDDEN = tpcm.WNDDEN;
  k.CURDEN = tpcm.CURDEN;
  k.kept = true;
}

float user_wind_density() { return user_spectrum_levels.kept ? user_spectrum_levels.WNDDEN : tpcm.WNDDEN; }

float user_current_density() { return user_spectrum_levels.kept ? user_spectrum_levels.CURDEN : tpcm.CURDEN; }

void reset_user_spectrum_levels() { user_spectrum_levels = UserSpectrumLevels{}; }

void wind_damping_stage(QdynamWork& w) {
  keep_user_spectrum_levels();
  write_fmt(tpcm.EDUNIT, "(/,A,/)", kDampingMessage);
  attack_angles();
  environment_at_equilibrium();
  still_water_damping(w);
  const EQUILB& e = equilb;
  w.V_COS_OFSET = std::cos(e.GOFANG - e.VESANG);
  w.V_SIN_OFSET = std::sin(e.GOFANG - e.VESANG);
  if (tpcm.LWIND != 0 && tpcm.WNDSPD > 0.0f) {
    wind_damping(w);
  } else {
    clear_wind_terms();
  }
}

}  // namespace harlox
