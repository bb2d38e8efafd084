// The record SIMCOM: the member tables of the semisubmersible hull model (hull
// types 3, 5 and 6), the square-law damping coefficients and the damping
// parameters of roll, pitch and heave.
//
// The characteristics operation fills the member tables; the entries of a
// member wholly above the water keep what an earlier call left (zero at first).
// Member index i (1..50) is the member's place in the case record's member
// list. Vectors and matrices are in vessel axes (x forward, y to port, z up
// from the keel). No file holds the record; it starts zeroed and is never
// cleared by the program (the reset serves the tests).
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "util/farray.hpp"

namespace harlox {

inline constexpr std::int32_t kSimcomMembers = 50;

struct SIMCOM {
  std::int32_t NPIERCE;                             // members that cross the waterline
  FArray<std::int32_t, kSimcomMembers> LPIERCE;     // per member: 1 it crosses the waterline, 0 wholly submerged
  FArray<std::int32_t, kSimcomMembers> SIMAVBL;     // spare; not used
  FArray<float, kSimcomMembers> CYLLEN;             // wetted length along the axis from the base end, length; x 1.001 when crossing
  FArray<float, 3, kSimcomMembers> DIRVEC;          // unit vector from base to top end (direction cosines)
  FArray<float, 3, kSimcomMembers> CYLCG;           // centroid of the wetted part, length
  FArray<float, 3, 3, kSimcomMembers> FRCCOF;       // inertia-force matrix R^T diag(1 + CYLCM) R (-); 0 with DRAG_ONLY
  FArray<float, 3, 3, kSimcomMembers> MNTCOF;       // inertia-moment matrix R^T diag(1 + CYLCMI) R (-); 0 with DRAG_ONLY
  float CQRL;                                       // quadratic roll damping: moment = CQRL x rate x |rate|, thousands of weight x length
  float CQPT;                                       // quadratic pitch damping, as CQRL
  float CQHV;                                       // quadratic heave damping: force = CQHV x rate x |rate|, thousands of weight
  float GAMRL;                                      // roll damping parameter, twice the fraction of critical damping
  float GAMPT;                                      // pitch damping parameter, as GAMRL
  float GAMHV;                                      // heave damping parameter, as GAMRL
  FArray<float, 200> SIMDUM;                        // spare; not used
  FArray<float, kSimcomMembers> MRWPG2;             // squared waterplane gyradius about x (roll) at the waterline point, length^2
  FArray<float, kSimcomMembers> MPWPG2;             // squared waterplane gyradius about y (pitch), length^2
  FArray<float, 3, kSimcomMembers> DRGFCF;          // drag area per unit wetted length (along MEMDIR: whole end-face area), length
  FArray<float, 3, kSimcomMembers> DRGMCF;          // rotational drag coefficients, length^2
};

static_assert(std::is_standard_layout_v<SIMCOM> && std::is_trivially_copyable_v<SIMCOM>);
static_assert(offsetof(SIMCOM, CYLLEN) == 4 * 101 && offsetof(SIMCOM, FRCCOF) == 4 * 451);
static_assert(offsetof(SIMCOM, CQRL) == 4 * 1351 && offsetof(SIMCOM, SIMDUM) == 4 * 1357);
static_assert(sizeof(SIMCOM) == 4u * 1957);

extern SIMCOM simcom;

// Every member back to 0.
void reset_simcom();

}  // namespace harlox
