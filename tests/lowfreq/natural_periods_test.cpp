// Natural periods and modes of the slow-drift motion against closed forms:
// the coupled sway-yaw roots of K x = w^2 M x, the compound pendulum and its
// arm from the mooring point moored by either end, the two-mass chain of a
// hawser-moored tanker, the surge period of a tow on a linear towline, the
// springs of an isotropic spread along any offset direction and in both unit
// systems, and the infinite-period prompt of a case without lines.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "lowfreq/natural_periods.hpp"
#include "lowfreq/qdynam_work.hpp"
#include "lowfreq/towline_case.hpp"
#include "platform/units.hpp"
#include "records/codes.hpp"
#include "records/equilb.hpp"
#include "records/ergcom.hpp"
#include "records/himem.hpp"
#include "records/lincom.hpp"
#include "records/pascom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "support/capture_unit.hpp"
#include "support/check_messages.hpp"
#include "support/console_session.hpp"
#include "support/linear_line_tables.hpp"
#include "support/stops.hpp"
#include "util/creator_codes.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kG = 32.152f;

// A vessel of unit mass and unit virtual-mass coefficients (a semisubmersible-
// like hull keeps the coefficients it is given) under a single-point mooring.
void unit_mass_single_point(float ygyr, float yawarm) {
  TPCM& t = tpcm;
  t.EDUNIT = platform::kScreenUnit;
  t.CREATR = kCreatorSpm;
  t.v1.LSPM = 1;
  t.v1.VESTYP = kHullSemi;
  t.v1.SEMI_LIKE = 1;
  t.v1.TDISPL() = kG;
  t.v1.YGYR = ygyr;
  wavcom.G = kG;
  pascom.CMSRG = pascom.CMSWY = pascom.CMYAW = 1.0f;
  equilb.ISTAB = 1;
  equilb.YAWARM = yawarm;
  equilb.EMSURG() = 1.0f;
  equilb.EMILO() = 1.0f;
  equilb.EMIHI() = ygyr * ygyr;
}

// The unit vessel with gyradius and arm 1 on springs 4 (surge), 1 (sway)
// and 2 (yaw).
void coupled_unit_case() {
  unit_mass_single_point(1.0f, 1.0f);
  ergcom.SPRNGX = 4.0f;
  ergcom.SPRNGY = 1.0f;
  ergcom.SPRNGZ = 2.0f;
}

// Sway-yaw about the mooring point with m = r = a = 1, k_y = 1, k_psi = 2:
// M = [[1, 1], [1, 2]], K = diag(1, 2), so w^2 = 2 -+ sqrt(2).
TEST(NaturalFrequencies, CoupledSwayYawRootsAreTheEigenvaluesOfKxEqualsW2Mx) {
  coupled_unit_case();
  equilb.FTOT(1) = 1.0f;
  QdynamWork w;
  natural_frequencies(w);
  EXPECT_NEAR(equilb.WSURG(), 2.0f, 1e-6f);
  EXPECT_NEAR(equilb.WYAWHI(), 1.847759f, 2e-6f);
  EXPECT_NEAR(equilb.WYAWLO(), 0.765367f, 2e-6f);
  // Mode 2 becomes the swing about the mooring point, r^2 + arm^2.
  EXPECT_NEAR(equilb.EMILO(), 2.0f, 1e-6f);
  EXPECT_NEAR(ergcom.SPRNGZ, 1.847759f * 1.847759f * 1.0f, 1e-5f);
  EXPECT_NEAR(ergcom.SPRNGY, w.WCOMP * w.WCOMP * 2.0f, 1e-6f);
}

