// The mean line state: the node evaluator against the closed forms of the
// catenary, and the stored mean state of a pass from linear tables (table
// interpolation, vertical lines, range warnings, non-monotonic tables) and
// from the line table stage's own tables (node output; a towline at rest).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "lines/line_case.hpp"
#include "lines/report_case.hpp"
#include "lines/mrstat.hpp"
#include "platform/units.hpp"
#include "records/lincom.hpp"
#include "records/outcom.hpp"
#include "records/tpcm.hpp"
#include "statics/menset.hpp"
#include "support/console_session.hpp"
#include "support/stops.hpp"
#include "support/text_checks.hpp"
#include "util/creator_codes.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::Element;

constexpr int kMean = kMeanOffsetCase;

// The results members the mean state writes, as the results record holds them.
struct MeanArrays {
  LineValues BMEAN, TMEAN, TOP_HINGAY_MEAN;
  LineCaseSide H_MEAN, TOPANG_MEAN, DZTOTL;
  NodeCaseSide TMEANI, NODE_T, NODE_X, NODE_Y, NODE_Z;
};

// MENSET on lines first..last with the line tables of LINCOM.
void run_menset(MeanArrays& o, std::int32_t first, std::int32_t last, std::int32_t getnode) {
  LINCOM& L = lincom;
  MENSET(o.BMEAN, o.TMEAN, o.TOP_HINGAY_MEAN, o.H_MEAN, o.TOPANG_MEAN, o.DZTOTL, o.TMEANI, o.NODE_T, o.NODE_X,
         o.NODE_Y, o.NODE_Z, L.RANC.data(), L.ZANC.data(), L.TOTWT.data(), L.HLOD.data(), L.ANCDST, L.TOPTEN,
         L.TOPANG, L.BOTANG, L.BOTLEN, L.TT_SPLINE_DERIV, L.ZDIST_ARR.data(), tpcm.NLAYER, L.DLAYER, L.MIDLYR,
         tpcm.ZSPAN, tpcm.NELEM.data(), L.LINEID.data(), first, last, tpcm.RFLD, tpcm.ANCHGT.data(), getnode);
}

// Node arrays of one line.
struct Nodes {
  float T[kMaxNodes]{}, load[kMaxNodes]{}, x[kMaxNodes]{}, y[kMaxNodes]{}, z[kMaxNodes]{};
};

// The uniform inextensible catenary hanging free (no seabed contact) from its
// top: weight w per length, length len, horizontal load H, height h of the top
// above the lower end. Slope q(s) = q0 - s/a along the arc s from the top,
// a = H/w.
struct FreeCatenary {
  double a, q0;
  FreeCatenary(double w, double len, double h, double H) : a(H / w) {
    auto height = [&](double q) { return a * (std::sqrt(1 + q * q) - std::sqrt(1 + (q - len / a) * (q - len / a))); };
    double lo = -1e3, hi = 1e3;  // the height rises with the top slope
    for (int i = 0; i < 200; ++i) {
      const double mid = 0.5 * (lo + hi);
      (height(mid) < h ? lo : hi) = mid;
    }
    q0 = 0.5 * (lo + hi);
  }
  double slope(double s) const { return q0 - s / a; }
  double run(double s) const { return a * (std::asinh(q0) - std::asinh(slope(s))); }
  double drop(double s) const { return a * (std::sqrt(1 + q0 * q0) - std::sqrt(1 + slope(s) * slope(s))); }
};

class NodeEvaluator : public ::testing::Test {
 protected:
  testing::ConsoleSession session;
  void SetUp() override {
    reset_tpcm();
    reset_lincom();
    tpcm.EDUNIT = platform::kDiagnosticsUnit;
  }
};

