// The hydrostatics page: its lines, items, hull-type menu and the tanker
// sub-page, for the barge and the tug.
#include "pages/vesel1.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "pages/tanker.hpp"
#include "platform/units.hpp"
#include "records/codes.hpp"
#include "records/tpcm.hpp"
#include "support/capture_unit.hpp"
#include "support/check_messages.hpp"
#include "support/console_session.hpp"
#include "support/text_checks.hpp"
#include "util/creator_codes.hpp"
#include "util/dialogue.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::CapturedUnit;
using testing::ConsoleSession;
using testing::count_of;

// The count must not be negative: the cast to size_t would turn -1 into a huge length and the
// string constructor would throw.
std::string stars(int n) { return std::string(static_cast<std::size_t>(n), '*'); }
std::string dots(int n) { return std::string(static_cast<std::size_t>(n), '.'); }

// The page as the page loop calls it for a vessel.
void hydrostatics(std::string_view page, std::string_view vessel, VesselBlock& b) {
  // The block b supplies the vessel's own fields, while creator, units, output unit and navigation
  // state come from the shared record tpcm. The arguments are matched by position, so a swapped
  // pair of the same type would still compile and edit the wrong field.
  TPCM& t = tpcm;
  const std::int32_t KBD = platform::kKeyboardUnit;
  VESEL1(page, vessel, b.VESTYP, b.SEMI_LIKE, t.CREATR, b.AUXVSH, b.DISPL, b.VKB, b.VKG, b.DRAFT, b.AWP, b.VKMT,
         b.VKML, b.LWL, b.BWL, b.CG_to_Midship, b.XWNDAR, b.YWNDAR, b.XCURAR, b.YCURAR, b.PGYR, b.RGYR, b.YGYR,
         b.BILGR, b.LKEEL, b.TKEEL, b.RKEEL, b.DKEEL, b.LROLL, b.ROLTYP, b.VFWD, b.DWTONS, b.LOADED, b.DFTPCT,
         b.DSPPCT, t.LCOPY, t.EDUNIT, KBD, t.LBACK, t.NUNTS, t.IPAG, t.IBATCH);
}
// The page number and vessel name appear in the title. The block passed decides which vessel is
// edited.
void barge() { hydrostatics("2", "Barge", tpcm.v1); }
void tug() { hydrostatics("9", "Tug", tpcm.v2); }

// The tests drive the page through the global tpcm: they set fields, queue typed lines in a
// ConsoleSession, call barge() or tug(), then check the fields and the captured screen. SetUp
// fills a handful of fields; DrawsTitleAndItems expects .00 for others such as VKML and LWL, so
// those must be zero when a test starts.
class Hydrostatics : public ::testing::Test {
 protected:
  void SetUp() override {
    // The listing test points EDUNIT at another unit, so the screen is selected again before each
    // test.
    tpcm.EDUNIT = platform::kScreenUnit;
    tpcm.CREATR = kCreatorHarlox;
    // Both blocks get the same values, so barge and tug pages start alike. With hull type
    // kHullShip, item 12 is on the page unless a test changes the type.
    for (VesselBlock* b : {&tpcm.v1, &tpcm.v2}) {
      b->VESTYP = kHullShip;
      b->DISPL = 1234.5f;
      b->VKMT = 20.0f;
      b->VKG = 32.97f;
      b->AWP = 2500.0f;
    }
  }
};

