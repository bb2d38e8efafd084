// The swell page and the two-swell page: the lines of each type, the heading
// lock and the regular wave heading, the Ochi-Hubble refusal, the shape
// parameters, the listing; the two blocks of the variant and their numbers.
#include "pages/swell.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pages/page_lines.hpp"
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
using testing::padded;
using testing::run_page;

// The title line of the page, as the screen shows it.
constexpr std::string_view kPageTitle = " ****  Page 27: Background swell characteristics  ***";

// SWELL gets no more than the page label here and works on the global tpcm, so the tests set that
// record beforehand and read the results back from it.
void page27() { SWELL("27"); }

// The text ends with the prompt for RETURN, so a script that triggers the refusal must supply one
// more reply to get past it.
const std::string kRefusal =
    "\n\n ++> The Ochi-Hubble spectrum cannot be used for swell seas.\n\n \n Press <RETURN> to continue: ";

// Fields not set here, such as SWLTYP, LRANDM and NUNTS, must already hold their starting values:
// the default page expects the Kelvane swell and feet although neither is assigned.
class Swell : public ::testing::Test {
 protected:
  void SetUp() override {
    TPCM& t = tpcm;
    t.EDUNIT = platform::kScreenUnit;
    // With this creator the page offers no heading lock. Tests that need the lock change CREATR
    // after SetUp has run.
    t.CREATR = kCreatorHarlox;
    t.LSWELL = 1;
    t.SWLHDG = 45.0f;
    t.SWELHT = 2.0f;
    t.SWELPD = 14.0f;
    t.SWLWID = 0.1f;
    t.JONGAM_SWL = 3.3f;
    t.JONPL_SWL = 0.07f;
    t.JONPG_SWL = 0.09f;
  }
};

// Pins the exact text, blanks included, so a change of column or spacing in a line fails here even
// where the item numbers stay right.
TEST_F(Swell, TheWholePageOfTheDefaultSwell) {
  const std::string expected =
      "                ****  Page 27: Background swell characteristics  ***\n"
      "\n"
      "  1) Simulate swell? ...........................         Yes\n"
      "\n"
      "  2) Swell type: Kelvane default swell\n"
      "  4) Global swell heading .........................       45.00 degrees\n"
      "\n"
      "                          -- Swell parameters --\n"
      "\n"
      "  6) Swell significant height .....................        2.00 feet           \n"
      "  7) Swell peak period ............................       14.00 seconds\n"
      "  8) Swell spectral bandwidth parameter ...........         .10\n"
      " \n Enter number of selection (\"H\" for help): ";
  // The single empty reply leaves the page at once. Typed replies are echoed with a line end,
  // which accounts for the newline after the prompt.
  EXPECT_EQ(run_page(page27, {""}), std::string(platform::kClearMark) + "\n" + expected + "\n");
}

TEST_F(Swell, ItemsOfEachType) {
  struct Row {
    std::int32_t type;
    std::string items;
  };
  // The General JONSWAP row swaps the bandwidth of item 8 for gamma and adds items 9 to 11, while
  // the two user-defined types hide height and period.
  const std::vector<Row> rows = {
      {kSpectrumPiersonMoskowitz, "1 2 4 6 7"},  // the period is shown, unlike on the sea page
      {kSpectrumGeneralJonswap, "1 2 4 6 7 8 9 10 11"},
      {kSpectrumUserFile, "1 2 4"},
      {kSpectrumLegacyCustom, "1 2 4"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.type);
    tpcm.SWLTYP = r.type;
    EXPECT_EQ(items_of(last_page(run_page(page27, {""}), kPageTitle)), r.items);
  }
  tpcm.SWLTYP = kSpectrumSharpJonswap;
  EXPECT_NE(run_page(page27, {""}).find("  2) Swell type: " + padded(" Sharp JONSWAP", 30) + "\n"), std::string::npos);
  // Off: item 1 alone; other numbers only redraw.
  tpcm.LSWELL = 0;
  // With the swell off, 4 and 6 must each be taken as a selection that asks for nothing. If 4
  // opened its question, the 6 would be swallowed as a heading.
  const std::string off = run_page(page27, {"4", "6", ""});
  EXPECT_EQ(items_of(last_page(off, kPageTitle)), "1");
  EXPECT_EQ(count_of(off, "Enter new value"), 0u);
}

