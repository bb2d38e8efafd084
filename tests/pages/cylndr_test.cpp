// The hull member page: the main page, the member sub-pages, their commands
// and the member checks they run.
#include "pages/cylndr.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "pages/page_lines.hpp"
#include "platform/units.hpp"
#include "records/codes.hpp"
#include "records/tpcm.hpp"
#include "support/capture_unit.hpp"
#include "support/check_messages.hpp"
#include "support/console_session.hpp"
#include "support/text_checks.hpp"
#include "util/dialogue.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::CapturedUnit;
using testing::ConsoleSession;
using testing::count_of;
using testing::missing_in_order;

// A semisubmersible barge of draft 10 with room for 50 members; member i
// holds distinct values: base (i, 2i, -3), top (i, 2i, 20), dimensions
// (i, i, 23), area i, coefficients i/10.
class MemberPage : public ::testing::Test {
 protected:
  // NCYL is not set here, so a test that needs members sets it before it calls the page.
  void SetUp() override {
    TPCM& t = tpcm;
    t.EDUNIT = platform::kScreenUnit;
    t.MAXCYL = 50;
    t.v1.VESTYP = kHullSemi;
    t.v1.SEMI_LIKE = 1;
    t.v1.DRAFT = 10.0f;
    t.CCOFDX = t.CCOFDY = t.CCOFDZ = 1.0f;
    // Slots past the count in use are filled too, so the insert and delete tests can follow values
    // that move in from or out to unused slots.
    for (std::int32_t i = 1; i <= kMaxHullMembers; ++i) fill_member(i, static_cast<float>(i));
  }
  // The slot and its value are separate arguments, and a loop that changes a member calls this
  // again before its next row. The drag and added mass options, DRGCMP and MASCMP, are not
  // touched, so a test that changes them must put them back itself. The base at -3 and the top at
  // 20 make a vertical member 23 long, which agrees with its third dimension.
  static void fill_member(std::int32_t i, float f) {
    TPCM& t = tpcm;
    const std::array<float, 3> base = {f, 2 * f, -3}, top = {f, 2 * f, 20}, dims = {f, f, 23};
    for (int k = 1; k <= 3; ++k) {
      // The tpcm arrays count from 1 and std::array from 0, hence k - 1.
      t.RCYLB(k, i) = base[static_cast<std::size_t>(k - 1)];
      t.RCYLT(k, i) = top[static_cast<std::size_t>(k - 1)];
      t.DIAMS(k, i) = dims[static_cast<std::size_t>(k - 1)];
      t.CYLCM(k, i) = t.CYLCMI(k, i) = t.CYLCD(k, i) = t.CYLCDI(k, i) = f / 10;
    }
    t.XAREA(i) = f;
    t.NCYLTP(i) = 1;
    t.MEMDIR(i) = 3;
    t.BOTTYP(i) = 0;
    t.TOPTYP(i) = 1;
  }
  // The screen keeps earlier drawings of the sub-page, which still show the old values. A check on
  // the state after a command therefore looks at the last drawing.
  static std::string last_sub_page(const std::string& screen) {
    return testing::last_page(screen, " +++ Member Specification +++");
  }
};

TEST_F(MemberPage, MainPageLayout) {
  tpcm.NCYL = 3;
  // Starting from 0 shows that the 3 expected below was copied from NCYL by the page.
  tpcm.NMEM = 0;
  tpcm.NOWARN = 1;
  ConsoleSession s({"B"});
  CYLNDR("13");
  EXPECT_EQ(tpcm.LBACK, kNavBack);
  EXPECT_EQ(tpcm.NMEM, 3);
  // The whole screen is compared, with the clear mark and the echoed key, so an extra blank or
  // line fails the test.
  EXPECT_EQ(s.screen(), std::string(platform::kClearMark) +
                            "\n"
                            "                  ****  Page 13: Member Particulars  ****\n"
                            "\n"
                            "  1) Number of members (Max 50):  3\n"
                            "  2) Default member Mx-damping coefficient ...........      1.00\n"
                            "  3) Default member My-damping coefficient ...........      1.00\n"
                            "  4) Default member Mz-damping coefficient ...........      1.00\n"
                            "\n"
                            "  5) Suppress hydrostatic warning messages ........... Yes\n"
                            "\n"
                            " Note: the next  3 sub-pages consist of individual member information.\n"
                            " \n Enter number of selection (\"H\" for help): B\n");
}