// The one typed line is a bare RETURN, which leaves the page with LBACK at 0.
TEST_F(Hydrostatics, DrawsTitleAndItems) {
  ConsoleSession s({""});
  tpcm.NUNTS = kUnitsMetric;
  barge();
  EXPECT_EQ(tpcm.LBACK, 0);
  // Dots pad each label to column 57: item 1 has 25 characters before its 32 dots, item 2 has 41
  // before its 16. Values are right-aligned in 11 places with two decimals and no leading zero, so
  // zero prints as .00. The unit name after them fills six places, blanks included.
  const std::string expected =
      std::string(platform::kClearMark) + "\n" +  //
      " " + stars(14) + "  Page 2: Barge Hydrostatic Characteristics  " + stars(14) + "\n\n" +
      "  1) Vessel displacement " + dots(32) + "    1234.50 m.ton \n" +
      "  2) Transverse metacentric height (KMT) " + dots(16) + "      20.00 m     \n" +
      "  3) Longitudinal metacentric height (KML) " + dots(14) + "        .00 m     \n" +
      "  4) Vertical center of buoyancy (VKB) " + dots(18) + "        .00 m     \n" +
      "  5) Vertical center of gravity (VKG) " + dots(19) + "      32.97 m     \n" +
      "  6) LCG-to-Midships distance " + dots(27) + "        .00 m     \n" +
      "  7) Vessel water plane area " + dots(28) + "    2500.00 m^2   \n" +
      "  8) Length of vessel at waterline " + dots(22) + "        .00 m     \n" +
      "  9) Beam of vessel at waterline " + dots(24) + "        .00 m     \n" +
      " 10) Mean vessel draft " + dots(34) + "        .00 m     \n" +
      "\n" +
      " 11) Vessel type for simulation " + dots(25) + " Ship/barge/tanker        \n" +
      "\n" +
      " 12) Help for Tanker-Type Physical Characteristics\n" +
      " \n Enter number of selection (\"H\" for help): \n";
  // The whole screen is compared, so an extra blank or a missing line fails here, not just a wrong
  // value.
  EXPECT_EQ(s.screen(), expected);

  ConsoleSession t({""});
  tug();
  // The stars fill the title out to a fixed width. The barge title has 45 characters between two
  // runs of 14, the tug title 43 between two runs of 15, and both make 73.
  const std::string title = std::string(platform::kClearMark) + "\n " + stars(15) +
                            "  Page 9: Tug Hydrostatic Characteristics  " + stars(15) + "\n\n";
  EXPECT_EQ(t.screen().substr(0, title.size()), title);
}

// An item's line is written again below the prompt, then its value read;
// RETURN or an unreadable entry keeps the value.
TEST_F(Hydrostatics, EditsTheValueOfTheItemTyped) {
  // The entries come in pairs of item number and new value: 12.5 for item 6, RETURN for item 1,
  // abc for item 10 and -3 for item 7. The last RETURN leaves the page.
  ConsoleSession s({"6", "12.5", "1", "", "10", "abc", "7", "-3", ""});
  barge();
  EXPECT_EQ(tpcm.v1.CG_to_Midship, 12.5f);  // 6 is the LCG, not the area
  EXPECT_EQ(tpcm.v1.DISPL, 1234.5f);
  EXPECT_EQ(tpcm.v1.DRAFT, 0.0f);
  EXPECT_EQ(tpcm.v1.AWP, -3.0f);             // no range test
  EXPECT_EQ(tpcm.v2.CG_to_Midship, 0.0f);
  // The repeated item line still shows the old value, .00, because it is written before the new
  // one is read. The typed text is echoed after each prompt.
  EXPECT_NE(s.screen().find("Enter number of selection (\"H\" for help): 6\n  6) LCG-to-Midships distance " +
                            dots(27) + "        .00 ft    \n Enter new value: 12.5\n"),
            std::string::npos);
  // Nothing left over shows that the rejected entry abc used up one line and was not asked for
  // again.
  EXPECT_EQ(s.keys_left(), 0u);
}

TEST_F(Hydrostatics, TheTugPageEditsTheTug) {
  // Item 11 opens the hull-type menu, where 3 selects the semisubmersible. That one choice sets
  // both VESTYP and SEMI_LIKE.
  ConsoleSession s({"1", "777", "11", "3", ""});
  const VesselBlock barge_before = tpcm.v1;
  tug();
  EXPECT_EQ(tpcm.v2.DISPL, 777.0f);
  EXPECT_EQ(tpcm.v2.VESTYP, kHullSemi);
  EXPECT_EQ(tpcm.v2.SEMI_LIKE, 1);
  // A byte comparison covers the entire barge block, including fields this page does not display.
  EXPECT_EQ(std::memcmp(&barge_before, &tpcm.v1, sizeof barge_before), 0);
}

