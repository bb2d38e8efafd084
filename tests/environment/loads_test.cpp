// Projected areas, the load constants against half rho V^2, and the
// depth-averaged current against the closed forms of its profiles.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "environment/loads.hpp"
#include "records/codes.hpp"
#include "records/curprof.hpp"
#include "records/sines.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "util/unit_factors.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

constexpr double kPi = 3.14159265358979;

TEST(ProjectedArea, FoldedForeAftAndPortStarboard) {
  const double oblique = 100 * std::cos(kPi / 6) + 400 * std::sin(kPi / 6);  // 286.60
  struct Case {
    double angle, area;
  };
  const Case cases[] = {{0, 100},          {kPi, 100},          {kPi / 2, 400},      {-kPi / 2, 400},
                        {kPi / 6, oblique}, {5 * kPi / 6, oblique}, {7 * kPi / 6, oblique}, {-kPi / 6, oblique},
                        {2 * kPi, 100}};
  for (const Case& c : cases) EXPECT_NEAR(APERP(100, 400, static_cast<float>(c.angle)), c.area, 2e-3) << c.angle;
  // No beam-on area: the head-on area seen by the cosine, 0 beam-on.
  EXPECT_NEAR(APERP(100, 0, 0.0f), 100.0, 1e-4);
  EXPECT_NEAR(APERP(100, 0, static_cast<float>(kPi / 2)), 0.0, 1e-4);

  EXPECT_NEAR(ELIPS_PROJ(100, 400, 0.0f), 100.0, 1e-4);
  EXPECT_NEAR(ELIPS_PROJ(100, 400, static_cast<float>(kPi / 2)), 400.0, 1e-3);
  EXPECT_NEAR(ELIPS_PROJ(100, 400, static_cast<float>(kPi / 4)), 250.0, 1e-3);
}

class LoadConstants : public ::testing::Test {
 protected:
  void SetUp() override {
    tpcm.v1.WNDFAC = 1.0f;
    tpcm.v1.CURFAC = 1.0f;
    tpcm.v1.DRAFT = 10.0f;
    tpcm.DEPTH = 100.0f;
    tpcm.LCSTCR = 1;  // uniform
  }
};

TEST_F(LoadConstants, AgainstHalfRhoVSquared) {
  // Metric: 50 knots on 500 m2 head-on; 1/2 rho V^2 A with rho 1.2553 kg/m3 in tonnes force.
  tpcm.NUNTS = kUnitsMetric;
  tpcm.LWIND = 1;
  tpcm.WNDSPD = 50.0f;
  wavcom.RHOAIR = 0.128f;
  tpcm.LCURNT = 1;
  tpcm.CURSPD = 2.0f;
  tpcm.DWATR = 1025.0f;
  wavcom.G = 9.8f;
  COFLD();
  EXPECT_NEAR(sines.WNDCOF, 0.042282, 1e-5);
  const double v_wind = 50 * 0.514444;
  EXPECT_NEAR(sines.WNDCOF * 500, 0.5 * 1.2553 * v_wind * v_wind * 500 / 9806.65, 0.002 * 21.17);
  const double v_current = 2 * 0.514444;
  const double water = 0.5 * (1025 / 9.80665) * v_current * v_current / 1000;  // tonnes-force per m2
  EXPECT_NEAR(sines.CURCOF, water, 0.003 * water);

  // English: 0.0024356 x 0.0014224 x 2500 kips/ft2; doubling the speed quadruples it.
  tpcm.NUNTS = kUnitsEnglish;
  wavcom.RHOAIR = 0.0024356f;
  COFLD();
  EXPECT_NEAR(sines.WNDCOF, 0.008661, 2e-6);
  tpcm.WNDSPD = 100.0f;
  COFLD();
  EXPECT_NEAR(sines.WNDCOF, 4 * 0.008661, 8e-6);
  // A unit code other than 0 or 1 takes the English constant.
  tpcm.NUNTS = 7;
  COFLD();
  EXPECT_NEAR(sines.WNDCOF, 4 * 0.008661, 8e-6);
}

