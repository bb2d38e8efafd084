// Planar mooring forces on a small hand-made table: the vertical-force rule
// of shallow and steep lines, the distance short of the zero-load row, the
// stored geometry, the energy of FMOOR_PLUS and the turret's moments.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "lines/fmoor.hpp"
#include "lines/table_reach.hpp"
#include "records/lincom.hpp"
#include "util/degrees.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

// One line toward +x, 250 from its anchor, on a table of three rows.
class Planar : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_lincom();
    LINCOM& L = lincom;
    L.MIDLYR = 1;
    const float dist[3] = {100, 200, 300}, load[3] = {0, 10, 20}, tension[3] = {50, 40, 30}, angle[3] = {1.4f, 1.2f, 1.0f};
    for (int r = 1; r <= 3; ++r) {
      L.ANCDST(r, 1, 1) = dist[r - 1];
      L.HLOD(r) = load[r - 1];
      L.TOPTEN(r, 1, 1) = tension[r - 1];
      L.TOPANG(r, 1, 1) = angle[r - 1];
    }
    rfl = {0.0f, 0.0f, 10.0f};
  }
  struct Loads {
    float FX, FY, FZ, TX, TY, TZ, E;
  };
  Loads planar(float x, float y, float heading = 0, bool plus = false, bool turret = false, float turret_angle = 0) {
    Loads l{};
    const float rves[3] = {x, y, 0};
    const std::int32_t id[1] = {lineid};
    const float ranc[1] = {250.0f}, angdep[1] = {0.0f};
    if (plus) {
      FMOOR_PLUS(l.FX, l.FY, l.FZ, l.TX, l.TY, l.TZ, rves, heading, 0.0f, turret_angle, 0.0f, lincom.HLOD.data(), angdep,
                 angdpp.data(), lincom.ANCDST, lincom.TOPTEN, lincom.BOTLEN, lincom.TOPANG, lincom.BOTANG, 1, 0.0f, 1,
                 ranc, rancp.data(), rfl.data(), id, 1, 1, 3, 0.0f, 0.0f, 0.0f, l.E, linerg.data(), 0, 41, 5, kStoreLineGeometry, 0.0f,
                 turret ? 1 : 0);
    } else {
      FMOOR(l.FX, l.FY, l.FZ, l.TX, l.TY, l.TZ, rves, heading, 0.0f, turret_angle, 0.0f, lincom.HLOD.data(), angdep,
            angdpp.data(), lincom.ANCDST, lincom.TOPTEN, lincom.BOTLEN, lincom.TOPANG, lincom.BOTANG, 1, ranc,
            rancp.data(), rfl.data(), id, 1, 1, 3, 0.0f, 0.0f, 0.0f, 0, 41, 5, kStoreLineGeometry, 0.0f, turret ? 1 : 0);
    }
    return l;
  }
  std::int32_t lineid = 1;
  std::array<float, 3> rfl{};
  std::array<float, 1> rancp{}, angdpp{}, linerg{};
};

TEST_F(Planar, SteepLineTakesItsVerticalForceFromTheTension) {
  // H 15, T 35, angle 1.1 rad (63 degrees): H/T below 0.5.
  const Loads l = planar(0, 0);
  EXPECT_FLOAT_EQ(l.FX, 15.0f);
  EXPECT_NEAR(l.FY, 0.0f, 1e-6);
  EXPECT_NEAR(l.FZ, -std::sqrt(35.0f * 35 - 15 * 15), 1e-4);
  // The moment of the vertical force about the moment centre below the
  // fairlead is nothing; the horizontal force at height 10 pitches.
  EXPECT_NEAR(l.TY, 10.0f * 15.0f, 1e-3);
}

TEST_F(Planar, ShallowLineTakesItsVerticalForceFromTheAngle) {
  for (int r = 1; r <= 3; ++r) lincom.TOPTEN(r, 1, 1) = 20.0f;
  const Loads l = planar(0, 0);
  EXPECT_NEAR(l.FZ, -15.0f * std::tan(1.1f), 1e-4);
}

// Pushed inside the zero-load row: evaluated 0.1 beyond it, and stored so.
TEST_F(Planar, DistanceShortOfTheFirstRow) {
  const Loads l = planar(200, 0, 0, true);
  EXPECT_FLOAT_EQ(rancp[0], 100.1f);
  EXPECT_NEAR(l.FX, 0.01f, 1e-5);
  EXPECT_NEAR(linerg[0], 0.1f * 0.01f / 2, 1e-6);
  EXPECT_FLOAT_EQ(angdpp[0], 0.0f);
}

// Pulled past the last row (300) the load is extrapolated from the last two
// rows, and the lookup leaves the note its stage warns of; within the table,
// or short of its first row, it leaves none.
TEST_F(Planar, ADistanceBeyondTheLastRowIsNoted) {
  struct Case {
    float x;       // offset toward the anchor's opposite side
    float FX;      // horizontal load at 250 - x
    bool beyond;
  };
  for (const Case c : {Case{-40, 19, false}, Case{200, 0.01f, false}, Case{-70, 22, true}}) {
    SCOPED_TRACE(c.x);
    clear_table_reach();
    const Loads l = planar(c.x, 0);
    EXPECT_NEAR(l.FX, c.FX, 1e-4);
    EXPECT_EQ(table_reach.beyond, c.beyond ? 1 : 0);
    EXPECT_EQ(table_reach.type, c.beyond ? 1 : 0);
  }
}

// The energy: trapezoids of the table up to the distance.
TEST_F(Planar, EnergyOfFmoorPlus) {
  const Loads l = planar(0, 0, 0, true);
  EXPECT_FLOAT_EQ(linerg[0], 100 * 10 / 2.0f + 50 * (15 + 10) / 2.0f);
  EXPECT_FLOAT_EQ(l.E, linerg[0]);
  // An excluded line adds nothing and stores its reference.
  lineid = 1 + kLineExcluded;
  linerg[0] = 7.0f;
  const Loads none = planar(30, 0, 0, true);
  EXPECT_EQ(none.FX, 0.0f);
  EXPECT_EQ(none.E, 0.0f);
  EXPECT_EQ(linerg[0], 7.0f);
  EXPECT_EQ(rancp[0], 250.0f);
}

// A heading change swings the fairlead about the yaw reference point; with a
// turret the turret angle does, and the roll and pitch moments are turned
// back into vessel axes.
TEST_F(Planar, HeadingAndTurret) {
  rfl = {50.0f, 0.0f, 10.0f};
  const float turn = 0.1f;
  const Loads yawed = planar(0, 0, turn);
  // The fairlead moves to (50 cos, 50 sin): a new distance and direction.
  const float dx = 50 * std::cos(turn) - 50, dy = 50 * std::sin(turn);
  EXPECT_FLOAT_EQ(rancp[0], std::hypot(250 - dx, dy));
  EXPECT_NEAR(angdpp[0], std::atan2(-dy, 250 - dx) * kDegPerRad, 1e-4);
  const Loads turret = planar(0, 0, 0.3f, false, true, turn);
  EXPECT_FLOAT_EQ(turret.FX, yawed.FX);
  const float delta = 0.3f - turn;
  // Rolling and pitching moments from turret axes into vessel axes.
  const Loads unturned = planar(0, 0, turn, false, false);
  EXPECT_NEAR(turret.TX, unturned.TX * std::cos(delta) + unturned.TY * std::sin(delta), 1e-3);
  EXPECT_NEAR(turret.TY, unturned.TY * std::cos(delta) - unturned.TX * std::sin(delta), 1e-3);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
