#include "statics/qstat.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "environment/cfprep.hpp"
#include "environment/netfor.hpp"
#include "environment/profile.hpp"
#include "environment/torque.hpp"
#include "lines/fmoor.hpp"
#include "lines/fmoor2.hpp"
#include "lines/loadup.hpp"
#include "motions/vesl1.hpp"
#include "platform/console.hpp"
#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/case_units.hpp"
#include "records/codes.hpp"
#include "records/curprof.hpp"
#include "records/equilb.hpp"
#include "records/ergcom.hpp"
#include "records/lincom.hpp"
#include "records/local2.hpp"
#include "records/outcom.hpp"
#include "records/pascom.hpp"
#include "records/tow_vessels.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "spectra/moments.hpp"
#include "spectra/wvspec.hpp"
#include "statics/eqfind.hpp"
#include "statics/eqfnd3.hpp"
#include "statics/eqlout.hpp"
#include "statics/menset.hpp"
#include "statics/spmeqb.hpp"
#include "statics/spring.hpp"
#include "statics/tenadj.hpp"
#include "statics/trttrq.hpp"
#include "util/arraymove.hpp"
#include "util/bits.hpp"
#include "util/creator_codes.hpp"
#include "util/degrees.hpp"
#include "util/dialogue.hpp"
#include "util/files.hpp"
#include "util/logical.hpp"
#include "util/output.hpp"
#include "util/quadrature.hpp"
#include "util/report.hpp"
#include "util/tables.hpp"
#include "util/trim_heel.hpp"
#include "util/vectors.hpp"
#include "util/value_text.hpp"
#include "util/waves.hpp"

