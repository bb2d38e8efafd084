// The heading-dependent load tables of the export and their writers.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "environment/crntcf.hpp"
#include "environment/relative_heading.hpp"
#include "environment/windcf.hpp"
#include "records/codes.hpp"
#include "records/equilb.hpp"
#include "records/forcemodel.hpp"
#include "records/sines.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "support/capture_unit.hpp"
#include "support/text_checks.hpp"
#include "support/console_session.hpp"
#include "support/stops.hpp"
#include "tdexport/env_export.hpp"
#include "tdexport/force_tables.hpp"
#include "util/bits.hpp"
#include "util/creator_codes.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::CapturedUnit;
using testing::ConsoleSession;

// Counts the calls made through relative_heading_seam; SetUp clears it, and a test that calls more
// than once clears it again.
int updates = 0;
// Put in place of the seam's update so that a test can see how often it is asked for; it changes
// none of its arguments.
void count_update(float&, const float&, const std::int32_t&, const logical&, const logical&) { ++updates; }

// The ten output columns of one GET_LF_NET_FORCES call, in argument order, one entry per attack
// angle. Column 0 is the net load, column 1 the wind coefficient and column 9 the external force.
struct Arrays {
  std::array<std::array<float, kForceTableEntries>, 10> a{};
  // Fills the columns for one load component. The list of attack angles must not be longer than
  // kForceTableEntries, since each column has that fixed length. A nonzero listing is the unit
  // that receives the printed lines.
  void get(std::int32_t component, const std::vector<float>& attack, std::int32_t listing = 0) {
    GET_LF_NET_FORCES(listing, component, a[0].data(), a[1].data(), a[2].data(), a[3].data(), a[4].data(),
                      a[5].data(), a[6].data(), a[7].data(), a[8].data(), a[9].data(),
                      static_cast<std::int32_t>(attack.size()), attack.data(), 1, 0.0f);
  }
  float net(int i) const { return a[0][static_cast<std::size_t>(i)]; }
  float external(int i) const { return a[9][static_cast<std::size_t>(i)]; }
};

class ForceTables : public ::testing::Test {
 protected:
  void SetUp() override {
    tpcm.EDUNIT = platform::kScreenUnit;
    tpcm.CREATR = kCreatorHarlox;
    tpcm.ISPM = kRoleBarge;
    tpcm.NUNTS = kUnitsEnglish;
    wavcom.G = gravity(kUnitsEnglish);
    relative_heading_seam.update = count_update;
    updates = 0;
    // Cylindrical hull models: every coefficient defined.
    for (std::int32_t c = 1; c <= 3; ++c) {
      NIBSET(tpcm.v1.LWBARG, c, kWindModelCylinder, 6);
      NIBSET(tpcm.v1.LCBARG, c, kCurrentModelCylinder, 6);
      NIBSET(tpcm.v1.LWVCOF, c, kDriftRoundHull, 6);
    }
    tpcm.v1.LWL = 100.0f;
    tpcm.v1.BWL = 20.0f;
    tpcm.v1.DRAFT = 5.0f;
  }
  ConsoleSession s_{std::vector<std::string>{}};
};

// A global force of (100, 0) at the vessel origin, moments about x = 50,
// vessel heading 30 degrees (attack angle 330).
TEST_F(ForceTables, ExternalForceInVesselAxes) {
  // Only the external force is switched on here, so the net load must equal it exactly.
  tpcm.v1.AUXFRC = 1;
  tpcm.v1.CRDSYS = 0;
  tpcm.v1.XVFRC = 100.0f;
  equilb.FEXTRN = 100.0f;
  equilb.PHIFEX = 0.0f;
  equilb.YAWARM = 50.0f;
  // Deliberately not the heading of the table entry (30 degrees): the call works at the heading
  // given by the attack angle, and must leave this value as it was.
  equilb.VESANG = 0.7f;
  // With the heading at 30 degrees, the force is 100 cos 30 = 86.6 along the vessel and -100 sin
  // 30 = -50 across it. It acts 50 behind the moment centre, so the moment is -50 times -50 =
  // 2500.
  const float expected[] = {86.60254f, -50.0f, 2500.0f};
  for (std::int32_t c = 1; c <= 3; ++c) {
    Arrays a;
    a.get(c, {330.0f});
    EXPECT_NEAR(a.external(0), expected[c - 1], 2e-4f) << c;
    EXPECT_EQ(a.net(0), a.external(0)) << c;
  }
  EXPECT_EQ(equilb.VESANG, 0.7f);
  // No wave system is on, so the transfer functions need no update.
  EXPECT_EQ(updates, 0);
}

