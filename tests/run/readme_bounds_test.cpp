// The README's section "The bounds of a case's values" against the checks
// that apply the bounds. Every range a judged word takes has one row of the
// section's table, whose English and metric cells are the range's two ends
// (open or closed), its unit and, where the quantity sets the bound, the
// mark "converted", as limits_of and within_text give them. Every other
// figure of the section is tied to what the run computes: a report field to
// the bound it sets or holds, the rules of the line tables' rows to the line
// table stage's own functions on the valid tow, the quoted refusals to the
// refusals' own words. A figure of the section that no row or sentence here
// accounts for fails the test, so no single figure can change unnoticed.
#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <cmath>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "environment/speed_spectra.hpp"
#include "hulls/shpfrc.hpp"
#include "lines/mrstat.hpp"
#include "pages/unitconvert.hpp"
#include "pages/vesel2.hpp"
#include "platform/process.hpp"
#include "records/codes.hpp"
#include "records/lincom.hpp"
#include "records/tpcm.hpp"
#include "run/judge/bounds.hpp"
#include "run/judge/rules.hpp"
#include "run/judge/sentence.hpp"
#include "run/judge/words.hpp"
#include "run/options.hpp"
#include "run/prepare.hpp"
#include "support/case_files.hpp"
#include "support/console_session.hpp"
#include "support/source_tree.hpp"
#include "support/stops.hpp"
#include "util/format.hpp"
#include "util/hullshape.hpp"
#include "util/special.hpp"
#include "util/unit_factors.hpp"
#include "util/value_text.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using Figures = std::vector<std::string>;

// ---- The section.

// The README's section on the bounds, from below its heading to the next
// heading.
std::string bounds_section() {
  const std::string readme = testing::ConsoleSession::read_file(testing::tests_source_dir() / ".." / "README.md");
  const std::string heading = "### The bounds of a case's values\n";
  const std::size_t at = readme.find(heading);
  if (at == std::string::npos) {
    ADD_FAILURE() << "README.md has no section \"" << heading << "\"";
    return "";
  }
  const std::size_t begin = at + heading.size();
  const std::size_t end = readme.find("\n#", begin);
  return readme.substr(begin, end == std::string::npos ? std::string::npos : end + 1 - begin);
}

// The figures of TEXT in order: each number with its sign, thousands
// commas, decimals and exponent ("-9,999.9", "1.17549E-38"), and each number
// of a power or a field name on its own ("2^26": 2 and 26; "F6.1": 6.1).
Figures figures_of(std::string_view text) {
  const std::size_t n = text.size();
  const auto digit = [&](std::size_t i) { return i < n && std::isdigit(static_cast<unsigned char>(text[i])); };
  Figures figures;
  std::size_t i = 0;
  while (i < n) {
    if (!digit(i)) {
      ++i;
      continue;
    }
    std::size_t begin = i;
    if (begin > 0 && text[begin - 1] == '-' &&
        (begin == 1 || !std::isalnum(static_cast<unsigned char>(text[begin - 2])))) {
      --begin;
    }
    while (digit(i)) ++i;
    while (i < n && text[i] == ',' && digit(i + 1) && digit(i + 2) && digit(i + 3) && !digit(i + 4)) i += 4;
    if (i < n && text[i] == '.' && digit(i + 1)) {
      ++i;
      while (digit(i)) ++i;
    }
    if (i + 2 < n && text[i] == 'E' && (text[i + 1] == '-' || text[i + 1] == '+') && digit(i + 2)) {
      i += 2;
      while (digit(i)) ++i;
    }
    figures.emplace_back(text.substr(begin, i - begin));
  }
  return figures;
}

// The parts of the section: the rows of its table (their cells, trimmed)
// and the sentences of its paragraphs (each up to a full stop followed by a
// blank and a capital letter, or to the paragraph's end).
struct Parts {
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> sentences;
};

std::string trimmed(std::string_view s) {
  const std::size_t first = s.find_first_not_of(' ');
  if (first == std::string_view::npos) return "";
  return std::string(s.substr(first, s.find_last_not_of(' ') + 1 - first));
}

std::vector<std::string> cells_of(std::string_view line) {
  std::vector<std::string> cells;
  line.remove_prefix(1);  // the leading bar
  for (std::size_t bar = line.find('|'); bar != std::string_view::npos; bar = line.find('|')) {
    cells.push_back(trimmed(line.substr(0, bar)));
    line.remove_prefix(bar + 1);
  }
  return cells;
}

