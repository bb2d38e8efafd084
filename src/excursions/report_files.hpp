// The files both low-frequency report stages (current and legacy) open and
// close, their units and the arguments they open them with.
#pragma once

#include <cstdint>
#include <string_view>

namespace harlox::report_files {

// The report and the buoy offset tables, and the caller name of the stage
// in the reports of their file operations.
inline constexpr std::string_view kLowout = "LOWOUT.ktxt";
inline constexpr std::string_view kOfsfil = "OFFSETS.ktxt";
inline constexpr std::string_view kMainpg = "QUASOT";

// The unit of the buoy offset tables, which the stage owns while it runs
// (its report goes to kReportFileUnit, util/report.hpp).
inline constexpr std::int32_t kOffsetsUnit = 21;

// QZOPEN arguments: formatted, replacing an existing file.
inline constexpr std::int32_t kFormatted = 1;
inline constexpr std::int32_t kReplace = 0;

// Debug switch: 1 prompts for the debug level twice, another non-zero value once.
inline constexpr std::int32_t kDebugTrace = 1;

}  // namespace harlox::report_files
