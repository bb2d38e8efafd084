// The summary file's vessel rows against the reports they summarise, in
// both variants of the excursion stage (the current one, and the legacy one
// of --legacy-lf), on the whole-run tow and on tows beyond it: a current
// across the tow, the tug moored alone in that current, the barge trimmed by
// the bow and heeled, a strong wind across the tow, and the tug moored alone
// heading 180 degrees. The checks:
//  - the load rows VFx, VFy, VFz+, VFxy, VMx, VMy, VMxy are in the vessel's
//    deck axes, those of section VIb's vessel table: their means are the
//    table's mean row, their low-frequency extremes the extremes of its
//    storm rows and its mean;
//  - the static report's vessel column ("Deck Vert." with trim and heel)
//    gives the same mean mooring force and moment as that mean row, and its
//    plan-view force is the resultant of its own x and y;
//  - the yaw row's low-frequency extremes are the headings of the storm
//    turnarounds that section VIb lists; the legacy variant's low-frequency
//    yaw deviation is a quarter of its two-sigma turnarounds' yaw spread;
//    every yaw extreme lies within a few degrees of the mean heading, also
//    where the headings pass half a turn;
//  - the plan-offset rows' means and low-frequency extremes are the
//    excursion stage's own: the mean offset and the most probable
//    boundaries of section VIb, and along the mean offset those of
//    section Vb;
//  - the line rows are the line loads of the reports: the line table of
//    section XII of the line-load report and the storm-extreme states of
//    section VIa.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/tpcm.hpp"
#include "run/run_outcome.hpp"
#include "session/towed.hpp"
#include "support/case_files.hpp"
#include "support/full_run_case.hpp"
#include "support/line_tables.hpp"
#include "support/stat_rows.hpp"
#include "support/stops.hpp"
#include "support/text_checks.hpp"
#include "support/towline_reading.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

// ---------------------------------------------------------------------------
// The tows.

// The barge trimmed 3 degrees by the bow and heeled 2 degrees to starboard.
void trimmed_and_heeled(TPCM& t) {
  t.v1.TRIMDG = 3.0f;
  t.v1.HEELDG = 2.0f;
}

// The tug moored alone in its wind and current (tug_moored_in_wind_and_current),
// tug, wind, current, sea and swell all turned by 183 degrees: the same
// mooring, its mean heading 180 degrees, about which the tug yaws some 3.5
// degrees to each side, through half a turn.
void tug_moored_turned_to_180(TPCM& t) {
  testing::tug_moored_in_wind_and_current(t);
  const auto turned = [](float& degrees) { degrees = std::fmod(degrees + 183.0f, 360.0f); };
  for (float* heading : {&t.v2.VESAN0, &t.WNDHDG, &t.CURHDG, &t.SWLHDG, &t.SEAHDG(1)}) turned(*heading);
}

struct Tow {
  const char* name;
  void (*change)(TPCM&);
};

const Tow kTows[] = {
    {"base", [](TPCM&) {}},
    {"current_toward_120", testing::current_toward_120},
    {"anchored_tug_in_current", testing::tug_moored_in_current_toward_120},
    {"trimmed_and_heeled", trimmed_and_heeled},
    {"wind_30kn_toward_40", testing::wind_30kn_toward_40},
    {"anchored_tug_heading_180", tug_moored_turned_to_180},
};

struct TowRun {
  std::vector<std::string> lowout, meanout;
  std::string xcldat, ranout;
};

TowRun run_tow(const Tow& tow, bool legacy) {
  testing::reset_linked_state();
  testing::ConsoleSession session(testing::whole_run_keys());
  const testing::RunOutcome out = testing::run_whole_run_tow(session, tow.change, legacy);
  EXPECT_EQ(out.status, 0) << testing::file_text(session, "Diagnostics.ktxt");
  return {testing::split_lines(testing::file_text(session, "LOWOUT.ktxt")),
          testing::split_lines(testing::file_text(session, "MEANOUT.ktxt")),
          testing::file_text(session, "XCLDAT.ktxt"), testing::file_text(session, "RANOUT.ktxt")};
}

