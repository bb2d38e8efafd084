// Wind and current speed spectra against the textbook forms: Davenport's
// peak, the API variance (the integral of the density), the NPD value at
// 0.01 Hz, and the steady, point, band-limited and file types; one wind's
// spectrum in both unit systems.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "environment/model_warning.hpp"
#include "environment/speed_spectra.hpp"
#include "platform/process.hpp"
#include "records/codes.hpp"
#include "support/check_messages.hpp"
#include "support/console_session.hpp"
#include "support/stops.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::ConsoleSession;
using testing::stop_status;

constexpr double kPi = 3.14159265358979;
// The spectra's knot, 1.6867 ft/s, in m/s.
constexpr double kKnotMetres = 1.6867 * 0.3048;
constexpr float kKnotsFor20ms = static_cast<float>(20.0 / kKnotMetres);

float wind(float w, std::int32_t type, std::int32_t units = kUnitsMetric, float vel = kKnotsFor20ms, float api = 0.05f,
           float height = 10.0f) {
  float ratio = -1.0f;
  return WNDSPC(w, vel, 7.0f, units, type, api, height, ratio, 6);
}

class SpeedSpectra : public ::testing::Test {
 protected:
  ConsoleSession s_;
};

TEST_F(SpeedSpectra, DavenportPeaksAtItsTextbookValue) {
  // 4 kappa L U x / (1 + x^2)^(4/3), kappa 0.005, L 626.67 ft (191.009 m),
  // largest at x^2 = 3/5.
  const double x = std::sqrt(0.6);
  const double L = 626.67 * 0.3048;
  const float w = static_cast<float>(x * 20 / L);
  EXPECT_NEAR(wind(w, kWindSpectrumDavenport), 0.02 * L * 20 * x / std::pow(1.6, 4.0 / 3), 2e-4);
  EXPECT_NEAR(wind(w, kWindSpectrumDavenport), 31.62, 0.01);
  EXPECT_GT(wind(w, kWindSpectrumDavenport), wind(w * 0.9f, kWindSpectrumDavenport));
  EXPECT_GT(wind(w, kWindSpectrumDavenport), wind(w * 1.1f, kWindSpectrumDavenport));
  EXPECT_EQ(wind(0, kWindSpectrumDavenport), 0.0f);
  // English units: the same density in (ft/s)^2.
  EXPECT_NEAR(wind(w, kWindSpectrumDavenport, kUnitsEnglish) / (3.2808 * 3.2808), 31.62, 0.05);
}

// A light wind's density at a fixed frequency follows the tail of the form,
// 4 kappa L U x^(-5/3), down to 0 where x = w L / U overflows (a wind of
// 1.2E-38 knots) and for a calm wind, never a non-number.
TEST_F(SpeedSpectra, DavenportOfALightWindFollowsItsTail) {
  const double L = 626.67 * 0.3048;
  const float w = 0.05f;
  for (float knots : {1e-6f, 1e-10f}) {
    const double U = knots * kKnotMetres;
    const double tail = 0.02 * L * U * std::pow(w * L / U, -5.0 / 3);
    EXPECT_NEAR(wind(w, kWindSpectrumDavenport, kUnitsMetric, knots), tail, tail * 1e-4) << knots;
  }
  EXPECT_EQ(wind(w, kWindSpectrumDavenport, kUnitsMetric, 1e-30f), 0.0f);
  EXPECT_EQ(wind(w, kWindSpectrumDavenport, kUnitsMetric, 1.2e-38f), 0.0f);
  EXPECT_EQ(wind(w, kWindSpectrumDavenport, kUnitsEnglish, -1.2e-38f), 0.0f);
  // A calm wind has none, at every frequency.
  EXPECT_EQ(wind(w, kWindSpectrumDavenport, kUnitsMetric, 0.0f), 0.0f);
  EXPECT_EQ(wind(0.0f, kWindSpectrumDavenport, kUnitsMetric, 0.0f), 0.0f);
}

