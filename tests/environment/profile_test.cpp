// The current profile of the run from each source, its smallest depth step,
// the profile file at and beyond its room, the direction note, and the one
// build per run.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "environment/profile.hpp"
#include "platform/process.hpp"
#include "records/curprof.hpp"
#include "records/tpcm.hpp"
#include "support/check_messages.hpp"
#include "support/console_session.hpp"
#include "support/stops.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::ConsoleSession;
using testing::stop_status;

// Builds the depth profile of the current with CURPROF_INIT and checks the rows left in curprof,
// the depth step it returns and the text on the screen. A test picks the source through tpcm
// (LCURNT, LCSTCR) and, for source 3, writes CRNTPROF.txt before build(). The built profile
// outlives the call, so a second source within one test takes effect only after
// reset_profile_state().
class Profile : public ::testing::Test {
 protected:
  void SetUp() override {
    tpcm.DEPTH = 100.0f;
    tpcm.CURSPD = 2.0f;
    tpcm.CURHDG = 30.0f;
    tpcm.LCURNT = 1;
  }
  // The step starts at -1, which no test expects, so a call that leaves it unset fails the check.
  float build(float draft = 10.0f) {
    float dz = -1.0f;
    CURPROF_INIT(draft, dz, 6, 5);
    return dz;
  }
  void file(const std::string& text) { ConsoleSession::write_file(s_.dir() / "CRNTPROF.txt", text); }
  ConsoleSession s_;
};

TEST_F(Profile, StillWater) {
  tpcm.LCURNT = 0;
  EXPECT_FLOAT_EQ(build(), 50.0f);
  EXPECT_EQ(curprof.NCURNTPF, 2);
  EXPECT_EQ(tpcm.CURSPD, 0.0f);
  EXPECT_FLOAT_EQ(curprof.DPTHIPF(1), 50.0f);
  EXPECT_FLOAT_EQ(curprof.DPTHIPF(2), 100.0f);
  EXPECT_EQ(curprof.VELIPF(1), 0.0f);
  EXPECT_EQ(curprof.CURHDGPF(2), 0.0f);
}

TEST_F(Profile, SeventhPowerLaw) {
  tpcm.LCSTCR = 0;
  EXPECT_NEAR(build(), 2.5, 1e-5);
  ASSERT_EQ(curprof.NCURNTPF, 7);
  // The spacing tightens towards the bottom, so the last pair sets the step: 100 - 97.5 = 2.5.
  const double z[7] = {30, 60, 70, 80, 90, 97.5, 100};
  for (int j = 1; j <= 7; ++j) {
    EXPECT_NEAR(curprof.DPTHIPF(j), z[j - 1], 1e-4);
    EXPECT_NEAR(curprof.VELIPF(j), 2 * std::pow(1 - z[j - 1] / 100, 1.0 / 7), 1e-5);
    EXPECT_EQ(curprof.CURHDGPF(j), 30.0f);
  }
  EXPECT_NEAR(curprof.VELIPF(1), 1.90065, 1e-5);
  // A point at 120 in water 100 deep gives 1 - 1.2 = -0.2, whose seventh root through pow is no
  // number; 0 is expected.
  EXPECT_EQ(VONE7TH(100, 120), 0.0f);
}

TEST_F(Profile, UniformAndEditorTable) {
  tpcm.LCSTCR = 1;
  EXPECT_NEAR(build(), 20.0, 1e-5);
  EXPECT_EQ(curprof.NCURNTPF, 5);
  EXPECT_EQ(curprof.VELIPF(5), 2.0f);

  reset_profile_state();
  tpcm.LCSTCR = 2;
  tpcm.NCURNT = 9;  // a damaged count: only the five rows exist
  // Depths of 10, 40, 90, 160 and 250: the gaps are 30 or more, so the step of 10 is the first
  // row's distance from the surface. The last row stays at 250 though DEPTH is 100.
  for (int j = 1; j <= 5; ++j) {
    tpcm.DPTHI(j) = 10.0f * static_cast<float>(j * j);
    tpcm.VELI(j) = 1.0f;
  }
  EXPECT_FLOAT_EQ(build(), 10.0f);
  EXPECT_EQ(curprof.NCURNTPF, 5);
  EXPECT_EQ(curprof.DPTHIPF(5), 250.0f);
  reset_profile_state();
  tpcm.NCURNT = 0;
  build();
  EXPECT_EQ(curprof.NCURNTPF, 1);
}

