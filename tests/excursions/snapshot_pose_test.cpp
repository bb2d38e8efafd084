// The snapshot pose: the axis-angle form of the rotation vector, the offset
// pose with its pull-down and tilt laws, and the tension-leg equilibrium
// under the restoring load of the offset on a four-line spread.
#include <gtest/gtest.h>

#include <cmath>

#include "environment/relative_heading.hpp"
#include "excursions/snapshot_pose.hpp"
#include "excursions/tension_leg_spread.hpp"
#include "lines/line_case.hpp"
#include "lines/mrstat.hpp"
#include "records/equilb.hpp"
#include "records/local2.hpp"
#include "records/tpcm.hpp"
#include "statics/eqfnd3.hpp"
#include "support/console_session.hpp"
#include "support/stops.hpp"
#include "util/creator_codes.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

struct PoseOut {
  float zlevl = -1, rotdrq[3] = {-1, -1, -1}, rotvlq = -1, rotmdq = -1;
};

PoseOut update(float* rvesq, float* xvecq) {
  PoseOut o;
  XVECUPD(rvesq, xvecq, o.zlevl, o.rotdrq, o.rotvlq, o.rotmdq);
  return o;
}

// This program's code keeps the caller's pose and gives its rotation as an
// axis and an angle in degrees.
TEST(SnapshotPose, OwnCodeKeepsThePoseAndGivesItsRotation) {
  tpcm.CREATR = kCreatorHarlox;
  equilb.XCGVAR = 5;
  equilb.DZDRPUL2 = 0.01f;
  equilb.DX4DXPUL = 0.3f;
  struct Case {
    float rot[3];
    float axis[3];
    float degrees;
  };
  for (const Case& c : {Case{{0, 0, 0}, {1, 0, 0}, 0}, Case{{0, 0, 0.1f}, {0, 0, 1}, 5.729578f},
                        Case{{0.03f, -0.04f, 0}, {0.6f, -0.8f, 0}, 2.864789f},
                        Case{{-0.2f, 0, 0}, {-1, 0, 0}, 11.459155f}}) {
    float rvesq[4] = {40, -3, 0.2f, -1};
    float xvecq[6] = {40, -3, -1.5f, c.rot[0], c.rot[1], c.rot[2]};
    const PoseOut o = update(rvesq, xvecq);
    EXPECT_EQ(rvesq[0], 40.0f);
    EXPECT_EQ(rvesq[2], 0.2f);
    EXPECT_EQ(xvecq[2], -1.5f);
    EXPECT_EQ(xvecq[5], c.rot[2]);
    EXPECT_EQ(o.zlevl, -1.5f);
    for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(o.rotdrq[k], c.axis[k]) << k;
    EXPECT_FLOAT_EQ(o.rotvlq, c.degrees);
    EXPECT_EQ(o.rotmdq, 1.0f);
  }
}

// The spar: the offset pose from the pull-down law z = A r^2 + B r^4 and the
// linear tilt and yaw laws in the offset from the mean position, on the mean
// pose's rotation.
TEST(SnapshotPose, SparTakesTheOffsetPose) {
  tpcm.CREATR = kCreatorSpar;
  EQUILB& e = equilb;
  e.XCGVAR = 10, e.YCGVAR = -4, e.VESANG = 0.3f, e.ZCGVAR = -0.5f;
  e.MODE_ROT_ANG = 0.1f;
  e.DZDRPUL2 = -1e-3f, e.DZDRPUL4 = 2e-7f;
  e.DX4DXPUL = 1e-3f, e.DX4DYPUL = -2e-3f;
  e.DX5DXPUL = 3e-3f, e.DX5DYPUL = 5e-4f;
  e.DX6DXPUL = -1e-4f, e.DX6DYPUL = 4e-4f;
  e.XVECTK(4) = 0.01f, e.XVECTK(5) = -0.02f, e.XVECTK(6) = 0.05f;

  float rvesq[4] = {25, 6, 0.45f, 0};
  float xvecq[6] = {};
  const PoseOut o = update(rvesq, xvecq);
  const double r2 = 25.0 * 25 + 6.0 * 6, dx = 15, dy = 10;
  EXPECT_EQ(xvecq[0], 25.0f);
  EXPECT_EQ(xvecq[1], 6.0f);
  EXPECT_NEAR(xvecq[2], -1e-3 * r2 + 2e-7 * r2 * r2, 1e-5);
  EXPECT_NEAR(xvecq[3], 0.01 + dx * 1e-3 - dy * 2e-3, 1e-7);
  EXPECT_NEAR(xvecq[4], -0.02 + dx * 3e-3 + dy * 5e-4, 1e-7);
  EXPECT_NEAR(xvecq[5], 0.05 + (0.45 - 0.3) - dx * 1e-4 + dy * 4e-4, 1e-7);
  EXPECT_EQ(o.zlevl, xvecq[2]);
  EXPECT_EQ(rvesq[2], 0.45f);  // the requested pose stays

  // At the mean pose: no offset, the pull-down of the mean position and the
  // mean rotation.
  float mean[4] = {10, -4, 0.3f, 0};
  update(mean, xvecq);
  const double m2 = 10.0 * 10 + 4 * 4;
  EXPECT_NEAR(xvecq[2], -1e-3 * m2 + 2e-7 * m2 * m2, 1e-6);
  EXPECT_EQ(xvecq[3], 0.01f);
  EXPECT_EQ(xvecq[4], -0.02f);
  EXPECT_EQ(xvecq[5], 0.05f);
}

// The tension-leg platform: the restoring load of the offset, with modal
// springs equal to the spread's plan stiffness, holds the vessel at the
// requested offset; the effective frequency of a surge offset is the surge
// frequency, and with no offset the mean of the two planar frequencies.
TEST(SnapshotPose, TensionLegEquilibriumHoldsTheOffset) {
  testing::ConsoleSession session;
  testing::PlanStiffness K{};
  ASSERT_TRUE(testing::tension_leg_spread(K));
  EQUILB& e = equilb;
  tpcm.CREATR = kCreatorTlp;

  const float dx = 2.0f;
  float rvesq[4] = {e.XCGVAR + dx, e.YCGVAR, e.VESANG, 0};
  float xvecq[6] = {};
  const PoseOut o = update(rvesq, xvecq);
  EXPECT_NEAR(rvesq[0], e.XCGVAR + dx, 0.01 * dx);
  EXPECT_NEAR(rvesq[1], e.YCGVAR, 0.01 * dx);
  EXPECT_EQ(rvesq[0], xvecq[0]);
  EXPECT_EQ(rvesq[3], xvecq[2]);
  EXPECT_EQ(rvesq[2], xvecq[5] + tpcm.v1.VESAN0);
  EXPECT_EQ(o.zlevl, xvecq[2]);
  EXPECT_FLOAT_EQ(e.WLF_EFF, e.WSURG());

  e.WYAWLO() = 4.0f * e.WSURG();
  float at_mean[4] = {e.XCGVAR, e.YCGVAR, e.VESANG, 0};
  update(at_mean, xvecq);
  EXPECT_FLOAT_EQ(e.WLF_EFF, 2.0f * e.WSURG());
  EXPECT_NEAR(at_mean[0], e.XCGVAR, 0.01f);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
