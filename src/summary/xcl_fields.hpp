// The twelve statistics fields that every row of the summary files shares,
// for the row writers that lay out their own label and line end.
#pragma once

#include <span>
#include <string>

namespace harlox {

inline constexpr int kXclColumns = 12;  // Mean ... Net_Min

// Appends the twelve values, each after a tab: F12.2, the bandwidth (fourth
// column) F12.4; a value too wide for its field as twelve asterisks.
void append_xcl_fields(std::string& row, std::span<const float, kXclColumns> values);

}  // namespace harlox
