// Stress-strain curves: the file read into the tables record with every
// message from fixture files, the cubic fit at a tension, the compliance
// iteration of a line type, and a linear curve that reproduces the elastic
// catenary through the whole table stage.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "lines/compliance.hpp"
#include "lines/line_case.hpp"
#include "lines/mrstat.hpp"
#include "lines/spline.hpp"
#include "platform/units.hpp"
#include "records/lincom.hpp"
#include "records/tpcm.hpp"
#include "support/check_messages.hpp"
#include "support/console_session.hpp"
#include "support/stops.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::Element;

// A rope whose strain grows faster than its tension: 5e-5 T + 2e-8 T^2,
// sampled to 1000 kips (a cubic fitted low on it stays positive at high
// tensions, so no row has a second, shrunken solution). Each
// read starts on a new line and goes on to the next when its line runs out;
// values after the needed ones are ignored.
std::string rope_curve() {
  std::string text = "11,\n 1 1\n";
  for (int p = 0; p < 11; ++p) {
    const double T = 100.0 * p;
    const double E = 5e-5 * T + 2e-8 * T * T;
    text += std::to_string(T) + (p == 3 ? "\n" : ", ") + std::to_string(E) + (p == 5 ? " 99\n" : "\n");
  }
  return text;
}

// The spread case on the console with element 1 on the curve file.
void curve_case(testing::ConsoleSession& session, const std::string& file) {
  testing::spread_case();
  tpcm.EDUNIT = platform::kScreenUnit;
  tpcm.STRESS_STRAIN_FILE(1) = 1;
  if (!file.empty()) testing::ConsoleSession::write_file(session.dir() / "LINE_STRAIN_DB.txt", file);
}

TEST(StrainCurves, ReadFittedAndUsedByTheTables) {
  testing::ConsoleSession session;
  curve_case(session, rope_curve());
  ASSERT_EQ(testing::stop_status(MRSTAT), testing::kNoStop) << session.screen();
  const LINCOM& L = lincom;
  EXPECT_EQ(L.NEED_STRAIN_FILE, 1);
  EXPECT_EQ(L.NSTRS_STRN(1, 1), 11);
  EXPECT_EQ(L.TENS_ARR(11, 1, 1), 1000.0f);
  EXPECT_FLOAT_EQ(L.E_ARR(6, 1, 1), 5e-5f * 500 + 2e-8f * 250000);
  EXPECT_EQ(L.SPLINE_2DERIV(1, 1, 1), 0.0f);
  EXPECT_EQ(L.SPLINE_2DERIV(11, 1, 1), 0.0f);
  EXPECT_EQ(session.screen(), "\n >>> Preparing interpolation table\n\n");
  // Every row was solved with the element fitted near its own top tension,
  // in the same curve interval: the last row's fit (still in the case) holds
  // the curve's strain at that row's tension closely, and its initial slope.
  const float T = L.TOPTEN(90, 1, 1);
  const double a1 = tpcm.ALPHA(1, 1, 1), a2 = tpcm.ALPHA(2, 1, 1), a3 = tpcm.ALPHA(3, 1, 1);
  const double fitted = a1 * T + a2 * T * T + a3 * T * T * T;
  EXPECT_NEAR(fitted, STRAIN_VAL(L.TENS_ARR.at(1, 1, 1), L.E_ARR.at(1, 1, 1), L.SPLINE_2DERIV.at(1, 1, 1), 11, T),
              1e-5);
  EXPECT_FLOAT_EQ(tpcm.ALPHA(1, 1, 1),
                  STRAIN_SLOPE(L.TENS_ARR.at(1, 1, 1), L.E_ARR.at(1, 1, 1), L.SPLINE_2DERIV.at(1, 1, 1), 11, 0.0f));
}

// A linear curve is an axial stiffness: the tables are the elastic
// catenary's.
TEST(StrainCurves, LinearCurveGivesTheElasticCatenary) {
  testing::ConsoleSession session;
  curve_case(session, "3 1 1\n0 0\n500 0.005\n1000 0.01\n");
  ASSERT_EQ(testing::stop_status(MRSTAT), testing::kNoStop) << session.screen();
  for (int r = 5; r <= 75; r += 10) {
    const auto k = testing::touchdown_catenary(0.1, 3000, 890, lincom.HLOD(r), 1e5);
    EXPECT_NEAR(lincom.ANCDST(r, 1, 1), k.X, 0.05) << r;
    EXPECT_NEAR(lincom.TOPTEN(r, 1, 1), k.T, 1e-4 * k.T) << r;
  }
}

