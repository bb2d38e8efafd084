// The six-degree-of-freedom pose of a low-frequency snapshot.
#pragma once

namespace harlox {

// Turns a requested plan-view pose RVESQ (global x, y, heading, z; 4 values)
// into the pose XVECQ (global x, y, z and the rotation vector, element 6 the
// yaw from the initial heading; 6 values) used by the mooring forces, and
// gives the rotation as a unit axis ROTDRQ (3 values), an angle ROTVLQ
// (degrees) and the mode ROTMDQ (1.0); ZLEVL is the pose's z.
// The offset from the mean pose brings the pull-down and tilt that the
// equilibrium's spring pass measured. By creator code: 14 solves the full
// equilibrium under the low-frequency restoring load of the offset (RVESQ
// becomes the equilibrium pose found, EQUILB WLF_EFF the effective
// low-frequency frequency); 17 sets XVECQ from the offset; any other code
// (this program's 10) keeps XVECQ as the caller set it.
void XVECUPD(float* RVESQ, float* XVECQ, float& ZLEVL, float* ROTDRQ, float& ROTVLQ, float& ROTMDQ);

}  // namespace harlox
