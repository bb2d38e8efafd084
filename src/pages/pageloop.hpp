// The loop every editor page keeps with the session's page loop, on the case
// record's session words: the page is drawn; in a listing pass (LCOPY not 0)
// the listing is stepped to its next page image, LBACK becomes 0 and the page
// returns without reading; otherwise the selection is read into LBACK (IPAG
// takes the number typed after "?" or "J"), a help request shows the page's
// notes for that number and the page again, and every other answer goes to
// the page's own handling.
#pragma once

#include <cstdint>

#include "util/func_ref.hpp"

namespace harlox {

// `notes` gets the help number in IPAG (its closing pause overwrites it);
// `select` gets LBACK and returns true to draw the page again, false to leave
// it with LBACK as it stands. Returns true when the pass was a listing pass.
bool page_loop(FuncRef<void()> draw, FuncRef<void(std::int32_t& item)> notes, FuncRef<bool(std::int32_t)> select);

}  // namespace harlox
