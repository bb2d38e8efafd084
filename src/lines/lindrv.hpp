// The line derivative tables: how every line in use responds at its mean
// position to a small rise of its fairlead and to a small increase of its
// horizontal load, by one-sided finite differences of three line solutions.
// Results go to CATCOM (node tables, end-tension derivatives) and LINCOM (mean
// end state, perturbed copies, DPHIF_DAF).
#pragma once

namespace harlox {

// RANCHR: per line, the horizontal distance from fairlead to bottom end at the
// mean position; ZANCHR: per line, the vertical fairlead offset (read by the
// tension-leg and spar programs only). A line whose mean load comes out zero
// or less is evaluated at the load of row 2, with a note; a load step that
// leaves the span unchanged stops the run after its message.
void LINDRV(const float* RANCHR, const float* ZANCHR);

}  // namespace harlox
