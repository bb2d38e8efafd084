// The split of a line's extension into catenary and elastic parts: the
// series springs, the damped closed form, the stiffness extremes, the
// nonlinear root search and its failure, and the limit at the catenary
// resonance.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>

#include "lines/catstr.hpp"
#include "platform/units.hpp"
#include "records/tpcm.hpp"
#include "support/console_session.hpp"
#include "support/stops.hpp"
#include "util/creator_codes.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using cf = std::complex<float>;

struct Split {
  cf cat, elas;
  float damping = -7.0f;  // CQCNST comes back unchanged when nothing moves
  float ratio = -1;
};

Split split(cf X, float w, float mass, float drag, float krat, float kelas, bool nonlinear = false, float sigma = 0,
            float parity = 1, std::int32_t creator = kCreatorSpreadMooring, std::int32_t unit = platform::kScreenUnit) {
  Split s;
  CATSTR(w, X, sigma, parity, mass, drag, s.cat, s.elas, krat, kelas, s.damping, s.ratio, unit,
         platform::kKeyboardUnit, nonlinear ? 1 : 0, creator, 1);
  return s;
}

class Stretch : public ::testing::Test {
 protected:
  void SetUp() override { reset_tpcm(); }
  testing::ConsoleSession session{{""}};
};

// No drag and no mass: the static division of two springs in series.
TEST_F(Stretch, SeriesSprings) {
  const cf X(0.6f, -0.3f);
  for (float krat : {0.05f, 1.0f, 20.0f}) {
    const Split s = split(X, 0.7f, 0, 0, krat, 500);
    EXPECT_NEAR(std::abs(s.cat - X / (1 + krat)), 0.0f, 1e-6f) << krat;
    EXPECT_NEAR(std::abs(s.elas - X * krat / (1 + krat)), 0.0f, 1e-6f) << krat;
    EXPECT_FLOAT_EQ(s.ratio, 1 / (1 + krat));
    EXPECT_EQ(s.damping, 0.0f);
  }
}

// With drag the catenary part y solves y (beta + i g |y|/A) = X: its ratio
// x = |y|/A satisfies x^2 (beta^2 + g^2 x^2) = 1 with the phase
// -atan(g x / beta) (beyond -pi/2 above the resonance, beta < 0); the two
// parts add up to the extension.
TEST_F(Stretch, DampedSplitAgainstItsClosedForm) {
  struct Case {
    float w, mass, drag, krat;
  };
  const Case cases[] = {{0.8f, 20, 40, 0.5f}, {1.2f, 0, 300, 2.0f}, {0.5f, 50, 5, 0.2f}, {1.0f, 900, 80, 0.3f}};
  const cf X(1.5f, 0.5f);
  const float kelas = 200;
  for (const Case& c : cases) {
    const Split s = split(X, c.w, c.mass, c.drag, c.krat, kelas);
    const double A = std::abs(std::complex<double>(X));
    const double beta = 1.0 + c.krat - double(c.w) * c.w * c.mass / kelas;
    const double g = 0.848826 * A * c.w * c.drag * c.w / kelas;
    // x^2 (beta^2 + g^2 x^2) = 1 is a quadratic in x^2.
    const double x2 = (-beta * beta + std::sqrt(beta * beta * beta * beta + 4 * g * g)) / (2 * g * g);
    const double x = std::sqrt(x2);
    const double phase = -std::atan2(g * x, beta);
    EXPECT_NEAR(s.ratio, x, 1e-4 * x) << c.krat;
    EXPECT_NEAR(std::remainder(std::arg(s.cat) - std::arg(X) - phase, 2 * M_PI), 0.0, 2e-4) << c.krat;
    EXPECT_NEAR(std::abs(s.cat + s.elas - X), 0.0, 1e-4 * A) << c.krat;
    EXPECT_FLOAT_EQ(s.damping, 0.848826f * float(A) * c.w * c.drag);
  }
}

// Above the catenary resonance (beta < 0) the catenary moves against the
// extension, nonlinear form included.
TEST_F(Stretch, AboveResonance) {
  for (bool nonlinear : {false, true}) {
    const Split s = split(cf(1, 0), 1.0f, 600, 10, 1.0f, 200, nonlinear);
    EXPECT_LT(std::arg(s.cat), -1.5707964f) << nonlinear;
    EXPECT_GT(s.ratio, 0.0f) << nonlinear;
  }
  const Split s = split(cf(1, 0), 1.0f, 600, 10, 1.0f, 200);
  EXPECT_NEAR(std::abs(s.cat + s.elas - cf(1, 0)), 0.0f, 1e-5f);
}

// At the resonance (beta exactly 0) only the damper holds the catenary:
// x = 1 / sqrt(g) and the phase -pi/2.
TEST_F(Stretch, ResonanceTakesTheDampedLimit) {
  const float kelas = 100;
  const Split s = split(cf(2, 0), 1.0f, 150, 10, 0.5f, kelas);
  const float g = 0.848826f * 2 * 10 / kelas;
  EXPECT_NEAR(s.ratio, 1 / std::sqrt(g), 1e-5f);
  EXPECT_NEAR(std::arg(s.cat), -1.5707964f, 1e-6f);
  EXPECT_TRUE(std::isfinite(s.elas.real()) && std::isfinite(s.elas.imag()));
}

