// Load constants of wind and current, projected areas and the depth-averaged
// current speed.
#pragma once

#include <cstdint>

namespace harlox {

// WNDCOF and CURCOF of SINES from the case record, WAVCOM and the current
// profile: a switched-off source leaves its constant 0.
void COFLD();

// Area a hull with head-on area XAREA and beam-on area YAREA presents to a
// flow at attack angle ANGLE (rad, any value), folded fore-aft and
// port-starboard.
float APERP(float XAREA, float YAREA, float ANGLE);

// XAREA cos^2 + YAREA sin^2 of ANGLE.
float ELIPS_PROJ(float XAREA, float YAREA, float ANGLE);

// Root-mean-square current speed over the depth DRAFT (unit of CURSPD), for
// the profile code LCSTCR: 0 the 1/7 power law, 1 uniform, 2 and 3 the table
// (DPTHI, VELI) of NCURNT points below the surface point (0, CURSPD).
float AVGCUR(float DEPTH, float DRAFT, std::int32_t LCSTCR, const float* VELI, const float* DPTHI, float CURSPD,
             std::int32_t NCURNT);

}  // namespace harlox