// Without an arm the modes uncouple: the roots are sqrt(k_y / m) and
// sqrt(k_psi / I), the larger one the high mode.
TEST(NaturalFrequencies, NoArmUncouplesSwayAndYaw) {
  unit_mass_single_point(2.0f, 0.0f);
  ergcom.SPRNGY = 9.0f;   // sqrt(9 / 1) = 3
  ergcom.SPRNGZ = 4.0f;   // sqrt(4 / 4) = 1
  equilb.FTOT(1) = 1.0f;
  QdynamWork w;
  natural_frequencies(w);
  EXPECT_NEAR(equilb.WYAWHI(), 3.0f, 1e-6f);
  EXPECT_NEAR(equilb.WYAWLO(), 1.0f, 1e-6f);
}

// The compound pendulum of length L = |arm - offset| (law of cosines: arm 30
// and offset 40 at right angles give 50) and radius of gyration r = 20 under
// a force of 0.1 per unit mass: w = sqrt(g L / (r^2 + L^2)).
TEST(NaturalFrequencies, CompoundPendulumOfTheMeanForce) {
  unit_mass_single_point(20.0f, 30.0f);
  ergcom.SPRNGY = 1.0f;
  ergcom.SPRNGZ = 1.0f;
  ergcom.REQLIB = 40.0f;
  equilb.VESANG = 0.3f;
  equilb.GOFANG = 0.3f + kPi / 2;
  equilb.FTOT(1) = 0.1f;
  QdynamWork w;
  natural_frequencies(w);
  EXPECT_NEAR(w.SPMARM, 50.0f, 2e-5f);
  EXPECT_NEAR(w.SPMARM2, 2500.0f, 2e-3f);
  EXPECT_NEAR(w.WCOMP, std::sqrt(0.1f * 50.0f / (400.0f + 2500.0f)), 1e-7f);
  EXPECT_NEAR(w.WCOMP, 0.0415227f, 1e-7f);
  EXPECT_NEAR(equilb.EMILO(), 2900.0f, 1e-3f);
  periods_and_mode_constants(w);
  EXPECT_NEAR(equilb.GMODE2(), 2.0f / (2900.0f * 0.0415227f), 1e-6f);
  EXPECT_NEAR(w.GMFAC2, equilb.GMODE2() * 2500.0f, 1e-4f);
  EXPECT_NEAR(w.SWYCST, 2900.0f * 2900.0f * std::pow(0.0415227f, 3.0f), 0.01f);
}

// The swing's arm is the distance from the mooring point (the origin) to
// the centre of gravity, whichever end of the vessel is moored: here from
// the pose's coordinates, the mooring centroid at R along direction beta and
// the centre of gravity YAWARM behind it along the heading psi. The mooring
// point's side is that of its x in vessel axes. A vessel moored by its stern
// and trailing from the mooring point (the anchored tug) has its centre of
// gravity beyond the towpoint, R + |YAWARM|, as a vessel moored by its bow
// and heading toward it has.
TEST(NaturalFrequencies, SwingArmFromTheMooringPointOnEitherSide) {
  struct Pose {
    const char* name;
    float yawarm, reqlib, turn_deg;  // turn: heading psi less the offset's direction beta
    float side;
  };
  const Pose poses[] = {
      {"moored by the bow, heading toward the mooring point", 150.0f, 1644.0f, 180.0f, 1.0f},
      {"moored by the stern, trailing", -55.0f, 1765.0f, 0.0f, -1.0f},
      {"moored by the bow, heading away", 50.0f, 1000.0f, 0.0f, -1.0f},
      {"moored by the stern, heading toward the mooring point", -55.0f, 1000.0f, 180.0f, 1.0f},
      {"moored by the stern, oblique", -55.0f, 200.0f, 60.0f, -1.0f},
      {"moored by the bow, oblique", 150.0f, 300.0f, 120.0f, 1.0f},
      {"moored by the stern, abeam of the mooring point", -30.0f, 40.0f, -90.0f, -1.0f},
  };
  const double beta = 0.7;
  for (const Pose& p : poses) {
    SCOPED_TRACE(p.name);
    unit_mass_single_point(20.0f, p.yawarm);
    ergcom.SPRNGY = ergcom.SPRNGZ = 1.0f;
    ergcom.REQLIB = p.reqlib;
    equilb.GOFANG = static_cast<float>(beta);
    const double psi = beta + p.turn_deg * std::numbers::pi / 180.0;
    equilb.VESANG = static_cast<float>(psi);
    equilb.FTOT(1) = 0.1f;
    QdynamWork w;
    natural_frequencies(w);
    const double gx = p.reqlib * std::cos(beta) - p.yawarm * std::cos(psi);
    const double gy = p.reqlib * std::sin(beta) - p.yawarm * std::sin(psi);
    const double arm = std::hypot(gx, gy);
    EXPECT_NEAR(w.SPMARM, arm, 2e-6 * arm);
    EXPECT_NEAR(w.SPMARM2, arm * arm, 4e-6 * arm * arm);
    // The mooring point's x in vessel axes: (0 - G) along the heading.
    EXPECT_EQ(w.SPMSIDE, p.side) << "x " << -(gx * std::cos(psi) + gy * std::sin(psi));
    EXPECT_NEAR(equilb.EMILO(), 400.0 + arm * arm, 4e-6 * (400.0 + arm * arm));
  }
}

