// Wave spectra of every type against integrals of their formulas in
// frequency (mpmath, tests/spectra/oracles.py) and their closed-form
// variance Hs^2/16; the user spectrum file; the failures and where they lead.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/process.hpp"
#include "records/codes.hpp"
#include "records/himem.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "spectra/moments.hpp"
#include "spectra/wvspec.hpp"
#include "support/check_messages.hpp"
#include "support/console_session.hpp"
#include "support/stops.hpp"
#include "wave_grid.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::ConsoleSession;
using testing::lay_out_grid;
using testing::set_periods;
using testing::stop_status;

// Runs WVSPEC for each spectrum type on a period grid and checks the densities, their integral m0
// and the height and peak values written back through its arguments. Each test relies on an order:
// SetUp fills the spectral parameters in tpcm, then the test sets the periods, lays out the grid
// and only then asks for a spectrum. Failure tests queue the keyboard answers in s_ before the
// call, then look at the exit status and the screen; the _no_stop forms must return
// kSpectrumFailed instead of ending the run. The user-file tests mostly call the table lookup
// UWVSPC directly, below WVSPEC.
class Spectra : public ::testing::Test {
 protected:
  void SetUp() override {
    tpcm.EDUNIT = 6;
    tpcm.JONGAM = 2.0f;
    tpcm.JONPL = 0.1f;
    tpcm.JONPG = 0.1f;
    tpcm.N_OCHI_COMP = 2;
    tpcm.SWHT(1) = 3.0f;
    tpcm.SIGPD(1) = 12.0f;
    tpcm.OCHI_LAMBDA(1) = 2.0f;
    tpcm.SWHT(2) = 4.0f;
    tpcm.SIGPD(2) = 8.0f;
    tpcm.OCHI_LAMBDA(2) = 1.5f;
  }
  // The spectrum of type `type` into S_, and its m0.
  float spectrum(std::int32_t type, float Hs, float Tp, std::int32_t system = kWaveSystemSea) {
    // Height and period are copied into members because WVSPEC may overwrite them:
    // Pierson-Moskowitz replaces the period, the custom densities replace both. Tests read the
    // results from Hs_ and Tp_ afterwards.
    Hs_ = Hs;
    Tp_ = Tp;
    WVSPEC(type, S_.data(), Hs_, Tp_, wp_, kp_, system);
    return m0();
  }
  // Integrates whatever the last call left in S_. SMPINT is handed no frequencies, so the grid
  // must still be the one the spectrum was made on; the second moment is dropped.
  float m0() {
    float m0 = 0.0f;
    float m2 = 0.0f;
    SMPINT(S_.data(), m0, m2);
    return m0;
  }
  // Room for the largest grid used here, 99 points. On a smaller grid the entries past its end are
  // not part of the spectrum, so loops stop at the grid's own count.
  std::vector<float> S_ = std::vector<float>(100, 0.0f);
  float Hs_ = 0.0f, Tp_ = 0.0f, wp_ = 0.0f, kp_ = 0.0f;
  ConsoleSession s_;
};

// The expected values fall short of the full variance because the grid cuts off both tails. The
// full value is 4^2/16 = 1.0 for the types that take the height passed in, and 3^2/16 + 4^2/16 =
// 1.5625 for Ochi-Hubble, whose grid value is 1.5368.
struct TypeCase {
  std::int32_t type;
  double grid_m0;  // the formula's integral over 4 to 23.6 s, metric, Hs 4 m, Tp 10 s
};

class EveryType : public Spectra, public ::testing::WithParamInterface<TypeCase> {};

TEST_P(EveryType, VarianceOverTheGrid) {
  // Arguments are first period, step and count: 4 + 98 x 0.2 = 23.6 s, the range the expected
  // integrals were taken over. Changing it invalidates every grid_m0.
  set_periods(4.0f, 0.2f, 99);
  lay_out_grid(1000.0f, kUnitsMetric);
  EXPECT_NEAR(spectrum(GetParam().type, 4.0f, 10.0f), GetParam().grid_m0, 1e-4 * GetParam().grid_m0);
}

