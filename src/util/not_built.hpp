// A routine, or a whole stage, that this build does not contain yet.
// Reaching one ends the run: what ran before it has written its reports, and
// no success is claimed.
#pragma once

#include <cstdint>
#include <string_view>

namespace harlox {

// Exit status of a run that needs a routine this build does not contain yet.
inline constexpr int kExitNotBuilt = 5;

// Writes " >>> NAME is not built yet; the run stops here." on the console
// unit IOSCRN (the screen, or "Diagnostics.ktxt" in a silent run) and
// "harlox: NAME is not built yet" on standard error, then stops the program
// with status kExitNotBuilt.
[[noreturn]] void not_built(std::string_view NAME, std::int32_t IOSCRN);

}  // namespace harlox
