// Current drag on mooring lines: a vertical straight line against the closed
// form of its whole drag, fairlead share and set-down; the quadrature count
// of the profiles; excluded lines; the direction-varying path against the
// uniform one; a catenary spread by symmetry; a distance outside the table.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "environment/profile.hpp"
#include "lines/line_case.hpp"
#include "lines/mrstat.hpp"
#include "platform/units.hpp"
#include "statics/element_drag.hpp"
#include "statics/lindrg.hpp"
#include "statics/line_drag_case.hpp"
#include "support/console_session.hpp"
#include "support/stops.hpp"
#include "util/creator_codes.hpp"
#include "util/degrees.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::ConsoleSession;
using testing::midpoint;

constexpr double kRad = 57.2957764;

// What LINDRG hands back.
struct Result {
  float FCURNTQ = -1, CURFANG = -1, TCURNTQ = -1, XYCRMG = -1, XYCRMB = -1;
  float FCLTOT[150], FCLPAR[150], FCLPRP[150], DZ[150], DTZ[150];
  logical SPRDCRNT = -1;
  Result() {
    for (int i = 0; i < 150; ++i) FCLTOT[i] = FCLPAR[i] = FCLPRP[i] = DZ[i] = DTZ[i] = -7.0f;
  }
};

Result run(std::int32_t minln, std::int32_t maxln, const float* RANCQ, const float* ANGDPQ, logical flex = 0) {
  Result r;
  const float ZANCQ[150] = {};
  LINDRG(minln, maxln, RANCQ, ZANCQ, ANGDPQ, r.FCURNTQ, r.CURFANG, r.TCURNTQ, r.XYCRMG, r.XYCRMB, r.FCLTOT, r.FCLPAR,
         r.FCLPRP, flex, r.DZ, r.DTZ, r.SPRDCRNT);
  return r;
}

// A line hanging straight down from a fairlead at the water line: 50 m of
// 100 mm, Cd 1.2, weighing 0.1 t/m, top tension 20 t (15 t at its lower
// end), metric, water 1025, gravity 9.8, uniform 2 kn toward 30 degrees.
class VerticalLine : public ::testing::Test {
 protected:
  void SetUp() override {
    tpcm.CREATR = kCreatorSpreadMooring;
    tpcm.EDUNIT = platform::kScreenUnit;
    testing::metric_line({{50.0f, 0.1f, 100.0f, 1.2f}});
    testing::uniform_current(2.0f, 30.0f);
    tpcm.LCSTCR = 1;
    tpcm.NLIN = 1;
    tpcm.NTYP = 1;
    tpcm.LINTYP(1, 1) = 1;
    tpcm.ANCTYP(1) = 0;
    tpcm.ANCHGT(1) = 40.0f;
    tpcm.v1.DRAFT = 10.0f;
    tpcm.v1.VKG = 12.0f;
    tpcm.v1.NTAB = 3;
    tpcm.RMCTR(3) = 25.0f;
    for (int line = 1; line <= 2; ++line) {
      tpcm.RFLD(3, line) = 10.0f;  // at the water line
      lincom.LINEID(line) = 1;
    }
    LINCOM& L = lincom;
    L.MIDLYR = 1;
    L.TOTWT(1) = 5.0f;
    for (int row = 1; row <= 3; ++row) {
      L.HLOD(row) = static_cast<float>(row - 1);
      L.ANCDST(row, 1, 1) = 10.0f * static_cast<float>(row - 1);
      L.TOPTEN(row, 1, 1) = 20.0f;
      L.TOPANG(row, 1, 1) = 1.5f;
      L.BOTANG(row, 1, 1) = 1.5f;
    }
    ANGDPQ[0] = ANGDPQ[1] = 90.0f;
  }
  // Closed forms: the drag below z is K (z + 50), the weight 1/T^2 with
  // T = 15 + 0.1 (z + 50).
  static constexpr double K = 0.2644 * 0.1 * 1.2 * 4.0;
  static double T(double z) { return 15.0 + 0.1 * (z + 50.0); }
  static double whole_drag() { return 0.5 * testing::water_mass() * K * 50.0; }
  static double share() {
    const double avg = K * 100.0 * (std::log(20.0 / 15.0) - 0.25) / (10.0 * (1.0 / 15.0 - 1.0 / 20.0));
    return whole_drag() - 0.5 * testing::water_mass() * avg;
  }
  float RANCQ[150] = {};
  float ANGDPQ[150] = {};
  ConsoleSession session{{"", "", ""}};
};

