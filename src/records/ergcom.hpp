// The record ERGCOM: the mooring energy tables of the low-frequency solver
// (surge, sway and yaw along the mean offset, shifted to 0 at the
// equilibrium point), their steps and equilibrium energies, the linear
// mooring springs and the static offsets of the slow-drift modes.
//
// Only the members the excursion correction's callers hand on stand here so
// far, in the record's order; the low-frequency stage adds the rest to this
// struct. Energies are force x length (yaw: moment x radians); tables hold
// NUMTAB points. No file holds the record; it starts zeroed.
#pragma once

#include <type_traits>

#include "util/farray.hpp"

namespace harlox {

struct ERGCOM {
  FArray<float, 90> SRGERG;  // energy along the surge (mode 1) path; single-point: from the force along the offset
  FArray<float, 90> SWYERG;  // energy along the sway (mode 2) path; single-point: from the force magnitude
  FArray<float, 90> YAWERG;  // energy along the yaw (mode 3) path
  float DXSRG;               // signed step of SRGERG, length
  float DYSWY;               // signed step of SWYERG, length
  float DZYAW;               // signed step of YAWERG, radians
  float EQBSRG;              // energy at the equilibrium point of SRGERG
  float EQBSWY;              // energy at the equilibrium point of SWYERG
  float EQBYAW;              // energy at the equilibrium point of YAWERG
  float SPRNGX;              // linear mooring spring in surge, force/length
  float SPRNGY;              // linear mooring spring in sway, force/length
  float SPRNGZ;              // linear mooring spring in yaw, moment/radian
  float SRGOFF;              // static offset along surge, length
  float SWYOFF;              // static offset along sway, length
  float YAWOFF;              // static yaw offset, radians
  float REQLIB;              // radial static offset sqrt(SRGOFF^2 + SWYOFF^2), length
  float ROLOFF;              // static roll offset of the six-degree-of-freedom equilibrium, radians (0 at the static stage's start pose)
  float PITOFF;              // static pitch offset of the six-degree-of-freedom equilibrium, radians (0 at the static stage's start pose)
};
static_assert(std::is_standard_layout_v<ERGCOM> && std::is_trivially_copyable_v<ERGCOM>);

// The one energy-table record of the run.
extern ERGCOM ergcom;

// Every member back to 0.
void reset_ergcom();

}  // namespace harlox
