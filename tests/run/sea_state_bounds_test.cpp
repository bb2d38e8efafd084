// The bounds of a case's seas, swells and speed spectra where they hold
// whole runs, in both unit systems: what the user's spectral densities
// describe (a significant height within the highest wave, a sea no steeper
// than waves stand), the steepness of every sea state, the JONSWAP shape
// whose area the spectra integrate, the spreading sector of a spread sea
// judged by one rule (a sector over a full turn with the export too), the
// current's spectral density, the user's low-frequency dampings without
// that stage (0 or more, as the editor's checks say), the Ochi-Hubble
// lambdas and the spreading index at their least (0 for a spread sea, below
// it for a sea that is not), the least bandwidth of a swell of the
// bandwidth form, and a swell
// of the Ochi-Hubble code, which only a sea takes; and a sea and a swell
// too low to turn the barge, which leave its heading as a calm tow does.
//
// The refusals are checked against closed forms: a user spectrum of one
// density at one wave period has the area of that density times the
// period's squared frequency times its Simpson weight (the first period of
// the 30 of 0.5 s steps a third of the step, over 2 pi; the last, under the
// 3/8 rule, three eighths), and the wavelength of a period is that of the
// dispersion relation in the case's depth, solved here by bisection.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "environment/speed_spectra.hpp"
#include "pages/unitconvert.hpp"
#include "records/codes.hpp"
#include "records/tpcm.hpp"
#include "run/judge/bounds.hpp"
#include "run/options.hpp"
#include "run/prepare.hpp"
#include "run/run_outcome.hpp"
#include "support/case_files.hpp"
#include "support/console_session.hpp"
#include "support/export_rows.hpp"
#include "support/full_run_case.hpp"
#include "support/stops.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

constexpr double kPi = 3.14159265358979323846;
constexpr double kGravityFeet = 32.152;
// The valid tow's and the whole-run tow's grid: 30 wave periods from 5 s in
// steps of 0.5 s, in 300 ft of water.
constexpr double kStep = 0.5;
constexpr double kDepthFeet = 300.0;

double period_of(int index) { return 5.0 + kStep * (index - 1); }

// The wave number of PERIOD in DEPTH, by bisection of omega^2 = g k tanh(k d).
double wave_number(double period, double depth, double g) {
  const double w2 = std::pow(2.0 * kPi / period, 2);
  double low = 0.0, high = w2 / g + std::sqrt(w2 / (g * depth)) + 1.0;
  for (int i = 0; i < 200; ++i) {
    const double k = 0.5 * (low + high);
    (g * k * std::tanh(k * depth) < w2 ? low : high) = k;
  }
  return 0.5 * (low + high);
}
double wavelength(double period) { return 2.0 * kPi / wave_number(period, kDepthFeet, kGravityFeet); }

// The significant height of a user spectrum of DENSITY at the first wave
// period (INDEX 1) or the last (30) and 0 elsewhere.
double spike_height(int index, double density) {
  const double w2 = std::pow(2.0 * kPi / period_of(index), 2);
  const double weight = index == 1 ? kStep / 3.0 : 3.0 * kStep / 8.0;
  return 4.0 * std::sqrt(density * w2 * weight / (2.0 * kPi));
}
// The density of such a spectrum of significant height HEIGHT.
float spike_density(int index, double height) {
  return static_cast<float>(height * height / std::pow(spike_height(index, 1.0), 2));
}

// The peak period at which a sea of HEIGHT is a seventh of the wavelength.
double steepest_period(double height) {
  double low = 1e-3, high = 100.0;
  for (int i = 0; i < 200; ++i) {
    const double T = 0.5 * (low + high);
    (height > wavelength(T) / 7.0 ? low : high) = T;
  }
  return high;
}

void user_sea(TPCM& t) {
  testing::sea_from_ahead(t);
  t.WAVTYP = kSpectrumLegacyCustom;
  for (int i = 1; i <= 30; ++i) t.USRPSD(i) = 0.0f;
}
void jonswap_sea(TPCM& t, float height, float period) {
  testing::sea_from_ahead(t);
  t.WAVTYP = kSpectrumGeneralJonswap;
  t.SWHT(1) = height;
  t.SIGPD(1) = period;
  t.JONGAM = 3.3f;
  t.JONPL = 0.07f;
  t.JONPG = 0.09f;
}
void spread_sea(TPCM& t) {
  testing::sea_from_ahead(t);
  t.LSPRED = 1;
  t.COSEXP = 2.0f;
}

// ---------------------------------------------------------------------------
// The refusals, on the valid tow as "harlox -s" prepares it.

// The cause the valid tow changed by CHANGE is refused for ("" when it is
// not), in English units or converted by the editor to metric ones.
std::string refusal_of(void (*change)(TPCM&), bool metric = false) {
  testing::new_case();
  testing::valid_tow();
  change(tpcm);
  if (metric && !convert_case_units()) return "not converted";
  testing::write_case_files();
  const std::optional<platform::ProgramStop> stop = testing::stop_of([] { prepare_case(RunOptions{true, false}); });
  if (!stop) return "";
  EXPECT_EQ(stop->status, kExitCaseNotRun);
  return stop->cause;
}

struct Refusal {
  const char* name;
  void (*change)(TPCM&);
  const char* english;  // the refusal; "" where the case runs
  const char* metric;   // of the case converted; nullptr: as in English
};
void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name; }

