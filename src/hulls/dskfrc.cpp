#include "hulls/dskfrc.hpp"

#include <algorithm>
#include <cmath>

#include "hulls/common.hpp"
#include "hulls/disc_fits.hpp"
#include "hulls/trace.hpp"
#include "records/case_units.hpp"
#include "records/himem.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "spectra/indices.hpp"
#include "util/degrees.hpp"
#include "util/dialogue.hpp"
#include "util/hullshape.hpp"
#include "util/output.hpp"
#include "util/special.hpp"
#include "util/waves.hpp"

namespace harlox {

namespace {

constexpr float kClin = 0.1f;               // linear roll and pitch damping parameter
constexpr float kCquad = 1.5f;              // square-law factor without a keel
constexpr float kAddedMassDepth = 0.287f;   // depth of the added mass below the draft, over R
// Draft reduction of the keel's depth factor, ft: one length in both unit
// systems, so that a buoy and its metric conversion attenuate alike.
constexpr float kKeelDraftShiftFeet = 2.7f;
constexpr float kDeepWater = 60.0f;         // k x depth above this: deep-water factors
constexpr float kSmallArgument = 0.1f;      // below this J2(x)/x^2 by its series
constexpr float kTwoOverPi = 0.63661975f;
constexpr float kPercentToDamping = 0.00002f;  // percent of critical to damping per unit mass and frequency (x 2/100, thousands)
constexpr std::int32_t kMooringFeedback = 1;

float quotient(float a, float b) { return b != 0.0f ? a / b : 0.0f; }

// J2(x)/x^2, finite at x = 0 (its limit 1/8).
float j2_over_x2(float x, float EPS, std::int32_t& IER) {
  if (x < kSmallArgument) {
    const float x2 = x * x;
    return 0.125f - x2 / 96.0f + x2 * x2 / 3072.0f;
  }
  float j2 = 0.0f;
  BESJ(x, 2, j2, EPS, IER);
  return j2 / (x * x);
}

[[noreturn]] void bessel_failure() {
  CLEAR(tpcm.EDUNIT);
  write_fmt(tpcm.EDUNIT, "(/,' ++> BESSEL function error. ','Increase smallest period and retry',/)");
  PRSRET(tpcm.EDUNIT, platform::kKeyboardUnit, tpcm.LBACK);
  platform::stop_program(platform::kExitError, "BESSEL function error. Increase smallest period and retry");
}

[[noreturn]] void refuse_case() {
  write_fmt(tpcm.EDUNIT, "(/,' ++> Disc buoy needs a nonzero regular wave and current drag area.',/)");
  PRSRET(tpcm.EDUNIT, platform::kKeyboardUnit, tpcm.LBACK);
  platform::stop_program(platform::kExitError, "Disc buoy needs a nonzero regular wave and current drag area.");
}

// Constants of the call.
struct Setup {
  float GPSG, GPSW, CQUAD, CHQUAD, CS, SDEFF_AM, DEFF_AM;
  bool debug;  // NBUG 1: trace values to the screen
};

// The quasi-linear damping of roll or pitch.
float angular_damping(float FAC1, float CQUAD, float RSLOPE, float TQFAC, float BLGFAC) {
  if (FAC1 == 0.0f) return 0.0f;
  const float arg = 1.0f + 4.0f * CQUAD * RSLOPE * TQFAC * BLGFAC / (kClin * kClin * FAC1);
  return kClin * FAC1 * (0.576f + 0.424f * std::sqrt(std::max(arg, 0.0f)));
}

// One mode's response at its natural frequency: F S/((w0^2 - we^2) + i g we).
cfloat natural_response(const cfloat& F, float S, float W02, float WENC, float WENC2, float GAM) {
  return F * S / cfloat(nonzero(W02 - WENC2), GAM * WENC);
}

// The call's constants and the disc's scales, shape coefficient and bilge
// factor in HIMEM.
Setup prepare_disc(TPCM& t, HIMEM& h) {
  const VesselBlock& v = t.v1;
  const float G = wavcom.G;
  Setup s{};
  s.GPSG = G / (1.0f + h.CSG);
  s.GPSW = G / (1.0f + h.CSW);
  s.CQUAD = kCquad;
  s.CHQUAD = 1.0f;
  if (v.LKEEL != 0) {
    const float EPSFAC = v.DKEEL > 0.0f ? v.RKEEL / v.DKEEL : 0.0f;
    s.CQUAD = kCquad * std::pow(1.0f + EPSFAC, 5.0f);
    s.CHQUAD = (1.0f + EPSFAC) * (1.0f + EPSFAC);
  }
  h.SCALE(3) = 0.001f * t.DWATR * v.AWP;
  h.SCALE(1) = h.EDRAFT * h.SCALE(3) / kDegPerRad5;
  h.SCALE(2) = h.SCALE(1);
  h.SCALE(5) = h.SCALE(1) * h.GML;
  h.SCALE(4) = h.SCALE(1) * h.GMT;
  h.SCALE(6) = h.SCALE(5);
  h.DLRAT = h.EDRAFT / h.R;
  const float ABRAT2 = 1.0f / (h.DLRAT * h.DLRAT), ACRAT2 = 1.0f;
  float ELPSCF = 0.0f;
  logical ONEWRN = 0;
  ELPCOF(ABRAT2, ACRAT2, 0, 1, ELPSCF, t.EDUNIT, platform::kKeyboardUnit, ONEWRN, 0);
  s.CS = COFCLC(1, ELPSCF, ABRAT2, ACRAT2);
  s.DEFF_AM = h.EDRAFT + kAddedMassDepth * h.R;
  s.SDEFF_AM = s.DEFF_AM / h.R;
  h.SDEPTH = t.DEPTH / h.R;
  s.debug = t.NBUG == 1;
  if (s.debug) {
    trace_values(t.EDUNIT, "1X", "E10.4", 7,
                 {h.SCALE(1), h.SCALE(2), h.SCALE(3), h.SCALE(4), h.SCALE(5), h.SCALE(6), h.BEAM, h.SHIPL, h.EDRAFT,
                  t.DWATR, v.AWP, s.DEFF_AM, t.DEPTH, kDegPerRad5, h.CSG, h.CSW, h.VTCRR, h.VTCRP, h.BLRAT, h.WRL,
                  h.WPL});
  }
  const float bilge = 1.0f - v.BILGR / std::sqrt(h.R * h.R + h.VTCRR * h.VTCRR);
  h.BLGFAC = std::max(std::pow(bilge, 5.0f), 0.0f);
  return s;
}

// One wave of the pass: its heading, wave number and encounter frequency.
struct Wave {
  float SINT, COST;   // sine and cosine of the heading
  float k;            // wave number
  float WENC, WENC2;  // encounter frequency and its square
  float X;            // k R
};

// The depth factors of the wave's pressure at the draft, below the keel and
// at the added mass's depth, and their integrals over the draft.
struct DepthFactors {
  float DF1, DF1P, DF2, DF3, DF1_AM;
};

DepthFactors depth_factors(const HIMEM& h, const VesselBlock& v, const Setup& s, float X) {
  const float X1 = X * h.SDEPTH, X2 = X * h.SDRAFT, X2P = X * (v.DRAFT - case_length(kKeelDraftShiftFeet)) / h.R;
  const float X2_AM = X * s.SDEFF_AM;
  DepthFactors d{};
  if (X1 > kDeepWater) {
    d.DF1 = std::exp(-X2);
    d.DF1P = std::exp(-X2P);
    d.DF2 = (1.0f - d.DF1) / X;
    d.DF3 = ((1.0f + X2) * d.DF1 - 1.0f) / (X * X);
    d.DF1_AM = std::exp(-X2_AM);
  } else {
    const float ch = std::cosh(X1), ARG = X1 - X2;
    d.DF1 = std::cosh(ARG) / ch;
    d.DF1P = std::cosh(X1 - X2P) / ch;
    d.DF2 = (std::tanh(X1) - std::sinh(ARG) / ch) / X;
    d.DF3 = (std::cosh(ARG) / ch + X2 * std::sinh(ARG) / ch - 1.0f) / (X * X);
    d.DF1_AM = std::cosh(X1 - X2_AM) / ch;
  }
  return d;
}

// The Bessel values of the wave's argument X = k R and of XP = |X - pi/2|; a
// failed evaluation stops the run.
struct Bessels {
  float BES0, BES1, BES2;
  float J2P_XP2;  // J2(XP)/XP^2
};

Bessels bessel_values(float X, float XP, float EPS) {
  // At XP = 0 J1 and J2 are 0 and J2(XP)/XP^2 is 1/8.
  Bessels b{};
  float BES1P = 0;
  std::int32_t IER[5] = {};
  BESJ(X, 0, b.BES0, EPS, IER[0]);
  BESJ(X, 1, b.BES1, EPS, IER[1]);
  BESJ(X, 2, b.BES2, EPS, IER[2]);
  b.J2P_XP2 = j2_over_x2(XP, EPS, IER[3]);
  if (XP >= kSmallArgument) BESJ(XP, 1, BES1P, EPS, IER[4]);
  for (std::int32_t e : IER) {
    if (e > 0) bessel_failure();
  }
  return b;
}

// What the natural-frequency responses take from the exciting forces.
struct ModeMasses {
  float PMS;  // pitch added inertia with the keel's
  float HEF;  // heave effective mass
};

// The exciting forces and moments of the six modes, into CXDUM.
ModeMasses exciting_forces(HIMEM& h, const Setup& s, const Wave& f, const DepthFactors& d, const Bessels& b) {
  const float X = f.X;
  const float DUM1 = b.BES1 / X;
  const float WPINT = 8.0f * d.DF1 * b.BES2 / (X * X);
  const float FHV = 2.0f * d.DF1 * DUM1;
  const float FSG = 2.0f * d.DF2 * DUM1 / h.SDRAFT;
  const float TQSG = 8.0f * h.TQCNST * d.DF3 * DUM1;
  const float TQWP = h.TQCNST * WPINT;
  const float TQSGP = TQSG - 4.0f * h.SWLCRP * FSG * h.TQCNST * h.SDRAFT;

  // Pitch and roll moment; WPINT BES2P/BES2 (X/XP)^2 is 8 DF1 J2(XP)/XP^2.
  const float PMS = d.DF1_AM * h.PCONST * PMASD(X) + d.DF1P * h.SKAMRL;
  const float PDP = h.PCONST * PDMPD(X);
  const float wratio = quotient(f.WENC, h.WP);
  const float TQCOR1 = quotient(PMS, h.PTCHI) * wratio * wratio * 8.0f * d.DF1 * b.J2P_XP2;
  const float TQCOR2 = s.CS * TQSGP;
  const float TQIM = -TQWP - TQSGP + TQCOR1 - TQCOR2;
  const float TQRL = quotient(TQCOR1 * PDP, PMS);
  h.CXDUM(h.LPT) = -f.COST * cfloat(TQRL, TQIM);
  h.CXDUM(h.LRL) = f.SINT * cfloat(TQRL, TQIM);

  const float HDP = h.HCONST * HDMPD(X);
  const float HMS = d.DF1_AM * h.HCONST * HMASD(X) + d.DF1P * h.SKAMHV;
  const float HEF = h.HVM1 + HMS;
  const float hratio = quotient(f.WENC, h.WH);
  const float HVCOR = 2.0f * DUM1 * quotient(HMS, h.HVMAS) * hratio * hratio;
  h.CXDUM(h.LHV) = cfloat(FHV - HVCOR, quotient(HVCOR * HDP, h.HVMAS));

  const float SDP = SDMPD(X);
  const float FSCOR = b.BES0 * s.CS * d.DF2 / h.SDRAFT;
  const float FSIM = FSG + FSCOR;
  const float FSRL = quotient(3.0f * FSCOR * SDP, s.CS);
  h.CXDUM(h.LSG) = f.COST * cfloat(FSRL, FSIM);
  h.CXDUM(h.LSW) = f.SINT * cfloat(FSRL, FSIM);
  h.CXDUM(h.LYA) = cfloat(kZeroGuard, kZeroGuard);
  return {PMS, HEF};
}

// The damping of mode IWP (roll, pitch, heave, surge, sway, yaw) from its
// force in the mode's own wave at its natural frequency XFREQ.
void mode_damping(TPCM& t, HIMEM& h, const Setup& s, std::int32_t IWP, const Wave& f, float XFREQ) {
  const VesselBlock& v = t.v1;
  const float G = wavcom.G, RHO = wavcom.RHOWTR;
  const float X = f.X, SINT = f.SINT, COST = f.COST;
  float QQ = 0.0f;
  WAVVEC(h.WCONST * XFREQ, QQ);
  float WVAMP = 0.0f;
  if (t.LSLPHT == 0) {
    WVAMP = wavcom.DURFAC * t.SLPHT;
    h.RSLOPE = quotient(QQ * WVAMP, t.DEPTH);
  } else {
    h.RSLOPE = 2.0f * wavcom.DURFAC * t.SLPHT / kDegPerRad5;
    WVAMP = quotient(h.RSLOPE * t.DEPTH, QQ);
  }
  const std::int32_t iw = h.IW;
  const float ORBSP = wavcom.W(iw) * WVAMP;
  const float TNHFAC = quotient(wavcom.W(iw) * wavcom.W(iw), wavcom.WVK(iw) * G);
  const float VHOR = quotient(ORBSP, TNHFAC);
  const float HRZAMP = quotient(VHOR, h.WSG);
  auto reaction = [&](float dir, std::int32_t LPRD, float K, float W, std::int32_t LDMP, float MDMP) {
    const float re = LPRD == 0 ? dir * K * HRZAMP : dir * HRZAMP * quotient(W * W, RHO * h.SGMAS);
    const float im = LDMP == 0 ? dir * MDMP * VHOR : dir * kPercentToDamping * MDMP * W * RHO * h.SGMAS * VHOR;
    return std::sqrt(re * re + im * im);
  };
  switch (IWP) {
    case 1: h.TQFAC = std::abs(h.CXDUM(h.LRL)); break;
    case 2: h.TQFAC = std::abs(h.CXDUM(h.LPT)); break;
    case 3: h.TQFAC = std::abs(h.CXDUM(h.LHV)); break;
    case 4: h.TQFAC = reaction(COST, v.LSGPRD, v.SGK, h.WSG, v.LSGDMP, v.SGMDMP); break;
    case 5: h.TQFAC = reaction(SINT, v.LSWPRD, v.SWK, h.WSW, v.LSWDMP, v.SWMDMP); break;
    default: h.TQFAC = std::abs(h.CXDUM(h.LYA)); break;
  }
  const float GFACTR = WVAMP * XFREQ * XFREQ / G;
  float FAC1 = 0.0f;
  if (IWP == 1) {
    FAC1 = quotient(h.RMAS1, h.ROLI);
    h.GAMROL = angular_damping(FAC1, s.CQUAD, h.RSLOPE, h.TQFAC, h.BLGFAC);
  } else if (IWP == 2) {
    FAC1 = quotient(h.PMAS1, h.PTCHI);
    h.GAMPIT = angular_damping(FAC1, s.CQUAD, h.RSLOPE, h.TQFAC, h.BLGFAC);
  } else if (IWP == 3) {
    const float FTILDE = quotient(2.0f, GFACTR) * h.TQFAC / s.CHQUAD;
    const float DFACTR = quotient(h.R, WVAMP) * kTwoOverPi * HDMPD(X) / s.CHQUAD;
    const float DENOM = std::sqrt(std::max(std::sqrt(0.25f * DFACTR * DFACTR + FTILDE) - 0.5f * DFACTR, 0.0f));
    h.GAMHEV = quotient(h.TQFAC, DENOM);
  } else if (IWP == 4 || IWP == 5) {
    const float DMPTMP = IWP == 4 ? v.SGMDMP : v.SWMDMP;
    const float GSGLIN = quotient(h.HCONST * SDMPD(X), h.SGMAS);
    const float GSGMOR = quotient(DMPTMP, h.SGMAS * RHO * XFREQ);
    const float GSGDRG = quotient(0.5f * v.XCURAR * HRZAMP, h.SGMAS);
    const float GAMRAT = quotient(GSGLIN + GSGMOR, GSGDRG);
    const float RSAMPF =
        0.5f * (std::sqrt(GAMRAT * GAMRAT + 4.0f * quotient(std::sqrt(1.0f + GSGMOR), GSGDRG)) - GAMRAT);
    const float GAMTMP =
        quotient(h.TQFAC, HRZAMP * RHO * h.SGMAS * XFREQ * XFREQ * std::sqrt(1.0f + RSAMPF * RSAMPF));
    (IWP == 4 ? h.GAMSRG : h.GAMSWY) = GAMTMP;
  }
  if (s.debug) {
    trace_values(t.EDUNIT, "1X", "E10.4", 7,
                 {h.BLGFAC, v.BILGR, h.VTCRR, h.VTCRP, h.WCONST, h.RSLOPE, FAC1, kClin, s.CQUAD, h.RMAS1, h.ROLI,
                  h.TQFAC, h.GAMROL, t.SLPHT, h.WR});
  }
}

// The response of mode IWP at its natural frequency, with the mooring's
// feedback.
void natural_mode_response(HIMEM& h, const VesselBlock& v, const Setup& s, std::int32_t IWP, const Wave& f,
                           const ModeMasses& m) {
  const float RHO = wavcom.RHOWTR;
  const float k = f.k, WENC = f.WENC, WENC2 = f.WENC2;
  const float AIEF = h.PTCH1 + m.PMS + h.SKAMRL;
  switch (IWP) {
    case 1: {
      const float W02 = disc_mode_frequency2(v.LRLPRD, v.RLK, RHO, h.RRMT, AIEF, h.WR);
      const float GAM = disc_mode_damping(v.LRLDMP, v.RLMDMP, RHO, h.ROLI, h.GAMROL, h.WR, v.RLDAMP);
      h.CRLRAX = natural_response(h.CXDUM(h.LRL), k * quotient(h.RRMT, AIEF), W02, WENC, WENC2, GAM);
      break;
    }
    case 2: {
      const float W02 = disc_mode_frequency2(v.LPTPRD, v.PTK, RHO, h.PRMT, AIEF, h.WP);
      const float GAM = disc_mode_damping(v.LPTDMP, v.PTMDMP, RHO, h.PTCHI, h.GAMPIT, h.WP, v.PTDAMP);
      h.CPTRAX = natural_response(h.CXDUM(h.LPT), k * quotient(h.PRMT, AIEF), W02, WENC, WENC2, GAM);
      break;
    }
    case 3: {
      const float W02 = disc_mode_frequency2(v.LHVPRD, v.HVK, RHO, h.HC, m.HEF, h.WH);
      const float GAM = disc_mode_damping(v.LHVDMP, v.HVMDMP, RHO, h.HVMAS, h.GAMHEV, h.WH, v.HVDAMP);
      h.CHVRAX = natural_response(h.CXDUM(h.LHV), quotient(h.HC, m.HEF), W02, WENC, WENC2, GAM);
      break;
    }
    case 4: {
      const float W02 = v.LSGPRD == 0 ? quotient(v.SGK, RHO * h.SGMAS) : h.WSG * h.WSG;
      const float GAM = v.LSGDMP == 0 ? h.GAMSRG * h.WSG : 0.02f * v.SGMDMP * h.WSG;
      h.CSGRAX = natural_response(h.CXDUM(h.LSG), k * s.GPSG, W02, WENC, WENC2, GAM);
      break;
    }
    case 5: {
      const float W02 = v.LSWPRD == 0 ? quotient(v.SWK, RHO * h.SGMAS) : h.WSW * h.WSW;
      const float GAM = v.LSWDMP == 0 ? h.GAMSWY * h.WSW : 0.02f * v.SWMDMP * h.WSW;
      h.CSWRAX = natural_response(h.CXDUM(h.LSW), k * s.GPSW, W02, WENC, WENC2, GAM);
      break;
    }
    default: h.CYWRAX = cfloat(0.0f, 0.0f); break;
  }
}

}  // namespace

void DSKFRC(const std::int32_t& NPASS2) {
  TPCM& t = tpcm;
  VesselBlock& v = t.v1;
  HIMEM& h = himem;
  const bool characteristics = NPASS2 == 0;
  if (characteristics && (t.SLPHT == 0.0f || (v.MORFBK == kMooringFeedback && v.XCURAR == 0.0f))) refuse_case();
  const Setup s = prepare_disc(t, h);

  const float saved_speed = v.VFWD;
  std::int32_t IWMAX = 0;
  float heading = 0.0f;
  if (characteristics) {
    IWMAX = v.MORFBK == kMooringFeedback ? 6 : 3;
    v.VFWD = 0.0f;
  } else {
    IWMAX = std::clamp(t.NWP, 0, kNarray);
    heading = h.RAOANG(std::max(wavcom.IRAO, 1)) / kDegPerRad5;
  }
  const float VCOMP =
      v.VFWD != 0.0f ? v.VFWD * std::cos((h.RAOANG(std::max(wavcom.IRAO, 1)) - v.VGLDIR) / kDegPerRad5) : 0.0f;
  // The characteristics pass: one wave per mode, at the mode's natural
  // frequency (its grid row) and heading.
  const std::int32_t grid[6] = {h.JR, h.JP, h.JH, h.JSG, h.JSW, h.JY};
  const float mode_heading[6] = {kHalfPi, 0.0f, 0.0f, 0.0f, kHalfPi, 0.0f};
  const float mode_freq[6] = {h.WR, h.WP, h.WH, h.WSG, h.WSW, h.WY};

  for (std::int32_t IWP = 1; IWP <= IWMAX; ++IWP) {
    float THETA = heading;
    if (characteristics) {
      h.IW = std::clamp(grid[IWP - 1], 1, kNarray);
      THETA = mode_heading[IWP - 1];
    } else {
      h.IW = IWP;
    }
    THETA = nonzero(THETA);
    Wave f{};
    f.SINT = std::sin(THETA);
    f.COST = nonzero(std::cos(THETA));
    if (s.debug) write_fmt(t.EDUNIT, "(1X,I5)", h.IW);
    INDXUP();
    const float w = h.RLDUM(h.LW);
    f.k = h.RLDUM(h.LWK);
    f.WENC = nonzero(w - VCOMP * f.k);
    f.WENC2 = f.WENC * f.WENC;
    if (s.debug) {
      write_fmt(t.EDUNIT, "(' LW,LWK',2I5)", h.LW, h.LWK);
      write_fmt(t.EDUNIT, "(' RLDUM(LW),RLDUM(LWK),WENC,VCOMP,XSCALE,','EDRAFT',/,(4E12.4))", w, f.k, f.WENC, VCOMP,
                h.XSCALE, h.EDRAFT);
    }
    f.X = f.k * h.R;
    const DepthFactors d = depth_factors(h, v, s, f.X);
    const Bessels b = bessel_values(f.X, std::fabs(f.X - kHalfPi), h.EPS);
    h.CSG = h.CSW = s.CS;
    const ModeMasses m = exciting_forces(h, s, f, d, b);
    if (!characteristics) continue;
    mode_damping(t, h, s, IWP, f, mode_freq[IWP - 1]);
    if (v.MORFBK == 0) continue;
    natural_mode_response(h, v, s, IWP, f, m);
  }
  if (characteristics) v.VFWD = saved_speed;
}

}  // namespace harlox
