// One tow, one answer: the whole-run tow, run as the editor saves it in
// English units and again after the editor has converted it to metric units
// (page 1, item 3, "Convert ALL data values", then End of Session and save),
// gives the same mean equilibrium, low-frequency periods, damping and storm
// extremes, the same storm extreme line loads, the same summary rows and the
// same regular-wave line endpoint motions and loads once the English values
// are converted here (ft to m, kips to metric tons, ft-kips to t-m). The
// barge towed (also in a 15-ft and an 11-ft sea, in winds and currents from
// three sides, its heading held) and the tug moored alone (also under a
// damped user force, a yaw table of its own, a held heading), each in both
// variants of the excursion stage.
//
// Tolerance: every printed value carries half a unit of its last place, and
// on top of that 5e-4 of the value. The metric run starts from inputs
// converted and rounded to float, and its solvers stop on tolerances that
// are the same quantities; that moves results by up to about 3e-4 of the
// value (the storm extreme line loads). The faults this guards against are
// larger: line tables from a smallest load of 0.05 t instead of 0.05 kips
// move the tow's surge period by 4.5 %, an upper acceleration point 100 m
// instead of 100 ft above the keel the upper accelerations by 20 % and more,
// a wave-group correction that starts at a mean force of 0.1 t instead of
// 0.1 kips the anchored tug's surge extreme in a 3.8-ft sea by 13 %
// (kSlackLineRelative for that tug), and a metric wind and current load
// constant 1.2e-4 short of the English one turned the tow in the 15-ft sea
// by 0.004 degrees (its mean x offset by 0.26 ft, 1.2 %, its yaw moment per
// degree and its storm line load by 9e-4) and moved the 6-s minimum line
// load of the tow in the 11-ft sea by 3 %. A vessel swinging on a long
// towline has low-frequency periods that 32-bit springs resolve to 2e-3
// only (kSwingRelative); springs differenced over 0.1 m instead of 0.1 ft,
// which moved the anchored tug's sway period by 6e-4, lie within that and
// are caught by MooringSprings.OneStepInBothUnitSystems.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <initializer_list>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "records/codes.hpp"
#include "records/tpcm.hpp"
#include "run/run_outcome.hpp"
#include "session/towed.hpp"
#include "support/console_session.hpp"
#include "support/full_run_case.hpp"
#include "support/linked_state.hpp"
#include "support/stat_rows.hpp"
#include "support/stops.hpp"
#include "support/text_checks.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::ConsoleSession;
using testing::split_lines;

// The exact factors from English to metric units.
constexpr double kMetresPerFoot = 0.3048;
constexpr double kTonnesPerKip = 0.45359237;

// Angle: degrees, one direction however it is wrapped (180 and -180).
enum class Dimension { None, Angle, Length, Force, Moment, Stiffness };

double factor(Dimension d) {
  switch (d) {
    case Dimension::Length:
      return kMetresPerFoot;
    case Dimension::Force:
      return kTonnesPerKip;
    case Dimension::Moment:
      return kTonnesPerKip * kMetresPerFoot;
    case Dimension::Stiffness:
      return kTonnesPerKip / kMetresPerFoot;
    case Dimension::None:
    case Dimension::Angle:
      break;
  }
  return 1.0;
}

constexpr double kRelative = 5e-4;
// A vessel swinging on a towline 1,800 ft or more long has its low-frequency
// periods, dampings and extremes held to kSwingRelative (its springs' 32-bit
// resolution); the mean equilibrium, line loads and summary rows to
// kRelative.
using testing::kSwingRelative;
// The anchored tug in a sea of its own hangs on a slack towline, whose
// restoring changes steeply with the offset: the 32-bit rounding of the
// converted inputs and of the solvers' steps in metres moves its surge
// period by 1.1e-3 of the value (724.58 s against 723.77 s), its extremes
// and line loads by less.
constexpr double kSlackLineRelative = 1.5e-3;
// The tow in the 15-ft sea lies nearly abeam of the tug, its heading held by
// yaw moments that nearly balance, so that its mean x offset turns with its
// heading by 33 ft a degree. In English units alone a current 5e-6 of its
// speed faster or slower (1e-5 of its load) moves that offset, -21.22 ft,
// by 0.03 ft and the 6-s regular wave's peak line load, 93.98 kips, by
// 0.04 kips; the metric case differs from the English one by more than that
// in its definition (a gravity of 9.8 m/s^2 is 32.152 ft/s^2 to 6.6e-6, the
// knot 0.5142 m/s is 1.687 ft/s to 4.7e-6). Its mean equilibrium, summary
// rows (their mean offsets) and regular-wave loads are held to this share.
constexpr double kBalancedHeadingRelative = 2.5e-3;
// The metric value against the English one converted, each printed to
// within half of `half_unit` both ways, and to within `relative` of the
// English value SCALE (the value itself unless given) converted.
void expect_converted(double english, double metric, Dimension d, double half_unit, double relative,
                      const std::string& where, std::optional<double> scale = std::nullopt) {
  const double f = factor(d);
  const double want = f * english;
  if (d == Dimension::Angle) metric = want + std::remainder(metric - want, 360.0);
  EXPECT_NEAR(metric, want, half_unit + f * half_unit + relative * f * std::fabs(scale.value_or(english)))
      << where << ": English " << english << ", metric " << metric;
}

