// The six-degree-of-freedom equilibrium of a moored body: a small load on a
// four-line spread against the plan stiffness, the start poses of an offset
// sequence, the recovery menu and its answers, the silent stop, the pose
// limiter and the hawser's vertical pull.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "lines/line_case.hpp"
#include "lines/mrstat.hpp"
#include "mooring/eqfnd2.hpp"
#include "records/equilb.hpp"
#include "records/lincom.hpp"
#include "records/tpcm.hpp"
#include "support/check_messages.hpp"
#include "support/console_session.hpp"
#include "support/stops.hpp"
#include "util/creator_codes.hpp"
#include "util/tables.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

struct PerLine {
  std::array<float, kMaxLines> TOPTH{}, TOPTZ{}, TOPTT{}, TOPAN{}, BOTLIN{}, BOTAN{}, BOTTZ{}, BOTTH{}, LINERG{};
  EquilibriumLines lines() {
    return EquilibriumLines{TOPTH.data(),  TOPTZ.data(), TOPTT.data(), TOPAN.data(), BOTLIN.data(),
                            BOTAN.data(),  BOTTZ.data(), BOTTH.data(), LINERG.data()};
  }
};

struct Outcome {
  std::array<float, 6> X{};
  EquilibriumLoads loads{};
  std::int32_t QUITFG = 0, ILAYR = 0;
  float DELLAY = -1;
  logical ITFAIL = -1;
};

class Equilibrium : public ::testing::Test {
 protected:
  // The spread with five layers over 40 and a body of displacement 9000,
  // waterplane 12000, KG 20, KMT 60, KML 300.
  void build() {
    testing::spread_case(5, 40);
    testing::spread_body();
    ASSERT_EQ(testing::stop_status(MRSTAT), testing::kNoStop);
    platform::units().open(platform::kDiagnosticsUnit, "Diagnostics.ktxt", platform::Form::Formatted,
                           platform::Disp::Replace);
  }
  Outcome solve(std::array<float, 6> F, std::int32_t incval, std::array<float, 6> start = {}, std::int32_t maxln = 4,
                std::array<float, 3> point = {0, 0, 20}) {
    Outcome o;
    o.X = start;
    std::int32_t IOFLAG = 0;
    EQFND2(F.data(), o.X.data(), incval, o.loads, r.lines(), 0, 0, point.data(), o.ILAYR, o.DELLAY, o.QUITFG,
           o.ITFAIL, 1, maxln, IOFLAG);
    force3 = F[2];
    return o;
  }
  std::string diagnostics() {
    platform::units().close(platform::kDiagnosticsUnit);
    return testing::ConsoleSession::read_file(session.dir() / "Diagnostics.ktxt");
  }
  // The surge stiffness of the spread's lines.
  double plan_stiffness() { return -testing::spread_plan_stiffness(lincom.MIDLYR).K[0][0]; }
  PerLine r;
  float force3 = 0;
  testing::ConsoleSession session;
};

// The first offset with no load: the zero pose after one step.
TEST_F(Equilibrium, NoLoadKeepsTheZeroPose) {
  build();
  const Outcome o = solve({}, 1, {5, 5, 5, 0.1f, 0.1f, 0.1f});
  for (float x : o.X) EXPECT_EQ(x, 0.0f);
  EXPECT_EQ(o.ITFAIL, 0);
  EXPECT_NEAR(o.loads.FGZTMP, eqfnd2_kept.FVEC0[2], 1e-3f);
}

// A small surge force moves the body by the force over the plan stiffness;
// per-line results and the recorded line geometry come from the final pose.
TEST_F(Equilibrium, SmallSurgeForceOnTheSpread) {
  build();
  const float F = 2.0f;
  const Outcome o = solve({F, 0, 0, 0, 0, 0}, 1);
  EXPECT_EQ(o.ITFAIL, 0);
  EXPECT_NEAR(o.X[0], F / plan_stiffness(), 0.02 * F / plan_stiffness());
  EXPECT_NEAR(o.X[1], 0.0f, 1e-3f);
  EXPECT_NEAR(o.loads.FGXTMP - eqfnd2_kept.FVEC0[0], -F, 0.01f * F);
  EXPECT_GT(r.TOPTH[1], r.TOPTH[0]);  // the lines astern take the load
  EXPECT_GT(lincom.RANCP(2), lincom.RANC(2));
  EXPECT_EQ(eqfnd2_kept.XVEC_LAST[0], o.X[0]);
  EXPECT_EQ(equilb.ROTMOD, 1.0f);
}

