// The elastic catenary of one line: the element functions and the static
// solution against the closed forms of the uniform catenary (inextensible and
// elastic, with seabed contact and fully suspended), a multi-element line with
// cubic compliance against an independent integration, and the solver's own
// rules (bracket on return, buoyant element at the water line, widening
// bound).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "lines/catenary.hpp"
#include "lines/mrstat.hpp"
#include "lines/solve.hpp"
#include "lines/line_case.hpp"
#include "platform/units.hpp"
#include "records/lincom.hpp"
#include "records/tpcm.hpp"
#include "support/console_session.hpp"
#include "support/stops.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::Element;

// Lengths to 0.05 in thousands, tensions to 1e-4 relative.
constexpr double kLengthTol = 0.05;
constexpr double kRelTol = 1e-4;

TEST(ElementFunctions, InextensibleReducesToTheCatenaryIntegrals) {
  const double beta[3] = {0.0, 0.0, 0.0};
  for (double q : {-2.0, -0.3, 0.0, 0.7, 5.0}) {
    const double r = SECFCN(q);
    EXPECT_DOUBLE_EQ(STRECH(q, beta, 1), 1.0);
    EXPECT_DOUBLE_EQ(ZFCN(r, 1, beta), r);
    EXPECT_NEAR(XFCN(r, q, 1, beta), std::asinh(q), 1e-14);
    EXPECT_NEAR(DCSPHI(q) * DCSPHI(q) + DSNPHI(q) * DSNPHI(q), 1.0, 1e-15);
  }
}

// The steepest slope whose span the line tables compute: XFCN takes
// log(R + P), and at a slope of -2^26 (and always from -2^27 down) the
// secant R = sqrt(P^2 + 1) is -P in double precision, so that the span's
// log is -infinity; every slope of smaller magnitude, to the last double
// below 2^26, keeps it a number:
// asinh(P), the inextensible integral, within the rounding of R (half an
// ulp of P against R + P = 1/(2|P|): a factor of 2 near the edge, 2e-8 at
// a slope of -1e4).
TEST(ElementFunctions, SpansAreNumbersUpToTheSteepestSlope) {
  const double beta[3] = {0.0, 0.0, 0.0};
  const double steepest = kSteepestSpanSlope;
  EXPECT_EQ(steepest, std::ldexp(1.0, 26));
  struct Row {
    double slope;
    double tolerance;  // of XFCN against asinh
  };
  const Row rows[] = {{-1e4, 1e-6}, {-1e6, 1e-2}, {-std::nextafter(steepest, 0.0), 2.0}, {1e30, 1e-14}};
  for (const Row& r : rows) {
    const double x = XFCN(SECFCN(r.slope), r.slope, 1, beta);
    EXPECT_TRUE(std::isfinite(x)) << r.slope;
    EXPECT_NEAR(x, std::asinh(r.slope), r.tolerance) << r.slope;
  }
  for (double slope : {-steepest, -2.0 * steepest, -1e20}) {
    EXPECT_EQ(XFCN(SECFCN(slope), slope, 1, beta), -HUGE_VAL) << slope;
  }
}

// ZFCN and XFCN are antiderivatives over the slope of sin(phi)(1 + strain)
// and cos(phi)(1 + strain); DZFCN is the rate of ZFCN.
TEST(ElementFunctions, AntiderivativesOfTheStretchedDirection) {
  const double beta[3] = {0.02, 0.003, 0.0004};
  const double h = 1e-6;
  for (double q : {0.2, 1.0, 3.0}) {
    const double r = SECFCN(q);
    const double dz = (ZFCN(SECFCN(q + h), 1, beta) - ZFCN(SECFCN(q - h), 1, beta)) / (2 * h);
    const double dx = (XFCN(SECFCN(q + h), q + h, 1, beta) - XFCN(SECFCN(q - h), q - h, 1, beta)) / (2 * h);
    EXPECT_NEAR(dz, DSNPHI(q) * STRECH(q, beta, 1), 1e-7);
    EXPECT_NEAR(dx, DCSPHI(q) * STRECH(q, beta, 1), 1e-7);
    EXPECT_NEAR(DZFCN(r, 1, beta), dz, 1e-7);
    EXPECT_NEAR(DZFCN(r, 1, beta), DZFCN(SECFCN(-q), 1, beta), 1e-12);
    EXPECT_NEAR(DZFCNOQ(r, 1, beta) * q, DZFCN(r, 1, beta), 1e-12);
  }
  const float alpha[3] = {1e-4f, 2e-6f, 3e-8f};
  EXPECT_FLOAT_EQ(EAINV(alpha, 0.0f, 1), 1e-4f);
  EXPECT_FLOAT_EQ(EAINV(alpha, 10.0f, 1), 1e-4f + 2 * 2e-6f * 10 + 3 * 3e-8f * 100);
}

