// The six-degree-of-freedom static equilibrium of a moored floating body
// under an applied force and moment: mooring loads from the line tables
// (FMOOR2) and linear hydrostatic restoring in heave, roll and pitch.
//
// The pose XVEC is (x, y, z, rotation vector): plan displacement in earth
// axes, vertical displacement of the centre of gravity (up), and a rotation
// vector in earth axes (its length the angle, radians). The search is a
// Newton iteration with a one-sided difference Jacobian, an averaging phase
// against oscillation after 25 steps, a limiter that pulls the whole pose
// back toward the undisplaced state, and a recovery menu on the console when
// it fails. Calls come as a sequence of offsets 1, 2, 3, ...: the first
// records the mooring load of the undisplaced body as the reference, later
// ones start from the previous result or an extrapolation of the last two.
#pragma once

#include <cstdint>

#include "util/logical.hpp"

namespace harlox {

// EQFND2's values kept for the whole run.
struct Eqfnd2Kept {
  float EPS[6];                // difference step of each pose component (length x 3, radians x 3); the menu can change it
  float XVEC_LAST[6];          // pose returned by the latest call (also the store of the averaging phase)
  float XVEC_NEXT_TO_LAST[6];  // pose returned by the call before
  float FVEC0[6];              // mooring force (earth axes) and moment (about the centre of gravity) of the undisplaced body
};
extern Eqfnd2Kept eqfnd2_kept;
void reset_eqfnd2_kept();

// Totals at the returned pose (arguments 4-6, 15-26 and 28).
struct EquilibriumLoads {
  float PITANG, ROLANG, YAWANG;  // pitch, roll and yaw angle of the body, radians, vessel axes
  float FGXTMP, FGYTMP, FGZTMP;  // total mooring force, earth axes
  float TGXTMP, TGYTMP, TGZTMP;  // total mooring moment about the case's moment centre, earth axes
  float FVXTMP, FVYTMP, FVZTMP;  // total mooring force, vessel axes
  float TVXTMP, TVYTMP, TVZTMP;  // total mooring moment, vessel axes
  float ERGMOR;                  // total stored mooring energy
};

// Per-line results at the returned pose (arguments 7-14 and 27), indexed by
// line number from 1; each array holds at least MAXLN entries. BOTTZ and
// BOTTH are handed through untouched.
struct EquilibriumLines {
  float* TOPTH;   // horizontal fairlead tension
  float* TOPTZ;   // vertical fairlead force, up
  float* TOPTT;   // total fairlead tension
  float* TOPAN;   // fairlead angle, radians
  float* BOTLIN;  // length on the seabed
  float* BOTAN;   // anchor angle, radians
  float* BOTTZ;   // anchor force across the bottom (not written)
  float* BOTTH;   // anchor force along the bottom (not written)
  float* LINERG;  // stored energy
};

// The equilibrium under FEXT (forces 1-3, moments 4-6; FCVES / TQVES 1 when
// given in vessel axes) applied at FAPPNT (vessel axes, z above the keel),
// for offset INCVAL of a sequence; lines MINLN to MAXLN; IOFLAG the
// out-of-span warning latch of the mooring loads. On return XVEC holds the
// pose; ITFAIL is true when an unconverged estimate was accepted from the
// menu; QUITFG becomes 1 when the user quits the sequence. In the hawser
// case (creator 8 with IARCO) FEXT(3) is replaced by the hawser's vertical
// pull and ILAYR / DELLAY give its fairlead layer. A silent run stops at a
// failure after the menu is written; the answer A stops the run.
void EQFND2(float* FEXT, float* XVEC, const std::int32_t& INCVAL, EquilibriumLoads& out,
            const EquilibriumLines& lines, const std::int32_t& FCVES, const std::int32_t& TQVES, const float* FAPPNT,
            std::int32_t& ILAYR, float& DELLAY, std::int32_t& QUITFG, logical& ITFAIL, const std::int32_t& MINLN,
            const std::int32_t& MAXLN, std::int32_t& IOFLAG);

// Outcome of the pose limiter.
enum class PoseLimit { kWithin, kHalved, kUnreachable };

// The limiter: while a rotation component exceeds ANGLIM or the heave the
// water under the keel (DEPTH - TDRAFT), the whole pose is halved. With no
// water under the keel the heave limit cannot be met: kUnreachable.
PoseLimit limit_pose(float* X, float ANGLIM, float keel_clearance);

// VECOUT(i) = VECIN1(i) - VECIN2(i), and the mean of the two, for i = 1..N
// (nothing for N <= 0; VECOUT may be an input).
void VECDIF(float* VECOUT, const float* VECIN1, const float* VECIN2, const std::int32_t& N);
void VECAVG(float* VECOUT, const float* VECIN1, const float* VECIN2, const std::int32_t& N);

}  // namespace harlox
