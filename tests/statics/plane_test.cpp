// The pull-down law, the linear rotation law and the plane rotation.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "statics/plane.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

TEST(PullDown, LawInTheRadialOffset) {
  struct Case {
    float x, y, A, B, z;
  };
  // z = A r^2 + B r^4.
  const Case cases[] = {{0, 0, 3, -7, 0},          {3, 4, 0.01f, 0, 0.25f},  {3, 4, 0, 1e-4f, 0.0625f},
                        {-3, 4, 0.01f, 1e-4f, 0.3125f}, {0, -2, -0.5f, 0.25f, 2.0f}};
  for (const Case& c : cases) {
    const float r[2] = {c.x, c.y};
    EXPECT_FLOAT_EQ(ZPULLDOWN(r, c.A, c.B), c.z) << c.x << ", " << c.y;
  }
  // Only the distance counts.
  const float a[2] = {5, 0}, b[2] = {0, -5}, c[2] = {3, -4};
  EXPECT_EQ(ZPULLDOWN(a, 0.2f, 0.003f), ZPULLDOWN(b, 0.2f, 0.003f));
  EXPECT_EQ(ZPULLDOWN(a, 0.2f, 0.003f), ZPULLDOWN(c, 0.2f, 0.003f));
}

TEST(AnglePull, LinearInTheOffsetFromTheReference) {
  const float ref[2] = {10, -20};
  EXPECT_EQ(ANGLEPULL(ref, ref, 0.3f, -0.7f), 0.0f);
  const float p[2] = {12, -23};
  EXPECT_FLOAT_EQ(ANGLEPULL(p, ref, 0.5f, 0.25f), 2 * 0.5f - 3 * 0.25f);
  const float q[2] = {10, -10};
  EXPECT_FLOAT_EQ(ANGLEPULL(q, ref, 99.0f, -0.01f), -0.1f);
}

TEST(PlaneRotation, TurnsCounterClockwise) {
  const float pi = std::numbers::pi_v<float>;
  struct Case {
    float fx, fy, angle, gx, gy;
  };
  const Case cases[] = {{1, 0, 0, 1, 0},         {1, 0, pi / 2, 0, 1},  {0, 1, pi / 2, -1, 0},
                        {2, -1, pi, -2, 1},      {1, 1, -pi / 4, std::sqrt(2.0f), 0}};
  for (const Case& c : cases) {
    float x = c.fx, y = c.fy;
    ROT2D(x, y, c.angle);
    EXPECT_NEAR(x, c.gx, 1e-6f) << c.angle;
    EXPECT_NEAR(y, c.gy, 1e-6f) << c.angle;
  }
  // Both new components come from the old pair, and a turn back restores it.
  float x = 3.5f, y = -1.25f;
  ROT2D(x, y, 0.7f);
  EXPECT_NEAR(std::hypot(x, y), std::hypot(3.5f, -1.25f), 1e-5f);
  ROT2D(x, y, -0.7f);
  EXPECT_NEAR(x, 3.5f, 1e-5f);
  EXPECT_NEAR(y, -1.25f, 1e-5f);
  // Through 0 exactly unchanged.
  x = 3.5f;
  y = -1.25f;
  ROT2D(x, y, 0.0f);
  EXPECT_EQ(x, 3.5f);
  EXPECT_EQ(y, -1.25f);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