// Each run once per test program, made by the first test that asks.
const TowRun& run_of(const Tow& tow, bool legacy) {
  static auto* const runs = new std::map<std::string, TowRun>;
  const std::string key = std::string(tow.name) + (legacy ? "/legacy" : "/current");
  auto it = runs->find(key);
  if (it == runs->end()) it = runs->emplace(key, run_tow(tow, legacy)).first;
  return it->second;
}

// ---------------------------------------------------------------------------
// Reading the reports.

// Half a unit of the last digit of a value printed with four significant
// digits (E12.3), or with two decimals when PLACES says so.
double half_unit_e(double v) {
  if (v == 0.0) return 0.0005;
  return 0.5 * std::pow(10.0, std::floor(std::log10(std::fabs(v))) - 3.0);
}
constexpr double kHalfCent = 0.005;

// A row of section VIb's vessel table: its words ("Max. VFx+:", "Mean
// load:", ...) and force x, y, z, moment x, y, z.
struct LoadRow {
  std::string label;
  std::array<double, 6> v{};
  bool storm() const { return label.starts_with("Max.") || label.starts_with("Min."); }
  bool mean() const { return label.starts_with("Mean"); }
};

std::vector<LoadRow> vessel_table(const std::vector<std::string>& lowout) {
  std::size_t at = lowout.size();
  for (std::size_t i = 0; i < lowout.size(); ++i)
    if (lowout[i].find("Resolved in VESSEL Coordinates") != std::string::npos) at = i;
  std::vector<LoadRow> rows;
  for (std::size_t i = at + 1; i < lowout.size(); ++i) {
    const std::string& line = lowout[i];
    const std::size_t colon = line.rfind(':');
    if (colon == std::string::npos || line.find("---") != std::string::npos) {
      if (!rows.empty()) break;
      continue;
    }
    const std::vector<double> v = testing::number_words(line.substr(colon + 1));
    if (v.size() != 6u) break;
    LoadRow r;
    r.label = line.substr(1, colon);
    std::copy(v.begin(), v.end(), r.v.begin());
    rows.push_back(r);
  }
  return rows;
}

// The headings (degrees) of the lines of section VIb's notes that hold
// PIECE.
std::vector<double> note_headings(const std::vector<std::string>& lowout, std::string_view piece) {
  std::vector<double> yaws;
  for (const std::string& line : lowout) {
    if (line.find(piece) == std::string::npos || !line.ends_with(')')) continue;
    std::string pose = line.substr(line.rfind('('));
    std::replace_if(pose.begin(), pose.end(), [](char c) { return c == '(' || c == ')' || c == ','; }, ' ');
    const std::vector<double> v = testing::number_words(pose);
    if (!v.empty()) yaws.push_back(v.back());
  }
  return yaws;
}

// The numbers of the first record of the static report's full-environment
// section that starts (after its blanks) with LABEL.
std::vector<double> meanout_row(const std::vector<std::string>& meanout, std::string_view label) {
  bool in_section = false;
  for (const std::string& line : meanout) {
    if (line.find("IIb.  Full-Environment Equilibrium Summary") != std::string::npos) in_section = true;
    if (!in_section) continue;
    const std::size_t at = line.find(label);
    if (at == std::string::npos || line.find_first_not_of(' ') != at) continue;
    return testing::number_words(line.substr(line.find(')', at) + 1));
  }
  ADD_FAILURE() << "no \"" << label << "\" in section IIb";
  return {};
}

// Section Vb's motions along the mean offset: the mean offset and the most
// probable extremes that increase and that reduce it.
struct AlongOffset {
  double offset = NAN, increase = NAN, reduce = NAN;
};

AlongOffset along_offset(const std::vector<std::string>& lowout) {
  AlongOffset a;
  const auto last_number = [](const std::string& line) {
    const std::vector<double> v = testing::number_words(line);
    return v.empty() ? NAN : v.back();
  };
  for (const std::string& line : lowout) {
    if (line.find("Offset associated with mean environment") != std::string::npos) {
      if (!std::isnan(a.offset)) break;  // the next block: across the offset
      a.offset = last_number(line.substr(0, line.rfind(' ', line.find_last_not_of(' '))));
    } else if (!std::isnan(a.offset) && line.find("Most probable extreme (MPE)") != std::string::npos) {
      const double mpe = last_number(line.substr(0, line.rfind(' ', line.find_last_not_of(' '))));
      (std::isnan(a.increase) ? a.increase : a.reduce) = mpe;
    }
  }
  return a;
}

