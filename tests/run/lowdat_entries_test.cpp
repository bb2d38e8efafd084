// The entries of the coefficient tables of "LOWDAT" that a run judges: an
// entry a planned stage reads that holds no number (NaN, +Inf, -Inf) or a
// number beyond its range (an angle beyond 720 degrees, a coefficient beyond
// 100, either way) is refused
// before any stage with one line naming the vessel whose table it is, the
// table, the page and item that open it, the entry and the value; an entry
// no stage reads is not judged, and the run then completes with every report
// clean. Each vessel's models read its own tables. Each case is the
// whole-run tow (tests/support/full_run_case.hpp: a sea and a swell, no wind,
// no current; the barge's wind and current models the tables, the tug's not;
// tables of two entries, all zero) with one change, prepared as "harlox -s"
// prepares it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/console.hpp"
#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/codes.hpp"
#include "records/forcemodel.hpp"
#include "records/lowcof.hpp"
#include "records/record_words.hpp"
#include "records/tpcm.hpp"
#include "run/harlox.hpp"
#include "run/judge/lowdat_entries.hpp"
#include "run/options.hpp"
#include "run/plan.hpp"
#include "run/prepare.hpp"
#include "support/console_session.hpp"
#include "support/full_run_case.hpp"
#include "support/linked_state.hpp"
#include "support/run_file_scan.hpp"
#include "support/stops.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

namespace fs = std::filesystem;
using testing::ConsoleSession;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// ---------------------------------------------------------------------------
// Changes to the whole-run tow.

// A current table of four entries, as a user would type it: a bluff hull
// whose head-on drag falls and whose beam-on drag peaks abeam.
void four_entry_current_table(LowcofVessel& v) {
  v.NUCRPT = 4;
  const float angles[] = {0.0f, 30.0f, 90.0f, 180.0f};
  const float cx[] = {0.1f, 0.08f, 0.0f, -0.1f};
  const float cy[] = {0.0f, 0.5f, 0.8f, 0.0f};
  const float cz[] = {0.0f, 0.05f, 0.0f, 0.0f};
  for (int k = 1; k <= 4; ++k) {
    v.UCRANG(k) = angles[k - 1];
    v.UCRCX(k) = cx[k - 1];
    v.UCRCY(k) = cy[k - 1];
    v.UCRCZ(k) = cz[k - 1];
  }
}

// The wind on, the tug's wind a projected-area model (a new case's tug reads
// a wind file this folder lacks); the barge keeps its table.
void wind_on(TPCM& t) {
  testing::wind_toward_15(t);
  t.v2.LWBARG = all_three(kWindBarge);
}

// The tug moored alone in a wind and a current, its current model its table.
void anchored_tug_with_current_table(TPCM& t) {
  testing::tug_moored_in_wind_and_current(t);
  t.v2.LCBARG = all_three(kCurrentUserTable);
}

// ---------------------------------------------------------------------------
// The rows.

struct Row {
  const char* name;
  void (*change)(TPCM&);  // on top of the whole-run case; may change the tables (lowcof) too
  const char* refusal;    // the refusal's line without its mark; "" when not refused
};
void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }

