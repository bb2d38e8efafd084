// The current page and its profile table: the items each choice shows, the
// derived white-spectrum level, the two option lists, the hand-over to the
// table and back, the table's commands and exit checks, the help notes and
// the listing.
#include "pages/curent.hpp"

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
constexpr std::string_view kPageTitle = "                 ****  Page 23: Current Conditions  ****";

// The page as a plain function that the runner can call. A first argument of 0 shows the spectrum
// items and 1, in the next wrapper, hides them.
void page23() { CURENT(0, "23"); }
void page23_without_spectrum() { CURENT(1, "23"); }

// Starts from two profile rows and the screen as output unit. The row count matters to the tests,
// because it decides whether choosing the table opens it at once or asks for a count first, and it
// shifts the numbers of the table's commands.
class Current : public ::testing::Test {
 protected:
  void SetUp() override {
    tpcm.EDUNIT = platform::kScreenUnit;
    tpcm.CREATR = kCreatorHarlox;
    tpcm.NCURNT = 2;
    tpcm.LCURNT = 1;
  }
};

TEST_F(Current, TheWholePageOfASteadyCurrent) {
  tpcm.CURSPD = 2.5f;
  tpcm.CURHDG = 90.0f;
  const std::string screen = run_page(page23, {""});
  const std::string expected = std::string(platform::kClearMark) +
                               "\n                 ****  Page 23: Current Conditions  ****\n"
                               "\n\n\n"
                               "  1) Current speed ..............................       2.50 knots\n"
                               "  2) Current heading  ...........................      90.00 degrees\n"
                               "  3) Current variation with depth ............... 1/7 power law                \n"
                               "\n"
                               "  6) Current spectral type ...................... Steady current               \n"
                               " \n Enter number of selection (\"H\" for help): ";
  // Only the start of the screen is compared, because the echoed answer follows the prompt.
  EXPECT_EQ(screen.substr(0, expected.size()), expected);
  EXPECT_EQ(tpcm.LBACK, 0);
  // Hidden items, and numbers without an item, only draw the page again.
  const std::string again = run_page(page23, {"4", "5", "7", "8", "B"});
  EXPECT_EQ(count_of(again, "Page 23: Current Conditions"), 5u);
  EXPECT_EQ(count_of(again, "Enter new value"), 0u);
  EXPECT_EQ(count_of(again, "++> Enter Current Speed"), 0u);
  EXPECT_EQ(tpcm.LBACK, kNavBack);
}

