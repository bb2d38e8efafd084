// Reading the statistics rows of the summary back: a row is one blank, its
// label, then twelve tab-led fields of 12 characters (two decimals, four for
// the bandwidth); line rows close with one more tab, vessel rows do not. The
// tests compare the numbers with values worked out on their own, or with
// each other.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/text_checks.hpp"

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

// Every statistics row of a summary text, in file order, each read and
// checked as read_row does (a line row is one that closes with a tab): the
// records of a label and twelve numeric fields. The heading record and
// every other record are passed over. Here the label is kept without the
// blanks around it (line rows pad theirs).
inline std::vector<ReadRow> statistics_rows(const std::string& text) {
  std::vector<ReadRow> rows;
  for (const std::string& record : split_lines(text)) {
    std::vector<std::string> f = tab_fields(record);
    const RowEnd end = f.size() == 14 && f.back().empty() ? RowEnd::Tab : RowEnd::Field;
    if (end == RowEnd::Tab) f.pop_back();
    if (f.size() != 13) continue;
    const bool numeric = std::all_of(f.begin() + 1, f.end(), [](const std::string& field) {
      char* rest = nullptr;
      std::strtod(field.c_str(), &rest);
      return rest != field.c_str() &&
             field.find_first_not_of(' ', static_cast<std::size_t>(rest - field.c_str())) == std::string::npos;
    });
    if (!numeric) continue;
    ReadRow row = read_row(record, end);
    const std::size_t first = row.label.find_first_not_of(' ');
    row.label = first == std::string::npos ? "" : row.label.substr(first, row.label.find_last_not_of(' ') + 1 - first);
    rows.push_back(std::move(row));
  }
  return rows;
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
