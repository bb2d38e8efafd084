// "TD_Environment.tdax": which environmental loads are active, the
// parameters of wind, current and the three wave systems, the group speeds
// at the drift-force peaks and the span of the mooring maps, for the squall
// program.
#pragma once

#include <cstdint>

namespace harlox {

// Unit of "TD_Environment.tdax" while it is written.
inline constexpr int kTdEnvironmentUnit = 1232;

// Writes "TD_Environment.tdax" anew. Every argument is the case's member of
// that name; lengths are ft or m and forces kips or t by NUNTS. In order:
//   IDRIVE         drive code of the file's opening (0 the logged drive)
//   EDUNIT         console unit of the opening's messages
//   CMPUTR         platform code of the writer
//   NUNTS          unit system: 0 English, 1 metric (the knot of the group speeds)
//   LWIND, LCURNT  wind, current simulated (1)
//   LCURML         current loads on the lines estimated (1)
//   LRANDM         irregular sea simulated (1)
//   LSWELL, LSWEL2 swell, second swell simulated (1)
//   LEGDRG         low-frequency wave absorption damping and excitation left out (1)
//   AUXFRC, AXFC2, AXFC3  user forces 1, 2 and 3 on (1)
//   WNDTYP         wind spectrum code (1 Davenport ... 6 "WINDSPEC.txt")
//   WNDHDG         wind heading, degrees, toward which it blows
//   WNDSPD         wind speed, knots
//   WNDDEN         wind speed spectral density at surge resonance, (ft/s)^2 or (m/s)^2 per rad/s
//   WSPEC_HGT      height of the N.P.D. wind spectrum, ft or m
//   APIPRM         A.P.I. wind spectrum parameter, dimensionless
//   CURTYP         current spectrum code (0 steady ... 3 band-limited white)
//   CURHDG         current heading, degrees, toward which it flows
//   CURSPD         surface current speed, knots
//   CURDEN         current speed spectral density at surge resonance, (ft/s)^2 or (m/s)^2 per rad/s
//   FCURNT_LNS     mean current force on all lines of the static equilibrium, kips or t
//   CURF_ANG_LINS  its global direction, radians (written in degrees)
//   WPSD           sea spectrum on the wave grid, ft^2 s/rad or m^2 s/rad
//   WAVTYP         sea spectrum code (kSpectrum*)
//   SEAHDG         sea headings, degrees; the first is written
//   SWAVE_ATTACK   sea attack angle at the mean heading, radians
//   SWHT           significant wave heights, ft or m; the first is written
//   TPK            peak period of the sea, s
//   SWLPSD, SWLTYP, SWLHDG, SSWEL_ATTACK, SWELHT, SWELPD
//                  the swell as the sea: spectrum, code, heading (degrees),
//                  attack angle (radians), significant height (ft or m),
//                  peak period (s)
//   SWLPSD2, SWLTYP2, SWLHDG2, SSWEL_ATTACK2, SWELHT2, SWELPD2
//                  the second swell, likewise
//   XSPAN, YSPAN   the excursion diameters the mooring maps cover, ft or m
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
