// Two scalar helpers of the line-load statistics, and how the stages count
// the cycles of a storm.
#pragma once

namespace harlox {

// The fewest wave or mode cycles a storm counts, in every stage that takes a
// most probable extreme from a cycle count N: a shorter storm counts as this
// many. e^2 = 7.389 is the fewest cycles whose Gaussian most probable
// extreme sqrt(2 ln N) is two standard deviations, so no storm extreme falls
// below the two-sigma level; below one cycle ln N would be negative and its
// root no number.
inline constexpr float kFewestCycles = 7.4f;
// Cycles in an hour of a motion of 1 rad/s: 3600 / (2 pi), rounded.
inline constexpr float kCyclesPerHourPerRad = 573.0f;

// The factor on the storm peak factor sqrt(2 ln N) of the wave-frequency part
// SIGHF of a line load riding on a low-frequency part SIGLF: it counts only
// the share of the DURATN hours of WFREQ rad/s cycles given by their ratio.
// SIGFAC is accepted and not read. SIGHF >= 0.
float PKVAL(const float& SIGHF, const float& SIGLF, const float& DURATN, const float& WFREQ,
            const float& SIGFAC);

// sec(Q) - sec(q) - ENDACC (Q - q) at its stationary slope q, clamped to the
// slope Q = |QF| (sec(q) = sqrt(1 + q^2)); ENDACC is a vertical acceleration in
// units of gravity. The slope counts by its size alone: the factor is the same
// whichever way the line leans from the end. At |ENDACC| >= 1 the stationary
// slope lies beyond every Q: the clamp holds, as for values just below 1.
float FMIN_QZ(const float& ENDACC, const float& QF);

}  // namespace harlox
