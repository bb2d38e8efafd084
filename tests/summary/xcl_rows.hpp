// Test helper for the row groups of the summary: run a group on a captured
// summary unit; the rows are read back with the shared statistics-row reader.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "summary/xcl_work.hpp"
#include "support/capture_unit.hpp"
#include "support/stat_rows.hpp"

namespace harlox::testing {

inline constexpr int kXclUnit = 21;

// The records a row group writes to the summary unit.
template <class Group>
std::vector<std::string> run_group(Group group, XclWork& w) {
  CapturedUnit unit(kXclUnit);
  w.IOUNT2 = kXclUnit;
  group(w);
  return unit.lines();
}

}  // namespace harlox::testing
