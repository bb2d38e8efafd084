// A vessel's static trim and heel, and the loads on it in its deck axes.
//
// Two frames share the vessel's heading. Earth-vertical axes: x along the
// heading, y to port of it, z straight up. Deck axes: the vessel's own, x to
// the bow, y to port, z up through the deck, tilted with the hull. The case
// stores the trim bow down positive and the heel starboard down positive, in
// degrees. A trim t and a heel h tilt the hull by R = Rx(h) Ry(t): a turn t
// about the earth-vertical frame's port axis (bow down), then a turn h about
// that frame's bow axis (starboard down); the same as the heel first, about
// the hull's bow axis, and then the trim about the heeled hull's own port
// axis. The statics place a trimmed vessel's fairleads and moment centre in
// earth-vertical axes by this turn, so every mooring force and moment they
// and the later stages evaluate is in earth-vertical axes at the heading
// (the force in global axes before the heading turn); the reports that speak
// of the vessel's axes turn them back into deck axes here.
#pragma once

#include <array>

namespace harlox {

struct TrimHeel {
  // 3 x 3, column-major: column k is deck axis k in earth-vertical axes at
  // the heading, so R times deck components gives earth-vertical ones. The
  // identity without trim and heel.
  std::array<float, 9> R;
  bool tilted;  // trim or heel non-zero
};

// The rotation Rx(h) Ry(t) of a trim t = TRIMDG and a heel h = HEELDG
// (degrees, bow down and starboard down positive). Columns (cos t,
// sin t sin h, -sin t cos h), (0, cos h, sin h), (sin t, -cos t sin h,
// cos t cos h).
TrimHeel trim_heel(float TRIMDG, float HEELDG);

// Deck-axes components of a vector (force or moment) given in
// earth-vertical axes at the heading: R transposed times V.
void to_deck_axes(const float* R, const float* V, float* out);

// Deck-axes components of a force given in global axes (plan x, y, then
// vertical z) on a vessel at HEADING (radians, counter-clockwise from global
// x): the plan pair turned into the heading, then to_deck_axes.
void global_to_deck_axes(const float* R, float HEADING, const float* F, float* out);

}  // namespace harlox
