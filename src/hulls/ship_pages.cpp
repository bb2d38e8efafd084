/*
 * Writes the summary pages of the ship and the disc buoy to the report unit from values that are
 * already in tpcm and himem. The characteristics must have been computed first: for the ship,
 * SHPCHR leaves the natural frequencies, their grid points and the fit constants that section II
 * uses. Each public function repeats its page while hull_page_pause returns true. Little is
 * calculated here beyond percentages of critical damping and the value of one percent, both of
 * which rest on critical damping being twice inertia times natural frequency.
 */
#include "hulls/ship_pages.hpp"

#include <algorithm>
#include <string>

#include "hulls/common.hpp"
#include "hulls/report_lines.hpp"
#include "hulls/ship_fits.hpp"
#include "records/codes.hpp"
#include "records/himem.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "util/output.hpp"

namespace harlox {

namespace {

constexpr std::int32_t kMooringFeedback = 1;

void blank() { write_text(tpcm.IUNIT, ""); }

// Rows 1 to 24 of section I, shared by the ship and the disc buoy.
void physical_rows() {
  const VesselBlock& v = tpcm.v1;
  const HIMEM& h = himem;
  hull_page_start("*****************   I.  PHYSICAL CHARACTERISTICS SUMMARY   *****************");
  particulars_rows();
  summary_line("NATURAL ROLL CENTER (VKR) ", h.VTCRR, length_tail());
  summary_line("NATURAL PITCH CENTER (VKP) ", h.VTCRP, length_tail());
  gyradius_rows();
  summary_line("LONGITUDINAL GM (GML) ", h.GML, length_tail());
  summary_line("LONGITUDINAL KM (KML) ", v.VKML, length_tail());
  // The height of the metacentre above the keel less that of the centre of buoyancy is the
  // waterplane inertia over the displaced volume, so no separate inertia is needed.
  summary_line("LONGITUDINAL IWP/DELTA ", v.VKML - v.VKB, length_tail());
  blank();
  summary_line("TRANSVERSE GM (GMT) ", h.GMT, length_tail());
  summary_line("TRANSVERSE KM (KMT) ", v.VKMT, length_tail());
  summary_line("TRANSVERSE IWP/DELTA ", v.VKMT - v.VKB, length_tail());
}

// Section II line forms: 15 blanks, the 40-character caption, F6.1
// (columns 56-61), A8; the value of 1 % of critical damping.
void value_line(std::string_view caption, float value, std::string_view unit) {
  write_fmt(tpcm.IUNIT, "(15X,A,F6.1,1X,A8)", caption, value, unit);
}
void conversion_line(float omega, float inertia, std::string_view unit) {
  // Critical damping is 2 * omega * inertia, so one percent is 0.02 of that product. The inertias
  // are held per unit of water density, and RHOWTR brings them to mass units. A mode without
  // restoring has omega 0 and prints 0.
  write_fmt(tpcm.IUNIT, "(15X,'Damping conversion: 1% = ',E10.3,A,/)", 0.02f * omega * wavcom.RHOWTR * inertia,
            unit);
}
void wave_and_depth() {
  write_fmt(tpcm.IUNIT, "(/,/,/,15X,'REGULAR WAVE ',A6,'.....................',F6.1,1X,A8)", wave_label(),
            tpcm.SLPHT, wave_unit());
  value_line("WATER DEPTH ............................", tpcm.DEPTH, length_caption());
}

// Padded to eight characters to fill the A8 field of value_line.
const std::string kSeconds = "SECONDS ";
const std::string kPercent = "PERCENT ";

void ship_motion_page() {
  const VesselBlock& v = tpcm.v1;
  const HIMEM& h = himem;
  // Damping at the natural frequencies, from the fits.
  float A33 = 0, A55 = 0, B33 = 0, B55 = 0;
  // The wave number is read at the grid point nearest the natural frequency as left in JP, while
  // FREQ is the natural frequency itself. The store is indexed from 1, so a JP of 0 is taken as 1
  // to stay inside the block.
  DPMAS0(A33, A55, B33, B55, h.WP, h.RLDUM(h.LCNWK - 1 + std::max(h.JP, 1)) * h.XSCALE, h.HCONST, h.HMAS0,
         h.HMSRAT, h.PCONST, h.PMAS0, h.PMSRAT);
  const float denom_p = h.PTCHI * h.WP;
  // A percentage given by the user goes first. Otherwise 100 * B55 / (2 * inertia * WP) shortens
  // to the factor 50: B55 = 20, inertia 1000 and WP = 0.5 give 2 percent. B55 and PTCHI are both
  // per unit of density, so RHOWTR cancels. A zero natural frequency gives 0 instead of a division
  // by zero.
  const float pitch = v.LPTDMP != 0 ? v.PTDAMP : denom_p != 0.0f ? 50.0f * B55 / denom_p : 0.0f;
  // This call overwrites B55 as well as B33, so the pitch percentage has to be formed before it.
  DPMAS0(A33, A55, B33, B55, h.WH, h.RLDUM(h.LCNWK - 1 + std::max(h.JH, 1)) * h.XSCALE, h.HCONST, h.HMAS0,
         h.HMSRAT, h.PCONST, h.PMAS0, h.PMSRAT);
  const float denom_h = h.HVMAS * h.WH;
  const float heave = v.LHVDMP != 0 ? v.HVDAMP : denom_h != 0.0f ? 50.0f * B33 / denom_h : 0.0f;
  // GAMROL is twice the fraction of critical damping, hence 50 and not 100: a value of 0.1 prints
  // as 5 percent.
  const float roll = v.LRLDMP == 0 ? 50.0f * h.GAMROL : v.RLDAMP;

  hull_page_start("***************  II.  UNMOORED VESSEL MOTION CHARACTERISTICS  **************");
  if (v.AUXVSH != 0) user_rao_note(" ++> NOTE:  The data on this page represent CORLITH estimates;");
  motion_caption("----  NATURAL PERIODS AT ZERO SPEED  ----");
  value_line("NATURAL ROLL PERIOD ....................", report_period(h.WR), kSeconds);
  value_line("NATURAL PITCH PERIOD ...................", report_period(h.WP), kSeconds);
  value_line("NATURAL HEAVE PERIOD ...................", report_period(h.WH), kSeconds);
  motion_caption("----  QUASI-LINEAR ZERO SPEED DAMPING COEFFICIENTS  ----");
  const std::string rot = rotation_damping_unit(), lin = translation_damping_unit();
  value_line("NATURAL ROLL DAMPING IN BEAM WAVES .....", roll, kPercent);
  conversion_line(h.WR, h.ROLI, rot);
  value_line("NATURAL PITCH DAMPING IN HEAD WAVES ....", pitch, kPercent);
  conversion_line(h.WP, h.PTCHI, rot);
  value_line("NATURAL HEAVE DAMPING ..................", heave, kPercent);
  conversion_line(h.WH, h.HVMAS, lin);
  wave_and_depth();
}

// One damping row of the disc buoy: the percent (the user's when its switch is
// set) and the value of 1 %.
void disc_damping(std::string_view caption, std::int32_t user, float user_percent, float percent, float omega,
                  float inertia, std::string_view unit) {
  value_line(caption, user != 0 ? user_percent : percent, kPercent);
  conversion_line(omega, inertia, unit);
}

float moored_percent(float damping, float omega, float inertia) {
  // Unlike the fitted B33 and B55, the mooring damping is not per unit of density, so RHOWTR
  // belongs in the denominator here.
  const float denom = omega * wavcom.RHOWTR * inertia;
  return denom != 0.0f ? 50.0f * damping / denom : 0.0f;
}

void disc_motion_page() {
  const VesselBlock& v = tpcm.v1;
  const HIMEM& h = himem;
  hull_page_start("***************  II.  UNMOORED VESSEL MOTION CHARACTERISTICS  **************");
  if (v.AUXVSH != 0) user_rao_note(" >>> NOTE:  The data on this page represent MARNOTH estimates;");
  motion_caption("----  NATURAL PERIODS AT ZERO SPEED  ----");
  // MORFBK selects the rows here and again in the damping block, and the two tests must agree. A
  // value other than 0 or 1 prints the captions without rows.
  if (v.MORFBK == 0) {
    value_line("UNMOORED ROLL PERIOD ...................", report_period(h.WR), kSeconds);
    value_line("UNMOORED PITCH PERIOD ..................", report_period(h.WP), kSeconds);
    value_line("UNMOORED HEAVE PERIOD ..................", report_period(h.WH), kSeconds);
  } else if (v.MORFBK == kMooringFeedback) {
    blank();
    value_line("MOOR-MODIFIED ROLL PERIOD ..............", report_period(h.WR), kSeconds);
    value_line("MOOR-MODIFIED PITCH PERIOD .............", report_period(h.WP), kSeconds);
    value_line("MOOR-MODIFIED HEAVE PERIOD .............", report_period(h.WH), kSeconds);
    // Surge, sway and yaw have no hydrostatic restoring of their own, so they have a natural
    // period only when the mooring supplies one and are missing from the unmoored branch.
    value_line("MOOR-MODIFIED SURGE PERIOD .............", report_period(h.WSG), kSeconds);
    value_line("MOOR-MODIFIED SWAY PERIOD ..............", report_period(h.WSW), kSeconds);
    value_line("MOOR-MODIFIED YAW PERIOD ...............", report_period(h.WY), kSeconds);
  }
  motion_caption("----  QUASI-LINEAR DAMPING COEFFICIENTS  ----");
  const std::string rot = rotation_damping_unit(), lin = translation_damping_unit();
  if (v.MORFBK == 0) {
    disc_damping("UNMOORED ROLL DAMPING ..................", v.LRLDMP, v.RLDAMP, 50.0f * h.GAMROL, h.WR, h.ROLI, rot);
    disc_damping("UNMOORED PITCH DAMPING .................", v.LPTDMP, v.PTDAMP, 50.0f * h.GAMPIT, h.WP, h.PTCHI,
                 rot);
    disc_damping("UNMOORED HEAVE DAMPING .................", v.LHVDMP, v.HVDAMP, 50.0f * h.GAMHEV, h.WH, h.HVMAS,
                 lin);
  } else if (v.MORFBK == kMooringFeedback) {
    blank();
    // The mooring and hull shares are both percentages of the same critical damping, so they can
    // be added. A percentage set by the user replaces the whole sum, mooring share included.
    disc_damping("MOOR-MODIFIED ROLL DAMPING .............", v.LRLDMP, v.RLDAMP,
                 moored_percent(v.RLMDMP, h.WR, h.ROLI) + 50.0f * h.GAMROL, h.WR, h.ROLI, rot);
    disc_damping("MOOR-MODIFIED PITCH DAMPING ............", v.LPTDMP, v.PTDAMP,
                 moored_percent(v.PTMDMP, h.WP, h.PTCHI) + 50.0f * h.GAMPIT, h.WP, h.PTCHI, rot);
    disc_damping("MOOR-MODIFIED HEAVE DAMPING ............", v.LHVDMP, v.HVDAMP,
                 moored_percent(v.HVMDMP, h.WH, h.HVMAS) + 50.0f * h.GAMHEV, h.WH, h.HVMAS, lin);
    disc_damping("MOOR-MODIFIED SURGE DAMPING ............", v.LSGDMP, v.SGMDMP, 50.0f * h.GAMSRG, h.WSG, h.SGMAS,
                 lin);
    // Sway takes SGMAS as its inertia, the same as surge.
    disc_damping("MOOR-MODIFIED SWAY DAMPING .............", v.LSWDMP, v.SWMDMP, 50.0f * h.GAMSWY, h.WSW, h.SGMAS,
                 lin);
    disc_damping("MOOR-MODIFIED YAW DAMPING ..............", v.LYWDMP, v.YWMDMP, 50.0f * h.GAMYAW, h.WY, h.YAWI, rot);
  }
  wave_and_depth();
}

}  // namespace

void SHPSUM() {
  const TPCM& t = tpcm;
  const VesselBlock& v = t.v1;
  const HIMEM& h = himem;
  do {
    physical_rows();
    // For another hull type the page ends after the shared rows, without the box block and without
    // the pause.
    if (v.VESTYP != kHullShip) return;
    summary_caption("----  DYNAMICALLY SIMILAR BOX CHARACTERISTICS  ----");
    summary_line("BOX LENGTH ", h.SHIPL, length_tail());
    summary_line("BOX WIDTH ", h.BEAM, length_tail());
    summary_line("BOX DRAFT ", h.EDRAFT, length_tail());
    blank();
    summary_line("TRIM ANGLE ", v.TRIMDG, degree_tail());
    summary_line("HEEL ANGLE ", v.HEELDG, degree_tail());
  } while (hull_page_pause());
}

void SHPOUT() {
  // The page is calculated again on each repeat, from the records as they stand then.
  do ship_motion_page();
  while (hull_page_pause());
}

void DSKSUM() {
  // Calls physical_rows directly, so the disc buoy gets the pause that SHPSUM skips for hulls
  // other than ships.
  do physical_rows();
  while (hull_page_pause());
}

void DSKOUT() {
  do disc_motion_page();
  while (hull_page_pause());
}

}  // namespace harlox
