// Mooring energy tables against closed forms: the single-point tables of a
// tow on a linear towline (both energy measures are the linear spring's
// energy about the static offset, also where the range walk must widen),
// ENFUNC on a four-line linear spread, its
// widening on a one-sided mooring and its limit, and the synchronization
// message of an energy minimum off the equilibrium.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "lowfreq/energy_tables.hpp"
#include "lowfreq/qdynam_work.hpp"
#include "lowfreq/towline_case.hpp"
#include "platform/units.hpp"
#include "records/codes.hpp"
#include "records/equilb.hpp"
#include "records/ergcom.hpp"
#include "records/lincom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "support/capture_unit.hpp"
#include "support/check_messages.hpp"
#include "support/console_session.hpp"
#include "support/linear_line_tables.hpp"
#include "support/stops.hpp"
#include "util/creator_codes.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

constexpr float kPi = std::numbers::pi_v<float>;

// ---- Single-point tables of a tow.

using testing::kBargeOffset;
using testing::kTowK;
using testing::kTowLoad;
using testing::kTowSpan;

// The towline case in the legacy formulation, with a surge deviation of 10
// and peak factor 3.
void towline_tables_case(QdynamWork& w) {
  testing::barge_on_towline();
  tpcm.LEGACY_ID = 1;
  EQUILB& e = equilb;
  e.VARTOT() = 100.0f;
  e.FSGPKS() = 3.0f;
  e.FSGPQS() = 2.5f;
  ergcom.SPRNGX = kTowK;
  ergcom.REQLIB = kBargeOffset;
  w.GXENV = -kTowLoad;
  w.GENV = kTowLoad;
}

// The trapezoid rule is exact for a linear law: both measures are the
// spring's energy 1/2 k (OFFSET - REQLIB)^2, the minimum 0 at the static
// offset, which lies inside the table with the expected extreme.
TEST(SinglePointTables, TowlineEnergiesAreTheLinearSpringsEnergy) {
  testing::ConsoleSession session;
  QdynamWork w;
  towline_tables_case(w);
  single_point_tables(w);
  const ERGCOM& g = ergcom;
  const EQUILB& e = equilb;
  float least = 1.0e30f, most = 0.0f;
  for (int i = 1; i <= 90; ++i) {
    const float d = e.OFFSET(i) - kBargeOffset;
    const float expected = 0.5f * kTowK * d * d;
    EXPECT_NEAR(g.SRGERG(i), expected, 0.02f + 2e-4f * expected) << i;
    EXPECT_NEAR(g.SWYERG(i), expected, 0.02f + 2e-4f * expected) << i;
    EXPECT_NEAR(e.BUYOFF(i) - e.OFFSET(i), e.BUYOFF(1) - e.OFFSET(1), 1e-4f) << i;
    least = std::min(least, e.OFFSET(i));
    most = std::max(most, e.OFFSET(i));
  }
  // Evenly spaced along the offset, with the step of the table.
  for (int i = 2; i <= 90; ++i) EXPECT_NEAR(e.OFFSET(i) - e.OFFSET(i - 1), g.DXSRG, 1e-3f) << i;
  EXPECT_GT(g.DXSRG, 0.0f);
  // The expected extreme 3 x 10 beyond the static offset lies in the table.
  EXPECT_GT(most, kBargeOffset + 30.0f);
  EXPECT_LT(least, kBargeOffset - 30.0f);
  EXPECT_EQ(g.EQBSRG, 0.0f);
  EXPECT_EQ(testing::count_of(session.screen(), "++>"), 0u) << session.screen();
}

// The same through the stage in the current formulation: the mode axes are
// turned in and back around the tables, which run along the mean offset
// whatever the axes.
TEST(SinglePointTables, StageTurnsTheModeAxesAndBack) {
  testing::ConsoleSession session;
  QdynamWork w;
  towline_tables_case(w);
  tpcm.LEGACY_ID = 0;
  equilb.MODE_ROT_ANG = kPi;
  equilb.FXENV = -kTowLoad;
  energy_tables_stage(w);
  EXPECT_NEAR(equilb.VESANG, 0.0f, 1e-6f);
  EXPECT_NEAR(equilb.ROTSPR(1, 1), -1.0f, 1e-6f);
  for (int i = 1; i <= 90; ++i) {
    const float d = equilb.OFFSET(i) - kBargeOffset;
    EXPECT_NEAR(ergcom.SRGERG(i), 0.5f * kTowK * d * d, 0.02f + 2e-4f * 0.5f * kTowK * d * d) << i;
  }
}

