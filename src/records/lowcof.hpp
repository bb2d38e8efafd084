// The low-frequency coefficient record LOWCOF: the user's wind and current
// load-coefficient tables of both vessels, word for word the coefficient file
// "LOWDAT" (680 words, 2,720 bytes). Each vessel's half also has room for a
// wave-drift table and a fourth table, which nothing reads or writes: they are
// carried through load and save unchanged.
//
// A table is a count of angles (2 to 21 in use), up to 21 bow-relative attack
// angles in degrees rising from 0 to 180, and the Cx, Cy and Cz coefficients
// at those angles; entries beyond the count are ignored. Counts are integers,
// everything else reals. The coefficients are dimensionless: for air or water
// density Dm, speed V, head-on and beam-on areas Ah and Ab and waterline
// length LBP, the loads are Fx = .5 Dm Cx Ah V^2 (head-on force),
// Fy = .5 Dm Cy Ab V^2 (beam-on force) and Mz = .5 Dm Cz Ab LBP V^2 (yaw
// moment). These are the tables of load-model code 1 ("User-Specified
// LOWDAT") of the vessel's wind and current words (LWBARG, LCBARG).
//
// Comments give each member's words in the first and in the second vessel's
// half, then its meaning.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

#include "records/record_words.hpp"
#include "util/farray.hpp"

namespace harlox {

inline constexpr std::int32_t kLowcofWords = 680;
// Words of one vessel's tables: what the exchange of the two vessels moves.
inline constexpr std::int32_t kLowcofVesselWords = kLowcofWords / 2;
// Entries (attack angles) a coefficient table holds.
inline constexpr std::int32_t kLowcofTableEntries = 21;

// One vessel's tables: words 1-340 for the first vessel (the barge), 341-680
// for the second (the tug).
struct LowcofVessel {
  std::int32_t NUWNPT;                        // 1 | 341  wind table: number of angles, 2-21 in use (clamped to 21 where used)
  std::int32_t NUCRPT;                        // 2 | 342  current table: number of angles, 2-21 in use (clamped to 21 where used)
  std::int32_t NUWVPT;                        // 3 | 343  wave-drift table: number of angles; reserved, copied unchanged
  std::int32_t NUQQPT;                        // 4 | 344  fourth table: number of angles; reserved, copied unchanged
  FArray<float, 21> UWNANG;                   // 5-25 | 345-365  wind table: attack angles, degrees, rising from 0 to 180
  FArray<float, 21> UWNCX;                    // 26-46 | 366-386  wind table: Cx (head-on force) at each angle
  FArray<float, 21> UWNCY;                    // 47-67 | 387-407  wind table: Cy (beam-on force) at each angle
  FArray<float, 21> UWNCZ;                    // 68-88 | 408-428  wind table: Cz (yaw moment) at each angle
  FArray<float, 21> UCRANG;                   // 89-109 | 429-449  current table: attack angles, degrees, rising from 0 to 180
  FArray<float, 21> UCRCX;                    // 110-130 | 450-470  current table: Cx (head-on force) at each angle
  FArray<float, 21> UCRCY;                    // 131-151 | 471-491  current table: Cy (beam-on force) at each angle
  FArray<float, 21> UCRCZ;                    // 152-172 | 492-512  current table: Cz (yaw moment) at each angle
  FArray<float, 21> UWVANG;                   // 173-193 | 513-533  wave-drift table: angles; reserved, copied unchanged
  FArray<float, 21> UWVCX;                    // 194-214 | 534-554  wave-drift table: Cx; reserved, copied unchanged
  FArray<float, 21> UWVCY;                    // 215-235 | 555-575  wave-drift table: Cy; reserved, copied unchanged
  FArray<float, 21> UWVCZ;                    // 236-256 | 576-596  wave-drift table: Cz; reserved, copied unchanged
  FArray<float, 21> UQQANG;                   // 257-277 | 597-617  fourth table: angles; reserved, copied unchanged
  FArray<float, 21> UQQCX;                    // 278-298 | 618-638  fourth table: Cx; reserved, copied unchanged
  FArray<float, 21> UQQCY;                    // 299-319 | 639-659  fourth table: Cy; reserved, copied unchanged
  FArray<float, 21> UQQCZ;                    // 320-340 | 660-680  fourth table: Cz; reserved, copied unchanged

