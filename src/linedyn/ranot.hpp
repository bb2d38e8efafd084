// Report section X, the wave-frequency motion and load statistical
// summaries of one line at one low-frequency offset case: the sea state the
// analysis used, the characteristic (one- or two-sigma) end motions and end
// loads with zero-upcrossing periods, and the most probable extremes over
// the storm.
#pragma once

#include <cstdint>
#include <string_view>

#include "util/logical.hpp"

namespace harlox {

// ILINE: the line's number. IOUNIT: the report unit (the console unit
// EDUNIT or a report file). LOWOFF: the offset case's caption.
// LSNAP, VESLOC (3: x, y, heading): the offset snapshot; the line-load
// statistics stage passes LSNAP false and neither is read.
// SIGSEL: statistic level of the characteristic loads, 1 one sigma or 2 two
// sigma.
// Reads the line's statistics in ENDCOM, LINCOM ITYP and TPTEN0, WAVCOM G
// and the case record; stores nothing. When IOUNIT is EDUNIT, pauses at the
// end and leaves the answer in TPCM LBACK (-1 or below: the caller shows the
// line again); otherwise LBACK is left as it is. A zero-upcrossing period
// whose rate RMS is 0 prints as 0.
void RANOT(std::int32_t ILINE, std::int32_t IOUNIT, std::string_view LOWOFF, logical LSNAP, const float* VESLOC,
           std::int32_t SIGSEL);

}  // namespace harlox
