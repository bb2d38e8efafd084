// The general mooring information page: its layouts by creator code and
// hawser flag, the tables it edits and their checks, the excluded lines it
// keeps between calls, the listing chain and its help notes.
#include "pages/morln2.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "pages/page_run.hpp"
#include "platform/console.hpp"
#include "platform/units.hpp"
#include "records/tpcm.hpp"
#include "support/capture_unit.hpp"
#include "support/check_messages.hpp"
#include "support/console_session.hpp"
#include "util/dialogue.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::CapturedUnit;
using testing::ConsoleSession;
using testing::count_of;
using testing::items_of;

// A spread of 3 lines in 2 line types.
void mooring_case(std::int32_t creator, std::int32_t iarco) {
  // The page remembers its excluded lines between calls, outside tpcm. Both resets are needed, or
  // a list typed in one case would show up in the next.
  reset_tpcm();
  reset_morln2();
  tpcm.EDUNIT = platform::kScreenUnit;
  tpcm.CREATR = creator;
  tpcm.v1.IARCO = iarco;
  tpcm.NTYP = 2;
  tpcm.NLIN = 3;
  tpcm.MAXTYP = 149;
  tpcm.MAXLIN = 149;
  tpcm.MAXELM = 25;
  // The legs add up to NLIN (2 + 1 = 3), so the table of leg counts can be left without the
  // inconsistency message. A test that changes NLIN or NTYP has to look after this sum if it opens
  // that table.
  tpcm.NLINE(1) = 2;
  tpcm.NLINE(2) = 1;
  tpcm.NELEM(1) = 3;
  tpcm.NELEM(2) = 1;
  // The last line is the hawser, and it belongs to type 2, shown as {B}. The two headings differ
  // in value and sign, so a page that mixed up the vessels would be noticed.
  tpcm.HAWSLN = 3;
  tpcm.v1.VESAN0 = 30.0f;
  tpcm.v2.VESAN0 = -15.5f;
  tpcm.v1.XSALM = 12.0f;
}

// The keys need to end with a blank or a navigation letter that leaves the page. The screen text
// is returned, and the edited values stay in tpcm for the checks.
std::string run(std::vector<std::string> keys) {
  return testing::run_page([] { MORLN2("7"); }, std::move(keys));
}

// The item numbers have to match exactly, while lines and absent hold pieces of text that must and
// must not be on the screen.
struct LayoutCase {
  const char* name;
  std::int32_t creator, iarco;
  std::string items;
  std::vector<std::string> lines;
  std::vector<std::string> absent;
};

// The creator code chooses the layout. The hawser flag matters in two ways: for code 13 it adds
// only the title mark and the note, while for code 8 it also decides whether items 6 and 8 exist.
TEST(MooringInformation, LayoutByCreatorAndHawser) {
  const std::string heading7 = "  7) Tanker heading in quiescent conditions:    30.00 Degrees";
  const std::string heading8 = "  8) <Buoy> heading in quiescent conditions:   -15.50 Degrees";
  const std::string note = " ++> NOTE: Line number   3 & line type   2 {B} comprise Hawser data";
  // Item 6 has two meanings, the hawser point or the x-coordinate of the turret, and it is missing
  // where neither applies. Item 11 appears in no row because the excluded-line count is 0 in all
  // of them.
  const std::vector<LayoutCase> cases = {
      {"CALM buoy with hawser", 13, 1, "1 2 3 4 5 6 7 8 10",
       {"  **** Page 7: More General Mooring Information <<INCLUDES hawser>> ****\n\n" + note + "\n\n",
        "  5) Edit mooring moment evaluation center (on buoy)\n"
        "  6) Edit hawser attachment point on storage vessel\n \n" +
            heading7 + "\n" + heading8 + "\n"},
       {}},
      {"CALM buoy without the flag: the layout, no mark", 13, 0, "1 2 3 4 5 6 7 8 10",
       {"  **** Page 7: More General Mooring Information ****                    \n\n  1)", heading8}, {note}},
      {"catenary mooring with hawser", 8, 1, "1 2 3 4 5 6 7 8 10", {"<<INCLUDES hawser>>", note, heading8}, {}},
      {"catenary mooring without", 8, 0, "1 2 3 4 5 7 10",
       {"  5) Edit mooring moment evaluation center \n \n"
        "  7) Vessel heading in quiescent conditions:    30.00 Degrees\n"},
       {note, "(on buoy)"}},
      {"turret mooring", 15, 0, "1 2 3 4 5 6 7 10",
       {"  5) Edit mooring moment evaluation center \n \n"
        "  6) Vessel x-coordinate of turret centroid:    12.00 feet" + std::string(11, ' ') + "\n"
        "  7) Vessel heading"},
       {}},
      {"static mooring", 7, 0, "1 2 3 4 10",
       {"  4) Edit plan-view line departure angles\n\n\n 10) Number of excluded or broken lines (Max 120):   0\n"},
       {"  5)"}},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    mooring_case(c.creator, c.iarco);
    const std::string sc = run({""});
    EXPECT_EQ(items_of(sc), c.items);
    testing::expect_pieces(sc, c.lines, c.absent);
    // Types and counts are the same in each case, so this upper part of the page must not change
    // with the creator code.
    EXPECT_NE(sc.find("\n  1) Number of mooring legs associated with each type --\n\n"
                      "   2 in Type   1 {A}   1 in Type   2 {B}\n\n"
                      "  2) Number of sublines associated with each type (max 25) --\n\n"
                      "   3 in Type   1 {A}   1 in Type   2 {B}\n\n"
                      "  3) Edit fairlead positions\n"),
              std::string::npos);
  }
}

