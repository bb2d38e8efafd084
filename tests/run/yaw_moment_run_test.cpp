// The yaw block of LOWOUT on an oblique tow whose barge has its wind and
// current areas' centroids off its centre of gravity, in both variants of
// the excursion stage. The yaw mode turns about the centre of gravity, and
// each source excites it by its moment about that point: the projected-area
// models put their forces through the areas' centroids, so with the
// centroids at the centre of gravity (every other tow of these tests) the
// wind, the current and the wave drag, whose coefficient is the hull's
// current coefficient, have no yaw moment and their yaw rows print .00.
// Here the beam-on current and wind centroids lie 10 ft and 60 ft forward of
// it, and the sea meets the barge some 75 degrees off its bow.
//
// A source's variance in a mode is pi S / (4 zeta I^2 w^3), S the spectral
// density of its force (moment) at the mode's frequency w, I and zeta the
// mode's inertia and damping ratio:
//  - a gust's density is (2 M / U)^2 times that of the speed, M the mean
//    moment (force) and U the mean speed; a force through the areas'
//    centroids has the moment Fy YWARM - Fx XWARM about the centre of
//    gravity (YCARM, XCARM for the current). The wind's and the current's
//    yaw are checked whole, with the period and net damping as printed;
//  - the drag's slowly varying density is c D^2, D its mean force (moment)
//    and c a factor of the sea's wave groups, the same for each component.
//    With the slowly varying drift off (its enhancement factor 0) there is
//    no drift-drag cross term, and the yaw drag over the yaw wind equals the
//    sway drag over the sway wind times the ratio of the drag's and the
//    wind's moment-to-force ratios and the root of the ratio of the wind
//    speed's densities at the two frequencies: the modes' constants and c
//    cancel. The sway block takes each force across the mean offset; the
//    drag's mean moment about the centre of gravity is the drag routine's
//    own mean at the equilibrium's attack angle (its mean forces, asked
//    alike, are the equilibrium's to the bit).
// The blocks print the stage's deviations, two sigma, the yaw in degrees.
// (The same tow with the drift on, whose yaw drag is mostly the cross term,
// is converted to metric units by the metric conversion test.)
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "environment/wave_drag.hpp"
#include "records/equilb.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "run/run_outcome.hpp"
#include "support/console_session.hpp"
#include "support/full_run_case.hpp"
#include "support/text_checks.hpp"
#include "util/degrees.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::file_text;
using testing::split_lines;

// Feet per second in a knot, as the program converts wind and current speeds.
constexpr double kFeetPerSecondPerKnot = 1.687;

// The tow with its areas' centroids off the barge's centre of gravity, its
// slowly varying drift off.
void tow_with_area_arms_without_slow_drift(TPCM& t) {
  testing::tow_with_area_arms(t);
  t.v1.VWDFAC = 0.0f;
}

// The printed two-sigma value of SOURCE on the first side of the block that
// starts at the line holding HEADING, or none.
double block_row(const std::vector<std::string>& lines, std::string_view heading, std::string_view source) {
  std::size_t i = 0;
  while (i < lines.size() && lines[i].find(heading) == std::string::npos) ++i;
  for (; i < lines.size(); ++i) {
    if (lines[i].find("Two sigma variation; ") == std::string::npos || lines[i].find(source) == std::string::npos) {
      continue;
    }
    const std::vector<double> v = testing::number_words(lines[i]);
    if (!v.empty()) return v.back();
  }
  ADD_FAILURE() << "no " << source << " row after " << heading;
  return 0.0;
}

// The last number of the first line from `from` on that holds LABEL.
double number_after(const std::vector<std::string>& lines, std::string_view from, std::string_view label) {
  std::size_t i = 0;
  while (i < lines.size() && lines[i].find(from) == std::string::npos) ++i;
  for (; i < lines.size(); ++i) {
    if (lines[i].find(label) == std::string::npos) continue;
    const std::vector<double> v = testing::number_words(lines[i]);
    if (!v.empty()) return v.back();
  }
  ADD_FAILURE() << "no " << label << " after " << from;
  return 0.0;
}

struct Variant {
  bool legacy;
  std::string_view sway, yaw;  // the headings of the sway and yaw blocks
  std::string_view yaw_mode;   // the heading of the yaw mode's period and damping
};