// A range walk that falls short while its energy rises is widened: with the
// threshold's spring 144 times the line's (a towline taut beyond its pose
// and slack short of it gives the search the taut stiffness), the linear
// spring's energy reaches the threshold at sqrt(144) = 12 expected extremes,
// beyond the ten a walk spans; with a surge deviation of 3 (extremes of 9)
// that is 108 ft, and the table's half a time more, short of the tug 200 ft
// away. The tables are still the spring's energy
// about the static offset, without a message.
TEST(SinglePointTables, ShortWalkWhoseEnergyRisesIsWidened) {
  testing::ConsoleSession session;
  QdynamWork w;
  towline_tables_case(w);
  equilb.VARTOT() = 9.0f;
  ergcom.SPRNGX = 144.0f * kTowK;
  const std::optional<platform::ProgramStop> stop = testing::stop_of([&] { single_point_tables(w); });
  ASSERT_FALSE(stop.has_value()) << stop->cause << session.screen();
  for (int i = 1; i <= 90; ++i) {
    const float d = equilb.OFFSET(i) - kBargeOffset;
    const float expected = 0.5f * kTowK * d * d;
    EXPECT_NEAR(ergcom.SRGERG(i), expected, 0.02f + 2e-4f * expected) << i;
  }
  EXPECT_EQ(testing::count_of(session.screen(), "++>"), 0u) << session.screen();
}

// No expected excursion (no variance): the tables still get a width, 0.01 of
// the depth, instead of a zero step.
TEST(SinglePointTables, NoVarianceTakesAHundredthOfTheDepth) {
  testing::ConsoleSession session;
  QdynamWork w;
  towline_tables_case(w);
  equilb.VARTOT() = 0.0f;
  single_point_tables(w);
  EXPECT_GT(ergcom.DXSRG, 0.0f);
  EXPECT_TRUE(std::isfinite(ergcom.SRGERG(90)));
  EXPECT_GT(equilb.OFFSET(90), kBargeOffset + 3.0f);
  EXPECT_LT(equilb.OFFSET(1), kBargeOffset - 3.0f);
}

// A mean force that does not balance the towline (the environment half of
// the line's pull): the walk toward the tug never reaches the threshold
// energy, so the range search fails on that side. "A" ends with 0, a silent
// run with 1; continuing with no range on one side cannot place the
// equilibrium and stops with 1.
TEST(SinglePointTables, EnergyRangeErrorStops) {
  struct Case {
    const char* answer;
    int status;
  };
  for (const Case c : {Case{"A", 0}, Case{"", 1}, Case{nullptr, 1}}) {
    testing::ConsoleSession session(c.answer ? std::vector<std::string>{c.answer} : std::vector<std::string>{});
    QdynamWork w;
    towline_tables_case(w);
    w.GXENV = -0.5f * kTowLoad;
    w.GENV = 0.5f * kTowLoad;
    tpcm.EDUNIT = c.answer ? platform::kScreenUnit : platform::kDiagnosticsUnit;
    std::unique_ptr<testing::CapturedUnit> diagnostics;
    if (!c.answer) diagnostics = std::make_unique<testing::CapturedUnit>(platform::kDiagnosticsUnit);
    const std::optional<platform::ProgramStop> stop = testing::stop_of([&] { single_point_tables(w); });
    ASSERT_TRUE(stop.has_value());
    EXPECT_EQ(stop->status, c.status);
    const std::string shown = c.answer ? session.screen() : diagnostics->text();
    EXPECT_NE(shown.find("\n ++> Energy range error in ERGTST: LRANGE = "), std::string::npos) << shown;
    // The silent stop gives the message for standard error.
    if (!c.answer) {
      EXPECT_TRUE(stop->cause.starts_with("Energy range error in ERGTST: LRANGE = ")) << stop->cause;
    }
    // Continuing says why the run then stops.
    const bool continued = c.answer != nullptr && std::string(c.answer).empty();
    EXPECT_EQ(shown.find(" ++> The single-point energy table cannot be placed; the run stops.") != std::string::npos,
              continued)
        << shown;
  }
}

