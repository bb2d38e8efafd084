// Transfer-function tables: how the selected degrees of freedom split into
// tables, unit captions and scalings by unit system and angular unit,
// encounter periods, the plot-file copy, the scale-factor page's columns and
// the repeat of a page on the screen.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdint>
#include <string>
#include <vector>

#include "motions/motion_files.hpp"
#include "motions/raoout.hpp"
#include "platform/units.hpp"
#include "records/himem.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "support/check_messages.hpp"
#include "support/console_session.hpp"
#include "support/text_checks.hpp"
#include "util/degrees.hpp"
#include "util/files.hpp"
#include "util/report.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::ConsoleSession;
using cf = std::complex<float>;

// Selected degrees of freedom fill a table in ascending order, three columns at most, and the rest
// start a second table; unused columns hold 0. With sway to yaw selected, 2 3 4 fill the first
// table and 5 6 0 the second. The roll flag belongs to whichever table holds column 4, so it moves
// to the second table once surge is selected too.
TEST(Rutil, SplitsTheSelectedDegreesOfFreedom) {
  struct Case {
    std::array<std::int32_t, 6> motion;
    std::int32_t count;
    std::array<std::int32_t, 3> first, second;
    bool roll_first, roll_second;
  } const cases[] = {
      {{0, 1, 1, 1, 1, 1}, 2, {2, 3, 4}, {5, 6, 0}, true, false},
      {{1, 1, 1, 1, 1, 1}, 2, {1, 2, 3}, {4, 5, 6}, false, true},
      {{1, 0, 0, 1, 0, 0}, 1, {1, 4, 0}, {0, 0, 0}, true, false},
      {{1, 1, 0, 0, 0, 0}, 1, {1, 2, 0}, {0, 0, 0}, false, false},
      {{0, 0, 0, 0, 0, 0}, 0, {0, 0, 0}, {0, 0, 0}, false, false},
  };
  for (const Case& c : cases) {
    const RaoTables t = rutil_tables(c.motion.data());
    ASSERT_EQ(t.count, c.count);
    if (c.count >= 1) {
      EXPECT_EQ(t.table[0].columns, c.first);
      EXPECT_EQ(t.table[0].rolinf, c.roll_first);
    }
    // The second table is compared only when the count says it is in use; with nothing selected
    // neither table is looked at.
    if (c.count == 2) {
      EXPECT_EQ(t.table[1].columns, c.second);
      EXPECT_EQ(t.table[1].rolinf, c.roll_second);
    }
  }
}

// One grid point at omega 0.6 in deep water (k = omega^2/g) and a report
// file on unit 1.
class Raoout : public ::testing::Test {
 protected:
  // The period and the frequency of the point must agree: 2 pi/0.6 is 10.47 s. The report file has
  // to be open before a table is written.
  void SetUp() override {
    TPCM& t = tpcm;
    t.EDUNIT = 6;
    t.IUNIT = kReportFileUnit;
    t.NWP = 1;
    t.T(1) = 6.2831855f / 0.6f;
    lay_out_response_store();
    wavcom.G = 32.152f;
    wavcom.IRAO = 1;
    himem.RAOANG(1) = 30.0f;
    set_point(0.6f, 0.6f * 0.6f / 32.152f);
    QZOPEN("R.ktxt", 1, 0, 0, 1, "test", 6, 0);
  }
  // Keeps the stored square in step with the frequency, but leaves T(1) alone: a test that wants
  // another period sets it separately.
  static void set_point(float w, float k) {
    himem.RLDUM(kLcnw) = w;
    himem.RLDUM(kLcnwk) = k;
    himem.RLDUM(kLcnw2) = w * w;
  }
  // The column list counts from 1, so the counter is raised before each store. Entries past NCOL
  // keep their old values.
  static void columns(std::initializer_list<std::int32_t> d) {
    himem.NCOL = 0;
    for (std::int32_t x : d) himem.IDCLMN(++himem.NCOL) = x;
  }
  // The unit is closed first so that buffered text reaches the file. Further output to the report
  // needs the unit opened again.
  std::string report() {
    platform::units().close(1);
    return ConsoleSession::read_file(s_.dir() / "R.ktxt");
  }
  ConsoleSession s_;
};

// The wave heading and the direction of travel are both 30 degrees, so the full 10 ft/s counts: k
// is 0.0112, the encounter frequency 0.6 - 0.112 = 0.488, and the period 12.87 s.
TEST_F(Raoout, EncounterPeriodOfAMovingVessel) {
  tpcm.v1.VFWD = 10.0f;
  tpcm.v1.VGLDIR = 30.0f;  // waves along the direction of travel: U = 10 ft/s
  himem.LFRFLG = 1;
  columns({3});
  himem.CXDUM(kLcnhv) = cf(1.0f, 0.0f);
  RAOOUT(0);
  const std::string r = report();
  EXPECT_NE(r.find("\n ENCOUNTER                        HEAVE   "), std::string::npos) << r;
  EXPECT_NE(r.find("\n   12.87"), std::string::npos) << r;  // 2 pi/(0.6 - k 10)
}

