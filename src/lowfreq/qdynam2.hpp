// The low-frequency (slow-drift) dynamics stage of a run: for the vessel in
// the first vessel block, and in a tow whose barge is not an anchor first for
// the tug, the natural periods and mode axes, the damping ratios by source,
// the response variances at the natural frequencies, the storm peak factors
// and the mooring energy tables, all left in EQUILB and ERGCOM for the
// excursion stage.
#pragma once

#include <cstdint>

namespace harlox {

struct QdynamWork;

// The whole stage, once per case, after the static equilibrium and the
// vessel passes. Console messages on EDUNIT; the vessel blocks are in their
// entry order on return, ISPM 3 after a two-pass tow. A line table read
// beyond its last row by the springs or the energy tables is warned of once
// per run.
void QDYNAM2();

// Warnings the stage gives at most once per run.
struct QdynamWarnings {
  std::int32_t TABWRN;  // 1 once the warning of a line table read beyond its last row was given
};
extern QdynamWarnings qdynam_warnings;
void reset_qdynam_warnings();

// EQUILB REDWGT, the weight against which the two passes of a tow are
// weighed and whose mass is the tow's surge mass: the reduced weight
// TDISPL x BDISPL / (TDISPL + BDISPL) of the tug and barge when the barge is
// free (IANC 0), else TDISPL, the displacement of the first block: the tug,
// which the run holds there when it rides alone. Called by the run driver
// before QDYNAM2.
void set_reduced_weight();

// What QDYNAM2 needs before it starts: gravity positive and, in a tow, a
// positive REDWGT. Either missing is a fault of the program (internal error,
// status 1), not of the case.
void check_low_frequency_inputs();

// The set-up: debug level, unit factors and water density, the spectral
// work values zeroed, the progress line, the role by creator code, the
// offset and mode-axis angles, in the buoy case the buoy's environment, the
// vessel's mean environment at equilibrium and the first heading root, the
// positioning springs' share of it balanced against the mooring at the pose
// (balance_positioning_springs).
void set_up_stage(QdynamWork& w);

// Two bodies on the line (creator 10 or 13 with IANC 0): the first body
// (tug or buoy) put first for the first pass and the weights of the two
// passes; otherwise one pass, both weights 1. PASS_ID 1.
void set_up_passes(QdynamWork& w);

// After the first pass: its surge terms kept, weighted by TUGFAC, and the
// vessel put back first for the second pass (PASS_ID 2).
void switch_pass(QdynamWork& w);

// After the second pass: each of the fourteen surge words becomes
// BRGFAC x word + the kept first-pass value.
void combine_surge_passes(const QdynamWork& w);

// The tug (buoy) in the first vessel block in role 2 at its own pose, its
// load constants prepared; and the barge (tanker) back first in role 3. The
// run driver's vessel passes use the same two steps.
void put_second_body_first();
void put_first_body_back();

}  // namespace harlox
