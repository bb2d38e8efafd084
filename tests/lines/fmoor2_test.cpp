// Six-degree-of-freedom mooring forces from the tables of a four-line spread:
// the zero pose, the plan stiffness against its closed form, the energy
// against the forces it stores, the perturbation modes, exclusion, the pose
// angles, the out-of-span warning, and the planar forces of FMOOR.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "lines/fmoor.hpp"
#include "lines/fmoor2.hpp"
#include "lines/line_case.hpp"
#include "lines/loadup.hpp"
#include "lines/mrstat.hpp"
#include "records/lincom.hpp"
#include "records/tpcm.hpp"
#include "support/console_session.hpp"
#include "util/degrees.hpp"
#include "util/tables.hpp"
#include "support/stops.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

// Per-line results and the stored geometry of one evaluation.
struct LineResults {
  std::array<float, kMaxLines> TOPTH{}, TOPTZ{}, TOPTT{}, TOPAN{}, BOTLIN{}, BOTAN{}, LINERG{};
  std::array<float, kMaxLines> RANCP{}, ZANCP{}, ANGDPP{};
  std::array<std::int32_t, kMaxLines> LINEID{};

  MooringLines lines(std::int32_t ieqset = kNoLineGeometry) {
    LINEID = {};
    for (int i = 0; i < kMaxLines; ++i) LINEID[static_cast<std::size_t>(i)] = lincom.LINEID(i + 1);
    return MooringLines{tpcm.ANGDEP.data(), ANGDPP.data(), lincom.RANC.data(), RANCP.data(), ZANCP.data(),
                        tpcm.RFLD.data(),   LINEID.data(), 1,                  tpcm.NLIN,    ieqset,
                        0,                  TOPTH.data(),  TOPTZ.data(),       TOPTT.data(), TOPAN.data(),
                        BOTLIN.data(),      BOTAN.data(),  LINERG.data()};
  }
};

MooringPose pose(float x = 0, float y = 0, float z = 0, std::array<float, 3> axis = {1, 0, 0}, float deg = 0) {
  return MooringPose{{x, y}, 0.0f, 0.0f, z, {axis[0], axis[1], axis[2]}, deg, 1.0f};
}

class Spread : public ::testing::Test {
 protected:
  void build(std::int32_t layers = 1, float span = 0.0f) {
    testing::spread_case(layers, span);
    ASSERT_EQ(testing::stop_status(MRSTAT), testing::kNoStop);
    tables = run_mooring_tables();
  }
  MooringLoads evaluate(const MooringPose& p, LineResults& r, const MooringPerturbation& mode = {},
                        MooringCentres centres = {0, 0, 0, 0, 0, 0}) {
    MooringLoads out{};
    MooringLines lines = r.lines(kStoreLineGeometry);
    FMOOR2(out, p, mode, tables, lines, centres, warn);
    return out;
  }
  testing::ConsoleSession session{{"", "", ""}};
  MooringTables tables{};
  MooringWarning warn{0, 0, platform::kDiagnosticsUnit, platform::kKeyboardUnit};
};

TEST_F(Spread, ZeroPoseKeepsTheReferenceGeometry) {
  build();
  LineResults r;
  const MooringLoads out = evaluate(pose(), r);
  EXPECT_NEAR(out.FGXMOR, 0.0f, 1e-3);
  EXPECT_NEAR(out.FGYMOR, 0.0f, 1e-3);
  EXPECT_EQ(out.PITANG, 0.0f);
  EXPECT_EQ(out.ROLANG, 0.0f);
  EXPECT_EQ(out.YAWANG, 0.0f);
  for (int L = 1; L <= 4; ++L) {
    EXPECT_NEAR(r.TOPTH[L - 1], 100.0f, 1e-3);
    EXPECT_EQ(r.RANCP[L - 1], lincom.RANC(L));
    EXPECT_EQ(r.ZANCP[L - 1], 0.0f);
    EXPECT_NEAR(std::remainder(r.ANGDPP[L - 1] - tpcm.ANGDEP(L), 360.0f), 0.0f, 1e-3);
  }
  // Four equal lines pull down by four times their vertical force.
  EXPECT_NEAR(out.FGZMOR, 4 * r.TOPTZ[0], 1e-2);
  EXPECT_NEAR(out.FVZMOR, out.FGZMOR, 1e-3);
}

