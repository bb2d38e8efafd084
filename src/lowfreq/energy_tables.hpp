// The mooring energy and offset tables of the slow-drift modes (ERGCOM): the
// potential energy of the moored vessel (mooring restoring force plus the
// steady environmental load) against its offset from the static equilibrium,
// centred on the equilibrium, wide enough to reach the expected extreme and
// shifted so that the minimum is zero. Spread and towed moorings get one
// table per mode (ENFUNC); single-point moorings one table along the mean
// offset with two energy measures, and the matching offset tables of EQUILB.
#pragma once

#include <cstdint>

#include "records/ergcom.hpp"

namespace harlox {

struct QdynamWork;

// The energy-table stage: the mode axes turned in (current method), the
// three ENFUNC tables (no single point, creator code not 14), the axes
// turned back, and the single-point tables when LSPM is set.
void energy_tables_stage(QdynamWork& w);

// Energy table of one mode: IMOTN 1 surge, 2 sway, 3 yaw; VARVAL the mode's
// variance; EQLOFF the static offset (only its sign counts); PKFAC the
// mode's mean-plus-spread peak factor; FXEXT_ENV, FYEXT_ENV the steady
// environmental load in the table axes. Out: ERGFUN(1..NUMTAB) relative to
// its minimum, DRVALP the signed step, EQBERG 0; EQUILB ERGMIN the minimum
// before the shift. Widens the table at most 50 times.
void ENFUNC(FArray<float, kEnergyPoints>& ERGFUN, const std::int32_t& IMOTN, const float& VARVAL, float& EQBERG,
            float& DRVALP, const float& EQLOFF, const float& PKFAC, const float& FXEXT_ENV,
            const float& FYEXT_ENV);

// The single-point tables: SRGERG (force along the offset direction),
// SWYERG (force magnitude), DXSRG, EQBSRG, EQBSWY, and EQUILB OFFSET and
// BUYOFF, with the range search, widening retries and the energy-offset
// synchronization check. Reads the work values GXENV, GYENV, GENV, GBXENV,
// GBYENV, GBENV.
void single_point_tables(QdynamWork& w);

// The steady load of the single-point tables of a vessel held by positioning
// springs (DPRFLG bit 1). The tables take the springs only as their mean
// force at the static pose, and a stiff spring makes that force out of the
// pose's 32-bit rounding: a few kips against lines far softer, enough for
// one side's energy to fall along the whole table. Where the net force of
// the mooring, the environment and the springs at the pose lies within the
// bound the single-point solver settles to (spm_settling, per global axis),
// the springs' force is taken as the one that balances the rest there: the
// work values GXENV, GYENV, GENV become the mooring force's opposite and
// EQUILB FTOT(1), the sway pendulum's pull, its magnitude. A net force
// beyond that bound stops the run, naming the springs and their set point.
// Without position control, for the buoy of a buoy-and-tanker system and for
// a spar, nothing changes: the synchronization test gives the same two no
// settling either. A tension-leg platform, with LEGTLP 0 too, is balanced:
// its single-point tables take the same planar mooring load at the pose,
// and a single-point mooring's static pose is the single-point solver's.
// Call after FTOT(1) is set.
void balance_positioning_springs(QdynamWork& w);

}  // namespace harlox
