// Current drag on a range of mooring lines (or on the towline) at the
// vessel's present pose.
//
// For each line of MINLN..MAXLN the square-law drag of the current profile is
// integrated along its elastic catenary (or along the straight line) and
// split between its ends; the share carried at the fairlead is the force the
// line passes to the vessel. Per line: that share (FCLTOTQ) and its absolute
// components along (FCLPARQ) and across (FCLPRPQ) the line's plan direction;
// for the range: the summed share FCURNTQ in the global direction
// CURFANG_LNS (radians), TCURNTQ (always 0) and the sums of share times the
// vertical lever to the centre of gravity (XYCRMGQ) and to the moment centre
// (XYCRMBQ). With GET_CRNT_FLEXQ, per line type, the set-down terms of a line
// flexed sideways by the current (DZ_CRNT_FLEXQ, DTZ_CRNT_FLEXQ).
//
// The per-line arrays (150 entries, indexed by line; the set-down arrays by
// line type) are passed by their first element: callers pass LINCOM's
// RANCP, ZANCP, ANGDPP and FCLTOT, FCLPAR, FCLPRP, DZ_CRNT_FLEX,
// DTZ_CRNT_FLEX. The caller has built CURPROF and the line tables. The line
// work data of LINCOM describe the last line processed on return. An excluded
// line (identifier above kLineExcluded) is skipped and keeps its results.
#pragma once

#include <cstdint>

#include "util/logical.hpp"

namespace harlox {

void LINDRG(const std::int32_t& MINLN, const std::int32_t& MAXLN, const float* RANCQ, const float* ZANCQ,
            const float* ANGDPQ, float& FCURNTQ, float& CURFANG_LNS, float& TCURNTQ, float& XYCRMGQ,
            float& XYCRMBQ, float* FCLTOTQ, float* FCLPARQ, float* FCLPRPQ, const logical& GET_CRNT_FLEXQ,
            float* DZ_CRNT_FLEXQ, float* DTZ_CRNT_FLEXQ, logical& SPRDCRNT);

// The equilibrium solvers' call: the drag of lines MINLN..MAXLN at the line
// geometry stored in LINCOM (RANCP, ZANCP, ANGDPP), without the flexed-line
// terms; the totals and per-line shares are left in LINCOM.
void line_drag_at_stored_geometry(std::int32_t MINLN, std::int32_t MAXLN);

// True when the case asks for current drag on the lines (LCURML) and has a
// current (LCURNT).
bool line_drag_wanted();

// Quadrature points of every integral of a LINDRG call for the profile in
// CURPROF: two per finest profile spacing over the depth, plus one, at
// least 51.
std::int32_t line_drag_points();

}  // namespace harlox
