// The vessel-response stage run as the run driver runs it, tug pass then
// barge pass, with the vessels' transfer functions from user files: the
// line-angle file, the motion files' record order, sizes and signs, and the
// case words the stage puts back.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "lines/line_case.hpp"
#include "lines/mrstat.hpp"
#include "motions/auxprp.hpp"
#include "motions/lineang.hpp"
#include "motions/motion_files.hpp"
#include "records/codes.hpp"
#include "records/himem.hpp"
#include "records/lincom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "spectra/rao_file.hpp"
#include "support/check_messages.hpp"
#include "support/console_session.hpp"
#include "support/stops.hpp"
#include "util/creator_codes.hpp"
#include "util/degrees.hpp"
#include "util/vectors.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::ConsoleSession;
using testing::Element;
using cf = std::complex<float>;

template <class R>
std::vector<R> records_of(const std::filesystem::path& p, std::size_t skip_bytes = 0) {
  const std::string bytes = ConsoleSession::read_file(p);
  std::vector<R> r((bytes.size() - skip_bytes) / sizeof(R));
  std::memcpy(r.data(), bytes.data() + skip_bytes, r.size() * sizeof(R));
  return r;
}

// A response that changes with frequency and degree of freedom, the same at
// every heading.
cf user_rao(float w, float, int d) { return {0.1f * d + 0.5f * w, 0.05f * d - 0.2f * w}; }

// A tow of four spread lines' tables: the tug and barge share one hull
// block here, their roles set per pass as the driver sets them.
class StageRun : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::spread_case();
    tpcm.CREATR = kCreatorHarlox;
    ASSERT_EQ(testing::stop_status(MRSTAT), testing::kNoStop);
    TPCM& t = tpcm;
    t.HAWSLN = 1;
    t.NWP = 5;
    for (int i = 1; i <= 5; ++i) t.T(i) = 4.0f + 2.0f * i;
    t.NDIR = 1;
    t.WAVHDG(1) = 30.0f;
    t.SLPHT = 10.0f;
    t.COSEXP = 2.0f;
    t.ANGSEC = 180.0f;
    t.NA = 6;
    t.v1.VESTYP = 0;
    t.v1.AUXVSH = 1;
    t.v1.NACC = 2;
    t.v1.LDSP = 1;
    for (int p = 1; p <= 2; ++p) {
      t.v1.RACC(1, p) = 100.0f;
      t.v1.RACC(2, p) = 0.0f;
      t.v1.RACC(3, p) = 30.0f;
    }
    for (int d = 1; d <= 6; ++d) t.MOTION(d) = 1;
    t.NEGSUM = 0;
    const std::vector<float> freqs{0.3f, 0.6f, 0.9f, 1.2f};
    const std::vector<float> headings{0.0f, 180.0f, 360.0f};
    testing::write_rao_file(s_.dir() / "UTUGSRAO.txt", freqs, headings, user_rao);
    testing::write_rao_file(s_.dir() / "UBARGRAO.txt", freqs, headings, user_rao);
    distance_ = lincom.RANC;
    direction_.fill(0.0f);
    for (int L = 1; L <= 4; ++L) direction_[L - 1] = tpcm.ANGDEP(L);
  }
  // A 10-ft sea of a 10-s peak toward HEADING, degrees.
  static void random_sea(float heading) {
    TPCM& t = tpcm;
    t.LRANDM = 1;
    t.WAVTYP = 1;
    t.SWHT(1) = 10.0f;
    t.SIGPD(1) = 10.0f;
    t.SEAHDG(1) = heading;
    t.NSEAHG = 1;
    t.NPARM = 1;
  }
  // A 4-ft swell of 10 s toward HEADING, degrees.
  static void swell(float heading) {
    TPCM& t = tpcm;
    t.LSWELL = 1;
    t.SWLTYP = kSpectrumBretschneider;
    t.SWELHT = 4.0f;
    t.SWELPD = 10.0f;
    t.SWLHDG = heading;
  }
  void pass(std::int32_t role, float heading, bool reports = true) {
    tpcm.ISPM = role;
    const float loc[3] = {0.0f, 0.0f, heading};
    AUXPRP(distance_.data(), direction_.data(), zeros_.data(), reports ? 1 : 0, loc);
  }
  // The tug's pass heading north, then the barge's at HEADING (radians),
  // which must stop (status 1) after its pause: the screen.
  std::string barge_pass_stops(float heading) {
    pass(kRoleTug, 0.0f);
    tpcm.EDUNIT = 6;
    s_.keyboard({""});
    EXPECT_EQ(testing::stop_status([&] { pass(kRoleBarge, heading); }), platform::kExitError);
    return s_.screen();
  }
  ConsoleSession s_;
  FArray<float, kMaxLines> distance_{};
  std::array<float, kMaxLines> direction_{};
  std::array<float, kMaxLines> zeros_{};
};

