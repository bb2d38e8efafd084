#include "records/lincom.hpp"

#include <cstring>

namespace harlox {

LINCOM lincom{};

// Cleared in place: the record is far too large for a temporary copy.
void reset_lincom() { std::memset(static_cast<void*>(&lincom), 0, sizeof lincom); }

}  // namespace harlox
