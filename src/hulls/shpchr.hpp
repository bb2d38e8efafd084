// Characteristics of the ship hull: the dynamically similar box, its
// restoring, added-mass coefficients and curve-fit constants, and the natural
// heave, pitch and roll frequencies held on the wave-period grid.
#pragma once

#include "util/logical.hpp"

namespace harlox {

// The suspicious-box message is given at most once per run.
struct ShpchrFlags {
  logical FRSTIM = 1;  // the suspicious-box message has not been given
};
extern ShpchrFlags shpchr_flags;
void reset_shpchr_flags();

// From the first vessel block into HIMEM (AWP of 0 or less becomes the box's
// waterplane in the case record). A box that cannot be found, or natural
// periods that do not settle on the grid, are told on EDUNIT, then a pause and
// a stop (status 1); the beam and suspicious-box warnings ask whether to abort.
void SHPCHR();

// The squared box volume at draft X minus the squared displaced volume (from
// VKML, VKMT and HIMEM's DELTA): the function whose root is the box draft.
float FCT(const float& X);

}  // namespace harlox
