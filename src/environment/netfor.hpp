// The net horizontal environmental force on the vessel at a trial heading.
#pragma once

#include "records/vessel_block.hpp"
#include "util/logical.hpp"

namespace harlox {

// Surge and sway of wind, mean drift and mean drag of sea, swell and second
// swell, current, and the net force with user and dynamic-positioning
// forces, all in vessel axes; FRCANG the net force's direction (radians).
// TNKANG is the vessel heading (radians, global); FORCE_NEW_RAO makes the
// relative-heading update recompute the responses. A source's force (the
// applied and positioning forces included) that is not a finite number stops
// the run, naming the vessel and the load (require_numbers).
void NETFOR(float& FXWIND, float& FYWIND, float& FXWAVE, float& FYWAVE, float& FXSWEL, float& FYSWEL, float& FXSWEL2,
            float& FYSWEL2, float& FXWVDG, float& FYWVDG, float& FXSWDG, float& FYSWDG, float& FXSWDG2,
            float& FYSWDG2, float& FXCURR, float& FYCURR, float& FXENVT, float& FYENVT, float& FRCANG,
            const float& TNKANG, const logical& FORCE_NEW_RAO);

// A vessel's dynamic-positioning force, in vessel axes.
struct PositioningForce {
  float x = 0.0f;  // surge, along the vessel's x axis: kips or t
  float y = 0.0f;  // sway, along the vessel's y axis: kips or t
};

// The dynamic-positioning force on the vessel of block V at the pose of
// EQUILB, in the axes of the heading T (radians, global): the springs toward
// the set point (DPXPNT, DPYPNT), which act in global axes, turned into the
// vessel's, plus the case's mean force (DPXFRC, DPYFRC) as given; zero
// without position control (DPRFLG bit 1). NETFOR counts this force, and the
// reports list it among the environmental forces.
PositioningForce positioning_force(const VesselBlock& v, float T);

// Attack angle of a source with heading HDG (degrees, direction of travel)
// on a vessel heading TNKANG (radians): the direction it comes from,
// relative to the bow, not reduced.
float attack_angle(float HDG, float TNKANG);

// Coefficient c (1 Cx, 2 Cy, 3 Cmz) of the wind and of the current on the
// vessel in the case's vessel block at the attack angle a, whose harmonics
// TRIGLD has just filled.
float vessel_wind_coefficient(int c, float a);
float vessel_current_coefficient(int c, float a);

}  // namespace harlox
