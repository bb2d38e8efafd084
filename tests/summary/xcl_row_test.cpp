// The statistics rows of the summary files, against rows laid out by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "summary/xcl_work.hpp"
#include "support/capture_unit.hpp"
#include "support/stat_rows.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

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

// The layout, through the hinge file's writer, which writes the values as
// given (the summary's own rows also hold their mean, below).
TEST(XclRow, RowHasLabelAndTwelveTabLedFieldsWithoutTrailingTab) {
  for (const RowCase& c : kRows) {
    SCOPED_TRACE(c.what);
    testing::CapturedUnit unit(kUnit);
    write_hinge_row(kUnit, "Gx", c.row);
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
  const XclRow row{1.5f, -2.25f, 0.5f, 0.25f, 12.0f, 0.0f, 3.75f, 100.0f, -0.125f, 7.0f, 8.0f, -8.0f};
  const std::vector<std::string> expected = {
      "        1.50", "       -2.25", "         .50", "       .2500", "       12.00", "         .00",
      "        3.75", "      100.00", "        -.12", "        7.00", "        8.00", "       -8.00"};
  for (const Case& c : cases) {
    testing::CapturedUnit unit(kUnit);
    write_xcl_line_row(kUnit, "Fairlead ", c.line, row);
    const std::vector<std::string> lines = unit.lines();
    ASSERT_EQ(lines.size(), 1u);
    const std::vector<std::string> f = testing::tab_fields(lines[0]);
    ASSERT_EQ(f.size(), 14u) << "twelve tabs and a trailing one";
    EXPECT_EQ(f[0], c.head);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(f[i + 1], expected[i]);
    EXPECT_EQ(f[13], "");
  }
}

// The summary's rows hold their mean between the low-frequency extremes and
// between the net extremes: an extreme on the wrong side of the mean is
// written as the mean; the other columns, and extremes on their own side
// (or equal to the mean), as given. The hinge file's rows, whose extremes
// are variations from the mean, are written as given.
TEST(XclRow, SummaryRowsHoldTheirMean) {
  struct Case {
    const char* what;
    float mean, lf_max, lf_min, net_max, net_min;
    float held[4];  // LF_Max, LF_Min, Net_Max, Net_Min as written
  };
  const Case cases[] = {
      {"all about the mean", 10, 12, 8, 14, 6, {12, 8, 14, 6}},
      {"extremes equal to the mean", 10, 10, 10, 10, 10, {10, 10, 10, 10}},
      {"all above the mean (a swing that turns the load one way at both ends)", 13.97f, 15, 14.5f, 16, 14,
       {15, 13.97f, 16, 13.97f}},
      {"all below the mean", -5, -6, -9, -5.5f, -10, {-5, -9, -5, -10}},
      {"maxima below, minima above: both the mean", 3, 2, 4, 1, 5, {3, 3, 3, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    XclRow row;
    row.mean = c.mean;
    row.lf_rms = 1.25f;
    row.lf_max = c.lf_max;
    row.lf_min = c.lf_min;
    row.wf_max = 0.5f;
    row.net_max = c.net_max;
    row.net_min = c.net_min;
    testing::CapturedUnit unit(kUnit);
    write_xcl_row(kUnit, "VFx", row);
    write_xcl_line_row(kUnit, "Fairlead ", 1, row);
    write_hinge_row(kUnit, "HAx_ves ", row);
    const std::vector<std::string> lines = unit.lines();
    ASSERT_EQ(lines.size(), 3u);
    for (int k = 0; k < 3; ++k) {
      const testing::ReadRow r = testing::read_row(lines[k], k == 1 ? testing::RowEnd::Tab : testing::RowEnd::Field);
      const bool held = k < 2;
      EXPECT_NEAR(r.v[testing::kMean], c.mean, 0.005);
      EXPECT_NEAR(r.v[testing::kLfRms], 1.25, 0.005);
      EXPECT_NEAR(r.v[testing::kWfMax], 0.5, 0.005);
      EXPECT_NEAR(r.v[testing::kLfMax], held ? c.held[0] : c.lf_max, 0.005) << k;
      EXPECT_NEAR(r.v[testing::kLfMin], held ? c.held[1] : c.lf_min, 0.005) << k;
      EXPECT_NEAR(r.v[testing::kNetMax], held ? c.held[2] : c.net_max, 0.005) << k;
      EXPECT_NEAR(r.v[testing::kNetMin], held ? c.held[3] : c.net_min, 0.005) << k;
    }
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

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
