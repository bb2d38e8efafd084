// The mean state of a line before its wave-frequency solution, on line
// tables whose columns are linear in the horizontal load (so interpolation
// is exact), the stop for a line without horizontal load, the mean force and
// moment of a line on the vessel, and the trim and heel rotation.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "linedyn/dynlin_work.hpp"
#include "linedyn/line_mean_state.hpp"
#include "platform/units.hpp"
#include "records/codes.hpp"
#include "records/lincom.hpp"
#include "records/outcom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "support/capture_unit.hpp"
#include "support/linear_line_tables.hpp"
#include "support/stops.hpp"
#include "util/creator_codes.hpp"
#include "util/degrees.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::CapturedUnit;

constexpr std::int32_t kTable = 2;  // not 1, so that a table taken by line number shows

class MeanState : public ::testing::Test {
 protected:
  void SetUp() override {
    tpcm.CREATR = kCreatorHarlox;
    tpcm.EDUNIT = platform::kDiagnosticsUnit;
    tpcm.NUNTS = kUnitsMetric;
    wavcom.G = 9.8f;
    lincom.DHFRAC = 1.0 / 128.0;
    // H = 100 + 2 (d - 1000), rows H = 0, 10, ..., 890.
    testing::mean_state_line(1, kTable);
    ranges_[0] = 1012.5f;  // H = 125, between rows 13 and 14
    angles_[0] = 60.0f;
    w_->RANCPT = ranges_;
    w_->ZANCPT = zs_;
    w_->ANGDPT = angles_;
    w_->ILIN = 1;
    w_->VESANQ = 0.25f;
  }
  float ranges_[kMaxLines] = {};
  float zs_[kMaxLines] = {};
  float angles_[kMaxLines] = {};
  std::unique_ptr<DynlinWork> w_ = std::make_unique<DynlinWork>();
};

TEST_F(MeanState, TableValuesAtTheOffsetAndTheCoefficientsAtThatLoad) {
  line_mean_state(*w_);
  const DynlinWork& w = *w_;
  const LINCOM& l = lincom;
  EXPECT_EQ(l.ITYP, kTable);
  EXPECT_EQ(w.MIN, 13);
  EXPECT_FLOAT_EQ(l.HMEAN, 125.0f);
  EXPECT_FLOAT_EQ(w.TTEN, 125.0f);
  EXPECT_FLOAT_EQ(w.TANG, 0.125f);
  EXPECT_FLOAT_EQ(w.BANG, std::tan(0.0625f));
  EXPECT_FLOAT_EQ(w.BTEN, 125.0f / std::cos(0.0625f));  // H sec(bottom angle)
  EXPECT_FALSE(w.LVERT);
  EXPECT_DOUBLE_EQ(l.TPTEN0, 125.0);
  EXPECT_FLOAT_EQ(static_cast<float>(l.BTTEN0), w.BTEN);
  EXPECT_FLOAT_EQ(w.TOPT1, std::tan(0.13f));
  EXPECT_FLOAT_EQ(w.TOPT2, std::tan(0.12f));
  EXPECT_FLOAT_EQ(l.FRICTN, 12.5f);
  EXPECT_FLOAT_EQ(w.TPTENQ, 125.0f);
  EXPECT_FLOAT_EQ(w.PANGLE, 60.0f / kDegPerRad5 - 0.25f);
  EXPECT_FLOAT_EQ(w.VANGLE, 1.5707964f + 0.125f);
  EXPECT_FLOAT_EQ(w.TFAC, 125.0f / 9.8f);
  EXPECT_FLOAT_EQ(w.DIAMFC, 0.001f);
  EXPECT_FALSE(w.CATSKP);
  EXPECT_DOUBLE_EQ(l.DPHLD, 125.0);
  EXPECT_DOUBLE_EQ(l.DPHLD2, 125.0 * (1.0 + 1.0 / 128.0));
  EXPECT_FLOAT_EQ(l.DELTAZ, 42.0f);
  for (std::int32_t e = 1; e <= 2; ++e) {
    EXPECT_NEAR(l.SCLWT(e), tpcm.WETWT(e, kTable) / 125.0, 1e-12);
    EXPECT_NEAR(l.SCLWTP(e), tpcm.WETWT(e, kTable) / l.DPHLD2, 1e-12);
    for (std::int32_t k = 1; k <= 3; ++k) {
      EXPECT_NEAR(l.BETA(k, e), tpcm.ALPHA(k, e, kTable) * std::pow(125.0, k), 1e-9 * std::pow(125.0, k));
      EXPECT_NEAR(l.BETAP(k, e), tpcm.ALPHA(k, e, kTable) * std::pow(l.DPHLD2, k), 1e-9 * std::pow(126.0, k));
    }
  }
  // 375 of the 600 lie on the seabed: the lower element and part of the upper.
  EXPECT_EQ(l.BOTELM, 1);
}

