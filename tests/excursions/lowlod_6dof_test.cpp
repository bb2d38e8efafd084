// The low-frequency extreme-load stage of the products whose vessel pulls
// down as it moves off: the spar's six-degree-of-freedom snapshots, the
// tension-leg platform on legs, and what both change in the turnarounds,
// the roll and pitch deviations and the printed notes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <string>
#include <vector>

#include "excursions/lowlod.hpp"
#include "excursions/lowlod_linear_mooring.hpp"
#include "excursions/snapshot_load.hpp"
#include "excursions/tension_leg_spread.hpp"
#include "platform/units.hpp"
#include "records/equilb.hpp"
#include "records/ergcom.hpp"
#include "records/lincom.hpp"
#include "records/outcom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "support/capture_unit.hpp"
#include "support/console_session.hpp"
#include "util/creator_codes.hpp"
#include "util/degrees.hpp"
#include "util/report.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using namespace lowlod_steps;
using testing::CapturedUnit;
using testing::LinearMooring;

// Pull-down law z = A r^2 + B r^4 of the fixtures.
constexpr float kPullA = 1.0e-4f;
constexpr float kPullB = 2.0e-9f;

double pull_down(double x, double y) {
  const double r2 = x * x + y * y;
  return kPullA * r2 + kPullB * r2 * r2;
}

// The net force of the linear spread on a fairlead at (x, y): each line of
// H = 100 + 2 (d - 1000) pulls toward its anchor 1000 away along +x, +y, -x,
// -y.
void spread_force(double x, double y, double& fx, double& fy) {
  const double anchors[4][2] = {{1000, 0}, {0, 1000}, {-1000, 0}, {0, -1000}};
  fx = fy = 0.0;
  for (const auto& a : anchors) {
    const double vx = a[0] - x, vy = a[1] - y;
    const double d = std::hypot(vx, vy);
    const double h = 100.0 + 2.0 * (d - 1000.0);
    fx += h * vx / d;
    fy += h * vy / d;
  }
}

// The linear law at a distance.
float law(float d) { return 100.0f + 2.0f * (d - 1000.0f); }

const FArray<float, 4, 3>& pose_of(std::int32_t k) {
  const OUTCOM& o = outcom;
  switch (k) {
    case 1: return o.GXMAXQ;
    case 2: return o.GYMAXQ;
    case 3: return o.GXMINQ;
    default: return o.GYMINQ;
  }
}

// LOWLOD with its report and diagnostics going to files.
void run_lowlod() {
  CapturedUnit report(kReportFileUnit, "LOWOUT.ktxt");
  CapturedUnit diagnostics(platform::kDiagnosticsUnit, "Diagnostics.ktxt");
  LOWLOD();
}

// Roll and pitch deviations of the wind: 0.03 and 0.04 radians.
void tilting_wind() {
  equilb.VRWND4() = 0.03f;
  equilb.VRWND5() = 0.04f;
}

