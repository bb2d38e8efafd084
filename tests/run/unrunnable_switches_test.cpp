// The switches the run refuses outside 0 and 1, as a table of case words:
// only where a planned stage reads the switch with readers that disagree, or
// the export copies it into the time-domain files; the spectrum codes
// outside their pages' codes where a stage reads them or the export copies
// them; named by the page and item that show it for the vessel that rides,
// or by the member where no page shows it.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <span>
#include <string>

#include "records/codes.hpp"
#include "records/forcemodel.hpp"
#include "records/tpcm.hpp"
#include "run/judge/switches.hpp"
#include "run/options.hpp"
#include "run/plan.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

struct Row {
  const char* name;
  std::function<void(TPCM&)> words;  // on top of a tow with every stage planned and a sea
  std::string line;                  // the refusal; "" for none
};

// A tow of two vessels with the low-frequency and line dynamics on, a sea
// and the current; the barge rides in the first block.
void tow(TPCM& t) {
  reset_tpcm();
  t.ISPM = kRoleBarge;
  t.MS3DOF = 1;
  t.v1.LQUAS = 1;
  t.v1.LDYN = 1;
  t.LRESET = 1;
  t.LRANDM = 1;
  t.LCURNT = 1;
  for (VesselBlock* v : {&t.v1, &t.v2}) {
    v->VESTYP = kHullShip;
    v->LWVCOF = all_three(kDriftTanker2001);
  }
}

// Each row's words on the tow, and the refusal of them (or none).
void expect_refusals(std::span<const Row> rows) {
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    tow(tpcm);
    r.words(tpcm);
    const std::optional<std::string> line = unrunnable_switch(tpcm, plan_steps(tpcm, RunOptions{}));
    EXPECT_EQ(line.value_or(""), r.line);
  }
}

std::string refusal(const std::string& what) { return " ++> The " + what + ", neither 0 nor 1."; }

