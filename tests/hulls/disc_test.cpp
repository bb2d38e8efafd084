// The disc buoy: its curve fits, its equivalent cylinder, the driving forces
// through the removable singularity at k R = pi/2, the refusal of a case
// without a regular wave, the prompt of the moored iteration, and the
// jack-up placeholders.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include "hulls/common.hpp"
#include "hulls/disc_fits.hpp"
#include "hulls/dskchr.hpp"
#include "hulls/dskfrc.hpp"
#include "hulls/dskrao.hpp"
#include "hulls/hull_table.hpp"
#include "hulls/jackup.hpp"
#include "records/codes.hpp"
#include "records/himem.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "spectra/indices.hpp"
#include "spectra/wave_grid.hpp"
#include "hulls/hull_cases.hpp"
#include "support/capture_unit.hpp"
#include "support/check_messages.hpp"
#include "support/console_session.hpp"
#include "support/stops.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using cf = std::complex<float>;

TEST(DiscFits, ValuesAtTheEnds) {
  EXPECT_FLOAT_EQ(HMASD(0.0f), 2.7f);
  EXPECT_FLOAT_EQ(PMASD(0.0f), 0.199f);
  EXPECT_NEAR(HDMPD(1.0f), 0.91361505f, 1e-6f);  // 4.92/2^2.429 (mpmath)
  EXPECT_EQ(HDMPD(0.0f), 0.0f);
  EXPECT_EQ(RMASD(0.7f), PMASD(0.7f));
  EXPECT_EQ(RDMPD(0.7f), PDMPD(0.7f));
  EXPECT_NEAR(SDMPD(2.0f), 0.181f * 4.0f * std::exp(-1.6f), 1e-7f);
}

// The disc buoy in English units, a regular wave of 6 ft.
void disc_buoy() {
  tpcm.NUNTS = kUnitsEnglish;
  tpcm.DWATR = 64.0f;
  tpcm.SLPHT = 6.0f;
  testing::disc_buoy();
  wavcom.RHOWTR = 64.0f / 32.152f;
  wavcom.DURFAC = 1.86f;
  himem.EPS = 1e-5f;
}

class DiscBuoy : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::set_periods(3.0f, 0.5f, 40);
    testing::lay_out_grid(500.0f);
    tpcm.EDUNIT = platform::kScreenUnit;
    disc_buoy();
  }
  cf& slot(std::int32_t iw, std::int32_t HIMEM::*which) {
    himem.IW = iw;
    INDXUP();
    return himem.CXDUM(himem.*which);
  }
  testing::ConsoleSession session;
};

TEST_F(DiscBuoy, EquivalentCylinderAndNoYawDamping) {
  himem.GAMYAW = 0.3f;
  DSKCHR();
  EXPECT_NEAR(himem.R, 20.0f, 1e-5f);
  EXPECT_NEAR(himem.EDRAFT, 10.0f, 1e-4f);
  EXPECT_NEAR(himem.GML, 7.0f, 1e-4f);
  EXPECT_EQ(himem.GAMYAW, 0.0f);
  EXPECT_GT(himem.WH, 0.0f);
  EXPECT_EQ(session.screen(), "");
}

// Wave numbers just below, at and just above k R = pi/2: the run goes on,
// and the forces at pi/2 are the mean of their neighbours.
TEST_F(DiscBuoy, ForcesAreContinuousThroughHalfPi) {
  DSKCHR();
  DSKFRC(kCharacteristicsPass);
  himem.R = 16.0f;
  const float k = kHalfPi / 16.0f;
  himem.RLDUM(himem.LCNWK) = k * 0.999f;
  himem.RLDUM(himem.LCNWK + 1) = k;
  himem.RLDUM(himem.LCNWK + 2) = k * 1.001f;
  for (int i = 1; i <= 2; ++i) himem.RLDUM(himem.LCNW + i) = himem.RLDUM(himem.LCNW);
  himem.RAOANG(1) = 30.0f;
  wavcom.IRAO = 1;
  ASSERT_EQ(testing::stop_status([] { DSKFRC(kResponsePass); }), testing::kNoStop) << session.screen();
  for (auto which : {&HIMEM::LSG, &HIMEM::LSW, &HIMEM::LHV, &HIMEM::LRL, &HIMEM::LPT}) {
    const cf below = slot(1, which), at = slot(2, which), above = slot(3, which);
    EXPECT_TRUE(std::isfinite(at.real()) && std::isfinite(at.imag()));
    EXPECT_LT(std::abs(at - 0.5f * (below + above)), 1e-4f * std::abs(at) + 1e-7f);
    EXPECT_LT(std::abs(below - above), 2e-2f * std::abs(at) + 1e-7f);
  }
}

