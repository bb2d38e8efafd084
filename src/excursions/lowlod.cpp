#include "excursions/lowlod.hpp"

#include <cmath>
#include <span>
#include <string>
#include <string_view>

#include "excursions/corners.hpp"
#include "excursions/envelope.hpp"
#include "excursions/excursion_sides.hpp"
#include "excursions/force_components.hpp"
#include "excursions/level_extremes.hpp"
#include "excursions/lf_summary.hpp"
#include "excursions/snapshot_elements.hpp"
#include "excursions/snapshot_load.hpp"
#include "excursions/snapshot_pose.hpp"
#include "lines/fmoor.hpp"
#include "lines/fmoor2.hpp"
#include "lines/tnswrn.hpp"
#include "platform/units.hpp"
#include "records/case_units.hpp"
#include "records/codes.hpp"
#include "records/equilb.hpp"
#include "records/ergcom.hpp"
#include "records/lincom.hpp"
#include "records/outcom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "statics/menset.hpp"
#include "statics/plane.hpp"
#include "statics/tenadj.hpp"
#include "statics/towline_end.hpp"
#include "util/arraymove.hpp"
#include "util/captions.hpp"
#include "util/creator_codes.hpp"
#include "util/degrees.hpp"
#include "util/dialogue.hpp"
#include "util/output.hpp"
#include "util/quotient.hpp"
#include "util/report.hpp"
#include "util/tables.hpp"
#include "util/trim_heel.hpp"
#include "util/vectors.hpp"