// The spar: every turnaround carries its pull-down, the snapshot loads come
// from the six-degree-of-freedom evaluation at the offset pose, and they
// equal the closed-form force of the linear spread at that pose, turned into
// the vessel's heading axes; the mean pose balances.
TEST(Lowlod6Dof, SparSnapshotsMatchTheLinearSpread) {
  LinearMooring m;
  tpcm.CREATR = kCreatorSpar;
  EQUILB& e = equilb;
  e.DZDRPUL2 = kPullA, e.DZDRPUL4 = kPullB;
  for (int L = 1; L <= 4; ++L) lincom.ZANCP(L) = 0.0f;
  run_lowlod();
  const OUTCOM& o = outcom;
  const LINCOM& c = lincom;
  for (std::int32_t lv = 1; lv <= 3; ++lv) {
    for (std::int32_t k = 1; k <= 4; ++k) {
      SCOPED_TRACE(::testing::Message() << "level " << lv << " turnaround " << k);
      const FArray<float, 4, 3>& q = pose_of(k);
      const double x = q(1, lv), y = q(2, lv), h = q(3, lv);
      ASSERT_GT(std::hypot(x, y), 1.0);  // a real offset
      EXPECT_NEAR(q(4, lv), pull_down(x, y), 1e-5);
      double fx = 0, fy = 0;
      spread_force(x, y, fx, fy);
      const std::int32_t col = snapshot_load_column(lv, (k == 1 || k == 3) ? 1 : 2, k <= 2 ? 1 : 2);
      EXPECT_NEAR(o.LFVARR(1, col), fx * std::cos(h) + fy * std::sin(h), 2e-3);
      EXPECT_NEAR(o.LFVARR(2, col), fy * std::cos(h) - fx * std::sin(h), 2e-3);
      EXPECT_NEAR(o.LFVARR(3, col), 0.0, 1e-4);
    }
    // The pure mode extremes pull down too.
    for (const FArray<float, 4, 3>* q : {&o.GRMAX, &o.GRMIN, &o.GPMAX, &o.GPMIN})
      EXPECT_NEAR((*q)(4, lv), pull_down((*q)(1, lv), (*q)(2, lv)), 1e-5) << lv;
    // The line states of turnaround 1: the distance from the pose to each
    // anchor and the fairlead's pull-down.
    const double x = o.GXMAXQ(1, lv), y = o.GXMAXQ(2, lv);
    EXPECT_NEAR(c.RXMAXQ(1, lv), std::hypot(1000.0 - x, y), 1e-2);
    EXPECT_NEAR(c.RXMAXQ(2, lv), std::hypot(x, 1000.0 - y), 1e-2);
    EXPECT_NEAR(c.ZXMAXQ(1, lv), o.GXMAXQ(4, lv), 1e-5);
  }
  // The along-line tensions follow the law at their stored distances.
  for (int L = 1; L <= 4; ++L)
    for (int lv = 1; lv <= 3; ++lv) {
      const float t1 = law(c.REXTRM(L, lv, 1)), t2 = law(c.REXTRM(L, lv, 2));
      EXPECT_NEAR(o.TQSRAN(L, lv, 1), std::max(t1, t2), 1e-2f) << L << " " << lv;
      EXPECT_NEAR(o.TQSRAN(L, lv, 2), std::min(t1, t2), 1e-2f) << L << " " << lv;
    }
  EXPECT_NEAR(o.FXMEAN, 0.0f, 1e-3f);
  EXPECT_NEAR(o.FYMEAN, 0.0f, 1e-3f);
}

// The roll and pitch deviations of the products that tilt, on the axes of
// the low-frequency modes: the wind's (0.03, 0.04) turned by the mode angle;
// this program's own code leaves them 0.
TEST(Lowlod6Dof, RollAndPitchDeviationsOnTheModeAxes) {
  struct Case {
    std::int32_t creator;
    float mode_angle;
    float roll, pitch;
  };
  const float half_pi = 1.5707964f;
  for (const Case& k : {Case{kCreatorSpar, 0.0f, 0.03f, 0.04f}, Case{kCreatorSpar, half_pi, 0.04f, 0.03f},
                        Case{kCreatorTlp, 0.0f, 0.03f, 0.04f}, Case{kCreatorHarlox, 0.0f, 0.0f, 0.0f}}) {
    LinearMooring m;
    tpcm.CREATR = k.creator;
    tpcm.LEGTLP = 1;
    equilb.MODE_ROT_ANG = k.mode_angle;
    equilb.SIG_LF_RL = equilb.SIG_LF_PT = -1.0f;
    tilting_wind();
    run_lowlod();
    EXPECT_NEAR(equilb.SIG_LF_RL, k.roll, 1e-6f) << k.creator << " " << k.mode_angle;
    EXPECT_NEAR(equilb.SIG_LF_PT, k.pitch, 1e-6f) << k.creator << " " << k.mode_angle;
  }
}

