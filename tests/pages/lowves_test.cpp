// The low-frequency load-model page, its model lists and bow menus, the user
// coefficient table editor it opens, the listing, and the notes of both.
#include "pages/lowves.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "pages/cofupd.hpp"
#include "pages/lowvhp.hpp"
#include "pages/note_headings.hpp"
#include "pages/page_lines.hpp"
#include "pages/page_run.hpp"
#include "platform/units.hpp"
#include "records/codes.hpp"
#include "records/forcemodel.hpp"
#include "records/lowcof.hpp"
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
using testing::padded;
using testing::run_page;

// The title line of the page, as the screen shows it.
constexpr std::string_view kPageTitle = "****  Page ";

// The page takes its data as arguments, so this wrapper binds the first vessel's fields in the
// global records to one call. LEG_CYL_DFC, LCOPY, LBACK, IPAG and IBATCH belong to tpcm itself and
// not to a vessel block; the tests read the outcome of a run there.
void barge() {
  TPCM& t = tpcm;
  VesselBlock& b = t.v1;
  LowcofVessel& c = lowcof.v1;
  const std::int32_t KBD = platform::kKeyboardUnit;
  LOWVES("5", "Barge", b.LWBARG, b.LCBARG, b.LWVCOF, b.BOWWND, b.BOWCUR, b.LOADED, b.DFTPCT, b.DWTONS, c.UWNANG,
         c.UCRANG, c.NUWNPT, c.NUCRPT, b.CURCOR, b.XSHDOW, b.YSHDOW, t.LEG_CYL_DFC, t.LCOPY, t.EDUNIT, KBD, t.LBACK,
         t.NUNTS, t.IPAG, t.IBATCH);
}
// Binds the second vessel's data through accessor functions instead of a vessel block. LEG_CYL_DFC
// is the same variable that barge() passes, so switching it on this page also changes what the
// barge's page shows.
void tug() {
  TPCM& t = tpcm;
  const std::int32_t KBD = platform::kKeyboardUnit;
  LOWVES("14", "Tug", t.BLWBRG(), t.BLCBRG(), t.BWVCOF(), t.BBOWWD(), t.BBOWCR(), t.BLODED(), t.BDFTPC(), t.BDWTNS(),
         lowcof.BWNANG(), lowcof.BCRANG(), lowcof.BUWNPT(), lowcof.BUCRPT(), t.BCRCOR(), t.BXSHDW(), t.BYSHDW(),
         t.LEG_CYL_DFC, t.LCOPY, t.EDUNIT, KBD, t.LBACK, t.NUNTS, t.IPAG, t.IBATCH);
}

// Packs three model codes into one integer, four bits each with Cx lowest: word(4, 3, 4) is 4 + 48
// + 1024 = 1076. A code has to stay within 0 to 15, because 16 in cx would read as 1 in cy. Three
// equal codes give 273 times the code, so 273 means all ones and 1092 all fours.
constexpr std::int32_t word(std::int32_t cx, std::int32_t cy, std::int32_t cz) { return cx + 16 * cy + 256 * cz; }

// The tests work directly on the global records, and the runs within one test share them: each
// run_page call finds the codes and flags the run before it left behind. The order of the runs in
// a test therefore matters.
class LoadModels : public ::testing::Test {
 protected:
  // Each vessel gets the same model for its three components, so a page starts without the
  // separate Cy and Cz lines. A draft of 100 percent also keeps item 19 off the page until a test
  // lowers it.
  void SetUp() override {
    TPCM& t = tpcm;
    t.EDUNIT = platform::kScreenUnit;
    for (VesselBlock* b : {&t.v1, &t.v2}) {
      b->LWBARG = all_three(kWindOcimfTanker);
      b->LCBARG = all_three(kCurrentNsmbTanker);
      b->LWVCOF = all_three(kDriftTanker2001);
      b->LOADED = 100.0f;
      b->DFTPCT = 100.0f;
    }
    // Two is the lowest count the coefficient editor accepts, so opening a table leaves these
    // values as they are.
    lowcof.v1.NUWNPT = lowcof.v1.NUCRPT = 2;
  }
};

