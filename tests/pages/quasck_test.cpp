// The low-frequency dynamics selection page: its lines, the damping items and
// the check that keeps a non-positive user damping from leaving the page,
// the help notes and the listing.
#include "pages/quasck.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pages/note_headings.hpp"
#include "pages/page_run.hpp"
#include "platform/units.hpp"
#include "records/tpcm.hpp"
#include "support/check_messages.hpp"
#include "support/text_checks.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::count_of;
using testing::items_of;
using testing::last_page;
using testing::listed;
using testing::run_page;

// The title line of the page, as the screen shows it.
constexpr std::string_view kPageTitle = "****  Page 21: ";

void page21() {
  TPCM& t = tpcm;
  VesselBlock& b = t.v1;
  const std::int32_t KBD = platform::kKeyboardUnit;
  QUASCK(t.LBACK, b.LQUAS, t.EDUNIT, KBD, t.IPAG, t.IBATCH, t.LCOPY, "21", b.LSGLFD, b.LSWLFD, b.LYWLFD, b.SGLFDP,
         b.SWLFDP, b.YWLFDP);
}

const std::string kRefusal =
    "\n >>> User-specified damping must be positive definite.\n \n Press <RETURN> to continue: ";

class Dynamics : public ::testing::Test {
 protected:
  void SetUp() override {
    tpcm.EDUNIT = platform::kScreenUnit;
    tpcm.v1.LQUAS = 1;
  }
};

TEST_F(Dynamics, TheLinesOfTheNewCaseAndOfUserDamping) {
  VesselBlock& b = tpcm.v1;
  std::string screen = run_page(page21, {""});
  const std::string computed =
      "            ****  Page 21: Low-frequency dynamics selection  ****\n"
      "\n"
      "\n"
      " 1) Calculate low-frequency dynamics: ............. Yes\n"
      "\n"
      " 2) Low-frequency surge damping is ................  Computed      \n"
      " 4) Low-frequency sway  damping is ................  Computed      \n"
      " 6) Low-frequency  yaw  damping is ................  Computed      \n"
      " \n Enter number of selection (\"H\" for help): ";
  EXPECT_EQ(screen, std::string(platform::kClearMark) + "\n" + computed + "\n");
  b.LSWLFD = 1;
  b.SWLFDP = 4.5f;
  b.LYWLFD = 1;
  b.YWLFDP = 2.0f;
  screen = run_page(page21, {""});
  EXPECT_NE(screen.find(" 4) Low-frequency sway  damping is ................  User-specified\n"
                        " 5) Sway damping (percent of critical) ............      4.50\n"
                        " 6) Low-frequency  yaw  damping is ................  User-specified\n"
                        " 7) Yaw damping (percent of critical) .............      2.00\n"),
            std::string::npos);
  EXPECT_EQ(items_of(last_page(screen, kPageTitle)), "1 2 4 5 6 7");
  // Off: item 1 alone, and the user values survive.
  b.LQUAS = 0;
  screen = run_page(page21, {""});
  EXPECT_EQ(items_of(last_page(screen, kPageTitle)), "1");
  EXPECT_NE(screen.find(" 1) Calculate low-frequency dynamics: ............. No \n"), std::string::npos);
  EXPECT_EQ(b.SWLFDP, 4.5f);
  b.LQUAS = 2;
  EXPECT_NE(run_page(page21, {""}).find("............. Awk\n"), std::string::npos);
}

TEST_F(Dynamics, UserDampingIsAskedAtOnceAndMustBePositiveToLeave) {
  VesselBlock& b = tpcm.v1;
  // 2 sets surge to user-specified and asks; a blank keeps 0.00; leaving is
  // refused until a positive value is typed.
  const std::string screen = run_page(page21, {"2", "", "", "", "B", "", "3", "5", "B"});
  EXPECT_EQ(b.LSGLFD, 1);
  EXPECT_EQ(b.SGLFDP, 5.0f);
  EXPECT_EQ(tpcm.LBACK, kNavBack);
  EXPECT_EQ(count_of(screen, kRefusal), 2u);
  EXPECT_NE(screen.find("): 2\n 3) Surge damping (percent of critical) ...........       .00\n Enter new value: \n"),
            std::string::npos);
}

