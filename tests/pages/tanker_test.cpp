// The tanker particulars sub-page: its run-long working set, the replies and
// the replacement of the vessel's fields.
#include "pages/tanker.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/units.hpp"
#include "records/codes.hpp"
#include "records/tpcm.hpp"
#include "support/check_messages.hpp"
#include "support/console_session.hpp"
#include "util/dialogue.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::ConsoleSession;
using testing::count_of;

void open_sub_page(VesselBlock& b) {
  const std::int32_t KBD = platform::kKeyboardUnit;
  TANKER("2", "Barge", b.DISPL, b.VKB, b.VKG, b.DRAFT, b.AWP, b.VKMT, b.VKML, b.LWL, b.BWL, b.PGYR, b.RGYR, b.YGYR,
         b.BILGR, b.XWNDAR, b.YWNDAR, b.XCURAR, b.YCURAR, b.DWTONS, b.LOADED, b.DFTPCT, b.DSPPCT, tpcm.CREATR,
         tpcm.LCOPY, tpcm.EDUNIT, KBD, tpcm.LBACK, tpcm.NUNTS, tpcm.IPAG);
}

// The 21 fields the sub-page may replace, with their letters.
struct Field {
  char letter;
  float VesselBlock::*member;
};
const std::vector<Field> kFields = {
    {'A', &VesselBlock::DISPL},  {'B', &VesselBlock::DSPPCT}, {'C', &VesselBlock::LWL},   {'D', &VesselBlock::BWL},
    {'E', &VesselBlock::DRAFT},  {'F', &VesselBlock::RGYR},   {'G', &VesselBlock::PGYR},  {'H', &VesselBlock::YGYR},
    {'I', &VesselBlock::AWP},    {'J', &VesselBlock::XCURAR}, {'K', &VesselBlock::YCURAR}, {'L', &VesselBlock::LOADED},
    {'M', &VesselBlock::DFTPCT}, {'N', &VesselBlock::VKMT},   {'O', &VesselBlock::VKML},  {'P', &VesselBlock::VKB},
    {'Q', &VesselBlock::VKG},    {'R', &VesselBlock::BILGR},  {'S', &VesselBlock::DWTONS}, {'T', &VesselBlock::XWNDAR},
    {'U', &VesselBlock::YWNDAR},
};

class Tanker : public ::testing::Test {
 protected:
  void SetUp() override {
    tpcm.EDUNIT = platform::kScreenUnit;
    tpcm.NUNTS = kUnitsEnglish;
    // Every field 1.5, a deadweight of 100,000 long tons in kips, a draft of 40 ft.
    for (const Field& f : kFields) tpcm.v1.*f.member = 1.5f;
    tpcm.v1.DWTONS = 224000.0f;
    tpcm.v1.DRAFT = 40.0f;
  }
  // The barge's block with the given letters' fields put back as before:
  // equal to `before` when only those letters were replaced.
  static bool only_letters_changed(const VesselBlock& before, const std::string& letters) {
    VesselBlock now = tpcm.v1;
    for (const Field& f : kFields) {
      if (letters.find(f.letter) != std::string::npos) now.*f.member = before.*f.member;
    }
    return std::memcmp(&now, &before, sizeof now) == 0;
  }
};

TEST_F(Tanker, LettersReplaceOnlyTheirFields) {
  for (const std::string reply : {"AGQ", "A,G,Q", "a g q", "qGa", "A1G2Q", "AGQZ"}) {
    SCOPED_TRACE(reply);
    reset_tanker_working_set();
    tpcm.v1.DISPL = 1.5f;
    tpcm.v1.PGYR = 1.5f;
    tpcm.v1.VKG = 1.5f;
    const VesselBlock before = tpcm.v1;
    ConsoleSession s({reply});
    open_sub_page(tpcm.v1);
    EXPECT_EQ(tpcm.LBACK, kTankerLetters);
    EXPECT_NEAR(tpcm.v1.DISPL, 223822.0f, 1.0f);
    EXPECT_NEAR(tpcm.v1.VKG, 32.97f, 0.005f);
    EXPECT_NE(tpcm.v1.PGYR, 1.5f);
    EXPECT_TRUE(only_letters_changed(before, "AGQ"));
  }
}

