// The ship hull on its equivalent box: the box of an exact box ship, the
// ellipsoid added masses against Lamb's coefficients (oracles.py), the curve
// fits, the response at resonance, the driving forces in head seas and across
// the deep-water switch, the roll damping with a large bilge radius, and the
// failure messages.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include "hulls/ship_fits.hpp"
#include "hulls/shpchr.hpp"
#include "hulls/shpfrc.hpp"
#include "hulls/shprao.hpp"
#include "records/codes.hpp"
#include "records/himem.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "spectra/indices.hpp"
#include "spectra/wave_grid.hpp"
#include "hulls/hull_cases.hpp"
#include "support/check_messages.hpp"
#include "support/console_session.hpp"
#include "support/stops.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using cf = std::complex<float>;

// The box ship in English units, a regular wave of 4 ft.
void box_ship() {
  tpcm.NUNTS = kUnitsEnglish;
  tpcm.DWATR = 64.0f;
  tpcm.SLPHT = 4.0f;
  testing::box_ship();
}

class ShipBox : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::set_periods(3.0f, 0.5f, 40);
    testing::lay_out_grid(1000.0f);
    tpcm.EDUNIT = platform::kScreenUnit;
    box_ship();
  }
  testing::ConsoleSession session;
};

// The box found is the box given; its KG is the ship's; the waterplane of 0
// becomes the box's; surge and sway added mass are Lamb's coefficients of
// the ellipsoids (1, 0.2, 0.1) and (1, 5, 0.5) times the box correction
// 1.215488 c^-0.14883 (mpmath: 0.0342280 x 1.712303, 0.4669277 x 1.347575).
TEST_F(ShipBox, ExactBoxIsFound) {
  SHPCHR();
  EXPECT_NEAR(himem.EDRAFT, 5.0f, 2e-3f);
  EXPECT_NEAR(himem.BEAM, 20.0f, 4e-3f);
  EXPECT_NEAR(himem.SHIPL, 100.0f, 4e-2f);
  EXPECT_NEAR(himem.EVKG, tpcm.v1.VKG, 1e-3f);
  EXPECT_NEAR(tpcm.v1.AWP, 2000.0f, 0.5f);
  EXPECT_NEAR(himem.CSG, 0.0342280f * 1.712303f, 2e-4f);
  EXPECT_NEAR(himem.CSW, 0.4669277f * 1.347575f, 2e-3f);
  EXPECT_GT(himem.WH, 0.0f);
  EXPECT_EQ(session.screen(), "");
}

TEST(ShipFits, ClosedForms) {
  EXPECT_NEAR(FHEAVE(0.2f), 0.29209026f, 2e-6f);
  EXPECT_NEAR(FPITCH(0.2f), 0.056201003f, 2e-6f);
  EXPECT_FLOAT_EQ(RMAS(0.0f, 0.0f), 1.0f);
  EXPECT_FLOAT_EQ(PMAS(0.0f, 0.37f), 1.0f);
  EXPECT_NEAR(PMAS(40.0f, 0.37f), 0.37f, 1e-6f);
  EXPECT_EQ(HDMP(0.0f), 0.0f);
  EXPECT_EQ(YAWDRG(0.0f, 0.3f), 0.0f);
  // Just above the small-argument switch and well above it (mpmath):
  // single precision would lose every digit of X cos X - sin X there.
  EXPECT_NEAR(YAWFKF(1.0001e-4f, 0.3f), -9.851659e-6f, 1e-11f);
  EXPECT_NEAR(YAWFKF(0.99e-4f, 0.3f), -0.99e-4f * std::sin(0.3f) / 3.0f, 1e-12f);
  EXPECT_NEAR(YAWFKF(0.05f, 0.3f), -4.9241056e-3f, 1e-8f);
  EXPECT_NEAR(YAWDRG(0.05f, 0.3f), -4.9241056e-3f * std::cos(0.3f) / std::sin(0.3f), 1e-8f);
  float A33 = 1, A55 = 2, B33 = 3, B55 = 4;
  himem.SHIPL = 100.0f;
  DAMMAS(A33, A55, B33, B55, 0.5f, 0.0f);
  EXPECT_EQ(A33, 1.0f);
  EXPECT_EQ(B55, 4.0f);
}