TEST_F(VerticalLine, WholeDragAndFairleadShare) {
  const Result r = run(1, 1, RANCQ, ANGDPQ);
  // Whole drag 1/2 rho Cd D V^2 L: 0.33185 t.
  const float whole = 0.5f * 0.001f * 1025.0f / 9.8f * FXINTEG(0.0f, 0.0f, 1.0f, 1, 51, 1, 0.0f, 0.001f, 0.2644f);
  EXPECT_NEAR(whole, 0.33185, 5e-5);
  EXPECT_NEAR(whole, whole_drag(), 1e-5);
  // The fairlead carries less; for a single straight line the total is the
  // fairlead share alone.
  EXPECT_NEAR(r.FCLTOT[0], share(), 1e-5);
  EXPECT_LT(r.FCLTOT[0], whole);
  EXPECT_EQ(r.FCURNTQ, r.FCLTOT[0]);
  // Current at 30 degrees to a line running toward 90.
  EXPECT_NEAR(r.FCLPAR[0], share() * std::cos(60.0 / kRad), 1e-5);
  EXPECT_NEAR(r.FCLPRP[0], share() * std::sin(60.0 / kRad), 1e-5);
  EXPECT_FLOAT_EQ(r.CURFANG, 30.0f / kDegPerRad);
  EXPECT_EQ(r.TCURNTQ, 0.0f);
  EXPECT_NEAR(r.XYCRMG, (12.0 - 10.0) * share(), 1e-5);
  EXPECT_NEAR(r.XYCRMB, (25.0 - 10.0) * share(), 1e-5);
  EXPECT_EQ(r.SPRDCRNT, 0);
  // No set-down asked: untouched.
  EXPECT_EQ(r.DZ[0], -7.0f);
  EXPECT_EQ(r.DTZ[0], -7.0f);
}

// Only the submerged part drags: the fairlead 5 above the water and 55 m of
// line leave the same 50 m wetted.
TEST_F(VerticalLine, FairleadAboveTheWater) {
  tpcm.SLEN(1, 1) = 55.0f;
  tpcm.RFLD(3, 1) = 15.0f;
  run(1, 1, RANCQ, ANGDPQ);
  const float whole = 0.5f * 0.001f * 1025.0f / 9.8f * FXINTEG(0.0f, 5.0f, 1.0f, 1, 51, 1, 0.0f, 0.001f, 0.2644f);
  EXPECT_NEAR(whole, 0.33185, 5e-5);
}

// Set-down of the vertical line: -1.5 times the integral of (remaining drag -
// half the water mass times the drag below)^2 / T^2; no angle terms.
TEST_F(VerticalLine, SetDownTerms) {
  const Result r = run(1, 1, RANCQ, ANGDPQ, 1);
  const double rest = whole_drag() - share();
  const double m = 0.5 * testing::water_mass();
  const double expected = -1.5 * midpoint(-50.0, 0.0, 100000, [&](double z) {
    const double d = rest - m * K * (z + 50.0);
    return d * d / (T(z) * T(z));
  });
  EXPECT_NEAR(r.DZ[0], expected, 1e-4 * std::fabs(expected));
  EXPECT_EQ(r.DTZ[0], 0.0f);
  EXPECT_EQ(r.DZ[1], -7.0f);  // no line of type 2
}

