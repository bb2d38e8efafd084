// The irregular wave page: the lines of each spectrum type, the type list and
// the density table, the Ochi-Hubble components, the shape parameters asked
// again while negative, the "Alpha" calculator (and its refusals, none of
// which ends the program), the spreading items, the listing, and the random
// wave notes of the page and of the type list.
#include "pages/morran.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "pages/note_headings.hpp"
#include "pages/page_run.hpp"
#include "pages/ranhp.hpp"
#include "platform/units.hpp"
#include "records/codes.hpp"
#include "records/tpcm.hpp"
#include "support/check_messages.hpp"
#include "support/text_checks.hpp"
#include "util/creator_codes.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::count_of;
using testing::items_of;
using testing::last_page;
using testing::listed;
using testing::run_page;

// The title line of the page, as the screen shows it.
constexpr std::string_view kPageTitle = "           ****  Page 26: Irregular wave specifications  ****";

// Gives run_page a callable without arguments. MORRAN takes its page number as text, and this "26"
// is the number that appears in the title the tests search for.
void page26() { MORRAN("26"); }

// MORRAN works on the global record tpcm, so the fixture prepares that record rather than passing
// values. The irregular waves are on, with a height of 4 and a period of 10 seconds; a test then
// chooses the spectrum through WAVTYP and changes the fields it is about before it runs the page.
class IrregularWaves : public ::testing::Test {
 protected:
  void SetUp() override {
    TPCM& t = tpcm;
    t.EDUNIT = platform::kScreenUnit;
    t.CREATR = kCreatorHarlox;
    t.LRANDM = 1;
    // The page prints this limit as "Max 36" in item 23 and cuts a larger answer to it, so the 41
    // typed in the spreading test is stored as 36.
    t.MAXANG = 36;
    t.SEAHDG(1) = 180.0f;
    t.SWHT(1) = 4.0f;
    t.SIGPD(1) = 10.0f;
    // The three shape parameters start positive because item 11, the "Alpha" calculator, depends
    // on them: a zero "Gamma" or "Sigma a" takes it off the page.
    t.JONGAM = 3.3f;
    t.JONPL = 0.07f;
    t.JONPG = 0.09f;
    t.N_OCHI_COMP = 2;
  }
};

// The screen is compared as a whole, so a changed blank or column width fails here. Items 3 and 5
// have no line for this spectrum, and items 21 to 23 appear because LSPRED is 1.
TEST_F(IrregularWaves, TheWholePageOfAGeneralJonswapSea) {
  TPCM& t = tpcm;
  t.WAVTYP = kSpectrumGeneralJonswap;
  t.LSPRED = 1;
  t.COSEXP = 2.0f;
  t.ANGSEC = 180.0f;
  t.NA = 6;
  const std::string expected =
      "           ****  Page 26: Irregular wave specifications  ****\n"
      "\n"
      "\n"
      "  1) Simulate irregular waves?   Yes\n"
      "\n"
      "  2) Wave type:  General JONSWAP       \n"
      "  4) Wave heading:   180.00 degrees\n"
      "\n"
      "                          -- Wave parameters --\n"
      "\n"
      "  6) Significant height:       4.00 feet           \n"
      "  7) Spectrum peak period:    10.00 seconds\n"
      "\n"
      "  8) JONSWAP \"Gamma\" Parameter ...............................    3.3000\n"
      "  9) JONSWAP \"Sigma a\" Shape Parameter .......................     .0700\n"
      " 10) JONSWAP \"Sigma b\" Shape Parameter .......................     .0900\n"
      " 11) Compute JONSWAP \"Alpha\" parameter\n"
      "\n"
      " 20) Use azimuthal spreading of irregular wave energy\n"
      " 21) Wave spreading index ....................................    2.00\n"
      " 22) Sector size containing wave energy ......................  180.00 deg\n"
      " 23) Number of angular wedges (Max 36) .......................    6\n"
      " \n Enter number of selection (\"H\" for help): ";
  const std::string screen = run_page(page26, {""});
  // The clear mark and its line end come before the drawing. The last line end follows the prompt,
  // where the blank answer that leaves the page was typed.
  EXPECT_EQ(screen, std::string(platform::kClearMark) + "\n" + expected + "\n");
  // The fixture sets neither count, so it is the run of the page that brings both to 1, even
  // though the one answer was blank.
  EXPECT_EQ(t.NSEAHG, 1);
  EXPECT_EQ(t.NSEAHT(), 1);
}

