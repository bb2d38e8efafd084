// Force-model codes by load type, as the option words of the case record hold
// them (LWBARG/BLWBRG wind, LCBARG/BLCBRG current, LWVCOF/BWVCOF wave drift;
// their packing and names are in session/forcemodel.hpp).
#pragma once

#include <cstdint>

namespace harlox {

// Wind.
inline constexpr std::int32_t kWindTable = 1;             // "User-Specified LOWDAT"
inline constexpr std::int32_t kWindUserFile = 2;          // "User-Specified WINDCOFS.txt"
inline constexpr std::int32_t kWindBarge = 3;             // "Barge (Kelvane)"
inline constexpr std::int32_t kWindOcimfTanker = 4;       // "OCIMF Tanker '77 (extended)"
inline constexpr std::int32_t kWindCylinder = 5;          // "Cylindrical Vessel"

// Current.
inline constexpr std::int32_t kCurrentTable = 1;          // "User-Specified LOWDAT"
inline constexpr std::int32_t kCurrentUserFile = 2;       // "User-Specified CRNTCOFS.txt"
inline constexpr std::int32_t kCurrentBarge = 3;          // "Barge (Kelvane)"
inline constexpr std::int32_t kCurrentNsmbTanker = 4;     // "NSMB Tanker '91"
inline constexpr std::int32_t kCurrentNsmbCylindricalBow = 5;  // "Extreme Cylindrical Bow '91"
inline constexpr std::int32_t kCurrentOcimfTanker = 6;    // "OCIMF Tanker '77 "
inline constexpr std::int32_t kCurrentCylinder = 7;       // "Cylindrical Vessel"

// Wave drift.
inline constexpr std::int32_t kDriftUserFile = 1;         // "User-Specified DRFTCOFS.txt"
inline constexpr std::int32_t kDriftLegacyTanker = 2;     // "Tanker (Legacy)"
inline constexpr std::int32_t kDriftLegacySemi = 3;       // "Semi (Legacy)"
inline constexpr std::int32_t kDriftBuoyOrRoundShip = 4;  // "Buoy or round ship"
inline constexpr std::int32_t kDriftCaissonSpar = 5;      // "Caisson Spar"
inline constexpr std::int32_t kDriftTanker2001 = 6;       // "Tanker (2001)"
inline constexpr std::int32_t kDriftSemiTlp2001 = 7;      // "Semi/TLP (2001)"

// An option word with the same model code in all three components
// (Cx + 16 Cy + 256 Cz): 273, 546, 819 and 1092 for the codes 1 to 4.
inline constexpr std::int32_t all_three(std::int32_t code) { return code * (1 + 16 + 256); }

}  // namespace harlox
