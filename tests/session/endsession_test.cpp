// The End of Session page: its menu and choices, the help notes, the settings
// it forces on every visit, the start and end of the listing pass, and the way
// the pre-run checks gate an execution.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/datafile.hpp"
#include "records/tpcm.hpp"
#include "session/endsession.hpp"
#include "session/newcase.hpp"
#include "support/check_messages.hpp"
#include "support/console_session.hpp"
#include "util/dialogue.hpp"
#include "util/output.hpp"
#include "util/report.hpp"

namespace {
namespace HARLOX_UNIT_ID {

using namespace harlox;
using harlox::testing::CaseName;
using harlox::testing::ConsoleSession;
using harlox::testing::count_of;
namespace fs = std::filesystem;

// Each test fills the global tpcm record, runs one or more visits to the page through page(), then
// reads the outcome from LBACK, the captured screen, the connected units and the files written.
// The page also keeps state of its own between visits, which is why several tests call page()
// twice and alter LCOPY and LBACK in between, playing the part of the session loop.
class EndOfSession : public ::testing::Test {
 protected:
  // Both resets come first, because the record and the page's own memory outlive a test. The
  // header words set afterwards are the same five that exec::make_case stamps again after it has
  // built a new case.
  void SetUp() override {
    reset_tpcm();
    reset_endsession();
    tpcm.NTOGO = 78635;
    tpcm.CREATR = kCreatorHarlox;
    tpcm.CMPUTR = 5;
    tpcm.VERNO = 6.8f;
    tpcm.EDUNIT = platform::kScreenUnit;
  }
  // Resets again so that a listing pass or a record left behind by one test cannot steer the first
  // visit of the next.
  void TearDown() override {
    reset_tpcm();
    reset_endsession();
  }

  // Runs the page with a keyboard script; the status the program stopped
  // with, or nothing when the page returned.
  std::optional<int> page(std::vector<std::string> keys) {
    s_.keyboard(std::move(keys));
    try {
      // A stop of the program arrives as an exception, so it can be told from a plain return: a
      // normal visit gives nullopt, while the failed silent run gives status 1.
      TOWFIN("30");
    } catch (const platform::ProgramStop& st) {
      return st.status;
    }
    return std::nullopt;
  }
  const std::string& screen() const { return s_.screen(); }
  // Counts menu titles in the output of the latest page() call. The text copy test relies on this:
  // it shows a menu in each of two visits and still expects 1 after the second.
  std::size_t menus() const { return count_of(screen(), "****  Page 30: End of Session  ****"); }