// Compares the screen character by character, so column widths, dot leaders and number formats are
// all pinned. BOWCUR at 0.25 lies strictly between 0 and 1, which makes item 16 read Interpolated
// and brings in item 18. BOWWND is left at 0, so item 6 reads Conventional and there is no item 8.
TEST_F(LoadModels, TheWholePageOfTankerModels) {
  tpcm.v1.DWTONS = 155000.0f;
  tpcm.v1.BOWCUR = 0.25f;
  const std::string expected =
      "   ****  Page 5: Barge Low-Frequency Dynamics Characteristics  ****\n"
      "\n"
      "  1) Toggle independent <<Wind>> Cx, Cy, Cz\n"
      "  2) Wind force model ............................ " + padded("OCIMF Tanker '77 (extended)", 29) + "\n"
      "\n"
      "  6) Above-Water Bow Shape ....................... " + padded("Conventional", 24) + "\n"
      "  7) Freeboard-Based Load ........................     100.00 Percent\n"
      "\n"
      " 11) Toggle independent <<Current>> Cx, Cy, Cz\n"
      " 12) Current force model ......................... " + padded("NSMB Tanker '91", 29) + "\n"
      "\n"
      " 16) Below-Water Bow Shape ....................... " + padded("Interpolated", 24) + "\n"
      " 17) Draft-Based Load ............................     100.00 Percent\n"
      " 18) Bow Interpolation Factor ....................        .25\n"
      "\n"
      " 21) Toggle independent <<Wave>> Cx, Cy, Cz\n"
      " 22) Wave force model ............................ " + padded("Tanker (2001)", 29) + "\n"
      "\n"
      " 31) Vessel Deadweight ...........................  155000.00 kips           \n"
      " \n Enter number of selection (\"H\" for help): ";
  // The single blank key leaves the page after one drawing. The screen thus holds the clear mark,
  // the page and the newline echoed for the blank answer.
  EXPECT_EQ(run_page(barge, {""}), std::string(platform::kClearMark) + "\n" + expected + "\n");
}

// Checks which item numbers are drawn for a given set of codes. The numbers keep their meaning
// when others are missing, so a hidden item leaves a gap instead of moving the rest up.
TEST_F(LoadModels, ItemsFollowTheModels) {
  // A row sets the fields that decide the layout, and items is the exact list of numbers expected
  // on the page, in order.
  struct Row {
    const char* what;
    std::int32_t wind, current, drift;
    float bowwnd, dftpct;
    std::int32_t legacy;
    std::string items;
  };
  // Code 1 replaces the bow items by a table item (5 or 15), or by 26 for waves. Item 31 appears
  // in just those rows where a wind code is 4. In the last row word(1, 3, 4) has unequal codes, so
  // 3 and 4 appear; its Cx of 1 adds item 5 and its Cz of 4 adds 6, 7 and 31. A bow factor needs
  // to lie between 0 and 1 for item 8, so 0.5 shows it and 1.5 does not.
  const std::vector<Row> rows = {
      {"user tables and file", all_three(1), all_three(1), all_three(1), 0.0f, 100.0f, 0, "1 2 5 11 12 15 21 22 26"},
      {"interpolated wind bow", all_three(4), all_three(3), all_three(2), 0.5f, 100.0f, 0, "1 2 6 7 8 11 12 21 22 31"},
      {"bow factor above 1", all_three(4), all_three(3), all_three(2), 1.5f, 100.0f, 0, "1 2 6 7 11 12 21 22 31"},
      {"NSMB at 40 %", all_three(5), all_three(4), all_three(2), 0.0f, 40.0f, 0, "1 2 11 12 16 17 19 21 22"},
      {"NSMB Mean curve", all_three(5), word(15, 4, 4), all_three(2), 0.0f, 40.0f, 0, "1 2 11 12 16 17 19 21 22"},
      {"OCIMF current", all_three(5), all_three(6), all_three(2), 0.0f, 40.0f, 0, "1 2 11 12 16 21 22"},
      {"legacy semi drift", all_three(3), all_three(3), all_three(3), 0.0f, 100.0f, 0, "1 2 11 12 21 22 27 28 29"},
      {"spar drift", all_three(3), all_three(3), all_three(5), 0.0f, 100.0f, 0, "1 2 11 12 21 22 29"},
      {"spar drift, legacy flag", all_three(3), all_three(3), all_three(5), 0.0f, 100.0f, 1, "1 2 11 12 21 22 27 28 29"},
      {"independent wind", word(1, 3, 4), all_three(3), all_three(2), 0.0f, 100.0f, 0,
       "1 2 3 4 5 6 7 11 12 21 22 31"},
  };
  // Each row writes every field that the table varies, since the records are not reset between
  // rows. Without the assignment of the legacy flag, the 1 of the spar row would carry over into
  // the row after it.
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    VesselBlock& b = tpcm.v1;
    b.LWBARG = r.wind;
    b.LCBARG = r.current;
    b.LWVCOF = r.drift;
    b.BOWWND = r.bowwnd;
    b.DFTPCT = r.dftpct;
    tpcm.LEG_CYL_DFC = r.legacy;
    // Only the text from the last page title onward is searched, so numbers drawn earlier cannot
    // be counted.
    EXPECT_EQ(items_of(last_page(run_page(barge, {""}), kPageTitle)), r.items);
  }
  // The Mean curve answer, and a code without a name.
  tpcm.v1.LCBARG = word(15, 4, 4);
  // Item 19 is drawn in the rows above at 40 percent draft with an NSMB model, so the answer can
  // be read only with the draft lowered like this.
  tpcm.v1.DFTPCT = 40.0f;
  tpcm.v1.LWBARG = all_three(9);
  const std::string page = last_page(run_page(barge, {""}), kPageTitle);
  // The answer is taken from the Cx code: 15 there means Yes. The model name on item 12 stays the
  // NSMB one, so 15 must be handled as a variant of 4 wherever a name is looked up.
  EXPECT_NE(page.find(" 19) Use NSMB \"Mean\" curve for 40% load condition: Yes\n"), std::string::npos);
  EXPECT_NE(page.find(" 12) Current force model ......................... NSMB Tanker '91"), std::string::npos);
  // A code without a name prints 29 blanks, the full width of the name column, and the page goes
  // on normally.
  EXPECT_NE(page.find("  2) Wind force model ............................ " + std::string(29, ' ') + "\n"),
            std::string::npos);
}

