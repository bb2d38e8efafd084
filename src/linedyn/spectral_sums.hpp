// Response spectra of the wave-frequency line stage: a complex transfer
// function (response per unit wave amplitude at each grid frequency) times
// a wave density gives a response density, which is added into a
// cumulative spectrum that the caller owns and zeroes before its first
// heading. So the headings of a spread sea and the sea and swell systems
// add up to one spectrum per response. Nothing is kept between calls, and
// nothing is allocated.
//
// Arrays are indexed by grid frequency; counts are clamped to the grid's
// 100 points, and a count below 1 does nothing.
#pragma once

#include <complex>
#include <cstdint>

namespace harlox {

// CUM_PSD(i) += WPSD(i) |CRAO_LIN(i)|^2, i = 1..NWP.
void CUM_LIN_PSDQ(const std::complex<float>* CRAO_LIN, const float* WPSD, float* CUM_PSD, const std::int32_t& NWP);

// The same addition for CRAO_NL; the response spectrum of this call alone
// is integrated on the wave grid (SMPINT): VAR its zeroth moment, VARDOT
// its second (the variance of the rate). Whatever CUM_PSD held before does
// not enter VAR or VARDOT.
void VAR_FRM_RAO(const std::complex<float>* CRAO_NL, const float* WPSD, float* CUM_PSD, float& VAR, float& VARDOT,
                 const std::int32_t& NWP);

// Two responses in one sea: their co-spectrum Re(CRAO1 conj(CRAO2)) WAVPSD
// into CUM_XPSD and the spectrum of their sum CRAO1 + CRAO2 into CUM_PSD.
// (The count comes before the two accumulators.)
void CROSS_COEF_CUM(const std::complex<float>* CRAO1, const std::complex<float>* CRAO2, const float* WAVPSD,
                    const std::int32_t& NWP, float* CUM_PSD, float* CUM_XPSD);

}  // namespace harlox