// The cubic matches the curve's strain and slope at T and its slope at 0.
TEST(StrainCurves, CubicFitAtATension) {
  const float T[6] = {0, 100, 300, 500, 800, 1200};
  const float E[6] = {0, 0.02f, 0.05f, 0.07f, 0.09f, 0.105f};
  float y2[6];
  SPLINE2(T, E, 6, kNaturalEnd, kNaturalEnd, y2);
  for (float t : {50.0f, 300.0f, 650.0f, 1200.0f}) {
    float a[3];
    GET_ALPHAS(t, T, E, y2, 6, a);
    const double strain = a[0] * t + a[1] * t * t + a[2] * t * t * t;
    const double slope = a[0] + 2.0 * a[1] * t + 3.0 * a[2] * t * t;
    EXPECT_NEAR(strain, STRAIN_VAL(T, E, y2, 6, t), 1e-6) << t;
    EXPECT_NEAR(slope, STRAIN_SLOPE(T, E, y2, 6, t), 1e-8) << t;
    EXPECT_FLOAT_EQ(a[0], STRAIN_SLOPE(T, E, y2, 6, 0.0f));
  }
  float a[3];
  GET_ALPHAS(0.0f, T, E, y2, 6, a);
  EXPECT_EQ(a[1], 0.0f);
  EXPECT_EQ(a[2], 0.0f);
}

// LOAD_ALPHAS leaves the line solved at the mean load with every curve
// element fitted inside the interval its tension lies in.
TEST(StrainCurves, LoadAlphasSettlesTheFit) {
  testing::ConsoleSession session;
  curve_case(session, rope_curve());
  ASSERT_EQ(testing::stop_status(MRSTAT), testing::kNoStop);
  LINCOM& L = lincom;
  L.ITYP = 1;
  L.DELTAZ = 890.0f;
  L.DPHLD = 240.0;
  LOAD_ALPHAS(L.DPHLD, L.MIDLYR);
  const float T = static_cast<float>(240.0 * L.SECARR(1));
  float a[3];
  GET_ALPHAS(T, L.TENS_ARR.at(1, 1, 1), L.E_ARR.at(1, 1, 1), L.SPLINE_2DERIV.at(1, 1, 1), 11, a);
  // Fitted at the tension of the shape before the last solution, in the same
  // curve interval as the final tension.
  EXPECT_EQ(std::floor(T / 100), std::floor(static_cast<float>(240.0 * L.SECARR(1)) / 100));
  EXPECT_NEAR(tpcm.ALPHA(1, 1, 1), a[0], 1e-8);
  EXPECT_NEAR(ZDIST(L.SCLWT.data(), L.SECARR.data(), L.BETA.data(), 1, tpcm.SLEN.at(1, 1), L.TMPTAN.data()), 890.0,
              0.01);
  EXPECT_EQ(session.screen(), "\n >>> Preparing interpolation table\n\n");
  // A load whose tension lies beyond the curve stops the run.
  session.keyboard({""});
  L.DPHLD = 2000.0;
  EXPECT_EQ(testing::stop_status([&] { LOAD_ALPHAS(L.DPHLD, L.MIDLYR); }), 1);
  EXPECT_EQ(session.screen(),
            "\n ++> MIN2 evaluation produced a nonzero IER in LOAD_ALPHAS.\n     (ITYP,IELEM) = ( 1, 1).\n\n \n"
            " Press <RETURN> to continue: \n");
}

// The fit settles within eleven line solutions: one to start, and at most
// ten passes of one. Each solution is one successful slope search; the
// traces of the searches show them (a failed search is a widening).
TEST(StrainCurves, LoadAlphasSettlesWithinElevenSolutions) {
  testing::ConsoleSession session;
  curve_case(session, rope_curve());
  tpcm.EDUNIT = platform::kDiagnosticsUnit;
  ASSERT_EQ(testing::stop_status(MRSTAT), testing::kNoStop);
  platform::units().close(platform::kDiagnosticsUnit);
  platform::units().open(platform::kDiagnosticsUnit, "trace.ktxt", platform::Form::Formatted,
                         platform::Disp::Replace);
  LINCOM& L = lincom;
  L.ITYP = 1;
  L.DELTAZ = 890.0f;
  L.DPHLD = 240.0;
  tpcm.NBUG = 1;
  LOAD_ALPHAS(L.DPHLD, L.MIDLYR);
  tpcm.NBUG = 0;
  platform::units().close(platform::kDiagnosticsUnit);
  const std::string trace = testing::ConsoleSession::read_file(session.dir() / "trace.ktxt");
  const std::size_t searches = testing::count_of(trace, "  ALEVER,TOPT1,TOPT2\n");
  const std::size_t widenings = testing::count_of(trace, " ++> RTMI ERROR # ");
  const std::size_t solutions = searches - widenings;
  EXPECT_GE(solutions, 2u);
  EXPECT_LE(solutions, 11u);
}

