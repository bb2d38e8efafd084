// The vessel-response stage: for the vessel the case record describes (tug,
// role 2, before the barge, role 3), the line sensitivity tables, the
// environment turned into the vessel's axes and cut to one sea state, the
// line-angle file, and the characteristics, response and statistics passes;
// the headings and report switches are put back afterwards.
#pragma once

#include "util/logical.hpp"

namespace harlox {

// RANCHR, ANGDPR, ZANCHR: per line (150) the horizontal fairlead-to-anchor
// distance, the plan direction fairlead to anchor (degrees, global) and the
// fairlead height offset; VESDAT: the passes write the vessel reports the
// case asks for (false: none); VESLOC(3): the vessel heading, radians.
void AUXPRP(const float* RANCHR, const float* ANGDPR, const float* ZANCHR, const logical& VESDAT,
            const float* VESLOC);

// The case's wave, swell, current and wind headings and the vessel's global
// direction turned into the axes of a vessel at heading VESANQ (radians); the
// regular-wave heading follows the sea, else the swell. The caller keeps the
// headings to put them back.
void turn_headings(float VESANQ);

}  // namespace harlox
