// One line of the line-load statistics stage: mean state and coefficient
// sets on line tables linear in the horizontal load (interpolation exact),
// end statistics and the driving motion, storm cycle count and peak factors,
// the joint reduction, accelerations and minimum tensions, the stores and
// extremes, node stretch, section X with going back, the low-frequency
// level values. A stand-in line solver whose tensions are a fixed multiple
// of the end extension shows the arithmetic; the real solver runs once on a
// small line.
#include "linedyn/ranlin_line.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <complex>
#include <cstdint>
#include <memory>
#include <vector>

#include "linedyn/line_mean_state.hpp"
#include "linedyn/ranlin_work.hpp"
#include "linedyn/tension_rao.hpp"
#include "lines/catenary.hpp"
#include "lines/line_case.hpp"
#include "lines/lindrv.hpp"
#include "lines/mrstat.hpp"
#include "lines/peak.hpp"
#include "platform/units.hpp"
#include "records/catcom.hpp"
#include "records/codes.hpp"
#include "records/endcom.hpp"
#include "records/lincom.hpp"
#include "records/motcom.hpp"
#include "records/outcom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "support/capture_unit.hpp"
#include "support/console_session.hpp"
#include "support/linear_line_tables.hpp"
#include "support/stops.hpp"
#include "util/creator_codes.hpp"
#include "support/text_checks.hpp"
#include "util/degrees.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using cf = std::complex<float>;
using testing::CapturedUnit;

constexpr std::int32_t kTable = 2;   // not 1, so that a table taken by line number shows
constexpr std::int32_t kLine = 1;
constexpr float kG = 9.8f;
constexpr float kHmean = 125.0f;     // horizontal load at the fixture's range
constexpr float kStiffness = 40.0f;  // stand-in top tension per unit extension

// What the stand-in solver was called with.
struct SolverCall {
  cf CAFLD, CABOT;
  float WFREQ;
  logical CATSKP, WRNFLG;
  std::int32_t GETNODE;
};
std::vector<SolverCall> solver_calls;

// Slopes the stand-in leaves in LINCOM, as the real solver does.
float stand_in_QF = 1.0f;
float stand_in_QB = 0.5f;

// Node n (1-based) of the stand-in: tensions falling from the top along the
// line with a phase turning per node, so that plus and minus differ.
cf node_plus(cf top, std::int32_t n) { return top * (1.0f - 0.2f * static_cast<float>(n - 1)); }
cf node_minus(cf top, std::int32_t n) { return top * cf(0.6f, 0.1f * static_cast<float>(n)); }
cf node_along(cf ext, std::int32_t n) { return ext * cf(0.3f * static_cast<float>(n), 0.2f); }
cf node_across(cf ext, std::int32_t n) { return ext * cf(-0.1f, 0.05f * static_cast<float>(n)); }
constexpr float kStandInXcatp = 0.5f;

// A line whose top tension increase is kStiffness times the extension
// CAFLD - CABOT, the bottom's half of it, the decrease 0.8 of it; the
// quasi-static changes -0.5 and -0.7 of its size (both signed negative, so
// that the raising to the minimum tensions shows).
void stand_in_solver(const std::int32_t&, double&, logical& CATSKP, const float& WFREQ, const float&, const float&,
                     cf&, cf&, cf&, cf&, cf& CTOPFP, cf& CBOTFP, cf& CTOPFM, cf& CBOTFM, float& STOPFP, float& STOPFM,
                     const float*, cf* CTOPFIP, cf* CTOPFIM, cf* CXTEND_N, cf* C_ADA_END_N,
                     const std::int32_t& GETNODEQ, float& XCATP, const logical& WRNFLG) {
  solver_calls.push_back({catcom.CAFLD, catcom.CABOT, WFREQ, CATSKP, WRNFLG, GETNODEQ});
  const cf ext = catcom.CAFLD - catcom.CABOT;
  CTOPFP = kStiffness * ext;
  CBOTFP = 0.5f * CTOPFP;
  CTOPFM = 0.8f * CTOPFP;
  CBOTFM = 0.4f * CTOPFP;
  STOPFP = -0.5f * std::abs(CTOPFP);
  STOPFM = -0.7f * std::abs(CTOPFP);
  if (GETNODEQ != 0) {
    for (std::int32_t n = 1; n <= tpcm.NELEM(lincom.ITYP) + 1; ++n) {
      CTOPFIP[n - 1] = node_plus(CTOPFP, n);
      CTOPFIM[n - 1] = node_minus(CTOPFP, n);
      CXTEND_N[n - 1] = node_along(ext, n);
      C_ADA_END_N[n - 1] = node_across(ext, n);
    }
  }
  XCATP = kStandInXcatp;
  lincom.QF = stand_in_QF;
  lincom.QB = stand_in_QB;
  CATSKP = 1;
}

// The end slopes of the offset case's state in the fixture's table (every
// row of its layer): the tangents of its top and bottom angles.
void state_slopes(float top, float bottom) {
  for (std::int32_t row = 1; row <= 90; ++row) {
    lincom.TOPANG(row, 1, kTable) = std::atan(top);
    lincom.BOTANG(row, 1, kTable) = std::atan(bottom);
  }
}

