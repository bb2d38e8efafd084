// The weathervane heading search over the circle of the environmental yaw
// moment: the current-only case solved by hand (the up-current heading
// stable, the down-current one not), the count of windows, the energy and
// force direction of each heading, the wrap-around copy, the alternative
// stable heading, and the three stops.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "single_point_case.hpp"
#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/equilb.hpp"
#include "records/sines.hpp"
#include "records/tpcm.hpp"
#include "statics/spmeqb.hpp"
#include "support/console_session.hpp"
#include "support/stops.hpp"
#include "support/text_checks.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::ConsoleSession;
using testing::stop_status;

constexpr double kPi = 3.14159265358979;
constexpr float kWindow = 0.0349071436f;

float highest_heading = -100.0f;

// The responses are not needed by the sources used here: the stand-in only
// notes the highest heading evaluated, the upper end of the last window.
void fixture_update(float&, const float& TNKANG, const std::int32_t&, const logical&, const logical&) {
  highest_heading = std::max(highest_heading, TNKANG);
}

// Every heading the responses were asked for, in order.
std::vector<float> asked;
void recording_update(float&, const float& TNKANG, const std::int32_t&, const logical&, const logical&) {
  asked.push_back(TNKANG);
}

// Distance of two headings around the circle.
double arc(double a, double b) { return std::fabs(std::remainder(a - b, 2 * kPi)); }

struct Table {
  FArray<float, kMaxHeadingRoots> ENERGY{}, TANGLE{}, SLMANG{};
  FArray<std::int32_t, kMaxHeadingRoots> LSTABL{};
  std::int32_t ISTAB = 0;
};

class HeadingSearch : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::metric_barge(fixture_update);
    highest_heading = -100.0f;
  }

  // The yaw table about a fixed equilibrium yaw of 0: the moment at the
  // deviation d is -sign(d) AUXTRQ(|d|) interpolated in steps of STEP degrees.
  template <class F>
  void yaw_table(float step, int rows, F amplitude) {
    VesselBlock& v = tpcm.v1;
    v.YAWTBL = 1;
    v.IARCO = 4;
    v.EQLYAW = 0.0f;
    v.YAWINC = step;
    v.NTAB = rows;
    for (int i = 1; i <= rows; ++i) v.AUXTRQ(i) = amplitude(static_cast<double>(i - 1) * step / 57.29578);
  }

  float search(Table& r, float start = 0.3f, std::int32_t neweql = 0, std::int32_t screen = platform::kScreenUnit) {
    float heading = start;
    PNTEQB(heading, r.ENERGY, r.TANGLE, r.LSTABL, r.ISTAB, r.SLMANG, screen, neweql);
    return heading;
  }

  ConsoleSession s_{{""}};
};

TEST_F(HeadingSearch, WeathervanesUpCurrent) {
  testing::current_toward_y();
  Table r;
  r.TANGLE(3) = 7.0f;  // beyond the headings found: left alone
  const float heading = search(r);
  const double K = sines.CURCOF * 500.0;  // sway force per unit coefficient
  ASSERT_GT(K, 0.0);

  // Down-current (+pi/2) first in the scan, unstable; up-current (-pi/2) stable and chosen.
  EXPECT_NEAR(r.TANGLE(1), kPi / 2, 2e-6);
  EXPECT_EQ(r.LSTABL(1), 0);
  EXPECT_NEAR(r.TANGLE(2), -kPi / 2, 1e-5);
  EXPECT_EQ(r.LSTABL(2), 1);
  EXPECT_EQ(r.TANGLE(3), 7.0f);
  EXPECT_EQ(r.ISTAB, 2);
  EXPECT_FLOAT_EQ(heading, r.TANGLE(2));
  // The current pushes toward +y at either heading.
  EXPECT_NEAR(r.SLMANG(1), kPi / 2, 1e-5);
  EXPECT_NEAR(r.SLMANG(2), kPi / 2, 1e-5);

  // 180 windows: the last one ends just past a full turn from -0.5.
  EXPECT_NEAR(highest_heading, 5.7832928f, 2e-6);
  EXPECT_NEAR((highest_heading + 0.5) / kWindow, 180.0, 0.01);

  // Energy: the moment integrated from -0.5 to the top of the root's window,
  // -50 K (sin b + sin 0.5), within one window's worth of moment.
  for (int i = 1; i <= 2; ++i) {
    const double root = i == 1 ? kPi / 2 : 3 * kPi / 2;
    const double b = -0.5 + kWindow * std::ceil((root + 0.5) / kWindow);
    const double exact = -50 * K * (std::sin(b) + std::sin(0.5));
    EXPECT_NEAR(r.ENERGY(i), exact, 50 * K * kWindow) << i;
  }
  EXPECT_LT(r.ENERGY(1), 0.0f);
  EXPECT_GT(r.ENERGY(2), 0.0f);
}

