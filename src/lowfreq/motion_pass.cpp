#include "lowfreq/motion_pass.hpp"

#include <algorithm>

#include "hulls/ship_fits.hpp"
#include "motions/auxprp.hpp"
#include "motions/lineang.hpp"
#include "motions/relraoup.hpp"
#include "motions/vesl1.hpp"
#include "motions/vesl2.hpp"
#include "records/codes.hpp"
#include "records/equilb.hpp"
#include "records/himem.hpp"
#include "records/lincom.hpp"
#include "records/pascom.hpp"
#include "records/tpcm.hpp"
#include "util/creator_codes.hpp"
#include "util/degrees.hpp"
#include "util/vectors.hpp"

namespace harlox {

namespace {

constexpr std::int32_t kPlane = 2;  // the rotation turns plan coordinates (x, y)
constexpr std::int32_t kMassMoment = 1;   // SGSWMS: added mass of a translation
constexpr std::int32_t kInertiaMoment = 2;  // SGSWMS: added inertia of the rotation
constexpr std::string_view kCaller = "QDYNAM";

bool buoy_pass() { return tpcm.SIMTYP() == kCreatorCalmBuoy && tpcm.ISPM == kRoleTug; }

// The buoy pass turns the buoy's headings by VOFANG and its fairleads and
// report points the opposite way (INVERSE false), so that the passes see the
// buoy with its x axis along the offset; INVERSE true turns them back.
void turn_buoy(const QdynamWork& w, bool inverse) {
  TPCM& t = tpcm;
  EQUILB& E = equilb;
  const float a = inverse ? -E.VOFANG : E.VOFANG;
  E.VESANG += a;
  t.v1.VESAN0 += a;
  E.BUYNGL += a;
  t.BVSAN0() += a;
  const logical inv = inverse ? 1 : 0;
  // Every line's fairlead turns; the report points stop at RACC's 149.
  const std::int32_t lines = std::clamp(t.NLIN, 0, 150);
  for (std::int32_t i = 1; i <= lines; ++i) {
    ROTGLB(w.ROTBUY.data(), &t.RFLD(1, i), kPlane, inv);
    if (i <= 149) ROTGLB(w.ROTBUY.data(), &t.v1.RACC(1, i), kPlane, inv);
  }
}

// "LINEANG" for the vessel now first: its lines' angles at their present
// spans (top angles from the tables), or for the barge of a tow the
// towline's angle at its own end.
void line_angle_file() {
  const TPCM& t = tpcm;
  const EQUILB& E = equilb;
  LINCOM& l = lincom;
  const bool barge = t.ISPM == kRoleBarge;
  const float heading = barge ? E.TNKNGL : E.VESANG;
  write_line_angle_file({l.RANCP.data(), l.ANGDPP.data(), l.ZANCP.data(), heading, E.TNKDEP, false, kCaller});
}

// The characteristics and response passes, the case's headings turned into
// the vessel's axes; CASE_SEA_HEADING is the sea's before that turn.
void vessel_passes(float case_sea_heading) {
  TPCM& t = tpcm;
  t.LTABLE() = 1;
  t.LODRAO() = 1;
  const std::int32_t NEGSAV = t.NEGSUM;
  t.NEGSUM = 1;
  reset_himem();
  VESL1();
  VESL2(case_sea_heading);
  t.NEGSUM = NEGSAV;
}

// With the summary asked for, the same call also forms the wave-frequency
// motion statistics (global offsets, relative elevations, accelerations) of
// the vessel at its mean heading: nothing else fills them, and the summary
// would print zero wave-frequency motions. The last pass is the vessel's
// own, so its statistics are the ones kept.
void relative_heading_responses() {
  const TPCM& t = tpcm;
  if (t.LEGDRG != 0 && t.EXLOUT != 1) return;
  float RELDEG = 0.0f;
  const float heading = equilb.VESANG;
  const logical DOSPEC = t.EXLOUT == 1 ? 1 : 0;
  RELRAOUP(RELDEG, heading, kEachOwnHeading, DOSPEC, 1);
}

}  // namespace

PassHeadings save_pass_headings() {
  const TPCM& t = tpcm;
  return {t.SEAHDG(1), t.WAVHDG(1), t.CURHDG, t.WNDHDG, t.SWLHDG, t.SWLHDG2, t.v1.VGLDIR};
}

void restore_pass_headings(const PassHeadings& h) {
  TPCM& t = tpcm;
  t.v1.VGLDIR = h.VGLSAV;
  t.SWLHDG = h.SWLSAV;
  t.SWLHDG2 = h.SWLSAV2;
  t.CURHDG = h.CURSAV;
  t.WNDHDG = h.WNDSAV;
  t.SEAHDG(1) = h.SEASAV;
  t.WAVHDG(1) = h.WAVSAV;
}

void added_mass_coefficients() {
  const TPCM& t = tpcm;
  const VesselBlock& v = t.v1;
  PASCOM& p = pascom;
  HIMEM& h = himem;
  if (v.VESTYP == kHullShip || v.VESTYP == kHullDiscBuoy) {
    h.DLRAT = 2.0f * v.TDRAFT() / v.TLWL();
    h.BLRAT = v.TBWL() / v.TLWL();
    h.DBRAT = 2.0f * v.TDRAFT() / v.TBWL();
    const std::int32_t E = t.EDUNIT;
    p.CMSRG = 1.0f + SGSWMS(h.DLRAT, h.BLRAT, kMassMoment, E);
    p.CMSWY = 1.0f + SGSWMS(h.DBRAT, 1.0f / h.BLRAT, kMassMoment, E);
    p.CMYAW = 1.0f + SGSWMS(1.0f / h.DBRAT, 1.0f / h.DLRAT, kInertiaMoment, E);
    if (v.VESTYP == kHullDiscBuoy) p.CMYAW = 1.0f;
  } else if (v.SEMI_LIKE == 0) {
    p.CMSRG = 1.0f;
    p.CMSWY = 1.0f;
  }
}

void motion_pass_stage(QdynamWork& w) {
  TPCM& t = tpcm;
  const PassHeadings saved = save_pass_headings();
  t.NSEAHT() = 1;
  t.NSEAHG = 1;
  t.NDIR = 1;
  const bool buoy = buoy_pass();
  if (buoy) turn_buoy(w, false);
  turn_headings(equilb.VESANG);
  const std::int32_t ITEMP = t.IPLOTS;
  t.IPLOTS = 0;
  line_angle_file();
  vessel_passes(saved.SEASAV);
  restore_pass_headings(saved);
  t.IPLOTS = ITEMP;
  relative_heading_responses();
  if (buoy) turn_buoy(w, true);
  if (w.PASS_ID == 2) added_mass_coefficients();
}

}  // namespace harlox
