// The planar equilibrium solver on hand-made linear line tables: the
// four-line spread under a user force against its closed form, the
// quiescent pose, the alternative equilibrium, a single hawser found after
// a singular restart, the failure dialogue of a search that cannot converge
// (retry, accept, abort, silent stop) and its repeatable restarts, the
// singular quiescent case and the turret root search that finds no root.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

#include "environment/relative_heading.hpp"
#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/codes.hpp"
#include "records/equilb.hpp"
#include "records/lincom.hpp"
#include "records/local2.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "statics/eqfind.hpp"
#include "support/check_messages.hpp"
#include "support/console_session.hpp"
#include "support/stops.hpp"
#include "util/creator_codes.hpp"
#include "util/degrees.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::ConsoleSession;
using testing::count_of;
using testing::kNoStop;
using testing::stop_status;

constexpr float kPi = std::numbers::pi_v<float>;

// The responses need no hull here: the update does nothing.
void no_update(float&, const float&, const std::int32_t&, const logical&, const logical&) {}

// Table `type` as the horizontal load H = H0 + k (d - d0) of the anchor
// distance d on the shared load rows; the lines lie flat (no vertical load).
void linear_table(std::int32_t type, float H0, float k, float d0) {
  LINCOM& L = lincom;
  for (std::int32_t r = 1; r <= tpcm.v1.NTAB; ++r) {
    const float H = L.HLOD(r);
    L.ANCDST(r, 1, type) = d0 + (H - H0) / k;
    L.TOPTEN(r, 1, type) = H;
    L.TOPANG(r, 1, type) = 0.0f;
  }
}

// Line i of table `type`, fairlead (x, y) in vessel axes, anchor `ranc`
// away in global direction `angdep` degrees.
void line(std::int32_t i, std::int32_t type, float x, float y, float ranc, float angdep) {
  lincom.LINEID(i) = type;
  lincom.RANC(i) = ranc;
  lincom.RANCP(i) = ranc;
  tpcm.ANGDEP(i) = angdep;
  lincom.ANGDPP(i) = angdep;
  tpcm.RFLD(1, i) = x;
  tpcm.RFLD(2, i) = y;
}

struct Pose {
  float x, y, heading, heave;
  bool operator==(const Pose& o) const { return std::memcmp(this, &o, sizeof(Pose)) == 0; }
};

Pose pose() { return {equilb.XCGVAR, equilb.YCGVAR, equilb.VESANG, equilb.ZCGVAR}; }

