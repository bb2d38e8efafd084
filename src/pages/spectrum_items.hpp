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

// The cycle of the irregular wave page (L_SWELL 0) and the swell page
// (L_SWELL 1) on the case record, with the page's simulate switch `on` (item
// 1) and spectrum type `type`: draw the page; in the listing end it (the
// legacy custom type lists the density table on the next page) and return
// with LBACK 0; otherwise read a selection: "?" gives the random wave notes,
// a navigation code returns, 1 flips the switch, and while the switch is on
// the numbers up to `last_item` go to `select`.
void run_wave_page(std::int32_t L_SWELL, std::int32_t& on, const std::int32_t& type, std::int32_t last_item,
                   FuncRef<void()> draw, FuncRef<void(std::int32_t)> select);

// A shape parameter that may not be negative: the item's line is written and
// the value read until it is not negative (a blank answer keeps it).
void enter_not_negative(float& value, FuncRef<void()> write_line, std::int32_t unit);

// Whether a spectrum type takes the JONSWAP shape parameters (the general
// JONSWAP and the TMA shallow-water spectra).
bool jonswap_shape(std::int32_t type);

// The shape words of a sea or a swell.
struct ShapeWords {
  float& gamma;    // JONSWAP "Gamma"
  float& sigma_a;  // JONSWAP "Sigma a"
  float& sigma_b;  // JONSWAP "Sigma b"
  float& width;    // bandwidth of the swell-shaped spectrum (type 0)
};

// Items 8 to 11 of a sea or swell page. A JONSWAP shape (types 5 and 10):
// 8 "Gamma", 9 "Sigma a", 10 "Sigma b", each not negative, 11 the "Alpha"
// calculator (height and period kept in HS and TP); any other type: 8 the
// bandwidth. `write_line(n)` writes the line of item n before its prompt.
void shape_item(std::int32_t n, bool jonswap, ShapeWords shape, float& HS, float& TP, std::int32_t NUNTS,
                std::int32_t unit, FuncRef<void(std::int32_t)> write_line);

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
