// The member force summation of the semisubmersible hull model: every
// member's wave force and moment (inertia and Froude-Krylov, or linearised
// drag with the vessel's own motion), scaled by its coefficient tables and
// moved to the vessel's rotation centres.
#pragma once

#include <complex>
#include <cstdint>

namespace harlox {

// Adds the sum over the case's members to CFORCE(3) and CMOMT(3) (never
// cleared here). DRGFLG 0 the inertia and Froude-Krylov sum, 1 the drag sum
// with the responses CSGRAO..CYWRAO as the vessel motion; FORSCL the force
// scale; VCUR2 and WETMEM go to the member operation. A member of no wetted
// length adds nothing.
void SUMALL(std::complex<float>* CFORCE, std::complex<float>* CMOMT, const float& WAVK, const float& WKX,
            const float& WKY, const float& WENC, const float& EXTAMP, const float& WVAMP, const std::int32_t& DRGFLG,
            const float& FORSCL, const float& VCUR2, const std::int32_t& WETMEM, const std::complex<float>& CSGRAO,
            const std::complex<float>& CSWRAO, const std::complex<float>& CHVRAO, const std::complex<float>& CRLRAO,
            const std::complex<float>& CPTRAO, const std::complex<float>& CYWRAO);

// ROUT = ALEN x RIN (3 reals).
void PARTWY(const float* RIN, float* ROUT, const float& ALEN);

}  // namespace harlox