// Four lines with their fairleads at the centre of gravity, anchors at
// +-1000 on both axes, H0 100, k 2, initial heading 0.3 rad; a user force
// (300, 0) in global axes.
class PlanarSolver : public ::testing::Test {
 protected:
  void SetUp() override {
    relative_heading_seam.update = no_update;
    TPCM& t = tpcm;
    t.EDUNIT = platform::kScreenUnit;
    t.NUNTS = kUnitsMetric;
    t.DEPTH = 100.0f;
    t.DWATR = 1025.0f;
    t.SHORTY = 1000.0f;  // difference steps 0.1
    t.HAWSTP = 1;
    wavcom.G = 9.8f;
    VesselBlock& v = t.v1;
    v.NTAB = 4;
    v.VESAN0 = kHeading;
    v.XSALM = 0.0f;
    // The law holds through zero load: the line astern pushes when it
    // comes within 950 of its anchor, as the closed form below has it.
    const float loads[4] = {-500.0f, 100.0f, 1000.0f, 3000.0f};
    lincom.MIDLYR = 1;
    for (int r = 1; r <= 4; ++r) lincom.HLOD(r) = loads[r - 1];
    linear_table(1, 100.0f, 2.0f, 1000.0f);
    for (std::int32_t i = 1; i <= 4; ++i) line(i, 1, 0.0f, 0.0f, 1000.0f, 90.0f * static_cast<float>(i - 1));
    range(1, 4);
    user_force(300.0f, 0.0f);
  }
  void range(std::int32_t first, std::int32_t last) {
    local2.MINLN = first;
    local2.MAXLN = last;
  }
  void user_force(float x, float y) {
    VesselBlock& v = tpcm.v1;
    v.AUXFRC = 1;
    v.LVMR1 = 1;
    v.CRDSYS = 0;  // global axes
    v.XVFRC = x;
    v.YVFRC = y;
  }
  // Lines 1 and 3 (along x) on a table that is stiff within 1 of the
  // anchor distance 1000 and soft beyond, with a difference step of 100:
  // the Newton steps swing from side to side and never settle. A user force
  // of 5.
  void swinging_case() {
    tpcm.SHORTY = 1.0e6f;
    const float loads[4] = {0.0f, 95.0f, 105.0f, 110.0f};
    const float dist[4] = {500.0f, 999.0f, 1001.0f, 1500.0f};
    for (int r = 1; r <= 4; ++r) {
      lincom.HLOD(r) = loads[r - 1];
      lincom.ANCDST(r, 1, 1) = dist[r - 1];
      lincom.TOPTEN(r, 1, 1) = loads[r - 1];
    }
    // Sway held by lines of a linear table at right angles.
    line(2, 2, 0, 0, 1000, 90);
    line(4, 2, 0, 0, 1000, 270);
    linear_table(2, 100.0f, 2.0f, 1000.0f);
    user_force(5.0f, 0.0f);
  }
  void silent() {
    tpcm.EDUNIT = platform::kDiagnosticsUnit;
    platform::units().open(platform::kDiagnosticsUnit, "Diagnostics.ktxt", platform::Form::Formatted,
                           platform::Disp::Replace);
  }
  std::string diagnostics() {
    platform::units().close(platform::kDiagnosticsUnit);
    return ConsoleSession::read_file(session.dir() / "Diagnostics.ktxt");
  }
  int solve(bool environment, float offmax = 1450.0f) {
    const logical env = environment ? 1 : 0;
    const logical dp = 0;
    return stop_status([&] { EQFIND(env, offmax, dp); });
  }
  static constexpr float kHeading = 0.3f;
  ConsoleSession session;
};

// The balance 300 + (100 - 2x) - (100 + 2x) - 2 H(r) x / r = 0 with
// r = sqrt(1000^2 + x^2): x = 71.2655. The lines hold no yaw moment, so the
// heading stays at its initial value.
TEST_F(PlanarSolver, FourLinesUnderAUserForce) {
  ASSERT_EQ(solve(true), kNoStop);
  EXPECT_NEAR(equilb.XCGVAR, 71.2655f, 2e-3f);
  EXPECT_NEAR(equilb.YCGVAR, 0.0f, 1e-3f);
  EXPECT_EQ(equilb.VESANG, kHeading);
  EXPECT_EQ(equilb.ZCGVAR, 0.0f);
  EXPECT_EQ(equilb.FXENV, 0.0f);  // cleared; the driver fills them
  EXPECT_EQ(session.screen(), "");
}

// Without the environment the spread is balanced at its start.
TEST_F(PlanarSolver, QuiescentSpreadStaysAtItsStart) {
  ASSERT_EQ(solve(false), kNoStop);
  EXPECT_NEAR(equilb.XCGVAR, 0.0f, 1e-4f);
  EXPECT_NEAR(equilb.YCGVAR, 0.0f, 1e-4f);
  EXPECT_EQ(equilb.VESANG, kHeading);
}

// The alternative-equilibrium search turns the heading by 3 pi / 2 and,
// finding it held there, keeps it; the offset is the same.
TEST_F(PlanarSolver, AlternativeEquilibriumKeepsTheTurnedHeading) {
  tpcm.NEWEQL = 1;
  ASSERT_EQ(solve(true), kNoStop);
  EXPECT_NEAR(equilb.VESANG, kHeading - kPi / 2, 1e-5f);
  EXPECT_NEAR(equilb.XCGVAR, 71.2655f, 2e-3f);
}

