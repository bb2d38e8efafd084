// Whole runs of cases the driver accepts: a valid tow run silently through
// the line tables (the report against a reviewed golden and the closed form
// of the elastic catenary), the same tow run interactively with a plain
// warning to confirm or abort, the report unit of a saved case, what the
// preparation derives afresh, and the editor's default case refused after
// its warnings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <utility>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "pages/unitconvert.hpp"
#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/codes.hpp"
#include "records/equilb.hpp"
#include "records/lowcof.hpp"
#include "records/tow_vessels.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "run/options.hpp"
#include "run/prepare.hpp"
#include "run/run_outcome.hpp"
#include "support/linked_state.hpp"
#include "support/case_files.hpp"
#include "support/console_session.hpp"
#include "support/stops.hpp"
#include "util/report.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::file_text;
using testing::files_in;

using testing::golden;
using testing::kBargePass;
using testing::kComputing;
using testing::kPreparing;
using testing::write_valid_tow;

// Silently, the calm tow runs through the line tables, the static
// equilibrium and the vessel passes of tug and barge; with no mean load the
// towed barge has no sway stiffness, and the low-frequency stage stops the
// run at its infinite-period warning, with the error status (nobody can
// answer its question). The case files stay as they were.
TEST(ValidTow, RunsTheLineTablesSilently) {
  testing::ConsoleSession session;
  write_valid_tow();
  const std::string hardat = file_text(session, "HARDAT");
  const std::string lowdat = file_text(session, "LOWDAT");

  const testing::RunOutcome out = testing::run_harlox(session, {"-s"});

  EXPECT_EQ(out.status, platform::kExitError);
  EXPECT_EQ(out.error, testing::error_line(testing::kInfiniteSwayCause));
  EXPECT_EQ(out.screen, "");
  EXPECT_EQ(file_text(session, "Diagnostics.ktxt"),
            kPreparing + kComputing + kBargePass + testing::kCalmVesselPasses + testing::kInfiniteSway +
                testing::stop_line(platform::kExitError, testing::kInfiniteSwayCause));
  EXPECT_EQ(file_text(session, "HAROUT.ktxt"), golden("harout_valid_tow.ktxt"));
  EXPECT_EQ(files_in(session), testing::files_after_vessel_passes(true));
  EXPECT_EQ(file_text(session, "HARDAT"), hardat);
  EXPECT_EQ(file_text(session, "LOWDAT"), lowdat);
}

// The plot file follows the stored flag, which the editor clears on every
// load: the driver replays no page.
TEST(ValidTow, WritesThePlotFileAsStored) {
  testing::ConsoleSession session;
  write_valid_tow([](TPCM& t) { t.IPLOTS = 1; });
  const testing::RunOutcome out = testing::run_harlox(session, {"--silent", "--legacy-lf"});
  EXPECT_EQ(out.status, platform::kExitError);
  std::vector<std::string> files = testing::files_after_vessel_passes(true);
  files.insert(std::upper_bound(files.begin(), files.end(), "STATPLT.plt"), "STATPLT.plt");
  EXPECT_EQ(files_in(session), files);
}

// ---- The towline table against the elastic catenary.

// The elastic catenary of a line of length L, weight w per length and axial
// stiffness EA under the horizontal load H, its upper end (the barge's
// towpoint) DROP above its lower end (the tug's): the end distance and both
// end tensions.
struct Span {
  double distance, lower_tension, upper_tension;
};
Span elastic_catenary(double H, double drop, double w, double L, double EA) {
  auto drop_of = [&](double V) {  // V: vertical force at the upper end
    const double Vb = V - w * L;
    return (H / w) * (std::sqrt(1 + (V / H) * (V / H)) - std::sqrt(1 + (Vb / H) * (Vb / H))) +
           (V * L - w * L * L / 2) / EA;
  };
  double lo = 0.0, hi = w * L;
  for (int i = 0; i < 200; ++i) {
    const double mid = 0.5 * (lo + hi);
    (drop_of(mid) < drop ? lo : hi) = mid;
  }
  const double V = 0.5 * (lo + hi);
  const double Vb = V - w * L;
  return {H * L / EA + (H / w) * (std::asinh(V / H) - std::asinh(Vb / H)), std::hypot(H, Vb), std::hypot(H, V)};
}

