#include "summary/node_statistics.hpp"

#include <cmath>

#include "linedyn/line_lowvar.hpp"
#include "records/codes.hpp"
#include "records/outcom.hpp"
#include "util/dialogue.hpp"
#include "util/output.hpp"
#include "util/special.hpp"

namespace harlox {

void LINE_LOWVARI(const NodeSnapshots& TMEANI, const std::int32_t& IELEM, const std::int32_t& ILIN, const float& MENVAL,
                  float& LFSIG, float& LF2SIG) {
  LFSIG = 0.0f;
  LF2SIG = 0.0f;
  if (IELEM < 1 || IELEM > kMaxNodes || ILIN < 1 || ILIN > kMaxLines) return;
  constexpr int kPlus = 1;
  constexpr int kMinus = 2;
  low_frequency_deviations(TMEANI(IELEM, ILIN, kOffsetCaseOneSigma, kPlus),
                           TMEANI(IELEM, ILIN, kOffsetCaseOneSigma, kMinus),
                           TMEANI(IELEM, ILIN, kOffsetCaseTwoSigma, kPlus),
                           TMEANI(IELEM, ILIN, kOffsetCaseTwoSigma, kMinus), MENVAL, LFSIG, LF2SIG);
}

namespace {

constexpr float kSqrtPiArgument = 3.1415927f;

// The gamma function fails at its pole (the exponent at -0.5) and for an
// exponent above 34: the message, and a pause the answer of which is not used.
void gamma_failed_report(const std::int32_t& EDUNIT, const std::int32_t& KBD) {
  write_fmt(EDUNIT, "(A)", " ++> Nonzero Gamma IER in XWRTXCL");
  std::int32_t LBACK = 0;
  PRSRET(EDUNIT, KBD, LBACK);
}

}  // namespace

void GET_HFSIG(const float& Y1, const float& Y2, float& HFSIG, const float& INPUT_RATIO, const std::int32_t& EDUNIT,
               const std::int32_t& KBD) {
  const float ratio = Y2 / Y1;
  const float BETA_CONST = std::log(ratio) / std::log(INPUT_RATIO);
  const float argument = BETA_CONST + 0.5f;
  float GAMMA_FAC = 0.0f;
  std::int32_t IER = 0;
  // Y1 = 0 with Y2 > 0 has an infinite exponent: the gamma evaluation fails
  // as for any exponent above 34.
  const bool infinite_exponent = Y1 == 0.0f && Y2 > 0.0f;
  if (!infinite_exponent) {
    // Below the pole the Gaussian moment does not exist (and a negative
    // gamma would make the radicand negative): keep the linear estimate.
    const bool at_pole = std::fabs(argument) <= 1.0e-6f;
    if (Y2 <= 0.0f || !(ratio > 0.0f) || (!(argument > 0.0f) && !at_pole)) {
      HFSIG = Y1;
      return;
    }
  }
  GAMMA(argument, GAMMA_FAC, IER);
  if (IER != 0) {
    // No estimate. Written out, 2^BETA_CONST * 0 would be NaN for the
    // infinite exponent of Y1 = 0.
    gamma_failed_report(EDUNIT, KBD);
    HFSIG = 0.0f;
    return;
  }
  const float power = std::pow(2.0f, BETA_CONST);
  const float root_pi = std::sqrt(kSqrtPiArgument);
  const float quotient = power * GAMMA_FAC / root_pi;
  HFSIG = Y1 * std::sqrt(quotient);
}

float NODE_MOT_ROT(const float& SINPQ, const float& COSPQ, const float& X_MOT, const float& Y_MOT, const float& Z_MOT,
                   const std::int32_t& IMODE, const std::int32_t& NODE_MOT_PERP, const logical& LF_INPUT) {
  constexpr std::int32_t kAlongX = 1;
  constexpr std::int32_t kAlongZ = 3;
  if (IMODE != kAlongX && IMODE != kAlongZ) return Y_MOT;
  const bool earth_axes = NODE_MOT_PERP == 0;
  const bool x_wanted = IMODE == kAlongX;
  if (LF_INPUT != 0) {
    // Signed displacements in earth axes; projected on the tangent and the
    // normal for line axes.
    if (earth_axes) return x_wanted ? X_MOT : Z_MOT;
    return x_wanted ? COSPQ * X_MOT + SINPQ * Z_MOT : -SINPQ * X_MOT + COSPQ * Z_MOT;
  }
  // Amplitudes along the tangent and the normal, without phase: rotated into
  // earth axes as if in phase.
  if (earth_axes) return x_wanted ? std::fabs(COSPQ * X_MOT - SINPQ * Z_MOT) : std::fabs(SINPQ * X_MOT + COSPQ * Z_MOT);
  return x_wanted ? std::fabs(X_MOT) : std::fabs(Z_MOT);
}

namespace {

// What one call of GET_NODE_MOTS reads: the node, its line and the axes.
struct NodeMotionInput {
  std::int32_t IMODE;
  const NodeSnapshots& NODE_X;
  const NodeSnapshots& NODE_Y;
  const NodeSnapshots& NODE_Z;
  float SINPQ, COSPQ;
  const NodeLevelAmplitudes& TG;
  const NodeLevelAmplitudes& ADA;
  std::int32_t IELEM, ILIN, IMEAN, NODE_MOT_PERP;

