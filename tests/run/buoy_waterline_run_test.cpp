// A buoy held at the water line sits on it. On the whole-run tow the editor
// makes the towline 900 ft of wire, a 10-ft buoy of 15 kips buoyancy and
// 900 ft of wire, and turns on "First buoyant element stays at or below
// waterline" (page 17, item 10). The buoy lifts more than the wire weighs,
// so the line tables hold it with its mid-height at the still water line.
// The tug (draft 14 ft, towpoint 20 ft above its keel) and the barge (15 ft,
// 25 ft) float at different drafts: a water level measured from the tug's
// towpoint with the barge's draft puts the buoy 1 ft above the water. The
// node report gives heights from the barge's towpoint; the buoy's two nodes
// must average the still water line, 10 ft below it, within 0.05 ft: the
// report's two decimals and the line solver's height tolerance. The barge
// towed in both variants of the excursion stage, and the tug moored alone
// on the towline (the tug's towpoint is then the line's upper end in the
// first vessel block).
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "records/tpcm.hpp"
#include "run/run_outcome.hpp"
#include "session/towed.hpp"
#include "support/console_session.hpp"
#include "support/full_run_case.hpp"
#include "support/linked_state.hpp"
#include "support/stops.hpp"
#include "support/text_checks.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::ConsoleSession;

// Page 17: three sublines and the buoyant element held at the water line;
// page 20: the wire at the tug shortened to 900 ft, then the buoy and the
// wire at the barge (RETURN goes on to the next subline); End of Session,
// save.
const std::vector<std::string> kBuoyTowline = {
    "M",  "J17",  "1",  "3",  "10", "J20", "4", "900", "",      // page 17; subline 1 at the tug
    "3",  "BUOY", "4",  "10", "5",  "96",  "6", "-1500",        // 10 ft, 8 ft across, 15 kips net buoyancy
    "7",  "300",  "8",  "300", "12", "1.0E-07", "13", "0", "14", "0", "",
    "3",  "WIRE", "4",  "900", "5",  "2.0", "6", "6.3", "7", "7.3", "8", "300",  // subline 3 at the barge
    "12", "5.6E-06", "13", "0", "14", "0", "",                                      // as subline 1
    "L",  "1"};

// The mean of the first row of Node_Motn.ktxt that starts with LABEL.
std::optional<double> mean_of(const std::string& report, std::string_view label) {
  for (const std::string& line : testing::split_lines(report)) {
    const std::size_t at = line.find_first_not_of(' ');
    if (at == std::string::npos || line.compare(at, label.size(), label) != 0) continue;
    std::istringstream in(line.substr(at + label.size()));
    double mean = 0.0;
    if (in >> mean) return mean;
  }
  return std::nullopt;
}

struct BuoyTow {
  const char* name;
  void (*change)(TPCM&);  // on top of the whole-run tow
  bool legacy_lf;         // harlox --legacy-lf
};

void PrintTo(const BuoyTow& c, std::ostream* os) { *os << c.name; }

class BuoyHeldAtTheWaterLine : public ::testing::TestWithParam<BuoyTow> {};

TEST_P(BuoyHeldAtTheWaterLine, FloatsWithItsMidHeightOnTheStillWaterLine) {
  const BuoyTow& c = GetParam();
  ConsoleSession session(testing::whole_run_keys());
  testing::save_whole_run_tow(session, c.change);
  session.keyboard(kBuoyTowline);
  ASSERT_EQ(testing::stop_status(TOWED), 0) << session.screen();
  EXPECT_EQ(session.keys_left(), 0u);
  testing::reset_linked_state();
  ASSERT_TRUE(testing::load_saved_case());
  const TPCM& t = tpcm;
  ASSERT_EQ(t.WLFLAG, 1);
  ASSERT_EQ(t.NELEM(1), 3);
  EXPECT_FLOAT_EQ(t.WETWT(2, 1), -1.5f);  // kips/ft; the page shows lbs/ft
  // The case keeps the barge in the first block and the tug in the second.
  const VesselBlock &barge = t.v1, &tug = t.v2;
  ASSERT_NE(barge.DRAFT, tug.DRAFT);
  const double barge_towpoint = barge.TLNHT - barge.DRAFT;  // above the water
  const double tug_towpoint = tug.TLNHT - tug.DRAFT;

  testing::reset_linked_state();
  session.keyboard({});
  std::vector<std::string_view> args = {"-s"};
  if (c.legacy_lf) args.push_back("--legacy-lf");
  const testing::RunOutcome out = testing::run_harlox(session, args);
  ASSERT_EQ(out.status, 0) << testing::file_text(session, "Diagnostics.ktxt");
  const std::string nodes = testing::file_text(session, "Node_Motn.ktxt");

  // Heights from the barge's towpoint: the tug's towpoint, then the buoy.
  const auto fairlead = mean_of(nodes, "F'lead_Z");
  const auto top = mean_of(nodes, "Node 2_Z");
  const auto bottom = mean_of(nodes, "Node 3_Z");
  ASSERT_TRUE(fairlead && top && bottom) << nodes;
  EXPECT_NEAR(*fairlead, tug_towpoint - barge_towpoint, 0.005);
  EXPECT_NEAR(0.5 * (*top + *bottom), -barge_towpoint, 0.05) << "the buoy's nodes at " << *top << " and " << *bottom;
}

const BuoyTow kBuoyTows[] = {
    {"tow", [](TPCM&) {}, false},
    {"tow_legacy_lf", [](TPCM&) {}, true},
    {"barge_anchor", testing::tug_moored_in_wind_and_current, false},
};

INSTANTIATE_TEST_SUITE_P(Tows, BuoyHeldAtTheWaterLine, ::testing::ValuesIn(kBuoyTows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
