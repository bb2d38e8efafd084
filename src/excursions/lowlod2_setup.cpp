#include "excursions/lowlod2.hpp"

#include <cmath>

#include "excursions/snapshot_load.hpp"
#include "records/equilb.hpp"
#include "records/tpcm.hpp"
#include "util/creator_codes.hpp"
#include "util/degrees.hpp"

namespace harlox {

namespace {

// ONETWO value that reports the two-sigma level.
constexpr std::int32_t kReportTwoSigma = 0;

// The trim and heel rotation (column-major); the identity without either.
void attitude_rotation(FArray<float, 3, 3>& R) {
  const float trim = tpcm.v1.TRIMDG;
  const float heel = tpcm.v1.HEELDG;
  R.fill(0.0f);
  if (trim == 0.0f && heel == 0.0f) {
    R(1, 1) = R(2, 2) = R(3, 3) = 1.0f;
    return;
  }
  const float t = trim / kDegPerRad;
  const float h = heel / kDegPerRad;
  R(1, 1) = std::cos(t);
  R(2, 1) = std::sin(t) * std::sin(h);
  R(3, 1) = -std::sin(t) * std::cos(h);
  R(1, 2) = 0.0f;
  R(2, 2) = std::cos(h);
  R(3, 2) = std::sin(h);
  R(1, 3) = std::sin(t);
  R(2, 3) = -std::cos(t) * std::sin(h);
  R(3, 3) = std::cos(t) * std::cos(h);
}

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
  attitude_rotation(W.ROTVES);
  W.ITYP1 = kLowlod2FirstTypeLetter;
  if (tpcm.ONETWO == kReportTwoSigma) {
    W.NUMSIG = "Two";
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
  const float phi = e.VOFANG + heading;
  W.GLBSLM(1, 1) = std::cos(phi);
  W.GLBSLM(2, 1) = -std::sin(phi);
  W.GLBSLM(1, 2) = std::sin(phi);
  W.GLBSLM(2, 2) = std::cos(phi);
  e.SIG_LF_RL = 0.0f;
  e.SIG_LF_PT = 0.0f;
}

}  // namespace harlox
