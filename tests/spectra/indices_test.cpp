// Per-frequency locations of the response store, the heading table of a
// vessel pass, and the placement of natural frequencies on the period grid.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/process.hpp"
#include "records/himem.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "spectra/indices.hpp"
#include "support/console_session.hpp"
#include "support/stops.hpp"
#include "wave_grid.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::ConsoleSession;
using testing::stop_status;

TEST(Indxup, LocationsOfAGridPoint) {
  lay_out_response_store();
  himem.IW = 1;
  INDXUP();
  const HIMEM& h = himem;
  EXPECT_EQ(h.IWM, 0);
  EXPECT_EQ(h.LW, kLcnw);
  EXPECT_EQ(h.LW2, kLcnw2);
  EXPECT_EQ(h.LWK, kLcnwk);
  EXPECT_EQ(h.LSG, kLcnsg);
  EXPECT_EQ(h.LSW, kLcnswy);
  EXPECT_EQ(h.LHV, kLcnhv);
  EXPECT_EQ(h.LRL, kLcnrol);
  EXPECT_EQ(h.LPT, kLcnpit);
  EXPECT_EQ(h.LYA, kLcnyaw);
  himem.IW = 37;
  INDXUP();
  EXPECT_EQ(h.LWK, kLcnwk + 36);
  EXPECT_EQ(h.LPT, kLcnpit + 36);
}

// The heading table as (heading, reported) pairs.
std::vector<std::pair<float, std::int32_t>> table() {
  std::vector<std::pair<float, std::int32_t>> t;
  for (std::int32_t i = 1; i <= wavcom.NRAO; ++i) t.emplace_back(himem.RAOANG(i), himem.LRAO(i));
  return t;
}
using Table = std::vector<std::pair<float, std::int32_t>>;

class Loadn : public ::testing::Test {
 protected:
  void SetUp() override {
    tpcm.EDUNIT = 6;
    tpcm.NDIR = 0;
  }
  ConsoleSession s_;
};

TEST_F(Loadn, ASwellOnAUserHeadingReusesItsEntry) {
  tpcm.NDIR = 2;
  tpcm.WAVHDG(1) = 30.0f;
  tpcm.WAVHDG(2) = 390.02f;  // reduced to 30.02, not matched against the first
  tpcm.LSWELL = 1;
  tpcm.SWLHDG = 30.03f;  // within 0.05 of both: the later entry wins
  LOADN();
  EXPECT_EQ(wavcom.NRAO, 2);
  EXPECT_EQ(wavcom.ISWELL, 2);
  EXPECT_NEAR(himem.RAOANG(2), 30.02f, 1e-4f);
}

TEST_F(Loadn, HeadingsAcrossNorthDoNotMatch) {
  tpcm.NDIR = 1;
  tpcm.WAVHDG(1) = 359.98f;
  tpcm.LSWELL = 1;
  tpcm.SWLHDG = 0.02f;
  tpcm.LSWEL2 = 1;
  tpcm.SWLHDG2 = -0.01f + 360.0f;  // 359.99: within 0.05 of the user heading
  LOADN();
  EXPECT_EQ(table(), (Table{{359.98f, 1}, {0.02f, 1}}));
  EXPECT_EQ(wavcom.ISWELL, 2);
  EXPECT_EQ(wavcom.ISWEL2, 1);
}

TEST_F(Loadn, SpreadAnglesAroundASeaHeading) {
  tpcm.NDIR = 1;
  tpcm.WAVHDG(1) = 337.5f;
  tpcm.LRANDM = 1;
  tpcm.NSEAHG = 1;
  tpcm.SEAHDG(1) = 0.0f;
  tpcm.ANGSEC = 90.0f;
  tpcm.NA = 4;
  wavcom.LEXP = 1;
  wavcom.DADEG = 22.5f;
  LOADN();
  // The user heading 337.5 serves the second spread angle and stays reported.
  EXPECT_EQ(table(), (Table{{337.5f, 1}, {315.0f, 0}, {0.0f, 0}, {22.5f, 0}, {45.0f, 0}}));
  EXPECT_EQ(himem.INTGFL(1, 1), 2);
  EXPECT_EQ(himem.INTGFL(2, 1), 1);
  EXPECT_EQ(himem.INTGFL(5, 1), 5);
  EXPECT_EQ(himem.IRAN(1), 0);
}