const Refusal kRefusals[] = {
    // The user sea: densities of 1 at every wave period and 999,999
    // at the shortest, which describe a sea of 818.67 ft.
    {"UserSeaOfTheBoundsDensity",
     [](TPCM& t) {
       user_sea(t);
       for (int i = 1; i <= 30; ++i) t.USRPSD(i) = 1.0f;
       t.USRPSD(1) = 999999.0f;
     },
     "The sea's spectral densities (page 26, item 2) at the wave periods (page 25, item 2) describe a significant "
     "height of 818.67 ft, four times the root "
     "of the area under them, at their peak period of 5 s; it must be at most 18.2755 ft: as every wave height, at "
     "most 100 ft, since the motions and loads grow with its square, and at most a seventh (0.142857) of the "
     "wavelength of that period in 300 ft of water (page 1, item 4), 127.929 ft, the steepest a wave stands before "
     "it breaks (their largest is 999999, at the wave period of 5 s).",
     "The sea's spectral densities (page 26, item 2) at the wave periods (page 25, item 2) describe a significant "
     "height of 249.531 m, four times the root "
     "of the area under them, at their peak period of 5 s; it must be at most 5.57042 m: as every wave height, at "
     "most 30.48 m, since the motions and loads grow with its square, and at most a seventh (0.142857) of the "
     "wavelength of that period in 91.44 m of water (page 1, item 4), 38.993 m, the steepest a wave stands before "
     "it breaks (their largest is 92902.9, at the wave period of 5 s)."},
    // The second swell, which no page shows, of the same densities at its
    // longest period: there the highest wave bounds it.
    {"SecondSwellOfUserDensities",
     [](TPCM& t) {
       testing::swell_toward_150(t);
       t.LSWEL2 = 1;
       t.SWLTYP2 = kSpectrumLegacyCustom;
       t.SWELHT2 = 1.0f;
       t.SWELPD2 = 13.0f;
       for (int i = 1; i <= 30; ++i) t.USRPSD(i) = 0.0f;
       t.USRPSD(30) = 999999.0f;
     },
     "The second swell's spectral densities (USRPSD, which no page shows) at the wave periods (page 25, item 2) "
     "describe a significant height of 222.646 "
     "ft, four times the root of the area under them, at their peak period of 19.5 s; it must be at most 100 ft: as "
     "every wave height, at most 100 ft, since the motions and loads grow with its square, and at most a seventh "
     "(0.142857) of the wavelength of that period in 300 ft of water (page 1, item 4), 1606.11 ft, the steepest a "
     "wave stands before it breaks (their largest is 999999, at the wave period of 19.5 s).",
     "The second swell's spectral densities (USRPSD, which no page shows) at the wave periods (page 25, item 2) "
     "describe a significant height of 67.8626 "
     "m, four times the root of the area under them, at their peak period of 19.5 s; it must be at most 30.48 m: as "
     "every wave height, at most 30.48 m, since the motions and loads grow with its square, and at most a seventh "
     "(0.142857) of the wavelength of that period in 91.44 m of water (page 1, item 4), 489.546 m, the steepest a "
     "wave stands before it breaks (their largest is 92902.9, at the wave period of 19.5 s)."},
    // The JONSWAP sea of the valid tow's 8 ft, peaking at 0.01 s.
    {"JonswapSeaPeakingAtAHundredthOfASecond", [](TPCM& t) { jonswap_sea(t, 8.0f, 0.01f); },
     "The sea's significant wave height (page 26, item 6), 8 ft, and peak period (page 26, item 7), 0.01 s, make it "
     "steeper than waves stand: the height is 15633.7 times the wavelength of that period in 300 ft of water (page "
     "1, item 4), 0.000511715 ft; it must be at most a seventh (0.142857) of it, the steepest a wave stands before "
     "it breaks: at this peak period a significant height of at most 0.0000731021 ft.",
     "The sea's significant wave height (page 26, item 6), 2.4384 m, and peak period (page 26, item 7), 0.01 s, make "
     "it steeper than waves stand: the height is 15633.6 times the wavelength of that period in 91.44 m of water "
     "(page 1, item 4), 0.000155972 m; it must be at most a seventh (0.142857) of it, the steepest a wave stands "
     "before it breaks: at this peak period a significant height of at most 0.0000222816 m."},
    // A peak period whose wavelength is no 32-bit length states the least
    // period for the height: 7 x 8 ft = 56 ft of deep-water wavelength,
    // sqrt(56 x 2 pi / 32.152) = 3.30810 s (2.4384 m: 3.30810 s at 9.8 m/s^2).
    {"JonswapSeaPeakingAtTheSmallestNormalPeriod", [](TPCM& t) { jonswap_sea(t, 8.0f, 1.2e-38f); },
     "The sea's peak period (page 26, item 7) is 1.2E-38 s, too short for a wave to stand in 300 ft of water (page 1, "
     "item 4): its wavelength is no length; with its significant wave height (page 26, item 6), 8 ft, it must be at "
     "least 3.30811 s, where the height is at most a seventh (0.142857) of the wavelength of the peak period, the "
     "steepest a wave stands before it breaks.",
     "The sea's peak period (page 26, item 7) is 1.2E-38 s, too short for a wave to stand in 91.44 m of water (page "
     "1, item 4): its wavelength is no length; with its significant wave height (page 26, item 6), 2.4384 m, it must "
     "be at least 3.3081 s, where the height is at most a seventh (0.142857) of the wavelength of the peak period, "
     "the steepest a wave stands before it breaks."},
    // A swell, and a sea state other than the first.
    {"SwellSteeperThanWavesStand",
     [](TPCM& t) {
       testing::swell_toward_150(t);
       t.SWELHT = 100.0f;
       t.SWELPD = 11.0f;
     },
     "The swell's height (page 27, item 6), 100 ft, and period (page 27, item 7), 11 s, make it steeper than waves "
     "stand: the height is 0.16222 times the wavelength of that period in 300 ft of water (page 1, item 4), 616.447 "
     "ft; it must be at most a seventh (0.142857) of it, the steepest a wave stands before it breaks: at this peak "
     "period a significant height of at most 88.0638 ft.",
     "The swell's height (page 27, item 6), 30.48 m, and period (page 27, item 7), 11 s, make it steeper than waves "
     "stand: the height is 0.162219 times the wavelength of that period in 91.44 m of water (page 1, item 4), "
     "187.894 m; it must be at most a seventh (0.142857) of it, the steepest a wave stands before it breaks: at this "
     "peak period a significant height of at most 26.842 m."},
    {"SecondSeaStateSteeperThanWavesStand",
     [](TPCM& t) {
       jonswap_sea(t, 8.0f, 9.0f);
       t.NPARM = 2;
       t.SWHT(2) = 8.0f;
       t.SIGPD(2) = 1.0f;
     },
     "The sea's significant wave height 2 (page 26, item 6), 8 ft, and peak period 2 (page 26, item 7), 1 s, make it "
     "steeper than waves stand: the height is 1.56337 times the wavelength of that period in 300 ft of water (page "
     "1, item 4), 5.11715 ft; it must be at most a seventh (0.142857) of it, the steepest a wave stands before it "
     "breaks: at this peak period a significant height of at most 0.731021 ft.",
     "The sea's significant wave height 2 (page 26, item 6), 2.4384 m, and peak period 2 (page 26, item 7), 1 s, make "
     "it steeper than waves stand: the height is 1.56336 times the wavelength of that period in 91.44 m of water "
     "(page 1, item 4), 1.55972 m; it must be at most a seventh (0.142857) of it, the steepest a wave stands before "
     "it breaks: at this peak period a significant height of at most 0.222816 m."},
    // A Pierson-Moskowitz sea takes its peak from its height: in shallow
    // water its waves are shorter.
    {"PiersonMoskowitzSeaInShallowWater",
     [](TPCM& t) {
       testing::sea_from_ahead(t);
       t.SWHT(1) = 100.0f;
       t.DEPTH = 20.0f;
     },
     "The sea's significant wave height (page 26, item 6), 100 ft, and the Pierson-Moskowitz peak period that "
     "follows from it, 27.6177 s, make it steeper than waves stand: the height is 0.143559 times the wavelength of "
     "that period in 20 ft of water (page 1, item 4), 696.576 ft; it must be at most a seventh (0.142857) of it, the "
     "steepest a wave stands before it breaks: in this depth a significant height of at most 99.0135 ft.",
     "The sea's significant wave height (page 26, item 6), 30.48 m, and the Pierson-Moskowitz peak period that "
     "follows from it, 27.6176 s, make it steeper than waves stand: the height is 0.143559 times the wavelength of "
     "that period in 6.096 m of water (page 1, item 4), 212.316 m; it must be at most a seventh (0.142857) of it, the "
     "steepest a wave stands before it breaks: in this depth a significant height of at most 30.1793 m."},
    {"PiersonMoskowitzSeaAtTheHighestWave",
     [](TPCM& t) {
       testing::sea_from_ahead(t);
       t.SWHT(1) = 100.0f;
     },
     "", nullptr},
    // The JONSWAP shape.
    {"JonswapGammaBelowOne",
     [](TPCM& t) {
       jonswap_sea(t, 8.0f, 9.0f);
       t.JONGAM = 0.99f;
     },
     "The sea's JONSWAP gamma (page 26, item 8) is 0.99; it must be a number from 1 to 100.", nullptr},
    {"JonswapSigmaAOfTheIssue",
     [](TPCM& t) {
       jonswap_sea(t, 8.0f, 9.0f);
       t.JONPL = 100.0f;
     },
     "The sea's JONSWAP sigma a (page 26, item 9) is 100; it must be a positive number up to 1.", nullptr},
    {"SwellSigmaBBeyondOne",
     [](TPCM& t) {
       testing::swell_toward_150(t);
       t.SWLTYP = kSpectrumGeneralJonswap;
       t.JONGAM_SWL = 3.3f;
       t.JONPL_SWL = 0.07f;
       t.JONPG_SWL = 1.01f;
     },
     "The swell's JONSWAP sigma b (page 27, item 10) is 1.01; it must be a positive number up to 1.", nullptr},
    {"JonswapShapeAtItsBounds",
     [](TPCM& t) {
       jonswap_sea(t, 8.0f, 9.0f);
       t.JONGAM = 1.0f;
       t.JONPL = 1.0f;
       t.JONPG = 1.0f;
     },
     "", nullptr},
    // The spreading sector of a spread sea, judged by one rule: the first
    // refusal states the rule that refuses -720 too.
    {"SpreadSectorBeyondATurnAndAHalf",
     [](TPCM& t) {
       spread_sea(t);
       t.ANGSEC = 720.73f;
     },
     "The spreading sector (page 26, item 22) is 720.73; it must be a positive number up to 720 degrees that is at "
     "least 1.0843E-19 in magnitude.",
     nullptr},
    {"SpreadSectorOfMinusTwoTurns",
     [](TPCM& t) {
       spread_sea(t);
       t.ANGSEC = -720.0f;
     },
     "The spreading sector (page 26, item 22) is -720; it must be a positive number up to 720 degrees that is at least "
     "1.0843E-19 in magnitude.",
     nullptr},
    // Unspread, every vessel pass still normalises it.
    {"UnspreadSectorOfMinusTwoTurns",
     [](TPCM& t) {
       testing::sea_from_ahead(t);
       t.ANGSEC = -720.0f;
     },
     "", nullptr},
    {"UnspreadSectorBeyondTwoTurns",
     [](TPCM& t) {
       testing::sea_from_ahead(t);
       t.ANGSEC = 720.01f;
     },
     "The spreading sector (page 26, item 22) is 720.01; it must be a number from -720 to 720 degrees.", nullptr},
    // The current's spectral density, point and band-limited.
    {"CurrentDensityOfTheOldBound",
     [](TPCM& t) {
       testing::current_toward_120(t);
       t.CURTYP = kCurrentSpectrumPoint;
       t.CURDEN = 999999.0f;
     },
     "The current spectral density (page 23, item 6) is 999999; it must be a number from 0 to 20,000 "
     "(ft/s)^2 s.",
     "The current spectral density (page 23, item 6) is 92902.945; it must be a number from 0 to 1,858.06 "
     "(m/s)^2 s."},
    {"BandLimitedCurrentDensityAtItsBound",
     [](TPCM& t) {
       testing::current_toward_120(t);
       t.CURTYP = kCurrentSpectrumBandLimited;
       t.CURDEN = 20000.0f;
     },
     "", nullptr},
    // The user's low-frequency dampings without the low-frequency stage:
    // no stage reads them, and the editor's checks refuse a negative one.
    {"SurgeDampingBelowZeroWithoutTheStage",
     [](TPCM& t) {
       t.v1.LQUAS = 0;
       t.v1.LSGLFD = 1;
       t.v1.SGLFDP = -0.01f;
     },
     "The case has fatal warnings and cannot be run; the first: Nonpositive user-specified low-frequency damping "
     "coefficient. The barge's user-specified surge low-frequency damping (page 21, item 3) is -0.01; it must be 0 "
     "or more.",
     nullptr},
    {"SurgeDampingOfZeroWithoutTheStage",
     [](TPCM& t) {
       t.v1.LQUAS = 0;
       t.v1.LSGLFD = 1;
       t.v1.SGLFDP = 0.0f;
     },
     "", nullptr},
    {"SurgeDampingBeyondItsBoundWithoutTheStage",
     [](TPCM& t) {
       t.v1.LQUAS = 0;
       t.v1.LSGLFD = 1;
       t.v1.SGLFDP = 1e30f;
     },
     "", nullptr},
};

