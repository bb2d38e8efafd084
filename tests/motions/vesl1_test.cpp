// The characteristics pass: storm factors, spreading normalisation, the
// spreading step count, the grid, the swell point, the progress lines and
// the once-a-run natural-period warning.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>

#include "motions/vesl1.hpp"
#include "records/himem.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "support/check_messages.hpp"
#include "support/console_session.hpp"
#include "util/creator_codes.hpp"
#include "util/localcs.hpp"
#include "util/report.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::ConsoleSession;

// A tug of no hull model (hull type 0) in a long-crested sea, no reports.
class Vesl1 : public ::testing::Test {
 protected:
  void SetUp() override {
    TPCM& t = tpcm;
    t.EDUNIT = 6;
    t.IUNIT = kReportFileUnit;
    t.NEGSUM = 1;
    t.CREATR = kCreatorHarlox;
    t.ISPM = kRoleTug;
    t.NUNTS = kUnitsEnglish;
    t.DEPTH = 1000.0f;
    t.DWATR = 64.0f;
    t.NWP = 5;
    for (int i = 1; i <= 5; ++i) t.T(i) = 4.0f + 2.0f * i;  // 6 .. 14 s
    t.LRANDM = 1;
    t.NSEAHG = 1;
    t.NPARM = 1;
    t.SWHT(1) = 10.0f;
    t.NDIR = 1;
    t.COSEXP = 2.0f;
    t.ANGSEC = 360.0f;
    t.NA = 6;
    t.v1.DRAFT = 20.0f;
    wavcom.SWH = 10.0f;
    wavcom.TPK = 10.0f;
    // This period has to stay inside the 6 to 14 s grid, or the natural-period warning would
    // appear and break the whole-screen comparison in GridAndProgressLines.
    himem.WP = himem.WH = himem.WR = 0.8f;  // 7.85 s: on the grid
  }
  ConsoleSession s_;
};

TEST_F(Vesl1, GridAndProgressLines) {
  VESL1();
  // WAVCOM and the HIMEM column are compared exactly, so both must hold the same single-precision
  // quotient; 6 s gives 1.0472 rad/s. The column offsets count from zero, hence i - 1.
  for (int i = 1; i <= 5; ++i) {
    const float om = 6.2831855f / tpcm.T(i);
    EXPECT_EQ(wavcom.W(i), om);
    EXPECT_EQ(himem.RLDUM(kLcnw + i - 1), om);
    // Deep water here: k = omega^2/g to four figures.
    EXPECT_NEAR(himem.RLDUM(kLcnwk + i - 1), om * om / 32.152, 1e-4 * om * om / 32.152) << i;
  }
  EXPECT_EQ(wavcom.TS, 6.0f);
  EXPECT_EQ(wavcom.TL, 14.0f);
  EXPECT_EQ(wavcom.DT, 2.0f);
  EXPECT_EQ(himem.IW, 6);
  EXPECT_EQ(himem.EPS, 1.0e-5f);
  EXPECT_EQ(s_.screen(),
            "\n --> In Harlox  service for motions of tugboat         \n\n"
            "\n --> Computing shallow water wave lengths...\n\n"
            "\n --> Computing vessel resonance characteristics...\n\n");
  EXPECT_FALSE(std::filesystem::exists(s_.dir() / "TUGSUM.ktxt"));
}

TEST_F(Vesl1, StormDurationFactor) {
  // DURFAC is 0.5 sqrt(ln N), with N = hours x 3600 / 10 s. Zero hours counts as 1000 cycles: ln
  // 1000 = 6.908, root 2.628, half 1.3141. The semi case expects that same 1.3141, although 3
  // hours would count 1080 cycles and give 1.3214.
  struct Case {
    std::int32_t creator;
    float hours;
    float durfac;
  } const cases[] = {
      {kCreatorHarlox, 0.0f, static_cast<float>(0.5 * std::sqrt(std::log(1000.0)))},
      {kCreatorSemi, 3.0f, 1.3141f},
      // 3 hours of 10 s waves: 1080 cycles.
      {kCreatorHarlox, 3.0f, static_cast<float>(0.5 * std::sqrt(std::log(1080.0)))},
      // Storms of half a wave, one wave and 7.4 waves of 10 s count 7.4
      // cycles (below one the logarithm is negative); 8 waves count 8.
      {kCreatorHarlox, 0.5f * 10.0f / 3600.0f, static_cast<float>(0.5 * std::sqrt(std::log(7.4)))},
      {kCreatorHarlox, 1.0f * 10.0f / 3600.0f, static_cast<float>(0.5 * std::sqrt(std::log(7.4)))},
      {kCreatorHarlox, 7.4f * 10.0f / 3600.0f, static_cast<float>(0.5 * std::sqrt(std::log(7.4)))},
      {kCreatorHarlox, 8.0f * 10.0f / 3600.0f, static_cast<float>(0.5 * std::sqrt(std::log(8.0)))},
  };
  for (const Case& c : cases) {
    tpcm.CREATR = c.creator;
    tpcm.DURATN = c.hours;
    VESL1();
    EXPECT_NEAR(wavcom.DURFAC, c.durfac, 2e-6f) << c.creator << " " << c.hours;
    EXPECT_NEAR(wavcom.GAUSFK, 2.828f * c.durfac, 1e-5f);
  }
}

TEST_F(Vesl1, ExtremeWaveOfACaseWithoutSeaOrSwellIsHalfTheHeight) {
  // With the random sea off, SLPHT = 30 gives 15, and the pass itself takes NSEAHG from the
  // fixture's 1 down to 0.
  tpcm.LRANDM = 0;
  tpcm.SLPHT = 30.0f;
  VESL1();
  EXPECT_EQ(wavcom.XTRMWV, 15.0f);
  EXPECT_EQ(tpcm.NSEAHG, 0);
}

