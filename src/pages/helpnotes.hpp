// The frame shared by the help notes of the editor pages: a title on a
// cleared screen, notes headed by their item numbers, the fallback line for an
// item without a note, and the pause that closes each screen.
//
// A note is a heading (an empty line, then " ++> Item Number  " or, for a
// note that covers several items, " ++> Item Numbers ", and the item text),
// an empty line and the note's lines, each indented by five blanks. The pause
// is PRSRET on the caller's item-number word, which it overwrites with the
// number typed there.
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

// A note with its heading text, for the pages that keep their notes in a table.
struct HelpNote {
  std::string_view item;  // item text of the heading in the all-notes listing ("7-9")
  bool plural;            // the heading reads " ++> Item Numbers "
  NoteLines lines;        // the note, without the five-blank indent
};

// Clears the screen and writes the title line as it stands (note_title).
void start_help(std::int32_t unit, std::string_view title_line);

// A note under its own heading, as the all-notes listing shows it.
void write_note(std::int32_t unit, const HelpNote& note);

// The note asked for by number: its heading with LINE in two columns, then
// the note's lines when `note` is given and `with_text` holds, the fallback
// when it is not given.
void write_asked_note(std::int32_t unit, std::int32_t LINE, const HelpNote* note, bool with_text = true);

// The pause that closes a screen of notes; the number typed there goes to
// LINE.
void close_help_screen(std::int32_t unit, std::int32_t kbd, std::int32_t& LINE);

}  // namespace harlox