// A single towline to an anchor astern, pulled forward by 300: the line's
// load H = 100 + 2 (d - 1000) is 300 at d = 1100, 100 ahead of the start.
// The search starts OFFMAX astern, where the line is slack and gives no
// stiffness; the restart from the environmental force finds the pose.
TEST_F(PlanarSolver, SingleTowlineAfterASingularStart) {
  range(1, 1);
  line(1, 1, 0.0f, 0.0f, 1000.0f, 180.0f);
  tpcm.v1.VESAN0 = 0.0f;
  ASSERT_EQ(solve(true, 450.0f), kNoStop);
  EXPECT_NEAR(equilb.XCGVAR, 100.0f, 2e-3f);
  EXPECT_NEAR(equilb.YCGVAR, 0.0f, 1e-3f);
  EXPECT_EQ(equilb.VESANG, 0.0f);
}

// The towline made fast at the bow (50 forward of the centre of gravity) to
// an anchor astern: the search first settles bow ahead, where the line would
// swing the bow round (the yaw is unstable); the heading is turned by pi and
// the vessel settles stern first, the fairlead now 50 aft of the centre:
// 1100 from the anchor at x = 200.
TEST_F(PlanarSolver, UnstableHeadingIsTurnedRound) {
  range(1, 1);
  line(1, 1, 50.0f, 0.0f, 1000.0f, 180.0f);
  tpcm.v1.VESAN0 = 0.0f;
  ASSERT_EQ(solve(true, 450.0f), kNoStop);
  EXPECT_NEAR(std::fabs(equilb.VESANG), kPi, 1e-5f);
  EXPECT_NEAR(equilb.XCGVAR, 200.0f, 2e-3f);
  EXPECT_NEAR(equilb.YCGVAR, 0.0f, 1e-3f);
  EXPECT_EQ(session.screen(), "");
}

// The tension-leg type takes the mean heave from the vertical mooring force
// of the lines of type 1 against the waterplane: here the lines pull
// horizontally, so z = (0 - FZMREQ) / (AWP DWATRP).
TEST_F(PlanarSolver, MeanHeaveOfTheTensionLegType) {
  tpcm.CREATR = kCreatorTlp;
  tpcm.NLINE(1) = 4;
  tpcm.v1.AWP = 100.0f;
  wavcom.DWATRP = 1.025f;
  equilb.FZMREQ = -10.0f;
  ASSERT_EQ(solve(true), kNoStop);
  EXPECT_FLOAT_EQ(equilb.ZCGVAR, 10.0f / 102.5f);
  EXPECT_NEAR(equilb.XCGVAR, 71.2655f, 2e-3f);
}

// A search that cannot converge: after nine quiet failed attempts the
// dialogue; <RETURN> tries once more (1000 steps), 99 keeps the estimate.
// The restart points come from the run's generator: from its fixed seed the
// same answers give the same pose.
TEST_F(PlanarSolver, FailureDialogueAndRepeatableRestarts) {
  swinging_case();
  session.keyboard({"", "99"});
  ASSERT_EQ(solve(true), kNoStop);
  const Pose first = pose();
  const std::string screen = session.screen();
  EXPECT_NE(screen.find("\n ++> Iteration failure in mean position determination after  900 attempts;\n\n"
                        " Current Position error estimates {x,y,yaw (deg)}:    "),
            std::string::npos)
      << screen;
  EXPECT_NE(screen.find(" Current Net Force/Moment error estimates {x,y,yaw}:  "), std::string::npos);
  EXPECT_NE(screen.find("\n\n Enter 99 to continue with current best estimate OR...\n"), std::string::npos);
  EXPECT_NE(screen.find(" 1000 attempts;"), std::string::npos);
  EXPECT_EQ(count_of(screen, "Enter \"A\" to abort or Press <RETURN> to continue: "), 2u);
  EXPECT_EQ(session.keys_left(), 0u);

  const std::uint32_t after_first = eqfind_generator.state;
  reset_eqfind_generator();
  EXPECT_NE(eqfind_generator.state, after_first);
  session.keyboard({"", "99"});
  ASSERT_EQ(solve(true), kNoStop);
  EXPECT_EQ(pose(), first);
  EXPECT_EQ(eqfind_generator.state, after_first);
}