struct AnglePair {
  float azimuth, polar;
};

TEST_F(StageRun, TugThenBargeWithUserResponses) {
  pass(kRoleTug, 0.0f);
  const auto tug_angles = records_of<AnglePair>(s_.dir() / "LINEANG", 4);
  ASSERT_EQ(tug_angles.size(), 2u);  // one block: the count, then one record per motion point
  EXPECT_FLOAT_EQ(tug_angles[0].azimuth, 45.0f / kDegPerRad);
  EXPECT_FLOAT_EQ(tug_angles[1].azimuth, 135.0f / kDegPerRad);
  EXPECT_GT(tug_angles[0].polar, 1.5707964f);  // the line leaves the fairlead downward

  // Count, heading record, flag record, five motion records.
  const std::string tug = ConsoleSession::read_file(s_.dir() / "TUGSTERN");
  ASSERT_EQ(tug.size(), 4u + 8 + 20 + 5 * 72);
  std::int32_t count = 0;
  std::memcpy(&count, tug.data(), 4);
  EXPECT_EQ(count, 1);
  MotionHeadingRecord hr{};
  std::memcpy(&hr, tug.data() + 4, sizeof hr);
  EXPECT_EQ(hr.heading, 30.0f);
  EXPECT_EQ(hr.requested, 1);
  MotionFlagRecord fr{};
  std::memcpy(&fr, tug.data() + 12, sizeof fr);
  EXPECT_EQ(fr.NRAO, 1);
  EXPECT_FLOAT_EQ(fr.heading, 30.0f / kDegPerRad5);
  EXPECT_TRUE(std::filesystem::exists(s_.dir() / "TUGRAO.ktxt"));
  EXPECT_TRUE(std::filesystem::exists(s_.dir() / "TUGSUM.ktxt"));

  pass(kRoleBarge, 0.0f);
  const auto barge_angles = records_of<AnglePair>(s_.dir() / "LINEANG", 4);
  ASSERT_EQ(barge_angles.size(), 2u);  // the towline seen from the barge, once per point
  EXPECT_EQ(std::memcmp(&barge_angles[0], &barge_angles[1], sizeof(AnglePair)), 0);
  EXPECT_FLOAT_EQ(barge_angles[0].azimuth, 45.0f / kDegPerRad);
  const auto barge = records_of<LineEndMotionRecord>(s_.dir() / "BARGEBOW", 4 + 8 + 20);
  const auto tugrec = records_of<LineEndMotionRecord>(s_.dir() / "TUGSTERN", 4 + 8 + 20);
  ASSERT_EQ(barge.size(), 5u);
  EXPECT_EQ(ConsoleSession::read_file(s_.dir() / "RELMOT"), "");  // regular waves: no statistics

  // The barge's line end in its line frame, sign reversed; the rotations as the tug's.
  float t3[3], yp[3], xp[3];
  const float z[3] = {0, 0, 1};
  RCTNGL(barge_angles[0].polar, barge_angles[0].azimuth, t3);
  XPROD(z, t3, yp);
  const float len = VMOD(yp);
  for (float& e : yp) e /= len;
  XPROD(yp, t3, xp);
  for (int i = 1; i <= 5; ++i) {
    const HIMEM& h = himem;
    const cf S1 = h.CXDUM(kLcnsg - 1 + i), S2 = h.CXDUM(kLcnswy - 1 + i), S3 = h.CXDUM(kLcnhv - 1 + i);
    const cf R4 = h.CXDUM(kLcnrol - 1 + i), R5 = h.CXDUM(kLcnpit - 1 + i), R6 = h.CXDUM(kLcnyaw - 1 + i);
    const cf C[3] = {S1 + (30.0f - h.VTCRP) * R5, S2 + 100.0f * R6 - (30.0f - h.VTCRR) * R4, S3 - 100.0f * R5};
    const auto dot = [&](const float* r) { return C[0] * r[0] + C[1] * r[1] + C[2] * r[2]; };
    const cf local[3] = {-dot(xp), dot(yp), -dot(t3)};
    for (int c = 0; c < 3; ++c) {
      EXPECT_NEAR(barge[i - 1].local[c].real(), -local[c].real(), 1e-5f) << i << " " << c;
      EXPECT_NEAR(barge[i - 1].local[c].imag(), -local[c].imag(), 1e-5f) << i << " " << c;
      EXPECT_EQ(barge[i - 1].rotation[c], tugrec[i - 1].rotation[c]);
    }
    EXPECT_EQ(barge[i - 1].rotation[0], R4);
    EXPECT_EQ(barge[i - 1].rotation[1], R6);
    EXPECT_EQ(barge[i - 1].rotation[2], R5);
  }
}

