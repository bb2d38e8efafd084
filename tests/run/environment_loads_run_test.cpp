// The mean environmental loads of a tow at the ends of their range, and
// loads that are not numbers:
//  - a beam-on wave reflection factor of 0 on the barge or on the tug runs,
//    and its mean and low-frequency reports equal those of a factor of 0.001
//    within the print (the 2001 tanker drift model's sway curve takes its
//    limit 0 where its frequency is 0); a factor of 100, the largest the
//    case accepts, runs as well (the curve is 1 where the Bessel function
//    I1 overflows);
//  - the static stage handed the barge's drift load that is not a number,
//    and the low-frequency stage handed the tug's, stop with one line that
//    names the vessel and the load.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lines/mrstat.hpp"
#include "lowfreq/qdynam2.hpp"
#include "platform/process.hpp"
#include "records/tpcm.hpp"
#include "run/options.hpp"
#include "run/prepare.hpp"
#include "run/run_outcome.hpp"
#include "run/vessel_passes.hpp"
#include "session/towed.hpp"
#include "statics/qstat.hpp"
#include "support/case_files.hpp"
#include "support/console_session.hpp"
#include "support/full_run_case.hpp"
#include "support/linked_state.hpp"
#include "support/stops.hpp"
#include "support/text_checks.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::file_text;
using testing::split_lines;

// ---------------------------------------------------------------------------
// Reports compared within their print.

// A printed number: its value and one unit of its last printed digit
// (".50" 0.01, "12" 1, "0.1234E+05" 10).
struct Printed {
  double value;
  double last_digit;
};

// The numbers of a line, and the line with each number replaced by "#" and
// without blanks (a field right-justified to its width starts where its
// digits make it start).
struct ReadLine {
  std::vector<Printed> numbers;
  std::string words;
};

bool digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

ReadLine read_line(std::string_view line) {
  ReadLine r;
  std::size_t i = 0;
  while (i < line.size()) {
    const std::size_t start = i;
    std::size_t j = i;
    if (line[j] == '-') ++j;
    std::size_t whole = 0, decimals = 0;
    while (j < line.size() && digit(line[j])) ++j, ++whole;
    const bool point = j < line.size() && line[j] == '.';
    if (point) {
      ++j;
      while (j < line.size() && digit(line[j])) ++j, ++decimals;
    }
    if (whole + decimals == 0) {
      const char c = line[i++];
      if (c != ' ') r.words += c;
      continue;
    }
    int exponent = 0;
    if (j + 1 < line.size() && (line[j] == 'E' || line[j] == 'D') &&
        (digit(line[j + 1]) || ((line[j + 1] == '+' || line[j + 1] == '-') && j + 2 < line.size() &&
                                 digit(line[j + 2])))) {
      std::size_t k = j + 1;
      const int sign = line[k] == '-' ? -1 : 1;
      if (line[k] == '+' || line[k] == '-') ++k;
      int e = 0;
      while (k < line.size() && digit(line[k])) e = 10 * e + (line[k++] - '0');
      exponent = sign * e;
      j = k;
    }
    std::string text(line.substr(start, j - start));
    std::replace(text.begin(), text.end(), 'D', 'E');
    r.numbers.push_back({std::stod(text), std::pow(10.0, exponent - static_cast<int>(decimals))});
    r.words += '#';
    i = j;
  }
  return r;
}

// Every line of A equals B's but for its numbers, and each number differs
// from B's by at most one unit of its last printed digit.
void expect_within_print(const std::string& a, const std::string& b, std::string_view report) {
  SCOPED_TRACE(report);
  const std::vector<std::string> la = split_lines(a), lb = split_lines(b);
  ASSERT_FALSE(la.empty());
  ASSERT_EQ(la.size(), lb.size());
  for (std::size_t i = 0; i < la.size(); ++i) {
    const ReadLine ra = read_line(la[i]), rb = read_line(lb[i]);
    ASSERT_EQ(ra.words, rb.words) << "line " << i + 1 << "\n" << la[i] << "\n" << lb[i];
    ASSERT_EQ(ra.numbers.size(), rb.numbers.size()) << "line " << i + 1;
    for (std::size_t k = 0; k < ra.numbers.size(); ++k) {
      const double unit = std::max(ra.numbers[k].last_digit, rb.numbers[k].last_digit);
      EXPECT_LE(std::fabs(ra.numbers[k].value - rb.numbers[k].value), unit * (1.0 + 1e-9))
          << "line " << i + 1 << ", number " << k + 1 << "\n" << la[i] << "\n" << lb[i];
    }
  }
}

TEST(PrintedNumbers, ReadWithTheirLastDigit) {
  const ReadLine r = read_line("   1/a    5.66  -0.00    .50 0.1234E+05 (      1.1,      0.0) kips");
  ASSERT_EQ(r.numbers.size(), 7u);
  const double values[] = {1, 5.66, 0, 0.5, 12340, 1.1, 0};
  const double units[] = {1, 0.01, 0.01, 0.01, 10, 0.1, 0.1};
  for (std::size_t k = 0; k < 7; ++k) {
    EXPECT_DOUBLE_EQ(r.numbers[k].value, values[k]) << k;
    EXPECT_NEAR(r.numbers[k].last_digit, units[k], 1e-12 * units[k]) << k;
  }
  EXPECT_EQ(r.words, "#/a####(#,#)kips");
  EXPECT_EQ(read_line("  Plan View Force Angle (deg)      .00").words, "PlanViewForceAngle(deg)#");
}

