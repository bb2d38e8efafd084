// The set-up of the line table stage: counts it refuses, the crossover row,
// the missing table load, trim and heel with one table per line, the element
// copy, exclusions, the progress and taut-to-limp messages, and gravity.
#include <gtest/gtest.h>

#include <cmath>

#include "lines/line_case.hpp"
#include "lines/mrstat.hpp"
#include "platform/units.hpp"
#include "records/lincom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "support/check_messages.hpp"
#include "support/console_session.hpp"
#include "support/stops.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::Element;

// The case on the console, so that messages and pauses show.
void interactive_spread() {
  testing::spread_case();
  tpcm.EDUNIT = platform::kScreenUnit;
}

struct Refusal {
  const char* name;
  void (*change)();
  const char* message;
};
void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name; }

class SetupRefuses : public ::testing::TestWithParam<Refusal> {};

TEST_P(SetupRefuses, WithItsMessageAndAPause) {
  testing::ConsoleSession session({""});
  interactive_spread();
  GetParam().change();
  EXPECT_EQ(testing::stop_status(MRSTAT), 1);
  EXPECT_NE(session.screen().find(std::string("\n") + GetParam().message + "\n\n \n Press <RETURN> to continue: "),
            std::string::npos)
      << session.screen();
  EXPECT_EQ(session.keys_left(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SetupRefuses,
    ::testing::Values(
        Refusal{"TooManyRows", [] { tpcm.v1.NTAB = 95; },
                " ++> NUMTAB =  95 lies outside 3 to 90; correct data file and re-try."},
        Refusal{"TooFewRows", [] { tpcm.v1.NTAB = 2; },
                " ++> NUMTAB =   2 lies outside 3 to 90; correct data file and re-try."},
        // Counts too wide for three columns are written whole.
        Refusal{"RowsOfADamagedFile", [] { tpcm.v1.NTAB = 2147483647; },
                " ++> NUMTAB = 2147483647 lies outside 3 to 90; correct data file and re-try."},
        Refusal{"NegativeRows", [] { tpcm.v1.NTAB = -100; },
                " ++> NUMTAB = -100 lies outside 3 to 90; correct data file and re-try."},
        Refusal{"LayersAtTheEdgeOfThreeColumns", [] { tpcm.NLAYER = -99; },
                " ++> NLAYER = -99 lies outside 1 to 29; correct data file and re-try."},
        Refusal{"TooManyLayers", [] { tpcm.NLAYER = 30; },
                " ++> NLAYER =  30 lies outside 1 to 29; correct data file and re-try."},
        Refusal{"TendonsOnTwoLayers",
                [] {
                  tpcm.TENDON_FLG = 1;
                  tpcm.NLAYER = 2;
                },
                " ++> NLAYER =   2 lies outside 3 to 29 for tendons; correct data file and re-try."},
        Refusal{"TooManyElements", [] { tpcm.NELEM(1) = 26; },
                " ++> NELEM =  26 lies outside 1 to 25; correct data file and re-try."},
        Refusal{"LinesWithoutElements", [] { tpcm.NELEM(1) = 0; },
                " ++> NELEM =   0 lies outside 1 to 25; correct data file and re-try."},
        Refusal{"LineBeyondTheArrays", [] { tpcm.LINTYP(2, 1) = 151; },
                " ++> LINTYP = 151 lies outside 1 to 150; correct data file and re-try."},
        // Rows doubling from 0.05 up to a tenth of 100 (crossover 8), then
        // the linear step over the rows after the crossover less one.
        Refusal{"RowsShortOfTheLinearStep",
                [] {
                  tpcm.v1.HMIN = 0.0f;
                  tpcm.v1.TLOAD = 100.0f;
                  tpcm.v1.NTAB = 9;
                },
                " ++> NUMTAB =   9 lies outside 10 to 90; correct data file and re-try."},
        // A tenth of the table load below twice the default smallest load.
        Refusal{"CrossoverRow",
                [] {
                  tpcm.v1.HMIN = 0.0f;
                  tpcm.v1.TLOAD = 0.2f;
                },
                " ++> Crossover row lies outside 1 to NUMTAB-2; correct data file and re-try."},
        Refusal{"NoTableLoad", [] { tpcm.v1.TLOAD = 0.0f; },
                " ++> No maximum tension value set for interpolation table"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Setup, GravityMustBeSetFirst) {
  testing::ConsoleSession session;
  testing::spread_case();
  wavcom.G = 0.0f;
  EXPECT_EQ(testing::stop_status(MRSTAT), 1);
  // set_run_gravity gives the unit system's value and the water's mass density.
  tpcm.NUNTS = 1;
  tpcm.DWATR = 1025.0f;
  set_run_gravity();
  EXPECT_EQ(wavcom.G, 9.8f);
  EXPECT_FLOAT_EQ(wavcom.RHOWTR, 1.025f / 9.8f);
}

TEST(Setup, ProgressMessages) {
  testing::ConsoleSession session;
  interactive_spread();
  ASSERT_EQ(testing::stop_status(MRSTAT), testing::kNoStop);
  EXPECT_EQ(session.screen(), "\n >>> Preparing interpolation table\n\n");
  session.keyboard({});
  interactive_spread();
  tpcm.NLAYER = 2;
  tpcm.ZSPAN = 10;
  tpcm.NTYP = 2;
  tpcm.NLINE(1) = 2;
  tpcm.NLINE(2) = 2;
  tpcm.LINTYP(1, 2) = 3;
  tpcm.LINTYP(2, 2) = 4;
  testing::set_line_type(2, {Element{3000, 0.1f, 1e-5f}});
  tpcm.ANCHGT(2) = 900;
  ASSERT_EQ(testing::stop_status(MRSTAT), testing::kNoStop);
  EXPECT_EQ(session.screen(),
            "\n >>> Preparing level  1 interpolation table for line type A of  2 types...\n\n"
            "\n >>> Preparing level  1 interpolation table for line type B of  2 types...\n\n"
            "\n >>> Preparing level  2 interpolation table for line type A of  2 types...\n\n"
            "\n >>> Preparing level  2 interpolation table for line type B of  2 types...\n\n");
  EXPECT_EQ(lincom.LINEID(3), 2);
}

// A short line hangs taut at the nominal height and goes slack one layer
// lower: one message, and the question.
TEST(Setup, TautToLimpWarning) {
  testing::ConsoleSession session({""});
  interactive_spread();
  testing::set_line_type(1, {Element{885, 0.1f, 1e-4f}});
  tpcm.NLAYER = 3;
  tpcm.ZSPAN = 20.0f;
  tpcm.v1.TLOAD = 200.0f;
  ASSERT_EQ(testing::stop_status(MRSTAT), testing::kNoStop);
  EXPECT_EQ(lincom.VRTFLG(2, 1), 1);
  EXPECT_EQ(lincom.VRTFLG(1, 1), 0);
  EXPECT_EQ(testing::count_of(session.screen(), "\n ++> Line type A, and possibly others, is initially taut; however\n"
                                                "     it goes limp within the first adjacent interpolation layer.\n"
                                                "     If possible, you should decrease layer thickness until \n"
                                                "     this condition is remedied.\n\n"),
            1u)
      << session.screen();
  EXPECT_EQ(session.keys_left(), 0u);
}

// Trim and heel: one table per line in type order, copied from the case as
// it was, so an empty type below does not lose the one above it; fairleads
// rotated about the waterline; the notice and its pause.
TEST(Setup, TrimRenumbersTheTablesOnePerLine) {
  testing::ConsoleSession session({""});
  interactive_spread();
  tpcm.NTYP = 3;
  tpcm.NLINE(1) = 0;
  tpcm.NLINE(2) = 1;
  tpcm.NLINE(3) = 2;
  tpcm.NLIN = 3;
  tpcm.LINTYP(1, 2) = 3;
  tpcm.LINTYP(1, 3) = 1;
  tpcm.LINTYP(2, 3) = 2;
  testing::set_line_type(2, {Element{2900, 0.1f, 1e-5f}});
  testing::set_line_type(3, {Element{3100, 0.1f, 1e-5f}, Element{10, 0.1f}});
  tpcm.ANCHGT(2) = tpcm.ANCHGT(3) = 900.0f;
  tpcm.STRESS_STRAIN_FILE(2) = 0;
  tpcm.CLUMP(2) = 5.0f;
  tpcm.v1.TRIMDG = 2.0f;
  const float x = tpcm.RFLD(1, 3), z = tpcm.RFLD(3, 3);
  ASSERT_EQ(testing::stop_status(MRSTAT), testing::kNoStop) << session.screen();
  EXPECT_EQ(tpcm.NTYP, 3);
  // Table 1: line 3 of the old type 2; tables 2 and 3: lines 1 and 2.
  EXPECT_EQ(tpcm.LINTYP(1, 1), 3);
  EXPECT_EQ(tpcm.LINTYP(1, 2), 1);
  EXPECT_EQ(tpcm.LINTYP(1, 3), 2);
  EXPECT_EQ(tpcm.NELEM(1), 1);
  EXPECT_EQ(tpcm.SLEN(1, 1), 2900.0f);
  EXPECT_EQ(tpcm.NELEM(2), 2);
  EXPECT_EQ(tpcm.SLEN(1, 2), 3100.0f);
  EXPECT_EQ(tpcm.CLUMP(1), 5.0f);
  EXPECT_EQ(lincom.LINEID(3), 1);
  const double c = std::cos(2.0 / 57.29578), s = std::sin(2.0 / 57.29578);
  EXPECT_NEAR(tpcm.RFLD(1, 3), c * x + s * (z - 40), 1e-4);
  EXPECT_NEAR(tpcm.RFLD(3, 3), -s * x + c * (z - 40) + 40, 1e-4);
  EXPECT_NE(session.screen().find("\n ++> Notice: A nonzero trim or heel angle requires adjustment of fairlead\n"
                                  "             locations and a separate interpolation table to be evaluated\n"
                                  "             for each mooring line. No changes will be made to the input \n"
                                  "             file BUT line TYPE assignments in the output stream may differ\n"
                                  "             from input line type assignments.\n\n \n Press <RETURN> to continue: "),
            std::string::npos)
      << session.screen();
}

TEST(Setup, TrimNoticeAnsweredMinusOneStops) {
  testing::ConsoleSession session({"-1"});
  interactive_spread();
  tpcm.v1.HEELDG = 1.0f;
  EXPECT_EQ(testing::stop_status(MRSTAT), 0);
}

// COPY2 moves an element and, for the first twelve types only, the clump
// weight and spring buoy.
TEST(Setup, Copy2) {
  reset_tpcm();
  testing::set_line_type(1, {Element{10, 0.5f, 1e-3f, 2e-5f, 3e-7f, 0.6f}});
  tpcm.SCOMP()(1, 1) = FText<8>("CHAIN");
  tpcm.DIAM(1, 1) = 3.0f;
  tpcm.TBRK(1, 1) = 900.0f;
  tpcm.CLUMP(1) = 4.0f;
  tpcm.SPRGBY(1) = 6.0f;
  COPY2(2, 1, 12, 1);
  EXPECT_EQ(tpcm.SLEN(2, 12), 10.0f);
  EXPECT_EQ(tpcm.ALPHA(3, 2, 12), 3e-7f);
  EXPECT_EQ(tpcm.DRYWT(2, 12), 0.6f);
  EXPECT_EQ(tpcm.TBRK(2, 12), 900.0f);
  EXPECT_EQ(tpcm.SCOMP()(2, 12).view(), "CHAIN   ");
  EXPECT_EQ(tpcm.CLUMP(12), 4.0f);
  EXPECT_EQ(tpcm.SPRGBY(12), 6.0f);
  const TPCM before = tpcm;
  COPY2(1, 1, 13, 1);
  EXPECT_EQ(tpcm.SLEN(1, 13), 10.0f);
  // Nothing beyond the twelve clump entries is touched.
  EXPECT_EQ(std::memcmp(&tpcm.CLUMP(1), &before.CLUMP(1), sizeof(float) * 24), 0);
  EXPECT_EQ(record_word(tpcm, word_number(tpcm, &tpcm.CLUMP(12)) + 1),
            record_word(before, word_number(before, &before.CLUMP(12)) + 1));
}

// Excluded lines: bit 1 of the second word is line 31; inertial exclusions
// likewise.
TEST(Setup, ExcludedLines) {
  testing::ConsoleSession session;
  testing::spread_case();
  tpcm.NLIN = 32;
  tpcm.NLINE(1) = 32;
  for (int L = 1; L <= 32; ++L) {
    tpcm.LINTYP(L, 1) = L;
    tpcm.RFLD(3, L) = 30.0f;
    tpcm.HTENS(L) = 100.0f;
  }
  tpcm.NEXCLUDE = 1;
  tpcm.IDEXCLUDE2 = 1;
  tpcm.NEXCLD_I = 1;
  tpcm.IDEXCLD1_I = 4;
  ASSERT_EQ(testing::stop_status(MRSTAT), testing::kNoStop);
  EXPECT_EQ(lincom.LINEID(31), 1025);
  EXPECT_TRUE(line_excluded(lincom.LINEID(31)));
  EXPECT_EQ(line_table(lincom.LINEID(31)), 1);
  EXPECT_EQ(lincom.LINEID(30), 1);
  EXPECT_EQ(lincom.INRT_EXCL(3), 1);
  EXPECT_EQ(lincom.INRT_EXCL(2), 0);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
