/*
 * Owns the two-float hand-over record; its reset assigns a value-initialised copy.
 */
#include "records/tempcm.hpp"

namespace harlox {

TEMPCM tempcm{};

void reset_tempcm() { tempcm = TEMPCM{}; }

}  // namespace harlox
