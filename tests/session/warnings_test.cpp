// The texts of the pre-run checks' fatal warnings: the last sentence,
// which names the value, and that sentence in lines of the screen.
#include "session/warnings.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "util/value_text.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

TEST(Judged, NamesTheValueWhereItIsAndWhatItMustBe) {
  EXPECT_EQ(judged("the barge's bow shape factor", page_item(8, 21), value_text(-1.0f), "0.01 or more"),
            "The barge's bow shape factor (page 8, item 21) is -1; it must be 0.01 or more.");
  EXPECT_EQ(judged("entry 1 of the lines", no_page("IDYNEV(1)"), value_text(-1), "a line of the case"),
            "Entry 1 of the lines (IDYNEV(1), which no page shows) is -1; it must be a line of the case.");
}

// Lines of at most 79 columns after a margin of five; a word too long for
// a line has one of its own.
TEST(DetailLines, WrapAtWordsWithinTheScreen) {
  const std::string a74(74, 'a');
  EXPECT_EQ(detail_lines(a74 + " b"), (std::vector<std::string>{"     " + a74, "     b"}));
  const std::string a72(72, 'a');
  EXPECT_EQ(detail_lines(a72 + " b"), (std::vector<std::string>{"     " + a72 + " b"}));
  const std::string long_word(90, 'x');
  EXPECT_EQ(detail_lines("one " + long_word + " two"),
            (std::vector<std::string>{"     one", "     " + long_word, "     two"}));
  EXPECT_EQ(detail_lines(""), std::vector<std::string>{});
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
