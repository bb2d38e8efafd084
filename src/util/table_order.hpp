// The order of the abscissae of a user's table file: every search and
// interpolation takes such a table as strictly monotone, ascending or
// descending, so a file that breaks the order is refused where it is read,
// naming the file, the row and what is wrong, rather than giving values
// the user did not tabulate.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace harlox {

// The first entry (from 1) of W(1..N) at which the table stops being strictly
// monotone in the direction of its first two entries: a repeated value, a
// turn, or a value that is no number. 0 when there is none (N below 2
// included).
std::int32_t first_unordered_entry(const float* W, std::int32_t N);

// The refusal of such a file on unit IOOUT: WHAT names the abscissae
// ("frequencies", "headings", "frequencies of heading block 2"), ROW the
// entry of first_unordered_entry, BEFORE and VALUE the entries ROW-1 and ROW.
void report_unordered_table(std::int32_t IOOUT, std::string_view what, std::string_view file, std::int32_t row,
                            float before, float value);

// The same refusal in one line, for the stop's cause on standard error:
// "Non-monotonic frequencies in WAVSPEC.txt at table row 3".
std::string unordered_table_cause(std::string_view what, std::string_view file, std::int32_t row);

}  // namespace harlox
