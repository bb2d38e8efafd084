// The quasi-static stiffness of a line from its tables: the second-order
// coefficients reproduce the tables' tension change, the zero-load line below
// the first row, and the warnings with their once-per-run and answer-99 rules.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "lines/foblq.hpp"
#include "lines/line_case.hpp"
#include "lines/mrstat.hpp"
#include "records/lincom.hpp"
#include "records/tpcm.hpp"
#include "support/check_messages.hpp"
#include "support/console_session.hpp"
#include "support/stops.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

struct Result {
  float RFORCE = 0, FGZTMP = 0, KSTATN = 0, KCATO = 0, SIGCP = 0, SIGCM = 0, YCATP = 0, YCATM = 0;
};

// Top tension of table 1 at the plan distance x in layer k, by a plain walk
// over the rows.
float table_tension(float x, int k = 1) {
  const LINCOM& L = lincom;
  const int n = tpcm.v1.NUMTAB();
  int m = 1;
  while (m < n - 1 && L.ANCDST(m + 1, k, 1) < x) ++m;
  const float x0 = L.ANCDST(m, k, 1), x1 = L.ANCDST(m + 1, k, 1);
  return L.TOPTEN(m, k, 1) + (x - x0) * (L.TOPTEN(m + 1, k, 1) - L.TOPTEN(m, k, 1)) / (x1 - x0);
}

class TableStiffness : public ::testing::Test {
 protected:
  void build(int layers = 1, float span = 0, std::int32_t unit = platform::kDiagnosticsUnit) {
    testing::spread_case(layers, span);
    tpcm.EDUNIT = unit;
    ASSERT_EQ(testing::stop_status(MRSTAT), testing::kNoStop);
    // The stage's own progress lines are not under test.
    platform::units().open(platform::kDiagnosticsUnit, "Diagnostics.ktxt", platform::Form::Formatted,
                           platform::Disp::Replace);
    session.keyboard(keys);
  }
  Result probe(std::int32_t line, float ext, float kcat, float kelas, float fx = 1, float fz = 0) {
    Result r;
    const LINCOM& L = lincom;
    FOBLQ(line, 1, L.RANC(line), ext, kcat, kelas, L.ANCDST, L.TOPANG, L.TOPTEN, L.TOTWT.data(), tpcm.ANCHGT.data(),
          L.HLOD.data(), tpcm.RFLD.data(), L.MIDLYR, L.DLAYER, tpcm.NLAYER, tpcm.v1.NUMTAB(), tpcm.ZSPAN,
          tpcm.XMCTR(), tpcm.YMCTR(), tpcm.ZMCTR(), tpcm.EDUNIT, platform::kKeyboardUnit, r.RFORCE, r.FGZTMP,
          r.KSTATN, fx, fz, r.KCATO, r.SIGCP, r.SIGCM, r.YCATP, r.YCATM);
    return r;
  }
  std::string diagnostics() {
    platform::units().close(platform::kDiagnosticsUnit);
    return testing::ConsoleSession::read_file(session.dir() / "Diagnostics.ktxt");
  }
  // The catenary stiffness of the tables near the mean: the secant over 1.
  float table_kcat() {
    const float x = lincom.RANC(1);
    return table_tension(x + 1) - table_tension(x);
  }
  std::vector<std::string> keys;
  testing::ConsoleSession session;
};

// Along the line (horizontal on one layer): the force law
// KCATO y + sigma y^2 passes through the tables' tension change at +-EXTNSN,
// y being the extension less the elastic stretch.
TEST_F(TableStiffness, SecondOrderLawReproducesTheTables) {
  build();
  const float kelas = 1 / (3000 * 1e-5f);
  const Result r = probe(1, 6.0f, table_kcat(), kelas);
  const float T0 = table_tension(lincom.RANC(1));
  for (float ext : {6.0f, -6.0f}) {
    const float dT = table_tension(lincom.RANC(1) + ext) - T0;
    const float y = ext > 0 ? r.YCATP : r.YCATM;
    const float sigma = ext > 0 ? r.SIGCP : r.SIGCM;
    EXPECT_NEAR(y, ext - dT / kelas, 1e-4f * std::fabs(ext));
    EXPECT_NEAR((sigma * y + r.KCATO) * y, dT, 1e-3f * std::fabs(dT)) << ext;
  }
  EXPECT_GT(r.KCATO, 0.0f);
  EXPECT_GT(r.RFORCE, 0.0f);
  EXPECT_EQ(diagnostics(), "");
}

// No extension: both half cycles take the elastic branch.
TEST_F(TableStiffness, NoExtension) {
  build();
  const Result r = probe(1, 0.0f, table_kcat(), 33.3f);
  EXPECT_EQ(r.SIGCP, 0.0f);
  EXPECT_EQ(r.SIGCM, 0.0f);
  EXPECT_EQ(r.YCATP, 0.0f);
  EXPECT_EQ(r.YCATM, 0.0f);
}

// Pulled in past the first row: the zero-load line of the table's own span
// (the span of its middle layer), no horizontal load, and the vertical force
// of the hanging part.
TEST_F(TableStiffness, InsideTheFirstRowUsesTheZeroLoadLine) {
  build();
  const float in = lincom.ANCDST(1, 1, 1) - lincom.RANC(1) - 50.0f;  // negative
  const Result r = probe(1, -in, table_kcat(), 33.3f);
  EXPECT_EQ(r.RFORCE, 0.0f);
  EXPECT_FLOAT_EQ(r.FGZTMP, -lincom.TOPTEN(1, 1, 1));
  EXPECT_FLOAT_EQ(table_spans.middle(1), 890.0f);
}

