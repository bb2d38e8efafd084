#include "records/outcom.hpp"

#include <cstring>

namespace harlox {

OUTCOM outcom{};

// In place: the record is too large for a temporary on the stack.
void reset_outcom() { std::memset(static_cast<void*>(&outcom), 0, sizeof outcom); }

}  // namespace harlox