// The last number of a line ("... storm     56.77 feet" gives 56.77).
std::optional<double> last_number(const std::string& line) {
  const std::vector<double> v = testing::number_words(line);
  if (v.empty()) return std::nullopt;
  return v.back();
}

struct Reports {
  std::string meanout, lowout, ranout, xcldat, dynout;
};

// harlox on the case saved in the session's folder, keyboard closed.
Reports run(ConsoleSession& session, bool legacy_lf) {
  testing::reset_linked_state();
  session.keyboard({});
  std::vector<std::string_view> args = {"-s"};
  if (legacy_lf) args.push_back("--legacy-lf");
  const testing::RunOutcome out = testing::run_harlox(session, args);
  EXPECT_EQ(out.status, 0) << testing::file_text(session, "Diagnostics.ktxt");
  return {testing::file_text(session, "MEANOUT.ktxt"), testing::file_text(session, "LOWOUT.ktxt"),
          testing::file_text(session, "RANOUT.ktxt"), testing::file_text(session, "XCLDAT.ktxt"),
          testing::file_text(session, "DYNOUT.ktxt")};
}

// The editor converts the saved case to metric units and saves it.
void convert_to_metric(ConsoleSession& session) {
  testing::reset_linked_state();
  session.keyboard({"M", "3", "2", "", "L", "1"});
  EXPECT_EQ(testing::stop_status(TOWED), 0) << session.screen();
  EXPECT_EQ(session.keys_left(), 0u);
  testing::reset_linked_state();
  ASSERT_TRUE(testing::load_saved_case());
  EXPECT_EQ(tpcm.NUNTS, kUnitsMetric);
}

// ---------------------------------------------------------------------------
// The comparisons.

