// The first step of the slow-drift damping and excitation of one pass: the
// environment re-evaluated at the equilibrium heading of the pass's vessel,
// the still-water (hull) damping of every mode, the wind damping from the
// change of the mean wind force with the vessel's slow velocity, and the wind
// excitation of each mode's variance (the response variance times the total
// damping ratio, which the square-law stage divides out).
#pragma once

#include "lowfreq/qdynam_work.hpp"

namespace harlox {

// Opens the damping of a pass with " >>> Computing low-frequency damping and
// excitation...", sets the attack angles, for a tow or a buoy case the
// environmental forces at the pass's pose, the still-water ratios (totals
// start from them), V_COS_OFSET and V_SIN_OFSET, the wind ratios and
// variance terms of the modes of the pass, and WNDDEN, WNDDNY, WNDDNZ; the
// wind ratios are left in the mode sums that the current step completes.
// In a tow's first pass (DOANGL false) only surge is evaluated.
void wind_damping_stage(QdynamWork& w);

// The user's point densities of the wind and current speed spectra as the
// case held them when the low-frequency stage first began in this run. The
// stage overwrites WNDDEN and CURDEN with its densities at the surge
// frequency (the reports print those); every evaluation of the user's
// spectrum after that takes the level from here.
struct UserSpectrumLevels {
  bool kept = false;   // the levels below have been taken from the case
  float WNDDEN = 0.0f; // wind speed point density, (ft/s)^2 or (m/s)^2 per rad/s
  float CURDEN = 0.0f; // current speed point density, (ft/s)^2 or (m/s)^2 per rad/s
};

// The run's kept levels.
extern UserSpectrumLevels user_spectrum_levels;

// Takes WNDDEN and CURDEN from the case the first time in a run, and does
// nothing after that. QDYNAM2 may call it at its entry; the wind step calls
// it before it writes either.
void keep_user_spectrum_levels();

// The user's wind or current point density: the kept level, or the case's
// word when the low-frequency stage has not yet run.
float user_wind_density();
float user_current_density();

// Forgets the kept levels.
void reset_user_spectrum_levels();

}  // namespace harlox
