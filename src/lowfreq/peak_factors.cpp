#include "lowfreq/peak_factors.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "environment/drift.hpp"
#include "lines/peak.hpp"
#include "records/case_units.hpp"
#include "records/equilb.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "util/vectors.hpp"

namespace harlox {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kSecondsPerHour = 3600.0f;
// Floor of every squared peak factor.
constexpr float kLeastSquaredFactor = 4.4f;
// Added to the squared factor for the median, the mean and the mean plus one
// standard deviation of the maximum.
constexpr float kMedianShift = 0.733f;
constexpr float kMeanShift = 1.1544f;
constexpr float kMeanPlusSigmaShift = 3.9032f;
// Smallest mean force (kips, or ft-kips for a mode that turns) and spectral
// density at the natural frequency (kips^2 s, or (ft-kips)^2 s) that take a
// group correction.
constexpr float kLeastCorrectedKips = 0.1f;
// The first mode that turns (high sway-yaw, then roll and pitch): its mean
// forces and densities are moments.
constexpr std::int32_t kFirstTurningMode = 3;
// Drift (reflection) and drag impulse constants of the group pulse.
constexpr float kDriftBandwidth = 2.0f;
constexpr float kDragBandwidth = 4.5f;
constexpr float kDriftImpulse = 11.36f;
constexpr float kDragImpulse = 3.58f;
constexpr float kDragImpulsePower = 1.5f;
// The Gaussian reference energy's constant (kept at this rounding).
constexpr float kGaussianEnergy = 0.7854f;
// Below this fraction of critical damping a hill factor under 1 becomes 1.
constexpr float kLightDamping = 0.1f;
// Slot of the variance due to user force 1 in a mode record (2 and 3 follow).
constexpr int kUserForceVarianceSlot = 31;
constexpr int kUserForces = 3;
// The drift component of the peak search: surge for these force components.
constexpr std::int32_t kSurgeComponent = 1;
constexpr std::int32_t kSwayComponent = 2;
constexpr std::int32_t kRollForce = 5;
constexpr std::int32_t kOn = 1;

// The least mean force and spectral density of mode IMOTN that take a group
// correction, in the case's units: one quantity in both unit systems, so
// that a case and its metric conversion correct the same seas.
struct LeastCorrected {
  float mean_force;  // force (moment for a turning mode)
  float density;     // force^2 s (moment^2 s)
};

LeastCorrected least_corrected(std::int32_t IMOTN) {
  const int arm = IMOTN >= kFirstTurningMode ? 1 : 0;
  return {case_quantity(kLeastCorrectedKips, 1, arm), case_quantity(kLeastCorrectedKips, 2, 2 * arm)};
}

bool corrected(const LeastCorrected& least, float density, float mean_force) {
  return density >= least.density && std::fabs(mean_force) >= least.mean_force;
}

// Impulse of the drift or drag groups and their duration in radians of mode
// phase, from the bandwidth raised to at least four natural frequencies.
struct GroupPulse {
  float impulse;
  float width;
};

GroupPulse group_pulse(float bandwidth_factor, float mean_force, float density, float WVAL, float amplitude) {
  float bandwidth = bandwidth_factor * mean_force * mean_force / density;
  if (bandwidth < 4.0f * WVAL) bandwidth = 4.0f * WVAL;
  return {(amplitude - 4.0f * kPi) * mean_force / bandwidth, 4.0f * kPi * WVAL / bandwidth};
}

// First peak (P side) and first trough (Q side) of the damped mode after a
// pulse of duration TPULSE; 0 for an over-critically damped mode.
std::pair<float, float> overshoots(logical SUBCRT, float ZETAQ, float ZETSQT, float TPULSE) {
  if (SUBCRT == 0) return {0.0f, 0.0f};
  const float AFAC = std::exp(ZETAQ * TPULSE);
  const float PHIBFC = ZETSQT * TPULSE;
  const float DELTFC = std::sqrt(1.0f + AFAC * (AFAC - 2.0f * std::cos(PHIBFC)));
  const float QPHASE = REDRAD(std::atan2(AFAC * std::sin(PHIBFC), AFAC * std::cos(PHIBFC) - 1.0f));
  const float TPKSQP = QPHASE / ZETSQT;
  const float TTRSQP = kPi / ZETSQT + TPKSQP;
  return {DELTFC * std::exp(-ZETAQ * TPKSQP) / TPULSE, DELTFC * std::exp(-ZETAQ * TTRSQP) / TPULSE};
}

// On a single-point mooring a drift force square to the offset direction
// brings the factors back to the Gaussian value.
float single_point_weight(float GLREL) {
  const float TMPVAR = std::fabs(GLREL) - 0.5f * kPi;
  if (std::fabs(TMPVAR) >= 0.25f * kPi) return 1.0f;
  const float s = std::sin(2.0f * TMPVAR);
  return s * s * s * s;
}

PeakStatistics statistics(float squared) {
  return {std::sqrt(squared), std::sqrt(squared + kMeanShift), std::sqrt(squared + kMedianShift),
          std::sqrt(squared + kMeanPlusSigmaShift)};
}

// One wave system's group factors on the two sides of the mode's axis
// (multiples of the Gaussian squared factor; 0 where the correction does
// not act): PKFAC_PREP's M value on the side of the system's impulse, its P
// value on the other.
struct SidedGroupFactors {
  float plus = 0.0f;   // toward the positive end of the axis
  float minus = 0.0f;  // toward the negative end
};

SidedGroupFactors by_side(float PKFWVP, float PKFWVM, float IMPULSE_SIDE) {
  if (IMPULSE_SIDE > 0.0f) return {PKFWVM, PKFWVP};
  return {PKFWVP, PKFWVM};
}

// The group correction is left out of a legacy single-point run except for
// the surge force component.
bool group_correction_applies(std::int32_t IFORC) {
  return !(tpcm.v1.LSPM != 0 && tpcm.LEGACY_ID != 0 && IFORC > kSurgeComponent);
}

}  // namespace

