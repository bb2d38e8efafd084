// Reference numbers for the small routines, one table
// each: layer selection, row schemes, peak factor and slope helper, summary
// totals, the pose of a state vector, and the tension range warnings.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "lines/layers.hpp"
#include "lines/line_case.hpp"
#include "lines/loadup.hpp"
#include "lines/mrstat.hpp"
#include "lines/peak.hpp"
#include "lines/tnswrn.hpp"
#include "records/lincom.hpp"
#include "records/tpcm.hpp"
#include "support/console_session.hpp"
#include "support/stops.hpp"
#include "util/degrees.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

struct LayerCase {
  std::int32_t nlayer, midlyr;
  float dlayer, zspan, offset;
  std::int32_t layer;
  float fraction;
  std::int32_t outside;
};

TEST(Setlyr, LayerPairAndFraction) {
  const LayerCase cases[] = {
      {5, 3, 10, 40, 0, 3, 0, 0},       {5, 3, 10, 40, -15, 1, 0.5f, 0}, {5, 3, 10, 40, 25, 4, 1.5f, 1},
      {5, 3, 10, 40, -25, 1, -0.5f, 1}, {5, 3, 10, 40, -20, 1, 0, 0},
      // The exact top of the span: the last pair at full weight.
      {5, 3, 10, 40, 20, 4, 1, 0},
      // One layer: its own values, whatever the offset.
      {1, 1, 0, 0, 0, 1, 0, 0}, {1, 1, 0, 0, 3, 1, 0, 1}, {1, 1, 0, 0, -3, 1, 0, 1},
      // Layers of no spacing: the middle one, never a fraction of nothing.
      {3, 2, 0, 0, 0, 2, 0, 0}, {3, 2, 0, 0, 1, 2, 0, 1},
  };
  for (const LayerCase& c : cases) {
    std::int32_t layer = -1, outside = -1;
    float fraction = -1;
    SETLYR(c.nlayer, c.midlyr, c.dlayer, c.zspan, c.offset, layer, fraction, outside);
    EXPECT_EQ(layer, c.layer) << c.nlayer << " " << c.offset;
    EXPECT_FLOAT_EQ(fraction, c.fraction) << c.nlayer << " " << c.offset;
    EXPECT_EQ(outside, c.outside) << c.nlayer << " " << c.offset;
    std::int32_t dlayer_ = -1, dout = -1;
    double dfraction = -1;
    SETLDP(c.nlayer, c.midlyr, c.dlayer, c.zspan, c.offset, dlayer_, dfraction, dout);
    EXPECT_EQ(dlayer_, c.layer);
    EXPECT_NEAR(dfraction, c.fraction, 1e-12);
  }
}

TEST(Helpers, PeakFactorAndSlopeHelper) {
  // No low-frequency part: the whole count.
  EXPECT_FLOAT_EQ(PKVAL(1.0f, 0.0f, 3.0f, 0.8f, 0.0f), 1.0f);
  // Equal parts: two thirds of the cycles.
  const float n0 = 573.0f * 3.0f * 0.8f;
  EXPECT_NEAR(PKVAL(1.0f, 1.0f, 3.0f, 0.8f, 0.0f), std::sqrt(std::log(n0 * 2.0f / 3.0f) / std::log(n0)), 2e-6);
  // No wave-frequency part: 7.4 cycles.
  EXPECT_NEAR(PKVAL(0.0f, 1.0f, 3.0f, 0.8f, 0.0f), 0.526279f, 1e-6);
  // A short storm: 1.
  EXPECT_FLOAT_EQ(PKVAL(0.0f, 1.0f, 0.001f, 0.8f, 0.0f), 1.0f);

  EXPECT_NEAR(FMIN_QZ(0.6f, 2.0f), 0.2360680f, 1e-6);
  EXPECT_EQ(FMIN_QZ(0.6f, 0.5f), 0.0f);
  EXPECT_NEAR(FMIN_QZ(0.0f, 2.0f), std::sqrt(5.0f) - 1.0f, 1e-6);
  // At and beyond 1 g the stationary slope lies beyond every slope: 0, as
  // just below 1 g.
  EXPECT_EQ(FMIN_QZ(1.0f, 2.0f), 0.0f);
  EXPECT_EQ(FMIN_QZ(0.9999f, 2.0f), 0.0f);
  EXPECT_EQ(FMIN_QZ(1.5f, 2.0f), 0.0f);
  // A line leaning the other way from its end (a towline's barge end) gives
  // the factor of its mirror image, also where the clamp holds: a signed
  // slope would give 2 ENDACC |QF| there, far above the end's tension.
  for (const float a : {0.0f, 0.2f, 0.6f, 1.0f, 1.5f}) {
    for (const float q : {0.5f, 2.0f, 60.0f}) EXPECT_EQ(FMIN_QZ(a, -q), FMIN_QZ(a, q)) << a << " " << q;
  }
}

