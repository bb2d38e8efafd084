// The single-point-mooring solver on linear line tables (H = H0 + k (d - d0)):
// the towline holding the current at the weathervane heading, the offset
// alone without environment, the singular Jacobian with and without
// environment, and the iteration-failure prompt of a mooring that cannot
// reach its load.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "environment/loads.hpp"
#include "line_drag_case.hpp"
#include "single_point_case.hpp"
#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/equilb.hpp"
#include "records/lincom.hpp"
#include "records/local2.hpp"
#include "records/sines.hpp"
#include "records/tpcm.hpp"
#include "statics/spmeqb.hpp"
#include "support/console_session.hpp"
#include "support/linear_line_tables.hpp"
#include "support/stops.hpp"
#include "support/text_checks.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::ConsoleSession;
using testing::LinearLine;
using testing::LinearTable;
using testing::count_of;
using testing::stop_status;

constexpr float kHalfPi = 1.5707964f;
// Reach of one line of the default linear table: its largest anchor distance.
constexpr float kReach = 1000.0f + (890.0f - 100.0f) / 2.0f;

// A silent run: messages go to the diagnostics file, nobody answers.
void go_silent() {
  ASSERT_EQ(platform::units().open(platform::kDiagnosticsUnit, "Diagnostics.ktxt", platform::Form::Formatted,
                                   platform::Disp::Replace),
            0);
  tpcm.EDUNIT = platform::kDiagnosticsUnit;
}

class SinglePointSolver : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::metric_barge();
    TPCM& t = tpcm;
    t.SHORTY = 1000.0f;
    t.HAWSTP = 1;
    t.LINTYP(1, 1) = 1;  // the towline is the first line of the hawser's type
    t.v1.LSPM = 1;
    testing::write_linear_table(1, LinearTable{});
  }

  // One towline from a turret 50 ahead of the centre of gravity to an anchor
  // d0 away toward -y; the vessel heads -y, into a current toward +y that
  // the cylinder model (no arms) turns into a pure surge drag
  // CURCOF XCURAR at that heading.
  void towline_in_current(float XCURAR) {
    LinearLine l;
    l.angdep = -90.0f;
    l.fairlead[0] = 50.0f;
    testing::set_linear_line(1, l, LinearTable{});
    local2 = {1, 1};
    testing::current_toward_y();
    tpcm.v1.XCURAR = XCURAR;
    tpcm.v1.VESAN0 = -kHalfPi;
    equilb.VESANG = -kHalfPi;
    equilb.TRTNG0 = -kHalfPi;
    equilb.TRTNGL = -kHalfPi;
  }

  ConsoleSession s_;
};

TEST_F(SinglePointSolver, TowlineHoldsTheCurrentDownstream) {
  towline_in_current(5000.0f);
  SPMEQB(1, kReach);
  const EQUILB& e = equilb;
  const double H = sines.CURCOF * 5000.0;
  ASSERT_GT(H, 150.0);
  EXPECT_NEAR(e.VESANG, -kHalfPi, 2e-6);
  EXPECT_EQ(e.ISTAB, 2);
  EXPECT_NEAR(e.TANGLE(2), -kHalfPi, 1e-5);
  EXPECT_NEAR(e.TRTNGL, e.VESANG, 1e-6);  // one fairlead: the turret turns with the hull
  EXPECT_NEAR(e.XCGVAR, 0.0, 1e-3);
  EXPECT_NEAR(e.YCGVAR, (H - 100.0) / 2.0, 0.01);
  EXPECT_EQ(e.FXENV, 0.0f);
  EXPECT_EQ(e.FYENV, 0.0f);
}

// The current's drag on a 50 m towline element (1.2 x 100 mm, weightless,
// so it hangs straight) adds its fairlead share, in its own direction, to the
// hull's drag.
TEST_F(SinglePointSolver, LineDragAddsToTheHullDrag) {
  towline_in_current(5000.0f);
  tpcm.LCURML = 1;
  testing::metric_line({{50.0f, 0.0f, 100.0f, 1.2f}});
  testing::uniform_current(2.0f, 90.0f);
  SPMEQB(1, kReach);
  const LINCOM& L = lincom;
  ASSERT_GT(L.FCURNT_LNS, 0.0f);
  const double H = sines.CURCOF * 5000.0;
  EXPECT_NEAR(equilb.YCGVAR, (H + L.FCURNT_LNS * std::sin(L.CURF_ANG_LINS) - 100.0) / 2.0, 0.005);
  EXPECT_NEAR(L.CURF_ANG_LINS, kHalfPi, 1e-3);
}

