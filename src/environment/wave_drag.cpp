/*
 * Turns a wave spectrum into the viscous drag of one force component and the term tied to wave
 * drift, for a hull taken whole or as a set of members. DRAGF picks the model from SEMI_LIKE. The
 * ship model weights the spectrum bin by bin and builds its results from moments of the weighted
 * spectra. The member model fills a SemiSetup, then passes over the surface-piercing members once
 * for the mean force and its direction, and again for the densities, which need that direction.
 * Inputs come from shared records such as tpcm, pascom and simcom, which must be filled
 * beforehand.
 */
#include "environment/wave_drag.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "environment/crntcf.hpp"
#include "environment/drag_integrals.hpp"
#include "environment/drift.hpp"
#include "environment/drift_spectrum.hpp"
#include "environment/member_drag.hpp"
#include "environment/series.hpp"
#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/case_units.hpp"
#include "records/codes.hpp"
#include "records/equilb.hpp"
#include "records/pascom.hpp"
#include "records/simcom.hpp"
#include "records/sines.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "spectra/grid.hpp"
#include "spectra/moments.hpp"
#include "spectra/spcproces.hpp"
#include "util/bits.hpp"
#include "util/degrees.hpp"
#include "util/dialogue.hpp"
#include "util/ftext.hpp"
#include "util/output.hpp"
#include "util/stop_cause.hpp"
#include "util/waves.hpp"

