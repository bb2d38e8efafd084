/*
 * Drives AUTORP, a text menu for editing an array of floats, with scripted keyboard lines, then
 * checks the array, the text written and the number of lines left unread. run() takes the
 * interactive path: screen unit 6, keyboard unit 5 and lcopy 0. With a nonzero lcopy and unit 30,
 * AUTORP instead prints the values in columns and adds one to lcopy. Two numbers size the array:
 * nupdat rows are in use and shown, while the capacity may be larger and some commands change that
 * part too.
 */
#include "support/text_checks.hpp"
#include "util/autorp.hpp"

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
using harlox::testing::count_of;
using harlox::testing::join_lines;

// The prompt has no newline at its end because the echoed answer follows on the same line.
const std::string kSelect = " \n Enter number of selection (\"H\" for help): ";
const std::string kPause = " \n Press <RETURN> to continue: ";

// What one interactive run leaves behind. A keys_left of 0 shows that AUTORP read the whole
// script; a line added as a spare must still be counted here.
struct Outcome {
  std::vector<float> values;
  std::string screen;
  std::size_t keys_left = 0;
};

// Works on its own copy of values and passes the full length as the capacity, so a test leaves
// unused room by giving a smaller nupdat. The script has to end with a line that leaves the menu:
// running out of input throws ProgramStop.
Outcome run(std::vector<float> values, std::int32_t nupdat, std::vector<std::string> keys,
        std::string_view header = "Values") {
  ConsoleSession s(std::move(keys));
  std::int32_t lcopy = 0;
  AUTORP(header, values.data(), nupdat, static_cast<std::int32_t>(values.size()), 6, 5, lcopy);
  EXPECT_EQ(lcopy, 0);
  return {values, s.screen(), s.keys_left()};
}

// Values i + 0.5 for rows 1 to n.
std::vector<float> halves(int n) {
  std::vector<float> v;
  // Halves are exact in a float at these sizes, so the two-decimal listing needs no rounding.
  for (int i = 1; i <= n; ++i) v.push_back(static_cast<float>(i) + 0.5f);
  return v;
}

// Key 2 picks row 2, 5 replaces -2.25, the empty line ends the entry at row 3, and the last one
// leaves the redrawn menu. Five values are passed but three are in use, so the commands take
// numbers 4 to 8.
TEST(Autorp, ScreenAndRowEntryFromARow) {
  Outcome r = run({1.5f, -2.25f, 1000.0f, 7.0f, 8.0f}, 3, {"2", "5", "", ""}, "--- Wave periods ---");
  EXPECT_EQ(r.keys_left, 0u);
  EXPECT_EQ(r.values, (std::vector<float>{1.5f, 5.0f, 1000.0f, 7.0f, 8.0f}));
  auto draw = [](const std::string& row2) {
    return "<<CLS>>\n" +
           join_lines({" --- Wave periods ---", "", "   1)      1.50", row2, "   3)   1000.00", "", "   4) Auto repeat",
                       "", "   5) Delete a row & collapse array", "   6) Insert a null row & expand array",
                       "   7) Add a constant value to each array element",
                       "   8) Add a constant value to each array element (modulo 360)"}) +
           kSelect;
  };
  const std::string expected = draw("   2)     -2.25") + "2\n" + " Enter new value for #   2  5\n" +
                               " Enter new value for #   3  \n" + draw("   2)      5.00") + "\n";
  EXPECT_EQ(r.screen, expected);
}

// Entry starts at the chosen row and moves on until row nupdat. After 10, 20 and 3e1 no fourth
// prompt comes, so the empty line is read by the menu and leaves it.
TEST(Autorp, RowEntryRunsToTheLastRowInUse) {
  Outcome r = run({1, 2, 3, 4}, 3, {"1", "10", "20", "3e1", ""});
  EXPECT_EQ(r.keys_left, 0u);
  EXPECT_EQ(r.values, (std::vector<float>{10, 20, 30, 4}));  // the fourth value is not in use
  // An unreadable answer ends the entry like an empty one.
  Outcome bad = run({1, 2, 3}, 3, {"1", "9", "abc", ""});
  EXPECT_EQ(bad.values, (std::vector<float>{9, 2, 3}));
}

