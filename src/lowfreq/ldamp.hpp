// The damping that the mooring or towing lines add to a slow mode of the
// vessel because they already move with the waves: each element oscillating
// at wave frequency meets square-law drag, and the slow motion superposed
// on it is resisted by that drag linearised about the fast motion. Line by
// line and element by element on each line's catenary, from the end-point
// motion statistics of the vessel pass's motion files.
#pragma once

#include <cstdint>

#include "util/logical.hpp"

namespace harlox {

// Statistic level of the fairlead-load record's extreme column.
inline constexpr std::int32_t kFairleadLoadLevels = 3;

// What LDAMP does with the fairlead loads (EXPORT_WF_LOADS): none, computed
// and written, or (any other value) computed only.
inline constexpr std::int32_t kNoFairleadLoads = 0;
inline constexpr std::int32_t kWriteFairleadLoads = 1;

// Mode IMOTN (1 surge, 2 sway, 3 yaw, 4 roll, 5 pitch) at the mean pose:
// GAMCOF the lines' damping coefficient, HAMCOF the hawser's (buoy with a
// hawser-moored tanker only), per unit velocity of the mode coordinate.
void LDAMP2(const std::int32_t& IMOTN, float& GAMCOF, float& HAMCOF);

// The same at another pose: RANCPQ and ANGDPPQ (degrees) per line take the
// place of the mean anchor distances and bearings, the catenary stands at
// the mean vertical span, IMOTN 1 to 6 (6 heave). L_ROT turns modes 1, 2, 4
// and 5 by BOW_ANC_CTR_ANG. With EXPORT_WF_LOADS nonzero each line's
// dynamic fairlead tension at one and two standard deviations and at the
// storm's most probable extreme is computed, and with 1 written to IOUNITQ
// with the mean fairlead tension (excluded lines with zeros). No sea and no
// swell: both results 0, nothing opened or written.
void LDAMP(const float* RANCPQ, const float* ANGDPPQ, const std::int32_t& IMOTN, float& GAMCOF, float& HAMCOF,
           const logical& L_ROT, const std::int32_t& IOUNITQ, const std::int32_t& EXPORT_WF_LOADS);

}  // namespace harlox
