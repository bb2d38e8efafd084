// The line table stage end to end: the tables of a spread mooring against the
// closed forms, the mean states and masses, the layers, the row schemes, the
// set-up's refusals, trim and heel, exclusions and warnings.
#include <gtest/gtest.h>

#include <cmath>

#include "lines/line_case.hpp"
#include "lines/mrstat.hpp"
#include "platform/units.hpp"
#include "records/catcom.hpp"
#include "records/lincom.hpp"
#include "records/outcom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "support/check_messages.hpp"
#include "support/console_session.hpp"
#include "support/stops.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::Element;

constexpr double kLengthTol = 0.05;
constexpr double kRelTol = 1e-4;

class SpreadMooring : public ::testing::Test {
 protected:
  testing::ConsoleSession session;  // no keyboard: a read would stop the test
};

// Every catenary row against the elastic closed form, row 1 against the
// vertical line, and the stage's values around them.
TEST_F(SpreadMooring, TablesMatchTheClosedForms) {
  testing::spread_case();
  ASSERT_EQ(testing::stop_status(MRSTAT), testing::kNoStop) << session.screen();
  const LINCOM& L = lincom;
  const double w = 0.1, len = 3000, h = 30 - 40 + 900, EA = 1e5;
  EXPECT_EQ(L.HLOD(1), 0.0f);
  EXPECT_EQ(L.HLOD(2), 1.0f);
  EXPECT_NEAR(L.HLOD(90), 600.0f, 600 * 1e-5);
  for (int r = 2; r <= 79; r += 11) {  // the line lifts off its anchor beyond row 79
    const double H = L.HLOD(r);
    const auto k = testing::touchdown_catenary(w, len, h, H, EA);
    SCOPED_TRACE(r);
    EXPECT_NEAR(L.ANCDST(r, 1, 1), k.X, kLengthTol + 1e-6 * k.X);
    EXPECT_NEAR(L.TOPTEN(r, 1, 1), k.T, kRelTol * k.T);
    EXPECT_NEAR(L.BOTLEN(r, 1, 1), k.grounded, kLengthTol);
    EXPECT_NEAR(std::tan(L.TOPANG(r, 1, 1)), k.top_slope, 1e-4 * k.top_slope);
    EXPECT_EQ(L.BOTANG(r, 1, 1), 0.0f);
  }
  const double c = EA / w;
  const double hanging = std::sqrt(2 * h * c + c * c) - c;
  EXPECT_NEAR(L.TOPTEN(1, 1, 1), w * hanging, 1e-4 * w * hanging);
  EXPECT_NEAR(L.ANCDST(1, 1, 1), len - hanging, kLengthTol);
  EXPECT_EQ(L.VRTFLG(1, 1), 0);
  // No friction coefficient, no friction.
  EXPECT_EQ(L.FFRICT(40, 1, 1), 0.0f);
  for (int line = 1; line <= 4; ++line) {
    EXPECT_EQ(L.LINEID(line), 1);
    EXPECT_EQ(outcom.DZTOTL(line, 4, 1), static_cast<float>(h));
    EXPECT_EQ(outcom.DZTOTL(line, 4, 2), static_cast<float>(h));
  }
  // The mean state at H = 100: the table's distance, the solution's tensions.
  const auto mean = testing::touchdown_catenary(w, len, h, 100, EA);
  EXPECT_NEAR(L.RANC(1), mean.X, 0.5);  // linear between rows
  EXPECT_EQ(L.HMEAN, 100.0f);
  EXPECT_NEAR(L.TPTEN0, mean.T, kRelTol * mean.T);
  EXPECT_NEAR(L.BTTEN0, 100.0, 1e-3);
  EXPECT_NEAR(L.BOTLNM, mean.grounded, kLengthTol);
  EXPECT_NEAR(L.QF, mean.top_slope, 1e-4);
  // Totals and masses: no added mass, so the virtual mass is w / G, and the
  // half-sine mode of a uniform line has half its mass.
  EXPECT_FLOAT_EQ(L.TOTWT(1), 300.0f);
  EXPECT_FLOAT_EQ(L.TOTLN(1), 3000.0f);
  EXPECT_FLOAT_EQ(L.VIRT_LINMAS(1), 0.1f / wavcom.G);
  EXPECT_NEAR(L.LINE_MODEMAS(1), 0.5 * 0.1 / wavcom.G * 3000, 1e-4);
  EXPECT_EQ(catcom.ONE, std::complex<float>(1, 0));
  EXPECT_EQ(catcom.IMAG, std::complex<float>(0, 1));
  EXPECT_EQ(L.MIDLYR, 1);
  EXPECT_EQ(L.DLAYER, 0.0f);
  // The report file holds the title page, nothing asked.
  EXPECT_NE(testing::ConsoleSession::read_file(session.dir() / "QUIOUT.ktxt").find("Catenary Spread-Moor Vessel Simulation"),
            std::string::npos);
  EXPECT_EQ(session.screen(), "");
}

// Layers: the fairlead rises DLAYER a layer, the tables follow the span, and
// the top tension gets its splines across the layers.
TEST_F(SpreadMooring, LayersSpanTheFairleadHeights) {
  testing::spread_case(5, 40.0f);
  ASSERT_EQ(testing::stop_status(MRSTAT), testing::kNoStop);
  const LINCOM& L = lincom;
  EXPECT_EQ(L.MIDLYR, 3);
  EXPECT_EQ(L.DLAYER, 10.0f);
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(L.ZDIST_ARR(k), static_cast<float>(k));
    const double h = 890 + (k - 3) * 10.0;
    const auto c = testing::touchdown_catenary(0.1, 3000, h, L.HLOD(30), 1e5);
    EXPECT_NEAR(L.ANCDST(30, k, 1), c.X, kLengthTol) << k;
  }
  // Natural ends across the layers.
  EXPECT_EQ(L.TT_SPLINE_DERIV(30, 1, 1), 0.0f);
  EXPECT_EQ(L.TT_SPLINE_DERIV(30, 5, 1), 0.0f);
  EXPECT_NE(L.TT_SPLINE_DERIV(30, 3, 1), 0.0f);
  // The mean state belongs to the middle layer.
  EXPECT_EQ(outcom.DZTOTL(1, 4, 1), 890.0f);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
