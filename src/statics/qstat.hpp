// The static equilibrium stage: the tow's mean pose in calm water (section
// IIa of "MEANOUT.ktxt") and under the full environment (section IIb), and
// the mean state the later stages read (EQUILB pose and loads, line geometry
// at the pose, OUTCOM offset case 4, WAVCOM grid and spectra, CURPROF).
#pragma once

namespace harlox {

struct TPCM;

// True for a transfer-function-only run: the line extension as the
// excitation (ISURGE 1) with only the line-load transfer functions asked for
// (ONLYLD 1). The stage then reports the start pose alone, and the run plans
// the wave-frequency line dynamics at that pose.
bool transfer_functions_only(const TPCM& rec);

// Whether the stage solves the full environment of the vessel in the first
// block (after its calm-water equilibrium), where it evaluates that vessel's
// wind, current and wave loads: the low-frequency analysis on, the start
// pose re-solved (LRESET), and wind, current, a sea or a swell, an applied
// force or a dynamic-positioning control on; never in a
// transfer-function-only run.
bool solves_environment(const TPCM& rec);

// The stage's entry: no arguments, works on the shared records only. Runs
// once per analysis run (it turns VESAN0 and BVSAN0 into radians in place).
// One pass, or two for the buoy-and-tanker configuration; each pass solves
// the quiescent equilibrium, writes IIa, then the full environment and IIb.
// Stops the program (with its message) on a non-monotonic current profile,
// a swell period outside the grid, or an abort answered at a prompt.
void QSTAT();

}  // namespace harlox
