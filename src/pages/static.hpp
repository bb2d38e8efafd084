// Page 1 of the editor, "Site conditions": the two identification lines of
// the case, the unit system, the site water depth and the water density.
//
// The unit-system item opens a menu of two conversions into the other
// system: a relabelling that scales only the water density (by its own factor
// 16.0185), and, after a warning that can be answered with an abort, the
// conversion of every stored value of the case. The density item opens a menu
// of seawater (64.0 lbs/ft^3), freshwater (62.44) or a typed density.
//
// The page works on the case record's session words: it reads selections
// into LBACK and leaves there the code for the page loop (0 after a listing
// pass, which writes the page once without reading).
#pragma once

#include <cstdint>

namespace harlox {

void STATIC();

// "Site Definition Notes": all of them for LINE 0 (items 3 and 5), else the
// note on item LINE (3 or less the units note, 5 the density note). The
// closing pause leaves the number typed there in LINE.
void STATHLP(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t& LINE);

// "Units Conversion Notes" on the two conversion choices, as STATHLP (1 or
// less the note on choice 1, 2 the note on choice 2).
void CNVHLP(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t& LINE);

}  // namespace harlox
