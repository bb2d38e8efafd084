// The line damping of a slow mode from the vessel pass's motion files: the
// files of one and two bodies, lines that are excluded or square to the
// mode, the hawser of the buoy arrangement, a cut file, and the offset
// variant's agreement with it and its fairlead-load records.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "lines/line_case.hpp"
#include "lowfreq/ldamp.hpp"
#include "lowfreq/line_damping_case.hpp"
#include "lowfreq/line_steps.hpp"
#include "records/catcom.hpp"
#include "records/endcom.hpp"
#include "records/equilb.hpp"
#include "records/lincom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "support/stops.hpp"
#include "util/creator_codes.hpp"
#include "util/degrees.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::LineDampingCase;

struct Damping {
  float GAMCOF = -1, HAMCOF = -1;
};

Damping mean_damping(std::int32_t mode) {
  Damping d;
  LDAMP2(mode, d.GAMCOF, d.HAMCOF);
  return d;
}

Damping offset_damping(std::int32_t mode, std::int32_t unit = 0, std::int32_t loads = kNoFairleadLoads) {
  Damping d;
  LDAMP(lincom.RANCP.data(), lincom.ANGDPP.data(), mode, d.GAMCOF, d.HAMCOF, 0, unit, loads);
  return d;
}

class LineDamping : public LineDampingCase {
 protected:
  void SetUp() override {
    LineDampingCase::SetUp();
    tpcm.CREATR = kCreatorHarlox;
  }
};

// One body: only the tug's file is read; every line has a fixed far end.
TEST_F(LineDamping, OneBodyReadsTheTugFileOnly) {
  write_top("TUGSTERN");
  const Damping d = mean_damping(1);
  EXPECT_GT(d.GAMCOF, 0.0f);
  EXPECT_EQ(d.HAMCOF, 0.0f);
  EXPECT_TRUE(std::isfinite(d.GAMCOF));
  const ENDCOM& E = endcom;  // the last line's records
  EXPECT_EQ(E.TGTAN1, ends[2].along);
  EXPECT_EQ(E.RLTAN2, ends[2].along_rate);
  EXPECT_EQ(E.RLNRM1, ends[2].normal);
  EXPECT_EQ(E.BGTAN1, 0.0f);
  EXPECT_EQ(E.CWVHT, 3.0f);
  EXPECT_EQ(E.TPEAK, 10.0f);
  EXPECT_EQ(wavcom.NRAO, 1);
}

// Two bodies: the hawser's far-end and relative records come from the
// barge's and the relative file; a line after the hawser has a fixed far
// end again, not the hawser's.
TEST_F(LineDamping, TwoBodiesReadTheHawserFromTheBargeAndRelativeFiles) {
  tpcm.v1.IANC = 0;
  write_top("TUGSTERN");
  testing::EndStatistics far, relative;
  far.along = 0.7f;
  far.along_rate = 0.5f;
  relative.along = 2.2f;
  relative.along_rate = 1.3f;
  relative.normal = 0.9f;
  write_far(far, relative);

  tpcm.HAWSLN = 3;  // the last line read is the hawser
  mean_damping(1);
  EXPECT_EQ(endcom.BGTAN1, 0.7f);
  EXPECT_EQ(endcom.BGTAN2, 0.5f);
  EXPECT_EQ(endcom.RLTAN1, 2.2f);
  EXPECT_EQ(endcom.RLTAN2, 1.3f);
  EXPECT_EQ(endcom.RLNRM1, 0.9f);
  EXPECT_EQ(endcom.CWVHT, 4.0f);  // the barge's sea-state record is read last

  tpcm.HAWSLN = 1;
  const Damping with_hawser_first = mean_damping(1);
  EXPECT_EQ(endcom.BGTAN1, 0.0f);
  EXPECT_EQ(endcom.RLTAN1, ends[2].along);
  // Lines 2 and 3 see an anchored far end: their damping is the one-body value.
  exclude(1);
  const Damping two_body = mean_damping(1);
  tpcm.v1.IANC = 1;
  const Damping one_body = mean_damping(1);
  EXPECT_EQ(two_body.GAMCOF, one_body.GAMCOF);
  EXPECT_NE(with_hawser_first.GAMCOF, two_body.GAMCOF);
}

// An excluded line adds nothing but its records are still consumed: the
// result is that of the line without along-line motion, and the later
// lines read their own records.
TEST_F(LineDamping, ExcludedLineConsumesItsRecords) {
  ends[0].along = 0.0f;
  ends[0].along_rate = 0.0f;
  write_top("TUGSTERN");
  const Damping still = mean_damping(1);
  exclude(1);
  const Damping excluded = mean_damping(1);
  EXPECT_GT(excluded.GAMCOF, 0.0f);
  EXPECT_EQ(excluded.GAMCOF, still.GAMCOF);
  EXPECT_EQ(endcom.TGTAN1, ends[2].along);
}