TEST_F(MeanState, DistancesOutsideTheTableAreExtrapolated) {
  ranges_[0] = 1000.0f + 445.0f + 30.0f;  // past the last row (H 890 at 1395)
  line_mean_state(*w_);
  EXPECT_FLOAT_EQ(lincom.HMEAN, 100.0f + 2.0f * 475.0f);
  EXPECT_FLOAT_EQ(w_->TTEN, lincom.HMEAN);
}

TEST_F(MeanState, NoTouchdownWithoutASolidSeabedOrAGroundedLength) {
  tpcm.ANCTYP(kTable) = 0;
  line_mean_state(*w_);
  EXPECT_EQ(lincom.BOTELM, 0);
  tpcm.ANCTYP(kTable) = 1;
  ranges_[0] = 1000.0f + 210.0f;  // H = 520: bottom length -20
  line_mean_state(*w_);
  EXPECT_EQ(lincom.BOTELM, 0);
}

TEST_F(MeanState, EnglishDiametersAreInInches) {
  tpcm.NUNTS = kUnitsEnglish;
  line_mean_state(*w_);
  EXPECT_FLOAT_EQ(w_->DIAMFC, 0.0833f);
}

TEST_F(MeanState, ALineWithoutHorizontalLoadStopsTheRun) {
  ranges_[0] = 950.0f;  // H = 0
  struct Case {
    std::int32_t vertical;
    bool LVERT;
    float BTEN;
  } const cases[] = {
      {0, false, 0.0f},    // slack: H sec(angle) = 0
      {1, true, -30.0f},   // hanging: top tension less the line's weight
  };
  for (const Case& c : cases) {
    lincom.VRTFLG(1, kTable) = c.vertical;
    CapturedUnit diag(platform::kDiagnosticsUnit);
    EXPECT_EQ(testing::stop_status([&] { line_mean_state(*w_); }), platform::kExitError);
    EXPECT_EQ(diag.text(),
              " ++> Line  1 has no horizontal load at this offset; its wave-frequency loads cannot be computed.\n");
    EXPECT_EQ(w_->LVERT != 0, c.LVERT);
    EXPECT_FLOAT_EQ(w_->BTEN, c.BTEN);
  }
}

// The mean top tension T along (cos t cos p, cos t sin p, -sin t) at the
// fairlead, with its moment about the moment centre.
class MeanLineLoad : public ::testing::Test {
 protected:
  void SetUp() override {
    tpcm.CREATR = kCreatorHarlox;
    tpcm.RFLD(1, 1) = 10.0f;
    tpcm.RFLD(2, 1) = -4.0f;
    tpcm.RFLD(3, 1) = 6.0f;
    tpcm.XMCTR() = 1.0f;
    tpcm.YMCTR() = 2.0f;
    tpcm.ZMCTR() = 3.0f;
    w_->ILIN = 1;
    w_->TPTENQ = 200.0f;
    w_->TANG = 0.3f;
    w_->VANGLE = 1.5707964f + w_->TANG;
    w_->PANGLE = 0.7f;
  }
  void expect_load(const float F[3], const float r[3]) {
    const float M[3] = {r[1] * F[2] - r[2] * F[1], r[2] * F[0] - r[0] * F[2], r[0] * F[1] - r[1] * F[0]};
    const float got_f[3] = {w_->RFXTMP, w_->RFYTMP, w_->RFZTMP};
    const float got_m[3] = {w_->RTXTMP, w_->RTYTMP, w_->RTZTMP};
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(got_f[i], F[i], 1e-3) << i;
      EXPECT_NEAR(got_m[i], M[i], 1e-2) << i;
    }
  }
  std::unique_ptr<DynlinWork> w_ = std::make_unique<DynlinWork>();
};

