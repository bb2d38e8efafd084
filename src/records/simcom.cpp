/*
 * Owns the zero-initialised hull-member record; its reset overwrites all 7,828 bytes in place.
 */
#include "records/simcom.hpp"

#include <cstring>

namespace harlox {

SIMCOM simcom{};

void reset_simcom() { std::memset(static_cast<void*>(&simcom), 0, sizeof simcom); }

}  // namespace harlox