// An absent wind still gets its coefficients, from the air's constant, and
// adds nothing to the net load; a present wind gives the coefficient as the
// load over the squared speed.
TEST_F(ForceTables, WindCoefficientsWithAndWithoutWind) {
  VesselBlock& v = tpcm.v1;
  v.XWNDAR = 1000.0f;
  v.WNDFAC = 1.0f;
  wavcom.RHOAIR = 0.00238f;
  Arrays calm;
  calm.get(1, {360.0f, 180.0f});
  EXPECT_NE(calm.a[1][0], 0.0f);
  EXPECT_EQ(calm.net(0), 0.0f);
  tpcm.LWIND = 1;
  tpcm.WNDSPD = 20.0f;
  tpcm.WNDHDG = 0.0f;
  sines.WNDCOF = 0.003f;
  Arrays windy;
  windy.get(1, {360.0f, 180.0f});
  // Knots to feet per second: 20 knots is 33.74, and its square about 1138. The tolerance below, a
  // millionth of the load, is therefore about 0.1 percent of the coefficient.
  const float speed = 20.0f * 1.687f;
  // A wind switched on at no speed: no load, and the coefficient of the
  // calm case (its limit), never 0/0.
  tpcm.WNDSPD = 0.0f;
  sines.WNDCOF = 0.0f;
  Arrays still;
  still.get(1, {360.0f, 180.0f});
  EXPECT_EQ(still.net(0), 0.0f);
  EXPECT_TRUE(std::isfinite(still.a[1][0]));
  // A wind of 1.2E-38 knots, whose squared speed leaves the 32-bit range
  // (the load constant with it): the same limit.
  tpcm.WNDSPD = 1.2e-38f;
  // The load constant is still zero from the case before, as the squared speed, of the order of
  // 1E-76, would make it in 32 bits.
  Arrays light;
  light.get(1, {360.0f, 180.0f});
  EXPECT_EQ(light.net(0), 0.0f);
  EXPECT_EQ(light.a[1][0], still.a[1][0]);
  EXPECT_EQ(light.a[1][1], still.a[1][1]);
  tpcm.WNDSPD = 20.0f;
  sines.WNDCOF = 0.003f;
  for (int i = 0; i < 2; ++i) {
    EXPECT_NE(windy.net(i), 0.0f);
    EXPECT_NEAR(windy.a[1][static_cast<std::size_t>(i)], windy.net(i) / (speed * speed), 1e-6f * std::fabs(windy.net(i)));
  }
}

TEST_F(ForceTables, TransferFunctionsFollowTheHeadingWithAnyWaveSystem) {
  // Each wave system is switched on alone, so that none of the three can rely on another to ask
  // for the update.
  for (const auto& [sea, swell, swell2] : {std::array{1, 0, 0}, std::array{0, 1, 0}, std::array{0, 0, 1}}) {
    tpcm.LRANDM = sea;
    tpcm.LSWELL = swell;
    tpcm.LSWEL2 = swell2;
    tpcm.LEGDRG = 1;
    updates = 0;
    Arrays a;
    a.get(1, {360.0f, 357.5f, 355.0f});
    // One update per attack angle: three angles, three calls.
    EXPECT_EQ(updates, 3);
    for (int k = 4; k <= 8; k += 2) EXPECT_EQ(a.a[static_cast<std::size_t>(k)][0], 0.0f);  // no drag
  }
}

TEST_F(ForceTables, ListingLineHasSixValuesWithoutDrag) {
  tpcm.LEGDRG = 1;
  CapturedUnit listing(3);
  Arrays a;
  // The listed heading is 360 less the attack angle, so attack 0 prints as 360.0 and attack 360 as
  // .0, with no leading zero.
  a.get(1, {0.0f, 360.0f}, 3);
  const auto lines = listing.lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].substr(0, 7), "  360.0");
  EXPECT_EQ(lines[1].substr(0, 7), "     .0");
  EXPECT_EQ(testing::count_of(lines[0], "E+"), 6u) << lines[0];
}

TEST_F(ForceTables, ComponentOutsideOneToThreeStops) {
  // The key that answers the exit prompt of the stop.
  s_.keyboard({"X"});
  Arrays a;
  // A marker in the net column: finding it unchanged after the stop shows that the bad component
  // was refused before this entry was written.
  a.a[0][0] = 7.0f;
  EXPECT_EQ(testing::stop_status([&] { a.get(4, {0.0f}); }), 1);
  EXPECT_EQ(a.net(0), 7.0f);
  EXPECT_NE(s_.screen().find("  +=> Index error in GET_LF_NET_FORCES; please contact Kelvane\n      Press X to exit..."),
            std::string::npos);
}

