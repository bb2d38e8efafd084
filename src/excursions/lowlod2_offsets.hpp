// Steps of one pass of the second-variant line-load stage's level loop:
// the level's extreme offsets and turnaround poses, the net loads at those
// poses and the choice of the two line-load snapshots, the buoy restoring
// pass, and each side's low-frequency line-load variations.
//
// Every step works on the stage's work values (Lowlod2Work, current level
// LFINDEX) and on the shared records; none prints, except the buoy restoring
// tables that BUYDYN writes.
#pragma once

#include <cstdint>

namespace harlox {

struct Lowlod2Work;

// --- Extreme offsets and deviations by source -----------------------------

// The level's extremes from the mode deviations and peak factors (plus and
// minus side; at the storm level also the expected extremes and the expected
// extremes plus one deviation); every _NLFAC and _RMS_NLFAC ratio 1.0.
void level_extremes(Lowlod2Work& W);

// Single-point mooring: the yaw-arm terms, the energy correction of the
// surge extremes, the buoy offsets (buoy configuration), the bounding region,
// turnaround records and extreme headings (OUTCOM YAWMAX, YAWMIN) of the
// level, and at the storm level the poses of the expected extremes.
void single_point_offsets(Lowlod2Work& W);

// Spread mooring: signs, energy correction with the ratios, turnaround poses
// from the rotated deviations and their headings as the level's extreme
// headings (OUTCOM YAWMAX, YAWMIN), roll and pitch (creator 14 and 17), expected
// extremes and their poses (storm level), the turnaround records sorted by
// global coordinate and their vertical offsets (creator 14 and 17).
void spread_offsets(Lowlod2Work& W);

// The whole step: level_extremes, then the branch of the case's LSPM.
void extreme_offsets(Lowlod2Work& W);

// --- Snapshot loads and choice ---------------------------------------------

// Net loads at the four turnaround poses of the level (force routine, current
// on the lines, user forces), their store in OUTCOM LFVARR, the two snapshots
// with each line's geometry there (LINCOM RSNPMX .. ZSNPMN), the n-sigma loads
// at level SIGSEL and the hawser entries of the buoy configuration.
void snapshot_loads(Lowlod2Work& W);

// --- Buoy restoring pass and line-load variations --------------------------

// Whether the level runs the buoy restoring pass: CATFBK 1, or BCTFBK 1 with
// creator code 13.
bool buoy_pass_applies();

// The two restoring-table sets of the level (BUYDYN under the negated loads of
// the maximum-x and minimum-x turnarounds), leaving the case, pose and line
// records as found (ISPM left at 3 in the buoy configuration).
void buoy_restoring_pass(Lowlod2Work& W);

// The side W.PLSMIN's (1 plus, 2 minus) excursion of every line along itself,
// its fairlead-to-anchor distance at the extreme (ANCDUM; at the storm level
// on the plus side also ENSDMM, ENSDMS), LINCOM REXTRM and ZEXTRM of the
// level, and on the plus side RANCK, ZANCK by the case's LBOUND.
void line_load_variations(Lowlod2Work& W);

}  // namespace harlox
