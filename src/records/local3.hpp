// The record LOCAL3: what the turret moment function needs beyond its one
// argument while a support map is built. A root finder hands the function
// only the trial turret angle, so the map builders leave the line range and
// the vessel pose of the point being solved here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "util/farray.hpp"

namespace harlox {

struct LOCAL3 {
  std::int32_t MINLNQ;        // first line summed (line number, from 1)
  std::int32_t MAXLNQ;        // last line summed
  FArray<float, 3> RVESQ;     // pose of the point being solved: offset x, offset y (earth axes, ft or m), heading (radians)
};
static_assert(std::is_standard_layout_v<LOCAL3> && sizeof(LOCAL3) == 4 * 5 && offsetof(LOCAL3, RVESQ) == 8);

// The pose and line range of the support map point being solved.
extern LOCAL3 local3;

// Every member back to 0.
void reset_local3();

}  // namespace harlox
