// Cases the driver refuses, each in a fresh folder with the keyboard closed:
// the status, the exact lines on the console (or in "Diagnostics.ktxt") and
// on standard error, no other file written, and the case's files left byte
// for byte as they were. Also the command line it does not understand.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "records/codes.hpp"
#include "records/tpcm.hpp"
#include "run/options.hpp"
#include "records/forcemodel.hpp"
#include "support/case_files.hpp"
#include "support/console_session.hpp"
#include "run/run_outcome.hpp"
#include "util/creator_codes.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::file_text;
using testing::files_in;

struct Refusal {
  const char* name;
  std::function<void()> files;        // what the folder holds before the run
  std::vector<std::string_view> args;
  int status;
  std::string console;                // "Diagnostics.ktxt", or the screen without -s
  std::string error;                  // standard error
};
void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name; }

// A valid tow with some words changed, saved with its coefficient file.
std::function<void()> tow(std::function<void(TPCM&)> change, bool lowdat = true) {
  return [change, lowdat] {
    testing::new_case();
    testing::valid_tow();
    change(tpcm);
    testing::write_case_files(lowdat);
  };
}
void nothing(TPCM&) {}

// The refusal's line, then the line that ends the console of every run that
// stopped.
std::string refused(const std::string& line) {
  return "\n" + line + "\n" + testing::stop_line(kExitCaseNotRun, line.substr(5));
}
std::string error_of(const std::string& line) { return "harlox: " + line.substr(5) + "\n"; }

const std::string kNoData = " ++> No data file HARDAT in this folder.";
const std::string kOtherProduct =
    " ++> HARDAT was made by another product (creator code  13); open it in the editor (M) and save it.";
const std::string kConvert = " ++> HARDAT must be converted; open it in the editor (M) and save it.";
const std::string kDamaged = " ++> HARDAT is damaged: its word count does not match its length.";
const std::string kNoVersion = " ++> HARDAT is damaged: its version word is no number.";
// A file of this program's length whose creator code is wrong: its word
// count matches its length, its creator code gives it away.
std::string no_product(const std::string& code) {
  return " ++> HARDAT is damaged: its creator code (word 2) is " + code + ", which no product has.";
}
const std::string kVizaCreator =
    " ++> HARDAT is damaged: its creator code (word 2) is 11, a product whose files hold 4975 words, while its word "
    "count (word 1) is 78635.";
const std::string kNoLowdat =
    " ++> LOWDAT is missing and the case uses tables from it; open it in the editor (M) and save it.";
const std::string kFatalDepth =
    " ++> The case has fatal warnings and cannot be run; the first: The water depth is nonpositive. The water depth "
    "(page 1, item 4) is 0; it must be a number above 15 up to 9,999.9 ft (15 ft is the barge's mean draft (page 2, "
    "item 10), 15 ft, the deepest: the editor's checks take only a vessel afloat, its draft less than the depth).";
std::string current_model(const std::string& vessel, const std::string& code, const std::string& where) {
  return " ++> The " + vessel + "'s current model " + code + " (" + where +
         ") lacks coefficient tables in this build; choose model 3, 5, 7 or a user table.";
}

// Wind on, both vessels with areas; the models as a new case has them.
void wind_on(TPCM& t) {
  t.LWIND = 1;
  for (VesselBlock* v : {&t.v1, &t.v2}) {
    v->XWNDAR = 2000.0f;
    v->YWNDAR = 6000.0f;
    v->WNDFAC = 1.0f;
  }
}

std::string coefficient_file(const std::string& vessel, const std::string& load, const std::string& file) {
  return " ++> The " + vessel + "'s " + load + " model 2 reads its coefficients from \"" + file +
         "\", which is not a file in this folder.";
}

// Values no stage can run, each refused with one line naming it and its page.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
std::function<void()> unrunnable(std::function<void(TPCM&)> change) { return tow(change); }
// The tug's box, 120 by 36 by 14 ft, bounds its displacement from below, and
// the equivalent box its KMT and KML allow from above.
const std::string kTugDisplacement =
    " ++> The tug's displacement (page 9, item 1) is 1E-40; it must be a number from 193.536 to "
    "14499.8 kips that is not too small to divide by (193.536 kips is the displacement whose "
    "displaced volume (the displacement over the water's density) fills 0.05 of its box, 60480 "
    "ft^3, its waterline length (page 9, item 8), 120 ft, times its waterline beam (page 9, item "
    "9), 36 ft, times its mean draft (page 9, item 10), 14 ft: the hull models take the added "
    "masses and the drag of its hull from the box's sides; 14499.8 kips is where its displaced "
    "volume (its displacement (page 9, item 1), 9.99995E-41 kips, over the water's density), "
    "1.56249E-39 ft^3, fills at most 0.9999 of the largest equivalent box its KMT (page 9, item "
    "2), 19 ft, and its KML (page 9, item 3), 125 ft, allow, 226583 ft^3, with its other words "
    "as they are: the hull model fits a box of the displaced volume with that KMT and KML, and "
    "none holds more than 6 T^2 ((2 KML - T) (2 KMT - T))^(1/2) at the draft T where that is "
    "largest (the rest is kept for the rounding of the box's search); beyond it the run stopped "
    "in the equivalent box determination, naming no word).";
// The box a hull's displaced volume fills a twentieth of bounds its sides.
const std::string kFilledBox =
    " to fill 0.05 of it: the hull models take the added masses and the drag of its hull from the box's sides).";