// Peak factors of a storm of N cycles: levels 3, 5, 6.
float storm_factor(float N, float offset) { return std::sqrt(2.0f * std::log(N) + offset); }

// Minimum-tension factor for an end acceleration a (g) along a line of top
// slope q, when the stationary slope a / sqrt(1 - a^2) lies below q:
// sec q - a q - sqrt(1 - a^2); 0 when it does not.
float minimum_factor(float a, float q) {
  if (a * a >= q * q / (1.0f + q * q)) return 0.0f;
  return std::sqrt(1.0f + q * q) - a * q - std::sqrt(1.0f - a * a);
}

// The fixture: line 1 of table 2 on linear tables, H = 100 + 2 (d - 1000)
// with H = 125 at the range 1012.5 (between rows 13 and 14), two elements,
// top motion statistics giving WFREQ 0.6 rad/s, a storm of 3 hours.
class RanlinLine : public ::testing::Test {
 protected:
  void SetUp() override {
    solver_calls.clear();
    stand_in_QF = 1.0f;
    stand_in_QB = 0.5f;
    line_solver_seam.solve = stand_in_solver;
    TPCM& t = tpcm;
    t.CREATR = kCreatorHarlox;
    t.v1.IANC = 1;
    t.HAWSLN = kLine;
    t.EDUNIT = platform::kDiagnosticsUnit;
    t.NUNTS = kUnitsMetric;
    t.NLIN = 1;
    t.DURATN = 3.0f;
    t.LBOUND = 1;
    t.GETNODE = 0;
    t.RMSFLG = 0;
    t.RANPAG = 0;
    wavcom.G = kG;
    lincom.DHFRAC = 1.0 / 128.0;
    testing::mean_state_line(kLine, kTable);
    motcom.TTAN1(kLine) = 2.0f;
    motcom.TTAN2(kLine) = 1.2f;  // 0.6 rad/s
    motcom.TNORM1(kLine) = 0.7f;
    motcom.TNORM2(kLine) = 0.35f;
    ranges_[kLine - 1] = 1012.5f;
    RanlinWork& w = *w_;
    w.RANCPT = ranges_;
    w.ZANCPT = zs_;
    w.VESLOC = vesloc_;
    w.IOUNIT = platform::kDiagnosticsUnit;
    w.LOWOFF = "Storm offset";
    w.LRANPT = 1;
    w.LFINDEX = 2;
    w.SIGSEL = 2;
    w.SIGFAC = 2.0f;
    w.DIAMFC = 0.001f;
    w.WFREQ = 0.45f;
    w.ILIN = kLine;
  }

  // The peak factor of a call: CAFLD over the driving displacement with the
  // top share 1.
  float factor_of(std::size_t call) const { return solver_calls.at(call).CAFLD.real() / motcom.TTAN1(kLine); }

  float ranges_[kMaxLines] = {};
  float zs_[kMaxLines] = {};
  float vesloc_[3] = {10.0f, -5.0f, 0.1f};
  std::unique_ptr<RanlinWork> w_ = std::make_unique<RanlinWork>();
};

TEST_F(RanlinLine, MeanStateAndTheCoefficientSetsEndAtTheMeanLoad) {
  tpcm.NDYNEV = 2;
  tpcm.IDYNEV(1) = 5;
  tpcm.IDYNEV(2) = kLine;
  lincom.MIDLYR = 1;
  ranlin_line(*w_);
  const LINCOM& l = lincom;
  const RanlinWork& w = *w_;
  EXPECT_FALSE(w.SKIPIT);
  EXPECT_EQ(l.ITYP, kTable);
  EXPECT_EQ(w.MIN, 13);
  EXPECT_FLOAT_EQ(l.HMEAN, kHmean);
  EXPECT_DOUBLE_EQ(l.TPTEN0, 125.0);
  EXPECT_FLOAT_EQ(static_cast<float>(l.BTTEN0), kHmean / std::cos(0.0625f));  // H sec(bottom angle)
  EXPECT_FLOAT_EQ(l.FRICTN, 12.5f);
  EXPECT_FLOAT_EQ(w.TFAC, kHmean / kG);
  EXPECT_DOUBLE_EQ(l.DPHLD, 125.0);
  EXPECT_DOUBLE_EQ(l.DPHLD2, 125.0 * (1.0 + 1.0 / 128.0));
  EXPECT_FLOAT_EQ(l.DELTAZ, 42.0f);  // the stored mean state's, not a lookup's
  EXPECT_EQ(l.ILAYER, l.MIDLYR);
  for (std::int32_t e = 1; e <= 2; ++e) {
    EXPECT_NEAR(l.SCLWT(e), tpcm.WETWT(e, kTable) / 125.0, 1e-12);
    EXPECT_NEAR(l.SCLWTP(e), tpcm.WETWT(e, kTable) / l.DPHLD2, 1e-12);
    for (std::int32_t k = 1; k <= 3; ++k) {
      EXPECT_NEAR(l.BETA(k, e), tpcm.ALPHA(k, e, kTable) * std::pow(125.0, k), 1e-9 * std::pow(125.0, k));
      EXPECT_NEAR(l.BETAP(k, e), tpcm.ALPHA(k, e, kTable) * std::pow(l.DPHLD2, k), 1e-9 * std::pow(126.0, k));
    }
  }
  EXPECT_EQ(l.BOTELM, 1);  // 375 of the 600 lie on the seabed
  // Five solutions, warnings on, the skip flag cleared, no nodes asked.
  ASSERT_EQ(solver_calls.size(), 5u);
  for (const SolverCall& c : solver_calls) {
    EXPECT_FALSE(c.CATSKP);
    EXPECT_TRUE(c.WRNFLG);
    EXPECT_EQ(c.GETNODE, 0);
    EXPECT_FLOAT_EQ(c.WFREQ, 0.6f);
  }
}

