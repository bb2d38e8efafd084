// The low-frequency extreme-load stage: the energy-corrected extremes of a
// linear mooring, the snapshot choice, the along-line rules, the final
// ordering and the printed section VI.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "excursions/lowlod.hpp"
#include "excursions/lowlod2_case.hpp"
#include "excursions/lowlod_linear_mooring.hpp"
#include "platform/units.hpp"
#include "records/codes.hpp"
#include "records/equilb.hpp"
#include "records/ergcom.hpp"
#include "records/lincom.hpp"
#include "records/outcom.hpp"
#include "records/tpcm.hpp"
#include "support/capture_unit.hpp"
#include "support/console_session.hpp"
#include "support/swing_region.hpp"
#include "util/creator_codes.hpp"
#include "support/text_checks.hpp"
#include "util/report.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using namespace lowlod_steps;
using testing::CapturedUnit;
using testing::LinearMooring;

// Energy correction of a linear mooring: every corrected extreme equals its
// linear value within a table step, so each nonlinear factor equals the
// linear factor (peak factor at the storm level, the level at levels 1, 2).
TEST(LowlodExtremes, LinearMooringKeepsTheLinearFactors) {
  LinearMooring m;
  LowlodWork w{};
  set_up(w);
  EXPECT_EQ(w.SIG_SURGE(1), 3.0f);
  EXPECT_EQ(w.SIG_LOW(2), 2.0f);
  EXPECT_EQ(w.SIG_SURGE(11), 0.0f);
  for (std::int32_t level = 1; level <= 3; ++level) {
    linear_extremes(w, level);
    level_extremes(w, level);
    const bool storm = level == 3;
    // Offsets positive, side signs +1: the plus side takes the larger factor.
    const float srg = storm ? 3.6f : static_cast<float>(level);
    const float srgmin = storm ? 3.2f : static_cast<float>(level);
    SCOPED_TRACE(level);
    EXPECT_NEAR(w.SRG, srg * 3.0f, m.dx);
    EXPECT_NEAR(w.SRGMIN, -srgmin * 3.0f, m.dx);
    EXPECT_NEAR(w.SRG_RMS_NLFAC, srg, m.dx / 3.0f);
    EXPECT_NEAR(w.SRGMIN_RMS_NLFAC, -srgmin, m.dx / 3.0f);
    EXPECT_NEAR(std::fabs(w.SWY_RMS_NLFAC), srg, m.dy / 2.0f);
    EXPECT_NEAR(std::fabs(w.SWYMIN_RMS_NLFAC), srgmin, m.dy / 2.0f);
    EXPECT_NEAR(w.YAW_RMS_NLFAC, srg, m.dz / 0.02f);
    if (storm) {
      EXPECT_NEAR(w.SGMVP_RMS_NLFAC, 3.3f, m.dx / 3.0f);
      EXPECT_NEAR(w.SGMVM_RMS_NLFAC, -3.0f, m.dx / 3.0f);
      EXPECT_NEAR(w.SGSVP_RMS_NLFAC, 3.9f, m.dx / 3.0f);
      EXPECT_NEAR(w.SGSVM_RMS_NLFAC, -3.5f, m.dx / 3.0f);
    }
    // The bounding region holds the four turnarounds.
    const OUTCOM& o = outcom;
    for (const FArray<float, 4, 3>* q : {&o.GXMAXQ, &o.GYMAXQ, &o.GXMINQ, &o.GYMINQ}) {
      EXPECT_LE((*q)(1, level), o.BXMAX(level) + 1e-3f);
      EXPECT_GE((*q)(1, level), o.BXMIN(level) - 1e-3f);
      EXPECT_LE((*q)(2, level), o.BYMAX(level) + 1e-3f);
      EXPECT_GE((*q)(2, level), o.BYMIN(level) - 1e-3f);
    }
    EXPECT_FLOAT_EQ(o.YAWMAX(level), w.YAW);
    EXPECT_FLOAT_EQ(o.YAWMIN(level), w.YAWMNQ);
  }
}

