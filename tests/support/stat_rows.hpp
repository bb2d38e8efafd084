// Reading the statistics rows of the summary back: a row is one blank, its
// label, then twelve tab-led fields of 12 characters (two decimals, four for
// the bandwidth); line rows close with one more tab, vessel rows do not. The
// tests compare the numbers with values worked out on their own.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>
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
enum Column { kMean, kLfRms, kWfRms, kBandwidth, kSpecPeak, kZeroUp, kNetRms, kLfMax, kLfMin, kWfMax, kNetMax, kNetMin };

// Whether a row closes with a tab after its last field.
enum class RowEnd { Field, Tab };

// A statistics row read back: its label (without the leading blank) and the
// twelve numbers.
struct ReadRow {
  std::string label;
  RowValues v{};
};

// Checks the layout of a row (the leading blank, twelve fields of 12
// characters with the column's decimals, the end) and reads it.
inline ReadRow read_row(const std::string& row, RowEnd end = RowEnd::Field) {
  SCOPED_TRACE(row);
  ReadRow r;
  const std::vector<std::string> f = tab_fields(row);
  const std::size_t pieces = end == RowEnd::Tab ? 14u : 13u;
  EXPECT_EQ(f.size(), pieces);
  if (f.size() != pieces) return r;
  if (end == RowEnd::Tab) {
    EXPECT_EQ(f[13], "");
  }
  EXPECT_TRUE(f[0].starts_with(' '));
  r.label = f[0].empty() ? f[0] : f[0].substr(1);
  for (int c = 0; c < 12; ++c) {
    const std::string& field = f[static_cast<std::size_t>(c) + 1];
    EXPECT_EQ(field.size(), 12u) << "column " << c + 1;
    const std::size_t point = field.find('.');
    EXPECT_NE(point, std::string::npos) << "column " << c + 1 << ": " << field;
    if (point != std::string::npos) {
      EXPECT_EQ(field.size() - point - 1, c == kBandwidth ? 4u : 2u) << "column " << c + 1;
    }
    r.v[static_cast<std::size_t>(c)] = std::strtod(field.c_str(), nullptr);
  }
  return r;
}

// The label and values a row must show, each value within half a unit of
// its last decimal plus float rounding.
inline void expect_row(const std::string& row, const std::string& label, const RowValues& expected,
                       RowEnd end = RowEnd::Field) {
  SCOPED_TRACE(label);
  const ReadRow r = read_row(row, end);
  EXPECT_EQ(r.label, label);
  for (int c = 0; c < 12; ++c) {
    const double want = expected[static_cast<std::size_t>(c)];
    const double tolerance = (c == kBandwidth ? 0.00005 : 0.005) + 1e-6 * std::fabs(want) + 1e-9;
    EXPECT_NEAR(r.v[static_cast<std::size_t>(c)], want, tolerance) << "column " << c + 1;
  }
}

}  // namespace harlox::testing