// The ellipsoid coefficient is kept per proportions; a needle whose
// integration warns and asks is kept too, and every later call gives the
// same warning and question again (as a fresh computation would) without
// integrating again.
TEST(ShipFits, EllipsoidCoefficientKeptWithItsWarning) {
  testing::ConsoleSession s({"", "", ""});
  reset_ship_fits_kept();
  const float surge = SGSWMS(0.4f, 0.2f, 1, platform::kScreenUnit);
  const float roll = SGSWMS(0.4f, 0.2f, 2, platform::kScreenUnit);
  EXPECT_NE(surge, roll);
  EXPECT_EQ(ship_fits_kept.kept, 2);
  EXPECT_EQ(SGSWMS(0.4f, 0.2f, 1, platform::kScreenUnit), surge);
  EXPECT_EQ(SGSWMS(0.4f, 0.2f, 2, platform::kScreenUnit), roll);
  EXPECT_EQ(ship_fits_kept.kept, 2);
  EXPECT_EQ(s.screen(), "");

  const float needle = 1.0f / std::sqrt(4000.0f);  // 8000 intervals
  const float once = SGSWMS(needle, needle, 1, platform::kScreenUnit);
  const std::string computed = s.screen();
  ASSERT_NE(computed.find("A highly eccentric body requires   8000 integration points"), std::string::npos);
  EXPECT_EQ(ship_fits_kept.kept, 3);
  EXPECT_EQ(ship_fits_kept.value[2], once);
  // Kept: a value stored under the needle's key is what the next calls give.
  ship_fits_kept.value[2] = -1.0f;
  EXPECT_EQ(SGSWMS(needle, needle, 1, platform::kScreenUnit), -1.0f);
  EXPECT_EQ(SGSWMS(needle, needle, 1, platform::kScreenUnit), -1.0f);
  EXPECT_EQ(s.screen(), computed + computed + computed);
  EXPECT_EQ(s.keys_left(), 0u);
}

// Every value SGSWMS gives is the one a fresh computation gives, also while
// kept coefficients are replaced by newer ones.
TEST(ShipFits, KeptEllipsoidCoefficientsAreTheComputedOnes) {
  testing::ConsoleSession s;
  struct Args {
    float CARAT, BARAT;
    std::int32_t MASMOM;
  };
  std::vector<Args> sets;
  for (int k = 0; k < 2 * ShipFitsKept::kSlots; ++k) sets.push_back({0.1f + 0.05f * k, 0.3f + 0.02f * k, 1 + k % 2});
  // Sets that differ from a neighbour in one argument only.
  sets.push_back({sets[0].CARAT, sets[0].BARAT, 2});
  sets.push_back({sets[0].CARAT, sets[1].BARAT, 1});
  std::vector<float> fresh;
  for (const Args& a : sets) {
    reset_ship_fits_kept();
    fresh.push_back(SGSWMS(a.CARAT, a.BARAT, a.MASMOM, 6));
  }
  reset_ship_fits_kept();
  for (int round = 0; round < 3; ++round) {
    for (std::size_t n = 0; n < sets.size(); ++n) {
      const std::size_t i = round == 1 ? sets.size() - 1 - n : n;
      EXPECT_EQ(SGSWMS(sets[i].CARAT, sets[i].BARAT, sets[i].MASMOM, 6), fresh[i]) << "set " << i;
      EXPECT_EQ(SGSWMS(sets[0].CARAT, sets[0].BARAT, sets[0].MASMOM, 6), fresh[0]) << "after set " << i;
    }
  }
}

class ShipResponses : public ShipBox {
 protected:
  cf& slot(std::int32_t iw, std::int32_t HIMEM::*which) {
    himem.IW = iw;
    INDXUP();
    return himem.CXDUM(himem.*which);
  }
};

// With the user's heave period and 5 % of critical damping, the heave
// response at resonance is 1/(2 x 0.05) = 10 times the static one.
TEST_F(ShipResponses, UserDampedHeaveAtResonance) {
  SHPCHR();
  tpcm.v1.LHVPRD = 1;
  tpcm.v1.LHVDMP = 1;
  tpcm.v1.HVDAMP = 5.0f;
  himem.WH = wavcom.W(5);
  himem.RAOANG(1) = 0.0f;
  wavcom.IRAO = 1;
  slot(5, &HIMEM::LHV) = 1.0f;
  SHPRAO();
  EXPECT_NEAR(std::abs(slot(5, &HIMEM::LHV)), 10.0f, 1e-4f);
}

// Following waves at the wave speed: finite responses (encounter 1e-10).
TEST_F(ShipResponses, ZeroEncounterFrequencyIsGuarded) {
  SHPCHR();
  himem.RAOANG(1) = 0.0f;
  wavcom.IRAO = 1;
  tpcm.v1.VFWD = wavcom.W(3) / himem.RLDUM(himem.LCNWK + 2);
  std::int32_t pass = 0;
  SHPFRC(pass);
  pass = 5;
  SHPFRC(pass);
  SHPRAO();
  for (auto which : {&HIMEM::LSG, &HIMEM::LSW, &HIMEM::LHV, &HIMEM::LRL, &HIMEM::LPT, &HIMEM::LYA}) {
    EXPECT_TRUE(std::isfinite(slot(3, which).real()));
    EXPECT_TRUE(std::isfinite(slot(3, which).imag()));
  }
}

