// The frequency curves and heading factors of the built-in drift models: the
// tanker curves (legacy and 2001) with the fixed surge curve of the 2001
// tanker, the legacy semisubmersible curve, and the heading factors of the
// two tankers with the sector filter of the 2001 tanker's bow and stern
// reflectors. Pure functions; angles in radians.
#pragma once

#include <cstdint>

#include "records/forcemodel.hpp"
#include "util/logical.hpp"

namespace harlox {

// Dimensionless drift coefficient of the tanker models (DRFTYP 2 or 6) for
// component LCOMP (1 surge, 2 sway, 3 yaw) at the non-dimensional frequency X.
// FRQFAC (model 6) is the component's enhancement factor, RELMRAT (model 6
// sway) the opacity ratio.
float DRFTCA(const std::int32_t& LCOMP, const float& X, const float& FRQFAC, const std::int32_t& DRFTYP,
             const float& RELMRAT);
// The fixed 30-point surge drift curve of the 2001 tanker.
float WAMIT_DFCX(const float& X);
// The legacy semisubmersible curve times the shadowing factor of the
// component (0 for yaw); never negative. LWL, BWL, RELANG, EDUNIT, KBD unused.
float SEMDFT(const std::int32_t& LCOMP, const float& X, const float& XSHDOW, const float& YSHDOW, const float& LWL,
             const float& BWL, const float& RELANG, const std::int32_t& EDUNIT, const std::int32_t& KBD);
// Heading factor of the legacy tanker.
float ANGFC(const std::int32_t& LCOMP, const float& WAVANG, const float& BOWANG, const float& BLRAT0,
            const float& COTBOW);
// Heading factor of the 2001 tanker (bow and stern reflectors).
float ANGFC2(const std::int32_t& LCOMP, const float& WAVANG, const float& BOWANG, const float& STRNAN,
             const float& BOWARM, const float& STRNRM, const float& BLRAT0, const float& COTBOW, const float& COTSTN);
// Half the sum of the bow and stern parts that act in the sector of WAVANG.
float FILTA(const float& WAVANG, const float& ANGFBX, const float& ANGFSX, const float& ANG1, const float& ANG2,
            const float& ANG3, const float& ANG4, const float& ANG5, const float& ANG6, const float& ANG7,
            const float& ANG8, const logical& SWPEND);
// sin**2 THETA when the reduced angle lies strictly inside (0, pi), resp.
// (pi, 2 pi); else 0.
float S2LTPI(const float& THETA);
float S2GTPI(const float& THETA);

}  // namespace harlox