TEST(Varupd, PoseOfAStateVector) {
  float rves[3] = {9, 9, 9}, z = 0, heading = 0, dir[3] = {}, deg = 0, mod = 0;
  const float still[6] = {1, 2, 3, 0, 0, 0};
  VARUPD(still, rves, z, heading, 0.7f, dir, deg, mod);
  EXPECT_EQ(rves[0], 1.0f);
  EXPECT_EQ(rves[1], 2.0f);
  EXPECT_EQ(rves[2], 9.0f);
  EXPECT_EQ(z, 3.0f);
  EXPECT_EQ(heading, 0.7f);
  EXPECT_EQ(dir[0], 1.0f);
  EXPECT_EQ(deg, 0.0f);
  EXPECT_EQ(mod, 1.0f);
  const float down[6] = {0, 0, 0, 0, 0, -0.25f};
  VARUPD(down, rves, z, heading, 0.0f, dir, deg, mod);
  EXPECT_EQ(dir[2], -1.0f);
  EXPECT_FLOAT_EQ(deg, 0.25f * kDegPerRad);
}

// The loads of the rows: doubling with a linear tail, or geometric.
struct SchemeCase {
  const char* name;
  float tload, hmin;
  std::int32_t rows, lodtyp;
  float htens;
  std::vector<std::pair<int, float>> expected;  // row, load
};
void PrintTo(const SchemeCase& c, std::ostream* os) { *os << c.name; }

class RowScheme : public ::testing::TestWithParam<SchemeCase> {};

TEST_P(RowScheme, LoadsOfTheRows) {
  const SchemeCase& c = GetParam();
  testing::ConsoleSession session;
  testing::spread_case();
  tpcm.v1.TLOAD = c.tload;
  tpcm.v1.HMIN = c.hmin;
  tpcm.v1.NTAB = c.rows;
  tpcm.LODTYP = c.lodtyp;
  for (int L = 1; L <= 4; ++L) tpcm.HTENS(L) = c.htens;
  ASSERT_EQ(testing::stop_status(MRSTAT), testing::kNoStop);
  for (const auto& [row, load] : c.expected) EXPECT_NEAR(lincom.HLOD(row), load, 2e-6f * load) << row;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RowScheme,
    ::testing::Values(
        SchemeCase{"Doubling", 100, 0.05f, 30, 3, 0,
                   {{1, 0}, {2, 0.05f}, {3, 0.1f}, {4, 0.2f}, {5, 0.4f}, {6, 0.8f}, {7, 1.6f}, {8, 3.2f},
                    {9, 7.485714f}, {30, 97.485714f}}},
        SchemeCase{"Geometric", 1000, 0.05f, 90, 3, 30, {{2, 0.05f}, {3, 0.0559558f}, {90, 1000}}},
        // No smallest load given: 0.05 and the doubling rows.
        SchemeCase{"NoSmallestLoad", 100, 0, 30, 3, 30, {{2, 0.05f}, {3, 0.1f}, {9, 7.485714f}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Summary, TotalsOfTwoElements) {
  testing::ConsoleSession session;
  testing::spread_case();
  testing::set_line_type(1, {testing::Element{100, 0.1f}, testing::Element{100, 0.2f}});
  tpcm.ANCHGT(1) = 20.0f;
  tpcm.HTENS(1) = tpcm.HTENS(2) = tpcm.HTENS(3) = tpcm.HTENS(4) = 1.0f;
  tpcm.v1.TLOAD = 10.0f;
  tpcm.v1.HMIN = 0.1f;
  ASSERT_EQ(testing::stop_status(MRSTAT), testing::kNoStop);
  EXPECT_FLOAT_EQ(lincom.TOTWT(1), 30.0f);
  EXPECT_FLOAT_EQ(lincom.TOTLN(1), 200.0f);
}

// Each kind once per warning word; the type's letter; two-character line
// numbers.
TEST(Tnswrn, EachKindOncePerWord) {
  testing::ConsoleSession session({"", ""});
  std::int32_t word = 0;
  TNSWRN(platform::kScreenUnit, 5, 'A', 7, 3, "The pretension", kWarnFirstInterval, word);
  TNSWRN(platform::kScreenUnit, 5, 'A', 8, 3, "The pretension", kWarnFirstInterval, word);
  TNSWRN(platform::kScreenUnit, 5, 'A', 123, 2, "An estimated tension", kWarnOutsideRange, word);
  EXPECT_EQ(word, 3);
  EXPECT_EQ(session.keys_left(), 0u);
  const std::string bell(1, '\a');
  EXPECT_EQ(session.screen(),
            "\n ++> Warning: The pretension for line number  7, and possibly\n"
            "              others, lies between interpolation rows 1 and 2\n"
            "              of line type C. This may lead to unphysical\n"
            "              results and/or serious interpolation errors.\n\n" +
                bell + "\n Enter \"A\" to abort or Press <RETURN> to continue: \n"
                       "\n ++> Warning: An estimated tension for line number **, and possibly\n"
                       "              others, lies outside the reliable interpolation range for\n"
                       "              line type B. This may lead to unphysical\n"
                       "              results and/or serious interpolation errors.\n\n" +
                bell + "\n Enter \"A\" to abort or Press <RETURN> to continue: \n");
  session.keyboard({"a"});
  std::int32_t fresh = 0;
  EXPECT_EQ(testing::stop_status([&] { TNSWRN(6, 5, 'A', 1, 1, "The tension", 2, fresh); }), 0);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