// One command per case. Its key is nupdat plus its place in the menu: 1 auto repeat, 2 delete, 3
// insert, 4 add, 5 add modulo 360. Key 6 therefore means add when nupdat is 2, but delete when it
// is 4.
struct CommandCase {
  const char* name;
  std::vector<float> start;
  std::int32_t nupdat;
  std::vector<std::string> keys;  // ending with the empty selection that leaves
  std::vector<float> want;
};

TEST(Autorp, Commands) {
  // Changes reach the whole capacity, but a row answer must lie in 1 to nupdat: row 4 is refused
  // with three rows in use although the array holds four. Delete puts 0 in the last place and
  // insert drops the last value. A fraction is cut, so 2.9 means row 2. Modulo results are brought
  // into the circle from both sides: 10 - 30 = -20 gives 340, and 725 - 30 = 695 gives 335.
  const CommandCase cases[] = {
      {"auto repeat fills the whole capacity", {0, 0, 0, 0, 0, 0}, 2, {"3", "10", "5", ""}, {10, 15, 20, 25, 30, 35}},
      {"auto repeat with an empty increment", {1, 2, 3, 4, 5, 6}, 2, {"3", "10", "", ""}, {10, 10, 10, 10, 10, 10}},
      {"auto repeat cancelled", {1, 2, 3}, 2, {"3", "", ""}, {1, 2, 3}},
      {"auto repeat with no value in use", {9, 9, 9}, 0, {"1", "2", "0.5", ""}, {2, 2.5f, 3}},
      {"delete a row", {1, 2, 3, 4}, 4, {"6", "2", ""}, {1, 3, 4, 0}},
      {"delete the first row moves the tail", {1, 2, 3, 4}, 2, {"4", "1", ""}, {2, 3, 4, 0}},
      {"delete row typed as 2.9", {1, 2, 3, 4}, 4, {"6", "2.9", ""}, {1, 3, 4, 0}},
      {"delete row 0", {1, 2, 3, 4}, 4, {"6", "0", ""}, {1, 2, 3, 4}},
      {"delete row above the count", {1, 2, 3, 4}, 3, {"5", "4", ""}, {1, 2, 3, 4}},
      {"delete huge row", {1, 2, 3, 4}, 4, {"6", "1e20", ""}, {1, 2, 3, 4}},
      {"delete huge negative row", {1, 2, 3, 4}, 4, {"6", "-3e9", ""}, {1, 2, 3, 4}},
      {"delete cancelled", {1, 2, 3, 4}, 4, {"6", "", ""}, {1, 2, 3, 4}},
      {"delete unreadable", {1, 2, 3, 4}, 4, {"6", "two", ""}, {1, 2, 3, 4}},
      {"delete with no value in use", {1, 2, 3}, 0, {"2", "1", ""}, {1, 2, 3}},
      {"insert a row", {1, 2, 3, 4}, 4, {"7", "2", ""}, {1, 0, 2, 3}},
      {"insert at the last row", {1, 2, 3, 4}, 4, {"7", "4", ""}, {1, 2, 3, 0}},
      {"insert row 5", {1, 2, 3, 4}, 4, {"7", "5", ""}, {1, 2, 3, 4}},
      {"insert with no value in use", {1, 2, 3}, 0, {"3", "1", ""}, {1, 2, 3}},
      {"add a constant to every element", {1, 2, 3}, 2, {"6", "1.5", ""}, {2.5f, 3.5f, 4.5f}},
      {"add a constant cancelled", {1, 2, 3}, 2, {"6", "", ""}, {1, 2, 3}},
      {"add modulo 360", {350, 10, 0}, 3, {"8", "30", ""}, {20, 40, 30}},
      {"subtract modulo 360", {10, 30, 400, 725}, 2, {"7", "-30", ""}, {340, 0, 10, 335}},
      {"selection above the menu", {1, 2, 3}, 3, {"9", ""}, {1, 2, 3}},
  };
  for (const CommandCase& c : cases) {
    Outcome r = run(c.start, c.nupdat, c.keys);
    EXPECT_EQ(r.keys_left, 0u) << c.name;
    // Exact comparison works because these inputs and results are whole numbers or halves.
    EXPECT_EQ(r.values, c.want) << c.name;
    // every command ends with the window drawn again
    EXPECT_EQ(count_of(r.screen, "<<CLS>>"), 2u) << c.name;
  }
}

