// Two scalar helpers of the line-load statistics.
#pragma once

namespace harlox {

// The factor on the storm peak factor sqrt(2 ln N) of the wave-frequency part
// SIGHF of a line load riding on a low-frequency part SIGLF: it counts only
// the share of the DURATN hours of WFREQ rad/s cycles given by their ratio.
// SIGFAC is accepted and not read. SIGHF >= 0.
float PKVAL(const float& SIGHF, const float& SIGLF, const float& DURATN, const float& WFREQ,
            const float& SIGFAC);

// sec(QF) - sec(q) - ENDACC (QF - q) at its stationary slope q, clamped to the
// slope QF (sec(q) = sqrt(1 + q^2)); ENDACC is a vertical acceleration in units
// of gravity. At |ENDACC| >= 1 the stationary slope lies beyond every QF: the
// clamp holds, as for values just below 1.
float FMIN_QZ(const float& ENDACC, const float& QF);

}  // namespace harlox
