// The static equilibrium stage: the tow's mean pose in calm water (section
// IIa of "MEANOUT.ktxt") and under the full environment (section IIb), and
// the mean state the later stages read (EQUILB pose and loads, line geometry
// at the pose, OUTCOM offset case 4, WAVCOM grid and spectra, CURPROF).
#pragma once

namespace harlox {

// The stage's entry: no arguments, works on the shared records only. Runs
// once per analysis run (it turns VESAN0 and BVSAN0 into radians in place).
// One pass, or two for the buoy-and-tanker configuration; each pass solves
// the quiescent equilibrium, writes IIa, then the full environment and IIb.
// Stops the program (with its message) on a non-monotonic current profile,
// a swell period outside the grid, or an abort answered at a prompt.
void QSTAT();

}  // namespace harlox