// A random sea: after the heading, one group of statistics records in each
// vessel file (S H1 H2 H3 D1 D2) and five in "RELMOT".
TEST_F(StageRun, RandomSeaAddsTheStatisticsRecords) {
  random_sea(30.0f);
  wavcom.SWH = 10.0f;
  wavcom.TPK = 10.0f;
  pass(kRoleTug, 0.0f);
  pass(kRoleBarge, 0.0f);
  const std::size_t motion = 4 + 8 + 20 + 5 * 72, stats = 7 * 4 + 5 * 8;
  EXPECT_EQ(ConsoleSession::read_file(s_.dir() / "TUGSTERN").size(), motion + stats);
  const std::string barge = ConsoleSession::read_file(s_.dir() / "BARGEBOW");
  ASSERT_EQ(barge.size(), motion + stats);
  EXPECT_EQ(ConsoleSession::read_file(s_.dir() / "RELMOT").size(), 5u * 8);
  SeaStateStatsRecord S{};
  std::memcpy(&S, barge.data() + motion, sizeof S);
  // The sea state the pass recorded: the height over the grid's periods (6
  // to 14 s hold most of the 10 ft) and its peak period.
  EXPECT_FLOAT_EQ(S.sea_height, 4.0f * std::sqrt(himem.RLDUM(kLcnwv)));
  EXPECT_GT(S.sea_height, 8.0f);
  EXPECT_EQ(S.sea_peak, himem.RLDUM(kLcnwv + 2));
  EXPECT_EQ(S.swell_height, 0.0f);
  EXPECT_GT(S.roll, 0.0f);
  EXPECT_TRUE(std::filesystem::exists(s_.dir() / "BARGRAN.ktxt"));
}

