/*
 * Defines the run's one equilibrium record and clears it in place.
 */
#include "records/equilb.hpp"

#include <cstring>

namespace harlox {

EQUILB equilb{};

// Zero bytes read as 0 in float and integer words alike, so one fill clears all 1160 words.
void reset_equilb() { std::memset(static_cast<void*>(&equilb), 0, sizeof equilb); }

}  // namespace harlox