// "MEANOUT.ktxt", both equilibrium summaries: every row of a quantity in
// each of its columns (forces, moments, offsets, angles, the force-offset
// slopes and the yaw moment per degree), each by the unit its label names in
// English and the one the metric label must name; and every line's row (the
// tensions at both ends and the horizontal tension, the separation and the
// bottom length, the plan and profile angles). Headings that name a unit
// hold no number and are passed over.
void compare_mean_equilibrium(const std::string& english, const std::string& metric, double relative) {
  const std::vector<std::string> e = split_lines(english), m = split_lines(metric);
  ASSERT_EQ(e.size(), m.size());
  struct Unit {
    std::string_view english, metric;
    Dimension d;
  };
  static constexpr Unit kUnits[] = {
      {"(k.lbs)", "(m.ton)", Dimension::Force},           {"(ft-kp)", "(ton-m)", Dimension::Moment},
      {"(ft)", "(m.)", Dimension::Length},                {"(deg)", "(deg)", Dimension::Angle},
      {"(k.lbs/ft;", "(m.ton/m.;", Dimension::Stiffness}, {"(ft-kp/deg;", "(ton-m/deg;", Dimension::Moment},
  };
  static const std::vector<Dimension> kLineColumns = {Dimension::Force,  Dimension::Force, Dimension::Force,
                                                      Dimension::Length, Dimension::Length, Dimension::Angle,
                                                      Dimension::Angle};
  int rows = 0, line_rows = 0;
  for (std::size_t i = 0; i < e.size(); ++i) {
    const std::string where = "MEANOUT line " + std::to_string(i + 1) + ": " + e[i];
    std::string first;
    std::istringstream(e[i]) >> first;
    // A line's row starts with its number and type, "1/a"; a quantity's
    // row with a label that ends in its unit.
    const bool line_row = !first.empty() && std::isdigit(static_cast<unsigned char>(first[0])) != 0 &&
                          first.find('/') != std::string::npos;
    std::vector<Dimension> columns;
    std::string e_values, m_values;
    if (line_row) {
      const std::size_t after = e[i].find(first) + first.size();
      ASSERT_EQ(m[i].substr(0, after), e[i].substr(0, after)) << where;
      e_values = e[i].substr(after);
      m_values = m[i].substr(after);
      columns = kLineColumns;
    } else {
      const Unit* unit = nullptr;
      for (const Unit& u : kUnits) {
        if (e[i].find(u.english) == std::string::npos) continue;
        unit = &u;
        break;
      }
      if (unit == nullptr) continue;
      const std::size_t at = e[i].find(unit->english), m_at = m[i].find(unit->metric);
      ASSERT_NE(m_at, std::string::npos) << where << "\n" << m[i];
      e_values = e[i].substr(e[i].find(')', at) + 1);
      m_values = m[i].substr(m[i].find(')', m_at) + 1);
      columns.assign(testing::number_words(e_values).size(), unit->d);
    }
    const std::vector<double> a = testing::number_words(e_values), b = testing::number_words(m_values);
    ASSERT_EQ(a.size(), b.size()) << where << "\n" << m[i];
    if (a.empty()) continue;
    ASSERT_EQ(a.size(), columns.size()) << where;
    for (std::size_t k = 0; k < a.size(); ++k) expect_converted(a[k], b[k], columns[k], 0.005, relative, where);
    ++(line_row ? line_rows : rows);
  }
  // The still-water summary and the full environment's: their forces,
  // moments and slopes, the offsets in the second, a line row in each.
  EXPECT_GE(rows, 30);
  EXPECT_GE(line_rows, 2);
}

// One LOWOUT line's value, its last number, in metric against English: in
// meters where the English line says feet, else (degrees, seconds, percent)
// the same figure. False when either line holds no number.
bool expect_lowout_line_converted(const std::string& english, const std::string& metric, double relative,
                                  const std::string& where) {
  Dimension d = Dimension::None;
  if (english.find(" feet") != std::string::npos) {
    d = Dimension::Length;
    EXPECT_NE(metric.find(" meters"), std::string::npos) << metric;
  }
  const auto a = last_number(english), b = last_number(metric);
  EXPECT_TRUE(a && b) << english << "\n" << metric;
  if (!a || !b) return false;
  expect_converted(*a, *b, d, 0.005, relative, where + ": " + english + "\n against " + metric);
  return true;
}

// "LOWOUT.ktxt": each mode's undamped period and net damping, and every
// storm extreme (feet or degrees; metres or degrees), line for line.
void compare_low_frequency_modes(const std::string& english, const std::string& metric, double relative,
                                 std::string_view source) {
  const std::vector<std::string> e = split_lines(english), m = split_lines(metric);
  ASSERT_EQ(e.size(), m.size());
  enum { kPeriod, kDamping, kExtreme, kBySource };
  const std::string_view labels[] = {"Undamped period ", "Net equivalent linear damping ",
                                     "Most probable extreme (MPE)", "Damping due to "};
  int found[4] = {0, 0, 0, 0};
  int source_lines = 0;
  for (std::size_t i = 0; i < e.size(); ++i) {
    if (!source.empty() && e[i].find(source) != std::string::npos) ++source_lines;
    for (int k = kPeriod; k <= kBySource; ++k) {
      const std::string_view label = labels[k];
      if (e[i].find(label) == std::string::npos) continue;
      ASSERT_NE(m[i].find(label), std::string::npos) << m[i];
      if (!expect_lowout_line_converted(e[i], m[i], relative, "LOWOUT line " + std::to_string(i + 1))) return;
      ++found[k];
    }
  }
  // Surge, sway and yaw; a storm extreme on each side of each.
  EXPECT_EQ(found[kPeriod], 3);
  EXPECT_EQ(found[kDamping], 3);
  EXPECT_GE(found[kExtreme], 6);
  // The case's own damping source, in each of the three modes.
  if (!source.empty()) {
    EXPECT_EQ(source_lines, 3) << source;
  }
}