// Without members RETURN, or a number above 5, leaves the page with it.
TEST_F(MemberPage, NoMemberToShow) {
  // The highest item on the main page is 5, so 6 is the first number that moves on. With no
  // sub-page to move to, the number itself ends up in LBACK, and RETURN gives 0.
  for (const std::string key : {"", "9", "6"}) {
    SCOPED_TRACE(key);
    ConsoleSession s({key});
    CYLNDR("13");
    EXPECT_EQ(tpcm.LBACK, key.empty() ? 0 : std::stoi(key));
    EXPECT_EQ(s.screen().find("Note:"), std::string::npos);
    EXPECT_EQ(s.screen().find("Member Specification"), std::string::npos);
  }
}

// The typed count is bounded to 0 and the capacity: with room for 50, 60 becomes 50 and -3 becomes
// 0. A letter counts as 0, while RETURN keeps the old count of 3.
TEST_F(MemberPage, NumberOfMembersWithinTheCapacity) {
  struct Row {
    std::int32_t maxcyl, ncyl;
    std::string typed;
    std::int32_t after;
    std::string line;
  };
  const std::vector<Row> rows = {
      {50, 3, "60", 50, "(Max 50):  3"},  {50, 3, "-3", 0, ""},   {50, 3, "B", 0, ""},
      {50, 3, "q", 0, ""},                {50, 3, "", 3, ""},     {50, 3, "7", 7, ""},
      {0, 0, "5", 0, "(Max  0):  0"},
      // A loaded capacity above the arrays works as 50, a count above it as the capacity.
      {70, 3, "60", 50, "(Max 50):  3"},  {50, 80, "", 50, "(Max 50): 50"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.maxcyl) + " " + r.typed);
    tpcm.MAXCYL = r.maxcyl;
    tpcm.NCYL = r.ncyl;
    // The first key picks item 1, the second answers its prompt, and F leaves the page from the
    // main menu.
    ConsoleSession s({"1", r.typed, "F"});
    CYLNDR("13");
    EXPECT_EQ(tpcm.NCYL, r.after);
    // The bound on the capacity applies in use and is not stored: a loaded 70 acts as 50 but is
    // still 70 afterwards.
    EXPECT_EQ(tpcm.MAXCYL, r.maxcyl);
    EXPECT_EQ(tpcm.NMEM, r.after);
    // An empty line marks a row whose printed count is not checked.
    if (!r.line.empty()) {
      EXPECT_NE(s.screen().find("  1) Number of members " + r.line + "\n"), std::string::npos);
    }
  }
}

TEST_F(MemberPage, DefaultCoefficientGoesToEveryMemberInUse) {
  tpcm.NCYL = 3;
  // Member 2 starts with the default drag option, so the loop below can show that the new default
  // switches it to user-specified, code 0.
  tpcm.DRGCMP(2) = 1;
  ConsoleSession s({"2", "0.8", "4", "0", "F"});
  CYLNDR("13");
  EXPECT_EQ(tpcm.CCOFDX, 0.8f);
  // A typed 0 is a real value here and not a request to abort, which is what RETURN does.
  EXPECT_EQ(tpcm.CCOFDZ, 0.0f);
  for (std::int32_t i = 1; i <= 3; ++i) {
    EXPECT_EQ(tpcm.CYLCD(1, i), 0.8f) << i;
    EXPECT_EQ(tpcm.CYLCDI(1, i), 0.8f) << i;
    // Item 3 was not chosen, so the My coefficient keeps its fixture value, for instance 0.2 for
    // member 2.
    EXPECT_EQ(tpcm.CYLCD(2, i), static_cast<float>(i) / 10) << i;
    EXPECT_EQ(tpcm.CYLCD(3, i), 0.0f) << i;
    EXPECT_EQ(tpcm.DRGCMP(i), 0) << i;
  }
  // Member 4 lies past the count of 3 and keeps its own 0.4.
  EXPECT_EQ(tpcm.CYLCD(1, 4), 0.4f);
  EXPECT_NE(s.screen().find("\n ++> NOTE: This will change the coefficient for ALL members;\n"
                            "           press <RETURN> to abort change operation\n\n"
                            "  2) Default member Mx-damping coefficient ...........      1.00\n Enter new value: "),
            std::string::npos);
}

