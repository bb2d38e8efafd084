// Per-frequency locations of the response store, the heading table of a
// vessel pass, and the placement of natural frequencies on the period grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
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

// A vessel pass's table of a spread sea: the user heading on the sea
// heading, a swell 30 degrees off it, and the NA + 1 = 7 spread angles. The
// two vessels of a tow meet the sea at different headings and their passes
// must list the same entries, the merges counted from the sector alone:
// angles of one spread m steps apart share an entry when m * sector / 6 is
// under 0.05 degrees (the last such entry listed), and the sea heading's
// own entry takes those within 0.05 of it. In 32-bit floats three steps of
// 0.1 / 6 and one step of 0.3 / 6 come to 0.05 or more: not shared.
struct SpreadTable {
  float sector;                       // degrees
  std::int32_t entries;               // NRAO
  std::array<std::int32_t, 7> angle;  // INTGFL of the seven angles
};
void PrintTo(const SpreadTable& c, std::ostream* os) { *os << c.sector << " degrees"; }

class SpreadSeaTable : public ::testing::TestWithParam<SpreadTable> {
 protected:
  void SetUp() override { tpcm.EDUNIT = 6; }
  ConsoleSession s_;
};

TEST_P(SpreadSeaTable, SameEntriesFromEveryHeading) {
  const SpreadTable& c = GetParam();
  for (const float sea : {0.0f, 11.2500153f, 180.0f, 185.172134f, 348.75f, 359.99f, 360.0f}) {
    SCOPED_TRACE(sea);
    tpcm.NDIR = 1;
    tpcm.WAVHDG(1) = sea;
    tpcm.LSWELL = 1;
    tpcm.SWLHDG = sea - 30.0f;
    tpcm.LRANDM = 1;
    tpcm.NSEAHG = 1;
    tpcm.SEAHDG(1) = sea;
    tpcm.ANGSEC = c.sector;
    tpcm.NA = 6;
    wavcom.LEXP = 1;
    wavcom.DADEG = std::min(c.sector, 360.0f) / 6.0f;  // a spread of more than a turn steps one turn
    LOADN();
    EXPECT_EQ(wavcom.NRAO, c.entries);
    for (std::int32_t j = 1; j <= 7; ++j) EXPECT_EQ(himem.INTGFL(j, 1), c.angle[j - 1]) << "angle " << j;
    // A new entry is the heading of the angle that made it (the first
    // listed there): half the sector below the sea's (half a turn below it
    // for a sector over a full turn, which spans one turn about the sea
    // heading) and j - 1 steps on.
    std::int32_t made = 2;
    for (std::int32_t j = 1; j <= 7; ++j) {
      const std::int32_t k = himem.INTGFL(j, 1);
      if (k <= made) continue;
      made = k;
      const double h = sea - 0.5 * std::min(static_cast<double>(c.sector), 360.0) +
                       (j - 1) * static_cast<double>(wavcom.DADEG);
      EXPECT_NEAR(std::remainder(himem.RAOANG(k) - h, 360.0), 0.0, 1e-4) << "angle " << j;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sectors, SpreadSeaTable,
    ::testing::Values(
        // Every angle within 0.005 degrees of the sea heading: its entry.
        SpreadTable{1.2e-19f, 2, {1, 1, 1, 1, 1, 1, 1}}, SpreadTable{1e-8f, 2, {1, 1, 1, 1, 1, 1, 1}},
        SpreadTable{0.01f, 2, {1, 1, 1, 1, 1, 1, 1}},
        // Only the outer angles are 0.05 off the sea heading; the two next
        // to the first share its entry, those up to the last the sea's.
        SpreadTable{0.1f, 4, {3, 3, 3, 1, 1, 1, 4}},
        // Every step at least 0.05: seven directions, the middle the sea's.
        SpreadTable{0.3f, 8, {3, 4, 5, 1, 6, 7, 8}}, SpreadTable{1.0f, 8, {3, 4, 5, 1, 6, 7, 8}},
        SpreadTable{10.0f, 8, {3, 4, 5, 1, 6, 7, 8}},
        // A full circle ends where it began; a wider sector spans the same
        // turn about the sea heading, its middle angle the sea's.
        SpreadTable{360.0f, 7, {3, 4, 5, 1, 6, 7, 3}}, SpreadTable{400.0f, 7, {3, 4, 5, 1, 6, 7, 3}},
        SpreadTable{720.0f, 7, {3, 4, 5, 1, 6, 7, 3}}));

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

// The two of the case's wave headings that passes at different vessel
// headings may list differently. Each case is turned into the axes of
// vessels at every 7.5 degrees and at the heading that puts north midway
// between each two of its headings, as the passes turn it, and LOADN builds
// each vessel's table: where the number of entries differs from one vessel
// to another the pair is named, at the same distance by every vessel; where
// none is named every vessel lists as many.
struct TurnCase {
  const char* name;
  float sea;     // the irregular sea's heading; NaN: no sea
  float sector;  // its spread, degrees; 0: long-crested
  float swell;   // NaN: no swell
  float swell2;  // NaN: no second swell
  std::optional<WaveHeading> first, second;  // the pair named; none
  float apart;                               // their distance, degrees
  bool varies;                               // the vessels' tables differ in length
  std::int32_t direction = 0;                // of a spread sea's direction named: 1 to NA + 1
  float offset = 0.0f;                       // and its offset from the sea heading, degrees
};
void PrintTo(const TurnCase& c, std::ostream* os) { *os << c.name; }

// The case's headings turned into the axes of a vessel at heading H (the
// regular wave's on the sea's, else the swell's) and its table built.
void table_at(const TurnCase& c, float H) {
  TPCM& t = tpcm;
  const bool sea = !std::isnan(c.sea);
  t.LRANDM = sea ? 1 : 0;
  t.NSEAHG = sea ? 1 : 0;
  t.SEAHDG(1) = sea ? c.sea - H : 0.0f;
  t.LSWELL = std::isnan(c.swell) ? 0 : 1;
  t.SWLHDG = c.swell - H;
  t.LSWEL2 = std::isnan(c.swell2) ? 0 : 1;
  t.SWLHDG2 = c.swell2 - H;
  t.LSWLOK = 0;
  t.NDIR = 1;
  t.WAVHDG(1) = sea ? t.SEAHDG(1) : t.SWLHDG;
  t.NA = 6;
  t.ANGSEC = c.sector;
  wavcom.LEXP = c.sector > 0.0f ? 1 : 0;
  wavcom.DADEG = std::min(c.sector, 360.0f) / 6.0f;
  LOADN();
}

class TurnedHeadings : public ::testing::TestWithParam<TurnCase> {
 protected:
  void SetUp() override { tpcm.EDUNIT = 6; }
  ConsoleSession s_;
};

TEST_P(TurnedHeadings, ThePairTheVesselsListDifferentlyIsNamed) {
  const TurnCase& c = GetParam();
  std::vector<float> turns;
  for (int k = 0; k < 48; ++k) turns.push_back(7.5f * static_cast<float>(k));
  const float headings[] = {c.sea, c.swell, c.swell2};
  for (const float a : headings) {
    for (const float b : headings) {
      if (std::isnan(a) || std::isnan(b) || a == b) continue;
      turns.push_back(static_cast<float>(a + 0.5 * std::remainder(static_cast<double>(b) - a, 360.0)));
    }
  }
  std::vector<std::int32_t> lengths;
  for (const float H : turns) {
    SCOPED_TRACE(H);
    table_at(c, H);
    lengths.push_back(wavcom.NRAO);
    const std::optional<TurnedApart> p = headings_a_turn_may_part();
    ASSERT_EQ(p.has_value(), c.first.has_value());
    if (!p) continue;
    EXPECT_EQ(p->first, *c.first);
    EXPECT_EQ(p->second, *c.second);
    EXPECT_EQ(p->direction, c.direction);
    EXPECT_NEAR(p->offset, c.offset, 1e-4f);
    EXPECT_NEAR(p->apart, c.apart, 1e-4f);
  }
  const auto [shortest, longest] = std::minmax_element(lengths.begin(), lengths.end());
  EXPECT_EQ(*shortest != *longest, c.varies) << *shortest << " to " << *longest << " entries";
}

constexpr float kOff = std::numeric_limits<float>::quiet_NaN();
INSTANTIATE_TEST_SUITE_P(
    Cases, TurnedHeadings,
    ::testing::Values(
        TurnCase{"sea and swell 0.02 apart", 180.0f, 0.0f, 180.02f, kOff, WaveHeading::Sea, WaveHeading::Swell, 0.02f,
                 true},
        // Written on either side of north.
        TurnCase{"two swells 0.03 apart", kOff, 0.0f, 0.01f, -0.02f, WaveHeading::Swell, WaveHeading::SecondSwell,
                 0.03f, true},
        TurnCase{"the second swell by the sea", 90.0f, 0.0f, 200.0f, 450.04f, WaveHeading::Sea,
                 WaveHeading::SecondSwell, 0.04f, true},
        // The spread sea's own directions are matched across north; its
        // heading, the table's first entry, is not.
        TurnCase{"a swell by a spread sea's heading", 180.0f, 90.0f, 179.97f, kOff, WaveHeading::Sea,
                 WaveHeading::Swell, 0.03f, true},
        // At the match distance the rounding of the turn decides.
        TurnCase{"sea and swell 0.05 apart", 180.0f, 0.0f, 180.05f, kOff, WaveHeading::Sea, WaveHeading::Swell, 0.05f,
                 true},
        TurnCase{"sea and swell 0.1 apart", 180.0f, 0.0f, 180.1f, kOff, std::nullopt, std::nullopt, 0.0f, false},
        TurnCase{"one heading", 180.0f, 0.0f, 180.0f, 180.0f, std::nullopt, std::nullopt, 0.0f, false},
        TurnCase{"one heading written a turn apart", 30.0f, 0.0f, 390.0f, -330.0f, std::nullopt, std::nullopt, 0.0f,
                 false},
        TurnCase{"a swell by a spread sea's direction", 180.0f, 90.0f, 135.02f, kOff, std::nullopt, std::nullopt,
                 0.0f, false},
        TurnCase{"a swell at the match distance of a spread sea's direction", 180.0f, 90.0f, 135.05f, kOff,
                 WaveHeading::SeaDirection, WaveHeading::Swell, 0.05f, true, 1, -45.0f},
        // Six steps of 60 degrees over one turn from 0: the second direction
        // lies toward 60 degrees.
        TurnCase{"a swell at the match distance of a direction of a sea wider than a turn", 180.0f, 720.0f, 60.05f,
                 kOff, WaveHeading::SeaDirection, WaveHeading::Swell, 0.05f, true, 2, -120.0f}));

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