// The tension-leg platform on legs: no energy correction (each factor is
// the linear one, whatever the energy table), the heave of each turnaround
// from the vertical mooring load against the mean one, the yaw of the offset
// in the extreme headings, and the extreme line loads at the snapshots.
TEST(Lowlod6Dof, TensionLegPlatformOnLegs) {
  LinearMooring m;
  tpcm.CREATR = kCreatorTlp;
  tpcm.LEGTLP = 1;
  EQUILB& e = equilb;
  e.DZDRPUL2 = kPullA, e.DZDRPUL4 = kPullB;
  e.DX6DXPUL = 1.0e-3f, e.DX6DYPUL = 0.0f;
  testing::peak_factors(e.YWSTUF, 0.0f);  // no yaw of its own
  // A surge table four times as stiff as the linear spring: a correction
  // would halve the surge extremes.
  testing::quadratic_table(ergcom.SRGERG, 4.0f * m.k_surge, m.dx);
  e.FZMREQ = -30.0f;
  tpcm.v1.TAWP() = 500.0f;
  wavcom.RANCOF() = 0.064f;
  LowlodWork w{};
  set_up(w);
  linear_extremes(w, 3);
  level_extremes(w, 3);
  EXPECT_FLOAT_EQ(w.SRG_RMS_NLFAC, 3.6f);
  EXPECT_FLOAT_EQ(w.SRGMIN_RMS_NLFAC, -3.2f);
  EXPECT_FLOAT_EQ(w.SRG, 3.6f * 3.0f);

  run_lowlod();
  const OUTCOM& o = outcom;
  const LINCOM& c = lincom;
  // The lines pull horizontally: the heave is the mean vertical load's,
  // 30 / (500 x 0.064).
  for (std::int32_t lv = 1; lv <= 3; ++lv) {
    for (std::int32_t k = 1; k <= 4; ++k) EXPECT_NEAR(pose_of(k)(4, lv), 0.9375f, 1e-6f) << lv << " " << k;
    EXPECT_NEAR(o.GRMAX(4, lv), pull_down(o.GRMAX(1, lv), o.GRMAX(2, lv)), 1e-5);
    // Without a yaw of its own the headings differ by the offset's yaw
    // across the box.
    EXPECT_NEAR(std::fabs(o.YAWMAX(lv) - o.YAWMIN(lv)), (o.BXMAX(lv) - o.BXMIN(lv)) * 1.0e-3f, 1e-6f) << lv;
    EXPECT_GT(o.BXMAX(lv) - o.BXMIN(lv), 1.0f);
  }
  // The storm level's line loads stand at its snapshots: side 1 the state
  // of the larger tension, its distance with it (the lines that the minimum
  // snapshot pulls harder move it whole to side 1).
  int moved = 0;
  for (int L = 1; L <= 4; ++L) {
    const float t1 = law(c.RSNPMX(L)), t2 = law(c.RSNPMN(L));
    const bool maximum_first = t1 >= t2;
    moved += maximum_first ? 0 : 1;
    EXPECT_EQ(o.RLOVAR(L, 3, 1), maximum_first ? c.RSNPMX(L) : c.RSNPMN(L)) << L;
    EXPECT_EQ(o.RLOVAR(L, 3, 2), maximum_first ? c.RSNPMN(L) : c.RSNPMX(L)) << L;
    EXPECT_NEAR(o.TQSRAN(L, 3, 1), std::max(t1, t2), 1e-2f) << L;
    EXPECT_NEAR(o.TQSRAN(L, 3, 2), std::min(t1, t2), 1e-2f) << L;
    for (std::int32_t side = 1; side <= 2; ++side)
      EXPECT_NEAR(o.TQSRAN(L, 3, side), law(o.RLOVAR(L, 3, side)), 1e-2f) << L << " " << side;
  }
  EXPECT_GT(moved, 0);
}