void add_sentences(const std::string& paragraph, std::vector<std::string>& sentences) {
  std::size_t begin = 0;
  for (std::size_t at = paragraph.find(". "); at != std::string::npos; at = paragraph.find(". ", at + 1)) {
    if (at + 2 < paragraph.size() && std::isupper(static_cast<unsigned char>(paragraph[at + 2]))) {
      sentences.push_back(paragraph.substr(begin, at + 1 - begin));
      begin = at + 2;
    }
  }
  sentences.push_back(paragraph.substr(begin));
}

Parts parts_of(const std::string& section) {
  Parts parts;
  std::string paragraph;
  std::int32_t table_line = 0;
  std::size_t begin = 0;
  while (begin < section.size()) {
    std::size_t end = section.find('\n', begin);
    if (end == std::string::npos) end = section.size();
    const std::string_view line(section.data() + begin, end - begin);
    begin = end + 1;
    if (line.starts_with("|")) {
      // The header and the line under it hold no figure.
      if (++table_line <= 2) {
        EXPECT_EQ(figures_of(line), Figures{}) << line;
      } else {
        parts.rows.push_back(cells_of(line));
      }
      continue;
    }
    table_line = 0;
    if (line.empty()) {
      if (!paragraph.empty()) add_sentences(paragraph, parts.sentences);
      paragraph.clear();
      continue;
    }
    if (!paragraph.empty()) paragraph += ' ';
    paragraph += line;
  }
  if (!paragraph.empty()) add_sentences(paragraph, parts.sentences);
  return parts;
}

// ---- What the section must say.

const std::string kBits = std::to_string(sizeof(float) * CHAR_BIT);  // "32-bit"

// Field Fw.d as the README names it: "6.1".
std::string field_name(int w, int d) { return std::to_string(w) + "." + std::to_string(d); }

// X as the report field Fw.d prints it.
std::string in_field(int w, int d, float x) {
  const std::string layout = "(F" + field_name(w, d) + ")";
  return fmt::format_v(fmt::runtime(layout), x).lines.front();
}
bool overflows(const std::string& field) { return field.find('*') != std::string::npos; }

// The digits of a whole number with thousands commas: "67,108,864".
std::string grouped(std::string whole) {
  for (std::size_t at = whole.size(); at > 3; at -= 3) whole.insert(at - 3, ",");
  return whole;
}

// The widest number Fw.d prints (negative: with its sign), with thousands
// commas: "-999.99" for F7.2.
std::string widest_number(int w, int d, bool negative) {
  const std::string whole(static_cast<std::size_t>(w - d - 1 - (negative ? 1 : 0)), '9');
  return (negative ? "-" : "") + grouped(whole) + "." + std::string(static_cast<std::size_t>(d), '9');
}

// The bound X is the widest number Fw.d prints, to STEP: the field prints X
// and not X + STEP. Returns the field's name.
std::string field_sets(int w, int d, float x, float step) {
  EXPECT_FALSE(overflows(in_field(w, d, x))) << "F" << field_name(w, d) << " of " << x;
  EXPECT_TRUE(overflows(in_field(w, d, x + step))) << "F" << field_name(w, d) << " of " << x + step;
  return field_name(w, d);
}
// Fw.d prints the bound X.
std::string field_holds(int w, int d, float x) {
  EXPECT_FALSE(overflows(in_field(w, d, x))) << "F" << field_name(w, d) << " of " << x;
  return field_name(w, d);
}
// Fw.d keeps a blank before the bound X, and not before X + STEP.
std::string field_keeps_blank(int w, int d, float x, float step) {
  EXPECT_TRUE(in_field(w, d, x).starts_with(" ")) << in_field(w, d, x);
  EXPECT_FALSE(in_field(w, d, x + step).starts_with(" ")) << in_field(w, d, x + step);
  return field_name(w, d);
}

// The unit that ends what a value of RANGE must be ("a positive number up
// to 9,999.9 ft"): "" where the range has none.
std::string unit_of(Range range, std::int32_t units) {
  const std::string within = within_text(range, units);
  const std::string high = "to " + limit_texts(range, units).high;
  std::string unit = within.substr(within.rfind(high) + high.size());
  unit = unit.substr(0, unit.find(" (", 1));
  const std::string divide = " that is not too small to divide by";
  if (unit.ends_with(divide)) unit.erase(unit.size() - divide.size());
  return unit;
}