std::vector<testing::ReadRow> summary_rows(const std::string& xcldat, std::string_view label) {
  std::vector<testing::ReadRow> rows;
  for (const testing::ReadRow& r : testing::statistics_rows(xcldat))
    if (r.label == label) rows.push_back(r);
  EXPECT_FALSE(rows.empty()) << "no row " << label;
  return rows;
}

// ---------------------------------------------------------------------------

class SummaryFrames : public ::testing::TestWithParam<Tow> {};

// Every block's load rows: mean, low-frequency maximum and minimum from the
// vessel table, components and the two horizontal resultants (the
// resultant's minimum, which also looks at the one-sigma snapshots the table
// does not print, at most the table's smallest and at least 0).
TEST_P(SummaryFrames, LoadRowsAreTheVesselTable) {
  for (const bool legacy : {false, true}) {
    SCOPED_TRACE(legacy ? "legacy" : "current");
    const TowRun& r = run_of(GetParam(), legacy);
    const std::vector<LoadRow> table = vessel_table(r.lowout);
    ASSERT_EQ(table.size(), legacy ? 7u : 9u);
    const auto mean = std::find_if(table.begin(), table.end(), [](const LoadRow& t) { return t.mean(); });
    ASSERT_NE(mean, table.end());

    const struct {
      const char* label;
      int c;
    } components[] = {{"VFx", 0}, {"VFy", 1}, {"VFz+", 2}, {"VMx", 3}, {"VMy", 4}};
    for (const auto& [label, c] : components) {
      SCOPED_TRACE(label);
      double high = mean->v[c], low = mean->v[c], slack = 0.0;
      for (const LoadRow& t : table) {
        const double tolerance = c < 3 ? kHalfCent : half_unit_e(t.v[c]);
        slack = std::max(slack, tolerance);
        if (!t.storm()) continue;
        high = std::max(high, t.v[c]);
        low = std::min(low, t.v[c]);
      }
      const double tolerance = kHalfCent + slack + 1e-9;
      for (const testing::ReadRow& row : summary_rows(r.xcldat, label)) {
        EXPECT_NEAR(row.v[testing::kMean], mean->v[c], tolerance);
        EXPECT_NEAR(row.v[testing::kLfMax], high, tolerance);
        EXPECT_NEAR(row.v[testing::kLfMin], low, tolerance);
      }
    }

    const struct {
      const char* label;
      int x, y;
    } resultants[] = {{"VFxy", 0, 1}, {"VMxy", 3, 4}};
    for (const auto& [label, x, y] : resultants) {
      SCOPED_TRACE(label);
      const auto size = [&](const LoadRow& t) { return std::hypot(t.v[x], t.v[y]); };
      double high = size(*mean), smallest = size(*mean), slack = 0.0;
      for (const LoadRow& t : table) {
        slack = std::max(slack, x < 3 ? 2 * kHalfCent : half_unit_e(t.v[x]) + half_unit_e(t.v[y]));
        smallest = std::min(smallest, size(t));
        if (t.storm()) high = std::max(high, size(t));
      }
      const double tolerance = kHalfCent + slack + 1e-9;
      for (const testing::ReadRow& row : summary_rows(r.xcldat, label)) {
        EXPECT_NEAR(row.v[testing::kMean], size(*mean), tolerance);
        EXPECT_NEAR(row.v[testing::kLfMax], high, tolerance);
        EXPECT_LE(row.v[testing::kLfMin], smallest + tolerance);
        EXPECT_GE(row.v[testing::kLfMin], 0.0);
      }
    }
  }
}

