// The line characteristics report of one table and layer, just built by the
// line table stage: section I (element list and interpolation table), on
// request Ib and Ic (element end-point positions, solved again row by row, and
// angles) with a graph set in the plot file, and for the towing program
// section III (mean condition summary). On the screen it pauses after each
// page, and a negative answer goes back.
#pragma once

namespace harlox {

void STTOUT();

}  // namespace harlox
