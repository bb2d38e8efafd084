#include "records/tpcm.hpp"

#include <cstring>

namespace harlox {

// Static storage: the record starts with every word 0, as after a reset.
TPCM tpcm;

void reset_tpcm() { std::memset(&tpcm, 0, sizeof tpcm); }

}  // namespace harlox