// The lines of a block of LOWOUT's single-amplitude dynamics: from the line
// that holds one of STARTS (the present layout's heading, the legacy one's)
// up to the first that holds one of ENDS.
std::vector<std::string> mode_block(const std::string& lowout, std::initializer_list<std::string_view> starts,
                                    std::initializer_list<std::string_view> ends) {
  const auto holds = [](const std::string& line, std::initializer_list<std::string_view> texts) {
    for (const std::string_view t : texts) {
      if (line.find(t) != std::string::npos) return true;
    }
    return false;
  };
  std::vector<std::string> block;
  bool in = false;
  for (const std::string& line : split_lines(lowout)) {
    if (!in && holds(line, starts)) {
      in = true;
      continue;
    }
    if (in && holds(line, ends)) break;
    if (in) block.push_back(line);
  }
  return block;
}

// Mode 2: the orthogonal block of the present layout, the low sway-yaw block
// of the legacy one.
std::vector<std::string> sway_block(const std::string& lowout) {
  return mode_block(lowout, {"MOORING CENTROID MOTIONS ORTHOGONAL TO MEAN OFFSET", "Low Sway-Yaw normal mode:"},
                    {">>> YAW", "*******"});
}

// Mode 3: the yaw block of the present layout, the high sway-yaw block of
// the legacy one; the section of the line loads follows either.
std::vector<std::string> yaw_block(const std::string& lowout) {
  return mode_block(lowout, {">>> YAW", "High Sway-Yaw normal mode:"}, {"**"});
}

// A block, row by row: each source's variation on each side, the totals and
// the storm extremes (feet against meters, or degrees both). A source whose
// variance had no unit of its own (the arm times a bare number) prints the
// same figure in both and fails here; a yaw whose variance had one prints
// another figure in each. The count of each kind of row found, and the
// smallest wave drag printed.
struct BlockRows {
  int sources = 0, wave_drag = 0, extremes = 0;
  double least_wave_drag = 0.0;  // in size
};
BlockRows compare_block(const std::vector<std::string>& e, const std::vector<std::string>& m, double relative,
                        std::string_view name) {
  BlockRows found;
  EXPECT_EQ(e.size(), m.size()) << name;
  if (e.size() != m.size()) return found;
  for (std::size_t i = 0; i < e.size(); ++i) {
    const bool source = e[i].find(" sigma variation; ") != std::string::npos;
    const bool total = e[i].find("Total ") != std::string::npos;
    const bool extreme = e[i].find("Most probable extreme (MPE)") != std::string::npos;
    if (!source && !total && !extreme) continue;
    if (!expect_lowout_line_converted(e[i], m[i], relative, "LOWOUT " + std::string(name))) continue;
    found.sources += source ? 1 : 0;
    if (source && e[i].find("wave drag") != std::string::npos) {
      const double drag = std::fabs(*last_number(e[i]));
      found.least_wave_drag = found.wave_drag == 0 ? drag : std::min(found.least_wave_drag, drag);
      ++found.wave_drag;
    }
    found.extremes += extreme ? 1 : 0;
  }
  return found;
}

// "RANOUT.ktxt", section XII: the line table's ends (mean, maximum and
// minimum at each end, then the parts of the maximum) and the node table's
// fairlead and anchor rows; every value a load.
void compare_storm_line_loads(const std::string& english, const std::string& metric, double relative) {
  const std::vector<std::string> e = split_lines(english), m = split_lines(metric);
  ASSERT_EQ(e.size(), m.size());
  bool in_xii = false;
  int rows = 0;
  for (std::size_t i = 0; i < e.size(); ++i) {
    if (e[i].find("XII. Estimated Storm Extreme Line Loads") != std::string::npos) in_xii = true;
    if (!in_xii) continue;
    std::string e_values, m_values;
    if (e[i].starts_with("   1/")) {
      e_values = e[i].substr(6);
      m_values = m[i].substr(6);
    } else if (e[i].find("(F'lead)") != std::string::npos || e[i].find("(Anchor)") != std::string::npos) {
      e_values = e[i].substr(e[i].find(')') + 1);
      m_values = m[i].substr(m[i].find(')') + 1);
    } else {
      continue;
    }
    const std::vector<double> a = testing::number_words(e_values), b = testing::number_words(m_values);
    ASSERT_EQ(a.size(), b.size()) << e[i] << "\n" << m[i];
    ASSERT_GE(a.size(), 5u) << e[i];
    for (std::size_t k = 0; k < a.size(); ++k) {
      expect_converted(a[k], b[k], Dimension::Force, 0.005, relative,
                       "RANOUT line " + std::to_string(i + 1) + ": " + e[i]);
    }
    ++rows;
  }
  EXPECT_GE(rows, 4);
}