// A tanker of unit mass on a unit hawser from a buoy of unit mass on a unit
// mooring: the lower root of w^4 - 3 w^2 + 1 = 0, w = 0.618034. Without the
// hawser arrangement (IARCO not 1) the tanker has the one-mass root.
TEST(NaturalFrequencies, TwoMassChainOfBuoyAndTanker) {
  struct Case {
    std::int32_t iarco;
    float wsurg;
  };
  for (const Case c : {Case{1, 0.618034f}, Case{0, 2.0f}}) {
    unit_mass_single_point(1.0f, 1.0f);
    TPCM& t = tpcm;
    t.CREATR = kCreatorCalmBuoy;
    t.v1.IARCO = c.iarco;
    t.v1.IANC = 0;
    t.v2.VESTYP = kHullSemi;
    t.BDISPL() = kG;
    ergcom.SPRNGX = 4.0f;
    ergcom.SPRNGY = ergcom.SPRNGZ = 1.0f;
    equilb.FTOT(1) = 1.0f;
    QdynamWork w;
    w.CREL = 1.0f;
    w.SREL = 0.0f;
    w.BTSPRX = 1.0f;
    w.SPRBUY = 1.0f;
    natural_frequencies(w);
    EXPECT_NEAR(equilb.WSURG(), c.wsurg, 2e-6f) << c.iarco;
  }
}

// ---- A tow on a linear towline.

constexpr float kTugWeight = 800.0f;
constexpr float kBargeWeight = 5000.0f;
using testing::kBargeOffset;
using testing::kTowK;

// The towline case with a 5000-kip ship-shaped barge and an 800-kip tug.
void tow_with_barge() {
  testing::barge_on_towline();
  VesselBlock& v = tpcm.v1;
  v.VESTYP = kHullShip;
  v.TDISPL() = kBargeWeight;
  v.TLWL() = 250.0f;
  v.TBWL() = 75.0f;
  v.TDRAFT() = 10.0f;
  v.YGYR = 70.0f;
  equilb.REDWGT = kTugWeight * kBargeWeight / (kTugWeight + kBargeWeight);
}

