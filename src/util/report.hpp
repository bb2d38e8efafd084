// Report page layout: page ejects suited to the unit written, runs of empty
// lines, centred captions, the dotted label-value-unit report line, the
// program's version text, and the pairing of editor screens two to a printed
// page in the case listing.
//
// None of these keeps a page count or writes a page header of its own.
#pragma once

#include <cstdint>
#include <string_view>

#include "util/ftext.hpp"
#include "util/func_ref.hpp"

namespace harlox {

// A caption function of the unit-caption family: one code in, 16 characters out.
using CaptionFn16 = FuncRef<FText<16>(std::int32_t)>;

// The printer's unit: a case whose report unit IUNIT is 99 sends its reports
// to the printer, and PAGE starts each printed page with the carriage-control
// "1". Callers pass it as PAGE's IPRINT.
inline constexpr std::int32_t kPrinterUnit = 99;

// The report file's unit: a case whose report unit IUNIT is 1 sends the
// reports of each stage to that stage's report file, which the stage opens
// on unit 1. Callers pass it as PAGE's IDISK.
inline constexpr std::int32_t kReportFileUnit = 1;

// Starts a new page on IUNIT: the screen (IUNIT == IOSCRN) is cleared, the
// diagnostics unit 41 gets nothing, the printer (IUNIT == IPRINT) a line
// holding "1", any other unit a line holding a form feed. IDISK is not used.
void PAGE(std::int32_t IUNIT, std::int32_t IOSCRN, std::int32_t IDISK, std::int32_t IPRINT);

// N empty lines; none for N <= 0.
void LINES(std::int32_t IUNIT, std::int32_t N);

// One line: the first LEN1 characters of STRNG1 and directly after them the
// first LEN2 of STRNG2, centred in MAXLEN columns (odd column to the right).
// Texts shorter than a length are read as padded with blanks. Lengths are
// taken within 0 to 80; a margin that would be negative is none.
void CENTER(std::string_view STRNG1, std::int32_t LEN1, std::string_view STRNG2, std::int32_t LEN2,
            std::int32_t MAXLEN, std::int32_t IUNIT);

// The dotted report line: 10 blanks, LEN characters of the label, a blank,
// dots to column 48, the value as F10.2 in columns 49-58, a blank and the
// 16-character caption units_fn(NUNT). A label longer than 36 characters is
// cut at 36 so that a dot remains and the value column holds.
void ONELIN(std::string_view STRNG, std::int32_t LEN, float VAL, CaptionFn16 units_fn, std::int32_t NUNT,
            std::int32_t IUNIT);

// "Version: 6.80.00 " -- the version with increment 0 and the pre-release mark
// ("b" for VERNO <= 0, a blank otherwise). 17 characters.
FText<17> VERSION_STRING(float VERNO);

// "6.80.05 " or "6.80.12 " -- the version with its increment and mark, then
// blanks to 17 characters.
FText<17> VERSION_STRING2(float VERNO, std::int32_t IVERS_SUFX);

// Called after an editor screen has been written into the case listing:
// advances LCOPY, then separates the two screens of a printed page by three
// empty lines (even count) or ends the printed page (odd count).
void TWOPG(std::int32_t& LCOPY, std::int32_t IUNIT);

}  // namespace harlox
