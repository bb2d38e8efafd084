// The element drag integrals against the closed form of a rigidly moving
// catenary element, and the drag-linearisation integral against
// independent quadratures (mpmath) and its small-scale series.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>

#include "lines/catenary.hpp"
#include "lines/line_case.hpp"
#include "lowfreq/elmdmp.hpp"
#include "records/lincom.hpp"
#include "records/localc.hpp"
#include "records/tpcm.hpp"
#include "support/console_session.hpp"
#include "support/stops.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using cf = std::complex<float>;

// One element of wet weight 0.1 at horizontal load 10: catenary parameter 100.
class ElementIntegrals : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::set_line_type(1, {testing::Element{1000, 0.1f, 1e-5f}});
    LINCOM& L = lincom;
    L.ITYP = 1;
    L.DHFRAC = 1.0 / 128.0;
    L.DPHLD = 10.0;
    L.DPHLD2 = (1.0 + L.DHFRAC) * L.DPHLD;
    SCLWLD(L.SCLWT.data(), tpcm.WETWT.at(1, 1), L.DPHLD, 1);
    SCLWLD(L.SCLWTP.data(), tpcm.WETWT.at(1, 1), L.DPHLD2, 1);
    BETALD(tpcm.ALPHA.at(1, 1, 1), L.BETA.data(), L.DPHLD, 1);
    BETALD(tpcm.ALPHA.at(1, 1, 1), L.BETAP.data(), L.DPHLD2, 1);
  }
  // Both integrals of a motion given once for both frequencies.
  static std::pair<float, float> integrals(double qf, double qb, std::int32_t nqp, cf dxf, cf dzf, cf dxb, cf dzb,
                                           std::int32_t ielem = 1) {
    float d = -1, d2 = -1;
    ELMDMP(100.0, qf, qb, d, d2, nqp, dxf, dzf, dxb, dzb, dxf, dzf, dxb, dzb, ielem, 0);
    return {d, d2};
  }
};

// A rigid unit vertical translation moves each point by cos(phi) along its
// normal; over arc length TX dq the cube integrates to TX (sin phiF - sin phiB).
TEST_F(ElementIntegrals, RigidVerticalTranslationMatchesTheClosedForm) {
  const cf zero{}, up{1.0f, 0.0f};
  for (std::int32_t nqp : {5, 19}) {
    const auto [d, d2] = integrals(0.75, 0.0, nqp, zero, zero, zero, up);
    EXPECT_NEAR(d, 60.0, 60.0 * 2e-5) << nqp;
    EXPECT_NEAR(d2, 80.0, 80.0 * 2e-5) << nqp;
  }
}

// The slow and fast motions enter as |a_L|^2 |a_H|: no slow motion, no
// first integral; a slow motion twice the fast one, four times the cube.
TEST_F(ElementIntegrals, SlowMotionWeighsSquared) {
  const cf zero{}, up{1.0f, 0.0f};
  float d = -1, d2 = -1;
  ELMDMP(100.0, 0.75, 0.0, d, d2, 9, zero, zero, zero, zero, zero, zero, zero, up, 1, 0);
  EXPECT_EQ(d, 0.0f);
  EXPECT_NEAR(d2, 80.0, 80.0 * 1e-4);
  ELMDMP(100.0, 0.75, 0.0, d, d2, 9, zero, zero, zero, 2.0f * up, zero, zero, zero, up, 1, 0);
  EXPECT_NEAR(d, 4.0 * 60.0, 240.0 * 1e-4);
}

// Equal end tangents, and an element on the seabed, give nothing.
TEST_F(ElementIntegrals, StraightAndGroundedElementsGiveZero) {
  const cf zero{}, up{1.0f, 0.0f};
  EXPECT_EQ(integrals(0.3, 0.3, 5, zero, zero, zero, up), std::make_pair(0.0f, 0.0f));
  lincom.BOTELM = 1;
  EXPECT_EQ(integrals(0.0, -0.2, 5, zero, zero, zero, up), std::make_pair(0.0f, 0.0f));
  lincom.BOTELM = 0;
  EXPECT_GT(integrals(0.2, 0.0, 5, zero, zero, zero, up).first, 0.0f);
}

struct IntegralCase {
  float delta, n;
  double expected;  // independent value
  double tolerance; // relative
};

// Y(delta, n): the quadrature within the routine's 1 %, the series below
// delta 0.001 exactly as its formula.
TEST(DragLinearisation, IntegralMatchesIndependentValues) {
  const IntegralCase cases[] = {
      {1.0f, 1.0f, 0.378936078, 0.01},       // (sqrt(pi)/2) e erfc(1)
      {1.0f, 1.5f, 0.289794339, 0.01},
      {4.0f, 1.5f, 1.358311498, 0.01},
      {0.01f, 1.0f, 0.004975366, 0.01},
      {0.001f, 1.0f, 0.000499750, 0.01},     // quadrature from 0.001 on
      {0.001f, 1.5f, 1.48485711e-5, 0.01},
      {0.000999f, 1.0f, 0.00049925049975, 1e-6},  // (delta/2)(1 - delta/2)
      {0.000999f, 1.5f, 1.48262904596e-5, 1e-5},  // Gamma(2.5)(delta/2)^1.5 (1 - 0.9375 delta)
  };
  for (const IntegralCase& c : cases) {
    localc.DELTA() = c.delta;
    localc.RNOVR2() = c.n;
    float Y = 0;
    DMPINT(Y, platform::kDiagnosticsUnit);
    EXPECT_NEAR(Y, c.expected, c.expected * c.tolerance) << c.delta << " " << c.n;
  }
  float r3 = 0, r2 = 0;
  localc.DELTA() = 1.0f;
  localc.RNOVR2() = 1.5f;
  DMPINT(r3, platform::kDiagnosticsUnit);
  localc.RNOVR2() = 1.0f;
  DMPINT(r2, platform::kDiagnosticsUnit);
  EXPECT_NEAR(r3 / r2, 0.764758, 0.764758 * 0.01);
}

// A gamma-function failure of the series is reported and stops the run
// (exit 1), a silent run without a pause.
TEST(DragLinearisation, GammaFailureStops) {
  testing::ConsoleSession session;
  platform::units().open(platform::kDiagnosticsUnit, "Diagnostics.ktxt", platform::Form::Formatted,
                         platform::Disp::Replace);
  localc.DELTA() = 0.0005f;
  localc.RNOVR2() = -1.0f;
  float Y = 0;
  EXPECT_EQ(testing::stop_status([&] { DMPINT(Y, platform::kDiagnosticsUnit); }), 1);
  EXPECT_EQ(testing::ConsoleSession::read_file(session.dir() / "Diagnostics.ktxt"),
            " ++> Gamma function error in DMPINT\n");
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
