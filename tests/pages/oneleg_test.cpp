// The subline page: the screen of an element for each product's branches,
// the walk over types and elements, each item, the commands, the listing
// pass; and the page's help notes.
#include "pages/oneleg.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "pages/linhlp.hpp"
#include "platform/units.hpp"
#include "records/codes.hpp"
#include "records/tpcm.hpp"
#include "support/capture_unit.hpp"
#include "support/check_messages.hpp"
#include "support/console_session.hpp"
#include "pages/note_headings.hpp"
#include "util/creator_codes.hpp"
#include "util/dialogue.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::ConsoleSession;
using testing::count_of;
using testing::join_lines;

// A case of `creator` with line types of the given element counts; element e
// of type t has length 100 t + e.
void start_case(std::int32_t creator, std::vector<std::int32_t> nelem) {
  // Several cases run within one test and share the global record, so each starts by clearing what
  // the one before it left.
  reset_tpcm();
  TPCM& t = tpcm;
  t.EDUNIT = platform::kScreenUnit;
  t.CREATR = creator;
  t.NUNTS = kUnitsEnglish;
  t.MAXELM = 25;
  // The towline product has a single line type; the other products get room for 149, which the
  // tests with several types need.
  t.MAXTYP = creator == kCreatorHarlox ? 1 : 149;
  t.NTYP = static_cast<std::int32_t>(nelem.size());
  t.COFMAS = 1.0f;
  t.COFDMP = 1.0f;
  for (std::size_t i = 0; i < nelem.size(); ++i) {
    const auto ty = static_cast<std::int32_t>(i + 1);
    t.NELEM(ty) = nelem[i];
    // All 25 slots are filled, also those past the element count, so that a shift of the elements
    // can be followed down to the end. The lengths identify their origin: 202 is element 2 of type
    // 2.
    for (std::int32_t e = 1; e <= 25; ++e) t.SLEN(e, ty) = static_cast<float>(100 * ty + e);
  }
}

// The towline of this program, its first subline a chain.
void towline() {
  // Three sublines, so the first is attached to the tug without being the last. The values below
  // replace the generated ones for subline 1.
  start_case(kCreatorHarlox, {3});
  TPCM& t = tpcm;
  t.SCOMP()(1, 1) = "CHAIN";
  t.SLEN(1, 1) = 300.0f;
  t.DIAM(1, 1) = 3.0f;
  // Stored in kips per foot but shown in pounds: times 1000 this prints as 78.20.
  t.WETWT(1, 1) = 0.0782033f;
  t.DRYWT(1, 1) = 0.09f;
  t.TBRK(1, 1) = 970.2f;
  t.COFMST(1, 1) = 1.2f;
  t.COFDMT(1, 1) = 2.5f;
  // The first index is the number of the coefficient. The second coefficient is left at zero and
  // the page prints it as 0.000E+00.
  t.ALPHA(1, 1, 1) = 9.77118e-6f;
  t.ALPHA(3, 1, 1) = -2.5e-12f;
  // Turns on anchor depths per type, which offers item 17 for a mooring leg. The towline must not
  // show that item even so.
  t.ANCDEF = 1;
}

const std::string kSelect = " \n Enter number of selection (\"H\" for help): ";
const std::string kTitleA = "                 ****** Page 20A:  Subline Specifics *****\n";

