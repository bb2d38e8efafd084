/*
 * Weights a wave spectrum with a drift coefficient at each frequency and reduces the product to
 * one number for surge, sway or yaw. DRIFTF integrates the product or takes a statistic of it,
 * while GRPSPD finds its peak and returns the group speed there. Both loop over the grid through
 * DRFTC, which solves the wave in the current, may turn its direction beside the hull, and then
 * asks a user table or a built-in model. The first DRFTC call of a sweep fills the shared
 * drift_sweep, so component, heading and vessel must stay fixed until the loop ends, and sweeps
 * must not overlap.
 */
#include "environment/drift.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "environment/cylinder_drift.hpp"
#include "environment/drift_spectrum.hpp"
#include "environment/model_drift.hpp"
#include "environment/opacity.hpp"
#include "environment/user_drift.hpp"
#include "environment/wavecurrent.hpp"
#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/codes.hpp"
#include "records/equilb.hpp"
#include "records/localq.hpp"
#include "records/pascom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "spectra/grid.hpp"
#include "spectra/moments.hpp"
#include "util/bits.hpp"
#include "util/creator_codes.hpp"
#include "util/degrees.hpp"
#include "util/dialogue.hpp"
#include "util/output.hpp"
#include "util/tables.hpp"
#include "util/waves.hpp"

