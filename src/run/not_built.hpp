// A stage, or a routine of a subsystem, that this build does not contain yet.
// Reaching one ends the run: the stages before it have run and written their
// reports, and no success is claimed.
#pragma once

#include <string_view>

#include "util/not_built.hpp"

namespace harlox {

// The stop of util/not_built.hpp on the case's console unit EDUNIT.
[[noreturn]] void not_built(std::string_view NAME);

}  // namespace harlox