TEST(ElementFunctions, LoadersAndSums) {
  const float wet[2] = {0.1f, -0.3f};
  const float alpha[6] = {1e-4f, 2e-6f, 3e-8f, 1.0f, 1.0f, 1.0f};
  double sclwt[2] = {9, 9};
  double beta[6] = {};
  SCLWLD(sclwt, wet, 50.0, 2);
  EXPECT_DOUBLE_EQ(sclwt[0], static_cast<double>(0.1f) / 50.0);
  BETALD(alpha, beta, 2.0, 2);
  EXPECT_DOUBLE_EQ(beta[0], static_cast<double>(1e-4f) * 2.0);
  EXPECT_DOUBLE_EQ(beta[2], static_cast<double>(3e-8f) * 8.0);
  EXPECT_DOUBLE_EQ(beta[5], 8.0);
  double untouched[2] = {7, 7};
  SCLWLD(untouched, wet, 50.0, 0);
  EXPECT_EQ(untouched[0], 7);
  const float slen[1] = {10.0f};
  EXPECT_EQ(ZDIST(sclwt, beta, beta, 0, slen, beta), 0.0);

  // A weightless element is a straight segment at its upper slope.
  const double zero_w[1] = {0.0};
  const double nobeta[3] = {};
  const double p[2] = {0.75, 0.75};
  const double r[2] = {1.25, 1.25};
  EXPECT_NEAR(ZDIST(zero_w, r, nobeta, 1, slen, p), 10.0 * 0.75 / 1.25, 1e-12);
  EXPECT_NEAR(XDIST(zero_w, r, p, nobeta, 1, 1, 1, slen, 0.0), 10.0 / 1.25, 1e-12);
}

// Touchdown: walking from the lower end, each element stretched at the seabed
// tension; BOTLEN 0 gives the last element, a joint the element above it.
TEST(ElementFunctions, TouchdownElement) {
  const float wet[3] = {0.5f, 0.2f, 0.1f};
  const float slen[3] = {100.0f, 100.0f, 100.0f};
  const double beta[9] = {0, 0, 0, 0, 0, 0, 0.01, 0, 0};  // element 3 stretches 1 %
  float w = -1, u = -1;
  std::int32_t elem = -1;
  TUCHDN(0.0f, wet, slen, beta, 3, 0.0, w, elem, u);
  EXPECT_EQ(elem, 3);
  EXPECT_EQ(w, 0.0f);
  EXPECT_EQ(u, 0.0f);
  TUCHDN(151.0f, wet, slen, beta, 3, 0.0, w, elem, u);
  EXPECT_EQ(elem, 2);
  EXPECT_FLOAT_EQ(u, 150.0f);
  EXPECT_FLOAT_EQ(w, 100 * 0.1f + 50 * 0.2f);
  TUCHDN(101.0f, wet, slen, beta, 3, 0.0, w, elem, u);
  EXPECT_EQ(elem, 2);
  EXPECT_FLOAT_EQ(u, 100.0f);
  TUCHDN(400.0f, wet, slen, beta, 3, 0.0, w, elem, u);
  EXPECT_EQ(elem, 0);
  EXPECT_FLOAT_EQ(w, 80.0f);
}

struct UniformCase {
  const char* name;
  double w, L, h, H, EA;
};
void PrintTo(const UniformCase& c, std::ostream* os) { *os << c.name; }

class UniformTouchdown : public ::testing::TestWithParam<UniformCase> {};

// One uniform element on a solid seabed against Irvine's closed form.
TEST_P(UniformTouchdown, MatchesTheClosedForm) {
  const UniformCase& c = GetParam();
  reset_tpcm();
  reset_lincom();
  testing::set_line_type(1, {Element{static_cast<float>(c.L), static_cast<float>(c.w),
                                     c.EA > 0 ? static_cast<float>(1.0 / c.EA) : 0.0f}});
  testing::solve_line(1, c.H, static_cast<float>(c.h));
  const auto k = testing::touchdown_catenary(c.w, c.L, c.h, c.H, c.EA);
  const LINCOM& L = lincom;
  EXPECT_NEAR(L.TMPTAN(1), k.top_slope, 1e-4 * k.top_slope);
  EXPECT_NEAR(c.H * L.SECARR(1), k.T, kRelTol * k.T);
  EXPECT_NEAR(testing::solved_distance(1), k.X, kLengthTol);
  EXPECT_NEAR(L.BOTLN, k.grounded, kLengthTol);
  EXPECT_EQ(L.TMPTAN(2), 0.0);  // the lower node clamped to the flat seabed
}

