// The equilibrium summary, report sections IIa (quiescent) and IIb (full
// environment) of "MEANOUT.ktxt": net mooring force and moment in up to three
// axis systems, the displacement from the start, the force-offset slopes and
// a tension table of the pass's lines. The same pass re-evaluates every
// line's mean state (node tables when requested) and sums the vertical line
// forces for the driver, also when printing is off.
//
// Arrays as in the mean line state (statics/menset.hpp): LINCOM tables as
// LineTable, RFLD as its 3 x 150 FArray, per-line and per-table vectors
// (RANC, ZANC, TOTWT, HLOD, ANGDEP, ANCHGT, LINEID) as pointers to their
// first element, indexed from 1.
#pragma once

#include <cstdint>

#include "records/lincom.hpp"
#include "statics/menset.hpp"

namespace harlox {

// What a summary reports (IEQTYP).
inline constexpr std::int32_t kEqUserStillWater = 0;  // the user's still-water position
inline constexpr std::int32_t kEqQuiescent = 1;       // quiescent equilibrium found by the program
inline constexpr std::int32_t kEqFullEnvironment = 2; // equilibrium in the full environment

// How the equilibrium came about (EQFAIL).
inline constexpr std::int32_t kEqFound = 0;        // the requested equilibrium was found
inline constexpr std::int32_t kEqNearbyFound = 1;  // the start was not a stable calm equilibrium; a nearby one was found

// Writes one summary on the case's report unit IUNIT (nothing when LPRINT is
// 0). FXNET..FZNET: net mooring force, global axes; TXNET..TZNET: net mooring
// moment about (XMCTRL, YMCTRL, ZMCTRL), vessel axes. XERR, YERR, ZERR: global
// displacement from the start; ANGERR: yaw change, FINANG: final heading,
// TRTERR, TRTANG: turret rotation and orientation, PITOFF, ROLOFF: pitch and
// roll offsets (radians). Out: TEND_F_RZ and NET_TNDN_FRC, the sums of the
// lines' vertical top forces (times the fairlead height for the first) when
// EQFAIL is 0, or 1 with IEQTYP 1; untouched otherwise. MRWRNS is the case's
// warning word. Writes the node tables of case 4, side 1 with GETNODE.
//
// Arguments, in order; lengths ft or m, forces kips or t, moments ft-kips or
// t-m by the case's units:
//   RANC            per line: mean fairlead-to-anchor distance
//   ZANC            per line: vertical fairlead offset of the pose
//   RFLD            fairlead (x, y, z) of each line, vessel axes, z from the keel
//   TOTWT           per line type: total wet weight, kips or t
//   XMCTRL, YMCTRL, ZMCTRL  moment centre, vessel axes
//   HLOD            horizontal load of each table row
//   ANGDEP          per line: plan angle from fairlead to anchor, degrees
//   ANCHGT          per line type: anchor depth below the waterline
//   ANCDST, TOPTEN, FFRICT, TOPANG, BOTANG, BOTLEN
//                   line tables (row, layer, type): anchor distance, top
//                   tension, seabed friction capacity (force), top angle
//                   (radians), bottom angle (radians), length on the seabed
//   TT_SPLINE_DERIV second derivatives of TOPTEN along the layers
//   ZDIST_ARR       layer coordinate of those splines
//   FXNET, FYNET, FZNET  net mooring force, global axes
//   TXNET, TYNET, TZNET  net mooring moment about the moment centre, vessel axes
//   TEND_F_RZ       out: sum of fairlead height times vertical top force, moment
//   NET_TNDN_FRC    out: sum of the vertical top forces
//   XERR, YERR, ZERR displacement from the start, global axes
//   ANGERR          yaw change from the start, radians
//   FINANG          final heading, radians
//   TRTERR, TRTANG  turret rotation from the start and turret orientation, radians
//   PITOFF, ROLOFF  pitch and roll offsets, radians
//   YAWOFF          yaw offset, radians; not read
//   NLAYER          layer count of the line tables
//   DLAYER          layer spacing
//   MIDLYR          layer of the reference fairlead height
//   ZSPAN           vertical span of the layers
//   LINEID          per line: table number in the low ten bits (kLineTableMask); above kLineExcluded left out
//   LODTYP          what the line-table page's load column holds; not read
//   MINLN, MAXLN    first and last line of the pass
//   IEQTYP          what the summary reports (kEq* above)
//   EQFAIL          how the equilibrium came about (kEqFound, kEqNearbyFound)
//   MRWRNS          in/out: the case's line-table warning word
//   GETNODE         1: node tables wanted
//   LPRINT          0: print nothing (the line state is still stored)
void EQLOUT(const float* RANC, const float* ZANC, const FairleadTable& RFLD, const float* TOTWT, const float& XMCTRL,
            const float& YMCTRL, const float& ZMCTRL, const float* HLOD, const float* ANGDEP, const float* ANCHGT,
            const LineTable& ANCDST, const LineTable& TOPTEN, const LineTable& FFRICT, const LineTable& TOPANG,
            const LineTable& BOTANG, const LineTable& BOTLEN, const LineTable& TT_SPLINE_DERIV,
            const float* ZDIST_ARR, const float& FXNET, const float& FYNET, const float& FZNET, const float& TXNET,
            const float& TYNET, const float& TZNET, float& TEND_F_RZ, float& NET_TNDN_FRC, const float& XERR,
            const float& YERR, const float& ZERR, const float& ANGERR, const float& FINANG, const float& TRTERR,
            const float& TRTANG, const float& PITOFF, const float& ROLOFF, const float& YAWOFF,
            const std::int32_t& NLAYER, const float& DLAYER, const std::int32_t& MIDLYR, const float& ZSPAN,
            const std::int32_t* LINEID, const std::int32_t& LODTYP, const std::int32_t& MINLN,
            const std::int32_t& MAXLN, const std::int32_t& IEQTYP, const std::int32_t& EQFAIL,
            std::int32_t& MRWRNS, const std::int32_t& GETNODE, const std::int32_t& LPRINT);

}  // namespace harlox