  // The Cx, Cy and Cz columns of a table as one array, (angle, component).
  HARLOX_OVER(UWNCFS, UWNCX, FArray<float, 21, 3>) // 26-88 | 366-428  wind table: Cx, Cy, Cz as (angle, component 1-3)
  HARLOX_OVER(UCRCFS, UCRCX, FArray<float, 21, 3>) // 110-172 | 450-512  current table: Cx, Cy, Cz as (angle, component 1-3)
  HARLOX_OVER(UWVCFS, UWVCX, FArray<float, 21, 3>) // 194-256 | 534-596  wave-drift table: Cx, Cy, Cz as (angle, component 1-3); reserved
};

struct LOWCOF {
  LowcofVessel v1;                            // 1-340  first vessel (the barge)
  LowcofVessel v2;                            // 341-680  second vessel (the tug)

  // The second vessel's names for the members of its half.
  HARLOX_SAME(BUWNPT, v2.NUWNPT, std::int32_t) // 341  second vessel's NUWNPT: wind-table angle count
  HARLOX_SAME(BUCRPT, v2.NUCRPT, std::int32_t) // 342  second vessel's NUCRPT: current-table angle count
  HARLOX_SAME(BUWVPT, v2.NUWVPT, std::int32_t) // 343  second vessel's NUWVPT: wave-drift-table count; reserved
  HARLOX_SAME(BUQQPT, v2.NUQQPT, std::int32_t) // 344  second vessel's NUQQPT: fourth-table count; reserved
  HARLOX_SAME(BWNANG, v2.UWNANG, FArray<float, 21>) // 345-365  second vessel's UWNANG: wind-table angles, degrees
  HARLOX_SAME(BWNCX, v2.UWNCX, FArray<float, 21>) // 366-386  second vessel's UWNCX: wind Cx
  HARLOX_SAME(BWNCY, v2.UWNCY, FArray<float, 21>) // 387-407  second vessel's UWNCY: wind Cy
  HARLOX_SAME(BWNCZ, v2.UWNCZ, FArray<float, 21>) // 408-428  second vessel's UWNCZ: wind Cz
  HARLOX_SAME(BCRANG, v2.UCRANG, FArray<float, 21>) // 429-449  second vessel's UCRANG: current-table angles, degrees
  HARLOX_SAME(BCRCX, v2.UCRCX, FArray<float, 21>) // 450-470  second vessel's UCRCX: current Cx
  HARLOX_SAME(BCRCY, v2.UCRCY, FArray<float, 21>) // 471-491  second vessel's UCRCY: current Cy
  HARLOX_SAME(BCRCZ, v2.UCRCZ, FArray<float, 21>) // 492-512  second vessel's UCRCZ: current Cz
  HARLOX_SAME(BWVANG, v2.UWVANG, FArray<float, 21>) // 513-533  second vessel's UWVANG: wave-drift angles; reserved
  HARLOX_SAME(BWVCX, v2.UWVCX, FArray<float, 21>) // 534-554  second vessel's UWVCX: wave-drift Cx; reserved
  HARLOX_SAME(BWVCY, v2.UWVCY, FArray<float, 21>) // 555-575  second vessel's UWVCY: wave-drift Cy; reserved
  HARLOX_SAME(BWVCZ, v2.UWVCZ, FArray<float, 21>) // 576-596  second vessel's UWVCZ: wave-drift Cz; reserved
  HARLOX_SAME(BQQANG, v2.UQQANG, FArray<float, 21>) // 597-617  second vessel's UQQANG: fourth-table angles; reserved
  HARLOX_SAME(BQQCX, v2.UQQCX, FArray<float, 21>) // 618-638  second vessel's UQQCX: fourth-table Cx; reserved
  HARLOX_SAME(BQQCY, v2.UQQCY, FArray<float, 21>) // 639-659  second vessel's UQQCY: fourth-table Cy; reserved
  HARLOX_SAME(BQQCZ, v2.UQQCZ, FArray<float, 21>) // 660-680  second vessel's UQQCZ: fourth-table Cz; reserved

