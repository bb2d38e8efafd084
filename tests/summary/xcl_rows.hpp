// Test helpers for the row groups of the summary: run a group on a captured
// summary unit and read its statistics rows back as numbers.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "summary/xcl_work.hpp"
#include "support/capture_unit.hpp"

namespace harlox::testing {

inline constexpr int kXclUnit = 21;

// The records a row group writes to the summary unit.
template <class Group>
std::vector<std::string> run_group(Group group, XclWork& w) {
  CapturedUnit unit(kXclUnit);
  w.IOUNT2 = kXclUnit;
  group(w);
  return unit.lines();
}

// A statistics row read back: its label and the twelve numbers, in column
// order (mean, LF RMS, WF RMS, bandwidth, peak period, zero up-crossing
// period, net RMS, LF max, LF min, WF max, net max, net min).
struct ReadRow {
  std::string label;
  std::array<double, 12> v{};
};

enum Column { kMean, kLfRms, kWfRms, kBandwidth, kSpecPeak, kZeroUp, kNetRms, kLfMax, kLfMin, kWfMax, kNetMax, kNetMin };

// Checks the layout (a blank, the label, twelve fields of 12 characters each
// after a tab, nothing after the last) and reads the numbers.
inline ReadRow read_row(const std::string& line) {
  ReadRow r;
  EXPECT_FALSE(line.empty());
  if (line.empty()) return r;
  EXPECT_EQ(line[0], ' ') << line;
  const std::size_t first_tab = line.find('\t');
  r.label = line.substr(1, first_tab - 1);
  std::vector<std::string> fields;
  for (std::size_t start = first_tab + 1, tab;; start = tab + 1) {
    tab = line.find('\t', start);
    fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) break;
  }
  EXPECT_EQ(fields.size(), 12u) << line;
  for (std::size_t i = 0; i < fields.size() && i < 12; ++i) {
    EXPECT_EQ(fields[i].size(), 12u) << "field " << i << " of " << line;
    r.v[i] = std::strtod(fields[i].c_str(), nullptr);
  }
  return r;
}

// The values a row must show, to the rounding of its fields (two decimals,
// four for the bandwidth).
inline void expect_row(const std::string& line, const std::string& label, const std::array<double, 12>& expected) {
  SCOPED_TRACE(label);
  const ReadRow r = read_row(line);
  EXPECT_EQ(r.label, label);
  for (int i = 0; i < 12; ++i) {
    const double half_step = i == kBandwidth ? 0.00005 : 0.005;
    EXPECT_NEAR(r.v[i], expected[i], half_step + 1e-6 * std::fabs(expected[i])) << "column " << i;
  }
}

}  // namespace harlox::testing
