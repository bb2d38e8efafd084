// Each vessel reads its own data, through whole runs as "harlox -s" makes
// them from the whole-run tow (tests/support/full_run_case.hpp):
//  - the coefficient tables of "LOWDAT": the tow in a current of 2 knots
//    toward 120 degrees, the barge's current from its projected areas (model
//    3), the tug's from a table (model 1) of three entries. The table in the
//    tug's half changes the run (the tug's surge current damping, 32.94 % of
//    critical instead of 0.32 %); in the barge's half, which no model of the
//    barge reads, it changes no file; in both halves alike every file is
//    that of the tug's half alone, which is also what the table gave in the
//    barge's half before each vessel read its own (both vessels' models 1
//    then read the barge's half);
//  - the time-domain export tabulates the first vessel's own tables: the
//    barge's in a tow, whatever the tug's half holds; the tug's when it is
//    moored alone, whatever the barge's half holds;
//  - the yaw-moment table of the tug moored alone (the barge treated as an
//    anchor): in the tug's words it turns the tug (from -3.04 to -57.43
//    degrees of mean yaw); in the barge's words it changes no file; in both
//    alike the files are those of the tug's words alone, the run the
//    barge's words gave before; in a tow the tug's table changes no file.
// Every file the run writes is compared, the support files of the export
// included.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "records/codes.hpp"
#include "records/forcemodel.hpp"
#include "records/lowcof.hpp"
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

namespace fs = std::filesystem;

// The files of a run by name, after its status.
struct RunFiles {
  int status = -1;
  std::string error;
  std::map<std::string, std::string> files;  // every file the run wrote, "td_aux/..." included
  const std::string& operator[](const std::string& name) const {
    static const std::string none;
    const auto it = files.find(name);
    return it == files.end() ? none : it->second;
  }
};

// The whole-run tow with CHANGE, run silently. MAPS: the support files
// ("td_aux") of an earlier run of the tow, whose maps the export then reuses
// instead of building them again.
RunFiles run_tow(void (*change)(TPCM&), const RunFiles* maps = nullptr) {
  testing::reset_linked_state();
  testing::ConsoleSession session(testing::whole_run_keys());
  testing::save_whole_run_tow(session, change);
  session.keyboard({});
  if (maps != nullptr) {
    for (const auto& [name, bytes] : maps->files) {
      if (!name.starts_with("td_aux/")) continue;
      fs::create_directories((session.dir() / name).parent_path());
      testing::ConsoleSession::write_file(session.dir() / name, bytes);
    }
  }
  const testing::RunOutcome out = testing::run_harlox(session, {"-s"});
  RunFiles r;
  r.status = out.status;
  r.error = out.error;
  EXPECT_EQ(r.status, 0) << r.error;
  for (const auto& e : fs::recursive_directory_iterator(session.dir())) {
    const std::string name = fs::relative(e.path(), session.dir()).generic_string();
    if (!e.is_regular_file() || name == "HARDAT" || name == "LOWDAT") continue;
    r.files[name] = testing::ConsoleSession::read_file(e.path());
  }
  EXPECT_EQ(testing::faults_in_run_files(session.dir()), std::vector<std::string>{});
  return r;
}

// Every file of A is that of B, byte for byte, and the two runs wrote the
// same files.
void expect_same_files(const RunFiles& a, const RunFiles& b) {
  std::vector<std::string> names_a, names_b;
  for (const auto& [name, text] : a.files) names_a.push_back(name);
  for (const auto& [name, text] : b.files) names_b.push_back(name);
  EXPECT_EQ(names_a, names_b);
  for (const auto& [name, text] : a.files) EXPECT_TRUE(text == b[name]) << name << " differs";
}

// ---------------------------------------------------------------------------
// The coefficient tables.

// A steady current of 2 knots toward 120 degrees; the barge's model its
// projected areas, the tug's its table.
void current_on_the_tugs_table(TPCM& t) {
  testing::current_toward_120(t);
  t.v2.LCBARG = all_three(kCurrentUserTable);
}

