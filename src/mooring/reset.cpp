/*
 * Keeps two lists of the mooring code's lasting state: reset_mooring passes only the first to
 * reset_each, while mooring_state returns both, with reasons for what stays.
 */
#include "mooring/reset.hpp"

#include <array>

#include "mooring/eqfnd2.hpp"

namespace harlox {

namespace {

constexpr std::array kGlobals{
    GlobalState{"harlox::eqfnd2_kept", reset_eqfnd2_kept},
};

constexpr std::array kKept{
    KeptAsIs{"harlox::(anonymous namespace)::double_copies",
             "work area of the double-precision stiffness: each call refills it before using it"},
};

}  // namespace

LibraryState mooring_state() { return {kGlobals, kKept}; }

void reset_mooring() { reset_each(kGlobals); }

}  // namespace harlox
