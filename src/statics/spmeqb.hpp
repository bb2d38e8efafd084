// Equilibrium of a vessel on a single-point mooring: the vessel weathervanes
// to a heading chosen by the environment alone (the zeros of the yaw moment
// over the heading circle), and the mooring then holds the horizontal offset.
#pragma once

#include <cstdint>

#include "util/farray.hpp"
#include "util/logical.hpp"

namespace harlox {

// Number of entries of the candidate-heading table of EQUILB.
inline constexpr int kMaxHeadingRoots = 30;

// Heading search over a full circle of the environmental yaw moment TORQUE.
//   TNKANG  in: the heading to work on (SPMEQB passes VESANG itself, so the
//           search runs on the live heading); out: the chosen heading, radians.
//   ENERGY, TANGLE, LSTABL, SLMANG  out: the candidate table, one entry per
//           heading found in scan order (arrays of the record's shape, 30);
//           entries beyond the count found keep what they held.
//   ISTAB   out: index of the chosen entry.
//   IOSCRN  screen unit of the messages (41 in a silent run).
//   NEWEQL  1 asks for an alternative stable heading instead of the preferred.
// Each window of the scan that finds a root adds an entry. Where that fills
// the table (a moment exactly 0 over stretches of headings, as at every
// heading for a sea too low to drift the vessel), the search starts again
// from its entry state with each such stretch one neutral, stable entry: the
// heading TNKANG has on entry where the stretch holds it, else the first.
// Stops the program (after its message) when no heading is found, when more
// than 30 are found even so, or when the root search does not converge.
void PNTEQB(float& TNKANG, FArray<float, kMaxHeadingRoots>& ENERGY, FArray<float, kMaxHeadingRoots>& TANGLE,
            FArray<std::int32_t, kMaxHeadingRoots>& LSTABL, std::int32_t& ISTAB,
            FArray<float, kMaxHeadingRoots>& SLMANG, const std::int32_t& IOSCRN, const std::int32_t& NEWEQL);

// Single-point-mooring equilibrium: with ENVRON the heading from PNTEQB, then
// the horizontal offset by a two-unknown Newton iteration. OFFMAX is the reach
// of the mooring (length). The result is XCGVAR, YCGVAR, VESANG (and TRTNGL
// for a turret) of EQUILB; the candidate table stays in EQUILB.
void SPMEQB(const logical& ENVRON, const float& OFFMAX);

// How closely SPMEQB settles the pose of the full environment, per global
// axis. It stops when its net force is within a force bound and its last
// Newton step within a step bound; that last step is taken after the force
// test, so the pose it returns may lie one such step from the one tested.
struct SpmSettling {
  float step_x, step_y;    // bound on the last step along global x and y, length
  float force_x, force_y;  // bound on the net force along global x and y, force
};
// The bounds at the pose (x, y) with the mooring force (FXMOR, FYMOR) there
// (global axes), the first vessel's positioning springs included when its
// position control is on. A coordinate of exactly zero has no relative step
// test; its bound is the small step.
SpmSettling spm_settling(float x, float y, float FXMOR, float FYMOR);

// Whether the net force NET on one global axis is what the offset search
// calls balanced: below a thousandth of the mooring's force MOORING on that
// axis, or below 0.1 kips plus what a positioning spring SPRING (force per
// length; 0 without position control) makes over the smallest step the
// search counts (0.001 ft), each in the case's units. The statics' position check accepts the same balance.
bool offset_force_balanced(float net, float mooring, float spring);

}  // namespace harlox
