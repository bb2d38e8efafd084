// Wave drag of the ship hull and of hulls built from members.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>
#include <string>

#include "environment/drift.hpp"
#include "environment/drift_spectrum.hpp"
#include "environment/wave_drag.hpp"
#include "platform/process.hpp"
#include "records/codes.hpp"
#include "records/forcemodel.hpp"
#include "records/pascom.hpp"
#include "records/simcom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "spectra/moments.hpp"
#include "spectra/wave_grid.hpp"
#include "support/check_messages.hpp"
#include "support/console_session.hpp"
#include "support/stops.hpp"
#include "util/bits.hpp"
#include "util/creator_codes.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::ConsoleSession;
using testing::stop_status;

constexpr int kN = 11;

class WaveDrag : public ::testing::Test {
 protected:
  void SetUp() override {
    TPCM& t = tpcm;
    t.EDUNIT = 6;
    t.CREATR = kCreatorHarlox;
    t.ISPM = kRoleBarge;
    testing::set_periods(5.0f, 1.0f, kN);
    testing::lay_out_grid(5000.0f, kUnitsMetric);
    t.DWATR = 1025.0f;
    VesselBlock& v = t.v1;
    v.VESTYP = kHullShip;
    v.LWL = 100.0f;
    v.BWL = 20.0f;
    v.DRAFT = 5.0f;
    v.WPITCH = 0.6f;
    v.CURFAC = 1.0f;
    v.VWDFAC = 1.0f;
    v.VWDRGFC = 1.0f;
    v.WVDGCX = v.WVDGCY = v.WVDGCM = 1.0f;
    v.WVFCX = v.WVFCY = v.WVFCM = 1.0f;
    for (int c = 1; c <= 3; ++c) {
      NIBSET(v.LCBARG, c, 7, 6);  // cylindrical vessel: Cx = -cos, Cy = -sin
      NIBSET(v.LWVCOF, c, kDriftRoundHull, 6);  // buoy drift
    }
    for (int i = 1; i <= kN; ++i) {
      const float d = static_cast<float>(i - 6);
      psd_[i - 1] = 2.0f * std::exp(-0.2f * d * d);
      pascom.RLRAO2(i, 1) = pascom.FDRGLAT(i, 1) = pascom.MDRGLAT(i, 1) = 1.0f;
    }
  }
  float m0(const float* a) {
    float v = 0, d = 0;
    SMPINT(a, v, d);
    return v;
  }
  float psd_[100] = {};
  ConsoleSession s_;
};

TEST_F(WaveDrag, ShipHullMeanAbsorptionAndReflection) {
  float wc = 0.1f, d = 0, r = 0;
  DRAGF(0, 1, 0.0f, psd_, wc, d, r, 1);
  const float var = m0(psd_);
  // Head waves on a cylinder-like hull: coefficient -1, the force astern.
  const float a = 0.0005f * 1025.0f * 20.0f / 9.8f;
  EXPECT_NEAR(d, -1.5958f * a * var * std::sqrt(var), 1e-5f * std::fabs(d));
  // The reflection term is the mean drift integral times 0.001*DWATR*B.
  float wc2 = 0.0f;
  EXPECT_NEAR(r, 0.001f * 1025.0f * 20.0f * DRIFTF(0, 1, 0.0f, psd_, wc2, 0, 1), 1e-5f * std::fabs(r));
  EXPECT_EQ(wc, 0.1f);
  // Scale lengths: sway the length, yaw its square; beam waves for sway.
  float dy = 0;
  DRAGF(0, 2, 1.5707964f, psd_, wc, dy, r, 1);
  EXPECT_NEAR(dy, -1.5958f * a * 5.0f * var * std::sqrt(var), 1e-5f * std::fabs(dy));
  // An absorption factor of 0 removes the mean, not the slowly varying part.
  tpcm.v1.WVDGCX = 0.0f;
  DRAGF(0, 1, 0.0f, psd_, wc, d, r, 1);
  EXPECT_EQ(d, 0.0f);
  DRAGF(1, 1, 0.0f, psd_, wc, d, r, 1);
  EXPECT_GT(d, 0.0f);
}

