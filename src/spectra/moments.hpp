// Spectral moments on the wave-period grid, the wave-group spectrum, and the
// response spectra of the statistics pass.
//
// The moments m0 = integral S d(omega) and m2 = integral S omega**2 d(omega)
// are taken in the period variable (d omega = omega**2/(2 pi) dT) over the
// grid's period range, with one rule for every caller:
//   - an odd number of points: composite Simpson (weights 1, 4, 2, ..., 4, 1);
//   - an even number of 4 or more: Simpson up to the fourth-last point, then
//     Simpson's 3/8 rule over the last three intervals;
//   - two points: the trapezoid; one point or none: 0.
#pragma once

#include <complex>
#include <cstdint>

namespace harlox {

// m0 and m2 of NWP densities S at the points whose squared frequencies are
// W2, period step DT.
void period_moments(const float* S, const float* W2, std::int32_t NWP, float DT, float& m0, float& m2);

// The density at frequency x of a spectrum S on the falling grid W(1..n),
// n >= 2: 0 outside the grid's frequency range, else on the straight line
// between the two grid points around it.
float grid_density(const float* W, const float* S, std::int32_t n, float x);

// m0 (VAR) and m2 (VARDOT) of PSDEN at the grid of WAVCOM (W2, DT, NWP).
void SMPINT(const float* PSDEN, float& VAR, float& VARDOT);

// m0 and m2 of PSDEN with the squared frequencies of the response store,
// into RLDUM(LSIG) and RLDUM(LSIG + 1).
void SMPIN2(const float* PSDEN, const std::int32_t& LSIG);

// Group spectral density 8 * integral S(omega - mu/2) S(omega + mu/2) d(omega)
// at mu = |WFREQ|, S interpolated between grid frequencies and 0 outside the
// grid's frequency range.
void GRPSPC(const float* PSDQ, float& GRPPSD, const float& WFREQ);

// Response spectrum RAOSQ(i) * RLDUM(LWPSD + i - 1) into PSD of the store,
// and its moments at LSIG.
void STATCP(const float* RAOSQ, const std::int32_t& LWPSD, const std::int32_t& LSIG);

// Response spectrum of one degree of freedom's transfer function (block at
// CXDUM(LCNRAO)) in the sea spectrum at RLDUM(LWPSD), into PSD of the store,
// and its moments at LSIG. Forces and torques (LFRFLG 1) are scaled by the
// wave number, all but heave; with LCGFLG 1 surge and sway (responses) or
// roll and pitch torques (forces) are moved to the centre of gravity; with
// forward speed the transfer function is re-sampled from the encounter
// frequencies at the grid frequencies. A zero metacentric height gives the
// torque correction the factor 0.
void STATCM(const std::int32_t& LCNRAO, const std::int32_t& LWPSD, const std::int32_t& LSIG);

// A transfer function tabulated at the encounter frequencies WENC(1..n) of
// a moving vessel, at the frequency x: on the straight line of the interval
// around x (the end interval outside the table); a table that turns back
// (following seas) takes the first interval that encloses x.
std::complex<float> encounter_resample(const float* WENC, const std::complex<float>* CENC, std::int32_t n, float x);

}  // namespace harlox
