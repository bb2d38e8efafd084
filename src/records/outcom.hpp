// The record OUTCOM: results handed from one analysis stage to the next: the
// mean line state of the static equilibrium, the low-frequency excursion
// loads, the wave-frequency line dynamics and line-load statistics, and the
// values the summary and the reports read back. Each stage overwrites the
// slots it owns and never clears the others.
//
// Indexes, first index fastest:
// - node: 1..kMaxNodes, node 1 at the fairlead, node NELEM + 1 at the anchor end;
// - line: 1..kMaxLines;
// - case: the offset case, 1..kOffsetCases: 1 one-sigma, 2 two-sigma,
//   3 storm extreme, 4 mean (kOffsetCaseMean; the static equilibrium stores
//   the mean state there), 5 and 6 as the writing stage fixes;
// - side: 1..kExcursionSides, the two sides of the low-frequency excursion;
//   the mean state is stored on both sides (node tables on side 1 only);
// - jN: an index of extent N whose meaning the writing stage fixes.
// Forces and tensions in the case's force unit, lengths in its length unit,
// angles in radians. The record is large (about 6.5 MB) and lives in static
// storage only: never make a copy of it on the stack.
#pragma once

#include <cstddef>
#include <type_traits>

#include "records/lincom.hpp"
#include "util/farray.hpp"

