// The six-degree-of-freedom equilibrium of the moored vessel on a four-line
// spread: heave under a vertical pull against the hydrostatic and mooring
// heave stiffness, a user force against the plan stiffness at a turned
// heading, the results of a solve from scratch, the spring pass, the
// restarts of a singular tension-leg solve, the recovery menu with its
// answers, the silent stop and the bounded pose limiter. The responses are
// the fixture's own: the relative-heading update only counts its calls.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "environment/relative_heading.hpp"
#include "lines/line_case.hpp"
#include "lines/mrstat.hpp"
#include "records/codes.hpp"
#include "records/equilb.hpp"
#include "records/lincom.hpp"
#include "records/local2.hpp"
#include "records/pascom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "statics/eqfnd3.hpp"
#include "support/console_session.hpp"
#include "support/stops.hpp"
#include "util/creator_codes.hpp"
#include "util/degrees.hpp"
#include "util/vectors.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using Vec6 = std::array<float, 6>;

int updates = 0;

void fixture_update(float&, const float&, const std::int32_t&, const logical&, const logical&) { ++updates; }

struct Result {
  Vec6 X{};
  float PITOFF = -1, ROLOFF = -1, YAWOFF = -1;
};

class SixDof : public ::testing::Test {
 protected:
  // The spread with five layers over 40 and a body of displacement 9000,
  // waterplane 12000, KG 20, KMT 60, KML 300, heading 0; a silent run.
  void SetUp() override {
    relative_heading_seam.update = fixture_update;
    updates = 0;
    testing::spread_case(5, 40);
    testing::spread_body();
    ASSERT_EQ(testing::stop_status(MRSTAT), testing::kNoStop);
    open_diagnostics();
    local2.MINLN = 1;
    local2.MAXLN = 4;
    tpcm.v1.VESAN0 = 0.0f;
  }
  static void open_diagnostics() {
    platform::units().open(platform::kDiagnosticsUnit, "Diagnostics.ktxt", platform::Form::Formatted,
                           platform::Disp::Replace);
  }
  static Result solve(bool environment, bool initflag, Vec6 start = {}, Vec6 load = {}, bool spring = false) {
    Result r;
    const logical ENVRON = environment, INITFLAG = initflag, GETSPRING = spring, NEW_CRNT_LOAD = 1;
    EQFND3(ENVRON, start.data(), load.data(), INITFLAG, r.X.data(), r.PITOFF, r.ROLOFF, r.YAWOFF, GETSPRING,
           NEW_CRNT_LOAD);
    return r;
  }
  // A solve that fails on the console, answered by the keys.
  Result scripted(std::vector<std::string> keys, bool initflag = false) {
    tpcm.EDUNIT = platform::kScreenUnit;
    session.keyboard(std::move(keys));
    return solve(false, initflag);
  }
  std::string diagnostics() {
    platform::units().close(platform::kDiagnosticsUnit);
    return testing::ConsoleSession::read_file(session.dir() / "Diagnostics.ktxt");
  }
  // User force 1 of F along global x, applied at the centre of gravity's
  // height (no heeling moment).
  static void user_force_along_x(float F) {
    VesselBlock& v = tpcm.v1;
    v.AUXFRC = 1;
    v.CRDSYS = 0;
    v.XVFRC = F;
    v.ZVLOC = v.VKG;
    equilb.FEXTRN = F;
    equilb.PHIFEX = 0.0f;
  }
  // Heave restoring of the waterplane per unit heave.
  static float hydrostatic_heave() { return tpcm.v1.AWP * tpcm.DWATR * 0.001f; }
  // The surge stiffness of the spread's lines (the same in sway).
  static double plan_stiffness() { return -testing::spread_plan_stiffness(lincom.MIDLYR).K[0][0]; }
  testing::ConsoleSession session;
};