// Each user damping, at 0 and just below it, keeps the page from being
// left, as the run's checks refuse them (they say "positive"); the least
// positive value typed lets go.
TEST_F(Dynamics, EachUserDampingMustBePositive) {
  struct Row {
    std::int32_t VesselBlock::*user;  // its switch
    float VesselBlock::*damping;
    float value;
    bool refused;
  };
  const Row rows[] = {
      {&VesselBlock::LSGLFD, &VesselBlock::SGLFDP, 0.0f, true},
      {&VesselBlock::LSGLFD, &VesselBlock::SGLFDP, -0.01f, true},
      {&VesselBlock::LSWLFD, &VesselBlock::SWLFDP, 0.0f, true},
      {&VesselBlock::LSWLFD, &VesselBlock::SWLFDP, -0.01f, true},
      {&VesselBlock::LYWLFD, &VesselBlock::YWLFDP, 0.0f, true},
      {&VesselBlock::LYWLFD, &VesselBlock::YWLFDP, -0.01f, true},
      {&VesselBlock::LYWLFD, &VesselBlock::YWLFDP, 0.01f, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.value);
    VesselBlock& b = tpcm.v1;
    b.LQUAS = 1;
    b.LSGLFD = b.LSWLFD = b.LYWLFD = 0;
    b.*r.user = 1;
    b.*r.damping = r.value;
    // Leaving; when refused, the pause, then the dynamics switched off.
    const std::vector<std::string> keys =
        r.refused ? std::vector<std::string>{"", "", "1", ""} : std::vector<std::string>{""};
    const std::string screen = run_page(page21, keys);
    EXPECT_EQ(count_of(screen, kRefusal), r.refused ? 1u : 0u);
    EXPECT_EQ(b.LQUAS, r.refused ? 0 : 1);
  }
}

TEST_F(Dynamics, TheCheckAppliesOnlyWhileTheDynamicsAreOn) {
  VesselBlock& b = tpcm.v1;
  b.LSWLFD = 1;
  b.SWLFDP = -1.0f;
  // The redraw code and a jump are refused too; switching the dynamics off lets go.
  const std::string screen = run_page(page21, {"!", "", "J3", "", "1", "J3"});
  EXPECT_EQ(count_of(screen, kRefusal), 2u);
  EXPECT_EQ(tpcm.LBACK, kNavJump);
  EXPECT_EQ(b.LQUAS, 0);
  EXPECT_EQ(b.SWLFDP, -1.0f);
  EXPECT_EQ(b.LSWLFD, 1);
}

TEST_F(Dynamics, ItemsAcceptedWhetherShownOrNot) {
  VesselBlock& b = tpcm.v1;
  // Computed: 3 only redraws. Off: 4 still toggles sway and asks its value.
  run_page(page21, {"3", ""});
  EXPECT_EQ(b.SGLFDP, 0.0f);
  b.LQUAS = 0;
  const std::string screen = run_page(page21, {"4", "2.5", "8", "11", "12", ""});
  EXPECT_EQ(b.LSWLFD, 1);
  EXPECT_EQ(b.SWLFDP, 2.5f);
  EXPECT_EQ(b.LQUAS, 0);  // 8 to 11 act as any number without an item
  EXPECT_EQ(count_of(screen, "Page 21"), 5u);
  // Switching a mode back to computed keeps its value.
  b.LQUAS = 1;
  run_page(page21, {"4", ""});
  EXPECT_EQ(b.LSWLFD, 0);
  EXPECT_EQ(b.SWLFDP, 2.5f);
}

TEST_F(Dynamics, BatchModeAsks) {
  tpcm.IBATCH = 1;
  const std::string screen = run_page(page21, {"6", "1", "3.5", "1", "5", ""});
  EXPECT_EQ(tpcm.v1.LYWLFD, 1);
  EXPECT_EQ(tpcm.v1.YWLFDP, 3.5f);
  EXPECT_EQ(tpcm.v1.LQUAS, 1);  // 5 is neither 0 nor 1
  EXPECT_NE(screen.find("Enter 1 for \"Specified\", 0 for \"Computed\": 1\n"), std::string::npos);
  EXPECT_NE(screen.find("Enter 1 for \"Yes\", 0 for \"No\": 5\n"), std::string::npos);
}

TEST_F(Dynamics, HelpNotes) {
  testing::check_help(page21,
                      {{"?", 1, {"1", "2+"}, "     influenced by environmental changes.\n"},
                       {"?1", 1, {" 1"}, "     system statics output will be produced.\n"},
                       {"?3", 1, {" 3"}, "     \"equivalent linear\" damping will change when, for \n"},
                       {"?8", 1, {" 8"}, "\n ++> Sorry, no help for this line...\n\n"},
                       {"?12", 1, {"12"}, "\n ++> Sorry, no help for this line...\n\n"}},
                      "                 ****  Low-Frequency Dynamics Notes  ****\n");
  EXPECT_NE(run_page(page21, testing::help_keys("?", 1))
                .find(" ++> Item Number  1\n\n     If this item is \"No\", Low-Frequency and wave-frequency \n"),
            std::string::npos);
}

TEST_F(Dynamics, ListingNeverChecks) {
  tpcm.v1.LSGLFD = 1;
  const std::string listing = listed(page21);
  EXPECT_EQ(items_of(listing), "1 2 3 4 6");
  EXPECT_EQ(listing.find("positive definite"), std::string::npos);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