TEST_F(VerticalLine, ExcludedLineChangesNothing) {
  tpcm.NLIN = 2;
  const Result alone = run(1, 1, RANCQ, ANGDPQ, 1);
  lincom.LINEID(2) = 1 + kLineExcluded + 1;  // type 1, excluded
  RANCQ[1] = 5.0f;
  const Result both = run(1, 2, RANCQ, ANGDPQ, 1);
  EXPECT_EQ(both.FCURNTQ, alone.FCURNTQ);
  EXPECT_EQ(both.CURFANG, alone.CURFANG);
  EXPECT_EQ(both.XYCRMG, alone.XYCRMG);
  EXPECT_EQ(both.XYCRMB, alone.XYCRMB);
  EXPECT_EQ(both.FCLTOT[0], alone.FCLTOT[0]);
  EXPECT_EQ(both.DZ[0], alone.DZ[0]);
  EXPECT_EQ(both.FCLTOT[1], -7.0f);
  EXPECT_EQ(both.FCLPAR[1], -7.0f);
  EXPECT_EQ(both.FCLPRP[1], -7.0f);
}

// A user profile with a heading per point, all at the surface heading: the
// direction-varying path gives the uniform path's results, the direction
// of the sum is the current's; a point turning away is reported.
TEST_F(VerticalLine, DirectionVaryingPathAgreesWithTheUniformOne) {
  const Result uniform = run(1, 1, RANCQ, ANGDPQ, 1);
  tpcm.LCSTCR = 3;
  const Result varying = run(1, 1, RANCQ, ANGDPQ, 1);
  EXPECT_EQ(varying.SPRDCRNT, 0);
  EXPECT_NEAR(varying.FCLTOT[0], uniform.FCLTOT[0], 1e-6);
  EXPECT_NEAR(varying.FCLPAR[0], uniform.FCLPAR[0], 1e-6);
  EXPECT_NEAR(varying.FCLPRP[0], uniform.FCLPRP[0], 1e-6);
  EXPECT_NEAR(varying.CURFANG, uniform.CURFANG, 1e-6);
  EXPECT_NEAR(varying.DZ[0], uniform.DZ[0], 1e-5 * std::fabs(uniform.DZ[0]));
  curprof.CURHDGPF(2) = 40.0f;
  EXPECT_EQ(run(1, 1, RANCQ, ANGDPQ).SPRDCRNT, 1);
}

// An anchor distance outside the table is reported on the screen; the user
// may go on with the extrapolated line or end the run.
TEST_F(VerticalLine, DistanceOutsideTheTable) {
  RANCQ[0] = 25.0f;
  session.keyboard({""});
  EXPECT_EQ(testing::stop_status([&] { run(1, 1, RANCQ, ANGDPQ); }), testing::kNoStop);
  EXPECT_NE(session.screen().find(" ++> BSCRCH: Nonzero IER ="), std::string::npos);
  EXPECT_NE(session.screen().find("in LINDRG"), std::string::npos);
  session.keyboard({"A"});
  EXPECT_EQ(testing::stop_status([&] { run(1, 1, RANCQ, ANGDPQ); }), platform::kExitOk);
}

// Two points per finest spacing over the depth, at least 51.
TEST(LineDragPoints, FollowTheFinestProfileSpacing) {
  ConsoleSession session;
  tpcm.DEPTH = 100.0f;
  tpcm.CURSPD = 2.0f;
  tpcm.LCURNT = 1;
  struct Case {
    const char* name;
    std::int32_t LCSTCR;
    std::int32_t expected;
  } cases[] = {
      {"1/7 power law at depth 100: finest spacing 2.5", 0, 81},
      {"uniform: spacing 0.2 x depth", 1, 51},
  };
  for (const Case& c : cases) {
    reset_profile_state();
    tpcm.LCSTCR = c.LCSTCR;
    float dz = 0.0f;
    CURPROF_INIT(10.0f, dz, 6, 5);
    EXPECT_EQ(line_drag_points(), c.expected) << c.name;
  }
  // A first point at depth 0 has no spacing.
  testing::set_profile(2.0f, 0.0f, {{0.0f, 2.0f, 0.0f}, {1.0f, 2.0f, 0.0f}});
  EXPECT_EQ(line_drag_points(), 51);
}