// Rows of the printed table: index, tug and barge tension, horizontal load,
// the two angles, end distance.
TEST(ValidTow, TowlineTableIsTheElasticCatenary) {
  const std::string report = golden("harout_valid_tow.ktxt");
  // 1800 ft of wire, 6.3 lbs/ft, alpha 1 5.6E-6 per kip; the barge's
  // towpoint 10 ft above the water, the tug's 6 ft.
  const double w = 0.0063, L = 1800.0, EA = 1.0 / 5.6e-6, drop = 4.0;
  int rows = 0;
  std::istringstream lines(report);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream f(line);
    int index;
    double tug, barge, H, a1, a2, distance;
    if (!(f >> index >> tug >> barge >> H >> a1 >> a2 >> distance) || H < 1.0) continue;
    const Span s = elastic_catenary(H, drop, w, L, EA);
    // The printed load is rounded to 0.005 kips: each value may differ by
    // that much load on top of its own rounding.
    const double dH = 0.005;
    const Span up = elastic_catenary(H + dH, drop, w, L, EA), down = elastic_catenary(H - dH, drop, w, L, EA);
    EXPECT_NEAR(distance, s.distance, 0.0051 + std::fabs(up.distance - down.distance) / 2) << line;
    EXPECT_NEAR(tug, s.lower_tension, 0.0051 + std::fabs(up.lower_tension - down.lower_tension) / 2) << line;
    EXPECT_NEAR(barge, s.upper_tension, 0.0051 + std::fabs(up.upper_tension - down.upper_tension) / 2) << line;
    ++rows;
  }
  EXPECT_EQ(rows, 84);
}

// ---- Interactive runs.

// One plain warning (the tug moves a hundredth of a foot per second faster
// than the barge; a tug of no metacentric height, which the editor's checks
// also only warn of, is refused by the run) must be confirmed: "A" ends the
// run as the user's choice, with no stage run; RETURN goes on, and RETURN
// again at the calm tow's infinite sway period takes the run through the
// low-frequency stage, whose sway record then holds a zero frequency and
// period (no infinity), to the line dynamics, where the calm tow's towline
// carries no load: its message is confirmed and the run stops.
TEST(Interactive, PlainWarningAbortedOrConfirmed) {
  const auto unequal_speeds = [](TPCM& t) { t.v2.VFWD = 0.01f; };
  const std::string warning = "\n ++> Warning: Unequal buoy/tug, tanker/barge speed values.\n";
  {
    testing::ConsoleSession session({"A"});
    write_valid_tow(unequal_speeds);
    const testing::RunOutcome out = testing::run_harlox(session, {});
    EXPECT_EQ(out.status, 0);
    EXPECT_EQ(out.error, "");
    // The checks clear the screen before their messages.
    EXPECT_TRUE(out.screen.starts_with("<<CLS>>\n" + warning)) << out.screen;
    EXPECT_NE(out.screen.find("Enter \"A\" to abort or Press <RETURN> to continue: "), std::string::npos);
    EXPECT_EQ(files_in(session), (std::vector<std::string>{"HARDAT", "LOWDAT"}));
  }
  testing::reset_linked_state();
  {
    // The third answer takes the line-table warning of the excursion stage,
    // the fourth the line dynamics' message.
    testing::ConsoleSession session({"", "", "", ""});
    write_valid_tow(unequal_speeds);
    const testing::RunOutcome out = testing::run_harlox(session, {});
    EXPECT_EQ(out.status, 1);
    EXPECT_EQ(session.keys_left(), 0u);
    const std::string answered = kPreparing + kComputing + kBargePass + testing::kCalmVesselPasses +
                                 testing::kInfiniteSway + "\a\n Enter \"A\" to abort or Press <RETURN> to continue: \n";
    EXPECT_NE(out.screen.find(answered), std::string::npos) << out.screen;
    EXPECT_TRUE(out.screen.ends_with(
        " ++> Line  1 has no horizontal load at this offset; its wave-frequency loads cannot be computed.\n"
        " \n Press <RETURN> to continue: \n"))
        << out.screen;
    std::vector<std::string> files = testing::files_after_vessel_passes(false);
    files.insert(files.end(), {"LOWOUT.ktxt", "DYNOUT.ktxt"});
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files_in(session), files);
    EXPECT_EQ(equilb.WSWAY(), 0.0f);
    EXPECT_EQ(equilb.TSWAY(), 0.0f);
    // Nothing of the modes is 0/0 (the excursion stage has taken the
    // variances' roots since).
    for (int mode = 1; mode <= 3; ++mode) {
      for (int word = 1; word <= kModeSlots; ++word) {
        EXPECT_TRUE(std::isfinite(equilb.mode_record(mode)(word))) << mode << " " << word;
      }
    }
  }
}