namespace harlox {

DriftSweep drift_sweep{};

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kKnotsToFeet = 1.687f;
constexpr float kKnotsToMetres = 0.5142f;
constexpr float kReferenceOpacity = 0.67139286f;  // reference wave number times draft of the opacity ratio
constexpr float kSmallCurrent = 0.0001f;
constexpr float kSmallSine = 0.0001f;
constexpr std::int32_t kSurge = 1;
constexpr std::int32_t kSway = 2;
constexpr std::int32_t kYaw = 3;
constexpr float kDeepWaterKh = 30.0f;

bool called_by_grpspd(std::string_view CLDBY) { return CLDBY.substr(0, 6) == "GRPSPD"; }

// Enhancement factor of component c.
float enhancement(std::int32_t c) {
  const VesselBlock& v = tpcm.v1;
  if (c == kSurge) return v.WVFCX;
  if (c == kSway) return v.WVFCY;
  return v.WVFCM;
}

// Step 1: what a sweep keeps for all its frequencies.
void set_up_sweep(std::int32_t LCOMP, std::int32_t DOUSER, std::int32_t DRFTYP, float RELANG,
                  std::string_view CLDBY) {
  DriftSweep& s = drift_sweep;
  const TPCM& t = tpcm;
  const VesselBlock& v = t.v1;
  const EQUILB& e = equilb;
  const float g = wavcom.G;
  // The near-hull correction is always on for the 2001 tanker model; a user table needs both its
  // current correction and a ship hull.
  s.MODFLX = ((DOUSER == 1 && v.CURCOR == 1 && v.VESTYP == kHullShip) || DRFTYP == kDriftTanker2001) ? 1 : 0;
  s.FRQSCL = DRFTYP == kDriftSemiLegacy ? 6.2831855f / std::sqrt(v.LWL / g) : v.WPITCH;
  // The opacity at the reference wave number is the divisor of the ratio formed later in
  // tanker_coefficient, so it must come from the same component and heading.
  OPACITY(s.RELHALF, kReferenceOpacity / v.DRAFT, RELANG, v.LWL, v.BWL, v.DRAFT, e.BOWARM, e.STRNRM, e.BOWANG,
          e.STRNAN, LCOMP);
  s.WDCNST = std::sqrt(t.DEPTH / g);
  // RELANG is the direction the waves come from, so adding pi gives the direction they run to.
  // CURCMP below is thus positive when the current runs with the waves.
  s.RELHDG = RELANG + kPi;
  s.SRWVHD = std::sin(s.RELHDG);
  s.CRWVHD = std::cos(s.RELHDG);
  // The side currents CRXCMPDN to CRYCMPUP are not cleared without a current. They are not read
  // then, because wave_in_current leaves refract false.
  if (t.LCURNT == 0) {
    s.CURCMP = 0.0f;
    s.CRXCMP2 = 0.0f;
    s.CRYCMP2 = 0.0f;
    s.TMPCSP = 0.0f;
  } else {
    // Any unit code but English is taken as metric: the speed is never stale.
    s.TMPCSP = t.CURSPD * (t.NUNTS == kUnitsEnglish ? kKnotsToFeet : kKnotsToMetres);
    s.TMPHDG = t.CURHDG / kDegPerRad - e.VESANG;
    const float sn = std::sin(s.TMPHDG);
    const float cs = std::cos(s.TMPHDG);
    // A user table without current correction sees no current along the waves. Otherwise a speed
    // of 2 at 60 degrees to the waves gives 1.
    s.CURCMP = (DOUSER == 0 || v.CURCOR == 1) ? s.TMPCSP * std::cos(s.RELHDG - s.TMPHDG) : 0.0f;
    s.CRXCMP2 = s.TMPCSP * cs;
    s.CRYCMP2 = s.TMPCSP * sn;
    // DN values hold on the downstream side of the hull and UP values on the upstream side, where
    // the cross flow is taken as 0.
    s.CRXCMPDN = (2.288f * v.XCURNTDN * std::fabs(sn) + v.MUNKFAC1) * s.CRXCMP2;
    s.CRYCMPDN = -v.YCURNTDN * s.CRYCMP2;
    s.CRXCMPUP = (0.12f * v.XCURNTUP * std::fabs(sn) + v.MUNKFAC1) * s.CRXCMP2;
    s.CRYCMPUP = 0.0f;
  }
  // This must follow the block above, which would otherwise set CURCMP again. The peak search then
  // runs as if there were no current along the waves.
  if (t.LEGDFC == 1 && called_by_grpspd(CLDBY)) s.CURCMP = 0.0f;
}

// The per-call wave quantities of step 2.
struct WaveState {
  float KCOMOV;  // wave number in the current, 1/length
  float WCOMOV;  // intrinsic frequency, rad/s
  float WTMP;    // frequency at which the model is entered, rad/s
  float GRPSPQ;  // group speed, length/s
  float CRNHNC;  // energy-flux enhancement
  bool refract;  // the near-hull refraction may apply
};

// Step 2; false when no wave of this frequency runs against the current.
bool wave_in_current(std::int32_t IW, std::int32_t DOUSER, float RELANG, bool setup, WaveState& ws) {
  DriftSweep& s = drift_sweep;
  const TPCM& t = tpcm;
  const float w = wavcom.W(IW);
  const float k0 = wavcom.WVK(IW);
  const float g = wavcom.G;
  const float h = t.DEPTH;
  ws.refract = false;
  if (t.LCURNT == 0) {
    ws.KCOMOV = k0;
    ws.WCOMOV = w;
    ws.WTMP = w;
    ws.CRNHNC = 1.0f;
    ws.GRPSPQ = GRPVEL(ws.KCOMOV, ws.WCOMOV, h, g);
    // These angles do not vary with frequency here, so the first call sets them for the whole
    // sweep.
    if (setup) s.FLXANG1 = s.FLXANG2 = RELANG;
    return true;
  }
  if (std::fabs(s.CURCMP) < kSmallCurrent) {
    ws.KCOMOV = k0;
  } else {
    float kh = 0.0f;
    // The solver works without dimensions: frequency times sqrt(h/g), current over sqrt(g h), and
    // wave number times depth out. A result of 0 or less means no solution, and the frequency then
    // contributes nothing.
    WAVCURVEC(w * s.WDCNST, s.CURCMP / std::sqrt(g * h), kh);
    if (kh <= 0.0f) return false;
    ws.KCOMOV = kh / h;
  }
  // Doppler shift to the frequency seen when moving with the current: w = 0.8 with a following
  // current of 1 and wave number 0.05 gives 0.75.
  ws.WCOMOV = w - s.CURCMP * ws.KCOMOV;
  ws.GRPSPQ = GRPVEL(ws.KCOMOV, ws.WCOMOV, h, g);
  const bool corrected = DOUSER == 0 || t.v1.CURCOR == 1;
  if (!corrected) {
    ws.WTMP = w;
    ws.CRNHNC = 1.0f;
    if (setup) s.FLXANG1 = s.FLXANG2 = RELANG;
    return true;
  }
  ws.WTMP = ws.WCOMOV;
  // First-order energy flux gain: a following current of 1 on a group speed of 8 gives 1.25. A
  // nonzero LEGDFC stops at this form and keeps the waves' own direction.
  ws.CRNHNC = 1.0f + 2.0f * s.CURCMP / ws.GRPSPQ;
  if (t.LEGDFC != 0) {
    if (setup) s.FLXANG1 = s.FLXANG2 = RELANG;
    return true;
  }
  // Adding the squared term makes the factor the squared length of group velocity plus current,
  // over the squared group speed. In the example it becomes 1.265625, and q is then 9, the length
  // of that vector sum.
  ws.CRNHNC = ws.CRNHNC + s.TMPCSP * s.TMPCSP / (ws.GRPSPQ * ws.GRPSPQ);
  const float q = ws.GRPSPQ * std::sqrt(ws.CRNHNC);
  if (q != 0.0f) {
    // The minus signs turn the direction of travel into the direction of origin, the sense of
    // RELANG. Unlike the earlier branches this runs at each frequency, since the group speed
    // changes.
    const float sn = -(ws.GRPSPQ * s.SRWVHD + s.CRYCMP2) / q;
    const float cs = -(ws.GRPSPQ * s.CRWVHD + s.CRXCMP2) / q;
    s.FLXANG2 = std::atan2(sn, cs);
  } else {
    // The current cancels the energy flux: its direction stays the waves'.
    s.FLXANG2 = RELANG;
  }
  s.FLXANG1 = s.FLXANG2;
  ws.refract = true;
  return true;
}

// Step 3: the flux direction in the modified current beside the hull.
void refract_near_hull(const WaveState& ws) {
  DriftSweep& s = drift_sweep;
  const float g = wavcom.G;
  const float sin2 = std::sin(s.FLXANG2);
  float cx1 = s.CRXCMP2;
  float cy1 = 0.0f;
  if (std::fabs(sin2) > kSmallSine) {
    // A positive sin2 means waves arriving from the +y side. If the current also flows towards +y,
    // the side they strike is the downstream one. With waves nearly along the hull no side is
    // chosen, and the ambient lengthwise current stands with no cross flow.
    const bool downstream = s.CRYCMP2 * sin2 > 0.0f;
    cx1 = downstream ? s.CRXCMPDN : s.CRXCMPUP;
    cy1 = downstream ? s.CRYCMPDN : s.CRYCMPUP;
  }
  // In deep water 0.5 / GRPSPQ is wave number over frequency, so r is the ratio of intrinsic
  // frequency beside the hull to that outside, leaving out the local cross flow. Squaring it
  // scales the wave number, which grows with frequency squared.
  const float r = 1.0f + 0.5f * ((s.CRXCMP2 - cx1) * s.CRWVHD + s.CRYCMP2 * s.SRWVHD) / ws.GRPSPQ;
  const float K1 = ws.KCOMOV * r * r;
  const float k1x = ws.KCOMOV * s.CRWVHD;
  // The wave number along the hull is the same on both sides of the change, so ALPHAX is its share
  // of K1. ALPHAX and BETAX must be in localq before GETVKY is called, as they are not among its
  // arguments.
  localq.ALPHAX = k1x / K1;
  localq.BETAX = cy1 * std::sqrt(K1 / g);
  float y = 0.0f;
  // At a size of 1 or more no cross-hull part is left, y stays 0 and the wave runs along the hull.
  // Otherwise, with no cross flow, ALPHAX = 0.6 and waves from +y give y = -0.8.
  if (std::fabs(localq.ALPHAX) < 1.0f) {
    const float sigma = sin2 >= 0.0f ? 1.0f : -1.0f;
    const float yc = -sigma * std::sqrt(1.0f - localq.ALPHAX * localq.ALPHAX);
    if (localq.BETAX == 0.0f) {
      y = yc;
    } else {
      GETVKY(y, 2.0f * yc, tpcm.EDUNIT, platform::kKeyboardUnit);
    }
  }
  const float k1y = K1 * y;
  const float k1 = std::sqrt(k1x * k1x + k1y * k1y);
  // A wave with no wave number left beside the hull has no direction there:
  // the ambient flux direction stands.
  if (k1 == 0.0f) return;
  // Deep-water group speed for the new wave number. The minus signs in the final atan2 again give
  // the direction of origin.
  const float c1 = 0.5f * std::sqrt(g / k1);
  const float vx = c1 * k1x / k1 + cx1;
  const float vy = c1 * k1y / k1;
  s.FLXANG1 = std::atan2(-vy, -vx);
}

[[noreturn]] void component_error() {
  const std::int32_t IOSCRN = tpcm.EDUNIT;
  write_text(IOSCRN, " >>> LCOMP error in DRIFTF; contact Kelvane.");
  std::int32_t LBACK = 0;
  PRSRET(IOSCRN, platform::kKeyboardUnit, LBACK);
  platform::stop_program(platform::kExitError, "LCOMP error in DRIFTF; contact Kelvane.");
}

// Step 4: the heading factors of the sweep, from the flux angle of its first
// frequency that gets this far.
void heading_factors(std::int32_t LCOMP, std::int32_t DOUSER, std::int32_t DRFTYP) {
  DriftSweep& s = drift_sweep;
  const EQUILB& e = equilb;
  const float a = s.FLXANG1;
  switch (LCOMP) {
    case kSurge:
      // Waves from ahead, a = 0, give -1: the load points away from where the waves come from.
      // Sway does the same with the sine.
      s.SMNGFC = -std::cos(a);
      break;
    case kSway: {
      s.SMNGFC = -std::sin(a);
      if (DRFTYP == kDriftTankerLegacy) {
        const std::int32_t c = kSway;
        s.FYENDK = ANGFC(c, a, e.BOWANG, e.BLRAT0, e.COTBOW);
        const float sa = std::sin(a);
        // The cube keeps the sign of the sine, so the side load changes direction with the side
        // the waves come from.
        s.FYBFAC = e.LEFRAT * sa * sa * sa;
      } else if (DRFTYP == kDriftTanker2001) {
        // Only the size is kept for this model; tanker_coefficient applies the angle at each
        // frequency, because the flux angle can change along the sweep.
        s.FYBFAC = e.LEFRT2;
      }
      break;
    }
    case kYaw:
      // SMNGFC multiplies the SEMDFT result, so this zero also makes the yaw of that model 0. The
      // tanker models do not use SMNGFC.
      s.SMNGFC = 0.0f;
      if (DRFTYP == kDriftTanker2001) s.CUBFC2 = (e.BOWARM - e.STRNRM) * e.LEFRT2;
      break;
    default:
      component_error();
  }
  // DRFTC multiplies its result by ANGFCQ, whatever the model. It stays 1 for user tables and for
  // sway, whose angle factors are already inside the tanker coefficient.
  s.ANGFCQ = 1.0f;
  if (DOUSER != 0) return;
  if (DRFTYP == kDriftTankerLegacy) {
    if (LCOMP == kSurge) s.ANGFCQ = ANGFC(kSurge, a, e.BOWANG, e.BLRAT0, e.COTBOW);
    if (LCOMP == kYaw) s.ANGFCQ = e.MOMCOF * ANGFC(kYaw, a, e.BOWANG, e.BLRAT0, e.COTBOW);
  } else if (DRFTYP == kDriftTanker2001 && LCOMP == kSurge) {
    s.ANGFCQ = ANGFC2(kSurge, a, e.BOWANG, e.STRNAN, e.BOWARM, e.STRNRM, e.BLRAT0, e.COTBOW, e.COTSTN);
  }
}

float angfc2(std::int32_t c, float a) {
  const EQUILB& e = equilb;
  return ANGFC2(c, a, e.BOWANG, e.STRNAN, e.BOWARM, e.STRNRM, e.BLRAT0, e.COTBOW, e.COTSTN);
}

float tanker_coefficient(std::int32_t LCOMP, std::int32_t DRFTYP, float RELANG, const WaveState& ws) {
  DriftSweep& s = drift_sweep;
  const VesselBlock& v = tpcm.v1;
  const EQUILB& e = equilb;
  float RELMRAT = 1.0f;
  if (DRFTYP == kDriftTanker2001) {
    float opacity = 0.0f;
    OPACITY(opacity, ws.KCOMOV, RELANG, v.LWL, v.BWL, v.DRAFT, e.BOWARM, e.STRNRM, e.BOWANG, e.STRNAN, LCOMP);
    // The ratio is 1 when the wave number equals the reference, for instance about 0.067 at a
    // draft of 10. The legacy model keeps 1 throughout.
    RELMRAT = opacity / s.RELHALF;
  }
  const float X = ws.WTMP / s.FRQSCL;
  auto D = [&](std::int32_t c) {
    // The enhancement factor follows the curve that is read, not the component asked for, so
    // legacy sway carries the surge factor on its end part and the sway factor on its side part.
    const float F = enhancement(c);
    return DRFTCA(c, X, F, DRFTYP, RELMRAT);
  };
  const float sn = std::sin(s.FLXANG1);
  const bool legacy = DRFTYP == kDriftTankerLegacy;
  if (LCOMP == kSurge) return D(kSurge);
  if (LCOMP == kSway) {
    if (legacy) return s.FYENDK * D(kSurge) - s.FYBFAC * D(kSway);
    // Computed anew at each frequency from the current flux angle, whereas the legacy model keeps
    // the value heading_factors stored. The product sn * |sn| squares the sine without losing its
    // sign.
    s.FYENDK = angfc2(kSway, s.FLXANG1);
    return (s.FYENDK - s.FYBFAC * sn * std::fabs(sn)) * D(kSway);
  }
  if (legacy) return D(kYaw);
  const float FZENDK = angfc2(kYaw, s.FLXANG1);
  return FZENDK * D(kYaw) - s.CUBFC2 * sn * std::fabs(sn) * D(kSway);
}

float cylinder_coefficient(std::int32_t LCOMP, std::int32_t IW, std::int32_t IWAVID, float F, const WaveState& ws) {
  const DriftSweep& s = drift_sweep;
  const TPCM& t = tpcm;
  const VesselBlock& v = t.v1;
  if (LCOMP == kYaw) return 0.0f;
  const bool semi_like = v.SEMI_LIKE != 0;
  float XLFAC = 0.0f;
  // The cylinder's diameter is the width facing the load: beam for surge, length for sway, or the
  // values in pascom for a hull like a semi. Half of it goes to CYLDFT as the radius.
  if (LCOMP == kSurge) XLFAC = semi_like ? pascom.MENWLX : v.BWL;
  if (LCOMP == kSway) XLFAC = semi_like ? pascom.MENWLY : v.LWL;
  float WAVK = 0.0f;
  const std::int32_t n = grid_points();
  const float T = CYLDFT(ws.WTMP * s.WDCNST, 0.5f * XLFAC, v.DRAFT, t.DEPTH, WAVK, IW, n, t.EDUNIT,
                         platform::kKeyboardUnit);
  // This must come after CYLDFT, which fills WAVK. The motion factor normally enters by its square
  // root, so 0.81 counts as 0.9; a nonzero LEG_CYL_DFC takes 0.81 itself.
  const float r = relative_motion_factor(WAVK, IWAVID);
  const float RAOFAC = t.LEG_CYL_DFC != 0 ? r : std::sqrt(r);
  // The enhancement factor enters once, as in every other model.
  return F * s.SMNGFC * T * RAOFAC;
}

float unknown_model() {
  const std::int32_t IOSCRN = tpcm.EDUNIT;
  write_fmt(IOSCRN, "(/,A,A,/)", std::string_view(" ++> Warning: Drift forces for this vessel type are not"),
            std::string_view(" implemented."));
  std::int32_t& LBACK = tpcm.LBACK;
  LBACK = 0;
  ABORT0(IOSCRN, platform::kKeyboardUnit, LBACK);
  // A negative answer ends the run normally. Otherwise the coefficient is 0, and the question
  // comes up again for each further frequency that gets here.
  if (LBACK < 0) platform::stop_program(platform::kExitOk);
  return 0.0f;
}

// Step 5 for the built-in models; SWATFC out.
float model_coefficient(std::int32_t LCOMP, std::int32_t IW, std::int32_t DRFTYP, float RELANG,
                        std::int32_t IWAVID, const WaveState& ws, float& SWATFC) {
  const DriftSweep& s = drift_sweep;
  const TPCM& t = tpcm;
  const VesselBlock& v = t.v1;
  const float g = wavcom.G;
  const float F = enhancement(LCOMP);
  // Shallow-water factor: the deep-water group speed is 0.5 sqrt(g/k), which makes this exactly 1,
  // so it only acts where the depth is felt.
  SWATFC = 2.0f * std::sqrt(ws.KCOMOV / g) * ws.GRPSPQ;
  switch (DRFTYP) {
    case kDriftSemiLegacy: {
      const float X = ws.WTMP / s.FRQSCL;
      return F * s.SMNGFC *
             SEMDFT(LCOMP, X, v.XSHDOW, v.YSHDOW, v.LWL, v.BWL, s.FLXANG1, t.EDUNIT, platform::kKeyboardUnit);
    }
    case kDriftTankerLegacy:
    case kDriftTanker2001:
      return tanker_coefficient(LCOMP, DRFTYP, RELANG, ws);
    case kDriftRoundHull: {
      if (LCOMP == kYaw) return 0.0f;
      float kh = 0.0f;
      WAVVEC(ws.WTMP * s.WDCNST, kh);
      const float WAVK = kh / t.DEPTH;
      // A smooth rise with wave number times length: almost 0 for long waves, 0.33333 at a product
      // of 7 and about 0.667 for short waves.
      return F * 0.33333f * s.SMNGFC * (1.0f + std::tanh(0.5f * WAVK * v.LWL - 3.5f));
    }
    case kDriftCaissonSpar:
    case kDriftSemi2001:
      return cylinder_coefficient(LCOMP, IW, IWAVID, F, ws);
    default:
      return unknown_model();
  }
}

}  // namespace

