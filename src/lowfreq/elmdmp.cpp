#include "lowfreq/elmdmp.hpp"

#include <cmath>
#include <string>
#include <string_view>

#include "lines/catmot.hpp"
#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/catcom.hpp"
#include "records/lincom.hpp"
#include "records/localc.hpp"
#include "util/dialogue.hpp"
#include "util/output.hpp"
#include "util/quadrature.hpp"
#include "util/special.hpp"
#include "util/stop_cause.hpp"

namespace harlox {

namespace {

// A determinant of exactly zero stands in as this.
constexpr double kLeastDeterminant = 1.0e-20;
// 4/3 as the single-precision factor of the cube integral.
constexpr float kFourThirds = 1.3333334f;

// Below this scale the integral takes its two-term series.
constexpr float kSeriesDelta = 0.001f;
// Quadrature passes before the user is asked whether to go on.
constexpr std::int32_t kPassLimit = 100;
// Largest trapezoid level count of the integrator's 80-word work array.
constexpr std::int32_t kMostLevels = 80;
// The upper limit doubles from 10 while it stays at or below this.
constexpr float kLargestUpperLimit = 81.0f;

constexpr std::string_view kGammaErrorText = " ++> Gamma function error in DMPINT";
constexpr std::string_view kIterationText = " ++> Possible iteration failure in DMPINT";
constexpr std::string_view kRoundoffText = " ++> FATAL error: unfixable roundoff error in DMPINT";
constexpr std::string_view kLevelsText = "++> FATAL error: NDIM > NDMSUP in DMPINT";
constexpr std::string_view kUpperLimitText = "++> FATAL error: XU.GT.100 in DMPINT error checking loop";

// Simpson weight of point i of n: 1 at the ends, 4 at even, 2 at odd places.
float simpson_weight(std::int32_t i, std::int32_t n) {
  if (i == 1 || i == n) return 1.0f;
  return i % 2 == 0 ? 4.0f : 2.0f;
}

// A fatal message, the pause and the error stop.
[[noreturn]] void fatal(std::string_view text, std::int32_t IOSCRN) {
  write_text(IOSCRN, text);
  std::int32_t LBACK = 0;
  PRSRET(IOSCRN, platform::kKeyboardUnit, LBACK);
  platform::stop_program(platform::kExitError, stop_cause(text));
}

// After too many passes: whether the run ends (the user's "A", or a silent
// run, which cannot be asked).
void ask_after_pass_limit(std::int32_t IOSCRN) {
  write_text(IOSCRN, kIterationText);
  std::int32_t LBACK = 0;
  ABORT0(IOSCRN, platform::kKeyboardUnit, LBACK);
  if (LBACK < 0 || IOSCRN == platform::kDiagnosticsUnit) {
    platform::stop_program(platform::kExitError, stop_cause(kIterationText));
  }
}

// The integral for a small scale: Gamma(n + 1) (DELTA / 2)^n (1 - n (n + 1) DELTA / 4).
float series_integral(std::int32_t IOSCRN) {
  const float n = localc.RNOVR2();
  const float d = localc.DELTA();
  float GNOVR2 = 0.0f;
  std::int32_t IER = 0;
  GAMMA(n + 1.0f, GNOVR2, IER);
  if (IER != 0) fatal(kGammaErrorText, IOSCRN);
  return GNOVR2 * std::pow(0.5f * d, n) * (1.0f - 0.25f * n * d * (1.0f + n));
}

}  // namespace

void ELMDMP(const double& TX, const double& DQF, const double& DQB, float& DISSIP, float& DISSP2,
            const std::int32_t& NQP, const std::complex<float>& DXFLDL, const std::complex<float>& DZFLDL,
            const std::complex<float>& DXBOTL, const std::complex<float>& DZBOTL, const std::complex<float>& DXFLDH,
            const std::complex<float>& DZFLDH, const std::complex<float>& DXBOTH, const std::complex<float>& DZBOTH,
            const std::int32_t& IELEM, const std::int32_t& BOTFLG) {
  DISSIP = DISSP2 = 0.0f;
  const LINCOM& L = lincom;
  if (IELEM >= L.BOTELM && DQF <= L.DSLOPE) return;
  const float QBT = static_cast<float>(DQB);
  const float QFT = static_cast<float>(DQF);
  const float DELQP = static_cast<float>((DQF - DQB) / static_cast<double>(NQP - 1));
  if (DELQP == 0.0f) return;

  CATCOM& C = catcom;
  float DADXF = 0.0f, DADZF = 0.0f, DSDXF = 0.0f, DSDZF = 0.0f, DXDSI = 0.0f, DZDSI = 0.0f;
  CATMOT(DADXF, DADZF, DSDXF, DSDZF, C.DXFDP, C.DXFDT, C.DZFDP, C.DZFDT, DXDSI, DZDSI, QFT, DQB, DQF, IELEM,
         BOTFLG);
  C.JACOBY = C.DXFDP * C.DZFDT - C.DXFDT * C.DZFDP;
  if (C.JACOBY == 0.0) C.JACOBY = kLeastDeterminant;
  const float J = static_cast<float>(C.JACOBY);
  const float FACTOR = static_cast<float>(static_cast<double>(DELQP) * TX / 3.0);
  const float FCTRHF = kFourThirds * FACTOR;

  float QP = QBT - DELQP;
  for (std::int32_t IQP = 1; IQP <= NQP; ++IQP) {
    QP = QP + DELQP;
    double DXDP = 0.0, DXDT = 0.0, DZDP = 0.0, DZDT = 0.0;
    CATMOT(DADXF, DADZF, DSDXF, DSDZF, DXDP, DXDT, DZDP, DZDT, DXDSI, DZDSI, QP, DQB, DQF, IELEM, BOTFLG);
    const std::complex<float> DELADL = (DXFLDL * DADXF + DZFLDL * DADZF) / J + (DZBOTL * DXDSI - DXBOTL * DZDSI);
    const std::complex<float> DELADH = (DXFLDH * DADXF + DZFLDH * DADZF) / J + (DZBOTH * DXDSI - DXBOTH * DZDSI);
    const float TMPADL = std::abs(DELADL);
    const float TMPADH = std::abs(DELADH);
    const float FAC = simpson_weight(IQP, NQP);
    DISSIP = DISSIP + FAC * TMPADL * TMPADL * TMPADH;
    DISSP2 = DISSP2 + FAC * TMPADH * TMPADH * TMPADH;
  }
  DISSIP = DISSIP * FACTOR;
  DISSP2 = DISSP2 * FCTRHF;
}

float SUBINT(float& X) {
  return std::exp(-X) * std::pow(std::sqrt(1.0f + localc.DELTA() * X) - 1.0f, localc.RNOVR2());
}

void DMPINT(float& Y, const std::int32_t& IOSCRN) {
  if (localc.DELTA() < kSeriesDelta) {
    Y = series_integral(IOSCRN);
    return;
  }
  std::int32_t NITER = 0;
  float XU = 10.0f;
  float AUX[kMostLevels];
  for (;;) {  // a new upper limit: the tolerance and the levels start afresh
    float EPS = 0.001f;
    std::int32_t NDIM = 10;
    for (;;) {
      NITER = NITER + 1;
      if (NITER > kPassLimit) {
        ask_after_pass_limit(IOSCRN);
        NITER = 0;
      }
      std::int32_t IER = 0;
      const float XL = 0.0f;
      QATR(XL, XU, EPS, NDIM, SUBINT, Y, IER, AUX);
      if (IER == 1) {
        if (std::fabs(Y) > 10.0f * EPS) {
          EPS = 10.0f * EPS;
          continue;
        }
        fatal(kRoundoffText, IOSCRN);
      }
      if (IER == 2) {
        if (NDIM <= kMostLevels / 2) {
          NDIM = 2 * NDIM;
          continue;
        }
        fatal(kLevelsText, IOSCRN);
      }
      if (0.01f * Y < EPS) {
        EPS = 0.008f * Y;
        continue;
      }
      break;
    }
    // The integral beyond XU, where the bracket behaves as (DELTA x)^(n/2).
    const float ALPHA = 0.5f * localc.RNOVR2() + 1.0f;
    const float ERROR = std::pow(localc.DELTA(), 0.5f * localc.RNOVR2()) * GMAPRX(ALPHA, XU);
    if (std::fabs(ERROR) <= 0.01f * Y) return;
    XU = 2.0f * XU;
    if (XU > kLargestUpperLimit) fatal(kUpperLimitText, IOSCRN);
  }
}

}  // namespace harlox
