// The user-applied forces added to a horizontal force pair, and the
// correction of a line's top tension for the current drag on the line.
#pragma once

#include <cstdint>

namespace harlox {

// Output axes of TENADJ2: the force pair is global, or along the vessel axes.
inline constexpr std::int32_t kForceAxesGlobal = 0;
inline constexpr std::int32_t kForceAxesVessel = 1;

// Adds the case's user forces 1 to 3 (each taking part when its on-switch
// and its second switch are both set) to (FXENV, FYENV), turning each one
// between global and vessel axes by the heading VESANG (radians) when its own
// axes differ from CRDSTM (0 global, otherwise vessel axes). VFCANG (out)
// receives the direction of the sum, radians (0 for a zero sum).
// All scalars by reference: FXENV, FYENV in/out, VFCANG out.
void TENADJ2(float& FXENV, float& FYENV, float& VFCANG, const float& VESANG, const std::int32_t& CRDSTM);

// Corrects a line's top tension for the current drag on the line: FCLPAR
// along the line's plan direction adds to the horizontal component XTEN,
// FCLPRP across it deflects the line in plan by PANG. TTEN, XTEN in/out;
// ZTEN, VANG, PANG out (radians); FCTOT is not used. A tension below its
// horizontal component keeps no vertical component (ZTEN 0); a zero
// horizontal component gives the plan deflection of the sign of FCLPRP.
void TENADJ(float& TTEN, float& XTEN, float& ZTEN, const float& FCLPAR, const float& FCLPRP, const float& FCTOT,
            float& VANG, float& PANG);

}  // namespace harlox