float DRFTC(const std::int32_t& LCOMP, const std::int32_t& IW, const std::int32_t& DOUSER,
            const std::int32_t& DRFTYP, std::string_view USERDAT, const float& RELANG, logical& FRSTIM,
            std::string_view CLDBY, const std::int32_t& IWAVID) {
  DriftSweep& s = drift_sweep;
  const TPCM& t = tpcm;
  const bool setup = FRSTIM != 0;
  if (setup) set_up_sweep(LCOMP, DOUSER, DRFTYP, RELANG, CLDBY);
  WaveState ws{};
  // Returning here leaves FRSTIM set, so the next frequency repeats the set-up and the sweep
  // starts at the first wave that can exist in the current.
  if (!wave_in_current(IW, DOUSER, RELANG, setup, ws)) return 0.0f;
  const bool modify = ws.refract && (LCOMP == kSway || LCOMP == kYaw) && s.MODFLX != 0;
  if (modify) refract_near_hull(ws);
  // The heading factors read FLXANG1, so they must wait until the near-hull turn is done. FRSTIM
  // is cleared only here.
  if (FRSTIM != 0) {
    heading_factors(LCOMP, DOUSER, DRFTYP);
    FRSTIM = 0;
  }
  float C = 0.0f;
  float SWATFC = 1.0f;
  if (DOUSER != 0) {
    const float w = t.v1.CURCOR == 0 ? wavcom.W(IW) : ws.WTMP;
    C = enhancement(LCOMP) * DRFTCB(w, LCOMP, s.FLXANG1, t.EDUNIT, platform::kKeyboardUnit, USERDAT);
  } else {
    C = model_coefficient(LCOMP, IW, DRFTYP, RELANG, IWAVID, ws, SWATFC);
  }
  // For a user table ANGFCQ and SWATFC are both 1, which leaves the current enhancement as the
  // only factor added here.
  return C * s.ANGFCQ * ws.CRNHNC * SWATFC;
}

