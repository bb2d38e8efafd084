#include "statics/eqfind.hpp"

#include <cmath>
#include <numbers>
#include <string>
#include <string_view>

#include "environment/netfor.hpp"
#include "environment/torque.hpp"
#include "lines/fmoor.hpp"
#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/case_units.hpp"
#include "records/equilb.hpp"
#include "records/lincom.hpp"
#include "records/local2.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "statics/lindrg.hpp"
#include "statics/plane.hpp"
#include "statics/spring.hpp"
#include "statics/trttrq.hpp"
#include "util/creator_codes.hpp"
#include "util/degrees.hpp"
#include "util/dialogue.hpp"
#include "util/func_ref.hpp"
#include "util/matrix.hpp"
#include "util/output.hpp"
#include "util/roots.hpp"
#include "util/tables.hpp"
#include "util/vectors.hpp"

namespace harlox {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

constexpr std::int32_t kStepsPerAttempt = 100;     // Newton steps before an attempt counts as failed
constexpr std::int32_t kFirstConvergenceTest = 2;  // the test runs only once ITRATN exceeds this
constexpr std::int32_t kMaxSingularRestarts = 50;  // new start points after a singular Jacobian
constexpr std::int32_t kMaxFailedFlips = 3;        // yaw flips at failed attempts
constexpr std::int32_t kQuietAttempts = 8;         // failed attempts before the failure dialogue
constexpr std::int32_t kMaxAlternativeTries = 5;   // restarts of the alternative-equilibrium search
constexpr std::int32_t kPromptEveryUnstable = 4;   // yaw instabilities after convergence between two prompts
constexpr std::int32_t kAcceptEstimate = 99;       // ABORT3 answer: keep the current estimate
constexpr std::int32_t kDebugOn = 1;

constexpr float kHeadingStepLimit = 0.75f;  // largest heading step of one Newton step, radians
constexpr float kRestartScatter = 0.2f;     // size of the random term of a restart point
constexpr float kYawProbe = 0.1f;           // yaw step of the stability checks, radians
constexpr float kTurretProbe = 0.1f;        // turret step of the turret stability check, radians
constexpr float kTurretTolerance = 1.0e-6f;
constexpr std::int32_t kTurretIterations = 100;
constexpr float kStepRatio = 1.0e-4f;       // relative step below which an unknown has converged
constexpr float kStepFeet = 0.001f;         // plan step (ft) below which an offset has converged
constexpr float kStepHeading = 1.0e-4f;     // absolute heading step below which the heading has converged
constexpr float kForceRatio = 0.001f;       // net over mooring load below which a balance holds
constexpr float kForceKips = 0.1f;          // net force (kips) below which a balance holds
constexpr float kMomentFootKips = 1.0f;     // net moment (ft-kips) below which the yaw balance holds

// |NUM| over |DEN|, a change relative to what it changes; 0 where DEN is 0.
float relative_change(float num, float den) { return den != 0.0f ? std::fabs(num) / std::fabs(den) : 0.0f; }

// Heading turns of the yaw flips at failed attempts (times the turn
// direction) and after convergence, by their count from 1.
constexpr float kFlipTurns[3] = {kPi, kPi / 2.0f, kPi / 4.0f};
constexpr float kUnstableTurnStep = 0.1f;  // from the fourth instability on: (count - 3) times this
// Heading added by the alternative-equilibrium restarts 1 to 5.
constexpr float kAlternativeTurns[5] = {3.0f * kPi / 2.0f, kPi, kPi / 2.0f, kPi / 4.0f, kPi / 10.0f};

// The fixed seed of the restart generator and its multiplier (a 32-bit
// linear congruential sequence; its upper 24 bits make the uniform number).
constexpr std::uint32_t kGeneratorSeed = 20011u;
constexpr std::uint32_t kGeneratorMultiplier = 1664525u;
constexpr std::uint32_t kGeneratorIncrement = 1013904223u;

// A load in the plane: surge and sway force and yaw moment.
struct PlaneLoad {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
};

// What ends one attempt.
enum class AttemptEnd {
  kConverged,  // the tests hold: completion
  kAccepted,   // completion without convergence (singular case accepted, or 99)
  kFailed,     // 100 steps without convergence
  kSingular,   // singular Jacobian in the full environment: a new start
};

// What follows the completion steps.
enum class AfterCompletion { kReturn, kNewAttempt };

// The state of one call.
struct Solve {
  logical ENVRON = 0;
  float OFFMAX = 0.0f;
  std::int32_t NBUG = 0;
  std::int32_t MINLN = 0, MAXLN = 0;
  logical turret = 0;  // FMOOR's turret flag of this pose (step 10)
  bool point_turret = false;
  float EPSPX = 0.0f, EPSPY = 0.0f, EPSPZ = 0.0f;
  std::int32_t NEWTRY = 0, ITRY = 0, ITRATN = 0, UNSTB2 = 0, UNSTAB = 0, NEWTST = 0;
  float XCUM = 0.0f, YCUM = 0.0f, ZCUM = 0.0f;
  PlaneLoad env0;   // environmental load at the pose, global axes (FXENV0, FYENV0, TZENV0)
  PlaneLoad mor0;   // mooring load at the pose (FXMOR0, FYMOR0, TZMOR0)
  float DXEST = 0.0f, DYEST = 0.0f, DZEST = 0.0f;
  float ANGTMP = 0.0f;
};

bool debugging(const Solve& s) { return s.NBUG == kDebugOn; }

// ---- Loads -----------------------------------------------------------------

// The mooring load of lines first..last at the plan offset (x, y) and
// heading psi, with the z of the force in `fz` when wanted.
PlaneLoad mooring_load(const Solve& s, float x, float y, float psi, std::int32_t first, std::int32_t last,
                       float* fz = nullptr) {
  const TPCM& t = tpcm;
  const VesselBlock& v = t.v1;
  LINCOM& L = lincom;
  const EQUILB& e = equilb;
  const float rves[3] = {x, y, psi};
  PlaneLoad m;
  float FZ = 0.0f, TX = 0.0f, TY = 0.0f;
  const float zero = 0.0f;
  FMOOR(m.x, m.y, FZ, TX, TY, m.z, rves, psi, v.VESAN0, e.TRTNGL, e.TRTNG0, L.HLOD.data(), t.ANGDEP.data(),
        L.ANGDPP.data(), L.ANCDST, L.TOPTEN, L.BOTLEN, L.TOPANG, L.BOTANG, L.MIDLYR, L.RANC.data(), L.RANCP.data(),
        t.RFLD.data(), L.LINEID.data(), first, last, v.NUMTAB(), v.XSALM, zero, zero, t.NBUG0, t.EDUNIT,
        platform::kKeyboardUnit, kNoLineGeometry, v.XSALM, s.turret);
  if (fz != nullptr) *fz = FZ;
  return m;
}

// The environmental load at heading psi in global axes: the net force of
// NETFOR with the line current drag, and the yaw moment of TORQUE; nothing
// in the quiescent equilibrium.
PlaneLoad environment_load(const Solve& s, float psi) {
  PlaneLoad f;
  if (s.ENVRON == 0) return f;
  float FXWIND, FYWIND, FXWAVE, FYWAVE, FXSWEL, FYSWEL, FXSWEL2, FYSWEL2, FXWVDG, FYWVDG, FXSWDG, FYSWDG, FXSWDG2,
      FYSWDG2, FXCURR, FYCURR, FRCANG;
  const logical new_responses = 1;
  NETFOR(FXWIND, FYWIND, FXWAVE, FYWAVE, FXSWEL, FYSWEL, FXSWEL2, FYSWEL2, FXWVDG, FYWVDG, FXSWDG, FYSWDG, FXSWDG2,
         FYSWDG2, FXCURR, FYCURR, f.x, f.y, FRCANG, psi, new_responses);
  if (line_drag_wanted()) {
    const LINCOM& L = lincom;
    f.x += L.FCURNT_LNS * std::cos(L.CURF_ANG_LINS - psi);
    f.y += L.FCURNT_LNS * std::sin(L.CURF_ANG_LINS - psi);
  }
  f.z = TORQUE(psi);
  ROT2D(f.x, f.y, psi);
  return f;
}

// The yaw output of SPRING for a pure yaw step at the current pose: positive
// when the yaw is restoring.
float yaw_spring(const Solve& s, float step) {
  float dfx = 0.0f, dfy = 0.0f, dtz = 0.0f;
  const float none = 0.0f;
  SPRING(none, none, step, dfx, dfy, dtz, s.MINLN, s.MAXLN, s.ENVRON, s.turret);
  return dtz;
}

// ---- Messages and stops ----------------------------------------------------

// The pause of a fatal stop (not in a silent run), then the error stop.
[[noreturn]] void pause_and_stop(std::string cause) {
  std::int32_t LBACK = 0;
  PRSRET(tpcm.EDUNIT, platform::kKeyboardUnit, LBACK);
  platform::stop_program(platform::kExitError, std::move(cause));
}

[[noreturn]] void fatal_condition() {
  const std::int32_t u = tpcm.EDUNIT;
  write_text(u, "");
  write_text(u, " ++> Fatal Condition: Equilibrium condition determination");
  write_text(u, "      failed for unknown reasons");
  write_text(u, "");
  pause_and_stop("Fatal Condition: Equilibrium condition determination failed for unknown reasons");
}

// The abort-or-continue question: the answer A ends the run as the user
// chose; a silent run cannot answer and stops as failed.
void abort_or_continue(std::string_view cause) {
  TPCM& t = tpcm;
  t.LBACK = 0;
  ABORT0(t.EDUNIT, platform::kKeyboardUnit, t.LBACK);
  if (t.LBACK < 0) platform::stop_program(platform::kExitOk);
  if (t.EDUNIT == platform::kDiagnosticsUnit) platform::stop_program(platform::kExitError, std::string(cause));
}

// A debug trace: the label on its own line, then the values six to a line.
template <class... V>
void trace(const Solve& s, std::string_view label, const V&... values) {
  if (!debugging(s)) return;
  write_fmt(tpcm.EDUNIT, "(1X,A/(6E12.4))", label, values...);
}

// ---- Set-up ----------------------------------------------------------------

// A point turret: every line of the range has the same fairlead x and y.
bool is_point_turret(std::int32_t first, std::int32_t last) {
  const TPCM& t = tpcm;
  for (std::int32_t i = first; i < last; ++i) {
    if (t.RFLD(1, i) != t.RFLD(1, i + 1) || t.RFLD(2, i) != t.RFLD(2, i + 1)) return false;
  }
  return true;
}

void set_up(Solve& s) {
  TPCM& t = tpcm;
  EQUILB& e = equilb;
  if (t.NBUG0 == kDebugOn) {
    write_free(t.EDUNIT, std::string_view(" ### In EQFIND:"));
    INBUG(t.NBUG, t.EDUNIT, platform::kKeyboardUnit);
  } else {
    t.NBUG = 0;
  }
  s.NBUG = t.NBUG;
  s.MINLN = local2.MINLN;
  s.MAXLN = local2.MAXLN;
  e.FXENV = e.FYENV = e.TZENV = 0.0f;
  e.XCGVAR = e.YCGVAR = e.ZCGVAR = 0.0f;
  e.VESANG = t.v1.VESAN0;
  if (s.ENVRON != 0 && line_drag_wanted()) line_drag_at_stored_geometry(s.MINLN, s.MAXLN);
  const float step = 1.0e-4f * (t.BTOUCH != 0 ? t.DEPTH : t.SHORTY);
  s.EPSPX = s.EPSPY = step;
  s.EPSPZ = 0.001f;
  s.point_turret = t.v1.LSPM != 0 && is_point_turret(s.MINLN, s.MAXLN);
}

// Steps 6 to 8: the start pose of a solution.
void start_solution(Solve& s) {
  EQUILB& e = equilb;
  const float psi0 = tpcm.v1.VESAN0;
  e.VESANG = psi0;
  e.ZCGVAR = 0.0f;
  if (s.NEWTRY == 0) {
    const bool single = s.MINLN == s.MAXLN;
    e.XCGVAR = single ? -s.OFFMAX * std::cos(psi0) : 0.0f;
    e.YCGVAR = single ? -s.OFFMAX * std::sin(psi0) : 0.0f;
  } else {
    e.XCGVAR = static_cast<float>(s.NEWTRY) * s.env0.x;
    e.YCGVAR = static_cast<float>(s.NEWTRY) * s.env0.y;
  }
  s.ITRY = 0;
}

void begin_attempt(Solve& s) {
  s.ITRATN = 0;
  s.XCUM = s.YCUM = s.ZCUM = 0.0f;
}

// ---- Turret ----------------------------------------------------------------

// The turret torque's root near the current turret angle; a root search
// that does not end in a root stops the run.
void find_turret_root() {
  EQUILB& e = equilb;
  float root = 0.0f, value = 0.0f;
  std::int32_t IER = 0;
  const float lo = e.TRTNGL - kPi / 2.0f;
  const float hi = e.TRTNGL + kPi / 2.0f;
  const float none = 0.0f;
  RTMI1(root, value, [](float& a) { return TRTTRQ(a); }, lo, hi, kTurretTolerance, none, kTurretIterations, IER);
  if (IER != 0) {
    write_free(tpcm.EDUNIT, std::string_view(" IER = "), IER, std::string_view(" in turret orientation calc"));
    pause_and_stop("IER = " + std::to_string(IER) + " in turret orientation calc");
  }
  e.TRTNGL = root;
}

bool turret_stable() {
  const float a = equilb.TRTNGL;
  const float b = a + kTurretProbe;
  return TRTTRQ(a) - TRTTRQ(b) >= 0.0f;
}

// Step 10: the turret angle of the pose and FMOOR's turret flag.
void settle_turret(Solve& s) {
  const TPCM& t = tpcm;
  EQUILB& e = equilb;
  s.turret = 0;
  if (t.v1.LSPM == 0) return;
  if (t.LOCK_TRT == 1 || s.point_turret) {
    e.TRTNGL = e.VESANG;
    return;
  }
  s.turret = 1;
  find_turret_root();
  if (turret_stable()) return;
  e.TRTNGL += kPi;
  find_turret_root();
  if (!turret_stable()) fatal_condition();
}

// ---- One Newton step -------------------------------------------------------

// Steps 11 and 12: the Jacobian in LOCAL and the order of the system.
std::int32_t jacobian(Solve& s) {
  LOCAL& J = local;
  const EQUILB& e = equilb;
  const float x = e.XCGVAR, y = e.YCGVAR, psi = e.VESANG;
  s.mor0 = mooring_load(s, x, y, psi, s.MINLN, s.MAXLN);
  J.FXNET0 = s.mor0.x + s.env0.x;
  J.FYNET0 = s.mor0.y + s.env0.y;
  J.TZNET0 = s.mor0.z + s.env0.z;
  const PlaneLoad m1 = mooring_load(s, x + s.EPSPX, y, psi, s.MINLN, s.MAXLN);
  const PlaneLoad m2 = mooring_load(s, x, y + s.EPSPY, psi, s.MINLN, s.MAXLN);
  const float psi3 = psi + s.EPSPZ;
  const PlaneLoad m3 = mooring_load(s, x, y, psi3, s.MINLN, s.MAXLN);
  const PlaneLoad env3 = environment_load(s, psi3);
  J.DFXX = (m1.x - s.mor0.x) / s.EPSPX;
  J.DFYX = (m1.y - s.mor0.y) / s.EPSPX;
  J.DFZX = (m1.z - s.mor0.z) / s.EPSPX;
  J.DFXY = (m2.x - s.mor0.x) / s.EPSPY;
  J.DFYY = (m2.y - s.mor0.y) / s.EPSPY;
  J.DFZY = (m2.z - s.mor0.z) / s.EPSPY;
  J.DFXZ = (m3.x + env3.x - J.FXNET0) / s.EPSPZ;
  J.DFYZ = (m3.y + env3.y - J.FYNET0) / s.EPSPZ;
  J.DFZZ = (m3.z + env3.z - J.TZNET0) / s.EPSPZ;
  const bool no_heading_column = J.DFXZ == 0.0f && J.DFYZ == 0.0f && J.DFZZ == 0.0f;
  const bool no_yaw_row = J.DFZX == 0.0f && J.DFZY == 0.0f && J.DFZZ == 0.0f;
  return (no_heading_column || no_yaw_row) ? 2 : 3;
}

// Step 14: the right-hand side and the new estimate by Cramer's rule, as
// steps from the current pose.
void newton_steps(Solve& s, std::int32_t order, float DENOM) {
  LOCAL& J = local;
  const EQUILB& e = equilb;
  const float x = e.XCGVAR, y = e.YCGVAR, psi = e.VESANG;
  if (order == 3) {
    J.GXNET = J.DFXX * x + J.DFXY * y + J.DFXZ * psi - J.FXNET0;
    J.GYNET = J.DFYX * x + J.DFYY * y + J.DFYZ * psi - J.FYNET0;
    J.GZNET = J.DFZX * x + J.DFZY * y + J.DFZZ * psi - J.TZNET0;
  } else {
    J.GXNET = J.DFXX * x + J.DFXY * y - J.FXNET0;
    J.GYNET = J.DFYX * x + J.DFYY * y - J.FYNET0;
    J.GZNET = 0.0f;
  }
  trace(s, "GXNET,GYNET,GZNET,XCGVAR,YCGVAR,VESANG", J.GXNET, J.GYNET, J.GZNET, x, y, psi);
  s.DXEST = DETERM(J.GNET(), J.DFY(), J.DFZ(), order) / DENOM - x;
  s.DYEST = DETERM(J.DFX(), J.GNET(), J.DFZ(), order) / DENOM - y;
  s.DZEST = order == 3 ? DETERM(J.DFX(), J.DFY(), J.GNET(), order) / DENOM - psi : 0.0f;
}

// Step 16: a single hawser's trial offset farther than twice its reach is
// pulled back along its direction to the distance the line stretches under
// the environmental load.
void limit_reach(Solve& s) {
  if (s.MINLN != s.MAXLN) return;
  const EQUILB& e = equilb;
  const float tx = e.XCGVAR + s.DXEST;
  const float ty = e.YCGVAR + s.DYEST;
  const float r = std::sqrt(tx * tx + ty * ty);
  if (!(r > 2.0f * s.OFFMAX)) return;
  const TPCM& t = tpcm;
  const LINCOM& L = lincom;
  const float* dist = &L.ANCDST(1, L.MIDLYR, t.HAWSTP);
  const float load = std::sqrt(s.env0.x * s.env0.x + s.env0.y * s.env0.y);
  std::int32_t IER = 0, MIN = 1;
  BSRCH(L.HLOD.data(), load, IER, MIN, t.v1.NUMTAB());
  float reach = 0.0f;
  INTERP(L.HLOD.data(), dist, load, reach, MIN);
  const float R = reach - dist[0];
  s.DXEST = tx * (R / r) - e.XCGVAR;
  s.DYEST = ty * (R / r) - e.YCGVAR;
}

// Steps 18 and 19 on the new pose.
bool converged(const Solve& s) {
  const LOCAL& J = local;
  const EQUILB& e = equilb;
  const PlanarStep step{{s.DXEST, s.DYEST, s.DZEST},         {e.XCGVAR, e.YCGVAR, e.VESANG},
                        {J.FXNET0, J.FYNET0, J.TZNET0},      {s.mor0.x, s.mor0.y, s.mor0.z}};
  if (debugging(s)) {
    trace(s, "XCGVAR,YCGVAR,VESANG", e.XCGVAR, e.YCGVAR, e.VESANG);
    trace(s, "TESTX,TESTY,TESTZ,EPSPX,EPSPY,EPSPZ,DXEST,DYEST,DZEST", relative_change(s.DXEST, e.XCGVAR),
          relative_change(s.DYEST, e.YCGVAR), relative_change(s.DZEST, e.VESANG), s.EPSPX, s.EPSPY, s.EPSPZ,
          s.DXEST, s.DYEST, s.DZEST);
  }
  if (s.ITRATN <= kFirstConvergenceTest) return false;
  return planar_step_settled(step);
}

// The singular Jacobian (step 13): completion, a stop, or a new start.
AttemptEnd singular(Solve& s) {
  const LOCAL& J = local;
  if (J.FXNET0 == 0.0f && J.FYNET0 == 0.0f && J.TZNET0 == 0.0f) return AttemptEnd::kAccepted;
  if (s.ENVRON == 0) {
    const std::int32_t u = tpcm.EDUNIT;
    write_text(u, "");
    write_text(u, " ++> Warning: Singular denominator in orientation iteration loop.");
    write_text(u, "");
    abort_or_continue("Singular denominator in orientation iteration loop.");
    return AttemptEnd::kAccepted;
  }
  return AttemptEnd::kSingular;
}

// Steps 9 to 20: the Newton steps of one attempt.
AttemptEnd attempt(Solve& s) {
  EQUILB& e = equilb;
  for (;;) {
    s.env0 = environment_load(s, e.VESANG);
    settle_turret(s);
    const std::int32_t order = jacobian(s);
    const LOCAL& J = local;
    const float DENOM = DETERM(J.DFX(), J.DFY(), J.DFZ(), order);
    if (DENOM == 0.0f) return singular(s);
    newton_steps(s, order, DENOM);
    if (std::fabs(s.DZEST) > kHeadingStepLimit) s.DZEST = std::copysign(kHeadingStepLimit, s.DZEST);
    limit_reach(s);
    e.XCGVAR += s.DXEST;
    e.YCGVAR += s.DYEST;
    e.VESANG += s.DZEST;
    trace(s, "NEWSTUFF: DXEST,XCGVAR,DYEST,YCGVAR,DZEST,VESANG", s.DXEST, e.XCGVAR, s.DYEST, e.YCGVAR, s.DZEST,
          e.VESANG);
    if (converged(s)) return AttemptEnd::kConverged;
    s.ITRATN += 1;
    s.XCUM += e.XCGVAR;
    s.YCUM += e.YCGVAR;
    s.ZCUM += e.VESANG;
    if (s.ITRATN >= kStepsPerAttempt) return AttemptEnd::kFailed;
  }
}

// ---- Failed attempts -------------------------------------------------------

// Step 21: the mean pose of the attempt, scattered by the generator.
void restart_point(Solve& s) {
  EQUILB& e = equilb;
  const float n = static_cast<float>(s.ITRATN);
  e.XCGVAR = s.XCUM / n + kRestartScatter * eqfind_uniform();
  e.YCGVAR = s.YCUM / n + kRestartScatter * eqfind_uniform();
  e.VESANG = s.ZCUM / n + kRestartScatter * eqfind_uniform() / kDegPerRad;
}

// Step 22: a yaw flip when the restart point is yaw-unstable, while flips
// are left; true when the heading was turned.
bool flip_unstable_yaw(Solve& s) {
  const float k_plus = yaw_spring(s, kYawProbe);
  if (!(k_plus < 0.0f)) return false;
  s.UNSTB2 += 1;
  const float k_minus = -yaw_spring(s, -kYawProbe);
  const float direction = k_plus < k_minus ? 1.0f : -1.0f;
  if (s.UNSTB2 > kMaxFailedFlips) return false;
  equilb.VESANG += direction * kFlipTurns[s.UNSTB2 - 1];
  return true;
}

// The iteration-failure dialogue: true to accept the current pose, false to
// try again from it; A ends the run, a silent run stops.
bool accept_after_failure(const Solve& s) {
  const TPCM& t = tpcm;
  const LOCAL& J = local;
  const std::int32_t u = t.EDUNIT;
  write_fmt(u, "(/' ++> Iteration failure in mean position determination after ',I4,' attempts;'/)",
            s.ITRY * kStepsPerAttempt);
  write_fmt(u, "(' Current Position error estimates {x,y,yaw (deg)}:    ',3E10.2)", s.DXEST, s.DYEST,
            s.DZEST * kDegPerRad);
  write_fmt(u, "(' Current Net Force/Moment error estimates {x,y,yaw}:  ',3E10.2)", J.FXNET0, J.FYNET0, J.TZNET0);
  write_text(u, "");
  write_text(u, " Enter 99 to continue with current best estimate OR...");
  std::int32_t LBACK = 0;
  ABORT3(u, platform::kKeyboardUnit, LBACK, "Iteration failure in mean position determination");
  tpcm.LBACK = LBACK;
  if (LBACK < 0) platform::stop_program(platform::kExitOk);
  return LBACK == kAcceptEstimate;
}

// Steps 21 to 23: true when the pose is accepted (completion), false for a
// new attempt.
bool after_failed_attempt(Solve& s) {
  restart_point(s);
  if (flip_unstable_yaw(s)) return false;
  if (s.ITRY <= kQuietAttempts) {
    s.ITRY += 1;
    return false;
  }
  if (accept_after_failure(s)) return true;
  s.ITRY += 1;
  return false;
}

// ---- Completion ------------------------------------------------------------

// Step 24: the mean heave of the tension-leg type from the vertical mooring
// force of every line of type 1.
void mean_heave(Solve& s) {
  const TPCM& t = tpcm;
  if (t.SIMTYP() != kCreatorTlp) return;
  EQUILB& e = equilb;
  float FZ = 0.0f;
  mooring_load(s, e.XCGVAR, e.YCGVAR, e.VESANG, 1, t.NLINE(1), &FZ);
  const float stiffness = t.v1.AWP * wavcom.DWATRP;
  if (!(stiffness != 0.0f)) {
    write_text(t.EDUNIT, "");
    write_text(t.EDUNIT, " ++> Zero waterplane area or water density: no mean heave in EQFIND.");
    pause_and_stop("Zero waterplane area or water density: no mean heave in EQFIND.");
  }
  e.ZCGVAR = (FZ - e.FZMREQ) / stiffness;
}

// Step 25: true when the converged heading is yaw-unstable and was turned.
bool turn_unstable_heading(Solve& s) {
  if (!(yaw_spring(s, kYawProbe) < 0.0f)) return false;
  s.UNSTAB += 1;
  if (s.UNSTAB % kPromptEveryUnstable == 0) {
    const std::int32_t u = tpcm.EDUNIT;
    write_text(u, " ++> Having difficulty finding a stable equilibrium...");
    write_fmt(u, "('     Current number of failed attempts = ',I2)", s.UNSTAB);
    abort_or_continue("Having difficulty finding a stable equilibrium: " + std::to_string(s.UNSTAB) +
                      " failed attempts");
  }
  const float turn = s.UNSTAB <= 3 ? kFlipTurns[s.UNSTAB - 1]
                                   : static_cast<float>(s.UNSTAB - 3) * kUnstableTurnStep;
  equilb.VESANG += turn;
  return true;
}

// Step 27: true when a further alternative-equilibrium restart is wanted
// (the heading turned for it).
bool look_for_alternative(Solve& s) {
  if (tpcm.NEWEQL != 1 || s.NEWTST > kMaxAlternativeTries) return false;
  EQUILB& e = equilb;
  s.NEWTST += 1;
  if (s.NEWTST > 1 && std::fabs(s.ANGTMP - e.VESANG) > 2.0f * s.EPSPZ) return false;
  s.ANGTMP = e.VESANG;
  if (s.NEWTST <= kMaxAlternativeTries) e.VESANG += kAlternativeTurns[s.NEWTST - 1];
  return true;
}

AfterCompletion complete(Solve& s) {
  mean_heave(s);
  if (turn_unstable_heading(s)) return AfterCompletion::kNewAttempt;
  if (debugging(s)) write_fmt(tpcm.EDUNIT, "(1X,'++> All done!: IEQSET = ',I5)", kNoLineGeometry);
  if (look_for_alternative(s)) return AfterCompletion::kNewAttempt;
  return AfterCompletion::kReturn;
}

// One start (steps 6 to 8) and its attempts; false when the Jacobian turned
// singular and a new start is due.
bool run_start(Solve& s) {
  start_solution(s);
  for (;;) {
    begin_attempt(s);
    const AttemptEnd end = attempt(s);
    if (end == AttemptEnd::kSingular) return false;
    if (end == AttemptEnd::kFailed && !after_failed_attempt(s)) continue;
    if (complete(s) == AfterCompletion::kReturn) return true;
  }
}

}  // namespace

