#include "pages/helpnotes.hpp"

#include "util/dialogue.hpp"
#include "util/output.hpp"

namespace harlox {

namespace {

void write_lines(std::int32_t unit, std::span<const std::string_view> lines) {
  write_text(unit, "");
  for (std::string_view line : lines) {
    if (line.empty()) {
      write_text(unit, "");
    } else {
      write_fmt(unit, "(5X,A)", line);
    }
  }
}

}  // namespace

void start_help(std::int32_t unit, std::string_view title_line) {
  CLEAR(unit);
  write_text(unit, title_line);
}

void write_note(std::int32_t unit, const HelpNote& note) {
  write_fmt(unit, "(/,A,A)",
            note.plural ? std::string_view(" ++> Item Numbers ") : std::string_view(" ++> Item Number  "),
            note.item);
  write_lines(unit, note.lines);
}

void write_asked_note(std::int32_t unit, std::int32_t LINE, const HelpNote* note, bool with_text) {
  write_fmt(unit, "(/,A,I2)", std::string_view(" ++> Item Number  "), LINE);
  if (note == nullptr) {
    write_fmt(unit, "(/,A,/)", std::string_view(" ++> Sorry, no help for this line..."));
  } else if (with_text) {
    write_lines(unit, note->lines);
  }
}

void close_help_screen(std::int32_t unit, std::int32_t kbd, std::int32_t& LINE) { PRSRET(unit, kbd, LINE); }

}  // namespace harlox