// Types 2 to 4 with their area factors 0.3049, 0.3076, 0.7114; type 5
// with gamma 2 and widths 0.1, whose factor JONSVAL integrates; the
// Ochi-Hubble sea of (3 ft, 12 s, 2.0) and (4 ft, 8 s, 1.5).
INSTANTIATE_TEST_SUITE_P(Types, EveryType,
                         ::testing::Values(TypeCase{kSpectrumPiersonMoskowitz, 0.9687502357},
                                           TypeCase{kSpectrumMeanJonswap, 0.9796360720},
                                           TypeCase{kSpectrumSharpJonswap, 0.9798315049},
                                           TypeCase{kSpectrumSquatJonswap, 0.9913456110},
                                           TypeCase{kSpectrumGeneralJonswap, 0.9757146020},
                                           TypeCase{kSpectrumBretschneider, 0.9686907021},
                                           TypeCase{kSpectrumOchiHubble, 1.5367940765}));

class ClosedForm : public Spectra, public ::testing::WithParamInterface<std::int32_t> {};

TEST_P(ClosedForm, VarianceIsHsSquaredOver16) {
  // 1.5 to 40.7 s: all but a few hundredths of a percent of the energy.
  set_periods(1.5f, 0.4f, 99);
  lay_out_grid(1000.0f, kUnitsMetric);
  EXPECT_NEAR(spectrum(GetParam(), 4.0f, 10.0f), 1.0, 1e-3);
}

// Ochi-Hubble has no place here: its variance comes from the two components in tpcm, not from the
// height passed in, so it would not give 1.0.
INSTANTIATE_TEST_SUITE_P(Types, ClosedForm,
                         ::testing::Values(kSpectrumPiersonMoskowitz, kSpectrumMeanJonswap, kSpectrumSharpJonswap,
                                           kSpectrumSquatJonswap, kSpectrumGeneralJonswap, kSpectrumBretschneider,
                                           kSpectrumTmaShallowWater));

TEST_F(Spectra, PiersonMoskowitzDerivesItsPeakPeriod) {
  set_periods(3.0f, 0.5f, 45);
  lay_out_grid(1000.0f);
  // The 99 s is a value that must not survive: this type derives its peak from the height alone
  // and writes it back to Tp_.
  spectrum(kSpectrumPiersonMoskowitz, 10.0f, 99.0f);
  EXPECT_NEAR(Tp_, 8.73349, 1e-4);
  EXPECT_NEAR(wp_, 6.2831853 / 8.73349, 1e-5);
  // Deep water: k = w^2/g at the peak.
  EXPECT_NEAR(kp_, wp_ * wp_ / 32.152f, 1e-6);
  // A copy is needed, since the next spectrum overwrites S_.
  const std::vector<float> pm = S_;
  // Bretschneider at the same period has alpha 0.0081 and the same density.
  spectrum(kSpectrumBretschneider, 10.0f, Tp_);
  // The tolerance is relative, with a tiny absolute floor for densities so small that the relative
  // part vanishes.
  for (int i = 0; i < 45; ++i) EXPECT_NEAR(S_[static_cast<std::size_t>(i)], pm[static_cast<std::size_t>(i)], 1e-5f * pm[static_cast<std::size_t>(i)] + 1e-30f);
}

// With no height the derived period is 0, so the peak frequency has to be set to 0 as well and not
// come from 2 pi / 0. The 10 s passed in is discarded.
TEST_F(Spectra, ZeroHeightPiersonMoskowitzIsNoSea) {
  set_periods(3.0f, 0.5f, 45);
  lay_out_grid(1000.0f);
  EXPECT_EQ(spectrum(kSpectrumPiersonMoskowitz, 0.0f, 10.0f), 0.0f);
  EXPECT_EQ(Tp_, 0.0f);
  EXPECT_EQ(wp_, 0.0f);
  EXPECT_EQ(kp_, 0.0f);
}