// One run through the hull-type menu. An empty shown means the displayed type name is not checked
// in that row.
struct MenuRow {
  const char* name;
  std::int32_t creator;
  std::int32_t vestyp, semi_like;  // before
  std::vector<std::string> keys;   // after "11"
  std::int32_t vestyp_after, semi_after;
  std::string shown;               // on the page drawn last
};

// The typed number is not simply the stored code: 7 stores 6. Choosing 1, 2 or 4 leaves SEMI_LIKE
// at 0, while 5 and 7 leave it at 1. For kCreatorSemi the flag becomes 1 on opening the menu, even
// if RETURN then keeps the type.
TEST_F(Hydrostatics, HullTypeMenu) {
  const std::vector<MenuRow> rows = {
      {"7 selects the caisson spar", kCreatorHarlox, 1, 0, {"7"}, 6, 1, " Caisson Spar"},
      {"RETURN changes nothing", kCreatorHarlox, 1, 0, {""}, 1, 0, " Ship/barge/tanker"},
      {"B changes nothing", kCreatorHarlox, 5, 1, {"B"}, 5, 1, " Tension Leg Platform"},
      {"H shows the navigation help, changes nothing", kCreatorHarlox, 1, 0, {"H", ""}, 1, 0, ""},
      {"J4 changes nothing", kCreatorHarlox, 1, 0, {"J4"}, 1, 0, ""},
      {"the jack-up is taken without a word", kCreatorHarlox, 3, 1, {"2"}, 2, 0, " Floating Jack-up "},
      {"disc-shaped vessel", kCreatorHarlox, 1, 0, {"4"}, 4, 0, " Disc-shaped vessel"},
      {"help at the menu returns to the menu", kCreatorHarlox, 1, 0, {"?", "", "5"}, 5, 1, ""},
      {"the semisubmersible product marks the vessel at once", kCreatorSemi, 1, 0, {""}, 1, 1, ""},
      {"the semisubmersible product takes 1 all the same", kCreatorSemi, 3, 1, {"1"}, 1, 0, ""},
  };
  for (const MenuRow& r : rows) {
    SCOPED_TRACE(r.name);
    // The rows share the global record, so creator, type and flag are all set again here;
    // otherwise a row would start from the previous row's result.
    tpcm.CREATR = r.creator;
    tpcm.v1.VESTYP = r.vestyp;
    tpcm.v1.SEMI_LIKE = r.semi_like;
    std::vector<std::string> keys = {"11"};
    keys.insert(keys.end(), r.keys.begin(), r.keys.end());
    // This RETURN is for the page itself, after the menu has closed.
    keys.push_back("");
    ConsoleSession s(keys);
    barge();
    EXPECT_EQ(s.keys_left(), 0u);
    EXPECT_EQ(tpcm.v1.VESTYP, r.vestyp_after);
    EXPECT_EQ(tpcm.v1.SEMI_LIKE, r.semi_after);
    const std::string& sc = s.screen();
    // The page is also drawn before the menu opens, still with the old type, so the checks on the
    // result look at the last drawing.
    const std::string page = testing::last_page(sc, "Page 2: Barge");
    if (!r.shown.empty()) {
      EXPECT_NE(page.find(r.shown), std::string::npos);
    }
    EXPECT_EQ(page.find(" 12) Help for Tanker") != std::string::npos, r.vestyp_after == kHullShip);
    // The semisubmersible product's menu leaves out entry 1, although the last row shows that
    // typing 1 is still accepted there.
    const bool reduced = r.creator == kCreatorSemi;
    EXPECT_EQ(count_of(sc, " 1) Displacement hull (ship/barge/tanker)") == 0, reduced);
    EXPECT_EQ(count_of(sc, " 6) Caisson Spar") >= 1, true);
  }
}

