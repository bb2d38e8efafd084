/*
 * Defines the one shared hull shape; after a reset its three values must be set again before use.
 */
#include "records/epscom.hpp"

namespace harlox {

EPSCOM epscom{};

void reset_epscom() { epscom = EPSCOM{}; }

}  // namespace harlox
