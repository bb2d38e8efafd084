// Whole runs of the tow with a swell locked to the sea or the quiescent
// equilibrium switched off, words no page of this editor shows, or the
// regular wave's word switched to a slope beside the line extension, which
// its page then hides and clears: refused before any stage, in every kind
// of run and in both unit systems. And the
// vessels' wave-heading tables, which the passes of the tug and the barge
// must list alike: two of the case's wave headings less than 0.05 degrees
// apart stop the run naming them, where the tug's axes and the barge's list
// them differently.
#include <gtest/gtest.h>

#include <string>

#include "pages/unitconvert.hpp"
#include "records/tpcm.hpp"
#include "run/options.hpp"
#include "run/run_outcome.hpp"
#include "support/console_session.hpp"
#include "support/export_rows.hpp"
#include "support/full_run_case.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

// The kinds of run: the tow, its time-domain export, the tug moored alone;
// each also in metric units, as the editor converts the case.
void tow(TPCM&) {}
void export_files(TPCM& t) { t.v1.WriteAuxDatFiles = 1; }
void tug_alone(TPCM& t) { testing::tug_moored_in_wind_and_current(t); }
void metric(TPCM&) { ASSERT_TRUE(convert_case_units()); }
// FIRST, then THEN.
template <void (*First)(TPCM&), void (*Then)(TPCM&)>
void with(TPCM& t) {
  First(t);
  Then(t);
}

using testing::WholeRun;

void swell_locked(TPCM& t) { t.LSWLOK = 1; }
void quiescent_off(TPCM& t) { t.LRESET = 0; }
void statics_alone(TPCM& t) { t.v1.LQUAS = 0; }
// The line extension of 5 ft driving the line dynamics, its word switched
// to a slope.
void slope_beside_extension(TPCM& t) {
  t.v1.LEXTND = 1;
  t.LSLPHT = 1;
  t.SLPHT = 5.0f;
}
void height_beside_extension(TPCM& t) {
  t.v1.LEXTND = 1;
  t.LSLPHT = 0;
  t.SLPHT = 5.0f;
}

const std::string kLockRefusal =
    "The swell direction lock (LSWLOK, which no page shows) is 1; this program takes 0, the swell heading (page 27, "
    "item 4) global: its editor offers no lock and clears it on every draw of the swell page.";
const std::string kQuiescentRefusal =
    "The quiescent equilibrium switch (LRESET, which no page shows) is 0; this program takes 1, statics computing the "
    "quiescent equilibrium and solving the environment from it: its editor gives every new case 1 and offers no item "
    "for it.";
const std::string kSlopeRefusal =
    "The regular wave's height or slope switch (page 25, item 3) is 1; this program takes 0, the line extension "
    "amplitude (page 25, item 4) a length, as the line dynamics take it with the line extension (page 24, item 1) "
    "on, where the vessel passes would take it as a slope in degrees: its editor offers no item for the switch with "
    "the extension on and clears it on every draw of the regular wave page.";

// A locked swell turned by the sea's heading in the vessel passes alone
// stopped the tow (a swell from the sea's own direction: "TUGSTERN holds 1
// headings, this pass 2; rerun both passes.") or ran it with another swell
// than the other stages took; the switch off, statics solved no environment
// and the low-frequency stage stopped on "Energy range error in ERGTST:
// LRANGE = 0"; a run of statics alone, whose tow starts in equilibrium,
// reports the same for either value, and is refused too, the switch at a
// value this editor never leaves. With the line extension on, the line
// dynamics take the regular wave's word as the extension's amplitude
// whatever its switch, where the vessel passes would take a slope: the
// switch at slope is refused, at height the tow runs. Each refusal is the
// same line in either unit system.
TEST(OneValueSwitches, RefusedInEveryKindOfRun) {
  const WholeRun rows[] = {
      {"locked swell, tow", with<tow, swell_locked>, kExitCaseNotRun, kLockRefusal},
      {"locked swell, legacy stage", with<tow, swell_locked>, kExitCaseNotRun, kLockRefusal, true},
      {"locked swell, export", with<export_files, swell_locked>, kExitCaseNotRun, kLockRefusal},
      {"locked swell, tug moored alone", with<tug_alone, swell_locked>, kExitCaseNotRun, kLockRefusal},
      {"locked swell, metric tow", with<metric, swell_locked>, kExitCaseNotRun, kLockRefusal},
      {"locked swell, metric tug moored alone", with<with<tug_alone, metric>, swell_locked>, kExitCaseNotRun,
       kLockRefusal},
      {"no quiescent equilibrium, tow", with<tow, quiescent_off>, kExitCaseNotRun, kQuiescentRefusal},
      {"no quiescent equilibrium, legacy stage", with<tow, quiescent_off>, kExitCaseNotRun, kQuiescentRefusal, true},
      {"no quiescent equilibrium, export", with<export_files, quiescent_off>, kExitCaseNotRun, kQuiescentRefusal},
      {"no quiescent equilibrium, tug moored alone", with<tug_alone, quiescent_off>, kExitCaseNotRun,
       kQuiescentRefusal},
      {"no quiescent equilibrium, metric tow", with<metric, quiescent_off>, kExitCaseNotRun, kQuiescentRefusal},
      {"no quiescent equilibrium, metric export", with<with<export_files, metric>, quiescent_off>, kExitCaseNotRun,
       kQuiescentRefusal},
      {"no quiescent equilibrium, statics alone", with<statics_alone, quiescent_off>, kExitCaseNotRun,
       kQuiescentRefusal},
      {"slope beside the line extension, tow", slope_beside_extension, kExitCaseNotRun, kSlopeRefusal},
      {"slope beside the line extension, metric tow", with<metric, slope_beside_extension>, kExitCaseNotRun,
       kSlopeRefusal},
      {"height beside the line extension, tow", height_beside_extension, 0, ""},
  };
  testing::expect_whole_runs(rows, "HAROUT.ktxt");
}

