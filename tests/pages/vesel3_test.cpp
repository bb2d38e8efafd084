// The period and damping page: computed or specified switches that ask for
// their value at once, the disc-shaped vessel's switches, help, both vessels.
#include "pages/vesel3.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "pages/page_lines.hpp"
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
using testing::label_area;

// The switches and values are passed in the order pitch, roll, heave, while the page lists heave,
// pitch, roll. Keep the order of the call when editing it, since swapped neighbours would show up
// under the wrong item number rather than as a missing line.
void damping(std::string_view page, std::string_view vessel, VesselBlock& b) {
  TPCM& t = tpcm;
  const std::int32_t KBD = platform::kKeyboardUnit;
  VESEL3(page, vessel, b.LPTDMP, b.LRLDMP, b.LHVDMP, b.LPTPRD, b.LRLPRD, b.LHVPRD, b.PTDAMP, b.RLDAMP, b.HVDAMP,
         b.PITPRD, b.ROLPRD, b.HEVPRD, b.MORFBK, b.CATFBK, t.CREATR, b.VESTYP, t.LCOPY, t.EDUNIT, KBD, t.LBACK,
         t.NUNTS, t.IPAG, t.IBATCH);
}
void barge() { damping("4", "Barge", tpcm.v1); }

class PeriodDamping : public ::testing::Test {
 protected:
  // The ship hull keeps items 13 and 14 off the page unless a test picks another hull. The tests
  // also count on the damping and period switches starting at 0, so a switch reads "Computed"
  // until a test changes it.
  void SetUp() override {
    tpcm.EDUNIT = platform::kScreenUnit;
    tpcm.CREATR = kCreatorHarlox;
    tpcm.v1.VESTYP = kHullShip;
  }
  // The captured screen keeps every drawing of the page, so a check that a line is hidden has to
  // look at the last one only. The title is the barge's, so the tug test searches the whole screen
  // instead.
  static std::string last_page(const std::string& screen) { return testing::last_page(screen, "Page 4: Barge"); }
};

TEST_F(PeriodDamping, AllComputedLayout) {
  // One blank answer leaves the page, so it is drawn with no edits made.
  ConsoleSession s({""});
  barge();
  const std::string c = " Computed \n";
  // Switches have the odd numbers because each reserves the next even one for its value: 1 goes
  // with 2, 11 with 12. Numbers stay fixed while values are hidden.
  const std::string expected = "\n\n" + label_area(1, "Heave damping is") + c + label_area(3, "Pitch damping is") + c +
                               label_area(5, "Roll damping is") + c + "\n" + label_area(7, "Heave period is") + c +
                               label_area(9, "Pitch period is") + c + label_area(11, "Roll period is") + c +
                               " \n Enter number";
  EXPECT_NE(s.screen().find("  Page 4: Barge Period and Damping Specifications  " + std::string(11, '*') + expected),
            std::string::npos)
      << s.screen();
}

TEST_F(PeriodDamping, SpecifiedValuesAndTheirBlankLines) {
  tpcm.v1.LHVDMP = 1;
  tpcm.v1.HVDAMP = 5.0f;
  // The value RLDAMP is left at zero, to show that a specified zero still gets its line, printed
  // as ".00" without a leading digit.
  tpcm.v1.LRLDMP = 1;
  // The switch holds 2 rather than 1 here, and the page must still read it as specified.
  tpcm.v1.LRLPRD = 2;
  tpcm.v1.ROLPRD = 12.5f;
  ConsoleSession s({""});
  barge();
  const std::string c = " Computed \n", sp = " Specified\n";
  // A shown value is followed by an empty line, while a computed switch runs straight on to the
  // next item. After item 12 the prompt's own " \n" follows instead.
  const std::string expected = label_area(1, "Heave damping is") + sp +
                               label_area(2, "Heave damping (percent of critical)") + "     5.00\n\n" +
                               label_area(3, "Pitch damping is") + c + label_area(5, "Roll damping is") + sp +
                               label_area(6, "Roll damping (percent of critical)") + "      .00\n\n" +
                               label_area(7, "Heave period is") + c + label_area(9, "Pitch period is") + c +
                               label_area(11, "Roll period is") + sp + label_area(12, "Roll period (sec)") +
                               "    12.50\n \n Enter number";
  EXPECT_NE(s.screen().find(expected), std::string::npos) << s.screen();
}