TEST_F(Spectra, TmaDepthFactor) {
  // Depth 9.8 m in metric units: w = omega sqrt(h/g) = omega; the periods
  // pi, 2 pi and 4 pi give w = 2, 1 and 0.5.
  set_periods(3.14159265f, 1.57079633f, 7);
  lay_out_grid(9.8f, kUnitsMetric);
  const float tma_m0 = spectrum(kSpectrumTmaShallowWater, 2.0f, 6.0f);
  const std::vector<float> tma = S_;
  // From here S_ holds the JONSWAP densities and tma the saved ones, which is what phi divides.
  const float jonswap_m0 = spectrum(kSpectrumGeneralJonswap, 2.0f, 6.0f);
  // The TMA spectrum keeps its JONSWAP's variance.
  EXPECT_NEAR(tma_m0, jonswap_m0, 1e-6 * jonswap_m0);
  // Factor ratios: phi(2) = 0.993359, phi(1) = 0.482770, phi(0.5) = 0.124805,
  // to within the root search's tolerance.
  const auto phi = [&](int i) { return tma[static_cast<std::size_t>(i - 1)] / S_[static_cast<std::size_t>(i - 1)]; };
  // Only ratios of factors are compared. Holding the variance to the JONSWAP's rescales the whole
  // TMA spectrum by one constant, which cancels here: 0.993359 / 0.482770 = 2.0576, allowed to be
  // 2 percent off.
  EXPECT_NEAR(phi(1) / phi(3), 0.993359 / 0.482770, 2e-2 * 2.0576);
  EXPECT_NEAR(phi(3) / phi(7), 0.482770 / 0.124805, 2e-2 * 3.8682);
}

TEST_F(Spectra, TmaInDeepWaterIsItsJonswap) {
  set_periods(4.0f, 0.5f, 41);
  // Even the longest period, 4 + 40 x 0.5 = 24 s, has w = 0.262 x sqrt(5000 / 9.8), about 5.9,
  // where the depth factor is practically 1.
  lay_out_grid(5000.0f, kUnitsMetric);
  spectrum(kSpectrumTmaShallowWater, 4.0f, 10.0f);
  const std::vector<float> tma = S_;
  spectrum(kSpectrumGeneralJonswap, 4.0f, 10.0f);
  for (std::size_t i = 0; i < 41; ++i) EXPECT_NEAR(tma[i], S_[i], 1e-4f * S_[i] + 1e-30f) << i;
}

TEST_F(Spectra, TmaSearchWithoutARootAsksAndStops) {
  set_periods(4.0f, 1.0f, 5);
  lay_out_grid(1e-12f, kUnitsMetric);  // w about 3e-7: the root lies beyond every widened bracket
  s_.keyboard({"A"});
  EXPECT_EQ(stop_status([&] { spectrum(kSpectrumTmaShallowWater, 1.0f, 6.0f); }), platform::kExitError);
  EXPECT_NE(s_.screen().find("\n +=> TMA spectrum bounds failure In WVSPEC.\n\n"), std::string::npos) << s_.screen();
  // The first answer was used up by the stopping form, so the returning form needs its own. It is
  // called directly, hence the height and period are set by hand.
  s_.keyboard({"A"});
  Hs_ = 1.0f;
  Tp_ = 6.0f;
  EXPECT_EQ(wvspec_no_stop(kSpectrumTmaShallowWater, S_.data(), Hs_, Tp_, wp_, kp_, kWaveSystemSea), kSpectrumFailed);
}

TEST_F(Spectra, GaussianSwellAroundTheNearestGridPoint) {
  set_periods(5.0f, 0.2f, 99);
  lay_out_grid(1000.0f);
  tpcm.SWLWID = 0.05f;
  // The integral is 2^2/16 = 0.25. The grid runs from 5 to 24.6 s, wide enough to hold practically
  // the whole narrow swell.
  EXPECT_NEAR(spectrum(kSpectrumSwellBandwidth, 2.0f, 12.03f, kWaveSystemSwell), 0.25, 1e-4);
  // Centred on the grid period 12 s (point 36), not on 12.03 s.
  std::size_t peak = 0;
  for (std::size_t i = 1; i < 99; ++i) {
    if (S_[i] > S_[peak]) peak = i;
  }
  EXPECT_EQ(peak, 35u);
  EXPECT_EQ(S_[0], 0.0f);  // exponent beyond 50
  // A tolerance of zero: the period is handed back exactly as given, though the density is centred
  // on the grid point.
  EXPECT_NEAR(Tp_, 12.03f, 0.0f);
}

struct PeakCase {
  std::int32_t system;
  const char* message;
};

class PeakOutsideTheGrid : public Spectra, public ::testing::WithParamInterface<PeakCase> {};

