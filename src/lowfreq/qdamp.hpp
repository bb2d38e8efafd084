// The square-law drag of the mooring or towing lines on a slow mode: each
// fairlead moves by what a unit motion of the mode gives along its line's
// plan direction, the line follows quasi-statically with its anchor fixed,
// and the cube of each element's normal displacement, weighted by water
// density, drag coefficient and diameter, is summed over all lines.
#pragma once

#include <cstdint>

#include "util/logical.hpp"

namespace harlox {

// Mode IMOTN (1 surge, 2 sway, 3 yaw) at the mean pose: DISSIP, the lines'
// dissipation for a unit mode motion.
void QDAMP2(const std::int32_t& IMOTN, float& DISSIP);

// The same at another pose (RANCPQ, ANGDPPQ in degrees per line, vessel
// heading VESANGQ; IMOTN other than 1 and 2 is yaw), with the lines'
// virtual mass or inertia per unit mode motion: lengthwise MASS_L,
// crosswise in the line's plane with added mass MASS_T and, with DO_OOP,
// out of that plane MASS_OOP, each of the last line;
// SYS_VIRTUAL_INERTIA their sum over all lines. L_ROT turns surge and sway
// by BOW_ANC_CTR_ANG.
void QDAMP(const float* RANCPQ, const float* ANGDPPQ, const std::int32_t& IMOTN, float& DISSIP,
           const float& VESANGQ, const logical& L_ROT, float& MASS_L, float& MASS_T, float& MASS_OOP,
           float& SYS_VIRTUAL_INERTIA, const logical& DO_OOP);

}  // namespace harlox