void PKFAC_PREP(const std::int32_t& L_WAVES, const std::int32_t& IWAVID, const float* PSD, const std::int32_t& IFORC,
                const float& WVAL, const float& T_PEAK, const WaveSystemForces& waves, const float& OSCYLS,
                const logical& SUBCRT, const float& ZETAQ, const float& ZETSQT, float& VRGAUS, float& PKFWVP,
                float& PKFWVM, const logical& GOTWAVREF, const logical& GOTWAVDRG, float& IMPULSE_SIDE) {
  if (L_WAVES != kOn || (GOTWAVREF == 0 && GOTWAVDRG == 0) || tpcm.LEGPKF != 0) return;
  const bool with_drag = tpcm.LEGDRG == 0 && GOTWAVDRG != 0;
  // Drag left out and no drift large enough: no pulse at all, so the
  // system's variance stays Gaussian (the pulse duration would be 0/0).
  if (GOTWAVREF == 0 && !with_drag) return;

  const std::int32_t LCOMP = (IFORC == kSurgeComponent || IFORC == kRollForce) ? kSurgeComponent : kSwayComponent;
  std::int32_t IDFTPK = 0;
  (void)GRPSPD(PSD, LCOMP, waves.ATTACK, IDFTPK, IWAVID);
  // An empty wave grid has no drift peak and no wave cycles to count.
  if (IDFTPK < 1) return;

  const float RCYCLS = kSecondsPerHour * tpcm.DURATN / tpcm.T(IDFTPK);
  const float DCYCLS = kSecondsPerHour * tpcm.DURATN / T_PEAK;
  const GroupPulse drift = GOTWAVREF != 0 ? group_pulse(kDriftBandwidth, waves.FWVRF, waves.WVSPCR, WVAL,
                                                        kDriftImpulse * std::log(RCYCLS))
                                          : GroupPulse{0.0f, 0.0f};
  const GroupPulse drag =
      with_drag ? group_pulse(kDragBandwidth, waves.FWVDG, waves.WVSPCD, WVAL,
                              kDragImpulse * std::pow(std::log(DCYCLS), kDragImpulsePower))
                : GroupPulse{0.0f, 0.0f};
  const float REFIMP = drift.impulse;
  const float DRGIMP = drag.impulse;
  const float TPULSE = (drift.width * REFIMP * REFIMP + drag.width * DRGIMP * DRGIMP) /
                       (REFIMP * REFIMP + DRGIMP * DRGIMP);

  const float kick = WVAL * (REFIMP + DRGIMP);
  const float ERGIMP = 0.5f * kick * kick;
  const float FTOTL = waves.FWVRF + waves.FWVDG;
  const float held = FTOTL * TPULSE;
  const float ERGIMM = 0.5f * held * held;
  const float ERGAUS = kGaussianEnergy * std::log(OSCYLS) * waves.SPTWAV * WVAL / ZETAQ;
  const float ERGRATP = ERGIMP / ERGAUS;
  const float ERGRATM = ERGIMM / ERGAUS;

  const auto [OVSHTP, OVSHTM] = overshoots(SUBCRT, ZETAQ, ZETSQT, TPULSE);
  float PKFWVP_HILL = ERGRATP * OVSHTP * OVSHTP;
  float PKFWVM_HILL = ERGRATP * OVSHTM * OVSHTM;
  if (PKFWVP_HILL < 1.0f && ZETAQ < kLightDamping) {
    PKFWVP_HILL = 1.0f;
    PKFWVM_HILL = 1.0f;
  }
  const float PKFWVM_HOLE = ERGRATM * OVSHTP * OVSHTP;
  if (PKFWVM_HOLE > PKFWVM_HILL) PKFWVM_HILL = PKFWVM_HOLE;

  // The first peak after a pulse lies the way of the impulse, the first
  // trough and a hole in the groups the other way: M names the impulse's
  // side, P the other (the caller places them by IMPULSE_SIDE).
  PKFWVP = PKFWVM_HILL;
  PKFWVM = PKFWVP_HILL;
  IMPULSE_SIDE = REFIMP + DRGIMP < 0.0f ? -1.0f : 1.0f;
  if (tpcm.v1.LSPM != 0) {
    const float WAVFIX = single_point_weight(waves.GLREL);
    PKFWVP = 1.0f + (PKFWVP - 1.0f) * WAVFIX;
    PKFWVM = 1.0f + (PKFWVM - 1.0f) * WAVFIX;
  }
  VRGAUS = VRGAUS - waves.VRWAVR - waves.VRWAVD;
}

