// The current conditions page (page 23) and its profile table.
//
// The page edits the case's current: the surface speed (knots in both unit
// systems) and heading, how the speed varies with depth (a 1/7 power law, no
// variation, a table of up to five depths and speeds kept in the case, or the
// profile file "CRNTPROF.txt"), the table's row count and the table itself,
// and the current speed spectrum (steady, one typed spectral value, the file
// "CRNTSPEC.txt", or a band-limited white spectrum whose level the page
// derives from the fractional RMS variation:
// CURDEN = (CURSPD RMS_CRNT)^2 V2FAC / 0.1257, V2FAC 2.846 (ft/s)^2 or
// 0.2644 (m/s)^2 per knot^2, over a band of 0.1257 rad/s).
//
// Items (fixed numbers): 1 speed, 2 heading, 3 depth variation (a list of four
// choices), 4 and 5 the table's row count and the table (table choice only),
// 6 the spectrum type (a list of four), 7 the fractional RMS variation (white
// spectrum, or any time-varying spectrum of a tension-leg case).
//
// The table editor shows rows 1 to NROW and after them four commands: change
// the row count, eliminate a row, insert a zero row, abort. A row number walks
// through that row and the rows after it. The table is left with a blank
// answer or a navigation letter only when its last row lies at the water
// depth or carries no speed and its first row is not the surface, which is
// implicit; the abort command restores the rows and count of the entry.
#pragma once

#include <cstdint>
#include <string_view>

#include "util/farray.hpp"

namespace harlox {

// One visit of the page; FRESLM not 0 hides the spectrum items 6 and 7. The
// page works on the case record and leaves its navigation code in LBACK.
void CURENT(std::int32_t FRESLM, std::string_view PAGE);

// The notes of the page ("?" all on five screens, "?n" the note of item n).
void CURHLP1(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t LINE, std::int32_t CREATR);
// The notes of the four spectrum types of item 6.
void CURHLP2(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t LINE);
// The notes of the four depth-variation choices of item 3.
void CURHLP4(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t LINE);

// The profile table editor: CTYPE the caption after " ++> Enter ". NROW is
// used as at most 5 rows. On return ITEMP is -1 after the abort command, 0 in
// the listing pass, otherwise the code the table was left with (0 or a
// navigation code, not carried out). DEPTH is the water depth of the exit
// check; CURSPD is not used.
void CRNTIN(std::string_view CTYPE, FArray<float, 5>& DPTHI, FArray<float, 5>& VELI, const float& CURSPD,
            const float& DEPTH, std::int32_t& NROW, std::int32_t IOSCRN, std::int32_t KBD, std::int32_t& ITEMP,
            std::int32_t& LCOPY);

// The profile notes of the table editor (one screen whatever LINE says).
void CURHLP3(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t LINE);

}  // namespace harlox
