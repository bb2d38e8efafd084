// The line property help: estimates from the material table against the
// table's formulas evaluated in double precision, the menus, the facility's
// menu on a subline, and the help notes of the facility.
#include "pages/linehelp.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "pages/fitcrv.hpp"
#include "platform/units.hpp"
#include "records/codes.hpp"
#include "records/tpcm.hpp"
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

// Results start at this value so that an untouched one can be told from a written one, zero
// included. It is exact in both float and double, so comparing it with == is sound.
constexpr float kUnset = -7.0f;

// One call of HELP with the answers typed and the results expected. The keys must stand in the
// order in which the menus ask, with the material last; dry weight and breaking strength ask for
// the material alone.
struct Estimate {
  const char* name;
  std::int32_t nunts;
  float diameter;
  std::int32_t kind;
  std::vector<std::string> keys;  // medium (weight in a medium), source (compliance), material
  double value;                   // WLNGTH; kUnset: not written
  std::array<double, 3> alpha;    // kUnset: not written
};

// The tolerance is one part in a million, so 970.2 may be off by about 0.00097. The small constant
// keeps the bound above zero when the expected value is 0, as for the coefficients of an
// inextensible material.
void expect_relative(double got, double want, const std::string& what) {
  EXPECT_NEAR(got, want, 1e-6 * std::fabs(want) + 1e-30) << what;
}

TEST(Help, EstimatesFromTheMaterialTable) {
  // For row 1 the dry weight is 10 * d^2 / 1000, so 3 in gives 0.09. Sea water scales it by (7.82
  // - 1.025) / 7.82, which gives 0.0782033. The strength is 107.8 * d^2 = 970.2, and the
  // compliance 0.00948 / 970.2 = 9.771e-6. The metric rows use 76.2 and 50.8 mm, the same sizes as
  // 3 and 2 in. A compliance estimate also leaves the strength in the first result, and a negative
  // weight is a valid answer.
  const Estimate cases[] = {
      {"row 1 in sea water, 3 in",
       kUnitsEnglish,
       3.0f,
       kHelpWeightInMedium,
       {"3", "1"},
       0.07820332480818415,
       {kUnset, kUnset, kUnset}},
      {"row 1 in fresh water",
       kUnitsEnglish,
       3.0f,
       kHelpWeightInMedium,
       {"2", "1"},
       0.07849104859335039,
       {kUnset, kUnset, kUnset}},
      {"row 1 in air is the dry weight",
       kUnitsEnglish,
       3.0f,
       kHelpWeightInMedium,
       {"1", "1"},
       0.09,
       {kUnset, kUnset, kUnset}},
      {"row 1 dry weight", kUnitsEnglish, 3.0f, kHelpDryWeight, {"1"}, 0.09, {kUnset, kUnset, kUnset}},
      {"row 1 breaking strength",
       kUnitsEnglish,
       3.0f,
       kHelpBreakingStrength,
       {"1"},
       970.2,
       {kUnset, kUnset, kUnset}},
      {"row 1 compliance",
       kUnitsEnglish,
       3.0f,
       kHelpCompliance,
       {"2", "1"},
       970.2,
       {9.77118119975263e-06, 0.0, 0.0}},
      {"row 1 metric, 76.2 mm: dry weight",
       kUnitsMetric,
       76.2f,
       kHelpDryWeight,
       {"1"},
       0.134128764,
       {kUnset, kUnset, kUnset}},
      {"row 1 metric in sea water",
       kUnitsMetric,
       76.2f,
       kHelpWeightInMedium,
       {"3", "1"},
       0.11654794774680308,
       {kUnset, kUnset, kUnset}},
      {"row 1 metric strength",
       kUnitsMetric,
       76.2f,
       kHelpBreakingStrength,
       {"1"},
       440.1996370235934,
       {kUnset, kUnset, kUnset}},
      {"row 1 metric compliance",
       kUnitsMetric,
       76.2f,
       kHelpCompliance,
       {"2", "1"},
       440.1996370235934,
       {2.1535683364254797e-05, 0.0, 0.0}},
      {"row 15 is buoyant in sea water",
       kUnitsEnglish,
       2.0f,
       kHelpWeightInMedium,
       {"3", "15"},
       -9.555555555555546e-05,
       {kUnset, kUnset, kUnset}},
      {"row 12 nylon: three coefficients",
       kUnitsEnglish,
       2.0f,
       kHelpCompliance,
       {"2", "12"},
       132.8157847386074,
       {0.006106201921677578, -3.3106514638344504e-05, 6.573121241517477e-08}},
      {"row 12 metric, 50.8 mm",
       kUnitsMetric,
       50.8f,
       kHelpCompliance,
       {"2", "12"},
       60.26124534419573,
       {0.013458069035377385, -0.0001608314481130776, 7.03718360116861e-07}},
      {"row 4 is inextensible", kUnitsEnglish, 3.0f, kHelpCompliance, {"2", "4"}, 970.2, {0.0, 0.0, 0.0}},
      {"row 8, 2.5 in",
       kUnitsEnglish,
       2.5f,
       kHelpBreakingStrength,
       {"8"},
       880.852241113069,
       {kUnset, kUnset, kUnset}},
  };
  for (const Estimate& c : cases) {
    SCOPED_TRACE(c.name);
    ConsoleSession s(c.keys);
    float w = kUnset;
    std::array<float, 3> alpha = {kUnset, kUnset, kUnset};
    HELP(w, alpha.data(), c.nunts, c.diameter, c.kind, platform::kScreenUnit, platform::kKeyboardUnit);
    EXPECT_EQ(s.keys_left(), 0u);
    expect_relative(w, c.value, "WLNGTH");
    // Coefficients a call must leave alone are compared with kUnset through the same helper, so a
    // stray write of zeros into them fails as well.
    for (std::size_t k = 0; k < 3; ++k) expect_relative(alpha[k], c.alpha[k], "ALPHA " + std::to_string(k + 1));
  }
}

