// Small statistics of the summary's line and node rows: the low-frequency
// deviation of a node quantity from its offset snapshots, the wave-frequency
// sigma of a response that grows faster or slower than the excitation, and
// the node motion component in the axes the case asks for.
#pragma once

#include <cstdint>

#include "records/outcom.hpp"
#include "util/farray.hpp"
#include "util/logical.hpp"

namespace harlox {

// A node quantity per node (26: 25 elements), line (150), offset case (6)
// and excursion side (1 plus, 2 minus): the node tensions TMEANI or the node
// coordinates NODE_X, NODE_Y, NODE_Z of OUTCOM.
using NodeSnapshots = FArray<float, kMaxNodes, kMaxLines, kOffsetCases, kExcursionSides>;

// LFSIG: the mean of the larger one-sigma deviation from MENVAL and half the
// larger two-sigma deviation of node IELEM of line ILIN; LF2SIG: the larger
// two-sigma deviation. Only offset cases 1 and 2 are read. A node outside
// 1..26 or a line outside 1..150 gives 0 for both.
void LINE_LOWVARI(const NodeSnapshots& TMEANI, const std::int32_t& IELEM, const std::int32_t& ILIN, const float& MENVAL,
                  float& LFSIG, float& LF2SIG);

// Wave-frequency sigma of a response Y1 at the one-sigma excitation and Y2
// at INPUT_RATIO times it: the RMS of the power law through both points
// under a unit Gaussian excitation. A failed gamma evaluation (exponent at
// the pole -0.5, or Y2 above 2^34 Y1, Y1 = 0 with Y2 > 0 included) writes
// " ++> Nonzero Gamma IER in XWRTXCL" on EDUNIT, pauses (not on the silent
// unit) and gives 0. Where the power law has no Gaussian moment (Y2 <= 0,
// Y1 < 0, or the exponent below -0.5) the linear estimate Y1 is returned.
void GET_HFSIG(const float& Y1, const float& Y2, float& HFSIG, const float& INPUT_RATIO, const std::int32_t& EDUNIT,
               const std::int32_t& KBD);

// Component IMODE (1 x, 3 z, any other y) of a node motion in earth axes
// (NODE_MOT_PERP 0) or line axes (any other value). LF_INPUT true: signed
// low-frequency displacements in earth axes; false: wave-frequency amplitudes
// along the tangent and the in-plane normal, combined as if in phase and
// returned as magnitudes. y is passed through unchanged.
float NODE_MOT_ROT(const float& SINPQ, const float& COSPQ, const float& X_MOT, const float& Y_MOT, const float& Z_MOT,
                   const std::int32_t& IMODE, const std::int32_t& NODE_MOT_PERP, const logical& LF_INPUT);

// Wave-frequency node motion amplitudes per node, line, offset case and
// statistic level: NODE_HF_TG_MOT (along the tangent), NODE_HF_ADA_MOT
// (along the in-plane normal).
using NodeLevelAmplitudes = FArray<float, kMaxNodes, kMaxLines, kOffsetCases, 6>;

// The five extremes of a node-motion row for component IMODE of node IELEM
// of line ILIN in summary block IALG (1 the case's code LBOUND, 2 the
// net-loads best estimate, any other the upper bound): low-frequency
// excursions from the mean (case IMEAN) on each side, the wave-frequency
// amplitude, net maximum and minimum, all through NODE_MOT_ROT. A block-1
// code outside 0..4 is treated as the upper bound.
void GET_NODE_MOTS(const std::int32_t& IMODE, const NodeSnapshots& NODE_X, const NodeSnapshots& NODE_Y,
                   const NodeSnapshots& NODE_Z, const std::int32_t& IALG, const std::int32_t& LBOUND, const float& COSPQ,
                   const float& SINPQ, const NodeLevelAmplitudes& NODE_HF_TG_MOT,
                   const NodeLevelAmplitudes& NODE_HF_ADA_MOT, const std::int32_t& IELEM, const std::int32_t& ILIN,
                   const std::int32_t& SIGSEL, const std::int32_t& IMEAN, float& LFMAX_Q, float& LFMIN_Q,
                   float& HFMAX_Q, float& NETMAX_Q, float& NETMIN_Q, const std::int32_t& NODE_MOT_PERP);

}  // namespace harlox