// A towline that straightens and stretches beyond its pose, in tables of
// ROWS rows: all but the last nine soften it short of the pose to SOFT
// kips/ft (the load falls by a quarter kip a row), the last nine stiffen it
// beyond to a thousand times the towline's 1.5 kips/ft in steps of 100 kips.
// The load at the pose is still the towline's 500 kips, which the mean force
// balances.
void stiffening_towline(float SOFT, std::int32_t ROWS) {
  LINCOM& L = lincom;
  const std::int32_t pose_row = ROWS - 9;
  const float span = kTowSpan + kBargeOffset;
  const float taut = 1000.0f * kTowK;
  for (std::int32_t row = 1; row <= ROWS; ++row) {
    const bool beyond = row > pose_row;
    const float H = beyond ? kTowLoad + 100.0f * static_cast<float>(row - pose_row)
                           : kTowLoad - 0.25f * static_cast<float>(pose_row - row);
    L.HLOD(row) = H;
    L.ANCDST(row, 1, 1) = span + (H - kTowLoad) / (beyond ? taut : SOFT);
    L.TOPTEN(row, 1, 1) = H;
  }
  tpcm.v1.NUMTAB() = ROWS;
}

// The numbers after TEXT in SHOWN, in order: "row 2687." gives 2687.
std::vector<double> figures_after(const std::string& shown, const std::string& text) {
  std::vector<double> out;
  for (std::size_t at = shown.find(text); at != std::string::npos; at = shown.find(text, at + 1)) {
    out.push_back(std::stod(shown.substr(at + text.size())));
  }
  return out;
}

// The linear extreme of the towline case, 3 x 10 = 30 ft, is the spring's
// energy 675 ft-kips: beyond the pose the taut towline holds that within a
// foot, short of it the soft one only some 160 ft off, so the first table
// puts all but a few of its rows short of the pose and reaches 30 ft beyond
// it only after many widenings. Every fifth try says so with its figures:
// the extreme, the reach of the rows beyond the pose, short of 30, and the
// row the extreme needs, past 90 and written whole (a count that once
// overflowed its three columns as "***"), in the case's length unit. The
// user's <RETURN> goes on each time, and the table built at last reaches
// the extreme.
TEST(SinglePointTables, ExtremeBeyondTheTableIsNamedWithItsFigures) {
  for (const std::int32_t units : {kUnitsEnglish, kUnitsMetric}) {
    SCOPED_TRACE(units);
    testing::ConsoleSession session({"", "", "", ""});
    QdynamWork w;
    towline_tables_case(w);
    tpcm.NUNTS = units;
    stiffening_towline(0.05f, 90);
    const std::optional<platform::ProgramStop> stop = testing::stop_of([&] { single_point_tables(w); });
    ASSERT_FALSE(stop.has_value()) << stop->cause;
    const std::string& shown = session.screen();
    EXPECT_EQ(shown.find('*'), std::string::npos) << shown;
    EXPECT_EQ(testing::count_of(shown, "++>"), 4u) << shown;
    EXPECT_EQ(figures_after(shown, "energy table after "), (std::vector<double>{4, 9, 14, 19})) << shown;
    const std::string unit = units == kUnitsMetric ? " m" : " ft";
    EXPECT_EQ(testing::count_of(shown, " ++> Warning: The expected extreme slow excursion along the mean offset,\n"
                                       "     30" + unit + ", lies beyond"),
              4u)
        << shown;
    EXPECT_EQ(testing::count_of(shown, "The table is widened again.\n"), 4u) << shown;
    for (const double reach : figures_after(shown, "its 90 rows reach ")) EXPECT_LT(reach, 30.0) << shown;
    const std::vector<double> rows = figures_after(shown, "and the extreme needs row ");
    ASSERT_EQ(rows.size(), 4u) << shown;
    EXPECT_GT(rows.front(), 999.0) << shown;
    for (const double row : rows) EXPECT_GT(row, 90.0) << shown;
    const float* least = std::min_element(ergcom.SRGERG.begin(), ergcom.SRGERG.begin() + 90);
    const int IZERO = static_cast<int>(least - ergcom.SRGERG.begin()) + 1;
    EXPECT_GE(static_cast<float>(90 - IZERO) * ergcom.DXSRG, 30.0f);
  }
}

