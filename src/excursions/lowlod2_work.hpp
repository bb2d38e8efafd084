// The work values of one run of the second-variant low-frequency line-load
// stage LOWLOD2: set up once per call (labels, rotations), recomputed by each
// pass of the level loop (extreme offsets, snapshot loads, per-line
// distances) and read by the section VI tables and the closing page. They
// live for one call of the stage; everything later stages read is stored in
// OUTCOM, LINCOM and EQUILB.
//
// Lengths in the case's length unit, forces in its force unit, angles in
// radians unless stated.
#pragma once

#include <cstdint>

#include "excursions/level_extremes.hpp"
#include "records/lincom.hpp"
#include "util/farray.hpp"
#include "util/ftext.hpp"
#include "util/logical.hpp"

namespace harlox {

// Statistic levels of the level loop and sides of the side loop.
inline constexpr std::int32_t kLowlod2Levels = 3;
inline constexpr std::int32_t kLowlod2StormLevel = 3;
inline constexpr std::int32_t kLowlod2PlusSide = 1;
inline constexpr std::int32_t kLowlod2MinusSide = 2;
// Weight of the high sway-yaw mode's deviation added at the storm level.
inline constexpr float kLowlod2YawCorFac = 2.0F;
// Character code of the letter that names line type 1.
inline constexpr std::int32_t kLowlod2FirstTypeLetter = 97;

// The extremes of the current level (surge and sway lengths, yaw radians)
// are the LevelExtremes.
struct Lowlod2Work : LevelExtremes {
  // --- Set up once per call of the stage ---
  FText<6> PLUMIN[2];             // side labels: "+ side", "- side"
  FText<14> CMAXMN[4];            // turnaround labels in double quotes: maximum VFx+, maximum VFy+, minimum VFx-, minimum VFy-
  FText<13> CPEAK[3];             // level labels: ' "One sigma" ', ' "Two sigma" ', "Storm extreme"
  FText<3> NUMSIG;                // the n-sigma level's word: "Two" when ONETWO is 0, else "One"
  std::int32_t SIGSEL;            // the n-sigma level reported besides the storm level: 2 when ONETWO is 0, else 1
  float YAW_COR_FAC;              // kLowlod2YawCorFac
  std::int32_t ITYP1;             // character code of the letter of line type 1 (kLowlod2FirstTypeLetter)
  FArray<float, 3, 3> ROTVES;     // trim and heel rotation (identity when both are 0), column-major
  // --- Set up at each (re)start of the level loop ---
  FArray<float, 2, 2> VESGLB;     // vessel-to-global plan rotation for the tracked body's heading
  FArray<float, 2, 2> GLBSLM;     // rotation for the direction of the mean offset: columns (cos p, -sin p), (sin p, cos p), p = VOFANG + heading
  // --- Position in the level and side loops ---
  std::int32_t LFINDEX;           // statistic level being processed: 1 one sigma, 2 two sigma, 3 storm extreme
  std::int32_t PLSMIN;            // side being processed: 1 plus, 2 minus
  logical LPRINT;                 // the current level is printed (LOWMOT non-zero and level 3 or SIGSEL)
  // --- Snapshot loads and choice of the current level ---
  FArray<float, 3> FVMAXX;        // net force at the maximum-x turnaround, global axes
  FArray<float, 3> TVMAXX;        // net moment at the maximum-x turnaround, vessel axes
  FArray<float, 3> FVMAXY;        // net force at the maximum-y turnaround, global axes
  FArray<float, 3> TVMAXY;        // net moment at the maximum-y turnaround, vessel axes
  FArray<float, 3> FVMINX;        // net force at the minimum-x turnaround, global axes
  FArray<float, 3> TVMINX;        // net moment at the minimum-x turnaround, vessel axes
  FArray<float, 3> FVMINY;        // net force at the minimum-y turnaround, global axes
  FArray<float, 3> TVMINY;        // net moment at the minimum-y turnaround, vessel axes
  FArray<float, 3> FVSIGP;        // net force at the typical n-sigma plus offset (level SIGSEL's maximum-y), global axes
  FArray<float, 3> TVSIGP;        // net moment there, vessel axes
  FArray<float, 3> FVSIGM;        // net force at the typical n-sigma minus offset (level SIGSEL's minimum-y), global axes
  FArray<float, 3> TVSIGM;        // net moment there, vessel axes
  std::int32_t IMAXID;            // label index (1-4, into CMAXMN) of the largest-load snapshot
  std::int32_t IMINID;            // label index (1-4) of the smallest-load snapshot
  FArray<float, 4> GXTRMP;        // pose of the largest-load snapshot: global x, y, heading, vertical offset
  FArray<float, 4> GXTRMM;        // pose of the smallest-load snapshot: global x, y, heading, vertical offset
  // --- Per-line distances of the current level and side ---
  FArray<float, kMaxLines> ANCDUM;  // fairlead-to-anchor distance at the extreme of the current level and side
  FArray<float, kMaxLines> ENSDMM;  // the distance at the expected (ensemble mean) extreme: storm level, after the plus side
  FArray<float, kMaxLines> ENSDMS;  // the distance at the expected extreme plus one deviation: storm level, after the plus side

