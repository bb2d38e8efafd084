// The mooring springs of a moored body at a slow motion: a small surge or
// sway offset of a four-line spread gives, summed over the lines, the plan
// stiffness of the quasi-static catenaries -sum[k e e' + (H/R)(I - e e')]
// when the fairlead motion is projected on the constant-tension normal; on
// the line direction it is close for taut lines. No offset, no output.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <complex>

#include "hulls/dskchr.hpp"
#include "hulls/dskfrc.hpp"
#include "hulls/dskrao.hpp"
#include "hulls/dynspr.hpp"
#include "hulls/hull_cases.hpp"
#include "hulls/hull_table.hpp"
#include "lines/line_case.hpp"
#include "lines/lindrv.hpp"
#include "lines/mrstat.hpp"
#include "records/himem.hpp"
#include "records/lincom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "spectra/indices.hpp"
#include "spectra/wave_grid.hpp"
#include "support/console_session.hpp"
#include "support/stops.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using cf = std::complex<float>;

struct Springs {
  float spr[6], dmp[6];
  cf net[6];
};

Springs springs(const std::array<float, 6>& off, float w) {
  Springs s{};
  DYNSPR(off[0], off[1], off[2], off[3], off[4], off[5], w, lincom.RANC.data(), s.spr[0], s.spr[1], s.spr[2],
         s.spr[3], s.spr[4], s.spr[5], s.dmp[0], s.dmp[1], s.dmp[2], s.dmp[3], s.dmp[4], s.dmp[5], s.net[0], s.net[1],
         s.net[2], s.net[3], s.net[4], s.net[5]);
  return s;
}

class MooringSprings : public ::testing::Test {
 protected:
  // The spread with lines of `length` ft at the pretension `H` kips, its
  // tables and derivative tables, the lines' plan directions recorded.
  void spread(float length, float H) {
    testing::spread_case();
    testing::set_line_type(1, {testing::Element{length, 0.1f, 1e-5f}});
    for (int L = 1; L <= 4; ++L) tpcm.HTENS(L) = H;
    ASSERT_EQ(testing::stop_status(MRSTAT), testing::kNoStop);
    LINDRV(lincom.RANC.data(), zeros.data());
    for (int L = 1; L <= tpcm.NLIN; ++L) lincom.ANGDPP(L) = tpcm.ANGDEP(L);
    // The quasi-static stiffness, with the geometric term of the actual
    // pretension (the helper's is that of 100 kips).
    const testing::PlanStiffness k = testing::spread_plan_stiffness();
    kxx = -k.K[0][0];
    kyy = -k.K[1][1];
    for (int L = 1; L <= tpcm.NLIN; ++L) {
      const double a = tpcm.ANGDEP(L) / 57.29578;
      const double R = lincom.RANC(L);
      kxx += (H - 100.0) / R * (1.0 - std::cos(a) * std::cos(a));
      kyy += (H - 100.0) / R * (1.0 - std::sin(a) * std::sin(a));
    }
  }
  std::array<float, kMaxLines> zeros{};
  double kxx = 0, kyy = 0;
  testing::ConsoleSession session;
};

TEST_F(MooringSprings, SlowOffsetOnTheConstantTensionNormal) {
  struct Case {
    float length, H;
  };
  for (const Case c : {Case{3000.0f, 100.0f}, Case{1000.0f, 400.0f}}) {
    spread(c.length, c.H);
    tpcm.TENSRF = 1;
    const Springs x = springs({0.5f, 0, 0, 0, 0, 0}, 0.01f);
    const Springs y = springs({0, -0.5f, 0, 0, 0, 0}, 0.01f);
    EXPECT_NEAR(x.spr[0], kxx, 0.015 * kxx) << c.length;
    EXPECT_NEAR(y.spr[1], kyy, 0.015 * kyy) << c.length;
    EXPECT_NEAR(x.net[0].real(), -0.5 * kxx, 0.0075 * kxx) << c.length;
    EXPECT_NEAR(y.net[1].real(), 0.5 * kyy, 0.0075 * kyy) << c.length;
    for (int m = 1; m < 6; ++m) {
      EXPECT_EQ(x.spr[m], 0.0f) << m;
      EXPECT_EQ(x.dmp[m], 0.0f) << m;
      EXPECT_EQ(x.net[m], cf()) << m;
    }
  }
}

