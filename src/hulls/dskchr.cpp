/*
 * Reduces the buoy of the first vessel block to an equivalent cylinder, then iterates on its
 * natural frequencies, because the added mass depends on them and they on the added mass. State
 * passes between the steps through the shared HIMEM and case records. With mooring feedback each
 * pass takes the unmoored frequencies, has DSKFRC give the responses, probes DYNSPR for springs
 * and damping, and corrects the frequencies. LINDRV has to run before the first probe, and the
 * surge energy table comes after the loop.
 */
#include "hulls/dskchr.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "hulls/common.hpp"
#include "hulls/disc_fits.hpp"
#include "hulls/dskfrc.hpp"
#include "hulls/dynspr.hpp"
#include "lines/lindrv.hpp"
#include "records/himem.hpp"
#include "records/lincom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "spectra/indices.hpp"
#include "util/creator_codes.hpp"
#include "util/degrees.hpp"
#include "util/dialogue.hpp"
#include "util/hullshape.hpp"
#include "util/output.hpp"
#include "util/waves.hpp"

namespace harlox {

// WAVVEC takes the dimensionless frequency W sqrt(DEPTH/G) and gives k times the depth, hence the
// division by DEPTH. With k = 0.05 a height of 4 gives the slope 0.5 x 4 x 0.05 = 0.1, and that
// slope gives the height 4 back. In the slope case a zero k gives a zero height.
void HTSLOP(const float& DEPTH, const float& G, const std::int32_t& LSLPHT, const float& SLPHT, const float& W,
            float& WHGT, float& WSLOPE) {
  const float OMEGA = W * std::sqrt(DEPTH / G);
  float kh = 0.0f;
  WAVVEC(OMEGA, kh);
  const float k = kh / DEPTH;
  if (LSLPHT == 1) {
    WSLOPE = SLPHT / kDegPerRad;
    WHGT = k != 0.0f ? 2.0f * WSLOPE / k : 0.0f;
  } else {
    WHGT = SLPHT;
    WSLOPE = 0.5f * WHGT * k;
  }
}

void AVGUPD(float& WH, float& WHSAV, float& WP, float& WPSAV, float& WR, float& WRSAV, float& WY, float& WYSAV,
            float& WSG, float& WSGSAV, float& WSW, float& WSWSAV, float& HVMDMP, float& DHVSAV, float& PTMDMP,
            float& DPTSAV, float& RLMDMP, float& DRLSAV, float& SGMDMP, float& DSGSAV, float& SWMDMP, float& DSWSAV,
            float& YWMDMP, float& DYWSAV) {
  // A value that swings from 0.8 to 1.2 becomes 1.0, and the saved mean is what the next pass is
  // compared with.
  auto mean = [](float& value, float& saved) {
    value = (saved + value) / 2.0f;
    saved = value;
  };
  mean(WH, WHSAV);
  mean(WP, WPSAV);
  mean(WR, WRSAV);
  mean(WY, WYSAV);
  mean(WSG, WSGSAV);
  mean(WSW, WSWSAV);
  mean(HVMDMP, DHVSAV);
  mean(PTMDMP, DPTSAV);
  mean(RLMDMP, DRLSAV);
  mean(SGMDMP, DSGSAV);
  mean(SWMDMP, DSWSAV);
  mean(YWMDMP, DYWSAV);
}

bool dskchr_another_attempt(std::int32_t ITRY) {
  const std::int32_t u = tpcm.EDUNIT;
  write_fmt(u,
            "(/,' ++> Possible iteration failure in DSKCHR period/damping loop.',/,/,"
            "'     Completing attempt # ',I2,/,'     Enter 99 to continue with current best estimate OR...')",
            ITRY);
  // The answer arrives in LBACK; a negative one ends the run on the next line, so it does not
  // reach the comparison with 99.
  ABORT3(u, platform::kKeyboardUnit, tpcm.LBACK);
  stop_if_aborted();
  return tpcm.LBACK != 99;
}

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kFrequencyTol = 0.01f;      // ERRPRD
constexpr float kDampingTol = 0.05f;        // ERRDMP
constexpr float kKeelFactor = 1.5f;         // KEEL_FAC
constexpr std::int32_t kUnrelaxed = 20;     // passes before the relaxation starts
constexpr std::int32_t kPassesPerAttempt = 200;
constexpr std::int32_t kSilentRestarts = 2;
constexpr std::int32_t kMaxPassesUnmoored = 30;  // the loop ends after the pass that exceeds this
constexpr float kProbe = 0.1f;              // probe amplitude over the wave height or slope
// Small but above 0, so grid_point still looks it up rather than returning its default row.
constexpr float kNoSpring = 1.0e-15f;       // frequency of a motion whose spring is not positive
constexpr std::int32_t kEnergyPoints = 90;
constexpr std::int32_t kMooringFeedback = 1;

// The six motions of DYNSPR's argument order.
enum Slot { kSurge = 0, kSway, kHeave, kRoll, kPitch, kYaw };

// DYNSPR with one nonzero offset a in `slot` at frequency w: its spring and damping.
struct Reaction {
  float spring, damping;
  // The first net reaction whatever the slot; the surge energy table is its one reader.
  cfloat netx;
};
Reaction probe(Slot slot, float a, float w) {
  float off[6] = {};
  off[slot] = a;
  float spr[6], dmp[6];
  cfloat net[6];
  DYNSPR(off[0], off[1], off[2], off[3], off[4], off[5], w, lincom.RANCK.data(), spr[0], spr[1], spr[2], spr[3],
         spr[4], spr[5], dmp[0], dmp[1], dmp[2], dmp[3], dmp[4], dmp[5], net[0], net[1], net[2], net[3], net[4],
         net[5]);
  return {spr[slot], dmp[slot], net[0]};
}

// A value that drops to exactly 0 counts as a change of 1/0.01 = 100, above both tolerances, while
// 0 after 0 counts as no change.
float relative_change(float saved, float current) {
  if (current == 0.0f) return saved == 0.0f ? 0.0f : 1.0f / kFrequencyTol;
  return std::fabs(1.0f - saved / current);
}

// Grid point of a frequency; none (0 or less) stays at the longest period.
std::int32_t grid_point(float omega) {
  std::int32_t j = tpcm.NWP;
  if (omega > 0.0f) GRIDPT(omega, j);
  return j;
}

// The work values of one call.
struct Iteration {
  float saved[12] = {};          // WH, WP, WR, WY, WSG, WSW and the six damping members of the previous pass
  std::int32_t J[6] = {};        // JRR, JPP, JHH, JGG, JWW, JYY
  float WP0 = 0, WH0 = 0, WR0 = 0;
  float WHGT = 0, WSLOPE = 0;
  float SRGAMT = 0;
  // Tells surge_energy_table whether WHGT already holds a wave height.
  bool block_ran = false;
};

// Nothing here depends on the natural frequencies, so one call ahead of the loop is enough.
void equivalent_disc() {
  const TPCM& t = tpcm;
  const VesselBlock& v = t.v1;
  HIMEM& h = himem;
  const float G = wavcom.G;
  h.DELTA = v.DISPL * 1000.0f / t.DWATR;
  h.R = std::sqrt(v.AWP / kPi);
  h.BEAM = h.SHIPL = 2.0f * h.R;
  h.XSCALE = h.R;
  // EDRAFT is the larger root of E^2 - 2 b E + 2 c = 0. For a true cylinder it returns the draft
  // itself: DRAFT 10, VKG 6, VKB 5 and DELTA/AWP 10 give b = 4, c = -10 and 4 + sqrt(16 + 20) =
  // 10. The clamp keeps a negative radicand from giving NaN.
  const float b = v.DRAFT - v.VKG;
  const float c = (v.VKB - v.VKG) * h.DELTA / v.AWP;
  h.EDRAFT = b + std::sqrt(std::max(b * b - 2.0f * c, 0.0f));
  h.DLRAT = h.SDRAFT = h.EDRAFT / h.R;
  const float ABRAT2 = 1.0f / (h.DLRAT * h.DLRAT), ACRAT2 = 1.0f;
  float alpha = 0.0f;
  logical ONEWRN = 0;
  ELPCOF(ABRAT2, ACRAT2, 0, 1, alpha, t.EDUNIT, platform::kKeyboardUnit, ONEWRN, 0);
  const float CS = COFCLC(1, alpha, ABRAT2, ACRAT2);
  h.CSG = h.CSW = CS;
  h.VTCRP = h.VTCRR = (v.VKG + CS * v.VKB) / (1.0f + CS);
  h.WPML = h.WPMT = h.DELTA * (v.VKML - v.VKB);
  // EKG keeps the centre of gravity at its distance from the waterline: VKG 6 with DRAFT 10
  // becomes 8 with EDRAFT 12, 4 below in both.
  const float EKB = h.EDRAFT / 2.0f, EKG = v.VKG + h.EDRAFT - v.DRAFT;
  h.WLCRP = (CS * EKB + EKG) / (1.0f + CS) - h.EDRAFT;
  h.SWLCRP = h.WLCRP / h.R;
  h.GML = h.GMT = h.WPML / h.DELTA - v.VKG + v.VKB;
  h.TQCNST = h.WPML / (h.GML * h.DELTA);
  h.HCONST = h.R * h.R * h.R;
  h.PCONST = h.HCONST * h.R * h.R;
  h.HVM1 = h.DELTA;
  // This reduces to (EKG - EKB)/(1 + CS), so EKG - EKB = 3 with CS = 0.5 gives d = 2.
  const float d = h.WLCRP + h.EDRAFT - EKB;
  h.PTCH1 = h.DELTA * (v.PGYR * v.PGYR + CS * d * d);
  h.ROL1 = h.DELTA * (v.RGYR * v.RGYR + CS * d * d);
  h.HC = G * v.AWP;
  h.PRMT = h.RRMT = h.GML * h.DELTA * G;
  h.YAWI = h.DELTA * v.YGYR * v.YGYR;
  h.GAMYAW = 0.0f;
  if (v.LKEEL != 0) {
    const float eps = v.DKEEL > 0.0f ? v.RKEEL / v.DKEEL : 0.0f;
    h.SKAMHV = (1.333f * (1.0f + eps) * (1.0f + eps) * (1.0f + eps) - 1.3333f + 4.9348025f * eps * eps) * h.HCONST;
    h.SKAMRL = 4.935f * h.PCONST * eps * eps * (1.0f + 0.5f * eps) * (1.0f + kKeelFactor * eps) *
               (1.0f + kKeelFactor * eps);
  } else {
    h.SKAMHV = h.SKAMRL = 0.0f;
  }
}

// Virtual masses at the current frequencies and the unmoored natural frequencies.
void unmoored_frequencies() {
  const VesselBlock& v = tpcm.v1;
  HIMEM& h = himem;
  const float G = wavcom.G;
  // The added masses use the frequencies left by the previous pass, which closes the fixed-point
  // loop. The argument w^2 R/G is k R with the deep-water wave number.
  const float PMS = PMASD(h.WP * h.WP * h.R / G) * h.PCONST;
  const float HMS = HMASD(h.WH * h.WH * h.R / G) * h.HCONST;
  h.PTCHI = h.PTCH1 + PMS + h.SKAMRL;
  h.RMAS1 = h.PMAS1 = PMS;
  h.ROLI = h.ROL1 + h.RMAS1 + h.SKAMRL;
  h.HVMAS = h.HVM1 + HMS + h.SKAMHV;
  h.SGMAS = (1.0f + h.CSG) * h.HVM1;
  // Switch 0 derives the frequency from restoring over inertia and 1 from the user's period;
  // another value leaves omega as it was. Missing inertia, restoring or period gives 0, which
  // grid_point places at the last row.
  auto natural = [](std::int32_t user, float period, float restoring, float inertia, float& omega) {
    if (user == 0) {
      const float r = inertia != 0.0f ? restoring / inertia : 0.0f;
      omega = r > 0.0f ? std::sqrt(r) : 0.0f;
    } else if (user == 1) {
      omega = period > 0.0f ? kHullTwoPi / period : 0.0f;
    }
  };
  natural(v.LPTPRD, v.PITPRD, h.PRMT, h.PTCHI, h.WP);
  natural(v.LHVPRD, v.HEVPRD, h.HC, h.HVMAS, h.WH);
  natural(v.LRLPRD, v.ROLPRD, h.PRMT, h.ROLI, h.WR);
}

// One mode block of the moored iteration.
struct ModeBlock {
  Slot slot;
  bool angular;           // probed by the wave slope, not the height
  const cfloat* C;        // the natural-frequency response; none for yaw
  std::int32_t period_switch, damping_switch;
  float& spring;
  float& damping;
  float& omega;
};

// Estimates spring and damping from DYNSPR and updates the mode's frequency. The members of
// ModeBlock are references, so results go straight into the case record and HIMEM; a switch that
// is set protects the user's own value from being overwritten.
void run_block(ModeBlock b, Iteration& it) {
  if (b.period_switch != 0 && b.damping_switch != 0) return;
  const TPCM& t = tpcm;
  HIMEM& h = himem;
  const float RHO = wavcom.RHOWTR;
  it.block_ran = true;
  HTSLOP(t.DEPTH, wavcom.G, t.LSLPHT, t.SLPHT, b.omega, it.WHGT, it.WSLOPE);
  const float a1 = kProbe * (b.angular ? it.WSLOPE : it.WHGT);
  Reaction r = probe(b.slot, a1, b.omega);
  const float spring = r.spring;
  float damping = r.damping;
  if (b.C != nullptr) {
    // The damping is probed again at the amplitude of the mode's response, while the spring keeps
    // the small probe's value. Yaw has no response, so both of its values come from the small
    // probe.
    const float a2 = wavcom.DURFAC * it.WHGT * std::abs(*b.C);
    damping = probe(b.slot, a2, b.omega).damping;
    if (b.slot == kSurge) it.SRGAMT = a2;
  }
  if (b.damping_switch == 0) b.damping = damping;
  if (b.period_switch != 0) return;
  b.spring = spring;
  // The base is the unmoored frequency of this pass, not b.omega, so the mooring spring is not
  // added again on every pass. A base of 1.0 and a spring term of 0.44 give sqrt(1.44) = 1.2. A
  // negative spring can lower the frequency to 0 but no further.
  auto moored = [&](float base2, float inertia) {
    const float w2 = base2 + (inertia != 0.0f ? b.spring / (RHO * inertia) : 0.0f);
    return std::sqrt(std::max(w2, 0.0f));
  };
  // Surge, sway and yaw have no hydrostatic restoring, so the mooring alone sets their frequency.
  auto horizontal = [&](float inertia) {
    return b.spring > 0.0f && inertia > 0.0f ? std::sqrt(b.spring / (RHO * inertia)) : kNoSpring;
  };
  switch (b.slot) {
    case kHeave: b.omega = moored(it.WH0 * it.WH0, h.HVMAS); break;
    case kPitch: b.omega = moored(it.WP0 * it.WP0, h.PTCHI); break;
    case kRoll: b.omega = moored(it.WR0 * it.WR0, h.ROLI); break;
    case kSurge:
    case kSway: b.omega = horizontal(h.SGMAS); break;
    case kYaw: b.omega = horizontal(h.YAWI); break;
  }
}

void moored_pass(Iteration& it) {
  VesselBlock& v = tpcm.v1;
  HIMEM& h = himem;
  const std::int32_t zero = 0;
  // Has to precede the blocks: it fills the responses they read, using the grid rows, springs and
  // damping of the previous pass.
  DSKFRC(zero);
  run_block({kHeave, false, &h.CHVRAX, v.LHVPRD, v.LHVDMP, v.HVK, v.HVMDMP, h.WH}, it);
  run_block({kPitch, true, &h.CPTRAX, v.LPTPRD, v.LPTDMP, v.PTK, v.PTMDMP, h.WP}, it);
  run_block({kRoll, true, &h.CRLRAX, v.LRLPRD, v.LRLDMP, v.RLK, v.RLMDMP, h.WR}, it);
  run_block({kSurge, false, &h.CSGRAX, v.LSGPRD, v.LSGDMP, v.SGK, v.SGMDMP, h.WSG}, it);
  run_block({kSway, false, &h.CSWRAX, v.LSWPRD, v.LSWDMP, v.SWK, v.SWMDMP, h.WSW}, it);
  run_block({kYaw, true, nullptr, v.LYWPRD, v.LYWDMP, v.YWK, v.YWMDMP, h.WY}, it);
}

void place_all() {
  HIMEM& h = himem;
  // These rows pick the waves that DSKFRC uses in the next pass.
  h.JP = grid_point(h.WP);
  h.JR = grid_point(h.WR);
  h.JH = grid_point(h.WH);
  h.JSG = grid_point(h.WSG);
  h.JSW = grid_point(h.WSW);
  h.JY = grid_point(h.WY);
}

bool indices_unchanged(const Iteration& it) {
  const HIMEM& h = himem;
  return h.JR == it.J[0] && h.JP == it.J[1] && h.JH == it.J[2] && h.JSG == it.J[3] && h.JSW == it.J[4] &&
         h.JY == it.J[5];
}

// The twelve iterated values, in AVGUPD's order.
void current_values(float* out) {
  const HIMEM& h = himem;
  const VesselBlock& v = tpcm.v1;
  const float values[12] = {h.WH, h.WP, h.WR, h.WY, h.WSG, h.WSW,
                            v.HVMDMP, v.PTMDMP, v.RLMDMP, v.SGMDMP, v.SWMDMP, v.YWMDMP};
  std::copy(values, values + 12, out);
}

bool converged(const Iteration& it) {
  float cur[12];
  current_values(cur);
  // The first six values are frequencies, the rest damping. A change from 1.00 to 1.02 gives
  // 0.0196, which fails the frequency limit of 0.01 but would pass the damping limit of 0.05.
  for (int k = 0; k < 12; ++k) {
    if (relative_change(it.saved[k], cur[k]) > (k < 6 ? kFrequencyTol : kDampingTol)) return false;
  }
  return true;
}

void relax(Iteration& it) {
  HIMEM& h = himem;
  VesselBlock& v = tpcm.v1;
  float* s = it.saved;
  AVGUPD(h.WH, s[0], h.WP, s[1], h.WR, s[2], h.WY, s[3], h.WSG, s[4], h.WSW, s[5], v.HVMDMP, s[6], v.PTMDMP, s[7],
         v.RLMDMP, s[8], v.SGMDMP, s[9], v.SWMDMP, s[10], v.YWMDMP, s[11]);
}

void trace_indices(const Iteration& it) {
  const HIMEM& h = himem;
  // Each pair is the index saved before the last pass and the one after it, so this has to run
  // before save_indices.
  write_free(tpcm.EDUNIT, std::string_view("JRR,JR,JPP,JP,JHH,JH,JGG,JSG,JWW,JSW,JYY,JY"));
  write_free(tpcm.EDUNIT, it.J[0], h.JR, it.J[1], h.JP, it.J[2], h.JH, it.J[3], h.JSG, it.J[4], h.JSW, it.J[5],
             h.JY);
}

void save_indices(Iteration& it) {
  const HIMEM& h = himem;
  // indices_unchanged compares in this same order.
  it.J[0] = h.JR;
  it.J[1] = h.JP;
  it.J[2] = h.JH;
  it.J[3] = h.JSG;
  it.J[4] = h.JSW;
  it.J[5] = h.JY;
}

void surge_energy_table(Iteration& it) {
  const VesselBlock& v = tpcm.v1;
  LINCOM& L = lincom;
  // When the user gave every period and damping no block has set WHGT, so it is computed here.
  if (!it.block_ran) HTSLOP(tpcm.DEPTH, wavcom.G, tpcm.LSLPHT, tpcm.SLPHT, himem.WSG, it.WHGT, it.WSLOPE);
  float step = 0.0f;
  if (v.LSGPRD == 0 || v.LSGDMP == 0) {
    // SRGAMT stays 0 if the surge block made no response probe; WHGT then sets the range. SRGAMT 9
    // and WHGT 4 give a step of 2 x 9/90 = 0.2.
    step = 2.0f * std::max(it.SRGAMT, it.WHGT) / static_cast<float>(kEnergyPoints);
  } else {
    step = 8.0f * wavcom.DURFAC * it.WHGT / static_cast<float>(kEnergyPoints);
  }
  const float w = wavcom.TAVG != 0.0f ? kHullTwoPi / wavcom.TAVG : 0.0f;
  // The first element holds the spacing of the table, not an offset.
  L.WVOFST(1) = step;
  L.WFERGF(1) = 0.0f;
  // Running sum of |net x| times step: point 1 is zero offset with zero energy, and point 3 adds
  // the values at one and two steps. Point 90 lies at 89 steps.
  for (std::int32_t i = 2; i <= kEnergyPoints; ++i) {
    const Reaction r = probe(kSurge, static_cast<float>(i - 1) * step, w);
    L.WFERGF(i) = L.WFERGF(i - 1) + std::abs(r.netx) * step;
  }
}

[[noreturn]] void index_failure() {
  write_fmt(tpcm.EDUNIT, "(' ++> Failure in natural period loop; change',' wave period grid and retry.')");
  PRSRET(tpcm.EDUNIT, platform::kKeyboardUnit, tpcm.LBACK);
  platform::stop_program(platform::kExitError, "Failure in natural period loop; change wave period grid and retry.");
}

}  // namespace