TEST_P(PeakOutsideTheGrid, IsToldAndNeverIndexed) {
  // The grid ends at 5 + 20 x 0.5 = 15 s, and a peak may lie up to half a step outside, to 15.25
  // s. The nearest point to 15.3 s would be the 22nd of 21, so it has to be refused before any
  // indexing.
  set_periods(5.0f, 0.5f, 21);
  lay_out_grid(1000.0f);
  s_.keyboard({""});
  EXPECT_EQ(stop_status([&] { spectrum(kSpectrumSwellBandwidth, 2.0f, 15.3f, GetParam().system); }),
            platform::kExitError);
  EXPECT_NE(s_.screen().find(std::string("\n") + GetParam().message + "\n\n \n Press <RETURN> to continue: "),
            std::string::npos)
      << s_.screen();
  s_.keyboard({""});
  Hs_ = 2.0f;
  Tp_ = 4.7f;  // below 5 - 0.5/2
  EXPECT_EQ(wvspec_no_stop(kSpectrumSwellBandwidth, S_.data(), Hs_, Tp_, wp_, kp_, GetParam().system),
            kSpectrumFailed);
}

// The sea has its own message, while both swell systems share one.
INSTANTIATE_TEST_SUITE_P(Systems, PeakOutsideTheGrid,
                         ::testing::Values(PeakCase{kWaveSystemSea, " ++> Sea peak outside wave period range"},
                                           PeakCase{kWaveSystemSwell, " ++> Swell outside wave period range"},
                                           PeakCase{kWaveSystemSwell2, " ++> Swell outside wave period range"}));

TEST_F(Spectra, CaseDensitiesGiveHeightAndPeriod) {
  set_periods(5.0f, 1.0f, 9);
  lay_out_grid(1000.0f);
  const float d[] = {0.1f, 0.5f, 2.0f, 2.0f, 2.0f, 1.0f, 0.5f, 0.2f, 0.1f};
  for (int i = 1; i <= 9; ++i) tpcm.USRPSD(i) = d[i - 1];
  // Height and period go in as zero because both are results for this type.
  const float m = spectrum(kSpectrumLegacyCustom, 0.0f, 0.0f);
  // The flat top's first and last points, 7 and 9 s: the mean frequency.
  EXPECT_FLOAT_EQ(Tp_, 6.2831855f / ((wavcom.W(3) + wavcom.W(5)) * 0.5f));
  EXPECT_FLOAT_EQ(Hs_, 4.0f * std::sqrt(m));
  // A later, higher value replaces the flat top.
  tpcm.USRPSD(8) = 3.0f;
  spectrum(kSpectrumLegacyCustom, 0.0f, 0.0f);
  EXPECT_FLOAT_EQ(Tp_, 12.0f);
}

TEST_F(Spectra, CaseDensitiesWithoutAPositiveValueStop) {
  set_periods(5.0f, 1.0f, 9);
  lay_out_grid(1000.0f);
  s_.keyboard({""});
  // No USRPSD value is set, so there is no peak to find; the height and period passed in do not
  // stand in for one.
  EXPECT_EQ(stop_status([&] { spectrum(kSpectrumLegacyCustom, 1.0f, 8.0f); }), platform::kExitError);
  EXPECT_NE(s_.screen().find("\n ++> The wave spectrum has no positive density.\n"), std::string::npos);
}

TEST_F(Spectra, OchiHubbleRepeatsAndRefusesABadShape) {
  set_periods(4.0f, 0.2f, 99);
  lay_out_grid(1000.0f);
  spectrum(kSpectrumOchiHubble, 0.0f, 8.0f);
  const std::vector<float> first = S_;
  // The second run must match the first bit for bit, so nothing may build up between calls.
  spectrum(kSpectrumOchiHubble, 0.0f, 8.0f);
  EXPECT_EQ(S_, first);
  // Gamma(40) is 39!, about 2e46, beyond the largest float of about 3.4e38.
  tpcm.OCHI_LAMBDA(2) = 40.0f;
  s_.keyboard({""});
  EXPECT_EQ(stop_status([&] { spectrum(kSpectrumOchiHubble, 0.0f, 8.0f); }), platform::kExitError);
  EXPECT_NE(s_.screen().find(" ++> Gamma function error in WVSPEC\n \n Press <RETURN> to continue: "),
            std::string::npos)
      << s_.screen();
}

