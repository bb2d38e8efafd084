#include "pages/rotate_swap.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string_view>

#include "platform/units.hpp"
#include "records/tpcm.hpp"
#include "util/degrees.hpp"
#include "util/dialogue.hpp"
#include "util/output.hpp"

namespace harlox {

namespace {

// Current profile read from the user's file "CRNTPROF.txt".
constexpr std::int32_t kProfileFromFile = 3;
// Asks whether to go on although the user's current profile stays as it is;
// false when the user aborts.
bool accept_profile_warning(std::int32_t unit) {
  CLEAR(unit);
  write_text(unit, "");
  write_text(unit, " ++> Warning: This rotation will not (cannot) be applied to your CRNTPROF.txt");
  write_text(unit, "              user-supplied current profile; that must be done manually...");
  write_text(unit, "");
  std::int32_t answer = 0;
  ABORT0(unit, platform::kKeyboardUnit, answer);
  if (answer == -1) return false;
  write_text(unit, "");
  write_text(unit, "");
  return true;
}

// (x, y) seen in axes turned counter-clockwise by the angle whose cosine and
// sine are c and s: the force turned clockwise with the system.
void turn(float& x, float& y, float c, float s) {
  const float x0 = x;
  const float y0 = y;
  x = c * x0 + s * y0;
  y = c * y0 - s * x0;
}

// The barge's external forces given in global axes; a force is on only while
// every force before it is.
void turn_global_forces(VesselBlock& b, float angle) {
  if (b.AUXFRC == 0) return;
  const float r = angle / kDegPerRad;
  const float c = std::cos(r);
  const float s = std::sin(r);
  if (b.CRDSYS == 0) turn(b.XVFRC, b.YVFRC, c, s);
  if (b.AXFC2 == 0) return;
  if (b.CRDS2 == 0) turn(b.XVFRC2, b.YVFRC2, c, s);
  if (b.AXFC3 != 0 && b.CRDS3 == 0) turn(b.XVFRC3, b.YVFRC3, c, s);
}

}  // namespace

void rotate_global_system() {
  TPCM& t = tpcm;
  if (t.LCSTCR == kProfileFromFile && !accept_profile_warning(t.EDUNIT)) return;
  WRTLIN("Enter clockwise rotation angle in degrees (<RETURN> to abort): ", 63, t.EDUNIT);
  float angle = 0.0f;
  logical empty = 0;
  CRREAD(angle, empty, platform::kKeyboardUnit);
  if (empty) return;

  const std::int32_t lines = std::min(t.NLIN, static_cast<std::int32_t>(t.ANGDEP.size()));
  for (std::int32_t line = 1; line <= lines; ++line) t.ANGDEP(line) -= angle;
  t.v1.VESAN0 -= angle;
  t.v2.VESAN0 -= angle;
  t.SEAHDG(1) -= angle;
  t.WAVHDG(1) -= angle;
  t.CURHDG -= angle;
  t.WNDHDG -= angle;
  t.SWLHDG -= angle;
  t.v1.VGLDIR -= angle;
  // The tug moves with the barge: its direction turns too, or every rotated
  // tow would be reported as two vessels moving apart.
  t.v2.VGLDIR -= angle;
  turn_global_forces(t.v1, angle);
}

}  // namespace harlox
