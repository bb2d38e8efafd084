// The twelve statistics fields that every row of the summary files shares,
// for the row writers that lay out their own label and line end.
#pragma once

#include <span>
#include <string>

namespace harlox {

inline constexpr int kXclColumns = 12;  // Mean ... Net_Min

// The columns of the extremes that a row of "XCLDAT.ktxt" keeps about its
// mean (0-based): LF_Max, LF_Min, Net_Max, Net_Min.
inline constexpr int kXclLfMax = 7, kXclLfMin = 8, kXclNetMax = 10, kXclNetMin = 11;

// The extremes of a summary row widened to hold its mean: the motion or
// load passes through its mean state, which the snapshots that give the
// extremes need not include. Maxima below the mean become the mean, minima
// above it the mean.
void hold_mean(std::span<float, kXclColumns> values);

// Appends the twelve values, each after a tab: F12.2, the bandwidth (fourth
// column) F12.4; a value too wide for its field as twelve asterisks.
void append_xcl_fields(std::string& row, std::span<const float, kXclColumns> values);

}  // namespace harlox