// A user force in global axes at an arm: M = F L sin(phi0 - psi). Its stable
// heading at phi0 = -0.49995 lies inside the first window and, one turn on,
// inside the last: the second copy no longer counts.
TEST_F(HeadingSearch, HeadingAtTheSeamOfTheScanCountsOnce) {
  const float phi0 = -0.49995f;
  VesselBlock& v = tpcm.v1;
  v.AUXFRC = 1;
  v.XVFRC = 10.0f * std::cos(phi0);
  v.YVFRC = 10.0f * std::sin(phi0);
  v.XVLOC = 40.0f;
  equilb.FEXTRN = 10.0f;
  equilb.PHIFEX = phi0;
  for (std::int32_t neweql : {0, 1}) {
    Table r;
    const float heading = search(r, 2.0f, neweql);
    EXPECT_NEAR(heading, phi0, 2e-6);
    EXPECT_EQ(r.ISTAB, 1);
    EXPECT_EQ(r.LSTABL(1), 1);
    EXPECT_NEAR(r.TANGLE(2), phi0 + kPi, 1e-5);
    EXPECT_EQ(r.LSTABL(2), 0);
    // The dropped copy keeps its entry.
    EXPECT_NEAR(r.TANGLE(3), phi0, 1e-5);
    EXPECT_EQ(r.LSTABL(3), 1);
    for (int i = 1; i <= 3; ++i) EXPECT_NEAR(arc(r.SLMANG(i), phi0), 0.0, 1e-5) << i;
  }
}

// A yaw table with two stable headings, 0 and pi, the one at pi reached with
// more energy: preferred, unless an alternative is asked for.
TEST_F(HeadingSearch, AlternativeStableHeading) {
  yaw_table(10.0f, 20, [](double d) { return (d <= kPi / 2 ? 1000.0 : 2000.0) * std::sin(2 * d); });
  Table r;
  const float preferred = search(r);
  const double expect[4] = {0.0, kPi / 2, kPi, 3 * kPi / 2};
  const int stable[4] = {1, 0, 1, 0};
  for (int i = 1; i <= 4; ++i) {
    EXPECT_NEAR(arc(r.TANGLE(i), expect[i - 1]), 0.0, 1e-5) << i;  // relative tolerance above 1 rad
    EXPECT_EQ(r.LSTABL(i), stable[i - 1]) << i;
  }
  EXPECT_GT(r.ENERGY(3), r.ENERGY(1));
  EXPECT_EQ(r.ISTAB, 3);
  EXPECT_NEAR(arc(preferred, kPi), 0.0, 1e-5);

  Table alt;
  const float other = search(alt, 0.3f, 1);
  EXPECT_EQ(alt.ISTAB, 1);
  EXPECT_NEAR(other, 0.0, 2e-6);
}

