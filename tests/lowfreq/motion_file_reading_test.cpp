// The line damping reads the end-point motion files as the vessel passes
// write them: files made by the passes' own writer (heading, heading-flag
// and motion records, then the end-of-pass statistics) for two lines, and
// for a tow with two sea headings, give each line its own statistics and
// leave nothing unread.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "lowfreq/line_steps.hpp"
#include "motions/motion_files.hpp"
#include "platform/units.hpp"
#include "records/codes.hpp"
#include "records/endcom.hpp"
#include "records/himem.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "support/console_session.hpp"
#include "support/stops.hpp"
#include "util/creator_codes.hpp"
#include "util/degrees.hpp"
#include "util/files.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::ConsoleSession;

constexpr std::string_view kWriter = "test";
constexpr std::int32_t kFrequencies = 2;

// The variances of a point's displacement pairs: across the line
// (components 1 and 2 added) and along it, each with its rate.
struct PointVariances {
  float across1, across2, across_rate1, across_rate2;  // components 1 and 2: value, rate
  float along, along_rate;                             // component 3: value, rate
};

// Stores a point's displacement variances at the pair that starts K reals
// into the displacement block.
void store_point(std::int32_t K, const PointVariances& v) {
  HIMEM& h = himem;
  const std::int32_t J = 2 * h.NHTNHD;
  const std::int32_t at = h.LCNDSP + K;
  h.RLDUM(at) = v.across1;
  h.RLDUM(at + J) = v.across2;
  h.RLDUM(at + 1) = v.across_rate1;
  h.RLDUM(at + J + 1) = v.across_rate2;
  h.RLDUM(at + 2 * J) = v.along;
  h.RLDUM(at + 2 * J + 1) = v.along_rate;
}

// The transfer-function section of a pass of one heading: the heading-count
// record, the heading record, one point-motion call (displacements) with its
// flag record and `points` x NWP motion records.
void write_motion_records(const char* file, std::int32_t records) {
  write_motion_record(kOwnMotionUnit, std::int32_t{1}, file, kWriter);
  write_motion_record(kOwnMotionUnit, MotionHeadingRecord{30.0f, 1}, file, kWriter);
  write_motion_record(kOwnMotionUnit, MotionFlagRecord{1, 0, 0, 1, 30.0f / kDegPerRad}, file, kWriter);
  for (std::int32_t n = 0; n < records; ++n) write_motion_record(kOwnMotionUnit, LineEndMotionRecord{}, file, kWriter);
}
void write_transfer_section(const char* file, std::int32_t points) { write_motion_records(file, points * kFrequencies); }

// A file of the pass of role ISPM with its end-of-pass statistics.
void write_pass_file(const char* file, std::int32_t ISPM, std::int32_t points) {
  QZOPEN(file, 0, 0, 0, kOwnMotionUnit, kWriter, tpcm.EDUNIT, 0);
  write_transfer_section(file, points);
  write_pass_statistics(ISPM, file);
  platform::units().close(kOwnMotionUnit);
}

// Whether the unit has been read to its end.
bool read_to_end(std::int32_t unit) {
  float w = 0.0f;
  return platform::units().read_bytes(unit, &w, sizeof w) == platform::IoResult::End;
}

class MotionFileReading : public ::testing::Test {
 protected:
  void SetUp() override {
    tpcm.EDUNIT = 6;
    tpcm.NWP = kFrequencies;
    tpcm.LRANDM = 1;
    lay_out_response_store();
    himem.RLDUM(himem.LCNWV) = 4.0f;       // sea variance: significant height 8
    himem.RLDUM(himem.LCNWV + 2) = 12.0f;  // peak period, s
  }
  ConsoleSession s_;
};

// A single vessel with two lines (the fairlead file, one point per line):
// one sea-state record, then each line's five records, whatever the count
// of sea headings.
TEST_F(MotionFileReading, SingleVesselFileGivesEachLineItsOwnRecords) {
  tpcm.CREATR = kCreatorCatenaryMooring;
  tpcm.NLIN = 2;
  tpcm.v1.NACC = 2;
  tpcm.NSEAHG = 2;
  tpcm.NPARM = 2;
  const std::int32_t point2 = 6 * himem.NHTNHD;
  store_point(0, {9, 16, 1, 3, 36, 4});                   // line 1: across 5 (rate 2), along 6 (rate 2)
  store_point(point2, {0.25f, 0, 0.0625f, 0, 49, 0.81f});  // line 2: across 0.5 (0.25), along 7 (0.9)
  write_pass_file("FAIRMOT", kRoleSpreadMoored, 2);

  const MotionFiles f = open_motion_files();
  ASSERT_FALSE(f.two_body);
  skip_transfer_functions(f);
  EXPECT_EQ(wavcom.NRAO, 1);
  EXPECT_FLOAT_EQ(endcom.WVDIR, 30.0f);
  read_sea_state(f);
  EXPECT_FLOAT_EQ(endcom.CWVHT, 8.0f);
  EXPECT_FLOAT_EQ(endcom.TPEAK, 12.0f);
  struct Expected {
    float normal, normal_rate, along, along_rate;
  } const lines[] = {{5, 2, 6, 2}, {0.5f, 0.25f, 7, 0.9f}};
  for (std::int32_t ILIN = 1; ILIN <= 2; ++ILIN) {
    SCOPED_TRACE(ILIN);
    read_line_statistics(f, ILIN);
    const Expected& e = lines[ILIN - 1];
    const ENDCOM& E = endcom;
    EXPECT_FLOAT_EQ(E.TGNRM1, e.normal);
    EXPECT_FLOAT_EQ(E.TGNRM2, e.normal_rate);
    EXPECT_FLOAT_EQ(E.TGTAN1, e.along);
    EXPECT_FLOAT_EQ(E.TGTAN2, e.along_rate);
    EXPECT_FLOAT_EQ(E.RLTAN1, e.along);  // anchored far end
  }
  EXPECT_TRUE(read_to_end(kDampingTopUnit));
  close_motion_files(f);
}

