// The end-point motion statistics of the line-load statistics stage, read
// from motion files written by the vessel passes' record writer: a tow with
// its hawser's far end, a tow with the barge as an anchor, a mooring without
// lines, files that end early, and files without statistics.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "linedyn/motion_statistics.hpp"
#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/endcom.hpp"
#include "records/motcom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "support/console_session.hpp"
#include "support/motion_files.hpp"
#include "support/stops.hpp"
#include "util/creator_codes.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::EndStatistics;
using testing::MotionFile;

// Statistics whose ten values tell end and line apart: base + 1 .. base + 10.
EndStatistics stats(float base) {
  EndStatistics e;
  for (int i = 0; i < 3; ++i) {
    e.hinge[i][0] = base + static_cast<float>(2 * i + 1);
    e.hinge[i][1] = base + static_cast<float>(2 * i + 2);
  }
  e.normal = base + 7;
  e.normal_rate = base + 8;
  e.along = base + 9;
  e.along_rate = base + 10;
  return e;
}

// The ten values of line ILIN's members of one end (T, B or R).
std::vector<float> end_of(char end, std::int32_t ILIN) {
  const MOTCOM& m = motcom;
  switch (end) {
    case 'T':
      return {m.TX_HING(ILIN), m.TX_HING_DOT(ILIN), m.TY_HING(ILIN), m.TY_HING_DOT(ILIN), m.TZ_HING(ILIN),
              m.TZ_HING_DOT(ILIN), m.TNORM1(ILIN), m.TNORM2(ILIN), m.TTAN1(ILIN), m.TTAN2(ILIN)};
    case 'B':
      return {m.BX_HING(ILIN), m.BX_HING_DOT(ILIN), m.BY_HING(ILIN), m.BY_HING_DOT(ILIN), m.BZ_HING(ILIN),
              m.BZ_HING_DOT(ILIN), m.BNORM1(ILIN), m.BNORM2(ILIN), m.BTAN1(ILIN), m.BTAN2(ILIN)};
    default:
      return {m.RX_HING(ILIN), m.RX_HING_DOT(ILIN), m.RY_HING(ILIN), m.RY_HING_DOT(ILIN), m.RZ_HING(ILIN),
              m.RZ_HING_DOT(ILIN), m.RNORM1(ILIN), m.RNORM2(ILIN), m.RTAN1(ILIN), m.RTAN2(ILIN)};
  }
}

std::vector<float> values(float base) {
  std::vector<float> v;
  for (int i = 1; i <= 10; ++i) v.push_back(base + static_cast<float>(i));
  return v;
}
const std::vector<float> kZeros(10, 0.0f);

// Stale values in every member of lines 1 to 3, so that zeros show.
void stale_motcom() {
  float* words = reinterpret_cast<float*>(&motcom);
  for (std::size_t i = 0; i < sizeof(MOTCOM) / sizeof(float); ++i) words[i] = -99.0f;
}

// A tow of two lines, the hawser line 2, three periods.
void tow_case(std::int32_t IANC) {
  TPCM& t = tpcm;
  t.CREATR = kCreatorHarlox;
  t.v1.IANC = IANC;
  t.EDUNIT = platform::kScreenUnit;
  t.NLIN = 2;
  t.HAWSLN = 2;
  t.NWP = 3;
}

// The tug's file of the tow: two headings, both lines.
MotionFile tug_file() {
  MotionFile f;
  f.headings = 2;
  f.lines = 2;
  f.frequencies = 3;
  f.sea[0] = 3.0f;
  f.sea[1] = 1.5f;
  f.sea[2] = 0.5f;
  f.sea[3] = 11.0f;
  f.ends = {stats(100), stats(200)};
  return f;
}

// The barge's file: the hawser's transfer functions and far-end statistics.
MotionFile barge_file() {
  MotionFile f = tug_file();
  f.lines = 1;
  f.sea[0] = 3.25f;
  f.sea[1] = 1.75f;
  f.sea[2] = 0.75f;
  f.sea[3] = 12.0f;
  f.ends = {stats(300)};
  return f;
}

void read_all() {
  const MotionStatisticsFiles files = motion_statistics_files();
  open_motion_statistics_files(files);
  pass_over_transfer_functions(files);
  read_end_point_statistics(files);
  close_motion_statistics_files(files);
}

