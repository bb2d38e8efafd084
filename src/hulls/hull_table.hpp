// The hull models behind the vessel passes, chosen in one order for the
// characteristics pass, the response pass and the relative-heading update:
// hull type 1 ship, 2 jack-up, then any semisubmersible-like hull (types 3, 5,
// 6), then 4 disc buoy; any other hull has no model and nothing is called.
#pragma once

#include <cstdint>
#include <string_view>

namespace harlox {

struct HullModel {
  std::string_view name;                    // for messages and tests
  void (*characteristics)();                // SHPCHR, JCKCHR, SEMCHR, DSKCHR
  void (*forces)(std::int32_t& NPASS2);     // pass code 0 (characteristics) or 5 (response pass)
  void (*responses)();                      // SHPRAO, JCKRAO, SEMRAO, DSKRAO
  void (*summary)();                        // page I: SHPSUM, JCKSUM, SEMSUM, DSKSUM
  void (*output)();                         // page II: SHPOUT, JCKOUT, SEMOUT, DSKOUT
};

// The pass codes of the force operation.
inline constexpr std::int32_t kCharacteristicsPass = 0;
inline constexpr std::int32_t kResponsePass = 5;

// The model of the case's first vessel block (VESTYP, SEMI_LIKE), or nullptr
// when none of the tests holds.
const HullModel* hull_model();

}  // namespace harlox
