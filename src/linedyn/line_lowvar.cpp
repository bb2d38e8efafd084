#include "linedyn/line_lowvar.hpp"

#include <cmath>

namespace harlox {

namespace {

// The plus-side deviation when it is strictly larger, else the minus side's.
float larger_side(float LFSIGP, float LFSIGM) { return LFSIGP > LFSIGM ? LFSIGP : LFSIGM; }

}  // namespace

void low_frequency_deviations(float one_sigma_plus, float one_sigma_minus, float two_sigma_plus, float two_sigma_minus,
                              float MENVAL, float& LFSIG, float& LF2SIG) {
  // Each side is chosen separately for the one-sigma and the two-sigma
  // snapshots; the sign of a deviation plays no part.
  const float one_sigma = larger_side(std::fabs(one_sigma_plus - MENVAL), std::fabs(one_sigma_minus - MENVAL));
  const float LFSIG2 = larger_side(0.5f * std::fabs(two_sigma_plus - MENVAL), 0.5f * std::fabs(two_sigma_minus - MENVAL));
  LFSIG = 0.5f * (one_sigma + LFSIG2);
  LF2SIG = 2.0f * LFSIG2;
}

void LINE_LOWVAR(const OffsetValues& TQSRAN, const std::int32_t& ILIN, const float& MENVAL, float& LFSIG, float& LF2SIG) {
  LFSIG = 0.0f;
  LF2SIG = 0.0f;
  if (ILIN < 1 || ILIN > kMaxLines) return;
  constexpr int kPlus = 1;
  constexpr int kMinus = 2;
  low_frequency_deviations(TQSRAN(ILIN, kOffsetCaseOneSigma, kPlus), TQSRAN(ILIN, kOffsetCaseOneSigma, kMinus),
                           TQSRAN(ILIN, kOffsetCaseTwoSigma, kPlus), TQSRAN(ILIN, kOffsetCaseTwoSigma, kMinus), MENVAL,
                           LFSIG, LF2SIG);
}

}  // namespace harlox