TEST_F(SpeedSpectra, ApiDensityIntegratesToTheTurbulenceVariance) {
  // sigma^2 = (0.15 (10/20)^-0.125)^2 U^2 = 0.02676 U^2 at 10 m.
  double sum = 0.0;
  double w0 = 1e-6;
  double s0 = wind(static_cast<float>(w0), kWindSpectrumApi);
  for (double w = w0 * 1.01; w < 1e5; w *= 1.01) {
    const double s = wind(static_cast<float>(w), kWindSpectrumApi);
    sum += 0.5 * (s + s0) * (w - w0);
    w0 = w;
    s0 = s;
  }
  const double peak = 0.05 * 20 * 2 * kPi / 10;
  sum += 0.02676 * 400 * std::pow(1 + 1.5 * w0 / peak, -2.0 / 3) / 1.0;  // the tail beyond
  EXPECT_NEAR(sum, 0.02676 * 400, 0.005 * 0.02676 * 400);
}

// The form's reference height, 10 m, is 32.81 ft in an English case and the
// same height converted (10.0005 m) in a metric one.
TEST_F(SpeedSpectra, NpdAtTenMetres) {
  float ratio = -1.0f;
  const float w = static_cast<float>(2 * kPi * 0.01);
  const float u10 = 2.0f / 0.05139f;  // 20 m/s
  EXPECT_NEAR(WNDSPC(w, u10, 0, kUnitsMetric, kWindSpectrumNpd, 0, 32.81f * 0.3048f, ratio, 6), 16.94, 0.01);
  EXPECT_FLOAT_EQ(ratio, 1.0f);
  EXPECT_NEAR(WNDSPC(w, u10, 0, kUnitsEnglish, kWindSpectrumNpd, 0, 32.81f, ratio, 6), 16.94 * 10.764, 0.15);
  EXPECT_NEAR(ratio, 1.0f, 1e-6);
  WNDSPC(w, u10, 0, kUnitsMetric, kWindSpectrumNpd, 0, 0.001f, ratio, 6);  // below the roughness height
  EXPECT_EQ(ratio, 0.0f);
}

// One wind, its speed in knots and the N.P.D. form's height converted by
// 0.3048, has one spectrum in either unit system: the metric density in
// (m/s)^2 is the English one in (ft/s)^2 times 0.3048^2, and the N.P.D.
// speed adjustment is the same, for every type, over the frequencies of the
// slow motions and beyond, light and strong winds, low and high points. The
// metric forms took 0.5139 m/s a knot, 191 m and 10 m against 1.6867 ft/s
// (0.5141 m/s), 626.67 ft (191.009 m) and 32.81 ft (10.0005 m), and the
// N.P.D. form no factor against the English 10.764 ft^2/m^2
// (1.0000081 m^2/m^2): 4e-4 to 1e-3 apart.
TEST_F(SpeedSpectra, OneWindHasOneSpectrumInEitherUnitSystem) {
  struct Type {
    std::int32_t code;
    float density;  // the point spectrum's level, (ft/s)^2 s
  };
  const Type types[] = {{kWindSpectrumDavenport, 0.0f}, {kWindSpectrumPoint, 12.5f}, {kWindSpectrumSteady, 0.0f},
                        {kWindSpectrumApi, 0.0f},       {kWindSpectrumNpd, 0.0f}};
  constexpr double kSquareMetresPerSquareFoot = 0.3048 * 0.3048;
  for (const Type& type : types) {
    for (const float knots : {5.0f, 40.0f, 120.0f}) {
      for (const float feet : {3.0f, 32.81f, 150.0f}) {
        for (const float api : {0.025f, 0.05f}) {
          for (float w = 1e-3f; w < 3.0f; w *= 1.7f) {
            SCOPED_TRACE(::testing::Message() << "type " << type.code << ", " << knots << " knots, " << feet
                                            << " ft, parameter " << api << ", " << w << " rad/s");
            float english_ratio = -1.0f, metric_ratio = -1.0f;
            const double english = WNDSPC(w, knots, type.density, kUnitsEnglish, type.code, api, feet,
                                          english_ratio, 6);
            const double metric = WNDSPC(w, knots, type.density * 0.3048f * 0.3048f, kUnitsMetric, type.code, api,
                                         feet * 0.3048f, metric_ratio, 6);
            const double expected = english * kSquareMetresPerSquareFoot;
            EXPECT_NEAR(metric, expected, 1e-6 * std::fabs(expected));
            EXPECT_NEAR(metric_ratio, english_ratio, 1e-6);
          }
        }
      }
    }
  }
}

