#include "summary/extremes.hpp"

#include <cmath>

#include "records/codes.hpp"
#include "util/arraymove.hpp"

namespace harlox {

namespace {

// The larger of A and B: B when B >= A. The smaller: B when B <= A.
float larger(float A, float B) { return B >= A ? B : A; }
float smaller(float A, float B) { return B <= A ? B : A; }

constexpr int kTwoSigmaLevel = 2;
constexpr int kExtremeLevel = 3;

}  // namespace

void GETWFCOR(const std::int32_t& /*ALGSEL*/, const PoseTable& GXMAX, const PoseTable& GXMIN, const PoseTable& GYMAX,
              const PoseTable& GYMIN, const std::int32_t& II, const float& WXGRMS, const float& GAUSFK, float& GMAX,
              float& GMIN) {
  const PoseTable* tables[4] = {&GXMAX, &GXMIN, &GYMAX, &GYMIN};
  const float two_sigma = WXGRMS + WXGRMS;
  const float peak = GAUSFK * WXGRMS;
  // Pairs 1-4 move up, 5-8 down; of each pair the larger is an upper
  // candidate and the smaller a lower one.
  float upper[8], lower[8];
  for (int pair = 0; pair < 8; ++pair) {
    const PoseTable& P = *tables[pair % 4];
    const float E = P(II, kExtremeLevel);
    const float S = P(II, kTwoSigmaLevel);
    const bool up = pair < 4;
    const float first = up ? two_sigma + E : E - two_sigma;
    const float second = up ? S + peak : S - peak;
    upper[pair] = larger(first, second);
    lower[pair] = smaller(first, second);
  }
  // Compared from pair 2 onwards, pair 1 last.
  float high = upper[1], low = lower[1];
  for (int pair = 2; pair < 8; ++pair) {
    high = larger(high, upper[pair]);
    low = smaller(low, lower[pair]);
  }
  GMAX = larger(upper[0], high);
  GMIN = smaller(lower[0], low);
}

namespace {

// The vessel's low-frequency tables that GETMOTNDAT chooses from.
struct MotionTables {
  const PoseTable* poses[4];  // GXMAXQ, GXMINQ, GYMAXQ, GYMINQ
  const LevelValues& YAWMAXQ;
  const LevelValues& YAWMINQ;
  const LevelValues& BXMAX;
  const LevelValues& BYMAX;
  const LevelValues& BXMIN;
  const LevelValues& BYMIN;
};

constexpr std::int32_t kSurge = 1, kSway = 2, kYaw = 3, kHeave = 4;

// Low-frequency maximum and minimum of row II at offset level k.
void low_frequency_extremes(const MotionTables& t, std::int32_t II, int k, bool LSPM, float& high, float& low) {
  const auto pair = [&](float a, float b) {
    high = larger(a, b);
    low = smaller(a, b);
  };
  if (II == kYaw) return pair(t.YAWMAXQ(k), t.YAWMINQ(k));
  if (LSPM) {
    if (II == kSurge) return pair(t.BXMAX(k), t.BXMIN(k));
    if (II == kSway) return pair(t.BYMAX(k), t.BYMIN(k));
    high = low = 0.0f;  // heave has no low-frequency extremes at a single point
    return;
  }
  high = low = (*t.poses[0])(II, k);
  for (const PoseTable* p : t.poses) {
    high = larger(high, (*p)(II, k));
    low = smaller(low, (*p)(II, k));
  }
}

// Spread of row II between the two poses of the x pair or the y pair at
// level k, whichever spreads more.
float pose_spread(const MotionTables& t, std::int32_t II, int k) {
  if (II == kYaw) return std::fabs(t.YAWMAXQ(k) - t.YAWMINQ(k));
  const float y = std::fabs((*t.poses[2])(II, k) - (*t.poses[3])(II, k));
  const float x = std::fabs((*t.poses[0])(II, k) - (*t.poses[1])(II, k));
  return larger(y, x);
}

}  // namespace

void GETMOTNDAT(const std::int32_t& II, const std::int32_t& ALGPKID, const std::int32_t& ALGSEL, const float& GAUSFK,
                const float& WFPKFC, const PoseTable& GXMAXQ, const PoseTable& GXMINQ, const PoseTable& GYMAXQ,
                const PoseTable& GYMINQ, const PoseTable& /*GRMAX*/, const PoseTable& /*GRMIN*/,
                const PoseTable& /*GPMAX*/, const PoseTable& /*GPMIN*/, const float& WFSIGMA,
                const LevelValues& YAWMAXQ, const LevelValues& YAWMINQ, const LevelValues& BXMAX,
                const LevelValues& BYMAX, const LevelValues& BXMIN, const LevelValues& BYMIN, float& GSIGLF,
                float& GSIGHF, float& GMAXLF, float& GMINLF, float& GMAXT, float& GMINT, const logical& LSPM) {
  const MotionTables t{{&GXMAXQ, &GXMINQ, &GYMAXQ, &GYMINQ}, YAWMAXQ, YAWMINQ, BXMAX, BYMAX, BXMIN, BYMIN};
  // Half the one-sigma spread and a quarter of the two-sigma spread,
  // averaged.
  GSIGLF = 0.5f * pose_spread(t, II, 1);
  const float GSGLF2 = 0.25f * pose_spread(t, II, 2);
  GSIGLF = (GSIGLF + GSGLF2) * 0.5f;
  GSIGHF = WFSIGMA;
  constexpr int kExtremeLevel = 3;
  const bool spm = LSPM != 0;
  if (ALGSEL == kPeakLoadBestEstimate) {
    GETWFCOR(ALGSEL, GXMAXQ, GXMINQ, GYMAXQ, GYMINQ, II, WFSIGMA, GAUSFK, GMAXT, GMINT);
  } else {
    // A level outside the tables (a block whose code names none) takes the
    // extreme level, as the upper bound does.
    const int level = (ALGPKID >= 1 && ALGPKID <= 3) ? ALGPKID : kExtremeLevel;
    low_frequency_extremes(t, II, level, spm, GMAXLF, GMINLF);
    GMAXT = GMAXLF + WFPKFC * WFSIGMA;
    GMINT = GMINLF - WFPKFC * WFSIGMA;
  }
  // The reported low-frequency extremes are always the extreme offset's.
  low_frequency_extremes(t, II, kExtremeLevel, spm, GMAXLF, GMINLF);
}

namespace {

// Load snapshots by offset: extreme poses, one-sigma and two-sigma poses,
// the mean pose.
constexpr int kExtremeSnapshots[4] = {1, 2, 3, 4};
constexpr int kOneSigmaSnapshots[4] = {5, 6, 9, 10};
constexpr int kTwoSigmaSnapshots[4] = {7, 8, 11, 12};
constexpr int kMeanSnapshot = 13;

// Largest of f(j) over a group of snapshots.
template <class F>
float largest_over(const int (&group)[4], F f) {
  float best = f(group[0]);
  for (int j : group) best = larger(best, f(j));
  return best;
}

// Smallest of f(j) over a group of snapshots.
template <class F>
float smallest_over(const int (&group)[4], F f) {
  float best = f(group[0]);
  for (int j : group) best = smaller(best, f(j));
  return best;
}

}  // namespace

void GETLOADS(const std::int32_t& ALGSEL, const LoadSnapshots& LFVARR, const LoadSnapshotAmplitudes& WFVARR,
              const float& FMEAN, const float& FMEAN0, const std::int32_t& II, const std::int32_t& WFPKID,
              const std::int32_t& MSNPXP_WF, const std::int32_t& MSNPXM_WF, const std::int32_t& MSNPYP_WF,
              const std::int32_t& MSNPYM_WF, float& GSIGLF, float& GMAXLF, float& GMINLF, float& GSIGHF,
              float& GWFEXTRM, float& GMAX, float& GMIN) {
  // Each expression in double, rounded to single once when stored.
  const auto L = [&](int j) -> double { return LFVARR(II, j); };
  const auto W = [&](int k, int j) -> double { return WFVARR(II, k, j); };
  constexpr int kOneSigma = 1, kTwoSigma = 2, kExtreme = 3;  // statistic levels
  const float SNAPOUT_MEAN = LFVARR(II, kMeanSnapshot);
  const float DELTA_MEAN = static_cast<float>(double(FMEAN) - SNAPOUT_MEAN);
  const float DELTA_MEAN0 = static_cast<float>(double(DELTA_MEAN) - FMEAN0);
  // Low-frequency sigma: the largest one-sigma deviation and half the
  // largest two-sigma deviation from the mean snapshot, averaged.
  const auto deviation = [&](int j) { return static_cast<float>(std::fabs(L(j) - SNAPOUT_MEAN)); };
  const float G2SGLF = 0.5f * largest_over(kTwoSigmaSnapshots, deviation);
  GSIGLF = static_cast<float>((double(largest_over(kOneSigmaSnapshots, deviation)) + G2SGLF) * 0.5);
  const auto shifted = [&](double value) { return static_cast<float>(value + DELTA_MEAN0); };
  const auto load = [&](int j) { return LFVARR(II, j); };
  GMAXLF = shifted(largest_over(kExtremeSnapshots, load));
  GMINLF = shifted(smallest_over(kExtremeSnapshots, load));
  // Wave-frequency sigma: three estimates averaged, amplitudes with sign.
  const auto level = [&](int k) { return [&, k](int j) { return WFVARR(II, k, j); }; };
  const float G2SGHF1 = 0.5f * largest_over(kOneSigmaSnapshots, level(kTwoSigma));
  const float G2SGHF2 = 0.5f * largest_over(kTwoSigmaSnapshots, level(kTwoSigma));
  GSIGHF = static_cast<float>((double(largest_over(kOneSigmaSnapshots, level(kOneSigma))) + G2SGHF1 + G2SGHF2) / 3.0);
  const int picked[4] = {MSNPXP_WF, MSNPXM_WF, MSNPYP_WF, MSNPYM_WF};
  if (ALGSEL == kPeakLoadBestEstimate) {
    GWFEXTRM = larger(largest_over(picked, level(kTwoSigma)), largest_over(kTwoSigmaSnapshots, level(kExtreme)));
  } else {
    GWFEXTRM = largest_over(picked, level(WFPKID));
  }
  // Totals: each extreme snapshot plus and minus its amplitude at level K;
  // the best estimate adds the two-sigma snapshots at the extreme level.
  const int K = ALGSEL == kPeakLoadUpperBound ? kExtreme : ALGSEL == kPeakLoadBestEstimate ? kTwoSigma : WFPKID;
  float high = shifted(L(1) + W(K, 1)), low = high;
  const auto candidate = [&](double value) {
    const float f = shifted(value);
    high = larger(high, f);
    low = smaller(low, f);
  };
  for (int j : kExtremeSnapshots) {
    candidate(L(j) + W(K, j));
    candidate(L(j) - W(K, j));
  }
  if (ALGSEL == kPeakLoadBestEstimate) {
    for (int j : kTwoSigmaSnapshots) {
      candidate(L(j) + W(kExtreme, j));
      candidate(L(j) - W(kExtreme, j));
    }
  }
  GMAX = high;
  GMIN = low;
}

void MAX_MIN_FILTER(const std::int32_t& IALG, const std::int32_t& LBOUND, const std::int32_t& SIGSEL,
                    const std::int32_t& ILIN, float& HFMAX, float& HFMIN, float& NETMAX, float& NETMIN,
                    const LineLevelValues& HF_ARRAY, const LineOffsetValues& LF_ARRAY) {
  constexpr int kPlus = 1, kMinus = 2;
  constexpr int kMeanCase = kOffsetCaseMean;
  constexpr int kStormCase = kOffsetCaseStormExtreme, kTwoSigmaCase = kOffsetCaseTwoSigma;
  const auto HF = [&](int offset_case, int level, int side) { return HF_ARRAY(ILIN, offset_case, level, side); };
  const auto LF = [&](int offset_case, int side) { return LF_ARRAY(ILIN, offset_case, side); };
  // The amplitude acts in the direction of the quantity's sign, read from
  // the sign bit (a negative zero counts as negative).
  const float S = std::copysign(1.0f, LF(kOffsetCaseOneSigma, kPlus));
  constexpr std::int32_t kBlockOwnCode = 1, kBlockBestEstimate = 2;
  if (IALG == kBlockOwnCode) {
    if (LBOUND == kPeakLoadLowerBound) {
      HFMAX = HF(kMeanCase, kExtremeLevel, kPlus);
      HFMIN = HF(kMeanCase, kExtremeLevel, kMinus);
      NETMAX = larger(LF(kStormCase, kPlus) + S * HF(kMeanCase, kTwoSigmaLevel, kPlus),
                      LF(kTwoSigmaCase, kPlus) + S * HF(kMeanCase, kExtremeLevel, kPlus));
      NETMIN = smaller(LF(kStormCase, kMinus) - S * HF(kMeanCase, kTwoSigmaLevel, kMinus),
                       LF(kTwoSigmaCase, kMinus) - S * HF(kMeanCase, kExtremeLevel, kMinus));
    } else if (LBOUND == kPeakLoadUpperBound || LBOUND == kPeakLoadApiPeakLf) {
      const std::int32_t IHFPIK = LBOUND == kPeakLoadApiPeakLf ? SIGSEL : kExtremeLevel;
      HFMAX = HF(kStormCase, IHFPIK, kPlus);
      HFMIN = HF(kStormCase, IHFPIK, kMinus);
      NETMAX = LF(kStormCase, kPlus) + S * HFMAX;
      NETMIN = LF(kStormCase, kMinus) - S * HFMIN;
    } else if (LBOUND == kPeakLoadApiSigmaLf || LBOUND == kPeakLoadSigmaLf) {
      HFMAX = HF(SIGSEL, kExtremeLevel, kPlus);
      HFMIN = HF(SIGSEL, kExtremeLevel, kMinus);
      NETMAX = LF(SIGSEL, kPlus) + S * HFMAX;
      NETMIN = LF(SIGSEL, kMinus) - S * HFMIN;
    }
  } else if (IALG == kBlockBestEstimate) {
    HFMAX = larger(HF(kTwoSigmaCase, kExtremeLevel, kPlus), HF(kStormCase, kTwoSigmaLevel, kPlus));
    HFMIN = smaller(HF(kTwoSigmaCase, kExtremeLevel, kMinus), HF(kStormCase, kTwoSigmaLevel, kMinus));
    NETMAX = larger(LF(kStormCase, kPlus) + S * HF(kStormCase, kTwoSigmaLevel, kPlus),
                    LF(kTwoSigmaCase, kPlus) + S * HF(kTwoSigmaCase, kExtremeLevel, kPlus));
    NETMIN = smaller(LF(kStormCase, kMinus) - S * HF(kStormCase, kTwoSigmaLevel, kMinus),
                     LF(kTwoSigmaCase, kMinus) - S * HF(kTwoSigmaCase, kExtremeLevel, kMinus));
  } else {
    // Upper bound; the net minimum takes the stored amplitude, not the one
    // floored at 0.
    HFMAX = HF(kStormCase, kExtremeLevel, kPlus);
    HFMIN = larger(HF(kStormCase, kExtremeLevel, kMinus), 0.0f);
    NETMAX = LF(kStormCase, kPlus) + S * HF(kStormCase, kExtremeLevel, kPlus);
    NETMIN = LF(kStormCase, kMinus) - S * HF(kStormCase, kExtremeLevel, kMinus);
  }
  if (HFMIN > HFMAX) SWAPX(HFMIN, HFMAX);
  if (NETMIN > NETMAX) SWAPX(NETMIN, NETMAX);
}

}  // namespace harlox
