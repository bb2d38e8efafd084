// Extremes of the summary by peak-load algorithm: vessel motions under the
// net-loads best estimate, and line or hinge quantities in every block.
#pragma once

#include <cstdint>

#include "records/outcom.hpp"
#include "util/farray.hpp"

namespace harlox {

// A vessel pose table of the low-frequency stage (GXMAXQ, GXMINQ, GYMAXQ,
// GYMINQ): motion row (1 global x, 2 global y, 3 yaw in radians, 4 heave
// change) by offset level (1 one-sigma, 2 two-sigma, 3 extreme).
using PoseTable = FArray<float, 4, 3>;

// Total maximum and minimum of motion row II under the net-loads best
// estimate (code 6): per pose table the larger (smaller) of the extreme
// low-frequency value with 2 sigma and the two-sigma value with the peak
// factor GAUSFK times sigma, then the envelope over the four tables. ALGSEL
// is the block's code; only 6 is ever passed.
void GETWFCOR(const std::int32_t& ALGSEL, const PoseTable& GXMAX, const PoseTable& GXMIN, const PoseTable& GYMAX,
              const PoseTable& GYMIN, const std::int32_t& II, const float& WXGRMS, const float& GAUSFK, float& GMAX,
              float& GMIN);

// A line quantity's wave-frequency amplitudes per line, offset case,
// statistic level and side (HFLNLD, HF_CAT_VAY), and its quasi-static values
// per line, offset case and side (TQSRAN, TOP_HINGAY_LO).
using LineLevelValues = FArray<float, kMaxLines, kOffsetCases, 6, kExcursionSides>;
using LineOffsetValues = FArray<float, kMaxLines, kOffsetCases, kExcursionSides>;

// Wave-frequency and net extremes of line ILIN for summary block IALG (1 the
// case's code LBOUND, 2 the net-loads best estimate, any other the upper
// bound). In block 1 a code outside 0..4 selects nothing: the results keep
// what was passed in. Last, each pair is put in order (max >= min).
void MAX_MIN_FILTER(const std::int32_t& IALG, const std::int32_t& LBOUND, const std::int32_t& SIGSEL,
                    const std::int32_t& ILIN, float& HFMAX, float& HFMIN, float& NETMAX, float& NETMIN,
                    const LineLevelValues& HF_ARRAY, const LineOffsetValues& LF_ARRAY);

}  // namespace harlox
