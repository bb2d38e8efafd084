// Output options page 2: the items each kind of case draws, the selections
// and their sub-pages, and the three families of help notes.
#include "pages/morot2.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "pages/page_run.hpp"
#include "platform/console.hpp"
#include "platform/units.hpp"
#include "records/tpcm.hpp"
#include "support/check_messages.hpp"
#include "support/console_session.hpp"
#include "util/creator_codes.hpp"
#include "util/dialogue.hpp"
#include "util/report.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::ConsoleSession;
using testing::count_of;
using testing::items_of;

// The page number in the heading matches the text passed to the page below, so the two have to
// change together.
const std::string kTitle = std::string(19, ' ') + " ****  Page 29: Output options 2 ****";

void towing_case() {
  reset_tpcm();
  tpcm.EDUNIT = platform::kScreenUnit;
  tpcm.CREATR = kCreatorHarlox;
  tpcm.v1.LQUAS = 1;
  tpcm.v1.LDYN = 1;
  // LBOUND starts at 1 rather than 0 so that the sub-page tests can tell a kept algorithm from the
  // first one, which is stored as 0.
  tpcm.LBOUND = 1;
  tpcm.IUNIT = kReportFileUnit;
}

void page() { MOROT2("29"); }
std::string listed() { return testing::listed(page); }
std::string run(std::vector<std::string> keys) { return testing::run_page(page, std::move(keys)); }

struct DrawCase {
  const char* name;
  std::function<void()> setup;
  std::string items;
};

// LQUAS gates nearly everything: without it only item 12 is left. Without LDYN, item 1 remains as
// well.
TEST(OutputOptions2, ItemsDrawnByCase) {
  const std::vector<DrawCase> cases = {
      {"towing case", [] {}, "1 2 3 8 9 10 12"},
      {"no low-frequency dynamics", [] { tpcm.v1.LQUAS = 0; }, "12"},
      {"no wave-frequency dynamics", [] { tpcm.v1.LDYN = 0; }, "1 12"},
      {"spread sea with fairlead RAOs: item 5", [] {
         tpcm.LSPRED = 1;
         // LFLDLN() yields something that can be assigned to, so the flag is set through the call.
         // Item 5 needs the spread sea plus either this flag or LANCLN(); the row with the spread
         // sea alone shows that LSPRED is not enough.
         tpcm.LFLDLN() = 1;
       }, "1 2 3 5 8 9 10 12"},
      {"spread sea with anchor-end RAOs: item 5", [] {
         tpcm.LSPRED = 1;
         tpcm.LANCLN() = 1;
       }, "1 2 3 5 8 9 10 12"},
      {"spread sea without RAO output: no item 5", [] { tpcm.LSPRED = 1; }, "1 2 3 8 9 10 12"},
      {"semisubmersible-like vessel: 6, 7", [] { tpcm.v1.SEMI_LIKE = 1; }, "1 2 3 6 7 8 9 10 12"},
      {"motions summary suppressed: no 9, 10", [] { tpcm.NEGSUM = 1; }, "1 2 3 8 12"},
      {"catenary mooring: item 11", [] { tpcm.CREATR = kCreatorCatenaryMooring; }, "1 2 3 8 9 10 11 12"},
      {"turret mooring: item 11", [] { tpcm.CREATR = kCreatorSpm; }, "1 2 3 8 9 10 11 12"},
      {"CALM buoy: no item 11", [] { tpcm.CREATR = kCreatorCalmBuoy; }, "1 2 3 8 9 10 12"},
      {"debug of another code: no item 12", [] { tpcm.NBUG0 = 2; }, "1 2 3 8 9 10"},
  };
  for (const DrawCase& c : cases) {
    SCOPED_TRACE(c.name);
    towing_case();
    c.setup();
    const std::string text = listed();
    EXPECT_EQ(items_of(text), c.items);
    // The two line feeds belong to the check: the heading must be followed by a blank line.
    EXPECT_EQ(count_of(text, kTitle + "\n\n"), 1u);
  }
}

