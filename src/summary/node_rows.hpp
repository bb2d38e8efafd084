// The line section of a summary block when node output is asked for: per
// reported line the load rows of every node (fairlead, element ends,
// anchor), and in the node-motion file the line's mean geometry and node
// tables.
#pragma once

#include <cstdint>

namespace harlox {

// Line section of summary block IALG (1 the case's code LBOUND, 2 the
// net-loads best estimate, any other the upper bound) for every line of
// IDYNEV: header " ++> Line nnn Loads", one statistic row per node ending
// with a tab (load columns times CFAC; an excluded line's rows hold zeros)
// and an empty record on IOUNT2; then, when WRITE_NODE_MOTN, the line's mean
// geometry block and node tables on IOUNT3. SIGSEL is the sigma multiple
// (2 or 1); DZ_TENDN_FLEXQ the tendon set-down flex under current (0 but
// for a tension-leg case with current). Leaves the last line's type in
// LINCOM ITYP.
void NODEI(const std::int32_t& SIGSEL, const float& CFAC, const std::int32_t& IOUNT2, const std::int32_t& IOUNT3,
           const std::int32_t& IALG, const float& DZ_TENDN_FLEXQ, const bool& WRITE_NODE_MOTN);

}  // namespace harlox
