// The equilibrium and restoring tables of a moored body (the buoy of the
// hawser arrangement, otherwise the vessel) under a steady external load
// combined with the first-order load of one regular wave, taken at 38 wave
// phases 10 degrees apart: per phase the six-degree-of-freedom equilibrium,
// the line loads, line energies and body motions, printed as restoring
// tables on the report unit.
#pragma once

namespace harlox {

// The steady external force (FXXTRN, FYXTRN, FZXTRN) and moment (TXXTRN,
// TYXTRN, TZXTRN), global axes. The body stands in the first vessel block
// with its pose in EQUILB; single-point mooring is off; IUNIT is the report.
void BUYDYN(const float& FXXTRN, const float& FYXTRN, const float& FZXTRN, const float& TXXTRN,
            const float& TYXTRN, const float& TZXTRN);

}  // namespace harlox
