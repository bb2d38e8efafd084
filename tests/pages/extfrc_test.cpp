// The external force page.
#include "pages/extfrc.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pages/page_lines.hpp"
#include "platform/units.hpp"
#include "records/codes.hpp"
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
using testing::missing_in_order;

// Binds the page to the fields of the first vessel block and the run settings in tpcm. The page
// changes them in place, so the tests prepare tpcm before the call and read the results there
// afterwards.
void external_force() {
  TPCM& t = tpcm;
  VesselBlock& b = t.v1;
  const std::int32_t KBD = platform::kKeyboardUnit;
  EXTFRC("7", "Barge", b.AUXFRC, b.XVFRC, b.YVFRC, b.XVLOC, b.YVLOC, b.VESMOM, b.CRDSYS, t.LCOPY, t.EDUNIT, KBD,
         t.LBACK, t.NUNTS, t.IPAG, t.IBATCH);
}

const std::string kTitle = "   ****  Page 7: Barge External Force/Moment Specification  ****\n";

class ExternalForce : public ::testing::Test {
 protected:
  void SetUp() override { tpcm.EDUNIT = platform::kScreenUnit; }
};

// With the load off, the numbers 2, 5, 7 and 8 ask for nothing and change nothing. The title
// appears five times: the first drawing and one more after each of the four ignored answers; the
// final RETURN leaves.
TEST_F(ExternalForce, OffShowsOnlyItemOneAndIgnoresTheOthers) {
  ConsoleSession s({"2", "5", "7", "8", ""});
  const TPCM before = tpcm;
  external_force();
  // The clear mark directly after the echoed 2 shows that no value was asked for before the screen
  // was drawn again.
  const std::string first = std::string(platform::kClearMark) + "\n" + kTitle + "\n\n" +
                            " 1) Simulate constant force/moment on vessel:   No \n" +
                            " \n Enter number of selection (\"H\" for help): 2\n" + std::string(platform::kClearMark);
  EXPECT_EQ(s.screen().substr(0, first.size()), first);
  EXPECT_EQ(count_of(s.screen(), kTitle), 5u);
  EXPECT_EQ(tpcm.v1.AUXFRC, before.v1.AUXFRC);
  EXPECT_EQ(tpcm.v1.CRDSYS, before.v1.CRDSYS);
  EXPECT_EQ(s.screen().find(" 2) X force"), std::string::npos);
}

TEST_F(ExternalForce, OnShowsEveryItem) {
  tpcm.v1.AUXFRC = 1;
  tpcm.v1.XVFRC = 12.5f;
  tpcm.v1.VESMOM = 125000.0f;
  tpcm.v1.YVLOC = -3.0f;
  ConsoleSession s({""});
  external_force();
  // CRDSYS is 0 here, so item 5 says global, yet the note on the coordinates says vessel: the
  // switch concerns the force components and not the point where they act. Zero forces print as
  // .00 without a leading digit, and the moment in exponent form, 125000 as 0.125E+06.
  const std::string expected =
      kTitle + "\n\n" +
      " 1) Simulate constant force/moment on vessel:   Yes\n"
      "\n"
      " 2) X force component ........................      12.50 kips           \n"
      " 3) Y force component ........................        .00 kips           \n"
      " 4) Applied moment (force couple) value ......  0.125E+06 k. ft-lbs \n"
      " 5) Auxiliary force components defined in <<global>> coordinate system\n"
      "\n"
      "   ++> Coordinates of Applied Force are in <<vessel>> system\n"
      "\n"
      " 6) Applied force X-coordinate (from c.g.) ...        .00 feet           \n"
      " 7) Applied force Y-coordinate (from c.g.) ...      -3.00 feet           \n"
      " \n Enter number";
  EXPECT_NE(s.screen().find(expected), std::string::npos) << s.screen();
}

TEST_F(ExternalForce, MetricCaptions) {
  tpcm.v1.AUXFRC = 1;
  tpcm.v1.CRDSYS = 1;
  tpcm.NUNTS = kUnitsMetric;
  ConsoleSession s({""});
  external_force();
  // The pieces must be found in this order, so the repeated captions stand for separate lines:
  // tons for items 2 and 3, meters for items 6 and 7. An empty result means that nothing is
  // missing.
  EXPECT_EQ(missing_in_order(s.screen(), {" metric tons", " metric tons", " ton-meters\n", "<<vessel>> coordinate system",
                                          " meters", " meters"}),
            "");
}

TEST_F(ExternalForce, EditsAndToggles) {
  // Item 1 must come first, since the others are ignored while the load is off. Items 2, 4 and 6
  // take their numbers; RETURN at item 3 and the letter x at item 7 keep the old zeros. Item 5
  // flips at once without a question, and B leaves the page.
  ConsoleSession s({"1", "2", "3.5", "3", "", "4", "125000", "5", "6", "-10", "7", "x", "B"});
  external_force();
  EXPECT_EQ(tpcm.LBACK, kNavBack);
  EXPECT_EQ(tpcm.v1.AUXFRC, 1);
  EXPECT_EQ(tpcm.v1.XVFRC, 3.5f);
  EXPECT_EQ(tpcm.v1.YVFRC, 0.0f);
  EXPECT_EQ(tpcm.v1.VESMOM, 125000.0f);
  EXPECT_EQ(tpcm.v1.CRDSYS, 1);
  EXPECT_EQ(tpcm.v1.XVLOC, -10.0f);
  EXPECT_EQ(tpcm.v1.YVLOC, 0.0f);
  // Items 2 and 6 are written again with their blank line before the prompt.
  EXPECT_NE(s.screen().find("): 2\n\n 2) X force component ........................        .00 kips           \n"
                            " Enter new value: 3.5\n"),
            std::string::npos);
  EXPECT_NE(s.screen().find("): 4\n 4) Applied moment (force couple) value ......  0.000E+00 k. ft-lbs \n"),
            std::string::npos);
  // The new moment is on the four full screens drawn after items 4, 5, 6 and 7; the prompt of item
  // 4 itself still showed zero.
  EXPECT_EQ(count_of(s.screen(), "  0.125E+06 k. ft-lbs"), 4u);
}