// The tension-leg platform without legs: each turnaround becomes the
// equilibrium under the low-frequency restoring load of its offset. With
// modal springs equal to the spread's plan stiffness K that equilibrium
// holds the offset d (within the springs' linearity), and the snapshot load
// is the spread's restoring force K d.
TEST(Lowlod6Dof, TensionLegPlatformSnapshotsStandAtTheirEquilibrium) {
  testing::ConsoleSession session;
  testing::PlanStiffness K{};
  ASSERT_TRUE(testing::tension_leg_spread(K));
  EQUILB& e = equilb;
  e.VESANG = 0.0f, e.GOFANG = 0.0f, e.MODE_ROT_ANG = 0.0f;
  tpcm.CREATR = kCreatorTlp;
  tpcm.LEGTLP = 0;
  tpcm.LOWMOT = 0;
  tpcm.LWIND = 1;
  e.SXWND = 50.0f, e.SYWND = 20.0f;
  testing::peak_factors(e.SGSTUF, 0.5f);
  testing::peak_factors(e.SWSTUF, 0.3f);
  testing::peak_factors(e.YWSTUF, 0.0f);
  // The corners of the storm level before the snapshots move them.
  LowlodWork w{};
  set_up(w);
  linear_extremes(w, 3);
  level_extremes(w, 3);
  float corner[4][2];
  for (std::int32_t k = 1; k <= 4; ++k) corner[k - 1][0] = pose_of(k)(1, 3), corner[k - 1][1] = pose_of(k)(2, 3);
  LOWLOD();
  const OUTCOM& o = outcom;
  for (std::int32_t k = 1; k <= 4; ++k) {
    SCOPED_TRACE(::testing::Message() << "turnaround " << k);
    const FArray<float, 4, 3>& q = pose_of(k);
    const double dx = q(1, 3) - e.XCGVAR, dy = q(2, 3) - e.YCGVAR;
    const double d0 = std::hypot(corner[k - 1][0] - e.XCGVAR, corner[k - 1][1] - e.YCGVAR);
    ASSERT_GT(d0, 0.5);
    EXPECT_NEAR(q(1, 3), corner[k - 1][0], 0.02 * d0);
    EXPECT_NEAR(q(2, 3), corner[k - 1][1], 0.02 * d0);
    const double fx = K.K[0][0] * dx + K.K[0][1] * dy, fy = K.K[1][0] * dx + K.K[1][1] * dy;
    const double h = q(3, 3);
    const std::int32_t col = snapshot_load_column(3, (k == 1 || k == 3) ? 1 : 2, k <= 2 ? 1 : 2);
    const double tol = 0.03 * std::hypot(fx, fy);
    EXPECT_NEAR(o.LFVARR(1, col), fx * std::cos(h) + fy * std::sin(h), tol);
    EXPECT_NEAR(o.LFVARR(2, col), fy * std::cos(h) - fx * std::sin(h), tol);
  }
}

// The printed notes of a product that pulls down give each pose with its
// vertical component; the mean pose's is ZCGVAR.
TEST(Lowlod6Dof, NotesCarryTheVerticalComponent) {
  LinearMooring m;
  tpcm.CREATR = kCreatorSpar;
  equilb.DZDRPUL2 = kPullA, equilb.DZDRPUL4 = kPullB;
  equilb.ZCGVAR = 0.0f;
  for (int L = 1; L <= 4; ++L) lincom.ZANCP(L) = 0.0f;
  CapturedUnit report(kReportFileUnit, "LOWOUT.ktxt");
  CapturedUnit diagnostics(platform::kDiagnosticsUnit, "Diagnostics.ktxt");
  LOWLOD();
  const std::vector<std::string> lines = report.lines();
  std::size_t at = 0;
  while (at < lines.size() && lines[at] != " >>> Snapshot load notes:") ++at;
  ASSERT_LT(at + 20, lines.size());
  EXPECT_EQ(lines[at + 2], " 1. This summary comprises \"quasi-static\" NET load snapshots taken at");
  EXPECT_EQ(lines[at + 3], "    a selection of vessel  centroid global offset points (Gx,Gy,Gz,Yaw):");
  EXPECT_EQ(lines[at + 9], "   (e) The mean vessel offset:          (      .00,      .00,      .00,      .00)");
  const OUTCOM& o = outcom;
  const std::string& a = lines[at + 5];
  ASSERT_EQ(a.rfind("   (a) The \"Maximum VFx+\" turnaround:   (", 0), 0u) << a;
  float v[4] = {};
  ASSERT_EQ(std::sscanf(a.c_str() + a.find('(', 5) + 1, "%f,%f,%f,%f", &v[0], &v[1], &v[2], &v[3]), 4) << a;
  EXPECT_NEAR(v[0], o.GXMAXQ(1, 3), 0.006f);
  EXPECT_NEAR(v[1], o.GXMAXQ(2, 3), 0.006f);
  EXPECT_NEAR(v[2], o.GXMAXQ(4, 3), 0.006f);
  EXPECT_GT(v[2], 0.0f);
  EXPECT_NEAR(v[3], o.GXMAXQ(3, 3) * kDegPerRad, 0.006f);
  EXPECT_EQ(lines[at + 16], " 2. Mooring moments are reported about the Vessel coordinate point");
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
