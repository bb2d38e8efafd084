// The environmental area page: the items the force models and the product
// offer, the case-wide switches, the two groups of wave-model factors with
// their reset warning, the help notes and the listing, for the barge and the
// tug.
#include "pages/areas.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "pages/note_headings.hpp"
#include "pages/page_run.hpp"
#include "platform/units.hpp"
#include "records/codes.hpp"
#include "records/forcemodel.hpp"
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
using testing::run_page;

// The title line of the page, as the screen shows it.
constexpr std::string_view kPageTitle = " ****  Page ";

// Runs the page on the first vessel block. Many neighbouring arguments are floats, so two swapped
// ones would still compile; their order has to be checked against AREAS by hand.
void barge() {
  TPCM& t = tpcm;
  VesselBlock& b = t.v1;
  const std::int32_t KBD = platform::kKeyboardUnit;
  AREAS("8", "Barge", t.CREATR, t.LWIND, b.LWBARG, b.XWNDAR, b.XWARM, b.ZXWARM, b.YWNDAR, b.YWARM, b.ZYWARM, b.WNDFAC,
        t.LCURNT, b.LCBARG, b.XCURAR, b.XCARM, b.ZXCARM, b.YCURAR, b.YCARM, b.ZYCARM, b.CURFAC, b.LWVCOF, b.BOWFAC,
        b.VWDFAC, b.STRNFC, b.WVFCX, b.WVFCY, b.WVFCM, b.WVDGCX, b.WVDGCY, b.WVDGCM, b.VWDRGFC, t.LCOPY, t.EDUNIT, KBD,
        t.LBACK, t.NUNTS, t.IPAG, t.IBATCH);
}
// The same page on the second vessel, reached through the record's accessors. LWIND and LCURNT are
// the very variables that barge() passes, which is why a switch set on one page shows on the
// other.
void tug() {
  TPCM& t = tpcm;
  const std::int32_t KBD = platform::kKeyboardUnit;
  AREAS("16", "Tug", t.CREATR, t.LWIND, t.BLWBRG(), t.BXWNDA(), t.BXWARM(), t.BZXWRM(), t.BYWNDA(), t.BYWARM(),
        t.BZYWRM(), t.BWNDCF(), t.LCURNT, t.BLCBRG(), t.BXCURA(), t.BXCARM(), t.BZXCRM(), t.BYCURA(), t.BYCARM(),
        t.BZYCRM(), t.BCURCF(), t.BWVCOF(), t.BBOWCF(), t.BVWDFC(), t.BSTRNC(), t.BWVFCX(), t.BWVFCY(), t.BWVFCM(),
        t.BWVDGCX(), t.BWVDGCY(), t.BWVDGCM(), t.BVWDRGFC(), t.LCOPY, t.EDUNIT, KBD, t.LBACK, t.NUNTS, t.IPAG,
        t.IBATCH);
}

// The wave-model factors at their defaults.
void defaults(VesselBlock& b) {
  // These values must match the ones SETFGS tests for, because a group starts closed only when its
  // factors equal them exactly. The stern factor is the exception, at 1.25.
  for (float* x : {&b.BOWFAC, &b.VWDFAC, &b.WVFCX, &b.WVFCY, &b.WVFCM, &b.WVDGCX, &b.WVDGCY, &b.WVDGCM, &b.VWDRGFC}) {
    *x = 1.0f;
  }
  b.STRNFC = 1.25f;
}

class Areas : public ::testing::Test {
 protected:
  void SetUp() override {
    tpcm.EDUNIT = platform::kScreenUnit;
    tpcm.CREATR = kCreatorHarlox;
    defaults(tpcm.v1);
    defaults(tpcm.v2);
    // User tables for wind and current keep the centroid items off the page, which gives the short
    // item list most tests start from.
    tpcm.v1.LWBARG = all_three(kWindUserTable);
    tpcm.v1.LCBARG = all_three(kCurrentUserTable);
  }
};

