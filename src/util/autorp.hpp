// The array editor: a window that edits a one-dimensional table of reals in
// place (wave periods, line angles, coefficient lists, line numbers...), with
// row-by-row entry and five commands: fill with an arithmetic sequence, delete
// a row, insert a zero row, add a constant, add a constant modulo 360.
//
// Rows 1 to NUPDAT are listed (in up to four columns of 40) and open to row
// entry; the commands act on all MAXDAT elements. NUPDAT itself is never
// changed. In the listing run (LCOPY > 0) the table is printed once and nothing
// is read. More than 160 values in use is reported, paused on and stops the
// program as an error.
#pragma once

#include <cstdint>
#include <string_view>

namespace harlox {

// The most values the window can list: 40 lines of four columns.
inline constexpr std::int32_t kAutorpMaxRows = 160;

// UPDAT holds MAXDAT floats (MAXDAT >= NUPDAT). The window returns on an empty
// selection, 0 or a navigation letter; the answer is not handed back.
void AUTORP(std::string_view HEADER, float* UPDAT, std::int32_t NUPDAT, std::int32_t MAXDAT, std::int32_t IOSCRN,
            std::int32_t KBD, std::int32_t& LCOPY);

}  // namespace harlox
