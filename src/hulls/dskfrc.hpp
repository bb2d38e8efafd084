// Driving forces of the disc buoy: a vertical circular cylinder of the
// equivalent radius and draft, with Bessel-function diffraction terms, depth
// attenuation and the disc fits.
#pragma once

#include <cstdint>

namespace harlox {

// NPASS2 0: the characteristics pass, the forces of each mode at its natural
// frequency, the quasi-linear damping and (mooring feedback) the natural-
// frequency responses; it needs a nonzero regular wave, and with mooring
// feedback a nonzero current drag area, else it says so, pauses and stops.
// Any other value: the forces of every frequency of heading IRAO. At
// kR = pi/2 the removable singularity is taken at its limit. A Bessel
// failure is told on EDUNIT, then a pause and a stop (status 1).
void DSKFRC(const std::int32_t& NPASS2);

}  // namespace harlox