// Plan stiffness by +-0.01 offsets: -sum[k e e' + (H/R)(I - e e')], k the
// slope of the table segment the line sits in.
TEST_F(Spread, PlanStiffnessMatchesTheClosedForm) {
  build();
  const testing::PlanStiffness plan = testing::spread_plan_stiffness();
  const auto& K = plan.K;
  const float d = 0.01f;
  LineResults r;
  for (int j = 0; j < 2; ++j) {
    const MooringLoads plus = evaluate(pose(j == 0 ? d : 0, j == 1 ? d : 0), r);
    const MooringLoads minus = evaluate(pose(j == 0 ? -d : 0, j == 1 ? -d : 0), r);
    const double Kx = (plus.FGXMOR - minus.FGXMOR) / (2 * d);
    const double Ky = (plus.FGYMOR - minus.FGYMOR) / (2 * d);
    EXPECT_NEAR(Kx, K[0][j], 2e-3 * std::fabs(K[0][0])) << j;
    EXPECT_NEAR(Ky, K[1][j], 2e-3 * std::fabs(K[0][0])) << j;
  }
}

// One layer: a line's energy is the integral of H over its end distance from
// row 1, and the forces are minus the gradient of the total.
TEST_F(Spread, EnergyIsTheWorkOfTheHorizontalLoad) {
  build();
  const LINCOM& L = lincom;
  LineResults r;
  const MooringLoads out = evaluate(pose(6, -4), r);
  for (int line = 1; line <= 4; ++line) {
    // Fine trapezoids of LOADUP's horizontal load over the distance.
    const float x0 = L.ANCDST(1, 1, 1), x1 = r.RANCP[static_cast<std::size_t>(line - 1)];
    const int steps = 20000;
    double E = 0;
    auto load = [&](float x) {
      float DELZ, DELLAY, H, T, V, A, B, G;
      std::int32_t MIN, IL;
      LOADUP(x, 0.0f, 30.0f, 40.0f, 1, 1, 0.0f, 1, 0.0f, 90, L.HLOD.data(), tpcm.ANCHGT.data(), L.TOTWT.data(),
             L.ANCDST, L.TOPTEN, L.BOTLEN, L.TOPANG, L.BOTANG, DELZ, MIN, DELLAY, L.TT_SPLINE_DERIV,
             L.ZDIST_ARR.data(), H, T, V, A, B, G, IL, platform::kDiagnosticsUnit, 5);
      return static_cast<double>(H);
    };
    for (int i = 0; i < steps; ++i) {
      const float a = x0 + (x1 - x0) * static_cast<float>(i) / steps;
      const float b = x0 + (x1 - x0) * static_cast<float>(i + 1) / steps;
      E += 0.5 * (b - a) * (load(a) + load(b));
    }
    EXPECT_NEAR(r.LINERG[static_cast<std::size_t>(line - 1)], E, 1e-4 * E) << line;
  }
  // A step within one table segment, wide enough for the energy's float sum.
  const float d = 1.0f;
  const MooringLoads px = evaluate(pose(6 + d, -4), r), mx = evaluate(pose(6 - d, -4), r);
  const MooringLoads py = evaluate(pose(6, -4 + d), r), my = evaluate(pose(6, -4 - d), r);
  EXPECT_NEAR(-(px.ERGMOR - mx.ERGMOR) / (2 * d), out.FGXMOR, 0.02 * std::fabs(out.FGXMOR));
  EXPECT_NEAR(-(py.ERGMOR - my.ERGMOR) / (2 * d), out.FGYMOR, 0.02 * std::fabs(out.FGYMOR));
}

// Several layers: the energy also holds the work of lifting the fairlead, so
// the vertical force is minus its height gradient.
TEST_F(Spread, EnergyOfSeveralLayersHoldsTheVerticalWork) {
  build(5, 40.0f);
  LineResults r;
  const float d = 0.5f;
  const MooringLoads mid = evaluate(pose(3, 2, 4.0f), r);
  const MooringLoads up = evaluate(pose(3, 2, 4.0f + d), r), down = evaluate(pose(3, 2, 4.0f - d), r);
  EXPECT_NEAR(-(up.ERGMOR - down.ERGMOR) / (2 * d), mid.FGZMOR, 0.01 * std::fabs(mid.FGZMOR));
}

// Mode 3 with one line whose body force is k q: k (q q' - q.q I).
TEST_F(Spread, AccumulatedRotationalTermOfOneLine) {
  build();
  LineResults r;
  MooringLines lines = r.lines();
  lines.MAXLN = 1;
  MooringLoads out{};
  FMOOR2(out, pose(), {}, tables, lines, {0, 0, 0, 0, 0, 0}, warn);
  const float Fv[3] = {out.FVXMOR, out.FVYMOR, out.FVZMOR};
  const float k = 0.5f;
  // The rotation centre placed so that the lever arm is Fv / k.
  const MooringCentres c{0, 0, 0, tpcm.RFLD(1, 1) - Fv[0] / k, tpcm.RFLD(2, 1) - Fv[1] / k,
                         tpcm.RFLD(3, 1) - Fv[2] / k};
  float asmcor[9] = {};
  MooringPerturbation mode;
  mode.DRVFLG = kMoorAccumulate;
  mode.ASMCOR = asmcor;
  FMOOR2(out, pose(), mode, tables, lines, c, warn);
  float q[3], qq = 0;
  for (int i = 0; i < 3; ++i) {
    q[i] = (tpcm.RFLD(i + 1, 1) - (&c.ROTCTX)[i]);
    qq += q[i] * q[i];
  }
  float trace = 0;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      const float expected = k * (q[i] * q[j] - (i == j ? qq : 0.0f));
      EXPECT_NEAR(asmcor[j * 3 + i], expected, 1e-3f * k * qq) << i << j;
    }
    trace += asmcor[i * 3 + i];
  }
  EXPECT_NEAR(trace, -2 * k * qq, 1e-3f * k * qq);
}