// Two equal elements of a freely hanging line: the middle node sits where the
// closed form puts the half-length point, the anchor node at the origin.
TEST_F(NodeEvaluator, FreeLineMatchesTheCatenary) {
  const double w = 0.05, len = 1000, h = 700, H = 20;  // the lower end still descending
  testing::set_line_type(2, {Element{500, 0.05f}, Element{500, 0.05f}}, 0);
  const FreeCatenary c(w, len, h, H);
  float TOPANQ = static_cast<float>(std::atan(c.q0 * 1.02));  // within the 5 % bracket
  float TT = 0, BT = 0, FGZ = 0, BANG = 0;
  Nodes n;
  NODE_EVAL2(2, 7, static_cast<float>(h), static_cast<float>(H), TOPANQ, 1, TT, BT, FGZ, BANG, 0.0f, n.T, n.load,
             n.x, n.y, n.z);
  const double X = c.run(len);
  EXPECT_NEAR(std::tan(TOPANQ), c.q0, 1e-4 * c.q0);
  EXPECT_NEAR(TT, H * std::sqrt(1 + c.q0 * c.q0), 1e-3);
  EXPECT_NEAR(BT, H * std::sqrt(1 + c.slope(len) * c.slope(len)), 1e-3);
  EXPECT_NEAR(std::tan(BANG), c.slope(len), 1e-4);
  EXPECT_NEAR(FGZ, -H * c.q0, 1e-3);
  // Nodes from the top: 1 the fairlead, 2 the middle, 3 the anchor.
  const double s[3] = {0, 500, 1000};
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k + 1);
    EXPECT_NEAR(n.T[k], c.slope(s[k]), 1e-4);
    EXPECT_NEAR(n.load[k], H * std::sqrt(1 + c.slope(s[k]) * c.slope(s[k])), 1e-3);
    EXPECT_NEAR(n.x[k], X - c.run(s[k]), 0.01);
    EXPECT_NEAR(n.z[k], h - c.drop(s[k]), 0.01);
    EXPECT_EQ(n.y[k], 0.0f);
  }
  EXPECT_EQ(n.x[2], 0.0f);
  EXPECT_EQ(n.z[2], 0.0f);
  EXPECT_NEAR(n.z[0], h, 0.01);
  // The line's work values name the evaluated line.
  EXPECT_EQ(lincom.ITYP, 2);
  EXPECT_EQ(lincom.DELTAZ, static_cast<float>(h));
  EXPECT_EQ(lincom.DPHLD, H);
}

// A line resting on a solid seabed: Irvine's elastic solution for the
// fairlead, the anchor end flat under the horizontal load, and the lateral
// offset growing linearly from the anchor to the fairlead.
TEST_F(NodeEvaluator, GroundedLineAndLateralOffset) {
  const double w = 0.1, len = 3000, h = 890, H = 100, EA = 1e5;
  testing::set_line_type(1, {Element{3000, 0.1f, 1e-5f}}, 1);
  const auto k = testing::touchdown_catenary(w, len, h, H, EA);
  float TOPANQ = static_cast<float>(std::atan(k.top_slope * 0.97));
  float TT = 0, BT = 0, FGZ = 0, BANG = 0;
  Nodes n;
  const float lateral = 12.5f;
  NODE_EVAL2(1, 1, static_cast<float>(h), static_cast<float>(H), TOPANQ, 1, TT, BT, FGZ, BANG, lateral, n.T, n.load,
             n.x, n.y, n.z);
  EXPECT_NEAR(TT, k.T, 1e-4 * k.T);
  EXPECT_NEAR(BT, H, 1e-3);
  EXPECT_EQ(BANG, 0.0f);
  EXPECT_NEAR(FGZ, -k.V, 1e-4 * k.V);
  EXPECT_NEAR(n.x[0], k.X, 0.05);
  EXPECT_NEAR(n.z[0], h, 0.01);
  EXPECT_FLOAT_EQ(n.y[0], lateral);
  EXPECT_EQ(n.x[1], 0.0f);
  EXPECT_EQ(n.y[1], 0.0f);
  EXPECT_EQ(n.z[1], 0.0f);
}

// Linear tables of line type 1 at layer 1: distance 1000 + 2 H over rows of
// H = 0, 10, ..., 90; top tension H + 50, top angle 0.5 - 0.002 H, bottom
// angle 0.002 H; total wet weight 30.
class MeanState : public ::testing::Test {
 protected:
  testing::ConsoleSession session{{}};
  std::unique_ptr<MeanArrays> out = std::make_unique<MeanArrays>();

