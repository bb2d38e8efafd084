// The wind conditions page: its lines for each spectrum type, the type list
// and the parameter each type asks for, item 4, the help notes and the
// listing.
#include "pages/wind.hpp"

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

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::count_of;
using testing::last_page;
using testing::listed;
using testing::run_page;

// The title line of the page, as the screen shows it.
constexpr std::string_view kPageTitle = "****  Page 22: ";

// The page runner takes a function without arguments, so the page number is fixed here; it has to
// agree with the title searched for above.
void page22() { WIND("22"); }

class Wind : public ::testing::Test {
 protected:
  // Type 1 has no parameter line, so a test that needs one sets the type itself.
  void SetUp() override {
    tpcm.EDUNIT = platform::kScreenUnit;
    tpcm.WNDTYP = 1;
  }
};

TEST_F(Wind, TheLinesOfANewCase) {
  const std::string expected =
      "                   ****  Page 22: Wind Conditions  ****\n"
      "\n\n\n"
      " 1) Wind speed .................................        .00 knots\n"
      " 2) Wind heading ...............................        .00 degrees\n"
      "\n"
      " 3) Wind spectral type .........................  Davenport                    \n"
      " \n Enter number of selection (\"H\" for help): ";
  // The whole output is compared, so a second drawing or a stray line would fail. The final line
  // end is the echo of the blank answer.
  EXPECT_EQ(run_page(page22, {""}), std::string(platform::kClearMark) + "\n" + expected + "\n");
}

TEST_F(Wind, TheParameterLineOfEachType) {
  TPCM& t = tpcm;
  // All three parameters hold values at once, so the page has to choose by type and not by which
  // value is set. The density 12.5 prints as 0.125E+02, that is 0.125 times 100.
  t.WNDDEN = 12.5f;
  t.APIPRM = 0.025f;
  t.WSPEC_HGT = 30.0f;
  struct Row {
    std::int32_t type, units;
    std::string line;  // "" : none
  };
  const std::vector<Row> rows = {
      {2, kUnitsEnglish, "    Wind speed spectral density ................  0.125E+02 feet^2/sec\n\n"},
      {2, kUnitsMetric, "    Wind speed spectral density ................  0.125E+02 meters^2/sec\n\n"},
      {4, kUnitsEnglish, "    A.P.I. wind spectrum parameter .............        .02500\n\n"},
      {5, kUnitsMetric, "    N.P.D. Spectral Evaluation Height ..........      30.00 meters         \n\n"},
      {1, kUnitsEnglish, ""},
      {3, kUnitsEnglish, ""},
      {6, kUnitsEnglish, ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.type);
    t.WNDTYP = r.type;
    t.NUNTS = r.units;
    const std::string page = last_page(run_page(page22, {""}), kPageTitle);
    // For a type without a parameter, none of the three labels may appear, not just the one last
    // used.
    if (r.line.empty()) {
      for (const char* label : {"spectral density", "A.P.I.", "N.P.D."}) EXPECT_EQ(page.find(label), std::string::npos);
    } else {
      EXPECT_NE(page.find(r.line), std::string::npos);
    }
  }
  // Another unit code has no caption: the density line is left out.
  t.WNDTYP = 2;
  t.NUNTS = 7;
  EXPECT_EQ(last_page(run_page(page22, {""}), kPageTitle).find("spectral density"), std::string::npos);
}

TEST_F(Wind, SpeedHeadingAndTheTypeList) {
  TPCM& t = tpcm;
  // Key by key: 25 answers item 1 and 270 item 2; 3 opens the type list, 7 is no type and brings
  // the list again, B goes back; 3 opens it once more, 4 picks a type and .025 answers its
  // question; the blank leaves.
  const std::string screen = run_page(page22, {"1", "25", "2", "270", "3", "7", "B", "3", "4", ".025", ""});
  EXPECT_EQ(t.WNDSPD, 25.0f);
  EXPECT_EQ(t.WNDHDG, 270.0f);
  EXPECT_EQ(t.WNDTYP, 4);
  EXPECT_EQ(t.APIPRM, 0.025f);
  // The list shows three times: at each of the two openings and again after the refused 7.
  EXPECT_EQ(count_of(screen, " -- Wind type --\n\n\n 1)  Davenport"), 3u);
  EXPECT_NE(screen.find(" 6)  WINDSPEC.txt input file"), std::string::npos);
  // The question repeats the item's line with the old value, so .00 stands above the 270 just
  // typed.
  EXPECT_NE(screen.find("): 2\n 2) Wind heading ...............................        .00 degrees\n\n Enter new value: 270\n"),
            std::string::npos);
  EXPECT_NE(last_page(screen, kPageTitle).find("    A.P.I. wind spectrum parameter .............        .02500\n"), std::string::npos);
  EXPECT_EQ(t.LBACK, 0);
}