// Follows the wind word through one visit as a single model, a second with independent components,
// and a return to the single model.
TEST_F(LoadModels, ModelListsSetTheCodes) {
  VesselBlock& b = tpcm.v1;
  b.LWBARG = all_three(kWindUserFile);
  // One wind model: 3 and 4 only redraw; the model of item 2 goes to all three.
  std::string screen = run_page(barge, {"3", "2", "9", "4", ""});
  // The chosen code is written to all three components: 4 + 16 * 4 + 256 * 4 = 1092.
  EXPECT_EQ(b.LWBARG, 1092);
  EXPECT_NE(screen.find("\n +++  Wind Model Selection  +++\n\n\n 1) User-Specified LOWDAT        \n"), std::string::npos);
  // Leaving the user tables removes item 5 and brings back the bow and load items 6 and 7, along
  // with the deadweight on 31.
  EXPECT_EQ(items_of(last_page(screen, kPageTitle)), "1 2 6 7 11 12 16 17 21 22 31");
  // Independent components: three lines, each with its own list.
  screen = run_page(barge, {"1", "3", "3", "24", ""});
  // After item 1 switches to independent components, item 3 opens the Cy list and the choice
  // replaces the middle code alone: 1092 becomes 4 + 48 + 1024 = 1076. The switch concerns wind,
  // so the wave model is still a single one and item 24 has no list to open.
  EXPECT_EQ(b.LWBARG, word(4, 3, 4));
  EXPECT_EQ(b.LWVCOF, word(6, 6, 6));  // the drift list of a single model: 24 only redraws
  EXPECT_NE(screen.find(" +++  Wind Cy Model Selection  +++"), std::string::npos);
  EXPECT_NE(last_page(screen, kPageTitle).find("  3) Beam-on Coefficients (Cy) ................... Barge (Kelvane)"),
            std::string::npos);
  // The next visit finds the components unequal: still three lines.
  EXPECT_EQ(items_of(last_page(run_page(barge, {""}), kPageTitle)), "1 2 3 4 6 7 11 12 16 17 21 22 31");
  // Back to one model: Cy and Cz follow Cx again.
  run_page(barge, {"1", ""});
  // Cx is the component that survives the switch back, so its 4 overwrites the 3 in Cy and 1076
  // becomes 1092 again.
  EXPECT_EQ(b.LWBARG, 1092);
  // Choosing 4 for the current Cx replaces the Mean curve's 15.
  b.LCBARG = word(15, 4, 4);
  run_page(barge, {"12", "4", ""});
  EXPECT_EQ(b.LCBARG, 1092);
}

