// The legacy low-frequency report stage (harlox --legacy-lf): sections III,
// IV and V of "LOWOUT.ktxt" in the older layout, the conversion of the
// solver's per-mode variances into standard deviations, the buoy variations
// of section V, and the legacy line-load stage LOWLOD2.
#pragma once

#include <cstdint>

#include "util/logical.hpp"

namespace harlox {

// The whole stage: no arguments, everything through the shared records.
void QUASOT2();

namespace quasot2_steps {

// The net arm of the single-point mooring (1.0 for a spread mooring) into
// EQUILB NETARM.
void legacy_net_arm();

// Variances to standard deviations in place (roots of the absolute values;
// mode 2 times NETARM), the second-swell members included. Once per run.
void convert_to_deviations();

// Section IV in the legacy layout on IUNIT.
void legacy_section_iv();

// The buoy variations of the three planar modes: n-sigma, most probable
// extreme, ensemble mean, mean plus one standard deviation (length).
struct BuoyVariations {
  float N_SIGMA;   // at SIGFAC times the total deviation
  float EXTREME;   // most probable extreme
  float MEAN;      // ensemble mean
  float MEAN_SD;   // ensemble mean plus one standard deviation
};
BuoyVariations buoy_variations_surge(float SIGFAC);
BuoyVariations buoy_variations_low(float SIGFAC);
BuoyVariations buoy_variations_high(float SIGFAC);

// Section V of the legacy stage: the mode pages with LOWPK2 and the buoy
// variations. LBACK returns the navigation value of the last pause (-1 or
// less: the caller goes back to section III).
void legacy_section_v(const char* NUMSIG, float SIGFAC, std::int32_t& LBACK);

}  // namespace quasot2_steps

}  // namespace harlox