// A fine table (a surge deviation of 0.1: steps of some 0.03) about a static
// offset that lies off the table's balance by less than the single-point
// solver settles to: its last step (1e-4 of the 200 offset, 0.02) plus its
// force bound (0.5, a thousandth of the 500 pull) over the towline's 1.5:
// 0.353 in all. Such an offset is accepted without a message and the table
// is moved onto it; one beyond is reported, by how far it passes two steps
// and that settling together.
TEST(SinglePointTables, StaticOffsetWithinTheSolversSettlingIsAccepted) {
  constexpr float kSettling = 0.02f + 0.5f / kTowK;
  struct Case {
    float miss;  // REQLIB less the balance of the table, ft
    bool reported;
  };
  for (const Case c : {Case{0.0f, false}, Case{0.3f, false}, Case{-0.3f, false}, Case{1.0f, true}}) {
    SCOPED_TRACE(c.miss);
    testing::ConsoleSession session({""});
    QdynamWork w;
    towline_tables_case(w);
    equilb.VARTOT() = 0.01f;
    ergcom.REQLIB = kBargeOffset + c.miss;
    single_point_tables(w);
    const float width = 2.0f * ergcom.DXSRG;
    ASSERT_LT(width, 0.1f);
    const std::string& screen = session.screen();
    if (c.reported) {
      const int percent = static_cast<int>(100.0f * (c.miss / (width + kSettling) - 1.0f));
      EXPECT_NE(screen.find(" ++> Possible system energy-offset synchronization error:\n     Relative error =" +
                            std::string(5 - std::to_string(percent).size(), ' ') + std::to_string(percent) +
                            " percent\n"),
                std::string::npos)
          << screen;
    } else {
      EXPECT_EQ(testing::count_of(screen, "++>"), 0u) << screen;
    }
    // The table's minimum now stands at the static offset.
    const float* least = std::min_element(ergcom.SRGERG.begin(), ergcom.SRGERG.begin() + 90);
    const int IZERO = static_cast<int>(least - ergcom.SRGERG.begin()) + 1;
    EXPECT_EQ(*least, 0.0f);
    EXPECT_NEAR(equilb.OFFSET(IZERO), ergcom.REQLIB, 1e-4f);
  }
}

// ---- Positioning springs.

// The towline case with the barge held by positioning springs of stiffness K
// (kips/ft) toward a set point at its static offset, and a mean load that
// misses the towline's pull by (MISS_X, MISS_Y) kips: the springs' force
// made from a pose rounded to 32 bits.
void positioned_towline_case(QdynamWork& w, float K, float MISS_X, float MISS_Y) {
  towline_tables_case(w);
  VesselBlock& v = tpcm.v1;
  v.DPRFLG = 1;
  v.DPXPNT = -kBargeOffset;
  v.DPYPNT = 0.0f;
  v.DPXSPR = K;
  v.DPYSPR = K;
  w.GXENV = -kTowLoad + MISS_X;
  w.GYENV = MISS_Y;
  w.GENV = std::hypot(w.GXENV, w.GYENV);
  equilb.FTOT(1) = w.GENV;
}