// The tug heads north (0 degrees) and the barge lies some degrees off it.
// Two swells toward 0.01 and -0.02 degrees are two headings in the tug's
// axes (north lies between them) and one in the barge's; in the export the
// barge's map poses turn all round the circle, and a sea toward 179.99 and a
// swell toward 180.01 are two headings in the axes of its pose at 180
// degrees and one in the tug's. The same headings, or headings 0.1 degrees
// apart, are listed alike by every vessel, and the tug moored alone has no
// other vessel to match.
void two_swells(TPCM& t, float first, float second) {
  testing::second_swell_on(t);
  t.SWLHDG = first;
  t.SWLHDG2 = second;
}
void swells_across_north(TPCM& t) { two_swells(t, 0.01f, -0.02f); }
void swells_on_one_heading(TPCM& t) { two_swells(t, 0.01f, 0.01f); }
void swells_apart(TPCM& t) { two_swells(t, 0.06f, -0.04f); }
void sea_and_swell(TPCM& t, float sea, float swell) {
  t.v1.WriteAuxDatFiles = 1;
  t.SEAHDG(1) = sea;
  t.SWLHDG = swell;
}
void sea_and_swell_across_a_pose(TPCM& t) { sea_and_swell(t, 179.99f, 180.01f); }
void sea_and_swell_on_one_heading(TPCM& t) { sea_and_swell(t, 180.0f, 180.0f); }
void sea_and_swell_apart(TPCM& t) { sea_and_swell(t, 179.95f, 180.05f); }
// A sea toward 180 degrees spread over 90 on 6 steps, its first direction
// toward 135, and a swell toward 135.05: at the distance under which a pass
// takes two headings for one, where the rounding of the turn into a pose's
// axes decides.
void swell_by_a_spread_direction(TPCM& t) {
  sea_and_swell(t, 180.0f, 135.05f);
  t.LSPRED = 1;
  t.ANGSEC = 90.0f;
  t.COSEXP = 2.0f;
  t.NA = 6;
}

const std::string kAdvice =
    " degrees apart, which a pass takes for one heading or for two by its vessel's heading; give them the same "
    "heading, or headings 0.1 degrees apart or more.";
const std::string kTwoSwells =
    "TUGSTERN holds 3 headings, this pass 2: the swell heading (page 27, item 4) and the second swell's heading "
    "(SWLHDG2, which no page shows) lie 0.03" + kAdvice;
const std::string kSwellByASpreadDirection =
    "TUGSTERN holds 8 headings, this pass 7: direction 1 of the spread sea, at 135 degrees (the irregular-sea "
    "heading, the sector and the number of wedges: page 26, items 4, 22 and 23) and the swell heading (page 27, item "
    "4) lie 0.05" + kAdvice;
const std::string kSeaAndSwell =
    "TUGSTERN holds 1 headings, this pass 2: the irregular-sea heading (page 26, item 4) and the swell heading (page "
    "27, item 4) lie 0.02" + kAdvice;

TEST(PassHeadingTables, StopNamingTheHeadingsTheVesselsListDifferently) {
  const WholeRun rows[] = {
      {"two swells across north", swells_across_north, 1, kTwoSwells},
      {"two swells across north, legacy stage", swells_across_north, 1, kTwoSwells, true},
      {"two swells across north, metric", with<swells_across_north, metric>, 1, kTwoSwells},
      {"two swells on one heading", swells_on_one_heading, 0, ""},
      {"two swells 0.1 degrees apart", swells_apart, 0, ""},
      {"two swells across north, tug moored alone", with<tug_alone, swells_across_north>, 0, ""},
      {"export, sea and swell across a pose", sea_and_swell_across_a_pose, 1, kSeaAndSwell},
      {"export, sea and swell across a pose, metric", with<sea_and_swell_across_a_pose, metric>, 1, kSeaAndSwell},
      {"export, sea and swell on one heading", sea_and_swell_on_one_heading, 0, ""},
      {"export, sea and swell 0.1 degrees apart", sea_and_swell_apart, 0, ""},
      {"export, a swell by a spread sea's direction", swell_by_a_spread_direction, 1, kSwellByASpreadDirection},
      {"export, a swell by a spread sea's direction, metric", with<swell_by_a_spread_direction, metric>, 1,
       kSwellByASpreadDirection},
  };
  testing::expect_whole_runs(rows, "HAROUT.ktxt");
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
