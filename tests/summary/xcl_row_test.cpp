// The statistics rows of the summary files, against rows laid out by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "summary/xcl_work.hpp"
#include "support/capture_unit.hpp"
#include "support/stat_rows.hpp"

namespace harlox {
namespace {

constexpr int kUnit = 21;

struct RowCase {
  const char* what;
  XclRow row;
  std::vector<std::string> expected;  // the twelve fields as written
};

const std::vector<RowCase> kRows = {
    {"plain values, no zero before the point below 1",
     {1.5f, -2.25f, 0.5f, 0.25f, 12.0f, 0.0f, 3.75f, -0.125f, 100.0f, 7.0f, 8.0f, -8.0f},
     {"        1.50", "       -2.25", "         .50", "       .2500", "       12.00", "         .00",
      "        3.75", "        -.12", "      100.00", "        7.00", "        8.00", "       -8.00"}},
    {"the widest values that fit and the first that do not",
     {-10000000.0f, 100000000.0f, 999999.9375f, 10000000.0f, -100000000.0f, 1.0e9f, 0.0f, 0.004f, -0.004f,
      0.0f, 0.0f, 0.0f},
     {"-10000000.00", "100000000.00", "   999999.94", "************", "************", "************",
      "         .00", "        0.00", "       -0.00", "         .00", "         .00", "         .00"}},
    {"four decimals only in the bandwidth column",
     {0.0f, 0.0f, 0.0f, 1234567.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
     {"         .00", "         .00", "         .00", "1234567.0000", "         .00", "         .00",
      "         .00", "         .00", "         .00", "         .00", "         .00", "         .00"}},
};

TEST(XclRow, RowHasLabelAndTwelveTabLedFieldsWithoutTrailingTab) {
  for (const RowCase& c : kRows) {
    SCOPED_TRACE(c.what);
    testing::CapturedUnit unit(kUnit);
    write_xcl_row(kUnit, "Gx", c.row);
    const std::vector<std::string> lines = unit.lines();
    ASSERT_EQ(lines.size(), 1u);
    const std::vector<std::string> f = testing::tab_fields(lines[0]);
    ASSERT_EQ(f.size(), 13u) << "twelve tabs";
    EXPECT_EQ(f[0], " Gx");
    for (int i = 0; i < 12; ++i) EXPECT_EQ(f[i + 1], c.expected[i]) << "column " << i + 1;
  }
}

TEST(XclRow, LineRowCarriesNumberInThreeAndEndsWithTab) {
  struct Case {
    std::int32_t line;
    const char* head;
  };
  const Case cases[] = {{7, " Fairlead   7"}, {125, " Fairlead 125"}, {1000, " Fairlead ***"}};
  for (const Case& c : cases) {
    testing::CapturedUnit unit(kUnit);
    write_xcl_line_row(kUnit, "Fairlead ", c.line, kRows[0].row);
    const std::vector<std::string> lines = unit.lines();
    ASSERT_EQ(lines.size(), 1u);
    const std::vector<std::string> f = testing::tab_fields(lines[0]);
    ASSERT_EQ(f.size(), 14u) << "twelve tabs and a trailing one";
    EXPECT_EQ(f[0], c.head);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(f[i + 1], kRows[0].expected[i]);
    EXPECT_EQ(f[13], "");
  }
}

TEST(XclRow, LabelKeepsItsOwnLengthBlanksIncluded) {
  testing::CapturedUnit unit(kUnit);
  write_xcl_row(kUnit, "HAy_cat ", XclRow{});
  write_xcl_row(kUnit, "", XclRow{});
  const std::vector<std::string> lines = unit.lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].substr(0, 10), " HAy_cat \t");
  EXPECT_EQ(lines[1].substr(0, 2), " \t");
  EXPECT_EQ(lines[0].size(), 9u + 12u * 13u);
}

}  // namespace
}  // namespace harlox