// A miss within the single-point solver's force bound at the pose (the
// larger of a thousandth of the towline's 500-kip pull, 0.5, and 0.1 plus a
// thousandth of the spring) is what the springs' force makes out of the
// pose's rounding: the tables then take the springs' force that balances the
// towline at the pose, and their energies are the linear towline's about
// the static offset. Taken as it stood, a miss of 2.4 kips moves the
// table's balance 1.6 ft off the pose, and the energies by some k d x 1.6.
// Without position control the load stays as it is.
TEST(SinglePointTables, PositioningSpringsBalanceTheMooringAtThePose) {
  struct Case {
    float K, miss_x, miss_y;
    bool control;         // DPRFLG bit 1
    bool metric = false;  // the case in t and m
  };
  // 29,763.28 t/m is 20,000 kips/ft: its bound is 20.1 kips, 9.117 t.
  const Case cases[] = {{20000.0f, 2.4f, 0.0f, true},   {20000.0f, -20.0f, 19.0f, true},
                        {100000.0f, 12.0f, -60.0f, true}, {100.0f, 0.45f, -0.15f, true},
                        {20000.0f, 2.4f, 0.0f, false},    {29763.28f, 9.0f, -9.0f, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.K << " " << c.miss_x << " " << c.miss_y << " " << c.control << " "
                                      << c.metric);
    testing::ConsoleSession session;
    QdynamWork w;
    positioned_towline_case(w, c.K, c.miss_x, c.miss_y);
    if (c.metric) tpcm.NUNTS = kUnitsMetric;
    if (!c.control) tpcm.v1.DPRFLG = 0;
    balance_positioning_springs(w);
    if (!c.control) {
      EXPECT_EQ(w.GXENV, -kTowLoad + c.miss_x);
      EXPECT_EQ(equilb.FTOT(1), w.GENV);
      continue;
    }
    // The towline pulls 500 kips along +x at the pose.
    EXPECT_NEAR(w.GXENV, -kTowLoad, 1e-3f);
    EXPECT_NEAR(w.GYENV, 0.0f, 1e-3f);
    EXPECT_NEAR(w.GENV, kTowLoad, 1e-3f);
    EXPECT_NEAR(equilb.FTOT(1), kTowLoad, 1e-3f);
    single_point_tables(w);
    for (int i = 1; i <= 90; ++i) {
      const float d = equilb.OFFSET(i) - kBargeOffset;
      const float expected = 0.5f * kTowK * d * d;
      EXPECT_NEAR(ergcom.SRGERG(i), expected, 0.02f + 2e-4f * expected) << i;
      EXPECT_NEAR(ergcom.SWYERG(i), expected, 0.02f + 2e-4f * expected) << i;
    }
    EXPECT_EQ(testing::count_of(session.screen(), "++>"), 0u) << session.screen();
  }
}

// Which single-point runs are balanced: a tension-leg platform, with or
// without its legacy treatment, as any vessel; a spar is left as it stood.
TEST(SinglePointTables, PositioningSpringsBalancedByKindOfRun) {
  struct Case {
    std::int32_t creator, legtlp;
    bool balanced;
  } const cases[] = {{kCreatorTlp, 0, true}, {kCreatorTlp, 1, true}, {kCreatorSpar, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.creator << " " << c.legtlp);
    testing::ConsoleSession session;
    QdynamWork w;
    positioned_towline_case(w, 20000.0f, 2.4f, -1.5f);
    tpcm.CREATR = c.creator;
    tpcm.LEGTLP = c.legtlp;
    balance_positioning_springs(w);
    EXPECT_NEAR(w.GXENV, c.balanced ? -kTowLoad : -kTowLoad + 2.4f, 1e-3f);
    EXPECT_NEAR(w.GYENV, c.balanced ? 0.0f : -1.5f, 1e-3f);
    EXPECT_NEAR(equilb.FTOT(1), w.GENV, 1e-3f);
  }
}

