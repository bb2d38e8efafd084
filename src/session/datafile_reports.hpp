// The loader's messages about a loaded data file: the byte-order repair of a
// character field with its overflow report, and the corrupt-size reports.
#pragma once

#include <cstdint>

namespace harlox {

// Reverses the bytes of each group of four of the character field C of LEN
// bytes, in place (swap_byte_groups). A field longer than 200 bytes is
// refused, unchanged, after the message " ++> LEN overflow in chswap!" on
// EDUNIT and a RETURN pause on KBD.
void CHSWAP(char* C, std::int32_t LEN, std::int32_t EDUNIT, std::int32_t KBD);

// Corrupt-size report codes of DATCRPT.
inline constexpr std::int32_t kCorrupt = 1;               // "Data file is corrupt."
inline constexpr std::int32_t kCorruptOrVeryEarly = 2;    // seriously corrupt or from a very early version
inline constexpr std::int32_t kCorruptByDownload = 3;     // seriously corrupt, as some browsers leave files
inline constexpr std::int32_t kCorruptWillCrash = 4;      // seriously corrupt, will probably crash the run

// Clears the screen unit EDUNIT and writes the corrupt-size report of code I
// (1 to 4; any other code writes only the two blank lines).
void DATCRPT(std::int32_t EDUNIT, std::int32_t I);

}  // namespace harlox
