/*
 * Owns the harmonics record; after a reset C1 is 0, not cos(0) = 1.
 */
#include "records/sines.hpp"

namespace harlox {

SINES sines{};

void reset_sines() { sines = SINES{}; }

}  // namespace harlox
