/*
 * Works out, for one level, how far the vessel and its lines move and what loads result. The
 * linear extremes are scaled from the mode deviations, corrected and turned into four turnaround
 * records in OUTCOM, by a radial path for a single-point mooring and by signed surge and sway
 * otherwise. The snapshot step evaluates the mooring at those records and keeps the poses and line
 * geometry of the two it chooses, which the buoy pass and the line variations then read.
 * Lowlod2Work carries the level, the side and the extremes between the steps, so the calls must
 * follow that order within a level.
 */
#include "excursions/lowlod2_offsets.hpp"

#include <cmath>

#include "environment/cfprep.hpp"
#include "excursions/force_components.hpp"
#include "excursions/level_extremes.hpp"
#include "excursions/lowlod2_geometry.hpp"
#include "excursions/lowlod2_work.hpp"
#include "excursions/snapshot_load.hpp"
#include "excursions/snapshot_pose.hpp"
#include "lines/fmoor.hpp"
#include "lines/fmoor2.hpp"
#include "platform/units.hpp"
#include "records/case_units.hpp"
#include "records/codes.hpp"
#include "records/equilb.hpp"
#include "records/ergcom.hpp"
#include "records/lincom.hpp"
#include "records/outcom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "statics/plane.hpp"
#include "statics/tenadj.hpp"
#include "util/arraymove.hpp"
#include "util/creator_codes.hpp"
#include "util/degrees.hpp"
#include "util/matrix.hpp"
#include "util/quotient.hpp"
#include "util/report.hpp"
#include "util/tables.hpp"

