// The offset, snapshot and line-variation steps of the second-variant
// line-load stage on small hand-set records: level extremes from deviations
// and peak factors, the single-point yaw-arm terms (worked examples), the
// spread branch's signs, ratios and record sort, the snapshot choice table,
// and the per-line distances with their exchange, bounds and kept geometry.
//
// The energy tables are quadratic (E = k x^2 / 2) with a coarse step, so the
// energy correction returns the linear excursion (it resolves nothing within
// two table intervals of the mean) and the expected values follow by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "lines/line_case.hpp"
#include "lines/mrstat.hpp"
#include "platform/units.hpp"

#include "excursions/lowlod2_geometry.hpp"
#include "excursions/lowlod2_offsets.hpp"
#include "excursions/lowlod2_work.hpp"
#include "records/equilb.hpp"
#include "records/ergcom.hpp"
#include "records/lincom.hpp"
#include "records/outcom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "support/console_session.hpp"
#include "support/stops.hpp"
#include "support/swing_region.hpp"
#include "support/linear_line_tables.hpp"
#include "util/creator_codes.hpp"
#include "support/text_checks.hpp"
#include "util/report.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

constexpr double kPi = 3.14159265358979323846;
constexpr float kTableStep = 100.0f;
constexpr float kSpring = 5.0f;

// Quadratic energy tables of every mode, the single-point offset table and
// one line type whose anchor-distance row 2 is 500.
void linear_mooring() {
  ERGCOM& g = ergcom;
  EQUILB& e = equilb;
  tpcm.v1.NTAB = 10;
  for (int i = 1; i <= 10; ++i) {
    const float x = kTableStep * static_cast<float>(i - 1);
    const float E = 0.5f * kSpring * x * x;
    g.SRGERG(i) = E;
    g.SWYERG(i) = E;
    g.YAWERG(i) = E;
    e.OFFSET(i) = x;
    e.BUYOFF(i) = 0.5f * x;
  }
  g.EQBSRG = g.EQBSWY = g.EQBYAW = 0.0f;
  g.DXSRG = g.DYSWY = g.DZYAW = kTableStep;
  g.SPRNGX = g.SPRNGY = g.SPRNGZ = kSpring;
  e.ISTAB = 1;
  lincom.MIDLYR = 1;
  lincom.ANCDST(2, 1, 1) = 500.0f;
}

// Total deviations of the three modes, with the larger peak factors of
// each on the side that increases its mean offset.
void deviations(float ss, float sl, float sh) {
  EQUILB& e = equilb;
  e.SGSTUF(14) = ss;
  e.SWSTUF(14) = sl;
  e.YWSTUF(14) = sh;
  e.PK_SURG_SIDE() = e.PK_SWAY_SIDE() = e.PK_YAW_SIDE() = 1.0f;
}

Lowlod2Work work(std::int32_t level) {
  Lowlod2Work W{};
  W.LFINDEX = level;
  W.SIGSEL = 2;
  W.YAW_COR_FAC = 2.0f;
  W.MIN = 1;
  W.VESGLB(1, 1) = 1;
  W.VESGLB(2, 2) = 1;
  W.GLBSLM(1, 1) = 1;
  W.GLBSLM(2, 2) = 1;
  return W;
}

void rotation(FArray<float, 2, 2>& m, float a) {  // columns (c, s), (-s, c)
  m(1, 1) = std::cos(a);
  m(2, 1) = std::sin(a);
  m(1, 2) = -std::sin(a);
  m(2, 2) = std::cos(a);
}

// ---- Level extremes.

TEST(Lowlod2Offsets, LevelExtremesFromDeviationsAndPeakFactors) {
  EQUILB& e = equilb;
  deviations(2, 3, 0.1f);
  e.FSGPK() = 3.5f;
  e.FLOPK() = 3.6f;
  e.FHIPK() = 3.7f;
  e.FSGPQ() = 3.1f;
  e.FLOPQ() = 3.2f;
  e.FHIPQ() = 3.3f;
  e.FSGPKM() = 4.1f;
  e.FHIPQS() = 4.4f;
  Lowlod2Work W = work(3);
  W.SRG_NLFAC = W.SWYMIN_RMS_NLFAC = 7;
  level_extremes(W);
  EXPECT_FLOAT_EQ(W.SRG, 7.0f);
  EXPECT_FLOAT_EQ(W.SWY, 10.8f);
  EXPECT_FLOAT_EQ(W.YAW, 0.37f);
  EXPECT_FLOAT_EQ(W.SRGMIN, -6.2f);
  EXPECT_FLOAT_EQ(W.SWYMIN, -9.6f);
  EXPECT_FLOAT_EQ(W.YAWMNQ, -0.33f);
  EXPECT_FLOAT_EQ(W.SGMVP, 8.2f);
  EXPECT_FLOAT_EQ(W.YWSVM, -0.44f);
  EXPECT_EQ(W.SRG_NLFAC, 1.0f);
  EXPECT_EQ(W.SWYMIN_RMS_NLFAC, 1.0f);

  // Where a mode's side marker puts its larger factors on the side that
  // reduces its offset, the plus extreme takes the smaller ones.
  e.PK_SURG_SIDE() = -1.0f;
  e.PK_YAW_SIDE() = -1.0f;
  W = work(3);
  level_extremes(W);
  EXPECT_FLOAT_EQ(W.SRG, 6.2f);
  EXPECT_FLOAT_EQ(W.SRGMIN, -7.0f);
  EXPECT_FLOAT_EQ(W.SWY, 10.8f);
  EXPECT_FLOAT_EQ(W.YAW, 0.33f);
  EXPECT_FLOAT_EQ(W.YAWMNQ, -0.37f);
  EXPECT_FLOAT_EQ(W.SGMVM, -8.2f);

  for (std::int32_t level : {1, 2}) {
    W = work(level);
    level_extremes(W);
    EXPECT_FLOAT_EQ(W.SRG, 2.0f * static_cast<float>(level));
    EXPECT_FLOAT_EQ(W.SWYMIN, -3.0f * static_cast<float>(level));
    EXPECT_FLOAT_EQ(W.YAWMNQ, -0.1f * static_cast<float>(level));
  }
}