// The static report's vessel column holds the mean mooring load in the same
// axes as section VIb's vessel table: force and moment equal its mean row
// (the statics and the excursion stage evaluate the same mooring at the same
// pose), and its plan-view force is the resultant of the column's own x and
// y.
TEST_P(SummaryFrames, StaticVesselColumnIsTheVesselTablesMean) {
  for (const bool legacy : {false, true}) {
    SCOPED_TRACE(legacy ? "legacy" : "current");
    const TowRun& r = run_of(GetParam(), legacy);
    const std::vector<LoadRow> table = vessel_table(r.lowout);
    const auto mean = std::find_if(table.begin(), table.end(), [](const LoadRow& t) { return t.mean(); });
    ASSERT_NE(mean, table.end());
    const char* const rows[] = {"X Mooring Force (", "Y Mooring Force (", "Z Mooring Force (",
                                "X Mooring Moment (", "Y Mooring Moment (", "Z Mooring Moment ("};
    double column[6] = {};
    for (int c = 0; c < 6; ++c) {
      SCOPED_TRACE(rows[c]);
      const std::vector<double> v = meanout_row(r.meanout, rows[c]);
      ASSERT_EQ(v.size(), 3u);
      column[c] = v[1];
      const double tolerance = kHalfCent + (c < 3 ? kHalfCent : half_unit_e(mean->v[c])) + 1e-9;
      EXPECT_NEAR(column[c], mean->v[c], tolerance);
    }
    const std::vector<double> plan = meanout_row(r.meanout, "Total Plan View Force (");
    ASSERT_EQ(plan.size(), 3u);
    EXPECT_NEAR(plan[1], std::hypot(column[0], column[1]), 2 * kHalfCent);
  }
}

// The yaw row: its low-frequency extremes are the largest and smallest
// heading of the storm turnarounds that section VIb's notes list, about the
// mean heading. In the legacy variant the low-frequency yaw deviation (half
// the one-sigma and a quarter of the two-sigma turnarounds' yaw spread,
// averaged) is a quarter of the two-sigma spread: the single-point branch's
// yaw excursion grows in proportion to the level.
TEST_P(SummaryFrames, YawRowFromTheTurnaroundHeadings) {
  for (const bool legacy : {false, true}) {
    SCOPED_TRACE(legacy ? "legacy" : "current");
    const TowRun& r = run_of(GetParam(), legacy);
    std::vector<double> storm;
    for (const char* label : {"\"Maximum VFx+\"", "\"Maximum VFy+\"", "\"Minimum VFx-\"", "\"Minimum VFy-\""}) {
      const std::vector<double> yaw = note_headings(r.lowout, label);
      ASSERT_EQ(yaw.size(), 1u) << label;
      storm.push_back(yaw[0]);
    }
    for (const testing::ReadRow& row : summary_rows(r.xcldat, "Yaw")) {
      // The notes may print a heading a turn away from the row's (kept in
      // (-180, 180]): each is taken about the row's mean.
      const double mean = row.v[testing::kMean];
      const auto about_mean = [mean](double h) { return mean + std::remainder(h - mean, 360.0); };
      double high = -1e30, low = 1e30;
      for (const double h : storm) high = std::max(high, about_mean(h)), low = std::min(low, about_mean(h));
      EXPECT_NEAR(row.v[testing::kLfMax], high, 0.01);
      EXPECT_NEAR(row.v[testing::kLfMin], low, 0.01);
      EXPECT_GT(row.v[testing::kLfMax], row.v[testing::kMean]);
      EXPECT_LT(row.v[testing::kLfMin], row.v[testing::kMean]);
      if (!legacy) continue;
      const std::vector<double> plus = note_headings(r.lowout, "Sigma+\" offset");
      const std::vector<double> minus = note_headings(r.lowout, "Sigma-\" offset");
      ASSERT_EQ(plus.size(), 1u);
      ASSERT_EQ(minus.size(), 1u);
      EXPECT_NEAR(row.v[testing::kLfRms], std::fabs(about_mean(plus[0]) - about_mean(minus[0])) / 4.0, 0.01);
    }
  }
}