// A switch value other than 0 and 1: "Awk" and "<<global>>"; one toggle makes it 0.
TEST_F(ExternalForce, OddSwitchValues) {
  tpcm.v1.AUXFRC = 3;
  tpcm.v1.CRDSYS = 2;
  // Item 5 goes first: a switch value of 3 still counts as on and lets it be chosen, but once item
  // 1 has made the switch 0, item 5 would be ignored.
  ConsoleSession s({"5", "1", ""});
  external_force();
  EXPECT_NE(s.screen().find("on vessel:   Awk\n"), std::string::npos);
  EXPECT_NE(s.screen().find("defined in <<global>> coordinate"), std::string::npos);
  EXPECT_EQ(tpcm.v1.CRDSYS, 0);
  EXPECT_EQ(tpcm.v1.AUXFRC, 0);
}

TEST_F(ExternalForce, BatchTogglesAsk) {
  tpcm.IBATCH = 1;
  tpcm.v1.AUXFRC = 1;
  // Read in pairs of item and answer: item 5 gets 1, item 1 gets 5, item 5 gets 0. The answer 5 is
  // neither 0 nor 1, so AUXFRC keeps its 1 and the question is not repeated. That makes two
  // questions for the coordinate system and one for the load.
  ConsoleSession s({"5", "1", "1", "5", "5", "0", ""});
  external_force();
  EXPECT_EQ(tpcm.v1.CRDSYS, 0);
  EXPECT_EQ(tpcm.v1.AUXFRC, 1);
  EXPECT_EQ(count_of(s.screen(), "Enter 1 for \"Vessel\", 0 for \"Global\": "), 2u);
  EXPECT_EQ(count_of(s.screen(), "Enter 1 for \"Yes\", 0 for \"No\": "), 1u);
}

// Help goes to the notes whatever number is typed, even with the load off.
TEST_F(ExternalForce, HelpNotes) {
  struct Row {
    std::string key;
    std::size_t pauses;
    std::vector<std::string> pieces;
  };
  const std::vector<Row> rows = {
      {"?", 3, {" ++> Item Number  1\n", "tugboats or constant tension", " ++> Item Numbers 2 -> 4\n",
                "in addition to", " ++> Item Number  5\n", "vessel-fixed system", " ++> Item Numbers 6 -> 7\n"}},
      {"?1", 1, {" ++> Item Number   1\n", "thrusters"}},
      {"?3", 1, {" ++> Item Number   3\n", "x toward the bow", "in addition to"}},
      {"?5", 1, {" ++> Item Number   5\n", "earth-fixed direction"}},
      {"?7", 1, {" ++> Item Number   7\n", "plan-view origin"}},
      {"?9", 1, {" ++> Item Number   9\n\n ++> Sorry, no help for this line...\n\n"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.key);
    // The help request, one RETURN for each pause, and a last RETURN to leave the page. With no
    // keys left over, the number of pauses is confirmed from the input side too.
    std::vector<std::string> keys = {r.key};
    for (std::size_t i = 0; i < r.pauses; ++i) keys.push_back("");
    keys.push_back("");
    ConsoleSession s(keys);
    external_force();
    EXPECT_EQ(s.keys_left(), 0u);
    EXPECT_EQ(count_of(s.screen(), " \n Press <RETURN> to continue: "), r.pauses);
    EXPECT_EQ(count_of(s.screen(), "                 ****  Vessel Environmental Load Notes  ****\n"), 1u);
    EXPECT_EQ(missing_in_order(s.screen(), r.pieces), "");
  }
}

TEST_F(ExternalForce, ListingReturnsWithoutReading) {
  ConsoleSession s;
  CapturedUnit listing(1);
  // Output goes to captured unit 1, and LBACK starts at a value other than 0 so that its reset
  // shows. The page must move LCOPY from 1 to 2 and return without reading, as the session has no
  // keys.
  tpcm.LCOPY = 1;
  tpcm.EDUNIT = 1;
  tpcm.LBACK = kNavLast;
  tpcm.v1.AUXFRC = 1;
  external_force();
  EXPECT_EQ(tpcm.LBACK, 0);
  EXPECT_EQ(tpcm.LCOPY, 2);
  const std::string text = listing.text();
  // The listing starts with the title itself, without the clear mark that precedes it on the
  // screen.
  EXPECT_EQ(text.substr(0, kTitle.size()), kTitle);
  EXPECT_NE(text.find(" 7) Applied force Y-coordinate"), std::string::npos);
  EXPECT_EQ(s.screen(), "");
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
