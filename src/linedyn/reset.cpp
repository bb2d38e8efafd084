/*
 * Registers the library's one resettable global, the line-solver hook, with the function that puts
 * DYNCOD back, for state listing and reset.
 */
#include "linedyn/reset.hpp"

#include <array>

#include "linedyn/tension_rao.hpp"

namespace harlox {

namespace {

constexpr std::array kGlobals{
    GlobalState{"harlox::line_solver_seam", reset_line_solver_seam},
};

constexpr std::array<KeptAsIs, 0> kKept{};

}  // namespace

LibraryState linedyn_state() { return {kGlobals, kKept}; }

void reset_linedyn() { reset_each(kGlobals); }

}  // namespace harlox