// The same force away from the centre of gravity: the same force balance,
// only the moment differs.
TEST_F(Equilibrium, ApplicationPointChangesOnlyTheMoment) {
  build();
  const Outcome at_cg = solve({2, 0, 0, 0, 0, 0}, 1);
  const Outcome aft = solve({2, 0, 0, 0, 0, 0}, 1, {}, 4, {-80, 30, 20});
  EXPECT_NEAR(aft.X[0], at_cg.X[0], 0.02f * at_cg.X[0]);
  EXPECT_GT(std::fabs(aft.X[5]), 10 * std::fabs(at_cg.X[5]) + 1e-5f);
}

// Offset 3 starts from 2 x (second result) - (first result): seen here as
// the estimate handed back when the search cannot start.
TEST_F(Equilibrium, ThirdOffsetStartsFromTheExtrapolation) {
  build();
  const Outcome first = solve({1, 0, 0, 0, 0, 0}, 1);
  const Outcome second = solve({2, 1, 0, 0, 0, 0}, 2, first.X);
  session.keyboard({"Q"});
  tpcm.EDUNIT = platform::kScreenUnit;
  const Outcome third = solve({3, 2, 0, 0, 0, 0}, 3, {}, 0);
  for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(third.X[i], 2 * second.X[i] - first.X[i]) << i;
  EXPECT_EQ(third.QUITFG, 1);
  EXPECT_EQ(third.ITFAIL, 1);
}

std::string menu(const std::string& reason, const std::string& inspect) {
  return "\n ++> " + reason + " in equilibrium position search at offset number  1;\n" +
         "     enter \"C\" to Continue with current estimate\n"
         "     enter \"Q\" to Quit and proceed to next sequence\n"
         "     enter \"R\" to Resume search from current estimate\n"
         "     enter \"I\" to Inspect " + inspect + " & adjust on the fly\n"
         "     enter \"Z\" to Zero out estimate & retry from scratch, or\n"
         "      enter \"A\" to Abort the simulation: ";
}

// No lines: nothing holds the body in surge, sway and yaw. The menu repeats
// on an answer it does not know, and R, Z and I restart the search; I after
// a singular Jacobian edits the difference steps, which stay changed for the
// run; C returns the estimate as accepted.
TEST_F(Equilibrium, NullDeterminantMenu) {
  build();
  tpcm.EDUNIT = platform::kScreenUnit;
  session.keyboard({"x", "r", "z", "I", "0.25", "", "", "", "", "", "c"});
  const Outcome o = solve({1, 0, 0, 0, 0, 0}, 1, {}, 0);
  EXPECT_EQ(o.ITFAIL, 1);
  EXPECT_EQ(o.QUITFG, 0);
  EXPECT_EQ(tpcm.LBACK, 0);
  EXPECT_EQ(eqfnd2_kept.EPS[0], 0.25f);
  EXPECT_EQ(eqfnd2_kept.EPS[1], 0.1f);
  const std::string m = menu("Null Determinant", "EPS ");
  const std::string listing =
      "   EPS(I),I=1,6:\n    1.000E-01   1.000E-01   1.000E-01   1.000E-03   1.000E-03   1.000E-03\n\n"
      " New value (1) (c/r for no change):0.25\n New value (2) (c/r for no change):\n"
      " New value (3) (c/r for no change):\n New value (4) (c/r for no change):\n"
      " New value (5) (c/r for no change):\n New value (6) (c/r for no change):\n";
  EXPECT_EQ(session.screen(), m + "x\n" + m + "r\n" + m + "z\n" + m + "I\n" + listing + m + "c\n");
}

TEST_F(Equilibrium, AbortFromTheMenu) {
  build();
  tpcm.EDUNIT = platform::kScreenUnit;
  session.keyboard({"a"});
  EXPECT_EQ(testing::stop_status([&] { solve({1, 0, 0, 0, 0, 0}, 1, {}, 0); }), platform::kExitError);
}

