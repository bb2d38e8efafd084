/*
 * Holds the shared note of a lookup past the last table row and turns it into a printed warning.
 * Lookups set it through the header's inline function; the caller's own word keeps the text from
 * being repeated.
 */
#include "lines/table_reach.hpp"

#include "util/output.hpp"

namespace harlox {

TableReach table_reach{};

void reset_table_reach() { table_reach = TableReach{}; }

void warn_table_reach(std::int32_t& WRNFLG, std::string_view stage, std::int32_t unit) {
  // Copied first, because the clear wipes the line type the message needs.
  const TableReach seen = table_reach;
  clear_table_reach();
  if (seen.beyond == 0 || WRNFLG != 0) return;
  WRNFLG = 1;
  // Tables are named by letter, line type 1 "a", as in the other line-table warnings.
  const char letter = static_cast<char>('a' + seen.type - 1);
  write_fmt(unit,
            "(/' ++> Warning: The line tables were read beyond their last row in'/"
            "'     ',A,' (line type ',A1,', and possibly others);'/"
            "'     the loads there are extrapolated. Raise the largest horizontal'/"
            "'     load of the line tables to cover the loads the run reaches.'/)",
            stage, letter);
}

}  // namespace harlox
