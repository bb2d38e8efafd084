// The edition's identity: the names under which this program, its editor and
// its files appear, its version, creator code, release year and platform code,
// and the word counts of its two binary images. Fixed when the program is
// built; the header words of a loaded case (VERNO, CREATR, CMPUTR, IYEAR,
// NTOGO) describe the file instead and are compared with these values.
#pragma once

#include <cstdint>
#include <string_view>

#include "records/datafile.hpp"
#include "records/lowcof.hpp"
#include "records/tpcm.hpp"
#include "util/diskio.hpp"

namespace harlox::identity {

// Version 6.8 (the single-precision value, bit pattern 0x40D9999A).
inline constexpr float VERNQ = 6.8f;
// Creator code (program type) of the towing program.
inline constexpr std::int32_t CREATQ = kCreatorHarlox;
// Release year, stamped into IYEAR.
inline constexpr std::int32_t IYEARQ = 2020;
// Platform code: Windows on little-endian Intel (codes 4 and below are big-endian).
inline constexpr std::int32_t CMPUTQ = kComputerWindows;
// Words of this program's data image: through the mooring and towline section.
inline constexpr std::int32_t NTOGOQ = kMorcomWords.last;
// Words of the coefficient image.
inline constexpr std::int32_t NLOCOF = kLowcofWords;
// Run-mode code of this program (LEASTP, SRCDAT).
inline constexpr std::int32_t kRunMode = 2;
// Version increment (the two-digit suffix of the version) of this program.
inline constexpr std::int32_t kVersionIncrement = 0;

// Program name on the title screen (8 characters).
inline constexpr std::string_view NAME = "Harlox  ";
// Editor name in file-access reports (12 characters).
inline constexpr std::string_view EDPRG = "VOSTREL     ";
// The data file and its backups.
inline constexpr std::string_view DATFIL = "HARDAT      ";
inline constexpr std::string_view BAKFIL = "HARBAK      ";
inline constexpr std::string_view LASTBAK = "LASTBAK";
// The coefficient file and its backups.
inline constexpr std::string_view LOWFIL = "LOWDAT      ";
inline constexpr std::string_view LOWBAK = "LOWBAK      ";
inline constexpr std::string_view LASTLOW = "LASTLOW";

static_assert(CMPUTQ == kComputerCode, "the file service reads for this platform");
static_assert(NTOGOQ == 78635 && NLOCOF == 680);
static_assert(NAME.size() == 8 && EDPRG.size() == 12 && DATFIL.size() == 12 && LOWFIL.size() == 12);

}  // namespace harlox::identity