// A pair of creator and role not listed here falls back to the general table name.
FText<13> user_drift_table_name(std::int32_t creator, std::int32_t role) {
  if (creator == kCreatorCalmBuoy && role == kRoleTug) return FText<13>("BUOYDRFT.txt");
  if (creator == kCreatorCalmBuoy && role == kRoleBarge) return FText<13>("TANKDRFT.txt");
  if (creator == kCreatorHarlox && role == kRoleTug) return FText<13>("TUGDRFT.txt");
  if (creator == kCreatorHarlox && role == kRoleBarge) return FText<13>("BARGDRFT.txt");
  return FText<13>("DRFTCOFS.txt");
}

DriftModelChoice drift_model_choice(std::int32_t LCOMP) {
  const TPCM& t = tpcm;
  // The placeholder name stays for built-in models; DRFTC does not use it while DOUSER is 0.
  DriftModelChoice m{NIBVAL(t.v1.LWVCOF, LCOMP, t.EDUNIT), 0, FText<13>("Not Defined")};
  if (m.DRFTYP == kDriftUserFile) {
    m.DOUSER = 1;
    m.USERDAT = user_drift_table_name(t.CREATR, t.ISPM);
  }
  return m;
}

float DRIFTF(const std::int32_t& LVARST, const std::int32_t& LCOMP, const float& RELANG, const float* PSD, float& WC,
             const logical& /*LSPREAD*/, const std::int32_t& IWAVID, DriftWeighted* KEEP) {
  const DriftModelChoice m = drift_model_choice(LCOMP);
  float TPSD[kNarray] = {};
  logical FRSTIM = 1;
  const std::int32_t n = grid_points();
  const std::uint64_t transfers = platform::io_transfers();
  for (std::int32_t IW = 1; IW <= n; ++IW) {
    const float C = DRFTC(LCOMP, IW, m.DOUSER, m.DRFTYP, m.USERDAT.view(), RELANG, FRSTIM, "DRIFTF", IWAVID);
    TPSD[IW - 1] = PSD[IW - 1] * C;
  }
  if (KEEP != nullptr) {
    // Any transfer during the sweep, such as a warning or a table read, makes kept false. PSD is
    // stored as a pointer, so KEEP holds the caller's array and not its values, while TPSD is
    // copied whole, with zeros beyond the grid.
    KEEP->kept = platform::io_transfers() == transfers;
    KEEP->LCOMP = LCOMP;
    KEEP->RELANG = RELANG;
    KEEP->IWAVID = IWAVID;
    KEEP->PSD = PSD;
    std::copy(TPSD, TPSD + kNarray, KEEP->TPSD);
  }
  float VAR = 0.0f;
  float VARDOT = 0.0f;
  if (LVARST == 0) {
    // The integral keeps its sign, so a load against the axis comes back negative; the other
    // statistic is returned as a magnitude.
    SMPINT(TPSD, VAR, VARDOT);
    return VAR;
  }
  float GVAR = 0.0f;
  float GVARDOT = 0.0f;
  float VGPSD2 = 0.0f;
  float VDGPSD2 = 0.0f;
  GET_GVAR(WC, wavcom.W.data(), n, TPSD, GVAR, GVARDOT, VGPSD2, VDGPSD2);
  if (tpcm.NBUG != 0) write_fmt(tpcm.EDUNIT, "(' GVAR =',F10.4)", GVAR);
  return std::fabs(GVAR);
}

