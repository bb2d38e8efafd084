// The square-law stage: totals from positioning and the user's damping,
// variances divided by the total, and the square-law damping from the root
// of the cubic c s^3 + s^2 - V, whose root satisfies s^2 = V T / (T + Q)
// with Q = T c s (c 1 and V 2 give s 1 exactly: Q = T, variances halved);
// the "99" dialogue of a root search that does not converge.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "lowfreq/qdynam_work.hpp"
#include "lowfreq/square_law.hpp"
#include "platform/units.hpp"
#include "records/codes.hpp"
#include "records/equilb.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "support/check_messages.hpp"
#include "support/console_session.hpp"
#include "support/stops.hpp"
#include "util/creator_codes.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::ConsoleSession;
using testing::stop_status;

constexpr float kPi = 3.1415927f;
constexpr float kG = 32.174f;
constexpr float kDwatr = 64.0f;
// Hull constant 0.0006 x DWATR x TCURCF / G (TCURCF 1).
constexpr float kHullPerArea = 0.0006f * kDwatr / kG;
constexpr float kWaterline = 40.0f;

// The per-source variance slots: wind .. swell drag, user forces 1 to 3.
constexpr int kSourceSlots[] = {15, 16, 17, 18, 19, 20, 31, 32, 33};

class SquareLaw : public ::testing::Test {
 protected:
  void SetUp() override {
    TPCM& t = tpcm;
    t.CREATR = kCreatorHarlox;
    t.EDUNIT = platform::kScreenUnit;
    t.DWATR = kDwatr;
    t.NLIN = 0;  // no lines: no line drag
    t.v1.CURFAC = 1.0f;
    t.v1.LWL = kWaterline;
    wavcom.G = kG;
    // Hull terms seen head-on (surge) and beam-on (sway) at RELANG pi.
    w.RELANG = kPi;
    w.SPMARM = 1.0f;
    w.SPMARM2 = 1.0f;
    // Every horizontal mode damped, with no response unless a test says so.
    for (int mode = 1; mode <= 3; ++mode) set_mode(mode, 1.0f, 0.0f);
  }
  // A mode with total damping T, unit mass, and per-source terms (before
  // division) that sum to V T, split between wind and user force 1.
  static void set_mode(int mode, float T, float V) {
    auto& r = equilb.mode_record(mode);
    r(10) = T;
    r(23) = 1.0f;
    r(15) = 0.6f * V * T;
    r(31) = 0.4f * V * T;
  }
  QdynamWork w;
  ConsoleSession s_;
};

TEST_F(SquareLaw, CubicReadsItsCoefficientsFromTheRecord) {
  equilb.CYQTP = 1.0f;
  equilb.VARYTP = 2.0f;
  EXPECT_EQ(CUBIC(1.0f), 0.0f);
  EXPECT_EQ(CUBIC(0.0f), -2.0f);
  EXPECT_EQ(CUBIC(2.0f), 10.0f);  // 3V + 8 c V^1.5 at 2 sqrt(V)
}

// Hull areas that give c = 1 for a mode of unit mass at T = 0.5 (H = 0.5).
TEST_F(SquareLaw, EachHorizontalModeHalvesItsVariancesWhenCubicRootIsOne) {
  constexpr float T = 0.5f;
  VesselBlock& v = tpcm.v1;
  v.XCURAR = 0.5f / kHullPerArea;  // surge: the head-on area
  v.YCURAR = 0.5f / kHullPerArea;  // sway: the beam-on area
  // Yaw's hull term needs another beam-on area: it takes the user's damping
  // here and has a case of its own.
  v.LYWLFD = 1;
  v.YWLFDP = 25.0f;
  for (int mode = 1; mode <= 2; ++mode) set_mode(mode, T, 2.0f);
  square_law_stage(w);
  const EQUILB& e = equilb;
  for (int mode = 1; mode <= 2; ++mode) {
    SCOPED_TRACE(mode);
    const auto& r = e.mode_record(mode);
    // s = 1 to the search's 0.01: VARTOT = 2 / (1 + s), E = T (1 + s).
    EXPECT_NEAR(r(11), T, 0.01f * T);        // square-law damping Q = T c s
    EXPECT_EQ(r(12), 0.0f);                  // no lines: no line share
    EXPECT_NEAR(r(13), 2.0f * T, 0.01f * T);  // equivalent damping
    EXPECT_NEAR(r(14), 1.0f, 0.005f);         // total variance s^2
    EXPECT_NEAR(r(15), 0.6f, 0.003f);         // VARRAT 0.5 on each term
    EXPECT_NEAR(r(31), 0.4f, 0.002f);
    EXPECT_NEAR(r(15) + r(31), r(14), 1e-6f);
  }
  EXPECT_NEAR(e.CYQTP, 1.0f, 1e-5f);  // the last mode solved
  EXPECT_NEAR(e.VARYTP, 2.0f, 1e-6f);
}

