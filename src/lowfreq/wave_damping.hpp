// The second-order wave forces on the slow-drift modes, sea first and then
// the first swell: the slowly varying drift force ("wave reflection",
// "swell reflection") damps a mode through the mean drift force and the
// group speed of the waves and excites it through its spectral density at
// the mode's frequency; the viscous drag in waves plus current ("wave drag",
// "swell drag") likewise, from the mean drag force, the group speed at the
// spectral peak, and the drag and drift-drag cross spectra. Writes the wave
// and swell members of the mode records of EQUILB, adds each damping ratio
// to the mode's total, and leaves the mean forces and the spectra for the
// square-law and peak-factor stages in the work values.
#pragma once

namespace harlox {

struct QdynamWork;

// The wave-drift and wave-drag damping and excitation of the vessel of the
// present pass (sea, then swell). Runs once per pass.
void wave_damping_stage(QdynamWork& w);

// Whether the mean wave forces are resolved along the mean offset direction
// (the first axis pointing from the mean position back toward the origin)
// and its normal, with no sway force: on a single-point mooring, in the
// present formulation and in the buoy pass. Otherwise along the vessel axes.
bool wave_forces_along_offset();

}  // namespace harlox
