/*
 * Drives a page through its draw, select and dispatch cycle and supplies the pieces its help
 * screens are built from. run_page holds the loop: it calls the page's virtual methods and passes
 * data through the PageWords references, so a selection read by ENTSEL is at once visible to the
 * caller. The help writers below it keep no state of their own; each puts text on the unit it is
 * given, and the number typed at a pause travels back through the caller's LINE.
 */
#include "pages/frame.hpp"

#include <string>

#include "platform/units.hpp"
#include "records/tpcm.hpp"
#include "util/dialogue.hpp"
#include "util/output.hpp"
#include "util/report.hpp"

namespace harlox {

// Apart from the keyboard unit, the members are bound to tpcm itself, so whatever a page or ENTSEL
// stores through them changes the case record.
PageWords case_page_words() {
  return PageWords{tpcm.LCOPY, tpcm.EDUNIT, platform::kKeyboardUnit, tpcm.LBACK,
                   tpcm.NUNTS, tpcm.IPAG,   tpcm.IBATCH};
}

bool listing_exit(PageWords& w) {
  if (w.LCOPY == 0) return false;
  TWOPG(w.LCOPY, w.EDUNIT);
  w.LBACK = 0;
  return true;
}

namespace {

// The range is tested before shown() is called, because n is whatever the user typed and shown()
// is only defined for 1 to last_item().
bool names_shown_item(const FramedPage& page, std::int32_t n) {
  return n >= 1 && n <= page.last_item() && page.shown(n);
}

void vessel_notes_title(std::int32_t unit, std::int32_t stars) {
  CLEAR(unit);
  const std::string run(static_cast<std::size_t>(stars), '*');
  write_text(unit, " " + run + "  Vessel Definition Notes  " + run);
  write_text(unit, "");
}

}  // namespace

void run_page(FramedPage& page, PageWords& w) {
  for (;;) {
    page.draw();
    if (listing_exit(w)) return;
    ENTSEL(w.LBACK, w.EDUNIT, w.KBD, w.IPAG);
    const std::int32_t code = w.LBACK;
    if (code == kNavHelp) {
      const std::int32_t n = w.IPAG;
      // A hidden item's help request is dropped without a message, unless the page has said it
      // handles every number itself.
      if (n == 0 || page.help_for_any_number() || names_shown_item(page, n)) page.help(n);
      continue;
    }
    if (code <= 0) {
      if (page.command(code)) continue;
      return;
    }
    if (names_shown_item(page, code)) page.edit(code);
  }
}

void ITEMNO(std::int32_t IOSCRN, std::int32_t LINE) {
  // The width follows the number so that one blank precedes it: 7 gives "Number 7" and 12 gives
  // "Number 12".
  if (LINE < 10) {
    write_fmt(IOSCRN, "(/,A,I1)", std::string_view(" ++> Item Number "), LINE);
  } else {
    write_fmt(IOSCRN, "(/,A,I2)", std::string_view(" ++> Item Number "), LINE);
  }
}

void item_heading(std::int32_t unit, std::int32_t n) {
  write_fmt(unit, "(/,A,I2)", std::string_view(" ++> Item Number  "), n);
}

void note_heading(std::int32_t unit, std::string_view number) {
  write_fmt(unit, "(/,A,A)", std::string_view(" ++> Item Number  "), number);
}

void items_heading(std::int32_t unit, std::string_view range) {
  write_fmt(unit, "(/,A,A)", std::string_view(" ++> Item Numbers "), range);
}

void write_note(std::int32_t unit, std::initializer_list<std::string_view> lines) {
  write_text(unit, "");
  for (std::string_view l : lines) {
    std::string line = "     ";
    line += l;
    write_text(unit, line);
  }
}

void write_sorry(std::int32_t unit, std::string_view sorry) {
  write_text(unit, "");
  write_text(unit, sorry);
  write_text(unit, "");
}

void write_at_column(std::int32_t unit, std::int32_t column, std::string_view text) {
  // Column 5 gives four blanks; column 1 or anything lower gives none, which also keeps the length
  // from going negative.
  std::string line(static_cast<std::size_t>(column > 1 ? column - 1 : 0), ' ');
  line += text;
  write_text(unit, line);
}

void vessel_notes(std::int32_t unit, std::int32_t kbd, std::int32_t stars, std::int32_t& LINE, std::int32_t IDENT,
                  std::initializer_list<std::initializer_list<std::int32_t>> screens,
                  FuncRef<bool(std::int32_t)> note, std::string_view sorry) {
  vessel_notes_title(unit, stars);
  // LINE is tested once, before any pause, since each pause overwrites it. Three screens therefore
  // give two pauses inside the loop and the closing one below, whatever is typed in between.
  if (LINE == 0) {
    bool first = true;
    for (const auto& screen : screens) {
      if (!first) next_help_screen(unit, kbd, LINE);
      first = false;
      for (std::int32_t id : screen) note(id);
    }
  } else {
    ITEMNO(unit, LINE);
    if (!note(IDENT)) write_sorry(unit, sorry);
  }
  help_pause(unit, kbd, LINE);
}

void help_title(std::int32_t unit, std::int32_t column, std::string_view text) {
  CLEAR(unit);
  write_at_column(unit, column, text);
}

void help_pause(std::int32_t unit, std::int32_t kbd, std::int32_t& LINE) { PRSRET(unit, kbd, LINE); }

void next_help_screen(std::int32_t unit, std::int32_t kbd, std::int32_t& LINE) {
  help_pause(unit, kbd, LINE);
  CLEAR(unit);
}

}  // namespace harlox
