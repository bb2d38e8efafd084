/*
 * Works out how far the slow motion carries the vessel at one statistic level and passes that on
 * to the lines. One LevelExtremes, owned by the caller, goes through the steps: the linear
 * extremes are written first, a single-point mooring then folds its yaw into surge and sway, and
 * the energy correction works on one surge or other mode value at a time. The yaw step reads what
 * the linear step wrote, so it must follow it within the same level. Deviation factors, energy
 * tables and line geometry come from the shared records, which must be filled beforehand.
 */
#include "excursions/level_extremes.hpp"

#include <cmath>

#include "excursions/force_components.hpp"
#include "excursions/lf_summary.hpp"
#include "excursions/lowpk2.hpp"
#include "mooring/nlncor.hpp"
#include "records/codes.hpp"
#include "records/equilb.hpp"
#include "records/ergcom.hpp"
#include "records/lincom.hpp"
#include "records/outcom.hpp"
#include "records/pascom.hpp"
#include "records/tpcm.hpp"
#include "util/creator_codes.hpp"
#include "util/quotient.hpp"

namespace harlox {

namespace {

constexpr std::int32_t kStormLevel = kOffsetCaseStormExtreme;
// The level at which the roll and pitch deviations are formed.
constexpr std::int32_t kRollPitchLevel = 1;
// The plus extremes of the linear storm level are positive in every mode.
constexpr float kPositive = 1.0f;
// The roll and pitch deviations are taken as they are.
constexpr float kUnscaled = 1.0f;
// The correction's table of a spread mooring is a step; a single-point
// surge's is the offset table.
constexpr logical kStepTable = 0;
constexpr logical kOffsetTable = 1;

}  // namespace

// ---- Linear extremes.

void sided_extremes(float MARKER, float OFFSET_SIGN, float BIG, float SMALL, float SIGMA, float& PLUS,
                    float& MINUS) {
  // With OFFSET_SIGN -1, SIGMA 4 and factors 3 on the plus side and 2 on the minus side, PLUS is
  // -12 and MINUS is +8: plus means away from the origin along the mean offset, not a positive
  // number.
  PLUS = OFFSET_SIGN * PK_FAC_LOC(kIncreasePass, MARKER, BIG, SMALL) * SIGMA;
  MINUS = -OFFSET_SIGN * PK_FAC_LOC(kReducePass, MARKER, BIG, SMALL) * SIGMA;
}

void storm_extremes(LevelExtremes& x, const ModeDeviations& sigma, float SURGE_SIGN, float SWAY_SIGN,
                    float YAW_SIGN) {
  const EQUILB& e = equilb;
  // One marker per mode serves the extreme, expected and plus-one-deviation sets alike, so the
  // larger factor falls on the same side in all three.
  const float ms = e.PK_SURG_SIDE(), ml = e.PK_SWAY_SIDE(), mh = e.PK_YAW_SIDE();
  const float s1 = sigma.surge, s2 = sigma.low, s3 = sigma.high;
  sided_extremes(ms, SURGE_SIGN, e.FSGPK(), e.FSGPQ(), s1, x.SRG, x.SRGMIN);
  sided_extremes(ml, SWAY_SIGN, e.FLOPK(), e.FLOPQ(), s2, x.SWY, x.SWYMIN);
  sided_extremes(mh, YAW_SIGN, e.FHIPK(), e.FHIPQ(), s3, x.YAW, x.YAWMNQ);
  sided_extremes(ms, SURGE_SIGN, e.FSGPKM(), e.FSGPQM(), s1, x.SGMVP, x.SGMVM);
  sided_extremes(ml, SWAY_SIGN, e.FLOPKM(), e.FLOPQM(), s2, x.SWMVP, x.SWMVM);
  sided_extremes(mh, YAW_SIGN, e.FHIPKM(), e.FHIPQM(), s3, x.YWMVP, x.YWMVM);
  sided_extremes(ms, SURGE_SIGN, e.FSGPKS(), e.FSGPQS(), s1, x.SGSVP, x.SGSVM);
  sided_extremes(ml, SWAY_SIGN, e.FLOPKS(), e.FLOPQS(), s2, x.SWSVP, x.SWSVM);
  sided_extremes(mh, YAW_SIGN, e.FHIPKS(), e.FHIPQS(), s3, x.YWSVP, x.YWSVM);
}

void linear_level_extremes(LevelExtremes& x, std::int32_t LEVEL, const ModeDeviations& sigma) {
  // Level 3 must leave here: below, it would be taken as three sigma instead of using the peak
  // factors.
  if (LEVEL == kStormLevel) {
    storm_extremes(x, sigma, kPositive, kPositive, kPositive);
    return;
  }
  const float f = static_cast<float>(LEVEL);
  x.SRG = f * sigma.surge;
  x.SWY = f * sigma.low;
  x.YAW = f * sigma.high;
  x.SRGMIN = -x.SRG;
  x.SWYMIN = -x.SWY;
  x.YAWMNQ = -x.YAW;
}

// ---- Equal-energy correction.

ModeTable mode_table(HorizontalMode m) {
  const ERGCOM& g = ergcom;
  const EQUILB& e = equilb;
  // Yaw leaves the switch and is served by the return after it, so each path returns a table. ERG
  // and STEP point into ERGCOM, while spring, load and offset are copied, so a table built before
  // those are set keeps the old values.
  switch (m) {
    case HorizontalMode::Surge: return {g.SRGERG.data(), g.EQBSRG, &g.DXSRG, g.SPRNGX, e.FXENV, g.SRGOFF, kStepTable};
    case HorizontalMode::Sway: return {g.SWYERG.data(), g.EQBSWY, &g.DYSWY, g.SPRNGY, e.FYENV, g.SWYOFF, kStepTable};
    case HorizontalMode::Yaw: break;
  }
  return {g.YAWERG.data(), g.EQBYAW, &g.DZYAW, g.SPRNGZ, e.TZENV, g.YAWOFF, kStepTable};
}

ModeTable tilt_mode_table(float SPRNG, float EQLOFF) {
  ModeTable m = mode_table(HorizontalMode::Surge);
  m.SPRNG = SPRNG;
  m.EQLOFF = EQLOFF;
  return m;
}

ModeTable single_point_surge_table() {
  const ERGCOM& g = ergcom;
  const EQUILB& e = equilb;
  return {g.SRGERG.data(), g.EQBSRG, e.OFFSET.data(), g.SPRNGX, stable_equilibrium_force(), g.REQLIB, kOffsetTable};
}

float equal_energy_extreme(const ModeTable& m, float LINEAR, std::int32_t& MIN) {
  // Starting from LINEAR means the linear value is returned should the correction leave out
  // unwritten.
  float out = LINEAR;
  NLNCOR(m.ERG, m.EQB, m.STEP, LINEAR, out, m.SPRNG, m.FENV, m.EQLOFF, tpcm.v1.NUMTAB(), MIN, m.LSPM, tpcm.EDUNIT);
  return out;
}

// ---- Single-point mooring.

SinglePointSurges single_point_yaw_swing(LevelExtremes& x, bool STORM, float YAW_COR_FAC) {
  const EQUILB& e = equilb;
  const float a = std::fabs(e.YAWARM);
  const float d = e.GOFANG - e.VESANG;
  const float s = std::sin(d);
  const float c = std::cos(d);
  // The expected-extreme fields stay zero at levels 1 and 2; single_point_extremes reads them only
  // at the storm level.
  SinglePointSurges out{};
  if (STORM) {
    // The swing along the offset, taken at the deviation level of each set:
    // YAWTMP / FHIPK is 2 sigma_h a |sin d|.
    const float YAWTMP = YAW_COR_FAC * std::fabs(x.YAW * a * s);
    out.plus = x.SRG + quotient_or_zero(YAWTMP, e.FHIPK());
    out.minus = x.SRGMIN - quotient_or_zero(YAWTMP, e.FHIPK());
    out.mean_plus = x.SGMVP + quotient_or_zero(YAWTMP, e.FHIPKM());
    out.mean_minus = x.SGMVM - quotient_or_zero(YAWTMP, e.FHIPKM());
    out.spread_plus = x.SGSVP + quotient_or_zero(YAWTMP, e.FHIPKS());
    out.spread_minus = x.SGSVM - quotient_or_zero(YAWTMP, e.FHIPKS());
    // The expected sways must be taken before the expected yaws are cleared below.
    x.SWMVP = std::fabs(x.YWMVP * a * c);
    x.SWMVM = -x.SWMVP;
    x.SWSVP = std::fabs(x.YWSVP * a * c);
    x.SWSVM = -x.SWSVP;
    x.YWMVP = 0.0f;
    x.YWMVM = 0.0f;
    x.YWSVP = 0.0f;
    x.YWSVM = 0.0f;
  } else {
    // The sign of the swing drops out in the square. With SRG 3, YAW 0.1, arm 40 and d a right
    // angle, the swing is 4, plus is 5 and minus -5, and the sway below is 0.
    const float swing = x.YAW * a * s;
    out.plus = std::sqrt(x.SRG * x.SRG + swing * swing);
    out.minus = -out.plus;
  }
  // Across the offset the yaw appears as sway at the yaw arm.
  x.SWY = std::fabs(x.YAW * a * c);
  x.SWYMIN = -x.SWY;
  // The yaw now lives in the surges and the sway, so keeping it would count it twice. A second
  // call on the same extremes would find no yaw and set the sway to 0.
  x.YAW = 0.0f;
  x.YAWMNQ = 0.0f;
  return out;
}

// ---- Roll and pitch.

void low_frequency_roll_pitch(std::int32_t LEVEL) {
  const std::int32_t creator = tpcm.CREATR;
  if (LEVEL != kRollPitchLevel || (creator != kCreatorTlp && creator != kCreatorSpar)) return;
  EQUILB& e = equilb;
  float SIGR[10];
  float SIGP[10];
  const float theta = -e.MODE_ROT_ANG;
  PR_SIG_ROT(SIGR, SIGP, theta, kUnscaled, kUnscaled, pascom.VTCRRS, pascom.VTCRPS);
  // Element 0 is the total over the sources; the nine single-source values are dropped.
  e.SIG_LF_RL = SIGR[0];
  e.SIG_LF_PT = SIGP[0];
}

// ---- Lines.

float aligned_excursion(float THETA, float SURGE_FACTOR, float SWAY_FACTOR) {
  // A sum of squares: never negative.
  float VAR_TOTL = 0.0f;
  VAR_ALIGNED(VAR_TOTL, THETA, SURGE_FACTOR, SWAY_FACTOR);
  return std::sqrt(VAR_TOTL);
}

float single_point_line_excursion(float ALONG, float ACROSS, float COS_LINE, float SIN_LINE) {
  // Squaring removes the signs, so either side's extremes may be passed and the result is never
  // negative. ALONG 5, ACROSS 2, cosine 0.6 and sine 0.8 give 3 and 1.6, hence 3.4.
  const float a = ALONG * COS_LINE;
  const float b = ACROSS * SIN_LINE;
  return std::sqrt(a * a + b * b);
}

void peak_load_geometry(std::int32_t L, std::int32_t LEVEL, std::int32_t SIGSEL, std::int32_t LBOUND) {
  LINCOM& c = lincom;
  // Each LBOUND code belongs to one rule, so at most one branch applies per call. At the other
  // levels nothing is written, which lets the values chosen at the matching level last through the
  // rest of the level loop.
  const bool storm_rule =
      LEVEL == kStormLevel && (LBOUND == kPeakLoadUpperBound || LBOUND == kPeakLoadApiPeakLf);
  const bool sigma_rule = LEVEL == SIGSEL && (LBOUND == kPeakLoadApiSigmaLf || LBOUND == kPeakLoadSigmaLf);
  if (storm_rule || sigma_rule) {
    // Distance and vertical offset are copied as a pair so that both describe the same state of
    // the line.
    c.RANCK(L) = c.RSNPMX(L);
    c.ZANCK(L) = c.ZSNPMX(L);
  } else if (LEVEL == SIGSEL && LBOUND == kPeakLoadLowerBound) {
    c.RANCK(L) = c.RANCP(L);
    c.ZANCK(L) = c.ZANCP(L);
  }
}

}  // namespace harlox
