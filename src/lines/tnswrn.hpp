// The line tension range warnings: a value between interpolation rows 1 and 2
// of a line table (kind 1) or outside its reliable range (kind 2), each shown
// at most once per warning word, with the abort-or-continue question.
#pragma once

#include <cstdint>
#include <string_view>

namespace harlox {

// Warning kinds (LWARN), each with its bit of the warning word.
inline constexpr std::int32_t kWarnFirstInterval = 1;
inline constexpr std::int32_t kWarnOutsideRange = 2;

// Writes the warning of kind LWARN about line ILINE of table ITYP (named by
// the character of code ITYP1 + ITYP - 1) with the subject TENTYP on EDUNIT,
// sets bit LWARN of WRNFLG and asks abort or continue; "A" ends the run.
// Nothing happens when the bit is already set. A kind other than 1 or 2
// writes nothing but still sets its bit and asks.
void TNSWRN(std::int32_t EDUNIT, std::int32_t KBD, std::int32_t ITYP1, std::int32_t ILINE,
            std::int32_t ITYP, std::string_view TENTYP, std::int32_t LWARN, std::int32_t& WRNFLG);

}  // namespace harlox
