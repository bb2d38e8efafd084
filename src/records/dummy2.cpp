/*
 * Defines the single shared DUMMY2, so only one line can be in work at a time.
 */
#include "records/dummy2.hpp"

namespace harlox {

DUMMY2 dummy2{};

void reset_dummy2() { dummy2 = DUMMY2{}; }

}  // namespace harlox
