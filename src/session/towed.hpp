// The editor session: one call is one session. It takes the edition's
// identity, has the loader read or create the case, walks the page slots along
// a fixed chain of steps, moving by the navigation code every page leaves in
// the case record's LBACK, runs the End of Session page at the end of the
// chain (and the listing pass when that page asks for one), and hands over to
// the save.
//
// Navigation over the chain: 0 and above the next step; -1 (and every other
// negative code the list does not name) the step before; -1979 the same step;
// -1980 page 1; -1981 and -1983 page 30; -1982 the step after the next;
// -1984 the page whose number is in IPAG (outside 1 to 30: page 1). Steps that
// show no page pass every code on in the direction of travel; pages 22 to 27
// are passed over while low-frequency dynamics are off, page 22 while wind
// does not apply and page 23 while current does not; the hull-member page 13
// shows only when exactly one vessel is semisubmersible-like, and when both
// are it says so and sends the user to page 2 (in a listing pass it writes
// that once into the listing and goes on).
#pragma once

namespace harlox {

// Returns when the session has ended without stopping the program itself;
// the loader, the pages, the End of Session page and the save stop it on
// their own paths.
void TOWED();

}  // namespace harlox