// ---- Single-point branch.

class SinglePoint : public ::testing::Test {
 protected:
  void SetUp() override {
    linear_mooring();
    tpcm.v1.LSPM = 1;
    tpcm.CREATR = kCreatorHarlox;
    tpcm.v1.IARCO = 1;
    equilb.XCGVAR = 100;
    equilb.NETARM = 100;
    ergcom.REQLIB = 100;
    equilb.FTOT(1) = 50;
  }
};

// Level 2, SRG 8 before the correction, YAW 0.06, |YAWARM| 100, 90 degrees
// between offset and heading: the surge grows to 10, no sway, no yaw.
TEST_F(SinglePoint, LevelTwoWorkedExample) {
  deviations(4, 1, 0.03f);
  equilb.YAWARM = -100;
  equilb.VESANG = 0;
  equilb.GOFANG = static_cast<float>(kPi / 2);
  Lowlod2Work W = work(2);
  extreme_offsets(W);
  EXPECT_NEAR(W.SRG, 10.0f, 1e-5f);
  EXPECT_NEAR(W.SRGMIN, -10.0f, 1e-5f);
  EXPECT_NEAR(W.SWY, 0.0f, 1e-5f);
  EXPECT_NEAR(W.SWYMIN, 0.0f, 1e-5f);
  EXPECT_EQ(W.YAW, 0.0f);
  EXPECT_EQ(W.YAWMNQ, 0.0f);
  EXPECT_EQ(W.SRG_RMS_NLFAC, 1.0f);
  EXPECT_EQ(W.SWY_NLFAC, 1.0f);
}

// Storm level, sigma_h 0.03, FHIPK 3.5, |YAWARM| 100, 30 degrees: YAW 0.105,
// YAWTMP 10.5, the surge grows by 3.0 = 2 sigma_h |YAWARM| |sin|; the
// expected values take their own peak factors.
TEST_F(SinglePoint, StormLevelWorkedExample) {
  EQUILB& e = equilb;
  deviations(2, 1, 0.03f);
  e.FSGPK() = 3;
  e.FSGPQ() = 2.5f;
  e.FHIPK() = 3.5f;
  e.FSGPKM() = 2;
  e.FSGPQM() = 1.5f;
  e.FSGPKS() = 4;
  e.FSGPQS() = 3.5f;
  e.FHIPKM() = 2;
  e.FHIPKS() = 4;
  e.FLOPK() = 3;
  e.YAWARM = 100;
  e.VESANG = 0.2f;
  e.GOFANG = 0.2f + static_cast<float>(kPi / 6);
  e.VOFANG = static_cast<float>(kPi / 6);
  Lowlod2Work W = work(3);
  rotation(W.GLBSLM, -(e.VOFANG + e.VESANG));  // columns (cos p, -sin p), (sin p, cos p)
  extreme_offsets(W);
  const double c30 = std::cos(kPi / 6);
  EXPECT_NEAR(W.SRG, 6.0 + 3.0, 1e-5);
  EXPECT_NEAR(W.SRGMIN, -5.0 - 3.0, 1e-5);
  EXPECT_NEAR(W.SWY, 0.105 * 100 * c30, 1e-4);
  EXPECT_NEAR(W.SWYMIN, -0.105 * 100 * c30, 1e-4);
  // YAWTMP / FHIPKM = 5.25, / FHIPKS = 2.625.
  EXPECT_NEAR(W.SGMVP, 4.0 + 5.25, 1e-5);
  EXPECT_NEAR(W.SGMVM, -3.0 - 5.25, 1e-5);
  EXPECT_NEAR(W.SGSVP, 8.0 + 2.625, 1e-5);
  EXPECT_NEAR(W.SGSVM, -7.0 - 2.625, 1e-5);
  EXPECT_NEAR(W.SWMVP, 0.06 * 100 * c30, 1e-4);
  EXPECT_NEAR(W.SWSVM, -0.12 * 100 * c30, 1e-4);
  EXPECT_EQ(W.YWMVP, 0.0f);
  EXPECT_EQ(W.YWSVM, 0.0f);
  // The expected-extreme pose lies along the mean offset at REQLIB + SGMVP.
  const double phi = e.VOFANG + e.VESANG;
  EXPECT_NEAR(W.RNSMBM(1), (100 + 9.25) * std::cos(phi), 1e-3);
  EXPECT_NEAR(W.RNSMBM(2), (100 + 9.25) * std::sin(phi), 1e-3);
  EXPECT_EQ(W.RNSMBM(3), e.VESANG);
  EXPECT_NEAR(W.RNSMBS(1), (100 + 10.625) * std::cos(phi), 1e-3);

  // The level's region on the swing about the mooring point (the origin),
  // the mean position 100 out along x: the storm level combines the two
  // sway-yaw modes linearly, the low mode's swing 0.03 rad over the
  // separation and twice the high mode's sideways step at the yaw arm,
  // 0.03 x 100 x cos 0.2: half-width 3 + 6 cos 0.2 across, surge extremes
  // 9 and -8 along; the yaw excursion 2 x 0.03 + 0.03 = 0.09 rad about the
  // mean heading. Every turnaround pose lies on the swing at the mean
  // separation plus one of the surge extremes from the mooring point.
  const OUTCOM& o = outcom;
  const double across = 3.0 + 6.0 * std::cos(0.2), R = 100.0;
  const double along[2] = {W.SRGMIN, W.SRG};
  const testing::PlanBounds b = testing::swung_region(e.XCGVAR, e.YCGVAR, along, {-across, across});
  EXPECT_NEAR(o.BXMAX(3), b.xmax, 1e-3);
  EXPECT_NEAR(o.BXMIN(3), b.xmin, 1e-3);
  EXPECT_NEAR(o.BYMAX(3), b.ymax, 1e-3);
  EXPECT_NEAR(o.BYMIN(3), b.ymin, 1e-3);
  for (const FArray<float, 4, 3>* q : {&o.GXMAXQ, &o.GYMAXQ, &o.GXMINQ, &o.GYMINQ}) {
    const double r = std::hypot((*q)(1, 3), (*q)(2, 3));
    const double extreme = std::fabs(r - (R + W.SRG)) < std::fabs(r - (R + W.SRGMIN)) ? W.SRG : W.SRGMIN;
    EXPECT_NEAR(r, R + extreme, 1e-6 * (R + extreme));
    EXPECT_LE(std::fabs(std::atan2((*q)(2, 3), (*q)(1, 3))), across / R + 1e-6);
  }
  EXPECT_NEAR(o.YAWMAX(3), e.VESANG + 0.09, 1e-6);
  EXPECT_NEAR(o.YAWMIN(3), e.VESANG - 0.09, 1e-6);
}

