#include "lowfreq/mode_axes.hpp"

#include <cmath>
#include <cstdint>

#include "records/equilb.hpp"
#include "records/tpcm.hpp"
#include "util/logical.hpp"
#include "util/vectors.hpp"

namespace harlox {

namespace {

// The pair (x, y) of the mode frame from the vessel frame (TO_MODE) or back.
enum class Turn : bool { TO_MODE = false, TO_VESSEL = true };

// Turns the first two components of a vessel-fixed point or vector.
void turn_pair(float* xy, Turn way) {
  static constexpr std::int32_t kPair = 2;
  const logical invert = way == Turn::TO_VESSEL ? 1 : 0;
  ROTGLB(equilb.ROTSPR.data(), xy, kPair, invert);
}

// Turns two separate words as one pair.
void turn_words(float& x, float& y, Turn way) {
  float xy[2] = {x, y};
  turn_pair(xy, way);
  x = xy[0];
  y = xy[1];
}

void build_rotation() {
  const float theta = equilb.MODE_ROT_ANG;
  equilb.ROTSPR(1, 1) = std::cos(theta);
  equilb.ROTSPR(1, 2) = std::sin(theta);
  equilb.ROTSPR(2, 1) = -equilb.ROTSPR(1, 2);
  equilb.ROTSPR(2, 2) = equilb.ROTSPR(1, 1);
}

void turn_headings(float by) {
  equilb.VESANG += by;
  tpcm.v1.VESAN0 += by;
}

// Fairleads and the report points taken by line number. The report points
// stop at column 149: a 150th line has no report point of its own.
void turn_line_points(Turn way) {
  const int report_points = static_cast<int>(decltype(tpcm.v1.RACC)::dims[1].hi);
  for (int iline = 1; iline <= tpcm.NLIN; ++iline) {
    turn_pair(tpcm.RFLD.at(1, iline), way);
    if (iline <= report_points) turn_pair(tpcm.v1.RACC.at(1, iline), way);
  }
}

// Member ends, then the axis code from the turned ends (length discarded).
void turn_members(Turn way) {
  if (tpcm.v1.SEMI_LIKE == 0) return;
  for (int icyl = 1; icyl <= tpcm.NCYL; ++icyl) {
    turn_pair(tpcm.RCYLB.at(1, icyl), way);
    turn_pair(tpcm.RCYLT.at(1, icyl), way);
    float length = 0.0f;
    VECLEN(tpcm.RCYLT.at(1, icyl), tpcm.RCYLB.at(1, icyl), length, tpcm.MEMDIR(icyl));
  }
}

// One user force given in vessel axes: vector, application point, and its
// direction angle, which changes by -by.
void turn_user_force(std::int32_t on, std::int32_t axes, float& fx, float& fy, float& px, float& py,
                     float& angle, Turn way, float by) {
  if (on == 0 || axes == 0) return;
  turn_words(fx, fy, way);
  turn_words(px, py, way);
  angle -= by;
}

void turn_user_forces(Turn way, float by) {
  VesselBlock& v = tpcm.v1;
  turn_user_force(v.AUXFRC, v.CRDSYS, v.XVFRC, v.YVFRC, v.XVLOC, v.YVLOC, equilb.PHIFEX, way, by);
  turn_user_force(v.AXFC2, v.CRDS2, v.XVFRC2, v.YVFRC2, v.XVLOC2, v.YVLOC2, equilb.PHIFX2, way, by);
  turn_user_force(v.AXFC3, v.CRDS3, v.XVFRC3, v.YVFRC3, v.XVLOC3, v.YVLOC3, equilb.PHIFX3, way, by);
}

}  // namespace

void ROT_NM() {
  build_rotation();
  const float theta = equilb.MODE_ROT_ANG;
  turn_headings(theta);
  turn_line_points(Turn::TO_MODE);
  turn_members(Turn::TO_MODE);
  turn_user_forces(Turn::TO_MODE, theta);
}

void RE_ROT_NM() {
  const float theta = equilb.MODE_ROT_ANG;
  turn_headings(-theta);
  turn_line_points(Turn::TO_VESSEL);
  turn_members(Turn::TO_VESSEL);
  turn_user_forces(Turn::TO_VESSEL, -theta);
}

}  // namespace harlox
