// The regular wave page and its line-extension form: the period table and
// its count, height or slope, the heading, the numbers that leave the page,
// the listing and the notes.
#include "pages/morreg.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pages/note_headings.hpp"
#include "pages/page_run.hpp"
#include "platform/units.hpp"
#include "records/codes.hpp"
#include "records/tpcm.hpp"
#include "support/check_messages.hpp"
#include "support/text_checks.hpp"
#include "util/creator_codes.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::count_of;
using testing::items_of;
using testing::last_page;
using testing::listed;
using testing::run_page;

// The title line of the page, as the screen shows it.
constexpr std::string_view kPageTitle = "****  Page 25: ";

void page25() { MORREG("25"); }

class RegularWaves : public ::testing::Test {
 protected:
  void SetUp() override {
    TPCM& t = tpcm;
    t.EDUNIT = platform::kScreenUnit;
    t.CREATR = kCreatorHarlox;
    for (int i = 1; i <= 100; ++i) t.T(i) = 4.0f + static_cast<float>(i);
    t.NWP = 7;
    t.SLPHT = 2.5f;
    t.WAVHDG(1) = 180.0f;
  }
};

TEST_F(RegularWaves, TheWholePage) {
  const std::string expected =
      "             ****  Page 25: Regular Wave Characteristics  ****\n"
      "\n"
      "\n"
      " 1) Number of different periods (Max 100):   7\n"
      " 2) Periods (seconds) --\n"
      "          5.00         6.00         7.00         8.00         9.00        10.00\n"
      "         11.00\n"
      " \n"
      " 3) Use constant wave height or wave slope:  height\n"
      " 4) Wave height .............................       2.50 feet           \n"
      "\n"
      " 6) Wave heading ............................     180.00 degrees\n"
      " \n Enter number of selection (\"H\" for help): ";
  EXPECT_EQ(run_page(page25, {""}), std::string(platform::kClearMark) + "\n" + expected + "\n");
}

TEST_F(RegularWaves, CountsAndThePeriodTable) {
  TPCM& t = tpcm;
  // No periods: no item-2 line, but item 2 still opens the table.
  t.NWP = 0;
  std::string screen = run_page(page25, {"2", "", ""});
  EXPECT_EQ(items_of(last_page(screen, kPageTitle)), "1 3 4 6");
  EXPECT_NE(screen.find("   -- Table of periods (seconds) --\n\n\n   1) Auto repeat\n"), std::string::npos);
  // A count beyond the table from a file: its 100 periods, and a table of 100
  // rows that stops nothing; typing a count clamps it.
  t.NWP = 200;
  screen = run_page(page25, {"2", "", "1", "150", ""});
  EXPECT_NE(screen.find("       101.00       102.00       103.00       104.00\n \n"), std::string::npos);
  EXPECT_NE(screen.find(" 101) Auto repeat"), std::string::npos);
  EXPECT_EQ(screen.find("Array overflow"), std::string::npos);
  EXPECT_NE(screen.find(" 1) Number of different periods (Max 100): 200\n Enter new value: 150\n"), std::string::npos);
  EXPECT_EQ(t.NWP, 100);
  // A negative count lists the whole table too, and typing one gives 0.
  t.NWP = -4;
  screen = run_page(page25, {"2", "", "1", "-5", ""});
  EXPECT_NE(screen.find(" 2) Periods (seconds) --\n"), std::string::npos);
  EXPECT_NE(screen.find("       104.00\n \n"), std::string::npos);
  EXPECT_EQ(t.NWP, 0);
}

TEST_F(RegularWaves, AutoRepeatFillsTheWholeTable) {
  TPCM& t = tpcm;
  t.NWP = 20;
  run_page(page25, {"2", "21", "0", "10", "", ""});
  EXPECT_EQ(t.T(1), 0.0f);
  EXPECT_EQ(t.T(20), 190.0f);
  EXPECT_EQ(t.T(100), 990.0f);
  EXPECT_EQ(t.NWP, 20);
}