namespace harlox {

namespace {

// Single precision constants of the stage.
constexpr float kPi = 3.1415927f;
// Hawser arrangement: a tanker on a hawser from a moored buoy.
constexpr std::int32_t kHawserFromBuoy = 1;
// With the reports in the report file, the buoy tables go to unit 21.
constexpr std::int32_t kBuoyTableUnit = 21;
// Margin above the anchor-distance table's second row of a raised distance, ft.
constexpr float kLowerBoundMarginFeet = 0.1f;
constexpr std::int32_t kLowerBoundRow = 2;

// Both tests must hold. The buoy product with another arrangement takes the ordinary vessel path,
// so its last line is evaluated like the others and its mean position comes from XCGVAR and
// YCGVAR.
bool buoy_configuration() { return tpcm.CREATR == kCreatorCalmBuoy && tpcm.v1.IARCO == kHawserFromBuoy; }

// The magnitude of a with the sign bit of b (a negative zero b counts as
// negative).
float sign(float a, float b) { return std::copysign(std::fabs(a), b); }

// Total deviations of the three horizontal modes (surge and low sway-yaw as
// lengths, high sway-yaw radians).
float sigma_surge() { return equilb.SGSTUF(14); }
float sigma_low() { return equilb.SWSTUF(14); }
float sigma_high() { return equilb.YWSTUF(14); }

// The mode deviations as one set.
ModeDeviations mode_deviations() { return {sigma_surge(), sigma_low(), sigma_high()}; }

// ---- Energy correction of the spread branch.

using Mode = HorizontalMode;

float mode_sigma(Mode m) {
  switch (m) {
    case Mode::Surge: return sigma_surge();
    case Mode::Sway: return sigma_low();
    default: return sigma_high();
  }
}

// The corrected extreme replaces X, with its ratios; an extreme of exactly 0
// keeps its value and ratios (the correction runs for it all the same).
// RMS_NLFAC may be null (expected yaw members).
void correct_extreme(Lowlod2Work& W, Mode m, float& X, float& NLFAC, float* RMS_NLFAC) {
  const float XNL = equal_energy_extreme(mode_table(m), X, W.MIN);
  if (X == 0.0f) return;
  // Two ratios with different bases: NLFAC is relative to the linear extreme, RMS_NLFAC to the
  // one-sigma deviation. With X = 4, a deviation of 2 and a corrected extreme of 5 they become
  // 1.25 and 2.5. X is replaced last because the first ratio still needs its linear value.
  NLFAC = XNL / X;
  if (RMS_NLFAC != nullptr) {
    const float s = mode_sigma(m);
    *RMS_NLFAC = s != 0.0f ? XNL / s : 1.0f;
  }
  X = XNL;
}

// Runs at the start of every level, since correct_extreme leaves the ratios alone for a zero
// extreme. Without the reset such a ratio would keep the previous level's value, or 0 on the first
// level.
void all_ratios_one(Lowlod2Work& W) {
  for (float* r : {&W.SRG_NLFAC, &W.SWY_NLFAC, &W.YAW_NLFAC, &W.SRGMIN_NLFAC, &W.SWYMIN_NLFAC, &W.YAWMNQ_NLFAC,
                   &W.SGMVP_NLFAC, &W.SWMVP_NLFAC, &W.YWMVP_NLFAC, &W.SGMVM_NLFAC, &W.SWMVM_NLFAC, &W.YWMVM_NLFAC,
                   &W.SGSVP_NLFAC, &W.SWSVP_NLFAC, &W.YWSVP_NLFAC, &W.SGSVM_NLFAC, &W.SWSVM_NLFAC, &W.YWSVM_NLFAC,
                   &W.SRG_RMS_NLFAC, &W.SWY_RMS_NLFAC, &W.YAW_RMS_NLFAC, &W.SRGMIN_RMS_NLFAC,
                   &W.SWYMIN_RMS_NLFAC, &W.YAWMNQ_RMS_NLFAC, &W.SGMVP_RMS_NLFAC, &W.SWMVP_RMS_NLFAC,
                   &W.SGMVM_RMS_NLFAC, &W.SWMVM_RMS_NLFAC, &W.SGSVP_RMS_NLFAC, &W.SWSVP_RMS_NLFAC,
                   &W.SGSVM_RMS_NLFAC, &W.SWSVM_RMS_NLFAC}) {
    *r = 1.0f;
  }
}

// ---- Single-point branch steps.

// The buoy offset belonging to the vessel excursion X, from the offset table.
float buoy_offset_at(Lowlod2Work& W, float X) {
  const EQUILB& e = equilb;
  // The table is entered with the vessel's total offset, the mean plus X, not with the excursion
  // alone. W.MIN carries the table position from the search to the interpolation, so the two calls
  // must keep this order.
  const float at = ergcom.REQLIB + X;
  std::int32_t IER = 0;
  BSRCH(e.OFFSET.data(), at, IER, W.MIN, tpcm.v1.NTAB);
  float value = 0.0f;
  INTERP(e.OFFSET.data(), e.BUYOFF.data(), at, value, W.MIN);
  return value;
}

// The names ending in O hold total buoy offsets and those in V the change from the buoy's mean.
// With REQLIB = 100 and BEQRAT = 0.4 the mean is 40; if SRG = 20 and the table gives 46 at 120,
// BSGPO is 46 and BSGPV is 6. The four expected values are kept as changes and exist at the storm
// level alone.
void buoy_offsets(Lowlod2Work& W) {
  W.BYQLIB = equilb.BEQRAT * ergcom.REQLIB;
  W.BSGPO = buoy_offset_at(W, W.SRG);
  W.BSGMO = buoy_offset_at(W, W.SRGMIN);
  W.BSGPV = W.BSGPO - W.BYQLIB;
  W.BSGMV = W.BSGMO - W.BYQLIB;
  if (W.LFINDEX != kLowlod2StormLevel) return;
  W.BSGMVP = buoy_offset_at(W, W.SGMVP) - W.BYQLIB;
  W.BSGMVM = buoy_offset_at(W, W.SGMVM) - W.BYQLIB;
  W.BSGSVP = buoy_offset_at(W, W.SGSVP) - W.BYQLIB;
  W.BSGSVM = buoy_offset_at(W, W.SGSVM) - W.BYQLIB;
}

void single_point_region(Lowlod2Work& W) {
  const EQUILB& e = equilb;
  const bool buoy = buoy_configuration();
  const float cx = buoy ? e.RXBUY : e.XCGVAR;
  const float cy = buoy ? e.RYBUY : e.YCGVAR;
  const float heading = buoy ? e.BUYNGL : e.VESANG;
  const float plus = buoy ? W.BSGPV : W.SRG;
  const float minus = buoy ? W.BSGMV : W.SRGMIN;
  const bool storm = W.LFINDEX == kLowlod2StormLevel;
  // At levels 1 and 2 the level number is itself the multiple of sigma; the storm level takes the
  // peak factors instead. The low mode is a length, so dividing by NETARM makes it a swing angle:
  // sl = 6 and NETARM = 120 at level 2 give LOSWYW = 12 / 120 = 0.1 radian and LSYSIG = 0.05.
  const float SIGFAC = static_cast<float>(W.LFINDEX);
  const float low_factor = storm ? e.FLOPK() : SIGFAC;
  const float high_factor = storm ? e.FHIPK() : SIGFAC;
  const float sl = sigma_low();
  const float sh = sigma_high();
  const float LOSWYW = quotient_or_zero(sl * low_factor, e.NETARM);
  const float LSYSIG = quotient_or_zero(sl, e.NETARM);
  const float HISWYW = sh * high_factor;
  const float SRGSIG = sigma_surge();
  const std::int32_t peak = kLowlod2StormLevel;
  const logical legacy = 1;
  OUTCOM& o = outcom;
  const std::int32_t L = W.LFINDEX;
  GLOB_XY2(e.YAWARM, heading, cx, cy, L, peak, tpcm.ELIPSM, plus, minus, SRGSIG, LOSWYW, LSYSIG, HISWYW, sh,
           W.YAW_COR_FAC, o.BXMAX(L), o.BYMAX(L), o.BXMIN(L), o.BYMIN(L), &o.GXMAXQ(1, L), &o.GYMAXQ(1, L),
           &o.GXMINQ(1, L), &o.GYMINQ(1, L), o.YAWMAX(L), o.YAWMIN(L), legacy);
}

// The pose at radial distance r along the mean offset direction.
void radial_pose(const Lowlod2Work& W, float r, float heading, FArray<float, 3>& pose) {
  // GTPRD multiplies by the transpose, so with v = (r, 0) the result is r times the first row of
  // GLBSLM. No mean position is added here, unlike in offset_pose.
  const float v[2] = {r, 0.0f};
  float out[2];
  GTPRD(W.GLBSLM.data(), v, out, 2, 2, 1);
  pose(1) = out[0];
  pose(2) = out[1];
  pose(3) = heading;
}

// ---- Spread branch steps.

void spread_signs(Lowlod2Work& W) {
  // The plus extremes take the direction of the mean offset and the minus ones the opposite. With
  // SRGOFF = -3, SRG = 5 and SRGMIN = 4 the result is SRG = -5 and SRGMIN = +4. The plus values
  // must be signed first, because the minus lines, those of the storm level included, use them as
  // their reference.
  const ERGCOM& g = ergcom;
  W.SRG = sign(W.SRG, g.SRGOFF);
  W.SWY = sign(W.SWY, g.SWYOFF);
  W.YAW = sign(W.YAW, g.YAWOFF);
  W.SRGMIN = -sign(W.SRGMIN, W.SRG);
  W.SWYMIN = -sign(W.SWYMIN, W.SWY);
  W.YAWMNQ = -sign(W.YAWMNQ, W.YAW);
  if (W.LFINDEX != kLowlod2StormLevel) return;
  W.SGMVP = sign(W.SGMVP, g.SRGOFF);
  W.SWMVP = sign(W.SWMVP, g.SWYOFF);
  W.YWMVP = sign(W.YWMVP, g.YAWOFF);
  W.SGSVP = sign(W.SGSVP, g.SRGOFF);
  W.SWSVP = sign(W.SWSVP, g.SWYOFF);
  W.YWSVP = sign(W.YWSVP, g.YAWOFF);
  W.SGMVM = -sign(W.SGMVM, W.SRG);
  W.SWMVM = -sign(W.SWMVM, W.SWY);
  W.YWMVM = -sign(W.YWMVM, W.YAW);
  W.SGSVM = -sign(W.SGSVM, W.SRG);
  W.SWSVM = -sign(W.SWSVM, W.SWY);
  W.YWSVM = -sign(W.YWSVM, W.YAW);
}

// The sign reference of the rotated deviations.
struct SignReference {
  float SRGOFF_V;
  float SWYOFF_V;
};

// Just the signs of the two values matter, because rotated_pose takes the sizes from XY_SIG_ROT.
// With LEGACY_ID 0, SRGOFF = 10 and a rotation of -0.5 radian the pair is about (8.8, -4.8), so
// the y deviation is given a negative sign.
SignReference sign_reference() {
  const ERGCOM& g = ergcom;
  if (tpcm.LEGACY_ID == 0) {
    const float a = equilb.MODE_ROT_ANG;
    return {g.SRGOFF * std::cos(a), g.SRGOFF * std::sin(a)};
  }
  return {g.SRGOFF, g.SWYOFF};
}

void correct_turnaround_extremes(Lowlod2Work& W) {
  // The tension-leg platform gets no energy correction: its extremes stay linear and the plain
  // ratios stay 1. The ratios to the deviations are still needed, since rotated_pose rebuilds the
  // offsets by scaling the deviations with them. SRG = 6 with a surge deviation of 2 gives a
  // factor of 3.
  if (tpcm.CREATR == kCreatorTlp) {
    const auto ratio = [](float X, float s) { return s != 0.0f ? X / s : 1.0f; };
    W.SRG_RMS_NLFAC = ratio(W.SRG, sigma_surge());
    W.SWY_RMS_NLFAC = ratio(W.SWY, sigma_low());
    W.YAW_RMS_NLFAC = ratio(W.YAW, sigma_high());
    W.SRGMIN_RMS_NLFAC = ratio(W.SRGMIN, sigma_surge());
    W.SWYMIN_RMS_NLFAC = ratio(W.SWYMIN, sigma_low());
    W.YAWMNQ_RMS_NLFAC = ratio(W.YAWMNQ, sigma_high());
    return;
  }
  // The extremes arrive signed by spread_signs, so the correction is handed the direction of the
  // motion as well as its size. The ratios to the deviations can therefore be negative; XY_SIG_ROT
  // uses their magnitude, and rotated_pose puts the sign back from its reference.
  correct_extreme(W, Mode::Surge, W.SRG, W.SRG_NLFAC, &W.SRG_RMS_NLFAC);
  correct_extreme(W, Mode::Sway, W.SWY, W.SWY_NLFAC, &W.SWY_RMS_NLFAC);
  correct_extreme(W, Mode::Yaw, W.YAW, W.YAW_NLFAC, &W.YAW_RMS_NLFAC);
  correct_extreme(W, Mode::Surge, W.SRGMIN, W.SRGMIN_NLFAC, &W.SRGMIN_RMS_NLFAC);
  correct_extreme(W, Mode::Sway, W.SWYMIN, W.SWYMIN_NLFAC, &W.SWYMIN_RMS_NLFAC);
  correct_extreme(W, Mode::Yaw, W.YAWMNQ, W.YAWMNQ_NLFAC, &W.YAWMNQ_RMS_NLFAC);
}

// Yaw passes no slot for a ratio to the deviation because nothing here would read one:
// expected_poses adds the corrected yaw itself, and the line excursions weight the plus yaw
// instead.
void correct_expected_extremes(Lowlod2Work& W) {
  correct_extreme(W, Mode::Surge, W.SGMVP, W.SGMVP_NLFAC, &W.SGMVP_RMS_NLFAC);
  correct_extreme(W, Mode::Sway, W.SWMVP, W.SWMVP_NLFAC, &W.SWMVP_RMS_NLFAC);
  correct_extreme(W, Mode::Yaw, W.YWMVP, W.YWMVP_NLFAC, nullptr);
  correct_extreme(W, Mode::Surge, W.SGSVP, W.SGSVP_NLFAC, &W.SGSVP_RMS_NLFAC);
  correct_extreme(W, Mode::Sway, W.SWSVP, W.SWSVP_NLFAC, &W.SWSVP_RMS_NLFAC);
  correct_extreme(W, Mode::Yaw, W.YWSVP, W.YWSVP_NLFAC, nullptr);
  correct_extreme(W, Mode::Surge, W.SGMVM, W.SGMVM_NLFAC, &W.SGMVM_RMS_NLFAC);
  correct_extreme(W, Mode::Sway, W.SWMVM, W.SWMVM_NLFAC, &W.SWMVM_RMS_NLFAC);
  correct_extreme(W, Mode::Yaw, W.YWMVM, W.YWMVM_NLFAC, nullptr);
  correct_extreme(W, Mode::Surge, W.SGSVM, W.SGSVM_NLFAC, &W.SGSVM_RMS_NLFAC);
  correct_extreme(W, Mode::Sway, W.SWSVM, W.SWSVM_NLFAC, &W.SWSVM_RMS_NLFAC);
  correct_extreme(W, Mode::Yaw, W.YWSVM, W.YWSVM_NLFAC, nullptr);
}

// The mean position plus the rotated deviations (x', y'), each with the sign
// given, turned into global axes.
void offset_pose(const Lowlod2Work& W, float dx, float dy, FArray<float, 3>& pose) {
  // Writes x and y and leaves element 3 alone, so the caller has to set the heading. The input is
  // in vessel axes and VESGLB turns it to global before the mean position is added.
  const float v[2] = {dx, dy};
  float g[2];
  GMPRD(W.VESGLB.data(), v, g, 2, 2, 1);
  pose(1) = equilb.XCGVAR + g[0];
  pose(2) = equilb.YCGVAR + g[1];
}

// The plus pose from the factors (fx, fy) with the signs of the reference,
// or the minus pose with the opposite signs.
void rotated_pose(const Lowlod2Work& W, const SignReference& ref, float fx, float fy, bool plus,
                  FArray<float, 3>& pose) {
  float SIGX[10];
  float SIGY[10];
  // The negative angle undoes the mode rotation, so SIGX and SIGY lie along the vessel's own axes.
  // Element 0 is the root sum square over the sources and carries no sign. With totals 8 and 3 and
  // a reference of (+, -), the plus pose moves by (8, -3) and the minus pose by (-8, 3).
  const float theta = -equilb.MODE_ROT_ANG;
  XY_SIG_ROT(SIGX, SIGY, theta, fx, fy);
  const float dx = sign(SIGX[0], ref.SRGOFF_V);
  const float dy = sign(SIGY[0], ref.SWYOFF_V);
  if (plus) {
    offset_pose(W, dx, dy, pose);
  } else {
    offset_pose(W, -dx, -dy, pose);
  }
}

void turnaround_poses(Lowlod2Work& W, const SignReference& ref) {
  const EQUILB& e = equilb;
  rotated_pose(W, ref, W.SRG_RMS_NLFAC, W.SWY_RMS_NLFAC, true, W.RVESMX);
  rotated_pose(W, ref, W.SRGMIN_RMS_NLFAC, W.SWYMIN_RMS_NLFAC, false, W.RVESMN);
  // YAWMNQ is already signed against YAW, so both headings are formed by addition: VESANG = 1.0,
  // YAW = 0.1 and YAWMNQ = -0.08 give 1.1 and 0.92. The platform's extra heading change below
  // depends on the pose's x and y, so it must come after rotated_pose has filled them.
  W.RVESMX(3) = e.VESANG + W.YAW;
  W.RVESMN(3) = e.VESANG + W.YAWMNQ;
  if (tpcm.CREATR != kCreatorTlp) return;
  const float mean[2] = {e.XCGVAR, e.YCGVAR};
  W.RVESMX(3) = W.RVESMX(3) + ANGLEPULL(W.RVESMX.data(), mean, e.DX6DXPUL, e.DX6DYPUL);
  W.RVESMN(3) = W.RVESMN(3) + ANGLEPULL(W.RVESMN.data(), mean, e.DX6DXPUL, e.DX6DYPUL);
}

// Poses are built for the plus side alone. The expected minus values serve the line excursions,
// where a line pointing against the offset takes them by exchange.
void expected_poses(Lowlod2Work& W, const SignReference& ref) {
  const float psi = equilb.VESANG;
  rotated_pose(W, ref, W.SGMVP_RMS_NLFAC, W.SWMVP_RMS_NLFAC, true, W.RNSMBM);
  rotated_pose(W, ref, W.SGSVP_RMS_NLFAC, W.SWSVP_RMS_NLFAC, true, W.RNSMBS);
  W.RNSMBM(3) = psi + W.YWMVP;
  W.RNSMBS(3) = psi + W.YWSVP;
}

// The level's extreme headings: those of the plus and minus turnaround poses.
void keep_turnaround_yaws(const Lowlod2Work& W) {
  // Read from the two poses rather than from the sorted records, whose order depends on x and y.
  // YAWMAX belongs to the plus pose, so it is the smaller of the two headings when YAW is
  // negative.
  OUTCOM& o = outcom;
  o.YAWMAX(W.LFINDEX) = W.RVESMX(3);
  o.YAWMIN(W.LFINDEX) = W.RVESMN(3);
}

void put_pose(const FArray<float, 3>& pose, float* record) {
  record[0] = pose(1);
  record[1] = pose(2);
  record[2] = pose(3);
}

// The record with the smaller global coordinate is the "maximum" one; equal
// coordinates put the minus pose there.
void sort_turnaround_records(const Lowlod2Work& W) {
  OUTCOM& o = outcom;
  const std::int32_t L = W.LFINDEX;
  // Two poses fill four records, and the x pair is ordered independently of the y pair. With a
  // plus pose at (80, 30) and a minus pose at (120, 10), GXMAXQ and GYMINQ hold the plus pose
  // while GXMINQ and GYMAXQ hold the minus pose. Headings travel with their pose.
  const bool plus_smaller_x = W.RVESMX(1) < W.RVESMN(1);
  put_pose(plus_smaller_x ? W.RVESMX : W.RVESMN, &o.GXMAXQ(1, L));
  put_pose(plus_smaller_x ? W.RVESMN : W.RVESMX, &o.GXMINQ(1, L));
  const bool plus_smaller_y = W.RVESMX(2) < W.RVESMN(2);
  put_pose(plus_smaller_y ? W.RVESMX : W.RVESMN, &o.GYMAXQ(1, L));
  put_pose(plus_smaller_y ? W.RVESMN : W.RVESMX, &o.GYMINQ(1, L));
}

// Element 4 of a turnaround record: the vertical offset of the products with
// vertical pull-down or tendon heave.
void vertical_offset(float* record) {
  const TPCM& t = tpcm;
  const EQUILB& e = equilb;
  if (t.CREATR == kCreatorTlp && t.LEGTLP == 1) {
    LINCOM& L = lincom;
    float FX = 0, FY = 0, FZ = 0, TX = 0, TY = 0, TZ = 0;
    const std::int32_t first = 1;
    // The flag asks FMOOR to store no line geometry. RANCP and ANGDPP must keep their mean values,
    // because line_load_variations later adds every excursion to them.
    const std::int32_t nothing_stored = kNoLineGeometry;
    FMOOR(FX, FY, FZ, TX, TY, TZ, record, record[2], t.v1.VESAN0, e.TRTNGL, e.TRTNG0, L.HLOD.data(),
          t.ANGDEP.data(), L.ANGDPP.data(), L.ANCDST, L.TOPTEN, L.BOTLEN, L.TOPANG, L.BOTANG, L.MIDLYR,
          L.RANC.data(), L.RANCP.data(), t.RFLD.data(), L.LINEID.data(), first, t.NLINE(1), t.v1.NTAB, t.XMCTR(),
          t.YMCTR(), t.ZMCTR(), t.NBUG0, t.EDUNIT, platform::kKeyboardUnit, nothing_stored, t.v1.XSALM,
          t.v1.LSPM);
    // The surplus of vertical line load over the required FZMREQ, divided by the heave stiffness,
    // gives the offset. A surplus of 500 over a stiffness of 250 gives 2; a shortfall gives a
    // negative value.
    record[3] = quotient_or_zero(FZ - e.FZMREQ, t.v1.TAWP() * wavcom.RANCOF());
    return;
  }
  if (t.CREATR == kCreatorTlp || t.CREATR == kCreatorSpar) {
    record[3] = ZPULLDOWN(record, e.DZDRPUL2, e.DZDRPUL4);
  }
}

// ---- Snapshot loads.

// Force-evaluation settings of the level.
struct ForceSettings {
  std::int32_t MINLN;   // first line evaluated
  std::int32_t MAXLN;   // last line evaluated (the hawser left out in the buoy configuration)
  float XCENTR;         // x of the single-point centroid
  float VSNGP0;         // reference heading, radians
  logical SPMFLG;       // single-point flag handed to the force routine
  bool six_dof;         // six-degree-of-freedom force path
};

ForceSettings force_settings() {
  const TPCM& t = tpcm;
  const bool buoy = buoy_configuration();
  ForceSettings f{};
  f.MINLN = 1;
  f.MAXLN = buoy ? t.NLIN - 1 : t.NLIN;
  f.XCENTR = buoy ? t.BXSALM() : t.v1.XSALM;
  f.VSNGP0 = buoy ? t.BVSAN0() : t.v1.VESAN0;
  f.SPMFLG = buoy ? 0 : t.v1.LSPM;
  f.six_dof = t.CREATR == kCreatorSpar || (t.CREATR == kCreatorTlp && t.LEGTLP == 0);
  return f;
}

// A net load: force in global axes, moment in vessel axes.
struct NetLoad {
  float F[3];
  float T[3];
};

// The per-line tables of one turnaround pose at level L.
struct PoseTables {
  float* R;  // horizontal fairlead-to-anchor distance
  float* A;  // plan angle, degrees
  float* Z;  // vertical fairlead offset
};

// Works from the pose's x, y and heading, with the heading passed separately as element 3 of the
// record. Distances and plan angles are stored through out, while out.Z is not passed and keeps
// what it held.
NetLoad planar_load(const ForceSettings& f, const float* record, const PoseTables& out) {
  const TPCM& t = tpcm;
  const EQUILB& e = equilb;
  LINCOM& L = lincom;
  NetLoad n{};
  const std::int32_t store = kStoreLineGeometry;
  FMOOR(n.F[0], n.F[1], n.F[2], n.T[0], n.T[1], n.T[2], record, record[2], f.VSNGP0, e.TRTNGL, e.TRTNG0,
        L.HLOD.data(), t.ANGDEP.data(), out.A, L.ANCDST, L.TOPTEN, L.BOTLEN, L.TOPANG, L.BOTANG, L.MIDLYR,
        L.RANC.data(), out.R, t.RFLD.data(), L.LINEID.data(), f.MINLN, f.MAXLN, t.v1.NTAB, t.XMCTR(), t.YMCTR(),
        t.ZMCTR(), t.NBUG0, t.EDUNIT, platform::kKeyboardUnit, store, f.XCENTR, f.SPMFLG);
  return n;
}

NetLoad six_dof_load(const ForceSettings& f, float* record, const PoseTables& out) {
  const TPCM& t = tpcm;
  LINCOM& L = lincom;
  float XVEC[6] = {0, 0, 0, 0, 0, 0};
  float ZCGTMP = 0.0f;
  // The rotation starts as none at all: a unit axis along x with sine-like part 0 and cosine-like
  // part 1. XVECUPD then replaces it, and the height, with the values that belong to this record.
  float ROTDRQ[3] = {1, 0, 0};
  float ROTVLQ = 0.0f;
  float ROTMDQ = 1.0f;
  XVECUPD(record, XVEC, ZCGTMP, ROTDRQ, ROTVLQ, ROTMDQ);
  const MooringPose pose{{record[0], record[1]}, f.VSNGP0, f.VSNGP0, ZCGTMP, {ROTDRQ[0], ROTDRQ[1], ROTDRQ[2]},
                         ROTVLQ, ROTMDQ};
  const MooringPerturbation plain;
  // Scratch space for the per-line results, dropped on return. What outlives the call is the net
  // load and the geometry written through out.
  float TOPTH[kMaxLines], TOPTZ[kMaxLines], TOPTT[kMaxLines], TOPAN[kMaxLines], BOTLIN[kMaxLines],
      BOTAN[kMaxLines], LINERG[kMaxLines];
  const MooringLines lines{t.ANGDEP.data(), out.A,    L.RANC.data(), out.R,    out.Z,  t.RFLD.data(),
                           L.LINEID.data(), f.MINLN, f.MAXLN,       kStoreLineGeometry, t.TENDON_FLG, TOPTH,
                           TOPTZ,           TOPTT,    TOPAN,         BOTLIN,   BOTAN,  LINERG};
  const MooringCentres centres{t.XMCTR(), t.YMCTR(), t.ZMCTR(), 0.0f, 0.0f, t.v1.VKG};
  MooringWarning warn{0, 0, t.EDUNIT, platform::kKeyboardUnit};
  MooringLoads m{};
  FMOOR2(m, pose, plain, run_mooring_tables(), lines, centres, warn);
  return NetLoad{{m.FGXMOR, m.FGYMOR, m.FGZMOR}, {m.TVXMOR, m.TVYMOR, m.TVZMOR}};
}

// The current drag on the lines added to a load.
void add_line_current(NetLoad& n) {
  const TPCM& t = tpcm;
  // Both switches must be on. The force is added in global axes, but the moment is in vessel axes,
  // so its angle is measured from the body's mean heading. With a = 90 degrees and psi0 = 0 the
  // force acts along +y and the whole moment is added to T[0].
  if (t.LCURNT == 0 || t.LCURML == 0) return;
  const LINCOM& L = lincom;
  const float a = L.CURF_ANG_LINS;
  const float psi0 = buoy_configuration() ? equilb.BUYNGL : equilb.VESANG;
  n.F[0] = n.F[0] + L.FCURNT_LNS * std::cos(a);
  n.F[1] = n.F[1] + L.FCURNT_LNS * std::sin(a);
  n.T[0] = n.T[0] + L.XYCRMB * std::sin(a - psi0);
  n.T[1] = n.T[1] - L.XYCRMB * std::cos(a - psi0);
}

void copy3(const float* from, FArray<float, 3>& to) {
  to(1) = from[0];
  to(2) = from[1];
  to(3) = from[2];
}

// One turnaround: its evaluation, current and user forces, and its store in
// LFVARR; returns its squared force (before the user forces).
float turnaround_load(const Lowlod2Work& W, const ForceSettings& f, float* record, const PoseTables& out,
                      std::int32_t XY, std::int32_t PM, NetLoad& n) {
  n = f.six_dof ? six_dof_load(f, record, out) : planar_load(f, record, out);
  add_line_current(n);
  // Measured after the line current but before the user forces. User forces therefore change the
  // stored loads without changing which turnaround is chosen as a snapshot.
  const float f2 = snapshot_load_measure(n.F);
  if (tpcm.v1.AUXFRC == 1) {
    const std::int32_t global_axes = 0;
    TENADJ2(n.F[0], n.F[1], equilb.VFCANG, f.VSNGP0, global_axes);
  }
  LOADVF(outcom.LFVARR.data(), W.ROTVES.data(), record[2], W.LFINDEX, XY, PM, n.F[0], n.F[1], n.F[2], n.T[0],
         n.T[1], n.T[2]);
  return f2;
}

// The record and per-line tables of turnaround k (1 maximum x, 2 maximum y,
// 3 minimum x, 4 minimum y) at level L.
float* turnaround_record(std::int32_t k, std::int32_t L) {
  OUTCOM& o = outcom;
  switch (k) {
    case 1: return &o.GXMAXQ(1, L);
    case 2: return &o.GYMAXQ(1, L);
    case 3: return &o.GXMINQ(1, L);
    default: return &o.GYMINQ(1, L);
  }
}

PoseTables turnaround_tables(std::int32_t k, std::int32_t L) {
  LINCOM& l = lincom;
  switch (k) {
    case 1: return {&l.RXMAXQ(1, L), &l.AXMAXQ(1, L), &l.ZXMAXQ(1, L)};
    case 2: return {&l.RYMAXQ(1, L), &l.AYMAXQ(1, L), &l.ZYMAXQ(1, L)};
    case 3: return {&l.RXMINQ(1, L), &l.AXMINQ(1, L), &l.ZXMINQ(1, L)};
    default: return {&l.RYMINQ(1, L), &l.AYMINQ(1, L), &l.ZYMINQ(1, L)};
  }
}

// The chosen turnaround's pose and each line's geometry there.
void keep_snapshot(std::int32_t k, std::int32_t L, const ForceSettings& f, FArray<float, 4>& pose, float* R,
                   float* A, float* Z) {
  const float* record = turnaround_record(k, L);
  for (int i = 0; i < 4; ++i) pose(i + 1) = record[i];
  const PoseTables tables = turnaround_tables(k, L);
  // Copies just the lines that were evaluated. In the buoy configuration the hawser's entries are
  // left for snapshot_loads to set afterwards.
  for (std::int32_t i = f.MINLN; i <= f.MAXLN; ++i) {
    R[i - 1] = tables.R[i - 1];
    A[i - 1] = tables.A[i - 1];
    Z[i - 1] = tables.Z[i - 1];
  }
}

// ---- Buoy restoring pass.

void set_plan_pose(const float* record) {
  // Overwrites the mean pose in EQUILB, which the other steps measure from. A caller must save it
  // first and put it back.
  equilb.XCGVAR = record[0];
  equilb.YCGVAR = record[1];
  equilb.VESANG = record[2];
}

// ---- Line-load variations.

// Excursions of one line along itself: plus and minus, and at the storm
// level on the plus side the expected ones (mean plus, mean minus,
// deviation plus, deviation minus).
struct LineExcursions {
  float TMP = 0, TMPMIN = 0, TMPMP = 0, TMPMM = 0, TMPSP = 0, TMPSM = 0;
};

LineExcursions single_point_excursions(const Lowlod2Work& W, std::int32_t I, float COSLIN, float SINLIN,
                                       bool expected) {
  const bool buoy = buoy_configuration();
  const bool hawser = buoy && I == tpcm.HAWSLN;
  const EQUILB& e = equilb;
  float u[6];
  if (hawser) {
    const float v[6] = {W.SRG - W.BSGPV,   W.SRGMIN + W.BSGMV, W.SGMVP - W.BSGMVP,
                        W.SGMVM + W.BSGMVM, W.SGSVP - W.BSGSVP, W.SGSVM + W.BSGSVM};
    for (int k = 0; k < 6; ++k) u[k] = v[k];
  } else if (buoy) {
    const float v[6] = {W.BSGPV, W.BSGMV, W.BSGMVP, W.BSGMVM, W.BSGSVP, W.BSGSVM};
    for (int k = 0; k < 6; ++k) u[k] = v[k];
  } else {
    const float v[6] = {W.SRG, W.SRGMIN, W.SGMVP, W.SGMVM, W.SGSVP, W.SGSVM};
    for (int k = 0; k < 6; ++k) u[k] = v[k];
  }
  // Scales the sideways motion to the share that reaches this line. For a buoy's anchor line with
  // BEQRAT = 0.4, a sway of 10 counts as 4; without a buoy the full sway applies.
  const float ratio = hawser ? e.TEQRAT : (buoy ? e.BEQRAT : 1.0f);
  const float cross[6] = {W.SWY, W.SWYMIN, W.SWMVP, W.SWMVM, W.SWSVP, W.SWSVM};
  LineExcursions x;
  float* out[6] = {&x.TMP, &x.TMPMIN, &x.TMPMP, &x.TMPMM, &x.TMPSP, &x.TMPSM};
  // Outside the expected case the last four members stay 0, so the later exchange of sides has no
  // effect on them.
  const int kinds = expected ? 6 : 2;
  for (int k = 0; k < kinds; ++k) *out[k] = single_point_line_excursion(u[k], cross[k] * ratio, COSLIN, SINLIN);
  return x;
}

// Motion along direction ANGTMP (vessel axes) with the factor pair (fs, fl).
float spread_along(float ANGTMP, float fs, float fl) {
  if (tpcm.LEGACY_ID == 1) return aligned_excursion(ANGTMP, fs, fl);
  // The half turn does not change the size, since XY_SIG_ROT works with squared cosines. The
  // result is a magnitude without direction, and line_load_variations decides which side it
  // lengthens. One source with surge 3 and sway 4 at unit factors gives 3 along the surge axis and
  // 5 along its own direction.
  const float ANGTMP2 = ANGTMP - kPi - equilb.MODE_ROT_ANG;
  float SIGX[10];
  float SIGY[10];
  XY_SIG_ROT(SIGX, SIGY, ANGTMP2, fs, fl);
  return SIGX[0];
}

LineExcursions spread_excursions(const Lowlod2Work& W, std::int32_t I, bool expected) {
  const EQUILB& e = equilb;
  const float ANGTMP = lincom.ANGDPP(I) / kDegPerRad - e.VESANG;
  const float COSTMP = std::cos(ANGTMP);
  const float SINTMP = std::sin(ANGTMP);
  LineExcursions x;
  x.TMP = spread_along(ANGTMP, W.SRG_RMS_NLFAC, W.SWY_RMS_NLFAC);
  x.TMPMIN = spread_along(ANGTMP, W.SRGMIN_RMS_NLFAC, W.SWYMIN_RMS_NLFAC);
  if (expected) {
    x.TMPMP = spread_along(ANGTMP, W.SGMVP_RMS_NLFAC, W.SWMVP_RMS_NLFAC);
    x.TMPMM = spread_along(ANGTMP, W.SGMVM_RMS_NLFAC, W.SWMVM_RMS_NLFAC);
    x.TMPSP = spread_along(ANGTMP, W.SGSVP_RMS_NLFAC, W.SWSVP_RMS_NLFAC);
    x.TMPSM = spread_along(ANGTMP, W.SGSVM_RMS_NLFAC, W.SWSVM_RMS_NLFAC);
  }

  // The yaw swings the fairlead about the vessel origin: its lever along
  // the line.
  const float lever = tpcm.RFLD(1, I) * SINTMP - tpcm.RFLD(2, I) * COSTMP;
  // Small-angle motion of the fairlead along the line. A fairlead at (100, 0) with the line at 90
  // degrees has a lever of 100, so a yaw of 0.05 radian moves it by 5; with the line at 0 degrees
  // the lever is 0 and yaw adds nothing.
  const float swing = W.YAW * lever;
  const float swing_min = W.YAWMNQ * lever;
  float FAC = 1.0f;
  if (W.LFINDEX == kLowlod2StormLevel) {
    // Yaw is added as a squared term, so its sign does not matter. At levels 1 and 2 it counts in
    // full; at the storm level the weight reduces or raises it. With YAW_COR_FAC = 2, FHIPK = 4, a
    // swing of 6 and a translation of 3, the weight is 0.5 and the excursion is sqrt(9 + 18),
    // about 5.2.
    FAC = quotient_or_zero(W.YAW_COR_FAC, e.FHIPK());
    if (expected) {
      // The expected members take the plus yaw on both sides.
      const float wm = quotient_or_zero(W.YAW_COR_FAC, e.FHIPKM());
      const float ws = quotient_or_zero(W.YAW_COR_FAC, e.FHIPKS());
      x.TMPMP = std::sqrt(x.TMPMP * x.TMPMP + wm * swing * swing);
      x.TMPSP = std::sqrt(x.TMPSP * x.TMPSP + ws * swing * swing);
      x.TMPMM = std::sqrt(x.TMPMM * x.TMPMM + wm * swing * swing);
      x.TMPSM = std::sqrt(x.TMPSM * x.TMPSM + ws * swing * swing);
    }
  }
  x.TMP = std::sqrt(x.TMP * x.TMP + FAC * swing * swing);
  x.TMPMIN = std::sqrt(x.TMPMIN * x.TMPMIN + FAC * swing_min * swing_min);
  return x;
}

// A distance below the second row of the line type's mid-layer anchor
// distances is raised just above it.
float above_second_row(float distance, std::int32_t ITYP) {
  const LINCOM& L = lincom;
  const float A2 = L.ANCDST(kLowerBoundRow, L.MIDLYR, ITYP);
  // The margin is converted from feet to the case's length unit. In feet, with a second row at
  // 500, a distance of 480 becomes 500.1 while exactly 500 stays as it is.
  return distance < A2 ? A2 + case_length(kLowerBoundMarginFeet) : distance;
}

}  // namespace

// ---------------------------------------------------------------------------
// Extreme offsets and deviations by source.

void level_extremes(Lowlod2Work& W) {
  // Both mooring branches start from these linear extremes and ratios of 1, and replace them where
  // a correction applies.
  linear_level_extremes(W, W.LFINDEX, mode_deviations());
  all_ratios_one(W);
}

void single_point_offsets(Lowlod2Work& W) {
  const EQUILB& e = equilb;
  const bool storm = W.LFINDEX == kLowlod2StormLevel;
  // Every surge goes through the correction, a zero one included.
  const ModeTable surge = single_point_surge_table();
  single_point_extremes(W, storm, W.YAW_COR_FAC,
                        [&](float linear) { return equal_energy_extreme(surge, linear, W.MIN); });

  const bool buoy = buoy_configuration();
  // Must follow the correction, because the buoy table is entered with the corrected surge, and
  // precede single_point_region, which bounds the buoy by BSGPV and BSGMV.
  if (buoy) buoy_offsets(W);
  single_point_region(W);
  if (!storm) return;

  const float heading = buoy ? e.BUYNGL : e.VESANG;
  radial_pose(W, buoy ? W.BSGMVP : ergcom.REQLIB + W.SGMVP, heading, W.RNSMBM);
  radial_pose(W, buoy ? W.BSGSVP : ergcom.REQLIB + W.SGSVP, heading, W.RNSMBS);
}

void spread_offsets(Lowlod2Work& W) {
  const bool storm = W.LFINDEX == kLowlod2StormLevel;
  // The order matters: the signs set the direction for the correction, the correction gives the
  // ratios that scale the poses, and the records are sorted once both poses are complete.
  spread_signs(W);
  const SignReference ref = sign_reference();
  correct_turnaround_extremes(W);
  turnaround_poses(W, ref);
  keep_turnaround_yaws(W);
  low_frequency_roll_pitch(W.LFINDEX);
  if (storm && tpcm.CREATR != kCreatorTlp) correct_expected_extremes(W);
  if (storm) expected_poses(W, ref);
  sort_turnaround_records(W);
  OUTCOM& o = outcom;
  const std::int32_t L = W.LFINDEX;
  // Comes after the sort, because put_pose writes three elements and the vertical offset is found
  // from the x, y and heading already in each record.
  for (float* record : {&o.GXMAXQ(1, L), &o.GXMINQ(1, L), &o.GYMAXQ(1, L), &o.GYMINQ(1, L)}) {
    vertical_offset(record);
  }
}

void extreme_offsets(Lowlod2Work& W) {
  level_extremes(W);
  if (tpcm.v1.LSPM != 0) {
    single_point_offsets(W);
  } else {
    spread_offsets(W);
  }
}

// ---------------------------------------------------------------------------
// Snapshot loads and choice.

void snapshot_loads(Lowlod2Work& W) {
  const ForceSettings f = force_settings();
  const std::int32_t L = W.LFINDEX;
  NetLoad n[4];
  float f2[4];
  // Maximum side, then minimum side: x before y within each.
  constexpr std::int32_t kOrder[4] = {1, 2, 3, 4};
  constexpr std::int32_t kXY[4] = {1, 2, 1, 2};
  constexpr std::int32_t kPM[4] = {1, 1, 2, 2};
  for (int j = 0; j < 4; ++j) {
    const std::int32_t k = kOrder[j];
    f2[j] = turnaround_load(W, f, turnaround_record(k, L), turnaround_tables(k, L), kXY[j], kPM[j], n[j]);
  }
  copy3(n[0].F, W.FVMAXX);
  copy3(n[0].T, W.TVMAXX);
  copy3(n[1].F, W.FVMAXY);
  copy3(n[1].T, W.TVMAXY);
  copy3(n[2].F, W.FVMINX);
  copy3(n[2].T, W.TVMINX);
  copy3(n[3].F, W.FVMINY);
  copy3(n[3].T, W.TVMINY);

  // The choice rests on the horizontal and vertical force measures alone, not on the moments.
  // IMAXID and IMINID are turnaround numbers from 1 to 4, which keep_snapshot uses to find the
  // record and its line tables.
  choose_snapshots(f2[0], f2[1], f2[2], f2[3], W.IMAXID, W.IMINID);
  LINCOM& l = lincom;
  keep_snapshot(W.IMAXID, L, f, W.GXTRMP, l.RSNPMX.data(), l.ASNPMX.data(), l.ZSNPMX.data());
  keep_snapshot(W.IMINID, L, f, W.GXTRMM, l.RSNPMN.data(), l.ASNPMN.data(), l.ZSNPMN.data());

  // The y turnaround loads are overwritten at the next level, so those of the selected sigma level
  // are copied here. With SIGSEL = 1 they are still available after the storm pass.
  if (L == W.SIGSEL) {
    W.FVSIGP = W.FVMAXY;
    W.TVSIGP = W.TVMAXY;
    W.FVSIGM = W.FVMINY;
    W.TVSIGM = W.TVMINY;
  }

  if (buoy_configuration()) {
    const std::int32_t hawser = tpcm.NLIN;
    const float REQLIB = ergcom.REQLIB;
    // The hawser spans from buoy to vessel, so its length is the vessel's total offset less the
    // buoy's. With REQLIB = 100, SRG = 20 and BSGPO = 46 it is 74. Its direction is the same on
    // both sides.
    l.RSNPMX(hawser) = REQLIB + W.SRG - W.BSGPO;
    l.RSNPMN(hawser) = REQLIB + W.SRGMIN - W.BSGMO;
    const float direction = std::atan2(equilb.RYTNK, equilb.RXTNK) * kDegPerRad;
    l.ASNPMX(hawser) = direction;
    l.ASNPMN(hawser) = direction;
  }
}

// ---------------------------------------------------------------------------
// Buoy restoring pass and line-load variations.

bool buoy_pass_applies() {
  // Wider than buoy_configuration: the pass can also run for a vessel without a hawser buoy. It
  // then changes the pose but keeps the line data and the vessel block.
  const TPCM& t = tpcm;
  return t.v1.CATFBK == 1 || (t.BCTFBK() == 1 && t.CREATR == kCreatorCalmBuoy);
}

void buoy_restoring_pass(Lowlod2Work& W) {
  TPCM& t = tpcm;
  EQUILB& e = equilb;
  LINCOM& L = lincom;
  const bool buoy = buoy_configuration();
  const std::int32_t level = W.LFINDEX;

  // The restoring tables are built from shared records, so the pass swaps its own values into
  // them. Whatever it replaces is saved here and must be restored before the line variations run.
  const std::int32_t IUNTSV = t.IUNIT;
  const std::int32_t LSPSAV = t.v1.LSPM;
  const float RVESAV[3] = {e.XCGVAR, e.YCGVAR, e.VESANG};
  const float ZCGSAV = e.ZCGVAR;
  set_plan_pose(&outcom.GXMAXQ(1, level));

  const std::int32_t n = t.NLIN;
  float RANCPQ[kMaxLines], ANGDPQ[kMaxLines], RANCQ[kMaxLines], ANGDEQ[kMaxLines];
  for (std::int32_t i = 1; i <= n; ++i) {
    // RANCP and ANGDPP are saved too, although no statement in this loop changes them, because the
    // line variations rely on their mean values after the pass.
    RANCPQ[i - 1] = L.RANCP(i);
    ANGDPQ[i - 1] = L.ANGDPP(i);
    RANCQ[i - 1] = L.RANC(i);
    ANGDEQ[i - 1] = t.ANGDEP(i);
    if (buoy) {
      L.RANC(i) = L.RSNPMX(i);
      t.ANGDEP(i) = L.ASNPMX(i);
    }
  }
  if (t.IUNIT == kReportFileUnit) t.IUNIT = kBuoyTableUnit;
  if (buoy) {
    t.ISPM = kRoleBuoyPass;
    exchange_vessel_blocks();
    MOVREL(4, e.IBUYP(), e.IVESP());
    CFPREP();
    // Turns the single-point flag off while the tables are built about the buoy. It is cleared
    // after the exchange, which may bring another block into v1, and LSPSAV restores it after the
    // second exchange.
    t.v1.LSPM = 0;
  }

  snapshot_restoring_tables(W.FVMAXX.data(), W.TVMAXX.data());

  for (std::int32_t i = 1; i <= n; ++i) {
    // The second table run needs its own starting line data: the minimum snapshot's for the buoy,
    // or the saved originals for a vessel, so that nothing left by the first run carries over.
    L.RANC(i) = buoy ? L.RSNPMN(i) : RANCQ[i - 1];
    t.ANGDEP(i) = buoy ? L.ASNPMN(i) : ANGDEQ[i - 1];
  }
  set_plan_pose(&outcom.GXMINQ(1, level));
  snapshot_restoring_tables(W.FVMINX.data(), W.TVMINX.data());

  if (buoy) {
    t.ISPM = kRoleTankerPass;
    exchange_vessel_blocks();
    MOVREL(4, e.ITNKP(), e.IVESP());
    CFPREP();
  }
  t.IUNIT = IUNTSV;
  t.v1.LSPM = LSPSAV;
  e.ZCGVAR = ZCGSAV;
  // The mean pose goes back last, after MOVREL and CFPREP, so the saved values are the ones that
  // remain.
  e.XCGVAR = RVESAV[0];
  e.YCGVAR = RVESAV[1];
  e.VESANG = RVESAV[2];
  for (std::int32_t i = 1; i <= n; ++i) {
    L.RANCP(i) = RANCPQ[i - 1];
    L.ANGDPP(i) = ANGDPQ[i - 1];
    L.RANC(i) = RANCQ[i - 1];
    t.ANGDEP(i) = ANGDEQ[i - 1];
  }
}

void line_load_variations(Lowlod2Work& W) {
  const TPCM& t = tpcm;
  LINCOM& L = lincom;
  const bool plus = W.PLSMIN == kLowlod2PlusSide;
  const bool expected = plus && W.LFINDEX == kLowlod2StormLevel;
  const bool buoy_case = t.CREATR == kCreatorCalmBuoy;
  const bool buoy = buoy_configuration();
  for (std::int32_t I = 1; I <= t.NLIN; ++I) {
    L.ITYP = L.LINEID(I) & kLineTableMask;
    // The line's plan direction is reversed and measured from the mean offset direction, so a
    // positive cosine marks a line that lengthens on the plus side. With GOFANG = 0, a line at 180
    // degrees gives cosine 1, and one at 0 degrees gives -1 and exchanges its sides below.
    const float theta = L.ANGDPP(I) / kDegPerRad - kPi - equilb.GOFANG;
    const float COSLIN = std::cos(theta);
    const float SINLIN = std::sin(theta);
    LineExcursions x = t.v1.LSPM != 0 ? single_point_excursions(W, I, COSLIN, SINLIN, expected)
                                      : spread_excursions(W, I, expected);
    const bool hawser_of_buoy_case = buoy_case && I == t.HAWSLN;
    if (COSLIN < 0.0f && !hawser_of_buoy_case) {
      // A line pointing against the mean offset lengthens on the minus side.
      SWPVAL(x.TMP, x.TMPMIN);
      SWPVAL(x.TMPMP, x.TMPMM);
      SWPVAL(x.TMPSP, x.TMPSM);
    }
    // The plus side lengthens the line and the minus side shortens it. For a spread mooring with
    // RANCP = 1000, TMP = 12 and TMPMIN = 8 the distances are 1012 and 992; after an exchange they
    // are 1008 and 988.
    const float TMPEXT = plus ? x.TMP : -x.TMPMIN;
    W.ANCDUM(I) = L.RANCP(I) + TMPEXT;
    if (expected) {
      W.ENSDMM(I) = L.RANCP(I) + x.TMPMP;
      W.ENSDMS(I) = L.RANCP(I) + x.TMPSP;
    }
    // The hawser has no lower bound in the buoy configuration. This test also needs the hawser
    // arrangement, whereas the exchange above is skipped for line HAWSLN of the buoy product
    // whatever its arrangement.
    const bool unbounded = buoy && I == t.HAWSLN;
    if (!unbounded) {
      if (expected) {
        W.ENSDMM(I) = above_second_row(W.ENSDMM(I), L.ITYP);
        W.ENSDMS(I) = above_second_row(W.ENSDMS(I), L.ITYP);
      }
      W.ANCDUM(I) = above_second_row(W.ANCDUM(I), L.ITYP);
    }
    L.REXTRM(I, W.LFINDEX, W.PLSMIN) = W.ANCDUM(I);
    if (plus) {
      // The height comes from this level's snapshot of the same side, so snapshot_loads must have
      // run for the level. The peak geometry is requested on the plus side, once REXTRM and ZEXTRM
      // are stored.
      L.ZEXTRM(I, W.LFINDEX, 1) = L.ZSNPMX(I);
      peak_load_geometry(I, W.LFINDEX, W.SIGSEL, t.LBOUND);
    } else {
      L.ZEXTRM(I, W.LFINDEX, 2) = L.ZSNPMN(I);
    }
  }
}

}  // namespace harlox
