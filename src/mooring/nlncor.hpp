// The nonlinear excursion by equal stored mooring energy: the offset at
// which a table of mooring energy against offset holds the energy that the
// linear spring stores at the linear excursion.
#pragma once

#include <cstdint>

#include "util/logical.hpp"

namespace harlox {

// DXNLIN for the linear excursion DXLIN of a spring SPRNGK, from the energy
// table ERG(1..NERG) whose points run in the direction of the sign of EQLOFF
// and whose equilibrium energy is EQB. With LSPM, OFFSET(1..NERG) holds the
// offset of each point; otherwise |OFFSET(1)| is the spacing. Within the two
// table intervals next to the equilibrium the linear excursion is returned.
// MIN returns the lower index of the interval used. An energy the table does
// not bracket on its side writes its message on IOSCRN, waits for a key (not
// in a silent run) and stops the run with the error status. FENV is not
// read.
void NLNCOR(const float* ERG, const float& EQB, const float* OFFSET, const float& DXLIN, float& DXNLIN,
            const float& SPRNGK, const float& FENV, const float& EQLOFF, const std::int32_t& NERG, std::int32_t& MIN,
            const logical& LSPM, const std::int32_t& IOSCRN);

}  // namespace harlox
