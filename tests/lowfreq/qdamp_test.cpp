// The square-law line drag of a slow mode and, at an offset, the lines'
// virtual mass: the cube law of the line's bearing, the twins' agreement,
// the out-of-plane option and the displaced mass of an element.
#include <gtest/gtest.h>

#include <cmath>

#include "lowfreq/line_damping_case.hpp"
#include "lowfreq/qdamp.hpp"
#include "records/equilb.hpp"
#include "records/lincom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "util/degrees.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::LineDampingCase;

float mean_drag(std::int32_t mode) {
  float d = -1;
  QDAMP2(mode, d);
  return d;
}

struct OffsetDrag {
  float DISSIP = -1, MASS_L = -1, MASS_T = -1, MASS_OOP = -1, SYS = -1;
};

OffsetDrag offset_drag(std::int32_t mode, logical oop = 1) {
  OffsetDrag r;
  const float heading = 0.0f;
  QDAMP(lincom.RANCP.data(), lincom.ANGDPP.data(), mode, r.DISSIP, heading, 0, r.MASS_L, r.MASS_T, r.MASS_OOP,
        r.SYS, oop);
  return r;
}

class LineDrag : public LineDampingCase {};

// The fairlead moves cos(theta) along a line at theta to the mode axis, and
// the drag goes with the cube of the motion: |cos theta|^3 of the value
// along the axis.
TEST_F(LineDrag, CubeOfTheBearingCosine) {
  exclude(2);
  exclude(3);
  const float along = mean_drag(1);
  EXPECT_GT(along, 0.0f);
  for (float degrees : {30.0f, 60.0f, 120.0f, 180.0f}) {
    equilb.MODE_ROT_ANG = degrees / kDegPerRad;
    const double c = std::fabs(std::cos(degrees / 57.295776));
    EXPECT_NEAR(mean_drag(1), along * c * c * c, along * 2e-5) << degrees;
  }
  equilb.MODE_ROT_ANG = 90.0f / kDegPerRad;
  EXPECT_LT(mean_drag(1), along * 1e-12f);
}

// Every line adds its share: the sum over lines, and nothing from excluded
// lines.
TEST_F(LineDrag, LinesAddUp) {
  const float all = mean_drag(3);
  exclude(2);
  exclude(3);
  const float line1 = mean_drag(3);
  lincom.LINEID(2) = line_table(lincom.LINEID(2));
  exclude(1);
  const float line2 = mean_drag(3);
  lincom.LINEID(3) = line_table(lincom.LINEID(3));
  exclude(2);
  const float line3 = mean_drag(3);
  EXPECT_GT(line2, 0.0f);
  EXPECT_NEAR(all, line1 + line2 + line3, all * 1e-6f);
  exclude(3);
  EXPECT_EQ(mean_drag(3), 0.0f);
}

// At the mean pose, mode axes unturned and no water-line rule, the offset
// variant gives the same dissipation.
TEST_F(LineDrag, OffsetVariantAtTheMeanPoseAgrees) {
  for (std::int32_t mode : {1, 2, 3}) {
    const float mean = mean_drag(mode);
    const OffsetDrag at = offset_drag(mode);
    EXPECT_NEAR(at.DISSIP, mean, mean * 1e-5f) << mode;
  }
}

// The out-of-plane mass only with its option; the masses of the last line,
// their sum over the lines.
TEST_F(LineDrag, VirtualMassesOfTheLines) {
  exclude(2);
  exclude(3);
  lincom.LINEID(3) = line_table(lincom.LINEID(3));  // lines 1 and 3, both along x
  const OffsetDrag sway = offset_drag(2);
  EXPECT_GT(sway.MASS_OOP, 0.0f);
  EXPECT_GT(sway.MASS_T, 0.0f);
  EXPECT_GT(sway.MASS_L, 0.0f);
  // Lines 1 and 3 are mirror images: twice the last line's masses.
  EXPECT_NEAR(sway.SYS, 2.0f * (sway.MASS_L + sway.MASS_T + sway.MASS_OOP), sway.SYS * 1e-3f);
  const OffsetDrag no_oop = offset_drag(2, 0);
  EXPECT_EQ(no_oop.MASS_OOP, 0.0f);
  EXPECT_EQ(no_oop.MASS_T, sway.MASS_T);
  EXPECT_EQ(no_oop.MASS_L, sway.MASS_L);
  EXPECT_EQ(no_oop.DISSIP, sway.DISSIP);
  // The last line excluded: its masses are 0, the sum keeps line 1's.
  exclude(3);
  const OffsetDrag last_excluded = offset_drag(2);
  EXPECT_EQ(last_excluded.MASS_L, 0.0f);
  EXPECT_EQ(last_excluded.MASS_OOP, 0.0f);
  EXPECT_GT(last_excluded.SYS, 0.0f);
}

// An element's displaced water from its dry weight, or from its diameter
// when it has none: dry weights equal to the wet weight plus the weight of
// the displaced water give the same masses as none.
TEST_F(LineDrag, DisplacedMassFromDryWeightOrDiameter) {
  for (int e = 1; e <= 3; ++e) tpcm.DRYWT(e, 1) = 0.0f;
  const OffsetDrag by_diameter = offset_drag(1);
  for (int e = 1; e <= 3; ++e) {
    const float d = tpcm.DIAM(e, 1) * 0.0833f;
    tpcm.DRYWT(e, 1) = tpcm.WETWT(e, 1) + 0.7853982f * 0.001f * tpcm.DWATR * d * d;
  }
  const OffsetDrag by_dry_weight = offset_drag(1);
  EXPECT_NEAR(by_dry_weight.MASS_L, by_diameter.MASS_L, by_diameter.MASS_L * 1e-5f);
  EXPECT_NEAR(by_dry_weight.MASS_T, by_diameter.MASS_T, by_diameter.MASS_T * 1e-5f);
  for (int e = 1; e <= 3; ++e) tpcm.DRYWT(e, 1) *= 2.0f;
  EXPECT_GT(offset_drag(1).MASS_L, 1.5f * by_diameter.MASS_L);
}

// Fairleads on the vessel's centre have no yaw lever: no yaw drag or mass.
TEST_F(LineDrag, FairleadsOnTheCentreDoNotYaw) {
  for (int L = 1; L <= testing::kCaseLines; ++L) tpcm.RFLD(1, L) = tpcm.RFLD(2, L) = 0.0f;
  EXPECT_EQ(mean_drag(3), 0.0f);
  const OffsetDrag yaw = offset_drag(3);
  EXPECT_EQ(yaw.DISSIP, 0.0f);
  EXPECT_EQ(yaw.SYS, 0.0f);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