// A list and a bow menu treat navigation letters differently, and the key sequences depend on it:
// after a letter in a list no further key is read, while after one in a bow menu the page needs
// another answer.
TEST_F(LoadModels, ListsAndMenusOnlyLeaveWithALetterFromAList) {
  VesselBlock& b = tpcm.v1;
  // A blank in a list goes back; a letter in a list ends the page.
  run_page(barge, {"22", "", "22", "J9"});
  // J9 is the last key given. Both the code and the page number have to reach tpcm from inside the
  // list, without the page asking again.
  EXPECT_EQ(tpcm.LBACK, kNavJump);
  EXPECT_EQ(tpcm.IPAG, 9);
  EXPECT_EQ(b.LWVCOF, all_three(kDriftTanker2001));
  // A letter in a bow menu only comes back to the page.
  run_page(barge, {"6", "B", "6", "4", "3", "B"});
  // The second visit to the bow menu types 4, which is not one of its three choices, so the menu
  // asks again and 3 is taken. Choosing interpolation starts the factor at 0.5. The final B is
  // typed on the page itself and does leave it.
  EXPECT_EQ(tpcm.LBACK, kNavBack);
  EXPECT_EQ(b.BOWWND, 0.5f);
}

// Code 1 has a table behind it for wind and current, but not for waves. Counting the editor's
// title tells whether it was opened.
TEST_F(LoadModels, TheUserTableCodeOpensTheTableAtOnce) {
  VesselBlock& b = tpcm.v1;
  // The first two blanks close the editors that the choice of code 1 opened. The wave choice opens
  // none, so the blank after it already ends the page; an editor there would need one more key.
  std::string screen = run_page(barge, {"2", "1", "", "12", "1", "", "22", "1", ""});
  EXPECT_EQ(b.LWBARG, 273);
  EXPECT_EQ(b.LCBARG, 273);
  EXPECT_EQ(b.LWVCOF, 273);
  EXPECT_EQ(count_of(screen, " +++ <<Wind Force>> Coefficient Specification +++"), 1u);
  EXPECT_EQ(count_of(screen, " +++ <<Current Force>> Coefficient Specification +++"), 1u);
  // Already the user table: only redraws; items 5 and 15 open the tables.
  screen = run_page(barge, {"2", "1", "5", "", "15", "", ""});
  EXPECT_EQ(count_of(screen, "<<Wind Force>> Coefficient Specification"), 1u);
  EXPECT_EQ(count_of(screen, "<<Current Force>> Coefficient Specification"), 1u);
  // A letter typed in the table editor leaves the page with it.
  run_page(barge, {"5", "L"});
  EXPECT_EQ(tpcm.LBACK, kNavLast);
}

// Covers limits, refusals and input to items that are not on display. The second run continues
// from the values of the first.
TEST_F(LoadModels, ValueItems) {
  VesselBlock& b = tpcm.v1;
  // Out-of-range values are moved to the nearest limit: a draft of -5 is stored as 0, and so is a
  // deadweight of -1.
  run_page(barge, {"7", "150", "17", "-5", "31", "-1", "27", "0.67", "28", "0.8", ""});
  EXPECT_EQ(b.LOADED, 100.0f);
  EXPECT_EQ(b.DFTPCT, 0.0f);
  EXPECT_EQ(b.DWTONS, 0.0f);
  EXPECT_EQ(b.XSHDOW, 0.67f);  // accepted though not shown
  EXPECT_EQ(b.YSHDOW, 0.8f);
  // The bow menus and factors: outside 0..1 refused, 0 and 1 give the end texts.
  const std::string screen = run_page(barge, {"16", "3", "18", "1.5", "18", "0.3", "8", "6", "2", ""});
  EXPECT_EQ(b.BOWCUR, 0.3f);
  EXPECT_EQ(b.BOWWND, 1.0f);  // 8 refused while the wind bow was conventional
  EXPECT_NE(screen.find("+++  Current-Related Bow Type Selection  +++\n\n 1) Conventional (with bulb)\n"
                        " 2) Cylindrical (no bulb)\n 3) Interpolated (on 1 & 2)\n"),
            std::string::npos);
  EXPECT_NE(last_page(screen, kPageTitle).find("  6) Above-Water Bow Shape ....................... " + padded("Cylindrical", 24)),
            std::string::npos);
}

