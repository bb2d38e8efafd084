// The relative motion rows of a summary block against the crest, trough
// and correlation rules worked out here in double precision, for every
// algorithm code and the wave systems present.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "records/pascom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "support/linked_state.hpp"
#include "summary/xcl_rows.hpp"
#include "summary/xcl_work.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using namespace testing;  // the row readers and column names

constexpr double kTwoPi = 6.283185;
constexpr float kPeak = 3.7f;  // the wave-frequency peak factor GAUSFK

struct Waves {
  int sea, swell, swell2;  // present when 1
  float sea_height = 8.0f, swell_height = 3.0f, swell2_height = 2.0f;
  float bow_covariance = 0.5f, centre_covariance = 0.3f;
};

// The vessel's vertical statistics left by the motion rows: mean 0.4,
// low-frequency sigma 0.3, maximum 1.0 and minimum -0.2 (reversed: 0.2 and
// -1.0, exchanged).
XclWork fixture(const Waves& waves, int code, int SIGSEL = 2) {
  TPCM& t = tpcm;
  t.LRANDM = waves.sea;
  t.LSWELL = waves.swell;
  t.LSWEL2 = waves.swell2;
  t.SWELHT = waves.swell_height;
  t.SWELHT2 = waves.swell2_height;
  WAVCOM& v = wavcom;
  v.GAUSFK = kPeak;
  v.SWH = waves.sea_height;
  v.WKPK = 0.04f;
  v.WKSWLPK = 0.02f;
  v.WKSWLPK2 = 0.01f;
  PASCOM& p = pascom;
  p.GWSIG1 = 1.2f, p.GWSIG1DOT = 0.8f, p.GW1BANDW = 0.1234f, p.GW1TPEAK = 9.5f;
  p.BOW_Z_VAR = 0.36f, p.GWSIG1_X = waves.bow_covariance;
  p.GWSIG2 = 1.0f, p.GWSIG2DOT = 0.7f, p.GW2BANDW = 0.2345f, p.GW2TPEAK = 10.5f;
  p.MOORCTR_Z_VAR = 0.25f, p.GWSIG2_X = waves.centre_covariance;
  p.WMOONRMS = 0.9f, p.WMOONRMSDOT = 0.6f, p.VMOONBANDW = 0.3456f, p.VMOONTPEAK = 11.5f;
  XclWork w;
  w.LBNDQ = code;
  w.SIGSEL = SIGSEL;
  w.MEANMOON = 0.4f;
  w.GSIGLFMOON = 0.3f;
  w.MAXMOON = 1.0f;
  w.MINMOON = -0.2f;
  return w;
}

// One wave system: RMS elevation, steepness and the two level terms.
struct System {
  bool present;
  double sigma, steep, mean_level, crest_shift;
};
System system_of(int flag, double height, double k) {
  if (flag != 1) return {false, 0, 0, 0, 0};
  const double s = height / 4, G = kPeak;
  return {true, s, k * s * G, k * s * s, 0.5 * G * G * k * s * s};
}

struct Expected {
  std::array<double, 12> bow, moon, centre;
};

