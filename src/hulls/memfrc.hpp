// The wave force and moment on one slender member of a semisubmersible-like
// hull for a regular wave of unit amplitude: the Froude-Krylov (inertia) mode
// as a closed-form line integral of the pressure gradient, and the linearised
// square-law drag mode by Simpson's rule.
#pragma once

#include <complex>
#include <cstdint>

#include "util/logical.hpp"

namespace harlox {

// The two wave-period warnings of MEMFRC, each given at most once per run.
struct MemfrcFlags {
  logical FRSTM1 = 1;  // the above-water exaggeration warning may still be given
  logical FRSTM2 = 1;  // the precision warning may still be given
};
extern MemfrcFlags memfrc_flags;
void reset_memfrc_flags();

// Member of length LEN from the base point RBASE (z = height above the still
// waterline) along the unit axis DIRMEM (second component exactly 0, else a
// warning and the abort-or-continue prompt). Wave numbers KX, KY, WVK; depth
// WDEPTH. DRGFLG 0: CFORCE = -integral of grad(p) along the wetted portions
// (per density x gravity x amplitude x area), CMOMT its moment about the
// base; CWPFRC the waterline phase term of a crossing member. DRGFLG nonzero:
// the linearised drag velocity terms by Simpson's rule, with the base
// velocity BASVEL, the rotations DELPHI (about the member plane's normal) and
// DELTHA (about the in-plane normal), the linearisation amplitudes EXTAMP and
// WVAMP and the steady speed squared VCUR2; CQDBOT and CQDTOP the end-drag
// terms. PIERCE: 0, 1 base below and top above the waterline, -1 the other
// way. The depth terms are formed with their exponents combined, so a member
// that rises from far below the water neither overflows nor is clipped; the
// two wave-period warnings still tell of long rises. With NBUG nonzero a trace
// goes to EDUNIT and the Simpson point count
// is asked on KBD (a blank answer, a count below 3 or an even count keep the
// computed one).
void MEMFRC(const float& LEN, const float* RBASE, const float* DIRMEM, const float& KX, const float& KY,
            const float& WVK, const float& WDEPTH, std::complex<float>* CFORCE, std::complex<float>* CMOMT,
            const std::int32_t& EDUNIT, const std::int32_t& NBUG, const std::int32_t& WETELM, const float& VCUR2,
            const std::complex<float>* BASVEL, const std::int32_t& DRGFLG, const std::complex<float>& DELPHI,
            const std::complex<float>& DELTHA, const float& WFREQ, const std::int32_t& KBD, const float& EXTAMP,
            const float& WVAMP, std::int32_t& PIERCE, std::complex<float>& CWPFRC, const logical& GET_TOP_DRAG,
            std::complex<float>& CQDBOT, std::complex<float>& CQDTOP);

// The Simpson point count of a drag portion of k x length KL: the odd number
// 2 (INT(KL) div 2) - 1, at least 5.
std::int32_t memfrc_simpson_points(float KL);

}  // namespace harlox