// The Mean curve has no field of its own. It is stored as 15 in place of 4 in the Cx code, with Cy
// and Cz left alone.
TEST_F(LoadModels, TheMeanCurveToggle) {
  VesselBlock& b = tpcm.v1;
  // Hidden at 100 % yet accepted: 4 and 15 change places in Cx.
  run_page(barge, {"19", ""});
  // Cx goes from 4 to 15, which adds 11 to the word: 1092 + 11 = 1103. The same item takes the 11
  // off again.
  EXPECT_EQ(b.LCBARG, 1103);
  run_page(barge, {"19", ""});
  EXPECT_EQ(b.LCBARG, 1092);
  // Nothing for a field 1 holding neither; refused without an NSMB model.
  b.LCBARG = word(5, 4, 4);
  // Cy and Cz still hold 4 here, so the word counts as an NSMB model although Cx has nothing to
  // exchange.
  run_page(barge, {"19", ""});
  EXPECT_EQ(b.LCBARG, word(5, 4, 4));
  b.LCBARG = all_three(kCurrentOcimfTanker);
  run_page(barge, {"19", ""});
  EXPECT_EQ(b.LCBARG, all_three(kCurrentOcimfTanker));
}

// The records carry over from step to step: the barge keeps its legacy semi model while the tug's
// page is run, and the last check relies on that.
TEST_F(LoadModels, SwitchesAndTheSharedLegacyFlag) {
  VesselBlock& b = tpcm.v1;
  b.LWVCOF = all_three(kDriftUserFile);
  run_page(barge, {"26", ""});
  EXPECT_EQ(b.CURCOR, 1);
  // Only the semi (legacy) model: 29 is shown but refused.
  b.LWVCOF = all_three(kDriftSemiLegacy);
  // With this model the page shows items 27 to 29 in any case, so the flag has nothing to switch
  // and stays 0.
  run_page(barge, {"29", ""});
  EXPECT_EQ(tpcm.LEG_CYL_DFC, 0);
  // The tug's page sets the flag both pages show.
  tpcm.v2.LWVCOF = all_three(kDriftSemi2001);
  // The tug has a 2001 model, for which the same item 29 is accepted.
  const std::string screen = run_page(tug, {"29", ""});
  EXPECT_NE(screen.find("****  Page 14: Tug Low-Frequency Dynamics Characteristics  ****"), std::string::npos);
  EXPECT_EQ(tpcm.LEG_CYL_DFC, 1);
  EXPECT_NE(run_page(barge, {""}).find(" 29) Use legacy cylinder DFCs ....................       Yes\n"),
            std::string::npos);
  // Batch mode: the answer is the one-model flag.
  tpcm.IBATCH = 1;
  b.LWBARG = word(1, 2, 3);
  // In batch mode item 1 does not toggle but reads an answer, so the second 1 is that answer and
  // not another item. One model means that Cx is copied over: word(1, 2, 3) = 801 becomes 273.
  run_page(barge, {"1", "1", ""});
  EXPECT_EQ(b.LWBARG, 273);
}

