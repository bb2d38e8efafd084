// The low-frequency extreme-load stage of the report: the extreme offsets of
// the vessel at the one-sigma, two-sigma and storm levels (with the storm
// ensemble levels 5 and 6), the quasi-static snapshots of the mooring at
// those offsets, the extreme line loads along each line, report section VI
// (VIa the line loads, VIb the net vessel loads) and the envelope records.
// Every extreme is stored in OUTCOM and LINCOM by low-frequency case, where
// the wave-frequency stages and the summary read it.
//
// Levels (the case index of OUTCOM and LINCOM): 1 one sigma, 2 two sigma,
// 3 storm extreme, 4 mean offset, 5 storm ensemble mean, 6 storm ensemble
// mean plus one standard deviation. Sides: 1 "+ side" (the larger load after
// the final ordering), 2 "- side". Turnarounds: 1 maximum VFx+, 2 maximum
// VFy+, 3 minimum VFx-, 4 minimum VFy-.
#pragma once

#include <cstdint>

#include "excursions/level_extremes.hpp"
#include "util/farray.hpp"
#include "util/logical.hpp"

namespace harlox {

// The whole stage: no arguments, everything through the shared records. The
// report stage calls it once per run with LOWMOT non-zero, after its own
// sections, with the report unit IUNIT (and, when the envelope file is
// written, unit 124) open.
void LOWLOD();

// The values the steps of one call share; the extremes of the current level
// (surge and sway length, yaw radians) are the LevelExtremes.
struct LowlodWork : LevelExtremes {
  logical LEGACY;          // legacy surge/sway normal-mode processing (TPCM LEGACY_ID non-zero)
  logical SPREAD;          // spread mooring (not a single-point mooring)
  float XNM_TO_XGLOB_ANG;  // angle from normal-mode axes to global axes, radians
  float YAW_COR_FAC;       // weight of the yaw term in the excursions (2.0)
  std::int32_t SIGSEL;     // printed sigma level: 1 or 2
  FArray<float, 3, 3> ROTVES;  // trim-heel matrix (column-major), identity without trim and heel
  // Mode deviations by force component (1 total .. 13 second-swell drag), length
  // (mode 2 already scaled by the net arm); locals, never a view of EQUILB.
  FArray<float, 13> SIG_SURGE;  // mode 1
  FArray<float, 13> SIG_LOW;    // mode 2
  FArray<float, 13> SIG_HIGH;   // mode 3
  FArray<float, 13> F_MAG;      // force magnitude per component
  FArray<float, 13> PHIF_V;     // force direction per component, vessel axes, radians
  FArray<float, 13> PHIF_NM;    // force direction per component, normal-mode axes, radians
  float XNM_PARITY;             // principal-axis parity of the envelope: +1 or -1
  // The nonlinear factors of the current level: corrected extreme over the
  // mode's total deviation, 1.0 where no correction applies.
  float SRG_RMS_NLFAC, SWY_RMS_NLFAC, YAW_RMS_NLFAC, SRGMIN_RMS_NLFAC, SWYMIN_RMS_NLFAC, YAWMNQ_RMS_NLFAC;
  float SGMVP_RMS_NLFAC, SWMVP_RMS_NLFAC, YWMVP_RMS_NLFAC, SGMVM_RMS_NLFAC, SWMVM_RMS_NLFAC, YWMVM_RMS_NLFAC;
  float SGSVP_RMS_NLFAC, SWSVP_RMS_NLFAC, YWSVP_RMS_NLFAC, SGSVM_RMS_NLFAC, SWSVM_RMS_NLFAC, YWSVM_RMS_NLFAC;
  // Turnaround poses of the current level (x, y, heading, vertical) and their load measures.
  FArray<float, 4, 4> POSE;       // (component, turnaround)
  FArray<float, 6, 4> LOADS;      // net mooring load at each turnaround (Fx, Fy, Fz, Mx, My, Mz)
  FArray<float, 4> MEASURE;       // Fx^2 + Fy^2 (+ Fz^2) per turnaround
  std::int32_t MAX_SNAP;          // turnaround of the maximum-load snapshot
  std::int32_t MIN_SNAP;          // turnaround of the minimum-load snapshot
  FArray<float, 6, 4, 3> LEVEL_LOADS;  // the turnaround loads of levels 1-3 (component, turnaround, level)
  FArray<float, 150> LATERAL;      // per line: lateral fairlead offset at turnaround 1 (single-point legacy), length
  FArray<float, 150> LATERAL_MIN;  // per line: the same at turnaround 3, length
};

namespace lowlod_steps {

// Fills the stage's set-up values (step 1 of the stage): flags, angle,
// trim-heel matrix, the three 13-component deviation arrays and the force
// table.
void set_up(LowlodWork& w);

// The linear extremes of LEVEL (1-3) into the work values, all factors 1.0.
void linear_extremes(LowlodWork& w, std::int32_t LEVEL);

// The extremes of LEVEL after linear_extremes: the single-point legacy
// branch or the general one, with the energy correction, the nonlinear
// factors, the bounding region, the turnaround poses and the mode extremes
// (OUTCOM GXMAXQ .. BYMIN, YAWMAX, YAWMIN, GRMAX .. GPMIN).
void level_extremes(LowlodWork& w, std::int32_t LEVEL);

// The four turnaround snapshots of LEVEL: mooring loads (with the current on
// the lines and the user forces), the snapshot load table, the line states
// at each turnaround and the maximum-load and minimum-load snapshots. The
// spar and the tension-leg platform without legs are evaluated in six
// degrees of freedom at the offset pose with its pull-down and tilt (the
// platform's turnaround becomes the equilibrium pose found); every other
// product in the plane.
void take_snapshots(LowlodWork& w, std::int32_t LEVEL);

// A line whose plan direction points against the excursion (COS_THETA < 0)
// takes its side-1 excursion EXC1 on side 2 and its side-2 excursion on
// side 1.
void exchange_when_against(float COS_THETA, float& EXC1, float& EXC2);

// The fairlead-anchor distance raised to the smaller of the first two table
// separations of the line type plus 0.1 when below it.
float bounded_distance(float DIST, float SEP1, float SEP2);

// Extreme line loads of LEVEL (1-3) for both sides (with levels 5 and 6 at
// the storm level): the along-line excursions, distances, line states and
// stores, printed as section VIa when PRINTED. True when the user went back
// at one of its pauses (the caller restarts every level).
bool extreme_line_loads(LowlodWork& w, std::int32_t LEVEL, logical PRINTED);

// Section VIa: banner of a printed level.
void print_line_loads_banner();
// Section VIa: one side's heading.
void print_line_loads_side_heading(std::int32_t LEVEL, std::int32_t SIDE);
// Section VIa: the column heading of a table.
void print_line_loads_columns();
// Section VIa: one row; EXCLUDED prints zeros.
void print_line_load_row(std::int32_t L, std::int32_t ITYPE, logical EXCLUDED, float TOP, float BOTTOM_NET,
                         float HORIZONTAL, float SEPARATION, float BOTTOM_LENGTH, float PLAN_DEG, float PROFILE_DEG);

// After the levels: side 1 holds the offset state of the larger top tension
// at levels 1-3, 5 and 6, each side's state whole (order_excursion_sides); level 4
// holds the mean line state.
void order_sides_and_copy_mean();

// Section VIb with the mean snapshot (stored whatever LOWMOT).
void net_vessel_load_summary(LowlodWork& w);

// Envelope records: the six header records, the four records of a level,
// and the storm records with the identification lines. Each writes only
// when the file is wanted (WriteAuxDatFiles 1, CMPUTR not 3).
void write_envelope_header(const LowlodWork& w);
void write_envelope_level(const LowlodWork& w);
void write_envelope_storm(const LowlodWork& w);

}  // namespace lowlod_steps

}  // namespace harlox
