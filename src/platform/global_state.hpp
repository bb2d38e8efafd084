// How a library enters the state it keeps between calls: the shared records,
// the keep-for-the-session copies and flags, the caches and the service
// hooks. Each library lists its own in src/<library>/reset.cpp and exports
// reset_<library>(); the program's reset (src/state/reset.cpp) calls them all,
// and a test program calls those of the libraries it links, so no test sees
// what an earlier one left behind.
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

// The state of one library.
struct LibraryState {
  std::span<const GlobalState> globals;  // every global the reset puts back, in the order it does so
  std::span<const KeptAsIs> kept;        // objects of static storage deliberately left alone
};

// Runs the reset of every entry, in order.
inline void reset_each(std::span<const GlobalState> globals) {
  for (const GlobalState& g : globals) g.reset();
}

}  // namespace harlox
