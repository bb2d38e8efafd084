// The record ENDCOM: the end points of the line in work. The wave-frequency
// line stage keeps the line's end-motion transfer functions, end loads per
// wave period, wave amplitude and heading here for its reports; the
// line-load statistics stage its end-motion statistics, sea state, peak
// factor and end-load extremes; the low-frequency line damping reads the
// end-motion statistics into the same members as its own work values.
//
// End-point axes: x normal to the line in its vertical plane, y normal to
// that plane, z along the line. The top end is the fairlead end (on the tug
// for a towline), the bottom end the far end (the anchor, or the second
// vessel for the hawser of a tow). Names ending in 1 are displacement RMS
// values, in 2 velocity RMS values; NRM combines x and y, TAN is z. Lengths
// and forces in the case's units. No file holds the record; it starts
// zeroed and lives for the whole run.
#pragma once

#include <complex>
#include <cstddef>
#include <type_traits>

#include "util/farray.hpp"

namespace harlox {

inline constexpr int kEndPeriods = 100;  // wave periods of the per-period members
inline constexpr int kEndLevels = 6;     // statistic levels of the end-load extremes

struct ENDCOM {
  float WVAMP;                                          // amplitude of the regular wave (or end extension) of the period in work, length; also LOWAMP
  float WVDIR;                                          // vessel-relative wave heading of the heading in work, degrees; 0 when no motion file is read
  float TGNRM1;                                         // top end: normal displacement RMS, length
  float TGNRM2;                                         // top end: normal velocity RMS, length/s
  float TGTAN1;                                         // top end: along-line displacement RMS, length
  float TGTAN2;                                         // top end: along-line velocity RMS, length/s
  float BGNRM1;                                         // bottom end: normal displacement RMS; 0 when the bottom end does not move
  float BGNRM2;                                         // bottom end: normal velocity RMS; 0 when it does not move
  float BGTAN1;                                         // bottom end: along-line displacement RMS; 0 when it does not move
  float BGTAN2;                                         // bottom end: along-line velocity RMS; 0 when it does not move
  float RLNRM1;                                         // top end relative to bottom end: normal displacement RMS (TGNRM1 for a fixed far end)
  float RLNRM2;                                         // relative: normal velocity RMS (TGNRM2 for a fixed far end)
  float RLTAN1;                                         // relative: along-line displacement RMS (TGTAN1 for a fixed far end)
  float RLTAN2;                                         // relative: along-line velocity RMS (TGTAN2 for a fixed far end)
  float CWVHT;                                          // calculated significant height of the sea, length (motion file's sea-state record)
  float CSWLHT;                                         // calculated significant height of the first swell, length
  float CSWLHT2;                                        // calculated significant height of the second swell, length
  float TPEAK;                                          // peak period of the wave spectrum, s
  float PKFAC;                                          // most-probable-extreme peak factor of the wave-frequency response in the storm (level 3)
  FArray<float, kEndLevels> TEXMX;                      // per statistic level: top-end load at the low-frequency offset plus the wave-frequency variation, force
  FArray<float, kEndLevels> TEXMN;                      // per level: the same minus the variation, not below the lowest reachable tension, force
  FArray<float, kEndLevels> BEXMX;                      // per level: bottom-end counterpart of TEXMX, after seabed friction, force
  FArray<float, kEndLevels> BEXMN;                      // per level: bottom-end counterpart of TEXMN, force
  FArray<float, kEndLevels> TEXMXSTAT;                  // per level: top-end load from the quasi-static tension change, plus side, force
  FArray<float, kEndLevels> TEXMNSTAT;                  // per level: the same, minus side, force
  FArray<float, kEndLevels> BEXMXSTAT;                  // per level: bottom-end counterpart of TEXMXSTAT, force (printed by no report)
  FArray<float, kEndLevels> BEXMNSTAT;                  // per level: bottom-end counterpart of TEXMNSTAT, force (printed by no report)
  FArray<std::complex<float>, kEndPeriods> CRBOTX;      // per period: bottom-end motion per unit wave amplitude, x; (0, 0) for a fixed far end
  FArray<std::complex<float>, kEndPeriods> CRBOTY;      // per period: bottom-end motion per unit wave amplitude, y
  FArray<std::complex<float>, kEndPeriods> CRBOTZ;      // per period: bottom-end motion per unit wave amplitude, z (along the line)
  FArray<std::complex<float>, kEndPeriods> CRTOPX;      // per period: top-end motion per unit wave amplitude, x
  FArray<std::complex<float>, kEndPeriods> CRTOPY;      // per period: top-end motion per unit wave amplitude, y
  FArray<std::complex<float>, kEndPeriods> CRTOPZ;      // per period: top-end motion per unit wave amplitude, z; (1, 0) with a prescribed end extension
  FArray<std::complex<float>, kEndPeriods> CFBOTP;      // per period: bottom-end tension variation, plus side, at amplitude WVAMP, force
  FArray<std::complex<float>, kEndPeriods> CFTOPP;      // per period: top-end tension variation, plus side, at amplitude WVAMP, force
  FArray<std::complex<float>, kEndPeriods> CFBOTM;      // per period: bottom-end tension variation, minus side, force
  FArray<std::complex<float>, kEndPeriods> CFTOPM;      // per period: top-end tension variation, minus side, force
  FArray<float, kEndPeriods> STFARP;                    // per period: quasi-static top tension change for the end excursion, plus side, force
  FArray<float, kEndPeriods> STFARM;                    // per period: the same, minus side (a decrease is negative), force

  // The wave amplitude under its second name.
  float& LOWAMP() { return WVAMP; }
  const float& LOWAMP() const { return WVAMP; }
};
static_assert(std::is_standard_layout_v<ENDCOM> && std::is_trivially_copyable_v<ENDCOM>);
static_assert(sizeof(ENDCOM) == 4 * (19 + 8 * kEndLevels + 10 * 2 * kEndPeriods + 2 * kEndPeriods));
static_assert(offsetof(ENDCOM, WVDIR) == 4 && offsetof(ENDCOM, CWVHT) == 4 * 14 && offsetof(ENDCOM, PKFAC) == 4 * 18);
static_assert(offsetof(ENDCOM, TEXMX) == 4 * 19 && offsetof(ENDCOM, BEXMNSTAT) == 4 * (19 + 7 * kEndLevels));
static_assert(offsetof(ENDCOM, CRBOTX) == 4 * (19 + 8 * kEndLevels) &&
              offsetof(ENDCOM, CRTOPX) == offsetof(ENDCOM, CRBOTX) + 4 * 3 * 2 * kEndPeriods);
static_assert(offsetof(ENDCOM, CFBOTP) == offsetof(ENDCOM, CRBOTX) + 4 * 6 * 2 * kEndPeriods &&
              offsetof(ENDCOM, STFARP) == offsetof(ENDCOM, CRBOTX) + 4 * 10 * 2 * kEndPeriods);

// The one end-point record of the run.
extern ENDCOM endcom;

// Every member back to 0.
void reset_endcom();

}  // namespace harlox
