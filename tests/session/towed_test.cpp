// The session loop in-process: the page slots and their titles, and every
// jump target walked by TOWED.
// Whole sessions of the editor executable are in editor_session_test.cpp.
#include <gtest/gtest.h>

#include <bit>
#include <regex>
#include <string>
#include <vector>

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
namespace HARLOX_UNIT_ID {

using testing::ConsoleSession;

// These tests check the edition's identity values, the table that ties each slot number to a page
// routine, and the page order a session follows. The slot tests set the shared global record by
// hand, list one page to a file through unit 1 and compare its first line with a title written out
// in the test. The session tests instead feed keystrokes to TOWED and read the visited page
// numbers back from the screen text. Since the record is global, each test that shows pages resets
// it before setting its own fields.
std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
std::string stars(int n) { return std::string(static_cast<std::size_t>(n), '*'); }


// ---- The edition's identity --------------------------------------------------

TEST(Towtop, FillsTheIdentityBlankPadded) {
  // The fields start as "x" and the numbers as zero, so a value that TOWTOP failed to write, or
  // wrote without blank padding, shows up in the comparisons.
  FText<8> name("x");
  FText<12> edprg("x"), datfil("x"), bakfil("x");
  float vernq = 0.0f;
  std::int32_t creatq = 0, iyearq = 0, cmputq = 0;
  TOWTOP(name, edprg, datfil, bakfil, vernq, creatq, iyearq, cmputq);
  EXPECT_EQ(name.view(), "Harlox  ");
  EXPECT_EQ(edprg.view(), "VOSTREL     ");
  EXPECT_EQ(datfil.view(), "HARDAT      ");
  EXPECT_EQ(bakfil.view(), "HARBAK      ");
  // The bits are compared rather than a decimal, so only the exact single-precision value nearest
  // 6.8 passes.
  EXPECT_EQ(std::bit_cast<std::uint32_t>(vernq), 0x40D9999Au);
  EXPECT_EQ(creatq, 10);
  EXPECT_EQ(iyearq, 2020);
  EXPECT_EQ(cmputq, 5);
}

// ---- The slot table ----------------------------------------------------------

struct SlotRow {
  std::int32_t slot;
  // Empty for a slot without a page; the tests derive the expected slot_has_page answer from this.
  std::string routine;
  // The page's title line, leading blanks included; "" for a slot without a
  // page and for the pages whose listing starts otherwise.
  std::string title;
};

// Every page's title line, written out here from the page descriptions.
const std::vector<SlotRow> kSlotRows = {
    {1, "STATIC", blanks(19) + " ****  Page 1: Site conditions  ****"},
    {2, "VESEL1", " " + stars(14) + "  Page 2: Barge Hydrostatic Characteristics  " + stars(14)},
    {3, "VESEL2", " " + stars(12) + "  Page 3: Barge Gyradii and Bilge Specifications  " + stars(12)},
    {4, "VESEL3", " " + stars(11) + "  Page 4: Barge Period and Damping Specifications  " + stars(11)},
    {5, "LOWVES", blanks(3) + "****  Page 5: Barge Low-Frequency Dynamics Characteristics  ****"},
    {6, "", ""},
    {7, "EXTFRC", blanks(3) + "****  Page 7: Barge External Force/Moment Specification  ****"},
    {8, "AREAS", " ****  Page 8: Barge Environmental Area, Moment and Enhancement Data  ****"},
    {9, "VESEL1", " " + stars(15) + "  Page 9: Tug Hydrostatic Characteristics  " + stars(15)},
    {10, "VESEL2", " " + stars(12) + "  Page 10: Tug Gyradii and Bilge Specifications  " + stars(12)},
    {11, "VESEL3", " " + stars(12) + "  Page 11: Tug Period and Damping Specifications  " + stars(12)},
    {12, "", ""},
    {13, "CYLNDR", blanks(17) + " ****  Page 13: Member Particulars  ****"},
    {14, "LOWVES", blanks(3) + "****  Page 14: Tug Low-Frequency Dynamics Characteristics  ****"},
    {15, "", ""},
    {16, "AREAS", " ****  Page 16: Tug Environmental Area, Moment and Enhancement Data  ****"},
    {17, "TOWLIN", ""},  // the towline page itself
    {18, "", ""},
    {19, "", ""},
    {20, "ONELEG", ""},  // the subline page itself
    {21, "QUASCK", blanks(12) + "****  Page 21: Low-frequency dynamics selection  ****"},
    {22, "WIND", blanks(19) + "****  Page 22: Wind Conditions  ****"},
    {23, "CURENT", blanks(17) + "****  Page 23: Current Conditions  ****"},
    {24, "EXTEND", blanks(2) + "****  Page 24: Line Extension / Regular wave characteristics  ****"},
    {25, "MORREG", blanks(13) + "****  Page 25: Regular Wave Characteristics  ****"},
    {26, "MORRAN", blanks(10) + " ****  Page 26: Irregular wave specifications  ****"},
    {27, "SWELL", blanks(15) + " ****  Page 27: Background swell characteristics  ***"},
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
  }
  // Both sides of the valid range 1 to 30 are tried; a number outside it must give an empty name
  // and no page.
  for (std::int32_t outside : {0, -1, 31, 100}) {
    EXPECT_FALSE(slot_has_page(outside));
    EXPECT_EQ(slot_routine(outside), "");
  }
}