TEST_F(Spectra, PeakPeriodKeptOnlyInALaidOutSeaStateRecord) {
  set_periods(3.0f, 0.5f, 45);
  // The grid is filled in by hand here so that the response store stays without a layout, which
  // LCNWV = 0 confirms below.
  tpcm.DEPTH = 1000.0f;
  wavcom.G = 32.152f;
  for (int i = 1; i <= 45; ++i) {
    wavcom.W(i) = 6.2831855f / tpcm.T(i);
    wavcom.W2(i) = wavcom.W(i) * wavcom.W(i);
  }
  wavcom.TS = 3.0f;
  wavcom.DT = 0.5f;
  // The store as the editor has it: never laid out.
  spectrum(kSpectrumMeanJonswap, 10.0f, 9.0f);
  EXPECT_EQ(himem.LCNWV, 0);
  EXPECT_EQ(himem.RLDUM(1), 0.0f);
  // WCONST is sqrt(depth / g), about 5.577 here, and is set even when there is no store to keep
  // the peak period in.
  EXPECT_NEAR(himem.WCONST, std::sqrt(1000.0f / 32.152f), 1e-5f);
  lay_out_response_store();
  himem.IHT = 2;
  spectrum(kSpectrumMeanJonswap, 10.0f, 9.0f);
  // Each sea state has three values and the peak period is the last: record IHT starts at 3 x (IHT
  // - 1), so IHT 2 gives offset 3 + 2 = 5.
  EXPECT_EQ(himem.RLDUM(kLcnwv + 5), 9.0f);
  himem.IHT = 9;  // beyond the eight records
  spectrum(kSpectrumMeanJonswap, 10.0f, 7.0f);
  // Where a ninth record would have put its period, 3 x 8 + 2 = 26; it must stay untouched, and
  // record 2 must keep its 9 s.
  EXPECT_EQ(himem.RLDUM(kLcnwv + 3 * 8 + 2), 0.0f);
  EXPECT_EQ(himem.RLDUM(kLcnwv + 5), 9.0f);
}

// ---- The user spectrum file ----

class UserSpectrumFile : public Spectra {
 protected:
  // The base SetUp has to be called explicitly, since this override hides it and tpcm would
  // otherwise lack its parameters.
  void SetUp() override {
    Spectra::SetUp();
    set_periods(5.0f, 1.0f, 5);  // omega 1.2566 .. 0.6981
    lay_out_grid(1000.0f);
  }
  void file(const std::string& text) { ConsoleSession::write_file(s_.dir() / "WAVSPEC.txt", text); }
  // The name carries two trailing blanks that the file on disk does not have: the lookup must
  // ignore them, while the messages print them.
  float at(float w) { return UWVSPC(w, 6, 5, "WAVSPEC.txt  "); }
};

TEST_F(UserSpectrumFile, ReadOnceAndInterpolated) {
  // Descending frequencies, two lines for the first point, commas and tabs.
  file("3\n2.0 , 1.0\n1.0\t3.0  trailing words\n0.5,\n2.0\n\n");
  EXPECT_FLOAT_EQ(at(1.5f), 2.0f);
  EXPECT_FLOAT_EQ(at(0.75f), 2.5f);
  // Had the file been read again, every lookup would give 9.0 in place of the interpolated 2.0.
  file("2\n2.0 9.0\n0.5 9.0\n");  // kept: not read again under the same name
  EXPECT_FLOAT_EQ(at(1.5f), 2.0f);
  EXPECT_EQ(s_.screen(), "");
}

TEST_F(UserSpectrumFile, SpectrumOfTheFile) {
  // The table reaches beyond the grid at both ends, so no lookup extrapolates, and the constant
  // density makes all five points a flat top.
  file("2\n0.5 4.0\n1.5 4.0\n");
  const float m = spectrum(kSpectrumUserFile, 0.0f, 0.0f);
  for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(S_[static_cast<std::size_t>(i)], 4.0f);
  EXPECT_FLOAT_EQ(Hs_, 4.0f * std::sqrt(m));
  EXPECT_NEAR(Tp_, 6.428571f, 1e-4f);  // the flat top's mid frequency, 2 pi/((2 pi/5 + 2 pi/9)/2)
}