  // Values of the offset and snapshot steps
  // Ratios of the energy-corrected to the linear extreme (_NLFAC) and to the
  // mode's total deviation (_RMS_NLFAC); 1.0 where no correction was made.
  float SRG_NLFAC, SWY_NLFAC, YAW_NLFAC;                    // plus-side extremes, corrected / linear
  float SRGMIN_NLFAC, SWYMIN_NLFAC, YAWMNQ_NLFAC;           // minus-side extremes, corrected / linear
  float SGMVP_NLFAC, SWMVP_NLFAC, YWMVP_NLFAC;              // plus expected extremes, corrected / linear
  float SGMVM_NLFAC, SWMVM_NLFAC, YWMVM_NLFAC;              // minus expected extremes, corrected / linear
  float SGSVP_NLFAC, SWSVP_NLFAC, YWSVP_NLFAC;              // plus expected + one deviation, corrected / linear
  float SGSVM_NLFAC, SWSVM_NLFAC, YWSVM_NLFAC;              // minus expected + one deviation, corrected / linear
  float SRG_RMS_NLFAC, SWY_RMS_NLFAC, YAW_RMS_NLFAC;        // plus-side extremes, corrected / mode deviation
  float SRGMIN_RMS_NLFAC, SWYMIN_RMS_NLFAC, YAWMNQ_RMS_NLFAC;  // minus-side extremes, corrected / mode deviation
  float SGMVP_RMS_NLFAC, SWMVP_RMS_NLFAC;                   // plus expected extremes (surge, sway), corrected / deviation
  float SGMVM_RMS_NLFAC, SWMVM_RMS_NLFAC;                   // minus expected extremes, corrected / deviation
  float SGSVP_RMS_NLFAC, SWSVP_RMS_NLFAC;                   // plus expected + one deviation, corrected / deviation
  float SGSVM_RMS_NLFAC, SWSVM_RMS_NLFAC;                   // minus expected + one deviation, corrected / deviation
  // Buoy configuration (creator 13 with IARCO 1): buoy offsets along the mean offset.
  float BYQLIB;                   // buoy offset at equilibrium, BEQRAT REQLIB
  float BSGPO, BSGMO;             // buoy offset at the plus and at the minus surge extreme
  float BSGPV, BSGMV;             // the same less BYQLIB: buoy excursions of the two extremes
  float BSGMVP, BSGMVM;           // buoy excursions at the plus and minus expected extremes (storm level)
  float BSGSVP, BSGSVM;           // buoy excursions at the plus and minus expected extremes plus one deviation
  // Poses (global x, global y, heading) of the level.
  FArray<float, 3> RVESMX;        // plus-side turnaround pose (spread mooring)
  FArray<float, 3> RVESMN;        // minus-side turnaround pose (spread mooring)
  FArray<float, 3> RNSMBM;        // pose of the plus expected extreme (storm level)
  FArray<float, 3> RNSMBS;        // pose of the plus expected extreme plus one deviation (storm level)
  std::int32_t MIN;               // table row of the last energy-correction search, carried to the next
};

}  // namespace harlox