TEST_F(Tanker, ZReplacesAllTheDeadweightInTheCaseUnit) {
  for (const std::string reply : {"Z", "z"}) {
    SCOPED_TRACE(reply);
    reset_tanker_working_set();
    tpcm.v1.DWTONS = 0.0f;
    ConsoleSession s({"1", "100000", reply});
    open_sub_page(tpcm.v1);
    EXPECT_EQ(tpcm.LBACK, kTankerReplaceAll);
    for (const Field& f : kFields) EXPECT_NE(tpcm.v1.*f.member, 1.5f) << f.letter;
    EXPECT_FLOAT_EQ(tpcm.v1.DWTONS, 224000.0f);
    EXPECT_NEAR(tpcm.v1.DISPL, 223822.0f, 1.0f);
    EXPECT_EQ(tpcm.v1.DRAFT, 40.0f);
  }
  // Metric: the deadweight back in metric tons, the estimate at 12.192 m.
  reset_tanker_working_set();
  tpcm.NUNTS = kUnitsMetric;
  tpcm.v1.DWTONS = 0.0f;
  tpcm.v1.DRAFT = 0.0f;
  ConsoleSession s({"1", "100000", "", "2", "12.192", "Z"});  // past the draft warning
  open_sub_page(tpcm.v1);
  EXPECT_NEAR(tpcm.v1.DWTONS, 101605.0f, 1.0f);
  EXPECT_NEAR(tpcm.v1.DISPL, 101524.0f, 1.0f);
  EXPECT_EQ(s.keys_left(), 0u);
}

// The working set comes from the vessel at the first opening; without a
// deadweight nothing is estimated until one is typed.
TEST_F(Tanker, FirstOpeningWithoutDeadweightShowsTheStoredValues) {
  tpcm.v1.DWTONS = 0.0f;
  tpcm.v1.DISPL = 5000.0f;
  tpcm.v1.DRAFT = 12.5f;
  const VesselBlock before = tpcm.v1;
  ConsoleSession s({""});
  open_sub_page(tpcm.v1);
  EXPECT_EQ(tpcm.LBACK, 0);
  EXPECT_EQ(std::memcmp(&before, &tpcm.v1, sizeof before), 0);
  const std::string& sc = s.screen();
  EXPECT_NE(sc.find(" A. Vessel Displacement       5000. Kips  L. Freeboard-based load...     1.5%\n"),
            std::string::npos)
      << sc;
  EXPECT_NE(sc.find("     tanker property estimates:    2. Simulation Draft ...   12.50  feet"), std::string::npos);
  EXPECT_EQ(count_of(sc, "Requested"), 0u);
}

// The reference tanker on the screen, line by line where the layout is fixed.
TEST_F(Tanker, TableLayout) {
  ConsoleSession s({""});
  open_sub_page(tpcm.v1);
  const std::string expected =
      std::string(platform::kClearMark) +
      "\n\n"
      " >>> Independent variables for     1. Deadweight (DWT)....  100000. Long Tons\n"
      "     tanker property estimates:    2. Simulation Draft ...   40.00  feet           \n"
      "\n"
      " A. Vessel Displacement     223822. Kips  L. Freeboard-based load...    72.7%\n"
      " B. Displacement-based load     84.1%     M. Draft-based load.......    85.4%\n"
      "\n"
      " C. Length (LPP) ..........   796.80      N. Transverse KM .........    60.87\n"
      " D. Beam ..................   138.11      O. Longitudinal KM .......  1140.41\n"
      " E. Draft .................    40.00      P. VKB ...................    20.63\n";
  EXPECT_EQ(s.screen().substr(0, expected.size()), expected);
  EXPECT_NE(s.screen().find(" H. Yaw Gyradius .........."), std::string::npos);
  EXPECT_NE(s.screen().find(" I. Water Plane Area ......    95708.     S. Deadweight (DWT) ......   100000.\n"),
            std::string::npos);
  EXPECT_NE(s.screen().find("\n >>> Change items 1 or 2 for new estimates or input letter(s) (\"ACD...\")\n"
                            "     to select individual replacements (or \"Z\" to replace all);\n"
                            "     \"?\" for help, <Return> to continue WITHOUT replacement: "),
            std::string::npos);
}

// A deadweight of 1500 long tons warns at every estimate; aborting keeps it.
class SmallTanker : public Tanker {
 protected:
  void SetUp() override {
    Tanker::SetUp();
    tpcm.v1.DWTONS = 1500.0f / 0.44642857f;
    tpcm.v1.DRAFT = 10.0f;
  }
};

