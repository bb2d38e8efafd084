// The drift coefficient dispatcher with its wave-current interaction, the
// mean and slowly varying drift force integrals, the difference-frequency
// product integral and the drift-peak group speed.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "environment/cylinder_drift.hpp"
#include "environment/drift.hpp"
#include "environment/drift_spectrum.hpp"
#include "environment/model_drift.hpp"
#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/codes.hpp"
#include "records/equilb.hpp"
#include "records/pascom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "spectra/moments.hpp"
#include "spectra/wave_grid.hpp"
#include "support/check_messages.hpp"
#include "support/console_session.hpp"
#include "support/stops.hpp"
#include "util/bits.hpp"
#include "util/creator_codes.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::ConsoleSession;
using testing::stop_status;

constexpr int kN = 11;  // periods 5 .. 15 s

class Drift : public ::testing::Test {
 protected:
  void SetUp() override {
    TPCM& t = tpcm;
    t.EDUNIT = 6;
    t.CREATR = kCreatorHarlox;
    t.ISPM = kRoleBarge;
    testing::set_periods(5.0f, 1.0f, kN);
    testing::lay_out_grid(5000.0f, kUnitsMetric);  // deep water: kh > 30 everywhere
    VesselBlock& v = t.v1;
    v.LWL = 100.0f;
    v.BWL = 20.0f;
    v.DRAFT = 5.0f;
    v.WVFCX = 1.2f;
    v.WVFCY = 1.1f;
    v.WVFCM = 1.3f;
    v.WPITCH = 0.6f;
    v.VESTYP = kHullShip;
    EQUILB& e = equilb;
    e.BOWANG = 0.6435011f;
    e.STRNAN = 0.4f;
    e.COTBOW = 4.0f / 3.0f;
    e.COTSTN = 2.0f;
    e.BLRAT0 = 0.2f;
    e.BOWARM = 0.4f;
    e.STRNRM = 0.45f;
    e.LEFRAT = 0.7f;
    e.LEFRT2 = 0.6f;
    e.MOMCOF = 0.1f;
  }
  void model(std::int32_t comp, std::int32_t code) { NIBSET(tpcm.v1.LWVCOF, comp, code, 6); }
  void current(float metres_per_second, float heading_deg) {
    tpcm.LCURNT = 1;
    tpcm.CURSPD = metres_per_second / 0.5142f;
    tpcm.CURHDG = heading_deg;
  }
  // One sweep of the coefficient.
  std::vector<float> sweep(std::int32_t comp, std::int32_t code, float relang, const char* caller = "DRIFTF") {
    std::vector<float> c;
    logical first = 1;
    const FText<13> name = user_drift_table_name(tpcm.CREATR, tpcm.ISPM);
    const std::int32_t user = code == kDriftUserFile ? 1 : 0;
    for (std::int32_t iw = 1; iw <= kN; ++iw) {
      c.push_back(DRFTC(comp, iw, user, code, name.view(), relang, first, caller, 1));
    }
    return c;
  }
  // 1 + tanh(0.5 k L - 3.5) of the buoy model.
  static float buoy_shape(int iw) { return 1.0f + std::tanh(0.5f * wavcom.WVK(iw) * 100.0f - 3.5f); }
  ConsoleSession s_;
};

TEST_F(Drift, BuoyModelInDeepWaterWithoutCurrent) {
  // Waves from ahead push the vessel astern.
  const std::vector<float> c = sweep(1, kDriftRoundHull, 0.0f);
  for (int iw = 1; iw <= kN; ++iw) {
    EXPECT_NEAR(c[iw - 1], -1.2f * 0.33333f * buoy_shape(iw), 2e-5f) << iw;
  }
  // Beam waves from port push to starboard; nothing from ahead in sway.
  const std::vector<float> y = sweep(2, kDriftRoundHull, 1.5707964f);
  EXPECT_NEAR(y[4], -1.1f * 0.33333f * buoy_shape(5), 2e-5f);
  EXPECT_NEAR(sweep(2, kDriftRoundHull, 0.0f)[4], 0.0f, 1e-6f);
}