TEST(UnrunnableSwitches, AreTheReadOnesOutsideZeroAndOne) {
  const Row rows[] = {
      {"a tow as the pages store it", [](TPCM&) {}, ""},
      {"summary switch 2", [](TPCM& t) { t.NEGSUM = 2; },
       refusal("vessel motions summary switch (page 29, item 8) is 2")},
      // The page shows it with the line dynamics on only.
      {"summary switch 2, no line dynamics",
       [](TPCM& t) {
         t.NEGSUM = 2;
         t.v1.LDYN = 0;
       },
       refusal("vessel motions summary switch (NEGSUM, which no page shows) is 2")},
      // Statics alone runs no vessel pass.
      {"summary switch 2 in statics alone",
       [](TPCM& t) {
         t.NEGSUM = 2;
         t.v1.LQUAS = 0;
       },
       ""},
      {"current correction of a user drift file",
       [](TPCM& t) {
         t.v1.LWVCOF = kDriftUserFile + 16 * kDriftTanker2001 + 256 * kDriftTanker2001;
         t.v1.CURCOR = 3;
       },
       refusal("barge's current correction of the drift (page 5, item 26) is 3")},
      // The drift models read it only with a user file.
      {"current correction of a built-in drift model", [](TPCM& t) { t.v1.CURCOR = 3; }, ""},
      {"current correction with the current off",
       [](TPCM& t) {
         t.LCURNT = 0;
         t.v2.LWVCOF = all_three(kDriftUserFile);
         t.v2.CURCOR = -1;
       },
       ""},
      {"tug's current correction",
       [](TPCM& t) {
         t.v2.LWVCOF = all_three(kDriftUserFile);
         t.v2.CURCOR = -1;
       },
       refusal("tug's current correction of the drift (page 14, item 26) is -1")},
      // The tug moored alone rides in the first block: its applied force has
      // no page.
      {"applied force of the tug moored alone",
       [](TPCM& t) {
         t.v1.IANC = 1;
         t.ISPM = kRoleTug;
         t.v1.AUXFRC = 2;
       },
       refusal("tug's applied force switch (AUXFRC, which no page shows) is 2")},
      {"barge's applied force axes",
       [](TPCM& t) {
         t.v1.AUXFRC = 1;
         t.v1.CRDSYS = 2;
       },
       refusal("barge's applied force's axes switch (page 7, item 5) is 2")},
      // The other forces' axes and all three forces' target are read as
      // CRDSYS is, each while its own force is on.
      {"third force's axes",
       [](TPCM& t) {
         t.v1.AXFC3 = 1;
         t.v1.CRDS3 = -1;
       },
       refusal("barge's third applied force's axes switch (CRDS3, which no page shows) is -1")},
      {"second force's target with the force off", [](TPCM& t) { t.v1.LVMR2 = 2; }, ""},
      {"second force's target",
       [](TPCM& t) {
         t.v1.AXFC2 = 1;
         t.v1.LVMR2 = 2;
       },
       refusal("barge's second applied force's moorings switch (LVMR2, which no page shows) is 2")},
      {"tug's first force's target",
       [](TPCM& t) {
         t.v1.IANC = 1;
         t.ISPM = kRoleTug;
         t.v1.AUXFRC = 1;
         t.v1.LVMR1 = 2147483647;
       },
       refusal("tug's applied force's moorings switch (LVMR1, which no page shows) is 2147483647")},
      {"legacy wave-current interaction", [](TPCM& t) { t.LEGDFC = 2; },
       refusal("legacy wave-current interaction switch (page 28, item 33) is 2")},
      {"legacy wave-current interaction without waves",
       [](TPCM& t) {
         t.LRANDM = 0;
         t.LEGDFC = 2;
       },
       ""},
      {"turret lock with the single-point solver",
       [](TPCM& t) {
         t.MS3DOF = 0;
         t.LOCK_TRT = 2;
       },
       refusal("turret lock (LOCK_TRT, which no page shows) is 2")},
      // Every reader takes any nonzero value as on.
      {"plot switch", [](TPCM& t) { t.IPLOTS = 7; }, ""},
      {"legacy drag", [](TPCM& t) { t.LEGDRG = 5; }, ""},
      // The export copies it into the time-domain files, whose reader knows
      // only 0 and 1.
      {"legacy drag with the time-domain files",
       [](TPCM& t) {
         t.v1.WriteAuxDatFiles = 1;
         t.LEGDRG = 2147483647;
       },
       refusal("legacy drag switch (page 28, item 35) is 2147483647")},
      {"line current loads with the time-domain files",
       [](TPCM& t) {
         t.v1.WriteAuxDatFiles = 1;
         t.LCURML = -1;
       },
       refusal("line current loads switch (page 28, item 30) is -1")},
      // A spectrum code the pages never store gives the stages no density;
      // the export would copy it as it is.
      {"sea spectrum type 11", [](TPCM& t) { t.WAVTYP = 11; },
       " ++> The sea spectrum type (page 26, item 2) is 11, not a code from 0 to 10."},
      {"sea spectrum type 11 with the sea off", [](TPCM& t) {
         t.LRANDM = 0;
         t.WAVTYP = 11;
       },
       ""},
      // The swell has no Ochi-Hubble components of its own.
      {"swell spectrum type 9",
       [](TPCM& t) {
         t.LSWELL = 1;
         t.SWLTYP = kSpectrumOchiHubble;
       },
       " ++> The swell spectrum type (page 27, item 2) is 9 (the Ochi-Hubble spectrum, for irregular seas only), not "
       "a code from 0 to 8 or 10."},
      {"swell spectrum type 9 with the swell off", [](TPCM& t) { t.SWLTYP = kSpectrumOchiHubble; }, ""},
      {"the swell's codes beside 9",
       [](TPCM& t) {
         t.LSWELL = 1;
         t.LSWEL2 = 1;
         t.SWLTYP = kSpectrumLegacyCustom;
         t.SWLTYP2 = kSpectrumTmaShallowWater;
       },
       ""},
      {"second swell's type 9",
       [](TPCM& t) {
         t.LSWELL = 1;
         t.LSWEL2 = 1;
         t.SWLTYP2 = kSpectrumOchiHubble;
       },
       " ++> The second swell's spectrum type (SWLTYP2, which no page shows) is 9 (the Ochi-Hubble spectrum, for "
       "irregular seas only), not a code from 0 to 8 or 10."},
      {"second swell's type 11 with the second swell off",
       [](TPCM& t) {
         t.LSWELL = 1;
         t.SWLTYP2 = 11;
       },
       ""},
      {"wind spectrum type 7",
       [](TPCM& t) {
         t.LWIND = 1;
         t.WNDTYP = 7;
       },
       " ++> The wind spectrum type (page 22, item 3) is 7, not a code from 1 to 6."},
      {"current spectrum type 4", [](TPCM& t) { t.CURTYP = 4; },
       " ++> The current spectrum type (page 23, item 6) is 4, not a code from 0 to 3."},
      // The loads take another profile code for the page's table.
      {"current profile type 7", [](TPCM& t) { t.LCSTCR = 7; },
       " ++> The current profile type (page 23, item 3) is 7, not a code from 0 to 3."},
      {"current profile type 7 with the current off",
       [](TPCM& t) {
         t.LCURNT = 0;
         t.LCSTCR = 7;
       },
       ""},
      {"current spectrum type -1 with the current off",
       [](TPCM& t) {
         t.LCURNT = 0;
         t.CURTYP = -1;
       },
       ""},
      {"sea spectrum type 11 with the time-domain files",
       [](TPCM& t) {
         t.v1.WriteAuxDatFiles = 1;
         t.WAVTYP = 11;
       },
       " ++> The sea spectrum type (page 26, item 2) is 11, not a code from 0 to 10."},
      {"the codes' edges with the time-domain files",
       [](TPCM& t) {
         t.v1.WriteAuxDatFiles = 1;
         t.WAVTYP = kSpectrumTmaShallowWater;
         t.SWLTYP = kSpectrumSwellBandwidth;
         t.WNDTYP = 6;
         t.CURTYP = 3;
       },
       ""},
      {"wind spectrum type 0 with the time-domain files",
       [](TPCM& t) {
         t.v1.WriteAuxDatFiles = 1;
         t.WNDTYP = 0;
       },
       " ++> The wind spectrum type (page 22, item 3) is 0, not a code from 1 to 6."},
      {"second swell's type with the time-domain files",
       [](TPCM& t) {
         t.v1.WriteAuxDatFiles = 1;
         t.SWLTYP2 = 2147483647;
       },
       " ++> The second swell's spectrum type (SWLTYP2, which no page shows) is 2147483647, not a code from 0 to 8 "
       "or 10."},
  };
  expect_refusals(rows);
}

