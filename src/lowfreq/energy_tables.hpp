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

}  // namespace harlox