// A silent run writes the failure and the menu, then stops without asking.
TEST_F(Equilibrium, SilentRunStops) {
  build();
  EXPECT_EQ(testing::stop_status([&] { solve({1, 0, 0, 0, 0, 0}, 1, {}, 0); }), platform::kExitError);
  const std::string m = menu("Null Determinant", "EPS ");
  EXPECT_EQ(diagnostics(), m.substr(0, m.rfind('\n') + 1));
  EXPECT_EQ(session.screen(), "");
}

// With no water under the keel the heave limit cannot be met: a failure,
// not an endless halving.
TEST_F(Equilibrium, NoWaterUnderTheKeel) {
  build();
  tpcm.DEPTH = 30.0f;  // draft 40
  tpcm.EDUNIT = platform::kScreenUnit;
  session.keyboard({"Q"});
  const Outcome o = solve({0, 0, -50, 0, 0, 0}, 1);
  EXPECT_EQ(o.QUITFG, 1);
  EXPECT_NE(session.screen().find("++> Convergence failure in equilibrium position search"), std::string::npos);
  EXPECT_NE(session.screen().find("Inspect XVEC & adjust"), std::string::npos);
}

// The limiter halves the whole pose until every rotation is within 3 rad and
// the heave within the water under the keel.
TEST(PoseLimiter, HalvesTheWholePose) {
  float X[6] = {4, 2, 1, 3.5f, 0, 0};
  EXPECT_EQ(limit_pose(X, 3.0f, 860.0f), PoseLimit::kHalved);
  const float expected[6] = {2, 1, 0.5f, 1.75f, 0, 0};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(X[i], expected[i]);
  float Y[6] = {0, 0, 100, 0, 0, -2.9f};
  EXPECT_EQ(limit_pose(Y, 3.0f, 30.0f), PoseLimit::kHalved);
  EXPECT_EQ(Y[2], 25.0f);
  float Z[6] = {0, 0, 1, 0, 0, 0};
  EXPECT_EQ(limit_pose(Z, 3.0f, 30.0f), PoseLimit::kWithin);
  EXPECT_EQ(limit_pose(Z, 3.0f, -10.0f), PoseLimit::kUnreachable);
}

// The hawser case (creator 8 with a hawser arrangement): the vertical force
// becomes the hawser's vertical pull at the horizontal one.
TEST_F(Equilibrium, HawserPull) {
  build();
  tpcm.CREATR = kCreatorCatenaryMooring;
  tpcm.v1.IARCO = 1;
  tpcm.HAWSLN = 1;
  tpcm.HAWSTP = 1;
  const Outcome o = solve({30, 40, 0, 0, 0, 0}, 1);
  EXPECT_GE(o.ILAYR, 1);
  EXPECT_LT(o.ILAYR, tpcm.NLAYER);
  // At a horizontal pull of 50 the table's top angle gives the vertical pull.
  const LINCOM& L = lincom;
  int m = 1;
  while (L.HLOD(m + 1) < 50.0f) ++m;
  const float f = (50.0f - L.HLOD(m)) / (L.HLOD(m + 1) - L.HLOD(m));
  auto angle = [&](int k) { return L.TOPANG(m, k, 1) + f * (L.TOPANG(m + 1, k, 1) - L.TOPANG(m, k, 1)); };
  const float theta = (1 - o.DELLAY) * angle(o.ILAYR) + o.DELLAY * angle(o.ILAYR + 1);
  EXPECT_NEAR(force3, -50.0f * std::tan(theta), 1e-3f);
}

TEST(Vectors, DifferenceAndMean) {
  float a[3] = {1, 2, 3};
  const float b[3] = {0.5f, 1, 1};
  VECDIF(a, a, b, 0);
  EXPECT_EQ(a[0], 1.0f);
  VECDIF(a, a, b, 3);
  EXPECT_EQ(a[2], 2.0f);
  VECAVG(a, a, b, 2);
  EXPECT_EQ(a[0], 0.5f);
  EXPECT_EQ(a[1], 1.0f);
  EXPECT_EQ(a[2], 2.0f);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
