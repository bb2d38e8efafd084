// The taut-line length solver of the line property help: the length of the
// fairlead subline (element 1) of a line type that lets a taut, perfectly
// vertical line reach exactly from the fairlead to the anchor when its top
// carries the type's pretension, each element stretching by the cubic
// compliance law under the tension that falls along it by the element
// weights.
#pragma once

#include <cstdint>

namespace harlox {

// Solves for line type ITYP and stores SLEN(1, ITYP) of the case record;
// warns, asks or reports on EDUNIT, and stores nothing when a length of 0 or
// below, or none at all, comes out.
void TENDNDP(const std::int32_t& ITYP);

// The residual of the search: the span DELTAZ of DUMMY2 minus the stretched
// length of the whole line with SLENP as the length of element 1 (positive
// while the line is too short). Writes SLENDP(1) of DUMMY2.
double DVSTER(double& SLENP);

}  // namespace harlox
