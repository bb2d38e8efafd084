// The per-pass load preparation: tanker size, Munk factor of a prolate
// spheroid (Lamb), wedge geometry, user and dynamic-positioning forces, and
// the refusal of shape factors that are not positive.
#include <gtest/gtest.h>

#include <cmath>

#include "environment/cfprep.hpp"
#include "platform/process.hpp"
#include "records/codes.hpp"
#include "records/equilb.hpp"
#include "records/sines.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "support/console_session.hpp"
#include "support/stops.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::ConsoleSession;
using testing::stop_status;

// Each test starts from the same hull, written straight into the global records that CFPREP reads,
// then changes only the fields it is about. A field missing from SetUp has to be set by the test
// that depends on it.
class Prepare : public ::testing::Test {
 protected:
  void SetUp() override {
    tpcm.NUNTS = kUnitsEnglish;
    tpcm.EDUNIT = 6;
    tpcm.DEPTH = 300.0f;
    VesselBlock& v = tpcm.v1;
    v.LWL = 500.0f;
    v.BWL = 100.0f;
    v.DRAFT = 30.0f;
    v.XSALM = 120.0f;
    v.BOWFAC = 1.0f;
    v.STRNFC = 1.25f;
    v.DWTONS = 100000.0f;
    wavcom.G = 32.152f;
    wavcom.RANCOF() = 0.064f;
  }
  ConsoleSession s_;
};

TEST_F(Prepare, TankerSizeFromTheDeadweight) {
  struct Case {
    std::int32_t units;
    float dwt;
    double size;
  };
  // The metric row reaches size 1 with less than half the English figure, so it fails if NUNTS is
  // ignored.
  const Case cases[] = {{kUnitsEnglish, 100000, 0.0}, {kUnitsEnglish, 246400, 0.5},
                        {kUnitsEnglish, 320000, 1.0}, {kUnitsMetric, 142247, 1.0}};
  for (const Case& c : cases) {
    tpcm.NUNTS = c.units;
    tpcm.v1.DWTONS = c.dwt;
    CFPREP();
    EXPECT_NEAR(tpcm.v1.SIZE, c.size, 2e-4) << c.dwt;
  }
}

TEST_F(Prepare, GeometryAndScales) {
  CFPREP();
  // A reference, not a copy: the checks after the second CFPREP below read the new results through
  // it.
  const EQUILB& e = equilb;
  EXPECT_EQ(e.YAWARM, 120.0f);
  // Prolate spheroid of L/B 5: alpha0 = 0.11164, k1 = 0.05912.
  EXPECT_NEAR(tpcm.v1.MUNKFAC1, 1.05912, 2e-4);
  EXPECT_NEAR(e.WSCALE, std::sqrt(32.152 / 500), 1e-6);
  EXPECT_FLOAT_EQ(sines.HOVERD, 10.0f);
  EXPECT_FLOAT_EQ(wavcom.BEAMCF, 0.064f * 500);
  EXPECT_FLOAT_EQ(wavcom.BOWCF, 0.064f * 100);
  // The expected sines fit sin**2 = 0.36 * factor: 0.36 for the bow factor 1, and 0.36 * 1.25 =
  // 0.45 for the stern.
  EXPECT_NEAR(e.SINBOW, 0.6, 1e-6);
  EXPECT_NEAR(e.BOWANG, std::asin(0.6), 1e-6);
  EXPECT_NEAR(e.COTBOW, 4.0 / 3, 1e-5);
  EXPECT_NEAR(e.SINSTN, std::sqrt(0.45), 1e-6);
  EXPECT_NEAR(e.BLRAT0, 0.2, 1e-7);
  // With B/L = 0.2 and a bow cotangent of 4/3 this is 1 - 0.2667 = 0.7333.
  EXPECT_NEAR(e.LEFRAT, 1 - 0.2 * 4 / 3.0, 1e-5);
  const double cot_stern = 1 / std::tan(std::asin(std::sqrt(0.45)));
  EXPECT_NEAR(e.LEFRT2, 1 - 0.1 * (4 / 3.0 + cot_stern), 1e-5);
  EXPECT_NEAR(e.BOWARM, 0.5 * (1 - 0.1 * 4 / 3.0), 1e-6);
  EXPECT_NEAR(e.MOMCOF, 0.1 * ((1 - 0.1 * 4 / 3.0) * 4 / 3.0 - 0.1), 1e-6);

  // A blunt bow; a hull so beamy that the wedges overlap.
  tpcm.v1.BOWFAC = 3.0f;
  tpcm.v1.STRNFC = 0.5f;
  tpcm.v1.BWL = 500.0f;
  CFPREP();
  EXPECT_EQ(e.SINBOW, 1.0f);
  EXPECT_NEAR(e.BOWANG, 1.5707963, 1e-6);
  EXPECT_EQ(e.COTBOW, 0.0f);
  EXPECT_EQ(e.LEFRAT, 1.0f);
  // Here B/L is 1 and the stern sin**2 is 0.18, so its cotangent is about 2.13 and the unclamped
  // value about -0.07.
  EXPECT_EQ(e.LEFRT2, 0.0f);  // 1 - 0.5 cot(stern) < 0
}