// Head seas: the heading 1e-10 leaves sway, roll and yaw near 0 and the
// roll damping parameter at CLIN x RMASRT.
TEST_F(ShipResponses, HeadSeas) {
  SHPCHR();
  SHPFRC(0);
  himem.RAOANG(1) = 0.0f;
  wavcom.IRAO = 1;
  SHPFRC(5);
  EXPECT_NEAR(himem.GAMRLI, 0.1f * himem.RMASRT, 1e-7f);
  for (std::int32_t iw = 1; iw <= tpcm.NWP; ++iw) {
    EXPECT_LT(std::abs(slot(iw, &HIMEM::LSW)), 1e-6f) << iw;
    EXPECT_LT(std::abs(slot(iw, &HIMEM::LRL)), 1e-6f) << iw;
    EXPECT_LT(std::abs(slot(iw, &HIMEM::LYA)), 1e-6f) << iw;
    EXPECT_GT(std::abs(slot(iw, &HIMEM::LHV)), 1e-6f) << iw;
  }
}

// Either side of k x DEPTH = 10 (finite-depth and deep-water factors) the
// forces agree: the two forms differ by about e^-20.
TEST_F(ShipResponses, DeepWaterSwitchIsContinuous) {
  SHPCHR();
  SHPFRC(0);
  himem.RAOANG(1) = 30.0f;
  wavcom.IRAO = 1;
  const float k10 = 10.0f / tpcm.DEPTH;
  himem.RLDUM(himem.LCNWK) = k10;
  himem.RLDUM(himem.LCNWK + 1) = k10 * 1.00001f;
  himem.RLDUM(himem.LCNW + 1) = himem.RLDUM(himem.LCNW);
  SHPFRC(5);
  for (auto which : {&HIMEM::LSG, &HIMEM::LSW, &HIMEM::LHV, &HIMEM::LRL, &HIMEM::LPT, &HIMEM::LYA}) {
    const cf a = slot(1, which), b = slot(2, which);
    EXPECT_LT(std::abs(a - b), 1e-3f * std::abs(a) + 1e-9f);
  }
}

// A bilge radius past the bilge gives a negative bilge factor: counted as 0,
// so the damping stays CLIN x RMASRT.
TEST(ShipRollDamping, NegativeBilgeFactorCountsAsZero) {
  float gam = -1.0f;
  GETGAM(gam, 1.5707964f, 0.1f, 0.8f, 0.05f, 2.0f, -3.0f, 1.85f, 100.0f, 0, 0.0f, 0.0f);
  EXPECT_FLOAT_EQ(gam, 0.1f * 0.8f);
  GETGAM(gam, 1.5707964f, 0.1f, 0.8f, 0.05f, 2.0f, 0.5f, 1.85f, 100.0f, 0, 0.0f, 0.0f);
  const float t1 = (0.576f + 0.424f * std::sqrt(1.0f + 4.0f * 0.05f * 2.0f * 0.5f * 1.85f / (0.01f * 0.8f))) * 0.08f;
  EXPECT_NEAR(gam, t1, 1e-6f);
}

// The failures: the box that cannot be found (error index 2 after the
// doublings), then a pause and a stop; the beam warning and its prompt; the
// suspicious box told once, prompted every time.
TEST_F(ShipBox, BoxNotFoundStops) {
  tpcm.v1.DISPL = 640.0f * 1e6f;
  session.keyboard({""});
  EXPECT_EQ(testing::stop_status([] { SHPCHR(); }), platform::kExitError);
  EXPECT_NE(session.screen().find(" ++> Equivalent box determination failure;\n"
                                  "     recheck vessel hydrostatics (especially KML, KMT) and retry\n"
                                  "     Error Index =     2\n \n Press <RETURN> to continue: "),
            std::string::npos)
      << session.screen();
}

// A water density far out of range leaves a box of no length, whose added
// masses Lamb's integral cannot give: a stop with its message, before any
// integration (each would take the integral's whole interval limit).
TEST_F(ShipBox, BoxTooEccentricForItsAddedMassStops) {
  tpcm.DWATR = 1e30f;
  session.keyboard({"", "", "", ""});
  EXPECT_EQ(testing::stop_status([] { SHPCHR(); }), platform::kExitError);
  EXPECT_NE(session.screen().find(" ++> The equivalent box is too eccentric for its added mass to be computed;\n"
                                  "     recheck vessel hydrostatics and the water density\n"),
            std::string::npos)
      << session.screen();
}

TEST_F(ShipBox, BeamOverLengthWarnsAndAsks) {
  std::swap(tpcm.v1.VKMT, tpcm.v1.VKML);
  session.keyboard({"A"});
  EXPECT_EQ(testing::stop_status([] { SHPCHR(); }), platform::kExitOk);
  EXPECT_NE(session.screen().find(" ++> Warning: equivalent box beam exceeds length;\n"
                                  " --> Pitch/roll damping estimates may be compromised.\n"),
            std::string::npos);
}

TEST_F(ShipBox, SuspiciousBoxToldOnceAskedEveryTime) {
  tpcm.v1.AWP = 3000.0f;
  session.keyboard({"", ""});
  SHPCHR();
  SHPCHR();
  EXPECT_EQ(testing::count_of(session.screen(), " ++> Suspicious equivalent box\n"
                                                " --> Re-check input data and retry or proceed at risk...\n"),
            1u);
  EXPECT_EQ(testing::count_of(session.screen(), "to abort or Press <RETURN> to continue: "), 2u);
  EXPECT_EQ(session.keys_left(), 0u);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
