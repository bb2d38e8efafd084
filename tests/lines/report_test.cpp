// The line characteristics report: whole report and plot files of a towline
// of one layer and of an eleven-element towline on three layers (pages of 10
// and 1 positions, 10 and 2 angles) against reviewed goldens, and the screen
// pauses with their going back; the end tensions of a line hanging nearly
// vertically, and of lines at no horizontal load, heavy or buoyant at either
// end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "lines/mrstat.hpp"
#include "lines/report_case.hpp"
#include "lines/zero_load.hpp"
#include "platform/console.hpp"
#include "platform/units.hpp"
#include "records/lincom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "support/check_messages.hpp"
#include "support/console_session.hpp"
#include "support/stops.hpp"
#include "support/text_checks.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::golden;

struct GoldenCase {
  const char* name;
  void (*setup)();
  const char* report;
  const char* plot;
};
void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.name; }

class ReportFiles : public ::testing::TestWithParam<GoldenCase> {};

// A silent run: nothing read, the report and the plot file written whole.
TEST_P(ReportFiles, MatchTheGoldens) {
  testing::ConsoleSession session;
  GetParam().setup();
  ASSERT_EQ(testing::stop_status(MRSTAT), testing::kNoStop);
  EXPECT_EQ(testing::ConsoleSession::read_file(session.dir() / "HAROUT.ktxt"), golden(GetParam().report));
  EXPECT_EQ(testing::ConsoleSession::read_file(session.dir() / "STATPLT.plt"), golden(GetParam().plot));
  EXPECT_EQ(session.screen(), "");
}