// The buoy configuration bounds the buoy: its excursions come from the
// buoy-offset table (here half the vessel offset) less the buoy's mean
// offset BEQRAT REQLIB, about the buoy's mean position.
TEST_F(SinglePoint, BuoyConfigurationBoundsTheBuoy) {
  deviations(4, 0, 0);
  tpcm.CREATR = kCreatorCalmBuoy;
  equilb.BEQRAT = 0.5f;
  equilb.RXBUY = 30;
  equilb.RYBUY = 0;
  Lowlod2Work W = work(1);
  extreme_offsets(W);
  EXPECT_FLOAT_EQ(W.BYQLIB, 50.0f);
  EXPECT_FLOAT_EQ(W.BSGPO, 52.0f);
  EXPECT_FLOAT_EQ(W.BSGMO, 48.0f);
  EXPECT_FLOAT_EQ(W.BSGPV, 2.0f);
  EXPECT_FLOAT_EQ(W.BSGMV, -2.0f);
  EXPECT_FLOAT_EQ(outcom.BXMAX(1), 32.0f);
  EXPECT_FLOAT_EQ(outcom.BXMIN(1), 28.0f);
}

// A zero yaw peak factor divides nothing: the yaw terms are 0 and the
// storm surge is the linear one.
TEST_F(SinglePoint, ZeroYawPeakFactorAddsNothing) {
  deviations(2, 1, 0.03f);
  equilb.FSGPK() = 3;
  equilb.FSGPQ() = 3;
  equilb.YAWARM = 100;
  equilb.GOFANG = 1.0f;
  Lowlod2Work W = work(3);
  extreme_offsets(W);
  EXPECT_FLOAT_EQ(W.SRG, 6.0f);
  EXPECT_FLOAT_EQ(W.SRGMIN, -6.0f);
  EXPECT_TRUE(std::isfinite(W.SGMVP) && std::isfinite(W.SGSVM));
}

// ---- Spread branch.

class Spread : public ::testing::Test {
 protected:
  void SetUp() override {
    linear_mooring();
    tpcm.v1.LSPM = 0;
    tpcm.CREATR = kCreatorHarlox;
    tpcm.LEGACY_ID = 1;
    equilb.XCGVAR = 10;
    equilb.YCGVAR = -5;
    // One source, wind: surge deviation 2, sway 1.
    equilb.VARWND() = 2;
    equilb.VRWND2() = 1;
    deviations(2, 1, 0.02f);
  }
};

