// The rules both line-load stages share for a level's extremes: each mode's
// arguments of the equal-energy correction against stiffening energy tables
// whose answer is known in closed form, the single-point surges handed to
// a stage's own correction, and the line geometry the peak-load algorithm
// takes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "excursions/level_extremes.hpp"
#include "platform/units.hpp"
#include "records/equilb.hpp"
#include "records/ergcom.hpp"
#include "records/lincom.hpp"
#include "records/tpcm.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

constexpr double kPi = 3.14159265358979323846;
constexpr int kRows = 12;

// An energy table of rows (i - 1) STEP from the equilibrium (row 1, energy
// 0) of a mooring STIFFENING times as stiff as the linear spring K: the
// spring's energy at X is the table's at X / sqrt(STIFFENING).
void stiff_table(FArray<float, 90>& erg, float K, float STEP, float STIFFENING) {
  for (int i = 1; i <= kRows; ++i) {
    const float x = static_cast<float>(i - 1) * STEP;
    erg(i) = 0.5f * STIFFENING * K * x * x;
  }
}

// Each mode corrects on its own table, step, spring and mean offset; the
// single-point surge on the surge's energies along the offset table, away
// from REQLIB. Every table is stiffer by its own factor, so a linear
// excursion of 5 steps times the root of the factor comes back as 5 of the
// mode's own steps, with the linear value's sign. A roll or pitch table
// takes the surge's energies and step with its own spring and mean offset:
// a spring of 0.5, 16 times softer than the surge's table, and an offset of
// the other sign than the surge's (a table taken from the surge's spring or
// offset would answer otherwise).
TEST(LevelExtremes, EachModeCorrectsOnItsOwnTable) {
  ERGCOM& g = ergcom;
  EQUILB& e = equilb;
  tpcm.v1.NTAB = kRows;
  tpcm.EDUNIT = platform::kDiagnosticsUnit;
  stiff_table(g.SRGERG, 2.0f, 10.0f, 4.0f);
  stiff_table(g.SWYERG, 3.0f, 20.0f, 9.0f);
  stiff_table(g.YAWERG, 5.0e4f, 0.05f, 16.0f);
  g.EQBSRG = g.EQBSWY = g.EQBYAW = 0.0f;
  g.DXSRG = 10.0f, g.DYSWY = 20.0f, g.DZYAW = 0.05f;
  g.SPRNGX = 2.0f, g.SPRNGY = 3.0f, g.SPRNGZ = 5.0e4f;
  // The surge and sway tables run toward negative offsets.
  g.SRGOFF = -3.0f, g.SWYOFF = -2.0f, g.YAWOFF = 0.01f;
  // The single-point offsets are 8 apart beyond REQLIB.
  g.REQLIB = 100.0f;
  for (int i = 1; i <= kRows; ++i) e.OFFSET(i) = g.REQLIB + 8.0f * static_cast<float>(i - 1);
  e.ISTAB = 1;
  e.FTOT(1) = 40.0f;

  struct Case {
    const char* mode;
    ModeTable table;
    float linear, corrected;
  };
  const Case cases[] = {
      {"surge", mode_table(HorizontalMode::Surge), -5 * 10.0f * 2, -5 * 10.0f},
      {"sway", mode_table(HorizontalMode::Sway), -5 * 20.0f * 3, -5 * 20.0f},
      {"yaw", mode_table(HorizontalMode::Yaw), 5 * 0.05f * 4, 5 * 0.05f},
      {"single-point surge", single_point_surge_table(), 5 * 10.0f * 2, 5 * 8.0f},
      {"roll", tilt_mode_table(0.5f, 0.1f), 5 * 10.0f * 4, 5 * 10.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    std::int32_t MIN = 0;
    EXPECT_NEAR(equal_energy_extreme(c.table, c.linear, MIN), c.corrected, 1e-4f * std::fabs(c.corrected));
    // The interval used lies 5 rows out from the equilibrium row.
    EXPECT_TRUE(MIN == 5 || MIN == 6) << MIN;
  }
}

// The single-point extremes hand every surge, with the yaw swing in it, to
// the stage's correction once, the expected sets first; the results are the
// correction's (here ten times its input). Storm: the worked example of 30
// degrees, |YAWARM| 100, YAW 0.105 (YAWTMP 10.5, so 3 at FHIPK 3.5, 5.25 at
// FHIPKM 2, 2.625 at FHIPKS 4). Level 2: 90 degrees, SRG 8, YAW 0.06 give
// the surges +-10; the expected extremes stay as they are.
TEST(LevelExtremes, SinglePointSurgesAllGoThroughTheCorrection) {
  EQUILB& e = equilb;
  e.YAWARM = -100.0f;
  e.FHIPK() = 3.5f, e.FHIPKM() = 2.0f, e.FHIPKS() = 4.0f;
  struct Case {
    bool storm;
    float angle;  // GOFANG - VESANG, radians
    LevelExtremes before;
    std::vector<float> surges;  // the inputs of the correction, in order
  };
  const LevelExtremes storm{6, 1, 0.105f, -5, -1, -0.105f, 4, 1, 0.06f, -3, -1, -0.06f, 8, 1, 0.12f, -7, -1, -0.12f};
  const LevelExtremes two{8, 1, 0.06f, -8, -1, -0.06f, 77, 77, 77, 77, 77, 77, 77, 77, 77, 77, 77, 77};
  const Case cases[] = {
      {true, static_cast<float>(kPi / 6), storm, {4 + 5.25f, -3 - 5.25f, 8 + 2.625f, -7 - 2.625f, 6 + 3, -5 - 3}},
      {false, static_cast<float>(kPi / 2), two, {10, -10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.storm ? "storm" : "level 2");
    e.VESANG = 0.2f;
    e.GOFANG = 0.2f + c.angle;
    LevelExtremes x = c.before;
    std::vector<float> seen;
    single_point_extremes(x, c.storm, 2.0f, [&seen](float linear) {
      seen.push_back(linear);
      return 10.0f * linear;
    });
    ASSERT_EQ(seen.size(), c.surges.size());
    for (std::size_t k = 0; k < seen.size(); ++k) EXPECT_NEAR(seen[k], c.surges[k], 1e-4f) << k;
    const std::size_t n = seen.size();
    EXPECT_NEAR(x.SRG, 10.0f * c.surges[n - 2], 1e-3f);
    EXPECT_NEAR(x.SRGMIN, 10.0f * c.surges[n - 1], 1e-3f);
    const double across = std::fabs(std::cos(c.angle)) * 100;
    EXPECT_NEAR(x.SWY, c.before.YAW * across, 1e-4);
    EXPECT_NEAR(x.SWYMIN, -c.before.YAW * across, 1e-4);
    EXPECT_EQ(x.YAW, 0.0f);
    EXPECT_EQ(x.YAWMNQ, 0.0f);
    if (c.storm) {
      EXPECT_NEAR(x.SGMVP, 10.0f * c.surges[0], 1e-3f);
      EXPECT_NEAR(x.SGSVM, 10.0f * c.surges[3], 1e-3f);
      EXPECT_NEAR(x.SWMVP, 0.06 * across, 1e-4);
      EXPECT_NEAR(x.SWSVM, -0.12 * across, 1e-4);
      EXPECT_EQ(x.YWMVP, 0.0f);
      EXPECT_EQ(x.YWSVM, 0.0f);
    } else {
      EXPECT_EQ(x.SGMVP, 77.0f);
      EXPECT_EQ(x.SWSVM, 77.0f);
      EXPECT_EQ(x.YWSVM, 77.0f);
    }
  }
}

// RANCK, ZANCK by LBOUND: the snapshot at the storm level (1, 4) or at the
// printed sigma level (2, 3), the mean distance at the printed level (0).
TEST(LevelExtremes, PeakLoadGeometryByLbound) {
  LINCOM& c = lincom;
  struct Case {
    std::int32_t lbound, level;
    float r;  // expected RANCK; -1 untouched
  };
  const Case cases[] = {{0, 1, -1}, {0, 2, 400}, {0, 3, -1}, {1, 1, -1}, {1, 2, -1}, {1, 3, 500},
                        {2, 2, 500}, {2, 3, -1}, {3, 2, 500}, {3, 3, -1}, {4, 2, -1}, {4, 3, 500}};
  for (const Case& k : cases) {
    c.RSNPMX(1) = 500.0f, c.ZSNPMX(1) = -55.0f;
    c.RANCP(1) = 400.0f, c.ZANCP(1) = -45.0f;
    c.RANCK(1) = -1.0f, c.ZANCK(1) = -1.0f;
    peak_load_geometry(1, k.level, 2, k.lbound);
    EXPECT_EQ(c.RANCK(1), k.r) << k.lbound << " " << k.level;
    const float z = k.r == 500 ? -55.0f : (k.r == 400 ? -45.0f : -1.0f);
    EXPECT_EQ(c.ZANCK(1), z) << k.lbound << " " << k.level;
  }
  // One-sigma printing moves the printed level to 1.
  c.RANCK(1) = -1.0f;
  peak_load_geometry(1, 1, 1, 2);
  EXPECT_EQ(c.RANCK(1), 500.0f);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
