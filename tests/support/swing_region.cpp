/*
 * Places points on a swing about the origin and finds the extremes of a swept region by sampling
 * its edges.
 */
#include "support/swing_region.hpp"

#include <algorithm>
#include <cmath>

namespace harlox::testing {

void PlanBounds::add(double x, double y) {
  xmax = std::max(xmax, x);
  xmin = std::min(xmin, x);
  ymax = std::max(ymax, y);
  ymin = std::min(ymin, y);
}

// The mean position must not be the origin, since across is divided by R. From (100, 0), steps of
// 10 and 50 give radius 110 turned by 0.5 rad.
std::pair<double, double> on_swing(double X, double Y, double along, double across) {
  const double R = std::hypot(X, Y);
  const double turned = std::atan2(Y, X) + across / R;
  return {(R + along) * std::cos(turned), (R + along) * std::sin(turned)};
}

PlanBounds swung_region(double X, double Y, const double (&along)[2], const double (&across)[2], int steps) {
  PlanBounds b;
  const auto put = [&](double a, double s) {
    const auto [x, y] = on_swing(X, Y, a, s);
    b.add(x, y);
  };
  // Edges suffice because x and y reach their extremes on the boundary; k = 0 and k = steps hit
  // the corners exactly.
  for (int k = 0; k <= steps; ++k) {
    const double f = static_cast<double>(k) / steps;
    for (const double a : along) put(a, across[0] + (across[1] - across[0]) * f);
    for (const double s : across) put(along[0] + (along[1] - along[0]) * f, s);
  }
  return b;
}

}  // namespace harlox::testing
