// The session loop in-process: the page slots and their titles, the page
// contract the placeholder keeps, and every jump target walked by TOWED.
// Whole sessions of the editor executable are in editor_session_test.cpp.
#include <gtest/gtest.h>

#include <bit>
#include <regex>
#include <string>
#include <vector>

#include "pages/placeholder.hpp"
#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/datafile.hpp"
#include "records/lowcof.hpp"
#include "records/tpcm.hpp"
#include "session/endsession.hpp"
#include "session/identity.hpp"
#include "session/slots.hpp"
#include "session/towed.hpp"
#include "session/towtop.hpp"
#include "support/check_messages.hpp"
#include "support/console_session.hpp"
#include "util/dialogue.hpp"

namespace harlox {
namespace {

using testing::ConsoleSession;
using testing::count_of;

std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
std::string stars(int n) { return std::string(static_cast<std::size_t>(n), '*'); }


// ---- The edition's identity --------------------------------------------------

TEST(Towtop, FillsTheIdentityBlankPadded) {
  FText<8> name("x");
  FText<12> edprg("x"), datfil("x"), bakfil("x");
  float vernq = 0.0f;
  std::int32_t creatq = 0, iyearq = 0, cmputq = 0;
  TOWTOP(name, edprg, datfil, bakfil, vernq, creatq, iyearq, cmputq);
  EXPECT_EQ(name.view(), "Harlox  ");
  EXPECT_EQ(edprg.view(), "VOSTREL     ");
  EXPECT_EQ(datfil.view(), "HARDAT      ");
  EXPECT_EQ(bakfil.view(), "HARBAK      ");
  EXPECT_EQ(std::bit_cast<std::uint32_t>(vernq), 0x40D9999Au);
  EXPECT_EQ(creatq, 10);
  EXPECT_EQ(iyearq, 2020);
  EXPECT_EQ(cmputq, 5);
}

// ---- The slot table ----------------------------------------------------------

struct SlotRow {
  std::int32_t slot;
  std::string routine;
  std::string title;   // as the page (or its placeholder) shows it; "" for a slot without one
  bool wired = false;  // the real page is called, not the placeholder
};

// Every page's title line, written out here from the page descriptions.
const std::vector<SlotRow> kSlotRows = {
    {1, "STATIC", blanks(19) + " ****  Page 1: Site conditions  ****", true},
    {2, "VESEL1", " " + stars(14) + "  Page 2: Barge Hydrostatic Characteristics  " + stars(14), true},
    {3, "VESEL2", " " + stars(12) + "  Page 3: Barge Gyradii and Bilge Specifications  " + stars(12), true},
    {4, "VESEL3", " " + stars(11) + "  Page 4: Barge Period and Damping Specifications  " + stars(11), true},
    {5, "LOWVES", blanks(3) + "****  Page 5: Barge Low-Frequency Dynamics Characteristics  ****", true},
    {6, "", ""},
    {7, "EXTFRC", blanks(3) + "****  Page 7: Barge External Force/Moment Specification  ****", true},
    {8, "AREAS", " ****  Page 8: Barge Environmental Area, Moment and Enhancement Data  ****", true},
    {9, "VESEL1", " " + stars(15) + "  Page 9: Tug Hydrostatic Characteristics  " + stars(15), true},
    {10, "VESEL2", " " + stars(12) + "  Page 10: Tug Gyradii and Bilge Specifications  " + stars(12), true},
    {11, "VESEL3", " " + stars(12) + "  Page 11: Tug Period and Damping Specifications  " + stars(12), true},
    {12, "", ""},
    {13, "CYLNDR", blanks(17) + " ****  Page 13: Member Particulars  ****", true},
    {14, "LOWVES", blanks(3) + "****  Page 14: Tug Low-Frequency Dynamics Characteristics  ****", true},
    {15, "", ""},
    {16, "AREAS", " ****  Page 16: Tug Environmental Area, Moment and Enhancement Data  ****", true},
    {17, "TOWLIN", ""},  // the towline page itself
    {18, "", ""},
    {19, "", ""},
    {20, "ONELEG", ""},  // the subline page itself
    {21, "QUASCK", blanks(12) + "****  Page 21: Low-frequency dynamics selection  ****", true},
    {22, "WIND", blanks(19) + "****  Page 22: Wind Conditions  ****", true},
    {23, "CURENT", blanks(17) + "****  Page 23: Current Conditions  ****", true},
    {24, "EXTEND", blanks(2) + "****  Page 24: Line Extension / Regular wave characteristics  ****", true},
    {25, "MORREG", blanks(13) + "****  Page 25: Regular Wave Characteristics  ****", true},
    {26, "MORRAN", blanks(10) + " ****  Page 26: Irregular wave specifications  ****", true},
    {27, "SWELL", blanks(15) + " ****  Page 27: Background swell characteristics  ***", true},
    {28, "MOROT1", ""},  // the output options pages themselves
    {29, "MOROT2", ""},
    {30, "TOWFIN", ""},  // the End of Session page itself
};

TEST(SlotTable, EverySlotNamesItsPageAndTitle) {
  reset_tpcm();
  for (const SlotRow& r : kSlotRows) {
    SCOPED_TRACE("slot " + std::to_string(r.slot));
    EXPECT_EQ(slot_routine(r.slot), r.routine);
    EXPECT_EQ(slot_has_page(r.slot), !r.routine.empty());
    EXPECT_EQ(slot_is_placeholder(r.slot), !r.title.empty() && !r.wired);
    EXPECT_EQ(slot_title(r.slot), r.wired ? "" : r.title);
  }
  for (std::int32_t outside : {0, -1, 31, 100}) {
    EXPECT_FALSE(slot_has_page(outside));
    EXPECT_EQ(slot_routine(outside), "");
  }
}

// A wired page, listed, writes its title line first; the hull-type pages'
// centred titles are 74 columns wide.
TEST(SlotTable, WiredPagesWriteTheirTitleFirst) {
  for (const SlotRow& r : kSlotRows) {
    if (!r.wired) continue;
    SCOPED_TRACE("slot " + std::to_string(r.slot));
    ConsoleSession s;  // a listed page reads nothing
    reset_tpcm();
    ASSERT_EQ(platform::units().open(1, "VAVEV.ktxt", platform::Form::Formatted, platform::Disp::Replace), 0);
    tpcm.LCOPY = 1;
    tpcm.EDUNIT = 1;
    show_slot_page(r.slot);
    platform::units().close(1);
    const std::string listing = ConsoleSession::read_file(s.dir() / "VAVEV.ktxt");
    EXPECT_EQ(listing.substr(0, listing.find('\n')), r.title);
    EXPECT_EQ(tpcm.LBACK, 0);
    EXPECT_EQ(tpcm.LCOPY, 2);
    if (r.routine == "VESEL1") {
      EXPECT_EQ(r.title.size(), 74u);
    }
  }
  reset_tpcm();
}

TEST(SlotTable, RegularWavePageBecomesTheExtensionPage) {
  const std::vector<std::pair<std::int32_t, std::string>> rows = {
      {kCreatorHarlox, blanks(12) + "****  Page 25: Line Extension Characteristics  ****"},
      {kCreatorViza, blanks(12) + "****  Page 25: Viza Extension Characteristics  ****"},
  };
  for (const auto& [creator, title] : rows) {
    ConsoleSession s;
    reset_tpcm();
    tpcm.v1.LEXTND = 1;
    tpcm.CREATR = creator;
    ASSERT_EQ(platform::units().open(1, "VAVEV.ktxt", platform::Form::Formatted, platform::Disp::Replace), 0);
    tpcm.LCOPY = 1;
    tpcm.EDUNIT = 1;
    show_slot_page(25);
    platform::units().close(1);
    const std::string listing = ConsoleSession::read_file(s.dir() / "VAVEV.ktxt");
    EXPECT_EQ(listing.substr(0, listing.find('\n')), title);
  }
  reset_tpcm();
}

TEST(SlotTable, AnEmptySlotDoesNothing) {
  ConsoleSession s;
  reset_tpcm();
  tpcm.EDUNIT = platform::kScreenUnit;
  tpcm.LBACK = kNavJump;
  tpcm.IPAG = 12;
  for (std::int32_t slot : {6, 12, 15, 18, 19, 0, 31}) show_slot_page(slot);
  EXPECT_EQ(s.screen(), "");
  EXPECT_EQ(tpcm.LBACK, kNavJump);
  EXPECT_EQ(tpcm.IPAG, 12);
}

// ---- The placeholder page ------------------------------------------------------

class Placeholder : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_tpcm();
    tpcm.EDUNIT = platform::kScreenUnit;
  }
  void TearDown() override { reset_tpcm(); }
  const std::string title = "   ****  Page 7: Barge External Force/Moment Specification  ****";
};

