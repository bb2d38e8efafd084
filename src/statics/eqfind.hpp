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

// ENVRON: include the environmental loads (false: the quiescent equilibrium);
// OFFMAX: reach of the mooring, length; DPON: the driver's positioning flag
// (no influence here). All by reference. Returns with a pose or stops the
// program.
void EQFIND(const logical& ENVRON, const float& OFFMAX, const logical& DPON);

}  // namespace harlox
