// The environment spectra files of the squall program in "td_aux" (wind,
// current, sea, swell and second swell, and the drift-force spectra of each
// wave system present) and the environment identity number the mooring
// export keeps in its map headers.
#pragma once

#include <cstdint>

namespace harlox {

// The identity of one wave system's sea state: the single-precision product
// of its parameters (formed in double precision, left to right). 0 for an
// absent system.
float sea_identity_term();
float swell_identity_term();
float second_swell_identity_term();

// A term as an integer: truncated toward zero; out of the 32-bit range, or
// not a number: the saturated identity.
std::int32_t identity_of(float term);

// Writes the spectra files and returns waveEnvironID, the sum (wrapping) of
// the identities of the three wave systems; 0 without sea and swell. VESANG
// is not read. LEGDRG and every other member of the case keep their values;
// SLOFRQ_DELTA is set to 0.005.
void AngSpecOut(const float& VESANG, std::int32_t& waveEnvironID);

}  // namespace harlox
