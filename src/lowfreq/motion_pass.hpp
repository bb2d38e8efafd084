// The wave-frequency side of one pass of the low-frequency stage, for the
// vessel now in the first vessel block: the line-angle file "LINEANG", the
// motion store emptied, the characteristics and response passes re-run with
// the environment in the vessel's axes and one sea state, the transfer
// functions at the relative headings, the case words put back, and in the
// second pass the added-mass coefficients of the vessel now first.
#pragma once

#include "lowfreq/qdynam_work.hpp"

namespace harlox {

// Reads PASS_ID and ROTBUY; the buoy pass turns the buoy's geometry by
// EQUILB VOFANG and back.
void motion_pass_stage(QdynamWork& w);

}  // namespace harlox
