/*
 * Resets the state that page code keeps between calls, using one table of names and reset
 * functions that pages_state also reports, so both work from the same list.
 */
#include "pages/reset.hpp"

#include <array>

#include "pages/fitcrv.hpp"
#include "pages/morln2.hpp"
#include "pages/tanker.hpp"

namespace harlox {

namespace {

constexpr std::array kGlobals{
    GlobalState{"harlox::fitcrv_points", reset_fitcrv_points},
    GlobalState{"harlox::(anonymous namespace)::tanker_work", reset_tanker_working_set},
    GlobalState{"harlox::(anonymous namespace)::morln2_kept", reset_morln2},
};

constexpr std::array<KeptAsIs, 0> kKept{};

}  // namespace

LibraryState pages_state() { return {kGlobals, kKept}; }

void reset_pages() { reset_each(kGlobals); }

}  // namespace harlox
