#include "util/waves.hpp"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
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
#include "util/stop_cause.hpp"

namespace harlox {

LOCALJ localj{};

void reset_localj() { localj = LOCALJ{}; }

namespace {

constexpr std::int32_t kSilentScreen = platform::kDiagnosticsUnit;

// Below this non-dimensional frequency WAVVEC takes the shallow-water series
// instead of the search. The search accepts a step shorter than its abscissa
// tolerance of 1e-5 as converged, and its first interpolation step moves only
// about 4.8*OMEGA**2 from the lower end of the bracket: below OMEGA = 0.00145
// that step was accepted as the root, about 5.8*OMEGA**2, too small by a
// factor 0.173/OMEGA. Up to 0.002 the series is exact to float rounding (its
// next term is OMEGA**5*11/360); from 0.00145 on every float gives the root
// to within the search's tolerance, so nothing changes above 0.002.
constexpr float kShallowOmega = 0.002f;

// The root finder gave up on the dispersion relation. This cannot happen for
// a finite frequency, so the user is told on the console itself (a silent run
// included), asked for a letter, and the run ends.
[[noreturn]] void wavvec_failure(std::int32_t ier) {
  const std::string msg = " >>> IER = " + std::to_string(ier) + " in WAVVEC; Please contact Kelvane.";
  // In a silent run nobody can press the key: the message goes to the
  // run's diagnostics and the run stops at once.
  stop_unanswerable_pause({msg}, stop_cause(msg));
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
  platform::stop_program(platform::kExitError, stop_cause(msg));
}

// A root of the dispersion relation found by the search, kept for its
// frequency.
struct KnownWaveNumber {
  std::uint32_t omega_bits = 0;  // the bits of the non-dimensional frequency OMEGA
  float kh = 0.0f;               // the root, k times the depth
  bool filled = false;           // a root is kept here
};

// The kept root of OMEGA's slot (one slot per frequency's hash; a frequency
// that lands on a filled slot replaces its root).
KnownWaveNumber& known_wave_number(float OMEGA) {
  constexpr std::size_t kSlots = 256;
  static std::array<KnownWaveNumber, kSlots> known{};
  const std::uint32_t hash = std::bit_cast<std::uint32_t>(OMEGA) * 2654435761u;
  return known[(hash >> 24) % kSlots];
}

// The JONSWAP messages, as the user sees them.
constexpr const char* kJonsvalBadShapeText =
    " ++> Invalid JONSWAP shape in JONSVAL: gamma must be positive, sigmas finite";
constexpr const char* kJonsvalRoundoffText = " ++> FATAL error: unfixable roundoff error in JONSVAL";
constexpr const char* kJonsvalTooManyLevelsText = "++> FATAL error: NDIM > NDMSUP in JONSVAL";
constexpr const char* kJonsvalPassLimitText = " ++> Possible iteration failure in JONSVAL";

// Largest number of trapezoid levels in one pass of the JONSWAP integration.
// Each time the integrator runs out of levels the count doubles from 10, up
// to this. The next doubling, 40 levels, would take 2**39 evaluations (hours)
// and halve the step far below the float spacing of the abscissae (2**-24
// just below Z = 1), so that its points repeat; only an integrand that is not
// a number used to get there, and then it never ended. No shape with gamma
// from 0.01 to 1000 and widths below 300 needs more than 20 levels.
constexpr std::int32_t kJonsvalMostLevels = 20;

// The message of a failed JONSWAP integration.
std::string_view jonsval_text(std::int32_t status) {
  switch (status) {
    case kJonsvalRoundoff:
      return kJonsvalRoundoffText;
    case kJonsvalTooManyLevels:
      return kJonsvalTooManyLevelsText;
    case kJonsvalAbandoned:
      return kJonsvalPassLimitText;
    default:
      return kJonsvalBadShapeText;
  }
}

// A failure of the JONSWAP integration: the message and a pause.
std::int32_t jonsval_failure(std::int32_t status, const char* msg, std::int32_t IOSCRN) {
  write_free(IOSCRN, msg);
  std::int32_t LBACK = 0;
  PRSRET(IOSCRN, 5, LBACK);
  return status;
}

// A shape the integral is defined for: a finite positive peak enhancement
// factor (its logarithm weighs the peak) and finite widths.
bool jonswap_shape_valid(float PL, float PG, float gamma_peak) {
  return std::isfinite(gamma_peak) && gamma_peak > 0.0f && std::isfinite(PL) && std::isfinite(PG);
}

// The pass limit of one side was exceeded: say so and ask whether to go on.
// True when the integration is to be given up: the user answered "A", or a
// silent run, where nobody can answer.
bool jonswap_pass_limit_abandons(std::int32_t IOSCRN) {
  write_free(IOSCRN, kJonsvalPassLimitText);
  std::int32_t LBACK = 0;
  ABORT0(IOSCRN, 5, LBACK);
  return LBACK < 0 || IOSCRN == kSilentScreen;
}

// One side of the JONSWAP shape: JONINT from XL to XU into Y, repeated with a
// looser tolerance or more levels until the integrator's result can be
// accepted. Returns a kJonsval status; failures are reported on IOSCRN.
std::int32_t jonswap_side(float XL, float XU, std::int32_t pass_limit, std::int32_t IOSCRN, float& Y) {
  std::int32_t NITER = 0;
  float EPS = 1e-4f;
  std::int32_t NDIM = 10;
  float AUX[80];
  for (;;) {
    NITER = NITER + 1;
    if (NITER > pass_limit) {
      if (jonswap_pass_limit_abandons(IOSCRN)) return kJonsvalAbandoned;
      NITER = 0;
    }
    std::int32_t IER = 0;
    QATR(XL, XU, EPS, NDIM, JONINT, Y, IER, AUX);
    if (IER == 1) {
      if (std::fabs(Y) > 10.0f * EPS) {
        EPS = 10.0f * EPS;
        continue;
      }
      return jonsval_failure(kJonsvalRoundoff, kJonsvalRoundoffText, IOSCRN);
    }
    if (IER == 2) {
      if (2 * NDIM <= kJonsvalMostLevels) {
        NDIM = 2 * NDIM;
        continue;
      }
      return jonsval_failure(kJonsvalTooManyLevels, kJonsvalTooManyLevelsText, IOSCRN);
    }
    if (Y * 0.01f >= EPS) return kJonsvalOk;
    // Tighten to below 1 % of the integral found and integrate again.
    EPS = 0.008f * Y;
  }
}

}  // namespace

float DISPRS(const float& X) { return localcs.OMEGA2 - X * std::tanh(X); }

void WAVVEC(const float& OMEGA, float& WVVEC) {
  localcs.OMEGA2 = OMEGA * OMEGA;
  const float omega = std::fabs(OMEGA);
  if (omega < kShallowOmega) {
    // Shallow water: x*tanh(x) = x**2 - x**4/3 + ... gives
    // kh = OMEGA*(1 + OMEGA**2/6), exact to float rounding here.
    WVVEC = omega + omega * localcs.OMEGA2 / 6.0f;
    return;
  }
  // The search's root depends on OMEGA alone: a frequency asked for again
  // (the vessel passes of every pose of an export ask for the same ones)
  // takes the root found the first time.
  KnownWaveNumber& known = known_wave_number(OMEGA);
  if (known.filled && known.omega_bits == std::bit_cast<std::uint32_t>(OMEGA)) {
    WVVEC = known.kh;
    return;
  }
  // x*tanh(x) lies between x - 1/2 and x for x >= 0, so the root is never
  // below OMEGA2 nor above OMEGA2 + 0.5.
  const float KLOWER = localcs.OMEGA2;
  const float KUPPER = localcs.OMEGA2 + 0.5f;
  float F = 0.0f;
  std::int32_t IER = 0;
  RTMI1(WVVEC, F, DISPRS, KLOWER, KUPPER, 1e-5f, 0.0f, 100, IER);
  if (IER != 0) wavvec_failure(IER);
  known = KnownWaveNumber{std::bit_cast<std::uint32_t>(OMEGA), WVVEC, true};
}

void CNHTSP(float& TMPHT, const float& PKPRD, const float& DEPTH, const float& G) {
  const float OMEGA = (6.283f / PKPRD) * std::sqrt(DEPTH / G);  // 6.283 stands for 2 pi
  float WVVEC = 0.0f;
  WAVVEC(OMEGA, WVVEC);
  // (H/2)*k in degrees: 28.65 stands for 180/(2*pi).
  TMPHT = TMPHT * WVVEC * 28.65f / DEPTH;
}

std::int32_t jonsval_no_stop(const float& PL, const float& PG, const float& gamma_peak, float& JONVAL,
                             const std::int32_t& IOSCRN) {
  if (!jonswap_shape_valid(PL, PG, gamma_peak)) {
    return jonsval_failure(kJonsvalBadShape, kJonsvalBadShapeText, IOSCRN);
  }

  // After integration by parts and the substitution Z = r(x) on each side of
  // the peak, the area is 0.2*(1 - (YL - YG)*ln(gamma)); 0.2 is the area
  // without enhancement, the integral of x**-5 * exp(-1.25/x**4).
  localj.GAM = gamma_peak;

  localj.BRANCH = 1;
  localj.PVAL = PL;
  const float XLL = std::exp(-0.5f / (PL * PL));  // Z at x = 0
  float YL = 0.0f;
  std::int32_t status = jonswap_side(XLL, 1.0f, 100, IOSCRN, YL);
  if (status != kJonsvalOk) return status;

  localj.BRANCH = 2;
  localj.PVAL = PG;
  float YG = 0.0f;
  status = jonswap_side(0.0f, 1.0f, 20, IOSCRN, YG);  // Z = 0 at x = infinity
  if (status != kJonsvalOk) return status;

  JONVAL = 0.2f * (1.0f - (YL - YG) * std::log(localj.GAM));
  return kJonsvalOk;
}

void JONSVAL(const float& PL, const float& PG, const float& gamma_peak, float& JONVAL,
             const std::int32_t& IOSCRN) {
  const std::int32_t status = jonsval_no_stop(PL, PG, gamma_peak, JONVAL, IOSCRN);
  if (status == kJonsvalOk) return;
  // Giving up at the pass limit is the user's choice, unless the run was
  // silent and nobody could answer.
  if (status == kJonsvalAbandoned && IOSCRN != kSilentScreen) platform::stop_program(platform::kExitOk);
  platform::stop_program(platform::kExitError, stop_cause(jonsval_text(status)));
}

float JONINT(const float& Z) {
  // The integrator's abscissae are summed in float and can land a hair above
  // Z = 1, the peak, where the logarithm turns positive; they are the peak.
  float S = 0.0f;
  if (Z != 0.0f && Z < 1.0f) S = std::sqrt(-2.0f * (localj.PVAL * localj.PVAL) * std::log(Z));
  const float X = localj.BRANCH == 1 ? 1.0f - S : 1.0f + S;
  const float X2 = X * X;
  // 1.25 = 5/4 puts the peak of x**-5 * exp(-1.25/x**4) at x = 1, the peak
  // frequency. At x = 0 (the lower end below the peak) 1.25/x**4 is infinite
  // and the value exp(-inf) = 0, as IEEE arithmetic gives it.
  return std::exp(Z * std::log(localj.GAM) - 1.25f / (X2 * X2));
}

float FACTRI(const float& COSEXP, const std::int32_t& IOSCRN, const std::int32_t& KBD) {
  const float SQRTPI = 1.7724539f;  // sqrt(pi)
  float XX = (COSEXP + 1.0f) / 2.0f;
  float GX = 0.0f;
  std::int32_t IER1 = 0;
  GAMMA(XX, GX, IER1);
  XX = XX + 0.5f;
  float GXP = 0.0f;
  std::int32_t IER2 = 0;
  GAMMA(XX, GXP, IER2);
  if (GX == 0.0f || GXP == 0.0f || IER1 != 0 || IER2 != 0) {
    const fmt::Record msg =
        fmt::format_v("(/,' ++> Invalid spreading index in FACTRI; ','reduce spreading index & retry',/)");
    write_record_set(IOSCRN, msg);
    std::int32_t LBACK = 0;
    PRSRET(IOSCRN, KBD, LBACK);
    platform::stop_program(platform::kExitError, stop_cause(msg));
  }
  return SQRTPI * GX / GXP;
}

}  // namespace harlox
