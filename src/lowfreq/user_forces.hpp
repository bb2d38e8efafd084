// The three user-specified auxiliary forces of a vessel (thrusters, tugs,
// constant-tension lines) as sources of slow-drift damping and excitation:
// per force and mode a damping ratio and a variance term (the response
// variance times the total damping ratio).
#pragma once

#include <cstdint>

#include "lowfreq/qdynam_work.hpp"
#include "util/logical.hpp"

namespace harlox {

// Damping ratios GM1UF to GM5UF and force-spectrum terms VR1UF to VR5UF of
// modes 1 (surge) to 5 (pitch) for one force: mean force XVFRC, YVFRC (in
// global axes when CRDSYS is 0, else vessel axes) at XVLOC, ZVLOC, force and
// moment spectral densities SPECF, SPECM, force and moment damping
// coefficients FEXDP, MEXDP. The variance terms are raw spectral levels
// (force^2 or moment^2 s/rad); the caller scales them. Writes only its ten
// outputs. CREATR is the creator code (roll and pitch only for a spar).
//
// Arguments, in order; lengths ft or m, forces kips or t, masses force per
// ft/s^2 or m/s^2, inertias mass times length^2 by the case's units:
//   GM1UF .. GM5UF  out: damping ratios of modes 1 to 5 (surge, low sway-yaw,
//                   yaw, roll, pitch), dimensionless; on a single-point
//                   mooring mode 2's damping and force spectrum both take
//                   the squared arm (XVLOC - SPMARM)^2 of the swing, the
//                   force's distance from the mooring point
//   VR1UF .. VR5UF  out: variance terms of modes 1 to 5, force^2 or moment^2 s/rad
//   EMSURG, EMASSW  surge and sway mode masses
//   EMI, EMI4, EMI5 yaw, roll and pitch mode inertias
//   SPMARM          x of the mooring point on a single-point mooring, vessel
//                   axes, as the swing lays it on the vessel's axis: the
//                   distance from the centre of gravity, positive when the
//                   mooring point lies ahead of it, negative astern; length
//   LSPM            single-point mooring (logical)
//   LEGACY          the legacy spread-mooring force frame (logical)
//   WSURG, WSWAY, WYAW  surge, sway and yaw natural frequencies, rad/s
//   VESANG          vessel heading, radians
//   V_COS_OFSET, V_SIN_OFSET  cosine and sine of the offset direction
//                   relative to the heading
//   VTCRPS, VTCRRS  pitch and roll rotation centres above the keel
//   CRDSYS          the force's axes: 0 global, else vessel
//   XVFRC, YVFRC    mean force components
//   SPECF, SPECM    force and moment spectral densities, force^2 and
//                   moment^2 s/rad
//   XVLOC           application point x from the centre of gravity, vessel axes
//   ZVLOC           application point height
//   FEXDP, MEXDP    force and moment damping coefficients, force per length/s
//                   and moment per rad/s
//   CREATR          creator code: 17 (spar) adds roll and pitch
void AUXFUP(float& GM1UF, float& GM2UF, float& GM3UF, float& GM4UF, float& GM5UF, float& VR1UF, float& VR2UF,
            float& VR3UF, float& VR4UF, float& VR5UF, const float& EMSURG, const float& EMASSW, const float& EMI,
            const float& EMI4, const float& EMI5, const float& SPMARM, const logical& LSPM, const logical& LEGACY,
            const float& WSURG, const float& WSWAY, const float& WYAW, const float& VESANG,
            const float& V_COS_OFSET, const float& V_SIN_OFSET, const float& VTCRPS, const float& VTCRRS,
            const std::int32_t& CRDSYS, const float& XVFRC, const float& YVFRC, const float& SPECF,
            const float& SPECM, const float& XVLOC, const float& ZVLOC, const float& FEXDP, const float& MEXDP,
            const std::int32_t& CREATR);

// The last step of the damping of a pass: for each of the three forces of
// the vessel now in the first block, when its switch is on, AUXFUP (the
// swing's arm SPMARM given the side of the mooring point, SPMSIDE), its five
// ratios added to GAMTOT to GMTOT5, and its variance terms turned into
// response variance times damping (pi / (2 x SRGCST) ... ; roll and pitch
// only for a spar). A force that is off has its ten members set to 0, so
// nothing of the other vessel's pass stays behind.
void user_forces_stage(QdynamWork& w);

}  // namespace harlox