// Plus extremes take the signs of the mean offsets (a negative zero counts
// as negative), minus extremes the opposite of the new plus ones; the
// linear corrections give ratio 1 and the mode-deviation ratio the level.
TEST_F(Spread, SignsFollowTheMeanOffsetsNegativeZeroIncluded) {
  ergcom.SRGOFF = -0.0f;
  ergcom.SWYOFF = 3.0f;
  ergcom.YAWOFF = -0.01f;
  Lowlod2Work W = work(2);
  extreme_offsets(W);
  EXPECT_FLOAT_EQ(W.SRG, -4.0f);
  EXPECT_FLOAT_EQ(W.SRGMIN, 4.0f);
  EXPECT_FLOAT_EQ(W.SWY, 2.0f);
  EXPECT_FLOAT_EQ(W.SWYMIN, -2.0f);
  EXPECT_FLOAT_EQ(W.YAW, -0.04f);
  EXPECT_FLOAT_EQ(W.YAWMNQ, 0.04f);
  EXPECT_FLOAT_EQ(W.SRG_NLFAC, 1.0f);
  EXPECT_FLOAT_EQ(W.SRG_RMS_NLFAC, -2.0f);
  EXPECT_FLOAT_EQ(W.SRGMIN_RMS_NLFAC, 2.0f);
  EXPECT_FLOAT_EQ(W.YAW_RMS_NLFAC, -2.0f);

  // Turnaround poses: the rotated deviations (2 |f|, 1 |f|) with the signs
  // of the legacy reference (SRGOFF, SWYOFF) about the mean position.
  EXPECT_FLOAT_EQ(W.RVESMX(1), 10.0f - 4.0f);
  EXPECT_FLOAT_EQ(W.RVESMX(2), -5.0f + 2.0f);
  EXPECT_FLOAT_EQ(W.RVESMN(1), 10.0f + 4.0f);
  EXPECT_FLOAT_EQ(W.RVESMN(2), -5.0f - 2.0f);
  EXPECT_FLOAT_EQ(W.RVESMX(3), -0.04f);
  EXPECT_FLOAT_EQ(W.RVESMN(3), 0.04f);
  // The level's extreme headings, which the summary's yaw row reads: the
  // mean heading 0 turned by the yaw extremes.
  const OUTCOM& o = outcom;
  EXPECT_FLOAT_EQ(o.YAWMAX(2), -0.04f);
  EXPECT_FLOAT_EQ(o.YAWMIN(2), 0.04f);
  // The smaller global coordinate goes into the "maximum" records.
  EXPECT_FLOAT_EQ(o.GXMAXQ(1, 2), 6.0f);
  EXPECT_FLOAT_EQ(o.GXMINQ(1, 2), 14.0f);
  EXPECT_FLOAT_EQ(o.GYMAXQ(2, 2), -7.0f);
  EXPECT_FLOAT_EQ(o.GYMINQ(2, 2), -3.0f);
  EXPECT_EQ(o.GXMAXQ(4, 2), 0.0f);  // creator 10 writes no vertical offset
}

// Equal global x (and y) of the two poses (no plan motion, only yaw): the
// minus pose goes into GXMAXQ (GYMAXQ), the plus pose into GXMINQ (GYMINQ).
TEST_F(Spread, EqualXPutsTheMinusPoseFirst) {
  equilb.VARWND() = 0;
  equilb.VRWND2() = 0;
  ergcom.SRGOFF = 1;
  ergcom.SWYOFF = 1;
  ergcom.YAWOFF = 1;
  Lowlod2Work W = work(1);
  extreme_offsets(W);
  ASSERT_EQ(W.RVESMX(1), W.RVESMN(1));
  const OUTCOM& o = outcom;
  EXPECT_EQ(o.GXMAXQ(3, 1), W.RVESMN(3));
  EXPECT_EQ(o.GXMINQ(3, 1), W.RVESMX(3));
  ASSERT_EQ(W.RVESMX(2), W.RVESMN(2));
  ASSERT_NE(W.RVESMX(3), W.RVESMN(3));
  EXPECT_EQ(o.GYMAXQ(3, 1), W.RVESMN(3));
  EXPECT_EQ(o.GYMINQ(3, 1), W.RVESMX(3));
}

// A non-legacy sign reference follows only the surge offset projected on the
// mode axes: the mean sway offset has no say.
TEST_F(Spread, NonLegacySignsFollowTheSurgeOffsetOnly) {
  tpcm.LEGACY_ID = 0;
  ergcom.SRGOFF = 2;
  ergcom.YAWOFF = 1;
  for (float swyoff : {-3.0f, 3.0f}) {
    ergcom.SWYOFF = swyoff;
    Lowlod2Work W = work(1);
    extreme_offsets(W);
    // MODE_ROT_ANG 0: the reference is (SRGOFF, 0): both deviations positive.
    EXPECT_FLOAT_EQ(W.RVESMX(1), 12.0f);
    EXPECT_FLOAT_EQ(W.RVESMX(2), -4.0f);
  }
}

