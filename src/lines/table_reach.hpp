// Lookups of a line table beyond its last row. The distance-to-load tables
// end at the largest horizontal load the user gave; past the last row a
// lookup extrapolates the last interval, which can be far from what the line
// carries. The lookups (FMOOR, LOADUP) only note it, at the cost of one test
// on the search's range code; each stage that relies on them clears the note
// before its lookups and warns after them, once per run, so the user knows
// to raise the table's load range.
#pragma once

#include <cstdint>
#include <string_view>

#include "util/logical.hpp"

namespace harlox {

// Range code of the table searches for a value beyond the far end.
inline constexpr std::int32_t kBeyondLastRow = 2;

struct TableReach {
  logical beyond;     // 1: a lookup went beyond the last row since the last clear
  std::int32_t type;  // the line type of the first such lookup
};
extern TableReach table_reach;
void reset_table_reach();

// The hot-path note of a lookup whose search gave range code IER.
inline void note_table_reach(std::int32_t IER, std::int32_t type) {
  if (IER == kBeyondLastRow && table_reach.beyond == 0) table_reach = TableReach{1, type};
}

// Before a stage's lookups: forget those of earlier stages.
inline void clear_table_reach() { table_reach = TableReach{}; }

// After a stage's lookups: when one went beyond the last row and the stage's
// own warning word WRNFLG is still 0, write the warning naming the stage
// (STAGE completes "... of the line tables in STAGE") on UNIT and set the
// word. The note is cleared either way.
void warn_table_reach(std::int32_t& WRNFLG, std::string_view stage, std::int32_t unit);

}  // namespace harlox
