// The low-frequency load-model page of a vessel (page 5 for the barge, 14 for
// the tug): for wind, current and wave drift, the force-coefficient model of
// each load component (Cx head-on force, Cy beam-on force, Cz yaw moment),
// either one model for all three or one per component, with the parameters
// the chosen models need (bow shape and interpolation factor, freeboard-based
// and draft-based load, the NSMB "Mean" curve, the deadweight of the extended
// OCIMF wind model, the current correction of user drift coefficients, the
// shadowing factors and the legacy cylinder drift coefficients), and the
// user coefficient tables of wind and current in the coefficient record.
//
// Items (fixed numbers): 1, 11, 21 one model or independent components for
// wind, current, wave drift; 2-4, 12-14, 22-24 the models (a list each);
// 5, 15 the user tables (a model code 1 in use); 6, 16 bow types; 7
// freeboard-based load; 8, 18 bow interpolation factors; 17 draft-based
// load; 19 the NSMB "Mean" curve (current Cx code 15 instead of 4); 26 the
// drift current correction; 27, 28 shadowing factors; 29 legacy cylinder
// drift coefficients; 31 deadweight. Loads are limited to 0..100 percent,
// bow factors to 0..1 (others refused), the deadweight to 0 and up.
#pragma once

#include <cstdint>
#include <string_view>

#include "util/farray.hpp"

namespace harlox {

// One visit of the page. UWNANG and UCRANG are the angle columns of the
// vessel's wind and current tables in the coefficient record (their Cx, Cy
// and Cz columns follow them), NUWNPT and NUCRPT their counts. LEG_CYL_DFC is
// one word for both vessels.
void LOWVES(std::string_view PAGE, std::string_view TUGBAR, std::int32_t& LWBARG, std::int32_t& LCBARG,
            std::int32_t& LWVCOF, float& BOWWND, float& BOWCUR, float& LOADED, float& DFTPCT, float& DWTONS,
            FArray<float, 21>& UWNANG, FArray<float, 21>& UCRANG, std::int32_t& NUWNPT, std::int32_t& NUCRPT,
            std::int32_t& CURCOR, float& XSHDOW, float& YSHDOW, std::int32_t& LEG_CYL_DFC, std::int32_t& LCOPY,
            std::int32_t& EDUNIT, const std::int32_t& KBD, std::int32_t& LBACK, std::int32_t& NUNTS,
            std::int32_t& IPAG, std::int32_t& IBATCH);

}  // namespace harlox
