// A stage, or a routine of a subsystem, that this build does not contain yet.
// Reaching one ends the run: the stages before it have run and written their
// reports, and no success is claimed.
#pragma once

#include <string_view>

namespace harlox {

// Writes " >>> NAME is not built yet; the run stops here." on the console
// unit EDUNIT (the screen, or "Diagnostics.ktxt" in a silent run) and
// "harlox: NAME is not built yet" on standard error, then stops the program
// with status 5 (kExitNotBuilt).
[[noreturn]] void not_built(std::string_view NAME);

}  // namespace harlox