// A line square to the mode adds nothing (to rounding); along it, it does.
TEST_F(LineDamping, LineSquareToTheModeAddsNothing) {
  write_top("TUGSTERN");
  exclude(1);
  exclude(3);  // line 2 lies along y
  const float sway = mean_damping(2).GAMCOF;
  const float surge = mean_damping(1).GAMCOF;
  EXPECT_GT(sway, 0.0f);
  EXPECT_LT(std::fabs(surge), sway * 1e-6f);
  // Turned mode axes: the same line at 90 degrees to the turned surge axis.
  equilb.MODE_ROT_ANG = 90.0f / kDegPerRad;
  EXPECT_NEAR(mean_damping(1).GAMCOF, sway, sway * 1e-5f);
}

// The buoy arrangement: the lines of the hawser's type go to HAMCOF only,
// the last of them read wins; the other lines' damping stays in GAMCOF.
TEST_F(LineDamping, BuoyHawserOnlyInItsOwnResult) {
  tpcm.CREATR = kCreatorCalmBuoy;
  write_top("BUOYMOTN");
  equilb.MODE_ROT_ANG = 0.6f;
  tpcm.HAWSTP = 2;  // a type no line has
  const float all = mean_damping(1).GAMCOF;
  exclude(1);
  exclude(2);
  const float line3 = mean_damping(1).GAMCOF;
  lincom.LINEID(1) = line_table(lincom.LINEID(1));
  lincom.LINEID(2) = line_table(lincom.LINEID(2));
  EXPECT_GT(line3, 0.0f);
  EXPECT_GT(all, line3);

  tpcm.HAWSTP = 1;  // every line is of the hawser's type
  const Damping d = mean_damping(1);
  EXPECT_EQ(d.GAMCOF, 0.0f);
  EXPECT_EQ(d.HAMCOF, line3);
}

// A cut file is a file error of routine LDAMP naming the file.
TEST_F(LineDamping, CutFileIsAFileError) {
  write_top("TUGSTERN", 4);
  float g = 0, h = 0;
  EXPECT_EQ(testing::stop_status([&] { LDAMP2(1, g, h); }), 1);
  EXPECT_NE(diagnostics().find(" ++> End of file or related file error in routine LDAMP\n"
                               "     file name TUGSTERN\n"),
            std::string::npos);
}

// Quadrature points of an element: odd, 5 to 19, at 100 (damping) or 10
// (drag) points per unit of tangent change; a nearly vertical line's
// tangents change by millions, beyond the integers.
TEST(ElementPoints, OddFromFiveToNineteen) {
  struct Case {
    double dq, per_unit;
    std::int32_t n;
  };
  for (const Case& c : {Case{0.05, 100, 5}, Case{0.125, 100, 13}, Case{0.2, 100, 19}, Case{-0.125, 100, 13},
                        Case{0.2, 10, 5}, Case{0.7, 10, 7}, Case{2.5, 10, 19},
                        Case{2.76e7, 100, 19}, Case{-2.76e7, 100, 19}}) {
    EXPECT_EQ(element_points(c.dq, c.per_unit), c.n) << c.dq << " " << c.per_unit;
  }
}

// The towline's vertical span under the water-line rule runs from the tug's
// towpoint (20 ft above a 14 ft keel: 6 ft above the water) down to the
// barge's (25 ft above a 15 ft keel: 10 ft up), whichever end the fairlead
// word describes: the tug's as statics leaves it, or the barge's that the
// stages evaluating the barge set.
TEST(WaterLineSpan, TheTowlineFromTheTugsTowpointToTheBarges) {
  TPCM& t = tpcm;
  t.CREATR = kCreatorHarlox;
  t.HAWSTP = 1;
  t.LINTYP(1, 1) = 1;
  t.v1.TLNHT = 25.0f;
  t.v1.DRAFT = 15.0f;
  t.v2.TLNHT = 20.0f;
  t.v2.DRAFT = 14.0f;
  for (const float fairlead_z : {20.0f, 25.0f}) {
    t.RFLD(3, 1) = fairlead_z;
    EXPECT_EQ(water_line_span(1), -4.0f) << fairlead_z;
  }
}

// The offset variant at the mean pose, mode axes unturned and no
// water-line rule: the same damping as at the mean pose.
TEST_F(LineDamping, OffsetVariantAtTheMeanPoseAgrees) {
  write_top("TUGSTERN");
  for (std::int32_t mode : {1, 2, 3, 4, 5}) {
    const Damping mean = mean_damping(mode);
    const Damping offset = offset_damping(mode);
    EXPECT_NEAR(offset.GAMCOF, mean.GAMCOF, std::fabs(mean.GAMCOF) * 1e-5f) << mode;
    EXPECT_EQ(offset.HAMCOF, 0.0f);
  }
}

