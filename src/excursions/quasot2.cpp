/*
 * Runs the older report layout from the shared records: it prints sections III to V, turns the
 * solver's variances into deviations on the way, and then takes the line-load snapshots. The page
 * loop starts again at section III while the user goes back, but the conversion is made just once,
 * in the first pass that gets beyond section III. Steps hand results on mainly through tpcm,
 * equilb and ergcom, so the order net arm, conversion, section V, snapshots must stand. With
 * LOWMOT at zero the pages are silent, yet the conversion, the buoy variations and the snapshots
 * still run.
 */
#include "excursions/quasot2.hpp"

#include <cmath>
#include <string>
#include <string_view>

#include "environment/netfor.hpp"
#include "excursions/level_extremes.hpp"
#include "excursions/lf_summary.hpp"
#include "excursions/lowlod2.hpp"
#include "excursions/lowpk2.hpp"
#include "excursions/quasot.hpp"
#include "excursions/report_files.hpp"
#include "platform/units.hpp"
#include "records/codes.hpp"
#include "records/equilb.hpp"
#include "records/ergcom.hpp"
#include "records/forcemodel.hpp"
#include "records/lincom.hpp"
#include "records/tpcm.hpp"
#include "util/bits.hpp"
#include "util/captions.hpp"
#include "util/creator_codes.hpp"
#include "util/degrees.hpp"
#include "util/dialogue.hpp"
#include "util/files.hpp"
#include "util/ftext.hpp"
#include "util/output.hpp"
#include "util/quotient.hpp"
#include "util/report.hpp"
#include "util/tables.hpp"