TEST_F(SmallTanker, RepliesDecideWhetherToEstimateAgain) {
  struct Row {
    std::vector<std::string> keys;
    std::size_t estimates, tables, helps;
    std::int32_t lback;
  };
  const std::vector<Row> rows = {
      {{"A", " 7", "A", ""}, 2, 2, 0, 0},  // a blank and 7: estimate again
      {{"A", "7"}, 1, 1, 0, kTankerLetters},  // 7 alone holds no letter: leave
      {{"A", "?", "", ""}, 1, 2, 1, 0},       // help, then the table without estimating
      {{"A", "1x"}, 1, 1, 0, 0},              // no whole number: leave
      {{"A", "2", "11", "A", "Y"}, 2, 2, 0, kTankerLetters},  // V to Y are ignored
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.keys[1]);
    reset_tanker_working_set();
    const VesselBlock before = tpcm.v1;
    ConsoleSession s(r.keys);
    open_sub_page(tpcm.v1);
    EXPECT_EQ(s.keys_left(), 0u);
    EXPECT_EQ(tpcm.LBACK, r.lback);
    EXPECT_EQ(count_of(s.screen(), " ++> Requested deadweight is less than 2000 long tons."), r.estimates);
    EXPECT_EQ(count_of(s.screen(), " >>> Independent variables for"), r.tables);
    EXPECT_EQ(count_of(s.screen(), " \n Press <RETURN> to continue: "), r.helps);
    EXPECT_EQ(std::memcmp(&before, &tpcm.v1, sizeof before), 0);
  }
}

// One working set for the run and both vessels, never converted.
TEST_F(Tanker, WorkingSetOutlivesTheOpeningAndServesTheTug) {
  tpcm.v1.DRAFT = 30.0f;
  ConsoleSession s({"1", "50000", ""});
  open_sub_page(tpcm.v1);
  EXPECT_EQ(s.keys_left(), 0u);
  tpcm.v2.DWTONS = 10000.0f;
  tpcm.v2.DRAFT = 3.0f;
  const VesselBlock tug = tpcm.v2;
  s.keyboard({""});
  open_sub_page(tpcm.v2);
  EXPECT_NE(s.screen().find("1. Deadweight (DWT)....   50000. Long Tons"), std::string::npos);
  EXPECT_NE(s.screen().find("2. Simulation Draft ...   30.00"), std::string::npos);
  EXPECT_EQ(std::memcmp(&tug, &tpcm.v2, sizeof tug), 0);
  // S stores the working deadweight in kips.
  s.keyboard({"S"});
  open_sub_page(tpcm.v2);
  EXPECT_FLOAT_EQ(tpcm.v2.DWTONS, 50000.0f / 0.44642857f);

  // A switch to metric units: the working draft of 30 is now taken as
  // 30 m, beyond the full-load draft.
  tpcm.NUNTS = kUnitsMetric;
  s.keyboard({"", ""});
  open_sub_page(tpcm.v1);
  EXPECT_EQ(count_of(s.screen(), " ++> Requested draft is greater than the maximum"), 1u);
  EXPECT_EQ(s.keys_left(), 0u);
}

// Only the first 20 characters of a reply count.
TEST_F(Tanker, OnlyTwentyLettersCount) {
  const VesselBlock before = tpcm.v1;
  ConsoleSession s({"ABCDEFGHIJKLMNOPQRSTUVWXY"});
  open_sub_page(tpcm.v1);
  EXPECT_NE(tpcm.v1.XWNDAR, 1.5f);  // T, the twentieth
  EXPECT_EQ(tpcm.v1.YWNDAR, 1.5f);  // U, the twenty-first
  EXPECT_TRUE(only_letters_changed(before, "ABCDEFGHIJKLMNOPQRST"));
}

TEST(Entest, ClassifiesTheReply) {
  struct Row {
    std::string reply;
    std::int32_t lback;
    std::string letters;  // up to the blank that ends them
  };
  const std::vector<Row> rows = {
      {"", 0, ""},
      {"Z", kTankerReplaceAll, ""},
      {"zebra", kTankerReplaceAll, ""},
      {"?", kNavHelp, ""},
      {"?3", kNavHelp, ""},
      {"1", 1, ""},
      {"2", 2, ""},
      {" 7", 7, ""},
      {"1 2", 12, ""},
      {"1x", 0, ""},
      {"2,A", 0, ""},
      {"7", kTankerLetters, ""},
      {"a,g;q", kTankerLetters, "AGQ"},
      {"Vwxy", kTankerLetters, "VWXY"},
      {"#Az9Z", kTankerLetters, "A"},
      {"abcdefghijklmnopqrstuvw", kTankerLetters, "ABCDEFGHIJKLMNOPQRST"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.reply);
    ConsoleSession s({r.reply});
    std::int32_t LBACK = 99;
    char CHARAY[40];
    std::memset(CHARAY, '*', sizeof CHARAY);
    ENTEST(LBACK, platform::kScreenUnit, platform::kKeyboardUnit, CHARAY);
    EXPECT_EQ(LBACK, r.lback);
    if (r.lback == kTankerLetters) {
      const std::string got(CHARAY, sizeof CHARAY);
      EXPECT_EQ(got.substr(0, got.find(' ')), r.letters);
    }
  }
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
