// The plan-view bounding region of the vessel's reference point at one
// statistic level, and the snapshot poses taken from it.
//
// The region lies about the mean position (XC, YC), aligned with the radial
// direction from the global origin, the mooring point about which a
// single-point mooring swings the vessel: a rectangle, or the ellipse
// inscribed in it, in radial and sideways coordinates, represented by four
// points on its boundary (the rectangle's corners, or the ellipse's tangency
// points with lines parallel to the global axes). Each point lies on the
// swing (swing_arc_point): its radial coordinate is a distance from the
// mooring point, its sideways one an arc about it. At each point the vessel
// is tried at the two extreme headings; the poses at which the vector from
// the point toward the global origin has its largest and smallest
// vessel-axis x and y components are the snapshots.
//
// A pose is (global x, global y, heading in (-pi, pi]): elements 1 to 3 of
// an array of 4, element 4 left to the caller.
#pragma once

#include <cstdint>

#include "util/logical.hpp"

namespace harlox {

// A point of the plane in global axes.
struct PlanPoint {
  float x;  // global x, length
  float y;  // global y, length
};

// A point of the swing of a single-point mooring about its mooring point at
// the global origin. The mean position (XC, YC) lies at the mean separation
// R = sqrt(XC^2 + YC^2) from the mooring point; the point lies ALONG beyond
// it along the mean offset (away from the mooring point) and ACROSS beside it
// (counter-clockwise), ARM being the length that made the sideways extreme a
// distance (the swing angle times ARM): it lies at R + ALONG from the mooring
// point, turned from the mean offset's direction by ACROSS / ARM. The vessel
// swings about its mooring point, so a sideways extreme is an angle: the
// straight step of ACROSS would put the point sqrt((R + ALONG)^2 + ACROSS^2)
// from the mooring point, beyond the reach of its line by about
// ACROSS^2 / (2 R). With the mean position on the mooring point, or an ARM
// of 0, there is no swing and the point is the straight step.
PlanPoint swing_arc_point(float XC, float YC, float ALONG, float ACROSS, float ARM);

// Global extremes of a region of the plane.
struct PlanExtremes {
  float xmax;  // largest global x, length
  float xmin;  // smallest global x, length
  float ymax;  // largest global y, length
  float ymin;  // smallest global y, length
};

// The extremes of the region the swing sweeps between the radial extremes
// ALONG_MIN, ALONG_MAX and the sideways extremes ACROSS_MIN, ACROSS_MAX
// (swing_arc_point's arguments, the mean position at (XC, YC)): its four
// corners, the pairings of the two radial and the two sideways extremes,
// and, where the swing turns through a global axis between its sideways
// extremes, the points of its two arcs on that axis, which lie beyond the
// corners there (by about the square of the sideways extreme over twice the
// separation). Without a swing the region is a box, its extremes its
// corners. With ALONG_MIN <= 0 <= ALONG_MAX and ACROSS_MIN <= 0 <=
// ACROSS_MAX the region holds the mean position, and so do its extremes.
PlanExtremes swing_region_extremes(float XC, float YC, float ALONG_MIN, float ALONG_MAX, float ACROSS_MIN,
                                   float ACROSS_MAX, float ARM);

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
//   XMAX .. YMIN   out: extremes of the region: the rectangle's
//                  (swing_region_extremes of its radial and sideways
//                  extents), the ellipse's four points
//   XMAXQ .. YMINQ out: the snapshot poses (arrays of 4, elements 1-3 written)
//   YAWMAXQ        out: VESANG + the yaw excursion (not reduced)
//   YAWMINQ        out: VESANG - the yaw excursion (not reduced)
//   LEGACY         the legacy surge/sway normal-mode processing
// An ellipse that the mean position on the global x axis (or at the origin)
// or a zero transverse extent makes degenerate takes its limit points. The
// sideways coordinate of every point becomes an arc of the mean separation
// sqrt(XC^2 + YC^2) about the origin (swing_arc_point with that ARM).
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
