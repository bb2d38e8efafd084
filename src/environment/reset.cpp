/*
 * Gathers global state of the environment code in one table of names and reset functions, which
 * environment_state hands out and reset_environment passes to reset_each, so that one call covers
 * the whole table.
 */
#include "environment/reset.hpp"

#include <array>

#include "environment/cylinder_drift.hpp"
#include "environment/drift.hpp"
#include "environment/model_warning.hpp"
#include "environment/opacity.hpp"
#include "environment/profile.hpp"
#include "environment/relative_heading.hpp"
#include "environment/user_drift.hpp"
#include "environment/user_tables.hpp"
#include "environment/wave_drag.hpp"

namespace harlox {

namespace {

// A new global with a reset function needs its own entry here, or reset_environment does not reach
// it and its value carries over into the next run.
constexpr std::array kGlobals{
    GlobalState{"harlox::user_coefficient_tables", reset_user_coefficient_tables},
    GlobalState{"harlox::user_speed_spectra", reset_user_speed_spectra},
    GlobalState{"harlox::model_code_warnings", reset_model_code_warnings},
    GlobalState{"harlox::profile_state", reset_profile_state},
    GlobalState{"harlox::relative_heading_seam", reset_relative_heading_seam},
    GlobalState{"harlox::opacity_facets", reset_opacity_facets},
    GlobalState{"harlox::hn2p_kept", reset_hn2p_kept},
    GlobalState{"harlox::user_drift_table", reset_user_drift_table},
    GlobalState{"harlox::drift_sweep", reset_drift_sweep},
    GlobalState{"harlox::dragf_semi_flags", reset_dragf_semi_flags},
};

// Empty, so environment_state reports no global as left alone.
constexpr std::array<KeptAsIs, 0> kKept{};

}  // namespace

LibraryState environment_state() { return {kGlobals, kKept}; }

void reset_environment() { reset_each(kGlobals); }

}  // namespace harlox
