/*
 * Prepares the second-variant line-load stage's work values that its tables read: one routine sets
 * the captions, the trim and heel rotation and the reported sigma level, the other the plan
 * rotations at the buoy's or vessel's heading.
 */
#include "excursions/lowlod2.hpp"

#include <cmath>

#include "excursions/snapshot_load.hpp"
#include "records/equilb.hpp"
#include "records/tpcm.hpp"
#include "util/creator_codes.hpp"
#include "util/trim_heel.hpp"

namespace harlox {

namespace {

// ONETWO value that reports the two-sigma level.
constexpr std::int32_t kReportTwoSigma = 0;

}  // namespace

void lowlod2_labels_and_attitude(Lowlod2Work& W) {
  W.PLUMIN[0] = "+ side";
  W.PLUMIN[1] = "- side";
  W.CMAXMN[0] = "\"maximum VFx+\"";
  W.CMAXMN[1] = "\"maximum VFy+\"";
  W.CMAXMN[2] = "\"minimum VFx-\"";
  W.CMAXMN[3] = "\"minimum VFy-\"";
  W.CPEAK[0] = " \"One sigma\" ";
  W.CPEAK[1] = " \"Two sigma\" ";
  W.CPEAK[2] = "Storm extreme";
  W.YAW_COR_FAC = kLowlod2YawCorFac;
  const TrimHeel tilt = trim_heel(tpcm.v1.TRIMDG, tpcm.v1.HEELDG);
  for (int k = 0; k < 9; ++k) W.ROTVES.data()[k] = tilt.R[k];
  W.ITYP1 = kLowlod2FirstTypeLetter;
  if (tpcm.ONETWO == kReportTwoSigma) {
    W.NUMSIG = "Two";
    // SIGSEL also picks the record column for the sigma rows of the closing page, so it has to
    // change together with NUMSIG.
    W.SIGSEL = 2;
  } else {
    W.NUMSIG = "One";
    W.SIGSEL = 1;
  }
}

void lowlod2_level_loop_frame(Lowlod2Work& W) {
  EQUILB& e = equilb;
  const bool buoy = tpcm.CREATR == kCreatorCalmBuoy && tpcm.v1.IARCO == 1;
  const float heading = buoy ? e.BUYNGL : e.VESANG;
  V_G_ROTMAT(W.VESGLB.data(), heading);
  // GLBSLM turns global x, y into axes rotated by phi: at 90 degrees, (1, 0) becomes (0, -1).
  const float phi = e.VOFANG + heading;
  W.GLBSLM(1, 1) = std::cos(phi);
  W.GLBSLM(2, 1) = -std::sin(phi);
  W.GLBSLM(1, 2) = std::sin(phi);
  W.GLBSLM(2, 2) = std::cos(phi);
  e.SIG_LF_RL = 0.0f;
  e.SIG_LF_PT = 0.0f;
}

}  // namespace harlox
