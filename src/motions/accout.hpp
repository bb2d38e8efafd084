// Point motions of one vessel at one heading: the motion transfer functions
// of the report points for one quantity (acceleration, velocity or
// displacement, by LFRFLG), their tables two points at a time, their squared
// amplitudes for the irregular-sea statistics, and the line-end records of
// the end-point motion files. A line fairlead's motion is expressed in the
// line's frame (from "LINEANG"), with a ball-hinge table of the vessel's
// rotation in the same frame; the barge pass gives its second point the
// motion relative to the tug's line end, read from the tug's file in step.
#pragma once

#include <cstdint>

namespace harlox {

// NNN points (x, y, z) in RRR, vessel axes, z up from the keel. Each call of
// a pass with a role above 1 takes one block of "LINEANG". Files are read
// and written once per call: a back answer at the pause shows the table again.
void ACCOUT(const std::int32_t& NNN, const float* RRR);

}  // namespace harlox
