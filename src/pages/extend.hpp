// The line extension page (page 24): its one item chooses what drives the
// wave-frequency excitation of the towed system, a prescribed motion of fixed
// amplitude imposed on the line end at the tug at the periods of the regular
// wave page (extension, LEXTND 1), or regular waves (LEXTND 0). The VIZA
// product words the page and its notes for its yoke ("Viza").
//
// Item 1 flips the choice; any higher number leaves the page like a blank
// answer.
#pragma once

#include <cstdint>
#include <string_view>

namespace harlox {

// One visit of the page; it works on the case record and leaves its
// navigation code in LBACK.
void EXTEND(std::string_view PAGE);

// Help variants of EXTHLP.
inline constexpr std::int32_t kExtensionHelpViza = 0;
inline constexpr std::int32_t kExtensionHelpVessel = 1;
inline constexpr std::int32_t kExtensionHelpTugboat = 11;

// The notes "Line Extension Help" (or "Viza Extension Help"): LINE 0 or 1
// the item note and two pages of continued notes; any other LINE the "no
// help" line.
void EXTHLP(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t LINE, std::int32_t HLPFLG);

}  // namespace harlox
