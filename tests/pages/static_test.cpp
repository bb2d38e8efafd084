// Page 1, "Site conditions": the page image, the identification lines, the
// two unit conversions, the water density menu, the help notes and the
// navigation codes it leaves for the page loop.
#include "pages/static.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/console.hpp"
#include "platform/units.hpp"
#include "records/codes.hpp"
#include "records/tpcm.hpp"
#include "support/capture_unit.hpp"
#include "support/check_messages.hpp"
#include "support/console_session.hpp"
#include "util/creator_codes.hpp"
#include "util/dialogue.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::CapturedUnit;
using testing::ConsoleSession;
using testing::count_of;
using testing::join_lines;

const std::string kTitle = std::string(19, ' ') + " ****  Page 1: Site conditions  ****";
// The prompt starts with a line of one blank, not an empty line, so a search that puts it right
// after a page line needs that blank.
const std::string kPrompt = " \n Enter number of selection (\"H\" for help): ";

// " 4) Site water depth: " and " 5) Water density: " are followed by blanks
// to column 27, the value in columns 28 to 37 and the 16-character caption.
std::string value_line(const std::string& label, const std::string& value, const std::string& caption) {
  std::string line = label;
  // The label is padded so that the value ends in column 37. For the depth 100.00 the line is
  // stretched to 31 characters and the 6 of the value fill it up to 37. A label longer than that
  // would be cut, so labels have to stay short.
  line.resize(37 - value.size(), ' ');
  line += value + caption;
  // 37 columns and the 16 of the caption make 53; a shorter caption such as the one for feet
  // leaves trailing blanks that belong to the expected line.
  line.resize(53, ' ');
  return line;
}
std::string depth_line(const std::string& value, const std::string& caption) {
  return value_line(" 4) Site water depth: ", value, caption);
}
std::string density_line(const std::string& value, const std::string& caption) {
  return value_line(" 5) Water density: ", value, caption);
}

// The page shows 72 characters of an identification line. Shorter text is padded and longer text
// is cut, so characters 73 to 80 of the stored line do not appear here.
std::string id_line(int item, const std::string& text) {
  std::string shown = text;
  shown.resize(72, ' ');
  return " " + std::to_string(item) + ") [" + shown + "]";
}

class SitePage : public ::testing::Test {
 protected:
  // Besides running before each test, this is called at the start of a row in several tables,
  // because a conversion in one row would otherwise change the starting values of the next.
  void SetUp() override {
    reset_tpcm();
    tpcm.EDUNIT = platform::kScreenUnit;
    tpcm.CREATR = kCreatorHarlox;
    tpcm.NUNTS = kUnitsEnglish;
    tpcm.DEPTH = 100.0f;
    tpcm.DWATR = 64.0f;
    tpcm.CID1P() = "Tow of a deck barge";
    tpcm.CID2P() = "Second line";
  }
  // Runs the page on the keys; the screen it leaves.
  std::string run(std::vector<std::string> keys) {
    // The session exists for one run only, while the record keeps its values, so a test can call
    // run twice and carry on from the state the first call left. The keys must be used up exactly:
    // the last one leaves the page.
    ConsoleSession s(std::move(keys));
    STATIC();
    EXPECT_EQ(s.keys_left(), 0u);
    return s.screen();
  }
};

