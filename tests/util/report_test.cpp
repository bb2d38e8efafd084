/*
 * Checks the text that the report helpers write to output units or return as fixed-width strings,
 * blank for blank. The output tests open a ConsoleSession, then a CapturedUnit on the unit number
 * handed to the helper, and read the capture back as one text or as lines. The version tests need
 * neither, since they compare returned values.
 */
#include "util/report.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/capture_unit.hpp"
#include "support/console_session.hpp"
#include "util/captions.hpp"
#include "util/output.hpp"

namespace {
namespace HARLOX_UNIT_ID {

using namespace harlox;
using harlox::testing::CapturedUnit;
using harlox::testing::ConsoleSession;

std::string blanks(std::size_t n) { return std::string(n, ' '); }

// ---- PAGE ----

TEST(Page, EjectSuitsTheUnit) {
  struct Case {
    std::int32_t iunit, ioscrn, idisk, iprint;
    std::string screen;  // what the console shows
    std::string file;    // what the file unit IUNIT receives (when it is one)
  };
  // The last row has IUNIT equal to IPRINT and expects a "1" line, where unit 1 with IPRINT 99
  // expects a form feed.
  const Case cases[] = {
      {6, 6, 1, 99, "<<CLS>>\n", ""},
      {6, 6, 1, 6, "<<CLS>>\n", ""},  // the screen test comes before the printer test
      {41, 41, 1, 99, "", ""},        // unit 41 is never cleared
      {41, 6, 1, 99, "", ""},
      {1, 6, 1, 99, "", "\f\n"},
      {1, 6, 7, 99, "", "\f\n"},  // IDISK plays no part
      {99, 6, 1, 99, "", "1\n"},
  };
  for (const Case& c : cases) {
    // Session and capture live for one row; the capture, declared later, is destroyed first.
    ConsoleSession s;
    std::unique_ptr<CapturedUnit> file;
    // Rows on unit 6 open no capture, so their file column is not compared.
    if (c.iunit != 6) file = std::make_unique<CapturedUnit>(c.iunit);
    PAGE(c.iunit, c.ioscrn, c.idisk, c.iprint);
    EXPECT_EQ(s.screen(), c.screen) << c.iunit << "/" << c.ioscrn << "/" << c.iprint;
    if (file) {
      EXPECT_EQ(file->text(), c.file) << c.iunit << "/" << c.ioscrn << "/" << c.iprint;
    }
  }
}

TEST(Lines, WritesExactlyNEmptyLines) {
  ConsoleSession s;
  CapturedUnit u(1);
  // Zero and negative counts must add nothing: both newlines expected below come from the third
  // call.
  LINES(1, 0);
  LINES(1, -3);
  LINES(1, 2);
  EXPECT_EQ(u.text(), "\n\n");
}

// ---- CENTER ----

TEST(Center, MarginIsHalfTheSpareColumnsRoundedDown) {
  ConsoleSession s;
  CapturedUnit u(1);
  const std::string a35(35, 'a');
  CENTER(a35, 35, " ", 1, 80, 1);                    // 80 - 36 = 44: margin 22
  CENTER("Thirteen char", 13, "eight ch", 8, 80, 1);  // 80 - 21 = 59: margin 29
  // Lengths 6 and 2 keep "Harlox" and "XY": 80 - 8 = 72, margin 36.
  CENTER("Harlox summary", 6, "XYZ", 2, 80, 1);        // only the lengths given
  // Length 4 turns "AB" into "AB  ": 80 - 5 = 75, margin 37.
  CENTER("AB", 4, "C", 1, 80, 1);                     // a short text reads as blank-padded
  const auto l = u.lines();
  ASSERT_EQ(l.size(), 4u);
  // The blank second text must survive at the line's end, so trailing blanks count.
  EXPECT_EQ(l[0], blanks(22) + a35 + " ");
  EXPECT_EQ(l[1], blanks(29) + "Thirteen chareight ch");
  EXPECT_EQ(l[2], blanks(36) + "HarloxXY");
  EXPECT_EQ(l[3], blanks(37) + "AB  C");
}

// ---- ONELIN ----

TEST(Onelin, ValuesStandInOneColumnWhateverTheLabelLength) {
  ConsoleSession s;
  CapturedUnit u(1);
  ONELIN("Water depth at the anchor of line number", 35, 1234.56f, UNITS, 7, 1);
  ONELIN("Depth", 5, -0.5f, UNITS, 8, 1);
  ONELIN("Maximum line tension", 20, 0.0f, UNITS, 0, 1);
  // 1.0e9 with two decimals needs 13 characters, but the value field has 10.
  ONELIN("Too big", 7, 1.0e9f, UNITS, 23, 1);  // blank caption, asterisks
  const auto l = u.lines();
  ASSERT_EQ(l.size(), 4u);
  EXPECT_EQ(l[0], blanks(10) + "Water depth at the anchor of line n" + " .." + "   1234.56" + " " +
                      "ft" + blanks(14));
  EXPECT_EQ(l[1], blanks(10) + "Depth " + std::string(32, '.') + "      -.50" + " " + "m." + blanks(14));
  EXPECT_EQ(l[2], blanks(10) + "Maximum line tension " + std::string(17, '.') + "       .00" + " " + "k.lbs" +
                      blanks(11));
  EXPECT_EQ(l[3], blanks(10) + "Too big " + std::string(30, '.') + "**********" + " " + blanks(16));
  for (const auto& line : l) {
    // The 75 columns are 48 up to the last dot, 10 for the value, 1 blank and 16 for the caption.
    // A shorter line ends the test here, before the indexing below; indexes count from 0, so 47 is
    // column 48.
    ASSERT_EQ(line.size(), 75u);
    EXPECT_EQ(line[47], '.') << line;  // dots end in column 48
    EXPECT_EQ(line[58], ' ') << line;  // value in 49-58, caption from 60
  }
}

TEST(Onelin, OverlongLabelIsCutToKeepOneDot) {
  ConsoleSession s;
  CapturedUnit u(1);
  ONELIN(std::string(40, 'L'), 40, 2.0f, UNITS, 2, 1);
  const auto l = u.lines();
  ASSERT_EQ(l.size(), 1u);
  // Margin 10 and a last dot in column 48 leave 38 columns; the blank and one dot take 2, so 36 of
  // the 40 letters stay.
  EXPECT_EQ(l[0], blanks(10) + std::string(36, 'L') + " ." + "      2.00" + " " + "degrees" + blanks(9));
}

// ---- Version texts ----

TEST(VersionString, PrefixVersionZeroIncrementAndMark) {
  struct Case {
    float verno;
    const char* text;
  };
  // The sign only selects the final mark, and the number prints without it. 10.0 needs five
  // characters in a field of four, hence the asterisks.
  const Case cases[] = {
      {6.8f, "Version: 6.80.00 "},
      {-6.8f, "Version: 6.80.00b"},
      {0.0f, "Version:  .00.00b"},  // zero counts as a pre-release
      {10.0f, "Version: ****.00 "},
      {1.25f, "Version: 1.25.00 "},
  };
  for (const Case& c : cases) {
    FText<17> v = VERSION_STRING(c.verno);
    EXPECT_EQ(std::string(v.view()), c.text) << c.verno;
  }
}

TEST(VersionString2, IncrementInOneOrTwoDigits) {
  struct Case {
    float verno;
    std::int32_t sufx;
    const char* text;
  };
  // An increment below 10 gets a leading zero, so the mark stays in the eighth column.
  const Case cases[] = {
      {6.8f, 0, "6.80.00 "}, {6.8f, 5, "6.80.05 "},  {6.8f, 9, "6.80.09 "},
      {6.8f, 10, "6.80.10 "}, {6.8f, 12, "6.80.12 "}, {6.8f, 99, "6.80.99 "},
      {-6.8f, 12, "6.80.12b"}, {0.0f, 3, " .00.03b"},
  };
  for (const Case& c : cases) {
    FText<17> v = VERSION_STRING2(c.verno, c.sufx);
    // The text fills 8 of the 17 characters; the other 9 must be blank.
    EXPECT_EQ(std::string(v.view()), std::string(c.text) + blanks(9)) << c.verno << " " << c.sufx;
  }
}

// ---- TWOPG ----

TEST(Twopg, PairsListedScreensOnPrintedPages) {
  ConsoleSession s;
  CapturedUnit u(3);
  // TWOPG reads this counter and raises it by one per call. Coming in as 1 or 3 it gives three
  // empty lines, as 2 a form feed line, so the same variable must be passed each time.
  std::int32_t lcopy = 1;
  write_text(3, "title");
  TWOPG(lcopy, 3);
  EXPECT_EQ(lcopy, 2);
  write_text(3, "page 1");
  TWOPG(lcopy, 3);
  EXPECT_EQ(lcopy, 3);
  write_text(3, "page 2");
  TWOPG(lcopy, 3);
  EXPECT_EQ(lcopy, 4);
  EXPECT_EQ(u.text(), "title\n\n\n\npage 1\n\f\npage 2\n\n\n\n");
  EXPECT_EQ(s.screen(), "");  // the listing never clears the screen
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
