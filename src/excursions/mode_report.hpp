// Lines the two low-frequency per-mode report blocks share: the undamped
// period and the damping by source down to the net equivalent damping, and
// the wind and current speed spectral densities at the mode.
#pragma once

#include <cstdint>

#include "records/equilb.hpp"

namespace harlox {

// Every damping percentage is 50 times the stored member (twice the fraction
// of critical damping), dynamic positioning excepted (entered in percent).
// LDAMP non-zero leaves only the period and the net damping.
void write_period_and_damping(const FArray<float, kModeSlots>& STUFF, std::int32_t LDAMP, std::int32_t IMOTN,
                              std::int32_t IUNIT);

// The wind line (blank line first) when the wind is on and the current line
// when the current is on: sway and yaw take their own densities, every other
// mode the surge ones.
void write_spectral_densities(std::int32_t IMOTN, std::int32_t IUNIT);

}  // namespace harlox
