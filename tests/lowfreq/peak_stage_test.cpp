// The peak-factor stage: which record words and work values reach PKCALC2
// for each mode, and where its results go (the factors themselves are
// checked with PKCALC2). A 3 h storm at 100 s is N = 108 cycles: Gaussian
// factors 3.06011, 3.17762, 3.24325, 3.64245; a very long period gives the
// floor 4.4: 2.09762, 2.26561, 2.35678, 2.88153.
#include <gtest/gtest.h>

#include <cmath>

#include <cstdint>

#include "lowfreq/peak_stage.hpp"
#include "lowfreq/qdynam_work.hpp"
#include "records/codes.hpp"
#include "records/equilb.hpp"
#include "records/ergcom.hpp"
#include "records/forcemodel.hpp"
#include "records/pascom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "spectra/wave_grid.hpp"
#include "util/bits.hpp"
#include "util/creator_codes.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

constexpr float kTol = 2e-5f;
constexpr float kLongPeriod = 1.0e6f;

// Words of the larger set (most probable, mean, median, mean plus sigma)
// and of the smaller set.
constexpr int kLarger[] = {21, 25, 26, 27};
constexpr int kSmaller[] = {34, 35, 36, 37};

// Most probable, mean, median, mean plus sigma.
constexpr float kGaussian108[] = {3.06011f, 3.24325f, 3.17762f, 3.64245f};
constexpr float kFloor[] = {2.09762f, 2.35678f, 2.26561f, 2.88153f};

void expect_set(int mode, const int (&words)[4], const float (&values)[4], float tol = kTol) {
  const auto& r = equilb.mode_record(mode);
  for (int k = 0; k < 4; ++k) EXPECT_NEAR(r(words[k]), values[k], tol * values[k]) << "mode " << mode << " word " << words[k];
}

class PeakStage : public ::testing::Test {
 protected:
  void SetUp() override {
    TPCM& t = tpcm;
    t.DURATN = 3.0f;
    t.EDUNIT = 6;
    t.CREATR = kCreatorHarlox;
    t.ISPM = kRoleBarge;
    // A drift model and a two-period grid for the drift-peak search (the
    // first period, 10 s, with no spectrum), as the peak-factor tests have.
    VesselBlock& v = t.v1;
    v.VESTYP = kHullShip;
    v.LWL = 100.0f;
    v.BWL = 20.0f;
    v.DRAFT = 5.0f;
    NIBSET(v.LWVCOF, 1, kDriftRoundHull, 6);
    NIBSET(v.LWVCOF, 2, kDriftRoundHull, 6);
    testing::set_periods(10.0f, 1.0f, 2);
    testing::lay_out_grid(5000.0f, kUnitsMetric);
    wavcom.TPK = 12.0f;
    EQUILB& e = equilb;
    for (int mode = 1; mode <= 5; ++mode) {
      auto& r = e.mode_record(mode);
      r(1) = 100.0f;  // period
      r(14) = 10.0f;  // total variance
    }
  }
  QdynamWork w;
};

TEST_F(PeakStage, GaussianFactorsOfTheThreeHorizontalModes) {
  tpcm.FORCE_GAUSS = 1;
  equilb.RLSTUF(21) = -1.0f;
  peak_factor_stage(w);
  for (int mode = 1; mode <= 3; ++mode) {
    expect_set(mode, kLarger, kGaussian108);
    expect_set(mode, kSmaller, kGaussian108);
    EXPECT_EQ(equilb.mode_record(mode)(38), 1.0f);
  }
  // Roll and pitch only for a spar.
  EXPECT_EQ(equilb.RLSTUF(21), -1.0f);
  EXPECT_EQ(equilb.PTSTUF(21), 0.0f);
}

// A mode that does not swing (zero period, no variance): finite factors.
TEST_F(PeakStage, AModeWithoutResponseGetsFiniteFactors) {
  auto& r = equilb.mode_record(2);
  r(1) = 0.0f;
  r(14) = 0.0f;
  peak_factor_stage(w);
  for (int word : {21, 25, 26, 27, 34, 35, 36, 37}) EXPECT_TRUE(std::isfinite(r(word))) << word << " " << r(word);
}