// The second build() must ignore both changed inputs: a fresh power-law profile would have 7 rows
// and a step of 2.5.
TEST_F(Profile, BuiltOncePerRun) {
  tpcm.LCSTCR = 1;
  build();
  tpcm.LCSTCR = 0;
  tpcm.CURSPD = 5.0f;
  EXPECT_NEAR(build(), 20.0, 1e-5);  // the step of the stored profile
  EXPECT_EQ(curprof.NCURNTPF, 5);
  EXPECT_EQ(curprof.VELIPF(1), 2.0f);
}

TEST_F(Profile, FileAtItsRoomAndSpacingAsRead) {
  tpcm.LCSTCR = 3;
  std::string t = "101\n";
  for (int j = 1; j <= 101; ++j) t += std::to_string(j) + ", 1.5, 30\n";
  // Row 3 becomes 2, so the depths run 1, 2, 2, 4 and the smallest step is 0; the repeat is
  // accepted, not refused.
  t.replace(t.find("\n3, 1.5, 30"), 11, "\n2, 1.5, 30");  // a repeated depth
  file(t);
  EXPECT_EQ(build(), 0.0f);
  EXPECT_EQ(curprof.NCURNTPF, 101);
  EXPECT_EQ(curprof.DPTHIPF(101), 101.0f);
  EXPECT_EQ(s_.screen(), "");  // the heading never changes
}

// The heading turns at 5 and again at 8, both above the draft of 10, yet one note is expected. The
// step of 2 is the first row's depth; the other gaps are 3, 3 and 12.
TEST_F(Profile, DirectionNoteOnceForTurnsAboveTheDraft) {
  tpcm.LCSTCR = 3;
  file("4\n2 1 40\n5 1 50\n8 1 30\n20 1 90\n");
  s_.keyboard({""});
  EXPECT_FLOAT_EQ(build(10.0f), 2.0f);
  EXPECT_EQ(testing::count_of(s_.screen(), " ++>  Note: The current direction specified in CRNTPROF.txt changes at a depth\n"
                                           "      less than vessel draft; vessel forces are computed assuming constant\n"
                                           "      current direction down to the vessel draft. Mooring line and riser forces\n"
                                           "      will, however, reflect the current direction as specified in CRNTPROF.txt.\n"),
            1u)
      << s_.screen();
  EXPECT_EQ(curprof.CURHDGPF(4), 90.0f);

  reset_profile_state();
  s_.keyboard({});
  file("2\n5 1 30\n20 1 90\n");  // turns only below the draft
  build(10.0f);
  EXPECT_EQ(s_.screen(), "");
}

struct BadProfile {
  const char* name;
  const char* text;  // nullptr: no file
  std::string report;
};

class ProfileFailures : public Profile, public ::testing::WithParamInterface<BadProfile> {};

TEST_P(ProfileFailures, ReportedThenTheRunEnds) {
  tpcm.LCSTCR = 3;
  if (GetParam().text != nullptr) file(GetParam().text);
  s_.keyboard({"", ""});
  EXPECT_EQ(stop_status([&] { build(); }), platform::kExitError);
  EXPECT_NE(s_.screen().find(GetParam().report), std::string::npos) << s_.screen();
}

// TooMany and Empty hold a count alone, so the count is refused before a row is needed; Short
// promises three rows and has two.
INSTANTIATE_TEST_SUITE_P(
    Files, ProfileFailures,
    ::testing::Values(
        BadProfile{"Missing", nullptr, "\n ++>  User-supplied current profile \"CRNTPROF.txt\" not found\n\n"},
        BadProfile{"TooMany", "102\n",
                   "\n ++>  User-supplied current profile array in CRNTPROF.txt\n"
                   "      dimension = [102] out of range; allowable\n      dimension = [101]\n\n"},
        BadProfile{"Empty", "0\n", "      dimension = [  0] out of range; allowable\n"},
        BadProfile{"Short", "3\n10 1 30\n20 1 30\n",
                   " ++> End of file or related file error in routine CURPROF_INIT\n     file name CRNTPROF.txt\n"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
