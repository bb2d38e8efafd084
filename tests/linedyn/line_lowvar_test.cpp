// Low-frequency deviation of a line quantity from its offset snapshots.
#include <gtest/gtest.h>

#include <cstdint>

#include "linedyn/line_lowvar.hpp"
#include "records/outcom.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

TEST(LineLowVariation, OneAndTwoSigmaFromTheSnapshots) {
  struct Case {
    const char* name;
    float mean;
    float one_plus, one_minus, two_plus, two_minus;  // deviations from the mean
    // Sigma averages two estimates, the larger one-sigma size and half the larger two-sigma size;
    // two_sigma is the larger two-sigma size itself. Deviations 10, -6, 16 and -24 give (10 + 24 /
    // 2) / 2 = 11 and 24.
    float sigma, two_sigma;
  };
  const Case cases[] = {
      {"at the mean", 500.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
      {"below the mean counts by its size", 500.0f, 4.0f, -10.0f, 16.0f, 0.0f, 9.0f, 16.0f},
      {"the larger side of each level", 200.0f, 10.0f, -6.0f, 16.0f, -24.0f, 11.0f, 24.0f},
      {"zero-mean quantity", 0.0f, -3.0f, 2.0f, 5.0f, -7.0f, 3.25f, 7.0f},
  };
  OUTCOM& o = outcom;
  // The highest line the table holds; 151 counts as outside it in the next test.
  constexpr std::int32_t ILIN = 150;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    o.TQSRAN(ILIN, 1, 1) = c.mean + c.one_plus;
    o.TQSRAN(ILIN, 1, 2) = c.mean + c.one_minus;
    o.TQSRAN(ILIN, 2, 1) = c.mean + c.two_plus;
    o.TQSRAN(ILIN, 2, 2) = c.mean + c.two_minus;
    // Levels 3 to 6 and other lines never enter.
    for (int level = 3; level <= 6; ++level) o.TQSRAN(ILIN, level, 1) = o.TQSRAN(ILIN, level, 2) = 1.0e6f;
    o.TQSRAN(ILIN - 1, 1, 1) = o.TQSRAN(ILIN - 1, 2, 2) = -1.0e6f;
    // No expected value is negative, so an output left unwritten shows even where 0 is expected.
    float sigma = -1.0f, two_sigma = -1.0f;
    LINE_LOWVAR(o.TQSRAN, ILIN, c.mean, sigma, two_sigma);
    EXPECT_FLOAT_EQ(sigma, c.sigma);
    EXPECT_FLOAT_EQ(two_sigma, c.two_sigma);
  }
}

TEST(LineLowVariation, LineOutsideTheTableGivesZero) {
  outcom.TQSRAN(1, 1, 1) = 50.0f;
  for (const std::int32_t ILIN : {0, 151, -4}) {
    float sigma = -1.0f, two_sigma = -1.0f;
    LINE_LOWVAR(outcom.TQSRAN, ILIN, 0.0f, sigma, two_sigma);
    EXPECT_EQ(sigma, 0.0f);
    EXPECT_EQ(two_sigma, 0.0f);
  }
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