TEST_F(Areas, TheWholePageOfATowingCase) {
  tpcm.LWIND = 1;
  tpcm.v1.XWNDAR = 1200.5f;
  tpcm.v1.CURFAC = 1.1f;
  const std::string screen = run_page(barge, {""});
  const std::string expected =
      " ****  Page 8: Barge Environmental Area, Moment and Enhancement Data  ****\n"
      "\n"
      "  1) Simulate <<Wind>>?   Yes\n"
      "\n"
      "  2) Head-on effective drag area ....................    1200.50 square feet  \n"
      " \n"
      "  5) Beam-on effective drag area ....................        .00 square feet  \n"
      " \n"
      "  8) Wind force enhancement factor ..................        .00\n"
      "\n"
      "\n"
      " 11) Simulate <<Current>>?   No \n"
      "\n"
      " 12) Head-on effective drag area ....................        .00 square feet  \n"
      " \n"
      " 15) Beam-on effective drag area ....................        .00 square feet  \n"
      " \n"
      " 18) Current force enhancement factor ...............       1.10\n"
      "\n"
      "\n"
      " 20) Micromanage wave reflection (aka \"drift\") settings?       No \n"
      "\n"
      "\n"
      "\n"
      " 30) Micromanage wave absorption (aka \"drag\") settings?        No \n"
      "\n"
      " \n Enter number of selection (\"H\" for help): ";
  // The clear mark in front shows that the page starts on a fresh screen, and the single empty
  // reply leaves it with LBACK at 0.
  EXPECT_NE(screen.find(std::string(platform::kClearMark) + "\n" + expected), std::string::npos) << screen;
  EXPECT_EQ(tpcm.LBACK, 0);
}