TEST_F(Prepare, UserAndPositioningForces) {
  VesselBlock& v = tpcm.v1;
  EQUILB& e = equilb;
  v.AUXFRC = 2;  // any nonzero switch
  v.XVFRC = 3.0f;
  v.YVFRC = 4.0f;
  v.AXFC2 = 1;  // on, but no force: the direction stays
  e.PHIFX2 = 0.7f;
  v.AXFC3 = 0;
  v.XVFRC3 = 5.0f;
  // A stale value that must be cleared, since switch 3 is off although XVFRC3 is not zero.
  e.FXTRN3 = 9.0f;
  v.DPRFLG = 0;
  v.DPXFRC = 1.0f;
  v.DPYFRC = -1.0f;
  CFPREP();
  EXPECT_FLOAT_EQ(e.FEXTRN, 5.0f);
  EXPECT_FLOAT_EQ(e.PHIFEX, std::atan2(4.0f, 3.0f));
  EXPECT_EQ(e.FXTRN2, 0.0f);
  EXPECT_EQ(e.PHIFX2, 0.7f);
  EXPECT_EQ(e.FXTRN3, 0.0f);
  EXPECT_EQ(e.FDPTOT, 0.0f);
  EXPECT_EQ(e.PHIFDP, 0.0f);
  // 5 is binary 101 and contains the value 1; 2 does not, so the last call must bring the total
  // back to 0.
  v.DPRFLG = 5;  // position control is bit 1
  CFPREP();
  EXPECT_FLOAT_EQ(e.FDPTOT, std::sqrt(2.0f));
  EXPECT_FLOAT_EQ(e.PHIFDP, -0.785398f);
  v.DPRFLG = 2;
  CFPREP();
  EXPECT_EQ(e.FDPTOT, 0.0f);
}

TEST_F(Prepare, ShapeFactorsMustBePositive) {
  for (float bow : {0.0f, -1.0f}) {
    tpcm.v1.BOWFAC = bow;
    // The refusal waits for a key before it stops, so each call needs its own queued line.
    s_.keyboard({""});
    EXPECT_EQ(stop_status([] { CFPREP(); }), platform::kExitError);
    EXPECT_NE(s_.screen().find("\n ++> Bow and stern shape factors must be positive; correct data file and re-try.\n"),
              std::string::npos)
        << s_.screen();
  }
  // With the bow factor valid again, only the stern factor can cause the stop.
  tpcm.v1.BOWFAC = 1.0f;
  tpcm.v1.STRNFC = 0.0f;
  s_.keyboard({""});
  EXPECT_EQ(stop_status([] { CFPREP(); }), platform::kExitError);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