float GRPSPD(const float* PSD, const std::int32_t& LCOMP, const float& RELANG, std::int32_t& IPEAK,
             const std::int32_t& IWAVID) {
  float PEAK = -1.0f;
  IPEAK = 0;
  const DriftModelChoice m = drift_model_choice(LCOMP);
  logical FRSTIM = 1;
  const std::int32_t n = grid_points();
  for (std::int32_t IW = 1; IW <= n; ++IW) {
    const float C = DRFTC(LCOMP, IW, m.DOUSER, m.DRFTYP, m.USERDAT.view(), RELANG, FRSTIM, "GRPSPD", IWAVID);
    const float T = std::fabs(PSD[IW - 1] * C);
    // Starting from -1 lets an all-zero spectrum pick index 1. The strict comparison keeps the
    // first of equal peaks.
    if (T > PEAK) {
      IPEAK = IW;
      PEAK = T;
    }
  }
  // An empty grid has no peak: no index is read.
  if (IPEAK == 0) return 0.0f;
  return GROUPSPD(wavcom.W(IPEAK), wavcom.WVK(IPEAK), tpcm.DEPTH, wavcom.G);
}

float GROUPSPD(const float& W, const float& K, const float& DEPTH, const float& G) {
  const float kh = K * DEPTH;
  // Beyond this depth the group speed is half the phase speed to 32-bit accuracy. The early return
  // also keeps cosh and sinh from overflowing for very large kh.
  if (kh > kDeepWaterKh) return 0.5f * W / K;
  const float ch = std::cosh(kh);
  // This is the derivative of W*W = G K tanh(K DEPTH) with respect to K, brought over one cosh.
  return 0.5f * G * (kh / ch + std::sinh(kh)) / (W * ch);
}

float relative_motion_factor(float k, std::int32_t IWAVID) {
  const std::int32_t n = grid_points();
  const PASCOM& p = pascom;
  if (n < 2) return p.RLRAOH2(1, IWAVID);
  std::int32_t IER = 0;
  std::int32_t MIN = 0;
  BSRCH(wavcom.WVK.data(), k, IER, MIN, n);
  // Wave numbers fall along the grid, so entry n is the smallest and entry 1 the largest. A k
  // outside takes the nearest end value instead of being extrapolated, and a grid of fewer than
  // two points has no interval to search.
  if (k < wavcom.WVK(n)) return p.RLRAOH2(n, IWAVID);
  if (k > wavcom.WVK(1)) return p.RLRAOH2(1, IWAVID);
  float r = 0.0f;
  INTERP(wavcom.WVK.data(), &p.RLRAOH2(1, IWAVID), k, r, MIN);
  return r;
}

// Also clears the side currents, which a sweep without current would leave as they were.
void reset_drift_sweep() { drift_sweep = DriftSweep{}; }

}  // namespace harlox
