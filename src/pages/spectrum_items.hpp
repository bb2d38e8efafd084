// Pieces shared by the irregular-wave page and the swell pages: the list of
// spectrum types, the table of user spectral densities at the regular wave
// periods, the entry of a shape parameter that may not be negative, and the
// calculator of the JONSWAP "Alpha" (Phillips) parameter.
#pragma once

#include <cstdint>
#include <string_view>

#include "util/farray.hpp"
#include "util/func_ref.hpp"

namespace harlox {

// The list of the eleven spectrum types under `heading`, numbered by type
// code + 1, until a choice: the list number (1 to 11), or 0 for a blank
// answer or a navigation letter (back to the page, nothing chosen). "?" shows
// the notes of the types (RANHP2). On a swell list number 10 (Ochi-Hubble) is
// refused with a note and a pause, and the list is shown again.
std::int32_t spectrum_type_list(std::string_view heading, bool swell, std::int32_t unit, std::int32_t LCOPY,
                                std::int32_t& IPAG);

// The user spectral densities USRPSD at the regular wave periods, edited (or
// listed) in the table editor with the count NWP used as at most 100.
void density_table(FArray<float, 100>& USRPSD, std::int32_t NWP, std::int32_t unit, std::int32_t& LCOPY);

// A shape parameter that may not be negative: the item's line is written and
// the value read until it is not negative (a blank answer keeps it).
void enter_not_negative(float& value, FuncRef<void()> write_line, std::int32_t unit);

// Whether the "Alpha" calculator is offered for these shape parameters: all
// three finite and positive.
bool alpha_offered(float gamma, float sigma_a, float sigma_b);

// The "Alpha" calculator: asks for a significant height and a peak period
// (kept in HS and TP between calls); a blank answer or a value that is not
// positive returns silently. Shape parameters that are not finite and
// positive are refused with a note and a pause, and so is a shape area that
// cannot be computed: nothing here ends the program. Otherwise writes
// alpha = (Hs/4)^2 wp^4 / (I g^2), I the JONSWAP shape area, and pauses.
void alpha_calculator(float gamma, float sigma_a, float sigma_b, float& HS, float& TP, std::int32_t NUNTS,
                      std::int32_t unit);

}  // namespace harlox