TEST_F(SquareLaw, YawHullTermOnAQuarterOfTheWaterline) {
  constexpr float T = 0.5f;
  const float quarter = 0.25f * kWaterline;
  tpcm.v1.YCURAR = 0.5f * kG / (0.0012f * kDwatr * quarter * quarter * quarter);
  tpcm.v1.LSGLFD = 1;
  tpcm.v1.SGLFDP = 25.0f;
  tpcm.v1.LSWLFD = 1;
  tpcm.v1.SWLFDP = 25.0f;
  set_mode(3, T, 2.0f);
  square_law_stage(w);
  EXPECT_NEAR(equilb.CYQTP, 1.0f, 1e-5f);
  EXPECT_NEAR(equilb.GAMQHI(), T, 0.01f * T);
  EXPECT_NEAR(equilb.EVRHI(), 1.0f, 0.005f);
}

TEST_F(SquareLaw, SinglePointSwayTermsGrowWithTheArm) {
  // H = 0.0006 DWATR TCURCF YCURAR SPMARM^3 / G.
  constexpr float T = 0.5f;
  tpcm.v1.LSPM = 1;
  w.SPMARM = 2.0f;
  w.SPMARM2 = 4.0f;
  tpcm.v1.YCURAR = 0.5f / (kHullPerArea * 8.0f);
  tpcm.v1.LSGLFD = 1;
  tpcm.v1.SGLFDP = 25.0f;
  tpcm.v1.LYWLFD = 1;
  tpcm.v1.YWLFDP = 25.0f;
  set_mode(2, T, 2.0f);
  square_law_stage(w);
  EXPECT_NEAR(equilb.CYQTP, 1.0f, 1e-5f);
  EXPECT_NEAR(equilb.EGMLO(), 2.0f * T, 0.01f * T);
  EXPECT_NEAR(equilb.EVRLO(), 1.0f, 0.005f);
}

TEST_F(SquareLaw, NoDragLeavesTheLinearVariance) {
  // c = 0: the root is sqrt(V), Q = 0, variances as divided by the total.
  for (int mode = 1; mode <= 3; ++mode) set_mode(mode, 0.25f, 3.0f);
  square_law_stage(w);
  for (int mode = 1; mode <= 3; ++mode) {
    SCOPED_TRACE(mode);
    const auto& r = equilb.mode_record(mode);
    EXPECT_EQ(r(11), 0.0f);
    EXPECT_EQ(r(12), 0.0f);
    EXPECT_EQ(r(13), 0.25f);
    EXPECT_NEAR(r(14), 3.0f, 1e-6f);
  }
}

TEST_F(SquareLaw, UserDampingReplacesTheComputedTotal) {
  // Surge at 10 percent of critical: total 0.2 whatever positioning adds; no
  // square-law damping, variances divided by 0.2 only (for a unit white-noise
  // term pi S / (2 M^2 w^3) = 1 that is sigma^2 = pi S / (2 k c)).
  VesselBlock& v = tpcm.v1;
  v.XCURAR = 1000.0f;
  v.LSGLFD = 1;
  v.SGLFDP = 10.0f;
  v.DPRFLG = 1;
  v.DPXDMP = 30.0f;
  set_mode(1, 0.7f, 1.0f);  // terms 0.42 and 0.28
  equilb.GAMQSG() = 9.0f;
  equilb.GMLNSG() = 9.0f;
  square_law_stage(w);
  const EQUILB& e = equilb;
  EXPECT_FLOAT_EQ(e.GAMTOT(), 0.2f);
  EXPECT_FLOAT_EQ(e.EGMSG(), 0.2f);
  EXPECT_EQ(e.GAMQSG(), 0.0f);
  EXPECT_EQ(e.GMLNSG(), 0.0f);
  EXPECT_FLOAT_EQ(e.VARWND(), 2.1f);
  EXPECT_FLOAT_EQ(e.VR1UF1(), 1.4f);
  EXPECT_FLOAT_EQ(e.VARTOT(), 3.5f);
}

