// Spectral density of a slowly varying force at a difference frequency: the
// difference-frequency product integral of a frequency-domain density (wave
// spectrum times a coefficient) over the wave-frequency grid.
#pragma once

#include <cstdint>

namespace harlox {

// GVAR = integral of P(w - DELTAW/2) P(w + DELTAW/2) over the grid W(1..NWP)
// (largest first; the lower partner reflected at 0, P linear between grid
// points and 0 outside the grid), GVARDOT its omega**2 moment. VGPSD2 and
// VDGPSD2 are 0. A negative DELTAW is reported on the console (the answer
// waited for except in a silent run) and replaced by its size in place.
void GET_GVAR(float& DELTAW, const float* W, const std::int32_t& NWP, const float* PSDIN, float& GVAR,
              float& GVARDOT, float& VGPSD2, float& VDGPSD2);
// The symmetric cross form of two densities.
void GET_GVAR2(float& DELTAW, const float* W, const std::int32_t& NWP, const float* PSD1, const float* PSD2,
               float& GVAR, float& GVARDOT);

}  // namespace harlox
