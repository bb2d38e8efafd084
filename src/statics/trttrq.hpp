// Turret torque: the net yaw moment of the line loads about the turret centre
// at a trial turret angle, the vessel at its current offset (EQUILB XCGVAR,
// YCGVAR). A freely turning turret settles where it vanishes.
//
// Reads the line range of LOCAL2 (MINLN..MAXLN), LINCOM's LINEID, RANC and
// tables ANCDST/HLOD at layer MIDLYR with NUMTAB rows, the case record's
// ANGDEP, RFLD and XSALM, and EQUILB TRTNG0. Keeps no state.
#pragma once

#include <cstdint>

namespace harlox {

// Net line yaw moment about the turret centre (force x length) for the turret
// angle TRTTMP (radians, global); 0 when no line of the range counts.
float TRTTRQ(const float& TRTTMP);

// The same moment with the vessel at plan offset (XOFF, YOFF) and the lines
// MINLN..MAXLN. LAST_TYPE receives the table of the last line summed and is
// left unchanged when none counts.
float turret_line_moment(const float& TRTTMP, float XOFF, float YOFF, std::int32_t MINLN, std::int32_t MAXLN,
                         std::int32_t& LAST_TYPE);

}  // namespace harlox
