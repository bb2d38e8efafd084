/*
 * Storage and bytewise reset of the line derivative record.
 */
#include "records/catcom.hpp"

#include <cstring>

namespace harlox {

CATCOM catcom{};

// Also zeroes the constants ONE and IMAG.
void reset_catcom() { std::memset(static_cast<void*>(&catcom), 0, sizeof catcom); }

}  // namespace harlox
