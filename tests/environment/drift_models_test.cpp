// Frequency curves, heading factors and hull opacity of the built-in drift
// models, and the user drift-coefficient tables.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "environment/model_drift.hpp"
#include "environment/opacity.hpp"
#include "environment/user_drift.hpp"
#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/tpcm.hpp"
#include "support/check_messages.hpp"
#include "support/console_session.hpp"
#include "support/stops.hpp"
#include "util/degrees.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::ConsoleSession;
using testing::stop_status;

TEST(TankerDrift, LegacyCurves) {
  struct Case {
    std::int32_t comp;
    float X;
    double c;
  };
  // Sway: pi^2 I1(X^2)^2 / (pi^2 I1^2 + K1^2), Bessel functions of arbitrary
  // precision; surge and yaw 2.275 X^4.105 below 1 and 1 + 1.03/X^11.4 above,
  // capped at 1.67.
  const Case cases[] = {{2, 0.5f, 0.0110332910582}, {2, 1.0f, 0.896920592356}, {2, -1.0f, 0.896920592356},
                        {2, 4.0f, 1.0},             {2, 5.0f, 1.0},           {1, 0.0f, 0.0},
                        {1, 0.5f, 2.275 * std::pow(0.5, 4.105)},               {3, -0.5f, 2.275 * std::pow(0.5, 4.105)},
                        {1, 1.0f, 1.67},            {1, 0.999f, 1.67},        {1, 2.0f, 1.0 + 1.03 / std::pow(2.0, 11.4)}};
  for (const Case& c : cases) {
    EXPECT_NEAR(DRFTCA(c.comp, c.X, 1.0f, kDriftTankerLegacy, 0.5f), c.c, 2e-5 * (1.0 + c.c)) << c.comp << " " << c.X;
  }
}

TEST(TankerDrift, CurvesOfThe2001Tanker) {
  // Surge below 1 from the fixed curve, linear between its points.
  EXPECT_FLOAT_EQ(DRFTCA(1, 0.9147f, 1.0f, kDriftTanker2001, 1.0f), 1.20556f);
  EXPECT_NEAR(DRFTCA(1, 0.95f, 1.0f, kDriftTanker2001, 1.0f), 1.31910173574, 2e-6);
  EXPECT_NEAR(WAMIT_DFCX(0.95f), 1.31910173574, 2e-6);
  EXPECT_FLOAT_EQ(DRFTCA(1, 1.0f, 1.0f, kDriftTanker2001, 1.0f), 1.67f);
  // The enhancement factor scales the frequency; yaw at 0.842 of it.
  EXPECT_FLOAT_EQ(DRFTCA(1, 0.475f, 2.0f, kDriftTanker2001, 1.0f), DRFTCA(1, 0.95f, 1.0f, kDriftTanker2001, 1.0f));
  EXPECT_FLOAT_EQ(DRFTCA(3, 0.95f / 0.842f, 1.0f, kDriftTanker2001, 1.0f), WAMIT_DFCX(0.95f));
  // Sway: the scaled Bessel ratio, times the opacity ratio only below 0.67139286.
  const float low = DRFTCA(2, 0.8f, 1.0f, kDriftTanker2001, 1.0f);  // X1 = 0.48
  EXPECT_FLOAT_EQ(DRFTCA(2, 0.8f, 1.0f, kDriftTanker2001, 0.5f), 0.5f * low);
  const float high = DRFTCA(2, 1.0f, 1.0f, kDriftTanker2001, 1.0f);  // X1 = 0.75
  EXPECT_FLOAT_EQ(DRFTCA(2, 1.0f, 1.0f, kDriftTanker2001, 0.5f), high);
  EXPECT_NEAR(DRFTCA(2, 1.0f, 1.0f / 0.75f, kDriftTanker2001, 1.0f), 0.896920592356, 2e-5);  // X1 = 1
  EXPECT_FLOAT_EQ(DRFTCA(2, 4.0f, 1.0f, kDriftTanker2001, 0.5f), 1.0f);
}

