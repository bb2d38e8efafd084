// The summary sections III, IV and V of the low-frequency report, printed
// one at a time from the tow fixture with one change per case: which lines a
// switch brings or removes, the depth/draft warning and its question, the
// fixed force turned into vessel axes, and the layouts of section V.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "excursions/lf_summary.hpp"
#include "excursions/lf_tow_fixture.hpp"
#include "excursions/quasot.hpp"
#include "records/equilb.hpp"
#include "records/forcemodel.hpp"
#include "records/lincom.hpp"
#include "records/sines.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "support/linked_state.hpp"
#include "support/capture_unit.hpp"
#include "support/console_session.hpp"
#include "support/stops.hpp"
#include "support/text_checks.hpp"
#include "util/creator_codes.hpp"
#include "util/report.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::CapturedUnit;
using testing::ConsoleSession;
using testing::count_prefix;
using testing::has;
using testing::has_prefix;
using testing::stop_status;

// A text at a given width (the unit captions keep their 16 characters).
std::string pad(std::string text, std::size_t width) {
  // Resizing works both ways: a short text is filled with blanks, and one longer than the width
  // would lose its end. The blanks matter because expected lines are compared whole, trailing ones
  // included.
  text.resize(width, ' ');
  return text;
}

// IIILegacy runs the same writer as III with its last argument true. Section V has no such entry,
// because its legacy layout is chosen by LEGACY_ID, which a case sets in its change.
enum class Section { III, IIILegacy, IV, V };

// Prints one section of the fixture after `change`; the report's lines.
std::vector<std::string> section_lines(Section section, const std::function<void()>& change) {
  // The records are globals shared by all the tests, so each call starts again from a reset state
  // and a new fixture. Cases can then run in any order without seeing one another's switches.
  testing::reset_linked_state();
  ConsoleSession session;
  testing::set_tow_fixture();
  // The change has to follow the fixture, which would otherwise overwrite it (LRANDM = 0 would go
  // back to 1), and has to precede INITFM and the writers, which take their arguments from the
  // changed records.
  change();
  CapturedUnit report(kReportFileUnit);
  if (section == Section::III || section == Section::IIILegacy) {
    // The three flags start at 0 and go through INITFM together with the packed model words, so a
    // case moves between one model line and three by changing the word alone.
    std::int32_t SWNFM = 0, SCRFM = 0, SWVFM = 0;
    INITFM(tpcm.v1.LWBARG, SWNFM, tpcm.v1.LCBARG, SCRFM, tpcm.v1.LWVCOF, SWVFM, tpcm.EDUNIT);
    // No case run here expects a question, so the session above is given no keys. The depth/draft
    // test calls this writer itself, with keys ready.
    EXPECT_FALSE(write_vessel_environment_summary(SWNFM, SCRFM, SWVFM, section == Section::IIILegacy));
  } else if (section == Section::IV) {
    EXPECT_FALSE(write_static_equilibrium_summary(centroid_label(tpcm.v1.LSPM).view()));
  } else {
    // The fixture leaves variances in the mode records (surge 4.0 ft^2, a deviation of 2 ft), so
    // they are converted before the dynamics are printed. The new fixture in each call keeps them
    // from being converted twice.
    convert_low_frequency_variances(1.0f);
    EXPECT_FALSE(write_mode_dynamics_summary(tpcm.LEGACY_ID != 0 ? 1 : 0));
  }
  // The lines are returned by value, so they outlive the captured unit and the console session,
  // which end with this function.
  return report.lines();
}

// One row of the table. The change is stored as a function because it must run after the fixture
// is set, not when the table is built. Absent lines are given by their beginnings, so they are
// caught whatever value follows.
struct LineCase {
  const char* name;
  Section section;
  std::function<void()> change;
  std::vector<std::string> present;  // whole lines
  std::vector<std::string> absent;   // line beginnings
};

