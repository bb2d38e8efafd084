/*
 * Checks the text-layout helpers of an interactive editor as exact strings: numbered item lines
 * with dot leaders, starred page headings, unit captions and a pause that depends on two warning
 * counters. EDLNOT and EUNIT return fixed-width text that is compared directly, while the other
 * routines write to a unit number. Output to unit 6 is read back from a ConsoleSession, which also
 * supplies the keys a pause consumes; output to units 3 and 41 is collected by a CapturedUnit, so
 * a test can show that the screen stayed empty.
 */
#include "util/edlines.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/process.hpp"
#include "support/capture_unit.hpp"
#include "support/console_session.hpp"

namespace {
namespace HARLOX_UNIT_ID {

using namespace harlox;
using harlox::testing::CapturedUnit;
using harlox::testing::ConsoleSession;

std::string blanks(std::size_t n) { return std::string(n, ' '); }
std::string dots(std::size_t n) { return std::string(n, '.'); }

// ---- EDLNOT ----

TEST(Edlnot, NumberLabelAndDotsReachTheLineWidth) {
  // The leader gets width - label - 5 dots: 57 - 19 - 5 = 33. Number field (5), label (19), blank
  // (1) and dots (33) make 58, one more than the width passed in.
  FText<79> t = EDLNOT(7, "Vessel displacement", 57);
  const std::string text = "  7) Vessel displacement " + dots(33);
  ASSERT_EQ(text.size(), 58u);  // LENLIN + 1
  // view() gives all 79 characters, so the blank fill is checked too; trimmed() below drops it.
  EXPECT_EQ(std::string(t.view()), text + blanks(79 - 58));

  FText<79> two_digits = EDLNOT(12, "Draft", 40);
  EXPECT_EQ(std::string(two_digits.trimmed()), " 12) Draft " + dots(30));
}

TEST(Edlnot, LeaderOfOneOrLessBecomesABlank) {
  // 57 - 51 - 5 = 1: no room for a leader of dots.
  const std::string label(51, 'x');
  EXPECT_EQ(std::string(EDLNOT(3, label, 57).view()).substr(0, 58), "  3) " + label + "  ");
  // 57 - 50 - 5 = 2: the shortest leader of dots.
  const std::string label50(50, 'x');
  EXPECT_EQ(std::string(EDLNOT(3, label50, 57).trimmed()), "  3) " + label50 + " ..");
  // A label longer than the line leaves the text cut at 79.
  EXPECT_EQ(std::string(EDLNOT(3, std::string(90, 'y'), 57).view()), "  3) " + std::string(74, 'y'));
}

// ---- Item lines ----

TEST(ItemLines, VesselPageLayoutsAndItemNumbers) {
  ConsoleSession s;
  // Each call prints the current number and then advances the caller's counter, so seven items
  // take it from 7 to 14.
  std::int32_t i = 7;
  OUTCFU(i, "Vessel displacement", 1234.5f, "(A57,F11.2,1X,A6)", 1, 6, 57);
  OUTCFU(i, "Length", 85.25f, "(A57,F10.2,1X,A6)", 7, 6, 57);
  OUTCF0(i, "Block coefficient", 0.75f, "(A57,F9.2)", 6, 57);
  OUTCI0(i, "Number of members", 12, "(A57,I9)", 6, 57);
  OUTCC0(i, "Vessel name", "Harbour barge", "(A57,A)", 6, 57);
  OUTCC0(i, "Bilge keels", "Yes", "(A57,3X,A3)", 6, 57);
  OUTTXT(i, "Offsets table", 6);
  EXPECT_EQ(i, 14);
  // A57 prints just the first 57 of EDLNOT's 58 characters, so each leader is one dot shorter than
  // EDLNOT builds it: 32 here, not 33.
  const std::string expected =
      "  7) Vessel displacement " + dots(32) + "    1234.50" + " m.ton \n" +
      "  8) Length " + dots(45) + "     85.25" + " ft    \n" +
      "  9) Block coefficient " + dots(34) + "      .75\n" +
      " 10) Number of members " + dots(34) + "       12\n" +
      " 11) Vessel name " + dots(40) + "Harbour barge\n" +
      " 12) Bilge keels " + dots(40) + "   Yes\n" +
      " 13) Offsets table\n";
  EXPECT_EQ(s.screen(), expected);
}

TEST(ItemLines, GoToTheListingUnitGiven) {
  ConsoleSession s;
  CapturedUnit u(3);
  std::int32_t i = 1;
  OUTCFU(i, "Draft", 3.5f, "(A57,F11.2,1X,A6)", 22, 3, 57);  // unknown caption code
  EXPECT_EQ(i, 2);
  // The fallback caption "Index Error" is cut to "Index " by the A6 field.
  EXPECT_EQ(u.text(), "  1) Draft " + dots(46) + "       3.50 Index \n");
  EXPECT_EQ(s.screen(), "");
}

// ---- PAGHDR ----

TEST(Paghdr, StarRunsAroundTheHeading) {
  ConsoleSession s;
  PAGHDR("2", "Barge", " Hydrostatic Characteristics", 74, 6, 0);
  // Heading of 41 characters: (74 - 41 - 4) / 2 = 14 stars each side.
  const std::string stars(14, '*');
  EXPECT_EQ(s.screen(), "<<CLS>>\n " + stars + "  Page 2: Barge Hydrostatic Characteristics  " + stars + "\n\n");
}

TEST(Paghdr, EvenRemainderFillsTheHeaderWidth) {
  ConsoleSession s;
  // Heading of 17: 40 - 17 - 4 = 19 is odd, 9 stars, the line is HDRLEN wide.
  PAGHDR("10", "Tug", " Hull", 40, 6, 0);
  // One blank, 9 stars, 2 blanks, 17 characters, 2 blanks and 9 stars add up to 40.
  const std::string odd = " *********  Page 10: Tug Hull  *********";
  EXPECT_EQ(odd.size(), 40u);
  EXPECT_EQ(s.screen(), "<<CLS>>\n" + odd + "\n\n");
  // Heading of 18: remainder 18 is even, 9 stars, the line is HDRLEN + 1 wide.
  s.con().clear_transcript();
  PAGHDR("10", "Tug", " Hulls", 40, 6, 0);
  const std::string even = " *********  Page 10: Tug Hulls  *********";
  EXPECT_EQ(even.size(), 41u);
  EXPECT_EQ(s.screen(), "<<CLS>>\n" + even + "\n\n");
}

TEST(Paghdr, NoSingleStarAndNoClearWhileListing) {
  ConsoleSession s;
  CapturedUnit u(3);
  // Heading of 68 = HDRLEN - 6: one star each side, drawn as a blank.
  const std::string title(56, 'T');
  // (74 - 68 - 4) / 2 = 1, and the lone star's column is kept as a blank, so the heading does not
  // shift: four blanks before it, three after.
  PAGHDR("12", "Tug", title, 74, 3, 1);
  // Heading of 66: two stars each side.
  PAGHDR("12", "Tug", title.substr(0, 54), 74, 3, 1);
  const auto l = u.lines();
  ASSERT_EQ(l.size(), 4u);
  EXPECT_EQ(l[0], "    Page 12: Tug" + title + "   ");
  EXPECT_EQ(l[1], "");
  EXPECT_EQ(l[2], " **  Page 12: Tug" + title.substr(0, 54) + "  **");
  EXPECT_EQ(s.screen(), "");
}

// ---- EUNIT ----

TEST(Eunit, TableEndsAndFallback) {
  struct Case {
    std::int32_t code;
    const char* text;
  };
  // Codes 0 and 21 are the ends of the table; 22 and -1 lie just outside it and must give the
  // fallback text.
  const Case cases[] = {{0, "k.lbs"},  {1, "m.ton"},   {2, "deg"},    {8, "m"},      {12, "kgw/m^3"},
                        {13, "kts"},   {17, "height:"}, {18, "slope:"}, {20, "m^2"},   {21, " "},
                        {22, "Index Error"}, {-1, "Index Error"}};
  for (const Case& c : cases) {
    std::string want = c.text;
    // The result is 11 characters wide, so shorter captions are compared with their trailing
    // blanks.
    want.resize(11, ' ');
    EXPECT_EQ(std::string(EUNIT(c.code).view()), want) << c.code;
  }
}

// ---- WRNINC ----

TEST(Wrninc, CountsOnlyItsFirstArgument) {
  ConsoleSession s;
  std::int32_t warnem = 2, fwarn = 3;
  // The counter to raise is passed by reference and again as one of the two totals, so which
  // warning kind is counted depends on the first argument alone.
  WRNINC(warnem, warnem, fwarn, 6, 5, 7);
  EXPECT_EQ(warnem, 3);
  EXPECT_EQ(fwarn, 3);
  WRNINC(fwarn, warnem, fwarn, 6, 5, 7);
  EXPECT_EQ(warnem, 3);
  EXPECT_EQ(fwarn, 4);
  EXPECT_EQ(s.screen(), "");  // 5 and 6 are no multiple of 7: no pause
}

TEST(Wrninc, PausesWhenBothKindsFillAScreen) {
  // The pause takes the empty entry; "spare" must remain, which proves that exactly one key was
  // read.
  ConsoleSession s({"", "spare"});
  std::int32_t warnem = 4, fwarn = 3;
  WRNINC(warnem, warnem, fwarn, 6, 5, 7);  // 4 + 3 = 7 before counting: pause
  EXPECT_EQ(warnem, 5);
  EXPECT_EQ(s.keys_left(), 1u);
  const std::string screen = s.screen();
  // Guards the subtraction below, which would wrap round on a shorter screen.
  ASSERT_GE(screen.size(), 8u);
  EXPECT_EQ(screen.substr(screen.size() - 8), "<<CLS>>\n");  // the pause, then a fresh screen
}

TEST(Wrninc, NoPauseWithOneKindOnlyOrInSilentRuns) {
  ConsoleSession s({"spare"});
  std::int32_t warnem = 7, fwarn = 0;
  // 7 + 0 is a multiple of 7, yet a zero count of either kind suppresses the pause; the next call
  // checks 0 + 14.
  WRNINC(warnem, warnem, fwarn, 6, 5, 7);
  std::int32_t w2 = 0, f2 = 14;
  WRNINC(f2, w2, f2, 6, 5, 7);
  EXPECT_EQ(s.screen(), "");
  CapturedUnit diag(41);
  std::int32_t w3 = 4, f3 = 3;
  // 4 + 3 = 7 would pause on unit 6, as in the test above; on unit 41 the counter still rises but
  // no key is read.
  WRNINC(w3, w3, f3, 41, 5, 7);
  EXPECT_EQ(w3, 5);
  EXPECT_EQ(s.keys_left(), 1u);  // a silent run never waits
  EXPECT_EQ(s.screen(), "");
  EXPECT_EQ(diag.text(), "");
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
