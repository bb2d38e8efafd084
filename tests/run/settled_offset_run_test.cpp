// Whole runs whose static pose the single-point solver settles no closer
// than many steps of the energy table, run as "harlox -s" in both
// low-frequency variants:
//  - the tow in an oblique current (2.92 kn toward 223.9 degrees, 1,350 and
//    4,500 ft^2 on the barge, 504 and 1,680 on the tug, current model 3) and
//    a sea toward 211.4 degrees, on a towline short enough to be nearly taut
//    (50 kips over a 1,259 ft span of 1,260 ft of line): the table is as fine
//    as the small excursions (steps of some 0.003 ft), while the solver stops
//    within 1e-4 of the offset (0.13 ft); at other lengths and seas too;
//  - a vessel held by position control with springs of 1,000 kips/ft and
//    more: the solver's force bound grows with the spring, and the table,
//    which balances the spring's mean force against the towline alone, puts
//    its minimum that force over the towline's stiffness away.
// Each run completes without a synchronization message, its reports hold
// numbers only, and the low-frequency report's mean offset is the static one.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "records/tpcm.hpp"
#include "run/run_outcome.hpp"
#include "support/console_session.hpp"
#include "support/full_run_case.hpp"
#include "support/linked_state.hpp"
#include "support/run_file_scan.hpp"
#include "support/text_checks.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::ConsoleSession;

struct Row {
  const char* name;
  float towline_ft;  // 0: the tow's own towline and environment
  float sea_ft;      // significant height of the sea
  float spring;      // position control springs, kips/ft; 0: none
  bool anchor;       // the tug moored alone (the barge an anchor)
  bool legacy;       // harlox --legacy-lf
};

// The row a run's change reads (a change is a plain function).
Row row_of_run;

void oblique_current_on_a_short_towline(TPCM& t) {
  const Row& r = row_of_run;
  t.LCURNT = 1;
  t.CURTYP = 0;
  t.CURSPD = 2.92f;
  t.CURHDG = 223.9f;
  t.v1.LCBARG = 0x333;
  t.v1.XCURAR = 1350.0f;
  t.v1.YCURAR = 4500.0f;
  t.v2.XCURAR = 504.0f;
  t.v2.YCURAR = 1680.0f;
  t.SEAHDG(1) = 211.4f;
  t.SWHT(1) = r.sea_ft;
  t.SLEN(1, 1) = r.towline_ft;
}

// Position control toward a set point near the free equilibrium, as the
// positioning runs have it.
void stiff_positioning(TPCM& t) {
  const Row& r = row_of_run;
  if (r.anchor) testing::tug_moored_in_wind_and_current(t);
  VesselBlock& v = r.anchor ? t.v2 : t.v1;
  v.DPRFLG = 1;
  v.DPXPNT = r.anchor ? 1760.0f : -1600.0f;
  v.DPYPNT = r.anchor ? -60.0f : 0.0f;
  v.DPXSPR = r.spring;
  v.DPYSPR = r.spring;
}

void changed(TPCM& t) {
  if (row_of_run.towline_ft > 0.0f) oblique_current_on_a_short_towline(t);
  if (row_of_run.spring > 0.0f) stiff_positioning(t);
}

// The number after CAPTION in TEXT (NaN when absent).
double number_after(const std::string& text, std::string_view caption) {
  const std::size_t at = text.find(caption);
  if (at == std::string::npos) return std::nan("");
  return std::stod(text.substr(at + caption.size()));
}

class SettledOffset : public ::testing::TestWithParam<Row> {};

TEST_P(SettledOffset, RunsWithTheStaticOffset) {
  row_of_run = GetParam();
  testing::reset_linked_state();
  ConsoleSession session(testing::whole_run_keys());
  testing::save_whole_run_tow(session, changed);
  session.keyboard({});
  std::vector<std::string_view> args = {"-s"};
  if (row_of_run.legacy) args.push_back("--legacy-lf");
  const testing::RunOutcome out = testing::run_harlox(session, args);
  const std::string console = ConsoleSession::read_file(session.dir() / "Diagnostics.ktxt");
  ASSERT_EQ(out.status, 0) << out.error << console;
  EXPECT_EQ(out.error, "");
  EXPECT_EQ(console.find("synchronization"), std::string::npos) << console;
  EXPECT_TRUE(console.ends_with("\n >>> Harlox run complete.\n")) << console;
  EXPECT_EQ(testing::faults_in_run_files(session.dir()), std::vector<std::string>{});
  // The surge mode's mean offset is the static pose's, to the print.
  const std::string meanout = ConsoleSession::read_file(session.dir() / "MEANOUT.ktxt");
  const std::string lowout = ConsoleSession::read_file(session.dir() / "LOWOUT.ktxt");
  const std::size_t IIb = meanout.find("IIb.  Full-Environment Equilibrium Summary");
  ASSERT_NE(IIb, std::string::npos) << meanout;
  const double static_offset = number_after(meanout.substr(IIb), "Total Plan View Offset (ft)");
  const double mode_offset = number_after(lowout, "Offset associated with mean environment ....");
  EXPECT_NEAR(mode_offset, static_offset, 0.011) << lowout;
}

// The taut tow at the three lengths that stopped, in both variants; then
// neighbours in length and sea, one variant each, that stopped too (1200 ft
// in an 8-ft sea, 1240 in 14, 1280 in 18, 1420 in 18); and stiff springs on
// the tow and on the tug moored alone.
const Row kRows[] = {
    {"Towline1260", 1260.0f, 10.94f, 0.0f, false, false},
    {"Towline1260Legacy", 1260.0f, 10.94f, 0.0f, false, true},
    {"Towline1300", 1300.0f, 10.94f, 0.0f, false, false},
    {"Towline1300Legacy", 1300.0f, 10.94f, 0.0f, false, true},
    {"Towline1350", 1350.0f, 10.94f, 0.0f, false, false},
    {"Towline1350Legacy", 1350.0f, 10.94f, 0.0f, false, true},
    {"Towline1200Sea8", 1200.0f, 8.0f, 0.0f, false, false},
    {"Towline1240Sea14Legacy", 1240.0f, 14.0f, 0.0f, false, true},
    {"Towline1280Sea18", 1280.0f, 18.0f, 0.0f, false, false},
    {"Towline1420Sea18Legacy", 1420.0f, 18.0f, 0.0f, false, true},
    {"TowSpring1000", 0.0f, 0.0f, 1000.0f, false, false},
    {"TowSpring1000Legacy", 0.0f, 0.0f, 1000.0f, false, true},
    {"TowSpring10000", 0.0f, 0.0f, 10000.0f, false, false},
    {"TowSpring10000Legacy", 0.0f, 0.0f, 10000.0f, false, true},
    {"AnchoredTugSpring3000", 0.0f, 0.0f, 3000.0f, true, false},
    {"AnchoredTugSpring3000Legacy", 0.0f, 0.0f, 3000.0f, true, true},
    {"AnchoredTugSpring100000", 0.0f, 0.0f, 100000.0f, true, false},
    {"AnchoredTugSpring100000Legacy", 0.0f, 0.0f, 100000.0f, true, true},
};

INSTANTIATE_TEST_SUITE_P(Rows, SettledOffset, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
