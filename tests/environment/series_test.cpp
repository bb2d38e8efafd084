#include <cmath>

#include <gtest/gtest.h>

#include "environment/series.hpp"
#include "records/sines.hpp"
#include "support/linked_state.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

class Series : public ::testing::Test {
 protected:
  void SetUp() override { testing::reset_linked_state(); }
};

TEST_F(Series, HarmonicsMatchSinesAndCosinesOfMultiples) {
  for (double theta : {0.0, 0.3, 1.0, M_PI / 2, 2.5, M_PI, 4.0, -1.2, 7.0}) {
    TRIGLD(static_cast<float>(theta));
    for (int n = 1; n <= 10; ++n) {
      EXPECT_NEAR(sines.SN()(n), std::sin(n * theta), 2e-5) << "theta " << theta << " n " << n;
      EXPECT_NEAR(sines.CN()(n + 1), std::cos(n * theta), 2e-5) << "theta " << theta << " n " << n;
    }
  }
  // The overlays: CN(1) is S10 and SN(n), CN(n + 1) are the named members.
  TRIGLD(0.7f);
  EXPECT_EQ(&sines.CN()(1), &sines.S10);
  EXPECT_EQ(&sines.CN()(2), &sines.C1);
  EXPECT_EQ(&sines.SN()(3), &sines.S3);
}

TEST_F(Series, CosineAndSineSeries) {
  CoefTable t{};
  for (int i = 1; i <= 11; ++i) {
    t(i, 1) = 0.1f * static_cast<float>(i);
    t(i, 2) = -0.05f * static_cast<float>(i);
  }
  t(11, 2) = 1000.0f;  // the sine series never reads the eleventh term
  for (double theta : {0.0, 0.4, 1.9, 3.0}) {
    TRIGLD(static_cast<float>(theta));
    double c = 0.1, s = 0.0;
    for (int n = 1; n <= 10; ++n) {
      c += 0.1 * (n + 1) * std::cos(n * theta);
      s += -0.05 * n * std::sin(n * theta);
    }
    EXPECT_NEAR(CCOF(t.at(1, 1)), c, 1e-4) << theta;
    EXPECT_NEAR(SCOF(t.at(1, 2)), s, 1e-4) << theta;
  }
  // At pi/2 a sine series with only b1 = b3 = 1 cancels.
  CoefTable b{};
  b(1, 2) = 1.0f;
  b(3, 2) = 1.0f;
  TRIGLD(1.5707964f);
  EXPECT_NEAR(SCOF(b.at(1, 2)), 0.0, 1e-6);
}

TEST_F(Series, BlendsBetweenTablesAndNumbers) {
  CoefTable lo{}, hi{};
  lo(1, 1) = 1.0f;  // Cx = 1 at every angle
  hi(1, 1) = 3.0f;  // Cx = 3
  lo(1, 3) = 2.0f;  // Cmz = 2 sin(theta)
  hi(1, 3) = 4.0f;
  TRIGLD(0.5f);
  EXPECT_FLOAT_EQ(INTRPA(0.25f, 0.0f, 1.0f, lo, hi, 1), 1.5f);
  EXPECT_NEAR(INTRPA(0.5f, 0.0f, 1.0f, lo, hi, 3), 3.0 * std::sin(0.5), 1e-6);
  EXPECT_FLOAT_EQ(INTRPA(7.0f, 2.0f, 2.0f, lo, hi, 1), 1.0f);  // equal sides: the low table
  EXPECT_FLOAT_EQ(INTRPA(2.0f, 0.0f, 1.0f, lo, hi, 1), 5.0f);  // extrapolated

  EXPECT_FLOAT_EQ(INTRPB(120.0f, 32.0f, 100.0f, 1.0f, 2.0f), 1.0f + 88.0f / 68.0f);
  EXPECT_FLOAT_EQ(INTRPB(5.0f, 3.0f, 3.0f, 1.0f, 2.0f), 1.0f);
  EXPECT_FLOAT_EQ(INTRPB(0.5f, 0.0f, 1.0f, -2.0f, 2.0f), 0.0f);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
