// The low-frequency dynamics selection page (page 21): whether a run goes
// beyond statics (with it off the page loop passes over the environment pages
// 22 to 27), and for surge, sway and yaw whether the low-frequency damping is
// computed or given by the user in percent of critical. A given value stays
// stored while its mode is set back to computed.
//
// Items (fixed numbers): 1 low-frequency dynamics; 2, 4, 6 the damping source
// of surge, sway and yaw; 3, 5, 7 their user damping (shown while the mode is
// user-specified; switching a mode to user-specified asks for it at once).
// The page cannot be left while low-frequency dynamics are on and a
// user-specified damping is not positive.
#pragma once

#include <cstdint>
#include <string_view>

namespace harlox {

// One visit of the page; LBACK holds the navigation code on return.
void QUASCK(std::int32_t& LBACK, std::int32_t& LQUAS, std::int32_t& EDUNIT, const std::int32_t& KBD,
            std::int32_t& IPAG, std::int32_t& IBATCH, std::int32_t& LCOPY, std::string_view PAGE,
            std::int32_t& LSGLFD, std::int32_t& LSWLFD, std::int32_t& LYWLFD, float& SGLFDP, float& SWLFDP,
            float& YWLFDP);

// The notes "Low-Frequency Dynamics Notes": LINE 0 both notes on one screen;
// otherwise the item-1 note (1 and below), the damping note (2 to 7) or the
// "no help" line.
void QUASHP(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t LINE);

}  // namespace harlox
