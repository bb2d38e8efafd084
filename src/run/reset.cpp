#include "run/reset.hpp"

#include <array>

namespace harlox {

namespace {

// The library keeps no state of its own.
constexpr std::array<GlobalState, 0> kGlobals{};

constexpr std::array<KeptAsIs, 0> kKept{};

}  // namespace

LibraryState run_state() { return {kGlobals, kKept}; }

void reset_run() { reset_each(kGlobals); }

}  // namespace harlox
