// The first step of the slow-drift damping and excitation of one pass: the
// environment re-evaluated at the equilibrium heading of the pass's vessel,
// the still-water (hull) damping of every mode, the wind damping from the
// change of the mean wind force with the vessel's slow velocity, and the wind
// excitation of each mode's variance (the response variance times the total
// damping ratio, which the square-law stage divides out).
#pragma once

#include "lowfreq/qdynam_work.hpp"

namespace harlox {

// Opens the damping of a pass with " >>> Computing low-frequency damping and
// excitation...", sets the attack angles, for a tow or a buoy case the
// environmental forces at the pass's pose, the still-water ratios (totals
// start from them), V_COS_OFSET and V_SIN_OFSET, the wind ratios and
// variance terms of the modes of the pass, and WNDDEN, WNDDNY, WNDDNZ; the
// wind ratios are left in the mode sums that the current step completes.
// In a tow's first pass (DOANGL false) only surge is evaluated.
void wind_damping_stage(QdynamWork& w);

// The three formulations of the wind and current damping, chosen per pass.
enum class DampingFormulation {
  kOffsetSlopes,  // current formulation: forces along the mean offset, damping from the attack-angle slopes
  kOffsetSimple,  // legacy, single point or the buoy pass: forces along the mean offset, simple damping
  kVesselSimple,  // legacy spread mooring: forces in vessel axes, simple damping
};

// The formulation of the pass now under way (LEGACY_ID, LSPM, and the buoy
// pass of a buoy case, SIMTYP 13 with ISPM 2).
DampingFormulation damping_formulation();

// How the mean force of a load model (wind or current) turns with the
// attack angle, from its coefficients 0.025 rad either side of it.
struct AttackSlopes {
  float BETA_TMP;  // relative change of the force magnitude over the 0.05 rad interval (0 when both sides are 0)
  float XSI_TMP;   // change of the force direction per radian of attack angle
};

// COEFFICIENT(c, a) gives the model's coefficient of component c (1 surge,
// 2 sway) at the angle a after TRIGLD(a); XAREA, YAREA are the head-on and
// beam-on areas it scales.
AttackSlopes attack_slopes(float ATTACK, float (*COEFFICIENT)(int, float), float XAREA, float YAREA);

// A spar's roll and pitch moments of a mean force (FACX, FACY in the force
// frame) whose centres lie at the heights ZX (head-on area) and ZY (beam-on
// area), about the rotation centres of PASCOM, and the magnitudes the
// damping formulas take: in the legacy formulation weighted by the cosine
// and sine of the source's attack angle.
struct RollPitchMoments {
  float FACXQ;   // pitch moment of the mode-1 force
  float FACYQ;   // roll moment of the mode-2 force
  float FACPTD;  // magnitude damped in pitch
  float FACRLD;  // magnitude damped in roll
};
RollPitchMoments roll_pitch_moments(float ZX, float ZY, float FACX, float FACY, float attack);

// The force that damps yaw, from the attack angle of its source, the raw
// sway force FACY_V (vessel axes) and the magnitude FACT of the resolved
// force: a ship's sway force grown toward head-on (none within 0.05 of the
// sine of head or stern on), twice the whole force on a semisubmersible-like
// hull (not a spar), nothing otherwise.
float yaw_damping_force(float attack, float FACY_V, float FACT);

// a / b, or 0 when b is 0: a damping or variance term of a mode without a
// frequency, mass or spectral constant is left out rather than made infinite.
inline float share_or_zero(float a, float b) { return b != 0.0f ? a / b : 0.0f; }

// The user's point densities of the wind and current speed spectra as the
// case held them when the low-frequency stage first began in this run. The
// stage overwrites WNDDEN and CURDEN with its densities at the surge
// frequency (the reports print those); every evaluation of the user's
// spectrum after that takes the level from here.
struct UserSpectrumLevels {
  bool kept = false;   // the levels below have been taken from the case
  float WNDDEN = 0.0f; // wind speed point density, (ft/s)^2 or (m/s)^2 per rad/s
  float CURDEN = 0.0f; // current speed point density, (ft/s)^2 or (m/s)^2 per rad/s
};

// The run's kept levels.
extern UserSpectrumLevels user_spectrum_levels;

// Takes WNDDEN and CURDEN from the case the first time in a run, and does
// nothing after that. QDYNAM2 may call it at its entry; the wind step calls
// it before it writes either.
void keep_user_spectrum_levels();

// The user's wind or current point density: the kept level, or the case's
// word when the low-frequency stage has not yet run.
float user_wind_density();
float user_current_density();

// Forgets the kept levels.
void reset_user_spectrum_levels();

}  // namespace harlox
