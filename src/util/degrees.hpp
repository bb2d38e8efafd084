// Degrees per radian: a radian angle times the constant is in degrees, a
// degree angle divided by it in radians.
//
// The stages write 180/pi to different precisions, and their reports and
// export files hold the exact value each one uses: replacing one value by
// another moves printed numbers (57.29578 replaced by 57.295776 alone moves
// about 2,400 lines of the export's maps). Each value below keeps its
// stages and must stay as it is; new code takes kDegPerRad.
#pragma once

namespace harlox {

// 180/pi as the nearest float, 57.2957763671875 (written 57.295776), the
// value of most stages: the vessel passes and their motion files, the ship
// and semisubmersible hulls, the wave grid and spectra, the environmental
// loads, the planar mooring load FMOOR, the equilibrium, the low-frequency
// stage, the excursions, the export's force and spectrum tables, and the
// editor's rotations.
inline constexpr float kDegPerRad = 57.2957763671875f;

// 180/pi to five decimals, 57.29578 (as a float, 57.295780181884766): the
// six-degree mooring load FMOOR2 and the line tables' reports, the line
// dynamics and line-end motions, the summary's motion rows, the line-end
// motions of the vessel passes, the disc buoy, the export's environment file,
// the low-frequency mode report and the member page of the editor.
inline constexpr float kDegPerRad5 = 57.29578f;

// The same five decimals in double precision: the double-precision mooring
// stiffness.
inline constexpr double kDegPerRad5Double = 57.29578;

// 180/pi cut after five decimals, 57.29577: the phase angle PHASE.
inline constexpr float kPhaseDegPerRad = 57.29577f;

// 180/pi to four decimals, 57.2958: the summary's hinge rows.
inline constexpr float kHingeDegPerRad = 57.2958f;

}  // namespace harlox
