/*
 * Ties each named piece of statics state to its reset function in one table, which both the state
 * report and the reset read, so the two cannot drift apart.
 */
#include "statics/reset.hpp"

#include <array>

#include "statics/eqfind.hpp"
#include "statics/eqfnd3.hpp"
#include "statics/menset.hpp"
#include "statics/towline_end.hpp"

namespace harlox {

namespace {

constexpr std::array kGlobals{
    GlobalState{"harlox::eqfind_generator", reset_eqfind_generator},
    GlobalState{"harlox::eqfnd3_kept", reset_eqfnd3_kept},
    GlobalState{"harlox::mean_line_flags", reset_mean_line_flags},
    GlobalState{"harlox::towline_end_state", reset_towline_end_state},
};

// Empty, so the report lists nothing as kept; the explicit size 0 gives the array its type without
// entries.
constexpr std::array<KeptAsIs, 0> kKept{};

}  // namespace

LibraryState statics_state() { return {kGlobals, kKept}; }

void reset_statics() { reset_each(kGlobals); }

}  // namespace harlox