// One component with code 1 is enough to add a table, and the table then has just that column: Cx
// for wind and Cy for current.
TEST_F(LoadModels, ListingAddsTheUserTables) {
  tpcm.v1.LWBARG = word(1, 4, 4);
  tpcm.v1.LCBARG = word(4, 1, 4);
  lowcof.v1.NUWNPT = 0;  // raised to 2, in the listing too
  const std::string listing = listed(barge);
  const std::size_t wind = listing.find(" +++ <<Wind Force>> Coefficient Specification +++");
  const std::size_t current = listing.find(" +++ <<Current Force>> Coefficient Specification +++");
  ASSERT_NE(wind, std::string::npos);
  ASSERT_NE(current, std::string::npos);
  // The listing order is fixed: the page, then the wind table, then the current table. LCOPY ends
  // at 4, one more than these three images.
  EXPECT_LT(listing.find("Page 5: Barge"), wind);
  EXPECT_LT(wind, current);
  EXPECT_EQ(lowcof.v1.NUWNPT, 2);
  EXPECT_EQ(tpcm.LCOPY, 4);
  EXPECT_NE(listing.find(" Bow-Relative    Cx \n"), std::string::npos);
  EXPECT_NE(listing.find(" Bow-Relative    Cy \n"), std::string::npos);
}

// ---- The coefficient table editor ----

class CoefficientTables : public ::testing::Test {
 protected:
  // The editor is called here without the page around it, on the barge's wind table. Tests set the
  // count of angles themselves.
  void SetUp() override { tpcm.EDUNIT = platform::kScreenUnit; }
  // The editor on the barge's wind table, with these model codes.
  std::function<void()> editor(std::int32_t models) {
    // The records are read when the function is called, not when it is built, so a test may change
    // them in between. The model codes are copied, while itemp is reached through the fixture and
    // receives the editor's exit code.
    return [this, models] {
      COFUPD("<<Wind Force>> Coefficient Specification", models, coefficient_table(lowcof.v1.UWNANG), lowcof.v1.NUWNPT,
             1, tpcm.EDUNIT, platform::kKeyboardUnit, itemp, tpcm.LCOPY);
    };
  }
  std::string run(std::int32_t models, std::vector<std::string> keys) { return run_page(editor(models), std::move(keys)); }
  // Starts at a value other than 0, so that a 0 found after a run must have been written by the
  // editor.
  std::int32_t itemp = 99;
};

// With word(4, 1, 4) Cy is the sole user column. The keys depend on that: 3 goes straight to the
// table, 1 picks the first row and 0.75 is its value; the blanks then end the row input, the table
// and the editor.
TEST_F(CoefficientTables, OnlyTheUserColumns) {
  LowcofVessel& c = lowcof.v1;
  c.NUWNPT = 1;
  c.UWNANG(2) = 180.0f;
  c.UWNCY(2) = -0.5f;
  std::string screen = run(word(4, 1, 4), {"3", "1", "0.75", "", "", ""});
  EXPECT_EQ(c.NUWNPT, 2);
  EXPECT_EQ(c.UWNCY(1), 0.75f);
  EXPECT_EQ(itemp, 0);
  // This is the first drawing, made before 0.75 is typed, so the first row still shows .000. The
  // count is already the corrected 2.
  const std::string expected =
      " +++ <<Wind Force>> Coefficient Specification +++\n"
      "\n"
      " Bow-Relative    Cy \n"
      " Attack Angle\n"
      "\n"
      "      .00         .000\n"
      "   180.00        -.500\n"
      "\n"
      "   1) Number of angles (21 Maximum):  2\n"
      "   2) Specify Angle array\n"
      "   3) Specify Coefficient array\n";
  EXPECT_NE(screen.find(expected), std::string::npos) << screen;
  // Only Cy: item 3 opens it directly.
  EXPECT_NE(screen.find("   -- Table of Coefficients --\n\n   1)       .00\n   2)      -.50\n"), std::string::npos);
  EXPECT_EQ(screen.find("Select coefficient array"), std::string::npos);
}

// The user columns here are Cx and Cz, and the menu keeps their fixed numbers 1 and 3. The 2 is
// therefore refused and asked again, and 3 picks Cz. Had the menu been renumbered, 2 would have
// meant Cz.
TEST_F(CoefficientTables, TheColumnChoice) {
  LowcofVessel& c = lowcof.v1;
  c.NUWNPT = 2;
  const std::string screen = run(word(1, 4, 1), {"3", "2", "3", "1", "9", "", "", "", ""});
  EXPECT_EQ(c.UWNCZ(1), 9.0f);
  EXPECT_EQ(c.UWNCY(1), 0.0f);
  EXPECT_NE(screen.find(" ++> Select coefficient array to modify\n\n   1) Cx\n   3) Cz\n"), std::string::npos);
  EXPECT_NE(screen.find(" Bow-Relative    Cx       Cz \n"), std::string::npos);
  // A letter on the sub-page leaves the editor with it; "?" there has no notes.
  run(word(1, 1, 1), {"3", "?", "", "F"});
  EXPECT_EQ(itemp, kNavFirst);
}

