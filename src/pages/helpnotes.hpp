// The frame shared by the help notes of the editor pages: a title on a
// cleared screen, notes headed by their item numbers, the fallback line for an
// item without a note, and the pause that closes each screen.
//
// A note is written as an empty line and then its lines, each indented by
// five blanks. The pause is PRSRET on the caller's item-number word, which it
// overwrites with the number typed there.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace harlox {

using NoteLines = std::span<const std::string_view>;

// Clears the screen and writes the title line (leading blanks included).
void note_title(std::int32_t unit, std::string_view title);

// An empty line, " ++> Item Number  " and the label as text ("16"), then the
// note. A plural label ("7-8", "1, 2") is headed " ++> Item Numbers ".
void note_with_label(std::int32_t unit, std::string_view label, NoteLines lines, bool plural = false);

// An empty line and " ++> Item Number  " with the item right-aligned in two
// columns: the heading of a single note asked for by number.
void note_item_heading(std::int32_t unit, std::int32_t item);

// The note itself: an empty line, then its lines indented by five blanks.
void note_body(std::int32_t unit, NoteLines lines);

// An empty line, " ++> Sorry, no help for this line..." and an empty line.
void note_none(std::int32_t unit);

// Closes a screen of notes with the pause; `more` clears the screen for the
// next one.
void note_pause(std::int32_t unit, std::int32_t kbd, std::int32_t& LINE, bool more);

}  // namespace harlox
