#include "records/tpcm.hpp"

#include <cstring>

#include "util/arraymove.hpp"

namespace harlox {

// Static storage: the record starts with every word 0, as after a reset.
TPCM tpcm;

void reset_tpcm() { std::memset(&tpcm, 0, sizeof tpcm); }

void exchange_vessel_blocks() { SWPCOM(kVesselProperWords, &tpcm.v2.NACC, &tpcm.v1.NACC); }

}  // namespace harlox
