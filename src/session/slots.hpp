// The page slots of the editor session: which page routine each of the 30
// slots shows and what the session hands it. This is the one place that names
// the page routines.
#pragma once

#include <cstdint>
#include <string_view>

namespace harlox {

inline constexpr std::int32_t kPageSlots = 30;

// False for the slots that never show a page (6, 12, 15, 18 and 19) and for
// numbers outside 1 to 30.
bool slot_has_page(std::int32_t slot);

// Name of the page routine of a slot ("STATIC", "VESEL1", ..., "TOWFIN");
// empty for a slot without a page.
std::string_view slot_routine(std::int32_t slot);

// Runs the page of a slot once, handing it the page text, the vessel and the
// case record's members and session words that belong to that slot. The
// page leaves its navigation code in the case record's LBACK. Nothing for a
// slot without a page.
void show_slot_page(std::int32_t slot);

}  // namespace harlox