namespace harlox {

// The same start values as in reset_dragf_semi_flags; the two must change together.
constinit DragfSemiFlags dragf_semi_flags{{1, 1, 1}, 0};

namespace {

constexpr std::int32_t kSurge = 1;
constexpr std::int32_t kSway = 2;
constexpr std::int32_t kCylinderForAll = 0x777;  // current model 7 for Cx, Cy and Cz
constexpr std::int32_t kMemberNodes = 27;
constexpr std::int32_t kMemberDepths = 11;
constexpr float kPi = 3.1415927f;
constexpr float kTwoPi = 6.2831855f;
// The warnings of the member drag: an effective rotation centre farther than
// this from the origin (ft), and a wave system higher than this (ft).
constexpr float kFarRotationCentreFeet = 1.0f;
constexpr float kLeastWarnedHeightFeet = 1.0f;

[[noreturn]] void invalid_wave_system(std::string_view text) {
  TPCM& t = tpcm;
  write_free(t.EDUNIT, text);
  PRSRET(t.EDUNIT, platform::kKeyboardUnit, t.LBACK);
  platform::stop_program(platform::kExitError, stop_cause(text));
}

bool valid_wave_system(std::int32_t IWAVID) { return IWAVID >= 1 && IWAVID <= 3; }

// Length that scales a coefficient to a force, or for yaw to a moment, where LWL enters squared.
// Any LCOMP other than 1 and 2 is taken as yaw.
float scale_length(std::int32_t LCOMP) {
  const VesselBlock& v = tpcm.v1;
  if (LCOMP == kSurge) return v.BWL;
  if (LCOMP == kSway) return v.LWL;
  return v.LWL * v.LWL;
}

float absorption_enhancement(std::int32_t LCOMP) {
  const VesselBlock& v = tpcm.v1;
  if (LCOMP == kSurge) return v.WVDGCX;
  if (LCOMP == kSway) return v.WVDGCY;
  return v.WVDGCM;
}

float zeroth_moment(const float* a) {
  float m0 = 0.0f, m2 = 0.0f;
  SMPINT(a, m0, m2);
  return m0;
}

float group_integral(float& WC, const float* PSD) {
  float g = 0.0f, gd = 0.0f, v2 = 0.0f, vd2 = 0.0f;
  GET_GVAR(WC, wavcom.W.data(), grid_points(), PSD, g, gd, v2, vd2);
  return g;
}

// The group integral of PSD over the square of its variance VARWV: a shape
// of the spectrum (per rad/s) whatever the waves' height. The square of the
// variance of a low sea or swell spread thin over the grid lies below the
// 32-bit range (a swell of 1E-8 ft and a bandwidth of 999,999 squared it
// to 0 and gave the drag force no number): there the spectrum is scaled to
// unit variance before its group integral is taken.
float group_shape(float& WC, const float* PSD, float VARWV) {
  // The group integral grows with the square of the spectrum, so dividing by the squared variance
  // leaves the shape alone. The smallest normal float is about 1.18E-38, so the direct way serves
  // variances down to about 1.08E-19.
  const float squared = VARWV * VARWV;
  if (squared >= std::numeric_limits<float>::min()) return group_integral(WC, PSD) / squared;
  if (VARWV == 0.0f) return 0.0f;
  float unit[kNarray] = {};
  for (std::int32_t i = 0; i < grid_points(); ++i) unit[i] = PSD[i] / VARWV;
  return group_integral(WC, unit);
}

// The ship hull's relative-motion factor of component LCOMP.
float hull_transfer(std::int32_t LCOMP, std::int32_t IW, std::int32_t IWAVID) {
  const PASCOM& p = pascom;
  if (LCOMP == kSurge) return p.RLRAO2(IW, IWAVID);
  if (LCOMP == kSway) return p.FDRGLAT(IW, IWAVID);
  return p.MDRGLAT(IW, IWAVID);
}

}  // namespace

void DRAGF(const std::int32_t& LVARST, const std::int32_t& LCOMP, const float& RELANG, const float* PSD, float& WC,
           float& FOUTD, float& FOUTR, const std::int32_t& IWAVID, const DriftWeighted* WEIGHTED) {
  // The matrices the member model fills are dropped here; only FOUTD and FOUTR go back. WEIGHTED
  // is not handed on, as it serves the ship model's sweep alone.
  if (tpcm.v1.SEMI_LIKE != 0) {
    CrossSpectra xs{}, xs_cum{}, wd{}, wd_cum{};
    DRAGF_SEMI(LVARST, LCOMP, RELANG, PSD, WC, FOUTD, FOUTR, IWAVID, xs, xs_cum, wd, wd_cum, 1);
    return;
  }
  DRAGF_SHIP(LVARST, LCOMP, RELANG, PSD, WC, FOUTD, FOUTR, IWAVID, WEIGHTED);
}

void DRAGF_SHIP(const std::int32_t& LVARST, const std::int32_t& LCOMP, const float& RELANG, const float* PSD,
                float& WC, float& FOUTD, float& FOUTR, const std::int32_t& IWAVID, const DriftWeighted* WEIGHTED) {
  const TPCM& t = tpcm;
  const VesselBlock& v = t.v1;
  const DriftModelChoice dc = drift_model_choice(LCOMP);
  if (!valid_wave_system(IWAVID)) invalid_wave_system(" =+> Invalid IWAVID in dragf.f");

  // Effective drag coefficient: the hull's current coefficient at the wave
  // attack angle (a disc buoy keeps its sign only).
  const std::int32_t word = v.VESTYP == kHullShip ? v.LCBARG : kCylinderForAll;
  TRIGLD(RELANG);
  float CDEFF = v.CURFAC * CRNTCF(LCOMP, word, v.DFTPCT, v.BOWCUR, sines.HOVERD, RELANG, v.XCURAR, v.YCURAR, v.XCARM,
                                  v.YCARM, v.LWL, v.BWL, t.EDUNIT, t.ISPM, t.CREATR);
  if (v.VESTYP == kHullDiscBuoy) CDEFF = CDEFF >= 0.0f ? 1.0f : -1.0f;

  const float LENSCAL = scale_length(LCOMP);
  const float A_CONST = 0.0005f * t.DWATR * LENSCAL / wavcom.G;
  const float FDCNST = A_CONST * CDEFF;
  const float FRCNST = 0.001f * t.DWATR * LENSCAL;
  const float VWD_XFAC = std::sqrt(v.VWDFAC * v.VWDRGFC);

  float S_DGPSD[kNarray] = {};
  float MDFPSD[kNarray] = {};
  logical FRSTIM_DFC = 1;
  const std::int32_t n = grid_points();
  const bool weighted = WEIGHTED != nullptr && WEIGHTED->holds(LCOMP, RELANG, IWAVID, PSD);
  for (std::int32_t IW = 1; IW <= n; ++IW) {
    const float R = hull_transfer(LCOMP, IW, IWAVID);
    // Drag goes with the 1.5 power of the variance, so R enters as R^(2/3) to come out of that
    // power as R itself: a constant R = 8 scales the variance by 4, and 4^1.5 = 8.
    S_DGPSD[IW - 1] = PSD[IW - 1] * std::pow(R, 0.66667f);
    MDFPSD[IW - 1] = weighted ? WEIGHTED->TPSD[IW - 1]
                              : PSD[IW - 1] * DRFTC(LCOMP, IW, dc.DOUSER, dc.DRFTYP, dc.USERDAT.view(), RELANG,
                                                    FRSTIM_DFC, "DRAGF ", IWAVID);
  }
  const float VARWV = zeroth_moment(PSD);
  const float VAR_S_REL = zeroth_moment(S_DGPSD);
  const float VAR_P = zeroth_moment(MDFPSD);

  FOUTR = FRCNST * VAR_P;
  // Variance times the root of its absolute value is a 1.5 power that keeps the sign and gives no
  // NaN should the integral come out slightly negative. CDEFF carries the direction of the force.
  const float D0 = 1.5958f * A_CONST * CDEFF * VAR_S_REL * std::sqrt(std::fabs(VAR_S_REL));
  FOUTD = absorption_enhancement(LCOMP) * D0;
  if (LVARST == 0) return;
  if (FOUTR == 0.0f && D0 == 0.0f) return;

  const float GVARWQ = group_shape(WC, PSD, VARWV);
  FOUTD = v.VWDRGFC * 11.46f * FDCNST * FDCNST * GVARWQ * VAR_S_REL * VAR_S_REL * VAR_S_REL;
  // The cross term of drag and drift takes each constant once, with the geometric mean of their
  // two factors: 4 and 1 give 2. The absolute value is needed because FDCNST keeps the sign of
  // CDEFF.
  FOUTR = std::fabs(VWD_XFAC * 9.575f * FDCNST * FRCNST * GVARWQ * VAR_P * std::pow(VAR_S_REL, 1.5f));
}

namespace {

// The call's wave and current values shared by both member passes.
struct SemiSetup {
  float VARWV, SIG0WV, WPK_NB, WPK_NB2, WAVK, RAOWAV_ALIGN;
  std::int32_t I_TWVPK;
  // A_CONST and FRCNST contain the scale length; the _S forms leave it out, because the second
  // pass multiplies them by each member's own effective diameter.
  float A_CONST, A_CONST_S, FRCNST, FRCNST_S, VWD_XFAC, ENHANC;
  float EFF_ROT_CTR, WAVHDG_LOC;
  float COSTHETACW, SINTHETACW, TANTHETACW, COSWAV, SINWAV;
  float TMPCSPX, B0_CONST, GVARW;
  float SURF_DIM_NB, SUBS_DIM_NB;
  DriftModelChoice dc;
};

// A member's place and size as both passes use them.
struct MemberGeometry {
  // EFFDIA_WDF is the diameter of the circle with the member's area; EFFDIA_CD is that diameter
  // times the mean of its two drag coefficients. An area of 25 pi with coefficients 0.6 and 1.0
  // gives 10 and 1.6 * 5 = 8.
  float XCOL, EFFDIA_WDF, EFFDIA_CD, PHSHFT_W, COS_C;
};
MemberGeometry member_geometry(std::int32_t c, const SemiSetup& s) {
  const TPCM& t = tpcm;
  const SIMCOM& m = simcom;
  const float XLOC = t.RCYLB(1, c) + m.CYLLEN(c) * m.DIRVEC(1, c);
  const float YLOC = t.RCYLB(2, c) + m.CYLLEN(c) * m.DIRVEC(2, c);
  MemberGeometry g{};
  g.XCOL = -(XLOC * s.COSWAV + YLOC * s.SINWAV);
  const float rad = std::sqrt(t.XAREA(c) / kPi);
  g.EFFDIA_WDF = 2.0f * rad;
  g.EFFDIA_CD = (t.CYLCD(1, c) + t.CYLCD(2, c)) * rad;
  g.PHSHFT_W = (XLOC * s.COSWAV + YLOC * s.SINWAV) * s.WAVK;
  // RI_ANG is the phase of the wave at the member less the motion RAOWAV_ALIGN. With motion 1 and
  // a wave phase of 90 degrees the difference points to 135 degrees, and COS_C is 0.707. Without
  // motion the two phases coincide; with motion 1 at phase 0 the difference vanishes and has no
  // angle. Both cases are set to 1.
  const float RI_ANG = std::atan2(std::sin(g.PHSHFT_W), std::cos(g.PHSHFT_W) - s.RAOWAV_ALIGN);
  const bool aligned = s.RAOWAV_ALIGN == 0.0f || (s.RAOWAV_ALIGN == 1.0f && g.PHSHFT_W == 0.0f);
  g.COS_C = aligned ? 1.0f : std::cos(g.PHSHFT_W - RI_ANG);
  return g;
}

void warn_rotation_centres() {
  TPCM& t = tpcm;
  write_fmt(t.EDUNIT, "(/,A,A,/,A,/)", std::string_view(" +=> Suspiciously large separation between pitch and roll "),
            std::string_view("rotation centers;"),
            std::string_view("     please forward this datafile to Kelvane for analysis."));
  ABORT0(t.EDUNIT, platform::kKeyboardUnit, t.LBACK);
  if (t.LBACK < 0) platform::stop_program(platform::kExitOk);
}

void check_rotation_centres(float EFF_ROT_CTR) {
  const PASCOM& p = pascom;
  // The centres count as apart when their ratio is off 1 by more than a half: 16 against 10 gives
  // 0.6 and does. With VTCRRS 0 there is no ratio, and a nonzero VTCRPS is enough.
  const bool apart = p.VTCRRS != 0.0f ? std::fabs(1.0f - p.VTCRPS / p.VTCRRS) > 0.5f : p.VTCRPS != 0.0f;
  if (std::fabs(EFF_ROT_CTR) > case_length(kFarRotationCentreFeet) && apart && dragf_semi_flags.rotation_warned == 0) {
    dragf_semi_flags.rotation_warned = 1;
    warn_rotation_centres();
  }
}

float wave_heading(std::int32_t IWAVID) {
  const TPCM& t = tpcm;
  if (IWAVID == 1) return t.SEAHDG(1);
  return IWAVID == 2 ? t.SWLHDG : t.SWLHDG2;
}

float significant_height(std::int32_t IWAVID) {
  const TPCM& t = tpcm;
  if (IWAVID == 1) return t.SWHT(1);
  return IWAVID == 2 ? t.SWELHT : t.SWELHT2;
}

// Called only when the narrow-band density has won. The first correlation below 0.5 uses up the
// wave system's single check, even if the waves then prove too low for a warning; a NaN
// correlation leaves the check pending.
void check_underflow(std::int32_t LCOMP, std::int32_t IWAVID, float VS_COR) {
  logical& pending = dragf_semi_flags.underflow_pending[IWAVID - 1];
  if (!(VS_COR < 0.5f) || pending == 0) return;
  pending = 0;
  if (!(significant_height(IWAVID) > case_length(kLeastWarnedHeightFeet))) return;
  TPCM& t = tpcm;
  write_fmt(t.EDUNIT, "(/,A,I1,A,/,A,/)", std::string_view(" +=> Possible correlation underflow in DRAGF: Mode "), LCOMP,
            std::string_view("..."), std::string_view("     please forward this datafile to Kelvane for analysis."));
  ABORT0(t.EDUNIT, platform::kKeyboardUnit, t.LBACK);
  if (t.LBACK < 0) platform::stop_program(platform::kExitOk);
}

// Steps 1 to 11; false when the spectrum has no peak (no wave energy).
bool set_up_members(std::int32_t LCOMP, float RELANG, const float* PSD, float& WC, std::int32_t IWAVID, SemiSetup& s) {
  const TPCM& t = tpcm;
  const VesselBlock& v = t.v1;
  s.VARWV = zeroth_moment(PSD);
  s.SIG0WV = std::sqrt(std::fabs(s.VARWV));
  float PSDPK = 0.0f, TWVPK = 0.0f;
  std::int32_t ILAST = 0, IHP = 0, IHM = 0;
  PSDPEK(PSD, wavcom.W.data(), PSDPK, TWVPK, s.I_TWVPK, ILAST, 0, IHP, IHM);
  const float G = wavcom.G;
  const float LENSCAL = scale_length(LCOMP);
  s.ENHANC = absorption_enhancement(LCOMP);
  // LEGDRG other than 0 switches drag off by zeroing its two constants; the drift constants stay,
  // so the drift density is still formed.
  const bool drag_on = t.LEGDRG == 0;
  s.A_CONST = drag_on ? 0.0005f * t.DWATR * LENSCAL / G : 0.0f;
  s.A_CONST_S = drag_on ? 0.0005f * t.DWATR / G : 0.0f;
  s.FRCNST = 0.001f * t.DWATR * LENSCAL;
  s.FRCNST_S = 0.001f * t.DWATR;
  s.VWD_XFAC = std::sqrt(v.VWDFAC * v.VWDRGFC);
  s.dc = drift_model_choice(LCOMP);
  s.EFF_ROT_CTR = 0.5f * (pascom.VTCRPS + pascom.VTCRRS);
  check_rotation_centres(s.EFF_ROT_CTR);
  if (!valid_wave_system(IWAVID)) invalid_wave_system(" =+> Invalid IWAVID in dragf_semi.f");
  s.WAVHDG_LOC = wave_heading(IWAVID);
  s.COSTHETACW = 1.0f;
  s.SINTHETACW = 0.0f;
  s.TANTHETACW = 0.0f;
  if (t.LCURNT != 0) {
    // The attack angle points to where the waves come from, so pi is added to get their course,
    // and VESANG turns it into the frame of CURHDG. With CURHDG 270 and RELANG + VESANG = pi/2,
    // theta is 3pi/2 - 3pi/2 = 0: current and waves run together.
    const float theta = t.CURHDG / kDegPerRad - (RELANG + equilb.VESANG + kPi);
    s.COSTHETACW = std::cos(theta);
    s.SINTHETACW = std::sin(theta);
    // A current exactly across the waves has no component along them: its
    // perpendicular terms vanish with the square of that component.
    s.TANTHETACW = s.COSTHETACW != 0.0f ? s.SINTHETACW / s.COSTHETACW : 0.0f;
  }
  s.COSWAV = std::cos(RELANG);
  s.SINWAV = std::sin(RELANG);
  s.GVARW = group_integral(WC, PSD);
  // A spectrum without a positive value has no peak and no wave drag.
  if (s.I_TWVPK < 1 || TWVPK <= 0.0f) return false;
  // The peak's period is a divisor and its bin an index below, so the test above has to come
  // first.
  s.WPK_NB = kTwoPi / TWVPK;
  s.WPK_NB2 = s.WPK_NB * s.WPK_NB;
  float kh = 0.0f;
  WAVVEC(s.WPK_NB * std::sqrt(t.DEPTH / G), kh);
  s.WAVK = kh / t.DEPTH;
  s.RAOWAV_ALIGN = pascom.HRAO(s.I_TWVPK, IWAVID);
  s.SURF_DIM_NB = s.A_CONST * s.SIG0WV * s.VARWV * s.WPK_NB2;
  s.SUBS_DIM_NB = v.DRAFT * s.A_CONST * s.VARWV * s.WPK_NB2;
  s.TMPCSPX = 0.0f;
  // This value stands when there is no current, or none along the waves, and spares the ratio
  // below a division by zero.
  s.B0_CONST = kNoCurrentRatio;
  if (t.LCURNT != 0 && t.CURSPD != 0.0f) {
    const float speed = t.CURSPD * (t.NUNTS == kUnitsEnglish ? 1.687f : 0.5142f);
    s.TMPCSPX = speed * s.COSTHETACW;
    if (s.TMPCSPX != 0.0f) s.B0_CONST = s.SIG0WV * s.WPK_NB / s.TMPCSPX;
  }
  return true;
}

// One call of the broad-band preparation for member geometry g.
struct PrepOut {
  float FSURF, FSUB, PAR, PRP, ANG, RR, BB, WD, BR, WB, WR, COR;
};
PrepOut prepare(std::int32_t LVARST, const float* PSD, float& WC, float RELANG, std::int32_t IWAVID,
                const SemiSetup& s, const MemberGeometry& g) {
  PrepOut o{};
  std::int32_t nd = kMemberDepths;
  const logical first = 1;
  G_FRC_PREP(WC, o.FSURF, o.FSUB, o.PAR, o.PRP, o.ANG, o.RR, o.BB, o.WD, o.BR, o.WB, o.WR, o.COR, LVARST, PSD,
             s.SIG0WV, s.TMPCSPX, g.XCOL, s.EFF_ROT_CTR, &pascom.HOR_WAV_RAO(1, IWAVID),
             &pascom.ANG_WAV_RAO(1, IWAVID), kMemberNodes, s.dc.DOUSER, s.dc.DRFTYP, s.dc.USERDAT.view(), RELANG,
             first, "DRAGF ", s.COSTHETACW, s.SINTHETACW, s.WAVHDG_LOC, IWAVID, nd);
  return o;
}

// Sum of sqrt(density / base) over members: the density of fully
// correlated member forces is (sum)^2 * base.
struct Correlated {
  float base = 1.0f;   // first member's density (1 while that is 0)
  float sum = 0.0f;    // running sum of the roots
  // Densities 4 and 9 give base 4, sum 1 + 1.5 = 2.5 and total 2.5^2 * 4 = 25, that is (2 + 3)^2.
  // A zero or negative density adds nothing, and the test on base keeps a zero base from being
  // divided by.
  void add(float density, bool first, bool keep_zero_base) {
    if (first && (density != 0.0f || keep_zero_base)) base = density;
    if (base > 0.0f && density / base > 0.0f) sum += std::sqrt(density / base);
  }
  float total() const { return sum * sum * base; }
};

}  // namespace

void DRAGF_SEMI(const std::int32_t& LVARST, const std::int32_t& LCOMP, const float& RELANG, const float* PSD,
                float& WC, float& FOUTD, float& FOUTR, const std::int32_t& IWAVID, CrossSpectra& WAV_XSPEC_SEMI,
                CrossSpectra& WAV_XSPEC_SEMI_CUM, CrossSpectra& WDFT_XSPEC_SEMI, CrossSpectra& WDFT_XSPEC_SEMI_CUM,
                const logical& FRSTIM) {
  const TPCM& t = tpcm;
  const VesselBlock& v = t.v1;
  SemiSetup s{};
  if (!set_up_members(LCOMP, RELANG, PSD, WC, IWAVID, s)) {
    FOUTD = 0.0f;
    FOUTR = 0.0f;
    return;
  }
  const std::int32_t members = std::min(t.NCYL, kSimcomMembers);

  // First pass: the mean force.
  float SUMFRC_SURF_PRP_NB = 0.0f, SUMFRC_SUBS_GAUS = 0.0f, SUMFRC_SURF_GAUS = 0.0f, AVGWLL = 0.0f;
  float FWDRFT_PRP = 0.0f;
  for (std::int32_t c = 1; c <= members; ++c) {
    if (simcom.LPIERCE(c) == 0) continue;
    const MemberGeometry g = member_geometry(c, s);
    // Despite its name AVGWLL is the sum of the diameters. Dividing by it turns the member sums
    // into a diameter-weighted mean, which the scale length inside A_CONST then brings to the
    // whole hull.
    AVGWLL += g.EFFDIA_WDF;
    SUMFRC_SURF_PRP_NB += g.EFFDIA_CD * FCF_SURF_PRP(s.B0_CONST, s.RAOWAV_ALIGN, g.PHSHFT_W, g.COS_C, kMemberNodes);
    const PrepOut o = prepare(0, PSD, WC, RELANG, IWAVID, s, g);
    SUMFRC_SUBS_GAUS += g.EFFDIA_CD * o.FSUB;
    SUMFRC_SURF_GAUS += g.EFFDIA_CD * o.FSURF;
    FWDRFT_PRP = o.PRP;
  }
  // Also catches a hull without surface-piercing members, whose AVGWLL of 0 would otherwise be a
  // divisor. It sets FOUTR even for a mean call, which the normal path below does not.
  if (SUMFRC_SUBS_GAUS == 0.0f && SUMFRC_SURF_GAUS == 0.0f) {
    FOUTD = 0.0f;
    FOUTR = 0.0f;
    return;
  }
  const float FPERP = s.SURF_DIM_NB * s.TANTHETACW * SUMFRC_SURF_PRP_NB / AVGWLL;
  const float FSUBS = s.A_CONST * SUMFRC_SUBS_GAUS / AVGWLL;
  const float FSURF = s.A_CONST * SUMFRC_SURF_GAUS / AVGWLL;
  // Angle by which the perpendicular forces turn the total away from the waves. With drag off both
  // aligned parts are 0 and atan2 would give a right angle for a nonzero perpendicular drift, so 0
  // is set instead.
  const float ANGTMP_W = t.LEGDRG == 0 ? std::atan2(s.FRCNST * FWDRFT_PRP + FPERP, FSUBS + FSURF) : 0.0f;
  const float COSWAVQ = std::cos(RELANG + ANGTMP_W);
  const float SINWAVQ = std::sin(RELANG + ANGTMP_W);
  // Both stay 0 for yaw, so the member model gives no moment and no yaw density. For surge at
  // angle 0, PARL is -1 and PERP 0: waves from ahead push astern.
  float PARL = 0.0f, PERP = 0.0f;
  if (LCOMP == kSurge) {
    PARL = -COSWAVQ;
    PERP = SINWAVQ;
  } else if (LCOMP == kSway) {
    PARL = -SINWAVQ;
    PERP = -COSWAVQ;
  }
  FOUTD = s.ENHANC * ((FSURF + FSUBS) * PARL + FPERP * PERP);
  if (LVARST == 0) return;

  // Second pass: the slowly varying densities.
  float SUMSPC_SUBS_NB = 0.0f, SUMSPC_SURF_NB = 0.0f, SUMSPC_SURF_PRP_NB = 0.0f, SF_TOTAL_CUM = 0.0f;
  Correlated BB, RR, WD, BR, WB, WR, TOT, DRG, WDF;
  float DRG_CONST = 0.0f, DFT_CONST = 0.0f, DRG_DFT_CONST = 0.0f, VS_COR = 0.0f;
  bool first = true;
  for (std::int32_t c = 1; c <= members; ++c) {
    if (simcom.LPIERCE(c) == 0) continue;
    const MemberGeometry g = member_geometry(c, s);
    std::int32_t nd = kMemberDepths;
    // The divisor is SUBS_DIM_NB without A_CONST, so the product formed after the loop restores
    // the dimension.
    SUMSPC_SUBS_NB += g.EFFDIA_CD *
                      GISUB_Z(pascom.HOR_WAV_RAO(s.I_TWVPK, IWAVID), pascom.ANG_WAV_RAO(s.I_TWVPK, IWAVID), g.PHSHFT_W,
                              s.EFF_ROT_CTR, kMemberNodes, s.WAVHDG_LOC, s.SIG0WV, s.WPK_NB, s.WAVK, nd) /
                      (s.VARWV * s.WPK_NB2 * v.DRAFT);
    SUMSPC_SURF_NB += g.EFFDIA_CD * GISURF(s.B0_CONST, s.RAOWAV_ALIGN, g.PHSHFT_W, g.COS_C, kMemberNodes);
    SUMSPC_SURF_PRP_NB += g.EFFDIA_CD * GISURF_PRP(s.B0_CONST, s.RAOWAV_ALIGN, g.PHSHFT_W, g.COS_C, kMemberNodes);
    const PrepOut o = prepare(LVARST, PSD, WC, RELANG, IWAVID, s, g);
    VS_COR = o.COR;
    DRG_CONST = (g.EFFDIA_CD * s.A_CONST_S) * (g.EFFDIA_CD * s.A_CONST_S) * v.VWDRGFC;
    DFT_CONST = (g.EFFDIA_WDF * s.FRCNST_S) * (g.EFFDIA_WDF * s.FRCNST_S) * 2.0f * v.VWDFAC;
    DRG_DFT_CONST = s.VWD_XFAC * s.A_CONST_S * s.FRCNST_S * g.EFFDIA_CD * g.EFFDIA_WDF;
    const float SF_DRIFT = DFT_CONST * o.WD;
    const float SF_DRAG = DRG_CONST * (o.BB + 2.0f * o.BR + o.RR);
    const float SF_TOTAL = SF_DRAG + SF_DRIFT + 2.0f * DRG_DFT_CONST * (o.WB + o.WR);
    SF_TOTAL_CUM += SF_TOTAL;
    BB.add(o.BB, first, false);
    RR.add(o.RR, first, false);
    WD.add(o.WD, first, false);
    BR.add(o.BR, first, false);
    WB.add(o.WB, first, false);
    WR.add(o.WR, first, false);
    TOT.add(SF_TOTAL, first, true);
    DRG.add(SF_DRAG, first, true);
    WDF.add(SF_DRIFT, first, true);
    first = false;
  }
  // Reached for densities only; the returns above leave the matrices untouched. Clearing comes
  // before the zero-density return, so that a caller who asked for it then finds zeros and not an
  // earlier call's terms.
  if (FRSTIM != 0) {
    for (CrossSpectra* a : {&WAV_XSPEC_SEMI, &WAV_XSPEC_SEMI_CUM, &WDFT_XSPEC_SEMI, &WDFT_XSPEC_SEMI_CUM}) {
      for (auto& k : *a)
        for (auto& r : k)
          for (float& e : r) e = 0.0f;
    }
  }
  if (SF_TOTAL_CUM == 0.0f) {
    FOUTD = 0.0f;
    FOUTR = 0.0f;
    return;
  }
  const float A = (s.SUBS_DIM_NB * SUMSPC_SUBS_NB + s.SURF_DIM_NB * SUMSPC_SURF_NB) / AVGWLL;
  const float P = s.SURF_DIM_NB * s.TANTHETACW * SUMSPC_SURF_PRP_NB / AVGWLL;
  const float v2 = s.VARWV * s.VARWV;
  const float SPECALIGN_TOT_NB = 2.0f * A * A * s.GVARW / v2;
  const float SPECPERP_TOT_NB = 2.0f * P * P * s.GVARW / v2;
  const float SPECALIGN_TOT = TOT.total();
  const float SPECALIGN_TOT_WD = WDF.total();
  // The Gaussian drag density already carries the absorption enhancement
  // (through DRG_CONST); the narrow-band one takes it here, once.
  float D = DRG.total();
  float D_enhanced = D;
  // Takes the larger of the Gaussian and the narrow-band drag density. D, without the factor in
  // the narrow-band case, is what FOUTR subtracts.
  if (std::fabs(SPECALIGN_TOT_NB) > std::fabs(D)) {
    D = SPECALIGN_TOT_NB;
    D_enhanced = v.VWDRGFC * D;
    check_underflow(LCOMP, IWAVID, VS_COR);
  }
  FOUTD = PARL * PARL * (D_enhanced + v.VWDRGFC * SPECPERP_TOT_NB);
  // What is left after taking drag and drift from the total is their cross part, such as 9 - 4 - 1
  // = 4. With the larger narrow-band drag the rest can turn negative; the negated test below sets
  // that, and a NaN, to 0.
  FOUTR = PARL * PARL * (SPECALIGN_TOT - D - SPECALIGN_TOT_WD);
  if (!(FOUTR > 0.0f)) FOUTR = 0.0f;

  const float c = COSWAVQ;
  const float sn = SINWAVQ;
  const float T[6] = {DRG_CONST * BB.total(),     DRG_CONST * RR.total(),     DFT_CONST * WD.total(),
                      DRG_CONST * BR.total(),     DRG_DFT_CONST * WB.total(), DRG_DFT_CONST * WR.total()};
  for (int k = 0; k < 6; ++k) {
    // Each term is one density along the direction (c, sn), so its matrix is the outer product of
    // that vector with itself: symmetric, with diagonal entries adding up to T[k].
    WAV_XSPEC_SEMI[k][0][0] = c * c * T[k];
    WAV_XSPEC_SEMI[k][1][1] = sn * sn * T[k];
    WAV_XSPEC_SEMI[k][0][1] = WAV_XSPEC_SEMI[k][1][0] = c * sn * T[k];
  }
  // Index 2 is WD, the drift-only term. The other five slots of this set get nothing here beyond
  // the clearing above.
  WDFT_XSPEC_SEMI[2][0][0] = WAV_XSPEC_SEMI[2][0][0];
  WDFT_XSPEC_SEMI[2][1][1] = WAV_XSPEC_SEMI[2][1][1];
  WDFT_XSPEC_SEMI[2][0][1] = WDFT_XSPEC_SEMI[2][1][0] = WAV_XSPEC_SEMI[2][0][1];
}

void reset_dragf_semi_flags() { dragf_semi_flags = DragfSemiFlags{{1, 1, 1}, 0}; }

}  // namespace harlox
