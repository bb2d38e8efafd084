// Two operations on the whole case that the first output options page offers:
// the clockwise rotation of the global coordinate system and the exchange of
// the two vessels' data (exchange_vessel_blocks of the case record).
#pragma once

#include <cstdint>

namespace harlox {

// Turns the towing system clockwise, seen from above, by an angle the user
// types (degrees; an empty or unreadable answer changes nothing): every
// stored global direction is lowered by the angle, without wrapping, and the
// plan components of the barge's external forces given in global axes turn
// with it. With a current profile from "CRNTPROF.txt" the user is warned
// first that the file is not rotated and may abort. Reads EDUNIT and the
// keyboard.
void rotate_global_system();

}  // namespace harlox
