// Bessel functions of integer order and real argument, the gamma function and
// the tail of the incomplete gamma function.
#pragma once

#include <cstdint>

namespace harlox {

// J_N(X) by backward recurrence with normalisation, in 64-bit reals. D is the
// required relative accuracy (an absolute change below D is accepted too once
// the starting orders run out). IER: 1 N < 0, 2 X <= 0 or not a number, 4 N
// too large for X (BJ untouched on these); 3 accuracy not met, BJ the last
// estimate, or BJ = 0 when no starting order fits below the order limit.
// Limits that remain (measured against an independent evaluation):
// - From X = 96.70 only one starting order fits below the order limit. Its
//   value is still good to about 1e-7, but it cannot be confirmed: IER 3
//   unless it is smaller than D. From X = 99.57 some arguments, and from
//   X = 100.29 all, leave no trial at all: BJ = 0, IER 3 (an infinite or huge
//   X included, answered at once).
// - At any X, orders within about INT(X)/4 + 2 of the order limit start
//   beyond it: BJ = 0, IER 3, where J_N(X) may still be near 1e-4.
void BESJ(const float& X, const int32_t& N, float& BJ, const float& D, int32_t& IER);

// Y_N(X). IER: 1 N < 0, 2 X <= 0, 3 the recurrence exceeds 1e36 (BY untouched
// on all three).
void BESY(const float& X, const int32_t& N, float& BY, int32_t& IER);

// I_N(X). IER: 1 N < 0 (BI = 1), 2 X < 0 (BI = 1), 3 the leading term
// underflows (BI = 0), 4 X >= 60 on the asymptotic form (BI = 1).
// Limit that remains (measured against an independent evaluation): for
// 12 < X < 60 and N < X the asymptotic sum is taken in 32-bit reals, and its
// terms grow to roughly exp(N**2/(2X)) before they fall, so cancellation eats
// the result once N exceeds about 2.7*sqrt(X) (between 2.5 and 3.3 times
// sqrt(X)): relative error above 1e-5 from there, above 1e-2 from about
// 4*sqrt(X), and near N = X wrong even in sign (I_24(25) comes out as -2.4e6
// against 9.8e4), all with IER 0. "Orders above 0.6 X" fits this only near
// X = 20.
void BESI(const float& X, const int32_t& N, float& BI, int32_t& IER);

// K_N(X). IER: 1 N < 0, 2 X <= 0, 3 X > 60 (BK = 0 on all three), 4 the
// recurrence exceeds 1e36 (BK = that value).
void BESK(const float& X, const int32_t& N, float& BK, int32_t& IER);

// Gamma(XX). IER: 1 XX within 1e-6 of zero or a negative integer (GX = 1);
// 2 XX > 34.5 (GX = 1e38).
void GAMMA(const float& XX, float& GX, int32_t& IER);

// Upper incomplete gamma Gamma(ALPHA, XU) by its asymptotic series, at most
// ten correction terms. XU must be positive.
float GMAPRX(const float& ALPHA, const float& XU);

}  // namespace harlox
