// The logical word of the shared records and of routine arguments: a 32-bit
// integer, 1 for true and 0 for false; any nonzero value reads as true.
#pragma once

#include <cstdint>

namespace harlox {

using logical = std::int32_t;

}  // namespace harlox
