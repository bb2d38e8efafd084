// The summary's small statistics: node low-frequency deviation, the
// wave-frequency sigma of a power-law response, node motion axes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/units.hpp"
#include "records/outcom.hpp"
#include "summary/node_statistics.hpp"
#include "support/capture_unit.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

// LINE_LOWVARI turns the one- and two-sigma offsets of one node into two deviations. The expected
// numbers fix the rule: take the larger absolute side at each level, return the two-sigma one as
// it is, and return as sigma the average of the one-sigma side and half the two-sigma side. In the
// second case the sides are 10 and 24, so sigma is (10 + 24/2)/2 = 11.
TEST(NodeLowFrequencyVariation, LargerSideOfEachLevelAtTheNodeAsked) {
  struct Case {
    const char* name;
    float mean, one_plus, one_minus, two_plus, two_minus;  // deviations from the mean
    float sigma, two_sigma;
  };
  const Case cases[] = {
      {"all at the mean", 300.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
      {"sides chosen apart", 300.0f, 10.0f, -6.0f, 16.0f, -24.0f, 11.0f, 24.0f},
      {"proportional response", -40.0f, 3.0f, -5.0f, 6.0f, -10.0f, 5.0f, 10.0f},
      {"below the mean as above", 300.0f, -10.0f, 6.0f, -16.0f, 24.0f, 11.0f, 24.0f},
  };
  OUTCOM& o = outcom;
  constexpr std::int32_t node = 26, line = 150;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    o.TMEANI(node, line, 1, 1) = c.mean + c.one_plus;
    o.TMEANI(node, line, 1, 2) = c.mean + c.one_minus;
    o.TMEANI(node, line, 2, 1) = c.mean + c.two_plus;
    o.TMEANI(node, line, 2, 2) = c.mean + c.two_minus;
    // Other cases, nodes and lines never enter.
    o.TMEANI(node, line, 3, 1) = o.TMEANI(node - 1, line, 1, 1) = o.TMEANI(node, line - 1, 2, 2) = 1.0e6f;
    float sigma = -1.0f, two_sigma = -1.0f;
    LINE_LOWVARI(o.TMEANI, node, line, c.mean, sigma, two_sigma);
    EXPECT_FLOAT_EQ(sigma, c.sigma);
    EXPECT_FLOAT_EQ(two_sigma, c.two_sigma);
  }
  // This test writes nothing to node 27, so the zeros expected here presume that its entries in
  // the shared outcom record are still zero.
  float sigma = -1.0f, two_sigma = -1.0f;
  LINE_LOWVARI(o.TMEANI, 27, line, 0.0f, sigma, two_sigma);
  EXPECT_EQ(sigma, 0.0f);
  EXPECT_EQ(two_sigma, 0.0f);
}

// RMS of Y1 |X|^b for a standard normal X, by quadrature in double: the
// independent value the closed form must give. x = t^8 removes the
// integrable singularity at 0 of a negative b.
double power_law_rms(double Y1, double b) {
  const int n = 200000;
  const double top = std::pow(40.0, 0.125), h = top / n;
  double sum = 0.0;
  // Simpson's rule, so n must stay even. The sum starts at 1 because the integrand vanishes at t =
  // 0 while its power of t, 16b + 7, is positive, that is for b above -0.4375. The steepest fall
  // tested, 10 to 7.5, has b = -0.415 and a power of 0.36, just inside that range.
  for (int i = 1; i <= n; ++i) {
    const double t = i * h;
    const double x = std::pow(t, 8.0);
    const double w = i == n ? 1.0 : (i % 2 ? 4.0 : 2.0);
    // With x = t^8 the factor x^(2b) dx becomes 8 t^(16b + 7) dt, the power written here; b enters
    // doubled because the square of the response is integrated.
    sum += w * 8.0 * std::pow(t, 8.0 * (2.0 * b + 1.0) - 1.0) * std::exp(-0.5 * x * x);
  }
  const double moment = 2.0 * sum * h / 3.0 / std::sqrt(2.0 * M_PI);
  return Y1 * std::sqrt(moment);
}