const std::string kTugLength =
    " ++> The tug's waterline length (page 9, item 8) is -Inf; it must be a number from 14.0658 to 1302.08 ft (14.0658 "
    "ft is where its KMT (page 9, item 2), 19 ft, is within what its water plane can give (at most its mean draft "
    "plus its waterline length times the cube of its waterline beam over four times its displaced volume), with its "
    "other words as they are; 1302.08 ft is the longest side its box may have, with its waterline beam (page 9, item 9), 36 ft, and its mean draft "
    "(page 9, item 10), 14 ft, for its displaced volume (its displacement (page 9, item 1), 2100 kips, over the "
    "water's density), 32812.5 ft^3," + kFilledBox;
const std::string kBargeBeam =
    " ++> The barge's waterline beam (page 2, item 9) is 1E+10; it must be a number from 55.1466 to 1597.22 ft "
    "(55.1466 ft is where its KMT (page 2, item 2), 50 ft, is within what its water plane can give (at most its mean "
    "draft plus its waterline length times the cube of its waterline beam over four times its displaced volume), "
    "with its other words as they are; 1597.22 ft is the longest side its box may have, with its waterline length (page 2, item 8), 300 ft, and its "
    "mean draft (page 2, item 10), 15 ft, for its displaced volume (its displacement (page 2, item 1), 23000 kips, "
    "over the water's density), 359375 ft^3," + kFilledBox;
// A judged word's refusal: the word, where it is, its value VALUE and what
// it must be.
std::string judged_refusal(std::string_view word, std::string_view value, std::string_view must) {
  return " ++> The " + std::string(word) + " is " + std::string(value) + "; it must be " + std::string(must) + ".";
}
constexpr std::string_view kHullDimension = "a number from -9,999.9 to 9,999.9 ft";
// A sea's or swell's height where it is on, whatever the value refused (a
// height too small to square too); the regular wave's.
constexpr std::string_view kWaveHeight = "a positive number up to 100 ft that is at least 1.0843E-19 in magnitude";
// Of the line dynamics' regular waves, whose every period a height of 0 skips.
constexpr std::string_view kRegularWaveHeight = "a positive number up to 100 ft that is at least 1.0843E-19 in magnitude";
std::string barge_vkb(std::string_view value) {
  return judged_refusal("barge's VKB (page 2, item 4)", value, kHullDimension);
}
// A depth of the valid tow, deeper than its barge's draft.
constexpr std::string_view kDepth =
    "a number above 15 up to 9,999.9 ft (15 ft is the barge's mean draft (page 2, item 10), 15 ft, the deepest: the "
    "editor's checks take only a vessel afloat, its draft less than the depth)";
std::string depth(std::string_view value) {
  return judged_refusal("water depth (page 1, item 4)", value, kDepth);
}
std::string moment_point(std::string_view value) {
  return judged_refusal("moment evaluation point (page 17, item 9)", value, kHullDimension);
}
std::string swell_height(std::string_view value) {
  return judged_refusal("swell height (page 27, item 6)", value, kWaveHeight);
}
std::string small_sea_height(std::string_view value) {
  return judged_refusal("significant wave height (page 26, item 6)", value, kWaveHeight);
}
std::string swell_heading(std::string_view value) {
  return judged_refusal("swell heading (page 27, item 4)", value, "a number from -720 to 720 degrees");
}
std::string regular_height(std::string_view value) {
  return judged_refusal("regular wave height (page 25, item 4)", value, kRegularWaveHeight);
}
std::string storm_duration(std::string_view value) {
  return " ++> The storm duration (page 28, item 51) is " + std::string(value) +
         "; it must be at least 0.05 and below 99.95 hours, as the reports print it to a tenth of an hour in a field "
         "that holds at most 99.9, where a shorter storm would read 0.0.";
}
const std::string kSemiHull =
    " ++> The barge's hull type (page 2, item 11) is 3, a semisubmersible-like hull, which needs hull members that "
    "this program's case cannot hold; a vessel of a tow takes hull type 1 (ship/barge/tanker) or 4 (disc-shaped "
    "vessel).";
// A ship whose semisubmersible-like flag is set would have no wave drag.
const std::string kTugShipFlaggedSemi =
    " ++> The tug's hull type (page 9, item 11) is 1 but its semisubmersible-like flag (SEMI_LIKE) is set, which "
    "makes the stages take it for a hull of members that this program's case cannot hold; choose hull type 1 again "
    "at that item to clear the flag.";
// The tug moored alone rides with the block the run puts first.
const std::string kAnchoredTugHull =
    " ++> The tug's hull type (page 9, item 11) is 0, no hull type; a vessel of a tow takes hull type 1 "
    "(ship/barge/tanker) or 4 (disc-shaped vessel).";
// A negative line is not called too large.
const std::string kDynamicLine =
    " ++> Entry 1 of the lines for dynamic evaluation (IDYNEV(1), which no page shows) is -5; it must be a line of "
    "the case, 1 to 1 (NLIN).";
const std::string kPeriods = " ++> The number of wave periods (page 25, item 1) is more than the 100 a case holds.";
std::string subline_diameter(std::string_view value) {
  return judged_refusal("diameter of subline 1 of line type 1 (page 20, item 5)", value, "a number from 0 to 9,999.99 in");
}
std::string subline_dry_weight(std::string_view value) {
  return judged_refusal("dry weight of subline 1 of line type 1 (page 20, item 7)", value,
                        "a number from -10 to 10 kips/ft");
}
const std::string kHeightOrSlope =
    " ++> The regular wave's height or slope switch (page 25, item 3) is neither 0 nor 1.";
const std::string kPeriodNoNumber =
    judged_refusal("wave period 1 (page 25, item 2)", "NaN", "a positive number up to 999.99 s");
