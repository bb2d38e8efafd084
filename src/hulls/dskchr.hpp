// Characteristics of the disc buoy: the equivalent vertical cylinder, its
// hydrostatics, masses and bilge-keel ring, the natural frequencies with
// frequency-dependent added mass, and with mooring feedback the moor-modified
// frequencies and damping of all six motions and the surge mooring-energy
// table.
#pragma once

#include <cstdint>

namespace harlox {

// From the first vessel block into HIMEM (and, with MORFBK 1, the estimated
// springs and damping into the case record and the energy table into
// LINCOM). Without feedback the pass loop ends when the grid indices repeat,
// after at most 31 passes (a last move of more than one grid point is told,
// then a pause and a stop); with feedback an attempt runs up to 200 passes,
// and from the third attempt on the user is asked whether to go on.
void DSKCHR();

// Height WHGT and slope WSLOPE (radians, k H/2) of the regular wave of
// frequency W: the case's height, or the height of the case's slope
// (LSLPHT 1, SLPHT in degrees).
void HTSLOP(const float& DEPTH, const float& G, const std::int32_t& LSLPHT, const float& SLPHT, const float& W,
            float& WHGT, float& WSLOPE);

// Each of twelve (value, saved value) pairs becomes their mean, which is also
// saved.
void AVGUPD(float& WH, float& WHSAV, float& WP, float& WPSAV, float& WR, float& WRSAV, float& WY, float& WYSAV,
            float& WSG, float& WSGSAV, float& WSW, float& WSWSAV, float& HVMDMP, float& DHVSAV, float& PTMDMP,
            float& DPTSAV, float& RLMDMP, float& DRLSAV, float& SGMDMP, float& DSGSAV, float& SWMDMP, float& DSWSAV,
            float& YWMDMP, float& DYWSAV);

// The prompt after an attempt of the moor-modified iteration that did not
// converge (attempt ITRY, 3 or more): true to run another attempt, false to
// keep the current estimates (answer 99); "A" ends the run (status 0), any
// other answer stops it (status 1), as does a silent run.
bool dskchr_another_attempt(std::int32_t ITRY);

}  // namespace harlox
