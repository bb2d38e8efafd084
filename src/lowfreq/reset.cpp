/*
 * One table pairs each named piece of global state with its reset function and serves both the
 * report and the reset.
 */
#include "lowfreq/reset.hpp"

#include <array>

#include "lowfreq/qdynam2.hpp"
#include "lowfreq/wind_damping.hpp"

namespace harlox {

namespace {

// reset_lowfreq leaves untouched any state without an entry here.
constexpr std::array kGlobals{
    GlobalState{"harlox::user_spectrum_levels", reset_user_spectrum_levels},
    GlobalState{"harlox::qdynam_warnings", reset_qdynam_warnings},
};

constexpr std::array<KeptAsIs, 0> kKept{};

}  // namespace

LibraryState lowfreq_state() { return {kGlobals, kKept}; }

void reset_lowfreq() { reset_each(kGlobals); }

}  // namespace harlox