// A miss beyond that bound is no rounding (a pose the solver did not settle,
// kept after an iteration failure): no table balances about that pose, and
// the stage stops, naming the springs, their set point, the force left and
// the bound, in the case's units, in a silent run and on the screen alike.
TEST(SinglePointTables, PositioningSpringsThatDoNotBalanceStop) {
  struct Case {
    float K, miss_x, miss_y;
    bool metric;
    const char* text;  // the cause
  };
  const Case cases[] = {
      {20000.0f, 20.2f, 0.0f, false,
       "The barge's positioning springs (DPXSPR, DPYSPR) toward its set point (DPXPNT, DPYPNT) (-200, 0) ft leave a "
       "net force of (20.2, 0) kips at its static pose (-200, 0) ft, beyond the (20.1, 20.1) kips the static "
       "solution settles to; the single-point energy tables cannot be placed; the run stops."},
      {100.0f, 0.0f, -0.6f, false,
       "The barge's positioning springs (DPXSPR, DPYSPR) toward its set point (DPXPNT, DPYPNT) (-200, 0) ft leave a "
       "net force of (0, -0.6) kips at its static pose (-200, 0) ft, beyond the (0.5, 0.2) kips the static "
       "solution settles to; the single-point energy tables cannot be placed; the run stops."},
      // The bound is 0.1 kips plus the spring over 0.001 ft in every unit
      // system: 0.045359 t + 0.0003048 m x 20,000 t/m = 6.14136 t.
      {20000.0f, 0.0f, 25.0f, true,
       "The barge's positioning springs (DPXSPR, DPYSPR) toward its set point (DPXPNT, DPYPNT) (-200, 0) m leave a "
       "net force of (0, 25) t at its static pose (-200, 0) m, beyond the (6.14136, 6.14136) t the static "
       "solution settles to; the single-point energy tables cannot be placed; the run stops."},
      // The English first row's 20,000 kips/ft as 29,763.28 t/m: 20.1 kips
      // is 9.11721 t.
      {29763.28f, 9.25f, 0.0f, true,
       "The barge's positioning springs (DPXSPR, DPYSPR) toward its set point (DPXPNT, DPYPNT) (-200, 0) m leave a "
       "net force of (9.25, 0) t at its static pose (-200, 0) m, beyond the (9.11721, 9.11721) t the static "
       "solution settles to; the single-point energy tables cannot be placed; the run stops."},
  };
  for (const Case& c : cases) {
    for (const bool silent : {false, true}) {
      SCOPED_TRACE(::testing::Message() << c.K << " " << c.miss_x << " " << c.miss_y << " silent " << silent);
      testing::ConsoleSession session;
      QdynamWork w;
      positioned_towline_case(w, c.K, c.miss_x, c.miss_y);
      if (c.metric) tpcm.NUNTS = kUnitsMetric;
      tpcm.EDUNIT = silent ? platform::kDiagnosticsUnit : platform::kScreenUnit;
      std::unique_ptr<testing::CapturedUnit> diagnostics;
      if (silent) diagnostics = std::make_unique<testing::CapturedUnit>(platform::kDiagnosticsUnit);
      const std::optional<platform::ProgramStop> stop = testing::stop_of([&] { balance_positioning_springs(w); });
      ASSERT_TRUE(stop.has_value());
      EXPECT_EQ(stop->status, 1);
      EXPECT_EQ(stop->cause, c.text);
      const std::string shown = silent ? diagnostics->text() : session.screen();
      EXPECT_NE(shown.find("\n ++> " + std::string(c.text) + "\n"), std::string::npos) << shown;
    }
  }
}

// ---- ENFUNC on spreads.

constexpr float kH0 = 100.0f;
constexpr float kSlope = 2.0f;
constexpr float kSpan = 1000.0f;

// A spread-mooring case in 100 of water, one layer of line tables.
void spread_site() {
  TPCM& t = tpcm;
  t.EDUNIT = platform::kScreenUnit;
  t.CREATR = kCreatorSpreadMooring;
  t.DEPTH = 100.0f;
  t.NLAYER = 1;
  lincom.MIDLYR = 1;
}

// The four-line spread of the equilibrium checks (anchors 1000 away along
// +-x and +-y, H = 100 + 2 (d - 1000), pushing lines allowed) at its
// centre, heading 0, balanced with no environment.
void four_line_spread_case() {
  spread_site();
  testing::linear_four_line_spread({kH0, kSlope, kSpan, 90, 10.0f, -300.0f});
}

