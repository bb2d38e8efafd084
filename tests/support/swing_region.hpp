// The swing of a single-point mooring about its mooring point at the global
// origin, worked out independently of the excursion stage: a point of the
// swing lies at the mean separation R plus its step along the mean offset
// (away from the mooring point) from the origin, turned from the mean
// offset by its step across (counter-clockwise) over R. The tests check the
// stage's snapshot poses and bounding regions against it.
#pragma once

#include <utility>

namespace harlox::testing {

// Global extremes of a set of plan points, length.
struct PlanBounds {
  double xmax = -1e300;  // largest global x
  double xmin = 1e300;   // smallest global x
  double ymax = -1e300;  // largest global y
  double ymin = 1e300;   // smallest global y
  void add(double x, double y);
};

// The point of the swing about the origin of a vessel whose mean position is
// (X, Y), stepped ALONG the mean offset and ACROSS it: global (x, y).
std::pair<double, double> on_swing(double X, double Y, double along, double across);

// The extremes of the region the swing sweeps between the two steps ALONG
// and the two steps ACROSS: its edges, two arcs about the origin and two
// radial segments, each sampled at STEPS + 1 evenly spaced points.
PlanBounds swung_region(double X, double Y, const double (&along)[2], const double (&across)[2],
                        int steps = 20000);

}  // namespace harlox::testing