// The count limits what is shown and edited, but lowering it erases no row, so a count raised
// again finds the old values.
TEST_F(CoefficientTables, TheCountOfAngles) {
  LowcofVessel& c = lowcof.v1;
  c.NUWNPT = 150;  // from a file: shown and used as 21, stored until typed
  // Angles 0, 10, 20 and so on up to 200 in row 21. A listed 200.00 thus proves that all 21 rows
  // are drawn.
  for (int i = 1; i <= 21; ++i) c.UWNANG(i) = static_cast<float>(10 * (i - 1));
  std::string screen = run(273, {""});
  EXPECT_NE(screen.find("   1) Number of angles (21 Maximum): 21\n"), std::string::npos);
  EXPECT_NE(screen.find("   200.00"), std::string::npos);
  EXPECT_EQ(c.NUWNPT, 150);
  // 19, then 10, then 19 again: rows 11 to 19 come back unchanged.
  run(273, {"1", "19", "1", "10", "1", "19", ""});
  EXPECT_EQ(c.NUWNPT, 19);
  // Row 19 was filled with 10 * 18 = 180 and has survived the count of 10.
  EXPECT_EQ(c.UWNANG(19), 180.0f);
  struct Row {
    std::string typed;
    std::int32_t stored;
  };
  // The order of the rows matters: 25 is cut to 21 and 1 is raised to 2, while the letter and the
  // blank keep the 2 stored before them.
  for (const Row& r : std::vector<Row>{{"25", 21}, {"1", 2}, {"B", 2}, {"", 2}}) {
    SCOPED_TRACE(r.typed);
    run(273, {"1", r.typed, ""});
    EXPECT_EQ(c.NUWNPT, r.stored);
  }
  // Auto repeat in the angle table fills all 21 angles; the count stays.
  c.NUWNPT = 19;
  // With 19 rows in use, 20 is the number after the last one and starts the repeat. From 0 in
  // steps of 10, angle 21 becomes 20 * 10 = 200, two rows beyond the count.
  run(273, {"2", "20", "0", "10", "", ""});
  EXPECT_EQ(c.UWNANG(21), 200.0f);
  EXPECT_EQ(c.NUWNPT, 19);
}

// Each entry gives the key typed, the number of notes and pauses it leads to, the headings and a
// phrase. A number without a note still gets a heading and one pause.
TEST_F(CoefficientTables, HelpNotes) {
  const std::string stars(18, '*');
  testing::check_help(editor(273),
                      {{"?", 3, {"1", "2", "3"}, "Mz = .5*Dw*Cz*LBP*LBP*a^2"},
                       {"?2", 1, {" 2"}, "begin at 0 and end at 180 degrees"},
                       {"?7", 1, {" 7"}, " ++> Sorry, no help for this line..."}},
                      " " + stars + "  User Coefficient Specification Notes  " + stars + "\n");
}

// ---- The notes of the page and its sub-pages ----

