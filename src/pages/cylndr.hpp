// The hull member page (page 13): the members of the semisubmersible-like
// vessel, the surface-piercing columns and submerged pontoons its hull is
// decomposed into. The main page holds the number of members, three default
// drag coefficients that can be pushed to every member at once, and the
// switch that suppresses the hydrostatic warnings of the member-based hull
// analysis; then one sub-page per member holds its profile, dimensions, area,
// end points and their terminations, and how its added-mass and drag
// coefficients are found, with the commands Copy (with a reflection or a
// rotation of the end points), Delete and Insert.
//
// The member arrays hold 50 members: a case holding a capacity (MAXCYL) above
// 50 works as 50, and a number of members above the capacity as the capacity;
// the stored words change only when the user types a number of members.
// Edits that change a member's shape run the member checks (CHKPAK) while its
// added mass is computed; a fatal finding sets the member back to
// user-specified added mass.
//
// Each call starts on the main page with member 1. The page returns with a
// navigation code below 0 typed on the main page (or below -1 on a sub-page;
// -1 there steps back a member, or to the main page from member 1), with
// LBACK 1 after RETURN on the last member's sub-page, with LBACK 0 (or the
// number typed) when RETURN or a number above 5 on the main page finds no
// member, and with LBACK 0 after listing the main page and every member.
#pragma once

#include <cstdint>
#include <string_view>

namespace harlox {

// One visit of the page; works on the case record directly.
void CYLNDR(std::string_view PAGE);

// The end-termination menu of a member end: TOPBOT "Base" or " Top".
void SHOSEL(std::int32_t EDUNIT, std::string_view TOPBOT);

// Help notes of the main page (CYHLP1), of a member sub-page (CYHLP2) and of
// the coordinate-transformation menu of Copy (CYHLP3): LINE 0 all notes,
// otherwise the note of item LINE. LINE comes back holding the number typed
// at the last pause.
void CYHLP1(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t& LINE);
void CYHLP2(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t& LINE);
void CYHLP3(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t& LINE);

}  // namespace harlox