// Items 6, 7 and 8 are absent from the screen for this type, yet their numbers still accept
// values. What is drawn and what can be edited are therefore separate rules.
TEST_F(Swell, UserTypesStillEditHeightAndPeriod) {
  tpcm.SWLTYP = kSpectrumUserFile;
  run_page(page27, {"6", "3.5", "7", "16", "8", "-1", "0.2", "9", "12", ""});
  EXPECT_EQ(tpcm.SWELHT, 3.5f);
  EXPECT_EQ(tpcm.SWELPD, 16.0f);
  EXPECT_EQ(tpcm.SWLWID, 0.2f);  // asked again while negative
}

TEST_F(Swell, TheHeadingLock) {
  TPCM& t = tpcm;
  // This program offers no lock: the drawing clears it, item 3 changes
  // nothing visible.
  t.LRANDM = 1;
  t.LSWLOK = 1;
  // LRANDM is already on, so irregular waves alone are not enough to keep the lock: the creator
  // decides too.
  const std::string screen = run_page(page27, {"3", ""});
  EXPECT_EQ(t.LSWLOK, 0);
  EXPECT_EQ(count_of(screen, "Relative swell heading"), 0u);
  EXPECT_EQ(items_of(last_page(screen, kPageTitle)), "1 2 4 6 7 8");
  // An older product with irregular waves on offers it.
  t.CREATR = kCreatorSemi;
  // LSWLOK enters this run as 0 from the run before, so item 3 switches it to 1. The lock changes
  // the label of item 4 from Global to Relative, while the 45.00 stays as it is.
  const std::string locked = run_page(page27, {"3", ""});
  EXPECT_EQ(t.LSWLOK, 1);
  EXPECT_NE(last_page(locked, kPageTitle).find("  3) Lock swell heading to irregular waves?   Yes\n"
                                   "\n"
                                   "  4) Relative swell heading .......................       45.00 degrees\n"),
            std::string::npos);
}

// Opening and leaving the page is enough to copy the heading; no edit is needed. The irregular
// case has to run first, because the regular one overwrites the 10 degrees it checks.
TEST_F(Swell, TheSwellHeadingBecomesTheRegularWaveHeading) {
  TPCM& t = tpcm;
  t.WAVHDG(1) = 10.0f;
  t.LRANDM = 1;
  run_page(page27, {""});
  EXPECT_EQ(t.WAVHDG(1), 10.0f);
  t.LRANDM = 0;
  run_page(page27, {""});
  EXPECT_EQ(t.WAVHDG(1), 45.0f);
}

TEST_F(Swell, TheTypeListRefusesOchiHubble) {
  TPCM& t = tpcm;
  // 2 opens the type list, 10 picks Ochi-Hubble, and the first empty reply passes the refusal. The
  // list then appears a second time, hence the count of 2 below, and the last two replies leave
  // the list and the page.
  const std::string screen = run_page(page27, {"2", "10", "", "", ""});
  EXPECT_EQ(t.SWLTYP, kSpectrumSwellBandwidth);
  EXPECT_EQ(count_of(screen, kRefusal), 1u);
  EXPECT_EQ(count_of(screen, " -- Irregular swell types --\n\n  1)  Kelvane swell spectrum\n"), 2u);
  run_page(page27, {"2", "6", ""});
  EXPECT_EQ(t.SWLTYP, kSpectrumGeneralJonswap);
  // Choosing the legacy custom spectrum opens the shared density table.
  t.NWP = 2;
  const std::string densities = run_page(page27, {"2", "9", "1", "0.5", "", "", ""});
  EXPECT_EQ(t.SWLTYP, kSpectrumLegacyCustom);
  EXPECT_EQ(t.USRPSD(1), 0.5f);
  EXPECT_NE(densities.find("  Specify spectral densities at regular wave periods"), std::string::npos);
}