// Without a regular wave the quasi-linear damping has no wave to size it:
// the message, a pause and a failed run. The same with mooring feedback and
// no current drag area.
TEST_F(DiscBuoy, NeedsAWaveAndADragArea) {
  DSKCHR();
  struct Case {
    float slpht;
    std::int32_t morfbk;
    float xcurar;
  };
  for (const Case c : {Case{0.0f, 0, 0.0f}, Case{6.0f, 1, 0.0f}}) {
    tpcm.SLPHT = c.slpht;
    tpcm.v1.MORFBK = c.morfbk;
    tpcm.v1.XCURAR = c.xcurar;
    session.keyboard({""});
    EXPECT_EQ(testing::stop_status([] { DSKFRC(kCharacteristicsPass); }), platform::kExitError);
    EXPECT_EQ(session.screen(),
              "\n ++> Disc buoy needs a nonzero regular wave and current drag area.\n\n"
              " \n Press <RETURN> to continue: \n");
  }
}

// Following waves at the wave speed: finite responses.
TEST_F(DiscBuoy, ZeroEncounterFrequencyIsGuarded) {
  DSKCHR();
  DSKFRC(kCharacteristicsPass);
  himem.RAOANG(1) = 0.0f;
  wavcom.IRAO = 1;
  tpcm.v1.VFWD = wavcom.W(4) / himem.RLDUM(himem.LCNWK + 3);
  DSKFRC(kResponsePass);
  DSKRAO();
  for (auto which : {&HIMEM::LSG, &HIMEM::LSW, &HIMEM::LHV, &HIMEM::LRL, &HIMEM::LPT, &HIMEM::LYA})
    EXPECT_TRUE(std::isfinite(std::abs(slot(4, which))));
}

// The same buoy with a keel in English units and in metric units (lengths x
// 0.3048, water 64 lb/ft^3 = 1025.18 kg/m^3, a 6-ft regular wave): the keel's
// added mass is attenuated from 2.7 ft above the draft in both, so the
// natural frequencies, the quasi-linear damping and the normalised forces of
// every frequency agree. A shift of 2.7 m would place it 0.35 m below the
// surface instead of 2.23 m and change the forces by tens of percent.
struct KeelBuoy {
  float WH, WP, WR, GAMHEV, GAMPIT, GAMROL;  // rad/s and ratios
  std::vector<cf> forces;                    // heave, roll, pitch, surge, sway of each frequency
};

KeelBuoy keel_buoy(std::int32_t units) {
  const bool metric = units == kUnitsMetric;
  const float s = metric ? 0.3048f : 1.0f;
  testing::set_periods(3.0f, 0.5f, 40);
  testing::lay_out_grid(500.0f * s, units);
  tpcm.EDUNIT = platform::kScreenUnit;
  tpcm.DWATR = metric ? 1025.18f : 64.0f;
  tpcm.SLPHT = 6.0f * s;
  testing::disc_buoy(s);
  VesselBlock& v = tpcm.v1;
  v.LKEEL = 1;
  v.RKEEL = 4.0f * s;
  v.DKEEL = 8.0f * s;
  wavcom.RHOWTR = tpcm.DWATR / wavcom.G;
  wavcom.DURFAC = 1.86f;
  himem.EPS = 1e-5f;
  DSKCHR();
  DSKFRC(kCharacteristicsPass);
  KeelBuoy b{himem.WH, himem.WP, himem.WR, himem.GAMHEV, himem.GAMPIT, himem.GAMROL, {}};
  himem.RAOANG(1) = 30.0f;
  wavcom.IRAO = 1;
  DSKFRC(kResponsePass);
  for (std::int32_t iw = 1; iw <= tpcm.NWP; ++iw) {
    himem.IW = iw;
    INDXUP();
    for (std::int32_t at : {himem.LHV, himem.LRL, himem.LPT, himem.LSG, himem.LSW}) b.forces.push_back(himem.CXDUM(at));
  }
  return b;
}