// The unit of a summary row by its label.
std::optional<Dimension> row_dimension(const std::string& label) {
  static const std::map<std::string, Dimension> kRows = {
      {"Gx", Dimension::Length},           {"Gy", Dimension::Length},        {"Gxy", Dimension::Length},
      {"Gz", Dimension::Length},           {"RelBow", Dimension::Length},    {"RelMoon", Dimension::Length},
      {"RelMoorCentr", Dimension::Length}, {"Roll", Dimension::None},        {"Pitch", Dimension::None},
      {"Yaw", Dimension::None},            {"VFx", Dimension::Force},        {"VFy", Dimension::Force},
      {"VFxy", Dimension::Force},          {"VFz", Dimension::Force},        {"VFz+", Dimension::Force},
      {"F'lead", Dimension::Force},        {"Anchor", Dimension::Force},     {"VMx", Dimension::Moment},
      {"VMy", Dimension::Moment},          {"VMxy", Dimension::Moment},      {"Vx-Acc Lo", Dimension::Length},
      {"Vy-Acc Lo", Dimension::Length},    {"Vz-Acc Lo", Dimension::Length}, {"Vx-Acc Hi", Dimension::Length},
      {"Vy-Acc Hi", Dimension::Length},    {"Vz-Acc Hi", Dimension::Length},
  };
  const auto it = kRows.find(label);
  if (it == kRows.end()) return std::nullopt;
  return it->second;
}

// "XCLDAT.ktxt": every statistics row of every block, column by column; the
// bandwidth and the two periods keep their units.
void compare_summary(const std::string& english, const std::string& metric, double relative) {
  using testing::ReadRow;
  const std::vector<ReadRow> e = testing::statistics_rows(english), m = testing::statistics_rows(metric);
  ASSERT_EQ(e.size(), m.size());
  ASSERT_GT(e.size(), 20u);
  for (std::size_t i = 0; i < e.size(); ++i) {
    ASSERT_EQ(e[i].label, m[i].label);
    const auto d = row_dimension(e[i].label);
    ASSERT_TRUE(d) << "a summary row of no known unit: " << e[i].label;
    for (int c = 0; c < 12; ++c) {
      const bool own_unit = c == testing::kBandwidth || c == testing::kSpecPeak || c == testing::kZeroUp;
      const double half_unit = c == testing::kBandwidth ? 0.00005 : 0.005;
      expect_converted(e[i].v[static_cast<std::size_t>(c)], m[i].v[static_cast<std::size_t>(c)],
                       own_unit ? Dimension::None : *d, half_unit, relative,
                       "XCLDAT row " + std::to_string(i + 1) + " " + e[i].label + ", column " + std::to_string(c + 1));
    }
  }
}