// On the line direction a taut line's spring is still within a few percent.
TEST_F(MooringSprings, SlowOffsetOnTheLineDirectionOfTautLines) {
  spread(1000.0f, 400.0f);
  const Springs x = springs({0.5f, 0, 0, 0, 0, 0}, 0.01f);
  EXPECT_NEAR(x.spr[0], kxx, 0.05 * kxx);
}

TEST_F(MooringSprings, NoOffsetNoReaction) {
  spread(3000.0f, 100.0f);
  const Springs s = springs({0, 0, 0, 0, 0, 0}, 0.5f);
  for (int m = 0; m < 6; ++m) {
    EXPECT_EQ(s.spr[m], 0.0f);
    EXPECT_EQ(s.dmp[m], 0.0f);
    EXPECT_EQ(s.net[m], cf());
  }
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

// The disc buoy on the spread with its mooring fed back: the moor-modified
// iteration settles, the surge frequency is that of the estimated spring,
// the energy table rises from 0, and the responses that follow are finite.
TEST(MooredDiscBuoy, IterationSettlesOnTheSpread) {
  testing::ConsoleSession session;
  testing::spread_case();
  ASSERT_EQ(testing::stop_status(MRSTAT), testing::kNoStop);
  for (int L = 1; L <= tpcm.NLIN; ++L) {
    lincom.RANCK(L) = lincom.RANC(L);
    lincom.ANGDPP(L) = tpcm.ANGDEP(L);
  }
  testing::set_periods(3.0f, 0.5f, 40);
  testing::lay_out_grid(tpcm.DEPTH);
  testing::disc_buoy(4.0f);
  VesselBlock& v = tpcm.v1;
  v.MORFBK = 1;
  v.XCURAR = 2000.0f;
  tpcm.SLPHT = 10.0f;
  wavcom.RHOWTR = 64.0f / 1000.0f / wavcom.G;
  wavcom.DURFAC = 1.86f;
  wavcom.TAVG = 8.0f;
  wavcom.XTRMWV = 18.0f;
  himem.EPS = 1e-5f;
  ASSERT_EQ(testing::stop_status(DSKCHR), testing::kNoStop);
  const HIMEM& h = himem;
  EXPECT_GT(v.SGK, 0.0f);
  EXPECT_NEAR(h.WSG, std::sqrt(v.SGK / (wavcom.RHOWTR * h.SGMAS)), 0.02f * h.WSG);
  EXPECT_EQ(h.GAMYAW, 0.0f);
  EXPECT_EQ(lincom.WFERGF(1), 0.0f);
  for (int i = 2; i <= 90; ++i) EXPECT_GE(lincom.WFERGF(i), lincom.WFERGF(i - 1)) << i;
  EXPECT_GT(lincom.WFERGF(90), 0.0f);
  DSKFRC(kCharacteristicsPass);
  himem.RAOANG(1) = 30.0f;
  wavcom.IRAO = 1;
  DSKFRC(kResponsePass);
  DSKRAO();
  for (std::int32_t iw = 1; iw <= tpcm.NWP; ++iw) {
    himem.IW = iw;
    INDXUP();
    for (auto L : {himem.LSG, himem.LSW, himem.LHV, himem.LRL, himem.LPT})
      EXPECT_TRUE(std::isfinite(std::abs(himem.CXDUM(L)))) << iw;
    EXPECT_EQ(himem.CXDUM(himem.LYA), cf()) << iw;
  }
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