struct FileCase {
  const char* name;
  std::string file;  // empty: no file
  std::vector<std::string> keys;
  int status;        // kNoStop when the run goes on
  const char* message;
};
void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }

class StrainFile : public ::testing::TestWithParam<FileCase> {};

TEST_P(StrainFile, MessageFromTheFixture) {
  const FileCase& c = GetParam();
  testing::ConsoleSession session(c.keys);
  curve_case(session, c.file);
  EXPECT_EQ(testing::stop_status(MRSTAT), c.status);
  EXPECT_NE(session.screen().find(c.message), std::string::npos) << session.screen();
  EXPECT_EQ(session.keys_left(), 0u);
}

const std::string kTwoPoints = "0 0\n1000 0.01\n";
const std::string kPause = "\n\n \n Press <RETURN> to continue: ";

INSTANTIATE_TEST_SUITE_P(
    Cases, StrainFile,
    ::testing::Values(
        FileCase{"Missing", "", {""}, 1,
                 "\n ++>  User-supplied stress-strain characteristics file LINE_STRAIN_DB.txt not found\n\n \n"},
        FileCase{"TooManyPoints", "31 1 1\n" + kTwoPoints, {""}, 1,
                 "\n ++>  A stress-strain array size (31) exceeds the maximum allowable (30)\n"
                 "      in LINE_STRAIN_DB.txt. Correct data file and re-try.\n\n \n"},
        FileCase{"OutOfStep", "2 1 2\n" + kTwoPoints, {""}, 1,
                 "\n ++>  Line type-subline number synchronization failed in LINE_STRAIN_DB.txt\n"
                 "      at (ityp,ielem) = ( 1, 1). Correct data file and re-try.\n\n \n"},
        FileCase{"TooFewPoints", "1 1 1\n0 0\n", {""}, 1,
                 "\n ++>  Too few points in LINE_STRAIN_DB.txt at\n"
                 "      (ityp,ielem) = ( 1, 1). Correct data file and re-try.\n\n \n"},
        FileCase{"RepeatedTension", "3 1 1\n0 0\n500 0.005\n500 0.006\n", {""}, 1,
                 "\n ++>  Repeated tension value in LINE_STRAIN_DB.txt at\n"
                 "      (ityp,ielem) = ( 1, 1). Correct data file and re-try.\n\n \n"},
        FileCase{"NonMonotoneAbort", "3 1 1\n0 0\n500 0.006\n1000 0.005\n", {"A"}, 0,
                 "\n ++>  Non-monotone tension or elongation array detected in LINE_STRAIN_DB.txt at\n"
                 "     (ityp,ielem) = ( 1, 1). This will likely result in a compromised simulation.\n\a\n"
                 " Enter \"A\" to abort"},
        FileCase{"ShortRangeGoesOn", "3 1 1\n0 0\n400 0.004\n890 0.0089\n", {""}, testing::kNoStop,
                 "\n ++> Maximum tension value less than 1.5 times the maximum table range;\n"
                 "     This may create problems; you should increase your tension range\n"
                 "     for (ityp,ielem) = ( 1, 1); in file LINE_STRAIN_DB.txt\n\n \n"},
        FileCase{"EndOfFile", "3 1 1\n0 0\n500 0.005\n", {""}, 1,
                 "\n ++> End of file or related file error in routine MRSTAT\n     file name LINE_STRAIN_DB.txt\n"},
        // The curve ends below the tension of the upper rows: the stage stops
        // after the short-range note.
        FileCase{"TensionBeyondTheCurve", "3 1 1\n0 0\n300 0.003\n650 0.0065\n", {"", ""}, 1,
                 "\n ++> MIN2 evaluation produced a nonzero IER in MRSTAT.\n"
                 "     Try increasing the tension range in LINE_STRAIN_DB.txt by 50% or more\n"
                 "     for (ityp,ielem) = ( 1, 1), and possibly others.\n\n \n"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
