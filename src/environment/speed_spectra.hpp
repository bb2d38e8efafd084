// Spectral densities of the wind and current speed.
#pragma once

#include <cstdint>

namespace harlox {

// Wind spectrum types.
inline constexpr std::int32_t kWindSpectrumDavenport = 1;
inline constexpr std::int32_t kWindSpectrumPoint = 2;     // the constant WNDDEN
inline constexpr std::int32_t kWindSpectrumSteady = 3;
inline constexpr std::int32_t kWindSpectrumApi = 4;
inline constexpr std::int32_t kWindSpectrumNpd = 5;
inline constexpr std::int32_t kWindSpectrumFile = 6;      // "WINDSPEC.txt"

// Current spectrum types.
inline constexpr std::int32_t kCurrentSpectrumSteady = 0;
inline constexpr std::int32_t kCurrentSpectrumPoint = 1;        // the constant CURDEN
inline constexpr std::int32_t kCurrentSpectrumBandLimited = 3;  // CURDEN up to kBandLimitedCurrentTop
// The top of the band-limited current spectrum, rad/s (a period of 50 s).
inline constexpr float kBandLimitedCurrentTop = 0.1257f;
// any other code: the file "CRNTSPEC.txt"

// Wind speed density at W0 (rad/s) for the mean speed VEL (knots), in
// (ft/s)^2 or (m/s)^2 per rad/s; V_ADJ_RAT receives the speed-adjustment
// ratio (not 1 only for N.P.D.). An undefined type warns once per run and
// gives 0.
float WNDSPC(float W0, float VEL, float WNDDEN, std::int32_t NUNTS, std::int32_t WNDTYP, float APIPRM,
             float WSPEC_HGT, float& V_ADJ_RAT, std::int32_t IOSCRN);

// Current speed density at W0 (rad/s).
float CURSPC(float W0, float CURDEN, std::int32_t CURTYP, std::int32_t IOSCRN);

}  // namespace harlox
