// The wind conditions page (page 22): the mean wind speed (knots in both unit
// systems) and heading (the direction toward which the wind blows), and the
// wind speed spectrum of the gusts: Davenport, a single spectral value at the
// surge natural frequency, steady, A.P.I. (parameter A), N.P.D. (evaluation
// height) or the file "WINDSPEC.txt". A parameter stays stored when another
// type is chosen.
//
// Items: 1 speed, 2 heading, 3 the spectrum type (a list of six; choosing a
// type with a parameter asks for it), 4 the parameter of the type in force
// (spectral value, A.P.I. parameter or N.P.D. height).
#pragma once

#include <cstdint>
#include <string_view>

namespace harlox {

// One visit of the page; it works on the case record and leaves its
// navigation code in LBACK.
void WIND(std::string_view PAGE);

// The notes "Wind Definition Notes" of the page (items 1 to 3) and of the
// spectrum types (1 to 6): LINE 0 every note, otherwise the note of LINE or
// the "no help" line.
void WNDHP1(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t LINE);
void WNDHP2(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t LINE);

}  // namespace harlox
