#include "util/waves.hpp"

#include <cmath>
#include <string>

#include "platform/process.hpp"
#include "platform/units.hpp"
#include "util/dialogue.hpp"
#include "util/localcs.hpp"
#include "util/output.hpp"
#include "util/quadrature.hpp"
#include "util/readers.hpp"
#include "util/roots.hpp"
#include "util/special.hpp"

namespace harlox {

LOCALJ localj{};

void reset_localj() { localj = LOCALJ{}; }

namespace {

constexpr std::int32_t kSilentScreen = platform::kDiagnosticsUnit;

// The root finder gave up on the dispersion relation. This cannot happen for
// a finite frequency, so the user is told on the console itself (a silent run
// included), asked for a letter, and the run ends.
[[noreturn]] void wavvec_failure(std::int32_t ier) {
  const std::string msg = " >>> IER = " + std::to_string(ier) + " in WAVVEC; Please contact Kelvane.";
  write_free(platform::kScreenUnit, msg);
  write_free(platform::kScreenUnit, "     press any letter key + <RETURN> to continue...");
  // One character read free-form: empty lines are passed over until an item
  // (or the end of the list) comes.
  char answer = ' ';
  const fmt::Target target[] = {TextRef(&answer, 1)};
  fmt::ListReader reader(target);
  std::string line;
  while (reader.status() == fmt::Status::NeedMore) {
    platform::units().read_record(platform::kKeyboardUnit, line);
    reader.feed(line);
  }
  platform::stop_program(platform::kExitError);
}

// A fatal failure of the JONSWAP integration: the message, a pause, the stop.
[[noreturn]] void jonsval_fatal(const char* msg, std::int32_t IOSCRN) {
  write_free(IOSCRN, msg);
  std::int32_t LBACK = 0;
  PRSRET(IOSCRN, 5, LBACK);
  platform::stop_program(platform::kExitError);
}

// One side of the JONSWAP shape: JONINT from XL to XU, repeated with a looser
// tolerance or more levels until the integrator's result can be accepted.
float jonswap_side(float XL, float XU, std::int32_t pass_limit, std::int32_t IOSCRN) {
  std::int32_t NITER = 0;
  float EPS = 1e-4f;
  std::int32_t NDIM = 10;
  float AUX[80];
  for (;;) {
    NITER = NITER + 1;
    if (NITER > pass_limit) {
      write_free(IOSCRN, " ++> Possible iteration failure in JONSVAL");
      std::int32_t LBACK = 0;
      ABORT0(IOSCRN, 5, LBACK);
      if (LBACK < 0) platform::stop_program(platform::kExitOk);  // the user chose to abort
      if (IOSCRN == kSilentScreen) platform::stop_program(platform::kExitError);
      NITER = 0;
    }
    float Y = 0.0f;
    std::int32_t IER = 0;
    QATR(XL, XU, EPS, NDIM, JONINT, Y, IER, AUX);
    if (IER == 1) {
      if (std::fabs(Y) > 10.0f * EPS) {
        EPS = 10.0f * EPS;
        continue;
      }
      jonsval_fatal(" ++> FATAL error: unfixable roundoff error in JONSVAL", IOSCRN);
    }
    if (IER == 2) {
      if (NDIM <= 40) {
        NDIM = 2 * NDIM;
        continue;
      }
      jonsval_fatal("++> FATAL error: NDIM > NDMSUP in JONSVAL", IOSCRN);
    }
    if (Y * 0.01f >= EPS) return Y;
    // Tighten to below 1 % of the integral found and integrate again.
    EPS = 0.008f * Y;
  }
}

}  // namespace

float DISPRS(const float& X) { return localcs.OMEGA2 - X * std::tanh(X); }

void WAVVEC(const float& OMEGA, float& WVVEC) {
  localcs.OMEGA2 = OMEGA * OMEGA;
  // x*tanh(x) lies between x - 1/2 and x for x >= 0, so the root is never
  // below OMEGA2 nor above OMEGA2 + 0.5.
  const float KLOWER = localcs.OMEGA2;
  const float KUPPER = localcs.OMEGA2 + 0.5f;
  float F = 0.0f;
  std::int32_t IER = 0;
  RTMI1(WVVEC, F, DISPRS, KLOWER, KUPPER, 1e-5f, 0.0f, 100, IER);
  if (IER != 0) wavvec_failure(IER);
}

void CNHTSP(float& TMPHT, const float& PKPRD, const float& DEPTH, const float& G) {
  const float OMEGA = (6.283f / PKPRD) * std::sqrt(DEPTH / G);
  float WVVEC = 0.0f;
  WAVVEC(OMEGA, WVVEC);
  // (H/2)*k in degrees: 28.65 stands for 180/(2*pi).
  TMPHT = TMPHT * WVVEC * 28.65f / DEPTH;
}

void JONSVAL(const float& PL, const float& PG, const float& gamma_peak, float& JONVAL,
             const std::int32_t& IOSCRN) {
  // After integration by parts and the substitution Z = r(x) on each side of
  // the peak, the area is 0.2*(1 - (YL - YG)*ln(gamma)).
  localj.GAM = gamma_peak;

  localj.BRANCH = 1;
  localj.PVAL = PL;
  const float XLL = std::exp(-0.5f / (PL * PL));  // Z at x = 0
  const float YL = jonswap_side(XLL, 1.0f, 100, IOSCRN);

  localj.BRANCH = 2;
  localj.PVAL = PG;
  const float YG = jonswap_side(0.0f, 1.0f, 20, IOSCRN);  // Z = 0 at x = infinity

  JONVAL = 0.2f * (1.0f - (YL - YG) * std::log(localj.GAM));
}

float JONINT(const float& Z) {
  float S = 0.0f;
  if (Z != 0.0f) S = std::sqrt(-2.0f * (localj.PVAL * localj.PVAL) * std::log(Z));
  const float X = localj.BRANCH == 1 ? 1.0f - S : 1.0f + S;
  const float X2 = X * X;
  // At x = 0 (the lower end below the peak) 1.25/x**4 is infinite and the
  // value exp(-inf) = 0, as IEEE arithmetic gives it.
  return std::exp(Z * std::log(localj.GAM) - 1.25f / (X2 * X2));
}

float FACTRI(const float& COSEXP, const std::int32_t& IOSCRN, const std::int32_t& KBD) {
  const float SQRTPI = 1.7724539f;
  float XX = (COSEXP + 1.0f) / 2.0f;
  float GX = 0.0f;
  std::int32_t IER1 = 0;
  GAMMA(XX, GX, IER1);
  XX = XX + 0.5f;
  float GXP = 0.0f;
  std::int32_t IER2 = 0;
  GAMMA(XX, GXP, IER2);
  if (GX == 0.0f || GXP == 0.0f || IER1 != 0 || IER2 != 0) {
    write_fmt(IOSCRN, "(/,' ++> Invalid spreading index in FACTRI; ','reduce spreading index & retry',/)");
    std::int32_t LBACK = 0;
    PRSRET(IOSCRN, KBD, LBACK);
    platform::stop_program(platform::kExitError);
  }
  return SQRTPI * GX / GXP;
}

}  // namespace harlox