Expected expected_rows(const Waves& waves, int code, int SIGSEL = 2) {
  const double G = kPeak;
  const System sea = system_of(waves.sea, waves.sea_height, 0.04), swell = system_of(waves.swell, waves.swell_height, 0.02),
               swell2 = system_of(waves.swell2, waves.swell2_height, 0.01);
  const double shift = sea.mean_level + swell.mean_level + swell2.mean_level;
  const double mean = -0.4, lf = 0.3, lf_max = 0.2, lf_min = -1.0;
  const auto crest = [&](const System& s, double peak) {
    return s.present ? (0.75 * s.steep + 2) * s.crest_shift + peak : 0.0;
  };
  const auto trough = [&](const System& s, double peak) {
    return s.present ? 2 * s.crest_shift * (1 - 0.325 * s.steep) - peak : 0.0;
  };
  // Net extremes by code, from the wave peaks (combined crest and trough,
  // or +/- G sigma for the moonpool).
  const auto net = [&](double up, double down, double sigma) -> std::array<double, 2> {
    const double n = SIGSEL;
    switch (code) {
      case 2:
      case 3:
        return {mean + up + n * lf, mean + down - n * lf};
      case 4:
        return {lf_max + n * sigma, lf_min - n * sigma};
      case 5:
        return {lf_max + G * sigma, lf_min - G * sigma};
      case 6:
        return {mean + up + 2 * lf, mean + down - 2 * lf};
      default:
        return {lf_max + up, lf_min + down};
    }
  };
  const auto row = [&](double sigma, double rate, double bw, double tp, double s, std::array<double, 2> n) {
    return std::array<double, 12>{mean + s,  lf,         sigma,      bw,        tp,   kTwoPi * sigma / rate,
                                  std::hypot(lf, sigma), lf_max + s, lf_min + s, G * sigma, n[0], n[1]};
  };
  const auto combine = [&](const System& gov, double c, double t, double zvar, double xcov) {
    const double prod = gov.sigma * gov.sigma * zvar;
    const double rho = prod > 0 ? std::clamp(xcov / std::sqrt(prod), -1.0, 1.0) : 0.0;
    return std::array<double, 2>{std::sqrt(c * c + zvar - 2 * c * std::sqrt(zvar) * rho),
                                 -std::sqrt(t * t + zvar + 2 * t * std::sqrt(zvar) * rho)};
  };
  Expected e;
  {
    const double sigma = 1.2, peak = G * sigma;
    const bool sea_governs = crest(sea, peak) > crest(swell, peak);
    const System& gov = sea_governs ? sea : swell;
    const auto ct = combine(gov, crest(gov, peak), trough(gov, peak), 0.36, waves.bow_covariance);
    e.bow = row(sigma, 0.8, 0.1234, 9.5, shift, net(ct[0], ct[1], sigma));
  }
  {
    const double sigma = 0.9, peak = G * sigma;
    e.moon = row(sigma, 0.6, 0.3456, 11.5, 0.0, net(peak, -peak, sigma));
  }
  {
    const double sigma = 1.0, peak = G * sigma;
    const double cs = crest(sea, peak), c1 = crest(swell, peak), c2 = crest(swell2, peak);
    const System& gov = cs > c1 && cs > c2 ? sea : c1 > c2 ? swell : swell2;
    const auto ct = combine(gov, crest(gov, peak), trough(gov, peak), 0.25, waves.centre_covariance);
    e.centre = row(sigma, 0.7, 0.2345, 10.5, shift, net(ct[0], ct[1], sigma));
  }
  return e;
}

std::vector<std::string> relative_rows(XclWork& w) { return run_group(write_relative_motion_rows, w); }

TEST(RelativeMotionRows, EveryCodeWithSeaAndTwoSwells) {
  const Waves waves{1, 1, 1};
  // A code outside the table takes the upper bound's rule.
  for (int code : {0, 1, 2, 3, 4, 5, 6, 9}) {
    for (int SIGSEL : {1, 2}) {
      SCOPED_TRACE("code " + std::to_string(code) + " sigmas " + std::to_string(SIGSEL));
      testing::reset_linked_state();
      XclWork w = fixture(waves, code, SIGSEL);
      const std::vector<std::string> lines = relative_rows(w);
      ASSERT_EQ(lines.size(), 5u);
      EXPECT_EQ(lines[0], "");
      EXPECT_EQ(lines[1], "");
      const Expected e = expected_rows(waves, code, SIGSEL);
      expect_row(lines[2], "RelBow", e.bow);
      expect_row(lines[3], "RelMoon", e.moon);
      expect_row(lines[4], "RelMoorCentr", e.centre);
    }
  }
}

