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
// OMEGA = omega*sqrt(h/g) >= 0, the root of x*tanh(x) = OMEGA**2, to an
// abscissa tolerance of 1e-5 (relative above 1). Below OMEGA = 0.002 the
// shallow-water value OMEGA*(1 + OMEGA**2/6) is taken instead of the search.
// Uses word 1 of LOCALCS. Should the root finder fail, says so on the console
// (even in a silent run), waits for an answer and stops the program.
void WAVVEC(const float& OMEGA, float& WVVEC);

// OMEGA2 - X*tanh(X), with OMEGA2 from LOCALCS.
float DISPRS(const float& X);

// TMPHT: the wave height on entry, the wave's maximum slope in degrees on
// return, for the period PKPRD (s), the water depth DEPTH and gravity G (in
// the length unit of DEPTH and TMPHT).
void CNHTSP(float& TMPHT, const float& PKPRD, const float& DEPTH, const float& G);

// Outcomes of the JONSWAP shape area, returned by jonsval_no_stop.
inline constexpr std::int32_t kJonsvalOk = 0;  // JONVAL holds the area
// Rounding prevents the accuracy and the tolerance cannot be relaxed further.
inline constexpr std::int32_t kJonsvalRoundoff = 1;
// The accuracy is not met with the most trapezoid levels allowed.
inline constexpr std::int32_t kJonsvalTooManyLevels = 2;
// A pass limit was exceeded and the user answered "A" (or the run is silent
// and nobody could answer).
inline constexpr std::int32_t kJonsvalAbandoned = 3;
// gamma_peak not finite and positive, or a width not finite.
inline constexpr std::int32_t kJonsvalBadShape = 4;

// Area of the non-dimensional JONSWAP shape
//   integral over x > 0 of x**-5 * exp(-1.25/x**4) * gamma_peak**r(x),
//   r(x) = exp(-(x-1)**2 / (2 sigma**2)), sigma = PL below the peak, PG above,
// for a finite positive peak enhancement factor gamma_peak and finite widths
// (0.2 when gamma_peak is 1). A spectrum of this shape with significant
// height Hs and peak frequency wp has the Phillips constant
// alpha = (Hs/4)**2 * wp**4 / (JONVAL * g**2).
// Failures are reported on the screen unit IOSCRN as whole lines, each
// followed by a pause (PRSRET), except the pass limit, which asks whether to
// abort (ABORT0) and goes on unless the answer is "A" or the run is silent.
// The refusal of a shape says " ++> Invalid JONSWAP shape in JONSVAL: gamma
// must be positive, sigmas finite".
//
// Two forms, differing only in what follows a failure:
// - jonsval_no_stop returns the kJonsval status and leaves JONVAL unchanged.
//   The editor's wave and swell pages (the JONSWAP calculator) call this
//   form: a failure there must not end the program and lose the unsaved case.
// - JONSVAL stops the program after the report: with status 0 when the user
//   answered "A" at the pass limit, else 1. The analysis (the spectrum routine
//   of the vessel-motion library) calls this form.
std::int32_t jonsval_no_stop(const float& PL, const float& PG, const float& gamma_peak, float& JONVAL,
                             const std::int32_t& IOSCRN);
void JONSVAL(const float& PL, const float& PG, const float& gamma_peak, float& JONVAL,
             const std::int32_t& IOSCRN);

// Integrand of JONSVAL in the variable Z = r(x), 0 <= Z <= 1, on the side
// and with the parameters held in LOCALJ. At Z = 0 the shift from the peak is
// taken as 0, which gives exp(-1.25) on either side; a Z above 1 (rounding of
// the integrator's abscissae) is the peak.
float JONINT(const float& Z);

// Integral of cos**n over -pi/2..pi/2 for n = COSEXP,
// sqrt(pi)*Gamma((n+1)/2)/Gamma(n/2+1). An exponent for which that cannot be
// formed (n near a negative integer, or n above 67) is reported on IOSCRN,
// followed by a pause on KBD and a stop of the program.
float FACTRI(const float& COSEXP, const std::int32_t& IOSCRN, const std::int32_t& KBD);

}  // namespace harlox
