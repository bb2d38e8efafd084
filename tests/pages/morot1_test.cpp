// Output options page 1: which items each kind of case draws, what the
// drawing changes, the selections the page honours (drawn or not), the
// excluded-line dialogues and the help notes.
#include "pages/morot1.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "pages/page_run.hpp"
#include "platform/console.hpp"
#include "platform/units.hpp"
#include "records/codes.hpp"
#include "records/tpcm.hpp"
#include "support/capture_unit.hpp"
#include "support/check_messages.hpp"
#include "support/console_session.hpp"
#include "util/creator_codes.hpp"
#include "util/dialogue.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::CapturedUnit;
using testing::ConsoleSession;
using testing::count_of;
using testing::items_of;

// Counting this heading tells a test how often the page was drawn: once for a plain listing, twice
// when one selection is followed by a redraw.
const std::string kTitle = std::string(19, ' ') + " ****  Page 28: Output options 1 ****";

// A towing case with low-frequency and wave-frequency dynamics, no waves,
// no current, static tables on.
void towing_case() {
  // The record is global and the cases write to it freely, so the reset has to come first. Without
  // it a flag set by one row, such as LCURNT, would still be on in the next row and change the
  // items drawn.
  reset_tpcm();
  tpcm.EDUNIT = platform::kScreenUnit;
  tpcm.CREATR = kCreatorHarlox;
  tpcm.v1.LQUAS = 1;
  // LQUAS and LDYN must both be 1 for the full baseline list. With LDYN at 0, items 7, 9, 16 to
  // 21, 25 and 26 disappear; with LQUAS at 0 only items 1, 2 and 4 remain.
  tpcm.v1.LDYN = 1;
  tpcm.STAMOT = 1;
  tpcm.NLIN = 1;
  tpcm.DURATN = 3.0f;
}

void page() { MOROT1("28"); }
std::string listed() { return testing::listed(page); }
// Each key string is one typed entry. A script normally ends with an empty string, because RETURN
// at the page prompt is what leaves the page; a script without it must end in an entry that leaves
// by itself.
std::string run(std::vector<std::string> keys) { return testing::run_page(page, std::move(keys)); }

// The setup states only how a case differs from the towing case. The item string is compared
// whole, so an extra, missing or reordered number fails the row just as a wrong one does.
struct DrawCase {
  const char* name;
  std::function<void()> setup;  // after towing_case()
  std::string items;
};

const std::string kTowingItems = "1 2 4 5 6 7 9 16 17 18 19 20 21 25 26 28 36 37 51 52 55 56";