// A current table of three entries: head-on Cx 0.6, abeam Cy 0.9 and Cz 0.05,
// astern Cx -0.6.
void three_entry_current_table(LowcofVessel& v) {
  v.NUCRPT = 3;
  for (int k = 1; k <= 21; ++k) v.UCRANG(k) = v.UCRCX(k) = v.UCRCY(k) = v.UCRCZ(k) = 0.0f;
  v.UCRANG(2) = 90.0f;
  v.UCRANG(3) = 180.0f;
  v.UCRCX(1) = 0.6f;
  v.UCRCY(2) = 0.9f;
  v.UCRCZ(2) = 0.05f;
  v.UCRCX(3) = -0.6f;
}

TEST(OwnCoefficientTables, TheTugsTableChangesTheRun) {
  const RunFiles without = run_tow(current_on_the_tugs_table);
  const RunFiles own = run_tow([](TPCM& t) {
    current_on_the_tugs_table(t);
    three_entry_current_table(lowcof.v2);
  });
  EXPECT_FALSE(own["LOWOUT.ktxt"] == without["LOWOUT.ktxt"]);
  // The tug's surge current damping, percent of critical (the surge mode's
  // line; the low and high sway-yaw modes' stay 43.57 and 7.39).
  const std::string damping = "Damping due to current .....................";
  EXPECT_TRUE(testing::has(without["LOWOUT.ktxt"], damping + "        .32 percent"));
  EXPECT_TRUE(testing::has(own["LOWOUT.ktxt"], damping + "      32.94 percent"));
  EXPECT_TRUE(testing::has(own["LOWOUT.ktxt"], damping + "      43.57 percent"));

  // The barge's half: the barge's model is not 1, and the tug reads its own.
  const RunFiles barge = run_tow([](TPCM& t) {
    current_on_the_tugs_table(t);
    three_entry_current_table(lowcof.v1);
  });
  expect_same_files(barge, without);

  // Both halves alike: the run the table gave in either half before.
  const RunFiles both = run_tow([](TPCM& t) {
    current_on_the_tugs_table(t);
    three_entry_current_table(lowcof.v1);
    three_entry_current_table(lowcof.v2);
  });
  expect_same_files(both, own);
}

// A wind table of three entries: head-on Cx -0.8, abeam Cy -1.0 and Cz
// 0.1, astern Cx 0.7.
void three_entry_wind_table(LowcofVessel& v) {
  v.NUWNPT = 3;
  for (int k = 1; k <= 21; ++k) v.UWNANG(k) = v.UWNCX(k) = v.UWNCY(k) = v.UWNCZ(k) = 0.0f;
  v.UWNANG(2) = 90.0f;
  v.UWNANG(3) = 180.0f;
  v.UWNCX(1) = -0.8f;
  v.UWNCY(2) = -1.0f;
  v.UWNCZ(2) = 0.1f;
  v.UWNCX(3) = 0.7f;
}

// A wind of 40 knots toward 15 degrees on both vessels, whose wind models
// are their tables, and the squall program's support files.
void exported_tow_in_wind(TPCM& t) {
  t.v1.WriteAuxDatFiles = 1;
  testing::wind_toward_15(t);
  t.v1.LWBARG = t.v2.LWBARG = all_three(kWindUserTable);
  three_entry_wind_table(lowcof.v1);
}

// The tug moored alone, its wind model its table, and the support files.
void exported_anchored_tug(TPCM& t) {
  testing::tug_moored_in_wind_and_current(t);
  t.v1.WriteAuxDatFiles = 1;
  t.v2.LWBARG = all_three(kWindUserTable);
}

constexpr const char* kExportedWind = "td_aux/LF_Wind_Frc_Cofs.tdax";

