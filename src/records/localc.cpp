/*
 * Defines the shared integrand words; a reset also clears RNOVR2() and DELTA(), which alias the
 * first two.
 */
#include "records/localc.hpp"

namespace harlox {

LOCALC localc{};

void reset_localc() { localc = LOCALC{}; }

}  // namespace harlox