// The plain warnings the editor's checks give such cases first.
const std::string kHeightsDiffer =
    "\n ++> Warning: discrepancy between regular and irregular wave heights.\n"
    "     To disable warning, use regular ht. = (irregular ht.)/sqrt(2).\n";
const std::string kNonpositiveParticular =
    "\n ++> Warning: A vessel beam, length, draft,\n     or displacement is nonpositive.\n";
// Its range and five of the tug's waterline lengths bound it.
const std::string kTugTowpoint = judged_refusal(
    "tug's towline attachment point's x (page 17, item 8)", "NaN",
    "a number from -600 to 600 ft (-600 and 600 ft are 5 times the waterline length (page 9, item 8), 120 ft, either "
    "way of the centre of gravity along and across the vessel and of the keel in height, as the reports print the "
    "point's motions and the line's loads, which grow with that distance)");

const Refusal kRefusals[] = {
    {"NoDataFile", [] {}, {"-s"}, kExitCaseNotRun, refused(kNoData), error_of(kNoData)},
    // The screen of an interactive run has no line after the refusal's.
    {"NoDataFileInteractive", [] {}, {}, kExitCaseNotRun, "\n" + kNoData + "\n", error_of(kNoData)},
    {"DataFileIsAFolder",
     [] { std::filesystem::create_directory("HARDAT"); },
     {"-s"},
     kExitCaseNotRun,
     "\n ++> File not found or file access error in HARLOX      \n     File name: HARDAT      \n" +
         testing::stop_line(kExitCaseNotRun, "File not found or file access error: HARDAT"),
     "harlox: File not found or file access error: HARDAT\n"},
    {"OtherProduct",
     tow([](TPCM& t) { t.CREATR = kCreatorCalmBuoy; }),
     {"-s"},
     kExitCaseNotRun,
     refused(kOtherProduct),
     error_of(kOtherProduct)},
    {"OlderVersion",
     tow([](TPCM& t) { t.VERNO = 5.0f; }),
     {"-s"},
     kExitCaseNotRun,
     refused(kConvert),
     error_of(kConvert)},
    {"NewerVersion",
     tow([](TPCM& t) { t.VERNO = 7.0f; }),
     {"-s"},
     kExitCaseNotRun,
     refused(kConvert),
     error_of(kConvert)},
    {"OtherByteOrder",
     tow([](TPCM& t) { t.CMPUTR = 1; }),
     {"-s"},
     kExitCaseNotRun,
     refused(kConvert),
     error_of(kConvert)},
    {"DoublePrecision",
     tow([](TPCM& t) { t.DP_FLAG = 1; }),
     {"-s"},
     kExitCaseNotRun,
     refused(kConvert),
     error_of(kConvert)},
    {"VersionIncrement",
     tow([](TPCM& t) { t.IVERS_SUFX = 2; }),
     {"-s"},
     kExitCaseNotRun,
     refused(kConvert),
     error_of(kConvert)},
    {"ShorterFile",
     [] {
       tow(nothing)();
       std::filesystem::resize_file("HARDAT", 4u * 70000u);
     },
     {"-s"},
     kExitCaseNotRun,
     refused(kConvert),
     error_of(kConvert)},
    {"WordCountTooLarge",
     tow([](TPCM& t) { t.NTOGO = 80000; }),
     {"-s"},
     kExitCaseNotRun,
     refused(kDamaged),
     error_of(kDamaged)},
    {"CreatorOutsideTheTable",
     tow([](TPCM& t) { t.CREATR = 99; }),
     {"-s"},
     kExitCaseNotRun,
     refused(no_product("99")),
     error_of(no_product("99"))},
    {"CreatorMinusOne",
     tow([](TPCM& t) { t.CREATR = -1; }),
     {"-s"},
     kExitCaseNotRun,
     refused(no_product("-1")),
     error_of(no_product("-1"))},
    {"CreatorOfShorterFiles",
     tow([](TPCM& t) { t.CREATR = kCreatorViza; }),
     {"-s"},
     kExitCaseNotRun,
     refused(kVizaCreator),
     error_of(kVizaCreator)},
    {"VersionIsNoNumber",
     tow([](TPCM& t) { t.VERNO = std::numeric_limits<float>::quiet_NaN(); }),
     {"-s"},
     kExitCaseNotRun,
     refused(kNoVersion),
     error_of(kNoVersion)},
    {"CoefficientFileMissing", tow(nothing, false), {"-s"}, kExitCaseNotRun, refused(kNoLowdat), error_of(kNoLowdat)},
    {"ZeroDepth",
     tow([](TPCM& t) { t.DEPTH = 0.0f; }),
     {"-s"},
     kExitCaseNotRun,
     "\n ++> Fatal Warning: The water depth is nonpositive.\n"
     "     The water depth (page 1, item 4) is 0; it must be positive.\n"
     "\n ++> Fatal Warning: A vessel draft exceeds water depth.\n"
     "     The barge's mean draft (page 2, item 10) is 15; it must be less than the\n"
     "     water depth (page 1, item 4), 0.\n" +
         refused(kFatalDepth),
     error_of(kFatalDepth)},
    {"TugCurrentModelFour",
     tow([](TPCM& t) {
       t.LCURNT = 1;
       t.BLCBRG() = all_three(kCurrentNsmbTanker);
     }),
     {"-s"},
     kExitCaseNotRun,
     refused(current_model("tug", "4", "page 14, item 12")),
     error_of(current_model("tug", "4", "page 14, item 12"))},
    // A barge treated as an anchor moors the tug: the tug's models count.
    {"AnchoredTugCurrentModelFour",
     tow([](TPCM& t) {
       t.v1.IANC = 1;
       t.LCURNT = 1;
       t.v1.LCBARG = all_three(kCurrentBarge);
       t.BLCBRG() = all_three(kCurrentNsmbTanker);
     }),
     {"-s"},
     kExitCaseNotRun,
     refused(current_model("tug", "4", "page 14, item 12")),
     error_of(current_model("tug", "4", "page 14, item 12"))},
    {"BargeCurrentModelFifteenInCx",
     tow([](TPCM& t) {
       t.LCURNT = 1;
       t.v1.LCBARG = kCurrentNsmbMeanCx + 16 * kCurrentBarge + 256 * kCurrentBarge;
     }),
     {"-s"},
     kExitCaseNotRun,
     refused(current_model("barge", "15", "page 5, item 12")),
     error_of(current_model("barge", "15", "page 5, item 12"))},
    {"BargeCurrentModelSixInCz",
     tow([](TPCM& t) {
       t.LCURNT = 1;
       t.v1.LCBARG = kCurrentBarge + 16 * kCurrentBarge + 256 * kCurrentOcimfTanker;
     }),
     {"-s"},
     kExitCaseNotRun,
     refused(current_model("barge", "6", "page 5, item 14")),
     error_of(current_model("barge", "6", "page 5, item 14"))},
    // The tug's wind model of a new case reads a user file.
    {"TugWindFileMissing",
     tow(wind_on),
     {"-s"},
     kExitCaseNotRun,
     refused(coefficient_file("tug", "wind", "TUGWIND.txt")),
     error_of(coefficient_file("tug", "wind", "TUGWIND.txt"))},
    {"AnchoredTugWindFileMissing",
     tow([](TPCM& t) {
       wind_on(t);
       t.v1.IANC = 1;
     }),
     {"-s"},
     kExitCaseNotRun,
     refused(coefficient_file("tug", "wind", "TUGWIND.txt")),
     error_of(coefficient_file("tug", "wind", "TUGWIND.txt"))},
    {"BargeCurrentFileMissing",
     tow([](TPCM& t) {
       t.LCURNT = 1;
       t.v1.LCBARG = kCurrentBarge + 16 * kCurrentUserFile + 256 * kCurrentBarge;
     }),
     {"-s"},
     kExitCaseNotRun,
     refused(coefficient_file("barge", "current", "BARGCRNT.txt")),
     error_of(coefficient_file("barge", "current", "BARGCRNT.txt"))},
    {"TugCurrentFileIsAFolder",
     [] {
       tow([](TPCM& t) {
         t.LCURNT = 1;
         t.BLCBRG() = all_three(kCurrentUserFile);
       })();
       std::filesystem::create_directory("TUGCRNT.txt");
     },
     {"-s"},
     kExitCaseNotRun,
     refused(coefficient_file("tug", "current", "TUGCRNT.txt")),
     error_of(coefficient_file("tug", "current", "TUGCRNT.txt"))},
    {"MomentPointNoNumber",
     unrunnable([](TPCM& t) { t.RMCTR(1) = kNaN; }),
     {"-s"},
     kExitCaseNotRun,
     refused(moment_point("NaN")),
     error_of(moment_point("NaN"))},
    {"MomentPointFarAway",
     unrunnable([](TPCM& t) { t.RMCTR(3) = -3e38f; }),
     {"-s"},
     kExitCaseNotRun,
     refused(moment_point("-3E+38")),
     error_of(moment_point("-3E+38"))},
    {"BargeVkbNoNumber",
     unrunnable([](TPCM& t) { t.v1.VKB = kNaN; }),
     {"-s"},
     kExitCaseNotRun,
     refused(barge_vkb("NaN")),
     error_of(barge_vkb("NaN"))},
    {"DepthNoNumber",
     unrunnable([](TPCM& t) { t.DEPTH = kNaN; }),
     {"-s"},
     kExitCaseNotRun,
     refused(depth("NaN")),
     error_of(depth("NaN"))},
    {"SwellHeightNoNumber",
     unrunnable([](TPCM& t) {
       testing::swell_toward_150(t);
       t.SWELHT = kNaN;
     }),
     {"-s"},
     kExitCaseNotRun,
     refused(swell_height("NaN")),
     error_of(swell_height("NaN"))},
    {"SwellHeightHuge",
     unrunnable([](TPCM& t) {
       testing::swell_toward_150(t);
       t.SWELHT = 3e38f;
     }),
     {"-s"},
     kExitCaseNotRun,
     kHeightsDiffer + refused(swell_height("3E+38")),
     error_of(swell_height("3E+38"))},
    {"SeaHeightBelowFullPrecision",
     unrunnable([](TPCM& t) {
       testing::sea_from_ahead(t);
       t.SLPHT = t.SWHT(1) / std::sqrt(2.0f);
       t.SWHT(1) = 1e-40f;
     }),
     {"-s"},
     kExitCaseNotRun,
     kHeightsDiffer + refused(small_sea_height("1E-40")),
     error_of(small_sea_height("1E-40"))},
    {"SwellHeadingHuge",
     unrunnable([](TPCM& t) {
       testing::swell_toward_150(t);
       t.SWLHDG = 3e38f;
     }),
     {"-s"},
     kExitCaseNotRun,
     kHeightsDiffer + refused(swell_heading("3E+38")),
     error_of(swell_heading("3E+38"))},
    {"RegularWaveHeightHuge",
     unrunnable([](TPCM& t) { t.SLPHT = 1e30f; }),
     {"-s"},
     kExitCaseNotRun,
     refused(regular_height("1E+30")),
     error_of(regular_height("1E+30"))},
    {"RegularWaveHeightNegative",
     unrunnable([](TPCM& t) { t.SLPHT = -2.0f; }),
     {"-s"},
     kExitCaseNotRun,
     refused(regular_height("-2")),
     error_of(regular_height("-2"))},
    {"StormDurationZero",
     unrunnable([](TPCM& t) { t.DURATN = 0.0f; }),
     {"-s"},
     kExitCaseNotRun,
     refused(storm_duration("0 hours")),
     error_of(storm_duration("0 hours"))},
    {"StormDurationNoNumber",
     unrunnable([](TPCM& t) { t.DURATN = kInf; }),
     {"-s"},
     kExitCaseNotRun,
     refused(storm_duration("+Inf")),
     error_of(storm_duration("+Inf"))},
    {"TugDisplacementBelowFullPrecision",
     unrunnable([](TPCM& t) { t.v2.DISPL = 1e-40f; }),
     {"-s"},
     kExitCaseNotRun,
     refused(kTugDisplacement),
     error_of(kTugDisplacement)},
    {"TugLengthMinusInfinity",
     unrunnable([](TPCM& t) { t.v2.LWL = -kInf; }),
     {"-s"},
     kExitCaseNotRun,
     kNonpositiveParticular + refused(kTugLength),
     error_of(kTugLength)},
    {"BargeBeamOfTenMillionKilometres",
     unrunnable([](TPCM& t) { t.v1.BWL = 1e10f; }),
     {"-s"},
     kExitCaseNotRun,
     refused(kBargeBeam),
     error_of(kBargeBeam)},
    {"TugTowpointNoNumber",
     unrunnable([](TPCM& t) { t.v2.RACC(1, 1) = kNaN; }),
     {"-s"},
     kExitCaseNotRun,
     refused(kTugTowpoint),
     error_of(kTugTowpoint)},
    {"DynamicLineNotInTheCase",
     unrunnable([](TPCM& t) { t.IDYNEV(1) = -5; }),
     {"-s"},
     kExitCaseNotRun,
     refused(kDynamicLine),
     error_of(kDynamicLine)},
    {"MorePeriodsThanTheCaseHolds",
     unrunnable([](TPCM& t) { t.NWP = 101; }),
     {"-s"},
     kExitCaseNotRun,
     refused(kPeriods),
     error_of(kPeriods)},
    {"SublineDiameterInfinite",
     unrunnable([](TPCM& t) { t.DIAM(1, 1) = kInf; }),
     {"-s"},
     kExitCaseNotRun,
     refused(subline_diameter("+Inf")),
     error_of(subline_diameter("+Inf"))},
    {"SublineDryWeightHuge",
     unrunnable([](TPCM& t) { t.DRYWT(1, 1) = 3e38f; }),
     {"-s"},
     kExitCaseNotRun,
     refused(subline_dry_weight("3E+38")),
     error_of(subline_dry_weight("3E+38"))},
    {"HeightOrSlopeSwitchDamaged",
     unrunnable([](TPCM& t) { t.LSLPHT = 2147483647; }),
     {"-s"},
     kExitCaseNotRun,
     refused(kHeightOrSlope),
     error_of(kHeightOrSlope)},
    {"WavePeriodNoNumber",
     unrunnable([](TPCM& t) { t.T(1) = kNaN; }),
     {"-s"},
     kExitCaseNotRun,
     refused(kPeriodNoNumber),
     error_of(kPeriodNoNumber)},
    {"SemisubmersibleWithoutMembers",
     unrunnable([](TPCM& t) { t.v1.VESTYP = kHullSemi; }),
     {"-s"},
     kExitCaseNotRun,
     refused(kSemiHull),
     error_of(kSemiHull)},
    {"TugShipFlaggedSemisubmersible",
     unrunnable([](TPCM& t) { t.v2.SEMI_LIKE = 1; }),
     {"-s"},
     kExitCaseNotRun,
     refused(kTugShipFlaggedSemi),
     error_of(kTugShipFlaggedSemi)},
    {"AnchoredTugOfNoHullType",
     unrunnable([](TPCM& t) {
       t.v1.IANC = 1;
       t.v2.VESTYP = 0;
     }),
     {"-s"},
     kExitCaseNotRun,
     refused(kAnchoredTugHull),
     error_of(kAnchoredTugHull)},
    {"UnknownOption",
     tow(nothing),
     {"-s", "--bogus"},
     kExitCommandLine,
     "",
     "usage: harlox [-s | --silent] [--legacy-lf]\n"},
};