// The scan asks for most headings two or three times (both ends of each
// window, its energy at the lower end); the moment is evaluated once per
// heading, the records are left as the scan's last call (the lower end of
// the last window) leaves them, and the results are those of the scan
// without the kept values. With the trace on, every call is evaluated and
// traced, as the scan asks.
TEST_F(HeadingSearch, EachQuietHeadingIsEvaluatedOnce) {
  testing::current_toward_y();
  relative_heading_seam.update = recording_update;
  float lower = -0.534907162f, upper = -0.5f;  // the scan's windows, stepped as the scan steps them
  std::int32_t windows = 0;
  do {
    lower += kWindow;
    upper += kWindow;
    ++windows;
  } while (upper <= 5.78318548f);
  ASSERT_EQ(windows, 180);

  for (std::int32_t trace : {0, 1}) {
    SCOPED_TRACE(trace);
    tpcm.NBUG = trace;
    asked.clear();
    const std::size_t screen_before = s_.screen().size();
    Table r;
    const float heading = search(r);
    EXPECT_NEAR(heading, -kPi / 2, 1e-5);
    EXPECT_EQ(r.ISTAB, 2);
    std::map<float, int> calls;
    for (float a : asked) ++calls[a];
    // Two calls are the force directions of the two headings found.
    const std::size_t moments = asked.size() - 2;
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.back(), lower);
    if (trace == 0) {
      // Once each, but the roots (their force direction) and the last
      // heading (evaluated again to leave its responses).
      EXPECT_LE(asked.size(), calls.size() + 3);
      EXPECT_LT(moments, 3 * static_cast<std::size_t>(windows));
    } else {
      EXPECT_EQ(testing::count_of(s_.screen().substr(screen_before), "This is the torque:"), moments);
      EXPECT_GT(moments, 3 * static_cast<std::size_t>(windows));
    }
  }
}

// An environment that turns the vessel by no moment at any heading (nothing
// on here; in a run, a sea and a swell too low to drift it) leaves every
// heading a neutral equilibrium: one stable entry, the heading the vessel
// has, whole turns taken off, never one entry per window.
TEST_F(HeadingSearch, NoMomentAnywhereKeepsTheHeading) {
  for (float start : {0.3f, 2.0f, -3.0f, 7.0f}) {
    SCOPED_TRACE(start);
    Table r;
    r.TANGLE(2) = 9.0f;  // beyond the one entry: left alone
    const float heading = search(r, start);
    EXPECT_FLOAT_EQ(heading, static_cast<float>(std::remainder(start, 2 * kPi)));
    EXPECT_EQ(r.ISTAB, 1);
    EXPECT_EQ(r.LSTABL(1), 1);
    EXPECT_EQ(r.ENERGY(1), 0.0f);
    EXPECT_EQ(r.TANGLE(2), 9.0f);
    // No other stable heading to choose.
    Table alt;
    EXPECT_FLOAT_EQ(search(alt, start, 1), heading);
  }
}

// A yaw table of no moment within 40 degrees of its equilibrium yaw and
// restoring beyond: the stretch of headings from -40 to 40 degrees, which
// the scan starts in (at -0.5 rad) and ends in, is one stable entry, and
// the deviation of 180 degrees, where the restoring moment changes sign, an
// unstable one. The vessel keeps its heading where the stretch holds it, in
// the part the scan finds first or in the part it finds last; elsewhere it
// takes the first heading of the stretch, the scan's start.
TEST_F(HeadingSearch, StretchOfNoMomentIsOneHeading) {
  const double free = 40.0 / 57.29578;
  yaw_table(10.0f, 20, [free](double d) { return d <= free ? 0.0 : 1000.0 * (d - free); });
  struct Row {
    float start;     // the heading the vessel has, rad
    float expected;  // the heading chosen
  };
  const float scan_start = -0.534907162f + kWindow;
  for (const Row& row : {Row{0.3f, 0.3f}, Row{-0.6f, -0.6f}, Row{-0.69f, -0.69f}, Row{2.0f, scan_start}}) {
    SCOPED_TRACE(row.start);
    for (std::int32_t neweql : {0, 1}) {
      Table r;
      EXPECT_FLOAT_EQ(search(r, row.start, neweql), row.expected);
      EXPECT_EQ(r.ISTAB, 1);
      EXPECT_FLOAT_EQ(r.TANGLE(1), row.expected);
      EXPECT_EQ(r.LSTABL(1), 1);
      EXPECT_NEAR(arc(r.TANGLE(2), kPi), 0.0, 1e-5);
      EXPECT_EQ(r.LSTABL(2), 0);
      // The stretch found again at the end of the scan, from -40 degrees
      // (where a window ends on no moment), keeps its entry but no longer
      // counts.
      EXPECT_LT(arc(r.TANGLE(3), row.start < -0.5f ? row.start : -free), kWindow);
    }
  }
}

