// The help notes of the vessel pages, the tanker sub-page and the member
// page: one table per routine, each row the number asked for (0: all notes),
// the screens it takes and pieces of the text in order (headings exactly,
// the notes by a key phrase, or the "no help" line).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "pages/cylndr.hpp"
#include "pages/extfrc.hpp"
#include "pages/page_lines.hpp"
#include "pages/tanker.hpp"
#include "pages/vesel1.hpp"
#include "pages/vesel2.hpp"
#include "pages/vesel3.hpp"
#include "platform/units.hpp"
#include "support/check_messages.hpp"
#include "support/console_session.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::ConsoleSession;
using testing::count_of;
using testing::missing_in_order;

// Each help routine below takes its output unit first and its input unit second, so these two lead
// each argument list.
constexpr std::int32_t kScreen = platform::kScreenUnit;
constexpr std::int32_t kKbd = platform::kKeyboardUnit;

// A row's screen count serves three checks in check_help: how many answers are queued, how many
// pause prompts must appear and how many times the screen must be cleared.
struct HelpRow {
  std::int32_t line;
  std::size_t screens;
  std::vector<std::string> pieces;
};

// Runs the routine for each row with a RETURN at every pause.
void check_help(const std::function<void(std::int32_t&)>& routine, const std::vector<HelpRow>& rows) {
  for (const HelpRow& r : rows) {
    SCOPED_TRACE(r.line);
    // Exactly one empty answer is queued per expected screen. A routine that pauses too seldom
    // leaves keys over, which the keys_left check catches; one that pauses too often asks for a
    // key that was never queued.
    ConsoleSession s(std::vector<std::string>(r.screens, ""));
    // The routine takes the number by reference and may overwrite it with what is typed at a
    // pause, so it works on a copy and the table row stays as written.
    std::int32_t line = r.line;
    routine(line);
    EXPECT_EQ(s.keys_left(), 0u);
    EXPECT_EQ(count_of(s.screen(), " \n Press <RETURN> to continue: "), r.screens);
    EXPECT_EQ(count_of(s.screen(), platform::kClearMark), r.screens);
    // The pieces must follow one another in the text, and an empty result means that none is
    // missing. A "Press" between two pieces therefore fixes where a screen ends: the notes before
    // it belong to one screen, those after it to a later one.
    EXPECT_EQ(missing_in_order(s.screen(), r.pieces), "") << s.screen();
  }
}

// The two refusals differ in wording and in the space before the dots, and V2HELP has a third
// spelling, so they cannot be merged. Both begin with a newline: appended to a heading that ends
// in one, they also demand the blank line between.
const std::string kSorryItem = "\n ++> Sorry, no help for this item ...\n\n";
const std::string kSorryLine = "\n ++> Sorry, no help for this line...\n\n";

TEST(HelpNotes, V1hlp) {
  const std::string title = " ******************** " " Vessel Definition Notes  ********************\n\n";
  // Item number, note number.
  struct Item {
    // The number shown in the heading and the note chosen are separate arguments. The row {6, 15,
    // ...} expects the text of note 15 under "Item Number 6", and item 12 appears twice, with note
    // 11 and with note 12, the latter refused.
    std::int32_t line, ident;
    std::string piece;
  };
  for (const Item& i : std::vector<Item>{{1, 1, "total simulated vessel weight"},
                                         {2, 2, "IWP (transverse) = L*B^3/12"},
                                         {3, 3, "pi*R^4/4"},
                                         {4, 4, "1.0-1.2 times (Draft/2)"},
                                         {5, 5, "VKG should include free-surface corrections, if any."},
                                         {6, 15, "used with OCIMF-type moment coefficients"},
                                         {7, 6, "tons per foot immersion"},
                                         {8, 7, "ignoring blanketing"},
                                         {9, 8, "ignoring blanketing"},
                                         {10, 9, "zero trim and heel"},
                                         {11, 10, "wave-frequency simulation"},
                                         {12, 11, "20% in some"},
                                         {12, 12, "\n ++> Sorry, no help for this item ...\n"}}) {
    SCOPED_TRACE(i.ident);
    // The answer differs from the number asked for in every row but the fourth, so those rows show
    // that the routine really writes the typed number back.
    ConsoleSession s({"4"});
    std::int32_t line = i.line;
    V1HLP(kScreen, kKbd, line, i.ident, 2);
    EXPECT_EQ(line, 4);  // the number typed at the pause
    const std::string heading = " ++> Item Number " + std::to_string(i.line) + "\n";
    EXPECT_EQ(missing_in_order(s.screen(), {title, heading, i.piece}), "") << s.screen();
  }
  // Zero for both numbers asks for all notes. Five "Press" pieces match the five screens, so each
  // page break is pinned to its place among the notes.
  check_help([](std::int32_t& l) { V1HLP(kScreen, kKbd, l, 0, 2); },
             {{0, 5, {title, "simulated vessel weight", "GM = KM - VKG", "Press", "1.0-1.2", "free-surface",
                      "OCIMF-type", "Press", "immersion curves", "blanketing", "Press", "zero trim", "Press",
                      "wave-frequency simulation", "20% in some", "Press"}}});
  // With 1 as the last argument one screen fewer is expected, and no break is demanded between
  // "zero trim" and "20% in some". The row does not check that the note on wave-frequency
  // simulation is absent, as pieces left out of a row are not looked for.
  check_help([](std::int32_t& l) { V1HLP(kScreen, kKbd, l, 0, 1); },
             {{0, 4, {"blanketing", "Press", "zero trim", "20% in some", "Press"}}});
}