// The sway curve near its ends, in both tanker models. At X1 = 0 it is 0/0
// as written (I1 = 0, and K1, unbounded, comes back as 0): it takes its
// limit, 0; for small X1, I1 ~ X1/2 and K1 ~ 1/X1 give pi^2 X1^4 / 4, so
// the values just above 0 lead to it. Above X1 of about 46 pi^2 I1^2 passes
// the largest float, and from 60 on the Bessel routines leave their range:
// the curve is 1 there, as it already is in floats from X1 = 5.
TEST(TankerDrift, SwayCurveAtItsEnds) {
  struct Case {
    const char* name;
    std::int32_t model;
    float X, FRQFAC;  // the model 6 curve is taken at X1 = 0.75 FRQFAC X^2
    double X1;        // where the curve is taken, to float precision
  };
  const Case cases[] = {
      {"legacy, X = 0", kDriftTankerLegacy, 0.0f, 1.0f, 0.0},
      {"legacy, X1 = 1e-6", kDriftTankerLegacy, 1.0e-3f, 1.0f, 1.0e-6},
      {"legacy, X1 = 1e-3", kDriftTankerLegacy, 0.031622777f, 1.0f, 1.0e-3},
      {"2001, factor 0", kDriftTanker2001, 1.0f, 0.0f, 0.0},
      {"2001, factor 0, X = 3", kDriftTanker2001, 3.0f, 0.0f, 0.0},
      {"2001, X1 = 1e-6", kDriftTanker2001, 1.0f, 1.0e-6f / 0.75f, 1.0e-6},
      {"2001, X1 = 1e-3", kDriftTanker2001, 1.0f, 1.0e-3f / 0.75f, 1.0e-3},
  };
  constexpr double kQuarterPiSquared = 2.4674011002723395;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const double limit = kQuarterPiSquared * c.X1 * c.X1 * c.X1 * c.X1;
    // RELMRAT 1: the opacity ratio leaves the curve as it is.
    const float value = DRFTCA(2, c.X, c.FRQFAC, c.model, 1.0f);
    EXPECT_NEAR(value, limit, 1e-4 * limit);
  }
  // The opacity ratio scales the limit 0 to 0.
  EXPECT_EQ(DRFTCA(2, 1.0f, 0.0f, kDriftTanker2001, 0.5f), 0.0f);
  // The far end of the model 6 curve (X = 2, so X1 = 3 FRQFAC): 1 on both
  // sides of the overflow and of the Bessel routines' range; and the largest
  // X1 a factor of 100 reaches below X = 4.
  for (const float X1 : {40.0f, 46.5f, 50.0f, 59.9f, 60.0f, 61.0f}) {
    EXPECT_EQ(DRFTCA(2, 2.0f, X1 / 3.0f, kDriftTanker2001, 1.0f), 1.0f) << "X1 = " << X1;
  }
  EXPECT_EQ(DRFTCA(2, 3.9f, 100.0f, kDriftTanker2001, 1.0f), 1.0f);
}

TEST(SemiDrift, LegacyCurveWithShadowing) {
  EXPECT_NEAR(SEMDFT(1, 1.0f / 3.0f, 0.8f, 0.6f, 1, 1, 0, 6, 5), 0.5001f * 0.99627f * 0.8f, 2e-6f);
  EXPECT_NEAR(SEMDFT(2, -1.0f / 3.0f, 0.8f, 0.6f, 1, 1, 0, 6, 5), 0.5001f * 0.99627f * 0.6f, 2e-6f);
  EXPECT_EQ(SEMDFT(3, 1.0f, 0.8f, 0.6f, 1, 1, 0, 6, 5), 0.0f);
  EXPECT_EQ(SEMDFT(1, 1.0f, -0.8f, 0.6f, 1, 1, 0, 6, 5), 0.0f);
  EXPECT_NEAR(SEMDFT(1, 3.0f, 1.0f, 1.0f, 1, 1, 0, 6, 5), 0.5001f * 1.99627f, 1e-5f);
}

