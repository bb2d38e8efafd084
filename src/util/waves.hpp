// Linear wave helpers: the finite-depth dispersion relation, the maximum
// slope of a wave, the area of the JONSWAP spectral shape and the
// normalising factor of cos^n directional spreading.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace harlox {

// The parameters JONSVAL hands to its integrand JONINT.
struct LOCALJ {
  float PVAL;           // peak width sigma of the side being integrated
  float GAM;            // peak enhancement factor gamma
  std::int32_t BRANCH;  // 1 the side below the peak frequency, 2 the side above
};

static_assert(std::is_standard_layout_v<LOCALJ>);
static_assert(sizeof(LOCALJ) == 12);
static_assert(offsetof(LOCALJ, PVAL) == 0 && offsetof(LOCALJ, GAM) == 4 && offsetof(LOCALJ, BRANCH) == 8);

extern LOCALJ localj;

// Every member to 0.
void reset_localj();

// Non-dimensional wave number WVVEC = k*h for the non-dimensional frequency
// OMEGA = omega*sqrt(h/g) >= 0, the root of x*tanh(x) = OMEGA**2. Uses word 1
// of LOCALCS. Should the root finder fail, says so on the console (even in a
// silent run), waits for an answer and stops the program.
void WAVVEC(const float& OMEGA, float& WVVEC);

// OMEGA2 - X*tanh(X), with OMEGA2 from LOCALCS.
float DISPRS(const float& X);

// TMPHT: the wave height on entry, the wave's maximum slope in degrees on
// return, for the period PKPRD (s), the water depth DEPTH and gravity G (in
// the length unit of DEPTH and TMPHT).
void CNHTSP(float& TMPHT, const float& PKPRD, const float& DEPTH, const float& G);

// Area of the non-dimensional JONSWAP shape
//   integral over x > 0 of x**-5 * exp(-1.25/x**4) * gamma_peak**r(x),
//   r(x) = exp(-(x-1)**2 / (2 sigma**2)), sigma = PL below the peak, PG above,
// for a positive peak enhancement factor gamma_peak (0.2 when it is 1).
// Messages and their pauses go to the screen unit IOSCRN; an integration
// that cannot be completed stops the program.
void JONSVAL(const float& PL, const float& PG, const float& gamma_peak, float& JONVAL,
             const std::int32_t& IOSCRN);

// Integrand of JONSVAL in the variable Z = r(x), 0 <= Z <= 1, on the side
// and with the parameters held in LOCALJ. At Z = 0 the shift from the peak is
// taken as 0, which gives exp(-1.25) on either side.
float JONINT(const float& Z);

// Integral of cos**n over -pi/2..pi/2 for n = COSEXP,
// sqrt(pi)*Gamma((n+1)/2)/Gamma(n/2+1). An exponent for which that cannot be
// formed (n near a negative integer, or n above 67) is reported on IOSCRN,
// followed by a pause on KBD and a stop of the program.
float FACTRI(const float& COSEXP, const std::int32_t& IOSCRN, const std::int32_t& KBD);

}  // namespace harlox
