// Taking one section of another data file into the case being edited: the
// vessel and environment data, the mooring system, or the second vessel. The
// other file may come from any product that shares the data-file layout. Only
// the case record in memory changes; a later save writes it.
#pragma once

#include <cstdint>

namespace harlox {

// Sections of an import (DAT_TYP).
inline constexpr std::int32_t kImportVesselEnvironment = 1;
inline constexpr std::int32_t kImportMooringSystem = 2;
inline constexpr std::int32_t kImportSecondVessel = 3;

// Longest path the import prompt takes, in characters.
inline constexpr std::int32_t kImportPathLength = 160;

// Asks for the path of a data file (one free-form value from the keyboard;
// quotes keep blanks, commas and slashes), reads it and exchanges the section
// DAT_TYP between the file's words and the case record:
//   1  words 1-4975 for creator codes 3 and 10 and above, else 1-1987
//   2  words 4976-78635 (mooring and towline)
//   3  words 1988-4975 (second vessel and hull members)
// A version or computer-code difference, or a file of the case's own creator
// code with a surprising size, asks whether to abort; "A" puts every word of
// the case back as it was. Only words actually read from the file are taken
// in. Whatever the section, the case keeps its own word count, creator code,
// vessel role, version words, computer code, layout, precision and session
// words. The path is used as typed, only read, and refused when it is longer
// than 160 characters or not a regular file; a file in another unit system
// than the case is refused. Screen unit 6, keyboard unit 5, file unit 21.
void DATLOAD(std::int32_t DAT_TYP);

}  // namespace harlox
