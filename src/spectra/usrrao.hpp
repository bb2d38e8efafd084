// User transfer-function files: six-degree-of-freedom complex response
// amplitude operators tabulated over frequency and heading, read once per
// file name and interpolated onto the vessel's grid at the current heading.
#pragma once

#include <complex>
#include <cstdint>
#include <string_view>

namespace harlox {

// Largest table of a user file.
inline constexpr std::int32_t kMostRaoFrequencies = 121;
inline constexpr std::int32_t kMostRaoHeadings = 145;

// The responses of the current heading REDANG(IRAO) at every grid point into
// the six transfer-function blocks of the response store, from the file
// DATFIL (13 characters), read on unit 32 at the first call of the run and
// again only when the name changes. The file: NFREQ NAZ (2 to 121, 2 to
// 145); then per heading its angle in degrees and NFREQ lines of frequency
// and the real and imaginary parts of surge, sway, heave, roll, pitch, yaw;
// headings and frequencies monotone. Interpolated bilinearly, extended
// linearly outside the table (a frequency outside it warns once in the run,
// with the abort question). Rotations, given per unit wave slope, are scaled
// by the wave number; surge and sway move from the rotation centres to the
// centre of gravity.
// A missing file warns, asks whether to abort, and goes on with the unit
// responses of UNITRAO (the name is not tried again in the run). Counts out
// of range and bad or short files are reported and stop the program; "A" at
// a question stops it with status 0, a silent run with status 1.
void USRRAO(std::string_view DATFIL);

// Bilinear interpolation in the table CPLXAR (121 x 145, frequency fastest):
// along the heading interval MINA first, then along the frequency interval
// MINW, real and imaginary parts separately. NFREQ and NAZ are not used.
void CINTRP4(const std::complex<float>* CPLXAR, const float* WARRAY, const float* ANGARR, const float& WVAL,
             const float& AVAL, std::complex<float>& CXOUT, const std::int32_t& MINW, const std::int32_t& MINA,
             const std::int32_t& NFREQ, const std::int32_t& NAZ);

// Unit responses: amplitude 1 at the phases 45 (surge), 105, 165, 225
// (roll), 285 (pitch) and 345 (yaw) degrees. FREQ and WVANGL are not used;
// note pitch before roll among the arguments.
void UNITRAO(const float& FREQ, const float& WVANGL, std::complex<float>& SGRAO, std::complex<float>& SWRAO,
             std::complex<float>& HVRAO, std::complex<float>& PTRAO, std::complex<float>& RLRAO,
             std::complex<float>& YWRAO);

// The kept table, its name and the warning flag back to their start values.
void reset_user_raos();

}  // namespace harlox
