// The regular-wave kinematics report: its rows against linear wave theory
// (mpmath, tests/spectra/oracles.py), its pages in the file and on the
// screen, the irregular-wave sections, and failures that end the report, never
// the editor.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "records/codes.hpp"
#include "records/tpcm.hpp"
#include "spectra/wavout.hpp"
#include "support/check_messages.hpp"
#include "support/console_session.hpp"
#include "support/text_checks.hpp"
#include "util/report.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::ConsoleSession;
using testing::count_of;
using testing::has;

// Runs WAVOUT on a case held in the global tpcm record and searches the text it leaves in
// WAVEOUT.ktxt or on the captured screen. SetUp gives a plain regular-wave case; sea() and swell()
// switch on the irregular sections, and a test may override fields afterwards, before run(). The
// parameterised suites derive from this fixture, one for rows with known numbers and one for
// failures, so they start from the same case. Expected strings include spacing and line ends, so a
// change of column width shows up as a failed match.
class Wavout : public ::testing::Test {
 protected:
  // The unit number in IUNIT decides where the report goes: kReportFileUnit writes WAVEOUT.ktxt,
  // while 6 sends it to the screen.
  void SetUp() override {
    TPCM& t = tpcm;
    t.EDUNIT = 6;
    t.IUNIT = kReportFileUnit;
    t.NUNTS = kUnitsEnglish;
    t.DEPTH = 100.0f;
    t.SLPHT = 10.0f;
    periods({10.0f});
  }
  // NWP and T have to agree, as the report takes its rows from the first NWP entries. T counts
  // from 1, and entries beyond a shorter list keep their old values.
  void periods(const std::vector<float>& T) {
    tpcm.NWP = static_cast<std::int32_t>(T.size());
    for (std::size_t i = 0; i < T.size(); ++i) tpcm.T(static_cast<int>(i) + 1) = T[i];
  }
  // The 10 s peak must lie within the range of the periods, so tests that call this set periods
  // around it.
  void sea() {
    tpcm.LRANDM = 1;
    tpcm.WAVTYP = kSpectrumMeanJonswap;
    tpcm.SWHT(1) = 10.0f;
    tpcm.SIGPD(1) = 10.0f;
  }
  void swell() {
    tpcm.LSWELL = 1;
    tpcm.SWLTYP = kSpectrumSwellBandwidth;
    tpcm.SWLWID = 0.1f;
    tpcm.SWELHT = 5.0f;
    tpcm.SWELPD = 11.0f;
    tpcm.SWLHDG = 45.0f;
  }
  // Keys are queued before the report starts because it pauses for them on the screen and after an
  // error. A report to the file needs none, hence the empty default.
  std::int32_t run(std::vector<std::string> keys = {}) {
    s_.keyboard(std::move(keys));
    return WAVOUT();
  }
  std::string file() const { return ConsoleSession::read_file(s_.dir() / "WAVEOUT.ktxt"); }
  ConsoleSession s_;
};

// Rows of the two regular-wave pages; each case's numbers are those of linear
// wave theory: English, 100 ft, 10 s, height 10 ft (kh 1.3902, L 451.96 ft,
// slope 3.983 degrees, c 45.196 and cg 30.420 ft/s); metric, 30 m, 8 s,
// slope 5 degrees (k 0.06547 /m, amplitude 1.3329 m); English, 2000 ft, 5 s
// (kh 98: cg is c/2).
struct RowCase {
  // The name becomes part of the test's name, so it holds letters and digits and no spaces.
  const char* name;
  std::int32_t nunts;
  float depth;
  float period;
  // 0 takes slpht as a wave height, 1 as a wave slope in degrees; height_line must show the
  // matching label.
  std::int32_t lslpht;
  float slpht;
  const char* height_line;
  const char* properties_heading;
  // Length, phase speed and frequency depend on each other: 451.96 ft in 10 s gives 45.20 ft/s,
  // and 2 pi/10 gives .628 rad/s.
  const char* properties;
  // For the first case, half the height is 5.000 ft, and 5 x .628 gives 3.142 ft/s. Dividing by
  // tanh(1.3902) = .883 gives the larger partners 5.661 and 3.557.
  const char* dynamics;
};

class RegularWaveRows : public Wavout, public ::testing::WithParamInterface<RowCase> {};

