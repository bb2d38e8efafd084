#include "records/pascom.hpp"

#include <cstring>

namespace harlox {

// Static storage: all 0 at the start of a run.
PASCOM pascom;

void reset_pascom() { std::memset(static_cast<void*>(&pascom), 0, sizeof pascom); }

}  // namespace harlox
