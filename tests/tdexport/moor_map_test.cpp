// The mooring force map: its grids, its rows against the closed forms of a
// linear spread, the single-line table and the turret of a single-point
// mooring.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/clock.hpp"
#include "platform/units.hpp"
#include "records/equilb.hpp"
#include "records/lincom.hpp"
#include "records/local3.hpp"
#include "records/tpcm.hpp"
#include "support/capture_unit.hpp"
#include "support/console_session.hpp"
#include "support/linear_line_tables.hpp"
#include "support/stops.hpp"
#include "tdexport/moor_map.hpp"
#include "util/files.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::ConsoleSession;
using testing::split_lines;
using testing::LinearLine;
using testing::LinearTable;

constexpr float kPi = 3.14159265f;
constexpr int kMapUnit = 1234, kMap2Unit = 1230, kOneLineUnit = 1259;
constexpr std::size_t kRows = 33u * 33u * 33u;

// The seven numbers of a map row.
struct Row {
  double v[7];
};
Row parse_row(const std::string& line) {
  Row r{};
  EXPECT_EQ(std::sscanf(line.c_str(), "%lf %lf %lf %lf %lf %lf %lf", &r.v[0], &r.v[1], &r.v[2], &r.v[3], &r.v[4],
                        &r.v[5], &r.v[6]),
            7)
      << line;
  return r;
}

// The row of heading IA, plan positions IX, IY (from 1) among the file's
// lines (the header first).
const std::string& row_at(const std::vector<std::string>& lines, int IA, int IX, int IY) {
  return lines[1 + static_cast<std::size_t>(((IA - 1) * 33 + (IX - 1)) * 33 + (IY - 1))];
}

// Builds the map of the case's lines 1..NLIN into map.tdax, map2.tdax
// (comparison) and one.tdax.
void build_map(float XSPAN, std::int32_t NLIN, logical LSPM, logical cylMap, logical TEST_FMOOR2,
               std::int32_t& secs) {
  TPCM& t = tpcm;
  EQUILB& e = equilb;
  LINCOM& c = lincom;
  QZOPEN("map.tdax", 1, 0, 0, kMapUnit, "T", t.EDUNIT, 5);
  QZOPEN("one.tdax", 1, 0, 0, kOneLineUnit, "T", t.EDUNIT, 5);
  if (TEST_FMOOR2 != 0) QZOPEN("map2.tdax", 1, 0, 0, kMap2Unit, "T", t.EDUNIT, 5);
  float s[11][kMaxLines] = {};
  float ens = 0, zens = 0, rot[9] = {}, zrot[9] = {};
  GET_MOOR_FORCES_MAP(t.EDUNIT, kMapUnit, kMap2Unit, kOneLineUnit, TEST_FMOOR2, t.v1.VESAN0, e.TRTNGL, e.TRTNG0,
                      c.HLOD.data(), t.ANGDEP.data(), c.RANC.data(), c.ZANCP.data(), t.RFLD.data(), c.ANCDST,
                      c.TOPTEN, c.TOPANG, c.BOTLEN, c.BOTANG, c.ANCDST, c.MIDLYR, c.DLAYER, t.NLAYER,
                      c.LINEID.data(), NLIN, 1, NLIN, t.v1.NTAB, XSPAN, XSPAN, LSPM, t.LOCK_TRT, e.YAWARM,
                      t.v1.DRAFT, t.TENDON_FLG, c.TT_SPLINE_DERIV, c.ZDIST_ARR.data(), s[0], s[1], s[2], s[3], s[4],
                      s[5], s[6], s[7], s[8], ens, zens, c.TOTWT.data(), c.TOTLN.data(), t.ANCHGT.data(), rot, zrot,
                      t.v1.VKG, t.LRANDM, t.LSWELL, t.CREATR, secs, cylMap);
  HCLOSE(kMapUnit, "map.tdax", "T", t.EDUNIT);
  HCLOSE(kOneLineUnit, "one.tdax", "T", t.EDUNIT);
  if (TEST_FMOOR2 != 0) HCLOSE(kMap2Unit, "map2.tdax", "T", t.EDUNIT);
}