// A tow under a random sea of two headings: the tug's, barge's and relative
// files hold one statistics group per sea heading; the hawser takes the
// first sea heading's records from each.
TEST_F(MotionFileReading, TowFilesGiveTheHawserTheFirstSeaHeading) {
  tpcm.CREATR = kCreatorHarlox;
  tpcm.v1.IANC = 0;
  tpcm.NLIN = 1;
  tpcm.HAWSLN = 1;
  tpcm.NSEAHG = 2;
  tpcm.NPARM = 1;
  const std::int32_t heading2 = 2 * himem.MAXHT, relative = 6 * himem.NHTNHD;
  store_point(0, {1, 0, 1, 0, 4, 1});  // tug, sea heading 1: along 2 (rate 1)
  store_point(heading2, {0, 0, 0, 0, 100, 100});
  write_pass_file("TUGSTERN", kRoleTug, 1);
  store_point(0, {1, 0, 1, 0, 9, 1});                // barge, sea heading 1: along 3 (rate 1)
  store_point(relative, {4, 0, 1, 0, 25, 4});         // relative, sea heading 1: across 2 (1), along 5 (2)
  store_point(heading2, {0, 0, 0, 0, 100, 100});
  store_point(relative + heading2, {0, 0, 0, 0, 100, 100});
  QZOPEN("RELMOT", 0, 0, 0, kRelativeMotionUnit, kWriter, tpcm.EDUNIT, 0);
  write_pass_file("BARGEBOW", kRoleBarge, 1);
  platform::units().close(kRelativeMotionUnit);

  const MotionFiles f = open_motion_files();
  ASSERT_TRUE(f.two_body);
  skip_transfer_functions(f);
  read_sea_state(f);
  EXPECT_FLOAT_EQ(endcom.CWVHT, 8.0f);
  read_line_statistics(f, 1);
  const ENDCOM& E = endcom;
  EXPECT_FLOAT_EQ(E.TGTAN1, 2.0f);
  EXPECT_FLOAT_EQ(E.TGTAN2, 1.0f);
  EXPECT_FLOAT_EQ(E.BGTAN1, 3.0f);
  EXPECT_FLOAT_EQ(E.BGTAN2, 1.0f);
  EXPECT_FLOAT_EQ(E.RLNRM1, 2.0f);
  EXPECT_FLOAT_EQ(E.RLNRM2, 1.0f);
  EXPECT_FLOAT_EQ(E.RLTAN1, 5.0f);
  EXPECT_FLOAT_EQ(E.RLTAN2, 2.0f);
  close_motion_files(f);
}

// A tow's hawser records alternate between the tug's and the barge's file,
// period by period: when either file is short, the stop names the file whose
// record reading in that order misses first.
TEST_F(MotionFileReading, ShortTowFileIsNamedWhereReadingFirstFails) {
  tpcm.CREATR = kCreatorHarlox;
  tpcm.v1.IANC = 0;
  tpcm.NLIN = 1;
  tpcm.HAWSLN = 1;
  struct Case {
    std::int32_t tug, barge;  // hawser records in each file (kFrequencies are read)
    const char* named;        // the file the stop names
  } const cases[] = {
      {1, kFrequencies, "TUGSTERN"}, {kFrequencies, 1, "BARGEBOW"}, {1, 1, "TUGSTERN"},
      {1, 0, "BARGEBOW"},            {0, 0, "TUGSTERN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.tug) + " tug records, " + std::to_string(c.barge) + " barge records");
    for (const auto& [file, records] : {std::pair{"TUGSTERN", c.tug}, std::pair{"BARGEBOW", c.barge}}) {
      QZOPEN(file, 0, 0, 0, kOwnMotionUnit, kWriter, tpcm.EDUNIT, 0);
      write_motion_records(file, records);
      platform::units().close(kOwnMotionUnit);
    }
    ConsoleSession::write_file(s_.dir() / "RELMOT", "");
    const MotionFiles f = open_motion_files();
    s_.keyboard({""});
    const auto stop = testing::stop_of([&] { skip_transfer_functions(f); });
    ASSERT_TRUE(stop.has_value());
    EXPECT_EQ(stop->cause, std::string("End of file or related file error in routine LDAMP: ") + c.named);
    platform::units().close_all();
  }
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
