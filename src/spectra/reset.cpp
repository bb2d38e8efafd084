/*
 * Keeps one table that pairs each listed global with its reset function; the state report and the
 * reset both read it, so an added entry reaches both.
 */
#include "spectra/reset.hpp"

#include <array>

#include "spectra/usrrao.hpp"
#include "spectra/wvspec.hpp"

namespace harlox {

namespace {

constexpr std::array kGlobals{
    GlobalState{"harlox::(anonymous namespace)::user_wave_spectrum", reset_user_wave_spectrum},
    GlobalState{"harlox::(anonymous namespace)::user_raos", reset_user_raos},
};

constexpr std::array<KeptAsIs, 0> kKept{};

}  // namespace

LibraryState spectra_state() { return {kGlobals, kKept}; }

void reset_spectra() { reset_each(kGlobals); }

}  // namespace harlox