TEST(LowFrequencySummary, SwitchesBringAndRemoveLines) {
  // Cut off after four dots since it serves as a beginning only: it matches the single-model line,
  // which must disappear when Cx, Cy and Cz are listed separately.
  const std::string wind_model = "     Wind force model ....";
  const std::string kelvane = pad("Barge (Kelvane)", 29);
  const std::string factor = "     Bow Interpolation Factor";
  // One dot longer than the legacy caption, so it can also stand in the legacy case's absent list:
  // the legacy line has a blank where this one has its last dot.
  const std::string bandwidth = "     Spectral bandwidth ........................ ";
  // Shared by the normal and the legacy case, so the layout is their only difference. Type 0 with
  // a width replaces the fixture's sea of type 1 and width 0. The second swell is on, yet the
  // legacy layout must leave it out.
  const auto bandwidth_seas = [] {
    tpcm.LRANDM = 1;
    tpcm.WAVTYP = 0;
    tpcm.WAVWID = 0.5f;
    tpcm.LSWELL = 1;
    tpcm.SWLTYP = 0;
    tpcm.SWLWID = 0.25f;
    tpcm.LSWEL2 = 1;
  };
  // Rows with an empty change check the fixture as it stands. A model word holds Cx in the lowest
  // four bits, then Cy, then Cz: model_word(3, 5, 3) is 3 + 80 + 768 = 851, and the three names
  // must come out in that order.
  const std::vector<LineCase> cases = {
      {"bandwidths and the second swell", Section::III, bandwidth_seas,
       {bandwidth + "       .50", bandwidth + "       .25"}, {}},
      {"legacy layout: 23 dots, no second swell", Section::IIILegacy, bandwidth_seas,
       {"     Spectral bandwidth ....................... " + std::string("       .50"),
        "     Spectral bandwidth ....................... " + std::string("       .25")},
       {bandwidth, "     *Second* swell"}},
      {"one wind model", Section::III, [] {},
       {"     Wind force model ..........................  " + kelvane}, {"     Head-on Wind Coefficients"}},
      {"three wind models", Section::III, [] { tpcm.v1.LWBARG = testing::model_word(3, 5, 3); },
       {"     Head-on Wind Coefficients (Cx) ............  " + kelvane,
        "     Beam-on Wind Coefficients (Cy) ............  " + pad("Cylindrical Vessel", 29),
        "     Wind Moment Coefficients  (Cz) ............  " + kelvane},
       {wind_model}},
      {"undefined wind code prints a blank name", Section::III, [] { tpcm.v1.LWBARG = testing::model_word(9, 9, 9); },
       {"     Wind force model ..........................  " + pad("", 29)}, {}},
      {"tanker bow interpolated", Section::III,
       [] {
         tpcm.v1.LWBARG = testing::model_word(4, 4, 4);
         // Between 0 and 1 the bow shape reads as interpolated and the factor gets its own line;
         // the next two rows step outside that range on either side.
         tpcm.v1.BOWWND = 0.5f;
         tpcm.v1.LOADED = 80.0f;
       },
       {"     Above-Water Bow Shape .....................  " + pad("Interpolated", 24),
        "     Freeboard-Based Load ......................      80.00 Percent",
        "     Bow Interpolation Factor ..................        .50"},
       {}},
      {"tanker bow below zero", Section::III,
       [] {
         tpcm.v1.LWBARG = testing::model_word(4, 4, 4);
         tpcm.v1.BOWWND = -0.2f;
       },
       {"     Above-Water Bow Shape .....................  " + pad("Interpolated", 24)}, {}},
      {"tanker bow above one", Section::III,
       [] {
         tpcm.v1.LWBARG = testing::model_word(4, 4, 4);
         // Above 1 the shape name changes and the factor line must go.
         tpcm.v1.BOWWND = 1.5f;
       },
       {"     Above-Water Bow Shape .....................  " + pad("Whoops!", 24)}, {factor}},
      {"NSMB mean curves, part load", Section::III,
       [] {
         // Code 15 stands in the Cx place only, with 4 for Cy and Cz, yet a single model name is
         // expected rather than three lines.
         tpcm.v1.LCBARG = testing::model_word(15, 4, 4);
         // The load scales the depth/draft parameter: the fixture's HOVERD of 25 times 60/100
         // gives the expected 15.00.
         tpcm.v1.DFTPCT = 60.0f;
         tpcm.v1.BOWCUR = 0.0f;
       },
       {"     Current force model .......................  " + pad("NSMB Tanker '91", 29),
        "     Water depth/draft parameter ...............      15.00",
        "     >>> NSMB \"Mean\" 40% load curves utilized for Cx <<<",
        "     Below-Water Bow Shape .....................  " + pad("Conventional (w/bulb)", 24),
        "     Draft-Based Load ..........................      60.00 Percent"},
       {factor}},
      {"NSMB mean curves, full load", Section::III,
       [] {
         tpcm.v1.LCBARG = testing::model_word(15, 4, 4);
         // Same model word as the row before, so the missing note shows that it depends on the
         // load and not on code 15 alone.
         tpcm.v1.DFTPCT = 100.0f;
       },
       {"     Current force model .......................  " + pad("NSMB Tanker '91", 29)},
       {"     >>> NSMB"}},
      {"creator 17 damping", Section::III, [] { tpcm.CREATR = kCreatorSpar; },
       {"     Roll  damping is ..........................  Computed",
        "     Pitch damping is ..........................  Computed"},
       {}},
      {"user damping", Section::III, [] {},
       {"     Sway  damping is ..........................  User-specified",
        "     Sway  damping (percent of critical) .......        5.00"},
       {"     Roll "}},
      {"metric captions", Section::III, [] { tpcm.NUNTS = 1; },
       {"     Wind speed ................................      40.00" + pad(" knots", 16),
        "     Head-on effective drag area ...............    2400.00 square meters   "},
       {}},
      {"second swell without the first", Section::III,
       [] {
         // Set explicitly to show the dependence: the second swell's switch brings no lines while
         // the first swell is off.
         tpcm.LSWELL = 0;
         tpcm.LSWEL2 = 1;
       },
       {}, {"     Swell", "     *Second*"}},
      {"swells with bandwidths", Section::III,
       [] {
         tpcm.LSWELL = 1;
         tpcm.LSWEL2 = 1;
         tpcm.SWLTYP = 1;
         // Type 0 and a width are given to the second swell alone, so the 2.50 line can come from
         // no other sea.
         tpcm.SWLTYP2 = 0;
         tpcm.SWLWID2 = 2.5f;
         wavcom.SWHSWL2 = 4.0f;
       },
       {bandwidth + "      2.50",
        "     Computed significant swell height .........       4.00" + pad(" feet", 16)},
       {}},
      {"no sea and no swell", Section::III, [] { tpcm.LRANDM = 0; }, {},
       {"     ------ WAVE", "     Head-on wave drift force factor"}},
      {"legacy drag", Section::IV, [] { tpcm.LEGDRG = 1; },
       {"   Mean (x,y) forces; wave reflection:     (    -11.0,      1.5) kips       "},
       {"   Mean (x,y) forces; wave drag:", "   Mean z moment; wave drag:"}},
      {"current on the lines", Section::IV,
       [] {
         tpcm.LCURML = 1;
         lincom.FCURNT_LNS = 10.0f;
         // The angle is read from the fixture's heading when the change runs. A force along the
         // heading has no sideways part, so 10 kips must print as (10, 0) in vessel axes.
         lincom.CURF_ANG_LINS = equilb.VESANG;
       },
       {"   Mean (x,y) forces; current (lines):     (     10.0,       .0) kips       "},
       {"   Mean z moment; current (lines)"}},
      {"lateral positioning only", Section::IV,
       [] {
         tpcm.v1.DPRFLG = 1;
         tpcm.v1.DPXFRC = 5.0f;
         tpcm.v1.DPYFRC = -2.0f;
         tpcm.v1.DPXSPR = 30.0f;
         tpcm.v1.DPYSPR = 40.0f;
       },
       {"   D-P mean (x,y) forces:                  (      5.0,     -2.0)" + pad(" kips", 16),
        "   D-P lateral (x,y) spring coefficients:     (     30.0,     40.0)  k.lbs/ft"},
       {"Dynamic Positioning", "   D-P mean moment"}},
      {"turret heading only for creator 15", Section::IV, [] {}, {}, {"   Turret heading"}},
  };
  for (const LineCase& c : cases) {
    // The section is printed once per row and all of the row's expectations are checked against
    // that one report.
    const std::vector<std::string> lines = section_lines(c.section, c.change);
    for (const std::string& l : c.present) EXPECT_TRUE(has(lines, l)) << c.name << ": [" << l << "]";
    for (const std::string& l : c.absent) EXPECT_FALSE(has_prefix(lines, l)) << c.name << ": [" << l << "]";
  }
}

