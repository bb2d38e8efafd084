/*
 * Drives the coordinate window CORDIN and its helpers LODROT, CRDHLP, ENTCRD and INDXCHK with
 * scripted keyboard lines and compares tables, return codes and exact screen text. Interactive
 * cases mostly go through run(), which flattens a table, feeds the keys to a console session,
 * calls CORDIN and packs the results in an Outcome. A script has to hold a key for every prompt
 * and pause up to the answer that leaves the window, because running out of input stops the
 * program. Menu numbers begin right after the last row, so a command's number depends on the
 * table's length. The unit number sets the mode: 6 is the screen, 41 the diagnostics file of a
 * silent run, 20 and 21 listings.
 */
#include "support/text_checks.hpp"
#include "util/cordin.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/process.hpp"
#include "support/capture_unit.hpp"
#include "support/console_session.hpp"

namespace {
namespace HARLOX_UNIT_ID {

using namespace harlox;

using Row = std::array<float, 3>;
using Table = std::vector<Row>;
using harlox::testing::CapturedUnit;
using harlox::testing::ConsoleSession;
using harlox::testing::count_of;
using harlox::testing::join_lines;

// Lays the rows end to end as x, y, z, so component i of row j (both from 0) lands at index 3 * j
// + i, the layout CORDIN is handed through its float pointer.
std::vector<float> flat(const Table& t) {
  std::vector<float> r;
  for (const Row& row : t) r.insert(r.end(), row.begin(), row.end());
  return r;
}

// Inverse of flat(). The division drops an incomplete last triple, which cannot arise for vectors
// that flat() made.
Table rows_of(const std::vector<float>& r) {
  Table t(r.size() / 3);
  for (std::size_t j = 0; j < t.size(); ++j) t[j] = {r[3 * j], r[3 * j + 1], r[3 * j + 2]};
  return t;
}

// These two prompts start with a line holding one blank and end without a newline, since the
// session echoes the typed answer on the same line and then ends it.
const std::string kSelect = " \n Enter number of selection (\"H\" for help): ";
const std::string kPause = " \n Press <RETURN> to continue: ";
// The leading newline puts an empty line above the message. Tests join this text directly to
// kPause, because the report waits for a key.
const std::string kRowError = "\n >>> Row identification error...\n";
const std::string kHeader = "            x          y          z";
const std::string kTitle = " ****************  Coordinate Input Definition Notes  ****************";

// One run of the interactive window on the console.
struct Outcome {
  // The rows as CORDIN left them in the caller's array, edits included.
  Table table;
  // Zero after an ordinary exit, a navigation code after a navigation answer, and still the preset
  // of run() if CORDIN returned without setting it.
  std::int32_t itemp = 0;
  // Page number that goes with a jump answer, for example 5 after J5; tests look at it just for
  // that code.
  std::int32_t ipag = 0;
  std::string screen;
  // Keys the window did not read. Comparing this count catches a command that asks one question
  // too few, which the table alone may not show.
  std::size_t keys_left = 0;
};

// Plays one script against a copy of the table, so the caller's rows stay as they were. The
// session is built before the call because CORDIN reads its keys from it and writes the screen
// into it.
Outcome run(const Table& t, std::vector<std::string> keys, std::string_view ctype = "Points") {
  ConsoleSession s(std::move(keys));
  std::vector<float> r = flat(t);
  Outcome out;
  // A value that no exit code uses, so a test can tell a returned 0 from a variable that was not
  // written; the abort case with 151 rows relies on this.
  out.itemp = 12345;
  // Zero asks for the interactive window. A non-zero count would select a listing run, which reads
  // no keys, and the check after the call makes sure the count stays 0.
  std::int32_t lcopy = 0;
  CORDIN(ctype, r.data(), static_cast<std::int32_t>(t.size()), 6, 5, out.itemp, lcopy, out.ipag);
  EXPECT_EQ(lcopy, 0);
  out.table = rows_of(r);
  out.screen = s.screen();
  out.keys_left = s.keys_left();
  return out;
}

// Compares component by component and names row and component from 1, as the window numbers them.
// A tolerance of 0 demands equal values. The size assertion guards the indexing, but it leaves
// just this helper, so the calling test carries on after it.
void expect_table_near(const Table& got, const Table& want, float tol, const std::string& what) {
  ASSERT_EQ(got.size(), want.size()) << what;
  for (std::size_t j = 0; j < got.size(); ++j)
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(got[j][i], want[j][i], tol) << what << " row " << j + 1 << " comp " << i + 1;
}

// Five rows (10j+1, 10j+2, 10j+3): row j of the table as it was.
Row orig(int j) { return {10.0f * j + 1, 10.0f * j + 2, 10.0f * j + 3}; }
// No two components are equal, so a row that lands in the wrong place or a swapped component shows
// at once: row 4 is 41, 42, 43. The values are exact in float, which allows comparison with
// tolerance 0.
Table five() { return {orig(1), orig(2), orig(3), orig(4), orig(5)}; }
// What an inserted row must contain.
constexpr Row kZero = {0, 0, 0};

// ---- LODROT ----

TEST(Lodrot, UsesTheFloatDegreeConstant) {
  // Reference values (mpmath) of cos and sin of ANGLE / 57.2957763671875, the
  // float 57.295776 widened; with 180/pi cos(90 deg) would be about 6e-17.
  struct Case {
    double angle, c, s;
  };
  // The tolerance of 1e-15 separates the two constants clearly: at 90 degrees the cosine must be
  // about -8.6e-8, far from the 6e-17 that 180/pi would give. It also rules out a result computed
  // in single precision.
  const Case cases[] = {
      {90.0, -8.6246497428496681797e-8, 0.99999999999999628077},
      {30.0, 0.8660253894100220508, 0.50000002489721904688},
      {-120.0, -0.50000009958887370803, -0.8660253462867679683},
  };
  for (const Case& c : cases) {
    // Filled with 9, which no sine or cosine can reach, so an element that LODROT leaves unwritten
    // fails.
    double rot[4] = {9, 9, 9, 9};
    LODROT(c.angle, rot);
    // The order is cos, -sin, sin, cos. Read row by row, this turns (x, y) into (x cos - y sin, x
    // sin + y cos), which is counter-clockwise for a positive angle. Swapping the two middle
    // elements would reverse the direction of turning.
    EXPECT_NEAR(rot[0], c.c, 1e-15) << c.angle;
    EXPECT_NEAR(rot[1], -c.s, 1e-15) << c.angle;
    EXPECT_NEAR(rot[2], c.s, 1e-15) << c.angle;
    EXPECT_NEAR(rot[3], c.c, 1e-15) << c.angle;
  }
}

// ---- The window on the screen ----

TEST(Cordin, DrawsTheWindowAndAnEmptyAnswerReturnsZero) {
  // Three rows put the menu at 4 to 11. The expected text also fixes the number format: two
  // decimals with no zero before the point, so 0 prints as .00 and 0.5 as .50. There is no Revert
  // line because nothing has changed yet, and the newline after the selection prompt is the echo
  // of the empty answer.
  Outcome r = run({{1.0f, 2.0f, 3.0f}, {-4.5f, 0.0f, 12.25f}, {100.0f, 200.0f, 0.5f}}, {""},
              "Fairlead coordinates");
  EXPECT_EQ(r.itemp, 0);
  EXPECT_EQ(r.keys_left, 0u);
  const std::string expected =
      "<<CLS>>\n" +
      join_lines({" ++> Enter Fairlead coordinates", kHeader, "   1)        1.00       2.00       3.00",
                  "   2)       -4.50        .00      12.25", "   3)      100.00     200.00        .50", "",
                  "   4) Copy a single row to a range of rows", "   5) Copy-Paste a range of rows",
                  "   6) Delete a range of rows & collapse array", "   7) Insert null rows & expand array", "",
                  "   8) Translate a range of rows by a constant vector (dx,dy,dz)", "",
                  "   9) Rotate a range of rows counter-clockwise about z axis",
                  "  10) Fill a range of rows with incremental rotations of a selected row",
                  "  11) Fill array with incremental rotations of a contiguous group of rows"}) +
      kSelect + "\n";
  EXPECT_EQ(r.screen, expected);
}

TEST(Cordin, OneRowTableHasNoMenuAndOnlyRowOneActs) {
  const std::string ctype = "Towline attachment point on Barge";
  // The answers 5 and 10 match nothing in a table of one row and just redraw. The ? shows the page
  // for item 1 and takes the next empty key for its pause. Then 1 opens the row, 1,2 sets x and y,
  // and the last empty answer leaves. Entry ends after row 1 without asking for a row 2.
  Outcome r = run({{12.5f, -3.0f, 40.0f}}, {"5", "10", "?", "", "1", "1,2", ""}, ctype);
  EXPECT_EQ(r.itemp, 0);
  EXPECT_EQ(r.keys_left, 0u);
  // Two numbers were typed for three components, so z keeps its 40.
  expect_table_near(r.table, {{1.0f, 2.0f, 40.0f}}, 0.0f, "one row");
  // Builds one complete draw of the window. The table row is the one part that differs between
  // draws, and even after the edit no Revert line follows it.
  auto draw = [&](const std::string& row) {
    return "<<CLS>>\n" + join_lines({" ++> Enter " + ctype, kHeader, row}) + kSelect;
  };
  const std::string before = "   1)       12.50      -3.00      40.00";
  const std::string after = "   1)        1.00       2.00      40.00";
  const std::string expected =
      draw(before) + "5\n" + draw(before) + "10\n" + draw(before) + "?\n" + "<<CLS>>\n" +
      join_lines({kTitle, "", "", " ++> Item Number  1", "", " ++> Sorry, no help for this item ...", ""}) + kPause +
      "\n" + draw(before) + "1\n" + " Enter new data for #  1 (x,y,z): 1,2\n" + draw(after) + "\n";
  EXPECT_EQ(r.screen, expected);
}

TEST(Cordin, NavigationAnswersEndTheWindowWithTheirCode) {
  struct Case {
    const char* key;
    std::int32_t itemp, ipag;
  };
  // A minus sign does not always mean back: -1 equals B, while -7 comes out as 0 and leaves like
  // an empty answer. Jump is the case that carries a page, taken from the digits after the letter.
  const Case cases[] = {{"", 0, 0},    {"0", 0, 0},     {"B", -1, 0},      {"-1", -1, 0},   {"-7", 0, 0},
                        {"J5", kNavJump, 5}, {"e", kNavExecute, 0}, {"x", kNavX, 0}, {"f", kNavFirst, 0}};
  for (std::size_t n : {1u, 3u}) {
    for (const Case& c : cases) {
      Table t(n, Row{1, 2, 3});
      // The spare key must remain unread, and a single clear of the screen shows that the window
      // closed at once instead of being drawn again.
      Outcome r = run(t, {c.key, "spare"});
      EXPECT_EQ(r.itemp, c.itemp) << c.key << " rows " << n;
      if (c.itemp == kNavJump) {
        EXPECT_EQ(r.ipag, c.ipag) << c.key;
      }
      EXPECT_EQ(r.keys_left, 1u) << c.key;
      EXPECT_EQ(count_of(r.screen, "<<CLS>>"), 1u) << c.key;
    }
  }
}

TEST(Cordin, BangAndNavigationHelpRedraw) {
  // The h takes two keys, itself and the empty answer to its help page. 99 lies above the menu and
  // is ignored apart from the redraw, so the last empty key is the one that leaves.
  Outcome r = run(five(), {"!", "h", "", "99", ""});
  EXPECT_EQ(r.itemp, 0);
  EXPECT_EQ(r.keys_left, 0u);
  // first draw, ! redraw, H's help page, redraw, 99 redraw
  EXPECT_EQ(count_of(r.screen, " ++> Enter Points"), 4u);
  EXPECT_EQ(count_of(r.screen, " (Jn) Jump to page \"n\""), 1u);
  expect_table_near(r.table, five(), 0.0f, "unchanged");
}

TEST(Cordin, RowEntryStopsAtAnEmptyAnswerAndShowsRevert) {
  // Choosing row 3 starts an entry that runs on through the following rows. In the second answer
  // the empty field between the commas leaves y of row 4 at 42, and 2e1 is read as 20. The first
  // empty key stops at row 5, leaving it unchanged, and the second one leaves the window.
  Outcome r = run(five(), {"3", "7,8,9", " -1 , , 2e1", "", ""});
  EXPECT_EQ(r.itemp, 0);
  EXPECT_EQ(r.keys_left, 0u);
  expect_table_near(r.table, {orig(1), orig(2), {7, 8, 9}, {-1, 42, 20}, orig(5)}, 0.0f, "entry");
  EXPECT_NE(r.screen.find(" Enter new data for #  3 (x,y,z): 7,8,9\n Enter new data for #  4 (x,y,z):  -1 , , 2e1\n"
                          " Enter new data for #  5 (x,y,z): \n<<CLS>>"),
            std::string::npos);
  // Revert is the ninth menu entry, hence 5 + 9 = 14. It appears once because just the second draw
  // follows a change.
  const std::string revert = "  14) Revert to initial, unmodified coordinates\n";
  EXPECT_EQ(count_of(r.screen, revert), 1u);
  EXPECT_LT(r.screen.find("for #  5"), r.screen.find(revert));
}

// ---- Block commands on five rows; selection numbers 6 to 14 ----

struct BlockCase {
  // Printed with each failed check, since all cases share the same assertions.
  const char* name;
  // The answers in order: menu number, the command's own prompts, and where a row error is
  // reported one more empty key for its pause.
  std::vector<std::string> keys;  // ending with the empty selection that leaves
  Table want;
  // Follows the command being carried out, not the values: a reversed paste or translate moves
  // nothing and still makes the line appear.
  bool changed;     // the Revert line is shown afterwards
  bool row_error;   // the row identification error was reported
};

// Covers overlap, clipping, cancelling and bad ranges. Copy, delete, insert and rotate report a
// reversed range as a row error, while paste and translate accept it and do nothing. Translate
// also differs for rows outside the table: it returns to the window without a message. An empty
// answer cancels a command at the prompts tried here and leaves the table unchanged.
TEST(Cordin, BlockCommands) {
  // With five rows the numbers are 6 copy, 7 paste, 8 delete, 9 insert, 10 translate, 11 rotate,
  // 12 fill, 13 group fill and 14 revert. Paste reads the block as it was, so 1,3 pasted at 2
  // gives old rows 1, 1, 2, 3, 5; pasted at 4, its third row falls off the end. Delete 2,3 moves
  // rows 4 and 5 up, and the freed rows repeat the old last row instead of becoming zero.
  // Translate cuts typed reals to whole rows, so 1.9,2.9 means rows 1 and 2.
  const BlockCase cases[] = {
      {"copy a row into a range", {"6", "2,4", "5", ""}, {orig(1), orig(5), orig(5), orig(5), orig(5)}, true, false},
      {"copy a row from inside its range", {"6", "1,3", "2", ""}, {orig(2), orig(2), orig(2), orig(4), orig(5)}, true, false},
      {"copy into one row", {"6", "5,5", "1", ""}, {orig(1), orig(2), orig(3), orig(4), orig(1)}, true, false},
      {"copy with destination reversed", {"6", "4,2", "", ""}, five(), false, true},
      {"copy with destination 0", {"6", "0,3", "", ""}, five(), false, true},
      {"copy with source 6", {"6", "1,2", "6", "", ""}, five(), false, true},
      {"copy destination cancelled", {"6", "", ""}, five(), false, false},
      {"copy source cancelled", {"6", "1,2", "", ""}, five(), false, false},
      {"paste down over its own block", {"7", "1,3", "2", ""}, {orig(1), orig(1), orig(2), orig(3), orig(5)}, true, false},
      {"paste cut at the last row", {"7", "1,3", "4", ""}, {orig(1), orig(2), orig(3), orig(1), orig(2)}, true, false},
      {"paste up over its own block", {"7", "3,5", "1", ""}, {orig(3), orig(4), orig(5), orig(4), orig(5)}, true, false},
      {"paste of a reversed block copies nothing", {"7", "3,1", "2", ""}, five(), true, false},
      {"paste start 7", {"7", "1,2", "7", "", ""}, five(), false, true},
      {"paste start cancelled", {"7", "1,2", "", ""}, five(), false, false},
      {"delete inside", {"8", "2,3", ""}, {orig(1), orig(4), orig(5), orig(5), orig(5)}, true, false},
      {"delete at the end", {"8", "4,5", ""}, {orig(1), orig(2), orig(3), orig(5), orig(5)}, true, false},
      {"delete reversed", {"8", "3,2", "", ""}, five(), false, true},
      {"delete cancelled", {"8", "", ""}, five(), false, false},
      {"insert", {"9", "2,3", ""}, {orig(1), kZero, kZero, orig(2), orig(3)}, true, false},
      {"insert at the end", {"9", "5,5", ""}, {orig(1), orig(2), orig(3), orig(4), kZero}, true, false},
      {"insert beyond the table", {"9", "4,6", "", ""}, five(), false, true},
      {"translate",
       {"10", "2,4", "1.5,-2,0.25", ""},
       {orig(1), {22.5f, 20, 23.25f}, {32.5f, 30, 33.25f}, {42.5f, 40, 43.25f}, orig(5)},
       true,
       false},
      {"translate by dx only", {"10", "1 1", "5", ""}, {{16, 12, 13}, orig(2), orig(3), orig(4), orig(5)}, true, false},
      {"translate rows typed as reals", {"10", "1.9,2.9", "1,1,1", ""},
       {{12, 13, 14}, {22, 23, 24}, orig(3), orig(4), orig(5)}, true, false},
      {"translate reversed changes no row", {"10", "4,2", "1,1,1", ""}, five(), true, false},
      {"translate with one row number", {"10", "2", ""}, five(), false, false},
      {"translate beyond the table", {"10", "2,9", ""}, five(), false, false},
      {"translate huge row number", {"10", "1e20,2", ""}, five(), false, false},
      {"translate huge negative row number", {"10", "1,-3e9", ""}, five(), false, false},
      {"translate offset cancelled", {"10", "1,2", "", ""}, five(), false, false},
      {"rotate angle cancelled", {"11", "", ""}, five(), false, false},
      {"rotate rows cancelled", {"11", "90", "", ""}, five(), false, false},
      {"rotate rows reversed", {"11", "90", "2,1", "", ""}, five(), false, true},
      {"fill source 0", {"12", "90", "1,2", "0", "", ""}, five(), false, true},
      {"group copies 6", {"13", "90", "1,2", "6", "", ""}, five(), false, true},
      {"group copies cancelled", {"13", "90", "1,2", "", ""}, five(), false, false},
      {"revert before any change", {"14", ""}, five(), false, false},
      {"selection above the menu", {"15", ""}, five(), false, false},
  };
  for (const BlockCase& c : cases) {
    Outcome r = run(five(), c.keys);
    EXPECT_EQ(r.itemp, 0) << c.name;
    EXPECT_EQ(r.keys_left, 0u) << c.name;
    expect_table_near(r.table, c.want, 0.0f, c.name);
    // The first draw comes before the command, so at most the second one can carry the Revert
    // line.
    EXPECT_EQ(count_of(r.screen, "  14) Revert to initial, unmodified coordinates\n"), c.changed ? 1u : 0u) << c.name;
    EXPECT_EQ(count_of(r.screen, kRowError + kPause), c.row_error ? 1u : 0u) << c.name;
    // every command ends with the window drawn again
    EXPECT_EQ(count_of(r.screen, "<<CLS>>"), 2u) << c.name;
  }
}

TEST(Cordin, CommandPromptsAsShown) {
  // Three commands in one session: copy row 5 into rows 2 to 4, shift row 1 by one in z, then a
  // group fill with one copy. After the last answer of a command the next screen text is the
  // redraw, so the first expected string runs right up to the clear marker.
  Outcome r = run(five(), {"6", "2,4", "5", "10", "1,1", "0,0,1", "13", "45", "1,1", "1", ""});
  const std::string prompts[] = {
      " Enter (first,last) destination rows (e.g.: 1,3): 2,4\n Enter source row for Copy: 5\n<<CLS>>",
      " Enter (first,last) contiguous rows to translate (e.g.: 1,4) 1,1\n Enter offset vector (dx,dy,dz): 0,0,1\n",
      " Enter rotation angle (degrees): 45\n"
      " Enter (first,last) contiguous source rows in group (e.g.: 1,3): 1,1\n"
      " Enter number of copies of rotated group: 1\n",
  };
  for (const std::string& p : prompts) EXPECT_NE(r.screen.find(p), std::string::npos) << p;
}

TEST(Cordin, RotateTurnsCounterClockwiseAboutZ) {
  // In a table of three rows, rotate is number 9, and it asks for the angle before the rows. The
  // first command takes (1, 0) to (0, 1), the second turns row 2; z stays as it was, and row 3
  // belongs to neither range.
  Outcome r = run({{1, 0, 5}, {3, 4, 7}, {2, 2, 2}}, {"9", "90", "1,1", "9", "30", "2,2", ""});
  EXPECT_EQ(r.keys_left, 0u);
  // (3, 4) turned by 30 degrees: (3 cos 30 - 4 sin 30, 3 sin 30 + 4 cos 30).
  expect_table_near(r.table, {{0, 1, 5}, {0.5980762f, 4.9641016f, 7}, {2, 2, 2}}, 2e-6f, "rotate");
  EXPECT_NE(r.screen.find(" Enter (first,last) contiguous rows to rotate (e.g.: 1,4) 1,1\n"), std::string::npos);
}

TEST(Cordin, FillRotatesTheSourceStepByStep) {
  // Each row of the range is turned one step further than the row before: row 2 by 90 degrees, row
  // 3 by 180, row 4 by 270. The source row 1 and row 5 lie outside the range and stay. A tolerance
  // is needed because the degree constant makes cos 90 slightly different from zero.
  Outcome r = run({{10, 0, 5}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}}, {"12", "90", "2,4", "1", ""});
  EXPECT_EQ(r.keys_left, 0u);
  expect_table_near(r.table, {{10, 0, 5}, {0, 10, 5}, {-10, 0, 5}, {0, -10, 5}, {4, 4, 4}}, 1e-5f, "fill");
  EXPECT_NE(r.screen.find(" Enter (first,last) contiguous rows to fill (e.g.: 1,3): 2,4\n"
                          " Enter source row to rotate: 1\n"),
            std::string::npos);
}

TEST(Cordin, FillFromASourceInsideTheRangeReadsTheRowAsItWas) {
  // Row 2 is overwritten first; rows 3 and 4 still turn the original row 2.
  Outcome r = run({{0, 0, 0}, {10, 0, 5}, {1, 1, 1}, {2, 2, 2}}, {"11", "180", "2,4", "2", ""});
  expect_table_near(r.table, {{0, 0, 0}, {-10, 0, 5}, {10, 0, 5}, {-10, 0, 5}}, 1e-5f, "fill inside");
}

TEST(Cordin, GroupFillCopiesTheGroupTurnedByMultiples) {
  const float c = 0.8660254f;  // sin 120
  // The group has two rows with different z, so a copy that took z from the wrong group row would
  // show. Rows 3 to 6 hold filler that the command must replace.
  const Table start = {{10, 0, 1}, {0, 5, 2}, {7, 7, 7}, {8, 8, 8}, {9, 9, 9}, {6, 6, 6}};
  // The number of copies includes the unturned group in rows 1 and 2. Copy k starts at row 2(k -
  // 1) + 1 with the angle (k - 1) * 120, so copy 2 fills rows 3 and 4, where (10, 0) becomes (-5,
  // 8.66).
  const Table want = {{10, 0, 1}, {0, 5, 2}, {-5, 10 * c, 1}, {-5 * c, -2.5f, 2}, {-5, -10 * c, 1}, {5 * c, -2.5f, 2}};
  for (const char* copies : {"3", "4"}) {  // a fourth copy would begin at row 7
    Outcome r = run(start, {"14", "120", "1,2", copies, ""});
    EXPECT_EQ(r.keys_left, 0u);
    expect_table_near(r.table, want, 1e-5f, std::string("copies ") + copies);
  }
  // A third value at the group prompt is ignored.
  Outcome r = run(start, {"14", "120", "1,2,5", "3", ""});
  expect_table_near(r.table, want, 1e-5f, "third value");
}

TEST(Cordin, GroupFillFromLowerRowsTakesSnapshotValues) {
  // Rows 1 and 2 receive the group (rows 2, 3) unrotated; copy 2 still turns
  // the group as it was before the command, with each group row's own z.
  Outcome r = run({{1, 1, 1}, {10, 0, 2}, {0, 10, 3}, {4, 4, 4}, {5, 5, 5}}, {"13", "90", "2,3", "2", ""});
  // Copying the group to rows 1 and 2 overwrites row 2, its own first row. Reading it back from
  // the table would turn (0, 10, 3) where (10, 0, 2) is wanted. Two copies of two rows end at row
  // 4, so row 5 stays.
  expect_table_near(r.table, {{10, 0, 2}, {0, 10, 3}, {0, 10, 2}, {-10, 0, 3}, {5, 5, 5}}, 1e-5f, "group 2,3");
  // A reversed group writes nothing.
  Outcome rev = run(five(), {"13", "90", "3,2", "2", ""});
  expect_table_near(rev.table, five(), 0.0f, "reversed group");
}

TEST(Cordin, RevertRestoresTheEntryRowsAndHidesItsLine) {
  const Table start = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
  // Zero row 1 and stop at row 2, insert null rows over the whole table with 7, then answer 12
  // twice and leave. The revert has to undo both changes together, not just the last one.
  Outcome r = run(start, {"1", "0,0,0", "", "7", "1,3", "12", "12", ""});
  EXPECT_EQ(r.keys_left, 0u);
  expect_table_near(r.table, start, 0.0f, "reverted");
  const std::string revert = "  12) Revert to initial, unmodified coordinates\n";
  EXPECT_EQ(count_of(r.screen, revert), 2u);  // after the entry and after the insert
  // After the revert the line is gone, and a second revert only redraws.
  const std::size_t last_revert_line = r.screen.rfind(revert);
  // Steps back from the last clear marker to the one before it, the draw that follows the first
  // revert.
  const std::size_t second_last_draw = r.screen.rfind("<<CLS>>", r.screen.rfind("<<CLS>>") - 1);
  EXPECT_LT(last_revert_line, second_last_draw);
  EXPECT_EQ(count_of(r.screen, "<<CLS>>"), 5u);
}

TEST(Cordin, HelpShowsTheNoteOfACommandItem) {
  struct Case {
    const char* key;
    std::string item_line;
    std::string first_note_line;  // empty: the no-help line
  };
  // The number typed after ? is a menu number. Items 3 and 15 are a table row and a number past
  // the menu, and both get the no-help line. Item 14 has its note although nothing was changed and
  // the window does not list Revert yet.
  const Case cases[] = {
      {"?7", " ++> Item Number  7", "     This item permits the coordinates associated with a chosen range"},
      {"?14", " ++> Item Number  14", "     This item will revert the coordinate array to the values which"},
      {"?3", " ++> Item Number  3", ""},
      {"?15", " ++> Item Number  15", ""},
  };
  for (const Case& c : cases) {
    Outcome r = run(five(), {c.key, "", ""});
    EXPECT_EQ(r.keys_left, 0u) << c.key;
    // Both forms begin with an empty line. The note is matched by its first line alone, since the
    // full wording is tested on CRDHLP itself.
    const std::string body = c.first_note_line.empty() ? "\n ++> Sorry, no help for this item ...\n\n"
                                                       : "\n" + c.first_note_line + "\n";
    const std::string want = "<<CLS>>\n" + kTitle + "\n\n\n" + c.item_line + "\n" + body;
    EXPECT_NE(r.screen.find(want), std::string::npos) << c.key << "\n" << r.screen;
    EXPECT_EQ(count_of(r.screen, "<<CLS>>"), 3u) << c.key;  // window, help, window
  }
  // ? alone shows all the notes on two screens.
  Outcome all = run(five(), {"?", "", "", ""});
  EXPECT_EQ(all.keys_left, 0u);
  EXPECT_EQ(count_of(all.screen, kTitle), 1u);
  EXPECT_EQ(count_of(all.screen, "<<CLS>>"), 5u);  // window, help, second screen, after it, window
}

// ---- The help notes, the row prompt and the row checks ----

TEST(Crdhlp, ItemNotesAndNoHelp) {
  const std::string note3 = join_lines({"", "     This item permits elimination of specified rows by collapsing the",
                                        "     array upwards. Numerical inputs should be entered with separating",
                                        "     commas as indicated."});
  const std::string note9 = join_lines({"", "     This item will revert the coordinate array to the values which",
                                        "     existed on the initial entry to this window, to be used in case a",
                                        "     global change option was executed by mistake."});
  const std::string nohelp = join_lines({"", " ++> Sorry, no help for this item ...", ""});
  struct Case {
    std::int32_t line, hlpflg;
    std::string item, body;
  };
  // The note number is line minus hlpflg: 7 - 4 gives note 3 and 13 - 4 gives note 9. Results 0,
  // below 0 and 10 lie outside the nine notes and give the no-help line. The item number is
  // printed two characters wide, which -2 just fills.
  const Case cases[] = {
      {7, 4, " ++> Item Number  7", note3},   {13, 4, " ++> Item Number  13", note9},
      {3, 4, " ++> Item Number  3", nohelp},  {14, 4, " ++> Item Number  14", nohelp},
      {1, 1, " ++> Item Number  1", nohelp},  {-2, 4, " ++> Item Number -2", nohelp},
  };
  for (const Case& c : cases) {
    ConsoleSession s({"", "spare"});
    CRDHLP(6, 5, c.line, 0, c.hlpflg);
    EXPECT_EQ(s.screen(), "<<CLS>>\n" + kTitle + "\n\n\n" + c.item + "\n" + c.body + kPause + "\n") << c.line;
    EXPECT_EQ(s.keys_left(), 1u);
  }
}

TEST(Crdhlp, AllNotesOnTwoScreens) {
  ConsoleSession s({"", "", "spare"});
  CRDHLP(6, 5, 0, 0, 5);
  EXPECT_EQ(s.keys_left(), 1u);
  const std::string& t = s.screen();
  // The 8 is the length of the clear marker with its newline, and the 3 stands for the three
  // newlines after the title.
  ASSERT_EQ(t.substr(0, 8 + kTitle.size() + 3), "<<CLS>>\n" + kTitle + "\n\n\n");
  const std::string end1 = "     should be entered with separating commas as indicated.\n" + kPause + "\n<<CLS>>\n\n"
                           "     This item permits re-definition of a range of rows by filling them\n";
  EXPECT_NE(t.find(end1), std::string::npos);
  const std::string end2 = "     global change option was executed by mistake.\n" + kPause + "\n<<CLS>>\n";
  ASSERT_GE(t.size(), end2.size());
  EXPECT_EQ(t.substr(t.size() - end2.size()), end2);
  EXPECT_EQ(count_of(t, "\n     This item"), 9u);
  EXPECT_EQ(count_of(t, "Item Number"), 0u);
}

TEST(Crdhlp, SilentRunWritesToTheFileWithoutPausing) {
  ConsoleSession s({"spare"});
  // Unit 41 has to be captured before the call, because the notes are written there. The title
  // must be the first thing in the file, with no clear marker ahead of it.
  CapturedUnit diag(41);
  CRDHLP(41, 5, 0, 0, 5);
  EXPECT_EQ(s.screen(), "");
  EXPECT_EQ(s.keys_left(), 1u);
  const std::string file = diag.text();
  EXPECT_EQ(file.substr(0, kTitle.size() + 1), kTitle + "\n");
  EXPECT_EQ(count_of(file, "\n     This item"), 9u);
}

TEST(Entcrd, PromptLabelAndPresets) {
  struct Case {
    std::int32_t index, nper;
    const char* typed;
    std::string prompt;
    Row want;
    bool cr;
  };
  // The count nper chooses the label and nothing else: with 2 the label says (x,y), yet three
  // numbers are still stored. A count of 5 prints ERROR! in place of the label and the answer is
  // read all the same. Components not typed keep their presets, so 4 gives 4, 2, 3.
  const Case cases[] = {
      {7, 3, "4 5 6", " Enter new data for #  7 (x,y,z): ", {4, 5, 6}, false},
      {7, 2, "4,5,6", " Enter new data for #  7 (x,y): ", {4, 5, 6}, false},
      {12, 5, "4", " Enter new data for # 12 ERROR!", {4, 2, 3}, false},
      {1, 3, "", " Enter new data for #  1 (x,y,z): ", {1, 2, 3}, true},
      {1, 3, ",,9", " Enter new data for #  1 (x,y,z): ", {1, 2, 9}, false},
  };
  for (const Case& c : cases) {
    ConsoleSession s({c.typed});
    float u1 = 1, u2 = 2, u3 = 3;
    // Starts non-zero, so the cases that expect false prove that ENTCRD clears the flag.
    logical cr = 7;
    ENTCRD(c.index, u1, u2, u3, c.nper, 6, 5, cr);
    EXPECT_EQ(s.screen(), c.prompt + c.typed + "\n");
    EXPECT_EQ(u1, c.want[0]) << c.typed;
    EXPECT_EQ(u2, c.want[1]) << c.typed;
    EXPECT_EQ(u3, c.want[2]) << c.typed;
    EXPECT_EQ(cr != 0, c.cr) << c.typed;
  }
  // In a silent run the prompt still goes to the console.
  ConsoleSession s({"1"});
  float u1 = 0, u2 = 0, u3 = 0;
  logical cr = 0;
  ENTCRD(2, u1, u2, u3, 3, 41, 5, cr);
  EXPECT_EQ(s.screen(), " Enter new data for #  2 (x,y,z): 1\n");
}

TEST(Indxchk, ReportsRowsOutsideTheTable) {
  for (std::int32_t i : {1, 3, 5}) {
    ConsoleSession s({"spare"});
    // Neither 0 nor 1, so both outcomes have to be written by INDXCHK. A valid row prints nothing
    // and leaves the spare key alone.
    std::int32_t ierr = 9;
    INDXCHK(i, 5, ierr, 6, 5);
    EXPECT_EQ(ierr, 0) << i;
    EXPECT_EQ(s.screen(), "") << i;
  }
  // Row 0 and row 6 are the nearest numbers outside a table of five. Each one costs a key for the
  // pause, which is why the scripts of the block commands carry an extra empty answer after a row
  // error.
  for (std::int32_t i : {0, 6, -3, INT32_MIN}) {
    ConsoleSession s({"", "spare"});
    std::int32_t ierr = 9;
    INDXCHK(i, 5, ierr, 6, 5);
    EXPECT_EQ(ierr, 1) << i;
    EXPECT_EQ(s.screen(), kRowError + kPause + "\n") << i;
    EXPECT_EQ(s.keys_left(), 1u);
  }
}

// ---- Listing run, silent run, large tables, end of input ----

TEST(Cordin, ListingRunPrintsOnceAndReadsNothing) {
  ConsoleSession s({"1", "spare"});
  CapturedUnit listing(20);
  std::vector<float> r = flat({{1, 2, 3}, {4, 5, 6}});
  // A non-zero lcopy selects the listing and counts the windows printed; the call raises it from 1
  // to 2. The preset 77 shows that itemp is set to 0 although no key was read.
  std::int32_t itemp = 77, lcopy = 1, ipag = 0;
  CORDIN("Fairleads", r.data(), 2, 20, 5, itemp, lcopy, ipag);
  EXPECT_EQ(itemp, 0);
  EXPECT_EQ(lcopy, 2);
  EXPECT_EQ(s.keys_left(), 2u);
  EXPECT_EQ(s.screen(), "");
  EXPECT_EQ(listing.text(),
            join_lines({" ++> Enter Fairleads", kHeader, "   1)        1.00       2.00       3.00",
                        "   2)        4.00       5.00       6.00", "", "   3) Copy a single row to a range of rows",
                        "   4) Copy-Paste a range of rows", "   5) Delete a range of rows & collapse array",
                        "   6) Insert null rows & expand array", "",
                        "   7) Translate a range of rows by a constant vector (dx,dy,dz)", "",
                        "   8) Rotate a range of rows counter-clockwise about z axis",
                        "   9) Fill a range of rows with incremental rotations of a selected row",
                        "  10) Fill array with incremental rotations of a contiguous group of rows", "", "", ""}));

  // One row, odd page count: no menu, the printed page is ended.
  CapturedUnit one(21);
  // Raised to 3 by the call, and the text then ends in a form feed, where the listing that reached
  // 2 ends in empty lines.
  lcopy = 2;
  CORDIN("Moment centre", r.data(), 1, 21, 5, itemp, lcopy, ipag);
  EXPECT_EQ(lcopy, 3);
  EXPECT_EQ(one.text(),
            join_lines({" ++> Enter Moment centre", kHeader, "   1)        1.00       2.00       3.00", "\f"}));
  EXPECT_EQ(s.keys_left(), 2u);
}

TEST(Cordin, SilentRunWritesTheWindowToTheDiagnosticsFile) {
  // Row 2 is the last row, so its entry ends without another prompt and the final empty key leaves
  // the window.
  ConsoleSession s({"2", "4,5,6", ""});
  CapturedUnit diag(41);
  std::vector<float> r = flat({{1, 2, 3}, {7, 8, 9}});
  std::int32_t itemp = 5, lcopy = 0, ipag = 0;
  CORDIN("Points", r.data(), 2, 41, 5, itemp, lcopy, ipag);
  EXPECT_EQ(itemp, 0);
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ(rows_of(r), (Table{{1, 2, 3}, {4, 5, 6}}));
  // Only the row prompt reaches the console; no clearing, no selection prompt.
  EXPECT_EQ(s.screen(), "2\n Enter new data for #  2 (x,y,z): 4,5,6\n\n");
  const std::string file = diag.text();
  EXPECT_EQ(count_of(file, " ++> Enter Points\n"), 2u);
  EXPECT_EQ(count_of(file, "  11) Revert to initial, unmodified coordinates\n"), 1u);
}

// The x value is the row number, so after a copy or a paste it tells where a row came from.
Table numbered(int n) {
  Table t;
  for (int j = 1; j <= n; ++j) t.push_back({static_cast<float>(j), 0, 0});
  return t;
}

TEST(Cordin, MoreThan150RowsWarnsAndAbortsOnRequest) {
  // The answer a is given to the warning, before the window is drawn, so itemp and the spare key
  // stay untouched.
  Outcome r = run(numbered(151), {"a", "spare"});
  EXPECT_EQ(r.itemp, 12345);  // left as it came
  EXPECT_EQ(r.keys_left, 1u);
  const std::string head = "<<CLS>>\n ++> Array limit exceeded in CORDIN; coordinate rotations disabled\n\n";
  EXPECT_EQ(r.screen.substr(0, head.size()), head);
  EXPECT_NE(r.screen.find("Enter \"A\" to abort or Press <RETURN> to continue: a\n"), std::string::npos);
  EXPECT_EQ(count_of(r.screen, " ++> Enter"), 0u);
}

TEST(Cordin, MoreThan150RowsCopiesEveryRowButRefusesRotations) {
  // Continue; copy row 1 to row 151; paste rows 150..151 to row 1 (row 151
  // comes from the snapshot beyond row 150); rotation refused; revert.
  Outcome r = run(numbered(151), {"", "152", "151,151", "1", "153", "150,151", "1", "157", "", "160", ""});
  EXPECT_EQ(r.itemp, 0);
  EXPECT_EQ(r.keys_left, 0u);
  Table want = numbered(151);
  want[150] = {1, 0, 0};  // revert restores the first 150 rows only
  expect_table_near(r.table, want, 0.0f, "after revert");
  const std::string refused = "\n ++> Array limit exceeded in CORDIN; coordinate rotations disabled\n\n" + kPause +
                              "\n<<CLS>>";
  EXPECT_EQ(count_of(r.screen, refused), 1u);
  EXPECT_EQ(count_of(r.screen, "Enter rotation angle"), 0u);

  // The same commands without the revert, to see the paste before it is undone. Row 2 must hold 1,
  // the value the copy had just put in row 151, and not the 151 it held on entry.
  Outcome pasted = run(numbered(151), {"", "152", "151,151", "1", "153", "150,151", "1", ""});
  EXPECT_EQ(pasted.table[0], (Row{150, 0, 0}));
  EXPECT_EQ(pasted.table[1], (Row{1, 0, 0}));
}

TEST(Cordin, EndOfKeyboardInputStops) {
  // The input ends at five different places: the selection, a row entry, the source row of a copy,
  // the rotation angle, and the pause after a row error for 9,9.
  const std::vector<std::vector<std::string>> scripts = {{}, {"3"}, {"6", "1,2"}, {"11"}, {"6", "9,9"}};
  for (const auto& keys : scripts) {
    ConsoleSession s(keys);
    std::vector<float> r = flat(five());
    std::int32_t itemp = 0, lcopy = 0, ipag = 0;
    try {
      CORDIN("Points", r.data(), 5, 6, 5, itemp, lcopy, ipag);
      // Reached if CORDIN returns in spite of the missing input.
      ADD_FAILURE() << "no stop after " << keys.size() << " lines";
    } catch (const platform::ProgramStop& stop) {
      EXPECT_EQ(stop.status, platform::kExitInputEnded);
    }
  }
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