// The surge mass of a tow is that of the reduced weight, so its period is
// 2 pi sqrt(mu / (g k)) = 23.760 s. The towline gives no yaw stiffness (the
// turret turns freely and the sea is calm), so the lower sway-yaw root is 0:
// an infinite sway period, reported, and after RETURN stored as frequency 0
// and no period.
TEST(NaturalPeriodsStage, TowSurgePeriodOnALinearTowline) {
  testing::ConsoleSession session({""});
  tow_with_barge();
  QdynamWork w;
  natural_periods_stage(w);
  const EQUILB& e = equilb;
  EXPECT_NEAR(e.REDWGT, 689.655f, 1e-3f);
  EXPECT_NEAR(e.EMSURG(), 689.655f / kG, 1e-4f);
  EXPECT_NEAR(ergcom.SPRNGX, kTowK, 1.5e-3f);
  EXPECT_NEAR(e.TSURG(), 23.760f, 0.01f);
  EXPECT_NEAR(e.TSURG(), 2 * kPi * std::sqrt(e.EMSURG() / ergcom.SPRNGX), 1e-4f);
  EXPECT_NEAR(e.GAMFAC(), 2.0f / (e.EMSURG() * e.WSURG()), 1e-7f);
  // The static offset lies on the mode-1 axis, behind the tug.
  EXPECT_NEAR(ergcom.SRGOFF, -kBargeOffset, 1e-4f);
  EXPECT_NEAR(ergcom.REQLIB, kBargeOffset, 1e-4f);
  EXPECT_EQ(ergcom.SWYOFF, 0.0f);
  EXPECT_EQ(e.BTORAT, 1.0f);
  const std::string& screen = session.screen();
  EXPECT_EQ(testing::count_of(screen, " ++> Infinite Sway period in QDYNAM"), 1u);
  EXPECT_EQ(testing::count_of(screen, "Infinite Surge"), 0u);
  EXPECT_EQ(e.WYAWLO(), 0.0f);
  EXPECT_EQ(e.TSWAY(), 0.0f);
  EXPECT_TRUE(std::isfinite(e.GMODE2()) && std::isfinite(e.GMODE3()) && std::isfinite(w.GMFAC2));
  // The masses of the barge in the case record use the unturned coefficients.
  EXPECT_NEAR(tpcm.v1.VESMAS, kBargeWeight / kG, 1e-3f);
  EXPECT_GT(pascom.CMSRG, 1.0f);
}

// A tow reaching the stage without a reduced weight is an internal error.
TEST(NaturalPeriodsStage, TowWithoutReducedWeightIsAnInternalError) {
  testing::ConsoleSession session;
  tow_with_barge();
  equilb.REDWGT = 0.0f;
  QdynamWork w;
  EXPECT_EQ(testing::stop_status([&] { natural_periods_stage(w); }), 1);
}

// ---- Springs of an isotropic spread.

// The four-line spread at its centre is isotropic, 2 k + 2 H0 / d0 = 4.2 in
// every direction: the current formulation steps along the offset direction
// and 90 degrees to it, the legacy one along the vessel axes, and both give
// 4.2 whatever the offset direction.
TEST(MooringSprings, IsotropicSpreadGivesItsStiffnessAlongAnyOffsetDirection) {
  struct Case {
    std::int32_t legacy;
    float vofang;
  };
  for (const Case c : {Case{0, 0.0f}, Case{0, 0.6f}, Case{0, -2.5f}, Case{1, 0.6f}, Case{1, -2.5f}}) {
    testing::ConsoleSession session;
    tpcm.CREATR = kCreatorSpreadMooring;
    tpcm.LEGACY_ID = c.legacy;
    tpcm.NLAYER = 1;
    lincom.MIDLYR = 1;
    testing::linear_four_line_spread({100.0f, 2.0f, 1000.0f});
    equilb.VOFANG = c.vofang;
    QdynamWork w;
    mooring_springs(w);
    EXPECT_NEAR(ergcom.SPRNGX, 4.2f, 1.5e-3f) << c.legacy << " " << c.vofang;
    EXPECT_NEAR(ergcom.SPRNGY, 4.2f, 1.5e-3f) << c.legacy << " " << c.vofang;
    EXPECT_NEAR(ergcom.SPRNGZ, 0.0f, 1e-3f);
    EXPECT_EQ(equilb.BTORAT, 1.0f);
  }
}