// The report unit of a saved case: an interactive run keeps the files (1) or
// the console (6); any other unit is connected to nothing in a run and gives
// the files, with a note; a silent run always writes files.
TEST(ReportUnit, KeptOrSentToFiles) {
  struct Row {
    const char* name;
    std::int32_t IUNIT;       // as saved
    bool silent;
    int status;
    bool report_file;         // "HAROUT.ktxt" written
    const char* screen_head;  // start of the console (screen or "Diagnostics.ktxt")
  };
  const Row rows[] = {
      // The calm tow's infinite sway period: its question ends the run.
      {"files kept", 1, false, platform::kExitInputEnded, true, "<<CLS>>\n\n >>> Preparing interpolation table"},
      {"unit of no use", 99, false, platform::kExitInputEnded, true, "\n >>> Reports go to files.\n<<CLS>>\n"},
      {"unit of no use, silent", 99, true, platform::kExitError, true, "\n >>> Preparing interpolation table"},
      {"console, silent", 6, true, platform::kExitError, true, "\n >>> Preparing interpolation table"},
      // The report pages wait for RETURN on the screen; the keyboard is closed.
      {"console kept", 6, false, platform::kExitInputEnded, false, "<<CLS>>\n"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    testing::reset_linked_state();
    testing::ConsoleSession session;
    testing::new_case();
    testing::valid_tow();
    tpcm.IUNIT = r.IUNIT;
    testing::write_case_files();
    const testing::RunOutcome out =
        testing::run_harlox(session, r.silent ? std::vector<std::string_view>{"-s"} : std::vector<std::string_view>{});
    EXPECT_EQ(out.status, r.status) << out.error;
    const std::string console = r.silent ? file_text(session, "Diagnostics.ktxt") : out.screen;
    EXPECT_TRUE(console.starts_with(r.screen_head)) << console;
    EXPECT_EQ(std::filesystem::exists(session.dir() / "HAROUT.ktxt"), r.report_file);
    if (r.report_file) {
      EXPECT_EQ(file_text(session, "HAROUT.ktxt"), golden("harout_valid_tow.ktxt"));
    } else {
      // The report's title page, waiting for RETURN.
      EXPECT_NE(out.screen.find("Tugboat, Barge and Towline Simulation"), std::string::npos) << out.screen;
      EXPECT_EQ(out.error, "keyboard input ended\n");
    }
  }
}

// ---- The preparation.

// Derived fields are never taken from the file: the checks and the forced
// settings write them afresh. The run's gravity, water density and vessel
// role are set; a silent run asks no debug questions. A barge treated as an
// anchor puts the tug, the vessel that rides, in the first block, with its
// yaw-moment table; the coefficient tables of "LOWDAT" stay where the file
// has them, each vessel's models reading its own half by its role; the
// towline still ends on the tug's towpoint and its anchor height is the
// barge's towpoint.
TEST(Prepare, DerivesFieldsAfresh) {
  struct Row {
    const char* name;
    void (*change)(TPCM&);
    float G;
    std::int32_t ISPM;
    bool tug_first;
  };
  const Row rows[] = {
      {"English tow", [](TPCM&) {}, 32.152f, kRoleBarge, false},
      {"metric tow", [](TPCM&) { ASSERT_TRUE(convert_case_units()); }, 9.8f, kRoleBarge, false},
      {"barge as anchor", [](TPCM& t) { t.v1.IANC = 1; }, 32.152f, kRoleTug, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    testing::reset_linked_state();
    testing::ConsoleSession session;
    write_valid_tow([](TPCM& t) {
      // Stale or foreign values of what the run derives.
      t.RFLD(1, 1) = 1.0f;
      t.RFLD(2, 1) = 2.0f;
      t.ANCTYP(1) = 1;
      t.ANCHGT(1) = 99.0f;
      t.ANGDEP(1) = 7.0f;
      t.NLAYER = 3;
      t.v1.XSALM = 5.0f;
      t.NBUG0 = 1;
      t.ISPM = kRoleNone;
      // Headings of their own: the towline leaves the tug astern.
      t.v1.VESAN0 = 10.0f;
      t.BVSAN0() = 30.0f;
    });
    r.change(tpcm);
    // Distinct tables of the two vessels, to see which is whose.
    lowcof.v1.NUWNPT = 3;
    lowcof.v2.NUWNPT = 5;
    lowcof.v2.UWNCX(2) = 0.75f;
    tpcm.v2.YAWTBL = 1;
    tpcm.v1.YAWINC = 1.0f;
    tpcm.v2.YAWINC = 2.0f;
    tpcm.v2.EQLYAW = -4.0f;
    tpcm.v2.AUXTRQ(3) = 40.0f;
    testing::write_case_files();
    const auto saved = std::make_unique<TPCM>(tpcm);
    const LOWCOF saved_tables = lowcof;
    testing::reset_linked_state();
    ASSERT_EQ(testing::stop_status([] { prepare_case(RunOptions{true, false}); }), testing::kNoStop);
    const TPCM& t = tpcm;
    const VesselBlock& tug = r.tug_first ? t.v1 : t.v2;
    const VesselBlock& barge = r.tug_first ? t.v2 : t.v1;
    EXPECT_EQ(&tug, &tug_block(t));
    EXPECT_EQ(&barge, &barge_block(t));
    for (auto [block, of] : {std::pair{&tug, &saved->v2}, std::pair{&barge, &saved->v1}}) {
      EXPECT_EQ(block->DISPL, of->DISPL);
      EXPECT_EQ(block->LWL, of->LWL);
      EXPECT_EQ(block->DRAFT, of->DRAFT);
      EXPECT_EQ(block->LCBARG, of->LCBARG);
      EXPECT_EQ(block->YAWTBL, of->YAWTBL);
      EXPECT_EQ(block->YAWINC, of->YAWINC);
      EXPECT_EQ(block->EQLYAW, of->EQLYAW);
      EXPECT_EQ(block->AUXTRQ(3), of->AUXTRQ(3));
    }
    // The case words after the vessel proper stay where the case has them.
    EXPECT_EQ(t.v1.IANC, saved->v1.IANC);
    EXPECT_EQ(t.v1.LQUAS, saved->v1.LQUAS);
    EXPECT_EQ(std::memcmp(&lowcof, &saved_tables, sizeof lowcof), 0);
    EXPECT_EQ(t.RFLD(1, 1), tug.RACC(1, 1));
    EXPECT_EQ(t.RFLD(2, 1), 0.0f);
    EXPECT_EQ(t.RFLD(3, 1), tug.RACC(3, 1));
    EXPECT_EQ(t.ANCTYP(1), 0);
    EXPECT_EQ(t.ANCHGT(1), barge.DRAFT - barge.RACC(3, 1));
    EXPECT_EQ(tug.VESAN0, 30.0f);
    EXPECT_EQ(t.ANGDEP(1), 210.0f);
    EXPECT_EQ(t.NLAYER, 1);
    EXPECT_EQ(t.v1.XSALM, t.v1.RACC(1, 1));
    EXPECT_EQ(t.NBUG0, 0);
    EXPECT_EQ(t.IUNIT, kReportFileUnit);
    EXPECT_EQ(t.EDUNIT, platform::kDiagnosticsUnit);
    EXPECT_EQ(t.ISPM, r.ISPM);
    EXPECT_EQ(wavcom.G, r.G);
    EXPECT_EQ(wavcom.RHOWTR, 0.001f * t.DWATR / r.G);
  }
}

// ---- The editor's default case.

// A new case saved at once ("C", "L", "1") has five fatal and six plain
// warnings: a silent run lists them all in order, then refuses, naming the
// first (the barge's pitch gyradius of 0).
TEST(DefaultCase, IsRefusedAfterItsWarnings) {
  testing::ConsoleSession session({"C", "L", "1"});
  const testing::RunOutcome out = testing::edit_then_run(session, {"-s"});
  const std::string refusal =
      "The case has fatal warnings and cannot be run; the first: A vessel gyradii is nonpositive. The barge's pitch "
      "gyradius (page 3, item 1) is 0; it must be a number above 0 up to 9,999.9 ft (0 ft is the bound of the "
      "editor's checks, which take only positive gyradii).";
  EXPECT_EQ(out.status, kExitCaseNotRun);
  EXPECT_EQ(out.screen, "");
  EXPECT_EQ(out.error, "harlox: " + refusal + "\n");
  EXPECT_EQ(file_text(session, "Diagnostics.ktxt"),
            "\n ++> Warning: A vessel GM is zero.\n"
            "\n ++> Fatal Warning: A vessel gyradii is nonpositive.\n"
            "     The barge's pitch gyradius (page 3, item 1) is 0; it must be positive.\n"
            "\n ++> Fatal Warning: The water depth is nonpositive.\n"
            "     The water depth (page 1, item 4) is 0; it must be positive.\n"
            "\n ++> Warning: A vessel beam, length, draft,\n     or displacement is nonpositive.\n"
            "\n ++> Fatal Warning: A vessel water plane area is nonpositive.\n"
            "     The barge's water plane area (page 2, item 7) is 0; it must be positive.\n"
            "\n ++> Fatal Warning: A vessel draft exceeds water depth.\n"
            "     The barge's mean draft (page 2, item 10) is 0; it must be less than the\n"
            "     water depth (page 1, item 4), 0.\n"
            "\n ++> Fatal Warning: The line length for line type 1, \n     and possibly others, is non-positive.\n"
            "     The length of subline 1 of line type 1 (page 20, item 4) is 0; it must be\n"
            "     positive.\n"
            "\n ++> Warning: Nonpositive dry weight detected for\n     (type,element) = ( 1, 1), and possibly "
            "others.\n     Default estimates will be applied.\n"
            "\n ++> Warning: Missing barge fairlead data?\n"
            "\n ++> Warning: Missing fairlead data?\n"
            "\n ++> Warning: Missing barge or tanker bow fairlead?\n"
            "\n ++> " + refusal + "\n" + testing::stop_line(kExitCaseNotRun, refusal));
  EXPECT_EQ(files_in(session), (std::vector<std::string>{"Diagnostics.ktxt", "HARDAT", "LOWDAT"}));
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