// Surge along x: the two x lines store k x^2, the two y lines, stretched to
// r = sqrt(d0^2 + x^2), 2 H0 (r - d0) + k (r - d0)^2. The table is centred
// at point 46 with step 3 EXTREM / 88, EXTREM = 1.5 x 4 x 10 = 60.
TEST(Enfunc, FourLineLinearSpreadClosedForm) {
  testing::ConsoleSession session;
  four_line_spread_case();
  FArray<float, kEnergyPoints> E{};
  float EQBERG = 7.0f, DRVALP = 0.0f;
  ENFUNC(E, 1, 100.0f, EQBERG, DRVALP, 0.0f, 4.0f, 0.0f, 0.0f);
  EXPECT_NEAR(DRVALP, 3.0f * 60.0f / 88.0f, 1e-6f);
  EXPECT_EQ(EQBERG, 0.0f);
  const auto closed_form = [&](int i) {
    const double x = (i - 46) * double{DRVALP};
    const double r = std::sqrt(double{kSpan} * kSpan + x * x);
    return kSlope * x * x + 2 * kH0 * (r - kSpan) + kSlope * (r - kSpan) * (r - kSpan);
  };
  EXPECT_EQ(E(46), 0.0f);
  for (int i = 1; i <= 90; ++i) EXPECT_NEAR(E(i), closed_form(i), 0.05 + 2e-4 * closed_form(i)) << i;
  // ERGMIN is the minimum as built, from 0 at the first point.
  EXPECT_NEAR(equilb.ERGMIN, -closed_form(1), 2e-4 * closed_form(1));
  // The sway table is the same by symmetry; its step has the sign of the
  // static offset.
  FArray<float, kEnergyPoints> S{};
  ENFUNC(S, 2, 100.0f, EQBERG, DRVALP, -3.0f, 4.0f, 0.0f, 0.0f);
  EXPECT_NEAR(DRVALP, -3.0f * 60.0f / 88.0f, 1e-6f);
  for (int i = 1; i <= 90; ++i) EXPECT_NEAR(S(i), E(i), 0.05f + 2e-4f * E(i)) << i;
  EXPECT_EQ(testing::count_of(session.screen(), "++>"), 0u);
}

// A single line to an anchor at +x holding 20 against an environment of 20
// along -x. Toward the anchor the line goes slack after 10 and the energy
// only rises by 20 per unit, so the table is widened by 1.2 until its first
// point (toward the anchor, opposite the negative static offset) holds more
// energy than the expected extreme 60 on the taut side: five times.
TEST(Enfunc, OneSidedMooringIsWidened) {
  testing::ConsoleSession session;
  spread_site();
  const testing::LinearTable table{20.0f, kSlope, kSpan, 90, 10.0f, 0.0f};
  testing::write_linear_table(1, table);
  testing::set_linear_line(1, {1, 0.0f, {0.0f, 0.0f, 0.0f}}, table);
  FArray<float, kEnergyPoints> E{};
  float EQBERG = 0.0f, DRVALP = 0.0f;
  ENFUNC(E, 1, 100.0f, EQBERG, DRVALP, -1.0f, 4.0f, -20.0f, 0.0f);
  EXPECT_NEAR(DRVALP, -3.0f * 60.0f / 88.0f * std::pow(1.2f, 5.0f), 1e-4f);
  const int IEXTRM = 46 + static_cast<int>(60.0f / std::fabs(DRVALP)) + 1;
  EXPECT_GE(E(1), E(IEXTRM));
  EXPECT_EQ(E(46), 0.0f);
  EXPECT_EQ(testing::count_of(session.screen(), "++>"), 0u) << session.screen();
}

