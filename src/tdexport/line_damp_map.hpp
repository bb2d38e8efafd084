// The line damping family of the squall program's support files: over a grid
// of vessel poses (17 x 17 offsets, and 33 headings for a turret mooring or
// 17 otherwise, from -pi to +pi) the lines' wave-frequency damping, square-law
// drag and virtual inertia for surge, sway and yaw, and each line's top
// tension with its wave-frequency amplitudes.
#pragma once

#include <cstdint>

#include "records/lincom.hpp"
#include "util/logical.hpp"

namespace harlox {

// The written grid: 17 offsets each way, headings as above.
inline constexpr std::int32_t kDampMapOffsets = 17;
inline constexpr std::int32_t damp_map_headings(bool LSPM) { return LSPM ? 33 : 17; }

// Writes the four open map files (units IO_WF_LN_DAMP, IO_FLD_LOAD_MAP,
// IO_CD_Q_COFS_MAP, IO_LN_INERTIA_MAP; the caller opens and closes them),
// headers first. Per-line arrays are indexed from 1 (LINE[i - 1]); RFLD is
// (x, y, z) per line. TRTNGL carries each pose's turret heading to the next
// and is put back on return. linDampSecs: wall-clock seconds spent (across
// midnight too). waveEnvironID goes into the headers. IO_LINE_FSTAT_MAP and
// the six-degree-of-freedom data and scratch from DRAFT to CREATR (except
// LINERG, the mooring evaluation's scratch) are handed over and not read.
//
// Arguments, in order; lengths ft or m, forces kips or t by the case's units,
// per-line arrays of 150 and tables of 90 rows x 29 layers x 150 types:
//   EDUNIT          console unit of failure messages
//   IO_WF_LN_DAMP   unit of "WF_Line_Damping_Map.tdax", open
//   IO_FLD_LOAD_MAP unit of "Fairlead_Load_Map.tdax", open
//   IO_CD_Q_COFS_MAP  unit of "Line_Quad_Cof_Map.tdax", open
//   IO_LINE_FSTAT_MAP unit of the line drag map; not written
//   IO_LN_INERTIA_MAP unit of "Line_Mass_Map.tdax", open
//   VESAN0          mean vessel heading, radians
//   TRTNGL, TRTNG0  working and reference turret heading, radians
//   HLOD            horizontal load of each table row, kips or t
//   ANGDEP          mean plan angle of each line from fairlead to anchor, degrees
//   RANC            mean fairlead-to-anchor distance of each line
//   ZANCQ           vertical anchor position of each line
//   RFLD            fairlead (x, y, z) of each line, vessel axes, z from the keel
//   ANCDST, TOPTEN, TOPANG, BOTLEN, BOTANG
//                   line tables: anchor distance, top tension (kips or t),
//                   top angle (radians), length on the seabed, bottom angle
//                   (radians)
//   MIDLYR          layer of the reference fairlead height
//   DLAYER          layer spacing
//   NLAYER          layer count
//   LINEID          table number of each line in its low ten bits (kLineTableMask); above kLineExcluded left out
//   NLIN            number of lines
//   MINLN, MAXLN    first and last line of the mooring evaluation
//   NTAB            rows in use in each table
//   XSPAN, YSPAN    full width of the grid in x and y
//   LSPM            turret (single-point) mooring (logical)
//   LOCK_TRT        1: the turret is locked to the hull
//   YAWARM          vessel x of the mooring rotation centre, also the yaw arm of the drag map
//   DRAFT, TENDON_FLG, TT_SPLINE_DERIV, ZDIST_ARR
//                   six-degree-of-freedom data; not read
//   TOPTH, TOPTZ, TOPTT, TOPAN, BOTLIN, BOTAN, BOTTZ, BOTTH
//                   per-line six-degree-of-freedom scratch; not read
//   LINERG          per-line stored energy, scratch of the mooring evaluation
//   ENSNPS, ZENSNPS six-degree-of-freedom scratch; not read
//   TOTWT, TOTLN, ANCHGT  wet weight, length and anchor depth of each line type; not read
//   ROTVO, ZROTL    3 x 3 rotation scratch; not read
//   VKG, CREATR     not read
//   LRANDM, LSWELL  random sea present, swell present (1)
//   linDampSecs     out: wall-clock seconds spent
//   waveEnvironID   identity of the wave environment, written in the headers
void GET_LINE_DAMP_MAP(const std::int32_t& EDUNIT, const std::int32_t& IO_WF_LN_DAMP,
                       const std::int32_t& IO_FLD_LOAD_MAP, const std::int32_t& IO_CD_Q_COFS_MAP,
                       const std::int32_t& IO_LINE_FSTAT_MAP, const std::int32_t& IO_LN_INERTIA_MAP,
                       const float& VESAN0, float& TRTNGL, const float& TRTNG0, const float* HLOD,
                       const float* ANGDEP, const float* RANC, const float* ZANCQ, const float* RFLD,
                       const LineTable& ANCDST, const LineTable& TOPTEN, const LineTable& TOPANG,
                       const LineTable& BOTLEN, const LineTable& BOTANG, const std::int32_t& MIDLYR,
                       const float& DLAYER, const std::int32_t& NLAYER, const std::int32_t* LINEID,
                       const std::int32_t& NLIN, const std::int32_t& MINLN, const std::int32_t& MAXLN,
                       const std::int32_t& NTAB, const float& XSPAN, const float& YSPAN, const logical& LSPM,
                       const std::int32_t& LOCK_TRT, const float& YAWARM, const float& DRAFT,
                       const std::int32_t& TENDON_FLG, const LineTable& TT_SPLINE_DERIV, const float* ZDIST_ARR,
                       float* TOPTH, float* TOPTZ, float* TOPTT, float* TOPAN, float* BOTLIN, float* BOTAN,
                       float* BOTTZ, float* BOTTH, float* LINERG, float* ENSNPS, float* ZENSNPS,
                       const float* TOTWT, const float* TOTLN, const float* ANCHGT, float* ROTVO, float* ZROTL,
                       const float& VKG, const std::int32_t& LRANDM, const std::int32_t& LSWELL,
                       const std::int32_t& CREATR, std::int32_t& linDampSecs, const std::int32_t& waveEnvironID);

}  // namespace harlox