TEST(MotionStatistics, FilesByCreatorCode) {
  struct Case {
    std::int32_t creator, IANC;
    std::string_view first, second;
    bool two_vessel;
  };
  const Case cases[] = {
      {kCreatorHarlox, 0, "TUGSTERN", "BARGEBOW", true},
      {kCreatorHarlox, 1, "TUGSTERN", "BARGEBOW", false},
      {kCreatorCalmBuoy, 0, "BUOYMOTN", "TANKBOW", true},
      {kCreatorCalmBuoy, 1, "BUOYMOTN", "TANKBOW", false},
      {kCreatorSpreadMooring, 0, "FAIRMOT", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    tpcm.CREATR = c.creator;
    tpcm.v1.IANC = c.IANC;
    const MotionStatisticsFiles f = motion_statistics_files();
    EXPECT_EQ(f.first, c.first);
    EXPECT_EQ(f.second, c.second);
    EXPECT_EQ(f.relative, "RELMOT");
    EXPECT_EQ(f.two_vessel, c.two_vessel);
  }
}

// The tug's statistics go to T of both lines; the hawser's far end and
// relative motion to its B and R members, every other line's to 0; the sea
// state, the heading count and the last wave direction are the barge's.
TEST(MotionStatistics, TowWithMovingBarge) {
  testing::ConsoleSession session;
  tow_case(0);
  testing::write_motion_file("TUGSTERN", tug_file());
  testing::write_motion_file("BARGEBOW", barge_file());
  testing::write_relative_file("RELMOT", stats(400));
  // The barge's heading count decides the headings passed over: the tug's
  // says 1, its file holds 2.
  std::string tug = testing::ConsoleSession::read_file(session.dir() / "TUGSTERN");
  const std::int32_t one = 1;
  tug.replace(0, sizeof one, reinterpret_cast<const char*>(&one), sizeof one);
  testing::ConsoleSession::write_file(session.dir() / "TUGSTERN", tug);
  stale_motcom();
  ASSERT_EQ(testing::stop_status(read_all), testing::kNoStop) << session.screen();
  EXPECT_EQ(end_of('T', 1), values(100));
  EXPECT_EQ(end_of('T', 2), values(200));
  EXPECT_EQ(end_of('B', 1), kZeros);
  EXPECT_EQ(end_of('R', 1), kZeros);
  EXPECT_EQ(end_of('B', 2), values(300));
  EXPECT_EQ(end_of('R', 2), values(400));
  EXPECT_EQ(end_of('T', 3), std::vector<float>(10, -99.0f));  // beyond NLIN: untouched
  const ENDCOM& e = endcom;
  EXPECT_EQ(e.CWVHT, 3.25f);
  EXPECT_EQ(e.CSWLHT, 1.75f);
  EXPECT_EQ(e.CSWLHT2, 0.75f);
  EXPECT_EQ(e.TPEAK, 12.0f);
  EXPECT_EQ(e.WVDIR, 15.0f);  // the second heading's
  EXPECT_EQ(wavcom.NRAO, 2);
  EXPECT_FALSE(platform::units().connected(kFirstVesselStatisticsUnit));
  EXPECT_FALSE(platform::units().connected(kSecondVesselStatisticsUnit));
  EXPECT_FALSE(platform::units().connected(kRelativeStatisticsUnit));
  EXPECT_EQ(session.screen(), "");
}

// With the barge as an anchor only the tug's file is opened (the others do
// not exist); no far end moves.
TEST(MotionStatistics, TowWithBargeAsAnchorReadsTheTugOnly) {
  testing::ConsoleSession session;
  tow_case(1);
  testing::write_motion_file("TUGSTERN", tug_file());
  stale_motcom();
  ASSERT_EQ(testing::stop_status(read_all), testing::kNoStop) << session.screen();
  EXPECT_EQ(end_of('T', 1), values(100));
  EXPECT_EQ(end_of('T', 2), values(200));
  for (std::int32_t ILIN : {1, 2}) {
    EXPECT_EQ(end_of('B', ILIN), kZeros);
    EXPECT_EQ(end_of('R', ILIN), kZeros);
  }
  EXPECT_EQ(endcom.CWVHT, 3.0f);
  EXPECT_EQ(endcom.TPEAK, 11.0f);
}

// No lines: only the heading records and the sea state are read.
TEST(MotionStatistics, MooringWithoutLines) {
  testing::ConsoleSession session;
  tpcm.CREATR = kCreatorSpreadMooring;
  tpcm.NLIN = 0;
  tpcm.NWP = 3;
  MotionFile f = tug_file();
  f.lines = 0;
  f.ends = {};
  testing::write_motion_file("FAIRMOT", f);
  ASSERT_EQ(testing::stop_status(read_all), testing::kNoStop) << session.screen();
  EXPECT_EQ(endcom.CWVHT, 3.0f);
  EXPECT_EQ(endcom.CSWLHT2, 0.5f);
  EXPECT_EQ(wavcom.NRAO, 2);
}

// No sea and no swell: the passes wrote no statistics records, so the sea
// state and every line's statistics are 0 and the run goes on.
TEST(MotionStatistics, NoStatisticsRecordsGiveZeros) {
  testing::ConsoleSession session;
  tow_case(0);
  constexpr std::size_t kSeaStateBytes = 7 * sizeof(float);
  MotionFile tug = tug_file();
  tug.ends = {};
  MotionFile barge = barge_file();
  barge.ends = {};
  testing::write_motion_file("TUGSTERN", tug, kSeaStateBytes);
  testing::write_motion_file("BARGEBOW", barge, kSeaStateBytes);
  testing::ConsoleSession::write_file(session.dir() / "RELMOT", "");
  stale_motcom();
  endcom.CWVHT = endcom.TPEAK = -1.0f;
  ASSERT_EQ(testing::stop_status(read_all), testing::kNoStop) << session.screen();
  for (std::int32_t ILIN : {1, 2}) {
    for (char end : {'T', 'B', 'R'}) EXPECT_EQ(end_of(end, ILIN), kZeros) << end << ILIN;
  }
  EXPECT_EQ(endcom.CWVHT, 0.0f);
  EXPECT_EQ(endcom.TPEAK, 0.0f);
}

// A file one record (or one byte) short ends the run naming that file. The
// hawser's barge record follows the tug's record of the same period: a barge
// file without transfer functions fails before the tug file's missing
// second period is reached.
TEST(MotionStatistics, ShortFileEndsTheRunNamingIt) {
  constexpr std::size_t kPairBytes = 2 * sizeof(float);
  constexpr std::size_t kTransferBytes = 18 * sizeof(float);
  constexpr std::size_t kSeaStateBytes = 7 * sizeof(float);
  struct Case {
    const char* name;
    std::size_t tug_cut, barge_cut, relative_cut;
    bool barge_transfers;
    std::string_view file;
  };
  const Case cases[] = {
      {"tug's last pair", kPairBytes, 0, 0, true, "TUGSTERN"},
      {"tug's last byte", 1, 0, 0, true, "TUGSTERN"},
      {"barge's last pair", 0, kPairBytes, 0, true, "BARGEBOW"},
      {"relative last pair", 0, 0, kPairBytes, true, "RELMOT"},
      {"barge transfers interleaved", kSeaStateBytes + 2 * 5 * kPairBytes + 3 * kTransferBytes, kSeaStateBytes, 0,
       false, "BARGEBOW"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::ConsoleSession session({""});
    tow_case(0);
    MotionFile tug = tug_file();
    MotionFile barge = barge_file();
    if (!c.barge_transfers) {
      // One heading of two periods, the hawser line 1; the tug's file stops
      // after line 1's first period, the barge's holds its headers only.
      tpcm.HAWSLN = 1;
      tug.headings = barge.headings = 1;
      tug.frequencies = barge.frequencies = tpcm.NWP = 2;
      barge.lines = 0;
      barge.ends = {};
    }
    testing::write_motion_file("TUGSTERN", tug, c.tug_cut);
    testing::write_motion_file("BARGEBOW", barge, c.barge_cut);
    EndStatistics relative = stats(400);
    testing::write_relative_file("RELMOT", relative);
    if (c.relative_cut != 0) {
      const std::string all = testing::ConsoleSession::read_file(session.dir() / "RELMOT");
      testing::ConsoleSession::write_file(session.dir() / "RELMOT", all.substr(0, all.size() - c.relative_cut));
    }
    EXPECT_EQ(testing::stop_status(read_all), platform::kExitError);
    EXPECT_NE(session.screen().find(" ++> End of file or related file error in routine RANLINE\n     file name " +
                                    std::string(c.file) + "\n"),
              std::string::npos)
        << session.screen();
    platform::units().close_all();
  }
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
