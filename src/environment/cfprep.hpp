// Per-pass preparation of the environmental loads of the vessel in the case's
// vessel block.
#pragma once

namespace harlox {

// Tanker size blend, surge added-mass factor, bow and stern wedge geometry,
// drift scales, depth over draft, yaw arm, user and dynamic-positioning force
// magnitudes and directions, then the load constants (COFLD). Must run again
// after the vessel block or its particulars change. A bow or stern shape
// factor that is not positive stops the run.
void CFPREP();

}  // namespace harlox