// Two lines from one fairlead to anchors at -y and +y, pretensions 100 and
// 200: the hull settles 25 toward +y, where 100 + 2 d = 200 - 2 d. Without the
// environment the heading stays as entered and the heading table is untouched.
TEST_F(SinglePointSolver, WithoutEnvironmentOnlyTheOffset) {
  TPCM& t = tpcm;
  LinearTable stiff;
  stiff.H0 = 200.0f;
  testing::write_linear_table(2, stiff);
  LinearLine l;
  l.fairlead[0] = 30.0f;
  l.angdep = -90.0f;
  testing::set_linear_line(1, l, LinearTable{});
  l.table = 2;
  l.angdep = 90.0f;
  testing::set_linear_line(2, l, stiff);
  local2 = {1, 2};
  t.v1.XSALM = 30.0f;
  t.v1.VESAN0 = 0.3f;
  equilb.TRTNG0 = 0.3f;
  equilb.VESANG = 0.3f;
  t.LCURNT = 1;  // present but not asked for
  t.CURSPD = 2.0f;
  equilb.TANGLE(1) = 9.0f;
  equilb.ISTAB = 7;
  t.NBUG0 = 1;  // asks for its own debug level
  s_.keyboard({"0"});
  SPMEQB(0, kReach);
  EXPECT_EQ(s_.screen().rfind("  ### In SPMEQB:\n Input NBUG: 0", 0), 0u) << s_.screen();
  EXPECT_EQ(t.NBUG, 0);
  EXPECT_EQ(equilb.VESANG, 0.3f);
  EXPECT_NEAR(equilb.XCGVAR, 0.0, 1e-3);
  EXPECT_NEAR(equilb.YCGVAR, 25.0, 1e-3);
  EXPECT_EQ(equilb.TANGLE(1), 9.0f);
  EXPECT_EQ(equilb.ISTAB, 7);
}

// A turret 10 wide on the bow, two lines from its sides along the x axis:
// pointing away from each other they hold the turret where it started; when
// each crosses to the far side the turret is unstable there and turns half a
// turn, where the lines point away again. The hull heading plays no part.
struct TurretCase {
  float angdep[2];  // anchor direction of the lines from fairleads at turret x +10 and -10, degrees
  float turret;     // expected turret angle, radians
};

class Turret : public SinglePointSolver, public ::testing::WithParamInterface<TurretCase> {};

TEST_P(Turret, SettlesOnItsRestoringSide) {
  const TurretCase c = GetParam();
  for (int i = 0; i < 2; ++i) {
    LinearLine l;
    l.angdep = c.angdep[i];
    l.fairlead[0] = i == 0 ? 60.0f : 40.0f;
    testing::set_linear_line(i + 1, l, LinearTable{});
  }
  local2 = {1, 2};
  tpcm.v1.XSALM = 50.0f;
  equilb.VESANG = 0.4f;
  equilb.TRTNGL = 0.3f;
  SPMEQB(0, kReach);
  EXPECT_NEAR(std::remainder(equilb.TRTNGL - c.turret, 2 * 3.14159265), 0.0, 1e-5) << equilb.TRTNGL;
  EXPECT_NEAR(equilb.XCGVAR, 0.0, 1e-3);
  EXPECT_NEAR(equilb.YCGVAR, 0.0, 1e-3);
  EXPECT_EQ(equilb.VESANG, 0.4f);
}

INSTANTIATE_TEST_SUITE_P(Lines, Turret,
                         ::testing::Values(TurretCase{{0.0f, 180.0f}, 0.0f},
                                           TurretCase{{180.0f, 0.0f}, 3.14159265f}));

