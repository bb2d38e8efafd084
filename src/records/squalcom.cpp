/*
 * Owns the squall options; reset assigns a value-initialised record, name slots included.
 */
#include "records/squalcom.hpp"

namespace harlox {

SQUALCOM squalcom{};

void reset_squalcom() { squalcom = SQUALCOM{}; }

}  // namespace harlox
