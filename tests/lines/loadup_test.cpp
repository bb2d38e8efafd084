// The lookup of one line in the tables: rows and layers recovered exactly,
// the small-load rule, the lift-off kink, and the layers of a single-layer
// table.
#include <gtest/gtest.h>

#include <cmath>

#include "lines/line_case.hpp"
#include "lines/loadup.hpp"
#include "lines/mrstat.hpp"
#include "lines/table_reach.hpp"
#include "lines/vrtlin.hpp"
#include "records/lincom.hpp"
#include "records/tpcm.hpp"
#include "support/console_session.hpp"
#include "support/stops.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

struct State {
  float DELZ = 0, DELLAY = 0, H = 0, T = 0, V = 0, top = 0, bottom = 0, grounded = 0;
  std::int32_t MIN = 0, ILAYER = 0;
};

State lookup(float distance, float dz) {
  const LINCOM& L = lincom;
  State s;
  LOADUP(distance, dz, 30.0f, 40.0f, 1, tpcm.NLAYER, L.DLAYER, L.MIDLYR, tpcm.ZSPAN, 90, L.HLOD.data(),
         tpcm.ANCHGT.data(), L.TOTWT.data(), L.ANCDST, L.TOPTEN, L.BOTLEN, L.TOPANG, L.BOTANG, s.DELZ, s.MIN, s.DELLAY,
         L.TT_SPLINE_DERIV, L.ZDIST_ARR.data(), s.H, s.T, s.V, s.top, s.bottom, s.grounded, s.ILAYER,
         platform::kDiagnosticsUnit, 5);
  return s;
}

// On a tabulated distance of a tabulated layer every value is the table's.
TEST(Loadup, RowsAndLayersRecovered) {
  testing::ConsoleSession session;
  testing::spread_case(5, 40.0f);
  ASSERT_EQ(testing::stop_status(MRSTAT), testing::kNoStop);
  const LINCOM& L = lincom;
  for (int k : {1, 2, 4}) {
    const float dz = static_cast<float>(k - 3) * 10.0f;
    for (int r : {12, 40}) {
      const State s = lookup(L.ANCDST(r, k, 1), dz);
      SCOPED_TRACE(r);
      EXPECT_EQ(s.ILAYER, k);
      EXPECT_EQ(s.DELLAY, 0.0f);
      EXPECT_NEAR(s.H, L.HLOD(r), 1e-4 * L.HLOD(r));
      EXPECT_NEAR(s.T, L.TOPTEN(r, k, 1), 1e-4 * L.TOPTEN(r, k, 1));
      EXPECT_NEAR(s.top, L.TOPANG(r, k, 1), 1e-6);
      EXPECT_NEAR(s.V, -s.H * std::tan(s.top), 1e-3);
      EXPECT_NEAR(s.grounded, L.BOTLEN(r, k, 1), 0.01);
      EXPECT_FLOAT_EQ(s.DELZ, 30 - 40 + 900 + dz);
    }
  }
  // Half-way between two layers the top tension comes from the spline across
  // the layers, the other values from the straight blend.
  const State mid = lookup(0.5f * (L.ANCDST(40, 3, 1) + L.ANCDST(40, 4, 1)), 5.0f);
  EXPECT_EQ(mid.ILAYER, 3);
  EXPECT_FLOAT_EQ(mid.DELLAY, 0.5f);
  const float blend = 0.5f * (L.TOPTEN(40, 3, 1) + L.TOPTEN(40, 4, 1));
  EXPECT_NEAR(mid.T, blend, 1e-3 * blend);
  // The exact top of the span reads the top layer, no further.
  const State top = lookup(L.ANCDST(40, 5, 1), 20.0f);
  EXPECT_EQ(top.ILAYER, 4);
  EXPECT_EQ(top.DELLAY, 1.0f);
  EXPECT_NEAR(top.H, L.HLOD(40), 1e-4 * L.HLOD(40));
}

