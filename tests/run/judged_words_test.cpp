// The real words a run judges before any stage: a value outside the range
// the stages and the reports can hold is refused with one line naming it and
// the page and item that edit it (or the word where no page shows it), but
// only where a planned stage reads it; the bounds themselves are accepted.
// Each row is the valid tow with one change, prepared as "harlox -s"
// prepares it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <optional>
#include <regex>
#include <string>
#include <utility>

#include "environment/speed_spectra.hpp"
#include "lines/mrstat.hpp"
#include "pages/unitconvert.hpp"
#include "pages/vesel2.hpp"
#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/codes.hpp"
#include "records/forcemodel.hpp"
#include "records/lincom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "run/judge/bounds.hpp"
#include "run/judge/sentence.hpp"
#include "run/judge/words.hpp"
#include "run/options.hpp"
#include "run/prepare.hpp"
#include "run/run_outcome.hpp"
#include "support/case_files.hpp"
#include "support/console_session.hpp"
#include "support/export_rows.hpp"
#include "support/full_run_case.hpp"
#include "support/run_file_scan.hpp"
#include "support/stops.hpp"
#include "support/text_checks.hpp"
#include "support/typed_figures.hpp"
#include "util/readers.hpp"
#include "util/value_text.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::expect_whole_run;
using testing::expect_whole_runs;
using testing::WholeRun;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

struct Judged {
  const char* name;
  void (*change)(TPCM&);  // to the valid tow
  const char* refusal;    // the refusal's cause; "" when the case is not refused
};
void PrintTo(const Judged& j, std::ostream* os) { *os << j.name; }

void sea_of_type(TPCM& t, std::int32_t type) {
  testing::sea_from_ahead(t);
  t.WAVTYP = type;
}
// An Ochi-Hubble sea of two components.
void ochi_hubble_sea(TPCM& t) {
  sea_of_type(t, kSpectrumOchiHubble);
  t.N_OCHI_COMP = 2;
  t.SWHT(2) = 5.0f;
  t.SIGPD(2) = 14.0f;
  t.OCHI_LAMBDA(1) = 2.0f;
  t.OCHI_LAMBDA(2) = 3.0f;
}
void export_without_wind(TPCM& t) {
  t.v1.WriteAuxDatFiles = 1;
  t.LWIND = 0;
}
void wind(TPCM& t) {
  t.LWIND = 1;
  t.WNDSPD = 40.0f;
  t.WNDHDG = 15.0f;
  t.WNDTYP = 3;  // steady
  for (VesselBlock* v : {&t.v1, &t.v2}) {
    v->LWBARG = all_three(kWindBarge);
    v->XWNDAR = 2000.0f;
    v->YWNDAR = 6000.0f;
    v->WNDFAC = 1.0f;
  }
}

// The wind of wind() with the gusts of spectrum TYPE.
void spectral_wind(TPCM& t, std::int32_t type) {
  wind(t);
  t.WNDTYP = type;
}

// A vessel's yaw table, 5 ft-kips a step of 5 degrees; the barge's by
// default.
void yaw_table(VesselBlock& v) {
  v.YAWTBL = 1;
  v.YAWINC = 5.0f;
  for (int i = 1; i <= 90; ++i) v.AUXTRQ(i) = 5.0f * static_cast<float>(i - 1);
}
void yaw_table(TPCM& t) { yaw_table(t.v1); }

// The case in metric units, as the editor converts it.
void metric_tow(TPCM&) { ASSERT_TRUE(convert_case_units()); }

// The line extension of AMPLITUDE driving the line dynamics, its word
// switched to a slope, with only the line-load transfer functions asked
// for: no vessel pass runs.
void sloped_extension_alone(TPCM& t, float amplitude) {
  t.v1.LEXTND = 1;
  t.ONLYLD = 1;
  t.LSLPHT = 1;
  t.SLPHT = amplitude;
}

// The towline's compliance 2^-14 T - 3 x 2^-22 T^2 + 3 x 2^-30 T^3 (T in kips),
// whose slope touches 0 at a double root, with alpha 2 moved LOWER units of
// 32 bits down.
void strain_with_double_root(TPCM& t, int lower) {
  float a2 = -0x3p-22f;
  for (int i = 0; i < lower; ++i) a2 = std::nextafter(a2, -1.0f);
  t.ALPHA(1, 1, 1) = 0x1p-14f;
  t.ALPHA(2, 1, 1) = a2;
  t.ALPHA(3, 1, 1) = 0x3p-30f;
}

// Vessel V's wave drift by the legacy semisubmersible model, unshadowed.
void legacy_semi_drift(VesselBlock& v) {
  v.LWVCOF = kDriftSemiLegacy * 0x111;
  v.XSHDOW = v.YSHDOW = 1.0f;
}

// The wind of the whole-run tests on vessel V's tanker wind model, its
// deadweight four fifths of its displacement, loaded.
void tanker_wind(TPCM& t, VesselBlock& v) {
  testing::wind_30kn_toward_40(t);
  v.LWBARG = kWindOcimfTanker * 0x111;
  v.BOWWND = 0.0f;
  v.LOADED = 100.0f;
  v.DWTONS = 0.8f * v.DISPL;
}