TEST_F(IrregularWaves, ItemsOfEachType) {
  struct Row {
    std::int32_t type;
    std::string items;
  };
  // Spreading is off here, so item 20 stands without 21 to 23. The last row uses 42, a number that
  // is no spectrum type; it must still give a usable page, with the same items as the mean
  // JONSWAP.
  const std::vector<Row> rows = {
      {kSpectrumSwellBandwidth, "1 2 4 6 7 8 20"}, {kSpectrumPiersonMoskowitz, "1 2 4 6 20"},
      {kSpectrumMeanJonswap, "1 2 4 6 7 20"},      {kSpectrumGeneralJonswap, "1 2 4 6 7 8 9 10 11 20"},
      {kSpectrumUserFile, "1 2 4 20"},             {kSpectrumLegacyCustom, "1 2 4 20"},
      {kSpectrumOchiHubble, "1 2 4 5 6 7 8 20"},   {kSpectrumTmaShallowWater, "1 2 4 6 7 8 9 10 11 20"},
      {42, "1 2 4 6 7 20"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.type);
    tpcm.WAVTYP = r.type;
    // A run may draw the page several times, so the items are read from the last drawing, found by
    // its title line.
    EXPECT_EQ(items_of(last_page(run_page(page26, {""}), kPageTitle)), r.items);
  }
  tpcm.WAVTYP = 42;
  EXPECT_NE(run_page(page26, {""}).find("  2) Wave type:  Index error           \n"), std::string::npos);
  // Off: item 1 alone, and every other number only redraws.
  tpcm.LRANDM = 0;
  // Four numbers followed by the blank that leaves: the first drawing and one redraw for each
  // number make the 5 titles counted below. If a number opened a prompt, it would swallow the next
  // key and the count would drop.
  const std::string off = run_page(page26, {"2", "4", "8", "23", ""});
  EXPECT_EQ(items_of(last_page(off, kPageTitle)), "1");
  EXPECT_EQ(count_of(off, "Enter new value"), 0u);
  EXPECT_EQ(count_of(off, "Irregular wave specifications"), 5u);
}

TEST_F(IrregularWaves, OnlyTheTypeAsksForItsShape) {
  TPCM& t = tpcm;
  // Pierson-Moskowitz hides the period yet edits it; 9 to 11 only redraw.
  t.WAVTYP = kSpectrumPiersonMoskowitz;
  // After 7 and its value, the numbers 9, 10 and 11 must not ask for anything. The final blank
  // then leaves the page.
  run_page(page26, {"7", "12.5", "9", "10", "11", ""});
  EXPECT_EQ(t.SIGPD(1), 12.5f);
  // A user spectrum shows no parameters; 8 is the bandwidth of type 0, asked
  // again while negative.
  t.WAVTYP = kSpectrumUserFile;
  // The -0.1 is stored before it is refused, which is why the line shown with the second prompt
  // reads -.1000. It appears once, because 0.15 is accepted and the page of a user spectrum does
  // not list item 8.
  const std::string screen = run_page(page26, {"8", "-0.1", "0.15", ""});
  EXPECT_EQ(t.WAVWID, 0.15f);
  EXPECT_EQ(count_of(screen, "  8) Spectral bandwidth parameter ............................    -.1000\n"), 1u);
  // JONSWAP: negative values are asked again, 0 is taken and hides the calculator.
  t.WAVTYP = kSpectrumTmaShallowWater;
  // Item 9 takes -1 and asks again; the blank keeps -1, so it asks once more, and 0 ends it. That
  // gives two lines with -1.0000. Item 8 then refuses -2 and takes 4.2.
  const std::string shape = run_page(page26, {"9", "-1", "", "0", "8", "-2", "4.2", ""});
  EXPECT_EQ(t.JONPL, 0.0f);
  EXPECT_EQ(t.JONGAM, 4.2f);
  EXPECT_EQ(count_of(shape, "  9) JONSWAP \"Sigma a\" Shape Parameter .......................   -1.0000\n"), 2u);
  // Item 11 is gone from the list because "Sigma a" is now 0.
  EXPECT_EQ(items_of(last_page(shape, kPageTitle)), "1 2 4 6 7 8 9 10 20");
}

