// Fairlead hinge-angle and catenary-angle statistics of the wave-frequency
// line stage.
//
// At a fairlead the line leaves the vessel through a hinge whose angle moves
// in waves for two reasons: the vessel rotates (the hinge-angle transfer
// functions of the end-point motion record) and the catenary swings and
// changes its inclination as its ends move (the catenary-angle transfer
// functions of the line solution). Their spectra are accumulated over the
// headings of a spread sea and turned, at the end of the pass, into RMS
// values, rate RMS values, bandwidths, peak periods, cross-correlation
// coefficients of the vessel and catenary parts (with a consistency check)
// and the per-level amplitude tables of the offset case in OUTCOM.
//
// Without hinge statistics (the case's DOHINGE 0) the transfer functions are
// never formed: nothing is accumulated and every statistic of the line is 0.
#pragma once

#include <cstdint>

namespace harlox {

struct DynlinWork;

// Hinge levels: amplitudes SIGWAV_AMP, 2 SIGWAV_AMP and GAUSFK SIGWAV_AMP.
inline constexpr std::int32_t kHingeLevels = 3;

// After the frequency loop of line ILIN in the heading in work: adds the
// line's hinge, axial and catenary-angle spectra of this heading (at the
// heading's wave density WPSDTOT) into the per-pass accumulators of `work`,
// and the hinge and catenary-angle variances into VARY_HINGE ...
// VARY_CAT_ANGDOT. Does nothing unless the heading has a swell, a second
// swell or an irregular sea with a nonzero spreading weight, or when the case
// asks for no hinge statistics.
void accumulate_hinge_spectra(DynlinWork& work, std::int32_t ILIN);

// At the end of the pass, for line ILIN (not excluded): the hinge and
// catenary statistics of the line into OUTCOM, the cross-correlation
// coefficients CROS_COFX, CROS_COFY, CROS_COFZ, and the level tables HF_* of
// offset case LFINDEX. A coefficient whose denominator is 0 is 0. When a
// cross-correlation check fails, the line is named once on the console with
// the abort question; an "A" answer ends the run (status 0).
void hinge_statistics(DynlinWork& work, std::int32_t ILIN, std::int32_t LFINDEX);

}  // namespace harlox
