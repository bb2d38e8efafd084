// The trim-and-heel rotation between a vessel's deck axes and earth-vertical
// axes at its heading, its sense fixed by cases worked out by hand.
#include "util/trim_heel.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDeg = kPi / 180.0;

// A deck-axes point in earth-vertical axes: R times it.
std::array<double, 3> to_earth(const TrimHeel& t, const std::array<double, 3>& p) {
  std::array<double, 3> e{};
  for (int i = 0; i < 3; ++i)
    for (int k = 0; k < 3; ++k) e[i] += t.R[i + 3 * k] * p[k];
  return e;
}

// The sense the case record gives the angles: trim bow down positive, heel
// starboard down positive. Turned by the rotation, the bow of a barge 200
// long trimmed 3 degrees goes down by 100 sin 3 degrees and its stern up; a
// point on the starboard side 20 out, heeled 2 degrees, goes down by
// 20 sin 2 degrees and the port side up. The statics place the fairleads of
// a trimmed vessel so.
TEST(TrimHeel, BowDownAndStarboardDown) {
  const TrimHeel trim = trim_heel(3.0f, 0.0f);
  EXPECT_TRUE(trim.tilted);
  EXPECT_NEAR(to_earth(trim, {100, 0, 0})[2], -100 * std::sin(3 * kDeg), 1e-4);
  EXPECT_NEAR(to_earth(trim, {-100, 0, 0})[2], 100 * std::sin(3 * kDeg), 1e-4);
  const TrimHeel heel = trim_heel(0.0f, 2.0f);
  EXPECT_NEAR(to_earth(heel, {0, -20, 0})[2], -20 * std::sin(2 * kDeg), 1e-5);
  EXPECT_NEAR(to_earth(heel, {0, 20, 0})[2], 20 * std::sin(2 * kDeg), 1e-5);

  const TrimHeel level = trim_heel(0.0f, 0.0f);
  EXPECT_FALSE(level.tilted);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(level.R[i], i % 4 == 0 ? 1.0f : 0.0f);
}

// A load in earth-vertical axes (a global force on a vessel at a heading)
// and what its deck-axes components must be.
struct LoadCase {
  const char* name;
  float trim, heel;    // degrees
  float heading;       // radians
  bool global;         // the load is a global force (else an earth-vertical vector at the heading)
  std::array<float, 3> load;
  std::array<double, 3> deck;
};

// Trimmed 3 degrees by the bow, the deck's x axis points to the bow 3
// degrees below the horizontal, (cos 3, 0, -sin 3) in earth-vertical axes,
// and its z axis leans 3 degrees toward the bow, (sin 3, 0, cos 3): a
// horizontal pull of 12 toward the bow (the towline of a barge trimmed by
// the bow) has 12 cos 3 along the deck and 12 sin 3 up through it, whatever
// the heading; the downward pull 5 of a hanging line has 5 sin 3 toward the
// bow and -5 cos 3 along z; a yaw moment 1000 about the vertical has
// -1000 sin 3 about the deck's x axis and 1000 cos 3 about its z axis.
// Heeled 2 degrees to starboard, the deck's y axis rises to port,
// (0, cos 2, sin 2), and its z axis leans to starboard, (0, -sin 2, cos 2):
// a horizontal pull of 12 to port has 12 cos 2 along y and -12 sin 2 along
// z. Trim and heel together: the hull heels about its bow axis, then trims
// about its heeled port axis, which stays square to the heading,
// (0, cos 2, sin 2); the bow axis becomes (cos 3, sin 3 sin 2, -sin 3 cos 2)
// and the deck's z axis (sin 3, -cos 3 sin 2, cos 3 cos 2): the pull of 12
// toward the heading keeps 12 cos 3 along the deck, none across it and
// 12 sin 3 up through it; a pull of 12 to port has 12 sin 3 sin 2 toward the
// bow, 12 cos 2 to port and -12 cos 3 sin 2 along z.
const LoadCase kLoads[] = {
    {"pull_to_the_bow", 3, 0, 0.0f, true, {12, 0, 0}, {12 * std::cos(3 * kDeg), 0, 12 * std::sin(3 * kDeg)}},
    {"pull_to_the_bow_heading_120",
     3,
     0,
     static_cast<float>(120 * kDeg),
     true,
     {static_cast<float>(12 * std::cos(120 * kDeg)), static_cast<float>(12 * std::sin(120 * kDeg)), 0},
     {12 * std::cos(3 * kDeg), 0, 12 * std::sin(3 * kDeg)}},
    {"line_weight", 3, 0, 0.0f, true, {0, 0, -5}, {5 * std::sin(3 * kDeg), 0, -5 * std::cos(3 * kDeg)}},
    {"yaw_moment", 3, 0, 0.0f, false, {0, 0, 1000}, {-1000 * std::sin(3 * kDeg), 0, 1000 * std::cos(3 * kDeg)}},
    {"pull_to_port_heeled", 0, 2, 0.0f, true, {0, 12, 0}, {0, 12 * std::cos(2 * kDeg), -12 * std::sin(2 * kDeg)}},
    {"pull_to_the_bow_trimmed_and_heeled", 3, 2, 0.0f, true, {12, 0, 0},
     {12 * std::cos(3 * kDeg), 0, 12 * std::sin(3 * kDeg)}},
    {"pull_to_port_trimmed_and_heeled",
     3,
     2,
     0.0f,
     true,
     {0, 12, 0},
     {12 * std::sin(3 * kDeg) * std::sin(2 * kDeg), 12 * std::cos(2 * kDeg),
      -12 * std::cos(3 * kDeg) * std::sin(2 * kDeg)}},
};

class DeckAxes : public ::testing::TestWithParam<LoadCase> {};

TEST_P(DeckAxes, ClosedForm) {
  const LoadCase& c = GetParam();
  const TrimHeel t = trim_heel(c.trim, c.heel);
  float out[3];
  if (c.global) {
    global_to_deck_axes(t.R.data(), c.heading, c.load.data(), out);
  } else {
    to_deck_axes(t.R.data(), c.load.data(), out);
  }
  // A rotation keeps the size of the load.
  const double size = std::hypot(c.load[0], c.load[1], c.load[2]);
  for (int i = 0; i < 3; ++i)
    EXPECT_NEAR(out[i], c.deck[static_cast<std::size_t>(i)], 2e-6 * size) << "component " << i + 1;
  EXPECT_NEAR(std::hypot(out[0], out[1], out[2]), size, 1e-5 * size);
}

INSTANTIATE_TEST_SUITE_P(Loads, DeckAxes, ::testing::ValuesIn(kLoads),
                         [](const auto& info) { return std::string(info.param.name); });

// The deck components are the inverse of the turn that places deck points in
// earth-vertical axes: a point turned there and back is itself.
TEST(TrimHeel, DeckAxesUndoThePlacement) {
  const TrimHeel t = trim_heel(3.0f, -2.0f);
  const std::array<double, 3> p = {60, -14, 9};
  const std::array<double, 3> e = to_earth(t, p);
  const float earth[3] = {static_cast<float>(e[0]), static_cast<float>(e[1]), static_cast<float>(e[2])};
  float back[3];
  to_deck_axes(t.R.data(), earth, back);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(back[i], p[static_cast<std::size_t>(i)], 1e-4);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