// RETURN and a value equal to the current default of 1.0 end the same way: the coefficients stay
// and a hint explains how to force a fill. The second empty key answers the pause after that hint.
TEST_F(MemberPage, SameDefaultChangesNothing) {
  tpcm.NCYL = 3;
  for (const std::string typed : {"", "1.0"}) {
    SCOPED_TRACE(typed);
    ConsoleSession s({"2", typed, "", "F"});
    // The copy must be taken before the page runs, as it is the reference for the comparison.
    const TPCM before = tpcm;
    CYLNDR("13");
    // The comparison covers the full array, so a change to a member past the count would show as
    // well.
    EXPECT_EQ(std::memcmp(&before.CYLCD, &tpcm.CYLCD, sizeof tpcm.CYLCD), 0);
    EXPECT_NE(s.screen().find("\n ++> To fill all member values with an EXISTING default value,\n"
                              "     first change to an (intermediate) NEW value,\n"
                              "     then BACK to the desired original value.\n \n Press <RETURN> to continue: "),
              std::string::npos);
  }
}

// On the main page RETURN or a number above 5 opens member 1. On a sub-page RETURN goes to the
// next member and B to the previous one. In the third row three RETURNs show 1 2 3, two Bs show 2
// 1, and J5 leaves. In the last row 7 and 21 are not items and just redraw member 1, while help
// uses up seven RETURNs before the fourth drawing.
TEST_F(MemberPage, MovingBetweenMembersAndBack) {
  tpcm.NCYL = 3;
  struct Row {
    std::vector<std::string> keys;
    std::int32_t lback;
    std::string members_shown;  // sub-pages in order
  };
  const std::vector<Row> rows = {
      {{"9", "", "", ""}, 1, "1 2 3 "},            // RETURN past the last member leaves with 1
      {{"", "B", "F"}, kNavFirst, "1 "},           // B on member 1: the main page
      {{"", "", "", "B", "B", "J5"}, kNavJump, "1 2 3 2 1 "},
      {{"", "1", "3", "X"}, kNavX, "1 3 "},        // item 1 picks a member; X leaves
      {{"", "1", "9", "S"}, kNavSkip, "1 3 "},     // bounded to the members in use
      {{"", "1", "0", "M", "L"}, kNavLast, "1 1 1 "},
      {{"", "7", "21", "?", "", "", "", "", "", "", "", "E"}, kNavExecute, "1 1 1 1 "},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.keys.back());
    ConsoleSession s(r.keys);
    CYLNDR("13");
    EXPECT_EQ(tpcm.LBACK, r.lback);
    // No key may be left over: a page that left too early could otherwise still match the expected
    // code.
    EXPECT_EQ(s.keys_left(), 0u);
    // The member of each sub-page drawn, in order.
    const std::string head = " +++ Member Specification +++\n\n  1) Member number: ";
    std::string shown;
    const std::string& sc = s.screen();
    // Each heading is followed by the member number in two columns, which stoi reads past a
    // leading blank. Searching on from at + 1 finds the next drawing.
    for (std::size_t at = sc.find(head); at != std::string::npos; at = sc.find(head, at + 1)) {
      shown += std::to_string(std::stoi(sc.substr(at + head.size(), 2))) + " ";
    }
    EXPECT_EQ(shown, r.members_shown);
  }
}