TEST_F(Swell, JonswapShapeAndAlpha) {
  TPCM& t = tpcm;
  t.SWLTYP = kSpectrumGeneralJonswap;
  t.NUNTS = kUnitsMetric;
  // Units matter to the alpha expected below, since gravity enters it: height 4 m and period 10 s
  // go with g in metres.
  const std::string screen =
      run_page(page27, {"8", "-3.3", "3.3", "9", "0.07", "10", "0.09", "11", "4,10", "", ""});
  EXPECT_EQ(t.JONGAM_SWL, 3.3f);
  EXPECT_EQ(t.JONPL_SWL, 0.07f);
  EXPECT_EQ(t.JONPG_SWL, 0.09f);
  // A negative gamma is not kept: the item line is printed again with -3.3000 and the question
  // repeated, so the next reply, 3.3, is still an answer to item 8.
  EXPECT_EQ(count_of(screen, "  8) JONSWAP \"Gamma\" Parameter ....................       -3.3000\n"), 1u);
  // The reply 4,10 gives height and period. By the usual JONSWAP relation, 0.3125 * 16 * 0.6283^4
  // / 9.81^2 is about 0.0081, and the gamma factor 1 - 0.287 ln 3.3, about 0.657, brings it to
  // .0053.
  EXPECT_NE(screen.find(" ++> The JONSWAP \"Alpha\" Parameter is:   .0053\n"), std::string::npos);
  EXPECT_NE(last_page(screen, kPageTitle).find("  9) JONSWAP \"Sigma a\" Shape Parameter ............         .0700\n"),
            std::string::npos);
  // The sea's shape is another set of words.
  EXPECT_EQ(t.JONGAM, 0.0f);
}

// The swell is switched off here, yet the table is still listed: the spectrum type decides, not
// LSWELL. NWP of 1 gives the single line checked below.
TEST_F(Swell, ListingAddsTheDensityTable) {
  TPCM& t = tpcm;
  t.SWLTYP = kSpectrumLegacyCustom;
  t.LSWELL = 0;
  t.NWP = 1;
  const std::string listing = listed(page27);
  EXPECT_NE(listing.find("  Specify spectral densities at regular wave periods\n\n   1)       .00\n"), std::string::npos);
  EXPECT_EQ(t.LCOPY, 4);
}

TEST_F(Swell, HelpIsTheRandomWaveNotesOfASwell) {
  TPCM& t = tpcm;
  t.SWLTYP = kSpectrumGeneralJonswap;
  // A bare ? pages through the notes, with empty replies moving on, while ?21 asks about one
  // number. The notes must include item 11 but never print a heading for item 20.
  const std::string screen = run_page(page27, {"?", "", "", "", "", "?21", "", ""});
  EXPECT_NE(screen.find("Random Wave Definition Notes"), std::string::npos);
  EXPECT_NE(screen.find(" ++> Item Number  11\n"), std::string::npos);
  EXPECT_EQ(screen.find(" ++> Item Number  20\n"), std::string::npos);
  EXPECT_NE(screen.find(" ++> Item Number  21\n\n ++> Sorry, no help for this line..."), std::string::npos);
}

// ---- The two-swell page ----

void two_swells() {
  TPCM& t = tpcm;
  const std::int32_t KBD = platform::kKeyboardUnit;
  std::int32_t lspm = 0;
  // Unlike SWELL, this page gets its values as arguments. Many neighbours share a type, so two
  // swapped names would still compile and send edits to the wrong swell; keep the order in step
  // with the declaration. Both swells share USRPSD and LSWLOK.
  SWELL2("27", t.CREATR, lspm, t.USRPSD, t.NWP, t.LSWELL, t.LSWEL2, t.LRANDM, t.SWELHT, t.SWELPD, t.SWLHDG, t.SWLTYP,
         t.WAVHDG, t.JONPL_SWL, t.JONPG_SWL, t.JONGAM_SWL, t.SWLWID, t.SWELHT2, t.SWELPD2, t.SWLHDG2, t.SWLTYP2,
         t.LSWLOK, t.JONPL_SWL2, t.JONPG_SWL2, t.JONGAM_SWL2, t.SWLWID2, t.LCOPY, t.EDUNIT, KBD, t.LBACK, t.NUNTS,
         t.IPAG, t.IBATCH);
}