TEST_F(MeanLineLoad, ForceAlongTheLineAndItsMomentAddedToTheSums) {
  mean_line_load(*w_);
  const float t = 0.3f, p = 0.7f;
  const float F[3] = {200 * std::cos(t) * std::cos(p), 200 * std::cos(t) * std::sin(p), -200 * std::sin(t)};
  const float r[3] = {9.0f, -6.0f, 3.0f};
  expect_load(F, r);
  mean_line_load(*w_);  // a second line of the same state doubles the sums
  EXPECT_NEAR(w_->RFXNET, 2 * F[0], 1e-3);
  EXPECT_NEAR(w_->RFZNET, 2 * F[2], 1e-3);
  EXPECT_NEAR(w_->RTZNET, 2 * (r[0] * F[1] - r[1] * F[0]), 2e-2);
}

TEST_F(MeanLineLoad, ASinglePointMooringTurnsTheFairleadAboutTheTurret) {
  tpcm.v1.LSPM = 1;
  tpcm.v1.XSALM = 4.0f;
  const float d = 0.2f;  // heading change
  w_->CF = std::cos(d);
  w_->SF = std::sin(d);
  mean_line_load(*w_);
  const float xp = 6.0f, yp = -4.0f;
  EXPECT_NEAR(w_->XFLD, std::cos(d) * xp + std::sin(d) * yp + 4.0f, 1e-5);
  EXPECT_NEAR(w_->YFLD, -std::sin(d) * xp + std::cos(d) * yp, 1e-5);
  // The buoy's fairleads never turn.
  tpcm.CREATR = kCreatorCalmBuoy;
  mean_line_load(*w_);
  EXPECT_FLOAT_EQ(w_->XFLD, 10.0f);
  EXPECT_FLOAT_EQ(w_->YFLD, -4.0f);
}

TEST(Rotves, TrimAndHeelRotationIsProperAndTurnsLoadsByItsTranspose) {
  FArray<float, 3, 3> R{};
  logical req = 1;
  ROTVES(0.0f, 0.0f, req, R);
  EXPECT_FALSE(req);
  ROTVES(5.0f, -3.0f, req, R);
  ASSERT_TRUE(req);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) {
      float dot = 0;
      for (int k = 1; k <= 3; ++k) dot += R(k, i) * R(k, j);
      EXPECT_NEAR(dot, i == j ? 1.0f : 0.0f, 1e-6) << i << j;
    }
  const float det = R(1, 1) * (R(2, 2) * R(3, 3) - R(2, 3) * R(3, 2)) -
                    R(1, 2) * (R(2, 1) * R(3, 3) - R(2, 3) * R(3, 1)) +
                    R(1, 3) * (R(2, 1) * R(3, 2) - R(2, 2) * R(3, 1));
  EXPECT_NEAR(det, 1.0f, 1e-6);
  // Trim alone: transpose(R) (1, 0, 0) = (cos trim, 0, sin trim).
  ROTVES(5.0f, 0.0f, req, R);
  float v[3] = {1.0f, 0.0f, 0.0f};
  rotate_by_transpose(R, v);
  EXPECT_NEAR(v[0], std::cos(5.0f / kDegPerRad5), 1e-6);
  EXPECT_NEAR(v[1], 0.0f, 1e-6);
  EXPECT_NEAR(v[2], std::sin(5.0f / kDegPerRad5), 1e-6);
}

TEST_F(MeanLineLoad, TrimOrHeelTurnsForceAndMoment) {
  ROTVES(0.0f, 4.0f, w_->ROTREQ, w_->ROTVES);
  mean_line_load(*w_);
  const float turned_f[3] = {w_->RFXTMP, w_->RFYTMP, w_->RFZTMP};
  const float turned_m[3] = {w_->RTXTMP, w_->RTYTMP, w_->RTZTMP};
  auto plain = std::make_unique<DynlinWork>(*w_);
  plain->ROTREQ = 0;
  mean_line_load(*plain);
  // R times the turned vectors gives the plain ones back.
  const float plain_f[3] = {plain->RFXTMP, plain->RFYTMP, plain->RFZTMP};
  const float plain_m[3] = {plain->RTXTMP, plain->RTYTMP, plain->RTZTMP};
  for (int i = 1; i <= 3; ++i) {
    float f = 0, m = 0;
    for (int k = 1; k <= 3; ++k) {
      f += w_->ROTVES(i, k) * turned_f[k - 1];
      m += w_->ROTVES(i, k) * turned_m[k - 1];
    }
    EXPECT_NEAR(f, plain_f[i - 1], 1e-3);
    EXPECT_NEAR(m, plain_m[i - 1], 1e-2);
  }
  EXPECT_GT(std::fabs(turned_f[1] - plain_f[1]), 1.0f);  // heel moves force between y and z
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