TEST(WaveFrequencySigmaFromPeakRatio, MatchesTheGaussianMomentOfThePowerLaw) {
  struct Case {
    float Y1, Y2;
    double expected;  // hand value where one is known; < 0: quadrature only
  };
  // For the square law the fourth moment of a standard normal is 3, which gives sqrt(3). For the
  // square-root law the mean of |X| is sqrt(2/pi) = 0.7979, whose root is 0.8932.
  const Case cases[] = {
      {5.0f, 5.0f, 5.0},                     // no growth
      {5.0f, 10.0f, 5.0},                    // proportional
      {1.0f, 4.0f, std::sqrt(3.0)},          // square law
      {1.0f, std::sqrt(2.0f), 0.8932},       // square-root law
      {10.0f, 25.0f, 11.4985},
      {100.0f, 150.0f, 90.0218},
      {10.0f, 7.5f, -1.0},                   // slower than the excitation
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Y2);
    float sigma = -99.0f;
    GET_HFSIG(c.Y1, c.Y2, sigma, 2.0f, platform::kDiagnosticsUnit, 5);
    // Doubling the excitation multiplies the response by 2^beta, so beta is the base-2 logarithm
    // of Y2/Y1: 10 to 25 gives 1.322.
    const double beta = std::log(double(c.Y2) / c.Y1) / std::log(2.0);
    EXPECT_NEAR(sigma, power_law_rms(c.Y1, beta), 2e-5 * c.Y1);
    if (c.expected >= 0.0) {
      EXPECT_NEAR(sigma, c.expected, 1.5e-4 * c.expected);
    }
  }
}