// The drift sweep's weighted spectrum stands in for the drag's own sweep of
// the same coefficients: the same forces to the bit. It is taken only for
// the sweep of the same component, angle, spectrum and wave system.
TEST_F(WaveDrag, DriftSweepStandsInForTheDragsOwn) {
  for (std::int32_t c = 1; c <= 3; ++c) {
    for (std::int32_t lvarst : {0, 1}) {
      SCOPED_TRACE(c * 10 + lvarst);
      const float angle = 0.7f;
      float wc = 0.1f, d = 0, r = 0, dk = 0, rk = 0;
      DRAGF(lvarst, c, angle, psd_, wc, d, r, 1);
      DriftWeighted weighted;
      float wc0 = 0.0f;
      DRIFTF(0, c, angle, psd_, wc0, 0, 1, &weighted);
      ASSERT_TRUE(weighted.kept);
      DRAGF(lvarst, c, angle, psd_, wc, dk, rk, 1, &weighted);
      EXPECT_EQ(dk, d);
      EXPECT_EQ(rk, r);

      // Marked values show which sweep was taken.
      DriftWeighted marked = weighted;
      for (float& v : marked.TPSD) v = 7.0f;
      float dm = 0, rm = 0;
      DRAGF(lvarst, c, angle, psd_, wc, dm, rm, 1, &marked);
      if (lvarst == 0) {
        EXPECT_NE(rm, r);  // (the yaw density has no drag coefficient here)
      }
      const float other_psd[100] = {1.0f};
      const std::vector<std::pair<const char*, DriftWeighted>> others = {
          {"component", [&] { DriftWeighted o = marked; o.LCOMP = c % 3 + 1; return o; }()},
          {"angle", [&] { DriftWeighted o = marked; o.RELANG = 0.7000001f; return o; }()},
          {"wave system", [&] { DriftWeighted o = marked; o.IWAVID = 2; return o; }()},
          {"spectrum", [&] { DriftWeighted o = marked; o.PSD = other_psd; return o; }()},
          {"not kept", [&] { DriftWeighted o = marked; o.kept = false; return o; }()},
      };
      for (const auto& [what, other] : others) {
        DRAGF(lvarst, c, angle, psd_, wc, dm, rm, 1, &other);
        EXPECT_EQ(dm, d) << what;
        EXPECT_EQ(rm, r) << what;
      }
    }
  }
}

TEST_F(WaveDrag, ShipHullSlowlyVaryingDensities) {
  float wc = 0.1f, d = 0, r = 0;
  DRAGF(1, 1, 0.0f, psd_, wc, d, r, 1);
  float g = 0, gd = 0, v2 = 0, vd2 = 0, w = 0.1f;
  const float var = m0(psd_);
  GET_GVAR(w, wavcom.W.data(), kN, psd_, g, gd, v2, vd2);
  const float f = -0.0005f * 1025.0f * 20.0f / 9.8f;
  EXPECT_NEAR(d, 11.46f * f * f * g / (var * var) * var * var * var, 1e-4f * d);
  EXPECT_GE(r, 0.0f);
  // Nothing from a calm sea, and no division by its zero variance.
  const float calm[100] = {};
  DRAGF(1, 1, 0.0f, calm, wc, d, r, 1);
  EXPECT_EQ(d, 0.0f);
  EXPECT_EQ(r, 0.0f);
}

// The slowly varying densities of a low sea, its spectrum scaled by S: the
// drag density grows as S^3 and the reflection's as S^2.5 (the group
// integral over the squared variance is the spectrum's shape), whatever
// squares below the 32-bit range on the way. From S = 1E-20 the variance's
// square underflowed and the densities were no number; their values are
// then below the range, 0.
TEST_F(WaveDrag, ShipHullDensitiesOfALowSea) {
  float wc = 0.1f, d1 = 0, r1 = 0;
  DRAGF(1, 1, 0.0f, psd_, wc, d1, r1, 1);
  ASSERT_GT(d1, 0.0f);
  ASSERT_GT(r1, 0.0f);
  for (const double scale : {1e-12, 1e-20, 1e-30}) {
    SCOPED_TRACE(scale);
    float low[100] = {};
    for (int i = 0; i < kN; ++i) low[i] = static_cast<float>(psd_[i] * scale);
    float d = 0, r = 0;
    wc = 0.1f;
    DRAGF(1, 1, 0.0f, low, wc, d, r, 1);
    const float drag = static_cast<float>(d1 * std::pow(scale, 3.0));
    const float reflection = static_cast<float>(r1 * std::pow(scale, 2.5));
    EXPECT_NEAR(d, drag, 1e-4f * drag);
    EXPECT_NEAR(r, reflection, 1e-4f * reflection);
  }
}

TEST_F(WaveDrag, DiscBuoyKeepsOnlyTheSignOfItsCoefficient) {
  tpcm.v1.VESTYP = kHullDiscBuoy;
  float wc = 0.1f, d1 = 0, d2 = 0, r = 0;
  DRAGF(0, 1, 0.0f, psd_, wc, d1, r, 1);
  DRAGF(0, 1, 1.0f, psd_, wc, d2, r, 1);  // cos 1 = 0.54: still the full size
  EXPECT_FLOAT_EQ(d1, d2);
  EXPECT_LT(d1, 0.0f);
}

TEST_F(WaveDrag, UnknownWaveSystemStops) {
  s_.keyboard({""});
  float wc = 0.1f, d = 0, r = 0;
  EXPECT_EQ(stop_status([&] { DRAGF(0, 1, 0.0f, psd_, wc, d, r, 4); }), platform::kExitError);
  EXPECT_NE(s_.screen().find(" =+> Invalid IWAVID in dragf.f"), std::string::npos) << s_.screen();
}