TEST_F(PeakStage, SparRollAndPitchAtTheFloor) {
  tpcm.CREATR = kCreatorSpar;
  equilb.TROLL() = kLongPeriod;
  equilb.TPTCH() = kLongPeriod;
  peak_factor_stage(w);
  for (int mode = 4; mode <= 5; ++mode) {
    expect_set(mode, kLarger, kFloor);
    expect_set(mode, kSmaller, kFloor);
  }
  expect_set(1, kLarger, kGaussian108);
  // Their side markers are not touched.
  EXPECT_EQ(equilb.PK_ROLL_SIDE(), 0.0f);
  EXPECT_EQ(equilb.PK_PITCH_SIDE(), 0.0f);
}

TEST_F(PeakStage, AllVarianceFromAUserForceTakesItsFactor) {
  VesselBlock& v = tpcm.v1;
  v.AUXFRC = 1;
  v.PKFCM1 = 4.0f;
  equilb.VR1UF1() = 10.0f;
  equilb.VR2UF1() = 10.0f;
  equilb.VR3UF1() = 10.0f;
  peak_factor_stage(w);
  for (int mode = 1; mode <= 3; ++mode) {
    EXPECT_NEAR(equilb.mode_record(mode)(21), 4.0f, 1e-5f) << mode;
    EXPECT_NEAR(equilb.mode_record(mode)(34), 4.0f, 1e-5f) << mode;
  }
}

// The sea of the peak-factor tests (a mode at 100 s and 0.2 of critical,
// drift peak 10 s, spectral peak 12 s): P 8.008181, Q 4.673945.
void corrected_sea_on(QdynamWork& w, int mode) {
  auto& r = equilb.mode_record(mode);
  r(13) = 0.4f;  // equivalent damping
  r(17) = 3.0f;  // sea drift variance
  r(19) = 1.0f;  // sea drag variance
  w.WVGLREL = 1.2f;
  if (mode == 1) {
    w.SPTWVX = 0.5f, w.FT1WVR = 20.0f, w.SWVRFX = 40.0f, w.FT1WVD = 5.0f, w.SWVDGX = 10.0f;
  } else {
    w.SPTWVY = 0.5f, w.FT2WVR = 20.0f, w.SWVRFY = 40.0f, w.FT2WVD = 5.0f, w.SWVDGY = 10.0f;
  }
}

TEST_F(PeakStage, EachModeTakesItsOwnSeaForces) {
  tpcm.LRANDM = 1;
  for (int mode = 1; mode <= 2; ++mode) {
    SCOPED_TRACE(mode);
    w = QdynamWork{};
    reset_equilb();
    SetUp();
    corrected_sea_on(w, mode);
    peak_factor_stage(w);
    EXPECT_NEAR(equilb.mode_record(mode)(21), 8.008181f, 8e-4f);
    EXPECT_NEAR(equilb.mode_record(mode)(34), 4.673945f, 5e-4f);
    // The other horizontal mode sees no mean force: Gaussian.
    expect_set(3 - mode, kLarger, kGaussian108);
  }
}