TEST(Autorp, CommandPrompts) {
  Outcome r = run({1, 2}, 2, {"3", "1", "2", "4", "1", "5", "1", "6", "0", "7", "0", ""});
  const std::string prompts[] = {
      " Enter starting value: 1\n Enter increment: 2\n<<CLS>>",
      " Enter row number to delete: 1\n<<CLS>>",
      " Enter row number to nullify: 1\n<<CLS>>",
      " Enter constant value: 0\n<<CLS>>",
  };
  for (const std::string& p : prompts) EXPECT_NE(r.screen.find(p), std::string::npos) << p;
  // Both add commands ask the same question, so the search above would pass with one of them; the
  // count covers keys 6 and 7.
  EXPECT_EQ(count_of(r.screen, " Enter constant value: 0\n<<CLS>>"), 2u);
}

TEST(Autorp, HelpAndNavigation) {
  const std::string nohelp = "<<CLS>>\n\n\n ++> Sorry, no help for this page...\n\n" + kPause + "\n<<CLS>>";
  for (const char* key : {"?", "?3"}) {
    // The first empty line answers the pause of the help page, the second leaves the menu.
    Outcome r = run({1, 2, 3}, 3, {key, "", ""});
    EXPECT_EQ(r.keys_left, 0u) << key;
    EXPECT_NE(r.screen.find(nohelp), std::string::npos) << key;
  }
  // The three headers come from the first drawing, the one after "!" and the one after "h", whose
  // help text takes one empty line before the menu returns.
  Outcome redraw = run({1, 2, 3}, 3, {"!", "h", "", ""});
  EXPECT_EQ(redraw.keys_left, 0u);
  EXPECT_EQ(count_of(redraw.screen, " Values\n"), 3u);
  EXPECT_EQ(count_of(redraw.screen, " (B)  Back a page"), 1u);
  // These answers leave at once, unreadable and negative ones included; the single drawing and the
  // unread spare prove it.
  for (const char* key : {"", "0", "B", "J5", "-1", "x", "-9"}) {
    Outcome r = run({1, 2, 3}, 3, {key, "spare"});
    EXPECT_EQ(r.keys_left, 1u) << key;
    EXPECT_EQ(count_of(r.screen, "<<CLS>>"), 1u) << key;
    EXPECT_EQ(r.values, (std::vector<float>{1, 2, 3}));
  }
}

// The listing of n values i + 0.5 into a file, without the page break.
std::vector<std::string> listed(int n) {
  ConsoleSession s({"spare"});
  CapturedUnit out(30);
  std::vector<float> v = halves(n);
  std::int32_t lcopy = 1;
  AUTORP("Header", v.data(), n, n, 30, 5, lcopy);
  EXPECT_EQ(lcopy, 2);
  EXPECT_EQ(s.keys_left(), 1u);
  EXPECT_EQ(s.screen(), "");
  std::vector<std::string> lines = out.lines();
  // The shortest listing has five lines: header, blank line and the three closing blank lines.
  // That is what n = 0 gives.
  EXPECT_GE(lines.size(), 5u);
  EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()), (std::vector<std::string>{"", "", ""}));
  lines.resize(lines.size() - 3);
  EXPECT_EQ(lines[0], " Header");
  EXPECT_EQ(lines[1], "");
  return lines;
}

TEST(Autorp, ColumnLayouts) {
  {
    auto l = listed(3);
    EXPECT_EQ(l, (std::vector<std::string>{" Header", "", "   1)      1.50", "   2)      2.50", "   3)      3.50"}));
  }
  {
    auto l = listed(41);
    ASSERT_EQ(l.size(), 42u);
    EXPECT_EQ(l[2], "   1)      1.50       41)     41.50");
    EXPECT_EQ(l[3], "   2)      2.50");
    EXPECT_EQ(l[41], "  40)     40.50");
  }
  {
    auto l = listed(100);
    ASSERT_EQ(l.size(), 42u);
    EXPECT_EQ(l[2], "   1)      1.50       41)     41.50       81)     81.50");
    EXPECT_EQ(l[21], "  20)     20.50       60)     60.50      100)    100.50");
    EXPECT_EQ(l[22], "  21)     21.50       61)     61.50");
  }
  {
    auto l = listed(160);
    ASSERT_EQ(l.size(), 42u);
    EXPECT_EQ(l[2], "   1)      1.50       41)     41.50       81)     81.50      121)    121.50");
    EXPECT_EQ(l[41], "  40)     40.50       80)     80.50      120)    120.50      160)    160.50");
  }
  {
    auto l = listed(0);
    EXPECT_EQ(l.size(), 2u);
  }
}

