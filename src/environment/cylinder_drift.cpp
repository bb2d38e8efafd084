/*
 * Sums a series over Bessel orders to get the drift coefficient of a vertical cylinder. CYLDFT
 * finds the wave number, decides between the series and the short-wave limit, and calls HN2P once
 * per order with the same two output variables. HN2P moves the last order's results down one place
 * and computes one new order, so two series must not be interleaved.
 */
#include "environment/cylinder_drift.hpp"

#include <cmath>
#include <string>
#include <string_view>

#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/tpcm.hpp"
#include "util/dialogue.hpp"
#include "util/output.hpp"
#include "util/special.hpp"
#include "util/waves.hpp"

namespace harlox {

Hn2pKept hn2p_kept{};

namespace {

constexpr std::int32_t kNoArgument = 99;  // HN2P code of X <= 0
constexpr std::int32_t kMostTerms = 100;  // beyond this the short-wave limit is taken
constexpr float kBesselAccuracy = 0.00002f;
constexpr float kTermTolerance = 0.0001f;

// Reports a failure; returns when the user chose to continue.
void report_failure(std::int32_t IER, std::int32_t IOSCRN, std::int32_t IOKBD) {
  write_fmt(IOSCRN, "(A,I2,A)", std::string_view(" ++> IER = "), IER, std::string_view(" in CYLDFT..."));
  if (IOSCRN == platform::kDiagnosticsUnit && IER == kNoArgument) {
    platform::stop_program(platform::kExitError, "IER = " + std::to_string(IER) + " in CYLDFT");
  }
  // LBACK is the shared record's field; clearing it first keeps an earlier answer from being read
  // as an abort, which is a negative value.
  std::int32_t& LBACK = tpcm.LBACK;
  LBACK = 0;
  ABORT0(IOSCRN, IOKBD, LBACK);
  if (LBACK < 0) platform::stop_program(platform::kExitOk);
}

// The order-N step; IER as the caller reports it.
void next_order(float& HNP2, float& HNP1P2, const float& X, const std::int32_t& N, std::int32_t& IER) {
  Hn2pKept& k = hn2p_kept;
  IER = 0;
  if (N == 0) {
    if (X <= 0.0f) {
      IER = kNoArgument;
      return;
    }
    std::int32_t e = 0;
    BESJ(X, 0, k.BJN, kBesselAccuracy, e);
    IER += e;
    BESJ(X, 1, k.BJN1, kBesselAccuracy, e);
    IER += e;
    BESY(X, 0, k.BYN, e);
    IER += e;
    BESY(X, 1, k.BYN1, e);
    IER += e;
    const float j0p = -k.BJN1;
    const float y0p = -k.BYN1;
    const float j1p = k.BJN - k.BJN1 / X;
    const float y1p = k.BYN - k.BYN1 / X;
    HNP2 = j0p * j0p + y0p * y0p;
    HNP1P2 = j1p * j1p + y1p * y1p;
    return;
  }
  // The last call's upper order is this call's lower one, which leaves a single new order to
  // evaluate. For N = 1 the derivative below is J2' = J1 - 2 J2 / X.
  HNP2 = HNP1P2;
  k.BJN = k.BJN1;
  k.BYN = k.BYN1;
  if (X <= 0.0f) {
    IER = kNoArgument;
    return;
  }
  const std::int32_t n1 = N + 1;
  std::int32_t e = 0;
  BESJ(X, n1, k.BJN1, kBesselAccuracy, e);
  IER += e;
  BESY(X, n1, k.BYN1, e);
  IER += e;
  const float jp = k.BJN - static_cast<float>(n1) * k.BJN1 / X;
  const float yp = k.BYN - static_cast<float>(n1) * k.BYN1 / X;
  HNP1P2 = jp * jp + yp * yp;
}

}  // namespace

void HN2P(float& HNP2, float& HNP1P2, const float& X, const std::int32_t& N, const std::int32_t& IOSCRN,
          const std::int32_t& IOKBD) {
  std::int32_t IER = 0;
  next_order(HNP2, HNP1P2, X, N, IER);
  if (IER != 0) report_failure(IER, IOSCRN, IOKBD);
}

float CYLDFT(const float& WSCAL, const float& RD, const float& ZD, const float& DEPTH, float& WAVK,
             const std::int32_t& /*IW*/, const std::int32_t& /*NWP*/, const std::int32_t& IOSCRN,
             const std::int32_t& IOKBD) {
  float K = 0.0f;
  WAVVEC(WSCAL, K);
  WAVK = K / DEPTH;
  const float X = WAVK * RD;
  const float Z = WAVK * ZD;
  const float DFAC = 1.0f - std::exp(-2.0f * Z);
  const std::int32_t NREP = static_cast<std::int32_t>(1.5f * X) + 3;
  // WAVK is already set for the caller here. X = 10 gives NREP = 18; the limit is taken from about
  // X = 65.3 on.
  if (NREP > kMostTerms) return 2.0f * DFAC / 3.0f;

  float SUM = 0.0f;
  float HNP2 = 0.0f;
  float HNP1P2 = 0.0f;
  for (std::int32_t n = 0; n <= NREP; ++n) {
    HN2P(HNP2, HNP1P2, X, n, IOSCRN, IOKBD);
    // Without a radius the series has no value; a user who goes on gets 0.
    if (X <= 0.0f) return 0.0f;
    const float a = static_cast<float>(n * (n + 1)) - X * X;
    const float term = a * a / (HNP2 * HNP1P2);
    SUM += term;
    // A low order can give a zero term before the series has converged, as n = 2 does at X * X =
    // 6, so the tolerance is not tested before order 5.
    if (n > 4 && std::fabs(term) < kTermTolerance) break;
  }
  return 4.0f * SUM * DFAC / (9.869605f * std::pow(X, 7.0f));
}

// Order 0 writes all four kept values itself when X is positive, so a new series does not depend
// on this reset.
void reset_hn2p_kept() { hn2p_kept = Hn2pKept{}; }

}  // namespace harlox
