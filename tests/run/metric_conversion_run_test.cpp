// One tow, one answer: the whole-run tow, run as the editor saves it in
// English units and again after the editor has converted it to metric units
// (page 1, item 3, "Convert ALL data values", then End of Session and save),
// gives the same low-frequency periods, damping and storm extremes, the same
// storm extreme line loads, the same summary rows and the same regular-wave
// line endpoint motions and loads once the English values are converted here
// (ft to m, kips to metric tons, ft-kips to t-m). The barge towed and the
// tug moored alone, each in both variants of the excursion stage.
//
// Tolerance: every printed value carries half a unit of its last place, and
// on top of that 5e-4 of the value. The metric run starts from inputs
// converted and rounded to float, and its solvers stop on tolerances in the
// case's own units; that moves results by up to about 3e-4 of the value (the
// storm extreme line loads). The faults this guards against are larger:
// line tables from a smallest load of 0.05 t instead of 0.05 kips move the
// tow's surge period by 4.5 %, an upper acceleration point 100 m instead of
// 100 ft above the keel the upper accelerations by 20 % and more, springs
// differenced over 0.1 m instead of 0.1 ft the anchored tug's sway period
// by 6e-4, and a wave-group correction that starts at a mean force of 0.1 t
// instead of 0.1 kips the anchored tug's surge extreme in a 3.8-ft sea by
// 13 % (kSlackLineRelative for that tug), and a metric wind and current
// load constant 1.2e-4 short of the English one the 6-s minimum line load
// of the tow in the 11-ft sea by 3 %.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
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

enum class Dimension { None, Length, Force, Moment };

double factor(Dimension d) {
  switch (d) {
    case Dimension::Length:
      return kMetresPerFoot;
    case Dimension::Force:
      return kTonnesPerKip;
    case Dimension::Moment:
      return kTonnesPerKip * kMetresPerFoot;
    case Dimension::None:
      break;
  }
  return 1.0;
}

constexpr double kRelative = 5e-4;
// The anchored tug in a sea of its own hangs on a slack towline, whose
// restoring changes steeply with the offset: the 32-bit rounding of the
// converted inputs and of the solvers' steps in metres moves its surge
// period by 1.1e-3 of the value (724.58 s against 723.77 s), its extremes
// and line loads by less.
constexpr double kSlackLineRelative = 1.5e-3;

// The low-frequency modes of the tug moored alone on its towline
// (barge_anchor), of the tow in the 11-ft sea, whose heading is held by a
// current and a wave drift that nearly balance, and of the tow in a 30-knot
// wind toward 40 degrees resolve to about 1e-3 of the value in either unit
// system alone: a current or wind 3e-5 to 6e-5 of its speed faster or
// slower moves barge_anchor's English surge period between 104.82 and
// 104.89 s and its damping between 165.89 and 166.03 %, and the two tows'
// yaw periods between 2365.7 and 2368.0 s and between 2285.9 and 2288.2 s.
// Their periods, damping and extremes in "LOWOUT.ktxt" are held to this
// share.
constexpr double kLowFrequencyModeRelative = 1.5e-3;

// The metric value against the English one converted, each printed to
// within half of `half_unit` both ways, and to within `relative` of the
// English value SCALE (the value itself unless given) converted.
void expect_converted(double english, double metric, Dimension d, double half_unit, double relative,
                      const std::string& where, std::optional<double> scale = std::nullopt) {
  const double f = factor(d);
  const double want = f * english;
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
  std::string lowout, ranout, xcldat, dynout;
};

