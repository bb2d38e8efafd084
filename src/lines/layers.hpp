// The fairlead-height layer of a table lookup: the layer pair that brackets a
// vertical fairlead offset and the fraction between them.
//
// Layer MIDLYR is the reference height; layer 1 lies ZBOT = (1 - MIDLYR)
// DLAYER and layer NLAYER ZTOP = ZSPAN + ZBOT from it. Callers blend a table
// entry as (1 - DELLAY) A(row, ILAYER) + DELLAY A(row, ILAYER + 1). The pair
// returned always names computed layers: at the exact top of the span it is
// (NLAYER - 1, 1), and a single layer gives (1, 0) whatever the offset, with
// OUTWRN 1 for an offset other than 0 (so do layers of no spacing, at their
// middle layer). Outside the span of several layers the fraction leaves 0..1
// and the blend extrapolates.
#pragma once

#include <cstdint>

namespace harlox {

// OUTWRN: 0 inside the span (both bounds inside), 1 outside.
void SETLYR(const std::int32_t& NLAYER, const std::int32_t& MIDLYR, const float& DLAYER,
            const float& ZSPAN, const float& DFLZG, std::int32_t& ILAYER, float& DELLAY,
            std::int32_t& OUTWRN);
void SETLDP(const std::int32_t& NLAYER, const std::int32_t& MIDLYR, const double& DLAYER,
            const double& ZSPAN, const double& DFLZG, std::int32_t& ILAYER, double& DELLAY,
            std::int32_t& OUTWRN);

}  // namespace harlox