TEST_F(Hydrostatics, MenuHelpShowsTheFirstFourEntries) {
  // After 11 come general help and its RETURN, help for entry 5 and its RETURN, a RETURN to leave
  // the menu and one to leave the page.
  ConsoleSession s({"11", "?", "", "?5", "", "", ""});
  barge();
  const std::string& sc = s.screen();
  // The menu heading appears on opening and again after each of the two help requests, which makes
  // three.
  EXPECT_EQ(count_of(sc, " +++   Vessel type for wave-frequency dynamics simulation  +++"), 3u);
  // The sentence closes the note of each of the first four entries, so general help shows it four
  // times. Entry 5 has no note and adds none.
  EXPECT_EQ(count_of(sc, "to evaluate wave-frequency vessel motion response."), 4u);
  EXPECT_EQ(count_of(sc, " ++> Item Number   5\n\n ++> Sorry, no help for this line...\n"), 1u);
}

// Item 11 depends on the product and item 12 on the hull type. Hiding item 11 does not move item
// 12 up to its number. Types 0 and 9 are displayed as Undefined!.
TEST_F(Hydrostatics, HiddenItemsKeepTheirNumbers) {
  struct Row {
    std::int32_t creator, vestyp;
    bool item11, item12;
    std::string name11;
  };
  const std::vector<Row> rows = {
      {kCreatorHarlox, 0, true, false, " Undefined!"},  {kCreatorHarlox, 9, true, false, " Undefined!"},
      {kCreatorHarlox, 2, true, false, ""},             {kCreatorTlp, 1, false, true, ""},
      {kCreatorSpar, 1, false, true, ""},               {kCreatorSemi, 6, true, false, " Caisson Spar"},
      {kCreatorShipMotion, 1, false, true, ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.creator) + " " + std::to_string(r.vestyp));
    tpcm.CREATR = r.creator;
    tpcm.v1.VESTYP = r.vestyp;
    // A hidden item selected, or its help asked, only draws the page again.
    std::vector<std::string> keys;
    if (!r.item11) keys.insert(keys.end(), {"11", "?11"});
    if (!r.item12) keys.insert(keys.end(), {"12", "?12"});
    // Help for 13, a number past the last item, is ignored in the same way as help for a hidden
    // item.
    keys.insert(keys.end(), {"?13", ""});
    ConsoleSession s(keys);
    const VesselBlock before = tpcm.v1;
    barge();
    const std::string& sc = s.screen();
    EXPECT_EQ(sc.find(" 11) Vessel type for simulation") != std::string::npos, r.item11);
    EXPECT_EQ(sc.find(" 12) Help for Tanker-Type Physical Characteristics") != std::string::npos, r.item12);
    if (!r.name11.empty()) {
      EXPECT_NE(sc.find(r.name11), std::string::npos);
    }
    EXPECT_EQ(std::memcmp(&before, &tpcm.v1, sizeof before), 0);
    EXPECT_EQ(count_of(sc, "Press <RETURN>"), 0u);
    // The page is drawn once on entry and once more after each line except the closing RETURN, so
    // drawings equal typed lines. A row with item 12 hidden types 12, ?12, ?13 and RETURN, giving
    // four.
    EXPECT_EQ(count_of(sc, "Page 2: Barge"), keys.size());
  }
}

// Whatever the sub-page leaves in LBACK, the page is drawn again and stays.
TEST_F(Hydrostatics, TankerSubPageReturnsToThePage) {
  for (const std::string reply : {"Z", "7", ""}) {
    SCOPED_TRACE(reply);
    reset_tanker_working_set();
    // The reply is read by the sub-page and the final RETURN by this page. Two drawings of the
    // title, one before and one after the sub-page, show that control came back.
    ConsoleSession s({"12", reply, ""});
    barge();
    EXPECT_EQ(tpcm.LBACK, 0);
    EXPECT_EQ(count_of(s.screen(), "Page 2: Barge Hydrostatic Characteristics"), 2u);
    EXPECT_EQ(s.keys_left(), 0u);
  }
}

