/*
 * Holds the run's single current profile; after a reset NCURNTPF is 0, so no stored point counts.
 */
#include "records/curprof.hpp"

namespace harlox {

CURPROF curprof{};

void reset_curprof() { curprof = CURPROF{}; }

}  // namespace harlox
