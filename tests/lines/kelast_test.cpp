// The two springs of the wave-frequency line model and the longitudinal
// waves: KELAST's wave numbers and once-per-type warnings, KCATN's series
// split, and LNGWAV's end and node forces against the standing-wave
// solutions of one and two elements.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <complex>

#include "lines/kelast.hpp"
#include "lines/line_case.hpp"
#include "records/catcom.hpp"
#include "records/lincom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "support/check_messages.hpp"
#include "support/console_session.hpp"
#include "support/stops.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using cf = std::complex<float>;
using cd = std::complex<double>;
using testing::Element;

class Springs : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_tpcm();
    tpcm.EDUNIT = platform::kScreenUnit;
    tpcm.NUNTS = 0;
    tpcm.DWATR = 64.0f;
    set_run_gravity();
  }
  testing::ConsoleSession session{{"", "", "", ""}};
};

// A wire of dry weight w and compliance mu has axial waves of wave number
// omega sqrt(mu w / g); the line's elastic stiffness is 1 / sum(L mu).
TEST_F(Springs, ElasticStiffnessAndWaveNumbers) {
  testing::set_line_type(1, {Element{400, 0.05f, 2e-4f, 0, 0, 0.06f}, Element{600, 0.1f, 5e-5f, 1e-7f, 0, 0.12f}});
  std::array<float, kMaxElements> k{};
  float KELAS = 0;
  KELAST(KELAS, 1, k.data(), 0.8f, 100.0f);
  const double mu2 = 5e-5 + 2 * 1e-7 * 100;
  EXPECT_NEAR(KELAS, 1 / (400 * 2e-4 + 600 * mu2), 1e-6);
  EXPECT_NEAR(k[0], 0.8 * std::sqrt(2e-4 * 0.06 / 32.152), 1e-9);
  EXPECT_NEAR(k[1], 0.8 * std::sqrt(mu2 * 0.12 / 32.152), 1e-9);
  EXPECT_EQ(session.screen(), "");
}

// No dry weight: the wet weight plus the displaced water of the nominal
// diameter times the added-mass coefficient, 0.1031416 for 3 inches in
// water of 64 lb/ft^3.
TEST_F(Springs, WeightEstimatedFromTheDiameter) {
  testing::set_line_type(1, {Element{100, 0.1f, 1e-4f}});
  tpcm.DIAM(1, 1) = 3.0f;
  tpcm.COFMST(1, 1) = 1.0f;
  std::array<float, kMaxElements> k{};
  float KELAS = 0;
  KELAST(KELAS, 1, k.data(), 1.0f, 10.0f);
  const double w = k[0] * k[0] * 32.152 / 1e-4;
  EXPECT_NEAR(w, 0.1031416, 2e-7);
  EXPECT_FLOAT_EQ(tpcm.COFMAS, 1.0f);
}

// Inextensible everywhere: 1e28 and no waves.
TEST_F(Springs, InextensibleLine) {
  testing::set_line_type(1, {Element{100, 0.1f}, Element{100, 0.2f}});
  std::array<float, kMaxElements> k{};
  k.fill(9);
  float KELAS = 0;
  KELAST(KELAS, 1, k.data(), 1.0f, 10.0f);
  EXPECT_EQ(KELAS, 1.0e28f);
  EXPECT_EQ(k[0], 0.0f);
  EXPECT_EQ(k[1], 0.0f);
}