INSTANTIATE_TEST_SUITE_P(Cases, UniformTouchdown,
                         ::testing::Values(UniformCase{"Inextensible", 0.1, 2000, 500, 50, 0},
                                           UniformCase{"Elastic", 0.1, 2000, 500, 50, 1e4},
                                           UniformCase{"StiffChainDeep", 0.25, 3000, 900, 120, 5e5},
                                           UniformCase{"SoftRopeLight", 0.01, 1500, 300, 4, 2e3},
                                           UniformCase{"NearLiftOff", 0.1, 2000, 500, 300, 1e4}),
                         [](const auto& info) { return std::string(info.param.name); });

// The worked reference case, w 0.1, L 2000, h 500,
// H 50: the closed form above reproduces them, so they are recorded here once.
TEST(UniformTouchdownOracle, RecordedNumbers) {
  const auto inext = testing::touchdown_catenary(0.1, 2000, 500, 50, 0);
  EXPECT_NEAR(inext.top_slope, std::sqrt(3.0), 1e-9);
  EXPECT_NEAR(inext.X, 1792.4535, 1e-4);
  EXPECT_NEAR(inext.grounded, 1133.9746, 1e-4);
  const auto elastic = testing::touchdown_catenary(0.1, 2000, 500, 50, 1e4);
  EXPECT_NEAR(elastic.V, 86.17354, 1e-4);
  EXPECT_NEAR(elastic.X, 1804.5946, 1e-4);
  EXPECT_NEAR(elastic.T, 99.62871, 1e-4);
  EXPECT_NEAR(elastic.grounded, 1143.9559, 1e-4);
  EXPECT_NEAR(std::atan(elastic.top_slope) * 180 / M_PI, 59.8766, 1e-4);

  reset_tpcm();
  reset_lincom();
  testing::set_line_type(1, {Element{2000, 0.1f, 1e-4f}});
  testing::solve_line(1, 50, 500);
  EXPECT_NEAR(testing::solved_distance(1), 1804.5946, kLengthTol);
  EXPECT_NEAR(lincom.BOTLN, 1143.9559, kLengthTol);
  EXPECT_NEAR(50 * lincom.SECARR(1), 99.62871, kRelTol * 99.62871);
}

// Over a transparent seabed the line hangs free between its ends:
// x = a[asinh(VF/H) - asinh((VF - wL)/H)] + HL/EA and the matching height.
TEST(FullySuspended, MatchesTheClosedForm) {
  reset_tpcm();
  reset_lincom();
  const double w = 0.1, L = 800, H = 200, EA = 1e4, VF = 400;
  const double a = H / w;
  const double x = a * (std::asinh(VF / H) - std::asinh((VF - w * L) / H)) + H * L / EA;
  const double z = a * (std::sqrt(1 + (VF / H) * (VF / H)) - std::sqrt(1 + std::pow((VF - w * L) / H, 2))) +
                   (VF * L - w * L * L / 2) / EA;
  EXPECT_NEAR(x, 405.30429, 1e-5);
  EXPECT_NEAR(z, 727.34350, 1e-5);
  testing::set_line_type(1, {Element{800, 0.1f, 1e-4f}}, 0);
  testing::solve_line(1, H, static_cast<float>(z));
  EXPECT_NEAR(lincom.TMPTAN(1), 2.0, 1e-4);
  EXPECT_NEAR(testing::solved_distance(1), x, kLengthTol);
  EXPECT_EQ(lincom.BOTLN, 0.0);
  EXPECT_NEAR(lincom.TMPTAN(2), (VF - w * L) / H, 1e-4);
}

