/*
 * Finds the first entry that breaks a table's strict order and words the refusal as a formatted
 * record or a single line.
 */
#include "util/table_order.hpp"

#include "util/output.hpp"

namespace harlox {

std::int32_t first_unordered_entry(const float* W, std::int32_t N) {
  if (N < 2) return 0;
  // Equal first entries, or one that is no number, count as descending and then fail the strict
  // test at i = 1, giving 2.
  const bool ascending = W[1] > W[0];
  for (std::int32_t i = 1; i < N; ++i) {
    // Written so that a value that is no number fails the test too.
    const bool ordered = ascending ? W[i] > W[i - 1] : W[i] < W[i - 1];
    // The index turns 1-based here: 1, 2, 2 fails at i = 2 and gives 3.
    if (!ordered) return i + 1;
  }
  return 0;
}

void report_unordered_table(std::int32_t IOOUT, std::string_view what, std::string_view file, std::int32_t row,
                            float before, float value) {
  // The offending value is printed ahead of its predecessor, the reverse of the parameter order.
  write_fmt(IOOUT, "(/,A,A,A,A,A,I4,A,/,A,1PE12.4,A,1PE12.4,A,/,A,/)", std::string_view(" ++>  Non-monotonic "), what,
            std::string_view(" in "), file, std::string_view(" at table row"), row, std::string_view(":"),
            std::string_view("      value"), value, std::string_view(" after"), before,
            std::string_view(" (the values must rise or fall throughout);"),
            std::string_view("      correct data file and re-try..."));
}

std::string unordered_table_cause(std::string_view what, std::string_view file, std::int32_t row) {
  while (!file.empty() && file.back() == ' ') file.remove_suffix(1);
  return "Non-monotonic " + std::string(what) + " in " + std::string(file) + " at table row " + std::to_string(row);
}

}  // namespace harlox