// Five types make the list wrap once, after {D}. With no types the list itself is empty, but the
// blank lines around it stay.
TEST(MooringInformation, TypeListsFourToALineAndEmptyWithoutTypes) {
  mooring_case(12, 0);
  tpcm.NTYP = 5;
  tpcm.NLIN = 5;
  for (int i = 1; i <= 5; ++i) tpcm.NLINE(i) = 1;
  std::string sc = run({""});
  EXPECT_NE(sc.find("   1 in Type   1 {A}   1 in Type   2 {B}   1 in Type   3 {C}   1 in Type   4 {D}\n"
                    "   1 in Type   5 {E}\n"),
            std::string::npos);
  tpcm.NTYP = 0;
  sc = run({""});
  EXPECT_NE(sc.find("each type --\n\n\n\n  2) Number"), std::string::npos);
}

// An item that is not drawn must not be reachable by typing its number either, because it would
// edit data that the layout does not use.
TEST(MooringInformation, ItemsRefusedWhereNotShown) {
  struct Row {
    std::int32_t creator, iarco;
    std::string item;
  };
  for (const Row& r : std::vector<Row>{{7, 0, "5"}, {7, 0, "6"}, {7, 0, "7"}, {7, 0, "8"}, {8, 0, "6"},
                                       {8, 0, "8"}, {12, 0, "6"}, {12, 0, "8"}, {12, 0, "9"}, {12, 0, "12"}}) {
    SCOPED_TRACE(std::to_string(r.creator) + " item " + r.item);
    mooring_case(r.creator, r.iarco);
    const std::string sc = run({r.item, ""});
    // Two titles mean that the refused item led to a redraw and nothing else. No value was asked
    // for, so the blank was read by the page.
    EXPECT_EQ(count_of(sc, "More General Mooring Information"), 2u);
    EXPECT_EQ(sc.find("Enter new value"), std::string::npos);
    EXPECT_EQ(sc.find("Enter (x,y,z)"), std::string::npos);
    EXPECT_EQ(tpcm.LBACK, 0);
  }
}

// The legs come to 3 + 3 + 2 = 8 for 9 lines. The first blank tries to leave the table and brings
// the message, the second answers its pause, and the table returns. Setting type 3 to 3 makes the
// sum 9, so the next blank is accepted and the last one leaves the page. That makes three drawings
// of the table.
TEST(MooringInformation, LegCountsMustAddUpToTheLines) {
  mooring_case(12, 0);
  tpcm.NTYP = 3;
  tpcm.NLIN = 9;
  tpcm.NLINE(1) = 3;
  tpcm.NLINE(2) = 3;
  tpcm.NLINE(3) = 2;
  const std::string sc = run({"1", "", "", "3", "3", "", ""});
  EXPECT_EQ(count_of(sc, " ++> Line number inconsistency; total line # =   9\n"), 1u);
  EXPECT_EQ(count_of(sc, "--- Mooring line type multiplicity ---"), 3u);
  EXPECT_EQ(tpcm.NLINE(3), 3);
}

