/*
 * Lists the low-frequency stage's per-run state with the function that resets each item, so that a
 * new run can convert its variances again.
 */
#include "excursions/reset.hpp"

#include <array>

#include "excursions/quasot.hpp"

namespace harlox {

namespace {

constexpr std::array kGlobals{
    GlobalState{"harlox::lf_conversion_state", reset_low_frequency_conversion},
    GlobalState{"harlox::snapshot_warnings", reset_snapshot_warnings},
};

constexpr std::array<KeptAsIs, 0> kKept{};

}  // namespace

LibraryState excursions_state() { return {kGlobals, kKept}; }

void reset_excursions() { reset_each(kGlobals); }

}  // namespace harlox
