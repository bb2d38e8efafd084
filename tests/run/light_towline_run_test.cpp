// Whole runs of a towline all but weightless ("harlox -s"): the tow's
// towline of one subline at the lightest weight per length a case takes,
// of either sign, at none, and a little heavier (1E-5 kips/ft), in English
// and metric units, with the export, and on the tug moored alone.
//
// Such a line is straight and slack a hair short of its length: its pull
// rises from none to its stiffness within a few hundredths of a foot. Each
// run completes with clean files, and the tow's mean line conditions are
// those of a straight elastic line: the endpoint separation is the line's
// length stretched by its compliance under the printed tension, projected
// on the plan by the printed profile angle, and the tension is that of the
// weightless (0) line's run, wherever the sag is too small to matter.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "pages/unitconvert.hpp"
#include "records/tpcm.hpp"
#include "run/judge/bounds.hpp"
#include "run/run_outcome.hpp"
#include "support/console_session.hpp"
#include "support/export_rows.hpp"
#include "support/full_run_case.hpp"
#include "support/linked_state.hpp"
#include "support/run_file_scan.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::ConsoleSession;

constexpr double kPi = 3.14159265358979323846;

struct Row {
  const char* name;
  float weight;  // the towline's weight per length, kips/ft (converted with the case)
  bool metric;   // the case converted to metric units by the editor
  bool anchor;   // the tug moored alone (the barge an anchor)
  bool exported; // the time-domain export written
};
void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }

// The row a run's change reads (a change is a plain function), and the
// towline's length and compliance as the run's case holds them.
Row row_of_run;
float towline_length = 0.0f;      // ft or m
float towline_compliance = 0.0f;  // 1/kips or 1/t
float towline_weight = 0.0f;      // kips/ft or t/m

void changed(TPCM& t) {
  const Row& r = row_of_run;
  if (r.anchor) testing::tug_moored_in_wind_and_current(t);
  if (r.exported) t.v1.WriteAuxDatFiles = 1;
  t.WETWT(1, 1) = r.weight;
  if (r.metric) {
    ASSERT_TRUE(convert_case_units());
  }
  ASSERT_EQ(t.NELEM(1), 1);
  ASSERT_EQ(t.ALPHA(2, 1, 1), 0.0f);
  ASSERT_EQ(t.ALPHA(3, 1, 1), 0.0f);
  towline_length = t.SLEN(1, 1);
  towline_compliance = t.ALPHA(1, 1, 1);
  towline_weight = t.WETWT(1, 1);
}

// The towline's mean conditions as the mean report prints them.
struct LineConditions {
  double tension;     // total tension at the tug, kips or t
  double separation;  // endpoint separation in plan, ft or m
  double profile;     // line angle in profile at the tug, degrees
};

std::optional<LineConditions> mean_line_conditions(const std::string& meanout) {
  const std::size_t section = meanout.find("Estimated mean line conditions in specified environment");
  if (section == std::string::npos) return std::nullopt;
  const std::size_t row = meanout.find("1/a", section);
  if (row == std::string::npos) return std::nullopt;
  std::istringstream in(meanout.substr(row + 3, meanout.find('\n', row) - row - 3));
  double tug = 0, barge = 0, horizontal = 0, separation = 0, bottom = 0, plan = 0, profile = 0;
  if (!(in >> tug >> barge >> horizontal >> separation >> bottom >> plan >> profile)) return std::nullopt;
  return LineConditions{tug, separation, profile};
}

struct LightRun {
  testing::RunOutcome out;
  std::string console, meanout;
};

LightRun run_row(const Row& row) {
  row_of_run = row;
  testing::reset_linked_state();
  ConsoleSession session(testing::whole_run_keys());
  testing::save_whole_run_tow(session, changed);
  session.keyboard({});
  LightRun r{testing::run_harlox(session, {"-s"}), {}, {}};
  r.console = ConsoleSession::read_file(session.dir() / "Diagnostics.ktxt");
  r.meanout = ConsoleSession::read_file(session.dir() / "MEANOUT.ktxt");
  EXPECT_EQ(testing::faults_in_run_files(session.dir()), std::vector<std::string>{});
  return r;
}