// Storm level: the expected extremes take their peak factors and signs, the
// linear correction leaves ratios of the peak factors, and their poses are
// the rotated deviations at those ratios.
TEST_F(Spread, StormLevelExpectedExtremesAndPoses) {
  EQUILB& e = equilb;
  ergcom.SRGOFF = 1;
  ergcom.SWYOFF = 1;
  ergcom.YAWOFF = 1;
  e.FSGPK() = e.FLOPK() = e.FHIPK() = 3;
  e.FSGPQ() = e.FLOPQ() = e.FHIPQ() = 2.8f;
  e.FSGPKM() = e.FLOPKM() = e.FHIPKM() = 2.5f;
  e.FSGPQM() = e.FLOPQM() = e.FHIPQM() = 2.4f;
  e.FSGPKS() = e.FLOPKS() = e.FHIPKS() = 3.5f;
  e.FSGPQS() = e.FLOPQS() = e.FHIPQS() = 3.4f;
  Lowlod2Work W = work(3);
  extreme_offsets(W);
  EXPECT_FLOAT_EQ(W.SGMVP, 5.0f);
  EXPECT_FLOAT_EQ(W.SGMVM, -4.8f);
  EXPECT_FLOAT_EQ(W.SWSVM, -3.4f);
  EXPECT_FLOAT_EQ(W.YWMVP, 0.05f);
  EXPECT_FLOAT_EQ(W.YWSVM, -0.068f);
  EXPECT_FLOAT_EQ(W.SGMVP_RMS_NLFAC, 2.5f);
  EXPECT_FLOAT_EQ(W.SWSVM_RMS_NLFAC, -3.4f);
  EXPECT_FLOAT_EQ(W.YWMVP_NLFAC, 1.0f);
  EXPECT_FLOAT_EQ(W.RNSMBM(1), 15.0f);
  EXPECT_FLOAT_EQ(W.RNSMBM(2), -2.5f);
  EXPECT_FLOAT_EQ(W.RNSMBM(3), 0.05f);
  EXPECT_FLOAT_EQ(W.RNSMBS(1), 17.0f);
  EXPECT_FLOAT_EQ(W.RNSMBS(2), -1.5f);
  EXPECT_FLOAT_EQ(W.RNSMBS(3), 0.07f);
}

// Products with vertical pull-down: element 4 of the records from the
// pull-down law, the roll and pitch deviations at level 1 only; creator 14
// adds the plane-rotation law to the headings and takes the ratios without a
// correction.
TEST_F(Spread, PullDownProducts) {
  EQUILB& e = equilb;
  ergcom.SRGOFF = 1;
  ergcom.SWYOFF = 1;
  ergcom.YAWOFF = 1;
  e.DZDRPUL2 = 0.01f;
  e.DZDRPUL4 = 0.001f;
  e.VRWND4() = 0.3f;
  e.VRWND5() = 0.4f;
  for (std::int32_t creator : {kCreatorSpar, kCreatorTlp}) {
    SCOPED_TRACE(creator);
    tpcm.CREATR = creator;
    e.DX6DXPUL = 0.01f;
    e.DX6DYPUL = 0.02f;
    e.SIG_LF_RL = e.SIG_LF_PT = -1;
    Lowlod2Work W = work(2);
    extreme_offsets(W);
    EXPECT_EQ(e.SIG_LF_RL, -1.0f);
    const OUTCOM& o = outcom;
    for (const float* r : {&o.GXMAXQ(1, 2), &o.GXMINQ(1, 2), &o.GYMAXQ(1, 2), &o.GYMINQ(1, 2)}) {
      const float R2 = r[0] * r[0] + r[1] * r[1];
      EXPECT_FLOAT_EQ(r[3], 0.01f * R2 + 0.001f * R2 * R2);
    }
    // Plus pose (14, -3); creator 14 adds 4 * 0.01 + 2 * 0.02 to its yaw 0.04.
    EXPECT_FLOAT_EQ(W.RVESMX(3), creator == kCreatorTlp ? 0.12f : 0.04f);
    EXPECT_FLOAT_EQ(W.SRG_RMS_NLFAC, 2.0f);
    W = work(1);
    extreme_offsets(W);
    EXPECT_NEAR(e.SIG_LF_RL, 0.3f, 1e-6f);
    EXPECT_NEAR(e.SIG_LF_PT, 0.4f, 1e-6f);
  }
}

TEST(Lowlod2Snapshots, BuoyPassCondition) {
  struct Case {
    std::int32_t catfbk, bctfbk, creatr;
    bool runs;
  };
  for (const Case& c : {Case{1, 0, kCreatorHarlox, true}, Case{0, 1, kCreatorHarlox, false},
                        Case{0, 1, kCreatorCalmBuoy, true}, Case{0, 0, kCreatorCalmBuoy, false}}) {
    tpcm.v1.CATFBK = c.catfbk;
    tpcm.v2.CATFBK = c.bctfbk;
    tpcm.CREATR = c.creatr;
    EXPECT_EQ(buoy_pass_applies(), c.runs) << c.catfbk << c.bctfbk << ' ' << c.creatr;
  }
}

// ---- Line-load variations.

class LineVariations : public ::testing::Test {
 protected:
  Lowlod2Work W = work(1);

