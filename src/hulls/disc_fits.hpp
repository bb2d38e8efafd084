// The disc buoy's added-mass and damping curve fits in the non-dimensional
// frequency Y = k R (R the equivalent radius). Heave and surge values scale
// with R^3, roll and pitch values with R^5.
#pragma once

#include <cstdint>

namespace harlox {

float HMASD(const float& Y);  // heave added mass: 1 + 1.7 exp(-1.224 Y)
float HDMPD(const float& Y);  // heave damping: 4.92 Y/(Y + 1)^2.429
float PMASD(const float& Y);  // pitch added inertia: 0.11 + (0.641 Y^2 + 0.089) exp(-1.825 Y)
float PDMPD(const float& Y);  // pitch damping: 0.151 Y^2 exp(-0.952 Y)
float RMASD(const float& Y);  // roll added inertia: the pitch fit
float RDMPD(const float& Y);  // roll damping: the pitch fit
float SDMPD(const float& Y);  // surge and sway damping: 0.181 Y^2 exp(-0.8 Y)

// A restrained mode (heave, roll, pitch) of the disc buoy, as its responses
// take it: omega0^2 = (restoring + spring/RHO)/inertia, or OMEGA^2 when the
// user gave the period (LPRD nonzero); the damping term
// (mooring damping/(OMEGA RHO VIRTUAL) + GAM) OMEGA, or 0.02 PERCENT OMEGA
// when the user gave the damping (LDMP nonzero). Zero divisors give 0.
float disc_mode_frequency2(std::int32_t LPRD, float spring, float RHO, float restoring, float inertia, float OMEGA);
float disc_mode_damping(std::int32_t LDMP, float mooring_damping, float RHO, float VIRTUAL, float GAM, float OMEGA,
                        float PERCENT);

}  // namespace harlox