// A negative compliance warns once per type, every such element of that
// call; the element counts as inextensible. A floating element without a dry
// weight warns the same way about its weight.
TEST_F(Springs, WarningsOncePerType) {
  testing::set_line_type(1, {Element{100, 0.1f, -1e-4f}, Element{100, 0.1f, -2e-4f}, Element{100, 0.1f, 1e-4f}});
  testing::set_line_type(2, {Element{100, -0.3f, 1e-4f}});
  std::array<float, kMaxElements> k{};
  float KELAS = 0;
  KELAST(KELAS, 1, k.data(), 1.0f, 10.0f);
  EXPECT_NEAR(KELAS, 1 / (100 * 1e-4), 1e-3);
  EXPECT_EQ(k[0], 0.0f);
  KELAST(KELAS, 1, k.data(), 1.0f, 10.0f);
  KELAST(KELAS, 2, k.data(), 1.0f, 10.0f);
  KELAST(KELAS, 2, k.data(), 1.0f, 10.0f);
  EXPECT_EQ(k[0], 0.0f);
  const std::string prompt = "\a\n Enter \"A\" to abort or Press <RETURN> to continue: \n";
  const std::string slope =
      "\n ++> Warning: A negative stress-strain curve slope was encountered\n"
      "              in line (type,element) = ( 1, %d).\n"
      "              The slope value will be replaced by infinity\n"
      "              (inextensible line) if you choose to continue\n\n";
  std::string first = slope, second = slope;
  first.replace(first.find("%d"), 2, "1");
  second.replace(second.find("%d"), 2, "2");
  const std::string weight =
      "\n ++> Warning: A negative dry segment weight was encountered\n"
      "              in line (type,element) = ( 2, 1).\n"
      "              The weight value will be replaced by zero\n"
      "              (weightless line) if you choose to continue\n\n";
  EXPECT_EQ(session.screen(), first + prompt + second + prompt + weight + prompt);
}

TEST_F(Springs, AbortAtAWarningEndsTheRun) {
  session.keyboard({"A"});
  testing::set_line_type(1, {Element{100, 0.1f, -1e-4f}});
  std::array<float, kMaxElements> k{};
  float KELAS = 0;
  EXPECT_EQ(testing::stop_status([&] { KELAST(KELAS, 1, k.data(), 1.0f, 10.0f); }), platform::kExitOk);
}

// KCATN: the static stiffness along the relative motion, and the catenary
// spring that in series with the elastic one gives it.
TEST(CatenarySpring, SeriesSplit) {
  struct Case {
    cf top, bottom;
    float dtf, dtb, kelas;
    float kstat, kcat;
  };
  const Case cases[] = {
      {{1, 0}, {0, 0}, 30, 20, 100, 30, 1 / (1 / 30.0f - 1 / 100.0f)},
      {{0.5f, 0.2f}, {-0.5f, -0.2f}, 30, 10, 100, 10, 1 / (1 / 10.0f - 1 / 100.0f)},
      {{1, 0}, {1, 0}, 30, 20, 100, 30, 1 / (1 / 30.0f - 1 / 100.0f)},  // no relative motion: DTFDAF
      {{1, 0}, {0, 0}, 150, 0, 100, 150, 1.0e7f},                      // stiffer than the material
      {{1, 0}, {0, 0}, 0, 0, 100, 0, 0},                                // no stiffness: the series limit
  };
  for (const Case& c : cases) {
    float KCAT = -1, KSTAT = -1;
    KCATN(KCAT, c.kelas, KSTAT, c.top, c.bottom, c.dtf, c.dtb);
    EXPECT_FLOAT_EQ(KSTAT, c.kstat);
    EXPECT_FLOAT_EQ(KCAT, c.kcat);
  }
}

// The standing waves of a line held at the far end of element N and driven
// at node 1.
class Waves : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_tpcm();
    reset_lincom();
    reset_catcom();
  }
  // Element e: length, compliance (constant) and wave number.
  void element(int e, float length, float mu, float k) {
    tpcm.SLEN(e, 1) = length;
    tpcm.ALPHA(1, e, 1) = mu;
    lincom.WAVEK(e) = k;
    tpcm.NELEM(1) = std::max(tpcm.NELEM(1), e);
  }
  void run(cf CYELAS, cf& top, cf& bottom, std::array<cf, kMaxNodes>& nodes, cf CYCAT = {}, float w = 1.0f) {
    LNGWAV(w, CYCAT, CYELAS, 0.0f, 0.0f, 0.0f, 0.0f, 100.0f, top, bottom, 0, 6, 1, tpcm.SLEN.at(1, 1),
           tpcm.ALPHA.at(1, 1, 1), tpcm.NELEM(1), nodes.data(), 1);
  }
  std::array<cf, kMaxNodes> nodes{};
  cf top, bottom;
};