// The generator itself: uniform on [0, 1), the same sequence from the seed.
TEST(EqfindGenerator, SameSequenceFromTheSeed) {
  reset_eqfind_generator();
  std::vector<float> a, b;
  for (int i = 0; i < 1000; ++i) a.push_back(eqfind_uniform());
  reset_eqfind_generator();
  for (int i = 0; i < 1000; ++i) b.push_back(eqfind_uniform());
  EXPECT_EQ(a, b);
  float lo = 1.0f, hi = 0.0f;
  for (float u : a) {
    lo = std::min(lo, u);
    hi = std::max(hi, u);
  }
  EXPECT_GE(lo, 0.0f);
  EXPECT_LT(hi, 1.0f);
  EXPECT_LT(lo, 0.01f);
  EXPECT_GT(hi, 0.99f);
}

// The convergence test of a case and of its metric conversion: a state the
// English case does not accept is not accepted in metric units either, and
// one it accepts is accepted. Each row is decided by one absolute bound (its
// ratio to the pose or to the mooring load is far above the relative
// bound): a plan step of 0.002 ft at 1 ft from the start, a net force of
// 0.15 kips against a mooring force of 10 kips, a net yaw moment of 1.5
// ft-kips against 100; each also just within its bound. With the bounds as
// bare numbers the metric case took 0.00061 m, 0.068 t and 0.21 t-m as
// settled. The heading step is an angle, the same in both.
TEST(PlanarSettling, OneStepAndLoadInBothUnitSystems) {
  constexpr float kFoot = 0.3048f, kKip = 0.45359248f;
  struct Case {
    const char* what;
    int index;     // 0, 1: x, y; 2: heading or yaw moment
    bool is_load;  // the change is a net load (else a step)
    float english;  // ft, rad, kips or ft-kips
    bool settled;
  };
  const Case cases[] = {
      {"x step 0.002 ft", 0, false, 0.002f, false},   {"y step 0.002 ft", 1, false, 0.002f, false},
      {"x step 0.0005 ft", 0, false, 0.0005f, true},  {"heading step 2e-4 rad", 2, false, 2.0e-4f, false},
      {"x force 0.15 kips", 0, true, 0.15f, false},   {"y force 0.15 kips", 1, true, 0.15f, false},
      {"y force 0.08 kips", 1, true, 0.08f, true},    {"yaw moment 1.5 ft-kips", 2, true, 1.5f, false},
      {"yaw moment 0.8 ft-kips", 2, true, 0.8f, true},
  };
  for (const Case& c : cases) {
    for (const std::int32_t units : {kUnitsEnglish, kUnitsMetric}) {
      const bool metric = units == kUnitsMetric;
      const float length = metric ? kFoot : 1.0f, force = metric ? kKip : 1.0f;
      const float load_factor[3] = {force, force, force * length};
      const float step_factor[3] = {length, length, 1.0f};
      PlanarStep p{{0.0f, 0.0f, 0.0f}, {length, length, 1.0f}, {0.0f, 0.0f, 0.0f},
                   {10.0f * force, 10.0f * force, 100.0f * force * length}};
      if (c.is_load) {
        p.net[c.index] = c.english * load_factor[c.index];
      } else {
        p.step[c.index] = c.english * step_factor[c.index];
      }
      tpcm.NUNTS = units;
      EXPECT_EQ(planar_step_settled(p), c.settled) << c.what << (metric ? ", metric" : ", English");
    }
  }
}

