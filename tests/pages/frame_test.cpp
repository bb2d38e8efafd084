// The page frame: the cycle of draw, listing exit, selection and dispatch,
// fixed item numbers, and the pieces of the help screens.
#include "pages/frame.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/units.hpp"
#include "support/capture_unit.hpp"
#include "support/check_messages.hpp"
#include "support/console_session.hpp"
#include "util/dialogue.hpp"
#include "util/output.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::CapturedUnit;
using testing::ConsoleSession;
using testing::count_of;

// Items 1 to 4, item 3 hidden; every call is noted.
class TestPage final : public FramedPage {
 public:
  explicit TestPage(PageWords& w) : w_(w) {}
  void draw() override {
    ++draws;
    if (w_.LCOPY == 0) CLEAR(w_.EDUNIT);
    write_text(w_.EDUNIT, " ****  Page 99: Test  ****");
  }
  std::int32_t last_item() const override { return 4; }
  bool shown(std::int32_t n) const override { return n != 3; }
  void edit(std::int32_t n) override { log += "edit " + std::to_string(n) + ";"; }
  void help(std::int32_t n) override { log += "help " + std::to_string(n) + ";"; }
  bool help_for_any_number() const override { return any_help; }
  bool command(std::int32_t code) override {
    if (code != kNavC) return false;
    log += "copy;";
    return true;
  }
  int draws = 0;
  bool any_help = false;
  std::string log;

 private:
  PageWords& w_;
};

struct Words {
  std::int32_t LCOPY = 0, EDUNIT = platform::kScreenUnit, LBACK = 77, NUNTS = 0, IPAG = 0, IBATCH = 0;
  PageWords w{LCOPY, EDUNIT, platform::kKeyboardUnit, LBACK, NUNTS, IPAG, IBATCH};
};

TEST(PageFrame, SelectionsAndTheCodeLeftForThePageLoop) {
  struct Row {
    std::vector<std::string> keys;
    std::int32_t lback;
    std::string log;
    int draws;
  };
  const std::vector<Row> rows = {
      {{""}, 0, "", 1},
      {{"0"}, 0, "", 1},
      {{"-7"}, 0, "", 1},                 // below -1 reads as 0
      {{"Back"}, 0, "", 1},               // no whole number after the letter: next page
      {{"b"}, kNavBack, "", 1},
      {{"-1"}, kNavBack, "", 1},
      {{"F"}, kNavFirst, "", 1},
      {{"L"}, kNavLast, "", 1},
      {{"S"}, kNavSkip, "", 1},
      {{"E"}, kNavExecute, "", 1},
      {{"J12"}, kNavJump, "", 1},
      {{"!"}, kNavSame, "", 1},
      {{"H", ""}, kNavSame, "", 1},
      {{"M"}, kNavM, "", 1},              // a page without commands goes back
      {{"X"}, kNavX, "", 1},
      {{"q"}, 0, "", 1},                  // an unassigned letter: next page
      {{"2", ""}, 0, "edit 2;", 2},
      {{"3", ""}, 0, "", 2},              // hidden: drawn again only
      {{"5", "9", ""}, 0, "", 3},         // beyond the last item
      {{"?", ""}, 0, "help 0;", 2},
      {{"?4", ""}, 0, "help 4;", 2},
      {{"?3", "?5", "?-2", ""}, 0, "", 4},  // hidden or out of range: no help
      {{"C", "D"}, kNavD, "copy;", 2},      // a command the page offers keeps it
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.keys.front());
    ConsoleSession s(r.keys);
    Words words;
    TestPage page(words.w);
    run_page(page, words.w);
    EXPECT_EQ(words.LBACK, r.lback);
    EXPECT_EQ(page.log, r.log);
    EXPECT_EQ(page.draws, r.draws);
    EXPECT_EQ(s.keys_left(), 0u);
  }
}

TEST(PageFrame, FixedFormPagesTakeEveryHelpNumber) {
  ConsoleSession s({"?3", "?9", ""});
  Words words;
  TestPage page(words.w);
  page.any_help = true;
  run_page(page, words.w);
  EXPECT_EQ(page.log, "help 3;help 9;");
}

// A listed page is written once, ends its listed page and leaves LBACK 0;
// nothing is cleared and nothing asked.
TEST(PageFrame, ListingWritesThePageOnceAndReturns) {
  ConsoleSession s;  // a read would end the program
  CapturedUnit listing(1);
  Words words;
  words.LCOPY = 2;
  words.EDUNIT = 1;
  words.LBACK = kNavJump;
  TestPage page(words.w);
  run_page(page, words.w);
  EXPECT_EQ(words.LBACK, 0);
  EXPECT_EQ(words.LCOPY, 3);
  EXPECT_EQ(page.draws, 1);
  EXPECT_EQ(s.screen(), "");
  // The third listed page begins a printed page: a form feed ends this one.
  EXPECT_EQ(listing.text(), " ****  Page 99: Test  ****\n\f\n");
}

TEST(HelpPieces, HeadingsNotesAndPauses) {
  ConsoleSession s({"3"});
  ITEMNO(6, 7);
  ITEMNO(6, 12);
  item_heading(6, 7);
  note_heading(6, "5");
  items_heading(6, "2 -> 4");
  write_note(6, {"first", "second"});
  write_sorry(6, kSorryLine);
  help_title(6, 18, "****  Notes  ****");
  std::int32_t line = 0;
  help_pause(6, platform::kKeyboardUnit, line);
  EXPECT_EQ(line, 3);
  EXPECT_EQ(s.screen(),
            "\n ++> Item Number 7\n"
            "\n ++> Item Number 12\n"
            "\n ++> Item Number   7\n"
            "\n ++> Item Number  5\n"
            "\n ++> Item Numbers 2 -> 4\n"
            "\n     first\n     second\n"
            "\n ++> Sorry, no help for this line...\n\n" +
                std::string(platform::kClearMark) + "\n                 ****  Notes  ****\n" +
                " \n Press <RETURN> to continue: 3\n");
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
