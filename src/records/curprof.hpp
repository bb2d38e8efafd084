// The record CURPROF: the current profile of the run, built once at the start
// of the static stage and then only read. The surface point is not stored:
// depth 0 has the case's surface speed and heading, and readers interpolate
// linearly in depth from there through the stored points.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "util/farray.hpp"

namespace harlox {

// Capacity of the profile tables.
inline constexpr int kProfilePoints = 101;

struct CURPROF {
  std::int32_t NCURNTPF;                 // number of profile points in use, 0 to 101
  FArray<float, kProfilePoints> VELIPF;  // current speed at each point (knots)
  FArray<float, kProfilePoints> DPTHIPF; // depth of each point below still water, positive down, rising (ft or m)
  FArray<float, kProfilePoints> CURHDGPF;// heading the current flows toward at each point, degrees ccw from global x
};
static_assert(std::is_standard_layout_v<CURPROF> && sizeof(CURPROF) == 4 * (1 + 3 * kProfilePoints));
static_assert(offsetof(CURPROF, DPTHIPF) == 4 * (1 + kProfilePoints));

extern CURPROF curprof;

// Every member back to 0.
void reset_curprof();

}  // namespace harlox