// Two switches no page of this editor shows, refused at any value but the
// one its editor leaves them: the swell lock where the vessel passes read
// it, the quiescent equilibrium switch in every run (statics reads it).
TEST(UnrunnableSwitches, TakeTheOneValueTheirEditorLeaves) {
  const std::string lock =
      "; this program takes 0, the swell heading (page 27, item 4) global: its editor offers no lock and clears it "
      "on every draw of the swell page.";
  const std::string quiescent =
      "; this program takes 1, statics computing the quiescent equilibrium and solving the environment from it: its "
      "editor gives every new case 1 and offers no item for it.";
  const Row rows[] = {
      {"swell locked to the sea",
       [](TPCM& t) {
         t.LSWELL = 1;
         t.LSWLOK = 1;
       },
       " ++> The swell direction lock (LSWLOK, which no page shows) is 1" + lock},
      {"swell lock -1",
       [](TPCM& t) {
         t.LSWELL = 1;
         t.LSWLOK = -1;
       },
       " ++> The swell direction lock (LSWLOK, which no page shows) is -1" + lock},
      // Nothing reads the lock without a swell, or without the passes.
      {"swell lock with the swell off", [](TPCM& t) { t.LSWLOK = 1; }, ""},
      {"swell lock in statics alone",
       [](TPCM& t) {
         t.LSWELL = 1;
         t.LSWLOK = 1;
         t.v1.LQUAS = 0;
       },
       ""},
      {"quiescent equilibrium off", [](TPCM& t) { t.LRESET = 0; },
       " ++> The quiescent equilibrium switch (LRESET, which no page shows) is 0" + quiescent},
      {"quiescent equilibrium off in statics alone",
       [](TPCM& t) {
         t.LRESET = 0;
         t.v1.LQUAS = 0;
       },
       " ++> The quiescent equilibrium switch (LRESET, which no page shows) is 0" + quiescent},
      {"quiescent equilibrium switch 2", [](TPCM& t) { t.LRESET = 2; },
       " ++> The quiescent equilibrium switch (LRESET, which no page shows) is 2" + quiescent},
  };
  expect_refusals(rows);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