TEST_F(MemberPage, SubPageLayout) {
  tpcm.NCYL = 2;
  // An unset direction becomes 1 on drawing, whatever the end points are: this member is vertical,
  // for which the fixture uses 3.
  tpcm.MEMDIR(2) = 0;
  tpcm.DRGCMP(2) = 1;
  tpcm.MASCMP(2) = 2;
  tpcm.TOPTYP(2) = 2;
  // With two decimals this value needs 11 characters and the field has 10, so the page prints
  // asterisks in its place.
  tpcm.DIAMS(1, 2) = 10000000.0f;
  tpcm.NUNTS = kUnitsMetric;
  // The first RETURN leaves the main page for member 1, and the second moves on to member 2, whose
  // layout is checked.
  ConsoleSession s({"", "", "F"});
  CYLNDR("13");
  EXPECT_EQ(tpcm.MEMDIR(2), 1);  // set when drawn
  const std::string expected =
      "                      +++ Member Specification +++\n"
      "\n"
      "  1) Member number:  2 of  2\n"
      "  3) Axial cross-section profile: Circular/elliptic                       \n"
      "\n"
      "  4) Member dimensions (Mx,My,Mz) ..........**********      2.00     23.00\n"
      "  5) Cross-sectional area ............................      2.00 square meters         \n"
      "\n"
      " 10) (Vx,Vy,Vz) coordinate of member base:        2.00      4.00     -3.00\n"
      " 11) Base end termination type: Free, submerged \n"
      "\n"
      " 12) (Vx,Vy,Vz) coordinate of member top:         2.00      4.00     20.00\n"
      " 13) Top end termination type:  Wall terminated \n"
      "\n"
      " 15) Added mass/moment coefficients: Computed (with surface correction)      \n"
      " 16) (Mx,My,Mz) Added mass coefficients:           .20       .20       .20\n"
      " 17) (Mx,My,Mz) Added moment coefficients:         .20       .20       .20\n"
      "\n"
      " 18) Drag/drag moment coefficients: Default         \n"
      " 19) (Mx,My,Mz) Drag coefficients                  .20       .20       .20\n"
      " 20) (Mx,My,Mz) Drag moment coefficients:          .20       .20       .20\n"
      "\n"
      " (\"C\", \"D\", \"I\" to Copy, Delete, Insert)\n"
      " \n Enter number of selection";
  EXPECT_NE(s.screen().find(expected), std::string::npos) << s.screen();
  // Another kind of member hides items 3 and 5 and refuses item 3.
  tpcm.MEMTYP(1) = 4;
  // The new keys also start a new screen. The checks for absent text rely on that, since the first
  // run did print items 3 and 5.
  s.keyboard({"", "3", "F"});
  CYLNDR("13");
  EXPECT_EQ(s.screen().find("  3) Axial"), std::string::npos);
  EXPECT_EQ(s.screen().find("  5) Cross"), std::string::npos);
  EXPECT_EQ(s.screen().find("Profile Selection"), std::string::npos);
}

TEST_F(MemberPage, DimensionsWarnWhenTheAxisIsNotTheLongest) {
  struct Row {
    std::string typed;
    bool warning;
    std::array<float, 3> after;
  };
  // The warning needs Mz below the largest dimension and Mx different from My: 2,3,1 warns, but
  // 2,2,1 does not, although its Mz is the smallest.
  const std::vector<Row> rows = {
      {"2,3,1", true, {2, 3, 1}}, {"2,2,1", false, {2, 2, 1}}, {"3 2 5", false, {3, 2, 5}},
      {",,0.5", false, {1, 1, 0.5f}},  // fields left out keep their values; Mx equals My
      {"4,,2", true, {4, 1, 2}},
      {"", false, {1, 1, 23}},
  };
  tpcm.NCYL = 1;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.typed);
    // Rows that leave fields out depend on the starting dimensions (1, 1, 23), which the row
    // before has changed.
    fill_member(1, 1.0f);
    std::vector<std::string> keys = {"", "4", r.typed};
    // The warning waits for RETURN. Without this key the pause would take the F meant for the
    // sub-page.
    if (r.warning) keys.push_back("");
    keys.push_back("F");
    ConsoleSession s(keys);
    CYLNDR("13");
    EXPECT_EQ(s.keys_left(), 0u);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(tpcm.DIAMS(k, 1), r.after[static_cast<std::size_t>(k - 1)]);
    // Comparing the search result with r.warning tests both cases, so a warning that should not
    // appear fails too.
    EXPECT_EQ(s.screen().find("\n\n\n ++> WARNING: The largest member dimension is NOT the axial dimension Mz.\n"
                              "              Be sure this is what you want...\n \n Press <RETURN>") !=
                  std::string::npos,
              r.warning);
    EXPECT_NE(s.screen().find(" Enter new (Mx,My,Mz) dimensions: "), std::string::npos);
  }
}