// The spread's surge spring on a table that stiffens tenfold 0.2 ft beyond
// the lines' pretension distance (rows 0.4 kips apart from 96 kips: 100 kips
// at 1000 ft at 2 kips/ft, 20 kips/ft from 100.4 kips at 1000.2 ft on), in
// English units and in the same spread in metric units: the step of 0.1 ft
// (0.03048 m) stays short of the stiffening and both give 4.2 kips/ft
// (6.25 t/m). A bare step of 0.1 m (0.33 ft) reaches into it: 11.2 kips/ft.
TEST(MooringSprings, OneStepInBothUnitSystems) {
  for (const std::int32_t units : {kUnitsEnglish, kUnitsMetric}) {
    testing::ConsoleSession session;
    const bool metric = units == kUnitsMetric;
    const float ft = metric ? 0.3048f : 1.0f, kip = metric ? 0.45359248f : 1.0f;
    tpcm.NUNTS = units;
    tpcm.CREATR = kCreatorSpreadMooring;
    tpcm.NLAYER = 1;
    lincom.MIDLYR = 1;
    testing::linear_four_line_spread({100.0f * kip, 2.0f * kip / ft, 1000.0f * ft, 90, 0.4f * kip, 96.0f * kip});
    LINCOM& L = lincom;
    constexpr std::int32_t kStiffensAt = 12;
    for (std::int32_t row = kStiffensAt + 1; row <= 90; ++row) {
      L.ANCDST(row, 1, 1) = L.ANCDST(kStiffensAt, 1, 1) + (L.HLOD(row) - L.HLOD(kStiffensAt)) / (20.0f * kip / ft);
    }
    equilb.VOFANG = 0.0f;
    QdynamWork w;
    mooring_springs(w);
    EXPECT_NEAR(ergcom.SPRNGX / (kip / ft), 4.2, 4.2e-3) << (metric ? "metric" : "English");
  }
}

// ---- Virtual masses.

// Ship hulls take the ellipsoid coefficients, a disc buoy has no added yaw
// inertia, a semisubmersible keeps what its characteristics left, any other
// hull has no added mass in surge and sway.
TEST(VirtualMasses, CoefficientsByHullType) {
  struct Case {
    std::int32_t vestyp;
    std::int32_t semi_like;
    bool ellipsoid;
    float cmyaw;  // < 0: not fixed by the case
  };
  for (const Case c : {Case{kHullShip, 0, true, -1.0f}, Case{kHullDiscBuoy, 0, true, 1.0f},
                       Case{kHullSemi, 1, false, 1.7f}, Case{kHullJackup, 0, false, 1.7f}}) {
    tpcm.v1.VESTYP = c.vestyp;
    tpcm.v1.SEMI_LIKE = c.semi_like;
    tpcm.v1.TLWL() = 300.0f;
    tpcm.v1.TBWL() = 60.0f;
    tpcm.v1.TDRAFT() = 15.0f;
    tpcm.v1.TDISPL() = 1000.0f;
    tpcm.v1.YGYR = 75.0f;
    wavcom.G = kG;
    pascom.CMSRG = 1.3f;
    pascom.CMSWY = 1.5f;
    pascom.CMYAW = 1.7f;
    QdynamWork w;
    virtual_mass_coefficients(w);
    if (c.ellipsoid) {
      EXPECT_NEAR(himem.DLRAT, 0.1f, 1e-7f);
      EXPECT_NEAR(himem.BLRAT, 0.2f, 1e-7f);
      EXPECT_NEAR(himem.DBRAT, 0.5f, 1e-7f);
      EXPECT_GT(pascom.CMSRG, 1.0f);
      EXPECT_GT(pascom.CMSWY, pascom.CMSRG);  // a slender hull: more added mass abeam
    } else if (c.semi_like) {
      EXPECT_EQ(pascom.CMSRG, 1.3f);
      EXPECT_EQ(pascom.CMSWY, 1.5f);
    } else {
      EXPECT_EQ(pascom.CMSRG, 1.0f);
      EXPECT_EQ(pascom.CMSWY, 1.0f);
    }
    if (c.cmyaw > 0.0f) {
      EXPECT_EQ(pascom.CMYAW, c.cmyaw) << c.vestyp;
    }
    const float M = 1000.0f / kG;
    EXPECT_NEAR(tpcm.v1.VESMAS, M, 1e-5f);
    EXPECT_NEAR(tpcm.v1.SWYMAS, M * pascom.CMSWY, 1e-4f);
    EXPECT_NEAR(tpcm.v1.YAWMAS, M * pascom.CMYAW * 75.0f * 75.0f, 0.5f);
  }
}

