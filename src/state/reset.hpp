// Every piece of state the program keeps between calls, in one table: the
// shared records, the keep-for-the-session copies and flags, the caches and
// the service hooks. Tests start each case from reset_all_state(), so no test
// sees what an earlier one left behind.
//
// A new global variable (or function-local static) anywhere in the program's
// libraries must be entered here: with the routine that resets it, or, when
// resetting makes no sense, with the reason. The state tests list the objects
// of static storage in the built libraries and fail on any not entered.
#pragma once

#include <span>
#include <string_view>

namespace harlox {

struct GlobalState {
  std::string_view symbol;  // the object's name as the linker demangles it
  void (*reset)();          // puts it back to its start value
};

struct KeptAsIs {
  std::string_view symbol;  // the object's name as the linker demangles it
  std::string_view reason;  // why a reset does not apply
};

// Every global the reset puts back, in the order it does so.
std::span<const GlobalState> global_state();
// Objects of static storage that are deliberately left alone.
std::span<const KeptAsIs> kept_as_is();

// Resets every entry of global_state(), in order: closes every file unit,
// then clears the records, copies, flags and caches.
void reset_all_state();

}  // namespace harlox