// Items of the second block are those of the first plus 20, so gamma is 28 where the first swell
// would use 8. Height and period of the second swell are left unset and therefore print as .00.
TEST_F(Swell, TwoSwellsOnOnePage) {
  TPCM& t = tpcm;
  t.LSWEL2 = 1;
  t.SWLTYP2 = kSpectrumGeneralJonswap;
  t.SWLHDG2 = 90.0f;
  t.JONGAM_SWL2 = 2.0f;
  const std::string screen = run_page(two_swells, {""});
  const std::string expected =
      "  1) Simulate swell? ...........................         Yes\n"
      "\n"
      "  2) Swell type: Kelvane default swell\n"
      "  4) Global swell heading ......................       45.00 degrees\n"
      "  6) Swell significant height ..................        2.00" + padded(" feet", 13) + "\n"
      "  7) Swell peak period .........................       14.00 seconds\n"
      "  8) Swell spectral bandwidth parameter ........         .10\n"
      "\n"
      " 21) ++> Simulate SECOND, *smaller* swell? .....         Yes\n"
      "\n"
      " 22) Swell type: " + padded(" General JONSWAP", 30) + "\n"
      " 24) Global swell heading ......................       90.00 degrees\n"
      " 26) Swell significant height ..................         .00" + padded(" feet", 13) + "\n"
      " 27) Swell peak period .........................         .00 seconds\n"
      " 28) JONSWAP \"Gamma\" Parameter .................        2.0000\n"
      " 29) JONSWAP \"Sigma a\" Shape Parameter .........         .0000\n"
      " 30) JONSWAP \"Sigma b\" Shape Parameter .........         .0000\n"
      " \n Enter number of selection";
  EXPECT_NE(screen.find(expected), std::string::npos) << screen;
}

// The script depends on 27 asking for nothing: the 7 after it is then a selection and 12 becomes
// the first swell's period. If 27 did ask, 7 would land in SWELPD2 and the zero check would fail.
TEST_F(Swell, TwoSwellEditsGoToTheirBlocks) {
  TPCM& t = tpcm;
  t.LSWEL2 = 1;
  t.SWLTYP2 = kSpectrumPiersonMoskowitz;
  // 24 edits the second heading; 27 with the second swell of type 1 changes nothing.
  const std::string screen = run_page(two_swells, {"24", "135", "27", "7", "12", "22", "10", "", "", ""});
  EXPECT_EQ(t.SWLHDG2, 135.0f);
  EXPECT_EQ(t.SWELPD2, 0.0f);
  EXPECT_EQ(t.SWELPD, 12.0f);
  EXPECT_EQ(t.SWLTYP2, kSpectrumPiersonMoskowitz);  // Ochi-Hubble refused
  EXPECT_EQ(count_of(screen, kRefusal), 1u);
  EXPECT_NE(screen.find("): 24\n 24) Global swell heading ......................       "), std::string::npos);
  // 27 is missing because the second swell hides its period for Pierson-Moskowitz, whereas the
  // single-swell page shows item 7 for that same type.
  EXPECT_EQ(items_of(last_page(screen, kPageTitle)), "1 2 4 6 7 8 21 22 24 26");
}

TEST_F(Swell, TheSecondSwellGoesWithTheFirst) {
  TPCM& t = tpcm;
  t.LSWELL = 0;
  // 21 switches the second swell on; the next drawing switches it off again.
  const std::string screen = run_page(two_swells, {"21", "4", ""});
  EXPECT_EQ(t.LSWEL2, 0);
  EXPECT_EQ(items_of(last_page(screen, "Background swell")), "1");
  EXPECT_EQ(count_of(screen, "Enter new value"), 0u);
  // The lock of an older product, item 41.
  t.LSWELL = 1;
  t.LRANDM = 1;
  t.CREATR = kCreatorSemi;
  // The lock has its own number outside both blocks, but it relabels the heading of the first
  // swell just as item 3 does on the single-swell page.
  const std::string locked = run_page(two_swells, {"41", ""});
  EXPECT_EQ(t.LSWLOK, 1);
  EXPECT_NE(locked.find(" 41) Lock swell heading to irregular waves?              Yes\n"), std::string::npos);
  EXPECT_NE(locked.find("  4) Relative swell heading ....................       45.00"), std::string::npos);
}

TEST_F(Swell, TwoSwellListing) {
  TPCM& t = tpcm;
  t.SWLTYP = kSpectrumLegacyCustom;
  t.NWP = 1;
  // LSWEL2 is not set here; the legacy custom type of the first swell is enough to add the density
  // table.
  const std::string listing = listed(two_swells);
  EXPECT_NE(listing.find("  2) Swell type: " + padded(" Legacy custom spectrum", 30) + "\n  4) Global swell heading"),
            std::string::npos);
  EXPECT_NE(listing.find("  Specify spectral densities at regular wave periods"), std::string::npos);
  EXPECT_EQ(t.LCOPY, 4);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