TEST(LowFrequencySummary, FixedForceInGlobalAxesIsTurnedIntoVesselAxes) {
  const std::vector<std::string> lines = section_lines(Section::IV, [] {});
  EXPECT_TRUE(has(lines, " Fixed force/moment #1 on <<vessel>> in <<Global>> system"));
  // The entered force is echoed in its global axes. Turned by the heading, x is 100 cos 90 and y
  // is -100 sin 90; the float nearest to pi/2 lies slightly above it, so the cosine is a tiny
  // negative number and x prints as -0.0.
  EXPECT_TRUE(has(lines, "   User-specified (x,y) forces:            (    100.0,       .0) k.lbs"));
  // Heading 90 degrees: the global x force pulls to the vessel's starboard.
  EXPECT_TRUE(has_prefix(lines, "   User-specified #1 (x,y) forces:         (     -0.0,   -100.0) kips"));
  EXPECT_TRUE(has_prefix(lines, "   User-specified #1 moment:"));
}

// The water depth/draft parameter against each model's valid range.
TEST(LowFrequencySummary, DepthDraftWarningAsksAndAbortEndsTheRun) {
  struct Case {
    const char* name;
    std::int32_t code;
    float DFTPCT, HOVERD;
    bool warning;
  };
  // The limit itself is accepted: 1.05 passes and 1.04 warns. For code 4 the load counts too: 2.0
  // at half load gives 1.0 and warns, while the smaller 1.5 at full load passes.
  const Case cases[] = {
      {"OCIMF below range", 6, 100.0f, 1.04f, true},   {"OCIMF at its limit", 6, 100.0f, 1.05f, false},
      {"NSMB at half load", 4, 50.0f, 2.0f, true},     {"NSMB full load", 4, 100.0f, 1.5f, false},
      {"barge has no limit", 3, 100.0f, 1.0f, false},
  };
  const std::string warning = " ++> Warning: A water depth/draft parameter lies outside valid range";
  for (const Case& c : cases) {
    testing::reset_linked_state();
    // One empty answer is queued. It is used up only if the question is asked, so the keys left at
    // the end tell whether it was.
    ConsoleSession session({""});
    testing::set_tow_fixture();
    tpcm.v1.LCBARG = testing::model_word(c.code, c.code, c.code);
    tpcm.v1.DFTPCT = c.DFTPCT;
    sines.HOVERD = c.HOVERD;
    CapturedUnit report(kReportFileUnit);
    // The flags are given directly instead of through INITFM; the three codes in the word are
    // equal.
    std::int32_t SWNFM = 1, SCRFM = 1, SWVFM = 1;
    write_vessel_environment_summary(SWNFM, SCRFM, SWVFM);
    const std::vector<std::string> lines = report.lines();
    EXPECT_EQ(has(lines, warning), c.warning) << c.name;
    EXPECT_EQ(session.screen().find(warning) != std::string::npos, c.warning) << c.name;
    EXPECT_EQ(session.keys_left(), c.warning ? 0u : 1u) << c.name;
  }
  // "A" ends the run, a choice of the user: status 0.
  testing::reset_linked_state();
  ConsoleSession session({"A"});
  testing::set_tow_fixture();
  tpcm.v1.LCBARG = testing::model_word(6, 6, 6);
  // Below the 1.05 accepted for code 6, so the question comes up and takes the queued "A".
  sines.HOVERD = 1.0f;
  CapturedUnit report(kReportFileUnit);
  EXPECT_EQ(stop_status([] { write_vessel_environment_summary(1, 1, 1); }), platform::kExitOk);
}

