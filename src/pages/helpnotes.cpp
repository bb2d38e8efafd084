/*
 * Writes the editor pages' help notes, in two layers. The lower functions each put out one piece
 * of a screen, a title, heading, body, fallback line or pause, and the upper ones combine them for
 * notes kept as HelpNote tables. A screen starts with the title, which clears it, and ends with
 * the pause.
 */
#include "pages/helpnotes.hpp"

#include <string>

#include "util/dialogue.hpp"
#include "util/output.hpp"

namespace harlox {

void note_title(std::int32_t unit, std::string_view title) {
  CLEAR(unit);
  write_text(unit, title);
}

void note_with_label(std::int32_t unit, std::string_view label, NoteLines lines, bool plural) {
  write_text(unit, "");
  std::string heading(plural ? " ++> Item Numbers " : " ++> Item Number  ");
  heading += label;
  write_text(unit, heading);
  note_body(unit, lines);
}

void note_item_heading(std::int32_t unit, std::int32_t item) {
  write_text(unit, "");
  write_fmt(unit, "(A,I2)", std::string_view(" ++> Item Number  "), item);
}

void note_body(std::int32_t unit, NoteLines lines) {
  write_text(unit, "");
  // An empty line in a note is written without the indent, so it leaves no trailing blanks.
  for (std::string_view l : lines) write_text(unit, l.empty() ? std::string() : "     " + std::string(l));
}

void note_none(std::int32_t unit) {
  write_text(unit, "");
  write_text(unit, " ++> Sorry, no help for this line...");
  write_text(unit, "");
}

void note_pause(std::int32_t unit, std::int32_t kbd, std::int32_t& LINE, bool more) {
  PRSRET(unit, kbd, LINE);
  // The clearing comes after the pause, so the user has read the notes before they vanish.
  if (more) CLEAR(unit);
}

}  // namespace harlox

namespace harlox {

void start_help(std::int32_t unit, std::string_view title_line) { note_title(unit, title_line); }

void write_note(std::int32_t unit, const HelpNote& note) {
  note_with_label(unit, note.item, note.lines, note.plural);
}

void write_asked_note(std::int32_t unit, std::int32_t LINE, const HelpNote* note, bool with_text) {
  note_item_heading(unit, LINE);
  if (note == nullptr) {
    note_none(unit);
  } else if (with_text) {
    note_body(unit, note->lines);
  }
}

void close_help_screen(std::int32_t unit, std::int32_t kbd, std::int32_t& LINE) { note_pause(unit, kbd, LINE, false); }

}  // namespace harlox
