// The regular wave page (page 25): the table of regular wave periods (at most
// 100) at which the vessel transfer functions are computed and over which the
// response spectra are integrated, constant wave height or constant wave
// slope, that height (ft or m) or slope (degrees), and the regular wave
// heading. With the line-extension option on it becomes the line extension
// page ("Viza" for the VIZA product): item 4 holds the amplitude of the line
// extensions, and the slope and heading items go.
//
// Items (fixed numbers): 1 the number of periods (0 to 100), 2 the period
// table, 3 height or slope, 4 the height, slope or extension amplitude, 6 the
// heading (only while neither irregular waves nor a swell are on). Any number
// from 7 on leaves the page like a blank answer.
#pragma once

#include <cstdint>
#include <string_view>

namespace harlox {

// One visit of the page; it works on the case record and leaves its
// navigation code in LBACK.
void MORREG(std::string_view PAGE);

// The notes "Regular Wave Definition Notes": LINE 0 the notes of items 2,
// 3 -> 4 and 6, a screen each; otherwise the note of item LINE or the "no
// help" line. HLPFLG 2 adds the line-extension note to that of items 3 and 4.
void REGHLP(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t LINE, std::int32_t HLPFLG);

}  // namespace harlox