// Perturbations by an identity rotation and a translation e: the fairleads
// move by e (body axes and earth axes agree at heading 0), the earth moment of
// mode 2 gains e x F.
TEST_F(Spread, PerturbationModesTranslateTheFairleads) {
  build();
  LineResults r;
  const MooringLoads shifted = evaluate(pose(2.0f, -1.0f), r);
  const float I[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  const float e[6] = {2.0f, -1.0f, 0.0f, 0, 0, 0};
  for (std::int32_t flag : {kMoorPerturbBody, kMoorPerturbEarth}) {
    MooringPerturbation mode;
    mode.DRVFLG = flag;
    mode.EPSROT = I;
    mode.TRIMHL = I;
    mode.EPS = e;
    const MooringLoads out = evaluate(pose(), r, mode);
    EXPECT_NEAR(out.FGXMOR, shifted.FGXMOR, 1e-3) << flag;
    EXPECT_NEAR(out.FGYMOR, shifted.FGYMOR, 1e-3) << flag;
    EXPECT_NEAR(out.FGZMOR, shifted.FGZMOR, 1e-3) << flag;
    EXPECT_NEAR(out.TVZMOR, shifted.TVZMOR, 1e-2) << flag;
  }
  MooringPerturbation earth;
  earth.DRVFLG = kMoorPerturbEarth;
  earth.EPSROT = I;
  earth.EPS = e;
  const MooringLoads out = evaluate(pose(), r, earth);
  const float F[3] = {out.FGXMOR, out.FGYMOR, out.FGZMOR};
  const float exF[3] = {e[1] * F[2] - e[2] * F[1], e[2] * F[0] - e[0] * F[2], e[0] * F[1] - e[1] * F[0]};
  EXPECT_NEAR(out.TGXMOR, shifted.TGXMOR + exF[0], 0.05);
  EXPECT_NEAR(out.TGYMOR, shifted.TGYMOR + exF[1], 0.05);
  EXPECT_NEAR(out.TGZMOR, shifted.TGZMOR + exF[2], 0.05);
}

TEST_F(Spread, ExcludedLineContributesNothing) {
  build();
  lincom.LINEID(2) = 1 + kLineExcluded;
  LineResults r;
  r.TOPTH[1] = r.LINERG[1] = 99;
  const MooringLoads out = evaluate(pose(), r);
  EXPECT_EQ(r.TOPTH[1], 0.0f);
  EXPECT_EQ(r.LINERG[1], 0.0f);
  EXPECT_EQ(r.RANCP[1], lincom.RANC(2));
  EXPECT_EQ(r.ANGDPP[1], tpcm.ANGDEP(2));
  // Line 2 (toward 135 degrees) missing: the rest pull toward -x, +y... net.
  EXPECT_NEAR(out.FGXMOR, -r.TOPTH[0] * std::cos(135 / kDegPerRad5), 1e-2);
  EXPECT_NEAR(out.ERGMOR, r.LINERG[0] + r.LINERG[2] + r.LINERG[3], 1e-2);
}

// Pure yaw: the yaw angle is the turn up to 90 degrees (an arcsine beyond).
TEST_F(Spread, YawAngleOfAPureYaw) {
  build();
  LineResults r;
  for (const auto& [turn, yaw] : {std::pair{30.0f, 30.0f}, std::pair{90.0f, 90.0f}, std::pair{120.0f, 60.0f}}) {
    const MooringLoads out = evaluate(pose(0, 0, 0, {0, 0, 1}, turn), r);
    EXPECT_NEAR(out.YAWANG * kDegPerRad5, yaw, 1e-3) << turn;
    EXPECT_NEAR(out.PITANG, 0.0f, 1e-6);
    EXPECT_NEAR(out.ROLANG, 0.0f, 1e-6);
  }
  // A roll of 10 degrees about x and a pitch of 10 about y.
  EXPECT_NEAR(evaluate(pose(0, 0, 0, {1, 0, 0}, 10), r).ROLANG * kDegPerRad5, 10.0f, 1e-3);
  EXPECT_NEAR(evaluate(pose(0, 0, 0, {0, 1, 0}, 10), r).PITANG * kDegPerRad5, 10.0f, 1e-3);
}

// A fairlead out of the tables' span: one warning while the latch is set, the
// line still evaluated; a tendon above the span is not warned about.
TEST_F(Spread, OutOfSpanWarnsOnce) {
  build();
  warn.IOSCRN = platform::kScreenUnit;
  LineResults r;
  evaluate(pose(0, 0, 1.5f), r);
  EXPECT_EQ(warn.IOFLAG, kSpanWarned);
  EXPECT_EQ(warn.SPNERR, 4);
  EXPECT_NE(session.screen().find("\n ++> Warning: A vertical translation of amount     1.50 has carried\n"
                                  "     fairlead number  1 outside the bounds of the specified vertical\n"
                                  "     interpolation span. This may lead to interpolation errors.\n"
                                  "     Consider increasing the vertical interpolation span.\n\n"),
            std::string::npos)
      << session.screen();
  EXPECT_EQ(session.keys_left(), 2u);
  evaluate(pose(0, 0, 2.0f), r);
  EXPECT_EQ(session.keys_left(), 2u);
  // Rotation and combined texts.
  warn.IOFLAG = 0;
  evaluate(pose(0, 0, 0, {1, 0, 0}, 5.0f), r);
  EXPECT_NE(session.screen().find(" ++> Warning: A rotation of amount   5.0 degrees about direction\n"
                                  "     ( 1.0,  .0,  .0) has carried fairlead number  1 outside \n"),
            std::string::npos)
      << session.screen();
  // "A" at the prompt ends the run as the user chose.
  session.keyboard({"A"});
  warn.IOFLAG = 0;
  EXPECT_EQ(testing::stop_status([&] { evaluate(pose(0, 0, 3.0f), r); }), 0);
  // Tendons above the span: no message, the latch and SPNERR still set.
  session.keyboard({});
  warn.IOFLAG = 0;
  warn.SPNERR = 0;
  tpcm.TENDON_FLG = 1;
  MooringLoads out{};
  MooringLines lines = r.lines();
  lines.TENDON_FLG = 1;
  FMOOR2(out, pose(0, 0, 3.0f), {}, tables, lines, {0, 0, 0, 0, 0, 0}, warn);
  EXPECT_EQ(warn.IOFLAG, kSpanWarned);
  EXPECT_EQ(warn.SPNERR, 4);
  EXPECT_EQ(session.screen(), "");
}

// FMOOR reads the middle layer alone and turns the heading itself: on planar
// poses its plan forces and yaw moment are those of FMOOR2.
TEST_F(Spread, PlanarForcesAgreeWithFmoor) {
  build();
  LineResults r;
  const float xcentr = 10.0f;
  for (const auto& [x, y, deg] : {std::tuple{0.0f, 0.0f, 0.0f}, std::tuple{12.0f, -7.0f, 0.0f},
                                  std::tuple{-5.0f, 4.0f, 6.0f}, std::tuple{0.0f, 0.0f, -10.0f}}) {
    const MooringLoads six = evaluate(pose(x, y, 0, {0, 0, 1}, deg), r, {}, {3, -2, 8, xcentr, 0, 0});
    float FX, FY, FZ, TX, TY, TZ;
    const float rves[3] = {x, y, 0};
    std::array<float, kMaxLines> rancp{}, angdpp{};
    FMOOR(FX, FY, FZ, TX, TY, TZ, rves, deg / kDegPerRad, 0.0f, 0.0f, 0.0f, lincom.HLOD.data(), tpcm.ANGDEP.data(),
          angdpp.data(), lincom.ANCDST, lincom.TOPTEN, lincom.BOTLEN, lincom.TOPANG, lincom.BOTANG, lincom.MIDLYR,
          lincom.RANC.data(), rancp.data(), tpcm.RFLD.data(), r.LINEID.data(), 1, 4, 90, 3.0f, -2.0f, 8.0f, 0, 41, 5,
          kStoreLineGeometry, xcentr, 0);
    SCOPED_TRACE(deg);
    EXPECT_NEAR(FX, six.FGXMOR, 1e-3 * 100);
    EXPECT_NEAR(FY, six.FGYMOR, 1e-3 * 100);
    EXPECT_NEAR(TZ, six.TVZMOR, 1e-3 * 100 * 100);
    for (int L = 0; L < 4; ++L) EXPECT_NEAR(rancp[static_cast<std::size_t>(L)], r.RANCP[static_cast<std::size_t>(L)], 1e-2);
  }
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
