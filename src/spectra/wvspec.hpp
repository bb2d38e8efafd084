// Wave spectra: the one-sided spectral density of the sea-surface elevation
// of one wave system (the sea, the swell or the second swell) on the wave
// grid of WAVCOM, from its spectrum type code (kSpectrum*, records/codes.hpp)
// and parameters; the user spectrum file "WAVSPEC.txt" read once and kept;
// the root function of the TMA spectrum's shallow-water wave number.
//
// Two forms of the spectrum routine, differing only in what follows a
// failure that the user has been told of (and, where there is one, has
// answered a pause or an abort question about):
// - WVSPEC stops the program. The analysis stages call it.
// - wvspec_no_stop returns kSpectrumFailed. The kinematics report of the
//   editor calls it: a failure there returns to the End of Session page
//   rather than lose the unsaved case.
#pragma once

#include <cstdint>
#include <string_view>

namespace harlox {

inline constexpr std::int32_t kSpectrumOk = 0;
inline constexpr std::int32_t kSpectrumFailed = 1;

// Wave systems of the spectrum routine (WAVE_SYS_ID).
inline constexpr std::int32_t kWaveSystemSea = 0;
inline constexpr std::int32_t kWaveSystemSwell = 1;
inline constexpr std::int32_t kWaveSystemSwell2 = 2;

// Fills PSDQ(1..NWP) with the density, length^2 s/rad, at the grid
// frequencies W(1..NWP) for the type WAVSEL, height QSWH and peak period QTPK
// of the wave system WAVE_SYS_ID (its Gaussian width and JONSWAP shape).
// Type 1 replaces QTPK by 15.66 sqrt(QSWH/G); types 7 and 8 replace QTPK by
// the period of the spectral peak and QSWH by 4 sqrt(m0). Returns QWPK =
// 2 pi/QTPK and QWKPK, the wave number there at the case's depth (0 for a
// period that is not positive). Leaves WCONST = sqrt(DEPTH/G) in the
// response store, and the peak period in the sea-state record of the current
// sea height when the store is laid out and IHT is 1 to 8.
// A type outside 0 to 10, a peak period that is not positive (types 1 to 6
// and 10) and a Gaussian width that is not positive give no density (all 0).
// Failures, each reported on the screen unit EDUNIT: a Gaussian peak outside
// the grid (" ++> Sea peak outside wave period range", or "Swell" for the
// swells) and user densities with no positive value, each with a pause; an
// Ochi-Hubble shape the gamma function refuses, with a pause; the TMA root
// search, with the abort question (continue repeats it); the JONSWAP area;
// the user file (see UWVSPC).
void WVSPEC(const std::int32_t& WAVSEL, float* PSDQ, float& QSWH, float& QTPK, float& QWPK, float& QWKPK,
            const std::int32_t& WAVE_SYS_ID);
std::int32_t wvspec_no_stop(const std::int32_t& WAVSEL, float* PSDQ, float& QSWH, float& QTPK, float& QWPK,
                            float& QWKPK, const std::int32_t& WAVE_SYS_ID);

// The user density at frequency W (rad/s) from the file USERDAT (13
// characters), read on unit 31 at the first call of the run and again only
// when the name changes: a count N (2 to 1000), then N lines of frequency
// (monotone, either way) and density. Interpolated on a straight line;
// outside the table the end interval is extended, with a warning and the
// abort question the first time in the run, and a density below 0 there is 0.
// A missing file, a count out of range or a bad or short file is reported on
// IOOUT and stops the program; so do "A" at the warning (status 0) and a
// silent run there (status 1).
float UWVSPC(const float& W, const std::int32_t& IOOUT, const std::int32_t& IOIN, std::string_view USERDAT);
// The same, reporting and returning kSpectrumFailed where UWVSPC stops. A
// file that failed is read again at the next call.
std::int32_t uwvspc_no_stop(const float& W, const std::int32_t& IOOUT, const std::int32_t& IOIN,
                            std::string_view USERDAT, float& density);

// The significant height QSWH and peak period QTPK that the densities
// PSDQ(1..N) at the grid frequencies W (falling; their squares W2, the period
// step DT) describe, as types 7 and 8 take them: four times the root of the
// area under them (SMPINT's rule), and the period of the largest density,
// at the frequency midway between the first and the last of equal largest
// ones. False, both left as they were, when no density is positive.
bool spectrum_height_and_period(const float* PSDQ, const float* W, const float* W2, std::int32_t n, float DT,
                                float& QSWH, float& QTPK);

// The densities PSDQ(1..N) of a sea state of the bandwidth form (type 0) of
// significant height HS at the grid frequencies W: a Gaussian in frequency
// about W(NPKQ), the point of its peak period, of relative width SPECWID
// and variance HS**2/16; none where SPECWID is not positive. Its area on the
// grid is that variance only where the grid resolves the width.
void bandwidth_densities(float* PSDQ, const float* W, std::int32_t n, std::int32_t NPKQ, float Hs, float SPECWID);

// 1 - X tanh(X w**2) for w = WH_TMA of LOCALWAVE: its root X is the ratio of
// the wave number at the case's depth to the deep-water one.
float RWHFUN(const float& X);

// The kept user table and its warning flag back to their start values.
void reset_user_wave_spectrum();

}  // namespace harlox
