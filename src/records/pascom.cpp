/*
 * Holds the shared vessel-pass record, zero from startup.
 */
#include "records/pascom.hpp"

namespace harlox {

PASCOM pascom{};

// Assigning a value-initialised temporary zeroes every float.
void reset_pascom() { pascom = PASCOM{}; }

}  // namespace harlox