TEST_F(SitePage, ListingWritesThePageImageOnceWithoutReading) {
  // The unit lines differ in number and not only in text: with a known unit system there are two,
  // the second empty, and with code 2 there are none.
  struct Row {
    std::int32_t nunts;
    float depth;
    float density;
    std::vector<std::string> unit_lines;  // lines 10 and 11
    std::string depth_line;
    std::string density_line;
  };
  const std::vector<Row> rows = {
      {0, 100.0f, 64.0f, {" 3) Units of measure: English", ""}, depth_line("100.00", " feet"),
       density_line("64.00", " lbs/cubic foot")},
      {1, 30.48f, 1025.184f, {" 3) Units of measure: Metric", ""}, depth_line("30.48", " meters"),
       density_line("1025.18", " kgw/cubic meter")},
      // A unit system of neither code: no units line, and the captions
      // after the pairs (the page does not check the code).
      {2, 0.5f, 0.0f, {}, depth_line(".50", " feet/feet"), density_line(".00", " knots")},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.nunts);
    ConsoleSession s;  // no keyboard: a read would end the program
    CapturedUnit listing(1);
    tpcm.EDUNIT = 1;
    // The count must go from 1 to 2 and the planted jump code must be cleared, which shows that
    // the page was written once and left no navigation behind.
    tpcm.LCOPY = 1;
    tpcm.LBACK = kNavJump;
    tpcm.NUNTS = r.nunts;
    tpcm.DEPTH = r.depth;
    tpcm.DWATR = r.density;
    STATIC();
    EXPECT_EQ(tpcm.LBACK, 0);
    EXPECT_EQ(tpcm.LCOPY, 2);
    // The expected listing is built line by line and compared as a whole, so an extra blank line
    // fails as surely as a wrong value. Values below 1 have no leading zero: 0.5 is shown as .50.
    std::vector<std::string> want = {kTitle, "", "", "", "     Two-line Identification for this simulation:", "",
                                     id_line(1, "Tow of a deck barge"), id_line(2, "Second line"), " "};
    want.insert(want.end(), r.unit_lines.begin(), r.unit_lines.end());
    want.push_back(r.depth_line);
    want.push_back(r.density_line);
    for (int i = 0; i < 3; ++i) want.push_back("");  // the second page image of a printed page
    EXPECT_EQ(listing.lines(), want);
    EXPECT_EQ(s.screen(), "");
  }
}

TEST_F(SitePage, ValuesTakeTheirColumns) {
  ConsoleSession s({""});
  STATIC();
  EXPECT_NE(s.screen().find(std::string(platform::kClearMark) + "\n" + kTitle + "\n"), std::string::npos);
  const std::string depth = depth_line("100.00", " feet") + "\n";
  ASSERT_NE(s.screen().find(depth), std::string::npos);
  // Offsets count from 0, so 31 is column 32: a label of 22 characters, 9 blanks, then six
  // characters of value ending in column 37.
  EXPECT_EQ(depth.find("100.00"), 31u);  // columns 28 to 37 hold the value
  EXPECT_EQ(depth.find(" feet"), 37u);   // the caption from column 38
}

TEST_F(SitePage, IdentificationLines) {
  const std::string eighty(80, 'x');
  // The keys go in pairs of item and answer. RETURN on item 1 leaves the text alone, item 2 gets
  // 80 characters of which 72 are stored, and a question mark typed as the text of item 1 is text,
  // not a request for help. The last RETURN leaves the page.
  run({"1", "", "2", std::string(72, 'a') + "bcdefghi", "1", "?", ""});
  EXPECT_EQ(tpcm.CID1P().view(), "?" + std::string(79, ' '));
  EXPECT_EQ(tpcm.CID2P().view(), std::string(72, 'a') + std::string(8, ' '));  // 73 to 80 never change

  tpcm.CID2P() = "";
  // Index 75 is the 76th character, beyond the 72 the page edits. It must survive the new text
  // below.
  tpcm.CID2P()[75] = 'z';
  const std::string sc = run({"2", "  short  ", ""});
  // Leading blanks are kept: 7 characters of text and 68 blanks reach index 75 with the z, and 4
  // more blanks complete the 80.
  EXPECT_EQ(tpcm.CID2P().view(), "  short" + std::string(68, ' ') + "z" + std::string(4, ' '));
  // The line is drawn blank before the edit because the z lies outside the 72 characters shown.
  // The echo has the typed blanks on both sides.
  EXPECT_NE(sc.find(id_line(2, "") + "\n 2) :  short  \n"), std::string::npos);
}

TEST_F(SitePage, DepthItemKeepsTheValueOnReturn) {
  // Two visits to item 4, the first answered by RETURN and the second by a negative depth.
  run({"4", "", "4", "-12.5", ""});
  EXPECT_EQ(tpcm.DEPTH, -12.5f);  // no range test
}

