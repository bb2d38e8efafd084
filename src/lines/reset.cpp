/*
 * Keeps one table of the line routines' mutable globals, each paired with its reset function, and
 * uses it both to describe that state and to reset it.
 */
#include "lines/reset.hpp"

#include <array>

#include "lines/catstr.hpp"
#include "lines/dyncod.hpp"
#include "lines/foblq.hpp"
#include "lines/kelast.hpp"
#include "lines/solve.hpp"
#include "lines/table_reach.hpp"
#include "lines/vrtlin.hpp"

namespace harlox {

namespace {

// A global is restored by reset_lines only if it has an entry here.
constexpr std::array kGlobals{
    GlobalState{"harlox::locitr", reset_locitr},
    GlobalState{"harlox::dummy1", reset_dummy1},
    GlobalState{"harlox::table_spans", reset_table_spans},
    GlobalState{"harlox::kelast_warnings", reset_kelast_warnings},
    GlobalState{"harlox::tmpcm2", reset_tmpcm2},
    GlobalState{"harlox::foblq_flags", reset_foblq_flags},
    GlobalState{"harlox::dyncod_flags", reset_dyncod_flags},
    GlobalState{"harlox::table_reach", reset_table_reach},
};

constexpr std::array<KeptAsIs, 0> kKept{};

}  // namespace

LibraryState lines_state() { return {kGlobals, kKept}; }

void reset_lines() { reset_each(kGlobals); }

}  // namespace harlox
