// The mean state of the lines after an equilibrium: top and bottom tension,
// horizontal load, top angle and vertical span of every line of the pass, and
// on request the node table (slope, tension and position of every element
// end) of the re-solved catenary. The later stages start from these values.
//
// Arrays are the records' own members, passed whole: the OUTCOM members as
// their FArray shapes (line; line, offset case, side; node, line, offset case,
// side), the LINCOM tables as LineTable, and the per-line and per-table
// vectors (RANC, ZANC, TOTWT, HLOD, ZDIST_ARR, NELEM, LINEID, ANCHGT) as
// pointers to their first element, indexed from 1 as the records hold them.
#pragma once

#include <cstdint>

#include "records/lincom.hpp"
#include "util/farray.hpp"

namespace harlox {

// Offset case of the mean state in the per-case results.
inline constexpr int kMeanOffsetCase = 4;

// Shapes of the results members the mean state writes.
using LineValues = FArray<float, kMaxLines>;                    // per line
using LineCaseSide = FArray<float, kMaxLines, 6, 2>;            // per line, offset case, side
using NodeCaseSide = FArray<float, kMaxNodes, kMaxLines, 6, 2>; // per node, line, offset case, side
using FairleadTable = FArray<float, 3, kMaxLines>;              // per component and line

// Stores the mean state of lines MINLN..MAXLN in case 4 of the results:
// TMEAN, BMEAN, TOP_HINGAY_MEAN; H_MEAN, TOPANG_MEAN, DZTOTL on both sides;
// with GETNODE nonzero and a positive horizontal load the node tables TMEANI,
// NODE_T, NODE_X, NODE_Y, NODE_Z on side 1. Warns once per run of a
// fairlead-anchor distance beyond the tables (MRWRNS) and once per line type
// of a non-monotonic table (abort or continue; a silent run stops).
void MENSET(LineValues& BMEAN, LineValues& TMEAN, LineValues& TOP_HINGAY_MEAN, LineCaseSide& H_MEAN,
            LineCaseSide& TOPANG_MEAN, LineCaseSide& DZTOTL, NodeCaseSide& TMEANI, NodeCaseSide& NODE_T,
            NodeCaseSide& NODE_X, NodeCaseSide& NODE_Y, NodeCaseSide& NODE_Z, const float* RANC, const float* ZANC,
            const float* TOTWT, const float* HLOD, const LineTable& ANCDST, const LineTable& TOPTEN,
            const LineTable& TOPANG, const LineTable& BOTANG, const LineTable& BOTLEN,
            const LineTable& TT_SPLINE_DERIV, const float* ZDIST_ARR, const std::int32_t& NLAYER,
            const float& DLAYER, const std::int32_t& MIDLYR, const float& ZSPAN, const std::int32_t* NELEM,
            const std::int32_t* LINEID, const std::int32_t& MINLN, const std::int32_t& MAXLN,
            const FairleadTable& RFLD, const float* ANCHGT, const std::int32_t& GETNODE);

// Solves line type ITYPQ again for the horizontal load RFORCE and the span
// DELTAZP, starting from the top-angle estimate TOPANQ (radians; the solution
// must lie within 5 % of its tangent's bracket), at fairlead layer LAYER.
// Out: TOPANQ the solved top angle, TTTMP and BTTMP the top and bottom
// tension, FGZTMP the vertical force at the top (-RFORCE times the top
// tangent), BTANGQ the bottom angle, and the node arrays (node 1 the top,
// NELEM+1 the anchor end; 26 entries each, passed by their first element):
// slope tangent, tension, and the position measured from the anchor (x along
// the line plane, y out of it growing linearly to Y_FAIRLEAD, z up). ILINQ
// names the line and is not used in the computation.
void NODE_EVAL2(const std::int32_t& ITYPQ, const std::int32_t& ILINQ, const float& DELTAZP, const float& RFORCE,
                float& TOPANQ, const std::int32_t& LAYER, float& TTTMP, float& BTTMP, float& FGZTMP, float& BTANGQ,
                const float& Y_FAIRLEAD, float* NODE_T, float* NODE_LOAD, float* NODE_X, float* NODE_Y,
                float* NODE_Z);

// The per-line-type flags of the non-monotonic-table message back to clear.
void reset_menset_flags();

}  // namespace harlox
