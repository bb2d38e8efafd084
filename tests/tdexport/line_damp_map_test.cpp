// The line damping family over its grid of poses: headers, the pose order
// and counts of the spread and turret grids, the static fairlead tensions
// without waves, the single line over its anchor, the vessel passes at
// every pose with a sea, and the turret heading.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "lines/mrstat.hpp"
#include "motions/motion_files.hpp"
#include "platform/units.hpp"
#include "records/equilb.hpp"
#include "records/lincom.hpp"
#include "records/local3.hpp"
#include "records/tpcm.hpp"
#include "tdexport/damping_case.hpp"
#include "tdexport/line_damp_map.hpp"
#include "tdexport/moor_export.hpp"
#include "tdexport/moor_map.hpp"
#include "tdexport/net_damping.hpp"
#include "util/degrees.hpp"
#include "util/tables.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::map_rows;
using testing::MapRow;

constexpr float kPi = 3.1415927f;
constexpr std::int32_t kIdentity = 4711;

struct MapFiles {
  std::vector<MapRow> damping, loads, drag, mass;
};

class DampMap : public testing::DampingCase {
 protected:
  // The map of the case as it stands, all four files read back.
  MapFiles build(float XSPAN, float YSPAN, bool LSPM, std::int32_t LOCK_TRT = 0) {
    auto& u = platform::units();
    const std::pair<std::int32_t, const char*> files[] = {{kLineDampingMapUnit, "WF_Line_Damping_Map.tdax"},
                                                          {kFairleadLoadMapUnit, "Fairlead_Load_Map.tdax"},
                                                          {kLineQuadCofMapUnit, "Line_Quad_Cof_Map.tdax"},
                                                          {kLineMassMapUnit, "Line_Mass_Map.tdax"}};
    for (const auto& [unit, name] : files) u.open(unit, name, platform::Form::Formatted, platform::Disp::Replace);
    const TPCM& t = tpcm;
    LINCOM& l = lincom;
    std::array<float, kMaxLines> scratch{};
    std::array<float, 9> rot{};
    float ENSNPS = 0, ZENSNPS = 0;
    const logical spm = LSPM ? 1 : 0;
    GET_LINE_DAMP_MAP(t.EDUNIT, kLineDampingMapUnit, kFairleadLoadMapUnit, kLineQuadCofMapUnit, kLineDragMapUnit,
                      kLineMassMapUnit, t.v1.VESAN0, equilb.TRTNGL, equilb.TRTNG0, l.HLOD.data(), t.ANGDEP.data(),
                      l.RANC.data(), l.ZANCP.data(), &t.RFLD(1, 1), l.ANCDST, l.TOPTEN, l.TOPANG, l.BOTLEN, l.BOTANG,
                      l.MIDLYR, l.DLAYER, t.NLAYER, l.LINEID.data(), t.NLIN, 1, t.NLIN, t.v1.NTAB, XSPAN, YSPAN, spm,
                      LOCK_TRT, equilb.YAWARM, t.v1.DRAFT, 0, l.TT_SPLINE_DERIV, l.ZDIST_ARR.data(), scratch.data(),
                      scratch.data(), scratch.data(), scratch.data(), scratch.data(), scratch.data(), scratch.data(),
                      scratch.data(), scratch.data(), &ENSNPS, &ZENSNPS, scratch.data(), scratch.data(), scratch.data(),
                      rot.data(), rot.data(), t.v1.VKG, t.LRANDM, t.LSWELL, t.CREATR, seconds, kIdentity);
    for (const auto& [unit, name] : files) u.close(unit);
    return {map_rows(file("WF_Line_Damping_Map.tdax")), map_rows(file("Fairlead_Load_Map.tdax")),
            map_rows(file("Line_Quad_Cof_Map.tdax")), map_rows(file("Line_Mass_Map.tdax"))};
  }
  std::int32_t seconds = -1;
};

