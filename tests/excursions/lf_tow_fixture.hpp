// Test fixture: the records of a barge under tow as the low-frequency solver
// leaves them, set by hand (English units, single-point mooring as every tow
// is, wind, current and a sea, one user force in global axes): per-mode
// records holding variances, quadratic energy tables of a linear mooring with
// their springs, the mean equilibrium and its forces. The vessel responses
// are replaced by a stand-in that leaves no wave drift, so the yaw moments
// come from wind, current and the user force alone.
#pragma once

#include <cmath>
#include <cstdint>

#include "environment/relative_heading.hpp"
#include "records/equilb.hpp"
#include "records/ergcom.hpp"
#include "records/lincom.hpp"
#include "records/sines.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "util/creator_codes.hpp"
#include "util/report.hpp"

namespace harlox::testing {

// The relative heading stand-in of this fixture: every sea meets the barge
// head-on. Named apart from the do-nothing stand-ins of other fixtures, which
// a test program may link beside it.
inline void head_on_heading_update(float& RELDEG, const float&, const std::int32_t&, const logical&, const logical&) {
  RELDEG = 0.0f;
}

// Three 4-bit model codes (Cx, Cy, Cz) packed as the case stores them.
constexpr std::int32_t model_word(std::int32_t cx, std::int32_t cy, std::int32_t cz) {
  return cx | (cy << 4) | (cz << 8);
}

// One mode's record as the solver leaves it: period, damping in fractions
// of critical, variances by source (total, wind, current, wave drift,
// swell drift, wave drag, swell drag), peak factors, the damping
// conversion and the side of the larger factors.
inline void set_mode_record(FArray<float, kModeSlots>& r, float period, float variance) {
  r(1) = period;
  r(2) = 2.0f * 3.14159265f / period;
  r(3) = 0.01f;   // still water
  r(4) = 0.02f;   // wind
  r(5) = 0.01f;   // current
  r(10) = 0.04f;  // total linear
  r(11) = 0.02f;  // square law, lines and hull
  r(12) = 0.01f;  // its line part
  r(13) = 0.06f;  // net
  r(14) = variance;
  r(15) = 0.5f * variance;
  r(16) = 0.3f * variance;
  r(17) = 0.2f * variance;
  r(19) = 0.04f * variance;
  r(21) = 3.6f;    // larger-side MPE factor
  r(24) = 0.5f;    // damping conversion
  r(34) = 3.2f;    // smaller-side MPE factor
  r(38) = 1.0f;    // side of the larger factors
}

inline void set_tow_fixture() {
  TPCM& t = tpcm;
  VesselBlock& v = t.v1;
  t.CREATR = kCreatorHarlox;
  t.NUNTS = 0;
  t.IUNIT = kReportFileUnit;
  t.EDUNIT = 6;
  t.LOWMOT = 1;
  t.LEGACY_ID = 0;
  t.CMPUTR = 1;
  t.DURATN = 3.0f;
  t.NBUG0 = 0;
  v.LSPM = 1;
  v.NTAB = 90;
  t.DEPTH = 300.0f;
  t.DWATR = 64.0f;
  wavcom.RHOAIR = 0.00238f;
  wavcom.G = 32.152f;
  v.DISPL = 6200.0f;
  v.VKMT = 41.5f;
  v.VKML = 612.25f;
  v.VKB = 6.1f;
  v.VKG = 18.0f;
  v.AWP = 21000.0f;
  v.LWL = 280.0f;
  v.BWL = 80.0f;
  v.DRAFT = 12.0f;
  v.LWBARG = model_word(3, 3, 3);
  v.LCBARG = model_word(3, 3, 3);
  v.LWVCOF = model_word(2, 2, 2);
  sines.HOVERD = 25.0f;
  v.LSGLFD = 0;
  v.LSWLFD = 1;
  v.SWLFDP = 5.0f;
  v.LYWLFD = 0;
  // Environment.
  t.LWIND = 1;
  t.WNDTYP = 1;
  t.WNDSPD = 40.0f;
  t.WNDHDG = 180.0f;
  v.XWNDAR = 2400.0f;
  v.YWNDAR = 5600.0f;
  v.WNDFAC = 1.0f;
  sines.WNDCOF = 0.004f;
  t.LCURNT = 1;
  t.CURTYP = 0;
  t.CURSPD = 2.0f;
  t.CURHDG = 200.0f;
  v.XCURAR = 960.0f;
  v.YCURAR = 3360.0f;
  v.CURFAC = 1.0f;
  sines.CURCOF = 0.0068f;
  t.LRANDM = 1;
  t.WAVTYP = 1;
  t.SEAHDG(1) = 170.0f;
  t.WAVWID = 0.0f;
  equilb.SWHC = 12.5f;
  wavcom.TPK = 11.0f;
  v.BOWFAC = 1.0f;
  v.VWDFAC = 1.0f;
  // User force 1, given in global axes: (100, 0) kips.
  v.AUXFRC = 1;
  v.CRDSYS = 0;
  v.LVMR1 = 0;
  v.XVFRC = 100.0f;
  v.YVFRC = 0.0f;
  v.VESMOM = 250.0f;
  equilb.FEXTRN = 100.0f;
  equilb.PHIFEX = 0.0f;
  // The mean equilibrium: heading 90 degrees, offset up and to the left.
  EQUILB& e = equilb;
  e.VESANG = 3.14159265f / 2.0f;
  e.XCGVAR = -40.0f;
  e.YCGVAR = 30.0f;
  e.GOFANG = std::atan2(30.0f, -40.0f);
  e.YAWARM = 140.0f;
  e.SXWND = -21.4f;
  e.SYWND = 3.2f;
  e.SXWAV = -11.0f;
  e.SYWAV = 1.5f;
  e.SXWVDG = -2.25f;
  e.SYWVDG = 0.35f;
  e.SXCUR = -8.5f;
  e.SYCUR = -2.05f;
  e.FXENV = -43.15f;
  e.FYENV = 3.0f;
  e.TZENV = 120.0f;
  e.ISTAB = 1;
  e.FTOT(1) = 43.25f;
  // Per-mode records: variances in ft^2 (surge, low sway-yaw), rad^2 (yaw).
  set_mode_record(e.SGSTUF, 120.0f, 4.0f);
  set_mode_record(e.SWSTUF, 200.0f, 1.0f);
  set_mode_record(e.YWSTUF, 60.0f, 0.0004f);
  e.VR1UF1() = -4.0f;  // user force 1: a variance that arrives negative
  e.VARSWL_2() = 0.09f;
  e.VSWDG2_2() = 0.16f;
  // Linear mooring: quadratic energy tables with their springs, steps of a
  // few deviations so that the extremes stay within the linear intervals.
  ERGCOM& g = ergcom;
  g.SPRNGX = 50.0f;
  g.SPRNGY = 20.0f;
  g.SPRNGZ = 90000.0f;
  g.DXSRG = 10.0f;
  g.DYSWY = 10.0f;
  g.DZYAW = 0.1f;
  g.SRGOFF = 50.0f;
  g.SWYOFF = 0.0f;
  g.YAWOFF = 0.02f;
  g.REQLIB = 50.0f;
  for (int i = 1; i <= kEnergyPoints; ++i) {
    const float n = static_cast<float>(i - 1);
    e.OFFSET(i) = g.REQLIB + n * g.DXSRG;
    g.SRGERG(i) = 0.5f * g.SPRNGX * (n * g.DXSRG) * (n * g.DXSRG);
    g.SWYERG(i) = 0.5f * g.SPRNGY * (n * g.DYSWY) * (n * g.DYSWY);
    g.YAWERG(i) = 0.5f * g.SPRNGZ * (n * g.DZYAW) * (n * g.DZYAW);
  }
  lincom.FCURNT_LNS = 0.0f;
  relative_heading_seam.update = head_on_heading_update;
}

}  // namespace harlox::testing
