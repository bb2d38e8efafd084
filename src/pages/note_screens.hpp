// Pieces of the help notes that several environment pages share: the sketch
// of the global axes under a note on headings, and the frame of the notes
// whose items are plain numbers.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "util/func_ref.hpp"

namespace harlox {

// The global x and y axes with the 90 and 180 degree headings, as a note
// (a blank line, then the lines indented by five blanks).
void heading_sketch(std::int32_t unit);

// The notes of a routine whose notes are keyed by their numbers: a cleared
// screen with the title starting in `column`; LINE 0 every note under the
// heading " ++> Item Number  " and its number, screen by screen as `screens`
// groups them; otherwise the heading of LINE (two columns) and its note, or
// the "no help" line. A pause ends each screen. `note(n, all)` writes note n
// (`all` in the all-notes listing) and tells whether there is one.
void numbered_notes(std::int32_t unit, std::int32_t kbd, std::int32_t LINE, std::int32_t column,
                    std::string_view title, std::initializer_list<std::initializer_list<std::int32_t>> screens,
                    FuncRef<bool(std::int32_t, bool)> note);

}  // namespace harlox