TEST(YawBlock, EachSourceTurnsTheBargeByItsMomentAboutTheCentreOfGravity) {
  const Variant variants[] = {
      {false, "MOORING CENTROID MOTIONS ORTHOGONAL TO MEAN OFFSET", ">>> YAW", ">>> Mode #3"},
      {true, "Low Sway-Yaw normal mode:", "High Sway-Yaw normal mode:", "High Sway-Yaw normal mode:"},
  };
  for (const Variant& v : variants) {
    SCOPED_TRACE(v.legacy ? "--legacy-lf" : "-s");
    testing::reset_linked_state();
    testing::ConsoleSession session(testing::whole_run_keys());
    const testing::RunOutcome out = testing::run_whole_run_tow(session, tow_with_area_arms_without_slow_drift, v.legacy);
    ASSERT_EQ(out.status, 0) << file_text(session, "Diagnostics.ktxt");
    const std::vector<std::string> lines = split_lines(file_text(session, "LOWOUT.ktxt"));
    const EQUILB& e = equilb;
    const VesselBlock& barge = tpcm.v1;
    ASSERT_EQ(barge.YWARM, 60.0f);  // the barge in the first block again

    // What the blocks print is the stage's deviations.
    struct Printed {
      std::string_view source;
      float sway, yaw;  // the stage's deviations
    };
    const Printed printed[] = {{"wind ...", e.VRWND2(), e.VRWND3()},
                               {"current ...", e.VRCUR2(), e.VRCUR3()},
                               {"wave drag ...", e.VWVDG2(), e.VWVDG3()}};
    for (const Printed& p : printed) {
      SCOPED_TRACE(p.source);
      const double yaw = block_row(lines, v.yaw, p.source);
      EXPECT_GT(yaw, 0.1);
      EXPECT_NEAR(yaw, 2.0 * kDegPerRad * p.yaw, 0.0051);
      EXPECT_NEAR(std::fabs(block_row(lines, v.sway, p.source)), 2.0 * p.sway, 0.0051);
    }

    // The wind's and the current's whole: pi (2 M / U)^2 S / (4 zeta I^2
    // w^3), with the period and the net damping as printed; each force
    // through its area centroids.
    const double w = 2.0 * std::numbers::pi / number_after(lines, v.yaw_mode, "Undamped period");
    const double zeta = number_after(lines, v.yaw_mode, "Net equivalent linear damping") / 100.0;
    const auto gusts = [&](double moment, double knots, double density) {
      const double U = knots * kFeetPerSecondPerKnot;
      return std::sqrt(std::numbers::pi * std::pow(2.0 * moment / U, 2) * density /
                       (4.0 * zeta * std::pow(e.EMIHI(), 2) * std::pow(w, 3)));
    };
    const double wind_moment = e.SYWND * barge.YWARM - e.SXWND * barge.XWARM;
    const double current_moment = e.SYCUR * barge.YCARM - e.SXCUR * barge.XCARM;
    const double wind = gusts(wind_moment, tpcm.WNDSPD, tpcm.WNDDNZ);
    const double current = gusts(current_moment, tpcm.CURSPD, tpcm.CURDNZ);
    EXPECT_NEAR(e.VRWND3(), wind, 5e-4 * wind);
    EXPECT_NEAR(e.VRCUR3(), current, 5e-4 * current);

    // The yaw drag from the sway block and the wind.
    float WC = 0.0f, DX = 0.0f, DY = 0.0f, DZ = 0.0f, reflection = 0.0f;
    DRAGF(0, 1, e.SWAVE_ATTACK, wavcom.WPSD.data(), WC, DX, reflection, 1);
    DRAGF(0, 2, e.SWAVE_ATTACK, wavcom.WPSD.data(), WC, DY, reflection, 1);
    DRAGF(0, 3, e.SWAVE_ATTACK, wavcom.WPSD.data(), WC, DZ, reflection, 1);
    EXPECT_EQ(DX, e.SXWVDG);
    EXPECT_EQ(DY, e.SYWVDG);
    const double alpha = e.GOFANG - e.VESANG;  // the mean offset's direction in the barge's axes
    const auto across = [&](double fx, double fy) { return fx * std::sin(alpha) - fy * std::cos(alpha); };
    const double drag_arm = DZ / across(DX, DY);
    const double wind_arm = wind_moment / across(e.SXWND, e.SYWND);
    const double want = (e.VWVDG2() / e.VRWND2()) * std::fabs(drag_arm / wind_arm) *
                        std::sqrt(tpcm.WNDDNY / tpcm.WNDDNZ) * e.VRWND3();
    EXPECT_NEAR(e.VWVDG3(), want, 1e-5 * want) << "the drag's arm " << drag_arm << " ft, the wind's " << wind_arm;
  }
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
