// Hull-shape coefficients: Lamb's added-mass and added-moment coefficients
// of an ellipsoid, the correction from an elliptic to a rectangular section,
// where a straight hull member crosses the still waterplane, and the
// still-water damping of a slow mode.
//
// The ellipsoid has semi-axes a, b and c; a is the axis of translation (added
// mass) or of rotation (added moment of inertia). Its shape enters only
// through ABRAT2 = (a/b)**2 and ACRAT2 = (a/c)**2.
#pragma once

#include <cstdint>

#include "util/logical.hpp"

namespace harlox {

// The most intervals ELPCOF takes. Simpson's rule steps the abscissa in
// 32-bit reals, which beyond 2**24 steps no longer advance by the step; a
// body that wants more is too eccentric (or its ratios no numbers) for the
// integral to mean anything, and the count alone would take minutes.
inline constexpr std::int32_t kMaxEllipsoidIntervals = 16777216;

// Lamb's integral by Simpson's rule over 0 <= q <= pi/2 (q = atan of
// lambda/a**2), into ELPSCF.
//   NPOINT  intervals wanted; 0 chooses them from the ratios. The count is
//           made even, raised to at least 400 (MASMOM 1) or 4000 (MASMOM 2)
//           and held to kMaxEllipsoidIntervals.
//   MASMOM  1 added mass (integrand ARGMAS), 2 added moment (ARGMOM).
//   ONEWRN  the caller's once-only flag: while it is false, a count above 7500
//           is warned about on IOSCRN (naming member ICYL, or a general text
//           when ICYL is 0), the flag is set and the user is asked to press
//           <RETURN> on KBD. The integration goes on either way.
void ELPCOF(const float& ABRAT2, const float& ACRAT2, const std::int32_t& NPOINT, const std::int32_t& MASMOM,
            float& ELPSCF, const std::int32_t& IOSCRN, const std::int32_t& KBD, logical& ONEWRN,
            const std::int32_t& ICYL);

// The intervals ELPCOF takes for these arguments.
std::int32_t ellipsoid_intervals(float ABRAT2, float ACRAT2, std::int32_t NPOINT, std::int32_t MASMOM);
// ELPCOF's warning of NLOC intervals on IOSCRN (naming member ICYL, or the
// general text for ICYL 0) and its pause on KBD: what a caller that keeps a
// coefficient writes again for a kept one whose computation warned.
void warn_ellipsoid_intervals(std::int32_t NLOC, std::int32_t IOSCRN, std::int32_t KBD, std::int32_t ICYL);

// Whether ELPCOF can integrate for these squared ratios: both are positive
// numbers and the count it would choose for them is within its limit.
bool ellipsoid_integrable(float ABRAT2, float ACRAT2);

// The integrands, 1 at X = 0 and vanishing as X approaches pi/2.
float ARGMAS(const float& X, const float& ABRAT2, const float& ACRAT2);
float ARGMOM(const float& X, const float& ABRAT2, const float& ACRAT2);

// The coefficient from the integral: MASMOM 1 translation along a,
// ELPSCF/(2 - ELPSCF); otherwise rotation about a (0 when b = c).
float COFCLC(const std::int32_t& MASMOM, const float& ELPSCF, const float& ABRAT2, const float& ACRAT2);

// Factor from an elliptic to a rectangular section of side ratio ABRAT > 0.
float RECTCM(const float& ABRAT);

// Where the member from RBASE to RTOP (x, y, z each, z up from the keel)
// meets the waterline at height DRAFT. MEMVEC = RTOP - RBASE, DIRVEC its unit
// vector, MEMLEN its length (which must not be 0). PIERCE: 0 both ends at or
// below the waterline, 99 wholly above it (touching it at one end included),
// 1 base below and top above, -1 base above and top below. WETLEN: the whole
// length for 0, nothing for 99, else the length from the base to the
// waterline; TILTFC: member length per unit height (1 for 0 and 99).
// Where WPCHEK finds a member against the waterline (PIERCE).
inline constexpr std::int32_t kSubmerged = 0;   // both ends at or below it
inline constexpr std::int32_t kCrossing = 1;    // base below, top above
inline constexpr std::int32_t kInverted = -1;   // base above, top below
inline constexpr std::int32_t kDry = 99;        // wholly above it

void WPCHEK(const float* RBASE, const float* RTOP, const float& DRAFT, float* MEMVEC, float* DIRVEC,
            float& MEMLEN, float& WETLEN, float& TILTFC, std::int32_t& PIERCE);

// Still-water damping ratio of a slow mode of natural frequency WSURG, scale
// frequency WSCL and added-mass coefficient CMSRG.
float GAMSTL(const float& WSURG, const float& WSCL, const float& CMSRG);

}  // namespace harlox
