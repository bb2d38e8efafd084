// Wave-frequency tension spectra and statistics of the line dynamics stage:
// per frequency the wave density of the heading and the tension densities
// of the line, per line and heading their variances (accumulated over the
// headings of a spread sea), per pass the statistics of the wave systems
// with the check that the headings' spectra add up to the whole wave
// energy, and at the end of the pass the RMS tensions and tension rates of
// every line in OUTCOM.
#pragma once

#include <cstdint>

#include "records/lincom.hpp"

namespace harlox {

struct DynlinWork;

// Frequency IW of line ILIN, after the solution at the wave amplitude: the
// heading's wave density PSDTMP into WPSDTOT(IW) (and into WPSD_CUM(IW) at
// the heading's first processed line) and, with RMSFLG 1, the densities of
// the top and bottom tension per side (and per node with GETNODE).
void frequency_spectral_densities(DynlinWork& work);

// After the frequency loop of line ILIN: the zeroth and second moments of
// its tension densities added to TPRMSP ... BTRATM (and of its node
// densities to TPRMSPI ... TPRATMI), when RMSFLG is 1 and the heading has a
// swell, a second swell or a spread-weighted sea.
void accumulate_tension_variances(DynlinWork& work);

// RMS, RMS of the rate, bandwidth (Hz) and peak period (s) of one spectrum.
struct SpectrumStatistics {
  float RMS = 0.0f;      // square root of the zeroth moment
  float RMSDOT = 0.0f;   // square root of the second moment
  float BANDW = 0.0f;    // bandwidth, Hz
  float TPEAK = 0.0f;    // peak period, s
};

// The wave systems of the pass: the sea, the two swells and the spectrum
// summed over the headings (WPSD_CUM).
struct WaveSystemStatistics {
  SpectrumStatistics sea;      // WAVRMS, WAVRMSDOT, WVBANDW, WVTPEAK
  SpectrumStatistics swell;    // SWLRMS, SWLRMSDOT, SWLBANDW, SWLTPEAK
  SpectrumStatistics swell2;   // SWLRMS2, SWLRMSDOT2, SWLBANDW2, SWLTPEAK2
  SpectrumStatistics summed;   // WAV_CUM_RMS, WAV_CUM_RMSDOT, WV_CUM_BANDW, WV_CUM_TPEAK
};

// After the heading loop: the statistics of WAVCOM's sea and swell spectra
// and of WPSD_CUM; the three bandwidths go to PASCOM.
WaveSystemStatistics wave_system_statistics(const DynlinWork& work);

// The summed spectrum must hold the energy of the wave systems together
// (relative RMS difference at most 1e-4). Otherwise the console gets the
// message, the request to report it and the abort-or-continue prompt; an
// "A" ends the run (status 0).
void wave_energy_check(const WaveSystemStatistics& stats);

// Both of the above, in order; the check only where the waves drive the
// lines (no prescribed end extension, LEXTND 0).
void pass_wave_statistics(DynlinWork& work);

// True when the case has a swell or an irregular sea: the per-line
// statistics loop runs.
bool per_line_statistics_wanted();

// Line count of the per-line loop (NLIN, at most 149).
std::int32_t statistics_line_count();

// With RMSFLG 1: the accumulated variances of line ILIN become RMS values
// (an excluded line's eight become 0).
void tension_rms_of_line(std::int32_t ILIN);

// The per-line statistics loop at the end of a pass, when the case has a
// swell or an irregular sea: for each line the RMS tensions, then, for a
// line that is not excluded, the hinge and catenary-angle statistics,
// hinge_statistics(work, ILIN).
template <class HingeStatistics>
void per_line_statistics(DynlinWork& work, HingeStatistics&& hinge_statistics) {
  if (!per_line_statistics_wanted()) return;
  const std::int32_t nlin = statistics_line_count();
  for (std::int32_t ILIN = 1; ILIN <= nlin; ++ILIN) {
    tension_rms_of_line(ILIN);
    if (!line_excluded(lincom.LINEID(ILIN))) hinge_statistics(work, ILIN);
  }
}

}  // namespace harlox