TEST(LoadModelNotes, TitlesAndNotesByNumber) {
  using Help = void (*)(std::int32_t, std::int32_t, std::int32_t&);
  // One call of a help routine for a single number. The count of stars on either side of the title
  // differs from one routine to the next, so it is part of the row.
  struct Row {
    Help help;
    std::string title;
    std::size_t stars;
    std::int32_t line;
    std::string heading;
    std::string phrase;
  };
  const std::string sorry = " ++> Sorry, no help for this line...";
  // Numbers in the gaps between items, such as 9, 20 and 30, get the apology. A heading repeats
  // the number asked for, in two columns, even where a note serves several: -3 shows the same note
  // as 13 but is headed -3.
  const std::vector<Row> rows = {
      {LOWVHP, "Vessel Environmental Load Notes", 21, 9, " 9", sorry},
      {LOWVHP, "Vessel Environmental Load Notes", 21, 20, "20", sorry},
      {LOWVHP, "Vessel Environmental Load Notes", 21, 30, "30", sorry},
      {LOWVHP, "Vessel Environmental Load Notes", 21, 13, "13", "sub-page of options for coefficient selection"},
      {LOWVHP, "Vessel Environmental Load Notes", 21, -3, "-3", "sub-page of options for coefficient selection"},
      {LOWVHP, "Vessel Environmental Load Notes", 21, 28, "28", "0.67 for circular columns"},
      {LOWVHP, "Vessel Environmental Load Notes", 21, 31, "31", "above 155 kDWT"},
      {WNDFHP, "Wind Load Model Notes", 26, 8, " 8", sorry},
      {WNDFHP, "Wind Load Model Notes", 26, 2, " 2", "at most 145 records"},
      {CURFHP, "Current Load Model Notes", 24, 5, " 5", "Extreme Cylindrical Bow '91"},
      {WAVFHP, "Wave Load Model Notes", 26, 1, " 1", "121 frequencies and 145 attack angles"},
      {WBOWHP, "Wind-Associated Bow Shape Notes", 21, 3, " 3", "0.5 gives the"},
      {WBOWHP, "Wind-Associated Bow Shape Notes", 21, 2, " 2", "only the above-water bow affects wind"},
      {OCIMHP, "OCIMF '77 Current-Associated Bow Shape Notes", 14, 1, " 1", "(NSMB '91) covered"},
      {NSMBHP, "NSMB '91 Current-Associated Bow Shape Notes", 15, 4, " 4", sorry},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.title + " " + std::to_string(r.line));
    testing::ConsoleSession s({"5"});
    // The routine overwrites its line argument with the answer given at the pause, so it gets a
    // copy of the row's number.
    std::int32_t line = r.line;
    r.help(platform::kScreenUnit, platform::kKeyboardUnit, line);
    const std::string stars(r.stars, '*');
    EXPECT_NE(s.screen().find(" " + stars + "  " + r.title + "  " + stars + "\n\n ++> Item Number  " + r.heading),
              std::string::npos)
        << s.screen();
    EXPECT_NE(s.screen().find(r.phrase), std::string::npos);
    EXPECT_EQ(line, 5);  // the number typed at the pause
  }
}

TEST(LoadModelNotes, AllNotesOneScreenEach) {
  using Help = void (*)(std::int32_t, std::int32_t, std::int32_t&);
  struct Row {
    Help help;
    std::vector<std::string> headings;
  };
  // Items that share a note share a heading, and the spacing inside a heading is compared too: "1,
  // 2" in one routine and "1,2" in another.
  const std::vector<Row> rows = {
      {LOWVHP,
       {"1, 11, 21", "2->4, 12->14, 22->24", "5, 15", "6, 16", "7", "8, 18", "17", "19", "26", "27, 28", "29", "31"}},
      {WNDFHP, {"1", "2", "3", "4", "5"}},
      {CURFHP, {"1", "2", "3", "4", "5", "6", "7"}},
      {WBOWHP, {"1, 2", "3"}},
      {NSMBHP, {"1,2", "3"}},
  };
  for (const Row& r : rows) {
    testing::ConsoleSession s(std::vector<std::string>(r.headings.size(), ""));
    std::int32_t line = 0;
    r.help(platform::kScreenUnit, platform::kKeyboardUnit, line);
    EXPECT_EQ(testing::note_headings(s.screen()), r.headings);
    EXPECT_EQ(count_of(s.screen(), "Press <RETURN> to continue: "), r.headings.size());
    EXPECT_EQ(s.keys_left(), 0u);
  }
  // Plural keys take the plural heading.
  testing::ConsoleSession s({"", ""});
  std::int32_t line = 0;
  WBOWHP(platform::kScreenUnit, platform::kKeyboardUnit, line);
  EXPECT_NE(s.screen().find(" ++> Item Numbers 1, 2\n"), std::string::npos);
  EXPECT_NE(s.screen().find(" ++> Item Number  3\n"), std::string::npos);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
