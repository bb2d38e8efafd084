// The record DUMMY2: the taut vertical line whose fairlead subline length is
// being solved, handed from the solver's set-up to the residual function,
// whose signature takes only the trial length. 64-bit reals, in the case's
// units (feet or metres, kips or metric tons).
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "records/record_words.hpp"
#include "util/farray.hpp"

namespace harlox {

// Subline slots of a line type.
inline constexpr std::int32_t kDummy2Elements = 25;

struct DUMMY2 {
  std::int32_t LSTFRE;  // spare word; nothing reads it
  std::int32_t ITYP;    // line type in work, 1-150 (also ITYPQ)
  double DELTAZ;        // vertical span from the fairlead to the anchor, ft or m
  double TOPTEN;        // tension at the top of element 1 (the pretension), kips or metric tons
  FArray<double, 3, kDummy2Elements> ALPHDP;  // compliance coefficients a1-a3 of each element, (kips)^-k or (t)^-k
  FArray<double, kDummy2Elements>
      SLENDP;  // unstretched element lengths, ft or m; (1) the trial length of a search
  FArray<double, kDummy2Elements> WETWDP;  // element weights per length in water, kips/ft or t/m; negative buoyant

  HARLOX_SAME(ITYPQ, ITYP, std::int32_t)  // the line type in work, ITYP
};
static_assert(std::is_standard_layout_v<DUMMY2> && sizeof(DUMMY2) == 8 + 16 + 8 * (75 + 25 + 25));
static_assert(offsetof(DUMMY2, ITYP) == 4 && offsetof(DUMMY2, DELTAZ) == 8 && offsetof(DUMMY2, ALPHDP) == 24);

extern DUMMY2 dummy2;

// Every member back to 0.
void reset_dummy2();

}  // namespace harlox