  void SetUp() override {
    reset_tpcm();
    reset_lincom();
    tpcm.CREATR = kCreatorSpreadMooring;
    open_diagnostics();
    tpcm.v1.NTAB = 10;
    LINCOM& L = lincom;
    L.MIDLYR = 1;
    for (int r = 1; r <= 10; ++r) {
      const float H = 10.0f * static_cast<float>(r - 1);
      L.HLOD(r) = H;
      L.ANCDST(r, 1, 1) = 1000.0f + 2.0f * H;
      L.TOPTEN(r, 1, 1) = H + 50.0f;
      L.TOPANG(r, 1, 1) = 0.5f - 0.002f * H;
      L.BOTANG(r, 1, 1) = 0.002f * H;
      L.BOTLEN(r, 1, 1) = 400.0f - H;
    }
    L.TOTWT(1) = 30.0f;
    for (int line = 1; line <= 4; ++line) {
      L.LINEID(line) = 1;
      out->DZTOTL(line, kMean, 1) = 300.0f + static_cast<float>(line);
    }
  }

  void run(std::int32_t first, std::int32_t last, std::int32_t getnode = 0) { run_menset(*out, first, last, getnode); }
  // A silent run: the screen unit is the diagnostics file.
  static void open_diagnostics() {
    tpcm.EDUNIT = platform::kDiagnosticsUnit;
    platform::units().open(platform::kDiagnosticsUnit, "Diagnostics.ktxt", platform::Form::Formatted,
                           platform::Disp::Replace);
  }
  static std::string diagnostics() {
    platform::units().close(platform::kDiagnosticsUnit);
    return testing::ConsoleSession::read_file("Diagnostics.ktxt");
  }
};

// Inclined lines interpolate the middle layer's tables; the state lands on
// both sides of the mean case, lines outside the range stay untouched.
TEST_F(MeanState, InterpolatesTheTables) {
  struct Case {
    float distance, H;
  };
  const Case cases[] = {{1000.0f + 2 * 37.5f, 37.5f}, {1000.0f + 2 * 80.0f, 80.0f}, {1024.0f, 12.0f}};
  for (int i = 0; i < 3; ++i) lincom.RANC(i + 1) = cases[i].distance;
  lincom.RANC(4) = 1100.0f;
  run(1, 3);
  for (int i = 0; i < 3; ++i) {
    const int line = i + 1;
    const float H = cases[i].H;
    SCOPED_TRACE(line);
    EXPECT_NEAR(out->H_MEAN(line, kMean, 1), H, 1e-4);
    EXPECT_NEAR(out->TMEAN(line), H + 50, 1e-4);
    EXPECT_NEAR(out->TOP_HINGAY_MEAN(line), 0.5 - 0.002 * H, 1e-6);
    EXPECT_NEAR(out->BMEAN(line), H / std::cos(0.002 * H), 1e-4);
    for (int side = 1; side <= 2; ++side) {
      EXPECT_EQ(out->H_MEAN(line, kMean, side), out->H_MEAN(line, kMean, 1));
      EXPECT_EQ(out->TOPANG_MEAN(line, kMean, side), out->TOP_HINGAY_MEAN(line));
      EXPECT_EQ(out->DZTOTL(line, kMean, side), 300.0f + static_cast<float>(line));
    }
  }
  EXPECT_EQ(out->TMEAN(4), 0.0f);
  EXPECT_EQ(out->H_MEAN(4, kMean, 2), 0.0f);
  // No node output asked: no node table.
  EXPECT_EQ(out->TMEANI(1, 1, kMean, 1), 0.0f);
  EXPECT_EQ(diagnostics(), "");
}

