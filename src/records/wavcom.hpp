// The record WAVCOM: the wave grid of the vessel-response stages. Only the
// members the line stages read stand here so far; the vessel-motion stages
// add theirs to this one struct.
#pragma once

namespace harlox {

struct WAVCOM {
  float G;       // gravity: 32.152 ft/s^2 (English) or 9.8 m/s^2 (metric); set before the first stage
  float RHOWTR;  // water mass density, 0.001 DWATR / G (kips s^2/ft^4 or t s^2/m^4)
};

// The one wave grid record of the run.
extern WAVCOM wavcom;

// Every member back to 0.
void reset_wavcom();

// Gravity and water mass density of the case's unit system (NUNTS) and water
// density (DWATR), set once before the first analysis stage: nothing else sets
// them in time for the line tables and the static stage.
void set_run_gravity();

}  // namespace harlox
