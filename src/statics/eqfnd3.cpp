#include "statics/eqfnd3.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "environment/netfor.hpp"
#include "environment/torque.hpp"
#include "lines/fmoor2.hpp"
#include "lines/kelast.hpp"
#include "lines/loadup.hpp"
#include "mooring/eqfnd2.hpp"
#include "mooring/recovery_menu.hpp"
#include "mooring/stiffy.hpp"
#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/case_units.hpp"
#include "records/equilb.hpp"
#include "records/lincom.hpp"
#include "records/local2.hpp"
#include "records/pascom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "statics/lindrg.hpp"
#include "statics/plane.hpp"
#include "util/creator_codes.hpp"
#include "util/dialogue.hpp"
#include "util/matrix.hpp"
#include "util/output.hpp"
#include "util/vectors.hpp"

namespace harlox {

namespace {

constexpr Eqfnd3Kept kFreshKept{{0.1f, 0.1f, 0.1f, 0.001f, 0.001f, 0.001f}, {}};
// Absolute step tolerance of a translation (ft) and of a rotation (radians),
// and the size below which a component counts as small, the same.
constexpr float kTranslationFeet = 0.01f;
constexpr float kRotation = 0.0001f;
constexpr float kRATERR_FAR = 0.0001f;   // relative step tolerance of any component
constexpr float kRATERR_NEAR = 0.01f;    // relative step tolerance of a small component
constexpr float kZeroComponentRatio = 1.0e30f;
constexpr float kANGLIM = 3.0f;          // limit on each rotation component, radians
constexpr std::int32_t kMaxIterations = 200;
constexpr std::int32_t kAveragingFrom = 25;
// Halvings of one limit pass before the search gives up: with no water
// under the keel the heave limit can never be met.
constexpr int kMaxHalvings = 60;
// Restarts with twice the load steps after a singular first step (creator 14).
constexpr std::int32_t kMaxRestarts = 2;
constexpr std::int32_t kTensionLegSteps = 3;
constexpr std::int32_t kDebugOn = 1;
// Test loads of the spring pass: force along the plan axes and heave, moment
// about the rotation axes.
constexpr float kForcePull = 10.0f;
constexpr float kMomentPull = 1000.0f;
constexpr std::int32_t kLastSpringStage = 6;
constexpr std::int32_t kTendonType = 1;  // line type of the tendons in the spring pass
// Steps of the final global stiffness: rotation (radians) and translation.
constexpr float kStiffnessRotationStep = 0.001f;
constexpr float kStiffnessTranslationStep = 0.01f;
constexpr std::int32_t kStiffnessSlot = 1;
constexpr std::int32_t kOffsetNumber = 1;

enum class Failure { kNullDeterminant, kConvergence };

using Vec6 = float[6];

void copy6(float* to, const float* from) { std::copy(from, from + 6, to); }

// Per-line results of a mooring evaluation.
struct LineResults {
  float TOPTH[kMaxLines], TOPTZ[kMaxLines], TOPTT[kMaxLines], TOPAN[kMaxLines];
  float BOTLIN[kMaxLines], BOTAN[kMaxLines], LINERG[kMaxLines];
};

// The state of one call.
struct Solve {
  // Constants of the case.
  float HVCNST;  // heave restoring per unit heave
  float PTCNST;  // pitch restoring per radian
  float RLCNST;  // roll restoring per radian
  float ZORGN;   // moment and rotation centre height above the keel (VKG)
  float VESAN0;  // initial heading, radians
  float keel_clearance;  // DEPTH - TDRAFT: the largest heave offset
  bool ENVRON;
  bool lines_in_current;  // LCURML and LCURNT: the line current drag enters
  std::int32_t MINLN, MAXLN;
  MooringTables tables;
  std::int32_t IOFLAG = 0;  // out-of-span warning latch: one warning a call

  // The last mooring evaluation.
  LineResults lines{};
  MooringLoads m{};
  float F[6] = {};  // mooring and restoring load, global axes
  float PITOFF = 0, ROLOFF = 0, YAWOFF = 0;

