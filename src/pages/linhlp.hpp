// The help notes of the subline page, "Line Definition Notes".
#pragma once

#include <cstdint>

namespace harlox {

// LINE 0 shows all notes on six screens, another number the note of that
// item of the subline page (the header alone for the notes that creator code
// 7 leaves out); the closing pause stores the number typed there in LINE.
void LINHLP(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t& LINE, std::int32_t CREATR);

}  // namespace harlox