// The same tow on a 100 x 20 x 5 ft box ship: the hull model's forces and
// responses, the force and motion tables (the roll damping line above the
// roll table), and the same record counts.
TEST_F(StageRun, TugThenBargeOnAShipHull) {
  VesselBlock& v = tpcm.v1;
  v.AUXVSH = 0;
  v.VESTYP = kHullShip;
  v.DISPL = 10000.0f * tpcm.DWATR / 1000.0f;
  v.DRAFT = 5.0f;
  v.LWL = 100.0f;
  v.BWL = 20.0f;
  v.VKB = 2.5f;
  v.VKG = 8.0f;
  v.VKMT = 2.5f + 400.0f / 60.0f;
  v.VKML = 2.5f + 10000.0f / 60.0f;
  v.PGYR = 25.0f;
  v.RGYR = 7.0f;
  v.YGYR = 25.0f;
  for (int p = 1; p <= 2; ++p) v.RACC(3, p) = 5.0f;
  pass(kRoleTug, 0.0f);
  pass(kRoleBarge, 0.0f);
  const std::size_t motion = 4 + 8 + 20 + 5 * 72;
  EXPECT_EQ(ConsoleSession::read_file(s_.dir() / "TUGSTERN").size(), motion);
  EXPECT_EQ(ConsoleSession::read_file(s_.dir() / "BARGEBOW").size(), motion);
  const std::string r = ConsoleSession::read_file(s_.dir() / "BARGRAO.ktxt");
  EXPECT_EQ(testing::count_of(r, "+++  DIMENSIONLESS DRIVING FORCE/TORQUE RAOS  +++"), 2u);
  EXPECT_EQ(testing::count_of(r, "+++  QUASI-LINEAR RESPONSE RAOS (S.A./S.A.)  +++"), 2u);
  EXPECT_EQ(testing::count_of(r, "ROLL DAMPING        ="), 1u);
  // Long waves lift a short box with them: heave near 1 at the longest period.
  EXPECT_NEAR(std::abs(himem.CXDUM(kLcnhv + 4)), 1.0f, 0.1f);
}

TEST_F(StageRun, PartnerFileOfAnotherHeadingCountStopsTheBargePass) {
  pass(kRoleTug, 0.0f);
  std::string tug = ConsoleSession::read_file(s_.dir() / "TUGSTERN");
  const std::int32_t five = 5;
  std::memcpy(tug.data(), &five, 4);
  ConsoleSession::write_file(s_.dir() / "TUGSTERN", tug);
  tpcm.EDUNIT = 6;
  s_.keyboard({""});
  EXPECT_EQ(testing::stop_status([&] { pass(kRoleBarge, 0.0f); }), platform::kExitError);
  // Nothing in the case lists the tug's headings differently.
  EXPECT_NE(s_.screen().find(" ++> TUGSTERN holds   5 headings, this pass   1: nothing in the case parts the two "
                             "tables, an internal fault."),
            std::string::npos)
      << s_.screen();
}

// Two swells 0.03 degrees apart across north: the tug heading north parts
// them, the barge 10 degrees off it lists them as one heading. The barge's
// pass stops naming them.
TEST_F(StageRun, SwellsTheTurnPartsStopTheBargePassNamingThem) {
  TPCM& t = tpcm;
  swell(0.01f);
  t.LSWEL2 = 1;
  t.SWLTYP2 = kSpectrumBretschneider;
  t.SWELHT2 = 2.0f;
  t.SWELPD2 = 8.0f;
  t.SWLHDG2 = -0.02f;
  const std::string screen = barge_pass_stops(10.0f / kDegPerRad);
  EXPECT_NE(screen.find(" ++> TUGSTERN holds   2 headings, this pass   1: the swell heading (page 27, item 4) "
                        "and the second swell's heading (SWLHDG2, which no page shows) lie 0.03 degrees apart, "
                        "which a pass takes for one heading or for two by its vessel's heading; give them the "
                        "same heading, or headings 0.1 degrees apart or more."),
            std::string::npos)
      << screen;
}

// A sea toward 180 degrees spread over 90 on 6 steps, its first direction
// toward 135, and a swell toward 135.05, at the distance under which a pass
// takes two headings for one: the rounding of their turn into each vessel's
// axes decides, and the tug heading north lists them as two, the barge
// heading south as one. The barge's pass stops naming the direction by its
// heading as the case gives it, the sea heading less half the sector, and
// the items that set it.
TEST_F(StageRun, ASwellByASpreadDirectionTheTurnPartsStopsTheBargePassNamingTheDirectionsHeading) {
  random_sea(180.0f);
  tpcm.LSPRED = 1;
  tpcm.ANGSEC = 90.0f;
  tpcm.NA = 6;
  swell(135.05f);
  const std::string screen = barge_pass_stops(180.0f / kDegPerRad);
  EXPECT_NE(screen.find(" ++> TUGSTERN holds   8 headings, this pass   7: direction 1 of the spread sea, at 135 "
                        "degrees (the irregular-sea heading, the sector and the number of wedges: page 26, items 4, "
                        "22 and 23) and the swell heading (page 27, item 4) lie 0.05 degrees apart, which a pass "
                        "takes for one heading or for two by its vessel's heading; give them the same heading, or "
                        "headings 0.1 degrees apart or more."),
            std::string::npos)
      << screen;
}