const Judged kRows[] = {
    // The sea's peak period, where the spectrum takes one.
    {"BretschneiderPeakPeriodNoNumber",
     [](TPCM& t) {
       sea_of_type(t, kSpectrumBretschneider);
       t.SIGPD(1) = kNaN;
     },
     "The sea's peak period (page 26, item 7) is NaN; it must be a number from 3.30811 "
     "to 999.99 s (3.30811 s is where no sea state of the sea and the swells (significant "
     "wave height (page 26, item 6), 8 ft and sea's peak period (page 26, item 7), NaN "
     "s) stands steeper than a seventh (0.142857) of the wavelength of its peak period "
     "in water depth (page 1, item 4), 300 ft of water, with the other words as they are: "
     "the steepest a wave stands before it breaks)."},
    {"JonswapPeakPeriodHuge",
     [](TPCM& t) {
       sea_of_type(t, kSpectrumMeanJonswap);
       t.SIGPD(1) = 1e30f;
     },
     "The sea's peak period (page 26, item 7) is 1E+30; it must be a number from 3.30811 "
     "to 999.99 s (3.30811 s is where no sea state of the sea and the swells (significant "
     "wave height (page 26, item 6), 8 ft and sea's peak period (page 26, item 7), 1E+30 "
     "s) stands steeper than a seventh (0.142857) of the wavelength of its peak period "
     "in water depth (page 1, item 4), 300 ft of water, with the other words as they are: "
     "the steepest a wave stands before it breaks)."},
    {"PeakPeriodAtItsBound",
     [](TPCM& t) {
       sea_of_type(t, kSpectrumBretschneider);
       t.SIGPD(1) = 999.99f;
     },
     ""},
    {"PeakPeriodBeyondItsBound",
     [](TPCM& t) {
       sea_of_type(t, kSpectrumBretschneider);
       t.SIGPD(1) = 1000.0f;
     },
     "The sea's peak period (page 26, item 7) is 1000; it must be a number from 3.30811 "
     "to 999.99 s (3.30811 s is where no sea state of the sea and the swells (significant "
     "wave height (page 26, item 6), 8 ft and sea's peak period (page 26, item 7), 1000 "
     "s) stands steeper than a seventh (0.142857) of the wavelength of its peak period "
     "in water depth (page 1, item 4), 300 ft of water, with the other words as they are: "
     "the steepest a wave stands before it breaks)."},
    // A Pierson-Moskowitz sea has its period from its height.
    {"PiersonMoskowitzTakesNoPeriod",
     [](TPCM& t) {
       testing::sea_from_ahead(t);
       t.SIGPD(1) = kNaN;
     },
     ""},
    {"OchiHubbleComponentPeriod",
     [](TPCM& t) {
       ochi_hubble_sea(t);
       t.SIGPD(2) = kNaN;
     },
     "The sea's peak period 2 (page 26, item 7) is NaN; it must be a number from 2.6153 "
     "to 999.99 s (2.6153 s is where no sea state of the sea and the swells (significant "
     "wave height 1 (page 26, item 6), 8 ft and sea's peak period 1 (page 26, item 7), "
     "9 s; significant wave height 2 (page 26, item 6), 5 ft and sea's peak period 2 (page "
     "26, item 7), NaN s) stands steeper than a seventh (0.142857) of the wavelength of "
     "its peak period in water depth (page 1, item 4), 300 ft of water, with the other "
     "words as they are: the steepest a wave stands before it breaks)."},
    {"OchiHubbleComponentHeight",
     [](TPCM& t) {
       ochi_hubble_sea(t);
       t.SWHT(2) = kInf;
     },
     "The significant wave height 2 (page 26, item 6) is +Inf; it must be a positive number up to 100 ft that is at "
     "least 1.0843E-19 in magnitude."},
    {"OchiHubbleLambda",
     [](TPCM& t) {
       ochi_hubble_sea(t);
       t.OCHI_LAMBDA(1) = 1e30f;
     },
     "The Ochi-Hubble lambda 1 (page 26, item 8) is 1E+30; it must be a number from 0.00001 to 30."},
    // A swell's period chooses a point of the wave period grid.
    {"SwellPeriodNoNumber",
     [](TPCM& t) {
       testing::swell_toward_150(t);
       t.SWELPD = kNaN;
     },
     "The swell period (page 27, item 7) is NaN; it must be a number at least 4.75 and "
     "below 19.75 s (4.75 and 19.75 s are half a step beyond the wave periods of the case, "
     "5 to 19.5 s (the grid from wave period 1 (page 25, item 2) by its step to wave period "
     "2 (page 25, item 2)), either way: the stages take the period at the point of the "
     "wave period grid nearest it)."},
    {"SwellPeriodOffTheGrid",
     [](TPCM& t) {
       testing::swell_toward_150(t);
       t.SWELPD = 25.0f;
     },
     "The swell period (page 27, item 7) is 25; it must be a number at least 4.75 and "
     "below 19.75 s (4.75 and 19.75 s are half a step beyond the wave periods of the case, "
     "5 to 19.5 s (the grid from wave period 1 (page 25, item 2) by its step to wave period "
     "2 (page 25, item 2)), either way: the stages take the period at the point of the "
     "wave period grid nearest it)."},
    // No page of this editor shows the second swell: its words are named.
    {"SecondSwellPeriodNoNumber",
     [](TPCM& t) {
       testing::swell_toward_150(t);
       t.LSWEL2 = 1;
       t.SWELHT2 = 2.0f;
       t.SWELPD2 = kNaN;
     },
     "The second swell's period (SWELPD2) is NaN; it must be a number at least 4.75 and "
     "below 19.75 s (4.75 and 19.75 s are half a step beyond the wave periods of the case, "
     "5 to 19.5 s (the grid from wave period 1 (page 25, item 2) by its step to wave period "
     "2 (page 25, item 2)), either way: the stages take the period at the point of the "
     "wave period grid nearest it)."},
    {"SecondSwellPeriodOffTheGrid",
     [](TPCM& t) {
       testing::swell_toward_150(t);
       t.LSWEL2 = 1;
       t.SWELHT2 = 2.0f;
       t.SWELPD2 = 25.0f;
     },
     "The second swell's period (SWELPD2) is 25; it must be a number at least 4.75 and "
     "below 19.75 s (4.75 and 19.75 s are half a step beyond the wave periods of the case, "
     "5 to 19.5 s (the grid from wave period 1 (page 25, item 2) by its step to wave period "
     "2 (page 25, item 2)), either way: the stages take the period at the point of the "
     "wave period grid nearest it)."},
    {"SwellPeriodAtTheGridsEnd",
     [](TPCM& t) {
       testing::swell_toward_150(t);
       t.SWELPD = 19.7f;
     },
     ""},
    {"SwellOfAHundredAndOneFeet",
     [](TPCM& t) {
       testing::swell_toward_150(t);
       t.SWELHT = 101.0f;
     },
     "The swell height (page 27, item 6) is 101; it must be a positive number up to 100 ft that is at least 1.0843E-19 "
     "in magnitude."},
    {"MetricSwellOfThirtyOneMetres",
     [](TPCM& t) {
       testing::swell_toward_150(t);
       metric_tow(t);
       t.SWELHT = 31.0f;
     },
     "The swell height (page 27, item 6) is 31; it must be a positive number up to 30.48 m that is at least 1.0843E-19 "
     "in magnitude."},
    // A vessel's speed, which its page shows in knots.
    {"TugSpeedOfTwoHundredKnots", [](TPCM& t) { t.v2.VFWD = 200.0f * 1.687f; },
     "The tug's speed (page 10, item 9) is 337.4; it must be a number from -168.7 to 168.7 ft/s (-100 to 100 knots "
     "on its page)."},
    // A load factor: the checks refuse negative ones.
    {"CurrentFactorOfAThousand",
     [](TPCM& t) {
       t.LCURNT = 1;
       t.CURSPD = 2.0f;
       t.v2.CURFAC = 1000.0f;
     },
     "The tug's current force enhancement factor (page 16, item 18) is 1000; it must be a number from 0 to 100."},
    // The export prints and tabulates words the other stages leave alone.
    {"WindSpectrumHeightWithTheExport",
     [](TPCM& t) {
       export_without_wind(t);
       t.WSPEC_HGT = kNaN;
     },
     "The wind spectrum evaluation height (page 22, item 4) is NaN; it must be a number from -9,999.9 to 9,999.9 ft."},
    {"BargeWindFactorWithTheExport",
     [](TPCM& t) {
       export_without_wind(t);
       t.v1.WNDFAC = kNaN;
     },
     "The barge's wind force enhancement factor (page 8, item 8) is NaN; it must be a number from 0 to 100."},
    {"WindSpectrumHeightWithoutTheExport", [](TPCM& t) { t.WSPEC_HGT = kNaN; }, ""},
    // The N.P.D. wind spectrum takes the logarithm of its evaluation height
    // and powers of it: a negative one gave no wind spectrum and stopped the
    // tug moored alone on a line with no load; the export writes it too.
    {"NpdWindSpectrumHeightZero",
     [](TPCM& t) {
       wind(t);
       t.WNDTYP = kWindSpectrumNpd;
       t.WSPEC_HGT = 0.0f;
     },
     ""},
    {"NpdWindSpectrumHeightNegativeWithTheExport",
     [](TPCM& t) {
       export_without_wind(t);
       t.WNDTYP = kWindSpectrumNpd;
       t.WSPEC_HGT = -1.0f;
     },
     "The wind spectrum evaluation height (page 22, item 4) is -1; it must be a number from 0 to 9,999.9 ft."},
    {"NpdWindSpectrumHeightAtFullPrecision",
     [](TPCM& t) {
       wind(t);
       t.WNDTYP = kWindSpectrumNpd;
       t.WSPEC_HGT = std::numeric_limits<float>::min();
     },
     ""},
    // The wind spectra's own domains: the A.P.I. peak frequency is the
    // parameter times the speed over the height, and the N.P.D. spectrum
    // takes powers and the logarithm of the height above the water.
    {"CurrentDensityBeyondItsBound",
     [](TPCM& t) {
       testing::current_toward_120(t);
       t.CURTYP = kCurrentSpectrumBandLimited;
       t.CURDEN = 20001.0f;
     },
     "The current spectral density (page 23, item 6) is 20001; it must be a number from 0 to 20,000 (ft/s)^2 s."},
    {"ApiParameterOfZero",
     [](TPCM& t) {
       spectral_wind(t, kWindSpectrumApi);
       t.APIPRM = 0.0f;
     },
     "The A.P.I. wind spectrum parameter (page 22, item 4) is 0; it must be a positive number up to 999,999 that is at "
     "least 1E-35 in magnitude."},
    {"ApiParameterNegativeWithTheExportAlone",
     [](TPCM& t) {
       export_without_wind(t);
       t.WNDTYP = kWindSpectrumApi;
       t.APIPRM = -999999.0f;
     },
     ""},
    {"NpdHeightBelowTheWater",
     [](TPCM& t) {
       spectral_wind(t, kWindSpectrumNpd);
       t.WSPEC_HGT = -0.1f;
     },
     "The wind spectrum evaluation height (page 22, item 4) is -0.1; it must be a number from 0 to 9,999.9 ft."},
    {"NpdHeightAtTheWater",
     [](TPCM& t) {
       spectral_wind(t, kWindSpectrumNpd);
       t.WSPEC_HGT = 0.0f;
     },
     ""},
    {"NpdHeightBelowTheWaterWithTheExportAlone",
     [](TPCM& t) {
       export_without_wind(t);
       t.WNDTYP = kWindSpectrumNpd;
       t.WSPEC_HGT = -9999.9f;
     },
     "The wind spectrum evaluation height (page 22, item 4) is -9999.9; it must be a number from 0 to 9,999.9 ft."},
    // A second swell switched off is printed by the export as it stands.
    {"SecondSwellOffWithTheExport",
     [](TPCM& t) {
       export_without_wind(t);
       t.SWELPD2 = 0.0f;
     },
     ""},
    // Depth: the vessel-response reports print it in F6.1.
    {"DepthOfAHundredThousandFeet", [](TPCM& t) { t.DEPTH = 100000.0f; },
     "The water depth (page 1, item 4) is 100000; it must be a number above 15 up to 9,999.9 ft (15 ft is the barge's "
     "mean draft (page 2, item 10), 15 ft, the deepest: the editor's checks take only a vessel afloat, its draft less "
     "than the depth)."},
    {"DepthOfTenThousandFeet", [](TPCM& t) { t.DEPTH = 10000.0f; },
     "The water depth (page 1, item 4) is 10000; it must be a number above 15 up to 9,999.9 ft (15 ft is the barge's "
     "mean draft (page 2, item 10), 15 ft, the deepest: the editor's checks take only a vessel afloat, its draft less "
     "than the depth)."},
    {"DepthAtItsBound", [](TPCM& t) { t.DEPTH = 9999.9f; }, ""},
    // Headings, where their load is on.
    {"WindHeadingHuge",
     [](TPCM& t) {
       wind(t);
       t.WNDHDG = 1e30f;
     },
     "The wind heading (page 22, item 2) is 1E+30; it must be a number from -720 to 720 degrees."},
    {"WindHeadingWithTheWindOff", [](TPCM& t) { t.WNDHDG = kNaN; }, ""},
    {"CurrentHeadingNoNumber",
     [](TPCM& t) {
       t.LCURNT = 1;
       t.CURSPD = 2.0f;
       t.CURHDG = kNaN;
     },
     "The current heading (page 23, item 2) is NaN; it must be a number from -720 to 720 degrees."},
    {"SwellHeadingMinusAMillion",
     [](TPCM& t) {
       testing::swell_toward_150(t);
       t.SWLHDG = -1e6f;
     },
     "The swell heading (page 27, item 4) is -1000000; it must be a number from -720 to 720 degrees."},
    {"HeadingAtItsBound",
     [](TPCM& t) {
       testing::swell_toward_150(t);
       t.SWLHDG = -720.0f;
     },
     ""},
    // Towpoints: on the vessel, within a hull's dimensions.
    {"TowpointNineHundredThousandFeetForward", [](TPCM& t) { t.v1.RACC(1, 1) = 999999.0f; },
     "The barge's towline attachment point's x (page 17, item 7) is 999999; it must be a number from -1,500 to 1,500 "
     "ft (-1,500 and 1,500 ft are 5 times the waterline length (page 2, item 8), 300 ft, either way of the centre of "
     "gravity along and across the vessel and of the keel in height, as the reports print the point's motions and "
     "the line's loads, which grow with that distance)."},
    // The storm duration: the reports print it in F4.1.
    {"StormOfAHundredHours", [](TPCM& t) { t.DURATN = 100.0f; },
     "The storm duration (page 28, item 51) is 100 hours; it must be at least 0.05 and below 99.95 hours, as the "
     "reports print it to a tenth of an hour in a field that holds at most 99.9, where a shorter storm would read "
     "0.0."},
    {"StormOf99Point95Hours", [](TPCM& t) { t.DURATN = 99.95f; },
     "The storm duration (page 28, item 51) is 99.95 hours; it must be at least 0.05 and below 99.95 hours, as the "
     "reports print it to a tenth of an hour in a field that holds at most 99.9, where a shorter storm would read "
     "0.0."},
    {"StormOf99Point9Hours", [](TPCM& t) { t.DURATN = 99.9f; }, ""},
    // Below 0.05 hours the same field prints "0.0", a storm of no length.
    {"StormOfTwoThousandthsOfAnHour", [](TPCM& t) { t.DURATN = 0.002f; },
     "The storm duration (page 28, item 51) is 0.002 hours; it must be at least 0.05 and below 99.95 hours, as the "
     "reports print it to a tenth of an hour in a field that holds at most 99.9, where a shorter storm would read "
     "0.0."},
    {"StormJustBelowFiveHundredthsOfAnHour", [](TPCM& t) { t.DURATN = std::nextafter(0.05f, 0.0f); },
     "The storm duration (page 28, item 51) is 0.049999997 hours; it must be at least 0.05 and below 99.95 hours, as "
     "the reports print it to a tenth of an hour in a field that holds at most 99.9, where a shorter storm would read "
     "0.0."},
    {"StormOfFiveHundredthsOfAnHour", [](TPCM& t) { t.DURATN = 0.05f; }, ""},
    // The towline table's top load is the first block's; the second block's
    // word is read by nothing.
    {"TowlineTableLoadNoNumber", [](TPCM& t) { t.v1.TLOAD = kNaN; },
     "The largest horizontal load of the line tables (page 17, item 2) is NaN; it must be a number above 0.25 up to "
     "999,999 kips (0.25 kips is five times the smallest nonzero load the rows double from (HMIN, 0.05 kips))."},
    {"TowlineTableLoadInfinite", [](TPCM& t) { t.v1.TLOAD = kInf; },
     "The largest horizontal load of the line tables (page 17, item 2) is +Inf; it must be a number above 0.25 up to "
     "999,999 kips (0.25 kips is five times the smallest nonzero load the rows double from (HMIN, 0.05 kips))."},
    {"TowlineTableLoadHuge", [](TPCM& t) { t.v1.TLOAD = 3e38f; },
     "The largest horizontal load of the line tables (page 17, item 2) is 3E+38; it must be a number above 0.25 up "
     "to 999,999 kips (0.25 kips is five times the smallest nonzero load the rows double from (HMIN, 0.05 kips))."},
    {"SecondBlocksTableLoad", [](TPCM& t) { t.v2.TLOAD = kNaN; }, ""},
    // The tanker drift models take a ship's end for a wedge and divide by
    // its angle's tangent: a factor below a hundredth is refused, the same
    // number in either unit system (the word sweep runs every factor at it).
    {"SternShapeFactorZero", [](TPCM& t) { t.v1.STRNFC = 0.0f; },
     "The barge's stern shape factor (page 8, item 22) is 0; it must be a number from 0.01 to 100."},
    {"TugBowShapeFactorLostToRounding", [](TPCM& t) { t.v2.BOWFAC = 1e-30f; },
     "The tug's bow shape factor (page 16, item 21) is 1E-30; it must be a number from 0.01 to 100."},
    {"ShapeFactorsOfTheSharpestWedge",
     [](TPCM& t) { t.v1.BOWFAC = t.v1.STRNFC = t.v2.BOWFAC = t.v2.STRNFC = 0.01f; }, ""},
    {"MetricTugSternShapeFactorJustBelowTheSharpest",
     [](TPCM& t) {
       metric_tow(t);
       t.v2.STRNFC = std::nextafter(0.01f, 0.0f);
     },
     "The tug's stern shape factor (page 16, item 22) is 0.009999999; it must be a number from 0.01 to 100."},
    // A hull's water plane area must be at least its displaced volume over
    // ten times its mean draft: the barge's 23,000 kips over 64 lbs/ft^3 and
    // 15 ft give 2,395.8333 ft^2, the tug's 2,100 kips and 14 ft 234.375
    // ft^2. An area of 0.001 ft^2 printed the barge's natural heave period as
    // asterisks. The bound is stated rounded up to six digits, and taken
    // when typed. The rule ties the area to the displacement and the draft,
    // which the refusal names too: a displacement below 10 x 2,395.83 x 15
    // x 64 / 1,000 = 22,999.97 kips or a draft from 359,375 / 23,958.3 =
    // 15.00003 ft mends an area just below its floor as well, and the case
    // cannot tell which was typed: the refusal opens on the displacement,
    // the first on the page. Of an area of a thousandth no displacement
    // fills the box and no draft is deep enough: it opens on the area.
    {"BargeWaterplaneAreaOfAThousandthOfASquareFoot", [](TPCM& t) { t.v1.AWP = 0.001f; },
     "The barge's water plane area (page 2, item 7) is 0.001; it must be a number from 2395.84 to 99,999.9 ft^2 "
     "(2395.84 ft^2 is the displaced volume (its displacement (page 2, item 1), 23000 kips, over the water's "
     "density), 359375 ft^3, over 10 times its mean draft (page 2, item 10), 15 ft: the vessel's natural heave "
     "period and heave forces grow as the area shrinks); or the barge's displacement (page 2, item 1) is 23000; no "
     "value is taken while it must be at least the displacement whose displaced volume (the displacement over the "
     "water's density) fills 0.05 of its box, 405000 ft^3, its waterline length (page 2, item 8), 300 ft, times its "
     "waterline beam (page 2, item 9), 90 ft, times its mean draft (page 2, item 10), 15 ft: the hull models take "
     "the added masses and the drag of its hull from the box's sides, and at most where its water plane area (page "
     "2, item 7), 0.001 ft^2, is at least its displaced volume over 10 times its mean draft, with its other words as "
     "they are; or the barge's mean draft (page 2, item 10) is 15; no value is taken: none up to 9,999.9 ft keeps "
     "the same rule, as above."},
    {"BargeWaterplaneAreaJustBelowItsBound", [](TPCM& t) { t.v1.AWP = 2395.83f; },
     "The barge's displacement (page 2, item 1) is 23000; it must be a number from 1296 to 22999.9 kips (1296 kips "
     "is the displacement whose displaced volume (the displacement over the water's density) fills 0.05 of its box, "
     "405000 ft^3, its waterline length (page 2, item 8), 300 ft, times its waterline beam (page 2, item 9), 90 ft, "
     "times its mean draft (page 2, item 10), 15 ft: the hull models take the added masses and the drag of its hull "
     "from the box's sides; 22999.9 kips is where its water plane area (page 2, item 7), 2395.83 ft^2, is at least "
     "its displaced volume over 10 times its mean draft, with its other words as they are); or the barge's water "
     "plane area (page 2, item 7) is 2395.83; it must be a number from 2395.84 to 99,999.9 ft^2 (2395.84 ft^2 is the "
     "displaced volume (its displacement (page 2, item 1), 23000 kips, over the water's density), 359375 ft^3, over "
     "10 times its mean draft (page 2, item 10), 15 ft: the vessel's natural heave period and heave forces grow as "
     "the area shrinks); or the barge's mean draft (page 2, item 10) is 15; it must be a number from 15.0001 to "
     "266.203 ft (15.0001 ft is the end of the same rule, as above; 266.203 ft is the longest side its box may have, "
     "with its waterline length (page 2, item 8), 300 ft, and its waterline beam (page 2, item 9), 90 ft, for its "
     "displaced volume (its displacement (page 2, item 1), 23000 kips, over the water's density), 359375 ft^3, to "
     "fill 0.05 of it, for the same reason as above)."},
    {"TugWaterplaneAreaJustBelowItsBound", [](TPCM& t) { t.v2.AWP = std::nextafter(234.375f, 0.0f); },
     "The tug's displacement (page 9, item 1) is 2100; it must be a number from 193.536 to 2099.99 kips (193.536 "
     "kips is the displacement whose displaced volume (the displacement over the water's density) fills 0.05 of its "
     "box, 60480 ft^3, its waterline length (page 9, item 8), 120 ft, times its waterline beam (page 9, item 9), 36 "
     "ft, times its mean draft (page 9, item 10), 14 ft: the hull models take the added masses and the drag of its "
     "hull from the box's sides; 2099.99 kips is where its water plane area (page 9, item 7), 234.375 ft^2, is at "
     "least its displaced volume over 10 times its mean draft, with its other words as they are); or the tug's water "
     "plane area (page 9, item 7) is 234.37498; it must be a number from 234.375 to 99,999.9 ft^2 (234.375 ft^2 is "
     "the displaced volume (its displacement (page 9, item 1), 2100 kips, over the water's density), 32812.5 ft^3, "
     "over 10 times its mean draft (page 9, item 10), 14 ft: the vessel's natural heave period and heave forces grow "
     "as the area shrinks); or the tug's mean draft (page 9, item 10) is 14; it must be a number from 14.0001 to "
     "151.909 ft (14.0001 ft is the end of the same rule, as above; 151.909 ft is the longest side its box may have, "
     "with its waterline length (page 9, item 8), 120 ft, and its waterline beam (page 9, item 9), 36 ft, for its "
     "displaced volume (its displacement (page 9, item 1), 2100 kips, over the water's density), 32812.5 ft^3, to "
     "fill 0.05 of it, for the same reason as above)."},
    {"WaterplaneAreasAtTheirBounds",
     [](TPCM& t) {
       t.v1.AWP = 2395.84f;
       t.v2.AWP = 234.375f;
     },
     ""},
    // The barge a tug is moored to has no motions.
    {"AnchorBargesWaterplaneArea",
     [](TPCM& t) {
       t.v1.IANC = 1;
       t.v1.AWP = 0.001f;
     },
     ""},
    {"AnchoredTugsWaterplaneArea",
     [](TPCM& t) {
       t.v1.IANC = 1;
       t.v2.AWP = 0.001f;
     },
     "The tug's water plane area (page 9, item 7) is 0.001; it must be a number from 234.375 to 99,999.9 ft^2 "
     "(234.375 ft^2 is the displaced volume (its displacement (page 9, item 1), 2100 kips, over the water's "
     "density), 32812.5 ft^3, over 10 times its mean draft (page 9, item 10), 14 ft: the vessel's natural heave "
     "period and heave forces grow as the area shrinks); or the tug's displacement (page 9, item 1) is 2100; no "
     "value is taken while it must be at least the displacement whose displaced volume (the displacement over the "
     "water's density) fills 0.05 of its box, 60480 ft^3, its waterline length (page 9, item 8), 120 ft, times its "
     "waterline beam (page 9, item 9), 36 ft, times its mean draft (page 9, item 10), 14 ft: the hull models take "
     "the added masses and the drag of its hull from the box's sides, and at most where its water plane area (page "
     "9, item 7), 0.001 ft^2, is at least its displaced volume over 10 times its mean draft, with its other words as "
     "they are; or the tug's mean draft (page 9, item 10) is 14; no value is taken: none up to 9,999.9 ft keeps the "
     "same rule, as above."},
    // A hull's displaced volume fills a twentieth of its box at least: the
    // barge's 359,375 ft^3 fill 0.0266 of 9,999.9 x 90 x 15 ft (which lost
    // the sway-yaw periods), and the tug's 32,812.5 ft^3 fill 0.0499904 of
    // 120 x 390.7 x 14 ft = 656,376 ft^3; 390.6 ft fill 0.0500032.
    {"BargeWaterlineOf9999Point9Feet", [](TPCM& t) { t.v1.LWL = 9999.9f; },
     "The barge's displacement (page 2, item 1) is 23000; it must be a number from 43199.6 to 230400 kips "
     "(43199.6 kips is the displacement whose displaced volume (the displacement over the water's density) "
     "fills 0.05 of its box, 1.34999E+07 ft^3, its waterline length (page 2, item 8), 9999.9 ft, times its "
     "waterline beam (page 2, item 9), 90 ft, times its mean draft (page 2, item 10), 15 ft: the hull models "
     "take the added masses and the drag of its hull from the box's sides; 230400 kips is where its water "
     "plane area (page 2, item 7), 24000 ft^2, is at least its displaced volume over 10 times its mean draft, "
     "with its other words as they are); or the barge's waterline length (page 2, item 8) is 9999.9; it must "
     "be a number from 69.0158 to 5324.07 ft (69.0158 ft is where its KMT (page 2, item 2), 50 ft, is within "
     "what its water plane can give (at most its mean draft plus its waterline length times the cube of its "
     "waterline beam over four times its displaced volume), with its other words as they are; 5324.07 ft is "
     "the longest side its box may have, with its waterline beam (page 2, item 9), 90 ft, and its mean draft "
     "(page 2, item 10), 15 ft, for its displaced volume (its displacement (page 2, item 1), 23000 kips, over "
     "the water's density), 359375 ft^3, to fill 0.05 of it, for the same reason as above); or the barge's "
     "waterline beam (page 2, item 9) is 90; it must be a number from 17.1354 to 47.9171 ft (17.1354 ft is the "
     "end of the same rule, as above; 47.9171 ft is the longest side its box may have, with its waterline "
     "length (page 2, item 8), 9999.9 ft, and its mean draft (page 2, item 10), 15 ft, for its displaced "
     "volume (its displacement (page 2, item 1), 23000 kips, over the water's density), 359375 ft^3, to fill "
     "0.05 of it, for the same reason as above); or the barge's mean draft (page 2, item 10) is 15; it must be "
     "a number from 1.4974 to 7.98619 ft (1.4974 ft is the end of the same rule, as above; 7.98619 ft is the "
     "longest side its box may have, with its waterline length (page 2, item 8), 9999.9 ft, and its waterline "
     "beam (page 2, item 9), 90 ft, for its displaced volume (its displacement (page 2, item 1), 23000 kips, "
     "over the water's density), 359375 ft^3, to fill 0.05 of it, for the same reason as above)."},
    {"TugBeamJustBeyondItsBox", [](TPCM& t) { t.v2.BWL = 390.7f; },
     "The tug's displacement (page 9, item 1) is 2100; it must be a number from 2100.41 to 14499.8 kips "
     "(2100.41 kips is the displacement whose displaced volume (the displacement over the water's density) "
     "fills 0.05 of its box, 656376 ft^3, its waterline length (page 9, item 8), 120 ft, times its waterline "
     "beam (page 9, item 9), 390.7 ft, times its mean draft (page 9, item 10), 14 ft: the hull models take the "
     "added masses and the drag of its hull from the box's sides; 14499.8 kips is where its displaced volume "
     "(its displacement (page 9, item 1), 2100 kips, over the water's density), 32812.5 ft^3, fills at most "
     "0.9999 of the largest equivalent box its KMT (page 9, item 2), 19 ft, and its KML (page 9, item 3), 125 "
     "ft, allow, 226583 ft^3, with its other words as they are: the hull model fits a box of the displaced "
     "volume with that KMT and KML, and none holds more than 6 T^2 ((2 KML - T) (2 KMT - T))^(1/2) at the "
     "draft T where that is largest (the rest is kept for the rounding of the box's search); beyond it the run "
     "stopped in the equivalent box determination, naming no word); or the tug's waterline length (page 9, "
     "item 8) is 120; it must be a number from 11 to 119.976 ft (11 ft is where its farthest point, its "
     "towline attachment point's x (page 17, item 8), -55 ft, lies within 5 times it either way of the centre "
     "of gravity along and across the vessel and of the keel in height, as the reports print the point's "
     "motions and the line's loads, which grow with that distance; 119.976 ft is the longest side its box may "
     "have, with its waterline beam (page 9, item 9), 390.7 ft, and its mean draft (page 9, item 10), 14 ft, "
     "for its displaced volume (its displacement (page 9, item 1), 2100 kips, over the water's density), "
     "32812.5 ft^3, to fill 0.05 of it, for the same reason as above); or the tug's waterline beam (page 9, "
     "item 9) is 390.7; it must be a number from 17.6183 to 390.625 ft (17.6183 ft is where its KMT (page 9, "
     "item 2), 19 ft, is within what its water plane can give (at most its mean draft plus its waterline "
     "length times the cube of its waterline beam over four times its displaced volume), with its other words "
     "as they are; 390.625 ft is the longest side its box may have, with its waterline length (page 9, item "
     "8), 120 ft, and its mean draft (page 9, item 10), 14 ft, for its displaced volume (its displacement "
     "(page 9, item 1), 2100 kips, over the water's density), 32812.5 ft^3, to fill 0.05 of it, for the same "
     "reason as above); or the tug's mean draft (page 9, item 10) is 14; it must be a number from 0.965074 to "
     "13.9973 ft (0.965074 ft is where its water plane area (page 9, item 7), 3400 ft^2, is at least its "
     "displaced volume over 10 times its mean draft, with its other words as they are; 13.9973 ft is the "
     "longest side its box may have, with its waterline length (page 9, item 8), 120 ft, and its waterline "
     "beam (page 9, item 9), 390.7 ft, for its displaced volume (its displacement (page 9, item 1), 2100 kips, "
     "over the water's density), 32812.5 ft^3, to fill 0.05 of it, for the same reason as above)."},
    {"TugBeamAtItsBox", [](TPCM& t) { t.v2.BWL = 390.6f; }, ""},
    {"AnchorBargesBox",
     [](TPCM& t) {
       t.v1.IANC = 1;
       t.v1.LWL = 9999.9f;
     },
     ""},
    // A tanker's freeboard-based load, read by its wind model.
    {"TugTankerLoadJustBeyond200Percent",
     [](TPCM& t) {
       tanker_wind(t, t.v2);
       t.v2.LOADED = std::nextafter(200.0f, 300.0f);
     },
     "The tug's freeboard-based load (page 14, item 7) is 200.00002; it must be a number from 0 to 200."},
    {"BargeTankerLoadBelowNone",
     [](TPCM& t) {
       tanker_wind(t, t.v1);
       t.v1.LOADED = -0.01f;
     },
     "The barge's freeboard-based load (page 5, item 7) is -0.01; it must be a number from 0 to 200."},
    // The legacy semisubmersible drift model's only sideways drift.
    {"BargeBeamShadowOfNone",
     [](TPCM& t) {
       testing::swell_toward_150(t);
       legacy_semi_drift(t.v1);
       t.v1.YSHDOW = 0.0f;
     },
     "The barge's beam-on shadowing factor (page 5, item 28) is 0; it must be a number from 0.01 to 100."},
    {"TugBeamShadowJustBelowItsLeast",
     [](TPCM& t) {
       testing::swell_toward_150(t);
       legacy_semi_drift(t.v2);
       t.v2.YSHDOW = std::nextafter(0.01f, 0.0f);
     },
     "The tug's beam-on shadowing factor (page 14, item 28) is 0.009999999; it must be a number from 0.01 to 100."},
    // Water densities that no water has.
    {"WaterDensityOfAHundredMillion", [](TPCM& t) { t.DWATR = 1e8f; },
     "The water density (page 1, item 5) is 1E+08; it must be a number from 31.2 to 124.9 lbs/ft^3."},
    {"WaterDensityOfAir", [](TPCM& t) { t.DWATR = 0.08f; },
     "The water density (page 1, item 5) is 0.08; it must be a number from 31.2 to 124.9 lbs/ft^3."},
    {"FreshWater", [](TPCM& t) { t.DWATR = 62.4f; }, ""},
    {"MetricSeawater",
     [](TPCM& t) {
       metric_tow(t);
       t.DWATR = 1025.0f;
     },
     ""},
    {"MetricDensityInEnglishUnits", [](TPCM& t) { t.DWATR = 1025.0f; },
     "The water density (page 1, item 5) is 1025; it must be a number from 31.2 to 124.9 lbs/ft^3."},
    // A barge treated as an anchor: its particulars the line tables' report
    // prints beside the tug's are read; the tug rides.
    {"AnchorBargeDisplacement",
     [](TPCM& t) {
       t.v1.IANC = 1;
       t.v1.DISPL = kNaN;
     },
     "The barge's displacement (page 2, item 1) is NaN; it must be a positive number up to 9,999,999 kips."},
    {"AnchorBargeTowpointHeight",
     [](TPCM& t) {
       t.v1.IANC = 1;
       t.v1.RACC(3, 1) = kNaN;
     },
     "The barge's towline attachment point's z (page 17, item 7) is NaN; it must be a number from -1,500 to 1,500 ft "
     "(-1,500 and 1,500 ft are 5 times the waterline length (page 2, item 8), 300 ft, either way of the centre of "
     "gravity along and across the vessel and of the keel in height, as the reports print the point's motions and "
     "the line's loads, which grow with that distance)."},
    {"AnchoredTugsWindFactorWithTheExport",
     [](TPCM& t) {
       t.v1.IANC = 1;
       export_without_wind(t);
       t.v2.WNDFAC = kNaN;
     },
     "The tug's wind force enhancement factor (page 16, item 8) is NaN; it must be a number from 0 to 100."},
    {"AnchorBargeWindFactorWithTheExport",
     [](TPCM& t) {
       t.v1.IANC = 1;
       export_without_wind(t);
       t.v1.WNDFAC = kNaN;
     },
     ""},
    // The bounds a hull sets on its words hold for a vessel with motions:
    // not for the barge a tug is moored to, nor for a bilge keel that is
    // off.
    {"AnchorBargeAboveItsMetacentres",
     [](TPCM& t) {
       t.v1.IANC = 1;
       t.v1.VKG = 9899.9f;
     },
     ""},
    {"BilgeKeelOffWiderThanTheBeam", [](TPCM& t) { t.v2.RKEEL = 9999.9f; }, ""},
    // The optional terms of the loads: the yaw table (the first block's
    // words, whichever vessel's moment reads them) and its rows, the line
    // tables' count.
    {"YawTableStepZero",
     [](TPCM& t) {
       yaw_table(t);
       t.v1.YAWINC = 0.0f;
     },
     "The barge's yaw table step (YAWINC; YAWTBL turns the table on) is 0; it must be a positive number up to 720 "
     "degrees that is at least 1.0843E-19 in magnitude."},
    {"YawTableOffStepNoNumber", [](TPCM& t) { t.v1.YAWINC = kNaN; }, ""},
    {"YawTableEquilibriumYawHuge",
     [](TPCM& t) {
       yaw_table(t);
       t.v1.EQLYAW = 3e38f;
     },
     "The barge's yaw table's equilibrium yaw (EQLYAW; YAWTBL turns the table on) is 3E+38; it must be a number from "
     "-720 to 720 degrees."},
    {"YawTableLastMomentInfinite",
     [](TPCM& t) {
       yaw_table(t);
       t.v1.AUXTRQ(90) = -kInf;
     },
     "The barge's yaw table moment 90 (AUXTRQ(90); YAWTBL turns the table on) is -Inf; it must be a number from "
     "-999,999 to 999,999 ft-kips."},
    {"YawTableMomentBeyondItsRows",
     [](TPCM& t) {
       yaw_table(t);
       t.v1.NTAB = 40;
       t.v1.AUXTRQ(41) = kNaN;
     },
     ""},
    {"YawTableOfOneRow",
     [](TPCM& t) {
       yaw_table(t);
       t.v1.NTAB = 1;
     },
     "The number of points in the line tables, which also counts the rows of the barge's yaw table (page 17, item 4) "
     "is 1; it must be 10 to 90."},
    // The tug moored alone reads its own yaw table (its words 2905, 2906,
    // 3010-3099, 3143), never the barge's.
    {"AnchoredTugsYawTableStepZero",
     [](TPCM& t) {
       t.v1.IANC = 1;
       yaw_table(t.v2);
       t.v2.YAWINC = 0.0f;
     },
     "The tug's yaw table step (YAWINC; YAWTBL turns the table on) is 0; it must be a positive number up to 720 "
     "degrees that is at least 1.0843E-19 in magnitude."},
    {"AnchoredTugsYawTableMomentNoNumber",
     [](TPCM& t) {
       t.v1.IANC = 1;
       yaw_table(t.v2);
       t.v2.AUXTRQ(3) = kNaN;
     },
     "The tug's yaw table moment 3 (AUXTRQ(3); YAWTBL turns the table on) is NaN; it must be a number from -999,999 to "
     "999,999 ft-kips."},
    {"AnchoredTugLeavesTheBargesYawTable",
     [](TPCM& t) {
       t.v1.IANC = 1;
       yaw_table(t.v1);
       t.v1.YAWINC = kNaN;
       t.v1.AUXTRQ(3) = kNaN;
     },
     ""},
    // Dynamic positioning: the case's yaw spring where no estimate replaces
    // it; the statics clears the first block's force and moment, not the
    // tug's.
    {"DpCaseYawSpringNegative",
     [](TPCM& t) {
       t.v1.DPAFLG = 1;
       t.v1.DPASPR = -1.0f;
     },
     "The barge's positioning yaw spring (DPASPR; DPAFLG turns the heading control on) is -1; it must be a positive "
     "number up to 999,999."},
    {"DpCaseYawSpringZero",
     [](TPCM& t) {
       t.v1.DPAFLG = 1;
       t.v1.DPASPR = 0.0f;
     },
     "The barge's positioning yaw spring (DPASPR; DPAFLG turns the heading control on) is 0; it must be a positive "
     "number up to 999,999."},
    {"DpEstimatedYawSpringZero",
     [](TPCM& t) {
       t.v1.DPAFLG = 3;
       t.v1.DPASPR = 0.0f;
     },
     ""},
    {"DpEstimatedYawSpringNoNumber",
     [](TPCM& t) {
       t.v1.DPAFLG = 3;
       t.v1.DPASPR = kNaN;
     },
     ""},
    {"TugsEstimatedYawSpringNoNumber",
     [](TPCM& t) {
       t.v2.DPAFLG = 3;
       t.v2.DPASPR = kNaN;
     },
     "The tug's positioning yaw spring (DPASPR; DPAFLG turns the heading control on) is NaN; it must be a positive "
     "number up to 999,999."},
    {"BargesDpMomentCleared",
     [](TPCM& t) {
       t.v1.DPAFLG = 1;
       t.v1.DPASPR = 1000.0f;
       t.v1.DPMOM = kNaN;
     },
     ""},
    {"TugsDpMomentKept",
     [](TPCM& t) {
       t.v2.DPAFLG = 1;
       t.v2.DPASPR = 1000.0f;
       t.v2.DPMOM = kNaN;
     },
     "The tug's positioning yaw moment (DPMOM) is NaN; it must be a number from -999,999 to 999,999 ft-kips."},
    {"TugsDpForceKept",
     [](TPCM& t) {
       t.v2.DPRFLG = 1;
       t.v2.DPXSPR = t.v2.DPYSPR = 1.0f;
       t.v2.DPYFRC = 1500.0f;
     },
     "The tug's positioning force y (DPYFRC) is 1500; it must be a number from -1,000 to 1,000 kips."},
    // The position control's springs, each while the control is on.
    {"DpPositionSpringZero",
     [](TPCM& t) {
       t.v1.DPRFLG = 1;
       t.v1.DPXSPR = 0.0f;
       t.v1.DPYSPR = 1.0f;
     },
     "The barge's positioning x spring (DPXSPR; DPRFLG turns the position control on) is 0; it must be a positive "
     "number up to 999,999."},
    {"TugsDpPositionSpringNegative",
     [](TPCM& t) {
       t.v2.DPRFLG = 1;
       t.v2.DPXSPR = 1.0f;
       t.v2.DPYSPR = -0.01f;
     },
     "The tug's positioning y spring (DPYSPR; DPRFLG turns the position control on) is -0.01; it must be a positive "
     "number up to 999,999."},
    {"DpPositionStiffestSprings",
     [](TPCM& t) {
       t.v1.DPRFLG = 1;
       t.v1.DPXSPR = t.v1.DPYSPR = 999999.0f;
     },
     ""},
    {"DpPositionOffSpringsZero",
     [](TPCM& t) {
       t.v1.DPRFLG = 2;
       t.v1.DPXSPR = t.v1.DPYSPR = 0.0f;
     },
     ""},
    // The applied forces: each force's words while its own switch is on.
    {"AppliedForceBeyondItsBound",
     [](TPCM& t) {
       t.v1.AUXFRC = 1;
       t.v1.XVFRC = 1000.5f;
     },
     "The barge's constant force x (page 7, item 2) is 1000.5; it must be a number from -1,000 to 1,000 kips."},
    {"TugsSecondForceWithoutTheFirst",
     [](TPCM& t) {
       t.v2.AXFC2 = 1;
       t.v2.YVFRC2 = kNaN;
     },
     "The tug's second force y (YVFRC2) is NaN; it must be a number from -1,000 to 1,000 kips."},
    {"ThirdForcesDamping",
     [](TPCM& t) {
       t.v1.AUXFRC = t.v1.AXFC2 = t.v1.AXFC3 = 1;
       t.v1.FEXDP3 = 20000.0f;
     },
     "The barge's third force's damping (FEXDP3) is 20000; it must be a number from 0 to 10,000 kips/(ft/s)."},
    // Damping takes energy out of the slow motions, never puts it in.
    {"ConstantForcesDampingNegative",
     [](TPCM& t) {
       t.v1.AUXFRC = 1;
       t.v1.FEXDP1 = -1.0f;
     },
     "The barge's constant force's damping (FEXDP1) is -1; it must be a number from 0 to 10,000 kips/(ft/s)."},
    {"TugsSecondMomentsDampingNegative",
     [](TPCM& t) {
       t.v2.AXFC2 = 1;
       t.v2.MEXDP2 = -0.5f;
     },
     "The tug's second moment's damping (MEXDP2) is -0.5; it must be a number from 0 to 999,999."},
    // A force's spectral density drives the tow's slow sway: 500 kips^2 s
    // (100 t^2 s) at most.
    {"ForcesSpectralDensityAtItsBound",
     [](TPCM& t) {
       t.v1.AUXFRC = 1;
       t.v1.XVFRC = 10.0f;  // a density needs the force's direction
       t.v1.SPECF1 = 500.0f;
     },
     ""},
    {"ForcesSpectralDensityBeyondItsBound",
     [](TPCM& t) {
       t.v1.AUXFRC = t.v1.AXFC2 = 1;
       t.v1.XVFRC2 = 10.0f;
       t.v1.SPECF2 = 501.0f;
     },
     "The barge's second force's spectral density (SPECF2) is 501; it must be a number from 0 to 500 kips^2 s."},
    {"MetricForcesSpectralDensityBeyondItsBound",
     [](TPCM& t) {
       metric_tow(t);
       t.v1.AUXFRC = 1;
       t.v1.XVFRC = 10.0f;
       t.v1.SPECF1 = 103.0f;
     },
     "The barge's constant force's spectral density (SPECF1) is 103; it must be a number from 0 to 102.87 t^2 s."},
    {"MomentsSpectralDensityLarge",
     [](TPCM& t) {
       t.v1.AUXFRC = 1;
       t.v1.SPECM1 = 999999.0f;
     },
     ""},
    {"PeakFactorOfAHundred",
     [](TPCM& t) {
       t.v1.AUXFRC = 1;
       t.v1.PKFCM1 = 100.0f;
     },
     ""},
    {"PeakFactorBeyondAHundred",
     [](TPCM& t) {
       t.v1.AUXFRC = 1;
       t.v1.PKFCM1 = 101.0f;
     },
     "The barge's constant force's peak factor (PKFCM1) is 101; it must be a number from -999,999 to 100."},
    // Words no page shows are named.
    {"QuiescentHeading", [](TPCM& t) { t.v2.VESAN0 = kNaN; },
     "The tug's heading in quiescent conditions (VESAN0) is NaN; it must be a number from -720 to 720 degrees."},
    {"SublineLength", [](TPCM& t) { t.SLEN(1, 1) = 1e6f; },
     "The length of subline 1 of line type 1 (page 20, item 4) is 1000000; it must be "
     "a number from 12 to 99,999.9 ft (12 ft is the least that makes line type 1 as "
     "long as 12 ft: a line between two vessels is stiffer the shorter it is, and the "
     "wave motions of its ends load a shorter one beyond what the reports print)."},
    {"SublineCompliance", [](TPCM& t) { t.ALPHA(2, 1, 1) = -3e38f; },
     "The compliance coefficient alpha 2 of subline 1 of line type 1 (page 20, item 13) is -3E+38; it must be a "
     "number from -2.79999E-10 to 0.000999943 (-2.79999E-10 and 0.000999943 are where the strain a1 T + a2 T^2 + a3 "
     "T^3 lies from 0 to 10 at every tension T up to the largest horizontal load of the line tables (page 17, item "
     "2), 100 kips, and rises with the tension up to 100 times that load, 10000 kips, with the other coefficients as "
     "they are: no line shrinks under tension, and none stretches to 10 times its length; no line lengthens as its "
     "load grows less, and the line stages search tensions up to there)."},
    // A nonzero magnitude below the smallest normal 32-bit real, which holds
    // full precision and whose reciprocal overflows, in each list of words
    // the run judges: the case's, a vessel's, the yaw table's moments, the
    // motion-report points, the sublines' values and compliances, the
    // regular wave. Zero stays where the range takes it.
    {"HeadingBelowFullPrecision",
     [](TPCM& t) {
       testing::swell_toward_150(t);
       t.SWLHDG = -1e-40f;
     },
     "The swell heading (page 27, item 4) is -1E-40; it must be a number from -720 to 720 degrees that is 0 or at "
     "least 1.0843E-19 in magnitude."},
    {"HeadingOfZero",
     [](TPCM& t) {
       testing::swell_toward_150(t);
       t.SWLHDG = 0.0f;
     },
     ""},
    {"TugsKmtBelowFullPrecision", [](TPCM& t) { t.v2.VKMT = 1e-45f; },
     "The tug's KMT (page 9, item 2) is 1E-45; it must be a number above 15 up to 56.6569 "
     "ft that is not too small to divide by (15 ft is its VKG (page 9, item 5), 15 ft: "
     "a vessel floats upright only with positive metacentric heights, from which the hull "
     "models take its roll and pitch restoring, and their roots for its natural frequencies; "
     "56.6569 ft is its mean draft (page 9, item 10), 14 ft, plus its waterline length "
     "(page 9, item 8), 120 ft, times the cube of its waterline beam (page 9, item 9), "
     "36 ft, over four times its displaced volume (its displacement (page 9, item 1), "
     "2100 kips, over the water's density), 32812.5 ft^3: its centre of buoyancy lies "
     "below the waterline, and no water plane within its length and beam has more moment "
     "of inertia about its centreline than their rectangle's area all at its sides; a "
     "far higher KMT made the hull model's equivalent box so much wider than long that "
     "its roll added mass turned negative)."},
    {"YawTableMomentBelowFullPrecision",
     [](TPCM& t) {
       yaw_table(t);
       t.v1.AUXTRQ(2) = 1e-40f;
     },
     "The barge's yaw table moment 2 (AUXTRQ(2); YAWTBL turns the table on) is 1E-40; it must be a number from "
     "-999,999 to 999,999 ft-kips that is not too small to divide by."},
    {"TowpointBelowFullPrecision", [](TPCM& t) { t.v1.RACC(2, 1) = 1e-40f; },
     "The barge's towline attachment point's y (page 17, item 7) is 1E-40; it must be a number from -1,500 to 1,500 "
     "ft that is not too small to divide by (-1,500 and 1,500 ft are 5 times the waterline length (page 2, item 8), "
     "300 ft, either way of the centre of gravity along and across the vessel and of the keel in height, as the "
     "reports print the point's motions and the line's loads, which grow with that distance)."},
    {"SublineWeightBelowFullPrecision", [](TPCM& t) { t.DRYWT(1, 1) = 1e-40f; },
     "The dry weight of subline 1 of line type 1 (page 20, item 7) is 1E-40; it must be a number from -10 to 10 "
     "kips/ft that is 0 or at least 2.2205E-08 in magnitude."},
    // A line so light that its elements' drops, differences of secants over
    // the weight scaled by the horizontal load, are rounding noise: the
    // slope search of the towline failed at 1E-12 kips/ft.
    {"SublineWeightTooLightForItsDrop", [](TPCM& t) { t.WETWT(1, 1) = 1e-12f; },
     "The immersed weight of subline 1 of line type 1 (page 20, item 6) is 1E-12; it must be a number from -10 to 10 "
     "kips/ft that is 0 or at least 2.2205E-08 in magnitude."},
    {"SublineWeightAtTheLightest", [](TPCM& t) { t.WETWT(1, 1) = -kLightestLineWeight; }, ""},
    // Drag areas, which the barge models square: two of 1E-37 ft^2 lost the
    // tug's wave drag.
    {"CurrentAreaTooSmallToSquare", [](TPCM& t) { t.v1.XCURAR = 1e-37f; },
     "The barge's head-on current drag area (page 8, item 12) is 1E-37; it must be a number from 0 to 99,999.9 ft^2 "
     "that is 0 or at least 1.0843E-19 in magnitude."},
    {"SublineComplianceBelowFullPrecision", [](TPCM& t) { t.ALPHA(1, 1, 1) = -1e-40f; },
     "The compliance coefficient alpha 1 of subline 1 of line type 1 (page 20, item 12) is -1E-40; it must be a number "
     "from 0 to 0.1 that is not too small to divide by (0 and 0.1 are where the strain a1 T + a2 T^2 + a3 T^3 lies "
     "from 0 to 10 at every tension T up to the largest horizontal load of the line tables (page 17, item 2), 100 "
     "kips, and rises with the tension up to 100 times that load, 10000 kips, with the other coefficients as they are: "
     "no line shrinks under tension, and none stretches to 10 times its length; no line lengthens as its load grows "
     "less, and the line stages search tensions up to there)."},
    {"SublineComplianceOfZero", [](TPCM& t) { t.ALPHA(1, 1, 1) = 0.0f; }, ""},
    // A line's strain from 0 to 10 at every tension up to the tables'
    // largest load (100 kips): at the load, at a turn of the cubic, and
    // below 0 (a line that shrinks under tension).
    {"SublineStrainAtItsBound", [](TPCM& t) { t.ALPHA(1, 1, 1) = 0.1f; }, ""},
    {"SublineStrainBeyondItsBound", [](TPCM& t) { t.ALPHA(1, 1, 1) = 0.1000001f; },
     "The strain of subline 1 of line type 1 by its compliance coefficients alpha 1 to 3 (page 20, items 12 to 14) is "
     "10.00001 at a tension of 100 kips; it must be from 0 to 10 at every tension up to the largest horizontal load "
     "of the line tables (page 17, item 2), 100 kips: no line shrinks under tension, and none stretches to 10 times "
     "its length."},
    {"SublineStrainBeyondItsBoundAtATurn",
     [](TPCM& t) {
       t.ALPHA(1, 1, 1) = 1.0f;  // 1 T - 0.01 T^2: 25 at 50 kips, 0 at 100
       t.ALPHA(2, 1, 1) = -0.01f;
     },
     "The strain of subline 1 of line type 1 by its compliance coefficients alpha 1 to 3 (page 20, items 12 to 14) is "
     "25 at a tension of 50 kips; it must be from 0 to 10 at every tension up to the largest horizontal load of the "
     "line tables (page 17, item 2), 100 kips: no line shrinks under tension, and none stretches to 10 times its "
     "length."},
    {"SublineShrinkingUnderTension", [](TPCM& t) { t.ALPHA(3, 1, 1) = -1e-8f; },
     "The strain of subline 1 of line type 1 by its compliance coefficients alpha 1 to 3 (page 20, items 12 to 14) is "
     "-0.00944 at a tension of 100 kips; it must be from 0 to 10 at every tension up to the largest horizontal load "
     "of the line tables (page 17, item 2), 100 kips: no line shrinks under tension, and none stretches to 10 times "
     "its length."},
    {"SublineComplianceAtFullPrecision", [](TPCM& t) { t.ALPHA(1, 1, 1) = std::numeric_limits<float>::min(); }, ""},
    // A strain that rises with the tension at every tension, not only up
    // to the tables' largest load: its slope alpha1 + 2 alpha2 T + 3 alpha3
    // T^2 may touch 0 but not fall below it. The towline's 5.6E-06 per kip
    // less 5.502122E-08 per kip^2 peaks at 5.6E-06 / (2 x 5.502122E-08) =
    // 50.8895 kips; less 1E-10 per kip^3 it peaks at (5.6E-06 / 3E-10)^(1/2)
    // = 136.626 kips, beyond the tables' 100 kips with a strain inside the
    // range up to them.
    {"SublineStrainFallingPastAQuadraticPeak", [](TPCM& t) { t.ALPHA(2, 1, 1) = -5.502122e-08f; },
     "The strain of subline 1 of line type 1 by its compliance coefficients alpha 1 to 3 (page 20, items 12 to 14) is "
     "a strain that falls as the tension rises from 50.8895 kips (alpha 1 to 3: 5.6E-06, -5.502122E-08 and 0); it "
     "must be rising with the tension at every tension up to 100 times the largest horizontal load of the line "
     "tables (page 17, item 2), 10000 kips: no line lengthens as its load grows less, and the line stages search "
     "tensions up to there, where a falling strain gives the line a false shape, shortened by more load."},
    {"SublineStrainFallingBeyondTheTables", [](TPCM& t) { t.ALPHA(3, 1, 1) = -1e-10f; },
     "The strain of subline 1 of line type 1 by its compliance coefficients alpha 1 to 3 (page 20, items 12 to 14) is "
     "a strain that falls as the tension rises from 136.626 kips (alpha 1 to 3: 5.6E-06, 0 and -1E-10); it must be "
     "rising with the tension at every tension up to 100 times the largest horizontal load of the line tables (page "
     "17, item 2), 10000 kips: no line lengthens as its load grows less, and the line stages search tensions up to "
     "there, where a falling strain gives the line a false shape, shortened by more load."},
    // 2^-14 T - 3 x 2^-22 T^2 + 3 x 2^-30 T^3, exact in 32 bits: a slope of
    // 9 x 2^-30 (T - 256/3)^2, which touches 0 at 85.3333 kips. Alpha 2 one
    // unit (2^-44) lower splits the root by (6 x 2^-66)^(1/2) / (9 x 2^-30) =
    // 6^(1/2) / 72 = 0.0340 kips each way: it falls from 85.2993 kips.
    {"SublineStrainLevelAtADoubleRoot", [](TPCM& t) { strain_with_double_root(t, 0); }, ""},
    {"SublineStrainFallingJustPastADoubleRoot", [](TPCM& t) { strain_with_double_root(t, 1); },
     "The strain of subline 1 of line type 1 by its compliance coefficients alpha 1 to 3 (page 20, items 12 to 14) is "
     "a strain that falls as the tension rises from 85.2993 kips (alpha 1 to 3: 0.000061035156, -7.152558E-07 and "
     "2.7939677E-09); it must be rising with the tension at every tension up to 100 times the largest horizontal "
     "load of the line tables (page 17, item 2), 10000 kips: no line lengthens as its load grows less, and the line "
     "stages search tensions up to there, where a falling strain gives the line a false shape, shortened by more "
     "load."},
    {"SublineStrainOfAPureCubic",
     [](TPCM& t) {
       t.ALPHA(1, 1, 1) = 0.0f;
       t.ALPHA(3, 1, 1) = 1e-5f;  // a strain of 10 at 100 kips
     },
     ""},
    // The same peak in tonnes: 50.8895 x 0.45359237 = 23.0831 t.
    {"MetricSublineStrainFalling",
     [](TPCM& t) {
       t.ALPHA(2, 1, 1) = -5.502122e-08f;
       metric_tow(t);
     },
     "The strain of subline 1 of line type 1 by its compliance coefficients alpha 1 to 3 (page 20, items 12 to 14) is "
     "a strain that falls as the tension rises from 23.0831 t (alpha 1 to 3: 0.000012345883, -2.6742285E-07 and 0); it "
     "must be rising with the tension at every tension up to 100 times the largest horizontal load of the line "
     "tables (page 17, item 2), 4535.92 t: no line lengthens as its load grows less, and the line stages search "
     "tensions up to there, where a falling strain gives the line a false shape, shortened by more load."},
    // Every line type counted holds a subline: the towline's case counts one.
    {"LineTypesCountedBeyondThoseWithSublines", [](TPCM& t) { t.NTYP = 101; },
     "The number of line types (NTYP, which no page shows) is 101; it must be at most 1, the line types before line "
     "type 2, which holds no subline (NELEM(2), which no page shows, is 0): where no line type touches the bottom, the "
     "mean position search steps by a share of the shortest line type's length."},
    {"RegularWaveSlopeBelowFullPrecision",
     [](TPCM& t) {
       t.LSLPHT = 1;
       t.SLPHT = 1e-40f;
     },
     "The regular wave slope (page 25, item 4) is 1E-40; it must be a positive number up to "
     "11.2 degrees that is at least 1.0843E-19 in magnitude (11.2 degrees is the "
     "slope of a wave of 100 ft, the highest wave, at the longest wave period, wave period "
     "30 (page 25, item 2), 19.5 s, in 300 ft of water (page 1, item 4): the stages take "
     "the waves of each period as twice the slope over the wave number, highest at the "
     "longest period)."},
    // The regular wave of the line dynamics (word 448), which skip every
    // period of one that is not positive, shows its value whatever it is.
    {"RegularWaveHeightMinusFive", [](TPCM& t) { t.SLPHT = -5.0f; },
     "The regular wave height (page 25, item 4) is -5; it must be a positive number up to 100 ft that is at least "
     "1.0843E-19 in magnitude."},
    {"RegularWaveHeightMinusAMillion", [](TPCM& t) { t.SLPHT = -1e6f; },
     "The regular wave height (page 25, item 4) is -1000000; it must be a positive number up to 100 ft that is at "
     "least 1.0843E-19 in magnitude."},
    {"RegularWaveHeightNoNumber", [](TPCM& t) { t.SLPHT = kNaN; },
     "The regular wave height (page 25, item 4) is NaN; it must be a positive number up to 100 ft that is at least "
     "1.0843E-19 in magnitude."},
    {"RegularWaveHeightZero", [](TPCM& t) { t.SLPHT = 0.0f; },
     "The regular wave height (page 25, item 4) is 0; it must be a positive number up to 100 ft that is at least "
     "1.0843E-19 in magnitude."},
    {"RegularWaveHeightAtTheSmallestSquarable", [](TPCM& t) { t.SLPHT = kSmallestSquarable; }, ""},
    // With the line loads estimated from the spectra the line dynamics take
    // each heading's sea instead, and the vessel passes a calm regular wave.
    {"RegularWaveHeightZeroWithSpectralEstimates",
     [](TPCM& t) {
       t.RMSFLG = 1;
       t.SLPHT = 0.0f;
     },
     ""},
    {"RegularWaveHeightNegativeWithSpectralEstimates",
     [](TPCM& t) {
       t.RMSFLG = 1;
       t.SLPHT = -5.0f;
     },
     "The regular wave height (page 25, item 4) is -5; it must be a number from 0 to 100 ft."},
    // The page shows the word as the amplitude of the line extension, which
    // drives the line dynamics in place of the waves.
    {"LineExtensionAmplitudeZero",
     [](TPCM& t) {
       t.v1.LEXTND = 1;
       t.RMSFLG = 1;
       t.SLPHT = 0.0f;
     },
     "The line extension amplitude (page 25, item 4) is 0; it must be a positive number up to 100 ft that is at "
     "least 1.0843E-19 in magnitude."},
    // The line dynamics take the word as the extension's amplitude, a
    // length, whatever the height or slope switch: with only the line-load
    // transfer functions asked for, which no vessel pass runs beside, an
    // amplitude of 20 ft is taken with the switch at slope (as a slope it
    // would be beyond the steepest, 11.2 degrees), and one of 0 is refused
    // as the amplitude. Where the vessel passes run, which would take it as
    // a slope, the switch is refused instead.
    {"LineExtensionAmplitudeOfTwentyFeetWithTheSlopeSwitch", [](TPCM& t) { sloped_extension_alone(t, 20.0f); },
     ""},
    {"LineExtensionAmplitudeZeroWithTheSlopeSwitch", [](TPCM& t) { sloped_extension_alone(t, 0.0f); },
     "The line extension amplitude (page 25, item 4) is 0; it must be a positive number up to 100 ft that is at "
     "least 1.0843E-19 in magnitude."},
    {"MetricLineExtensionAmplitudeZeroWithTheSlopeSwitch",
     [](TPCM& t) {
       metric_tow(t);
       sloped_extension_alone(t, 0.0f);
     },
     "The line extension amplitude (page 25, item 4) is 0; it must be a positive number up to 30.48 m that is at "
     "least 1.0843E-19 in magnitude."},
    {"SlopeSwitchBesideTheLineExtension",
     [](TPCM& t) {
       sloped_extension_alone(t, 5.0f);
       t.ONLYLD = 0;
     },
     "The regular wave's height or slope switch (page 25, item 3) is 1; this program takes 0, the line extension "
     "amplitude (page 25, item 4) a length, as the line dynamics take it with the line extension (page 24, item 1) "
     "on, where the vessel passes would take it as a slope in degrees: its editor offers no item for the switch "
     "with the extension on and clears it on every draw of the regular wave page."},
    {"MetricRegularWaveHeightMinusFive",
     [](TPCM& t) {
       metric_tow(t);
       t.SLPHT = -5.0f;
     },
     "The regular wave height (page 25, item 4) is -5; it must be a positive number up to 30.48 m that is at least "
     "1.0843E-19 in magnitude."},
    {"MetricRegularWaveHeightNoNumber",
     [](TPCM& t) {
       metric_tow(t);
       t.SLPHT = kNaN;
     },
     "The regular wave height (page 25, item 4) is NaN; it must be a positive number up to 30.48 m that is at least "
     "1.0843E-19 in magnitude."},
    {"MetricRegularWaveHeightZero",
     [](TPCM& t) {
       metric_tow(t);
       t.SLPHT = 0.0f;
     },
     "The regular wave height (page 25, item 4) is 0; it must be a positive number up to 30.48 m that is at least "
     "1.0843E-19 in magnitude."},
    {"MetricLineExtensionAmplitudeZero",
     [](TPCM& t) {
       metric_tow(t);
       t.v1.LEXTND = 1;
       t.SLPHT = 0.0f;
     },
     "The line extension amplitude (page 25, item 4) is 0; it must be a positive number up to 30.48 m that is at "
     "least 1.0843E-19 in magnitude."},
    {"RegularWaveSlopeNegative",
     [](TPCM& t) {
       t.LSLPHT = 1;
       t.SLPHT = -5.0f;
     },
     "The regular wave slope (page 25, item 4) is -5; it must be a positive number up to 11.2 "
     "degrees that is at least 1.0843E-19 in magnitude (11.2 degrees is the slope of a wave of 100 ft, the highest "
     "wave, at the longest wave period, wave period 30 (page 25, item 2), 19.5 s, in 300 ft of water "
     "(page 1, item 4): the stages take the waves of each period as twice the slope over "
     "the wave number, highest at the longest period)."},
    {"RegularWaveSlopeZero",
     [](TPCM& t) {
       t.LSLPHT = 1;
       t.SLPHT = 0.0f;
     },
     "The regular wave slope (page 25, item 4) is 0; it must be a positive number up to 11.2 "
     "degrees that is at least 1.0843E-19 in magnitude (11.2 degrees is the slope of a wave of 100 ft, the highest "
     "wave, at the longest wave period, wave period 30 (page 25, item 2), 19.5 s, in 300 ft of water "
     "(page 1, item 4): the stages take the waves of each period as twice the slope over "
     "the wave number, highest at the longest period)."},
    {"RegularWaveSlopeZeroWithSpectralEstimates",
     [](TPCM& t) {
       t.LSLPHT = 1;
       t.RMSFLG = 1;
       t.SLPHT = 0.0f;
     },
     ""},
    // The user's low-frequency dampings (words 1676-1678, switched on by
    // 1911-1913), which the low-frequency stage divides by: the checks
    // refuse one that is not positive, the judge one below the least whose
    // slow motions the reports print; the checks' refusal states the
    // judge's range, naming the damping as the judge does.
    {"SurgeLowFrequencyDampingZero",
     [](TPCM& t) {
       t.v1.LSGLFD = 1;
       t.v1.SGLFDP = 0.0f;
     },
     "The case has fatal warnings and cannot be run; the first: A user-specified low-frequency damping is "
     "nonpositive. The surge low-frequency damping (page 21, item 3) is 0; it must be a number from 0.1 to "
     "999,999."},
    {"SwayLowFrequencyDampingNegative",
     [](TPCM& t) {
       t.v1.LSWLFD = 1;
       t.v1.SWLFDP = -0.01f;
     },
     "The case has fatal warnings and cannot be run; the first: Nonpositive user-specified low-frequency damping "
     "coefficient. The sway low-frequency damping (page 21, item 5) is -0.01; it must be a number from 0.1 to "
     "999,999."},
    {"YawLowFrequencyDampingHuge",
     [](TPCM& t) {
       t.v1.LYWLFD = 1;
       t.v1.YWLFDP = 1e7f;
     },
     "The yaw low-frequency damping (page 21, item 7) is 1E+07; it must be a number from 0.1 to 999,999."},
    {"YawLowFrequencyDampingAtItsBound",
     [](TPCM& t) {
       t.v1.LYWLFD = 1;
       t.v1.YWLFDP = 999999.0f;
     },
     ""},
    {"TugsHeaveDampingZero",
     [](TPCM& t) {
       t.v2.LHVDMP = 1;
       t.v2.HVDAMP = 0.0f;
     },
     "The case has fatal warnings and cannot be run; the first: Nonpositive user-specified damping coefficient. The "
     "tug's heave damping (page 11, item 2) is 0; it must be a positive number up to 9,999.9."},
    // The user's heave, pitch and roll dampings print in F6.1 as the
    // natural dampings of the vessel reports.
    {"TugsHeaveDampingHuge",
     [](TPCM& t) {
       t.v2.LHVDMP = 1;
       t.v2.HVDAMP = 1e7f;
     },
     "The tug's heave damping (page 11, item 2) is 1E+07; it must be a positive number up to 9,999.9."},
    {"BargesPitchDampingJustBeyondItsBound",
     [](TPCM& t) {
       t.v1.LPTDMP = 1;
       t.v1.PTDAMP = 10000.0f;
     },
     "The barge's pitch damping (page 4, item 4) is 10000; it must be a positive number up to 9,999.9."},
    {"MetricTugsRollDampingJustBeyondItsBound",
     [](TPCM& t) {
       metric_tow(t);
       t.v2.LRLDMP = 1;
       t.v2.RLDAMP = 10000.0f;
     },
     "The tug's roll damping (page 11, item 6) is 10000; it must be a positive number up to 9,999.9."},
    {"DampingsAtTheirBounds",
     [](TPCM& t) {
       for (VesselBlock* v : {&t.v1, &t.v2}) {
         v->LHVDMP = v->LPTDMP = v->LRLDMP = 1;
         v->HVDAMP = v->PTDAMP = v->RLDAMP = 9999.9f;
       }
     },
     ""},
    // A sea's height where the sea is on: positive in the checks and the
    // judge; the export prints one of a sea that is off, of no sign.
    {"SeaHeightNegative",
     [](TPCM& t) {
       testing::sea_from_ahead(t);
       t.SWHT(1) = -5.0f;
     },
     "The case has fatal warnings and cannot be run; the first: Irregular wave specification problem. Check for: - "
     "A nonpositive significant wave height. - A nonpositive peak period. The significant wave height (page 26, "
     "item 6) is -5; it must be a positive number up to 100 ft that is at least 1.0843E-19 in magnitude."},
    {"MetricSeaHeightBeyondItsBound",
     [](TPCM& t) {
       metric_tow(t);
       testing::sea_from_ahead(t);
       t.SWHT(1) = 30.49f;
     },
     "The significant wave height (page 26, item 6) is 30.49; it must be a positive number up to 30.48 m that is at "
     "least 1.0843E-19 in magnitude."},
    {"MetricSeaHeightAtItsBound",
     [](TPCM& t) {
       metric_tow(t);
       testing::sea_from_ahead(t);
       t.SWHT(1) = 30.48f;
     },
     ""},
    {"ExportedSwellHeightNegative",
     [](TPCM& t) {
       export_without_wind(t);
       t.SWELHT = -5.0f;
     },
     "The swell height (page 27, item 6) is -5; it must be a number from 0 to 100 ft."},
    {"ExportedSwellHeightZero",
     [](TPCM& t) {
       export_without_wind(t);
       t.SWELHT = 0.0f;
     },
     ""},
    // Wave heights and angles from the square root of the smallest normal
    // real on: a Pierson-Moskowitz sea of 1E-37 ft overflowed the square of
    // its peak frequency, a spread sea's sector of 1.2E-38 degrees filled
    // the reports with non-numbers.
    {"SeaHeightTooSmallToSquare",
     [](TPCM& t) {
       testing::sea_from_ahead(t);
       t.SWHT(1) = 1e-37f;
     },
     "The significant wave height (page 26, item 6) is 1E-37; it must be a positive number up to 100 ft that is at "
     "least 1.0843E-19 in magnitude."},
    {"SeaHeightAtTheSmallestSquarable",
     [](TPCM& t) {
       testing::sea_from_ahead(t);
       t.SWHT(1) = kSmallestSquarable;
     },
     ""},
    {"SpreadSectorTooSmallToDivideBy",
     [](TPCM& t) {
       testing::sea_from_ahead(t);
       t.LSPRED = 1;
       t.ANGSEC = 1.2e-38f;
     },
     "The spreading sector (page 26, item 22) is 1.2E-38; it must be a positive number up to 720 degrees that is at "
     "least 1.0843E-19 in magnitude."},
    {"SpreadSectorAtTheSmallestSquarable",
     [](TPCM& t) {
       testing::sea_from_ahead(t);
       t.LSPRED = 1;
       t.ANGSEC = kSmallestSquarable;
     },
     ""},
    {"HeadingAtTheSmallestSquarable",
     [](TPCM& t) {
       testing::swell_toward_150(t);
       t.SWLHDG = -kSmallestSquarable;
     },
     ""},
};