// The table's cell of RANGE in a unit system, its ends as the refusals
// state them: "-720 to 720 degrees", "above 0 up to 9,999.9 ft", "0 to
// 14,881.64 t/(m/s) (converted)", and for a vessel's speed the knots its
// page shows.
std::string bounds_cell(Range range, std::int32_t units) {
  const Limits l = limits_of(range, units);
  const LimitTexts ends = limit_texts(range, units);
  const std::string unit = unit_of(range, units);
  std::string cell = l.open ? "above " + ends.low + " up to " : ends.low + " to ";
  cell += ends.high + unit;
  if (limits_of(range, kUnitsEnglish).high != limits_of(range, kUnitsMetric).high && units == kUnitsMetric) {
    cell += " (converted)";
  }
  if (range == Range::VesselSpeed) {
    cell += ": " + speed_limit_knots(units).high + " knots at the page's " + value_text(speed_of(1.0f, units)) + unit +
            " a knot";
  }
  return cell;
}

// A row of the table: the start of its first cell, its English and metric
// cells, and the figures of its first and last cells.
struct TiedRow {
  std::string key;
  std::optional<Range> range;  // the range it states, if any
  std::string english, metric;
  Figures figures;
};

TiedRow range_row(Range range, std::string key, Figures figures = {}) {
  return {std::move(key), range, bounds_cell(range, kUnitsEnglish), bounds_cell(range, kUnitsMetric),
          std::move(figures)};
}

float high(Range range) { return limits_of(range, kUnitsEnglish).high; }
float low(Range range) { return limits_of(range, kUnitsEnglish).low; }