// 17 headings for a spread, 33 for a turret, 17 x 17 offsets each; the
// headers carry the heading count, the identity and the truncated span;
// heading outermost from -pi to +pi, then x, then y.
TEST_F(DampMap, GridsOfTheSpreadAndTheTurret) {
  struct Case {
    bool LSPM;
    std::size_t headings, rows;
  } const cases[] = {{false, 17, 4913}, {true, 33, 9537}};
  for (const Case& c : cases) {
    const MapFiles m = build(412.9f, 300.0f, c.LSPM);
    const double n = static_cast<double>(c.headings);
    for (const auto* map : {&m.damping, &m.drag, &m.mass}) {
      ASSERT_EQ(map->size(), c.rows + 1);
      EXPECT_EQ(map->front(), (MapRow{n, 17, 17, 4711, 412}));
      const MapRow& first = (*map)[1];
      const MapRow& last = map->back();
      EXPECT_NEAR(first[0], -206.45, 1e-3);
      EXPECT_EQ(first[1], -150.0);
      EXPECT_EQ(first[2], -3.142);
      EXPECT_NEAR(last[0], 206.45, 1e-3);
      EXPECT_EQ(last[1], 150.0);
      EXPECT_EQ(last[2], 3.142);
      // y fastest, then x, then the heading.
      EXPECT_EQ((*map)[2][1], -150.0 + 300.0 / 16);
      EXPECT_NEAR((*map)[1 + 17][0], -206.45 + 412.9 / 16, 1e-3);
      EXPECT_NEAR((*map)[1 + 289][2], -3.142 + (c.LSPM ? 0.196 : 0.393), 1.5e-3);
    }
    // Without a sea or a swell the damping rows are zero.
    for (std::size_t i = 1; i < m.damping.size(); ++i) {
      ASSERT_EQ(m.damping[i].size(), 6u);
      ASSERT_EQ(m.damping[i][3], 0.0);
      ASSERT_EQ(m.damping[i][5], 0.0);
    }
    // Fairlead loads: two header records, then the pose and one record per line.
    ASSERT_EQ(m.loads.size(), 2 + c.rows * (1 + testing::kSpreadLines));
    EXPECT_EQ(m.loads[0], (MapRow{4, 4711, 412}));
    EXPECT_EQ(m.loads[1], (MapRow{n, 17, 17}));
    EXPECT_EQ(m.loads[2].size(), 3u);
    EXPECT_EQ(m.loads[3][0], 1.0);
    EXPECT_EQ(m.loads[6][0], 4.0);
    EXPECT_GE(seconds, 0);
  }
}

// Line L's top tension at anchor distance d from its table, by linear
// interpolation of the horizontal load and then of the tension.
double table_tension(float d) {
  const float* D = &lincom.ANCDST(1, lincom.MIDLYR, 1);
  const float* T = &lincom.TOPTEN(1, lincom.MIDLYR, 1);
  std::int32_t IER = 0, MIN = 0;
  BSRCH(D, d, IER, MIN, tpcm.v1.NTAB);
  const double f = (static_cast<double>(d) - D[MIN - 1]) / (D[MIN] - D[MIN - 1]);
  const double H = lincom.HLOD(MIN) + f * (lincom.HLOD(MIN + 1) - lincom.HLOD(MIN));
  const double g = (H - lincom.HLOD(MIN)) / (lincom.HLOD(MIN + 1) - lincom.HLOD(MIN));
  return T[MIN - 1] + g * (T[MIN] - T[MIN - 1]);
}

// The anchor distance of line L with the vessel (rotation centre at its
// origin) moved by (x, y) and turned to heading h: the fairlead turns with
// the vessel, the anchor stays where the mean pose put it.
float pose_distance(int L, double x, double y, double h) {
  const double fx = tpcm.RFLD(1, L), fy = tpcm.RFLD(2, L);
  const double a = tpcm.ANGDEP(L) / 57.29577951308232;
  const double ax = fx + lincom.RANC(L) * std::cos(a), ay = fy + lincom.RANC(L) * std::sin(a);
  const double gx = x + fx * std::cos(h) - fy * std::sin(h), gy = y + fx * std::sin(h) + fy * std::cos(h);
  return static_cast<float>(std::hypot(ax - gx, ay - gy));
}

