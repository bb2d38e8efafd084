// "TD_Environment.tdax": which environmental loads are active, the
// parameters of wind, current and the three wave systems, the group speeds
// at the drift-force peaks and the span of the mooring maps, for the squall
// program.
#pragma once

#include <cstdint>

namespace harlox {

// Unit of "TD_Environment.tdax" while it is written.
inline constexpr int kTdEnvironmentUnit = 1232;

// Every argument is the case's member of that name (WPSD, SWLPSD, SWLPSD2:
// spectra on the wave grid; SEAHDG, SWHT: their first elements are used),
// FCURNT_LNS and CURF_ANG_LINS (radians) the line current force of the
// static equilibrium, XSPAN and YSPAN the mooring maps' diameters.
void WRITE_TD_MISC(const std::int32_t& IDRIVE, const std::int32_t& EDUNIT, const std::int32_t& CMPUTR,
                   const std::int32_t& NUNTS, const std::int32_t& LWIND, const std::int32_t& LCURNT,
                   const std::int32_t& LCURML, const std::int32_t& LRANDM, const std::int32_t& LSWELL,
                   const std::int32_t& LSWEL2, const std::int32_t& LEGDRG, const std::int32_t& AUXFRC,
                   const std::int32_t& AXFC2, const std::int32_t& AXFC3, const std::int32_t& WNDTYP,
                   const float& WNDHDG, const float& WNDSPD, const float& WNDDEN, const float& WSPEC_HGT,
                   const float& APIPRM, const std::int32_t& CURTYP, const float& CURHDG, const float& CURSPD,
                   const float& CURDEN, const float& FCURNT_LNS, const float& CURF_ANG_LINS, const float* WPSD,
                   const std::int32_t& WAVTYP, const float* SEAHDG, const float& SWAVE_ATTACK, const float* SWHT,
                   const float& TPK, const float* SWLPSD, const std::int32_t& SWLTYP, const float& SWLHDG,
                   const float& SSWEL_ATTACK, const float& SWELHT, const float& SWELPD, const float* SWLPSD2,
                   const std::int32_t& SWLTYP2, const float& SWLHDG2, const float& SSWEL_ATTACK2,
                   const float& SWELHT2, const float& SWELPD2, const float& XSPAN, const float& YSPAN);

}  // namespace harlox