TEST_F(Drift, MeanDriftIsTheWeightedSpectralIntegral) {
  model(1, kDriftRoundHull);
  float psd[100] = {};
  float weighted[100] = {};
  for (int iw = 1; iw <= kN; ++iw) {
    psd[iw - 1] = 0.1f * static_cast<float>(iw);
    weighted[iw - 1] = psd[iw - 1] * (-1.2f * 0.33333f * buoy_shape(iw));
  }
  float m0 = 0.0f;
  float m2 = 0.0f;
  SMPINT(weighted, m0, m2);
  float wc = 0.05f;
  EXPECT_NEAR(DRIFTF(0, 1, 0.0f, psd, wc, 0, 1), m0, 1e-5f * std::fabs(m0));
  EXPECT_LT(m0, 0.0f);
  EXPECT_EQ(wc, 0.05f);
  EXPECT_EQ(DRIFTF(0, 1, 0.0f, psd, wc, 1, 1), DRIFTF(0, 1, 0.0f, psd, wc, 0, 1));
  // The slowly varying density: never negative, the product integral's size.
  float gvar = 0.0f, gdot = 0.0f, v2 = 0.0f, vd2 = 0.0f;
  float dw = 0.05f;
  GET_GVAR(dw, wavcom.W.data(), kN, weighted, gvar, gdot, v2, vd2);
  EXPECT_NEAR(DRIFTF(1, 1, 0.0f, psd, wc, 0, 1), std::fabs(gvar), 1e-5f * std::fabs(gvar));
  EXPECT_EQ(s_.screen(), "");
  tpcm.NBUG = 1;
  DRIFTF(1, 1, 0.0f, psd, wc, 0, 1);
  DRIFTF(0, 1, 0.0f, psd, wc, 0, 1);
  EXPECT_EQ(testing::count_of(s_.screen(), " GVAR ="), 1u) << s_.screen();
  const float zero[100] = {};
  EXPECT_EQ(DRIFTF(0, 1, 0.0f, zero, wc, 0, 1), 0.0f);
  EXPECT_EQ(DRIFTF(1, 1, 0.0f, zero, wc, 0, 1), 0.0f);
}

TEST_F(Drift, TankerModelsInHeadSeas) {
  // The frequency enters over the pitch frequency 0.6 rad/s; head seas on a
  // bow of half-angle asin 0.6 give the heading factor -0.36 in surge and
  // nothing in sway or yaw.
  auto legacy = [](float X) {
    const float c = X < 1.0f ? 2.275f * std::pow(X, 4.105f) : 1.0f + 1.03f / std::pow(X, 11.4f);
    return std::fmin(c, 1.67f);
  };
  const std::vector<float> c2 = sweep(1, kDriftTankerLegacy, 0.0f);
  const std::vector<float> c6 = sweep(1, kDriftTanker2001, 0.0f);
  for (int iw = 1; iw <= kN; ++iw) {
    const float X = wavcom.W(iw) / 0.6f;
    EXPECT_NEAR(c2[iw - 1], -0.36f * legacy(X), 1e-5f) << iw;
    // The 2001 tanker scales the frequency by the enhancement factor 1.2.
    const float X6 = 1.2f * X;
    EXPECT_NEAR(c6[iw - 1], -0.36f * (X6 < 1.0f ? WAMIT_DFCX(X6) : legacy(X6)), 1e-5f) << iw;
  }
  for (std::int32_t code : {kDriftTankerLegacy, kDriftTanker2001}) {
    for (float c : sweep(2, code, 0.0f)) EXPECT_NEAR(c, 0.0f, 1e-6f) << code;
    for (float c : sweep(3, code, 0.0f)) EXPECT_NEAR(c, 0.0f, 1e-6f) << code;
  }
}