class Refusals : public ::testing::TestWithParam<Refusal> {};

TEST_P(Refusals, WriteTheirLineAndNothingElse) {
  const Refusal& r = GetParam();
  testing::ConsoleSession session;
  r.files();
  const std::vector<std::string> before = files_in(session);
  const std::string hardat = file_text(session, "HARDAT");
  const std::string lowdat = file_text(session, "LOWDAT");

  const testing::RunOutcome out = testing::run_harlox(session, r.args);

  EXPECT_EQ(out.status, r.status);
  EXPECT_EQ(out.error, r.error);
  const bool silent = r.status != kExitCommandLine && !r.args.empty();
  std::vector<std::string> after = before;
  if (silent) {
    after.push_back("Diagnostics.ktxt");
    std::sort(after.begin(), after.end());
    EXPECT_EQ(file_text(session, "Diagnostics.ktxt"), r.console);
    EXPECT_EQ(out.screen, "");
  } else {
    EXPECT_EQ(out.screen, r.console);
  }
  EXPECT_EQ(files_in(session), after);
  EXPECT_EQ(file_text(session, "HARDAT"), hardat);
  EXPECT_EQ(file_text(session, "LOWDAT"), lowdat);
}

INSTANTIATE_TEST_SUITE_P(Table, Refusals, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

// The models without tables matter only while the current is on, and the
// barge's only while it takes part (not when it is treated as an anchor);
// the wind's tanker model (code 4, as the current's) has all its tables.
TEST(Refusals, LeaveModelsOfLoadsNotRun) {
  for (auto change : std::vector<std::function<void(TPCM&)>>{
           [](TPCM& t) {
             t.LCURNT = 0;
             t.v1.LCBARG = all_three(kCurrentOcimfTanker);
           },
           [](TPCM& t) {
             t.LCURNT = 1;
             t.v1.IANC = 1;
             t.v1.LCBARG = all_three(kCurrentNsmbTanker);
             t.BLCBRG() = all_three(kCurrentBarge);
           },
           [](TPCM& t) {
             t.LWIND = 1;
             t.v1.LWBARG = all_three(kWindOcimfTanker);
             t.BLWBRG() = all_three(kWindOcimfTanker);
           }}) {
    testing::ConsoleSession session;
    tow(change)();
    const testing::RunOutcome out = testing::run_harlox(session, {"-s"});
    // Not refused: the run goes on into the stages (where these cases'
    // environments, not the subject here, decide how it ends).
    EXPECT_NE(out.status, kExitCaseNotRun);
    EXPECT_EQ(out.error.find("lacks coefficient tables"), std::string::npos) << out.error;
    EXPECT_TRUE(std::filesystem::exists(session.dir() / "HAROUT.ktxt"));
  }
}

// A user coefficient file matters only when the run computes that load: not
// with the load off, not in a run of the statics alone; and a file that is
// there is taken.
TEST(Refusals, LeaveCoefficientFilesNotRead) {
  struct Case {
    const char* name;
    void (*change)(TPCM&);
    const char* file;  // made in the folder, or null
  };
  const Case cases[] = {
      {"wind off", [](TPCM& t) { t.LWIND = 0; }, nullptr},
      {"statics only",
       [](TPCM& t) {
         wind_on(t);
         t.v1.LQUAS = 0;
       },
       nullptr},
      {"file there", wind_on, "TUGWIND.txt"},
      // The barge treated as an anchor takes no loads of its own.
      {"barge as anchor",
       [](TPCM& t) {
         wind_on(t);
         t.v1.IANC = 1;
         t.v1.LWBARG = all_three(kWindUserFile);
         t.BLWBRG() = all_three(kWindBarge);
       },
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::ConsoleSession session;
    tow(c.change)();
    if (c.file != nullptr) testing::ConsoleSession::write_file(session.dir() / c.file, " 2\n 0. 1. 1. 0.\n 180. -1. 1. 0.\n");
    const testing::RunOutcome out = testing::run_harlox(session, {"-s"});
    EXPECT_NE(out.status, kExitCaseNotRun);
    EXPECT_EQ(out.error.find("not a file in this folder"), std::string::npos) << out.error;
    EXPECT_TRUE(std::filesystem::exists(session.dir() / "HAROUT.ktxt"));
  }
}

// Values are judged only where the run reads them: a storm duration
// without the low-frequency stage (statics only), a negative regular wave
// without the vessel passes and line dynamics (statics only), a swell
// height while the swell is off; and
// switches only where readers disagree on them: not the summary switch
// without the vessel passes, not the swell lock with the swell off, not the
// plot switch, which every reader takes as on for any value but 0.
TEST(Refusals, LeaveValuesNotRead) {
  for (auto change : std::vector<std::function<void(TPCM&)>>{
           [](TPCM& t) {
             t.v1.LQUAS = 0;
             t.NEGSUM = 2;
           },
           [](TPCM& t) { t.LSWLOK = 7; },
           [](TPCM& t) { t.IPLOTS = 5; },
           [](TPCM& t) {
             t.v1.LQUAS = 0;
             t.DURATN = 0.0f;
           },
           [](TPCM& t) {
             t.v1.LQUAS = 0;
             t.SLPHT = -2.0f;
           },
           [](TPCM& t) {
             t.LSWELL = 0;
             t.SWELHT = kNaN;
           }}) {
    testing::ConsoleSession session;
    tow(change)();
    const testing::RunOutcome out = testing::run_harlox(session, {"-s"});
    EXPECT_NE(out.status, kExitCaseNotRun) << out.error;
    EXPECT_TRUE(std::filesystem::exists(session.dir() / "HAROUT.ktxt"));
  }
}

// harlox -s on the case saved in SESSION's folder is refused with LINE
// (without its mark): the line on standard error and at the end of the
// console, before any stage.
void expect_refused(testing::ConsoleSession& session, const std::string& line) {
  const testing::RunOutcome out = testing::run_harlox(session, {"-s"});
  EXPECT_EQ(out.status, kExitCaseNotRun);
  EXPECT_EQ(out.error, "harlox: " + line + "\n");
  EXPECT_TRUE(file_text(session, "Diagnostics.ktxt").ends_with("\n ++> " + line + "\n" +
                                                                testing::stop_line(kExitCaseNotRun, line)))
      << file_text(session, "Diagnostics.ktxt");
  EXPECT_FALSE(std::filesystem::exists(session.dir() / "HAROUT.ktxt"));
}

// The refusal of fatal warnings names the first of them, the value it is
// about, where the value is shown and what it must be; a switch that the
// stages would read as on and as off is named with its page and item (or
// its member, where no page shows it). Each with its line on standard
// error and at the end of the console, before any stage.
TEST(Refusals, NameTheCause) {
  struct Case {
    const char* name;
    void (*change)(TPCM&);
    std::string line;  // without its mark
  };
  const Case cases[] = {
      {"depth negative", [](TPCM& t) { t.DEPTH = -300.0f; },
       "The case has fatal warnings and cannot be run; the first: The water depth is nonpositive. The water depth "
       "(page 1, item 4) is -300; it must be a number above 15 up to 9,999.9 ft (15 ft is the barge's mean draft "
       "(page 2, item 10), 15 ft, the deepest: the editor's checks take only a vessel afloat, its draft less than the "
       "depth)."},
      {"wave periods unevenly spaced",
       [](TPCM& t) {
         testing::swell_toward_150(t);
         t.T(3) = 6.25f;
       },
       "The case has fatal warnings and cannot be run; the first: Wave period array problem. Check for: - Unequal RAO "
       "period intervals. - A nonpositive wave period. - A period array of only one value. Either deselect random "
       "wave option, or go back to the RAO period table and correct the problem. The step from wave period 2 to 3 "
       "(page 25, item 2), 5.5 to 6.25 s, is 0.75 s; it must equal the first step, 0.5 s (5 to 5.5 s), within 0.001 "
       "s."},
      {"one wave period", [](TPCM& t) { t.NWP = 1; },
       "The case has fatal warnings and cannot be run; the first: Wave period array problem. Check for: - Unequal RAO "
       "period intervals. - A nonpositive wave period. - A period array of only one value. Either deselect random "
       "wave option, or go back to the RAO period table and correct the problem. The number of wave periods (page "
       "25, item 1) is 1; it must be 2 or more."},
      {"swell period negative",
       [](TPCM& t) {
         testing::swell_toward_150(t);
         t.SWELPD = -13.0f;
       },
       "The case has fatal warnings and cannot be run; the first: Irregular wave specification problem. Check for: - "
       "A nonpositive significant wave height. - A nonpositive peak period. The swell period (page 27, item 7) is -13; "
       "it must be a number at least 4.75 and below 19.75 s (4.75 and 19.75 s are half a step beyond the wave periods "
       "of the case, 5 to 19.5 s (the grid from wave period 1 (page 25, item 2) by its step to wave period 2 (page 25, "
       "item 2)), either way: the stages take the period at the point of the wave period grid nearest it)."},
      {"tug's yaw gyradius zero", [](TPCM& t) { t.v2.YGYR = 0.0f; },
       // The run states the values the tug's hull leaves the gyradius.
       "The case has fatal warnings and cannot be run; the first: A vessel gyradii is nonpositive. The tug's yaw "
       "gyradius (page 10, item 3) is 0; it must be a number from 3.6 to 120 ft (3.6 ft is a tenth of the smaller of "
       "its waterline length (page 9, item 8), 120 ft, and its waterline beam (page 9, item 9), 36 ft: a hull's mass "
       "spreads across its waterline (a disc's yaw gyradius is about a third of its diameter, a ship's a quarter of "
       "its length), and its yaw motions grow as one over the gyradius squared; 120 ft is the largest of its "
       "waterline length (page 9, item 8), 120 ft, its waterline beam (page 9, item 9), 36 ft, and its mean draft "
       "(page 9, item 10), 14 ft: a vessel's mass lies within its hull (a spar's pitch gyradius is about a third of "
       "its draft), and its natural periods grow with the gyradius)."},
      {"tug's roll period specified as 0",
       [](TPCM& t) {
         t.v2.LRLPRD = 1;
         t.v2.ROLPRD = 0.0f;
       },
       "The case has fatal warnings and cannot be run; the first: Nonpositive user-specified natural period. The tug's "
       "roll natural period (page 11, item 12) is 0; it must be a number from 0.05 to 999.99 s."},
      // The summary pass would open its report for 0 only and write it for
      // any value but 1.
      {"vessel motions summary switch 2", [](TPCM& t) { t.NEGSUM = 2; },
       "The vessel motions summary switch (page 29, item 8) is 2, neither 0 nor 1."},
      {"vessel motions summary switch -1", [](TPCM& t) { t.NEGSUM = -1; },
       "The vessel motions summary switch (page 29, item 8) is -1, neither 0 nor 1."},
      {"current switch 2", [](TPCM& t) { t.LCURNT = 2; },
       "The current switch (page 8, item 11) is 2, neither 0 nor 1."},
      {"unit system 2", [](TPCM& t) { t.NUNTS = 2; }, "The unit system (page 1, item 3) is 2, neither 0 nor 1."},
      {"second swell 99",
       [](TPCM& t) {
         testing::swell_toward_150(t);
         t.LSWEL2 = 99;
         t.SWELHT2 = 2.0f;
         t.SWELPD2 = 11.0f;
       },
       "The second swell's switch (LSWEL2, which no page shows) is 99, neither 0 nor 1."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::ConsoleSession session;
    tow(c.change)();
    expect_refused(session, c.line);
  }
}

// A wave period outside its own range is named with its value and the
// range before the checks of the grid's steps, which compare each step with
// the first and took a first period of 1e6 for an uneven step further on
// ("is 0.5; it must be the first step, 999994"); a step that differs from
// the first is named with the periods it joins, its size and sign and the
// first step's. The spectra take the periods rising (a falling grid gave
// the spectra negative moments and turned the waves' drift round, carrying
// the barge past the tug): a first step backward or of 0 is named as the
// fault where the grid rises after it, where they once named the step after
// it and asked for a step of that size, and a grid that falls is named as
// one.
TEST(Refusals, WavePeriodsNameTheOffendingPeriod) {
  const std::string periods_fatal =
      "The case has fatal warnings and cannot be run; the first: Wave period array problem. Check for: - Unequal RAO "
      "period intervals. - A nonpositive wave period. - A period array of only one value. Either deselect random "
      "wave option, or go back to the RAO period table and correct the problem. ";
  struct Case {
    const char* name;
    void (*change)(TPCM&);  // on the tow in a swell, periods 5 to 19.5 s in steps of 0.5
    std::string line;       // without its mark
  };
  const Case cases[] = {
      {"first period far too long", [](TPCM& t) { t.T(1) = 1e6f; },
       "The wave period 1 (page 25, item 2) is 1000000; it must be a number from 4.999 to 5.001 s (4.999 and 5.001 s "
       "are where the wave periods (page 25, item 2) rise by even steps, each the first step within 0.001 s, with the "
       "other periods as they are: the editor's checks take no other grid, as the spectra take the periods for one)."},
      {"last period too long", [](TPCM& t) { t.T(30) = 1000.0f; },
       "The wave period 30 (page 25, item 2) is 1000; it must be a number from 19.499 to 19.501 s (19.499 and 19.501 "
       "s are where the wave periods (page 25, item 2) rise by even steps, each the first step within 0.001 s, with "
       "the other periods as they are: the editor's checks take no other grid, as the spectra take the periods for "
       "one)."},
      {"a period of zero", [](TPCM& t) { t.T(4) = 0.0f; },
       "The wave period 4 (page 25, item 2) is 0; it must be a number from 6.499 to 6.501 s (6.499 and 6.501 s are "
       "where the wave periods (page 25, item 2) rise by even steps, each the first step within 0.001 s, with the "
       "other periods as they are: the editor's checks take no other grid, as the spectra take the periods for one)."},
      {"a longer step", [](TPCM& t) { t.T(3) = 6.25f; },
       periods_fatal + "The step from wave period 2 to 3 (page 25, item 2), 5.5 to 6.25 s, is 0.75 s; it must equal "
                       "the first step, 0.5 s (5 to 5.5 s), within 0.001 s."},
      {"a shorter step", [](TPCM& t) { t.T(3) = 5.75f; },
       periods_fatal + "The step from wave period 2 to 3 (page 25, item 2), 5.5 to 5.75 s, is 0.25 s; it must equal "
                       "the first step, 0.5 s (5 to 5.5 s), within 0.001 s."},
      {"a step back", [](TPCM& t) { t.T(3) = 4.5f; },
       periods_fatal + "The step from wave period 2 to 3 (page 25, item 2), 5.5 to 4.5 s, is -1 s; it must equal the "
                       "first step, 0.5 s (5 to 5.5 s), within 0.001 s."},
      // A step of the first's size turning back, which the sizes alone let
      // through: the spectra would integrate the grid as a rising one.
      {"a step of the first's size back", [](TPCM& t) { t.T(3) = 5.0f; },
       periods_fatal + "The step from wave period 2 to 3 (page 25, item 2), 5.5 to 5 s, is -0.5 s; it must equal the "
                       "first step, 0.5 s (5 to 5.5 s), within 0.001 s."},
      // Word 319 at 4.5: the first step is the fault, not the next.
      {"a backward first step", [](TPCM& t) { t.T(2) = 4.5f; },
       periods_fatal + "The step from wave period 1 to 2 (page 25, item 2), 5 to 4.5 s, is -0.5 s; it must be "
                       "positive: the wave periods rise from the first to the last, each step the first's."},
      // Word 318 at 5.5: a first step of 0 s.
      {"a first step of zero", [](TPCM& t) { t.T(1) = 5.5f; },
       periods_fatal + "The step from wave period 1 to 2 (page 25, item 2), 5.5 to 5.5 s, is 0 s; it must be "
                       "positive: the wave periods rise from the first to the last, each step the first's."},
      // Evenly falling, which the steps' sizes alone let through to the
      // swell's period, 13 s, refused as outside 19.5 to 5 s.
      {"a falling grid",
       [](TPCM& t) {
         for (std::int32_t i = 1; i <= 30; ++i) t.T(i) = 19.5f - 0.5f * static_cast<float>(i - 1);
       },
       periods_fatal + "The wave periods (page 25, item 2) fall, from 19.5 s (period 1) to 5 s (period 30); they "
                       "must rise from the first to the last, each step the first's."},
      {"a short step of a falling grid",
       [](TPCM& t) {
         for (std::int32_t i = 1; i <= 30; ++i) t.T(i) = 19.5f - 0.5f * static_cast<float>(i - 1);
         t.T(3) = 18.75f;
       },
       periods_fatal + "The wave periods (page 25, item 2) fall, from 19.5 s (period 1) to 5 s (period 30); they "
                       "must rise from the first to the last, each step the first's."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::ConsoleSession session;
    tow([&c](TPCM& t) {
      testing::swell_toward_150(t);
      c.change(t);
    })();
    expect_refused(session, c.line);
  }
}

TEST(CommandLine, HelpGoesToStandardOutput) {
  testing::ConsoleSession session;
  for (std::string_view h : {"-h", "--help"}) {
    const testing::RunOutcome out = testing::run_harlox(session, {h});
    EXPECT_EQ(out.status, 0);
    EXPECT_EQ(out.error, "");
    EXPECT_TRUE(out.screen.starts_with("usage: harlox [-s | --silent] [--legacy-lf]\n")) << out.screen;
    session.con().clear_transcript();
  }
  EXPECT_TRUE(files_in(session).empty());
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
