// The record MOTCOM: the end-point motion statistics of every line of the
// case at once, as the vessel-motion stage wrote them into the end-point
// motion files. The line-load statistics stage reads all lines' records in
// one sweep and later copies the values of the line in work into ENDCOM.
//
// End-point axes as in ENDCOM: x normal to the line in its vertical plane,
// y normal to that plane, z along the line. T is the top (fairlead) end, B
// the bottom (far) end, R the top end relative to the bottom end. Hinge
// angles in the angle unit of the motion file; lengths in the case's length
// unit. Bottom-end and relative members are 0 when the bottom end does not
// move (every line but the hawser of a tow). No file holds the record; it
// starts zeroed and lives for the whole run.
#pragma once

#include <cstddef>
#include <type_traits>

#include "records/lincom.hpp"
#include "util/farray.hpp"

namespace harlox {

struct MOTCOM {
  FArray<float, kMaxLines> TX_HING;      // per line: top-end hinge angle about x, RMS
  FArray<float, kMaxLines> TY_HING;      // per line: top-end hinge angle about y, RMS
  FArray<float, kMaxLines> TZ_HING;      // per line: top-end hinge angle about z, RMS
  FArray<float, kMaxLines> BX_HING;      // per line: bottom-end hinge angle about x, RMS; 0 for a fixed far end
  FArray<float, kMaxLines> BY_HING;      // per line: bottom-end hinge angle about y, RMS; 0 for a fixed far end
  FArray<float, kMaxLines> BZ_HING;      // per line: bottom-end hinge angle about z, RMS; 0 for a fixed far end
  FArray<float, kMaxLines> RX_HING;      // per line: relative hinge angle about x, RMS; 0 for a fixed far end
  FArray<float, kMaxLines> RY_HING;      // per line: relative hinge angle about y, RMS; 0 for a fixed far end
  FArray<float, kMaxLines> RZ_HING;      // per line: relative hinge angle about z, RMS; 0 for a fixed far end
  FArray<float, kMaxLines> TX_HING_DOT;  // per line: rate of the top-end hinge angle about x, RMS, angle/s
  FArray<float, kMaxLines> TY_HING_DOT;  // per line: rate of the top-end hinge angle about y, RMS, angle/s
  FArray<float, kMaxLines> TZ_HING_DOT;  // per line: rate of the top-end hinge angle about z, RMS, angle/s
  FArray<float, kMaxLines> BX_HING_DOT;  // per line: rate of the bottom-end hinge angle about x, RMS, angle/s
  FArray<float, kMaxLines> BY_HING_DOT;  // per line: rate of the bottom-end hinge angle about y, RMS, angle/s
  FArray<float, kMaxLines> BZ_HING_DOT;  // per line: rate of the bottom-end hinge angle about z, RMS, angle/s
  FArray<float, kMaxLines> RX_HING_DOT;  // per line: rate of the relative hinge angle about x, RMS, angle/s
  FArray<float, kMaxLines> RY_HING_DOT;  // per line: rate of the relative hinge angle about y, RMS, angle/s
  FArray<float, kMaxLines> RZ_HING_DOT;  // per line: rate of the relative hinge angle about z, RMS, angle/s
  FArray<float, kMaxLines> BNORM1;       // per line: bottom end, normal displacement RMS, length; 0 for a fixed far end
  FArray<float, kMaxLines> BTAN1;        // per line: bottom end, along-line displacement RMS, length; 0 for a fixed far end
  FArray<float, kMaxLines> BNORM2;       // per line: bottom end, normal velocity RMS, length/s; 0 for a fixed far end
  FArray<float, kMaxLines> BTAN2;        // per line: bottom end, along-line velocity RMS, length/s; 0 for a fixed far end
  FArray<float, kMaxLines> TNORM1;       // per line: top end, normal displacement RMS, length
  FArray<float, kMaxLines> TTAN1;        // per line: top end, along-line displacement RMS, length
  FArray<float, kMaxLines> TNORM2;       // per line: top end, normal velocity RMS, length/s
  FArray<float, kMaxLines> TTAN2;        // per line: top end, along-line velocity RMS, length/s
  FArray<float, kMaxLines> RNORM1;       // per line: relative motion, normal displacement RMS, length; 0 for a fixed far end
  FArray<float, kMaxLines> RTAN1;        // per line: relative motion, along-line displacement RMS, length; 0 for a fixed far end
  FArray<float, kMaxLines> RNORM2;       // per line: relative motion, normal velocity RMS, length/s; 0 for a fixed far end
  FArray<float, kMaxLines> RTAN2;        // per line: relative motion, along-line velocity RMS, length/s; 0 for a fixed far end
};
static_assert(std::is_standard_layout_v<MOTCOM> && std::is_trivially_copyable_v<MOTCOM>);
static_assert(sizeof(MOTCOM) == 4 * 30 * kMaxLines);
static_assert(offsetof(MOTCOM, TX_HING_DOT) == 4 * 9 * kMaxLines && offsetof(MOTCOM, BNORM1) == 4 * 18 * kMaxLines);
static_assert(offsetof(MOTCOM, TNORM1) == 4 * 22 * kMaxLines && offsetof(MOTCOM, RTAN2) == 4 * 29 * kMaxLines);

// The one end-point statistics record of the run.
extern MOTCOM motcom;

// Every member back to 0.
void reset_motcom();

}  // namespace harlox