TEST(HeadingFactors, LegacyTanker) {
  const float b = 0.6435011f;  // asin 0.6
  // Head waves push astern by sin^2(b), following waves ahead; no sway or yaw.
  EXPECT_NEAR(ANGFC(1, 0.0f, b, 0.2f, 4.0f / 3.0f), -0.36f, 1e-6f);
  EXPECT_NEAR(ANGFC(1, 3.1415927f, b, 0.2f, 4.0f / 3.0f), 0.36f, 1e-6f);
  for (float a : {0.0f, 3.1415927f}) {
    EXPECT_NEAR(ANGFC(2, a, b, 0.2f, 4.0f / 3.0f), 0.0f, 1e-6f);
    EXPECT_NEAR(ANGFC(3, a, b, 0.2f, 4.0f / 3.0f), 0.0f, 1e-6f);
  }
  // Beam waves: sin(b + pi/2) = cos b = -sin(b - pi/2).
  EXPECT_NEAR(ANGFC(2, 1.5707964f, b, 0.2f, 4.0f / 3.0f), -0.5f * 0.2f * (4.0f / 3.0f) * 2.0f * 0.64f, 1e-6f);
  EXPECT_EQ(ANGFC(4, 1.0f, b, 0.2f, 1.0f), 0.0f);
}

TEST(HeadingFactors, HalfRangeSquaredSines) {
  EXPECT_FLOAT_EQ(S2LTPI(1.5707964f), 1.0f);
  EXPECT_EQ(S2LTPI(4.712389f), 0.0f);
  EXPECT_FLOAT_EQ(S2GTPI(4.712389f), 1.0f);
  EXPECT_FLOAT_EQ(S2GTPI(-1.5707964f), 1.0f);
  EXPECT_EQ(S2GTPI(1.5707964f), 0.0f);
  for (float t : {0.0f, 3.1415927f, 6.2831855f}) {
    EXPECT_EQ(S2LTPI(t), 0.0f) << t;
    EXPECT_EQ(S2GTPI(t), 0.0f) << t;
  }
}

TEST(HeadingFactors, SectorFilterOfBowAndStern) {
  // Limits 0.2 .. 6.0; bow part 2, stern part 10; halves of the parts acting.
  const float L[8] = {0.2f, 0.4f, 2.7f, 2.9f, 3.3f, 3.5f, 5.8f, 6.0f};
  struct Case {
    float T;
    float swapped;    // result with SWPEND true
    float unswapped;  // and false
  };
  const Case cases[] = {
      {0.1f, 1.0f, 1.0f},  {0.2f, 1.0f, 1.0f}, {0.3f, 6.0f, 1.0f}, {0.4f, 6.0f, 1.0f},  // ANG2 in the second
      {1.0f, 6.0f, 6.0f},  {2.8f, 5.0f, 6.0f}, {3.1f, 5.0f, 5.0f}, {3.4f, 5.0f, 6.0f},
      {4.0f, 6.0f, 6.0f},  {5.9f, 6.0f, 1.0f}, {6.1f, 1.0f, 1.0f}, {-0.1f, 1.0f, 1.0f},  // -0.1 is 6.18
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(FILTA(c.T, 2.0f, 10.0f, L[0], L[1], L[2], L[3], L[4], L[5], L[6], L[7], 1), c.swapped) << c.T;
    EXPECT_FLOAT_EQ(FILTA(c.T, 2.0f, 10.0f, L[0], L[1], L[2], L[3], L[4], L[5], L[6], L[7], 0), c.unswapped) << c.T;
  }
}

