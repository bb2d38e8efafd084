// The storm peak factors of the slow-drift modes: one PKCALC2 call per mode
// (surge, low and high sway-yaw; roll and pitch for a spar) with the mode's
// period, damping and variances left by the square-law stage and the sea
// and swell force values left by the wave stage; the results go to the
// larger (P) and smaller (Q) peak-factor words of the mode records.
#pragma once

namespace harlox {

struct QdynamWork;

// Fills the eight peak factors of each mode treated, and the side markers
// of modes 1 to 3: the sign of the larger factors' side against the side of
// the mode's mean offset, both along the axis of the mode's mean wave
// forces; 1 when the sides' factors are equal.
void peak_factor_stage(QdynamWork& w);

}  // namespace harlox