  void SetUp() override {
    linear_mooring();
    TPCM& t = tpcm;
    t.v1.LSPM = 1;
    t.CREATR = kCreatorHarlox;
    t.v1.IARCO = 1;
    t.NLIN = 2;
    t.HAWSLN = 1;
    LINCOM& L = lincom;
    for (std::int32_t i = 1; i <= 2; ++i) {
      L.LINEID(i) = 1;
      L.RANCP(i) = 1000;
      L.ZANCP(i) = -2;
      L.RSNPMX(i) = 1010;
      L.ZSNPMX(i) = -3;
      L.RSNPMN(i) = 990;
      L.ZSNPMN(i) = -1;
      L.RANCK(i) = -99;
      L.ZANCK(i) = -99;
    }
    equilb.GOFANG = 0;
    L.ANGDPP(1) = 180;  // along the mean offset: cos 1
    L.ANGDPP(2) = 0;    // against it: cos -1
    W.SRG = 8;
    W.SRGMIN = -6;
    W.SWY = 1;
    W.SWYMIN = -1;
  }
  void side(std::int32_t s) {
    W.PLSMIN = s;
    line_load_variations(W);
  }
};

// A line along the mean offset lengthens by the plus excursion on the plus
// side; one against it is exchanged: the minus excursion on the plus side.
TEST_F(LineVariations, LineAgainstTheOffsetIsExchanged) {
  side(1);
  EXPECT_NEAR(W.ANCDUM(1), 1008.0f, 1e-3f);
  EXPECT_NEAR(W.ANCDUM(2), 1006.0f, 1e-3f);
  EXPECT_NEAR(lincom.REXTRM(1, 1, 1), 1008.0f, 1e-3f);
  EXPECT_EQ(lincom.ZEXTRM(1, 1, 1), -3.0f);
  side(2);
  EXPECT_NEAR(W.ANCDUM(1), 994.0f, 1e-3f);
  EXPECT_NEAR(W.ANCDUM(2), 992.0f, 1e-3f);
  EXPECT_NEAR(lincom.REXTRM(2, 1, 2), 992.0f, 1e-3f);
  EXPECT_EQ(lincom.ZEXTRM(2, 1, 2), -1.0f);
  EXPECT_EQ(lincom.ITYP, 1);
}

// The hawser of a creator-13 case is never exchanged; in the buoy
// configuration it is also not bounded below, and its excursions are the
// vessel's less the buoy's, the cross part scaled by TEQRAT.
TEST_F(LineVariations, HawserRules) {
  tpcm.CREATR = kCreatorCalmBuoy;
  tpcm.HAWSLN = 2;
  equilb.TEQRAT = 0.5f;
  equilb.BEQRAT = 0.25f;
  W.BSGPV = 3;
  W.BSGMV = -2;
  lincom.ANGDPP(1) = 270;  // across the offset: sin -1 after the -pi turn
  lincom.RANCP(2) = 400;   // below row 2 (500): stays for the hawser
  side(1);
  // Other line: buoy excursions, cross part BEQRAT SWY.
  EXPECT_NEAR(W.ANCDUM(1), 1000.0f + 0.25f, 1e-3f);
  // Hawser, against the offset but not exchanged: SRG - BSGPV.
  EXPECT_NEAR(W.ANCDUM(2), 405.0f, 1e-3f);
  side(2);
  EXPECT_NEAR(W.ANCDUM(2), 400.0f - 8.0f, 1e-3f);  // |SRGMIN + BSGMV|

  // Creator 13 without the buoy arrangement: no exchange, but bounded.
  tpcm.v1.IARCO = 3;
  side(1);
  EXPECT_NEAR(W.ANCDUM(2), 500.1f, 1e-3f);
}

// Distances below the second table row become that row plus 0.1, for the
// extreme and for both expected distances of the storm level.
TEST_F(LineVariations, LowerBoundIsRowTwoPlusATenth) {
  W.LFINDEX = 3;
  W.SGMVP = 50;
  W.SGSVP = 60;
  lincom.RANCP(1) = 300;
  side(1);
  EXPECT_FLOAT_EQ(W.ANCDUM(1), 500.1f);
  EXPECT_FLOAT_EQ(W.ENSDMM(1), 500.1f);
  EXPECT_FLOAT_EQ(W.ENSDMS(1), 500.1f);
  lincom.RANCP(1) = 480;
  side(1);
  EXPECT_FLOAT_EQ(W.ANCDUM(1), 500.1f);
  EXPECT_FLOAT_EQ(W.ENSDMM(1), 530.0f);
  EXPECT_FLOAT_EQ(W.ENSDMS(1), 540.0f);
}

// RANCK, ZANCK by LBOUND: 0 the mean geometry at level SIGSEL, 1 and 4 the
// storm level's largest-load snapshot, 2 and 3 level SIGSEL's; the minus
// side and the other levels leave them.
TEST_F(LineVariations, PeakLoadGeometryByLbound) {
  struct Case {
    std::int32_t lbound, level;
    float r, z;
  };
  for (const Case& c : {Case{0, 2, 1000, -2}, Case{0, 3, -99, -99}, Case{1, 3, 1010, -3}, Case{1, 2, -99, -99},
                        Case{4, 3, 1010, -3}, Case{2, 2, 1010, -3}, Case{2, 3, -99, -99}, Case{3, 2, 1010, -3},
                        Case{3, 1, -99, -99}}) {
    SCOPED_TRACE(::testing::Message() << "LBOUND " << c.lbound << " level " << c.level);
    tpcm.LBOUND = c.lbound;
    lincom.RANCK(1) = lincom.ZANCK(1) = -99;
    W.LFINDEX = c.level;
    side(2);
    EXPECT_EQ(lincom.RANCK(1), -99.0f);
    side(1);
    EXPECT_EQ(lincom.RANCK(1), c.r);
    EXPECT_EQ(lincom.ZANCK(1), c.z);
  }
}