// Wire over chain, cubic compliance in the chain, against an independent
// integration of the stretched line (the worked reference numbers).
TEST(TwoElementCubic, MatchesTheIntegratedLine) {
  struct Row {
    double H, slope, X, T, grounded;
  };
  const Row rows[] = {{20, 1.285783, 2292.5331, 32.5775, 1444.3440},
                      {80, 0.716933, 2370.7413, 98.4355, 1131.6802},
                      {200, 0.510061, 2448.0091, 224.5139, 689.3959}};
  for (const Row& r : rows) {
    reset_tpcm();
    reset_lincom();
    testing::set_line_type(1, {Element{1000, 0.02f, 2e-4f}, Element{1500, 0.1f, 5e-5f, 1e-7f}});
    testing::solve_line(1, r.H, 600);
    SCOPED_TRACE(r.H);
    EXPECT_NEAR(lincom.TMPTAN(1), r.slope, 2e-5 * r.slope + 1e-5);
    EXPECT_NEAR(testing::solved_distance(1), r.X, kLengthTol);
    EXPECT_NEAR(r.H * lincom.SECARR(1), r.T, kRelTol * r.T);
    EXPECT_NEAR(lincom.BOTLN, r.grounded, kLengthTol);
  }
}

// After a plain solution the bracket is (a quarter of the slope, the slope).
TEST(Iter8p, BracketOnReturn) {
  reset_tpcm();
  reset_lincom();
  testing::set_line_type(1, {Element{2000, 0.1f, 1e-4f}});
  float lo = 0.001f, hi = 0.002f;  // far below the root: the search widens
  testing::solve_line(1, 50, 500, lo, hi);
  float t1 = 0.001f, t2 = 0.002f;
  lincom.DPHLD = 50;
  ITER8P(t1, t2);
  EXPECT_FLOAT_EQ(t2, static_cast<float>(lincom.TMPTAN(1)));
  EXPECT_FLOAT_EQ(t1, 0.25f * t2);
  // Equal ends are a bracket too.
  float e1 = 1.0f, e2 = 1.0f;
  ITER8P(e1, e2);
  EXPECT_NEAR(e2, t2, 1e-4);
}

// A buoyant element that would float is held with its mid-height at the water
// line, its effective weight between the wet and the dry one.
TEST(Iter8p, BuoyantElementHeldAtTheWaterLine) {
  reset_tpcm();
  reset_lincom();
  tpcm.WLFLAG = 1;
  testing::set_line_type(1, {Element{30, 0.1f, 0, 0, 0, 0.12f}, Element{60, -0.4f, 0, 0, 0, 0.05f},
                             Element{1500, 0.1f, 0, 0, 0, 0.12f}});
  lincom.WTRLEV = 50.0f;
  float t1 = 0.5f, t2 = 2.0f;
  lincom.ITYP = 1;
  lincom.DPHLD = 30;
  lincom.DELTAZ = 300;
  SCLWLD(lincom.SCLWT.data(), tpcm.WETWT.at(1, 1), 30.0, 3);
  BETALD(tpcm.ALPHA.at(1, 1, 1), lincom.BETA.data(), 30.0, 3);
  ITER8P(t1, t2);
  const LINCOM& L = lincom;
  ASSERT_EQ(L.KELEM, 2);
  EXPECT_GT(L.SCLWT(2), -0.4 / 30);
  EXPECT_LT(L.SCLWT(2), 0.05 / 30);
  const float* slen = tpcm.SLEN.at(1, 1);
  const double above = ZDIST(L.SCLWT.data(), L.SECARR.data(), L.BETA.data(), 1, slen, L.TMPTAN.data());
  const double across =
      ZDIST(L.SCLWT.data(), L.SECARR.data(), L.BETA.data(), 2, slen, L.TMPTAN.data()) - above;
  EXPECT_NEAR(above + 0.5 * across, L.WTRLEV, 0.001);
  // The line spans its height with the effective weight.
  EXPECT_NEAR(ZDIST(L.SCLWT.data(), L.SECARR.data(), L.BETA.data(), 3, slen, L.TMPTAN.data()), 300.0, 0.01);
  // The bracket is left as it was.
  EXPECT_EQ(t1, 0.5f);
  EXPECT_EQ(t2, 2.0f);
}

// A line too short for its height cannot be solved: the widening is bounded,
// and the run stops after its message and the wait.
TEST(Iter8p, WideningFailureStops) {
  testing::ConsoleSession session({""});
  reset_tpcm();
  reset_lincom();
  tpcm.EDUNIT = platform::kScreenUnit;
  testing::set_line_type(3, {Element{100, 0.1f}}, 0);
  const int status = testing::stop_status([] { testing::solve_line(3, 10, 500, 0.5f, 1.0f); });
  EXPECT_EQ(status, 1);
  EXPECT_NE(session.screen().find("\n ++> Search interval widening failed in ITER8P:ITER8; line type  3\n"
                                  "     Press <Return> to Continue...\n"),
            std::string::npos)
      << session.screen();
  EXPECT_EQ(session.keys_left(), 0u);
}

