// Characteristics of the semisubmersible hull model (hull types 3, 5 and 6):
// hydrostatics, member-based estimates, added masses and inertias, rotation
// centres, natural frequencies, square-law damping coefficients and the
// member tables of SIMCOM.
#pragma once

#include <cstdint>

#include "util/logical.hpp"

namespace harlox {

// The messages of SEMCHR, each given at most once per run.
struct SemchrFlags {
  logical FRSTIM = 1;   // the discrepancy check has not run yet
  logical FRSTIM2 = 1;  // "No member crosses the waterline." not yet given
  logical FRSTIM3 = 1;  // the waterline-sum notice not yet given
};
extern SemchrFlags semchr_flags;
void reset_semchr_flags();

// From the case record's particulars and members (first vessel block) into
// HIMEM, SIMCOM, PASCOM and the case record's member-based estimates. The
// warnings go to EDUNIT with the abort-or-continue prompt; an abort answer
// ends the run (status 0).
// Zero denominators: a case without submerged volume leaves the member-based
// estimates 0; a zero yaw gyradius gives CYW 0; a member of zero length is
// skipped (its wetted length 0, so the member sums pass it by); a section
// code outside 0..2 keeps the previous member's factor
// (1/12 for the first).
void SEMCHR();

// WIDTH = DIM(INDEX) and LENGTH the larger of the other two (the second of
// them when equal): the strip width along member axis INDEX (1..3) and the
// lever across it.
void DIMADJ(const float* DIM, float& LENGTH, float& WIDTH, const std::int32_t& INDEX);

}  // namespace harlox
