// The gyradii and bilge page: hidden items, the speed in knots, toggles in
// batch mode, help, for the barge and the tug.
#include "pages/vesel2.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/units.hpp"
#include "records/codes.hpp"
#include "records/tpcm.hpp"
#include "pages/page_lines.hpp"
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

// As on the hydrostatics page, the vessel's fields come from b and the rest from tpcm, matched by
// position. The page number and name are passed in so that one routine serves both vessels.
void gyradii(std::string_view page, std::string_view vessel, VesselBlock& b) {
  TPCM& t = tpcm;
  const std::int32_t KBD = platform::kKeyboardUnit;
  VESEL2(page, vessel, b.PGYR, b.RGYR, b.YGYR, b.BILGR, b.LKEEL, b.TKEEL, b.RKEEL, b.DKEEL, b.LROLL, b.ROLTYP,
         b.VFWD, b.VGLDIR, b.TRIMDG, b.HEELDG, b.AUXVSH, b.DECKUP, t.CREATR, t.LCOPY, t.EDUNIT, KBD, t.LBACK,
         t.NUNTS, t.IPAG, t.IBATCH);
}
void barge() { gyradii("3", "Barge", tpcm.v1); }

// SetUp chooses the screen and the product but fills no vessel fields. The tests expect untouched
// values to print as .00 and untouched switches as No, so the blocks must start at zero.
class Gyradii : public ::testing::Test {
 protected:
  void SetUp() override {
    tpcm.EDUNIT = platform::kScreenUnit;
    tpcm.CREATR = kCreatorHarlox;
  }
  // The item numbers drawn on the last page shown.
  static std::string items_shown(const std::string& screen) {
    // Using the last drawing lets a test change values first and then ask which items remain.
    const std::string page = testing::last_page(screen, "Page 3: Barge");
    std::string items;
    // The scan runs past 14, the highest item expected, so an unexpected 15 or 16 would show up in
    // the result.
    for (int n = 1; n <= 16; ++n) {
      char label[8];
      // The leading newline ties the match to the start of a line. For 7 the label is a newline,
      // two blanks, then "7) ". With the closing null it takes seven of the eight bytes.
      std::snprintf(label, sizeof label, "\n%3d) ", n);
      // Each number is followed by a blank, so the expected strings in the tests must end with one
      // too.
      if (page.find(label) != std::string::npos) items += std::to_string(n) + " ";
    }
    return items;
  }
};

// A bilge keel brings in items 6 to 8, and a nonzero speed brings in item 10. Item 14 needs user
// RAOs together with a nonzero trim or heel; the row with heel -2 shows that the sign does not
// matter. The product can hide items 11 to 13.
TEST_F(Gyradii, ItemsShownByTheCase) {
  struct Row {
    const char* name;
    std::int32_t creator, lkeel, auxvsh;
    float vfwd, trim, heel;
    std::string items;
  };
  const std::vector<Row> rows = {
      {"new case", kCreatorHarlox, 0, 0, 0, 0, 0, "1 2 3 4 5 9 11 12 13 "},
      {"bilge keel", kCreatorHarlox, 1, 0, 0, 0, 0, "1 2 3 4 5 6 7 8 9 11 12 13 "},
      {"moving", kCreatorHarlox, 0, 0, 3.0f, 0, 0, "1 2 3 4 5 9 10 11 12 13 "},
      {"user RAOs, level", kCreatorHarlox, 0, 1, 0, 0, 0, "1 2 3 4 5 9 11 12 13 "},
      {"user RAOs, trimmed", kCreatorHarlox, 0, 1, 0, 1.0f, 0, "1 2 3 4 5 9 11 12 13 14 "},
      {"user RAOs, heeled", kCreatorHarlox, 0, 1, 0, 0, -2.0f, "1 2 3 4 5 9 11 12 13 14 "},
      {"slow-drift product", kCreatorSlowDrift, 0, 0, 0, 0, 0, "1 2 3 4 5 9 13 "},
      {"catenary product", kCreatorCatenaryMooring, 0, 1, 0, 1.0f, 0, "1 2 3 4 5 9 11 12 14 "},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    tpcm.CREATR = r.creator;
    tpcm.v1.LKEEL = r.lkeel;
    tpcm.v1.AUXVSH = r.auxvsh;
    tpcm.v1.VFWD = r.vfwd;
    tpcm.v1.TRIMDG = r.trim;
    tpcm.v1.HEELDG = r.heel;
    // A hidden item selected only draws the page again.
    ConsoleSession s({"7", "10", "14", "15", "?15", "?-1", ""});
    const VesselBlock before = tpcm.v1;
    barge();
    EXPECT_EQ(items_shown(s.screen()), r.items);
    // The unchanged-block check applies only if 7, 10 and 14 are all hidden, since otherwise the
    // typed lines edit something. Six ignored lines plus the first drawing then give seven pages.
    if (r.items.find("7 ") == std::string::npos && r.items.find("10 ") == std::string::npos &&
        r.items.find("14 ") == std::string::npos) {
      EXPECT_EQ(std::memcmp(&before, &tpcm.v1, sizeof before), 0);
      EXPECT_EQ(count_of(s.screen(), "Page 3: Barge"), 7u);
    }
  }
}