TEST_F(Loadn, SeaHeadingsAndLockedSwells) {
  tpcm.LRANDM = 1;
  tpcm.NSEAHG = 2;
  tpcm.SEAHDG(1) = 10.0f;
  tpcm.SEAHDG(2) = 100.0f;
  tpcm.LSWELL = 1;
  tpcm.LSWLOK = 1;
  tpcm.SWLHDG = 90.0f;  // offsets from each sea heading
  LOADN();
  EXPECT_EQ(table(), (Table{{100.0f, 1}, {190.0f, 1}, {10.0f, 1}}));
  EXPECT_EQ(himem.ISWL(1), 1);
  EXPECT_EQ(himem.ISWL(2), 2);
  EXPECT_EQ(himem.IRAN(1), 3);
  EXPECT_EQ(himem.IRAN(2), 1);
  EXPECT_EQ(wavcom.ISWELL, 0);  // the statistics pass sets it for a locked swell
}

TEST_F(Loadn, NothingIsStoredPastTheTable) {
  // 37 sea headings of 21 spread angles each, none shared: 777 entries asked.
  tpcm.LRANDM = 1;
  tpcm.NSEAHG = 37;
  for (int i = 1; i <= 37; ++i) tpcm.SEAHDG(i) = 0.2f * static_cast<float>(i);
  tpcm.NA = 20;
  tpcm.ANGSEC = 200.0f;
  wavcom.LEXP = 1;
  wavcom.DADEG = 10.0f;
  himem.LRAO(kHeadingRoom) = 7;  // a guard word at the end of the table
  s_.keyboard({""});
  EXPECT_EQ(stop_status([] { LOADN(); }), platform::kExitError);
  EXPECT_EQ(wavcom.NRAO, kMaxRao);
  EXPECT_EQ(himem.LRAO(kHeadingRoom), 7);
  EXPECT_NE(s_.screen().find("\n ++> Too many regular wave raos requested (= 499).\n"
                             "     Reduce total number to  498 or less\n \n Press <RETURN> to continue: "),
            std::string::npos)
      << s_.screen();
}

TEST_F(Loadn, MoreThan37SeaHeadingsAreRefused) {
  tpcm.LRANDM = 1;
  tpcm.NSEAHG = 38;
  s_.keyboard({""});
  EXPECT_EQ(stop_status([] { LOADN(); }), platform::kExitError);
  EXPECT_EQ(wavcom.NRAO, 0);
  EXPECT_NE(s_.screen().find(" ++> Too many sea headings requested (=  38).\n"), std::string::npos) << s_.screen();
}

TEST(Logfil, LastMatchWinsAndTheDifferenceIsPlain) {
  const float list[] = {10.0f, 10.04f, 200.0f, 359.99f};
  std::int32_t m = -1;
  LOGFIL(m, 10.02f, list, 4);
  EXPECT_EQ(m, 2);
  LOGFIL(m, 0.01f, list, 4);
  EXPECT_EQ(m, 0);
  LOGFIL(m, 200.0f, list, 2);  // only the first NRAO entries count
  EXPECT_EQ(m, 0);
}

struct GridCase {
  std::vector<float> periods;
  float natural_period;
  std::int32_t point;
};

class Gridpt : public ::testing::TestWithParam<GridCase> {};

TEST_P(Gridpt, NearestPeriod) {
  const GridCase& c = GetParam();
  tpcm.NWP = static_cast<std::int32_t>(c.periods.size());
  for (std::size_t i = 0; i < c.periods.size(); ++i) tpcm.T(static_cast<int>(i) + 1) = c.periods[i];
  const float omega = 6.2831855f / c.natural_period;
  std::int32_t jj = -1;
  GRIDPT(omega, jj);
  EXPECT_EQ(jj, c.point);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Gridpt,
    ::testing::Values(GridCase{{10, 12, 14, 16}, 11.9f, 2}, GridCase{{10, 12, 14, 16}, 11.0f, 1},
                      GridCase{{10, 12, 14, 16}, 11.1f, 2}, GridCase{{10, 12, 14, 16}, 14.0f, 3},
                      GridCase{{10, 12, 14, 16}, 30.0f, 4}, GridCase{{10, 12, 14, 16}, 3.0f, 1},
                      GridCase{{10, 12}, 30.0f, 2}, GridCase{{16, 14, 12, 10}, 11.9f, 3},
                      GridCase{{16, 14, 12, 10}, 30.0f, 1}, GridCase{{16, 14, 12, 10}, 3.0f, 4},
                      GridCase{{10}, 30.0f, 1}));

TEST(Gridpt, ZeroFrequencyLandsOnTheLongestPeriod) {
  tpcm.NWP = 3;
  tpcm.T(1) = 5.0f;
  tpcm.T(2) = 6.0f;
  tpcm.T(3) = 7.0f;
  std::int32_t jj = 0;
  GRIDPT(0.0f, jj);
  EXPECT_EQ(jj, 3);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