TEST_F(Wind, AParameterSurvivesAChangeOfType) {
  TPCM& t = tpcm;
  // Type 4 with .025, type 1, type 4 again: the value shows before the prompt.
  const std::string screen = run_page(page22, {"3", "4", ".025", "3", "1", "3", "4", "", ""});
  EXPECT_EQ(t.APIPRM, 0.025f);
  // The count is one because the first time type 4 was chosen, its question still showed the old
  // zero.
  EXPECT_EQ(count_of(screen, "    A.P.I. wind spectrum parameter .............        .02500\n Enter new value: \n"), 1u);
  // Item 4 asks nothing for a type without a parameter.
  t.WNDTYP = 3;
  // Item 4 takes its key without a question here, so the blank leaves the page and is not read as
  // a value.
  const std::string none = run_page(page22, {"4", ""});
  EXPECT_EQ(count_of(none, "Enter new value"), 0u);
}

TEST_F(Wind, ItemFourEditsEachTypesParameter) {
  TPCM& t = tpcm;
  t.WNDTYP = 2;
  run_page(page22, {"4", "3.5", ""});
  EXPECT_EQ(t.WNDDEN, 3.5f);
  t.WNDTYP = 5;
  // The 5 after the height is a choice on the page, not a second answer; it names no item there,
  // so the height must stay 45.
  run_page(page22, {"4", "45", "5", ""});
  EXPECT_EQ(t.WSPEC_HGT, 45.0f);
  // Choosing type 5 again shows the height and asks; a blank keeps it.
  run_page(page22, {"3", "5", "", ""});
  EXPECT_EQ(t.WSPEC_HGT, 45.0f);
}

TEST_F(Wind, HelpNotes) {
  struct Row {
    std::vector<std::string> keys;
    std::vector<std::string> headings;
    std::string phrase;
  };
  // The rows starting with 3 open the type list first, so the same "?" brings the six type notes
  // instead of the page's three. Their B leaves the list and the last blank the page. A number
  // without a note, such as 4 on the page or 7 in the list, still prints its heading above the
  // apology.
  const std::vector<Row> rows = {
      {{"?", "", "", "", ""}, {"1", "2", "3"}, "     associated Subpage for additional details."},
      {{"?2", "", ""}, {" 2"}, "              y <------+-------  |\n"},
      {{"?4", "", ""}, {" 4"}, " ++> Sorry, no help for this line..."},
      {{"3", "?", "", "", "", "", "B", ""}, {"1", "2", "3", "4", "5", "6"}, "     * The maximum number of (frequency, spectral value) pairs = 1000\n"},
      {{"3", "?4", "", "B", ""}, {" 4"}, "     (.01<A<.1); the default value is A = .025.\n"},
      {{"3", "?7", "", "B", ""}, {" 7"}, " ++> Sorry, no help for this line..."},
  };
  for (const Row& r : rows) {
    // Two keys are traced because several rows begin with the same 3.
    SCOPED_TRACE(r.keys.front() + r.keys[1]);
    const std::string screen = run_page(page22, r.keys);
    EXPECT_EQ(testing::note_headings(screen), r.headings);
    EXPECT_NE(screen.find(r.phrase), std::string::npos);
    // Help from the page and from the type list share this title, even when there is no note to
    // show.
    EXPECT_NE(screen.find("                       ****  Wind Definition Notes  ****\n"), std::string::npos);
  }
}

TEST_F(Wind, Listing) {
  // Type 4 is chosen so that the listing has a parameter line to carry over.
  tpcm.WNDTYP = 4;
  const std::string listing = listed(page22);
  EXPECT_NE(listing.find("A.P.I. wind spectrum parameter"), std::string::npos);
  // The title appears once, so the page was listed a single time.
  EXPECT_EQ(count_of(listing, "Wind Conditions"), 1u);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
