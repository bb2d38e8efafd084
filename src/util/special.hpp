// Bessel functions of integer order and real argument, the gamma function and
// the tail of the incomplete gamma function.
#pragma once

#include <cstdint>

namespace harlox {

// J_N(X) by backward recurrence with normalisation, in 64-bit reals. D is the
// required relative accuracy (an absolute change below D is accepted too once
// the starting orders run out). IER: 1 N < 0, 2 X <= 0, 4 N too large for X
// (BJ untouched on these); 3 accuracy not met, BJ the last estimate.
void BESJ(const float& X, const int32_t& N, float& BJ, const float& D, int32_t& IER);

// Y_N(X). IER: 1 N < 0, 2 X <= 0, 3 the recurrence exceeds 1e36 (BY untouched
// on all three).
void BESY(const float& X, const int32_t& N, float& BY, int32_t& IER);

// I_N(X). IER: 1 N < 0 (BI = 1), 2 X < 0 (BI = 1), 3 the leading term
// underflows (BI = 0), 4 X >= 60 on the asymptotic form (BI = 1).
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
