// The six-by-six mooring stiffness of a moored body at a pose, by central
// differences of the six-degree-of-freedom mooring loads.
//
// Entry (J, I) is the derivative of load J (forces along x, y, z, then
// moments about x, y, z) with respect to displacement I (translations, then
// small rotations in radians), stored column by column; a restoring mooring
// has negative diagonal entries. The earth-bound matrix GSTF66 takes loads
// and displacements along the earth axes, with moments about the earth-fixed
// point where the reference centre stands at the base pose; the vessel-bound
// VSTF66 along the vessel axes (the trim axes with TRIMFL), with moments
// about the reference centre moving with the body. Symmetrizing subtracts
// what the unchanged base load contributes only because the axes or the
// reference point move. Each matrix formed is filed as 36 values into column
// INCVAL of its archive (150 rows a column; row (I-1)*6 + J holds (J, I)).
#pragma once

#include <cstdint>

#include "util/logical.hpp"

namespace harlox {

// The matrices at the pose (plan offset RVESP(1..2), heading VESANP,
// vertical offset ZVESP, rotation of ROTVAL degrees about the unit axis
// ROTDIR with the mode word ROTMOD) for lines MINLN to MAXLN, rotations and
// moments about the reference centre (XCNTR, YCNTR, ZCNTR) in vessel axes.
// NSTIFG / NSTIFV exactly 1 form the earth / vessel matrix, GSTSYM / VSTSYM
// exactly 1 symmetrize it. ZROTV (2 x 2) turns the plan part of the axis and
// of the fairlead extent; TRIMHL (3 x 3) holds the trim axes. Steps: EPSDST
// for translations, EPSRAD for rotations (reduced when the fairleads spread
// over more than 500 length units). Nothing else is written.
void STIFFY(float* STFMXG, float* STFMXV, float* GSTF66, float* VSTF66, const float* ROTDIR, const float& ROTVAL,
            const float& ROTMOD, const float* RVESP, const float& VESANP, const float& ZVESP, const logical& TRIMFL,
            const float* TRIMHL, const float* ZROTV, const std::int32_t& INCVAL, const std::int32_t& NSTIFG,
            const std::int32_t& NSTIFV, const std::int32_t& GSTSYM, const std::int32_t& VSTSYM, const float& EPSRAD,
            const float& EPSDST, const std::int32_t& MINLN, const std::int32_t& MAXLN, const float& XCNTR,
            const float& YCNTR, const float& ZCNTR);

}  // namespace harlox
