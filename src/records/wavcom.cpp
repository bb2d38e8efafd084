/*
 * Defines the shared wave record and sets its unit-dependent constants.
 */
#include "records/wavcom.hpp"

#include "records/codes.hpp"
#include "records/tpcm.hpp"

namespace harlox {

WAVCOM wavcom{};

void reset_wavcom() { wavcom = WAVCOM{}; }

void set_run_gravity() {
  wavcom.G = gravity(tpcm.NUNTS);
  // Divides by G, so gravity must be assigned first.
  wavcom.RHOWTR = 0.001f * tpcm.DWATR / wavcom.G;
}

}  // namespace harlox