TEST(OwnCoefficientTables, TheExportTabulatesTheFirstVesselsOwn) {
  // A tow: the barge's table, whatever the tug's half holds (which the
  // tug's own loads read).
  const RunFiles tow = run_tow(exported_tow_in_wind);
  ASSERT_FALSE(tow[kExportedWind].empty());
  const RunFiles with_tugs = run_tow(
      [](TPCM& t) {
        exported_tow_in_wind(t);
        three_entry_wind_table(lowcof.v2);
      },
      &tow);
  EXPECT_TRUE(with_tugs[kExportedWind] == tow[kExportedWind]);
  EXPECT_FALSE(with_tugs["LOWOUT.ktxt"] == tow["LOWOUT.ktxt"]);
  const RunFiles without_barges = run_tow(
      [](TPCM& t) {
        exported_tow_in_wind(t);
        lowcof.v1.NUWNPT = 1;
      },
      &tow);
  EXPECT_FALSE(without_barges[kExportedWind] == tow[kExportedWind]);

  // The tug moored alone: its own table, whatever the barge's half holds.
  // Each run reuses the maps of the first, as the one compared with does.
  const RunFiles first = run_tow(exported_anchored_tug);
  const RunFiles anchored = run_tow(exported_anchored_tug, &first);
  const RunFiles tugs = run_tow(
      [](TPCM& t) {
        exported_anchored_tug(t);
        three_entry_wind_table(lowcof.v2);
      },
      &first);
  EXPECT_FALSE(tugs[kExportedWind] == anchored[kExportedWind]);
  const RunFiles barges = run_tow(
      [](TPCM& t) {
        exported_anchored_tug(t);
        three_entry_wind_table(lowcof.v1);
      },
      &first);
  expect_same_files(barges, anchored);
}

// ---------------------------------------------------------------------------
// The yaw table of the tug moored alone.

// A table of 2-degree steps, 20 ft-kips more at each, in the words of BLOCK.
void yaw_table(VesselBlock& block) {
  block.YAWTBL = 1;
  block.YAWINC = 2.0f;
  for (int i = 1; i <= 90; ++i) block.AUXTRQ(i) = 20.0f * static_cast<float>(i - 1);
}

TEST(OwnYawTable, TheAnchoredTugReadsItsOwn) {
  const RunFiles without = run_tow(testing::tug_moored_in_wind_and_current);
  const RunFiles own = run_tow([](TPCM& t) {
    testing::tug_moored_in_wind_and_current(t);
    yaw_table(t.v2);
  });
  // The tug's mean yaw: -3.04 degrees without the table, -57.43 with it.
  const std::string yaw = "Yaw  Displacement  (deg)            ";
  EXPECT_TRUE(testing::has(without["MEANOUT.ktxt"], yaw + "  -3.04         -3.04         -3.04\n"));
  EXPECT_TRUE(testing::has(own["MEANOUT.ktxt"], yaw + " -57.43        -57.43        -57.43\n"));

  const RunFiles barge = run_tow([](TPCM& t) {
    testing::tug_moored_in_wind_and_current(t);
    yaw_table(t.v1);
  });
  expect_same_files(barge, without);

  const RunFiles both = run_tow([](TPCM& t) {
    testing::tug_moored_in_wind_and_current(t);
    yaw_table(t.v1);
    yaw_table(t.v2);
  });
  expect_same_files(both, own);
}

// In a tow the tug keeps the heading the case gives it: no stage solves
// its yaw, and its yaw table (its own words) changes no file, in an
// oblique wind on both vessels' areas (the barge model on each).
void tow_in_wind(TPCM& t) {
  testing::wind_toward_15(t);
  t.WNDHDG = 150.0f;  // from the tug's bow quarter: the barge trails
  t.v1.LWBARG = t.v2.LWBARG = all_three(kWindBarge);
}

TEST(OwnYawTable, TheTowLeavesTheTugsUnread) {
  const RunFiles without = run_tow(tow_in_wind);
  ASSERT_EQ(without.status, 0) << without.error;
  const RunFiles tugs = run_tow([](TPCM& t) {
    tow_in_wind(t);
    yaw_table(t.v2);
  });
  expect_same_files(tugs, without);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