TEST_F(SquareLaw, PositioningDampingByTheLowestBits) {
  struct Case {
    const char* what;
    std::int32_t DPRFLG, DPAFLG;
    float surge, sway, yaw;  // totals after the stage
  };
  const Case cases[] = {
      {"none", 0, 0, 0.1f, 0.2f, 0.3f},
      {"position control", 1, 0, 0.1f + 0.4f, 0.2f + 0.6f, 0.3f},
      {"heading control", 0, 3, 0.1f, 0.2f, 0.3f + 1.0f},
      {"only higher bits", 2, 2, 0.1f, 0.2f, 0.3f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    VesselBlock& v = tpcm.v1;
    v.DPRFLG = c.DPRFLG;
    v.DPAFLG = c.DPAFLG;
    v.DPXDMP = 20.0f;
    v.DPYDMP = 30.0f;
    v.DPADMP = 50.0f;
    set_mode(1, 0.1f, 0.0f);
    set_mode(2, 0.2f, 0.0f);
    set_mode(3, 0.3f, 0.0f);
    square_law_stage(w);
    EXPECT_FLOAT_EQ(equilb.GAMTOT(), c.surge);
    EXPECT_FLOAT_EQ(equilb.GMTOT2(), c.sway);
    EXPECT_FLOAT_EQ(equilb.GMTOT3(), c.yaw);
    // Zero variance: no square-law damping, equivalent = total.
    EXPECT_EQ(equilb.GAMQSG(), 0.0f);
    EXPECT_FLOAT_EQ(equilb.EGMHI(), c.yaw);
  }
}

TEST_F(SquareLaw, RollAndPitchOnlyForASpar) {
  tpcm.CREATR = kCreatorSpar;
  tpcm.v1.DPRFLG = 1;
  tpcm.v1.DPAFLG = 1;
  tpcm.v1.LPTDMP = 1;
  tpcm.v1.PTDAMP = 5.0f;
  set_mode(4, 0.5f, 2.0f);
  set_mode(5, 0.5f, 2.0f);
  square_law_stage(w);
  // Roll: no positioning, divided by its own total, no square-law damping.
  EXPECT_EQ(equilb.GMTOT4(), 0.5f);
  EXPECT_EQ(equilb.EGM4(), 0.5f);
  EXPECT_NEAR(equilb.EVR4(), 2.0f, 1e-6f);
  // Pitch: the user's 5 percent.
  EXPECT_FLOAT_EQ(equilb.GMTOT5(), 0.1f);
  EXPECT_NEAR(equilb.EVR5(), 10.0f, 1e-5f);

  // Any other creator leaves them as they were.
  reset_equilb();
  tpcm.CREATR = kCreatorHarlox;
  for (int mode = 1; mode <= 3; ++mode) set_mode(mode, 1.0f, 0.0f);
  set_mode(4, 0.5f, 2.0f);
  square_law_stage(w);
  EXPECT_EQ(equilb.EVR4(), 0.0f);
  EXPECT_EQ(equilb.EGM4(), 0.0f);
  EXPECT_FLOAT_EQ(equilb.VRWND4(), 0.6f);
}

TEST_F(SquareLaw, SwayYawWithoutResponseTakesNoSquareLawDamping) {
  tpcm.v1.YCURAR = 1000.0f;
  set_mode(2, 0.5f, 0.0f);
  equilb.GAMQLO() = 3.0f;
  square_law_stage(w);
  EXPECT_EQ(equilb.GAMQLO(), 0.0f);
  EXPECT_EQ(equilb.GMLNLO(), 0.0f);
  EXPECT_EQ(equilb.EGMLO(), 0.5f);
  EXPECT_EQ(equilb.EVRLO(), 0.0f);
}

// A mode that does not swing (a calm tow continued past its infinite sway
// period): no damping and no variance give zeros, never 0/0.
TEST_F(SquareLaw, AModeWithoutDampingOrResponseStaysZero) {
  tpcm.v1.XCURAR = tpcm.v1.YCURAR = 1000.0f;
  for (int mode = 1; mode <= 3; ++mode) set_mode(mode, 0.0f, 0.0f);
  square_law_stage(w);
  // Damped but without response: the root is 0, no square-law damping.
  for (int mode = 1; mode <= 3; ++mode) {
    auto& r = equilb.mode_record(mode);
    EXPECT_EQ(r(11), 0.0f) << mode;
  }
  set_mode(1, 0.5f, 0.0f);
  square_law_stage(w);
  EXPECT_EQ(equilb.GAMQSG(), 0.0f);
  EXPECT_EQ(equilb.EGMSG(), 0.5f);
  EXPECT_EQ(equilb.VARTOT(), 0.0f);
  set_mode(1, 0.0f, 0.0f);
  square_law_stage(w);
  for (int mode = 1; mode <= 3; ++mode) {
    const auto& r = equilb.mode_record(mode);
    for (int word : {11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 31, 32, 33}) {
      EXPECT_EQ(r(word), 0.0f) << mode << " " << word;
    }
  }
}

// A variance of a million, whose cubic's terms at the root are rounded to
// more than the search's fixed tolerance of 0.01 in 32-bit reals (a strong
// current spectrum), converges to the root of s^3 + s^2 = 1e6 (c = 1 at T =
// 0.5), where the fixed tolerance stopped in the failure dialogue.
TEST_F(SquareLaw, AVarianceOfAMillionConvergesToItsRoot) {
  tpcm.v1.XCURAR = 0.5f / kHullPerArea;
  set_mode(1, 0.5f, 1.0e6f);
  square_law_stage(w);
  constexpr double kRoot = 99.6677753086693;  // Newton's iteration in double
  const auto& r = equilb.mode_record(1);
  EXPECT_NEAR(r(11), 0.5 * kRoot, 1e-3);                        // Q = T c s
  EXPECT_NEAR(r(14), 1.0e6 * 0.5 / (0.5 + 0.5 * kRoot), 1e-2);  // V T / (T + Q)
}

// A square-law coefficient that is no finite number (an infinite hull
// area) never converges: the failure dialogue.
class SquareLawFailure : public SquareLaw {
 protected:
  void SetUp() override {
    SquareLaw::SetUp();
    tpcm.v1.XCURAR = std::numeric_limits<float>::infinity();
    set_mode(1, 0.5f, 1.0e6f);
  }
};

constexpr std::string_view kFailureMessage =
    "\n"
    " ++> Convergence failure In TISKAR/QDYNAM square-law damping algorithms...\n"
    "     Check data file and rerun simulation OR input 99 after\n"
    "     \"<<RETURN>> to continue:\" Prompt for additional iterations\n"
    "\n";

TEST_F(SquareLawFailure, NinetyNineAsksForMoreAnyOtherAnswerStops) {
  struct Case {
    const char* what;
    std::vector<std::string> keys;
    std::size_t prompts;
  };
  const Case cases[] = {
      {"RETURN", {""}, 1},
      {"another number", {"98"}, 1},
      {"the abort letter", {"A"}, 1},
      {"99, then RETURN", {"99", ""}, 2},
      {"99 twice, then 1", {"99", "99", "1"}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    s_.keyboard(c.keys);
    EXPECT_EQ(stop_status([&] { square_law_stage(w); }), platform::kExitError);
    EXPECT_EQ(testing::count_of(s_.screen(), kFailureMessage), c.prompts);
    EXPECT_EQ(s_.keys_left(), 0u);
  }
}

TEST_F(SquareLawFailure, SilentRunStopsWithoutAsking) {
  platform::units().open(platform::kDiagnosticsUnit, "Diagnostics.ktxt", platform::Form::Formatted,
                         platform::Disp::Replace);
  tpcm.EDUNIT = platform::kDiagnosticsUnit;
  s_.keyboard({"99"});
  EXPECT_EQ(stop_status([&] { square_law_stage(w); }), platform::kExitError);
  EXPECT_EQ(s_.keys_left(), 1u);
  EXPECT_EQ(ConsoleSession::read_file(s_.dir() / "Diagnostics.ktxt"), kFailureMessage);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
