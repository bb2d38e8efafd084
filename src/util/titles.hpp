// The title page that opens the analysis and vessel summary reports, and the
// editor's welcome screen with its main menu.
#pragma once

#include <cstdint>
#include <string_view>

namespace harlox {

// Writes the 57-line report title page on IUNIT (any unit, the screen and
// unit 41 included): volume number (CREATR), the title CLIN1 (first LEN1
// characters), the short name CLIN2 (first LEN2 characters) with the version
// text of VERNO, the capacity line of the creator code, the first 72
// characters of the two case identification lines (the case record's CID1 and
// CID2, blank-padded when shorter) and the time and date of the run. The
// caller ejects the page first; nothing is ejected after.
void TITLPG(std::int32_t CREATR, std::string_view CLIN1, std::int32_t LEN1, std::string_view CLIN2,
            std::int32_t LEN2, float VERNO, std::string_view IDENT1, std::string_view IDENT2,
            std::int32_t IUNIT);

// The editor's welcome screen on IOSCRN, with the editor's name NAME (8
// characters, blank-padded), the version text of VER and the capacity line of
// the creator code. Interactively (LCOPY 0) the screen is cleared first and
// the main menu is asked until one of M, C, E or B is typed (either case);
// ANSWER receives it in upper case. In listing mode (LCOPY != 0) the screen is
// written once, nothing is read and ANSWER is set to a blank.
void TITLE(std::int32_t CREATR, std::string_view NAME, float VER, std::int32_t IOSCRN, std::int32_t KBD,
           char& ANSWER, std::int32_t LCOPY);

}  // namespace harlox
