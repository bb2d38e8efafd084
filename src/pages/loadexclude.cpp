/*
 * Converts between a plain list of line numbers and a set of bits spread over four words.
 * LOADEXCLUDE copies the four words into an array so that unpack and pack can reach a line's word
 * by index, and writes them back only after packing. Both directions use the same index arithmetic
 * and must be changed together, or stored sets would read back as other lines.
 */
#include "pages/loadexclude.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "platform/console.hpp"
#include "platform/units.hpp"
#include "util/bits.hpp"
#include "util/dialogue.hpp"
#include "util/format.hpp"

namespace harlox {

namespace {

constexpr std::int32_t kUnpack = 1;
constexpr std::int32_t kLinesPerWord = 30;

void console_line(std::string_view text) {
  platform::console().write(text);
  platform::console().write("\n");
}

// The warning of a case with more lines than a set can hold. It is written
// on the console, whatever the page's unit; nothing in a silent run.
void warn_large_system(std::int32_t IOSCRN) {
  if (IOSCRN == platform::kDiagnosticsUnit) return;
  CLEAR(IOSCRN);
  console_line(" ");
  console_line(" ");
  console_line(fmt::format_v("(A,I3,A)", std::string_view(" ++> Line exclusion data; Warning for systems with > "),
                             kExcludableLines, std::string_view(" lines:"))
                   .lines.front());
  console_line(fmt::format_v("(A,I3,A)", std::string_view("     Lines with line numbers > "), kExcludableLines,
                             std::string_view(" cannot be excluded..."))
                   .lines.front());
  console_line(fmt::free_form_v(std::string_view("     Press <Return> to continue")));
  char ignored = ' ';
  READCP(ignored);
}

void unpack(std::int32_t* IARRAY, const std::array<std::int32_t, 4>& words, std::int32_t NLIN) {
  // Past line 120 every line only writes the 0 after the last line found, so
  // the walk can stop at 121.
  const std::int32_t last = std::min(NLIN, kExcludableLines + 1);
  // k is the next free place, counted from 1. With NLIN 5 and the set {2, 4} the list becomes 0,
  // then 2, then 2 0, then 2 4, and finally 2 4 0.
  std::int32_t k = 1;
  for (std::int32_t line = 1; line <= last; ++line) {
    const bool in_set = line <= kExcludableLines &&
                        BITVAL(words[static_cast<std::size_t>((line - 1) / kLinesPerWord)],
                               (line - 1) % kLinesPerWord + 1) == 1;
    if (in_set) {
      IARRAY[k - 1] = line;
      ++k;
    } else {
      IARRAY[k - 1] = 0;
    }
  }
}

void pack(std::int32_t N, const std::int32_t* IARRAY, std::array<std::int32_t, 4>& words, std::int32_t IOSCRN) {
  words.fill(0);
  // A zero in the list does not stop the loop, so N has to be the true count or stale later
  // entries are packed too. Duplicates set the same bit again, and N of zero or less leaves the
  // set empty.
  for (std::int32_t j = 1; j <= std::min(N, kExcludeListSize); ++j) {
    const std::int32_t line = IARRAY[j - 1];
    if (line < 1 || line > kExcludableLines) continue;
    BITSET(words[static_cast<std::size_t>((line - 1) / kLinesPerWord)], (line - 1) % kLinesPerWord + 1, 1,
           IOSCRN);
  }
}

}  // namespace

void LOADEXCLUDE(std::int32_t N, std::int32_t* IARRAY, std::int32_t& ID1, std::int32_t& ID2, std::int32_t& ID3,
                 std::int32_t& ID4, std::int32_t NLIN, std::int32_t LREAD, std::int32_t IOSCRN) {
  if (NLIN > kExcludableLines) warn_large_system(IOSCRN);
  std::array<std::int32_t, 4> words = {ID1, ID2, ID3, ID4};
  if (LREAD == kUnpack) {
    unpack(IARRAY, words, NLIN);
    return;
  }
  pack(N, IARRAY, words, IOSCRN);
  ID1 = words[0];
  ID2 = words[1];
  ID3 = words[2];
  ID4 = words[3];
}

}  // namespace harlox
