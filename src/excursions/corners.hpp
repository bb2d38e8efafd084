// The plan-view bounding region of the vessel's reference point at one
// statistic level, and the snapshot poses taken from it.
//
// The region lies about the mean position (XC, YC), aligned with the radial
// direction from the global origin: a rectangle, or the ellipse inscribed in
// it, represented by four points on its boundary (the rectangle's corners, or
// the ellipse's tangency points with lines parallel to the global axes). At
// each point the vessel is tried at the two extreme headings; the poses at
// which the vector from the point toward the global origin has its largest
// and smallest vessel-axis x and y components are the snapshots.
//
// A pose is (global x, global y, heading in (-pi, pi]): elements 1 to 3 of
// an array of 4, element 4 left to the caller.
#pragma once

#include <cstdint>

#include "util/logical.hpp"

namespace harlox {

// The region of one level, its global extremes and its four snapshot poses.
//   YAWARM         yaw lever arm, length
//   VESANG         mean heading, radians
//   XC, YC         mean global position of the reference point, length
//   LFINDEX        statistic level of this call
//   IPEAK          level at which the legacy processing combines the two yaw
//                  modes linearly
//   ELIPSM         0 rectangle, any other value ellipse
//   SURGP, SURGM   surge excursion on the positive and negative side, length
//   SRGSIG, LSYSIG not used
//   LOSWYW         legacy: low sway-yaw mode yaw (radians); otherwise the
//                  transverse half-extent (length)
//   HISWYW         legacy: high sway-yaw mode yaw; otherwise the yaw
//                  excursion (radians)
//   HSYSIG         deviation of the high-mode yaw, radians
//   YAW_COR_FAC    weight of the high-mode yaw at level IPEAK
//   XMAX .. YMIN   out: extremes of the four boundary points
//   XMAXQ .. YMINQ out: the snapshot poses (arrays of 4, elements 1-3 written)
//   YAWMAXQ        out: VESANG + the yaw excursion (not reduced)
//   YAWMINQ        out: VESANG - the yaw excursion (not reduced)
//   LEGACY         the legacy surge/sway normal-mode processing
// An ellipse that the mean position on the global x axis (or at the origin)
// or a zero transverse extent makes degenerate takes its limit points.
void GLOB_XY(const float& YAWARM, const float& VESANG, const float& XC, const float& YC,
             const std::int32_t& LFINDEX, const std::int32_t& IPEAK, const std::int32_t& ELIPSM,
             const float& SURGP, const float& SURGM, const float& SRGSIG, const float& LOSWYW,
             const float& LSYSIG, const float& HISWYW, const float& HSYSIG, const float& YAW_COR_FAC,
             float& XMAX, float& YMAX, float& XMIN, float& YMIN, float* XMAXQ, float* YMAXQ,
             float* XMINQ, float* YMINQ, float& YAWMAXQ, float& YAWMINQ, const logical& LEGACY);

// Extremes of the first NPOINT (at most 4) candidate points and the four
// snapshot poses among them, trying headings VESANG -/+ |NETYAW| at each
// point. Ties keep the earlier point and the first heading. With NPOINT 0 the
// extremes keep their starts (-/+1.0e30) and the poses are not written.
void GET_CORNERS(const float& VESANG, const float& NETYAW, const float* XPOINT, const float* YPOINT,
                 const std::int32_t& NPOINT, float& XRMAX, float& YRMAX, float& XRMIN, float& YRMIN,
                 float* XMAXQ, float* YMAXQ, float* XMINQ, float* YMINQ);

}  // namespace harlox