TEST_F(Drift, NoYawFromTheBuoySemiAndCylinderModels) {
  pascom.RLRAOH2(1, 1) = 1.0f;
  for (std::int32_t code : {kDriftSemiLegacy, kDriftRoundHull, kDriftCaissonSpar, kDriftSemi2001}) {
    for (float c : sweep(3, code, 0.7f)) EXPECT_EQ(c, 0.0f) << code;
  }
}

TEST_F(Drift, CrossCurrentKeepsTheWaveNumberButTurnsTheFlux) {
  // Waves from ahead, current to port at 1 m/s: the current has no component
  // along the waves, the energy flux turns by atan(U/cg) and grows by
  // 1 + U^2/cg^2. The heading factor belongs to the first frequency.
  current(1.0f, 90.0f);
  const float U = tpcm.CURSPD * 0.5142f;
  const std::vector<float> c = sweep(1, kDriftRoundHull, 0.0f);
  auto cg = [](int iw) { return 0.5f * std::sqrt(9.8f / wavcom.WVK(iw)); };
  const float heading = -cg(1) / std::sqrt(cg(1) * cg(1) + U * U);
  for (int iw = 1; iw <= kN; ++iw) {
    const float expected = 1.2f * 0.33333f * heading * buoy_shape(iw) * (1.0f + U * U / (cg(iw) * cg(iw)));
    EXPECT_NEAR(c[iw - 1], expected, 2e-5f * (1.0f + std::fabs(expected))) << iw;
  }
}

TEST_F(Drift, BlockedWavesGiveNothingAndPostponeTheSetUp) {
  // Against 2 m/s, waves above g/(4U) = 1.225 rad/s cannot run (the 5 s wave).
  current(2.0f, 0.0f);
  logical first = 1;
  EXPECT_EQ(DRFTC(1, 1, 0, kDriftRoundHull, "", 0.0f, first, "DRIFTF", 1), 0.0f);
  EXPECT_EQ(first, 1);
  EXPECT_NE(DRFTC(1, 2, 0, kDriftRoundHull, "", 0.0f, first, "DRIFTF", 1), 0.0f);
  EXPECT_EQ(first, 0);
}

TEST_F(Drift, LegacyInteractionIgnoresTheCurrentWhenLocatingThePeak) {
  const std::vector<float> still = sweep(1, kDriftRoundHull, 0.0f);
  tpcm.LEGDFC = 1;
  current(1.0f, 180.0f);  // with the waves
  const std::vector<float> peak = sweep(1, kDriftRoundHull, 0.0f, "GRPSPD");
  const std::vector<float> force = sweep(1, kDriftRoundHull, 0.0f, "DRIFTF");
  for (int iw = 0; iw < kN; ++iw) {
    EXPECT_FLOAT_EQ(peak[iw], still[iw]) << iw;
    EXPECT_GT(std::fabs(force[iw] - still[iw]), 1e-4f * std::fabs(still[iw])) << iw;
  }
}

TEST_F(Drift, CylinderModelsTakeTheRelativeMotionFactor) {
  for (int iw = 1; iw <= kN; ++iw) pascom.RLRAOH2(iw, 1) = 4.0f;
  const std::vector<float> root = sweep(1, kDriftCaissonSpar, 0.0f);
  tpcm.LEG_CYL_DFC = 1;
  const std::vector<float> legacy = sweep(1, kDriftCaissonSpar, 0.0f);
  for (int iw = 1; iw <= kN; ++iw) {
    float k = 0.0f;
    const float T = CYLDFT(wavcom.W(iw) * std::sqrt(5000.0f / 9.8f), 10.0f, 5.0f, 5000.0f, k, iw, kN, 6, 5);
    // Head waves: heading factor -1; the enhancement factor once.
    EXPECT_NEAR(root[iw - 1], -1.2f * T * 2.0f, 1e-5f) << iw;
    EXPECT_NEAR(legacy[iw - 1], 2.0f * root[iw - 1], 1e-5f) << iw;
  }
}

