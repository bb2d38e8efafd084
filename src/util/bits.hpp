// Option words: yes/no flags packed as single bits and model choices packed as
// 4-bit codes in 32-bit words of the case record.
//
// Bits are numbered 1 to 32 from the least significant (bit 32 is the sign
// bit); nibbles 1 to 8, nibble n being bits 4n-3 to 4n. Nibble 8 takes only
// the codes 0 to 7, so that words built from 4-bit codes stay non-negative.
// Reads and changes act on the stored bits exactly, for negative words too.
//
// A bad argument is a fault of the calling program: two lines are written on
// the screen unit, the program waits for a key (not on the diagnostics unit
// 41 of a silent run) and stops with the error status. BITVAL and BITSWP have
// no screen unit and report on the screen.
#pragma once

#include <cstdint>

#include "util/logical.hpp"

namespace harlox {

// Bit BITPOS (1 to 32) of ITEST: 0 or 1.
std::int32_t BITVAL(std::int32_t ITEST, std::int32_t BITPOS);
// Toggles bit BITPOS of ITEST.
void BITSWP(std::int32_t& ITEST, std::int32_t BITPOS);
// Sets bit BITPOS of ITEST to IBIT (0 or 1); the word is untouched when the
// bit already has that value.
void BITSET(std::int32_t& ITEST, std::int32_t BITPOS, std::int32_t IBIT, std::int32_t IOSCRN);
// The 4-bit code (0 to 15) in nibble NIBPOS (1 to 8) of ITEST.
std::int32_t NIBVAL(std::int32_t ITEST, std::int32_t NIBPOS, std::int32_t IOSCRN);
// Puts NIBBLE (0 to 15; 0 to 7 in nibble 8) into nibble NIBPOS of ITEST,
// leaving the other nibbles as they were.
void NIBSET(std::int32_t& ITEST, std::int32_t NIBPOS, std::int32_t NIBBLE, std::int32_t IOSCRN);
// True when nibble 1, 2 or 3 of LPARAM (the Cx, Cy and Cz codes of a force
// model word) equals LTYPE.
logical ONEON(std::int32_t LPARAM, std::int32_t LTYPE, std::int32_t EDUNIT);

}  // namespace harlox