// A switch turned to specified asks for its value at once, under the value's
// own number; turned back it hides the value and keeps it.
TEST_F(PeriodDamping, SwitchToSpecifiedAsksForTheValue) {
  // Key by key: 5 turns roll damping to specified and 2.5 answers its question; 5 again turns it
  // back; 6 is now hidden and asks nothing; 9 turns the pitch period on and the blank keeps its
  // zero; the last blank leaves. Were 6 to ask, it would swallow the 9 and LPTPRD would stay 0.
  ConsoleSession s({"5", "2.5", "5", "6", "9", "", ""});
  barge();
  EXPECT_EQ(tpcm.v1.LRLDMP, 0);
  EXPECT_EQ(tpcm.v1.RLDAMP, 2.5f);
  EXPECT_EQ(tpcm.v1.LPTPRD, 1);
  EXPECT_EQ(tpcm.v1.PITPRD, 0.0f);
  const std::string& sc = s.screen();
  // The question repeats the value's line under number 6 with the old .00, although the choice
  // typed was 5.
  EXPECT_NE(sc.find("Enter number of selection (\"H\" for help): 5\n" +
                    label_area(6, "Roll damping (percent of critical)") + "      .00\n Enter new value: 2.5\n"),
            std::string::npos);
  EXPECT_EQ(last_page(sc).find("  6) "), std::string::npos);
  EXPECT_NE(last_page(sc).find(label_area(10, "Pitch period (sec)")), std::string::npos);
  EXPECT_EQ(s.keys_left(), 0u);
}

TEST_F(PeriodDamping, BatchSwitchesAskWithTheirWords) {
  tpcm.IBATCH = 1;
  // In batch mode a switch asks for 1 or 0 instead of flipping. Item 1 gets 1 and then its value
  // 7.5, item 3 gets 5, item 7 gets y, and the blank leaves, which makes three switch questions.
  ConsoleSession s({"1", "1", "7.5", "3", "5", "7", "y", ""});
  barge();
  EXPECT_EQ(tpcm.v1.LHVDMP, 1);
  EXPECT_EQ(tpcm.v1.HVDAMP, 7.5f);
  EXPECT_EQ(tpcm.v1.LPTDMP, 0);  // 5 keeps the value
  EXPECT_EQ(tpcm.v1.LHVPRD, 0);  // y reads as 0
  EXPECT_EQ(count_of(s.screen(), "Enter 1 for \"Specified\", 0 for \"Computed\": "), 3u);
}

TEST_F(PeriodDamping, DiscShapedVesselSwitches) {
  // The two flags say whether the page offers items 13 and 14 for this creator and hull. Both need
  // the disc hull, and the creator then decides which of them remain.
  struct Row {
    std::int32_t creator, vestyp;
    bool item13, item14;
  };
  for (const Row& r : {Row{kCreatorHarlox, kHullDiscBuoy, true, true}, Row{kCreatorHarlox, kHullShip, false, false},
                       Row{kCreatorHarlox, kHullSemi, false, false}, Row{kCreatorSlowDrift, kHullDiscBuoy, false, true},
                       Row{kCreatorDiscBuoy, kHullDiscBuoy, false, false}}) {
    SCOPED_TRACE(std::to_string(r.creator) + " " + std::to_string(r.vestyp));
    tpcm.CREATR = r.creator;
    tpcm.v1.VESTYP = r.vestyp;
    // The record outlives each pass of the loop, so the 1 left by the first row would make the
    // later rows fail.
    tpcm.v1.MORFBK = 0;
    tpcm.v1.CATFBK = 0;
    // The same keys serve all rows because an item that is not offered takes its key without
    // asking anything or changing its flag.
    std::vector<std::string> keys = {"13", "14", "?13", ""};
    if (r.item13) keys.push_back("");  // the pause of the help screen
    ConsoleSession s(keys);
    barge();
    const std::string page = last_page(s.screen());
    // The search result is compared with the flag, so a row with false demands that the line is
    // absent. The leading empty line is part of what is checked.
    EXPECT_EQ(page.find("\n\n" + label_area(13, "Feedback mooring forces to wave-frequency motions? ") + "   Yes") !=
                  std::string::npos,
              r.item13);
    EXPECT_EQ(page.find("\n\n" + label_area(14, "Output static wave force vs mooring force analysis? ") + "   Yes") !=
                  std::string::npos,
              r.item14);
    EXPECT_EQ(tpcm.v1.MORFBK, r.item13 ? 1 : 0);
    EXPECT_EQ(tpcm.v1.CATFBK, r.item14 ? 1 : 0);
    // This phrase comes from the help text, so it tells whether "?13" opened a note.
    EXPECT_EQ(s.screen().find("with or without mooring system") != std::string::npos, r.item13);
    EXPECT_EQ(s.keys_left(), 0u);
  }
}

