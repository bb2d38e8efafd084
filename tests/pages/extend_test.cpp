// The line extension page: its words by product, the switch, the numbers that
// leave, batch mode, the listing and the help pages.
#include "pages/extend.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pages/page_run.hpp"
#include "platform/units.hpp"
#include "records/tpcm.hpp"
#include "support/check_messages.hpp"
#include "util/creator_codes.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::count_of;
using testing::listed;
using testing::run_page;

// The page helpers take a function without arguments, so this binds the page number. The "24"
// comes back in the title line that the tests compare.
void page24() { EXTEND("24"); }

class Extension : public ::testing::Test {
 protected:
  void SetUp() override {
    tpcm.EDUNIT = platform::kScreenUnit;
    tpcm.CREATR = kCreatorHarlox;
  }
};

TEST_F(Extension, TheSwitchAndItsWords) {
  std::string screen = run_page(page24, {"1", ""});
  const std::string title = "  ****  Page 24: Line Extension / Regular wave characteristics  ****\n\n\n";
  // The first drawing has the regular wave item, so the search stops at the second drawing. The
  // compared text therefore holds the whole first screen, the echoed key, the clear mark and the
  // repeated title. If the item never changed, find would give npos, npos + 1 wraps to 0 and the
  // comparison would fail on an empty string.
  EXPECT_EQ(screen.substr(0, screen.find("\n 1) Line") + 1),
            std::string(platform::kClearMark) + "\n" + title + " 1) Regular wave characteristics follow\n \n" +
                " Enter number of selection (\"H\" for help): 1\n" + std::string(platform::kClearMark) + "\n" + title);
  EXPECT_EQ(tpcm.v1.LEXTND, 1);
  EXPECT_NE(screen.find("\n 1) Line extension characteristics follow\n"), std::string::npos);
  // The switch lives in tpcm and outlasts a run of the page, so the same keys now take it from 1
  // back to 0.
  run_page(page24, {"1", ""});
  EXPECT_EQ(tpcm.v1.LEXTND, 0);
  // The VIZA product's words; a value other than 0 and 1 shows no item, and
  // one flip makes it 0.
  tpcm.CREATR = kCreatorViza;
  tpcm.v1.LEXTND = 3;
  screen = run_page(page24, {"1", ""});
  // Three line ends followed directly by the blank line of the prompt show that no item line was
  // written between title and prompt.
  EXPECT_NE(screen.find("****  Page 24: Viza Extension / Regular wave characteristics  ****\n\n\n \n"), std::string::npos);
  EXPECT_EQ(tpcm.v1.LEXTND, 0);
}

TEST_F(Extension, NumbersFromTwoOnLeave) {
  // One key per run: the page must leave on the first answer. A number from 2 on is returned
  // unchanged as the navigation code, while RETURN gives 0.
  for (const auto& [key, code] : std::vector<std::pair<std::string, std::int32_t>>{{"2", 2}, {"9", 9}, {"", 0}, {"!", kNavSame}}) {
    SCOPED_TRACE(key);
    run_page(page24, {key});
    EXPECT_EQ(tpcm.LBACK, code);
    EXPECT_EQ(tpcm.v1.LEXTND, 0);
  }
}

TEST_F(Extension, BatchModeAsks) {
  tpcm.IBATCH = 1;
  tpcm.v1.LEXTND = 1;
  // Select item 1 and answer 5: neither 0 nor 1, so the page returns to its selection without
  // repeating the question. Select item 1 again and answer 0: the switch goes from 1 to 0. RETURN
  // leaves, after two questions in all.
  const std::string screen = run_page(page24, {"1", "5", "1", "0", ""});
  EXPECT_EQ(count_of(screen, "Enter 1 for \"Extension\", 0 for \"Wave\": "), 2u);
  EXPECT_EQ(tpcm.v1.LEXTND, 0);
}

TEST_F(Extension, Listing) {
  tpcm.v1.LEXTND = 1;
  const std::string listing = listed(page24);
  EXPECT_NE(listing.find(" 1) Line extension characteristics follow\n"), std::string::npos);
}

TEST_F(Extension, HelpPages) {
  struct Row {
    std::int32_t creator;
    std::string key;
    std::size_t pages;
    std::vector<std::string> pieces;
  };
  const std::vector<Row> rows = {
      {kCreatorHarlox, "?", 3,
       {"                  ****  Line Extension Help  ****\n\n ++> Item Number  1\n\n     This page permits toggling",
        "Line extension", "             ****  Line Extension Help (continued)  ****", "at the tugboat attachment",
        "Low-Frequency Module of Quilmar"}},
      {kCreatorHarlox, "?1", 3, {"at the tugboat attachment"}},
      {kCreatorSpreadMooring, "?", 3, {"at the vessel  attachment"}},
      {kCreatorViza, "?", 3, {"****  Viza Extension Help  ****", "Viza extension", "endpoint of the VIZA", "Wobrint"}},
      {kCreatorHarlox, "?2", 1, {"  ****  Line Extension Help  ****\n\n ++> Sorry, no help for this line...\n\n \n Press"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.key + std::to_string(r.creator));
    tpcm.CREATR = r.creator;
    // The page count serves twice: it sizes the key list here and is the number of pauses expected
    // below.
    const std::string screen = run_page(page24, testing::help_keys(r.key, r.pages));
    for (const std::string& p : r.pieces) EXPECT_NE(screen.find(p), std::string::npos) << p;
    EXPECT_EQ(count_of(screen, "Press <RETURN> to continue: "), r.pages);
  }
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