bool planar_step_settled(const PlanarStep& p) {
  auto small = [](float change, float of, float ratio_bound, float absolute_bound) {
    return relative_change(change, of) < ratio_bound || std::fabs(change) < absolute_bound;
  };
  const float step_length = case_length(kStepFeet);
  const float force = case_force(kForceKips);
  const bool steps = small(p.step[0], p.pose[0], kStepRatio, step_length) &&
                     small(p.step[1], p.pose[1], kStepRatio, step_length) &&
                     small(p.step[2], p.pose[2], kStepRatio, kStepHeading);
  const bool loads = small(p.net[0], p.mooring[0], kForceRatio, force) &&
                     small(p.net[1], p.mooring[1], kForceRatio, force) &&
                     small(p.net[2], p.mooring[2], kForceRatio, case_moment(kMomentFootKips));
  return steps && loads;
}

EqfindGenerator eqfind_generator{kGeneratorSeed};

void reset_eqfind_generator() { eqfind_generator.state = kGeneratorSeed; }

float eqfind_uniform() {
  std::uint32_t& x = eqfind_generator.state;
  x = x * kGeneratorMultiplier + kGeneratorIncrement;
  return static_cast<float>(x >> 8) * (1.0f / 16777216.0f);
}

void EQFIND(const logical& ENVRON, const float& OFFMAX, const logical& /*DPON*/) {
  Solve s;
  s.ENVRON = ENVRON;
  s.OFFMAX = OFFMAX;
  set_up(s);
  while (!run_start(s)) {
    s.NEWTRY += 1;
    if (s.NEWTRY > kMaxSingularRestarts) fatal_condition();
  }
  equilb.VESANG = ANGSYM(equilb.VESANG);
}

}  // namespace harlox
