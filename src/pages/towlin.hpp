// The towline page (page 17, "Towline Information"): the number of
// sublines, the parameters of the line interpolation tables, a reset of the
// added-mass and drag coefficients of every subline, the towline attachment
// points on both vessels and the tug's moment evaluation point, three
// switches and the tug's initial heading; and its help notes.
#pragma once

#include <cstdint>
#include <string_view>

namespace harlox {

// The page; PAGE is the page number as text. Leaves the navigation code in
// LBACK of the case record.
void TOWLIN(std::string_view PAGE);

// "Towline Definition Notes": LINE 0 shows all notes on six screens, another
// number the note of that item; the closing pause stores the number typed
// there in LINE. CREATR has no effect.
void TLNHLP(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t& LINE, std::int32_t CREATR);

}  // namespace harlox
