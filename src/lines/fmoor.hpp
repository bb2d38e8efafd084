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
#pragma once

#include <cstdint>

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