// A line of vanishing drag: its damping tends to the small-extension limit,
// linear in the line's diameter, and keeps that limit where the diameter is
// so small that the drag term of the formula leaves the 32-bit range (a
// diameter of 1E-37 in: the term underflows, and the quotient by it turned
// the damping into a non-number).
TEST_F(LineDamping, VanishingDragKeepsItsLinearLimit) {
  write_top("TUGSTERN");
  const auto damping_per_diameter = [](float scale) {
    for (int e = 1; e <= 3; ++e) tpcm.DIAM(e, 1) = (e == 2 ? 4.0f : 2.5f) * scale;
    return mean_damping(1).GAMCOF / scale;
  };
  const float small = damping_per_diameter(1e-20f);
  ASSERT_TRUE(std::isfinite(small));
  ASSERT_GT(small, 0.0f);
  for (float scale : {1e-30f, 1e-37f, 1.2e-38f}) {
    EXPECT_NEAR(damping_per_diameter(scale), small, small * 1e-4f) << scale;
  }
}

class FairleadLoads : public LineDamping {
 protected:
  static constexpr std::int32_t kMapUnit = 30;
  void open_map() {
    platform::units().open(kMapUnit, "Fairlead_Load_Map.tdax", platform::Form::Formatted, platform::Disp::Replace);
  }
  std::string map() {
    platform::units().close(kMapUnit);
    return testing::ConsoleSession::read_file(session.dir() / "Fairlead_Load_Map.tdax");
  }
};

// No sea and no swell: nothing opened (there is no motion file), nothing
// written, both results 0.
TEST_F(FairleadLoads, NoSeaNoSwellDoesNothing) {
  tpcm.LRANDM = 0;
  open_map();
  const Damping d = offset_damping(1, kMapUnit, kWriteFairleadLoads);
  EXPECT_EQ(d.GAMCOF, 0.0f);
  EXPECT_EQ(d.HAMCOF, 0.0f);
  EXPECT_EQ(map(), "");
}

// One record per line in line order, an excluded line with zeros; with code
// 2 the loads are computed and nothing is written.
TEST_F(FairleadLoads, OneRecordPerLineExcludedWithZeros) {
  write_top("TUGSTERN");
  exclude(3);
  open_map();
  offset_damping(1, kMapUnit, kWriteFairleadLoads);
  offset_damping(2, kMapUnit, kNoFairleadLoads);
  const std::string text = map();
  ASSERT_EQ(text.size(), 3u * 62u);
  EXPECT_EQ(text.substr(0, 5), "    1");
  EXPECT_EQ(text.substr(62, 5), "    2");
  EXPECT_EQ(text.substr(124), "    3   0.00000E+00   0.00000E+00   0.00000E+00   0.00000E+00\n");
  // Line 2, the last evaluated, with its mean fairlead tension at its distance.
  const float top = static_cast<float>(lincom.TPTEN0);
  EXPECT_GT(top, 0.0f);
  EXPECT_NEAR(std::stof(text.substr(62 + 7, 12)), top, top * 4e-5f);  // five digits

  open_map();
  catcom.CAFLD = {};
  offset_damping(1, kMapUnit, 2);
  EXPECT_EQ(map(), "");
  EXPECT_GT(catcom.CAFLD.real(), 0.0f);
}

// A storm of fewer than 7.4 cycles counts 7.4, and without the
// low-frequency reduction (LBOUND 1) level 3 drives the line with
// sqrt(2 ln 7.4) = 2.00074 times the level-1 end amplitudes.
TEST_F(FairleadLoads, ShortStormLevelThree) {
  write_top("TUGSTERN");
  tpcm.DURATN = 0.001f;
  tpcm.LBOUND = 1;
  open_map();
  offset_damping(1, kMapUnit, kWriteFairleadLoads);
  map();
  EXPECT_NEAR(catcom.CAFLD.real(), ends[2].along * 2.00074f, 1e-5f * ends[2].along);
  EXPECT_EQ(catcom.CABOT.real(), -0.0f);
}

// A map unit that cannot take the record is a file error.
TEST_F(FairleadLoads, UnusableMapUnitIsAFileError) {
  write_top("TUGSTERN");
  EXPECT_EQ(testing::stop_status([&] { offset_damping(1, kMapUnit, kWriteFairleadLoads); }), 1);
  EXPECT_NE(diagnostics().find("     file name Fairlead_Load_Map.tdax\n"), std::string::npos);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