// cos^2 over a full circle in 6 steps: Simpson weights times 1/9 sum to 1.
TEST_F(Vesl1, SpreadingNormalisationClosedFormAndIntegrated) {
  // At 60 degree steps cos^2 is 1, .25, .25, 1, .25, .25, 1; the weights 1 4 2 4 2 4 1 add these
  // up to 9, hence 1/9. The bound on DA is tighter than the 2.9e-5 rad that the extra 0.01 degree
  // would add to a step, so both sectors must use the step of a full circle.
  struct Case {
    float sector;
  } const cases[] = {{360.0f}, {360.01f}};
  for (const Case& c : cases) {
    tpcm.ANGSEC = c.sector;
    VESL1();
    EXPECT_NEAR(wavcom.DA, 6.2831853 / 6.0, 1e-6) << c.sector;
    EXPECT_NEAR(wavcom.ANGNRM, 1.0 / 9.0, 1e-4) << c.sector;
  }
}

TEST_F(Vesl1, SpreadingStepCountIsSettledEven) {
  // Simpson's rule needs an even number of intervals. A count of 0 becomes 6 silently, and 3 goes
  // up to 4 with a note. Both oversized counts are odd yet expect no note, so the cut to the room
  // comes before the rounding; adding 1 to 2147483647 would overflow.
  struct Case {
    std::int32_t na, settled;
    bool note;
  } const cases[] = {{0, 6, false}, {3, 4, true}, {8, 8, false},
                     // beyond the heading table's room: taken at the room
                     {501, kHeadingRoom, false}, {2147483647, kHeadingRoom, false}};
  for (const Case& c : cases) {
    // A new session for each case keeps the note printed for 3 out of the screens searched later.
    ConsoleSession s;
    tpcm.NA = c.na;
    VESL1();
    EXPECT_EQ(tpcm.NA, c.settled);
    EXPECT_EQ(wavcom.NA2, c.settled / 2);
    EXPECT_EQ(s.screen().find(" ++> Note: NA raised to  4; spreading needs an even number of steps.\n") !=
                  std::string::npos,
              c.note)
        << s.screen();
  }
}

// (9 - 6)/2 + 1.5 = 3 exactly: the swell half-way between 8 and 10 s is put
// on the longer period.
TEST_F(Vesl1, SwellHalfWayBetweenGridPeriodsTakesTheLongerOne) {
  // With the sum cut to a whole number, 8.9 s would give 2.95 and so point 2 (8 s), while 9 s just
  // reaches point 3 (10 s).
  tpcm.LSWELL = 1;
  tpcm.SWELPD = 9.0f;
  tpcm.SWLWID = 0.3f;
  tpcm.SWELHT = 5.0f;
  VESL1();
  EXPECT_EQ(wavcom.NSWEL, 3);
  EXPECT_EQ(wavcom.DELSWL, 0.3f);
}

TEST_F(Vesl1, NaturalPeriodWarningOnceARun) {
  himem.WR = 3.0f;  // 2.1 s: below the grid
  s_.keyboard({"", ""});
  VESL1();
  // WR is set again so that the second pass starts from the same out-of-grid value, whatever the
  // first one left there.
  himem.WR = 3.0f;
  VESL1();
  EXPECT_EQ(testing::count_of(s_.screen(), " ++> Warning: A natural period of heave, pitch or roll lies outside the\n"
                                           "              assigned period array. Serious computational errors may result.\n"
                                           "              Consider widening your array to include all periods if possible.\n"),
            1u)
      << s_.screen();
}

TEST(Cospwr, PowerOfTheCosineAndTheZeroCut) {
  // COSPWR takes its exponent from this shared record, so it must be set before the call. At 120
  // degrees the cosine is -0.5, whose cube is -0.125; the expected +0.125 shows that the magnitude
  // is raised to the power.
  localcs.COSEXP() = 3.0f;
  struct Case {
    float x, y;
  } const cases[] = {{0.0f, 1.0f}, {1.0471976f, 0.125f}, {2.0943951f, 0.125f}, {1.5707964f, 0.0f}};
  for (const Case& c : cases) {
    float x = c.x;
    EXPECT_NEAR(COSPWR(x), c.y, 1e-6f) << c.x;
  }
}

TEST(PassNames, ByRoleAndCreator) {
  // The service name is padded to 7 characters and the vessel word to 16, since both go into
  // fixed-width progress lines; the file name carries no padding. The two ship rows differ in role
  // alone, yet get different files.
  struct Case {
    std::int32_t vestyp, role, creator;
    const char *aux, *file, *word;
  } const cases[] = {
      {kHullShip, kRoleTug, kCreatorHarlox, "Harlox ", "TUGSUM.ktxt", "tugboat         "},
      {kHullShip, kRoleBarge, kCreatorHarlox, "Harlox ", "BARGSUM.ktxt", "barge           "},
      {kHullSemi, kRoleSpreadMoored, kCreatorHarlox, "Quilmar", "SEMISUM.ktxt", "moored vessel   "},
      {9, kRoleSinglePoint, kCreatorHarlox, "Pelkor ", "SHIPSUM.ktxt", "moored vessel   "},
      {kHullDiscBuoy, kRoleTug, kCreatorCalmBuoy, "Yestrin", "BUOYSUM.ktxt", "CALM buoy       "},
  };
  for (const Case& c : cases) {
    const PassNames n = pass_names(c.vestyp, c.role, c.creator);
    EXPECT_EQ(n.AUXSIM, c.aux);
    EXPECT_EQ(n.OUTFIL, c.file);
    EXPECT_EQ(n.TUGBRG, c.word);
  }
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