TEST_F(RanlinLine, ALineOffTheDetailListIsComputedAllTheSame) {
  tpcm.NDYNEV = 1;
  tpcm.IDYNEV(1) = 3;
  ranlin_line(*w_);
  EXPECT_TRUE(w_->SKIPIT);
  EXPECT_EQ(solver_calls.size(), 5u);
  EXPECT_GT(outcom.THDELP(kLine, 3), 0.0f);
}

// N = 573 DURATN WFREQ, floored at 7.4; factors 1, 2, sqrt(2 ln N),
// sqrt(2 ln N + 1.1544), sqrt(2 ln N + 3.9032).
TEST_F(RanlinLine, CycleCountAndPeakFactors) {
  struct Case {
    float DURATN;
    float N;
    float f3, f5, f6;
  } const cases[] = {
      {3.0f, 1031.40f, 3.7252f, 3.8771f, 4.2167f},
      {0.01f, 7.4f, 2.0007f, 2.2710f, 2.8118f},  // 3.44 cycles: the floor
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.DURATN);
    solver_calls.clear();
    tpcm.DURATN = c.DURATN;
    ranlin_line(*w_);
    EXPECT_NEAR(w_->RCYCLE, c.N, 0.01f);
    ASSERT_EQ(solver_calls.size(), 5u);
    const float expected[] = {1.0f, 2.0f, c.f3, c.f5, c.f6};
    for (std::size_t i = 0; i < 5; ++i) EXPECT_NEAR(factor_of(i), expected[i], 1e-4f) << "level call " << i;
    EXPECT_NEAR(endcom.PKFAC, c.f3, 1e-4f);
    // The closed forms themselves.
    EXPECT_NEAR(storm_factor(c.N, 0.0f), c.f3, 1e-4f);
    EXPECT_NEAR(storm_factor(c.N, 3.9032f), c.f6, 1e-4f);
  }
}

TEST_F(RanlinLine, ACycleCountThatIsNotANumberTakesTheFloor) {
  // A frequency that is not a number, kept because the line has no top
  // motion of its own, gives the floor's factors.
  motcom.TTAN1(kLine) = 0.0f;
  w_->WFREQ = std::nanf("");
  ranlin_line(*w_);
  EXPECT_FLOAT_EQ(w_->RCYCLE, 7.4f);
  EXPECT_NEAR(endcom.PKFAC, 2.0007f, 1e-4f);
}

// Codes 0 and 3 multiply the storm-extreme factors (levels 3, 5, 6) by the
// joint reduction of the characteristic top tension increase (from level
// SIGSEL) riding on the low-frequency deviation; PKFAC stays unreduced.
TEST_F(RanlinLine, JointReductionOfTheLowerBoundAlgorithms) {
  const float TMEAN = 120.0f;
  outcom.TMEAN(kLine) = TMEAN;
  outcom.TQSRAN(kLine, 2, 1) = TMEAN + 200.0f;  // LFSIGQ 200 at SIGSEL 2
  // HFSIGQ: level 2's |CTOPFP| = K * 2 * TTAN1 = 160; ratio 0.5 * 160 / 200.
  const float x = 1.0f - 0.5f * 160.0f / 200.0f;
  const float share = std::acos(x) / 1.5707963f;  // (2/pi) atan(sqrt(1 - x^2) / x)
  const float N = 1031.4f;
  const float reduction = std::sqrt(std::log(N * share) / std::log(N));
  for (std::int32_t code = 0; code <= 5; ++code) {
    SCOPED_TRACE(code);
    solver_calls.clear();
    tpcm.LBOUND = code;
    ranlin_line(*w_);
    const float FAC = (code == 0 || code == 3) ? reduction : 1.0f;
    EXPECT_NEAR(factor_of(0), 1.0f, 1e-6f);
    EXPECT_NEAR(factor_of(1), 2.0f, 1e-6f);
    EXPECT_NEAR(factor_of(2), 3.7252f * FAC, 2e-4f);
    EXPECT_NEAR(factor_of(3), 3.8771f * FAC, 2e-4f);
    EXPECT_NEAR(factor_of(4), 4.2167f * FAC, 2e-4f);
    EXPECT_NEAR(endcom.PKFAC, 3.7252f, 1e-4f);
  }
  EXPECT_LT(reduction, 0.99f);  // the reduction is real in this case
}

