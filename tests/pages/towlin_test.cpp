// The towline page: its image, each item, the listing pass, navigation and
// the help notes.
#include "pages/towlin.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/units.hpp"
#include "records/codes.hpp"
#include "records/tpcm.hpp"
#include "support/capture_unit.hpp"
#include "support/check_messages.hpp"
#include "support/console_session.hpp"
#include "pages/note_headings.hpp"
#include "util/creator_codes.hpp"
#include "util/dialogue.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::ConsoleSession;
using testing::count_of;
using testing::join_lines;

// A towing case as the editor creates it, with some values to show.
void start_case() {
  // The reset comes first because later checks lean on its zeros: the untouched coordinates in the
  // image, and table slots such as COFMST(1, 3) that an item must leave alone.
  reset_tpcm();
  TPCM& t = tpcm;
  t.EDUNIT = platform::kScreenUnit;
  t.CREATR = kCreatorHarlox;
  t.NUNTS = kUnitsEnglish;
  // Gives the "Max 25" in the text of item 1 and the ceiling for its entry.
  t.MAXELM = 25;
  // Sets how many type slots items 5 and 6 fill; one case raises it to 2 to see the second slot
  // filled and the third left alone.
  t.MAXTYP = 1;
  t.NTYP = 1;
  t.NELEM(1) = 2;
  t.v1.TLOAD = 1500.0f;
  t.v1.HMIN = 7.5f;
  t.v1.NTAB = 90;
  t.COFMAS = 1.0f;
  t.COFDMP = 1.0f;
  // The y coordinate stays at the reset's zero, so the image also covers a zero printed without
  // its leading digit, as ".00".
  t.v1.RACC(1, 1) = -50.0f;
  t.v1.RACC(3, 1) = 5.25f;
  // BRACC() holds the tug's attachment point, the counterpart of v1.RACC for the barge.
  t.BRACC()(1, 1) = 40.0f;
  t.RMCTR(2) = -1.5f;
  t.BVSAN0() = 180.0f;
}

// The page for the values of start_case(), shared by the screen and listing tests. Both compare
// the whole text, so column widths and trailing blanks count. Item 12 is absent because IANC is 0
// after the reset.
const std::vector<std::string> kImage = {
    "                 ****  Page 17: Towline Information ****",
    "",
    "  1) Number of subline segments (Max 25) ...............       2",
    "  2) Maximum horizontal interpolation table load .......    1500.00 kips       ",
    "  3) Smallest nonzero horizontal load ..................       7.50 kips       ",
    "  4) Number of points in interpolation table(s) ........      90",
    "  5) Reset default added mass coefficient ..............       1.00",
    "  6) Reset default square-law drag coefficient .........       1.00",
    " ",
    "  7) Towline attachment point on Barge (x,y,z):  [  -50.00,     .00,    5.25]",
    "  8) Towline attachment point on Tug (x,y,z):    [   40.00,     .00,     .00]",
    "  9) Moment evaluation point on Tug (x,y,z):     [     .00,   -1.50,     .00]",
    "",
    " 10) First buoyant element stays at or below waterline:  No ",
    "",
    " 11) Treat barge as an anchor .......................... No ",
    "",
    " 20) Tugboat global heading ............................     180.00 Degrees",
};

// Follows the image on the screen; the listing pass must not write it, so it is kept out of
// kImage.
const std::string kSelect = " \n Enter number of selection (\"H\" for help): ";

TEST(Towlin, ThePageImage) {
  start_case();
  ConsoleSession s({""});
  TOWLIN("17");
  // The last newline is the echo of the RETURN that leaves the page.
  EXPECT_EQ(s.screen(), "<<CLS>>\n" + join_lines(kImage) + kSelect + "\n");
  EXPECT_EQ(tpcm.LBACK, 0);
}

