#include "records/lowcof.hpp"

#include <cstring>

namespace harlox {

// Static storage: all 0 before any file is read.
LOWCOF lowcof;

void reset_lowcof() { std::memset(&lowcof, 0, sizeof lowcof); }

}  // namespace harlox
