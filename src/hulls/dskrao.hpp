// Responses of the disc buoy.
#pragma once

namespace harlox {

// Replaces the disc buoy's normalised forces of every period of the current
// heading in the response store by the six responses per unit wave
// amplitude; with mooring feedback the mooring springs and damping enter, and
// the surge response is reduced by the equal-energy excursion correction
// against the surge energy table (step-counting form). An encounter frequency
// of 0 is taken as 1e-10.
void DSKRAO();

}  // namespace harlox
