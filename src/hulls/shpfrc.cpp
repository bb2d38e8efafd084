/*
 * Computes the wave forces on the hull's box in closed form and stores them, normalised by its
 * restoring, for SHPRAO to turn into motions. SHPFRC must run first with NPASS2 at 0 or less: one
 * period, beam seas and no speed, which leaves TQFAC, RSLOPE, BLGFAC and RMASRT in HIMEM. A later
 * sweep reads those four when GETGAM builds the heading's GAMRLI, before the loop over the
 * periods. The sweep also records the largest pitch torque by vessel role, which
 * unprinted_pitch_torque_stop turns into a message.
 */
#include "hulls/shpfrc.hpp"

#include <algorithm>
#include <cmath>

#include "hulls/common.hpp"
#include "hulls/ship_fits.hpp"
#include "hulls/trace.hpp"
#include "records/case_units.hpp"
#include "records/himem.hpp"
#include "records/pascom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "spectra/indices.hpp"
#include "util/degrees.hpp"
#include "util/output.hpp"
#include "util/value_text.hpp"
#include "util/waves.hpp"

namespace harlox {

namespace {

constexpr float kClin = 0.1f;           // linear roll damping parameter
constexpr float kCquad = 1.85f;         // square-law roll damping factor without bilge keel
constexpr float kHeaveDepth = 0.212f;   // depth of the heave added mass over the box's plan size
constexpr float kRollDepth = 0.3333f;   // the same for roll
constexpr float kDeepWater = 10.0f;     // k x depth above this: deep-water depth factors

float ratio_or_one(float a, float b) { return b != 0.0f ? a / b : 1.0f; }

void trace(std::initializer_list<float> values) { trace_values(tpcm.EDUNIT, "1X", "E10.4", 7, values); }

// The hydrostatics pages of the barge and of the tug, and their items of the
// KML and the VKG.
constexpr std::int32_t kBargeHydrostaticsPage = 2, kTugHydrostaticsPage = 9;
constexpr std::int32_t kKmlItem = 3, kVkgItem = 5;

// The role a peak is kept under: a role outside the table under none.
PitchTorquePeak& peak_of_role(std::int32_t role) {
  auto& peaks = pitch_torque_peaks.by_role;
  const bool known = role >= 0 && role < static_cast<std::int32_t>(peaks.size());
  return peaks[static_cast<std::size_t>(known ? role : kRoleNone)];
}

// The model's pitch torque over its pitch restoring, g GML times the
// displaced volume, has terms over GML and over GML squared (its added-mass
// part takes the restoring's frequency): with the KML just above the VKG it
// grows without bound. The reports print it at their headings, and their
// check names the field it leaves; other passes take it at headings no
// report prints (a spread sea's, the poses of an equilibrium search), where
// a run may hold it far beyond the field and still print every report.
// Kept here for the stages that fail on it without a word of their own.
void keep_pitch_peak(const cfloat& torque, float period) {
  const float amplitude = std::abs(torque);
  PitchTorquePeak& peak = peak_of_role(tpcm.ISPM);
  // The negated test also returns on a NaN amplitude, which therefore cannot replace the kept
  // peak; an equal amplitude leaves the earlier period in place.
  if (!(amplitude > peak.torque)) return;
  peak.torque = amplitude;
  peak.period = period;
}

// Depth attenuation of the box's pressure integrals.
struct DepthFactors {
  float DF1, DF2, DF3, DF1_AM_HV, DF1_AM_RL;
};

// Here d is wave number times draft and h is wave number times water depth. DF1 is the attenuation
// at the box bottom, DF2 its mean over the draft, and DF3 minus the mean of depth fraction times
// attenuation, so DF3 is negative. In deep water d = 1 gives 0.368, 0.632 and -0.264. Both
// branches divide by d, so it must not be 0.
DepthFactors depth_factors(float d, float h, float XXP, float XXPRL) {
  DepthFactors f{};
  // The exponentials are the deep-water limit of the cosh and sinh ratios below; using them for
  // large h also keeps cosh(h) from overflowing a float, which happens near h = 89.
  if (h > kDeepWater) {
    f.DF1 = std::exp(-d);
    f.DF2 = (1.0f - f.DF1) / d;
    f.DF3 = ((1.0f + d) * f.DF1 - 1.0f) / (d * d);
    f.DF1_AM_HV = std::exp(-XXP);
    f.DF1_AM_RL = std::exp(-XXPRL);
  } else {
    const float ch = std::cosh(h);
    f.DF1 = std::cosh(h - d) / ch;
    const float F = std::sinh(h - d) / ch;
    f.DF2 = (std::tanh(h) - F) / d;
    f.DF3 = (d * F + f.DF1 - 1.0f) / (d * d);
    f.DF1_AM_HV = std::cosh(h - XXP) / ch;
    f.DF1_AM_RL = std::cosh(h - XXPRL) / ch;
  }
  return f;
}

}  // namespace

void GETGAM(float& GAMRLI, const float& THETA, const float& CLIN, const float& RMASRT, const float& RSLOPE,
            const float& TQFAC, const float& BLGFAC, const float& CQUAD, const float& SHIPL, const std::int32_t& LKEEL,
            const float& TKEEL, const float& DKEEL) {
  const float bilge = std::max(BLGFAC, 0.0f);
  const float base = CLIN * CLIN * RMASRT;
  auto blend = [&](float load) {
    // With no load the root is 1 and the weights 0.576 and 0.424 sum to 1, leaving the linear
    // value CLIN x RMASRT. With CLIN 0.1, RMASRT 1 and a load of 0.02, base is 0.01, arg is 9 and
    // the result is 0.1848. A base of 0 takes arg as 1 to avoid dividing by it.
    const float arg = base != 0.0f ? 1.0f + 4.0f * load / base : 1.0f;
    return (0.576f + 0.424f * std::sqrt(std::max(arg, 0.0f))) * CLIN * RMASRT;
  };
  const float T1 = blend(RSLOPE * std::fabs(std::sin(THETA)) * TQFAC * bilge * CQUAD);
  if (LKEEL != 0 && TKEEL != 0.0f && DKEEL != 0.0f) {
    // The keel's share of the length takes neither the bilge factor nor the sine of the heading,
    // so it keeps its square-law part in head seas. A keel over 0.4 of the length gives 0.6 T1 +
    // 0.4 T2.
    const float T2 = blend(RSLOPE * TQFAC * CQUAD);
    GAMRLI = (1.0f - TKEEL / SHIPL) * T1 + (TKEEL / SHIPL) * T2;
  } else {
    GAMRLI = T1;
  }
}

PitchTorquePeaks pitch_torque_peaks{};
void reset_pitch_torque_peaks() { pitch_torque_peaks = PitchTorquePeaks{}; }

fmt::Record unprinted_pitch_torque_stop() {
  const TPCM& t = tpcm;
  const VesselBlock& v = t.v1;
  const PitchTorquePeak& peak = peak_of_role(t.ISPM);
  if (v.VESTYP != kHullShip || !(peak.torque >= kFirstUnprintedTorque)) return {};
  const bool tug = t.ISPM == kRoleTug;
  const std::int32_t page = tug ? kTugHydrostaticsPage : kBargeHydrostaticsPage;
  const std::string unit = " " + std::string(case_length_unit());
  return fmt::format_v(
      "(' ++> The ',A,'''s equilibrium was not found with its KML (page',I2,', item',I2,'),',/,"
      "'     ',A,A,', ',A,A,' above its VKG (page',I2,', item',I2,'), ',A,A,': the ship',/,"
      "'     hull model''s pitch wave torque over its pitch restoring, which grows as',/,"
      "'     one over the square of that height, reached ',A,' per unit of',/,"
      "'     wave slope at the wave period of ',A,' s, beyond the ',A,' the',/,"
      "'     vessel reports print.')",
      std::string_view(tug ? "tug" : "barge"), page, kKmlItem, value_text(v.VKML, ValueDigits::Exact), unit,
      difference_text(v.VKML, v.VKG), unit, page, kVkgItem, value_text(v.VKG, ValueDigits::Exact), unit,
      value_text(peak.torque), value_text(peak.period), std::string_view(kWidestPrintedTorqueText));
}

void SHPFRC(const std::int32_t& NPASS2) {
  TPCM& t = tpcm;
  VesselBlock& v = t.v1;
  HIMEM& h = himem;
  const float G = wavcom.G;
  const bool debug = t.NBUG == 1;

  // Set-up.
  float CQUAD = kCquad;
  if (v.LKEEL != 0) {
    const float EPSFAC = v.DKEEL > 0.0f ? v.RKEEL / v.DKEEL : 0.0f;
    // The fifth power makes this steep: RKEEL at a tenth of DKEEL gives 1.1^5 = 1.61, so CQUAD
    // rises from 1.85 to 2.98.
    CQUAD = kCquad * std::pow(1.0f + EPSFAC, 5.0f);
  }
  h.SCALE(3) = t.DWATR * v.AWP / 1000.0f;
  h.SCALE(1) = h.SCALE(2) = h.EDRAFT * h.SCALE(3) / kDegPerRad;
  h.SCALE(4) = h.SCALE(1) * h.GMT;
  h.SCALE(5) = h.SCALE(6) = h.SCALE(1) * h.GML;
  const float inv = std::sqrt(1.0f / (h.SHIPL * h.SHIPL) + 1.0f / (h.BEAM * h.BEAM));
  // The added mass is taken to act at the draft plus a share of 1 / sqrt(1/L^2 + 1/B^2), which
  // tends to the beam for a long hull. A box of 100 by 30 gives 28.7, so heave adds 6.1 to the
  // draft.
  const float DEFF = kHeaveDepth / inv + h.EDRAFT;
  const float DEFF_RL = kRollDepth / std::sqrt(1.0f / (h.BEAM * h.BEAM) + 1.0f / (h.SHIPL * h.SHIPL)) + h.EDRAFT;
  const float SDEFF = DEFF / h.EDRAFT, SDEFF_RL = DEFF_RL / h.EDRAFT;
  h.SDEPTH = t.DEPTH / h.EDRAFT;
  const float CSGP = 1.0f + h.CSG, CSWP = 1.0f + h.CSW;
  const float HSCAL2 = v.AWP * G;
  const float HGLRAT = (h.VTCRP - h.EDRAFT) / h.GML, HGTRAT = (h.VTCRR - h.EDRAFT) / h.GMT;
  const float DGLRAT = h.EDRAFT / h.GML, DGTRAT = h.EDRAFT / h.GMT;
  h.BLRAT2 = h.BLRAT * h.BLRAT;
  const float PMRAT = h.PCONST / h.PMAS0;
  const float WPRRAT = (h.WRL / h.WPL) * (h.WRL / h.WPL);
  if (debug) {
    trace({h.SCALE(1), h.SCALE(2), h.SCALE(3), h.SCALE(4), h.SCALE(5), h.SCALE(6), h.BEAM, h.SHIPL, h.EDRAFT,
           t.DWATR, v.AWP, DEFF, t.DEPTH, kDegPerRad, h.CSG, h.CSW, h.VTCRR, h.VTCRP, h.BLRAT, h.WRL, h.WPL});
  }

  const bool roll_pass = NPASS2 <= 0;
  const float saved_speed = v.VFWD;
  float THETA = kHalfPi;
  std::int32_t first = h.JR, last = h.JR;
  if (roll_pass) {
    // VCOMP then comes out as 0 and the encounter frequency equals the wave frequency. The speed
    // is put back only at the end of this pass, so a return added before that would lose it.
    v.VFWD = 0.0f;
  } else {
    first = 1;
    last = std::clamp(t.NWP, 0, kNarray);
    THETA = h.RAOANG(wavcom.IRAO) / kDegPerRad;
    GETGAM(h.GAMRLI, THETA, kClin, h.RMASRT, h.RSLOPE, h.TQFAC, h.BLGFAC, CQUAD, h.SHIPL, v.LKEEL, v.TKEEL, v.DKEEL);
    if (wavcom.IRAO == wavcom.BIGWVS) {
      pascom.ROLGAM = h.GAMRLI;
      pascom.WFROLF = h.WR;
      pascom.ROLSPR = h.GMT * v.DISPL;
      pascom.ROLARM = h.VTCRR;
    }
  }
  const float VCOMP =
      v.VFWD != 0.0f ? v.VFWD * std::cos((h.RAOANG(std::max(wavcom.IRAO, 1)) - v.VGLDIR) / kDegPerRad) : 0.0f;
  // The half-phases u and vv are divisors below, so an exact zero in the heading or its cosine is
  // moved off zero; sin(u)/u then comes out as 1.
  THETA = nonzero(THETA);
  const float s = std::sin(THETA), c = nonzero(std::cos(THETA));
  if (debug) {
    trace({h.BEAM2, h.SHIPL2});
    trace({h.EVKG, h.EDRAFT, h.GML, h.GMT, h.BLRAT, h.HCONST, h.HMAS0, h.PCONST, h.PMAS0, h.DELTA, HGTRAT, DGTRAT, s,
           c, PMRAT});
  }

  float roll_imag = 0.0f;
  for (h.IW = first; h.IW <= last; ++h.IW) {
    if (debug) write_fmt(t.EDUNIT, "(1X,10I5)", h.IW);
    INDXUP();
    const float k = h.RLDUM(h.LWK), w = h.RLDUM(h.LW);
    const float XMSDMP = k * h.XSCALE, YMSDMP = k * h.YSCALE;
    const float d = k * h.EDRAFT;
    const float WENC = nonzero(w - VCOMP * k);
    const float WENC2 = WENC * WENC;
    if (debug) {
      write_fmt(t.EDUNIT, "(' LW,LWK',5I5)", h.LW, h.LWK);
      write_fmt(t.EDUNIT, "(' RLDUM(LW),RLDUM(LWK),WENC,VCOMP,XSCALE,','EDRAFT,XMSDMP',/,(4E12.4))", w, k, WENC,
                VCOMP, h.XSCALE, h.EDRAFT, XMSDMP);
    }

    float A33 = 0, A55 = 0, B33 = 0, B55 = 0;
    DPMAS0(A33, A55, B33, B55, WENC, XMSDMP, h.HCONST, h.HMAS0, h.HMSRAT, h.PCONST, h.PMAS0, h.PMSRAT);
    // Kept before DAMMAS overwrites them. Heave uses the corrected A33 and B33 directly, but pitch
    // uses the PMAS and PDMP fits, which are given no speed and take the correction through A55EF
    // and B55EF.
    const float A33_0 = A33, A55_0 = A55, B33_0 = B33, B55_0 = B55;
    if (v.VFWD != 0.0f) DAMMAS(A33, A55, B33, B55, WENC2, VCOMP);
    const float A33EF = ratio_or_one(A33, A33_0), B33EF = ratio_or_one(B33, B33_0);
    const float A55EF = ratio_or_one(A55, A55_0), B55EF = ratio_or_one(B55, B55_0);
    if (debug) {
      write_fmt(t.EDUNIT, "(' ENHANCEMENT FACTORS AND ADDED MASS COEFFS',/,8E10.3)", A33EF, B33EF, A55EF, B55EF, A33,
                B33, A55, B55);
    }

    const float WKX = k * c, WKY = k * s;
    const float u = h.BEAM2 * WKY, vv = h.SHIPL2 * WKX;
    const float X1 = d * h.SDEPTH;
    const DepthFactors f = depth_factors(d, X1, d * SDEFF, d * SDEFF_RL);
    const float FAC0 = std::sin(u) * std::sin(vv);
    // The average of the wave over the box plan: near 1 for waves much longer than the box, and 0
    // when a side spans one whole wave (u or vv equal to pi).
    const float FAC1 = FAC0 / (u * vv);
    const float FAC2 = FAC1 * f.DF2, FAC4 = FAC2;
    const float FAC5 = FAC1 * f.DF3;
    float FAC3 = f.DF1_AM_RL * WENC2 / (h.WRL * h.WRL);

    h.CXDUM(h.LHV) = cfloat(FAC1 * (f.DF1 - f.DF1_AM_HV * A33 * WENC2 / HSCAL2),
                            FAC1 * f.DF1_AM_HV * B33 * WENC / HSCAL2);
    h.CXDUM(h.LSG) = cfloat(f.DF2 * std::cos(vv) * (std::sin(u) / u) * c * SDMP(XMSDMP) * h.CSG, FAC2 * c * CSGP);
    h.CXDUM(h.LSW) = cfloat(f.DF2 * std::cos(u) * (std::sin(vv) / vv) * s * SDMP(YMSDMP) * h.CSW, FAC2 * s * CSWP);
    const float P = f.DF2 / (h.BLRAT * h.GML * k);
    // Both parts are differences between the two plan directions, so a square box (BLRAT 1) with
    // the waves along its diagonal, where u = vv and s = c, gets no yaw.
    h.CXDUM(h.LYA) = cfloat(-P * (YAWFKF(vv, u) - h.BLRAT2 * YAWFKF(u, vv)) * CSWP,
                            P * (s * YAWDRG(vv, u) - c * YAWDRG(u, vv)) * SDMP(YMSDMP) * h.CSW);

    float TWPC = 3.0f * G * h.WPMT * s * YAWFKF(u, vv) / (h.RRMT * u * vv);
    // The last term is the moment of the sway force about the roll centre. HGTRAT carries the
    // centre's height above the waterline and DGTRAT the draft; as DF3 is negative, subtracting it
    // adds the depth at which the side pressure acts.
    const float roll_im = TWPC * f.DF1 - TWPC * f.DF1_AM_RL * (WENC2 / (h.WRL * h.WRL)) * h.RMAS1 / h.ROLI +
                          CSWP * (HGTRAT * f.DF2 - DGTRAT * f.DF3) * s * FAC1;
    const float roll_re = -TWPC * PMRAT * RDMP(YMSDMP) * FAC3;
    h.CXDUM(h.LRL) = cfloat(roll_re, roll_im);
    roll_imag = roll_im;
    if (debug) {
      trace({FAC0, FAC1, FAC2, FAC3, FAC4, FAC5});
      trace({f.DF1, f.DF1_AM_HV, f.DF2, f.DF3, RMAS(XMSDMP * h.BLRAT, h.RMSRAT)});
      trace({TWPC, roll_re, roll_im, h.WPMT, h.RRMT, YAWFKF(u, vv), s, PDMP(XMSDMP)});
    }

    // FAC1/FAC0 is 1/(u v), taken so where sin v is 0.
    TWPC = 3.0f * G * h.WPML * c * YAWFKF(vv, u) / (u * vv * h.PRMT);
    // FAC3 was built over WRL squared for roll; this factor cancels that and leaves WENC2 over WPL
    // squared for pitch, so it must come after the roll lines.
    FAC3 *= WPRRAT;
    const float pitch_im =
        -(f.DF1 - FAC3 * A55EF * PMAS(XMSDMP, h.PMSRAT)) * TWPC - (HGLRAT * FAC4 - DGLRAT * FAC5) * c;
    const float pitch_re = TWPC * PMRAT * PDMP(XMSDMP) * FAC3 * B55EF;
    h.CXDUM(h.LPT) = cfloat(pitch_re, pitch_im);
    if (!roll_pass) keep_pitch_peak(h.CXDUM(h.LPT), t.T(h.IW));
  }

  if (!roll_pass) return;
  // GETGAM below needs this beam-sea torque, and so do the later sweeps, which scale it by the
  // sine of their own heading.
  h.TQFAC = std::fabs(roll_imag);
  if (t.LSLPHT <= 0) {
    float kh = 0.0f;
    WAVVEC(h.WCONST * h.WR, kh);
    // SLPHT is a wave height here, and kh / DEPTH is the wave number, so the slope is wave number
    // times half the height: 0.04 and 3 give 0.06. In the other branch SLPHT is already a slope,
    // in degrees.
    h.RSLOPE = kh * t.SLPHT / (2.0f * t.DEPTH);
  } else {
    h.RSLOPE = t.SLPHT / kDegPerRad;
  }
  // A BILGR of 0 gives a factor of 1. With BILGR 2, BEAM2 15 and VTCRR 8 the root is 17, bilge is
  // 0.882 and the factor is 0.535. A radius beyond the root makes the odd power negative, which is
  // cut to 0.
  const float bilge = 1.0f - v.BILGR / std::sqrt(h.BEAM2 * h.BEAM2 + h.VTCRR * h.VTCRR);
  h.BLGFAC = std::max(std::pow(bilge, 5.0f), 0.0f);
  h.RMASRT = h.RMAS1 / h.ROLI;
  GETGAM(h.GAMRLI, kHalfPi, kClin, h.RMASRT, h.RSLOPE, h.TQFAC, h.BLGFAC, CQUAD, h.SHIPL, v.LKEEL, v.TKEEL, v.DKEEL);
  h.GAMROL = h.GAMRLI;
  v.VFWD = saved_speed;
}

}  // namespace harlox
