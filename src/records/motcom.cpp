/*
 * Defines the run's one end-point statistics record and its bytewise reset.
 */
#include "records/motcom.hpp"

#include <cstring>

namespace harlox {

MOTCOM motcom{};

// All-zero bytes read as 0.0f, and the header asserts the record is trivially copyable, which
// memset relies on.
void reset_motcom() { std::memset(static_cast<void*>(&motcom), 0, sizeof motcom); }

}  // namespace harlox
