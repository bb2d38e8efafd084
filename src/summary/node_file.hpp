// The node-motion file of the summary ("Node_Motn.ktxt"): per reported line
// and algorithm block, the line's mean geometry and then its node tables.
#pragma once

#include <cstdint>

namespace harlox {

// The line's mean geometry block on unit IOUNT3: header, fairlead and
// anchor mean values (plan, vertical and uplift angles, separations,
// tensions as stored) and the mean tangent angle at every node (0.00 for an
// excluded line). ITYP is the line's table number. Writes nothing and
// returns false when WRITE_NODE_MOTN is false (the line then gets no node
// sections at all).
bool write_line_mean_geometry(std::int32_t ILIN, std::int32_t ITYP, std::int32_t IOUNT3, bool WRITE_NODE_MOTN);

// The line's node position and motion tables on unit IOUNT3, after its
// mean geometry block: the head (explanations in the axes NODE_MOT_PERP
// selects, column tags) and one table per component X, Y, Z with a row per
// node: mean, low-frequency, wave-frequency and net RMS, the heave
// response's bandwidth and peak period, the fairlead's zero-up-crossing
// period, and the five extremes of summary block IALG with sigma multiple
// SIGSEL. An excluded line gets zeros and a closing tab on every row.
void write_node_tables(std::int32_t ILIN, std::int32_t ITYP, std::int32_t IALG, std::int32_t SIGSEL,
                       std::int32_t IOUNT3);

}  // namespace harlox