// The static top tension of each line at the pose, from its table at the
// pose's anchor distance; an excluded line carries none. A locked turret
// turns its fairleads with the vessel, as a spread does.
TEST_F(DampMap, StaticTensionsWithoutWaves) {
  lincom.LINEID(3) = lincom.LINEID(3) + kLineExcluded;
  const std::size_t block = 1 + testing::kSpreadLines;
  struct Pose {
    std::size_t ia, ix, iy;  // written indices of 17 headings (every other of a turret's 33), 17 x, 17 y
    double x, y, h;
  } const poses[] = {{8, 8, 8, 0, 0, 0},
                     {8, 16, 8, 100, 0, 0},
                     {12, 8, 8, 0, 0, 1.5707963267948966},
                     {10, 5, 14, -37.5, 75, 0.7853981633974483}};
  for (const bool turret : {false, true}) {
    const MapFiles m = build(200.0f, 200.0f, turret, 1);
    for (const Pose& p : poses) {
      const std::size_t ia = turret ? 2 * p.ia : p.ia;
      const std::size_t at = 2 + ((ia * 17 + p.ix) * 17 + p.iy) * block;
      ASSERT_NEAR(m.loads[at][0], p.x, 1e-3);
      ASSERT_NEAR(m.loads[at][1], p.y, 1e-3);
      ASSERT_NEAR(m.loads[at][2], p.h, 1e-3);
      for (int L = 1; L <= testing::kSpreadLines; ++L) {
        const MapRow& r = m.loads[at + L];
        if (L == 3) {
          EXPECT_EQ(r, (MapRow{3, 0, 0, 0, 0}));
          continue;
        }
        const double expected = table_tension(pose_distance(L, p.x, p.y, p.h));
        EXPECT_NEAR(r[1], expected, 2e-4 * expected) << L << " at " << p.x << " " << p.y << " " << p.h;
        EXPECT_EQ(r[2], 0.0);
        EXPECT_EQ(r[4], 0.0);
      }
    }
  }
}

// One line: the centre of every heading is the line hanging straight down,
// with no evaluation: zero rows and the first row's tension.
TEST_F(DampMap, SingleLineOverItsAnchor) {
  tpcm.NLIN = 1;
  const MapFiles m = build(200.0f, 200.0f, true, 1);
  const std::size_t centre = 8 * 17 + 8;
  for (std::size_t ia = 0; ia < 33; ia += 16) {
    const std::size_t pose = ia * 289 + centre;
    for (const auto* map : {&m.damping, &m.drag, &m.mass}) {
      EXPECT_EQ((*map)[1 + pose][0], 0.0);
      EXPECT_EQ((*map)[1 + pose][1], 0.0);
      EXPECT_EQ((*map)[1 + pose][3], 0.0);
      EXPECT_EQ((*map)[1 + pose][4], 0.0);
      EXPECT_EQ((*map)[1 + pose][5], 0.0);
    }
    const MapRow& line = m.loads[2 + pose * 2 + 1];
    EXPECT_EQ(line[0], 1.0);
    EXPECT_NEAR(line[1], lincom.TOPTEN(1, lincom.MIDLYR, 1), 1e-5 * lincom.TOPTEN(1, lincom.MIDLYR, 1));
    EXPECT_EQ(line[2], 0.0);
  }
  // Off the centre the line is evaluated: its drag is not zero.
  EXPECT_NE(m.drag[1 + centre + 1][3], 0.0);
}

// One line whose load at every pose is at most its weight over the steepest
// slope its tables compute (the tables' loads a billionth of the stage's):
// the line solver would find no span, and every pose is written as the line
// hanging straight down, as the centre is: zero rows, and off the centre
// the tables' tension at the pose's anchor distance.
TEST_F(DampMap, SingleLineSteeperThanItsTablesHangsAsOverItsAnchor) {
  tpcm.NLIN = 1;
  for (std::int32_t i = 1; i <= tpcm.v1.NTAB; ++i) lincom.HLOD(i) *= 1e-9f;
  ASSERT_LT(lincom.HLOD(tpcm.v1.NTAB), heaviest_table_weight(tpcm).weight / kSteepestSpanSlope);
  const MapFiles m = build(200.0f, 200.0f, false);
  ASSERT_EQ(m.damping.size(), 1u + 17 * 289);
  ASSERT_EQ(m.loads.size(), 2u + 2 * 17 * 289);
  for (std::size_t pose = 0; pose < 17 * 289; ++pose) {
    for (const auto* map : {&m.damping, &m.drag, &m.mass}) {
      const MapRow& r = (*map)[1 + pose];
      ASSERT_EQ(r[3], 0.0) << pose;
      ASSERT_EQ(r[4], 0.0) << pose;
      ASSERT_EQ(r[5], 0.0) << pose;
    }
    if (pose % 289 == 8 * 17 + 8) continue;  // the centre: the first row's tension
    // Every other heading, x and y of the 33 counters, 12.5 ft apart.
    const auto ia = static_cast<std::int32_t>(pose / 289);
    const double x = 12.5 * (static_cast<double>(pose / 17 % 17) - 8);
    const double y = 12.5 * (static_cast<double>(pose % 17) - 8);
    const MapRow& line = m.loads[2 + 2 * pose + 1];
    const double expected = table_tension(pose_distance(1, x, y, moor_map_heading(2 * ia + 1)));
    ASSERT_NEAR(line[1], expected, 2e-4 * expected) << pose;
    ASSERT_EQ(line[2], 0.0);
  }
}