namespace harlox {

// Offset cases of the analysis run, in every stage and record.
inline constexpr int kOffsetCases = 6;
inline constexpr int kOffsetCaseOneSigma = 1;
inline constexpr int kOffsetCaseTwoSigma = 2;
inline constexpr int kOffsetCaseStormExtreme = 3;
inline constexpr int kOffsetCaseMean = 4;
// Sides of the low-frequency excursion.
inline constexpr int kExcursionSides = 2;

struct OUTCOM {
  FArray<float, kMaxNodes, kMaxLines, kOffsetCases, kExcursionSides> TQSRANI; // per node, line, case, side: node form of TQSRAN; reserved, no operation uses it
  FArray<float, kMaxNodes, kMaxLines, kOffsetCases, kExcursionSides> TMEANI;  // per node, line, case, side: tension at each node, force; case 4 side 1 is the mean state
  FArray<float, kMaxNodes, kMaxLines, kOffsetCases> THDELPI;                  // per node, line, case: node form of THDELP
  FArray<float, kMaxNodes, kMaxLines, kOffsetCases> THDELMI;                  // per node, line, case: node form of THDELM
  FArray<float, kMaxNodes, kMaxLines, kOffsetCases, kExcursionSides> NODE_T;  // per node, line, case, side: tangent of the line slope at each node (node 1 = top)
  FArray<float, kMaxNodes, kMaxLines, kOffsetCases, kExcursionSides> NODE_X;  // per node, line, case, side: horizontal node distance from the anchor in the line plane, length
  FArray<float, kMaxNodes, kMaxLines, kOffsetCases, kExcursionSides> NODE_Y;  // per node, line, case, side: node offset out of the line plane, length
  FArray<float, kMaxNodes, kMaxLines, kOffsetCases, kExcursionSides> NODE_Z;  // per node, line, case, side: node height above the anchor, length
  FArray<float, kMaxLines, kOffsetCases, kExcursionSides> RLOVAR;             // per line, case, side: horizontal fairlead-to-anchor distance, length; the static stage stores it at the final pose in case 4, both sides
  FArray<float, kMaxLines, kOffsetCases, kExcursionSides> DZTOTL;             // per line, case, side: vertical span, fairlead above anchor end, length; case 4 set by the line tables
  FArray<float, kMaxLines> TMEAN;                                             // per line: mean upper-end (top) tension, force
  FArray<float, kMaxLines> BMEAN;                                             // per line: mean lower-end (anchor-end) tension, force
  FArray<float, kMaxLines, kOffsetCases, kExcursionSides> TQSRAN;             // per line, case, side: quasi-static top tension at the low-frequency excursion, force
  FArray<float, kMaxLines, kOffsetCases, kExcursionSides> BQSRAN;             // per line, case, side: quasi-static bottom tension at the low-frequency excursion, force
  FArray<float, kMaxLines, kOffsetCases, kExcursionSides> H_MEAN;             // per line, case, side: horizontal load, force; case 4 the mean state
  FArray<float, kMaxLines, kOffsetCases, kExcursionSides> TOPANG_MEAN;        // per line, case, side: upper-end angle, radians; case 4 the mean state
  FArray<float, kMaxLines, 6> THDELP;                                         // per line, j6: wave-frequency fairlead tension by statistic level, force
  FArray<float, kMaxLines, 6> BHDELP;                                         // per line, level: wave-frequency anchor-end tension increase amplitude, force
  FArray<float, kMaxLines, 6> THDELM;                                         // per line, level: wave-frequency fairlead tension decrease amplitude, force
  FArray<float, kMaxLines, 6> BHDELM;                                         // per line, level: wave-frequency anchor-end tension decrease amplitude, force
  FArray<float, kMaxLines, 6> TLFSNP;                                         // per line, j6: reserved; no operation uses it
  FArray<float, kMaxLines, 6> BLFSNP;                                         // per line, j6: reserved; no operation uses it
  FArray<float, kMaxLines, 6> TQSSNP;                                         // per line, level: top tension at the level's second (minimum-load) snapshot, force
  FArray<float, kMaxLines, 6> BQSSNP;                                         // per line, level: bottom tension at the level's second (minimum-load) snapshot, force
  FArray<float, kMaxLines> TOP_HINGAX_MEAN;                                   // per line: reserved; no operation uses it
  FArray<float, kMaxLines, kOffsetCases, kExcursionSides> TOP_HINGAX_LO;      // per line, case, side: reserved; the excursion stage writes none
  FArray<float, kMaxLines> TOP_HINGAY_MEAN;                                   // per line: mean top angle, radians from the horizontal
  FArray<float, kMaxLines, kOffsetCases, kExcursionSides> TOP_HINGAY_LO;      // per line, case, side: mean top angle minus the top angle at the excursion, radians
  FArray<float, kMaxLines> TOP_HINGAZ_MEAN;                                   // per line: reserved; no operation uses it
  FArray<float, kMaxLines, kOffsetCases, kExcursionSides> TOP_HINGAZ_LO;      // per line, case, side: reserved; no operation uses it
  FArray<float, kMaxLines, 6> TMIN0;                                          // per line, level: lowest admissible top-end minimum load, force
  FArray<float, kMaxLines, 6> BMIN0;                                          // per line, level: lowest admissible bottom-end minimum load, force
  FArray<float, kMaxLines, 6> TMIN0_XCLDAT;                                   // per line, level: TMIN0 as kept for the summary (written when LRANPT), force
  FArray<float, kMaxLines, 6> BMIN0_XCLDAT;                                   // per line, level: BMIN0 as kept for the summary (written when LRANPT), force
  FArray<float, kMaxNodes, kMaxLines> TPRMSPI;                                // per node, line: wave-frequency node tension variance (zeroth moment, summed over headings), plus side, force^2
  FArray<float, kMaxNodes, kMaxLines> TPRATPI;                                // per node, line: second moment of the node tension spectrum (rate variance), plus side, force^2/s^2
  FArray<float, kMaxNodes, kMaxLines> TPRMSMI;                                // per node, line: wave-frequency node tension variance, minus side, force^2
  FArray<float, kMaxNodes, kMaxLines> TPRATMI;                                // per node, line: second moment of the node tension spectrum, minus side, force^2/s^2
  FArray<float, kMaxLines> TPRMSP;                                            // per line: wave-frequency RMS of the top tension, plus side, force (a variance during the stage)
  FArray<float, kMaxLines> TPRATP;                                            // per line: RMS of the top tension rate, plus side, force/s
  FArray<float, kMaxLines> BTRMSP;                                            // per line: wave-frequency RMS of the bottom tension, plus side, force
  FArray<float, kMaxLines> BTRATP;                                            // per line: RMS of the bottom tension rate, plus side, force/s
  FArray<float, kMaxLines> TPRMSM;                                            // per line: wave-frequency RMS of the top tension, minus side, force
  FArray<float, kMaxLines> TPRATM;                                            // per line: RMS of the top tension rate, minus side, force/s
  FArray<float, kMaxLines> BTRMSM;                                            // per line: wave-frequency RMS of the bottom tension, minus side, force
  FArray<float, kMaxLines> BTRATM;                                            // per line: RMS of the bottom tension rate, minus side, force/s
  FArray<float, 4, 3> GXMAXQ;                                                 // per j4, j3: low-frequency offset extremes
  FArray<float, 4, 3> GXMINQ;                                                 // per j4, j3: low-frequency offset extremes
  FArray<float, 4, 3> GYMAXQ;                                                 // per j4, j3: low-frequency offset extremes
  FArray<float, 4, 3> GYMINQ;                                                 // per j4, j3: low-frequency offset extremes
  FArray<float, 4, 3> GRMAX;                                                  // per component, level: pose at the plus mode-1 extreme in global axes (x, y, heading, pull-down)
  FArray<float, 4, 3> GRMIN;                                                  // per component, level: pose at the minus mode-1 extreme, as GRMAX
  FArray<float, 4, 3> GPMAX;                                                  // per component, level: pose at the plus mode-2 extreme, as GRMAX
  FArray<float, 4, 3> GPMIN;                                                  // per component, level: pose at the minus mode-2 extreme, as GRMAX
  FArray<float, 3> YAWMAX;                                                    // per level: extreme heading on the plus side, radians
  FArray<float, 3> YAWMIN;                                                    // per level: extreme heading on the minus side, radians
  FArray<float, 3> BXMAX;                                                     // per j3: printed and passed on by the excursion stage and the summary
  FArray<float, 3> BYMAX;                                                     // per j3: printed and passed on by the excursion stage and the summary
  FArray<float, 3> BXMIN;                                                     // per j3: printed and passed on by the excursion stage and the summary
  FArray<float, 3> BYMIN;                                                     // per j3: printed and passed on by the excursion stage and the summary
  float FXMEAN;                                                               // mean vessel load x
  float FYMEAN;                                                               // mean vessel load y
  float FZMEAN;                                                               // mean vessel load z
  float TXMEAN;                                                               // mean vessel moment x
  float TYMEAN;                                                               // mean vessel moment y
  float TZMEAN;                                                               // mean vessel moment z
  float FZMEN0;                                                               // vertical mooring force at the still-water start pose, along the deck's vertical (trim and heel), force
  FArray<float, 6, 13> LFVARR;                                                // per j6, j13: low-frequency vessel-load statistics (13 load components)
  FArray<float, 6, 3, 13> WFVARR;                                             // per j6, j3, j13: wave-frequency vessel-load statistics (13 load components)
  FArray<float, kMaxLines, 6, 6, kExcursionSides> HFLNLD;                     // per line, j6, j6, side: combined line loads (mean, low- and wave-frequency)
  FArray<float, kMaxLines, 6, 6, kExcursionSides> NTLNLD;                     // per line, j6, j6, side: value of the line dynamics (meaning theirs)
  FArray<float, kMaxNodes, kMaxLines, 6, 6, kExcursionSides> HFLNLDI;         // per node, line, j6, j6, side: node form of HFLNLD
  FArray<float, kMaxNodes, kMaxLines, 6, 6> NODE_HF_TG_MOT;                   // per node, line, offset case, statistic level: wave-frequency motion amplitude of the node along the line tangent, length
  FArray<float, kMaxNodes, kMaxLines, 6, 6> NODE_HF_TG_PH;                    // per node, line, j6, j6: value of the line dynamics (meaning theirs)
  FArray<float, kMaxNodes, kMaxLines, 6, 6> NODE_HF_ADA_MOT;                  // per node, line, offset case, statistic level: wave-frequency motion amplitude of the node along the in-plane normal, length
  FArray<float, kMaxNodes, kMaxLines, 6, 6> NODE_HF_ADA_PH;                   // per node, line, j6, j6: value of the line dynamics (meaning theirs)
  FArray<float, kMaxLines, 6, 6> TOPMIN;                                      // per line, j6, j6: value of the line dynamics (meaning theirs)
  FArray<float, kMaxLines, 6, 6> BOTMIN;                                      // per line, j6, j6: value of the line dynamics (meaning theirs)
  FArray<float, kMaxNodes, kMaxLines, 6, 6> TOPMINI;                          // per node, line, j6, j6: reserved; no operation uses it
  FArray<float, kMaxNodes, kMaxLines, 6, 6> BOTMINI;                          // per node, line, j6, j6: reserved; no operation uses it
  FArray<float, kMaxLines, 6, 6, kExcursionSides> HF_HINGE_VAX;               // per line, case, hinge level 1-3 (of 6), side: wave-frequency fairlead hinge angle amplitude about x, radians (level factor 1, 2, GAUSFK x RMS)
  FArray<float, kMaxLines, 6, 6, kExcursionSides> HF_HINGE_VAY;               // per line, case, hinge level 1-3 (of 6), side: wave-frequency fairlead hinge angle amplitude about y, radians
  FArray<float, kMaxLines, 6, 6, kExcursionSides> HF_HINGE_VAZ;               // per line, case, hinge level 1-3 (of 6), side: wave-frequency fairlead hinge angle amplitude about z, radians
  FArray<float, kMaxLines, 6, 6, kExcursionSides> HF_CAT_VAX;                 // per line, case, hinge level 1-3 (of 6), side: wave-frequency catenary swing angle amplitude on the hinge x axis, radians
  FArray<float, kMaxLines, 6, 6, kExcursionSides> HF_CAT_VAY;                 // per line, case, hinge level 1-3 (of 6), side: wave-frequency in-plane catenary angle amplitude (the level's own RMS), radians
  FArray<float, kMaxLines, 6, 6, kExcursionSides> HF_CAT_VAZ;                 // per line, case, hinge level 1-3 (of 6), side: wave-frequency catenary swing angle amplitude on the hinge z axis, radians
  FArray<float, kMaxLines, 6, 6, kExcursionSides> HF_CAT_HNGY;                // per line, case, hinge level 1-3 (of 6), side: RMS of the in-plane catenary angle, radians; side 1 only, no level factor
  FArray<float, kMaxLines, 6, 6, kExcursionSides> NET_HNGY;                   // per line, case, hinge level 1-3 (of 6), side: RMS of the total angle about y (catenary + hinge), radians; side 1 only
  FArray<float, kMaxLines> CROS_COFX;                                         // per line: correlation coefficient of the catenary swing and the hinge angle about x, -1 to 1 (0 when either is 0)
  FArray<float, kMaxLines> CROS_COFZ;                                         // per line: correlation coefficient of the catenary swing and the hinge angle about z, -1 to 1 (0 when either is 0)
  FArray<float, kMaxLines, 6> CROS_COFY;                                      // per line, hinge level 1-3: correlation coefficient of the in-plane catenary angle and the hinge angle about y
  FArray<float, kMaxLines> HNGX_RMS;                                          // per line: wave-frequency RMS of the fairlead hinge angle about x, radians
  FArray<float, kMaxLines> HNGY_RMS;                                          // per line: wave-frequency RMS of the fairlead hinge angle about y, radians
  FArray<float, kMaxLines> HNGZ_RMS;                                          // per line: wave-frequency RMS of the fairlead hinge angle about z, radians
  FArray<float, kMaxLines> ADA_RMS;                                           // per line: wave-frequency RMS of the relative axial end motion, length
  FArray<float, kMaxLines> CATX_RMS;                                          // per line: wave-frequency RMS of the catenary swing angle on the hinge x axis, radians
  FArray<float, kMaxLines> CATZ_RMS;                                          // per line: wave-frequency RMS of the catenary swing angle on the hinge z axis, radians
  FArray<float, kMaxLines> NET_HNGX_RMS;                                      // per line: wave-frequency RMS of the total angle about x (catenary + hinge), radians; no stage sets it (stays 0)
  FArray<float, kMaxLines> NET_HNGZ_RMS;                                      // per line: wave-frequency RMS of the total angle about z (catenary + hinge), radians; no stage sets it (stays 0)
  FArray<float, kMaxLines> XCAT_X_RMS;                                        // per line: wave-frequency RMS of the catenary share of the fairlead motion along the hinge x axis, length; no stage sets it (stays 0)
  FArray<float, kMaxLines> XCAT_Z_RMS;                                        // per line: wave-frequency RMS of the catenary share of the fairlead motion along the hinge z axis, length; no stage sets it (stays 0)
  FArray<float, kMaxLines, 6> CATY_RMS;                                       // per line, hinge level 1-3: wave-frequency RMS of the in-plane catenary angle, radians
  FArray<float, kMaxLines, 6> NET_HNGY_RMS;                                   // per line, hinge level 1-3: wave-frequency RMS of the total angle about y (catenary + hinge), radians
  FArray<float, kMaxLines, 6> XCAT_Y_RMS;                                     // per line, hinge level 1-3: wave-frequency RMS of the catenary share of the axial fairlead motion, length
  FArray<float, kMaxLines> HNGX_RMSDOT;                                       // per line: RMS of the rate of the fairlead hinge angle about x, radians
  FArray<float, kMaxLines> HNGY_RMSDOT;                                       // per line: RMS of the rate of the fairlead hinge angle about y, radians
  FArray<float, kMaxLines> HNGZ_RMSDOT;                                       // per line: RMS of the rate of the fairlead hinge angle about z, radians
  FArray<float, kMaxLines> ADA_RMSDOT;                                        // per line: RMS of the rate of the relative axial end motion, length
  FArray<float, kMaxLines> CATX_RMSDOT;                                       // per line: RMS of the rate of the catenary swing angle on the hinge x axis, radians
  FArray<float, kMaxLines> CATZ_RMSDOT;                                       // per line: RMS of the rate of the catenary swing angle on the hinge z axis, radians
  FArray<float, kMaxLines> NET_HNGX_RMSDOT;                                   // per line: RMS of the rate of the total angle about x (catenary + hinge), radians/s; no stage sets it (stays 0)
  FArray<float, kMaxLines> NET_HNGZ_RMSDOT;                                   // per line: RMS of the rate of the total angle about z (catenary + hinge), radians/s; no stage sets it (stays 0)
  FArray<float, kMaxLines> XCAT_X_RMSDOT;                                     // per line: RMS of the rate of the catenary share of the fairlead motion along the hinge x axis, length/s; no stage sets it (stays 0)
  FArray<float, kMaxLines> XCAT_Z_RMSDOT;                                     // per line: RMS of the rate of the catenary share of the fairlead motion along the hinge z axis, length/s; no stage sets it (stays 0)
  FArray<float, kMaxLines, 6> CATY_RMSDOT;                                    // per line, hinge level 1-3: RMS of the rate of the in-plane catenary angle, radians
  FArray<float, kMaxLines, 6> NET_HNGY_RMSDOT;                                // per line, hinge level 1-3: RMS of the rate of the total angle about y (catenary + hinge), radians
  FArray<float, kMaxLines, 6> XCAT_Y_RMSDOT;                                  // per line, hinge level 1-3: RMS of the rate of the catenary share of the axial fairlead motion, length
  FArray<float, kMaxLines> HNGX_BW;                                           // per line: spectral bandwidth, Hz, of the fairlead hinge angle about x, radians
  FArray<float, kMaxLines> HNGY_BW;                                           // per line: spectral bandwidth, Hz, of the fairlead hinge angle about y, radians
  FArray<float, kMaxLines> HNGZ_BW;                                           // per line: spectral bandwidth, Hz, of the fairlead hinge angle about z, radians
  FArray<float, kMaxLines> ADA_BW;                                            // per line: spectral bandwidth, Hz, of the relative axial end motion, length
  FArray<float, kMaxLines> CATX_BW;                                           // per line: spectral bandwidth, Hz, of the catenary swing angle on the hinge x axis, radians
  FArray<float, kMaxLines> CATZ_BW;                                           // per line: spectral bandwidth, Hz, of the catenary swing angle on the hinge z axis, radians
  FArray<float, kMaxLines> NET_HNGX_BW;                                       // per line: spectral bandwidth, Hz, of the total angle about x (catenary + hinge); no stage sets it (stays 0)
  FArray<float, kMaxLines> NET_HNGZ_BW;                                       // per line: spectral bandwidth, Hz, of the total angle about z (catenary + hinge); no stage sets it (stays 0)
  FArray<float, kMaxLines> XCAT_X_BW;                                         // per line: spectral bandwidth, Hz, of the catenary share of the fairlead motion along the hinge x axis; no stage sets it (stays 0)
  FArray<float, kMaxLines> XCAT_Z_BW;                                         // per line: spectral bandwidth, Hz, of the catenary share of the fairlead motion along the hinge z axis; no stage sets it (stays 0)
  FArray<float, kMaxLines, 6> CATY_BW;                                        // per line, hinge level 1-3: spectral bandwidth, Hz, of the in-plane catenary angle, radians
  FArray<float, kMaxLines, 6> NET_HNGY_BW;                                    // per line, hinge level 1-3: spectral bandwidth, Hz, of the total angle about y (catenary + hinge), radians
  FArray<float, kMaxLines, 6> XCAT_Y_BW;                                      // per line, hinge level 1-3: spectral bandwidth, Hz, of the catenary share of the axial fairlead motion, length
  FArray<float, kMaxLines> HNGX_TP;                                           // per line: peak period, s, of the fairlead hinge angle about x, radians
  FArray<float, kMaxLines> HNGY_TP;                                           // per line: peak period, s, of the fairlead hinge angle about y, radians
  FArray<float, kMaxLines> HNGZ_TP;                                           // per line: peak period, s, of the fairlead hinge angle about z, radians
  FArray<float, kMaxLines> ADA_TP;                                            // per line: peak period, s, of the relative axial end motion, length
  FArray<float, kMaxLines> CATX_TP;                                           // per line: peak period, s, of the catenary swing angle on the hinge x axis, radians
  FArray<float, kMaxLines> CATZ_TP;                                           // per line: peak period, s, of the catenary swing angle on the hinge z axis, radians
  FArray<float, kMaxLines> NET_HNGX_TP;                                       // per line: peak period, s, of the total angle about x (catenary + hinge); no stage sets it (stays 0)
  FArray<float, kMaxLines> NET_HNGZ_TP;                                       // per line: peak period, s, of the total angle about z (catenary + hinge); no stage sets it (stays 0)
  FArray<float, kMaxLines> XCAT_X_TP;                                         // per line: peak period, s, of the catenary share of the fairlead motion along the hinge x axis; no stage sets it (stays 0)
  FArray<float, kMaxLines> XCAT_Z_TP;                                         // per line: peak period, s, of the catenary share of the fairlead motion along the hinge z axis; no stage sets it (stays 0)
  FArray<float, kMaxLines, 6> CATY_TP;                                        // per line, hinge level 1-3: peak period, s, of the in-plane catenary angle, radians
  FArray<float, kMaxLines, 6> NET_HNGY_TP;                                    // per line, hinge level 1-3: peak period, s, of the total angle about y (catenary + hinge), radians
  FArray<float, kMaxLines, 6> XCAT_Y_TP;                                      // per line, hinge level 1-3: peak period, s, of the catenary share of the axial fairlead motion, length
  float OUTCOM_LAST;                                                          // end marker, not used