// Mode masses: a tow's surge mass is the reduced weight's, its sway mass
// unturned; elsewhere the coefficients are turned into the offset axes
// (here by 90 degrees: surge and sway exchange).
TEST(VirtualMasses, ModeMassesOfTowAndTurnedCoefficients) {
  for (const std::int32_t creator : {kCreatorHarlox, kCreatorSpm}) {
    tpcm.CREATR = creator;
    tpcm.v1.TDISPL() = kG;
    tpcm.v1.YGYR = 2.0f;
    wavcom.G = kG;
    equilb.REDWGT = 0.5f * kG;
    equilb.ISTAB = 1;
    equilb.TANGLE(1) = 0.0f;
    equilb.SLMANG(1) = kPi / 2;  // RELANG = pi / 2
    pascom.CMSRG = 1.2f;
    pascom.CMSWY = 1.8f;
    pascom.CMYAW = 1.5f;
    QdynamWork w;
    mode_masses(w);
    if (creator == kCreatorHarlox) {
      EXPECT_NEAR(equilb.EMSURG(), 0.5f, 1e-7f);
      EXPECT_NEAR(equilb.EMILO(), 1.8f, 1e-6f);
    } else {
      EXPECT_NEAR(equilb.EMSURG(), 1.8f, 1e-6f);
      EXPECT_NEAR(equilb.EMILO(), 1.2f, 1e-6f);
      EXPECT_NEAR(pascom.CMSRG, 1.8f, 1e-6f);
    }
    EXPECT_NEAR(equilb.EMIHI(), 4.0f * 1.5f, 1e-6f);
  }
}

// ---- The infinite-period prompt.

// No lines and a calm sea: every slow mode is free. Surge, sway and yaw each
// get their message pair, then one prompt: "A" ends the run with 0, RETURN
// goes on with frequency 0 and no period in the records, a silent run stops
// with 1 after the messages.
TEST(InfinitePeriods, NoLinesCalmSea) {
  const std::vector<testing::MessageLines> pairs = {
      {" ++> Infinite Surge period in QDYNAM", "     Check data file before proceeding?", ""},
      {" ++> Infinite Sway period in QDYNAM", "     Check data file before proceeding?", ""},
      {" ++> Infinite Yaw period in QDYNAM", "     Check data file before proceeding?", ""}};
  const std::string prompt = "Enter \"A\" to abort or Press <RETURN> to continue: ";
  struct Case {
    const char* answer;  // nullptr: a silent run
    int status;
  };
  for (const Case c : {Case{"A", 0}, Case{"", testing::kNoStop}, Case{nullptr, 1}}) {
    testing::ConsoleSession session(c.answer ? std::vector<std::string>{c.answer} : std::vector<std::string>{});
    TPCM& t = tpcm;
    t.CREATR = kCreatorSpreadMooring;
    t.NLIN = 0;
    t.v1.VESTYP = kHullShip;
    t.v1.TDISPL() = 1000.0f;
    t.v1.TLWL() = 300.0f;
    t.v1.TBWL() = 60.0f;
    t.v1.TDRAFT() = 15.0f;
    t.v1.YGYR = 75.0f;
    wavcom.G = kG;
    equilb.ISTAB = 1;
    t.EDUNIT = c.answer ? platform::kScreenUnit : platform::kDiagnosticsUnit;
    std::unique_ptr<testing::CapturedUnit> diagnostics;
    if (!c.answer) diagnostics = std::make_unique<testing::CapturedUnit>(platform::kDiagnosticsUnit);
    QdynamWork w;
    EXPECT_EQ(testing::stop_status([&] { natural_periods_stage(w); }), c.status);
    const std::string shown = c.answer ? session.screen() : diagnostics->text();
    for (const auto& pair : pairs) EXPECT_NE(shown.find(pair[0] + "\n" + pair[1] + "\n\n"), std::string::npos) << shown;
    EXPECT_EQ(testing::count_of(shown, prompt), c.answer ? 1u : 0u) << shown;
    if (c.status == testing::kNoStop) {
      const EQUILB& e = equilb;
      for (const float v : {e.WSURG(), e.WYAWLO(), e.WYAWHI(), e.TSURG(), e.TSWAY(), e.TYAW(), e.GAMFAC(),
                            e.GMODE2(), e.GMODE3(), w.GMFAC2, w.GMFAC4, w.SRGCST, w.SWYCST, w.YAWCST}) {
        EXPECT_EQ(v, 0.0f);
      }
    }
  }
}