TEST_F(MemberPage, MenusOfProfileEndsAndAddedMass) {
  tpcm.NCYL = 1;
  struct Row {
    std::vector<std::string> keys;  // on the sub-page
    std::string shown;
    std::int32_t ncyltp, bottyp, toptyp, mascmp;
  };
  // The stored code is one less than the menu number: choice 3 for the top end stores 2, and
  // profile choice 1 stores 0. A number past the menu is bounded to its last entry, so 9 acts as
  // 3. RETURN keeps the present code.
  const std::vector<Row> rows = {
      {{"13", "3"}, " 13) Top end termination type:  Wall terminated", 1, 0, 2, 0},
      {{"13", ""}, " 13) Top end termination type:  Water-piercing", 1, 0, 1, 0},
      {{"11", "9"}, " 11) Base end termination type: Wall terminated", 1, 2, 1, 0},
      {{"11", "B"}, " 11) Base end termination type: Free, submerged", 1, 0, 1, 0},
      {{"3", "1"}, "  3) Axial cross-section profile: Rectangular", 0, 0, 1, 0},
      {{"3", "3"}, "  3) Axial cross-section profile: Rectangular/elliptic (intermediate)", 2, 0, 1, 0},
      {{"15", ""}, " 15) Added mass/moment coefficients: User-specified", 1, 0, 1, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.keys[0] + " " + r.keys[1]);
    fill_member(1, 1.0f);
    std::vector<std::string> keys = {""};
    keys.insert(keys.end(), r.keys.begin(), r.keys.end());
    keys.push_back("F");
    ConsoleSession s(keys);
    CYLNDR("13");
    EXPECT_EQ(s.keys_left(), 0u);
    // The first drawing still shows the old choice, so the text is looked for in the drawing after
    // the menu.
    EXPECT_NE(last_sub_page(s.screen()).find(r.shown), std::string::npos);
    EXPECT_EQ(tpcm.NCYLTP(1), r.ncyltp);
    EXPECT_EQ(tpcm.BOTTYP(1), r.bottyp);
    EXPECT_EQ(tpcm.TOPTYP(1), r.toptyp);
    EXPECT_EQ(tpcm.MASCMP(1), r.mascmp);
  }
  // This run checks the full text of the base-end menu, including the prompt and the echoed
  // answer.
  ConsoleSession s({"", "11", "1", "F"});
  CYLNDR("13");
  EXPECT_NE(s.screen().find(std::string(platform::kClearMark) +
                            "\n\n +++ Base-End Termination Type Selection +++\n\n 1) Free, Submerged\n"
                            " 2) Water-piercing\n 3) Wall-terminated\n\n Enter new value: 1\n"),
            std::string::npos);
}

// A computed added mass runs the member checks; a fatal finding sets the
// member back to user-specified after the pause.
TEST_F(MemberPage, AddedMassOptionRunsTheChecks) {
  tpcm.NCYL = 1;
  // A vertical column through the waterline: deep-water coefficients.
  ConsoleSession s({"", "15", "2", "F"});
  CYLNDR("13");
  EXPECT_EQ(tpcm.MASCMP(1), 1);
  // The fixture put 0.1 here, so a different value shows that the checks replaced the coefficient.
  EXPECT_NE(tpcm.CYLCM(1, 1), 0.1f);  // computed
  EXPECT_NE(last_sub_page(s.screen()).find("Computed (deep water assumption)"), std::string::npos);

  // An inverted member: a fatal warning, the pause, user-specified again.
  tpcm.RCYLB(3, 1) = 5.0f;
  // The top at 0 is now below the base at 5, which the member check treats as fatal.
  tpcm.RCYLT(3, 1) = 0.0f;
  tpcm.MASCMP(1) = 0;
  // The extra empty key answers the pause after the fatal warning, and F then leaves from the
  // redrawn sub-page.
  s.keyboard({"", "15", "2", "", "F"});
  CYLNDR("13");
  EXPECT_EQ(tpcm.MASCMP(1), 0);
  // The order matters: the option must read user-specified after the pause, not just in the first
  // drawing.
  EXPECT_EQ(missing_in_order(s.screen(), {" ++> Fatal Warning: Top of member  1 is below the base!", "Press <RETURN>",
                                          " 15) Added mass/moment coefficients: User-specified"}),
            "")
      << s.screen();
  EXPECT_EQ(s.keys_left(), 0u);
}

