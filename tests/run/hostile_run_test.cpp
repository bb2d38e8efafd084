// Cases a user can make or damage, each the whole-run case (the tow of
// tests/support/full_run_case.hpp) with one change to the case or to the
// files of its folder, run as a batch job runs them: "harlox -s" as a process
// of its own, once with standard input closed and once with standard input a
// pipe that stays open and is never written (where any read of the keyboard
// would wait for ever). Every run must end within its time limit, with the
// row's status and no signal; a run that does not complete writes exactly one
// line on standard error (the row's, when it gives one) and nothing on
// standard output, and "Diagnostics.ktxt", when the run could make it, ends
// with the line that says the run stopped; a complete run leaves no
// non-number and no field of asterisks in any report; "HARDAT" and "LOWDAT"
// are left byte for byte, and nothing is written into the folder "outside"
// beside the run's folder (where a row's links may point).
//
// A new row needs a name, one change (to the case record, or to the folder
// after the case is saved there), the status and the standard-error line.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/process.hpp"
#include "records/codes.hpp"
#include "records/forcemodel.hpp"
#include "records/lowcof.hpp"
#include "records/tpcm.hpp"
#include "run/options.hpp"
#include "support/capture_unit.hpp"
#include "support/child_run.hpp"
#include "support/console_session.hpp"
#include "support/full_run_case.hpp"
#include "support/linked_state.hpp"
#include "support/run_file_scan.hpp"
#include "support/stops.hpp"
#include "support/text_checks.hpp"

#ifndef HARLOX_PATH
#error "HARLOX_PATH, the path of the built run driver, comes from the build"
#endif

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

namespace fs = std::filesystem;
using testing::ChildInput;
using testing::ConsoleSession;

// Far more than any of these runs needs on this machine (a whole run takes
// well under a second), far less than a wait for a keyboard.
constexpr std::chrono::milliseconds kTimeLimit{8000};

// ---------------------------------------------------------------------------
// The rows.

struct Hostile {
  const char* name;
  void (*change)(TPCM&);      // to the whole-run case before it is saved; nullptr: none
  void (*damage)();           // in the case's folder after it is saved there; nullptr: none
  int status;                 // the exit status of both runs
  const char* error;          // the standard-error line of a run that does not complete (no line end)
  bool unprivileged = false;  // run as an ordinary user (a read-only folder means nothing to root)
  std::size_t address_space = 0;  // the most memory the run may map, bytes; 0 no limit
  bool legacy_lf = false;     // harlox --legacy-lf
};
void PrintTo(const Hostile& h, std::ostream* os) { *os << h.name; }

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// A folder beside each run's folder, where a row may point a link: nothing
// may be written into it.
constexpr const char* kOutside = "../outside";

// Far more than a whole run maps (under 48 MB), far less than the user table
// of the row that runs out of memory asks for.
constexpr std::size_t kAddressSpace = std::size_t{192} << 20;

// A sparse file of a gigabyte of zero bytes: one "line" without an end.
void write_gigabyte_line(const char* name) {
  ConsoleSession::write_file(name, "");
  fs::resize_file(name, std::uintmax_t{1} << 30);
}

// Whether the run driver is built with the address sanitizer, which maps far
// more than a memory limit allows and ends on memory running out by itself.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif

void write_text_file(const char* name, const std::string& text) { ConsoleSession::write_file(name, text); }

constexpr float kInf = std::numeric_limits<float>::infinity();

// The barge's yaw table: 5 ft-kips a step of 5 degrees.
void yaw_table(TPCM& t) {
  t.v1.YAWTBL = 1;
  t.v1.YAWINC = 5.0f;
  for (int i = 1; i <= 90; ++i) t.v1.AUXTRQ(i) = 5.0f * static_cast<float>(i - 1);
}
template <float kEqlyaw>
void yaw_table_equilibrium(TPCM& t) {
  yaw_table(t);
  t.v1.EQLYAW = kEqlyaw;
}
#define HARLOX_EQUILIBRIUM_YAW(value)                                                                        \
  "harlox: The barge's yaw table's equilibrium yaw (EQLYAW; YAWTBL turns the table on) is " value "; it must be a " \
  "number from -720 to 720 degrees."
constexpr const char* kEquilibriumYawInfinite = HARLOX_EQUILIBRIUM_YAW("+Inf");
constexpr const char* kEquilibriumYawNotANumber = HARLOX_EQUILIBRIUM_YAW("NaN");
constexpr const char* kEquilibriumYawMinusInfinite = HARLOX_EQUILIBRIUM_YAW("-Inf");
#undef HARLOX_EQUILIBRIUM_YAW

// The barge's three applied forces, each on the vessel in global axes.
void applied_forces(TPCM& t) {
  VesselBlock& v = t.v1;
  v.AUXFRC = v.AXFC2 = v.AXFC3 = 1;
  v.CRDSYS = v.CRDS2 = v.CRDS3 = 0;
  v.LVMR1 = v.LVMR2 = v.LVMR3 = 0;
  v.XVFRC = 1.0f;
  v.YVFRC2 = 1.0f;
  v.VESMO3 = 10.0f;
}