// A wind blowing at a negative speed (the loads take its square) has the
// gusts of its magnitude: the A.P.I. and N.P.D. forms gave no number.
TEST_F(SpeedSpectra, ANegativeSpeedHasTheSpectrumOfItsMagnitude) {
  for (const std::int32_t type : {kWindSpectrumDavenport, kWindSpectrumApi, kWindSpectrumNpd}) {
    for (const std::int32_t units : {kUnitsEnglish, kUnitsMetric}) {
      for (const float knots : {0.5f, 30.0f, 300.0f}) {
        for (const float w : {0.0f, 0.005f, 0.1f, 2.0f}) {
          SCOPED_TRACE(::testing::Message() << "type " << type << ", units " << units << ", " << knots << " knots, "
                                          << w << " rad/s");
          const float density = wind(w, type, units, -knots);
          EXPECT_TRUE(std::isfinite(density));
          EXPECT_EQ(density, wind(w, type, units, knots));
        }
      }
    }
  }
  // The A.P.I. density at zero frequency: 0.02676 U^2 over its peak
  // frequency, 2 pi 0.05 U / z at the form's 10 m (32.81 ft converted), for
  // 20 m/s.
  EXPECT_NEAR(wind(0.0f, kWindSpectrumApi, kUnitsMetric, -kKnotsFor20ms),
              0.02676 * 400 / (2 * kPi * 0.05 * 20 / (32.81 * 0.3048)), 1e-4);
}

TEST_F(SpeedSpectra, ConstantTypes) {
  EXPECT_EQ(wind(0.1f, kWindSpectrumSteady), 0.0f);
  EXPECT_EQ(wind(0.1f, kWindSpectrumPoint), 7.0f);
  EXPECT_EQ(CURSPC(0.1f, 3.0f, kCurrentSpectrumSteady, 6), 0.0f);
  EXPECT_EQ(CURSPC(0.1f, 3.0f, kCurrentSpectrumPoint, 6), 3.0f);
  EXPECT_EQ(CURSPC(0.1257f, 3.0f, kCurrentSpectrumBandLimited, 6), 3.0f);
  EXPECT_EQ(CURSPC(0.126f, 3.0f, kCurrentSpectrumBandLimited, 6), 0.0f);
}

TEST_F(SpeedSpectra, FilesOfBothSpectra) {
  ConsoleSession::write_file(s_.dir() / "WINDSPEC.txt", "2\n0.0 2.0\n1.0 4.0\n");
  ConsoleSession::write_file(s_.dir() / "CRNTSPEC.txt", "2\n0.0 1.0\n1.0 1.0\n");
  EXPECT_FLOAT_EQ(wind(0.5f, kWindSpectrumFile), 3.0f);
  EXPECT_FLOAT_EQ(CURSPC(0.5f, 0.0f, 2, 6), 1.0f);
  EXPECT_FLOAT_EQ(CURSPC(0.5f, 0.0f, 9, 6), 1.0f);  // any other code reads the file
}

TEST_F(SpeedSpectra, FaultsOfTheCaller) {
  s_.keyboard({""});
  EXPECT_EQ(stop_status([] { wind(0.1f, kWindSpectrumDavenport, 2); }), platform::kExitError);
  EXPECT_NE(s_.screen().find(" >>! NUNTS error in WNDSPC, <RETURN> to quit\n"), std::string::npos) << s_.screen();
  s_.keyboard({""});
  EXPECT_EQ(stop_status([] { wind(0.1f, kWindSpectrumApi, kUnitsMetric, 40.0f, 0.0f); }), platform::kExitError);
  EXPECT_NE(s_.screen().find(" >>! API parameter error in WNDSPC, <RETURN> to quit\n"), std::string::npos);
  // Silent: no key is read.
  float ratio = 0.0f;
  EXPECT_EQ(stop_status([&] { WNDSPC(0.1f, 1, 0, 2, 1, 0, 0, ratio, platform::kDiagnosticsUnit); }),
            platform::kExitError);
  // An undefined type: a warning once, then 0.
  s_.keyboard({""});
  EXPECT_EQ(wind(0.1f, 7), 0.0f);
  EXPECT_EQ(wind(0.1f, 0), 0.0f);
  EXPECT_EQ(testing::count_of(s_.screen(), "WNDSPC model code"), 1u);
  EXPECT_NE(s_.screen().find(" ++> Warning: WNDSPC model code  7 is not implemented; the value is 0.\n"),
            std::string::npos);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