TEST(Iter8p, SilentWideningFailureReadsNothing) {
  testing::ConsoleSession session;
  reset_tpcm();
  reset_lincom();
  platform::units().open(platform::kDiagnosticsUnit, "Diagnostics.ktxt", platform::Form::Formatted,
                         platform::Disp::Replace);
  tpcm.EDUNIT = platform::kDiagnosticsUnit;
  testing::set_line_type(1, {Element{100, 0.1f}}, 0);
  EXPECT_EQ(testing::stop_status([] { testing::solve_line(1, 10, 500, 0.5f, 1.0f); }), 1);
}

// Every solution of a dense sweep, bit for bit: the root, the bracket left
// behind, every node slope and secant, the grounded length and the effective
// weight of a floating element. The fingerprint was recorded from the
// straightforward element-by-element solver; any change in the order of its
// arithmetic or in its sequence of iterates changes at least one bit.
TEST(Iter8p, SweepReproducesEverySolutionBitForBit) {
  struct Line {
    const char* name;
    std::initializer_list<Element> elements;
    std::int32_t anctyp;
    std::int32_t wlflag;
    float height;  // the largest height of the sweep
  };
  const Line lines[] = {
      {"chain", {Element{1000, 0.1f, 1e-5f, 1e-9f}, Element{1000, 0.03f, 1e-5f, 1e-9f},
                 Element{1000, 0.1f, 1e-5f, 1e-9f}}, 1, 0, 890},
      {"wire over cubic chain", {Element{1000, 0.02f, 2e-4f}, Element{1500, 0.1f, 5e-5f, 1e-7f, 1e-11f}}, 1, 0, 600},
      {"weightless pennant", {Element{200, 0.1f, 1e-4f}, Element{300, 0.0f, 2e-4f}, Element{1500, 0.1f, 1e-4f}},
       1, 0, 500},
      {"buoy, held at the water line",
       {Element{30, 0.1f, 0, 0, 0, 0.12f}, Element{60, -0.4f, 0, 0, 0, 0.05f}, Element{1500, 0.1f, 1e-4f, 0, 0, 0.12f}},
       1, 1, 300},
      {"buoy at its full buoyancy",
       {Element{30, 0.1f, 0, 0, 0, 0.12f}, Element{60, -0.4f, 0, 0, 0, 0.05f}, Element{1500, 0.1f, 1e-4f, 0, 0, 0.12f}},
       1, 0, 300},
      {"transparent seabed", {Element{800, 0.1f, 1e-4f}}, 0, 0, 700},
  };
  std::uint64_t hash = 14695981039346656037ull;
  auto mix = [&hash](const void* p, std::size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (std::size_t i = 0; i < n; ++i) hash = (hash ^ b[i]) * 1099511628211ull;
  };
  int solved = 0;
  for (const Line& line : lines) {
    reset_tpcm();
    reset_lincom();
    tpcm.WLFLAG = line.wlflag;
    lincom.WTRLEV = 50.0f;
    testing::set_line_type(1, line.elements, line.anctyp);
    const std::int32_t n = tpcm.NELEM(1);
    for (int h = 1; h <= 8; ++h) {
      const float height = line.height * static_cast<float>(h) / 8.0f;
      float warm = 1.0f;
      for (int k = 0; k <= 24; ++k) {
        const double H = 2.0 * std::pow(1.3, k);
        for (const bool cold : {true, false}) {
          float lower = cold ? 0.01f * 600.0f / static_cast<float>(H) : 0.5f * warm;
          float upper = cold ? 100.0f * 600.0f / static_cast<float>(H) : warm;
          testing::solve_line(1, H, height, lower, upper);
          const LINCOM& L = lincom;
          mix(&lower, sizeof lower);
          mix(&upper, sizeof upper);
          mix(L.TMPTAN.data(), sizeof(double) * static_cast<std::size_t>(n + 1));
          mix(L.SECARR.data(), sizeof(double) * static_cast<std::size_t>(n + 1));
          mix(&L.BOTLN, sizeof L.BOTLN);
          mix(L.SCLWT.data(), sizeof(double) * static_cast<std::size_t>(n));
          if (!cold) warm = static_cast<float>(L.TMPTAN(1));
          ++solved;
        }
      }
    }
  }
  EXPECT_EQ(solved, 6 * 8 * 25 * 2);
  EXPECT_EQ(hash, 0x6d5f32d756be7c0cull) << std::hex << hash;
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