// "DYNOUT.ktxt", sections VII and VIII: the header's wave height, water
// depth and endpoint separation, and every row of the regular-wave table:
// the wave length, the end motions per unit wave amplitude (ft/ft against
// m/m), every peak and minimum load, and each phase to within the degree its
// truncation to an integer may take (a phase near 180 degrees may print as
// its other side). A minimum load is the mean load less the amplitude, and
// carries their error: its share is taken of the peak beside it (39.39
// kips less twice 16.40 kips leaves 6.60 kips, and 5e-4 of the amplitude is
// 0.12 % of that minimum).
void compare_line_endpoint_loads(const std::string& english, const std::string& metric, double relative) {
  const std::vector<std::string> e = split_lines(english), m = split_lines(metric);
  ASSERT_EQ(e.size(), m.size());
  enum class Section { None, Motions, Loads } section = Section::None;
  int rows = 0;
  for (std::size_t i = 0; i < e.size(); ++i) {
    const std::string where = "DYNOUT line " + std::to_string(i + 1) + ": " + e[i];
    if (e[i].find("VII.  Line Endpoint Motion/Load Data") != std::string::npos) section = Section::Motions;
    if (e[i].find("VIII. Dynamic/Static Line Load Comparison") != std::string::npos) section = Section::Loads;
    if (section == Section::None) continue;
    for (const std::string_view label : {"Wave height ....", "Water depth ....", "Endpoint separation ...."}) {
      if (e[i].find(label) == std::string::npos) continue;
      ASSERT_NE(m[i].find(label), std::string::npos) << m[i];
      EXPECT_NE(e[i].find(" ft"), std::string::npos) << e[i];
      EXPECT_NE(m[i].find(" m."), std::string::npos) << m[i];
      const auto a = testing::number_words(e[i]), b = testing::number_words(m[i]);
      ASSERT_TRUE(!a.empty() && !b.empty()) << e[i] << "\n" << m[i];
      expect_converted(a.front(), b.front(), Dimension::Length, 0.05, relative, where);
    }
    // A row: period F7.2, wave length F8.1, wave column F7.1, then four
    // amplitude/phase pairs (F9.2, "/", I4).
    constexpr std::size_t kRowWidth = 78, kFirstPair = 22, kPairWidth = 14;
    auto is_row = [&](const std::string& line) {
      if (line.size() != kRowWidth) return false;
      for (std::size_t k = 0; k < 4; ++k) {
        if (line[kFirstPair + 9 + k * kPairWidth] != '/') return false;
      }
      return true;
    };
    if (!is_row(e[i])) continue;
    ASSERT_TRUE(is_row(m[i])) << where << "\n" << m[i];
    auto field = [](const std::string& line, std::size_t from, std::size_t width) {
      return std::stod(line.substr(from, width));
    };
    expect_converted(field(e[i], 0, 7), field(m[i], 0, 7), Dimension::None, 0.005, relative, where + " (period)");
    expect_converted(field(e[i], 7, 8), field(m[i], 7, 8), Dimension::Length, 0.05, relative, where + " (length)");
    expect_converted(field(e[i], 15, 7), field(m[i], 15, 7), Dimension::None, 0.05, relative, where + " (wave)");
    for (std::size_t k = 0; k < 4; ++k) {
      const std::size_t at = kFirstPair + k * kPairWidth;
      const Dimension d = section == Section::Motions && k < 2 ? Dimension::None : Dimension::Force;
      const std::string pair = where + " (pair " + std::to_string(k + 1) + ")";
      // Loads come as (peak, minimum) pairs of pairs.
      const bool minimum = d == Dimension::Force && k % 2 == 1;
      const std::optional<double> scale =
          minimum ? std::optional<double>(field(e[i], at - kPairWidth, 9)) : std::nullopt;
      expect_converted(field(e[i], at, 9), field(m[i], at, 9), d, 0.005, relative, pair, scale);
      const double turn = std::fabs(field(e[i], at + 10, 4) - field(m[i], at + 10, 4));
      EXPECT_LE(std::min(turn, std::fabs(turn - 360.0)), 1.0) << pair << " (phase)\n" << m[i];
    }
    ++rows;
  }
  EXPECT_GT(rows, 0);
}

// ---------------------------------------------------------------------------

struct Conversion {
  const char* name;
  void (*change)(TPCM&);         // on top of the whole-run tow
  bool legacy_lf;                // harlox --legacy-lf
  double relative = kRelative;  // share of each value the two may differ by beyond the printed digits
  double modes_relative = 0.0;  // the same for LOWOUT's periods, dampings and extremes when not `relative`
  double pose_relative = 0.0;   // the same for MEANOUT, XCLDAT and DYNOUT when not `relative`
  // The barge lies with the sea near its beam: its sway block prints wind,
  // wave reflection and wave drag on each side, the wave drag a length.
  bool sea_on_the_beam = false;
  std::string_view source = "";  // a damping source LOWOUT must print for each mode
  bool summary = true;            // compare "XCLDAT.ktxt" too
  // The barge's area centroids lie off its centre of gravity, its current
  // has a spectrum: its yaw block prints wind, current, wave reflection and
  // wave drag on each side, the wave drag more than a degree.
  bool yaw_arms = false;
};

void PrintTo(const Conversion& c, std::ostream* os) { *os << c.name; }

class MetricConversion : public ::testing::TestWithParam<Conversion> {};

