// A whole run of a jack-up barge (27,845 long tons, 230 x 210 ft, draft
// 16.4 ft) towed on 750 ft of line in a 12-m JONSWAP sea of 16 s (gamma 1),
// wind (38.9 kn) and current (2.9 kn) toward 180 degrees, 984 ft of water.
// The barge's environmental yaw moment is exactly 0 over a stretch of
// headings, the one it starts at among them; the heading search still finds
// its roots one per window, few enough for its table, and settles where the
// moment turns the barge back toward its heading. There it has a yaw
// stiffness, and the low-frequency stage a finite sway period: the run
// completes. Kept at the heading it started at, inside the stretch, the barge
// has no yaw stiffness and the run stops with an infinite sway period.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "records/forcemodel.hpp"
#include "records/tpcm.hpp"
#include "run/run_outcome.hpp"
#include "support/console_session.hpp"
#include "support/text_checks.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::file_text;

// A vessel's hydrostatics, towpoint and projected areas, ft, long tons, ft^2.
struct Vessel {
  float LWL, BWL, DRAFT, DISPL, AWP, VKB, VKG, VKMT, VKML, PGYR, RGYR, YGYR;
  float towpoint_x, towpoint_z;  // the towline's attachment point, ft
  float XWNDAR, YWNDAR, wind_arm, XCURAR, YCURAR, current_arm;
};

void set_vessel(VesselBlock& v, const Vessel& d) {
  v.LWL = d.LWL;
  v.BWL = d.BWL;
  v.DRAFT = d.DRAFT;
  v.DISPL = d.DISPL;
  v.AWP = d.AWP;
  v.VKB = d.VKB;
  v.VKG = d.VKG;
  v.VKMT = d.VKMT;
  v.VKML = d.VKML;
  v.PGYR = d.PGYR;
  v.RGYR = d.RGYR;
  v.YGYR = d.YGYR;
  v.RACC(1, 1) = d.towpoint_x;
  v.RACC(2, 1) = 0.0f;
  v.RACC(3, 1) = d.towpoint_z;
  v.XWNDAR = d.XWNDAR;
  v.YWNDAR = d.YWNDAR;
  v.XWARM = v.YWARM = d.wind_arm;
  v.XCURAR = d.XCURAR;
  v.YCURAR = d.YCURAR;
  v.XCARM = v.YCARM = d.current_arm;
}

// Subline I of the towline: length ft, diameter in, weights kips/ft,
// breaking strength kips, and its linear compliance 1/kips.
void set_subline(TPCM& t, int i, float length, float diameter, float wet, float dry, float breaking, float alpha) {
  t.SLEN(i, 1) = length;
  t.DIAM(i, 1) = diameter;
  t.WETWT(i, 1) = wet;
  t.DRYWT(i, 1) = dry;
  t.TBRK(i, 1) = breaking;
  t.ALPHA(1, i, 1) = alpha;
  t.ALPHA(2, i, 1) = 0.0f;
  t.ALPHA(3, i, 1) = 0.0f;
}

void jackup_barge_in_head_sea(TPCM& t) {
  set_vessel(t.v1, {229.659f, 209.974f, 16.4042f, 27844.9f, 28933.4f, 8.69423f, 82.021f, 155.294f, 184.07f, 82.021f,
                    78.7402f, 88.5827f, 114.829f, 29.5276f, 4855.3f, 4162.19f, 29.5276f, 3444.45f, 3767.37f, 8.2021f});
  t.v1.TLOAD = 661.38f;
  set_vessel(t.v2, {246.063f, 59.0551f, 21.3255f, 12296.3f, 12351.6f, 11.3025f, 22.9659f, 27.1836f, 287.017f, 61.5157f,
                    20.6693f, 63.9764f, -98.4252f, 29.5276f, 1171.8f, 3652.19f, 31.168f, 1259.38f, 5247.41f, 10.6627f});
  t.v2.LWBARG = all_three(kWindBarge);

  t.LRANDM = 1;
  t.WAVTYP = 5;
  t.SWHT(1) = 39.3701f;
  t.SIGPD(1) = 16.0f;
  t.JONGAM = 1.0f;
  t.JONPL = 0.07f;
  t.JONPG = 0.09f;
  t.LWIND = 1;
  t.WNDSPD = 38.8802f;
  t.WNDHDG = 180.0f;
  t.WNDTYP = 1;
  t.LCURNT = 1;
  t.CURSPD = 2.91602f;
  t.CURHDG = 180.0f;
  t.CURTYP = 0;
  t.DEPTH = 984.252f;

  // The towline: 600 ft of 1.75-in wire, then 150 ft of 8-in rope.
  t.NELEM(1) = 2;
  set_subline(t, 1, 600.0f, 1.75f, 0.0048f, 0.00552f, 230.0f, 5.6e-6f);
  set_subline(t, 2, 150.0f, 8.0f, 0.0002f, 0.012f, 500.0f, 0.0004f);
}

// The last number of the first line after FROM that holds LABEL.
double number_after(const std::string& text, std::string_view from, std::string_view label) {
  const std::size_t start = text.find(from);
  if (start == std::string::npos) {
    ADD_FAILURE() << "no " << from;
    return 0.0;
  }
  for (const std::string& line : testing::split_lines(text.substr(start))) {
    if (line.find(label) == std::string::npos) continue;
    const std::vector<double> v = testing::number_words(line);
    if (!v.empty()) return v.front();
  }
  ADD_FAILURE() << "no " << label << " after " << from;
  return 0.0;
}

TEST(HeadingSearchRun, BargeInAStretchOfNoYawMomentSettlesWhereItHasAStiffness) {
  testing::reset_linked_state();
  testing::ConsoleSession session(testing::whole_run_keys());
  const testing::RunOutcome out = testing::run_whole_run_tow(session, jackup_barge_in_head_sea);
  ASSERT_EQ(out.status, 0) << out.error << file_text(session, "Diagnostics.ktxt");
  EXPECT_EQ(out.screen.find("Infinite Sway period"), std::string::npos);

  const std::string meanout = file_text(session, "MEANOUT.ktxt");
  constexpr std::string_view kFull = "Full-Environment Equilibrium Summary";
  const double heading = number_after(meanout, kFull, "Vessel Orientation (deg)");
  EXPECT_NEAR(heading, -8.65, 0.006);
  // The towline pulls the barge along its heading, as a towed barge that no
  // moment turns further must lie.
  EXPECT_EQ(number_after(meanout, kFull, "Plan View Force Angle (deg)"), heading);
  // The environment turns the barge back toward that heading (the start's
  // heading, inside the stretch, has none).
  EXPECT_GT(number_after(meanout, kFull, "Mz (ft-kp/deg; Environment)"), 0.0);
  EXPECT_GT(number_after(meanout, kFull, "Mz (ft-kp/deg; Total)"), 0.0);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