TEST(MooringInformation, LegCountsWithoutLineTypes) {
  // No type to give the lines to: the message once, then the page.
  mooring_case(12, 0);
  tpcm.NTYP = 0;
  tpcm.NLIN = 2;
  // Returning to the table would be no help here, as there is no row to correct. The blanks end
  // the table, the pause and the page; a loop until the sum was right would never finish.
  std::string sc = run({"1", "", "", ""});
  EXPECT_EQ(count_of(sc, "Line number inconsistency"), 1u);
  // No types and no lines: the empty sum is right.
  tpcm.NLIN = 0;
  sc = run({"1", "", ""});
  EXPECT_EQ(count_of(sc, "Line number inconsistency"), 0u);
}

TEST(MooringInformation, SublineCountsAreLimited) {
  mooring_case(12, 0);
  // After a value the table moves on to the next row, so 30 goes to type 1 and -2 to type 2. They
  // are limited to MAXELM, 25 here, and to 0.
  run({"2", "1", "30", "-2", "", ""});
  EXPECT_EQ(tpcm.NELEM(1), 25);
  EXPECT_EQ(tpcm.NELEM(2), 0);
}

// For creator code 13 the fairleads sit on the buoy, so an edit is also copied to the second
// vessel's RACC, and the z of the hawser line to its TLNHT.
TEST(MooringInformation, FairleadsAndTheBuoyCopies) {
  mooring_case(13, 1);
  tpcm.HAWSLN = 2;
  run({"3", "2", "4,5,6", "7,8,9", "", ""});
  EXPECT_EQ(tpcm.RFLD(1, 2), 4.0f);
  EXPECT_EQ(tpcm.RFLD(3, 3), 9.0f);
  EXPECT_EQ(tpcm.v2.RACC(2, 2), 5.0f);
  EXPECT_EQ(tpcm.v2.RACC(3, 3), 9.0f);
  EXPECT_EQ(tpcm.v2.TLNHT, 6.0f);

  mooring_case(12, 0);
  run({"3", "1", "1,2,3", "", "", ""});
  EXPECT_EQ(tpcm.RFLD(2, 1), 2.0f);
  EXPECT_EQ(tpcm.v2.RACC(2, 1), 0.0f);  // only the buoy of code 13 follows

  // A letter inside the table leaves the page with its code.
  mooring_case(13, 1);
  run({"3", "B"});
  EXPECT_EQ(tpcm.LBACK, kNavBack);
}

// Item 6 works on XSALM in both layouts: with a hawser it is the x of the attachment point, with a
// turret it is typed directly.
TEST(MooringInformation, HawserPointTurretAndHeadings) {
  mooring_case(13, 1);
  // The x and z of the point are also stored as XSALM and TLNHT. The blank given to item 8 keeps
  // the old heading of -15.5.
  run({"6", "1", "-100,2,30", "", "7", "45", "8", "", ""});
  EXPECT_EQ(tpcm.v1.RACC(1, 1), -100.0f);
  EXPECT_EQ(tpcm.v1.XSALM, -100.0f);
  EXPECT_EQ(tpcm.v1.TLNHT, 30.0f);
  EXPECT_EQ(tpcm.v1.VESAN0, 45.0f);
  EXPECT_EQ(tpcm.v2.VESAN0, -15.5f);

  mooring_case(15, 0);
  // The unit setting changes the label and not the number: 12.00 is shown as meters, and 22.5 is
  // stored as typed.
  tpcm.NUNTS = 1;
  const std::string sc = run({"6", "22.5", ""});
  EXPECT_EQ(tpcm.v1.XSALM, 22.5f);
  EXPECT_NE(sc.find("6\n  6) Vessel x-coordinate of turret centroid:    12.00 meters" + std::string(9, ' ') +
                    "\n Enter new value: 22.5\n"),
            std::string::npos);
}