TEST_F(ForceTables, TableRowsCloseTheCircle) {
  // 145 entries 2.5 degrees apart run from 360 down to 0, so the first and last are the same
  // direction. Their loads are made different on purpose: 1 and 145 in fx.
  std::array<float, kForceTableEntries> angles{}, fx{}, fy{}, mz{};
  for (int i = 0; i < 145; ++i) {
    angles[static_cast<std::size_t>(i)] = static_cast<float>(144 - i) * 2.5f;
    fx[static_cast<std::size_t>(i)] = static_cast<float>(i + 1);
    fy[static_cast<std::size_t>(i)] = -2.0f * static_cast<float>(i + 1);
    mz[static_cast<std::size_t>(i)] = 4.0f;
  }
  {
    CapturedUnit u(7);
    WRITE_LF_FRC_PGS(7, 145, 2.5f, angles.data(), fx.data(), fy.data(), mz.data(), 2.0f, 45.0f, 0.0f, 0);
    const auto lines = u.lines();
    ASSERT_EQ(lines.size(), 146u);
    EXPECT_EQ(lines[0], "  145");
    EXPECT_EQ(lines[1], "   405.00   0.10000000E+01  -0.20000000E+01   0.40000000E+01");
    // The last row keeps its own angle, 0 + 45, but repeats the loads of the first row, not the
    // 145 and -290 that were passed in.
    EXPECT_EQ(lines[145], "    45.00   0.10000000E+01  -0.20000000E+01   0.40000000E+01");
  }
  CapturedUnit u(7);
  // With the last argument 1 the loads are divided by the square of the 2.0 passed: 1, -2 and 4
  // become 0.25, -0.5 and 1. With 0, as above, they are written as they are.
  WRITE_LF_FRC_PGS(7, 1, 2.5f, angles.data(), fx.data(), fy.data(), mz.data(), 2.0f, 0.0f, 0.0f, 1);
  const auto lines = u.lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "    1");
  EXPECT_EQ(lines[1], "   360.00   0.25000000E+00  -0.50000000E+00   0.10000000E+01");
}

TEST_F(ForceTables, SummaryPageRows) {
  tpcm.LWIND = 1;
  tpcm.WNDHDG = 30.0f;
  equilb.YAWARM = 10.0f;
  const std::array<float, 2> attack{0.0f, 270.0f}, fx{0.0f, 3.0f}, fy{0.0f, 4.0f}, mz{0.0f, 1.5f};
  CapturedUnit u(8);
  WRITE_LF_NET_FRC_PG(8, 1, 2, 2.5f, 0.0f, attack.data(), fx.data(), fy.data(), mz.data(), 0.0f, "kips", "k-ft",
                      "ft", "Global");
  const auto lines = u.lines();
  // The table rows are taken from the end of the page, so the test does not depend on how many
  // heading lines precede them.
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0], "   ****************  X. Environmental Force & Moment Summary   ***************");
  EXPECT_EQ(lines[2], "                     Global Heading of Wind    =   30.00 deg");
  // Heading 360 with no force: both angles 0. Heading 90: the vessel's
  // (3, 4) is (-4, 3) globally.
  EXPECT_EQ(lines[lines.size() - 2], "  360.0       .0       .0      .0       .0       .0      .0       .0   0.00E+00");
  // The force's angle is 53.1 degrees from the vessel's axis and 53.1 + 90 = 143.1 globally; its
  // size is 5 in both.
  EXPECT_EQ(lines.back(), "   90.0      3.0      4.0    53.1     -4.0      3.0   143.1      5.0   1.50E+00");
}

TEST(EnvironmentExport, ElapsedSecondsAcrossMidnight) {
  // The arguments are minute of the day and second, start then end: 605 s to 721 s is 116 s.
  EXPECT_EQ(elapsed_seconds(10, 5, 12, 1), 116);
  // An end earlier than the start counts as the next day: 10 s + 86400 s - 86390 s = 20 s.
  EXPECT_EQ(elapsed_seconds(1439, 50, 0, 10), 20);
}

TEST_F(ForceTables, CalmCaseWritesTheWindAndCurrentTablesOnly) {
  std::filesystem::create_directory("td_aux");
  equilb.VESANG = 0.3f;
  // Different starting values, so that an output the call sets can be told from one it leaves
  // alone: without waves, map and damp must come back as 5 and 6.
  std::int32_t id = -1, secs = -1, map = 5, damp = 6;
  WRITE_SQUAL_ENV_DATA(id, secs, map, damp);
  EXPECT_EQ(id, 0);
  EXPECT_EQ(map, 5);
  EXPECT_EQ(damp, 6);
  EXPECT_EQ(equilb.VESANG, 0.3f);
  std::vector<std::string> files;
  for (const auto& e : std::filesystem::directory_iterator("td_aux")) files.push_back(e.path().filename().string());
  // A directory is iterated in no specified order, so the names are sorted before they are
  // compared.
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files, (std::vector<std::string>{"LF_Crnt_Frc_Cofs.tdax", "LF_Wind_Frc_Cofs.tdax"}));
  const std::string wind = ConsoleSession::read_file("td_aux/LF_Wind_Frc_Cofs.tdax");
  EXPECT_EQ(wind.substr(0, 6), "  145\n");
  EXPECT_NE(s_.screen().find("\n >>> Bristalon: building low-frequency coefficient tables...\n\n"), std::string::npos);
  EXPECT_NE(s_.screen().find("\n >>> End Bristalon support enviromental mapping...\n\n"), std::string::npos);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