TEST(HeadingFactors, TankerOf2001) {
  const float b = 0.6435011f;
  const float s = 0.4f;
  // Head waves: only the bow reflects, both sides of it: -sin^2(b).
  EXPECT_NEAR(ANGFC2(1, 0.0f, b, s, 0.4f, 0.45f, 0.2f, 4.0f / 3.0f, 2.0f), -0.36f, 1e-6f);
  // Following waves: only the stern, +sin^2(s).
  EXPECT_NEAR(ANGFC2(1, 3.1415927f, b, s, 0.4f, 0.45f, 0.2f, 4.0f / 3.0f, 2.0f), std::sin(s) * std::sin(s), 1e-6f);
  EXPECT_EQ(ANGFC2(5, 1.0f, b, s, 0.4f, 0.45f, 0.2f, 1.0f, 1.0f), 0.0f);
  // Below both wedge angles only the bow acts; yaw carries BLRAT0 besides.
  const float a = 0.3f;
  const double bow = (0.4 * (4.0 / 3.0) - 0.25 * 0.2) * (std::pow(std::sin(0.3 - 0.6435011), 2) -
                                                        std::pow(std::sin(0.3 + 0.6435011), 2));
  EXPECT_NEAR(ANGFC2(3, a, b, s, 0.4f, 0.45f, 0.2f, 4.0f / 3.0f, 2.0f), 0.2 * 0.5 * bow, 1e-6);
}

float opacity(std::int32_t dof, float k, float theta, float L, float B, float T) {
  float r = -99.0f;
  OPACITY(r, k, theta, L, B, T, 0.4f, 0.45f, 0.6435011f, 0.4f, dof);
  return r;
}

TEST(HullOpacity, LongWavesPassShortWavesAreBlocked) {
  for (std::int32_t dof : {1, 2, 3}) {
    for (float theta : {0.0f, 0.7f, 1.5707964f, 2.5f}) {
      EXPECT_NEAR(opacity(dof, 1e-5f, theta, 100.0f, 20.0f, 5.0f), 0.0f, 1e-3f) << dof << " " << theta;
      EXPECT_NEAR(opacity(dof, 20.0f, theta, 100.0f, 20.0f, 5.0f), 1.0f, 2e-2f) << dof << " " << theta;
    }
  }
}

TEST(HullOpacity, SwayIsSurgeOfTheTurnedHull) {
  for (float k : {0.01f, 0.05f, 0.2f}) {
    EXPECT_NEAR(opacity(2, k, 1.5707964f, 100.0f, 20.0f, 5.0f), opacity(1, k, 0.0f, 20.0f, 100.0f, 5.0f), 1e-5f) << k;
  }
  EXPECT_EQ(opacity(0, 0.1f, 0.0f, 100.0f, 20.0f, 5.0f), -99.0f);
  EXPECT_EQ(opacity(4, 0.1f, 0.0f, 100.0f, 20.0f, 5.0f), -99.0f);
}

TEST(HullOpacity, EachPlanformGetsItsOwnFacets) {
  auto yaw = [](float bowarm) {
    float r = 0.0f;
    OPACITY(r, 0.05f, 0.8f, 100.0f, 20.0f, 5.0f, bowarm, 0.45f, 0.6435011f, 0.4f, 3);
    return r;
  };
  const float first = yaw(0.4f);
  const float second = yaw(0.3f);
  reset_opacity_facets();
  EXPECT_FLOAT_EQ(yaw(0.3f), second);
  EXPECT_FLOAT_EQ(yaw(0.4f), first);
  EXPECT_NE(first, second);
  // A transom at both ends in head waves leaves no facet across the wave.
  float r = 0.0f;
  OPACITY(r, 0.05f, 0.0f, 100.0f, 20.0f, 5.0f, 0.5f, 0.5f, 1.5707964f, 1.5707964f, 3);
  EXPECT_TRUE(std::isfinite(r));
}

// ----- user drift tables -----

// A table linear in frequency and heading for each component.
float linear(int comp, float w, float deg) { return static_cast<float>(comp) + 2.0f * w + deg / 100.0f; }

std::string table_text(int nfreq, int naz, float w0 = 0.2f, float dw = 0.01f) {
  std::ostringstream s;
  s << nfreq << " " << naz << "\n";
  for (int j = 0; j < naz; ++j) {
    const float deg = 360.0f * static_cast<float>(j) / static_cast<float>(naz - 1);
    s << deg << "\n";
    for (int i = 0; i < nfreq; ++i) {
      const float w = w0 + dw * static_cast<float>(i);
      s << w << ", " << linear(1, w, deg) << " " << linear(2, w, deg) << " " << linear(3, w, deg) << "\n";
    }
  }
  return s.str();
}

