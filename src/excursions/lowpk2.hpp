// The per-mode block of the low-frequency single-amplitude dynamics summary:
// period and damping by source, the size of one percent of critical damping,
// the modal stiffness, spectral densities, the mean offset, and in two passes
// (motions that increase, then reduce the mean offset) the variation by
// source, the total and the storm extremes, each corrected for the nonlinear
// mooring stiffness by the equal-stored-energy rule where the mode allows it.
//
// Prints only; nothing is stored.
#pragma once

#include <cstdint>

#include "records/equilb.hpp"
#include "util/ftext.hpp"
#include "util/logical.hpp"

namespace harlox {

// The unit text of a physical damping coefficient for mode IMOTN (1-6), the
// single-point flag LSPM and the unit system NUNTS (1 metric, 0 English, any
// other value kilonewtons), blank-padded into DMPUNT.
void PHYSDP(std::int32_t IMOTN, logical LSPM, std::int32_t NUNTS, TextRef DMPUNT);

// The unit text of a stiffness, chosen as PHYSDP chooses, into SPRUNT.
void SPRNGUNT(std::int32_t IMOTN, logical LSPM, std::int32_t NUNTS, TextRef SPRUNT);

// The passes of a mode's block, and the two sides of its extremes: the
// motions that increase the mean offset, and those that reduce it.
inline constexpr std::int32_t kIncreasePass = 1;
inline constexpr std::int32_t kReducePass = 2;

// The peak-factor product that applies in pass I (1 increases, 2 reduces the
// mean offset): PK_MAX where the pass runs to the side the larger peak
// factors belong to, by the mode's side marker PK_SIDE (above 0: the side
// that increases the mean offset), PK_MIN otherwise.
float PK_FAC_LOC(std::int32_t I, float PK_SIDE, float PK_MAX, float PK_MIN);

// Writes the block of one mode (IMOTN 1 surge, 2 sway or low sway-yaw, 3 yaw
// or high sway-yaw, 4 roll, 5 pitch) on the report unit. STUFF is the mode's
// record, its deviation slots already holding standard deviations; ERG, EQB,
// DXMOT (the table step, or the offset table of a single-point surge call),
// SPRNGK, FENV and EQLOFF feed the energy correction. LDAMP non-zero: the
// damping was given by the user, no breakdown. NETARM turns the midship sway
// of a single-point mooring into an angle (a zero arm gives angle 0).
// LEGACY: legacy single-point sway units and pass headings. SKIP_NM: the
// caller has printed the period, damping and spectral lines already. LOWMOT
// is not consulted.
void LOWPK2(const FArray<float, kModeSlots>& STUFF, const float* ERG, const float& EQB, const float* DXMOT,
            const float& SPRNGK, const float& FENV, const float& EQLOFF, const std::int32_t& LDAMP,
            const std::int32_t& IMOTN, const std::int32_t& LOWMOT, const float& NETARM, const logical& LEGACY,
            const logical& SKIP_NM);

}  // namespace harlox