  ConsoleSession s_;
};

// Compares the whole screen, so a changed blank line or space fails here first. The final 1 is the
// echo of the scripted key, and choice 1 leaves LBACK at -2, where choice 2 leaves 101.
TEST_F(EndOfSession, MenuOfThisProgram) {
  ASSERT_EQ(page({"1"}), std::nullopt);
  const std::string menu =
      "<<CLS>>\n"
      "                    ****  Page 30: End of Session  ****\n"
      "\n"
      "\n"
      " 1) Exit to operating system and update data file\n"
      " 2) Exit to operating system WITHOUT updating data file\n"
      "\n"
      " 3) Execute simulation in interactive mode\n"
      " 4) Execute simulation in silent mode\n"
      "\n"
      " 5) Produce diskfile of input data\n"
      " 6) Produce \"WAVEOUT\" file containing regular wave kinematics data\n"
      "\n"
      " 7) Import Barge and environment data from an external file\n"
      " 8) Import mooring system data from an external file\n"
      " 9) Import Tug data from an external file\n"
      "\n"
      "  (Press <RETURN> to review data)\n"
      " \n"
      " Enter number of selection (\"H\" for help): 1\n";
  EXPECT_EQ(screen(), menu);
  EXPECT_EQ(tpcm.LBACK, -2);
}

// One row per creator code: which of items 6 to 10 appear and with what wording. Item 7 is always
// there, so its column holds just the noun that varies.
struct MenuCase {
  std::int32_t creator;
  std::int32_t aux_files;  // WriteAuxDatFiles
  bool item6;
  const char* item7;
  bool item8;
  const char* item9;  // "" when not shown
  bool item10;
};
std::string name_of(const MenuCase& m) {
  // The suffix keeps the generated test names unique, which GoogleTest requires: creator 12
  // appears twice, as Creator12 and Creator12WithSupportFiles.
  return "Creator" + std::to_string(m.creator) + (m.aux_files != 0 ? "WithSupportFiles" : "");
}
void PrintTo(const MenuCase& m, std::ostream* os) { *os << name_of(m); }

class MenuVariants : public EndOfSession, public ::testing::WithParamInterface<MenuCase> {};

// Choice 2 is used to leave because it is on the menu for each creator in the table, and its 101
// shows that the menu was read and answered normally.
TEST_P(MenuVariants, ItemsByCreatorCode) {
  const MenuCase& m = GetParam();
  tpcm.CREATR = m.creator;
  tpcm.v1.WriteAuxDatFiles = m.aux_files;
  ASSERT_EQ(page({"2"}), std::nullopt);
  EXPECT_EQ(screen().find(" 6) Produce") != std::string::npos, m.item6);
  EXPECT_NE(screen().find(std::string(" 7) Import ") + m.item7 + " and environment data from an external file\n"),
            std::string::npos);
  EXPECT_EQ(screen().find(" 8) Import mooring system") != std::string::npos, m.item8);
  // An empty item9 turns the check round: the text " 9) " must then be absent altogether.
  if (*m.item9 != '\0') {
    EXPECT_NE(screen().find(std::string(" 9) Import ") + m.item9 + " data from an external file\n"), std::string::npos);
  } else {
    EXPECT_EQ(screen().find(" 9) "), std::string::npos);
  }
  // Item 10 starts at the left margin after a blank line, unlike the one-digit items with their
  // leading space, so the search includes both newlines.
  EXPECT_EQ(screen().find("\n\n10) Chain to Bristalon\n") != std::string::npos, m.item10);
  EXPECT_EQ(tpcm.LBACK, 101);
}

// Creator 12 stands with and without support files to show that the flag brings in item 10.
// Creator 16 has the flag set and still gets no item 10, so the flag alone is not enough.
INSTANTIATE_TEST_SUITE_P(Creators, MenuVariants,
                         ::testing::Values(MenuCase{1, 0, true, "Vessel", false, "", false},
                                           MenuCase{6, 0, true, "Vessel", false, "", false},
                                           MenuCase{7, 0, false, "Vessel", true, "", false},
                                           MenuCase{9, 0, false, "Vessel", true, "", false},
                                           MenuCase{12, 0, true, "Vessel", true, "", false},
                                           MenuCase{12, 1, true, "Vessel", true, "", true},
                                           MenuCase{13, 0, true, "Tanker", true, "Buoy", false},
                                           MenuCase{15, 3, true, "Vessel", true, "", true},
                                           MenuCase{16, 1, true, "Vessel", false, "", false}),
                         [](const auto& info) { return name_of(info.param); });

// A key with the LBACK and IPAG it must leave. IPAG starts at -5, a value none of the keys stores,
// so a row that expects -5 means the key left the field alone.
struct NavCase {
  const char* typed;
  std::int32_t lback;
  std::int32_t ipag;
};
std::string name_of(const NavCase& n) {
  const std::string typed = n.typed;
  // GoogleTest accepts just letters, digits and underscores in a test name, so the empty key and
  // the exclamation mark need words in their place.
  if (typed.empty()) return "Return";
  return typed == "!" ? "Bang" : typed;
}
void PrintTo(const NavCase& n, std::ostream* os) { *os << '"' << n.typed << '"'; }

class Navigation : public EndOfSession, public ::testing::WithParamInterface<NavCase> {};

// One menu title means the key was accepted at once. A refused key would have brought the menu up
// a second time, as the next test shows.
TEST_P(Navigation, CodesOfZeroAndBelowArePassedOn) {
  tpcm.IPAG = -5;
  ASSERT_EQ(page({GetParam().typed}), std::nullopt);
  EXPECT_EQ(tpcm.LBACK, GetParam().lback);
  EXPECT_EQ(tpcm.IPAG, GetParam().ipag);
  EXPECT_EQ(menus(), 1u);
}

// Return and 0 both give LBACK 0 but differ in IPAG: Return keeps -5, while 0 stores 0. J7 puts 7
// in IPAG, and j12 shows that a small letter and two digits work as well.
INSTANTIATE_TEST_SUITE_P(Letters, Navigation,
                         ::testing::Values(NavCase{"", 0, -5}, NavCase{"0", 0, 0}, NavCase{"B", kNavBack, 0},
                                           NavCase{"F", kNavFirst, 0}, NavCase{"L", kNavLast, 0},
                                           NavCase{"S", kNavSkip, 0}, NavCase{"J7", kNavJump, 7},
                                           NavCase{"j12", kNavJump, 12}, NavCase{"!", kNavSame, -5},
                                           NavCase{"M", kNavM, 0}, NavCase{"X", kNavX, 0}),
                         [](const auto& info) { return name_of(info.param); });

// Four refused numbers and the first showing make 1 + 4 = 5 menus, and the final 2 ends the visit.
// 9 and 10 are items that other creators do have, so the range test must follow the menu shown and
// not a fixed upper limit.
TEST_F(EndOfSession, ChoicesNotOfferedShowTheMenuAgain) {
  tpcm.CREATR = kCreatorViza;
  ASSERT_EQ(page({"9", "10", "12", "99", "2"}), std::nullopt);
  EXPECT_EQ(menus(), 5u);
  EXPECT_EQ(tpcm.LBACK, 101);
}

TEST_F(EndOfSession, TheKinematicsReportIsWrittenAndTheMenuComesBack) {
  tpcm.IUNIT = kReportFileUnit;
  tpcm.DEPTH = 100.0f;
  tpcm.SLPHT = 10.0f;
  tpcm.NWP = 1;
  tpcm.T(1) = 10.0f;
  ASSERT_EQ(page({"6", "1"}), std::nullopt);
  EXPECT_NE(screen().find(" >>> Outputting wave kinematics data..."), std::string::npos);
  EXPECT_EQ(menus(), 2u);
  ASSERT_TRUE(fs::exists("WAVEOUT.ktxt"));
  EXPECT_NE(ConsoleSession::read_file("WAVEOUT.ktxt").find("    10.00     451.96       3.98      45.20      30.42"),
            std::string::npos);
  EXPECT_EQ(tpcm.LBACK, -2);
}

// The empty key answers the pause after the message. The refusal must come before the file is
// opened, since no WAVEOUT.ktxt may be left behind.
TEST_F(EndOfSession, AFailedKinematicsReportReturnsToTheMenu) {
  // No water depth: the report refuses, the editor goes on.
  ASSERT_EQ(page({"6", "", "2"}), std::nullopt);
  EXPECT_NE(screen().find("\n ++> Wave kinematics need positive depth and periods.\n\n \n"
                          " Press <RETURN> to continue: \n"),
            std::string::npos)
      << screen();
  EXPECT_EQ(menus(), 2u);
  EXPECT_FALSE(fs::exists("WAVEOUT.ktxt"));
  EXPECT_EQ(tpcm.LBACK, 101);
}

// Each import takes two empty entries and reports one invalid filename, after which the menu
// returns. Three imports therefore give 3 messages and 1 + 3 = 4 menus.
TEST_F(EndOfSession, ImportChoicesAskForAPathAndComeBack) {
  ASSERT_EQ(page({"7", "", "", "8", "", "", "9", "", "", "2"}), std::nullopt);
  EXPECT_EQ(count_of(screen(), " >>> Invalid Filename!"), 3u);
  EXPECT_EQ(menus(), 4u);
}

// ----- Help notes -----

TEST_F(EndOfSession, AllHelpNotesScreenByScreen) {
  // Five empty keys answer the five pauses of the notes, and the 1 then answers the second menu.
  // With a pause more or less, the keys would shift and the counts below would no longer fit.
  ASSERT_EQ(page({"?", "", "", "", "", "", "1"}), std::nullopt);
  const std::string& sc = screen();
  EXPECT_EQ(count_of(sc, "                  ****  End of Session Notes  ****\n"), 1u);
  EXPECT_EQ(count_of(sc, "Press <RETURN> to continue"), 5u);
  for (const char* item : {"1", "2", "3", "4", "5", "6", "7", "8"}) {
    EXPECT_NE(sc.find(std::string("\n ++> Item Number  ") + item + "\n     "), std::string::npos) << item;
  }
  // Item 9 is on this program's menu but gets no entry in the full notes. Asked for singly, ?9
  // shows the text of item 7.
  EXPECT_EQ(sc.find(" ++> Item Number  9"), std::string::npos);
  EXPECT_EQ(sc.find(" ++> Item Number  10"), std::string::npos);
  EXPECT_EQ(count_of(sc, "(for New Data)"), 2u);  // the file note after items 7 and 8
  EXPECT_EQ(menus(), 2u);
}

// With this creator and the support files on, the notes gain an entry for item 10 and one more
// pause, so the script has six empty keys where the test above has five.
TEST_F(EndOfSession, AllHelpNotesWithChaining) {
  tpcm.CREATR = kCreatorSpm;
  tpcm.v1.WriteAuxDatFiles = 1;
  ASSERT_EQ(page({"?", "", "", "", "", "", "", "1"}), std::nullopt);
  EXPECT_NE(screen().find("\n\n ++> Item Number  10\n     Chains directly to Bristalon"), std::string::npos);
  EXPECT_EQ(count_of(screen(), "Press <RETURN> to continue"), 6u);
}

// A help request for one item, the text that must follow the notes title, and whether the note
// about files comes with it.
struct HelpCase {
  const char* typed;
  const char* first_line;  // the item-number line and what follows it
  bool file_note;
};
// "?7" is the note of item 7.
std::string name_of(const HelpCase& h) { return "Item" + std::string(h.typed + 1); }
void PrintTo(const HelpCase& h, std::ostream* os) { *os << '"' << h.typed << '"'; }

// The notes title, which the item-number line of a single note follows
// directly.
constexpr const char* kNotesTitle = "<<CLS>>\n                  ****  End of Session Notes  ****\n";

class HelpItem : public EndOfSession, public ::testing::WithParamInterface<HelpCase> {};

// The script is the request, one Return for the single pause, and 1 to leave the second menu.
// Joining title and first line into one search string proves that nothing stands between them.
TEST_P(HelpItem, OneNote) {
  ASSERT_EQ(page({GetParam().typed, "", "1"}), std::nullopt);
  EXPECT_NE(screen().find(std::string(kNotesTitle) + GetParam().first_line), std::string::npos) << screen();
  EXPECT_EQ(screen().find("(for New Data)") != std::string::npos, GetParam().file_note);
  EXPECT_EQ(count_of(screen(), "Press <RETURN> to continue"), 1u);
  EXPECT_EQ(menus(), 2u);
}

// The item number is right-aligned here, so one digit has three spaces before it and two digits
// have two. ?10 gets the refusal because the fixture's creator has no item 10, and ?11 gets it as
// a number beyond the menu.
INSTANTIATE_TEST_SUITE_P(
    Items, HelpItem,
    ::testing::Values(
        HelpCase{"?1", " ++> Item Number   1\n     Saves the current *DAT data file", false},
        HelpCase{"?4", " ++> Item Number   4\n     Executes the simulation with its console messages", false},
        HelpCase{"?6", " ++> Item Number   6\n     Writes the file \"WAVEOUT.ktxt\"", false},
        HelpCase{"?7", " ++> Item Number   7\n     Imports vessel and environmental data", true},
        HelpCase{"?9", " ++> Item Number   9\n     Imports vessel and environmental data", true},
        HelpCase{"?8", " ++> Item Number   8\n     Imports an entire mooring system", true},
        HelpCase{"?10", " ++> Item Number  10\n ++> Sorry, no help for this line...\n\n", false},
        HelpCase{"?11", " ++> Item Number  11\n ++> Sorry, no help for this line...\n\n", false}),
    [](const auto& info) { return name_of(info.param); });

// ----- The forced settings of an execution -----

TEST_F(EndOfSession, ForcedSettingsOnEveryVisit) {
  TPCM& t = tpcm;
  t.v1.LSPM = 0;
  t.v2.LSPM = 0;
  t.v1.IARCO = 3;
  t.v1.LVEL = 1;
  t.v1.LDSP = 0;
  t.v1.LACC = 1;
  t.v1.NACC = 6;
  t.v2.LACC = 1;
  t.v2.NACC = 6;
  t.NLAYER = 5;
  t.NLWVFG = 1;
  t.v2.VESAN0 = 12.5f;
  t.ANGDEP(1) = 7.0f;
  t.ANGDEP(2) = 7.0f;
  t.LGAP = 1;
  t.LODTYP = 3;
  t.HTENS(1) = 5.0f;
  t.HTENS(2) = 5.0f;
  t.ALLRAO = 1;
  t.COSEXP = 0.0f;
  t.PRNRAO = 1;
  t.HAWSLN = 4;
  t.HAWSTP = 4;
  t.LRANDM = 1;
  // The sea heading differs from the wave heading of 1.0, so finding 33.0 in WAVHDG(1) afterwards
  // proves a copy, made because LRANDM is set.
  t.SEAHDG(1) = 33.0f;
  t.WAVHDG(1) = 1.0f;
  t.WNDTYP = 3;
  t.WNDDEN = 1.2f;
  t.CURTYP = 0;
  t.CURDEN = 2.0f;
  t.v1.LQUAS = 0;
  t.v1.LDYN = 1;
  ASSERT_EQ(page({"1"}), std::nullopt);
  EXPECT_EQ(t.v1.LSPM, 1);
  EXPECT_EQ(t.v2.LSPM, 1);
  EXPECT_EQ(t.v1.IARCO, 1);
  EXPECT_EQ(t.v2.IARCO, 1);
  EXPECT_EQ(t.v1.LVEL, 0);
  EXPECT_EQ(t.v1.LDSP, 1);
  EXPECT_EQ(t.v1.LACC, 0);
  EXPECT_EQ(t.v1.NACC, 2);
  EXPECT_EQ(t.v2.LVEL, 0);
  EXPECT_EQ(t.v2.LDSP, 1);
  EXPECT_EQ(t.v2.LACC, 0);
  EXPECT_EQ(t.BNACC(), 1);
  EXPECT_EQ(t.NLAYER, 1);
  EXPECT_EQ(t.NLWVFG, 0);
  // The angle is derived and not a constant: VESAN0 of 12.5 plus 180 gives 192.5. ANGDEP(2) keeps
  // its 7.0.
  EXPECT_EQ(t.ANGDEP(1), 192.5f);
  EXPECT_EQ(t.ANGDEP(2), 7.0f);
  EXPECT_EQ(t.LGAP, 0);
  EXPECT_EQ(t.LODTYP, 1);
  EXPECT_EQ(t.HTENS(1), 0.0f);
  EXPECT_EQ(t.HTENS(2), 5.0f);
  EXPECT_EQ(t.ALLRAO, 0);
  EXPECT_EQ(t.HAWSLN, 1);
  EXPECT_EQ(t.HAWSTP, 1);
  EXPECT_EQ(t.WAVHDG(1), 33.0f);
  EXPECT_EQ(t.WNDDEN, 0.0f);
  EXPECT_EQ(t.CURDEN, 0.0f);
  EXPECT_EQ(t.v1.LDYN, 0);
}

// The inputs of the conditional rules followed by the results they must give. A false in one of
// the kept columns means that the seeded value was set to zero.
struct ConditionalCase {
  const char* name;
  float cosexp;
  std::int32_t prnrao;
  std::int32_t lrandm, lswell;
  std::int32_t wndtyp, curtyp, lquas;
  std::int32_t allrao;  // expected
  float wavhdg;         // expected
  bool wind_kept, current_kept, ldyn_kept;
};
void PrintTo(const ConditionalCase& c, std::ostream* os) { *os << c.name; }

class ForcedConditions : public EndOfSession, public ::testing::WithParamInterface<ConditionalCase> {};

TEST_P(ForcedConditions, OnlyWhereTheirConditionHolds) {
  const ConditionalCase& c = GetParam();
  TPCM& t = tpcm;
  // The fields that a rule may clear start nonzero, and the three headings below differ (10, 20
  // and 30), so the final WAVHDG(1) tells which source was used.
  t.ALLRAO = 1;
  t.COSEXP = c.cosexp;
  t.PRNRAO = c.prnrao;
  t.LRANDM = c.lrandm;
  t.LSWELL = c.lswell;
  t.SEAHDG(1) = 10.0f;
  t.SWLHDG = 20.0f;
  t.WAVHDG(1) = 30.0f;
  t.WNDTYP = c.wndtyp;
  t.WNDDEN = 1.5f;
  t.CURTYP = c.curtyp;
  t.CURDEN = 2.5f;
  t.v1.LQUAS = c.lquas;
  t.v1.LDYN = 1;
  ASSERT_EQ(page({"1"}), std::nullopt);
  EXPECT_EQ(t.ALLRAO, c.allrao);
  EXPECT_EQ(t.WAVHDG(1), c.wavhdg);
  EXPECT_EQ(t.WNDDEN, c.wind_kept ? 1.5f : 0.0f);
  EXPECT_EQ(t.CURDEN, c.current_kept ? 2.5f : 0.0f);
  EXPECT_EQ(t.v1.LDYN, c.ldyn_kept ? 1 : 0);
}

// AllKept is the base row, and the others depart from it in a single rule. SeaHeading sets both
// LRANDM and LSWELL and expects 10, so the sea goes before the swell. ALLRAO needs both COSEXP and
// PRNRAO: either one at zero clears it.
INSTANTIATE_TEST_SUITE_P(
    Rules, ForcedConditions,
    ::testing::Values(ConditionalCase{"AllKept", 2.0f, 1, 0, 0, 1, 1, 1, 1, 30.0f, true, true, true},
                      ConditionalCase{"NoSpreading", 0.0f, 1, 0, 0, 1, 1, 1, 0, 30.0f, true, true, true},
                      ConditionalCase{"NoRaoPrint", 2.0f, 0, 0, 0, 1, 1, 1, 0, 30.0f, true, true, true},
                      ConditionalCase{"SeaHeading", 2.0f, 1, 1, 1, 1, 1, 1, 1, 10.0f, true, true, true},
                      ConditionalCase{"SwellHeading", 2.0f, 1, 0, 1, 1, 1, 1, 1, 20.0f, true, true, true},
                      ConditionalCase{"WindType3", 2.0f, 1, 0, 0, 3, 1, 1, 1, 30.0f, false, true, true},
                      ConditionalCase{"NoCurrentType", 2.0f, 1, 0, 0, 1, 0, 1, 1, 30.0f, true, false, true},
                      ConditionalCase{"NoLowFrequency", 2.0f, 1, 0, 0, 1, 1, 0, 1, 30.0f, true, true, false}),
    CaseName());

// ----- The text copy -----

TEST_F(EndOfSession, TextCopyStartsAListingPassAndBringsTheMenuBack) {
  ASSERT_EQ(page({"5"}), std::nullopt);
  EXPECT_EQ(tpcm.LBACK, kNavFirst);
  EXPECT_EQ(tpcm.LCOPY, 1);
  EXPECT_EQ(tpcm.EDUNIT, 1);
  ASSERT_TRUE(platform::units().connected(1));

  // The session loop writes every page into the listing, then comes back.
  write_text(1, " ****  Page 1: Site conditions  ****");
  // Stands for the session loop coming back: a counter that has moved on from 1 and no pending
  // navigation code.
  tpcm.LCOPY = 30;
  tpcm.LBACK = 0;
  ASSERT_EQ(page({"1"}), std::nullopt);
  EXPECT_FALSE(platform::units().connected(1));
  EXPECT_EQ(tpcm.LCOPY, 0);
  EXPECT_EQ(tpcm.EDUNIT, platform::kScreenUnit);
  EXPECT_EQ(tpcm.LBACK, -2);
  EXPECT_EQ(menus(), 1u);  // the menu again, on the console
  EXPECT_EQ(ConsoleSession::read_file("VAVEV.ktxt"), " ****  Page 1: Site conditions  ****\n");
}

// The old text is gone as soon as the copy starts, before any page is written. Nothing is written
// during this pass, so the file must still be empty when the pass ends.
TEST_F(EndOfSession, EveryTextCopyReplacesTheListing) {
  ConsoleSession::write_file("VAVEV.ktxt", "old listing\n");
  ASSERT_EQ(page({"5"}), std::nullopt);
  EXPECT_EQ(ConsoleSession::read_file("VAVEV.ktxt"), "");
  tpcm.LCOPY = 2;
  ASSERT_EQ(page({"2"}), std::nullopt);
  EXPECT_EQ(ConsoleSession::read_file("VAVEV.ktxt"), "");
}

TEST_F(EndOfSession, AListingCounterFromTheFileIsNoListingPass) {
  // A case saved with a nonzero listing counter: the page shows its menu
  // instead of taking the visit for the end of an execution pass.
  tpcm.LCOPY = 12;
  // No pass was started from the page in this test, so the stored 12 must not count as one. The
  // page goes by its own memory of a started pass, and it clears the counter.
  ASSERT_EQ(page({"2"}), std::nullopt);
  EXPECT_EQ(menus(), 1u);
  EXPECT_EQ(tpcm.LCOPY, 0);
  EXPECT_EQ(tpcm.EDUNIT, platform::kScreenUnit);
  EXPECT_EQ(tpcm.LBACK, 101);
}

// ----- Executions, with the real checks -----

namespace exec {

// A new case as the editor creates it, with what it lacks to be executed:
// every fatal warning of the checks answered. With `clean`, also no plain
// warning.
void make_case(bool clean) {
  blank_case(78635, kCreatorHarlox);
  MRINIT('C', kCreatorHarlox);
  // The header words the loader stamps at the end of every creation.
  tpcm.NTOGO = 78635;
  tpcm.CREATR = kCreatorHarlox;
  tpcm.CMPUTR = 5;
  tpcm.VERNO = 6.8f;
  tpcm.EDUNIT = platform::kScreenUnit;
  tpcm.DEPTH = 100.0f;
  tpcm.SLEN(1, 1) = 500.0f;
  for (VesselBlock* b : {&tpcm.v1, &tpcm.v2}) {
    b->AWP = b->PGYR = b->RGYR = b->YGYR = 10.0f;
    // Leaves the remaining vessel fields as the new case has them, which keeps the plain warnings
    // alive. One of them is the zero GM warning that the silent run test looks for.
    if (!clean) continue;
    b->DISPL = 1000.0f;
    b->DRAFT = 10.0f;
    b->LWL = 100.0f;
    b->BWL = 30.0f;
    b->VKMT = 20.0f;
    b->VKML = 200.0f;
  }
  if (clean) {
    tpcm.v1.RACC(1, 1) = -50.0f;
    tpcm.v1.RACC(3, 1) = 5.0f;
    tpcm.v2.RACC(1, 1) = 40.0f;
    tpcm.v2.RACC(3, 1) = 5.0f;
    tpcm.DRYWT(1, 1) = 10.0f;
  }
}

}  // namespace exec

// Follows one execution through three visits: the first checks the case and starts the listing,
// the second closes it and hands over with kNavExecute, and the third must hand over again
// directly.
TEST_F(EndOfSession, ExecutionListsOnceAndThenHandsOverToTheSave) {
  exec::make_case(true);
  ASSERT_EQ(page({"3"}), std::nullopt);
  EXPECT_EQ(screen().find("Warning"), std::string::npos) << screen();
  EXPECT_EQ(tpcm.LBACK, kNavFirst);
  EXPECT_EQ(tpcm.LCOPY, 1);
  EXPECT_EQ(tpcm.EDUNIT, 1);
  ASSERT_TRUE(platform::units().connected(1));

  // The loop has listed every page and is back: no menu, no question.
  write_text(1, "listed pages");
  tpcm.LCOPY = 31;
  tpcm.LBACK = 0;
  // The script is empty because the visit must not ask for anything. The end of a listing begun by
  // an execution differs here from the end of a text copy, which shows the menu.
  ASSERT_EQ(page({}), std::nullopt);
  EXPECT_EQ(menus(), 0u);
  EXPECT_EQ(tpcm.LBACK, kNavExecute);
  EXPECT_EQ(tpcm.LCOPY, 0);
  EXPECT_EQ(tpcm.EDUNIT, platform::kScreenUnit);
  EXPECT_FALSE(platform::units().connected(1));

  // Should the page be entered for an execution again, the listing is not
  // started a second time.
  ASSERT_EQ(page({}), std::nullopt);
  EXPECT_EQ(tpcm.LBACK, kNavExecute);
  EXPECT_EQ(tpcm.LCOPY, 0);
  EXPECT_FALSE(platform::units().connected(1));
  EXPECT_EQ(ConsoleSession::read_file("VAVEV.ktxt"), "listed pages\n");
}

// On entry kNavExecute acts like choice 3 without the menu. The same code leads straight to the
// handover in the test above, because there the listing had already been made; here it has not, so
// the listing starts.
TEST_F(EndOfSession, ExecuteFromAnotherPageRunsTheChecksWithoutTheMenu) {
  exec::make_case(true);
  tpcm.LBACK = kNavExecute;
  ASSERT_EQ(page({}), std::nullopt);
  EXPECT_EQ(menus(), 0u);
  EXPECT_EQ(tpcm.LBACK, kNavFirst);
  EXPECT_EQ(tpcm.LCOPY, 1);
}

TEST_F(EndOfSession, PlainWarningsMustBeConfirmedByExecutingAgain) {
  exec::make_case(false);
  // The warnings, the page's pause (6 is no multiple of 7), the menu again;
  // then 3 goes past the warnings of the last pass without checking again.
  ASSERT_EQ(page({"3", "", "3"}), std::nullopt);
  EXPECT_EQ(count_of(screen(), " ++> Warning: "), 6u) << screen();
  EXPECT_EQ(count_of(screen(), "Press <RETURN> to continue"), 1u);
  EXPECT_EQ(menus(), 2u);
  EXPECT_EQ(tpcm.LBACK, kNavFirst);
  EXPECT_EQ(tpcm.EDUNIT, 1);
}

// Varies the number of plain warnings around a full screen of seven. The base case gives six, and
// each flag adds one.
struct PauseCase {
  const char* name;
  bool unequal_speeds;  // one plain warning more
  bool heading;         // and another
  std::size_t warnings;
  std::size_t pauses;  // by the page, after the checks
};
void PrintTo(const PauseCase& c, std::ostream* os) { *os << c.name; }

class WarningPause : public EndOfSession, public ::testing::WithParamInterface<PauseCase> {};

// The checks pause after every whole screen of 7 messages; the page pauses
// only when the last screen is not a whole one.
TEST_P(WarningPause, OnlyAfterAPartScreenOfWarnings) {
  const PauseCase& c = GetParam();
  exec::make_case(false);
  // Changing the speed of the first vessel alone makes the two speeds unequal.
  if (c.unequal_speeds) tpcm.v1.VFWD = 1.0f;
  if (c.heading) tpcm.v1.VGLDIR = 10.0f;
  std::vector<std::string> keys = {"3"};
  // The empty key is added just where the page will pause. With seven warnings a spare one would
  // reach the menu as a plain Return, and the visit would end with LBACK 0 and the 2 still unread.
  if (c.pauses != 0) keys.push_back("");
  keys.push_back("2");
  ASSERT_EQ(page(keys), std::nullopt);
  EXPECT_EQ(count_of(screen(), " ++> Warning: "), c.warnings) << screen();
  EXPECT_EQ(count_of(screen(), " ++> Fatal Warning: "), 0u);
  EXPECT_EQ(count_of(screen(), "Press <RETURN> to continue"), c.pauses);
  // An empty script at the end confirms that the pauses took exactly the keys meant for them.
  EXPECT_EQ(s_.keys_left(), 0u);
  EXPECT_EQ(menus(), 2u);
  EXPECT_EQ(tpcm.LBACK, 101);
}

INSTANTIATE_TEST_SUITE_P(Counts, WarningPause,
                         ::testing::Values(PauseCase{"Six", false, false, 6, 1}, PauseCase{"Seven", true, false, 7, 0},
                                           PauseCase{"Eight", true, true, 8, 1}),
                         CaseName());

// Each refused attempt uses two empty keys before the menu returns, so two attempts give 1 + 2 = 3
// menus. Unlike plain warnings, fatal ones cannot be passed by choosing 3 again, and no listing
// may have been started.
TEST_F(EndOfSession, FatalWarningsRefuseAnInteractiveExecution) {
  // The blank record of the fixture draws fatal warnings; choosing 3 again
  // only checks again.
  ASSERT_EQ(page({"3", "", "", "3", "", "", "2"}), std::nullopt);
  EXPECT_GE(count_of(screen(), " ++> Fatal Warning: "), 2u);
  EXPECT_EQ(menus(), 3u);
  EXPECT_EQ(tpcm.LBACK, 101);
  EXPECT_EQ(tpcm.LCOPY, 0);
  EXPECT_FALSE(fs::exists("VAVEV.ktxt"));
}

// The single key 4 is the whole script, so nothing may wait for an answer. The messages go to the
// diagnostics file, which must be closed by the time the program stops with status 1.
TEST_F(EndOfSession, SilentRunWithFatalWarningsEndsAsFailed) {
  EXPECT_EQ(page({"4"}), 1);
  EXPECT_FALSE(platform::units().connected(platform::kDiagnosticsUnit));
  const std::string diagnostics = ConsoleSession::read_file("Diagnostics.ktxt");
  EXPECT_NE(diagnostics.find(" ++> Fatal Warning: "), std::string::npos);
  EXPECT_EQ(diagnostics.find("Press <RETURN>"), std::string::npos);
  EXPECT_EQ(screen().find("Warning"), std::string::npos);  // nothing of it on the console
  EXPECT_FALSE(fs::exists("VAVEV.ktxt"));
}

// Plain warnings do not hold up a silent run: one choice leads on to the listing without the
// second 3 that an interactive run needs. The debug fields and IUNIT are seeded with other values
// to show that this choice sets them.
TEST_F(EndOfSession, SilentRunWithPlainWarningsGoesOnToTheListing) {
  exec::make_case(false);
  tpcm.NBUG = 3;
  tpcm.NBUG0 = 2;
  tpcm.IUNIT = 0;
  ASSERT_EQ(page({"4"}), std::nullopt);  // no pause anywhere
  EXPECT_EQ(tpcm.NBUG, 0);
  EXPECT_EQ(tpcm.NBUG0, 0);
  EXPECT_EQ(tpcm.IUNIT, kReportFileUnit);
  EXPECT_EQ(tpcm.LBACK, kNavFirst);
  EXPECT_EQ(tpcm.EDUNIT, 1);
  // Two units are open at this point: the pages go to unit 1, while the diagnostics unit waits for
  // the rest of the run.
  EXPECT_TRUE(platform::units().connected(platform::kDiagnosticsUnit));

  tpcm.LCOPY = 30;
  tpcm.LBACK = 0;
  ASSERT_EQ(page({}), std::nullopt);
  // After the listing, EDUNIT goes back to the diagnostics unit and not to the screen, where an
  // interactive execution returns.
  EXPECT_EQ(tpcm.EDUNIT, platform::kDiagnosticsUnit);  // silent to the end of the program
  EXPECT_EQ(tpcm.LBACK, kNavExecute);
  // The page leaves this unit open for the rest of the run, so the test closes it before reading
  // the file.
  platform::units().close(platform::kDiagnosticsUnit);
  EXPECT_NE(ConsoleSession::read_file("Diagnostics.ktxt").find(" ++> Warning: A vessel GM is zero."),
            std::string::npos);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