void DSKCHR() {
  TPCM& t = tpcm;
  VesselBlock& v = t.v1;
  HIMEM& h = himem;
  equivalent_disc();
  // All modes start at the last grid row, so DSKFRC has valid rows in the first pass.
  h.JP = h.JH = h.JR = h.JSG = h.JSW = h.JY = t.NWP;
  const bool feedback = v.MORFBK == kMooringFeedback;
  if (feedback) {
    // For this creator code LINDRV runs with the two vessel blocks exchanged. The second exchange
    // has to follow, because v refers to the first block throughout.
    const bool buoy_second = t.CREATR == kCreatorCalmBuoy;
    if (buoy_second) exchange_vessel_blocks();
    LINDRV(lincom.RANCK.data(), lincom.ZANCK.data());
    if (buoy_second) exchange_vessel_blocks();
    // The clamp keeps the index inside the frequency table even when NWP is 0.
    const float w_last = wavcom.W(std::clamp(t.NWP, 1, kNarray));
    h.WSG = h.WSW = h.WY = h.WP = h.WR = h.WH = w_last;
  }

  Iteration it;
  std::int32_t ITRATN = 0, ITRY = 0;
  for (;;) {
    ++ITRATN;
    if (t.NBUG == 1) trace_indices(it);
    save_indices(it);
    unmoored_frequencies();
    if (feedback) {
      // With the switch at 1, SGK, SWK and YWK hold the user's period, not a spring: 100 gives 2
      // pi/100 = 0.0628.
      if (v.LSGPRD == 1) h.WSG = v.SGK != 0.0f ? kHullTwoPi / v.SGK : 0.0f;
      if (v.LSWPRD == 1) h.WSW = v.SWK != 0.0f ? kHullTwoPi / v.SWK : 0.0f;
      if (v.LYWPRD == 1) h.WY = v.YWK != 0.0f ? kHullTwoPi / v.YWK : 0.0f;
    }
    // Kept before moored_pass overwrites them with the moored frequencies.
    it.WP0 = h.WP;
    it.WH0 = h.WH;
    it.WR0 = h.WR;
    if (!feedback) {
      place_all();
      if (indices_unchanged(it)) break;
      if (ITRATN > kMaxPassesUnmoored) {
        const HIMEM& c = h;
        // At the pass limit a mode that still hops between neighbouring rows is accepted; a larger
        // jump stops the run.
        const std::int32_t moved = std::max({std::abs(c.JR - it.J[0]), std::abs(c.JP - it.J[1]),
                                             std::abs(c.JH - it.J[2]), std::abs(c.JSG - it.J[3]),
                                             std::abs(c.JSW - it.J[4]), std::abs(c.JY - it.J[5])});
        if (moved > 1) index_failure();
        break;
      }
      continue;
    }
    moored_pass(it);
    place_all();
    const bool settled = converged(it);
    if (settled && indices_unchanged(it)) break;
    // Averaging starts after 20 passes, to damp an iteration that oscillates instead of settling.
    if (!settled && ITRATN > kUnrelaxed) relax(it);
    if (ITRATN > kPassesPerAttempt) {
      ++ITRY;
      if (ITRY > kSilentRestarts && !dskchr_another_attempt(ITRY)) break;
      // The restart keeps the current estimates but turns averaging off again for its first 20
      // passes. The first two restarts are silent; later ones ask, and a refusal leaves the loop
      // with the values reached.
      ITRATN = 0;
    } else if (!settled) {
      current_values(it.saved);
    }
  }
  if (feedback) surge_energy_table(it);
}

}  // namespace harlox