// The hull type from SetUp keeps item 12 on the page, so its help can be asked for. Of the two
// RETURNs in each run, the first ends the help text and the second leaves the page.
TEST_F(Hydrostatics, ItemHelpUsesTheItemsNote) {
  struct Row {
    std::string key;
    std::string heading, phrase;
  };
  const std::vector<Row> rows = {
      {"?1", " ++> Item Number 1\n", "total simulated vessel weight"},
      {"?3", " ++> Item Number 3\n", "GM = KM - VKG"},
      {"?6", " ++> Item Number 6\n", "positive for CG aft of Midships."},
      {"?7", " ++> Item Number 7\n", "divided by the water density"},
      {"?10", " ++> Item Number 10\n", "at the same displacement with zero trim and heel"},
      {"?11", " ++> Item Number 11\n", "wave-frequency simulation"},
      {"?12", " ++> Item Number 12\n", "greater than about .75"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.key);
    ConsoleSession s({r.key, "", ""});
    barge();
    EXPECT_NE(s.screen().find(r.heading), std::string::npos);
    EXPECT_NE(s.screen().find(r.phrase), std::string::npos);
    EXPECT_EQ(count_of(s.screen(), " \n Press <RETURN> to continue: "), 1u);
  }
}

// The hull-type note is among the general notes for this program's cases,
// not for the semisubmersible and spar products.
TEST_F(Hydrostatics, GeneralHelpScreens) {
  struct Row {
    std::int32_t creator;
    std::size_t screens;
    bool hull_note;
  };
  // The one-screen difference between the counts is the hull-type note. The tanker note, found by
  // its .75 phrase, is expected in every row.
  for (const Row& r : {Row{kCreatorHarlox, 5, true}, Row{kCreatorSemi, 4, false}, Row{kCreatorSpar, 4, false},
                       Row{kCreatorCalmBuoy, 5, true}}) {
    SCOPED_TRACE(r.creator);
    tpcm.CREATR = r.creator;
    std::vector<std::string> keys = {"?"};
    // Each help screen waits for its own RETURN, so a five-screen row types seven lines: the
    // question mark, five RETURNs and one to leave the page.
    for (std::size_t i = 0; i < r.screens; ++i) keys.push_back("");
    keys.push_back("");
    ConsoleSession s(keys);
    barge();
    EXPECT_EQ(s.keys_left(), 0u);
    EXPECT_EQ(count_of(s.screen(), " \n Press <RETURN> to continue: "), r.screens);
    EXPECT_EQ(s.screen().find("The vessel type selects") != std::string::npos, r.hull_note);
    EXPECT_NE(s.screen().find("greater than about .75"), std::string::npos);
    EXPECT_EQ(count_of(s.screen(), " " + stars(20) + "  Vessel Definition Notes  " + stars(20) + "\n"), 1u);
  }
}

// In a listing the page is written once, item 12 only for a displacement hull.
TEST_F(Hydrostatics, Listing) {
  for (std::int32_t vestyp : {kHullShip, kHullSemi}) {
    SCOPED_TRACE(vestyp);
    // No input is queued, because a listing must finish without reading the keyboard.
    ConsoleSession s;
    // The capture is created inside the loop so that the text checked below belongs to one call.
    CapturedUnit listing(1);
    tpcm.v1.VESTYP = vestyp;
    // LCOPY is set again for each pass because the call moves it on from 1 to 2. EDUNIT sends the
    // page to the captured unit, which is why the screen stays empty.
    tpcm.LCOPY = 1;
    tpcm.EDUNIT = 1;
    // A nonzero value is put in beforehand, so finding 0 afterwards proves that the page clears
    // it.
    tpcm.LBACK = kNavFirst;
    barge();
    EXPECT_EQ(tpcm.LBACK, 0);
    EXPECT_EQ(tpcm.LCOPY, 2);
    EXPECT_EQ(s.screen(), "");
    const std::string text = listing.text();
    EXPECT_EQ(text.find("Enter number"), std::string::npos);
    EXPECT_EQ(count_of(text, "Page 2: Barge Hydrostatic Characteristics"), 1u);
    EXPECT_NE(text.find(" 11) Vessel type for simulation"), std::string::npos);
    EXPECT_EQ(text.find(" 12) Help for Tanker") != std::string::npos, vestyp == kHullShip);
    EXPECT_EQ(text.substr(text.size() - 4), "\n\n\n\n");  // the second listed page: three blank lines
  }
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