TEST_F(PeriodDamping, HelpNotesByItemAndHullType) {
  struct Row {
    std::int32_t vestyp;
    std::string key;
    std::size_t pauses;
    std::vector<std::string> phrases;
  };
  // The disc hull adds notes to the full help, which raises its pauses from one to three.
  const std::vector<Row> rows = {
      {kHullShip, "?", 1, {"in percent of critical", "in special circumstances"}},
      {kHullDiscBuoy, "?", 3, {"in percent of critical", "in special circumstances", "mooring system", "OFFSETS"}},
      {kHullShip, "?3", 1, {" ++> Item Number 3\n", "in percent of critical"}},
      {kHullShip, "?11", 1, {" ++> Item Number 11\n", "in special circumstances"}},
      {kHullDiscBuoy, "?14", 1, {" ++> Item Number 14\n", "10 degree phase shift"}},
      {kHullShip, "?2", 0, {}},   // hidden value: no help
      {kHullShip, "?15", 0, {}},  // beyond the page
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.key + " " + std::to_string(r.vestyp));
    tpcm.v1.VESTYP = r.vestyp;
    std::vector<std::string> keys = {r.key};
    // One blank is needed for each pause and one more to leave the page. With the wrong number,
    // keys would be left over or the input would run out.
    for (std::size_t i = 0; i < r.pauses; ++i) keys.push_back("");
    keys.push_back("");
    ConsoleSession s(keys);
    barge();
    EXPECT_EQ(s.keys_left(), 0u);
    EXPECT_EQ(count_of(s.screen(), " \n Press <RETURN> to continue: "), r.pauses);
    EXPECT_EQ(testing::missing_in_order(s.screen(), r.phrases), "");
  }
  // A note number without text.
  ConsoleSession s({""});
  // Called directly, because the page itself answers with a real note for its items; the heading
  // shows the 7 passed here.
  V3HLP(platform::kScreenUnit, platform::kKeyboardUnit, 7, 9, 1);
  EXPECT_NE(s.screen().find(" ++> Item Number 7\n\n ++> Sorry, no help for this item ...\n\n"), std::string::npos);
}

TEST_F(PeriodDamping, TugPageReadsTheTugsHullType) {
  // The barge keeps the ship hull from the fixture. If the page looked at that one, item 13 would
  // not be offered and MORFBK would stay 0.
  tpcm.v2.VESTYP = kHullDiscBuoy;
  ConsoleSession s({"7", "9.5", "13", ""});
  const VesselBlock barge_before = tpcm.v1;
  damping("11", "Tug", tpcm.v2);
  EXPECT_EQ(tpcm.v2.LHVPRD, 1);
  EXPECT_EQ(tpcm.v2.HEVPRD, 9.5f);
  EXPECT_EQ(tpcm.v2.MORFBK, 1);
  // Comparing every byte catches a stray write to any barge field, including those no other check
  // names.
  EXPECT_EQ(std::memcmp(&barge_before, &tpcm.v1, sizeof barge_before), 0);
  EXPECT_NE(s.screen().find("  Page 11: Tug Period and Damping Specifications  "), std::string::npos);
}

TEST_F(PeriodDamping, ListingWritesShownItemsOnce) {
  // No keys are supplied: a listing must not ask anything, and a read of the keyboard would stop
  // the program.
  ConsoleSession s;
  CapturedUnit listing(1);
  // Four pages count as listed already, so this one becomes the fifth and LCOPY ends at 5.
  tpcm.LCOPY = 4;
  tpcm.EDUNIT = 1;
  tpcm.v1.LPTPRD = 1;
  barge();
  EXPECT_EQ(tpcm.LBACK, 0);
  EXPECT_EQ(tpcm.LCOPY, 5);
  const std::string text = listing.text();
  EXPECT_NE(text.find(label_area(10, "Pitch period (sec)")), std::string::npos);
  // The ship hull has no item 13, and the listing must leave it out just as the screen does.
  EXPECT_EQ(text.find(" 13)"), std::string::npos);
  EXPECT_EQ(text.back(), '\n');
  EXPECT_NE(text.find("\f"), std::string::npos);  // the fifth listed page begins a printed page
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
