// End-point motion files: the statistics records after the last heading
// (their order, sizes and values), the pair index of the statistics store,
// and a short file reported as a file error.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "motions/motion_files.hpp"
#include "platform/units.hpp"
#include "records/codes.hpp"
#include "records/himem.hpp"
#include "records/pascom.hpp"
#include "records/tpcm.hpp"
#include "support/console_session.hpp"
#include "support/file_size_limit.hpp"
#include "support/stops.hpp"
#include "util/files.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::ConsoleSession;

TEST(Locat0, PairIndexOfTheStatisticsStore) {
  struct Case {
    std::int32_t ihd, iht, dof, start, index;
  } const cases[] = {
      {1, 1, 1, kLcnmot, kLcnmot},
      {37, 6, 6, kLcnmot, 7627},  // the last pair of the motion block
      {2, 3, 4, kLcnftq, kLcnftq + 2 * (2 + 6 + 3 * 222)},
  };
  for (const Case& c : cases) EXPECT_EQ(LOCAT0(222, 6, c.ihd, c.iht, c.dof, c.start), c.index);
}

std::vector<float> words_of(const std::filesystem::path& p) {
  const std::string bytes = ConsoleSession::read_file(p);
  std::vector<float> w(bytes.size() / 4);
  std::memcpy(w.data(), bytes.data(), w.size() * 4);
  return w;
}

class PassStatistics : public ::testing::Test {
 protected:
  void SetUp() override {
    tpcm.EDUNIT = 6;
    lay_out_response_store();
    QZOPEN("BARGEBOW", 0, 0, 0, kOwnMotionUnit, "test", 6, 0);
    QZOPEN("RELMOT", 0, 0, 0, kRelativeMotionUnit, "test", 6, 0);
  }
  void close() {
    platform::units().close(kOwnMotionUnit);
    platform::units().close(kRelativeMotionUnit);
  }
  ConsoleSession s_;
};

TEST_F(PassStatistics, RandomSeaOfThreeHeightsAndTwoHeadings) {
  tpcm.LRANDM = 1;
  tpcm.NSEAHG = 2;
  tpcm.NPARM = 3;
  HIMEM& h = himem;
  // Sea state 2 (height): m0 4, peak 11 s; roll, pitch, yaw variances 0.01, 0.04, 0.09 at heading 2, height 3.
  h.RLDUM(kLcnwv + 3) = 4.0f;
  h.RLDUM(kLcnwv + 5) = 11.0f;
  h.RLDUM(LOCAT0(222, 6, 2, 3, 4, kLcnmot)) = 0.01f;
  h.RLDUM(LOCAT0(222, 6, 2, 3, 5, kLcnmot)) = 0.04f;
  h.RLDUM(LOCAT0(222, 6, 2, 3, 6, kLcnmot)) = 0.09f;
  // Displacement of the first point at heading 1, height 2: components 1 and 2 combine.
  const std::int32_t K = kLcndsp + 2 * 1, J = 2 * 222;
  h.RLDUM(K) = 9.0f;
  h.RLDUM(K + J) = 16.0f;
  h.RLDUM(K + 2 * J + 1) = 36.0f;
  write_pass_statistics(kRoleBarge, "BARGEBOW");
  close();
  const std::vector<float> own = words_of(s_.dir() / "BARGEBOW");
  const std::vector<float> rel = words_of(s_.dir() / "RELMOT");
  ASSERT_EQ(own.size(), 6u * (7 + 5 * 2));  // headings outer, heights inner: S H1 H2 H3 D1 D2
  ASSERT_EQ(rel.size(), 6u * 5 * 2);
  // Group 2 (heading 1, height 2): S then D1 = (5, 0), D2 = (0, 6).
  const float* g2 = own.data() + 17;
  EXPECT_EQ(g2[0], 8.0f);
  EXPECT_EQ(g2[3], 11.0f);
  EXPECT_EQ(g2[7 + 6], 5.0f);
  EXPECT_EQ(g2[7 + 8], 0.0f);
  EXPECT_EQ(g2[7 + 9], 6.0f);
  // The last group (heading 2, height 3): roll, yaw, pitch in this order.
  const float* g6 = own.data() + 5 * 17;
  EXPECT_FLOAT_EQ(g6[4], 0.1f);
  EXPECT_FLOAT_EQ(g6[5], 0.3f);
  EXPECT_FLOAT_EQ(g6[6], 0.2f);
  EXPECT_FLOAT_EQ(pascom.WRLRMS, 0.1f);
  EXPECT_FLOAT_EQ(pascom.WPTRMS, 0.2f);
  EXPECT_FLOAT_EQ(pascom.WYWRMS, 0.3f);
}

TEST_F(PassStatistics, LoopCountsWithoutARandomSea) {
  struct Case {
    std::int32_t second_swell;
    std::size_t groups;
  } const cases[] = {{1, 4}, {0, 1}};
  for (const Case& c : cases) {
    tpcm.LSWELL = 1;
    tpcm.LSWEL2 = c.second_swell;
    himem.RLDUM(kLcnswl) = 1.0f;
    QZOPEN("TUGSTERN", 0, 0, 0, kOwnMotionUnit, "test", 6, 0);
    write_pass_statistics(kRoleTug, "TUGSTERN");
    platform::units().close(kOwnMotionUnit);
    const std::vector<float> own = words_of(s_.dir() / "TUGSTERN");
    ASSERT_EQ(own.size(), c.groups * 17);
    EXPECT_EQ(own[0], 0.0f);  // no sea
    EXPECT_EQ(own[1], 4.0f);  // swell height 4 sqrt(1)
  }
  close();
  EXPECT_EQ(ConsoleSession::read_file(s_.dir() / "RELMOT"), "");  // only the barge pass writes it
}

// A motion file the file system refuses (a file-size limit here, as a full
// disk) is a file error whose stop names the system's reason.
TEST_F(PassStatistics, AMotionFileTheDiskRefusesIsAFileErrorWithItsReason) {
  constexpr int kOtherStop = 99;
  s_.keyboard({""});
  const int status = testing::with_file_size_limit(0, [] {
    QZOPEN("TUGSTERN", 0, 0, 0, kOwnMotionUnit, "test", 6, 0);
    const MotionHeadingRecord r{};
    // Enough records to fill the stream's buffer, whose flush fails.
    const auto stop = testing::stop_of([&] {
      for (int i = 0; i < 100000; ++i) write_motion_record(kOwnMotionUnit, r, "TUGSTERN", kResponsePassLabel);
    });
    const bool expected =
        stop && stop->cause == "End of file or related file error in routine VESLSIM2: TUGSTERN (file too large)";
    return expected ? stop->status : kOtherStop;
  });
  EXPECT_EQ(status, platform::kExitError);
}

TEST_F(PassStatistics, ShortPartnerFileIsAFileError) {
  ConsoleSession::write_file(s_.dir() / "TUGSTERN", std::string(6, '\0'));
  QZOPEN("TUGSTERN", 0, 1, 0, kPartnerMotionUnit, "test", 6, 0);
  MotionHeadingRecord r{};
  s_.keyboard({""});
  EXPECT_EQ(testing::stop_status([&] { read_motion_record(kPartnerMotionUnit, r, "TUGSTERN", kResponsePassLabel); }),
            platform::kExitError);
  EXPECT_NE(s_.screen().find(" ++> End of file or related file error in routine VESLSIM2"), std::string::npos)
      << s_.screen();
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