// With no load the zero pose holds; the solve from scratch records the
// reference load, the pose, the vertical mooring force, the draft change,
// the heading and a restoring global stiffness.
TEST_F(SixDof, SolveFromScratchRecordsTheEquilibrium) {
  equilb.VESANG = 7.0f;
  const Result r = solve(false, false);
  for (float x : r.X) EXPECT_NEAR(x, 0.0f, 1e-4f);
  const EQUILB& E = equilb;
  EXPECT_LT(E.FZMREQ, 0.0f);  // the lines pull down
  EXPECT_EQ(eqfnd3_kept.FMOR0[2], E.FZMREQ);
  EXPECT_EQ(eqfnd3_kept.FMOR0[0], 0.0f);
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(E.XVECTK(i), r.X[i - 1]) << i;
  EXPECT_EQ(E.VESANG, r.YAWOFF);
  EXPECT_EQ(pascom.DELTA_DRAFT, -r.X[2]);
  for (int i = 1; i <= 3; ++i) EXPECT_LT(E.GSTF66(i, i), 0.0f) << i;
  EXPECT_NEAR(-E.GSTF66(1, 1), plan_stiffness(), 0.02 * plan_stiffness());
  EXPECT_EQ(updates, 0);  // no environment, no response pass
}

// A vertical pull on a re-solve: z = dFz / (AWP DWATR 0.001 + k_z), k_z the
// lines' heave stiffness at the equilibrium; the record of the solve from
// scratch is left as it was.
TEST_F(SixDof, VerticalPullAgainstHydrostaticAndLineHeaveStiffness) {
  solve(false, false);
  const float kz = -equilb.GSTF66(3, 3);
  ASSERT_GT(kz, 0.0f);
  const EQUILB before = equilb;
  for (float dFz : {500.0f, -300.0f}) {
    const Result r = solve(false, true, {}, {0, 0, dFz, 0, 0, 0});
    const float expected = dFz / (hydrostatic_heave() + kz);
    EXPECT_NEAR(r.X[2], expected, 0.005f * std::fabs(expected)) << dFz;
    EXPECT_NEAR(r.X[0], 0.0f, 1e-3f);
    EXPECT_NEAR(r.X[3], 0.0f, 1e-5f);
  }
  EXPECT_EQ(equilb.VESANG, before.VESANG);
  EXPECT_EQ(equilb.FZMREQ, before.FZMREQ);
  EXPECT_EQ(equilb.XVECTK(3), before.XVECTK(3));
  EXPECT_EQ(equilb.GSTF66(3, 3), before.GSTF66(3, 3));
}

// Heave steps larger than a layer (10 here) are cut to it: a pull of 20000
// still reaches its heave of about 26, in more iterations. With a single
// layer (thickness 0) there is no such bound.
TEST_F(SixDof, LargeHeaveBeyondALayer) {
  struct Case {
    std::int32_t layers;
    float span;
  };
  for (const Case& c : {Case{5, 40}, Case{1, 0}}) {
    testing::spread_case(c.layers, c.span);
    testing::spread_body();
    ASSERT_EQ(testing::stop_status(MRSTAT), testing::kNoStop);
    open_diagnostics();
    solve(false, false);
    const float kz = -equilb.GSTF66(3, 3);
    const float dFz = 20000.0f;
    const Result r = solve(false, true, {}, {0, 0, dFz, 0, 0, 0});
    EXPECT_NEAR(r.X[2], dFz / (hydrostatic_heave() + kz), 0.01f * dFz / hydrostatic_heave()) << c.layers;
  }
}