TEST(HelpNotes, Mrhp3b) {
  const std::string title = "                   ****  Vessel Definition Notes  ****\n";
  // Spacing tells the two kinds of heading apart. Among all notes the number follows two spaces; a
  // single note sets it right-aligned in three columns after one space, so 3 stands after three
  // spaces, while 12 in Cyhlp2 stands after two.
  check_help([](std::int32_t& l) { MRHP3B(kScreen, kKbd, l, 10); },
             {{0, 1, {title, " ++> Item Number  1\n", "module of the ship hull form", " ++> Item Number  2\n",
                      "jack-up", " ++> Item Number  3\n", "semisubmersible", " ++> Item Number  4\n",
                      "disc-shaped vessel hull form\n     to evaluate wave-frequency vessel motion response."}},
              {3, 1, {title, " ++> Item Number   3\n", "semisubmersible hull form"}},
              {5, 1, {title, " ++> Item Number   5\n" + kSorryLine}},
              {6, 1, {" ++> Item Number   6\n" + kSorryLine}}});
}

TEST(HelpNotes, V2help) {
  const std::string title = " *********************  Vessel Definition Notes  *********************\n\n";
  // V2HELP is given literal zeros, so it has no variable to hand a typed number back in. The
  // lambda takes its reference only to fit check_help and ignores it.
  check_help([](std::int32_t&) { V2HELP(kScreen, kKbd, 0, 0); },
             {{0, 5, {title, ".24*Length", ".32*Beam", "SQRT(Pg^2 + Rg^2)", "Press", "square-law roll damping",
                      "vessel circumference", "outboard keel", "attach line", "Press", "forward speed on vessel RAOs",
                      "270 degree \"heading\"", "Press", "heel and/or trim < 10 degrees", "Press",
                      "Maximum number of array frequencies = 121\n",
                      "Maximum number of attack angles in [0,360] circle = 145\n", "\"Earth Vertical\"", "Press"}}});
  struct Item {
    std::int32_t line, ident;
    std::string piece;
  };
  // The pieces for items 4 and 10 include the heading, with a single space before the number. Item
  // 10 uses note 14, so its row shows that the heading prints the item and not the note. The
  // std::string in the first row is needed because two literals cannot be joined with +.
  for (const Item& i : std::vector<Item>{{4, 4, "\n ++> Item Number 4\n" + std::string("\n ++> Sorry, no help for this item...\n\n")},
                                         {10, 14, "\n ++> Item Number 10\n\n     The direction"},
                                         {11, 10, "small-angle limit"},
                                         {12, 11, "small-angle limit"},
                                         {14, 13, "\"Deck Vertical\""}}) {
    SCOPED_TRACE(i.line);
    ConsoleSession s({""});
    V2HELP(kScreen, kKbd, i.line, i.ident);
    EXPECT_EQ(missing_in_order(s.screen(), {title, i.piece}), "") << s.screen();
  }
}

TEST(HelpNotes, V3hlp) {
  const std::string title = " *********************  Vessel Definition Notes  *********************\n\n";
  check_help([](std::int32_t& l) { V3HLP(kScreen, kKbd, l, 0, 1); },
             {{0, 1, {title, "percent of critical", "in special circumstances"}}});
  // Changing the last argument from 1 to 2 raises all notes from one screen to three, with the two
  // further notes each ending in a pause of its own.
  check_help([](std::int32_t& l) { V3HLP(kScreen, kKbd, l, 0, 2); },
             {{0, 3, {"in special circumstances", "Press", "with or without mooring system", "Press", "OFFSETS", "Press"}}});
  // The heading again follows the first number and the text the second: item 12 with note 4 finds
  // a note, while item 9 with note 5 gets the item form of the refusal.
  check_help([](std::int32_t& l) { V3HLP(kScreen, kKbd, l, 4, 1); },
             {{12, 1, {"\n ++> Item Number 12\n", "debugging option"}}});
  check_help([](std::int32_t& l) { V3HLP(kScreen, kKbd, l, 5, 1); }, {{9, 1, {"\n ++> Item Number 9\n" + kSorryItem}}});
}