TEST_F(IrregularWaves, OchiHubbleComponents) {
  TPCM& t = tpcm;
  t.WAVTYP = kSpectrumOchiHubble;
  t.N_OCHI_COMP = 0;  // a case holding none: two at once
  // A limit below four, as a record may hold it. Drawing the page raises it to 4, the "Max  4" of
  // item 5.
  t.MAXSHT() = 1;
  t.SWHT(1) = 3.0f;
  t.SWHT(2) = 2.0f;
  t.OCHI_LAMBDA(2) = 1.5f;
  const std::string screen = run_page(page26, {""});
  // The only answer was a blank, so both changes come from drawing the page and not from an edit.
  // Component 2 has no period set and shows .00.
  EXPECT_EQ(t.N_OCHI_COMP, 2);
  EXPECT_EQ(t.MAXSHT(), 4);
  EXPECT_NE(last_page(screen, kPageTitle).find(
                "  5) Number of Ochi-Hubble wave components ......... (Max  4):  2\n"
                "\n"
                "  6) Component heights in feet           \n"
                "          3.00         2.00\n"
                "  7) Component peak periods (seconds)\n"
                "         10.00          .00\n"
                "  8) Component Lambda Values\n"
                "           .00000      1.50000\n"),
            std::string::npos);
  // The count is held between 1 and 4: 0 becomes 1 here, and 7 becomes 4 below.
  run_page(page26, {"5", "0", ""});
  EXPECT_EQ(t.N_OCHI_COMP, 1);
  run_page(page26, {"5", "7", ""});
  EXPECT_EQ(t.N_OCHI_COMP, 4);
  // The tables hold the components; 9 to 11 only redraw.
  const std::string tables = run_page(page26, {"8", "4", "0.5", "", "9", "7", "1", "9", "", "", ""});
  EXPECT_EQ(t.OCHI_LAMBDA(4), 0.5f);
  EXPECT_EQ(t.SIGPD(1), 9.0f);
  EXPECT_NE(tables.find(" --- Component Lambda Values ---"), std::string::npos);
  EXPECT_NE(tables.find("  --- Irregular wave spectrum peak periods ---"), std::string::npos);
}

TEST_F(IrregularWaves, TheHeadingTableHoldsOneHeading) {
  TPCM& t = tpcm;
  t.WAVTYP = kSpectrumOchiHubble;
  t.MAXSHG() = 40;  // from a file: the low-frequency headings stay out of reach
  // This second slot is read back below as SLOHDG()(1), the first low-frequency heading. Its 55
  // reveals whether the heading table wrote beyond its single row.
  t.SEAHDG(2) = 55.0f;
  // With one row in the table, number 2 is "Auto repeat", here with start 30 and step 5. Row 1
  // becomes 30; a second row would have become 35 and replaced the 55.
  const std::string screen = run_page(page26, {"4", "2", "30", "5", "", ""});
  EXPECT_NE(screen.find(" --- Irregular wave headings ---\n\n   1)    180.00\n\n   2) Auto repeat"), std::string::npos);
  EXPECT_EQ(t.SEAHDG(1), 30.0f);
  EXPECT_EQ(t.SLOHDG()(1), 55.0f);
  // Other types edit the heading on the page.
  t.WAVTYP = kSpectrumBretschneider;
  // No table opens for this type: the answer after item 4 is the heading itself.
  run_page(page26, {"4", "270", ""});
  EXPECT_EQ(t.SEAHDG(1), 270.0f);
}