// A user force of 3 along global x at a heading of 0.5 rad (the spread
// turned with the vessel), through the environment: the offset goes along
// global x by the force over the plan stiffness, whatever the heading. The
// environment reaches the response update only through the seam.
TEST_F(SixDof, UserForceAtATurnedHeading) {
  VesselBlock& v = tpcm.v1;
  v.VESAN0 = 0.5f;
  for (int L = 1; L <= 4; ++L) tpcm.ANGDEP(L) += 0.5f * kDegPerRad5;
  ASSERT_EQ(testing::stop_status(MRSTAT), testing::kNoStop);
  user_force_along_x(3.0f);
  equilb.VESANG = 1.0f;
  const Result r0 = solve(false, false);
  EXPECT_EQ(equilb.VESANG, v.VESAN0 + r0.YAWOFF);
  const Result r = solve(true, true);
  const double k = plan_stiffness();
  EXPECT_NEAR(r.X[0], 3.0 / k, 0.02 * 3.0 / k);
  EXPECT_NEAR(r.X[1], 0.0f, 0.01 * 3.0 / k);
  EXPECT_GT(updates, 0);
  EXPECT_EQ(equilb.VESANG, v.VESAN0 + r0.YAWOFF);  // a re-solve leaves the heading as it was
}

// A solve from scratch under a user force of 3 along x: the tension-leg
// creators step the load in (1/3, 2/3, then the full value) and end where a
// single step ends, the force over the plan stiffness away.
TEST_F(SixDof, LoadStepsEndAtTheFullLoad) {
  user_force_along_x(3.0f);
  const double k = plan_stiffness();
  int single = 0;
  for (std::int32_t creator : {kCreatorSpreadMooring, kCreatorTlp, kCreatorSpar}) {
    tpcm.CREATR = creator;
    updates = 0;
    const Result r = solve(true, false);
    EXPECT_NEAR(r.X[0], 3.0 / k, 0.02 * 3.0 / k) << creator;
    EXPECT_NEAR(equilb.FXVECTK(1), 3.0f, 1e-4f) << creator;
    // Three steps take at least one iteration more each.
    if (creator == kCreatorSpreadMooring) {
      single = updates;
    } else {
      EXPECT_GE(updates, single + 4) << creator;
    }
  }
}

// The current drag on the lines as LINCOM holds it, at a heading of 0.3 rad:
// a force of 3 toward global y moves the vessel along y by the force over
// the plan stiffness; a heeling moment of 5000 about the centre of
// gravity's height (toward y: about global x) turns it about x by the
// moment over the roll restoring. Asked for a new line load, the solver
// computes it first: lines of no diameter in no profile carry none.
TEST_F(SixDof, LineCurrentDragEntersTheBalance) {
  tpcm.v1.VESAN0 = 0.3f;
  for (int L = 1; L <= 4; ++L) tpcm.ANGDEP(L) += 0.3f * kDegPerRad5;
  ASSERT_EQ(testing::stop_status(MRSTAT), testing::kNoStop);
  solve(false, false);
  tpcm.LCURML = 1;
  tpcm.LCURNT = 1;
  const auto resolve = [](float force, float moment, logical new_load) {
    lincom.FCURNT_LNS = force;
    lincom.CURF_ANG_LINS = 1.5707964f;
    lincom.XYCRMG = moment;
    Result r;
    EQFND3(1, r.X.data(), r.X.data(), 1, r.X.data(), r.PITOFF, r.ROLOFF, r.YAWOFF, 0, new_load);
    return r;
  };
  const double k = plan_stiffness();
  const Result pulled = resolve(3.0f, 0.0f, 0);
  EXPECT_NEAR(pulled.X[1], 3.0 / k, 0.02 * 3.0 / k);
  EXPECT_NEAR(pulled.X[0], 0.0, 0.01 * 3.0 / k);
  EXPECT_EQ(lincom.FCURNT_LNS, 3.0f);

  const Result heeled = resolve(0.0f, 5000.0f, 0);
  const float roll = (tpcm.v1.VKMT - tpcm.v1.VKG) * tpcm.v1.DISPL;
  EXPECT_NEAR(heeled.X[3], 5000.0f / roll, 0.03f * 5000.0f / roll);
  EXPECT_NEAR(heeled.X[4], 0.0f, 0.03f * 5000.0f / roll);

  const Result fresh = resolve(3.0f, 0.0f, 1);
  EXPECT_EQ(lincom.FCURNT_LNS, 0.0f);
  EXPECT_NEAR(fresh.X[1], 0.0f, 1e-3f);
}