// Items 4 and 5 appear only for profile 2, the table. Item 7 appears for the white spectrum, and
// for the tension-leg product with a point spectrum as well. Hiding the spectrum removes items 6
// and 7 even when the stored type is 3.
TEST_F(Current, ItemsByProfileSpectrumAndProduct) {
  struct Row {
    const char* what;
    std::int32_t creator, profile, spectrum;
    bool without_spectrum;
    std::string items;
  };
  const std::vector<Row> rows = {
      {"steady", kCreatorHarlox, 0, 0, false, "1 2 3 6"},
      {"legacy table", kCreatorHarlox, 2, 0, false, "1 2 3 4 5 6"},
      {"point spectrum", kCreatorHarlox, 1, 1, false, "1 2 3 6"},
      {"white spectrum", kCreatorHarlox, 3, 3, false, "1 2 3 6 7"},
      {"tension-leg case, point spectrum", kCreatorTlp, 0, 1, false, "1 2 3 6 7"},
      {"tension-leg case, steady", kCreatorTlp, 0, 0, false, "1 2 3 6"},
      {"spectrum hidden", kCreatorHarlox, 2, 3, true, "1 2 3 4 5"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    tpcm.CREATR = r.creator;
    tpcm.LCSTCR = r.profile;
    tpcm.CURTYP = r.spectrum;
    const std::string screen = run_page(r.without_spectrum ? page23_without_spectrum : page23, {""});
    EXPECT_EQ(items_of(last_page(screen, kPageTitle)), r.items);
  }
}

TEST_F(Current, TheWhiteSpectrumLevel) {
  // The root mean square speed is 2 * 0.1 = 0.2, its square 0.04, and 2.846 / 0.1257 is about
  // 22.64, which gives 0.9056. The expression is grouped this way on purpose: CURDEN is compared
  // for exact equality, and another order of the float operations could round differently.
  const float english = (2.0f * 0.1f) * (2.0f * 0.1f) * (2.846f / 0.1257f);
  EXPECT_NEAR(english, 0.9056, 1e-4);
  // Item 1 takes the speed 2; item 6 with choice 4 selects the white spectrum and then asks for
  // the fraction, 0.1. The final blank line leaves the page.
  const std::string screen = run_page(page23, {"1", "2", "6", "4", "0.1", ""});
  EXPECT_EQ(tpcm.CURTYP, 3);
  EXPECT_EQ(tpcm.RMS_CRNT, 0.1f);
  EXPECT_EQ(tpcm.CURDEN, english);
  EXPECT_NE(last_page(screen, kPageTitle).find("     Current speed spectral density ............. 0.906E+00 feet^2/sec       \n"
                                   "\n  7) Fractional RMS current variation ...........        .100\n"),
            std::string::npos);
  // A new speed, and a new fraction, give a new level.
  run_page(page23, {"1", "4", ""});
  // The level grows with the square of the speed, so going from 2 to 4 multiplies it by 4. Halving
  // the fraction to 0.05 afterwards brings the product back to 0.2 and the level back to its first
  // value.
  EXPECT_FLOAT_EQ(tpcm.CURDEN, 4.0f * english);
  run_page(page23, {"7", "0.05", ""});
  EXPECT_FLOAT_EQ(tpcm.CURDEN, english);
  // Metric: 0.04 x 0.2644 / 0.1257.
  tpcm.NUNTS = kUnitsMetric;
  // The spectrum type is still the white one from the earlier runs, so item 7 is available without
  // choosing it again.
  const std::string metric = run_page(page23, {"1", "2", "7", "0.1", ""});
  EXPECT_NEAR(tpcm.CURDEN, 0.084137, 1e-6);
  EXPECT_NE(last_page(metric, kPageTitle).find(" 0.841E-01 meters^2/sec     \n"), std::string::npos);
}

// The list is shown four times: for the first "6", after the refused "9", and once for each of the
// two later visits. Choice n is stored as n - 1, so choice 2 asks for a level and choice 3, which
// ends as type 2, does not.
TEST_F(Current, TheSpectrumList) {
  tpcm.CURDEN = 0.5f;
  // A number above 4 shows the list again; a letter goes back unchanged.
  const std::string screen = run_page(page23, {"6", "9", "B", "6", "2", "0.25", "6", "3", ""});
  EXPECT_EQ(count_of(screen, " -- Current Spectral Type --\n\n\n 1)  Steady current"), 4u);
  EXPECT_EQ(tpcm.CURTYP, 2);
  EXPECT_EQ(tpcm.CURDEN, 0.25f);  // typed for the point spectrum, kept by the file type
  EXPECT_NE(screen.find("\n 4)  Band-limited white spectrum"), std::string::npos);
}

TEST_F(Current, ChoosingTheTableOpensItOrAsksTheCount) {
  // A new case: two rows of zeros at once; aborting restores the power law.
  std::string screen = run_page(page23, {"3", "3", "6", ""});
  EXPECT_NE(screen.find(" ++> Enter Current Speed Profile Specification\n"), std::string::npos);
  EXPECT_NE(screen.find("  1)          .00         .00\n  2)          .00         .00\n"), std::string::npos);
  EXPECT_EQ(tpcm.LCSTCR, 0);
  EXPECT_EQ(tpcm.LBACK, 0);
  // "B" in the table reads as the abort's code: the choice goes back too.
  tpcm.DPTHI(1) = 10.0f;
  run_page(page23, {"3", "3", "B", ""});
  EXPECT_EQ(tpcm.LCSTCR, 0);
  // No rows: the count is asked first, and the page comes back without the table.
  tpcm.NCURNT = 0;
  // The third "3" answers the question for the count and is not a menu choice. The profile choice
  // stays at 2 because no table was opened that could have been aborted.
  screen = run_page(page23, {"3", "3", "3", ""});
  EXPECT_EQ(tpcm.LCSTCR, 2);
  EXPECT_EQ(tpcm.NCURNT, 3);
  EXPECT_NE(screen.find("\n\n\n  4) Number of points in current profile (Max 5)          0\n Enter new value: 3\n"),
            std::string::npos);
  EXPECT_EQ(count_of(screen, "++> Enter Current Speed"), 0u);
  // The table choice again only redraws; item 5 opens the table, whose abort keeps the choice.
  screen = run_page(page23, {"3", "3", "5", "7", ""});
  EXPECT_EQ(count_of(screen, "++> Enter Current Speed"), 1u);
  EXPECT_EQ(tpcm.LCSTCR, 2);
}

// The list appears for "3", again after each of "B", "F" and "5", and once more for the second
// "3", five times in total. Choice 4 is stored as 3. Unlike in the spectrum list, "B" does not
// leave here.
TEST_F(Current, TheProfileList) {
  tpcm.LCSTCR = 1;
  // Letters and numbers above 4 show the list again; a blank keeps the choice.
  const std::string screen = run_page(page23, {"3", "B", "F", "5", "", "3", "4", ""});
  EXPECT_EQ(count_of(screen, "\n\n +++ Current Profile Specification Options +++\n\n 1)  1/7 power law "), 5u);
  EXPECT_EQ(tpcm.LCSTCR, 3);
  EXPECT_NE(screen.find("\n 2)  No variation  "), std::string::npos);
  EXPECT_NE(last_page(screen, kPageTitle).find(" User-Specified (CRNTPROF)"), std::string::npos);
  // A stored choice outside the list shows a blank name.
  tpcm.LCSTCR = 9;
  EXPECT_NE(last_page(run_page(page23, {""}), kPageTitle).find("  3) Current variation with depth ..............." +
                                                   std::string(30, ' ') + "\n"),
            std::string::npos);
}

// A count above the five slots is cut to 5, a letter reads as 0, and a blank line leaves the
// stored count as it is.
TEST_F(Current, TheRowCountItem) {
  tpcm.LCSTCR = 2;
  run_page(page23, {"4", "9", ""});
  EXPECT_EQ(tpcm.NCURNT, 5);
  run_page(page23, {"4", "B", ""});
  EXPECT_EQ(tpcm.NCURNT, 0);
  run_page(page23, {"4", "", ""});
  EXPECT_EQ(tpcm.NCURNT, 0);
}

// The blank keys page through the notes, and what follows them answers the list that was open. A
// plain "?" walks through each note in turn, while "?n" shows the one for line n or an apology if
// there is none.
TEST_F(Current, HelpNotes) {
  struct Row {
    std::vector<std::string> keys;
    std::vector<std::string> headings;
    std::string phrase;
  };
  const std::vector<Row> rows = {
      {{"?", "", "", "", "", "", ""}, {"1", "2", "3", "4", "5", "6", "7"}, "Speed = (Surface Current)*{1 - H/D}^(1/7)."},
      {{"?3", "", ""}, {" 3"}, "\"1/7 power law\""},
      {{"?9", "", ""}, {" 9"}, " ++> Sorry, no help for this line..."},
      {{"6", "?", "", "", "", "B", ""}, {"1", "2", "3", "4"}, "So = [(Vrms)^2]/(dW)"},
      {{"3", "?4", "", "1", ""}, {" 4"}, "CRNTPROF.txt"},
      {{"3", "?", "", "", "", "1", ""}, {"1", "2", "3", "4"}, "No variation"},
  };
  for (const Row& r : rows) {
    // Labels a failure with the first two keys, so each row needs at least two.
    SCOPED_TRACE(r.keys.front() + r.keys[1]);
    const std::string screen = run_page(page23, r.keys);
    EXPECT_EQ(testing::note_headings(screen), r.headings);
    EXPECT_NE(screen.find(r.phrase), std::string::npos);
  }
  // The tension-leg product adds a second note under heading 7.
  tpcm.CREATR = kCreatorTlp;
  const std::string tlp = run_page(page23, {"?7", "", ""});
  EXPECT_EQ(testing::note_headings(tlp), (std::vector<std::string>{" 7", " 7"}));
  EXPECT_NE(tlp.find("tendon and riser loads"), std::string::npos);
}

// A listing prints the page once and the table after it without reading a command. With a single
// row the commands start at 2, directly after the last row number.
TEST_F(Current, ListingWithTheTable) {
  tpcm.LCSTCR = 2;
  tpcm.NCURNT = 1;
  tpcm.DPTHI(1) = 100.0f;
  tpcm.VELI(1) = 0.5f;
  const std::string listing = listed(page23);
  EXPECT_EQ(count_of(listing, "****  Page 23: Current Conditions  ****"), 1u);
  EXPECT_NE(listing.find("  1)       100.00         .50\n\n  2) Change the number of points in current profile\n"
                         "  3) Eliminate a row and collapse array\n  4) Insert a null row and expand array\n"
                         "  5) Abort entry\n"),
            std::string::npos);
  EXPECT_EQ(tpcm.LCOPY, 3);
}

// ---- The profile table on its own ----

class ProfileTable : public ::testing::Test {
 protected:
  void SetUp() override {
    tpcm.EDUNIT = platform::kScreenUnit;
    // The water depth for the exit check: a last row at 300 reaches the bottom, and a shallower
    // one must have no speed.
    tpcm.DEPTH = 300.0f;
  }
  // Fills only as many slots as it is given and leaves the rest untouched, along with NCURNT. A
  // test can therefore put values in hidden slots and set the visible count separately.
  void rows(std::vector<std::pair<float, float>> r) {
    for (std::size_t i = 0; i < r.size(); ++i) {
      tpcm.DPTHI(static_cast<int>(i) + 1) = r[i].first;
      tpcm.VELI(static_cast<int>(i) + 1) = r[i].second;
    }
  }
  // Runs the table alone on the record's arrays, without the page around it. The code with which
  // the table was left ends up in itemp, through the captured this.
  std::string run(std::vector<std::string> keys) {
    return run_page(
        [this] {
          CRNTIN("Current Speed Profile Specification", tpcm.DPTHI, tpcm.VELI, tpcm.CURSPD, tpcm.DEPTH, tpcm.NCURNT,
                 tpcm.EDUNIT, platform::kKeyboardUnit, itemp, tpcm.LCOPY);
        },
        std::move(keys));
  }
  std::vector<float> depths() const { return {tpcm.DPTHI(1), tpcm.DPTHI(2), tpcm.DPTHI(3), tpcm.DPTHI(4), tpcm.DPTHI(5)}; }
  std::vector<float> speeds() const { return {tpcm.VELI(1), tpcm.VELI(2), tpcm.VELI(3), tpcm.VELI(4), tpcm.VELI(5)}; }
  // Begins at 99, which is none of the codes the tests expect, so a table that failed to report
  // one would show.
  std::int32_t itemp = 99;
};

TEST_F(ProfileTable, TheScreen) {
  rows({{10, 1.5f}, {300, 0.8f}});
  tpcm.NCURNT = 2;
  // The last row lies at the water depth, so one blank line is enough to leave, with code 0.
  const std::string screen = run({""});
  const std::string expected = std::string(platform::kClearMark) +
                               "\n ++> Enter Current Speed Profile Specification\n"
                               "\n"
                               "        Depth Below    Current\n"
                               "          Surface       Speed\n"
                               "            (x)        (y, kts)\n"
                               "\n"
                               "  1)        10.00        1.50\n"
                               "  2)       300.00         .80\n"
                               "\n"
                               "  3) Change the number of points in current profile\n"
                               "  4) Eliminate a row and collapse array\n"
                               "  5) Insert a null row and expand array\n"
                               "  6) Abort entry\n";
  EXPECT_EQ(screen.substr(0, expected.size()), expected);
  EXPECT_EQ(itemp, 0);
}

// Still water everywhere, so that the table can always be left.
TEST_F(ProfileTable, InsertAndEliminateShiftAllFiveSlots) {
  rows({{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}});
  tpcm.NCURNT = 5;
  // With five rows, 7 eliminates and 8 inserts. Inserting at row 2 pushes the rest down one slot,
  // and the former fifth depth, 5, drops off the end because there is no room for it.
  run({"8", "2", ""});  // insert at row 2
  EXPECT_EQ(depths(), (std::vector<float>{1, 0, 2, 3, 4}));
  // Eliminating moves the later rows up by one. Row 5 has no successor to take its place, so its
  // own values stay.
  run({"7", "5", ""});  // eliminate row 5: no change
  EXPECT_EQ(depths(), (std::vector<float>{1, 0, 2, 3, 4}));
  // Removing row 2 turns 1, 0, 2, 3, 4 into 1, 2, 3, 4, 4: the last slot keeps a copy of what
  // moved up. The row numbers refused here lie outside 1 to 5.
  run({"7", "2", "7", "", "7", "0", "8", "6", ""});  // row 2 gone; a blank, 0 and 6 change nothing
  EXPECT_EQ(depths(), (std::vector<float>{1, 2, 3, 4, 4}));
  EXPECT_EQ(tpcm.NCURNT, 5);
  // With three rows the hidden slot 4 comes up as row 3.
  rows({{1, 0}, {2, 0}, {3, 0}, {40, 0}, {50, 0}});
  tpcm.NCURNT = 3;
  // Three rows renumber the commands: 5 eliminates, 7 aborts and "8" means nothing, so it is
  // ignored. The shift covers the hidden slots too, while the count stays at 3.
  const std::string screen = run({"5", "2", "8", ""});
  EXPECT_EQ(depths(), (std::vector<float>{1, 3, 40, 50, 50}));
  EXPECT_NE(screen.find("  3)        40.00         .00\n"), std::string::npos);
  EXPECT_EQ(tpcm.NCURNT, 3);
}

TEST_F(ProfileTable, RowEntryWalksOnFromTheRowTyped) {
  rows({{10, 1}, {20, 0.8f}, {30, 0}});
  tpcm.NCURNT = 3;
  tpcm.DEPTH = 30.0f;
  // Typing starts at row 2 and moves to row 3 by itself. "150" gives only a depth, so the speed
  // 0.8 stays; ",1.5" skips the depth, so 30 stays. The walk ends after the last row. Choosing row
  // 2 again and entering a blank line changes nothing. The last row may keep its speed because the
  // water depth is 30 here.
  run({"2", "150", ",1.5", "2", "", ""});
  EXPECT_EQ(depths(), (std::vector<float>{10, 150, 30, 0, 0}));
  EXPECT_EQ(speeds(), (std::vector<float>{1, 0.8f, 1.5f, 0, 0}));
  // A third number on the line is ignored. The zero speed in the last row permits leaving although
  // 250 is not the water depth.
  const std::string screen = run({"3", "250,0,9", ""});
  EXPECT_NE(screen.find(" Enter new data for #  3 (x,y): 250,0,9\n"), std::string::npos);
  EXPECT_EQ(tpcm.DPTHI(3), 250.0f);
  EXPECT_EQ(tpcm.VELI(3), 0.0f);
}

TEST_F(ProfileTable, LeavingNeedsABottomOrStillLastRowAndNoSurfaceRow) {
  const std::string bottom =
      "\n ++> WARNING: If current-associated mooring loads are required,\n"
      "              the last row of data above must represent either\n"
      "              the current at the bottom or a zero current value\n"
      "              in the last row\n";
  const std::string surface =
      "\n ++> WARNING: A surface point at depth 0.00 is implicit. You must\n"
      "              therefore eliminate the surface point in this array.\n";
  // keys holds the whole visit, including the blank line that acknowledges a warning. code is that
  // of the last attempt to leave: in the surface case "B" is held back, and after the row is moved
  // to depth 5 the visit ends with "J7", hence kNavJump.
  struct Row {
    const char* what;
    std::vector<std::pair<float, float>> rows;
    std::int32_t count;
    std::vector<std::string> keys;
    std::size_t bottom_warnings, surface_warnings;
    std::int32_t code;
  };
  const std::vector<Row> table = {
      {"at the water depth", {{10, 1}, {300, 0.8f}}, 2, {""}, 0, 0, 0},
      {"no speed at the last row", {{10, 1}, {250, 0}}, 2, {"F"}, 0, 0, kNavFirst},
      {"a speed short of the bottom", {{10, 1}, {250, 0.8f}}, 2, {"", "", "2", "300", ""}, 1, 0, 0},
      {"the surface as the first row", {{0, 1}, {250, 0}}, 2, {"B", "", "1", "5", "", "J7"}, 0, 1, kNavJump},
      {"the two zero rows of a new case", {{0, 0}, {0, 0}}, 2, {"", "", "1", "10,1", "300,0", ""}, 0, 1, 0},
      {"no rows", {{0, 5}}, 0, {""}, 0, 0, 0},
  };
  for (const Row& r : table) {
    SCOPED_TRACE(r.what);
    rows(r.rows);
    tpcm.NCURNT = r.count;
    const std::string screen = run(r.keys);
    EXPECT_EQ(count_of(screen, bottom), r.bottom_warnings);
    EXPECT_EQ(count_of(screen, surface), r.surface_warnings);
    EXPECT_EQ(itemp, r.code);
  }
}

TEST_F(ProfileTable, TheCountAndTheAbort) {
  rows({{10, 1}, {20, 0.5f}, {300, 0}, {77, 7}, {88, 8}});
  tpcm.NCURNT = 7;  // from a file: used as 5
  // The count of 7 is treated as 5 for drawing and for numbering, which makes 9 the abort, but the
  // stored value is not corrected by an aborted visit.
  std::string screen = run({"9"});
  EXPECT_NE(screen.find("  5)        88.00        8.00\n\n  6) Change"), std::string::npos);
  EXPECT_EQ(count_of(screen, "  9) Abort entry"), 1u);
  EXPECT_EQ(itemp, kNavBack);
  EXPECT_EQ(tpcm.NCURNT, 7);
  // Typing a count clamps it; the abort brings back the count and the rows of the entry.
  run({"6", "9", "1", "999,9", "", "9"});
  EXPECT_EQ(itemp, kNavBack);
  EXPECT_EQ(tpcm.NCURNT, 7);
  EXPECT_EQ(depths(), (std::vector<float>{10, 20, 300, 77, 88}));
  EXPECT_EQ(speeds(), (std::vector<float>{1, 0.5f, 0, 7, 8}));
  // Clears the speed in the last row, which is short of the bottom at 300, so that the next visit
  // can end normally with five rows.
  tpcm.VELI(5) = 0.0f;
  tpcm.NCURNT = 0;
  // With no rows the commands start at 1, so "1" is the one for the count. The typed 7 is stored
  // as 5 this time, because the visit ends without an abort.
  run({"1", "7", ""});
  EXPECT_EQ(tpcm.NCURNT, 5);
  // A letter reads as 0 for the count, as on the page. An empty table may be left without a check.
  run({"6", "B", ""});
  EXPECT_EQ(tpcm.NCURNT, 0);
}

TEST_F(ProfileTable, HelpAndUnknownCommands) {
  tpcm.NCURNT = 0;
  // With no rows the commands end at 4, so "5" is unknown and only draws the table again. Together
  // with the first drawing and the two returns from the notes, that makes four. A number after "?"
  // brings up the same notes.
  const std::string screen = run({"?", "", "?3", "", "5", ""});
  EXPECT_EQ(count_of(screen, "                     ****  Current Profile Notes  ****"), 2u);
  EXPECT_NE(screen.find("should not appear as the first row."), std::string::npos);
  EXPECT_EQ(count_of(screen, " ++> Enter Current Speed Profile Specification"), 4u);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
