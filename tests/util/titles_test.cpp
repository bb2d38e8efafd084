/*
 * Checks the welcome screen with its letter menu and the report title page by rebuilding the
 * expected text line by line and comparing it with what was written. Each test scripts the keys in
 * a ConsoleSession before it calls TITLE or TITLPG, then looks at the screen text or the keys
 * left; output to a unit other than 6 goes to a CapturedUnit opened beforehand. The two page
 * builders hold the fixed layout, so a test supplies only the parts that vary. With a last
 * argument of 0 TITLE runs the menu; with 1 the tests expect a listing and no dialogue.
 */
#include "util/titles.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/clock.hpp"
#include "platform/process.hpp"
#include "support/capture_unit.hpp"
#include "support/console_session.hpp"
#include "util/report.hpp"

namespace {
namespace HARLOX_UNIT_ID {

using namespace harlox;
using harlox::testing::CapturedUnit;
using harlox::testing::ConsoleSession;
using harlox::testing::join_lines;

std::string blanks(std::size_t n) { return std::string(n, ' '); }

// ---- The welcome screen ----

// The framed welcome screen through the rule, for the editor "Vostrel",
// version 6.8 and the given capacity line (20 + 3 + 7 characters).
std::vector<std::string> welcome(const std::string& capacity) {
  // Between the borders a line is 11 blanks, a bar, 56 inner characters and a bar, 69 in all. The
  // pieces must add up to 56: the greeting 14 + 28 + 14, the version 17 + 25 + 14, the capacity 14
  // + 30 + 12.
  const std::string side = blanks(11) + "|";
  const std::string border = blanks(11) + "+" + std::string(56, '=') + "+";
  const std::string empty = side + blanks(56) + "|";
  return {"",
          border,
          empty,
          empty,
          empty,
          side + blanks(14) + "**   Welcome to Vostrel   **" + blanks(14) + "|",
          empty,
          empty,
          side + blanks(17) + "Vostrel Version: 6.80.00 " + blanks(14) + "|",
          side + blanks(14) + capacity + blanks(12) + "|",
          empty,
          empty,
          empty,
          empty,
          border,
          "",
          "",
          "",
          "",
          " " + std::string(78, '-')};
}

// Has no line break at its end, because the typed answer is echoed on the prompt's own line.
const std::string kMenu =
    "\n (M) Modify existing, (C) Create new, (E) Execute simulation, (B) Batch modify\n\n"
    " Enter letter of selection: ";

TEST(Title, WrongAnswersRedrawTheMenuUntilALetterIsAccepted) {
  ConsoleSession s({"x", "1", "", "m"});
  char answer = '?';
  TITLE(10, "Vostrel", 6.8f, 6, 5, answer, 0);
  EXPECT_EQ(answer, 'M');
  EXPECT_EQ(s.keys_left(), 0u);
  // The clear and the frame come once, then the menu once per answer. The empty answer leaves a
  // bare newline after the prompt, and the final m is echoed as typed although the answer comes
  // back as M.
  const std::string expected = "<<CLS>>\n" + join_lines(welcome("  Subline Capacity:  25 items ")) + kMenu + "x\n" +
                               kMenu + "1\n" + kMenu + "\n" + kMenu + "m\n";
  EXPECT_EQ(s.screen(), expected);
  const auto frame = welcome("  Subline Capacity:  25 items ");
  for (std::size_t k = 1; k <= 14; ++k) EXPECT_EQ(frame[k].size(), 69u) << k;  // 11 blanks + 58
}

TEST(Title, AcceptsEachMenuLetterInEitherCase) {
  const std::pair<const char*, char> cases[] = {{"M", 'M'}, {"c", 'C'}, {"E", 'E'}, {"b", 'B'}, {"e", 'E'}};
  for (const auto& [typed, want] : cases) {
    // The second key must stay unread: an accepted letter ends the loop after one answer.
    ConsoleSession s({typed, "spare"});
    char answer = '?';
    TITLE(10, "Vostrel", 6.8f, 6, 5, answer, 0);
    EXPECT_EQ(answer, want) << typed;
    EXPECT_EQ(s.keys_left(), 1u) << typed;
  }
}

TEST(Title, CapacityLineFollowsTheCreatorCode) {
  struct Case {
    std::int32_t creatr;
    const char* capacity;
  };
  const Case cases[] = {{1, "Motion Evaluations: 149 points"},
                        {9, "Motion Evaluations: 149 points"},
                        {10, "  Subline Capacity:  25 items "},
                        {11, "  Mooring Capacity: 149 lines "},
                        {17, "  Mooring Capacity: 149 lines "}};
  for (const Case& c : cases) {
    ConsoleSession s({"m"});
    char answer = ' ';
    TITLE(c.creatr, "Vostrel", 6.8f, 6, 5, answer, 0);
    // Matching from bar to bar also fixes the padding, which a search for the capacity text alone
    // would not.
    EXPECT_NE(s.screen().find(blanks(11) + "|" + blanks(14) + c.capacity + blanks(12) + "|\n"), std::string::npos)
        << c.creatr;
  }
}

TEST(Title, ListingModeWritesTheScreenOnceAndReadsNothing) {
  ConsoleSession s({"m"});
  CapturedUnit listing(3);
  char answer = 'Q';
  std::int32_t lcopy = 1;
  TITLE(10, "Vostrel", 6.8f, 3, 5, answer, lcopy);
  EXPECT_EQ(answer, ' ');
  // TWOPG raises lcopy from 1 to 2 and adds the three empty lines that end the expected listing;
  // TITLE by itself stops at the rule, as the test on unit 41 shows.
  TWOPG(lcopy, 3);
  EXPECT_EQ(lcopy, 2);
  EXPECT_EQ(s.keys_left(), 1u);
  EXPECT_EQ(s.screen(), "");  // not cleared, no menu, no prompt
  EXPECT_EQ(listing.text(), join_lines(welcome("  Subline Capacity:  25 items ")) + "\n\n\n");
}

TEST(Title, SilentRunListingGoesToTheDiagnosticsFile) {
  ConsoleSession s({"m"});
  CapturedUnit diag(41);
  char answer = 'Q';
  TITLE(12, "Vostrel", 6.8f, 41, 5, answer, 1);
  EXPECT_EQ(s.keys_left(), 1u);
  EXPECT_EQ(s.screen(), "");
  EXPECT_EQ(diag.text(), join_lines(welcome("  Mooring Capacity: 149 lines ")));
}

TEST(Title, EndOfKeyboardInputStopsTheMenuLoop) {
  // Neither key is a menu letter, so the loop asks a third time and finds the input ended.
  ConsoleSession s({"x", "?"});
  char answer = ' ';
  try {
    TITLE(10, "Vostrel", 6.8f, 6, 5, answer, 0);
    FAIL() << "the menu returned without a letter";
  } catch (const platform::ProgramStop& stop) {
    EXPECT_EQ(stop.status, platform::kExitInputEnded);
  }
}

// ---- The report title page ----

const std::string kIdent1 = "Harbour tow, 3000 t barge, winter storm case" + blanks(28) + "NOTSHOWN";
// These 11 characters are padded with 61 blanks to the 72-character field. In kIdent1 44
// characters and 28 blanks fill the field, so NOTSHOWN starts at character 73 and is cut.
const std::string kIdent2 = "Second line";

std::vector<std::string> title_page(const std::string& volume, const std::string& capacity,
                                    const std::string& run_line) {
  // The page adds up to 57 lines: 18 empty, 3 for volume and title, 15 empty, 10 from rule to
  // rule, 6 empty, and 5 from the first identification line to the run line.
  std::vector<std::string> p(18, "");
  const std::string rule = blanks(24) + " " + std::string(30, '-') + " ";
  p.push_back(blanks(35) + "Volume " + volume);
  p.push_back(" ");
  p.push_back(blanks(28) + "Harlox Towing Analysis ");  // 22 + 1 characters
  for (int k = 0; k < 15; ++k) p.push_back("");
  p.push_back(rule);
  p.push_back(" ");
  p.push_back(blanks(28) + "HARLOX Version: 6.80.00 ");  // 7 + 17 characters
  p.push_back(blanks(25) + capacity);
  p.push_back(blanks(54));
  for (int k = 0; k < 4; ++k) p.push_back(" ");
  p.push_back(rule);
  for (int k = 0; k < 6; ++k) p.push_back("");
  p.push_back(blanks(5) + kIdent1.substr(0, 72));
  p.push_back(blanks(5) + kIdent2 + blanks(72 - kIdent2.size()));
  p.push_back("");
  p.push_back("");
  p.push_back(run_line);
  return p;
}

void write_title_page(std::int32_t creatr, std::int32_t unit) {
  // The lengths cut the texts: 22 drops " and more" from the title, and 7 keeps the blank after
  // HARLOX.
  TITLPG(creatr, "Harlox Towing Analysis and more", 22, "HARLOX ", 7, 6.8f, kIdent1, kIdent2, unit);
}

TEST(Titlpg, WholePageForEachCapacityLine) {
  struct Case {
    std::int32_t creatr;
    const char* volume;
    const char* capacity;
  };
  const Case cases[] = {{5, " 5", "Motion Evaluations: 149 points"},
                        {10, "10", "  Subline Capacity:  25 items "},
                        {12, "12", "  Mooring Capacity: 149 lines "}};
  for (const Case& c : cases) {
    ConsoleSession s;
    CapturedUnit u(1);
    write_title_page(c.creatr, 1);
    const auto lines = u.lines();
    const auto want = title_page(c.volume, c.capacity, "     Executed at 13:45 on 7/4/99");
    // Asserted before the loop, which would otherwise index past the end of a short page.
    ASSERT_EQ(lines.size(), 57u) << c.creatr;
    for (std::size_t k = 0; k < want.size(); ++k) EXPECT_EQ(lines[k], want[k]) << c.creatr << " line " << k + 1;
  }
}

TEST(Titlpg, RunLineZeroFillsTimeAndYearButNotMonthOrDay) {
  struct Case {
    platform::LocalTime t;
    const char* line;
  };
  const Case cases[] = {
      {{2020, 7, 1, 9, 5, 59}, "     Executed at 09:05 on 7/1/20"},
      {{2005, 1, 1, 0, 0, 0}, "     Executed at 00:00 on 1/1/05"},
      {{2020, 12, 31, 23, 59, 1}, "     Executed at 23:59 on 12/31/20"},
      {{2000, 10, 9, 10, 10, 0}, "     Executed at 10:10 on 10/9/00"},
  };
  for (const Case& c : cases) {
    ConsoleSession s;
    // The clock must be set before the page is written. Seconds neither appear nor round the
    // minute: 9:05:59 gives 09:05.
    platform::set_clock(std::make_unique<platform::FixedClock>(c.t));
    CapturedUnit u(1);
    write_title_page(10, 1);
    const auto lines = u.lines();
    ASSERT_EQ(lines.size(), 57u);
    EXPECT_EQ(lines.back(), c.line);
  }
}

TEST(Titlpg, GoesToTheScreenWithoutPausing) {
  ConsoleSession s({"spare"});
  write_title_page(10, 6);
  EXPECT_EQ(s.keys_left(), 1u);
  EXPECT_EQ(s.screen(),
            join_lines(title_page("10", "  Subline Capacity:  25 items ", "     Executed at 13:45 on 7/4/99")));
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
