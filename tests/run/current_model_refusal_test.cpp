// The current models whose tables this build lacks (4, 6 and 15) stop the
// run in the load routine wherever a stage evaluates one, so the run refuses
// a case before any stage exactly when a stage would evaluate one. Each row
// is the whole-run tow (tests/support/full_run_case.hpp) with one vessel's
// current model replaced and its environment or options changed; the case is
// prepared as a silent run prepares it and then, refused or not, its planned
// stages are run as the run would: a refused case must stop in a stage on
// that model, and a case that is not refused must complete.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/console.hpp"
#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/codes.hpp"
#include "records/forcemodel.hpp"
#include "records/tpcm.hpp"
#include "run/harlox.hpp"
#include "run/options.hpp"
#include "run/plan.hpp"
#include "run/prepare.hpp"
#include "support/console_session.hpp"
#include "support/full_run_case.hpp"
#include "support/linked_state.hpp"
#include "support/stops.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::ConsoleSession;

struct Row {
  const char* name;
  void (*change)(TPCM&);  // on top of the whole-run case (a sea and a swell, the current off)
  const char* refusal;    // the refusal's line without its mark; "" when not refused
};
void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }

void current_on(TPCM& t) {
  t.LCURNT = 1;
  t.CURSPD = 1.5f;
  t.CURHDG = 180.0f;
  for (VesselBlock* v : {&t.v1, &t.v2}) {
    v->XCURAR = 1000.0f;
    v->YCURAR = 3000.0f;
    v->CURFAC = 1.0f;
  }
}

const Row kRows[] = {
    // What a new case of "C" stores for the tug, with the sea and swell of
    // the whole-run case and the current off: the ship hull's wave drag
    // reads the current model.
    {"NewCaseTugModelWithASea", [](TPCM& t) { t.BLCBRG() = all_three(kCurrentNsmbTanker); },
     "The tug's current model 4 (page 14, item 12), which the ship hull's wave drag reads with the current off, "
     "lacks coefficient tables in this build; choose model 3, 5, 7 or a user table."},
    {"TugModelWithTheSwellAlone",
     [](TPCM& t) {
       t.LRANDM = 0;
       t.BLCBRG() = all_three(kCurrentOcimfTanker);
     },
     "The tug's current model 6 (page 14, item 12), which the ship hull's wave drag reads with the current off, "
     "lacks coefficient tables in this build; choose model 3, 5, 7 or a user table."},
    // The barge's drag is first evaluated by statics.
    {"BargeModelInCxWithASea",
     [](TPCM& t) { t.v1.LCBARG = kCurrentNsmbMeanCx + 16 * kCurrentBarge + 256 * kCurrentBarge; },
     "The barge's current model 15 (page 5, item 12), which the ship hull's wave drag reads with the current off, "
     "lacks coefficient tables in this build; choose model 3, 5, 7 or a user table."},
    {"TugModelInCzWithTheCurrent",
     [](TPCM& t) {
       current_on(t);
       t.BLCBRG() = kCurrentBarge + 16 * kCurrentBarge + 256 * kCurrentNsmbTanker;
     },
     "The tug's current model 4 (page 14, item 14) lacks coefficient tables in this build; choose model 3, 5, 7 or "
     "a user table."},
    // The barge treated as an anchor: the tug rides, the barge's models are
    // never read.
    {"AnchoredTugModelWithASea",
     [](TPCM& t) {
       t.v1.IANC = 1;
       t.BLCBRG() = all_three(kCurrentNsmbTanker);
     },
     "The tug's current model 4 (page 14, item 12), which the ship hull's wave drag reads with the current off, "
     "lacks coefficient tables in this build; choose model 3, 5, 7 or a user table."},
    {"AnchoredBargeModelWithTheCurrent",
     [](TPCM& t) {
       current_on(t);
       t.v1.IANC = 1;
       t.v1.LCBARG = all_three(kCurrentNsmbTanker);
     },
     ""},
    // A hull other than a ship takes a cylinder's coefficients for its drag.
    {"DiscTugModelWithASea",
     [](TPCM& t) {
       t.v2.VESTYP = kHullDiscBuoy;
       t.v2.BWL = t.v2.LWL;
       t.v2.VKML = t.v2.VKMT;
       t.v2.LWVCOF = all_three(kDriftRoundHull);
       t.BLCBRG() = all_three(kCurrentNsmbTanker);
     },
     ""},
    // The legacy drag leaves the wave drag out.
    {"TugModelWithASeaAndTheLegacyDrag",
     [](TPCM& t) {
       t.LEGDRG = 1;
       t.BLCBRG() = all_three(kCurrentNsmbTanker);
     },
     ""},
    // Statics alone solves no environment: nothing evaluates the loads.
    {"TugModelWithTheCurrentInStaticsAlone",
     [](TPCM& t) {
       current_on(t);
       t.v1.LQUAS = 0;
       t.BLCBRG() = all_three(kCurrentNsmbTanker);
     },
     ""},
    {"BargeModelWithASeaInStaticsAlone",
     [](TPCM& t) {
       t.v1.LQUAS = 0;
       t.v1.LCBARG = all_three(kCurrentOcimfTanker);
     },
     ""},
};

class CurrentModels : public ::testing::TestWithParam<Row> {};

TEST_P(CurrentModels, AreRefusedExactlyWhereAStageWouldReadThem) {
  const Row& row = GetParam();
  const testing::SavedCaseFiles& calm = testing::calm_tow_files();
  ConsoleSession session;
  ConsoleSession::write_file("HARDAT", calm.hardat);
  ConsoleSession::write_file("LOWDAT", calm.lowdat);
  testing::reset_linked_state();
  testing::rewrite_saved_case(row.change);
  testing::reset_linked_state();
  session.keyboard({});

  RunOptions options;
  options.silent = true;
  platform::set_silent_run(true);
  const std::optional<platform::ProgramStop> refused = testing::stop_of([&] { prepare_case(options); });
  if (*row.refusal == '\0') {
    EXPECT_FALSE(refused.has_value()) << refused->cause;
  } else {
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->status, kExitCaseNotRun);
    EXPECT_EQ(refused->cause, row.refusal);
    // The refusal closed the console; the stages get it back.
    open_run_console(options);
  }
  // The stages the run would run next.
  const StepPlan plan = plan_steps(tpcm, options);
  const std::optional<platform::ProgramStop> stop = testing::stop_of([&] {
    for (Stage stage : plan.stages) run_stage(stage, plan, options);
  });
  platform::set_silent_run(false);
  if (refused) {
    ASSERT_TRUE(stop.has_value()) << "no stage read the refused model";
    EXPECT_EQ(stop->status, platform::kExitError);
    EXPECT_TRUE(stop->cause.starts_with("Current model") && stop->cause.ends_with("is not available: its coefficient tables are incomplete."))
        << stop->cause;
  } else {
    EXPECT_FALSE(stop.has_value()) << stop->cause;
  }
  platform::units().close_all();
}

INSTANTIATE_TEST_SUITE_P(Table, CurrentModels, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
