// The line derivative tables at the mean position, against the closed form
// of the inextensible catenary, with their exact end values and the guards
// of a line without mean load or without span change.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "lines/lindrv.hpp"
#include "lines/line_case.hpp"
#include "lines/mrstat.hpp"
#include "records/catcom.hpp"
#include "records/lincom.hpp"
#include "records/tpcm.hpp"
#include "support/console_session.hpp"
#include "support/stops.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::Element;

// The inextensible catenary touching the seabed: top tension and span at H.
struct Inextensible {
  double w, L, h;
  double T(double H) const { return H + w * h; }
  double X(double H) const {
    const double a = H / w, Ls = std::sqrt(h * h + 2 * h * a);
    return L - Ls + a * std::asinh(Ls / a);
  }
  // Faltinsen's horizontal stiffness dH/dX.
  double kx(double H) const {
    const double a = H / w;
    return w / (std::acosh(1 + h / a) - 2 / std::sqrt(1 + 2 * a / h));
  }
};

class Derivatives : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::spread_case();
    testing::set_line_type(1, {Element{1500, 0.1f}, Element{1500, 0.1f}});
    ASSERT_EQ(testing::stop_status(MRSTAT), testing::kNoStop);
  }
  std::array<float, kMaxLines> zeros{};
  testing::ConsoleSession session;
};

TEST_F(Derivatives, InextensibleLineAgainstTheClosedForm) {
  LINDRV(lincom.RANC.data(), zeros.data());
  const CATCOM& C = catcom;
  const Inextensible line{0.1, 3000, 890};
  const double H = lincom.HMEAN;
  EXPECT_NEAR(H, 100.0, 0.5);
  const double H2 = H * (1 + 1.0 / 128);
  const double secant = (line.T(H2) - line.T(H)) / (line.X(H2) - line.X(H));
  for (int L = 1; L <= 4; ++L) {
    EXPECT_NEAR(C.DTFDXF(L), secant, 0.01 * secant) << L;
    EXPECT_NEAR(C.DTFDXF(L), line.kx(H), 0.01 * line.kx(H)) << L;
    EXPECT_EQ(C.DZSDZF(1, L), 1.0f);
    EXPECT_EQ(C.DXSDZF(3, L), 0.0f);
    EXPECT_EQ(C.DXSDH(3, L), 0.0f);
    EXPECT_EQ(C.DZSDH(3, L), 0.0f);
    EXPECT_NEAR(C.TANARR(1, L), std::sqrt(2 * 890 * (H / 0.1) + 890.0 * 890) / (H / 0.1), 1e-4);
    EXPECT_EQ(C.TANARR(3, L), 0.0f);
    // Span change per load: the inverse stiffness.
    EXPECT_NEAR(C.DXSDH(1, L), 1 / line.kx(H), 0.01 / line.kx(H));
    EXPECT_TRUE(std::isfinite(lincom.DPHIF_DAF(L)));
  }
  // Left in the work data: the mean load and its perturbed value.
  EXPECT_EQ(lincom.DHFRAC, 0.0078125);
  EXPECT_FLOAT_EQ(lincom.DZFRAC, 0.001f);
  EXPECT_DOUBLE_EQ(lincom.DPHLD2, lincom.DPHLD * (1 + 0.0078125));
  EXPECT_EQ(lincom.DELTAZ, 890.0f);
  EXPECT_EQ(session.screen(), "");
}

// A line held at or inside the distance of its zero-load row has no mean
// horizontal load: the load of row 2 stands in, with a note.
TEST_F(Derivatives, NoMeanLoadTakesRowTwo) {
  tpcm.EDUNIT = platform::kScreenUnit;
  std::array<float, kMaxLines> distance{};
  for (int L = 1; L <= 4; ++L) distance[static_cast<std::size_t>(L - 1)] = lincom.RANC(L);
  distance[2] = lincom.ANCDST(1, 1, 1) - 10.0f;
  LINDRV(distance.data(), zeros.data());
  EXPECT_EQ(session.screen(), "\n ++> Line  3: no mean horizontal load; HLOD(2) used in LINDRV.\n\n");
  const Inextensible line{0.1, 3000, 890};
  EXPECT_NEAR(catcom.DTFDXF(3), line.kx(1.0), 0.02 * line.kx(1.0));
}

// An excluded line keeps its entries.
TEST_F(Derivatives, ExcludedLineIsSkipped) {
  catcom.DTFDXF(2) = 123.0f;
  lincom.LINEID(2) = 1 + kLineExcluded;
  LINDRV(lincom.RANC.data(), zeros.data());
  EXPECT_EQ(catcom.DTFDXF(2), 123.0f);
  EXPECT_NE(catcom.DTFDXF(1), 0.0f);
}

// A weightless, inextensible line spans the same distance at every load: no
// derivative exists, and the run stops rather than divide by zero.
TEST(DerivativesOfAStraightLine, NoSpanChangeStops) {
  testing::ConsoleSession session({""});
  testing::spread_case();
  tpcm.EDUNIT = platform::kScreenUnit;
  testing::set_line_type(1, {Element{1000, 0.0f}});
  tpcm.NLIN = 1;
  LINCOM& L = lincom;
  L.LINEID(1) = 1;
  L.MIDLYR = 1;
  // Tables of the layer read by the derivatives: rising distances, a top
  // angle of 60 degrees in every row.
  for (int r = 1; r <= 90; ++r) {
    L.HLOD(r) = static_cast<float>(r - 1);
    L.ANCDST(r, 1, 1) = 400.0f + static_cast<float>(r);
    L.TOPANG(r, 1, 1) = 1.0471976f;
  }
  std::array<float, kMaxLines> distance{};
  distance[0] = 430.0f;
  EXPECT_EQ(testing::stop_status([&] { LINDRV(distance.data(), distance.data()); }), 1);
  EXPECT_EQ(session.screen(), "\n ++> Line  1: no span change in LINDRV.\n\n \n Press <RETURN> to continue: \n");
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
