// The state the run library keeps between calls, entered beside the
// library: a new global variable (or function-local static) of src/run/ is
// entered here, with the routine that resets it or, when resetting makes no
// sense, with the reason. The state tests list the objects of static storage
// in the built library and fail on any not entered.
#pragma once

#include "platform/global_state.hpp"

namespace harlox {

// Puts every global of the library back to its start value, in the order of
// its table.
void reset_run();

// The library's globals with their resets, and those left alone.
LibraryState run_state();

}  // namespace harlox