class SeaStateRefusals : public ::testing::TestWithParam<Refusal> {};

TEST_P(SeaStateRefusals, InEitherUnitSystem) {
  const Refusal& r = GetParam();
  testing::ConsoleSession session;
  EXPECT_EQ(refusal_of(r.change), r.english);
  EXPECT_EQ(refusal_of(r.change, true), r.metric != nullptr ? r.metric : r.english);
}

INSTANTIATE_TEST_SUITE_P(Table, SeaStateRefusals, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

// The figures of the refusals above against the closed forms: the height
// of the densities (999,999 at the first of the 30 periods, 1 at the
// others) under Simpson's rule and the 3/8 rule over the last three steps,
// of one density at the last period, the wavelength of a period in 300 ft
// of water (deep for 5 s, not for 19.5 s) or 91.44 m, and a seventh of it.
TEST(SeaStateRefusals, FiguresAreTheClosedForms) {
  double area = 0.0;
  for (int i = 1; i <= 30; ++i) {
    const double simpson = i <= 27 ? (i == 1 || i == 27 ? 1.0 : (i % 2 == 0 ? 4.0 : 2.0)) * kStep / 3.0 : 0.0;
    const double three_eighths = i >= 27 ? (i == 27 || i == 30 ? 1.0 : 3.0) * 3.0 * kStep / 8.0 : 0.0;
    const double density = i == 1 ? 999999.0 : 1.0;
    area += (simpson + three_eighths) * density * std::pow(2.0 * kPi / period_of(i), 2) / (2.0 * kPi);
  }
  EXPECT_NEAR(4.0 * std::sqrt(area), 818.67, 5e-3);
  EXPECT_NEAR(4.0 * std::sqrt(area) * 0.3048, 249.531, 5e-4);
  EXPECT_NEAR(spike_height(30, 999999.0), 222.646, 5e-4);
  EXPECT_NEAR(spike_height(30, 999999.0) * 0.3048, 67.8626, 5e-5);
  // Deep water at 5 s, 1 s and 0.01 s: g T^2 / (2 pi).
  EXPECT_NEAR(wavelength(5.0), kGravityFeet * 25.0 / (2.0 * kPi), 1e-6);
  EXPECT_NEAR(wavelength(5.0), 127.929, 5e-4);
  EXPECT_NEAR(wavelength(5.0) / 7.0, 18.2755, 1e-4);
  EXPECT_NEAR(9.8 * 25.0 / (2.0 * kPi), 38.993, 5e-4);
  EXPECT_NEAR(9.8 * 25.0 / (2.0 * kPi) / 7.0, 5.57042, 1e-5);
  EXPECT_NEAR(wavelength(1.0), 5.11715, 5e-6);
  EXPECT_NEAR(8.0 / wavelength(1.0), 1.56337, 5e-6);
  EXPECT_NEAR(wavelength(1.0) / 7.0, 0.731021, 1e-6);
  EXPECT_NEAR(9.8 / (2.0 * kPi), 1.55972, 5e-6);
  EXPECT_NEAR(9.8 / (2.0 * kPi) / 7.0, 0.222816, 1e-6);
  EXPECT_NEAR(8.0 / wavelength(0.01), 15633.7, 0.05);
  EXPECT_NEAR(wavelength(0.01) / 7.0, 0.0000731021, 1e-10);
  EXPECT_NEAR(9.8e-4 / (2.0 * kPi) / 7.0, 0.0000222816, 1e-10);
  // Not deep: 11 s and 19.5 s in 300 ft (91.44 m).
  EXPECT_NEAR(wavelength(19.5), 1606.11, 5e-3);
  EXPECT_NEAR(2.0 * kPi / wave_number(19.5, 91.44, 9.8), 489.546, 5e-4);
  EXPECT_NEAR(wavelength(11.0), 616.447, 5e-4);
  EXPECT_NEAR(100.0 / wavelength(11.0), 0.16222, 5e-6);
  EXPECT_NEAR(wavelength(11.0) / 7.0, 88.0638, 1e-4);
  EXPECT_NEAR(2.0 * kPi / wave_number(11.0, 91.44, 9.8), 187.894, 5e-4);
  EXPECT_NEAR(2.0 * kPi / wave_number(11.0, 91.44, 9.8) / 7.0, 26.842, 1e-4);
  // Pierson-Moskowitz: 15.66 sqrt(100 / g), in 20 ft (6.096 m).
  EXPECT_NEAR(15.66 * std::sqrt(100.0 / kGravityFeet), 27.6177, 5e-4);
  EXPECT_NEAR(2.0 * kPi / wave_number(27.6177, 20.0, kGravityFeet), 696.576, 5e-3);
  EXPECT_NEAR(100.0 / (2.0 * kPi / wave_number(27.6177, 20.0, kGravityFeet)), 0.143559, 5e-6);
  EXPECT_NEAR(2.0 * kPi / wave_number(27.6176, 6.096, 9.8), 212.316, 5e-3);
  // The current's bound converted as the editor converts a density.
  EXPECT_NEAR(20000.0 * 0.3048 * 0.3048, 1858.06, 0.01);
  EXPECT_NEAR(999999.0 * 0.3048 * 0.3048, 92902.945, 0.01);
}

// ---------------------------------------------------------------------------
// Whole runs of the whole-run tow (and the tug moored alone) at the bounds:
// status 0 and every file clean, just beyond them refused, and a sea too low
// to turn the barge stops as a calm tow does.

struct Bounded {
  const char* name;
  void (*change)(TPCM&);
  bool metric;
  int status;             // 0, kExitCaseNotRun or 1
  const char* beginning;  // of the refusal or the stop; "" for status 0
};
void PrintTo(const Bounded& b, std::ostream* os) { *os << b.name; }

const Bounded* row_of_run = nullptr;

void changed(TPCM& t) {
  row_of_run->change(t);
  if (row_of_run->metric) {
    ASSERT_TRUE(convert_case_units());
  }
}

// A user sea of one density at the shortest period, a seventh of the
// wavelength high, and a user swell at the longest, as high as the highest
// wave; each in both unit systems and a step beyond.
void steepest_user_sea(TPCM& t) {
  user_sea(t);
  t.USRPSD(1) = spike_density(1, wavelength(5.0) / 7.0 * (1.0 - 1e-5));
}
void too_steep_user_sea(TPCM& t) {
  user_sea(t);
  t.USRPSD(1) = spike_density(1, wavelength(5.0) / 7.0 * (1.0 + 1e-4));
}
void highest_user_swell(TPCM& t) {
  t.SWLTYP = kSpectrumLegacyCustom;
  for (int i = 1; i <= 30; ++i) t.USRPSD(i) = 0.0f;
  t.USRPSD(30) = spike_density(30, 100.0 * (1.0 - 1e-5));
}
void too_high_user_swell(TPCM& t) {
  highest_user_swell(t);
  t.USRPSD(30) = spike_density(30, 100.0 * (1.0 + 1e-4));
}
// A JONSWAP sea of the highest wave at the shortest peak period it takes,
// its shape at the bounds of the range.
void steepest_jonswap_sea(TPCM& t) {
  jonswap_sea(t, 100.0f, static_cast<float>(steepest_period(100.0) * (1.0 + 1e-5)));
  t.JONGAM = 100.0f;
  t.JONPL = 1.0f;
  t.JONPG = 1.0f;
}
void too_steep_jonswap_sea(TPCM& t) {
  steepest_jonswap_sea(t);
  t.SIGPD(1) = static_cast<float>(steepest_period(100.0) * (1.0 - 1e-4));
}
void flattest_jonswap_sea(TPCM& t) {
  jonswap_sea(t, 8.0f, 9.0f);
  t.JONGAM = 1.0f;
  t.JONPL = std::numeric_limits<float>::min();
  t.JONPG = 1.0f;
}
void spread_sea_of_two_turns(TPCM& t) {
  spread_sea(t);
  t.ANGSEC = 720.0f;
}
// The tow's own sea spread over SECTOR degrees, with the squall program's
// support files: the export's maps run the barge's pass at headings all round
// while the tug's pass ran once, and both must list the same headings.
void spread_sea_exported(TPCM& t, float sector) {
  t.v1.WriteAuxDatFiles = 1;
  t.LSPRED = 1;
  t.COSEXP = 2.0f;
  t.ANGSEC = sector;
}
// The sea and swell of 1E-15 ft: the spectra hold no density above
// their least, and the barge's yaw moment is 0 at every heading.
void sea_and_swell_too_low(TPCM& t) {
  t.SWHT(1) = 1e-15f;
  t.SWELHT = 1e-15f;
}
// A sea and a swell of the bandwidth form, low and spread over the widest
// bandwidth: the grid holds a millionth of their little variance, whose
// square lies below the 32-bit range, and the barge's drag densities were
// no number ("Nonzero IER = 2 in NLNCOR" in the excursions).
void low_wide_bandwidth_swell(TPCM& t) {
  t.SWLTYP = kSpectrumSwellBandwidth;
  t.SWLWID = 999999.0f;
  t.SWELHT = 1e-8f;
}
void low_wide_bandwidth_sea(TPCM& t) {
  t.WAVTYP = kSpectrumSwellBandwidth;
  t.WAVWID = 999999.0f;
  t.SWHT(1) = 1e-8f;
}
// The tug moored alone, its current of the point and the band-limited
// spectrum at the bound; the tug and the whole-run tow in the strongest
// wind, of a point spectrum at its bound.
void tug_in_point_current(TPCM& t) {
  testing::tug_moored_in_wind_and_current(t);
  t.CURTYP = kCurrentSpectrumPoint;
  t.CURDEN = kDensestCurrentSpectrum;
}
void tug_in_band_limited_current(TPCM& t) {
  tug_in_point_current(t);
  t.CURTYP = kCurrentSpectrumBandLimited;
}
void tug_in_current_beyond(TPCM& t) {
  tug_in_point_current(t);
  t.CURDEN = 20001.0f;
}
void tug_in_strongest_gusty_wind(TPCM& t) {
  testing::tug_moored_in_wind_and_current(t);
  t.WNDSPD = 300.0f;
  t.WNDTYP = kWindSpectrumPoint;
  t.WNDDEN = 999999.0f;
}
void tow_in_strongest_gusty_wind(TPCM& t) {
  testing::wind_30kn_toward_40(t);
  t.WNDSPD = 300.0f;
  t.WNDHDG = 180.0f;
  t.WNDTYP = kWindSpectrumPoint;
  t.WNDDEN = 999999.0f;
}

// An Ochi-Hubble sea of two components, the whole-run tow's sea and a
// longer one, of lambdas LAMBDA1 and LAMBDA2.
void ochi_hubble_sea(TPCM& t, float lambda1, float lambda2) {
  testing::sea_from_ahead(t);
  t.WAVTYP = kSpectrumOchiHubble;
  t.N_OCHI_COMP = 2;
  t.SWHT(2) = 4.0f;
  t.SIGPD(2) = 14.0f;
  t.OCHI_LAMBDA(1) = lambda1;
  t.OCHI_LAMBDA(2) = lambda2;
}
// CHANGE with the export, and on the tug moored alone.
template <void (*CHANGE)(TPCM&)>
void exported(TPCM& t) {
  CHANGE(t);
  t.v1.WriteAuxDatFiles = 1;
}
template <void (*CHANGE)(TPCM&)>
void tug_moored_alone(TPCM& t) {
  testing::tug_moored_in_wind_and_current(t);
  CHANGE(t);
}
// The lambdas at their ends, each end in each component.
void ochi_lambdas_least_and_largest(TPCM& t) { ochi_hubble_sea(t, kLeastOchiLambda, kLargestOchiLambda); }
void ochi_lambdas_largest_and_least(TPCM& t) { ochi_hubble_sea(t, kLargestOchiLambda, kLeastOchiLambda); }
// The Gamma function of the level meets its pole within 1E-06 of 0.
void ochi_lambda_near_its_pole(TPCM& t) { ochi_hubble_sea(t, 1e-8f, 1.0f); }
void ochi_lambda_of_full_precision(TPCM& t) { ochi_hubble_sea(t, 1.0f, std::numeric_limits<float>::min()); }
void ochi_lambda_just_below_its_least(TPCM& t) { ochi_hubble_sea(t, std::nextafter(kLeastOchiLambda, 0.0f), 1.0f); }
// A spread sea at its least spreading index, a uniform spread; a hair below
// it, where the spreading is largest at the sector's edges; at the least
// index of any sea; and a hair above -1, where the normalisation's Gamma
// function meets its pole.
void spread_sea_of_least_index(TPCM& t) {
  spread_sea(t);
  t.COSEXP = kLeastSpreadIndex;
}
void spread_sea_just_below_least_index(TPCM& t) {
  spread_sea(t);
  t.COSEXP = -1e-6f;
}
void spread_sea_of_least_sea_index(TPCM& t) {
  spread_sea(t);
  t.COSEXP = kLeastSpreadingExponent;
}
void spread_sea_near_minus_one(TPCM& t) {
  spread_sea(t);
  t.COSEXP = -0.9999999f;
}
// Every vessel pass normalises the spreading, spread or not; a sea that is
// not spread takes an index below 0.
void long_crested_sea_of_least_index(TPCM& t) {
  testing::sea_from_ahead(t);
  t.LSPRED = 0;
  t.COSEXP = kLeastSpreadingExponent;
}
void long_crested_sea_just_below_least_index(TPCM& t) {
  testing::sea_from_ahead(t);
  t.LSPRED = 0;
  t.COSEXP = std::nextafter(kLeastSpreadingExponent, -1.0f);
}
// A spread sea's wedges: none, the count a new case holds; below it, where
// an odd count raised to the next even one left the sea a single direction
// a sector over 0 apart (non-numbers in every report), and where an even one
// left it none (the vessel report stopped on its file, naming no word). A sea
// that is not spread takes any count.
template <std::int32_t kWedges>
void spread_sea_of_wedges(TPCM& t) {
  spread_sea(t);
  t.NA = kWedges;
}
void long_crested_sea_of_negative_wedges(TPCM& t) {
  testing::sea_from_ahead(t);
  t.LSPRED = 0;
  t.NA = -2;
}
// The swell takes the sea's Ochi-Hubble components.
void ochi_hubble_swell(TPCM& t) { t.SWLTYP = kSpectrumOchiHubble; }

// The least bandwidth of the whole-run tow's swell of the bandwidth form.
// Narrower than the grid resolves, its Gaussian stands at the grid point
// of its period alone, at the density Hs^2 / (16 sqrt(2 pi) width wp): the
// area under it, that density times wp^2 / (2 pi) times the point's Simpson
// weight, is the square of a sixteenth of the height it describes. Its
// period, 13 s, is the 17th of the grid, an odd point inside, of weight two
// thirds of the step; the described height may be the highest wave.
double least_swell_bandwidth(const TPCM& t) {
  EXPECT_EQ(period_of(17), t.SWELPD);
  const double wp = 2.0 * kPi / t.SWELPD;
  const double weight = 2.0 * kStep / 3.0;
  const double highest = 100.0 * (t.NUNTS == kUnitsMetric ? 0.3048 : 1.0);
  const double Hs = t.SWELHT;
  return Hs * Hs * wp * weight / (2.0 * kPi * std::sqrt(2.0 * kPi) * highest * highest);
}
void swell_of_bandwidth_form(TPCM& t, double factor) {
  t.SWLTYP = kSpectrumSwellBandwidth;
  t.SWLWID = static_cast<float>(least_swell_bandwidth(t) * factor);
}
void swell_at_least_bandwidth(TPCM& t) { swell_of_bandwidth_form(t, 1.0 + 1e-4); }
void swell_below_least_bandwidth(TPCM& t) { swell_of_bandwidth_form(t, 1.0 - 1e-4); }
// Converted first: the bound is the same number in either unit system.
void metric_swell_at_least_bandwidth(TPCM& t) {
  ASSERT_TRUE(convert_case_units());
  swell_at_least_bandwidth(t);
}
void metric_swell_below_least_bandwidth(TPCM& t) {
  ASSERT_TRUE(convert_case_units());
  swell_below_least_bandwidth(t);
}
// Its square underflows: the peak's density is no number.
void swell_of_full_precision_bandwidth(TPCM& t) {
  t.SWLTYP = kSpectrumSwellBandwidth;
  t.SWLWID = std::numeric_limits<float>::min();
}

constexpr int kRefused = kExitCaseNotRun;
const char* const kUserSea =
    "The sea's spectral densities (page 26, item 2) at the wave periods (page 25, item 2) describe a significant "
    "height of ";
const char* const kUserSwell =
    "The swell's spectral densities (page 27, item 2) at the wave periods (page 25, item 2) describe a significant "
    "height of ";
const char* const kSteepSea = "The sea's significant wave height (page 26, item 6), ";
const char* const kNarrowSwell = "The swell's spectral bandwidth (page 27, item 8), ";

const Bounded kBounded[] = {
    {"SteepestUserSea", steepest_user_sea, false, 0, ""},
    {"SteepestUserSeaMetric", steepest_user_sea, true, 0, ""},
    {"TooSteepUserSea", too_steep_user_sea, false, kRefused, kUserSea},
    {"TooSteepUserSeaMetric", too_steep_user_sea, true, kRefused, kUserSea},
    {"HighestUserSwell", highest_user_swell, false, 0, ""},
    {"HighestUserSwellMetric", highest_user_swell, true, 0, ""},
    {"TooHighUserSwell", too_high_user_swell, false, kRefused, kUserSwell},
    {"TooHighUserSwellMetric", too_high_user_swell, true, kRefused, kUserSwell},
    {"SteepestJonswapSea", steepest_jonswap_sea, false, 0, ""},
    {"SteepestJonswapSeaMetric", steepest_jonswap_sea, true, 0, ""},
    {"TooSteepJonswapSea", too_steep_jonswap_sea, false, kRefused, kSteepSea},
    {"TooSteepJonswapSeaMetric", too_steep_jonswap_sea, true, kRefused, kSteepSea},
    {"FlattestJonswapSea", flattest_jonswap_sea, false, 0, ""},
    {"SpreadSeaOfTwoTurns", spread_sea_of_two_turns, false, 0, ""},
    {"WideSpreadSeaWithExport", [](TPCM& t) { spread_sea_exported(t, 400.0f); }, false, 0, ""},
    {"WideSpreadSeaWithExportMetric", [](TPCM& t) { spread_sea_exported(t, 720.0f); }, true, 0, ""},
    {"LeastSpreadSeaWithExportMetric", [](TPCM& t) { spread_sea_exported(t, 1.2e-19f); }, true, 0, ""},
    {"HairSpreadSeaWithExport", [](TPCM& t) { spread_sea_exported(t, 1e-8f); }, false, 0, ""},
    {"NarrowSpreadSeaWithExport", [](TPCM& t) { spread_sea_exported(t, 0.1f); }, false, 0, ""},
    {"NarrowSpreadSeaWithExportMetric", [](TPCM& t) { spread_sea_exported(t, 0.1f); }, true, 0, ""},
    {"SpreadSeaOfTwentiethStepsWithExport", [](TPCM& t) { spread_sea_exported(t, 0.3f); }, false, 0, ""},
    {"LowWideBandwidthSwell", low_wide_bandwidth_swell, false, 0, ""},
    {"LowWideBandwidthSwellMetric", low_wide_bandwidth_swell, true, 0, ""},
    {"LowWideBandwidthSea", low_wide_bandwidth_sea, false, 0, ""},
    {"SeaAndSwellTooLow", sea_and_swell_too_low, false, 1, testing::kInfiniteSwayCause.c_str()},
    {"SeaAndSwellTooLowMetric", sea_and_swell_too_low, true, 1, testing::kInfiniteSwayCause.c_str()},
    {"TugInPointCurrent", tug_in_point_current, false, 0, ""},
    {"TugInBandLimitedCurrentMetric", tug_in_band_limited_current, true, 0, ""},
    {"TugInCurrentBeyond", tug_in_current_beyond, false, kRefused, "The current spectral density (page 23, item 6)"},
    {"TugInStrongestGustyWind", tug_in_strongest_gusty_wind, false, 0, ""},
    {"TowInStrongestGustyWind", tow_in_strongest_gusty_wind, false, 0, ""},
    {"TowInStrongestGustyWindMetric", tow_in_strongest_gusty_wind, true, 0, ""},
    {"OchiLambdasLeastAndLargest", ochi_lambdas_least_and_largest, false, 0, ""},
    {"OchiLambdasLargestAndLeastMetric", ochi_lambdas_largest_and_least, true, 0, ""},
    {"OchiLambdasAtTheirEndsExported", exported<ochi_lambdas_least_and_largest>, false, 0, ""},
    {"OchiLambdasAtTheirEndsTugMooredAlone", tug_moored_alone<ochi_lambdas_largest_and_least>, false, 0, ""},
    {"OchiLambdaNearItsPole", ochi_lambda_near_its_pole, false, kRefused,
     "The Ochi-Hubble lambda 1 (page 26, item 8) is 1E-08; it must be a number from 0.00001 to 30."},
    {"OchiLambdaOfFullPrecisionMetric", ochi_lambda_of_full_precision, true, kRefused,
     "The Ochi-Hubble lambda 2 (page 26, item 8) is 1.1754944E-38; it must be a number from 0.00001 to "
     "30."},
    {"OchiLambdaJustBelowItsLeastExported", exported<ochi_lambda_just_below_its_least>, false, kRefused,
     "The Ochi-Hubble lambda 1 (page 26, item 8) is 9.999999E-06; it must be a number from 0.00001 to "
     "30."},
    {"SpreadSeaOfLeastIndex", spread_sea_of_least_index, false, 0, ""},
    {"SpreadSeaOfLeastIndexMetric", spread_sea_of_least_index, true, 0, ""},
    {"SpreadSeaOfLeastIndexExported", exported<spread_sea_of_least_index>, false, 0, ""},
    {"SpreadSeaOfLeastIndexTugMooredAlone", tug_moored_alone<spread_sea_of_least_index>, false, 0, ""},
    {"SpreadSeaJustBelowLeastIndex", spread_sea_just_below_least_index, false, kRefused,
     "The wave spreading index (page 26, item 21) is -1E-06; it must be a number from 0 to 60 (0 is the least index "
     "of a spread sea (page 26, item 20): below 0 its spreading function, the cosine of a direction's offset from "
     "the sea heading raised to the index, is largest at the sector's edges and infinite on them, where the spread "
     "directions sample it)."},
    {"SpreadSeaOfLeastSeaIndexMetric", spread_sea_of_least_sea_index, true, kRefused,
     "The wave spreading index (page 26, item 21) is -0.99; it must be a number from 0 to 60 (0 is the least index "
     "of a spread sea (page 26, item 20): "},
    {"SpreadSeaOfLeastSeaIndexTugMooredAlone", tug_moored_alone<spread_sea_of_least_sea_index>, false, kRefused,
     "The wave spreading index (page 26, item 21) is -0.99; it must be a number from 0 to 60 (0 is "},
    {"SpreadSeaNearMinusOne", spread_sea_near_minus_one, false, kRefused,
     "The wave spreading index (page 26, item 21) is -0.9999999; it must be a number from 0 to 60 (0 is "},
    {"SpreadSeaOfNoWedges", spread_sea_of_wedges<0>, false, 0, ""},
    {"SpreadSeaOfNoWedgesMetric", spread_sea_of_wedges<0>, true, 0, ""},
    {"SpreadSeaOfMinusOneWedge", spread_sea_of_wedges<-1>, false, kRefused,
     "The number of angular wedges of the spread sea (page 26, item 23) is -1; it must be 0 or more (0 takes 6, an "
     "odd number the next even one): the spread sea's directions are the edges of its wedges, a sector over their "
     "number apart, and fewer than 0 left it none, or none apart."},
    {"SpreadSeaOfMinusTwoWedgesMetric", spread_sea_of_wedges<-2>, true, kRefused,
     "The number of angular wedges of the spread sea (page 26, item 23) is -2; it must be 0 or more "},
    {"SpreadSeaOfMinusTwoWedgesTugMooredAlone", tug_moored_alone<spread_sea_of_wedges<-2>>, false, kRefused,
     "The number of angular wedges of the spread sea (page 26, item 23) is -2; it must be 0 or more "},
    {"LongCrestedSeaOfNegativeWedges", long_crested_sea_of_negative_wedges, false, 0, ""},
    {"LongCrestedSeaOfLeastIndex", long_crested_sea_of_least_index, false, 0, ""},
    {"LongCrestedSeaOfLeastIndexExported", exported<long_crested_sea_of_least_index>, false, 0, ""},
    {"LongCrestedSeaJustBelowLeastIndexMetric", long_crested_sea_just_below_least_index, true, kRefused,
     "The wave spreading index (page 26, item 21) is -0.99000007; it must be a number from -0.99 to 60."},
    {"SwellAtLeastBandwidth", swell_at_least_bandwidth, false, 0, ""},
    {"SwellAtLeastBandwidthMetric", metric_swell_at_least_bandwidth, false, 0, ""},
    {"SwellAtLeastBandwidthExported", exported<swell_at_least_bandwidth>, false, 0, ""},
    {"SwellAtLeastBandwidthTugMooredAlone", tug_moored_alone<swell_at_least_bandwidth>, false, 0, ""},
    {"SwellBelowLeastBandwidth", swell_below_least_bandwidth, false, kRefused, kNarrowSwell},
    {"SwellBelowLeastBandwidthMetric", metric_swell_below_least_bandwidth, false, kRefused, kNarrowSwell},
    {"SwellOfFullPrecisionBandwidth", swell_of_full_precision_bandwidth, false, kRefused,
     "The swell's spectral bandwidth (page 27, item 8), 1.1754944E-38, is narrower than the wave periods (page 25, "
     "item 2) resolve: "
     "its densities describe no significant height (the density at the peak is no number) for its height (page 27, "
     "item 6) of 4 ft; it must be at most 100 ft"},
    {"OchiHubbleSwell", ochi_hubble_swell, false, kRefused,
     "The swell spectrum type (page 27, item 2) is 9 (the Ochi-Hubble spectrum, for irregular seas only), not a "
     "code from 0 to 8 or 10."},
};

class SeaStateBounds : public ::testing::TestWithParam<Bounded> {};

// The row with the export the sanitizer build runs (see export_rows.hpp).
constexpr std::string_view kSanitizedExportRow = "NarrowSpreadSeaWithExport";

TEST_P(SeaStateBounds, WholeRunsAtTheBoundsAndBeyond) {
  const Bounded& b = GetParam();
  if (!testing::kEveryExportRow && testing::turns_export_on(b.change) && b.name != kSanitizedExportRow) {
    GTEST_SKIP() << "an export row other than " << kSanitizedExportRow << ": the Release build runs it";
  }
  row_of_run = &b;
  testing::reset_linked_state();
  testing::ConsoleSession session(testing::whole_run_keys());
  const testing::RunOutcome out = testing::run_whole_run_tow(session, changed);
  EXPECT_EQ(out.status, b.status) << out.error;
  if (b.status == 0) {
    EXPECT_EQ(out.error, "");
  } else {
    EXPECT_TRUE(out.error.starts_with("harlox: " + std::string(b.beginning))) << out.error;
    EXPECT_EQ(out.error.find("PNTEQB"), std::string::npos) << out.error;
  }
}

INSTANTIATE_TEST_SUITE_P(Table, SeaStateBounds, ::testing::ValuesIn(kBounded),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
