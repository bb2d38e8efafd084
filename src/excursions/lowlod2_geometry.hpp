// Geometry of the second-variant line-load stage: the global bounding region
// of a single-point-moored body at one low-frequency level, and the
// per-source low-frequency deviations on a rotated axis pair.
#pragma once

#include <cstdint>

#include "util/logical.hpp"

namespace harlox {

// The bounding region (box, or the ellipse inscribed in it) about the mean
// position (XC, YC), aligned with the mean offset direction, and its four
// candidate poses.
//   YAWARM          yaw arm of the high sway-yaw mode, length
//   VESANG          mean heading, radians
//   XC, YC          mean position of the reference point, global, length
//   LFINDEX         level bounded (1, 2 or 3)
//   IPEAK           the storm-extreme level (the stage passes 3)
//   ELIPSM          0 box, any other value ellipse
//   SURGP, SURGM    radial extremes, plus and minus side, signed lengths
//   SRGSIG, LSYSIG  not used
//   LOSWYW          low sway-yaw extreme as a swing angle about the origin, radians
//   HISWYW          high sway-yaw extreme yaw, radians
//   HSYSIG          high sway-yaw one-sigma yaw, radians
//   YAW_COR_FAC     weight of the high-mode one-sigma term at the peak level
//   XMAX .. YMIN    out: extremes of the four region points, global
//   XMAXQ .. YMINQ  out: candidate poses (x, y, heading in (-pi, pi]),
//                   elements 1-3 of arrays of 4; element 4 untouched
//   YAWMAXQ         out: VESANG + the yaw excursion, the heading the poses
//                   take on one side (not reduced)
//   YAWMINQ         out: VESANG - the yaw excursion (not reduced)
//   LEGACY          combination rule of the two sway-yaw modes; the stage
//                   always passes true and the routine always applies it
// With the mean position on the positive global x axis (TANOFF 0), a zero
// half-width or a region point that is not finite, the ellipse takes the
// limit points of its construction.
void GLOB_XY2(const float& YAWARM, const float& VESANG, const float& XC, const float& YC,
              const std::int32_t& LFINDEX, const std::int32_t& IPEAK, const std::int32_t& ELIPSM,
              const float& SURGP, const float& SURGM, const float& SRGSIG, const float& LOSWYW,
              const float& LSYSIG, const float& HISWYW, const float& HSYSIG, const float& YAW_COR_FAC,
              float& XMAX, float& YMAX, float& XMIN, float& YMIN, float* XMAXQ, float* YMAXQ,
              float* XMINQ, float* YMINQ, float& YAWMAXQ, float& YAWMINQ, const logical& LEGACY);

// The one-sigma low-frequency motions of the nine sources wind, current,
// wave drift, swell drift, wave drag, swell drag and user forces 1 to 3 on
// the axis pair turned by THETA_ROT (radians, from the surge-mode axis toward
// the low sway-yaw axis). Each source moves the body along one direction of
// the mode plane (its surge and sway deviations fully correlated); sources
// are independent.
//   SIGX_OUT  out: along x' (10 reals): 1 total (root sum square), 2-10 sources
//   SIGY_OUT  out: along y' (x' turned by +90 degrees), same layout
//   SRG_FC0   scale of the surge-mode deviations (its magnitude is used)
//   SWY_FC0   scale of the low sway-yaw deviations (its magnitude is used)
// Reads the EQUILB deviations (standard deviations, the sway ones already in
// length) and the nested user-force switches AUXFRC, AXFC2, AXFC3 of the
// first vessel; a source switched off contributes 0.
void XY_SIG_ROT(float* SIGX_OUT, float* SIGY_OUT, const float& THETA_ROT, const float& SRG_FC0,
                const float& SWY_FC0);

}  // namespace harlox