  // Wave-frequency amplitude at offset case c, statistic level s.
  float W(int c, int s) const {
    return NODE_MOT_ROT(SINPQ, COSPQ, TG(IELEM, ILIN, c, s), 0.0f, ADA(IELEM, ILIN, c, s), IMODE, NODE_MOT_PERP, 0);
  }
  // Low-frequency excursion from the mean at offset case c on a side.
  float E(int c, int side) const {
    const float x = NODE_X(IELEM, ILIN, c, side) - NODE_X(IELEM, ILIN, IMEAN, 1);
    const float y = NODE_Y(IELEM, ILIN, c, side) - NODE_Y(IELEM, ILIN, IMEAN, 1);
    const float z = NODE_Z(IELEM, ILIN, c, side) - NODE_Z(IELEM, ILIN, IMEAN, 1);
    return NODE_MOT_ROT(SINPQ, COSPQ, x, y, z, IMODE, NODE_MOT_PERP, 1);
  }
};

}  // namespace

void GET_NODE_MOTS(const std::int32_t& IMODE, const NodeSnapshots& NODE_X, const NodeSnapshots& NODE_Y,
                   const NodeSnapshots& NODE_Z, const std::int32_t& IALG, const std::int32_t& LBOUND, const float& COSPQ,
                   const float& SINPQ, const NodeLevelAmplitudes& NODE_HF_TG_MOT,
                   const NodeLevelAmplitudes& NODE_HF_ADA_MOT, const std::int32_t& IELEM, const std::int32_t& ILIN,
                   const std::int32_t& SIGSEL, const std::int32_t& IMEAN, float& LFMAX_Q, float& LFMIN_Q,
                   float& HFMAX_Q, float& NETMAX_Q, float& NETMIN_Q, const std::int32_t& NODE_MOT_PERP) {
  const NodeMotionInput in{IMODE, NODE_X, NODE_Y, NODE_Z, SINPQ, COSPQ, NODE_HF_TG_MOT, NODE_HF_ADA_MOT,
                           IELEM, ILIN, IMEAN, NODE_MOT_PERP};
  constexpr int kPlus = 1, kMinus = 2;
  constexpr int kTwoSigma = 2, kExtreme = 3;  // statistic levels
  constexpr int kStormCase = kOffsetCaseStormExtreme, kTwoSigmaCase = kOffsetCaseTwoSigma;
  constexpr std::int32_t kBlockOwnCode = 1, kBlockBestEstimate = 2;
  // Offset case of the excursions and (case, level) of the amplitude.
  int lf_case = kStormCase, hf_case = kStormCase, hf_level = kExtreme;
  if (IALG == kBlockOwnCode && LBOUND == kPeakLoadLowerBound) {
    hf_case = IMEAN, hf_level = kTwoSigma;
  } else if (IALG == kBlockOwnCode && LBOUND == kPeakLoadApiPeakLf) {
    hf_level = SIGSEL;
  } else if (IALG == kBlockOwnCode && (LBOUND == kPeakLoadApiSigmaLf || LBOUND == kPeakLoadSigmaLf)) {
    lf_case = hf_case = SIGSEL;
  } else if (IALG == kBlockBestEstimate) {
    hf_level = kTwoSigma;
  }
  // Code 1, block 3 and a block-1 code outside 0..4 take the upper bound.
  HFMAX_Q = in.W(hf_case, hf_level);
  LFMAX_Q = in.E(lf_case, kPlus);
  LFMIN_Q = in.E(lf_case, kMinus);
  NETMAX_Q = LFMAX_Q + HFMAX_Q;
  NETMIN_Q = LFMIN_Q - HFMAX_Q;
  if (IALG != kBlockBestEstimate) return;
  // The best estimate also tries the two-sigma offset with the peak
  // amplitude there; the components keep the first combination.
  const float HFMAX_Q2 = in.W(kTwoSigmaCase, kExtreme);
  const float NETMAX_Q2 = in.E(kTwoSigmaCase, kPlus) + HFMAX_Q2;
  const float NETMIN_Q2 = in.E(kTwoSigmaCase, kMinus) - HFMAX_Q2;
  if (NETMAX_Q2 > NETMAX_Q) NETMAX_Q = NETMAX_Q2;
  if (NETMIN_Q2 < NETMIN_Q) NETMIN_Q = NETMIN_Q2;
}

}  // namespace harlox