// The side marker: +1 when the larger factors lie at the end of the force
// axis where the mean offset lies, -1 at the other end. In the present
// formulation and on a single-point mooring the surge forces are resolved
// toward the origin, the offset lying the other way; in the legacy spread
// formulation forces and offsets are in vessel axes.
TEST_F(PeakStage, SideMarkerAgainstTheMeanOffset) {
  struct Case {
    const char* what;
    std::int32_t legacy;
    logical spm;
    int mode;
    float way;     // the sea's forces: corrected_sea_on's, times this
    float offset;  // SRGOFF or SWYOFF of the mode
    float marker;
  };
  const Case cases[] = {
      {"present, the sea pushes off the origin", 0, 1, 1, -1.0f, -50.0f, 1.0f},
      {"present, the sea pushes back", 0, 1, 1, 1.0f, -50.0f, -1.0f},
      {"present spread, the sea pushes off", 0, 0, 1, -1.0f, -50.0f, 1.0f},
      {"legacy single point, the sea pushes off", 1, 1, 1, -1.0f, 30.0f, 1.0f},
      {"legacy spread, surge with the offset", 1, 0, 1, 1.0f, 30.0f, 1.0f},
      {"legacy spread, surge against it", 1, 0, 1, 1.0f, -30.0f, -1.0f},
      {"legacy spread, sway with the offset", 1, 0, 2, -1.0f, -30.0f, 1.0f},
      {"legacy spread, sway against it", 1, 0, 2, 1.0f, -30.0f, -1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    w = QdynamWork{};
    reset_equilb();
    reset_ergcom();
    SetUp();
    tpcm.LRANDM = 1;
    tpcm.LEGACY_ID = c.legacy;
    tpcm.v1.LSPM = c.spm;
    ergcom.REQLIB = 50.0f;
    (c.mode == 1 ? ergcom.SRGOFF : ergcom.SWYOFF) = c.offset;
    corrected_sea_on(w, c.mode);
    w.WVGLREL = 0.0f;  // along the offset: a single point weighs nothing off
    for (float* f : {&w.FT1WVR, &w.FT1WVD, &w.FT2WVR, &w.FT2WVD}) *f *= c.way;
    peak_factor_stage(w);
    EXPECT_NEAR(equilb.mode_record(c.mode)(21), 8.008181f, 8e-4f);
    EXPECT_EQ(equilb.mode_record(c.mode)(38), c.marker);
    EXPECT_EQ(equilb.mode_record(3 - c.mode)(38), 1.0f);  // no group correction there: no side
  }
}

TEST_F(PeakStage, HighSwayYawNeverTakesTheGroupCorrection) {
  // Sea forces on every mode (the mean forces are shared by the frame), yet
  // the high sway-yaw mode gets none of them.
  tpcm.LRANDM = 1;
  corrected_sea_on(w, 1);
  corrected_sea_on(w, 2);
  w.SPTWVZ = 0.5f, w.SWVRFZ = 40.0f, w.SWVDGZ = 10.0f;
  equilb.GAMQHI() = 0.4f;
  equilb.VRWAV3() = 3.0f;
  equilb.VWVDG3() = 1.0f;
  peak_factor_stage(w);
  expect_set(3, kLarger, kGaussian108);
  expect_set(3, kSmaller, kGaussian108);
}

TEST_F(PeakStage, SparRollAndPitchTakeTheForcesTimesTheirArms) {
  // Roll: sway forces times the roll arm; pitch: surge forces times the
  // pitch arm. Arms of 1 give the same factors as the horizontal modes.
  tpcm.CREATR = kCreatorSpar;
  tpcm.LRANDM = 1;
  pascom.VTCRRS = 4.0f;  // draft 5: arm 1
  pascom.VTCRPS = 4.0f;
  corrected_sea_on(w, 1);
  corrected_sea_on(w, 2);
  for (int mode = 4; mode <= 5; ++mode) {
    auto& r = equilb.mode_record(mode);
    r(10) = 0.4f;  // total damping
    r(17) = 3.0f;
    r(19) = 1.0f;
  }
  w.SPTWV4 = w.SPTWV5 = 0.5f;
  w.SWVRF4 = w.SWVRF5 = 40.0f;
  w.SWVDG4 = w.SWVDG5 = 10.0f;
  peak_factor_stage(w);
  for (int mode = 4; mode <= 5; ++mode) {
    EXPECT_NEAR(equilb.mode_record(mode)(21), 8.008181f, 8e-4f) << mode;
    EXPECT_NEAR(equilb.mode_record(mode)(34), 4.673945f, 5e-4f) << mode;
  }
  // A roll arm of 0 takes the force away: Gaussian.
  pascom.VTCRRS = 5.0f;
  peak_factor_stage(w);
  expect_set(4, kLarger, kGaussian108);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
