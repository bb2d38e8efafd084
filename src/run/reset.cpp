/*
 * Reports the run library's lasting state and resets it: the table of resettable globals is empty,
 * so a reset has no entry to work on.
 */
#include "run/reset.hpp"

#include <array>

namespace harlox {

namespace {

// The library keeps no state of its own.
constexpr std::array<GlobalState, 0> kGlobals{};

// Function-local statics that outlive a run, each with the reason a reset may leave it; the
// array's size follows from its entries.
constexpr std::array kKept{
    KeptAsIs{"harlox::(anonymous namespace)::kept_state()::s",
             "the excursion stage's snapshot storage: made once, and each take writes all the restore reads"},
    KeptAsIs{"harlox::(anonymous namespace)::lincom_pieces()::p",
             "the parts of LINCOM the snapshot copies: fixed by the record's layout"},
};

}  // namespace

LibraryState run_state() { return {kGlobals, kKept}; }

void reset_run() { reset_each(kGlobals); }

}  // namespace harlox