// The last row of the menu together with the prompt. Counting it beside the heading shows that
// each display of the menu is complete from top to bottom.
const std::string kMaterialMenuEnd = " 16) Vermeire manilla rope\n\n\n \n Enter number of selection";

TEST(Help, RefusedRowsAndNumbersBeyondAMenuShowItAgain) {
  // Numbers 5, 9 and 10 lie within the sixteen rows but are refused; 17, 20 and 99 lie beyond
  // them. Each brings the menu back, so with the accepted 2 the seven keys make seven displays.
  ConsoleSession s({"5", "9", "10", "17", "20", "99", "2"});
  float w = kUnset;
  std::array<float, 3> alpha{};
  HELP(w, alpha.data(), kUnitsEnglish, 1.0f, kHelpBreakingStrength, platform::kScreenUnit,
       platform::kKeyboardUnit);
  // At a diameter of 1 the strength is the table's factor itself. Row 1 would give 107.8, so 101.3
  // shows that row 2 was taken.
  EXPECT_FLOAT_EQ(w, 101.3f);
  EXPECT_EQ(
      count_of(s.screen(), "<<CLS>>\n ***  Help for breaking strengths  ***\n\n\n        >>> Chain Types <<<\n"),
      7u);
  EXPECT_EQ(count_of(s.screen(), kMaterialMenuEnd), 7u);
}