TEST_F(Gyradii, LinesAndBlankLines) {
  tpcm.v1.PGYR = 200.0f;
  tpcm.v1.LKEEL = 1;
  // In metric units the stored speed is in m/s, so 16.87 / 0.514 is displayed as 32.82 knots.
  // Being nonzero, it also makes item 10 appear.
  tpcm.v1.VFWD = 16.87f;
  tpcm.v1.VGLDIR = 45.0f;
  tpcm.NUNTS = kUnitsMetric;
  ConsoleSession s({""});
  barge();
  const std::string& sc = s.screen();
  // Both endings are seven characters before the newline: a unit, or blanks of the same width for
  // items without one.
  const std::string m = " m     \n", none = "       \n";
  const std::string expected =
      label_area(1, "Pitch Gyradius") + "    200.00" + m +
      label_area(2, "Roll Gyradius") + "       .00" + m +
      label_area(3, "Yaw Gyradius") + "       .00" + m + "\n" +
      label_area(4, "Bilge radius at maximum beam station") + "       .00" + m +
      label_area(5, "Is there a bilge keel") + "   Yes\n" +
      label_area(6, "Bilge keel length") + "       .00" + m +
      label_area(7, "Bilge keel width") + "       .00" + m +
      label_area(8, "Inboard keel-to-vessel centerline distance") + "       .00" + m + "\n" +
      label_area(9, "Vessel speed (knots)") + "     32.82" + none +
      label_area(10, "Global direction of vessel motion (degrees)") + "     45.00" + none + "\n" +
      label_area(11, "Trim angle (deg; bow down positive)") + "       .00" + none +
      label_area(12, "Heel angle (deg; starboard down positive)") + "       .00" + none + "\n" +
      label_area(13, "Utilize user-supplied vessel RAO data") + "   No \n" +
      " \n Enter number";
  // The search covers the run from item 1 to the prompt, including the blank lines between groups.
  // The full screen is printed on failure, because a bare mismatch would not show where the layout
  // differs.
  EXPECT_NE(sc.find(expected), std::string::npos) << sc;
  EXPECT_NE(sc.find("  Page 3: Barge Gyradii and Bilge Specifications  "), std::string::npos);
}

// Speed: shown in knots, stored in ft/s or m/s, rewritten from the knots
// value even on RETURN.
TEST_F(Gyradii, SpeedInKnots) {
  struct Row {
    std::int32_t nunts;
    float stored;
    std::string shown;
    std::string typed;
    float stored_after;
  };
  // Ten knots is 16.87 ft/s at 1.687 or 5.14 m/s at 0.514. The RETURN row repeats the division and
  // multiplication, since the stored value goes through knots and back and may pick up rounding.
  const std::vector<Row> rows = {
      {kUnitsEnglish, 16.87f, "     10.00", "5", 5.0f * 1.687f},
      {kUnitsMetric, 5.14f, "     10.00", "5", 5.0f * 0.514f},
      {kUnitsEnglish, 16.87f, "     10.00", "", (16.87f / 1.687f) * 1.687f},
      {kUnitsEnglish, 0.0f, "       .00", "10", 16.87f},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.typed + " " + std::to_string(r.nunts));
    tpcm.NUNTS = r.nunts;
    tpcm.v1.VFWD = r.stored;
    ConsoleSession s({"9", r.typed, ""});
    barge();
    EXPECT_FLOAT_EQ(tpcm.v1.VFWD, r.stored_after);
    // The line above the prompt displays the speed as it was before the new entry.
    EXPECT_NE(s.screen().find(label_area(9, "Vessel speed (knots)") + r.shown +
                              "       \n Enter new value: "),
              std::string::npos);
  }
  // The two conversions are also checked directly: 8.435 / 1.687 is 5 knots, and 5 * 0.514 is 2.57
  // m/s.
  EXPECT_NEAR(knots_of(8.435f, kUnitsEnglish), 5.0f, 1e-6f);
  EXPECT_NEAR(speed_of(5.0f, kUnitsMetric), 2.57f, 1e-6f);
}

