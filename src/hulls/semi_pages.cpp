#include "hulls/semi_pages.hpp"

#include <cmath>

#include "hulls/common.hpp"
#include "hulls/report_lines.hpp"
#include "records/himem.hpp"
#include "records/pascom.hpp"
#include "records/simcom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "util/creator_codes.hpp"
#include "util/output.hpp"

namespace harlox {

namespace {

bool tendon_case() { return tpcm.CREATR == kCreatorTlp || tpcm.CREATR == kCreatorSpar; }
// Decides whether the righting-arm rows appear, as tendons or the phantom weight option can set
// the effective arm apart from KM less KG.
bool got_phantom() { return tendon_case() || tpcm.LPHANTOM_WGHT == 1; }
void blank() { write_text(tpcm.IUNIT, ""); }

void input_page() {
  const VesselBlock& v = tpcm.v1;
  const HIMEM& h = himem;
  hull_page_start("*************   I.  PHYSICAL CHARACTERISTICS SUMMARY (AS INPUT)  ***********");
  particulars_rows();
  // Both horizontal CG rows print a constant 0; no record value stands behind them.
  summary_line("LONGITUDINAL (X) CG ", 0.0f, length_tail());
  summary_line("TRANSVERSE (Y) CG ", 0.0f, length_tail());
  gyradius_rows();
  // This is plain geometry, KM less KG: 60 less 45 gives 15. The righting arm below it is the
  // value the force normalisers use.
  summary_line("LONGITUDINAL GM (GML) ", v.VKML - v.VKG, length_tail());
  if (got_phantom()) summary_line("LONGITUDINAL RIGHTING ARM ", h.GML, length_tail());
  summary_line("LONGITUDINAL KM (KML) ", v.VKML, length_tail());
  summary_line("LONGITUDINAL IWP/DELTA ", h.EVKML - h.EVKB, length_tail());
  blank();
  summary_line("TRANSVERSE GM (GMT) ", v.VKMT - v.VKG, length_tail());
  if (got_phantom()) summary_line("TRANSVERSE RIGHTING ARM ", h.GMT, length_tail());
  summary_line("TRANSVERSE KM (KMT) ", v.VKMT, length_tail());
  summary_line("TRANSVERSE IWP/DELTA ", h.EVKMT - h.EVKB, length_tail());
  blank();
  summary_line("TRIM ANGLE ", v.TRIMDG, degree_tail());
  summary_line("HEEL ANGLE ", v.HEELDG, degree_tail());
}

void estimated_page() {
  const VesselBlock& v = tpcm.v1;
  const HIMEM& h = himem;
  hull_page_start("***********   I.  PHYSICAL CHARACTERISTICS SUMMARY (AS ESTIMATED)  *********");
  summary_caption("----  VESSEL CHARACTERISTICS  ----");
  if (tendon_case()) summary_line("VERTICAL PULL-DOWN ", pascom.DELTA_DRAFT, length_tail());
  summary_line("DISPLACEMENT ", h.EDISPL, force_tail());
  summary_line("WATER PLANE AREA ", v.AWPEST, area_tail());
  summary_line("VERTICAL (Z) KB ", v.VCBEST, length_tail());
  summary_line("DRAFT ", h.EDRAFT, length_tail());
  blank();
  summary_line("EQUIVALENT VERTICAL KG ", h.EVKG, length_tail());
  summary_line("FORWARD (X) KB ", v.XCBEST, length_tail());
  summary_line("LATERAL (Y) KB ", v.YCBEST, length_tail());
  blank();
  summary_line("FORWARD (X) WATERPLANE CENTROID  ", v.XWPCTR, length_tail());
  summary_line("LATERAL (Y) WATERPLANE CENTROID  ", v.YWPCTR, length_tail());
  blank();
  // The estimated GM is measured from the equivalent KG, so adding EVKG recovers KM, and each GM
  // row then subtracts the actual VKG. With GMLEST 12, EVKG 48 and VKG 45, KML is 60, the GM row
  // shows 15 and the righting arm 12.
  const float KML = v.GMLEST + h.EVKG, KMT = v.GMTEST + h.EVKG;
  summary_line("LONGITUDINAL GM (GML) ", KML - v.VKG, length_tail());
  if (got_phantom()) summary_line("LONGITUDINAL RIGHTING ARM ", v.GMLEST, length_tail());
  summary_line("LONGITUDINAL KM (KML) ", KML, length_tail());
  summary_line("LONGITUDINAL IWP/DELTA ", KML - v.VCBEST, length_tail());
  summary_line("PITCH CENTER OF ROTATION ", h.VTCRP, length_tail());
  blank();
  summary_line("TRANSVERSE GM (GMT) ", KMT - v.VKG, length_tail());
  if (got_phantom()) summary_line("TRANSVERSE RIGHTING ARM ", v.GMTEST, length_tail());
  summary_line("TRANSVERSE KM (KMT) ", KMT, length_tail());
  summary_line("TRANSVERSE IWP/DELTA ", KMT - v.VCBEST, length_tail());
  summary_line("ROLL CENTER OF ROTATION ", h.VTCRR, length_tail());
}

// A value line of section II: 15 blanks, the 40-character caption, F7.1, A8.
void period_line(std::string_view caption, float value, std::string_view unit) {
  write_fmt(tpcm.IUNIT, "(15X,A,F7.1,1X,A8)", caption, value, unit);
}
void conversion_line(float value, std::string_view unit) {
  write_fmt(tpcm.IUNIT, "(15X,'Damping conversion: 1% = ',E10.3,A,/)", value, unit);
}

// Zero-speed period of a tendon-moored mode without its tendons, or the
// user's period.
float untethered_period(std::int32_t user, float period, float restoring, float tendon, float inertia) {
  if (user == 1) return period;
  // Restoring less the tendons' share, over inertia, is the squared frequency: (500 - 460) / 1000
  // = 0.04, so 0.2 rad/s and a period of 31.4. If the tendons supply all the restoring, the result
  // is what report_period gives for zero frequency.
  const float k = inertia != 0.0f ? (restoring - tendon) / inertia : 0.0f;
  return k > 0.0f ? kHullTwoPi / std::sqrt(k) : report_period(0.0f);
}

// For the spar type the first three periods exclude the tendons and a second group includes them;
// other types get one group, straight from the frequencies in himem.
void motion_page() {
  const TPCM& t = tpcm;
  const VesselBlock& v = t.v1;
  const HIMEM& h = himem;
  const SIMCOM& c = simcom;
  hull_page_start("***************  II.  UNMOORED VESSEL MOTION CHARACTERISTICS  **************");
  if (v.AUXVSH != 0) user_rao_note(" ++> NOTE:  The data on this page represent DRAVENT estimates;");
  motion_caption("----  NATURAL PERIODS AT ZERO SPEED  ----");
  // Both units are padded to eight characters to fill the A8 field of period_line.
  const std::string SEC = "SECONDS ", PERCNT = "PERCENT ";
  const bool moor17 = t.CREATR == kCreatorSpar;
  float TR = report_period(h.WR), TP = report_period(h.WP), TH = report_period(h.WH);
  float WR = h.WR, WP = h.WP, WH = h.WH;
  if (moor17) {
    TR = untethered_period(v.LRLPRD, v.ROLPRD, h.RRMT, pascom.RTENDN, h.ROLI);
    TP = untethered_period(v.LPTPRD, v.PITPRD, h.PRMT, pascom.PTENDN, h.PTCHI);
    TH = untethered_period(v.LHVPRD, v.HEVPRD, h.HC, pascom.HTENDN, h.HVMAS);
    const float MR = report_period(h.WR), MP = report_period(h.WP), MH = report_period(h.WH);
    // The damping conversions of this case use the frequency that matches the printed
    // moor-modified period, not the untethered one.
    WR = kHullTwoPi / MR;
    WP = kHullTwoPi / MP;
    WH = kHullTwoPi / MH;
  }
  period_line("NATURAL ROLL PERIOD ....................", TR, SEC);
  period_line("NATURAL PITCH PERIOD ...................", TP, SEC);
  period_line("NATURAL HEAVE PERIOD ...................", TH, SEC);
  if (moor17) {
    write_text(t.IUNIT, "");
    period_line("MOOR-MODIFIED ROLL PERIOD ..............", report_period(h.WR), SEC);
    period_line("MOOR-MODIFIED PITCH PERIOD .............", report_period(h.WP), SEC);
    period_line("MOOR-MODIFIED HEAVE PERIOD .............", report_period(h.WH), SEC);
  }
  motion_caption("----  QUASI-LINEAR ZERO SPEED DAMPING COEFFICIENTS  ----");
  const float rho = wavcom.RHOWTR;
  const std::string rot = rotation_damping_unit(), lin = translation_damping_unit();
  // The stored parameter is twice the damping ratio, so 50 times it is percent of critical: 0.1
  // prints as 5.0.
  period_line("NATURAL ROLL DAMPING ...................", 50.0f * c.GAMRL, PERCNT);
  // One percent of critical damping is 2 x 0.01 x frequency x inertia. At 0.5 rad/s and a virtual
  // inertia rho x ROLI of 1000 it is 10.
  conversion_line(0.02f * WR * rho * h.ROLI, rot);
  period_line("NATURAL PITCH DAMPING ..................", 50.0f * c.GAMPT, PERCNT);
  conversion_line(0.02f * WP * rho * h.PTCHI, rot);
  period_line("NATURAL HEAVE DAMPING ..................", 50.0f * c.GAMHV, PERCNT);
  // Heave converts with a mass rather than a moment of inertia, hence the translation unit.
  conversion_line(0.02f * WH * rho * h.HVMAS, lin);
  write_fmt(t.IUNIT, "(/,/,/,15X,'REGULAR WAVE ',A6,'.....................',F7.1,1X,A8)", wave_label(), t.SLPHT,
            wave_unit());
  period_line("WATER DEPTH ............................", t.DEPTH, length_caption());
}

}  // namespace

// The inner loop repeats the input page alone; a true answer after the estimated page starts again
// from the input page, so both are printed anew.
void SEMSUM() {
  do {
    do input_page();
    while (hull_page_pause());
    estimated_page();
  } while (hull_page_pause());
}

void SEMOUT() {
  do motion_page();
  while (hull_page_pause());
}

}  // namespace harlox