// The plus extreme increases the mean offset (a zero offset counts as
// positive) and takes the larger factor (3.6 against 3.2) where the surge's
// side marker puts the larger factors on that side.
TEST(LowlodExtremes, ZeroOffsetCountsAsPositive) {
  struct Case {
    float offset, marker;
    float plus, minus;  // the linear extremes, sigma 3
  };
  const Case cases[] = {
      {0.0f, 1.0f, 3.6f * 3.0f, -3.2f * 3.0f},
      {-5.0f, 1.0f, -3.6f * 3.0f, 3.2f * 3.0f},
      {0.0f, -1.0f, 3.2f * 3.0f, -3.6f * 3.0f},
      {-5.0f, -1.0f, -3.2f * 3.0f, 3.6f * 3.0f},
  };
  LinearMooring m;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "offset " << c.offset << ", marker " << c.marker);
    ergcom.SRGOFF = c.offset;
    equilb.PK_SURG_SIDE() = c.marker;
    LowlodWork w{};
    set_up(w);
    linear_extremes(w, 3);
    level_extremes(w, 3);
    EXPECT_NEAR(w.SRG, c.plus, m.dx);
    EXPECT_NEAR(w.SRGMIN, c.minus, m.dx);
  }
}

// A barge towed on a single point (the current processing): the tug's
// towpoint at the global origin, the mean position R = 1781 ft from it at
// the bearing of the case, the surge mode along the offset and the sway mode
// across it, as the swing about the towpoint: deviations 2 ft (surge), SWAY
// ft (sway at the towpoint), 0.02 rad (yaw); energy tables so coarse that
// every extreme keeps its linear value.
constexpr float kTowSeparation = 1781.0f;

void single_point_tow(float bearing, float sway) {
  testing::lowlod2_tow_words();
  testing::lowlod2_mode_records(2.0f, sway, 0.02f);
  testing::lowlod2_coarse_energy_tables(5.0f);
  tpcm.v1.LSPM = 1;
  tpcm.LEGACY_ID = 0;
  tpcm.v1.NTAB = 90;
  EQUILB& e = equilb;
  ERGCOM& g = ergcom;
  for (int i = 1; i <= 90; ++i) e.OFFSET(i) = kTowSeparation + 100.0f * static_cast<float>(i - 1);
  e.ISTAB = 1;
  e.FTOT(1) = 10.0f;
  e.XCGVAR = kTowSeparation * std::cos(bearing);
  e.YCGVAR = kTowSeparation * std::sin(bearing);
  e.GOFANG = bearing;
  e.VESANG = bearing + 3.14159265f;  // the barge heads toward the tug
  g.SRGOFF = -kTowSeparation;      // the surge mode points toward the mooring point
  g.SWYOFF = 0.0f;
  g.REQLIB = kTowSeparation;
}