// Outside batch mode, selecting item 13 flips it at once; any nonzero value counts as Yes, so 7
// becomes 0. In batch mode a value is asked for: RETURN and B keep the old one, 5 leaves it at 1,
// and y gives 0.
TEST_F(Gyradii, TogglesFlipOrAskInBatchMode) {
  struct Row {
    std::int32_t ibatch, before;
    std::vector<std::string> answer;
    std::int32_t after;
  };
  const std::vector<Row> rows = {
      {0, 0, {}, 1},   {0, 1, {}, 0},    {0, 7, {}, 0},     {1, 0, {"1"}, 1}, {1, 1, {"5"}, 1},
      {1, 1, {"y"}, 0}, {1, 1, {""}, 1}, {1, 0, {"B"}, 0},  {1, 1, {"0"}, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.ibatch) + " " + (r.answer.empty() ? "-" : r.answer.front()));
    tpcm.IBATCH = r.ibatch;
    tpcm.v1.AUXVSH = r.before;
    std::vector<std::string> keys = {"13"};
    // The answer list is empty outside batch mode because the flip reads no further line. An extra
    // one would be taken as the next selection.
    keys.insert(keys.end(), r.answer.begin(), r.answer.end());
    keys.push_back("");
    ConsoleSession s(keys);
    barge();
    EXPECT_EQ(tpcm.v1.AUXVSH, r.after);
    EXPECT_EQ(s.keys_left(), 0u);
    EXPECT_EQ(s.screen().find("Enter 1 for \"Yes\", 0 for \"No\": ") != std::string::npos, r.ibatch != 0);
  }
}

// Item 14 shows only with user RAOs and trim or heel; switching item 13 off
// hides it without changing DECKUP.
TEST_F(Gyradii, DeckVerticalFollowsTheUserRaos) {
  tpcm.v1.AUXVSH = 1;
  tpcm.v1.HEELDG = 3.0f;
  // The first 14 flips DECKUP from 0 to 1, then 13 switches the user RAOs off and hides item 14.
  // The second 14 must do nothing, as another flip would bring DECKUP back to 0.
  ConsoleSession s({"14", "13", "14", ""});
  barge();
  EXPECT_EQ(tpcm.v1.DECKUP, 1);
  EXPECT_EQ(tpcm.v1.AUXVSH, 0);
  const std::string& sc = s.screen();
  // The Yes line appears in a single drawing, the one between the first 14 and the 13.
  EXPECT_EQ(count_of(sc, label_area(14, "User RAOs in Deck-Vertical Coordinate System?") + "   Yes"), 1u);
  EXPECT_NE(testing::last_page(sc, "Page 3").find(label_area(13, "Utilize user-supplied vessel RAO data") + "   No "),
            std::string::npos);
  EXPECT_EQ(testing::last_page(sc, "Page 3").find(" 14)"), std::string::npos);
}

TEST_F(Gyradii, ValuesAreStoredAsTyped) {
  // Negative and zero values are accepted, and the unreadable x keeps the heel at 1. J5 leaves the
  // page by itself, with the target in IPAG, so no closing RETURN is needed.
  ConsoleSession s({"1", "-4.5", "4", "0", "11", "2.5", "12", "x", "J5"});
  tpcm.v1.HEELDG = 1.0f;
  barge();
  EXPECT_EQ(tpcm.v1.PGYR, -4.5f);
  EXPECT_EQ(tpcm.v1.TRIMDG, 2.5f);
  EXPECT_EQ(tpcm.v1.HEELDG, 1.0f);
  EXPECT_EQ(tpcm.LBACK, kNavJump);
  EXPECT_EQ(tpcm.IPAG, 5);
}

TEST_F(Gyradii, TheTugPageEditsTheTug) {
  // Item 3 takes 88 as the yaw gyradius, and item 5 needs no value because it flips the bilge keel
  // switch.
  ConsoleSession s({"3", "88", "5", ""});
  const VesselBlock barge_before = tpcm.v1;
  gyradii("10", "Tug", tpcm.v2);
  EXPECT_EQ(tpcm.v2.YGYR, 88.0f);
  EXPECT_EQ(tpcm.v2.LKEEL, 1);
  EXPECT_EQ(std::memcmp(&barge_before, &tpcm.v1, sizeof barge_before), 0);
  EXPECT_NE(s.screen().find("  Page 10: Tug Gyradii and Bilge Specifications  "), std::string::npos);
}

TEST_F(Gyradii, ListingReturnsWithoutReading) {
  ConsoleSession s;
  CapturedUnit listing(1);
  tpcm.LCOPY = 1;
  tpcm.EDUNIT = 1;
  // LBACK starts nonzero so that the 0 expected below can only come from the call.
  tpcm.LBACK = 5;
  barge();
  EXPECT_EQ(tpcm.LBACK, 0);
  EXPECT_EQ(tpcm.LCOPY, 2);
  const std::string text = listing.text();
  EXPECT_NE(text.find(" 13) Utilize user-supplied vessel RAO data"), std::string::npos);
  EXPECT_EQ(text.find("Enter number"), std::string::npos);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
