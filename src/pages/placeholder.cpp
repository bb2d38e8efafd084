#include "pages/placeholder.hpp"

#include <cstdint>

#include "platform/units.hpp"
#include "records/tpcm.hpp"
#include "util/dialogue.hpp"
#include "util/output.hpp"
#include "util/report.hpp"

namespace harlox {

namespace {

void draw(std::string_view title_line, std::int32_t unit) {
  write_text(unit, title_line);
  write_text(unit, "");
  write_text(unit, "     The items of this page cannot be edited yet: the case keeps the");
  write_text(unit, "     values it was loaded or created with.");
}

// The help answer of a page without notes: the item heading when an item was
// named, then the fallback line, then a pause.
void no_help(std::int32_t item, std::int32_t unit, std::int32_t kbd) {
  CLEAR(unit);
  if (item != 0) write_fmt(unit, "(/,A,I2)", std::string_view(" ++> Item Number  "), item);
  write_fmt(unit, "(/,A,/)", std::string_view(" ++> Sorry, no help for this line..."));
  std::int32_t ignored = 0;
  PRSRET(unit, kbd, ignored);
}

}  // namespace

void placeholder_page(std::string_view title_line) {
  for (;;) {
    if (tpcm.LCOPY == 0) CLEAR(tpcm.EDUNIT);
    draw(title_line, tpcm.EDUNIT);
    if (tpcm.LCOPY != 0) {
      TWOPG(tpcm.LCOPY, tpcm.EDUNIT);
      tpcm.LBACK = 0;
      return;
    }
    ENTSEL(tpcm.LBACK, tpcm.EDUNIT, platform::kKeyboardUnit, tpcm.IPAG);
    if (tpcm.LBACK == kNavHelp) {
      no_help(tpcm.IPAG, tpcm.EDUNIT, platform::kKeyboardUnit);
      continue;
    }
    // A number that names an item shows the page again: nothing can be edited.
    if (tpcm.LBACK > 0) continue;
    return;
  }
}

}  // namespace harlox