TEST(DiscBuoyKeel, EnglishAndMetricBuoysAreOneBuoy) {
  testing::ConsoleSession session;
  const KeelBuoy english = keel_buoy(kUnitsEnglish);
  const KeelBuoy metric = keel_buoy(kUnitsMetric);
  // The moored-period iteration stops within 1 % of its frequencies, so the
  // two runs may stop a fraction of that apart; each mode's forces are
  // compared with 1 % of their largest magnitude.
  const auto near = [](float a, float b) { return std::abs(a - b) <= 0.01f * std::abs(b); };
  EXPECT_PRED2(near, metric.WH, english.WH);
  EXPECT_PRED2(near, metric.WP, english.WP);
  EXPECT_PRED2(near, metric.WR, english.WR);
  EXPECT_PRED2(near, metric.GAMHEV, english.GAMHEV);
  EXPECT_PRED2(near, metric.GAMPIT, english.GAMPIT);
  EXPECT_PRED2(near, metric.GAMROL, english.GAMROL);
  ASSERT_EQ(metric.forces.size(), english.forces.size());
  constexpr std::size_t kSlots = 5;
  for (std::size_t slot = 0; slot < kSlots; ++slot) {
    float largest = 0.0f;
    for (std::size_t i = slot; i < english.forces.size(); i += kSlots) {
      largest = std::max(largest, std::abs(english.forces[i]));
    }
    for (std::size_t i = slot; i < english.forces.size(); i += kSlots) {
      EXPECT_LE(std::abs(metric.forces[i] - english.forces[i]), 0.01f * largest)
          << "frequency " << i / kSlots + 1 << " slot " << slot;
    }
  }
  EXPECT_EQ(session.screen(), "");
}

// The prompt after the third attempt of the moored iteration: 99 keeps the
// estimates, RETURN runs another attempt, A ends the run, another answer
// fails it, as does a silent run.
TEST_F(DiscBuoy, AnotherAttemptPrompt) {
  session.keyboard({"99", ""});
  EXPECT_FALSE(dskchr_another_attempt(3));
  EXPECT_TRUE(dskchr_another_attempt(4));
  EXPECT_NE(session.screen().find("\n ++> Possible iteration failure in DSKCHR period/damping loop.\n\n"
                                  "     Completing attempt #  3\n"
                                  "     Enter 99 to continue with current best estimate OR...\n"),
            std::string::npos)
      << session.screen();
  session.keyboard({"A"});
  EXPECT_EQ(testing::stop_status([] { dskchr_another_attempt(6); }), platform::kExitOk);
  session.keyboard({"1", ""});
  EXPECT_EQ(testing::stop_status([] { dskchr_another_attempt(6); }), platform::kExitError);
  tpcm.EDUNIT = platform::kDiagnosticsUnit;
  testing::CapturedUnit diagnostics(platform::kDiagnosticsUnit);
  EXPECT_EQ(testing::stop_status([] { dskchr_another_attempt(7); }), platform::kExitError);
}

// The jack-up has no model: each operation says so and the run fails; a
// silent run does not wait.
TEST(JackupPlaceholders, FailTheRun) {
  testing::ConsoleSession session;
  struct Case {
    const char* name;
    void (*op)();
  };
  const Case cases[] = {{"JCKCHR", [] { JCKCHR(); }}, {"JCKFRC", [] { JCKFRC(0); }}, {"JCKRAO", [] { JCKRAO(); }},
                        {"JCKSUM", [] { JCKSUM(); }}, {"JCKOUT", [] { JCKOUT(); }}};
  for (const Case& c : cases) {
    tpcm.EDUNIT = platform::kScreenUnit;
    session.keyboard({""});
    EXPECT_EQ(testing::stop_status(c.op), platform::kExitError) << c.name;
    EXPECT_EQ(session.keys_left(), 0u) << c.name;
    EXPECT_EQ(session.screen(),
              "  ++> You are in an inoperative vessel utility file!\n      Press <Return> to quit\n\n")
        << c.name;
    tpcm.EDUNIT = platform::kDiagnosticsUnit;
    session.keyboard({});
    EXPECT_EQ(testing::stop_status(c.op), platform::kExitError) << c.name;
  }
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