// The spring pass at the offset of a user force of 3 along x: the pulls
// measure the plan springs, the heave spring of waterplane and lines and
// restoring roll; the offset lies along x, so the vessel-axis springs are
// the offset-axis ones; the pull-down law passes through the unpulled pose
// (an offset under 5% of the depth: z = A r^2); the pose and load of the
// equilibrium come back.
TEST_F(SixDof, SpringPassMeasuresTheSprings) {
  VesselBlock& v = tpcm.v1;
  user_force_along_x(3.0f);
  const Result r = solve(true, false, {}, {}, true);
  const EQUILB& E = equilb;
  const double k = plan_stiffness();
  EXPECT_NEAR(r.X[0], 3.0 / k, 0.02 * 3.0 / k);
  EXPECT_NEAR(E.GSPARSPRING(1), k, 0.03 * k);
  EXPECT_NEAR(E.GSPARSPRING(2), k, 0.03 * k);
  const float heave = hydrostatic_heave() - E.GSTF66(3, 3);
  EXPECT_NEAR(E.GSPARSPRING(3), heave, 0.01f * heave);
  EXPECT_GT(E.GSPARSPRING(6), 0.0f);
  EXPECT_NEAR(E.GOFANG, 0.0f, 0.01f);
  EXPECT_EQ(E.VOFANG, ANGSYM(E.GOFANG - E.VESANG));
  for (int i : {1, 2, 3, 6}) EXPECT_NEAR(E.SPARSPRING(i), E.GSPARSPRING(i), 1e-3f * E.GSPARSPRING(i)) << i;
  // The force trims the vessel: the rotation offset lies about y, so the
  // first rotation spring is the pitch spring and the second the roll one;
  // in vessel axes they are the metacentric roll and pitch restoring (the
  // lines add little).
  const float roll = (v.VKMT - v.VKG) * v.DISPL, pitch = (v.VKML - v.VKG) * v.DISPL;
  EXPECT_NEAR(E.GSPARSPRING(4), pitch, 0.02f * pitch);
  EXPECT_NEAR(E.SPARSPRING(4), roll, 0.02f * roll);
  EXPECT_NEAR(E.SPARSPRING(5), pitch, 0.02f * pitch);
  const float r0 = std::hypot(r.X[0], r.X[1]);
  EXPECT_FLOAT_EQ(E.DZDRPUL2 * r0 * r0, r.X[2]);
  EXPECT_EQ(E.DZDRPUL4, 0.0f);
  EXPECT_TRUE(std::isfinite(E.DZDRPUL));
  // The first line of type 1 stretches under the radial pull.
  EXPECT_TRUE(std::isfinite(pascom.DSTRECH_DX));
  EXPECT_NE(pascom.DSTRECH_DX, 0.0f);
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(E.XVECTK(i), r.X[i - 1]) << i;
  EXPECT_NEAR(E.FXVECTK(1), 3.0f, 1e-4f);  // the unpulled load
}

// Lines of type 2 only: no tendon, so the stretch rates stay 0.
TEST_F(SixDof, SpringPassWithoutTendonsStoresZeroStretch) {
  testing::spread_case(5, 40);
  testing::spread_body();
  tpcm.NTYP = 2;
  testing::set_line_type(2, {testing::Element{3000, 0.1f, 1e-5f}});
  tpcm.ANCHGT(2) = 900.0f;
  tpcm.NLINE(1) = 0;
  tpcm.NLINE(2) = 4;
  for (int L = 1; L <= 4; ++L) tpcm.LINTYP(L, 2) = L;
  ASSERT_EQ(testing::stop_status(MRSTAT), testing::kNoStop);
  ASSERT_EQ(lincom.LINEID(1) & kLineTableMask, 2);
  pascom.DSTRECH_DX = 5.0f;
  solve(true, false, {}, {}, true);
  EXPECT_EQ(pascom.DSTRECH_DX, 0.0f);
  EXPECT_EQ(pascom.DSTRECH_DY, 0.0f);
  EXPECT_NEAR(equilb.GSPARSPRING(1), plan_stiffness(), 0.03 * plan_stiffness());
}

