// The squall program's options file ("SQUALDAT" by default): the record
// SQUALCOM and the two pick lists written and read in the file's record
// layout. No stage of a run calls these; they serve the caller that hands
// the options over to the squall program.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "util/ftext.hpp"
#include "util/logical.hpp"

namespace harlox {

// The unit of the options file while it is written or read.
inline constexpr int kSquallOptionsUnit = 1233;

// iBadOpts of READ_TD_OPTS.
inline constexpr std::int32_t kOptionsRead = 0;       // the file was read completely
inline constexpr std::int32_t kOptionsRejected = 1;   // unreadable content or counts; the file is kept
inline constexpr std::int32_t kOptionsOtherCounts = 2;  // read, but the option counts are not 53, 32, 52

// Writes the options file SQUAL_IO from SQUALCOM: this program's version
// (VERNOQ, VERS_SUFXQ), the squall program's (SQ_VERNOQ, SQ_VERS_SUFXQ), the
// storm duration DURATNQ in hours, the NDYNEVQ default picks IDYNEVQ and the
// line picks, nFldReports of each. The file is written under a temporary
// name and put in place of the old one only when complete; a value that does
// not fit its three-column field, a pick count beyond the arrays or a failed
// write leaves the old file as it was and stops the run with status 1.
void WRITE_TD_OPTS(std::string_view SQUAL_IO, const float& VERNOQ, const std::int32_t& VERS_SUFXQ,
                   const float& SQ_VERNOQ, const std::int32_t& SQ_VERS_SUFXQ, const float& DURATNQ,
                   const std::int32_t& NDYNEVQ, std::span<const std::int32_t> IDYNEVQ,
                   std::span<const std::int32_t> linePicks);

// Reads the options file SQUAL_IO into SQUALCOM, the pick lists and
// VERSION_DAT (the version record; unchanged for a file whose first record
// starts with " Bristalon" or "Bristalon "). iBadOpts as the constants above
// say; a rejected file is never deleted, and a pick count below 0 or beyond
// the caller's arrays rejects it. A file that cannot be opened stops the run
// with status 1.
void READ_TD_OPTS(std::string_view SQUAL_IO, std::int32_t& iBadOpts, std::span<std::int32_t> linePicks,
                  std::span<std::int32_t> defaultPics, FText<80>& VERSION_DAT);

// True when the line picks differ from the defaults: another count, or
// another line at any of the first nFldReports places.
logical overRideLinePicks_F(std::span<const std::int32_t> linePicks, const std::int32_t& nFldReports,
                            std::span<const std::int32_t> defaultPics, const std::int32_t& nDefaultFldReports);

// True when the chosen full duration differs from the case's (both hours,
// exact comparison).
logical overRideFullDuration_F(const float& fullDurationHrs, const float& DURATNQ);

}  // namespace harlox