INSTANTIATE_TEST_SUITE_P(Cases, ReportFiles,
                         ::testing::Values(GoldenCase{"Towline", testing::towline_case, "harout_towline.ktxt",
                                                      "statplt_towline.plt"},
                                           GoldenCase{"ElevenElementsThreeLayers", testing::eleven_element_case,
                                                      "harout_eleven_elements.ktxt", "statplt_eleven_elements.plt"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The report on the screen, one page at a time.
void on_screen() {
  tpcm.EDUNIT = platform::kScreenUnit;
  tpcm.IUNIT = platform::kScreenUnit;
  tpcm.IPLOTS = 0;
}

constexpr const char* kSectionOne = "*  I.  Line Characteristics Summary  *";
constexpr const char* kTable = "  Index  Tension   Tension    Tension";
constexpr const char* kPositionsX = "  Index    X 1";
constexpr const char* kPositionsZ = "  Index    Z 1";
constexpr const char* kAngles = "  Index    T 1";
constexpr const char* kSummary = "*  III.  Mean Condition Summary  *";

// -1 at the title page shows it again; at section I it starts the section
// again; at section III it goes back to the table, without section I.
TEST(ReportOnScreen, GoingBackFromTheTitleSectionOneAndTheSummary) {
  testing::ConsoleSession session({"-1", "", "-1", "", "", "", "", "", "-1", "", "", "", "", ""});
  testing::towline_case();
  on_screen();
  ASSERT_EQ(testing::stop_status(MRSTAT), testing::kNoStop) << session.screen();
  EXPECT_EQ(session.keys_left(), 0u);
  const std::string& s = session.screen();
  EXPECT_EQ(testing::count_of(s, "Tugboat, Barge and Towline Simulation"), 2u);
  EXPECT_EQ(testing::count_of(s, kSectionOne), 2u);
  EXPECT_EQ(testing::count_of(s, kTable), 2u);
  EXPECT_EQ(testing::count_of(s, kPositionsX), 2u);
  EXPECT_EQ(testing::count_of(s, kPositionsZ), 2u);
  EXPECT_EQ(testing::count_of(s, kAngles), 2u);
  EXPECT_EQ(testing::count_of(s, kSummary), 2u);
  // The table after the summary follows its pause directly: no clear, no
  // section I.
  const std::size_t back = s.find(kTable, s.find(kSummary));
  const std::size_t pause = s.rfind("Press <RETURN> to continue: -1", back);
  EXPECT_EQ(s.find(kSectionOne, pause), std::string::npos);
  EXPECT_GT(s.find(platform::kClearMark, pause), back);
}

// With pages of 10 and 1 positions: -1 on the first X page is forgotten when
// the second is answered with RETURN; -1 on the last angle page, and on the
// last X page, start section I again before anything else.
TEST(ReportOnScreen, GoingBackFromPagesOfElements) {
  std::vector<std::string> keys = {""};                                       // title page
  for (const char* k : {"", "", "-1", "", "", "", "", "-1"}) keys.push_back(k);  // I, table, X, X, Z, Z, angles, angles
  for (const char* k : {"", "", "", "-1"}) keys.push_back(k);                  // I, table, X, X
  for (int i = 0; i < 9; ++i) keys.push_back("");                                // I .. angles, summary
  testing::ConsoleSession session(keys);
  testing::eleven_element_case();
  tpcm.NLAYER = 1;
  on_screen();
  ASSERT_EQ(testing::stop_status(MRSTAT), testing::kNoStop) << session.screen();
  EXPECT_EQ(session.keys_left(), 0u);
  const std::string& s = session.screen();
  EXPECT_EQ(testing::count_of(s, kSectionOne), 3u);
  EXPECT_EQ(testing::count_of(s, "  Index    X 1 "), 3u);
  EXPECT_EQ(testing::count_of(s, "  Index    X11 "), 3u);
  EXPECT_EQ(testing::count_of(s, "  Index    Z 1 "), 2u);
  EXPECT_EQ(testing::count_of(s, "  Index    Z11 "), 2u);
  EXPECT_EQ(testing::count_of(s, "  Index    T 1 "), 2u);
  EXPECT_EQ(testing::count_of(s, "  Index    T11     T12 "), 2u);
  EXPECT_EQ(testing::count_of(s, kSummary), 1u);
}

// The table of section I at horizontal loads so small that the towline
// hangs nearly vertically from both ends: with no seabed under it, the
// vertical loads at its two ends carry its whole weight in water, 28 kips
// (100 ft of 50, 1,800 of 10 and 100 of 50 lbs/ft), whatever the load, so
// sqrt(T^2 - H^2) of the tug's and the barge's tensions add up to it. The
// barge's tension, taken from the cosine of a 32-bit angle near -90
// degrees, printed up to 40 % off at loads below about 1e-4 kips.
TEST(ReportTable, EndTensionsOfASteepLineCarryItsWeight) {
  testing::ConsoleSession session;
  testing::towline_case();
  tpcm.v1.HMIN = 1e-6f;  // above the bound of 28 kips over 2^26, 4.2e-07
  tpcm.v1.NTAB = 30;
  ASSERT_EQ(testing::stop_status(MRSTAT), testing::kNoStop);
  const std::string report = testing::ConsoleSession::read_file(session.dir() / "HAROUT.ktxt");
  constexpr double kWeight = 28.0;  // kips
  std::size_t at = report.find(kTable);
  ASSERT_NE(at, std::string::npos);
  int rows = 0;
  std::istringstream lines(report.substr(at));
  // The table's rows, up to the next section's banner.
  for (std::string line; std::getline(lines, line) && line.find("**") == std::string::npos;) {
    std::istringstream fields(line);
    int index = 0;
    double top = 0.0, bottom = 0.0, horizontal = 0.0;
    if (!(fields >> index >> top >> bottom >> horizontal)) continue;
    // Rows whose vertical loads the printed hundredths still resolve.
    if (index < 2 || horizontal > 0.1 * kWeight) continue;
    ++rows;
    const double vertical = std::sqrt(top * top - horizontal * horizontal) +
                            std::sqrt(bottom * bottom - horizontal * horizontal);
    EXPECT_NEAR(vertical, kWeight, 0.02) << line;
  }
  EXPECT_GE(rows, 20);
}

// Row 1 of the table is the towline at no horizontal load. Each side of its
// lowest point (half its length plus half the tug towpoint's height over the
// barge's from the tug) hangs from its own end: that end's vertical load is
// the side's weight in water, its tension sqrt(H^2 + V^2) = |V| with H = 0,
// and a buoyant side pulls its end up, which the end's angle says: -90 at
// the tug, +90 at the barge in the table; 180 and 0 degrees in the mean
// condition summary, which measures each end's angle from the downward
// vertical along the line from the tug. The printed tensions and angles of
// the two ends carry the line's weight in water between them. A buoyant
// subline at the barge printed its pull as a tension of -2.69 kips, with the
// angle of a line hanging down.
struct ZeroLoadCase {
  const char* name;
  std::vector<testing::Element> elements;  // from the tug
  std::int32_t units;                      // NUNTS: 0 English, 1 metric
};
void PrintTo(const ZeroLoadCase& c, std::ostream* os) { *os << c.name; }

class ZeroLoadRow : public ::testing::TestWithParam<ZeroLoadCase> {};

// The printed numbers of the first line of `text` holding `label`.
std::vector<double> numbers_after(const std::string& text, const std::string& label) {
  std::size_t at = text.find(label);
  if (at == std::string::npos) return {};
  at += label.size();
  return testing::number_words(text.substr(at, text.find('\n', at) - at));
}

TEST_P(ZeroLoadRow, EndTensionsAreTheMagnitudesOfTheEndsLoads) {
  testing::ConsoleSession session;
  testing::towline_case();
  tpcm.HTENS(1) = 0.0f;  // the end separation every tow run starts from
  tpcm.NUNTS = GetParam().units;
  set_run_gravity();
  const std::vector<testing::Element>& elements = GetParam().elements;
  testing::set_line_type(1, elements, 0);
  ASSERT_EQ(testing::stop_status(MRSTAT), testing::kNoStop);

  // The closed form: the weight in water on each side of the lowest point.
  double length = 0.0, weight = 0.0;
  for (const testing::Element& e : elements) {
    length += e.length;
    weight += static_cast<double>(e.wet) * e.length;
  }
  const double rise = (tpcm.BLNHT() - tpcm.BDRAFT()) - (tpcm.v1.TLNHT - tpcm.v1.DRAFT);
  const double hanging = 0.5 * (length + rise);
  double tug_pull = 0.0, s = 0.0;  // downward, on the tug
  for (const testing::Element& e : elements) {
    tug_pull += static_cast<double>(e.wet) * std::clamp(hanging - s, 0.0, static_cast<double>(e.length));
    s += e.length;
  }
  const double barge_pull = weight - tug_pull;  // downward, on the barge
  const double tug_up = tug_pull < 0 ? 1.0 : -1.0, barge_up = barge_pull < 0 ? 1.0 : -1.0;

  const LINCOM& L = lincom;
  EXPECT_NEAR(zero_load_top_pull(L.TOPTEN, L.TOPANG, 1, 1), tug_pull, 1e-5 * std::fabs(weight));
  EXPECT_NEAR(L.TPTEN0, std::fabs(tug_pull), 1e-5 * std::fabs(weight));
  EXPECT_NEAR(L.BTTEN0, std::fabs(barge_pull), 1e-5 * std::fabs(weight));

  const std::string report = testing::ConsoleSession::read_file(session.dir() / "HAROUT.ktxt");
  const std::string table = report.substr(report.find(kTable));
  const std::vector<double> row = numbers_after(table, "\n    1 ");
  ASSERT_EQ(row.size(), 7u) << table;
  constexpr double kPrinted = 0.0051;  // half a hundredth, and the float's part
  EXPECT_NEAR(row[0], std::fabs(tug_pull), kPrinted);
  EXPECT_NEAR(row[1], std::fabs(barge_pull), kPrinted);
  EXPECT_EQ(row[2], 0.0);
  EXPECT_EQ(row[3], -90.0 * tug_up);
  EXPECT_EQ(row[4], 90.0 * barge_up);
  constexpr double kRadPerDeg = 3.14159265358979 / 180;
  EXPECT_NEAR(row[0] * std::sin(row[3] * kRadPerDeg) - row[1] * std::sin(row[4] * kRadPerDeg), weight, 2 * kPrinted);

  EXPECT_EQ(numbers_after(report, "Tugboat end total tension"), std::vector<double>{row[0]});
  EXPECT_EQ(numbers_after(report, "Barge end total tension"), std::vector<double>{row[1]});
  EXPECT_EQ(numbers_after(report, "Tugboat end towline angle"), std::vector<double>{tug_up > 0 ? 180.0 : 0.0});
  EXPECT_EQ(numbers_after(report, "Barge end towline angle"), std::vector<double>{barge_up > 0 ? 0.0 : 180.0});
}

INSTANTIATE_TEST_SUITE_P(
    Towlines, ZeroLoadRow,
    ::testing::Values(
        // The chain, wire and chain of the report goldens: both ends hang.
        ZeroLoadCase{"HeavyLine",
                     {{100, 0.05f, 2e-5f}, {1800, 0.01f, 1e-4f, -2e-7f, 1e-9f}, {100, 0.05f, 2e-5f}},
                     0},
        // 900 ft of wire, then 900 ft of a subline 3 lbs/ft buoyant: the
        // barge's end is pulled up.
        ZeroLoadCase{"BuoyantSublineAtTheBarge",
                     {{900, 0.0063f, 5.6e-6f}, {900, -0.003f, 5.6e-6f, 0, 0, 0.001f}},
                     0},
        ZeroLoadCase{"BuoyantSublineAtTheTug",
                     {{900, -0.003f, 5.6e-6f, 0, 0, 0.001f}, {900, 0.0063f, 5.6e-6f}},
                     0},
        // Metres and metric tons, buoyant at both ends.
        ZeroLoadCase{"BuoyantAtBothEndsMetric",
                     {{300, -0.01f, 1e-5f, 0, 0, 0.001f}, {400, 0.005f, 1e-5f}, {300, -0.01f, 1e-5f, 0, 0, 0.001f}},
                     1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