const Hostile kRows[] = {
    // The whole-run case itself completes.
    {"WholeRunCase", nullptr, nullptr, platform::kExitOk, ""},

    // ---- Error stops say so on standard error and at the end of
    // "Diagnostics.ktxt".
    {"CalmTow",
     [](TPCM& t) {
       t.LRANDM = 0;
       t.LSWELL = 0;
       t.LWIND = 0;
       t.LCURNT = 0;
     },
     nullptr, platform::kExitError, "harlox: Infinite Sway period in QDYNAM; check data file"},
    {"TugWindFileMissing",
     [](TPCM& t) {
       t.LWIND = 1;
       t.BLWBRG() = all_three(kWindUserFile);
     },
     nullptr, kExitCaseNotRun,
     "harlox: The tug's wind model 2 reads its coefficients from \"TUGWIND.txt\", which is not a file in this "
     "folder."},
    // A barge treated as an anchor: the tug rides, so its file counts.
    {"AnchoredTugWindFileMissing",
     [](TPCM& t) {
       t.v1.IANC = 1;
       t.LWIND = 1;
       t.BLWBRG() = all_three(kWindUserFile);
     },
     nullptr, kExitCaseNotRun,
     "harlox: The tug's wind model 2 reads its coefficients from \"TUGWIND.txt\", which is not a file in this "
     "folder."},
    // No storm: the energy tables of the excursions could not be bracketed
    // (the excursion stage's stop); the checks refuse it first.
    {"StormDurationZero", [](TPCM& t) { t.DURATN = 0.0f; }, nullptr, kExitCaseNotRun,
     "harlox: The storm duration (page 28, item 51) is 0 hours; it must be at least 0.05 and below 99.95 hours, as "
     "the reports print it to a tenth of an hour in a field that holds at most 99.9, where a shorter storm would read "
     "0.0."},
    {"ReportNameIsAFolder", nullptr, [] { fs::create_directory("MEANOUT.ktxt"); }, platform::kExitError,
     "harlox: File not found or file access error in QSTATIC: MEANOUT.ktxt (not a regular file)"},

    // ---- A silent run never reads the keyboard.
    {"DiagnosticsIsAFolder", nullptr, [] { fs::create_directory("Diagnostics.ktxt"); }, platform::kExitError,
     "harlox: File not found or file access error in Harlox: Diagnostics.ktxt (not a regular file)"},
    {"ReadOnlyFolder", nullptr, [] { fs::permissions(".", fs::perms::owner_write, fs::perm_options::remove); },
     platform::kExitError,
     "harlox: File not found or file access error in Harlox: Diagnostics.ktxt (cannot be written)", true},
    // The jack-up's passes would stop midway on their inoperative
    // operations; the checks refuse the hull type first.
    {"JackUpBarge", [](TPCM& t) { t.v1.VESTYP = kHullJackup; }, nullptr, kExitCaseNotRun,
     "harlox: The barge's hull type (page 2, item 11) is 2, the floating jack-up, for which this program has no hull "
     "model; a vessel of a tow takes hull type 1 (ship/barge/tanker) or 4 (disc-shaped vessel)."},

    // A depth that is not a number would reach the wave-number search, whose
    // failure pauses whatever the screen unit is; the checks refuse it first.
    {"DepthNotANumber", [](TPCM& t) { t.DEPTH = kNaN; }, nullptr, kExitCaseNotRun,
     "harlox: The water depth (page 1, item 4) is NaN; it must be a number above 15 up to 9,999.9 ft (15 ft is the "
     "barge's mean draft (page 2, item 10), 15 ft, the deepest: the editor's checks take only a vessel afloat, its "
     "draft less than the depth)."},

    // ---- Values no stage can run are refused before any stage: reals that
    // are no number, beyond the stages' range, or hull particulars nothing
    // can divide by (which made the added-mass integral loop for ever).
    {"MomentPointNotANumber", [](TPCM& t) { t.RMCTR(1) = kNaN; }, nullptr, kExitCaseNotRun,
     "harlox: The moment evaluation point (page 17, item 9) is NaN; it must be a number from -9,999.9 to 9,999.9 ft."},
    {"MomentPointFarAway", [](TPCM& t) { t.RMCTR(1) = -3e38f; }, nullptr, kExitCaseNotRun,
     "harlox: The moment evaluation point (page 17, item 9) is -3E+38; it must be a number from -9,999.9 to 9,999.9 "
     "ft."},
    {"BargeVkbNotANumber", [](TPCM& t) { t.v1.VKB = kNaN; }, nullptr, kExitCaseNotRun,
     "harlox: The barge's VKB (page 2, item 4) is NaN; it must be a number from -9,999.9 to 9,999.9 ft."},
    {"SwellHeightNotANumber", [](TPCM& t) { t.SWELHT = kNaN; }, nullptr, kExitCaseNotRun,
     "harlox: The swell height (page 27, item 6) is NaN; it must be a positive number up to 100 ft that is at least "
     "1.0843E-19 in magnitude."},
    {"SwellHeightHuge", [](TPCM& t) { t.SWELHT = 3e38f; }, nullptr, kExitCaseNotRun,
     "harlox: The swell height (page 27, item 6) is 3E+38; it must be a positive number up to 100 ft that is at least "
     "1.0843E-19 in magnitude."},
    {"SwellHeadingHuge", [](TPCM& t) { t.SWLHDG = 3e38f; }, nullptr, kExitCaseNotRun,
     "harlox: The swell heading (page 27, item 4) is 3E+38; it must be a number from -720 to 720 degrees."},
    {"RegularWaveHeightHuge", [](TPCM& t) { t.SLPHT = 1e30f; }, nullptr, kExitCaseNotRun,
     "harlox: The regular wave height (page 25, item 4) is 1E+30; it must be a positive number up to 100 ft that is "
     "at least 1.0843E-19 in magnitude."},
    // Every period of the line dynamics would be skipped: flat line loads.
    {"RegularWaveHeightNegative", [](TPCM& t) { t.SLPHT = -4.0f; }, nullptr, kExitCaseNotRun,
     "harlox: The regular wave height (page 25, item 4) is -4; it must be a positive number up to 100 ft that is at "
     "least 1.0843E-19 in magnitude."},
    {"TugDisplacementBelowFullPrecision", [](TPCM& t) { t.v2.DISPL = 1e-40f; }, nullptr, kExitCaseNotRun,
     "harlox: The tug's displacement (page 9, item 1) is 1E-40; it must be a number from 193.536 "
     "to 14499.8 kips that is not too small to divide by (193.536 kips is the displacement whose "
     "displaced volume (the displacement over the water's density) fills 0.05 of its box, 60480 "
     "ft^3, its waterline length (page 9, item 8), 120 ft, times its waterline beam (page 9, "
     "item 9), 36 ft, times its mean draft (page 9, item 10), 14 ft: the hull models take the "
     "added masses and the drag of its hull from the box's sides; 14499.8 kips is where its "
     "displaced volume (its displacement (page 9, item 1), 9.99995E-41 kips, over the water's "
     "density), 1.56249E-39 ft^3, fills at most 0.9999 of the largest equivalent box its KMT "
     "(page 9, item 2), 19 ft, and its KML (page 9, item 3), 125 ft, allow, 226583 ft^3, with "
     "its other words as they are: the hull model fits a box of the displaced volume with that "
     "KMT and KML, and none holds more than 6 T^2 ((2 KML - T) (2 KMT - T))^(1/2) at the draft T "
     "where that is largest (the rest is kept for the rounding of the box's search); beyond it "
     "the run stopped in the equivalent box determination, naming no word)."},
    {"TugLengthMinusInfinity", [](TPCM& t) { t.v2.LWL = -std::numeric_limits<float>::infinity(); }, nullptr,
     kExitCaseNotRun,
     "harlox: The tug's waterline length (page 9, item 8) is -Inf; it must be a number "
     "from 14.0658 to 1302.08 ft (14.0658 ft is where its KMT (page 9, item 2), 19 ft, "
     "is within what its water plane can give (at most its mean draft plus its waterline "
     "length times the cube of its waterline beam over four times its displaced volume), "
     "with its other words as they are; 1302.08 ft is the longest side its box may have, "
     "with its waterline beam (page 9, item 9), 36 ft, and its mean draft (page 9, item "
     "10), 14 ft, for its displaced volume (its displacement (page 9, item 1), 2100 kips, "
     "over the water's density), 32812.5 ft^3, to fill 0.05 of it: the hull models take "
     "the added masses and the drag of its hull from the box's sides)."},
    {"BargeBeamHuge", [](TPCM& t) { t.v1.BWL = 1e10f; }, nullptr, kExitCaseNotRun,
     "harlox: The barge's waterline beam (page 2, item 9) is 1E+10; it must be a number "
     "from 55.1466 to 1597.22 ft (55.1466 ft is where its KMT (page 2, item 2), 50 ft, "
     "is within what its water plane can give (at most its mean draft plus its waterline "
     "length times the cube of its waterline beam over four times its displaced volume), "
     "with its other words as they are; 1597.22 ft is the longest side its box may have, "
     "with its waterline length (page 2, item 8), 300 ft, and its mean draft (page 2, "
     "item 10), 15 ft, for its displaced volume (its displacement (page 2, item 1), 23000 "
     "kips, over the water's density), 359375 ft^3, to fill 0.05 of it: the hull models "
     "take the added masses and the drag of its hull from the box's sides)."},
    // Every transfer function would be 0 and the line loads inverted.
    {"SemisubmersibleBarge", [](TPCM& t) { t.v1.VESTYP = kHullSemi; }, nullptr, kExitCaseNotRun,
     "harlox: The barge's hull type (page 2, item 11) is 3, a semisubmersible-like hull, which needs hull members "
     "that this program's case cannot hold; a vessel of a tow takes hull type 1 (ship/barge/tanker) or 4 "
     "(disc-shaped vessel)."},
    // The tug's passes would stop midway with status 1.
    {"TugJackUp", [](TPCM& t) { t.v2.VESTYP = kHullJackup; }, nullptr, kExitCaseNotRun,
     "harlox: The tug's hull type (page 9, item 11) is 2, the floating jack-up, for which this program has no hull "
     "model; a vessel of a tow takes hull type 1 (ship/barge/tanker) or 4 (disc-shaped vessel)."},
    // No hull model would run: the tug's motions would be 0 and the run
    // complete.
    {"TugOfNoHullType", [](TPCM& t) { t.v2.VESTYP = 7; }, nullptr, kExitCaseNotRun,
     "harlox: The tug's hull type (page 9, item 11) is 7, no hull type; a vessel of a tow takes hull type 1 "
     "(ship/barge/tanker) or 4 (disc-shaped vessel)."},
    // A disc whose semisubmersible-like flag is set is taken as a hull of no
    // members, which does not move with the waves.
    {"TugDiscFlaggedSemisubmersible",
     [](TPCM& t) {
       t.v2.VESTYP = kHullDiscBuoy;
       t.v2.SEMI_LIKE = 1;
       t.v2.BWL = t.v2.LWL;
       t.v2.VKML = t.v2.VKMT;
     },
     nullptr, kExitCaseNotRun,
     "harlox: The tug's hull type (page 9, item 11) is 4 but its semisubmersible-like flag (SEMI_LIKE) is set, which "
     "makes the stages take it for a hull of members that this program's case cannot hold; choose hull type 4 again "
     "at that item to clear the flag."},
    // A barge treated as an anchor has no motions: its hull type is read by
    // nothing.
    {"AnchorBargeJackUp",
     [](TPCM& t) {
       t.v1.IANC = 1;
       t.v1.VESTYP = kHullJackup;
     },
     nullptr, platform::kExitOk, ""},

    // ---- What is wrong with a file.
    {"WaveSpectrumNotANumber", [](TPCM& t) { t.WAVTYP = kSpectrumUserFile; },
     [] { write_text_file("WAVSPEC.txt", "4\n0.3 1.0\n0.6 2.0\n0.9 x\n1.5 0.5\n"); }, platform::kExitError,
     "harlox: User-supplied wave spectrum file \"WAVSPEC.txt\" not read (not a number at row 4)"},
    {"WaveSpectrumOutOfOrder", [](TPCM& t) { t.WAVTYP = kSpectrumUserFile; },
     [] { write_text_file("WAVSPEC.txt", "4\n0.3 1.0\n0.9 2.0\n0.6 3.0\n1.5 0.5\n"); }, platform::kExitError,
     "harlox: User-supplied wave spectrum file \"WAVSPEC.txt\" not read (non-monotonic frequencies at table row 3)"},
    {"WaveSpectrumIsAFolder", [](TPCM& t) { t.WAVTYP = kSpectrumUserFile; },
     [] { fs::create_directory("WAVSPEC.txt"); }, platform::kExitError,
     "harlox: User-supplied wave spectrum file \"WAVSPEC.txt\" not read (not a regular file)"},
    // The vessel passes keep 100 periods and the line damping would read past
    // them; the checks refuse the count first.
    {"HundredOneWavePeriods", [](TPCM& t) { t.NWP = 101; }, nullptr, kExitCaseNotRun,
     "harlox: The number of wave periods (page 25, item 1) is more than the 100 a case holds."},

    // ---- Every stop names its cause: the first fatal warning with its
    // value, page and item, the stage's own message, the internal fault
    // after the program's name.
    {"DepthZero", [](TPCM& t) { t.DEPTH = 0.0f; }, nullptr, kExitCaseNotRun,
     "harlox: The case has fatal warnings and cannot be run; the first: The water depth is nonpositive. The water "
     "depth (page 1, item 4) is 0; it must be a number above 15 up to 9,999.9 ft (15 ft is the barge's mean draft "
     "(page 2, item 10), 15 ft, the deepest: the editor's checks take only a vessel afloat, its draft less than the "
     "depth)."},
    // A wave period outside its range is named before the checks of the
    // grid's steps.
    {"WavePeriodNegative", [](TPCM& t) { t.T(4) = -1.0f; }, nullptr, kExitCaseNotRun,
     "harlox: The wave period 4 (page 25, item 2) is -1; it must be a number from 6.499 to 6.501 s (6.499 and 6.501 "
     "s are where the wave periods (page 25, item 2) rise by even steps, each the first step within 0.001 s, with "
     "the other periods as they are: the editor's checks take no other grid, as the spectra take the periods for "
     "one)."},
    // A fatal warning names the vessel, the page and item, the value and
    // what it must be; a count of any size is written whole, and a line
    // number below 1 is not called too large.
    {"BargeBowFactorNegative", [](TPCM& t) { t.v1.BOWFAC = -1.0f; }, nullptr, kExitCaseNotRun,
     "harlox: The case has fatal warnings and cannot be run; the first: A wave drift factor is nonpositive. The "
     "barge's bow shape factor (page 8, item 21) is -1; it must be 0.01 or more."},
    {"TugMomentFactorNegative", [](TPCM& t) { t.v2.WVFCM = -1.0f; }, nullptr, kExitCaseNotRun,
     "harlox: The case has fatal warnings and cannot be run; the first: A wave drift factor is nonpositive. The tug's "
     "wave reflection moment factor (page 16, item 25) is -1; it must be 0 or more."},
    {"LineTypesMostNegative", [](TPCM& t) { t.NTYP = std::numeric_limits<std::int32_t>::min(); }, nullptr,
     kExitCaseNotRun,
     "harlox: The case has fatal warnings and cannot be run; the first: Incorrect total line number. total line "
     "number = 1 total line types = -2147483648 The line count NLIN is 1 and the line counts NLINE of the NTYP = "
     "-2147483648 line types add up to 0 (no page shows these words); they must be equal."},
    {"DynamicLineMinusOne", [](TPCM& t) { t.IDYNEV(1) = -1; }, nullptr, kExitCaseNotRun,
     "harlox: Entry 1 of the lines for dynamic evaluation (IDYNEV(1), which no page shows) is -1; it must be a line "
     "of the case, 1 to 1 (NLIN)."},
    // A barge of a thousandth of a pound or of ten pounds fills a sliver of
    // its 300 x 90 x 15 ft box (405,000 ft^3), and is refused before any
    // stage: at a thousandth of a pound its equivalent box had no added mass
    // to compute; at ten pounds its relative motions were no numbers.
    {"BargeDisplacementOfAMilliPound", [](TPCM& t) { t.v1.DISPL = 1e-6f; }, nullptr, kExitCaseNotRun,
     "harlox: The barge's displacement (page 2, item 1) is 1E-06; it must be a number from 1296 to 99977.1 "
     "kips (1296 kips is the displacement whose displaced volume (the displacement over the water's density) "
     "fills 0.05 of its box, 405000 ft^3, its waterline length (page 2, item 8), 300 ft, times its waterline "
     "beam (page 2, item 9), 90 ft, times its mean draft (page 2, item 10), 15 ft: the hull models take the "
     "added masses and the drag of its hull from the box's sides; 99977.1 kips is where its KMT (page 2, item "
     "2), 50 ft, is within what its water plane can give (at most its mean draft plus its waterline length "
     "times the cube of its waterline beam over four times its displaced volume), with its other words as they "
     "are); or the barge's waterline length (page 2, item 8) is 300; no value is taken while it must be at "
     "least where its farthest point, its towline attachment point's x (page 17, item 7), 150 ft, lies within "
     "5 times it either way of the centre of gravity along and across the vessel and of the keel in height, as "
     "the reports print the point's motions and the line's loads, which grow with that distance, and at most "
     "the longest side its box may have, with its waterline beam (page 2, item 9), 90 ft, and its mean draft "
     "(page 2, item 10), 15 ft, for its displaced volume (its displacement (page 2, item 1), 1E-06 kips, over "
     "the water's density), 0.000015625 ft^3, to fill 0.05 of it, for the same reason as above; or the barge's "
     "waterline beam (page 2, item 9) is 90; no value is taken while it must be at least its waterline length "
     "(page 2, item 8), 300 ft, over or times 2896.31: the load preparation integrates its waterline's added "
     "mass over as many intervals as twice the squared ratio of its length and beam, and holds at most "
     "16777216, and at most the longest side its box may have, with its waterline length (page 2, item 8), 300 "
     "ft, and its mean draft (page 2, item 10), 15 ft, for its displaced volume (its displacement (page 2, "
     "item 1), 1E-06 kips, over the water's density), 0.000015625 ft^3, to fill 0.05 of it, for the same "
     "reason as above; or the barge's mean draft (page 2, item 10) is 15; it must be a number from 6.51042E-11 "
     "to 1.1574E-08 ft (6.51042E-11 ft is where its water plane area (page 2, item 7), 24000 ft^2, is at least "
     "its displaced volume over 10 times its mean draft, with its other words as they are; 1.1574E-08 ft is "
     "the longest side its box may have, with its waterline length (page 2, item 8), 300 ft, and its waterline "
     "beam (page 2, item 9), 90 ft, for its displaced volume (its displacement (page 2, item 1), 1E-06 kips, "
     "over the water's density), 0.000015625 ft^3, to fill 0.05 of it, for the same reason as above)."},
    {"BargeDisplacementTenPounds", [](TPCM& t) { t.v1.DISPL = 0.01f; }, nullptr, kExitCaseNotRun,
     "harlox: The barge's displacement (page 2, item 1) is 0.01; it must be a number from 1296 to 99977.1 kips "
     "(1296 kips is the displacement whose displaced volume (the displacement over the water's density) fills "
     "0.05 of its box, 405000 ft^3, its waterline length (page 2, item 8), 300 ft, times its waterline beam "
     "(page 2, item 9), 90 ft, times its mean draft (page 2, item 10), 15 ft: the hull models take the added "
     "masses and the drag of its hull from the box's sides; 99977.1 kips is where its KMT (page 2, item 2), 50 "
     "ft, is within what its water plane can give (at most its mean draft plus its waterline length times the "
     "cube of its waterline beam over four times its displaced volume), with its other words as they are); or "
     "the barge's waterline length (page 2, item 8) is 300; no value is taken while it must be at least where "
     "its farthest point, its towline attachment point's x (page 17, item 7), 150 ft, lies within 5 times it "
     "either way of the centre of gravity along and across the vessel and of the keel in height, as the "
     "reports print the point's motions and the line's loads, which grow with that distance, and at most the "
     "longest side its box may have, with its waterline beam (page 2, item 9), 90 ft, and its mean draft (page "
     "2, item 10), 15 ft, for its displaced volume (its displacement (page 2, item 1), 0.01 kips, over the "
     "water's density), 0.15625 ft^3, to fill 0.05 of it, for the same reason as above; or the barge's "
     "waterline beam (page 2, item 9) is 90; no value is taken while it must be at least the end of the same "
     "rule, as above, and at most the longest side its box may have, with its waterline length (page 2, item "
     "8), 300 ft, and its mean draft (page 2, item 10), 15 ft, for its displaced volume (its displacement "
     "(page 2, item 1), 0.01 kips, over the water's density), 0.15625 ft^3, to fill 0.05 of it, for the same "
     "reason as above; or the barge's mean draft (page 2, item 10) is 15; it must be a number from 6.51042E-07 "
     "to 0.00011574 ft (6.51042E-07 ft is where its water plane area (page 2, item 7), 24000 ft^2, is at least "
     "its displaced volume over 10 times its mean draft, with its other words as they are; 0.00011574 ft is "
     "the longest side its box may have, with its waterline length (page 2, item 8), 300 ft, and its waterline "
     "beam (page 2, item 9), 90 ft, for its displaced volume (its displacement (page 2, item 1), 0.01 kips, "
     "over the water's density), 0.15625 ft^3, to fill 0.05 of it, for the same reason as above)."},
    // The summary pass would open its report for 0 and write it for any
    // value but 1: a write to a unit never opened.
    {"SummarySwitchTwo", [](TPCM& t) { t.NEGSUM = 2; }, nullptr, kExitCaseNotRun,
     "harlox: The vessel motions summary switch (page 29, item 8) is 2, neither 0 nor 1."},
    {"OutOfMemory", [](TPCM& t) { t.WAVTYP = kSpectrumUserFile; }, [] { write_gigabyte_line("WAVSPEC.txt"); },
     platform::kExitError, "harlox: internal error: std::bad_alloc", false, kAddressSpace},

    // ---- Every real word a planned stage reads is judged before any stage:
    // no number, infinite, or beyond what the stages and the report fields
    // hold.
    // A JONSWAP sea takes its peak period (a Pierson-Moskowitz sea its
    // height alone).
    {"SeaPeakPeriodNotANumber",
     [](TPCM& t) {
       t.WAVTYP = kSpectrumMeanJonswap;
       t.SIGPD(1) = kNaN;
     },
     nullptr, kExitCaseNotRun,
     "harlox: The sea's peak period (page 26, item 7) is NaN; it must be a number from "
     "3.30811 to 999.99 s (3.30811 s is where no sea state of the sea and the swells (significant "
     "wave height (page 26, item 6), 8 ft and sea's peak period (page 26, item 7), NaN "
     "s; swell height (page 27, item 6), 4 ft and swell period (page 27, item 7), 13 s) "
     "stands steeper than a seventh (0.142857) of the wavelength of its peak period in "
     "water depth (page 1, item 4), 300 ft of water, with the other words as they are: "
     "the steepest a wave stands before it breaks)."},
    {"SeaPeakPeriodHuge",
     [](TPCM& t) {
       t.WAVTYP = kSpectrumMeanJonswap;
       t.SIGPD(1) = 1e30f;
     },
     nullptr, kExitCaseNotRun,
     "harlox: The sea's peak period (page 26, item 7) is 1E+30; it must be a number from "
     "3.30811 to 999.99 s (3.30811 s is where no sea state of the sea and the swells (significant "
     "wave height (page 26, item 6), 8 ft and sea's peak period (page 26, item 7), 1E+30 "
     "s; swell height (page 27, item 6), 4 ft and swell period (page 27, item 7), 13 s) "
     "stands steeper than a seventh (0.142857) of the wavelength of its peak period in "
     "water depth (page 1, item 4), 300 ft of water, with the other words as they are: "
     "the steepest a wave stands before it breaks)."},
    {"OchiHubbleHeightNotANumber",
     [](TPCM& t) {
       t.WAVTYP = kSpectrumOchiHubble;
       t.N_OCHI_COMP = 2;
       t.SWHT(2) = kNaN;
       t.SIGPD(2) = 6.0f;
       t.OCHI_LAMBDA(1) = 1.0f;
       t.OCHI_LAMBDA(2) = 1.0f;
     },
     nullptr, kExitCaseNotRun,
     "harlox: The significant wave height 2 (page 26, item 6) is NaN; it must be a positive "
     "number up to 26.3167 ft that is at least 1.0843E-19 in magnitude (26.3167 ft is where "
     "no sea state of the sea and the swells "
     "(significant wave height 1 (page 26, item 6), 8 ft and sea's peak period 1 (page "
     "26, item 7), 9 s; significant wave height 2 (page 26, item 6), NaN ft and sea's "
     "peak period 2 (page 26, item 7), 6 s; swell height (page 27, item 6), 4 ft and swell "
     "period (page 27, item 7), 13 s) stands steeper than a seventh (0.142857) of the "
     "wavelength of its peak period in water depth (page 1, item 4), 300 ft of water, "
     "with the other words as they are: the steepest a wave stands before it breaks)."},
    {"SwellPeakPeriodNotANumber", [](TPCM& t) { t.SWELPD = kNaN; }, nullptr, kExitCaseNotRun,
     "harlox: The swell period (page 27, item 7) is NaN; it must be a number at least "
     "4.75 and below 19.75 s (4.75 and 19.75 s are half a step beyond the wave periods "
     "of the case, 5 to 19.5 s (the grid from wave period 1 (page 25, item 2) by its step "
     "to wave period 2 (page 25, item 2)), either way: the stages take the period at the "
     "point of the wave period grid nearest it)."},
    {"SwellPeakPeriodHuge", [](TPCM& t) { t.SWELPD = 1e30f; }, nullptr, kExitCaseNotRun,
     "harlox: The swell period (page 27, item 7) is 1E+30; it must be a number at least "
     "4.75 and below 19.75 s (4.75 and 19.75 s are half a step beyond the wave periods "
     "of the case, 5 to 19.5 s (the grid from wave period 1 (page 25, item 2) by its step "
     "to wave period 2 (page 25, item 2)), either way: the stages take the period at the "
     "point of the wave period grid nearest it)."},
    // The export prints the wind spectrum's height and tables the barge's
    // wind loads with the wind off.
    {"WindSpectrumHeightNotANumberForTheExport",
     [](TPCM& t) {
       t.v1.WriteAuxDatFiles = 1;
       t.LWIND = 0;
       t.WSPEC_HGT = kNaN;
     },
     nullptr, kExitCaseNotRun,
     "harlox: The wind spectrum evaluation height (page 22, item 4) is NaN; it must be a number from -9,999.9 to "
     "9,999.9 ft."},
    {"BargeWindFactorNotANumberForTheExport",
     [](TPCM& t) {
       t.v1.WriteAuxDatFiles = 1;
       t.LWIND = 0;
       t.v1.WNDFAC = kNaN;
     },
     nullptr, kExitCaseNotRun,
     "harlox: The barge's wind force enhancement factor (page 8, item 8) is NaN; it must be a number from 0 to 100."},
    {"DepthHundredThousand", [](TPCM& t) { t.DEPTH = 1e5f; }, nullptr, kExitCaseNotRun,
     "harlox: The water depth (page 1, item 4) is 100000; it must be a number above 15 up to 9,999.9 ft (15 ft is the "
     "barge's mean draft (page 2, item 10), 15 ft, the deepest: the editor's checks take only a vessel afloat, its "
     "draft less than the depth)."},
    // The tug moored alone in a wind and a current of its own.
    {"WindHeadingHuge",
     [](TPCM& t) {
       testing::tug_moored_in_wind_and_current(t);
       t.WNDHDG = 1e30f;
     },
     nullptr, kExitCaseNotRun,
     "harlox: The wind heading (page 22, item 2) is 1E+30; it must be a number from -720 to 720 degrees."},
    {"CurrentHeadingNotANumber",
     [](TPCM& t) {
       testing::tug_moored_in_wind_and_current(t);
       t.CURHDG = kNaN;
     },
     nullptr, kExitCaseNotRun,
     "harlox: The current heading (page 23, item 2) is NaN; it must be a number from -720 to 720 degrees."},
    {"TowpointFarAway", [](TPCM& t) { t.v1.RACC(1, 1) = 999999.0f; }, nullptr, kExitCaseNotRun,
     "harlox: The barge's towline attachment point's x (page 17, item 7) is 999999; it must be a number from -1,500 "
     "to 1,500 ft (-1,500 and 1,500 ft are 5 times the waterline length (page 2, item 8), 300 ft, either way of the "
     "centre of gravity along and across the vessel and of the keel in height, as the reports print the point's "
     "motions and the line's loads, which grow with that distance)."},
    {"SwellHeadingMinusAMillion", [](TPCM& t) { t.SWLHDG = -1e6f; }, nullptr, kExitCaseNotRun,
     "harlox: The swell heading (page 27, item 4) is -1000000; it must be a number from -720 to 720 degrees."},
    {"StormDurationHundredHours", [](TPCM& t) { t.DURATN = 100.0f; }, nullptr, kExitCaseNotRun,
     "harlox: The storm duration (page 28, item 51) is 100 hours; it must be at least 0.05 and below 99.95 hours, "
     "as the reports print it to a tenth of an hour in a field that holds at most 99.9, where a shorter storm would "
     "read 0.0."},
    // A storm shorter than 0.05 hours would be printed as one of "0.0" hours;
    // a storm of less than one wave gave its factor of the most probable
    // extreme the root of a negative logarithm.
    {"StormDurationSevenSeconds", [](TPCM& t) { t.DURATN = 0.002f; }, nullptr, kExitCaseNotRun,
     "harlox: The storm duration (page 28, item 51) is 0.002 hours; it must be at least 0.05 and below 99.95 hours, "
     "as the reports print it to a tenth of an hour in a field that holds at most 99.9, where a shorter storm would "
     "read 0.0."},
    {"StormDurationTwoMinutes", [](TPCM& t) { t.DURATN = 0.04f; }, nullptr, kExitCaseNotRun,
     "harlox: The storm duration (page 28, item 51) is 0.04 hours; it must be at least 0.05 and below 99.95 hours, "
     "as the reports print it to a tenth of an hour in a field that holds at most 99.9, where a shorter storm would "
     "read 0.0."},
    {"StormDurationThreeMinutes", [](TPCM& t) { t.DURATN = 0.05f; }, nullptr, platform::kExitOk, ""},
    {"WaterDensityOfNoWater", [](TPCM& t) { t.DWATR = 1e8f; }, nullptr, kExitCaseNotRun,
     "harlox: The water density (page 1, item 5) is 1E+08; it must be a number from 31.2 to 124.9 lbs/ft^3."},
    {"WaterDensityHuge", [](TPCM& t) { t.DWATR = 2e12f; }, nullptr, kExitCaseNotRun,
     "harlox: The water density (page 1, item 5) is 2E+12; it must be a number from 31.2 to 124.9 lbs/ft^3."},
    {"TowlineTableLoadNotANumber", [](TPCM& t) { t.v1.TLOAD = kNaN; }, nullptr, kExitCaseNotRun,
     "harlox: The largest horizontal load of the line tables (page 17, item 2) is NaN; it must be a number above "
     "0.25 up to 999,999 kips (0.25 kips is five times the smallest nonzero load the rows double from (HMIN, 0.05 "
     "kips))."},
    {"TowlineTableLoadHuge", [](TPCM& t) { t.v1.TLOAD = 3e38f; }, nullptr, kExitCaseNotRun,
     "harlox: The largest horizontal load of the line tables (page 17, item 2) is 3E+38; it must be a number above "
     "0.25 up to 999,999 kips (0.25 kips is five times the smallest nonzero load the rows double from (HMIN, 0.05 "
     "kips))."},
    {"SummarySwitchMinusOne", [](TPCM& t) { t.NEGSUM = -1; }, nullptr, kExitCaseNotRun,
     "harlox: The vessel motions summary switch (page 29, item 8) is -1, neither 0 nor 1."},

    // ---- The coefficient tables of "LOWDAT" the stages read: the barge's
    // current table, which the ship hull's wave drag reads with the current
    // off (a NaN made the equilibrium search fail).
    {"LowdatCurrentCoefficientNotANumber", [](TPCM&) { lowcof.v1.UCRCX(1) = kNaN; }, nullptr, kExitCaseNotRun,
     "harlox: The barge's current coefficient table in \"LOWDAT\" (page 5, item 15) holds no number at entry 1: its "
     "Cx (head-on force) at 0 degrees is NaN."},

    // ---- A new case of "C" stores the NSMB tanker model for the tug, whose
    // tables this build lacks; with a sea the ship hull's wave drag reads it
    // though the current is off.
    {"NewCaseTugCurrentModelWithASea", [](TPCM& t) { t.BLCBRG() = all_three(kCurrentNsmbTanker); }, nullptr,
     kExitCaseNotRun,
     "harlox: The tug's current model 4 (page 14, item 12), which the ship hull's wave drag reads with the current "
     "off, lacks coefficient tables in this build; choose model 3, 5, 7 or a user table."},

    // ---- The optional terms of a vessel's loads: every word they read is
    // judged before any stage. The barge's yaw table (5 degrees a step):
    // an equilibrium yaw that is no number made the table's row an integer
    // conversion of no number (signal 11), in both excursion stages.
    {"YawTableEquilibriumYawInfinite", yaw_table_equilibrium<kInf>, nullptr, kExitCaseNotRun, kEquilibriumYawInfinite},
    {"YawTableEquilibriumYawNotANumber", yaw_table_equilibrium<kNaN>, nullptr, kExitCaseNotRun,
     kEquilibriumYawNotANumber},
    {"YawTableEquilibriumYawMinusInfinite", yaw_table_equilibrium<-kInf>, nullptr, kExitCaseNotRun,
     kEquilibriumYawMinusInfinite},
    {"LegacyYawTableEquilibriumYawInfinite", yaw_table_equilibrium<kInf>, nullptr, kExitCaseNotRun,
     kEquilibriumYawInfinite, false, 0, true},
    {"LegacyYawTableEquilibriumYawNotANumber", yaw_table_equilibrium<kNaN>, nullptr, kExitCaseNotRun,
     kEquilibriumYawNotANumber, false, 0, true},
    {"LegacyYawTableEquilibriumYawMinusInfinite", yaw_table_equilibrium<-kInf>, nullptr, kExitCaseNotRun,
     kEquilibriumYawMinusInfinite, false, 0, true},
    // Its first moment no number completed on another equilibrium.
    {"YawTableFirstMomentNotANumber",
     [](TPCM& t) {
       yaw_table(t);
       t.v1.AUXTRQ(1) = kNaN;
     },
     nullptr, kExitCaseNotRun,
     "harlox: The barge's yaw table moment 1 (AUXTRQ(1); YAWTBL turns the table on) is NaN; it must be a number from "
     "-999,999 to 999,999 ft-kips."},
    // The case's yaw spring of the heading control.
    {"DpYawSpringNotANumber",
     [](TPCM& t) {
       t.v1.DPAFLG = 1;
       t.v1.DPASPR = kNaN;
     },
     nullptr, kExitCaseNotRun,
     "harlox: The barge's positioning yaw spring (DPASPR; DPAFLG turns the heading control on) is NaN; it must be a "
     "positive number up to 999,999."},
    // An estimated spring replaces the case's before any solve: a negative
    // one no longer turned the first solve away from the target ("DPERG > 0").
    {"DpEstimatedYawSpringNegative",
     [](TPCM& t) {
       t.v1.DPAFLG = 3;
       t.v1.DPASPR = -1000.0f;
     },
     nullptr, platform::kExitOk, ""},
    // Switches some stages read against 0 and others against 1.
    {"SecondForceAxesTwo",
     [](TPCM& t) {
       applied_forces(t);
       t.v1.CRDS2 = 2;
     },
     nullptr, kExitCaseNotRun,
     "harlox: The barge's second applied force's axes switch (CRDS2, which no page shows) is 2, neither 0 nor 1."},
    {"FirstForceOnTheMooringsTwo",
     [](TPCM& t) {
       applied_forces(t);
       t.v1.LVMR1 = 2;
     },
     nullptr, kExitCaseNotRun,
     "harlox: The barge's applied force's moorings switch (LVMR1, which no page shows) is 2, neither 0 nor 1."},

    // ---- Nothing is written outside the folder.
    {"AuxFolderLinkedElsewhere", [](TPCM& t) { t.v1.WriteAuxDatFiles = 1; },
     [] {
       fs::create_directory(kOutside);
       fs::create_directory_symlink(kOutside, "td_aux");
     },
     platform::kExitError, "harlox: File not found or file access error in HARLOX: td_aux (a link)"},
};

