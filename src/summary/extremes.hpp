// Extremes of the summary by peak-load algorithm: vessel motions under the
// net-loads best estimate, and line or hinge quantities in every block.
#pragma once

#include <cstdint>

#include "records/codes.hpp"
#include "records/outcom.hpp"
#include "util/farray.hpp"
#include "util/logical.hpp"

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

// Per offset level 1..3: the yaw extremes (YAWMAX, YAWMIN) and the
// excursion envelope's extremes (BXMAX, BYMAX, BXMIN, BYMIN).
using LevelValues = FArray<float, 3>;

// The six statistics of vessel motion row II (1 surge, 2 sway, 3 yaw, 4
// heave) for one algorithm code ALGSEL: low-frequency sigma from the one-
// and two-sigma pose spreads, the wave-frequency sigma WFSIGMA, the
// low-frequency extremes at the extreme offset, and the totals: through
// GETWFCOR for code 6, else the extremes at offset level ALGPKID (3 when
// outside 1..3) plus and minus WFPKFC times WFSIGMA. With LSPM the surge and
// sway extremes come from the envelope and heave has none. GRMAX, GRMIN,
// GPMAX, GPMIN are not read.
void GETMOTNDAT(const std::int32_t& II, const std::int32_t& ALGPKID, const std::int32_t& ALGSEL, const float& GAUSFK,
                const float& WFPKFC, const PoseTable& GXMAXQ, const PoseTable& GXMINQ, const PoseTable& GYMAXQ,
                const PoseTable& GYMINQ, const PoseTable& GRMAX, const PoseTable& GRMIN, const PoseTable& GPMAX,
                const PoseTable& GPMIN, const float& WFSIGMA, const LevelValues& YAWMAXQ, const LevelValues& YAWMINQ,
                const LevelValues& BXMAX, const LevelValues& BYMAX, const LevelValues& BXMIN,
                const LevelValues& BYMIN, float& GSIGLF, float& GSIGHF, float& GMAXLF, float& GMINLF, float& GMAXT,
                float& GMINT, const logical& LSPM);

// The net vessel load per component (1..6: forces x, y, z, moments x, y, z)
// at the thirteen load snapshots (1-4 extreme poses, 5-12 one- and
// two-sigma poses, 13 the mean pose), and its wave-frequency amplitude per
// statistic level at the same snapshots.
using LoadSnapshots = FArray<float, 6, 13>;
using LoadSnapshotAmplitudes = FArray<float, 6, 3, 13>;

// The seven statistics of vessel load row II for algorithm code ALGSEL:
// low-frequency sigma, extremes at the extreme snapshots, wave-frequency
// sigma and extreme (over the four snapshot numbers MSNP*_WF), totals from
// the extreme snapshots at level WFPKID (3 for code 1, 2 for code 6, which
// also takes the two-sigma snapshots at the extreme level). Snapshots are
// shifted so that the mean snapshot sits at FMEAN; levels are referred to
// FMEAN0.
void GETLOADS(const std::int32_t& ALGSEL, const LoadSnapshots& LFVARR, const LoadSnapshotAmplitudes& WFVARR,
              const float& FMEAN, const float& FMEAN0, const std::int32_t& II, const std::int32_t& WFPKID,
              const std::int32_t& MSNPXP_WF, const std::int32_t& MSNPXM_WF, const std::int32_t& MSNPYP_WF,
              const std::int32_t& MSNPYM_WF, float& GSIGLF, float& GMAXLF, float& GMINLF, float& GSIGHF,
              float& GWFEXTRM, float& GMAX, float& GMIN);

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

// The case's code LBOUND as the summary rows pass it to block 1 of the
// filter: a code the editor never stores takes the upper bound's extremes,
// as every block after the second does.
inline std::int32_t filter_code(std::int32_t LBOUND) {
  return stored_peak_load_code(LBOUND) ? LBOUND : kPeakLoadUpperBound;
}

}  // namespace harlox
