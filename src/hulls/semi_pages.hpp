// The two summary pages of a semisubmersible-like vessel: section I, the
// physical characteristics as input and as estimated from the members, and
// section II, the unmoored motion characteristics.
#pragma once

namespace harlox {

// Section I as two pages, "(AS INPUT)" and "(AS ESTIMATED)", on the report
// unit; on the screen each pauses, and a negative answer shows page 1 again
// (after page 2: both pages).
void SEMSUM();
// Section II: natural periods, the zero-speed damping of roll, pitch and
// heave in percent of critical with the value of 1 %, the regular wave and
// the depth. A mode without restoring prints its period as asterisks.
void SEMOUT();

}  // namespace harlox