TEST(Towlin, TheTransparentBottomItemOnlyForAnAnchoredBarge) {
  start_case();
  tpcm.v1.IANC = 1;
  // The page is drawn three times: MOORTP 0 shows "Yes", the first 12 makes it 1 and shows "No ",
  // the second makes it 0 again and shows "Yes". Hence two "Yes" lines, one "No " line and a final
  // 0.
  ConsoleSession s({"12", "12", "J"});
  TOWLIN("17");
  const std::string yes = " 12) Default bottom boundary is \"transparent\" .......... Yes\n";
  const std::string no = " 12) Default bottom boundary is \"transparent\" .......... No \n";
  // Searching for both lines as one string also proves that item 12 comes directly below item 11,
  // with no blank line between.
  EXPECT_EQ(count_of(s.screen(), " 11) Treat barge as an anchor .......................... Yes\n" + yes), 2u);
  EXPECT_EQ(count_of(s.screen(), no), 1u);
  EXPECT_EQ(tpcm.MOORTP, 0);
  EXPECT_EQ(tpcm.LBACK, kNavJump);
  // A bottom code that is neither 0 nor 1 shows "Awk": each plain flip
  // reports it and leaves it, the interactive flip between makes it 0, so
  // the item ends at 1 (a solid bottom).
  tpcm.MOORTP = 4;
  // The counts below cover this run alone: the first run already showed one "No " line and this
  // one ends with another, yet a single one is expected.
  s.keyboard({"12", ""});
  TOWLIN("17");
  EXPECT_EQ(tpcm.MOORTP, 1);
  EXPECT_EQ(count_of(s.screen(), " >>> Invalid argument in Toggle\n"), 3u);
  EXPECT_EQ(count_of(s.screen(), "transparent\" .......... Awk\n"), 1u);
  EXPECT_EQ(count_of(s.screen(), no), 1u);
}

// One row of the item table. The change is applied after start_case() and before the page runs;
// the check reads the global record once the page has returned.
struct ItemCase {
  const char* name;
  std::function<void()> change;  // of the started case
  std::vector<std::string> keys;
  std::function<void()> check;
  // The empty default lets a row test the record alone. The pieces are searched for independently,
  // so their order is not checked.
  std::vector<std::string> screen = {};  // pieces that must appear
};