// A page, listed, writes its title line first; the hull-type pages' centred
// titles are 74 columns wide.
TEST(SlotTable, WiredPagesWriteTheirTitleFirst) {
  for (const SlotRow& r : kSlotRows) {
    if (r.title.empty()) continue;
    SCOPED_TRACE("slot " + std::to_string(r.slot));
    ConsoleSession s;  // a listed page reads nothing
    reset_tpcm();
    // Unit 1 must be open before the page is shown, because EDUNIT sends the listing there.
    // Replace gives each page a fresh file, so the first line belongs to this slot alone.
    ASSERT_EQ(platform::units().open(1, "VAVEV.ktxt", platform::Form::Formatted, platform::Disp::Replace), 0);
    tpcm.LCOPY = 1;
    tpcm.EDUNIT = 1;
    show_slot_page(r.slot);
    // Closing comes before reading, so that the whole listing is in the file.
    platform::units().close(1);
    const std::string listing = ConsoleSession::read_file(s.dir() / "VAVEV.ktxt");
    EXPECT_EQ(listing.substr(0, listing.find('\n')), r.title);
    EXPECT_EQ(tpcm.LBACK, 0);
    // Showing the page moves LCOPY from 1 to 2, so it has to be set to 1 again before every
    // listing.
    EXPECT_EQ(tpcm.LCOPY, 2);
    // Slots 2 and 9 share this routine. For slot 2 the width is 1 blank, 14 stars, 45 characters
    // of text with its blanks, and 14 stars, which makes 74; the shorter tug text gets 15 stars a
    // side.
    if (r.routine == "VESEL1") {
      EXPECT_EQ(r.title.size(), 74u);
    }
  }
  reset_tpcm();
}

// With LEXTND set, slot 25 no longer shows the regular wave title from the table, and the creator
// code then chooses between two extension titles.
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
  // LBACK and IPAG get recognisable values first, so the test can tell an untouched record from
  // one that was reset or navigated.
  tpcm.LBACK = kNavJump;
  tpcm.IPAG = 12;
  for (std::int32_t slot : {6, 12, 15, 18, 19, 0, 31}) show_slot_page(slot);
  EXPECT_EQ(s.screen(), "");
  EXPECT_EQ(tpcm.LBACK, kNavJump);
  EXPECT_EQ(tpcm.IPAG, 12);
}

// ---- TOWED: where every jump lands ------------------------------------------------

// Runs one session in a fresh folder and returns the pages shown, read from
// their title lines, and the stop status.
struct Session {
  std::string pages;
  // Stays at -100 if TOWED returns without a program stop, which keeps a normal return distinct
  // from running out of input.
  int status = -100;
};

// All three resets come before TOWED so that nothing carries over from an earlier session. The
// keys are finite, so a session that wants more input ends in a ProgramStop, whose status is kept
// while the screen text remains readable.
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
  // Needs four or more stars, blanks, then "Page" and a number, so "****  Page 27: ..." yields 27.
  // Shorter runs of stars before the word do not count.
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
  // A jump to a slot that is empty or does not apply moves on to the next usable page, as J12 to
  // 14 and J22 to 24, except that J6 falls back to 5. Numbers outside 1 to 30 land on page 1.
  const std::vector<std::pair<std::string, std::string>> rows = {
      {"J", "1"},    {"J0", "1"},   {"J1", "1"},   {"J2", "2"},   {"J3", "3"},   {"J4", "4"},   {"J5", "5"},
      {"J6", "5"},   {"J7", "7"},   {"J8", "8"},   {"J9", "9"},   {"J10", "10"}, {"J11", "11"}, {"J12", "14"},
      {"J13", "14"}, {"J14", "14"}, {"J15", "16"}, {"J16", "16"}, {"J17", "17"}, {"J18", "20"}, {"J19", "20"},
      {"J20", "20"}, {"J21", "21"}, {"J22", "24"}, {"J23", "24"}, {"J24", "24"}, {"J25", "25"}, {"J26", "26"},
      {"J27", "27"}, {"J28", "28"}, {"J29", "29"}, {"J30", "30"}, {"J31", "1"},  {"J99", "1"},  {"J-5", "1"},
  };
  for (const auto& [key, page] : rows) {
    SCOPED_TRACE(key);
    // "C" brings up page 1 and the jump adds one more, so J7 gives "1 7" and J1 gives "1 1".
    const Session r = run_session({"C", key});
    EXPECT_EQ(r.status, platform::kExitInputEnded);
    EXPECT_EQ(r.pages, "1 " + page);
  }
}

TEST(Towed, ForwardAndBackThroughTheWholeChain) {
  std::vector<std::string> keys = {"C"};
  // Page 1 plus 25 empty answers makes 26 titles: the 22 pages of the chain, then 1 to 4 again
  // after page 30. The 25 "B" answers start from that page 4, wrap from 1 back to 30 and skip the
  // same slots, for example from 7 straight to 5.
  for (int i = 0; i < 25; ++i) keys.push_back("");
  for (int i = 0; i < 25; ++i) keys.push_back("B");
  const Session r = run_session(keys);
  EXPECT_EQ(r.status, platform::kExitInputEnded);
  const std::string forward = "1 2 3 4 5 7 8 9 10 11 14 16 17 20 21 24 25 26 27 28 29 30 1 2 3 4";
  const std::string back = "3 2 1 30 29 28 27 26 25 24 21 20 17 16 14 11 10 9 8 7 5 4 3 2 1";
  EXPECT_EQ(r.pages, forward + " " + back);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