// "A" at the failure prompt ends the run as the user chose.
TEST_F(PlanarSolver, AbortAtTheFailurePrompt) {
  swinging_case();
  session.keyboard({"A"});
  EXPECT_EQ(solve(true), platform::kExitOk);
}

// A silent run cannot answer: the message goes to the diagnostics and the
// run stops as failed, reading no key.
TEST_F(PlanarSolver, SilentRunStopsAtTheFailure) {
  swinging_case();
  silent();
  EXPECT_EQ(solve(true), platform::kExitError);
  const std::string d = diagnostics();
  EXPECT_NE(d.find(" ++> Iteration failure in mean position determination after  900 attempts;"),
            std::string::npos)
      << d;
  EXPECT_EQ(session.screen(), "");
}

// No environment and two lines astride in sway, each inside the first row
// of its table (where a line keeps the load of that row), on tables of
// different slopes: no sway stiffness, a small unbalanced sway force. The
// warning and the abort-or-continue prompt; <RETURN> keeps the start pose,
// "A" ends the run.
TEST_F(PlanarSolver, SingularQuiescentCase) {
  linear_table(2, 100.0f, 1.0f, 1000.0f);
  line(1, 1 + kLineExcluded, 0, 0, 1000, 0);
  line(3, 1 + kLineExcluded, 0, 0, 1000, 180);
  line(2, 1, 0, 0, 600, 90);
  line(4, 2, 0, 0, 300, 270);
  session.keyboard({""});
  ASSERT_EQ(solve(false), kNoStop);
  EXPECT_EQ(pose(), (Pose{0.0f, 0.0f, kHeading, 0.0f}));
  EXPECT_NE(session.screen().find("\n ++> Warning: Singular denominator in orientation iteration loop.\n\n"),
            std::string::npos)
      << session.screen();
  EXPECT_EQ(session.keys_left(), 0u);
  session.keyboard({"A"});
  EXPECT_EQ(solve(false), platform::kExitOk);
}

// Nothing acting and no environment: in equilibrium at the start although
// the Jacobian is singular; returned without a question.
TEST_F(PlanarSolver, NothingActingReturnsTheStart) {
  for (std::int32_t i = 1; i <= 4; ++i) lincom.LINEID(i) = 1 + kLineExcluded;
  ASSERT_EQ(solve(false), kNoStop);
  EXPECT_EQ(pose(), (Pose{0.0f, 0.0f, kHeading, 0.0f}));
  EXPECT_EQ(session.screen(), "");
}

// A turret whose torque has the same sign at both ends of the search
// bracket around its current angle: the root finder's status is reported
// and the run stops after the pause, rather than taking the bracket's end
// as the turret angle.
TEST_F(PlanarSolver, TurretWithoutARootStops) {
  TPCM& t = tpcm;
  t.v1.LSPM = 1;
  t.LOCK_TRT = 0;
  const float loads[4] = {0.0f, 100.0f, 500.0f, 1000.0f};
  for (int r = 1; r <= 4; ++r) lincom.HLOD(r) = loads[r - 1];
  linear_table(1, 100.0f, 2.0f, 100.0f);
  range(1, 2);
  line(1, 1, 50.0f, 0.0f, 100.0f, 0.0f);
  line(2, 1, 0.0f, 10.0f, 100.0f, 30.0f);
  equilb.TRTNG0 = 0.0f;
  equilb.TRTNGL = 85.0f / kDegPerRad;
  session.keyboard({""});
  EXPECT_EQ(solve(true), platform::kExitError);
  const std::string& screen = session.screen();
  const std::size_t ier = screen.find(" IER =   2  in turret orientation calc\n");
  EXPECT_NE(ier, std::string::npos) << screen;
  EXPECT_NE(screen.find("Press <RETURN> to continue: ", ier), std::string::npos) << screen;
  EXPECT_EQ(session.keys_left(), 0u);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