TEST_F(SitePage, ConversionMenuNamesTheOtherSystem) {
  // The first RETURN leaves the conversion menu and the second leaves the page. The menu offers
  // the system that is not in use.
  std::string sc = run({"3", "", ""});
  EXPECT_NE(sc.find("\n      >>> Units Conversion Options <<<\n\n"
                    " 1) Convert only water density and unit labels to metric  units\n"
                    " 2) Convert ALL data values and units labels to metric  units\n"),
            std::string::npos);
  tpcm.NUNTS = kUnitsMetric;
  sc = run({"3", "", ""});
  EXPECT_NE(sc.find(" 1) Convert only water density and unit labels to English units\n"
                    " 2) Convert ALL data values and units labels to English units\n"),
            std::string::npos);
  EXPECT_EQ(tpcm.NUNTS, kUnitsMetric);  // a RETURN converts nothing
}

TEST_F(SitePage, RelabellingScalesOnlyTheDensity) {
  // A density of 1 makes the factor itself the result, so the two factors of the page can be told
  // apart: 16.0185 here and 16.018467 in the full conversion.
  tpcm.DWATR = 1.0f;
  const std::string sc = run({"3", "1", ""});
  EXPECT_EQ(tpcm.NUNTS, kUnitsMetric);
  EXPECT_EQ(tpcm.DWATR, 16.0185f);  // the page's own factor, not the conversion's 16.018467
  // The number stays and only its caption changes from feet to meters: relabelling does not
  // convert lengths.
  EXPECT_EQ(tpcm.DEPTH, 100.0f);
  EXPECT_NE(sc.find(depth_line("100.00", " meters")), std::string::npos);
  EXPECT_NE(sc.find(" 3) Units of measure: Metric\n"), std::string::npos);
  // Starts from the metric record left by the first run. Going there and back may lose the last
  // bit, so the density is compared to float precision.
  run({"3", "1", ""});
  EXPECT_EQ(tpcm.NUNTS, kUnitsEnglish);
  EXPECT_FLOAT_EQ(tpcm.DWATR, 1.0f);
}

// Code 3 is neither English nor metric, so there is no other system to change to. The density must
// stay as well, not just the code, and the page goes on without a units line.
TEST_F(SitePage, RelabellingAUnitSystemOfNeitherCodeChangesNothing) {
  tpcm.NUNTS = 3;
  const std::string sc = run({"3", "1", ""});
  EXPECT_EQ(tpcm.NUNTS, 3);
  EXPECT_EQ(tpcm.DWATR, 64.0f);
  EXPECT_NE(sc.find("  >>> Invalid argument in Toggle\n"), std::string::npos);
  EXPECT_EQ(sc.find("Units of measure"), std::string::npos);
}

// Compared word for word and with the empty lines, so a change to the wording on the page has to
// be made here too. The help note on choice 2 repeats this text from the fifth line on.
const std::vector<std::string> kWarning = {
    "",
    "",
    "                >>> Warning <<<",
    "",
    "     This option should be exercised with care.",
    "",
    "     Several things to consider:",
    "",
    "     1) Executing this option twice will not in general reproduce exactly",
    "     the original data file due to floating-point roundoff errors. Thus,",
    "     two \"equivalent\" data files (original and twice-converted) will in",
    "     general produce slightly differing output streams.",
    "",
    "     2) Using this option may compromise the usefulness of",
    "     inter-simulation data file transfers since the converted variable",
    "     sets differ between simulations. Conversions to an existing data",
    "     file should in general be carried out in the originating simulation.",
    "",
    "     For example, to transfer a data file from Quilmar (English) to",
    "     Corlith (metric), you should do the conversion in Quilmar, then use",
    "     the converted QUIDAT file as input to Corlith.",
    "",
    "     3) Any user-supplied data that is dimensional must be converted by",
    "     hand. For example, WINDSPEC.txt and CRNTSPEC.txt files contain",
    "     dimensional data; if they are to be used they must be converted by",
    "     the user to the new set of units.",
};
// Expected after the warning and before the question when the wind type is 6 or the current type
// is 2.
const std::vector<std::string> kSpectrumNote = {
    "",
    "",
    "     >>> NOTE:",
    "",
    "     Be aware that the data set to be converted calls for dimensional",
    "     user-supplied wind or current spectral data (WINDSPEC.txt or",
    "     CRNTSPEC.txt); these data files must be converted separately by",
    "     the user to the correct set of units to complete the units",
    "     conversion.",
};
// The bell comes first, and the line has no line end, because the typed answer is echoed right
// behind it.
const std::string kAbort = "\a\n Enter \"A\" to abort or Press <RETURN> to continue: ";