TEST(LowFrequencySummary, ModeSectionLayouts) {
  // Differs from the Vb heading before the shared title, so counting lines that begin with it does
  // not count a Vb page.
  const std::string v_head = " *******     V.  LOW-FREQUENCY SINGLE-AMPLITUDE DYNAMICS SUMMARY    *******";
  const std::string va_head = " **********        Va. LOW-FREQUENCY NORMAL MODE PROPERTIES      **********";
  const std::string vb_head = " *******    Vb.  LOW-FREQUENCY SINGLE-AMPLITUDE DYNAMICS SUMMARY    *******";
  struct Case {
    const char* name;
    std::function<void()> change;
    std::size_t v_pages;
    bool va_vb;
    std::vector<std::string> labels;
  };
  // The expected layouts: Va and Vb alone for a single point, three V pages for a spread mooring
  // or legacy output, and two V pages besides Va and Vb for creator 17.
  const std::vector<Case> cases = {
      {"single point", [] {}, 0, true,
       {" >>> Mode #1: " + pad("High-energy lateral mode, usually dominated by motion parallel to mean offset", 78),
        " " + pad(">>> MOORING CENTROID MOTIONS PARALLEL TO MEAN OFFSET", 78), " " + pad(">>> YAW", 78)}},
      {"single point, legacy", [] { tpcm.LEGACY_ID = 1; }, 3, false,
       {" " + pad("High-energy mode, dominated by mooring centroid motion parallel to mean offset", 78),
        " " + pad("High Sway-Yaw mode (relatively short period, high energy)", 78)}},
      {"spread", [] { tpcm.v1.LSPM = 0; }, 3, false,
       {" " + pad("High lateral mode (motion roughly parallel to mean offset):", 78),
        " " + pad("Low lateral mode (motion roughly orthogonal to mean offset):", 78)}},
      {"spread, legacy",
       [] {
         tpcm.v1.LSPM = 0;
         tpcm.LEGACY_ID = 1;
       },
       3, false, {" " + pad("Approximate Surge normal mode:", 78), " " + pad("Yaw normal mode:", 78)}},
      {"creator 17", [] { tpcm.CREATR = kCreatorSpar; }, 2, true,
       {" " + pad("\"Low\" pitch/roll angular mode (angular motions about mean offset vector):", 78),
        " \"High\" pitch/roll angular mode (angular motions confined to mean offset plane):"}},
  };
  for (const Case& c : cases) {
    // LEGACY_ID set by a change also reaches the writer as its argument, since the helper reads it
    // after the change has run.
    const std::vector<std::string> lines = section_lines(Section::V, c.change);
    EXPECT_EQ(count_prefix(lines, v_head), c.v_pages) << c.name;
    EXPECT_EQ(has(lines, va_head), c.va_vb) << c.name;
    EXPECT_EQ(has(lines, vb_head), c.va_vb) << c.name;
    for (const std::string& l : c.labels) EXPECT_TRUE(has(lines, l)) << c.name << ": [" << l << "]";
  }
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
