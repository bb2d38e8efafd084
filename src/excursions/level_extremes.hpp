// The extremes of one statistic level and the rules by which both line-load
// stages (LOWLOD, and LOWLOD2 of the legacy report) form them and carry them
// to the lines: the linear extremes from the mode deviations and peak factors, each
// mode's arguments of the equal-energy correction, the yaw swing of a
// single-point mooring, the roll and pitch deviations, the excursion of a
// fairlead along its line and the line geometry the peak-load algorithm
// takes. A rule here is one rule of both stages: a change to it is made
// once.
//
// What the two stages do differently stays with each: the signs and side
// assignment by the mean offsets, what a zero extreme gets from the
// correction, the nonlinear ratios, the bounding regions and turnaround
// records, the yaw term of a spread mooring's line excursion, the side
// exchange and the lower bound of a line's distance.
//
// Levels: 1 one sigma, 2 two sigma, 3 storm extreme (kOffsetCaseStormExtreme).
// Lengths in the case's length unit, angles in radians.
#pragma once

#include <cstdint>

#include "util/logical.hpp"

namespace harlox {

// The extremes of the current level. Surge and sway (the low sway-yaw mode
// as a sway length) are lengths, yaw radians; the plus side is the one that
// increases the mean offset. The expected extremes are formed at the storm
// level only.
struct LevelExtremes {
  float SRG;     // plus-side extreme of surge
  float SWY;     // plus-side extreme of sway
  float YAW;     // plus-side extreme of yaw
  float SRGMIN;  // minus-side extreme of surge
  float SWYMIN;  // minus-side extreme of sway
  float YAWMNQ;  // minus-side extreme of yaw
  float SGMVP;   // plus-side expected (ensemble-mean) extreme of surge
  float SWMVP;   // plus-side expected extreme of sway
  float YWMVP;   // plus-side expected extreme of yaw
  float SGMVM;   // minus-side expected extreme of surge
  float SWMVM;   // minus-side expected extreme of sway
  float YWMVM;   // minus-side expected extreme of yaw
  float SGSVP;   // plus-side expected extreme plus one deviation, surge
  float SWSVP;   // plus-side expected extreme plus one deviation, sway
  float YWSVP;   // plus-side expected extreme plus one deviation, yaw
  float SGSVM;   // minus-side expected extreme plus one deviation, surge
  float SWSVM;   // minus-side expected extreme plus one deviation, sway
  float YWSVM;   // minus-side expected extreme plus one deviation, yaw
};

// The total deviations of the three horizontal slow-motion modes.
struct ModeDeviations {
  float surge;  // surge mode, length
  float low;    // low sway-yaw mode as a sway length (already scaled by NETARM)
  float high;   // high sway-yaw (yaw) mode, radians
};

// ---- Linear extremes.

// The two sides of one mode at the storm level: the plus extreme increases
// the mean offset, which has the sign OFFSET_SIGN in the mode's coordinate;
// it takes the larger peak factor BIG when the mode's side MARKER puts the
// larger factors on that side, the smaller SMALL otherwise, and the minus
// extreme the other one. Both stages use it.
void sided_extremes(float MARKER, float OFFSET_SIGN, float BIG, float SMALL, float SIGMA, float& PLUS, float& MINUS);

// The storm extremes of the three modes, with the expected extremes and the
// expected extremes plus one deviation, by sided_extremes with each mode's
// side marker and peak factors (EQUILB); the plus extremes of the signs
// given in the modes' coordinates.
void storm_extremes(LevelExtremes& x, const ModeDeviations& sigma, float SURGE_SIGN, float SWAY_SIGN, float YAW_SIGN);

// The linear extremes of LEVEL: at the storm level storm_extremes with every
// plus extreme positive; at levels 1 and 2 the level times each deviation,
// the minus extremes the negatives, the expected extremes left as they are.
// Both stages start each level from these.
void linear_level_extremes(LevelExtremes& x, std::int32_t LEVEL, const ModeDeviations& sigma);

// ---- Equal-energy correction.

// The three horizontal slow-motion modes.
enum class HorizontalMode { Surge, Sway, Yaw };

// The arguments of the equal-energy correction NLNCOR for one mode.
struct ModeTable {
  const float* ERG;   // the mode's mooring energy table (ERGCOM)
  float EQB;          // stored energy at equilibrium
  const float* STEP;  // the table step, or the offset table of a single-point surge
  float SPRNG;        // the mode's linear mooring spring
  float FENV;         // environmental load at equilibrium (the correction does not read it)
  float EQLOFF;       // mean offset: the energy table runs in its direction
  logical LSPM;       // 1: STEP is the offset table of a single-point surge
};

// A mode's table as a spread mooring corrects it: its energy table, step,
// spring, environmental load (FXENV, FYENV, TZENV) and mean offset (SRGOFF,
// SWYOFF, YAWOFF).
ModeTable mode_table(HorizontalMode m);

// The table of a roll or pitch mode (the products that tilt): the surge's
// energy table, stored energy, step and environmental load with the mode's
// own spring SPRNG and mean offset EQLOFF.
ModeTable tilt_mode_table(float SPRNG, float EQLOFF);

// The surge table of a single-point mooring: the offset table OFFSET along
// the mean offset path, the force of the stable equilibrium and the
// equilibrium offset REQLIB.
ModeTable single_point_surge_table();

// The excursion at which table M stores the energy its linear spring stores
// at LINEAR (NLNCOR, on the case's table rows); MIN returns the table
// interval used. A linear value of 0 is corrected like any other: a stage
// that keeps a zero extreme tests it itself.
float equal_energy_extreme(const ModeTable& m, float LINEAR, std::int32_t& MIN);

// ---- Single-point mooring.

// The linear surge excursions of a single-point level with the yaw swing in
// them, before the energy correction.
struct SinglePointSurges {
  float plus;          // plus-side extreme (SRG)
  float minus;         // minus-side extreme (SRGMIN)
  float mean_plus;     // plus expected extreme (SGMVP): storm level
  float mean_minus;    // minus expected extreme (SGMVM): storm level
  float spread_plus;   // plus expected extreme plus one deviation (SGSVP): storm level
  float spread_minus;  // minus expected extreme plus one deviation (SGSVM): storm level
};

// The yaw of a single-point mooring swings the vessel at the yaw arm
// |YAWARM|, at the angle d = GOFANG - VESANG to the mean offset. Along the
// offset: at the storm level the swing YAW_COR_FAC |YAW a sin d| divided by
// each set's yaw peak factor (FHIPK, FHIPKM, FHIPKS) is added to the plus
// surges and taken from the minus ones; at levels 1 and 2 the surge becomes
// the root of the squares of SRG and YAW a sin d, the minus side its
// negative. Across it: SWY = |YAW a cos d| (and at the storm level the
// expected sways from the expected yaws alike), the minus sides the
// negatives. Every yaw extreme becomes 0. Returns the linear surges; the
// extremes' surges are not changed here.
SinglePointSurges single_point_yaw_swing(LevelExtremes& x, bool STORM, float YAW_COR_FAC);

// The single-point extremes of a level: the yaw swing, then the surges
// through CORRECT (the stage's equal-energy correction of a linear surge on
// single_point_surge_table, with its own handling of a zero extreme), in the
// order expected mean plus and minus, expected plus one deviation plus and
// minus (storm level), extreme plus and minus.
template <class Correct>
void single_point_extremes(LevelExtremes& x, bool STORM, float YAW_COR_FAC, Correct&& CORRECT) {
  const SinglePointSurges s = single_point_yaw_swing(x, STORM, YAW_COR_FAC);
  if (STORM) {
    x.SGMVP = CORRECT(s.mean_plus);
    x.SGMVM = CORRECT(s.mean_minus);
    x.SGSVP = CORRECT(s.spread_plus);
    x.SGSVM = CORRECT(s.spread_minus);
  }
  x.SRG = CORRECT(s.plus);
  x.SRGMIN = CORRECT(s.minus);
}

// ---- Roll and pitch.

// The total low-frequency roll and pitch deviations EQUILB SIG_LF_RL,
// SIG_LF_PT of the products that tilt (creator codes 14 and 17), formed at
// level 1: the sources' deviations on the low-frequency mode axes
// (PR_SIG_ROT turned by -MODE_ROT_ANG, unscaled). Other levels and products
// leave them.
void low_frequency_roll_pitch(std::int32_t LEVEL);

// ---- Lines.

// The excursion along the plan direction THETA (vessel axes) of a spread
// mooring in the legacy processing: the root of the aligned variance
// (VAR_ALIGNED) with the surge deviations scaled by SURGE_FACTOR and the
// sway ones by SWAY_FACTOR.
float aligned_excursion(float THETA, float SURGE_FACTOR, float SWAY_FACTOR);

// The excursion along a line of a single-point mooring from the excursions
// ALONG and ACROSS the mean offset, the line at the angle whose cosine and
// sine are COS_LINE, SIN_LINE to the offset: the root of (ALONG COS_LINE)^2
// + (ACROSS SIN_LINE)^2.
float single_point_line_excursion(float ALONG, float ACROSS, float COS_LINE, float SIN_LINE);

// LINCOM RANCK, ZANCK of line L for the case's peak-load algorithm LBOUND at
// LEVEL, from the plus side: the largest-load snapshot's distance and
// vertical fairlead offset (RSNPMX, ZSNPMX) at the storm level for LBOUND 1
// and 4 and at the reported sigma level SIGSEL for 2 and 3; the mean ones
// (RANCP, ZANCP) at level SIGSEL for 0. Otherwise they keep their values.
void peak_load_geometry(std::int32_t L, std::int32_t LEVEL, std::int32_t SIGSEL, std::int32_t LBOUND);

}  // namespace harlox