// ---------------------------------------------------------------------------
// Whole runs of the tow with the beam-on wave reflection factor changed.

// The whole-run tow, CHANGE applied, run silently: the status, its error
// line and its reports.
struct TowRun {
  testing::RunOutcome out;
  std::string meanout, lowout, diagnostics;
};

TowRun run_tow(void (*change)(TPCM&)) {
  testing::reset_linked_state();
  testing::ConsoleSession session(testing::whole_run_keys());
  TowRun r;
  r.out = testing::run_whole_run_tow(session, change);
  r.meanout = file_text(session, "MEANOUT.ktxt");
  r.lowout = file_text(session, "LOWOUT.ktxt");
  r.diagnostics = file_text(session, "Diagnostics.ktxt");
  return r;
}

struct FactorCase {
  const char* name;
  void (*factor)(TPCM&);     // the factor under test
  void (*reference)(TPCM&);  // the same vessel's factor of 0.001; nullptr: status 0 alone
};

// The case keeps the barge in the first block and the tug in the second.
const FactorCase kFactorCases[] = {
    {"barge, 0", [](TPCM& t) { t.v1.WVFCY = 0.0f; }, [](TPCM& t) { t.v1.WVFCY = 0.001f; }},
    {"tug, 0", [](TPCM& t) { t.v2.WVFCY = 0.0f; }, [](TPCM& t) { t.v2.WVFCY = 0.001f; }},
    {"barge, 100", [](TPCM& t) { t.v1.WVFCY = 100.0f; }, nullptr},
    {"tug, 100", [](TPCM& t) { t.v2.WVFCY = 100.0f; }, nullptr},
};

// The barge's factor enters the static equilibrium (MEANOUT) and the
// low-frequency stage; the tug's only the low-frequency stage (LOWOUT).
TEST(BeamOnReflectionFactor, RunsAtTheEndsOfItsRange) {
  for (const FactorCase& c : kFactorCases) {
    SCOPED_TRACE(c.name);
    const TowRun r = run_tow(c.factor);
    EXPECT_EQ(r.out.status, 0) << r.out.error << r.diagnostics;
    if (c.reference == nullptr) continue;
    const TowRun ref = run_tow(c.reference);
    ASSERT_EQ(ref.out.status, 0) << ref.out.error;
    expect_within_print(r.meanout, ref.meanout, "MEANOUT.ktxt");
    expect_within_print(r.lowout, ref.lowout, "LOWOUT.ktxt");
  }
}

// ---------------------------------------------------------------------------
// Stages handed a load that is not a number.

constexpr float kNotANumber = std::numeric_limits<float>::quiet_NaN();

// The stop's cause is CAUSE, and the stage wrote it as its line.
void expect_named_stop(const std::optional<platform::ProgramStop>& stop, const std::string& diagnostics,
                       const std::string& cause) {
  ASSERT_TRUE(stop.has_value()) << diagnostics;
  EXPECT_EQ(stop->status, platform::kExitError);
  EXPECT_EQ(stop->cause, cause);
  EXPECT_TRUE(testing::has(diagnostics, "\n ++> " + cause + "\n")) << diagnostics;
}

// The barge's beam-on factor not a number: the 2001 tanker's sway drift
// curve is not a number, and the static stage's search for the heading,
// which asks for the yaw moment first, stops on the moment.
TEST(LoadNotANumber, TheStaticStageNamesTheBargeAndTheLoad) {
  testing::ConsoleSession session;
  testing::write_valid_tow(testing::sea_from_ahead);
  const auto stop = testing::stop_of([] {
    prepare_case(RunOptions{true, false});
    tpcm.v1.WVFCY = kNotANumber;
    MRSTAT();
    QSTAT();
  });
  expect_named_stop(stop, file_text(session, "Diagnostics.ktxt"),
                    "The barge's wave drift moment of the sea (yaw) is not a number.");
}

// The tug's: the static stage does not evaluate the tug; the low-frequency
// stage's pass of the tug does, the net force first. Without the check the
// stage went on with the load.
TEST(LoadNotANumber, TheLowFrequencyStageNamesTheTugAndTheLoad) {
  testing::ConsoleSession session;
  testing::write_valid_tow(testing::sea_from_ahead);
  ASSERT_EQ(testing::run_through_statics(), testing::kNoStop) << file_text(session, "Diagnostics.ktxt");
  ASSERT_EQ(testing::stop_status([] { run_vessel_passes(2); }), testing::kNoStop);
  const auto stop = testing::stop_of([] {
    tpcm.v2.WVFCY = kNotANumber;
    set_reduced_weight();
    QDYNAM2();
  });
  expect_named_stop(stop, file_text(session, "Diagnostics.ktxt"),
                    "The tug's wave drift force of the sea (sway) is not a number.");
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
