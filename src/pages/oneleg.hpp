// The subline page (page 20, "Subline Specifics"): one screen per element
// (subline) of every line type, with the element's composition, length,
// diameter, weights, strength, coefficients and elasticity, and on the first
// or last element the type's spring buoy, clump, bottom, anchor depth and
// line list; the copy, delete, insert and exchange commands, the line
// property help and the page's help notes.
//
// In this program (creator code 10) the one line type is the towline, whose
// first element is attached to the tug and last to the barge; the branches
// of the other products that share the case record are kept.
#pragma once

#include <string_view>

namespace harlox {

// The page; PAGE is the page number as text. Every call starts at type 1,
// element 1; the navigation code is left in LBACK of the case record.
void ONELEG(std::string_view PAGE);

}  // namespace harlox
