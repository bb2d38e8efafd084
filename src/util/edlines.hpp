// Lines of the editor's vessel pages: the starred page header, numbered item
// lines (number, label and dotted leader, value, unit caption) written with the
// caller's layout, numbered text lines, the short unit captions of those pages,
// and the warning counter of the pre-run checks.
//
// While the case is being listed the page passes the listing unit as its
// screen unit and every line goes there; the header then clears nothing.
#pragma once

#include <cstdint>
#include <string_view>

#include "util/ftext.hpp"

namespace harlox {

// " 7) Vessel displacement ......" -- a blank, I in two columns, ")", a blank,
// the label at its full length, a blank and LENLIN - len - 5 dots (a single
// blank when that is below 2), blank-padded to 79. With dots the text is
// LENLIN + 1 characters, so a layout field of width LENLIN ends on a dot.
FText<79> EDLNOT(std::int32_t I, std::string_view STRNG1, std::int32_t LENLIN);

// Numbered item lines. FRMT is the whole line's layout; its first field takes
// the 79-character numbered label, the next the value and, for OUTCFU, the
// 11-character caption EUNIT(IUNTS). Each advances the item number I by one.
void OUTCFU(std::int32_t& I, std::string_view TEXT, float VAL, std::string_view FRMT, std::int32_t IUNTS,
            std::int32_t EDUNIT, std::int32_t LINLEN);
void OUTCF0(std::int32_t& I, std::string_view TEXT, float VAL, std::string_view FRMT, std::int32_t EDUNIT,
            std::int32_t LINLEN);
void OUTCI0(std::int32_t& I, std::string_view TEXT, std::int32_t IVAL, std::string_view FRMT,
            std::int32_t EDUNIT, std::int32_t LINLEN);
void OUTCC0(std::int32_t& I, std::string_view TEXT1, std::string_view TEXT2, std::string_view FRMT,
            std::int32_t EDUNIT, std::int32_t LINLEN);

// " 3) text": a numbered line without leader or value; advances I.
void OUTTXT(std::int32_t& I, std::string_view TEXT, std::int32_t EDUNIT);

// The page header: "Page <page_text>: <PRETXT><HDRTXT>" between two runs of
// (HDRLEN - length - 4) / 2 stars (a blank each side when that is 1 or less),
// then one empty line. The screen is cleared first unless the case is being
// listed (LCOPY != 0).
void PAGHDR(std::string_view page_text, std::string_view PRETXT, std::string_view HDRTXT,
            std::int32_t HDRLEN, std::int32_t IOSCRN, std::int32_t LCOPY);

// The 11-character unit caption of the vessel pages for codes 0-21 (English
// code plus NUNTS for paired captions); "Index Error" otherwise.
FText<11> EUNIT(std::int32_t NUNTS);

// Counts one printed warning in NWRN (the caller's WARNEM or FWARN, the same
// variable as one of the two counts). Before counting, when both kinds have
// been counted and their sum is a multiple of WRNLIM, the screen is paused and
// cleared so the next warnings start on a fresh screen; on unit 41 neither
// happens.
void WRNINC(std::int32_t& NWRN, std::int32_t WARNEM, std::int32_t FWARN, std::int32_t EDUNIT,
            std::int32_t KBD, std::int32_t WRNLIM);

}  // namespace harlox