// A vertical line takes the zero-load row; its anchor tension is the top's
// downward pull less the line's weight, in magnitude; no node table even when
// asked.
TEST_F(MeanState, VerticalLine) {
  lincom.TOPTEN(1, 1, 1) = 12.0f;  // lighter than the line: |12 - 30|
  lincom.RANC(1) = 0.05f;
  lincom.RANC(2) = 0.0f;
  lincom.LINEID(2) = 1 + kLineExcluded;  // an excluded line is still stored
  run(1, 2, 1);
  for (int line = 1; line <= 2; ++line) {
    SCOPED_TRACE(line);
    EXPECT_EQ(out->H_MEAN(line, kMean, 1), 0.0f);
    EXPECT_EQ(out->TMEAN(line), 12.0f);
    EXPECT_EQ(out->BMEAN(line), 18.0f);
    EXPECT_EQ(out->TOP_HINGAY_MEAN(line), 0.5f);
    EXPECT_EQ(out->NODE_X(1, line, kMean, 1), 0.0f);
  }
  // Vertical lines are not range-checked.
  EXPECT_EQ(tpcm.MRWRNS, 0);
  // A buoyant top: the zero-load row's tension is the magnitude of its pull,
  // the angle says it pulls up, and the lower end carries that pull and the
  // line's weight, |-12 - 30|.
  lincom.TOPANG(1, 1, 1) = -1.570796f;
  run(1, 1);
  EXPECT_EQ(out->TMEAN(1), 12.0f);
  EXPECT_EQ(out->BMEAN(1), 42.0f);
  EXPECT_EQ(out->TOP_HINGAY_MEAN(1), -1.570796f);
}

// Beyond the table the values extrapolate along the end rows, and the warning
// is given once for the run however many lines lie outside.
TEST_F(MeanState, DistanceBeyondTheTableWarnsOnce) {
  lincom.RANC(1) = 1200.0f;  // H = 100 on the extension of rows 9-10
  lincom.RANC(2) = 1210.0f;
  run(1, 2);
  EXPECT_NEAR(out->H_MEAN(1, kMean, 1), 100.0f, 1e-3);
  EXPECT_NEAR(out->TMEAN(2), 155.0f, 1e-3);
  EXPECT_EQ(tpcm.MRWRNS, 2);
  const std::string text = diagnostics();
  const auto first = text.find("A fairlead-anchor distance for line number  1");
  EXPECT_NE(first, std::string::npos) << text;
  EXPECT_EQ(text.find("A fairlead-anchor distance", first + 1), std::string::npos) << text;
  // The check starts at row 2: a distance between rows 1 and 2 is outside.
  open_diagnostics();
  tpcm.MRWRNS = 0;
  lincom.RANC(1) = 1019.0f;
  run(1, 1);
  EXPECT_EQ(tpcm.MRWRNS, 2);
  lincom.RANC(1) = 1021.0f;
  tpcm.MRWRNS = 0;
  run(1, 1);
  EXPECT_EQ(tpcm.MRWRNS, 0);
}

// A distance table that turns back: the message once per line type, then the
// abort-or-continue question; "A" ends the run as chosen, a silent run stops
// as failed.
TEST_F(MeanState, NonMonotonicTable) {
  lincom.ANCDST(6, 1, 1) = 1005.0f;
  lincom.RANC(1) = 1070.0f;
  lincom.RANC(2) = 1090.0f;
  tpcm.EDUNIT = platform::kScreenUnit;
  session.keyboard({""});
  ASSERT_EQ(testing::stop_status([&] { run(1, 2); }), testing::kNoStop) << session.screen();
  const std::string& screen = session.screen();
  const std::string message = " ++> Non-monotonic interpolation array detected: line type   1; contact Kelvane";
  EXPECT_EQ(testing::count_of(screen, message), 1u) << screen;
  // The state is stored all the same.
  EXPECT_GT(out->TMEAN(2), 0.0f);

  // Flags live for the run: after a reset the message comes again.
  reset_mean_line_flags();
  session.keyboard({"A"});
  EXPECT_EQ(testing::stop_status([&] { run(1, 1); }), platform::kExitOk);

  reset_mean_line_flags();
  open_diagnostics();  // the stop closed every unit
  EXPECT_EQ(testing::stop_status([&] { run(1, 1); }), platform::kExitError);
  EXPECT_NE(diagnostics().find(message), std::string::npos);
}

