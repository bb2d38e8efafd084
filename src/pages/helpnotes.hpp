// The pieces every help-note routine of the line pages is made of: the
// title on a cleared screen, a note under its heading, the heading of a note
// asked for by number, the fallback when there is none, and the pause that
// closes a screen.
//
// A note is a heading (an empty record, then " ++> Item Number  " or, for a
// note that covers several items, " ++> Item Numbers ", and the item text),
// an empty record and the note's lines, each indented by five blanks.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace harlox {

struct HelpNote {
  std::string_view item;                    // item text of the heading in the all-notes listing ("7-9")
  bool plural;                              // the heading reads " ++> Item Numbers "
  std::span<const std::string_view> lines;  // the note, without the five-blank indent
};

// Clears the screen and writes the title line as it stands.
void start_help(std::int32_t unit, std::string_view title_line);

// A note under its own heading, as the all-notes listing shows it.
void write_note(std::int32_t unit, const HelpNote& note);

// The note asked for by number: an empty record and " ++> Item Number  "
// with LINE in two columns, then the note's lines when `note` is given and
// `with_text` holds, the fallback " ++> Sorry, no help for this line..."
// between empty records when it is not given.
void write_asked_note(std::int32_t unit, std::int32_t LINE, const HelpNote* note, bool with_text = true);

// The pause that closes a screen of notes; the number typed there goes to
// LINE.
void close_help_screen(std::int32_t unit, std::int32_t kbd, std::int32_t& LINE);

}  // namespace harlox
