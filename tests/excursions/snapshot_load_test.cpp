// The plane rotations between vessel and global axes, the store of a
// snapshot load into its column of the load table, and the choice of the
// largest-load and smallest-load snapshots.
#include <gtest/gtest.h>

#include <cmath>

#include "excursions/snapshot_load.hpp"
#include "platform/process.hpp"
#include "support/stops.hpp"
#include "util/farray.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

// Both matrices are rotations (orthogonal, determinant 1), each the other's
// inverse, and the vessel-to-global one turns the vessel's x axis onto the
// heading.
TEST(PlaneRotations, AreOrthogonalAndInverseOfEachOther) {
  for (float h : {0.0f, 0.3f, 1.5707964f, -2.2f, 3.1415927f, 7.0f}) {
    float g[4], t[4];
    V_G_ROTMAT(g, h);
    G_V_ROTMAT(t, h);
    EXPECT_NEAR(g[0] * g[3] - g[2] * g[1], 1.0f, 1e-6f) << h;
    // t * g: column-major 2 x 2 product.
    const float p[4] = {t[0] * g[0] + t[2] * g[1], t[1] * g[0] + t[3] * g[1], t[0] * g[2] + t[2] * g[3],
                        t[1] * g[2] + t[3] * g[3]};
    EXPECT_NEAR(p[0], 1.0f, 1e-6f);
    EXPECT_NEAR(p[1], 0.0f, 1e-6f);
    EXPECT_NEAR(p[2], 0.0f, 1e-6f);
    EXPECT_NEAR(p[3], 1.0f, 1e-6f);
    EXPECT_EQ(t[1], g[2]);  // transposes
    EXPECT_EQ(t[2], g[1]);
    EXPECT_NEAR(std::atan2(g[1], g[0]), std::remainder(static_cast<double>(h), 2 * 3.14159265358979), 1e-6);
  }
  float g[4];
  V_G_ROTMAT(g, 1.5707964f);  // [[0, -1], [1, 0]]
  EXPECT_NEAR(g[0], 0.0f, 1e-7f);
  EXPECT_EQ(g[1], 1.0f);
  EXPECT_EQ(g[2], -1.0f);
  EXPECT_NEAR(g[3], 0.0f, 1e-7f);
}

using LoadTable = FArray<float, 6, 13>;

LoadTable filled(float value) {
  LoadTable t{};
  t.fill(value);
  return t;
}

constexpr float kIdentity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};

// Columns by level, axis and side: level 3 fills 1-4, level 1 9, 5, 10, 6,
// level 2 11, 7, 12, 8; nothing else changes.
TEST(SnapshotLoad, WritesOnlyItsColumn) {
  struct Case {
    std::int32_t level, axis, side, column;
  };
  for (const Case& c : {Case{3, 1, 1, 1}, Case{3, 2, 1, 2}, Case{3, 1, 2, 3}, Case{3, 2, 2, 4},
                        Case{1, 1, 1, 9}, Case{1, 2, 1, 5}, Case{1, 1, 2, 10}, Case{1, 2, 2, 6},
                        Case{2, 1, 1, 11}, Case{2, 2, 1, 7}, Case{2, 1, 2, 12}, Case{2, 7, 0, 8}}) {
    LoadTable t = filled(-5.0f);
    LOADVF(t.data(), kIdentity, 0.0f, c.level, c.axis, c.side, 1, 2, 3, 4, 5, 6);
    for (int col = 1; col <= 13; ++col) {
      for (int row = 1; row <= 6; ++row) {
        EXPECT_EQ(t(row, col), col == c.column ? static_cast<float>(row) : -5.0f)
            << c.level << ' ' << c.axis << ' ' << c.side << " at " << row << ',' << col;
      }
    }
  }
}

