// The six-degree-of-freedom static equilibrium of the moored vessel under the
// mooring loads of all lines (FMOOR2), the hydrostatic restoring in heave,
// roll and pitch, an applied load and, when asked, the full mean environment
// (wind, current, drift and drag of sea and swells, the environmental yaw
// moment, the user forces and the current drag on the lines).
//
// The pose XVEC is (x, y, z, rotation vector): offsets of the vessel
// reference point from its initial position in global axes (length units,
// z up), and a rotation vector in global axes (its length the angle,
// radians). The search steps the load in (three steps for the tension-leg
// creators solved from scratch), runs a Newton iteration with a one-sided
// difference Jacobian, averages successive iterates after 25 steps, halves
// poses that leave the rotation or sea-floor limits, and falls back on a
// recovery menu on the console. On request it measures the spring constants
// and pull-down coefficients of the moored vessel with test loads; after a
// solve from scratch it stores the pose, the mean line geometry, the vertical
// mooring force and the global stiffness matrix in the equilibrium record.
#pragma once

#include <cstdint>

#include "util/logical.hpp"

namespace harlox {

// The solver's settings kept for the whole run.
struct Eqfnd3Kept {
  float EPS[6];    // difference step of each pose component (length x 3, radians x 3); menu answer I may change it
  float FMOR0[6];  // reference mooring load subtracted from the residual (FGXTM0 ... TGZTM0): (0, 0, vertical mooring force at the zero pose, 0, 0, 0) of the last solve from scratch
};
extern Eqfnd3Kept eqfnd3_kept;
void reset_eqfnd3_kept();

// The convergence test of a Newton step DXVEC that led to the pose X (6
// values each): every component's step is below an absolute step (0.01 ft
// for a translation, 1e-4 rad for a rotation), or below 1e-4 of the
// component, or below 0.01 of a component smaller than that step. The
// translation step is one length: 0.003048 m in a metric case, so that a
// case and its metric conversion stop alike.
bool eqfnd3_step_settled(const float* X, const float* DXVEC);

// The equilibrium pose in XVEC (6 values) and the pitch, roll and yaw angles
// (radians) of its body rotation. ENVRON adds the mean environmental loads.
// INITFLAG true: a re-solve from the pose X_INIT0 (6 values) under the
// applied load F_INIT0 (6 values, global axes); false: a solve from scratch
// from the zero pose with no applied load, which also fills the equilibrium
// record (XVECTK, FXVECTK, VESANG, FZMREQ, GSTF66), the mean line geometry
// and PASCOM's DELTA_DRAFT (and the tendon stiffnesses for creator 17).
// GETSPRING runs the spring pass after convergence; NEW_CRNT_LOAD computes the
// current drag on the lines (LINDRG) once on entry. A silent run stops after
// writing the failure block to the diagnostics file; the menu answer A stops
// the run.
void EQFND3(const logical& ENVRON, const float* X_INIT0, const float* F_INIT0, const logical& INITFLAG, float* XVEC,
            float& PITOFF, float& ROLOFF, float& YAWOFF, const logical& GETSPRING, const logical& NEW_CRNT_LOAD);

}  // namespace harlox
