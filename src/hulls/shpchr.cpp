/*
 * Replaces the ship by a rectangular box with the same displaced volume and metacentric heights,
 * then derives its added masses, inertias and natural frequencies into himem. SHPCHR runs in a
 * fixed order: draft, beam and length, restoring terms, ellipsoid coefficients, zero-frequency
 * fits, and last a loop, because added mass depends on the frequency being sought. The loop works
 * on the grid of wave periods, which must be filled beforehand along with NWP. Input that yields
 * no usable box, or a loop that does not settle, ends the program after a message.
 */
#include "hulls/shpchr.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "hulls/common.hpp"
#include "hulls/ship_fits.hpp"
#include "hulls/trace.hpp"
#include "records/himem.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "spectra/indices.hpp"
#include "util/dialogue.hpp"
#include "util/hullshape.hpp"
#include "util/output.hpp"
#include "util/roots.hpp"
#include "util/stop_cause.hpp"

namespace harlox {

ShpchrFlags shpchr_flags{};
void reset_shpchr_flags() { shpchr_flags = ShpchrFlags{}; }

// Zero at the draft X where the box has the right volume. A box has KM = X/2 + width^2 / (12 X),
// so each squared side is 12 X KM - 6 X^2; the product of both squares and X^2, less DELTA^2, is
// this polynomial.
float FCT(const float& X) {
  const VesselBlock& v = tpcm.v1;
  const float X4 = X * X * X * X;
  return X4 * (36.0f * X * X - 72.0f * X * (v.VKML + v.VKMT) + 144.0f * v.VKML * v.VKMT) - himem.DELTA * himem.DELTA;
}

namespace {

constexpr float kDraftTol = 0.001f;          // EPS: draft tolerance of the box search
constexpr std::int32_t kSearchSteps = 50;    // NRPMAX
constexpr std::int32_t kBracketDoublings = 10;
constexpr std::int32_t kMaxPasses = 30;      // the natural-frequency loop ends after the pass that exceeds this
constexpr float kSuspicious = 0.3f;          // relative waterplane difference of a suspicious box
constexpr std::int32_t kNoConvergence = 1, kNoSignChange = 2;

void trace(std::initializer_list<float> values) { trace_values(tpcm.EDUNIT, "", "(1X,E11.4)", 6, values); }

[[noreturn]] void determination_failure(std::int32_t IER) {
  const fmt::Record message = fmt::format_v(
      "(' ++> Equivalent box determination failure;',/,"
      "'     recheck vessel hydrostatics (especially KML, KMT)',' and retry',/,"
      "'     Error Index = ',I5)",
      IER);
  write_record_set(tpcm.EDUNIT, message);
  PRSRET(tpcm.EDUNIT, platform::kKeyboardUnit, tpcm.LBACK);
  platform::stop_program(platform::kExitError, stop_cause(message));
}

// The added masses of the box come from Lamb's integral, which a box of no
// size or of absurd proportions (from hydrostatics of no use, or a water
// density far out of range) cannot give: its interval count would run to
// the limit in every call of the equilibrium search, for a value of no
// number. SGSWMS integrates over the squared inverse ratios.
void require_integrable_box() {
  const HIMEM& h = himem;
  auto inverse_square = [](float r) { return 1.0f / (r * r); };
  // The two pairs are the squares SGSWMS forms for surge and for sway. Sway is called with
  // 1/BLRAT, whose inverse square is simply BLRAT^2.
  if (ellipsoid_integrable(inverse_square(h.DLRAT), inverse_square(h.BLRAT)) &&
      ellipsoid_integrable(inverse_square(h.DBRAT), h.BLRAT * h.BLRAT)) {
    return;
  }
  const fmt::Record message = fmt::format_v(
      "(' ++> The equivalent box is too eccentric for its added mass to be computed;',/,"
      "'     recheck vessel hydrostatics and the water density')");
  write_record_set(tpcm.EDUNIT, message);
  PRSRET(tpcm.EDUNIT, platform::kKeyboardUnit, tpcm.LBACK);
  platform::stop_program(platform::kExitError, stop_cause(message));
}

// A warning on the screen unit, and on the report when a report file takes it.
void warn_both(fmt::LayoutText layout) {
  write_fmt(tpcm.EDUNIT, layout);
  const std::int32_t u = tpcm.IUNIT;
  // The report gets a copy only if it is a different, connected unit, so the screen does not show
  // the warning twice.
  if (tpcm.NEGSUM == 0 && u != tpcm.EDUNIT && platform::units().connected(u)) write_fmt(u, layout);
}

void box_draft() {
  HIMEM& h = himem;
  const VesselBlock& v = tpcm.v1;
  const float EPSF = 0.5f * h.DELTA * h.DELTA;
  float Q = v.VKML / v.VKMT + 1.0f;
  for (std::int32_t NTRY = 0;; ++NTRY) {
    // The first maximum of FCT above 0, from setting its derivative to zero. FCT starts at
    // -DELTA^2 and rises up to there, so a root in between is the smallest one. KML = KMT gives Q
    // = 2 and DUPP of about 1.33 KMT.
    const float DUPP = (0.83333f * Q - std::sqrt(0.69444f * Q * Q - 2.6666f * (Q - 1.0f))) * v.VKMT;
    float F = 0.0f;
    std::int32_t IER = 0;
    RTMI1(h.EDRAFT, F, [](float& x) { return FCT(x); }, 0.0f, DUPP, kDraftTol, EPSF, kSearchSteps, IER);
    if (IER == 0) return;
    // Running out of steps is final at once. Other errors are tried again with Q doubled, which
    // raises the upper end (Q = 4 gives about 1.57 KMT); the eleventh failure ends the program.
    if (IER == kNoConvergence || NTRY + 1 > kBracketDoublings) determination_failure(IER);
    Q = 2.0f * Q;
  }
}

float wave_number(std::int32_t j) { return himem.RLDUM(himem.LCNWK - 1 + std::max(j, 1)); }
float frequency(std::int32_t j) { return himem.RLDUM(himem.LCNW - 1 + std::max(j, 1)); }

float natural(std::int32_t user, float period, float restoring, float inertia) {
  // A period given by the user replaces the computed one: 10 gives 0.628. Zero or less means no
  // natural frequency.
  if (user != 0) return period > 0.0f ? kHullTwoPi / period : 0.0f;
  // Negative restoring, as from a negative GM, also yields 0, which keeps the square root real.
  const float r = inertia != 0.0f ? restoring / inertia : 0.0f;
  return r > 0.0f ? std::sqrt(r) : 0.0f;
}

// The grid point of a natural frequency; none (0) stays at the longest period.
void place_on_grid(float omega, std::int32_t& j) {
  if (omega > 0.0f) {
    GRIDPT(omega, j);
  } else {
    j = tpcm.NWP;
  }
}

}  // namespace

void SHPCHR() {
  TPCM& t = tpcm;
  VesselBlock& v = t.v1;
  HIMEM& h = himem;
  const float G = wavcom.G;
  const bool debug = t.NBUG == 1;
  // The displaced volume: DISPL = 10 and DWATR = 1.025 give about 9756. Inertias and restoring
  // terms below are built on it and so carry no density.
  h.DELTA = 1000.0f * v.DISPL / t.DWATR;
  h.EPS = kDraftTol;
  if (debug) trace({h.DELTA, v.VKML, v.VKMT, v.VKB, v.DRAFT});
  box_draft();

  // Solves KMT = T/2 + B^2 / (12 T) for the beam; the length then follows from the volume.
  h.BEAM = std::sqrt(12.0f * h.EDRAFT * v.VKMT - 6.0f * h.EDRAFT * h.EDRAFT);
  h.SHIPL = h.DELTA / h.EDRAFT / h.BEAM;
  if (h.BEAM > h.SHIPL) {
    warn_both("(' ++> Warning: equivalent box beam exceeds length;',/,"
              "' --> Pitch/roll damping estimates may be compromised.')");
    ABORT0(t.EDUNIT, platform::kKeyboardUnit, t.LBACK);
    stop_if_aborted();
  }
  h.SHIPL2 = h.SHIPL / 2.0f;
  h.BEAM2 = h.BEAM / 2.0f;
  h.XSCALE = h.SHIPL2;
  h.YSCALE = h.BEAM2;
  h.GML = v.VKML - v.VKG;
  h.GMT = v.VKMT - v.VKG;
  h.WPML = h.SHIPL * h.SHIPL * h.SHIPL * h.BEAM / 12.0f;
  h.WPMT = h.BEAM * h.BEAM * h.BEAM * h.SHIPL / 12.0f;
  // The first two terms are the transverse KM of the box, which equals VKMT by the choice of beam,
  // so this comes back to VKG apart from rounding.
  h.EVKG = h.EDRAFT / 2.0f + h.WPMT / h.DELTA - h.GMT;
  if (debug) trace({h.SHIPL, h.BEAM, h.EDRAFT, h.GML, h.GMT, v.VKG, h.EVKG});

  h.PRMT = G * h.GML * h.DELTA;
  h.RRMT = G * h.GMT * h.DELTA;
  // Written into the vessel record itself, so later users of AWP see the box area as well. The
  // comparison that follows then finds no difference.
  if (v.AWP <= 0.0f) v.AWP = h.SHIPL * h.BEAM;
  // Relative to the input area: a box of 2000 against AWP = 1500 differs by 0.33 and is
  // suspicious, against 1600 by 0.25 and passes.
  if (std::fabs(v.AWP - h.SHIPL * h.BEAM) / v.AWP >= kSuspicious) {
    // The text appears once until the flags are reset, but the ABORT0 call after it is made each
    // time.
    if (shpchr_flags.FRSTIM) {
      warn_both("(' ++> Suspicious equivalent box',/,' --> Re-check input data and retry or proceed at risk...')");
      shpchr_flags.FRSTIM = 0;
    }
    ABORT0(t.EDUNIT, platform::kKeyboardUnit, t.LBACK);
    stop_if_aborted();
  }
  h.HC = G * v.AWP;

  // Twice the draft, because the ellipsoid stands for the hull together with its mirror image
  // above the waterline.
  h.DLRAT = 2.0f * h.EDRAFT / h.SHIPL;
  h.BLRAT = h.BEAM / h.SHIPL;
  h.DBRAT = 2.0f * h.EDRAFT / h.BEAM;
  require_integrable_box();
  h.CSG = SGSWMS(h.DLRAT, h.BLRAT, 1, t.EDUNIT);
  h.CSW = SGSWMS(h.DBRAT, 1.0f / h.BLRAT, 1, t.EDUNIT);
  // The mean of mid-draft, weighted by the added mass coefficient, and the centre of gravity with
  // weight 1: CSW = 1, draft 10 and EVKG = 9 give 7.
  h.VTCRR = (h.CSW * h.EDRAFT / 2.0f + h.EVKG) / (1.0f + h.CSW);
  h.VTCRP = (h.CSG * h.EDRAFT / 2.0f + h.EVKG) / (1.0f + h.CSG);
  const float BKAMRL = v.LKEEL != 0 ? 3.1415927f * v.TKEEL * v.RKEEL * v.RKEEL * (v.DKEEL * v.DKEEL + h.VTCRR * h.VTCRR)
                                    : 0.0f;

  const float L2 = h.SHIPL2, B2 = h.BEAM2, BL = h.BLRAT;
  const float L2_3 = L2 * L2 * L2, L2_5 = L2_3 * L2 * L2, B2_5 = B2 * B2 * B2 * B2 * B2;
  h.HCONST = L2_3 * BL * std::sqrt(BL);
  h.PCONST = h.HCONST * L2 * L2 * std::pow(BL, -0.16666667f);
  h.HMAS0 = FHEAVE(BL) * L2_3;
  h.HMASHI = kHalfPi * h.SHIPL * (0.5f * h.BEAM) * (0.5f * h.BEAM) * (1.0f - 0.39025f * BL);
  // DPMAS0 takes the high-frequency limit as a fraction of the zero-frequency value, so HMAS0 must
  // be final here.
  h.HMSRAT = h.HMASHI / h.HMAS0;
  h.PMAS0 = FPITCH(BL) * L2_5;
  h.PMASHI = (1.0f - 1.1707f * BL - 0.65852f * BL * BL + 1.15823f * BL * BL * BL) * L2_5 * BL * BL * 3.1415927f / 3.0f;
  h.PMSRAT = h.PMASHI / h.PMAS0;
  h.RMAS0 = FPITCH(1.0f / BL) * B2_5;
  h.RMASHI = (0.392699f / BL - 0.067497f) * B2_5;
  const float TBRAT = (h.EDRAFT / h.BEAM) * (h.EDRAFT / h.BEAM);
  // Blends the two limits by the square of draft over beam: a ratio of 0.5 takes a quarter of the
  // fit and three quarters of RMASHI.
  h.RMAS0 = TBRAT * h.RMAS0 + (1.0f - TBRAT) * h.RMASHI;
  h.WHL = std::sqrt(h.HC / h.HMAS0);
  h.WPL = std::sqrt(h.PRMT / h.PMAS0);
  h.WRL = std::sqrt(h.RRMT / h.RMAS0);

  // The part of the inertia that does not vary with frequency: the gyradius term plus the surge
  // added mass at its lever from mid-draft to the pitch centre. The loop adds the rest.
  h.PTCH1 = h.DELTA * (v.PGYR * v.PGYR + h.CSG * (h.VTCRP - h.EDRAFT / 2.0f) * (h.VTCRP - h.EDRAFT / 2.0f));
  h.ROL1 = h.DELTA * (v.RGYR * v.RGYR + h.CSW * (h.VTCRR - h.EDRAFT / 2.0f) * (h.VTCRR - h.EDRAFT / 2.0f));
  h.HVM1 = h.DELTA;
  h.YAWI = h.DELTA * v.YGYR * v.YGYR;
  if (debug) trace({h.HMAS0, h.PMAS0, h.RMAS0, h.PTCH1, h.ROL1, h.VTCRR, h.VTCRP, h.CSG, h.CSW});

  // The search starts at the last grid point, the longest period, for all three modes.
  h.JP = h.JH = h.JR = t.NWP;
  std::int32_t JPP = 0, JRR = 0, JHH = 0;
  float XP = 0.0f, XH = 0.0f;
  for (std::int32_t ICOUNT = 1;; ++ICOUNT) {
    JPP = h.JP;
    JRR = h.JR;
    JHH = h.JH;
    if (debug) {
      write_fmt(t.EDUNIT, "(10I5)", h.JR, h.JP, h.JH);
      trace({h.PTCHI, h.ROLI, h.HVMAS, h.WP, h.WH, h.WR});
    }
    float A33 = 0, A55 = 0, B33 = 0, B55 = 0;
    // Added mass is taken at the previous pass's grid point; the natural frequency it gives then
    // selects the next point. The loop settles once none of the three points moves.
    XP = L2 * wave_number(h.JP);
    DPMAS0(A33, A55, B33, B55, frequency(h.JP), XP, h.HCONST, h.HMAS0, h.HMSRAT, h.PCONST, h.PMAS0, h.PMSRAT);
    h.PTCHI = h.PTCH1 + A55;
    h.WP = natural(v.LPTPRD, v.PITPRD, h.PRMT, h.PTCHI);
    XH = L2 * wave_number(h.JH);
    DPMAS0(A33, A55, B33, B55, frequency(h.JH), XH, h.HCONST, h.HMAS0, h.HMSRAT, h.PCONST, h.PMAS0, h.PMSRAT);
    h.HVMAS = h.DELTA + A33;
    h.WH = natural(v.LHVPRD, v.HEVPRD, h.HC, h.HVMAS);
    const float XR = B2 * wave_number(h.JR);
    h.RMAS1 = h.RMAS0 * RMAS(XR, h.RMSRAT) + BKAMRL;
    h.ROLI = h.ROL1 + h.RMAS1;
    h.WR = natural(v.LRLPRD, v.ROLPRD, h.RRMT, h.ROLI);
    place_on_grid(h.WP, h.JP);
    place_on_grid(h.WR, h.JR);
    place_on_grid(h.WH, h.JH);
    const bool settled = h.JP == JPP && h.JR == JRR && h.JH == JHH;
    if (settled || ICOUNT > kMaxPasses) break;
  }
  // A mode may flip between two neighbouring points without ever settling, so a last step of one
  // point is accepted and only a larger one stops the program.
  if (std::abs(h.JP - JPP) > 1 || std::abs(h.JH - JHH) > 1 || std::abs(h.JR - JRR) > 1) {
    write_fmt(t.EDUNIT, "(' ++> Failure in natural period loop; change',' wave period grid and retry.')");
    PRSRET(t.EDUNIT, platform::kKeyboardUnit, t.LBACK);
    platform::stop_program(platform::kExitError, "Failure in natural period loop; change wave period grid and retry.");
  }
  if (debug) {
    // The same power of BL as in PCONST, 1.5 - 1/6, so the traced pitch damping agrees with the
    // fit.
    const float L2_133 = std::pow(BL, 1.333f);
    write_fmt(t.EDUNIT, "(5(1X,E11.4))", report_period(h.WP), report_period(h.WR), report_period(h.WH),
              PDMP(XP) * L2_5 * L2_133 * 50.0f / h.PTCHI, HDMP(XH) * L2 * B2 * B2 * 50.0f / h.HVMAS);
  }
}

}  // namespace harlox
