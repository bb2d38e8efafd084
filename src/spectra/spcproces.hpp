// The few numbers a spectrum on the wave grid is condensed to: RMS values of
// the process and of its rate, the peak, a bandwidth and a peak period.
#pragma once

#include <cstdint>

#include "util/logical.hpp"

namespace harlox {

// PSD and W: the spectrum and the grid frequencies at the NWP grid points;
// the moments come from SMPINT on the grid of WAVCOM, so PSD must be given
// there. RMS = sqrt(m0), RMSDOT = sqrt(m2) (0 for a moment that is not
// positive); BNDWDTH, Hz: the width between the half-power points (or m0 over
// the peak when that is smaller; m0 over the peak when the points lie one or
// two apart or one of them was not found; 0 when neither was found); TPEAK,
// s: the peak period, lowered to 2 pi sqrt(m0/m2) when that is smaller and
// the half-power points lie more than two apart; 0 for a spectrum with no
// value above zero. Writes nothing and asks nothing.
void SPCPROCES(const float* PSD, const float* W, float& RMS, float& RMSDOT, float& BNDWDTH, float& TPEAK);

// The peak of |PSD|: PSDPK, the first and last points IFIRST, ILAST that hold
// it (IFIRST 0 when no value exceeds zero) and TPEAK = 2 pi over the mean of
// their frequencies (0 without a peak); with GETHALF the first points above
// (IHALFP) and below (IHALFM) the peak where |PSD| falls below half the peak,
// 0 when not found.
void PSDPEK(const float* PSD, const float* W, float& PSDPK, float& TPEAK, std::int32_t& IFIRST,
            std::int32_t& ILAST, const logical& GETHALF, std::int32_t& IHALFP, std::int32_t& IHALFM);

}  // namespace harlox
