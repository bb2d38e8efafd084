/*
 * Pairs session globals with their reset functions in one table, which serves both the state
 * listing and the reset.
 */
#include "session/reset.hpp"

#include <array>

#include "session/endsession.hpp"
#include "session/save.hpp"

namespace harlox {

namespace {

// The second entry discards any runner installed through set_chain_runner.
constexpr std::array kGlobals{
    GlobalState{"harlox::(anonymous namespace)::state", reset_endsession},
    GlobalState{"harlox::(anonymous namespace)::chain_runner()::r", reset_chain_runner},
};

constexpr std::array kKept{
    KeptAsIs{"harlox::(anonymous namespace)::import_buffer",
             "work area of one import: each import reads the file into it before using it"},
};

}  // namespace

LibraryState session_state() { return {kGlobals, kKept}; }

// Entries of kKept are not passed on, so they keep their contents.
void reset_session() { reset_each(kGlobals); }

}  // namespace harlox