// Spread mooring: the rotated deviation along the line plus the yaw swing of
// the fairlead at its lever; a fairlead on the line's own axis gets the
// translation alone.
TEST_F(LineVariations, SpreadYawLever) {
  tpcm.v1.LSPM = 0;
  tpcm.LEGACY_ID = 0;
  equilb.VARWND() = 3;  // surge deviation of the only source
  equilb.VRWND2() = 0;
  W.SRG_RMS_NLFAC = 2;
  W.SRGMIN_RMS_NLFAC = 1;
  W.YAW = 0.4f;
  W.YAWMNQ = -0.2f;
  lincom.ANGDPP(1) = 180;  // line direction pi, heading 0: along the surge axis
  tpcm.RFLD(1, 1) = 5;     // on the line's axis
  tpcm.RFLD(2, 1) = 0;
  lincom.ANGDPP(2) = 180;
  tpcm.RFLD(1, 2) = 0;  // lever 10
  tpcm.RFLD(2, 2) = 10;
  side(1);
  EXPECT_NEAR(W.ANCDUM(1), 1006.0f, 1e-3f);
  EXPECT_NEAR(W.ANCDUM(2), 1000.0f + std::sqrt(36.0f + 16.0f), 1e-3f);
  side(2);
  EXPECT_NEAR(W.ANCDUM(1), 997.0f, 1e-3f);
  EXPECT_NEAR(W.ANCDUM(2), 1000.0f - std::sqrt(9.0f + 4.0f), 1e-3f);
}

// ---- Snapshot loads on a linear four-line spread.

// Lines of H = 100 + 2 (d - 1000) to anchors 1000 away along +x, +y, -x, -y
// from fairleads at the centre: plan stiffness 4.2 along each axis.
class SnapshotLoads : public ::testing::Test {
 protected:
  Lowlod2Work W = work(1);

  void SetUp() override {
    testing::linear_four_line_spread();
    tpcm.CREATR = kCreatorHarlox;
    tpcm.v1.LSPM = 0;
    W.SIGSEL = 1;
    for (int i = 1; i <= 3; ++i) W.ROTVES(i, i) = 1;
    pose(outcom.GXMAXQ, -3, 0);
    pose(outcom.GYMAXQ, 0, -2);
    pose(outcom.GXMINQ, 1, 0);
    pose(outcom.GYMINQ, 0, 4);
  }
  static void pose(FArray<float, 4, 3>& rec, float x, float y) {
    rec(1, 1) = x;
    rec(2, 1) = y;
    rec(3, 1) = 0;
    rec(4, 1) = 7;
  }
};

// Squared forces about 159, 71, 18, 282: the largest load at minimum y, the
// smallest at minimum x; loads into their LFVARR columns (level 1: 9, 5, 10,
// 6); each line's geometry at the two snapshots.
TEST_F(SnapshotLoads, FourTurnaroundsAndTheirChoice) {
  snapshot_loads(W);
  EXPECT_NEAR(W.FVMAXX(1), 12.6f, 0.05f);
  EXPECT_NEAR(W.FVMAXY(2), 8.4f, 0.05f);
  EXPECT_NEAR(W.FVMINX(1), -4.2f, 0.05f);
  EXPECT_NEAR(W.FVMINY(2), -16.8f, 0.05f);
  EXPECT_EQ(W.IMAXID, 4);
  EXPECT_EQ(W.IMINID, 3);
  EXPECT_EQ(W.GXTRMP(2), 4.0f);
  EXPECT_EQ(W.GXTRMP(4), 7.0f);
  EXPECT_EQ(W.GXTRMM(1), 1.0f);
  const LINCOM& L = lincom;
  EXPECT_NEAR(L.RSNPMX(2), 996.0f, 1e-3f);
  EXPECT_NEAR(L.RSNPMN(1), 999.0f, 1e-3f);
  EXPECT_NEAR(L.RSNPMN(3), 1001.0f, 1e-3f);
  EXPECT_EQ(L.RYMINQ(2, 1), L.RSNPMX(2));
  const OUTCOM& o = outcom;
  EXPECT_EQ(o.LFVARR(1, 9), W.FVMAXX(1));
  EXPECT_EQ(o.LFVARR(2, 5), W.FVMAXY(2));
  EXPECT_EQ(o.LFVARR(1, 10), W.FVMINX(1));
  EXPECT_EQ(o.LFVARR(2, 6), W.FVMINY(2));
  // Level SIGSEL keeps its y turnarounds as the n-sigma loads.
  EXPECT_EQ(W.FVSIGP(2), W.FVMAXY(2));
  EXPECT_EQ(W.FVSIGM(2), W.FVMINY(2));
}