// Every line excluded: nothing holds the vessel. Without environment nothing
// pushes it either, and the start is returned; with the current the solver
// restarts 50 times and gives up.
TEST_F(SinglePointSolver, NothingHoldsTheVessel) {
  towline_in_current(5000.0f);
  lincom.LINEID(1) = 1 + kLineExcluded;
  SPMEQB(0, kReach);
  EXPECT_NEAR(equilb.XCGVAR, 0.0, 1e-3);
  EXPECT_NEAR(equilb.YCGVAR, kReach, 1e-3);  // the single line's start, behind the heading
  EXPECT_EQ(s_.screen(), "");

  s_.keyboard({""});
  EXPECT_EQ(stop_status([] { SPMEQB(1, kReach); }), platform::kExitError);
  EXPECT_NE(s_.screen().find("\n ++> Fatal Condition: Equilibrium condition determination\n"
                             "      failed for unknown reasons\n\n"),
            std::string::npos)
      << s_.screen();
  EXPECT_NE(s_.screen().find("Press <RETURN> to continue: "), std::string::npos);
}

// A single line whose anchor lies 895 behind its fairlead when the vessel
// starts a full reach astern of the origin: the fairlead is 500 from it, short
// of the table's zero-load row, so the line pulls a constant 0.2 straight
// ahead and the Jacobian has no sway-surge coupling and no surge stiffness.
struct SingularCase {
  const char* answer;  // nullptr: a silent run
  int status;          // testing::kNoStop when the offset is returned
};

class SingularWithoutEnvironment : public SinglePointSolver, public ::testing::WithParamInterface<SingularCase> {};

TEST_P(SingularWithoutEnvironment, WarnsAndAsks) {
  const SingularCase c = GetParam();
  LinearLine l;
  testing::set_linear_line(1, l, LinearTable{});
  lincom.RANC(1) = -(kReach - 500.0f);
  local2 = {1, 1};
  tpcm.v1.LSPM = 0;
  if (c.answer == nullptr) {
    go_silent();
  } else {
    s_.keyboard({c.answer});
  }
  EXPECT_EQ(stop_status([] { SPMEQB(0, kReach); }), c.status);
  const std::string shown = c.answer ? s_.screen() : ConsoleSession::read_file("Diagnostics.ktxt");
  EXPECT_NE(shown.find("\n ++> Warning: Singular denominator in equilibrium iteration loop.\n\n"),
            std::string::npos)
      << shown;
  if (c.status == testing::kNoStop) {
    EXPECT_EQ(equilb.XCGVAR, -kReach);
    EXPECT_EQ(equilb.YCGVAR, 0.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(Answers, SingularWithoutEnvironment,
                         ::testing::Values(SingularCase{"", testing::kNoStop}, SingularCase{"A", platform::kExitOk},
                                           SingularCase{nullptr, platform::kExitError}));

// A current the towline could hold only 3000 downstream, beyond twice its
// reach: every step is pulled back to the line's stretch under that load,
// 3050, and the iteration never settles. The prompt comes after 200 full
// steps and 200 damped ones from a fresh start, then after every 200 steps;
// RETURN tries again from the mean, 99 takes it, A ends the run.
TEST_F(SinglePointSolver, IterationFailurePrompt) {
  towline_in_current(1.0f);
  COFLD();  // the constant does not depend on the area
  ASSERT_GT(sines.CURCOF, 0.0f);
  tpcm.v1.XCURAR = 6100.0f / sines.CURCOF;
  s_.keyboard({"", "99"});
  EXPECT_EQ(stop_status([] { SPMEQB(1, kReach); }), testing::kNoStop);
  EXPECT_EQ(count_of(s_.screen(), " ++> Iteration failure in mean position determination;\n\n"
                               " Enter 99 to continue with current best estimate OR...\n"),
            2u)
      << s_.screen();
  EXPECT_EQ(s_.keys_left(), 0u);
  EXPECT_NEAR(equilb.YCGVAR, 3050.0, 0.5);

  equilb.VESANG = -kHalfPi;
  s_.keyboard({"A"});
  EXPECT_EQ(stop_status([] { SPMEQB(1, kReach); }), platform::kExitOk);
  go_silent();
  equilb.VESANG = -kHalfPi;
  EXPECT_EQ(stop_status([] { SPMEQB(1, kReach); }), platform::kExitError);
  EXPECT_NE(ConsoleSession::read_file("Diagnostics.ktxt").find(" ++> Iteration failure in mean position determination;"),
            std::string::npos);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