// The yaw row lies about its mean heading in every block, both variants:
// with the mean heading near half a turn (the tug turned to 180 degrees),
// some turnaround headings are kept near -180 degrees, a turn from the
// others, and none of the row's extremes may be taken a turn away. The
// wave-frequency yaw moves the net extremes off the mean to both sides.
TEST_P(SummaryFrames, YawRowAboutItsMeanHeading) {
  for (const bool legacy : {false, true}) {
    SCOPED_TRACE(legacy ? "legacy" : "current");
    const TowRun& r = run_of(GetParam(), legacy);
    for (const testing::ReadRow& row : summary_rows(r.xcldat, "Yaw")) {
      const double mean = row.v[testing::kMean];
      for (const int c : {testing::kLfMax, testing::kLfMin, testing::kNetMax, testing::kNetMin})
        EXPECT_LT(std::fabs(row.v[c] - mean), 30.0) << "column " << c;
      EXPECT_GT(row.v[testing::kNetMax], mean);
      EXPECT_LT(row.v[testing::kNetMin], mean);
    }
  }
}

// The plan-offset rows against the excursion stage's own report, every
// block, both variants: "Gx" and "Gy" have the mean vessel offset of
// section VIb's notes as their mean and its most probable boundaries as
// their low-frequency extremes. In the current variant, whose region is
// swung about the mooring point, "Gxy" is the mean offset along the mean
// offset of section Vb and its most probable extremes along it, each side.
// Each value read twice in print may differ by half a unit of each's last
// place, a sum of printed values by one more.
TEST_P(SummaryFrames, LowFrequencyExtremesAreTheExcursionStagesOwn) {
  for (const bool legacy : {false, true}) {
    SCOPED_TRACE(legacy ? "legacy" : "current");
    const TowRun& r = run_of(GetParam(), legacy);
    const std::optional<std::vector<double>> mean = testing::after(r.lowout, "The mean vessel offset:");
    ASSERT_TRUE(mean && mean->size() == 3u);
    const struct {
      const char* label;
      const char* boundaries;
      double mean;
    } offsets[] = {{"Gx", "Most Probable Gx Boundaries:", (*mean)[0]},
                   {"Gy", "Most Probable Gy Boundaries:", (*mean)[1]}};
    for (const auto& o : offsets) {
      SCOPED_TRACE(o.label);
      const std::optional<std::vector<double>> box = testing::after(r.lowout, o.boundaries);
      ASSERT_TRUE(box && box->size() == 2u);
      for (const testing::ReadRow& row : summary_rows(r.xcldat, o.label)) {
        EXPECT_NEAR(row.v[testing::kMean], o.mean, 2 * kHalfCent + 1e-9);
        EXPECT_NEAR(row.v[testing::kLfMax], (*box)[0], 2 * kHalfCent + 1e-9);
        EXPECT_NEAR(row.v[testing::kLfMin], (*box)[1], 2 * kHalfCent + 1e-9);
      }
    }
    if (legacy) continue;
    const AlongOffset along = along_offset(r.lowout);
    ASSERT_FALSE(std::isnan(along.offset) || std::isnan(along.increase) || std::isnan(along.reduce));
    for (const testing::ReadRow& row : summary_rows(r.xcldat, "Gxy")) {
      EXPECT_NEAR(row.v[testing::kMean], along.offset, 2 * kHalfCent + 1e-9);
      EXPECT_NEAR(row.v[testing::kLfMax], along.offset + along.increase, 3 * kHalfCent + 1e-9);
      EXPECT_NEAR(row.v[testing::kLfMin], along.offset + along.reduce, 3 * kHalfCent + 1e-9);
    }
  }
}

// The line rows of every block against the line loads they summarise, both
// variants: the mean, the low-frequency extremes, the wave-frequency extreme
// and the net extremes of section XII's line table and of the storm states
// of section VIa, each to its printed digits.
TEST_P(SummaryFrames, LineRowsAreTheLineTable) {
  for (const bool legacy : {false, true}) {
    SCOPED_TRACE(legacy ? "legacy" : "current");
    const TowRun& r = run_of(GetParam(), legacy);
    const std::map<std::string, testing::LineSection> sections = testing::line_sections(r.ranout);
    ASSERT_TRUE(sections.contains("XII")) << r.ranout;
    const testing::LineSection& xii = sections.at("XII");
    ASSERT_FALSE(std::isnan(xii.top.mean) || std::isnan(xii.top.low)) << r.ranout;
    testing::expect_line_rows_are_the_reports(r.xcldat, r.lowout, xii);
  }
}

INSTANTIATE_TEST_SUITE_P(Tows, SummaryFrames, ::testing::ValuesIn(kTows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
