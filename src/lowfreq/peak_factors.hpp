// Storm peak factors of the slow-drift modes. A peak factor multiplies a
// mode's standard deviation to give the largest excursion expected in a
// storm of DURATN hours. The Gaussian squared factor over N mode cycles is
// 2 ln N; PKCALC2 replaces it by a variance-weighted mean of squared
// factors: the Gaussian part keeps 2 ln N, the parts driven by sea and swell
// drift and drag take the wave-group factors of PKFAC_PREP, and the parts
// driven by user forces take the user's own factors (GETUSR).
#pragma once

#include <cstdint>

#include "util/logical.hpp"

namespace harlox {

// The low-frequency forces of one wave system (sea or swell) on one mode:
// spectral densities at the mode's natural frequency, mean forces resolved
// on the mode's axis (signed along it), and the mode's variances driven by
// them.
struct WaveSystemForces {
  float SPTWAV;  // total force spectral density at the natural frequency, force^2 s/rad
  float GLREL;   // angle between the mean-offset direction and the mean drift-plus-drag force, radians (vessel axes)
  float FWVRF;   // mean drift force, force (moment for roll and pitch)
  float VRWAVR;  // mode variance from the drift force
  float WVSPCR;  // drift force spectral density, force^2 s/rad
  float FWVDG;   // mean drag force, force (moment for roll and pitch)
  float VRWAVD;  // mode variance from the drag force
  float WVSPCD;  // drag force spectral density, force^2 s/rad
  float ATTACK;  // attack angle of the wave system relative to the vessel, radians
};

// The four statistics of the storm maximum from one squared factor, as
// multiples of the standard deviation.
struct PeakStatistics {
  float FAC;  // most probable maximum
  float MEN;  // mean maximum
  float MED;  // median maximum
  float SIG;  // mean plus one standard deviation of the maximum
};

// Peak factors of mode IMOTN (1 surge ... 5 pitch) with force component
// IFORC: TVAL natural period (s), GAMMOD damping ratio (twice the fraction
// of critical), VARMOD total variance; the mean forces of SEA and SWELL are
// signed along the mode's axis. Each side of the axis has its own squared
// factor, each wave system's share taken at that system's factor for the
// side; P receives the larger side's factors, Q the smaller's, and SIDE the
// end of the axis (+1 or -1) where the larger lies, 0 when the two are
// equal (no group correction, the floor, a forced Gaussian factor).
// Nothing else is written.
void PKCALC2(const std::int32_t& IMOTN, const std::int32_t& IFORC, const float& TVAL, const float& GAMMOD,
             const float& VARMOD, const WaveSystemForces& sea, const WaveSystemForces& swell, PeakStatistics& P,
             PeakStatistics& Q, float& SIDE);

// The wave-group correction of one wave system (IWAVID 1 sea, 2 swell, with
// spectrum PSD on the 100-point grid and peak period T_PEAK). Acts only when
// L_WAVES is 1, GOTWAVREF or GOTWAVDRG is set and LEGPKF is 0; then writes
// PKFWVM, the factor of the first peak after a group pulse, which lies on
// the side of the pulse's drift-plus-drag impulse along the mode's axis
// (IMPULSE_SIDE, +1 or -1), and PKFWVP, the larger of the first trough's
// and a hole's, on the other side (both as multiples of the Gaussian squared
// factor), and takes the system's drift and drag variance out of VRGAUS.
// Otherwise nothing changes.
void PKFAC_PREP(const std::int32_t& L_WAVES, const std::int32_t& IWAVID, const float* PSD, const std::int32_t& IFORC,
                const float& WVAL, const float& T_PEAK, const WaveSystemForces& waves, const float& OSCYLS,
                const logical& SUBCRT, const float& ZETAQ, const float& ZETSQT, float& VRGAUS, float& PKFWVP,
                float& PKFWVM, const logical& GOTWAVREF, const logical& GOTWAVDRG, float& IMPULSE_SIDE);

// The user-force share of mode IMOTN: each user force with a positive peak
// factor leaves VRGAUS and adds factor^2 x variance / PKFACG to UPKSQR.
void GETUSR(const std::int32_t& IMOTN, float& UPKSQR, const float& PKFACG, float& VRGAUS);

}  // namespace harlox
