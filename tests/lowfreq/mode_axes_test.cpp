// The mode-axis frame: ROT_NM keeps every physical point where it is while
// the heading grows by the angle, member axis codes follow the turned ends,
// only vessel-axis user forces turn, and RE_ROT_NM undoes it all.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "lowfreq/mode_axes.hpp"
#include "records/equilb.hpp"
#include "records/tpcm.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kHeading = 0.7f;

// Global offset of a vessel-fixed pair at heading h.
void to_global(float h, float x, float y, float& gx, float& gy) {
  // Rotation only, with no vessel position added: the turn leaves the origin alone, so equal
  // offsets before and after mean the same physical point.
  gx = x * std::cos(h) - y * std::sin(h);
  gy = x * std::sin(h) + y * std::cos(h);
}

class ModeAxes : public ::testing::Test {
 protected:
  // tpcm and equilb are globals, and only these fields are set here. A test that depends on
  // members or user forces must set their switches itself.
  void SetUp() override {
    TPCM& t = tpcm;
    t.NLIN = 2;
    t.RFLD(1, 1) = 30.0f, t.RFLD(2, 1) = -12.0f, t.RFLD(3, 1) = 4.0f;
    t.RFLD(1, 2) = -25.0f, t.RFLD(2, 2) = 8.0f, t.RFLD(3, 2) = 5.0f;
    t.v1.RACC(1, 1) = 40.0f, t.v1.RACC(2, 1) = 1.0f, t.v1.RACC(3, 1) = 6.0f;
    t.v1.RACC(1, 2) = -3.0f, t.v1.RACC(2, 2) = 9.0f, t.v1.RACC(3, 2) = 7.0f;
    equilb.VESANG = kHeading;
    t.v1.VESAN0 = 0.5f;
  }
  // Sets the two ends of member i and leaves MEMDIR(i) to the caller, so a test must give a
  // starting code that matches the ends.
  void member(int i, float bx, float by, float bz, float tx, float ty, float tz) {
    tpcm.RCYLB(1, i) = bx, tpcm.RCYLB(2, i) = by, tpcm.RCYLB(3, i) = bz;
    tpcm.RCYLT(1, i) = tx, tpcm.RCYLT(2, i) = ty, tpcm.RCYLT(3, i) = tz;
  }
};

TEST_F(ModeAxes, RotationMatrixIsStoredColumnByColumn) {
  equilb.MODE_ROT_ANG = 0.4f;
  ROT_NM();
  // The off-diagonal signs tell this matrix from its transpose: new x is cos times x plus sin
  // times y. Towpoint 1 at (30, -12) turned by 0.4 comes to about (22.96, -22.74).
  EXPECT_FLOAT_EQ(equilb.ROTSPR(1, 1), std::cos(0.4f));
  EXPECT_FLOAT_EQ(equilb.ROTSPR(2, 1), -std::sin(0.4f));
  EXPECT_FLOAT_EQ(equilb.ROTSPR(1, 2), std::sin(0.4f));
  EXPECT_FLOAT_EQ(equilb.ROTSPR(2, 2), std::cos(0.4f));
  // The pair's components on axes turned by +theta.
  EXPECT_NEAR(tpcm.RFLD(1, 1), 30.0f * std::cos(0.4f) - 12.0f * std::sin(0.4f), 1e-4f);
  EXPECT_NEAR(tpcm.RFLD(2, 1), -30.0f * std::sin(0.4f) - 12.0f * std::cos(0.4f), 1e-4f);
}

