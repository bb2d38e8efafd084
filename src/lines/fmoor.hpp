// The planar mooring load of the lines on a vessel from the line tables at the
// reference fairlead height: surge and sway force in earth axes, the vertical
// force, and the roll, pitch and yaw moments about a moment centre in vessel
// axes, for a plan offset and a change of heading. FMOOR_PLUS also returns
// the energy stored in each line (the horizontal load integrated over the
// distance from the first row, at the middle layer).
//
// Per-line arrays are indexed by line number from 1; the tables are LINCOM's
// (only the MIDLYR column is read; BOTLEN and BOTANG are not read). With LSPM
// the turret angles TRTNGL/TRTNG0 replace the headings and RFL holds turret
// coordinates. RANC may be passed as RANCP and ANGDEP as ANGDPP.
//
// Arguments, in order; lengths ft or m, forces kips or t, moments ft-kips or
// t-m by the case's units; per-line arrays of 150, tables of 90 rows x 29
// layers x 150 types:
//   FXMOOR, FYMOOR  out: plan mooring force on the vessel, global axes
//   FZMOOR          out: vertical mooring force, up
//   TXMOOR, TYMOOR, TZMOOR  out: roll, pitch and yaw moment about the moment
//                   centre, vessel axes
//   RVES            plan offset of the yaw reference point, global axes (1 and 2 read)
//   VESANG, VESAN0  trial and reference heading, radians
//   TRTNGL, TRTNG0  trial and reference turret angle, radians (with LSPM)
//   HLOD            horizontal load of each table row
//   ANGDEP          per line: reference plan angle from fairlead to anchor, degrees
//   ANGDPP          out with IEQSET 2, per line: plan angle in the trial pose, degrees
//   ANCDST, TOPTEN, BOTLEN, TOPANG, BOTANG
//                   line tables: anchor distance, top tension, length on the
//                   seabed (not read), top angle (radians), bottom angle (not
//                   read)
//   MIDLYR          layer of the reference fairlead height, the one read
//   DLAYER, NLAYER  (FMOOR_PLUS) layer spacing and count; not read
//   RANC            per line: reference fairlead-to-anchor distance
//   RANCP           out with IEQSET 2, per line: that distance in the trial pose
//   RFL             fairlead (x, y, z) of each line, vessel axes (turret axes with LSPM)
//   LINEID          per line: table number in the low ten bits (kLineTableMask); above kLineExcluded left out
//   MINLN, MAXLN    first and last line summed
//   NTAB            rows in use in each table
//   XMCTR, YMCTR, ZMCTR  moment centre, vessel axes
//   ERGMOR          (FMOOR_PLUS) out: energy stored in the lines, force x length
//   LINERG          (FMOOR_PLUS) out, per line: energy stored, force x length
//   NBUG0, IOSCRN, KBD  debug level, console and keyboard units; not read
//   IEQSET          kStoreLineGeometry (2): record RANCP and ANGDPP; any other
//                   value (kNoLineGeometry) records nothing
//   XCENTR          vessel x of the yaw reference point
//   LSPM            turret (single-point) mooring (logical)
#pragma once

#include <cstdint>

#include "lines/fmoor2.hpp"
#include "records/lincom.hpp"
#include "util/logical.hpp"

namespace harlox {

void FMOOR(float& FXMOOR, float& FYMOOR, float& FZMOOR, float& TXMOOR, float& TYMOOR, float& TZMOOR,
           const float* RVES, const float& VESANG, const float& VESAN0, const float& TRTNGL, const float& TRTNG0,
           const float* HLOD, const float* ANGDEP, float* ANGDPP, const LineTable& ANCDST, const LineTable& TOPTEN,
           const LineTable& BOTLEN, const LineTable& TOPANG, const LineTable& BOTANG, const std::int32_t& MIDLYR,
           const float* RANC, float* RANCP, const float* RFL, const std::int32_t* LINEID, const std::int32_t& MINLN,
           const std::int32_t& MAXLN, const std::int32_t& NTAB, const float& XMCTR, const float& YMCTR,
           const float& ZMCTR, const std::int32_t& NBUG0, const std::int32_t& IOSCRN, const std::int32_t& KBD,
           const std::int32_t& IEQSET, const float& XCENTR, const logical& LSPM);

void FMOOR_PLUS(float& FXMOOR, float& FYMOOR, float& FZMOOR, float& TXMOOR, float& TYMOOR, float& TZMOOR,
                const float* RVES, const float& VESANG, const float& VESAN0, const float& TRTNGL,
                const float& TRTNG0, const float* HLOD, const float* ANGDEP, float* ANGDPP, const LineTable& ANCDST,
                const LineTable& TOPTEN, const LineTable& BOTLEN, const LineTable& TOPANG, const LineTable& BOTANG,
                const std::int32_t& MIDLYR, const float& DLAYER, const std::int32_t& NLAYER, const float* RANC,
                float* RANCP, const float* RFL, const std::int32_t* LINEID, const std::int32_t& MINLN,
                const std::int32_t& MAXLN, const std::int32_t& NTAB, const float& XMCTR, const float& YMCTR,
                const float& ZMCTR, float& ERGMOR, float* LINERG, const std::int32_t& NBUG0,
                const std::int32_t& IOSCRN, const std::int32_t& KBD, const std::int32_t& IEQSET,
                const float& XCENTR, const logical& LSPM);

}  // namespace harlox