// No mooring, and a steady load toward the first point: the energy falls
// without end on that side, so no width is ever enough. After 50 widenings
// ENFUNC says so and prompts. RETURN keeps the table as built (its minimum,
// the first point, then gives the synchronization message too); "A" ends
// with 0; a silent run stops with 1.
TEST(Enfunc, WideningEndsAfterFiftyTries) {
  const std::string limit = "\n ++> Energy table of mode  1 not wide enough after 50 tries in ENFUNC.\n\n";
  struct Case {
    const char* answer;
    int status;
  };
  for (const Case c : {Case{"", testing::kNoStop}, Case{"A", 0}, Case{nullptr, 1}}) {
    testing::ConsoleSession session(c.answer ? std::vector<std::string>{c.answer, ""} : std::vector<std::string>{});
    spread_site();
    TPCM& t = tpcm;
    t.NLIN = 0;
    t.v1.NUMTAB() = 90;
    t.EDUNIT = c.answer ? platform::kScreenUnit : platform::kDiagnosticsUnit;
    std::unique_ptr<testing::CapturedUnit> diagnostics;
    if (!c.answer) diagnostics = std::make_unique<testing::CapturedUnit>(platform::kDiagnosticsUnit);
    FArray<float, kEnergyPoints> E{};
    float EQBERG = 0.0f, DRVALP = 0.0f;
    EXPECT_EQ(testing::stop_status([&] { ENFUNC(E, 1, 100.0f, EQBERG, DRVALP, -1.0f, 4.0f, 5.0f, 0.0f); }),
              c.status);
    const std::string shown = c.answer ? session.screen() : diagnostics->text();
    EXPECT_EQ(testing::count_of(shown, limit), 1u) << shown;
    if (c.status == testing::kNoStop) {
      EXPECT_NEAR(DRVALP, -3.0f * 60.0f / 88.0f * std::pow(1.2f, 50.0f), 2.0f);
      EXPECT_EQ(testing::count_of(shown, " energy-offset synchronization error:"), 1u);
      for (int i = 1; i <= 90; ++i) EXPECT_GE(E(i), 0.0f);
    }
  }
}

// A steady load F along surge moves the energy minimum of the spread (plan
// stiffness K = 4.2) to x = F / K. Two steps off the equilibrium point report
// 100 percent, three 200; one step is not reported. RETURN goes on, and the
// table is still shifted to a zero minimum.
TEST(Enfunc, SynchronizationErrorInStepsOffTheEquilibrium) {
  struct Case {
    int steps;
    const char* line;  // nullptr: no message
  };
  for (const Case c : {Case{1, nullptr}, Case{2, "     Relative error =  100 percent"},
                       Case{3, "     Relative error =  200 percent"}}) {
    testing::ConsoleSession session({""});
    four_line_spread_case();
    const float step = 3.0f * 60.0f / 88.0f;
    FArray<float, kEnergyPoints> E{};
    float EQBERG = 0.0f, DRVALP = 0.0f;
    ENFUNC(E, 1, 100.0f, EQBERG, DRVALP, 0.0f, 4.0f, 4.2f * step * static_cast<float>(c.steps), 0.0f);
    const std::string& screen = session.screen();
    if (c.line) {
      EXPECT_NE(screen.find(std::string("\n ++> Possible system energy-offset synchronization error:\n") + c.line +
                            "\n\n"),
                std::string::npos)
          << screen;
    } else {
      EXPECT_EQ(testing::count_of(screen, "++>"), 0u) << screen;
    }
    EXPECT_EQ(E(46 + c.steps), 0.0f) << c.steps;
  }
}

// A six-degree-of-freedom run takes the surge and sway tables from the
// rotated mooring at the pulled-down height, the equilibrium pose from the
// state vector of the last solve. With no rotation and no pull-down the
// four-line spread gives the same table as a plain spread run (a narrower
// table here, so that no line goes slack).
TEST(Enfunc, SixDegreeOfFreedomTablesMatchThePlainOnesWithoutRotation) {
  testing::ConsoleSession session;
  four_line_spread_case();
  FArray<float, kEnergyPoints> plain{}, six{};
  float EQBERG = 0.0f, DRVALP = 0.0f;
  ENFUNC(plain, 1, 100.0f, EQBERG, DRVALP, 0.0f, 4.0f / 3.0f, 0.0f, 0.0f);
  tpcm.CREATR = kCreatorSpar;
  equilb.ZCGVAR = 3.0f;
  ENFUNC(six, 1, 100.0f, EQBERG, DRVALP, 0.0f, 4.0f / 3.0f, 0.0f, 0.0f);
  EXPECT_EQ(equilb.ZCGVAR, 0.0f);  // the state vector of the last solve: no heave
  EXPECT_EQ(equilb.ROTDIR(1), 1.0f);
  for (int i = 1; i <= 90; ++i) EXPECT_NEAR(six(i), plain(i), 0.02f + 1e-4f * plain(i)) << i;
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