// The closed form needs gamma(beta + 1/2). Where that fails, GET_HFSIG is expected to return 0 and
// write a message; where the exponent lies below -1/2 or Y2 is zero as well as finite Y1, it
// returns Y1 unchanged and writes nothing.
TEST(WaveFrequencySigmaFromPeakRatio, FailedGammaAndTheRangeWithoutAMoment) {
  struct Case {
    const char* name;
    float Y1, Y2;
    float sigma;
    bool message;
  };
  const float pole = 10.0f / std::sqrt(2.0f);
  // An exponent of 35 asks for gamma(35.5), about 1.7e39, beyond the largest single-precision
  // number, 3.4e38. With Y1 = 0 and Y2 = 3 the ratio has no finite logarithm. The ratio 2.5/10
  // gives an exponent of -2, already past the pole, and takes the quiet branch.
  const Case cases[] = {
      {"exponent 35", 1.0f, std::ldexp(1.0f, 35), 0.0f, true},
      {"no response at one sigma", 0.0f, 3.0f, 0.0f, true},
      {"exponent at the pole", 10.0f, pole, 0.0f, true},
      {"exponent below the pole", 10.0f, 2.5f, 10.0f, false},
      {"no response at two sigma", 10.0f, 0.0f, 10.0f, false},
      {"both zero", 0.0f, 0.0f, 0.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::CapturedUnit diagnostics(platform::kDiagnosticsUnit);
    float sigma = -99.0f;
    GET_HFSIG(c.Y1, c.Y2, sigma, 2.0f, platform::kDiagnosticsUnit, 5);
    EXPECT_EQ(sigma, c.sigma);
    const std::string text = diagnostics.text();
    EXPECT_EQ(text, c.message ? " ++> Nonzero Gamma IER in XWRTXCL\n" : "");
  }
}

// The two kinds of input arrive in different axes. Low-frequency x and z are earth components and
// keep their sign: perp 0 returns them as they are, a nonzero perp gives x cos + z sin along the
// tangent and z cos - x sin normal to it. Wave-frequency x and z are line-axis amplitudes: a
// nonzero perp returns their magnitude, perp 0 gives |x cos - z sin| and |x sin + z cos|. Modes 0,
// 2 and 4 return y with its sign.
TEST(NodeMotionAxes, EarthAndLineAxesForBothKindsOfInput) {
  const float s30 = 0.5f, c30 = std::sqrt(3.0f) / 2.0f;
  const float s45 = std::sqrt(0.5f), c45 = std::sqrt(0.5f);
  struct Case {
    const char* name;
    float sinpq, cospq, x, y, z;
    std::int32_t mode, perp;
    bool low_frequency;
    float expected;
  };
  const Case cases[] = {
      {"flat tangent, earth = line (LF x)", 0.0f, 1.0f, 2.0f, 7.0f, -3.0f, 1, 1, true, 2.0f},
      {"flat tangent, earth = line (LF z)", 0.0f, 1.0f, 2.0f, 7.0f, -3.0f, 3, 0, true, -3.0f},
      {"flat tangent, WF amplitude z", 0.0f, 1.0f, -2.0f, 0.0f, -3.0f, 3, 0, false, 3.0f},
      {"vertical tangent, LF tangential", 1.0f, 0.0f, 2.0f, 0.0f, 5.0f, 1, 1, true, 5.0f},
      {"vertical tangent, LF normal", 1.0f, 0.0f, 2.0f, 0.0f, 5.0f, 3, 1, true, -2.0f},
      {"vertical tangent, WF earth X", 1.0f, 0.0f, 2.0f, 0.0f, 5.0f, 1, 0, false, 5.0f},
      {"vertical tangent, WF earth Z", 1.0f, 0.0f, 2.0f, 0.0f, 5.0f, 3, 0, false, 2.0f},
      {"45 degrees, WF earth X", s45, c45, 1.0f, 0.0f, 1.0f, 1, 0, false, 0.0f},
      {"45 degrees, WF earth Z", s45, c45, 1.0f, 0.0f, 1.0f, 3, 0, false, 1.4142135f},
      {"30 degrees, LF line x", s30, c30, 1.0f, 0.0f, 0.0f, 1, 2, true, 0.8660254f},
      {"30 degrees, LF line z", s30, c30, 1.0f, 0.0f, 0.0f, 3, 2, true, -0.5f},
      {"WF line axes take magnitudes", s30, c30, -4.0f, 0.0f, -1.0f, 1, 1, false, 4.0f},
      {"y passes through (mode 2)", s30, c30, 1.0f, -6.0f, 1.0f, 2, 1, false, -6.0f},
      {"y passes through (mode 0)", s30, c30, 1.0f, -6.0f, 1.0f, 0, 0, true, -6.0f},
      {"y passes through (mode 4)", s30, c30, 1.0f, -6.0f, 1.0f, 4, 1, true, -6.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const logical lf = c.low_frequency ? 1 : 0;
    EXPECT_NEAR(NODE_MOT_ROT(c.sinpq, c.cospq, c.x, c.y, c.z, c.mode, c.perp, lf), c.expected, 1e-6f);
  }
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

// Node 3 of line 9 with values that name their own case and level:
// amplitude along the tangent 10c + s at offset case c, level s; X position
// mean + 100c on the plus side, mean - 100c on the minus side; Y position
// 7c plus, -5c minus.
struct NodeMotionFixture {
  std::unique_ptr<NodeSnapshots> x = std::make_unique<NodeSnapshots>();
  std::unique_ptr<NodeSnapshots> y = std::make_unique<NodeSnapshots>();
  std::unique_ptr<NodeSnapshots> z = std::make_unique<NodeSnapshots>();
  std::unique_ptr<NodeLevelAmplitudes> tg = std::make_unique<NodeLevelAmplitudes>();
  std::unique_ptr<NodeLevelAmplitudes> ada = std::make_unique<NodeLevelAmplitudes>();
  static constexpr int kNode = 3, kLine = 9;
  NodeMotionFixture() {
    for (int c = 1; c <= 4; ++c) {
      for (int s = 1; s <= 3; ++s) (*tg)(kNode, kLine, c, s) = 10.0f * c + s;
      // Case 4 is the mean position. It has amplitudes 41 to 43 like the others but no plus and
      // minus excursion, so its position is written after the loop.
      if (c == 4) continue;
      (*x)(kNode, kLine, c, 1) = 1000.0f + 100.0f * c;
      (*x)(kNode, kLine, c, 2) = 1000.0f - 100.0f * c;
      (*y)(kNode, kLine, c, 1) = 50.0f + 7.0f * c;
      (*y)(kNode, kLine, c, 2) = 50.0f - 5.0f * c;
      (*z)(kNode, kLine, c, 1) = (*z)(kNode, kLine, c, 2) = -80.0f;
    }
    (*x)(kNode, kLine, 4, 1) = 1000.0f, (*y)(kNode, kLine, 4, 1) = 50.0f, (*z)(kNode, kLine, 4, 1) = -80.0f;
    // The minus-side mean slot is never read.
    (*x)(kNode, kLine, 4, 2) = (*y)(kNode, kLine, 4, 2) = 1.0e6f;
  }
};

TEST(NodeMotionStatistics, EachBlockAndCodeTakesItsCaseAndLevel) {
  struct Case {
    const char* name;
    int mode, block, code, sigsel;
    float lfmax, lfmin, hfmax, netmax, netmin;
  };
  // In the best estimate two pairs compete: offset 300 with the two-sigma amplitude 32, net 332,
  // and offset 200 with the peak amplitude 23, net 223. The first wins here. For y the excursions
  // are 7 x 3 = 21 and -5 x 3 = -15, and the net equals them because no wave part is added.
  const Case cases[] = {
      {"lower bound: extreme offset, two-sigma amplitude at the mean", 1, 1, 0, 2, 300, -300, 42, 342, -342},
      {"upper bound", 1, 1, 1, 1, 300, -300, 33, 333, -333},
      {"peak LF, n-sigma WF (n 1)", 1, 1, 4, 1, 300, -300, 31, 331, -331},
      {"n-sigma LF, peak WF (n 1)", 1, 1, 2, 1, 100, -100, 13, 113, -113},
      {"code 3 (n 2)", 1, 1, 3, 2, 200, -200, 23, 223, -223},
      {"code outside 0..4: upper bound", 1, 1, 5, 2, 300, -300, 33, 333, -333},
      {"block 3: upper bound", 1, 3, 0, 2, 300, -300, 33, 333, -333},
      {"best estimate, first combination wins", 1, 2, 0, 1, 300, -300, 32, 332, -332},
      {"y: no wave-frequency part", 2, 1, 1, 2, 21, -15, 0, 21, -15},
      {"y in the best estimate", 2, 2, 0, 2, 21, -15, 0, 21, -15},
  };
  NodeMotionFixture f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int perp : {0, 1}) {  // a flat tangent: both axes alike
      float lfmax = -1, lfmin = -1, hfmax = -1, netmax = -1, netmin = -1;
      // GET_NODE_MOTS takes the cosine before the sine, whereas NODE_MOT_ROT takes the sine first.
      GET_NODE_MOTS(c.mode, *f.x, *f.y, *f.z, c.block, c.code, 1.0f, 0.0f, *f.tg, *f.ada, f.kNode, f.kLine, c.sigsel,
                    4, lfmax, lfmin, hfmax, netmax, netmin, perp);
      EXPECT_FLOAT_EQ(lfmax, c.lfmax);
      EXPECT_FLOAT_EQ(lfmin, c.lfmin);
      EXPECT_FLOAT_EQ(hfmax, c.hfmax);
      EXPECT_FLOAT_EQ(netmax, c.netmax);
      EXPECT_FLOAT_EQ(netmin, c.netmin);
    }
  }
}

// Here the second pair gives 200 + 200 = 400 against 332 for the first, so the nets come from it
// while the reported components stay 300 and 32. A caller therefore cannot rebuild the net values
// by adding the components.
TEST(NodeMotionStatistics, BestEstimateNetFromTheSecondCombinationKeepsTheFirstComponents) {
  NodeMotionFixture f;
  (*f.tg)(f.kNode, f.kLine, 2, 3) = 200.0f;  // peak amplitude at the two-sigma offset
  float lfmax, lfmin, hfmax, netmax, netmin;
  GET_NODE_MOTS(1, *f.x, *f.y, *f.z, 2, 0, 1.0f, 0.0f, *f.tg, *f.ada, f.kNode, f.kLine, 1, 4, lfmax, lfmin, hfmax,
                netmax, netmin, 0);
  EXPECT_FLOAT_EQ(hfmax, 32.0f);
  EXPECT_FLOAT_EQ(lfmax, 300.0f);
  EXPECT_FLOAT_EQ(lfmin, -300.0f);
  EXPECT_FLOAT_EQ(netmax, 400.0f);
  EXPECT_FLOAT_EQ(netmin, -400.0f);
}

TEST(NodeMotionStatistics, LineAxesProjectTheExcursionOnTheTangent) {
  NodeMotionFixture f;
  const float c30 = std::sqrt(3.0f) / 2.0f, s30 = 0.5f;
  // Earth X excursion 300 and no Z: along the tangent 300 cos 30; the
  // tangential amplitude 33 rotated into earth X is 33 cos 30.
  float lfmax, lfmin, hfmax, netmax, netmin;
  GET_NODE_MOTS(1, *f.x, *f.y, *f.z, 3, 0, c30, s30, *f.tg, *f.ada, f.kNode, f.kLine, 2, 4, lfmax, lfmin, hfmax,
                netmax, netmin, 1);
  EXPECT_NEAR(lfmax, 300.0f * c30, 1e-3);
  EXPECT_NEAR(hfmax, 33.0f, 1e-5);
  // In earth axes the roles turn round: the positions are already earth components and stay 300,
  // while the amplitude along the tangent is projected to 33 cos 30 = 28.58.
  GET_NODE_MOTS(1, *f.x, *f.y, *f.z, 3, 0, c30, s30, *f.tg, *f.ada, f.kNode, f.kLine, 2, 4, lfmax, lfmin, hfmax,
                netmax, netmin, 0);
  EXPECT_NEAR(lfmax, 300.0f, 1e-3);
  EXPECT_NEAR(hfmax, 33.0f * c30, 1e-4);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
