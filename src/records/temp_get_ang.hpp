// The record TEMP_GET_ANG: per low-frequency force component, the line along
// which it moves the vessel's reference point and the variance of that
// motion. The excursion envelope fills it and its three envelope functions
// read it, so the root finder can search the envelope as a function of the
// angle alone. Scratch for one envelope at a time; it starts zeroed.
#pragma once

#include <type_traits>

#include "util/farray.hpp"

namespace harlox {

struct TEMP_GET_ANG {
  FArray<float, 13> PHI;       // per force component (1 net, 2-13 sources): global direction of its motion line, radians
  FArray<float, 13> VARTOT_I;  // per force component: variance of the motion along PHI, length squared
};
static_assert(std::is_standard_layout_v<TEMP_GET_ANG> && std::is_trivially_copyable_v<TEMP_GET_ANG>);
static_assert(sizeof(TEMP_GET_ANG) == 26 * 4);

// The one envelope scratch record of the run.
extern TEMP_GET_ANG temp_get_ang;

// Every member back to 0.
void reset_temp_get_ang();

}  // namespace harlox
