/*
 * Draws a page, reads a selection and repeats until the page's own handler declines to go on;
 * drawing, notes and answers are callbacks, so that pages can share one loop.
 */
#include "pages/pageloop.hpp"

#include "platform/units.hpp"
#include "records/tpcm.hpp"
#include "util/dialogue.hpp"
#include "util/report.hpp"

namespace harlox {

bool page_loop(FuncRef<void()> draw, FuncRef<void(std::int32_t& item)> notes, FuncRef<bool(std::int32_t)> select) {
  TPCM& t = tpcm;
  for (;;) {
    draw();
    if (t.LCOPY != 0) {
      TWOPG(t.LCOPY, t.EDUNIT);
      t.LBACK = 0;
      return true;
    }
    ENTSEL(t.LBACK, t.EDUNIT, platform::kKeyboardUnit, t.IPAG);
    if (t.LBACK == kNavHelp) {
      notes(t.IPAG);
      continue;
    }
    if (!select(t.LBACK)) return false;
  }
}

}  // namespace harlox