// A stretch of no moment narrow enough that the plain search, one root at
// the lower end of each window that starts in it, stays within its table:
// that answer stands. Every such entry is a stable heading reached with the
// same energy (no moment adds none), so the last of them is preferred, the
// lower end of the last window that starts in the stretch, wherever the
// vessel lies in it. A stretch wider than the table (40 degrees each side,
// some 46 windows) is one entry, the heading the vessel has. Either way the
// deviation of 180 degrees is an unstable entry.
TEST_F(HeadingSearch, PlainRootsStandWhereTheyFitTheTable) {
  struct Row {
    double free_deg;  // the moment is 0 within this many degrees of the equilibrium yaw
    float start;      // the heading the vessel has, rad
    bool plain;       // the plain search's answer stands
  };
  for (const Row& row : {Row{10.0, 0.05f, true}, Row{10.0, -0.1f, true}, Row{40.0, 0.05f, false}}) {
    SCOPED_TRACE(row.free_deg);
    SCOPED_TRACE(row.start);
    const double free = row.free_deg / 57.29578;
    yaw_table(10.0f, 20, [free](double d) { return d <= free ? 0.0 : 1000.0 * (d - free); });
    // The windows' lower ends within the stretch, stepped as the scan steps them.
    std::vector<float> in_stretch;
    for (float lower = -0.534907162f, upper = -0.5f; upper <= 5.78318548f;) {
      lower += kWindow;
      upper += kWindow;
      if (std::fabs(lower) <= free) in_stretch.push_back(lower);
    }
    ASSERT_GT(in_stretch.size(), 5u);
    Table r;
    const float heading = search(r, row.start);
    EXPECT_EQ(r.LSTABL(r.ISTAB), 1);
    if (row.plain) {
      ASSERT_LT(in_stretch.size(), 25u);
      EXPECT_FLOAT_EQ(heading, in_stretch.back());
      // The stretch's entries come first, each at a window's lower end;
      // the unstable heading follows them.
      for (std::size_t i = 0; i < in_stretch.size(); ++i) {
        const int entry = r.ISTAB - static_cast<int>(in_stretch.size() - 1 - i);
        EXPECT_FLOAT_EQ(r.TANGLE(entry), in_stretch[i]) << i;
        EXPECT_EQ(r.LSTABL(entry), 1) << i;
      }
      EXPECT_NEAR(arc(r.TANGLE(r.ISTAB + 1), kPi), 0.0, 1e-5);
      EXPECT_EQ(r.LSTABL(r.ISTAB + 1), 0);
    } else {
      ASSERT_GT(in_stretch.size(), 30u);
      EXPECT_FLOAT_EQ(heading, row.start);
      EXPECT_EQ(r.ISTAB, 1);
      EXPECT_NEAR(arc(r.TANGLE(2), kPi), 0.0, 1e-5);
      EXPECT_EQ(r.LSTABL(2), 0);
    }
  }
}

TEST_F(HeadingSearch, NoHeadingStops) {
  VesselBlock& v = tpcm.v1;
  v.AUXFRC = 1;
  v.VESMOM = 5.0f;  // a moment alone: never zero
  Table r;
  EXPECT_EQ(stop_status([&] { search(r); }), platform::kExitError);
  EXPECT_NE(s_.screen().find("\n ++> No equilibrium condition found.\n"
                             "     Check data file for oversized external force/moment.\n"),
            std::string::npos)
      << s_.screen();
  EXPECT_NE(s_.screen().find("Press <RETURN> to continue: "), std::string::npos);
  EXPECT_EQ(s_.keys_left(), 0u);
}

// A table that changes sign every 5 degrees has 72 headings: the search
// stops at the window after the thirtieth.
TEST_F(HeadingSearch, TooManyHeadingsStops) {
  yaw_table(5.0f, 38, [](double d) { return std::cos(d * 36.0 + 0.3) * 100.0; });
  Table r;
  EXPECT_EQ(stop_status([&] { search(r); }), platform::kExitError);
  EXPECT_NE(s_.screen().find("\n ++> Too many equilibrium angles found in PNTEQB...\n"
                             "     Contact Kelvane Systems for assistance.\n\n"),
            std::string::npos)
      << s_.screen();
  EXPECT_EQ(testing::count_of(s_.screen(), "Too many equilibrium angles"), 1u);
  EXPECT_EQ(s_.keys_left(), 0u);
  EXPECT_NE(r.TANGLE(30), 0.0f);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