TEST_F(ModeAxes, PointsKeepTheirGlobalPlaceAndComeBack) {
  // With 5.0 the heading must reach 5.7, so the sum is expected as it stands, not wrapped into
  // plus or minus pi.
  const float angles[] = {0.0f, 0.3f, kPi / 2, kPi, 5.0f};
  for (float theta : angles) {
    SCOPED_TRACE(theta);
    // Each angle starts from the exact fixture values again; otherwise the rounding of the
    // previous turn and its undoing would carry over into VESANG and the points.
    SetUp();
    equilb.MODE_ROT_ANG = theta;
    const TPCM before = tpcm;
    ROT_NM();
    EXPECT_NEAR(equilb.VESANG, kHeading + theta, 1e-6f);
    EXPECT_NEAR(tpcm.v1.VESAN0, 0.5f + theta, 1e-6f);
    for (int l = 1; l <= 2; ++l) {
      float gx0, gy0, gx1, gy1;
      // The old components are taken at the old heading and the new ones at the turned heading.
      // The two rotations must cancel to within float rounding.
      to_global(kHeading, before.RFLD(1, l), before.RFLD(2, l), gx0, gy0);
      to_global(equilb.VESANG, tpcm.RFLD(1, l), tpcm.RFLD(2, l), gx1, gy1);
      EXPECT_NEAR(gx1, gx0, 1e-4f);
      EXPECT_NEAR(gy1, gy0, 1e-4f);
      to_global(kHeading, before.v1.RACC(1, l), before.v1.RACC(2, l), gx0, gy0);
      to_global(equilb.VESANG, tpcm.v1.RACC(1, l), tpcm.v1.RACC(2, l), gx1, gy1);
      EXPECT_NEAR(gx1, gx0, 1e-4f);
      EXPECT_NEAR(gy1, gy0, 1e-4f);
      EXPECT_EQ(tpcm.RFLD(3, l), before.RFLD(3, l));  // heights untouched
      EXPECT_EQ(tpcm.v1.RACC(3, l), before.v1.RACC(3, l));
    }
    // A half turn just flips both signs. The sine of the float pi is about -9e-8, so the cross
    // terms stay near 3e-6 and the tighter tolerance holds.
    if (theta == kPi) {
      EXPECT_NEAR(tpcm.RFLD(1, 1), -30.0f, 1e-5f);
      EXPECT_NEAR(tpcm.RFLD(2, 1), 12.0f, 1e-5f);
    }
    RE_ROT_NM();
    EXPECT_NEAR(equilb.VESANG, kHeading, 1e-6f);
    EXPECT_NEAR(tpcm.v1.VESAN0, 0.5f, 1e-6f);
    for (int l = 1; l <= 2; ++l) {
      for (int k = 1; k <= 3; ++k) {
        EXPECT_NEAR(tpcm.RFLD(k, l), before.RFLD(k, l), 1e-4f);
        EXPECT_NEAR(tpcm.v1.RACC(k, l), before.v1.RACC(k, l), 1e-4f);
      }
    }
  }
}

TEST_F(ModeAxes, ZeroAngleChangesNothing) {
  equilb.MODE_ROT_ANG = 0.0f;
  // Exact comparison is possible because the products with 1 and 0 bring no rounding: 1 * 30 + 0 *
  // -12 is 30.
  const TPCM before = tpcm;
  ROT_NM();
  EXPECT_EQ(equilb.ROTSPR(1, 1), 1.0f);
  EXPECT_EQ(equilb.ROTSPR(1, 2), 0.0f);
  EXPECT_EQ(equilb.ROTSPR(2, 1), 0.0f);  // -0 compares equal
  EXPECT_EQ(tpcm.RFLD(1, 1), before.RFLD(1, 1));
  EXPECT_EQ(tpcm.RFLD(2, 2), before.RFLD(2, 2));
  EXPECT_EQ(equilb.VESANG, kHeading);
}

TEST_F(ModeAxes, MemberAxisCodesFollowTheTurnedEnds) {
  tpcm.v1.SEMI_LIKE = 1;
  tpcm.NCYL = 3;
  member(1, -20.0f, 5.0f, 2.0f, 20.0f, 5.0f, 2.0f);  // along x
  member(2, 0.0f, 0.0f, 0.0f, 10.0f, 10.0f, 0.0f);   // oblique
  member(3, 3.0f, 4.0f, 0.0f, 3.0f, 4.0f, 15.0f);    // vertical
  tpcm.MEMDIR(1) = 1, tpcm.MEMDIR(2) = 4, tpcm.MEMDIR(3) = 3;
  equilb.MODE_ROT_ANG = kPi / 2;
  // Member 1's ends go from (-20, 5) and (20, 5) to (5, 20) and (5, -20), so its code becomes 2,
  // along y. The float cosine of a quarter turn is not quite 0, so the two x values may differ by
  // about 2e-6 and must still count as equal. The oblique member stays oblique, and the vertical
  // one keeps a shared x and y.
  ROT_NM();
  EXPECT_EQ(tpcm.MEMDIR(1), 2);
  EXPECT_EQ(tpcm.MEMDIR(2), 4);
  EXPECT_EQ(tpcm.MEMDIR(3), 3);
  EXPECT_NEAR(tpcm.RCYLB(1, 1), 5.0f, 1e-5f);
  EXPECT_NEAR(tpcm.RCYLB(2, 1), 20.0f, 1e-5f);
  EXPECT_EQ(tpcm.RCYLB(3, 1), 2.0f);
  RE_ROT_NM();
  EXPECT_EQ(tpcm.MEMDIR(1), 1);
  EXPECT_EQ(tpcm.MEMDIR(2), 4);
  EXPECT_EQ(tpcm.MEMDIR(3), 3);
  EXPECT_NEAR(tpcm.RCYLT(1, 1), 20.0f, 1e-5f);
  EXPECT_NEAR(tpcm.RCYLT(2, 1), 5.0f, 1e-5f);
}

