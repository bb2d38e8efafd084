// Values of a case that no stage of a run can work with: the checks the run
// makes after the editor's own, for words a damaged file or an unguarded
// edit can hold (no number, infinite, far beyond the range the stages'
// 32-bit arithmetic holds, or a hull this program's case cannot describe).
// A value is judged only where the run reads it: a switch that is off, or a
// stage the plan leaves out, reads nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "records/tpcm.hpp"
#include "run/options.hpp"

namespace harlox {

// A vessel whose loads and motions the stages compute: the first block in
// the run's role ISPM (the barge, or the tug moored alone, whose block the
// run puts first), and in a tow of two vessels the tug of the second block
// too. Its role names its pages and its coefficient files.
struct RidingVessel {
  const VesselBlock* block;  // its block of the case record
  std::int32_t role;         // kRoleTug or kRoleBarge
};
std::vector<RidingVessel> riding_vessels();

// The largest magnitude of a length or coordinate (RMCTR, the motion-report
// points, the gyradii), ft or m: a thousand kilometres. The stages form up
// to fourth powers of lengths times displacements (inertias, waterplane
// moments); to 1e6 they stay far inside the 32-bit range, at 1e20 they
// overflow.
inline constexpr float kLargestLength = 1.0e6f;
// The largest wave height (sea states, swells, the regular wave), ft or m:
// response spectra scale with the square of the height times factors that
// reach 1e20 and more (accelerations, line-load spectra), and the summary's
// hinge and line statistics overflow from heights near 1e8; ten kilometres
// is far above any water wave and keeps that margin.
inline constexpr float kLargestWaveHeight = 1.0e4f;
// The largest magnitude of a subline value (weights per length, diameter,
// strength, coefficients): the line dynamics multiplies the dry mass, the
// diameter and the drag by squared speeds and lengths; measured, a dry
// weight of 1e20 still runs clean and 3e38 gives no numbers. 1e15 is far
// beyond any line in any unit.
inline constexpr float kLargestSublineValue = 1.0e15f;
// The largest magnitude of a heading, degrees: headings are turned into
// radians and reduced in 32-bit reals, where beyond about 1.7e7 degrees a
// value no longer holds whole degrees; a million degrees still holds them
// to a tenth.
inline constexpr float kLargestHeading = 1.0e6f;

// The first value of the case (as the run will read it: the vessels in
// their places for the run, ISPM set) that no
// stage can run, as one line naming the value and the page and item that
// edit it; none when every value read can be run.
std::optional<std::string> unrunnable_value(const TPCM& t, const RunOptions& options);

}  // namespace harlox