namespace harlox {

namespace {

using namespace report_files;

constexpr std::string_view kOffsetsCaller = "LOWLOD2";
constexpr std::int32_t kVesselAxes = 1;
constexpr std::int32_t kOnMoorings = 1;
// UNITP captions: force NUNTS, length NUNTS + 7, angle 2.
constexpr std::int32_t kLengthCaption = 7;
constexpr std::int32_t kAngleCaption = 2;
// Record slot of a mode's total deviation.
constexpr int kTotalDeviation = 14;
constexpr int kModeLabelWidth = 78;

// The page pause of the stage: only on the console with the report on.
bool paged_back() { return tpcm.LOWMOT != 0 && report_page_pause(); }

// The tables need the report to go to the report file unit, but do not depend on LOWMOT. CATFBK of
// the first vessel block is enough by itself; that of the second counts only for a CALM buoy.
bool buoy_tables_wanted() {
  const TPCM& t = tpcm;
  return t.IUNIT == kReportFileUnit &&
         (t.v1.CATFBK == 1 || (t.v2.CATFBK == 1 && t.SIMTYP() == kCreatorCalmBuoy));
}

// The buoy variations of section V need the hawser arrangement of a buoy.
bool buoy_condition() { return tpcm.SIMTYP() == kCreatorCalmBuoy && tpcm.v1.IARCO == 1; }

// A fixed force in vessel axes: as stored when given in vessel axes, else
// turned by the heading.
void in_vessel_axes(float x, float y, std::int32_t frame, float& vx, float& vy) {
  if (frame == kVesselAxes) {
    vx = x, vy = y;
    return;
  }
  // With a heading of 90 degrees, a global force (10, 0) becomes (0, -10) in vessel axes.
  const float v = equilb.VESANG;
  vx = x * std::cos(v) + y * std::sin(v);
  vy = y * std::cos(v) - x * std::sin(v);
}

// One view of the three differently named sets of fixed-force fields, so that section IV can loop
// over them. A zero in on means the force is not in use and its other members are not read.
struct FixedForce {
  std::int32_t on, frame, target;
  float x, y, moment;
};

// Any n other than 1 or 2 gives the third set; callers keep to 1 to 3. The values are copied from
// the record at the call.
FixedForce fixed_force(int n) {
  const VesselBlock& v = tpcm.v1;
  switch (n) {
    case 1: return {v.AUXFRC, v.CRDSYS, v.LVMR1, v.XVFRC, v.YVFRC, v.VESMOM};
    case 2: return {v.AXFC2, v.CRDS2, v.LVMR2, v.XVFRC2, v.YVFRC2, v.VESMO2};
    default: return {v.AXFC3, v.CRDS3, v.LVMR3, v.XVFRC3, v.YVFRC3, v.VESMO3};
  }
}

// The caption is spliced into the format itself, between apostrophes, which is why the format is
// built at run time. A caption with an apostrophe of its own would end the literal early.
void write_heading_line(std::string_view text, float radians) {
  write_fmt(tpcm.IUNIT, fmt::runtime(std::string("(3X,'") + std::string(text) + "',F10.2,A)"),
            radians * kDegPerRad, UNITP(kAngleCaption));
}

void write_section_v_heading() {
  write_fmt(tpcm.IUNIT, "(1X,'*******     V.  LOW-FREQUENCY SINGLE-AMPLITUDE ','DYNAMICS SUMMARY    *******',/)");
}

void new_page() { PAGE(tpcm.IUNIT, tpcm.EDUNIT, kReportFileUnit, kPrinterUnit); }

// The buoy variation lines after a mode's block.
void write_buoy_variations(const quasot2_steps::BuoyVariations& b, std::string_view numsig) {
  const std::int32_t u = tpcm.IUNIT;
  const auto length = UNITP(tpcm.NUNTS + kLengthCaption);
  write_fmt(u, "(/,' >>> Buoy variations that <<INCREASE>> ','mean environmental offset:')");
  write_fmt(u, "(/,7X,'Total ',A3,' sigma buoy variation ............. ',F10.2,A)", numsig, b.N_SIGMA, length);
  write_fmt(u, "(7X,'Most Probable Extreme buoy variation (MPE)   ',F10.2,A)", b.EXTREME, length);
  // The ensemble values are computed in every case; XTRMFL only decides whether they are printed.
  if (tpcm.XTRMFL == 1) {
    write_fmt(u, "(7X,'Ensemble-wide mean buoy variation .......... ',F10.2,A)", b.MEAN, length);
    write_fmt(u, "(7X,'Mean + ensemble-wide buoy standard deviation ',F10.2,A)", b.MEAN_SD, length);
  }
}

// The buoy offset when the surge-like mode stores the energy of the linear
// excursion DXLIN, less the buoy's equilibrium offset. Only a single-point
// surge has buoy variations: the correction on its table gives the table
// interval, the offset is interpolated here.
float surge_buoy_variation(float DXLIN, float BYQLIB) {
  const EQUILB& e = equilb;
  const ERGCOM& g = ergcom;
  const std::int32_t n = tpcm.v1.NUMTAB();
  // The energy is that of a linear spring above the equilibrium energy: with SPRNGX 2 and DXLIN 3
  // it is 9 plus EQBSRG. DXLIN enters squared, so its sign has no effect on TMPEN.
  const float TMPEN = 0.5f * g.SPRNGX * DXLIN * DXLIN + g.EQBSRG;
  std::int32_t MIN = 1, IER = 0;
  // Called for MIN alone; the corrected extreme it returns is dropped. MIN must be set here
  // because the next interpolation takes it as the interval of TMPEN.
  equal_energy_extreme(single_point_surge_table(), DXLIN, MIN);
  float X = 0.0f, B = 0.0f;
  INTERP(g.SRGERG.data(), e.OFFSET.data(), TMPEN, X, MIN);
  // X is an offset and is looked up in a different column, so its interval is searched afresh
  // before BUYOFF is interpolated over OFFSET.
  BSRCH(e.OFFSET.data(), X, IER, MIN, n);
  INTERP(e.OFFSET.data(), e.BUYOFF.data(), X, B, MIN);
  return B - BYQLIB;
}

// Writes one mode page's label and LOWPK2 block (with the report on).
struct ModeCall {
  // Points into the global equilb record and owns nothing, so the block prints whatever that
  // record holds when LOWPK2 is called.
  const FArray<float, kModeSlots>* STUFF;  // the mode's record
  ModeTable table;                         // the mode's arguments of the equal-energy correction
  std::int32_t LDAMP;                      // non-zero: the user gave the mode's damping
  std::int32_t IMOTN;                      // the mode: 1 surge .. 5 pitch
};

void write_mode_block(const ModeCall& c) {
  const std::int32_t lowmot = tpcm.LOWMOT;
  const logical legacy = 1, skip = 0;
  const ModeTable& m = c.table;
  // NETARM comes straight from equilb, so legacy_net_arm must have run before the first mode page;
  // report_pages sees to that.
  LOWPK2(*c.STUFF, m.ERG, m.EQB, m.STEP, m.SPRNG, m.FENV, m.EQLOFF, c.LDAMP, c.IMOTN, lowmot, equilb.NETARM, legacy,
         skip);
}

// Page numbers and mode numbers coincide. A single-point mooring changes only page 1, which then
// uses the same table as surge_buoy_variation. The default serves page 5, the highest that
// legacy_section_v asks for.
ModeCall mode_call(std::int32_t page) {
  const EQUILB& e = equilb;
  const ERGCOM& g = ergcom;
  const VesselBlock& v = tpcm.v1;
  switch (page) {
    case 1:
      if (v.LSPM != 0) return {&e.SGSTUF, single_point_surge_table(), v.LSGLFD, 1};
      return {&e.SGSTUF, mode_table(HorizontalMode::Surge), v.LSGLFD, 1};
    case 2: return {&e.SWSTUF, mode_table(HorizontalMode::Sway), v.LSWLFD, 2};
    case 3: return {&e.YWSTUF, mode_table(HorizontalMode::Yaw), v.LYWLFD, 3};
    case 4: return {&e.RLSTUF, tilt_mode_table(g.SPRNGR, g.ROLOFF), v.LRLDMP, 4};
    default: return {&e.PTSTUF, tilt_mode_table(g.SPRNGP, g.PITOFF), v.LPTDMP, 5};
  }
}

// The label of a mode page: page 1's at its own length, the others as the
// 78-character field.
std::string_view mode_label(std::int32_t page) {
  // The single-point wording wins over LEGACY_ID on pages 1 and 2. Page 3 looks only at the
  // mooring, pages 4 and 5 only at LEGACY_ID.
  const bool spm = tpcm.v1.LSPM != 0;
  const bool legacy = tpcm.LEGACY_ID != 0;
  switch (page) {
    case 1:
      if (spm) return "\"Surge\" normal mode (lateral motions parallel to mean offset):";
      return legacy ? "Approximate Surge normal mode:" : "High normal mode (lateral motions parallel to mean offset):";
    case 2:
      if (spm) return "Low Sway-Yaw normal mode:";
      return legacy ? "Approximate Sway normal mode:" : "Low normal mode (lateral motions orthogonal to mean offset):";
    case 3: return spm ? "High Sway-Yaw normal mode:" : "Yaw normal mode:";
    case 4:
      return legacy ? "Approximate Roll normal mode:"
                    : "\"Low\" angular mode (angular motions about mean offset vector):";
    default:
      return legacy ? "Approximate Pitch normal mode:"
                    : "\"High\" angular mode (angular motions confined to mean offset plane):";
  }
}

// The report pages from section III on; true when the user went back.
bool report_pages(std::int32_t SWNFM, std::int32_t SCRFM, std::int32_t SWVFM, std::string_view numsig,
                  float sigfac, bool& converted) {
  TPCM& t = tpcm;
  if (t.LOWMOT != 0) {
    // Going back from here leaves before the conversion, with converted still false, so the next
    // pass makes it.
    if (write_vessel_environment_summary(SWNFM, SCRFM, SWVFM, true)) return true;
  }
  // The flag belongs to QUASOT2 and outlives this call. Without it, going back from section IV or
  // V would take roots of roots: a variance of 16 becomes 4 on the first pass and would be taken
  // as a variance again on the next. The conversion also stops the program when it is called twice
  // in a run.
  if (!converted) {
    // The arm comes first because the conversion multiplies the mode-2 deviations by
    // equilb.NETARM.
    quasot2_steps::legacy_net_arm();
    quasot2_steps::convert_to_deviations();
    converted = true;
  }
  if (t.LOWMOT != 0) {
    new_page();
    quasot2_steps::legacy_section_iv();
    if (paged_back()) return true;
    new_page();
    // This heading serves the first mode page; legacy_section_v starts a page and writes the
    // heading itself only from page 2 on.
    write_section_v_heading();
  }
  std::int32_t back = 0;
  const std::string nums(numsig);
  // Called with the report off too, because it also computes the buoy variations. With the report
  // off it does not pause, and the back value is then what tpcm.LBACK already held.
  quasot2_steps::legacy_section_v(nums.c_str(), sigfac, back);
  return back <= -1;
}

// The buoy variations increase the mean offset: each mode's peak factor of
// that side, by its side marker.
float increasing(float marker, float P, float Q) { return PK_FAC_LOC(kIncreasePass, marker, P, Q); }

}  // namespace

namespace quasot2_steps {

void legacy_net_arm() {
  const logical scaled = tpcm.v1.LSPM != 0 ? 1 : 0;
  equilb.NETARM = low_frequency_net_arm(scaled);
}

void convert_to_deviations() { convert_low_frequency_variances(equilb.NETARM); }

void legacy_section_iv() {
  const TPCM& t = tpcm;
  const EQUILB& e = equilb;
  const LINCOM& c = lincom;
  const std::int32_t u = t.IUNIT;
  const bool metric = t.NUNTS == kUnitsMetric;
  const std::string_view MUNIT = metric ? " m.ton-m" : " ft-kips";
  const std::string_view FUNIT = metric ? " m.ton" : " k.lbs";
  const std::string_view AUNIT = metric ? "m " : "ft";
  const auto length = UNITP(t.NUNTS + kLengthCaption);
  const auto force = UNITP(t.NUNTS);
  write_fmt(u, "(1X,'***********           IV.  STATIC EQUILIBRIUM',' SUMMARY           ***********',/,/)");
  write_fmt(u, "(1X,'>>> Most stable equilibrium <<<',/)");
  write_fmt(u, "(1X,'-- (Global Coordinate System) --',/)");
  write_heading_line("Vessel heading ............................. ", e.VESANG);
  if (t.SIMTYP() == kCreatorSpm)
    write_heading_line("Turret heading ............................. ", e.TRTNGL);
  else if (t.SIMTYP() == kCreatorCalmBuoy)
    write_heading_line("Buoy heading ............................... ", e.BUYNGL);
  const bool buoy = t.SIMTYP() == kCreatorCalmBuoy;
  // For a CALM buoy the displacement is the sum of two parts, so RXTNK 40 and RXBUY 10 print as
  // 50. Other systems take XCGVAR and YCGVAR directly.
  const float XTMP = buoy ? e.RXTNK + e.RXBUY : e.XCGVAR;
  const float YTMP = buoy ? e.RYTNK + e.RYBUY : e.YCGVAR;
  write_fmt(u, "(/,3X,'Fairlead centroid Global X displacement .... ',F10.2,A)", XTMP, length);
  write_fmt(u, "(3X,'Fairlead centroid Global Y displacement .... ',F10.2,A)", YTMP, length);
  // atan2 keeps the quadrant and gives -180 to 180 degrees: X -10 with Y 10 prints 135.
  write_fmt(u, "(3X,'Fairlead centroid Global offset direction .. ',F10.2,' degrees')",
            std::atan2(YTMP, XTMP) * kDegPerRad);
  if (buoy) {
    write_fmt(u, "(/,3X,'Buoy centroid Global X displacement ........ ',F10.2,A)", e.RXBUY, length);
    write_fmt(u, "(3X,'Buoy centroid Global Y displacement ........ ',F10.2,A)", e.RYBUY, length);
    write_fmt(u, "(3X,'Buoy centroid Global offset direction ...... ',F10.2,' degrees')",
              std::atan2(e.RYBUY, e.RXBUY) * kDegPerRad);
  }
  constexpr std::string_view kFixedTitle[3] = {"Fixed force/moment #1 on ", "Fixed force/moment #2 on ",
                                               "Fixed force/moment #3 on "};
  for (int n = 1; n <= 3; ++n) {
    const FixedForce f = fixed_force(n);
    // Skipping a force does not renumber the rest: with #2 off, the third is still titled #3. This
    // block prints the components as entered, in their own axes; the vessel-axis values follow
    // under the environmental forces.
    if (f.on == 0) continue;
    write_fmt(u, "(/,1X,A,A,' in ',A10,' system',/)", kFixedTitle[n - 1],
              std::string_view(f.target == kOnMoorings ? "<moorings>" : "<<vessel>>"),
              std::string_view(f.frame == kVesselAxes ? "<<Vessel>>" : "<<Global>>"));
    write_fmt(u, "(3X,A,'(x,y) force components:',T47,'(',F9.1,',',F9.1,')',A)", std::string_view("User-specified "),
              f.x, f.y, FUNIT);
    write_fmt(u, "(3X,A,'vertical moment:',T57,E10.3,1X,A)", std::string_view("User-specified "), f.moment, MUNIT);
  }
  const VesselBlock& v = t.v1;
  // Heading control and position control are separate bits in separate flag words, so either block
  // can appear without the other.
  if (BITVAL(v.DPAFLG, kHeadingControlBit) != 0) {
    write_fmt(u, "(/,1X,A,A,/)", std::string_view("Dynamic Positioning "), std::string_view("<<Vessel>>"));
    write_fmt(u, "(3X,A,'vertical moment:',T57,E10.3,1X,A)", std::string_view("D-P mean "), v.DPMOM, MUNIT);
    write_fmt(u, "(3X,A,T57,E10.3,1X,A,'/rad')", std::string_view("D-P torsional spring coefficient:"), v.DPASPR,
              MUNIT);
  }
  if (BITVAL(v.DPRFLG, kPositionControlBit) != 0) {
    write_fmt(u, "(1X)");
    write_fmt(u, "(3X,A,'(x,y) force components:',T47,'(',F9.1,',',F9.1,')',A)", std::string_view("D-P mean "),
              v.DPXFRC, v.DPYFRC, force);
    write_fmt(u, "(3X,A,T47,'(',F9.1,',',F9.1,') ',A,'/',A)",
              std::string_view("D-P lateral (x,y) spring coefficients:"), v.DPXSPR, v.DPYSPR, FUNIT, AUNIT);
  }
  write_fmt(u, "(/,1X,'Environmental forces: Most stable equilibrium',/)");
  write_fmt(u, "(1X,'-- (Earth-Vertical Vessel Coordinates; X-Axis ','= Vessel Centerline) --',/)");
  auto mean_line = [&](std::string_view label, float x, float y) {
    write_fmt(u, "(3X,'Mean (x,y) forces due to ',A17,' (',F9.1,',',F9.1,')',A12)", label, x, y, force);
  };
  if (t.LWIND != 0) mean_line("wind:            ", e.SXWND, e.SYWND);
  if (t.LRANDM != 0) mean_line("wave reflection: ", e.SXWAV, e.SYWAV);
  // Both drag lines appear only with LEGDRG at zero, besides the switch of their own wave or swell
  // part.
  if (t.LRANDM != 0 && t.LEGDRG == 0) mean_line("wave drag:       ", e.SXWVDG, e.SYWVDG);
  if (t.LSWELL != 0) mean_line("swell reflection:", e.SXSWL, e.SYSWL);
  if (t.LSWELL != 0 && t.LEGDRG == 0) mean_line("swell drag:      ", e.SXSWDG, e.SYSWDG);
  if (t.LCURNT != 0) mean_line("current (vessel):", e.SXCUR, e.SYCUR);
  if (t.LCURNT != 0 && t.LCURML != 0) {
    // The current force on the lines is kept as a size and a direction, so it is resolved against
    // the heading here. A direction of 120 degrees with a heading of 30 leaves 90, which puts the
    // whole force on the y axis.
    const float a = c.CURF_ANG_LINS - e.VESANG;
    mean_line("current (lines): ", c.FCURNT_LNS * std::cos(a), c.FCURNT_LNS * std::sin(a));
  }
  constexpr std::string_view kUserLabel[3] = {"User-specified #1 ", "User-specified #2 ", "User-specified #3 "};
  for (int n = 1; n <= 3; ++n) {
    const FixedForce f = fixed_force(n);
    if (f.on == 0) continue;
    float vx = 0, vy = 0;
    in_vessel_axes(f.x, f.y, f.frame, vx, vy);
    write_fmt(u, "(3X,A,'(x,y) force components:',T47,'(',F9.1,',',F9.1,')',A)", kUserLabel[n - 1], vx, vy, force);
  }
  // The positioning force at the mean pose, as the net counts it.
  if (BITVAL(v.DPRFLG, kPositionControlBit) != 0) {
    // Evaluated at the equilibrium heading, unlike the D-P mean printed further up, which shows
    // the stored DPXFRC and DPYFRC.
    const PositioningForce dp = positioning_force(v, e.VESANG);
    write_fmt(u, "(3X,A,'(x,y) force components:',T47,'(',F9.1,',',F9.1,')',A)", std::string_view("D-P mean "),
              dp.x, dp.y, force);
  }
  // The net is read from equilb, not added up from the lines above, so hiding a line does not
  // change it.
  write_fmt(u, "(/,3X,'Net mean (x,y) environmental forces: ',5X,' (',F9.1,',',F9.1,')',A12)", e.FXENV, e.FYENV,
            force);
}

BuoyVariations buoy_variations_surge(float SIGFAC) {
  const EQUILB& e = equilb;
  // The buoy's equilibrium offset is the fraction BEQRAT of REQLIB; each result is measured from
  // it.
  const float BYQLIB = e.BEQRAT * ergcom.REQLIB;
  const float sigma = e.SGSTUF(kTotalDeviation);
  const float m = e.PK_SURG_SIDE();
  // Each excursion goes through the energy tables separately. The tables need not be linear, so
  // the two-sigma variation cannot be had by doubling the one-sigma one. sigma must already be a
  // deviation, not a variance.
  return {surge_buoy_variation(sigma * SIGFAC, BYQLIB),
          surge_buoy_variation(sigma * increasing(m, e.FSGPK(), e.FSGPQ()), BYQLIB),
          surge_buoy_variation(sigma * increasing(m, e.FSGPKM(), e.FSGPQM()), BYQLIB),
          surge_buoy_variation(sigma * increasing(m, e.FSGPKS(), e.FSGPQS()), BYQLIB)};
}

BuoyVariations buoy_variations_low(float SIGFAC) {
  const EQUILB& e = equilb;
  const float REQLIB = ergcom.REQLIB;
  const float BYQLIB = e.BEQRAT * REQLIB;
  // A zero divisor (no arm and no offset) gives no variation.
  const float TMPRAT = quotient_or_zero(BYQLIB, std::fabs(e.YAWARM) + REQLIB);
  // SWSTUF already carries NETARM from the conversion, so a plain ratio is enough. With BEQRAT
  // 0.5, REQLIB 100 and YAWARM 150 the ratio is 50 / 250 = 0.2; a deviation of 10 gives 2, and 4
  // at two sigma.
  const float s = e.SWSTUF(kTotalDeviation) * TMPRAT;
  const float m = e.PK_SWAY_SIDE();
  return {s * SIGFAC, s * increasing(m, e.FLOPK(), e.FLOPQ()), s * increasing(m, e.FLOPKM(), e.FLOPQM()),
          s * increasing(m, e.FLOPKS(), e.FLOPQS())};
}

BuoyVariations buoy_variations_high(float SIGFAC) {
  const EQUILB& e = equilb;
  const float REQLIB = ergcom.REQLIB;
  const float BYQLIB = e.BEQRAT * REQLIB;
  // The yaw deviation is an angle, so the arm turns it into a length before the buoy's share is
  // taken: BEQRAT 0.5, arm 150 and deviation 0.02 give 1.5. The quotient equals BEQRAT unless
  // REQLIB is zero, when the variation is zero.
  const float TMPVAR = quotient_or_zero(BYQLIB, REQLIB) * std::fabs(e.YAWARM) * e.YWSTUF(kTotalDeviation);
  const float m = e.PK_YAW_SIDE();
  return {TMPVAR * SIGFAC, TMPVAR * increasing(m, e.FHIPK(), e.FHIPQ()), TMPVAR * increasing(m, e.FHIPKM(), e.FHIPQM()),
          TMPVAR * increasing(m, e.FHIPKS(), e.FHIPQS())};
}

void legacy_section_v(const char* NUMSIG, float SIGFAC, std::int32_t& LBACK) {
  const TPCM& t = tpcm;
  const bool report = t.LOWMOT != 0;
  const std::int32_t u = t.IUNIT;
  const std::string_view numsig(NUMSIG);
  // Only a spar gets the two angular mode pages; other systems stop after yaw.
  const std::int32_t pages = t.SIMTYP() == kCreatorSpar ? 5 : 3;
  LBACK = 0;
  for (std::int32_t page = 1; page <= pages; ++page) {
    if (report) {
      if (page > 1) {
        new_page();
        write_section_v_heading();
        write_fmt(u, "(/,1X,A,/)", FText<kModeLabelWidth>(mode_label(page)));
      } else {
        write_fmt(u, "(/,1X,A,/)", mode_label(page));
      }
      write_mode_block(mode_call(page));
    }
    // The buoy variations are computed whatever LOWMOT; only their lines
    // depend on it.
    const bool buoy = buoy_condition() && page <= 3 && (page > 1 || t.v1.LSPM != 0);
    // Page 1 has buoy variations only with a single-point mooring, as surge_buoy_variation reads
    // that mooring's table. Pages 4 and 5 have none.
    if (buoy) {
      const BuoyVariations b = page == 1   ? buoy_variations_surge(SIGFAC)
                               : page == 2 ? buoy_variations_low(SIGFAC)
                                           : buoy_variations_high(SIGFAC);
      if (report) write_buoy_variations(b, numsig);
    }
    // An early return drops the remaining mode pages; the caller then decides from LBACK whether
    // to print from section III again.
    if (paged_back()) {
      LBACK = tpcm.LBACK;
      return;
    }
  }
  LBACK = tpcm.LBACK;
}

}  // namespace quasot2_steps

void QUASOT2() {
  TPCM& t = tpcm;
  // This first prompt sets NBUG for the set-up steps; otherwise NBUG is cleared, so that a level
  // left from earlier does not carry over.
  if (t.NBUG0 == kDebugTrace) {
    write_free(t.EDUNIT, std::string_view(" ### In QUASOT:"));
    INBUG(t.NBUG, t.EDUNIT, platform::kKeyboardUnit);
  } else {
    t.NBUG = 0;
  }
  // Caption and factor are chosen together, so the printed word matches the multiple of sigma used
  // in the buoy variations.
  const bool one = t.ONETWO != 0;
  const std::string_view numsig = one ? "One" : "Two";
  const float sigfac = one ? 1.0f : 2.0f;
  std::int32_t SWNFM = 0, SCRFM = 0, SWVFM = 0;
  INITFM(t.v1.LWBARG, SWNFM, t.v1.LCBARG, SCRFM, t.v1.LWVCOF, SWVFM, t.EDUNIT);
  write_fmt(t.EDUNIT, "(/,' >>> Outputting low-frequency dynamics data...',/)");
  if (t.NBUG0 != 0) INBUG(t.NBUG, t.EDUNIT, platform::kKeyboardUnit);
  // Both conditions are held in constants, so each file is closed exactly when it was opened,
  // whatever later steps do to the records.
  const bool report_file = t.IUNIT == kReportFileUnit && t.LOWMOT != 0;
  const bool offsets_file = buoy_tables_wanted();
  if (report_file) QZOPEN(kLowout, kFormatted, kReplace, t.IDRIVE, kReportFileUnit, kMainpg, t.EDUNIT, t.CMPUTR);
  if (offsets_file)
    QZOPEN(kOfsfil, kFormatted, kReplace, t.IDRIVE, kOffsetsUnit, kOffsetsCaller, t.EDUNIT, t.CMPUTR);
  t.LBACK = 0;
  bool converted = false;
  // The body is empty because the call does the work; each true result means the user went back.
  while (report_pages(SWNFM, SCRFM, SWVFM, numsig, sigfac, converted)) {
  }
  begin_snapshot_table_reads();
  // Runs after the page loop, once the deviations are in place, and with both files still open.
  LOWLOD2();
  end_snapshot_table_reads();
  if (report_file) HCLOSE(kReportFileUnit, kLowout, kMainpg, t.EDUNIT);
  if (offsets_file) HCLOSE(kOffsetsUnit, kOfsfil, kOffsetsCaller, t.EDUNIT);
}

}  // namespace harlox