TEST_F(Drift, UnknownModelWarnsAtEveryFrequency) {
  s_.keyboard(std::vector<std::string>(kN, ""));
  for (float c : sweep(1, 8, 0.0f)) EXPECT_EQ(c, 0.0f);
  EXPECT_EQ(testing::count_of(s_.screen(), "\n ++> Warning: Drift forces for this vessel type are not implemented.\n\n"),
            static_cast<std::size_t>(kN))
      << s_.screen();
  EXPECT_EQ(s_.keys_left(), 0u);
  s_.keyboard({"A"});
  EXPECT_EQ(stop_status([&] { sweep(1, 8, 0.0f); }), platform::kExitOk);
}

TEST_F(Drift, UnknownComponentStops) {
  s_.keyboard({""});
  logical first = 1;
  EXPECT_EQ(stop_status([&] { DRFTC(4, 1, 0, kDriftRoundHull, "", 0.0f, first, "DRIFTF", 1); }), platform::kExitError);
  EXPECT_NE(s_.screen().find(" >>> LCOMP error in DRIFTF; contact Kelvane.\n"), std::string::npos) << s_.screen();
}

TEST_F(Drift, UserTableIgnoresTheCurrentUnlessCorrected) {
  std::string text = "11 2\n0\n";
  for (int i = 0; i < 11; ++i) text += std::to_string(0.3 + 0.1 * i) + " 0.5 0.2 0.1\n";
  text += "360\n";
  for (int i = 0; i < 11; ++i) text += std::to_string(0.3 + 0.1 * i) + " 0.7 0.2 0.1\n";
  ConsoleSession::write_file(s_.dir() / "BARGDRFT.txt", text);
  const std::vector<float> still = sweep(1, kDriftUserFile, 0.0f);
  // Entered at attack angle + pi = pi: half-way between the headings.
  EXPECT_NEAR(still[3], 1.2f * 0.6f, 1e-5f);
  current(1.0f, 180.0f);
  const std::vector<float> uncorrected = sweep(1, kDriftUserFile, 0.0f);
  for (int iw = 0; iw < kN; ++iw) EXPECT_FLOAT_EQ(uncorrected[iw], still[iw]) << iw;
  tpcm.v1.CURCOR = 1;
  const std::vector<float> corrected = sweep(1, kDriftUserFile, 0.0f);
  EXPECT_GT(corrected[3], still[3]);  // following current: more energy flux
}

TEST(DriftTableNames, ByCreatorAndRole) {
  struct Case {
    std::int32_t creator;
    std::int32_t role;
    const char* name;
  };
  const Case cases[] = {{kCreatorHarlox, kRoleTug, "TUGDRFT.txt"},      {kCreatorHarlox, kRoleBarge, "BARGDRFT.txt"},
                        {kCreatorCalmBuoy, kRoleTug, "BUOYDRFT.txt"},   {kCreatorCalmBuoy, kRoleBarge, "TANKDRFT.txt"},
                        {kCreatorHarlox, kRoleSpar, "DRFTCOFS.txt"},    {kCreatorCalmBuoy, kRoleNone, "DRFTCOFS.txt"},
                        {kCreatorSemi, kRoleTug, "DRFTCOFS.txt"}};
  for (const Case& c : cases) EXPECT_EQ(user_drift_table_name(c.creator, c.role).trimmed(), c.name);
}

