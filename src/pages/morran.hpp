// The irregular wave page (page 26): whether irregular waves are simulated,
// the spectrum type, the wave heading, the parameters the type needs
// (significant height, peak period, bandwidth, the JONSWAP "Gamma", "Sigma a"
// and "Sigma b", or up to four Ochi-Hubble components of height, period and
// "Lambda"), the user spectral densities of the legacy custom spectrum, and
// the directional spreading (long-crested, or cos^p over a sector divided into
// an even number of wedges). A calculator prints the JONSWAP "Alpha" belonging
// to the shape parameters and a typed height and period.
//
// Items (fixed numbers): 1 simulate; 2 the type (a list; the legacy custom
// type opens the density table); 4 the heading; 5 the Ochi-Hubble component
// count; 6 height(s); 7 period(s); 8 bandwidth, "Gamma" or the lambdas; 9
// "Sigma a"; 10 "Sigma b"; 11 the calculator; 20 long-crested or spread; 21
// spreading exponent; 22 sector; 23 wedges. Negative shape parameters are
// asked again. Every entry sets one heading and one height in use; an
// Ochi-Hubble sea holds up to four components.
#pragma once

#include <string_view>

namespace harlox {

// One visit of the page; it works on the case record and leaves its
// navigation code in LBACK.
void MORRAN(std::string_view PAGE);

}  // namespace harlox
