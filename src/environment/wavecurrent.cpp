/*
 * Solves two one-unknown wave equations in a current by bracketed root search and gives a signed
 * group speed. The root finder RTMI1 calls a function of one argument, so the other values travel
 * through shared records: WAVCURVEC fills localcs itself before searching DISPRS2, while GETVKY
 * expects localq to be set already for VKYFUN. Where no root is bracketed the result is 0; a
 * search that runs out of iterations ends the program.
 */
#include "environment/wavecurrent.hpp"

#include <cmath>
#include <string_view>

#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/localq.hpp"
#include "records/tpcm.hpp"
#include "util/dialogue.hpp"
#include "util/localcs.hpp"
#include "util/output.hpp"
#include "util/roots.hpp"

namespace harlox {

namespace {

constexpr std::int32_t kRootIterationLimit = 1;
constexpr std::int32_t kRootNoSignChange = 2;
constexpr std::int32_t kMostDoublings = 20;
constexpr float kDeepWaterKh = 30.0f;

// The root finder gave up: say so on the console. A silent run has nobody to
// answer, so it stops at once; otherwise one answer is read first, whatever
// it is.
[[noreturn]] void wavcurvec_failure(std::int32_t IER) {
  const std::string cause = "In WAVCURVEC; IER = " + std::to_string(IER);
  // Not on the screen of a silent run: its diagnostics, and no wait.
  stop_unanswerable_pause({" >>> " + cause}, cause);
  write_free(platform::kScreenUnit, std::string_view(" >>> In WAVCURVEC; IER = "), IER);
  write_free(platform::kScreenUnit, std::string_view("     Contact Kelvane; press \"C\" + "),
             std::string_view("<RETURN> to continue"));
  if (tpcm.EDUNIT != platform::kDiagnosticsUnit) {
    char answer = ' ';
    READC(answer, platform::kKeyboardUnit);
  }
  platform::stop_program(platform::kExitError, cause);
}

[[noreturn]] void getvky_failure(std::int32_t IER, std::int32_t IOSCRN, std::int32_t KBD) {
  write_fmt(IOSCRN, "(/,' ++> Iteration overflow in GETVKY; IER = ',I2.1,/,"
                    "'     Please report this ocurrence to Kelvane',/)",
            IER);
  std::int32_t LBACK = 0;
  PRSRET(IOSCRN, KBD, LBACK);
  platform::stop_program(platform::kExitError, "Iteration overflow in GETVKY; IER = " + std::to_string(IER));
}

}  // namespace

float DISPRS2(const float& X) {
  const float d = localcs.OMEGATMP() - localcs.CURTMP() * X;
  return d * d - X * std::tanh(X);
}

void WAVCURVEC(const float& OMEGA, const float& CURCST, float& WVVEC) {
  localcs.OMEGATMP() = OMEGA;
  localcs.CURTMP() = CURCST;
  const float lower = 0.0f;
  // For a following current the square vanishes here: OMEGA 1 and CURCST 0.1 give -10 at X = 10
  // against 1 at X = 0, a sure sign change. An opposing current has no such zero, so its bracket
  // may need widening or hold no root at all.
  float upper = std::fabs(OMEGA / CURCST);
  for (std::int32_t retry = 0;; ++retry) {
    float F = 0.0f;
    std::int32_t IER = 0;
    RTMI1(WVVEC, F, DISPRS2, lower, upper, 0.00001f, 0.0f, 100, IER);
    if (IER == kRootIterationLimit) wavcurvec_failure(IER);
    if (IER != kRootNoSignChange) return;
    if (retry >= kMostDoublings) {
      WVVEC = 0.0f;
      return;
    }
    upper = 2.0f * upper;
  }
}

float GRPVEL(const float& WK, const float& W, const float& DEPTH, const float& G) {
  float c = 0.5f * std::sqrt(G / WK);
  if (W < 0.0f) c = -c;
  const float kh = WK * DEPTH;
  // At kh = 30 the dropped part is about 1E-24, lost in a 32-bit sum with 1.
  if (kh > kDeepWaterKh) return c;
  return c * (1.0f + kh / (std::cosh(kh) * std::sinh(kh)));
}

float VKYFUN(const float& YY) {
  // With ALPHAX 0.6 and BETAX 0 the root is YY = 0.8, as 0.64 + 0.36 = 1.
  return 1.0f - std::pow(YY * YY + localq.ALPHAX * localq.ALPHAX, 0.25f) - localq.BETAX * YY;
}

void GETVKY(float& YY, const float& GUESSH, const std::int32_t& IOSCRN, const std::int32_t& KBD) {
  float F = 0.0f;
  std::int32_t IER = 0;
  RTMI1(YY, F, VKYFUN, 0.0f, GUESSH, 0.000001f, 0.0f, 100, IER);
  if (IER == kRootIterationLimit) getvky_failure(IER, IOSCRN, KBD);
  if (IER == kRootNoSignChange) YY = 0.0f;
}

}  // namespace harlox