TEST_F(Drift, ProductIntegralProperties) {
  float p[100] = {};
  float q[100] = {};
  for (int i = 0; i < kN; ++i) {
    p[i] = 1.0f + 0.1f * static_cast<float>(i);
    q[i] = 2.0f - 0.05f * static_cast<float>(i * i) / 10.0f;
  }
  float g = 0, gd = 0, v2 = 1, vd2 = 1;
  float dw = 0.0f;
  GET_GVAR(dw, wavcom.W.data(), kN, p, g, gd, v2, vd2);
  float sq[100] = {};
  for (int i = 0; i < kN; ++i) sq[i] = p[i] * p[i];
  float m0 = 0, m2 = 0;
  SMPINT(sq, m0, m2);
  EXPECT_FLOAT_EQ(g, m0);
  EXPECT_FLOAT_EQ(gd, m2);
  EXPECT_EQ(v2, 0.0f);
  EXPECT_EQ(vd2, 0.0f);
  // The cross form of a density with itself is the plain form.
  for (float d : {0.0f, 0.1f, 0.3f}) {
    float a = d, b = d;
    float g1 = 0, g2 = 0, x = 0, y = 0;
    GET_GVAR(a, wavcom.W.data(), kN, p, g1, x, y, y);
    GET_GVAR2(b, wavcom.W.data(), kN, p, p, g2, x);
    EXPECT_FLOAT_EQ(g1, g2) << d;
  }
  // The cross form is symmetric in its two densities.
  float a = 0.2f, b = 0.2f, g1 = 0, g2 = 0, x = 0;
  GET_GVAR2(a, wavcom.W.data(), kN, p, q, g1, x);
  GET_GVAR2(b, wavcom.W.data(), kN, q, p, g2, x);
  EXPECT_FLOAT_EQ(g1, g2);
  // Beyond twice the grid's span every partner leaves the grid.
  float far = 2.0f * (wavcom.W(1) - wavcom.W(kN)) + 0.01f;
  GET_GVAR(far, wavcom.W.data(), kN, p, g, gd, v2, vd2);
  EXPECT_EQ(g, 0.0f);
  EXPECT_EQ(s_.screen(), "");
}

TEST_F(Drift, NegativeDifferenceFrequencyIsTakenBySize) {
  float p[100] = {};
  for (int i = 0; i < kN; ++i) p[i] = 1.0f + 0.1f * static_cast<float>(i);
  float g = 0, gd = 0, v2 = 0, vd2 = 0;
  float dw = 0.2f;
  GET_GVAR(dw, wavcom.W.data(), kN, p, g, gd, v2, vd2);
  s_.keyboard({"c"});
  float neg = -0.2f, g2 = 0;
  GET_GVAR(neg, wavcom.W.data(), kN, p, g2, gd, v2, vd2);
  EXPECT_EQ(neg, 0.2f);
  EXPECT_EQ(g2, g);
  EXPECT_EQ(s_.screen(), "  Negative DELTAW in GET_GVAR, using ABS[DELTAW]; press c + <Return> to continue\nc\n");
  // A silent run writes the notice and reads nothing.
  tpcm.EDUNIT = 41;
  s_.keyboard({});
  neg = -0.2f;
  GET_GVAR2(neg, wavcom.W.data(), kN, p, p, g2, gd);
  EXPECT_EQ(g2, g);
}

TEST_F(Drift, GroupSpeedAtTheDriftPeak) {
  model(1, kDriftRoundHull);
  float psd[100] = {};
  std::int32_t ipeak = -5;
  // No energy: the first frequency.
  EXPECT_FLOAT_EQ(GRPSPD(psd, 1, 0.0f, ipeak, 1), GROUPSPD(wavcom.W(1), wavcom.WVK(1), 5000.0f, 9.8f));
  EXPECT_EQ(ipeak, 1);
  // Two equal peaks of |S*C|: the lower index.
  psd[3] = 1.0f / buoy_shape(4);
  psd[6] = 1.0f / buoy_shape(7);
  GRPSPD(psd, 1, 0.0f, ipeak, 1);
  EXPECT_TRUE(ipeak == 4 || ipeak == 7);
  psd[6] = 2.0f / buoy_shape(7);
  EXPECT_FLOAT_EQ(GRPSPD(psd, 1, 0.0f, ipeak, 1), 0.5f * wavcom.W(7) / wavcom.WVK(7));
  EXPECT_EQ(ipeak, 7);
  // No frequencies: no index to read.
  tpcm.NWP = 0;
  EXPECT_EQ(GRPSPD(psd, 1, 0.0f, ipeak, 1), 0.0f);
  EXPECT_EQ(ipeak, 0);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
