// The damping that completes each slow-drift mode's total, and the response
// variances: the damping from the lines' wave-frequency motion, dynamic
// positioning and the user's own damping values; the per-source variance
// terms divided by the total damping; and, for surge and the two sway-yaw
// modes, the equivalent linear damping of square-law drag on the hull in
// current and on the lines that is consistent with the response it damps,
// found as the root of a cubic in the standard deviation.
#pragma once

namespace harlox {

struct QdynamWork;

// The cubic whose root is the standard deviation under square-law damping:
// CYQTP SIGX^3 + SIGX^2 - VARYTP, both coefficients read from EQUILB. Handed
// only to the root search, whose caller sets the coefficients first.
float CUBIC(const float& SIGX);

// Line and positioning damping, user overrides, variances and the
// square-law damping of surge, low and high sway-yaw. A root search that
// does not converge asks for more iterations: 99 grants 100 more, any other
// answer (and a silent run) stops the program with the error status.
void square_law_stage(QdynamWork& w);

}  // namespace harlox
