/*
 * Keeps one table of the hull models' state that outlives a call, each row pairing a name with the
 * function that restores it. reset_hulls runs through that table and hulls_state hands out the
 * same one, so new state needs a row here to be covered by both.
 */
#include "hulls/reset.hpp"

#include <array>

#include "hulls/memfrc.hpp"
#include "hulls/semchr.hpp"
#include "hulls/semfrc.hpp"
#include "hulls/ship_fits.hpp"
#include "hulls/shpchr.hpp"
#include "hulls/shpfrc.hpp"

namespace harlox {

namespace {

constexpr std::array kGlobals{
    GlobalState{"harlox::semchr_flags", reset_semchr_flags},
    GlobalState{"harlox::memfrc_flags", reset_memfrc_flags},
    GlobalState{"harlox::semfrc_flags", reset_semfrc_flags},
    GlobalState{"harlox::shpchr_flags", reset_shpchr_flags},
    GlobalState{"harlox::ship_fits_kept", reset_ship_fits_kept},
    GlobalState{"harlox::pitch_torque_peaks", reset_pitch_torque_peaks},
};

constexpr std::array<KeptAsIs, 0> kKept{};

}  // namespace

LibraryState hulls_state() { return {kGlobals, kKept}; }

void reset_hulls() { reset_each(kGlobals); }

}  // namespace harlox
