// The semisubmersible option page: its lines, the selections honoured while
// their lines are hidden, the square-law and device sub-pages and its notes.
#include "pages/semot2.hpp"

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
#include "util/creator_codes.hpp"
#include "util/dialogue.hpp"
#include "util/report.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::CapturedUnit;
using testing::ConsoleSession;
using testing::count_of;

const std::string kTitle = std::string(17, ' ') + " ****  Page 5: More output options  ****";

// The starting state of each case: a semisubmersible with force output on, which item 1 shows as
// Yes, and the console as output device. The rest is what reset_tpcm leaves.
void semi_case() {
  reset_tpcm();
  tpcm.EDUNIT = platform::kScreenUnit;
  tpcm.CREATR = kCreatorSemi;
  tpcm.IUNIT = 6;
  tpcm.LFORCE = 1;
}

// Plays the keys to the page and returns the screen text. The last key has to leave the page; in
// nearly all cases that is an empty one, a RETURN.
std::string run(std::vector<std::string> keys) {
  return testing::run_page([] { SEMOT2("5"); }, std::move(keys));
}

TEST(SemiOptions, PageLines) {
  semi_case();
  // Items 3 and 7 have no line here, because there is no spread sea and no phantom weight. The
  // expected text is one piece, so a line that appeared between 2 and 4 or between 6 and 9 would
  // break the match.
  std::string sc = run({""});
  EXPECT_NE(sc.find(kTitle + "\n\n\n"
                    "  1) Output force/torque RAOs .................................. Yes\n"
                    "  2) Output motion RAOs ........................................ No \n"
                    "\n  4) Square-law driving force treatment:\n\n"
                    "     <<Resonant damping ONLY, no square-law driving forces>>" +
                    std::string(20, ' ') +
                    "\n\n"
                    "  5) Utilize ONLY square law driving forces .................... No \n"
                    "  6) Simulate TLP mooring (\"phantom weight\") ................... No \n"
                    "\n  9) Output goes to Console\n"
                    " 10) Debug option is off\n"),
            std::string::npos);

  // These two switches bring out the lines of items 3 and 7. The other values each change a line
  // already there: a debug level of 2 counts as on, and drive 2 is shown as C.
  tpcm.LSPRED = 1;
  tpcm.LPHANTOM_WGHT = 1;
  tpcm.TLP_TENSION = 250.5f;
  tpcm.NBUG0 = 2;
  tpcm.IUNIT = kReportFileUnit;
  tpcm.IDRIVE = 2;
  tpcm.SQLFRC = 2;
  sc = run({""});
  EXPECT_NE(sc.find("  3) Output RAOs for all spread sea angles .... ................ No \n"), std::string::npos);
  EXPECT_NE(sc.find("  7) Phantom weight value " + std::string(28, '.') + "    250.50 kips       \n"),
            std::string::npos);
  EXPECT_NE(sc.find("\n\n  9) Output goes to Disk, on drive C\n 10) Debug option is on\n"), std::string::npos);
  EXPECT_NE(sc.find("<<Resonant damping PLUS square-law driving forces on fixed vessel>>"), std::string::npos);

  // The unit system changes only the caption of the phantom weight: 250.50 is no longer kips but
  // metric tons, and the number is not converted.
  tpcm.NUNTS = 1;
  tpcm.IUNIT = 41;  // a console choice made in a silent run: no device line
  tpcm.SQLFRC = 9;  // no treatment of that code: a blank name
  sc = run({""});
  EXPECT_NE(sc.find("    250.50 metric tons\n"), std::string::npos);
  EXPECT_EQ(sc.find("  9) Output"), std::string::npos);
  EXPECT_NE(sc.find("treatment:\n\n" + std::string(80, ' ') + "\n\n"), std::string::npos);
}

TEST(SemiOptions, ListingOnceWithoutReading) {
  semi_case();
  ConsoleSession s;
  // Unit 1 is captured as the listing. The session has no keys, since a listing has to be written
  // without a single read.
  CapturedUnit listing(1);
  tpcm.EDUNIT = 1;
  tpcm.LCOPY = 2;
  // A leftover navigation code must not survive the listing, so one is planted here and 0 is
  // expected afterwards.
  tpcm.LBACK = kNavBack;
  SEMOT2("5");
  EXPECT_EQ(tpcm.LBACK, 0);
  EXPECT_EQ(tpcm.LCOPY, 3);
  const std::string text = listing.text();
  // The form feed is found first at the very end, so the listing holds just one, after the page
  // image.
  EXPECT_EQ(text.find("\f\n"), text.size() - 2);  // the new printed page after the image
  EXPECT_EQ(count_of(text, kTitle), 1u);
  EXPECT_EQ(s.screen(), "");
}

