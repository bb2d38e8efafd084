/*
 * Holds the shared record, zero at program start and after each reset.
 */
#include "util/localcs.hpp"

namespace harlox {

LOCALCS localcs{};

void reset_localcs() { localcs = LOCALCS{}; }

}  // namespace harlox