// The turnaround corners of a single-point mooring lie on the swing about
// the mooring point: each corner at the mean separation plus its side's
// surge extreme from the mooring point (the plus corner beyond the mean
// offset, the minus corner short of it), turned from the mean offset by its
// side's sway extreme over the separation, one to each side. The sway mode's
// axis points a right angle clockwise from the mean offset (the surge mode's
// toward the mooring point, the sway mode's counter-clockwise from that).
// The corners of the box in the mode axes lie beyond the swing by about the
// square of the sway over twice the separation: 0.45 ft at 40 ft, 35.6 ft at
// 356 ft. The bounding box is that of the region the four pairings of the
// surge and sway extremes bound on the swing (its edges sampled here): where
// the swing turns through a global axis, its arc beyond the corners, so that
// the box holds the mean position (at 0, 90 and 180 degrees the corners of a
// 356-ft swing fall up to 27 ft short of it). Every turnaround pose is one
// of the two corners.
TEST(LowlodExtremes, SinglePointCornersLieOnTheSwing) {
  constexpr double kDegree = 3.14159265358979323846 / 180.0;
  for (const double bearing : {0.0, 90.0, 115.0, 180.0}) {
    for (const double across : {40.0, 356.0}) {  // the sway's plus storm extreme, ft
      for (std::int32_t level = 1; level <= 3; ++level) {
        SCOPED_TRACE(::testing::Message() << "bearing " << bearing << ", across " << across << ", level " << level);
        single_point_tow(static_cast<float>(bearing * kDegree), static_cast<float>(across / 3.7));
        LowlodWork w{};
        set_up(w);
        linear_extremes(w, level);
        level_extremes(w, level);
        // Each mode's two extremes, one to each side.
        EXPECT_LT(w.SRG * w.SRGMIN, 0.0f);
        EXPECT_LT(w.SWY * w.SWYMIN, 0.0f);
        if (level == 3) {
          EXPECT_NEAR(std::fabs(w.SWY), across, 1e-3);
        }

        // Along the offset: the plus side away from the mooring point.
        const double along[2] = {std::fabs(w.SRG), -std::fabs(w.SRGMIN)};
        // Across it, counter-clockwise: the sway mode's axis is clockwise.
        const double side[2] = {-w.SWY, -w.SWYMIN};
        const EQUILB& e = equilb;
        const double R = kTowSeparation;
        const auto [px, py] = testing::on_swing(e.XCGVAR, e.YCGVAR, along[0], side[0]);
        const auto [mx, my] = testing::on_swing(e.XCGVAR, e.YCGVAR, along[1], side[1]);
        const OUTCOM& o = outcom;
        constexpr double kTol = 2e-3;
        for (const FArray<float, 4, 3>* q : {&o.GXMAXQ, &o.GYMAXQ, &o.GXMINQ, &o.GYMINQ}) {
          const double x = (*q)(1, level), y = (*q)(2, level);
          const bool plus = std::fabs(x - px) < kTol && std::fabs(y - py) < kTol;
          const bool minus = std::fabs(x - mx) < kTol && std::fabs(y - my) < kTol;
          EXPECT_TRUE(plus || minus) << "(" << x << ", " << y << ") against (" << px << ", " << py << ") and ("
                                     << mx << ", " << my << ")";
          // Every pose at the mean separation plus its surge extreme from
          // the mooring point.
          EXPECT_NEAR(std::hypot(x, y), R + (plus ? along[0] : along[1]), kTol);
        }
        EXPECT_LT(side[0] * side[1], 0.0);

        const testing::PlanBounds b = testing::swung_region(e.XCGVAR, e.YCGVAR, along, side);
        EXPECT_NEAR(o.BXMAX(level), b.xmax, kTol);
        EXPECT_NEAR(o.BXMIN(level), b.xmin, kTol);
        EXPECT_NEAR(o.BYMAX(level), b.ymax, kTol);
        EXPECT_NEAR(o.BYMIN(level), b.ymin, kTol);
        EXPECT_LT(o.BXMIN(level), e.XCGVAR);
        EXPECT_GT(o.BXMAX(level), e.XCGVAR);
        EXPECT_LT(o.BYMIN(level), e.YCGVAR);
        EXPECT_GT(o.BYMAX(level), e.YCGVAR);
      }
    }
  }
}

// A line pointing against the excursion swaps its sides; a distance below
// the table is raised to its smallest separation plus 0.1.
TEST(LowlodSteps, ExchangeAndLowerBound) {
  float a = 3.0f, b = 1.0f;
  exchange_when_against(0.5f, a, b);
  EXPECT_EQ(a, 3.0f);
  exchange_when_against(-0.5f, a, b);
  EXPECT_EQ(a, 1.0f);
  EXPECT_EQ(b, 3.0f);
  EXPECT_FLOAT_EQ(bounded_distance(940.0f, 950.0f, 955.0f), 950.1f);
  EXPECT_FLOAT_EQ(bounded_distance(940.0f, 955.0f, 950.0f), 950.1f);
  EXPECT_EQ(bounded_distance(951.0f, 950.0f, 955.0f), 951.0f);
  EXPECT_EQ(bounded_distance(950.0f, 950.0f, 955.0f), 950.0f);
}

// Side 1 ends up with the larger tension at every level; level 4 holds the
// mean state.
TEST(LowlodSteps, OrderingAndMeanCopy) {
  tpcm.NLIN = 2;
  OUTCOM& o = outcom;
  LINCOM& c = lincom;
  for (int lv = 1; lv <= 6; ++lv) {
    o.TQSRAN(1, lv, 1) = 10.0f, o.TQSRAN(1, lv, 2) = 20.0f + lv;
    o.TQSRAN(2, lv, 1) = 30.0f, o.TQSRAN(2, lv, 2) = 5.0f;
    o.BQSRAN(1, lv, 1) = 1.0f, o.BQSRAN(1, lv, 2) = 2.0f;
  }
  o.TMEAN(1) = 111.0f, o.BMEAN(1) = 99.0f, c.RANCP(1) = 1234.0f, c.ZANCP(1) = -60.0f;
  order_sides_and_copy_mean();
  for (int lv = 1; lv <= 6; ++lv) {
    if (lv == kOffsetCaseMean) continue;
    EXPECT_EQ(o.TQSRAN(1, lv, 1), 20.0f + lv);
    EXPECT_EQ(o.TQSRAN(1, lv, 2), 10.0f);
    EXPECT_EQ(o.TQSRAN(2, lv, 1), 30.0f);
    EXPECT_EQ(o.BQSRAN(1, lv, 1), 2.0f);
  }
  for (int s = 1; s <= 2; ++s) {
    EXPECT_EQ(o.TQSRAN(1, kOffsetCaseMean, s), 111.0f);
    EXPECT_EQ(o.BQSRAN(1, kOffsetCaseMean, s), 99.0f);
    EXPECT_EQ(c.REXTRM(1, kOffsetCaseMean, s), 1234.0f);
    EXPECT_EQ(c.ZEXTRM(1, kOffsetCaseMean, s), -60.0f);
  }
}