// The current on the lines adds its force along its direction and its
// moment about the heading; it takes part in the choice.
TEST_F(SnapshotLoads, CurrentOnTheLines) {
  snapshot_loads(W);
  const float fx = W.FVMAXX(1);
  const float ty = W.TVMAXX(2);
  tpcm.LCURNT = 1;
  tpcm.LCURML = 1;
  lincom.FCURNT_LNS = 20;
  lincom.CURF_ANG_LINS = 0;
  lincom.XYCRMB = 3;
  W.SIGSEL = 2;
  const float fsig = W.FVSIGP(2);
  snapshot_loads(W);
  EXPECT_NEAR(W.FVMAXX(1), fx + 20, 1e-4f);
  EXPECT_NEAR(W.TVMAXX(2), ty - 3, 1e-4f);
  // Max x now about 32.6 (squared 1063) is the largest; the n-sigma loads of
  // a level other than SIGSEL stay.
  EXPECT_EQ(W.IMAXID, 1);
  EXPECT_EQ(W.FVSIGP(2), fsig);
}

// Buoy configuration: the hawser (the last line) is left to the snapshot
// entries of the surge extremes and the tanker's bearing.
TEST_F(SnapshotLoads, BuoyConfigurationHawserEntries) {
  tpcm.CREATR = kCreatorCalmBuoy;
  tpcm.v1.IARCO = 1;
  lincom.RXMAXQ(4, 1) = -5;
  ergcom.REQLIB = 100;
  equilb.RXTNK = 3;
  equilb.RYTNK = 4;
  W.SRG = 5;
  W.BSGPO = 2;
  W.SRGMIN = -3;
  W.BSGMO = -1;
  snapshot_loads(W);
  const LINCOM& L = lincom;
  EXPECT_EQ(L.RXMAXQ(4, 1), -5.0f);  // the force routine saw lines 1 to 3
  EXPECT_NE(L.RXMAXQ(3, 1), 0.0f);
  EXPECT_FLOAT_EQ(L.RSNPMX(4), 103.0f);
  EXPECT_FLOAT_EQ(L.RSNPMN(4), 98.0f);
  EXPECT_NEAR(L.ASNPMX(4), 53.130102f, 1e-4f);
  EXPECT_EQ(L.ASNPMN(4), L.ASNPMX(4));
}

// ---- Buoy restoring pass on the four-line chain spread.

class BuoyPass : public ::testing::Test {
 protected:
  Lowlod2Work W = work(1);

  void SetUp() override {
    testing::spread_case(5, 40);
    testing::spread_body();
    ASSERT_EQ(testing::stop_status(MRSTAT), testing::kNoStop);
    testing::spread_buoy_sea();
    TPCM& t = tpcm;
    t.IUNIT = kReportFileUnit;
    t.v1.CATFBK = 1;
    platform::units().open(kTablesUnit, "OFFSETS.ktxt", platform::Form::Formatted, platform::Disp::Replace);
    // Both turnarounds at the mean pose; loads along x of -2 and +3.
    for (int k = 1; k <= 3; ++k) {
      outcom.GXMAXQ(k, 1) = equilb.RVES()[k - 1];
      outcom.GXMINQ(k, 1) = equilb.RVES()[k - 1];
    }
    W.FVMAXX(1) = -2;
    W.FVMINX(1) = 3;
  }
  static constexpr int kTablesUnit = 21;
  testing::ConsoleSession session;
};

// Two table sets go to unit 21 (report to file), each under the negated
// turnaround load; the case, pose and line data come back as they were.
TEST_F(BuoyPass, TwoTableSetsAndEverythingRestored) {
  const auto angdep = tpcm.ANGDEP;
  const auto ranc = lincom.RANC;
  const auto angdpp = lincom.ANGDPP;
  const std::int32_t lspm = tpcm.v1.LSPM, ispm = tpcm.ISPM;
  const float pose[4] = {equilb.XCGVAR, equilb.YCGVAR, equilb.VESANG, equilb.ZCGVAR};
  lincom.RANCP(2) = 1234;  // changed by nobody but kept
  const float rancp2 = lincom.RANCP(2);
  ASSERT_EQ(testing::stop_status([this] { buoy_restoring_pass(W); }), testing::kNoStop);
  platform::units().close(kTablesUnit);
  const std::string text = testing::ConsoleSession::read_file(session.dir() / "OFFSETS.ktxt");
  EXPECT_EQ(testing::count_of(text, "Total Restoring Characteristics"), 2u);

  EXPECT_EQ(tpcm.IUNIT, kReportFileUnit);
  EXPECT_EQ(tpcm.v1.LSPM, lspm);
  EXPECT_EQ(tpcm.ISPM, ispm);
  EXPECT_EQ(equilb.XCGVAR, pose[0]);
  EXPECT_EQ(equilb.YCGVAR, pose[1]);
  EXPECT_EQ(equilb.VESANG, pose[2]);
  EXPECT_EQ(equilb.ZCGVAR, pose[3]);
  EXPECT_EQ(lincom.RANCP(2), rancp2);
  for (std::int32_t i = 1; i <= tpcm.NLIN; ++i) {
    EXPECT_EQ(lincom.RANC(i), ranc(i)) << i;
    EXPECT_EQ(lincom.ANGDPP(i), angdpp(i)) << i;
    EXPECT_EQ(tpcm.ANGDEP(i), angdep(i)) << i;
  }
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