TEST_F(Waves, OneElementAgainstItsClosedForm) {
  const float mu = 1e-4f, L = 800, k = 0.002f;
  element(1, L, mu, k);
  const cf Y(0.3f, -0.1f);
  run(Y, top, bottom, nodes);
  const cd Yd(0.3, -0.1);
  const cd expect_top = (k / double(mu)) * Yd * std::cos(k * double(L)) / std::sin(k * double(L));
  const cd expect_bottom = (k / double(mu)) * Yd / std::sin(k * double(L));
  EXPECT_NEAR(std::abs(cd(top) - expect_top), 0.0, 2e-5 * std::abs(expect_top));
  EXPECT_NEAR(std::abs(cd(bottom) - expect_bottom), 0.0, 2e-5 * std::abs(expect_bottom));
  EXPECT_EQ(nodes[0], top);
  EXPECT_EQ(nodes[1], bottom);
}

// As kL goes to 0 the force is the static elastic spring's, Y / (mu L).
TEST_F(Waves, ShortElementIsTheStaticSpring) {
  element(1, 800, 1e-4f, 1e-7f);
  run(cf(0.5f, 0), top, bottom, nodes);
  EXPECT_NEAR(top.real(), 0.5 / (1e-4 * 800), 1e-5 * 0.5 / (1e-4 * 800));
  EXPECT_NEAR(bottom.real(), 0.5 / (1e-4 * 800), 1e-5 * 0.5 / (1e-4 * 800));
}

// Two equal elements are one element of twice the length; the node between
// them carries the force of the standing wave there.
TEST_F(Waves, TwoEqualElementsAreOneOfDoubleLength) {
  const float mu = 2e-4f, k = 0.0015f;
  element(1, 500, mu, k);
  element(2, 500, mu, k);
  run(cf(1, 0), top, bottom, nodes);
  const double a = k * 1000.0;
  EXPECT_NEAR(top.real(), k / mu * std::cos(a) / std::sin(a), 2e-5 * std::fabs(k / mu / std::sin(a)));
  EXPECT_NEAR(bottom.real(), k / mu / std::sin(a), 2e-5 * std::fabs(k / mu / std::sin(a)));
  // Force at 500 from the held end: (k/mu) cos(k 500) / sin(a).
  EXPECT_NEAR(nodes[1].real(), k / mu * std::cos(k * 500.0) / std::sin(a), 2e-5 * std::fabs(k / mu / std::sin(a)));
}

// Two unlike elements against the 4 x 4 standing-wave system: zero
// displacement at the held end, continuous displacement and force at the
// joint, unit displacement at the driven end.
TEST_F(Waves, TwoUnlikeElementsAgainstTheStandingWaveSystem) {
  const double L1 = 300, mu1 = 5e-5, k1 = 0.004;  // driven (fairlead) element
  const double L2 = 900, mu2 = 2e-4, k2 = 0.0012; // held element
  element(1, float(L1), float(mu1), float(k1));
  element(2, float(L2), float(mu2), float(k2));
  // Unknowns (A2, B2, A1, B1); u = A cos kx + B sin kx from each element's
  // held-side end, force (k/mu)(B cos kx - A sin kx).
  double M[4][5] = {
      {1, 0, 0, 0, 0},
      {std::cos(k2 * L2), std::sin(k2 * L2), -1, 0, 0},
      {-k2 / mu2 * std::sin(k2 * L2), k2 / mu2 * std::cos(k2 * L2), 0, -k1 / mu1, 0},
      {0, 0, std::cos(k1 * L1), std::sin(k1 * L1), 1},
  };
  for (int c = 0; c < 4; ++c) {  // Gauss-Jordan with partial pivoting
    int p = c;
    for (int r = c + 1; r < 4; ++r) {
      if (std::fabs(M[r][c]) > std::fabs(M[p][c])) p = r;
    }
    for (int j = 0; j < 5; ++j) std::swap(M[c][j], M[p][j]);
    for (int r = 0; r < 4; ++r) {
      if (r == c) continue;
      const double f = M[r][c] / M[c][c];
      for (int j = 0; j < 5; ++j) M[r][j] -= f * M[c][j];
    }
  }
  const double A2 = M[0][4] / M[0][0], B2 = M[1][4] / M[1][1], A1 = M[2][4] / M[2][2], B1 = M[3][4] / M[3][3];
  const double force_top = k1 / mu1 * (B1 * std::cos(k1 * L1) - A1 * std::sin(k1 * L1));
  const double force_held = k2 / mu2 * (B2 - A2 * 0);
  const double force_joint = k1 / mu1 * B1;
  const cf Y(0.2f, 0.4f);
  run(Y, top, bottom, nodes);
  const double scale = std::fabs(force_top) + std::fabs(force_held);
  EXPECT_NEAR(std::abs(cd(top) - force_top * cd(0.2, 0.4)), 0.0, 1e-5 * scale);
  EXPECT_NEAR(std::abs(cd(bottom) - force_held * cd(0.2, 0.4)), 0.0, 1e-5 * scale);
  EXPECT_NEAR(std::abs(cd(nodes[1]) - force_joint * cd(0.2, 0.4)), 0.0, 1e-5 * scale);
  EXPECT_EQ(nodes[0], top);
  EXPECT_EQ(nodes[2], bottom);
}