// At heading pi/2 a global force along x is the vessel's -y; the moment is
// not turned by the heading. A trim and heel rotation enters transposed.
TEST(SnapshotLoad, TurnsForceIntoBodyAxes) {
  LoadTable t = filled(0.0f);
  LOADVF(t.data(), kIdentity, 1.5707964f, 1, 2, 1, 1, 0, 0, 0.5f, 0.25f, 2);
  EXPECT_NEAR(t(1, 5), 0.0f, 1e-7f);
  EXPECT_FLOAT_EQ(t(2, 5), -1.0f);
  EXPECT_EQ(t(3, 5), 0.0f);
  EXPECT_EQ(t(4, 5), 0.5f);
  EXPECT_EQ(t(5, 5), 0.25f);
  EXPECT_EQ(t(6, 5), 2.0f);

  // ROTVES a heel of 0.2 about x, column-major; heading 0.7.
  const double a = 0.2, h = 0.7;
  const float rot[9] = {1, 0, 0, 0, static_cast<float>(std::cos(a)), static_cast<float>(std::sin(a)),
                        0, static_cast<float>(-std::sin(a)), static_cast<float>(std::cos(a))};
  const double f[3] = {3, -4, 2}, m[3] = {1, 5, -2};
  LOADVF(t.data(), rot, static_cast<float>(h), 3, 1, 1, 3, -4, 2, 1, 5, -2);
  // Heading-aligned force, then R^T.
  const double fa = f[0] * std::cos(h) + f[1] * std::sin(h);
  const double fb = -f[0] * std::sin(h) + f[1] * std::cos(h);
  const double want_f[3] = {fa, std::cos(a) * fb + std::sin(a) * f[2], -std::sin(a) * fb + std::cos(a) * f[2]};
  const double want_m[3] = {m[0], std::cos(a) * m[1] + std::sin(a) * m[2], -std::sin(a) * m[1] + std::cos(a) * m[2]};
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(t(k + 1, 1), want_f[k], 2e-6) << k;
    EXPECT_NEAR(t(k + 4, 1), want_m[k], 2e-6) << k;
  }
  // The horizontal force keeps its size through the heading turn.
  LOADVF(t.data(), kIdentity, 2.3f, 2, 1, 2, 3, 4, 0, 0, 0, 0);
  EXPECT_NEAR(std::hypot(t(1, 12), t(2, 12)), 5.0, 2e-6);
}

// A level without columns is an internal error and writes nothing.
TEST(SnapshotLoad, LevelOutsideTheTableStops) {
  for (std::int32_t level : {0, 4, 6, -1}) {
    LoadTable t = filled(-5.0f);
    EXPECT_EQ(testing::stop_status([&] { LOADVF(t.data(), kIdentity, 0.0f, level, 1, 1, 1, 2, 3, 4, 5, 6); }),
              platform::kExitError)
        << level;
    for (float v : t) EXPECT_EQ(v, -5.0f);
  }
}

// The maximum-load snapshot is the larger of 1 and 2 unless the pair 3-4
// holds a larger measure; the minimum likewise. Ties: maximum y within the
// maximum pair, minimum y within the minimum pair.
TEST(SnapshotChoice, ChoiceTable) {
  struct Case {
    float m[4];
    std::int32_t largest, smallest;
  };
  const Case cases[] = {{{9, 4, 16, 1}, 3, 4}, {{9, 4, 1, 16}, 4, 3}, {{1, 4, 9, 16}, 4, 1}, {{5, 5, 5, 5}, 2, 4},
                        {{16, 9, 4, 1}, 1, 4}, {{4, 16, 9, 1}, 2, 4}, {{9, 9, 1, 1}, 2, 4},  {{5, 1, 2, 3}, 1, 2},
                        {{1, 8, 3, 2}, 2, 1},  {{2, 3, 9, 7}, 3, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.m[0] << ' ' << c.m[1] << ' ' << c.m[2] << ' ' << c.m[3]);
    std::int32_t imax = 0, imin = 0;
    choose_snapshots(c.m[0], c.m[1], c.m[2], c.m[3], imax, imin);
    EXPECT_EQ(imax, c.largest);
    EXPECT_EQ(imin, c.smallest);
  }
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
