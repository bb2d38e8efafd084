// The line state at a line-load snapshot of either excursion stage, solved
// as the offset states solve it.
#pragma once

#include <cstdint>

namespace harlox {

// With node output requested (TPCM GETNODE), the offset states take each
// line's element-by-element solution in place of the table's; a snapshot
// row at the same pose must print the same line. This solves line I (type
// ITYP) at the horizontal load HMEAN, vertical span DZTOT and fairlead-height
// layer LAYER, starting from the top angle TANG (radians), and replaces TANG,
// the top and bottom tensions TTEN and BTEN, the vertical top force FGZ and
// the bottom angle BANG (radians) with the solved ones. A snapshot keeps no
// node table: the nodes are solved and dropped. Without node output, or
// without a horizontal load (no catenary to solve), nothing changes.
void snapshot_element_solution(std::int32_t ITYP, std::int32_t I, float DZTOT, float HMEAN, std::int32_t LAYER,
                               float& TANG, float& TTEN, float& BTEN, float& FGZ, float& BANG);

}  // namespace harlox
