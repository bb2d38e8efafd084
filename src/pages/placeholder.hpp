// The stand-in for an editor page that has not been built yet. It keeps the
// contract every page keeps with the session loop, so that the whole session
// (navigation, listing, checks, save) works before the page exists:
//  - interactively it clears the screen, shows the page's own title line and a
//    plain notice that the page's items cannot be edited yet, reads a
//    selection; "?" (with or without an item number) answers that there is no
//    help, an item number shows the page again, and every navigation code is
//    left in LBACK for the loop;
//  - in a listing pass (LCOPY not 0) it writes its title once into the
//    listing, advances the listing's page count and leaves LBACK 0.
// Like the pages that name the case record's members directly, it works on
// the session words LBACK, IPAG, LCOPY and EDUNIT of the case record.
#pragma once

#include <string_view>

namespace harlox {

// title_line: the page's title line as the real page writes it, leading
// blanks included.
void placeholder_page(std::string_view title_line);

}  // namespace harlox