// Four fixed columns of area 50 at (+-30, +-30), drag coefficients 1.
class MemberHullDrag : public WaveDrag {
 protected:
  void SetUp() override {
    WaveDrag::SetUp();
    TPCM& t = tpcm;
    VesselBlock& v = t.v1;
    v.SEMI_LIKE = 1;
    v.VESTYP = kHullSemi;
    v.DRAFT = 20.0f;
    v.LWL = 100.0f;
    v.BWL = 80.0f;
    for (int c = 1; c <= 3; ++c) NIBSET(v.LWVCOF, c, kDriftSemi2001, 6);
    t.NCYL = 4;
    const float xy[4][2] = {{30, 30}, {-30, 30}, {-30, -30}, {30, -30}};
    for (int c = 1; c <= 4; ++c) {
      t.RCYLB(1, c) = xy[c - 1][0];
      t.RCYLB(2, c) = xy[c - 1][1];
      t.XAREA(c) = 50.0f;
      t.CYLCD(1, c) = t.CYLCD(2, c) = 1.0f;
      simcom.LPIERCE(c) = 1;
      simcom.CYLLEN(c) = 20.0f;
      simcom.DIRVEC(3, c) = 1.0f;
    }
    pascom.VTCRPS = pascom.VTCRRS = 10.0f;
    pascom.MENWLX = pascom.MENWLY = 16.0f;
    for (int i = 1; i <= kN; ++i) pascom.RLRAOH2(i, 1) = 1.0f;
    t.SEAHDG(1) = 180.0f;
  }
  struct Out {
    float d, r;
  };
  Out run(std::int32_t lvarst, std::int32_t comp, float relang = 0.0f) {
    Out o{-3.0f, -3.0f};
    float wc = 0.08f;
    DRAGF(lvarst, comp, relang, psd_, wc, o.d, o.r, 1);
    return o;
  }
};

TEST_F(MemberHullDrag, MeanDragOfFixedColumns) {
  const Out surge = run(0, 1);
  EXPECT_LT(surge.d, 0.0f);        // waves from ahead push astern
  EXPECT_EQ(surge.r, -3.0f);       // left as the caller had it
  EXPECT_NEAR(run(0, 2).d, 0.0f, 1e-4f * std::fabs(surge.d));
  EXPECT_EQ(run(0, 3).d, 0.0f);    // the member model gives no yaw
  const Out yaw = run(1, 3);
  EXPECT_EQ(yaw.d, 0.0f);
  EXPECT_EQ(yaw.r, 0.0f);
  tpcm.LEGDRG = 1;
  EXPECT_EQ(run(0, 1).d, 0.0f);
}

TEST_F(MemberHullDrag, NothingWithoutPiercingMembersOrWaves) {
  for (int c = 1; c <= 4; ++c) simcom.LPIERCE(c) = 0;
  EXPECT_EQ(run(0, 1).d, 0.0f);
  EXPECT_EQ(run(1, 1).r, 0.0f);
  for (int c = 1; c <= 4; ++c) simcom.LPIERCE(c) = 1;
  for (float& p : psd_) p = 0.0f;
  const Out calm = run(1, 1);
  EXPECT_EQ(calm.d, 0.0f);
  EXPECT_EQ(calm.r, 0.0f);
}

TEST_F(MemberHullDrag, AbsorptionEnhancementEntersTheDragDensityOnce) {
  const Out one = run(1, 1);
  ASSERT_GT(one.d, 0.0f);
  tpcm.v1.VWDRGFC = 2.0f;
  const Out two = run(1, 1);
  EXPECT_NEAR(two.d / one.d, 2.0f, 1e-4f);
  EXPECT_GE(two.r, 0.0f);
}

TEST_F(MemberHullDrag, CrossSpectraOfTheTerms) {
  CrossSpectra xs{}, xc{}, wd{}, wdc{};
  xc[0][0][0] = 5.0f;
  float wc = 0.08f, d = 0, r = 0;
  DRAGF_SEMI(1, 1, 0.4f, psd_, wc, d, r, 1, xs, xc, wd, wdc, 1);
  EXPECT_EQ(xc[0][0][0], 0.0f);  // cleared on the first call
  for (int k = 0; k < 6; ++k) {
    EXPECT_FLOAT_EQ(xs[k][0][1], xs[k][1][0]) << k;
    // A rank-one matrix along the force direction.
    EXPECT_NEAR(xs[k][0][1] * xs[k][0][1], xs[k][0][0] * xs[k][1][1], 1e-5f * (1.0f + xs[k][0][0] * xs[k][1][1]));
  }
  EXPECT_GT(xs[2][0][0], 0.0f);
  EXPECT_EQ(wd[2][0][0], xs[2][0][0]);
  EXPECT_EQ(wd[0][0][0], 0.0f);
}

TEST_F(MemberHullDrag, RotationCentresFarApartWarnOnceARun) {
  pascom.VTCRPS = 30.0f;
  pascom.VTCRRS = 5.0f;
  s_.keyboard({""});
  run(0, 1);
  run(0, 1);
  EXPECT_EQ(testing::count_of(s_.screen(), " +=> Suspiciously large separation between pitch and roll rotation centers;\n"
                                           "     please forward this datafile to Kelvane for analysis.\n"),
            1u)
      << s_.screen();
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
