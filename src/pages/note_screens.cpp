/*
 * Writes help notes to a screen unit: a fixed sketch of two axes, and a title followed by either
 * one requested note or the full set grouped into screens, the note texts coming from the caller's
 * callback.
 */
#include "pages/note_screens.hpp"

#include <string>

#include "pages/frame.hpp"

namespace harlox {

void heading_sketch(std::int32_t unit) {
  write_note(unit, {"                  x",
                    "<--- 90 degree    ^    180 degree",
                    "      heading     |      heading",
                    "                  |         |",
                    "         y <------+-------  |",
                    "                  |         V"});
}

void numbered_notes(std::int32_t unit, std::int32_t kbd, std::int32_t LINE, std::int32_t column,
                    std::string_view title, std::initializer_list<std::initializer_list<std::int32_t>> screens,
                    FuncRef<bool(std::int32_t, bool)> note) {
  help_title(unit, column, title);
  std::int32_t answer = LINE;
  if (LINE != 0) {
    item_heading(unit, LINE);
    if (!note(LINE, false)) write_sorry(unit, kSorryLine);
    help_pause(unit, kbd, answer);
    return;
  }
  bool first = true;
  for (const auto& screen : screens) {
    // The break comes before each screen but the first, so groups {1, 2} and {3} give notes 1 and
    // 2, a break, note 3 and the closing pause.
    if (!first) next_help_screen(unit, kbd, answer);
    first = false;
    for (std::int32_t n : screen) {
      note_heading(unit, std::to_string(n));
      note(n, true);
    }
  }
  help_pause(unit, kbd, answer);
}

}  // namespace harlox