const Row kRows[] = {
    // The barge's current table, read by the ship hull's wave drag with the
    // current off.
    {"CurrentCxNaN", [](TPCM&) { lowcof.v1.UCRCX(1) = kNaN; },
     "The barge's current coefficient table in \"LOWDAT\" (page 5, item 15) holds no number at entry 1: its Cx "
     "(head-on force) at 0 degrees is NaN."},
    {"CurrentCyPlusInfinity",
     [](TPCM&) {
       four_entry_current_table(lowcof.v1);
       lowcof.v1.UCRCY(2) = kInf;
     },
     "The barge's current coefficient table in \"LOWDAT\" (page 5, item 15) holds no number at entry 2: its Cy "
     "(beam-on force) at 30 degrees is +Inf."},
    {"CurrentCzMinusInfinityLastEntry",
     [](TPCM&) {
       four_entry_current_table(lowcof.v1);
       lowcof.v1.UCRCZ(4) = -kInf;
     },
     "The barge's current coefficient table in \"LOWDAT\" (page 5, item 15) holds no number at entry 4: its Cz "
     "(yaw moment) at 180 degrees is -Inf."},
    {"CurrentAngleNaN",
     [](TPCM&) {
       four_entry_current_table(lowcof.v1);
       lowcof.v1.UCRANG(3) = kNaN;
     },
     "The barge's current coefficient table in \"LOWDAT\" (page 5, item 15) holds no number at entry 3: its attack "
     "angle is NaN."},
    // Entries beyond the count are not read.
    {"EntryBeyondTheCount",
     [](TPCM&) {
       four_entry_current_table(lowcof.v1);
       lowcof.v1.UCRCX(5) = kNaN;
       lowcof.v1.UCRANG(21) = kInf;
     },
     ""},
    // A count beyond the 21 entries reads all 21.
    {"CountBeyondTheTable",
     [](TPCM&) {
       lowcof.v1.NUCRPT = 40;
       for (int k = 1; k <= 21; ++k) lowcof.v1.UCRANG(k) = 9.0f * static_cast<float>(k - 1);
       lowcof.v1.UCRCX(21) = kNaN;
     },
     "The barge's current coefficient table in \"LOWDAT\" (page 5, item 15) holds no number at entry 21: its Cx "
     "(head-on force) at 180 degrees is NaN."},
    // A table of one entry gives its coefficients at every angle: its angle
    // is not read.
    {"OneEntryAngle",
     [](TPCM&) {
       lowcof.v1.NUCRPT = 1;
       lowcof.v1.UCRANG(1) = kNaN;
     },
     ""},
    {"OneEntryCoefficient",
     [](TPCM&) {
       lowcof.v1.NUCRPT = 1;
       lowcof.v1.UCRCZ(1) = -kInf;
     },
     "The barge's current coefficient table in \"LOWDAT\" (page 5, item 15) holds no number at entry 1: its Cz "
     "(yaw moment) is -Inf."},
    // A component of another model does not read its column.
    {"ColumnOfAnotherModel",
     [](TPCM& t) {
       t.v1.LCBARG = kCurrentBarge + 16 * kCurrentUserTable + 256 * kCurrentUserTable;
       lowcof.v1.UCRCX(1) = kNaN;
     },
     ""},
    {"ColumnOfTheTableModel",
     [](TPCM& t) {
       t.v1.LCBARG = kCurrentBarge + 16 * kCurrentUserTable + 256 * kCurrentUserTable;
       lowcof.v1.UCRCY(2) = kNaN;
     },
     "The barge's current coefficient table in \"LOWDAT\" (page 5, item 15) holds no number at entry 2: its Cy "
     "(beam-on force) at 0 degrees is NaN."},
    // The legacy drag takes no current coefficients, nor does a run of
    // statics alone.
    {"LegacyDragWithTheCurrentOff",
     [](TPCM& t) {
       t.LEGDRG = 1;
       lowcof.v1.UCRCX(1) = kNaN;
     },
     ""},
    {"StaticsAlone",
     [](TPCM& t) {
       t.v1.LQUAS = 0;
       lowcof.v1.UCRCX(1) = kNaN;
     },
     ""},
    // The wind table: read while the wind blows, and by the export of the
    // time-domain support files whatever blows.
    {"WindTableWithTheWindOff", [](TPCM&) { lowcof.v1.UWNCX(1) = kNaN; }, ""},
    {"WindTableWithTheWindOn",
     [](TPCM& t) {
       wind_on(t);
       lowcof.v1.UWNCX(1) = kNaN;
     },
     "The barge's wind coefficient table in \"LOWDAT\" (page 5, item 5) holds no number at entry 1: its Cx (head-on "
     "force) at 0 degrees is NaN."},
    {"WindTableForTheExport",
     [](TPCM& t) {
       t.v1.WriteAuxDatFiles = 1;
       lowcof.v1.UWNCZ(2) = kInf;
     },
     "The barge's wind coefficient table in \"LOWDAT\" (page 5, item 5) holds no number at entry 2: its Cz (yaw "
     "moment) at 0 degrees is +Inf."},
    // Entries beyond their ranges; the bounds themselves are accepted.
    {"CurrentCxBeyondTheRange", [](TPCM&) { lowcof.v1.UCRCX(1) = 3e38f; },
     "The barge's current coefficient table in \"LOWDAT\" (page 5, item 15) is out of range at entry 1: its Cx "
     "(head-on force) at 0 degrees is 3E+38; it must be a number from -100 to 100."},
    // The current on, 2 knots toward 135 degrees: the load it gave was
    // infinite, and the equilibrium search failed naming neither.
    {"CurrentOnCxBeyondTheRange",
     [](TPCM& t) {
       t.LCURNT = 1;
       t.CURSPD = 2.0f;
       t.CURHDG = 135.0f;
       lowcof.v1.UCRCX(2) = -3e38f;
     },
     "The barge's current coefficient table in \"LOWDAT\" (page 5, item 15) is out of range at entry 2: its Cx "
     "(head-on force) at 0 degrees is -3E+38; it must be a number from -100 to 100."},
    {"CurrentAngleBeyondTheRange",
     [](TPCM&) {
       four_entry_current_table(lowcof.v1);
       lowcof.v1.UCRANG(2) = -1e30f;
     },
     "The barge's current coefficient table in \"LOWDAT\" (page 5, item 15) is out of range at entry 2: its attack "
     "angle is -1E+30; it must be a number from -720 to 720 degrees."},
    {"CurrentAngleJustBeyondTheRange",
     [](TPCM&) {
       four_entry_current_table(lowcof.v1);
       lowcof.v1.UCRANG(4) = 720.0001f;
     },
     "The barge's current coefficient table in \"LOWDAT\" (page 5, item 15) is out of range at entry 4: its attack "
     "angle is 720.0001; it must be a number from -720 to 720 degrees."},
    {"CurrentCyJustBeyondTheRange", [](TPCM&) { lowcof.v1.UCRCY(2) = -100.00001f; },
     "The barge's current coefficient table in \"LOWDAT\" (page 5, item 15) is out of range at entry 2: its Cy "
     "(beam-on force) at 0 degrees is -100.00001; it must be a number from -100 to 100."},
    // A coefficient too small for full 32-bit precision; zero is taken.
    {"CurrentCzBelowFullPrecision",
     [](TPCM&) {
       lowcof.v1.UCRCY(1) = 0.0f;
       lowcof.v1.UCRCZ(2) = 1e-40f;
     },
     "The barge's current coefficient table in \"LOWDAT\" (page 5, item 15) is out of range at entry 2: its Cz "
     "(yaw moment) at 0 degrees is 1E-40; it must be a number from -100 to 100 that is not too small to divide by."},
    // An attack angle from which the tables step by a fraction of up to
    // 900 degrees: 1E-37 beside the next entry's 0 overflowed it, and the
    // ship's wave drag moment was no number; the export's wind table of
    // 1.2E-38 and 0 filled its wind coefficients with non-numbers.
    {"CurrentAngleTooSmallToStepBy", [](TPCM&) { lowcof.v1.UCRANG(1) = 1e-37f; },
     "The barge's current coefficient table in \"LOWDAT\" (page 5, item 15) is out of range at entry 1: its attack "
     "angle is 1E-37; it must be a number from -720 to 720 degrees that is 0 or at least 1.0843E-19 in magnitude."},
    {"WindAngleTooSmallForTheExport",
     [](TPCM& t) {
       t.v1.WriteAuxDatFiles = 1;
       lowcof.v1.UWNANG(1) = -1.2e-38f;
     },
     "The barge's wind coefficient table in \"LOWDAT\" (page 5, item 5) is out of range at entry 1: its attack "
     "angle is -1.2E-38; it must be a number from -720 to 720 degrees that is 0 or at least 1.0843E-19 in magnitude."},
    {"CurrentEntriesAtTheirBounds",
     [](TPCM&) {
       lowcof.v1.UCRANG(1) = -720.0f;
       lowcof.v1.UCRANG(2) = 720.0f;
       lowcof.v1.UCRCY(1) = 100.0f;
       lowcof.v1.UCRCZ(2) = -100.0f;
     },
     ""},
    // A tow's tug with a table model reads its own tables, never the barge's.
    {"TugsOwnTableInATow",
     [](TPCM& t) {
       t.v2.LCBARG = all_three(kCurrentUserTable);
       lowcof.v2.UCRCX(1) = kNaN;
     },
     "The tug's current coefficient table in \"LOWDAT\" (page 14, item 15) holds no number at entry 1: its Cx "
     "(head-on force) at 0 degrees is NaN."},
    {"TugsOwnTableBeyondTheRange",
     [](TPCM& t) {
       t.v2.LCBARG = all_three(kCurrentUserTable);
       lowcof.v2.UCRCZ(2) = 1e30f;
     },
     "The tug's current coefficient table in \"LOWDAT\" (page 14, item 15) is out of range at entry 2: its Cz "
     "(yaw moment) at 0 degrees is 1E+30; it must be a number from -100 to 100."},
    {"TugDoesNotReadTheBargesTable",
     [](TPCM& t) {
       t.v1.LCBARG = all_three(kCurrentBarge);
       t.v2.LCBARG = all_three(kCurrentUserTable);
       lowcof.v1.UCRCY(1) = kNaN;
     },
     ""},
    {"NeitherVesselReadsTheBargesTable",
     [](TPCM& t) {
       t.v1.LCBARG = all_three(kCurrentBarge);
       lowcof.v1.UCRCY(1) = kNaN;
     },
     ""},
    // The barge treated as an anchor: the tug rides with its own tables.
    {"AnchoredTugsTable",
     [](TPCM& t) {
       anchored_tug_with_current_table(t);
       lowcof.v2.UCRCZ(2) = -kInf;
     },
     "The tug's current coefficient table in \"LOWDAT\" (page 14, item 15) holds no number at entry 2: its Cz (yaw "
     "moment) at 0 degrees is -Inf."},
    {"AnchorsTable",
     [](TPCM& t) {
       anchored_tug_with_current_table(t);
       lowcof.v1.UCRCX(1) = kNaN;
       lowcof.v1.UWNCX(1) = kNaN;
     },
     ""},
};