TEST(Oneleg, TheFirstSublineOfTheTowline) {
  towline();
  // The letter L leaves the page at once, so the screen holds one drawing and LBACK receives the
  // code of that letter.
  ConsoleSession s({"L"});
  ONELEG("20");
  const std::vector<std::string> image = {
      "                 ****** Page 20A:  Subline Specifics *****",
      "          (\"C\", \"D\", \"I\", \"X\" to Copy, Delete, Insert, Exchange)",
      "",
      " ---> Subline attached to tug     ",
      "",
      "  1) Towline comprising line type A (type 1)",
      "  2) Subline number:  1 of  3",
      "",
      "  3) Subline composition ..........................      CHAIN   ",
      "  4) Subline length ...............................     300.00 feet           ",
      "  5) Subline outside diameter .....................       3.00 inches         ",
      "  6) Immersed weight/unit length ..................      78.20 lbs/foot       ",
      "  7) Dry weight/unit length .......................      90.00 lbs/foot       ",
      "  8) Breaking strength ............................     970.20 kips           ",
      "  9) Added mass coefficient .......................       1.20",
      " 10) Transverse drag coefficient ..................       2.50",
      "",
      " 11) Take elastic properties from an input file? .. No ",
      " 12) Compliance coefficient #1  (alpha1) ..........  0.977E-05 (k.lbs)**-1",
      " 13) Compliance coefficient #2  (alpha2) ..........  0.000E+00 (k.lbs)**-2",
      " 14) Compliance coefficient #3  (alpha3) .......... -0.250E-11 (k.lbs)**-3",
      "",
      " 21) >> HELP << for subline physical property estimates ",
  };
  EXPECT_EQ(s.screen(), "<<CLS>>\n" + join_lines(image) + kSelect + "L\n");
  EXPECT_EQ(tpcm.LBACK, kNavLast);
}

TEST(Oneleg, MetricCaptionsAndTheLastSubline) {
  towline();
  // The unit switch changes the captions and not the numbers: 300.00 feet becomes 300.00 meters,
  // and 78.20 stays 78.20.
  tpcm.NUNTS = kUnitsMetric;
  tpcm.NELEM(1) = 1;
  ConsoleSession s({""});
  ONELEG("20");
  const std::string& sc = s.screen();
  // One subline: attached to both vessels, tug first.
  EXPECT_NE(sc.find(" ---> Subline attached to tug     \n ---> Subline attached to barge   \n\n  1) Towline"),
            std::string::npos);
  EXPECT_NE(sc.find("     300.00 meters         \n"), std::string::npos);
  EXPECT_NE(sc.find("       3.00 millimeters    \n"), std::string::npos);
  EXPECT_NE(sc.find("      78.20 kgw/meter      \n"), std::string::npos);
  EXPECT_NE(sc.find("     970.20 metric tons    \n"), std::string::npos);
  EXPECT_NE(sc.find("(m.ton)**-2\n"), std::string::npos);
  // Items 16, 17 and 20 are never shown for the towline.
  EXPECT_EQ(count_of(sc, " 16)"), 0u);
  EXPECT_EQ(count_of(sc, " 17)"), 0u);
  EXPECT_EQ(count_of(sc, " 20)"), 0u);
}

// The pages shown, as "type.element" read from the title and item 2.
std::string walk(const std::string& screen) {
  // Collects the walk from the screen text: every title gives a type letter, and the first item 2
  // after it gives the element, as in "A.1 A.2 B.1".
  std::string out;
  for (std::size_t p = screen.find("****** Page 20"); p != std::string::npos;
       p = screen.find("****** Page 20", p + 1)) {
    // The text searched for is 14 characters long, so the type letter stands right behind it.
    const char type = screen[p + 14];
    const std::size_t n = screen.find(" 2) Subline number: ", p);
    if (!out.empty()) out += ' ';
    // The label has 20 characters and the element number fills the two columns after it. A
    // one-digit number has a leading blank, which stoi skips.
    out += std::string(1, type) + "." + std::to_string(std::stoi(screen.substr(n + 20, 2)));
  }
  return out;
}

