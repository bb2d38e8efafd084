/*
 * Checks the console dialogue routines one at a time: selections, number and text entry, toggles,
 * pauses, help pages and the stop at the end of input. A case loads the typed lines into a
 * ConsoleSession, presets the output arguments, calls the routine with unit 5 as keyboard and 6 or
 * 41 for output, and compares values, screen text and unread keys. The presets matter because many
 * routines leave an argument alone when the answer is empty or cannot be read. The last tests
 * switch on the platform's silent-run flag, which outlives a session, so they must switch it off
 * again themselves.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/process.hpp"
#include "platform/units.hpp"
#include "util/dialogue.hpp"
#include "util/files.hpp"
#include "platform/console.hpp"
#include "support/capture_unit.hpp"
#include "support/console_session.hpp"
#include "support/stops.hpp"

namespace {
namespace HARLOX_UNIT_ID {

using namespace harlox;
using harlox::platform::ProgramStop;
using harlox::testing::ConsoleSession;
using harlox::testing::stop_status;

TEST(Readi, NavigationLettersNumbersAndOddLines) {
  struct Case {
    const char* typed;
    int num_in, pag_in, num, pag;
  };
  // The page is read from what follows the first character, even for plain numbers: 12 gives page
  // 2 and -5 gives page 5. Six characters count, so 1234567 becomes 123456 with page 23456, and
  // blanks between digits are skipped. If the rest is no number, as in First or 1.5, both values
  // stay as they were, except after !, which returns its code and keeps the page. An unknown
  // letter such as Q and numbers below -1 give 0.
  const Case cases[] = {
      {"", 7, 3, 7, 3},         {"      ", 7, 3, 7, 3},   {"12", 7, 3, 12, 2},     {"-1", 7, 3, -1, 1},
      {"-5", 7, 3, 0, 5},       {"0", 7, 3, 0, 0},        {"j12", 7, 3, -1984, 12}, {"J", 7, 3, -1984, 0},
      {"?", 7, 3, -1978, 0},    {"?7", 7, 3, -1978, 7},   {"J 1 2", 7, 3, -1984, 12}, {"!x9", 7, 3, -2013, 3},
      {"First", 7, 3, 7, 3},    {"Q", 7, 3, 0, 0},        {"Q5", 7, 3, 0, 5},      {"1.5", 7, 3, 7, 3},
      {"?x", 7, 3, 7, 3},       {"1234567", 7, 3, 123456, 23456},
      {"h", 7, 3, -1979, 0},    {"f", 7, 3, -1980, 0},    {"L", 7, 3, -1981, 0},   {"s", 7, 3, -1982, 0},
      {"E", 7, 3, -1983, 0},    {"m", 7, 3, -1985, 0},    {"C", 7, 3, -1986, 0},   {"d", 7, 3, -1987, 0},
      {"I", 7, 3, -1988, 0},    {"x", 7, 3, -1989, 0},    {"b", 7, 3, -1, 0},
  };
  for (const Case& c : cases) {
    ConsoleSession s({c.typed});
    std::int32_t num = c.num_in, pag = c.pag_in;
    READI(num, 5, pag);
    EXPECT_EQ(num, c.num) << "typed '" << c.typed << "'";
    EXPECT_EQ(pag, c.pag) << "typed '" << c.typed << "'";
  }
}

TEST(Crread, RealFieldAnswers) {
  struct Case {
    const char* typed;
    float x;
    int cr;
  };
  // Blanks inside the field are ignored, so 1 5 reads as 15, and d works as an exponent letter.
  // Text, an empty line, inf, nan, hexadecimal and 1e99, which is too large for a float, leave x
  // at 9 and set cr.
  const Case cases[] = {{"2.5", 2.5f, 0}, {"3", 3.0f, 0},  {"1e3", 1000.0f, 0}, {"1 5", 15.0f, 0},
                        {"abc", 9.0f, 1}, {"", 9.0f, 1},  {"inf", 9.0f, 1},    {"nan", 9.0f, 1},
                        {"0x10", 9.0f, 1}, {"1e99", 9.0f, 1}, {"-2d1", -20.0f, 0}};
  for (const Case& c : cases) {
    ConsoleSession s({c.typed});
    float x = 9.0f;
    // Non-zero at the start, so a valid answer has to clear it.
    logical cr = -5;
    CRREAD(x, cr, 5);
    EXPECT_EQ(x, c.x) << c.typed;
    EXPECT_EQ(cr != 0, c.cr != 0) << c.typed;
  }
}

TEST(Upcase, Classification) {
  struct Case {
    char in, out;
    int ierr;
  };
  // The code tells letters (0), other characters (1) and the blank (2) apart. The change of case
  // subtracts 32 from the character code and reaches beyond the letters: in ASCII _ is 95 and
  // becomes 63, the question mark, and the opening brace 123 becomes 91, the square bracket.
  const Case cases[] = {{'a', 'A', 0}, {'Z', 'Z', 0}, {'5', '5', 1}, {' ', ' ', 2}, {'_', '?', 1}, {'{', '[', 1}};
  for (const Case& c : cases) {
    char ch = c.in;
    std::int32_t ierr = -1;
    UPCASE(ch, ierr);
    EXPECT_EQ(ch, c.out);
    EXPECT_EQ(ierr, c.ierr);
  }
}

TEST(Prompts, WrtlinKeepsTheAnswerOnTheLineAndIsSilentOnUnit41) {
  ConsoleSession s({"4"});
  // Unit 41 suppresses the prompt and, further down, the clear. The session's single text line
  // comes from the call with unit 6, and the typed 4 joins it because the prompt ends without a
  // newline.
  WRTLIN("Value: ", 7, 41);
  WRTLNI("Enter new value for # ", 0, 7, 6);
  std::int32_t n = 0, p = 0;
  READI(n, 5, p);
  CLEAR(41);
  CLEAR(6);
  EXPECT_EQ(s.screen(), " Enter new value for #   7  4\n<<CLS>>\n");
}

TEST(Pauses, PrsretAnswers) {
  struct Case {
    const char* typed;
    int lback;
  };
  // The answer is read as a real and cut toward zero, so 2.9 gives 2 and -1.5 gives -1. Text
  // counts as 0, and 1e20 is held at the largest 32-bit integer.
  const Case cases[] = {{"", 0}, {"3", 3}, {"2.9", 2}, {"-1.5", -1}, {"abc", 0}, {"1e20", 2147483647}};
  for (const Case& c : cases) {
    ConsoleSession s({c.typed});
    std::int32_t lback = -77;
    PRSRET(6, 5, lback);
    EXPECT_EQ(lback, c.lback) << c.typed;
    EXPECT_EQ(s.screen(), std::string(" \n Press <RETURN> to continue: ") + c.typed + "\n");
  }
  ConsoleSession s({"5"});
  std::int32_t lback = -77;
  // On unit 41 the pause returns 0 at once and the key stays unread.
  PRSRET(41, 5, lback);
  EXPECT_EQ(lback, 0);
  EXPECT_EQ(s.keys_left(), 1u);
}

TEST(Pauses, Abort0AndServAbort) {
  struct Case {
    const char* typed;
    int lback;
  };
  // The first character decides: abort counts as A, while a blank in front of the A makes it an
  // ordinary continue.
  const Case cases[] = {{"A", -1}, {"a", -1}, {"abort", -1}, {"", 0}, {" A", 0}, {"no", 0}};
  for (const Case& c : cases) {
    // The line is supplied twice because both routines read one.
    ConsoleSession s({c.typed, c.typed});
    std::int32_t lback = 5;
    ABORT0(6, 5, lback);
    EXPECT_EQ(lback, c.lback) << c.typed;
    lback = 5;
    SERV_ABORT(6, 5, lback);
    EXPECT_EQ(lback, c.lback) << c.typed;
  }
  ConsoleSession s({"A"});
  std::int32_t lback = 5;
  ABORT0(6, 5, lback);
  EXPECT_EQ(s.screen(), "\a\n Enter \"A\" to abort or Press <RETURN> to continue: A\n");
  s.keyboard({"A"});
  ABORT0(41, 5, lback);
  EXPECT_EQ(lback, 0);
  EXPECT_EQ(s.screen(), "");
  // The two routines part ways on unit 41: ABORT0 carries on with 0, whereas SERV_ABORT ends the
  // run with status 1.
  EXPECT_EQ(stop_status([&] { SERV_ABORT(41, 5, lback); }), 1);
  EXPECT_EQ(s.screen(), "");
}

TEST(Pauses, Abort3Answers) {
  struct Case {
    const char* typed;
    int entry;
    int lback;  // -100: the run ends
  };
  // Unlike ABORT0, this routine accepts leading blanks and a quoted letter. An empty answer gives
  // 0 whatever the entry value was, but the unreadable x leaves it in force, so x passes with 99
  // on entry and ends the run with 0.
  const Case cases[] = {{"a", 0, -1},   {"A", 0, -1},  {"abort", 0, -1}, {"", 5, 0},     {"99", 0, 99},
                        {"   99", 0, 99}, {" A", 0, -1}, {"1", 0, -100},   {"98", 0, -100}, {"100", 0, -100},
                        {"x", 99, 99},  {"x", 0, -100}, {"'a'", 0, -1}};
  for (const Case& c : cases) {
    // The second, empty line answers the pause that comes before the stop; the check of the unread
    // keys confirms that it was taken.
    ConsoleSession s({c.typed, ""});
    std::int32_t lback = c.entry;
    int st = stop_status([&] { ABORT3(6, 5, lback); });
    if (c.lback == -100) {
      EXPECT_EQ(st, 1) << c.typed;
      EXPECT_NE(s.screen().find("\n\n  >>> Unrecognized option in ABORT3: " + std::string(c.typed)), std::string::npos)
          << s.screen();
      EXPECT_NE(s.screen().find("\n      Press <Return> to continue\n"), std::string::npos);
      EXPECT_EQ(s.keys_left(), 0u);
    } else {
      EXPECT_EQ(st, harlox::testing::kNoStop) << c.typed;
      EXPECT_EQ(lback, c.lback) << c.typed;
    }
  }
  ConsoleSession s({"99"});
  std::int32_t lback = 0;
  // Even 99, a valid answer on the screen, does not help here: on unit 41 the routine ends the
  // run.
  EXPECT_EQ(stop_status([&] { ABORT3(41, 5, lback); }), 1);
  EXPECT_EQ(s.screen(), "");
}

TEST(Pauses, WrnfulAndNohelp) {
  {
    // No keys are supplied, so a pause at a count of 4 would end the run instead of returning.
    ConsoleSession s;
    std::int32_t n = 4;
    WRNFUL(n, 6, 5);
    EXPECT_EQ(n, 4);
    EXPECT_EQ(s.screen(), "");
  }
  {
    ConsoleSession s({""});
    std::int32_t n = 5;
    // At 5 the screen counts as full: the routine pauses, clears and starts the count again from
    // 0. The next block shows that the answer -1 skips the clear and leaves the count at 5.
    WRNFUL(n, 6, 5);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(s.screen(), " \n Press <RETURN> to continue: \n<<CLS>>\n");
  }
  {
    ConsoleSession s({"-1"});
    std::int32_t n = 5;
    WRNFUL(n, 6, 5);
    EXPECT_EQ(n, 5);
    EXPECT_EQ(s.screen().find("<<CLS>>"), std::string::npos);
  }
  {
    ConsoleSession s({""});
    NOHELP(6, 5, 3);
    EXPECT_EQ(s.screen(), "<<CLS>>\n\n\n ++> Sorry, no help for this page...\n\n \n Press <RETURN> to continue: \n");
  }
  {
    ConsoleSession s;
    ASSERT_EQ(platform::units().open(41, "Diagnostics.ktxt", platform::Form::Formatted, platform::Disp::Replace), 0);
    NOHELP(41, 5, 3);
    std::int32_t n = 5;
    WRNFUL(n, 41, 5);
    EXPECT_EQ(n, 0);
    // Closed before the file is read back, so that its text is complete. WRNFUL adds nothing to it
    // and resets the count without waiting.
    platform::units().close(41);
    EXPECT_EQ(ConsoleSession::read_file("Diagnostics.ktxt"), "\n\n ++> Sorry, no help for this page...\n\n");
    EXPECT_EQ(s.screen(), "");
  }
}

TEST(Entry, EntselAnswers) {
  struct Case {
    const char* typed;
    int lback, pag;
  };
  // An empty answer returns 0 but leaves the page at 9, while -3 returns 0 with page 3. The !
  // gives the same code as H without showing the help page, so one key is enough.
  const Case cases[] = {{"", 0, 9}, {"5", 5, 0}, {"!", -1979, 9}, {"J7", -1984, 7}, {"-3", 0, 3}, {"?2", -1978, 2}};
  for (const Case& c : cases) {
    ConsoleSession s({c.typed});
    std::int32_t lback = 42, pag = 9;
    ENTSEL(lback, 6, 5, pag);
    EXPECT_EQ(lback, c.lback) << c.typed;
    EXPECT_EQ(pag, c.pag) << c.typed;
    EXPECT_EQ(s.screen().find("<<CLS>>"), std::string::npos);
  }
  // H needs a second key for the pause under its help text, and the help code is returned
  // afterwards.
  ConsoleSession s({"h", ""});
  std::int32_t lback = 0, pag = 0;
  ENTSEL(lback, 6, 5, pag);
  EXPECT_EQ(lback, -1979);
  EXPECT_EQ(s.screen(),
            " \n Enter number of selection (\"H\" for help): h\n<<CLS>>\n\n\n"
            " At any \"Enter number of selection\" prompt:\n\n"
            " (F)  First page\n (L)  Last page\n (S)  Skip ahead a page\n (E)  Execute program\n"
            " (B)  Back a page\n (Jn) Jump to page \"n\"\n (?)  Help summary for current page\n"
            " (?n) Help on current page for selection \"n\"\n\n \n Press <RETURN> to continue: \n");
}

TEST(Entry, EnteriEnterfEntera) {
  struct ICase {
    const char* typed;
    int out;
  };
  // Follows the number rules tested for READI: -4 becomes 0, B becomes -1, and both an empty
  // answer and 2.5 leave the 12 in place.
  for (const ICase& c : {ICase{"", 12}, {"7", 7}, {"-4", 0}, {"B", -1}, {"2.5", 12}}) {
    ConsoleSession s({c.typed});
    std::int32_t i = 12;
    ENTERI(i, 6, 5);
    EXPECT_EQ(i, c.out) << c.typed;
    EXPECT_EQ(s.screen(), std::string(" Enter new value: ") + c.typed + "\n");
  }
  struct FCase {
    const char* typed;
    float out;
  };
  for (const FCase& c : {FCase{"", 1.5f}, {"abc", 1.5f}, {"2", 2.0f}}) {
    ConsoleSession s({c.typed});
    float x = 1.5f;
    ENTERF(x, 6, 5);
    EXPECT_EQ(x, c.out) << c.typed;
  }
  struct ACase {
    const char* typed;
    const char* out;
  };
  // Text is padded with blanks or cut to the eight characters of the variable. Unlike the number
  // prompts, an empty answer does not keep the old value but blanks it.
  for (const ACase& c : {ACase{"WIRE", "WIRE    "}, {"0123456789", "01234567"}, {"", "        "}}) {
    ConsoleSession s({c.typed});
    FText<8> t("old text");
    ENTERA(t, 6, 5);
    EXPECT_EQ(t.view(), c.out);
    EXPECT_EQ(s.screen(), std::string(" Enter new character string: ") + c.typed + "\n");
  }
}

TEST(Entry, SilentRunReadsWithoutPrompts) {
  ConsoleSession s({"7", "3"});
  std::int32_t i = 0, nbug = 9;
  ENTERI(i, 41, 5);
  INBUG(nbug, 41, 5);
  EXPECT_EQ(i, 7);
  EXPECT_EQ(nbug, 3);
  EXPECT_EQ(s.screen(), "7\n3\n");  // only the echoed answers
}

// In a silent run the selection, value and toggle prompts still read the
// keyboard but write no prompt; ENTSEL's blank line and help, and READNI's
// error message, go into the diagnostics file, and their pauses do not wait.
TEST(Entry, SilentRunSelectionHelpAndErrorsGoToTheDiagnosticsFile) {
  // One key for each of the eight reads. If a pause took a key, the later answers would shift by
  // one and the spare would be used up.
  ConsoleSession s({"h", "2.5", "WIRE", "4 5 6", "1 2", "0", "0", "1", "spare"});
  ASSERT_EQ(platform::units().open(41, "Diagnostics.ktxt", platform::Form::Formatted, platform::Disp::Replace), 0);
  std::int32_t lback = 0, pag = 0;
  ENTSEL(lback, 41, 5, pag);
  EXPECT_EQ(lback, -1979);
  float x = 0.0f;
  ENTERF(x, 41, 5);
  EXPECT_EQ(x, 2.5f);
  FText<8> text;
  ENTERA(text, 41, 5);
  EXPECT_EQ(text.view(), "WIRE    ");
  float a = 0, b = 0, c = 0;
  logical cr = 1;
  CRREAL(a, b, c, cr, 5);
  EXPECT_EQ(c, 6.0f);
  std::int32_t v[60] = {};
  READNI(v, 60, 5, 41, cr);  // ABORT0 continues at once: 50 integers wanted
  EXPECT_EQ(v[1], 2);
  std::int32_t t = 1;
  TOGGLE2(t, 1, 41, 5);
  EXPECT_EQ(t, 0);
  logical l = 1;
  TOGGLE2_L(l, 1, 41, 5);
  EXPECT_EQ(l, 0);
  TOGGLE3(t, 1, 41, 5, "Specified", "Computed");
  EXPECT_EQ(t, 1);
  EXPECT_EQ(s.keys_left(), 1u);
  EXPECT_EQ(s.screen(), "h\n2.5\nWIRE\n4 5 6\n1 2\n0\n0\n1\n");  // only the echoed answers
  platform::units().close(41);
  EXPECT_EQ(ConsoleSession::read_file("Diagnostics.ktxt"),
            " \n\n\n At any \"Enter number of selection\" prompt:\n\n"
            " (F)  First page\n (L)  Last page\n (S)  Skip ahead a page\n (E)  Execute program\n"
            " (B)  Back a page\n (Jn) Jump to page \"n\"\n (?)  Help summary for current page\n"
            " (?n) Help on current page for selection \"n\"\n\n"
            "\n ++> Error in READNI...\n\n");
}

TEST(Entry, CrrealAndReadni) {
  struct Case {
    const char* typed;
    float x1, x2, x3;
    int cr;
  };
  // Values are separated by blanks or commas, an empty field keeps its preset, and a slash ends
  // the list. A repeat count works too: 2*7 sets the first two values to 7. Reading stops at x and
  // keeps what came before, so 4 x 6 changes x1 alone and still counts as an answer.
  const Case cases[] = {{"4 5 6", 4, 5, 6, 0}, {"4", 4, 2, 3, 0},     {",,9", 1, 2, 9, 0},
                        {"4/", 4, 2, 3, 0},    {"", 1, 2, 3, 1},      {"4 x 6", 4, 2, 3, 0},
                        {"2*7", 7, 7, 3, 0},   {"4,5,6", 4, 5, 6, 0}};
  for (const Case& c : cases) {
    ConsoleSession s({c.typed});
    float a = 1, b = 2, d = 3;
    logical cr = -1;
    CRREAL(a, b, d, cr, 5);
    EXPECT_EQ(a, c.x1) << c.typed;
    EXPECT_EQ(b, c.x2) << c.typed;
    EXPECT_EQ(d, c.x3) << c.typed;
    EXPECT_EQ(cr != 0, c.cr != 0) << c.typed;
  }
  struct NCase {
    const char* typed;
    int a, b, cr;
  };
  // In 3 1.5 the second field is no integer, so its element stays 0 while the 3 is kept.
  for (const NCase& c : {NCase{"3,5", 3, 5, 0}, {"3", 3, 0, 0}, {"", 0, 0, 1}, {"3 1.5", 3, 0, 0}}) {
    ConsoleSession s({c.typed});
    std::int32_t v[2] = {0, 0};
    logical cr = -1;
    READNI(v, 2, 5, 6, cr);
    EXPECT_EQ(v[0], c.a) << c.typed;
    EXPECT_EQ(v[1], c.b) << c.typed;
    EXPECT_EQ(cr != 0, c.cr != 0) << c.typed;
  }
  {
    // The empty line answers the abort question raised by the request for 60 values, and the read
    // then goes on with 1 2.
    ConsoleSession s({"", "1 2"});
    std::int32_t v[60] = {};
    logical cr = 0;
    READNI(v, 60, 5, 6, cr);
    EXPECT_EQ(v[1], 2);
    // Searching backwards from position 0 can match just at the start, so this tests how the text
    // begins.
    EXPECT_EQ(s.screen().rfind("\n ++> Error in READNI...\n\n\a\n Enter \"A\" to abort", 0), 0u) << s.screen();
  }
  {
    ConsoleSession s({"a"});
    std::int32_t v[60] = {};
    logical cr = 0;
    // Aborting here ends the run with status 0, not the 1 of an unrecognized ABORT3 answer.
    EXPECT_EQ(stop_status([&] { READNI(v, 60, 5, 6, cr); }), 0);
  }
}

TEST(Entry, RangeChecks) {
  struct Case {
    int n, max, maxchk, poschk;
  };
  // MAXCHK holds a number between 0 and the maximum, POSCHK between 1 and the maximum. The lower
  // bound wins when the two conflict: with a maximum of -2, the number 5 becomes 0 and 1.
  for (const Case& c : {Case{12, 10, 10, 10}, {-3, 10, 0, 1}, {7, 10, 7, 7}, {0, 10, 0, 1}, {5, -2, 0, 1}}) {
    std::int32_t a = c.n, b = c.n;
    MAXCHK(a, c.max);
    POSCHK(b, c.max);
    EXPECT_EQ(a, c.maxchk);
    EXPECT_EQ(b, c.poschk);
  }
}

TEST(Toggles, FlipAskAndCaptions) {
  {
    ConsoleSession s;
    std::int32_t i = 0;
    TOGGLE(i);
    EXPECT_EQ(i, 1);
    TOGGLE(i);
    EXPECT_EQ(i, 0);
    i = 2;
    TOGGLE(i);
    EXPECT_EQ(i, 2);
    EXPECT_EQ(s.screen(), "  >>> Invalid argument in Toggle\n");
  }
  // With a second argument of 0 the value is flipped without a question, and unlike TOGGLE a value
  // other than 0 or 1 becomes 0 with no message.
  for (auto [in, out] : {std::pair{0, 1}, {1, 0}, {2, 0}, {-1, 0}}) {
    std::int32_t i = in;
    TOGGLE2(i, 0, 6, 5);
    EXPECT_EQ(i, out);
  }
  struct Case {
    const char* typed;
    int out;
  };
  // With a second argument of 1 the user is asked. An empty answer keeps the value, -7 counts as
  // 0, and 2, B and H leave the result at 1.
  for (const Case& c : {Case{"", 1}, {"0", 0}, {"1", 1}, {"2", 1}, {"B", 1}, {"H", 1}, {"-7", 0}}) {
    ConsoleSession s({c.typed});
    std::int32_t i = 1;
    TOGGLE2(i, 1, 6, 5);
    EXPECT_EQ(i, c.out) << c.typed;
    EXPECT_EQ(s.screen(), std::string(" Enter 1 for \"Yes\", 0 for \"No\": ") + c.typed + "\n");
  }
  for (const Case& c : {Case{"", 1}, {"0", 0}, {"5", 1}}) {
    ConsoleSession s({c.typed});
    logical l = 1;
    TOGGLE2_L(l, 1, 6, 5);
    EXPECT_EQ(l, c.out) << c.typed;
  }
  {
    // The prompt: both words whole, their trailing blanks inside the quotation
    // marks, the work text cut at 60 characters, then one blank.
    struct PCase {
      const char* yes;
      const char* no;
      std::string prompt;
    };
    // In the last case the opening takes 13 characters, the first word 31 and the middle part 10,
    // which makes 54, so six characters of the second word fit below the limit of 60.
    const PCase prompts[] = {
        {"Specified", "Comp", "Enter 1 for \"Specified\", 0 for \"Comp\": "},
        {"Yes  ", "No ", "Enter 1 for \"Yes  \", 0 for \"No \": "},
        {"Longest words of them all, here", "And its long opposite too",
         "Enter 1 for \"Longest words of them all, here\", 0 for \"And it "},
    };
    for (const PCase& p : prompts) {
      ConsoleSession s({""});
      std::int32_t i = 1;
      TOGGLE3(i, 1, 6, 5, p.yes, p.no);
      EXPECT_EQ(i, 1);
      EXPECT_EQ(s.screen(), " " + p.prompt + "\n") << p.yes;
    }
  }
  {
    ConsoleSession s({"0"});
    std::int32_t i = 1;
    TOGGLE3(i, 1, 6, 5, "Specified", "Computed");
    EXPECT_EQ(i, 0);
    EXPECT_EQ(s.screen(), " Enter 1 for \"Specified\", 0 for \"Computed\": 0\n");
    // With the keys taken away a read would end the run, so the flip to 1 shows that no question
    // was asked.
    s.keyboard({});
    TOGGLE3(i, 0, 6, 5, "Specified", "Comp");
    EXPECT_EQ(i, 1);
    EXPECT_EQ(s.screen(), "");
  }
  // The captions are three characters wide, hence the blank after No. The integer form has a third
  // caption for values that are neither 0 nor 1, while the logical form takes any non-zero value
  // as Yes.
  EXPECT_EQ(YESNO(1).view(), "Yes");
  EXPECT_EQ(YESNO(0).view(), "No ");
  EXPECT_EQ(YESNO(-1).view(), "Awk");
  EXPECT_EQ(YESNO_L(-3).view(), "Yes");
  EXPECT_EQ(YESNO_L(0).view(), "No ");
}

TEST(EndOfInput, PromptsStopInsteadOfLooping) {
  ConsoleSession s;
  std::int32_t lback = 0, pag = 0;
  EXPECT_EQ(stop_status([&] { ENTSEL(lback, 6, 5, pag); }), 2);
  EXPECT_EQ(stop_status([&] { PRSRET(6, 5, lback); }), 2);
  EXPECT_EQ(stop_status([&] { ABORT0(6, 5, lback); }), 2);
}

// A pause that waits whatever the screen unit is: interactive, it returns
// at once having written nothing (its caller then writes and waits); in a
// silent run its lines go to the diagnostics while they are open, nowhere
// before (the stop's cause carries them to standard error), and the run
// stops with the cause, the keyboard unread.
TEST(UnanswerablePause, StopsASilentRunWithoutReading) {
  {
    ConsoleSession session({"typed"});
    stop_unanswerable_pause({" ++> message"}, "message");
    EXPECT_EQ(session.screen(), "");
  }
  for (const bool diagnostics_open : {true, false}) {
    ConsoleSession session({"typed"});
    // Optional, so the unit is open in one pass and absent in the other; it closes at the end of
    // the pass.
    std::optional<harlox::testing::CapturedUnit> diagnostics;
    if (diagnostics_open) diagnostics.emplace(platform::kDiagnosticsUnit);
    platform::set_silent_run(true);
    const std::optional<ProgramStop> stop =
        harlox::testing::stop_of([] { stop_unanswerable_pause({" ++> first", "     second"}, "first second"); });
    // Switched off before the assertions, because a failing ASSERT leaves the test at once and
    // would carry the silent flag into the tests that follow.
    platform::set_silent_run(false);
    ASSERT_TRUE(stop.has_value());
    EXPECT_EQ(stop->status, platform::kExitError);
    EXPECT_EQ(stop->cause, "first second");
    EXPECT_EQ(session.screen(), "");
    EXPECT_EQ(session.keys_left(), 1u);
    if (diagnostics_open) {
      // One blank is put in front of each line on its way to the file.
      EXPECT_EQ(diagnostics->text(), "  ++> first\n      second\n");
    }
  }
}

// Where a message meant for the screen goes.
TEST(UnanswerablePause, SilentScreenIsTheDiagnosticsOrNothing) {
  ConsoleSession session;
  EXPECT_EQ(silent_screen(platform::kScreenUnit), platform::kScreenUnit);
  platform::set_silent_run(true);
  // Silent with no diagnostics open, the screen has no place to go. A unit other than the screen,
  // such as 21, passes through unchanged.
  EXPECT_EQ(silent_screen(platform::kScreenUnit), kNoScreen);
  EXPECT_EQ(silent_screen(21), 21);
  {
    // Lives just in this block, so the unit is closed again before the flag is reset.
    harlox::testing::CapturedUnit diagnostics(platform::kDiagnosticsUnit);
    EXPECT_EQ(silent_screen(platform::kScreenUnit), platform::kDiagnosticsUnit);
  }
  platform::set_silent_run(false);
}

// The file-access report of a silent run that has no diagnostics yet (the
// file itself could not be made): nothing on the screen, no wait, and the
// cause names the routine, the file and what the open found.
TEST(Acerr, OfASilentRunWithoutDiagnosticsGivesItsReportAsTheCause) {
  ConsoleSession session({"typed"});
  // A directory that bears the file's name makes the open fail and supplies the reason at the end
  // of the expected cause.
  std::filesystem::create_directory("Diagnostics.ktxt");
  platform::set_silent_run(true);
  const std::optional<ProgramStop> stop = harlox::testing::stop_of(
      [] { QZOPEN("Diagnostics.ktxt", 1, 0, 0, platform::kDiagnosticsUnit, "Harlox", platform::kScreenUnit, 0); });
  platform::set_silent_run(false);
  // Guards the two reads through stop below, which need a stop to have happened.
  ASSERT_TRUE(stop.has_value());
  EXPECT_EQ(stop->status, platform::kExitError);
  EXPECT_EQ(stop->cause, "File not found or file access error in Harlox: Diagnostics.ktxt (not a regular file)");
  EXPECT_EQ(session.screen(), "");
  EXPECT_EQ(session.keys_left(), 1u);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