TEST_F(MemberPage, CoefficientItemsFollowTheirOptions) {
  tpcm.NCYL = 1;
  // User-specified: 16, 17, 19 and 20 take three values each.
  ConsoleSession s({"", "16", "1,2,3", "17", "/", "19", "4", "20", "5 6 7", "F"});
  CYLNDR("13");
  EXPECT_EQ(tpcm.CYLCM(3, 1), 3.0f);
  // A lone slash keeps the three values as they were.
  EXPECT_EQ(tpcm.CYLCMI(1, 1), 0.1f);
  EXPECT_EQ(tpcm.CYLCD(1, 1), 4.0f);
  // The answer 4 holds one value, so it sets Mx and leaves My and Mz alone.
  EXPECT_EQ(tpcm.CYLCD(2, 1), 0.1f);
  EXPECT_EQ(tpcm.CYLCDI(3, 1), 7.0f);
  EXPECT_EQ(count_of(s.screen(), " Enter new (Mx,My,Mz) coefficients: "), 4u);

  // Default drag fills the coefficients and refuses 19 and 20; back to
  // user-specified keeps them.
  tpcm.MASCMP(1) = 1;
  // Item 18 toggles the option without a prompt. After the first 18 the drag is on default and 19
  // is refused; 16 is refused because the added mass is set to computed. The second 18 returns to
  // user-specified, and the next 19 takes the 8. That makes one coefficient prompt in this run.
  s.keyboard({"", "18", "19", "16", "18", "19", "8", "F"});
  CYLNDR("13");
  EXPECT_EQ(tpcm.DRGCMP(1), 0);
  EXPECT_EQ(tpcm.CYLCD(1, 1), 8.0f);
  EXPECT_EQ(tpcm.CYLCDI(3, 1), 0.0f);  // no default drag moment about the axis
  // This 1.0 was filled in while the default option was on, and it is still there after the return
  // to user-specified.
  EXPECT_EQ(tpcm.CYLCDI(1, 1), 1.0f);
  EXPECT_EQ(count_of(s.screen(), " Enter new (Mx,My,Mz) coefficients: "), 1u);
  EXPECT_NE(s.screen().find(" 18) Drag/drag moment coefficients: Default"), std::string::npos);

  // In batch mode item 18 asks with its words.
  tpcm.IBATCH = 1;
  // Here 18 does not toggle: it reads the new option from the next key.
  s.keyboard({"", "18", "1", "F"});
  CYLNDR("13");
  EXPECT_EQ(tpcm.DRGCMP(1), 1);
  EXPECT_NE(s.screen().find("Enter 1 for \"Default\", 0 for \"User-Specified\": "), std::string::npos);
}

TEST_F(MemberPage, CoordinatesUpdateTheDirection) {
  tpcm.NCYL = 1;
  ConsoleSession s({"", "12", "30,2", "10", ",,", "5", "77", "F"});
  CYLNDR("13");
  EXPECT_EQ(tpcm.RCYLT(1, 1), 30.0f);
  EXPECT_EQ(tpcm.RCYLT(2, 1), 2.0f);
  EXPECT_EQ(tpcm.RCYLT(3, 1), 20.0f);
  // The top moved to (30, 2, 20) over a base of (1, 2, -3), so the member now runs along both x
  // and z and its direction changes from 3.
  EXPECT_EQ(tpcm.MEMDIR(1), 4);  // oblique
  EXPECT_EQ(tpcm.XAREA(1), 77.0f);
  EXPECT_NE(s.screen().find(" Enter new (Vx,Vy,Vz) coordinate: "), std::string::npos);
}