// Hand values that anchor the model above: the mean-level shift of the
// three systems 0.04 x 2^2 + 0.02 x 0.75^2 + 0.01 x 0.5^2, the moonpool
// row's mean exactly minus the vessel's, the exchanged low-frequency
// extremes, and the moonpool's upper-bound peaks 0.2 + 3.7 x 0.9.
TEST(RelativeMotionRows, HandValuesOfTheLowFrequencyPartAndShift) {
  XclWork w = fixture({1, 1, 1}, 1);
  const std::vector<std::string> lines = relative_rows(w);
  ASSERT_EQ(lines.size(), 5u);
  const ReadRow bow = read_row(lines[2]), moon = read_row(lines[3]), centre = read_row(lines[4]);
  const double shift = 0.16 + 0.01125 + 0.0025;
  EXPECT_NEAR(bow.v[kMean], -0.4 + shift, 0.005);
  EXPECT_NEAR(centre.v[kLfMax], 0.2 + shift, 0.005);
  EXPECT_NEAR(centre.v[kLfMin], -1.0 + shift, 0.005);
  EXPECT_NEAR(moon.v[kMean], -0.4, 0.005);
  EXPECT_NEAR(moon.v[kLfMax], 0.2, 0.005);
  EXPECT_NEAR(moon.v[kLfMin], -1.0, 0.005);
  EXPECT_NEAR(moon.v[kNetMax], 0.2 + 3.7 * 0.9, 0.005);
  EXPECT_NEAR(moon.v[kNetMin], -1.0 - 3.7 * 0.9, 0.005);
  for (const ReadRow& r : {bow, moon, centre}) {
    EXPECT_NEAR(r.v[kNetRms], std::hypot(r.v[kLfRms], r.v[kWfRms]), 0.011) << r.label;
    EXPECT_NEAR(r.v[kWfMax], kPeak * r.v[kWfRms], 0.03) << r.label;
    EXPECT_GE(r.v[kLfMax], r.v[kLfMin]) << r.label;
  }
}

// Which system governs, and the correlation's guards: none present (no
// elevation: correlation 0, the crest is the vessel's own deviation), and a
// covariance beyond the governing system's variance (correlation held at
// plus or minus 1, so no root of a negative number).
TEST(RelativeMotionRows, GoverningSystemAndCorrelationGuards) {
  struct Case {
    const char* name;
    Waves waves;
  };
  const Case cases[] = {
      {"sea only", {1, 0, 0}},
      {"swell only", {0, 1, 0}},
      {"second swell without a first", {0, 0, 1}},
      {"no waves", {0, 0, 0, 0.0f, 0.0f, 0.0f}},
      {"covariance beyond the governing variance", {1, 1, 1, 8.0f, 3.0f, 2.0f, 40.0f, -30.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::reset_linked_state();
    XclWork w = fixture(c.waves, 1);
    const std::vector<std::string> lines = relative_rows(w);
    ASSERT_EQ(lines.size(), 5u);
    const Expected e = expected_rows(c.waves, 1);
    expect_row(lines[2], "RelBow", e.bow);
    expect_row(lines[3], "RelMoon", e.moon);
    expect_row(lines[4], "RelMoorCentr", e.centre);
  }
  // With no waves the bow's net maximum is the low-frequency maximum plus
  // the vessel's vertical deviation 0.6 at the bow.
  testing::reset_linked_state();
  XclWork w = fixture({0, 0, 0}, 1);
  const std::vector<std::string> lines = relative_rows(w);
  EXPECT_NEAR(read_row(lines[2]).v[kNetMax], 0.2 + 0.6, 0.005);
  EXPECT_NEAR(read_row(lines[2]).v[kMean], -0.4, 0.005);
}

// No rate: no up-crossing period, written as 0.
TEST(RelativeMotionRows, ZeroRateGivesNoCrossingPeriod) {
  XclWork w = fixture({1, 0, 0}, 1);
  pascom.GWSIG1DOT = 0.0f;
  pascom.WMOONRMSDOT = 0.0f;
  pascom.GWSIG2DOT = 0.0f;
  const std::vector<std::string> lines = relative_rows(w);
  ASSERT_EQ(lines.size(), 5u);
  for (int i = 2; i < 5; ++i) EXPECT_EQ(read_row(lines[i]).v[kZeroUp], 0.0);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
