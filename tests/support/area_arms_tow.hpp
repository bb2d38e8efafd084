// A whole-run tow whose barge has its wind and current areas' centroids off
// its centre of gravity, so that the wind, the current and the wave drag
// (whose coefficient is the hull's current coefficient) turn it about that
// point; on every other tow of the tests the centroids lie there and the
// yaw block prints .00 for those sources.
#pragma once

#include "records/tpcm.hpp"
#include "support/full_run_case.hpp"

namespace harlox::testing {

// The tow in the 15-ft sea (tow_in_15ft_sea) with the barge's beam-on
// current and wind area centroids 10 ft and 60 ft forward of its centre of
// gravity, and a current speed of a constant spectral density, 1 (ft/s)^2
// per rad/s: .72 degrees of yaw from the wind, .63 from the current and 1.24
// from the wave drag, two sigma, in its yaw block.
inline void tow_with_area_arms(TPCM& t) {
  tow_in_15ft_sea(t);
  t.CURTYP = 1;
  t.CURDEN = 1.0f;
  t.v1.YCARM = 10.0f;
  t.v1.YWARM = 60.0f;
}

}  // namespace harlox::testing
