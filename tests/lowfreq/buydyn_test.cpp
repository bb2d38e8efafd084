// The moored body's tables under a steady load and one regular wave, on the
// four-line spread with a body of no hull model (no wave load): the force
// balance in every row, the repeated phases, the tables printed and their
// labels, and a quit from the equilibrium solver's menu.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "lines/line_case.hpp"
#include "lines/mrstat.hpp"
#include "lowfreq/buydyn.hpp"
#include "platform/units.hpp"
#include "records/equilb.hpp"
#include "records/himem.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "support/console_session.hpp"
#include "support/stops.hpp"
#include "support/text_checks.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::count_of;

class BuoyTables : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::spread_case(5, 40);
    testing::spread_body();
    ASSERT_EQ(testing::stop_status(MRSTAT), testing::kNoStop);
    testing::spread_buoy_sea();
    tpcm.SLPHT = 0.0f;
    platform::units().open(platform::kDiagnosticsUnit, "Diagnostics.ktxt", platform::Form::Formatted,
                           platform::Disp::Replace);
    platform::units().open(1, "OFFSETS.ktxt", platform::Form::Formatted, platform::Disp::Replace);
  }
  std::string report() {
    platform::units().close(1);
    return testing::ConsoleSession::read_file(session.dir() / "OFFSETS.ktxt");
  }
  testing::ConsoleSession session;
};

// The numbers of the rows of the table whose column header ends with
// `header_end`: each row's numbers after its offset label.
std::vector<std::vector<float>> rows_after(const std::string& text, const std::string& header_end, int rows) {
  std::vector<std::vector<float>> out;
  std::size_t at = text.find(header_end);
  if (at == std::string::npos) return out;
  at = text.find("\n\n", at) + 2;
  std::istringstream in(text.substr(at));
  std::string line;
  while (static_cast<int>(out.size()) < rows && std::getline(in, line)) {
    std::istringstream fields(line);
    std::vector<float> v;
    std::string f;
    fields >> f;  // the offset label
    while (fields >> f) v.push_back(std::stof(f));
    out.push_back(v);
  }
  return out;
}

const char* const kTitles[] = {"Most Exposed Line Characteristics", "Summary of Continuous Equilibrium",
                               "Most Exposed Line Potential Energy", "Total Restoring Characteristics",
                               "Total Fairlead Line Tensions", "Fairlead Global Vertical Tension Components",
                               "Mooring Line Potential Energy"};

// No wave load: every row balances the steady surge force; the phases of
// steps 37 and 38 repeat those of steps 1 and 2.
TEST_F(BuoyTables, SteadySurgeLoadInEveryRow) {
  EXPECT_EQ(testing::stop_status([] { BUYDYN(2.0f, 0, 0, 0, 0, 0); }), testing::kNoStop);
  const std::string text = report();
  const auto exposed = rows_after(text, "(k.lbs)   (k.lbs)   (k.lbs)", 38);
  ASSERT_EQ(exposed.size(), 38u);
  for (const auto& row : exposed) EXPECT_NEAR(row.back(), -2.0f, 0.02f);  // the restoring force along the load
  const auto summary = rows_after(text, "Pitch    Roll    Yaw", 38);
  ASSERT_EQ(summary.size(), 38u);
  for (int r : {0, 1}) {
    ASSERT_EQ(summary[r].size(), summary[r + 36].size());
    for (std::size_t c = 0; c < summary[r].size(); ++c) EXPECT_NEAR(summary[r + 36][c], summary[r][c], 0.002f);
  }
  EXPECT_NEAR(summary[0][2], summary[5][2], 0.002f);
  EXPECT_GT(summary[0][2], 1.0f);  // the offset along x
}

// Seven tables under the heading of continuous equilibrium under specified
// forcing, none naming a user offset file; with the hawser nine, the hawser
// and energy tables labelled by the body's offset.
TEST_F(BuoyTables, TablesPrinted) {
  ASSERT_EQ(testing::stop_status([] { BUYDYN(2.0f, 0, 0, 0, 0, 0); }), testing::kNoStop);
  std::string text = report();
  for (const char* title : kTitles) EXPECT_EQ(count_of(text, title), 1u) << title;
  EXPECT_EQ(count_of(text, "Hawser"), 0u);
  EXPECT_EQ(count_of(text, "INPUTOFF.txt"), 0u);
  EXPECT_GE(count_of(text, "VIII. Continuous Equilibrium Under Specified Forcing"), 4u);

  tpcm.v1.IARCO = 1;
  tpcm.HAWSLN = 1;
  platform::units().open(1, "OFFSETS.ktxt", platform::Form::Formatted, platform::Disp::Replace);
  ASSERT_EQ(testing::stop_status([] { BUYDYN(2.0f, 0, 0, 0, 0, 0); }), testing::kNoStop);
  text = report();
  EXPECT_EQ(count_of(text, "Hawser Characteristics"), 1u);
  EXPECT_EQ(count_of(text, "Hawser Energy Characteristics"), 1u);
  EXPECT_EQ(count_of(text, "INPUTOFF.txt"), 0u);
  // Tables 97, 96 and 94 by the body's offset (1.36 each row), the hawser's
  // values those of line 1.
  EXPECT_EQ(count_of(text, "    1.36   "), 2u * 38);  // hawser tables: the hawser's distance, then the offset
  EXPECT_EQ(count_of(text, "\n    1.4 "), 38u);       // the most exposed line's energy
  EXPECT_EQ(count_of(text, "Line Number   1"), 2u);
}

// No candidate for the most exposed line: line number 0 and zeros, nothing
// read at line 0.
TEST_F(BuoyTables, NoCandidateLine) {
  tpcm.v1.IARCO = 2;
  ASSERT_EQ(testing::stop_status([] { BUYDYN(2.0f, 0, 0, 0, 0, 0); }), testing::kNoStop);
  const auto exposed = rows_after(report(), "(k.lbs)   (k.lbs)   (k.lbs)", 38);
  ASSERT_EQ(exposed.size(), 38u);
  for (const auto& row : exposed) {
    ASSERT_GE(row.size(), 7u);
    for (std::size_t c = 0; c + 1 < row.size(); ++c) EXPECT_EQ(row[c], 0.0f);
    EXPECT_NEAR(row.back(), -2.0f, 0.02f);
  }
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
