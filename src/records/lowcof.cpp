#include "records/lowcof.hpp"

#include <cstring>

#include "records/codes.hpp"

namespace harlox {

// Static storage: all 0 before any file is read.
LOWCOF lowcof;

void reset_lowcof() { std::memset(&lowcof, 0, sizeof lowcof); }

const LowcofVessel& lowcof_tables_of(std::int32_t ISPM) { return ISPM == kRoleTug ? lowcof.v2 : lowcof.v1; }

}  // namespace harlox