// With layers the oblique displacement is a two-way lookup; a vertical
// displacement beyond the span warns once in the run (and extrapolates).
TEST_F(TableStiffness, VerticalSpanWarningOncePerRun) {
  build(5, 40);
  const float k = table_kcat();
  const Result inside = probe(1, 10.0f, k, 33.3f, 0.8f, 0.6f);  // 6 up: inside +-20
  EXPECT_TRUE(std::isfinite(inside.SIGCP));
  EXPECT_EQ(diagnostics(), "");
  platform::units().open(platform::kDiagnosticsUnit, "Diagnostics.ktxt", platform::Form::Formatted,
                         platform::Disp::Replace);
  probe(2, 50.0f, k, 33.3f, 0.6f, 0.8f);  // 40 up: outside
  probe(3, 50.0f, k, 33.3f, 0.6f, 0.8f);
  EXPECT_EQ(diagnostics(),
            "\n ++> Warning: A vertical translation of amount  40.00 has carried\n"
            "     fairlead number  2 (and possibly others) outside the bounds of the\n"
            "     specified vertical interpolation span in FOBLQ.\n"
            "     Consider increasing the span before continuing simulation.\n\n");
}

// One layer: after the warning the vertical part of the motion is dropped,
// so the tension change is that of the horizontal part alone.
TEST_F(TableStiffness, OneLayerCountsTheMotionAsHorizontal) {
  build();
  const Result r = probe(1, 5.0f, table_kcat(), 33.3f, 0.6f, 0.8f);
  const float dT = table_tension(lincom.RANC(1) + 3.0f) - table_tension(lincom.RANC(1));
  EXPECT_NEAR((r.SIGCP * r.YCATP + r.KCATO) * r.YCATP, dT, 1e-3f * std::fabs(dT));
  EXPECT_NEAR(r.YCATP, 5.0f - dT / 33.3f, 1e-4f);
  const std::string shown = diagnostics();
  EXPECT_EQ(testing::count_of(shown, " ++> Warning: A vertical translation"), 1u) << shown;
}

// The caller's stiffness far from the tables': the warning; 99 silences it
// for the run.
TEST_F(TableStiffness, StiffnessComparisonAnswer99Silences) {
  keys = {"99"};
  build(1, 0, platform::kScreenUnit);
  const float k = 3 * table_kcat();
  probe(1, 2.0f, k, 33.3f);
  probe(2, 2.0f, k, 33.3f);
  probe(3, 2.0f, k, 33.3f);
  EXPECT_EQ(session.screen(),
            "\n ++> Warning: KCAT, KCATO differ in FOBLQ for line #  1\n"
            "              Enter 99 to ignore additional ocurrences of this condition OR...\n\n"
            "\a\n Enter \"A\" to abort or Press <RETURN> to continue: 99\n");
  EXPECT_EQ(foblq_flags.KFIRST, 0);
}

// Any other answer keeps it: the same line twice in a row warns once, lines
// 1, 2, 1 in turn warn three times.
TEST_F(TableStiffness, StiffnessComparisonPerLine) {
  keys = {"", "", "", ""};
  build(1, 0, platform::kScreenUnit);
  const float k = 3 * table_kcat();
  for (int line : {1, 1, 2, 1}) probe(line, 2.0f, k, 33.3f);
  const std::string screen = session.screen();
  EXPECT_EQ(testing::count_of(screen, "KCAT, KCATO differ"), 3u);
  EXPECT_EQ(testing::count_of(screen, "line #  2"), 1u);
}

// A silent run: the warning and an empty line, no question; the answer is
// taken as 99.
TEST_F(TableStiffness, SilentRunAsksNothing) {
  build();
  const float k = 3 * table_kcat();
  probe(1, 2.0f, k, 33.3f);
  probe(2, 2.0f, k, 33.3f);
  EXPECT_EQ(diagnostics(), "\n ++> Warning: KCAT, KCATO differ in FOBLQ for line #  1\n\n");
  EXPECT_EQ(session.screen(), "");
}

// No catenary stiffness: the probe can never be sized. After three rounds
// of 100 doublings it is given up with a warning, the series stiffness in
// its place (a silent run goes on too).
TEST_F(TableStiffness, ProbeSearchGivesUp) {
  build();
  const Result r = probe(3, 2.0f, 0.0f, 33.3f);
  EXPECT_EQ(r.KCATO, 0.0f);
  EXPECT_EQ(r.KSTATN, 0.0f);
  EXPECT_EQ(diagnostics(),
            "\n ++> Warning: DO-loop overflow in FOBLQ (label 49).\n\n"
            "\n ++> Warning: DO-loop overflow in FOBLQ (label 49).\n\n"
            "\n ++> Warning: FOBLQ probe search abandoned for line #  3; series stiffness used.\n\n");
}

TEST_F(TableStiffness, AbortAtTheProbeWarningEndsTheRun) {
  keys = {"A"};
  build(1, 0, platform::kScreenUnit);
  EXPECT_EQ(testing::stop_status([&] { probe(3, 2.0f, 0.0f, 33.3f); }), platform::kExitOk);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
