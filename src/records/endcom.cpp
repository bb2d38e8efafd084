/*
 * Defines the run's end-point record and zeroes it bytewise, which its trivially copyable layout
 * permits.
 */
#include "records/endcom.hpp"

#include <cstring>

namespace harlox {

ENDCOM endcom{};

void reset_endcom() { std::memset(static_cast<void*>(&endcom), 0, sizeof endcom); }

}  // namespace harlox
