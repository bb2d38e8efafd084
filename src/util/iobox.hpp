// The framed box of colons that heads each table of the restoring-
// characteristics report: the offset type of the table and the parameters of
// its offset sequence, each line centred inside a frame that is itself centred
// on a 78-column line.
#pragma once

#include <cstdint>
#include <span>

namespace harlox {

// Writes the box for table type TABTYP (1 to 8; any other type writes
// nothing) on IUNIT.
//   ANGVAR  type 1: plan-view offset direction (deg); types 2 and 3: the
//           rotation sense, exactly 1.0 for counter-clockwise / advancing screw.
//   DIRVEC  types 3, 5, 6, 8: direction or axis in elements 1-3 (DIRVEC[0..2]);
//           type 7: force direction in 1-3 and, when MTCHFT is 1, the moment
//           axis in 31-33 (so at least 33 elements).
//   FDIR    type 7: force application point in vessel axes (3 elements).
//   MTCHFT  type 7: 1 adds the moment-axis line.
//   FCVES, TQVES  types 7 and 8: nonzero when the force direction / moment
//           axis is in vessel axes, 0 for global axes.
// Arrays too short for what the type reads are an internal error.
void IOBOX(std::int32_t TABTYP, float ANGVAR, std::span<const float> DIRVEC, std::span<const float> FDIR,
           std::int32_t MTCHFT, std::int32_t IUNIT, std::int32_t FCVES, std::int32_t TQVES);

// The largest of four integers.
std::int32_t IBIG(std::int32_t I1, std::int32_t I2, std::int32_t I3, std::int32_t I4);

}  // namespace harlox