TEST(HelpNotes, Tnkhlp) {
  // "(in" and "user-specified simulation units)" are separate pieces, so whatever stands between
  // them, such as a line break, does not matter.
  check_help([](std::int32_t& l) { TNKHLP(kScreen, kKbd, l); },
             {{0, 1, {"an internally consistent set of", "(ALWAYS in long tons)", "(in", "user-specified simulation units)",
                      "\"Z\"", "with or without", "\"AGQ\" or \"A,G,Q\"", "15% or more", "lightship"}}});
}

TEST(HelpNotes, Cyhlp1) {
  const std::string title = "                     ****  Member Definition Notes  ****\n";
  // Items 2 to 4 share one note. Among all notes it is headed "2 -> 4", but asked for alone, as
  // with 3, it carries the single number.
  check_help([](std::int32_t& l) { CYHLP1(kScreen, kKbd, l); },
             {{0, 2, {title, "\n ++> Item Number  1\n\n", "<< Case A >>", "<< Case B >>", "Press",
                      "\n ++> Item Numbers 2 -> 4\n\n", "to all", "\n ++> Item Number  5\n\n", "with caution"}},
              {1, 1, {title, "\n ++> Item Number   1\n\n", "\"pontoons\""}},
              {3, 1, {title, "\n ++> Item Number   3\n\n", "Each member's"}},
              {5, 1, {"\n ++> Item Number   5\n\n", "hydrostatic"}},
              {6, 1, {"\n ++> Item Number   6\n" + kSorryLine}}});
}

TEST(HelpNotes, Cyhlp2) {
  // The numbers have gaps: 1 and 2 are refused although 3 has a note, and 21 lies past the last
  // one. Items 12, 13, 17 and 20 reach notes that the full list heads with several numbers.
  check_help([](std::int32_t& l) { CYHLP2(kScreen, kKbd, l); },
             {{0, 7, {" ++> Item Number  3\n", "\"rectangular\"", "Press", " ++> Item Number  4\n", "right-handed",
                      "Press", " ++> Item Number  5\n", "perpendicular", "Press", " ++> Item Numbers 10,12\n",
                      "Vy positive to port", "Press", " ++> Item Numbers 11,13\n", "\"Water-piercing\"", "<< Case B >>",
                      "Press", " ++> Item Number  15\n", "surface correction", "Press", " ++> Item Numbers 16,17\n",
                      "1.0", " ++> Item Numbers 18,19,20\n", "default is 0", "Press"}},
              {1, 1, {"\n ++> Item Number   1\n" + kSorryLine}},
              {2, 1, {kSorryLine}},
              {12, 1, {"\n ++> Item Number  12\n", "Vx positive"}},
              {13, 1, {"\n ++> Item Number  13\n", "Wall terminated"}},
              {17, 1, {"angular accelerations about Mx"}},
              {20, 1, {"translation along and rotation"}},
              {21, 1, {kSorryLine}}});
}

TEST(HelpNotes, Cyhlp3) {
  // The title runs on into the opening words of an introduction, so the rows that ask for it
  // expect that introduction before a single note and before a refusal too.
  const std::string title = "                   ****  Reflection Definition Notes  ****\n\n     The transformation menu";
  check_help([](std::int32_t& l) { CYHLP3(kScreen, kKbd, l); },
             {{0, 2, {title, " ++> Item Number  1\n", "centerline", "Press", " ++> Item Number  2\n", "fore-aft centroid",
                      " ++> Item Number  3\n", "180 degrees"}},
              {2, 1, {title, " ++> Item Number   2\n", "fore-aft centroid"}},
              {5, 1, {title, " ++> Item Number   5\n" + kSorryLine}}});
}

TEST(HelpNotes, Extfhp) {
  // The piece for item 6 contains a newline and five spaces, which fixes the line break and the
  // indent of the note as well as its words.
  check_help([](std::int32_t& l) { EXTFHP(kScreen, kKbd, l); },
             {{6, 1, {"                 ****  Vessel Environmental Load Notes  ****\n", " ++> Item Number   6\n",
                      "vessel\n     coordinate system"}},
              {8, 1, {" ++> Item Number   8\n" + kSorryLine}}});
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
