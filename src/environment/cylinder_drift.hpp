// Mean wave drift coefficient of a surface-piercing vertical circular
// cylinder of finite draft on finite depth: the Hankel-derivative series,
// truncated by the cylinder's size in wave lengths, or the short-wave limit
// 2/3 for a very large cylinder; both times 1 - exp(-2kT).
#pragma once

#include <cstdint>

namespace harlox {

// WSCAL = omega*sqrt(DEPTH/g); RD radius, ZD draft. WAVK receives the wave
// number. IW, NWP are not used. A Bessel failure or a radius of 0 reports on
// IOSCRN: a zero radius stops a silent run, otherwise the user may go on
// (the coefficient of a zero radius is then 0) or abort.
float CYLDFT(const float& WSCAL, const float& RD, const float& ZD, const float& DEPTH, float& WAVK,
             const std::int32_t& IW, const std::int32_t& NWP, const std::int32_t& IOSCRN, const std::int32_t& IOKBD);

// |H'_N(X)|**2 into HNP2 and |H'_(N+1)(X)|**2 into HNP1P2, for N = 0, 1, 2,
// ... in turn at one X: from N = 1 on it takes the previous call's HNP1P2
// and its own kept Bessel values of order N. A Bessel failure (the sum of
// their codes) or X <= 0 (code 99, nothing computed) is reported on IOSCRN:
// X <= 0 stops a silent run; otherwise the abort question, and on "continue"
// the values as the Bessel routines left them.
void HN2P(float& HNP2, float& HNP1P2, const float& X, const std::int32_t& N, const std::int32_t& IOSCRN,
          const std::int32_t& IOKBD);

// The Bessel values HN2P keeps from one order to the next.
struct Hn2pKept {
  float BJN;   // J_N(X) of the last order
  float BYN;   // Y_N(X)
  float BJN1;  // J_(N+1)(X)
  float BYN1;  // Y_(N+1)(X)
};
extern Hn2pKept hn2p_kept;
void reset_hn2p_kept();

}  // namespace harlox