TEST(OutputOptions2, LinesAsPrinted) {
  towing_case();
  tpcm.ONETWO = 1;
  // LBOUND counts from 0, so 3 picks the fourth algorithm. Its name depends on ONETWO as well,
  // which is why the line reads "one-sigma" here and "two-sigma" when ONETWO is 0.
  tpcm.LBOUND = 3;
  tpcm.v1.SEMI_LIKE = 1;
  tpcm.SQLFRC = 2;
  tpcm.LENDEG = 1;
  tpcm.NUNTS = 1;
  tpcm.LCGFLG = 1;
  tpcm.NBUG0 = 1;
  const std::string text = listed();
  // The trailing blanks are part of the output. Names are padded so that the whole line is 80
  // characters: 50 of text plus 30 blanks for the algorithm, 72 plus 8 for the square-law
  // treatment.
  for (const std::string& line : std::vector<std::string>{
           "\n  1) Use <<one>> sigma values for statistical estimates\n",
           "\n  2) Use spectral estimates for line load WF standard deviations?   No \n",
           "\n  3) Line peak load calculation treatment:\n\n"
           "     ++> Kelvane \"one-sigma LF, peak HF\" algorithm" + std::string(30, ' ') + "\n\n",
           "\n\n  6) Square-law driving force treatment:\n\n"
           "     ++> Resonant damping PLUS square-law driving forces on fixed vessel" + std::string(8, ' ') + "\n\n"
           "  7) Utilize ONLY square law driving forces .....................   No \n",
           "\n  8) Output vessel motions summary ..............................   Yes\n",
           "\n  9) Motions & loads reported at vessel c.g.\n"
           " 10) RAO units for angular motions: degrees/ meters         \n",
           "\n\n 12) Debug option is on\n",
       }) {
    EXPECT_NE(text.find(line), std::string::npos) << line;
  }
  EXPECT_EQ(text.find("13)"), std::string::npos);  // the device line is not listed
}

// Codes past either end of a name table must give an empty line, not a neighbouring entry. The
// whole 80-character line goes blank, arrow included, and two such lines are expected because both
// the algorithm and the treatment are out of range. SEMI_LIKE is set so that item 6 is drawn at
// all.
TEST(OutputOptions2, CodesOutsideTheNameTablesShowBlankNames) {
  towing_case();
  tpcm.LBOUND = 7;
  tpcm.SQLFRC = -2;
  tpcm.v1.SEMI_LIKE = 1;
  const std::string text = listed();
  EXPECT_NE(text.find("treatment:\n\n" + std::string(80, ' ') + "\n\n"), std::string::npos);
  EXPECT_EQ(count_of(text, "\n" + std::string(80, ' ') + "\n"), 2u);
}

