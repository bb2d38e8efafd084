// The planar equilibrium of a towed or spread-moored vessel: the plan offset
// (global x, y of the reference point) and the heading at which the mooring
// force and yaw moment balance the mean environment. A Newton iteration in
// three unknowns with a difference Jacobian, wrapped in restarts (perturbed
// means, yaw flips, new start points), a console recovery dialogue and an
// optional search for an alternative equilibrium. The result is left in the
// equilibrium record EQUILB (XCGVAR, YCGVAR, VESANG, ZCGVAR, TRTNGL); the
// line range is LOCAL2's MINLN..MAXLN.
#pragma once

#include <cstdint>

#include "util/logical.hpp"

namespace harlox {

// The uniform generator of the restart points: the same fixed seed in every
// run, its sequence continuing across calls of the run.
struct EqfindGenerator {
  std::uint32_t state;  // current word of the generator's sequence
};
extern EqfindGenerator eqfind_generator;
// Back to the fixed seed.
void reset_eqfind_generator();
// The next number of the sequence, uniform on [0, 1).
float eqfind_uniform();

// What the convergence test reads after a Newton step: the step just
// taken, the pose after it, and the net and mooring load at the pose before
// it (global x, y and yaw).
struct PlanarStep {
  float step[3];     // DXEST, DYEST (length), DZEST (radians)
  float pose[3];     // XCGVAR, YCGVAR (length), VESANG (radians)
  float net[3];      // FXNET0, FYNET0 (force), TZNET0 (moment): mooring and environment
  float mooring[3];  // the mooring's share of the same (FXMOR0, FYMOR0, TZMOR0)
};
// True when every step is below 1e-4 of its unknown or an absolute step
// (0.001 ft, 1e-4 rad) and every net force and the net moment below 0.001 of
// the mooring's or an absolute load (0.1 kips, 1 ft-kips); a zero unknown or
// mooring load counts as a ratio of 0. The absolute steps and loads are
// quantities: in a metric case the same length, force and moment in m, t
// and t-m, so that a case and its metric conversion stop alike.
bool planar_step_settled(const PlanarStep& p);

// ENVRON: include the environmental loads (false: the quiescent equilibrium);
// OFFMAX: reach of the mooring, length; DPON: the driver's positioning flag
// (no influence here). All by reference. Returns with a pose or stops the
// program.
void EQFIND(const logical& ENVRON, const float& OFFMAX, const logical& DPON);

}  // namespace harlox