class UserDrift : public ::testing::Test {
 protected:
  void SetUp() override { tpcm.EDUNIT = 6; }
  float at(float w, int comp, float attack, const char* name = "DRFTCOFS.txt") {
    return DRFTCB(w, comp, attack, tpcm.EDUNIT, 5, name);
  }
  ConsoleSession s_;
};

TEST_F(UserDrift, LargestTableReadsAndInterpolatesBilinearly) {
  ConsoleSession::write_file(s_.dir() / "DRFTCOFS.txt", table_text(121, 145));
  // Attack angle 0.5 rad: the table is entered at 0.5 + pi.
  const float attack = 0.5f;
  const float deg = (attack + 3.1415927f) * kDegPerRad;
  for (int comp : {1, 2, 3}) {
    EXPECT_NEAR(at(0.555f, comp, attack), linear(comp, 0.555f, deg), 2e-4f) << comp;
  }
  // On a table point: the entry.
  EXPECT_NEAR(at(0.2f, 2, -3.1415927f), linear(2, 0.2f, 0.0f), 1e-5f);
  EXPECT_EQ(user_drift_table.reads, 1);
  EXPECT_EQ(s_.screen(), "");
}

TEST_F(UserDrift, CountsAreTruncatedAndOnlyTheFirstBlocksFrequenciesKept) {
  std::string text = table_text(3, 5);
  text.replace(0, text.find('\n'), "3.9 5.2");
  ConsoleSession::write_file(s_.dir() / "DRFTCOFS.txt", text);
  at(0.21f, 1, 0.0f);
  EXPECT_EQ(user_drift_table.NFREQ, 3);
  EXPECT_EQ(user_drift_table.NAZ, 5);
  EXPECT_FLOAT_EQ(user_drift_table.WARRAY[2], 0.22f);
}

TEST_F(UserDrift, OversizedOrDegenerateTablesAreRefused) {
  struct Case {
    int nfreq;
    int naz;
    const char* line;
  };
  const Case cases[] = {{122, 145, "      dimensions = [122,145] out of range; allowable\n"},
                        {121, 146, "      dimensions = [121,146] out of range; allowable\n"},
                        {1, 10, "      dimensions = [  1, 10] out of range; allowable\n"},
                        {10, 1, "      dimensions = [ 10,  1] out of range; allowable\n"}};
  for (const Case& c : cases) {
    reset_user_drift_table();
    ConsoleSession::write_file(s_.dir() / "DRFTCOFS.txt", std::to_string(c.nfreq) + " " + std::to_string(c.naz) + "\n");
    s_.keyboard({""});
    EXPECT_EQ(stop_status([&] { at(0.3f, 1, 0.0f); }), platform::kExitError);
    EXPECT_NE(s_.screen().find(std::string("\n ++>  User-supplied drift force coefficient array \n") + c.line +
                               "      dimensions = [121,145]\n\n"),
              std::string::npos)
        << s_.screen();
  }
}

TEST_F(UserDrift, MissingAndShortFilesStop) {
  s_.keyboard({""});
  EXPECT_EQ(stop_status([&] { at(0.3f, 1, 0.0f, "TUGDRFT.txt"); }), platform::kExitError);
  EXPECT_NE(s_.screen().find("\n ++>  User-supplied drift force coefficients \"TUGDRFT.txt  \" not found.\n\n"),
            std::string::npos)
      << s_.screen();
  EXPECT_NE(s_.screen().find("Press <RETURN> to continue: "), std::string::npos);
  reset_user_drift_table();
  ConsoleSession::write_file(s_.dir() / "DRFTCOFS.txt", "3 3\n0\n0.2 1 2 3\n");
  s_.keyboard({""});
  EXPECT_EQ(stop_status([&] { at(0.3f, 1, 0.0f); }), platform::kExitError);
  EXPECT_NE(s_.screen().find("DRFTCB"), std::string::npos) << s_.screen();
}