// The limit is 120, the number of lines that four words of 30 bits can hold, and not the number of
// lines in the case: 4 is accepted although there are 3 lines.
TEST(MooringInformation, ExcludedLineCount) {
  for (const auto& [typed, count] : std::vector<std::pair<std::string, std::int32_t>>{{"200", 120}, {"-3", 0},
                                                                                      {"4", 4}}) {
    SCOPED_TRACE(typed);
    mooring_case(12, 0);
    run({"10", typed, ""});
    EXPECT_EQ(tpcm.NEXCLUDE, count);
  }
}

// Follows the list from input through the check to the packed word, and then into a second call.
TEST(MooringInformation, ExcludedLinesAreCheckedPackedAndKept) {
  mooring_case(12, 0);
  tpcm.NLIN = 10;
  tpcm.NEXCLUDE = 2;
  // The 0.5 gives no line number, so with 7 there is one valid entry where two are needed. After
  // the message and its pause the table returns with the 7 still in place, and entry 1 becomes 5.
  const std::string sc = run({"11", "1", "0.5", "7", "", "", "1", "5", "", "", ""});
  EXPECT_EQ(count_of(sc, "\n\n >>> Please provide   2 valid line numbers...\n"), 1u);
  EXPECT_EQ(tpcm.IDEXCLUDE1, (1 << 4) | (1 << 6));
  EXPECT_NE(sc.find(" 11) Line numbers selected for exclusion:\n       5,  7,\n"), std::string::npos);

  // The next call with no count unpacks nothing; the list shows what the
  // last call held once a count is given again.
  tpcm.NEXCLUDE = 0;
  tpcm.IDEXCLUDE1 = 0;
  const std::string again = run({"10", "2", ""});
  EXPECT_NE(again.find(" 11) Line numbers selected for exclusion:\n       5,  7,\n"), std::string::npos);
  // Typing a count alone packs nothing. The lines shown come from the page's own memory, and the
  // word stays cleared until item 11 is used.
  EXPECT_EQ(tpcm.IDEXCLUDE1, 0);

  // No lines to choose from: the item is refused.
  tpcm.NLIN = 0;
  EXPECT_EQ(run({"11", ""}).find("Damage or Exclusion"), std::string::npos);
}

// In a listing the page prints itself and then each table that its layout offers, without reading
// a key. The copies and limits that go with the tables are applied as well.
TEST(MooringInformation, ListingChain) {
  struct Row {
    const char* name;
    std::int32_t creator, iarco;
    std::vector<std::string> tables;  // headings in order
    std::size_t pages;                // page images (the page and its tables)
  };
  // The page counts include the page itself: 1 + 6 tables for the hawser case and 1 + 4 for the
  // static one. The turret row names three headings but has five tables, so its count of 6 also
  // covers the sublines and angles.
  const std::vector<Row> rows = {
      {"CALM buoy with hawser", 13, 1,
       {"--- Mooring line type multiplicity ---", "--- Number of sublines for each distinct type ---",
        "coordinates of fairleads", "Plan-view GLOBAL Angles", "mooring moment evaluation center",
        "hawser attachment point"},
       7},
      {"static mooring stops after the angles", 7, 0,
       {"--- Mooring line type multiplicity ---", "--- Number of sublines for each distinct type ---",
        "coordinates of fairleads", "Plan-view GLOBAL Angles"},
       5},
      {"turret mooring: no hawser point", 15, 0,
       {"--- Mooring line type multiplicity ---", "coordinates of fairleads", "mooring moment evaluation center"}, 6},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    mooring_case(r.creator, r.iarco);
    tpcm.NELEM(1) = 40;
    tpcm.RFLD(3, 3) = 8.0f;
    tpcm.v1.RACC(1, 1) = -60.0f;
    tpcm.v1.RACC(3, 1) = 4.0f;
    // The session has no keys, so a listing that tried to read would fail here, and its empty
    // screen shows that the output went to unit 1.
    ConsoleSession s;
    CapturedUnit listing(1);
    tpcm.EDUNIT = 1;
    tpcm.LCOPY = 1;
    MORLN2("7");
    const std::string text = listing.text();
    EXPECT_EQ(tpcm.LBACK, 0);
    EXPECT_EQ(tpcm.LCOPY, 1 + static_cast<std::int32_t>(r.pages));
    EXPECT_EQ(s.screen(), "");
    std::size_t at = 0;
    for (const std::string& t : r.tables) {
      // Each search starts at the previous hit, so the headings must come in this order and not
      // merely be present.
      at = text.find(t, at);
      EXPECT_NE(at, std::string::npos) << t;
    }
    EXPECT_EQ(tpcm.NELEM(1), 25);  // the limits apply in the listing too
    const bool hawser = r.creator == 13;
    // The hawser row copies the fairlead height and the attachment point. The turret and static
    // rows have no such tables, so XSALM keeps the 12 from the setup and both heights stay 0.
    EXPECT_EQ(tpcm.v2.TLNHT, hawser ? 8.0f : 0.0f);
    EXPECT_EQ(tpcm.v1.XSALM, hawser ? -60.0f : 12.0f);
    EXPECT_EQ(tpcm.v1.TLNHT, hawser ? 4.0f : 0.0f);
  }
}

