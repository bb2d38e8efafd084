// Report sections VII and VIII of the wave-frequency line stage: for one
// line and one of its ends, the regular-wave results that the stage has just
// left in ENDCOM, one row per wave period of the case.
//
// VII "Line Endpoint Motion/Load Data": the end's motion per unit wave
// amplitude (normal and tangential, amplitude and phase) and the dynamic
// peak and minimum end tension in that regular wave. VIII "Dynamic/Static
// Line Load Comparison" (top end only, when the case asks for it): the
// quasi-static peak and minimum beside the same dynamic ones.
#pragma once

#include <cstdint>
#include <string_view>

#include "util/logical.hpp"

namespace harlox {

// Codes of the end argument LTGBG.
inline constexpr std::int32_t kRegoutBottomEnd = 0;  // the far end: anchor, or the second vessel of a tow's hawser
inline constexpr std::int32_t kRegoutTopEnd = 1;     // the fairlead end (the tug of a tow)

// RANCPT: horizontal fairlead-to-anchor distance of each line at the offset
// case, by line number (150 entries; RANCPT[ILIN - 1] is printed).
// LTGBG: kRegoutTopEnd or kRegoutBottomEnd. ILIN: the line, 1 to 150.
// LOWOFF: the offset case's caption (note 4). IOUNIT: the report unit.
// LVERT: the line's vertical-line flag; the report does not depend on it.
// VESANQ: vessel heading, radians, and WVDIRQ: vessel-relative wave heading,
// degrees, of the encounter correction (WVDIRQ also heads the page).
// Reads ENDCOM, LINCOM, WAVCOM G and the case record. Sets the case's VFWD
// to 0 when an end extension is prescribed (LEXTND nonzero). When IOUNIT is
// the console unit EDUNIT, pauses after each section and leaves the answer
// in TPCM LBACK: -1 or below asks the caller to print the line again.
// The end's sections print only when the case asks for that end (LFLDLN for
// the top end, LANCLN for the bottom end); otherwise nothing happens.
void REGOUT(const float* RANCPT, std::int32_t LTGBG, std::int32_t ILIN, std::string_view LOWOFF,
            std::int32_t IOUNIT, logical LVERT, float VESANQ, float WVDIRQ);

}  // namespace harlox