// The whole stage on the linear spread: every tension is the linear law at
// its stored distance, side 1 holds the larger one, level 4 the mean, and
// the mean load is stored in vessel axes.
TEST(Lowlod, LinearSpreadStoresConsistentExtremes) {
  LinearMooring m;
  CapturedUnit report(kReportFileUnit, "LOWOUT.ktxt");
  CapturedUnit diagnostics(platform::kDiagnosticsUnit, "Diagnostics.ktxt");
  LOWLOD();
  const std::vector<std::string> lines = report.lines();
  const OUTCOM& o = outcom;
  const LINCOM& c = lincom;
  for (int L = 1; L <= 4; ++L) {
    for (int lv = 1; lv <= 3; ++lv) {
      const float t1 = 100.0f + 2.0f * (c.REXTRM(L, lv, 1) - 1000.0f);
      const float t2 = 100.0f + 2.0f * (c.REXTRM(L, lv, 2) - 1000.0f);
      EXPECT_NEAR(o.TQSRAN(L, lv, 1), std::fmax(t1, t2), 1e-2f) << L << " " << lv;
      EXPECT_NEAR(o.TQSRAN(L, lv, 2), std::fmin(t1, t2), 1e-2f) << L << " " << lv;
      EXPECT_GE(o.TQSRAN(L, lv, 1), o.TQSRAN(L, lv, 2));
      EXPECT_GE(c.REXTRM(L, lv, 1), c.RANCP(L));
      EXPECT_LE(c.REXTRM(L, lv, 2), c.RANCP(L));
    }
    for (int lv = 5; lv <= 6; ++lv) EXPECT_EQ(o.TQSRAN(L, lv, 1), o.TQSRAN(L, lv, 2));
    for (int s = 1; s <= 2; ++s) {
      EXPECT_EQ(o.TQSRAN(L, kOffsetCaseMean, s), 100.0f);
      EXPECT_EQ(o.BQSRAN(L, kOffsetCaseMean, s), 100.0f);
      EXPECT_EQ(c.REXTRM(L, kOffsetCaseMean, s), c.RANCP(L));
    }
  }
  // The four lines balance at the mean pose.
  EXPECT_NEAR(o.FXMEAN, 0.0f, 1e-3f);
  EXPECT_NEAR(o.FYMEAN, 0.0f, 1e-3f);
  EXPECT_NEAR(o.LFVARR(1, 13), 0.0f, 1e-3f);
  ASSERT_GT(lines.size(), 10u);
}

