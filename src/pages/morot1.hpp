// Output options page 1 (slot 28): the switches that choose the analysis
// stages and their reports (static tables, mean-position summary,
// low-frequency and wave-frequency dynamics, node and chain-hinge motions,
// RAO outputs), the wave-frequency line-load models with the set of lines
// excluded from the inertial correction, the equilibrium search options, the
// block of expert and legacy switches "Version 5.x Flags", and the storm
// duration; item 55 rotates the global coordinate system and item 56
// exchanges the two vessels.
//
// The page is shared by the products of the family: the creator code decides
// which lines are drawn and which selections are honoured, and the two do not
// always agree (some items are accepted while hidden). Drawing changes the
// case where a hidden switch must be off: GETNODE without wave-frequency
// dynamics, EXLOUT for creator codes below 11 and 13; the listing pass does
// the same.
#pragma once

#include <cstdint>
#include <string_view>

namespace harlox {

// PAGE: the page number as the page loop passes it ("28").
void MOROT1(std::string_view PAGE);

// "Output Definition Notes" of the page: all notes for LINE 0, screen by
// screen, else the note on item LINE, each as far as the creator code has
// it. The closing pause leaves the number typed there in LINE.
void MOTHP1(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t& LINE, std::int32_t CREATR);

}  // namespace harlox
