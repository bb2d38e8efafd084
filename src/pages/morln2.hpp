// "More General Mooring Information": the library page that describes a
// spread mooring's layout (legs per line type, sublines per type, fairleads,
// departure angles, the moment centre, the hawser attachment point or the
// turret centroid, the initial headings of the vessel and the buoy) and the
// set of lines excluded from the analysis to simulate line failures. No slot
// of this program's page loop shows it; it keeps the page-call contract of
// every page for a loop that does.
//
// The page changes by creator code: 7 shows no items 5 to 8; 13 (and 8 with
// the hawser flag IARCO 1) has the hawser layout, 15 the turret centroid.
// Between calls it keeps the excluded lines as a list: the list shows what it
// held at the last call until the count item and the list item are completed.
#pragma once

#include <cstdint>
#include <string_view>

namespace harlox {

// PAGE: the page number as text, printed in the title.
void MORLN2(std::string_view PAGE);

// "Mooring Definition Notes" of the page, by creator code.
void MORHP2(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t& LINE, std::int32_t CREATR);

// The page's kept list and work areas back to their start (zeros).
void reset_morln2();

}  // namespace harlox
