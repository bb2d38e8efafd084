// Driving forces of the ship hull on its equivalent box: closed-form
// Froude-Krylov forces with depth attenuation, corrected by the added-mass and
// damping fits, and the ship's roll damping.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "records/codes.hpp"
#include "util/format.hpp"

namespace harlox {

// The least pitch torque over the pitch restoring, per unit of wave slope,
// that the vessel reports print without a blank before it
// ("DIMENSIONLESS DRIVING FORCE/TORQUE RAOS", F10.3), run into the field
// before it, and the widest they print, as a stop names it.
inline constexpr float kFirstUnprintedTorque = 100000.0f;
inline constexpr std::string_view kWidestPrintedTorqueText = "99,999.999";

// The largest pitch torque over the pitch restoring, per unit of wave slope,
// the ship hull model gave a vessel in this run, at any heading of any pass
// (the reports print some of them only), and the wave period it came at.
struct PitchTorquePeak {
  float torque = 0.0f;  // magnitude per unit of wave slope
  float period = 0.0f;  // wave period, s
};
// The peaks by vessel role (ISPM): a tow's barge and tug pass in one run.
struct PitchTorquePeaks {
  std::array<PitchTorquePeak, kRoleSpar + 1> by_role;  // indexed by ISPM
};
extern PitchTorquePeaks pitch_torque_peaks;
void reset_pitch_torque_peaks();

// Where the equilibrium of the vessel of the first block finds no pose: the
// message that names its KML and VKG when its ship hull model gave it a
// pitch torque the vessel reports cannot print (which grows as one over the
// square of their height, and its mean wave loads with it); no lines
// otherwise.
fmt::Record unprinted_pitch_torque_stop();

// NPASS2 0 or less: the roll pass (beam seas at the roll natural period, zero
// speed) that sets TQFAC, RSLOPE, BLGFAC, RMASRT, GAMRLI and GAMROL; above 0:
// the sweep of heading IRAO into the response store, with GAMRLI of the
// heading (and PASCOM's roll values at the heading of the largest waves).
// An encounter frequency of 0 is taken as 1e-10. The sweep keeps the
// vessel's pitch torque peak.
void SHPFRC(const std::int32_t& NPASS2);

// Linear plus square-law roll damping parameter of the ship at heading THETA
// (radians), blended with the bilge-keel form over its length. A negative
// bilge factor counts as 0.
void GETGAM(float& GAMRLI, const float& THETA, const float& CLIN, const float& RMASRT, const float& RSLOPE,
            const float& TQFAC, const float& BLGFAC, const float& CQUAD, const float& SHIPL, const std::int32_t& LKEEL,
            const float& TKEEL, const float& DKEEL);

}  // namespace harlox
