// The user forces added to a force pair in global or vessel axes, and the
// top tension corrected for the current drag on a line.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "records/tpcm.hpp"
#include "statics/tenadj.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

constexpr float kPi = std::numbers::pi_v<float>;

struct Sum {
  float x, y, angle;
};

Sum add_forces(float x, float y, float heading, std::int32_t axes) {
  Sum s{x, y, -9.0f};
  TENADJ2(s.x, s.y, s.angle, heading, axes);
  return s;
}

TEST(AppliedForces, AllOffOnlyRecomputesTheAngle) {
  const Sum s = add_forces(3.0f, -4.0f, 0.7f, kForceAxesGlobal);
  EXPECT_EQ(s.x, 3.0f);
  EXPECT_EQ(s.y, -4.0f);
  EXPECT_FLOAT_EQ(s.angle, std::atan2(-4.0f, 3.0f));
  EXPECT_EQ(add_forces(0.0f, 0.0f, 0.7f, kForceAxesGlobal).angle, 0.0f);
}

// Each force in its own axes against the output axes at heading pi/2: a
// vessel-axis (1, 0) points along global y; a global (1, 0) points to
// starboard (-y) in vessel axes.
TEST(AppliedForces, TurnedBetweenAxesByTheHeading) {
  struct Case {
    std::int32_t force_axes, out_axes;
    float ex, ey;
  };
  const Case cases[] = {
      {kForceAxesVessel, kForceAxesGlobal, 0.0f, 1.0f},
      {kForceAxesGlobal, kForceAxesVessel, 0.0f, -1.0f},
      {kForceAxesGlobal, kForceAxesGlobal, 1.0f, 0.0f},
      {kForceAxesVessel, kForceAxesVessel, 1.0f, 0.0f},
  };
  for (const Case& c : cases) {
    VesselBlock& v = tpcm.v1;
    v.AUXFRC = 1;
    v.LVMR1 = 1;
    v.CRDSYS = c.force_axes;
    v.XVFRC = 1.0f;
    v.YVFRC = 0.0f;
    const Sum s = add_forces(0.0f, 0.0f, kPi / 2, c.out_axes);
    EXPECT_NEAR(s.x, c.ex, 1e-6f) << c.force_axes << c.out_axes;
    EXPECT_NEAR(s.y, c.ey, 1e-6f) << c.force_axes << c.out_axes;
    EXPECT_FLOAT_EQ(s.angle, std::atan2(c.ey, c.ex));
  }
}

// All three forces take part, each in its own axes; a force whose second
// switch is off does not, nor does one whose on-switch is off. Forces 2 and
// 3 count with force 1 off.
TEST(AppliedForces, EachForceByBothSwitches) {
  VesselBlock& v = tpcm.v1;
  v.AXFC2 = 1;
  v.LVMR2 = 1;
  v.CRDS2 = kForceAxesVessel;
  v.XVFRC2 = 10.0f;
  v.YVFRC2 = 20.0f;
  v.AXFC3 = 1;
  v.LVMR3 = 1;
  v.CRDS3 = kForceAxesGlobal;
  v.XVFRC3 = 100.0f;
  v.YVFRC3 = -50.0f;
  v.AUXFRC = 1;
  v.LVMR1 = 0;  // force 1 on but not acting
  v.XVFRC = 1000.0f;
  const float psi = 0.4f;
  const float c = std::cos(psi), s = std::sin(psi);
  Sum sum = add_forces(1.0f, 2.0f, psi, kForceAxesGlobal);
  EXPECT_NEAR(sum.x, 1.0f + 10 * c - 20 * s + 100, 1e-4f);
  EXPECT_NEAR(sum.y, 2.0f + 10 * s + 20 * c - 50, 1e-4f);
  EXPECT_FLOAT_EQ(sum.angle, std::atan2(sum.y, sum.x));

  v.AXFC3 = 0;
  v.LVMR3 = 1;
  sum = add_forces(0.0f, 0.0f, psi, kForceAxesVessel);
  EXPECT_NEAR(sum.x, 10.0f, 1e-5f);
  EXPECT_NEAR(sum.y, 20.0f, 1e-5f);
}

struct Tension {
  float T, X, Z, V, P;
};

Tension adjust(float T, float X, float par, float prp) {
  Tension t{T, X, -1.0f, -1.0f, -1.0f};
  TENADJ(t.T, t.X, t.Z, par, prp, 123.0f, t.V, t.P);
  return t;
}

TEST(TensionForLineDrag, NoDragKeepsTheLine) {
  const Tension t = adjust(5.0f, 3.0f, 0.0f, 0.0f);
  EXPECT_FLOAT_EQ(t.T, 5.0f);
  EXPECT_FLOAT_EQ(t.X, 3.0f);
  EXPECT_FLOAT_EQ(t.Z, 4.0f);
  EXPECT_EQ(t.P, 0.0f);
  EXPECT_FLOAT_EQ(t.V, std::atan2(4.0f, 3.0f));
}

// Along-line drag 1 and cross drag 2 on the 3-4-5 line: horizontal 4,
// vertical 4, tension sqrt(16 + 16 + 4) = 6, deflected by asin(2/3).
TEST(TensionForLineDrag, DragAlongAndAcross) {
  const Tension t = adjust(5.0f, 3.0f, 1.0f, 2.0f);
  EXPECT_FLOAT_EQ(t.X, 4.0f);
  EXPECT_FLOAT_EQ(t.Z, 4.0f);
  EXPECT_FLOAT_EQ(t.T, 6.0f);
  EXPECT_FLOAT_EQ(t.V, kPi / 4);
  EXPECT_FLOAT_EQ(t.P, std::asin(2.0f / 3.0f));
  EXPECT_FLOAT_EQ(adjust(5.0f, 3.0f, 0.0f, -6.0f).P, -kPi / 2);  // cross drag above the horizontal tension
}

// Outside the preconditions: no NaN. A horizontal component above the
// tension leaves no vertical one; a vertical line (no horizontal component)
// is deflected fully toward the cross drag, or not at all without it.
TEST(TensionForLineDrag, DegenerateLinesGiveNoNaN) {
  const Tension over = adjust(3.0f, 3.0001f, 0.0f, 0.0f);
  EXPECT_EQ(over.Z, 0.0f);
  EXPECT_FLOAT_EQ(over.T, 3.0001f);
  EXPECT_EQ(over.V, 0.0f);
  const Tension vertical = adjust(5.0f, 0.0f, 0.0f, -1.0f);
  EXPECT_FLOAT_EQ(vertical.P, -kPi / 2);
  EXPECT_FLOAT_EQ(vertical.Z, 5.0f);
  EXPECT_FLOAT_EQ(vertical.V, kPi / 2);
  EXPECT_EQ(adjust(5.0f, 0.0f, 0.0f, 0.0f).P, 0.0f);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