TEST(OutputOptions1, ItemsDrawnByCase) {
  const std::vector<DrawCase> cases = {
      {"towing case", [] {}, kTowingItems},
      {"static tables off: no item 2", [] { tpcm.STAMOT = 2; }, "1 4 5 6 7 9 16 17 18 19 20 21 25 26 28 36 37 51 52 55 56"},
      {"node loads on: item 8", [] { tpcm.GETNODE = 1; },
       "1 2 4 5 6 7 8 9 16 17 18 19 20 21 25 26 28 36 37 51 52 55 56"},
      {"node motions of another code: no item 8 line", [] {
         // Item 8 depends on two values: GETNODE must be on, and NODE_MOT_PERP must hold a code
         // the page has a line for. Code 2 has none, so the list falls back to the baseline
         // although the node loads are on.
         tpcm.GETNODE = 1;
         tpcm.NODE_MOT_PERP = 2;
       }, kTowingItems},
      {"no wave-frequency dynamics", [] { tpcm.v1.LDYN = 0; }, "1 2 4 5 6 28 36 37 51 52 55 56"},
      {"no low-frequency dynamics", [] { tpcm.v1.LQUAS = 0; }, "1 2 4"},
      {"catenary mooring", [] { tpcm.CREATR = kCreatorCatenaryMooring; }, "1 2 3 4"},
      {"irregular sea: items 34, 35", [] { tpcm.LRANDM = 1; },
       "1 2 4 5 6 7 9 16 17 18 19 20 21 25 26 28 34 35 36 37 51 52 55 56"},
      {"swell and current: items 30, 33, 34, 35", [] {
         // Read with its neighbours, this row separates the conditions: waves alone bring items 34
         // and 35, current alone brings 30, and 33 appears only when both are present. LSWELL is
         // enough to count as waves here, with LRANDM left at its reset value.
         tpcm.LSWELL = 2;
         tpcm.LCURNT = 1;
       }, "1 2 4 5 6 7 9 16 17 18 19 20 21 25 26 28 30 33 34 35 36 37 51 52 55 56"},
      {"current without waves: item 30 only", [] { tpcm.LCURNT = 1; },
       "1 2 4 5 6 7 9 16 17 18 19 20 21 25 26 28 30 36 37 51 52 55 56"},
      {"caisson-spar drift model with waves: item 38", [] {
         tpcm.LRANDM = 1;
         // The shift puts 5 above the low four bits, giving 80 with those four bits empty, so the
         // row shows that a model code stored in the higher part is enough to draw item 38 when
         // there are waves.
         tpcm.v1.LWVCOF = 5 << 4;
       }, "1 2 4 5 6 7 9 16 17 18 19 20 21 25 26 28 34 35 36 37 38 51 52 55 56"},
      {"semi/TLP drift model without waves: no item 38", [] { tpcm.v1.LWVCOF = 7; }, kTowingItems},
      {"line extension: item 27", [] { tpcm.v1.LEXTND = 1; },
       "1 2 4 5 6 7 9 16 17 18 19 20 21 25 26 27 28 36 37 51 52 55 56"},
      {"inertial correction, no lines excluded: item 22", [] { tpcm.INRLFG = 1; },
       "1 2 4 5 6 7 9 16 17 18 19 20 21 22 25 26 28 36 37 51 52 55 56"},
      {"inertial correction with excluded lines: items 22, 23", [] {
         tpcm.INRLFG = 1;
         tpcm.NEXCLD_I = 2;
         tpcm.NLIN = 5;
         tpcm.IDEXCLD1_I = 0b10100;
       }, "1 2 4 5 6 7 9 16 17 18 19 20 21 22 23 25 26 28 36 37 51 52 55 56"},
      {"CALM buoy: 32 and the tanker swap; no 31, 40", [] {
         tpcm.CREATR = kCreatorCalmBuoy;
         // The line extension is switched on to show that it does not bring item 27 for this
         // creator, though it does for the towing case.
         tpcm.v1.LEXTND = 1;
       }, "1 2 4 5 6 7 9 16 17 18 19 20 21 25 26 28 32 36 37 51 52 55 56"},
      {"spread mooring: 31, 32, 40; no 26, 56", [] { tpcm.CREATR = kCreatorSpreadMooring; },
       "1 2 4 5 6 7 9 16 17 18 19 20 21 25 28 31 32 36 37 40 51 52 55"},
      {"spread mooring in metric with the summary file: 41", [] {
         tpcm.CREATR = kCreatorSpreadMooring;
         tpcm.NUNTS = 1;
         tpcm.EXLOUT = 1;
       }, "1 2 4 5 6 7 9 16 17 18 19 20 21 25 28 31 32 36 37 40 41 51 52 55"},
      {"tension-leg platform: no 20, 26", [] { tpcm.CREATR = kCreatorTlp; },
       "1 2 4 5 6 7 9 16 17 18 19 21 25 28 31 32 36 37 40 51 52 55"},
      {"turret mooring: 29", [] { tpcm.CREATR = kCreatorSpm; },
       "1 2 4 5 6 7 9 16 17 18 19 20 21 25 26 28 29 31 32 36 37 40 51 52 55"},
      {"spar: 42, 44; no 26", [] { tpcm.CREATR = kCreatorSpar; },
       "1 2 4 5 6 7 9 16 17 18 19 20 21 25 28 31 32 36 37 40 42 44 51 52 55"},
  };
  for (const DrawCase& c : cases) {
    SCOPED_TRACE(c.name);
    towing_case();
    // The setup has to follow towing_case(), whose reset would otherwise wipe out the differences
    // the row is about.
    c.setup();
    const std::string text = listed();
    EXPECT_EQ(items_of(text), c.items);
    EXPECT_EQ(count_of(text, kTitle), 1u);
  }
}