// Creator 17 from scratch: three load steps, the same equilibrium, and the
// tendon stiffnesses from the global stiffness.
TEST_F(SixDof, TendonStiffnessesOfCreator17) {
  tpcm.CREATR = kCreatorSpar;
  const Result r = solve(false, false);
  for (float x : r.X) EXPECT_NEAR(x, 0.0f, 1e-4f);
  const float f = 1000.0f * wavcom.G / tpcm.DWATR;
  EXPECT_EQ(pascom.HTENDN, -equilb.GSTF66(3, 3) * f);
  EXPECT_EQ(pascom.RTENDN, -equilb.GSTF66(4, 4) * f);
  EXPECT_EQ(pascom.PTENDN, -equilb.GSTF66(5, 5) * f);
  EXPECT_GT(pascom.HTENDN, 0.0f);
}

std::string menu(const std::string& reason, const std::string& type, const std::string& values) {
  return "\n ++> " + reason + " in equilibrium position search at offset number   1;\n\n " + type + "(I):" + values +
         "\n\n"
         "     enter \"C\" to Continue with current estimate\n"
         "     enter \"R\" to Resume search from current estimate\n"
         "     enter \"I\" to Intercept & modify " + type + " on the fly\n"
         "     enter \"Z\" to Zero out estimate & retry from scratch, or\n";
}
const std::string kPrompt = "     enter \"A\" to Abort the simulation: ";
const std::string kSteps = "  0.100E+00  0.100E+00  0.100E+00  0.100E-02  0.100E-02  0.100E-02";

// No lines: nothing holds the vessel in surge, sway and yaw. An unknown
// answer shows the menu again; R and Z start new rounds; I edits the
// difference steps, refusing zero and negative ones, and the change stays
// for the run; C accepts the estimate.
TEST_F(SixDof, NullDeterminantMenuAnswers) {
  local2.MAXLN = 0;
  const Result r = scripted({"x", "r", "Z", "i", "0", "-1", "0.2", "", "", "", "c"});
  EXPECT_EQ(tpcm.LBACK, 0);
  EXPECT_EQ(eqfnd3_kept.EPS[0], 0.1f);
  EXPECT_EQ(eqfnd3_kept.EPS[1], 0.1f);
  EXPECT_EQ(eqfnd3_kept.EPS[2], 0.2f);
  EXPECT_EQ(eqfnd3_kept.EPS[3], 0.001f);
  for (float x : r.X) EXPECT_EQ(x, 0.0f);
  const std::string m = menu("Null Determinant", "EPSLN", kSteps) + kPrompt;
  const std::string m2 = menu("Null Determinant", "EPSLN",
                              "  0.100E+00  0.100E+00  0.200E+00  0.100E-02  0.100E-02  0.100E-02") + kPrompt;
  const std::string edits =
      "\n"
      " New EPSLN(1) (c/r for no change): 0\n New EPSLN(2) (c/r for no change): -1\n"
      " New EPSLN(3) (c/r for no change): 0.2\n New EPSLN(4) (c/r for no change): \n"
      " New EPSLN(5) (c/r for no change): \n New EPSLN(6) (c/r for no change): \n";
  EXPECT_EQ(session.screen(), m + "x\n" + m + "r\n" + m + "Z\n" + m + "i\n" + edits + m2 + "c\n");
}

TEST_F(SixDof, AbortFromTheMenu) {
  local2.MAXLN = 0;
  tpcm.LBACK = 3;
  EXPECT_EQ(testing::stop_status([&] { scripted({"A"}); }), platform::kExitError);
  EXPECT_EQ(tpcm.LBACK, 0);
}

