// Driving forces of the ship hull on its equivalent box: closed-form
// Froude-Krylov forces with depth attenuation, corrected by the added-mass and
// damping fits, and the ship's roll damping.
#pragma once

#include <cstdint>
#include <string_view>

namespace harlox {

// The least pitch torque over the pitch restoring, per unit of wave slope,
// that the vessel reports print without a blank before it
// ("DIMENSIONLESS DRIVING FORCE/TORQUE RAOS", F10.3), run into the field
// before it, and the widest they print, as the stop names it: a torque from
// there on is no result, and SHPFRC stops the run on it, naming the KML and
// the VKG.
inline constexpr float kFirstUnprintedTorque = 100000.0f;
inline constexpr std::string_view kWidestPrintedTorqueText = "99,999.999";

// NPASS2 0 or less: the roll pass (beam seas at the roll natural period, zero
// speed) that sets TQFAC, RSLOPE, BLGFAC, RMASRT, GAMRLI and GAMROL; above 0:
// the sweep of heading IRAO into the response store, with GAMRLI of the
// heading (and PASCOM's roll values at the heading of the largest waves).
// An encounter frequency of 0 is taken as 1e-10. A pitch torque of the sweep
// from kFirstUnprintedTorque on stops the run.
void SHPFRC(const std::int32_t& NPASS2);

// Linear plus square-law roll damping parameter of the ship at heading THETA
// (radians), blended with the bilge-keel form over its length. A negative
// bilge factor counts as 0.
void GETGAM(float& GAMRLI, const float& THETA, const float& CLIN, const float& RMASRT, const float& RSLOPE,
            const float& TQFAC, const float& BLGFAC, const float& CQUAD, const float& SHIPL, const std::int32_t& LKEEL,
            const float& TKEEL, const float& DKEEL);

}  // namespace harlox
