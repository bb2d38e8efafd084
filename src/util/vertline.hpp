// Helpers of a vertical (zero horizontal load) line of several elastic
// elements with the cubic compliance law strain = a1 T + a2 T^2 + a3 T^3:
// the tension at the top of an element, the stretched-length integral of an
// element, and the stretch factor at a tension. All in 64-bit reals.
//
// Elements are numbered from 1 at the top; arrays hold element i at [i - 1].
#pragma once

#include <cstdint>

namespace harlox {

// Tension at the top of element K: TK = TN + sum of WETWT(i) * SLEN(i) for i
// from N up to K (the sum formed from element N upwards, TN added last), TN
// being the tension at the bottom of element N. K > N gives TN. NELEM takes
// no part.
void DTKLTN(const double* SLEN, const double* WETWT, const std::int32_t& K, const std::int32_t& NELEM,
            const std::int32_t& N, double& TK, const double& TN);

// With T = |TZ|: TMPLEN = T (1 + T (a1/2 + T (a2/3 + a3 T/4))) / WETWT, the
// integral of (1 + strain) / w over tension. The difference of two such values
// at the end tensions of an element is its stretched length. ALPHA holds a1,
// a2, a3.
void SFNCDP(const double* ALPHA, const double& TZ, const double& WETWT, double& TMPLEN);

// The stretch factor 1 + T (a1 + T (a2 + T a3)) at T = |TZ|.
double SFCDP2(const double* ALPHA, const double& TZ);

}  // namespace harlox
