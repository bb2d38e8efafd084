// Low-frequency variation of a line quantity (usually the top tension) from
// its quasi-static values at the one-sigma and two-sigma low-frequency
// offsets, on both sides of the mean position.
#pragma once

#include <cstdint>

#include "records/lincom.hpp"
#include "records/outcom.hpp"
#include "util/farray.hpp"

namespace harlox {

// Per line, offset case and excursion side, as OUTCOM's TQSRAN and BQSRAN.
using OffsetValues = FArray<float, kMaxLines, kOffsetCases, kExcursionSides>;

// LFSIG: the average of the larger one-sigma deviation from MENVAL and half
// the larger two-sigma deviation; LF2SIG: the larger two-sigma deviation.
// Only cases 1 and 2 of line ILIN are read. A line number outside 1..150
// gives 0 for both.
// The same arithmetic on the four snapshots of one quantity: one-sigma and
// two-sigma offsets, plus and minus side.
void low_frequency_deviations(float one_sigma_plus, float one_sigma_minus, float two_sigma_plus, float two_sigma_minus,
                              float MENVAL, float& LFSIG, float& LF2SIG);

void LINE_LOWVAR(const OffsetValues& TQSRAN, const std::int32_t& ILIN, const float& MENVAL, float& LFSIG, float& LF2SIG);

}  // namespace harlox