// The pauses are the number of notes shown for the key. They fix both how many blanks are supplied
// and how many prompts are expected.
struct HelpCase {
  const char* name;
  std::int32_t creator, iarco;
  std::string key;
  std::size_t pauses;
  std::vector<std::string> present;
  std::vector<std::string> absent;
};

// The notes follow the layout of the page, so the same key can give a note for one creator code
// and the apology for another. Key ?8 under the turret code gives the heading note although that
// page has no item 8.
TEST(MooringInformation, HelpNotes) {
  const std::string sorry = " ++> Sorry, no help for this line...";
  const std::vector<HelpCase> cases = {
      {"static mooring: notes 1 to 4", 7, 0, "?", 3,
       {" ++> Item Number  1\n", " ++> Item Number  2\n", "(Bow)  x", "180 degrees"},
       {"spring buoy", " ++> Item Number  5\n", "Item Numbers"}},
      {"CALM buoy: all, hawser and 7-8", 13, 1, "?", 6,
       {"spring buoy", " ++> Item Number  6\n\n     The (x, y, z) coordinates of the hawser",
        " ++> Item Numbers 7-8\n", " ++> Item Numbers 10-11\n"},
       {"turret centroid"}},
      {"catenary mooring without the flag still has the hawser notes", 8, 0, "?", 6,
       {"hawser attachment point", " ++> Item Numbers 7-8\n"}, {}},
      {"turret mooring", 15, 0, "?", 6, {"turret centroid", " ++> Item Number  7\n"}, {"hawser"}},
      {"spread mooring: no note 6", 12, 0, "?", 6, {" ++> Item Number  7\n"}, {" ++> Item Number  6\n"}},
      {"static mooring, single 5", 7, 0, "?5", 1, {sorry}, {}},
      {"static mooring, single 8", 7, 0, "?8", 1, {sorry}, {}},
      {"static mooring, single 11", 7, 0, "?11", 1, {sorry}, {}},
      {"static mooring, single 2: no buoys", 7, 0, "?2", 1, {" ++> Item Number   2\n\n     The number"},
       {"spring buoy", sorry}},
      {"single 8 of the turret: the heading note", 15, 0, "?8", 1, {"initial (zero environment) heading"}, {sorry}},
      {"single 6 of a spread mooring: none", 12, 0, "?6", 1, {sorry}, {}},
      {"single 9: none", 13, 1, "?9", 1, {sorry}, {}},
      {"single 4: the sketch", 12, 0, "?4", 1, {"90 degrees  y <---+"}, {sorry}},
  };
  for (const HelpCase& c : cases) {
    SCOPED_TRACE(c.name);
    mooring_case(c.creator, c.iarco);
    const std::string sc = run(testing::help_keys(c.key, c.pauses));
    EXPECT_EQ(count_of(sc, "Press <RETURN> to continue: "), c.pauses);
    // The title is printed once, ahead of the first note, even when several notes with their
    // pauses follow.
    EXPECT_EQ(count_of(sc, std::string(19, ' ') + "****  Mooring Definition Notes  ****\n"), 1u);
    testing::expect_pieces(sc, c.present, c.absent);
  }
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