TEST(Oneleg, TheWalkOverTypesAndElements) {
  struct Case {
    const char* name;
    std::vector<std::int32_t> nelem;
    std::vector<std::string> keys;
    std::string shown;
    std::int32_t lback;
  };
  // In the case with H, ! and M, the blanks after H and X answer what those commands ask and do
  // not move to element 2. Four commands and the first drawing make five times A.1. Going back
  // with B enters the type before at its last element, so B.1 leads to A.2.
  const Case cases[] = {
      {"RETURN walks every element and leaves forward", {2, 1}, {"", "", ""}, "A.1 A.2 B.1", 0},
      {"types without elements are passed over", {2, 0, 1}, {"", "", ""}, "A.1 A.2 C.1", 0},
      {"no line types: the page is passed at once", {}, {}, "", 0},
      {"B from element 1 of type 1 leaves backwards", {2}, {"", "B", "B"}, "A.1 A.2 A.1", kNavBack},
      {"B from element 1 goes to the last element of the type before",
       {2, 3},
       {"", "", "B", "L"},
       "A.1 A.2 B.1 A.2",
       kNavLast},
      {"B passes over types without elements",
       {2, 0, 0, 1},
       {"", "", "B", "B", "B"},
       "A.1 A.2 D.1 A.2 A.1",
       kNavBack},
      {"H, ! and M show the element again",
       {2},
       {"H", "", "!", "M", "X", "", "S"},
       "A.1 A.1 A.1 A.1 A.1",
       kNavSkip},
      {"F, E and J leave with their code", {2}, {"F"}, "A.1", kNavFirst},
      {"J leaves with its code", {2}, {"J7"}, "A.1", kNavJump},
      {"E leaves with its code", {2}, {"", "E"}, "A.1 A.2", kNavExecute},
      {"counts from a file are clamped", {30}, std::vector<std::string>(25, ""), "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    start_case(kCreatorSpreadMooring, c.nelem);
    ConsoleSession s(c.keys);
    ONELEG("20");
    // No key may be left over: a page that ended too early would otherwise pass unnoticed.
    EXPECT_EQ(s.keys_left(), 0u);
    // An empty walk is compared just for the case without keys, where nothing may be shown. For
    // the clamped count the field is empty because the check follows below the loop.
    if (!c.shown.empty() || c.keys.empty()) {
      EXPECT_EQ(walk(s.screen()), c.shown);
    }
    EXPECT_EQ(tpcm.LBACK, c.lback);
  }
  // 30 elements stored, 25 shown, the last "of 25".
  start_case(kCreatorSpreadMooring, {30});
  // One blank for each of the 25 elements the page can show. The 30 in the record must neither
  // lengthen the walk nor appear in the "of" part of item 2.
  ConsoleSession s(std::vector<std::string>(25, ""));
  ONELEG("20");
  EXPECT_EQ(count_of(s.screen(), "****** Page 20A"), 25u);
  EXPECT_EQ(count_of(s.screen(), " 2) Subline number: 25 of 25\n"), 1u);
}

TEST(Oneleg, ItemOneChoosesAType) {
  struct Case {
    std::vector<std::string> answers;
    std::string shown;  // the element shown afterwards
    std::size_t prompts;
  };
  // Asked on element 2 of type A; a type chosen is shown from its first
  // element, otherwise element 2 of A again.
  const Case cases[] = {
      {{"2"}, "B.1", 1},     {{"7"}, "A.2", 1},      {{"Z"}, "C.1", 1},
      {{"b"}, "C.1", 1},     {{""}, "A.2", 1},       {{"999", "2"}, "B.1", 2},
      {{"0", ""}, "A.2", 2}, {{"?", "C"}, "C.1", 2}, {{"1x"}, "A.2", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answers.front());
    start_case(kCreatorSpreadMooring, {2, 2, 2});
    // The blank moves on to element 2 of type A, and the 1 then picks the item. Starting from
    // element 2 separates "nothing chosen" (A.2) from "type A chosen" (A.1).
    std::vector<std::string> keys = {"", "1"};
    keys.insert(keys.end(), c.answers.begin(), c.answers.end());
    keys.push_back("L");
    ConsoleSession s(keys);
    ONELEG("20");
    EXPECT_EQ(s.keys_left(), 0u);
    const std::string w = walk(s.screen());
    // The last three characters are the last page shown, since the elements here have one digit.
    EXPECT_EQ(w.substr(w.size() - 3), c.shown);
    EXPECT_EQ(count_of(s.screen(),
                       "\n  1) Line type A (type   1 of   3)\n\n     Enter new type (case sensitive letter "
                       "*or* number): "),
              c.prompts);
  }
  // With one line type the item does nothing.
  towline();
  // If item 1 asked for a type here, it would take the L as its answer and the page would not be
  // left.
  ConsoleSession s({"1", "L"});
  ONELEG("20");
  EXPECT_EQ(count_of(s.screen(), "Enter new type"), 0u);
}

struct ItemCase {
  const char* name;
  // Fills the record before the console session starts, usually with start_case or towline and a
  // few changes.
  std::function<void()> setup;
  std::vector<std::string> keys;  // ending with a letter that leaves the page
  std::function<void()> check;
  // Pieces of screen text with the number of times each must occur. A count of 0 proves that an
  // item stayed hidden or asked nothing. The default lets a case leave the list out.
  std::vector<std::pair<std::string, std::size_t>> screen = {};
};

// Runs a case in a fixed order: prepare the record, play the keys through the page, then test the
// record and the screen. The leftover keys are checked first, because they show that a prompt was
// missing.
void run(const ItemCase& c) {
  SCOPED_TRACE(c.name);
  c.setup();
  ConsoleSession s(c.keys);
  ONELEG("20");
  EXPECT_EQ(s.keys_left(), 0u);
  c.check();
  for (const auto& [text, n] : c.screen) EXPECT_EQ(count_of(s.screen(), text), n) << text;
}

TEST(Oneleg, ElementItems) {
  // A number that should do nothing is followed by further keys on purpose. If it opened a prompt,
  // the next key would be taken as the value, and either the count of "Enter new value" or the
  // leftover keys would give it away.
  const ItemCase cases[] = {
      {"2: a number beyond the count shows the last, 0 the first",
       [] { start_case(kCreatorHarlox, {4}); },
       {"2", "9", "2", "0", "2", "", "L"},
       [] {},
       {{"  2) Subline number:  4 of  4\n Enter new value: 0", 1}}},
      {"3: RETURN keeps the composition, a long one keeps 8 characters",
       towline,
       {"3", "", "3", "ABCDEFGHIJ", "L"},
       [] { EXPECT_EQ(tpcm.SCOMP()(1, 1).view(), "ABCDEFGH"); },
       {{"  3) Subline composition ..........................      CHAIN   \n Enter new character string: \n",
         1}}},
      {"4, 5, 8, 9, 10: straight into the member",
       towline,
       {"4", "250", "5", "76", "8", "1e3", "9", "0.8", "10", "3", "L"},
       [] {
         EXPECT_EQ(tpcm.SLEN(1, 1), 250.0f);
         EXPECT_EQ(tpcm.DIAM(1, 1), 76.0f);
         EXPECT_EQ(tpcm.TBRK(1, 1), 1000.0f);
         EXPECT_EQ(tpcm.COFMST(1, 1), 0.8f);
         EXPECT_EQ(tpcm.COFDMT(1, 1), 3.0f);
       }},
      {"6 and 7: weights typed in lbs per foot are stored in kips",
       towline,
       {"6", "250", "7", "-12.5", "L"},
       [] {
         // The typed 250 is divided by 1000 before it is stored, so the comparison allows for
         // rounding. The items stored as typed are compared exactly.
         EXPECT_FLOAT_EQ(tpcm.WETWT(1, 1), 0.25f);
         EXPECT_FLOAT_EQ(tpcm.DRYWT(1, 1), -0.0125f);
       },
       {{"  6) Immersed weight/unit length ..................     250.00 lbs/foot", 2},
        {"  6) Immersed weight/unit length ..................      78.20 lbs/foot       \n Enter new value: 250",
         1}}},
      {"12 to 14: the coefficients",
       towline,
       {"12", "1e-5", "14", "3e-11", "L"},
       [] {
         EXPECT_EQ(tpcm.ALPHA(1, 1, 1), 1e-5f);
         EXPECT_EQ(tpcm.ALPHA(3, 1, 1), 3e-11f);
       }},
      {"11: the file note replaces 12 to 14, which then do nothing; 11 again brings them back",
       towline,
       {"11", "12", "11", "L"},
       [] {
         // Item 11 was used twice and is off again. The field holds a bit for each element:
         // switching element 1 on gives 1, and element 3 gives 4, as the next cases show.
         EXPECT_EQ(tpcm.STRESS_STRAIN_FILE(1), 0);
         EXPECT_EQ(tpcm.ALPHA(1, 1, 1), 9.77118e-6f);
       },
       {{" 11) Take elastic properties from an input file? .. Yes\n\n     [You must provide a maximum of 30 "
         "(tension, "
         "elongation) values for\n     (type, subline) = (  1, 1) in the LINE_STRAIN_DB.txt database file.]\n\n "
         "21)",
         2},
        {" 12) Compliance", 2},
        {"Enter new value", 0}}},
      {"11 sets the element's own bit",
       [] { towline(); },
       {"", "", "11", "L"},
       [] { EXPECT_EQ(tpcm.STRESS_STRAIN_FILE(1), 4); }},
      {"11 in batch editing: 5 keeps the bit",
       [] {
         towline();
         // In batch editing item 11 asks for a value instead of switching over. The 5 is neither 0
         // nor 1 and changes nothing; the 1 turns the bit on.
         tpcm.IBATCH = 1;
       },
       {"11", "5", "11", "1", "L"},
       [] { EXPECT_EQ(tpcm.STRESS_STRAIN_FILE(1), 1); }},
      {"16 and 17 are not shown on the towline and do nothing",
       towline,
       {"", "", "16", "17", "L"},
       [] {
         EXPECT_EQ(tpcm.ANCTYP(1), 0);
         EXPECT_EQ(tpcm.ANCHGT(1), 0.0f);
       },
       {{"Enter new value", 0}, {" 16)", 0}}},
      {"18, 19, 22 and 0-like answers do nothing",
       towline,
       {"18", "19", "22", "L"},
       [] {},
       {{"****** Page 20A", 4}}},
      {"21: the line property help on this subline",
       towline,
       {"21", "2", "1", "", "L"},
       [] { EXPECT_FLOAT_EQ(tpcm.TBRK(1, 1), 970.2f); },
       {{" ****  Simulation Help Facility  ****", 2}}},
  };
  for (const ItemCase& c : cases) run(c);
}

TEST(Oneleg, TypeItemsOfTheMooringProducts) {
  const ItemCase cases[] = {
      {"a mooring leg: fairlead and anchor, the bottom and anchor depth on the last element",
       [] {
         start_case(kCreatorSpreadMooring, {2, 1});
         // Without this switch the page has no item 17, as the next case shows.
         tpcm.ANCDEF = 1;
         tpcm.ANCTYP(1) = 1;
       },
       {"", "16", "17", "-35", "16", "L"},
       [] {
         // Item 16 was used twice, so ANCTYP is back at 1, which the page shows as "No". Between
         // the two uses the screen says "Yes" twice: after the first switch and after the depth
         // was typed.
         EXPECT_EQ(tpcm.ANCTYP(1), 1);
         EXPECT_EQ(tpcm.ANCHGT(1), -35.0f);
       },
       {{" ---> Subline attached to fairlead\n\n  1) Mooring leg type A (type 1 of 2)\n", 1},
        {" ---> Subline attached to anchor  \n\n  1) Mooring leg type A (type 1 of 2)\n", 4},
        {"\n 16) Bottom is transparent to mooring line ........ No \n 17) Anchor depth for this leg type "
         "............... "
         "       .00 feet           \n",
         1},
        {"\n 16) Bottom is transparent to mooring line ........ Yes\n", 2},
        {"Enter new value: -35", 1}}},
      {"the anchor depth only with depths per type",
       [] { start_case(kCreatorSpreadMooring, {1}); },
       {"17", "L"},
       [] { EXPECT_EQ(tpcm.ANCHGT(1), 0.0f); },
       {{" 17)", 0}}},
      {"a hawser between buoy and tanker",
       [] {
         start_case(kCreatorCalmBuoy, {1, 1});
         // Makes type 2 the hawser: its page then names buoy and tanker as the ends, while type 1
         // remains a mooring leg.
         tpcm.HAWSTP = 2;
         tpcm.v1.IARCO = 1;
       },
       {"", "L"},
       [] {},
       {{" ---> Subline attached to buoy    \n ---> Subline attached to tanker  \n\n  1) Hawser comprising line "
         "type B "
         "(type 2)\n",
         1},
        {"  1) Mooring leg type A (type 1 of 2)\n", 1},
        {" 16)", 1}}},
      {"tendons",
       [] {
         start_case(kCreatorTlp, {1, 1});
       },
       {"", "L"},
       [] {},
       {{"\n ---> Elements of this type reserved for TENDON data only\n ---> Subline attached to fairlead\n", 1}}},
      {"the static mooring product: no dry weight, coefficients or file switch; buoy and clump",
       [] {
         // Items 7, 9, 10 and 11 are missing for this product and ask nothing. Item 15 depends on
         // the element: the buoy on element 1 of type A, the clump weight on element 2.
         start_case(kCreatorStaticMooring, {2, 1});
       },
       {"7", "9", "10", "11", "15", "4.5", "", "15", "6.5", "", "15", "L"},
       [] {
         EXPECT_EQ(tpcm.SPRGBY(1), 4.5f);
         EXPECT_EQ(tpcm.CLUMP(1), 6.5f);
         // Type B has one element, and there item 15 offers neither a buoy nor a clump weight, so
         // the last 15 typed stored nothing.
         EXPECT_EQ(tpcm.SPRGBY(2), 0.0f);
         EXPECT_EQ(tpcm.CLUMP(2), 0.0f);
         EXPECT_EQ(tpcm.STRESS_STRAIN_FILE(1), 0);
       },
       {{"  7) Dry", 0},
        {"  9) Added", 0},
        {" 10) Transverse", 0},
        {" 11) Take", 0},
        {" 16)", 0},
        {"\n 15) Buoyancy of spring buoy ......................        .00 kips           \n Enter new value: "
         "4.5\n",
         1},
        {"\n 15) Clump weight .................................        .00 kips           \n Enter new value: "
         "6.5\n",
         1},
        {"Enter new value", 2}}},
      {"the static mooring product: no buoy or clump above type 12",
       [] { start_case(kCreatorStaticMooring, std::vector<std::int32_t>(13, 2)); },
       {"1", "13", "15", "", "15", "L"},
       [] {
         // Item 15 on type 13 must not reach the values of another type, so the slots of types 1
         // to 12 are checked for zero.
         for (std::int32_t t = 1; t <= 12; ++t) {
           EXPECT_EQ(tpcm.SPRGBY(t), 0.0f);
           EXPECT_EQ(tpcm.CLUMP(t), 0.0f);
         }
       },
       // Only type A's first screen, before the type is chosen, shows the item.
       {{" 15) Buoyancy", 1}, {" 15) Clump", 0}, {"Enter new value", 0}}},
  };
  for (const ItemCase& c : cases) run(c);
}

TEST(Oneleg, TheLineListOfAType) {
  const ItemCase cases[] = {
      {"three lines",
       [] {
         start_case(kCreatorSpreadMooring, {1});
         tpcm.NLINE(1) = 3;
         tpcm.LINTYP(1, 1) = 3;
         tpcm.LINTYP(2, 1) = 4;
         tpcm.LINTYP(3, 1) = 17;
       },
       {"L"},
       [] {},
       {{"\n\n 20) Type A line numbers:   3,  4, 17,\n\n 21)", 1}}},
      {"no lines: the label alone",
       [] { start_case(kCreatorSpreadMooring, {1}); },
       {"L"},
       [] {},
       {{"\n\n 20) Type A line numbers: \n\n 21)", 1}}},
      {"eighteen lines take two lines",
       [] {
         start_case(kCreatorSpreadMooring, {1});
         tpcm.NLINE(1) = 18;
         // The page puts sixteen numbers on a line, so 17 and 18 go to a second line, indented to
         // stand under the first number.
         for (std::int32_t k = 1; k <= 18; ++k) tpcm.LINTYP(k, 1) = k;
       },
       {"L"},
       [] {},
       {{" 20) Type A line numbers:   1,  2,  3,  4,  5,  6,  7,  8,  9, 10, 11, 12, 13, 14, 15, 16,\n"
         "                           17, 18,\n",
         1}}},
      {"editing the list",
       [] {
         start_case(kCreatorSpreadMooring, {1});
         tpcm.NLINE(1) = 3;
         for (std::int32_t k = 1; k <= 3; ++k) tpcm.LINTYP(k, 1) = k;
       },
       {"20", "2", "9.7", "", "", "L"},
       [] {
         // The table takes decimal numbers while the list holds integers, and the fraction is
         // dropped: 9.7 is stored as 9, not 10.
         EXPECT_EQ(tpcm.LINTYP(2, 1), 9);
         EXPECT_EQ(tpcm.LINTYP(3, 1), 3);
         EXPECT_EQ(tpcm.NLINE(1), 3);
       },
       {{" --- Lines associated with this line type ---", 2}}},
      {"a count above the editor's capacity is cut to it",
       [] {
         start_case(kCreatorSpreadMooring, {1});
         // Three limits meet here. The table offers 149 rows, the list on the page ends after 151
         // numbers, and the stored count stays at 400, because opening the table and closing it
         // again must not shorten it.
         tpcm.NLINE(1) = 400;
         for (std::int32_t k = 1; k <= 151; ++k) tpcm.LINTYP(k, 1) = k;
       },
       {"20", "", "L"},
       [] { EXPECT_EQ(tpcm.NLINE(1), 400); },
       {{"149)    149.00", 1}, {"150)    150.00", 0}, {"150) Auto repeat", 1}, {"150,151,\n", 2}}},
      {"not on the towline",
       [] {
         towline();
         // Even with a line number to show, the towline has no item 20, and typing 20 opens no
         // table.
         tpcm.NLINE(1) = 1;
       },
       {"20", "L"},
       [] {},
       {{" 20)", 0}, {"Lines associated", 0}}},
  };
  for (const ItemCase& c : cases) run(c);
}

TEST(Oneleg, CommandsActOnTheElementShown) {
  const ItemCase cases[] = {
      {"D on element 2 of the towline",
       [] { start_case(kCreatorHarlox, {3}); },
       {"", "D", "E", "L"},
       [] {
         // Deleting element 2 moves the later ones up: 103 takes the place of 102, and slot 25,
         // which held 125, is cleared. The E answers the question of the command here, although on
         // the page itself it would leave.
         EXPECT_EQ(tpcm.SLEN(2, 1), 103.0f);
         EXPECT_EQ(tpcm.SLEN(25, 1), 0.0f);
       },
       {{"  2) Subline number:  2 of  3", 2}}},
      {"I on element 1",
       [] { start_case(kCreatorHarlox, {3}); },
       {"I", "E", "L"},
       [] {
         // The inserted element is empty and takes the place of the one shown, whose length 101
         // moves down to slot 2.
         EXPECT_EQ(tpcm.SLEN(1, 1), 0.0f);
         EXPECT_EQ(tpcm.SLEN(2, 1), 101.0f);
       }},
      {"C from element 3 onto element 1",
       [] { start_case(kCreatorHarlox, {3}); },
       {"C", "3", "L"},
       [] { EXPECT_EQ(tpcm.SLEN(1, 1), 103.0f); }},
      {"X of element 1 of A with element 2 of B",
       [] {
         start_case(kCreatorSpreadMooring, {1, 2});
       },
       {"X", "E", "B", "2", "L"},
       [] {
         // The two lengths have changed places across the types: 202 came from element 2 of B, and
         // 101 from element 1 of A.
         EXPECT_EQ(tpcm.SLEN(1, 1), 202.0f);
         EXPECT_EQ(tpcm.SLEN(2, 2), 101.0f);
       }},
  };
  for (const ItemCase& c : cases) run(c);
}

TEST(Oneleg, TheListingPassShowsEveryElementOnce) {
  start_case(kCreatorSpreadMooring, {2, 0, 1});
  // The session has no keys, because the listing pass must run through the elements without asking
  // anything.
  ConsoleSession s;
  testing::CapturedUnit listing(1);
  // Sends the page to the captured unit; the console screen must stay empty. LCOPY at 1 starts the
  // listing pass, and the page leaves it at 4.
  tpcm.EDUNIT = 1;
  tpcm.LCOPY = 1;
  ONELEG("20");
  EXPECT_EQ(tpcm.LBACK, 0);
  EXPECT_EQ(tpcm.LCOPY, 4);
  EXPECT_EQ(s.screen(), "");
  const std::string text = listing.text();
  // Type B has no elements and is passed over, as in the interactive walk.
  EXPECT_EQ(walk(text), "A.1 A.2 C.1");
  EXPECT_EQ(count_of(text, "<<CLS>>"), 0u);
  EXPECT_EQ(count_of(text, "Enter number of selection"), 0u);
}

// ---- Help notes -------------------------------------------------------------------------


TEST(Linhlp, NotesByItemAndProduct) {
  struct Case {
    const char* name;
    std::int32_t line, creator;
    std::vector<std::string> headings;
    std::string piece;       // part of the text shown
    std::size_t note_lines;  // lines indented by five blanks (the title aside)
  };
  // The static mooring product lacks items 7, 9, 10 and 16, so the full list leaves their notes
  // out. Asking it for 9 gives the heading without any text, while an item that has no note at
  // all, such as 4, gets the "no help" line.
  const Case cases[] = {
      {"all", 0, kCreatorHarlox, {"3", "5", "6", "7", "8", "9", "10", "11", "12 -> 14", "16", "17"}, "", 0},
      {"all, static mooring", 0, kCreatorStaticMooring, {"3", "5", "6", "8", "11", "12 -> 14", "17"}, "", 0},
      {"13", 13, kCreatorHarlox, {"13"}, "e(t) = A1*t + A2*t^2 + A3*t^3", 10},
      {"11", 11, kCreatorHarlox, {"11"}, "     2,1,3\n     0.00, 0.00\n     500.0,0.50\n", 17},
      {"9", 9, kCreatorHarlox, {" 9"}, "added-mass coefficient", 6},
      {"9, static mooring: the header alone", 9, kCreatorStaticMooring, {" 9"}, " ++> Item Number   9\n \n", 0},
      {"4", 4, kCreatorHarlox, {" 4"}, "\n ++> Sorry, no help for this line...\n\n", 0},
      {"15", 15, kCreatorHarlox, {"15"}, "\n ++> Sorry, no help for this line...\n\n", 0},
      {"1", 1, kCreatorHarlox, {" 1"}, "\n ++> Sorry, no help for this line...\n\n", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The full set of notes fills six screens, each ending in a pause, and a single note fills
    // one. The same number is used below to count the clear marks and the RETURN prompts.
    const std::size_t pauses = c.line == 0 ? 6 : 1;
    ConsoleSession s(std::vector<std::string>(pauses, ""));
    std::int32_t line = c.line;
    LINHLP(platform::kScreenUnit, platform::kKeyboardUnit, line, c.creator);
    EXPECT_EQ(s.keys_left(), 0u);
    const std::string& sc = s.screen();
    EXPECT_EQ(sc.find("<<CLS>>\n                       ****  Line Definition Notes  ****\n"), 0u);
    EXPECT_EQ(testing::note_headings(sc), c.headings);
    EXPECT_EQ(count_of(sc, "<<CLS>>"), pauses);
    EXPECT_EQ(count_of(sc, "Press <RETURN> to continue: "), pauses);
    EXPECT_NE(sc.find(c.piece), std::string::npos);
    if (c.line != 0) {
      // The title line is indented by more than five blanks and is counted as well, so one is
      // taken off.
      EXPECT_EQ(count_of(sc, "\n     ") - 1, c.note_lines);
    }
  }
  // The plural headings of the notes on several items.
  ConsoleSession s(std::vector<std::string>(6, ""));
  std::int32_t line = 0;
  LINHLP(platform::kScreenUnit, platform::kKeyboardUnit, line, kCreatorHarlox);
  // Item 11 has the plural heading although it is one number. The headings helper cuts at a fixed
  // column and cannot tell singular from plural, so the full text is checked here.
  EXPECT_EQ(count_of(s.screen(), " ++> Item Numbers 11\n"), 1u);
  EXPECT_EQ(count_of(s.screen(), " ++> Item Numbers 12 -> 14\n"), 1u);
  EXPECT_EQ(count_of(s.screen(), " ++> Item Number  3\n"), 1u);
}

TEST(Linhlp, FromThePage) {
  towline();
  // With one element left, the blank at the end finishes the page instead of moving to another
  // subline.
  tpcm.NELEM(1) = 1;
  ConsoleSession s({"?13", "7", ""});
  ONELEG("20");
  EXPECT_EQ(count_of(s.screen(), " ++> Item Number  13\n"), 1u);
  // The 7 was typed at the pause after the note. It ends up in IPAG, but the page is not left: it
  // is drawn a second time.
  EXPECT_EQ(tpcm.IPAG, 7);
  EXPECT_EQ(count_of(s.screen(), kTitleA), 2u);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