namespace harlox {

namespace {

using platform::kDiagnosticsUnit;
using platform::kKeyboardUnit;

constexpr std::string_view kReportFile = "MEANOUT.ktxt";
constexpr std::string_view kCaller = "QSTATIC";
constexpr std::int32_t kFormatted = 1;       // QZOPEN: formatted file
constexpr std::int32_t kReplace = 0;         // QZOPEN: create or replace
constexpr std::int32_t kDebugOn = 1;
constexpr std::int32_t kAnswerAbort = -1;    // LBACK after "A" (or -1 typed at a pause)
constexpr std::int32_t kOptionOn = 1;
constexpr std::int32_t kDpDoublings = 50;    // spring doublings between two questions

constexpr float kTwoPi = 6.28318548f;
constexpr float kForceToleranceKips = 0.5f;  // start pose: largest residual force component, kips
constexpr float kYawStep = 0.1f;             // heading increase of the yaw restoring, radians
constexpr float kHeadingReached = 0.01f;     // DP target heading tolerance, radians
constexpr float kPositionReachedFeet = 0.1f; // DP target position tolerance, ft
constexpr float kMaxProfileRatio = 1000.0f;  // DEPTH / DZMIN above which the line drag gets slow
constexpr float kDpEnergyBound = 100.0f;     // QATR error bound of the yaw energy
constexpr std::int32_t kDpEnergyLevels = 80; // QATR halvings of the yaw energy

// The stage's working values, kept from entry to the end of the stage.
struct Work {
  float TRIMHL[9] = {};            // trim-heel rotation, 3 x 3 by columns (the six-component line evaluation)
  logical TRIMFL = 0;              // 1 when trim or heel is nonzero
  float WCONST = 0.0f;             // sqrt(DEPTH / G), s
  float KTSCNV = 0.0f;             // length per second per knot
  float DRFT_MAX = 0.0f;           // deepest draft handed to the current profile
  float DZMIN = 0.0f;              // smallest profile layer thickness
  float OFFMAX = 0.0f;             // reach of the mooring of the pass
  float FXERR = 0, FYERR = 0, FZERR = 0, TXERR = 0, TYERR = 0, TZERR = 0;  // net mooring load at the start pose
  float FZDECK = 0.0f;             // its force along the deck's vertical axis (trim and heel), force
  float FXTMP = 0, FYTMP = 0, FZTMP = 0, TXTMP = 0, TYTMP = 0, TZTMP = 0;  // net mooring load of the latest evaluation
  float DTZTMP = 0.0f;             // yaw restoring for a 0.1 rad heading increase
  float ANGERR = 0.0f;             // heading change from the start, radians
  float TRTERR = 0.0f;             // turret angle change from the start, radians
  std::int32_t IEQSET = kNoLineGeometry;  // kNoLineGeometry evaluates the lines; kStoreLineGeometry also stores each line's geometry
  std::int32_t IEQTYP = 0;         // kind of summary (kEq*)
  std::int32_t EQFAIL = 0;         // 1 once the start pose was found out of equilibrium and re-based
  float ANGSAV = 0.0f;             // towline or hawser departure angle of the case, degrees
  std::int32_t AUXSAV = 0;         // applied-force switch of the case (buoy pass)
  std::int32_t CRDSAV = 0;         // its coordinate code
  float X_INIT[6] = {};            // six-component solver: start pose of a re-solve
  float F_INIT[6] = {};            // six-component solver: applied load of a re-solve
  logical INITFLAG = 0;            // six-component solver: re-solve from X_INIT
  float XVEC[6] = {};              // six-component pose
  logical NEW_CRNT_LOAD = 1;       // six-component solver: compute the line current drag on entry
  logical ENVRON = 0;              // the full environment is solved
  logical DPON = 0;                // the DP heading is being held
  std::int32_t TOTTRY = 0;         // DP spring doublings of the stage
  float FXENVG = 0.0f;             // environmental force of the pass, global x (buoy pass)
  float FYENVG = 0.0f;             // environmental force of the pass, global y
  float TMPSPD = 0.0f;             // current speed at the spar draft, knots
};

// ---- Small services.

VesselBlock& V() { return tpcm.v1; }
bool on(std::int32_t word) { return word != 0; }

std::int32_t screen() { return tpcm.EDUNIT; }

bool six_component_solver() {
  const std::int32_t c = tpcm.SIMTYP();
  return c == kCreatorSpar || (c == kCreatorTlp && tpcm.LEGTLP == 0);
}
bool single_point_solver() { return tpcm.MS3DOF == 0 && on(tpcm.v1.LSPM); }
bool two_pass_run() {
  const std::int32_t c = tpcm.SIMTYP();
  return (c == kCreatorCalmBuoy || c == kCreatorCatenaryMooring) && tpcm.v1.IARCO == 1;
}
bool wave_stage_wanted() { return on(tpcm.v1.LQUAS) && tpcm.SIMTYP() != kCreatorCatenaryMooring; }
bool free_tow() { return tpcm.SIMTYP() == kCreatorHarlox && tpcm.v1.IANC == 0; }

void pause() {
  std::int32_t LBACK = 0;
  PRSRET(screen(), kKeyboardUnit, LBACK);
}
[[noreturn]] void pause_and_stop(std::string cause) {
  pause();
  platform::stop_program(platform::kExitError, std::move(cause));
}
// The abort-or-continue question; "A" ends the run as the user's choice.
// Where nobody can answer (SILENT_STOPS, a silent run) the run has failed.
void ask_abort_or_continue(bool silent_stops, std::string_view cause) {
  TPCM& t = tpcm;
  ABORT0(t.EDUNIT, kKeyboardUnit, t.LBACK);
  if (t.LBACK < 0) platform::stop_program(platform::kExitOk);
  if (silent_stops && t.EDUNIT == kDiagnosticsUnit) platform::stop_program(platform::kExitError, std::string(cause));
}
// The summary waits for RETURN when it went to the screen.
void pause_after_summary() {
  if (tpcm.IUNIT == tpcm.EDUNIT && on(tpcm.LEQCND)) pause();
}

// ---- Entry (once per run).

void trace_entry() {
  TPCM& t = tpcm;
  if (t.NBUG0 != kDebugOn) {
    t.NBUG = 0;
    return;
  }
  const std::int32_t u = screen();
  write_fmt(u, "(A)", std::string_view(" IUNIT,IPUNIT,EDUNIT,IPRINT,LEXTND"));
  write_fmt(u, "(5I5)", t.IUNIT, 14, t.EDUNIT, kPrinterUnit, V().ISURGE());
  const std::int32_t n = std::clamp(V().NUMTAB(), 0, kMaxTableRows);
  write_fmt(u, "(A,/,(6E12.4))", std::string_view("HLOD"), std::span<const float>(lincom.HLOD.data(), n));
  write_fmt(u, "(A)", std::string_view(" ### In QSTAT:"));
  INBUG(t.NBUG, u, kKeyboardUnit);
}

bool report_file_wanted() { return tpcm.IUNIT == kReportFileUnit && on(tpcm.LEQCND); }

void open_report() {
  if (report_file_wanted()) {
    QZOPEN(kReportFile, kFormatted, kReplace, tpcm.IDRIVE, tpcm.IUNIT, kCaller, tpcm.EDUNIT, tpcm.CMPUTR);
  }
}

void set_trim_heel(Work& w) {
  const VesselBlock& v = V();
  const TrimHeel r = trim_heel(v.TRIMDG, v.HEELDG);
  w.TRIMFL = r.tilted ? 1 : 0;
  if (!r.tilted) return;
  for (int k = 0; k < 9; ++k) w.TRIMHL[k] = r.R[k];
}

void set_run_values(Work& w) {
  TPCM& t = tpcm;
  VesselBlock& v = V();
  t.LBACK = 0;
  w.TOTTRY = 0;
  w.WCONST = std::sqrt(t.DEPTH / wavcom.G);
  LINCOM& L = lincom;
  for (std::int32_t i = 1; i <= std::clamp(t.NLIN, 0, kMaxLines); ++i) {
    L.RANCP(i) = L.RANC(i);
    L.RANCK(i) = L.RANC(i);
    L.ANGDPP(i) = t.ANGDEP(i);
  }
  if (t.NUNTS == kUnitsEnglish) {
    wavcom.RHOAIR = 0.0024356f;
    w.KTSCNV = 1.687f;
  } else {
    wavcom.RHOAIR = 0.128f;
    w.KTSCNV = 0.5142f;
  }
  v.VESAN0 /= kDegPerRad;
  t.v2.VESAN0 /= kDegPerRad;
  equilb.TRTNG0 = t.NLIN == 1 ? v.VESAN0 : 0.0f;
  w.FXENVG = w.FYENVG = 0.0f;
  equilb.FXENV = equilb.FYENV = 0.0f;
  v.DPXFRC = v.DPYFRC = v.DPMOM = v.DPXLOC = v.DPYLOC = 0.0f;
}

// The current profile, and the two checks of its layer thickness.
void build_current_profile(Work& w) {
  TPCM& t = tpcm;
  const std::int32_t u = screen();
  w.DRFT_MAX = V().DRAFT;
  const std::int32_t c = t.SIMTYP();
  if (c == kCreatorHarlox || c == kCreatorCalmBuoy) w.DRFT_MAX = std::max(V().DRAFT, t.v2.DRAFT);
  CURPROF_INIT(w.DRFT_MAX, w.DZMIN, u, kKeyboardUnit);
  if (w.DZMIN <= 0.0f) {
    write_fmt(u, "(/,A,A,/,A,/)", std::string_view(" ++>  Non-monotonic current profile or zero current "),
              std::string_view("layer thickness"),
              std::string_view("      detected; correct profile and re-try..."));
    pause_and_stop(
        "Non-monotonic current profile or zero current layer thickness detected; correct profile and "
        "re-try...");
  }
  if (t.DEPTH / w.DZMIN > kMaxProfileRatio) {
    write_fmt(u, "(/,A,F6.3,A,/,A,A,/,A,A,/)", std::string_view(" ++>  Note: A current layer thickness of "), w.DZMIN,
              std::string_view(" may result in excessive"),
              std::string_view("      simulation time in the current-generated line load "),
              std::string_view("calculation."),
              std::string_view("      Consider increasing this minimum thickness to reduce "),
              std::string_view("simulation time."));
    ask_abort_or_continue(false, {});
  }
}

// The grid point of a swell period, or a stop when it lies off the grid.
std::int32_t swell_point(float period) {
  const WAVCOM& g = wavcom;
  // The point's number is taken only once it is known to be on the grid (a
  // grid of one period has no step).
  const float point = g.DT > 0.0f ? (period - g.TS) / g.DT + 1.5f : (period == g.TS ? 1.5f : 0.0f);
  if (!(point >= 1.0f && point < static_cast<float>(tpcm.NWP) + 1.0f)) {
    write_fmt(screen(), "(/,A,/)", std::string_view(" SIMNAM Swell outside wave period range"));
    pause_and_stop("SIMNAM Swell outside wave period range");
  }
  return static_cast<std::int32_t>(point);
}

float significant_height(const float* psd) {
  float m0 = 0.0f, m2 = 0.0f;
  SMPINT(psd, m0, m2);
  return 4.0f * std::sqrt(m0);
}

// The wave-frequency grid, its wave numbers, and the sea and swell spectra.
void build_wave_grid_and_spectra(const Work& w) {
  TPCM& t = tpcm;
  WAVCOM& g = wavcom;
  const std::int32_t NWP = std::clamp(t.NWP, 1, 100);
  g.NSPEC = t.WAVTYP;
  g.TL = t.T(NWP);
  g.TS = t.T(1);
  g.NW = NWP - 1;
  g.DT = NWP >= 2 ? t.T(2) - t.T(1) : 0.0f;
  g.DW = 0.0f;
  for (std::int32_t i = 1; i <= NWP; ++i) {
    g.W(i) = kTwoPi / t.T(i);
    g.W2(i) = g.W(i) * g.W(i);
    float kh = 0.0f;
    WAVVEC(g.W(i) * w.WCONST, kh);
    g.WVK(i) = kh / t.DEPTH;
  }
  if (on(t.LRANDM)) {
    g.SWH = t.SWHT(1);
    g.TPK = t.SIGPD(1);
    WVSPEC(t.WAVTYP, g.WPSD.data(), g.SWH, g.TPK, g.WPK, g.WKPK, kWaveSystemSea);
    equilb.SWHC = significant_height(g.WPSD.data());
  }
  if (on(t.LSWELL)) {
    g.DELSWL = t.SWLWID;
    g.NSWEL = swell_point(t.SWELPD);
    WVSPEC(t.SWLTYP, g.SWLPSD.data(), t.SWELHT, t.SWELPD, g.WSWLPK, g.WKSWLPK, kWaveSystemSwell);
    g.SWHSWL = significant_height(g.SWLPSD.data());
  }
  if (on(t.LSWEL2)) {
    g.DELSWL2 = t.SWLWID2;
    g.NSWEL2 = swell_point(t.SWELPD2);
    WVSPEC(t.SWLTYP2, g.SWLPSD2.data(), t.SWELHT2, t.SWELPD2, g.WSWLPK2, g.WKSWLPK2, kWaveSystemSwell2);
    g.SWHSWL2 = significant_height(g.SWLPSD2.data());
  }
  if (t.NBUG == kDebugOn) {
    write_free(screen(), std::string_view(" LSWEL,NSWEL,SWELPD,SWELHT"), t.LSWELL, g.NSWEL, t.SWELPD, t.SWELHT);
  }
  g.RANCOF() = 0.001f * t.DWATR;
}

// ---- Pass set-up.

void set_fairlead(std::int32_t line, const FArray<float, 3, 149>& points, std::int32_t point) {
  for (std::int32_t k = 1; k <= 3; ++k) tpcm.RFLD(k, line) = points(k, point);
}

void set_up_single_pass() {
  local2.MINLN = 1;
  local2.MAXLN = tpcm.NLIN;
}

// Pass 1 of a buoy-and-tanker run: the tanker on the hawser alone, the
// buoy end fixed.
void set_up_tanker_pass(Work& w) {
  TPCM& t = tpcm;
  const std::int32_t H = t.HAWSLN;
  t.ISPM = kRoleTankerPass;
  local2.MINLN = local2.MAXLN = H;
  equilb.TNKDEP = DEGSYM(t.ANGDEP(H) - 180.0f);
  w.ANGSAV = t.ANGDEP(H);
  t.ANGDEP(H) = equilb.TNKDEP;
  t.RFLD(1, H) = V().XSALM;
  t.RFLD(2, H) = 0.0f;
  t.RFLD(3, H) = V().ENDHT();
}

// Pass 2: the buoy on its own lines under the tanker's global load.
void set_up_buoy_pass(Work& w) {
  TPCM& t = tpcm;
  const std::int32_t H = t.HAWSLN;
  t.ISPM = kRoleBuoyPass;
  exchange_vessel_blocks();
  VesselBlock& v = V();
  w.AUXSAV = v.AUXFRC;
  v.AUXFRC = kOptionOn;
  w.CRDSAV = v.CRDSYS;
  v.CRDSYS = kForceAxesGlobal;
  set_fairlead(H, v.RACC, H);
  v.XVFRC = w.FXENVG;
  v.YVFRC = w.FYENVG;
  v.XVLOC = t.RFLD(1, H);
  v.YVLOC = t.RFLD(2, H);
  local2.MINLN = 1;
  local2.MAXLN = t.NLIN - 1;
  t.ANGDEP(H) = w.ANGSAV;
}

// The current speed at the spar's draft, from the profile.
void spar_current_speed(Work& w) {
  const CURPROF& p = curprof;
  const float DRAFT = V().DRAFT;
  const float CURSPD = tpcm.CURSPD;
  if (DRAFT < p.DPTHIPF(1)) {
    w.TMPSPD = p.DPTHIPF(1) == 0.0f ? CURSPD : CURSPD + (p.VELIPF(1) - CURSPD) * DRAFT / p.DPTHIPF(1);
    return;
  }
  std::int32_t IER = 0, MIN = 0;
  const std::int32_t n = std::clamp(p.NCURNTPF, 1, kProfilePoints);
  BSRCH(p.DPTHIPF.data(), DRAFT, IER, MIN, n);
  if (n < 2) {
    w.TMPSPD = p.VELIPF(1);
  } else {
    INTERP(p.DPTHIPF.data(), p.VELIPF.data(), DRAFT, w.TMPSPD, MIN);
  }
  constexpr std::int32_t kBeyondLastPoint = 2;
  if (IER == kBeyondLastPoint && w.TMPSPD < 0.0f) w.TMPSPD = 0.0f;
}

// The vessel characteristics pass of the vessel now in the first block, with
// no summary report and no mooring feedback.
void vessel_characteristics(Work& w) {
  equilb.WINDSUCK = equilb.CRNTSUCK = 0.0f;
  if (!wave_stage_wanted()) return;
  TPCM& t = tpcm;
  const std::int32_t NEGSUM = t.NEGSUM, MORFBK = V().MORFBK;
  t.NEGSUM = 1;
  V().MORFBK = 0;
  VESL1();
  t.NEGSUM = NEGSUM;
  V().MORFBK = MORFBK;
  if (t.SIMTYP() == kCreatorSpar) spar_current_speed(w);
}

// Towing: the towline leaves the barge, or ends on the tug when the barge is
// an anchor (the tug's towpoint, wherever the run holds the tug's block).
void set_towline_ends(Work& w) {
  TPCM& t = tpcm;
  if (t.SIMTYP() != kCreatorHarlox) return;
  if (V().IANC == 0) {
    equilb.TNKDEP = DEGSYM(t.ANGDEP(1) - 180.0f);
    w.ANGSAV = t.ANGDEP(1);
    t.ANGDEP(1) = equilb.TNKDEP;
    set_fairlead(1, V().RACC, 1);
  } else {
    equilb.TNKDEP = t.ANGDEP(t.HAWSLN);
    set_fairlead(1, tug_block(t).RACC, 1);
  }
}

// The reach of the mooring: the widest span of anchor distances of the
// pass's lines, or the last tabulated distance of a single line.
float mooring_reach() {
  const LINCOM& L = lincom;
  const std::int32_t NUMTAB = std::clamp(V().NUMTAB(), 1, kMaxTableRows);
  const std::int32_t MIDLYR = std::clamp(L.MIDLYR, 1, kMaxLayers);
  const std::int32_t MINLN = local2.MINLN, MAXLN = local2.MAXLN;
  if (MINLN == MAXLN) {
    const std::int32_t id = L.LINEID(MINLN) & kLineTableMask;
    return id >= 1 && id <= kMaxTables ? L.ANCDST(NUMTAB, MIDLYR, id) : 0.0f;
  }
  float reach = 0.0f;
  for (std::int32_t i = MINLN; i <= MAXLN; ++i) {
    const std::int32_t id = L.LINEID(i);
    if (id > kLineExcluded || id < 1 || id > kMaxTables) continue;
    reach = std::max(reach, L.ANCDST(NUMTAB, MIDLYR, id) - L.ANCDST(1, MIDLYR, id));
  }
  return reach;
}

// The applied-force constants when the load preparation does not run.
void applied_force(std::int32_t on_switch, float X, float Y, float& F, float& PHI) {
  F = 0.0f;
  PHI = 0.0f;
  if (on_switch != kOptionOn) return;
  F = std::sqrt(X * X + Y * Y);
  if (F != 0.0f) PHI = std::atan2(Y, X);
}

void prepare_loads() {
  if (wave_stage_wanted()) {
    CFPREP();
    return;
  }
  const VesselBlock& v = V();
  EQUILB& E = equilb;
  applied_force(v.AUXFRC, v.XVFRC, v.YVFRC, E.FEXTRN, E.PHIFEX);
  applied_force(v.AXFC2, v.XVFRC2, v.YVFRC2, E.FXTRN2, E.PHIFX2);
  applied_force(v.AXFC3, v.XVFRC3, v.YVFRC3, E.FXTRN3, E.PHIFX3);
}

// ---- Line evaluations.

struct Load6 {
  float FX = 0, FY = 0, FZ = 0, TX = 0, TY = 0, TZ = 0;
};

// The planar mooring load of the pass's lines at the pose of EQUILB, with
// the reference angles and distances ANGDEP, RANC and, when IEQSET is 2,
// each line's angle and distance at the pose stored into ANGOUT, RANOUT.
Load6 planar_lines(const Work& w, std::int32_t MINLN, std::int32_t MAXLN, float* ANGOUT, float* RANOUT) {
  TPCM& t = tpcm;
  LINCOM& L = lincom;
  EQUILB& E = equilb;
  Load6 r;
  FMOOR(r.FX, r.FY, r.FZ, r.TX, r.TY, r.TZ, E.RVES(), E.VESANG, V().VESAN0, E.TRTNGL, E.TRTNG0, L.HLOD.data(),
        t.ANGDEP.data(), ANGOUT, L.ANCDST, L.TOPTEN, L.BOTLEN, L.TOPANG, L.BOTANG, L.MIDLYR, L.RANC.data(), RANOUT,
        t.RFLD.data(), L.LINEID.data(), MINLN, MAXLN, V().NUMTAB(), t.XMCTR(), t.YMCTR(), t.ZMCTR(), t.NBUG,
        t.EDUNIT, kKeyboardUnit, w.IEQSET, V().XSALM, V().LSPM);
  return r;
}

// The six-component mooring load at the pose XVEC (converted into the pose
// members first), storing each line's geometry into ANGOUT, RANOUT, ZANOUT.
Load6 six_component_lines(const Work& w, float* ANGOUT, float* RANOUT, float* ZANOUT) {
  TPCM& t = tpcm;
  LINCOM& L = lincom;
  EQUILB& E = equilb;
  VARUPD(w.XVEC, E.RVES(), E.ZCGVAR, E.VESANG, V().VESAN0, E.ROTDIR.data(), E.ROTVAL, E.ROTMOD);
  const MooringPose pose{{E.XCGVAR, E.YCGVAR}, E.VESANG, V().VESAN0, E.ZCGVAR,
                         {E.ROTDIR(1), E.ROTDIR(2), E.ROTDIR(3)}, E.ROTVAL, E.ROTMOD};
  MooringPerturbation mode;
  mode.TRIMHL = w.TRIMHL;
  mode.TRIMFL = w.TRIMFL;
  float TOPTH[kMaxLines], TOPTZ[kMaxLines], TOPTT[kMaxLines], TOPAN[kMaxLines], BOTLIN[kMaxLines],
      BOTAN[kMaxLines], LINERG[kMaxLines];
  const MooringLines lines{t.ANGDEP.data(), ANGOUT,       L.RANC.data(), RANOUT,       ZANOUT,
                           t.RFLD.data(),   L.LINEID.data(), local2.MINLN, local2.MAXLN, w.IEQSET,
                           t.TENDON_FLG,    TOPTH,        TOPTZ,         TOPTT,        TOPAN,
                           BOTLIN,          BOTAN,        LINERG};
  const MooringCentres centres{t.XMCTR(), t.YMCTR(), t.ZMCTR(), 0.0f, 0.0f, V().TVKG()};
  MooringWarning warn{0, 0, t.EDUNIT, kKeyboardUnit};
  MooringLoads m{};
  FMOOR2(m, pose, mode, run_mooring_tables(), lines, centres, warn);
  E.VESANG = ergcom.YAWOFF + V().VESAN0;
  return Load6{m.FGXMOR, m.FGYMOR, m.FGZMOR, m.TGXMOR, m.TGYMOR, m.TGZMOR};
}

void keep_latest(Work& w, const Load6& r) {
  w.FXTMP = r.FX;
  w.FYTMP = r.FY;
  w.FZTMP = r.FZ;
  w.TXTMP = r.TX;
  w.TYTMP = r.TY;
  w.TZTMP = r.TZ;
}

// ---- The mean line state and the summary.

// The lines' geometry in the pose a summary describes: the reference
// arrays (the start pose, or the quiescent equilibrium once re-based), or
// the geometry stored at the full-environment pose (RANCP, ZANCP, ANGDPP).
// The mean line state and the tension table are evaluated from it, so that
// IIb and the mean state the later stages read belong to the final pose.
struct LineGeometry {
  const float* RANC;    // plan distance fairlead to anchor of each line
  const float* ZANC;    // vertical fairlead offset of each line
  const float* ANGDEP;  // plan direction fairlead to anchor of each line, degrees
};
LineGeometry reference_geometry() { return {lincom.RANC.data(), lincom.ZANC.data(), tpcm.ANGDEP.data()}; }
LineGeometry pose_geometry() { return {lincom.RANCP.data(), lincom.ZANCP.data(), lincom.ANGDPP.data()}; }

void mean_line_state(const LineGeometry& g) {
  TPCM& t = tpcm;
  LINCOM& L = lincom;
  OUTCOM& o = outcom;
  MENSET(o.BMEAN, o.TMEAN, o.TOP_HINGAY_MEAN, o.H_MEAN, o.TOPANG_MEAN, o.DZTOTL, o.TMEANI, o.NODE_T, o.NODE_X,
         o.NODE_Y, o.NODE_Z, g.RANC, g.ZANC, L.TOTWT.data(), L.HLOD.data(), L.ANCDST, L.TOPTEN, L.TOPANG, L.BOTANG,
         L.BOTLEN, L.TT_SPLINE_DERIV, L.ZDIST_ARR.data(), t.NLAYER, L.DLAYER, L.MIDLYR, t.ZSPAN, t.NELEM.data(),
         L.LINEID.data(), local2.MINLN, local2.MAXLN, t.RFLD, t.ANCHGT.data(), t.GETNODE);
}

// What one summary shows besides the lines.
struct Summary {
  Load6 net;            // net mooring force (global) and moment (vessel axes)
  float XERR, YERR, ZERR;
  float ANGERR, FINANG, TRTERR, TRTANG;
  std::int32_t IEQTYP, EQFAIL;
};

void write_summary(const LineGeometry& g, const Summary& s) {
  TPCM& t = tpcm;
  LINCOM& L = lincom;
  PASCOM& p = pascom;
  const ERGCOM& e = ergcom;
  EQLOUT(g.RANC, g.ZANC, t.RFLD, L.TOTWT.data(), t.RMCTR(1), t.RMCTR(2), t.RMCTR(3), L.HLOD.data(), g.ANGDEP,
         t.ANCHGT.data(), L.ANCDST, L.TOPTEN, L.FFRICT, L.TOPANG, L.BOTANG, L.BOTLEN,
         L.TT_SPLINE_DERIV, L.ZDIST_ARR.data(), s.net.FX, s.net.FY, s.net.FZ, s.net.TX, s.net.TY, s.net.TZ,
         p.TEND_F_RZ, p.NET_TNDN_FRC, s.XERR, s.YERR, s.ZERR, s.ANGERR, s.FINANG, s.TRTERR, s.TRTANG, e.PITOFF,
         e.ROLOFF, e.YAWOFF, t.NLAYER, L.DLAYER, L.MIDLYR, t.ZSPAN, L.LINEID.data(), t.LODTYP, local2.MINLN,
         local2.MAXLN, s.IEQTYP, s.EQFAIL, t.MRWRNS, t.GETNODE, t.LEQCND);
  pause_after_summary();
}

// The mean line state and one summary of the quiescent part of a pass.
void report(const Work& w, const Summary& s) {
  outcom.FZMEN0 = w.FZDECK;
  mean_line_state(reference_geometry());
  write_summary(reference_geometry(), s);
}

Load6 start_residual(const Work& w) { return Load6{w.FXERR, w.FYERR, w.FZERR, w.TXERR, w.TYERR, w.TZERR}; }
Load6 latest(const Work& w) { return Load6{w.FXTMP, w.FYTMP, w.FZTMP, w.TXTMP, w.TYTMP, w.TZTMP}; }

void set_pose_errors(Work& w) {
  const EQUILB& E = equilb;
  w.ANGERR = ANGSYM(E.VESANG - V().VESAN0);
  w.TRTERR = ANGSYM(E.TRTNGL - E.TRTNG0);
}

// ---- The quiescent part of a pass.

void start_pose(Work& w) {
  EQUILB& E = equilb;
  ERGCOM& e = ergcom;
  w.FXERR = w.FYERR = w.FZERR = w.TXERR = w.TYERR = w.TZERR = 0.0f;
  E.XCGVAR = E.YCGVAR = E.ZCGVAR = 0.0f;
  e.ROLOFF = e.PITOFF = e.YAWOFF = 0.0f;
  E.VESANG = V().VESAN0;
  E.TRTNGL = E.TRTNG0;
  E.BUYNGL = tug_block(tpcm).VESAN0;
  w.IEQSET = kNoLineGeometry;
}

// The deck-vertical component of a mooring force in global axes on the
// vessel at its current heading: the summary's vertical load rows measure
// the loads from the still-water one in the vessel's deck axes, which tilt
// with the trim and heel.
float deck_vertical(float FX, float FY, float FZ) {
  const TrimHeel tilt = trim_heel(V().TRIMDG, V().HEELDG);
  if (!tilt.tilted) return FZ;
  const float force[3] = {FX, FY, FZ};
  float deck[3];
  global_to_deck_axes(tilt.R.data(), equilb.VESANG, force, deck);
  return deck[2];
}

void evaluate_start_pose(Work& w) {
  LINCOM& L = lincom;
  keep_latest(w, planar_lines(w, local2.MINLN, local2.MAXLN, L.ANGDPP.data(), L.RANCP.data()));
  w.FXERR = w.FXTMP;
  w.FYERR = w.FYTMP;
  w.FZERR = w.FZTMP;
  w.TXERR = w.TXTMP;
  w.TYERR = w.TYTMP;
  w.TZERR = w.TZTMP;
  w.FZDECK = deck_vertical(w.FXERR, w.FYERR, w.FZERR);
}

// The one summary of the transfer-function-only mode: the start pose.
void transfer_function_report(Work& w) {
  const EQUILB& E = equilb;
  w.IEQTYP = kEqUserStillWater;
  report(w, Summary{start_residual(w), E.XCGVAR, E.YCGVAR, E.ZCGVAR, 0.0f, E.VESANG, 0.0f, E.TRTNGL,
                    kEqUserStillWater, kEqFound});
}

// The yaw restoring of the mooring at the start pose, environment off.
void start_yaw_restoring(Work& w) {
  const EQUILB& E = equilb;
  if (tpcm.LOCK_TRT == 0 && on(V().LSPM)) {
    w.DTZTMP = TRTTRQ(E.TRTNGL) - TRTTRQ(E.TRTNGL + kYawStep);
    return;
  }
  float dFx = 0.0f, dFy = 0.0f;
  const logical off = 0;
  SPRING(0.0f, 0.0f, kYawStep, dFx, dFy, w.DTZTMP, local2.MINLN, local2.MAXLN, off, off);
}

// The start pose is out of equilibrium when a residual force component
// exceeds the tolerance or the yaw moment that force makes at the length of
// the waterline (or, without one, the draft).
bool start_pose_out_of_equilibrium(const Work& w) {
  const float force = case_force(kForceToleranceKips);
  float TQSCALE = force * V().LWL;
  if (!(TQSCALE > 0.0f)) TQSCALE = force * V().DRAFT;
  return std::fabs(w.FXERR) > force || std::fabs(w.FYERR) > force || std::fabs(w.TZERR) > TQSCALE ||
         w.DTZTMP < 0.0f;
}

void warn_start_pose(const Work& w) {
  TPCM& t = tpcm;
  const std::int32_t u = screen();
  CLEAR(u);
  write_fmt(u, "(A,A,/,A,A,/,A,A,/,/,A,E12.4,/,A,E12.4,/,A,E12.4)",
            std::string_view(" ++> WARNING: specified initial conditions did not"), std::string_view(" produce a"),
            std::string_view("     stable equilibrium configuration in quiescent conditions,"),
            std::string_view(" producing"), std::string_view("     the following net forces and moment in the global"),
            std::string_view(" coordinate system:"), std::string_view("        X Force component  -> "), w.FXERR,
            std::string_view("        Y Force component  -> "), w.FYERR,
            std::string_view("        Z Moment component -> "), w.TZERR);
  if (t.LRESET == 1) {
    write_fmt(u, "(A,/,A,A)", std::string_view("     Initial line tensions/departure angles have been modified"),
              std::string_view("     to produce a quiescent-condition equilibrium"),
              std::string_view(" configuration"));
  }
  PRSRET(u, kKeyboardUnit, t.LBACK);
  if (t.LBACK == kAnswerAbort) platform::stop_program(platform::kExitOk);
}

// The equilibrium solve with the solver that suits the mooring. SPRING asks
// the six-component solver for its spring pass.
void solve(Work& w, bool spring) {
  EQUILB& E = equilb;
  ERGCOM& e = ergcom;
  if (single_point_solver()) {
    SPMEQB(w.ENVRON, w.OFFMAX);
  } else if (six_component_solver()) {
    const logical GETSPRING = spring ? 1 : 0;
    EQFND3(w.ENVRON, w.X_INIT, w.F_INIT, w.INITFLAG, w.XVEC, e.PITOFF, e.ROLOFF, e.YAWOFF, GETSPRING,
           w.NEW_CRNT_LOAD);
    E.XCGVAR = w.XVEC[0];
    E.YCGVAR = w.XVEC[1];
    E.ZCGVAR = w.XVEC[2];
    E.VESANG = e.YAWOFF + V().VESAN0;
  } else {
    EQFIND(w.ENVRON, w.OFFMAX, w.DPON);
  }
}

void solve_quiescent(Work& w) {
  w.EQFAIL = kEqNearbyFound;
  w.DPON = 0;
  w.ENVRON = 0;
  solve(w, false);
  if (!single_point_solver() && six_component_solver()) pascom.FZMREQ0 = equilb.FZMREQ;
}

// The first summary after a re-basing solve: the start pose's residuals.
void report_start_residuals(Work& w) {
  set_pose_errors(w);
  const EQUILB& E = equilb;
  report(w, Summary{start_residual(w), E.XCGVAR, E.YCGVAR, E.ZCGVAR, w.ANGERR, V().VESAN0, w.TRTERR, E.TRTNG0,
                    kEqUserStillWater, kEqNearbyFound});
}

// Each line's plan angle, anchor distance (and anchor height) redefined by
// the quiescent equilibrium.
void rebase_lines(Work& w) {
  TPCM& t = tpcm;
  LINCOM& L = lincom;
  EQUILB& E = equilb;
  w.IEQSET = kStoreLineGeometry;
  if (six_component_solver()) {
    keep_latest(w, six_component_lines(w, t.ANGDEP.data(), L.RANC.data(), L.ZANC.data()));
    E.FZMREQ = w.FZTMP;
  } else {
    keep_latest(w, planar_lines(w, local2.MINLN, local2.MAXLN, t.ANGDEP.data(), L.RANC.data()));
  }
  pascom.FZMREQ0 = w.FZTMP;
  if (on(V().LSPM)) {
    E.TRTNG0 = E.TRTNGL;
  } else {
    V().VESAN0 = E.VESANG;
  }
}

// The tension-leg reference load of the legacy tension-leg option.
void tension_leg_reference(const Work& w) {
  TPCM& t = tpcm;
  if (t.SIMTYP() != kCreatorTlp || t.LEGTLP != 1) return;
  LINCOM& L = lincom;
  const Load6 r = planar_lines(w, 1, t.NLINE(1), t.ANGDEP.data(), L.RANC.data());
  equilb.FZMREQ = r.FZ;
  pascom.FZMREQ0 = r.FZ;
}

void report_quiescent(Work& w) {
  const EQUILB& E = equilb;
  if (w.EQFAIL == kEqNearbyFound) {
    w.IEQTYP = kEqQuiescent;
  } else {
    w.IEQTYP = kEqUserStillWater;
    w.ANGERR = w.TRTERR = 0.0f;
  }
  report(w, Summary{latest(w), E.XCGVAR, E.YCGVAR, E.ZCGVAR, w.ANGERR, E.VESANG, w.TRTERR, E.TRTNGL, w.IEQTYP,
                    w.EQFAIL});
}

// The quiescent equilibrium is the origin of the full-environment solve.
void centre_on_quiescent() {
  EQUILB& E = equilb;
  E.XCGVAR = E.YCGVAR = 0.0f;
  const std::int32_t c = tpcm.SIMTYP();
  if (c != kCreatorTlp && c != kCreatorSpar) return;
  PASCOM& p = pascom;
  const float DISPL = V().DISPL;
  p.TLPVKG = V().TVKG() * (1.0f - p.NET_TNDN_FRC / DISPL) + p.TEND_F_RZ / DISPL;
  p.TLPWGHT = DISPL - p.NET_TNDN_FRC;
}

// ---- The full environment.

bool dp_heading_control(const VesselBlock& v = V()) { return BITVAL(v.DPAFLG, kHeadingControlBit) == 1; }
bool dp_spring_estimated() { return BITVAL(V().DPAFLG, kYawSpringEstimateBit) == 1; }
bool dp_position_control(const VesselBlock& v = V()) { return BITVAL(v.DPRFLG, kPositionControlBit) == 1; }

bool any_applied_force(const VesselBlock& v = V()) { return on(v.AUXFRC) || on(v.AXFC2) || on(v.AXFC3); }

bool environment_to_solve(const TPCM& t) {
  const VesselBlock& v = t.v1;
  if (!on(v.LQUAS) || t.LRESET == 0) return false;
  return on(t.LRANDM) || on(t.LSWELL) || on(t.LSWEL2) || on(t.LCURNT) || on(t.LWIND) || any_applied_force(v) ||
         dp_heading_control(v) || dp_position_control(v);
}

// The vertical suction loads of a spar.
void spar_suction(const Work& w) {
  const TPCM& t = tpcm;
  if (t.SIMTYP() != kCreatorSpar || V().GETSUCK != 1) return;
  EQUILB& E = equilb;
  if (on(t.LWIND)) {
    const float s = t.WNDSPD * w.KTSCNV;
    E.WINDSUCK = 0.0005f * wavcom.RHOAIR * V().AWPEST * s * s;
  }
  if (on(t.LCURNT)) {
    const float s = w.TMPSPD * w.KTSCNV;
    E.CRNTSUCK = 0.002f * (t.DWATR / wavcom.G) * V().AWP * s * s;
  }
}

// The DP yaw spring estimated from the environmental yaw moment, once the
// target heading is known to be reachable.
void estimate_dp_spring(float DPRAD) {
  VesselBlock& v = V();
  const std::int32_t u = screen();
  v.DPASPR = 0.0f;
  v.DPMOM = 0.0f;
  float DPERG = 0.0f;
  std::int32_t IER = 0;
  float AUX[kDpEnergyLevels];
  const float from = REDRAD_SYM(equilb.VESANG), to = REDRAD_SYM(DPRAD);
  QATR(from, to, kDpEnergyBound, kDpEnergyLevels, [](float& a) { return TORQUE(a); }, DPERG, IER, AUX);
  if (IER != 0) {
    write_free(u, std::string_view(" IER = "), IER, std::string_view(" in DPERG calc"));
    write_free(u, std::string_view(" Unable to find DP Equilibrium"));
    pause_and_stop("IER = " + std::to_string(IER) + " in DPERG calc; Unable to find DP Equilibrium");
  }
  if (DPERG > 1e-5f) {
    write_free(u, std::string_view(" DPERG > 0 in qstat; contact Kelvane"));
    pause_and_stop("DPERG > 0 in qstat; contact Kelvane");
  }
  v.DPASPR = std::fabs(10.0f * (TORQUE(DPRAD + kYawStep) - TORQUE(DPRAD)));
}

// The DP heading loop: solve, and double the yaw spring until the target
// heading is reached; the user is asked after every 50 doublings of an
// estimated spring, and after every miss with the case's own spring.
void hold_dp_heading(Work& w) {
  VesselBlock& v = V();
  const std::int32_t u = screen();
  const float DPRAD = v.DPANG / kDegPerRad;
  if (dp_spring_estimated()) estimate_dp_spring(DPRAD);
  v.DPMOM = -TORQUE(DPRAD);
  std::int32_t DPTRYS = 0;
  for (;;) {
    w.DPON = 1;
    solve(w, true);
    if (std::fabs(ANGSYM(DPRAD - equilb.VESANG)) <= kHeadingReached) return;
    if (dp_spring_estimated()) {
      if (DPTRYS >= kDpDoublings) {
        write_fmt(u, "(A,I2,A)", std::string_view(" ++> Unable to achieve DP target angle in "), w.TOTTRY,
                  std::string_view(" attempts."));
        ask_abort_or_continue(true, "Unable to achieve DP target angle in " + std::to_string(w.TOTTRY) + " attempts.");
        DPTRYS = 0;
      } else {
        ++DPTRYS;
      }
      ++w.TOTTRY;
    } else {
      write_fmt(u, "(A,E10.2,/,A)", std::string_view(" ++> Unable to achieve DP target angle with spring value "),
                v.DPASPR, std::string_view("     <Continue> to double value and try again..."));
      ask_abort_or_continue(true, "Unable to achieve DP target angle");
    }
    v.DPASPR *= 2.0f;
  }
}

// Whether the positioning holds the vessel on one axis: within 0.1 ft of the
// set point, or where its spring balances the other loads. A spring holds
// the vessel off the set point by the net of the lines and the environment
// over the spring (a soft spring far, a stiff one within 0.1 ft); the pose is
// that balance when the net force there, the spring's included, is what the
// offset search calls balanced against the mooring's force MOORING: the
// check accepts every pose the search converges on.
bool position_held(float miss, float net, float mooring, float spring) {
  return std::fabs(miss) <= case_length(kPositionReachedFeet) ||
         (spring > 0.0f && offset_force_balanced(net, mooring, spring));
}

// A point as the positioning's stops name it, to the hundredth as the
// summary prints a pose: "(-1600, 0.5) ft".
std::string point_text(float x, float y) {
  const auto hundredths = [](float a) {
    const float r = std::round(a * 100.0f) / 100.0f;
    return value_text(r == 0.0f ? 0.0f : r);
  };
  return "(" + hundredths(x) + ", " + hundredths(y) + (tpcm.NUNTS == kUnitsMetric ? ") m" : ") ft");
}

// A set point beyond the reach of the mooring from the origin of the pass
// (the largest span of the line tables of a single line, the widest of
// several) has the springs stretch the lines beyond their tables, with loads
// no report can print: the positioning cannot hold the vessel there.
void check_dp_set_point(const Work& w) {
  const VesselBlock& v = V();
  const float distance = std::hypot(v.DPXPNT, v.DPYPNT);
  if (!(distance > w.OFFMAX)) return;
  const std::string unit = " " + std::string(case_length_unit());
  const std::string cause = "The " + std::string(first_block_vessel_name(tpcm)) +
                            "'s dynamic positioning set point (DPXPNT, DPYPNT) " + point_text(v.DPXPNT, v.DPYPNT) +
                            " lies " + value_text(distance) + unit +
                            " from the origin of its mooring, beyond the mooring's reach of " + value_text(w.OFFMAX) +
                            unit + "; its lines cannot hold it there.";
  write_fmt(screen(), "(/,A)", " ++> " + cause);
  pause_and_stop(cause);
}

// The position check at the final pose, with the mooring force of the
// lines and the environmental force (the positioning springs included),
// each in global axes.
void check_dp_position(float FXMOR, float FYMOR, float FXENV, float FYENV) {
  const EQUILB& E = equilb;
  const VesselBlock& v = V();
  const float dx = E.XCGVAR - v.DPXPNT, dy = E.YCGVAR - v.DPYPNT;
  if (position_held(dx, FXMOR + FXENV, FXMOR, v.DPXSPR) && position_held(dy, FYMOR + FYENV, FYMOR, v.DPYSPR)) {
    return;
  }
  const std::string vessel(first_block_vessel_name(tpcm));
  const std::string cause = "DPRPNT not equal to RVES in DP routine: the " + vessel + "'s equilibrium " +
                            point_text(E.XCGVAR, E.YCGVAR) + " misses its set point " +
                            point_text(v.DPXPNT, v.DPYPNT) + " by " + point_text(dx, dy) +
                            ", beyond 0.1 and beyond where its positioning springs (DPXSPR, DPYSPR) balance the "
                            "other loads; contact Kelvane";
  write_free(screen(), std::string_view(" ++> " + cause));
  ask_abort_or_continue(true, cause);
}

// Each line's geometry at the final pose, and the kept copies.
void final_line_geometry(Work& w) {
  LINCOM& L = lincom;
  w.IEQSET = kStoreLineGeometry;
  if (six_component_solver()) {
    keep_latest(w, six_component_lines(w, L.ANGDPP.data(), L.RANCP.data(), L.ZANCP.data()));
    std::copy_n(L.ZANCP.data(), kMaxLines, L.ZANCK.data());
  } else {
    keep_latest(w, planar_lines(w, local2.MINLN, local2.MAXLN, L.ANGDPP.data(), L.RANCP.data()));
  }
  std::copy_n(L.RANCP.data(), kMaxLines, L.RANCK.data());
  for (std::int32_t side = 1; side <= 2; ++side) {
    std::copy_n(L.RANCP.data(), kMaxLines, &outcom.RLOVAR(1, kMeanOffsetCase, side));
  }
}

bool line_drag_counted() { return on(tpcm.LCURML) && on(tpcm.LCURNT); }

// The net environmental force, its direction and yaw moment at the pose.
void environment_at_pose(Work& w) {
  EQUILB& E = equilb;
  float f[16];
  const logical force_new = 1;
  NETFOR(f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9], f[10], f[11], f[12], f[13], f[14], f[15],
         E.FXENV, E.FYENV, E.VFCANG, E.VESANG, force_new);
  if (line_drag_counted()) {
    const LINCOM& L = lincom;
    E.FXENV += L.FCURNT_LNS * std::cos(L.CURF_ANG_LINS - E.VESANG);
    E.FYENV += L.FCURNT_LNS * std::sin(L.CURF_ANG_LINS - E.VESANG);
    E.VFCANG = (E.FXENV != 0.0f || E.FYENV != 0.0f) ? std::atan2(E.FYENV, E.FXENV) : 0.0f;
  }
  E.TZENV = TORQUE(E.VESANG);
  w.FXENVG = E.FXENV * std::cos(E.VESANG) - E.FYENV * std::sin(E.VESANG);
  w.FYENVG = E.FYENV * std::cos(E.VESANG) + E.FXENV * std::sin(E.VESANG);
}

// The tanker (or barge) pose after the first pass, the buoy's after the
// second; the towline is then described from the tug's end.
void record_tanker_and_buoy(bool first_pass) {
  if (!free_tow() && !two_pass_run()) return;
  EQUILB& E = equilb;
  if (!first_pass) {
    E.BUYNGL = E.VESANG;
    E.RXBUY = E.XCGVAR;
    E.RYBUY = E.YCGVAR;
    return;
  }
  LINCOM& L = lincom;
  const std::int32_t H = tpcm.HAWSLN;
  E.TNKNGL = E.VESANG;
  E.TNKDEP = L.ANGDPP(H);
  E.BUYDEP = DEGSYM(E.TNKDEP + 180.0f);
  L.ANGDPP(H) = E.BUYDEP;
  E.RXTNK = E.XCGVAR;
  E.RYTNK = E.YCGVAR;
  E.BUYNGL = tpcm.v2.VESAN0;
  E.RXBUY = E.RYBUY = 0.0f;
}

// Section IIb: the mean line state at the final pose, and the net mooring
// load with the line drag and every applied force that is on.
void report_full_environment(Work& w) {
  EQUILB& E = equilb;
  w.IEQTYP = kEqFullEnvironment;
  w.EQFAIL = kEqFound;
  set_pose_errors(w);
  mean_line_state(pose_geometry());
  if (line_drag_counted()) {
    const LINCOM& L = lincom;
    w.FXTMP += L.FCURNT_LNS * std::cos(L.CURF_ANG_LINS);
    w.FYTMP += L.FCURNT_LNS * std::sin(L.CURF_ANG_LINS);
    w.TXTMP += L.XYCRMB * std::sin(L.CURF_ANG_LINS - E.VESANG);
    w.TYTMP -= L.XYCRMB * std::cos(L.CURF_ANG_LINS - E.VESANG);
  }
  // Forces 2 and 3 count even when force 1 is off.
  if (any_applied_force()) TENADJ2(w.FXTMP, w.FYTMP, E.VFCANG, E.VESANG, kForceAxesGlobal);
  write_summary(pose_geometry(), Summary{latest(w), E.XCGVAR, E.YCGVAR, E.ZCGVAR, w.ANGERR, E.VESANG, w.TRTERR,
                                         E.TRTNGL, kEqFullEnvironment, kEqFound});
}

// The second half of a pass: the full-environment equilibrium, when there
// is an environment or an applied or DP load to solve for.
void full_environment(Work& w, bool first_pass) {
  w.ENVRON = environment_to_solve(tpcm) ? 1 : 0;
  spar_suction(w);
  if (!on(w.ENVRON)) return;
  w.DPON = 0;
  // An estimated yaw spring replaces the case's before any solve: the first
  // solve finds the environment's own heading, where the estimate starts.
  if (dp_heading_control() && dp_spring_estimated()) V().DPASPR = 0.0f;
  if (dp_position_control()) check_dp_set_point(w);
  solve(w, true);
  if (dp_heading_control()) hold_dp_heading(w);
  final_line_geometry(w);
  environment_at_pose(w);
  if (dp_position_control()) check_dp_position(w.FXTMP, w.FYTMP, w.FXENVG, w.FYENVG);
  record_tanker_and_buoy(first_pass);
  report_full_environment(w);
}

// ---- The passes and the end of the stage.

// The quiescent part of a pass. Returns false when the stage ends after it
// (the transfer-function-only mode).
bool quiescent(Work& w) {
  start_pose(w);
  evaluate_start_pose(w);
  if (transfer_functions_only(tpcm)) {
    transfer_function_report(w);
    return false;
  }
  start_yaw_restoring(w);
  if (start_pose_out_of_equilibrium(w)) {
    warn_start_pose(w);
    if (tpcm.LRESET == 1) {
      solve_quiescent(w);
      report_start_residuals(w);
      rebase_lines(w);
    }
  }
  tension_leg_reference(w);
  report_quiescent(w);
  centre_on_quiescent();
  return true;
}

// One pass. Returns false when the stage ends with it.
bool run_pass(Work& w, std::int32_t ILOOP, std::int32_t MXLOOP) {
  if (MXLOOP == 1) {
    set_up_single_pass();
  } else if (ILOOP == 1) {
    set_up_tanker_pass(w);
  } else {
    set_up_buoy_pass(w);
  }
  vessel_characteristics(w);
  set_towline_ends(w);
  w.OFFMAX = mooring_reach();
  prepare_loads();
  if (!quiescent(w)) return false;
  full_environment(w, ILOOP == 1);
  return true;
}

// What the passes changed in the case record, set back; the separation of
// the two vessels' reference points.
void restore_case(const Work& w) {
  TPCM& t = tpcm;
  EQUILB& E = equilb;
  const std::int32_t H = t.HAWSLN;
  if (two_pass_run()) {
    t.ISPM = kRoleTankerPass;
    V().AUXFRC = w.AUXSAV;
    V().CRDSYS = w.CRDSAV;
    exchange_vessel_blocks();
    MOVREL(4, E.RTNK(), E.RVES());
    if (t.SIMTYP() == kCreatorCalmBuoy) CFPREP();
  }
  if (free_tow()) {
    set_fairlead(1, t.v2.RACC, H);
    t.ANGDEP(1) = w.ANGSAV;
  }
  const std::int32_t c = t.SIMTYP();
  if (c == kCreatorCalmBuoy || c == kCreatorHarlox) {
    lincom.ENDSEP = lincom.RANCP(H);
    V().CNTSEP = lincom.ENDSEP + barge_block(t).RACC(1, 1) - tug_block(t).RACC(1, H);
    t.v2.CNTSEP = V().CNTSEP;
  }
}

void close_report() {
  if (report_file_wanted()) HCLOSE(tpcm.IUNIT, kReportFile, kCaller, tpcm.EDUNIT);
}

}  // namespace

bool transfer_functions_only(const TPCM& rec) { return rec.v1.ISURGE() == 1 && rec.ONLYLD == 1; }

bool solves_environment(const TPCM& rec) { return !transfer_functions_only(rec) && environment_to_solve(rec); }

void QSTAT() {
  Work w;
  w.EQFAIL = 0;
  w.INITFLAG = 0;
  w.NEW_CRNT_LOAD = 1;
  trace_entry();
  open_report();
  write_fmt(screen(), "(/,A,/)", std::string_view(" >>> Computing mean vessel offset and orientation..."));
  set_trim_heel(w);
  set_run_values(w);
  if (tpcm.SIMTYP() >= kCreatorHarlox) build_current_profile(w);
  if (wave_stage_wanted()) build_wave_grid_and_spectra(w);
  const std::int32_t MXLOOP = two_pass_run() ? 2 : 1;
  bool whole_stage = true;
  for (std::int32_t ILOOP = 1; ILOOP <= MXLOOP && whole_stage; ++ILOOP) whole_stage = run_pass(w, ILOOP, MXLOOP);
  if (whole_stage) restore_case(w);
  close_report();
}

}  // namespace harlox
