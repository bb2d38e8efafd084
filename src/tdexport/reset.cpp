/*
 * One table of resettable globals feeds both the state listing and the reset.
 */
#include "tdexport/reset.hpp"

#include <array>

#include "tdexport/moor_export.hpp"

namespace harlox {

namespace {

constexpr std::array kGlobals{
    GlobalState{"harlox::moor_export_warnings", reset_moor_export_warnings},
};

// Type and size are spelled out because an empty list cannot deduce them.
constexpr std::array<KeptAsIs, 0> kKept{};

}  // namespace

LibraryState tdexport_state() { return {kGlobals, kKept}; }

void reset_tdexport() { reset_each(kGlobals); }

}  // namespace harlox