TEST(OutputOptions1, LinesAsPrinted) {
  towing_case();
  tpcm.INRLFG = 1;
  tpcm.NEXCLD_I = 17;
  tpcm.NLIN = 20;
  tpcm.IDEXCLD1_I = 0x3FFFF;  // lines 1 to 18
  tpcm.DURATN = 12.5f;
  const std::string text = listed();
  // The pieces keep their surrounding line feeds on purpose. They fix blank lines and neighbours
  // as well as wording, for example that item 25 comes straight after the list of item 23 with one
  // blank line between.
  for (const std::string& line : std::vector<std::string>{
           kTitle + "\n\n\n  1) Output static offset data ................................. Yes\n",
           "\n 17) Output static/dynamic line load RAO comparisons at tug .... No \n",
           "\n 18) Output wave-frequency line load RAOs at barge  ............ No \n",
           "\n 22) Total number of lines EXCLUDED from correction: 17\n"
           " 23) Line numbers selected for exclusion:\n"
           "      1, 2, 3, 4, 5, 6, 7, 8, 9,10,11,12,13,14,15,16,\n"
           "     17,\n\n 25)",
           "\n\n++> Begin Version 5.x Flags\n\n 36)",
           "\n\n++> End Version 5.x Flags\n\n\n"
           " 51) Storm duration (hours) for peak motion/load statistics..... 12.50\n",
           "\n\n 55) Apply clockwise rotation to Global Coordinate System\n 56) Swap tug, barge data \n",
       }) {
    EXPECT_NE(text.find(line), std::string::npos) << line;
  }
  // A second creator is needed because the wording follows it: item 17 says "at fairlead" instead
  // of "at tug", and item 56 names tanker and buoy instead of tug and barge.
  towing_case();
  tpcm.CREATR = kCreatorCalmBuoy;
  tpcm.GETNODE = 1;
  tpcm.NODE_MOT_PERP = 1;
  const std::string calm = listed();
  EXPECT_NE(calm.find("\n  8) Report endpoint motion parallel & perpendicular to line tangent\n"), std::string::npos);
  EXPECT_NE(calm.find("\n 17) Output static/dynamic line load RAO comparisons at fairlead No \n"), std::string::npos);
  EXPECT_NE(calm.find("\n 56) Swap tanker, buoy data \n"), std::string::npos);
}