// Headings and the first block's frequencies must rise or fall throughout.
TEST_F(UserDrift, TablesOutOfOrderAreRefused) {
  struct Case {
    const char* name;
    std::string from, to;  // one text of the table replaced
    std::string report;
  };
  const std::string table = table_text(3, 3);  // headings 0 180 360; frequencies .2 .21 .22
  const Case cases[] = {
      {"a heading that turns back", "\n360\n", "\n90\n",
       "\n ++>  Non-monotonic headings in DRFTCOFS.txt  at table row   3:\n"
       "      value  9.0000E+01 after  1.8000E+02 (the values must rise or fall throughout);\n"
       "      correct data file and re-try...\n\n \n Press <RETURN> to continue: "},
      {"a repeated frequency of the first block", "\n0.21,", "\n0.2,",
       " ++>  Non-monotonic frequencies in DRFTCOFS.txt  at table row   2:\n"
       "      value  2.0000E-01 after  2.0000E-01"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reset_user_drift_table();
    std::string text = table;
    const auto at_text = text.find(c.from);
    ASSERT_NE(at_text, std::string::npos) << text;
    text.replace(at_text, c.from.size(), c.to);
    ConsoleSession::write_file(s_.dir() / "DRFTCOFS.txt", text);
    s_.keyboard({""});
    EXPECT_EQ(stop_status([&] { at(0.21f, 1, 0.0f); }), platform::kExitError);
    EXPECT_NE(s_.screen().find(c.report), std::string::npos) << s_.screen();
  }
}

TEST_F(UserDrift, ATableIsReadAgainOnlyWhenTheNameChanges) {
  ConsoleSession::write_file(s_.dir() / "TUGDRFT.txt", table_text(5, 5));
  ConsoleSession::write_file(s_.dir() / "BARGDRFT.txt", table_text(5, 5, 0.2f, 0.02f));
  at(0.22f, 1, 0.0f, "TUGDRFT.txt");
  at(0.23f, 2, 0.0f, "TUGDRFT.txt");
  EXPECT_EQ(user_drift_table.reads, 1);
  at(0.22f, 1, 0.0f, "BARGDRFT.txt");
  EXPECT_FLOAT_EQ(user_drift_table.WARRAY[4], 0.28f);
  at(0.22f, 1, 0.0f, "TUGDRFT.txt");
  EXPECT_EQ(user_drift_table.reads, 3);
  EXPECT_FLOAT_EQ(user_drift_table.WARRAY[4], 0.24f);
}

TEST_F(UserDrift, FrequencyOutsideWarnsOnceThenExtrapolates) {
  ConsoleSession::write_file(s_.dir() / "DRFTCOFS.txt", table_text(5, 5));
  s_.keyboard({""});
  EXPECT_NEAR(at(0.1f, 1, -3.1415927f), linear(1, 0.1f, 0.0f), 1e-5f);
  EXPECT_NEAR(at(0.5f, 1, -3.1415927f), linear(1, 0.5f, 0.0f), 1e-5f);
  EXPECT_EQ(testing::count_of(s_.screen(), "\n ++> Warning: Frequency outside user-supplied drift coefficient\n"
                                           "     range; \"continue\" to extrapolate outside available range.\n"),
            1u)
      << s_.screen();
  EXPECT_EQ(s_.keys_left(), 0u);
}

TEST_F(UserDrift, FrequencyOutsideStopsASilentRunAndAnAbort) {
  ConsoleSession::write_file(s_.dir() / "DRFTCOFS.txt", table_text(5, 5));
  s_.keyboard({"A"});
  EXPECT_EQ(stop_status([&] { at(0.1f, 1, 0.0f); }), platform::kExitOk);
  reset_user_drift_table();
  ASSERT_EQ(platform::units().open(41, "Diagnostics.ktxt", platform::Form::Formatted, platform::Disp::Replace), 0);
  EXPECT_EQ(stop_status([&] { DRFTCB(0.1f, 1, 0.0f, 41, 5, "DRFTCOFS.txt"); }), platform::kExitError);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