// Elements without waves pass displacement and force unchanged; nodes
// between the held end and the first elastic element carry the held-end
// force.
TEST_F(Waves, InextensibleElementsPassTheForceOn) {
  const float mu = 1e-4f, k = 0.002f;
  element(1, 200, 0, 0);
  element(2, 800, mu, k);
  element(3, 100, 0, 0);
  run(cf(1, 0), top, bottom, nodes);
  const double a = k * 800.0;
  EXPECT_NEAR(top.real(), k / mu * std::cos(a) / std::sin(a), 1e-5 * k / mu / std::sin(a));
  EXPECT_NEAR(bottom.real(), k / mu / std::sin(a), 1e-5 * k / mu / std::sin(a));
  EXPECT_EQ(nodes[0], top);
  EXPECT_EQ(nodes[1], top);     // between element 1 (no waves) and 2
  EXPECT_EQ(nodes[2], bottom);  // between element 2 and the inextensible 3
  EXPECT_EQ(nodes[3], bottom);
}

// No element carries waves: the catenary spring with its mass, damping and
// amplitude-dependent stiffness, the same at both ends and every node.
TEST_F(Waves, CatenarySpringAlone) {
  element(1, 200, 0, 0);
  element(2, 300, 0, 0);
  catcom.KCTAN = 40;
  const cf Y(0.1f, 0.2f);
  LNGWAV(0.5f, Y, cf(7, 7), 60.0f, 9.0f, 0.8f, 3.0f, 100.0f, top, bottom, 0, 6, 1, tpcm.SLEN.at(1, 1),
         tpcm.ALPHA.at(1, 1, 1), 2, nodes.data(), 1);
  const cf Z((40.0f + 3.0f * std::abs(Y)) - 0.25f * 60.0f, 9.0f * 0.5f * 0.8f);
  EXPECT_NEAR(std::abs(top - Y * Z), 0.0f, 1e-5f);
  EXPECT_EQ(top, bottom);
  for (int n = 0; n < 3; ++n) EXPECT_EQ(nodes[n], bottom);
}

// At a longitudinal resonance of the held line (kL = pi) the unit solution
// has no end displacement: the force stays finite.
TEST_F(Waves, ResonanceGivesFiniteForces) {
  element(1, 1000, 1e-4f, 0.0f);
  lincom.WAVEK(1) = 3.14159265f / 1000.0f;
  tpcm.SLEN(1, 1) = 1000;
  run(cf(1, 0), top, bottom, nodes);
  EXPECT_TRUE(std::isfinite(top.real()) && std::isfinite(bottom.real()));
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

// Held at the outer end of element 1 and driven at node N + 1 instead: the
// mirror image of the same line, end forces and nodes swapped.
TEST_F(Waves, ReversedLineIsTheMirrorImage) {
  element(1, 300, 5e-5f, 0.004f);
  element(2, 900, 2e-4f, 0.0012f);
  run(cf(1, 0), top, bottom, nodes);
  const auto forward = nodes;
  reset_lincom();
  element(1, 900, 2e-4f, 0.0012f);
  element(2, 300, 5e-5f, 0.004f);
  cf rtop, rbottom;
  std::array<cf, kMaxNodes> reversed{};
  LNGWAV(1.0f, cf(), cf(1, 0), 0.0f, 0.0f, 0.0f, 0.0f, 100.0f, rtop, rbottom, 0, 6, 0, tpcm.SLEN.at(1, 1),
         tpcm.ALPHA.at(1, 1, 1), 2, reversed.data(), 1);
  EXPECT_EQ(rtop, top);
  EXPECT_EQ(rbottom, bottom);
  for (int n = 0; n < 3; ++n) EXPECT_EQ(reversed[2 - n], forward[n]) << n;
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