TEST_F(UserSpectrumFile, OutsideTheTableWarnsOnceAndNeverGoesNegative) {
  file("2\n1.0 1.0\n2.0 3.0\n");
  // One answer for two lookups outside the table: only the first may ask.
  s_.keyboard({""});
  // The first segment is extended with its slope of 2: 1 + 2 x (0.8 - 1) = 0.6. At 0.2 the same
  // line gives -0.6, which is held at 0.
  EXPECT_FLOAT_EQ(at(0.8f), 0.6f);
  EXPECT_EQ(at(0.2f), 0.0f);  // the extended line is -0.6 there
  EXPECT_EQ(testing::count_of(s_.screen(), " ++> Warning: Frequency outside user-supplied wave spectrum\n"
                                           "     range; \"continue\" to extrapolate outside available range.\n"),
            1u)
      << s_.screen();
}

TEST_F(UserSpectrumFile, AbortAtTheWarningEndsTheRunAsChosen) {
  file("2\n1.0 1.0\n2.0 3.0\n");
  s_.keyboard({"A"});
  // Choosing to abort at a warning counts as a normal end, unlike the same answer after the TMA
  // search failure, which ends with kExitError.
  EXPECT_EQ(stop_status([&] { at(0.8f); }), platform::kExitOk);
}

// One faulty file and the pieces of text its report must contain. The first piece is looked for
// again after the returning form, so lines must not be empty.
struct BadFile {
  const char* name;
  const char* text;  // nullptr: no file
  std::vector<std::string> lines;
};

class UserSpectrumFailures : public UserSpectrumFile, public ::testing::WithParamInterface<BadFile> {};

TEST_P(UserSpectrumFailures, ReportedThenStopOrReturn) {
  if (GetParam().text != nullptr) file(GetParam().text);
  s_.keyboard({"", ""});
  EXPECT_EQ(stop_status([&] { at(1.0f); }), platform::kExitError);
  for (const std::string& l : GetParam().lines) EXPECT_NE(s_.screen().find(l), std::string::npos) << l << s_.screen();
  // The form of the kinematics report returns, and tries the file again.
  s_.keyboard({"", ""});
  float d = -1.0f;
  // A table that failed to load is not kept, unlike a good one, so the second call meets the same
  // fault and reports it again.
  EXPECT_EQ(uwvspc_no_stop(1.0f, 6, 5, "WAVSPEC.txt  ", d), kSpectrumFailed);
  EXPECT_NE(s_.screen().find(GetParam().lines.front()), std::string::npos);
}

// The count is checked before the rows: TooMany has none, yet the report is about its size. Two
// points are the least a table may have. Order is judged row by row, so 0.6 after 0.9 fails at row
// 3, and an equal frequency, 1.0 after 1.0, fails just as a reversal does.
INSTANTIATE_TEST_SUITE_P(
    Files, UserSpectrumFailures,
    ::testing::Values(
        BadFile{"Missing", nullptr, {"\n ++>  User-supplied wave spectrum file \"WAVSPEC.txt  \" not found\n\n"}},
        BadFile{"OnePoint",
                "1\n1.0 1.0\n",
                {" ++>  User-supplied wave spectral array in WAVSPEC.txt  \n      dimension = [1] out of range; "
                 "allowable\n      dimension = [1000]\n"}},
        BadFile{"TooMany", "1001\n", {"      dimension = [1001] out of range; allowable\n"}},
        BadFile{"Short",
                "3\n1.0 1.0\n2.0 2.0\n",
                {" ++> End of file or related file error in routine UWVSPC\n     file name WAVSPEC.txt  \n"}},
        BadFile{"FrequenciesTurnBack",
                "4\n0.3 1.0\n0.9 2.0\n0.6 3.0\n1.5 4.0\n",
                {"\n ++>  Non-monotonic frequencies in WAVSPEC.txt   at table row   3:\n"
                 "      value  6.0000E-01 after  9.0000E-01 (the values must rise or fall throughout);\n"
                 "      correct data file and re-try...\n\n"}},
        BadFile{"FrequencyRepeated", "3\n1.5 1.0\n1.0 2.0\n1.0 3.0\n",
                {" ++>  Non-monotonic frequencies in WAVSPEC.txt   at table row   3:\n"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