// A silent run writes the failure block to the diagnostics file and stops
// with status 1 without asking.
TEST_F(SixDof, SilentRunStops) {
  local2.MAXLN = 0;
  EXPECT_EQ(testing::stop_status([&] { solve(false, false); }), platform::kExitError);
  EXPECT_EQ(diagnostics(), menu("Null Determinant", "EPSLN", kSteps));
  EXPECT_EQ(session.screen(), "");
}

// A singular creator-14 solve restarts with twice the load steps at most
// three times (one iteration each here) before the menu; other creators go
// to the menu at once. Every iteration evaluates the net force and the yaw
// moment: two response updates.
TEST_F(SixDof, SingularTensionLegSolveRestartsThreeTimes) {
  local2.MAXLN = 0;
  struct Case {
    std::int32_t creator;
    bool initflag;
    int iterations;
  };
  for (const Case& c : {Case{kCreatorTlp, false, 4}, Case{kCreatorTlp, true, 4}, Case{kCreatorSpar, false, 1}}) {
    tpcm.CREATR = c.creator;
    updates = 0;
    open_diagnostics();
    EXPECT_EQ(testing::stop_status([&] { solve(true, c.initflag); }), platform::kExitError);
    EXPECT_EQ(updates, 2 * c.iterations) << c.creator << c.initflag;
  }
}

// No water under the keel (depth 30, draft 40): the limiter gives up after
// its bounded halvings and the menu reports a convergence failure with the
// estimate; I edits the estimate itself, C accepts the mean of the last two.
TEST_F(SixDof, NoWaterUnderTheKeel) {
  tpcm.DEPTH = 30.0f;
  const Result r = scripted({"I", "1", "", "", "", "", "", "c"});
  const std::string& screen = session.screen();
  EXPECT_EQ(screen.rfind("\n ++> Convergence failure in equilibrium position search at offset number   1;\n\n XVECT(I):",
                         0),
            0u);
  EXPECT_NE(screen.find("     enter \"I\" to Intercept & modify XVECT on the fly\n"), std::string::npos);
  EXPECT_NE(screen.find(" New XVECT(1) (c/r for no change): 1\n"), std::string::npos);
  EXPECT_EQ(tpcm.LBACK, 0);
  for (float x : r.X) EXPECT_TRUE(std::isfinite(x));
}

// The step test of a case and of its metric conversion: a translation step
// of 0.02 ft at 10 ft (a ratio of 2e-3) is no convergence in either unit
// system, a step of 0.005 ft is; a rotation step of 2e-4 rad at 1 rad is
// none in either. With the bound a bare 0.01 the metric case took 0.0061 m
// as converged.
TEST(SixDofSettling, OneStepInBothUnitSystems) {
  struct Case {
    const char* what;
    int component;  // 0 to 2 translations (ft), 3 to 5 rotations (rad)
    float step;
    bool settled;
  };
  const Case cases[] = {{"surge 0.02 ft", 0, 0.02f, false},    {"sway 0.02 ft", 1, 0.02f, false},
                        {"heave 0.02 ft", 2, 0.02f, false},    {"sway 0.005 ft", 1, 0.005f, true},
                        {"yaw 2e-4 rad", 5, 2.0e-4f, false},   {"roll 5e-5 rad", 3, 5.0e-5f, true}};
  for (const Case& c : cases) {
    for (const std::int32_t units : {kUnitsEnglish, kUnitsMetric}) {
      const float length = units == kUnitsMetric ? 0.3048f : 1.0f;
      Vec6 X = {10.0f * length, 10.0f * length, 10.0f * length, 1.0f, 1.0f, 1.0f};
      Vec6 DX = {};
      DX[static_cast<std::size_t>(c.component)] = c.component < 3 ? c.step * length : c.step;
      tpcm.NUNTS = units;
      EXPECT_EQ(eqfnd3_step_settled(X.data(), DX.data()), c.settled)
          << c.what << (units == kUnitsMetric ? ", metric" : ", English");
    }
  }
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
