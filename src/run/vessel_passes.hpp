// Stage S3 of a run: the vessel-response passes with their reports, tug
// first, then the barge; one pass, of the tug moored alone (held in the
// first block), when the barge is treated as an anchor.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace harlox {

// PASSES 2: the tug's block put first at the tug's pose (role 2) for its
// pass, then the barge's back first (role 3) for its own; PASSES 1: the
// first block at the vessel's pose, role unchanged. Each pass at the lines'
// mean state (RANCP, ANGDPP, ZANCP) with the vessel reports the case asks for.
void run_vessel_passes(std::int32_t passes);

// The motion files that run_vessel_passes(PASSES) writes: each pass its own
// file and "LINEANG", the barge's pass also "RELMOT". A single vessel's pass
// writes no "BARGEBOW" and no "RELMOT".
std::vector<std::string_view> motion_files_of_passes(std::int32_t passes);

}  // namespace harlox