// Per unit of wave amplitude, the roll modulus 0.5 is turned from radians into degrees, 28.648, in
// either unit system; only the caption changes. Per degree of wave slope it is divided by k
// instead, 0.5/0.0112 = 44.656. Surge stays unscaled at .250.
TEST_F(Raoout, RotationCaptionsAndScalingByUnitsAndAngularUnit) {
  struct Case {
    std::int32_t units, lendeg;
    const char* caption;
    double factor;  // applied to the modulus 0.5
  } const cases[] = {
      {0, 1, "(DEG/FT.)", 57.295776},
      {0, 0, "(DEG/DEG)", 1.0 / (0.36 / 32.152)},
      {1, 1, "(DEG/ M.)", 57.295776},
  };
  for (const Case& c : cases) {
    // Reopens the report file, which the previous case closed when it read its report.
    SetUp();
    tpcm.NUNTS = c.units;
    tpcm.LENDEG = c.lendeg;
    himem.LFRFLG = 0;
    columns({1, 4});
    himem.CXDUM(kLcnsg) = cf(0.25f, 0.0f);
    himem.CXDUM(kLcnrol) = cf(0.0f, 0.5f);
    RAOOUT(0);
    const std::string r = report();
    const std::string trans = c.units == 1 ? "( M./ M.)" : "(FT./FT.)";
    EXPECT_NE(r.find("\n                                " + trans + "        " + c.caption), std::string::npos)
        << r;
    // The roll column's amplitude in F10.3 and its phase 90.0.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%10.3f/  90.0", 0.5 * c.factor);
    EXPECT_NE(r.find(std::string("     .250/    .0") + buf), std::string::npos) << r;
  }
}

// The plot copy of a row: free form, tab after every item.
TEST_F(Raoout, PlotRowInFreeForm) {
  // The inputs are chosen to give round items. The wave number comes from a length of 512.3 and
  // does not follow from the frequency; the period printed is T(1), 10, not 2 pi/0.6. SLPHT times
  // k is 5 degrees, and the row shows half of it, 2.5.
  tpcm.IPLOTS = 1;
  QZOPEN("R.plt", 1, 0, 0, kPlotUnit, "test", 6, 0);
  const float k = 6.2831855f / 512.3f;
  set_point(0.6f, k);
  tpcm.T(1) = 10.0f;
  tpcm.SLPHT = 5.0f / (k * kDegPerRad);
  himem.LFRFLG = 1;
  columns({1});
  const float ph = -87.25f / kDegPerRad5;
  himem.CXDUM(kLcnsg) = cf(0.912f * std::cos(ph), 0.912f * std::sin(ph));
  RAOOUT(0);
  platform::units().close(kPlotUnit);
  const std::string plot = ConsoleSession::read_file(s_.dir() / "R.plt");
  EXPECT_NE(plot.find("\n   10.0000 \t  512.300 \t  2.50000 \t  .912000 \t -87.2500 \t\n"), std::string::npos) << plot;
}

// The row of degree of freedom d is l[3 + d], counted from 0. The checks that run to the end of a
// line include its trailing blanks, so the width of the units field is tested as well.
TEST_F(Raoout, ScaleFactorPageColumns) {
  himem.SCALE(1) = 1234.5f;
  himem.SCALE(3) = 2.0f;
  himem.SCALE(6) = 7.0f;
  SCALEF();
  const auto l = testing::split_lines(report());
  ASSERT_GE(l.size(), 10u);
  EXPECT_EQ(l[2], "     ----  REGULAR WAVE FORCE/TORQUE SCALE FACTORS  ----");
  EXPECT_EQ(l[4], "       SURGE ..................................      1234.5 KIPS/DEG       ");
  EXPECT_EQ(l[5].substr(7, 6), "SWAY  ");
  EXPECT_EQ(l[6].substr(12, 1), " ");
  EXPECT_EQ(l[6].substr(47, 12), "         2.0");
  EXPECT_EQ(l[6].substr(60), "KIPS/FT        ");
  EXPECT_EQ(l[9].substr(60), "FT-KIPS/DEG    ");
  EXPECT_EQ(l.back(), " ++> Note: Moments evaluated about \"natural\" roll and pitch centers");
}

// On the screen, -1 brings the page back and the empty answer moves on, giving two copies. The
// same answer waiting during file output must not add a second copy to the report.
TEST_F(Raoout, ScreenPageRepeatsOnABackAnswerFileOnce) {
  himem.LFRFLG = 0;
  columns({3});
  tpcm.IUNIT = 6;
  s_.keyboard({"-1", ""});
  RAOOUT(0);
  EXPECT_EQ(testing::count_of(s_.screen(), "+++  QUASI-LINEAR RESPONSE RAOS (S.A./S.A.)  +++"), 2u);
  tpcm.IUNIT = kReportFileUnit;
  s_.keyboard({"-1"});
  RAOOUT(0);
  EXPECT_EQ(testing::count_of(report(), "+++  QUASI-LINEAR RESPONSE RAOS (S.A./S.A.)  +++"), 1u);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