Figures operator+(Figures a, const Figures& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The least index of a spread sea as its rule states it: the page and item
// of the sea's spreading switch, then the index, twice (the least, and
// what the spreading is below).
Figures spread_index_figures() {
  TPCM& t = tpcm;
  const std::int32_t sea = t.LRANDM, spread = t.LSPRED;
  t.LRANDM = t.LSPRED = 1;
  const std::vector<RuleEnd> ends = word_rules(t, &t.COSEXP);
  t.LRANDM = sea;
  t.LSPRED = spread;
  if (ends.size() != 1) {
    ADD_FAILURE() << "a spread sea's index has " << ends.size() << " rules";
    return {};
  }
  const Figures place = figures_of(ends[0].reason.substr(0, ends[0].reason.find(')')));
  return {place.at(0), place.at(1), number_text(ends[0].figure), number_text(ends[0].figure)};
}

// The rows of the table, each range's and the bounds of other rules.
std::vector<TiedRow> tied_rows() {
  std::vector<TiedRow> rows;
  // A spread sea's wedges lie up to half a circle beyond its heading.
  const std::string lowest_direction = widest_number(7, 2, true);
  EXPECT_LE(high(Range::Angle) + 180.0f, -std::stof(lowest_direction));
  // The coefficients of "LOWDAT" within what their page shows.
  const std::string lowest_coefficient = widest_number(9, 3, true);
  EXPECT_FALSE(overflows(in_field(9, 3, low(Range::TableCoefficient))));
  EXPECT_EQ(fmt::format_v("(F9.3)", -9999.999f).lines.front(), "-9999.999");
  // The least spreading index is the hundredth above -1 the reports print
  // (F7.2) as itself.
  EXPECT_EQ(trimmed(in_field(7, 2, low(Range::SpreadingExponent))), "-.99");
  EXPECT_FLOAT_EQ(low(Range::SpreadingExponent), -1.0f + 0.01f);
  // Other values: the whole part of the widest negative number of F10.2.
  const std::string value_field = field_sets(10, 2, low(Range::Value), -1.0f);
  // A natural period, printed in F6.1: below half a tenth it reads as no
  // period.
  EXPECT_FLOAT_EQ(kShortestNaturalPeriod, 0.1f / 2.0f);
  EXPECT_EQ(trimmed(in_field(6, 1, kShortestNaturalPeriod)), ".1");
  const std::string natural_period_field = field_holds(6, 1, low(Range::NaturalPeriod));
  const std::string no_period = trimmed(in_field(6, 1, std::nextafter(kShortestNaturalPeriod, 0.0f)));
  rows = {
      range_row(Range::Depth, "The water depth",
                {field_sets(6, 1, high(Range::Depth), 0.1f), number_text(high(Range::Depth))}),
      range_row(Range::WaterDensity, "The water's density"),
      range_row(Range::Angle, "Headings, directions and other angles", {field_name(7, 2), lowest_direction}),
      range_row(Range::PositiveAngle, "A spread sea's sector; the yaw table's step"),
      range_row(Range::Period, "Wave periods, peak periods", {field_holds(7, 2, high(Range::Period))}),
      range_row(Range::NaturalPeriod, "A vessel's natural periods", {natural_period_field, no_period}),
      range_row(Range::WaveHeight, "Wave heights"),
      range_row(Range::NonNegativeWaveHeight, "The regular wave's height"),
      range_row(Range::NonNegativeAngle, "The regular wave's slope"),
      range_row(Range::SpreadingExponent, "A sea's spreading index",
                Figures{kBits, "-1", "-1"} + spread_index_figures()),
      range_row(Range::PeakEnhancement, "JONSWAP peak enhancement factors",
                {number_text(kLeastPeakEnhancement), number_text(kLeastPeakEnhancement)}),
      // The widths of the mean JONSWAP spectrum (type 2).
      range_row(Range::PeakWidth, "JONSWAP peak widths", {"0.07", "0.09", number_text(kWidestPeak)}),
      range_row(Range::OchiLambda, "Ochi-Hubble lambdas", {kBits}),
      range_row(Range::SpectralDensity, "Spectral densities of a user sea or swell"),
      range_row(Range::CurrentSpectralDensity, "The current's spectral density"),
      range_row(Range::WindSpeed, "The wind's speed"),
      range_row(Range::CurrentSpeed, "Current speeds"),
      range_row(Range::HullDimension, "Hull dimensions and points on a vessel",
                {field_sets(6, 1, high(Range::HullDimension), 0.1f), field_holds(8, 2, low(Range::HullDimension))}),
      range_row(Range::NonNegativeHullDimension, "A hull's bilge radius"),
      range_row(Range::PositiveHullDimension, "A hull's waterline length and beam"),
      range_row(Range::PositiveArea, "A hull's water plane area"),
      range_row(Range::Area, "Wind and current drag areas"),
      range_row(Range::Displacement, "A vessel's displacement",
                {field_sets(10, 2, high(Range::Displacement), 1.0f)}),
      range_row(Range::Deadweight, "A tanker's deadweight"),
      range_row(Range::VesselSpeed, "A vessel's speed", {field_holds(7, 1, low(Range::VesselSpeed))}),
      range_row(Range::Factor, "Load factors"),
      range_row(Range::ShapeFactor, "The bow and stern shape factors"),
      range_row(Range::TableCoefficient, "The coefficients (Cx, Cy, Cz)", {field_name(9, 3), lowest_coefficient}),
      range_row(Range::PositiveLoad, "The line tables' largest horizontal load"),
      range_row(Range::Load, "The line tables' smallest nonzero load"),
      range_row(Range::Length, "A subline's length",
                {field_sets(7, 1, high(Range::Length), 0.1f), field_holds(8, 2, high(Range::Length))}),
      range_row(Range::NonNegativeLength, "The export's excursion-limit diameter"),
      range_row(Range::Diameter, "A subline's diameter", {field_keeps_blank(8, 2, high(Range::Diameter), 0.01f)}),
      range_row(Range::LineWeight, "A subline's weights"),
      range_row(Range::Strength, "A subline's breaking strength"),
      range_row(Range::Compliance, "A subline's compliance coefficients"),
      range_row(Range::Value, "Other values the reports print", {value_field, widest_number(10, 2, true)}),
      range_row(Range::NonNegativeValue, "Dampings and coefficients"),
      range_row(Range::MotionDamping, "A vessel's heave, pitch and roll dampings",
                {field_sets(6, 1, high(Range::MotionDamping), 0.1f)}),
      range_row(Range::LowFrequencyDamping, "The user's low-frequency dampings of surge"),
      range_row(Range::PositiveValue, "The positioning springs"),
      range_row(Range::ApiParameter, "The A.P.I. wind spectrum parameter where",
                {value_text(smallest_magnitude(Range::ApiParameter))}),
      range_row(Range::Moment, "Moments"),
      range_row(Range::AppliedForce, "An applied force's components",
                {field_holds(7, 2, high(Range::AppliedForce))}),
      range_row(Range::ForceDamping, "An applied force's damping"),
      range_row(Range::ForceSpectralDensity, "An applied force's spectral density"),
      range_row(Range::MomentSpectralDensity, "An applied moment's spectral density"),
      range_row(Range::UserPeakFactor, "An applied force's peak factor"),
      range_row(Range::LoadPercent, "A tanker's freeboard-based load"),
      range_row(Range::BeamShadowFactor, "The beam-on shadowing factor"),
  };
  // The storm duration, printed in F4.1: from half a tenth above the widest
  // number it prints the field overflows, and below half a tenth it reads
  // as no storm.
  const std::string storm = value_text(kShortestStormHours) + " to below " + value_text(kLongestStormHours) + " hours";
  const float widest_storm = std::stof(widest_number(4, 1, false));
  EXPECT_FLOAT_EQ(kLongestStormHours, widest_storm + 0.1f / 2.0f);
  EXPECT_FLOAT_EQ(kShortestStormHours, 0.1f / 2.0f);
  const std::string no_storm = trimmed(in_field(4, 1, std::nextafter(kShortestStormHours, 0.0f)));
  EXPECT_EQ(trimmed(in_field(4, 1, kShortestStormHours)), ".1");
  rows.push_back({"The storm duration", std::nullopt, storm, storm,
                  {field_sets(4, 1, widest_storm, 0.1f), widest_number(4, 1, false), value_text(kLongestStormHours),
                   no_storm}});
  // The waterline's added mass takes twice its squared proportion in
  // intervals, at most 2^24: neither side may exceed the other more than
  // sqrt(2^23) times.
  EXPECT_EQ(kMaxEllipsoidIntervals, 1 << 24);
  const std::string proportion =
      "up to " + bound_text(static_cast<float>(std::sqrt(std::ldexp(1.0, 23))), Bound::Greatest,
                            [](float ratio) { return ellipsoid_integrable(ratio * ratio, ratio * ratio); });
  rows.push_back({"A waterline's length over its beam", std::nullopt, proportion, proportion,
                  {"2", std::to_string(std::ilogb(kMaxEllipsoidIntervals))}});
  // A hull's water plane area times its draft holds a tenth of its displaced
  // volume at least.
  const std::string prismatic = "up to " + number_text(kLargestVerticalPrismatic);
  rows.push_back({"A hull's displaced volume", std::nullopt, prismatic, prismatic, {}});
  // A hull's displaced volume fills a twentieth of its box at least.
  const std::string fullness = "at least " + number_text(kLeastBlockCoefficient);
  rows.push_back({"The share of a hull's box", std::nullopt, fullness, fullness, {}});
  // A ship's current areas, where its wave drag takes the barge model's
  // quotients of them.
  const std::string area_ratio = "up to " + number_text(kMostCurrentAreaRatio);
  rows.push_back({"A ship's head-on and beam-on current drag areas", std::nullopt, area_ratio, area_ratio, {"0"}});
  // The regular wave given by its slope: the height of its wave at the
  // longest period within the highest wave, which the vessel passes print
  // in F6.2.
  const auto highest = [](std::int32_t units) {
    const Range r = Range::NonNegativeWaveHeight;
    return "up to " + limit_texts(r, units).high + unit_of(r, units) + (units == kUnitsMetric ? " (converted)" : "");
  };
  rows.push_back({"The regular wave given by its slope", std::nullopt, highest(kUnitsEnglish), highest(kUnitsMetric),
                  {field_holds(6, 2, high(Range::NonNegativeWaveHeight))}});
  // A point's coordinates within five waterline lengths, its motion per
  // unit wave height with a blank before it in F7.3.
  const std::string reach = "up to " + number_text(kFarthestPointInLengths);
  rows.push_back({"A towpoint's or motion-report point's coordinates", std::nullopt, reach, reach,
                  {field_keeps_blank(7, 3, 99.999f, 0.001f), widest_number(6, 3, false)}});
  // The bounds a vessel's hull sets on its words (src/run/judge/hull.cpp):
  // metacentric heights above 0 (and the ship model's pitch torque over its
  // restoring, which the vessel reports print with a blank before it, where
  // the run stops near 0), a ship's displaced volume within the equivalent
  // box its KMT and KML allow but its leeway, a KMT, the gyradii and a bilge
  // keel within ratios of 1 to the hull's dimensions, a yaw gyradius at
  // least a tenth of them.
  const std::string ratio = "up to " + number_text(1.0f);
  rows.push_back({"A vessel's metacentric heights", std::nullopt, "above 0", "above 0",
                  {field_keeps_blank(10, 3, std::nextafter(kFirstUnprintedTorque, 0.0f), 0.01f),
                   widest_number(9, 3, false)}});
  EXPECT_EQ(kWidestPrintedTorqueText, widest_number(9, 3, false));
  const std::string box_share = "up to " + value_text(static_cast<float>(1.0 - kBoxVolumeLeeway));
  rows.push_back({"A ship's displaced volume (its displacement over the water's density) over the largest",
                  std::nullopt, box_share, box_share, {}});
  rows.push_back({"A ship's KMT less its mean draft", std::nullopt, ratio, ratio, {}});
  rows.push_back({"A vessel's gyradii over the largest", std::nullopt, ratio, ratio, {}});
  const std::string yaw = "at least " + value_text(1.0f / kLeastYawGyradiusShare);
  rows.push_back({"A vessel's yaw gyradius over the smaller", std::nullopt, yaw, yaw, {}});
  rows.push_back({"A bilge keel's width", std::nullopt, ratio, ratio, {}});
  // The height of a user sea's densities, and the steepness of every sea
  // state.
  const auto user_highest = [](std::int32_t units) {
    const std::string cell = bounds_cell(Range::WaveHeight, units);
    return cell.substr(cell.find("up to ")) + " and the steepest of the next row";
  };
  rows.push_back({"The significant height a user sea's", std::nullopt, user_highest(kUnitsEnglish),
                  user_highest(kUnitsMetric), {}});
  EXPECT_EQ(kSteepestWave, 1.0f / 7.0f);
  rows.push_back({"A sea state's steepness", std::nullopt, "up to 1/7", "up to 1/7", {}});
  // The editor's checks of the user's low-frequency dampings.
  rows.push_back({"The user's low-frequency dampings, where their switches are on, without", std::nullopt,
                  "0 or more", "0 or more", {"0"}});
  // A subline's strain by its compliance coefficients, a cubic of the
  // tension (the figures of its powers).
  const std::string strain = "0 to " + number_text(kMostStrain);
  rows.push_back({"A subline's strain by its compliance coefficients", std::nullopt, strain, strain,
                  {"1", "2", "2", "3", "3", "32"}});
  // The strain's slope, a quadratic of the tension (the figures of its
  // factors and powers), up to the searched tension, and the runs where it
  // fell: the tables it gave, the mean search it stopped and one it did not.
  EXPECT_EQ(kSearchedLoadFactor, 100.0f);
  rows.push_back({"The slope of a subline's strain by its compliance coefficients", std::nullopt, "0 or more",
                  "0 or more",
                  {"1", "2", "2", "3", "3", "2", "100", "100", "137", "2,170", "0.0025", "4,464", "4,808"}});
  // A line's least length in both unit systems, and where the whole-run
  // tow's stages stopped on shorter ones.
  rows.push_back({"A line's length", std::nullopt, "at least " + number_text(kLeastLineLength) + " ft",
                  "at least " + value_text(kLeastLineLength * kMetresPerFoot, ValueDigits::Exact) + " m",
                  {"20", "106,176", "9.5", "10", "2"}});
  // The line types that hold sublines, and the zero length and step of one
  // that holds none.
  const std::string types = "up to the last line type before the first without a subline";
  rows.push_back({"The number of line types", std::nullopt, types, types, {"0", "0"}});
  // A spread sea's wedges: the count the vessel passes take for 0, the
  // even step of an odd count, and where a count below 0 left the sea.
  rows.push_back({"A spread sea's number of angular wedges", std::nullopt, "0 or more", "0 or more",
                  {"26", "23", "0", "6", "0", "0"}});
  const std::string periods = "up to " + std::to_string(tpcm.T.size());
  rows.push_back({"The number of wave periods", std::nullopt, periods, periods, {}});
  return rows;
}

// A sentence of the section with figures: its start and its figures.
struct TiedSentence {
  std::string key;
  Figures figures;
};

// The page and item in the refusal of the valid tow with two points in its
// line tables: "(page 17, item 4)". Runs in a console session.
Figures table_points_place() {
  testing::new_case();
  testing::valid_tow();
  tpcm.v1.NTAB = 2;
  testing::write_case_files();
  const std::optional<platform::ProgramStop> stop = testing::stop_of([] { prepare_case(RunOptions{true, false}); });
  if (!stop) {
    ADD_FAILURE() << "two points in the line tables are not refused";
    return {};
  }
  const std::size_t at = stop->cause.find("(page ");
  return figures_of(stop->cause.substr(at, stop->cause.find(')', at) - at));
}

// The rows of the line tables the valid tow with CHANGE can have: "3", "90".
Figures table_rows_of(void (*change)(TPCM&)) {
  testing::new_case();
  testing::valid_tow();
  change(tpcm);
  return figures_of(table_rows(tpcm));
}

// The least Ochi-Hubble lambda, ten times the reach of the Gamma function's
// pole at 0, which it refuses up to 1E-06.
Figures ochi_pole_figures() {
  const auto pole = [](float x) {
    float g = 0.0f;
    std::int32_t ier = 0;
    GAMMA(x, g, ier);
    return ier == 1;
  };
  constexpr float reach = 1e-6f;
  EXPECT_TRUE(pole(reach));
  EXPECT_FALSE(pole(std::nextafter(reach, 1.0f)));
  EXPECT_FLOAT_EQ(kLeastOchiLambda, 10.0f * reach);
  return {value_text(kLeastOchiLambda), value_text(reach), "0"};
}

// The A.P.I. spectrum at zero frequency is 0.02676 U^2 over its peak
// frequency 2 pi a U / z: in the strongest wind (U in ft/s at 1.6867 ft/s a
// knot, z = 32.81 ft, the 10 m height) it reaches the largest 32-bit real
// at a = 0.02676 U z / (2 pi FLT_MAX).
Figures api_overflow_figures() {
  const double U = static_cast<double>(kStrongestWind) * 1.6867;
  const double least = 0.02676 * U * 32.81 / (2.0 * 3.14159265358979 * std::numeric_limits<float>::max());
  EXPECT_NEAR(least, 2.1e-37, 0.05e-37);
  const auto at_zero = [](float a) {
    float adjustment = 1.0f;
    return WNDSPC(0.0f, kStrongestWind, 0.0f, kUnitsEnglish, kWindSpectrumApi, a, 0.0f, adjustment, 6);
  };
  EXPECT_TRUE(std::isinf(at_zero(static_cast<float>(0.99 * least))));
  EXPECT_TRUE(std::isfinite(at_zero(static_cast<float>(1.01 * least))));
  EXPECT_TRUE(std::isfinite(at_zero(kLeastApiParameter)));
  // The A.P.I.'s own parameter.
  return {value_text(kLeastApiParameter), kBits, value_text(2.1e-37f), "0.025"};
}

// The sentences of the section with figures. Runs in a console session.
std::vector<TiedSentence> tied_sentences() {
  const Figures place = table_points_place();
  // The rows of the statics alone, of the low-frequency stage, and where
  // they double from the default smallest load, on the valid tow.
  const Figures statics = table_rows_of([](TPCM& t) {
    t.v1.LQUAS = 0;
    t.v1.HMIN = 10.0f;
  });
  const Figures low_frequency = table_rows_of([](TPCM& t) { t.v1.HMIN = 10.0f; });
  const Figures doubling = table_rows_of([](TPCM&) {});
  EXPECT_EQ(tpcm.v1.HMIN, 0.0f);
  const Figures valid_tow_loads = {number_text(tpcm.v1.TLOAD), value_text(smallest_table_load(tpcm))};
  // The smallest load's page and item.
  Figures hmin_place;
  for (const CaseWord& w : judged_case_words()) {
    if (w.member == "HMIN") hmin_place = {std::to_string(w.page), std::to_string(w.item)};
  }
  // The doubling rows end two rows before the last: a tenth of the largest
  // load within 2^88 times the smallest.
  const std::int32_t doubling_rows = kMaxTableRows - 2;
  EXPECT_EQ(largest_doubling_ratio(), 10.0 * std::ldexp(1.0, doubling_rows));
  // The steepest slope whose span is computed.
  EXPECT_EQ(kSteepestSpanSlope, std::ldexp(1.0, 26));
  const Figures steepest = {"2", std::to_string(std::ilogb(kSteepestSpanSlope))};
  // The valid tow's towline, 1,800 ft of 6.3 lbs/ft, and its bound, in the
  // case and converted by the editor.
  testing::new_case();
  testing::valid_tow();
  const Figures towline = {number_text(tpcm.SLEN(1, 1)), value_text(tpcm.WETWT(1, 1) * 1000.0f)};
  const double weight = heaviest_table_weight(tpcm).weight;
  const std::string english_bound = value_text(static_cast<float>(weight / kSteepestSpanSlope));
  EXPECT_TRUE(convert_case_units());
  const std::string metric_bound =
      value_text(static_cast<float>(heaviest_table_weight(tpcm).weight / kSteepestSpanSlope));
  const float smallest = std::numeric_limits<float>::min();
  return {
      {"Every real word a planned stage reads", {kBits}},
      {"A value beyond its bounds", figures_of(outside_text(Range::Angle, kUnitsEnglish, 1e6f))},
      {"A real word the run judges",
       Figures{value_text(smallest), kBits} + figures_of(outside_text(Range::Compliance, kUnitsEnglish, 1e-40f)) +
           Figures{value_text(1e-40f, ValueDigits::Exact)}},
      {"Wave heights and angles",
       Figures{value_text(kSmallestSquarable)} + figures_of(outside_text(Range::WaveHeight, kUnitsEnglish, 1e-37f)) +
           Figures{value_text(1e-37f)}},
      {"An Ochi-Hubble lambda must be at least", ochi_pole_figures()},
      {"The A.P.I. wind spectrum parameter must be at least", api_overflow_figures()},
      {"A subline's weights must be",
       Figures{value_text(kLightestLineWeight), "2", "-52", number_text(kLargestValue), "0.01", value_text(1e-12f)}},
      {"The line tables' number of points", place + statics + low_frequency + doubling + valid_tow_loads},
      {"The rows double up to a tenth",
       hmin_place + Figures{"10", "2", std::to_string(doubling_rows),
                            value_text(static_cast<float>(largest_doubling_ratio())), std::to_string(kMaxTableRows)}},
      {"The smallest load (or the default", steepest + Figures{grouped(value_text(static_cast<std::int32_t>(kSteepestSpanSlope)))}},
      {"At a smaller load", towline + Figures{value_text(static_cast<float>(weight))} + steepest +
                                Figures{english_bound, metric_bound}},
  };
}

// ---- The tests.

// Each range a judged word takes (the case's, the vessels' and the anchor's
// words, the sublines' values, the motion-report points, the regular wave,
// the coefficient tables of "LOWDAT") has a row of the table, and each row
// of a range states one that a word takes.
TEST(ReadmeBounds, EveryJudgedRangeHasItsRow) {
  std::set<Range> judged;
  for (const CaseWord& w : judged_case_words()) judged.insert(w.range);
  for (const VesselWord& w : judged_vessel_words()) judged.insert(w.range);
  for (const VesselWord& w : judged_anchor_words()) judged.insert(w.range);
  // Judged by the run's other checks (src/run/judge/judged_words.cpp,
  // sea.cpp and lowdat_entries.cpp).
  for (Range r : {Range::Length, Range::Diameter, Range::LineWeight, Range::Strength, Range::NonNegativeValue,
                  Range::Compliance, Range::HullDimension, Range::NonNegativeWaveHeight, Range::NonNegativeAngle,
                  Range::Angle, Range::TableCoefficient}) {
    judged.insert(r);
  }
  std::set<Range> stated;
  for (const TiedRow& row : tied_rows()) {
    if (!row.range) continue;
    EXPECT_TRUE(stated.insert(*row.range).second) << row.key;
  }
  EXPECT_EQ(stated, judged);
  // Every range is one a word takes.
  EXPECT_EQ(judged.size(), static_cast<std::size_t>(Range::BeamShadowFactor) + 1);
}

// Each row of the table states its bounds as the checks apply them, both
// ends and the unit in either unit system, and its other figures as the
// code gives them; each sentence of the section with figures states the
// figures of the rule it names. A row or a sentence with figures that no
// row or sentence here names fails, as does one named here and missing.
TEST(ReadmeBounds, EveryFigureStandsWhereItsBoundIsStated) {
  testing::ConsoleSession session;
  const Parts parts = parts_of(bounds_section());
  const std::vector<TiedRow> rows = tied_rows();
  std::vector<int> rows_found(rows.size(), 0);
  for (const std::vector<std::string>& cells : parts.rows) {
    ASSERT_EQ(cells.size(), 4u) << cells.front();
    std::size_t match = rows.size();
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (!cells[0].starts_with(rows[i].key)) continue;
      EXPECT_EQ(match, rows.size()) << "two keys name the row " << cells[0];
      match = i;
    }
    if (match == rows.size()) {
      ADD_FAILURE() << "a row that states no bound of the run: " << cells[0];
      continue;
    }
    const TiedRow& row = rows[match];
    ++rows_found[match];
    SCOPED_TRACE(row.key);
    EXPECT_EQ(cells[1], row.english);
    EXPECT_EQ(cells[2], row.metric);
    EXPECT_EQ(figures_of(cells[0] + " " + cells[3]), row.figures);
  }
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows_found[i], 1) << "row " << rows[i].key;

  const std::vector<TiedSentence> sentences = tied_sentences();
  std::vector<int> sentences_found(sentences.size(), 0);
  for (const std::string& sentence : parts.sentences) {
    const Figures figures = figures_of(sentence);
    std::size_t match = sentences.size();
    for (std::size_t i = 0; i < sentences.size(); ++i) {
      if (sentence.starts_with(sentences[i].key)) match = i;
    }
    if (match == sentences.size()) {
      EXPECT_EQ(figures, Figures{}) << "figures of no bound in: " << sentence;
      continue;
    }
    ++sentences_found[match];
    EXPECT_EQ(figures, sentences[match].figures) << sentence;
  }
  for (std::size_t i = 0; i < sentences.size(); ++i) {
    EXPECT_EQ(sentences_found[i], 1) << "sentence " << sentences[i].key;
  }
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