TEST_F(IrregularWaves, TheTypeListAndTheDensityTable) {
  TPCM& t = tpcm;
  t.NWP = 200;  // from a file: the table shows its 100 rows and stops nothing
  t.USRPSD(100) = 7.5f;
  // The first 2 opens the type list, 12 is past its last entry and shows it again, and B goes back
  // to the page. The second 2 shows the list a third time, and 9 picks the type whose density
  // table then opens. One blank closes the table and one leaves the page.
  const std::string screen = run_page(page26, {"2", "12", "B", "2", "9", "", ""});
  EXPECT_EQ(t.WAVTYP, kSpectrumLegacyCustom);
  EXPECT_EQ(count_of(screen, " -- Irregular wave types --\n\n  1)  Kelvane swell spectrum\n  2)  Pierson-Moskowitz"), 3u);
  EXPECT_NE(screen.find(" 11)  TMA Shallow Water     \n"), std::string::npos);
  EXPECT_NE(screen.find("  Specify spectral densities at regular wave periods\n"), std::string::npos);
  EXPECT_NE(screen.find(" 100)      7.50"), std::string::npos);
  // "Auto repeat" takes the number after the last row, so 101 proves that the table stopped at 100
  // rows although NWP is 200.
  EXPECT_NE(screen.find(" 101) Auto repeat"), std::string::npos);
  EXPECT_EQ(screen.find("Array overflow"), std::string::npos);
  // Choosing 6 sets the general JONSWAP; the fields of other types stay.
  t.WAVWID = 0.3f;
  run_page(page26, {"2", "6", ""});
  EXPECT_EQ(t.WAVTYP, kSpectrumGeneralJonswap);
  EXPECT_EQ(t.WAVWID, 0.3f);
}