TEST_F(MemberPage, InsertClearsTheMemberAndMovesTheRestUp) {
  tpcm.NCYL = 3;
  ConsoleSession s({"", "", "I", "F"});
  CYLNDR("13");
  // Inserting does not raise the count. The former member 3 moves to slot 4, outside the members
  // in use, until the user raises the number.
  EXPECT_EQ(tpcm.NCYL, 3);
  EXPECT_EQ(tpcm.XAREA(2), 0.0f);
  EXPECT_EQ(tpcm.MEMDIR(2), 1);  // unset, then set when drawn
  EXPECT_EQ(tpcm.XAREA(3), 2.0f);
  // Slot 4 now holds the old member 3, whose base y is 2 * 3.
  EXPECT_EQ(tpcm.RCYLB(2, 4), 6.0f);
  // The old content of slot 50 drops off the end, replaced by that of slot 49.
  EXPECT_EQ(tpcm.XAREA(50), 49.0f);
  const std::string page = last_sub_page(s.screen());
  // A cleared member has zero in its codes, which reads as rectangular, free at both ends and
  // user-specified for both coefficient groups.
  EXPECT_EQ(missing_in_order(page, {"  1) Member number:  2 of  3", "Rectangular", "       .00       .00       .00",
                                    "Free, submerged", "Free, submerged", "User-specified", "User-specified"}),
            "");
}

TEST_F(MemberPage, DeleteMovesTheRestDown) {
  tpcm.NCYL = 3;
  ConsoleSession s({"", "", "D", "F"});
  CYLNDR("13");
  // The count stays at 3 after a delete, so the former member 4 comes into use as member 3.
  EXPECT_EQ(tpcm.NCYL, 3);
  EXPECT_EQ(tpcm.XAREA(2), 3.0f);
  EXPECT_EQ(tpcm.XAREA(3), 4.0f);
  EXPECT_EQ(tpcm.RCYLT(2, 3), 8.0f);
  EXPECT_EQ(tpcm.XAREA(49), 50.0f);
  EXPECT_EQ(tpcm.XAREA(50), 50.0f);  // the last slot keeps its content
  EXPECT_NE(last_sub_page(s.screen()).find("  5) Cross-sectional area ............................      3.00"),
            std::string::npos);
}

TEST_F(MemberPage, CopyWithTransformations) {
  struct Row {
    std::string from;
    std::vector<std::string> menu;
    std::array<float, 3> base, top;
  };
  // The source, member 3 (bounded from 5): base (10, 20, -3), top (10, 20, 20).
  const std::vector<Row> rows = {
      {"5", {""}, {10, 20, -3}, {10, 20, 20}},
      {"5", {"1"}, {10, -20, -3}, {10, -20, 20}},
      {"5", {"2"}, {-10, 20, -3}, {-10, 20, 20}},
      {"5", {"3"}, {-10, -20, -3}, {-10, -20, 20}},
      {"5", {"4"}, {20, 10, -3}, {20, 10, 20}},
      {"5", {"5", "90"}, {-20, 10, -3}, {-20, 10, 20}},
      {"5", {"5", "", "1"}, {10, -20, -3}, {10, -20, 20}},   // no angle: the menu again
      {"5", {"?", "", "", "B"}, {10, 20, -3}, {10, 20, 20}},  // help, then the menu again
      {"5", {"7"}, {1, 2, -3}, {1, 2, 20}},                   // keeps its own end points
  };
  // Choice 1 reverses the sign of y, 2 that of x, 3 both, and 4 swaps x and y. Choice 5 turns the
  // member by the typed angle in degrees, so 90 takes (10, 20) to (-20, 10). The z values stay the
  // same throughout.
  for (const Row& r : rows) {
    SCOPED_TRACE(r.menu[0]);
    tpcm.NCYL = 3;
    // The row before has overwritten member 1, and the last row needs its own end points back.
    fill_member(1, 1.0f);
    fill_member(3, 3.0f);
    for (int k = 1; k <= 2; ++k) {
      // Different x and y values, 10 and 20, let the results tell mirroring, swapping and turning
      // apart.
      tpcm.RCYLB(k, 3) = tpcm.RCYLT(k, 3) = k * 10.0f;
    }
    // This must follow fill_member, which sets the base end back to 0. The 2 differs from member
    // 1, so the check below can see it arrive.
    tpcm.BOTTYP(3) = 2;
    std::vector<std::string> keys = {"", "C", r.from};
    keys.insert(keys.end(), r.menu.begin(), r.menu.end());
    keys.push_back("F");
    ConsoleSession s(keys);
    CYLNDR("13");
    EXPECT_EQ(s.keys_left(), 0u);
    for (int k = 1; k <= 3; ++k) {
      // Turning by an angle can leave rounding in the last digit. The tolerance is about one step
      // of a float near 20.
      EXPECT_NEAR(tpcm.RCYLB(k, 1), r.base[static_cast<std::size_t>(k - 1)], 2e-6f) << k;
      EXPECT_NEAR(tpcm.RCYLT(k, 1), r.top[static_cast<std::size_t>(k - 1)], 2e-6f) << k;
    }
    // The other member data is copied with each choice, even with 7, which keeps the end points of
    // the target.
    EXPECT_EQ(tpcm.XAREA(1), 3.0f);
    EXPECT_EQ(tpcm.DIAMS(1, 1), 3.0f);
    EXPECT_EQ(tpcm.BOTTYP(1), 2);
    EXPECT_EQ(tpcm.CYLCDI(2, 1), 0.3f);
  }
  // RETURN, 0 or a letter copies nothing.
  for (const std::string from : {"", "0", "X"}) {
    SCOPED_TRACE(from);
    tpcm.NCYL = 3;
    fill_member(1, 1.0f);
    ConsoleSession s({"", "C", from, "F"});
    CYLNDR("13");
    EXPECT_EQ(tpcm.XAREA(1), 1.0f);
    // Without a source member the transformation menu is not offered.
    EXPECT_EQ(s.screen().find("Coordinate Transformation"), std::string::npos);
    EXPECT_NE(s.screen().find("Copy data from which member? : "), std::string::npos);
  }
}