// harlox on the case saved in the session's folder, keyboard closed.
Reports run(ConsoleSession& session, bool legacy_lf) {
  testing::reset_linked_state();
  session.keyboard({});
  std::vector<std::string_view> args = {"-s"};
  if (legacy_lf) args.push_back("--legacy-lf");
  const testing::RunOutcome out = testing::run_harlox(session, args);
  EXPECT_EQ(out.status, 0) << testing::file_text(session, "Diagnostics.ktxt");
  return {testing::file_text(session, "LOWOUT.ktxt"), testing::file_text(session, "RANOUT.ktxt"),
          testing::file_text(session, "XCLDAT.ktxt"), testing::file_text(session, "DYNOUT.ktxt")};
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

// "LOWOUT.ktxt": each mode's undamped period and net damping, and every
// storm extreme (feet or degrees; metres or degrees), line for line.
void compare_low_frequency_modes(const std::string& english, const std::string& metric, double relative) {
  const std::vector<std::string> e = split_lines(english), m = split_lines(metric);
  ASSERT_EQ(e.size(), m.size());
  enum { kPeriod, kDamping, kExtreme };
  const std::string_view labels[] = {"Undamped period ", "Net equivalent linear damping ",
                                     "Most probable extreme (MPE)"};
  int found[3] = {0, 0, 0};
  for (std::size_t i = 0; i < e.size(); ++i) {
    for (int k = kPeriod; k <= kExtreme; ++k) {
      const std::string_view label = labels[k];
      if (e[i].find(label) == std::string::npos) continue;
      ASSERT_NE(m[i].find(label), std::string::npos) << m[i];
      Dimension d = Dimension::None;
      if (e[i].find(" feet") != std::string::npos) {
        d = Dimension::Length;
        EXPECT_NE(m[i].find(" meters"), std::string::npos) << m[i];
      }
      const auto a = last_number(e[i]), b = last_number(m[i]);
      ASSERT_TRUE(a && b) << e[i] << "\n" << m[i];
      expect_converted(*a, *b, d, 0.005, relative, "LOWOUT line " + std::to_string(i + 1) + ": " + e[i]);
      ++found[k];
    }
  }
  // Surge, sway and yaw; a storm extreme on each side of each.
  EXPECT_EQ(found[kPeriod], 3);
  EXPECT_EQ(found[kDamping], 3);
  EXPECT_GE(found[kExtreme], 6);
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
  double modes_relative = 0.0;  // the same for the low-frequency modes; 0: relative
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
  {
    SCOPED_TRACE("LOWOUT");
    compare_low_frequency_modes(english.lowout, metric.lowout, c.modes_relative > 0.0 ? c.modes_relative : c.relative);
  }
  {
    SCOPED_TRACE("RANOUT");
    compare_storm_line_loads(english.ranout, metric.ranout, c.relative);
  }
  {
    SCOPED_TRACE("XCLDAT");
    compare_summary(english.xcldat, metric.xcldat, c.relative);
  }
  {
    SCOPED_TRACE("DYNOUT");
    compare_line_endpoint_loads(english.dynout, metric.dynout, kRelative);
  }
}

// The anchored tug in a sea of HUNDREDTHS / 100 ft: its mean wave drag lies
// between 0.1 kips and 0.1 t, the least mean force that takes the wave-group
// correction of the storm extremes.
template <int HUNDREDTHS>
void anchored_tug_in_sea(TPCM& t) {
  testing::anchored_tug_in_sea(t, static_cast<float>(HUNDREDTHS) / 100.0f);
}

// The tow in an 11-ft sea (7.66 s, toward 192.3 degrees), a swell of 3.33
// ft, 11.22 s, a light wind and a current of 1.32 knots toward 346.1
// degrees, each vessel's loads by its projected areas, a lighter barge on
// 1,978.2 ft of towline, and regular waves 7.72 ft high. The barge's
// current and wave-drift yaw moments nearly balance (4,192 and -4,023
// ft-kips): a current load 1.2e-4 larger turns its mean heading by 1.2e-4
// rad, the phase of its towline end against the tug's in the 6-s wave by 67
// times that, and the 6-s minimum line load by a quarter of a kip.
void tow_in_11ft_sea(TPCM& t) {
  VesselBlock& barge = t.v1;
  VesselBlock& tug = t.v2;
  t.WAVTYP = 2;
  t.LWIND = 1;
  t.LCURNT = 1;
  t.SWHT(1) = 10.92f;
  t.SIGPD(1) = 7.66f;
  t.SLPHT = 7.722f;
  t.DURATN = 4.72f;
  t.SWELHT = 3.33f;
  t.SWELPD = 11.22f;
  t.SWLHDG = 258.7f;
  t.WNDHDG = 191.6f;
  t.WNDSPD = 4.3f;
  t.CURHDG = 346.1f;
  t.CURSPD = 1.32f;
  t.SEAHDG(1) = 192.3f;
  barge.LCBARG = 0x333;
  barge.LWBARG = 0x333;
  tug.LWBARG = 0x333;
  barge.XWNDAR = 549.0f;
  barge.YWNDAR = 1830.0f;
  barge.XCURAR = 1701.0f;
  barge.YCURAR = 5670.0f;
  barge.DISPL = 28980.0f;
  barge.VKB = 9.702f;
  barge.DRAFT = 18.9f;
  barge.VKMT = 43.273f;
  barge.VKML = 376.607f;
  tug.XWNDAR = 900.0f;
  tug.YWNDAR = 2400.0f;
  tug.XCURAR = 504.0f;
  tug.YCURAR = 1680.0f;
  t.SLEN(1, 1) = 1978.2f;
}

const Conversion kConversions[] = {
    {"tow", [](TPCM&) {}, false},
    {"tow_legacy_lf", [](TPCM&) {}, true},
    {"barge_anchor", testing::tug_moored_in_wind_and_current, false, kRelative, kLowFrequencyModeRelative},
    {"barge_anchor_legacy_lf", testing::tug_moored_in_wind_and_current, true, kRelative, kLowFrequencyModeRelative},
    {"tug_in_3_8ft_sea", anchored_tug_in_sea<380>, false, kSlackLineRelative},
    {"tug_in_3_8ft_sea_legacy_lf", anchored_tug_in_sea<380>, true, kSlackLineRelative},
    {"tug_in_4_56ft_sea", anchored_tug_in_sea<456>, false, kSlackLineRelative},
    {"tug_in_4_56ft_sea_legacy_lf", anchored_tug_in_sea<456>, true, kSlackLineRelative},
    {"wind_30kn_toward_40", testing::wind_30kn_toward_40, false, kRelative, kLowFrequencyModeRelative},
    {"wind_30kn_toward_40_legacy_lf", testing::wind_30kn_toward_40, true, kRelative, kLowFrequencyModeRelative},
    {"tow_in_11ft_sea", tow_in_11ft_sea, false, kRelative, kLowFrequencyModeRelative},
    {"tow_in_11ft_sea_legacy_lf", tow_in_11ft_sea, true, kRelative, kLowFrequencyModeRelative},
};

INSTANTIATE_TEST_SUITE_P(Tows, MetricConversion, ::testing::ValuesIn(kConversions),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
