// The towline of a tow's run, computed by the tests themselves: its pull at
// a span between its two ends from its table, and the numbers of the
// low-frequency report's lines.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "records/codes.hpp"
#include "records/lincom.hpp"
#include "records/tpcm.hpp"

namespace harlox::testing {

// The towline's table at the middle layer, copied from the line record of
// a run: its pull and top tension at a span between its ends, linear
// between rows and along the end rows beyond them.
struct TowlineTable {
  std::vector<double> span;  // endpoint separation of each row, length
  std::vector<double> pull;  // horizontal tension of each row, force
  std::vector<double> top;   // top tension of each row, force

  static TowlineTable of_run() {
    const LINCOM& l = lincom;
    const int type = line_table(l.LINEID(1));
    const float* x = l.ANCDST.at(1, l.MIDLYR, type);
    const float* t = l.TOPTEN.at(1, l.MIDLYR, type);
    TowlineTable table;
    for (int i = 0; i < tpcm.v1.NUMTAB(); ++i) {
      table.span.push_back(x[i]);
      table.pull.push_back(l.HLOD(i + 1));
      table.top.push_back(t[i]);
    }
    return table;
  }

  double pull_at(double s) const { return along(pull, s); }
  double top_at(double s) const { return along(top, s); }

 private:
  double along(const std::vector<double>& column, double s) const {
    std::size_t i = 0;  // the segment span[i]..span[i+1] that holds s, or an end one
    while (i + 2 < span.size() && !(s <= span[i + 1] && span[i + 1] > span[i])) ++i;
    return column[i] + (column[i + 1] - column[i]) * (s - span[i]) / (span[i + 1] - span[i]);
  }
};

// The towline's horizontal pull at a span, from the table of the run in the
// records.
inline double towline_pull(double span) { return TowlineTable::of_run().pull_at(span); }

// The slope of the towline's pull at a span, over a step of 0.1 ft.
inline double pull_slope(double span) { return (towline_pull(span + 0.1) - towline_pull(span)) / 0.1; }

// The numbers of a text, with brackets and commas as blanks.
inline std::vector<double> numbers(std::string text) {
  std::replace_if(text.begin(), text.end(), [](char c) { return c == '(' || c == ')' || c == ','; }, ' ');
  std::istringstream in(text);
  std::vector<double> v;
  for (double d; in >> d;) v.push_back(d);
  return v;
}

// The numbers after LABEL on the first line that holds it, from line FROM.
inline std::optional<std::vector<double>> after(const std::vector<std::string>& lines, std::string_view label,
                                                std::size_t from = 0) {
  for (std::size_t i = from; i < lines.size(); ++i) {
    const std::size_t at = lines[i].find(label);
    if (at == std::string::npos) continue;
    std::string rest = lines[i].substr(at + label.size());
    rest.erase(0, rest.find_first_not_of(". "));
    return numbers(rest);
  }
  return std::nullopt;
}

// The towline's row ("1/a") of a table of the low-frequency report's line
// loads, the first after line FROM; every member NaN when there is none.
struct TowlineState {
  double top = NAN;         // total tension at the tug end, force
  double anchor = NAN;      // total tension at the barge end (the anchor), force
  double horizontal = NAN;  // horizontal tension, force
  double separation = NAN;  // endpoint separation, length
  double bottom = NAN;      // length on the seabed, length
  double plan = NAN;        // plan angle, degrees
  double profile = NAN;     // profile angle, degrees
};

inline TowlineState towline_state(const std::vector<std::string>& lines, std::size_t from) {
  const auto row = after(lines, "   1/a ", from);
  if (!row || row->size() != 7u) return {};
  const std::vector<double>& v = *row;
  return {v[0], v[1], v[2], v[3], v[4], v[5], v[6]};
}

}  // namespace harlox::testing