class LightTowline : public ::testing::TestWithParam<Row> {};

TEST_P(LightTowline, RunsWholeAsAStraightElasticLine) {
  const Row& row = GetParam();
  // Of the rows with the export the sanitizer build runs the first (see
  // export_rows.hpp).
  if (!testing::kEveryExportRow && row.exported && std::string_view(row.name) != "LightestExported") {
    GTEST_SKIP() << "an export row other than LightestExported: the Release build runs it";
  }
  const LightRun r = run_row(row);
  ASSERT_EQ(r.out.status, 0) << r.out.error << r.console;
  EXPECT_EQ(r.out.error, "");
  EXPECT_TRUE(r.console.ends_with("\n >>> Harlox run complete.\n")) << r.console;
  if (row.anchor) return;  // the tug rides alone: no tow between two vessels

  const std::optional<LineConditions> line = mean_line_conditions(r.meanout);
  ASSERT_TRUE(line.has_value()) << r.meanout;
  // A line whose sag (a shallow parabola of sag d = w L^2 / 8 T) takes less
  // than a thousandth of a foot (or metre) from its chord (8 d^2 / 3 L) is
  // straight to the print: its separation is its length stretched by its
  // compliance under the printed tension, in plan by the printed profile
  // angle, to the print's last digit (0.01 ft or m; the tension's rounding,
  // 0.005, moves the stretch by far less). It balances as the weightless
  // line does: the same tension, within the search's own force tolerance (a
  // thousandth of the mooring force) and the print, and the same separation.
  const double L = towline_length;
  const double sag = std::fabs(towline_weight) * L * L / (8.0 * line->tension);
  if (8.0 * sag * sag / (3.0 * L) >= 0.001) return;
  const double stretched = L * (1.0 + towline_compliance * line->tension);
  EXPECT_NEAR(line->separation, stretched * std::cos(line->profile * kPi / 180.0), 0.01) << r.meanout;
  if (row.weight == 0.0f) return;
  Row weightless = row;
  weightless.weight = 0.0f;
  const LightRun reference = run_row(weightless);
  ASSERT_EQ(reference.out.status, 0) << reference.out.error << reference.console;
  const std::optional<LineConditions> straight = mean_line_conditions(reference.meanout);
  ASSERT_TRUE(straight.has_value()) << reference.meanout;
  EXPECT_NEAR(line->tension, straight->tension, 0.002 * straight->tension + 0.01);
  EXPECT_NEAR(line->separation, straight->separation, 0.01);
}

// The sweep's lightest weights stopped the mean position search; 1E-5 and
// -1E-4 kips/ft stopped too (the latter in the energy range search); a
// weightless line stopped as well.
const Row kRows[] = {
    {"Weightless", 0.0f, false, false, false},
    {"WeightlessMetric", 0.0f, true, false, false},
    {"Lightest", kLightestLineWeight, false, false, false},
    {"LightestBuoyant", -kLightestLineWeight, false, false, false},
    {"LightestMetric", kLightestLineWeight, true, false, false},
    {"LightestBuoyantMetric", -kLightestLineWeight, true, false, false},
    {"LightestExported", kLightestLineWeight, false, false, true},
    {"LightestBuoyantExportedMetric", -kLightestLineWeight, true, false, true},
    {"LightestTugAlone", kLightestLineWeight, false, true, false},
    {"LightestBuoyantTugAloneMetric", -kLightestLineWeight, true, true, false},
    {"Light1E5", 1e-5f, false, false, false},
    {"LightBuoyant1E4", -1e-4f, false, false, false},
};

INSTANTIATE_TEST_SUITE_P(Rows, LightTowline, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
