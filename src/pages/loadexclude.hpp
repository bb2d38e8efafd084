// Excluded-line sets: a set of line numbers 1 to 120 kept in four 32-bit
// words of the case record, 30 line bits each (bit 1 the lowest), beside a
// count word that the calling page owns. The page lists and edits the set as
// a plain list of line numbers; this routine unpacks the words into such a
// list and packs an edited list back.
//
//   lines  1- 30  first word,  bit L
//   lines 31- 60  second word, bit L - 30
//   lines 61- 90  third word,  bit L - 60
//   lines 91-120  fourth word, bit L - 90
//
// Lines above 120 cannot be stored: packing drops them, unpacking never lists
// them. A case of more than 120 lines gets a warning on the console at every
// call, with a pause; not in a silent run (screen unit 41), where nobody could
// answer it.
#pragma once

#include <cstdint>

namespace harlox {

// Lines an excluded-line set can hold, and the room of the lists the pages
// edit it in.
inline constexpr std::int32_t kExcludableLines = 120;
inline constexpr std::int32_t kExcludeListSize = 150;

// LREAD 1 unpacks: IARRAY(1..m) become the m lines of the set up to NLIN in
// increasing order, followed by one 0 when some line up to NLIN is not in the
// set; later entries keep their values; N is not read. Any other LREAD packs:
// the four words are cleared, then the line of each of IARRAY(1..N) is set;
// entries above 120, and entries below 1 (no line), are dropped. IARRAY holds
// at least kExcludeListSize entries, and no more than that many are packed.
void LOADEXCLUDE(std::int32_t N, std::int32_t* IARRAY, std::int32_t& ID1, std::int32_t& ID2, std::int32_t& ID3,
                 std::int32_t& ID4, std::int32_t NLIN, std::int32_t LREAD, std::int32_t IOSCRN);

}  // namespace harlox
