// The reset of all program state: the resets of every library of the program,
// lowest layer first, so file units are closed before the records are
// cleared. Each library enters its own globals in src/<library>/reset.cpp.
#pragma once

#include <span>
#include <string_view>

#include "platform/global_state.hpp"

namespace harlox {

// One library of the program and its state.
struct ProgramLibrary {
  std::string_view name;    // the folder under src/, as the library harlox_<name> is built from it
  void (*reset)();          // reset_<name>()
  LibraryState (*state)();  // <name>_state()
};

// Every library of the program, lowest layer first.
std::span<const ProgramLibrary> program_libraries();

// Resets the state of every library, lowest layer first.
void reset_all_state();

}  // namespace harlox