// The whole-run case with CHANGE, saved in the session's folder and loaded
// back as a silent run prepares it. CALM: the whole-run case's files, made
// before the session.
std::optional<platform::ProgramStop> prepare_changed_case(ConsoleSession& session,
                                                          const testing::SavedCaseFiles& calm,
                                                          void (*change)(TPCM&), const RunOptions& options) {
  ConsoleSession::write_file("HARDAT", calm.hardat);
  ConsoleSession::write_file("LOWDAT", calm.lowdat);
  testing::reset_linked_state();
  testing::rewrite_saved_case(change);
  testing::reset_linked_state();
  session.keyboard({});
  return testing::stop_of([&] { prepare_case(options); });
}

class LowdatEntries : public ::testing::TestWithParam<Row> {};

TEST_P(LowdatEntries, AreJudgedWhereAStageReadsThem) {
  const Row& row = GetParam();
  const testing::SavedCaseFiles& calm = testing::calm_tow_files();
  ConsoleSession session;
  RunOptions options;
  options.silent = true;
  platform::set_silent_run(true);
  const std::optional<platform::ProgramStop> refused = prepare_changed_case(session, calm, row.change, options);
  if (*row.refusal != '\0') {
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->status, kExitCaseNotRun);
    EXPECT_EQ(refused->cause, row.refusal);
  } else {
    ASSERT_FALSE(refused.has_value()) << refused->cause;
    // No stage reads the entry: the run completes, its reports clean.
    const StepPlan plan = plan_steps(tpcm, options);
    const std::optional<platform::ProgramStop> stop = testing::stop_of([&] {
      for (Stage stage : plan.stages) run_stage(stage, plan, options);
    });
    EXPECT_FALSE(stop.has_value()) << stop->cause;
    platform::units().close_all();
    EXPECT_EQ(testing::faults_in_run_files(session.dir()), std::vector<std::string>{});
  }
  platform::set_silent_run(false);
  platform::units().close_all();
}