TEST_F(Placeholder, ListingWritesTheTitleOnceAndMovesOn) {
  ConsoleSession s;  // no keyboard lines: a read would end the program
  ASSERT_EQ(platform::units().open(1, "VAVEV.ktxt", platform::Form::Formatted, platform::Disp::Replace), 0);
  tpcm.EDUNIT = 1;
  tpcm.LCOPY = 3;
  tpcm.LBACK = kNavJump;  // a stale code from before the pass
  placeholder_page(title);
  platform::units().close(1);
  EXPECT_EQ(tpcm.LBACK, 0);
  EXPECT_EQ(tpcm.LCOPY, 4);
  const std::string listing = ConsoleSession::read_file(s.dir() / "VAVEV.ktxt");
  EXPECT_EQ(count_of(listing, title), 1u);
  EXPECT_NE(listing.find("cannot be edited yet"), std::string::npos);
  EXPECT_EQ(listing.find("Enter number of selection"), std::string::npos);
  EXPECT_EQ(s.screen(), "");
}

TEST_F(Placeholder, HelpAndItemNumbersShowThePageAgain) {
  ConsoleSession s({"?3", "", "4", "?", "", "S"});
  tpcm.IPAG = 0;
  placeholder_page(title);
  EXPECT_EQ(tpcm.LBACK, kNavSkip);
  EXPECT_EQ(s.keys_left(), 0u);
  const std::string& sc = s.screen();
  EXPECT_EQ(count_of(sc, title), 4u);
  EXPECT_EQ(count_of(sc, " ++> Sorry, no help for this line..."), 2u);
  EXPECT_EQ(count_of(sc, " ++> Item Number   3"), 1u);
  EXPECT_EQ(count_of(sc, "Press <RETURN> to continue: "), 2u);
  EXPECT_EQ(count_of(sc, platform::kClearMark), 6u);  // 4 pages, 2 help screens
}

