// The texts of the pre-run checks' fatal warnings: a value as the last
// sentence names it, and that sentence in lines of the screen.
#include "session/warnings.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace harlox {
namespace {

TEST(ValueText, SixSignificantDigitsWithoutTrailingZeros) {
  struct Case {
    float x;
    const char* text;
  };
  constexpr float kInf = std::numeric_limits<float>::infinity();
  const Case cases[] = {
      {0.0f, "0"},
      {-0.0f, "0"},
      {-1.0f, "-1"},
      {100.0f, "100"},
      {0.5f, "0.5"},
      {-0.01f, "-0.01"},  // a float just below 0.01 in magnitude, rounded
      {0.1f, "0.1"},
      {1234.5f, "1234.5"},
      {123456.7f, "123457"},
      {1.0f / 3.0f, "0.333333"},
      {0.000125f, "0.000125"},
      {0.00001f, "0.00001"},
      {0.000001f, "1E-06"},
      {1.5e-6f, "1.5E-06"},
      {9999994.0f, "9999990"},
      {9999999.0f, "1E+07"},
      {-3e38f, "-3E+38"},
      {1e-40f, "9.99995E-41"},  // below full precision, as the float holds it
      {std::numeric_limits<float>::quiet_NaN(), "no number"},
      {kInf, "+infinity"},
      {-kInf, "-infinity"},
  };
  for (const Case& c : cases) EXPECT_EQ(value_text(c.x), c.text) << c.x;
  EXPECT_EQ(value_text(std::numeric_limits<std::int32_t>::min()), "-2147483648");
}

TEST(Judged, NamesTheValueWhereItIsAndWhatItMustBe) {
  EXPECT_EQ(judged("the barge's bow shape factor", page_item(8, 21), value_text(-1.0f), "0 or more"),
            "The barge's bow shape factor (page 8, item 21) is -1; it must be 0 or more.");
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

}  // namespace
}  // namespace harlox
