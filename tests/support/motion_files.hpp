// The end-point motion files of the vessel pass, written by tests through
// the pass's own record writer (the records of motions/motion_files.hpp).
//
// A body's file: the heading count; per heading the record (heading,
// print flag), the record (heading count, swell flags, random-sea flag,
// wave angle) and, per line and wave frequency, nine complex transfer
// values; then the sea-state record (sea, swell and second-swell heights,
// peak period, roll, yaw and pitch RMS); then per line five records of two
// reals (the single-vessel statistics form, one point per line): the x, y
// and z hinge angles with their rates, the normal motion sigma with its rate
// sigma and the along-line sigma with its rate sigma.
// The relative-motion file holds only the five records of the hawser.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace harlox::testing {

// The statistics records of one line end.
struct EndStatistics {
  float hinge[3][2] = {{0, 0}, {0, 0}, {0, 0}};  // x, y, z hinge angle and rate sigmas
  float normal = 0, normal_rate = 0;              // normal motion sigma and its rate sigma
  float along = 0, along_rate = 0;                // along-line motion sigma and its rate sigma
};

// One body's file.
struct MotionFile {
  std::int32_t headings = 1;                 // heading blocks
  std::int32_t lines = 1;                    // lines with transfer functions (1 for the far body: the hawser)
  std::int32_t frequencies = 1;              // wave frequencies per line
  float sea[7] = {3, 0, 0, 10, 0, 0, 0};     // sea-state record
  std::vector<EndStatistics> ends;           // statistics of each line written (the hawser for the far body)
  float offset = 0;                          // added to every transfer value (tells two bodies' files apart)
  std::int32_t flags[3] = {0, 0, 1};         // per heading: first swell, second swell, random sea present
};

// Writes `file` to `path`; a nonzero `cut` drops that many bytes from the end.
void write_motion_file(const std::string& path, const MotionFile& file, std::size_t cut = 0);
// Writes the relative-motion file of the hawser.
void write_relative_file(const std::string& path, const EndStatistics& hawser);

}  // namespace harlox::testing
