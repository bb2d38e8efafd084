// The record LOCALQ: the two parameters of the refraction root function of
// the wave drift coefficient, handed from the coefficient routine to the
// function that the root finder calls with its abscissa only.
#pragma once

#include <cstddef>
#include <type_traits>

namespace harlox {

struct LOCALQ {
  float ALPHAX;  // along-x wave number over the refracted wave number K1 (-)
  float BETAX;   // transverse near-hull current times sqrt(K1/G) (-)
};
static_assert(std::is_standard_layout_v<LOCALQ> && sizeof(LOCALQ) == 8);
static_assert(offsetof(LOCALQ, BETAX) == 4);

extern LOCALQ localq;

// Both members back to 0.
void reset_localq();

}  // namespace harlox
