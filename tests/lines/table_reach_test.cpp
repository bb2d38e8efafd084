// The warning of a line table read beyond its last row: each stage's warning
// word lets it out once per run, whatever the stages before it noted.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "lines/table_reach.hpp"
#include "platform/units.hpp"
#include "support/console_session.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

TEST(TableReach, EachWarningWordWarnsOnce) {
  testing::ConsoleSession session;
  const std::string warning =
      "\n ++> Warning: The line tables were read beyond their last row in\n"
      "     the stage (line type b, and possibly others);\n"
      "     the loads there are extrapolated. Raise the largest horizontal\n"
      "     load of the line tables to cover the loads the run reaches.\n\n";
  std::int32_t first = 0, second = 0;
  // Nothing noted: nothing written, the word stays clear.
  warn_table_reach(first, "the stage", platform::kScreenUnit);
  EXPECT_EQ(session.screen(), "");
  EXPECT_EQ(first, 0);
  // The first table noted is named; the note is spent by the warning.
  note_table_reach(kBeyondLastRow, 2);
  note_table_reach(kBeyondLastRow, 3);
  warn_table_reach(first, "the stage", platform::kScreenUnit);
  EXPECT_EQ(session.screen(), warning);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(table_reach.beyond, 0);
  // The same word again: silent, and the note is cleared all the same.
  note_table_reach(kBeyondLastRow, 2);
  warn_table_reach(first, "the stage", platform::kScreenUnit);
  EXPECT_EQ(session.screen(), warning);
  EXPECT_EQ(table_reach.beyond, 0);
  // Another stage's word: its own warning. A search that ended within the
  // table or short of its first row (codes 0 and 1) notes nothing.
  note_table_reach(0, 2);
  note_table_reach(1, 2);
  warn_table_reach(second, "the stage", platform::kScreenUnit);
  EXPECT_EQ(second, 0);
  note_table_reach(kBeyondLastRow, 2);
  warn_table_reach(second, "the stage", platform::kScreenUnit);
  EXPECT_EQ(session.screen(), warning + warning);
  EXPECT_EQ(second, 1);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