// At the resonance without damping nothing holds it: the failure message,
// the pause and the error stop.
TEST_F(Stretch, ResonanceWithoutDampingStops) {
  int status = 0;
  status = testing::stop_status([] { split(cf(2, 0), 1.0f, 150, 0, 0.5f, 100); });
  EXPECT_EQ(status, platform::kExitError);
  EXPECT_EQ(session.screen(),
            "\n ++> Error return (IER = 2; Line #  1; Period =   6.28) from RTMI in CATSTR... \n\n \n"
            " Press <RETURN> to continue: \n");
}

// The stiffness extremes: one spring takes the whole extension.
TEST_F(Stretch, Extremes) {
  const cf X(0.4f, 0.1f);
  Split s = split(X, 0.9f, 10, 3, 2e5f, 100);
  EXPECT_EQ(s.elas, X);
  EXPECT_EQ(s.cat, cf());
  EXPECT_EQ(s.ratio, 0.0f);
  EXPECT_FLOAT_EQ(s.damping, 0.848826f * std::abs(X) * 0.9f * 3);
  s = split(X, 0.9f, 10, 3, 2e5f, 100, false, 0, 1, kCreatorSpar);
  EXPECT_FLOAT_EQ(s.damping, 1.2f * std::abs(X) * 0.9f * 3);
  s = split(X, 0.9f, 10, 3, 1e-21f, 100);
  EXPECT_EQ(s.cat, X);
  EXPECT_EQ(s.elas, cf());
  EXPECT_EQ(s.ratio, 1.0f);
  // Nothing moves: zeros, and the damping as it was.
  s = split(cf(), 0.9f, 10, 3, 1.0f, 100);
  EXPECT_EQ(s.cat, cf());
  EXPECT_EQ(s.elas, cf());
  EXPECT_EQ(s.ratio, 0.0f);
  EXPECT_EQ(s.damping, -7.0f);
}

// The nonlinear form without a second-order term finds the linear root; its
// elastic part takes the real part KRAT.
TEST_F(Stretch, NonlinearFormWithoutSecondOrderTerm) {
  const cf X(1.0f, 0.0f);
  const Split lin = split(X, 0.8f, 20, 40, 0.5f, 200);
  const Split non = split(X, 0.8f, 20, 40, 0.5f, 200, true);
  EXPECT_NEAR(non.ratio, lin.ratio, 2e-4f);
  EXPECT_NEAR(std::arg(non.cat), std::arg(lin.cat), 2e-3f);
  const float gx = 0.848826f * 0.8f * 40 * 0.8f / 200 * lin.ratio;
  EXPECT_NEAR(std::abs(non.elas - non.cat * cf(0.5f, gx)), 0.0f, 1e-5f);
}

// A stiffening second-order term lowers the catenary share.
TEST_F(Stretch, NonlinearStiffening) {
  const Split lin = split(cf(2, 0), 0.8f, 0, 1, 0.5f, 200, true);
  const Split stiff = split(cf(2, 0), 0.8f, 0, 1, 0.5f, 200, true, 40.0f);
  EXPECT_LT(stiff.ratio, lin.ratio);
  // x^2 ((beta + d x)^2 + g^2 x^2) = 1 at the root, within the search tolerance.
  float x = stiff.ratio;
  EXPECT_NEAR(NULTMP(x), 0.0f, 1e-3f);
}

// beta 0.5 and little damping: the ratio would be 2, outside [0, 1.5]; the
// run stops after the message and the pause (not in a silent run).
TEST_F(Stretch, NonlinearRootOutsideTheBracketStops) {
  const float w = 0.8f, kelas = 100;
  const float mass = (1 + 1.0f - 0.5f) * kelas / (w * w);  // beta = 0.5 with KRAT 1
  EXPECT_EQ(testing::stop_status([&] { split(cf(1, 0), w, mass, 1e-4f, 1.0f, kelas, true); }),
            platform::kExitError);
  EXPECT_EQ(session.screen(),
            "\n ++> Error return (IER = 2; Line #  1; Period =   7.85) from RTMI in CATSTR... \n\n \n"
            " Press <RETURN> to continue: \n");
  session.keyboard({});
  platform::units().open(platform::kDiagnosticsUnit, "Diagnostics.ktxt", platform::Form::Formatted,
                         platform::Disp::Replace);
  EXPECT_EQ(testing::stop_status([&] {
              split(cf(1, 0), w, mass, 1e-4f, 1.0f, kelas, true, 0, 1, kCreatorSpreadMooring,
                    platform::kDiagnosticsUnit);
            }),
            platform::kExitError);
  EXPECT_EQ(testing::ConsoleSession::read_file(session.dir() / "Diagnostics.ktxt"),
            "\n ++> Error return (IER = 2; Line #  1; Period =   7.85) from RTMI in CATSTR... \n\n");
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
