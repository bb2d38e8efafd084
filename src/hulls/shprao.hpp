// Responses of the ship hull.
#pragma once

namespace harlox {

// Replaces the ship's normalised forces of every period of the current
// heading in the response store by the six responses per unit wave amplitude:
// oscillators at the encounter frequency with the fits' added mass and
// damping (forward-speed corrected), the natural frequencies of the
// characteristics, and the user's damping where given. An encounter frequency
// of 0 is taken as 1e-10.
void SHPRAO();

}  // namespace harlox