TEST(SemiOptions, Selections) {
  // A row passes when holds() is true after its keys have been played; the screen is not looked
  // at.
  struct Row {
    const char* name;
    std::vector<std::string> keys;
    std::function<bool()> holds;
  };
  const std::vector<Row> rows = {
      {"1 force RAOs", {"1", ""}, [] { return tpcm.LFORCE == 0; }},
      {"2 motion RAOs", {"2", ""}, [] { return tpcm.LMOTN == 1; }},
      {"3 hidden without a spread sea, toggled", {"3", ""}, [] { return tpcm.ALLRAO == 1; }},
      {"5 square-law forces only", {"5", ""}, [] { return tpcm.DRAG_ONLY == 1; }},
      {"6 the phantom weight", {"6", ""}, [] { return tpcm.LPHANTOM_WGHT == 1; }},
      {"7 hidden, still asks the value", {"7", "80", ""}, [] { return tpcm.TLP_TENSION == 80.0f; }},
      {"8 has no action", {"8", ""}, [] { return tpcm.LBACK == 0; }},
      {"10 debug on", {"10", ""}, [] { return tpcm.NBUG0 == 1; }},
      {"11 leaves forward", {"11"}, [] { return tpcm.LBACK == 11; }},
      {"H leaves with its code", {"H", ""}, [] { return tpcm.LBACK == kNavSame; }},
      {"square law 5 counts as 3", {"4", "5", ""}, [] { return tpcm.SQLFRC == 2; }},
      {"square law B keeps it", {"4", "B", ""}, [] { return tpcm.SQLFRC == 1; }},
      {"square law RETURN keeps it", {"4", "", ""}, [] { return tpcm.SQLFRC == 1; }},
      {"square law H draws it again", {"4", "H", "", "1", ""}, [] { return tpcm.SQLFRC == 0; }},
      {"square law notes", {"4", "?2", "", "3", ""}, [] { return tpcm.SQLFRC == 2; }},
      {"device 2: disk", {"9", "2", ""}, [] { return tpcm.IUNIT == kReportFileUnit; }},
      {"device ? then 1: console", {"9", "?", "", "1", ""}, [] { return tpcm.IUNIT == 6; }},
      {"device 0 changes nothing", {"9", "0", ""}, [] { return tpcm.IUNIT == 6; }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    semi_case();
    // Choice 1 of the square-law menu stores 0 and choice 3 stores 2. Starting from 1 therefore
    // tells a kept value from a newly chosen one.
    tpcm.SQLFRC = 1;
    run(r.keys);
    EXPECT_TRUE(r.holds());
  }
  semi_case();
  tpcm.IBATCH = 1;
  // In batch mode item 10 takes its value from the next key, while the table above shows it
  // toggling at once. Without that key the 1 would be read as a selection.
  run({"10", "1", "6", "x", ""});  // batch: asked; x is no answer for item 6
  EXPECT_EQ(tpcm.NBUG0, 1);
}

TEST(SemiOptions, HelpNotes) {
  // A single note prints its number in a wider field than the full list does: three blanks before
  // 7, but two in the list's headings.
  struct Row {
    std::string key;
    std::size_t pauses;
    std::vector<std::string> present;
    bool sorry;
  };
  const std::vector<Row> rows = {
      {"?", 4,
       {" ++> Item Numbers 1, 2\n", " ++> Item Number  3\n", " ++> Item Number  4\n", " ++> Item Number  5\n",
        " ++> Item Number  6,7\n", " ++> Item Number  10\n"},
       false},
      {"?7", 1, {" ++> Item Number   7\n\n     This hull-motion product"}, false},
      {"?-1", 1, {" ++> Item Number  -1\n\n     The output of motions"}, false},
      {"?9", 1, {" ++> Item Number   9\n"}, true},
      {"?8", 1, {}, true},
      {"?10", 1, {"debugging information"}, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.key);
    semi_case();
    // help_keys is given the number of pauses, because each pause consumes a key; a wrong number
    // would shift the keys that follow.
    const std::string sc = run(testing::help_keys(r.key, r.pauses));
    EXPECT_EQ(count_of(sc, "Press <RETURN> to continue: "), r.pauses);
    // The title is printed once for a request, even when the full list stops four times.
    EXPECT_EQ(count_of(sc, std::string(21, ' ') + "****  Output Definition Notes  ****\n"), 1u);
    testing::expect_pieces(sc, r.present, {});
    // Compared in both directions: the apology must be missing wherever a note exists.
    EXPECT_EQ(sc.find(" ++> Sorry, no help for this line...") != std::string::npos, r.sorry);
  }
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
