#include "linedyn/line_lowvar.hpp"

#include <cmath>

namespace harlox {

namespace {

// The plus-side deviation when it is strictly larger, else the minus side's.
float larger_side(float LFSIGP, float LFSIGM) { return LFSIGP > LFSIGM ? LFSIGP : LFSIGM; }

}  // namespace

void LINE_LOWVAR(const OffsetValues& TQSRAN, const std::int32_t& ILIN, const float& MENVAL, float& LFSIG, float& LF2SIG) {
  LFSIG = 0.0f;
  LF2SIG = 0.0f;
  if (ILIN < 1 || ILIN > kMaxLines) return;
  constexpr int kPlus = 1;
  constexpr int kMinus = 2;
  LFSIG = larger_side(std::fabs(TQSRAN(ILIN, kOffsetCaseOneSigma, kPlus) - MENVAL),
                      std::fabs(TQSRAN(ILIN, kOffsetCaseOneSigma, kMinus) - MENVAL));
  const float LFSIG2 = larger_side(0.5f * std::fabs(TQSRAN(ILIN, kOffsetCaseTwoSigma, kPlus) - MENVAL),
                                   0.5f * std::fabs(TQSRAN(ILIN, kOffsetCaseTwoSigma, kMinus) - MENVAL));
  LFSIG = 0.5f * (LFSIG + LFSIG2);
  LF2SIG = 2.0f * LFSIG2;
}

}  // namespace harlox