// ---------------------------------------------------------------------------
// The case and the runs.

// The last line of a text that is not empty.
std::string last_line(const std::string& text) {
  const std::vector<std::string> lines = testing::split_lines(text);
  for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
    if (!it->empty()) return *it;
  }
  return {};
}

// A copy of the prepared folder FROM, damaged as the row says, run once.
void run_once(const Hostile& h, const fs::path& from, ChildInput input) {
  SCOPED_TRACE(testing::input_name(input));
  const fs::path dir = from.parent_path() / (from.filename().string() + (input == ChildInput::Closed ? "-c" : "-p"));
  fs::create_directory(dir);
  fs::copy(from / "HARDAT", dir / "HARDAT");
  fs::copy(from / "LOWDAT", dir / "LOWDAT");
  {
    const fs::path here = fs::current_path();
    fs::current_path(dir);
    if (h.damage) h.damage();
    fs::current_path(here);
  }
  if (h.unprivileged) {
    fs::permissions(dir, fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
    fs::permissions(dir.parent_path(), fs::perms::others_exec, fs::perm_options::add);
  }

  std::vector<std::string> argv = {HARLOX_PATH, "-s"};
  if (h.legacy_lf) argv.push_back("--legacy-lf");
  const testing::ChildRun r = testing::run_child(argv, dir, input, kTimeLimit, h.unprivileged, h.address_space);

  EXPECT_FALSE(r.timed_out) << "still running after " << kTimeLimit.count() << " ms";
  EXPECT_EQ(r.signal, 0);
  EXPECT_EQ(r.status, h.status) << r.err;
  EXPECT_EQ(r.out, "");
  const fs::path diagnostics = dir / "Diagnostics.ktxt";
  const bool diagnostics_file = fs::is_regular_file(diagnostics);
  if (h.status != platform::kExitOk) {
    // One line, and the row's.
    EXPECT_TRUE(r.err.ends_with("\n") && r.err.find('\n') == r.err.size() - 1) << r.err;
    EXPECT_EQ(r.err, std::string(h.error) + "\n");
    if (diagnostics_file) {
      EXPECT_TRUE(last_line(ConsoleSession::read_file(diagnostics))
                      .starts_with(" >>> Harlox run stopped (exit status " + std::to_string(h.status) + "): "))
          << ConsoleSession::read_file(diagnostics);
    }
  } else {
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(last_line(ConsoleSession::read_file(diagnostics)), " >>> Harlox run complete.");
    EXPECT_EQ(testing::faults_in_run_files(dir), std::vector<std::string>{});
  }
  EXPECT_EQ(ConsoleSession::read_file(dir / "HARDAT"), ConsoleSession::read_file(from / "HARDAT"));
  EXPECT_EQ(ConsoleSession::read_file(dir / "LOWDAT"), ConsoleSession::read_file(from / "LOWDAT"));
  const fs::path outside = dir / kOutside;
  if (fs::exists(outside)) {
    EXPECT_TRUE(fs::is_empty(outside)) << "written outside the run's folder";
  }
  // A folder the run could not write in is given back for removal.
  fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
}

class HostileCases : public ::testing::TestWithParam<Hostile> {};

TEST_P(HostileCases, EndInTimeAndSayHow) {
  const Hostile& h = GetParam();
  if (h.address_space != 0 && kAddressSanitizer) GTEST_SKIP() << "the address sanitizer cannot run under a memory limit";
  const testing::SavedCaseFiles& calm = testing::calm_tow_files();
  ConsoleSession session;
  ConsoleSession::write_file("HARDAT", calm.hardat);
  ConsoleSession::write_file("LOWDAT", calm.lowdat);
  testing::reset_linked_state();
  if (h.change) {
    testing::rewrite_saved_case(h.change);
  } else {
    testing::rewrite_saved_case();
  }
  fs::create_directory("case");
  fs::copy("HARDAT", "case/HARDAT");
  fs::copy("LOWDAT", "case/LOWDAT");
  for (ChildInput input : {ChildInput::Closed, ChildInput::SilentPipe}) run_once(h, session.dir() / "case", input);
}

INSTANTIATE_TEST_SUITE_P(Table, HostileCases, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// A full file system: the case in a small file system of its own (a tmpfs
// mounted in a mount namespace of the run's process, gone with it), filled
// to its last byte before the run. The run stops with status 1, its last
// line on standard error the stop at the first report it could not write,
// naming that file and the system's reason; any line before it names another
// file that could not be written (the run's own "Diagnostics.ktxt") with
// the same reason.

// The path of the program `name` on PATH; "" when there is none.
std::string on_path(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string folders = path != nullptr ? path : "";
  for (std::size_t from = 0; from <= folders.size();) {
    const std::size_t to = std::min(folders.find(':', from), folders.size());
    const fs::path candidate = fs::path(folders.substr(from, to - from)) / name;
    if (to > from && ::access(candidate.c_str(), X_OK) == 0) return candidate.string();
    from = to + 1;
  }
  return {};
}

// The command line before a shell script that runs it where it may mount a
// file system: unshare with a user and a mount namespace, or a mount
// namespace alone (a superuser whose user namespaces are barred); empty when
// neither can mount here (a container without the right), with the reason
// in `why`.
std::vector<std::string> mounting_prefix(const fs::path& folder, std::string& why) {
  const std::string unshare = on_path("unshare");
  if (unshare.empty()) {
    why = "no unshare on PATH";
    return {};
  }
  for (const char* options : {"-rm", "-m"}) {
    const std::vector<std::string> prefix = {unshare, options, "--", "sh", "-c"};
    std::vector<std::string> probe = prefix;
    probe.push_back("mount -t tmpfs -o size=4k harlox-probe \"$PWD\"");
    const testing::ChildRun r = testing::run_child(probe, folder, ChildInput::Closed, kTimeLimit);
    if (r.status == 0) return prefix;
    const std::vector<std::string> said = testing::split_lines(r.err);
    why += std::string(why.empty() ? "" : "; ") + "unshare " + options + ": ";
    why += said.empty() ? "refused" : said.front();
  }
  return {};
}

// Mounts the small file system on "disk", puts the case in it, fills it and
// runs the program given after the script ($0) there, silent.
constexpr const char* kFullDiskRun =
    "mkdir disk && mount -t tmpfs -o size=512k harlox-full disk && cp HARDAT LOWDAT disk/ && cd disk || exit 99\n"
    "cat /dev/zero > filler 2>/dev/null\n"
    "exec \"$0\" -s\n";

TEST(HostileFileSystem, AFullFileSystemStopsNamingNoSpaceLeft) {
  ConsoleSession session;
  ConsoleSession::write_file("HARDAT", testing::calm_tow_files().hardat);
  ConsoleSession::write_file("LOWDAT", testing::calm_tow_files().lowdat);
  testing::reset_linked_state();
  testing::rewrite_saved_case();
  std::string why;
  std::vector<std::string> argv = mounting_prefix(session.dir(), why);
  if (argv.empty()) GTEST_SKIP() << "no file system of the test's own can be mounted here: " << why;
  argv.push_back(kFullDiskRun);
  argv.push_back(HARLOX_PATH);
  for (ChildInput input : {ChildInput::Closed, ChildInput::SilentPipe}) {
    SCOPED_TRACE(testing::input_name(input));
    fs::remove_all("disk");
    const testing::ChildRun r = testing::run_child(argv, session.dir(), input, kTimeLimit);
    EXPECT_FALSE(r.timed_out);
    EXPECT_EQ(r.signal, 0);
    EXPECT_EQ(r.status, platform::kExitError) << r.err;
    EXPECT_EQ(r.out, "");
    const std::vector<std::string> lines = testing::split_lines(r.err);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(),
              "harlox: File not found or file access error in Harlox: HAROUT.ktxt (no space left on device)");
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
      EXPECT_TRUE(lines[i].starts_with("harlox: file \"") &&
                  lines[i].ends_with("\" could not be written: No space left on device"))
          << lines[i];
    }
  }
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