// RMSFLG 1: levels 1 and 2 take the spectral deviations times 1 and 2 at
// both ends; level 3 and the node values stay the solver's.
TEST_F(RanlinLine, SpectralDeviationsReplaceTheOneAndTwoSigmaEndTensions) {
  tpcm.RMSFLG = 1;
  tpcm.GETNODE = 1;
  OUTCOM& o = outcom;
  o.TPRMSP(kLine) = 11.0f;
  o.TPRMSM(kLine) = 7.0f;
  o.BTRMSP(kLine) = 5.0f;
  o.BTRMSM(kLine) = 3.0f;
  ranlin_line(*w_);
  for (std::int32_t L = 1; L <= 2; ++L) {
    const float f = static_cast<float>(L);
    EXPECT_FLOAT_EQ(o.THDELP(kLine, L), 11.0f * f);
    EXPECT_FLOAT_EQ(o.THDELM(kLine, L), 7.0f * f);
    EXPECT_FLOAT_EQ(o.BHDELP(kLine, L), 5.0f * f);
    EXPECT_FLOAT_EQ(o.BHDELM(kLine, L), 3.0f * f);
    EXPECT_FLOAT_EQ(o.HFLNLD(kLine, 2, L, 1), 11.0f * f);
    // Node 1 from the solver: K * ext with ext = 2 L.
    EXPECT_FLOAT_EQ(o.THDELPI(1, kLine, L), kStiffness * 2.0f * f);
    EXPECT_FLOAT_EQ(o.HFLNLDI(1, kLine, 2, L, 1), kStiffness * 2.0f * f);
  }
  EXPECT_NEAR(o.THDELP(kLine, 3), kStiffness * 2.0f * 3.7252f, 0.02f);
}

TEST(MinimumTensionFactor, ClosedForms) {
  struct Case {
    float a, q, expected;
  } const cases[] = {
      {0.0f, 2.0f, std::sqrt(5.0f) - 1.0f},  // at rest: sec q - 1
      {0.0f, 0.5f, std::sqrt(1.25f) - 1.0f},
      {0.3f, 1.0f, std::sqrt(2.0f) - 0.3f - std::sqrt(0.91f)},
      {0.5f, 0.5f, 0.0f},                      // above q / sec q = 0.447
      {0.4472136f, 0.5f, 0.0f},                // at it
      {0.8944272f, 2.0f, 0.0f},                // 2 / sqrt 5
      {1.0f, 2.0f, 0.0f},                      // exactly 1 g, like its neighbours
      {1.0f, 0.3f, 0.0f},
      {0.99999f, 2.0f, 0.0f},
      {1.00001f, 2.0f, 0.0f},
      {3.0f, 2.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "a " << c.a << " q " << c.q);
    EXPECT_NEAR(FMIN_QZ(c.a, c.q), c.expected, 2e-6f);
    EXPECT_NEAR(minimum_factor(c.a, c.q), c.expected, 2e-6f);
  }
}

// Accelerations |CA| w^2 / g, minimum tensions HMEAN FMIN_QZ, and the
// extremes: top minima raised to TMPT, top maxima never; bottom values less
// friction and raised to TMPB. The minimum tensions take the end slopes of
// the offset case's state, whose horizontal load they scale (top 1, bottom
// -0.5: a towline falling away from the barge), not the slopes the solver
// leaves (those of the mean state; here 3 and -2), and a slope by its size.
TEST_F(RanlinLine, AccelerationsMinimumTensionsAndExtremes) {
  state_slopes(1.0f, -0.5f);
  stand_in_QF = 3.0f;
  stand_in_QB = -2.0f;
  ranlin_line(*w_);
  const RanlinWork& w = *w_;
  const OUTCOM& o = outcom;
  const ENDCOM& e = endcom;
  const float w2 = 0.36f;
  const float TPTEN0 = 125.0f;
  const float BTTEN0 = kHmean * std::sqrt(1.25f);
  const float FRICTN = 12.5f;
  const float factors[] = {1.0f, 2.0f, 3.7252f, 0.0f, 3.8771f, 4.2167f};
  const float TMPB = kHmean * (std::sqrt(1.25f) - 1.0f);  // the bottom does not move: FMIN_QZ(0, 0.5)
  bool top_raised = false;
  bool bottom_max_raised = false;
  for (std::int32_t L : {1, 2, 3, 5, 6}) {
    SCOPED_TRACE(L);
    const float ext = 2.0f * factors[L - 1];
    const float acc = ext * w2 / kG;
    EXPECT_NEAR(w.TUGACC(kLine, 2, L), acc, 1e-4f * acc);
    EXPECT_FLOAT_EQ(w.BRGACC(kLine, 2, L), 0.0f);
    const float TMPT = kHmean * minimum_factor(acc, 1.0f);
    EXPECT_NEAR(o.TMIN0(kLine, L), TMPT, 2e-3f);
    EXPECT_NEAR(o.TMIN0_XCLDAT(kLine, L), TMPT, 2e-3f);
    EXPECT_NEAR(o.TOPMIN(kLine, 2, L), TMPT, 2e-3f);
    EXPECT_NEAR(o.BMIN0(kLine, L), TMPB, 1e-4f);
    EXPECT_NEAR(o.BOTMIN(kLine, 2, L), TMPB, 1e-4f);
    const float up = kStiffness * ext;  // |CTOPFP|
    EXPECT_NEAR(o.HFLNLD(kLine, 2, L, 1), up, 1e-4f * up);
    EXPECT_NEAR(o.HFLNLD(kLine, 2, L, 2), 0.8f * up, 1e-4f * up);
    const float tol = 0.02f;
    EXPECT_NEAR(e.TEXMX(L), TPTEN0 + up, tol);
    EXPECT_NEAR(e.TEXMN(L), std::max(TPTEN0 - 0.8f * up, TMPT), tol);
    EXPECT_NEAR(e.TEXMXSTAT(L), TPTEN0 - 0.5f * up, tol);  // below TMPT at level 3 up: stays
    EXPECT_NEAR(e.TEXMNSTAT(L), std::max(TPTEN0 - 0.7f * up, TMPT), tol);
    EXPECT_NEAR(e.BEXMX(L), std::max(BTTEN0 + 0.5f * up - FRICTN, TMPB), tol);
    EXPECT_NEAR(e.BEXMN(L), std::max(BTTEN0 - 0.4f * up - FRICTN, TMPB), tol);
    EXPECT_NEAR(e.BEXMXSTAT(L), std::max(BTTEN0 - 0.5f * up - FRICTN, TMPB), tol);
    EXPECT_NEAR(e.BEXMNSTAT(L), std::max(BTTEN0 - 0.7f * up - FRICTN, TMPB), tol);
    top_raised = top_raised || TPTEN0 - 0.8f * up < TMPT;
    bottom_max_raised = bottom_max_raised || BTTEN0 - 0.5f * up - FRICTN < TMPB;
  }
  // The fixture reaches both raisings, and a top maximum below its minimum.
  EXPECT_TRUE(top_raised);
  EXPECT_TRUE(bottom_max_raised);
  EXPECT_LT(e.TEXMXSTAT(3), o.TMIN0(kLine, 3));
  // Level 3 anchors: ext 7.4504, acceleration 0.27369 g, TMPT 22.34.
  EXPECT_NEAR(w.TUGACC(kLine, 2, 3), 0.27369f, 1e-4f);
  EXPECT_NEAR(o.TMIN0(kLine, 3), 22.34f, 0.02f);
  EXPECT_NEAR(e.TEXMN(3), 22.34f, 0.02f);
  // Level 4 leaves no trace.
  EXPECT_EQ(o.TMIN0(kLine, 4), 0.0f);
  EXPECT_EQ(w.TUGACC(kLine, 2, 4), 0.0f);
  EXPECT_EQ(e.TEXMX(4), 0.0f);
  EXPECT_EQ(o.THDELP(kLine, 4), 0.0f);
}