TEST_F(Areas, CentroidsFollowTheForceModelsAndTheProduct) {
  // A model word packs three model numbers of four bits each: first + 16 x second + 256 x third.
  // One barge or cylinder model in any tested place is enough to show the x and y centroids, items
  // 3 and 6 for wind, 13 and 16 for current. The z centroids 4, 7, 14 and 17 depend on the creator
  // instead: the tension-leg case shows them even with user tables, where the other centroids stay
  // hidden.
  struct Row {
    const char* what;
    std::int32_t creator, wind, current;
    std::string items;
  };
  const std::vector<Row> rows = {
      {"tanker models", kCreatorHarlox, all_three(kWindOcimfTanker), all_three(kCurrentOcimfTanker),
       "1 2 5 8 11 12 15 18 20 30"},
      {"one barge wind nibble", kCreatorHarlox, kWindOcimfTanker + 16 * kWindBarge + 256 * kWindOcimfTanker,
       all_three(kCurrentOcimfTanker), "1 2 3 5 6 8 11 12 15 18 20 30"},
      {"cylinder wind, cylinder current Cz", kCreatorHarlox, all_three(kWindCylinder),
       kCurrentOcimfTanker + 16 * kCurrentOcimfTanker + 256 * kCurrentCylinder, "1 2 3 5 6 8 11 12 13 15 16 18 20 30"},
      {"barge current", kCreatorHarlox, all_three(kWindUserTable), all_three(kCurrentBarge),
       "1 2 5 8 11 12 13 15 16 18 20 30"},
      {"tension-leg case: z centroids", kCreatorTlp, all_three(kWindUserTable), all_three(kCurrentUserTable),
       "1 2 4 5 7 8 11 12 14 15 17 18 20 30"},
      {"spar case, barge models", kCreatorSpar, all_three(kWindBarge), all_three(kCurrentCylinder),
       "1 2 3 4 5 6 7 8 11 12 13 14 15 16 17 18 20 30"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    tpcm.CREATR = r.creator;
    tpcm.v1.LWBARG = r.wind;
    tpcm.v1.LCBARG = r.current;
    const std::string screen = run_page(barge, {""});
    EXPECT_EQ(items_of(last_page(screen, kPageTitle)), r.items);
    // The page only reads the model words.
    EXPECT_EQ(tpcm.v1.LWBARG, r.wind);
    EXPECT_EQ(tpcm.v1.LCBARG, r.current);
  }
}

TEST_F(Areas, GroupsShowOpenWhileAFactorIsChanged) {
  // The factor is a pointer to member, so one loop can change a different field in each row after
  // resetting the others. A stern factor of 1.0 opens the group since its default is 1.25, and an
  // absorption factor opens 31 to 34 while the reflection group stays closed.
  struct Row {
    const char* what;
    float VesselBlock::*factor;
    float value;
    std::string items;
  };
  const std::vector<Row> rows = {
      {"all at their defaults", &VesselBlock::BOWFAC, 1.0f, "1 2 5 8 11 12 15 18 20 30"},
      {"stern 1.0 instead of 1.25", &VesselBlock::STRNFC, 1.0f, "1 2 5 8 11 12 15 18 20 21 22 23 24 25 26 30"},
      {"variable reflection", &VesselBlock::VWDFAC, 0.9f, "1 2 5 8 11 12 15 18 20 21 22 23 24 25 26 30"},
      {"absorption moment", &VesselBlock::WVDGCM, 2.0f, "1 2 5 8 11 12 15 18 20 30 31 32 33 34"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    defaults(tpcm.v1);
    tpcm.v1.*r.factor = r.value;
    EXPECT_EQ(items_of(last_page(run_page(barge, {""}), kPageTitle)), r.items);
  }
}

TEST_F(Areas, EditsAndTheSharedSwitches) {
  // Hidden items 3, 9 and 21 only redraw; item 23 is hidden too.
  const std::string screen = run_page(barge, {"1", "11", "3", "9", "21", "2", "350", "18", "0.9", "L"});
  EXPECT_EQ(tpcm.LBACK, kNavLast);
  EXPECT_EQ(tpcm.LWIND, 1);
  EXPECT_EQ(tpcm.LCURNT, 1);
  EXPECT_EQ(tpcm.v1.XWNDAR, 350.0f);
  EXPECT_EQ(tpcm.v1.CURFAC, 0.9f);
  // Had hidden item 21 been accepted, it would have taken the next reply, "2", as the new bow
  // factor; the unchanged 1.0 rules that out.
  EXPECT_EQ(tpcm.v1.BOWFAC, 1.0f);
  // The item's line is written again above the prompt.
  EXPECT_NE(screen.find("): 18\n 18) Current force enhancement factor ...............        .00\n"
                        " Enter new value: 0.9\n"),
            std::string::npos);
  // The switches are the case's: the tug's page shows them and switches them back.
  const std::string tug_screen = run_page(tug, {"1", ""});
  EXPECT_NE(tug_screen.find(" ****  Page 16: Tug Environmental Area, Moment and Enhancement Data  ****"),
            std::string::npos);
  EXPECT_NE(tug_screen.find("  1) Simulate <<Wind>>?   Yes\n"), std::string::npos);
  // The barge page left the wind on, so the tug's "1" turns it off. The barge's area of 350 stays
  // in its own block.
  EXPECT_EQ(tpcm.LWIND, 0);
  EXPECT_EQ(tpcm.v2.XWNDAR, 0.0f);
}

TEST_F(Areas, OpeningAndClosingTheReflectionGroup) {
  // Opened, a factor changed, an abort at the warning, then the reset.
  const std::string screen = run_page(barge, {"20", "21", "1.4", "23", "0.8", "20", "A", "20", "", ""});
  // The replies in order: 20 opens the group, 21 and 23 take 1.4 and 0.8, the next 20 meets the
  // warning and A keeps the changes, the last 20 meets it again and an empty reply resets. The
  // final empty reply leaves the page, so the warning and its prompt each appear twice.
  const std::string warning =
      "\n >>> Warning: Completing this request will reset all wave reflection\n"
      "              parameters to their default values.\n";
  EXPECT_EQ(count_of(screen, warning), 2u);
  EXPECT_EQ(count_of(screen, "Enter \"A\" to abort or Press <RETURN> to continue: "), 2u);
  for (float x : {tpcm.v1.BOWFAC, tpcm.v1.VWDFAC, tpcm.v1.WVFCX, tpcm.v1.WVFCY, tpcm.v1.WVFCM}) EXPECT_EQ(x, 1.0f);
  EXPECT_EQ(tpcm.v1.STRNFC, 1.25f);
  EXPECT_EQ(items_of(last_page(screen, kPageTitle)), "1 2 5 8 11 12 15 18 20 30");
  // After the abort the changed factors were still there.
  EXPECT_NE(screen.find(" 21) Bow shape factor ...............................       1.40"), std::string::npos);
}

TEST_F(Areas, TheAbsorptionGroup) {
  // Two factors off their defaults make the group start open, so the first 30 already asks to
  // close it.
  tpcm.v1.WVDGCY = 1.5f;
  tpcm.v1.VWDRGFC = 0.5f;
  const std::string screen = run_page(barge, {"30", "", ""});
  EXPECT_NE(screen.find("reset all wave absorption\n"), std::string::npos);
  for (float x : {tpcm.v1.WVDGCX, tpcm.v1.WVDGCY, tpcm.v1.WVDGCM, tpcm.v1.VWDRGFC}) EXPECT_EQ(x, 1.0f);
  // Opened at the defaults and left: the next visit shows it closed again;
  // closing it at the defaults asks nothing.
  const std::string opened = run_page(barge, {"30", "30", "30", ""});
  // The three replies open, close and open the group again without a question, because no factor
  // would be lost. The open state is not kept between visits: it is worked out anew from the
  // factors, so the next visit shows "No".
  EXPECT_EQ(count_of(opened, "Warning"), 0u);
  EXPECT_NE(last_page(opened, kPageTitle).find("settings?        Yes"), std::string::npos);
  EXPECT_NE(last_page(run_page(barge, {""}), kPageTitle).find("settings?        No "), std::string::npos);
}

TEST_F(Areas, BatchModeAsksForTheGroupSwitch) {
  // In batch mode the reply to the warning is followed by a question for the new state instead of
  // a plain toggle, hence the extra "1" before the empty reply that leaves the page.
  tpcm.IBATCH = 1;
  tpcm.v1.BOWFAC = 2.0f;
  // Closing with 1 keeps the group open, but the defaults are restored.
  const std::string screen = run_page(barge, {"20", "", "1", ""});
  EXPECT_EQ(count_of(screen, "Enter 1 for \"Yes\", 0 for \"No\": "), 1u);
  EXPECT_EQ(tpcm.v1.BOWFAC, 1.0f);
  EXPECT_NE(last_page(screen, kPageTitle).find(" 21) Bow shape factor"), std::string::npos);
}

TEST_F(Areas, HelpNotes) {
  // A number inside a range finds the note of that range: 5 that of 2 -> 7, 14 that of 12 -> 17,
  // 24 that of 23-25. The numbers 19 and 28 are no items of the page but still reach a text, while
  // 1, 9, 11 and 40 get the apology. Single numbers are padded to two places.
  testing::check_help(barge,
                      {{"?", 7, {"2 -> 7", "8", "12 -> 17", "18", "20", "21", "22", "23-25", "26", "30", "31-34"},
                        " ++> Item Numbers 12 -> 17\n"},
                       {"?1", 1, {" 1"}, " ++> Sorry, no help for this line..."},
                       {"?5", 1, {" 5"}, "For barges, the lateral (x,y) area centroids"},
                       {"?9", 1, {" 9"}, " ++> Sorry, no help for this line..."},
                       {"?11", 1, {"11"}, " ++> Sorry, no help for this line..."},
                       {"?14", 1, {"14"}, "Note: The OCIMF current loads use beam, length and"},
                       {"?19", 1, {"19"}, "Values outside the range [.5, 2.0] are not likely to"},
                       {"?21", 1, {"21"}, "bound of 2.78."},
                       {"?22", 1, {"22"}, "of 1.25 corresponds roughly to a conventional VLCC"},
                       {"?24", 1, {"24"}, "govern the decline of regular wave reflection"},
                       {"?26", 1, {"26"}, "(default value 1.0) multiplies all low-frequency"},
                       {"?28", 1, {"28"}, "Values outside the range [.5, 2.0] are not likely to"},
                       {"?30", 1, {"30"}, "a higher-order square-law wave effect"},
                       {"?40", 1, {"40"}, " ++> Sorry, no help for this line..."}},
                      "                 ****  Vessel Environmental Load Notes  ****\n");
}

TEST_F(Areas, ListingShowsTheOpenGroups) {
  // One changed factor in each group is enough for the listing to show both in full, with no reply
  // to open them.
  tpcm.v1.WVFCY = 1.2f;
  tpcm.v1.WVDGCX = 0.7f;
  const std::string listing = listed(barge);
  EXPECT_EQ(items_of(listing), "1 2 5 8 11 12 15 18 20 21 22 23 24 25 26 30 31 32 33 34");
  EXPECT_NE(listing.find(" 24) Wave reflection BEAM-ON enhancement factor .....       1.20\n"), std::string::npos);
  EXPECT_NE(listing.find(" 31) Wave absorption HEAD-ON enhancement factor .....        .70\n"), std::string::npos);
}

TEST(Setfgs, OnlyTheExactDefaultsCountAsClosed) {
  // Starting at 7 proves that SETFGS writes the 0 itself. The next float above 1.0, about
  // 1.00000012, already counts as changed, so the comparison must have no tolerance. In the last
  // call the third factor is 1.0 where its default is 1.25, and that opens the group too.
  std::int32_t flag = 7;
  SETFGS(1.0f, 1.0f, 1.25f, 1.0f, 1.0f, 1.0f, flag);
  EXPECT_EQ(flag, 0);
  SETFGS(1.0f, 1.0f, 1.25f, 1.0f, 1.0f, std::nextafter(1.0f, 2.0f), flag);
  EXPECT_EQ(flag, 1);
  SETFGS(1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, flag);
  EXPECT_EQ(flag, 1);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