TEST(Towlin, Items) {
  const ItemCase cases[] = {
      {"1: 30 stores the most, 25",
       [] {},
       {"1", "30", ""},
       [] { EXPECT_EQ(tpcm.NELEM(1), 25); },
       {"  1) Number of subline segments (Max 25) ...............       2\n Enter new value: 30\n"}},
      {"1: -5 stores 0", [] {}, {"1", "-5", ""}, [] { EXPECT_EQ(tpcm.NELEM(1), 0); }},
      {"1: a letter stores 0", [] {}, {"1", "B", ""}, [] { EXPECT_EQ(tpcm.NELEM(1), 0); }},
      {"1: RETURN keeps it", [] {}, {"1", "", ""}, [] { EXPECT_EQ(tpcm.NELEM(1), 2); }},
      {"1: a count from a file above the slots shows and takes 25",
       [] { tpcm.MAXELM = 40; },
       {"1", "33", ""},
       [] {
         // 33 lies below MAXELM, 40, but above the 25 slots, so the slots set the limit. MAXELM
         // itself must keep the value it came with.
         EXPECT_EQ(tpcm.NELEM(1), 25);
         EXPECT_EQ(tpcm.MAXELM, 40);
       },
       {"(Max 25)"}},
      {"2 and 3: table loads",
       [] {},
       {"2", "2500", "3", "abc", ""},
       [] {
         EXPECT_EQ(tpcm.v1.TLOAD, 2500.0f);
         // Unreadable text keeps the old load here, unlike item 1, where a letter stores 0.
         EXPECT_EQ(tpcm.v1.HMIN, 7.5f);
       }},
      {"4: 120 stores 90",
       [] {},
       {"4", "120", ""},
       [] { EXPECT_EQ(tpcm.v1.NTAB, 90); },
       {"\n Interpolation table size (Max 90): 90\n Enter new value: 120\n"}},
      {"5: RETURN resets nothing",
       [] {},
       {"5", "", ""},
       [] {
         // An empty answer must leave both the default and the per-subline table as they were,
         // rather than spread the old default of 1.00 over the table.
         EXPECT_EQ(tpcm.COFMAS, 1.0f);
         EXPECT_EQ(tpcm.COFMST(1, 1), 0.0f);
       },
       {"\n Current default added mass coefficient =   1.00\n\n Enter new value (<RETURN> to abort replacement): "
        "\n"}},
      {"5: 1.2 for every subline slot of every type slot in use",
       [] { tpcm.MAXTYP = 2; },
       {"5", "1.2", ""},
       [] {
         // The new default is stored and also copied to all 25 slots of both types, although the
         // case has just two sublines in its first type.
         EXPECT_EQ(tpcm.COFMAS, 1.2f);
         for (std::int32_t t = 1; t <= 2; ++t)
           for (std::int32_t e = 1; e <= 25; ++e) EXPECT_EQ(tpcm.COFMST(e, t), 1.2f);
         EXPECT_EQ(tpcm.COFMST(1, 3), 0.0f);
         // The drag table must not be touched by the added mass item; item 6 is checked the other
         // way round.
         EXPECT_EQ(tpcm.COFDMT(1, 1), 0.0f);
       }},
      {"6: drag",
       [] {},
       {"6", "2.7", ""},
       [] {
         EXPECT_EQ(tpcm.COFDMP, 2.7f);
         // Slot 25 is the last one, well past the two sublines in use, so this shows that the fill
         // does not stop at NELEM.
         EXPECT_EQ(tpcm.COFDMT(25, 1), 2.7f);
         EXPECT_EQ(tpcm.COFMST(25, 1), 0.0f);
       },
       {"\n Current default square-law drag coefficient =   1.00\n"}},
      {"7: the barge point and its copies",
       [] {},
       {"7", "1", "2.5,0,12", "", ""},
       [] {
         EXPECT_EQ(tpcm.v1.RACC(1, 1), 2.5f);
         EXPECT_EQ(tpcm.v1.RACC(2, 1), 0.0f);
         EXPECT_EQ(tpcm.v1.RACC(3, 1), 12.0f);
         // The x and z coordinates are kept a second time, in XSALM and TLNHT, and must follow the
         // edit. The first RETURN closes the point editor, the second leaves the page.
         EXPECT_EQ(tpcm.v1.XSALM, 2.5f);
         EXPECT_EQ(tpcm.v1.TLNHT, 12.0f);
         EXPECT_EQ(tpcm.LBACK, 0);
       },
       {" ++> Enter Towline attachment point on Barge",
        "  7) Towline attachment point on Barge (x,y,z):  [    2.50,     .00,   12.00]"}},
      {"8: B in the editor leaves the page backwards after the copies",
       [] {},
       {"8", "1", ",3,4", "B"},
       [] {
         EXPECT_EQ(tpcm.BRACC()(2, 1), 3.0f);
         // The empty first field of ",3,4" keeps x at 40, and that kept value is still copied to
         // BXSALM.
         EXPECT_EQ(tpcm.BXSALM(), 40.0f);
         EXPECT_EQ(tpcm.BLNHT(), 4.0f);
         EXPECT_EQ(tpcm.LBACK, kNavBack);
       },
       {" ++> Enter Towline attachment point on Tug"}},
      {"9: the moment centre, no copies",
       [] {},
       {"9", "1", "1,2,3", "", ""},
       [] {
         EXPECT_EQ(tpcm.RMCTR(3), 3.0f);
         // A non-zero value in either height would mean that the moment centre had been copied
         // like an attachment point.
         EXPECT_EQ(tpcm.v1.TLNHT, 0.0f);
         EXPECT_EQ(tpcm.BLNHT(), 0.0f);
       },
       {" ++> Enter Mooring moment evaluation center on Tug"}},
      {"10 and 11 flip",
       [] {},
       {"10", "11", ""},
       [] {
         EXPECT_EQ(tpcm.WLFLAG, 1);
         EXPECT_EQ(tpcm.v1.IANC, 1);
       },
       {" 12) Default bottom boundary is \"transparent\" .......... Yes\n"}},
      {"10 in batch editing: 2 keeps the switch, 1 sets it",
       [] { tpcm.IBATCH = 1; },
       {"10", "2", "10", "1", ""},
       [] { EXPECT_EQ(tpcm.WLFLAG, 1); },
       {" Enter 1 for \"Yes\", 0 for \"No\": 2\n"}},
      {"12 in batch editing: 1 means transparent",
       [] {
         tpcm.IBATCH = 1;
         // Without the anchor, item 12 would just redraw. MOORTP starts at 1 so that the answer
         // has something to change: the code is the reverse of the answer, 1 for "Yes" being
         // stored as 0.
         tpcm.v1.IANC = 1;
         tpcm.MOORTP = 1;
       },
       {"12", "1", ""},
       [] { EXPECT_EQ(tpcm.MOORTP, 0); }},
      {"12 without the anchor only redraws", [] {}, {"12", ""}, [] { EXPECT_EQ(tpcm.MOORTP, 0); }},
      {"20: the heading",
       [] {},
       {"20", "45.5", ""},
       [] { EXPECT_EQ(tpcm.BVSAN0(), 45.5f); },
       {"\n 20) Tugboat global heading ............................     180.00 Degrees\n Enter new value: "
        "45.5\n"}},
      {"13-19 and 21 only redraw", [] {}, {"13", "19", "21", "99", ""}, [] { EXPECT_EQ(tpcm.LBACK, 0); }},
  };
  for (const ItemCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row starts from a fresh case, and the order matters: a change made before start_case()
    // would be wiped by its reset.
    start_case();
    c.change();
    ConsoleSession s(c.keys);
    TOWLIN("17");
    // A key left over would mean that the page returned early or skipped a prompt.
    EXPECT_EQ(s.keys_left(), 0u);
    c.check();
    for (const std::string& piece : c.screen) EXPECT_NE(s.screen().find(piece), std::string::npos) << piece;
  }
}