// A calm single-point case: sway and yaw have springs, but with no mean
// force the pendulum does not swing (WCOMP 0). Sway is reported too, and
// its damping factors stay finite (0).
TEST(InfinitePeriods, CalmSinglePointReportsSway) {
  testing::ConsoleSession session({""});
  coupled_unit_case();
  equilb.FTOT(1) = 0.0f;
  QdynamWork w;
  natural_frequencies(w);
  infinite_period_check(w);
  periods_and_mode_constants(w);
  const std::string& screen = session.screen();
  EXPECT_EQ(testing::count_of(screen, " ++> Infinite Sway period in QDYNAM"), 1u);
  EXPECT_EQ(testing::count_of(screen, " ++> Infinite"), 1u);
  EXPECT_EQ(w.WCOMP, 0.0f);
  EXPECT_EQ(equilb.GMODE2(), 0.0f);
  EXPECT_EQ(w.GMFAC2, 0.0f);
  EXPECT_EQ(w.SWYCST, 0.0f);
  EXPECT_EQ(equilb.TSWAY(), 0.0f);
  EXPECT_NEAR(equilb.TSURG(), kPi, 1e-6f);
  EXPECT_NEAR(equilb.WYAWHI(), 1.847759f, 2e-6f);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

// ---- The hawser arrangement and the spring arrays.

// A buoy on the four-line spread (4.2 each way at its centre) holding a
// tanker 300 away on a hawser (line 5, its own type) whose load rises 4.2
// per unit of span: the surge spring is the two in series, 2.1, of which the
// buoy's mooring takes half. The buoy stands in the first vessel block only
// while its springs are taken.
TEST(MooringSprings, HawserAndBuoyMooringInSeries) {
  testing::ConsoleSession session;
  TPCM& t = tpcm;
  t.EDUNIT = platform::kScreenUnit;
  t.CREATR = kCreatorCalmBuoy;
  t.NLAYER = 1;
  lincom.MIDLYR = 1;
  testing::linear_four_line_spread({100.0f, 2.0f, 1000.0f});
  const testing::LinearTable hawser{100.0f, 4.2f, 300.0f, 90, 10.0f, 0.0f};
  testing::write_linear_table(2, hawser);
  testing::set_linear_line(5, {2, 180.0f, {0.0f, 0.0f, 0.0f}}, hawser);
  t.HAWSTP = 2;
  t.v1.LSPM = 1;
  t.v1.IARCO = 1;
  t.v1.TDISPL() = 5000.0f;  // the tanker
  t.v2.TDISPL() = 50.0f;    // the buoy
  t.v2.VESAN0 = 0.25f;      // the buoy's reference heading
  wavcom.G = kG;
  t.DEPTH = 300.0f;
  for (VesselBlock* v : {&t.v1, &t.v2}) {  // hulls the load coefficients accept
    v->LWL = 100.0f;
    v->BWL = 20.0f;
    v->DRAFT = 5.0f;
    v->BOWFAC = 1.0f;
    v->STRNFC = 1.0f;
  }
  t.ISPM = kRoleBarge;
  EQUILB& e = equilb;
  e.RXTNK = -300.0f;
  e.TNKNGL = 0.1f;
  QdynamWork w;
  w.BVFANG = kPi;
  mooring_springs(w);
  EXPECT_NEAR(w.BTSPRX, 4.2f, 2e-3f);
  EXPECT_NEAR(w.SPRBUY, 4.2f, 2e-3f);
  EXPECT_NEAR(ergcom.SPRNGX, 2.1f, 2e-3f);
  EXPECT_NEAR(e.BTORAT, 0.5f, 5e-4f);
  EXPECT_NEAR(ergcom.SPRNGY, 4.2f, 2e-3f);  // the buoy's own, across the step
  EXPECT_EQ(t.v1.TDISPL(), 5000.0f);
  EXPECT_EQ(t.v2.TDISPL(), 50.0f);
  EXPECT_EQ(t.ISPM, kRoleBarge);
  EXPECT_EQ(e.VESANG, 0.1f);
  EXPECT_EQ(e.XCGVAR, -300.0f);
  EXPECT_NEAR(ergcom.YAWOFF, 0.1f - 0.25f, 1e-7f);
  EXPECT_NEAR(e.TEQRAT, 300.0f, 1e-4f);
  EXPECT_EQ(e.BEQRAT, 0.0f);
}

// Spar runs take their springs from the spring arrays of the static stage
// (GSPARSPRING in the current formulation, SPARSPRING in the legacy one) and
// get roll and pitch modes from the hull's frequencies and inertias.
TEST(MooringSprings, SparSpringArraysAndRollPitchModes) {
  for (const std::int32_t legacy : {0, 1}) {
    testing::ConsoleSession session;
    TPCM& t = tpcm;
    t.EDUNIT = platform::kScreenUnit;
    t.CREATR = kCreatorSpar;
    t.LEGACY_ID = legacy;
    t.NLIN = 0;
    t.v1.TLWL() = 40.0f;
    for (int k = 1; k <= 6; ++k) {
      equilb.GSPARSPRING(k) = static_cast<float>(k);
      equilb.SPARSPRING(k) = static_cast<float>(10 * k);
    }
    himem.WR = 0.5f;
    himem.WP = 0.25f;
    himem.ROLI = 100.0f;
    himem.PTCHI = 200.0f;
    wavcom.RHOWTR = 2.0f;
    QdynamWork w;
    mooring_springs(w);
    const float scale = legacy ? 10.0f : 1.0f;
    EXPECT_EQ(ergcom.SPRNGX, 1.0f * scale);
    EXPECT_EQ(ergcom.SPRNGY, 2.0f * scale);
    EXPECT_EQ(ergcom.SPRNGH, 3.0f * scale);
    EXPECT_EQ(ergcom.SPRNGR, 4.0f * scale);
    EXPECT_EQ(ergcom.SPRNGP, 5.0f * scale);
    EXPECT_EQ(ergcom.SPRNGZ, 6.0f * scale);
    periods_and_mode_constants(w);
    const EQUILB& e = equilb;
    EXPECT_NEAR(e.TROLL(), 4.0f * kPi, 1e-5f);
    EXPECT_NEAR(e.TPTCH(), 8.0f * kPi, 1e-5f);
    EXPECT_EQ(e.EMI4(), 200.0f);
    EXPECT_EQ(e.EMI5(), 400.0f);
    EXPECT_NEAR(e.GMODE4(), 2.0f / (200.0f * 0.5f), 1e-7f);
    EXPECT_NEAR(w.PITCST, 400.0f * 400.0f * 0.25f * 0.25f * 0.25f, 1e-2f);
  }
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