void GETUSR(const std::int32_t& IMOTN, float& UPKSQR, const float& PKFACG, float& VRGAUS) {
  UPKSQR = 0.0f;
  const VesselBlock& v = tpcm.v1;
  if (v.AUXFRC != kOn) return;
  if (IMOTN < 1 || IMOTN > kLowFrequencyModes) return;  // no such mode: no user-force variance
  const float factors[kUserForces] = {v.PKFCM1, v.PKFCM2, v.PKFCM3};
  const bool on[kUserForces] = {true, v.AXFC2 == kOn, v.AXFC3 == kOn};
  const auto& record = equilb.mode_record(IMOTN);
  for (int k = 0; k < kUserForces; ++k) {
    if (!on[k] || !(factors[k] > 0.0f)) continue;
    const float variance = record(kUserForceVarianceSlot + k);
    VRGAUS -= variance;
    UPKSQR += factors[k] * factors[k] * variance / PKFACG;
  }
}

void PKCALC2(const std::int32_t& IMOTN, const std::int32_t& IFORC, const float& TVAL, const float& GAMMOD,
             const float& VARMOD, const WaveSystemForces& sea, const WaveSystemForces& swell, PeakStatistics& P,
             PeakStatistics& Q, float& SIDE) {
  // A mode that does not swing (period 0) has no cycles: the fewest count
  // applies, as for a storm shorter than a few periods.
  float OSCYLS = TVAL != 0.0f ? kSecondsPerHour * tpcm.DURATN / TVAL : 0.0f;
  if (OSCYLS < kFewestCycles) OSCYLS = kFewestCycles;
  const LeastCorrected least = least_corrected(IMOTN);
  const logical GOTWAVREF = corrected(least, sea.WVSPCR, sea.FWVRF);
  const logical GOTWAVDRG = corrected(least, sea.WVSPCD, sea.FWVDG);
  const logical GOTSWLREF = corrected(least, swell.WVSPCR, swell.FWVRF);
  const logical GOTSWLDRG = corrected(least, swell.WVSPCD, swell.FWVDG);

  const float PKFACG = 2.0f * std::log(OSCYLS);
  float VRGAUS = VARMOD;
  const float WVAL = TVAL != 0.0f ? 2.0f * kPi / TVAL : 0.0f;
  SidedGroupFactors seaside, swellside;

  if (group_correction_applies(IFORC)) {
    const float ZETAQ = 0.5f * GAMMOD;
    const logical SUBCRT = ZETAQ < 1.0f;
    const float ZETSQT = SUBCRT != 0 ? std::sqrt(std::fabs(1.0f - ZETAQ * ZETAQ)) : 0.0f;
    float PKFWVP = 0.0f, PKFWVM = 0.0f, PKFSWP = 0.0f, PKFSWM = 0.0f, sea_side = 1.0f, swell_side = 1.0f;
    PKFAC_PREP(tpcm.LRANDM, 1, wavcom.WPSD.data(), IFORC, WVAL, wavcom.TPK, sea, OSCYLS, SUBCRT, ZETAQ,
               ZETSQT, VRGAUS, PKFWVP, PKFWVM, GOTWAVREF, GOTWAVDRG, sea_side);
    PKFAC_PREP(tpcm.LSWELL, 2, wavcom.SWLPSD.data(), IFORC, WVAL, tpcm.SWELPD, swell, OSCYLS, SUBCRT, ZETAQ,
               ZETSQT, VRGAUS, PKFSWP, PKFSWM, GOTSWLREF, GOTSWLDRG, swell_side);
    seaside = by_side(PKFWVP, PKFWVM, sea_side);
    swellside = by_side(PKFSWP, PKFSWM, swell_side);
  }

  float UPKSQR = 0.0f;
  if (tpcm.v1.AUXFRC != 0) GETUSR(IMOTN, UPKSQR, PKFACG, VRGAUS);

  // The squared factors of the two sides of the mode's axis: each wave
  // system's share takes its factor for that side, wherever the other
  // system's impulse points; the Gaussian part and the user forces are the
  // same on both sides.
  float PLUS2 = PKFACG;
  float MINUS2 = PKFACG;
  if (VARMOD > 0.0f && tpcm.FORCE_GAUSS == 0) {
    const float common = UPKSQR + VRGAUS;
    PLUS2 = PKFACG * (common + seaside.plus * (sea.VRWAVR + sea.VRWAVD) +
                      swellside.plus * (swell.VRWAVR + swell.VRWAVD)) / VARMOD;
    MINUS2 = PKFACG * (common + seaside.minus * (sea.VRWAVR + sea.VRWAVD) +
                       swellside.minus * (swell.VRWAVR + swell.VRWAVD)) / VARMOD;
  }
  if (PLUS2 < kLeastSquaredFactor) PLUS2 = kLeastSquaredFactor;
  if (MINUS2 < kLeastSquaredFactor) MINUS2 = kLeastSquaredFactor;
  SIDE = PLUS2 > MINUS2 ? 1.0f : (PLUS2 < MINUS2 ? -1.0f : 0.0f);
  P = statistics(std::max(PLUS2, MINUS2));
  Q = statistics(std::min(PLUS2, MINUS2));
}

}  // namespace harlox
