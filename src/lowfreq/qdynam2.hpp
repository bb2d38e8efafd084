// The low-frequency (slow-drift) dynamics stage of a run: for the vessel in
// the first vessel block, and in a tow whose barge is not an anchor first for
// the tug, the natural periods and mode axes, the damping ratios by source,
// the response variances at the natural frequencies, the storm peak factors
// and the mooring energy tables, all left in EQUILB and ERGCOM for the
// excursion stage.
#pragma once

namespace harlox {

// The whole stage, once per case, after the static equilibrium and the
// vessel passes. Console messages on EDUNIT; the vessel blocks are in their
// entry order on return, ISPM 3 after a two-pass tow.
void QDYNAM2();

// EQUILB REDWGT, the weight against which the two passes of a tow are
// weighed and whose mass is the tow's surge mass: the reduced weight
// TDISPL x BDISPL / (TDISPL + BDISPL) of the tug and barge when the barge is
// free (IANC 0), else TDISPL. Called by the run driver before QDYNAM2.
void set_reduced_weight();

}  // namespace harlox