TEST_P(RegularWaveRows, AsLinearTheoryGivesThem) {
  const RowCase& c = GetParam();
  tpcm.NUNTS = c.nunts;
  tpcm.DEPTH = c.depth;
  tpcm.LSLPHT = c.lslpht;
  tpcm.SLPHT = c.slpht;
  // A single period makes the row under test the sole row of its table, so the blank line before
  // it and the page break after it can be matched too.
  periods({c.period});
  ASSERT_EQ(run(), kReportWritten);
  const std::string f = file();
  // The leading line break ties the text to the start of a line; without it a row shifted to the
  // right would still match.
  EXPECT_TRUE(has(f, std::string("\n") + c.height_line + "\n\n\n\n")) << f;
  EXPECT_TRUE(has(f, c.properties_heading)) << f;
  EXPECT_TRUE(has(f, std::string("\n\n") + c.properties + "\n\f\n")) << f;
  EXPECT_TRUE(has(f, std::string("\n\n") + c.dynamics + "\n")) << f;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RegularWaveRows,
    ::testing::Values(
        RowCase{"English100ft10s",
                kUnitsEnglish, 100.0f, 10.0f, 0, 10.0f,
                "                           Wave Height    =     10.00 ft              ",
                "   (Sec)       (ft)       (Deg)    (ft/Sec)   (ft/Sec)     (1/ft)    (Rad/Sec)\n",
                "    10.00     451.96       3.98      45.20      30.42    0.139E-01      .628",
                "   10.00      .070       .061       3.557      3.142       5.661      5.000   "},
        RowCase{"MetricSlope",
                kUnitsMetric, 30.0f, 8.0f, 1, 5.0f,
                "                           Wave Slope     =      5.00 Deg             ",
                "   Period     Length     Height      Phase      Group      Number    Frequency\n"
                "                                     Speed      Speed\n"
                "   (Sec)       (m.)       (m. )    (m./Sec)   (m./Sec)     (1/m.)    (Rad/Sec)\n",
                "     8.00      95.97       2.67      12.00       6.93    0.655E-01      .785",
                "    8.00      .087       .084       1.089      1.047       1.386      1.333   "},
        RowCase{"DeepWater",
                kUnitsEnglish, 2000.0f, 5.0f, 0, 10.0f,
                "                           Wave Height    =     10.00 ft              ",
                "   (Sec)       (ft)       (Deg)    (ft/Sec)   (ft/Sec)     (1/ft)    (Rad/Sec)\n",
                "     5.00     127.93      14.07      25.59      12.79    0.491E-01     1.257",
                "    5.00      .246       .246       6.283      6.283       5.000      5.000   "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Wavout, RegularWavesOnlyInTheFile) {
  periods({9.0f, 10.0f, 11.0f});
  ASSERT_EQ(run(), kReportWritten);
  const std::string f = file();
  // The same pattern would also count a page break at the end of the report, so a count of one
  // rules that out.
  EXPECT_EQ(count_of(f, "\n\f\n"), 1u);  // between the two pages, none after
  EXPECT_EQ(count_of(f, "   ***************       REGULAR WAVE KINEMATICS SUMMARY      ***************\n"), 2u);
  EXPECT_FALSE(has(f, "Irregular"));
  // The whole screen is compared, so a stray pause or warning in a report to the file fails here.
  EXPECT_EQ(s_.screen(), "\n >>> Outputting wave kinematics data...\n\n");
}

TEST_F(Wavout, NoPeriodsStillGivesBothPages) {
  // With NWP = 0 the report still succeeds, and the column headings are followed directly by the
  // blank lines that close the table.
  periods({});
  ASSERT_EQ(run(), kReportWritten);
  const std::string f = file();
  EXPECT_TRUE(has(f, "(1/ft)    (Rad/Sec)\n\n\n\f\n"));
  EXPECT_TRUE(has(f, "                 (ft)\n\n\n"));
}

TEST_F(Wavout, SeaAndSwell) {
  periods({9.0f, 10.0f, 11.0f});
  sea();
  swell();
  ASSERT_EQ(run(), kReportWritten);
  const std::string f = file();
  // The regular-wave report has one page break; the irregular sections bring the count to four.
  EXPECT_EQ(count_of(f, "\f\n"), 4u);
  EXPECT_EQ(count_of(f, "     Wave Spectral Type -- Mean JONSWAP; Long-crested seas\n"), 2u);
  EXPECT_EQ(count_of(f, "\n     Swell Spectral Type --  Kelvane swell spectrum       \n"), 2u);
  // JONSWAP of 10 s: wind speed 0.1412 g Tp, slope of half Hs at the peak.
  EXPECT_TRUE(has(f, "          Spectrum characteristic wind speed ...     45.40 feet/sec        \n"));
  // Same slope as a regular wave of 10 ft and 10 s, since half of Hs is the 5 ft amplitude: .0139
  // x 5 = .0695 radians, or 3.98 degrees.
  EXPECT_TRUE(has(f, "          Spectrum characteristic wave slope ...      3.98 degrees         \n"));
  EXPECT_TRUE(has(f, "          Swell spectral bandwidth .............       .10                 \n"));
  EXPECT_TRUE(has(f, "     (Sec)       (rad/sec)      (ft)         (Deg)    <-- (ft^2/[rad/sec]) -->\n\n"));
  // Length and slope repeat the regular-wave values for 10 s, here with three decimals.
  EXPECT_TRUE(has(f, "\n     10.000         .628      451.956        3.983 "));
  // The table starts at zero frequency, where the period 2 pi/w has no finite value; the row
  // prints words in place of the quotients.
  EXPECT_TRUE(has(f, " (rad/sec)    (Sec)          (ft)          (ft)     <-- (ft^4/[rad/sec]) -->\n\n"
                     "  .0000     Infinity       Infinity      Infinity     "));
  // The sea's group speed at its 10 s peak is 30.42 ft/s: spacing 30.42 x 2 pi/0.0025.
  EXPECT_TRUE(has(f, "\n  .0025      2513.27       76454.99      84854.67     "));
  // The last row: 2 pi/.185 = 33.96 s, times 30.42 ft/s gives 1033.18 ft. The swell column is
  // longer because its 11 s waves have a higher group speed, about 33.76 ft/s.
  EXPECT_TRUE(has(f, "\n  .1850        33.96        1033.18       1146.69     ")) << f;
  // Group frequencies from .0000 to .1850 in steps of .0025 make 74 intervals, hence 75 rows.
  EXPECT_EQ(count_of(f, "\n  ."), 75u);
}

TEST_F(Wavout, SeaOnlyAndSwellOnlyTables) {
  periods({9.0f, 10.0f, 11.0f});
  sea();
  ASSERT_EQ(run(), kReportWritten);
  std::string f = file();
  EXPECT_TRUE(has(f, "      Wave         Wave         Wave         Wave         Wave   \n"));
  // With one wave system there is a single spacing column, so the headings and column widths
  // differ from those of the combined table.
  EXPECT_TRUE(has(f, "   Group        Group         InterGroup       Wave Group\n"));
  EXPECT_FALSE(has(f, "Swell Spectral Type"));
  EXPECT_TRUE(has(f, "\n  .1850          33.96          1033.18        "));

  // The second report goes to the same file name. The check below that "Wave Spectral Type" is
  // absent holds only if it replaces the first report instead of being added to it.
  tpcm.LRANDM = 0;
  swell();
  ASSERT_EQ(run(), kReportWritten);
  f = file();
  EXPECT_TRUE(has(f, "      Wave         Wave         Wave         Wave         Swell  \n"));
  EXPECT_TRUE(has(f, "   Group        Group         InterGroup      Swell Group\n"));
  EXPECT_TRUE(has(f, "     (Sec)       (rad/sec)      (ft)         (Deg)  (ft^2/[rad/sec])\n"));
  EXPECT_FALSE(has(f, "Wave Spectral Type"));
  EXPECT_TRUE(has(f, "  .0000       Infinity         Infinity        "));
}

TEST_F(Wavout, OnTheScreenWithPauses) {
  tpcm.IUNIT = 6;
  periods({10.0f});
  sea();
  // Five empty answers for five pauses. The checks below count the prompts and the keys left, so a
  // pause added or dropped is noticed either way.
  ASSERT_EQ(run({"", "", "", "", ""}), kReportWritten);
  const std::string& sc = s_.screen();
  EXPECT_EQ(count_of(sc, "Press <RETURN> to continue: "), 5u);
  EXPECT_EQ(count_of(sc, "<<CLS>>"), 4u);  // after page 1, before the two irregular pages, at the end
  EXPECT_TRUE(has(sc, "      .628\n \n Press <RETURN> to continue: \n<<CLS>>\n\n   ****"));
  // Output to the screen must not create the report file.
  EXPECT_FALSE(std::filesystem::exists(s_.dir() / "WAVEOUT.ktxt"));
  EXPECT_EQ(s_.keys_left(), 0u);
}

TEST_F(Wavout, SwellOfADerivedPeriodLeavesTheCaseAlone) {
  periods({8.0f, 9.0f, 10.0f});
  swell();
  // Replaces the spectrum type that swell() chose. This type derives its period from the height,
  // so the 9 s given below differs on purpose from the derived 8.73 s, and a write back into the
  // case would be seen.
  tpcm.SWLTYP = kSpectrumPiersonMoskowitz;
  tpcm.SWELHT = 10.0f;
  tpcm.SWELPD = 9.0f;
  ASSERT_EQ(run(), kReportWritten);
  EXPECT_EQ(tpcm.SWELPD, 9.0f);
  EXPECT_EQ(tpcm.SWELHT, 10.0f);
  // The report shows the period the spectrum derived: 15.66 sqrt(10/g).
  EXPECT_TRUE(has(file(), "          Swell period .........................      8.73 seconds         \n"));
}

struct Failure {
  const char* name;
  // A plain function pointer, so the setups are lambdas without captures; they change the global
  // tpcm directly.
  void (*setup)();
  const char* message;
  bool pages_written;  // the regular-wave pages are in the file
};

class ReportFailures : public Wavout, public ::testing::WithParamInterface<Failure> {};

TEST_P(ReportFailures, ToldAndReturned) {
  // The periods come before setup() because one case changes an entry of them. Their accepted
  // range reaches half a step beyond the ends, 7.5 to 10.5 s.
  periods({8.0f, 9.0f, 10.0f});
  GetParam().setup();
  EXPECT_EQ(run({"", "", ""}), kReportFailed);
  EXPECT_TRUE(has(s_.screen(), GetParam().message)) << s_.screen();
  const bool exists = std::filesystem::exists(s_.dir() / "WAVEOUT.ktxt");
  // Depth and periods are checked before the file exists, so those failures leave none. Sea, swell
  // and user-spectrum failures come after the regular-wave pages, which stay in the file.
  EXPECT_EQ(exists, GetParam().pages_written);
  if (exists) {
    EXPECT_TRUE(has(file(), " >>> Water Particle Dynamics At Surface"));
  }
  // The unit must be released on the failure path as well, whether or not the file was started.
  EXPECT_FALSE(platform::units().connected(1));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReportFailures,
    ::testing::Values(
        Failure{"NoDepth", [] { tpcm.DEPTH = 0.0f; },
                "\n ++> Wave kinematics need positive depth and periods.\n\n \n Press <RETURN> to continue: ", false},
        Failure{"NegativePeriod", [] { tpcm.T(2) = -9.0f; }, " ++> Wave kinematics need positive depth and periods.",
                false},
        Failure{"SeaPeakOutside",
                [] {
                  tpcm.LRANDM = 1;
                  tpcm.WAVTYP = kSpectrumPiersonMoskowitz;
                  tpcm.SWHT(1) = 40.0f;  // Tp 17.5 s, beyond 10.5 s
                },
                "\n ++> Sea peak outside wave period range\n\n \n Press <RETURN> to continue: ", true},
        Failure{"GaussianSeaPeakOutside",
                [] {
                  // Here the peak period is given and not derived from the height: 3 s falls below
                  // the range, where the case before goes beyond its upper end.
                  tpcm.LRANDM = 1;
                  tpcm.WAVTYP = kSpectrumSwellBandwidth;
                  tpcm.WAVWID = 0.1f;
                  tpcm.SWHT(1) = 4.0f;
                  tpcm.SIGPD(1) = 3.0f;
                },
                " ++> Sea peak outside wave period range", true},
        Failure{"SwellOutside",
                [] {
                  tpcm.LSWELL = 1;
                  tpcm.SWLTYP = kSpectrumPiersonMoskowitz;
                  tpcm.SWELHT = 2.0f;
                  tpcm.SWELPD = 10.5f;  // 8 - 0.5 to 10 + 0.5 is accepted, 10.5 is not
                },
                "\n ++> Swell outside wave period range\n\n \n Press <RETURN> to continue: ", true},
        Failure{"MissingUserSpectrum",
                [] {
                  tpcm.LRANDM = 1;
                  tpcm.WAVTYP = kSpectrumUserFile;
                },
                " ++>  User-supplied wave spectrum file \"WAVSPEC.txt  \" not found", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Wavout, AFileThatCannotBeOpenedIsReported) {
  // A directory that already has the report's name makes opening the file fail on its own, without
  // changing permissions.
  std::filesystem::create_directory(s_.dir() / "WAVEOUT.ktxt");
  EXPECT_EQ(run({""}), kReportFailed);
  EXPECT_TRUE(has(s_.screen(), " ++> File not found or file access error in WAVEOUT\n     File name: WAVEOUT.ktxt\n"))
      << s_.screen();
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