// Going from lcopy 4 to 5 closes the page with a form feed, where listed(), going from 1 to 2,
// gets three blank lines.
TEST(Autorp, ListingRunWritesNoMenuAndEndsOddPages) {
  ConsoleSession s({"1", "spare"});
  CapturedUnit out(30);
  std::vector<float> v = {1.25f, -0.5f};
  std::int32_t lcopy = 4;
  AUTORP("Angles", v.data(), 2, 2, 30, 5, lcopy);
  EXPECT_EQ(lcopy, 5);
  EXPECT_EQ(s.keys_left(), 2u);
  EXPECT_EQ(out.text(), join_lines({" Angles", "", "   1)      1.25", "   2)      -.50", "\f"}));
}

// Four columns of 40 make 160 the limit. The header is written before the overflow message, and on
// the screen the stop waits for one line, which uses the empty key.
TEST(Autorp, MoreThan160ValuesStopsAfterAPause) {
  {
    ConsoleSession s({"", "spare"});
    std::vector<float> v = halves(161);
    std::int32_t lcopy = 0;
    try {
      AUTORP("Too many", v.data(), 161, 161, 6, 5, lcopy);
      ADD_FAILURE() << "no stop";
    } catch (const platform::ProgramStop& stop) {
      EXPECT_EQ(stop.status, platform::kExitError);
    }
    EXPECT_EQ(s.screen(), "<<CLS>>\n Too many\n\n ++> Array overflow in AUTORP\n" + kPause + "\n");
    EXPECT_EQ(s.keys_left(), 1u);
  }
  {
    // The listing run stops as well.
    ConsoleSession s({"", "spare"});
    CapturedUnit out(30);
    std::vector<float> v = halves(200);
    std::int32_t lcopy = 1;
    try {
      AUTORP("Too many", v.data(), 200, 200, 30, 5, lcopy);
      ADD_FAILURE() << "no stop";
    } catch (const platform::ProgramStop& stop) {
      EXPECT_EQ(stop.status, platform::kExitError);
    }
    const std::string head = " Too many\n\n ++> Array overflow in AUTORP\n";
    // Just the start of the file is compared, which leaves open what follows the message.
    EXPECT_EQ(ConsoleSession::read_file("unit30.txt").substr(0, head.size()), head);
  }
}

TEST(Autorp, SilentRunReadsWithoutPrompts) {
  ConsoleSession s({"1", "4", "", "3", "1", "1", ""});
  CapturedUnit diag(41);
  std::vector<float> v = {1, 2, 3};
  std::int32_t lcopy = 0;
  AUTORP("Values", v.data(), 2, 3, 41, 5, lcopy);
  // The result equals the starting array, so the used-up script and the three drawings below are
  // what show that both commands ran.
  EXPECT_EQ(v, (std::vector<float>{1, 2, 3}));  // row 1 set to 4, then auto repeat 1, 2, 3
  EXPECT_EQ(s.keys_left(), 0u);
  EXPECT_EQ(s.screen(), "1\n4\n\n3\n1\n1\n\n");  // only the echoed answers
  const std::string file = diag.text();
  EXPECT_EQ(count_of(file, " Values\n"), 3u);
  EXPECT_EQ(count_of(file, "   3) Auto repeat\n"), 3u);
}

TEST(Autorp, EndOfKeyboardInputStops) {
  // Input runs out at a different question in each script: the selection, the value for row 1, the
  // value for row 3, the selection after row 3 is set, and the help pause. Unlike an empty answer,
  // this has its own exit status.
  const std::vector<std::vector<std::string>> scripts = {{}, {"1"}, {"3"}, {"3", "2"}, {"?"}};
  for (const auto& keys : scripts) {
    ConsoleSession s(keys);
    std::vector<float> v = {1, 2, 3};
    std::int32_t lcopy = 0;
    try {
      AUTORP("Values", v.data(), 3, 3, 6, 5, lcopy);
      ADD_FAILURE() << "no stop after " << keys.size() << " lines";
    } catch (const platform::ProgramStop& stop) {
      EXPECT_EQ(stop.status, platform::kExitInputEnded);
    }
  }
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
