// The working values of one call of the summary WRTXCL: the units and
// flags of its three files, the algorithm block in work with its peak-level
// selection, and the values one row group leaves for later row groups of
// the same block. Nothing in it survives the call.
#pragma once

#include <cstdint>
#include <string_view>

namespace harlox {

inline constexpr char kXclTab = '\t';        // the only field separator of the summary files
inline constexpr float kXclTwoPi = 6.283185f;    // zero up-crossing period = 2 pi sigma / sigma of the rate

struct XclWork {
  // ==== Frame (files, blocks, peak-level selection) ====
  float CFAC = 1;                  // load scale: g for metric cases with LFBASIN 1 (tons to kN), else 1
  std::int32_t IOUNT2 = 21;        // summary unit: 21 ("XCLDAT.ktxt") or IUNIT
  std::int32_t IOUNT3 = 123;       // node-motion unit: 123 ("Node_Motn.ktxt") or IUNIT
  std::int32_t IOUNT4 = 124;       // hinge-angle unit: 124 ("Hinge_Motn.ktxt") or IUNIT
  bool WRITE_NODE_MOTN = false;    // the node-motion file is written in this call
  bool WRITE_HINGE_MOTN = false;   // the hinge-angle file is written in this call
  std::int32_t NALG = 3;           // algorithm blocks: 2 when LBOUND is 1, else 3
  std::int32_t IALG = 1;           // block in work, 1 to NALG
  std::int32_t LBNDQ = 0;          // algorithm code of the block: LBOUND, then 6, then 1
  std::int32_t SIGSEL = 2;         // n of the n-sigma algorithms: 2 when ONETWO is 0, else 1
  std::int32_t LFPKID = 3;         // low-frequency level of the net motion extremes
  std::int32_t WFPKID = 3;         // wave-frequency level of the net load extremes
  float WFPKFC = 0;                // wave-frequency peak factor of the net extremes
  std::int32_t MSNPXP_WF = 1;      // low-frequency snapshot column of the positive x side
  std::int32_t MSNPXM_WF = 3;      // ... negative x side
  std::int32_t MSNPYP_WF = 2;      // ... positive y side
  std::int32_t MSNPYM_WF = 4;      // ... negative y side

  // ==== Left by the vessel motion rows (read by the hinge section) ====
  float HACX_LO_SIG = 0;  // Gx low-frequency sigma
  float HACX_LO_MAX = 0;  // Gx low-frequency maximum minus the mean
  float HACX_LO_MIN = 0;  // Gx low-frequency minimum minus the mean
  float HACY_LO_SIG = 0;  // the same for Gy
  float HACY_LO_MAX = 0;
  float HACY_LO_MIN = 0;
  float GSIG_YAW_LF = 0;  // yaw low-frequency sigma, radians
  float GMAX_YAW_LF = 0;  // yaw low-frequency maximum minus the mean heading, radians
  float GMIN_YAW_LF = 0;  // yaw low-frequency minimum minus the mean heading, radians

  // ==== Left by the vessel motion rows (read by the line load rows) ====
  float DZ_TENDN_FLEXQ = 0;  // tendon set-down under current (0 unless computed)

  // ==== Left by the vessel motion rows (read by the relative motion rows) ====
  float MEANMOON = 0;    // vertical mean at the hull's reference point, shifted by set-down and suction
  float GSIGLFMOON = 0;  // its low-frequency sigma
  float MAXMOON = 0;     // its maximum
  float MINMOON = 0;     // its minimum

  // ==== Further members: add below, in the section of the row group that sets them ====
};

// The twelve fields of a statistics row, in column order.
struct XclRow {
  float mean = 0, lf_rms = 0, wf_rms = 0, bandwidth = 0, spec_peak = 0, zero_up = 0;
  float net_rms = 0, lf_max = 0, lf_min = 0, wf_max = 0, net_max = 0, net_min = 0;
};

// A statistics row of the summary file: a blank, the label at its own
// length, then the twelve fields (F12.2, the bandwidth F12.4), each after a
// tab, none at the end; the extremes held about the mean (hold_mean).
void write_xcl_row(std::int32_t unit, std::string_view label, const XclRow& row);
// The line-number variant: the number in 3 characters after the label, and
// one more tab after the twelfth field.
void write_xcl_line_row(std::int32_t unit, std::string_view label, std::int32_t line, const XclRow& row);
// A row of the hinge-angle file, laid out as write_xcl_row's: its extremes
// are variations from the mean (the minus one a magnitude), written as given.
void write_hinge_row(std::int32_t unit, std::string_view label, const XclRow& row);

// The row groups of a block, in the order WRTXCL calls them.
void write_vessel_motion_rows(XclWork& w);    // "Gx" ... "Yaw", tendon set-down
void write_vessel_load_rows(XclWork& w);      // "VFx" ... "VMxy"
void write_line_load_rows(XclWork& w);        // "Fairlead" rows, or NODEI with the node-motion tables
void write_hinge_section(XclWork& w);         // the block's section of "Hinge_Motn.ktxt"
void write_relative_motion_rows(XclWork& w);  // "RelBow", "RelMoon", "RelMoorCentr"
void write_acceleration_rows(XclWork& w);     // the acceleration rows

// The summary stage: the three files, header, blocks, pause, closing.
void WRTXCL();

}  // namespace harlox