TEST(Towlin, NavigationCodesGoToThePageLoop) {
  struct Case {
    std::string key;
    std::int32_t lback;
  };
  const Case cases[] = {{"", 0},         {"B", kNavBack}, {"H", kNavSame},    {"!", kNavSame},  {"F", kNavFirst},
                        {"L", kNavLast}, {"S", kNavSkip}, {"E", kNavExecute}, {"J5", kNavJump}, {"M", kNavM},
                        {"C", kNavC},    {"D", kNavD},    {"I", kNavI},       {"X", kNavX}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    start_case();
    // The extra RETURN is there for keys after which the page may read again. Leftover keys are
    // not checked, since a code that leaves at once never uses it.
    ConsoleSession s({c.key, ""});
    TOWLIN("17");
    EXPECT_EQ(tpcm.LBACK, c.lback);
  }
}

TEST(Towlin, TheListingPassWritesTheImageOnce) {
  start_case();
  ConsoleSession s;
  testing::CapturedUnit listing(1);
  tpcm.EDUNIT = 1;
  tpcm.LCOPY = 1;
  // A non-zero code is planted so that the 0 expected below proves the listing pass clears it.
  tpcm.LBACK = kNavJump;
  TOWLIN("17");
  EXPECT_EQ(tpcm.LBACK, 0);
  // LCOPY moves from 1 to 2. The session has no keys, so the pass must finish without asking for
  // anything.
  EXPECT_EQ(tpcm.LCOPY, 2);
  EXPECT_EQ(s.screen(), "");
  // The image, then the three empty records that part it from the next one.
  EXPECT_EQ(listing.text(), join_lines(kImage) + "\n\n\n");
}

// ---- Help notes --------------------------------------------------------------------------


TEST(Tlnhlp, NotesByItem) {
  struct Case {
    std::int32_t line;
    std::vector<std::string> headings;
    std::size_t pauses;
    std::string piece;  // part of the note shown
  };
  const Case cases[] = {
      {0, {"1", "2", "3", "4", "5", "6", "7-9", "10", "11", "12", "20"}, 6, "(Bow)  x"},
      {8, {" 8"}, 1, "(Port) y"},
      {7, {" 7"}, 1, "(Port) y"},
      {1, {" 1"}, 1, "at least 3 sublines"},
      {12, {"12"}, 1, "transparent"},
      {20, {"20"}, 1, "North"},
      {15, {"15"}, 1, "\n ++> Sorry, no help for this line...\n\n"},
      {13, {"13"}, 1, "\n ++> Sorry, no help for this line...\n\n"},
      {-2, {"-2"}, 1, "\n ++> Sorry, no help for this line...\n\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // One RETURN for each expected pause; none may be left at the end.
    ConsoleSession s(std::vector<std::string>(c.pauses, ""));
    std::int32_t line = c.line;
    TLNHLP(platform::kScreenUnit, platform::kKeyboardUnit, line, kCreatorHarlox);
    EXPECT_EQ(s.keys_left(), 0u);
    const std::string& sc = s.screen();
    EXPECT_EQ(sc.find("<<CLS>>\n                   ****  Towline Definition Notes  ****\n"), 0u);
    EXPECT_EQ(count_of(sc, "****  Towline Definition Notes  ****"), 1u);
    EXPECT_EQ(testing::note_headings(sc), c.headings);
    // Each screen starts with one clear and ends with one pause, so both counts equal the number
    // of screens.
    EXPECT_EQ(count_of(sc, "<<CLS>>"), c.pauses);
    EXPECT_EQ(count_of(sc, "Press <RETURN> to continue: "), c.pauses);
    EXPECT_NE(sc.find(c.piece), std::string::npos);
  }
}

TEST(Tlnhlp, FromThePageWithTheNumberTyped) {
  start_case();
  // "?" shows all the notes and takes six RETURNs, "?9" shows one note whose pause is answered
  // with 4, and the last RETURN leaves the page.
  ConsoleSession s({"?", "", "", "", "", "", "", "?9", "4", ""});
  TOWLIN("17");
  EXPECT_EQ(s.keys_left(), 0u);
  // Eleven headings from the full notes, where 7-9 share one, plus one for item 9.
  EXPECT_EQ(testing::note_headings(s.screen()).size(), 12u);
  // The number typed at the closing pause is left in IPAG.
  EXPECT_EQ(tpcm.IPAG, 4);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