  // Loads.
  float applied[6] = {};  // applied load, global axes (F_INIT0, or the spring pass's test load)
  float FAPPL[6] = {};    // applied and environmental load of the iteration, vessel axes
  float FLOC[6] = {};     // FAPPL in global axes
  float SCALE_FAC = 1;
  bool last_step = true;
};

// The mooring and restoring load F at the pose X (global axes); IEQSET 2
// stores each line's mean geometry.
void mooring_load(Solve& s, const float* X, std::int32_t IEQSET) {
  EQUILB& E = equilb;
  float RVES[2] = {};
  float ZCGVAR = 0.0f, heading = 0.0f;
  VARUPD(X, RVES, ZCGVAR, heading, s.VESAN0, E.ROTDIR.data(), E.ROTVAL, E.ROTMOD);
  const MooringPose pose{{RVES[0], RVES[1]}, heading, s.VESAN0, ZCGVAR,
                         {E.ROTDIR(1), E.ROTDIR(2), E.ROTDIR(3)}, E.ROTVAL, E.ROTMOD};
  MooringPerturbation mode;
  mode.EPS = eqfnd3_kept.EPS;
  LINCOM& L = lincom;
  LineResults& r = s.lines;
  const MooringLines ml{tpcm.ANGDEP.data(), L.ANGDPP.data(), L.RANC.data(), L.RANCP.data(), L.ZANCP.data(),
                        tpcm.RFLD.data(),   L.LINEID.data(), s.MINLN,       s.MAXLN,       IEQSET,
                        tpcm.TENDON_FLG,    r.TOPTH,         r.TOPTZ,       r.TOPTT,       r.TOPAN,
                        r.BOTLIN,           r.BOTAN,         r.LINERG};
  const MooringCentres centres{0.0f, 0.0f, s.ZORGN, 0.0f, 0.0f, s.ZORGN};
  MooringWarning warn{s.IOFLAG, 0, tpcm.EDUNIT, platform::kKeyboardUnit};
  FMOOR2(s.m, pose, mode, s.tables, ml, centres, warn);
  s.IOFLAG = warn.IOFLAG;
  s.PITOFF = s.m.PITANG;
  s.ROLOFF = s.m.ROLANG;
  s.YAWOFF = s.m.YAWANG;

  const float c = std::cos(s.VESAN0), sn = std::sin(s.VESAN0);
  const float gp = s.PITOFF * c + s.ROLOFF * sn;
  const float gr = s.ROLOFF * c - s.PITOFF * sn;
  s.F[0] = s.m.FGXMOR;
  s.F[1] = s.m.FGYMOR;
  s.F[2] = s.m.FGZMOR - s.HVCNST * X[2] - equilb.CRNTSUCK + equilb.WINDSUCK;
  s.F[3] = s.m.TGXMOR - s.RLCNST * gr;
  s.F[4] = s.m.TGYMOR - s.PTCNST * gp;
  s.F[5] = s.m.TGZMOR;
}

// Force and moment pairs (1, 2) and (4, 5) of V turned through ANGLE.
void turn_pairs(float* V, float ANGLE) {
  ROT2D(V[0], V[1], ANGLE);
  ROT2D(V[3], V[4], ANGLE);
}

// The mean environment on the vessel at the heading VESANG, added to FAPPL
// (vessel axes): the net force, the line current drag, the yaw moment and the
// heeling moments of the forces about the moment centre.
void add_environment(Solve& s, const float* X) {
  const TPCM& t = tpcm;
  const VesselBlock& v = t.v1;
  EQUILB& E = equilb;
  const float VESANG = E.VESANG;
  pascom.DELTA_DRAFT = -X[2];
  float w[16] = {};  // wind, sea, swell, swell 2, sea drag, swell drag, swell 2 drag, current: (x, y) each
  float FXENVT = 0, FYENVT = 0, FRCANG = 0;
  const logical new_responses = 1;
  NETFOR(w[0], w[1], w[2], w[3], w[4], w[5], w[6], w[7], w[8], w[9], w[10], w[11], w[12], w[13], w[14], w[15], FXENVT,
         FYENVT, FRCANG, VESANG, new_responses);
  float line_force = lincom.FCURNT_LNS;
  if (!s.last_step) {
    for (float& f : w) f *= s.SCALE_FAC;
    FXENVT *= s.SCALE_FAC;
    FYENVT *= s.SCALE_FAC;
    line_force *= s.SCALE_FAC;
  }
  s.FAPPL[0] += FXENVT;
  s.FAPPL[1] += FYENVT;
  const float line_angle = lincom.CURF_ANG_LINS - VESANG;
  if (s.lines_in_current) {
    s.FAPPL[0] += line_force * std::cos(line_angle);
    s.FAPPL[1] += line_force * std::sin(line_angle);
  }
  s.FAPPL[5] += TORQUE(VESANG);

  // Heeling terms of the three user forces.
  struct UserForce {
    std::int32_t on, global;
    float angle, height, F;
  };
  const UserForce users[3] = {{v.AUXFRC, v.CRDSYS == 0, E.PHIFEX, v.ZVLOC, E.FEXTRN},
                              {v.AXFC2, v.CRDS2 == 0, E.PHIFX2, v.ZVLOC2, E.FXTRN2},
                              {v.AXFC3, v.CRDS3 == 0, E.PHIFX3, v.ZVLOC3, E.FXTRN3}};
  float mx = 0, my = 0;
  for (const UserForce& u : users) {
    if (u.on == 0) continue;
    const float a = u.global ? u.angle - VESANG : u.angle;
    const float h = u.height - s.ZORGN;
    mx += h * u.F * std::sin(a);
    my += h * u.F * std::cos(a);
  }
  const float waterline = v.TDRAFT() - s.ZORGN;
  const float waves_y = w[3] + w[9] + w[5] + w[7] + w[11] + w[13];
  const float waves_x = w[2] + w[8] + w[4] + w[6] + w[10] + w[12];
  s.FAPPL[3] -= (v.ZYWARM - s.ZORGN) * w[1] + (v.ZYCARM - s.ZORGN) * w[15] + mx + waterline * waves_y;
  s.FAPPL[4] += (v.ZXWARM - s.ZORGN) * w[0] + (v.ZXCARM - s.ZORGN) * w[14] + my + waterline * waves_x;
  if (s.lines_in_current) {
    s.FAPPL[3] += lincom.XYCRMG * std::sin(line_angle);
    s.FAPPL[4] -= lincom.XYCRMG * std::cos(line_angle);
  }
}

// FAPPL and FLOC of one iteration at the pose X.
void applied_load(Solve& s, const float* X) {
  const float VESANG = equilb.VESANG;
  copy6(s.FAPPL, s.applied);
  turn_pairs(s.FAPPL, -VESANG);
  if (s.ENVRON) add_environment(s, X);
  copy6(s.FLOC, s.FAPPL);
  turn_pairs(s.FLOC, VESANG);
}

// The one-sided difference Jacobian of F at X (column by column), F at X
// already in s.F and kept there.
void jacobian(Solve& s, float* X, float* DFMAT) {
  Vec6 F0;
  copy6(F0, s.F);
  const float* EPS = eqfnd3_kept.EPS;
  for (int j = 0; j < 6; ++j) {
    const float held = X[j];
    X[j] = X[j] + EPS[j];
    mooring_load(s, X, kNoLineGeometry);
    for (int i = 0; i < 6; ++i) DFMAT[j * 6 + i] = (s.F[i] - F0[i]) / EPS[j];
    X[j] = held;
  }
  copy6(s.F, F0);
}

// The averaged update: plain Newton below 25 iterations, then in turn stored
// in XVEC_LAST and averaged with it.
void newton_update(std::int32_t ITRATN, float* X, const float* DXVEC, float* XVEC_LAST) {
  VECDIF(X, X, DXVEC, 6);
  if (ITRATN < kAveragingFrom) return;
  if (ITRATN % 2 == 1) {
    copy6(XVEC_LAST, X);
  } else {
    VECAVG(X, X, XVEC_LAST, 6);
  }
}

// Outcome of the limit pass.
enum class Limit { kWithin, kHalved, kGaveUp };

bool outside_limits(const float* X, float keel_clearance) {
  return std::fabs(X[3]) > kANGLIM || std::fabs(X[4]) > kANGLIM || std::fabs(X[5]) > kANGLIM ||
         std::fabs(X[2]) > keel_clearance;
}

// Halves the whole pose while a rotation exceeds ANGLIM or the heave the
// water under the keel, resetting the heading each time; gives up after
// kMaxHalvings.
Limit limit_pose(Solve& s, float* X) {
  equilb.VESANG = s.VESAN0 + X[5];
  int halvings = 0;
  while (outside_limits(X, s.keel_clearance)) {
    if (halvings == kMaxHalvings) return Limit::kGaveUp;
    for (int i = 0; i < 6; ++i) X[i] = X[i] * 0.5f;
    ++halvings;
    equilb.VESANG = s.VESAN0 + X[5];
  }
  return halvings == 0 ? Limit::kWithin : Limit::kHalved;
}

}  // namespace

bool eqfnd3_step_settled(const float* X, const float* DXVEC) {
  const float translation = case_length(kTranslationFeet);
  for (int i = 0; i < 6; ++i) {
    const float bound = i < 3 ? translation : kRotation;  // DXERR and XERR of the component
    const float step = std::fabs(DXVEC[i]);
    if (step < bound) continue;
    const float ratio = X[i] != 0.0f ? std::fabs(DXVEC[i] / X[i]) : kZeroComponentRatio;
    if (ratio < kRATERR_FAR) continue;
    if (std::fabs(X[i]) < bound && ratio <= kRATERR_NEAR) continue;
    return false;
  }
  return true;
}

namespace {

// How a round of iterations ended.
enum class Round { kConverged, kNullDeterminant, kFailed, kRestart };

// One round of Newton iterations of a load step, from the pose X; XSAV
// keeps the estimate at the start of the last iteration.
Round iterate(Solve& s, float* X, float* XSAV, float* XVEC_LAST, bool may_restart) {
  const float* FMOR0 = eqfnd3_kept.FMOR0;
  float DFMAT[36], DXVEC[6], R[6];
  std::int32_t Lw[6], Mw[6];
  for (std::int32_t ITRATN = 0;;) {
    copy6(XSAV, X);
    applied_load(s, X);
    mooring_load(s, X, kNoLineGeometry);
    jacobian(s, X, DFMAT);
    float DETRM = 0.0f;
    MINV(DFMAT, 6, DETRM, Lw, Mw);
    if (DETRM == 0.0f) return may_restart ? Round::kRestart : Round::kNullDeterminant;
    for (int i = 0; i < 6; ++i) R[i] = s.F[i] + s.FLOC[i] - FMOR0[i];
    GMPRD(DFMAT, R, DXVEC, 6, 6, 1);
    // A heave step is cut to one layer of the line tables; a single layer
    // (thickness 0) sets no such bound, or the heave could never move.
    const float DLAYER = lincom.DLAYER;
    if (DLAYER > 0.0f && std::fabs(DXVEC[2]) > DLAYER) DXVEC[2] = std::copysign(DLAYER, DXVEC[2]);
    newton_update(ITRATN, X, DXVEC, XVEC_LAST);
    const Limit limit = limit_pose(s, X);
    if (limit == Limit::kGaveUp) return Round::kFailed;
    const bool converged = limit == Limit::kWithin && eqfnd3_step_settled(X, DXVEC);
    ITRATN = ITRATN + 1;
    if (ITRATN > kMaxIterations) return Round::kFailed;
    if (converged) return Round::kConverged;
  }
}

std::string_view error_type(Failure why) { return why == Failure::kNullDeterminant ? "EPSLN" : "XVECT"; }

std::string_view failure_text(Failure why) {
  return why == Failure::kNullDeterminant ? "Null Determinant" : "Convergence failure";
}

void write_menu(Failure why, const float* values) {
  const std::int32_t u = tpcm.EDUNIT;
  write_fmt(u, "(/' ++> ',A,' in equilibrium position search at offset number ',I3,';'/)", failure_text(why),
            kOffsetNumber);
  write_fmt(u, "(1X,A,'(I):',6E11.3/)", error_type(why), values[0], values[1], values[2], values[3], values[4],
            values[5]);
  write_text(u, "     enter \"C\" to Continue with current estimate");
  write_text(u, "     enter \"R\" to Resume search from current estimate");
  write_fmt(u, "('     enter \"I\" to Intercept & modify ',A,' on the fly')", error_type(why));
  write_text(u, "     enter \"Z\" to Zero out estimate & retry from scratch, or");
}

// Answer I: each of the six values offered for a new one; an empty answer
// keeps it. A difference step must stay positive: zero or less keeps the
// old step (a zero step would divide by zero in every later solve).
void intercept(Failure why, float* X) {
  const std::int32_t u = tpcm.EDUNIT;
  write_text(u, "");
  float* v = why == Failure::kNullDeterminant ? eqfnd3_kept.EPS : X;
  for (int i = 1; i <= 6; ++i) {
    std::string prompt = "New " + std::string(error_type(why)) + "(" + std::to_string(i) + ") (c/r for no change):";
    prompt.resize(34, ' ');
    WRTLIN(prompt, static_cast<std::int32_t>(prompt.size()), u);
    float x = v[i - 1];
    logical cr = 0;
    CRREAD(x, cr, platform::kKeyboardUnit);
    if (cr != 0) continue;
    if (why == Failure::kNullDeterminant && !(x > 0.0f)) continue;
    v[i - 1] = x;
  }
}

// The recovery menu. A silent run stops after writing it; so does the
// answer A.
Recovery recovery_menu(Failure why, const float* X) {
  return ask_recovery([&] { write_menu(why, why == Failure::kNullDeterminant ? eqfnd3_kept.EPS : X); },
                      "    enter \"A\" to Abort the simulation: ", false, [] {},
                      std::string(failure_text(why)) + " in equilibrium position search at offset number " +
                          std::to_string(kOffsetNumber));
}

// a / b, or 0 where the quotient has no finite value (no growth, no offset).
float ratio_or_zero(float a, float b) {
  if (b == 0.0f) return 0.0f;
  const float q = a / b;
  return std::isfinite(q) ? q : 0.0f;
}

float plan_length(float x, float y) { return std::sqrt(x * x + y * y); }

// The spring pass: test loads applied one after another at the equilibrium,
// each measured against the unpulled pose.
struct SpringPass {
  std::int32_t ISPRING = 0;
  Vec6 XVEC0 = {};
  Vec6 FAPPL0 = {};
  float TOPTT_SAVED[kMaxLines] = {};
  float r0 = 0;         // horizontal offset of the unpulled pose
  float rot_angle = 0;  // global direction of the rotation pair (4, 5)
  float cr = 1, sr = 0; // cosine and sine of its vessel-relative direction
  std::int32_t tendon = 0;  // first line of type 1, 0 for none
  float KELAS = 0;      // axial stiffness of type 1 at that line's tension
};

// The first line of the pass whose type is the tendons'.
std::int32_t first_tendon(const Solve& s) {
  for (std::int32_t l = s.MINLN; l <= s.MAXLN; ++l) {
    if ((lincom.LINEID(l) & kLineTableMask) == kTendonType) return l;
  }
  return 0;
}

// Stage 0 at the converged equilibrium: the unpulled state, then the pull
// along the offset.
void spring_start(Solve& s, SpringPass& p, const float* X) {
  EQUILB& E = equilb;
  mooring_load(s, X, kNoLineGeometry);
  std::copy(s.lines.TOPTT, s.lines.TOPTT + kMaxLines, p.TOPTT_SAVED);
  copy6(p.XVEC0, X);
  copy6(p.FAPPL0, s.FAPPL);
  E.VESANG = s.VESAN0 + s.YAWOFF;
  p.r0 = plan_length(X[0], X[1]);
  E.GOFANG = std::atan2(X[1], X[0]);
  E.VOFANG = ANGSYM(E.GOFANG - E.VESANG);
  p.rot_angle = std::atan2(X[4], X[3]);
  const float rot_vessel = ANGSYM(p.rot_angle - E.VESANG);
  p.cr = std::cos(rot_vessel);
  p.sr = std::sin(rot_vessel);
  for (float* d : {&E.DX1DXPUL, &E.DX1DYPUL, &E.DX2DXPUL, &E.DX2DYPUL, &E.DX3DXPUL, &E.DX3DYPUL, &E.DX4DXPUL,
                   &E.DX4DYPUL, &E.DX5DXPUL, &E.DX5DYPUL, &E.DX6DXPUL, &E.DX6DYPUL, &E.DZDRPUL, &E.DZDRPUL2,
                   &E.DZDRPUL4}) {
    *d = 0.0f;
  }
  pascom.DSTRECH_DX = 0.0f;
  pascom.DSTRECH_DY = 0.0f;
  p.tendon = first_tendon(s);
  p.KELAS = 0.0f;
  if (p.tendon != 0) {
    float WAVEK[kMaxElements] = {};
    const float still = 0.0f;
    KELAST(p.KELAS, kTendonType, WAVEK, still, p.TOPTT_SAVED[p.tendon - 1]);
  }
  s.applied[0] = kForcePull * std::cos(E.GOFANG);
  s.applied[1] = kForcePull * std::sin(E.GOFANG);
}

// Stage 1, after the radial pull: the heave, rotation and tendon-stretch
// rates per unit offset, the pull-down law and the radial spring.
void spring_radial(Solve& s, const SpringPass& p, const float* X) {
  EQUILB& E = equilb;
  const float* X0 = p.XVEC0;
  const float dr = plan_length(X[0], X[1]) - p.r0;
  const float z0 = X0[2];
  const float slope = ratio_or_zero(X[2] - z0, dr);
  E.DZDRPUL = slope;
  const float r0 = p.r0;
  if (r0 > 0.05f * tpcm.DEPTH) {
    E.DZDRPUL2 = ratio_or_zero(2.0f * z0 - 0.5f * r0 * slope, r0 * r0);
    E.DZDRPUL4 = ratio_or_zero(0.5f * r0 * slope - z0, r0 * r0 * r0 * r0);
  } else {
    E.DZDRPUL2 = ratio_or_zero(z0, r0 * r0);
    E.DZDRPUL4 = 0.0f;
  }
  const float c = std::cos(E.VOFANG), sn = std::sin(E.VOFANG);
  float* along[3] = {&E.DX4DXPUL, &E.DX5DXPUL, &E.DX6DXPUL};
  float* across[3] = {&E.DX4DYPUL, &E.DX5DYPUL, &E.DX6DYPUL};
  for (int k = 0; k < 3; ++k) {
    const float rate = ratio_or_zero(X[3 + k] - X0[3 + k], dr);
    *along[k] = rate * c;
    *across[k] = rate * sn;
  }
  if (p.tendon != 0) {
    const float stretch = ratio_or_zero(s.lines.TOPTT[p.tendon - 1] - p.TOPTT_SAVED[p.tendon - 1], p.KELAS * dr);
    pascom.DSTRECH_DX = stretch * c;
    pascom.DSTRECH_DY = stretch * sn;
  }
  E.GSPARSPRING(1) = ratio_or_zero(kForcePull, dr);
  s.applied[0] = -kForcePull * std::sin(E.GOFANG);
  s.applied[1] = kForcePull * std::cos(E.GOFANG);
}

// Stage 6, after the yaw pull: the yaw spring, the unpulled state back and
// the springs in vessel axes.
void spring_finish(Solve& s, const SpringPass& p, float* X) {
  EQUILB& E = equilb;
  E.GSPARSPRING(6) = ratio_or_zero(s.FAPPL[5] - p.FAPPL0[5], X[5] - p.XVEC0[5]);
  copy6(X, p.XVEC0);
  copy6(s.FAPPL, p.FAPPL0);
  const float c = std::cos(E.VOFANG), sn = std::sin(E.VOFANG);
  const auto& k = E.GSPARSPRING;
  E.SPARSPRING(1) = k(1) * c * c + k(2) * sn * sn;
  E.SPARSPRING(2) = k(2) * c * c + k(1) * sn * sn;
  E.SPARSPRING(3) = k(3);
  E.SPARSPRING(4) = k(4) * p.cr * p.cr + k(5) * p.sr * p.sr;
  E.SPARSPRING(5) = k(5) * p.cr * p.cr + k(4) * p.sr * p.sr;
  E.SPARSPRING(6) = k(6);
}

// The next stage of the spring pass after a converged solve; true while
// another solve under the new test load is wanted.
bool spring_stage(Solve& s, SpringPass& p, float* X) {
  EQUILB& E = equilb;
  const float* X0 = p.XVEC0;
  const float rotation_change = plan_length(X[3] - X0[3], X[4] - X0[4]);
  switch (p.ISPRING) {
    case 0:
      spring_start(s, p, X);
      break;
    case 1:
      spring_radial(s, p, X);
      break;
    case 2:
      E.GSPARSPRING(2) = ratio_or_zero(kForcePull, plan_length(X[0] - X0[0], X[1] - X0[1]));
      s.applied[0] = 0.0f;
      s.applied[1] = 0.0f;
      s.applied[2] = kForcePull;
      break;
    case 3:
      E.GSPARSPRING(3) = ratio_or_zero(kForcePull, X[2] - X0[2]);
      s.applied[2] = 0.0f;
      s.applied[3] = kMomentPull * std::cos(p.rot_angle);
      s.applied[4] = kMomentPull * std::sin(p.rot_angle);
      break;
    case 4:
      E.GSPARSPRING(4) = ratio_or_zero(kMomentPull, rotation_change);
      s.applied[3] = -kMomentPull * std::sin(p.rot_angle);
      s.applied[4] = kMomentPull * std::cos(p.rot_angle);
      break;
    case 5:
      E.GSPARSPRING(5) = ratio_or_zero(kMomentPull, rotation_change);
      s.applied[3] = 0.0f;
      s.applied[4] = 0.0f;
      s.applied[5] = kMomentPull;
      break;
    default:
      spring_finish(s, p, X);
      break;
  }
  ++p.ISPRING;
  return p.ISPRING <= kLastSpringStage;
}

// The results of a solve from scratch: the pose and load, the mean line
// geometry, the vertical mooring force, the draft change and the global
// stiffness (with the tendon stiffnesses of creator 17).
void store_solution(Solve& s, const float* X) {
  EQUILB& E = equilb;
  for (int i = 1; i <= 6; ++i) {
    E.XVECTK(i) = X[i - 1];
    E.FXVECTK(i) = s.FAPPL[i - 1];
  }
  mooring_load(s, X, kStoreLineGeometry);
  E.VESANG = s.VESAN0 + s.YAWOFF;
  E.FZMREQ = s.m.FGZMOR;
  pascom.DELTA_DRAFT = -X[2];

  // The pose rotation of the last evaluation as the trim matrix.
  float ZV[9], trim[9];
  GMPRD(s.m.ZROTL, s.m.ROTVO, ZV, 3, 3, 3);
  GTPRD(s.m.ROTVO, ZV, trim, 3, 3, 3);
  const float c6 = std::cos(X[5]), s6 = std::sin(X[5]);
  const float ZROTV[4] = {c6, -s6, s6, c6};  // rows (cos, sin) and (-sin, cos), column by column
  const float RVESP[2] = {X[0], X[1]};
  float STFMXG[kMaxLines] = {}, STFMXV[kMaxLines] = {}, VSTF66[36] = {};
  const logical no_trim = 0;
  const std::int32_t global_only = 1, no_vessel = 0, no_symmetry = 0;
  STIFFY(STFMXG, STFMXV, E.GSTF66.data(), VSTF66, E.ROTDIR.data(), E.ROTVAL, E.ROTMOD, RVESP, s.VESAN0, X[2],
         no_trim, trim, ZROTV, kStiffnessSlot, global_only, no_vessel, no_symmetry, no_symmetry,
         kStiffnessRotationStep, kStiffnessTranslationStep, s.MINLN, s.MAXLN, 0.0f, 0.0f, s.ZORGN);
  if (tpcm.CREATR == kCreatorSpar) {
    const float f = 1000.0f * wavcom.G / tpcm.DWATR;
    pascom.HTENDN = -E.GSTF66(3, 3) * f;
    pascom.RTENDN = -E.GSTF66(4, 4) * f;
    pascom.PTENDN = -E.GSTF66(5, 5) * f;
  }
}

}  // namespace

Eqfnd3Kept eqfnd3_kept = kFreshKept;

void reset_eqfnd3_kept() { eqfnd3_kept = kFreshKept; }

void EQFND3(const logical& ENVRON, const float* X_INIT0, const float* F_INIT0, const logical& INITFLAG, float* XVEC,
            float& PITOFF, float& ROLOFF, float& YAWOFF, const logical& GETSPRING, const logical& NEW_CRNT_LOAD) {
  TPCM& t = tpcm;
  const VesselBlock& v = t.v1;
  EQUILB& E = equilb;
  Eqfnd3Kept& kept = eqfnd3_kept;
  if (t.NBUG0 == kDebugOn) {
    write_text(t.EDUNIT, " ### In EQFND3:");
    INBUG(t.NBUG, t.EDUNIT, platform::kKeyboardUnit);
  } else {
    t.NBUG = 0;
  }

  Solve s{v.AWP * t.DWATR * 0.001f,
          (v.VKML - v.VKG) * v.TDISPL(),
          (v.VKMT - v.VKG) * v.TDISPL(),
          v.VKG,
          v.VESAN0,
          t.DEPTH - v.TDRAFT(),
          ENVRON != 0,
          t.LCURML != 0 && t.LCURNT != 0,
          local2.MINLN,
          local2.MAXLN,
          run_mooring_tables()};
  const bool tension_leg = t.CREATR == kCreatorTlp || t.CREATR == kCreatorSpar;
  std::int32_t NSCALE = tension_leg && INITFLAG == 0 ? kTensionLegSteps : 1;
  const float entry_heading = E.VESANG;

  if (s.ENVRON && s.lines_in_current && NEW_CRNT_LOAD != 0) line_drag_at_stored_geometry(s.MINLN, s.MAXLN);

  float* X = XVEC;
  Vec6 XSAV = {}, XVEC_LAST = {}, XVEC_NEXT_TO_LAST = {};
  SpringPass spring;
  std::int32_t NCYCLE = 0;
  bool restart = true;
  while (restart) {  // the start of a solve
    restart = false;
    if (INITFLAG != 0) {
      copy6(X, X_INIT0);
      copy6(s.applied, F_INIT0);
    } else {
      std::fill(X, X + 6, 0.0f);
      std::fill(s.applied, s.applied + 6, 0.0f);
    }
    mooring_load(s, X, kNoLineGeometry);
    if (INITFLAG == 0) {
      std::fill(kept.FMOR0, kept.FMOR0 + 6, 0.0f);
      kept.FMOR0[2] = s.m.FGZMOR;
    }
    for (std::int32_t ISCALE = 1; ISCALE <= NSCALE && !restart; ++ISCALE) {
      s.last_step = ISCALE == NSCALE;
      s.SCALE_FAC = s.last_step ? 1.0f : static_cast<float>(ISCALE) / static_cast<float>(NSCALE);
      if (ISCALE >= 3) {
        for (int i = 0; i < 6; ++i) X[i] = 2.0f * XVEC_LAST[i] - XVEC_NEXT_TO_LAST[i];
      }
      for (;;) {  // rounds of iterations of this load step
        const bool may_restart = t.CREATR == kCreatorTlp && ISCALE == 1 && NCYCLE <= kMaxRestarts;
        const Round round = iterate(s, X, XSAV, XVEC_LAST, may_restart);
        if (round == Round::kRestart) {
          ++NCYCLE;
          NSCALE *= 2;
          restart = true;
          break;
        }
        if (round != Round::kConverged) {
          const Failure why = round == Round::kNullDeterminant ? Failure::kNullDeterminant : Failure::kConvergence;
          const Recovery answer = recovery_menu(why, X);
          if (answer == Recovery::kResume || answer == Recovery::kContinue) VECAVG(X, X, XSAV, 6);
          if (answer == Recovery::kZero) std::fill(X, X + 6, 0.0f);
          if (answer == Recovery::kInspect) intercept(why, X);
          if (answer != Recovery::kContinue) continue;
          t.LBACK = 0;
        }
        // Converged, or accepted from the menu.
        if (!s.last_step || GETSPRING == 0 || spring.ISPRING > kLastSpringStage) break;
        if (!spring_stage(s, spring, X)) break;
      }
      if (restart) break;
      copy6(XVEC_NEXT_TO_LAST, XVEC_LAST);
      copy6(XVEC_LAST, X);
    }
  }

  E.VESANG = entry_heading;
  if (INITFLAG == 0) store_solution(s, X);
  PITOFF = s.PITOFF;
  ROLOFF = s.ROLOFF;
  YAWOFF = s.YAWOFF;
}

}  // namespace harlox