// The height squared over the fourth power of the period governs the result. 4 ft is 1.2192 m, so
// .0053 shrinks by .0929 to about .0005. Going from 4 ft and 10 s to 40 ft and 12 s multiplies by
// 100 and by .482, which gives the .0238.
TEST_F(IrregularWaves, TheAlphaCalculator) {
  struct Row {
    const char* what;
    std::int32_t units;
    std::string answer;
    std::string shown;  // "" : nothing printed
  };
  const std::vector<Row> rows = {
      {"metric, 4 m and 10 s", kUnitsMetric, "4,10", "   .0053"},
      {"English, 4 ft and 10 s", kUnitsEnglish, "4,10", "   .0005"},
      {"English, 40 ft and 12 s", kUnitsEnglish, "40,12", "   .0238"},
      {"blank", kUnitsMetric, "", ""},
      {"no period", kUnitsMetric, "4", ""},
      {"negative height", kUnitsMetric, "-4,10", ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    tpcm.WAVTYP = kSpectrumGeneralJonswap;
    tpcm.NUNTS = r.units;
    std::vector<std::string> keys = {"11", r.answer};
    // A printed result waits for RETURN and needs one blank more. A refused answer returns to the
    // page at once, where that extra key would be left over.
    if (!r.shown.empty()) keys.push_back("");
    keys.push_back("");
    const std::string screen = run_page(page26, keys);
    EXPECT_NE(screen.find(" Enter [Sig. Height, Peak Period]: " + r.answer + "\n"), std::string::npos);
    if (r.shown.empty()) {
      EXPECT_EQ(screen.find("Alpha\" Parameter is:"), std::string::npos);
    } else {
      EXPECT_NE(screen.find("\n\n ++> The JONSWAP \"Alpha\" Parameter is:" + r.shown + "\n \n Press <RETURN>"),
                std::string::npos);
    }
  }
}

TEST_F(IrregularWaves, TheCalculatorRefusesAndNeverEndsTheProgram) {
  TPCM& t = tpcm;
  t.WAVTYP = kSpectrumGeneralJonswap;
  // A zero "Gamma" hides item 11; typed all the same, it is refused.
  t.JONGAM = 0.0f;
  // The refusal waits for RETURN, which takes the first blank; the second leaves the page. The
  // check comes before the question, so no height or period is asked for.
  const std::string refused = run_page(page26, {"11", "", ""});
  EXPECT_NE(refused.find("\n\n ++> The JONSWAP shape parameters must all be positive.\n \n Press <RETURN> to continue: "),
            std::string::npos);
  EXPECT_EQ(refused.find("Enter [Sig. Height"), std::string::npos);
  // A shape area that cannot be computed is reported, and the page comes back.
  t.JONGAM = 1e-30f;
  const std::string failed = run_page(page26, {"11", "4,10", "", ""});
  EXPECT_NE(failed.find("unfixable roundoff error in JONSVAL"), std::string::npos);
  EXPECT_EQ(failed.find("Alpha\" Parameter is:"), std::string::npos);
  // One title from the first drawing and one from the return after the message: the failed
  // computation did not end the page.
  EXPECT_EQ(count_of(failed, "Irregular wave specifications"), 2u);
}

TEST_F(IrregularWaves, SpreadingItems) {
  TPCM& t = tpcm;
  t.WAVTYP = kSpectrumGeneralJonswap;
  // Long-crested: 21 to 23 only redraw.
  run_page(page26, {"21", "23", ""});
  EXPECT_EQ(t.NA, 0);
  struct Row {
    std::string typed;
    std::int32_t stored;
  };
  // The number of wedges is kept even and between 0 and MAXANG: 7 drops to 6, 41 to 36, and both
  // negative answers give 0.
  for (const Row& r : std::vector<Row>{{"7", 6}, {"41", 36}, {"-5", 0}, {"-3", 0}, {"12", 12}}) {
    SCOPED_TRACE(r.typed);
    t.LSPRED = 1;
    run_page(page26, {"23", r.typed, ""});
    EXPECT_EQ(t.NA, r.stored);
  }
  // Item 20 asks nothing here and simply switches spreading, which the loop left on, to off. In
  // batch mode below it takes a typed 1 or 0 instead.
  run_page(page26, {"21", "4", "22", "360", "20", ""});
  EXPECT_EQ(t.COSEXP, 4.0f);
  EXPECT_EQ(t.ANGSEC, 360.0f);
  EXPECT_EQ(t.LSPRED, 0);
  // Batch mode asks with the item's words.
  t.IBATCH = 1;
  const std::string batch = run_page(page26, {"20", "1", ""});
  EXPECT_NE(batch.find("Enter 1 for \"Spread Seas\", 0 for \"Long-Crested\": "), std::string::npos);
  EXPECT_EQ(t.LSPRED, 1);
}

TEST_F(IrregularWaves, ListingAddsTheDensityTable) {
  TPCM& t = tpcm;
  t.WAVTYP = kSpectrumLegacyCustom;
  t.LRANDM = 0;  // also when the waves are off
  t.NWP = 3;
  t.USRPSD(2) = 0.25f;
  // The density table follows the page in the listing with NWP rows. Rows 1 and 3 were not filled,
  // and row 2 shows the .25.
  const std::string listing = listed(page26);
  EXPECT_NE(listing.find("  1) Simulate irregular waves?   No \n"), std::string::npos);
  EXPECT_NE(listing.find("  Specify spectral densities at regular wave periods\n\n   1)       .00\n   2)       .25\n"),
            std::string::npos);
  EXPECT_EQ(t.LCOPY, 4);
}

// ---- The random wave notes ----

struct NoteRow {
  // The item number handed to the help routine; 0 asks for the notes of the whole page.
  std::int32_t line;
  std::vector<std::string> headings;
  std::string phrase;  // the note's key phrase, or the "no help" line
};

const std::string kSorry = " ++> Sorry, no help for this line...";

void check_notes(const std::vector<NoteRow>& rows, const std::function<void(std::int32_t&)>& help) {
  for (const NoteRow& r : rows) {
    SCOPED_TRACE(r.line);
    // Supplies one blank more than there are headings, so that the pauses between notes do not run
    // out of answers.
    testing::ConsoleSession s(std::vector<std::string>(r.headings.size() + 1, ""));
    // The help routine takes the number by reference and the rows are constant, so it gets a copy.
    std::int32_t line = r.line;
    help(line);
    EXPECT_EQ(testing::note_headings(s.screen()), r.headings);
    EXPECT_NE(s.screen().find(r.phrase), std::string::npos);
    EXPECT_NE(s.screen().find("                  ****  Random Wave Definition Notes  ****\n"), std::string::npos);
  }
}

TEST(RandomWaveNotes, ItemsOfTheIrregularWavePage) {
  // Builds the help call for one spectrum type. The inner lambda holds the type by value, since it
  // is used after the outer call has returned. The 0 before the type stands for this page; the
  // swell test passes 1.
  const auto page_of_type = [](std::int32_t type) {
    return [type](std::int32_t& line) {
      RANHP1(platform::kScreenUnit, platform::kKeyboardUnit, line, kCreatorHarlox, 0, type);
    };
  };
  check_notes({{0, {"2", "4", "20", "21", "22", "23"}, "must be an even integer"},
               {1, {" 1"}, kSorry},
               {3, {" 3"}, kSorry},
               {4, {" 4"}, "90-degree waves from right to left"},
               {8, {" 8"}, kSorry},
               {20, {"20"}, "crossed seas"},
               {22, {"22"}, "has been the usual value"},
               {24, {"24"}, kSorry}},
              page_of_type(kSpectrumPiersonMoskowitz));
  // The shape parameters share one note, headed 8-10 when everything is listed, yet a question
  // about 8 or 10 is headed by that number alone, padded to two places.
  check_notes({{0, {"2", "4", "8-10", "11", "20", "21", "22", "23"}, "Phillips Parameter"},
               {8, {" 8"}, "1974 Offshore Technology Conference"},
               {10, {"10"}, "Sigma >"},
               {11, {"11"}, "Phillips Parameter"},
               {6, {" 6"}, kSorry}},
              page_of_type(kSpectrumGeneralJonswap));
  check_notes({{0, {"2", "4", "8", "20", "21", "22", "23"}, "up to a maximum of 4"},
               {5, {" 5"}, "up to a maximum of 4"},
               {7, {" 7"}, "up to a maximum of 4"},
               {9, {" 9"}, kSorry}},
              page_of_type(kSpectrumOchiHubble));
  check_notes({{8, {" 8"}, "swell from moderately distant storms"}}, page_of_type(kSpectrumSwellBandwidth));
}

// The swell form has no spreading notes, so item 21 gets the "no help" line here. Item 3 has a
// note for kCreatorSemi but not for kCreatorHarlox.
TEST(RandomWaveNotes, ItemsOfASwellPage) {
  const auto swell_of = [](std::int32_t creator, std::int32_t type) {
    return [creator, type](std::int32_t& line) {
      RANHP1(platform::kScreenUnit, platform::kKeyboardUnit, line, creator, 1, type);
    };
  };
  check_notes({{0, {"2", "4", "8-10", "11"}, "Phillips Parameter"},
               {3, {" 3"}, kSorry},
               {21, {"21"}, kSorry},
               {12, {"12"}, kSorry}},
              swell_of(kCreatorHarlox, kSpectrumGeneralJonswap));
  check_notes({{0, {"2", "3", "4", "8"}, "*added*"}, {3, {" 3"}, "*added*"}},
              swell_of(kCreatorSemi, kSpectrumSwellBandwidth));
}

// Types 3 to 6 share a heading in the full list, but type 5 can still be asked for by itself. The
// list ends at 11, so 12 has no help.
TEST(RandomWaveNotes, SpectrumTypes) {
  check_notes({{0, {"1", "2", "3 -> 6", "7", "8", "9", "10", "11"}, "The TMA Shallow-Water Spectrum"},
               {2, {" 2"}, "fully"},
               {5, {" 5"}, "\"Squat\""},
               {8, {" 8"}, "2*pi = 6.2832"},
               {9, {" 9"}, "will share the same spectral data"},
               {10, {"10"}, "Six-Parameter Wave Spectra"},
               {12, {"12"}, kSorry}},
              [](std::int32_t& line) { RANHP2(platform::kScreenUnit, platform::kKeyboardUnit, line); });
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