TEST_F(StageRun, HeadingsAndSwitchesPutBack) {
  TPCM& t = tpcm;
  t.IPLOTS = 2;
  t.SEAHDG(1) = 10.0f;
  t.CURHDG = 20.0f;
  t.WNDHDG = 40.0f;
  t.SWLHDG = 50.0f;
  t.SWLHDG2 = 60.0f;
  t.v1.VGLDIR = 70.0f;
  direction_[0] = -170.0f;
  pass(kRoleTug, 3.0f, false);
  EXPECT_EQ(t.SEAHDG(1), 10.0f);
  EXPECT_EQ(t.WAVHDG(1), 30.0f);
  EXPECT_EQ(t.CURHDG, 20.0f);
  EXPECT_EQ(t.WNDHDG, 40.0f);
  EXPECT_EQ(t.SWLHDG, 50.0f);
  EXPECT_EQ(t.SWLHDG2, 60.0f);
  EXPECT_EQ(t.v1.VGLDIR, 70.0f);
  EXPECT_EQ(t.NEGSUM, 0);
  EXPECT_EQ(t.IPLOTS, 2);
  EXPECT_EQ(t.NDIR, 1);
  EXPECT_EQ(t.LFORCE, 1);
  EXPECT_FALSE(std::filesystem::exists(s_.dir() / "TUGRAO.plt"));
  EXPECT_FALSE(std::filesystem::exists(s_.dir() / "TUGRAO.ktxt"));  // reports off for the stage
  const auto angles = records_of<AnglePair>(s_.dir() / "LINEANG", 4);
  EXPECT_NEAR(angles[0].azimuth, -5.967f, 5e-4f);  // not wrapped
}

TEST_F(StageRun, BlocksOfTheLineAngleFile) {
  struct Case {
    std::int32_t spread, na, swell, swell2, blocks;
  } const cases[] = {{0, 6, 0, 0, 1}, {1, 6, 1, 1, 9}, {1, 0, 1, 1, 9}, {1, 5, 0, 0, 7}};
  for (const Case& c : cases) {
    tpcm.ISPM = kRoleTug;
    tpcm.LSPRED = c.spread;
    tpcm.NA = c.na;
    tpcm.LSWELL = c.swell;
    tpcm.LSWEL2 = c.swell2;
    const std::array<float, kMaxLines> dir{};
    write_line_angle_file({distance_.data(), dir.data(), zeros_.data(), 0.0f, 0.0f, false, "Auxprp"});
    EXPECT_EQ(ConsoleSession::read_file(s_.dir() / "LINEANG").size(), static_cast<std::size_t>(c.blocks) * 20u)
        << c.na;
  }
}

TEST_F(StageRun, RolesTheStageCannotRunAreRefused) {
  struct Case {
    std::int32_t creator, role, anchor;
  } const cases[] = {{kCreatorViza, kRoleTug, 0}, {kCreatorSlowDrift, kRoleTanker, 0}, {kCreatorHarlox, kRoleBarge, 1}};
  for (const Case& c : cases) {
    ConsoleSession s;
    tpcm.EDUNIT = 6;
    tpcm.CREATR = c.creator;
    tpcm.v1.IANC = c.anchor;
    s.keyboard({""});
    EXPECT_EQ(testing::stop_status([&] { pass(c.role, 0.0f); }), platform::kExitError);
    EXPECT_NE(s.screen().find(" ++> Vessel role" + std::string(c.role == 1 ? "  1" : (c.role == 2 ? "  2" : "  3")) +
                              " cannot run in this case."),
              std::string::npos)
        << s.screen();
    EXPECT_FALSE(std::filesystem::exists(s.dir() / "LINEANG"));
  }
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
