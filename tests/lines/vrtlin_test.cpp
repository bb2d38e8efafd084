// The zero-load line: the hanging part against the closed form of an elastic
// vertical line, a line too short to reach the seabed slack, the buoyant
// loops (geometry and failures) and a weightless touchdown element.
#include <gtest/gtest.h>

#include <cmath>

#include "lines/line_case.hpp"
#include "lines/vrtlin.hpp"
#include "records/tpcm.hpp"
#include "support/check_messages.hpp"
#include "support/console_session.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::Element;

constexpr float kHalfPi = 1.5707964f;

struct Result {
  std::int32_t flag = 7;  // the caller's value, kept unless the routine sets it
  float distance = -1, top_angle = -1, tension = -1, grounded = -1, bottom_angle = -1;
};

Result vertical(float height, std::int32_t t = 1) {
  Result r;
  float total = 0;
  for (int e = 1; e <= tpcm.NELEM(t); ++e) total += tpcm.SLEN(e, t) * tpcm.WETWT(e, t);
  VRTLIN(height, t, r.flag, total, r.distance, r.top_angle, r.tension, r.grounded, r.bottom_angle);
  return r;
}

class Vertical : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_tpcm();
    tpcm.EDUNIT = platform::kScreenUnit;
    tpcm.v1.TLOAD = 100.0f;
  }
  testing::ConsoleSession session{{"", "", ""}};
};

// Hanging length of an elastic uniform line over height h:
// sqrt(2 h EA / w + (EA / w)^2) - EA / w; the rest lies slack.
TEST_F(Vertical, SlackLineMatchesTheClosedForm) {
  testing::set_line_type(1, {Element{2000, 0.1f, 1e-4f}});
  const Result r = vertical(500);
  const double c = 1e4 / 0.1;
  const double hanging = std::sqrt(2 * 500 * c + c * c) - c;
  EXPECT_NEAR(hanging, 498.7562, 1e-4);
  EXPECT_NEAR(r.tension, 0.1 * hanging, 1e-4 * 0.1 * hanging);
  EXPECT_NEAR(r.grounded, 2000 - hanging, 0.05);
  EXPECT_EQ(r.distance, r.grounded);
  EXPECT_EQ(r.top_angle, kHalfPi);
  EXPECT_EQ(r.bottom_angle, 0.0f);
  EXPECT_EQ(r.flag, 7);
}

// Too short to reach the seabed: taut to the anchor below, stretched by the
// anchor tension TN: 400 (1 + 1e-4 (TN + 20)) = 500.
TEST_F(Vertical, TautLineStretchesToTheAnchor) {
  testing::set_line_type(1, {Element{400, 0.1f, 1e-4f}});
  for (float h : {500.0f, -500.0f}) {
    const Result r = vertical(h);
    EXPECT_NEAR(r.tension, 2480 + 40, 0.01);
    EXPECT_EQ(r.grounded, 0.0f);
    EXPECT_EQ(r.distance, 0.0f);
    EXPECT_EQ(r.flag, h > 0 ? 1 : -1);
    EXPECT_EQ(r.top_angle, h > 0 ? kHalfPi : -kHalfPi);
    EXPECT_EQ(r.bottom_angle, r.top_angle);
  }
}

// Element 1 alone reaches the seabed: the fairlead tension is TN.
TEST_F(Vertical, FirstElementReachesTheSeabed) {
  testing::set_line_type(1, {Element{600, 0.2f}, Element{400, 0.1f}});
  const Result r = vertical(300);
  EXPECT_NEAR(r.tension, 0.2 * 300, 1e-4);
  EXPECT_NEAR(r.grounded, 300 + 400, 1e-3);
}

// A buoy on the seabed stands in a hairpin of two equal legs, each leg's
// buoyancy holding up the neighbour it lifts: those lengths leave the
// grounded length.
TEST_F(Vertical, BuoyantLoopTakesUpLength) {
  const double w1 = 0.1, w2 = -0.3, w3 = 0.2, s2 = 40;
  testing::set_line_type(1, {Element{600, 0.1f}, Element{40, -0.3f}, Element{500, 0.2f}});
  const Result r = vertical(200);
  // Legs: x of the buoy over f of element 1, the rest over a of element 3.
  const double F = -w2 / w1, A = -w2 / w3;
  const double x = (1 + A) * s2 / (2 + F + A);
  const double f = x * F, a = (s2 - x) * A;
  EXPECT_NEAR(x + f, s2 - x + a, 1e-9);
  EXPECT_NEAR(w1 * f + w3 * a, -w2 * s2, 1e-9);
  EXPECT_NEAR(r.grounded, (600 - 200) + 40 + 500 - (f + a + s2), 1e-3);
  EXPECT_EQ(session.keys_left(), 3u);  // no message
}

TEST_F(Vertical, LoopThatCannotStandFails) {
  // A buoy at the anchor end whose neighbour has half its buoyancy: no loop.
  testing::set_line_type(1, {Element{600, 0.1f}, Element{40, -0.5f}, Element{40, -1.0f}});
  const Result r = vertical(200);
  EXPECT_EQ(r.flag, 0);
  EXPECT_EQ(r.tension, 0.0f);
  EXPECT_EQ(r.grounded, 0.0f);
  EXPECT_EQ(r.top_angle, 0.0f);
  EXPECT_EQ(testing::count_of(session.screen(), " ++> Buoyant line handling error. First data row of the "
                                                "interpolation tables\n     will probably be in error; this is "
                                                "usually a non-issue.\n"),
            1u);
  EXPECT_EQ(session.keys_left(), 2u);
}

// A weightless neighbour cannot hold a buoy down either.
TEST_F(Vertical, WeightlessNeighbourOfAGroundedBuoyFails) {
  testing::set_line_type(1, {Element{600, 0.1f}, Element{50, 0.0f}, Element{40, -0.5f}, Element{300, 0.1f}});
  const Result r = vertical(200);
  EXPECT_EQ(r.flag, 0);
  EXPECT_EQ(r.tension, 0.0f);
  EXPECT_NE(session.screen().find(" ++> Buoyant line handling error."), std::string::npos);
}

// A weightless element at the touchdown: no tension at its lower end, the
// length it cannot hang lies on the seabed.
TEST_F(Vertical, WeightlessTouchdownElement) {
  testing::set_line_type(1, {Element{100, 0.1f}, Element{1000, 0.0f}});
  const Result r = vertical(500);
  EXPECT_NEAR(r.tension, 10.0f, 1e-5);
  EXPECT_NEAR(r.grounded, 600.0f, 1e-3);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