INSTANTIATE_TEST_SUITE_P(Table, LowdatEntries, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// The words read, as the sweep of every LOWDAT word sets them.

struct Tow {
  const char* name;
  void (*change)(TPCM&);              // on top of the whole-run case
  std::vector<std::int32_t> words;    // the real words of "LOWDAT" the planned stages read
};
void PrintTo(const Tow& t, std::ostream* os) { *os << t.name; }

// The words of entries 1 and 2 of a table whose angles start at word A and
// whose Cx, Cy and Cz columns follow, 21 words each.
std::vector<std::int32_t> two_entries(std::int32_t a) {
  return {a, a + 1, a + 21, a + 22, a + 42, a + 43, a + 63, a + 64};
}
std::vector<std::int32_t> joined(std::vector<std::int32_t> a, const std::vector<std::int32_t>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

constexpr std::int32_t kBargeWindAngles = 5, kBargeCurrentAngles = 89;
constexpr std::int32_t kTugCurrentAngles = 429;

const Tow kTows[] = {
    {"WholeRunTow", [](TPCM&) {}, two_entries(kBargeCurrentAngles)},
    {"TowWithExport", [](TPCM& t) { t.v1.WriteAuxDatFiles = 1; },
     joined(two_entries(kBargeWindAngles), two_entries(kBargeCurrentAngles))},
    // The tug's models are projected-area ones: no table is read.
    {"BargeAsAnchor", testing::tug_moored_in_wind_and_current, {}},
    {"AnchoredTugWithItsTable", anchored_tug_with_current_table, two_entries(kTugCurrentAngles)},
    // The barge's Cx of another model; the tug reads its own table.
    {"TowOfTwoTableReaders",
     [](TPCM& t) {
       t.v1.LCBARG = kCurrentBarge + 16 * kCurrentUserTable + 256 * kCurrentUserTable;
       t.v2.LCBARG = all_three(kCurrentUserTable);
     },
     joined({89, 90, 131, 132, 152, 153}, two_entries(kTugCurrentAngles))},
    {"TowWithTheBargesCxAlone",
     [](TPCM& t) { t.v1.LCBARG = kCurrentUserTable + 16 * kCurrentBarge + 256 * kCurrentBarge; },
     {89, 90, 110, 111}},
};

class LowdatWordsRead : public ::testing::TestWithParam<Tow> {};

bool count_word(std::int32_t w) { return (w - 1) % kLowcofVesselWords < 4; }

// The words listed are exactly those the run judges: each of them at NaN,
// either infinity or beyond the range is refused, every other real word is
// not. The run holds "LOWDAT" as the file is, whichever vessel rides first.
TEST_P(LowdatWordsRead, AreExactlyTheJudgedWords) {
  const Tow& tow = GetParam();
  const testing::SavedCaseFiles& calm = testing::calm_tow_files();
  ConsoleSession session;
  RunOptions options;
  options.silent = true;
  platform::set_silent_run(true);
  const std::optional<platform::ProgramStop> refused = prepare_changed_case(session, calm, tow.change, options);
  platform::set_silent_run(false);
  ASSERT_FALSE(refused.has_value()) << refused->cause;
  const StepPlan plan = plan_steps(tpcm, options);
  const std::vector<std::int32_t> words = lowdat_words_read(plan);
  EXPECT_EQ(words, tow.words);

  for (std::int32_t w = 1; w <= kLowcofWords; ++w) {
    if (count_word(w)) continue;
    const bool listed = std::find(words.begin(), words.end(), w) != words.end();
    const std::int32_t kept = record_word(lowcof, w);
    for (float x : {kNaN, kInf, -kInf, 1e30f}) {
      std::int32_t bits = 0;
      std::memcpy(&bits, &x, sizeof bits);
      set_record_word(lowcof, w, bits);
      const std::optional<std::string> line = lowdat_entry_outside_range(plan);
      EXPECT_EQ(line.has_value(), listed) << "word " << w << " = " << x << ": " << line.value_or("");
    }
    set_record_word(lowcof, w, kept);
  }
  platform::units().close_all();
}

INSTANTIATE_TEST_SUITE_P(Tows, LowdatWordsRead, ::testing::ValuesIn(kTows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
