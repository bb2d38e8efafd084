#include "lowfreq/energy_tables.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "lines/fmoor.hpp"
#include "lines/fmoor2.hpp"
#include "lines/loadup.hpp"
#include "lowfreq/mode_axes.hpp"
#include "lowfreq/qdynam_work.hpp"
#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/equilb.hpp"
#include "records/case_units.hpp"
#include "records/codes.hpp"
#include "records/lincom.hpp"
#include "records/tow_vessels.hpp"
#include "records/tpcm.hpp"
#include "statics/plane.hpp"
#include "statics/spmeqb.hpp"
#include "statics/towline_end.hpp"
#include "util/creator_codes.hpp"
#include "util/dialogue.hpp"
#include "util/logical.hpp"
#include "util/bits.hpp"
#include "util/output.hpp"
#include "util/stop_cause.hpp"
#include "util/tables.hpp"
#include "util/value_text.hpp"
#include "util/vectors.hpp"

namespace harlox {

namespace {

// Modes of the spread tables.
constexpr std::int32_t kSurge = 1;
constexpr std::int32_t kSway = 2;
constexpr std::int32_t kYaw = 3;
// Expected extreme of a spread table: 1.5 peak factors of deviation, at least
// 0.1 rad in yaw and 0.01 of the depth in surge and sway.
constexpr float kExtremeFactor = 1.5f;
constexpr float kLeastYawExtreme = 0.1f;
constexpr float kLeastDepthShare = 0.01f;
// A spread table spans three expected extremes over its rows.
constexpr float kSpreadSpan = 3.0f;
// Each widening of a spread table, and how many widenings are tried.
constexpr float kSpreadWidening = 1.2f;
constexpr std::int32_t kMostWidenings = 50;
// A starting value above any energy.
constexpr float kNoEnergyYet = 1.0e30f;
// Percent per step of a spread table's synchronization error.
constexpr std::int32_t kPercentPerStep = 100;
// Single-point range search: ten expected extremes over 90 steps per walk.
constexpr float kWalkReach = 10.0f;
constexpr std::int32_t kWalkPoints = 90;
// A walk that falls short of the threshold while its energy rises is walked
// again, both ways, with its step doubled, at most this many times.
constexpr float kWalkWidening = 2.0f;
constexpr std::int32_t kMostWalkWidenings = 8;
// Single-point table: first width over the backward reach, and each widening.
constexpr float kFirstWidth = 1.5f;
constexpr float kSinglePointWidening = 1.5f;
// Excursion range message every this many tries; a silent run stops past
// this many tries.
constexpr std::int32_t kTriesPerMessage = 5;
constexpr std::int32_t kSilentTries = 20;
// A silent run stops on a single-point synchronization error above this.
constexpr std::int32_t kSilentSyncPercent = 10;
// FMOOR without its debug trace.
constexpr std::int32_t kNoTrace = 0;

// Real to integer, saturating (a table of nearly equal offsets gives huge ratios).
std::int32_t saturate(float x) {
  constexpr float kMost = 2147483520.0f;  // the largest float below 2^31
  if (!(x == x)) return 0;
  return static_cast<std::int32_t>(std::clamp(x, -kMost, kMost));
}

bool silent() { return tpcm.EDUNIT == platform::kDiagnosticsUnit; }

// The continue-or-abort prompt; "A" ends the run as the user chose.
void ask_abort() {
  ABORT0(tpcm.EDUNIT, platform::kKeyboardUnit, tpcm.LBACK);
  if (tpcm.LBACK < 0) platform::stop_program(platform::kExitOk);
}

void synchronization_message(std::string_view body, std::int32_t percent) {
  write_fmt(tpcm.EDUNIT, "(/' ++> Possible ',A,' energy-offset synchronization error:'/'     Relative error =',I5,' percent'/)",
            body, percent);
}

// The planar mooring load of lines MINLN..MAXLN at the plan pose (x, y) and
// heading psi, in global axes (yaw moment about the mooring centre).
struct PlanarLoad {
  float FX, FY, TZ;
};
PlanarLoad mooring_load(float x, float y, float psi, float psi0, float centre, std::int32_t minln,
                        std::int32_t maxln, logical spm) {
  LINCOM& L = lincom;
  const float pose[3] = {x, y, psi};
  const float zero = 0.0f;
  PlanarLoad p{};
  float FZ = 0.0f, TX = 0.0f, TY = 0.0f;
  FMOOR(p.FX, p.FY, FZ, TX, TY, p.TZ, pose, psi, psi0, equilb.TRTNGL, equilb.TRTNG0, L.HLOD.data(),
        tpcm.ANGDEP.data(), L.ANGDPP.data(), L.ANCDST, L.TOPTEN, L.BOTLEN, L.TOPANG, L.BOTANG, L.MIDLYR,
        L.RANC.data(), L.RANCP.data(), tpcm.RFLD.data(), L.LINEID.data(), minln, maxln, tpcm.v1.NUMTAB(), centre,
        zero, zero, kNoTrace, tpcm.EDUNIT, platform::kKeyboardUnit, kNoLineGeometry, centre, spm);
  return p;
}

// ---- Spread tables.

// Six-degree-of-freedom runs: the rotation of the equilibrium pose (and its
// height) from the state vector of the last solve.
void equilibrium_rotation() {
  EQUILB& e = equilb;
  float plan[2] = {0.0f, 0.0f};
  float heading = 0.0f;
  VARUPD(e.XVECTK.data(), plan, e.ZCGVAR, heading, tpcm.v1.VESAN0, e.ROTDIR.data(), e.ROTVAL, e.ROTMOD);
}

// Six-degree-of-freedom runs: the mooring force in global axes at the plan
// position (x, y), at the pulled-down height, the reference heading and the
// equilibrium rotation; moments and rotations about the centre of gravity,
// as the static solver takes them.
PlanarLoad rotated_mooring_load(float x, float y) {
  const EQUILB& e = equilb;
  const TPCM& t = tpcm;
  LINCOM& L = lincom;
  const float plan[2] = {x, y};
  const float height = ZPULLDOWN(plan, e.DZDRPUL2, e.DZDRPUL4);
  const MooringPose pose{{x, y}, t.v1.VESAN0, t.v1.VESAN0, height, {e.ROTDIR(1), e.ROTDIR(2), e.ROTDIR(3)},
                         e.ROTVAL, e.ROTMOD};
  const MooringPerturbation plain;
  float TOPTH[kMaxLines], TOPTZ[kMaxLines], TOPTT[kMaxLines], TOPAN[kMaxLines];
  float BOTLIN[kMaxLines], BOTAN[kMaxLines], LINERG[kMaxLines];
  const MooringLines lines{t.ANGDEP.data(), L.ANGDPP.data(), L.RANC.data(), L.RANCP.data(), L.ZANCP.data(),
                           t.RFLD.data(),   L.LINEID.data(), 1,             t.NLIN,        kNoLineGeometry,
                           t.TENDON_FLG,    TOPTH,           TOPTZ,         TOPTT,         TOPAN,
                           BOTLIN,          BOTAN,           LINERG};
  const float zc = t.v1.VKG;
  const MooringCentres centres{0.0f, 0.0f, zc, 0.0f, 0.0f, zc};
  MooringWarning warn{0, 0, t.EDUNIT, platform::kKeyboardUnit};
  MooringLoads m{};
  FMOOR2(m, pose, plain, run_mooring_tables(), lines, centres, warn);
  return {m.FGXMOR, m.FGYMOR, m.TGZMOR};
}

// One spread table's pose walk: start pose, step, and the steady load along it.
struct SpreadWalk {
  float x, y, psi;     // pose before the first point
  float dx, dy, dpsi;  // step between points
  float FEXTMP;        // steady environmental load along the table
};

SpreadWalk spread_walk(std::int32_t IMOTN, float STRTPT, float DRVALP, float FXEXT_ENV, float FYEXT_ENV) {
  const EQUILB& e = equilb;
  const float c = std::cos(e.VESANG), s = std::sin(e.VESANG);
  switch (IMOTN) {
    case kSurge:
      return {e.XCGVAR - STRTPT * c, e.YCGVAR - STRTPT * s, e.VESANG, DRVALP * c, DRVALP * s, 0.0f, FXEXT_ENV};
    case kSway:
      return {e.XCGVAR + STRTPT * s, e.YCGVAR - STRTPT * c, e.VESANG, -DRVALP * s, DRVALP * c, 0.0f, FYEXT_ENV};
    default:
      return {e.XCGVAR, e.YCGVAR, e.VESANG - STRTPT, 0.0f, 0.0f, DRVALP, e.TZENV};
  }
}

// The mooring load component of the table at one pose: vessel-axis force
// along the mode (equilibrium heading), or the yaw moment.
float spread_component(std::int32_t IMOTN, const PlanarLoad& p) {
  const float c = std::cos(equilb.VESANG), s = std::sin(equilb.VESANG);
  if (IMOTN == kSurge) return p.FX * c + p.FY * s;
  if (IMOTN == kSway) return p.FY * c - p.FX * s;
  return p.TZ;
}

// Builds the table once at step DRVALP; returns the index of its minimum.
std::int32_t build_spread_table(FArray<float, kEnergyPoints>& ERGFUN, std::int32_t IMOTN, std::int32_t IZERO,
                                float DRVALP, float FXEXT_ENV, float FYEXT_ENV) {
  const TPCM& t = tpcm;
  EQUILB& e = equilb;
  const std::int32_t NUMTAB = t.v1.NUMTAB();
  SpreadWalk walk = spread_walk(IMOTN, static_cast<float>(IZERO) * DRVALP, DRVALP, FXEXT_ENV, FYEXT_ENV);
  ERGFUN(1) = 0.0f;
  e.ERGMIN = kNoEnergyYet;
  std::int32_t IMIN = 0;
  float previous = 0.0f;
  const bool six_dof = t.SIMTYP() == kCreatorSpar;
  for (std::int32_t IERG = 1; IERG <= NUMTAB; ++IERG) {
    walk.x += walk.dx;
    walk.y += walk.dy;
    walk.psi += walk.dpsi;
    const PlanarLoad p = six_dof && IMOTN != kYaw
                             ? rotated_mooring_load(walk.x, walk.y)
                             : mooring_load(walk.x, walk.y, walk.psi, t.v1.VESAN0, t.v1.XSALM, 1, t.NLIN, t.v1.LSPM);
    const float F = spread_component(IMOTN, p);
    if (IERG > 1) ERGFUN(IERG) = ERGFUN(IERG - 1) - (0.5f * (F + previous) + walk.FEXTMP) * DRVALP;
    if (ERGFUN(IERG) < e.ERGMIN) {
      e.ERGMIN = ERGFUN(IERG);
      IMIN = IERG;
    }
    previous = F;
  }
  return IMIN;
}

void trace_entry(std::string_view routine) {
  TPCM& t = tpcm;
  if (t.NBUG0 == 1) {
    write_free(t.EDUNIT, routine);
    INBUG(t.NBUG, t.EDUNIT, platform::kKeyboardUnit);
  } else {
    t.NBUG = 0;
  }
}

void spread_tables(const float FXEXT_ENV, const float FYEXT_ENV) {
  ERGCOM& g = ergcom;
  const EQUILB& e = equilb;
  ENFUNC(g.SRGERG, kSurge, e.VARTOT(), g.EQBSRG, g.DXSRG, g.SRGOFF, std::max(e.FSGPKS(), e.FSGPQS()), FXEXT_ENV,
         FYEXT_ENV);
  ENFUNC(g.SWYERG, kSway, e.EVRLO(), g.EQBSWY, g.DYSWY, g.SWYOFF, std::max(e.FLOPKS(), e.FLOPQS()), FXEXT_ENV,
         FYEXT_ENV);
  ENFUNC(g.YAWERG, kYaw, e.EVRHI(), g.EQBYAW, g.DZYAW, g.YAWOFF, std::max(e.FHIPKS(), e.FHIPQS()), FXEXT_ENV,
         FYEXT_ENV);
}

// ---- Single-point tables.

// The body the single-point tables move: the buoy of a buoy-and-tanker
// system (hawser left out), else the vessel.
struct MooredBody {
  float RXVES, RYVES, ANGTMP;  // equilibrium position and heading
  float VESAN0;                // reference heading
  float centre;                // mooring centre x
  std::int32_t maxln;          // last line evaluated
  logical spm;                 // single-point flag of the force evaluation
  bool buoy;                   // buoy-and-tanker system
};

MooredBody moored_body() {
  const TPCM& t = tpcm;
  const EQUILB& e = equilb;
  if (t.SIMTYP() == kCreatorCalmBuoy) {
    return {e.RXBUY, e.RYBUY, e.BUYNGL, t.BVSAN0(), t.BXSALM(), t.NLIN - 1, 0, true};
  }
  return {e.XCGVAR, e.YCGVAR, e.VESANG, t.v1.VESAN0, t.v1.XSALM, t.NLIN, t.v1.LSPM, false};
}

// The running state of one walk or table build along the offset direction.
struct SinglePointWalk {
  const MooredBody& body;
  const QdynamWork& w;
  float CSLM, SSLM;      // direction of the tables
  float DXVALP, DYVALP;  // step vector
  float DRVALP;          // step length
  float FXSAV = 0.0f, FYSAV = 0.0f, FTOTLS = 0.0f;
};

// The hawser's span at horizontal load `load`, from its line table.
float hawser_span(float load) {
  const LINCOM& L = lincom;
  std::int32_t ier = 0, row = 1;
  BSRCH(L.HLOD.data(), load, ier, row, tpcm.v1.NUMTAB());
  float span = 0.0f;
  INTERP(L.HLOD.data(), L.ANCDST.at(1, L.MIDLYR, tpcm.HAWSTP), load, span, row);
  return span;
}

// The quantities of point i with the body at (x, y); the energies only for
// i > 1, the sway energy only when `both`.
void single_point_quantities(SinglePointWalk& s, std::int32_t i, float x, float y, bool both) {
  EQUILB& e = equilb;
  ERGCOM& g = ergcom;
  const QdynamWork& w = s.w;
  const PlanarLoad p =
      mooring_load(x, y, s.body.ANGTMP, s.body.VESAN0, s.body.centre, 1, s.body.maxln, s.body.spm);
  const float FPROJ = p.FX * s.DXVALP + p.FY * s.DYVALP;
  const float FTOTL = std::sqrt(p.FX * p.FX + p.FY * p.FY);
  const float distance = std::sqrt(x * x + y * y);
  e.BUYOFF(i) = FPROJ < 0.0f ? distance : -distance;
  if (s.body.buoy) {
    const float fx = p.FX + w.GBXENV, fy = p.FY + w.GBYENV;
    const float FPROJ2 = fx * s.DXVALP + fy * s.DYVALP;
    const float HAWSXT = std::fabs(hawser_span(std::sqrt(fx * fx + fy * fy)));
    e.OFFSET(i) = e.BUYOFF(i) - (FPROJ2 >= 0.0f ? HAWSXT : -HAWSXT);
  } else {
    e.OFFSET(i) = e.BUYOFF(i);
  }
  if (i > 1) {
    const float DRVALT = e.OFFSET(i) - e.OFFSET(i - 1);
    g.SRGERG(i) = g.SRGERG(i - 1) - ((0.5f * (p.FX + s.FXSAV) + w.GXENV + w.GBXENV) * s.CSLM +
                                     (0.5f * (p.FY + s.FYSAV) + w.GYENV + w.GBYENV) * s.SSLM) *
                                        DRVALT;
    if (both) g.SWYERG(i) = g.SWYERG(i - 1) + (0.5f * (FTOTL + s.FTOTLS) - w.GENV) * DRVALT - s.DRVALP * w.GBENV;
  }
  s.FXSAV = p.FX;
  s.FYSAV = p.FY;
  s.FTOTLS = FTOTL;
}

// One walk of the range search away from the equilibrium (HRDFAC +1 or -1):
// the index of the first point whose energy exceeds TMPEN, or 0.
std::int32_t range_walk(SinglePointWalk s, float HRDFAC, float TMPEN) {
  for (std::int32_t i = 1; i <= kWalkPoints; ++i) {
    const float along = static_cast<float>(i - 1) * HRDFAC;
    single_point_quantities(s, i, s.body.RXVES + along * s.DXVALP, s.body.RYVES + along * s.DYVALP, false);
    if (ergcom.SRGERG(i) > TMPEN) return i;
  }
  return 0;
}

// Whether the last walk's energy rose at every point: the pose lies at the
// bottom of the walk's side of the well.
bool walk_rose_throughout() {
  for (std::int32_t i = 2; i <= kWalkPoints; ++i) {
    if (!(ergcom.SRGERG(i) > ergcom.SRGERG(i - 1))) return false;
  }
  return true;
}

// The range search both ways, IERGPL outward and IERGMN inward. Where a
// line hangs slack (a towline nearly weightless, on the side toward the
// tug) only the mean environmental load resists the walk: the energy rises
// by that load times the offset, far slower than the taut line's spring
// makes the threshold, and passes it beyond ten expected extremes. A walk
// that fell short while its energy rose at every point is walked again,
// both ways, with the step widened; one whose energy fell somewhere (a mean
// force that does not balance the mooring at the pose) is a range error.
void walk_both_ways(SinglePointWalk& s, float TMPEN, std::int32_t& IERGPL, std::int32_t& IERGMN) {
  for (std::int32_t widenings = 0;; ++widenings) {
    IERGPL = range_walk(s, 1.0f, TMPEN);
    const bool plus_short = IERGPL == 0 && walk_rose_throughout();
    IERGMN = range_walk(s, -1.0f, TMPEN);
    const bool minus_short = IERGMN == 0 && walk_rose_throughout();
    const bool plus_held = IERGPL != 0 || plus_short;
    const bool minus_held = IERGMN != 0 || minus_short;
    if (!(plus_short || minus_short) || !plus_held || !minus_held || widenings == kMostWalkWidenings) return;
    s.DRVALP *= kWalkWidening;
    s.DXVALP = s.DRVALP * s.CSLM;
    s.DYVALP = s.DRVALP * s.SSLM;
  }
}

// The expected extreme along the offset and the threshold energy of the
// range search.
void expected_extreme(const QdynamWork&, float& EXTREM, float& TMPEN) {
  const TPCM& t = tpcm;
  const EQUILB& e = equilb;
  const float FPKTMP = std::max(e.FSGPKS(), e.FSGPQS());
  EXTREM = FPKTMP * std::sqrt(e.VARTOT()) + 2.0f * std::sqrt(e.EVRHI()) * std::fabs(e.YAWARM * std::sin(e.GOFANG - e.VESANG));
  // No expected excursion would make the step of the tables zero.
  if (!(EXTREM > 0.0f)) EXTREM = kLeastDepthShare * t.DEPTH;
  TMPEN = 0.5f * ergcom.SPRNGX * EXTREM * EXTREM;
  if (t.SIMTYP() == kCreatorCalmBuoy && t.v1.IARCO == 1) EXTREM *= e.BTORAT;
  if (t.BTOUCH != 0 && EXTREM / t.DEPTH < kLeastDepthShare) EXTREM = kLeastDepthShare * t.DEPTH;
}

// The offset width of the synchronization test at IZERO: the span of the two
// neighbours, or twice the inner step at an end of the table.
float synchronization_width(const FArray<float, kEnergyPoints>& off, std::int32_t IZERO, std::int32_t NUMTAB) {
  if (IZERO <= 1) return 2.0f * std::fabs(off(2) - off(1));
  if (IZERO >= NUMTAB) return 2.0f * std::fabs(off(NUMTAB) - off(NUMTAB - 1));
  return std::fabs(off(IZERO - 1) - off(IZERO + 1));
}

// How far the static offset may lie, along the table, from the balance the
// table finds: as far as the single-point solver settles its pose, its last
// step plus its force bound over the spring along the offset. A taut towline
// settles to a step bound of many table steps (its table is as fine as its
// small excursions), and a stiff positioning spring to a force bound that
// the mooring alone, against which the table balances the spring's mean
// force, turns into a long way. The buoy of a buoy-and-tanker system and
// six-degree-of-freedom runs, which that solver does not settle, get none.
float settling_along(const SinglePointWalk& s) {
  const MooredBody& b = s.body;
  if (b.buoy || tpcm.SIMTYP() == kCreatorSpar) return 0.0f;
  const PlanarLoad p = mooring_load(b.RXVES, b.RYVES, b.ANGTMP, b.VESAN0, b.centre, 1, b.maxln, b.spm);
  const SpmSettling m = spm_settling(b.RXVES, b.RYVES, p.FX, p.FY);
  const float c = std::fabs(s.CSLM), sn = std::fabs(s.SSLM);
  float along = m.step_x * c + m.step_y * sn;
  const float spring = ergcom.SPRNGX;
  if (spring > 0.0f) along += (m.force_x * c + m.force_y * sn) / spring;
  return along;
}

// The synchronization test of one offset table: the error beyond the width
// of two table steps and the static solver's settling; stops as the run
// requires.
void single_point_synchronization(float error, float width, float settling, std::string_view body) {
  const float allowed = width + settling;
  if (!(std::fabs(error) > allowed)) return;
  const std::int32_t percent = saturate(100.0f * (std::fabs(error / allowed) - 1.0f));
  if (percent <= 0) return;
  synchronization_message(body, percent);
  ask_abort();
  if (silent() && percent > kSilentSyncPercent) {
    platform::stop_program(platform::kExitError, "Possible " + std::string(body) +
                                                     " energy-offset synchronization error: relative error " +
                                                     std::to_string(percent) + " percent");
  }
}

}  // namespace

void ENFUNC(FArray<float, kEnergyPoints>& ERGFUN, const std::int32_t& IMOTN, const float& VARVAL, float& EQBERG,
            float& DRVALP, const float& EQLOFF, const float& PKFAC, const float& FXEXT_ENV,
            const float& FYEXT_ENV) {
  const TPCM& t = tpcm;
  EQUILB& e = equilb;
  trace_entry(" ### In ENFUNC:");
  const std::int32_t NUMTAB = t.v1.NUMTAB();
  // Fewer than three rows hold no energy curve (two give a zero divisor).
  if (NUMTAB < 3 || NUMTAB > kEnergyPoints) platform::internal_error("ENFUNC: table rows NUMTAB outside 3 to 90");

  float EXTREM = kExtremeFactor * PKFAC * std::sqrt(std::fabs(VARVAL));
  const float least = IMOTN == kYaw ? kLeastYawExtreme : kLeastDepthShare * t.DEPTH;
  if (!(EXTREM >= least)) EXTREM = least;
  const std::int32_t odd = NUMTAB % 2;
  const std::int32_t IRANGE = NUMTAB - 1 + 2 * odd;
  DRVALP = kSpreadSpan * EXTREM / static_cast<float>(IRANGE - 1);
  if (EQLOFF < 0.0f) DRVALP = -DRVALP;
  const std::int32_t IZERO = NUMTAB / 2 + 1 - odd;
  if (t.SIMTYP() == kCreatorSpar) equilibrium_rotation();

  std::int32_t IMIN = 0;
  for (std::int32_t widenings = 0;; ++widenings) {
    IMIN = build_spread_table(ERGFUN, IMOTN, IZERO, DRVALP, FXEXT_ENV, FYEXT_ENV);
    const std::int32_t IEXTRM = std::min(IZERO + std::abs(saturate(EXTREM / DRVALP)) + 1, NUMTAB);
    if (!(ERGFUN(1) < ERGFUN(IEXTRM))) break;
    if (widenings == kMostWidenings) {
      const fmt::Record message =
          fmt::format_v("(/' ++> Energy table of mode ',I2,' not wide enough after ',I2,' tries in ENFUNC.'/)", IMOTN,
                        kMostWidenings);
      write_record_set(t.EDUNIT, message);
      ask_abort();
      if (silent()) platform::stop_program(platform::kExitError, stop_cause(message));
      break;
    }
    DRVALP *= kSpreadWidening;
  }

  EQBERG = e.ERGMIN;
  const std::int32_t steps_off = std::abs(IMIN - IZERO);
  if (steps_off > 1 && !(t.SIMTYP() == kCreatorSpar && IMOTN == kYaw)) {
    synchronization_message("system", kPercentPerStep * (steps_off - 1));
    ask_abort();
  }
  for (std::int32_t i = 1; i <= NUMTAB; ++i) ERGFUN(i) -= EQBERG;
  EQBERG = 0.0f;
}

namespace {
// The stop of a single-point table that cannot be placed about the
// equilibrium after the user chose to continue past the range error.
[[noreturn]] void table_cannot_be_placed() {
  write_fmt(tpcm.EDUNIT, "(/' ++> The single-point energy table cannot be placed; the run stops.'/)");
  platform::stop_program(platform::kExitError, "The single-point energy table cannot be placed; the run stops.");
}

// What a single-point table still lacks after its first build and
// WIDENINGS more, with its figures: the expected extreme EXTREM, the reach
// REACH of its rows along the mean offset from its energy minimum, its ROWS
// and the row EXTREME_ROW the extreme needs at the table's step. The first
// table reaches half again beyond where the lines' energy rises to the
// linear spring's at the extreme, on either side: a towline that straightens
// and stretches gets there far short of the extreme, and the tables built
// after it, each from the reach of the last and half again wider than the
// one before, reach it only after many tries. The counts are written whole,
// whatever their size.
fmt::Record excursion_range_message(float EXTREM, float REACH, std::int32_t ROWS, std::int32_t EXTREME_ROW,
                                    std::int32_t WIDENINGS, bool stops) {
  const std::string unit(case_length_unit());
  const std::string lead = stops ? " ++> " : " ++> Warning: ";
  return {{"", lead + "The expected extreme slow excursion along the mean offset,",
           "     " + value_text(EXTREM) + " " + unit + ", lies beyond the low-frequency energy table after " +
               value_text(WIDENINGS) + " widenings:",
           "     its " + value_text(ROWS) + " rows reach " + value_text(REACH) + " " + unit +
               " that way from its energy minimum,",
           "     and the extreme needs row " + value_text(EXTREME_ROW) + "." +
               (stops ? " The run stops." : " The table is widened again."),
           ""}};
}
}  // namespace

void single_point_tables(QdynamWork& w) {
  const TPCM& t = tpcm;
  EQUILB& e = equilb;
  ERGCOM& g = ergcom;
  const std::int32_t NUMTAB = t.v1.NUMTAB();
  if (NUMTAB < 3 || NUMTAB > kEnergyPoints) {
    platform::internal_error("single-point energy tables: table rows NUMTAB outside 3 to 90");
  }
  g.SRGERG(1) = 0.0f;
  g.SWYERG(1) = 0.0f;
  const MooredBody body = moored_body();
  SinglePointWalk s{body, w, std::cos(e.SLMANG(e.ISTAB)), std::sin(e.SLMANG(e.ISTAB)), 0.0f, 0.0f, 0.0f};
  float EXTREM = 0.0f, TMPEN = 0.0f;
  expected_extreme(w, EXTREM, TMPEN);

  // Range search: how far each side the energy passes the threshold.
  s.DRVALP = kWalkReach * EXTREM / static_cast<float>(kWalkPoints);
  s.DXVALP = s.DRVALP * s.CSLM;
  s.DYVALP = s.DRVALP * s.SSLM;
  std::int32_t IERGPL = 0, IERGMN = 0;
  walk_both_ways(s, TMPEN, IERGPL, IERGMN);
  const std::int32_t LRANGE = IERGPL + IERGMN - 2;
  if (IERGPL == 0 || IERGMN == 0) {
    write_fmt(t.EDUNIT, "(/' ++> Energy range error in ERGTST: ','LRANGE = ',I5/)", LRANGE);
    ask_abort();
    if (silent())
      platform::stop_program(platform::kExitError, "Energy range error in ERGTST: LRANGE = " + std::to_string(LRANGE));
  }
  // A continued range error can leave no range to place the equilibrium in.
  if (LRANGE <= 0) table_cannot_be_placed();
  float TMPOFF = static_cast<float>(IERGMN - 1) * s.DRVALP;
  const std::int32_t LZERO = (NUMTAB - 1) * (IERGMN - 1) / LRANGE + 1;
  if (LZERO < 1 || LZERO > NUMTAB || TMPOFF == 0.0f) table_cannot_be_placed();
  float WIDFAC = kFirstWidth;
  std::int32_t NUMTRY = 1;

  std::int32_t IZERO = 1;
  for (;;) {
    // A table whose last point sits at the equilibrium leaves no reach to
    // widen from: every later table would have a zero step.
    if (TMPOFF == 0.0f) table_cannot_be_placed();
    s.DRVALP = WIDFAC * TMPOFF / static_cast<float>(LZERO);
    g.DXSRG = s.DRVALP;
    s.DXVALP = s.DRVALP * s.CSLM;
    s.DYVALP = s.DRVALP * s.SSLM;
    s.FXSAV = s.FYSAV = s.FTOTLS = 0.0f;
    TMPOFF = -static_cast<float>(LZERO + 1) * s.DRVALP;
    for (std::int32_t i = 1; i <= NUMTAB; ++i) {
      TMPOFF += s.DRVALP;
      single_point_quantities(s, i, body.RXVES + TMPOFF * s.CSLM, body.RYVES + TMPOFF * s.SSLM, true);
    }
    IZERO = static_cast<std::int32_t>(std::min_element(g.SRGERG.begin(), g.SRGERG.begin() + NUMTAB) -
                                      g.SRGERG.begin()) + 1;
    const std::int32_t IEXTRM = IZERO + std::abs(saturate(EXTREM / s.DRVALP)) + 1;
    if (IEXTRM <= NUMTAB) break;
    if (NUMTRY % kTriesPerMessage == 0) {
      const bool stops = silent() && NUMTRY > kSilentTries;
      const float reach = static_cast<float>(NUMTAB - IZERO) * s.DRVALP;
      const fmt::Record message = excursion_range_message(EXTREM, reach, NUMTAB, IEXTRM, NUMTRY - 1, stops);
      write_record_set(t.EDUNIT, message);
      ask_abort();
      if (stops) platform::stop_program(platform::kExitError, stop_cause(message));
    }
    ++NUMTRY;
    WIDFAC *= kSinglePointWidening;
  }

  g.EQBSRG = g.SRGERG(IZERO);
  g.EQBSWY = g.SWYERG(IZERO);
  const float VOFERR = e.OFFSET(IZERO) - g.REQLIB;
  g.VOFERR() = VOFERR;
  single_point_synchronization(VOFERR, synchronization_width(e.OFFSET, IZERO, NUMTAB), settling_along(s), "system");
  float BOFERR = 0.0f;
  if (body.buoy) {
    BOFERR = e.BUYOFF(IZERO) - e.BEQRAT * g.REQLIB;
    single_point_synchronization(BOFERR, synchronization_width(e.BUYOFF, IZERO, NUMTAB), 0.0f, "buoy");
  }
  for (std::int32_t i = 1; i <= NUMTAB; ++i) {
    g.SRGERG(i) -= g.EQBSRG;
    g.SWYERG(i) -= g.EQBSWY;
    e.OFFSET(i) -= VOFERR;
    if (body.buoy) e.BUYOFF(i) -= BOFERR;
  }
  g.EQBSRG = 0.0f;
}

namespace {

// A pair as the positioning stop names it: "(-1400, 0.5) ft".
std::string pair_text(float x, float y, std::string_view unit) {
  return "(" + value_text(x) + ", " + value_text(y) + ") " + std::string(unit);
}

// The stop of springs that leave more net force at the static pose than the
// single-point solver settles to: no table balances about that pose.
[[noreturn]] void springs_do_not_balance(const MooredBody& b, float net_x, float net_y, const SpmSettling& bound) {
  const TPCM& t = tpcm;
  const VesselBlock& v = t.v1;
  const std::string_view length = case_length_unit(), force = case_force_unit();
  const std::string cause = "The " + std::string(first_block_vessel_name(t)) +
                            "'s positioning springs (DPXSPR, DPYSPR) toward its set point (DPXPNT, DPYPNT) " +
                            pair_text(v.DPXPNT, v.DPYPNT, length) + " leave a net force of " +
                            pair_text(net_x, net_y, force) + " at its static pose " +
                            pair_text(b.RXVES, b.RYVES, length) + ", beyond the " +
                            pair_text(bound.force_x, bound.force_y, force) +
                            " the static solution settles to; the single-point energy tables cannot be placed; the "
                            "run stops.";
  write_fmt(t.EDUNIT, "(/,A,/)", " ++> " + cause);
  platform::stop_program(platform::kExitError, cause);
}

}  // namespace

void balance_positioning_springs(QdynamWork& w) {
  const TPCM& t = tpcm;
  if (t.v1.LSPM == 0 || BITVAL(t.v1.DPRFLG, kPositionControlBit) == 0) return;
  if (t.SIMTYP() == kCreatorCalmBuoy || t.SIMTYP() == kCreatorSpar) return;
  // The tables' own mooring load at their own pose, the towline seen from
  // the barge as they see it.
  const BargeTowlineEnd barge_end;
  const MooredBody b = moored_body();
  const PlanarLoad p = mooring_load(b.RXVES, b.RYVES, b.ANGTMP, b.VESAN0, b.centre, 1, b.maxln, b.spm);
  const float net_x = p.FX + w.GXENV, net_y = p.FY + w.GYENV;
  const SpmSettling bound = spm_settling(b.RXVES, b.RYVES, p.FX, p.FY);
  if (!(std::fabs(net_x) <= bound.force_x && std::fabs(net_y) <= bound.force_y)) {
    springs_do_not_balance(b, net_x, net_y, bound);
  }
  w.GXENV = -p.FX;
  w.GYENV = -p.FY;
  w.GENV = std::sqrt(w.GXENV * w.GXENV + w.GYENV * w.GYENV);
  equilb.FTOT(1) = w.GENV;
}

void energy_tables_stage(QdynamWork& w) {
  const BargeTowlineEnd barge_end;
  const TPCM& t = tpcm;
  EQUILB& e = equilb;
  const bool current = t.LEGACY_ID == 0;
  float FXEXT_ENV = e.FXENV, FYEXT_ENV = e.FYENV;
  if (current) {
    ROT_NM();
    float f[2] = {e.FXENV, e.FYENV};
    ROTGLB(e.ROTSPR.data(), f, 2, 0);
    FXEXT_ENV = f[0];
    FYEXT_ENV = f[1];
  } else {
    e.ROTSPR(1, 1) = 1.0f;
    e.ROTSPR(1, 2) = 0.0f;
    e.ROTSPR(2, 1) = 0.0f;
    e.ROTSPR(2, 2) = 1.0f;
  }
  if (t.v1.LSPM == 0 && t.SIMTYP() != kCreatorTlp) spread_tables(FXEXT_ENV, FYEXT_ENV);
  if (current) RE_ROT_NM();
  if (t.v1.LSPM != 0) single_point_tables(w);
}

}  // namespace harlox