TEST_F(RanlinLine, WithoutTheReportSwitchTheSummaryCopiesAreLeftAlone) {
  state_slopes(1.0f, 0.5f);
  w_->LRANPT = 0;
  outcom.TMIN0_XCLDAT(kLine, 3) = -9.0f;
  outcom.BMIN0_XCLDAT(kLine, 3) = -8.0f;
  ranlin_line(*w_);
  EXPECT_EQ(outcom.TMIN0_XCLDAT(kLine, 3), -9.0f);
  EXPECT_EQ(outcom.BMIN0_XCLDAT(kLine, 3), -8.0f);
  EXPECT_GT(outcom.TMIN0(kLine, 3), 0.0f);
  EXPECT_GT(outcom.HFLNLD(kLine, 2, 3, 1), 0.0f);
}

// Which motion drives the line and how it is shared between the ends: the
// towline of a two-vessel case takes the relative motion, shared by the
// squares of the two ends' displacement statistics; every other line (and
// the towline with the barge as an anchor) its top motion, top share 1. The
// frequency is always the top's.
TEST_F(RanlinLine, DrivingMotionAndShares) {
  MOTCOM& m = motcom;
  m.BTAN1(kLine) = 1.0f;
  m.BTAN2(kLine) = 0.9f;
  m.BNORM1(kLine) = 0.4f;
  m.RTAN1(kLine) = 3.0f;
  m.RTAN2(kLine) = 2.4f;
  m.RNORM1(kLine) = 1.1f;
  m.RNORM2(kLine) = 0.8f;
  struct Case {
    std::int32_t IANC;
    std::int32_t HAWSLN;
    float RLTAN1, RLNRM2, FRACT, FRACB;
  } const cases[] = {
      {0, kLine, 3.0f, 0.8f, 0.8f, 0.2f},    // two vessels, the towline: relative motion
      {1, kLine, 2.0f, 0.35f, 0.8f, 0.2f},   // barge as an anchor: top motion
      {0, 2, 2.0f, 0.35f, 0.8f, 0.2f},       // not the towline
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.IANC * 10 + c.HAWSLN);
    solver_calls.clear();
    tpcm.v1.IANC = c.IANC;
    tpcm.HAWSLN = c.HAWSLN;
    ranlin_line(*w_);
    const ENDCOM& e = endcom;
    EXPECT_EQ(e.TGTAN1, 2.0f);
    EXPECT_EQ(e.BGTAN1, 1.0f);
    EXPECT_EQ(e.BGNRM1, 0.4f);
    EXPECT_EQ(e.RLTAN1, c.RLTAN1);
    EXPECT_EQ(e.RLNRM2, c.RLNRM2);
    EXPECT_FLOAT_EQ(w_->FRACT, c.FRACT);
    EXPECT_FLOAT_EQ(w_->FRACB, c.FRACB);
    EXPECT_FLOAT_EQ(w_->WFREQ, 0.6f);
    ASSERT_EQ(solver_calls.size(), 5u);
    // Level 2: the top by its share one way, the bottom by its share the other.
    EXPECT_FLOAT_EQ(solver_calls[1].CAFLD.real(), c.FRACT * c.RLTAN1 * 2.0f);
    EXPECT_FLOAT_EQ(solver_calls[1].CABOT.real(), -c.FRACB * c.RLTAN1 * 2.0f);
    EXPECT_EQ(solver_calls[1].CAFLD.imag(), 0.0f);
    // The bottom end's acceleration.
    EXPECT_NEAR(w_->BRGACC(kLine, 2, 2), c.FRACB * c.RLTAN1 * 2.0f * 0.36f / kG, 1e-6f);
  }
}

