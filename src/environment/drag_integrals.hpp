// Narrow-band drag integrals of a member that pierces the water surface: one
// wave at the spectral peak with a Rayleigh-distributed amplitude, running
// with or across a steady current. Pure functions in 32-bit reals; no state.
//
// B0 is the orbital velocity scale over the current component along the
// waves (kNoCurrentRatio in size when there is no current, negative when the
// current runs against the waves); R and PHI are the horizontal motion factor
// of the hull and the wave phase at the member; COS_C the cosine factor of
// the member's relative motion; NXP the odd number (>= 3) of quadrature nodes.
#pragma once

#include <cstdint>

namespace harlox {

// The size of B0 that stands for "no current".
inline constexpr float kNoCurrentRatio = 1.0e30f;

// Amplitude of the relative motion 1 - R e^(i PHI).
float F_SURF(const float& R, const float& PHI);
// Cycle-averaged drag kernel along the waves (never negative) and across them
// (with the sign of B), for B already scaled by the normalised amplitude.
float SURF_DRAG(const float& B, const float& R, const float& PHI);
float SURF_DRAG_PRP(const float& B, const float& R, const float& PHI);
// Mean drag of the surface zone across the waves (0 without current).
float FCF_SURF_PRP(const float& B0, const float& R, const float& PHI, const float& COS_C, const std::int32_t& NXP);
// Weights of the slowly varying drag of the surface zone along and across
// the waves.
float GISURF(const float& B0, const float& R, const float& PHI, const float& COS_C, const std::int32_t& NXP);
float GISURF_PRP(const float& B0, const float& R, const float& PHI, const float& COS_C, const std::int32_t& NXP);
// erfc and erf by Simpson's rule with NXP nodes on [0, YY]; erfc is 0 from
// YY = 5.5 on.
float QZ_ERFC(const float& YY, const std::int32_t& NXP);
float QZ_ERF(const float& YY, const std::int32_t& NXP);

}  // namespace harlox
