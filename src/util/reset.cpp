/*
 * Sorts the utilities' lasting state into two tables, one pairing a name with the function that
 * resets it, the other giving the reason a value may stay. reset_util works from the first table
 * alone, while util_state hands out both.
 */
#include "util/reset.hpp"

#include <array>

#include "util/format.hpp"
#include "util/localcs.hpp"
#include "util/waves.hpp"

namespace harlox {

namespace {

// The last two entries share clear_layout_cache, so it has to tolerate being called twice in one
// reset.
constexpr std::array kGlobals{
    GlobalState{"harlox::localcs", reset_localcs},
    GlobalState{"harlox::localj", reset_localj},
    GlobalState{"harlox::fmt::(anonymous namespace)::cache()::c", fmt::clear_layout_cache},
    GlobalState{"harlox::fmt::(anonymous namespace)::parse_count", fmt::clear_layout_cache},
};

constexpr std::array kKept{
    KeptAsIs{"harlox::fmt::(anonymous namespace)::buffers()::b",
             "the reused storage of the formatted writes: every write overwrites what it reads"},
    KeptAsIs{"harlox::(anonymous namespace)::known_wave_number(float)::known",
             "the dispersion roots found so far: each is the search's root of the frequency it is kept for"},
};

}  // namespace

LibraryState util_state() { return {kGlobals, kKept}; }

void reset_util() { reset_each(kGlobals); }

}  // namespace harlox
