// The record LOCALWAVE: the non-dimensional frequency of the grid point whose
// shallow-water wave number the TMA spectrum is solving, handed from the
// spectrum builder to the root function of the search, which takes only its
// abscissa.
#pragma once

#include <cstddef>
#include <type_traits>

namespace harlox {

struct LOCALWAVE {
  float WH_TMA;  // omega x sqrt(DEPTH/G) of the grid point being solved (-)
};
static_assert(std::is_standard_layout_v<LOCALWAVE> && sizeof(LOCALWAVE) == 4);

extern LOCALWAVE localwave;

// The member back to 0.
void reset_localwave();

}  // namespace harlox
