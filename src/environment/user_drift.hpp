// User drift-coefficient tables: regular-wave drift coefficients Cx, Cy, Cz
// of a vessel on a grid of frequency and heading, read from a plain-text
// file once per file name and interpolated bilinearly.
//
// File: NFREQ NAZ (read as reals, truncated), then NAZ heading blocks of one
// heading record (degrees, the direction the waves travel relative to the
// vessel x axis) and NFREQ records of frequency (rad/s), Cx, Cy, Cz. Only the
// first block's frequencies are kept. Both counts must be 2 or more (there
// must be an interval to interpolate in) and at most 121 and 145.
#pragma once

#include <cstdint>
#include <string_view>

#include "util/ftext.hpp"

namespace harlox {

inline constexpr std::int32_t kMostDriftFrequencies = 121;
inline constexpr std::int32_t kMostDriftHeadings = 145;

// Coefficient of component LCOMP (1 Cx, 2 Cy, 3 Cz) at frequency WCOMOV and
// attack angle ANGLE (the table is entered at ANGLE + pi reduced to
// [0, 2 pi)). A frequency outside the table warns once per run and asks
// whether to go on (a silent run stops); then it is extrapolated. A missing,
// oversized or unreadable file stops the program after its message.
float DRFTCB(const float& WCOMOV, const std::int32_t& LCOMP, const float& ANGLE, const std::int32_t& IOOUT,
             const std::int32_t& IOIN, std::string_view USERDAT);

// Bilinear interpolation in the plane COFARR (frequency fastest, leading
// dimension 121), heading first, on the cell with lower corner (MINW, MINA);
// extrapolates along that cell. NFREQ, NAZ unused.
void INTRP4(const float* COFARR, const float* WARRAY, const float* ANGARR, const float& WVAL, const float& AVAL,
            float& OUTVAL, const std::int32_t& MINW, const std::int32_t& MINA, const std::int32_t& NFREQ,
            const std::int32_t& NAZ);

// The table held for the run.
struct UserDriftTable {
  std::int32_t NFREQ;                                  // frequencies of the table
  std::int32_t NAZ;                                    // headings of the table
  float WARRAY[kMostDriftFrequencies];                 // frequencies, rad/s (first heading block)
  float ANGARR[kMostDriftHeadings];                    // headings, radians
  float COF[3][kMostDriftHeadings][kMostDriftFrequencies];  // Cx, Cy, Cz by component, heading, frequency
  FText<13> LASTFILE;                                  // name of the table held; "========" at the start
  std::int32_t FRSTIM;                                 // 1 until the first table of the run is read
  std::int32_t WARN1;                                  // 1 once the frequency-range warning was given in the run
  std::int32_t reads;                                  // tables read in the run (a file read twice counts twice)
};
extern UserDriftTable user_drift_table;
void reset_user_drift_table();

}  // namespace harlox
