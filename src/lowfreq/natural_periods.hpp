// Natural periods and normal modes of the slow-drift motion about the static
// equilibrium, for the vessel in the first vessel block: virtual-mass
// coefficients and mode masses, the mooring springs by finite differences
// (or the spring arrays of spar and tension-leg runs), the natural
// frequencies (coupled sway-yaw roots and compound pendulum under a single
// point mooring, the two-mass surge of a buoy and hawser-moored tanker), the
// springs and static offsets of ERGCOM, the infinite-period check, and the
// periods and mode constants the damping stages read.
//
// Each step works on the shared records (TPCM, EQUILB, ERGCOM, PASCOM,
// HIMEM) and on the work values of the QDYNAM2 call; the stage runs them in
// order. The steps are declared so that each can be exercised on its own.
#pragma once

namespace harlox {

struct QdynamWork;

// The whole stage, steps in order; stops the program when an infinite
// period is aborted (or met in a silent run).
void natural_periods_stage(QdynamWork& w);

// Virtual-mass coefficients of the first vessel (PASCOM CMSRG, CMSWY, CMYAW,
// HIMEM DLRAT, BLRAT, DBRAT) and the vessel masses of TPCM.
void virtual_mass_coefficients(QdynamWork& w);

// RELANG, SREL, CREL and the mode masses EMSURG, EMILO, EMIHI (coefficients
// turned into the offset axes where the case asks for it).
void mode_masses(QdynamWork& w);

// Surge, sway and yaw springs (and roll, pitch, heave of spar and
// tension-leg runs) into ERGCOM; the hawser and the buoy's own mooring of the
// hawser arrangement; BTORAT, BEQRAT, TEQRAT.
void mooring_springs(QdynamWork& w);

// Static offsets SRGOFF, SWYOFF, YAWOFF and REQLIB.
void equilibrium_offsets(QdynamWork& w);

// WSURG, WYAWLO, WYAWHI (roll and pitch from HIMEM), WCOMP, SPMARM, SPMARM2;
// under a single-point mooring the springs handed to the energy tables.
void natural_frequencies(QdynamWork& w);

// The infinite-period messages and the abort prompt: a frequency of surge,
// sway (the lower sway-yaw root, or the pendulum frequency WCOMP) or yaw that
// is not above zero. Stops the run on abort or in a silent run; else returns.
void infinite_period_check(QdynamWork& w);

// Periods, WLF_EFF, the mode constants and damping factors. A frequency not
// above zero gives period, constant and factor 0 (never an infinity).
void periods_and_mode_constants(QdynamWork& w);

}  // namespace harlox