TEST_P(MetricConversion, GivesTheEnglishAnswerInMetricUnits) {
  const Conversion& c = GetParam();
  ConsoleSession session(testing::whole_run_keys());
  testing::save_whole_run_tow(session, c.change);
  const Reports english = run(session, c.legacy_lf);
  convert_to_metric(session);
  const Reports metric = run(session, c.legacy_lf);
  const double pose_relative = c.pose_relative > 0.0 ? c.pose_relative : c.relative;
  {
    SCOPED_TRACE("MEANOUT");
    compare_mean_equilibrium(english.meanout, metric.meanout, pose_relative);
  }
  {
    SCOPED_TRACE("LOWOUT");
    const double modes_relative = c.modes_relative > 0.0 ? c.modes_relative : c.relative;
    compare_low_frequency_modes(english.lowout, metric.lowout, modes_relative, c.source);
    const BlockRows sway =
        compare_block(sway_block(english.lowout), sway_block(metric.lowout), modes_relative, "sway block");
    EXPECT_GE(sway.extremes, 2);
    if (c.sea_on_the_beam) {
      EXPECT_EQ(sway.sources, 6);
      EXPECT_EQ(sway.wave_drag, 2);
      EXPECT_EQ(sway.extremes, c.legacy_lf ? 4 : 2);  // the legacy block adds each extreme in degrees
    }
    const BlockRows yaw = compare_block(yaw_block(english.lowout), yaw_block(metric.lowout), modes_relative, "yaw block");
    EXPECT_EQ(yaw.extremes, 2);
    if (c.yaw_arms) {
      EXPECT_EQ(yaw.sources, 8);
      EXPECT_EQ(yaw.wave_drag, 2);
      EXPECT_GE(yaw.least_wave_drag, 1.0);
    }
  }
  {
    SCOPED_TRACE("RANOUT");
    compare_storm_line_loads(english.ranout, metric.ranout, c.relative);
  }
  if (c.summary) {
    SCOPED_TRACE("XCLDAT");
    compare_summary(english.xcldat, metric.xcldat, pose_relative);
  }
  {
    SCOPED_TRACE("DYNOUT");
    compare_line_endpoint_loads(english.dynout, metric.dynout, pose_relative);
  }
}

// The anchored tug in a sea of HUNDREDTHS / 100 ft: its mean wave drag lies
// between 0.1 kips and 0.1 t, the least mean force that takes the wave-group
// correction of the storm extremes.
template <int HUNDREDTHS>
void anchored_tug_in_sea(TPCM& t) {
  testing::anchored_tug_in_sea(t, static_cast<float>(HUNDREDTHS) / 100.0f);
}

constexpr std::string_view kUserForceDamping = "Damping due to User Specified Force #1";

// The anchored tug with a yaw moment of its own, tabulated every 5 degrees
// from its force's direction: 1,000 ft-kips times the sine of the deviation.
// Its summary is left out: its sideways offset Gy is a small part of an
// offset of 1,774 ft, and the metric equilibrium, settled within the same
// relative tests, lies 0.001 degrees further round (mean Gy 28.34 ft against
// 8.63 m, 28.31 ft), which moves the storm minimum of Gy, 7.57 ft, by
// 0.06 ft.
void tug_with_yaw_table(TPCM& t) {
  testing::tug_moored_in_wind_and_current(t);
  VesselBlock& tug = t.v2;
  tug.YAWTBL = 1;
  tug.YAWINC = 5.0f;
  tug.EQLYAW = 0.0f;
  constexpr double kRadPerDeg = 3.14159265358979323846 / 180.0;
  for (std::int32_t i = 1; i <= kYawTableRows; ++i) {
    tug.AUXTRQ(i) = static_cast<float>(1000.0 * std::sin(5.0 * (i - 1) * kRadPerDeg));
  }
}

// The heading held by the positioning system's yaw spring, the case's own
// (not estimated): 20,000 ft-kips/rad toward 350 degrees on the towed barge,
// toward 355 degrees on the anchored tug.
void positioning_heading(VesselBlock& v, float heading) {
  v.DPAFLG = 1;  // heading control with the given spring
  v.DPANG = heading;
  v.DPASPR = 20000.0f;
  v.DPADMP = 20.0f;
}
void barge_heading_held(TPCM& t) { positioning_heading(t.v1, 350.0f); }
void tug_heading_held(TPCM& t) {
  testing::tug_moored_in_wind_and_current(t);
  positioning_heading(t.v2, 355.0f);
}

