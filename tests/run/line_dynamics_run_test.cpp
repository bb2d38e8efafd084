// Stage S6 of whole runs: the wave-frequency line dynamics of the tow in a
// sea, case by case in the plan's order with the report case last, its
// sections VII and VIII in "DYNOUT.ktxt"; the line-load statistics that
// follow each case are not built yet. The transfer-function-only run of the
// mean case, and the mean state given to every level when the excursion
// stage stored none.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>

#include "records/codes.hpp"
#include "records/outcom.hpp"
#include "records/tpcm.hpp"
#include "run/line_dynamics_stage.hpp"
#include "run/run_outcome.hpp"
#include "support/console_session.hpp"

namespace harlox {
namespace {

using testing::file_text;

const std::string kBanner = " >>> DYNLIN: Computing regular wave line load RAOs...\n";
const std::string kEnergyError = "+=> Cumulative wave energy error in DYNLIN.";
const std::string kRanlinStop = "\n >>> RANLIN is not built yet; the run stops here.\n";

// An 8 ft Pierson-Moskowitz sea of 9 s from ahead of the barge (the tanker
// drift model needs no file), with the wave-frequency line loads estimated
// from the spectra and the tug end's sections VII and VIII asked for.
void sea_with_line_loads(TPCM& t) {
  testing::sea_from_ahead(t);
  t.RMSFLG = 1;
  t.LSTDYN() = 1;
  t.LFLDLN() = 1;
}

// A silent run of the tow in that sea with CHANGE on top: its outcome, console
// and "DYNOUT.ktxt".
struct SeaRun {
  testing::RunOutcome out;
  std::string console;
  std::string dynout;
};
SeaRun run_sea_tow(testing::ConsoleSession& session, void (*change)(TPCM&)) {
  testing::new_case();
  testing::valid_tow();
  sea_with_line_loads(tpcm);
  change(tpcm);
  testing::write_case_files();
  SeaRun r{testing::run_harlox(session, {"-s"}), "", ""};
  r.console = file_text(session, "Diagnostics.ktxt");
  r.dynout = file_text(session, "DYNOUT.ktxt");
  return r;
}

// The line dynamics run for the first offset case of the plan (the API
// one-sigma algorithm runs 2, 3, 4, then its report case 1), in one
// unspread sea whose headings add up to the whole wave energy; then the run
// stops at the line-load statistics.
TEST(LineDynamicsRun, FirstCaseOfThePlanThenTheStatisticsStageStops) {
  testing::ConsoleSession session;
  const SeaRun r = run_sea_tow(session, [](TPCM& t) {
    t.LBOUND = 2;
    t.ONETWO = 1;
  });
  const std::string& dynout = r.dynout;
  EXPECT_EQ(r.out.status, kExitNotBuilt) << r.console;
  EXPECT_EQ(r.out.error, "harlox: RANLIN is not built yet\n");
  EXPECT_TRUE(r.console.ends_with(kBanner + kRanlinStop)) << r.console;
  EXPECT_EQ(r.console.find(kEnergyError), std::string::npos) << r.console;
  EXPECT_NE(dynout.find("VII.  Line Endpoint Motion/Load Data"), std::string::npos) << dynout;
  EXPECT_NE(dynout.find("4) RAOs at specified line's two-sigma low-frequency offset"), std::string::npos) << dynout;
  EXPECT_EQ(dynout.find("one-sigma"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(session.dir() / "RANOUT.ktxt"));
  // The tension statistics of the towline: RMS values, not variances.
  for (float v : {outcom.TPRMSP(1), outcom.TPRATP(1), outcom.BTRMSP(1), outcom.TPRMSM(1)}) {
    EXPECT_TRUE(std::isfinite(v));
    EXPECT_GT(v, 0.0f);
    EXPECT_LT(v, 100.0f);
  }
}

// Without low-frequency output the excursion stage stores no levels: only
// the mean case runs, and every level of the quasi-static tensions and the
// line states holds the mean state.
TEST(LineDynamicsRun, WithoutStoredLevelsTheMeanCaseAloneRuns) {
  testing::ConsoleSession session;
  const SeaRun r = run_sea_tow(session, [](TPCM& t) {
    t.LOWMOT = 0;
    t.EXLOUT = 0;
  });
  EXPECT_EQ(r.out.status, kExitNotBuilt) << r.console;
  EXPECT_NE(r.dynout.find("4) RAOs at each line's mean low-frequency offset"), std::string::npos) << r.dynout;
  const OUTCOM& o = outcom;
  EXPECT_GT(o.TMEAN(1), 0.0f);
  for (std::int32_t level : {1, 2, 3, 5, 6}) {
    for (std::int32_t side = 1; side <= 2; ++side) {
      EXPECT_EQ(o.TQSRAN(1, level, side), o.TMEAN(1)) << level;
      EXPECT_EQ(o.BQSRAN(1, level, side), o.BMEAN(1)) << level;
      EXPECT_EQ(o.H_MEAN(1, level, side), o.H_MEAN(1, kOffsetCaseMean, side)) << level;
      EXPECT_EQ(o.NODE_Z(2, 1, level, side), o.NODE_Z(2, 1, kOffsetCaseMean, 1)) << level;
    }
  }
}

TEST(LineDynamicsStage, MeanStateAtEveryLevel) {
  OUTCOM& o = outcom;
  o.TMEAN(3) = 40.0f;
  o.BMEAN(3) = 35.0f;
  o.DZTOTL(3, kOffsetCaseMean, 1) = 12.0f;
  o.DZTOTL(3, kOffsetCaseMean, 2) = 12.5f;
  o.RLOVAR(3, kOffsetCaseMean, 2) = 900.0f;
  o.TOPANG_MEAN(3, kOffsetCaseMean, 1) = 0.3f;
  o.TMEANI(4, 3, kOffsetCaseMean, 1) = 38.0f;
  o.NODE_T(4, 3, kOffsetCaseMean, 1) = 0.2f;
  o.TQSRAN(3, kOffsetCaseMean, 1) = 41.0f;  // level 4 itself is left alone
  mean_state_at_every_level();
  for (std::int32_t level : {1, 2, 3, 5, 6}) {
    EXPECT_EQ(o.TQSRAN(3, level, 2), 40.0f);
    EXPECT_EQ(o.BQSRAN(3, level, 1), 35.0f);
    EXPECT_EQ(o.DZTOTL(3, level, 1), 12.0f);
    EXPECT_EQ(o.DZTOTL(3, level, 2), 12.5f);
    EXPECT_EQ(o.RLOVAR(3, level, 2), 900.0f);
    EXPECT_EQ(o.TOPANG_MEAN(3, level, 1), 0.3f);
    EXPECT_EQ(o.TMEANI(4, 3, level, 2), 38.0f);  // node tables: side 1 of the mean on both sides
    EXPECT_EQ(o.NODE_T(4, 3, level, 1), 0.2f);
  }
  EXPECT_EQ(o.TQSRAN(3, kOffsetCaseMean, 1), 41.0f);
}

// Transfer-function-only: the static stage ends at the start pose and the
// line dynamics run for the mean case alone, with no line-load statistics.
// A tow's towline starts there with no horizontal load (the end distance of
// the zero-load row), so its wave-frequency loads cannot be computed: the
// run stops with the message instead of dividing by the load.
TEST(LineDynamicsRun, TransferFunctionOnlyTowHasNoLoadOnItsTowline) {
  testing::ConsoleSession session;
  testing::write_valid_tow([](TPCM& t) {
    t.v1.ISURGE() = 1;
    t.ONLYLD = 1;
    t.SLPHT = 1.0f;
  });
  const testing::RunOutcome out = testing::run_harlox(session, {"-s"});
  const std::string console = file_text(session, "Diagnostics.ktxt");
  EXPECT_EQ(out.status, 1) << console;
  EXPECT_TRUE(console.ends_with(
      kBanner + " ++> Line  1 has no horizontal load at this offset; its wave-frequency loads cannot be computed.\n"))
      << console;
  EXPECT_TRUE(std::filesystem::exists(session.dir() / "DYNOUT.ktxt"));
  EXPECT_FALSE(std::filesystem::exists(session.dir() / "RANOUT.ktxt"));
}

}  // namespace
}  // namespace harlox
