// The loader of the editor session: the title screen and main menu, reading
// the coefficient file "LOWDAT" and the data file, the checks of a loaded file
// (word count, byte order, precision, version and creator) with their report
// "DATUPWRN.ktxt", the handling of a missing coefficient file, the blank record
// of a new case, and the stamping of the header words with this edition's
// identity.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "records/lowcof.hpp"
#include "records/tpcm.hpp"

namespace harlox {

// Outcomes of a load (JMPLOC).
inline constexpr std::int32_t kLoadEdit = 0;        // MRINIT, then the pages from page 1
inline constexpr std::int32_t kLoadListing = 200;   // a listing pass from page 1, no MRINIT
inline constexpr std::int32_t kLoadExecute = 3000;  // straight to the End of Session page

// Loads or creates the case (first call of a session), or writes the title
// block into the listing (LCOPY != 0 on entry: JMPLOC 200, nothing else).
//   NAME      program name for the title screen (8 characters)
//   IOBUF     untouched copy of the data image, at least NTOGOQ words, EDUNIT
//             word 0; for a new case over an existing file, that file's words
//   ILOBUF    untouched copy of the coefficient record
//   ANSWER    the menu letter; on return 'M', 'C' or 'E' ('B' becomes 'M' with
//             IBATCH 1; 'E' becomes 'M' when the load found anything to report)
//   JMPLOC    kLoadEdit, kLoadListing or kLoadExecute
//   IERR0     status of the "LOWDAT" read: 0 read, 1 not found, 4 short
//   IERR1     status of the data-file read: 0 read, 1 not found, 4 of another length
// A file that cannot be read (other than missing or of another length), and a
// name of either file that exists but cannot be opened as a file (a folder, a
// FIFO, no permission), is reported through ACERR whatever the answer, "C"
// included, and ends the program; so do the refusals of the checks, a version
// word that is no number among them. An "A" to an abort prompt ends it with
// status 0. Nothing is ever written to the data file or the coefficient file
// here.
void IOINIT(std::string_view NAME, std::span<std::int32_t> IOBUF, std::span<std::int32_t, kLowcofWords> ILOBUF,
            char& ANSWER, std::int32_t& JMPLOC, std::string_view DATFIL, std::int32_t& IERR0,
            std::int32_t& IERR1, float VERNQ, std::int32_t IYEARQ, std::int32_t CREATQ,
            std::string_view EDPRG, std::int32_t CMPUTQ, std::int32_t NTOGOQ);

}  // namespace harlox