// Node output on the line table stage's own tables: the re-solved catenary
// gives the stored tensions and angle, its node table spans the line from the
// fairlead (the table distance, the span) to the anchor (the origin).
TEST(MeanStateNodes, ResolvedCatenaryGivesTheMeanState) {
  testing::ConsoleSession session;
  testing::spread_case();
  ASSERT_EQ(testing::stop_status(MRSTAT), testing::kNoStop) << session.screen();
  const double w = 0.1, len = 3000, h = 890, EA = 1e5;
  LINCOM& L = lincom;
  auto arrays = std::make_unique<MeanArrays>();
  MeanArrays& o = *arrays;
  o.DZTOTL = outcom.DZTOTL;
  // Line 2 at the distance of H = 150, line 3 at that of H = 60.
  const double loads[2] = {150, 60};
  for (int i = 0; i < 2; ++i) L.RANC(i + 2) = static_cast<float>(testing::touchdown_catenary(w, len, h, loads[i], EA).X);
  for (int getnode = 0; getnode <= 1; ++getnode) {
    run_menset(o, 2, 3, getnode);
    for (int i = 0; i < 2; ++i) {
      const int line = i + 2;
      SCOPED_TRACE(::testing::Message() << "line " << line << " node output " << getnode);
      const float H = o.H_MEAN(line, kMean, 1);
      EXPECT_NEAR(H, loads[i], 0.05 * loads[i] / 10);  // linear between rows of the table
      const auto k = testing::touchdown_catenary(w, len, h, H, EA);
      const double tol = getnode != 0 ? 1e-4 : 2e-3;  // table interpolation is coarser
      EXPECT_NEAR(o.TMEAN(line), k.T, tol * k.T);
      EXPECT_NEAR(std::tan(o.TOP_HINGAY_MEAN(line)), k.top_slope, tol * 10 * k.top_slope);
      EXPECT_NEAR(o.BMEAN(line), H, tol * H);
      if (getnode == 0) {
        EXPECT_EQ(o.NODE_X(1, line, kMean, 1), 0.0f);
        continue;
      }
      EXPECT_EQ(o.TMEANI(1, line, kMean, 1), o.TMEAN(line));
      EXPECT_NEAR(o.NODE_X(1, line, kMean, 1), L.RANC(line), 0.5);
      EXPECT_NEAR(o.NODE_Z(1, line, kMean, 1), h, 0.01);
      EXPECT_EQ(o.NODE_X(2, line, kMean, 1), 0.0f);
      EXPECT_EQ(o.NODE_Y(1, line, kMean, 1), 0.0f);
      EXPECT_FLOAT_EQ(o.NODE_T(1, line, kMean, 1), std::tan(o.TOP_HINGAY_MEAN(line)));
      // Side 2 of the node tables is not written.
      EXPECT_EQ(o.TMEANI(1, line, kMean, 2), 0.0f);
    }
  }
}

// The towline of a tow at rest, its ends over each other: the still-water
// line table gives the end tensions of the line table stage's summary, with
// a buoyant subline at the barge's end or at the tug's.
class StillWaterTowline : public ::testing::TestWithParam<bool> {};

TEST_P(StillWaterTowline, EndTensionsAgreeWithTheLineTableSummary) {
  testing::ConsoleSession session;
  testing::towline_case();
  tpcm.HTENS(1) = 0.0f;  // no end separation
  const Element wire{900, 0.0063f, 5.6e-6f}, buoy{900, -0.003f, 5.6e-6f, 0, 0, 0.001f};
  const bool buoy_at_tug = GetParam();
  testing::set_line_type(1, {buoy_at_tug ? buoy : wire, buoy_at_tug ? wire : buoy}, 0);
  ASSERT_EQ(testing::stop_status(MRSTAT), testing::kNoStop) << session.screen();
  const LINCOM& L = lincom;
  ASSERT_EQ(L.RANC(1), 0.0f);
  auto arrays = std::make_unique<MeanArrays>();
  run_menset(*arrays, 1, 1, 0);
  EXPECT_EQ(arrays->TMEAN(1), static_cast<float>(L.TPTEN0));
  EXPECT_EQ(arrays->BMEAN(1), static_cast<float>(L.BTTEN0));
  EXPECT_GT(L.TPTEN0, 0.0);
  EXPECT_GT(L.BTTEN0, 0.0);
  EXPECT_EQ(arrays->TOP_HINGAY_MEAN(1) < 0.0f, buoy_at_tug);
}

INSTANTIATE_TEST_SUITE_P(BuoyantSubline, StillWaterTowline, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "AtTheTug" : "AtTheBarge"); });

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
