// Creator codes: the product that wrote a data file (word 2 of the file and
// CREATR of the case record). The shared code takes product-specific branches
// by them, down to the title screen; their product table stands in
// records/datafile.hpp.
#pragma once

#include <cstdint>

namespace harlox {

// Creator codes by product.
inline constexpr std::int32_t kCreatorShipMotion = 1;        // CORLITH
inline constexpr std::int32_t kCreatorJackup = 2;            // PLOVENT
inline constexpr std::int32_t kCreatorSemi = 3;              // DRAVENT
inline constexpr std::int32_t kCreatorDiscBuoy = 4;          // MARNOTH
inline constexpr std::int32_t kCreatorStaticMooring = 7;     // NEMBREL
inline constexpr std::int32_t kCreatorCatenaryMooring = 8;   // DRUVIK
inline constexpr std::int32_t kCreatorUnknown9 = 9;          // UNKNOWN
inline constexpr std::int32_t kCreatorHarlox = 10;           // this towing program
inline constexpr std::int32_t kCreatorViza = 11;             // WOBRINT
inline constexpr std::int32_t kCreatorSpreadMooring = 12;    // QUILMAR
inline constexpr std::int32_t kCreatorCalmBuoy = 13;         // YESTRIN
inline constexpr std::int32_t kCreatorTlp = 14;              // ZANDRO
inline constexpr std::int32_t kCreatorSpm = 15;              // PELKOR
inline constexpr std::int32_t kCreatorSlowDrift = 16;        // GANTREL
inline constexpr std::int32_t kCreatorSpar = 17;             // FENNICK
// Codes from this one up are the mooring family: their files carry the
// mooring and towline section, and they keep a coefficient file "LOWDAT".
inline constexpr std::int32_t kCreatorMooringFamily = kCreatorHarlox;
// Codes from this one up also compare the coefficient file at the end of a
// session and save it with backups.
inline constexpr std::int32_t kCreatorSavesCoefficients = kCreatorHarlox;

inline constexpr bool mooring_family(std::int32_t code) { return code >= kCreatorMooringFamily; }

// Products of two vessels: this towing program (barge and tug) and the CALM
// buoy product (tanker and buoy); every other product has the first only.
inline constexpr bool two_vessels(std::int32_t creator) {
  return creator == kCreatorHarlox || creator == kCreatorCalmBuoy;
}

}  // namespace harlox
