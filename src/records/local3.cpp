/*
 * Defines the shared record; a reset clears the pose together with the line range.
 */
#include "records/local3.hpp"

namespace harlox {

LOCAL3 local3{};

void reset_local3() { local3 = LOCAL3{}; }

}  // namespace harlox
