// Hull members of a semisubmersible-like vessel: the check of one member's
// geometry against the first vessel's waterline, its added-mass and
// added-moment coefficients (Lamb's ellipsoid, two-dimensional flow between
// walls, the free-surface correction of a submerged horizontal member), its
// default drag coefficients, and the complete elliptic integrals.
//
// Everything works on one member, addressed by its number, in the member
// arrays of the case record. Messages go to the editor's screen unit EDUNIT
// (the diagnostics file in a silent run, where nothing waits for the keyboard).
//
// A numeric failure of the coefficient computation (the surface correction's
// root search, a conformal map the user rejects, a member too eccentric to
// integrate) never ends the program: the member keeps its deep-water
// coefficients and the check reports a fatal warning, which blocks execution
// until the member is mended.
#pragma once

#include <cstdint>

#include "records/tempcm.hpp"
#include "util/logical.hpp"

namespace harlox {

// Checks member ICYL. WARNEM, FWARN and WRNFLG are cleared first; a number
// above NCYL returns with nothing more done. Otherwise:
//   WARNEM  1 when any warning concerned the member;
//   FWARN   1 when a fatal warning did (WARNEM is then 1 too);
//   WRNFLG  true when a message is left that the user has not acknowledged;
//   PRCFLG  set when the member crosses the waterline (and on a fatal
//           geometry fault); never cleared, so it gathers over a sweep.
// Stores the member's direction code in MEMDIR and, for a computed added-mass
// option (MASCMP not 0), its coefficients through MSCALC.
void CHKPAK(const std::int32_t& ICYL, std::int32_t& WARNEM, std::int32_t& FWARN, logical& WRNFLG,
            logical& PRCFLG);

// Added-mass and added-moment coefficients CYLCM(.,ICYL), CYLCMI(.,ICYL) of
// the member, with the free-surface correction for MASCMP 2. May set MASCMP
// to 0 (dimensions missing) or 1 (correction not applicable or declined).
// NUMFAIL comes back true when the coefficients could not be completed (the
// deep-water values are then left in place and a fatal message written).
void MSCALC(const std::int32_t& ICYL, logical& WRNFLG, logical& NUMFAIL);

// Default drag and drag-moment coefficients CYLCD(.,ICYL), CYLCDI(.,ICYL).
void DGCALC(const std::int32_t& ICYL);

// Complete elliptic integrals by the arithmetic-geometric mean, modulus AK:
// CEL1 = K(k); CEL2 = integral over 0..pi/2 of (A cos^2 + B sin^2)/sqrt(1 - k^2 sin^2).
// IER 1 when the modulus exceeds 1; for a modulus of 1 or more the result is
// 1.0E38 (CEL2: with the sign of B, or A when B is 0).
void CEL1(float& RES, const float& AK, std::int32_t& IER);
void CEL2(float& RES, const float& AK, const float& A, const float& B, std::int32_t& IER);

// Free-surface factor MASFAC of the Mx added mass of a submerged horizontal
// member, from TEMPCM (DCNTR may be raised to its limit there). WRNFLG as for
// CHKPAK. IER: 0 done; 1 root search out of iterations; 2 no root in the
// bracket; 3 conformal map rejected by the user; 4 no finite factor. On a
// failure MASFAC is 1 and the member's coefficients are to be left alone.
void SRFCOR(float& MASFAC, const std::int32_t& ICYL, const std::int32_t& IOSCRN, logical& WRNFLG,
            std::int32_t& IER);

// The conformal map of the section: residual of the thickness-to-width match
// at the map parameter DMAP, the map coefficient, thickness and width.
float BAFUN(const float& DMAP);
float C1FUN(const float& DMAP, const float& DMAP2, const float& DCNTR);
float THICK(const float& C1, const float& DMAP2);
float WIDE(const float& C1, const float& DMAP2);

// SUM of n (q^n)^m (1 + s)/(1 - s), s = |q^n| with the sign of PLSMIN, over
// n = 1, 2, ... until a term is at most EPS in size (IER 0) or MAXITR terms
// are used (IER 1). ERVAL is the last term.
void DUMSUM(float& SUM, const float& Q, const std::int32_t& MVAL, const float& EPS, const std::int32_t& MAXITR,
            std::int32_t& IER, float& ERVAL, const float& PLSMIN);

}  // namespace harlox
