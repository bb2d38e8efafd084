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
//
// Arguments, in order; lengths ft or m, forces kips or t by the case's units:
//   BMEAN, TMEAN    out, per line: mean bottom (anchor-end) and top tension
//   TOP_HINGAY_MEAN out, per line: mean top angle, radians from the horizontal
//   H_MEAN          out, per line, case, side: horizontal load
//   TOPANG_MEAN     out, per line, case, side: top angle, radians
//   DZTOTL          out, per line, case, side: vertical span, fairlead above anchor end
//   TMEANI, NODE_T  out, per node, line, case, side: node tension, and the
//                   tangent of the line slope (node 1 the top)
//   NODE_X, NODE_Y, NODE_Z  out, likewise: node position from the anchor,
//                   along the line plane, out of it and up
//   RANC            per line: mean fairlead-to-anchor distance
//   ZANC            per line: vertical fairlead offset of the pose
//   TOTWT           per line type: total wet weight
//   HLOD            horizontal load of each table row
//   ANCDST, TOPTEN, TOPANG, BOTANG, BOTLEN
//                   line tables (row, layer, type): anchor distance, top
//                   tension, top angle (radians), bottom angle (radians),
//                   length on the seabed
//   TT_SPLINE_DERIV second derivatives of TOPTEN along the layers
//   ZDIST_ARR       layer coordinate of those splines
//   NLAYER          layer count of the line tables
//   DLAYER          layer spacing
//   MIDLYR          layer of the reference fairlead height
//   ZSPAN           vertical span of the layers
//   NELEM           per line type: number of sublines
//   LINEID          per line: table number in the low ten bits (kLineTableMask); above kLineExcluded left out
//   MINLN, MAXLN    first and last line of the pass
//   RFLD            fairlead (x, y, z) of each line, vessel axes, z from the keel
//   ANCHGT          per line type: anchor depth below the waterline
//   GETNODE         1: node tables wanted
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

// The run-long flags of the non-monotonic-table message, one per line type,
// kept apart for the mean line state and the equilibrium summary.
struct MeanLineFlags {
  FArray<std::int32_t, kMaxTables> MENSET_ANCMON;  // per line type: 1 once MENSET gave the message this run
  FArray<std::int32_t, kMaxTables> EQLOUT_ANCMON;  // per line type: 1 once EQLOUT gave the message this run
};
extern MeanLineFlags mean_line_flags;

// Every flag back to clear.
void reset_mean_line_flags();

// What the mean-state evaluation of one line reads, shared by MENSET and the
// equilibrium summary (which repeats it for its tension table).
struct MeanLineTables {
  const float* RANC;                  // per line: fairlead-anchor plan distance
  const float* ZANC;                  // per line: vertical offset of the anchor end
  const float* TOTWT;                 // per line type: total wet weight
  const float* HLOD;                  // horizontal load of each table row
  const LineTable& ANCDST;            // fairlead-anchor distance
  const LineTable& TOPTEN;            // top tension
  const LineTable& TOPANG;            // top angle, radians
  const LineTable& BOTANG;            // bottom angle, radians
  const LineTable& BOTLEN;            // grounded length
  const LineTable* FFRICT;            // seabed-friction tension loss; null: the loss is not wanted
  const LineTable& TT_SPLINE_DERIV;   // layer splines of the top tension
  const float* ZDIST_ARR;             // layer coordinates
  std::int32_t NLAYER;                // fairlead-height layers
  float DLAYER;                       // layer thickness
  std::int32_t MIDLYR;                // layer of the nominal fairlead height
  float ZSPAN;                        // span of the layers
  const FairleadTable& RFLD;          // fairlead coordinates (3 the height above the keel)
  const float* ANCHGT;                // per line type: anchor depth
};

// The mean state of one line.
struct MeanLineState {
  std::int32_t ITYP = 0;    // line type
  std::int32_t layer = 0;   // fairlead-height layer of the evaluation
  float DZTOT = 0;          // vertical span (updated by the layered lookup)
  float HMEAN = 0;          // horizontal load
  float TTEN = 0;           // top tension
  float BTEN = 0;           // bottom (anchor-end) tension
  float TANG = 0;           // top angle, radians
  float BANG = 0;           // bottom angle, radians
  float FGZ = 0;            // vertical force at the top
  float BLEN = 0;           // grounded length
  float LOSS = 0;           // seabed-friction tension loss (only with FFRICT)
};

// The lines whose fairlead-anchor distance is checked against the tables and
// how a non-monotonic table is reported: the message before the type number,
// and the per-line-type flags of the caller.
struct DistanceCheck {
  const char* nonmonotonic_text;  // message, followed by the type (I3) and "; contact Kelvane"
  FArray<std::int32_t, kMaxTables>& shown;  // per line type: 1 once the message was given
};

// Range check of line ILIN's fairlead-anchor distance: the once-per-run
// warning (bit 2 of MRWRNS) beyond the table, the once-per-type message and
// abort-or-continue question for a non-monotonic table ("A" ends the run,
// a silent run stops as failed).
void check_anchor_distance(const MeanLineTables& t, std::int32_t ILIN, std::int32_t ITYP, std::int32_t& MRWRNS,
                           const DistanceCheck& check);

// Line ILIN's (type ITYP) mean state from the tables at its distance (inclined line) or
// the vertical-line row, with the vertical span DZTOT.
MeanLineState mean_line_state(const MeanLineTables& t, std::int32_t ILIN, std::int32_t ITYP, float DZTOT);

// The element solution of line ILIN at the horizontal load and vertical span
// of the state s, as the mean state keeps it: the node table into (CASE,
// SIDE) of the given arrays, and the solved top angle, top and bottom
// tension, vertical top force and bottom angle in place of those of s (which
// the tables interpolate). The node positions grow across the line plane to
// Y_FAIRLEAD at the fairlead. A line without a horizontal load has no
// catenary to solve: s and the arrays stay as they are.
void solved_line_nodes(MeanLineState& s, std::int32_t ILIN, std::int32_t CASE, std::int32_t SIDE, float Y_FAIRLEAD,
                       NodeCaseSide& TMEANI, NodeCaseSide& NODE_T, NodeCaseSide& NODE_X, NodeCaseSide& NODE_Y,
                       NodeCaseSide& NODE_Z);

// The node table of line ILIN in case 4, side 1 of the given arrays, from the
// catenary solved again at the state s; the solved top angle, tensions and
// bottom angle replace those of s. Only for a positive horizontal load.
void mean_line_nodes(MeanLineState& s, std::int32_t ILIN, NodeCaseSide& TMEANI, NodeCaseSide& NODE_T,
                     NodeCaseSide& NODE_X, NodeCaseSide& NODE_Y, NodeCaseSide& NODE_Z);

}  // namespace harlox