// The spread of four chain catenaries of 3 in, Cd 1.2 (1/7 law current
// toward 0): lines at
// 45 and 315 degrees, and at 135 and 225, mirror each other; every line's
// fairlead share lies below its whole drag.
class CatenarySpread : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::spread_case();
    tpcm.v1.VKG = 20.0f;
    ASSERT_EQ(testing::stop_status(MRSTAT), testing::kNoStop);
    tpcm.CURSPD = 2.0f;
    tpcm.CURHDG = 0.0f;
    tpcm.LCURNT = 1;
    tpcm.LCSTCR = 0;
    tpcm.DIAM(1, 1) = 3.0f;  // inches
    tpcm.COFDMT(1, 1) = 1.2f;
    float dz = 0.0f;
    CURPROF_INIT(40.0f, dz, 41, 5);
    for (int line = 1; line <= 4; ++line) {
      RANCQ[line - 1] = lincom.RANC(line);
      ANGDPQ[line - 1] = tpcm.ANGDEP(line);
    }
  }
  float RANCQ[150] = {};
  float ANGDPQ[150] = {};
  ConsoleSession session{{"", "", "", ""}};
};

TEST_F(CatenarySpread, MirroredLinesShareAlike) {
  const Result r = run(1, 4, RANCQ, ANGDPQ);
  for (int line = 0; line < 4; ++line) EXPECT_GT(r.FCLTOT[line], 0.0f) << line;
  EXPECT_NEAR(r.FCLTOT[3], r.FCLTOT[0], 1e-5f * r.FCLTOT[0]);
  EXPECT_NEAR(r.FCLTOT[2], r.FCLTOT[1], 1e-5f * r.FCLTOT[1]);
  EXPECT_NEAR(r.FCURNTQ, r.FCLTOT[0] + r.FCLTOT[1] + r.FCLTOT[2] + r.FCLTOT[3], 1e-5f * r.FCURNTQ);
  EXPECT_EQ(r.CURFANG, 0.0f);
  // Line 4 is the last one processed: its catenary is the current line.
  const float sinfc2 = static_cast<float>(std::pow(std::sin(-315.0 / kRad), 2));
  const float zlintop = tpcm.RFLD(3, 4) - tpcm.v1.DRAFT;
  const float whole = 0.5f * 0.001f * tpcm.DWATR / wavcom.G *
                      FXINTEG(0.0f, zlintop, sinfc2, 4, line_drag_points(), 0, 0.0f, 0.0833f, 2.846f);
  EXPECT_LT(r.FCLTOT[3], whole);
  EXPECT_GT(r.FCLTOT[3], 0.1f * whole);
}

// Lines running toward 0 degrees: the direction-varying path's global sums
// are the uniform path's line sums, so the shares agree.
TEST_F(CatenarySpread, DirectionVaryingPathAlongTheLines) {
  for (float& a : ANGDPQ) a = 0.0f;
  const Result uniform = run(1, 4, RANCQ, ANGDPQ);
  tpcm.LCSTCR = 3;
  const Result varying = run(1, 4, RANCQ, ANGDPQ);
  for (int line = 0; line < 4; ++line) {
    EXPECT_NEAR(varying.FCLTOT[line], uniform.FCLTOT[line], 1e-5f * uniform.FCLTOT[line]) << line;
    EXPECT_NEAR(varying.FCLPAR[line], uniform.FCLPAR[line], 1e-5f * uniform.FCLTOT[line]) << line;
  }
  EXPECT_NEAR(varying.CURFANG, 0.0f, 1e-6f);
}

// The six-degree-of-freedom cases look the line up by row and layer at the
// pose's fairlead offset: at no offset, in a one-layer table, the state of
// the middle layer, so the same drag.
TEST_F(CatenarySpread, SixDegreeOfFreedomLookupAgreesAtNoOffset) {
  const Result planar = run(1, 4, RANCQ, ANGDPQ);
  tpcm.CREATR = kCreatorSpar;
  const Result six = run(1, 4, RANCQ, ANGDPQ);
  for (int line = 0; line < 4; ++line) {
    EXPECT_NEAR(six.FCLTOT[line], planar.FCLTOT[line], 1e-3f * planar.FCLTOT[line]) << line;
  }
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