TEST_F(SitePage, ConvertingEverythingWarnsAndCanBeAborted) {
  // The note depends on the two types alone and not on the answer: the row with current type 2
  // shows it although the conversion is then aborted.
  struct Row {
    const char* name;
    std::int32_t wndtyp, curtyp;
    std::string answer;
    bool converted;
    bool note;
  };
  const std::vector<Row> rows = {
      {"RETURN converts", 1, 0, "", true, false},
      {"a lower-case a aborts", 1, 0, "a", false, false},
      {"A aborts", 1, 0, "A", false, false},
      {"wind spectrum file: the note", 6, 0, "", true, true},
      {"current spectrum file: the note", 1, 2, "A", false, true},
      {"point-value current spectrum: no note", 2, 1, "", true, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // Without a fresh record, a row that converted would leave the next one in metric units.
    SetUp();
    tpcm.DWATR = 1.0f;
    tpcm.WNDTYP = r.wndtyp;
    tpcm.CURTYP = r.curtyp;
    const std::string sc = run({"3", "2", r.answer, ""});
    const std::string shown =
        join_lines(kWarning) + (r.note ? join_lines(kSpectrumNote) : "") + kAbort + r.answer + "\n";
    // The text has to stand between two screen clearings with nothing else there, so a note shown
    // when it should not be breaks the match.
    EXPECT_NE(sc.find(std::string(platform::kClearMark) + "\n" + shown + std::string(platform::kClearMark)),
              std::string::npos);
    EXPECT_EQ(tpcm.NUNTS, r.converted ? kUnitsMetric : kUnitsEnglish);
    // Written as the same float product, because EXPECT_EQ allows no rounding difference. An
    // aborted conversion leaves both the depth and the density as they were.
    EXPECT_EQ(tpcm.DEPTH, r.converted ? 100.0f * 0.3048f : 100.0f);
    EXPECT_EQ(tpcm.DWATR, r.converted ? 16.018467f : 1.0f);
  }
}

// A value so large that its conversion overflows: the conversion is
// refused and the case is as it was, byte for byte.
TEST_F(SitePage, ConversionsThatWouldStoreNoNumberChangeNothing) {
  struct Row {
    const char* name;
    std::int32_t nunts;
    void (*set)(TPCM&);
    std::vector<std::string> keys;
  };
  // The largest float is about 3.4e38. The depth would become about 9.8e38, the diameter 2e37 *
  // 25.4 = 5.1e38 and the area 3.2e37 * 10.76 = 3.44e38, just over the limit. A full conversion
  // needs a key for the warning and one for the failure message; relabelling has no warning and so
  // one key less.
  const std::vector<Row> rows = {
      {"a depth of 3e38 m to feet", kUnitsMetric, [](TPCM& t) { t.DEPTH = 3e38f; }, {"3", "2", "", "", ""}},
      {"a diameter of 2e37 in to millimetres, the last converter", kUnitsEnglish,
       [](TPCM& t) { t.DIAM(4, 2) = 2e37f; }, {"3", "2", "", "", ""}},
      {"a tug's water-plane area of 3.2e37 m2 to square feet", kUnitsMetric,
       [](TPCM& t) { t.v2.AWP = 3.2e37f; }, {"3", "2", "", "", ""}},
      {"relabelling a density of 3e38 to metric", kUnitsEnglish, [](TPCM& t) { t.DWATR = 3e38f; },
       {"3", "1", "", ""}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    SetUp();
    tpcm.NUNTS = r.nunts;
    // An ordinary length that would convert without trouble. If the page stored some results
    // before meeting the one that overflows, this value would give it away.
    tpcm.SLEN(1, 1) = 500.0f;
    r.set(tpcm);
    // Taken after the row's value is set, so that the value itself is part of what has to be
    // preserved.
    const auto before = std::make_unique<TPCM>(tpcm);
    const std::string sc = run(r.keys);
    // The page's navigation words aside.
    before->LBACK = tpcm.LBACK;
    before->IPAG = tpcm.IPAG;
    EXPECT_EQ(std::memcmp(static_cast<const void*>(&tpcm), static_cast<const void*>(before.get()), sizeof(TPCM)), 0);
    // The message must come once, however many values are out of range, and it waits for a RETURN.
    EXPECT_EQ(count_of(sc, "\n ++> The conversion failed: the values are out of range;\n"
                           "     nothing is changed.\n \n Press <RETURN> to continue: \n"),
              1u);
  }
}

TEST_F(SitePage, ASilentRunConvertsWithoutAsking) {
  // There is no key for the warning: 3 and 2 choose the conversion and the RETURN leaves the page.
  // If the page asked, that RETURN would be taken as the answer and the reading would run out of
  // keys.
  ConsoleSession s({"3", "2", ""});
  CapturedUnit diagnostics(platform::kDiagnosticsUnit);
  tpcm.EDUNIT = platform::kDiagnosticsUnit;
  STATIC();
  EXPECT_EQ(s.keys_left(), 0u);
  EXPECT_EQ(tpcm.NUNTS, kUnitsMetric);
  // The warning is still written once, to the diagnostics unit, although nobody is asked.
  EXPECT_EQ(count_of(diagnostics.text(), ">>> Warning <<<"), 1u);
}

TEST_F(SitePage, DensityMenu) {
  struct Row {
    const char* name;
    std::int32_t nunts;
    std::vector<std::string> keys;
    float density;
    std::string shown;  // the value as the page shows it after the change
  };
  // The metric values are the English ones times the page's factor: 64 * 16.0185 = 1025.184, shown
  // as 1025.18, and 62.44 * 16.0185 = 1000.195, shown as 1000.20.
  const std::vector<Row> rows = {
      {"seawater, English", 0, {"5", "1", ""}, 64.0f, "64.00"},
      {"freshwater, English", 0, {"5", "2", ""}, 62.44f, "62.44"},
      {"seawater, metric", 1, {"5", "1", ""}, 64.0f * 16.0185f, "1025.18"},
      {"freshwater, metric", 1, {"5", "2", ""}, 62.44f * 16.0185f, "1000.20"},
      {"typed", 0, {"5", "3", "63.5", ""}, 63.5f, "63.50"},
      {"typed RETURN keeps it", 0, {"5", "3", "", ""}, 50.0f, "50.00"},
      {"another answer keeps it", 0, {"5", "7", ""}, 50.0f, "50.00"},
      {"help, then seawater", 0, {"5", "?", "", "1", ""}, 64.0f, "64.00"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    SetUp();
    tpcm.NUNTS = r.nunts;
    // 50 is not the result of a menu choice, so a row that expects it shows that the answer
    // changed nothing.
    tpcm.DWATR = 50.0f;
    const std::string sc = run(r.keys);
    EXPECT_EQ(tpcm.DWATR, r.density);
    const std::string caption = r.nunts == 0 ? " lbs/cubic foot" : " kgw/cubic meter";
    // Followed directly by the prompt, which makes this the line of the redrawn page and not text
    // from the menu.
    EXPECT_NE(sc.find(density_line(r.shown, caption) + "\n" + kPrompt), std::string::npos);
    // Here the caption fills 16 characters, so the English one ends in a blank that the page line
    // takes from its padding.
    EXPECT_NE(sc.find(" -- Water density --\n\n 1) Seawater\n 2) Freshwater\n"
                      " 3) User-specified fluid density in" +
                      std::string(r.nunts == 0 ? " lbs/cubic foot " : " kgw/cubic meter") + "\n"),
              std::string::npos);
  }
}

TEST_F(SitePage, LeavesEveryOtherSelectionToThePageLoop) {
  // One key is enough to leave the page in each of these rows. An unknown number goes out as
  // itself, even 99, and a letter as its navigation code.
  const std::vector<std::pair<std::string, std::int32_t>> rows = {
      {"", 0}, {"6", 6}, {"99", 99}, {"B", kNavBack}, {"J12", kNavJump}, {"S", kNavSkip}, {"L", kNavLast}};
  for (const auto& [key, code] : rows) {
    SCOPED_TRACE(key);
    run({key});
    EXPECT_EQ(tpcm.LBACK, code);
  }
}

// The three flags stand for a word found only in the matching note, so a row states both what must
// appear and what must not.
struct HelpRow {
  std::string key;
  std::vector<std::string> headings;  // in order
  bool units, density, none;
};

TEST_F(SitePage, HelpNotes) {
  const std::vector<HelpRow> rows = {
      {"?", {" ++> Item Number  3", " ++> Item Number  5"}, true, true, false},
      {"?5", {" ++> Item Number   5"}, false, true, false},
      {"?1", {" ++> Item Number   1"}, true, false, false},
      {"?3", {" ++> Item Number   3"}, true, false, false},
      {"?4", {" ++> Item Number   4"}, false, false, true},
      {"?6", {" ++> Item Number   6"}, false, false, true},
  };
  for (const HelpRow& r : rows) {
    SCOPED_TRACE(r.key);
    // The first RETURN ends the pause after the notes; the page is then drawn again, and the
    // second leaves it.
    const std::string sc = run({r.key, "", ""});
    EXPECT_NE(sc.find(std::string(platform::kClearMark) + "\n" + std::string(21, ' ') +
                      "****  Site Definition Notes  ****\n"),
              std::string::npos);
    // Each search starts where the last heading was found, which makes the order count. After a
    // miss the position is npos and the searches that follow miss as well.
    std::size_t at = 0;
    for (const std::string& h : r.headings) {
      at = sc.find("\n" + h + "\n\n", at);
      EXPECT_NE(at, std::string::npos) << h;
    }
    EXPECT_EQ(sc.find("kiloNewton") != std::string::npos, r.units);
    EXPECT_EQ(sc.find("hydrostatic") != std::string::npos, r.density);
    EXPECT_EQ(sc.find("\n\n ++> Sorry, no help for this line...\n\n") != std::string::npos, r.none);
    EXPECT_EQ(count_of(sc, "Press <RETURN> to continue: "), 1u);
    EXPECT_EQ(count_of(sc, kTitle), 2u);  // the page again after the notes
  }
}

TEST_F(SitePage, ConversionHelp) {
  // In turn: open the menu, ask for all notes, end the pause, ask for note 2, end the pause, leave
  // the menu and leave the page.
  const std::string sc = run({"3", "?", "", "?2", "", "", ""});
  EXPECT_NE(sc.find(std::string(21, ' ') + "****  Units Conversion Notes  ****\n\n ++> Item Number  1\n\n"),
            std::string::npos);
  // The note on choice 2 is the warning from its fifth line on.
  EXPECT_NE(sc.find("\n ++> Item Number  2\n\n     This option should be exercised with care.\n"),
            std::string::npos);
  // A single note has three blanks before its number where the full list has two, so this piece
  // can come only from the second request.
  EXPECT_NE(sc.find("\n ++> Item Number   2\n\n     This option should be exercised with care.\n"),
            std::string::npos);
  // Drawn on entry and again after each of the two help requests.
  EXPECT_EQ(count_of(sc, ">>> Units Conversion Options <<<"), 3u);
  EXPECT_EQ(tpcm.NUNTS, kUnitsEnglish);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
