// The line loads of a run's reports read back: sections XI (characteristic)
// and XII (storm extreme) of "RANOUT.ktxt", the line table and the node
// table of line 1, and the storm-extreme states of the low-frequency report
// (section VIa of "LOWOUT.ktxt"); and the line rows of the summary
// "XCLDAT.ktxt" checked against them.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "support/stat_rows.hpp"
#include "support/text_checks.hpp"
#include "support/towline_reading.hpp"

namespace harlox::testing {

// Half a unit of the last printed place, and a little float round-off.
inline constexpr double kPrinted = 0.0051;

// One end of a line in a table: mean, maximum, minimum, and the
// low-frequency and wave-frequency contributions.
struct EndLoads {
  double mean = NAN;     // mean tension, force
  double maximum = NAN;  // maximum tension, force
  double minimum = NAN;  // minimum tension, force
  double low = NAN;      // low-frequency contribution (+), force
  double wave = NAN;     // wave-frequency contribution (+), force
};

// A section's two tables for line 1: the line table's tug (fairlead) and
// barge (anchor) ends (its extremes, then its variations), and the node
// table's rows from the fairlead down.
struct LineSection {
  EndLoads top;                 // the line table's tug end
  EndLoads bottom;              // the line table's barge end
  std::vector<EndLoads> nodes;  // the node table, from the fairlead
};

// Sections XI and XII as printed: each heading comes twice, first over the
// line table, then over the node table.
inline std::map<std::string, LineSection> line_sections(const std::string& ranout) {
  std::map<std::string, LineSection> s;
  std::string name;
  int heading = 0;  // 1: under the line table's heading, 2: the node table's
  std::map<std::string, int> seen;
  for (const std::string& l : split_lines(ranout)) {
    const bool xi = l.find("XI. Estimated Characteristic Line Loads") != std::string::npos;
    const bool xii = l.find("XII. Estimated Storm Extreme Line Loads") != std::string::npos;
    if (xi || xii) {
      name = xi ? "XI" : "XII";
      heading = ++seen[name];
      continue;
    }
    if (name.empty()) continue;
    LineSection& sec = s[name];
    if (heading == 1 && l.starts_with("   1/")) {
      const std::vector<double> n = number_words(l.substr(6));
      if (n.size() != 6u) continue;
      if (std::isnan(sec.top.mean)) {
        sec.top = {n[0], n[2], n[4]};
        sec.bottom = {n[1], n[3], n[5]};
      } else if (std::isnan(sec.top.low)) {
        sec.top.low = n[2];
        sec.bottom.low = n[3];
        sec.top.wave = n[4];
        sec.bottom.wave = n[5];
      }
    }
    if (heading == 2 && l.size() > 11 && l[0] == ' ' && std::isdigit(static_cast<unsigned char>(l[2]))) {
      const std::vector<double> n = number_words(l.substr(11));
      if (n.size() == 5u) sec.nodes.push_back({n[0], n[1], n[2], n[3], n[4]});
    }
  }
  return s;
}

// The storm-extreme states of the low-frequency report (section VIa): the
// side that increases the mean offset and the side that reduces it.
struct StormStates {
  TowlineState plus;   // the side that increases the mean offset
  TowlineState minus;  // the side that reduces it
};

inline StormStates storm_states(const std::vector<std::string>& lowout) {
  const auto state_after = [&lowout](std::string_view title) {
    for (std::size_t i = 0; i < lowout.size(); ++i)
      if (lowout[i].find(title) != std::string::npos) return towline_state(lowout, i);
    return TowlineState{};
  };
  return {state_after("Storm extreme <<+ side>> LOW-FREQUENCY line loads"),
          state_after("Storm extreme <<- side>> LOW-FREQUENCY line loads")};
}

// Every block's fairlead and anchor rows of line 1 against the reports: in
// every block the mean of section XII's line table, the low-frequency
// extremes the tensions of the storm states (the larger side and the
// smaller), the maximum also the mean and the table's low-frequency part;
// in the first block, the case's own peak-load algorithm (the one of
// section XII), the wave-frequency extreme and the net extremes of the
// line table. Each pair of printed values may differ by half a unit of
// each's last place, a sum of two by one more. At the anchor the line table
// and section VIa take the seabed friction off a line that lies on the
// bottom, the summary does not: the anchor is compared only where the storm
// states have no line on the bottom.
inline void expect_line_rows_are_the_reports(const std::string& xcldat, const std::vector<std::string>& lowout,
                                             const LineSection& xii) {
  const StormStates lf = storm_states(lowout);
  ASSERT_FALSE(std::isnan(lf.plus.top) || std::isnan(lf.minus.top)) << join_lines(lowout);
  const bool anchor_free = lf.plus.bottom == 0.0 && lf.minus.bottom == 0.0;
  int block = 0, rows = 0;
  for (const ReadRow& row : statistics_rows(xcldat)) {
    const bool fairlead = row.label == "F'lead" || row.label.starts_with("Fairlead");
    if (!fairlead && row.label != "Anchor") continue;
    if (fairlead) ++block;
    ++rows;
    SCOPED_TRACE("XCLDAT " + row.label + " of block " + std::to_string(block));
    if (!fairlead && !anchor_free) continue;
    const EndLoads& table = fairlead ? xii.top : xii.bottom;
    const double plus = fairlead ? lf.plus.top : lf.plus.anchor;
    const double minus = fairlead ? lf.minus.top : lf.minus.anchor;
    const struct {
      Column column;     // of the row
      double expected;   // from the reports
      int printed;       // printed values compared, the row's included
      bool first_block;  // only in the block of the case's own algorithm
    } columns[] = {
        {kMean, table.mean, 2, false},
        {kLfMax, std::fmax(plus, minus), 2, false},
        {kLfMin, std::fmin(plus, minus), 2, false},
        {kLfMax, table.mean + table.low, 3, false},
        {kWfMax, table.wave, 2, true},
        {kNetMax, table.maximum, 2, true},
        {kNetMin, table.minimum, 2, true},
    };
    for (const auto& c : columns) {
      if (c.first_block && block != 1) continue;
      EXPECT_NEAR(row.v[c.column], c.expected, c.printed * kPrinted) << "column " << c.column + 1;
    }
  }
  EXPECT_GT(block, 0) << xcldat;
  EXPECT_EQ(rows, 2 * block) << xcldat;
}

}  // namespace harlox::testing