TEST_F(RanlinLine, WithoutTopMotionAlongTheLine) {
  struct Case {
    const char* what;
    float TTAN1, RTAN1, RTAN2;
    std::int32_t IANC;
  } const cases[] = {
      {"no top statistics: zero shares, frequency kept", 0.0f, 0.0f, 0.0f, 1},
      {"relative motion but no top displacement: frequency kept", 0.0f, 3.0f, 2.4f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    solver_calls.clear();
    motcom.TTAN1(kLine) = c.TTAN1;
    motcom.RTAN1(kLine) = c.RTAN1;
    motcom.RTAN2(kLine) = c.RTAN2;
    tpcm.v1.IANC = c.IANC;
    w_->WFREQ = 0.45f;
    ranlin_line(*w_);
    EXPECT_FLOAT_EQ(w_->WFREQ, 0.45f);
    EXPECT_EQ(w_->FRACT, 0.0f);
    EXPECT_EQ(w_->FRACB, 0.0f);
    ASSERT_EQ(solver_calls.size(), 5u);
    for (const SolverCall& call : solver_calls) {
      EXPECT_EQ(call.CAFLD, cf());
      EXPECT_FALSE(std::isnan(call.CABOT.real()));
    }
    EXPECT_FALSE(std::isnan(outcom.THDELP(kLine, 3)));
  }
}

TEST_F(RanlinLine, AnExcludedLineLeavesNothingWritten) {
  lincom.LINEID(kLine) = kLineExcluded + kTable;
  outcom.THDELP(kLine, 1) = -1.0f;
  outcom.TMIN0(kLine, 3) = -2.0f;
  outcom.TQSRAN(kLine, 3, 1) = 500.0f;
  endcom.PKFAC = -3.0f;
  tpcm.GETNODE = 1;
  ranlin_line(*w_);
  EXPECT_TRUE(solver_calls.empty());
  EXPECT_EQ(outcom.THDELP(kLine, 1), -1.0f);
  EXPECT_EQ(outcom.TMIN0(kLine, 3), -2.0f);
  EXPECT_EQ(endcom.PKFAC, -3.0f);
  EXPECT_EQ(w_->TQSVAR(kLine, 3, 1), 0.0f);
  EXPECT_EQ(w_->TUGACC(kLine, 2, 3), 0.0f);
  EXPECT_EQ(outcom.HFLNLDI(1, kLine, 2, 3, 1), 0.0f);
}

// A line without horizontal load stops the run (the coefficient sets divide
// by it) after its end tensions are known: a vertical line's bottom tension
// is its top tension less its weight, a slack line's 0.
TEST_F(RanlinLine, ALineWithoutHorizontalLoadStops) {
  ranges_[kLine - 1] = 950.0f;  // H = 0, top tension 0 on the linear table
  struct Case {
    std::int32_t vertical;
    float BTEN;
  } const cases[] = {{0, 0.0f}, {1, -30.0f}};
  for (const Case& c : cases) {
    lincom.VRTFLG(1, kTable) = c.vertical;
    CapturedUnit diag(platform::kDiagnosticsUnit);
    EXPECT_EQ(testing::stop_status([&] { ranlin_line(*w_); }), platform::kExitError);
    EXPECT_EQ(diag.text(),
              " ++> Line  1 has no horizontal load at this offset; its wave-frequency loads cannot be computed.\n");
    EXPECT_FLOAT_EQ(static_cast<float>(lincom.BTTEN0), c.BTEN);
    EXPECT_TRUE(solver_calls.empty());
  }
}

// Node results: tensions and motions from the solver's node arrays; the
// cumulative stretch from the anchor end up, an independent sum of
// SLEN * 0.5 |dT_top - dT_bottom| * d(strain)/dT at the element's mean
// tension.
TEST_F(RanlinLine, NodeStretchAndNodeResults) {
  tpcm.GETNODE = 1;
  const float Tnode[] = {130.0f, 120.0f, 110.0f};
  for (std::int32_t n = 1; n <= 3; ++n) outcom.TMEANI(n, kLine, kOffsetCaseMean, 1) = Tnode[n - 1];
  ranlin_line(*w_);
  const RanlinWork& w = *w_;
  const OUTCOM& o = outcom;
  // Level 6 was the last: ext = 2 * 4.2167.
  const cf ext(2.0f * 4.2167f, 0.0f);
  const cf top = kStiffness * ext;
  auto half_range = [&](std::int32_t n) { return 0.5f * std::abs(node_plus(top, n) - node_minus(top, n)); };
  auto compliance = [&](std::int32_t e, float T) {
    return tpcm.ALPHA(1, e, kTable) + 2.0f * tpcm.ALPHA(2, e, kTable) * T +
           3.0f * tpcm.ALPHA(3, e, kTable) * T * T;
  };
  // JNODE 1 is node 3 (the anchor), JNODE 2 node 2 (element 2), JNODE 3 node 1 (element 1).
  float cum[4] = {0.0f, 0.0f, 0.0f, 0.0f};
  for (std::int32_t J = 2; J <= 3; ++J) {
    const std::int32_t e = 4 - J;
    const float dT = 0.5f * std::fabs(half_range(e) - half_range(e + 1));
    cum[J] = cum[J - 1] + 300.0f * dT * compliance(e, 0.5f * (Tnode[e - 1] + Tnode[e]));
  }
  EXPECT_EQ(w.CUM_DELT_STRCH(1), 0.0f);
  EXPECT_NEAR(w.CUM_DELT_STRCH(2), cum[2], 1e-4f * cum[2]);
  EXPECT_NEAR(w.CUM_DELT_STRCH(3), cum[3], 1e-4f * cum[3]);
  EXPECT_GT(cum[3], cum[2]);
  for (std::int32_t n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    const std::int32_t J = 4 - n;
    const float plus = std::abs(node_plus(top, n));
    const float minus = std::abs(node_minus(top, n));
    EXPECT_NEAR(o.THDELPI(n, kLine, 6), plus, 1e-4f * plus);
    EXPECT_NEAR(o.THDELMI(n, kLine, 6), minus, 1e-4f * minus);
    EXPECT_NEAR(o.HFLNLDI(n, kLine, 2, 6, 1), plus, 1e-4f * plus);
    EXPECT_NEAR(o.HFLNLDI(n, kLine, 2, 6, 2), minus, 1e-4f * minus);
    const cf along = node_along(ext, n);
    const cf across = node_across(ext, n);
    EXPECT_NEAR(o.NODE_HF_TG_MOT(n, kLine, 2, 6), std::abs(along) + cum[J], 1e-4f);
    EXPECT_NEAR(o.NODE_HF_TG_PH(n, kLine, 2, 6), std::atan2(along.imag(), along.real()) * kDegPerRad5, 1e-3f);
    EXPECT_NEAR(o.NODE_HF_ADA_MOT(n, kLine, 2, 6), kStandInXcatp * std::abs(across), 1e-5f);
    EXPECT_NEAR(o.NODE_HF_ADA_PH(n, kLine, 2, 6), std::atan2(across.imag(), across.real()) * kDegPerRad5, 1e-3f);
    // Every evaluated level has its node values; level 4 none.
    EXPECT_GT(o.HFLNLDI(n, kLine, 2, 1, 1), 0.0f);
    EXPECT_EQ(o.HFLNLDI(n, kLine, 2, 4, 1), 0.0f);
  }
  for (const SolverCall& c : solver_calls) EXPECT_EQ(c.GETNODE, 1);
}

TEST_F(RanlinLine, WithoutNodeResultsNoNodeValueIsWritten) {
  ranlin_line(*w_);
  EXPECT_EQ(outcom.HFLNLDI(1, kLine, 2, 3, 1), 0.0f);
  EXPECT_EQ(outcom.THDELPI(1, kLine, 3), 0.0f);
  EXPECT_EQ(outcom.NODE_HF_TG_MOT(1, kLine, 2, 3), 0.0f);
}

// Low-frequency level values: copies of TQSRAN/BQSRAN for levels 1-3, 5, 6;
// creator 14 rebuilds levels 1 and 2 from the one- and two-sigma deviations
// and makes side 2 equal to side 1.
TEST_F(RanlinLine, LowFrequencyLevelValues) {
  OUTCOM& o = outcom;
  o.TMEAN(kLine) = 100.0f;
  o.BMEAN(kLine) = 90.0f;
  for (std::int32_t L = 1; L <= 6; ++L)
    for (std::int32_t s = 1; s <= 2; ++s) {
      o.TQSRAN(kLine, L, s) = 100.0f + 10.0f * static_cast<float>(L) * (s == 1 ? 1.0f : -0.5f);
      o.BQSRAN(kLine, L, s) = 90.0f + 8.0f * static_cast<float>(L) * (s == 1 ? 1.0f : -0.25f);
    }
  ranlin_line(*w_);
  RanlinWork& w = *w_;
  for (std::int32_t L : {1, 2, 3, 5, 6})
    for (std::int32_t s = 1; s <= 2; ++s) {
      EXPECT_EQ(w.TQSVAR(kLine, L, s), o.TQSRAN(kLine, L, s));
      EXPECT_EQ(w.BQSVAR(kLine, L, s), o.BQSRAN(kLine, L, s));
    }
  EXPECT_EQ(w.TQSVAR(kLine, 4, 1), 0.0f);

  // Creator 14 (table lookup by its legacy switch).
  tpcm.CREATR = kCreatorTlp;
  tpcm.LEGTLP = 1;
  w.TQSVAR = {};
  w.BQSVAR = {};
  ranlin_line(*w_);
  // Top: one sigma 10 (plus) / 5 (minus), two sigma 20 / 10:
  // LFSIG = (10 + 20 / 2) / 2 = 10, LF2SIG = 20.
  // Bottom: one sigma 8 / 2, two sigma 16 / 4: LFSIG = 8, LF2SIG = 16.
  const float top[] = {110.0f, 120.0f, 130.0f, 140.0f, 150.0f, 160.0f};
  const float bottom[] = {98.0f, 106.0f, 114.0f, 122.0f, 130.0f, 138.0f};
  for (std::int32_t L = 1; L <= 6; ++L)
    for (std::int32_t s = 1; s <= 2; ++s) {
      SCOPED_TRACE(L * 10 + s);
      EXPECT_FLOAT_EQ(w.TQSVAR(kLine, L, s), top[L - 1]);
      EXPECT_FLOAT_EQ(w.BQSVAR(kLine, L, s), bottom[L - 1]);
    }
}

// Section X at level 3 for a selected line with the page switch and the
// report on; a back answer at its pause repeats level 3 alone, with the
// same results.
TEST_F(RanlinLine, GoingBackAtSectionXRepeatsLevelThree) {
  testing::ConsoleSession session({"-1", "-2", ""});
  tpcm.EDUNIT = platform::kScreenUnit;
  w_->IOUNIT = platform::kScreenUnit;
  tpcm.RANPAG = 1;
  tpcm.NDYNEV = 1;
  tpcm.IDYNEV(1) = kLine;
  tpcm.LBOUND = 0;
  outcom.TMEAN(kLine) = 120.0f;
  outcom.TQSRAN(kLine, 2, 1) = 320.0f;
  ranlin_line(*w_);
  EXPECT_EQ(session.keys_left(), 0u);
  ASSERT_EQ(solver_calls.size(), 7u);  // levels 1, 2, 3, 3, 3, 5, 6
  EXPECT_EQ(solver_calls[2].CAFLD, solver_calls[3].CAFLD);
  EXPECT_EQ(solver_calls[3].CAFLD, solver_calls[4].CAFLD);
  EXPECT_LT(solver_calls[2].CAFLD.real(), 2.0f * 3.7252f);  // reduced, each time alike
  EXPECT_GT(solver_calls[5].CAFLD.real(), solver_calls[4].CAFLD.real());
  EXPECT_NEAR(endcom.PKFAC, 3.7252f, 1e-4f);
  // Three section X pages.
  const std::string& screen = session.screen();
  EXPECT_EQ(testing::count_of(screen, "Press <RETURN>"), 3u);
}

TEST_F(RanlinLine, SectionXOnlyWithItsSwitchesAndTheLineSelected) {
  struct Case {
    std::int32_t RANPAG;
    bool selected;
    logical LRANPT;
    bool page;
  } const cases[] = {
      {1, true, 1, true}, {0, true, 1, false}, {1, false, 1, false}, {1, true, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.RANPAG * 100 + c.selected * 10 + c.LRANPT);
    CapturedUnit report(platform::kDiagnosticsUnit);
    tpcm.RANPAG = c.RANPAG;
    tpcm.NDYNEV = 1;
    tpcm.IDYNEV(1) = c.selected ? kLine : 7;
    w_->LRANPT = c.LRANPT;
    ranlin_line(*w_);
    EXPECT_EQ(!report.text().empty(), c.page);
  }
}

// The real line solver on a spread line of three elements: every level's
// tensions are finite and grow with the level's end amplitude, the solver
// leaves the end slopes, and the node table starts at the top tension.
TEST(RanlinLineRealSolver, TensionsGrowWithTheLevel) {
  testing::ConsoleSession session;
  testing::spread_case();
  testing::drag_line_type();
  ASSERT_EQ(testing::stop_status(MRSTAT), testing::kNoStop);
  std::array<float, kMaxLines> zeros{};
  LINDRV(lincom.RANC.data(), zeros.data());
  tpcm.DURATN = 3.0f;
  tpcm.GETNODE = 1;
  tpcm.LBOUND = 1;
  outcom.DZTOTL(1, kOffsetCaseMean, 1) = lincom.DELTAZ;
  motcom.TTAN1(1) = 2.0f;
  motcom.TTAN2(1) = 1.2f;
  auto w = std::make_unique<RanlinWork>();
  w->RANCPT = lincom.RANC.data();
  w->ZANCPT = zeros.data();
  w->VESLOC = zeros.data();
  w->LFINDEX = 1;
  w->DIAMFC = 0.0833f;
  w->ILIN = 1;
  ranlin_line(*w);
  EXPECT_GT(lincom.HMEAN, 0.0f);
  EXPECT_GT(lincom.QF, 0.0f);
  float previous = 0.0f;
  for (std::int32_t L : {1, 2, 3, 5, 6}) {
    SCOPED_TRACE(L);
    const float up = outcom.THDELP(1, L);
    EXPECT_TRUE(std::isfinite(up));
    EXPECT_GT(up, previous);
    previous = up;
    EXPECT_TRUE(std::isfinite(outcom.BHDELP(1, L)));
    EXPECT_NEAR(outcom.THDELPI(1, 1, L), up, 1e-3f * up);
    EXPECT_EQ(outcom.HFLNLD(1, 1, L, 1), up);
    EXPECT_TRUE(std::isfinite(outcom.NODE_HF_TG_MOT(2, 1, 1, L)));
    EXPECT_GE(endcom.TEXMN(L), outcom.TMIN0(1, L));
  }
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