// Section VIa at the two-sigma level of the linear spread: each line moves
// along itself by twice its mode deviation (surge 6 ft along x, sway 4 ft
// along y), so its tension is 100 + 2 x 6 or 100 + 2 x 4 (k.lbs), and the
// two-sigma box of section VIb is +-6 by +-4 about the mean position.
TEST(Lowlod, SectionsVIaAndVIbOfTheLinearSpread) {
  LinearMooring m;
  CapturedUnit report(kReportFileUnit, "LOWOUT.ktxt");
  CapturedUnit diagnostics(platform::kDiagnosticsUnit, "Diagnostics.ktxt");
  LOWLOD();
  const std::vector<std::string> lines = report.lines();
  const std::vector<std::string> two_sigma = {
      "",
      "  **                                                                        **",
      "  *********  VIa.  Low-Frequency Maximum/Minumum Line Loads Summary   ********",
      "  **                                                                        **",
      "",
      "  +++  \"Two sigma\"  <<+ side>> LOW-FREQUENCY line loads +++",
      "",
      "                                                                 Line  ",
      "   Line   - Total Tension -  Horizontal  Endpoint   Bottom     Line Angle  ",
      "  #/Type       (k.lbs)        Tension   Separation  Length    Plan   Profile",
      "            Top    Anchor     (k.lbs)      (ft)      (ft)        (deg)",
      "",
      "",
      "   1/a      112.00    112.00     112.00   1006.00       .00      .00     .00",
      "   2/a      108.00    108.00     108.00   1004.00       .00    90.00     .00",
      "   3/a      112.00    112.00     112.00   1006.00       .00   180.00     .00",
      "   4/a      108.00    108.00     108.00   1004.00       .00   270.00     .00",
      "",
      "  +++  \"Two sigma\"  <<- side>> LOW-FREQUENCY line loads +++",
      "",
      "                                                                 Line  ",
      "   Line   - Total Tension -  Horizontal  Endpoint   Bottom     Line Angle  ",
      "  #/Type       (k.lbs)        Tension   Separation  Length    Plan   Profile",
      "            Top    Anchor     (k.lbs)      (ft)      (ft)        (deg)",
      "",
      "",
      "   1/a       88.00     88.00      88.00    994.00       .00      .00     .00",
      "   2/a       92.00     92.00      92.00    996.00       .00    90.00     .00",
      "   3/a       88.00     88.00      88.00    994.00       .00   180.00     .00",
      "   4/a       92.00     92.00      92.00    996.00       .00   270.00     .00",
      "",
  };
  ASSERT_GE(lines.size(), two_sigma.size());
  for (std::size_t i = 0; i < two_sigma.size(); ++i) EXPECT_EQ(lines[i], two_sigma[i]) << i;
  const std::vector<std::string> region = {
      " >>>  Bounding Box estimates:",
      "",
      "        Bounding region estimates for quasi-static",
      "        vessel  centroid offsets (Gx,Gy):",
      "",
      "       (a) Most Probable Gx Boundaries:       (    10.79,    -9.59)",
      "       (b) Most Probable Gy Boundaries:       (     7.19,    -6.38)",
      "       (c) \"Typical Two Sigma\" Gx Boundaries: (     6.00,    -6.00)",
      "       (d) \"Typical Two Sigma\" Gy Boundaries: (     4.00,    -4.00)",
      "",
  };
  const std::string banner = "  *********  VIb.  Low-Frequency Net Vessel Motion and Load Summary   ********";
  std::size_t at = 0;
  while (at < lines.size() && lines[at] != banner) ++at;
  ASSERT_LT(at + 4 + region.size(), lines.size());
  for (std::size_t i = 0; i < region.size(); ++i) EXPECT_EQ(lines[at + 4 + i], region[i]) << i;
  // The storm level prints both tables per side and names its snapshots.
  EXPECT_EQ(testing::count_prefix(lines, " >>> Line load snapshot taken at"), 2u);
}

// The envelope file holds its 28 records once, even when the user goes back
// after a section VIa page and every level is computed and printed again.
TEST(Lowlod, EnvelopeRecordsAreWrittenOnceWhenPagingBack) {
  testing::ConsoleSession session({"-1", "", "", "", "", "", "", "", "", "", "", "", ""});
  LinearMooring m;
  tpcm.EDUNIT = platform::kScreenUnit;
  tpcm.IUNIT = platform::kScreenUnit;
  tpcm.v1.WriteAuxDatFiles = 1;
  tpcm.CMPUTR = 5;
  CapturedUnit envelope(124, "Envelope_Vis_Dat.tdax");
  LOWLOD();
  const std::vector<std::string> records = envelope.lines();
  EXPECT_EQ(records.size(), 28u);
  EXPECT_EQ(testing::count_of(session.screen(), "\"Two sigma\"  <<+ side>>"), 2u);
}

// No support files: no record.
TEST(Lowlod, NoEnvelopeRecordsWithoutSupportFiles) {
  for (std::int32_t computer : {3, 5}) {
    LinearMooring m;
    tpcm.v1.WriteAuxDatFiles = computer == 3 ? 1 : 0;
    tpcm.CMPUTR = computer;
    CapturedUnit report(kReportFileUnit, "LOWOUT.ktxt");
    CapturedUnit diagnostics(platform::kDiagnosticsUnit, "Diagnostics.ktxt");
    CapturedUnit envelope(124, "Envelope_Vis_Dat.tdax");
    LOWLOD();
    EXPECT_TRUE(envelope.lines().empty()) << computer;
  }
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
