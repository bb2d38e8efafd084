#include "lowfreq/current_damping.hpp"

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "environment/netfor.hpp"
#include "environment/profile.hpp"
#include "environment/series.hpp"
#include "environment/speed_spectra.hpp"
#include "lowfreq/wind_damping.hpp"
#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/codes.hpp"
#include "records/curprof.hpp"
#include "records/equilb.hpp"
#include "records/lincom.hpp"
#include "records/localc.hpp"
#include "records/pascom.hpp"
#include "records/sines.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "util/creator_codes.hpp"
#include "util/dialogue.hpp"
#include "util/output.hpp"
#include "util/quadrature.hpp"
#include "util/stop_cause.hpp"

namespace harlox {

namespace {

constexpr float kTwoPi = 6.2831855f;
constexpr float kCrossWeight = 0.5f;
// Coefficient of the profile damping of roll and pitch.
constexpr float kProfileCoefficient = 0.00025f;
// The profile integral: tolerance, first table size, and the work array
// whose length bounds the doubling of the table (10, 20, 40, 80).
constexpr float kProfileTolerance = 0.005f;
constexpr std::int32_t kFirstTableSize = 10;
constexpr std::int32_t kWorkWords = 80;
constexpr std::string_view kRoundoffText = " ++> Non-Fatal Exception: unfixable roundoff error in GAMROT";
constexpr std::string_view kTableText = "++> FATAL error: NDIM > NDMSUP in GAMROT";

void clear_current_terms() {
  EQUILB& e = equilb;
  e.GAMCUR() = e.GMCUR2() = e.GMCUR3() = e.GMCUR4() = e.GMCUR5() = 0.0f;
  e.VARCUR() = e.VRCUR2() = e.VRCUR3() = e.VRCUR4() = e.VRCUR5() = 0.0f;
}

// The mean current force on hull and lines resolved for the damping of the
// pass, the hull and line parts apart.
struct CurrentFrame {
  float FACX, FACY;                  // hull plus lines along the mode-1 and mode-2 directions
  float FACX_HULL, FACY_HULL;        // the hull's part
  float FACX_LINES, FACY_LINES;      // the lines' part
  float SIN_ALPHA_ANG, COS_ALPHA_ANG;  // of the current's attack angle in that frame
  float FACSGD, FACSWD;              // magnitudes of the simple formula's surge and sway forces
  float FACSGD_LINES, FACSWD_LINES;  // the same of the line force, vessel axes
  float FACT;                        // magnitude of (FACX, FACY)
};

CurrentFrame current_frame(const QdynamWork& w, DampingFormulation form) {
  const TPCM& t = tpcm;
  const EQUILB& e = equilb;
  float FX_LNS = 0.0f, FY_LNS = 0.0f;
  if (t.LCURML != 0 && t.LCURNT != 0) {
    FX_LNS = lincom.FCURNT_LNS * std::cos(lincom.CURF_ANG_LINS - e.VESANG);
    FY_LNS = lincom.FCURNT_LNS * std::sin(lincom.CURF_ANG_LINS - e.VESANG);
  }
  const float FXTMP = e.SXCUR + FX_LNS;
  const float FYTMP = e.SYCUR + FY_LNS;
  CurrentFrame f{};
  if (form == DampingFormulation::kVesselSimple) {
    f.FACX = FXTMP;
    f.FACY = FYTMP;
    f.FACX_LINES = FX_LNS;
    f.FACY_LINES = FY_LNS;
    f.FACX_HULL = e.SXCUR;
    f.FACY_HULL = e.SYCUR;
    f.SIN_ALPHA_ANG = std::sin(e.SCRNT_ATTACK);
    f.COS_ALPHA_ANG = std::cos(e.SCRNT_ATTACK);
    const float x = std::fabs(f.FACX * f.COS_ALPHA_ANG);
    const float y = std::fabs(f.FACY * f.SIN_ALPHA_ANG);
    f.FACSGD = x + kCrossWeight * y;
    f.FACSWD = y + kCrossWeight * x;
  } else {
    const float Vc = w.V_COS_OFSET;
    const float Vs = w.V_SIN_OFSET;
    f.FACX = -(FXTMP * Vc + FYTMP * Vs);
    f.FACY = FXTMP * Vs - FYTMP * Vc;
    f.FACX_LINES = -(FX_LNS * Vc + FY_LNS * Vs);
    f.FACY_LINES = FX_LNS * Vs - FY_LNS * Vc;
    f.FACX_HULL = -(e.SXCUR * Vc + e.SYCUR * Vs);
    f.FACY_HULL = e.SXCUR * Vs - e.SYCUR * Vc;
    const float alpha = e.SCRNT_ATTACK - e.GOFANG + e.VESANG;
    f.SIN_ALPHA_ANG = std::sin(alpha);
    f.COS_ALPHA_ANG = std::cos(alpha);
    f.FACSGD = std::fabs(f.FACX) + kCrossWeight * std::fabs(f.FACY);
    f.FACSWD = std::fabs(f.FACY) + kCrossWeight * std::fabs(f.FACX);
  }
  f.FACT = std::sqrt(f.FACX * f.FACX + f.FACY * f.FACY);
  f.FACSGD_LINES = std::fabs(FX_LNS) + kCrossWeight * std::fabs(FY_LNS);
  f.FACSWD_LINES = std::fabs(FY_LNS) + kCrossWeight * std::fabs(FX_LNS);
  return f;
}

void current_damping(QdynamWork& w) {
  TPCM& t = tpcm;
  const VesselBlock& v = t.v1;
  EQUILB& e = equilb;
  const PASCOM& p = pascom;
  const DampingFormulation form = damping_formulation();
  const bool slopes = form == DampingFormulation::kOffsetSlopes;
  const AttackSlopes s = attack_slopes(e.SCRNT_ATTACK, vessel_current_coefficient, v.XCURAR, v.YCURAR);
  const CurrentFrame f = current_frame(w, form);
  const RollPitchMoments q = roll_pitch_moments(v.ZXCARM, v.ZYCARM, f.FACX, f.FACY, e.SCRNT_ATTACK);

  TRIGLD(e.SCRNT_ATTACK);
  const float FACZ = sines.CURCOF * v.YCURAR * v.TLWL() * vessel_current_coefficient(3, e.SCRNT_ATTACK);
  const float TMPSPD = t.CURSPD * w.KTSCNV;
  const float TMPSP2 = TMPSPD * TMPSPD;

  if (slopes) {
    const float TMP1 = f.FACY_HULL * s.XSI_TMP * f.SIN_ALPHA_ANG;
    const float TMP2 = f.FACX_HULL * (2.0f * f.COS_ALPHA_ANG - s.BETA_TMP * f.SIN_ALPHA_ANG);
    const float GAMCUR_HULL = 0.5f * e.GAMFAC() * (std::fabs(TMP1) + std::fabs(TMP2)) / TMPSPD;
    const float GAMCUR_LINES = e.GAMFAC() * f.FACSGD_LINES / TMPSPD;
    e.GAMCUR() = GAMCUR_HULL + GAMCUR_LINES;
  } else {
    e.GAMCUR() = e.GAMFAC() * f.FACSGD / TMPSPD;
  }
  w.GAMTMP += e.GAMCUR();

  if (w.DOANGL) {
    if (slopes) {
      // The slope term turns the other way from the wind's.
      const float TMP1 = f.FACX_HULL * s.XSI_TMP * f.COS_ALPHA_ANG;
      const float TMP2 = f.FACY_HULL * (2.0f * f.SIN_ALPHA_ANG - s.BETA_TMP * f.COS_ALPHA_ANG);
      e.GMCUR2() = 0.5f * w.GMFAC2 * (std::fabs(TMP1) + std::fabs(TMP2)) / TMPSPD +
                   w.GMFAC2 * f.FACSWD_LINES / TMPSPD;
    } else {
      e.GMCUR2() = w.GMFAC2 * f.FACSWD / TMPSPD;
    }
    w.GMTMP2 += e.GMCUR2();
    e.GMCUR3() = std::fabs(w.GMFAC4 * yaw_damping_force(e.SCRNT_ATTACK, e.SYCUR, f.FACT) / TMPSPD);
    w.GMTMP3 += e.GMCUR3();
  }

  // Excitation. The current formulation adds the hull and line forces by
  // magnitude, the legacy one with their signs.
  const float FACXV = share_or_zero(kTwoPi * f.FACX * f.FACX, w.SRGCST * TMPSP2);
  const float FACYV = share_or_zero(kTwoPi * f.FACY * f.FACY * w.SPMARM2, w.SWYCST * TMPSP2);
  const float FACZV = share_or_zero(kTwoPi * FACZ * FACZ, w.YAWCST * TMPSP2);
  const float SUMX = std::fabs(f.FACX_HULL) + std::fabs(f.FACX_LINES);
  const float SUMY = std::fabs(f.FACY_HULL) + std::fabs(f.FACY_LINES);
  const float FAC_TOTX = share_or_zero(kTwoPi * SUMX * SUMX, w.SRGCST * TMPSP2);
  const float FAC_TOTY = share_or_zero(kTwoPi * SUMY * SUMY * w.SPMARM2, w.SWYCST * TMPSP2);
  // Every density comes from the user's level, never from the surge density
  // an earlier evaluation left in CURDEN.
  const float level = user_current_density();
  t.CURDEN = CURSPC(e.WSURG(), level, t.CURTYP, t.EDUNIT);
  t.CURDNY = CURSPC(e.WYAWLO(), level, t.CURTYP, t.EDUNIT);
  t.CURDNZ = CURSPC(e.WYAWHI(), level, t.CURTYP, t.EDUNIT);
  e.VARCUR() = (slopes ? FAC_TOTX : FACXV) * t.CURDEN;
  if (w.DOANGL) {
    e.VRCUR2() = (slopes ? FAC_TOTY : FACYV) * t.CURDNY;
    e.VRCUR3() = FACZV * t.CURDNZ;
  }

  if (t.SIMTYP() == kCreatorSpar) {
    const float TMPSIN = std::sin(e.SCRNT_ATTACK - e.MODE_ROT_ANG);
    const float TMPCOS = std::cos(e.SCRNT_ATTACK - e.MODE_ROT_ANG);
    const float draft = v.TDRAFT();
    const float FRNTCF = share_or_zero(t.DWATR, wavcom.G) * kProfileCoefficient * v.TBWL() * (draft * draft * draft) *
                         t.CURSPD * v.TCURCF() * w.KTSCNV;
    // A hull without draft has no profile to integrate over.
    const float roll_profile = draft > 0.0f ? GAMROT(p.VTCRRS) : 0.0f;
    const float pitch_profile = draft > 0.0f ? GAMROT(p.VTCRPS) : 0.0f;
    e.GMCUR4() = FRNTCF * e.GMODE4() * (1.0f + TMPSIN * TMPSIN) * roll_profile +
                 e.GMODE4() * std::fabs(v.ZYCARM - p.VTCRRS) * q.FACRLD / TMPSPD;
    w.GMTMP4 += e.GMCUR4();
    e.GMCUR5() = FRNTCF * e.GMODE5() * (1.0f + TMPCOS * TMPCOS) * pitch_profile +
                 e.GMODE5() * std::fabs(v.ZXCARM - p.VTCRPS) * q.FACPTD / TMPSPD;
    w.GMTMP5 += e.GMCUR5();
    // Both take the density at the surge frequency.
    e.VRCUR4() = share_or_zero(kTwoPi * q.FACYQ * q.FACYQ, w.ROLCST * TMPSP2) * t.CURDEN;
    e.VRCUR5() = share_or_zero(kTwoPi * q.FACXQ * q.FACXQ, w.PITCST * TMPSP2) * t.CURDEN;
  }
}

// Adds the wind and current ratios to the totals of the modes of the pass.
void add_to_totals(const QdynamWork& w) {
  EQUILB& e = equilb;
  e.GAMTOT() += w.GAMTMP;
  if (!w.DOANGL) return;
  e.GMTOT2() += w.GMTMP2;
  e.GMTOT3() += w.GMTMP3;
  e.GMTOT4() += w.GMTMP4;
  e.GMTOT5() += w.GMTMP5;
}

// The end of an unfixable round-off: the user may abort (an end the user
// chose), else the value stands; a silent run goes on.
void report_roundoff() {
  const std::int32_t unit = tpcm.EDUNIT;
  write_text(unit, kRoundoffText);
  std::int32_t LBACK = 0;
  ABORT0(unit, platform::kKeyboardUnit, LBACK);
  if (LBACK < 0) platform::stop_program(platform::kExitOk);
}

[[noreturn]] void table_exhausted() {
  const std::int32_t unit = tpcm.EDUNIT;
  write_text(unit, kTableText);
  std::int32_t LBACK = 0;
  PRSRET(unit, platform::kKeyboardUnit, LBACK);
  platform::stop_program(platform::kExitError, stop_cause(kTableText));
}

}  // namespace

void current_damping_stage(QdynamWork& w) {
  keep_user_spectrum_levels();
  if (tpcm.LCURNT != 0 && tpcm.CURSPD > 0.0f) {
    current_damping(w);
  } else {
    clear_current_terms();
  }
  add_to_totals(w);
}

float GAMROT(const float& VRTCTR) {
  const float draft = tpcm.v1.TDRAFT();
  localc.ZORIGN = VRTCTR / draft;
  localc.DSCALE = draft;
  localc.VZED = tpcm.CURSPD;
  const float XL = 0.0f;
  const float XU = 1.0f;
  float EPS = kProfileTolerance;
  std::int32_t NDIM = kFirstTableSize;
  float AUX[kWorkWords];
  for (;;) {
    float QF = 0.0f;
    std::int32_t IER = 0;
    QATR(XL, XU, EPS, NDIM, GINTEG, QF, IER, AUX);
    if (IER == 0) return QF;
    if (IER == 1) {
      if (std::fabs(QF) > EPS) {
        EPS = 10.0f * EPS;
        continue;
      }
      report_roundoff();
      return QF;
    }
    if (2 * NDIM > kWorkWords) table_exhausted();
    NDIM = 2 * NDIM;
  }
}

float GINTEG(float Z) {
  const LOCALC& c = localc;
  const float arm = c.ZORIGN - Z;
  return arm * arm * VCRNT(Z * c.DSCALE) / c.VZED;
}

float VCRNT(const float& Z) {
  const TPCM& t = tpcm;
  const CURPROF& p = curprof;
  float SPEED = 0.0f;
  float HEADING = 0.0f;
  profile_current(Z, t.CURSPD, t.CURHDG, p.DPTHIPF.data(), p.VELIPF.data(), p.CURHDGPF.data(), p.NCURNTPF, SPEED,
                  HEADING);
  return SPEED;
}

}  // namespace harlox
