// The coefficient file "LOWDAT": the user's wind and current load-coefficient
// tables of both vessels (the record LOWCOF, 680 words), read next to the data
// file, and the lookup of a coefficient at an attack angle.
//
// A table covers the attack angles 0 to 180 degrees of one side; the vessel is
// taken as symmetric, so the other side mirrors it with Cy and Cz of opposite
// sign. Coefficients give Fx = .5 Dm Cx Ah V^2, Fy = .5 Dm Cy Ab V^2 and
// Mz = .5 Dm Cz Ab LBP V^2.
#pragma once

#include <cstdint>
#include <span>

#include "records/datafile.hpp"
#include "records/lowcof.hpp"

namespace harlox {

// Products whose second vessel has force models of its own: this program's
// tug and the CALM buoy simulation's buoy.
inline constexpr bool second_vessel_has_tables(std::int32_t CREATQ) {
  return CREATQ == kCreatorHarlox || CREATQ == kCreatorCalmBuoy;
}

// Reads "LOWDAT" (680 words, unit 1) into the coefficient record and copies the
// record, as read, into ILOBUF. IERR0: 0 read whole; 1 no file (the record is
// left as it was); 4 a file of fewer words, however few (the words held, zeros
// after them, NFOUND the count held), or a fault of reading (NFOUND left at
// 680); kDiskioNoAccess a name that cannot be opened as a file; else a fault
// of the file service.
void read_coefficient_file(std::int32_t& IERR0, std::int32_t& NFOUND, std::span<std::int32_t, kLowcofWords> ILOBUF);

// Decodes one vessel's force-model words (INITFM, then TNKRID, which may
// normalise them) and tells whether its wind or current model takes a
// component from its table in the coefficient file (model code 1).
bool uses_coefficient_tables(std::int32_t& LWBARG, std::int32_t& LCBARG, std::int32_t& LWVCOF,
                             std::int32_t IOSCRN);

// With the coefficient file missing: every model code 1 in the force-model
// words of vessel VESSEL (1 or 2) becomes a built-in model. First vessel: wind
// 4 (OCIMF tanker, extended), current 6 (OCIMF tanker), wave drift 2 (legacy
// tanker). Second vessel, for the session creator codes 10 and 13 only (others
// leave it alone): wind 3 (barge), current 3 (barge), wave drift 2 (creator
// 13: 4, buoy or round ship).
void replace_table_models(std::int32_t VESSEL, std::int32_t CREATQ, std::int32_t IOSCRN);

// A new case's tables: every count below 2 (wind, current and wave drift of
// both vessels) is raised to 2, so that the record differs from an all-zero
// file and is written at the first save; tables a "LOWDAT" already holds keep
// their counts.
void new_case_table_counts();

// The coefficient of one table column at ANGLE degrees: the angle is folded
// into (-180, 180], its magnitude looked up among the first N angles of ANG
// (rising, 0 to 180) and the column CF interpolated linearly; beyond the end
// angles the end interval is extended. A lateral column (Cy or Cz,
// LATERAL true) takes the sign of the folded angle (+ at 0). A table of no
// angles gives 0, one angle its single value; two equal neighbouring angles
// give the first one's value.
float table_coefficient(const float* ANG, const float* CF, std::int32_t N, float ANGLE, bool LATERAL);

// The wind and current coefficients of a vessel's tables; COMPONENT 1 Cx,
// 2 Cy, 3 Cz.
float wind_table_coefficient(const LowcofVessel& v, float ANGLE, std::int32_t COMPONENT);
float current_table_coefficient(const LowcofVessel& v, float ANGLE, std::int32_t COMPONENT);

}  // namespace harlox
