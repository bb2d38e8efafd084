// The two summary pages of a ship (hull type 1) and of a disc buoy (hull
// type 4): section I, the physical characteristics, and section II, the
// unmoored motion characteristics. On the screen each page pauses and a
// negative answer shows it again.
#pragma once

namespace harlox {

void SHPSUM();  // section I with the dynamically similar box
void SHPOUT();  // section II: periods and zero-speed damping of roll, pitch, heave
void DSKSUM();  // section I of the disc buoy (no box)
void DSKOUT();  // section II of the disc buoy, unmoored or moor-modified

}  // namespace harlox