  // FXMEAN, FYMEAN and FZMEAN as one vector.
  float* FVMEAN() { return &FXMEAN; }
  const float* FVMEAN() const { return &FXMEAN; }
  // TXMEAN, TYMEAN and TZMEAN as one vector.
  float* TVMEAN() { return &TXMEAN; }
  const float* TVMEAN() const { return &TXMEAN; }
};

// Words of the record.
inline constexpr std::size_t kOutcomWords = 1632584;
static_assert(std::is_standard_layout_v<OUTCOM> && std::is_trivially_copyable_v<OUTCOM>);
static_assert(sizeof(OUTCOM) == 4 * kOutcomWords);
static_assert(offsetof(OUTCOM, FYMEAN) == offsetof(OUTCOM, FXMEAN) + 4 &&
              offsetof(OUTCOM, FZMEAN) == offsetof(OUTCOM, FXMEAN) + 8 &&
              offsetof(OUTCOM, TXMEAN) == offsetof(OUTCOM, FXMEAN) + 12 &&
              offsetof(OUTCOM, TYMEAN) == offsetof(OUTCOM, TXMEAN) + 4 &&
              offsetof(OUTCOM, TZMEAN) == offsetof(OUTCOM, TXMEAN) + 8);
static_assert(offsetof(OUTCOM, OUTCOM_LAST) == 4 * (kOutcomWords - 1));

// The one results record of the run.
extern OUTCOM outcom;

// Every member back to 0.
void reset_outcom();

}  // namespace harlox
