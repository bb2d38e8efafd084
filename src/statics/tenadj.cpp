#include "statics/tenadj.hpp"

#include <cmath>
#include <numbers>

#include "records/tpcm.hpp"

namespace harlox {

namespace {

// One user force as the external force page defines it.
struct UserForce {
  std::int32_t on;      // on-switch (AUXFRC, AXFC2, AXFC3)
  std::int32_t second;  // second switch (LVMR1, LVMR2, LVMR3)
  std::int32_t axes;    // 0 global, otherwise vessel axes (CRDSYS, CRDS2, CRDS3)
  float x, y;           // components in those axes, force
};

// A switch is on when it is not 0.
bool takes_part(const UserForce& f) { return f.on != 0 && f.second != 0; }

// The force's components in the output axes: vessel axes turned into global
// ones, or global ones into vessel axes, by the heading psi.
void in_output_axes(const UserForce& f, bool vessel_out, float psi, float& x, float& y) {
  const bool vessel_in = f.axes != kForceAxesGlobal;
  if (vessel_in == vessel_out) {
    x = f.x;
    y = f.y;
    return;
  }
  const float c = std::cos(psi);
  const float s = std::sin(psi);
  if (!vessel_out) {
    x = f.x * c - f.y * s;
    y = f.x * s + f.y * c;
  } else {
    x = f.x * c + f.y * s;
    y = -f.x * s + f.y * c;
  }
}

}  // namespace

void TENADJ2(float& FXENV, float& FYENV, float& VFCANG, const float& VESANG, const std::int32_t& CRDSTM) {
  const VesselBlock& v = tpcm.v1;
  const UserForce forces[3] = {{v.AUXFRC, v.LVMR1, v.CRDSYS, v.XVFRC, v.YVFRC},
                               {v.AXFC2, v.LVMR2, v.CRDS2, v.XVFRC2, v.YVFRC2},
                               {v.AXFC3, v.LVMR3, v.CRDS3, v.XVFRC3, v.YVFRC3}};
  const bool vessel_out = CRDSTM != kForceAxesGlobal;
  for (const UserForce& f : forces) {
    if (!takes_part(f)) continue;
    float x = 0.0f, y = 0.0f;
    in_output_axes(f, vessel_out, VESANG, x, y);
    FXENV += x;
    FYENV += y;
  }
  VFCANG = (FXENV != 0.0f || FYENV != 0.0f) ? std::atan2(FYENV, FXENV) : 0.0f;
}

void TENADJ(float& TTEN, float& XTEN, float& ZTEN, const float& FCLPAR, const float& FCLPRP, const float& /*FCTOT*/,
            float& VANG, float& PANG) {
  constexpr float kHalfPi = std::numbers::pi_v<float> / 2.0f;
  // Plan deflection by the cross drag; a zero horizontal component (a
  // vertical line) is deflected fully to the side the drag pushes it.
  if (XTEN != 0.0f && std::fabs(FCLPRP / XTEN) <= 1.0f) {
    PANG = std::asin(FCLPRP / XTEN);
  } else if (XTEN == 0.0f && FCLPRP == 0.0f) {
    PANG = 0.0f;
  } else {
    PANG = std::copysign(kHalfPi, XTEN != 0.0f ? FCLPRP / XTEN : FCLPRP);
  }
  // A horizontal component above the tension (rounding of the tables) leaves
  // no vertical component rather than a NaN.
  const float z2 = TTEN * TTEN - XTEN * XTEN;
  ZTEN = z2 > 0.0f ? std::sqrt(z2) : 0.0f;
  XTEN = XTEN + FCLPAR;
  TTEN = std::sqrt(XTEN * XTEN + ZTEN * ZTEN + FCLPRP * FCLPRP);
  VANG = (ZTEN != 0.0f || XTEN != 0.0f) ? std::atan2(ZTEN, XTEN) : 0.0f;
}

}  // namespace harlox