// Drawing is not read-only: it resets GETNODE and EXLOUT where they do not apply. Both start at 1,
// so an expected 0 means the drawing cleared the value and an expected 1 means it was left alone.
// When the drawing ends early, as without low-frequency dynamics, it never reaches the clearing
// steps and both survive.
TEST(OutputOptions1, DrawingClearsTheSwitchesThatCannotApply) {
  struct Row {
    const char* name;
    std::function<void()> setup;
    std::int32_t getnode, exlout;
  };
  const std::vector<Row> rows = {
      {"towing: no summary file", [] {}, 1, 0},
      {"no wave-frequency dynamics: no node loads", [] { tpcm.v1.LDYN = 0; }, 0, 0},
      {"no low-frequency dynamics: the drawing stops before", [] {
         tpcm.v1.LQUAS = 0;
         tpcm.v1.LDYN = 0;
       }, 1, 1},
      {"catenary mooring: as without dynamics", [] {
         tpcm.CREATR = kCreatorCatenaryMooring;
         tpcm.v1.LDYN = 0;
       }, 1, 1},
      {"CALM buoy: no summary file", [] { tpcm.CREATR = kCreatorCalmBuoy; }, 1, 0},
      {"spread mooring keeps it", [] { tpcm.CREATR = kCreatorSpreadMooring; }, 1, 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    towing_case();
    tpcm.GETNODE = 1;
    tpcm.EXLOUT = 1;
    r.setup();
    // The text is dropped because only the side effects on the record matter in this test.
    listed();
    EXPECT_EQ(tpcm.GETNODE, r.getnode);
    EXPECT_EQ(tpcm.EXLOUT, r.exlout);
  }
}

// The member function returns a reference into the global record, so one lambda serves both to set
// the starting value and to read the result. The explicit return type in each row is required; a
// deduced one would return a copy.
struct ToggleCase {
  const char* name;
  std::function<void()> setup;
  std::string item;
  std::function<std::int32_t&()> member;
  std::int32_t after;
  // This stays last with a default so that rows starting from 0 can leave it out. Only the row for
  // item 6 starts from 1, to show the value going to 0.
  std::int32_t before = 0;
};

// Whether an item is drawn and whether its number is accepted are separate rules. Item 32 is
// hidden for the towing case yet toggles, while 29 is hidden and refused. Item 40 is a third kind:
// it is absent from the towing list, and its value is back at 0 once the page has been redrawn.
TEST(OutputOptions1, SelectionsHonouredWhetherDrawnOrNot) {
  const std::vector<ToggleCase> cases = {
      {"21 inertial correction", [] {}, "21", []() -> std::int32_t& { return tpcm.INRLFG; }, 1},
      {"32 hidden for the towing case, still toggled", [] {}, "32", []() -> std::int32_t& { return tpcm.ELIPSM; }, 1},
      {"33 with current but no waves", [] { tpcm.LCURNT = 1; }, "33",
       []() -> std::int32_t& { return tpcm.LEGDFC; }, 1},
      {"33 without current: refused", [] {}, "33", []() -> std::int32_t& { return tpcm.LEGDFC; }, 0},
      {"34 hidden without waves", [] {}, "34", []() -> std::int32_t& { return tpcm.LEGPKF; }, 1},
      {"3 only for the catenary mooring", [] {}, "3", []() -> std::int32_t& { return tpcm.LRESET; }, 0},
      {"3 for the catenary mooring", [] { tpcm.CREATR = kCreatorCatenaryMooring; }, "3", []() -> std::int32_t& { return tpcm.LRESET; }, 1},
      {"29 only for the turret", [] {}, "29", []() -> std::int32_t& { return tpcm.LOCK_TRT; }, 0},
      {"20 not for the tension-leg platform", [] { tpcm.CREATR = kCreatorTlp; }, "20",
       []() -> std::int32_t& { return tpcm.NLWVFG; }, 0},
      {"26 not for the spar", [] { tpcm.CREATR = kCreatorSpar; }, "26", []() -> std::int32_t& { return tpcm.MS3DOF; }, 0},
      {"27 needs the line extension", [] {}, "27", []() -> std::int32_t& { return tpcm.ONLYLD; }, 0},
      {"27 with the line extension", [] { tpcm.v1.LEXTND = 1; }, "27",
       []() -> std::int32_t& { return tpcm.ONLYLD; }, 1},
      {"40 for the towing case: the redraw clears it", [] {}, "40", []() -> std::int32_t& { return tpcm.EXLOUT; }, 0},
      {"40 for the spread mooring", [] { tpcm.CREATR = kCreatorSpreadMooring; }, "40", []() -> std::int32_t& { return tpcm.EXLOUT; }, 1},
      {"8 needs the node loads", [] {}, "8", []() -> std::int32_t& { return tpcm.NODE_MOT_PERP; }, 0},
      {"8 with the node loads", [] { tpcm.GETNODE = 1; }, "8",
       []() -> std::int32_t& { return tpcm.NODE_MOT_PERP; }, 1},
      {"9 the chain hinge", [] {}, "9", []() -> std::int32_t& { return tpcm.DOHINGE(); }, 1},
      {"17 the tug-end comparisons", [] {}, "17", []() -> std::int32_t& { return tpcm.LSTDYN(); }, 1},
      {"42 hidden but honoured", [] {}, "42", []() -> std::int32_t& { return tpcm.v1.GETSUCK; }, 1},
      {"6 accepted while no longer drawn", [] { tpcm.v1.LQUAS = 0; }, "6",
       []() -> std::int32_t& { return tpcm.v1.LDYN; }, 0, 1},
      {"numbers without an item only redraw", [] {}, "24", []() -> std::int32_t& { return tpcm.INRLFG; }, 0},
  };
  for (const ToggleCase& c : cases) {
    SCOPED_TRACE(c.name);
    towing_case();
    c.setup();
    // The starting value is written after the setup, so it wins if a setup touches the same
    // member.
    c.member() = c.before;
    const std::string sc = run({c.item, ""});
    EXPECT_EQ(c.member(), c.after);
    // One heading comes from the opening drawing and one from the redraw after the selection.
    // Refused numbers and numbers without an item are held to the same count.
    EXPECT_EQ(count_of(sc, kTitle), 2u);
    EXPECT_EQ(tpcm.LBACK, 0);
  }
}

TEST(OutputOptions1, StaticTableBitsLeaveTheOtherBits) {
  towing_case();
  // Bits 0 and 1 belong to items 1 and 2, and bits 2 and 3 are set only to prove they are left
  // alone. Toggling both items turns the low pair from 01 into 10, so 0b1101 becomes 0b1110.
  tpcm.STAMOT = 0b1101;
  run({"1", "2", ""});
  EXPECT_EQ(tpcm.STAMOT, 0b1110);
  tpcm.IBATCH = 1;
  // The record is not reset between the runs, so this one starts from 0b1110. In batch mode an
  // item number is followed by an answer: the keys pair up as 2 with 1, then 1 with 7, and the
  // last RETURN leaves.
  run({"2", "1", "1", "7", ""});  // batch: asked; 7 keeps the bit
  EXPECT_EQ(tpcm.STAMOT, 0b1110);
}

TEST(OutputOptions1, StormDuration) {
  towing_case();
  // The first 51 stores 6.25. The second is answered with RETURN, which must keep that value
  // rather than store 0.
  const std::string sc = run({"51", "6.25", "51", "", ""});
  EXPECT_EQ(tpcm.DURATN, 6.25f);
  EXPECT_NE(sc.find("51\n\n 51) Storm duration (hours) for peak motion/load statistics.....  3.00\n"
                    " Enter new value: 6.25\n"),
            std::string::npos);
}

TEST(OutputOptions1, ExcludedLineCount) {
  struct Row {
    std::string typed;
    std::int32_t nlin, before, after;
  };
  for (const Row& r : std::vector<Row>{{"2", 5, 0, 2},
                                       {"9", 5, 0, 5},   // limited to the lines of the case
                                       {"-3", 5, 2, 0},  // limited to 0
                                       {"B", 5, 2, 0},   // a letter is no count
                                       {"", 5, 3, 3}}) {
    SCOPED_TRACE(r.typed);
    towing_case();
    // Item 22 is drawn only with the inertial correction on, and the last check looks for its line
    // directly after the typed number.
    tpcm.INRLFG = 1;
    tpcm.NLIN = r.nlin;
    tpcm.NEXCLD_I = r.before;
    tpcm.IDEXCLD1_I = 0b1010;
    const std::string sc = run({"22", r.typed, ""});
    EXPECT_EQ(tpcm.NEXCLD_I, r.after);
    EXPECT_EQ(tpcm.IDEXCLD1_I, 0b1010);  // the set is repacked only by item 23
    EXPECT_NE(sc.find("22\n 22) Total number of lines EXCLUDED from correction: "), std::string::npos);
  }
}

TEST(OutputOptions1, ExcludedLineListIsPackedWhenEveryEntryIsALine) {
  towing_case();
  tpcm.INRLFG = 1;
  tpcm.NLIN = 10;
  tpcm.NEXCLD_I = 2;
  // Entries 0.5 and NLIN + 0.5 are refused; 2.7 is line 2.
  const std::string sc = run({"23", "1", "0.5", "4", "", "", "1", "10.5", "", "", "", "1", "2.7", "", "", ""});
  EXPECT_EQ(count_of(sc, "\n\n >>> Please provide  2 valid line numbers...\n"), 2u);
  // Three runs of the list editor, each drawn again after its row entry.
  EXPECT_EQ(count_of(sc, "--- Lines Selected for Exclusion  ---"), 6u);
  EXPECT_EQ(tpcm.IDEXCLD1_I, (1 << 1) | (1 << 3));
  EXPECT_NE(sc.find(" 23) Line numbers selected for exclusion:\n      2, 4,\n"), std::string::npos);
}

TEST(OutputOptions1, ExcludedLineListNeedsLinesToChooseFrom) {
  struct Row {
    const char* name;
    std::int32_t inrlfg, nexcld, nlin;
  };
  // Each row fails just one of the three conditions, which shows that any one of them closes the
  // editor. Item 23 then reads no further keys, and the next RETURN leaves the page.
  for (const Row& r : std::vector<Row>{{"no inertial correction", 0, 2, 5},
                                       {"no lines counted", 1, 0, 5},
                                       {"no lines in the case", 1, 3, 0}}) {
    SCOPED_TRACE(r.name);
    towing_case();
    tpcm.INRLFG = r.inrlfg;
    tpcm.NEXCLD_I = r.nexcld;
    tpcm.NLIN = r.nlin;
    const std::string sc = run({"23", ""});
    EXPECT_EQ(sc.find("Lines Selected for Exclusion"), std::string::npos);
  }
}

TEST(OutputOptions1, ListingUnpacksAndWarnsForMoreThan120Lines) {
  towing_case();
  tpcm.INRLFG = 1;
  tpcm.NLIN = 130;
  tpcm.NEXCLD_I = 1;
  tpcm.IDEXCLD4_I = 1 << 29;  // line 120
  ConsoleSession s({""});
  CapturedUnit listing(1);
  // This must come after towing_case(), which points EDUNIT at the screen. With unit 1 the listing
  // goes to the captured unit while the warning still reaches the console, so the two are checked
  // separately.
  tpcm.EDUNIT = 1;
  tpcm.LCOPY = 1;
  MOROT1("28");
  EXPECT_EQ(s.keys_left(), 0u);
  EXPECT_NE(s.screen().find(" ++> Line exclusion data; Warning for systems with > 120 lines:"), std::string::npos);
  EXPECT_NE(listing.text().find("\n     120,\n"), std::string::npos);  // wider than its field, not asterisks
}

TEST(OutputOptions1, RotationAndSwap) {
  towing_case();
  tpcm.WNDHDG = 30.0f;
  tpcm.v1.VESTYP = 1;
  tpcm.v2.VESTYP = 4;
  run({"55", "45", "56", ""});
  // The angle typed is subtracted, 30 - 45 = -15, and the result is not brought back into the
  // range 0 to 360.
  EXPECT_EQ(tpcm.WNDHDG, -15.0f);
  EXPECT_EQ(tpcm.v1.VESTYP, 4);
  EXPECT_EQ(tpcm.v2.VESTYP, 1);
  // The record carries over from the first run, so VESTYP of the first vessel is still 4 and would
  // become 1 if the swap were made.
  tpcm.CREATR = kCreatorSpreadMooring;  // one vessel: no swap
  run({"56", ""});
  EXPECT_EQ(tpcm.v1.VESTYP, 4);
}

TEST(OutputOptions1, NavigationCodesLeaveThePage) {
  // These entries end the page themselves, so no closing RETURN is scripted. H has a second key
  // because its help must be dismissed before the page returns its code.
  for (const auto& [keys, code] : std::vector<std::pair<std::vector<std::string>, std::int32_t>>{
           {{""}, 0}, {{"B"}, kNavBack}, {{"J3"}, kNavJump}, {{"H", ""}, kNavSame}, {{"M"}, kNavM}}) {
    SCOPED_TRACE(keys.front());
    towing_case();
    run(keys);
    EXPECT_EQ(tpcm.LBACK, code);
  }
}

// The pause count does two jobs: it sizes the key script and is the number of RETURN prompts
// expected, so a note that gains or loses a screen shows up here.
struct HelpCase {
  const char* name;
  std::int32_t creator;
  std::string key;
  std::size_t pauses;
  std::vector<std::string> present;
  std::vector<std::string> absent;
};

TEST(OutputOptions1, HelpNotes) {
  const std::string sorry = " ++> Sorry, no help for this line...";
  const std::vector<HelpCase> cases = {
      {"all notes of the towing case", 10, "?", 13,
       {" ++> Item Number  1\n", " ++> Item Number  22\n", " ++> Item Number  30\n", " ++> Item Number  56\n",
        " ++> Item Number  83\n"},
       {" ++> Item Number  29\n", " ++> Item Number  31\n", " ++> Item Number  36\n", " ++> Item Number  42\n"}},
      {"all notes of a spread mooring", 12, "?", 19,
       {" ++> Item Number  31\n", " ++> Item Number  36\n", " ++> Item Number  41\n"},
       {" ++> Item Number  56\n", " ++> Item Number  26\n", " ++> Item Number  42\n"}},
      {"the static mooring ends after note 4", 7, "?", 2, {" ++> Item Number  4\n"}, {" ++> Item Number  5\n"}},
      {"note 36 of the towing case: sorry", 10, "?36", 1, {" ++> Item Number  36\n", sorry}, {}},
      {"note 36 of a spread mooring", 12, "?36", 1, {" ++> Item Number  36\n\n     Legacy normal modes"}, {sorry}},
      {"number 39 of a spread mooring: the heading only", 12, "?39", 1, {" ++> Item Number  39\n \n"}, {sorry}},
      {"number 39 of the towing case: sorry", 10, "?39", 1, {sorry}, {}},
      {"23 shares the note of 22", 10, "?23", 1, {" ++> Item Number  23\n\n     Any number of lines"}, {sorry}},
      {"note 5 of the catenary mooring: sorry", 8, "?5", 1, {sorry}, {}},
      {"note 56 of the CALM buoy", 13, "?56", 1, {"Exchanges ALL vessel data"}, {sorry}},
  };
  for (const HelpCase& c : cases) {
    SCOPED_TRACE(c.name);
    towing_case();
    // The creator decides which notes exist, and it has to be set after towing_case(), which
    // stores its own.
    tpcm.CREATR = c.creator;
    const std::string sc = run(testing::help_keys(c.key, c.pauses));
    EXPECT_EQ(count_of(sc, "Press <RETURN> to continue: "), c.pauses);
    EXPECT_EQ(count_of(sc, std::string(21, ' ') + "****  Output Definition Notes  ****"), 1u);
    testing::expect_pieces(sc, c.present, c.absent);
  }
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
