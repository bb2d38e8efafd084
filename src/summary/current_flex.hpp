// The load fluctuation that a fluctuating current adds to the lines of a
// tension-leg case: the tendons through the set-down of the hull, the other
// line types through their own tension change under current drag. Shared by
// the fairlead rows and the node rows of the summary.
#pragma once

#include <cstdint>

namespace harlox {

// Set once per summary block.
struct CurrentFlex {
  float EPS_CUR = 0.0f;         // fractional RMS current variation in use, 0 when the terms are off
  float RMS_TENDN_FLEX = 0.0f;  // low-frequency sigma added to tendons (line type 1), force
};

// On only for a tension-leg case (creator 14) with current on the lines and
// a current model: EPS_CUR = RMS_CRNT and the tendon term from the
// waterplane spring per tendon times the set-down DZ_TENDN_FLEXQ. A case
// without tendons (NLINE(1) = 0) has no waterplane share: the tendon term is
// 0.
CurrentFlex current_flex(float DZ_TENDN_FLEXQ);

// The term F of a line of type ITYP: the tendon term for type 1, else the
// riser term from the type's DTZ_CRNT_FLEX (0 when EPS_CUR is 0).
float line_flex(const CurrentFlex& flex, std::int32_t ITYP);

}  // namespace harlox
