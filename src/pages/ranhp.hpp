// The "Random Wave Definition Notes" of the irregular-wave page and the swell
// pages: the notes of their items (RANHP1) and of the eleven spectrum types
// (RANHP2). "?" alone shows every note that applies, a screen at a time; "?n"
// the note of item (or list number) n, or the "no help" line. Each screen ends
// with a pause whose typed number is left in LINE.
#pragma once

#include <cstdint>

namespace harlox {

// Notes of the page items. Which apply depends on the spectrum type of the
// asking page (WAVTYP of the sea, SWLTYP of a swell), on whether a swell page
// asks (L_SWELL 1: no spreading items 20 to 23, nothing from item 12 on) and
// on the creator code (item 3, the heading lock, exists below code 10 only).
void RANHP1(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t& LINE, std::int32_t CREATR, std::int32_t L_SWELL,
            std::int32_t WAVTYP);

// Notes of the spectrum types by list number (type code + 1).
void RANHP2(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t& LINE);

}  // namespace harlox
