/*
 * Registers the mutable globals of the motion code with their reset functions, and separately the
 * work areas that may keep old contents with the reason why; reset_motions runs just the first
 * list, while motions_state reports both.
 */
#include "motions/reset.hpp"

#include <array>

#include "motions/relraoup.hpp"
#include "motions/vesl1.hpp"

namespace harlox {

namespace {

constexpr std::array kGlobals{
    GlobalState{"harlox::relraoup_kept", reset_relraoup_kept},
    GlobalState{"harlox::vesl1_flags", reset_vesl1_flags},
};

constexpr std::array kKept{
    KeptAsIs{"harlox::ACCOUT(int const&, float const*)::tb",
             "work area of the point motions: each pair refills every entry its tables print"},
    KeptAsIs{"harlox::ACCOUT(int const&, float const*)::work",
             "work area of the point motions: each pair refills it before using it"},
};

}  // namespace

LibraryState motions_state() { return {kGlobals, kKept}; }

void reset_motions() { reset_each(kGlobals); }

}  // namespace harlox