namespace harlox {

namespace {

constexpr float kPi = 3.1415927f;
constexpr std::int32_t kKeyboard = platform::kKeyboardUnit;
// The envelope visualisation file's unit, opened by the report stage.
constexpr std::int32_t kEnvelopeUnit = 124;
// The platform code for which no support file is written.
constexpr std::int32_t kNoSupportFilesPlatform = 3;
// The buoy restoring tables' unit ("OFFSETS.ktxt").
constexpr std::int32_t kOffsetsUnit = 21;
constexpr std::int32_t kStormLevel = kOffsetCaseStormExtreme;
constexpr std::int32_t kEnsembleMeanLevel = 5;
constexpr std::int32_t kEnsembleSpreadLevel = 6;
// Line types are named by the letter of code kFirstTypeLetter + type - 1.
constexpr std::int32_t kFirstTypeLetter = 'a';
// Kinds of the line tension warning.
constexpr std::int32_t kWarnFirstRow = 1;
constexpr std::int32_t kWarnBeyondTable = 2;
constexpr std::string_view kEstimatedTension = "An estimated tension";
// The level captions, side captions and turnaround labels of section VIa.
constexpr std::string_view kLevelCaption[3] = {" \"One sigma\" ", " \"Two sigma\" ", "Storm extreme"};
constexpr std::string_view kSideCaption[2] = {"+ side", "- side"};
constexpr std::string_view kTurnaroundLabel[4] = {"\"maximum VFx+\"", "\"maximum VFy+\"", "\"minimum VFx-\"",
                                                  "\"minimum VFy-\""};
// Slots of a mode record (1-based).
constexpr int kFirstDeviationSlot = 14;  // total; then wind .. swell drag to slot 20
constexpr int kSourceDeviations = 7;
// The mooring loads sum the lines from the first.
constexpr std::int32_t kFirstLine = 1;
// XY_SIG_ROT2's switches: the parity alone or the whole box (either computes
// everything); the corner farthest from (plus) or nearest to (minus) the
// global origin; deviations taken as they are.
constexpr logical kParityOnly = 1;
constexpr logical kWholeBox = 0;
constexpr logical kPlusCorner = 1;
constexpr logical kMinusCorner = 0;
constexpr float kUnscaled = 1.0f;
// The corners of the offset box that GET_CORNERS turns about.
constexpr std::int32_t kBoxCorners = 4;
// Margin above the shorter of the first two anchor distances of a raised
// distance, ft.
constexpr float kLowerBoundMarginFeet = 0.1f;

float sign_of(float x) { return x >= 0.0f ? 1.0f : -1.0f; }

bool single_point_legacy(const LowlodWork& w) { return !w.SPREAD && w.LEGACY; }

bool envelope_wanted() { return tpcm.v1.WriteAuxDatFiles == 1 && tpcm.CMPUTR != kNoSupportFilesPlatform; }

bool on_screen() { return tpcm.IUNIT == tpcm.EDUNIT; }

// The products whose vessel pulls down (and tilts) as it moves off: the
// turnarounds carry the vertical offset as their 4th component.
bool pulls_down() { return tpcm.SIMTYP() == kCreatorTlp || tpcm.SIMTYP() == kCreatorSpar; }

// The tension-leg platform standing on legs: its heave comes from the
// vertical mooring load, its snapshots from the planar mooring load.
bool tension_leg_on_legs() { return tpcm.SIMTYP() == kCreatorTlp && tpcm.LEGTLP == 1; }

// Snapshots in six degrees of freedom: the spar, and the tension-leg
// platform without legs.
bool six_dof_snapshots() { return pulls_down() && !tension_leg_on_legs(); }

bool buoy_pass_wanted() {
  return tpcm.v1.CATFBK == 1 || (tpcm.BCTFBK() == 1 && tpcm.SIMTYP() == kCreatorCalmBuoy);
}

// The 13 deviations of one mode record: the seven sources, the user forces
// (filled by GET_ENV_F_ARRAYS), zero for the current on the lines, and the
// second swell's drift and drag.
void fill_deviations(FArray<float, 13>& sig, const FArray<float, kModeSlots>& rec, int swell2_drift_slot,
                     int swell2_drag_slot) {
  for (int i = 1; i <= kSourceDeviations; ++i) sig(i) = rec(kFirstDeviationSlot + i - 1);
  for (int i = 8; i <= 11; ++i) sig(i) = 0.0f;
  sig(12) = rec(swell2_drift_slot);
  sig(13) = rec(swell2_drag_slot);
}

// ---- Energy correction.

// The energy-corrected extreme of a linear one; a zero linear value stays.
float corrected(const ModeTable& m, float linear) {
  if (linear == 0.0f) return linear;
  std::int32_t MIN = 0;
  return equal_energy_extreme(m, linear, MIN);
}

// The total deviations of the three modes.
ModeDeviations mode_deviations(const LowlodWork& w) { return {w.SIG_SURGE(1), w.SIG_LOW(1), w.SIG_HIGH(1)}; }

// value / sigma, or the factor unchanged for a zero sigma.
void set_factor(float& factor, float value, float sigma) {
  if (sigma > 0.0f) factor = value / sigma;
}

// ---- Envelope records.

void write_scaled(const FArray<float, 13>& sig, float factor) {
  float v[13];
  for (int i = 0; i < 13; ++i) v[i] = factor * sig(i + 1);
  write_free(kEnvelopeUnit, std::span<const float>(v, 13));
}

void write_ident(const FArray<std::int32_t, 20>& ident) {
  // 18 words of 4 characters after one blank.
  constexpr std::size_t kIdentColumn = 1, kIdentBytes = 72;
  std::string line(" ");
  const char* bytes = reinterpret_cast<const char*>(ident.data());
  line.append(bytes, kIdentBytes);
  write_text(kEnvelopeUnit, line);
  // The case's identification line as typed: no field of the run's check
  // (util/file_scan.hpp).
  platform::units().note_case_text(kEnvelopeUnit, kIdentColumn, kIdentBytes);
}

}  // namespace

namespace lowlod_steps {

void set_up(LowlodWork& w) {
  const TPCM& t = tpcm;
  EQUILB& e = equilb;
  w.LEGACY = t.LEGACY_ID != 0 ? 1 : 0;
  w.SPREAD = t.v1.LSPM != 0 ? 0 : 1;
  w.XNM_TO_XGLOB_ANG = w.LEGACY != 0 ? -e.VESANG : -(e.GOFANG + kPi);
  w.YAW_COR_FAC = 2.0f;
  w.SIGSEL = t.ONETWO != 0 ? 1 : 2;
  fill_deviations(w.SIG_SURGE, e.SGSTUF, 44, 45);
  fill_deviations(w.SIG_LOW, e.SWSTUF, 44, 45);
  fill_deviations(w.SIG_HIGH, e.YWSTUF, 44, 45);
  GET_ENV_F_ARRAYS(w.F_MAG.data(), w.PHIF_V.data(), w.PHIF_NM.data(), w.SIG_SURGE.data(), w.SIG_LOW.data(),
                   w.SIG_HIGH.data());
  const TrimHeel tilt = trim_heel(t.v1.TRIMDG, t.v1.HEELDG);
  for (int k = 0; k < 9; ++k) w.ROTVES.data()[k] = tilt.R[k];
  w.XNM_PARITY = 1.0f;
}

void linear_extremes(LowlodWork& w, std::int32_t LEVEL) {
  for (float* f : {&w.SRG_RMS_NLFAC, &w.SWY_RMS_NLFAC, &w.YAW_RMS_NLFAC, &w.SRGMIN_RMS_NLFAC, &w.SWYMIN_RMS_NLFAC,
                   &w.YAWMNQ_RMS_NLFAC, &w.SGMVP_RMS_NLFAC, &w.SWMVP_RMS_NLFAC, &w.YWMVP_RMS_NLFAC,
                   &w.SGMVM_RMS_NLFAC, &w.SWMVM_RMS_NLFAC, &w.YWMVM_RMS_NLFAC, &w.SGSVP_RMS_NLFAC,
                   &w.SWSVP_RMS_NLFAC, &w.YWSVP_RMS_NLFAC, &w.SGSVM_RMS_NLFAC, &w.SWSVM_RMS_NLFAC,
                   &w.YWSVM_RMS_NLFAC})
    *f = 1.0f;
  linear_level_extremes(w, LEVEL, mode_deviations(w));
}

void exchange_when_against(float COS_THETA, float& EXC1, float& EXC2) {
  if (COS_THETA < 0.0f) {
    const float t = EXC1;
    EXC1 = EXC2;
    EXC2 = t;
  }
}

float bounded_distance(float DIST, float SEP1, float SEP2) {
  const float low = std::fmin(SEP1, SEP2);
  return DIST < low ? low + case_length(kLowerBoundMarginFeet) : DIST;
}

void print_line_loads_banner() {
  PAGE(tpcm.IUNIT, tpcm.EDUNIT, kReportFileUnit, kPrinterUnit);
  write_fmt(tpcm.IUNIT,
            "(2X,'**',72X,'**',/,2X,'*********  VIa.  Low-Frequency Maximum/Minumum Li',"
            "'ne Loads Summary   ********',/,2X,'**',72X,'**')");
}

void print_line_loads_side_heading(std::int32_t LEVEL, std::int32_t SIDE) {
  write_fmt(tpcm.IUNIT, "(/,1X,' +++ ',A,' <<',A,'>>',' LOW-FREQUENCY line loads +++')", kLevelCaption[LEVEL - 1],
            kSideCaption[SIDE - 1]);
}

void print_line_loads_columns() {
  const auto force = UNITS(tpcm.NUNTS);
  const auto length = UNITS(tpcm.NUNTS + 7);
  write_fmt(tpcm.IUNIT,
            "(/,62X,'   Line  ',/,'   Line   - Total Tension -  Horizontal','  Endpoint   Bottom     Line Angle  ',/,"
            "'  #/Type       (',A5,')        Tension   ','Separation  Length    Plan   Profile',/,1X,'           ',"
            "A13,'     (',A5,')      (',A2,')      (',A2,')        (deg)',/,/)",
            force.view().substr(0, 5), std::string_view("Top    Anchor"), force.view().substr(0, 5),
            length.view().substr(0, 2), length.view().substr(0, 2));
}

void print_line_load_row(std::int32_t L, std::int32_t ITYPE, logical EXCLUDED, float TOP, float BOTTOM_NET,
                         float HORIZONTAL, float SEPARATION, float BOTTOM_LENGTH, float PLAN_DEG, float PROFILE_DEG) {
  const char letter[2] = {static_cast<char>(kFirstTypeLetter + ITYPE - 1), '\0'};
  if (EXCLUDED != 0) TOP = BOTTOM_NET = HORIZONTAL = SEPARATION = BOTTOM_LENGTH = PLAN_DEG = PROFILE_DEG = 0.0f;
  write_fmt(tpcm.IUNIT, "(1X,I3,'/',A1,2X,2F10.2,1X,3F10.2,1X,2F8.2)", L, std::string_view(letter, 1), TOP,
            BOTTOM_NET, HORIZONTAL, SEPARATION, BOTTOM_LENGTH, PLAN_DEG, PROFILE_DEG);
}

}  // namespace lowlod_steps

namespace {

using namespace lowlod_steps;

// ---- Extreme offsets of one level.

// Single-point legacy branch: surge corrected along the offset path, sway and
// yaw folded into the surge and sway through the yaw arm; GLOB_XY gives the
// region and the turnarounds.
void single_point_legacy_extremes(LowlodWork& w, std::int32_t LEVEL) {
  EQUILB& e = equilb;
  OUTCOM& o = outcom;
  const ModeTable surge = single_point_surge_table();
  single_point_extremes(w, LEVEL == kStormLevel, w.YAW_COR_FAC,
                        [&surge](float linear) { return corrected(surge, linear); });
  const float f2 = LEVEL == kStormLevel ? e.FLOPK() : static_cast<float>(LEVEL);
  const float f3 = LEVEL == kStormLevel ? e.FHIPK() : static_cast<float>(LEVEL);
  const float s1 = w.SIG_SURGE(1), s2 = w.SIG_LOW(1), s3 = w.SIG_HIGH(1);
  const std::int32_t peak = kStormLevel;
  GLOB_XY(e.YAWARM, e.VESANG, e.XCGVAR, e.YCGVAR, LEVEL, peak, tpcm.ELIPSM, w.SRG, w.SRGMIN, s1,
          quotient_or_zero(s2 * f2, e.NETARM), quotient_or_zero(s2, e.NETARM), s3 * f3, s3, w.YAW_COR_FAC,
          o.BXMAX(LEVEL), o.BYMAX(LEVEL), o.BXMIN(LEVEL), o.BYMIN(LEVEL), o.GXMAXQ.at(1, LEVEL),
          o.GYMAXQ.at(1, LEVEL), o.GXMINQ.at(1, LEVEL), o.GYMINQ.at(1, LEVEL), o.YAWMAX(LEVEL), o.YAWMIN(LEVEL),
          w.LEGACY);
  // The lateral fairlead offset of turnarounds 1 (side 1) and 3 (side 2).
  const LINCOM& c = lincom;
  for (std::int32_t L = 1; L <= tpcm.NLIN; ++L) {
    const float p = c.ANGDPP(L) / kDegPerRad;
    w.LATERAL(L) = (o.GXMAXQ(1, LEVEL) - e.XCGVAR) * std::sin(p) + (o.GXMAXQ(2, LEVEL) - e.YCGVAR) * std::cos(p);
    w.LATERAL_MIN(L) =
        (o.GXMINQ(1, LEVEL) - e.XCGVAR) * std::sin(p) + (o.GXMINQ(2, LEVEL) - e.YCGVAR) * std::cos(p);
  }
}

// The yaw that the tension-leg platform's offset from the mean position
// adds to a turnaround's heading; 0 for every other product.
float offset_yaw(const float* point) {
  if (tpcm.SIMTYP() != kCreatorTlp) return 0.0f;
  const EQUILB& e = equilb;
  const float mean[2] = {e.XCGVAR, e.YCGVAR};
  return ANGLEPULL(point, mean, e.DX6DXPUL, e.DX6DYPUL);
}

// The heave of the tension-leg platform on legs at a pose (x, y, heading,
// z): the change of the vertical mooring load against the mean one, taken
// by the waterplane.
float heave_on_legs(const float* pose) {
  const TPCM& t = tpcm;
  const EQUILB& e = equilb;
  const LINCOM& c = lincom;
  float angles[kMaxLines] = {}, distances[kMaxLines] = {};
  float F[6] = {};
  FMOOR(F[0], F[1], F[2], F[3], F[4], F[5], pose, pose[2], t.v1.VESAN0, e.TRTNGL, e.TRTNG0, c.HLOD.data(),
        t.ANGDEP.data(), angles, c.ANCDST, c.TOPTEN, c.BOTLEN, c.TOPANG, c.BOTANG, c.MIDLYR, c.RANC.data(),
        distances, t.RFLD.data(), c.LINEID.data(), kFirstLine, t.NLIN, t.v1.NUMTAB(), t.XMCTR(), t.YMCTR(),
        t.ZMCTR(), t.NBUG0, t.EDUNIT, kKeyboard, kNoLineGeometry, t.v1.XSALM, t.v1.LSPM);
  return quotient_or_zero(F[2] - e.FZMREQ, t.v1.TAWP() * wavcom.RANCOF());
}

// The 4th component of the four turnarounds of LEVEL: the heave on legs, or
// the pull-down of the offset; 0 for the products that stay level.
void turnaround_vertical(std::int32_t LEVEL) {
  OUTCOM& o = outcom;
  const EQUILB& e = equilb;
  for (FArray<float, 4, 3>* q : {&o.GXMAXQ, &o.GYMAXQ, &o.GXMINQ, &o.GYMINQ}) {
    float* pose = q->at(1, LEVEL);
    if (tension_leg_on_legs()) {
      pose[3] = heave_on_legs(pose);
    } else if (pulls_down()) {
      pose[3] = ZPULLDOWN(pose, e.DZDRPUL2, e.DZDRPUL4);
    } else {
      pose[3] = 0.0f;
    }
  }
}

// The equal-energy correction of a single-point surge extreme. The energy
// table runs along the mean offset path, away from the mooring's origin, the
// mean offset at +REQLIB; the mode's coordinate runs along the same line with
// the mean offset at SRGOFF. The extreme goes into the table's coordinate and
// back, so that it keeps the sign of its side in the mode's coordinate.
float corrected_along_offset(const ModeTable& m, float to_table, float linear) {
  return to_table * corrected(m, to_table * linear);
}

// The point at the offset (X, Y) from the mean position along the
// normal-mode axes (surge, sway), in global axes.
PlanPoint mode_offset_point(const LowlodWork& w, float X, float Y) {
  const EQUILB& e = equilb;
  const float back = -w.XNM_TO_XGLOB_ANG;
  const float c = std::cos(back), s = std::sin(back);
  return {e.XCGVAR + X * c - Y * s, e.YCGVAR + X * s + Y * c};
}

// The two corners the turnarounds of a level are taken at: the plus corner
// from the plus-side extremes, the minus corner from the minus-side ones.
struct TurnaroundCorners {
  PlanPoint plus;   // corner of the plus-side extremes, global, length
  PlanPoint minus;  // corner of the minus-side extremes, global, length
};

// A single-point mooring: the step (X, Y) from the mean position along the
// normal-mode axes (surge, sway), split into its parts along the mean
// offset, away from the mooring point, and across it, counter-clockwise.
struct SwingStep {
  float along;   // along the mean offset, away from the mooring point, length
  float across;  // across it, counter-clockwise, length
};

SwingStep swing_step(const LowlodWork& w, float X, float Y) {
  const EQUILB& e = equilb;
  const PlanPoint step = mode_offset_point(w, X, Y);
  const float dx = step.x - e.XCGVAR, dy = step.y - e.YCGVAR;
  // The mean offset's direction from the mooring point (the global x axis
  // for a vessel on its mooring point).
  const float R = std::sqrt(e.XCGVAR * e.XCGVAR + e.YCGVAR * e.YCGVAR);
  const float c = R != 0.0f ? e.XCGVAR / R : 1.0f;
  const float s = R != 0.0f ? e.YCGVAR / R : 0.0f;
  return {dx * c + dy * s, dy * c - dx * s};
}

// The pose of the step on the swing about the mooring point: at the mean
// separation plus the part along, turned from the mean offset by the part
// across over REQLIB, the length at which the sway mode's swing angle is a
// distance.
PlanPoint swing_pose(const SwingStep& d) {
  return swing_arc_point(equilb.XCGVAR, equilb.YCGVAR, d.along, d.across, ergcom.REQLIB);
}

// A single-point mooring: the plus corner at the surge and sway extremes of
// the plus side (SRG, SWY), the minus corner at those of the minus side
// (SRGMIN, SWYMIN), each on the swing about the mooring point. The vessel
// swings about the mooring point, so its sway moves it in x and y together,
// across the mean offset, and keeps it at the mean separation plus its surge
// from the mooring point: the corner of a box, in global axes or in the mode
// axes, lies beyond the reach of the swing (and of the mooring line), by
// about the square of the sway over twice the separation. Ranking the
// corners by their distance from the origin cannot choose between the two
// sway signs, which lie at the same distance from the mooring point.
TurnaroundCorners swing_corners(const LowlodWork& w) {
  return {swing_pose(swing_step(w, w.SRG, w.SWY)), swing_pose(swing_step(w, w.SRGMIN, w.SWYMIN))};
}

// The bounding box of a single-point level: the extremes of the region on
// the swing that the four pairings of the two sides' surge and sway extremes
// bound (swing_region_extremes). The two turnaround corners alone pair each
// surge side with one sway side; where the mean offset lies near a global
// axis their parts across it cancel in that axis, and the box would miss the
// mean position.
void swing_boundaries(const LowlodWork& w, std::int32_t LEVEL) {
  OUTCOM& o = outcom;
  const EQUILB& e = equilb;
  const SwingStep plus = swing_step(w, w.SRG, w.SWY), minus = swing_step(w, w.SRGMIN, w.SWYMIN);
  const PlanExtremes b = swing_region_extremes(
      e.XCGVAR, e.YCGVAR, std::fmin(plus.along, minus.along), std::fmax(plus.along, minus.along),
      std::fmin(plus.across, minus.across), std::fmax(plus.across, minus.across), ergcom.REQLIB);
  o.BXMAX(LEVEL) = b.xmax;
  o.BXMIN(LEVEL) = b.xmin;
  o.BYMAX(LEVEL) = b.ymax;
  o.BYMIN(LEVEL) = b.ymin;
}

// A spread mooring: the corners of the one-sigma box in global axes scaled
// by the level's factors, the farthest corner from the global origin for the
// plus side and the nearest for the minus side. No single line bounds where
// a spread-moored vessel goes, and such a corner lies as far from the mean
// position as the corner of the box in the normal-mode axes (the sources'
// variances add up to the same total either way), so the box is kept.
TurnaroundCorners global_box_corners(LowlodWork& w) {
  const EQUILB& e = equilb;
  float pxo = 0, pyo = 0, mxo = 0, myo = 0;
  float a = 0, b = 0, c = 0, d = 0;
  XY_SIG_ROT2(a, b, c, d, pxo, pyo, w.XNM_PARITY, w.XNM_TO_XGLOB_ANG, w.SIG_SURGE.data(), w.SIG_LOW.data(),
              w.PHIF_NM.data(), kWholeBox, w.SRG_RMS_NLFAC, w.SWY_RMS_NLFAC, kPlusCorner);
  XY_SIG_ROT2(a, b, c, d, mxo, myo, w.XNM_PARITY, w.XNM_TO_XGLOB_ANG, w.SIG_SURGE.data(), w.SIG_LOW.data(),
              w.PHIF_NM.data(), kWholeBox, w.SRGMIN_RMS_NLFAC, w.SWYMIN_RMS_NLFAC, kMinusCorner);
  return {{e.XCGVAR + pxo, e.YCGVAR + pyo}, {e.XCGVAR + mxo, e.YCGVAR + myo}};
}

// Every other branch: signs by the mean offsets, the energy correction, the
// turnaround corners and the turnarounds by GET_CORNERS.
void general_extremes(LowlodWork& w, std::int32_t LEVEL) {
  EQUILB& e = equilb;
  OUTCOM& o = outcom;
  const ERGCOM& g = ergcom;
  const float s1 = w.SIG_SURGE(1), s2 = w.SIG_LOW(1), s3 = w.SIG_HIGH(1);
  float gx = 0, gy = 0;
  {
    float a = 0, b = 0, c = 0, d = 0;
    XY_SIG_ROT2(a, b, c, d, gx, gy, w.XNM_PARITY, w.XNM_TO_XGLOB_ANG, w.SIG_SURGE.data(), w.SIG_LOW.data(),
                w.PHIF_NM.data(), kParityOnly, kUnscaled, kUnscaled, kPlusCorner);
  }
  const float ssrg = sign_of(g.SRGOFF), syaw = sign_of(g.YAWOFF);
  const bool single_point = w.SPREAD == 0;
  if (LEVEL == kStormLevel) {
    // The sway's plus side follows the surge's plus extreme in the present
    // formulation.
    float srg_plus = 0.0f, srg_minus = 0.0f;
    sided_extremes(e.PK_SURG_SIDE(), ssrg, e.FSGPK(), e.FSGPQ(), s1, srg_plus, srg_minus);
    const float ssw = w.LEGACY != 0 ? sign_of(g.SWYOFF) : sign_of(w.XNM_PARITY * srg_plus);
    storm_extremes(w, mode_deviations(w), ssrg, ssw, syaw);
  } else {
    const float f = static_cast<float>(LEVEL);
    w.SRG = ssrg * f * s1;
    w.YAW = syaw * f * s3;
    const float ssw = w.LEGACY != 0 ? sign_of(g.SWYOFF) : sign_of(w.XNM_PARITY * w.SRG);
    w.SWY = ssw * f * s2;
    w.SRGMIN = -w.SRG;
    w.SWYMIN = -w.SWY;
    w.YAWMNQ = -w.YAW;
  }
  // The energy correction.
  const bool storm = LEVEL == kStormLevel;
  if (single_point) {
    const ModeTable surge = single_point_surge_table();
    const float to_table = sign_of(g.REQLIB) * ssrg;
    w.SRG = corrected_along_offset(surge, to_table, w.SRG);
    w.SRGMIN = corrected_along_offset(surge, to_table, w.SRGMIN);
    if (storm) {
      ModeTable m = surge;
      m.FENV = e.FXENV;
      w.SGMVP = corrected_along_offset(m, to_table, w.SGMVP);
      w.SGMVM = corrected_along_offset(m, to_table, w.SGMVM);
      w.SGSVP = corrected_along_offset(m, to_table, w.SGSVP);
      w.SGSVM = corrected_along_offset(m, to_table, w.SGSVM);
    }
  } else if (tpcm.SIMTYP() != kCreatorTlp) {
    const ModeTable sx = mode_table(HorizontalMode::Surge), sy = mode_table(HorizontalMode::Sway),
                    sz = mode_table(HorizontalMode::Yaw);
    w.SRG = corrected(sx, w.SRG);
    w.SRGMIN = corrected(sx, w.SRGMIN);
    w.SWY = corrected(sy, w.SWY);
    w.SWYMIN = corrected(sy, w.SWYMIN);
    w.YAW = corrected(sz, w.YAW);
    w.YAWMNQ = corrected(sz, w.YAWMNQ);
    if (storm) {
      w.SGMVP = corrected(sx, w.SGMVP);
      w.SGMVM = corrected(sx, w.SGMVM);
      w.SGSVP = corrected(sx, w.SGSVP);
      w.SGSVM = corrected(sx, w.SGSVM);
      w.SWMVP = corrected(sy, w.SWMVP);
      w.SWMVM = corrected(sy, w.SWMVM);
      w.SWSVP = corrected(sy, w.SWSVP);
      w.SWSVM = corrected(sy, w.SWSVM);
      w.YWMVP = corrected(sz, w.YWMVP);
      w.YWMVM = corrected(sz, w.YWMVM);
      w.YWSVP = corrected(sz, w.YWSVP);
      w.YWSVM = corrected(sz, w.YWSVM);
    }
  }
  set_factor(w.SRG_RMS_NLFAC, w.SRG, s1);
  set_factor(w.SRGMIN_RMS_NLFAC, w.SRGMIN, s1);
  set_factor(w.SWY_RMS_NLFAC, w.SWY, s2);
  set_factor(w.SWYMIN_RMS_NLFAC, w.SWYMIN, s2);
  set_factor(w.YAW_RMS_NLFAC, w.YAW, s3);
  set_factor(w.YAWMNQ_RMS_NLFAC, w.YAWMNQ, s3);
  if (storm) {
    set_factor(w.SGMVP_RMS_NLFAC, w.SGMVP, s1);
    set_factor(w.SGMVM_RMS_NLFAC, w.SGMVM, s1);
    set_factor(w.SWMVP_RMS_NLFAC, w.SWMVP, s2);
    set_factor(w.SWMVM_RMS_NLFAC, w.SWMVM, s2);
    set_factor(w.YWMVP_RMS_NLFAC, w.YWMVP, s3);
    set_factor(w.YWMVM_RMS_NLFAC, w.YWMVM, s3);
    set_factor(w.SGSVP_RMS_NLFAC, w.SGSVP, s1);
    set_factor(w.SGSVM_RMS_NLFAC, w.SGSVM, s1);
    set_factor(w.SWSVP_RMS_NLFAC, w.SWSVP, s2);
    set_factor(w.SWSVM_RMS_NLFAC, w.SWSVM, s2);
    set_factor(w.YWSVP_RMS_NLFAC, w.YWSVP, s3);
    set_factor(w.YWSVM_RMS_NLFAC, w.YWSVM, s3);
  }
  // The turnaround corners of the corrected extremes: candidates 1 and 3 the
  // plus corner, 2 and 4 the minus corner.
  const TurnaroundCorners corners = single_point ? swing_corners(w) : global_box_corners(w);
  const float px = corners.plus.x, py = corners.plus.y, mx = corners.minus.x, my = corners.minus.y;
  const float xpoint[4] = {px, mx, px, mx};
  const float ypoint[4] = {py, my, py, my};
  // The pure mode extremes turned into global axes.
  auto mode_point = [&](FArray<float, 4, 3>& dst, float x, float y) {
    const PlanPoint p = mode_offset_point(w, x, y);
    dst(1, LEVEL) = p.x;
    dst(2, LEVEL) = p.y;
    dst(3, LEVEL) = e.VESANG;
    dst(4, LEVEL) = pulls_down() ? ZPULLDOWN(dst.at(1, LEVEL), e.DZDRPUL2, e.DZDRPUL4) : 0.0f;
  };
  mode_point(o.GRMAX, w.SRG, 0.0f);
  mode_point(o.GRMIN, w.SRGMIN, 0.0f);
  mode_point(o.GPMAX, 0.0f, w.SWY);
  mode_point(o.GPMIN, 0.0f, w.SWYMIN);
  const float plus_point[2] = {px, py}, minus_point[2] = {mx, my};
  const float hp = e.VESANG + w.YAW + offset_yaw(plus_point);
  const float hm = e.VESANG + w.YAWMNQ + offset_yaw(minus_point);
  o.YAWMAX(LEVEL) = hp;
  o.YAWMIN(LEVEL) = hm;
  GET_CORNERS(e.VESANG, w.YAW, xpoint, ypoint, kBoxCorners, o.BXMAX(LEVEL), o.BYMAX(LEVEL), o.BXMIN(LEVEL),
              o.BYMIN(LEVEL), o.GXMAXQ.at(1, LEVEL), o.GYMAXQ.at(1, LEVEL), o.GXMINQ.at(1, LEVEL),
              o.GYMINQ.at(1, LEVEL));
  if (single_point) swing_boundaries(w, LEVEL);
  if (w.LEGACY != 0) {
    // Legacy: the turnarounds are the corners themselves, ordered by x and y.
    const bool x_plus_first = px < mx;
    const bool y_plus_first = py < my;
    auto set = [&](FArray<float, 4, 3>& q, float x, float y, float h) {
      q(1, LEVEL) = x;
      q(2, LEVEL) = y;
      q(3, LEVEL) = h;
    };
    set(o.GXMAXQ, x_plus_first ? px : mx, x_plus_first ? py : my, x_plus_first ? hp : hm);
    set(o.GXMINQ, x_plus_first ? mx : px, x_plus_first ? my : py, x_plus_first ? hm : hp);
    set(o.GYMAXQ, y_plus_first ? px : mx, y_plus_first ? py : my, y_plus_first ? hp : hm);
    set(o.GYMINQ, y_plus_first ? mx : px, y_plus_first ? my : py, y_plus_first ? hm : hp);
  }
  turnaround_vertical(LEVEL);
  low_frequency_roll_pitch(LEVEL);
  for (std::int32_t L = 1; L <= tpcm.NLIN; ++L) w.LATERAL(L) = w.LATERAL_MIN(L) = 0.0f;
}

// ---- Snapshots.

FArray<float, 4, 3>& turnaround_pose(std::int32_t k) {
  OUTCOM& o = outcom;
  switch (k) {
    case 1: return o.GXMAXQ;
    case 2: return o.GYMAXQ;
    case 3: return o.GXMINQ;
    default: return o.GYMINQ;
  }
}

struct LineStateArrays {
  FArray<float, kMaxLines, 6>* R;
  FArray<float, kMaxLines, 6>* A;
  FArray<float, kMaxLines, 6>* Z;
};

LineStateArrays turnaround_lines(std::int32_t k) {
  LINCOM& c = lincom;
  switch (k) {
    case 1: return {&c.RXMAXQ, &c.AXMAXQ, &c.ZXMAXQ};
    case 2: return {&c.RYMAXQ, &c.AYMAXQ, &c.ZYMAXQ};
    case 3: return {&c.RXMINQ, &c.AXMINQ, &c.ZXMINQ};
    default: return {&c.RYMINQ, &c.AYMINQ, &c.ZYMINQ};
  }
}

// The planar mooring load at a pose, the line state of the pose into its
// arrays, with the current on the lines added.
void planar_snapshot(const float* pose, float* ANGOUT, float* RANOUT, float* load) {
  const TPCM& t = tpcm;
  LINCOM& c = lincom;
  const EQUILB& e = equilb;
  float rves[4] = {pose[0], pose[1], pose[2], e.ZCGVAR};
  const logical spm = (t.SIMTYP() == kCreatorSpm && t.LOCK_TRT == 1) ? 0 : t.v1.LSPM;
  FMOOR(load[0], load[1], load[2], load[3], load[4], load[5], rves, pose[2], t.v1.VESAN0, e.TRTNGL, e.TRTNG0,
        c.HLOD.data(), t.ANGDEP.data(), ANGOUT, c.ANCDST, c.TOPTEN, c.BOTLEN, c.TOPANG, c.BOTANG, c.MIDLYR,
        c.RANC.data(), RANOUT, t.RFLD.data(), c.LINEID.data(), kFirstLine, t.NLIN, t.v1.NUMTAB(), t.XMCTR(),
        t.YMCTR(), t.ZMCTR(), t.NBUG0, t.EDUNIT, kKeyboard, kStoreLineGeometry, t.v1.XSALM, spm);
}

// The six-degree-of-freedom mooring load at POSE (x, y, heading, z), with
// the pull-down and tilt of the offset (the tension-leg platform's pose
// becomes the equilibrium found there): force in global axes, moment in
// vessel axes. With IEQSET kStoreLineGeometry each line's plan angle,
// distance and vertical fairlead offset go into ANGOUT, RANOUT, ZANOUT.
void six_dof_snapshot(float* pose, float* ANGOUT, float* RANOUT, float* ZANOUT, std::int32_t IEQSET, float* load) {
  const TPCM& t = tpcm;
  LINCOM& c = lincom;
  float XVEC[6] = {};
  float ZLEVL = 0.0f, ROTVLQ = 0.0f, ROTMDQ = 1.0f;
  float ROTDRQ[3] = {1.0f, 0.0f, 0.0f};
  XVECUPD(pose, XVEC, ZLEVL, ROTDRQ, ROTVLQ, ROTMDQ);
  // The heading is the reference one: the rotation vector carries the yaw.
  const MooringPose at{{XVEC[0], XVEC[1]}, t.v1.VESAN0, t.v1.VESAN0, ZLEVL, {ROTDRQ[0], ROTDRQ[1], ROTDRQ[2]},
                       ROTVLQ, ROTMDQ};
  float TOPTH[kMaxLines], TOPTZ[kMaxLines], TOPTT[kMaxLines], TOPAN[kMaxLines], BOTLIN[kMaxLines],
      BOTAN[kMaxLines], LINERG[kMaxLines];
  const MooringLines lines{t.ANGDEP.data(), ANGOUT, c.RANC.data(), RANOUT, ZANOUT, t.RFLD.data(), c.LINEID.data(),
                           1,               t.NLIN, IEQSET,        t.TENDON_FLG, TOPTH, TOPTZ, TOPTT,
                           TOPAN,           BOTLIN, BOTAN,         LINERG};
  const MooringCentres centres{t.XMCTR(), t.YMCTR(), t.ZMCTR(), 0.0f, 0.0f, t.v1.VKG};
  MooringWarning warn{0, 0, t.EDUNIT, kKeyboard};
  MooringLoads m{};
  FMOOR2(m, at, MooringPerturbation{}, run_mooring_tables(), lines, centres, warn);
  load[0] = m.FGXMOR;
  load[1] = m.FGYMOR;
  load[2] = m.FGZMOR;
  load[3] = m.TVXMOR;
  load[4] = m.TVYMOR;
  load[5] = m.TVZMOR;
}

void add_current_on_lines(float* load, float heading) {
  const LINCOM& c = lincom;
  if (tpcm.LCURNT == 0 || tpcm.LCURML == 0) return;
  const float a = c.CURF_ANG_LINS;
  load[0] += c.FCURNT_LNS * std::cos(a);
  load[1] += c.FCURNT_LNS * std::sin(a);
  load[3] += c.XYCRMB * std::sin(a - heading);
  load[4] -= c.XYCRMB * std::cos(a - heading);
}

}  // namespace

void lowlod_steps::take_snapshots(LowlodWork& w, std::int32_t LEVEL) {
  OUTCOM& o = outcom;
  LINCOM& c = lincom;
  EQUILB& e = equilb;
  for (std::int32_t k = 1; k <= 4; ++k) {
    FArray<float, 4, 3>& q = turnaround_pose(k);
    LineStateArrays arr = turnaround_lines(k);
    float* load = w.LOADS.at(1, k);
    if (six_dof_snapshots()) {
      six_dof_snapshot(q.at(1, LEVEL), arr.A->at(1, LEVEL), arr.R->at(1, LEVEL), arr.Z->at(1, LEVEL),
                       kStoreLineGeometry, load);
    } else {
      const float planar[3] = {q(1, LEVEL), q(2, LEVEL), q(3, LEVEL)};
      planar_snapshot(planar, arr.A->at(1, LEVEL), arr.R->at(1, LEVEL), load);
      for (std::int32_t L = 1; L <= tpcm.NLIN; ++L) (*arr.Z)(L, LEVEL) = c.ZANCP(L);
    }
    for (int i = 1; i <= 4; ++i) w.POSE(i, k) = q(i, LEVEL);
    const float pose[3] = {q(1, LEVEL), q(2, LEVEL), q(3, LEVEL)};
    add_current_on_lines(load, pose[2]);
    w.MEASURE(k) = snapshot_load_measure(load);
    if (tpcm.v1.AUXFRC == 1) TENADJ2(load[0], load[1], e.VFCANG, pose[2], kForceAxesGlobal);
    const std::int32_t xy = (k == 1 || k == 3) ? 1 : 2;
    const std::int32_t pm = k <= 2 ? 1 : 2;
    LOADVF(o.LFVARR.data(), w.ROTVES.data(), pose[2], LEVEL, xy, pm, load[0], load[1], load[2], load[3], load[4],
           load[5]);
    for (int i = 1; i <= 6; ++i) w.LEVEL_LOADS(i, k, LEVEL) = load[i - 1];
  }
  choose_snapshots(w.MEASURE(1), w.MEASURE(2), w.MEASURE(3), w.MEASURE(4), w.MAX_SNAP, w.MIN_SNAP);
  const LineStateArrays mx = turnaround_lines(w.MAX_SNAP), mn = turnaround_lines(w.MIN_SNAP);
  for (std::int32_t L = 1; L <= tpcm.NLIN; ++L) {
    c.RSNPMX(L) = (*mx.R)(L, LEVEL);
    c.ASNPMX(L) = (*mx.A)(L, LEVEL);
    c.ZSNPMX(L) = (*mx.Z)(L, LEVEL);
    c.RSNPMN(L) = (*mn.R)(L, LEVEL);
    c.ASNPMN(L) = (*mn.A)(L, LEVEL);
    c.ZSNPMN(L) = (*mn.Z)(L, LEVEL);
  }
}

namespace {

// The buoy restoring tables at turnarounds 1 and 3 of the level, with the
// pose, units and line arrays given back afterwards.
void buoy_pass(LowlodWork& w, std::int32_t LEVEL) {
  TPCM& t = tpcm;
  EQUILB& e = equilb;
  LINCOM& c = lincom;
  const std::int32_t iunit = t.IUNIT;
  const logical lspm = t.v1.LSPM;
  const float x = e.XCGVAR, y = e.YCGVAR, h = e.VESANG, z = e.ZCGVAR;
  float rancp[kMaxLines], angdpp[kMaxLines], ranc[kMaxLines], angdep[kMaxLines];
  for (int L = 1; L <= kMaxLines; ++L) {
    rancp[L - 1] = c.RANCP(L);
    angdpp[L - 1] = c.ANGDPP(L);
    ranc[L - 1] = c.RANC(L);
    angdep[L - 1] = t.ANGDEP(L);
  }
  if (t.IUNIT == kReportFileUnit) t.IUNIT = kOffsetsUnit;
  for (std::int32_t k : {1, 3}) {
    e.XCGVAR = w.POSE(1, k);
    e.YCGVAR = w.POSE(2, k);
    e.VESANG = w.POSE(3, k);
    const float* load = w.LEVEL_LOADS.at(1, k, LEVEL);
    snapshot_restoring_tables(load, load + 3);
    for (int L = 1; L <= kMaxLines; ++L) {
      c.RANC(L) = ranc[L - 1];
      t.ANGDEP(L) = angdep[L - 1];
    }
  }
  t.IUNIT = iunit;
  t.v1.LSPM = lspm;
  e.XCGVAR = x;
  e.YCGVAR = y;
  e.VESANG = h;
  e.ZCGVAR = z;
  for (int L = 1; L <= kMaxLines; ++L) {
    c.RANCP(L) = rancp[L - 1];
    c.ANGDPP(L) = angdpp[L - 1];
  }
}

// ---- Line loads.

// The tables of the line states at DISTANCES, with the vertical fairlead
// offsets DEPTHS (read by the six-degree-of-freedom lookup).
MeanLineTables line_tables(const float* distances, const float* depths) {
  const TPCM& t = tpcm;
  const LINCOM& c = lincom;
  return MeanLineTables{distances,     depths,         c.TOTWT.data(), c.HLOD.data(), c.ANCDST,
                        c.TOPTEN,      c.TOPANG,       c.BOTANG,       c.BOTLEN,      &c.FFRICT,
                        c.TT_SPLINE_DERIV, c.ZDIST_ARR.data(), t.NLAYER, c.DLAYER, c.MIDLYR,
                        t.ZSPAN,       t.RFLD,         t.ANCHGT.data()};
}

// The line state at a distance, with the table warnings.
MeanLineState line_state_at(std::int32_t L, std::int32_t ITYP, const float* distances, const float* depths) {
  const MeanLineTables tables = line_tables(distances, depths);
  MeanLineState s = mean_line_state(tables, L, ITYP, outcom.DZTOTL(L, kOffsetCaseMean, 1));
  const LINCOM& c = lincom;
  std::int32_t IER = 0, MIN = 1;
  BSRCH(c.ANCDST.at(1, c.MIDLYR, ITYP), distances[L - 1], IER, MIN, tpcm.v1.NUMTAB());
  if (MIN == 1 && c.VRTFLG(c.MIDLYR, ITYP) == 0)
    TNSWRN(tpcm.EDUNIT, kKeyboard, kFirstTypeLetter, L, ITYP, kEstimatedTension, kWarnFirstRow, tpcm.MRWRNS);
  if (s.HMEAN > tpcm.v1.TLOAD)
    TNSWRN(tpcm.EDUNIT, kKeyboard, kFirstTypeLetter, L, ITYP, kEstimatedTension, kWarnBeyondTable, tpcm.MRWRNS);
  return s;
}

// The excursions of one line along its own direction.
struct LineExcursions {
  float side1, side2;  // extreme, + and - side
  float mean_p, mean_m, spread_p, spread_m;  // storm ensemble extremes, + and - side
  // Lateral fairlead offsets for the node tables: sides 1 and 2, and the
  // storm ensemble levels 5 (mean) and 6 (mean plus spread).
  float lateral1, lateral2, lateral_mean, lateral_ens;
};

// XY_SIG_ROT2 along the line: the excursion, and the size of the lateral
// offset (the box's half-width across the line). The box is symmetric
// across the line: a swing's two extremes lie one on each side of the
// line's vertical plane, so the caller gives side 1 the offset to the
// positive side and side 2 the one to the negative side. (The corners'
// own signs cannot tell: the nearest corner's is the farthest's negated,
// and the sine of the line direction, which is near zero for a towline
// along the mean offset, would have flipped both alike.)
float along_line(const LowlodWork& w, float dir, float fs, float fw, logical plus, float& lateral) {
  float a = 0, b = 0, c = 0, d = 0, gx = 0, gy = 0, parity = 0;
  XY_SIG_ROT2(a, b, c, d, gx, gy, parity, dir, w.SIG_SURGE.data(), w.SIG_LOW.data(), w.PHIF_NM.data(), kWholeBox,
              fs, fw, plus);
  lateral = std::fabs(gy);
  return std::fabs(gx);
}

LineExcursions line_excursions(const LowlodWork& w, std::int32_t L, std::int32_t LEVEL) {
  const EQUILB& e = equilb;
  const LINCOM& c = lincom;
  const float p = c.ANGDPP(L) / kDegPerRad;
  const float theta = p - kPi - e.GOFANG;
  const float phi = p - e.VESANG;
  const bool storm = LEVEL == kStormLevel;
  LineExcursions x{};
  if (single_point_legacy(w)) {
    const float ct = std::cos(theta), st = std::sin(theta);
    auto hyp = [&](float s, float y) { return single_point_line_excursion(s, y, ct, st); };
    x.side1 = hyp(w.SRG, w.SWY);
    x.side2 = hyp(w.SRGMIN, w.SWYMIN);
    if (storm) {
      x.mean_p = hyp(w.SGMVP, w.SWMVP);
      x.mean_m = hyp(w.SGMVM, w.SWMVM);
      x.spread_p = hyp(w.SGSVP, w.SWSVP);
      x.spread_m = hyp(w.SGSVM, w.SWSVM);
    }
    x.lateral1 = w.LATERAL(L);
    x.lateral2 = w.LATERAL_MIN(L);
    x.lateral_mean = w.LATERAL(L);
    x.lateral_ens = w.LATERAL(L);
  } else {
    if (w.LEGACY != 0) {
      x.side1 = aligned_excursion(phi, w.SRG_RMS_NLFAC, w.SWY_RMS_NLFAC);
      x.side2 = aligned_excursion(phi, w.SRGMIN_RMS_NLFAC, w.SWYMIN_RMS_NLFAC);
      if (storm) {
        x.mean_p = aligned_excursion(phi, w.SGMVP_RMS_NLFAC, w.SWMVP_RMS_NLFAC);
        x.mean_m = aligned_excursion(phi, w.SGMVM_RMS_NLFAC, w.SWMVM_RMS_NLFAC);
        x.spread_p = aligned_excursion(phi, w.SGSVP_RMS_NLFAC, w.SWSVP_RMS_NLFAC);
        x.spread_m = aligned_excursion(phi, w.SGSVM_RMS_NLFAC, w.SWSVM_RMS_NLFAC);
      }
    } else {
      const float dir = p + kPi + w.XNM_TO_XGLOB_ANG;
      float lat = 0;
      x.side1 = along_line(w, dir, w.SRG_RMS_NLFAC, w.SWY_RMS_NLFAC, kPlusCorner, x.lateral1);
      x.side2 = along_line(w, dir, w.SRGMIN_RMS_NLFAC, w.SWYMIN_RMS_NLFAC, kMinusCorner, x.lateral2);
      x.lateral2 = -x.lateral2;
      if (storm) {
        x.mean_p = along_line(w, dir, w.SGMVP_RMS_NLFAC, w.SWMVP_RMS_NLFAC, kPlusCorner, lat);
        x.mean_m = along_line(w, dir, w.SGMVM_RMS_NLFAC, w.SWMVM_RMS_NLFAC, kPlusCorner, x.lateral_mean);
        x.spread_p = along_line(w, dir, w.SGSVP_RMS_NLFAC, w.SWSVP_RMS_NLFAC, kPlusCorner, lat);
        x.spread_m = along_line(w, dir, w.SGSVM_RMS_NLFAC, w.SWSVM_RMS_NLFAC, kPlusCorner, x.lateral_ens);
      }
    }
    // The yaw term, in quadrature.
    const float wl = tpcm.RFLD(1, L) * std::sin(phi) - tpcm.RFLD(2, L) * std::cos(phi);
    auto add = [](float& v, float term) { v = std::sqrt(v * v + term); };
    if (storm) {
      const float ym = (w.YAW * wl) * (w.YAW * wl) * w.YAW_COR_FAC;
      add(x.mean_p, quotient_or_zero(ym, e.FHIPKM()));
      add(x.mean_m, quotient_or_zero(ym, e.FHIPKM()));
      add(x.spread_p, quotient_or_zero(ym, e.FHIPKS()));
      add(x.spread_m, quotient_or_zero(ym, e.FHIPKS()));
    }
    if (w.SPREAD != 0) {
      const float k = storm ? quotient_or_zero(w.YAW_COR_FAC, e.FHIPK()) : 1.0f;
      add(x.side1, (w.YAW * wl) * (w.YAW * wl) * k);
      add(x.side2, (w.YAWMNQ * wl) * (w.YAWMNQ * wl) * k);
    }
  }
  const float ct = std::cos(theta);
  exchange_when_against(ct, x.side1, x.side2);
  exchange_when_against(ct, x.mean_p, x.mean_m);
  exchange_when_against(ct, x.spread_p, x.spread_m);
  return x;
}

bool hawser_exempt(std::int32_t L) {
  return tpcm.SIMTYP() == kCreatorCalmBuoy && tpcm.v1.IARCO == 1 && L == tpcm.HAWSLN;
}

float table_bounded(std::int32_t L, std::int32_t ITYP, float dist) {
  if (hawser_exempt(L)) return dist;
  const LINCOM& c = lincom;
  return bounded_distance(dist, c.ANCDST(1, c.MIDLYR, ITYP), c.ANCDST(2, c.MIDLYR, ITYP));
}

// The element solution of line L at the offset state s, into the node
// tables of (LEVEL, SIDE) with the lateral fairlead offset: where the line has
// a horizontal load, its top angle and tensions replace the tables' in s, as
// in the mean state, so that the line table, the node table (which solves
// the elements again at the stored horizontal load) and the summary give one
// answer.
void take_element_solution(MeanLineState& s, std::int32_t L, std::int32_t LEVEL, std::int32_t SIDE, float lateral) {
  if (tpcm.GETNODE == 0) return;
  OUTCOM& o = outcom;
  solved_line_nodes(s, L, LEVEL, SIDE, lateral, o.TMEANI, o.NODE_T, o.NODE_X, o.NODE_Y, o.NODE_Z);
}

float printed_bottom(const MeanLineState& s) { return std::fmax(s.BTEN - s.LOSS, 0.0f); }

// Pauses after a printed table; true when the user went back.
bool table_pause() {
  if (!on_screen()) return false;
  PRSRET(tpcm.EDUNIT, kKeyboard, tpcm.LBACK);
  return tpcm.LBACK < 0;
}

void print_snapshot_heading(const LowlodWork& w, std::int32_t SIDE) {
  const std::int32_t k = SIDE == 1 ? w.MAX_SNAP : w.MIN_SNAP;
  write_fmt(tpcm.IUNIT,
            "(/,/,' >>> Line load snapshot taken at the low-frequency turnaround',' point with',/,'     ',A,"
            "' net vessel loads (the ',A,' turnaround point)',/,/,'                   (Gx,Gy,Yaw) = (',F9.2,',',"
            "F9.2,',',F9.2,')')",
            std::string_view(SIDE == 1 ? "maximum" : "minimum"), kTurnaroundLabel[k - 1], w.POSE(1, k), w.POSE(2, k),
            w.POSE(3, k) * kDegPerRad);
}

}  // namespace

namespace lowlod_steps {

bool extreme_line_loads(LowlodWork& w, std::int32_t LEVEL, logical PRINTED) {
  const TPCM& t = tpcm;
  LINCOM& c = lincom;
  OUTCOM& o = outcom;
  const bool storm = LEVEL == kStormLevel;
  const std::int32_t n = t.NLIN;
  float dist[kMaxLines] = {};
  float dist_mean[kMaxLines] = {};
  float dist_spread[kMaxLines] = {};
  float lateral[kMaxLines] = {};
  float lateral_mean[kMaxLines] = {};
  float lateral_ens[kMaxLines] = {};
  if (PRINTED != 0) print_line_loads_banner();
  for (std::int32_t side = 1; side <= 2; ++side) {
    // Steps over all lines: the steepest line at the storm snapshot, the
    // excursions, distances and the stores of the side.
    float steepest = 0.0f;
    std::int32_t steepest_line = 0;
    for (std::int32_t L = 1; L <= n; ++L) {
      const std::int32_t ITYP = line_table(c.LINEID(L));
      if (storm) {
        const float r = side == 1 ? c.RSNPMX(L) : c.RSNPMN(L);
        const float* sep = c.ANCDST.at(1, c.MIDLYR, ITYP);
        const float* top = c.TOPTEN.at(1, c.MIDLYR, ITYP);
        std::int32_t IER = 0, MIN = 1;
        BSRCH(sep, r, IER, MIN, t.v1.NUMTAB());
        const float slope = quotient_or_zero(top[MIN] - top[MIN - 1], sep[MIN] - sep[MIN - 1]);
        if (slope > steepest) {
          steepest = slope;
          steepest_line = L;
        }
      }
      const LineExcursions x = line_excursions(w, L, LEVEL);
      dist[L - 1] = table_bounded(L, ITYP, side == 1 ? c.RANCP(L) + x.side1 : c.RANCP(L) - x.side2);
      lateral[L - 1] = side == 1 ? x.lateral1 : x.lateral2;
      if (storm && side == 1) {
        dist_mean[L - 1] = table_bounded(L, ITYP, c.RANCP(L) + x.mean_p);
        dist_spread[L - 1] = table_bounded(L, ITYP, c.RANCP(L) + x.spread_p);
        lateral_mean[L - 1] = x.lateral_mean;
        lateral_ens[L - 1] = x.lateral_ens;
      }
      c.REXTRM(L, LEVEL, side) = dist[L - 1];
      c.ZEXTRM(L, LEVEL, side) = side == 1 ? c.ZSNPMX(L) : c.ZSNPMN(L);
      if (side == 1) peak_load_geometry(L, LEVEL, w.SIGSEL, t.LBOUND);
    }
    if (storm) (side == 1 ? c.MAXEXP : c.MINEXP) = steepest_line;
    if (PRINTED != 0) {
      if (storm && side == 2) print_line_loads_banner();
      print_line_loads_side_heading(LEVEL, side);
      print_line_loads_columns();
    }
    const float* snap_r = side == 1 ? c.RSNPMX.data() : c.RSNPMN.data();
    const float* snap_a = side == 1 ? c.ASNPMX.data() : c.ASNPMN.data();
    const float* snap_z = side == 1 ? c.ZSNPMX.data() : c.ZSNPMN.data();
    // Pass 1: the extreme line loads; the tension-leg platform's come from
    // the snapshot of the side, where its tendons stand.
    const bool at_snapshot = tpcm.SIMTYP() == kCreatorTlp;
    const float* pass1_r = at_snapshot ? snap_r : dist;
    const float* pass1_z = at_snapshot ? snap_z : c.ZANCP.data();
    const float* pass1_a = at_snapshot ? snap_a : c.ANGDPP.data();
    for (std::int32_t L = 1; L <= n; ++L) {
      const std::int32_t ITYP = line_table(c.LINEID(L));
      MeanLineState s = line_state_at(L, ITYP, pass1_r, pass1_z);
      take_element_solution(s, L, LEVEL, side, lateral[L - 1]);
      o.TOP_HINGAY_LO(L, LEVEL, side) = o.TOP_HINGAY_MEAN(L) - s.TANG;
      o.TQSRAN(L, LEVEL, side) = s.TTEN;
      o.BQSRAN(L, LEVEL, side) = s.BTEN;
      o.RLOVAR(L, LEVEL, side) = pass1_r[L - 1];
      o.DZTOTL(L, LEVEL, side) = s.DZTOT;
      o.H_MEAN(L, LEVEL, side) = s.HMEAN;
      o.TOPANG_MEAN(L, LEVEL, side) = s.TANG;
      if (storm && side == 1) {
        const std::int32_t lv[2] = {kEnsembleMeanLevel, kEnsembleSpreadLevel};
        const float* dd[2] = {dist_mean, dist_spread};
        const float* lat[2] = {lateral_mean, lateral_ens};
        for (int j = 0; j < 2; ++j) {
          MeanLineState m = line_state_at(L, ITYP, dd[j], c.ZANCP.data());
          take_element_solution(m, L, lv[j], 1, lat[j][L - 1]);
          for (std::int32_t sd = 1; sd <= 2; ++sd) {
            o.TQSRAN(L, lv[j], sd) = m.TTEN;
            o.RLOVAR(L, lv[j], sd) = dd[j][L - 1];
            o.DZTOTL(L, lv[j], sd) = m.DZTOT;
            o.H_MEAN(L, lv[j], sd) = m.HMEAN;
            o.TOPANG_MEAN(L, lv[j], sd) = m.TANG;
          }
        }
      }
      if (PRINTED != 0)
        print_line_load_row(L, ITYP, c.LINEID(L) > kLineTableMask ? 1 : 0, s.TTEN, printed_bottom(s), s.HMEAN,
                            pass1_r[L - 1], s.BLEN, REDDEG(pass1_a[L - 1]), s.TANG * kDegPerRad);
    }
    if (PRINTED != 0 && table_pause()) return true;
    // Pass 2: the line-load snapshot.
    if (PRINTED != 0 && storm) {
      print_snapshot_heading(w, side);
      print_line_loads_columns();
    }
    for (std::int32_t L = 1; L <= n; ++L) {
      const std::int32_t ITYP = line_table(c.LINEID(L));
      MeanLineState s = line_state_at(L, ITYP, snap_r, snap_z);
      snapshot_element_solution(s.ITYP, L, s.DZTOT, s.HMEAN, s.layer, s.TANG, s.TTEN, s.BTEN, s.FGZ, s.BANG);
      o.TQSSNP(L, LEVEL) = s.TTEN;
      o.BQSSNP(L, LEVEL) = s.BTEN;
      if (PRINTED != 0 && storm)
        print_line_load_row(L, ITYP, c.LINEID(L) > kLineTableMask ? 1 : 0, s.TTEN, printed_bottom(s), s.HMEAN,
                            snap_r[L - 1], s.BLEN, REDDEG(snap_a[L - 1]), s.TANG * kDegPerRad);
    }
    if (PRINTED != 0 && storm && table_pause()) return true;
  }
  return false;
}

void order_sides_and_copy_mean() {
  OUTCOM& o = outcom;
  LINCOM& c = lincom;
  const std::int32_t n = tpcm.NLIN;
  order_excursion_sides();
  for (std::int32_t side = 1; side <= 2; ++side) {
    MOVREL(n, c.RANCP.data(), c.REXTRM.at(1, kOffsetCaseMean, side));
    MOVREL(n, c.ZANCP.data(), c.ZEXTRM.at(1, kOffsetCaseMean, side));
    MOVREL(n, o.TMEAN.data(), o.TQSRAN.at(1, kOffsetCaseMean, side));
    MOVREL(n, o.BMEAN.data(), o.BQSRAN.at(1, kOffsetCaseMean, side));
  }
}

void write_envelope_header(const LowlodWork& w) {
  if (!envelope_wanted()) return;
  write_free(kEnvelopeUnit, std::span<const float>(w.F_MAG.data(), 13));
  write_free(kEnvelopeUnit, std::span<const float>(w.PHIF_V.data(), 13));
  write_free(kEnvelopeUnit, std::span<const float>(w.SIG_SURGE.data(), 13));
  write_free(kEnvelopeUnit, std::span<const float>(w.SIG_LOW.data(), 13));
  write_free(kEnvelopeUnit, std::span<const float>(w.SIG_HIGH.data(), 13));
  write_free(kEnvelopeUnit, equilb.VESANG, equilb.MODE_ROT_ANG, w.XNM_TO_XGLOB_ANG, ergcom.REQLIB);
}

void write_envelope_level(const LowlodWork& w) {
  if (!envelope_wanted()) return;
  write_scaled(w.SIG_SURGE, w.SRG_RMS_NLFAC);
  write_scaled(w.SIG_LOW, w.SWY_RMS_NLFAC);
  write_scaled(w.SIG_SURGE, w.SRGMIN_RMS_NLFAC);
  write_scaled(w.SIG_LOW, w.SWYMIN_RMS_NLFAC);
}

void write_envelope_storm(const LowlodWork& w) {
  if (!envelope_wanted()) return;
  write_scaled(w.SIG_SURGE, w.SGMVP_RMS_NLFAC);
  write_scaled(w.SIG_LOW, w.SWMVP_RMS_NLFAC);
  write_scaled(w.SIG_SURGE, w.SGMVM_RMS_NLFAC);
  write_scaled(w.SIG_LOW, w.SWMVM_RMS_NLFAC);
  write_scaled(w.SIG_SURGE, w.SGSVP_RMS_NLFAC);
  write_scaled(w.SIG_LOW, w.SWSVP_RMS_NLFAC);
  write_scaled(w.SIG_SURGE, w.SGSVM_RMS_NLFAC);
  write_scaled(w.SIG_LOW, w.SWSVM_RMS_NLFAC);
  write_ident(tpcm.IDENT1);
  write_ident(tpcm.IDENT2);
}

}  // namespace lowlod_steps

namespace {

// ---- Section VIb.

// The mean snapshot: the net mooring load at the mean pose with the current
// on the lines and the user forces, into FXMEAN..TZMEAN (force in global
// axes, moment in earth-vertical axes at the heading).
void mean_snapshot() {
  const TPCM& t = tpcm;
  LINCOM& c = lincom;
  EQUILB& e = equilb;
  OUTCOM& o = outcom;
  float angles[kMaxLines] = {}, distances[kMaxLines] = {}, heights[kMaxLines] = {};
  if (six_dof_snapshots()) {
    // A copy: the tension-leg platform's equilibrium must not move the mean pose.
    float pose[4] = {e.XCGVAR, e.YCGVAR, e.VESANG, e.ZCGVAR};
    float m[6];
    six_dof_snapshot(pose, angles, distances, heights, kNoLineGeometry, m);
    o.FXMEAN = m[0];
    o.FYMEAN = m[1];
    o.FZMEAN = m[2];
    o.TXMEAN = m[3];
    o.TYMEAN = m[4];
    o.TZMEAN = m[5];
  } else {
    FMOOR(o.FXMEAN, o.FYMEAN, o.FZMEAN, o.TXMEAN, o.TYMEAN, o.TZMEAN, e.RVES(), e.VESANG, t.v1.VESAN0, e.TRTNGL,
          e.TRTNG0, c.HLOD.data(), t.ANGDEP.data(), angles, c.ANCDST, c.TOPTEN, c.BOTLEN, c.TOPANG, c.BOTANG,
          c.MIDLYR, c.RANC.data(), distances, t.RFLD.data(), c.LINEID.data(), kFirstLine, t.NLIN, t.v1.NUMTAB(),
          t.XMCTR(), t.YMCTR(), t.ZMCTR(), t.NBUG0, t.EDUNIT, kKeyboard, kNoLineGeometry, t.v1.XSALM, t.v1.LSPM);
  }
  float load[6] = {o.FXMEAN, o.FYMEAN, o.FZMEAN, o.TXMEAN, o.TYMEAN, o.TZMEAN};
  add_current_on_lines(load, e.VESANG);
  if (t.v1.AUXFRC == 1) TENADJ2(load[0], load[1], e.VFCANG, e.VESANG, kForceAxesGlobal);
  o.FXMEAN = load[0];
  o.FYMEAN = load[1];
  o.FZMEAN = load[2];
  o.TXMEAN = load[3];
  o.TYMEAN = load[4];
  o.TZMEAN = load[5];
}

// One row of the VIb tables: its pose and its six loads.
struct LoadRow {
  std::string_view word;
  std::string_view tag;
  float x, y, z, heading;
  float load[6];
};

void fill_rows(const LowlodWork& w, std::string_view numsig, LoadRow (&rows)[9]) {
  const OUTCOM& o = outcom;
  const EQUILB& e = equilb;
  const std::int32_t lv = w.SIGSEL;
  struct RowSource {
    std::string_view word, tag;
    std::int32_t level, k;
  };
  const RowSource source[9] = {{"Max.", " VFx+:   ", kStormLevel, 1}, {"Max.", " VFy+:   ", kStormLevel, 2},
                        {numsig, " Sig VFx+:", lv, 1},           {numsig, " Sig VFy+:", lv, 2},
                        {"Mean", " load:   ", 0, 0},             {numsig, " Sig VFx-:", lv, 3},
                        {numsig, " Sig VFy-:", lv, 4},           {"Min.", " VFx-:   ", kStormLevel, 3},
                        {"Min.", " VFy-:   ", kStormLevel, 4}};
  for (int r = 0; r < 9; ++r) {
    LoadRow& row = rows[r];
    row.word = source[r].word;
    row.tag = source[r].tag;
    if (source[r].level == 0) {
      row.x = e.XCGVAR;
      row.y = e.YCGVAR;
      row.z = e.ZCGVAR;
      row.heading = e.VESANG;
      const float m[6] = {o.FXMEAN, o.FYMEAN, o.FZMEAN, o.TXMEAN, o.TYMEAN, o.TZMEAN};
      for (int i = 0; i < 6; ++i) row.load[i] = m[i];
      continue;
    }
    const FArray<float, 4, 3>& q = turnaround_pose(source[r].k);
    row.x = q(1, source[r].level);
    row.y = q(2, source[r].level);
    row.z = q(4, source[r].level);
    row.heading = q(3, source[r].level);
    for (int i = 0; i < 6; ++i) row.load[i] = w.LEVEL_LOADS(i + 1, source[r].k, source[r].level);
  }
}

// The GLOBAL and VESSEL values of a row.
void global_values(const LoadRow& row, float (&v)[6]) {
  float R[4];
  V_G_ROTMAT(R, row.heading);
  v[0] = row.load[0];
  v[1] = row.load[1];
  v[2] = row.load[2];
  v[3] = R[0] * row.load[3] + R[2] * row.load[4];
  v[4] = R[1] * row.load[3] + R[3] * row.load[4];
  v[5] = row.load[5];
}

// The vessel's deck axes, with the trim and heel: the axes of the snapshot
// load table.
void vessel_values(const LowlodWork& w, const LoadRow& row, float (&v)[6]) {
  global_to_deck_axes(w.ROTVES.data(), row.heading, row.load, v);
  to_deck_axes(w.ROTVES.data(), row.load + 3, v + 3);
}

void print_load_table(std::string_view axes, const LoadRow (&rows)[9], const float (&values)[9][6]) {
  const std::int32_t u = tpcm.IUNIT;
  const auto force = UNITS(tpcm.NUNTS);
  const auto length = UNITS(tpcm.NUNTS + 7);
  write_fmt(u, "(/,/,T23,'+++++ Resolved in ',A,' Coordinates +++++')", axes);
  write_fmt(u,
            "(/,/,14X,'------ Net Vessel Loads ----','   ------- Net Vessel Moments -------',/,"
            "'                X          Y          Z     ','     X           Y           Z',/,14X,"
            "'---------- (',A5,')  --------   ----------- (',A5,'*',A2,') -----------',/)",
            force.view().substr(0, 5), force.view().substr(0, 5), length.view().substr(0, 2));
  for (int r = 0; r < 9; ++r)
    write_fmt(u, "(1X,A,A,1X,F9.2,F10.2,F11.2,1P,3E12.3)", rows[r].word, rows[r].tag, values[r][0], values[r][1],
              values[r][2], values[r][3], values[r][4], values[r][5]);
}

// The snapshot notes of the products that pull down: each pose with its
// vertical component.
void print_vertical_notes(std::string_view centroid, std::string_view numsig, const LoadRow (&rows)[9]) {
  auto p = [&](int r, int i) {
    const LoadRow& row = rows[r];
    switch (i) {
      case 0: return row.x;
      case 1: return row.y;
      case 2: return row.z;
      default: return row.heading * kDegPerRad;
    }
  };
  write_fmt(tpcm.IUNIT,
            "(/,/,' >>> Snapshot load notes:',/,/,' 1. This summary comprises \"quasi-static\" NET load',"
            "' snapshots taken at',/,'    a selection of ',A,' global offset points ','(Gx,Gy,Gz,Yaw):',/,/,"
            "'   (a) The \"Maximum VFx+\" turnaround:   (',F9.2,',',F9.2,',',F9.2,',',F9.2,')',/,"
            "'   (b) The \"Maximum VFy+\" turnaround:   (',F9.2,',',F9.2,',',F9.2,',',F9.2,')',/,"
            "'   (c) A \"typical ',A,' Sig VFx+\" offset: (',F9.2,',',F9.2,',',F9.2,',',F9.2,')',/,"
            "'   (d) A \"typical ',A,' Sig VFy+\" offset: (',F9.2,',',F9.2,',',F9.2,',',F9.2,')',/,"
            "'   (e) The mean vessel offset:          (',F9.2,',',F9.2,',',F9.2,',',F9.2,')',/,"
            "'   (f) A \"typical ',A,' Sig VFx-\" offset: (',F9.2,',',F9.2,',',F9.2,',',F9.2,')',/,"
            "'   (g) A \"typical ',A,' Sig VFy-\" offset: (',F9.2,',',F9.2,',',F9.2,',',F9.2,')',/,"
            "'   (h) The \"Minimum VFx-\" turnaround:   (',F9.2,',',F9.2,',',F9.2,',',F9.2,')',/,"
            "'   (i) The \"Minimum VFy-\" turnaround:   (',F9.2,',',F9.2,',',F9.2,',',F9.2,')',/,/,/,"
            "' 2. Mooring moments are reported about the ','Vessel coordinate point',/,/,"
            "'           (Vx,Vy,Vz) = (',1P,E10.3,',',E10.3,',',E10.3,')')",
            centroid, p(0, 0), p(0, 1), p(0, 2), p(0, 3), p(1, 0), p(1, 1), p(1, 2), p(1, 3), numsig, p(2, 0),
            p(2, 1), p(2, 2), p(2, 3), numsig, p(3, 0), p(3, 1), p(3, 2), p(3, 3), p(4, 0), p(4, 1), p(4, 2),
            p(4, 3), numsig, p(5, 0), p(5, 1), p(5, 2), p(5, 3), numsig, p(6, 0), p(6, 1), p(6, 2), p(6, 3),
            p(7, 0), p(7, 1), p(7, 2), p(7, 3), p(8, 0), p(8, 1), p(8, 2), p(8, 3), tpcm.RMCTR(1), tpcm.RMCTR(2),
            tpcm.RMCTR(3));
}

void print_region_and_notes(const LowlodWork& w, std::string_view numsig, const LoadRow (&rows)[9]) {
  const std::int32_t u = tpcm.IUNIT;
  const OUTCOM& o = outcom;
  const std::string_view centroid = w.SPREAD != 0 ? "vessel  centroid" : "mooring centroid";
  if (w.SPREAD == 0 || w.LEGACY == 0) {
    write_fmt(u, "(/,/,' >>> ',A,'Bounding Box estimates:',/)", std::string_view(" "));
    const std::int32_t s = w.SIGSEL;
    write_fmt(u,
              "('        Bounding region estimates for quasi-static',/,'        ',A,' offsets (Gx,Gy):',/,/,"
              "'       (a) Most Probable Gx Boundaries:       ','(',F9.2,',',F9.2,')',/,"
              "'       (b) Most Probable Gy Boundaries:       ','(',F9.2,',',F9.2,')',/,"
              "'       (c) \"Typical ',A,' Sigma\" Gx Boundaries: ','(',F9.2,',',F9.2,')',/,"
              "'       (d) \"Typical ',A,' Sigma\" Gy Boundaries: ','(',F9.2,',',F9.2,')')",
              centroid, o.BXMAX(kStormLevel), o.BXMIN(kStormLevel), o.BYMAX(kStormLevel), o.BYMIN(kStormLevel),
              numsig, o.BXMAX(s), o.BXMIN(s), numsig, o.BYMAX(s), o.BYMIN(s));
  }
  if (pulls_down()) {
    print_vertical_notes(centroid, numsig, rows);
    return;
  }
  write_fmt(u, "(/,/,' >>> ',A,'Snapshot load notes:',/)", std::string_view(" "));
  auto p = [&](int r, int i) {
    const LoadRow& row = rows[r];
    return i == 0 ? row.x : (i == 1 ? row.y : row.heading * kDegPerRad);
  };
  write_fmt(u,
            "('     1. This summary comprises \"quasi-static\" NET load',' snapshots taken at',/,"
            "'        a selection of ',A,' global offset points ','(Gx,Gy,Yaw):',/,/,"
            "'       (a) The \"Maximum VFx+\" turnaround:   (',F9.2,',',F9.2,',',F9.2,')',/,"
            "'       (b) The \"Maximum VFy+\" turnaround:   (',F9.2,',',F9.2,',',F9.2,')',/,"
            "'       (c) A \"typical ',A,' Sig VFx+\" offset: (',F9.2,',',F9.2,',',F9.2,')',/,"
            "'       (D) A \"typical ',A,' Sig VFy+\" offset: (',F9.2,',',F9.2,',',F9.2,')',/,"
            "'       (e) The mean vessel offset:          (',F9.2,',',F9.2,',',F9.2,')',/,"
            "'       (f) A \"typical ',A,' Sig VFx-\" offset: (',F9.2,',',F9.2,',',F9.2,')',/,"
            "'       (g) A \"typical ',A,' Sig VFy-\" offset: (',F9.2,',',F9.2,',',F9.2,')',/,"
            "'       (h) The \"Minimum VFx-\" turnaround:   (',F9.2,',',F9.2,',',F9.2,')',/,"
            "'       (i) The \"Minimum VFy-\" turnaround:   (',F9.2,',',F9.2,',',F9.2,')',/,/,/,"
            "'     2. Mooring moments are reported about the ','Vessel coordinate point',/,/,"
            "'               (Vx,Vy,Vz) = (',1P,E10.3,',',E10.3,',',E10.3,')')",
            centroid, p(0, 0), p(0, 1), p(0, 2), p(1, 0), p(1, 1), p(1, 2), numsig, p(2, 0), p(2, 1), p(2, 2),
            numsig, p(3, 0), p(3, 1), p(3, 2), p(4, 0), p(4, 1), p(4, 2), numsig, p(5, 0), p(5, 1), p(5, 2), numsig,
            p(6, 0), p(6, 1), p(6, 2), p(7, 0), p(7, 1), p(7, 2), p(8, 0), p(8, 1), p(8, 2), tpcm.RMCTR(1),
            tpcm.RMCTR(2), tpcm.RMCTR(3));
}

}  // namespace

namespace lowlod_steps {

void level_extremes(LowlodWork& w, std::int32_t LEVEL) {
  if (single_point_legacy(w))
    single_point_legacy_extremes(w, LEVEL);
  else
    general_extremes(w, LEVEL);
}

void net_vessel_load_summary(LowlodWork& w) {
  const bool printing = tpcm.LOWMOT != 0;
  const std::string_view numsig = w.SIGSEL == 1 ? "One" : "Two";
  if (printing) {
    PAGE(tpcm.IUNIT, tpcm.EDUNIT, kReportFileUnit, kPrinterUnit);
    write_fmt(tpcm.IUNIT,
              "(2X,'**',72X,'**',/,2X,'*********  VIb.  Low-Frequency Net Vessel Motion ','and Load Summary   "
              "********',/,2X,'**',72X,'**')");
  }
  mean_snapshot();
  LoadRow rows[9];
  fill_rows(w, numsig, rows);
  if (printing) print_region_and_notes(w, numsig, rows);
  float global[9][6], vessel[9][6];
  for (int r = 0; r < 9; ++r) {
    global_values(rows[r], global[r]);
    vessel_values(w, rows[r], vessel[r]);
  }
  // The mean load is kept in the vessel's deck axes, those of the snapshot
  // loads beside it in the table: the summary compares them.
  keep_mean_load(vessel[4]);
  if (!printing) return;
  print_load_table("GLOBAL", rows, global);
  print_load_table("VESSEL", rows, vessel);
  if (on_screen()) PRSRET(tpcm.EDUNIT, kKeyboard, tpcm.LBACK);
}

}  // namespace lowlod_steps

void LOWLOD() {
  const BargeTowlineEnd barge_end(TowlineMeanAngle::kFromBarge);
  LowlodWork w{};
  set_up(w);
  write_envelope_header(w);
  const bool printing = tpcm.LOWMOT != 0;
  // The envelope records and the buoy tables of a level are written once: a
  // restart after a section VIa page recomputes and reprints the report but
  // does not repeat what the files already hold.
  std::int32_t levels_written = 0;
  for (;;) {
    bool restart = false;
    equilb.SIG_LF_RL = equilb.SIG_LF_PT = 0.0f;
    for (std::int32_t level = 1; level <= kStormLevel && !restart; ++level) {
      linear_extremes(w, level);
      level_extremes(w, level);
      const bool first_time = level > levels_written;
      if (first_time) {
        write_envelope_level(w);
        if (level == kStormLevel && !single_point_legacy(w)) write_envelope_storm(w);
      }
      take_snapshots(w, level);
      if (first_time && buoy_pass_wanted()) buoy_pass(w, level);
      if (first_time) levels_written = level;
      const logical printed = printing && (level == kStormLevel || level == w.SIGSEL) ? 1 : 0;
      restart = extreme_line_loads(w, level, printed);
    }
    if (!restart) break;
  }
  for (;;) {
    order_sides_and_copy_mean();
    net_vessel_load_summary(w);
    if (!(printing && on_screen() && tpcm.LBACK <= -1)) break;
  }
}

}  // namespace harlox