TEST(OutputOptions2, DrawingDerivesAndClears) {
  struct Row {
    const char* name;
    std::function<void()> setup;
    std::int32_t prnrao, qsflag2;
  };
  const std::vector<Row> rows = {
      {"towing case: the quasi-static option is cleared", [] {}, 0, 0},
      {"RAO comparisons on", [] { tpcm.LSTDYN() = 1; }, 1, 0},
      {"CALM buoy clears it too", [] { tpcm.CREATR = kCreatorCalmBuoy; }, 0, 0},
      {"spread mooring keeps it", [] { tpcm.CREATR = kCreatorSpreadMooring; }, 0, 1},
      {"no wave-frequency dynamics: nothing cleared", [] { tpcm.v1.LDYN = 0; }, 0, 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    towing_case();
    // Seven is a value no row expects, so finding 0 or 1 afterwards proves that the drawing
    // assigned PRNRAO from LSTDYN() instead of leaving it. QSFLAG2 starts at 1 so that clearing it
    // can be seen.
    tpcm.PRNRAO = 7;
    tpcm.QSFLAG2 = 1;
    r.setup();
    listed();
    EXPECT_EQ(tpcm.PRNRAO, r.prnrao);
    EXPECT_EQ(tpcm.QSFLAG2, r.qsflag2);
  }
}

TEST(OutputOptions2, OutputDeviceLine) {
  struct Row {
    std::int32_t iunit, idrive;
    std::string line;  // "" : none
  };
  for (const Row& r : std::vector<Row>{{6, 0, " 13) Output goes to Console"},
                                       {1, 0, " 13) Output goes to Disk, on logged drive"},
                                       {1, 3, " 13) Output goes to Disk, on drive C"},
                                       {5, 0, ""}}) {
    SCOPED_TRACE(r.iunit);
    towing_case();
    tpcm.IUNIT = r.iunit;
    tpcm.IDRIVE = r.idrive;
    // The page is run with a key instead of listed, because the device line appears only in the
    // interactive drawing.
    const std::string sc = run({""});
    // Both sides are booleans, so this checks presence and absence alike; the exact wording is
    // compared only when a line is expected.
    EXPECT_EQ(sc.find(" 13) Output goes to") != std::string::npos, !r.line.empty());
    if (!r.line.empty()) {
      EXPECT_NE(sc.find("\n" + r.line + "\n"), std::string::npos);
    }
  }
}

TEST(OutputOptions2, Selections) {
  struct Row {
    const char* name;
    std::function<void()> setup;
    std::vector<std::string> keys;
    // The check reads the global record after the page has returned, so a row can test any member,
    // including LBACK for the rows that leave the page.
    std::function<bool()> holds;
  };
  const std::vector<Row> rows = {
      {"1 toggles the sigma", [] {}, {"1", ""}, [] { return tpcm.ONETWO == 1; }},
      {"1 in batch mode asks", [] { tpcm.IBATCH = 1; }, {"1", "1", ""}, [] { return tpcm.ONETWO == 1; }},
      {"2 spectral estimates", [] {}, {"2", ""}, [] { return tpcm.RMSFLG == 1; }},
      {"4 only redraws", [] {}, {"4", ""}, [] { return tpcm.LBACK == 0; }},
      {"5 hidden, toggled", [] {}, {"5", ""}, [] { return tpcm.ALLRAO == 1; }},
      {"7 hidden, toggled", [] {}, {"7", ""}, [] { return tpcm.DRAG_ONLY == 1; }},
      {"8 suppresses the summary", [] {}, {"8", ""}, [] { return tpcm.NEGSUM == 1; }},
      {"8 in batch mode: 1 means output it", [] {
         tpcm.IBATCH = 1;
         // NEGSUM has the opposite sense to the question. Toggling from 0 sets it to 1 and
         // suppresses the summary, while the batch answer 1 asks for the summary and so must turn
         // NEGSUM from 1 to 0.
         tpcm.NEGSUM = 1;
       }, {"8", "1", ""}, [] { return tpcm.NEGSUM == 0; }},
      {"9 the reference point", [] {}, {"9", ""}, [] { return tpcm.LCGFLG == 1; }},
      {"10 the angular units", [] {}, {"10", ""}, [] { return tpcm.LENDEG == 1; }},
      {"11 for the towing case: the redraw clears it", [] {}, {"11", ""}, [] { return tpcm.QSFLAG2 == 0; }},
      {"11 for the turret mooring", [] { tpcm.CREATR = kCreatorSpm; }, {"11", ""}, [] { return tpcm.QSFLAG2 == 1; }},
      {"12 from another code gives off", [] { tpcm.NBUG0 = 2; }, {"12", ""}, [] { return tpcm.NBUG0 == 0; }},
      {"12 turns debug on", [] {}, {"12", ""}, [] { return tpcm.NBUG0 == 1; }},
      {"14 leaves forward", [] {}, {"14"}, [] { return tpcm.LBACK == 14; }},
      {"B leaves backward", [] {}, {"B"}, [] { return tpcm.LBACK == kNavBack; }},
      {"3 opens the algorithms while hidden", [] { tpcm.v1.LQUAS = 0; }, {"3", "1", ""},
       [] { return tpcm.LBOUND == 0; }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    towing_case();
    r.setup();
    // Rows ending in 14 or B carry no closing RETURN, since those entries already leave the page.
    run(r.keys);
    EXPECT_TRUE(r.holds());
  }
}

// Menu number n is stored as n - 1, so 4 gives 3 and 5 gives 4. Number 6 is on the menu but
// refused: its message takes one RETURN and the menu returns. Unlike the square-law menu, B does
// not leave this one; it is shown again, as for 9.
TEST(OutputOptions2, PeakAlgorithmSubPage) {
  struct Row {
    const char* name;
    std::vector<std::string> keys;  // after "3"
    std::int32_t lbound;
    // This is how many times the menu heading is printed: one for the opening plus one for each
    // entry that leads back to it. In the row with 9, B and 5 that makes three.
    std::size_t menus;
  };
  const std::vector<Row> rows = {
      {"4 stores 3", {"4"}, 3, 1},
      {"RETURN keeps the algorithm", {""}, 1, 1},
      {"6 is refused with a message", {"6", "", "2"}, 1, 2},
      {"9 and B show the sub-page again", {"9", "B", "5"}, 4, 3},
      {"help, then the sub-page again", {"?", "", "", "", "", "", "", "1"}, 0, 2},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    towing_case();
    std::vector<std::string> keys = {"3"};
    keys.insert(keys.end(), r.keys.begin(), r.keys.end());
    // The rows hold only what is typed inside the sub-page. The 3 in front opens it, and this
    // RETURN leaves the main page afterwards.
    keys.push_back("");
    const std::string sc = run(keys);
    EXPECT_EQ(tpcm.LBOUND, r.lbound);
    EXPECT_EQ(count_of(sc, "\n +++ Peak Line Load Computation Options +++\n\n"), r.menus);
  }
  towing_case();
  const std::string sc = run({"3", "6", "", "1", ""});
  // The screen is cleared before the message, and the prompt after it explains the empty key
  // following 6 in the script.
  EXPECT_NE(sc.find(std::string(platform::kClearMark) +
                    "\n\n ++> This item not yet implemented; see help notes\n\n \n Press <RETURN> to continue: "),
            std::string::npos);
  EXPECT_NE(sc.find(" 1) ++> Kelvane \"lower bound\" algorithm"), std::string::npos);
  EXPECT_NE(sc.find(" 3) ++> API \"two-sigma LF, peak HF\" algorithm"), std::string::npos);
  EXPECT_NE(sc.find(" 5) ++> API \"peak LF, two-sigma HF\" algorithm"), std::string::npos);
  EXPECT_NE(sc.find(" 6) ++> Kelvane \"full joint probability distribution\" algorithm"), std::string::npos);

  // Without low-frequency dynamics the names keep the two-sigma form.
  towing_case();
  tpcm.v1.LQUAS = 0;
  tpcm.ONETWO = 1;
  EXPECT_NE(run({"3", "", ""}).find(" 4) ++> Kelvane \"two-sigma LF, peak HF\" algorithm"), std::string::npos);
  // Only LQUAS changes between the two runs and ONETWO stays at 1, so the different name can come
  // only from the low-frequency dynamics.
  tpcm.v1.LQUAS = 1;
  EXPECT_NE(run({"3", "", ""}).find(" 4) ++> Kelvane \"one-sigma LF, peak HF\" algorithm"), std::string::npos);
}

TEST(OutputOptions2, SquareLawSubPage) {
  struct Row {
    const char* name;
    std::vector<std::string> keys;  // after "6"
    std::int32_t sqlfrc;
  };
  // Here a number above the menu is limited to the last choice, so 7 acts as 3 and stores 2, where
  // the algorithm menu would ask again. The help row needs three RETURNs because the full set of
  // these notes has three pauses.
  const std::vector<Row> rows = {
      {"2 stores 1", {"2"}, 1},
      {"7 counts as 3", {"7"}, 2},
      {"B keeps it", {"B"}, 1},
      {"RETURN keeps it", {""}, 1},
      {"H shows the menu again", {"H", "", "3"}, 2},
      {"help, then the menu again", {"?", "", "", "", "1"}, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    towing_case();
    tpcm.SQLFRC = 1;
    // Item 6 is not drawn for the towing case, so these scripts also show that its sub-page opens
    // while hidden.
    std::vector<std::string> keys = {"6"};
    keys.insert(keys.end(), r.keys.begin(), r.keys.end());
    keys.push_back("");
    const std::string sc = run(keys);
    EXPECT_EQ(tpcm.SQLFRC, r.sqlfrc);
    // The name is padded to the same 71 characters as on the main page: 51 of text plus 20 blanks.
    EXPECT_NE(sc.find("\n +++ Square-Law Driving Force Treatment Options +++\n\n"
                      " 1) ++> Resonant damping ONLY, no square-law driving forces" +
                      std::string(20, ' ') + "\n\n 2) ++> Full square-law"),
              std::string::npos);
  }
}

TEST(OutputOptions2, OutputDeviceSubPage) {
  struct Row {
    std::vector<std::string> keys;
    std::int32_t iunit;
  };
  for (const Row& r : std::vector<Row>{{{"13", "1", ""}, 6}, {{"13", "2", ""}, 1}, {{"13", "3", ""}, 9},
                                       {{"13", "?", "", "2", ""}, 1}}) {
    SCOPED_TRACE(r.keys[1]);
    towing_case();
    // Unit 9 is neither the console's 6 nor the disc's 1, so the row answering 3 can show that an
    // unknown choice leaves the unit as it was.
    tpcm.IUNIT = 9;
    const std::string sc = run(r.keys);
    EXPECT_EQ(tpcm.IUNIT, r.iunit);
    EXPECT_NE(sc.find("\n >>> Output Device Selection: <<<\n\n 1) Console\n 2) Disc\n\n\n"), std::string::npos);
  }
}

// The third argument of the routine works both ways: it goes in as the note wanted, with 0 for the
// whole set, and comes back as the number typed at the last pause.
struct NoteCase {
  const char* name;
  void (*routine)(std::int32_t, std::int32_t, std::int32_t&);
  std::int32_t line;
  std::string title;
  std::size_t pauses;
  std::vector<std::string> headings;
  bool sorry;
};

TEST(OutputOptions2, HelpNotes) {
  const std::string output = std::string(21, ' ') + "****  Output Definition Notes  ****";
  const std::string mooring = std::string(19, ' ') + "****  Mooring Definition Notes  ****";
  // Spacing in the headings is exact. The row with -1 shows that the heading prints the number as
  // given even though the text shown is that of the first algorithm.
  const std::vector<NoteCase> cases = {
      {"page notes, all", MOTHP2, 0, output, 9,
       {" ++> Item Number  1\n", " ++> Item Number  4\n", " ++> Item Number  6\n", " ++> Item Number  12\n"}, false},
      {"page note 12", MOTHP2, 12, output, 1, {" ++> Item Number  12\n\n     With debug"}, false},
      {"page note 13", MOTHP2, 13, output, 1, {" ++> Item Number  13\n"}, true},
      {"algorithms, all", MOTHP3, 0, mooring, 6, {" ++> Item Number  1\n", " ++> Item Number  6\n"}, false},
      {"algorithm 7", MOTHP3, 7, mooring, 1, {" ++> Item Number   7\n"}, true},
      {"below 2: the first algorithm", MOTHP3, -1, mooring, 1, {" ++> Item Number  -1\n\n     Lower bound"}, false},
      {"algorithm 6", MOTHP3, 6, mooring, 1, {"not yet available"}, false},
      {"square-law treatments, all", SMO3HP, 0, output, 3, {" ++> Item Number  3\n\n     Resonant damping plus"},
       false},
      {"square-law treatment 4", SMO3HP, 4, output, 1, {" ++> Item Number   4\n"}, true},
  };
  for (const NoteCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Every pause is answered with 4, a value no row passes in except the last, so line equal to 4
    // afterwards normally shows that the typed number was handed back. The script holds just as
    // many keys as pauses, and none may be left over.
    ConsoleSession s(std::vector<std::string>(c.pauses, "4"));
    std::int32_t line = c.line;
    c.routine(platform::kScreenUnit, platform::kKeyboardUnit, line);
    EXPECT_EQ(line, 4);  // the number typed at the last pause
    EXPECT_EQ(s.keys_left(), 0u);
    const std::string& sc = s.screen();
    EXPECT_EQ(sc.find(std::string(platform::kClearMark) + "\n" + c.title + "\n"), 0u);
    EXPECT_EQ(count_of(sc, c.title), 1u);
    // Each pause belongs to one cleared screen, but the title is printed only on the first, hence
    // one title against as many clear marks as pauses.
    EXPECT_EQ(count_of(sc, platform::kClearMark), c.pauses);
    for (const std::string& h : c.headings) EXPECT_NE(sc.find(h), std::string::npos) << h;
    EXPECT_EQ(sc.find(" ++> Sorry, no help for this line...") != std::string::npos, c.sorry);
  }
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
