// The line-angle file "LINEANG": per wave heading the response pass can
// build, one block of the line count and then one record (azimuth in the
// vessel axes, polar angle from the upward vertical, radians) per motion
// point of the vessel, which the point motions read in point order. Point k
// takes line k's record, a point beyond the lines the towline's; the barge
// of a tow takes the towline's record, seen from its own end, for every
// point.
#pragma once

#include <cstdint>
#include <string_view>

namespace harlox {

struct LineAngleSource {
  const float* span;        // per line: horizontal fairlead-to-far-end distance, length (1-based: span[i - 1])
  const float* direction;   // per line: plan direction fairlead to far end, degrees, global
  const float* height;      // per line: fairlead height offset of the layered lookup, length
  float heading;            // vessel heading, radians, global
  float towline_direction;  // barge pass of a tow: the towline's direction at the barge, degrees, global
  bool tension_surface;     // the constant-tension-surface normal in place of the top angle (TENSRF)
  std::string_view caller;  // routine named in file reports
};

// The blocks the response pass can use: LSPRED x NA + 1 + LSWELL + LSWEL2,
// NA settled first.
std::int32_t line_angle_blocks();

// Writes "LINEANG" (unit 10, replaced), after settling the spreading step
// count; the case's NLIN lines and the first vessel block's NACC points.
void write_line_angle_file(const LineAngleSource& src);

}  // namespace harlox