// One current and one wind on one hull, in English units and as the editor
// converts the case to metric (the water's weight density by the force over
// the cubed length factor, areas by the squared one; metric gravity and air
// density): the same loads once the metric ones are taken back to kips.
TEST_F(LoadConstants, OneCurrentAndOneWindGiveOneLoadInEitherUnitSystem) {
  struct System {
    const char* name;
    std::int32_t nunts;
    float DWATR, G, RHOAIR;
    float area;    // ft^2 or m^2
    float tonnes;  // load unit per kip
  };
  const float m = kMetresPerFoot;
  const System english{"English", kUnitsEnglish, 64.0f, 32.152f, 0.0024356f, 1000.0f, 1.0f};
  const System metric{"metric", kUnitsMetric, 64.0f * (kTonnesPerKip / m) / (m * m), 9.8f, 0.128f, 1000.0f * m * m,
                      kTonnesPerKip};
  struct Loads {
    double current, wind;  // kips
  };
  auto loads = [](const System& s) {
    tpcm.NUNTS = s.nunts;
    tpcm.DWATR = s.DWATR;
    wavcom.G = s.G;
    wavcom.RHOAIR = s.RHOAIR;
    tpcm.LCURNT = 1;
    tpcm.CURSPD = 2.0f;
    tpcm.LWIND = 1;
    tpcm.WNDSPD = 40.0f;
    COFLD();
    return Loads{sines.CURCOF * s.area / s.tonnes, sines.WNDCOF * s.area / s.tonnes};
  };
  const Loads e = loads(english), k = loads(metric);
  // 1/2 rho V^2 A: 11.3 kips of current, 5.5 kips of wind.
  EXPECT_NEAR(e.current, (64 / 32.152) * 0.0014224 * 4 * 1000, 1e-5);
  EXPECT_NEAR(e.wind, 0.0024356 * 0.0014224 * 1600 * 1000, 1e-5);
  // Within the 32-bit rounding of the converted inputs (the metric air
  // density 0.128 is the English one to 3e-6).
  EXPECT_NEAR(k.current, e.current, 2e-6 * e.current);
  EXPECT_NEAR(k.wind, e.wind, 5e-6 * e.wind);
}

TEST_F(LoadConstants, SwitchedOffSourcesGiveZero) {
  tpcm.LWIND = 0;
  tpcm.LCURNT = 0;
  tpcm.WNDSPD = 50.0f;
  tpcm.CURSPD = 3.0f;
  wavcom.RHOAIR = 0.128f;
  wavcom.G = 9.8f;
  tpcm.DWATR = 1025.0f;
  sines.WNDCOF = 5.0f;
  sines.CURCOF = 5.0f;
  COFLD();
  EXPECT_EQ(sines.WNDCOF, 0.0f);
  EXPECT_EQ(sines.CURCOF, 0.0f);
}

TEST_F(LoadConstants, CurrentConstantTakesTheProfileOverTheDraft) {
  tpcm.LCURNT = 1;
  tpcm.CURSPD = 2.0f;
  tpcm.DWATR = 1025.0f;
  wavcom.G = 9.8f;
  tpcm.LCSTCR = 2;
  curprof.NCURNTPF = 1;
  curprof.DPTHIPF(1) = 20.0f;  // linear to 0 at twice the draft
  curprof.VELIPF(1) = 0.0f;
  COFLD();
  const double uniform = (1025 / 9.8) * 0.0014224 * 4;
  EXPECT_NEAR(sines.CURCOF, uniform * 7.0 / 12.0, 1e-6);
}

TEST(DepthAveragedCurrent, ClosedFormsOfTheProfiles) {
  const float none[1] = {0.0f};
  // 1/7 power law: RMS over the draft.
  EXPECT_NEAR(AVGCUR(100, 100, 0, none, none, 1, 0), 0.881917, 1e-5);
  EXPECT_NEAR(AVGCUR(100, 50, 0, none, none, 1, 0), 0.957871, 1e-5);
  EXPECT_NEAR(AVGCUR(100, 150, 0, none, none, 1, 0), 0.881917, 1e-5);  // below the sea bed: whole column
  EXPECT_FLOAT_EQ(AVGCUR(100, 30, 1, none, none, 2.5f, 0), 2.5f);
  EXPECT_FLOAT_EQ(AVGCUR(100, 0, 0, none, none, 2.5f, 0), 2.5f);  // no depth to average over

  struct Case {
    const char* what;
    std::vector<float> depth, speed;
    double expected;  // for V0 = 2, T = 10
  };
  const Case cases[] = {
      {"linear to 0 at 2T", {20}, {0}, 2 * std::sqrt(7.0 / 12.0)},
      {"linear to 0 at T, ends there", {10}, {0}, 2 / std::sqrt(3.0)},
      {"all above the draft, surface speed", {2, 5}, {2, 2}, 2.0},
      {"to V0/2 at T/2, held below", {5}, {1}, 2 * std::sqrt(5.0 / 12.0)},
      {"a jump at one depth", {2.5f, 2.5f, 10}, {2, 0, 0}, 1.0},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(AVGCUR(100, 10, 2, c.speed.data(), c.depth.data(), 2.0f, static_cast<int>(c.depth.size())), c.expected,
                2e-5)
        << c.what;
    EXPECT_NEAR(AVGCUR(100, 10, 3, c.speed.data(), c.depth.data(), 2.0f, static_cast<int>(c.depth.size())), c.expected,
                2e-5)
        << c.what;
  }
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