class JudgedWords : public ::testing::TestWithParam<Judged> {};

TEST_P(JudgedWords, RefusedWhereReadAndOutOfRange) {
  const Judged& j = GetParam();
  testing::ConsoleSession session;
  testing::new_case();
  testing::valid_tow();
  j.change(tpcm);
  testing::write_case_files();
  const std::optional<platform::ProgramStop> stop =
      testing::stop_of([] { prepare_case(RunOptions{true, false}); });
  if (std::string(j.refusal).empty()) {
    EXPECT_FALSE(stop.has_value()) << stop->cause;
  } else {
    ASSERT_TRUE(stop.has_value());
    EXPECT_EQ(stop->status, kExitCaseNotRun);
    EXPECT_EQ(stop->cause, j.refusal);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, JudgedWords, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

// The refusal of the valid tow changed by CHANGE, as "harlox -s" prepares
// it; "" when it is not refused.
std::string refusal_of(void (*change)(TPCM&)) {
  testing::new_case();
  testing::valid_tow();
  change(tpcm);
  testing::write_case_files();
  const std::optional<platform::ProgramStop> stop =
      testing::stop_of([] { prepare_case(RunOptions{true, false}); });
  if (!stop) return "";
  EXPECT_EQ(stop->status, kExitCaseNotRun);
  return stop->cause;
}

// Every range, in either unit system, refuses a nonzero magnitude below its
// smallest and takes the smallest itself and zero where its limits hold
// them: the smallest normal 32-bit real (FLT_MIN), for wave heights, angles
// and the drag areas the square root of it rounded up, and for a subline's
// weights 2^-52 of the largest table load over the line solver's height
// tolerance, rounded up. The refusal of such a value adds to what the value
// must be, once, that it is not too small to divide by, or the smallest
// magnitude; a value of a sign the range does not take is refused for its
// limits alone, but a positive range whose smallest magnitude is its own
// bound (a wave height, a sector, the A.P.I. parameter) states that bound
// for every value it refuses, so that no value it calls positive is
// refused again for its precision.
TEST(JudgedWordRefusal, NothingBelowFullPrecision) {
  constexpr float kSmallest = std::numeric_limits<float>::min();
  EXPECT_EQ(value_text(kSmallestSquarable), "1.0843E-19");
  EXPECT_GE(kSmallestSquarable * kSmallestSquarable, kSmallest);
  // The five digits of the bound, rounded down, would not do.
  EXPECT_LT(static_cast<double>(1.0842e-19f) * 1.0842e-19f, kSmallest);
  const double drop_rounding = std::ldexp(1.0, -52) * static_cast<double>(kLargestValue) / 0.01;
  EXPECT_EQ(value_text(kLightestLineWeight), "2.2205E-08");
  EXPECT_GE(static_cast<double>(kLightestLineWeight), drop_rounding);
  EXPECT_LT(static_cast<double>(2.2204e-8f), drop_rounding);
  const std::string divide = " that is not too small to divide by";
  for (std::int32_t units : {kUnitsEnglish, kUnitsMetric}) {
    for (int i = 0; i <= static_cast<int>(Range::BeamShadowFactor); ++i) {
      const Range range = static_cast<Range>(i);
      SCOPED_TRACE("range " + std::to_string(i) + (units == kUnitsMetric ? " metric" : " English"));
      const bool squares = range == Range::WaveHeight || range == Range::NonNegativeWaveHeight ||
                           range == Range::Angle || range == Range::PositiveAngle ||
                           range == Range::NonNegativeAngle || range == Range::Area;
      const float least = smallest_magnitude(range);
      EXPECT_EQ(least, squares                           ? kSmallestSquarable
                       : range == Range::LineWeight   ? kLightestLineWeight
                       : range == Range::ApiParameter ? kLeastApiParameter
                                                      : kSmallest);
      const Limits l = limits_of(range, units);
      const auto held = [&](float x) { return x <= l.high && (l.open ? x > l.low : x >= l.low); };
      EXPECT_EQ(accepts(range, units, 0.0f), held(0.0f));
      EXPECT_EQ(accepts(range, units, least), held(least));
      EXPECT_EQ(accepts(range, units, -least), held(-least));
      std::string within = within_text(range, units);
      if (within.ends_with(divide)) within.erase(within.size() - divide.size());
      const std::string at_least = "at least " + value_text(least) + " in magnitude";
      const std::string suffix = least == kSmallest ? divide
                                 : held(0.0f)       ? " that is 0 or " + at_least
                                                    : " that is " + at_least;
      const float below[] = {1e-40f, -1e-40f, std::numeric_limits<float>::denorm_min(), std::nextafter(least, 0.0f),
                             -std::nextafter(least, 0.0f)};
      for (float x : below) {
        SCOPED_TRACE(x);
        EXPECT_FALSE(accepts(range, units, x));
        const std::string value = value_text(x, ValueDigits::Exact);
        const bool sign_held = held(std::copysign(least, x));
        const bool least_stated = least != kSmallest && !held(0.0f);
        const std::string must = within + (sign_held || least_stated ? suffix : "");
        EXPECT_EQ(outside_text(range, units, x).substr(0, 3 + value.size()), "is " + value);
        EXPECT_TRUE(outside_text(range, units, x).ends_with("; it must be " + must)) << outside_text(range, units, x);
      }
    }
  }
}

// A refusal names the value it refuses, as a switch's does: no number, an
// infinity and a value beyond the range each read differently.
TEST(JudgedWordRefusal, NamesTheValue) {
  struct Row {
    float value;
    const char* is;
  };
  const Row rows[] = {
      {kNaN, "is NaN"},
      {kInf, "is +Inf"},
      {-kInf, "is -Inf"},
      {1e6f, "is 1000000"},
      {720.0001f, "is 720.0001"},  // beside the bound, not rounded onto it
  };
  for (const Row& r : rows) {
    testing::ConsoleSession session;
    static float value;
    value = r.value;
    EXPECT_EQ(refusal_of([](TPCM& t) {
                yaw_table(t);
                t.v1.EQLYAW = value;
              }),
              std::string("The barge's yaw table's equilibrium yaw (EQLYAW; YAWTBL turns the table on) ") + r.is +
                  "; it must be a number from -720 to 720 degrees.")
        << r.value;
  }
}

// The cause "harlox -s" stops the case in tpcm for, as it is; "" when
// the case is accepted.
std::string cause_of_tpcm() {
  testing::write_case_files();
  return testing::stop_of([] { prepare_case(RunOptions{true, false}); }).value_or(platform::ProgramStop{}).cause;
}

using testing::beyond;
using testing::typed;

// Every range in either unit system states bounds that are taken when
// typed as stated (a closed end), or refused with every value beyond them
// taken (an open one), and one unit of their last digit further out is
// refused: each stated bound is the outermost value of its precision the
// range takes. A bound converted from English units is rounded inward where
// its nearest text is not taken: 168.7 ft/s is 51.4197578 m/s, stated 51.41
// (51.42 was refused typed), the metric page's 100.0384 knots 100.03 (100.04
// knots, 51.42056 m/s, was refused), 124.9 lbs/ft^3 2,000.706 kgw/m^3,
// stated 2,000.7.
TEST(JudgedWordRefusal, StatedBoundsAreTakenWhenTyped) {
  const std::regex stated(R"(^a (?:number from (\S+) to (\S+)|positive number up to (\S+)|number above (\S+) up to (\S+)))");
  const std::regex knots(R"(\((\S+) to (\S+) knots on its page\))");
  for (std::int32_t units : {kUnitsEnglish, kUnitsMetric}) {
    for (int i = 0; i <= static_cast<int>(Range::BeamShadowFactor); ++i) {
      const Range range = static_cast<Range>(i);
      const std::string within = within_text(range, units);
      SCOPED_TRACE(within + (units == kUnitsMetric ? " (metric)" : " (English)"));
      const auto takes = [&](float x) { return accepts(range, units, x); };
      std::smatch m;
      ASSERT_TRUE(std::regex_search(within, m, stated));
      const std::string high = m[2].matched ? m[2].str() : m[3].matched ? m[3].str() : m[5].str();
      EXPECT_TRUE(takes(typed(high)));
      EXPECT_FALSE(takes(beyond(high, 1.0)));
      if (m[1].matched) {
        EXPECT_TRUE(takes(typed(m[1].str())));
        EXPECT_FALSE(takes(beyond(m[1].str(), -1.0)));
      } else if (m[4].matched) {
        EXPECT_FALSE(takes(typed(m[4].str())));
        EXPECT_TRUE(takes(beyond(m[4].str(), 1.0)));
      }
      // The page stores knots typed times its knot.
      if (range != Range::VesselSpeed) continue;
      ASSERT_TRUE(std::regex_search(within, m, knots));
      for (const auto& [text, sign] : {std::pair{m[1].str(), -1.0}, std::pair{m[2].str(), 1.0}}) {
        EXPECT_TRUE(takes(speed_of(typed(text), units))) << text;
        EXPECT_FALSE(takes(speed_of(beyond(text, sign), units))) << text;
      }
    }
  }
}

// The bounds the run's other refusals compute are taken when typed as
// stated, and one unit of their last digit beyond them is refused, in
// either unit system: a swell's period within half a step of the wave
// periods, also of a grid whose bounds are no round number (4.1 to 12.8 s
// by 0.3: 3.95 to below 12.95 s), the proportions of a waterline (sqrt(2^23)
// = 2,896.3094: 2,896.31 was refused typed), the storm's duration.
TEST(JudgedWordRefusal, ComputedBoundsAreTakenWhenTyped) {
  struct Row {
    const char* name;
    void (*on)(TPCM&);           // brings the word in
    float* (*word)(TPCM&);       // the word
    float refused;               // a value it refuses
    const char* bounds;          // the refusal's bounds: (least) and (greatest or below)
    bool below;                  // the second bound is excluded
    const char* refusal;         // words of the refusal: the word, or its place in a refusal of several
  };
  const Row rows[] = {
      {"swell period", testing::swell_toward_150, [](TPCM& t) { return &t.SWELPD; }, 25.0f,
       R"(at least (\S+) and below (\S+) s)", true, "(page 27, item 7)"},
      {"swell period on an uneven grid",
       [](TPCM& t) {
         testing::swell_toward_150(t);
         for (std::int32_t i = 1; i <= 30; ++i) t.T(i) = 4.1f + 0.3f * static_cast<float>(i - 1);
         t.SWELPD = 10.0f;
       },
       [](TPCM& t) { return &t.SWELPD; }, 25.0f, R"(at least (\S+) and below (\S+) s)", true, "(page 27, item 7)"},
      // A barge a foot wide, whose KMT its beam then bounds by its draft,
      // its VKG below that, and whose displacement fits the equivalent box
      // that KMT allows.
      {"waterline proportions",
       [](TPCM& t) {
         t.v1.BWL = 1.0f;
         t.v1.DISPL = 250.0f;
         t.v1.VKMT = t.v1.DRAFT;
         t.v1.VKG = 0.5f * t.v1.DRAFT;
       },
       [](TPCM& t) { return &t.v1.LWL; }, 3000.0f,
       R"(()more than (\S+) times)", false, "The barge's waterline length and beam"},
      {"storm duration", [](TPCM&) {}, [](TPCM& t) { return &t.DURATN; }, 100.0f,
       R"(at least (\S+) and below (\S+) hours)", true, "The storm duration"},
  };
  testing::ConsoleSession session;
  for (const Row& r : rows) {
    for (const bool metric : {false, true}) {
      SCOPED_TRACE(std::string(r.name) + (metric ? " (metric)" : " (English)"));
      testing::new_case();
      testing::valid_tow();
      if (metric) {
        ASSERT_TRUE(convert_case_units());
      }
      r.on(tpcm);
      ASSERT_EQ(cause_of_tpcm(), "");
      const auto refused = [&](float x) {
        *r.word(tpcm) = x;
        return cause_of_tpcm().find(r.refusal) != std::string::npos;
      };
      ASSERT_TRUE(refused(r.refused));
      const std::string cause = cause_of_tpcm();
      std::smatch m;
      ASSERT_TRUE(std::regex_search(cause, m, std::regex(r.bounds))) << cause;
      if (m[1].length() > 0) {
        EXPECT_FALSE(refused(typed(m[1].str()))) << cause;
        EXPECT_TRUE(refused(beyond(m[1].str(), -1.0))) << cause;
      }
      // A greatest bound is taken; below an excluded one every value is.
      const std::string high = m[2].str();
      EXPECT_FALSE(refused(r.below ? std::nextafter(typed(high), 0.0f) : typed(high))) << cause;
      EXPECT_TRUE(refused(beyond(high, 1.0))) << cause;
    }
  }
}

// The valid tow changed by ON and then, where METRIC, converted to metric
// units, accepted as it is.
void valid_tow_with(void (*on)(TPCM&), bool metric) {
  testing::new_case();
  testing::valid_tow();
  on(tpcm);
  if (metric) {
    ASSERT_TRUE(convert_case_units());
  }
  ASSERT_EQ(cause_of_tpcm(), "");
}

// A compliance coefficient's refusal states the values that keep the strain
// both from 0 to 10 up to the line tables' largest load and rising up to
// the tensions the line stages search, 100 times that load (10,000 kips,
// 4,535.92 t): each coefficient's least, given the other two, is where the
// strain's slope a1 + 2 a2 T + 3 a3 T^2 first reaches 0 at that tension.
// The least stated is taken when typed, one unit of its last digit lower is
// refused, in either unit system.
TEST(JudgedWordRefusal, ComplianceEndsKeepTheStrainRisingWhereSearched) {
  struct Row {
    const char* name;
    void (*on)(TPCM&);                    // the other two coefficients
    std::int32_t alpha;                   // the coefficient refused
    double (*least)(double S, const TPCM& t);  // its least, S the searched tension
  };
  const Row rows[] = {
      {"alpha 1 under a falling square",
       [](TPCM& t) {
         t.ALPHA(1, 1, 1) = 0.0025f;
         t.ALPHA(2, 1, 1) = -1e-7f;
       },
       1,
       [](double S, const TPCM& t) { return -2.0 * t.ALPHA(2, 1, 1) * S; }},
      {"alpha 2 of a concave rope", [](TPCM& t) { t.ALPHA(1, 1, 1) = 0.0025f; }, 2,
       [](double S, const TPCM& t) { return -t.ALPHA(1, 1, 1) / (2.0 * S); }},
      {"alpha 3 of a concave rope", [](TPCM& t) { t.ALPHA(1, 1, 1) = 0.0025f; }, 3,
       [](double S, const TPCM& t) { return -t.ALPHA(1, 1, 1) / (3.0 * S * S); }},
  };
  testing::ConsoleSession session;
  for (const bool metric : {false, true}) {
    for (const Row& r : rows) {
      SCOPED_TRACE((metric ? "metric, " : "English, ") + std::string(r.name));
      valid_tow_with(r.on, metric);
      if (::testing::Test::HasFatalFailure()) return;
      float& word = tpcm.ALPHA(r.alpha, 1, 1);
      const auto cause_at = [&](float x) {
        word = x;
        return cause_of_tpcm();
      };
      const std::string cause = cause_at(-1e30f);
      const std::string start = "The compliance coefficient alpha " + std::to_string(r.alpha) + " of subline 1";
      ASSERT_TRUE(cause.starts_with(start)) << cause;
      std::smatch m;
      ASSERT_TRUE(std::regex_search(cause, m, std::regex(R"(it must be a number from (\S+) to )"))) << cause;
      const std::string low = m[1].str();
      const double S = 100.0 * tpcm.v1.TLOAD;
      EXPECT_NEAR(typed(low), r.least(S, tpcm), std::fabs(typed(low) - beyond(low, -1.0))) << cause;
      EXPECT_EQ(cause_at(typed(low)), "") << cause;
      EXPECT_NE(cause_at(beyond(low, -1.0)), "") << cause;
    }
  }
}

// The tables' largest load sets the tensions the line stages search, 100
// times it: a concave rope whose strain falls from 10,000.08 kips bounds it
// to that over 100, stated inward as 100 kips (English) and taken typed.
TEST(JudgedWordRefusal, LargestTableLoadKeepsTheStrainRisingWhereSearched) {
  testing::ConsoleSession session;
  for (const bool metric : {false, true}) {
    SCOPED_TRACE(metric ? "metric" : "English");
    valid_tow_with(
        [](TPCM& t) {
          t.ALPHA(1, 1, 1) = 0.0025f;
          t.ALPHA(2, 1, 1) = -0.0025f / (2.0f * 10000.08f);
        },
        metric);
    if (::testing::Test::HasFatalFailure()) return;
    // Where the strain's slope a1 + 2 a2 T turns negative, in the case's units.
    const double falls = -static_cast<double>(tpcm.ALPHA(1, 1, 1)) / (2.0 * tpcm.ALPHA(2, 1, 1));
    const auto cause_at = [](float x) {
      tpcm.v1.TLOAD = x;
      return cause_of_tpcm();
    };
    const std::string cause = cause_at(2e6f);
    std::smatch m;
    ASSERT_TRUE(std::regex_search(cause, m, std::regex(R"(it must be a number above \S+ up to (\S+) (kips|t) )")))
        << cause;
    const std::string high = m[1].str();
    EXPECT_NE(cause.find("rises with the tension up to 100 times it"), std::string::npos) << cause;
    EXPECT_LE(typed(high), falls / 100.0) << cause;
    EXPECT_GE(typed(high), falls / 100.0 - std::fabs(beyond(high, 1.0) - typed(high))) << cause;
    EXPECT_EQ(cause_at(typed(high)), "") << cause;
    EXPECT_NE(cause_at(static_cast<float>(falls / 100.0 * 1.0001)), "") << cause;
  }
}

// The hull particulars the stages divide by (those the editor's checks
// let through: a water plane area or draft they refuse first, naming its
// value) and the storm duration are refused as every judged word is,
// showing the value: no number, either
// infinity (the positive one never called nonpositive), zero, a negative
// value, one too small for full 32-bit precision, one beyond the range. A
// waterline the added mass cannot be computed for shows its length and
// beam and how far apart they may be: the integral takes twice the squared
// ratio of the two in intervals, at most 2^24, so neither may exceed the
// other more than sqrt(2^23) = 2,896.3094 times, stated 2,896.3.
TEST(JudgedWordRefusal, ParticularsAndStormShowTheValue) {
  struct Word {
    const char* name;      // the refusal's start, up to the value
    float* (*word)(TPCM&);
    const char* must;      // what the value must be
    const char* reasons;   // of the ends the hull's other words set
  };
  // The barge's box, 300 by 90 by 15 ft, bounds its displacement from below,
  // and its displaced volume the box's sides from above.
  const Word words[] = {
      {"The barge's displacement (page 2, item 1) is ", [](TPCM& t) { return &t.v1.DISPL; },
       "a number from 1296 to 99977.1 kips",
       " (1296 kips is the displacement whose displaced volume (the displacement over the water's density) fills 0.05 "
       "of its box, 405000 ft^3, its waterline length (page 2, item 8), 300 ft, times its waterline beam (page 2, item "
       "9), 90 ft, times its mean draft (page 2, item 10), 15 ft: the hull models take the added masses and the drag "
       "of its hull from the box's sides; 99977.1 kips is where its KMT (page 2, item 2), 50 ft, is within what its "
       "water plane can give (at most its mean draft plus its waterline length times the cube of its waterline beam "
       "over four times its displaced volume), with its other words as they are)"},
      {"The barge's waterline length (page 2, item 8) is ", [](TPCM& t) { return &t.v1.LWL; },
       "a number from 69.0158 to 5324.07 ft",
       " (69.0158 ft is where its KMT (page 2, item 2), 50 ft, is within what its water plane can give (at most its "
       "mean draft plus its waterline length times the cube of its waterline beam over four times its displaced "
       "volume), with its other words as they are; 5324.07 ft is the longest side its box may have, with its "
       "waterline beam (page 2, item 9), 90 ft, and its mean draft (page 2, item 10), 15 ft, for its displaced volume "
       "(its displacement (page 2, item 1), 23000 kips, over the water's density), 359375 ft^3, to fill 0.05 of it: "
       "the hull models take the added masses and the drag of its hull from the box's sides)"},
      {"The tug's waterline beam (page 9, item 9) is ", [](TPCM& t) { return &t.v2.BWL; },
       "a number from 17.6183 to 390.625 ft",
       " (17.6183 ft is where its KMT (page 9, item 2), 19 ft, is within what its water plane can give (at most its "
       "mean draft plus its waterline length times the cube of its waterline beam over four times its displaced "
       "volume), with its other words as they are; 390.625 ft is the longest side its box may have, with its waterline length (page 9, item 8), 120 ft, and its "
       "mean draft (page 9, item 10), 14 ft, for its displaced volume (its displacement (page 9, item 1), 2100 kips, "
       "over the water's density), 32812.5 ft^3, to fill 0.05 of it: the hull models take the added masses and the "
       "drag of its hull from the box's sides)"},
  };
  struct Value {
    float x;
    const char* text;
  };
  const Value values[] = {{kNaN, "NaN"}, {kInf, "+Inf"}, {-kInf, "-Inf"}, {0.0f, "0"}, {-5.0f, "-5"}, {1e10f, "1E+10"}};
  testing::ConsoleSession session;
  for (const Word& w : words) {
    for (const Value& v : values) {
      SCOPED_TRACE(std::string(w.name) + v.text);
      testing::new_case();
      testing::valid_tow();
      *w.word(tpcm) = v.x;
      EXPECT_EQ(cause_of_tpcm(), std::string(w.name) + v.text + "; it must be " + w.must + w.reasons + ".");
    }
    testing::new_case();
    testing::valid_tow();
    *w.word(tpcm) = 1e-40f;
    EXPECT_EQ(cause_of_tpcm(), std::string(w.name) + "1E-40; it must be " + w.must +
                                   " that is not too small to divide by" + w.reasons + ".");
  }
  // The storm duration the low-frequency stage reads.
  const std::string storm_must =
      "; it must be at least 0.05 and below 99.95 hours, as the reports print it to a tenth of an hour in a field "
      "that holds at most 99.9, where a shorter storm would read 0.0.";
  const Value durations[] = {{kNaN, "NaN"},     {kInf, "+Inf"},         {-kInf, "-Inf"},       {0.0f, "0 hours"},
                             {-5.0f, "-5 hours"}, {100.0f, "100 hours"}, {1e-40f, "1E-40 hours"}};
  for (const Value& v : durations) {
    SCOPED_TRACE(std::string("storm duration ") + v.text);
    testing::new_case();
    testing::valid_tow();
    tpcm.DURATN = v.x;
    EXPECT_EQ(cause_of_tpcm(), std::string("The storm duration (page 28, item 51) is ") + v.text + storm_must);
  }
  // A waterline length beyond the range rather than too eccentric.
  testing::new_case();
  testing::valid_tow();
  tpcm.v1.LWL = 1e6f;
  EXPECT_EQ(cause_of_tpcm(), std::string(words[1].name) + "1000000; it must be " + words[1].must + words[1].reasons + ".");
  // A waterline a thousandth of a foot wide, within the range.
  testing::new_case();
  testing::valid_tow();
  tpcm.v1.LWL = 300.0f;
  tpcm.v1.BWL = 0.001f;
  EXPECT_EQ(cause_of_tpcm(),
            "The barge's waterline length and beam (page 2, items 8 and 9) are 300 and 0.001 ft, too eccentric for "
            "its added mass to be computed: neither may exceed the other more than 2,896.3 times.");
}

// A bound set by the quantity itself (an applied or positioning force, a
// force's spectral density or damping, a line's weight, the water's
// density, the highest wave, the fastest vessel) is one quantity in both
// unit systems: a word at either English bound, converted to metric by the
// editor, is accepted, and one a step beyond the converted value is refused
// with the metric bounds, which are the English ones times the conversion
// factors (1 kip = 0.45359237 t, 1 ft = 0.3048 m) as the editor's 32-bit
// factors give them.
TEST(JudgedWordRefusal, ForceBounds) {
  struct Row {
    const char* name;
    void (*on)(TPCM&);         // brings the word in
    float* (*word)(TPCM&);     // the word
    float english_low;         // its English bounds
    float english_high;
    const char* metric_must;   // what the metric refusal says it must be
  };
  const Row rows[] = {
      {"applied force", [](TPCM& t) { t.v1.AUXFRC = 1; }, [](TPCM& t) { return &t.v1.XVFRC; }, -1000.0f, 1000.0f,
       "a number from -453.59 to 453.59 t"},  // 1000 x 0.45359237
      {"positioning force",
       [](TPCM& t) {
         t.v2.DPRFLG = 1;
         t.v2.DPXSPR = t.v2.DPYSPR = 1.0f;
       },
       [](TPCM& t) { return &t.v2.DPYFRC; }, -1000.0f, 1000.0f, "a number from -453.59 to 453.59 t"},
      {"force's spectral density",
       [](TPCM& t) {
         t.v1.AUXFRC = 1;
         t.v1.XVFRC = 10.0f;
       },
       [](TPCM& t) { return &t.v1.SPECF1; }, 0.0f, 500.0f, "a number from 0 to 102.87 t^2 s"},  // 500 x 0.45359237^2
      // The export prints the swell, on or off (a swell that is on must be
      // higher than 0).
      {"swell height", export_without_wind, [](TPCM& t) { return &t.SWELHT; }, 0.0f, 100.0f,
       "a number from 0 to 30.48 m"},
      {"line weight", [](TPCM&) {}, [](TPCM& t) { return &t.DRYWT(1, 1); }, -10.0f, 10.0f,
       "a number from -14.88 to 14.88 t/m"},  // 10 x 0.45359237 / 0.3048
      // A user force's linear damping, whose share of each mode's critical
      // damping the low-frequency report prints.
      {"force's damping", [](TPCM& t) { t.v1.AUXFRC = 1; }, [](TPCM& t) { return &t.v1.FEXDP1; }, 0.0f, 10000.0f,
       "a number from 0 to 14,881.64 t/(m/s)"},  // 10000 x 0.45359237 / 0.3048
      {"water density", [](TPCM&) {}, [](TPCM& t) { return &t.DWATR; }, 31.2f, 124.9f,
       "a number from 499.78 to 2,000.7 kgw/m^3"},  // 31.2 and 124.9 x 16.018463: 499.776 and 2,000.706
      // 100 knots of the English page's 1.687 ft/s: 168.7 ft/s, x 0.3048 =
      // 51.41976 m/s, which the metric page (0.514 m/s a knot) shows as
      // 100.0384 knots. Its old metric bound, 100 x 0.514 = 51.4 m/s,
      // refused the conversion of every English speed above 168.64 ft/s.
      // The refusal states the bounds a typed value keeps: 51.41 m/s and
      // 100.03 knots (51.415 m/s), not 51.42 and 100.04 (51.421 m/s).
      {"vessel speed", [](TPCM&) {}, [](TPCM& t) { return &t.v1.VFWD; }, -168.7f, 168.7f,
       "a number from -51.41 to 51.41 m/s (-100.03 to 100.03 knots on its page)"},
      {"tug's speed", [](TPCM&) {}, [](TPCM& t) { return &t.v2.VFWD; }, -168.7f, 168.7f,
       "a number from -51.41 to 51.41 m/s (-100.03 to 100.03 knots on its page)"},
  };
  for (const Row& r : rows) {
    for (const bool high : {false, true}) {
      SCOPED_TRACE(std::string(r.name) + (high ? " high" : " low"));
      testing::ConsoleSession session;
      testing::new_case();
      testing::valid_tow();
      r.on(tpcm);
      *r.word(tpcm) = high ? r.english_high : r.english_low;
      EXPECT_EQ(cause_of_tpcm(), "");
      ASSERT_TRUE(convert_case_units());
      ASSERT_EQ(tpcm.NUNTS, kUnitsMetric);
      const float metric = *r.word(tpcm);
      EXPECT_EQ(cause_of_tpcm(), "") << metric;
      *r.word(tpcm) = std::nextafter(metric, high ? kInf : -kInf);
      const std::string cause = cause_of_tpcm();
      EXPECT_TRUE(cause.ends_with(std::string("; it must be ") + r.metric_must + ".")) << metric << ": " << cause;
    }
  }
}

// A value too small for full 32-bit precision, converted by the editor,
// is refused alike in the metric case, which names the converted value:
// the editor's factors (a length by 0.3048, a load by 0.45359237, a
// compliance by its inverse, a weight per length by 1.48816) leave it as
// small.
TEST(JudgedWordRefusal, BelowFullPrecisionInEitherUnitSystem) {
  struct Row {
    const char* name;
    void (*on)(TPCM&);         // brings the word in and sets it to 1E-40
    const char* english;       // the refusal
    const char* metric;        // the refusal of the converted case
  };
  const Row rows[] = {
      {"moment evaluation point", [](TPCM& t) { t.RMCTR(1) = 1e-40f; },
       "The moment evaluation point (page 17, item 9) is 1E-40; it must be a number from -9,999.9 to 9,999.9 ft that "
       "is not too small to divide by.",
       "The moment evaluation point (page 17, item 9) is 3.048E-41; it must be a number from -9,999.9 to 9,999.9 m "
       "that is not too small to divide by."},
      {"swell height",
       [](TPCM& t) {
         testing::swell_toward_150(t);
         t.SWELHT = 1e-40f;
       },
       "The swell height (page 27, item 6) is 1E-40; it must be a positive number up to 100 ft that is at least "
       "1.0843E-19 in magnitude.",
       "The swell height (page 27, item 6) is 3.048E-41; it must be a positive number up to 30.48 m that is at least "
       "1.0843E-19 in magnitude."},
      // The smallest magnitude of a height is the same number in either
      // unit system, as FLT_MIN is: 1.2E-19 ft is 3.6576E-20 m.
      {"swell height of 1.2E-19 ft",
       [](TPCM& t) {
         testing::swell_toward_150(t);
         t.SWELHT = 1.2e-19f;
       },
       "",
       "The swell height (page 27, item 6) is 3.6575998E-20; it must be a positive number up to 30.48 m that is at "
       "least 1.0843E-19 in magnitude."},
      {"smallest table load", [](TPCM& t) { t.v1.HMIN = 1e-40f; },
       "The smallest nonzero load of the line tables (page 17, item 3) is 1E-40; it must "
       "be a number from 0 to 19.9999 kips that is not too small to divide by (19.9999 kips is a fifth of the "
       "largest horizontal load of the line tables (page 17, item 2), 100 kips, as the rows double from it up to a "
       "tenth of that load).",
       "The smallest nonzero load of the line tables (page 17, item 3) is 4.5359E-41; it "
       "must be a number from 0 to 9.07184 t that is not too small to divide by (9.07184 "
       "t is a fifth of the largest horizontal load of the line tables (page 17, item 2), "
       "45.3592 t, as the rows double from it up to a tenth of that load)."},
      // The line's strain at the tables' largest load, 100 kips, bounds it
      // too.
      {"compliance", [](TPCM& t) { t.ALPHA(1, 1, 1) = 1e-40f; },
       "The compliance coefficient alpha 1 of subline 1 of line type 1 (page 20, item 12) is 1E-40; it must be a "
       "number from 0 to 0.1 that is not too small to divide by (0 and 0.1 are where the strain a1 T + a2 T^2 + a3 T^3 "
       "lies from 0 to 10 at every tension T up to the largest horizontal load of the line tables (page 17, item 2), "
       "100 kips, and rises with the tension up to 100 times that load, 10000 kips, with the other coefficients as "
       "they are: no line shrinks under tension, and none stretches to 10 times its length; no line lengthens as its "
       "load grows less, and the line stages search tensions up to there).",
       "The compliance coefficient alpha 1 of subline 1 of line type 1 (page 20, item 12) is 2.2046E-40; it must be a "
       "number from 0 to 0.220462 that is not too small to divide by (0 and 0.220462 are where the strain a1 T + a2 "
       "T^2 + a3 T^3 lies from 0 to 10 at every tension T up to the largest horizontal load of the line tables (page "
       "17, item 2), 45.3592 t, and rises with the tension up to 100 times that load, 4535.92 t, with the other "
       "coefficients as they are: no line shrinks under tension, and none stretches to 10 times its length; no line "
       "lengthens as its load grows less, and the line stages search tensions up to there)."},
      {"immersed weight", [](TPCM& t) { t.WETWT(1, 1) = -1e-40f; },
       "The immersed weight of subline 1 of line type 1 (page 20, item 6) is -1E-40; it must be a number from -10 to "
       "10 kips/ft that is 0 or at least 2.2205E-08 in magnitude.",
       "The immersed weight of subline 1 of line type 1 (page 20, item 6) is -1.48815E-40; it must be a number from "
       "-14.88 to 14.88 t/m that is 0 or at least 2.2205E-08 in magnitude."},
      // The lightest line weight is the same number in either unit system,
      // as the table loads' bound it comes from: 2E-8 kips/ft is 2.98E-8
      // t/m.
      {"immersed weight of 2E-8 kips/ft", [](TPCM& t) { t.WETWT(1, 1) = 2e-8f; },
       "The immersed weight of subline 1 of line type 1 (page 20, item 6) is 2E-08; it must be a number from -10 to "
       "10 kips/ft that is 0 or at least 2.2205E-08 in magnitude.",
       ""},
      {"wind area",
       [](TPCM& t) {
         t.LWIND = 1;
         t.WNDSPD = 20.0f;
         t.v1.YWNDAR = 1e-20f;
       },
       "The barge's beam-on wind drag area (page 8, item 5) is 1E-20; it must be a number from 0 to 99,999.9 ft^2 "
       "that is 0 or at least 1.0843E-19 in magnitude.",
       "The barge's beam-on wind drag area (page 8, item 5) is 9.290304E-22; it must be a number from 0 to 99,999.9 "
       "m^2 that is 0 or at least 1.0843E-19 in magnitude."},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    testing::ConsoleSession session;
    testing::new_case();
    testing::valid_tow();
    r.on(tpcm);
    EXPECT_EQ(cause_of_tpcm(), r.english);
    ASSERT_TRUE(convert_case_units());
    EXPECT_EQ(cause_of_tpcm(), r.metric);
  }
}

// A bound set by the widest number a report field prints in the case's own
// unit is the same number in both unit systems: a metric tow in 4,000 m of
// water, with a wind area of 20,000 m^2 or a table load of 500,000 t (each
// beyond its English bound converted) runs, the bound itself runs, and the
// next value is refused with the same number in the case's unit.
TEST(JudgedWordRefusal, FieldBounds) {
  struct Row {
    const char* name;
    void (*on)(TPCM&);          // brings the word in
    float* (*word)(TPCM&);      // the word
    float bound;                // its bound, in either unit system
    float metric;               // a metric value beyond the English bound converted
    const char* english_must;   // what the English refusal says it must be
    const char* metric_must;    // and the metric one
  };
  const Row rows[] = {
      {"water depth", [](TPCM&) {}, [](TPCM& t) { return &t.DEPTH; }, 9999.9f, 4000.0f,
       "a number above 15 up to 9,999.9 ft (15 ft is the barge's mean draft (page 2, item 10), 15 ft, the deepest: the "
       "editor's checks take only a vessel afloat, its draft less than the depth)",
       "a number above 4.572 up to 9,999.9 m (4.572 m is the barge's mean draft (page 2, item 10), 4.572 m, the "
       "deepest: the editor's checks take only a vessel afloat, its draft less than the depth)"},
      {"wind area", wind, [](TPCM& t) { return &t.v1.XWNDAR; }, 99999.9f, 20000.0f,
       "a number from 0 to 99,999.9 ft^2", "a number from 0 to 99,999.9 m^2"},
      // The towline's wire stiff enough to stretch less than 10 times its
      // length at that load in either unit system.
      {"table load", [](TPCM& t) { t.ALPHA(1, 1, 1) = 1e-6f; }, [](TPCM& t) { return &t.v1.TLOAD; }, 999999.0f,
       500000.0f,
       "a number above 0.25 up to 999,999 kips (0.25 kips is five times the smallest nonzero load the rows double "
       "from (HMIN, 0.05 kips))",
       "a number above 0.113399 up to 999,999 t (0.113399 t is five times the smallest nonzero load the rows double "
       "from (HMIN, 0.0226796 t))"},
      {"breaking strength", [](TPCM&) {}, [](TPCM& t) { return &t.TBRK(1, 1); }, 999999.0f, 500000.0f,
       "a number from -999,999 to 999,999 kips", "a number from -999,999 to 999,999 t"},
      {"applied moment", [](TPCM& t) { t.v1.AUXFRC = 1; }, [](TPCM& t) { return &t.v1.VESMOM; }, 999999.0f,
       500000.0f, "a number from -999,999 to 999,999 ft-kips", "a number from -999,999 to 999,999 t-m"},
      {"moment's spectral density", [](TPCM& t) { t.v1.AUXFRC = 1; }, [](TPCM& t) { return &t.v1.SPECM1; },
       999999.0f, 500000.0f, "a number from 0 to 999,999 (ft-kips)^2 s", "a number from 0 to 999,999 (t-m)^2 s"},
      {"subline diameter", [](TPCM&) {}, [](TPCM& t) { return &t.DIAM(1, 1); }, 9999.99f, 5000.0f,
       "a number from 0 to 9,999.99 in", "a number from 0 to 9,999.99 mm"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    testing::ConsoleSession session;
    for (const bool metric : {false, true}) {
      testing::new_case();
      testing::valid_tow();
      r.on(tpcm);
      if (metric) {
        ASSERT_TRUE(convert_case_units());
        *r.word(tpcm) = r.metric;
        EXPECT_EQ(cause_of_tpcm(), "") << r.metric;
      }
      *r.word(tpcm) = r.bound;
      EXPECT_EQ(cause_of_tpcm(), "") << metric;
      *r.word(tpcm) = std::nextafter(r.bound, 2.0f * r.bound);
      const std::string cause = cause_of_tpcm();
      const std::string must = metric ? r.metric_must : r.english_must;
      EXPECT_TRUE(cause.ends_with("; it must be " + must + ".")) << metric << ": " << cause;
    }
  }
}

// A ship's wave drag takes the barge current model's coefficients, the
// projected area over each current drag area, as its drag coefficients:
// neither area may exceed the other more than 100 times unless one is 0 (a
// head-on area of 1E-5 ft^2 beside the tug's 1,680 beam-on ran the line
// dynamics report's fields together). The ratio typed as the bound is taken,
// in either unit system (the conversion keeps it); the legacy drag, which
// reads no current model, takes any.
TEST(JudgedWordRefusal, CurrentAreasOfTheWaveDragsCoefficients) {
  testing::ConsoleSession session;
  // The tug moored alone in a sea, its current areas set in the case's
  // units (after the conversion for a metric case): the run swaps the
  // vessels in memory, so each check starts from a new case.
  const auto cause = [](float head_on, float beam_on, std::int32_t units = kUnitsEnglish, bool legacy_drag = false,
                        float english_head_on = 504.0f, float english_beam_on = 1680.0f) {
    testing::new_case();
    testing::valid_tow();
    testing::anchored_tug_in_sea(tpcm, 10.0f);
    tpcm.LEGDRG = legacy_drag ? 1 : 0;
    tpcm.v2.XCURAR = english_head_on;
    tpcm.v2.YCURAR = english_beam_on;
    if (units == kUnitsMetric) {
      EXPECT_TRUE(convert_case_units());
    }
    if (head_on >= 0.0f) {
      tpcm.v2.XCURAR = head_on;
      tpcm.v2.YCURAR = beam_on;
    }
    return cause_of_tpcm();
  };
  const std::string unequal =
      ", too unequal for its wave drag, which takes the barge current model's coefficients, the projected area over "
      "each: neither may exceed the other more than 100 times unless one is 0.";
  const std::string areas = "The tug's head-on and beam-on current drag areas (page 16, items 12 and 15) are ";
  EXPECT_EQ(cause(16.8f, 1680.0f), "");
  EXPECT_EQ(cause(504.0f, 5.04f), "");
  EXPECT_EQ(cause(0.0f, 1680.0f), "");
  EXPECT_EQ(cause(16.79f, 1680.0f), areas + "16.79 and 1680 ft^2" + unequal);
  EXPECT_EQ(cause(504.0f, 5.039f), areas + "504 and 5.039 ft^2" + unequal);
  EXPECT_EQ(cause(1e-5f, 1680.0f, kUnitsEnglish, true), "");
  // The bound typed in feet, converted.
  EXPECT_EQ(cause(-1.0f, 0.0f, kUnitsMetric, false, 16.8f, 1680.0f), "");
  EXPECT_EQ(cause(1e-5f, 156.077f, kUnitsMetric), areas + "0.00001 and 156.077 m^2" + unequal);
}

// A hull's water plane area must be at least its displaced volume over ten
// times its mean draft, in the case's own units, a ratio the editor's
// conversion keeps: the barge and the tug at their English bounds run in
// the converted case too, and a metric area a little below the converted
// bound is refused naming it in m^2, with the volume in m^3 and the draft
// in m, rounded up as stated (the rule ties the displacement and the draft
// to it, each of which some value mends: the refusal opens on the
// displacement, the first on the page, and names the area and the draft): the barge's 359,375 ft^3 are 10,176.37 m^3
// (x 0.3048^3) and its 15 ft 4.572 m, which give 222.5802 m^2, stated
// 222.581 (222.58 is refused); the tug's 32,812.5 ft^3 are 929.1465 m^3 and
// its 14 ft 4.2672 m, 21.77415 m^2, stated 21.7742.
TEST(JudgedWordRefusal, WaterplaneAreaInEitherUnitSystem) {
  struct Row {
    const char* name;
    float* (*word)(TPCM&);   // the water plane area
    float english;           // its bound, stated in English units
    float below;             // a metric area below the converted bound
    const char* metric;      // its refusal
  };
  const Row rows[] = {
      {"barge", [](TPCM& t) { return &t.v1.AWP; }, 2395.84f, 222.58f,
       "The barge's displacement (page 2, item 1) is 10432.627; it must be a number from 587.856 to 10432.6 t "
       "(587.856 t is the displacement whose displaced volume (the displacement over the water's density) fills 0.05 "
       "of its box, 11468.3 m^3, its waterline length (page 2, item 8), 91.44 m, times its waterline beam (page 2, "
       "item 9), 27.432 m, times its mean draft (page 2, item 10), 4.572 m: the hull models take the added masses "
       "and the drag of its hull from the box's sides; 10432.6 t is where its water plane area (page 2, item 7), "
       "222.58 m^2, is at least its displaced volume over 10 times its mean draft, with its other words as they "
       "are); or the barge's water plane area (page 2, item 7) is 222.58; it must be a number from 222.581 to "
       "99,999.9 m^2 (222.581 m^2 is the displaced volume (its displacement (page 2, item 1), 10432.6 t, over the "
       "water's density), 10176.4 m^3, over 10 times its mean draft (page 2, item 10), 4.572 m: the vessel's natural "
       "heave period and heave forces grow as the area shrinks); or the barge's mean draft (page 2, item 10) is "
       "4.572; it must be a number from 4.57201 to 81.1389 m (4.57201 m is the end of the same rule, as above; "
       "81.1389 m is the longest side its box may have, with its waterline length (page 2, item 8), 91.44 m, and its "
       "waterline beam (page 2, item 9), 27.432 m, for its displaced volume (its displacement (page 2, item 1), "
       "10432.6 t, over the water's density), 10176.4 m^3, to fill 0.05 of it, for the same reason as above)."},
      {"tug", [](TPCM& t) { return &t.v2.AWP; }, 234.375f, 21.774f,
       "The tug's displacement (page 9, item 1) is 952.5442; it must be a number from 87.7865 to 952.537 t (87.7865 "
       "t is the displacement whose displaced volume (the displacement over the water's density) fills 0.05 of its "
       "box, 1712.6 m^3, its waterline length (page 9, item 8), 36.576 m, times its waterline beam (page 9, item 9), "
       "10.9728 m, times its mean draft (page 9, item 10), 4.2672 m: the hull models take the added masses and the "
       "drag of its hull from the box's sides; 952.537 t is where its water plane area (page 9, item 7), 21.774 m^2, "
       "is at least its displaced volume over 10 times its mean draft, with its other words as they are); or the "
       "tug's water plane area (page 9, item 7) is 21.774; it must be a number from 21.7742 to 99,999.9 m^2 (21.7742 "
       "m^2 is the displaced volume (its displacement (page 9, item 1), 952.544 t, over the water's density), "
       "929.147 m^3, over 10 times its mean draft (page 9, item 10), 4.2672 m: the vessel's natural heave period and "
       "heave forces grow as the area shrinks); or the tug's mean draft (page 9, item 10) is 4.2672; it must be a "
       "number from 4.26723 to 46.302 m (4.26723 m is the end of the same rule, as above; 46.302 m is the longest "
       "side its box may have, with its waterline length (page 9, item 8), 36.576 m, and its waterline beam (page 9, "
       "item 9), 10.9728 m, for its displaced volume (its displacement (page 9, item 1), 952.544 t, over the water's "
       "density), 929.147 m^3, to fill 0.05 of it, for the same reason as above)."},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    testing::ConsoleSession session;
    testing::new_case();
    testing::valid_tow();
    *r.word(tpcm) = r.english;
    EXPECT_EQ(cause_of_tpcm(), "");
    *r.word(tpcm) = std::nextafter(r.english * 0.99999f, 0.0f);
    EXPECT_NE(cause_of_tpcm(), "");
    *r.word(tpcm) = r.english;
    ASSERT_TRUE(convert_case_units());
    EXPECT_EQ(cause_of_tpcm(), "") << *r.word(tpcm);
    *r.word(tpcm) = r.below;
    EXPECT_EQ(cause_of_tpcm(), r.metric);
  }
}

// The words the editor's checks refuse before the run's judge, with a rule
// of their own ("it must be positive", "less than the water depth"): the
// refusal states the range the word takes in the case, as the judge states
// it, with its unit and its reasons, and each figure it states, typed back
// (one unit of its last digit inside an end stated "below"), is taken by
// the checks and the judge alike, in either unit system. The figures are
// those of the case's words: a draft from the displaced volume over ten
// times the water plane area to the longest side of a box of that volume
// filling 0.05 of it, a wave period where every step of the grid is the
// first within 0.001 s, a swell period within half a step of the grid, a
// subline the least line length, a depth deeper than the deepest draft. A barge treated as an anchor rides no
// stage that reads its gyradii or water plane area: their refusal states
// the checks' rule alone, and a gyradius or area the judge would refuse
// of a riding barge runs.
TEST(JudgedWordRefusal, ChecksRefusingFirstStateTheRangeTheWordTakes) {
  struct Row {
    const char* name;
    void (*on)(TPCM&);      // brings the word in
    float* (*word)(TPCM&);  // the word
    float refused;          // a value the editor's checks refuse
    std::string english;    // the refusal's words after the value, English
    std::string metric;     // the same, metric
    // The ends the case's words set, computed from them here; NaN: none.
    double (*low)(const TPCM&);
    double (*high)(const TPCM&);
    std::vector<float> runs = {};  // values that run, though a riding vessel's would be refused
  };
  static const auto none = [](const TPCM&) { return std::numeric_limits<double>::quiet_NaN(); };
  // A hull's displaced volume, ft^3 or m^3: its displacement over the water's
  // weight density, both per thousand.
  static const auto volume = [](const VesselBlock& v) { return 1000.0 * v.DISPL / tpcm.DWATR; };
  static const auto least_draft = [](const VesselBlock& v) { return volume(v) / (10.0 * v.AWP); };
  static const auto most_draft = [](const VesselBlock& v) { return volume(v) / (0.05 * v.LWL * v.BWL); };
  // Where every step of the grid is the first within 0.001 s, with the
  // others as they are: period 1 one step (period 3 less 2) below period 2,
  // period 2 half-way between periods 1 and 3 within half the leeway.
  static const auto period_1 = [](const TPCM& t) { return 2.0 * t.T(2) - t.T(3); };
  static const auto period_2 = [](const TPCM& t) { return 0.5 * (t.T(1) + t.T(3)); };
  static const auto half_step = [](const TPCM& t) { return 0.5 * (t.T(2) - t.T(1)); };
  static const auto sea_and_swell = [](TPCM& t) {
    testing::sea_from_ahead(t);
    testing::swell_toward_150(t);
  };
  static const auto anchor = [](TPCM& t) { t.v1.IANC = 1; };
  const std::string hull_box =
      "the longest side its box may have, with its waterline length (page %d, item 8), %s, and its waterline beam "
      "(page %d, item 9), %s, for its displaced volume (its displacement (page %d, item 1), %s, over the water's "
      "density), %s, to fill 0.05 of it: the hull models take the added masses and the drag of its hull from the "
      "box's sides";
  const std::string grid =
      " are where the wave periods (page 25, item 2) rise by even steps, each the first step within 0.001 s, with the "
      "other periods as they are: the editor's checks take no other grid, as the spectra take the periods for one).";
  const std::string swell_grid =
      " are half a step beyond the wave periods of the case, 5 to 19.5 s (the grid from wave period 1 (page 25, item "
      "2) by its step to wave period 2 (page 25, item 2)), either way: the stages take the period at the point of the "
      "wave period grid nearest it).";
  const std::string line =
      " is the least that makes line type 1 as long as %s: a line between two vessels is stiffer the shorter it is, "
      "and the wave motions of its ends load a shorter one beyond what the reports print).";
  const auto format = [](std::string text, std::initializer_list<std::string> values) {
    for (const std::string& v : values) {
      const std::size_t at = text.find_first_of('%');
      text.replace(at, 2, v);
    }
    return text;
  };
  const Row rows[] = {
      {"barge's draft", [](TPCM&) {}, [](TPCM& t) { return &t.v1.DRAFT; }, 3e30f,
       "it must be a number from 1.4974 to 266.203 ft (1.4974 ft is where its water plane area (page 2, item 7), "
       "24000 ft^2, is at least its displaced volume over 10 times its mean draft, with its other words as they are; "
       "266.203 ft is " + format(hull_box, {"2", "300 ft", "2", "90 ft", "2", "23000 kips", "359375 ft^3"}) + ").",
       "it must be a number from 0.456407 to 81.1389 m (0.456407 m is where its water plane area (page 2, item 7), "
       "2229.67 m^2, is at least its displaced volume over 10 times its mean draft, with its other words as they are; "
       "81.1389 m is " +
           format(hull_box, {"2", "91.44 m", "2", "27.432 m", "2", "10432.6 t", "10176.4 m^3"}) + ").",
       [](const TPCM& t) { return least_draft(t.v1); }, [](const TPCM& t) { return most_draft(t.v1); }},
      {"tug's draft", [](TPCM&) {}, [](TPCM& t) { return &t.v2.DRAFT; }, 3e30f,
       "it must be a number from 0.965074 to 151.909 ft (0.965074 ft is where its water plane area (page 9, item 7), "
       "3400 ft^2, is at least its displaced volume over 10 times its mean draft, with its other words as they are; "
       "151.909 ft is " + format(hull_box, {"9", "120 ft", "9", "36 ft", "9", "2100 kips", "32812.5 ft^3"}) + ").",
       "it must be a number from 0.294155 to 46.302 m (0.294155 m is where its water plane area (page 9, item 7), "
       "315.87 m^2, is at least its displaced volume over 10 times its mean draft, with its other words as they are; "
       "46.302 m is " +
           format(hull_box, {"9", "36.576 m", "9", "10.9728 m", "9", "952.544 t", "929.147 m^3"}) + ").",
       [](const TPCM& t) { return least_draft(t.v2); }, [](const TPCM& t) { return most_draft(t.v2); }},
      {"water depth", [](TPCM&) {}, [](TPCM& t) { return &t.DEPTH; }, 0.0f,
       "it must be a number above 15 up to 9,999.9 ft (15 ft is the barge's mean draft (page 2, item 10), 15 ft, the "
       "deepest: the editor's checks take only a vessel afloat, its draft less than the depth).",
       "it must be a number above 4.572 up to 9,999.9 m (4.572 m is the barge's mean draft (page 2, item 10), 4.572 m, "
       "the deepest: the editor's checks take only a vessel afloat, its draft less than the depth).",
       [](const TPCM& t) { return static_cast<double>(std::max(t.v1.DRAFT, t.v2.DRAFT)); }, none},
      {"swell period", testing::swell_toward_150, [](TPCM& t) { return &t.SWELPD; }, -1.0f,
       "it must be a number at least 4.75 and below 19.75 s (4.75 and 19.75 s" + swell_grid,
       "it must be a number at least 4.75 and below 19.75 s (4.75 and 19.75 s" + swell_grid,
       [](const TPCM& t) { return t.T(1) - half_step(t); },
       [](const TPCM& t) { return t.T(30) + half_step(t); }},
      {"surge low-frequency damping",
       [](TPCM& t) {
         t.v1.LSGLFD = 1;
         t.v1.SGLFDP = 10.0f;
       },
       [](TPCM& t) { return &t.v1.SGLFDP; }, -1.0f,
       "it must be a number from 0.1 to 999,999.", "it must be a number from 0.1 to 999,999.",
       [](const TPCM&) { return 0.1; }, [](const TPCM&) { return 999999.0; }},
      {"sway low-frequency damping",
       [](TPCM& t) {
         t.v1.LSWLFD = 1;
         t.v1.SWLFDP = 10.0f;
       },
       [](TPCM& t) { return &t.v1.SWLFDP; }, -1.0f,
       "it must be a number from 0.1 to 999,999.", "it must be a number from 0.1 to 999,999.",
       [](const TPCM&) { return 0.1; }, [](const TPCM&) { return 999999.0; }},
      {"yaw low-frequency damping",
       [](TPCM& t) {
         t.v1.LYWLFD = 1;
         t.v1.YWLFDP = 10.0f;
       },
       [](TPCM& t) { return &t.v1.YWLFDP; }, -1.0f,
       "it must be a number from 0.1 to 999,999.", "it must be a number from 0.1 to 999,999.",
       [](const TPCM&) { return 0.1; }, [](const TPCM&) { return 999999.0; }},
      {"subline length", [](TPCM&) {}, [](TPCM& t) { return &t.SLEN(1, 1); }, -1.0f,
       "it must be a number from 12 to 99,999.9 ft (12 ft" + format(line, {"12 ft"}),
       "it must be a number from 3.6576 to 99,999.9 m (3.6576 m" + format(line, {"3.6576 m"}),
       [](const TPCM& t) { return t.NUNTS == kUnitsMetric ? 12.0 * 0.3048 : 12.0; }, none},
      {"sea height", sea_and_swell, [](TPCM& t) { return &t.SWHT(1); }, -1.0f,
       "it must be a positive number up to 100 ft that is at least 1.0843E-19 in magnitude.",
       "it must be a positive number up to 30.48 m that is at least 1.0843E-19 in magnitude.",
       [](const TPCM&) { return 1.0843e-19; }, none},
      {"swell height", sea_and_swell, [](TPCM& t) { return &t.SWELHT; }, -1.0f,
       "it must be a positive number up to 100 ft that is at least 1.0843E-19 in magnitude.",
       "it must be a positive number up to 30.48 m that is at least 1.0843E-19 in magnitude.",
       [](const TPCM&) { return 1.0843e-19; }, none},
      {"wave period 1", sea_and_swell, [](TPCM& t) { return &t.T(1); }, 3e30f,
       "it must be a number from 4.999 to 5.001 s (4.999 and 5.001 s" + grid,
       "it must be a number from 4.999 to 5.001 s (4.999 and 5.001 s" + grid,
       [](const TPCM& t) { return period_1(t) - 0.001; }, [](const TPCM& t) { return period_1(t) + 0.001; }},
      {"wave period 2", sea_and_swell, [](TPCM& t) { return &t.T(2); }, 3e30f,
       "it must be a number from 5.49951 to 5.50049 s (5.49951 and 5.50049 s" + grid,
       "it must be a number from 5.49951 to 5.50049 s (5.49951 and 5.50049 s" + grid,
       [](const TPCM& t) { return period_2(t) - 0.0005; }, [](const TPCM& t) { return period_2(t) + 0.0005; }},
      // The barge a tug is moored to.
      {"anchor barge's pitch gyradius", anchor, [](TPCM& t) { return &t.v1.PGYR; }, -1.0f, "it must be positive.",
       "it must be positive.", none, none, {8.0f, 301.0f}},
      {"anchor barge's yaw gyradius", anchor, [](TPCM& t) { return &t.v1.YGYR; }, 0.0f, "it must be positive.",
       "it must be positive.", none, none, {8.0f, 301.0f}},
      {"anchor barge's water plane area", anchor, [](TPCM& t) { return &t.v1.AWP; }, -1.0f, "it must be positive.",
       "it must be positive.", none, none, {100.0f}},
      {"anchor barge's draft", anchor, [](TPCM& t) { return &t.v1.DRAFT; }, 3e30f,
       "it must be a positive number below 300 ft (300 ft is the water depth (page 1, item 4), 300 ft: the editor's "
       "checks take only a vessel afloat, its draft less than the depth).",
       "it must be a positive number below 91.44 m (91.44 m is the water depth (page 1, item 4), 91.44 m: the "
       "editor's checks take only a vessel afloat, its draft less than the depth).",
       none, [](const TPCM& t) { return static_cast<double>(t.DEPTH); }},
  };
  // A figure: a digit last, of the number as a refusal writes it.
  const std::string n = R"(([-\d.,E+]*\d))";
  const std::regex from_to("it must be a number from " + n + " to " + n);
  const std::regex below("it must be a number at least " + n + " and below " + n);
  const std::regex above("it must be a number above " + n + " up to " + n);
  const std::regex positive("it must be a positive number (up to|below) " + n + R"([^;(]*?(?:at least )" + n +
                            " in magnitude)?");
  testing::ConsoleSession session;
  for (const Row& r : rows) {
    for (const bool metric : {false, true}) {
      SCOPED_TRACE(std::string(r.name) + (metric ? " (metric)" : " (English)"));
      // The case with the word at X, made afresh: a run that is taken
      // leaves the vessels in its own places.
      const auto cause_at = [&](float x) {
        valid_tow_with(r.on, metric);
        *r.word(tpcm) = x;
        return cause_of_tpcm();
      };
      const std::string cause = cause_at(r.refused);
      if (::testing::Test::HasFatalFailure()) return;
      const std::string& must = metric ? r.metric : r.english;
      EXPECT_TRUE(cause.ends_with(" is " + value_text(r.refused, ValueDigits::Exact) + "; " + must)) << cause;
      // The figures stated, each typed back (inside an end stated "below"),
      // and the ends the case's words set.
      std::vector<float> typed_back;
      std::smatch m;
      double low = r.low(tpcm), high = r.high(tpcm);
      const auto near = [](float stated, double end) {
        if (std::isnan(end)) return;
        EXPECT_NEAR(stated, end, 1e-5 * std::fabs(end)) << stated;
      };
      if (std::regex_search(cause, m, from_to)) {
        typed_back = {typed(m[1].str()), typed(m[2].str())};
        near(typed_back[0], low);
        near(typed_back[1], high);
      } else if (std::regex_search(cause, m, above)) {
        typed_back = {beyond(m[1].str(), 1.0), typed(m[2].str())};
        near(typed(m[1].str()), low);
      } else if (std::regex_search(cause, m, below)) {
        typed_back = {typed(m[1].str()), beyond(m[2].str(), -1.0)};
        near(typed(m[1].str()), low);
        near(typed(m[2].str()), high);
      } else if (std::regex_search(cause, m, positive)) {
        const bool up_to = m[1].str() == "up to";
        typed_back = {up_to ? typed(m[2].str()) : beyond(m[2].str(), -1.0)};
        near(typed(m[2].str()), high);
        if (m[3].matched) {
          typed_back.push_back(typed(m[3].str()));
          near(typed(m[3].str()), low);
        }
      } else {
        EXPECT_EQ(must, "it must be positive.");
      }
      typed_back.insert(typed_back.end(), r.runs.begin(), r.runs.end());
      for (const float x : typed_back) EXPECT_EQ(cause_at(x), "") << x;
    }
  }
}

// The refusal of a bilge keel of WIDTH on the vessel NAME, whose gyradii and
// bilge page is PAGE, with its attach line DISTANCE (as the refusal states
// it, with its unit) out from the centreline.
std::string keel_nearer_than_its_width(const std::string& name, int page, const std::string& width,
                                       const std::string& distance) {
  const std::string item = "(page " + std::to_string(page) + ", item ";
  return "The " + name + "'s bilge keel width " + item + "7) is " + width + "; it must be a number from 0 to " +
         distance + " (" + distance + " is its bilge keel distance from the centreline " + item + "8), " + distance +
         ", where that is positive: a bilge keel, or the keel ring or heave plate of a disc or a spar, stands out "
         "from its hull by less than its attach line lies from the centreline, and the hull models multiply the roll "
         "damping by one plus the width over the distance to the fifth power (at a distance of 0 or less they leave "
         "the width out); a keel forty times as wide as far out printed the barge's roll damping beyond its field).";
}

// Why a ship's displacement, KMT and KML leave its equivalent box room, for
// the vessel whose hydrostatics page is PAGE: its displacement DISPL
// (FORCE appended) of VOLUME in the water, its KMT and KML, and the largest
// box they allow, BOX (UNIT appended to the lengths).
std::string box_room(int page, const std::string& displ, const std::string& force,
                     const std::string& volume, const std::string& kmt, const std::string& kml, const std::string& box,
                     const std::string& unit) {
  const std::string item = "(page " + std::to_string(page) + ", item ";
  return "where its displaced volume (its displacement " + item + "1), " + displ + force +
         ", over the water's density), " + volume + unit + "^3, fills at most 0.9999 of the largest equivalent box "
         "its KMT " + item + "2), " + kmt + unit + ", and its KML " + item + "3), " + kml + unit + ", allow, " + box +
         unit + "^3, with its other words as they are: the hull model fits a box of the displaced volume with that "
         "KMT and KML, and none holds more than 6 T^2 ((2 KML - T) (2 KMT - T))^(1/2) at the draft T where that is "
         "largest (the rest is kept for the rounding of the box's search); beyond it the run stopped in the "
         "equivalent box determination, naming no word";
}

// The tug's highest KMT, its mean draft plus its waterline length times the
// cube of its waterline beam over four times its displaced volume, HIGHEST
// ft for its displacement DISPL kips of VOLUME ft^3, and why.
std::string tug_water_plane(const std::string& highest, const std::string& displ, const std::string& volume) {
  return highest + " ft is its mean draft (page 9, item 10), 14 ft, plus its waterline length (page 9, item 8), 120 "
         "ft, times the cube of its waterline beam (page 9, item 9), 36 ft, over four times its displaced volume (its "
         "displacement (page 9, item 1), " + displ + " kips, over the water's density), " + volume + " ft^3: its "
         "centre of buoyancy lies below the waterline, and no water plane within its length and beam has more moment "
         "of inertia about its centreline than their rectangle's area all at its sides; a far higher KMT made the "
         "hull model's equivalent box so much wider than long that its roll added mass turned negative";
}

// The refusal of the tug whose KMT and KML (KMT and KML ft) leave its
// displacement DISPL kips (VOLUME ft^3 of water) a largest equivalent box,
// BOX ft^3, too small for it. Some value mends each of the three words the
// box ties: the refusal opens on the first of them, the displacement, up to
// MOST_DISPL, and states the box's reason once; the KMT's least and
// greatest, LEAST_KMT and HIGHEST_KMT, and the KML's least, LEAST_KML.
std::string box_too_small(const std::string& displ, const std::string& volume, const std::string& kmt,
                          const std::string& kml, const std::string& box, const std::string& most_displ,
                          const std::string& least_kmt, const std::string& highest_kmt, const std::string& least_kml) {
  const std::string room = box_room(9, displ, " kips", volume, kmt, kml, box, " ft");
  return "The tug's displacement (page 9, item 1) is " + displ + "; it must be a number from 193.536 to " +
         most_displ + " kips (193.536 kips is the displacement whose displaced volume (the displacement over the "
         "water's density) fills 0.05 of its box, 60480 ft^3, its waterline length (page 9, item 8), 120 ft, times its "
         "waterline beam (page 9, item 9), 36 ft, times its mean draft (page 9, item 10), 14 ft: the hull models take "
         "the added masses and the drag of its hull from the box's sides; " + most_displ + " kips is " + room +
         "); or the tug's KMT (page 9, item 2) is " + kmt + "; it must be a number from " + least_kmt + " to " +
         highest_kmt + " ft (" + least_kmt + " ft is the end of the same rule, as above; " +
         tug_water_plane(highest_kmt, displ, volume) + "); or the tug's KML (page 9, item 3) is " + kml +
         "; it must be a number from " + least_kml + " to 9,999.9 ft (" + least_kml +
         " ft is the end of the same rule, as above).";
}

// A vessel's words that its hull bounds (src/run/judge/hull.cpp), for each
// vessel whose motions the stages compute: the refusal names the word, its
// value and the values its range and its hull leave it, with the words that
// set each end (their pages, items and values) and the rule. Each end it
// states is taken when typed, and one unit of its last digit beyond it is
// refused naming the word (an end stated "above" or "below": every value
// inside it is taken), in the case's units in either unit system: each rule
// compares lengths of one hull, which the editor's conversion keeps. On the
// valid tow: the barge's KMT of 50 ft bounds its VKG, and its VKG of 20 ft
// the KMT (the tug's of 15 ft its KMT); a VKG typed above the KMT breaks the
// rule of both, and the refusal names both (the KMT first, as the page lists
// it, since either could be mended), with what each must be, and the rule's
// reason once. A KML typed below the tug's VKG breaks that rule and leaves
// its equivalent box too small for its displaced volume: the refusal opens
// on the KML, which breaks both, and names the VKG, the displacement and the
// KMT after it. The tug's KMT is at most its 14-ft draft plus 120 x 36^3 / (4 x
// 32,812.5) = 42.6569 ft, a rule that ties its displacement, length, beam
// and draft too: a KMT typed above it breaks the rule of them all, each of
// which some value mends, and the refusal opens on the first on the page,
// the displacement, and names every word the rule ties; so does one of them
// typed beyond what the KMT needs (the barge's displacement typed, which
// breaks the rule's end of its own), and a draft too shallow for the water
// plane area, which ties the area to the displacement and the draft. A
// gyradius at most the longest of a waterline's
// length, beam and draft (the tug's 120 ft); a yaw gyradius at least a
// tenth of the shorter of its length and beam (the barge's 9 ft); a bilge
// keel's width and distance from the centreline within the beam (the
// barge's 90 ft, the tug's 36 ft), and its width at most a positive
// distance (the barge's keel 3.6 ft out).
TEST(JudgedWordRefusal, BoundsTheHullSets) {
  // A word of the case and the refusal's name of it.
  struct Named {
    float* (*word)(TPCM&);
    const char* label;
  };
  struct Row {
    const char* name;
    void (*on)(TPCM&);      // brings the rule in
    float* (*word)(TPCM&);  // the word
    const char* label;      // the refusal's name of it
    float refused;          // a value the rule refuses
    std::string refusal;    // its refusal, English
    float metric_refused = kNaN;  // a value it refuses in the metric case, where REFUSED is taken there
    std::string metric_refusal = {};  // that refusal, where checked
    std::vector<Named> tied = {};     // the other words the refusal names, their ends checked alike
  };
  // The hull words a KMT's water plane ties, and the water plane area.
  const Named barge_displacement{[](TPCM& t) { return &t.v1.DISPL; }, "barge's displacement (page 2, item 1)"};
  const Named barge_kmt{[](TPCM& t) { return &t.v1.VKMT; }, "barge's KMT (page 2, item 2)"};
  const Named barge_area{[](TPCM& t) { return &t.v1.AWP; }, "barge's water plane area (page 2, item 7)"};
  const Named barge_length{[](TPCM& t) { return &t.v1.LWL; }, "barge's waterline length (page 2, item 8)"};
  const Named barge_beam{[](TPCM& t) { return &t.v1.BWL; }, "barge's waterline beam (page 2, item 9)"};
  const Named barge_draft{[](TPCM& t) { return &t.v1.DRAFT; }, "barge's mean draft (page 2, item 10)"};
  const Named tug_displacement{[](TPCM& t) { return &t.v2.DISPL; }, "tug's displacement (page 9, item 1)"};
  const Named tug_length{[](TPCM& t) { return &t.v2.LWL; }, "tug's waterline length (page 9, item 8)"};
  const Named tug_beam{[](TPCM& t) { return &t.v2.BWL; }, "tug's waterline beam (page 9, item 9)"};
  const Named tug_draft{[](TPCM& t) { return &t.v2.DRAFT; }, "tug's mean draft (page 9, item 10)"};
  const std::string stable =
      ": a vessel floats upright only with positive metacentric heights, from which the hull models take its roll and "
      "pitch restoring, and their roots for its natural frequencies";
  const std::string within_hull =
      ": a vessel's mass lies within its hull (a spar's pitch gyradius is about a third of its draft), and its natural "
      "periods grow with the gyradius";
  const std::string inertia =
      ", over four times its displaced volume (its displacement (page 9, item 1), 2100 kips, over the water's density), 32812.5 ft^3: its centre "
      "of buoyancy lies below the waterline, and no water plane within its length and beam has more moment of "
      "inertia about its centreline than their rectangle's area all at its sides; a far higher KMT made the hull "
      "model's equivalent box so much wider than long that its roll added mass turned negative";
  const std::string vkg =
      "The barge's KMT (page 2, item 2) is 50; it must be a number above 60 up to 167.139 ft (60 ft is its VKG (page "
      "2, item 5), 60 ft" + stable + "; 167.139 ft is its mean draft (page 2, item 10), 15 ft, plus its waterline "
      "length (page 2, item 8), 300 ft, times the cube of its waterline beam (page 2, item 9), 90 ft, over four "
      "times its displaced volume (its displacement (page 2, item 1), 23000 kips, over the water's density), 359375 ft^3: its centre of buoyancy "
      "lies below the waterline, and no water plane within its length and beam has more moment of inertia about its "
      "centreline than their rectangle's area all at its sides; a far higher KMT made the hull model's equivalent "
      "box so much wider than long that its roll added mass turned negative); or the barge's VKG (page 2, item 5) is "
      "60; it must be a number at least -9,999.9 and below 50 ft (50 ft is its KMT (page 2, item 2), 50 ft, for the "
      "same reason as above).";
  const std::string kml =
      "The tug's KML (page 9, item 3) is 14; it must be a number above 15 up to 9,999.9 ft (15 ft is its VKG (page 9, "
      "item 5), 15 ft" + stable + "); or the tug's VKG (page 9, item 5) is 15; it must be a number at least -9,999.9 "
      "and below 14 ft (14 ft is its KML (page 9, item 3), 14 ft, for the same reason as above); or the tug's "
      "displacement (page 9, item 1) is 2100; it must be a number from 193.536 to 1848.93 kips (193.536 kips is the "
      "displacement whose displaced volume (the displacement over the water's density) fills 0.05 of its box, 60480 "
      "ft^3, its waterline length (page 9, item 8), 120 ft, times its waterline beam (page 9, item 9), 36 ft, times "
      "its mean draft (page 9, item 10), 14 ft: the hull models take the added masses and the drag of its hull from "
      "the box's sides; 1848.93 kips is " + box_room(9, "2100", " kips", "32812.5", "19", "14", "28892.5", " ft") +
      "); or the tug's KMT (page 9, item 2) is 19; it must be a number from 21.4857 to 56.6569 ft (21.4857 ft is the "
      "end of the same rule, as above; " + tug_water_plane("56.6569", "2100", "32812.5") + ").";
  const std::string kmt =
      "The tug's displacement (page 9, item 1) is 2100; it must be a number from 193.536 to 1041.62 kips (193.536 "
      "kips is the displacement whose displaced volume (the displacement over the water's density) fills 0.05 of its "
      "box, 60480 ft^3, its waterline length (page 9, item 8), 120 ft, times its waterline beam (page 9, item 9), 36 "
      "ft, times its mean draft (page 9, item 10), 14 ft: the hull models take the added masses and the drag of its "
      "hull from the box's sides; 1041.62 kips is where its KMT (page 9, item 2), 100 ft, is within what its water "
      "plane can give (at most its mean draft plus its waterline length times the cube of its waterline beam over "
      "four times its displaced volume), with its other words as they are); or the tug's KMT (page 9, item 2) is "
      "100; it must be a number above 15 up to 56.6569 ft (15 ft is its VKG (page 9, item 5), 15 ft" +
      stable +
      "; 56.6569 ft is its mean draft (page 9, item 10), 14 ft, plus its waterline length (page 9, item 8), 120 ft, "
      "times the cube of its waterline beam (page 9, item 9), 36 ft" +
      inertia +
      "); or the tug's waterline length (page 9, item 8) is 120; it must be a number from 241.931 to 1302.08 ft "
      "(241.931 ft is the end of the same rule, as above; 1302.08 ft is the longest side its box may have, with its "
      "waterline beam (page 9, item 9), 36 ft, and its mean draft (page 9, item 10), 14 ft, for its displaced volume "
      "(its displacement (page 9, item 1), 2100 kips, over the water's density), 32812.5 ft^3, to fill 0.05 of it, "
      "for the same reason as above); or the tug's waterline beam (page 9, item 9) is 36; it must be a number from "
      "45.4785 to 390.625 ft (45.4785 ft is the end of the same rule, as above; 390.625 ft is the longest side its "
      "box may have, with its waterline length (page 9, item 8), 120 ft, and its mean draft (page 9, item 10), 14 "
      "ft, for its displaced volume (its displacement (page 9, item 1), 2100 kips, over the water's density), "
      "32812.5 ft^3, to fill 0.05 of it, for the same reason as above); or the tug's mean draft (page 9, item 10) is "
      "14; it must be a number from 57.3431 to 151.909 ft (57.3431 ft is the end of the same rule, as above; 151.909 "
      "ft is the longest side its box may have, with its waterline length (page 9, item 8), 120 ft, and its "
      "waterline beam (page 9, item 9), 36 ft, for its displaced volume (its displacement (page 9, item 1), 2100 "
      "kips, over the water's density), 32812.5 ft^3, to fill 0.05 of it, for the same reason as above).";
  // The barge's displacement, typed beyond what its KMT's water plane gives:
  // 15 + 300 x 90^3 / (4 V) = 50 ft at V = 1,562,142.9 ft^3, 99,977.14 kips.
  const std::string displacement =
      "The barge's displacement (page 2, item 1) is 99978; it must be a number from 1296 to 99977.1 kips (1296 kips "
      "is the displacement whose displaced volume (the displacement over the water's density) fills 0.05 of its box, "
      "405000 ft^3, its waterline length (page 2, item 8), 300 ft, times its waterline beam (page 2, item 9), 90 ft, "
      "times its mean draft (page 2, item 10), 15 ft: the hull models take the added masses and the drag of its hull "
      "from the box's sides; 99977.1 kips is where its KMT (page 2, item 2), 50 ft, is within what its water plane "
      "can give (at most its mean draft plus its waterline length times the cube of its waterline beam over four "
      "times its displaced volume), with its other words as they are); or the barge's KMT (page 2, item 2) is 50; it "
      "must be a number from 31.0906 to 49.9997 ft (31.0906 ft is where its displaced volume (its displacement (page "
      "2, item 1), 99978 kips, over the water's density), 1562160 ft^3, fills at most 0.9999 of the largest "
      "equivalent box its KMT (page 2, item 2), 50 ft, and its KML (page 2, item 3), 470 ft, allow, 5036660 ft^3, "
      "with its other words as they are: the hull model fits a box of the displaced volume with that KMT and KML, "
      "and none holds more than 6 T^2 ((2 KML - T) (2 KMT - T))^(1/2) at the draft T where that is largest (the rest "
      "is kept for the rounding of the box's search); beyond it the run stopped in the equivalent box determination, "
      "naming no word; 49.9997 ft is its mean draft (page 2, item 10), 15 ft, plus its waterline length (page 2, "
      "item 8), 300 ft, times the cube of its waterline beam (page 2, item 9), 90 ft, over four times its displaced "
      "volume (its displacement (page 2, item 1), 99978 kips, over the water's density), 1562160 ft^3: its centre of "
      "buoyancy lies below the waterline, and no water plane within its length and beam has more moment of inertia "
      "about its centreline than their rectangle's area all at its sides; a far higher KMT made the hull model's "
      "equivalent box so much wider than long that its roll added mass turned negative); or the barge's waterline "
      "length (page 2, item 8) is 300; it must be a number from 300.003 to 9,999.9 ft (300.003 ft is the end of the "
      "same rule, as above); or the barge's waterline beam (page 2, item 9) is 90; it must be a number from 90.0003 "
      "to 6942.91 ft (90.0003 ft is the end of the same rule, as above; 6942.91 ft is the longest side its box may "
      "have, with its waterline length (page 2, item 8), 300 ft, and its mean draft (page 2, item 10), 15 ft, for "
      "its displaced volume (its displacement (page 2, item 1), 99978 kips, over the water's density), 1562160 ft^3, "
      "to fill 0.05 of it, for the same reason as above); or the barge's mean draft (page 2, item 10) is 15; it must "
      "be a number at least 15.0003 and below 300 ft (15.0003 ft is the end of the same rule, as above; 300 ft is "
      "the water depth (page 1, item 4), 300 ft: the editor's checks take only a vessel afloat, its draft less than "
      "the depth).";
  const std::string metric_displacement =
      "The barge's displacement (page 2, item 1) is 45349; it must be a number from 587.856 to 45348.8 t (587.856 t "
      "is the displacement whose displaced volume (the displacement over the water's density) fills 0.05 of its box, "
      "11468.3 m^3, its waterline length (page 2, item 8), 91.44 m, times its waterline beam (page 2, item 9), "
      "27.432 m, times its mean draft (page 2, item 10), 4.572 m: the hull models take the added masses and the drag "
      "of its hull from the box's sides; 45348.8 t is where its KMT (page 2, item 2), 15.24 m, is within what its "
      "water plane can give (at most its mean draft plus its waterline length times the cube of its waterline beam "
      "over four times its displaced volume), with its other words as they are); or the barge's KMT (page 2, item 2) "
      "is 15.24; it must be a number from 9.47639 to 15.2399 m (9.47639 m is where its displaced volume (its "
      "displacement (page 2, item 1), 45349 t, over the water's density), 44235.1 m^3, fills at most 0.9999 of the "
      "largest equivalent box its KMT (page 2, item 2), 15.24 m, and its KML (page 2, item 3), 143.256 m, allow, "
      "142622 m^3, with its other words as they are: the hull model fits a box of the displaced volume with that KMT "
      "and KML, and none holds more than 6 T^2 ((2 KML - T) (2 KMT - T))^(1/2) at the draft T where that is largest "
      "(the rest is kept for the rounding of the box's search); beyond it the run stopped in the equivalent box "
      "determination, naming no word; 15.2399 m is its mean draft (page 2, item 10), 4.572 m, plus its waterline "
      "length (page 2, item 8), 91.44 m, times the cube of its waterline beam (page 2, item 9), 27.432 m, over four "
      "times its displaced volume (its displacement (page 2, item 1), 45349 t, over the water's density), 44235.1 "
      "m^3: its centre of buoyancy lies below the waterline, and no water plane within its length and beam has more "
      "moment of inertia about its centreline than their rectangle's area all at its sides; a far higher KMT made "
      "the hull model's equivalent box so much wider than long that its roll added mass turned negative); or the "
      "barge's waterline length (page 2, item 8) is 91.44; it must be a number from 91.4403 to 7053.96 m (91.4403 m "
      "is the end of the same rule, as above; 7053.96 m is the longest side its box may have, with its waterline "
      "beam (page 2, item 9), 27.432 m, and its mean draft (page 2, item 10), 4.572 m, for its displaced volume (its "
      "displacement (page 2, item 1), 45349 t, over the water's density), 44235.1 m^3, to fill 0.05 of it, for the "
      "same reason as above); or the barge's waterline beam (page 2, item 9) is 27.432001; it must be a number from "
      "27.4321 to 2116.18 m (27.4321 m is the end of the same rule, as above; 2116.18 m is the longest side its box "
      "may have, with its waterline length (page 2, item 8), 91.44 m, and its mean draft (page 2, item 10), 4.572 m, "
      "for its displaced volume (its displacement (page 2, item 1), 45349 t, over the water's density), 44235.1 m^3, "
      "to fill 0.05 of it, for the same reason as above); or the barge's mean draft (page 2, item 10) is 4.572; it "
      "must be a number at least 4.57203 and below 91.44 m (4.57203 m is the end of the same rule, as above; 91.44 m "
      "is the water depth (page 1, item 4), 91.44 m: the editor's checks take only a vessel afloat, its draft less "
      "than the depth).";
  // Its beam typed too narrow for the KMT: 15 + 300 B^3 / (4 x 359,375) = 50
  // at B = 55.1466 ft. The rule ties the displacement, the length, the beam
  // and the draft to the KMT, and some value of each mends it: the case
  // cannot tell the beam typed, and the refusal opens on the displacement.
  const std::string narrow_beam =
      "The barge's displacement (page 2, item 1) is 23000; it must be a number from 792 to 22817.1 kips (792 kips is "
      "the displacement whose displaced volume (the displacement over the water's density) fills 0.05 of its box, "
      "247500 ft^3, its waterline length (page 2, item 8), 300 ft, times its waterline beam (page 2, item 9), 55 ft, "
      "times its mean draft (page 2, item 10), 15 ft: the hull models take the added masses and the drag of its hull "
      "from the box's sides; 22817.1 kips is where its KMT (page 2, item 2), 50 ft, is within what its water plane "
      "can give (at most its mean draft plus its waterline length times the cube of its waterline beam over four "
      "times its displaced volume), with its other words as they are); or the barge's KMT (page 2, item 2) is 50; it "
      "must be a number above 20 up to 49.7217 ft (20 ft is its VKG (page 2, item 5), 20 ft: a vessel floats upright "
      "only with positive metacentric heights, from which the hull models take its roll and pitch restoring, and "
      "their roots for its natural frequencies; 49.7217 ft is its mean draft (page 2, item 10), 15 ft, plus its "
      "waterline length (page 2, item 8), 300 ft, times the cube of its waterline beam (page 2, item 9), 55 ft, over "
      "four times its displaced volume (its displacement (page 2, item 1), 23000 kips, over the water's density), "
      "359375 ft^3: its centre of buoyancy lies below the waterline, and no water plane within its length and beam "
      "has more moment of inertia about its centreline than their rectangle's area all at its sides; a far higher "
      "KMT made the hull model's equivalent box so much wider than long that its roll added mass turned negative); "
      "or the barge's waterline length (page 2, item 8) is 300; it must be a number from 302.405 to 8712.12 ft "
      "(302.405 ft is the end of the same rule, as above; 8712.12 ft is the longest side its box may have, with its "
      "waterline beam (page 2, item 9), 55 ft, and its mean draft (page 2, item 10), 15 ft, for its displaced volume "
      "(its displacement (page 2, item 1), 23000 kips, over the water's density), 359375 ft^3, to fill 0.05 of it, "
      "for the same reason as above); or the barge's waterline beam (page 2, item 9) is 55; it must be a number from "
      "55.1466 to 1597.22 ft (55.1466 ft is the end of the same rule, as above; 1597.22 ft is the longest side its "
      "box may have, with its waterline length (page 2, item 8), 300 ft, and its mean draft (page 2, item 10), 15 "
      "ft, for its displaced volume (its displacement (page 2, item 1), 23000 kips, over the water's density), "
      "359375 ft^3, to fill 0.05 of it, for the same reason as above); or the barge's mean draft (page 2, item 10) "
      "is 15; it must be a number at least 15.2783 and below 300 ft (15.2783 ft is the end of the same rule, as "
      "above; 300 ft is the water depth (page 1, item 4), 300 ft: the editor's checks take only a vessel afloat, its "
      "draft less than the depth).";
  // Its draft typed shallower than 359,375 / (10 x 24,000) = 1.4974 ft, as
  // shallow as its water plane area of 24,000 ft^2 allows.
  const std::string shallow_draft =
      "The barge's displacement (page 2, item 1) is 23000; it must be a number from 128.736 to 22886.3 kips (128.736 "
      "kips is the displacement whose displaced volume (the displacement over the water's density) fills 0.05 of its "
      "box, 40230 ft^3, its waterline length (page 2, item 8), 300 ft, times its waterline beam (page 2, item 9), 90 "
      "ft, times its mean draft (page 2, item 10), 1.49 ft: the hull models take the added masses and the drag of "
      "its hull from the box's sides; 22886.3 kips is where its water plane area (page 2, item 7), 24000 ft^2, is at "
      "least its displaced volume over 10 times its mean draft, with its other words as they are); or the barge's "
      "water plane area (page 2, item 7) is 24000; it must be a number from 24119.2 to 99,999.9 ft^2 (24119.2 ft^2 "
      "is the displaced volume (its displacement (page 2, item 1), 23000 kips, over the water's density), 359375 "
      "ft^3, over 10 times its mean draft (page 2, item 10), 1.49 ft: the vessel's natural heave period and heave "
      "forces grow as the area shrinks); or the barge's mean draft (page 2, item 10) is 1.49; it must be a number "
      "from 1.4974 to 266.203 ft (1.4974 ft is the end of the same rule, as above; 266.203 ft is the longest side "
      "its box may have, with its waterline length (page 2, item 8), 300 ft, and its waterline beam (page 2, item "
      "9), 90 ft, for its displaced volume (its displacement (page 2, item 1), 23000 kips, over the water's "
      "density), 359375 ft^3, to fill 0.05 of it, for the same reason as above).";
  const std::string roll =
      "The tug's roll gyradius (page 10, item 2) is 9999.9; it must be a number above 0 up to 120 ft (0 ft is the "
      "bound of the editor's checks, which take only positive gyradii; 120 ft is the largest of its waterline "
      "length (page 9, item 8), 120 ft, its waterline beam (page 9, item 9), 36 ft, and its mean draft (page 9, item "
      "10), 14 ft" + within_hull + ").";
  const std::string pitch =
      "The barge's pitch gyradius (page 3, item 1) is 301; it must be a number above 0 up to 300 ft (0 ft is the "
      "bound of the editor's checks, which take only positive gyradii; 300 ft is the largest of its waterline "
      "length (page 2, item 8), 300 ft, its waterline beam (page 2, item 9), 90 ft, and its mean draft (page 2, item "
      "10), 15 ft" + within_hull + ").";
  const std::string yaw =
      "The barge's yaw gyradius (page 3, item 3) is 1E-08; it must be a number from 9 to 300 ft (9 ft is a tenth of "
      "the smaller of its waterline length (page 2, item 8), 300 ft, and its waterline beam (page 2, item 9), 90 ft: "
      "a hull's mass spreads across its waterline (a disc's yaw gyradius is about a third of its diameter, a ship's a "
      "quarter of its length), and its yaw motions grow as one over the gyradius squared; 300 ft is the largest of "
      "its waterline length (page 2, item 8), 300 ft, its waterline beam (page 2, item 9), 90 ft, and its mean draft "
      "(page 2, item 10), 15 ft" + within_hull + ").";
  const std::string width =
      "The tug's bilge keel width (page 10, item 7) is 9999.9; it must be a number from 0 to 36 ft (36 ft is its "
      "waterline beam (page 9, item 9), 36 ft: a bilge keel, or the keel ring or heave plate of a disc or a spar, "
      "stands out from its hull by less, and the hull models add roll inertia with the square of the width and roll "
      "damping with up to its fifth power).";
  const std::string distance =
      "The barge's bilge keel distance from the centreline (page 3, item 8) is -9999.9; it must be a number from -90 "
      "to 90 ft (-90 and 90 ft are its waterline beam (page 2, item 9), 90 ft either way: the keel's attach line lies "
      "on the hull, and the hull models add roll inertia with the square of the distance).";
  static const auto keels = [](TPCM& t) {
    for (VesselBlock* v : {&t.v1, &t.v2}) {
      v->LKEEL = 1;
      v->TKEEL = 0.5f * v->LWL;
      v->RKEEL = 0.02f * v->BWL;
      // As far out as the beam, so that a keel as wide as the beam is taken.
      v->DKEEL = v->BWL;
    }
  };
  // Keels whose attach line lies out from the centreline by less than the
  // beam, there bounding their width.
  static const auto near_keels = [](TPCM& t) {
    keels(t);
    t.v1.DKEEL = 0.04f * t.v1.BWL;
    t.v2.DKEEL = 0.04f * t.v2.BWL;
  };
  const Row rows[] = {
      {"VKG", [](TPCM&) {}, [](TPCM& t) { return &t.v1.VKG; }, "barge's VKG (page 2, item 5)", 60.0f, vkg},
      {"KMT",
       [](TPCM&) {},
       [](TPCM& t) { return &t.v2.VKMT; },
       "tug's KMT (page 9, item 2)",
       100.0f,
       kmt,
       kNaN,
       {},
       {tug_displacement, tug_length, tug_beam, tug_draft}},
      {"roll gyradius", [](TPCM&) {}, [](TPCM& t) { return &t.v2.RGYR; }, "tug's roll gyradius (page 10, item 2)",
       9999.9f, roll},
      {"pitch gyradius", [](TPCM&) {}, [](TPCM& t) { return &t.v1.PGYR; }, "barge's pitch gyradius (page 3, item 1)",
       301.0f, pitch},
      {"yaw gyradius", [](TPCM&) {}, [](TPCM& t) { return &t.v1.YGYR; }, "barge's yaw gyradius (page 3, item 3)",
       1e-8f, yaw},
      {"KML", [](TPCM&) {}, [](TPCM& t) { return &t.v2.VKML; }, "tug's KML (page 9, item 3)", 14.0f, kml,
       4.2672f},
      // A KMT of 16 ft leaves the tug's 32,812.5 ft^3 a box of at most
      // 64 x 16^3 / 9 = 29,127.1 ft^3 at a KML as large: the KML's least
      // leaves room for it.
      {"KML leaving the box room", [](TPCM& t) { t.v2.VKMT = 16.0f; }, [](TPCM& t) { return &t.v2.VKML; },
       "tug's KML (page 9, item 3)", 17.0f,
       box_too_small("2100", "32812.5", "16", "17", "31812.5", "2035.79", "16.3185", "56.6569", "17.3832"), 5.0f},
      {"bilge keel width", keels, [](TPCM& t) { return &t.v2.RKEEL; }, "tug's bilge keel width (page 10, item 7)",
       9999.9f, width},
      {"bilge keel distance", keels, [](TPCM& t) { return &t.v1.DKEEL; },
       "barge's bilge keel distance from the centreline (page 3, item 8)", -9999.9f, distance},
      {"bilge keel width beyond its distance", near_keels, [](TPCM& t) { return &t.v1.RKEEL; },
       "barge's bilge keel width (page 3, item 7)", 9999.9f, keel_nearer_than_its_width("barge", 3, "9999.9", "3.6 ft")},
      {"displacement beyond what its KMT's water plane gives", [](TPCM&) {}, barge_displacement.word,
       barge_displacement.label, 99978.0f, displacement, 45349.0f, metric_displacement,
       {barge_kmt, barge_length, barge_beam, barge_draft}},
      {"beam too narrow for its KMT", [](TPCM&) {}, barge_beam.word, barge_beam.label, 55.0f, narrow_beam, 16.764f,
       {}, {barge_displacement, barge_kmt, barge_length, barge_draft}},
      {"draft too shallow for its water plane area", [](TPCM&) {}, barge_draft.word, barge_draft.label, 1.49f,
       shallow_draft, 0.454152f, {}, {barge_displacement, barge_area}},
  };
  const std::regex stated(
      R"(^a number (?:from (\S+) to (\S+)|above (\S+) up to (\S+)|at least (\S+) and below (\S+)) (?:ft\^2|m\^2|ft|m|kips|t)\b)");
  testing::ConsoleSession session;
  for (const Row& r : rows) {
    for (const bool metric : {false, true}) {
      SCOPED_TRACE(std::string(r.name) + (metric ? " (metric)" : " (English)"));
      valid_tow_with(r.on, metric);
      if (::testing::Test::HasFatalFailure()) return;
      *r.word(tpcm) = metric && !std::isnan(r.metric_refused) ? r.metric_refused : r.refused;
      const std::string cause = cause_of_tpcm();
      if (!metric) {
        EXPECT_EQ(cause, r.refusal);
      } else if (!r.metric_refusal.empty()) {
        EXPECT_EQ(cause, r.metric_refusal);
      }
      // The word and each word the refusal names with it: what the refusal
      // says each must be, and whether a cause names it; each is typed with
      // the others as the refused case holds them.
      std::vector<Named> words = {{r.word, r.label}};
      words.insert(words.end(), r.tied.begin(), r.tied.end());
      for (const Named& w : words) {
        SCOPED_TRACE(w.label);
        const float held = *w.word(tpcm);
        const std::string named = std::string(w.label) + " is ";
        // What follows the word's value: "; it must be ...", or "; no value
        // is taken ..." where the case's other words leave it none.
        const auto must_of = [&](const std::string& c) -> std::optional<std::string> {
          const std::size_t at = c.find(named);
          if (at == std::string::npos) return std::nullopt;
          return c.substr(c.find("; ", at) + 2);
        };
        const auto refused_naming = [&](float x) {
          *w.word(tpcm) = x;
          const bool naming = must_of(cause_of_tpcm()).has_value();
          *w.word(tpcm) = held;
          return naming;
        };
        std::optional<std::string> must = must_of(cause);
        ASSERT_TRUE(must.has_value()) << cause;
        // A word named with the one refused that no value of its own mends
        // (the tug's draft beside a KMT of 100 m) is named so.
        if (w.word != r.word && must->starts_with("no value is taken")) continue;
        ASSERT_TRUE(must->starts_with("it must be ")) << cause;
        must->erase(0, std::string_view("it must be ").size());
        std::smatch m;
        ASSERT_TRUE(std::regex_search(*must, m, stated)) << cause;
        const bool above = m[3].matched, below = m[5].matched;
        const std::string low = m[1].matched ? m[1].str() : above ? m[3].str() : m[5].str();
        const std::string high = m[2].matched ? m[2].str() : above ? m[4].str() : m[6].str();
        // Just inside an end stated "above" or "below": a millionth of it, or
        // of 1 at 0.
        const auto inside = [](float x, float sign) { return x + sign * std::max(std::fabs(x) * 1e-6f, 1e-6f); };
        if (above) {
          EXPECT_FALSE(refused_naming(inside(typed(low), 1.0f))) << cause;
        } else {
          EXPECT_FALSE(refused_naming(typed(low))) << cause;
        }
        EXPECT_TRUE(refused_naming(beyond(low, -1.0))) << cause;
        if (below) {
          EXPECT_TRUE(refused_naming(typed(high))) << cause;
          EXPECT_FALSE(refused_naming(inside(typed(high), -1.0f))) << cause;
        } else {
          EXPECT_FALSE(refused_naming(typed(high))) << cause;
          EXPECT_TRUE(refused_naming(beyond(high, 1.0))) << cause;
        }
      }
    }
  }
}

// The line tables' number of points is judged in the range the line table
// stage builds them in, for the stages the case runs, and the stage's own
// stop names the same range. The rows of a tow's line double from the
// smallest load up to a tenth of the table load of 100 kips, and the linear
// step after them needs two rows more: a smallest load of 10 kips has one
// doubling row, of 1 kips four (2^3 < 10 <= 2^4), and the default of 0.05
// kips eight (2^7 < 200 <= 2^8). Otherwise three rows for the statics alone
// (the zero load and two catenary rows), four with the low-frequency
// stage's energy tables.
TEST(JudgedWordRefusal, LineTablePoints) {
  struct Row {
    const char* name;
    void (*change)(TPCM&);
    std::int32_t fewest;
    const char* what;  // the refusal's name of the count
  };
  const char* const kPoints = "The number of points in the line tables";
  const Row rows[] = {
      {"StaticsAlone",
       [](TPCM& t) {
         t.v1.LQUAS = 0;
         t.v1.HMIN = 10.0f;
       },
       3, kPoints},
      {"LowFrequencyStage", [](TPCM& t) { t.v1.HMIN = 10.0f; }, 4, kPoints},
      {"FourDoublingRows", [](TPCM& t) { t.v1.HMIN = 1.0f; }, 6, kPoints},
      {"DoublingFromTheDefaultLoad", [](TPCM&) {}, 10, kPoints},
      {"DoublingWithTheYawTable", [](TPCM& t) { yaw_table(t); }, 10,
       "The number of points in the line tables, which also counts the rows of the barge's yaw table"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    testing::ConsoleSession session({""});  // the line table stage's pause, where it asks for one
    static const Row* row;
    row = &r;
    EXPECT_EQ(refusal_of([](TPCM& t) {
                row->change(t);
                t.v1.NTAB = row->fewest;
              }),
              "");
    const std::string range = std::to_string(r.fewest) + " to 90";
    EXPECT_EQ(refusal_of([](TPCM& t) {
                row->change(t);
                t.v1.NTAB = row->fewest - 1;
              }),
              std::string(r.what) + " (page 17, item 4) is " + std::to_string(r.fewest - 1) + "; it must be " +
                  range + ".");
    EXPECT_EQ(refusal_of([](TPCM& t) {
                row->change(t);
                t.v1.NTAB = 91;
              }),
              std::string(r.what) + " (page 17, item 4) is 91; it must be " + range + ".");
    // The line table stage, on the same case, stops for the same range.
    tpcm.EDUNIT = platform::kScreenUnit;
    set_run_gravity();
    tpcm.v1.NTAB = r.fewest - 1;
    const std::optional<platform::ProgramStop> stop = testing::stop_of(MRSTAT);
    ASSERT_TRUE(stop.has_value());
    EXPECT_NE(stop->cause.find("lies outside " + range + ";"), std::string::npos) << stop->cause;
  }
}

// The refusal of the case in tpcm (as cause_of_tpcm) and the stop of the
// line table stage on the same case as the run prepares it (none when it
// builds its tables).
struct TableOutcome {
  std::string refusal;
  std::optional<platform::ProgramStop> stop;
};
TableOutcome refusal_and_table_stop() {
  TableOutcome out{cause_of_tpcm(), std::nullopt};
  tpcm.EDUNIT = platform::kScreenUnit;
  set_run_gravity();
  out.stop = testing::stop_of(MRSTAT);
  return out;
}

// Where the rows double from the smallest load, they double up to a tenth of
// the largest load TLOAD, and the doubling must end at row 1 or later:
// TLOAD above five times the smallest load. The check refuses exactly where
// the line table stage would stop, naming TLOAD and its value; with no
// smallest load given the rows double from 0.05 kips (0.0226796 t in a
// metric case), so 0.25 kips or 0.113 t is the least table load. A
// smallest load given above a fifth of TLOAD (100 kips / 5 = 20 kips,
// 45.3592 t / 5 = 9.07184 t) breaks the same rule: the refusal opens on
// TLOAD, the first on the page, and names the smallest load too, with the
// most it may be, which is taken when typed as stated.
TEST(JudgedWordRefusal, DoublingRowsEndInTheTable) {
  struct Row {
    const char* name;
    bool metric;
    float hmin;           // the smallest load given (0: none)
    float tload;          // the largest load
    std::string refusal;  // "" when accepted
  };
  // The refusal of a smallest load of HMIN kips, FIVE times which the
  // largest of 100 kips must lie above, a fifth of it at most.
  const auto above_a_fifth = [](const std::string& hmin, const std::string& five) {
    return "The largest horizontal load of the line tables (page 17, item 2) is 100; it must be a number above " +
           five + " up to 999,999 kips (" + five +
           " kips is five times the smallest nonzero load the rows double from (the smallest nonzero load of the "
           "line tables (page 17, item 3), " + hmin +
           " kips)); or the smallest nonzero load of the line tables (page 17, item 3) is " + hmin +
           "; it must be a number from 0 to 19.9999 kips (19.9999 kips is a fifth of the largest horizontal load of "
           "the line tables (page 17, item 2), 100 kips, as the rows double from it up to a tenth of that load).";
  };
  const Row rows[] = {
      {"TenthOfTheDefault", false, 0.0f, 0.2f,
       "The largest horizontal load of the line tables (page 17, item 2) is 0.2; it must be a number above 0.25 up to "
       "999,999 kips (0.25 kips is five times the smallest nonzero load the rows double from (HMIN, 0.05 kips))."},
      {"FarBelowTheDefault", false, 0.0f, 0.001f,
       "The largest horizontal load of the line tables (page 17, item 2) is 0.001; it must be a number above 0.25 up "
       "to 999,999 kips (0.25 kips is five times the smallest nonzero load the rows double from (HMIN, 0.05 "
       "kips))."},
      {"JustAboveFiveTimesTheDefault", false, 0.0f, 0.26f, ""},
      // 0.11 t is 0.2425 kips; 0.12 t is 0.2646 kips.
      {"MetricBelowFiveTimesTheDefault", true, 0.0f, 0.11f,
       "The largest horizontal load of the line tables (page 17, item 2) is 0.11; it must "
       "be a number above 0.113399 up to 809986 t (0.113399 t is five times the smallest "
       "nonzero load the rows double from (HMIN, 0.0226796 t); 809986 t is where the strain "
       "a1 T + a2 T^2 + a3 T^3 of every subline (here subline 1 of line type 1) by its compliance "
       "coefficients alpha 1 to 3 (page 20, items 12 to 14) lies from 0 to 10 at every tension "
       "T up to it: no line shrinks under tension, and none stretches to 10 times its length)."},
      {"MetricAboveFiveTimesTheDefault", true, 0.0f, 0.12f, ""},
      {"SmallestLoadAboveAFifth", false, 30.0f, 100.0f, above_a_fifth("30", "150")},
      {"SmallestLoadAtAFifth", false, 20.0f, 100.0f, above_a_fifth("20", "100")},
      {"SmallestLoadAsStated", false, 19.9999f, 100.0f, ""},
      {"MetricSmallestLoadAboveAFifth", true, 13.6078f, 45.3592f,
       "The largest horizontal load of the line tables (page 17, item 2) is 45.3592; it must be a number above "
       "68.039 up to 809986 t (68.039 t is five times the smallest nonzero load the rows double from (the smallest "
       "nonzero load of the line tables (page 17, item 3), 13.6078 t); 809986 t is where the strain a1 T + a2 T^2 + "
       "a3 T^3 of every subline (here subline 1 of line type 1) by its compliance coefficients alpha 1 to 3 (page "
       "20, items 12 to 14) lies from 0 to 10 at every tension T up to it: no line shrinks under tension, and none "
       "stretches to 10 times its length); or the smallest nonzero load of the line tables (page 17, item 3) is "
       "13.6078; it must be a number from 0 to 9.07183 t (9.07183 t is a fifth of the largest horizontal load of the "
       "line tables (page 17, item 2), 45.3592 t, as the rows double from it up to a tenth of that load)."},
      {"MetricSmallestLoadAsStated", true, 9.07183f, 45.3592f, ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    testing::ConsoleSession session({""});  // the line table stage's pause
    testing::new_case();
    testing::valid_tow();
    if (r.metric) {
      ASSERT_TRUE(convert_case_units());
    }
    tpcm.v1.HMIN = r.hmin;
    tpcm.v1.TLOAD = r.tload;
    const TableOutcome out = refusal_and_table_stop();
    EXPECT_EQ(out.refusal, r.refusal);
    // The line table stage on the same case stops for the crossover row
    // exactly where the check refuses.
    const bool crossover_stop = out.stop && out.stop->cause.find("Crossover row") != std::string::npos;
    EXPECT_EQ(crossover_stop, std::string(r.refusal) != "") << (out.stop ? out.stop->cause : "no stop");
  }
}

// Where the rows double from the smallest load HMIN up to a tenth of the
// largest load TLOAD, the crossover row trunc(log2(0.1 TLOAD / HMIN)) + 1
// must leave the linear step the two rows after it in a table of the most
// points, 90: it is at most 88, so 0.1 TLOAD / HMIN < 2^88 and TLOAD / HMIN
// < 10 x 2^88 = 3.0948501e27. A smaller HMIN is refused naming HMIN, TLOAD
// and that ratio, not the number of points no count of which could hold
// it; the line table stage, given the same case, stops too. For TLOAD of
// 100 kips the bound is 10 x 2^-88 = 3.2311743e-26 kips (exact in 32 bits,
// the crossover row 89); a hundred-thousandth above it the crossover row is
// 88 and 90 points take it. The tug moored alone keeps the towline's words
// of the first block. The towline weighs nothing in water here: a line of
// weight bounds HMIN far above (SmallestTableLoadKeepsTheSpansFinite).
TEST(JudgedWordRefusal, SmallestTableLoadTheRowsHold) {
  struct Row {
    const char* name;
    void (*change)(TPCM&);  // to the valid tow, before HMIN and NTAB
    float hmin;
    std::int32_t points;  // NTAB
    const char* refusal;  // "" when accepted
  };
  constexpr float kBound = 3.2311742677852644e-26f;  // 10 x 2^-88
  const std::string english_rows =
      "; it must be above 3.23118E-26 kips, the largest horizontal load (TLOAD, 100 kips) over 3.09485E+27, the "
      "largest ratio of the two that the 90 rows of the line tables hold as they double from HMIN up to a tenth of "
      "TLOAD.";
  const std::string hmin = "The smallest nonzero load of the line tables (page 17, item 3) is ";
  const std::string nothing;
  const std::string too_small_1e30 = hmin + "1E-30" + english_rows;
  const std::string at_bound = hmin + "3.2311743E-26" + english_rows;
  // 45.359248 t (the editor's 100 kips) over 3.0948501e27.
  const std::string metric_1e30 =
      hmin + "1E-30; it must be above 1.46564E-26 t, the largest horizontal load (TLOAD, 45.3592 t) over 3.09485E+27, "
             "the largest ratio of the two that the 90 rows of the line tables hold as they double from HMIN up to a "
             "tenth of TLOAD.";
  const std::string points_89 = "The number of points in the line tables (page 17, item 4) is 89; it must be 90 to 90.";
  static const auto weightless = [](TPCM& t) { t.WETWT(1, 1) = 0.0f; };
  const Row rows[] = {
      {"FarBelowTheBound", weightless, 1e-30f, 90, too_small_1e30.c_str()},
      {"AtTheBound", weightless, kBound, 90, at_bound.c_str()},
      {"JustAboveTheBound", weightless, kBound * 1.00001f, 90, nothing.c_str()},
      {"JustAboveTheBoundTooFewPoints", weightless, kBound * 1.00001f, 89, points_89.c_str()},
      {"Metric",
       [](TPCM& t) {
         weightless(t);
         metric_tow(t);
       },
       1e-30f, 90, metric_1e30.c_str()},
      {"TugMooredAlone",
       [](TPCM& t) {
         weightless(t);
         t.v1.IANC = 1;
       },
       1e-30f, 90, too_small_1e30.c_str()},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    testing::ConsoleSession session({""});  // the line table stage's pause
    testing::new_case();
    testing::valid_tow();
    r.change(tpcm);
    tpcm.v1.HMIN = r.hmin;
    tpcm.v1.NTAB = r.points;
    const TableOutcome out = refusal_and_table_stop();
    EXPECT_EQ(out.refusal, r.refusal);
    // The line table stage on the same case stops for its rows where the
    // check refuses, and only there.
    EXPECT_EQ(out.stop.has_value(), std::string(r.refusal) != "") << (out.stop ? out.stop->cause : "no stop");
  }
}

// Whether every span of the line tables LINCOM holds (every row, layer and
// table of the case in tpcm) is a number.
bool spans_finite() {
  const LINCOM& L = lincom;
  for (std::int32_t t = 1; t <= tpcm.NTYP; ++t) {
    for (std::int32_t k = 1; k <= tpcm.NLAYER; ++k) {
      for (std::int32_t r = 1; r <= tpcm.v1.NUMTAB(); ++r) {
        if (!std::isfinite(L.ANCDST(r, k, t))) return false;
      }
    }
  }
  return true;
}

// The towline of the valid tow in two halves of 900 ft, the lower one
// buoyant: it lifts 6.3 lbs/ft and weighs 1 lbs/ft in air.
void buoyant_lower_half(TPCM& t) {
  t.NELEM(1) = 2;
  t.SLEN(1, 1) = t.SLEN(2, 1) = 900.0f;
  t.WETWT(2, 1) = -0.0063f;
  t.DRYWT(2, 1) = 0.001f;
  t.DIAM(2, 1) = 2.0f;
  t.TBRK(2, 1) = 300.0f;
  t.ALPHA(1, 2, 1) = 5.6e-6f;
  t.SCOMP()(2, 1) = "BUOYED";
}

// At a small horizontal load H a line hangs steeply, the slope at each node
// its vertical load over H; the rows' spans take log(R + P) of each node's
// slope P and secant R = sqrt(P^2 + 1), and at a slope of -2^26 (always from
// -2^27 down) R + P is 0 in double precision and the span infinite: the
// line table report of
// the whole-run tow printed "Infinity" separations and its statics stopped
// for the iteration of the mean position. No node of a line hanging between
// its ends bears more than the line's weight (its sublines' weights in water
// by magnitude), so HMIN is refused up to that weight over 2^26: for the
// towline of the valid tow, 1,800 ft of 6.3 lbs/ft, 11.34 kips over 2^26,
// 1.6897917E-07 kips; converted by the editor, 5.14374 t (11.34 x 0.45359237)
// over 2^26, 7.66477E-08 t, the same bound, which the converted case meets
// alike. Far below it the line table stage, given the case, makes infinite
// spans; just above it every span is finite and the statics solve the tow.
// A buoyant subline counts by its lift, and under the waterline rule (which
// may take its weight in air) by the larger of its lift and that weight.
// With no smallest load given, the default the rows start from is judged.
TEST(JudgedWordRefusal, SmallestTableLoadKeepsTheSpansFinite) {
  struct Row {
    const char* name;
    void (*change)(TPCM&);  // to the valid tow, before HMIN
    float hmin;
    bool metric;            // the case converted by the editor, HMIN with it
    const char* refusal;    // "" when accepted
    bool infinite;          // refused, and the line table stage makes infinite spans of the case
  };
  const std::string hmin = "The smallest nonzero load of the line tables (page 17, item 3) is ";
  const std::string english = "; it must be above 1.6898E-07 kips, the weight in water of line type 1 (11.34 kips) "
                              "over 2^26 (67108864), the steepest slope at which the line tables compute a line's "
                              "horizontal span.";
  const std::string metric = "; it must be above 7.66477E-08 t, the weight in water of line type 1 (5.14374 t) over "
                             "2^26 (67108864), the steepest slope at which the line tables compute a line's "
                             "horizontal span.";
  const std::string far_below = hmin + "1E-20" + english;
  const std::string just_below = hmin + "1.68E-07" + english;
  const std::string just_above_nearest = hmin + "1.689791E-07" + english;
  // As the editor's 32-bit factor converts 1E-20 and 1.68E-07 kips.
  const std::string metric_far_below = hmin + "4.5359245E-21" + metric;
  const std::string metric_just_below = hmin + "7.6203534E-08" + metric;
  const std::string waterline_rule =
      hmin + "2.5E-07; it must be above 2.53469E-07 kips, the weight in water of line type 1 (17.01 kips) over 2^26 "
             "(67108864), the steepest slope at which the line tables compute a line's horizontal span.";
  const auto none = [](TPCM&) {};
  const Row rows[] = {
      {"FarBelow", none, 1e-20f, false, far_below.c_str(), true},
      {"JustBelow", none, 1.68e-7f, false, just_below.c_str(), false},
      {"JustAbove", none, 1.70e-7f, false, "", false},
      // The bound, 1.6897917E-07 kips, stated as its six digits rounded
      // up: every value typed above the stated figure is taken, and one
      // above its nearest six digits, 1.68979E-07, but below the bound is
      // refused with the figure it must exceed.
      {"JustAboveTheStatedBound", none, 1.68981e-7f, false, "", false},
      {"AboveTheBoundsNearestSixDigits", none, 1.689791e-7f, false, just_above_nearest.c_str(), false},
      {"MetricFarBelow", none, 1e-20f, true, metric_far_below.c_str(), true},
      {"MetricJustBelow", none, 1.68e-7f, true, metric_just_below.c_str(), false},
      {"MetricJustAbove", none, 1.70e-7f, true, "", false},
      {"TugMooredAloneFarBelow", [](TPCM& t) { t.v1.IANC = 1; }, 1e-20f, false, far_below.c_str(), true},
      {"TugMooredAloneJustAbove", [](TPCM& t) { t.v1.IANC = 1; }, 1.70e-7f, false, "", false},
      {"BuoyantHalfFarBelow", buoyant_lower_half, 1e-20f, false, far_below.c_str(), true},
      {"BuoyantHalfJustBelow", buoyant_lower_half, 1.68e-7f, false, just_below.c_str(), false},
      // Four sublines of 99,999.9 ft at 10 kips/ft: the default smallest
      // load, 0.05 kips, is too small for them.
      {"DefaultLoadOfTheHeaviestLine",
       [](TPCM& t) {
         t.NELEM(1) = 4;
         for (std::int32_t i = 1; i <= 4; ++i) {
           t.SLEN(i, 1) = 99999.9f;
           t.WETWT(i, 1) = t.DRYWT(i, 1) = 10.0f;
           t.DIAM(i, 1) = 2.0f;
           t.TBRK(i, 1) = 300.0f;
           t.SCOMP()(i, 1) = "CHAIN";
         }
       },
       0.0f, false,
       "The smallest nonzero load of the line tables (page 17, item 3) is 0, which makes the rows double from 0.05 "
       "kips; it must be above 0.0596046 kips, the weight in water of line type 1 (4000000 kips) over 2^26 (67108864), "
       "the steepest slope at which the line tables compute a line's horizontal span.",
       false},
      // 900 ft of 6.3 and 900 ft of 12.6 lbs/ft.
      {"WaterlineRule",
       [](TPCM& t) {
         buoyant_lower_half(t);
         t.DRYWT(2, 1) = 0.0126f;
         t.WLFLAG = 1;
       },
       2.5e-7f, false, waterline_rule.c_str(), false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    testing::reset_linked_state();
    testing::ConsoleSession session({""});  // the line table stage's pause
    testing::new_case();
    testing::valid_tow();
    r.change(tpcm);
    tpcm.v1.HMIN = r.hmin;
    tpcm.v1.NTAB = 90;
    if (r.metric) {
      ASSERT_TRUE(convert_case_units());
    }
    const TableOutcome out = refusal_and_table_stop();
    EXPECT_EQ(out.refusal, r.refusal);
    if (!std::string(r.refusal).empty()) {
      // Far below the bound the stage builds the tables of the refused
      // case with some span infinite.
      if (r.infinite) {
        EXPECT_FALSE(out.stop.has_value()) << out.stop->cause;
        EXPECT_FALSE(spans_finite());
      }
      continue;
    }
    EXPECT_EQ(testing::run_through_statics(), testing::kNoStop) << testing::file_text(session, "Diagnostics.ktxt");
    EXPECT_TRUE(spans_finite());
  }
}

// The whole-run tow with the barge's yaw table on: at the fewest points
// the checks accept (its rows double from the default smallest load) the
// run completes, in both variants; one fewer is refused before any stage
// with the range the line table stage would stop for. With a smallest load
// of 10 kips the rows do not double, and four points run whole.
TEST(JudgedWordRefusal, WholeRunTowAtItsFewestTablePoints) {
  struct Row {
    const char* name;
    void (*change)(TPCM&);
    bool legacy;
    int status;
    const char* error;  // standard error; "" when the run completes
  };
  const Row rows[] = {
      {"TenPoints",
       [](TPCM& t) {
         yaw_table(t);
         t.v1.NTAB = 10;
       },
       false, 0, ""},
      {"TenPointsLegacy",
       [](TPCM& t) {
         yaw_table(t);
         t.v1.NTAB = 10;
       },
       true, 0, ""},
      {"TwoPoints",
       [](TPCM& t) {
         yaw_table(t);
         t.v1.NTAB = 2;
       },
       false, kExitCaseNotRun,
       "harlox: The number of points in the line tables, which also counts the rows of the barge's yaw table (page "
       "17, item 4) is 2; it must be 10 to 90.\n"},
      {"FourPointsWithoutDoubling",
       [](TPCM& t) {
         yaw_table(t);
         t.v1.HMIN = 10.0f;
         t.v1.NTAB = 4;
       },
       false, 0, ""},
  };
  testing::ExportRowSample sample;
  for (const Row& r : rows) {
    if (!sample.runs(r.change)) continue;
    SCOPED_TRACE(r.name);
    // A run that completes has been through the low-frequency stage.
    expect_whole_run(r.change, r.status, r.error, "LOWOUT.ktxt", r.legacy);
  }
}

// The towpoints and motion-report points within five waterline lengths of
// their vessel, each coordinate (x and y from the centre of gravity, z from
// the keel): the vessel reports print a point's motion per unit wave height
// in F7.3, and a towpoint at 9,899.9 ft (0.99 of the reports' own bound)
// ran its motion into the period before it on every tow ("8.00103.164/" on
// the barge, "5.00381.816/" on the tug), and the barge's towpoint 9,899.9
// ft above its keel, where the tug was moored to it, the line dynamics'
// loads. At five lengths (the barge's 300 ft, the tug's 120 ft, 91.44 m and
// 36.576 m in the case the editor converts) the runs complete with every
// file whole; a hundredth beyond is refused, naming the point, the
// coordinate, the values its range and the reach leave it, and the
// waterline length.
TEST(JudgedWordRefusal, WholeRunsAtThePointsReach) {
  struct Row {
    const char* name;
    void (*change)(TPCM&);
    const char* error;  // standard error; "" when the run completes
  };
  const std::string reach =
      " times the waterline length (page 2, item 8), 300 ft, either way of the centre of gravity along and across the "
      "vessel and of the keel in height, as the reports print the point's motions and the line's loads, which grow "
      "with that distance).\n";
  const std::string barge_x =
      "harlox: The barge's towline attachment point's x (page 17, item 7) is 1500.01; it must be a number from -1,500 "
      "to 1,500 ft (-1,500 and 1,500 ft are 5" + reach;
  const std::string tug_z =
      "harlox: The tug's towline attachment point's z (page 17, item 8) is -182.89; it must be a number from -182.88 "
      "to 182.88 m (-182.88 and 182.88 m are 5 times the waterline length (page 9, item 8), 36.576 m, either way of "
      "the centre of gravity along and across the vessel and of the keel in height, as the reports print the point's "
      "motions and the line's loads, which grow with that distance).\n";
  std::string barge_aft_x = barge_x;
  barge_aft_x.replace(barge_aft_x.find("is 1500.01"), 10, "is -1500.01");
  std::string anchor_z = barge_x;
  anchor_z.replace(anchor_z.find("point's x"), 9, "point's z");
  const Row rows[] = {
      {"BargeForward", [](TPCM& t) { t.v1.RACC(1, 1) = 1500.0f; }, ""},
      {"BargeForwardBeyond", [](TPCM& t) { t.v1.RACC(1, 1) = 1500.01f; }, barge_x.c_str()},
      // A towpoint aft is bounded as its mirror image forward.
      {"BargeAft", [](TPCM& t) { t.v1.RACC(1, 1) = -1500.0f; }, ""},
      {"BargeAftBeyond", [](TPCM& t) { t.v1.RACC(1, 1) = -1500.01f; }, barge_aft_x.c_str()},
      {"BargeAbeam", [](TPCM& t) { t.v1.RACC(2, 1) = -1500.0f; }, ""},
      {"TugAbove", [](TPCM& t) { t.v2.RACC(3, 1) = 600.0f; }, ""},
      {"TugBelowMetric",
       [](TPCM& t) {
         metric_tow(t);
         t.v2.RACC(3, 1) = -182.88f;
       },
       ""},
      {"TugBelowMetricBeyond",
       [](TPCM& t) {
         metric_tow(t);
         t.v2.RACC(3, 1) = -182.89f;
       },
       tug_z.c_str()},
      {"TugAftWithTheExport",
       [](TPCM& t) {
         t.v1.WriteAuxDatFiles = 1;
         t.v2.RACC(1, 1) = -600.0f;
       },
       ""},
      {"AnchorAbove",
       [](TPCM& t) {
         testing::tug_moored_in_wind_and_current(t);
         t.v1.RACC(3, 1) = 1500.0f;
       },
       ""},
      {"AnchorAboveBeyond",
       [](TPCM& t) {
         testing::tug_moored_in_wind_and_current(t);
         t.v1.RACC(3, 1) = 1500.01f;
       },
       anchor_z.c_str()},
      {"AnchorWithoutWaterlineLength",
       [](TPCM& t) {
         testing::tug_moored_in_wind_and_current(t);
         t.v1.LWL = 0.0f;
       },
       "harlox: The barge's waterline length (page 2, item 8) is 0; it must be a number from 30 to 9,999.9 ft (30 ft "
       "is where its farthest point, its towline attachment point's x (page 17, item 7), 150 ft, lies within 5 times "
       "it either way of the centre of gravity along and across the vessel and of the keel in height, as the reports "
       "print the point's motions and the line's loads, which grow with that distance).\n"},
  };
  testing::ExportRowSample sample;
  for (const Row& r : rows) {
    if (!sample.runs(r.change)) continue;
    SCOPED_TRACE(r.name);
    expect_whole_run(r.change, std::string(r.error).empty() ? 0 : kExitCaseNotRun, r.error, nullptr);
  }
}

// The wave number of period T in water of depth D under gravity G: the root
// of omega^2 = G k tanh(k D) by Newton's method, in double.
double wave_number(double T, double D, double G) {
  const double w2 = std::pow(2.0 * std::numbers::pi / T, 2.0);
  double k = w2 / G;
  for (int i = 0; i < 60; ++i) {
    const double th = std::tanh(k * D);
    k -= (G * k * th - w2) / (G * th + G * k * D * (1.0 - th * th));
  }
  return k;
}

// X to two decimals, rounded down, as a bound is stated inward: "11.2".
std::string two_decimals_down(double x) {
  std::string s = std::to_string(std::floor(x * 100.0) / 100.0);
  s.erase(s.find('.') + 3);
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s;
}

// The whole-run tow's regular wave given by its slope: the vessel passes
// print each period's wave, twice the slope (radians) over its wave number
// k, in F6.2 (a slope of 720 degrees printed "******" from 7 s on), and the
// line dynamics take their waves of it. The steepest slope is that of the
// highest wave (100 ft, 30.48 m converted) at the longest period, 19.5 s in
// 300 ft of water: 50 k in radians, from a dispersion solution of this file.
// At that slope, stated to two decimals inward, the runs complete with
// every file whole and the 19.5-s wave within 100 ft, with line dynamics
// and without; a hundredth of a degree steeper is refused, naming the
// slope, the bound, the period and the depth. The regular wave is judged
// wherever the vessel passes read it: with line dynamics off, a height of
// no number (which stopped the run on the barge's wave drag moment) or
// above 100 ft (999.9 ft printed "******" in "TUGRAO.ktxt") is refused.
TEST(JudgedWordRefusal, WholeRunsAtTheRegularWavesBounds) {
  struct Row {
    const char* name;
    bool metric;
    bool line_dynamics;
    double beyond;  // added to the steepest slope stated: 0 runs, 0.01 is refused
  };
  const Row rows[] = {
      {"AtTheSteepest", false, true, 0.0},
      {"AtTheSteepestWithoutLineDynamics", false, false, 0.0},
      {"AtTheSteepestMetric", true, true, 0.0},
      {"BeyondTheSteepest", false, true, 0.01},
      {"BeyondTheSteepestWithoutLineDynamics", false, false, 0.01},
      {"BeyondTheSteepestMetric", true, true, 0.01},
  };
  static const Row* row = nullptr;
  static float slope = 0.0f;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const double depth = r.metric ? 300.0 * 0.3048 : 300.0;
    const double highest = r.metric ? 30.48 : 100.0;
    const double k = wave_number(19.5, depth, r.metric ? kGravityMetric : kGravityEnglish);
    const double steepest = 0.5 * highest * k * 180.0 / std::numbers::pi;
    const std::string stated = two_decimals_down(steepest);
    row = &r;
    slope = std::stof(stated) + static_cast<float>(r.beyond);
    testing::reset_linked_state();
    testing::ConsoleSession session(testing::whole_run_keys());
    const testing::RunOutcome out = testing::run_whole_run_tow(session, [](TPCM& t) {
      if (row->metric) metric_tow(t);
      t.v1.LDYN = row->line_dynamics ? 1 : 0;
      t.LSLPHT = 1;
      t.SLPHT = slope;
    });
    if (r.beyond > 0.0) {
      const std::string unit = r.metric ? " m" : " ft";
      // The line dynamics take their waves of the slope, and skip a slope of 0.
      const std::string must = r.line_dynamics ? "a positive number up to " + stated +
                                                     " degrees that is at least 1.0843E-19 in magnitude"
                                               : "a number from 0 to " + stated + " degrees";
      EXPECT_EQ(out.status, kExitCaseNotRun);
      EXPECT_EQ(out.error, "harlox: The regular wave slope (page 25, item 4) is " + value_text(slope) +
                               "; it must be " + must + " (" + stated +
                               " degrees is the slope of a wave of " + value_text(static_cast<float>(highest)) + unit +
                               ", the highest wave, at the longest wave period, wave period 30 (page 25, item 2), 19.5 s, in " +
                               value_text(static_cast<float>(depth)) + unit +
                               " of water (page 1, item 4): the stages take the waves of each period as twice the "
                               "slope over the wave number, highest at the longest period).\n");
      continue;
    }
    EXPECT_EQ(out.status, 0) << out.error;
    EXPECT_EQ(testing::faults_in_run_files(session.dir()), std::vector<std::string>{});
    // The tug's first table: period, wave length, height, then the RAOs.
    const double height = 2.0 * (slope * std::numbers::pi / 180.0) / k;
    EXPECT_LE(height, highest);
    bool found = false;
    for (const std::string& line : testing::split_lines(testing::file_text(session, "TUGRAO.ktxt"))) {
      const std::vector<double> v = testing::number_words(line);
      if (found || v.size() < 3 || !line.starts_with("   19.50 ")) continue;
      found = true;
      EXPECT_NEAR(v[1], 2.0 * std::numbers::pi / k, 0.1 + 1e-4 * v[1]);
      EXPECT_NEAR(v[2], height, 0.01 + 1e-4 * height);
    }
    EXPECT_TRUE(found);
  }
}

TEST(JudgedWordRefusal, RegularWaveHeightWhereTheVesselPassesReadIt) {
  struct Row {
    const char* name;
    void (*change)(TPCM&);
    const char* refusal;  // "" when the case is not refused
  };
  const Row rows[] = {
      {"NoNumberWithoutLineDynamics",
       [](TPCM& t) {
         t.v1.LDYN = 0;
         t.SLPHT = kNaN;
       },
       "The regular wave height (page 25, item 4) is NaN; it must be a number from 0 to 100 ft."},
      {"HigherThanTheHighestWithoutLineDynamics",
       [](TPCM& t) {
         t.v1.LDYN = 0;
         t.SLPHT = 100.01f;
       },
       "The regular wave height (page 25, item 4) is 100.01; it must be a number from 0 to 100 ft."},
      {"HighestWithoutLineDynamics",
       [](TPCM& t) {
         t.v1.LDYN = 0;
         t.SLPHT = 100.0f;
       },
       ""},
      {"MetricHigherThanTheHighestWithoutLineDynamics",
       [](TPCM& t) {
         metric_tow(t);
         t.v1.LDYN = 0;
         t.SLPHT = 30.49f;
       },
       "The regular wave height (page 25, item 4) is 30.49; it must be a number from 0 to 30.48 m."},
      {"SlopeNegativeWithoutLineDynamics",
       [](TPCM& t) {
         t.v1.LDYN = 0;
         t.LSLPHT = 1;
         t.SLPHT = -1.0f;
       },
       // The whole-run tow's periods and depth bound it.
       "The regular wave slope (page 25, item 4) is -1; it must be a number from 0 to 11.2 "
       "degrees (11.2 degrees is the slope of a wave of 100 ft, the highest wave, at the "
       "longest wave period, wave period 30 (page 25, item 2), 19.5 s, in 300 ft of water "
       "(page 1, item 4): the stages take the waves of each period as twice the slope over "
       "the wave number, highest at the longest period)."},
      // Statics alone read neither.
      {"NoNumberWithStaticsAlone",
       [](TPCM& t) {
         t.v1.LQUAS = 0;
         t.SLPHT = kNaN;
       },
       ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    testing::ConsoleSession session;
    EXPECT_EQ(refusal_of(r.change), r.refusal);
  }
}

// Whole runs at the bounds of the line tables' smallest load and of a
// subline's compliance, diameter and length. An HMIN too small for full
// 32-bit precision is refused before any stage as every such word; one too
// small for the towline's weight (1E-20 kips: the line table report printed
// 42 "Infinity" separations and the statics stopped, "Iteration failure in
// mean position determination") is refused naming HMIN and the bound, on
// the tow and on the tug moored alone; just above that bound the run
// completes, in either unit system. A compliance too small for full
// precision (the export's tow with alpha 1 at 1E-40 ran to status 0 with
// some 9,400 non-numbers in its line damping map, and at 1E-45 stopped for
// a line with no load) is refused; at the smallest normal 32-bit value the
// run completes. A diameter at the largest value the run accepts is printed
// in the line tables' report with a blank before it, in inches and, in a
// case the editor converted, in millimetres; so is the longest subline
// after an eight-letter name. A run that completes leaves no non-number,
// field of asterisks or numbers run together in any file, "td_aux"
// included, in both variants.
// The wind and current spectra and a line's strain at their bounds run whole
// on the tows the sweep runs: the A.P.I. parameter at its largest and at
// its smallest magnitude (with the export too, in the strongest wind either
// way), the N.P.D. spectrum of a negative wind speed with the export, the
// N.P.D. height at the water and at its
// largest, the current's density at its largest (at 999,999 the tug moored
// alone ran its line loads' extremes together), a towline stretched 10 times
// its length at its tables' largest load; just beyond each, the refusal.
TEST(JudgedWordRefusal, WholeRunsAtTheSpectraAndStrainBounds) {
  struct Row {
    const char* name;
    void (*change)(TPCM&);
    const char* refusal;  // "" when the run completes
  };
  static const auto api_wind = [](TPCM& t, float parameter) {
    testing::wind_30kn_toward_40(t);
    t.WNDTYP = kWindSpectrumApi;
    t.APIPRM = parameter;
  };
  static const auto npd_wind = [](TPCM& t, float height) {
    testing::wind_30kn_toward_40(t);
    t.WNDTYP = kWindSpectrumNpd;
    t.WSPEC_HGT = height;
  };
  // The current of current_toward_120 (given before a conversion) of a
  // constant density at its bound.
  static const auto point_current = [](TPCM& t) {
    t.CURTYP = kCurrentSpectrumPoint;
    t.CURDEN = limits_of(Range::CurrentSpectralDensity, t.NUNTS).high;
  };
  const Row rows[] = {
      {"ApiParameterAtItsBoundTugMooredAlone",
       [](TPCM& t) {
         testing::tug_moored_in_wind_and_current(t);
         api_wind(t, 999999.0f);
       },
       ""},
      {"ApiParameterAtItsLeastMetric",
       [](TPCM& t) {
         api_wind(t, kLeastApiParameter);
         metric_tow(t);
       },
       ""},
      // The export writes the spectrum from zero frequency, where its density
      // grows as the parameter falls, most in the strongest wind.
      {"ApiParameterAtItsLeastWithTheExportInTheStrongestWind",
       [](TPCM& t) {
         api_wind(t, kLeastApiParameter);
         t.WNDSPD = kStrongestWind;
         t.WNDHDG = 180.0f;
         t.v1.WriteAuxDatFiles = 1;
       },
       ""},
      // A wind of a negative speed has the gusts of its magnitude.
      {"ApiParameterAtItsLeastWithTheExportTugMooredAlone",
       [](TPCM& t) {
         testing::tug_moored_in_wind_and_current(t);
         api_wind(t, kLeastApiParameter);
         t.WNDSPD = -kStrongestWind;
         t.v1.WriteAuxDatFiles = 1;
       },
       ""},
      {"NpdWindOfANegativeSpeedWithTheExport",
       [](TPCM& t) {
         npd_wind(t, 32.81f);
         t.WNDSPD = -30.0f;
         t.v1.WriteAuxDatFiles = 1;
       },
       ""},
      {"ApiParameterAtFullPrecisionWithTheExport",
       [](TPCM& t) {
         api_wind(t, std::numeric_limits<float>::min());
         t.v1.WriteAuxDatFiles = 1;
       },
       "The A.P.I. wind spectrum parameter (page 22, item 4) is 1.1754944E-38; it must be a positive number up to "
       "999,999 that is at least 1E-35 in magnitude."},
      {"ApiParameterJustBelowItsLeastMetric",
       [](TPCM& t) {
         api_wind(t, 1.0f);
         metric_tow(t);
         t.APIPRM = std::nextafter(kLeastApiParameter, 0.0f);
       },
       "The A.P.I. wind spectrum parameter (page 22, item 4) is 9.9999995E-36; it must be a positive number up to "
       "999,999 that is at least 1E-35 in magnitude."},
      {"ApiParameterOfZero", [](TPCM& t) { api_wind(t, 0.0f); },
       "The A.P.I. wind spectrum parameter (page 22, item 4) is 0; it must be a positive number up to 999,999 that is "
       "at least 1E-35 in magnitude."},
      {"NpdHeightAtTheWaterTugMooredAlone",
       [](TPCM& t) {
         testing::tug_moored_in_wind_and_current(t);
         npd_wind(t, 0.0f);
       },
       ""},
      {"NpdHeightAtItsBoundMetric",
       [](TPCM& t) {
         npd_wind(t, 1.0f);
         metric_tow(t);
         t.WSPEC_HGT = 9999.9f;
       },
       ""},
      {"NpdHeightJustBelowTheWater", [](TPCM& t) { npd_wind(t, -std::numeric_limits<float>::min()); },
       "The wind spectrum evaluation height (page 22, item 4) is -1.1754944E-38; it must be a number from 0 to "
       "9,999.9 ft."},
      {"CurrentDensityAtItsBoundTugMooredAlone",
       [](TPCM& t) {
         testing::tug_moored_in_wind_and_current(t);
         testing::current_toward_120(t);
         point_current(t);
       },
       ""},
      {"CurrentDensityAtItsBoundMetric",
       [](TPCM& t) {
         testing::current_toward_120(t);
         metric_tow(t);
         point_current(t);
       },
       ""},
      {"CurrentDensityAtItsBoundMetricTugMooredAlone",
       [](TPCM& t) {
         testing::tug_moored_in_wind_and_current(t);
         testing::current_toward_120(t);
         metric_tow(t);
         point_current(t);
       },
       ""},
      {"StrainAtItsBound", [](TPCM& t) { t.ALPHA(1, 1, 1) = 0.1f; }, ""},
      {"StrainAtItsBoundTugMooredAlone",
       [](TPCM& t) {
         testing::tug_moored_in_wind_and_current(t);
         t.ALPHA(1, 1, 1) = 0.1f;
       },
       ""},
      // Tables to 50 t, 0.2 per t.
      {"StrainAtItsBoundMetric",
       [](TPCM& t) {
         metric_tow(t);
         t.v1.TLOAD = 50.0f;
         t.ALPHA(1, 1, 1) = 0.2f;
       },
       ""},
      {"StrainAtItsBoundWithTheExport",
       [](TPCM& t) {
         t.v1.WriteAuxDatFiles = 1;
         t.ALPHA(1, 1, 1) = 0.1f;
       },
       ""},
      {"StrainOfACompliance1E15", [](TPCM& t) { t.ALPHA(1, 1, 1) = 1e15f; },
       "The strain of subline 1 of line type 1 by its compliance coefficients alpha 1 to 3 (page 20, items 12 to 14) "
       "is 1E+17 at a tension of 100 kips; it must be from 0 to 10 at every tension up to the largest horizontal load "
       "of the line tables (page 17, item 2), 100 kips: no line shrinks under tension, and none stretches to 10 times "
       "its length."},
  };
  testing::ExportRowSample sample;
  for (const Row& r : rows) {
    if (!sample.runs(r.change)) continue;
    SCOPED_TRACE(r.name);
    const bool refused = *r.refusal != '\0';
    expect_whole_run(r.change, refused ? kExitCaseNotRun : 0, refused ? "harlox: " + std::string(r.refusal) + "\n" : "",
                     "RANOUT.ktxt");
  }
}

TEST(JudgedWordRefusal, WholeRunsAtTheLineBounds) {
  struct Row {
    const char* name;
    void (*change)(TPCM&);
    bool legacy;
    int status;
    const char* error;     // standard error; "" when the run completes
    const char* harout;    // a piece of "HAROUT.ktxt" when the run completes
  };
  static const auto widest_diameter = [](TPCM& t) { t.DIAM(1, 1) = limits_of(Range::Diameter, t.NUNTS).high; };
  // The towline's one subline as long as the run takes, named with eight
  // letters, which the line tables' report printed run into its length
  // ("POLYESTR99999.90").
  static const auto longest_subline = [](TPCM& t) {
    t.SLEN(1, 1) = limits_of(Range::Length, t.NUNTS).high;
    t.SCOMP()(1, 1) = "POLYESTR";
  };
  // The whole-run tow's 90 points hold the 26 rows that double from it to
  // a tenth of 100 kips.
  static const auto smallest_load_just_above = [](TPCM& t) { t.v1.HMIN = 1.70e-7f; };
  static const auto export_with_compliance = [](TPCM& t, float alpha) {
    t.v1.WriteAuxDatFiles = 1;
    t.ALPHA(1, 1, 1) = alpha;
  };
  const std::string hmin = "harlox: The smallest nonzero load of the line tables (page 17, item 3) is ";
  const std::string hmin_subnormal = hmin + "1E-40; it must be a number from 0 to 19.9999 kips that is not too small "
                                            "to divide by (19.9999 kips is a fifth of the largest horizontal load of "
                                            "the line tables (page 17, item 2), 100 kips, as the rows double from it "
                                            "up to a tenth of that load).\n";
  const std::string hmin_steep = hmin + "1E-20; it must be above 1.6898E-07 kips, the weight in water of line type 1 "
                                        "(11.34 kips) over 2^26 (67108864), the steepest slope at which the line "
                                        "tables compute a line's horizontal span.\n";
  const std::string alpha =
      "harlox: The compliance coefficient alpha 1 of subline 1 of line type 1 (page 20, item 12) is ";
  // The line's strain up to the tables' largest load, 100 kips, bounds it too.
  const std::string alpha_must =
      "; it must be a number from 0 to 0.1 that is not too small to divide by (0 and 0.1 are where the strain a1 T + "
      "a2 T^2 + a3 T^3 lies from 0 to 10 at every tension T up to the largest horizontal load of the line tables (page "
      "17, item 2), 100 kips, and rises with the tension up to 100 times that load, 10000 kips, with the other "
      "coefficients as they are: no line shrinks under tension, and none stretches to 10 times its length; no line "
      "lengthens as its load grows less, and the line stages search tensions up to there).\n";
  const std::string alpha_1e40 = alpha + "1E-40" + alpha_must;
  const std::string alpha_1e45 = alpha + "1E-45" + alpha_must;
  const Row rows[] = {
      {"LoadWithoutFullPrecision", [](TPCM& t) { t.v1.HMIN = 1e-40f; }, false, kExitCaseNotRun,
       hmin_subnormal.c_str(), ""},
      {"TugMooredAloneLoadWithoutFullPrecision",
       [](TPCM& t) {
         testing::tug_moored_in_wind_and_current(t);
         t.v1.HMIN = 1e-40f;
       },
       false, kExitCaseNotRun, hmin_subnormal.c_str(), ""},
      {"LoadTooSmallForTheTowline",
       [](TPCM& t) { t.v1.HMIN = 1e-20f; }, false, kExitCaseNotRun, hmin_steep.c_str(), ""},
      {"TugMooredAloneLoadTooSmallForTheTowline",
       [](TPCM& t) {
         testing::tug_moored_in_wind_and_current(t);
         t.v1.HMIN = 1e-20f;
       },
       false, kExitCaseNotRun, hmin_steep.c_str(), ""},
      {"LoadJustAboveTheTowlinesBound", [](TPCM& t) { smallest_load_just_above(t); }, false, 0, "", ""},
      {"TugMooredAloneLoadJustAboveTheTowlinesBound",
       [](TPCM& t) {
         testing::tug_moored_in_wind_and_current(t);
         smallest_load_just_above(t);
       },
       false, 0, "", ""},
      {"ExportLoadJustAboveTheTowlinesBound",
       [](TPCM& t) {
         smallest_load_just_above(t);
         t.v1.WriteAuxDatFiles = 1;
       },
       false, 0, "", ""},
      // 1.7E-07 kips converted, 7.71E-08 t, above the bound converted.
      {"LoadJustAboveTheTowlinesBoundMetricLegacy",
       [](TPCM& t) {
         smallest_load_just_above(t);
         metric_tow(t);
       },
       true, 0, "", ""},
      {"ExportComplianceWithoutFullPrecision", [](TPCM& t) { export_with_compliance(t, 1e-40f); }, false,
       kExitCaseNotRun, alpha_1e40.c_str(), ""},
      {"ExportSmallestCompliance", [](TPCM& t) { export_with_compliance(t, 1e-45f); }, false, kExitCaseNotRun,
       alpha_1e45.c_str(), ""},
      {"ExportSmallestComplianceAtFullPrecision",
       [](TPCM& t) { export_with_compliance(t, std::numeric_limits<float>::min()); }, false, 0, "",
       " 0.118E-37 "},
      // The export's maps of the towline at 1E-3 ft: the points nearest the
      // other end, where the line hangs steeper than its tables compute,
      // filled its line maps with non-numbers (and at 1E-20 ft stopped the
      // line solver).
      {"ExportExcursionDiameterOfAThousandthFoot",
       [](TPCM& t) {
         t.v1.WriteAuxDatFiles = 1;
         t.v1.excursionLimitDiameter = 1e-3f;
       },
       false, 0, "", ""},
      {"WidestDiameter", [](TPCM& t) { widest_diameter(t); }, false, 0, "", " 9999.99 "},
      {"WidestDiameterMetricLegacy",
       [](TPCM& t) {
         metric_tow(t);
         widest_diameter(t);
       },
       true, 0, "", " 9999.99 "},
      {"LongestSublineOfAnEightLetterName", longest_subline, false, 0, "", "  1  POLYESTR 99999.90    2.00 "},
      {"LongestSublineOfAnEightLetterNameMetricLegacy",
       [](TPCM& t) {
         metric_tow(t);
         longest_subline(t);
       },
       true, 0, "", "  1  POLYESTR 99999.90   50.80 "},
  };
  testing::ExportRowSample sample;
  for (const Row& r : rows) {
    if (!sample.runs(r.change)) continue;
    SCOPED_TRACE(r.name);
    testing::reset_linked_state();
    testing::ConsoleSession session(testing::whole_run_keys());
    const testing::RunOutcome out = testing::run_whole_run_tow(session, r.change, r.legacy);
    EXPECT_EQ(out.status, r.status) << out.error;
    EXPECT_EQ(out.error, r.error);
    if (r.status != 0) continue;
    EXPECT_NE(testing::file_text(session, "RANOUT.ktxt"), "");
    EXPECT_TRUE(testing::has(testing::file_text(session, "HAROUT.ktxt"), r.harout));
    EXPECT_EQ(testing::faults_in_run_files(session.dir()), std::vector<std::string>{});
  }
}

// Whole runs of towlines whose strain rises with the tension but bends its
// force-offset curve both ways, and of the cases refused for a strain that
// falls or a line type without sublines, on the tow, the tug moored alone,
// with the export, the legacy low-frequency stage, and in tonnes and
// metres. A pure cubic of strain 0.5 to 10 at the tables' 100 kips, and
// 5.6E-06 T + 9.775162E-06 T^3 (9.78 at 100 kips), stretch softer the more
// they are loaded: full Newton steps of the mean position search from the
// line's reach landed where it hung slack and leapt back past the reach,
// "Iteration failure in mean position determination". A strain that falls
// gave the line tables a line hanging straight down at 2,170 kips, and a
// line type without sublines a search step of 0.
TEST(JudgedWordRefusal, WholeRunsAtTheStrainShapesAndLineTypes) {
  struct Row {
    const char* name;
    void (*change)(TPCM&);
    bool legacy;         // harlox --legacy-lf
    const char* report;  // written by the run; null when refused
    std::string error;   // standard error without "harlox: " and the line end; "" when the run completes
  };
  static const auto pure_cubic = [](TPCM& t, float strain) {
    t.ALPHA(1, 1, 1) = 0.0f;
    t.ALPHA(3, 1, 1) = strain * 1e-6f;  // per kip^3: STRAIN at 100 kips
  };
  const std::string falling =
      "The strain of subline 1 of line type 1 by its compliance coefficients alpha 1 to 3 (page 20, items 12 to 14) "
      "is a strain that falls as the tension rises from ";
  const std::string rising =
      "; it must be rising with the tension at every tension up to 100 times the largest horizontal load of the line "
      "tables (page 17, item 2), 10000 kips: no line lengthens as its load grows less, and the line stages search "
      "tensions up to there, where a falling strain gives the line a false shape, shortened by more load.";
  static const auto concave_rope = [](TPCM& t) {
    t.ALPHA(1, 1, 1) = 0.0025f;
    t.ALPHA(2, 1, 1) = -1.24999e-07f;
  };
  const std::string types =
      "The number of line types (NTYP, which no page shows) is 101; it must be at most 1, the line types before line "
      "type 2, which holds no subline (NELEM(2), which no page shows, is 0): where no line type touches the bottom, "
      "the mean position search steps by a share of the shortest line type's length.";
  const Row rows[] = {
      {"PureCubicOfHalf", [](TPCM& t) { pure_cubic(t, 0.5f); }, false, "RANOUT.ktxt", ""},
      {"PureCubicOfOne", [](TPCM& t) { pure_cubic(t, 1.0f); }, false, "RANOUT.ktxt", ""},
      {"PureCubicOfFive", [](TPCM& t) { pure_cubic(t, 5.0f); }, false, "RANOUT.ktxt", ""},
      {"PureCubicAtTheMostStrain", [](TPCM& t) { pure_cubic(t, 10.0f); }, false, "RANOUT.ktxt", ""},
      {"PureCubicOfFiveLegacy", [](TPCM& t) { pure_cubic(t, 5.0f); }, true, "LOWOUT.ktxt", ""},
      {"PureCubicOfFiveTugMooredAlone",
       [](TPCM& t) {
         testing::tug_moored_in_wind_and_current(t);
         pure_cubic(t, 5.0f);
       },
       false, "RANOUT.ktxt", ""},
      {"PureCubicOfFiveWithTheExport",
       [](TPCM& t) {
         t.v1.WriteAuxDatFiles = 1;
         pure_cubic(t, 5.0f);
       },
       false, "RANOUT.ktxt", ""},
      {"PureCubicOfFiveMetric",
       [](TPCM& t) {
         pure_cubic(t, 5.0f);
         metric_tow(t);
       },
       false, "RANOUT.ktxt", ""},
      {"LinearAndCubic", [](TPCM& t) { t.ALPHA(3, 1, 1) = 9.775162e-06f; }, false, "RANOUT.ktxt", ""},
      {"LinearAndCubicTugMooredAloneMetric",
       [](TPCM& t) {
         testing::tug_moored_in_wind_and_current(t);
         t.ALPHA(3, 1, 1) = 9.775162e-06f;
         metric_tow(t);
       },
       false, "RANOUT.ktxt", ""},
      {"LevelAtADoubleRoot", [](TPCM& t) { strain_with_double_root(t, 0); }, false, "RANOUT.ktxt", ""},
      {"FallingJustPastADoubleRoot", [](TPCM& t) { strain_with_double_root(t, 1); }, false, nullptr,
       falling + "85.2993 kips (alpha 1 to 3: 0.000061035156, -7.152558E-07 and 2.7939677E-09)" + rising},
      {"FallingPastAQuadraticPeak", [](TPCM& t) { t.ALPHA(2, 1, 1) = -5.502122e-08f; }, false, nullptr,
       falling + "50.8895 kips (alpha 1 to 3: 5.6E-06, -5.502122E-08 and 0)" + rising},
      {"FallingPastACubicPeakTugMooredAlone",
       [](TPCM& t) {
         testing::tug_moored_in_wind_and_current(t);
         t.ALPHA(3, 1, 1) = -5.58714e-10f;
       },
       false, nullptr, falling + "57.8014 kips (alpha 1 to 3: 5.6E-06, 0 and -5.58714E-10)" + rising},
      // A concave rope's strain falling only beyond the searched tension,
      // 100 times the tables' 100 kips: 0.0025 T - 1.24999E-07 T^2 peaks at
      // 10,000.08 kips and runs whole on either tow and in tonnes; 1.2501E-07
      // peaks at 9,999.2 kips. Those of 12,500 and 28,000 kips run whole.
      {"ConcaveFallingJustBeyondTheSearchedTension", concave_rope, false, "RANOUT.ktxt", ""},
      {"ConcaveFallingJustBeyondTheSearchedTensionTugMooredAlone",
       [](TPCM& t) {
         testing::tug_moored_in_wind_and_current(t);
         concave_rope(t);
       },
       false, "RANOUT.ktxt", ""},
      {"ConcaveFallingJustBeyondTheSearchedTensionMetric",
       [](TPCM& t) {
         concave_rope(t);
         metric_tow(t);
       },
       false, "RANOUT.ktxt", ""},
      {"ConcaveFallingJustInsideTheSearchedTension",
       [](TPCM& t) {
         concave_rope(t);
         t.ALPHA(2, 1, 1) = -1.2501e-07f;
       },
       false, nullptr, falling + "9999.2 kips (alpha 1 to 3: 0.0025, -1.2501E-07 and 0)" + rising},
      {"ConcaveFallingFrom12500Kips",
       [](TPCM& t) {
         t.ALPHA(1, 1, 1) = 0.0025f;
         t.ALPHA(2, 1, 1) = -1e-7f;
       },
       false, "RANOUT.ktxt", ""},
      {"WireFallingFrom28000Kips", [](TPCM& t) { t.ALPHA(2, 1, 1) = -1e-10f; }, false, "RANOUT.ktxt", ""},
      {"LineTypesWithoutSublines", [](TPCM& t) { t.NTYP = 101; }, false, nullptr, types},
      {"LineTypesWithoutSublinesLegacy", [](TPCM& t) { t.NTYP = 101; }, true, nullptr, types},
      {"LineTypesWithoutSublinesMetric",
       [](TPCM& t) {
         metric_tow(t);
         t.NTYP = 101;
       },
       false, nullptr, types},
  };
  testing::ExportRowSample sample;
  for (const Row& r : rows) {
    if (!sample.runs(r.change)) continue;
    SCOPED_TRACE(r.name);
    expect_whole_run(r.change, r.error.empty() ? 0 : kExitCaseNotRun, r.error.empty() ? "" : "harlox: " + r.error + "\n",
                     r.report, r.legacy);
  }
}

// A line at its least length runs whole, towline or mooring, in either unit
// system, in seas of 20 and 30 ft and with the export, where the towline's
// dynamic load per foot of wave grows fastest as the line shortens; a line
// just shorter is refused, naming its sublines' lengths. A harbour tow (a
// 98.4-ft tug and a 295-ft barge on a 164-ft hawser, shorter than the two
// together) runs whole.
TEST(JudgedWordRefusal, WholeRunsAtTheLeastLineLength) {
  enum class Tow { Whole, Harbour, TugMooredAlone };
  enum class Extra { None, Sea20, Sea30, Export };
  struct Row {
    const char* name;
    Tow tow;
    bool metric;     // converted to metric units before the lengths are set
    Extra extra;     // a sea of 20 ft at 11 s or of 30 ft at 13 s instead of the tow's, or the export on
    float first;     // the first subline's length, ft or m
    float pennant;   // a second subline's length; 0 for none
    std::string error;  // standard error without "harlox: " and the line end; "" when the run completes
  };
  const std::string why =
      ": a line between two vessels is stiffer the shorter it is, and the wave motions of its ends load a shorter one "
      "beyond what the reports print.";
  const std::string one = "The length of line type 1, its only subline's length (page 20, item 4) is ";
  const Row rows[] = {
      {"TowAtTheBound", Tow::Whole, false, Extra::None, 12.0f, 0.0f, ""},
      {"TowWithTheExport", Tow::Whole, false, Extra::Export, 12.0f, 0.0f, ""},
      {"TowIn20ftSea", Tow::Whole, false, Extra::Sea20, 12.0f, 0.0f, ""},
      {"TowIn30ftSea", Tow::Whole, false, Extra::Sea30, 12.0f, 0.0f, ""},
      {"TowWithAPennant", Tow::Whole, false, Extra::None, 10.0f, 2.0f, ""},
      {"TowBelowTheBound", Tow::Whole, false, Extra::None, 11.99f, 0.0f, one + "11.99 ft; it must be at least 12 ft" + why},
      {"TowWithAPennantBelowTheBound", Tow::Whole, false, Extra::None, 9.0f, 2.0f,
       "The length of line type 1, the sum of its 2 sublines' lengths (page 20, item 4) is 11 ft (9 and 2); it must be "
       "at least 12 ft" + why},
      {"TowMetricAtTheBound", Tow::Whole, true, Extra::None, 3.6576f, 0.0f, ""},
      {"TowMetricIn20ftSea", Tow::Whole, true, Extra::Sea20, 3.6576f, 0.0f, ""},
      {"TowMetricBelowTheBound", Tow::Whole, true, Extra::None, 3.657f, 0.0f,
       one + "3.657 m; it must be at least 3.66 m" + why},
      {"HarbourTow", Tow::Harbour, false, Extra::None, 164.0f, 0.0f, ""},
      {"MooredAtTheBound", Tow::TugMooredAlone, false, Extra::None, 12.0f, 0.0f, ""},
      {"MooredIn30ftSea", Tow::TugMooredAlone, false, Extra::Sea30, 12.0f, 0.0f, ""},
      {"MooredWithTheExport", Tow::TugMooredAlone, false, Extra::Export, 12.0f, 0.0f, ""},
      {"MooredBelowTheBound", Tow::TugMooredAlone, false, Extra::None, 11.99f, 0.0f,
       one + "11.99 ft; it must be at least 12 ft" + why},
      {"MooredMetricAtTheBound", Tow::TugMooredAlone, true, Extra::None, 3.6576f, 0.0f, ""},
      {"MooredMetricBelowTheBound", Tow::TugMooredAlone, true, Extra::None, 3.657f, 0.0f,
       one + "3.657 m; it must be at least 3.66 m" + why},
  };
  static const Row* row = nullptr;  // the row the change below makes
  const auto change = [](TPCM& t) {
    if (row->tow == Tow::TugMooredAlone) testing::tug_moored_in_wind_and_current(t);
    if (row->tow == Tow::Harbour) {
      t.v1.LWL = 295.0f;
      t.v2.LWL = 98.4f;
    }
    if (row->extra == Extra::Export) t.v1.WriteAuxDatFiles = 1;
    if (row->extra == Extra::Sea20) {
      t.SWHT(1) = 20.0f;
      t.SIGPD(1) = 11.0f;
    }
    if (row->extra == Extra::Sea30) {
      t.SWHT(1) = 30.0f;
      t.SIGPD(1) = 13.0f;
    }
    if (row->metric) metric_tow(t);
    t.SLEN(1, 1) = row->first;
    if (row->pennant > 0.0f) {
      t.NELEM(1) = 2;
      t.SLEN(2, 1) = row->pennant;
    }
  };
  bool export_run = false;  // under the sanitizers one export row runs (support/export_rows.hpp)
  for (const Row& r : rows) {
    if (r.extra == Extra::Export && !testing::kEveryExportRow && std::exchange(export_run, true)) continue;
    SCOPED_TRACE(r.name);
    row = &r;
    testing::reset_linked_state();
    testing::ConsoleSession session(testing::whole_run_keys());
    const testing::RunOutcome out = testing::run_whole_run_tow(session, change);
    EXPECT_EQ(out.status, r.error.empty() ? 0 : kExitCaseNotRun) << out.error;
    EXPECT_EQ(out.error, r.error.empty() ? "" : "harlox: " + r.error + "\n");
    if (out.status != 0) continue;
    EXPECT_NE(testing::file_text(session, "RANOUT.ktxt"), "");
    EXPECT_EQ(testing::faults_in_run_files(session.dir()), std::vector<std::string>{});
  }
}

// The mean towline of the whole-run tow, from the last " 1/a" row of
// "MEANOUT.ktxt" (the full environment's): tensions at the tug and the
// barge, horizontal tension (kips) and end separation (ft).
struct MeanTowline {
  double tug = 0.0, barge = 0.0, H = 0.0, separation = 0.0;
};
MeanTowline mean_towline(void (*change)(TPCM&)) {
  testing::reset_linked_state();
  testing::ConsoleSession session(testing::whole_run_keys());
  const testing::RunOutcome out = testing::run_whole_run_tow(session, change);
  EXPECT_EQ(out.status, 0) << out.error;
  std::vector<double> row;
  for (const std::string& line : testing::split_lines(testing::file_text(session, "MEANOUT.ktxt"))) {
    if (line.starts_with("   1/a")) row = testing::number_words(line);
  }
  if (row.size() < 4) {
    ADD_FAILURE() << "no towline row";
    return {};
  }
  return {row[0], row[1], row[2], row[3]};
}

// The towline softened to a pure cubic (5E-06 per kip^3, a strain of 5 at
// 100 kips) still balances the same environmental load, with the same
// horizontal tension; at that tension the stretch moves the ends apart by
// the integral of strain x H / T along the line. With the tension T^2 =
// H^2 + (V - w s)^2 of a catenary of weight w from the tug's vertical
// tension V, the integral is a3 H (H^2 L + (Vtug^3 + Vbarge^3) / (3 w)) for
// the cubic and a1 H L for the wire's own 5.6E-06 per kip.
TEST(JudgedWordRefusal, SofteningTowlineStretchesAsItsStrainSays) {
  const MeanTowline wire = mean_towline([](TPCM&) {});
  const MeanTowline soft = mean_towline([](TPCM& t) {
    t.ALPHA(1, 1, 1) = 0.0f;
    t.ALPHA(3, 1, 1) = 5e-6f;
  });
  EXPECT_EQ(soft.H, wire.H);
  const double L = 1800.0, H = soft.H;
  const double v_tug = std::sqrt(soft.tug * soft.tug - H * H), v_barge = std::sqrt(soft.barge * soft.barge - H * H);
  const double w = (v_tug + v_barge) / L;
  const double cubic = 5e-6 * H * (H * H * L + (std::pow(v_tug, 3) + std::pow(v_barge, 3)) / (3.0 * w));
  const double linear = 5.6e-6 * H * L;
  ASSERT_GT(cubic - linear, 3.0);
  // Within 2 % of the stretch: the run gave 3.76 ft against 3.71 from its
  // printed tensions, which round to hundredths.
  EXPECT_NEAR(soft.separation - wire.separation, cubic - linear, 0.02 * (cubic - linear));
}

// The barge's waterline length at its box, on a towline as long as the two
// vessels' waterline lengths together.
void barge_waterline_at_its_box(TPCM& t) {
  t.v1.LWL = 5324.0f;
  t.SLEN(1, 1) = t.v1.LWL + t.v2.LWL;
}

// Whole runs at the bounds of a hull's box, of a tanker's freeboard-based
// load and of the beam-on shadowing factor, on the tow and on the tug moored alone, in either unit system: at
// the bound the run completes with clean files; beyond it the case is
// refused before any stage. A barge of 9,999.9 ft waterline over its 15 ft
// draft stopped, "Infinite Sway, Yaw period in QDYNAM", its added masses no
// numbers, and a tug's load of 999,999 percent, "Convergence failure In
// TISKAR/QDYNAM square-law damping algorithms". The barge at its box,
// 5,324 ft (a share of 0.0500001), integrates its added masses over 63,000
// intervals.
TEST(JudgedWordRefusal, WholeRunsAtTheHullBoxTankerLoadAndBeamShadow) {
  struct Row {
    const char* name;
    void (*change)(TPCM&);
    int status;
    const char* error;  // standard error; "" when the run completes
  };
  const Row rows[] = {
      {"BargeWaterlineAtItsBox", [](TPCM& t) { barge_waterline_at_its_box(t); }, 0, ""},
      {"BargeWaterlineAtItsBoxMetric",
       [](TPCM& t) {
         barge_waterline_at_its_box(t);
         metric_tow(t);
       },
       0, ""},
      {"TugBeamAtItsBox", [](TPCM& t) { t.v2.BWL = 390.6f; }, 0, ""},
      {"TugBeamJustBeyondItsBox", [](TPCM& t) { t.v2.BWL = 391.0f; }, kExitCaseNotRun,
       "harlox: The tug's displacement (page 9, item 1) is 2100; it must be a number from 2102.02 to 14499.8 "
       "kips (2102.02 kips is the displacement whose displaced volume (the displacement over the water's "
       "density) fills 0.05 of its box, 656880 ft^3, its waterline length (page 9, item 8), 120 ft, times its "
       "waterline beam (page 9, item 9), 391 ft, times its mean draft (page 9, item 10), 14 ft: the hull "
       "models take the added masses and the drag of its hull from the box's sides; 14499.8 kips is where its "
       "displaced volume (its displacement (page 9, item 1), 2100 kips, over the water's density), 32812.5 "
       "ft^3, fills at most 0.9999 of the largest equivalent box its KMT (page 9, item 2), 19 ft, and its KML "
       "(page 9, item 3), 125 ft, allow, 226583 ft^3, with its other words as they are: the hull model fits a "
       "box of the displaced volume with that KMT and KML, and none holds more than 6 T^2 ((2 KML - T) (2 KMT "
       "- T))^(1/2) at the draft T where that is largest (the rest is kept for the rounding of the box's "
       "search); beyond it the run stopped in the equivalent box determination, naming no word); or the tug's "
       "waterline length (page 9, item 8) is 120; it must be a number from 11 to 119.884 ft (11 ft is where "
       "its farthest point, its towline attachment point's x (page 17, item 8), -55 ft, lies within 5 times it "
       "either way of the centre of gravity along and across the vessel and of the keel in height, as the "
       "reports print the point's motions and the line's loads, which grow with that distance; 119.884 ft is "
       "the longest side its box may have, with its waterline beam (page 9, item 9), 391 ft, and its mean "
       "draft (page 9, item 10), 14 ft, for its displaced volume (its displacement (page 9, item 1), 2100 "
       "kips, over the water's density), 32812.5 ft^3, to fill 0.05 of it, for the same reason as above); or "
       "the tug's waterline beam (page 9, item 9) is 391; it must be a number from 17.6183 to 390.625 ft "
       "(17.6183 ft is where its KMT (page 9, item 2), 19 ft, is within what its water plane can give (at most "
       "its mean draft plus its waterline length times the cube of its waterline beam over four times its "
       "displaced volume), with its other words as they are; 390.625 ft is the longest side its box may have, "
       "with its waterline length (page 9, item 8), 120 ft, and its mean draft (page 9, item 10), 14 ft, for "
       "its displaced volume (its displacement (page 9, item 1), 2100 kips, over the water's density), 32812.5 "
       "ft^3, to fill 0.05 of it, for the same reason as above); or the tug's mean draft (page 9, item 10) is "
       "14; it must be a number from 0.965074 to 13.9865 ft (0.965074 ft is where its water plane area (page "
       "9, item 7), 3400 ft^2, is at least its displaced volume over 10 times its mean draft, with its other "
       "words as they are; 13.9865 ft is the longest side its box may have, with its waterline length (page 9, "
       "item 8), 120 ft, and its waterline beam (page 9, item 9), 391 ft, for its displaced volume (its "
       "displacement (page 9, item 1), 2100 kips, over the water's density), 32812.5 ft^3, to fill 0.05 of it, "
       "for the same reason as above).\n"},
      // 1,302 ft, 396.85 m.
      {"TugMooredAloneWaterlineAtItsBoxMetric",
       [](TPCM& t) {
         testing::tug_moored_in_wind_and_current(t);
         t.v2.LWL = 1302.0f;
         metric_tow(t);
       },
       0, ""},
      {"TugTankerLoadOf200Percent",
       [](TPCM& t) {
         tanker_wind(t, t.v2);
         t.v2.LOADED = 200.0f;
       },
       0, ""},
      {"TugMooredAloneTankerLoadOfNoneMetric",
       [](TPCM& t) {
         testing::tug_moored_in_wind_and_current(t);
         tanker_wind(t, t.v2);
         t.v2.LOADED = 0.0f;
         metric_tow(t);
       },
       0, ""},
      {"BargeTankerLoadOf200Percent",
       [](TPCM& t) {
         tanker_wind(t, t.v1);
         t.v1.LOADED = 200.0f;
       },
       0, ""},
      // Without it the barge turned freely in the heading search ("Too many
      // equilibrium angles found in PNTEQB").
      {"BargeBeamShadowAtItsLeast",
       [](TPCM& t) {
         legacy_semi_drift(t.v1);
         t.v1.YSHDOW = 0.01f;
       },
       0, ""},
      {"ExportBargeBeamShadowAtItsLeastMetric",
       [](TPCM& t) {
         t.v1.WriteAuxDatFiles = 1;
         legacy_semi_drift(t.v1);
         t.v1.YSHDOW = 0.01f;
         metric_tow(t);
       },
       0, ""},
      {"TugTankerLoadBeyond200Percent",
       [](TPCM& t) {
         tanker_wind(t, t.v2);
         t.v2.LOADED = 200.1f;
       },
       kExitCaseNotRun, "harlox: The tug's freeboard-based load (page 14, item 7) is 200.1; it must be a number from 0 to 200.\n"},
  };
  testing::ExportRowSample sample;
  for (const Row& r : rows) {
    if (!sample.runs(r.change)) continue;
    SCOPED_TRACE(r.name);
    expect_whole_run(r.change, r.status, r.error, "LOWOUT.ktxt");
  }
}

// The whole-run tows at the bounds a vessel's hull sets on its words and at
// the bounds of the user's dampings, in the case as saved and in the case
// the editor converts to metric units (the stated bounds in metres, read
// from the refusals: the barge's KMT 167.139 ft is 50.944 m, the tug's
// 56.6569 ft 17.269 m), on the tow and on the tug moored alone: each run
// completes with no field of its files that holds no answer. The heave,
// pitch and roll dampings print in F6.1, 9,999.9 at most; the low-frequency
// dampings in F10.2 (999,999). Beyond them the case is refused, where it
// once ran into a non-number (the barge's VKG of 9,899.9 ft, its yaw
// gyradius of 1E-08 ft, the tug's metric KMT of 9,899.9 m) or a field no
// report prints (the tug's metric roll gyradius of 9,999.9 m, a bilge keel
// of 9,999.9 ft, a heave damping of 10,000 %). The barge's KML of 9,899.9
// m gave non-numbers too, from the integration of the added mass of a box
// of some 40,000 intervals: it runs whole. Displacements of a hundredth and
// a ten-thousandth of a kip did as well; they fill no hull's box and are
// refused. A bilge keel whose attach line lies out from the centreline by
// less than its width raised the roll damping by one plus the width over
// the distance to the fifth power, at a distance of 1.2E-38 to "Inf" on
// either vessel; it is refused, and a keel as narrow as it is near runs
// whole at the least magnitude a number takes. The tug's KML of 15.000001 ft,
// just above its VKG, gave its pitch no restoring: the ship model's pitch
// torque over its restoring grows as one over the square of the KML less the
// VKG. On the tow the reports print it, and the run stops naming the first
// field they broke (the natural pitch period, the barge's torque); the tug
// moored alone found no equilibrium, naming no word, and now stops there naming
// the KML and the VKG, with either low-frequency stage, shorter than wide too
// and in metres. The torque also comes at headings no report prints (the poses
// of the equilibrium search, a spread sea's directions): there it once stopped
// runs whose reports all print, which complete: the barge lighter (8,000 long
// tons) with its KML 0.0457 ft above its VKG (100,023 at a heading no report
// prints, 96,937.094 printed at 189.6 degrees), the tug moored alone 0.007 ft
// above (123,230 at a heading no report prints, either stage), and the tug
// 0.00005 ft above in a spread sea toward its beam (some 2.4E+09 from ahead,
// 94.915 printed abeam). With the motions at the centre of gravity the tug's
// printed torque at 0.00778 ft runs into the field before it. A KML below the
// KMT runs whole: the tug's just below it, a metric barge's, and a twin-hull
// work platform's (24 by 20 m over two 5-m hulls, 1.5 m draft, 369 t, KMT 39.6
// m and KML 32.75 m) as the barge, with the legacy stage and the export, and as
// the tug moored alone. A barge's KML just above its VKG left its hull model no
// equivalent box. A KMT just above the VKG gives the ship model's roll an
// excitation over its restoring that grows without bound: its natural roll
// period and its roll torque print beyond their fields, and the tug moored
// alone, dragged far out on the wave drag of its roll, found its slow sway no
// stiffness ("Infinite Sway period in QDYNAM", no word named); each run stops
// naming the first field its reports broke, before the low-frequency stage.
TEST(JudgedWordRefusal, WholeRunsAtTheHullBounds) {
  static const auto gyradii = [](VesselBlock& v, float g) { v.PGYR = v.RGYR = v.YGYR = g; };
  static const auto keels = [](VesselBlock& v, float side) {
    v.LKEEL = 1;
    v.TKEEL = v.LWL;
    v.RKEEL = v.BWL;
    v.DKEEL = side * v.BWL;
  };
  // A keel along the hull as narrow as its attach line is near the
  // centreline, both at DISTANCE.
  static const auto keel_off_centreline = [](VesselBlock& v, float distance) {
    v.LKEEL = 1;
    v.TKEEL = v.LWL;
    v.RKEEL = v.DKEEL = distance;
  };
  constexpr float kLeast = std::numeric_limits<float>::min();
  static const auto dampings = [](VesselBlock& v) {
    v.LHVDMP = v.LPTDMP = v.LRLDMP = 1;
    v.HVDAMP = v.PTDAMP = v.RLDAMP = 9999.9f;
  };
  static const auto low_frequency_dampings = [](VesselBlock& v) {
    v.LSGLFD = v.LSWLFD = v.LYWLFD = 1;
    v.SGLFDP = v.SWLFDP = v.YWLFDP = 999999.0f;
  };
  // The twin-hull work platform typed as a ship, in feet, with its towline
  // at X forward of its centre of gravity: its water plane has less inertia
  // about its beam than about its centreline, its KML below its KMT.
  static const auto twin_hull = [](VesselBlock& v, float x) {
    v.VESTYP = kHullShip;
    v.LWL = 78.7402f;
    v.BWL = 65.6168f;
    v.DRAFT = 4.92126f;
    v.DISPL = 813.505f;
    v.AWP = 2583.34f;
    v.VKB = 2.46063f;
    v.VKG = 9.84252f;
    v.VKMT = 129.921f;
    v.VKML = 107.448f;
    v.PGYR = 19.685f;
    v.RGYR = 22.9659f;
    v.YGYR = 20.4724f;
    v.RACC(1, 1) = x;
    v.RACC(2, 1) = 0.0f;
    v.RACC(3, 1) = 9.84252f;
    v.XWNDAR = 968.752f;
    v.XWARM = 9.84252f;
    v.YWNDAR = 775.002f;
    v.YWARM = 9.84252f;
    v.XCURAR = 322.917f;
    v.XCARM = 2.46063f;
    v.YCURAR = 387.501f;
    v.YCARM = 2.46063f;
  };
  static const auto twin_hull_barge = [](TPCM& t) { twin_hull(t.v1, 39.3701f); };
  // The stop of the tug moored alone whose KML, typed as KML, lies LIFT
  // above its VKG (UNIT appended to each), where its equilibrium search
  // found no pose and its pitch torque over its restoring reached TORQUE at
  // the wave period of 5.5 s.
  static const auto pitch_stop = [](const std::string& kml, const std::string& lift, const std::string& vkg,
                                    const std::string& unit, const std::string& torque) {
    return "The tug's equilibrium was not found with its KML (page 9, item 3), " + kml + unit + ", " + lift + unit +
           " above its VKG (page 9, item 5), " + vkg + unit + ": the ship hull model's pitch wave torque over its "
           "pitch restoring, which grows as one over the square of that height, reached " + torque +
           " per unit of wave slope at the wave period of 5.5 s, beyond the 99,999.999 the vessel reports print.";
  };
  // The tug with its VKG 1 ft above its keel and its KMT typed as KMT.
  static const auto tug_kmt_over_a_foot = [](TPCM& t, float kmt) {
    t.v2.VKG = 1.0f;
    t.v2.VKMT = kmt;
  };
  // The tug moored alone, its KML typed as KML.
  static const auto moored_tug_kml = [](TPCM& t, float kml) {
    testing::tug_moored_in_wind_and_current(t);
    t.v2.VKML = kml;
  };
  // The tug moored alone, shorter than it is wide, its KML typed as KML.
  static const auto short_moored_tug_kml = [](TPCM& t, float kml) {
    testing::tug_moored_in_wind_and_current(t);
    t.v2.LWL = 35.9f;
    t.v2.VKML = kml;
  };
  // The tug moored alone with its KMT typed as KMT (in the metric case
  // where METRIC).
  static const auto moored_tug_kmt = [](TPCM& t, float kmt, bool metric) {
    testing::tug_moored_in_wind_and_current(t);
    if (metric) metric_tow(t);
    t.v2.VKMT = kmt;
  };
  // The tug's KML just above its VKG.
  const std::string kml_at_vkg = "TUGSUM.ktxt, line 122: the natural pitch period does not fit its field";
  const std::string moored_kml_at_vkg = pitch_stop("15.000001", "1E-06", "15", " ft", "6.52049E+12");
  // The tug with a KMT of 16 ft (4.8768 m) and a KML at the least that
  // leaves its equivalent box room for its displaced volume, typed as the
  // refusal states it.
  static const auto tug_kml_at_its_box = [](TPCM& t) {
    t.v2.VKMT = 16.0f;
    t.v2.VKML = 17.3832f;
  };
  static const auto metric_tug_kml_at_its_box = [](TPCM& t) {
    metric_tow(t);
    t.v2.VKMT = 4.8768f;
    t.v2.VKML = 5.29839f;
  };
  const WholeRun rows[] = {
      {"TugsKmlAtItsBox", tug_kml_at_its_box, 0, ""},
      {"TugsKmlAtItsBoxLegacy", tug_kml_at_its_box, 0, "", true},
      {"ExportTugsKmlAtItsBox",
       [](TPCM& t) {
         t.v1.WriteAuxDatFiles = 1;
         tug_kml_at_its_box(t);
       },
       0, ""},
      {"TugMooredAloneKmlAtItsBox",
       [](TPCM& t) {
         testing::tug_moored_in_wind_and_current(t);
         tug_kml_at_its_box(t);
       },
       0, ""},
      {"MetricTugsKmlAtItsBox", metric_tug_kml_at_its_box, 0, ""},
      {"MetricTugMooredAloneKmlAtItsBox",
       [](TPCM& t) {
         testing::tug_moored_in_wind_and_current(t);
         metric_tug_kml_at_its_box(t);
       },
       0, ""},
      {"TugsKmlJustShortOfItsBox",
       [](TPCM& t) {
         t.v2.VKMT = 16.0f;
         t.v2.VKML = 17.3831f;
       },
       kExitCaseNotRun,
       box_too_small("2100", "32812.5", "16", "17.3831", "32815.7", "2099.99", "16.0001", "56.6569", "17.3832")},
      // KMT and KML of 16 ft leave a box of 64 x 16^3 / 9 = 29,127.1 ft^3
      // (the stop named no word for displacements above 1,864.135 kips).
      {"TugsDisplacementAtItsBox",
       [](TPCM& t) {
         t.v2.VKMT = t.v2.VKML = 16.0f;
         t.v2.DISPL = 1863.94f;
       },
       0, ""},
      {"MetricTugsDisplacementAtItsBox",
       [](TPCM& t) {
         metric_tow(t);
         t.v2.VKMT = t.v2.VKML = 4.8768f;
         t.v2.DISPL = 845.473f;
       },
       0, ""},
      {"TugsDisplacementJustBeyondItsBox",
       [](TPCM& t) {
         t.v2.VKMT = t.v2.VKML = 16.0f;
         t.v2.DISPL = 1863.95f;
       },
       kExitCaseNotRun,
       box_too_small("1863.95", "29124.2", "16", "16", "29127.1", "1863.94", "16.0001", "62.0589", "16.0001")},
      // With a VKG of 1 ft, a KMT of 3 ft leaves the tug's 32,812.5 ft^3 a
      // largest box of 2,371.3 ft^3 with its KML of 125 ft, and too little
      // with any KML: the refusal opens on the KMT, the one word some value
      // mends, and says that no displacement and no KML is taken, naming
      // the rule stated with the KMT. The KMT typed at its stated least runs
      // whole; one unit short of it is refused.
      {"TugsKmtLeavingNoKml",
       [](TPCM& t) { tug_kmt_over_a_foot(t, 3.0f); },
       kExitCaseNotRun,
       "The tug's KMT (page 9, item 2) is 3; it must be a number from 8.64597 to 56.6569 ft (8.64597 ft is " +
           box_room(9, "2100", " kips", "32812.5", "3", "125", "2371.3", " ft") + "; " +
           tug_water_plane("56.6569", "2100", "32812.5") +
           "); or the tug's displacement (page 9, item 1) is 2100; no value is taken while it must be at least the "
           "displacement whose displaced volume (the displacement over the water's density) fills 0.05 of its box, "
           "60480 ft^3, its waterline length (page 9, item 8), 120 ft, times its waterline beam (page 9, item 9), 36 "
           "ft, times its mean draft (page 9, item 10), 14 ft: the hull models take the added masses and the drag of "
           "its hull from the box's sides, and at most the end of the same rule, as above; or the tug's KML (page 9, "
           "item 3) is 125; no value is taken: none up to 9,999.9 ft keeps the same rule, as above."},
      {"TugsKmtAtTheLeastItsBoxTakes",
       [](TPCM& t) { tug_kmt_over_a_foot(t, 8.64597f); },
       0, ""},
      {"TugsKmtJustShortOfItsBox",
       [](TPCM& t) { tug_kmt_over_a_foot(t, 8.64596f); },
       kExitCaseNotRun,
       box_too_small("2100", "32812.5", "8.64596", "125", "32815.7", "2099.99", "8.64597", "56.6569", "125.001")},
      // The same in metres, the KMT also below the VKG (0.3 m; a VKG of 1 ft
      // is 0.3048 m).
      {"MetricTugsKmtLeavingNoKml",
       [](TPCM& t) {
         metric_tow(t);
         t.v2.VKG = 0.3048f;
         t.v2.VKMT = 0.3f;
       },
       kExitCaseNotRun,
       "The tug's KMT (page 9, item 2) is 0.3; it must be a number from 2.6353 to 17.269 m (2.6353 m is where "
       "its displaced volume (its displacement (page 9, item 1), 952.544 t, over the water's density), 929.147 "
       "m^3, fills at most 0.9999 of the largest equivalent box its KMT (page 9, item 2), 0.3 m, and its KML "
       "(page 9, item 3), 38.1 m, allow, 4.16706 m^3, with its other words as they are: the hull model fits a "
       "box of the displaced volume with that KMT and KML, and none holds more than 6 T^2 ((2 KML - T) (2 KMT "
       "- T))^(1/2) at the draft T where that is largest (the rest is kept for the rounding of the box's "
       "search); beyond it the run stopped in the equivalent box determination, naming no word; 17.269 m is "
       "its mean draft (page 9, item 10), 4.2672 m, plus its waterline length (page 9, item 8), 36.576 m, "
       "times the cube of its waterline beam (page 9, item 9), 10.9728 m, over four times its displaced volume "
       "(its displacement (page 9, item 1), 952.544 t, over the water's density), 929.147 m^3: its centre of "
       "buoyancy lies below the waterline, and no water plane within its length and beam has more moment of "
       "inertia about its centreline than their rectangle's area all at its sides; a far higher KMT made the "
       "hull model's equivalent box so much wider than long that its roll added mass turned negative); or the "
       "tug's VKG (page 9, item 5) is 0.3048; it must be a number at least -9,999.9 and below 0.3 m (0.3 m is "
       "its KMT (page 9, item 2), 0.3 m: a vessel floats upright only with positive metacentric heights, from "
       "which the hull models take its roll and pitch restoring, and their roots for its natural frequencies); "
       "or the tug's displacement (page 9, item 1) is 952.5442; no value is taken while it must be at least "
       "the displacement whose displaced volume (the displacement over the water's density) fills 0.05 of its "
       "box, 1712.6 m^3, its waterline length (page 9, item 8), 36.576 m, times its waterline beam (page 9, "
       "item 9), 10.9728 m, times its mean draft (page 9, item 10), 4.2672 m: the hull models take the added "
       "masses and the drag of its hull from the box's sides, and at most the end of the same rule, as above; "
       "or the tug's KML (page 9, item 3) is 38.100002; no value is taken: none up to 9,999.9 m keeps the same "
       "rule, as above."},
      // The barge's displacement at the most its KMT's water plane gives,
      // typed as the refusal of one beyond it states it: 99,977.1 kips,
      // 45,348.8 t.
      {"BargesDisplacementAtWhatItsKmtGives", [](TPCM& t) { t.v1.DISPL = 99977.1f; }, 0, ""},
      {"MetricBargesDisplacementAtWhatItsKmtGives",
       [](TPCM& t) {
         metric_tow(t);
         t.v1.DISPL = 45348.8f;
       },
       0, ""},
      {"KmtsAtTheirBounds",
       [](TPCM& t) {
         t.v1.VKMT = 167.139f;
         t.v2.VKMT = 56.6569f;
       },
       0, ""},
      {"MetricKmtsAtTheirBounds",
       [](TPCM& t) {
         metric_tow(t);
         t.v1.VKMT = 50.944f;
         t.v2.VKMT = 17.269f;
       },
       0, ""},
      {"GyradiiAtTheLongestDimension",
       [](TPCM& t) {
         gyradii(t.v1, 300.0f);
         gyradii(t.v2, 120.0f);
       },
       0, ""},
      {"MetricGyradiiAtTheLongestDimension",
       [](TPCM& t) {
         metric_tow(t);
         gyradii(t.v1, 91.44f);
         gyradii(t.v2, 36.576f);
       },
       0, ""},
      {"TugMooredAloneGyradiiAtItsLongestDimension",
       [](TPCM& t) {
         testing::tug_moored_in_wind_and_current(t);
         gyradii(t.v2, 120.0f);
       },
       0, ""},
      {"YawGyradiiAtTheirLeast",
       [](TPCM& t) {
         t.v1.YGYR = 9.0f;
         t.v2.YGYR = 3.6f;
       },
       0, ""},
      {"MetricYawGyradiiAtTheirLeast",
       [](TPCM& t) {
         metric_tow(t);
         t.v1.YGYR = 2.7432f;
         t.v2.YGYR = 1.09728f;
       },
       0, ""},
      {"BilgeKeelsAsWideAndFarOutAsTheBeam",
       [](TPCM& t) {
         keels(t.v1, 1.0f);
         keels(t.v2, -1.0f);
       },
       0, ""},
      {"MetricBilgeKeelsAsWideAndFarOutAsTheBeam",
       [](TPCM& t) {
         metric_tow(t);
         keels(t.v1, -1.0f);
         keels(t.v2, 1.0f);
       },
       0, ""},
      {"BilgeKeelsAsNarrowAsNearTheCentreline",
       [](TPCM& t) {
         keel_off_centreline(t.v1, kLeast);
         keel_off_centreline(t.v2, kLeast);
       },
       0, ""},
      {"MetricBilgeKeelsAsNarrowAsNearTheCentreline",
       [](TPCM& t) {
         metric_tow(t);
         keel_off_centreline(t.v1, kLeast);
         keel_off_centreline(t.v2, kLeast);
       },
       0, ""},
      {"TugMooredAloneBilgeKeelAsNarrowAsNearTheCentreline",
       [](TPCM& t) {
         testing::tug_moored_in_wind_and_current(t);
         keel_off_centreline(t.v2, kLeast);
       },
       0, ""},
      {"BilgeKeelNearerTheCentrelineThanItsWidth",
       [](TPCM& t) {
         keel_off_centreline(t.v1, 1.0f);
         t.v1.DKEEL = kLeast;
       },
       kExitCaseNotRun, keel_nearer_than_its_width("barge", 3, "1", "1.17549E-38 ft")},
      {"MetricTugMooredAloneBilgeKeelNearerTheCentrelineThanItsWidth",
       [](TPCM& t) {
         testing::tug_moored_in_wind_and_current(t);
         metric_tow(t);
         keel_off_centreline(t.v2, 1.0f);
         t.v2.DKEEL = kLeast;
       },
       kExitCaseNotRun, keel_nearer_than_its_width("tug", 10, "1", "1.17549E-38 m")},
      {"DampingsAtTheirBounds",
       [](TPCM& t) {
         dampings(t.v1);
         dampings(t.v2);
         low_frequency_dampings(t.v1);
       },
       0, ""},
      {"MetricDampingsAtTheirBounds",
       [](TPCM& t) {
         metric_tow(t);
         dampings(t.v1);
         dampings(t.v2);
         low_frequency_dampings(t.v1);
       },
       0, ""},
      {"TugMooredAloneDampingsAtTheirBounds",
       [](TPCM& t) {
         testing::tug_moored_in_wind_and_current(t);
         dampings(t.v2);
         low_frequency_dampings(t.v1);
       },
       0, ""},
      {"TwinHullBarge", twin_hull_barge, 0, ""},
      {"TwinHullBargeLegacy", twin_hull_barge, 0, "", true},
      {"ExportTwinHullBarge",
       [](TPCM& t) {
         t.v1.WriteAuxDatFiles = 1;
         twin_hull_barge(t);
       },
       0, ""},
      {"MetricTwinHullBarge",
       [](TPCM& t) {
         twin_hull_barge(t);
         metric_tow(t);
       },
       0, ""},
      {"TugMooredAloneTwinHull",
       [](TPCM& t) {
         testing::tug_moored_in_wind_and_current(t);
         twin_hull(t.v2, -39.3701f);
       },
       0, ""},
      {"TugMooredAloneTwinHullLegacy",
       [](TPCM& t) {
         testing::tug_moored_in_wind_and_current(t);
         twin_hull(t.v2, -39.3701f);
       },
       0, "", true},
      {"TugsKmlJustAboveItsVkg", [](TPCM& t) { t.v2.VKML = 15.000001f; }, platform::kExitError, kml_at_vkg},
      {"TugsKmlJustAboveItsVkgLegacy", [](TPCM& t) { t.v2.VKML = 15.000001f; }, platform::kExitError, kml_at_vkg,
       true},
      {"TugMooredAloneKmlJustAboveItsVkg", [](TPCM& t) { short_moored_tug_kml(t, 15.000001f); }, platform::kExitError,
       moored_kml_at_vkg},
      {"TugMooredAloneKmlJustAboveItsVkgLegacy", [](TPCM& t) { short_moored_tug_kml(t, 15.000001f); },
       platform::kExitError, moored_kml_at_vkg, true},
      {"TugMooredAloneKmlNearItsVkg", [](TPCM& t) { short_moored_tug_kml(t, 15.000015f); }, platform::kExitError,
       pitch_stop("15.000015", "0.000015", "15", " ft", "2.54697E+10")},
      // The barge's, whose equivalent box leaves a KML of 40 ft room.
      {"BargesKmlJustAboveItsVkg",
       [](TPCM& t) {
         t.v1.VKG = 40.0f;
         t.v1.VKML = 40.001f;
       },
       platform::kExitError, "BARGRAO.ktxt, line 88: a value does not fit its field, columns 43-52"},
      {"BargesTorqueBeyondTheFieldAtAHeadingNoReportPrints",
       [](TPCM& t) {
         t.v1.DISPL = 8000.0f;
         t.v1.VKML = 20.0457f;
       },
       0, ""},
      {"TugMooredAloneTorqueBeyondTheFieldAtAHeadingNoReportPrints",
       [](TPCM& t) { moored_tug_kml(t, 15.007f); }, 0, ""},
      {"TugMooredAloneTorqueBeyondTheFieldAtAHeadingNoReportPrintsLegacy",
       [](TPCM& t) { moored_tug_kml(t, 15.007f); }, 0, "", true},
      {"TugsTorqueBeyondTheFieldInASpreadSeaTowardItsBeam",
       [](TPCM& t) {
         t.LSWELL = 0;
         t.SEAHDG(1) = 90.0f;
         t.LSPRED = 1;
         t.NA = 6;
         t.ANGSEC = 180.0f;
         t.COSEXP = 2.0f;
         t.v2.VKML = 15.00005f;
       },
       0, ""},
      {"TugsTorqueAtItsCentreOfGravity",
       [](TPCM& t) {
         t.LCGFLG = 1;
         t.v2.VKML = 15.00778f;
       },
       platform::kExitError, "TUGRAO.ktxt, line 89: two fields run together: \"122.9100199.758/\""},
      {"TugsKmlBelowItsKmt", [](TPCM& t) { t.v2.VKML = 18.9999f; }, 0, ""},
      {"MetricTugMooredAloneKmlJustAboveItsVkg",
       [](TPCM& t) {
         testing::tug_moored_in_wind_and_current(t);
         metric_tow(t);
         t.v2.VKML = 4.5720005f;
       },
       platform::kExitError, pitch_stop("4.5720005", "5E-07", "4.572", " m", "2.42289E+12")},
      {"TugMooredAloneKmtJustAboveItsVkg", [](TPCM& t) { moored_tug_kmt(t, 15.000001f, false); },
       platform::kExitError, "MEANOUT.ktxt, line 90: a value does not fit its field, columns 34-47"},
      {"TugMooredAloneKmtJustAboveItsVkgLegacy", [](TPCM& t) { moored_tug_kmt(t, 15.000001f, false); },
       platform::kExitError, "MEANOUT.ktxt, line 90: a value does not fit its field, columns 34-47", true},
      {"TugMooredAloneKmtNearItsVkg", [](TPCM& t) { moored_tug_kmt(t, 15.00001f, false); }, platform::kExitError,
       "TUGRAO.ktxt, line 88: a value does not fit its field, columns 26-35"},
      {"MetricTugMooredAloneKmtJustAboveItsVkg", [](TPCM& t) { moored_tug_kmt(t, 4.5720005f, true); },
       platform::kExitError, "TUGSUM.ktxt, line 117: the natural roll period does not fit its field"},
      {"MetricTugMooredAloneKmtNearItsVkg", [](TPCM& t) { moored_tug_kmt(t, 4.572003f, true); },
       platform::kExitError, "TUGRAO.ktxt, line 88: a value does not fit its field, columns 26-35"},
      {"TugsKmtJustAboveItsVkg", [](TPCM& t) { t.v2.VKMT = 15.000001f; }, platform::kExitError,
       "TUGSUM.ktxt, line 117: the natural roll period does not fit its field"},
      {"MetricBargeKmlBelowItsKmt",
       [](TPCM& t) {
         metric_tow(t);
         t.v1.VKML = 15.2399f;
       },
       0, ""},
      {"MetricBargeKmlNearTheLargestHullDimension",
       [](TPCM& t) {
         metric_tow(t);
         t.v1.VKML = 9899.9f;
       },
       0, ""},
      {"DisplacementsOfAHundredthKipFillNoBox",
       [](TPCM& t) {
         t.v1.DISPL = 0.01f;
         t.v2.DISPL = 0.01f;
       },
       kExitCaseNotRun,
       "The barge's displacement (page 2, item 1) is 0.01; it must be a number from 1296 to 99977.1 kips (1296 "
       "kips is the displacement whose displaced volume (the displacement over the water's density) fills 0.05 "
       "of its box, 405000 ft^3, its waterline length (page 2, item 8), 300 ft, times its waterline beam (page "
       "2, item 9), 90 ft, times its mean draft (page 2, item 10), 15 ft: the hull models take the added "
       "masses and the drag of its hull from the box's sides; 99977.1 kips is where its KMT (page 2, item 2), "
       "50 ft, is within what its water plane can give (at most its mean draft plus its waterline length times "
       "the cube of its waterline beam over four times its displaced volume), with its other words as they "
       "are); or the barge's waterline length (page 2, item 8) is 300; no value is taken while it must be at "
       "least where its farthest point, its towline attachment point's x (page 17, item 7), 150 ft, lies "
       "within 5 times it either way of the centre of gravity along and across the vessel and of the keel in "
       "height, as the reports print the point's motions and the line's loads, which grow with that distance, "
       "and at most the longest side its box may have, with its waterline beam (page 2, item 9), 90 ft, and "
       "its mean draft (page 2, item 10), 15 ft, for its displaced volume (its displacement (page 2, item 1), "
       "0.01 kips, over the water's density), 0.15625 ft^3, to fill 0.05 of it, for the same reason as above; "
       "or the barge's waterline beam (page 2, item 9) is 90; no value is taken while it must be at least the "
       "end of the same rule, as above, and at most the longest side its box may have, with its waterline "
       "length (page 2, item 8), 300 ft, and its mean draft (page 2, item 10), 15 ft, for its displaced volume "
       "(its displacement (page 2, item 1), 0.01 kips, over the water's density), 0.15625 ft^3, to fill 0.05 "
       "of it, for the same reason as above; or the barge's mean draft (page 2, item 10) is 15; it must be a "
       "number from 6.51042E-07 to 0.00011574 ft (6.51042E-07 ft is where its water plane area (page 2, item "
       "7), 24000 ft^2, is at least its displaced volume over 10 times its mean draft, with its other words as "
       "they are; 0.00011574 ft is the longest side its box may have, with its waterline length (page 2, item "
       "8), 300 ft, and its waterline beam (page 2, item 9), 90 ft, for its displaced volume (its displacement "
       "(page 2, item 1), 0.01 kips, over the water's density), 0.15625 ft^3, to fill 0.05 of it, for the same "
       "reason as above)."},
      {"MetricDisplacementsOfATenThousandthTonneFillNoBox",
       [](TPCM& t) {
         metric_tow(t);
         t.v1.DISPL = 1e-4f;
         t.v2.DISPL = 1e-4f;
       },
       kExitCaseNotRun,
       "The barge's displacement (page 2, item 1) is 0.0001; it must be a number from 587.856 to 45348.8 t "
       "(587.856 t is the displacement whose displaced volume (the displacement over the water's density) "
       "fills 0.05 of its box, 11468.3 m^3, its waterline length (page 2, item 8), 91.44 m, times its "
       "waterline beam (page 2, item 9), 27.432 m, times its mean draft (page 2, item 10), 4.572 m: the hull "
       "models take the added masses and the drag of its hull from the box's sides; 45348.8 t is where its KMT "
       "(page 2, item 2), 15.24 m, is within what its water plane can give (at most its mean draft plus its "
       "waterline length times the cube of its waterline beam over four times its displaced volume), with its "
       "other words as they are); or the barge's waterline length (page 2, item 8) is 91.44; no value is taken "
       "while it must be at least where its farthest point, its towline attachment point's x (page 17, item "
       "7), 45.72 m, lies within 5 times it either way of the centre of gravity along and across the vessel "
       "and of the keel in height, as the reports print the point's motions and the line's loads, which grow "
       "with that distance, and at most the longest side its box may have, with its waterline beam (page 2, "
       "item 9), 27.432 m, and its mean draft (page 2, item 10), 4.572 m, for its displaced volume (its "
       "displacement (page 2, item 1), 0.0001 t, over the water's density), 0.0000975437 m^3, to fill 0.05 of "
       "it, for the same reason as above; or the barge's waterline beam (page 2, item 9) is 27.432001; no "
       "value is taken while it must be at least the end of the same rule, as above, and at most the longest "
       "side its box may have, with its waterline length (page 2, item 8), 91.44 m, and its mean draft (page "
       "2, item 10), 4.572 m, for its displaced volume (its displacement (page 2, item 1), 0.0001 t, over the "
       "water's density), 0.0000975437 m^3, to fill 0.05 of it, for the same reason as above; or the barge's "
       "mean draft (page 2, item 10) is 4.572; it must be a number from 4.3748E-09 to 7.77741E-07 m "
       "(4.3748E-09 m is where its water plane area (page 2, item 7), 2229.67 m^2, is at least its displaced "
       "volume over 10 times its mean draft, with its other words as they are; 7.77741E-07 m is the longest "
       "side its box may have, with its waterline length (page 2, item 8), 91.44 m, and its waterline beam "
       "(page 2, item 9), 27.432 m, for its displaced volume (its displacement (page 2, item 1), 0.0001 t, "
       "over the water's density), 0.0000975437 m^3, to fill 0.05 of it, for the same reason as above)."},
      {"BargeAboveItsMetacentre", [](TPCM& t) { t.v1.VKG = 9899.9f; }, kExitCaseNotRun,
       "The barge's VKG (page 2, item 5) is 9899.9; it must be a number at least -9,999.9 and below 50 ft (50 "
       "ft is its KMT (page 2, item 2), 50 ft: a vessel floats upright only with positive metacentric heights, "
       "from which the hull models take its roll and pitch restoring, and their roots for its natural "
       "frequencies); or the barge's KMT (page 2, item 2) is 50; no value is taken while it must be above its "
       "VKG (page 2, item 5), 9899.9 ft, for the same reason as above, and at most its mean draft (page 2, "
       "item 10), 15 ft, plus its waterline length (page 2, item 8), 300 ft, times the cube of its waterline "
       "beam (page 2, item 9), 90 ft, over four times its displaced volume (its displacement (page 2, item 1), "
       "23000 kips, over the water's density), 359375 ft^3: its centre of buoyancy lies below the waterline, "
       "and no water plane within its length and beam has more moment of inertia about its centreline than "
       "their rectangle's area all at its sides; a far higher KMT made the hull model's equivalent box so much "
       "wider than long that its roll added mass turned negative; or the barge's KML (page 2, item 3) is 470; "
       "it must be a number above 9899.9 up to 9,999.9 ft (9899.9 ft is the end of the same rule, as above)."},
      // A KMT far beyond what the water plane gives breaks the rule that
      // ties it to the displacement, the length, the beam and the draft; of
      // them only the KMT and the beam are mended by a value, and the
      // refusal opens on the KMT, the first on the page, naming them all.
      {"MetricTugsKmtBeyondItsWaterline",
       [](TPCM& t) {
         metric_tow(t);
         t.v2.VKMT = 9899.9f;
       },
       kExitCaseNotRun,
       "The tug's KMT (page 9, item 2) is 9899.9; it must be a number above 4.572 up to 17.269 m (4.572 m is its VKG "
       "(page 9, item 5), 4.572 m: a vessel floats upright only with positive metacentric heights, from which the "
       "hull models take its roll and pitch restoring, and their roots for its natural frequencies; 17.269 m is its "
       "mean draft (page 9, item 10), 4.2672 m, plus its waterline length (page 9, item 8), 36.576 m, times the cube "
       "of its waterline beam (page 9, item 9), 10.9728 m, over four times its displaced volume (its displacement "
       "(page 9, item 1), 952.544 t, over the water's density), 929.147 m^3: its centre of buoyancy lies below the "
       "waterline, and no water plane within its length and beam has more moment of inertia about its centreline "
       "than their rectangle's area all at its sides; a far higher KMT made the hull model's equivalent box so much "
       "wider than long that its roll added mass turned negative); or the tug's displacement (page 9, item 1) is "
       "952.5442; no value is taken while it must be at least the displacement whose displaced volume (the "
       "displacement over the water's density) fills 0.05 of its box, 1712.6 m^3, its waterline length (page 9, item "
       "8), 36.576 m, times its waterline beam (page 9, item 9), 10.9728 m, times its mean draft (page 9, item 10), "
       "4.2672 m: the hull models take the added masses and the drag of its hull from the box's sides, and at most "
       "where its KMT (page 9, item 2), 9899.9 m, is within what its water plane can give (at most its mean draft "
       "plus its waterline length times the cube of its waterline beam over four times its displaced volume), with "
       "its other words as they are; or the tug's waterline length (page 9, item 8) is 36.576; no value is taken: "
       "none up to 9,999.9 m keeps the same rule, as above; or the tug's waterline beam (page 9, item 9) is 10.9728; "
       "it must be a number from 100.184 to 119.062 m (100.184 m is the end of the same rule, as above; 119.062 m is "
       "the longest side its box may have, with its waterline length (page 9, item 8), 36.576 m, and its mean draft "
       "(page 9, item 10), 4.2672 m, for its displaced volume (its displacement (page 9, item 1), 952.544 t, over "
       "the water's density), 929.147 m^3, to fill 0.05 of it, for the same reason as above); or the tug's mean "
       "draft (page 9, item 10) is 4.2672; no value is taken while it must be at least the end of the same rule, as "
       "above, and at most the longest side its box may have, with its waterline length (page 9, item 8), 36.576 m, "
       "and its waterline beam (page 9, item 9), 10.9728 m, for its displaced volume (its displacement (page 9, item "
       "1), 952.544 t, over the water's density), 929.147 m^3, to fill 0.05 of it, for the same reason as above."},
      {"MetricTugMooredAloneRollGyradiusBeyondItsHull",
       [](TPCM& t) {
         testing::tug_moored_in_wind_and_current(t);
         metric_tow(t);
         t.v2.RGYR = 9999.9f;
       },
       kExitCaseNotRun,
       "The tug's roll gyradius (page 10, item 2) is 9999.9; it must be a number above 0 up to 36.576 m (0 m is the "
       "bound of the editor's checks, which take only positive gyradii; 36.576 m is the largest of its waterline "
       "length (page 9, item 8), 36.576 m, its waterline beam (page 9, item 9), 10.9728 m, and its mean draft (page "
       "9, item 10), 4.2672 m: a vessel's mass lies within its hull (a spar's pitch gyradius is about a third of its "
       "draft), and its natural periods grow with the gyradius)."},
      {"BargesYawGyradiusOfAHundredMillionthFoot", [](TPCM& t) { t.v1.YGYR = 1e-8f; }, kExitCaseNotRun,
       "The barge's yaw gyradius (page 3, item 3) is 1E-08; it must be a number from 9 to 300 ft (9 ft is a tenth of "
       "the smaller of its waterline length (page 2, item 8), 300 ft, and its waterline beam (page 2, item 9), 90 "
       "ft: a hull's mass spreads across its waterline (a disc's yaw gyradius is about a third of its diameter, a "
       "ship's a quarter of its length), and its yaw motions grow as one over the gyradius squared; 300 ft is the "
       "largest of its waterline length (page 2, item 8), 300 ft, its waterline beam (page 2, item 9), 90 ft, and "
       "its mean draft (page 2, item 10), 15 ft: a vessel's mass lies within its hull (a spar's pitch gyradius is "
       "about a third of its draft), and its natural periods grow with the gyradius)."},
      {"BargesBilgeKeelWiderThanItsBeam",
       [](TPCM& t) {
         keels(t.v1, 1.0f);
         t.v1.RKEEL = 9999.9f;
       },
       kExitCaseNotRun,
       "The barge's bilge keel width (page 3, item 7) is 9999.9; it must be a number from 0 to 90 ft (90 ft is its "
       "waterline beam (page 2, item 9), 90 ft: a bilge keel, or the keel ring or heave plate of a disc or a spar, "
       "stands out from its hull by less, and the hull models add roll inertia with the square of the width and roll "
       "damping with up to its fifth power)."},
      {"MetricHeaveDampingBeyondItsField",
       [](TPCM& t) {
         metric_tow(t);
         t.v1.LHVDMP = 1;
         t.v1.HVDAMP = 10000.0f;
       },
       kExitCaseNotRun,
       "The barge's heave damping (page 4, item 2) is 10000; it must be a positive number up to 9,999.9."},
  };
  expect_whole_runs(rows, "RANOUT.ktxt");
}

// The ship model's pitch torque over its restoring, which the vessel
// reports print per unit of wave slope, grows as a/h^2 + b/h with h its KML
// less its VKG. Fitted to the figures the tug's report prints on the tow at
// the wave period of 5.5 s with its KML 0.01 and 0.02 ft above its VKG
// (heights the runs complete at), its value 0.00001 ft above is the torque
// the tug moored alone names where its equilibrium search finds no pose, at
// that period; the stop names the height as typed, where 32-bit arithmetic
// makes it 9.53674E-06 ft. The stops in feet and in metres name one torque.
TEST(JudgedWordRefusal, APitchTorqueTheReportsCannotPrintStopsTheRun) {
  // The tug's pitch torque the report of the tow whose tug's KML is KML
  // prints in its first pitch column (its first heading), in the 5.5-s row,
  // F10.3 from column 43.
  const auto printed_at = [](float kml) {
    testing::reset_linked_state();
    testing::ConsoleSession session(testing::whole_run_keys());
    static float kml_typed = 0.0f;
    kml_typed = kml;
    const testing::RunOutcome out =
        testing::run_whole_run_tow(session, [](TPCM& t) { t.v2.VKML = kml_typed; }, false);
    EXPECT_EQ(out.status, 0) << out.error;
    const std::string rao = testing::file_text(session, "TUGRAO.ktxt");
    const std::size_t header = rao.find("ROLL             PITCH");
    const std::size_t row = rao.find("\n    5.50 ", header);
    if (header == std::string::npos || row == std::string::npos) {
      ADD_FAILURE() << "no 5.5-s pitch row";
      return 0.0;
    }
    return static_cast<double>(typed(rao.substr(row + 1 + 42, 10)));
  };
  const double near_height = static_cast<double>(15.01f) - 15.0, far_height = static_cast<double>(15.02f) - 15.0;
  const double near = printed_at(15.01f), far = printed_at(15.02f);
  EXPECT_LT(near, 99999.999);
  // torque h^2 = a + b h at both heights.
  const double b = (near * near_height * near_height - far * far_height * far_height) / (near_height - far_height);
  const double a = near * near_height * near_height - b * near_height;

  testing::reset_linked_state();
  testing::ConsoleSession session(testing::whole_run_keys());
  const testing::RunOutcome out = testing::run_whole_run_tow(
      session,
      [](TPCM& t) {
        testing::tug_moored_in_wind_and_current(t);
        t.v2.VKML = 15.00001f;
      },
      false);
  ASSERT_EQ(out.status, platform::kExitError) << out.error;
  std::smatch m;
  const std::regex stop(R"(The tug's equilibrium was not found with its KML \(page 9, item 3\), 15\.00001 ft, )"
                        R"(0\.00001 ft above its VKG .* reached (\S+) per unit of wave slope at the wave period )"
                        R"(of 5\.5 s)");
  ASSERT_TRUE(std::regex_search(out.error, m, stop)) << out.error;
  const double height = static_cast<double>(15.00001f) - 15.0;
  const double expected = a / (height * height) + b / height;
  EXPECT_NEAR(static_cast<double>(typed(m[1].str())), expected, 0.01 * expected);

  // The torque is a ratio of two torques: with the KML one 32-bit step above
  // the VKG in feet (15.000001) and in metres (4.5720005 of the case the
  // editor converts), where a/h^2 is all of it but some millionths, the
  // torques the stops name times the square of the height in feet agree.
  const auto named_times_height_squared = [](bool metric) {
    testing::reset_linked_state();
    testing::ConsoleSession run_session(testing::whole_run_keys());
    const testing::RunOutcome stopped = testing::run_whole_run_tow(
        run_session,
        metric ? +[](TPCM& t) {
          testing::tug_moored_in_wind_and_current(t);
          metric_tow(t);
          t.v2.VKML = 4.5720005f;
        }
               : +[](TPCM& t) {
                   testing::tug_moored_in_wind_and_current(t);
                   t.v2.VKML = 15.000001f;
                 },
        false);
    std::smatch named;
    if (!std::regex_search(stopped.error, named, std::regex(R"(reached (\S+) per unit of wave slope)"))) {
      ADD_FAILURE() << stopped.error;
      return 0.0;
    }
    const double feet = metric ? (static_cast<double>(4.5720005f) - static_cast<double>(4.572f)) / 0.3048
                               : static_cast<double>(15.000001f) - 15.0;
    return static_cast<double>(typed(named[1].str())) * feet * feet;
  };
  const double english = named_times_height_squared(false), metric = named_times_height_squared(true);
  EXPECT_NEAR(metric, english, 1e-3 * english);
}

// The user's natural periods and low-frequency dampings at their least and
// just below, on the tow, the tug moored alone and the tow with the export,
// in either unit system: at the least every run completes with clean files,
// just below the case is refused before any stage. A natural period prints
// in F6.1 (below 0.05 s as "0.0"); the roll damping grows as one over the
// roll period, and in the highest regular wave the barge's, at 0.05 s some
// 2,800 percent, printed as asterisks at 0.01 s; at 1.2E-38 s the barge's
// wave drag moment was no number, the tug's wave drag force too. A surge
// damping of 0.01 percent ran the low-frequency report's fields together,
// of 1.2E-38 it stopped the extremes' energy correction ("Nonzero IER = 2
// in NLNCOR") and a sway damping of it the line search ("Search interval
// widening failed in ITER8P:ITER8").
TEST(JudgedWordRefusal, WholeRunsAtTheNaturalPeriodsAndSlowDampings) {
  static const auto periods = [](VesselBlock& v, float period) {
    v.LHVPRD = v.LPTPRD = v.LRLPRD = 1;
    v.HEVPRD = v.PITPRD = v.ROLPRD = period;
  };
  static const auto slow_dampings = [](VesselBlock& v, float percent) {
    v.LSGLFD = v.LSWLFD = v.LYWLFD = 1;
    v.SGLFDP = v.SWLFDP = v.YWLFDP = percent;
  };
  // Both vessels' periods at the least, in the highest regular wave.
  static const auto shortest_periods = [](TPCM& t) {
    t.SLPHT = kHighestWave;
    periods(t.v1, kShortestNaturalPeriod);
    periods(t.v2, kShortestNaturalPeriod);
  };
  const WholeRun rows[] = {
      {"ShortestNaturalPeriods", shortest_periods, 0, ""},
      {"ShortestNaturalPeriodsMetric",
       [](TPCM& t) {
         shortest_periods(t);
         metric_tow(t);
       },
       0, ""},
      {"TugMooredAloneShortestNaturalPeriodsMetric",
       [](TPCM& t) {
         testing::tug_moored_in_wind_and_current(t);
         shortest_periods(t);
         metric_tow(t);
       },
       0, ""},
      {"ExportShortestNaturalPeriods",
       [](TPCM& t) {
         t.v1.WriteAuxDatFiles = 1;
         shortest_periods(t);
       },
       0, ""},
      {"LongestNaturalPeriods",
       [](TPCM& t) {
         periods(t.v1, kLargestPeriod);
         periods(t.v2, kLargestPeriod);
       },
       0, ""},
      {"BargeRollPeriodJustBelowTheLeast",
       [](TPCM& t) {
         periods(t.v1, 8.0f);
         t.v1.ROLPRD = 0.0499f;
       },
       kExitCaseNotRun, "The barge's roll natural period (page 4, item 12) is 0.0499; it must be a number from 0.05 to "
       "999.99 s."},
      {"MetricTugPitchPeriodOfTheSmallestReal",
       [](TPCM& t) {
         metric_tow(t);
         periods(t.v2, 8.0f);
         t.v2.PITPRD = std::numeric_limits<float>::min();
       },
       kExitCaseNotRun, "The tug's pitch natural period (page 11, item 10) is 1.1754944E-38; it must be a number from "
       "0.05 to 999.99 s."},
      {"LeastSlowDampings", [](TPCM& t) { slow_dampings(t.v1, kLeastLowFrequencyDamping); }, 0, ""},
      {"TugMooredAloneLeastSlowDampingsMetric",
       [](TPCM& t) {
         testing::tug_moored_in_wind_and_current(t);
         slow_dampings(t.v2, kLeastLowFrequencyDamping);
         metric_tow(t);
       },
       0, ""},
      {"ExportLeastSlowDampingsMetric",
       [](TPCM& t) {
         t.v1.WriteAuxDatFiles = 1;
         slow_dampings(t.v1, kLeastLowFrequencyDamping);
         metric_tow(t);
       },
       0, ""},
      {"SurgeDampingJustBelowTheLeast",
       [](TPCM& t) {
         slow_dampings(t.v1, 5.0f);
         t.v1.SGLFDP = 0.0999f;
       },
       kExitCaseNotRun, "The surge low-frequency damping (page 21, item 3) is 0.0999; it must be a number from 0.1 to "
       "999,999."},
      {"MetricSwayDampingOfTheSmallestReal",
       [](TPCM& t) {
         metric_tow(t);
         slow_dampings(t.v1, 5.0f);
         t.v1.SWLFDP = std::numeric_limits<float>::min();
       },
       kExitCaseNotRun, "The sway low-frequency damping (page 21, item 5) is 1.1754944E-38; it must be a number from "
       "0.1 to 999,999."},
  };
  expect_whole_runs(rows, "RANOUT.ktxt");
}

// The static wave-force versus mooring-force analysis of the excursion
// stage: its search for the vessel's pose finds no restoring from a towline
// in surge, sway or yaw, and stopped on the tow, the tug moored alone and a
// disc-shaped barge ("Null Determinant in equilibrium position search at
// offset number 1"). It is refused, named on the page that shows it (a
// disc's) or by its member; the readers take any value but 1 as off.
TEST(JudgedWordRefusal, StaticWaveForceAnalysisOnATow) {
  const std::string kRule = " is 1; it must be 0 (no analysis): the analysis solves the vessel's pose under a growing "
                            "wave force on its lines, and the towline gives it no restoring in surge, sway or yaw.";
  static const auto disc = [](VesselBlock& v) {
    v.VESTYP = kHullDiscBuoy;
    v.BWL = v.LWL;
    v.VKML = v.VKMT;
  };
  const WholeRun rows[] = {
      {"BargeOfTheTow", [](TPCM& t) { t.v1.CATFBK = 1; }, kExitCaseNotRun,
       "The barge's static wave-force versus mooring-force analysis switch (CATFBK, which no page shows)" + kRule},
      {"DiscBargeOfTheTowMetric",
       [](TPCM& t) {
         disc(t.v1);
         t.v1.CATFBK = 1;
         metric_tow(t);
       },
       kExitCaseNotRun, "The barge's static wave-force versus mooring-force analysis switch (page 4, item 14)" + kRule},
      {"DiscTugMooredAlone",
       [](TPCM& t) {
         testing::tug_moored_in_wind_and_current(t);
         disc(t.v2);
         t.v2.CATFBK = 1;
       },
       kExitCaseNotRun, "The tug's static wave-force versus mooring-force analysis switch (page 11, item 14)" + kRule},
      // The tug of a tow is in the second block, which no reader consults.
      {"TugOfTheTow", [](TPCM& t) { t.v2.CATFBK = 1; }, 0, ""},
      {"BargeSwitchOfTwo", [](TPCM& t) { t.v1.CATFBK = 2; }, 0, ""},
  };
  expect_whole_runs(rows, "LOWOUT.ktxt");
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
