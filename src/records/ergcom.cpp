/*
 * Defines the run's single energy-table record and zeroes it bytewise.
 */
#include "records/ergcom.hpp"

#include <cstring>

namespace harlox {

ERGCOM ergcom{};

void reset_ergcom() { std::memset(static_cast<void*>(&ergcom), 0, sizeof ergcom); }

}  // namespace harlox
