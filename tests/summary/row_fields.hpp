// Test helper: a summary statistics row split at its tabs and read back as
// numbers, to compare with values worked out in the test.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace harlox::testing {

// The pieces of a record between its tabs (a closing tab gives an empty
// last piece).
inline std::vector<std::string> tab_fields(const std::string& row) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (std::size_t tab; (tab = row.find('\t', start)) != std::string::npos; start = tab + 1)
    out.push_back(row.substr(start, tab - start));
  out.push_back(row.substr(start));
  return out;
}

// The twelve columns of a statistics row, in column order.
using RowValues = std::array<double, 12>;

// Checks the row's label piece, its twelve fields (12 characters each, two
// decimals, four for the bandwidth) and their values within half a unit of
// the last decimal plus float rounding. trailing_tab: line rows end with a
// tab, vessel rows do not.
inline void expect_stat_row(const std::string& row, const std::string& label, const RowValues& expected,
                       bool trailing_tab = false) {
  SCOPED_TRACE(row);
  const std::vector<std::string> f = tab_fields(row);
  ASSERT_EQ(f.size(), trailing_tab ? 14u : 13u);
  if (trailing_tab) {
    EXPECT_EQ(f[13], "");
  }
  EXPECT_EQ(f[0], label);
  for (int c = 0; c < 12; ++c) {
    const std::string& field = f[c + 1];
    ASSERT_EQ(field.size(), 12u) << "column " << c + 1;
    const std::size_t point = field.find('.');
    ASSERT_NE(point, std::string::npos) << "column " << c + 1 << ": " << field;
    EXPECT_EQ(field.size() - point - 1, c == 3 ? 4u : 2u) << "column " << c + 1;
    const double value = std::strtod(field.c_str(), nullptr);
    const double tolerance = (c == 3 ? 0.00005 : 0.005) + 1e-6 * std::fabs(expected[c]) + 1e-9;
    EXPECT_NEAR(value, expected[c], tolerance) << "column " << c + 1;
  }
}

}  // namespace harlox::testing
