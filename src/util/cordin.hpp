// The coordinate-table editor: a window that edits a small table of (x, y, z)
// points in place (towline attachment points, the mooring moment centre, the
// fairleads of a spread mooring), with row-by-row entry and block commands
// (copy, paste, delete, insert, translate, rotate about z, two rotation fills,
// revert); and its help notes, row prompt and row-number checks.
//
// A table R of N rows holds row j as R(1,j), R(2,j), R(3,j): the float at
// R[3 * (j - 1) + (i - 1)]. In the listing run (LCOPY > 0) the window is
// printed once and nothing is read.
#pragma once

#include <cstdint>
#include <string_view>

#include "util/dialogue.hpp"

namespace harlox {

// Rows beyond this count get no rotation commands and are not reverted.
inline constexpr std::int32_t kCordinRowLimit = 150;

// The 2 x 2 matrix (columns one after another: ROT[0] = ROT(1,1), ROT[1] =
// ROT(2,1), ROT[2] = ROT(1,2), ROT[3] = ROT(2,2)) that turns a column (x, y)
// clockwise by ANGLE degrees seen from +z. The degrees-per-radian divisor is
// kDegPerRad (util/degrees.hpp) widened, not 180/pi.
void LODROT(double ANGLE, double* ROT);

// The editor window. CTYPE says what the table holds. On return ITEMP is 0 (an
// empty selection, or the listing run) or the navigation code that ended the
// window, for the calling page to pass on; an abort at the warning for more
// than 150 rows returns at once and leaves ITEMP as it came. IPAG receives the
// number typed after a help or jump letter.
void CORDIN(std::string_view CTYPE, float* R, std::int32_t N, std::int32_t IOSCRN, std::int32_t KBD,
            std::int32_t& ITEMP, std::int32_t& LCOPY, std::int32_t& IPAG);

// The notes "Coordinate Input Definition Notes": all of them on two screens
// when LINE is 0, else the item line and the note on item LINE, whose commands
// are items HLPFLG + 1 to HLPFLG + 9 (any other item gets the no-help line).
// IDENT is not read.
void CRDHLP(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t LINE, std::int32_t IDENT, std::int32_t HLPFLG);

// Prompts on the console for row INDEX ("(x,y): " when NPER is 2, "(x,y,z): "
// when 3) and reads up to three reals into U1, U2, U3; values not typed keep
// their presets. CR is true when the line was empty. IOSCRN is not read.
void ENTCRD(std::int32_t INDEX, float& U1, float& U2, float& U3, std::int32_t NPER, std::int32_t IOSCRN,
            std::int32_t KBD, logical& CR);

// IERR = 0 when 1 <= I <= N; otherwise the row error (INDXERR) and IERR = 1.
void INDXCHK(std::int32_t I, std::int32_t N, std::int32_t& IERR, std::int32_t IOSCRN, std::int32_t KBD);

// An empty line, " >>> Row identification error..." and a pause.
void INDXERR(std::int32_t IOSCRN, std::int32_t KBD);

}  // namespace harlox