TEST(MoorMapAxes, GridsOfTheSpan) {
  struct Case {
    const char* name;
    std::int32_t NLIN;
    float DR0;
    bool polar;
    std::vector<std::pair<int, float>> first;  // (position, value) on the first axis
  };
  const Case cases[] = {
      {"four lines, square", 4, 99.0f, false, {{1, -160.0f}, {2, -150.0f}, {16, -10.0f}, {17, 0.0f}, {33, 160.0f}}},
      {"one line, no gap", 1, 0.0f, false, {{1, -160.0f}, {2, -150.0f}, {16, -10.0f}, {17, 0.0f}, {33, 160.0f}}},
      {"one line, DR0 36", 1, 36.0f, false, {{1, -160.0f}, {16, -33.86485f}, {17, 0.0f}, {18, 33.86485f}, {33, 160.0f}}},
      {"four lines, polar", 4, 99.0f, true, {{1, 0.0f}, {2, 10.0f}, {3, 20.0f}, {33, 320.0f}}},
      {"one line, polar, DR0 36", 1, 36.0f, true, {{1, 0.0f}, {2, 36.0f}, {3, 40.0f}, {4, 44.0f}, {33, 160.0f}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const MoorMapAxes a = moor_map_axes(c.NLIN, 320.0f, 320.0f, c.DR0, c.polar);
    for (const auto& [pos, value] : c.first) EXPECT_NEAR(a.first[pos - 1], value, 2e-4f) << pos;
    if (c.polar) {
      for (int i = 1; i <= 33; ++i) EXPECT_NEAR(a.second[i - 1], (i - 17) * kPi / 16.0f, 1e-5f) << i;
    } else {
      // The y axis is built as the x axis, from its own span.
      for (int i = 1; i <= 33; ++i) EXPECT_EQ(a.second[i - 1], a.first[i - 1]) << i;
      if (c.NLIN != 1) {
        for (int i = 1; i <= 33; ++i) EXPECT_NEAR(a.first[i - 1], -160.0f + 10.0f * (i - 1), 1e-4f) << i;
      }
    }
  }
  EXPECT_FLOAT_EQ(moor_map_heading(1), -kPi);
  EXPECT_FLOAT_EQ(moor_map_heading(17), 0.0f);
  EXPECT_FLOAT_EQ(moor_map_heading(33), kPi);
}

// The four-line linear spread of the equilibrium checks (anchors 1000 away
// along +x, +y, -x, -y; H = 100 + 2 (d - 1000)), moment centre 50 forward.
class MoorMap : public ::testing::Test {
 protected:
  void SetUp() override {
    tpcm.EDUNIT = platform::kScreenUnit;
    tpcm.NLAYER = 1;
    testing::linear_four_line_spread(table_);
    equilb.YAWARM = 50.0f;
  }

  void build(float XSPAN, std::int32_t NLIN, logical LSPM = 0, logical cylMap = 0, logical TEST_FMOOR2 = 0) {
    build_map(XSPAN, NLIN, LSPM, cylMap, TEST_FMOOR2, secs_);
  }

  LinearTable table_{};
  std::int32_t secs_ = -1;
  ConsoleSession s_{std::vector<std::string>{}};
};

TEST_F(MoorMap, SquareGridOfFourLines) {
  equilb.TRTNGL = 0.25f;
  lincom.TOTLN(1) = 1234.5f;
  build(320.0f, 4);
  const auto map = split_lines(ConsoleSession::read_file("map.tdax"));
  ASSERT_EQ(map.size(), 1 + kRows);
  EXPECT_EQ(map[0], "   33  33  33  320");
  // Loop order heading, x, y; both end headings written.
  EXPECT_EQ(map[1].substr(0, 31), "   -160.000  -160.000    -3.142");
  EXPECT_EQ(map[2].substr(0, 31), "   -160.000  -150.000    -3.142");
  EXPECT_EQ(map[34].substr(0, 31), "   -150.000  -160.000    -3.142");
  EXPECT_EQ(map[kRows].substr(0, 31), "    160.000   160.000     3.142");

  // At the centre the spread is in balance and holds the energy of its
  // pretension: each line 100 (d0 - 950) / 2 = 2500.
  const Row centre = parse_row(row_at(map, 17, 17, 17));
  EXPECT_NEAR(centre.v[3], 0.0, 1e-3);
  EXPECT_NEAR(centre.v[4], 0.0, 1e-3);
  EXPECT_NEAR(centre.v[5], 0.0, 1e-2);
  EXPECT_NEAR(centre.v[6], 4 * 2500.0, 1.0);

  // Offset 10 along x at heading 0: the x lines change by -/+ 20, the y lines
  // lean by 10/1000 of their load: 2 (2 k + 2 H0 / d0) ... restoring.
  const Row x10 = parse_row(row_at(map, 17, 18, 17));
  EXPECT_NEAR(x10.v[0], 10.0, 1e-6);
  const double lean = 2.0 * (100.0 + 2.0 * (std::sqrt(1000.0 * 1000.0 + 100.0) - 1000.0)) * 10.0 /
                      std::sqrt(1000.0 * 1000.0 + 100.0);
  EXPECT_NEAR(x10.v[3], -40.0 - lean, 2e-3);
  EXPECT_NEAR(x10.v[4], 0.0, 1e-3);
  // The force acts at the fairleads (vessel origin), 50 behind the moment
  // centre: TZ = (0 - 50) Fy_vessel - 0 = 0 here; at offset y 10 it is
  // -50 times the sway force.
  const Row y10 = parse_row(row_at(map, 17, 17, 18));
  EXPECT_NEAR(y10.v[4], -40.0 - lean, 2e-3);
  EXPECT_NEAR(y10.v[5], -50.0 * y10.v[4], 0.05);

  // The single-line table is only its header with four lines.
  const auto one = split_lines(ConsoleSession::read_file("one.tdax"));
  ASSERT_EQ(one.size(), 1u);
  EXPECT_NE(one[0].find("{NLIN,NTAB,TOTLN(1); Columns: Rdist, Hload, Tload}"), std::string::npos);
  EXPECT_EQ(one[0].substr(0, 9), "   4  90 ");
  EXPECT_FLOAT_EQ(equilb.TRTNGL, 0.25f);
  EXPECT_EQ(secs_, 0);
  EXPECT_EQ(local3.RVESQ(1), 160.0f);
  EXPECT_EQ(local3.RVESQ(3), moor_map_heading(33));
}

TEST_F(MoorMap, PolarGridAndTheComparisonMap) {
  build(320.0f, 4, 0, 1, 1);
  const auto map = split_lines(ConsoleSession::read_file("map.tdax"));
  ASSERT_EQ(map.size(), 1 + kRows);
  // Radius and polar angle in place of x and y.
  EXPECT_EQ(map[1].substr(0, 31), "       .000    -3.142    -3.142");
  EXPECT_EQ(map[34].substr(0, 31), "     10.000    -3.142    -3.142");
  const Row r = parse_row(row_at(map, 17, 2, 17));  // radius 10 at polar angle 0: x offset 10
  const Row x = parse_row(row_at(map, 17, 2, 33));  // polar angle pi: x offset -10
  EXPECT_NEAR(r.v[3], -x.v[3], 1e-3);
  EXPECT_LT(r.v[3], -40.0);
  const auto cmp = split_lines(ConsoleSession::read_file("map2.tdax"));
  ASSERT_EQ(cmp.size(), 1 + kRows);
  EXPECT_EQ(cmp[0], map[0]);
  EXPECT_EQ(cmp[34].substr(0, 31), map[34].substr(0, 31));
}

TEST_F(MoorMap, OneLineTableAndItsGap) {
  build(320.0f, 1);
  const auto one = split_lines(ConsoleSession::read_file("one.tdax"));
  ASSERT_EQ(one.size(), 1u + 90u);
  const LINCOM& c = lincom;
  char expect[128];
  std::snprintf(expect, sizeof expect, " %25.14E%25.14E%25.14E", c.ANCDST(2, 1, 1), c.HLOD(2), c.TOPTEN(2, 1, 1));
  // The layout's exponent has the mantissa below 1: compare the values.
  double d = 0, h = 0, tt = 0;
  ASSERT_EQ(std::sscanf(one[2].c_str(), "%lf %lf %lf", &d, &h, &tt), 3);
  EXPECT_NEAR(d, c.ANCDST(2, 1, 1), 1e-3);
  EXPECT_NEAR(h, 10.0, 1e-6);
  EXPECT_NEAR(tt, 10.0, 1e-6);
  EXPECT_EQ(one[2].size(), 1u + 75u);
  // DR0 is the second row's anchor distance, 955: the gap of the grid.
  const float DR0 = c.ANCDST(2, 1, 1);
  const auto map = split_lines(ConsoleSession::read_file("map.tdax"));
  const Row p16 = parse_row(row_at(map, 1, 16, 1));
  const Row p17 = parse_row(row_at(map, 1, 17, 1));
  EXPECT_NEAR(p16.v[0], -(10.0 + 15.0 * std::sqrt(2.0) * DR0 / 32.0), 2e-3);
  EXPECT_EQ(p17.v[0], 0.0);
}

TEST_F(MoorMap, ElapsedSecondsAcrossMidnight) {
  platform::set_clock(std::make_unique<platform::SteppingClock>(platform::LocalTime{1999, 7, 4, 23, 59, 50}, 30));
  build(320.0f, 4);
  EXPECT_EQ(secs_, 30);
}

// A turret of two fairleads 10 either side of its centre, each line pulling
// outward along the vessel's x axis: the moment is -2 r sin t H(t) with the
// line stretched by r (1 - cos t). With H0 = 100 the turret rests at 0 and
// is unstable at pi; with H0 = -k r (1 + cos 0.5) (the lines push) it rests at
// pi -+ 0.5 and is unstable at both 0 and pi, with the turn of the
// stability test (0.1) short of the stable roots.
constexpr float kPushing = -37.5517f;

class Turret : public ::testing::Test {
 protected:
  void lines(float H0) {
    tpcm.NLAYER = 1;
    LinearTable t;
    t.H0 = H0;
    t.first = -100.0f;
    testing::write_linear_table(1, t);
    LinearLine a;
    a.angdep = 0.0f;
    a.fairlead[0] = 10.0f;
    testing::set_linear_line(1, a, t);
    LinearLine b;
    b.angdep = 180.0f;
    b.fairlead[0] = -10.0f;
    testing::set_linear_line(2, b, t);
    tpcm.v1.XSALM = 0.0f;
    equilb.TRTNG0 = 0.0f;
    local3.MINLNQ = 1;
    local3.MAXLNQ = 2;
    tpcm.EDUNIT = platform::kScreenUnit;
  }
  ConsoleSession s_{std::vector<std::string>{""}};
};

TEST_F(Turret, MomentOfTheLines) {
  lines(100.0f);
  for (float T : {0.0f, 0.4f, -1.0f, 2.5f}) {
    // Closed form, with the stretched distance of each line.
    const double r = 10.0, d0 = 1000.0;
    const double gx = r * (std::cos(T) - 1.0), gy = r * std::sin(T);
    const double d = std::sqrt((d0 - gx) * (d0 - gx) + gy * gy);
    const double H = 100.0 + 2.0 * (d - d0);
    const double theta = std::atan2(-gy, d0 - gx);
    const double M = 2.0 * (r * H * std::sin(theta - T));
    float t = T;
    lincom.ITYP = 0;
    EXPECT_NEAR(TRTTRQ2(t), M, 1e-3 * (1.0 + std::fabs(M))) << T;
    EXPECT_EQ(lincom.ITYP, 1);
  }
}

TEST_F(Turret, SymmetricFreePairRestsWhereTheMomentVanishes) {
  lines(100.0f);
  struct Case {
    float start, rest;
  };
  // From 2.0 the first root is pi, unstable: turned by pi it comes to 2 pi.
  for (const Case c : {Case{0.3f, 0.0f}, Case{-1.2f, 0.0f}, Case{2.0f, 2.0f * kPi}}) {
    float T = c.start;
    solve_turret_heading(T, platform::kScreenUnit);
    EXPECT_NEAR(T, c.rest, 1e-4) << c.start;
    float at = T, on = T + 0.1f;
    EXPECT_NEAR(TRTTRQ2(at), 0.0f, 1e-2f);
    EXPECT_GE(TRTTRQ2(at) - TRTTRQ2(on), 0.0f);
  }
}

TEST_F(Turret, UnstableTwiceStopsTheRun) {
  lines(kPushing);
  float T = 0.0f;
  EXPECT_EQ(testing::stop_status([&] { solve_turret_heading(T, platform::kScreenUnit); }), 1);
  const std::string& screen = s_.screen();
  EXPECT_NE(screen.find("\n ++> Fatal Condition: Equilibrium condition determination\n"
                        "      failed in GET_MOOR_FORCES for unknown reasons\n\n"),
            std::string::npos)
      << screen;
  EXPECT_NE(screen.find("Press <RETURN> to continue: "), std::string::npos);
}

TEST_F(Turret, NoRootInTheBracketStopsTheRun) {
  // H0 = -k r: the moment goes as sin 2t, so a bracket a little past a
  // quarter turn either side of 0.2 holds two roots and no change of sign.
  lines(-20.0f);
  float T = 0.2f;
  EXPECT_EQ(testing::stop_status([&] { solve_turret_heading(T, platform::kScreenUnit); }), 1);
  EXPECT_NE(s_.screen().find(" IER =   2  in turret orientation calc"), std::string::npos) << s_.screen();
}

// The map of a turret mooring: a locked turret, or fairleads at one point,
// takes the vessel heading with no search, even where the lines could not
// hold the turret (the pushing pair above).
TEST_F(Turret, LockedOrPointTurretNeedsNoSearch) {
  for (int variant = 0; variant < 2; ++variant) {
    SCOPED_TRACE(variant == 0 ? "locked" : "one fairlead point");
    lines(kPushing);
    tpcm.LOCK_TRT = variant == 0 ? 1 : 0;
    if (variant == 1) tpcm.RFLD(1, 2) = 10.0f;
    lincom.ITYP = 77;  // the moment function would change it
    equilb.TRTNGL = 0.5f;
    std::int32_t secs = 0;
    build_map(100.0f, 2, 1, 0, 0, secs);
    EXPECT_EQ(lincom.ITYP, 77);
    EXPECT_EQ(equilb.TRTNGL, 0.5f);
    EXPECT_EQ(split_lines(ConsoleSession::read_file("map.tdax")).size(), 1 + kRows);
  }
}

// A free turret whose lines cannot hold it stops the build: the map then
// holds its header and the rows before the stop.
TEST_F(Turret, FreeTurretMapStopsOnAnUnstableTurret) {
  lines(kPushing);
  equilb.TRTNGL = 0.0f;
  std::int32_t secs = 0;
  EXPECT_EQ(testing::stop_status([&] { build_map(100.0f, 2, 1, 0, 0, secs); }), 1);
  platform::units().close(kMapUnit);
  EXPECT_EQ(ConsoleSession::read_file("map.tdax").substr(0, 18), "   33  33  33  100");
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