TEST(Help, LeavingAMenuWritesNothing) {
  struct Case {
    const char* name;
    std::int32_t kind;
    std::vector<std::string> keys;
    std::size_t screens;
  };
  const Case cases[] = {
      {"medium: RETURN", kHelpWeightInMedium, {""}, 1},
      {"medium: 4 shows it again, then B", kHelpWeightInMedium, {"4", "B"}, 2},
      {"material after the medium: RETURN", kHelpWeightInMedium, {"3", ""}, 2},
      {"material: a navigation letter", kHelpDryWeight, {"L"}, 1},
      {"compliance source: 3 shows it again, then RETURN", kHelpCompliance, {"3", ""}, 2},
      {"compliance source 2, then RETURN at the material", kHelpCompliance, {"2", ""}, 2},
      {"compliance source 1: the fit, left at its count", kHelpCompliance, {"1", "-1"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One case goes on into the curve fit, so points left there by an earlier test are cleared
    // before each run.
    reset_fitcrv_points();
    ConsoleSession s(c.keys);
    float w = kUnset;
    std::array<float, 3> alpha = {kUnset, kUnset, kUnset};
    HELP(w, alpha.data(), kUnitsEnglish, 3.0f, c.kind, platform::kScreenUnit, platform::kKeyboardUnit);
    EXPECT_EQ(s.keys_left(), 0u);
    EXPECT_EQ(w, kUnset);
    // The extra parentheses keep the commas inside the braces from being read as separators of the
    // macro's arguments.
    EXPECT_EQ(alpha, (std::array<float, 3>{kUnset, kUnset, kUnset}));
    // Only screens headed "Help for" are counted. Compliance source 1 counts one because the fit
    // that follows does not show that heading; source 2 counts two, the source menu and then the
    // material menu.
    EXPECT_EQ(count_of(s.screen(), "<<CLS>>\n ***  Help for"), c.screens);
  }
}

TEST(Help, HelpAtAMenuShowsItsNotesAndTheMenuAgain) {
  // "?" at the material menu: four screens of row notes; "?2" at the medium
  // menu: the common note.
  ConsoleSession s({"?2", "", "3", "?", "", "", "", "", "1"});
  float w = kUnset;
  std::array<float, 3> alpha{};
  HELP(w, alpha.data(), kUnitsEnglish, 3.0f, kHelpWeightInMedium, platform::kScreenUnit, platform::kKeyboardUnit);
  EXPECT_EQ(s.keys_left(), 0u);
  // The notes must not disturb the choices: medium 3 is remembered while help is shown at the
  // material menu, and row 1 still gives the weight in sea water.
  EXPECT_FLOAT_EQ(w, 0.0782033f);
  const std::string& sc = s.screen();
  // The title comes once per request and not once per screen: two requests take five screens in
  // all, yet only two titles appear.
  EXPECT_EQ(count_of(sc, "****  Material Properties Help Notes  ****"), 2u);
  EXPECT_EQ(count_of(sc, " ++> Item Number   2\n"), 1u);
  // Both menus appear twice, first when reached and again after their notes, since a request for
  // help does not count as a selection.
  EXPECT_EQ(count_of(sc, "  >>> Select submergence medium:"), 2u);
  EXPECT_EQ(count_of(sc, "        >>> Chain Types <<<"), 2u);
  // One pause belongs to "?2" and four to "?", which matches the five empty keys in the session.
  EXPECT_EQ(count_of(sc, "Press <RETURN> to continue: "), 5u);
}

// ---- The facility's menu ----------------------------------------------------------------

struct Subline {
  // The members HELPUS may fill start unset, so a test can see which of them an entry wrote. The
  // default of 3 gives the same row 1 figures as the HELP cases above.
  float diam = 3.0f, wetwt = kUnset, drywt = kUnset, tbrk = kUnset;
  std::array<float, 3> alpha = {kUnset, kUnset, kUnset};
};

// The record is global and shared by the tests, so it is reset first; the output unit, creator and
// units are set afterwards because the reset would otherwise undo them.
void start_case(std::int32_t creator = kCreatorHarlox) {
  reset_tpcm();
  tpcm.EDUNIT = platform::kScreenUnit;
  tpcm.CREATR = creator;
  tpcm.NUNTS = kUnitsEnglish;
}

TEST(Helpus, EachEntryWritesItsOwnMember) {
  start_case();
  // The keys run 1, 3, 1 for the submerged weight in sea water; 2, 1 for the strength; 3, 2, 1 for
  // the compliance; and 4, 1 for the dry weight. Then 6 matches no entry and RETURN leaves.
  ConsoleSession s({"1", "3", "1", "2", "1", "3", "2", "1", "4", "1", "6", ""});
  Subline l;
  HELPUS(l.diam, l.wetwt, l.drywt, l.tbrk, l.alpha.data(), 1);
  EXPECT_EQ(s.keys_left(), 0u);
  EXPECT_FLOAT_EQ(l.wetwt, 0.0782033f);
  EXPECT_FLOAT_EQ(l.drywt, 0.09f);
  EXPECT_FLOAT_EQ(l.tbrk, 970.2f);
  EXPECT_FLOAT_EQ(l.alpha[0], 9.77118e-6f);
  // Zero here is a written value: row 1 has a single coefficient, and the estimate clears the
  // second instead of leaving it unset.
  EXPECT_EQ(l.alpha[1], 0.0f);
  EXPECT_EQ(tpcm.LBACK, 0);
  const std::string menu =
      "<<CLS>>\n\n ****  Simulation Help Facility  ****\n\n  1) HELP with submerged weight per unit length...\n"
      "  2) HELP with breaking strength...\n  3) HELP with compliance coefficients...\n"
      "  4) HELP with dry weight per unit length...\n"
      "  5) Fairlead subline length for specified tautwire tension...\n \n Enter number of selection";
  // The menu is drawn once at the start, once after each of the four estimates and once after the
  // unknown entry 6, which makes six.
  EXPECT_EQ(count_of(s.screen(), menu), 6u);
}

// A diameter far out of scale overflows the estimates (the square of the
// diameter, the strength's power, the compliance's division by the cube of
// a vanishing strength): the estimate is refused and the subline keeps
// every value.
TEST(Helpus, EstimatesThatAreNoNumbersAreRefused) {
  struct Case {
    const char* name;
    std::int32_t nunts;
    float diam;
    std::vector<std::string> keys;  // entry, medium or source, material
  };
  // A float ends near 3.4e38, so the square of 1e30 becomes infinite, while the square of 1e-30
  // vanishes to zero. Dividing a coefficient by that zero strength gives infinity, and for the
  // inextensible row 0 / 0 gives no number at all. Both signs of the exponent are therefore needed
  // to reach all the ways of failing.
  const Case cases[] = {
      {"weight in sea water, 1e30 in", kUnitsEnglish, 1e30f, {"1", "3", "1"}},
      {"weight in air, 1e30 mm", kUnitsMetric, 1e30f, {"1", "1", "6"}},
      {"breaking strength, 1e30 in", kUnitsEnglish, 1e30f, {"2", "12"}},
      {"dry weight, 1e30 in", kUnitsEnglish, 1e30f, {"4", "1"}},
      {"compliance of an infinite strength, 1e30 in", kUnitsEnglish, 1e30f, {"3", "2", "1"}},
      {"compliance of a vanishing strength, 1e-30 in", kUnitsEnglish, 1e-30f, {"3", "2", "1"}},
      {"compliance of nylon, 1e-30 mm", kUnitsMetric, 1e-30f, {"3", "2", "12"}},
      {"inextensible chain: 0 over 0, 1e-30 in", kUnitsEnglish, 1e-30f, {"3", "2", "4"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    start_case();
    tpcm.NUNTS = c.nunts;
    std::vector<std::string> keys = c.keys;
    keys.insert(keys.end(), {"", ""});  // the pause after the message, then leave the menu
    ConsoleSession s(keys);
    Subline l;
    l.diam = c.diam;
    HELPUS(l.diam, l.wetwt, l.drywt, l.tbrk, l.alpha.data(), 1);
    EXPECT_EQ(s.keys_left(), 0u);
    // All members are checked, not just the one the entry is for, because a compliance estimate
    // computes a strength on the way and neither result may reach the subline once it is refused.
    EXPECT_EQ(l.wetwt, kUnset);
    EXPECT_EQ(l.drywt, kUnset);
    EXPECT_EQ(l.tbrk, kUnset);
    EXPECT_EQ(l.alpha, (std::array<float, 3>{kUnset, kUnset, kUnset}));
    EXPECT_EQ(count_of(s.screen(), "\n ++> The estimate failed: the values are out of range;\n"
                                   "     nothing is changed.\n \n Press <RETURN> to continue: \n"),
              1u);
  }
  // The same diameters within scale give numbers.
  start_case();
  ConsoleSession s({"3", "2", "1", "1", "3", "1", ""});
  Subline l;
  l.diam = 1e-3f;
  HELPUS(l.diam, l.wetwt, l.drywt, l.tbrk, l.alpha.data(), 1);
  // The strength is 107.8 * (1e-3)^2 = 1.078e-4, so the coefficient is about 87.9. It is large but
  // finite, and must be accepted.
  EXPECT_FLOAT_EQ(l.alpha[0], 0.00948f / (107.8f * 1e-6f));
  // The dry weight 10 * d^2 / 1000 is 1e-8 here, and the sea water factor lowers it to about
  // 8.69e-9. A tiny result is not mistaken for a failed one.
  EXPECT_FLOAT_EQ(l.wetwt, 10.0f * 1e-9f * (7.82f - 1.025f) / 7.82f);
}

TEST(Helpus, ComplianceLeavesTheBreakingStrengthAlone) {
  start_case();
  ConsoleSession s({"3", "2", "1", ""});
  Subline l;
  HELPUS(l.diam, l.wetwt, l.drywt, l.tbrk, l.alpha.data(), 1);
  // HELP returns the strength it used, 970.2, beside the coefficients. HELPUS must drop it here,
  // or asking for a compliance would overwrite a breaking strength the user had entered.
  EXPECT_EQ(l.tbrk, kUnset);
  EXPECT_FLOAT_EQ(l.alpha[0], 9.77118e-6f);
}

TEST(Helpus, NoDiameterNoHelp) {
  // Zero and negative diameters are both turned away before the menu. The whole screen is
  // compared, so a menu drawn ahead of the message would fail.
  for (float d : {0.0f, -3.0f}) {
    start_case();
    ConsoleSession s({"7"});
    Subline l;
    l.diam = d;
    HELPUS(l.diam, l.wetwt, l.drywt, l.tbrk, l.alpha.data(), 1);
    EXPECT_EQ(
        s.screen(),
        "<<CLS>>\n\n ****  Simulation Help Facility  ****\n\n\n ++> Subline diameter must be input to obtain "
        "help.\n \n Press <RETURN> to continue: 7\n");
    // The number typed at the pause is passed on in LBACK, where the pages keep their navigation
    // code.
    EXPECT_EQ(tpcm.LBACK, 7);
  }
}

TEST(Helpus, TheStaticMooringProductHasNoTautLineEntry) {
  start_case(kCreatorStaticMooring);
  // The 5 only redraws the menu, "?5" takes one pause, "?" takes two, and J leaves with the jump
  // code.
  ConsoleSession s({"5", "?5", "", "?", "", "", "J"});
  Subline l;
  HELPUS(l.diam, l.wetwt, l.drywt, l.tbrk, l.alpha.data(), 1);
  EXPECT_EQ(s.keys_left(), 0u);
  EXPECT_EQ(tpcm.LBACK, kNavJump);
  const std::string& sc = s.screen();
  EXPECT_EQ(count_of(sc, "  5) Fairlead"), 0u);
  // The prompt must follow entry 4 directly. The four displays are the first one and those after
  // 5, "?5" and "?".
  EXPECT_EQ(count_of(sc, "  4) HELP with dry weight per unit length...\n \n Enter"), 4u);
  // Note 5 is not there, and all notes take two screens.
  EXPECT_EQ(count_of(sc, " ++> Item Number   5\n\n ++> Sorry, no help for this line...\n\n"), 1u);
  EXPECT_EQ(count_of(sc, "Press <RETURN> to continue: "), 3u);
}

TEST(Helpus, TheTautLineEntryAsksFirst) {
  const std::string needs =
      "<<CLS>>\n\n\n ++> The requested computation REQUIRES the following data:\n\n"
      "     1. Submerged weights for ALL sublines of this type\n"
      "     2. Elastic coefficients for ALL sublines of this type\n"
      "     3. Fairlead heights for fairleads of this type\n"
      "     4. Line pretensions for lines of this type\n"
      "     5. Anchor depth for this line type\n"
      "     6. Line numbers corresponding to lines of this type\n\n"
      " The calculation will fail if any data is missing or incorrect.\n\a\n"
      " Enter \"A\" to abort or Press <RETURN> to continue: ";
  // The same data is run twice and only the answer to the warning differs, so any difference in
  // the length comes from going on or aborting.
  for (bool go_on : {false, true}) {
    SCOPED_TRACE(go_on);
    start_case();
    TPCM& t = tpcm;
    t.LODTYP = 2;
    t.LINTYP(1, 1) = 1;
    t.HTENS(1) = 500.0f;
    t.ANCHGT(1) = 1000.0f;
    t.NELEM(1) = 1;
    // The starting length is far from the solved one, so a result that was never stored cannot
    // pass for the right answer.
    t.SLEN(1, 1) = 10.0f;
    t.WETWT(1, 1) = 0.05f;
    t.ALPHA(1, 1, 1) = 1e-4f;
    t.DIAM(1, 1) = 3.0f;
    ConsoleSession s({"5", go_on ? "" : "A", ""});
    // The arguments are members of the shared record itself and not of a separate Subline, since
    // the tautwire entry works on the record and its result is read from there.
    HELPUS(t.DIAM(1, 1), t.WETWT(1, 1), t.DRYWT(1, 1), t.TBRK(1, 1), t.ALPHA.at(1, 1, 1), 1);
    EXPECT_EQ(s.keys_left(), 0u);
    // The comparison is exact to the last bit, so a change in the order or precision of the
    // arithmetic shows here even if the length is still sensible. After A the length must still be
    // 10.
    EXPECT_EQ(t.SLEN(1, 1), go_on ? 954.5504150390625f : 10.0f);
    EXPECT_EQ(count_of(s.screen(), needs), 1u);
  }
}

// ---- Help notes -----------------------------------------------------------------------

struct NotesCase {
  const char* name;
  // The note routines have different parameter lists; the small functions below bring them to one
  // signature so that a single table can drive them all.
  void (*show)(std::int32_t, std::int32_t&);
  std::int32_t line;
  std::vector<std::string> headings;  // in order
  bool sorry;
  // As in the other help tests, this count gives the empty answers queued, the prompts expected
  // and the times the screen is cleared.
  std::size_t pauses;
};

void mtlhlp10(std::int32_t unit, std::int32_t& line) { MTLHLP(unit, 5, line, kCreatorHarlox); }
// It differs from mtlhlp10 only in the creator passed. With that creator note 5 is refused, and
// all notes end after two screens instead of three.
void mtlhlp7(std::int32_t unit, std::int32_t& line) { MTLHLP(unit, 5, line, kCreatorStaticMooring); }
void hhlp1(std::int32_t unit, std::int32_t& line) { HHLP1(unit, 5, line); }
void hhlp2(std::int32_t unit, std::int32_t& line) { HHLP2(unit, 5, line); }
void hhlp3(std::int32_t unit, std::int32_t& line) { HHLP3(unit, 5, line); }


TEST(MaterialNotes, HeadingsScreensAndFallbacks) {
  // A heading keeps its padding: " 5" comes from a single note, whose number is right-aligned, and
  // "5" from the full list, while "15" looks the same in both. The full list of HHLP3 has gaps,
  // and 9, which falls in one, is refused when asked for alone. HHLP2 shows one shared note for 1
  // to 3, yet heads it with 2 when 2 is asked for.
  const NotesCase cases[] = {
      {"MTLHLP all", mtlhlp10, 0, {"1", "2", "3", "4", "5"}, false, 3},
      {"MTLHLP all, creator 7", mtlhlp7, 0, {"1", "2", "3", "4"}, false, 2},
      {"MTLHLP 5", mtlhlp10, 5, {" 5"}, false, 1},
      {"MTLHLP 5, creator 7", mtlhlp7, 5, {" 5"}, true, 1},
      {"MTLHLP 6", mtlhlp10, 6, {" 6"}, true, 1},
      {"HHLP1 all", hhlp1, 0, {"1", "2"}, false, 1},
      {"HHLP1 3", hhlp1, 3, {" 3"}, true, 1},
      {"HHLP2 all", hhlp2, 0, {"1 -> 3"}, false, 1},
      {"HHLP2 2", hhlp2, 2, {" 2"}, false, 1},
      {"HHLP2 4", hhlp2, 4, {" 4"}, true, 1},
      {"HHLP3 all", hhlp3, 0, {"1", "2", "3", "4", "6", "7", "8", "11", "12", "13", "14", "15", "16"}, false, 4},
      {"HHLP3 15", hhlp3, 15, {"15"}, false, 1},
      {"HHLP3 9", hhlp3, 9, {" 9"}, true, 1},
  };
  for (const NotesCase& c : cases) {
    SCOPED_TRACE(c.name);
    ConsoleSession s(std::vector<std::string>(c.pauses, ""));
    std::int32_t line = c.line;
    c.show(platform::kScreenUnit, line);
    EXPECT_EQ(s.keys_left(), 0u);
    const std::string& sc = s.screen();
    // Position zero means that nothing may be written before the screen is cleared and the title
    // shown, for a refused number as well.
    EXPECT_EQ(sc.find("<<CLS>>\n                  ****  Material Properties Help Notes  ****\n"), 0u);
    EXPECT_EQ(testing::note_headings(sc), c.headings);
    EXPECT_EQ(count_of(sc, "\n ++> Sorry, no help for this line...\n\n"), c.sorry ? 1u : 0u);
    EXPECT_EQ(count_of(sc, "Press <RETURN> to continue: "), c.pauses);
    // Equal counts of clear marks and pauses mean that each further screen of a long list starts
    // on a cleared display, after the reader has answered the one before.
    EXPECT_EQ(count_of(sc, "<<CLS>>"), c.pauses);
  }
  // HHLP2 heads all notes with the plural form; the number typed at the
  // closing pause comes back in LINE.
  ConsoleSession s({"12"});
  std::int32_t line = 0;
  HHLP2(platform::kScreenUnit, 5, line);
  EXPECT_NE(s.screen().find("\n ++> Item Numbers 1 -> 3\n\n     "), std::string::npos);
  EXPECT_EQ(line, 12);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