TEST_F(RegularWaves, SlopeAndHeading) {
  TPCM& t = tpcm;
  const std::string screen = run_page(page25, {"3", "4", "3", "6", "90", ""});
  EXPECT_EQ(t.LSLPHT, 1);
  EXPECT_EQ(t.SLPHT, 3.0f);
  EXPECT_EQ(t.WAVHDG(1), 90.0f);
  EXPECT_NE(last_page(screen, kPageTitle).find(" 3) Use constant wave height or wave slope:  slope \n"
                                   " 4) Wave slope  .............................       3.00 degrees        \n"),
            std::string::npos);
  // With irregular waves or a swell on, the heading is not this page's.
  for (std::int32_t TPCM::*on : {&TPCM::LRANDM, &TPCM::LSWELL}) {
    t.LRANDM = 0;
    t.LSWELL = 0;
    t.*on = 1;
    const std::string hidden = run_page(page25, {"6", ""});
    EXPECT_EQ(items_of(last_page(hidden, kPageTitle)), "1 2 3 4");
    EXPECT_EQ(count_of(hidden, "Enter new value"), 0u);
  }
  EXPECT_EQ(t.WAVHDG(1), 90.0f);
  // Batch mode asks with the item's words.
  t.IBATCH = 1;
  EXPECT_NE(run_page(page25, {"3", "0", ""}).find("Enter 1 for \"Slope\", 0 for \"Height\": "), std::string::npos);
  EXPECT_EQ(t.LSLPHT, 0);
}

TEST_F(RegularWaves, TheLineExtensionForm) {
  TPCM& t = tpcm;
  t.v1.LEXTND = 1;
  t.LSLPHT = 1;
  t.NUNTS = kUnitsMetric;
  const std::string screen = run_page(page25, {"6", "3", "4", "1.5", ""});
  EXPECT_NE(screen.find("            ****  Page 25: Line Extension Characteristics  ****\n\n\n"), std::string::npos);
  EXPECT_EQ(items_of(last_page(screen, kPageTitle)), "1 2 4");
  EXPECT_NE(last_page(screen, kPageTitle).find(" 4) Line extension amplitude:       1.50 meters         \n"), std::string::npos);
  // The drawing undoes the slope switch; heading refused.
  EXPECT_EQ(t.LSLPHT, 0);
  EXPECT_EQ(t.WAVHDG(1), 180.0f);
  t.CREATR = kCreatorViza;
  EXPECT_NE(run_page(page25, {""}).find(" 4) Viza extension amplitude:"), std::string::npos);
}

TEST_F(RegularWaves, NumbersThatRedrawAndNumbersThatLeave) {
  std::string screen = run_page(page25, {"5", "7"});
  EXPECT_EQ(count_of(screen, "Regular Wave Characteristics"), 2u);
  EXPECT_EQ(tpcm.LBACK, 7);
  run_page(page25, {"J3"});
  EXPECT_EQ(tpcm.LBACK, kNavJump);
  EXPECT_EQ(tpcm.IPAG, 3);
}

TEST_F(RegularWaves, Listing) {
  const std::string listing = listed(page25);
  EXPECT_EQ(count_of(listing, "Regular Wave Characteristics"), 1u);
  EXPECT_NE(listing.find("         11.00\n"), std::string::npos);
}

TEST_F(RegularWaves, HelpNotes) {
  testing::check_help(page25,
                      {{"?", 3, {"2", "3 -> 4", "6"}, "MUST be equally spaced"},
                       {"?1", 1, {" 1"}, " ++> Sorry, no help for this line..."},
                       {"?4", 1, {" 4"},
                        "     Note: If a \"mooring extension\" option is in effect, the amplitude of the \n"
                        "     extensions must be specified here.\n"},
                       {"?5", 1, {" 5"}, " ++> Sorry, no help for this line..."},
                       {"?6", 1, {" 6"}, "direction toward which the waves travel"}},
                      "                  ****  Regular Wave Definition Notes  ****\n");
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