TEST_F(ModeAxes, MembersOfOtherHullsStayPut) {
  // With SEMI_LIKE 0 neither the ends nor the code may change, hence the exact comparisons after a
  // quarter turn.
  tpcm.v1.SEMI_LIKE = 0;
  tpcm.NCYL = 1;
  member(1, -20.0f, 5.0f, 2.0f, 20.0f, 5.0f, 2.0f);
  tpcm.MEMDIR(1) = 1;
  equilb.MODE_ROT_ANG = kPi / 2;
  ROT_NM();
  EXPECT_EQ(tpcm.MEMDIR(1), 1);
  EXPECT_EQ(tpcm.RCYLB(1, 1), -20.0f);
}

TEST_F(ModeAxes, OnlyVesselAxisUserForcesTurn) {
  // A reference, not a copy: the checks below read what ROT_NM and RE_ROT_NM write into the
  // record.
  VesselBlock& v = tpcm.v1;
  v.AUXFRC = 1, v.CRDSYS = 1;  // force 1: vessel axes, turned
  v.XVFRC = 10.0f, v.YVFRC = 0.0f, v.XVLOC = 0.0f, v.YVLOC = 5.0f;
  equilb.PHIFEX = 0.2f;
  v.AXFC2 = 1, v.CRDS2 = 0;  // force 2: global axes, kept
  v.XVFRC2 = 7.0f, v.YVFRC2 = 1.0f, v.XVLOC2 = 2.0f, v.YVLOC2 = 3.0f;
  equilb.PHIFX2 = 0.3f;
  v.AXFC3 = 0, v.CRDS3 = 1;  // force 3: off, kept
  v.XVFRC3 = 4.0f;
  equilb.PHIFX3 = 0.4f;
  const float theta = kPi / 2;
  equilb.MODE_ROT_ANG = theta;
  ROT_NM();
  // The force (10, 0) becomes (0, -10) and its point (0, 5) becomes (5, 0). The force's angle
  // drops by theta while the heading gains it, so the global direction is kept.
  EXPECT_NEAR(v.XVFRC, 0.0f, 1e-5f);
  EXPECT_NEAR(v.YVFRC, -10.0f, 1e-5f);
  EXPECT_NEAR(v.XVLOC, 5.0f, 1e-5f);
  EXPECT_NEAR(v.YVLOC, 0.0f, 1e-5f);
  EXPECT_NEAR(equilb.PHIFEX, 0.2f - theta, 1e-6f);
  EXPECT_EQ(v.XVFRC2, 7.0f);
  EXPECT_EQ(v.YVLOC2, 3.0f);
  EXPECT_EQ(equilb.PHIFX2, 0.3f);
  EXPECT_EQ(v.XVFRC3, 4.0f);
  EXPECT_EQ(equilb.PHIFX3, 0.4f);
  RE_ROT_NM();
  EXPECT_NEAR(v.XVFRC, 10.0f, 1e-5f);
  EXPECT_NEAR(v.YVFRC, 0.0f, 1e-5f);
  EXPECT_NEAR(v.YVLOC, 5.0f, 1e-5f);
  EXPECT_NEAR(equilb.PHIFEX, 0.2f, 1e-6f);
  // The undoing must pick the same forces as the turn did; a force skipped on the way out would
  // otherwise come back turned by -theta.
  EXPECT_EQ(equilb.PHIFX2, 0.3f);
}

TEST_F(ModeAxes, UndoingUsesTheMatrixLeftByTheTurn) {
  equilb.MODE_ROT_ANG = 1.1f;
  ROT_NM();
  const float m11 = equilb.ROTSPR(1, 1);
  RE_ROT_NM();
  // The undoing does not reset the matrix to identity: ROTSPR(1, 1) still holds cos(1.1), about
  // 0.454, although the points are back in place.
  EXPECT_EQ(equilb.ROTSPR(1, 1), m11);  // stays in the record
  EXPECT_NEAR(tpcm.RFLD(1, 1), 30.0f, 1e-4f);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
