// Fixed quantities given in kips and ft, in the case's units: untouched in
// English units, and in metric units the same quantity in t and m, checked
// against the exact factors (1 kip = 0.45359237 t, 1 ft = 0.3048 m).
#include "records/case_units.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "records/codes.hpp"
#include "records/tpcm.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

constexpr double kExactTonnesPerKip = 0.45359237;
constexpr double kExactMetresPerFoot = 0.3048;
constexpr std::int32_t kEnglish = 0;

struct Dimensioned {
  const char* what;
  float english;
  int force_power;
  int length_power;
};

const Dimensioned kQuantities[] = {
    {"force, kips", 0.1f, 1, 0},
    {"length, ft", 0.05f, 0, 1},
    {"moment, ft-kips", 0.1f, 1, 1},
    {"spectral density, kips^2 s", 0.1f, 2, 0},
    {"moment density, (ft-kips)^2 s", 0.1f, 2, 2},
    {"area, ft^2", 0.001f, 0, 2},
    {"stiffness, kips/ft", 20000.0f, 1, -1},
    {"per length, 1/ft", 10.0f, 0, -1},
};

TEST(CaseUnits, EnglishValuesAreReturnedBitForBit) {
  for (const Dimensioned& q : kQuantities) {
    const float v = case_quantity(q.english, q.force_power, q.length_power, kEnglish);
    EXPECT_EQ(std::memcmp(&v, &q.english, sizeof v), 0) << q.what;
  }
}

TEST(CaseUnits, MetricValuesAreTheSameQuantity) {
  for (const Dimensioned& q : kQuantities) {
    const double want = q.english * std::pow(kExactTonnesPerKip, q.force_power) *
                        std::pow(kExactMetresPerFoot, q.length_power);
    // The editor's 32-bit factors and a few float products: a few parts in
    // 1e7 of the value.
    EXPECT_NEAR(case_quantity(q.english, q.force_power, q.length_power, kUnitsMetric), want,
                1e-6 * std::fabs(want))
        << q.what;
  }
}

TEST(CaseUnits, ForceLengthAndMomentFollowTheCase) {
  const std::int32_t saved = tpcm.NUNTS;
  tpcm.NUNTS = kUnitsMetric;
  EXPECT_NEAR(case_force(0.1f), 0.1f * kExactTonnesPerKip, 1e-6 * 0.1 * kExactTonnesPerKip);
  EXPECT_NEAR(case_length(0.1f), 0.1f * kExactMetresPerFoot, 1e-6 * 0.1 * kExactMetresPerFoot);
  EXPECT_NEAR(case_moment(1.0f), kExactTonnesPerKip * kExactMetresPerFoot,
              1e-6 * kExactTonnesPerKip * kExactMetresPerFoot);
  tpcm.NUNTS = kEnglish;
  EXPECT_EQ(case_force(0.1f), 0.1f);
  EXPECT_EQ(case_length(0.1f), 0.1f);
  EXPECT_EQ(case_moment(1.0f), 1.0f);
  tpcm.NUNTS = saved;
}

// A finite-difference step: in English units the step and the round factors
// given (not the float quotients of 0.1f, which differ in the last bits); in
// metric units the same length and its exact reciprocals.
TEST(CaseUnits, LengthStepIsOneLengthWithItsFactors) {
  struct Case {
    float feet, per_foot;
  } const cases[] = {{0.1f, 10.0f}, {0.001f, 1000.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.feet);
    const CaseLengthStep e = case_length_step(c.feet, c.per_foot, kEnglish);
    EXPECT_EQ(e.step, c.feet);
    EXPECT_EQ(e.per_step, c.per_foot);
    EXPECT_EQ(e.per_step_squared, c.per_foot * c.per_foot);
    const CaseLengthStep m = case_length_step(c.feet, c.per_foot, kUnitsMetric);
    const double metres = c.feet * kExactMetresPerFoot;
    EXPECT_NEAR(m.step, metres, 1e-6 * metres);
    EXPECT_NEAR(m.per_step, 1.0 / metres, 1e-6 / metres);
    EXPECT_NEAR(m.per_step_squared, 1.0 / (metres * metres), 2e-6 / (metres * metres));
  }
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
