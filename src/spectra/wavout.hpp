// The regular-wave kinematics report "WAVEOUT.ktxt" that the editor writes
// from its End of Session page: per regular-wave period the wave properties
// and the water particle dynamics at the surface; then, with an irregular sea
// or a swell, their spectral values and group spectra.
#pragma once

#include <cstdint>

namespace harlox {

inline constexpr std::int32_t kReportWritten = 0;
inline constexpr std::int32_t kReportFailed = 1;

// Writes the report to "WAVEOUT.ktxt" when the case's report unit IUNIT is 1,
// else to the screen unit EDUNIT with a pause after each page. Needs nothing
// but the case record; fills G, W, W2, WVK and the spectral members of WAVCOM
// on the way. The case itself is left unchanged: the swell's height and
// period that a spectrum type replaces are replaced in copies, which the
// report shows.
// A failure never ends the editor: a depth or period that is not positive
// (" ++> Wave kinematics need positive depth and periods."), a sea or swell
// peak outside the period table, a spectrum that cannot be built, or a report
// file that cannot be opened or closed is reported on the screen unit with a
// pause; the report file is closed and kReportFailed returned.
std::int32_t WAVOUT();

}  // namespace harlox