// The listing holds the main page and one sub-page per member, each ended
// as a listed page, and reads nothing.
TEST_F(MemberPage, Listing) {
  for (std::int32_t ncyl : {0, 2}) {
    SCOPED_TRACE(ncyl);
    tpcm.NCYL = ncyl;
    tpcm.LCOPY = 1;
    tpcm.EDUNIT = 1;
    // A value other than 0 beforehand shows that the listing itself clears LBACK.
    tpcm.LBACK = kNavBack;
    // The session has no keys, so the listing must finish without input.
    ConsoleSession s;
    CapturedUnit listing(1);
    CYLNDR("13");
    EXPECT_EQ(tpcm.LBACK, 0);
    // LCOPY goes up by one per listed page: from 1, the main page and two sub-pages bring it to 4.
    EXPECT_EQ(tpcm.LCOPY, 2 + ncyl);
    const std::string text = listing.text();
    EXPECT_EQ(count_of(text, "Page 13: Member Particulars"), 1u);
    EXPECT_EQ(count_of(text, " +++ Member Specification +++"), static_cast<std::size_t>(ncyl));
    if (ncyl == 2) {
      // Page endings alternate: blank lines after the main page, a form feed after member 1, and
      // blank lines again after member 2.
      EXPECT_EQ(missing_in_order(text, {"Member Particulars", "\n\n\n\n", "  1) Member number:  1 of  2", "\n\f\n",
                                        "  1) Member number:  2 of  2", "\n\n\n\n"}),
                "");
    }
    EXPECT_EQ(text.find("Enter number"), std::string::npos);
    EXPECT_EQ(s.screen(), "");
    // A nonzero LCOPY selects the listing, so it is cleared before anything else uses the page.
    tpcm.LCOPY = 0;
  }
}

// The label is four characters wide, so " Top" brings its own leading blank and the heading shows
// two. The function prints just the menu; the prompt for a value comes from its caller.
TEST(Shosel, EndTypeMenu) {
  ConsoleSession s;
  SHOSEL(platform::kScreenUnit, " Top");
  EXPECT_EQ(s.screen(), std::string(platform::kClearMark) +
                            "\n\n +++  Top-End Termination Type Selection +++\n\n"
                            " 1) Free, Submerged\n 2) Water-piercing\n 3) Wall-terminated\n\n");
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