// Past the last row the load is extrapolated, and the lookup leaves the note
// its stage warns of; within the last interval it leaves none.
TEST(Loadup, ADistanceBeyondTheLastRowIsNoted) {
  testing::ConsoleSession session;
  testing::spread_case(5, 40.0f);
  ASSERT_EQ(testing::stop_status(MRSTAT), testing::kNoStop);
  const LINCOM& L = lincom;
  const float last = L.ANCDST(90, L.MIDLYR, 1);
  clear_table_reach();
  lookup(0.5f * (L.ANCDST(89, L.MIDLYR, 1) + last), 0.0f);
  EXPECT_EQ(table_reach.beyond, 0);
  EXPECT_GT(lookup(last + 1.0f, 0.0f).H, L.HLOD(90));
  EXPECT_EQ(table_reach.beyond, 1);
  EXPECT_EQ(table_reach.type, 1);
}

// Below 0.001 of horizontal load the line hangs vertically.
TEST(Loadup, SmallLoadTakesTheVerticalLine) {
  testing::ConsoleSession session;
  testing::spread_case();
  ASSERT_EQ(testing::stop_status(MRSTAT), testing::kNoStop);
  const LINCOM& L = lincom;
  // Row 2 carries 1 kip: a thousandth of the way from row 1 is 0.001 kip.
  const float d1 = L.ANCDST(1, 1, 1), d2 = L.ANCDST(2, 1, 1);
  const State hanging = lookup(d1 + 0.0005f * (d2 - d1), 0.0f);
  EXPECT_EQ(hanging.H, 0.0f);
  std::int32_t flag = 0;
  float dist, top, T, ground, bottom;
  VRTLIN(890.0f, 1, flag, L.TOTWT(1), dist, top, T, ground, bottom);
  EXPECT_EQ(hanging.T, T);
  EXPECT_EQ(hanging.V, -T);
  EXPECT_EQ(hanging.grounded, ground);
  const State tabulated = lookup(d1 + 0.01f * (d2 - d1), 0.0f);
  EXPECT_GT(tabulated.H, 0.001f);
}

// Where the line lifts off inside a row interval, the grounded length and
// the anchor angle take their straight lines from the neighbouring
// intervals, and neither goes below 0.
TEST(Loadup, LiftOffInsideAnInterval) {
  testing::ConsoleSession session;
  testing::spread_case();
  ASSERT_EQ(testing::stop_status(MRSTAT), testing::kNoStop);
  const LINCOM& L = lincom;
  int m = 2;
  while (!(L.BOTLEN(m, 1, 1) > 0 && L.BOTLEN(m + 1, 1, 1) <= 0)) ++m;
  const float x = 0.5f * (L.ANCDST(m, 1, 1) + L.ANCDST(m + 1, 1, 1));
  const State s = lookup(x, 0.0f);
  EXPECT_EQ(s.MIN, m);
  auto line = [&](const LineTable& q, int a) {
    const float x0 = L.ANCDST(a, 1, 1), x1 = L.ANCDST(a + 1, 1, 1);
    return q(a, 1, 1) + (x - x0) * (q(a + 1, 1, 1) - q(a, 1, 1)) / (x1 - x0);
  };
  EXPECT_FLOAT_EQ(s.grounded, std::fmax(line(L.BOTLEN, m - 1), 0.0f));
  EXPECT_FLOAT_EQ(s.bottom, std::fmax(line(L.BOTANG, m + 1), 0.0f));
}

// A single layer: any offset reads layer 1 with no blend.
TEST(Loadup, SingleLayerIgnoresTheOffset) {
  testing::ConsoleSession session;
  testing::spread_case();
  ASSERT_EQ(testing::stop_status(MRSTAT), testing::kNoStop);
  const State level = lookup(lincom.ANCDST(30, 1, 1), 0.0f);
  const State raised = lookup(lincom.ANCDST(30, 1, 1), 2.0f);
  EXPECT_EQ(raised.ILAYER, 1);
  EXPECT_EQ(raised.DELLAY, 0.0f);
  EXPECT_EQ(raised.H, level.H);
  EXPECT_EQ(raised.T, level.T);
  EXPECT_FLOAT_EQ(raised.DELZ, level.DELZ + 2.0f);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