  // The whole record as words, for reading, writing and comparing (ILOWCF).
  std::span<std::byte, 4 * kLowcofWords> ILOWCF() { return record_bytes(*this); }
  std::span<const std::byte, 4 * kLowcofWords> ILOWCF() const { return record_bytes(*this); }
};

static_assert(std::is_standard_layout_v<LOWCOF> && std::is_trivial_v<LOWCOF>);
static_assert(sizeof(LowcofVessel) == 340 * 4 && sizeof(LOWCOF) == 2720);
static_assert(offsetof(LOWCOF, v2) == 4 * 340);
static_assert(offsetof(LOWCOF, v1) + offsetof(LowcofVessel, NUWNPT) == 4 * (1 - 1) &&
              offsetof(LOWCOF, v2) + offsetof(LowcofVessel, NUWNPT) == 4 * (341 - 1) && sizeof(LowcofVessel::NUWNPT) == 4 * 1);
static_assert(offsetof(LOWCOF, v1) + offsetof(LowcofVessel, NUCRPT) == 4 * (2 - 1) &&
              offsetof(LOWCOF, v2) + offsetof(LowcofVessel, NUCRPT) == 4 * (342 - 1) && sizeof(LowcofVessel::NUCRPT) == 4 * 1);
static_assert(offsetof(LOWCOF, v1) + offsetof(LowcofVessel, NUWVPT) == 4 * (3 - 1) &&
              offsetof(LOWCOF, v2) + offsetof(LowcofVessel, NUWVPT) == 4 * (343 - 1) && sizeof(LowcofVessel::NUWVPT) == 4 * 1);
static_assert(offsetof(LOWCOF, v1) + offsetof(LowcofVessel, NUQQPT) == 4 * (4 - 1) &&
              offsetof(LOWCOF, v2) + offsetof(LowcofVessel, NUQQPT) == 4 * (344 - 1) && sizeof(LowcofVessel::NUQQPT) == 4 * 1);
static_assert(offsetof(LOWCOF, v1) + offsetof(LowcofVessel, UWNANG) == 4 * (5 - 1) &&
              offsetof(LOWCOF, v2) + offsetof(LowcofVessel, UWNANG) == 4 * (345 - 1) && sizeof(LowcofVessel::UWNANG) == 4 * 21);
static_assert(offsetof(LOWCOF, v1) + offsetof(LowcofVessel, UWNCX) == 4 * (26 - 1) &&
              offsetof(LOWCOF, v2) + offsetof(LowcofVessel, UWNCX) == 4 * (366 - 1) && sizeof(LowcofVessel::UWNCX) == 4 * 21);
static_assert(offsetof(LOWCOF, v1) + offsetof(LowcofVessel, UWNCY) == 4 * (47 - 1) &&
              offsetof(LOWCOF, v2) + offsetof(LowcofVessel, UWNCY) == 4 * (387 - 1) && sizeof(LowcofVessel::UWNCY) == 4 * 21);
static_assert(offsetof(LOWCOF, v1) + offsetof(LowcofVessel, UWNCZ) == 4 * (68 - 1) &&
              offsetof(LOWCOF, v2) + offsetof(LowcofVessel, UWNCZ) == 4 * (408 - 1) && sizeof(LowcofVessel::UWNCZ) == 4 * 21);
static_assert(offsetof(LOWCOF, v1) + offsetof(LowcofVessel, UCRANG) == 4 * (89 - 1) &&
              offsetof(LOWCOF, v2) + offsetof(LowcofVessel, UCRANG) == 4 * (429 - 1) && sizeof(LowcofVessel::UCRANG) == 4 * 21);
static_assert(offsetof(LOWCOF, v1) + offsetof(LowcofVessel, UCRCX) == 4 * (110 - 1) &&
              offsetof(LOWCOF, v2) + offsetof(LowcofVessel, UCRCX) == 4 * (450 - 1) && sizeof(LowcofVessel::UCRCX) == 4 * 21);
static_assert(offsetof(LOWCOF, v1) + offsetof(LowcofVessel, UCRCY) == 4 * (131 - 1) &&
              offsetof(LOWCOF, v2) + offsetof(LowcofVessel, UCRCY) == 4 * (471 - 1) && sizeof(LowcofVessel::UCRCY) == 4 * 21);
static_assert(offsetof(LOWCOF, v1) + offsetof(LowcofVessel, UCRCZ) == 4 * (152 - 1) &&
              offsetof(LOWCOF, v2) + offsetof(LowcofVessel, UCRCZ) == 4 * (492 - 1) && sizeof(LowcofVessel::UCRCZ) == 4 * 21);
static_assert(offsetof(LOWCOF, v1) + offsetof(LowcofVessel, UWVANG) == 4 * (173 - 1) &&
              offsetof(LOWCOF, v2) + offsetof(LowcofVessel, UWVANG) == 4 * (513 - 1) && sizeof(LowcofVessel::UWVANG) == 4 * 21);
static_assert(offsetof(LOWCOF, v1) + offsetof(LowcofVessel, UWVCX) == 4 * (194 - 1) &&
              offsetof(LOWCOF, v2) + offsetof(LowcofVessel, UWVCX) == 4 * (534 - 1) && sizeof(LowcofVessel::UWVCX) == 4 * 21);
static_assert(offsetof(LOWCOF, v1) + offsetof(LowcofVessel, UWVCY) == 4 * (215 - 1) &&
              offsetof(LOWCOF, v2) + offsetof(LowcofVessel, UWVCY) == 4 * (555 - 1) && sizeof(LowcofVessel::UWVCY) == 4 * 21);
static_assert(offsetof(LOWCOF, v1) + offsetof(LowcofVessel, UWVCZ) == 4 * (236 - 1) &&
              offsetof(LOWCOF, v2) + offsetof(LowcofVessel, UWVCZ) == 4 * (576 - 1) && sizeof(LowcofVessel::UWVCZ) == 4 * 21);
static_assert(offsetof(LOWCOF, v1) + offsetof(LowcofVessel, UQQANG) == 4 * (257 - 1) &&
              offsetof(LOWCOF, v2) + offsetof(LowcofVessel, UQQANG) == 4 * (597 - 1) && sizeof(LowcofVessel::UQQANG) == 4 * 21);
static_assert(offsetof(LOWCOF, v1) + offsetof(LowcofVessel, UQQCX) == 4 * (278 - 1) &&
              offsetof(LOWCOF, v2) + offsetof(LowcofVessel, UQQCX) == 4 * (618 - 1) && sizeof(LowcofVessel::UQQCX) == 4 * 21);
static_assert(offsetof(LOWCOF, v1) + offsetof(LowcofVessel, UQQCY) == 4 * (299 - 1) &&
              offsetof(LOWCOF, v2) + offsetof(LowcofVessel, UQQCY) == 4 * (639 - 1) && sizeof(LowcofVessel::UQQCY) == 4 * 21);
static_assert(offsetof(LOWCOF, v1) + offsetof(LowcofVessel, UQQCZ) == 4 * (320 - 1) &&
              offsetof(LOWCOF, v2) + offsetof(LowcofVessel, UQQCZ) == 4 * (660 - 1) && sizeof(LowcofVessel::UQQCZ) == 4 * 21);

// The one coefficient record of the run.
extern LOWCOF lowcof;

// The half of the record that holds the tables of the vessel in role ISPM:
// the second vessel's (the tug, or a buoy in its pass) in the tug's role,
// the first vessel's in every other. Each vessel's load models of code 1 read
// their own vessel's tables, wherever the run holds its vessel block.
const LowcofVessel& lowcof_tables_of(std::int32_t ISPM);

// Every word of the coefficient record to 0 (as before any file is read).
void reset_lowcof();

}  // namespace harlox