// With a sea every pose runs the vessel passes: the row and block of the
// pose where the lines stand as at the mean (centre, heading 0) are those of
// the single-pose operation there, and the passes' files are left at the
// last pose (heading +pi).
TEST_F(DampMap, WithASeaEveryPoseRunsThePasses) {
  random_sea();
  const MapFiles m = build(200.0f, 200.0f, false);
  MotionHeadingRecord last{};
  std::memcpy(&last, file("FAIRMOT").data() + 4, sizeof last);
  EXPECT_FLOAT_EQ(last.heading, 30.0f - kPi * kDegPerRad + 360.0f);
  const std::size_t pose = (8 * 17 + 8) * 17 + 8;
  const std::size_t block = 1 + testing::kSpreadLines;
  platform::units().open(kLineDampingMapUnit, "row.tdax", platform::Form::Formatted, platform::Disp::Replace);
  platform::units().open(kFairleadLoadMapUnit, "block.tdax", platform::Form::Formatted, platform::Disp::Replace);
  const float at[3] = {0.0f, 0.0f, 0.0f};
  GET_NET_WF_DAMP(at[0], at[1], at[2], kLineDampingMapUnit, kFairleadLoadMapUnit, lincom.RANC.data(),
                  tpcm.ANGDEP.data(), lincom.ZANCP.data(), 0, at);
  platform::units().close(kLineDampingMapUnit);
  platform::units().close(kFairleadLoadMapUnit);
  const auto row = map_rows(file("row.tdax"));
  const auto one = map_rows(file("block.tdax"));
  ASSERT_EQ(row.size(), 1u);
  EXPECT_GT(row[0][3], 0.0);
  for (int k = 3; k < 6; ++k) EXPECT_NEAR(m.damping[1 + pose][k], row[0][k], 2e-4 * std::fabs(row[0][k])) << k;
  for (std::size_t L = 1; L < block; ++L) {
    for (int k = 1; k < 5; ++k) {
      EXPECT_NEAR(m.loads[2 + pose * block + L][k], one[L][k], 2e-4 * std::fabs(one[L][k])) << L << " " << k;
    }
  }
  // Another heading damps differently.
  EXPECT_NE(m.damping[1 + pose - 289][3], m.damping[1 + pose][3]);
}

// The turret heading: locked it follows the vessel without a search; free,
// the search turns it to where its lines balance, which over the centre of
// the grid is where they stand at their mean distances, whatever the
// vessel's heading. Either way the entry value comes back, and the last
// pose is left in LOCAL3.
TEST_F(DampMap, TurretHeadingPutBack) {
  for (const std::int32_t lock : {1, 0}) {
    equilb.TRTNGL = 0.25f;
    const MapFiles m = build(100.0f, 100.0f, true, lock);
    EXPECT_EQ(equilb.TRTNGL, 0.25f) << lock;
    EXPECT_EQ(local3.MINLNQ, 1);
    EXPECT_EQ(local3.MAXLNQ, testing::kSpreadLines);
    EXPECT_EQ(local3.RVESQ(1), 50.0f);
    EXPECT_EQ(local3.RVESQ(2), 50.0f);
    EXPECT_EQ(local3.RVESQ(3), kPi);
    // Heading pi/2 (the 25th of 33), centre of the grid.
    const std::size_t at = 2 + ((24 * 17 + 8) * 17 + 8) * (1 + testing::kSpreadLines);
    ASSERT_NEAR(m.loads[at][2], 1.571, 1e-3);
    for (int L = 1; L <= testing::kSpreadLines; ++L) {
      const double h = lock == 1 ? 1.5707963267948966 : 0.0;
      const double expected = table_tension(pose_distance(L, 0, 0, h));
      EXPECT_NEAR(m.loads[at + L][1], expected, 2e-4 * expected) << L << " lock " << lock;
    }
  }
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
