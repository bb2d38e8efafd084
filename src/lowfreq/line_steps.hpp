// The steps the line damping and line drag routines share, each written
// once: the end-point motion files of the call, the mean state of a line at
// a given anchor distance, its touchdown element, the wave-frequency and
// slow motions of its ends, the element loop and the line's linearised
// drag damping.
#pragma once

#include <complex>
#include <cstdint>

#include "records/lincom.hpp"

namespace harlox {

// The name under which the line damping reports itself (trace and file
// errors), for both of its variants.
inline constexpr const char* kLineDampingName = "LDAMP";

// Units of the end-point motion files.
inline constexpr std::int32_t kDampingTopUnit = 10;
inline constexpr std::int32_t kDampingFarUnit = 11;
inline constexpr std::int32_t kDampingRelativeUnit = 12;

// The motion files of one call, open from their start.
struct MotionFiles {
  bool two_body = false;        // the far end of the hawser is a second floating body: units 11 and 12 too
  const char* top = nullptr;    // file name on unit 10
  const char* far = nullptr;    // file name on unit 11 (two-body case)
};

// Whether the hawser's far end rides on a second floating body (a tow or the
// buoy-and-tanker arrangement, the barge not an anchor).
bool two_body_case();
// Opens the files of the case: units 11 and 12 first (two-body case), then 10.
MotionFiles open_motion_files();
// Closes them: units 11 and 12 (two-body case), then 10.
void close_motion_files(const MotionFiles& files);
// Passes over the transfer-function section; WVDIR and WAVCOM NRAO keep the
// values read last.
void skip_transfer_functions(const MotionFiles& files);
// The sea-state record (the far-end file's read wins).
void read_sea_state(const MotionFiles& files);
// The statistics records of line ILIN into ENDCOM. A line that is not the
// hawser of a two-body case has a fixed far end: zero bottom-end values and
// relative values equal to its top-end values.
void read_line_statistics(const MotionFiles& files, std::int32_t ILIN);

// The diameter factor of the case's units: inches (0.0833) or millimetres
// (0.001) to the length unit.
float diameter_factor();

// Where the mean state of a line comes from.
struct MeanState {
  std::int32_t MINI = 1;  // lower table row bracketing the anchor distance
  float TOPT1 = 0.0f;     // lower top-slope bracket for the line solver
  float TOPT2 = 0.0f;     // upper top-slope bracket
};
// Whether the tension-leg rule applies (mean state from the equilibrium
// results rather than the line tables).
bool mean_state_from_results();
// The mean horizontal load HMEAN of line ILIN (table ITYP) at the anchor
// distance RANC, the row MINI and the top-slope bracket; with `tensions`
// also the end slopes QF, QB and the tensions TPTEN0, BTTEN0 (the line
// damping). LINCOM ITYP is set. `tlp_bracket_from_tangent`
// selects the tension-leg bracket 0.5 and 4 times the mean top tangent (the
// line drag) rather than 0.5 and 2 times tan of the mean top angle.
MeanState line_mean_state(std::int32_t ILIN, float RANC, bool tensions, bool tlp_bracket_from_tangent);

// LINCOM BOTELM at the mean load: 0 without a solid seabed or grounded
// length, else the element in which the grounded length ends.
void touchdown_element(std::int32_t MINI);

// The wave-frequency along-line motion of both ends of line ILIN.
struct WaveEndMotion {
  bool moves = false;                 // some along-line motion: AMP > 0 and RLTAN1 nonzero
  float FRACT = 0.0f;                 // top end's share of the relative motion (by variance)
  float FRACB = 0.0f;                 // bottom end's share
  float WFREQ = 0.0f;                 // mean frequency of the relative along-line motion, rad/s
  float AXTNDH = 0.0f;                // amplitude of the relative along-line motion
  std::complex<float> CAFLDH{};       // top end's along-line motion
  std::complex<float> CABOTH{};       // bottom end's along-line motion
  std::complex<float> DELH{};         // horizontal load change of both end motions (DELH1H + DELH2H)
  std::complex<float> DZFLD{};        // vertical top-end motion
  std::complex<float> DXBOT{};        // horizontal bottom-end motion
  std::complex<float> DZBOT{};        // vertical bottom-end motion
};
// Sets LINCOM FXCOMP..BZCOMP from QF, QB and forms the end motions.
WaveEndMotion wave_end_motion(std::int32_t ILIN);

// The slow motion of the top end per unit motion of the mode (the bottom end
// stays), its horizontal load change.
struct SlowEndMotion {
  std::complex<float> DELH{};   // horizontal load change DELH1L
  std::complex<float> DZFLD{};  // vertical top-end motion DZFLDL
};
// Mode IMOTN (1 surge, 2 sway, 3 yaw, 4 roll, 5 pitch, 6 heave) of line
// ILIN: ANGMODE is the line's bearing from the mode's axis (modes 1, 2, 4,
// 5), ANGYAW its bearing from the vessel axis (mode 3).
SlowEndMotion slow_end_motion(std::int32_t IMOTN, std::int32_t ILIN, float ANGMODE, float ANGYAW);

// The number of quadrature points of an element whose end tangents differ by
// DQ, counted at PER_UNIT points per unit of tangent: odd, 5 to 19.
std::int32_t element_points(double DQ, double PER_UNIT);

// The two element sums of a line: drag-weighted slow-times-fast and
// fast-cubed dissipation integrals (diameters as stored).
struct ElementSums {
  float TMPDIS = 0.0f;
  float TMPCQ = 0.0f;
};
ElementSums element_sums(std::int32_t ILIN, const WaveEndMotion& wave, const SlowEndMotion& slow);

// The line's linearised drag damping FAC2 from its element sums (0 when the
// line adds nothing).
float line_damping(std::int32_t ILIN, const WaveEndMotion& wave, ElementSums sums, float DIAMFC);

// The catenary work state of the line at DPHLD and DPHLD2 as the offset
// variants build it: span DZTOTL, the stress-strain curves at DPHLD, the base
// state (solved when `solve`), then the perturbed weights and compliances.
void offset_work_state(std::int32_t ILIN, const MeanState& mean, bool solve);

// The line's bearing ANGDPP (degrees) relative to the reference heading,
// radians: the buoy's plus the vessel's direction from it in the buoy
// arrangement, else HEADING.
float relative_bearing(float ANGDPP, float HEADING);

// The span of the line solver for line type ITYP under the water-line rule:
// the towline from the barge towpoint, a hawser-moored tanker's lines from
// its draft, every other line from the vessel's.
float water_line_span(std::int32_t ITYP);

}  // namespace harlox