struct NavRow {
  std::vector<std::string> keys;
  std::int32_t lback;
  std::int32_t ipag;
};

TEST_F(Placeholder, PassesEveryNavigationCodeOn) {
  const std::vector<NavRow> rows = {
      {{""}, 0, 0},           {{"B"}, kNavBack, 0},     {{"F"}, kNavFirst, 0},   {{"L"}, kNavLast, 0},
      {{"E"}, kNavExecute, 0}, {{"J12"}, kNavJump, 12}, {{"J"}, kNavJump, 0},    {{"!"}, kNavSame, 0},
      {{"H", ""}, kNavSame, 0}, {{"M"}, kNavM, 0},      {{"-1"}, kNavBack, 1},
  };
  for (const NavRow& r : rows) {
    SCOPED_TRACE(r.keys.front());
    ConsoleSession s(r.keys);
    tpcm.IPAG = 0;
    placeholder_page(title);
    EXPECT_EQ(tpcm.LBACK, r.lback);
    EXPECT_EQ(tpcm.IPAG, r.ipag);
    EXPECT_EQ(s.keys_left(), 0u);
  }
}

// ---- TOWED: where every jump lands ------------------------------------------------

// Runs one session in a fresh folder and returns the pages shown, read from
// their title lines, and the stop status.
struct Session {
  std::string pages;
  int status = -100;
};

Session run_session(const std::vector<std::string>& keys) {
  ConsoleSession s(keys);
  reset_tpcm();
  reset_lowcof();
  reset_endsession();
  Session out;
  try {
    TOWED();
  } catch (const platform::ProgramStop& stop) {
    out.status = stop.status;
  }
  static const std::regex title(R"(\*{4,} +Page (\d+))");
  const std::string& sc = s.screen();
  for (std::sregex_iterator it(sc.begin(), sc.end(), title), end; it != end; ++it) {
    if (!out.pages.empty()) out.pages += ' ';
    out.pages += (*it)[1].str();
  }
  return out;
}

// A new case: no semisubmersible-like vessel, low-frequency dynamics on,
// neither the wind nor the current page applies.
TEST(Towed, EveryJumpNumberLandsOnItsPage) {
  const std::vector<std::pair<std::string, std::string>> rows = {
      {"J", "1"},    {"J0", "1"},   {"J1", "1"},   {"J2", "2"},   {"J3", "3"},   {"J4", "4"},   {"J5", "5"},
      {"J6", "5"},   {"J7", "7"},   {"J8", "8"},   {"J9", "9"},   {"J10", "10"}, {"J11", "11"}, {"J12", "14"},
      {"J13", "14"}, {"J14", "14"}, {"J15", "16"}, {"J16", "16"}, {"J17", "17"}, {"J18", "20"}, {"J19", "20"},
      {"J20", "20"}, {"J21", "21"}, {"J22", "24"}, {"J23", "24"}, {"J24", "24"}, {"J25", "25"}, {"J26", "26"},
      {"J27", "27"}, {"J28", "28"}, {"J29", "29"}, {"J30", "30"}, {"J31", "1"},  {"J99", "1"},  {"J-5", "1"},
  };
  for (const auto& [key, page] : rows) {
    SCOPED_TRACE(key);
    const Session r = run_session({"C", key});
    EXPECT_EQ(r.status, platform::kExitInputEnded);
    EXPECT_EQ(r.pages, "1 " + page);
  }
}

TEST(Towed, ForwardAndBackThroughTheWholeChain) {
  std::vector<std::string> keys = {"C"};
  for (int i = 0; i < 25; ++i) keys.push_back("");
  for (int i = 0; i < 25; ++i) keys.push_back("B");
  const Session r = run_session(keys);
  EXPECT_EQ(r.status, platform::kExitInputEnded);
  const std::string forward = "1 2 3 4 5 7 8 9 10 11 14 16 17 20 21 24 25 26 27 28 29 30 1 2 3 4";
  const std::string back = "3 2 1 30 29 28 27 26 25 24 21 20 17 16 14 11 10 9 8 7 5 4 3 2 1";
  EXPECT_EQ(r.pages, forward + " " + back);
}

}  // namespace
}  // namespace harlox
