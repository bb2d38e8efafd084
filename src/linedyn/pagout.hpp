// The characteristic and storm-extreme line-load pages of the wave-frequency
// statistics report (sections XI, XII and, on request, XII(b)) for one
// low-frequency offset case: per line the mean tension, the low-frequency
// and the wave-frequency variation, combined in quadrature on the
// characteristic page and linearly on the storm-extreme page, at the top end
// and, less the seabed friction of the grounded length, at the bottom end.
#pragma once

#include <cstdint>
#include <string_view>

#include "linedyn/line_lowvar.hpp"
#include "util/logical.hpp"

namespace harlox {

// IOUNIT: the report unit (the screen unit EDUNIT or a report file).
// LOWOFF: the offset case's caption, printed after "computed at" in XII(b).
// LSNAP, TLWSNP, BLWSNP (150 each), VESLOC (3): the offset snapshot; the
// line-load statistics stage passes LSNAP false and none of them is read.
// ALGFLG: the peak-load algorithm code (the case's LBOUND).
// TQSVAR, BQSVAR (line, level 1..6, side 1 plus / 2 minus): mean load plus
// the low-frequency variation at the top and the bottom end; level 4 unused.
// IOFLAG: write the report; false writes nothing.
// Reads OUTCOM, LINCOM and the case record; writes TPCM LBACK (0, then each
// console pause's answer) and the LINCOM scratch words ITYP and FRICTN.
// Starts all its pages over while a pause leaves LBACK at -1 or below.
void PAGOUT(std::int32_t IOUNIT, std::string_view LOWOFF, logical LSNAP, std::int32_t ALGFLG, const float* TLWSNP,
            const float* BLWSNP, const float* VESLOC, const OffsetValues& TQSVAR, const OffsetValues& BQSVAR,
            logical IOFLAG);

// The seabed friction of line table ITYP at top tension T from the given
// layer's columns; the end segments extrapolate. With first_row_below, a
// tension below the first row takes the first row's friction. A flat
// segment (two rows of the same tension) gives its first row's friction
// rather than a division by zero; a table of one row gives that row's; a
// line with no table, or a layer outside the tables, has none.
float table_friction(std::int32_t ITYP, std::int32_t layer, float T, bool first_row_below);

// A minimum load raised to FLOOR, the lowest load that the end's acceleration
// allows, but by that raising never above MEAN, the mean load of the same
// row: the floor is taken at the report case's offset, whose tension can lie
// above the mean, and a minimum above its mean is no minimum. The line and
// the node tables raise their minima so.
float raised_to_floor(float minimum, float floor, float mean);

}  // namespace harlox