const Conversion kConversions[] = {
    {.name = "tow", .change = [](TPCM&) {}, .legacy_lf = false},
    {.name = "tow_legacy_lf", .change = [](TPCM&) {}, .legacy_lf = true},
    {.name = "tow_in_15ft_sea", .change = testing::tow_in_15ft_sea, .legacy_lf = false,
     .modes_relative = kSwingRelative, .pose_relative = kBalancedHeadingRelative, .sea_on_the_beam = true},
    {.name = "tow_in_15ft_sea_legacy_lf", .change = testing::tow_in_15ft_sea, .legacy_lf = true,
     .modes_relative = kSwingRelative, .pose_relative = kBalancedHeadingRelative, .sea_on_the_beam = true},
    {.name = "barge_anchor", .change = testing::tug_moored_in_wind_and_current, .legacy_lf = false,
     .modes_relative = kSwingRelative},
    {.name = "barge_anchor_legacy_lf", .change = testing::tug_moored_in_wind_and_current, .legacy_lf = true,
     .modes_relative = kSwingRelative},
    {.name = "tug_in_3_8ft_sea", .change = anchored_tug_in_sea<380>, .legacy_lf = false,
     .relative = kSlackLineRelative},
    {.name = "tug_in_3_8ft_sea_legacy_lf", .change = anchored_tug_in_sea<380>, .legacy_lf = true,
     .relative = kSlackLineRelative},
    {.name = "tug_in_4_56ft_sea", .change = anchored_tug_in_sea<456>, .legacy_lf = false,
     .relative = kSlackLineRelative},
    {.name = "tug_in_4_56ft_sea_legacy_lf", .change = anchored_tug_in_sea<456>, .legacy_lf = true,
     .relative = kSlackLineRelative},
    {.name = "tug_with_damped_user_force", .change = testing::tug_with_damped_user_force, .legacy_lf = false,
     .modes_relative = kSwingRelative, .source = kUserForceDamping},
    {.name = "tug_with_damped_user_force_legacy_lf", .change = testing::tug_with_damped_user_force, .legacy_lf = true,
     .modes_relative = kSwingRelative, .source = kUserForceDamping},
    {.name = "tug_with_yaw_table", .change = tug_with_yaw_table, .legacy_lf = false,
     .modes_relative = kSwingRelative, .summary = false},
    {.name = "tug_with_yaw_table_legacy_lf", .change = tug_with_yaw_table, .legacy_lf = true,
     .modes_relative = kSwingRelative, .summary = false},
    {.name = "tow_heading_held", .change = barge_heading_held, .legacy_lf = false},
    {.name = "tow_heading_held_legacy_lf", .change = barge_heading_held, .legacy_lf = true},
    {.name = "tug_heading_held", .change = tug_heading_held, .legacy_lf = false, .modes_relative = kSwingRelative},
    {.name = "wind_30kn_toward_40", .change = testing::wind_30kn_toward_40, .legacy_lf = false,
     .modes_relative = kSwingRelative},
    {.name = "wind_30kn_toward_40_legacy_lf", .change = testing::wind_30kn_toward_40, .legacy_lf = true,
     .modes_relative = kSwingRelative},
    {.name = "tow_in_11ft_sea", .change = testing::tow_in_11ft_sea, .legacy_lf = false, .modes_relative = kSwingRelative},
    {.name = "tow_in_11ft_sea_legacy_lf", .change = testing::tow_in_11ft_sea, .legacy_lf = true,
     .modes_relative = kSwingRelative},
    {.name = "tow_with_area_arms", .change = testing::tow_with_area_arms, .legacy_lf = false,
     .modes_relative = kSwingRelative, .pose_relative = kBalancedHeadingRelative, .yaw_arms = true},
    {.name = "tow_with_area_arms_legacy_lf", .change = testing::tow_with_area_arms, .legacy_lf = true,
     .modes_relative = kSwingRelative, .pose_relative = kBalancedHeadingRelative, .yaw_arms = true},
};

INSTANTIATE_TEST_SUITE_P(Tows, MetricConversion, ::testing::ValuesIn(kConversions),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
