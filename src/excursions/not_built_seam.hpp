// A part of the low-frequency report stages that this build does not
// contain yet. The run driver's own stop lies in a layer above this one, so
// the stages here end the run the same way: the same console line, the same
// line on standard error and the same status.
#pragma once

#include <string_view>

namespace harlox {

// Exit status of a run that reached a part not built yet (the driver's).
inline constexpr int kExcursionNotBuiltStatus = 5;

// Writes " >>> NAME is not built yet; the run stops here." on the console
// unit EDUNIT and "harlox: NAME is not built yet" on standard error, then
// stops the program with status 5.
[[noreturn]] void excursion_stage_not_built(std::string_view NAME);

}  // namespace harlox
